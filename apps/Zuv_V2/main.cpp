// Zuv_V2: the main program. One copy runs per user; it shows the main window
// (ゼフトラ2) where the engineer enters a caisson, calculates, prints the
// reports through zuv-view and hands over to 不等沈下. Reports and figures go
// to the work folder: the program folder when it is writable, else
// $XDG_DATA_HOME/zuv.
#include <QApplication>
#include <QFontDatabase>
#include <filesystem>
#include <thread>

#include "data/design_data.h"
#include "platform/clock.h"
#include "platform/large_block.h"
#include "platform/runtime_error.h"
#include "platform/work_folder.h"
#include "ui/main/app_identity.h"
#include "ui/main/app_pictures.h"
#include "ui/main/desktop.h"
#include "ui/main/main_window.h"
#include "ui/main/settings_store.h"
#include "ui/main/startup.h"
#include "ui/platform/qt_japanese.h"
#include "ui/platform/qt_prompt.h"
#include "ui/platform/single_instance.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace zuv::ui;
    using namespace zuv::ui::main;
    // Every calculation from the menu writes a few hundred report and
    // figure files through buffers that grow to megabytes: they are kept in
    // the heap between calculations instead of mapped afresh each time.
    zuv::keepHeapInLargePages(zuv::kProgramHeapRoom);
    QApplication app(argc, argv);
    loadQtJapanese(app);
    // The system's font list is read once, on the first text laid out, and
    // takes a good part of start-up: it is read beside the work before the
    // first caption (the settings, the lock, the data model, the menus).
    std::jthread fontList([] { QFontDatabase::families(); });
    QApplication::setApplicationName(QString::fromUtf8(kInstanceName));
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    QApplication::setWindowIcon(appIcon());

    QtPrompt prompt(QString::fromUtf8(kAppTitle));
    QtDesktop desktop;
    SettingsStore settings(SettingsStore::defaultFilePath(QString::fromUtf8(kSettingsApp)));
    const fs::path programFolder = QCoreApplication::applicationDirPath().toStdString();

    SingleInstance instance(instanceLockPath(QString::fromUtf8(kInstanceName)));
    const StartUpResult start = StartUp(instance, settings, desktop, prompt, programFolder);
    if (!start.showWindow) return start.exitStatus;

    auto d = zuv::data::makeDesignData();
    try {
        d->AppPath = zuv::chooseWorkFolder(programFolder);
    } catch (const zuv::RuntimeError& e) {
        prompt.ask(
            {zuv::PromptIcon::Critical, zuv::PromptButtons::Ok, "ロードエラー", e.what(), 1});
        return 1;
    }
    if (d->AppPath != programFolder) d->ProgramPath = programFolder;
    d->VerCheckSw = start.VerCheckSw;

    zuv::SystemClock clock;
    MainWindow window(*d, MainServices{prompt, desktop, settings, clock}, defaultMainParts());
    prompt.setParent(&window);
    if (!window.Form_Load()) return 1;
    window.show();
    return app.exec();
}
