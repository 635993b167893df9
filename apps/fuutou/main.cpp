// 不等沈下: checks the caisson body against differential settlement of its
// foundation. The main program writes DataPath.Dat and the hand-over file,
// starts this program and waits for it; this program keeps its own input in
// the .FTW beside the data file and writes FT.pdt and F連力図.pzk into the
// work folder, where the report viewer finds them.
#include <QApplication>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "platform/clock.h"
#include "platform/runtime_error.h"
#include "platform/work_folder.h"
#include "ui/platform/qt_japanese.h"
#include "ui/platform/qt_prompt.h"
#include "ui/platform/single_instance.h"
#include "ui/settlement/settlement_form.h"

namespace {

int run(int argc, char** argv) {
    using namespace zuv;
    using namespace zuv::ui;
    namespace form_ns = zuv::ui::settlement;
    QApplication app(argc, argv);
    loadQtJapanese(app);
    QApplication::setApplicationName(QString::fromUtf8(form_ns::kProgramTitle));
    QtPrompt prompt(QString::fromUtf8(form_ns::kProgramTitle));

    SingleInstance instance(instanceLockPath(QString::fromUtf8(form_ns::kProgramTitle)));
    auto data = std::make_unique<zuv::settlement::SettlementData>();
    if (instance.isFirst()) {
        try {
            data->AppFolder = chooseWorkFolder(
                std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
        } catch (const RuntimeError& e) {
            prompt.ask({PromptIcon::Critical, PromptButtons::Ok, "ロードエラー", e.what(), 1});
            return 1;
        }
    }
    SystemClock clock;
    // A refused start (a message has been shown) ends with a status that is
    // not 0; the window's run ends with the event loop's.
    return form_ns::runSettlement(
        *data, instance, prompt, clock,
        [&prompt](form_ns::SettlementForm& form) { prompt.setParent(&form); });
}

}  // namespace

// The window's commands catch what their work throws; whatever still
// escapes ends the program with a message on standard error and exit status
// 1, never with an abort.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "不等沈下: %s\n", e.what());
    } catch (...) { std::fprintf(stderr, "不等沈下: unexpected error\n"); }
    return 1;
}
