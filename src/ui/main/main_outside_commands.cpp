// The commands of the main window that reach outside the calculation:
// printing through the report viewer, the hand-over to 不等沈下, the load-file
// and gravity-type imports, and the Help menu.
#include <QAction>

#include "exchange/futou_chinka.h"
#include "exchange/juuryoku_import.h"
#include "exchange/kajuu_file.h"
#include "platform/file_ops.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "ui/main/app_identity.h"
#include "ui/main/desktop.h"
#include "ui/main/main_window.h"
#include "ui/main/splash_about.h"
#include "ui/platform/command_guard.h"

namespace zuv::ui::main {

namespace fs = std::filesystem;

namespace {

QString qpath(const fs::path& p) { return QString::fromStdString(p.string()); }

// The largest updater information file read (a few lines of text).
constexpr std::uintmax_t kInfoMaxBytes = 64u << 10;

// Only a web page is handed to the desktop.
bool isWebAddress(const std::string& address) {
    const QString a = QString::fromStdString(address);
    return a.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
           a.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
}

}  // namespace

void MainWindow::pdt_print_Click() {
    if (d_.KeisanZumiFlag == 0) {
        services_.prompt.message(PromptIcon::Information, "帳票印刷",
                                 "未計算の為、印刷する帳票はありません。");
        return;
    }
    if (dataChangedSinceReports())
        services_.prompt.message(PromptIcon::Information, "帳票印刷",
                                 "前回の計算よりデータが更新されています。\r"
                                 "前回の計算結果の印刷を行います。");
    // The viewer shows every report of the work folder with its figures.
    runOutsideProgram(
        kViewerProgram,
        {QString::fromUtf8(kViewerOpenAll), QStringLiteral("--folder"), qpath(d_.AppPath)}, true);
}

bool MainWindow::dataChangedSinceReports() {
    const bool shown = binding_->GetValue(GetMode::Compare);
    return shown || d_.HaikinHenshuuFlag == 1 || storedAfterReports_ ||
           (d_.MiHozonFlag == 1 && miHozonAtReports_ == 0);
}

void MainWindow::mnuFutou_Click() {
    if (binding_->ChkValue()) return;
    if (d_.DataFileName.empty()) {
        // The hand-over file lies beside the data file: untitled data are
        // saved first, never handed over beside another caisson's file.
        if (services_.prompt.ask({PromptIcon::Exclamation, PromptButtons::OkCancel, kAppTitle,
                                  "不等沈下の検討には、データファイルの保存が必要です。\r"
                                  "データを保存してから不等沈下の検討を行います。",
                                  1}) != PromptAnswer::Ok)
            return;
        if (!addsave_data_Click()) return;
    }
    try {
        // The dimensions, covers and options are handed over as the pages
        // show them, an edit not yet stored included.
        exchange::Write_FutouChinkaData(d_, binding_->controlsShown());
    } catch (const std::exception& e) {
        inform(PromptIcon::Exclamation, errorText(e));
        return;
    }
    runOutsideProgram(kSettlementProgram, {}, true);
}

void MainWindow::Kaju_import_Click() {
    if (services_.prompt.ask({PromptIcon::Exclamation, PromptButtons::OkCancel, kAppTitle,
                              "荷重ファイルを読み込みます\r"
                              "この操作を行うと現在の設計荷重は上書されます(荷重図には反映されませ"
                              "ん)。よろしいですか？\r",
                              1}) != PromptAnswer::Ok)
        return;
    const auto chosen = services_.desktop.openFileName(
        this, {QStringLiteral("荷重ﾌｧｲﾙ (*.csv)"), QStringLiteral("*.csv")}, qpath(d_.AppPath));
    if (!chosen) return;
    const fs::path file(chosen->toStdString());
    const fs::path before = d_.KajuuFileName;
    try {
        const int unusable =
            exchange::Read_KajuuFile(d_, file, exchange::KajuuFileYomi::Kakunin, services_.prompt);
        d_.KajuuFileName = unusable == 1 ? fs::path() : file;
    } catch (const std::exception& e) {
        // The file could not be read to its end (the system's errors are
        // told by the reading itself; memory that ran out is told here).
        d_.KajuuFileName.clear();
        inform(PromptIcon::Exclamation, file.string() + "読み込み中にエラー発生\r" + errorText(e));
    }
    // The loads the next calculation takes are no longer those of the
    // results shown and the reports of the work folder.
    if (d_.KajuuFileName != before || !d_.KajuuFileName.empty()) inputsChangedOutsideThePages();
}

void MainWindow::data_import_Click(int index) {
    const char* text = index == 0
                           ? "重力式からデータを読み込みます\r"
                             "この操作を行うと現在のデータは上書されます、よろしいですか？\r"
                           : "重力式から堤頭方向の外力データを読み込みます\r"
                             "この操作を行うと現在の堤頭方向の外力データは上書されます、よろしいで"
                             "すか？\r";
    if (services_.prompt.ask({PromptIcon::Exclamation, PromptButtons::OkCancel, kAppTitle, text,
                              1}) != PromptAnswer::Ok)
        return;
    const auto chosen = services_.desktop.openFileName(
        this, {QStringLiteral("ｲﾝﾎﾟｰﾄﾃﾞｰﾀﾌｧｲﾙ (*.ksn)"), QStringLiteral("*.ksn")},
        qpath(dialogFolder_.empty() ? d_.AppPath : dialogFolder_));
    if (!chosen) return;
    const fs::path file(chosen->toStdString());
    // What the import does not overwrite keeps what the controls show; a box
    // the data cannot hold stops the import before anything is read.
    const bool edited = binding_->GetValue(GetMode::Compare);
    if (binding_->GetValue(GetMode::Store)) return;
    try {
        exchange::Read_JuuryokuData(d_, file, index, binding_->controlSnapshot(), services_.prompt);
    } catch (const std::exception& e) {
        // The edits stored above are in the data but in no file: they are
        // not let go without the save question.
        if (edited) storedNotWritten_ = true;
        inform(PromptIcon::Exclamation, file.string() + "読み込み中にエラー発生\r" + errorText(e));
        return;
    }
    d_.MiHozonFlag = 1;
    d_.KeisanZumiFlag = 0;
    d_.HaikinKekkaFlag = 0;
    d_.HaikinHenshuuFlag = 0;
    binding_->SetValue();
    afterSetValue();
    // Results are absent now: nothing may edit or verify them.
    setResultCommands(false, false);
    showResultsOnRebarPage();
}

void MainWindow::Help_Click(int index) {
    switch (index) {
        case 0: openManual(kManualOperation); break;
        case 1: openManual(kManualOverview); break;
        case 3: {
            AboutBox about(QString::fromStdString(d_.SysVerText), services_.clock,
                           services_.desktop, this);
            about.exec();
            break;
        }
        case 6: openUpdateHistory(); break;
        case 7: runUpdater(); break;
        case 8: {
            d_.VerCheckSw = d_.VerCheckSw != 0 ? 0 : -1;
            menuItem("Help", 8)->setChecked(d_.VerCheckSw != 0);
            break;
        }
        default: break;
    }
}

void MainWindow::openManual(const char* fileName) {
    const auto file = findCaseInsensitive(programFolder(), fileName);
    if (!file) {
        inform(PromptIcon::Exclamation,
               std::string("「") + fileName + "」が見つかりません。\r" + programFolder().string());
        return;
    }
    // Without a viewer the engineer can still open the document by hand:
    // the message names the file.
    if (!services_.desktop.openDocument(qpath(*file)))
        inform(PromptIcon::Exclamation,
               "pdfファイルに関連づけられたアプリケーションが見つかりません。\r"
               "PDF 閲覧ソフトで次のファイルを開いてください。\r" +
                   file->string());
}

void MainWindow::openUpdateHistory() {
    const auto file = findCaseInsensitive(programFolder(), kUpdaterInfo);
    if (!file) {
        std::string message = "「";
        message += kUpdaterInfo;
        message += "」が見つかりません。更新履歴は確認できません。";
        inform(PromptIcon::Exclamation, message);
        return;
    }
    std::vector<std::string> lines;
    try {
        lines = readTextLines(*file, kInfoMaxBytes);
    } catch (const std::exception& e) {
        inform(PromptIcon::Exclamation, errorText(e));
        return;
    }
    // The seventh line holds the address of the update-history page.
    const std::string address = lines.size() >= 7 ? lines[6] : std::string();
    const std::string trimmed = QString::fromStdString(address).trimmed().toStdString();
    if (!isWebAddress(trimmed)) {
        std::string message = "「";
        message += kUpdaterInfo;
        message += "」に更新履歴のアドレス(http または https)がありません。\r";
        message += trimmed;
        inform(PromptIcon::Exclamation, message);
        return;
    }
    services_.desktop.openUrl(QString::fromStdString(trimmed));
}

void MainWindow::runUpdater() {
    // The window stays enabled while the updater runs: the command given
    // again meanwhile starts no second updater.
    if (updaterRunning_) return;
    updaterRunning_ = true;
    int exitCode = 0;
    const bool ran =
        runOutsideProgram(kUpdaterProgram, {QStringLiteral("/update")}, false, &exitCode);
    updaterRunning_ = false;
    if (!ran) return;
    // Exit code 3: an update is to be installed; the window closes as if the
    // engineer closed it.
    if (exitCode == 3) close();
}

}  // namespace zuv::ui::main
