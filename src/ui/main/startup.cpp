/*
 * Decides at start-up whether the main window opens and with which exit status. If
 * checkSingleInstance fails, the default result is returned: window hidden, status 1. The
 * "VerCheckFlag" setting, which defaults to "False", decides whether the updater in the program
 * folder is started and waited for. An updater that is missing or cannot start is reported, and
 * start-up goes on.
 */
#include "ui/main/startup.h"

#include "ui/main/app_identity.h"
#include "ui/main/desktop.h"
#include "ui/main/settings_store.h"
#include "ui/platform/single_instance.h"

namespace zuv::ui::main {

namespace fs = std::filesystem;

StartUpResult StartUp(const SingleInstance& instance, const SettingsStore& settings,
                      Desktop& desktop, Prompt& prompt, const fs::path& programFolder) {
    StartUpResult r;
    if (!checkSingleInstance(instance, prompt)) return r;
    const bool on = verCheckFromText(settings.GetSetting(QString::fromUtf8(kSectionSettings),
                                                         QString::fromUtf8(kKeyVerCheck), "False"));
    r.VerCheckSw = on ? -1 : 0;
    if (on) {
        const fs::path updater = programFolder / kUpdaterProgram;
        std::error_code ec;
        // The error_code overload does not throw, so a path that cannot be examined counts as
        // missing.
        if (!fs::is_regular_file(updater, ec)) {
            // The updater belongs to another platform; without it the check
            // is skipped.
            std::string text = "「";
            text += kUpdaterProgram;
            text += "」が見つかりません。最新バージョンの確認を行わずに起動します。";
            prompt.message(PromptIcon::Information, kAppTitle, text);
        } else {
            const ProgramRun run =
                desktop.startAndWait(QString::fromStdString(updater.string()), {}, nullptr);
            if (!run.started) {
                std::string text = "「";
                text += kUpdaterProgram;
                text += "」を起動できません。最新バージョンの確認を行わずに起動します。\r";
                // The text of the failed start follows the message.
                text += run.error.toStdString();
                prompt.message(PromptIcon::Information, kAppTitle, text);
            } else if (run.exitCode == 3) {
                r.exitStatus = 0;
                return r;  // an update is to be installed: the program ends
            }
        }
    }
    // Reached with the switch off, and also after a missing updater, a failed start or an exit
    // code other than 3.
    r.showWindow = true;
    r.exitStatus = 0;
    return r;
}

}  // namespace zuv::ui::main
