// The file commands of the main window: new data, open, overwrite save, save
// under a new name and the recent files. The data in use are replaced or let
// go only after the engineer has settled them: a save that was cancelled or
// failed stops the command.
#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

#include <optional>

#include "data/data_file.h"
#include "data/data_session.h"
#include "data/defaults.h"
#include "platform/file_ops.h"
#include "platform/runtime_error.h"
#include "ui/main/app_identity.h"
#include "ui/main/desktop.h"
#include "ui/main/main_window.h"
#include "ui/main/settings_store.h"
#include "ui/platform/command_guard.h"

namespace zuv::ui::main {

namespace fs = std::filesystem;

namespace {

const FileFilter kDataFilter{QStringLiteral("ﾃﾞｰﾀ ﾌｧｲﾙ (*.zuv)"), QStringLiteral("*.zuv")};

bool hasDataExtension(const QString& path) {
    return path.right(4).compare(QStringLiteral(".zuv"), Qt::CaseInsensitive) == 0;
}

QString qpath(const fs::path& p) { return QString::fromStdString(p.string()); }

// The data file other than `file` itself whose companion is the one `file`
// saves: a file of the same folder and name whose extension differs only in
// letter case, when no file of the exact name exists.
std::optional<fs::path> dataFileOfTheSameCompanion(const fs::path& file) {
    std::error_code ec;
    if (fs::symlink_status(file, ec).type() != fs::file_type::not_found) return std::nullopt;
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    auto found = findCaseInsensitive(folder, file.filename().string());
    if (!found || found->filename() == file.filename() || found->stem() != file.stem())
        return std::nullopt;
    return file.parent_path().empty() ? found->filename() : *found;
}

}  // namespace

void MainWindow::dataAsWritten() {
    storedNotWritten_ = false;
    sikiiTiWritten_ = d_.SikiiTi;
}

bool MainWindow::thresholdNotWritten() const {
    return std::fabs(d_.SikiiTi - sikiiTiWritten_) > 1e-9;
}

bool MainWindow::settleUnsavedData() {
    const bool changed = binding_->GetValue(GetMode::Compare);
    if (!changed && !storedNotWritten_ && !thresholdNotWritten() && d_.MiHozonFlag != 1 &&
        d_.HaikinHenshuuFlag != 1)
        return true;
    switch (services_.prompt.ask({PromptIcon::Exclamation, PromptButtons::YesNoCancel, kAppTitle,
                                  "データが変更されています、保存しますか？", 1})) {
        case PromptAnswer::Yes: return save_data_Click();
        case PromptAnswer::No: return true;
        default: return false;
    }
}

void MainWindow::new_data_Click() {
    // New data asks as open does: its save may be cancelled, and the edits
    // are let go only on No or after a save that wrote the file.
    if (!settleUnsavedData()) return;
    setCaptionUntitled();
    parts_.pages->SSTab_Set(*context_);
    DataSyokika();
    data::Set_DataDefault(d_);
    // New data have no file: nothing derived from the previous file's name
    // (the moment-file import, the settlement hand-over) may reach it. The
    // dialogs still start in its folder.
    d_.DataFileName.clear();
    d_.DataFileBase.clear();
    sampleOpened_.clear();
    dataAsWritten();
    binding_->SetValue();
    afterSetValue();
    dlg1FileName_ = QString::fromUtf8(kUntitled);
    Toolbar1_ButtonClick(1);
    setResultCommands(false, false);
    deleteReports();
}

fs::path MainWindow::openDialogFolder() const {
    std::error_code ec;
    if (!dialogFolder_.empty() && fs::is_directory(dialogFolder_, ec)) return dialogFolder_;
    const fs::path samples = programFolder() / kSamplesFolder;
    if (fs::is_directory(samples, ec)) return samples;
    return fs::path(QDir::homePath().toStdString());
}

fs::path MainWindow::saveDialogFolder() const {
    std::error_code ec;
    if (!dialogFolder_.empty() && fs::is_directory(dialogFolder_, ec) &&
        !whyNotSavedIn(dialogFolder_))
        return dialogFolder_;
    // The engineer's own files belong outside the program folder, which a
    // build or a new installation replaces.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && fs::is_directory(fs::path(documents.toStdString()), ec))
        return fs::path(documents.toStdString());
    return fs::path(QDir::homePath().toStdString());
}

bool MainWindow::isSamplesFolder(const fs::path& folder) const {
    std::error_code ec;
    const fs::path samples = programFolder() / kSamplesFolder;
    // The same folder by another name (a link, a relative path) is the same.
    return fs::equivalent(folder.empty() ? fs::path(".") : folder, samples, ec) && !ec;
}

std::optional<std::string> MainWindow::whyNotSavedIn(const fs::path& folder) const {
    // Each by the path it really has: a link or a relative path to the
    // program folder, or into it, is inside it.
    std::error_code ec;
    const fs::path program = fs::weakly_canonical(programFolder(), ec);
    if (ec || program.empty()) return std::nullopt;
    const fs::path inner = fs::weakly_canonical(folder.empty() ? fs::path(".") : folder, ec);
    if (ec) return std::nullopt;
    const auto rest = std::mismatch(program.begin(), program.end(), inner.begin(), inner.end());
    if (rest.first != program.end()) return std::nullopt;
    const std::string named = "「" + folder.string() + "」";
    const std::string ownFolder = "\rプログラムフォルダの外の、自分のフォルダを選んでください。";
    if (isSamplesFolder(folder))
        return named +
               "は付属のサンプルのフォルダです。\r"
               "サンプルはひな形で、このフォルダはプログラムフォルダの一部のため、ここには"
               "保存できません（build フォルダを作り直すと中のファイルは消えます。ここで"
               "変えたサンプルは、ビルドが新しい版に置き換えずに残します）。" +
               ownFolder;
    return named +
           (rest.second == inner.end()
                ? std::string("はプログラムフォルダです。")
                : "はプログラムフォルダ「" + programFolder().string() + "」の中のフォルダです。") +
           "\rプログラムフォルダの中はビルドが書き換えるため、ここには保存できません（build フォ"
           "ルダを作り直すと中のファイルは消えます）。" +
           ownFolder;
}

void MainWindow::open_data_Click() {
    if (!settleUnsavedData()) return;
    const auto chosen =
        services_.desktop.openFileName(this, kDataFilter, qpath(openDialogFolder()));
    if (!chosen) return;
    if (!hasDataExtension(*chosen)) return;
    openDataFile(fs::path(chosen->toStdString()), false);
}

void MainWindow::mnuRecentFile_Click(int index) {
    // The file chosen is taken before the save question: untitled data saved
    // first put their new file at the top of the list, and every item below
    // it then lists another file.
    const fs::path file(menuItem("mnuRecentFile", index)->data().toString().toStdString());
    if (!settleUnsavedData()) return;
    openDataFile(file, true);
}

bool MainWindow::settleInterruptedSave(const fs::path& file) {
    std::optional<InterruptedSave> found;
    try {
        // A stray under the journal's name is told when the file is read.
        found = data::Find_SaveJournal(file).interrupted;
    } catch (const std::exception& e) {
        inform(PromptIcon::Exclamation, file.string() + "読み込み中にエラー発生\r" + errorText(e));
        return false;
    }
    if (!found) return true;
    std::vector<std::string> lines = data::InterruptedSaveLines(*found);
    const std::string interrupted =
        "中断された保存のファイルにそろえて開きます（前回の保存の"
        "ファイルは削除します）";
    const std::string previous =
        "前回の保存のファイルに戻して開きます（中断された保存の"
        "ファイルは削除します）";
    const std::string notOpened = "キャンセル: 開きません（ファイルはこのままです）";
    PromptButtons buttons = PromptButtons::Ok;
    int cancelButton = 1;
    if (found->canTakeInterrupted && found->canTakePrevious) {
        lines.insert(lines.end(), {"", "はい: " + interrupted, "いいえ: " + previous, notOpened});
        buttons = PromptButtons::YesNoCancel;
        cancelButton = 3;
    } else if (found->canTakeInterrupted || found->canTakePrevious) {
        lines.insert(
            lines.end(),
            {"", "OK: " + (found->canTakeInterrupted ? interrupted : previous), notOpened});
        buttons = PromptButtons::OkCancel;
        cancelButton = 2;
    }
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r") + line;
    // The box opens on Cancel: a key pressed without reading changes no file.
    const PromptAnswer answer = services_.prompt.ask(
        {PromptIcon::Exclamation, buttons, "ファイルを開く", text, cancelButton});
    std::optional<SaveVersion> keep;
    if (answer == PromptAnswer::Yes) keep = SaveVersion::Interrupted;
    if (answer == PromptAnswer::No) keep = SaveVersion::Previous;
    if (answer == PromptAnswer::Ok && buttons == PromptButtons::OkCancel)
        keep = found->canTakeInterrupted ? SaveVersion::Interrupted : SaveVersion::Previous;
    if (!keep) return false;
    try {
        zuv::settleInterruptedSave(*found, *keep);
    } catch (const std::exception& e) {
        inform(PromptIcon::Exclamation, file.string() + "読み込み中にエラー発生\r" + errorText(e));
        return false;
    }
    return true;
}

bool MainWindow::openDataFile(const fs::path& file, bool fromRecentList) {
    // The open command lists the file first, so it stays listed even when it
    // cannot be read; a file opened from the list keeps the list's order.
    if (!fromRecentList) UpdateFileMenu(qpath(file));
    if (!settleInterruptedSave(file)) return false;
    // The flags start cleared for the file, as the page layout clears them; a
    // file that is not read leaves the data in use with their state.
    const int16_t keptKeisan = d_.KeisanZumiFlag, keptHenshuu = d_.HaikinHenshuuFlag;
    d_.KeisanZumiFlag = 0;
    d_.HaikinHenshuuFlag = 0;
    bool opened = false;
    try {
        opened = data::Open_DataFile(d_, file, services_.prompt);
    } catch (const std::exception& e) {
        // The runtime errors of the system, and anything else a file or a
        // folder of the user's may bring: told, never the end of the program.
        inform(PromptIcon::Exclamation, file.string() + "読み込み中にエラー発生\r" + errorText(e));
    }
    if (!opened) {
        // A refused or broken file never becomes the current data: the data
        // in use, their name and every control (room counts and bar limits
        // too) stay as they were, so that an overwrite save writes them.
        d_.KeisanZumiFlag = keptKeisan;
        d_.HaikinHenshuuFlag = keptHenshuu;
        return false;
    }
    // The pages are laid out afresh only for data that were read; the
    // layout's clearing of the flags is the clearing done before the read.
    if (!fromRecentList) {
        const int16_t readKeisan = d_.KeisanZumiFlag;
        parts_.pages->SSTab_Set(*context_);
        d_.KeisanZumiFlag = readKeisan;
    }
    // The bars in use are those of the file: no bar edit is pending, even
    // where the file was saved with edits not yet calculated (its companion
    // then keeps the edit mark it was written with).
    d_.HaikinHenshuuFlag = 0;
    dataAsWritten();
    dialogFolder_ = file.parent_path();
    if (isSamplesFolder(file.parent_path())) {
        // A shipped sample is a template, and its folder is part of the
        // program folder, which a new build folder starts without the
        // engineer's files: its data have no file yet and their first save
        // asks where to keep them. Nothing is derived from the sample's name
        // (the moment-file import, the settlement hand-over beside it).
        d_.DataFileName.clear();
        d_.DataFileBase.clear();
        dlg1FileName_ = QString::fromUtf8(kUntitled);
        sampleOpened_ = file;
        setCaptionSample(file);
    } else {
        dlg1FileName_ = qpath(file);
        sampleOpened_.clear();
        setCaptionFile(file, " -");
    }
    binding_->SetValue();
    afterSetValue();
    Toolbar1_ButtonClick(1);
    // Bars saved with the file may be verified at once (修正配筋); the editor
    // needs a calculation in this run.
    setResultCommands(d_.HaikinKekkaFlag == 1, false);
    deleteReports();
    return true;
}

MainWindow::SaveWarning MainWindow::saveWarning() {
    const bool changed = binding_->GetValue(GetMode::Compare);
    if (!(changed && d_.MiHozonFlag == 1)) return {true, false};
    const bool ok =
        services_.prompt.ask({PromptIcon::Exclamation, PromptButtons::OkCancel, kAppTitle,
                              "計算後にデータが変更されています。\r"
                              "計算結果は無効となり計算未実行として保存されます",
                              1}) == PromptAnswer::Ok;
    return {ok, true};
}

bool MainWindow::storeAndWrite(const fs::path& previousBase, bool resultsInvalid) {
    // A box the data cannot hold keeps the file as it was (the binding has
    // said which).
    const bool inputsEdited = controlsDifferFromData();
    const bool changedSinceReports = dataChangedSinceReports();
    if (binding_->GetValue(GetMode::Store)) return false;
    if (changedSinceReports) storedAfterReports_ = true;
    if (inputsEdited) inputsStoredAfterCalculation_ = true;
    binding_->SetValue();
    afterSetValue();
    const int16_t keptKeisan = d_.KeisanZumiFlag, keptKekka = d_.HaikinKekkaFlag;
    // What the warning says: the results are invalid and the data are saved
    // as not calculated.
    if (resultsInvalid) d_.KeisanZumiFlag = d_.HaikinKekkaFlag = 0;
    try {
        data::Write_DataFile(d_, previousBase);
    } catch (const std::exception& e) {
        // Any error of the save (the system's, memory that ran out): both
        // files are composed whole before either is replaced, so none of
        // them was changed.
        // Named by the data file being saved: the work folder holds none of
        // it.
        inform(PromptIcon::Exclamation,
               d_.DataFileName.string() + " 書き込み中にエラー発生\r" + errorText(e));
        d_.KeisanZumiFlag = keptKeisan;
        d_.HaikinKekkaFlag = keptKekka;
        // The edits are in the data but in no file: they are not let go
        // without the question.
        storedNotWritten_ = true;
        return false;
    }
    dataAsWritten();
    if (resultsInvalid) setResultCommands(false, false);
    d_.MiHozonFlag = 0;
    miHozonAtReports_ = 0;
    d_.HaikinHenshuuFlag = 0;
    return true;
}

bool MainWindow::save_data_Click() {
    if (dlg1FileName_ == QString::fromUtf8(kUntitled)) return addsave_data_Click();
    // A text in a number box is not saved as 0.
    if (binding_->ChkStorable()) return false;
    const SaveWarning w = saveWarning();
    return w.go && storeAndWrite({}, w.resultsInvalid);
}

std::optional<fs::path> MainWindow::chooseSaveFile() {
    SaveDialogRequest request;
    request.filter = kDataFilter;
    if (!d_.DataFileName.empty())
        request.suggestedName = QString::fromStdString(d_.DataFileName.filename().string());
    // Data opened from a sample: the dialog says why it asks for a place,
    // and proposes the sample's name.
    if (!sampleOpened_.empty()) {
        const QString name = QString::fromStdString(sampleOpened_.stem().string());
        request.suggestedName = QString::fromStdString(sampleOpened_.filename().string());
        request.title = QStringLiteral("名前を付けて保存（サンプル %1 はひな形です）").arg(name);
        request.note =
            QStringLiteral(
                "「%1」は付属のサンプル（ひな形）です。サンプルのフォルダはプログラムフォ"
                "ルダの一部のため、そこには保存できません。プログラムフォルダの外の自分"
                "のフォルダを選び、名前を付けて保存してください。")
                .arg(name);
    }
    // A name in the program folder (the samples' folder among its folders)
    // is refused before the dialog asks about replacing the file of that
    // name.
    request.refused = [this](const QString& path) {
        return whyNotSavedIn(fs::path(path.toStdString()).parent_path()).has_value();
    };
    const auto agreedToReplace = [this](const fs::path& file) {
        return services_.prompt.ask({PromptIcon::Exclamation, PromptButtons::YesNo, kAppTitle,
                                     file.string() + " は既に存在します。\r上書きしますか？", 2}) ==
               PromptAnswer::Yes;
    };
    for (;;) {
        request.folder = qpath(saveDialogFolder());
        auto chosen = services_.desktop.saveFileName(this, request);
        if (!chosen) return std::nullopt;
        // The companion files are named from the path less ".zuv".
        const bool typedWithout = !hasDataExtension(*chosen);
        if (typedWithout) *chosen += QStringLiteral(".zuv");
        fs::path file(chosen->toStdString());
        if (const auto why = whyNotSavedIn(file.parent_path())) {
            // The dialog is shown again, in the engineer's own folder.
            inform(PromptIcon::Exclamation, *why);
            continue;
        }
        // The dialog asked before replacing the name as typed; a file of the
        // name with its extension is replaced only when the engineer says so.
        std::error_code ec;
        if (typedWithout && fs::symlink_status(file, ec).type() != fs::file_type::not_found &&
            !agreedToReplace(file))
            return std::nullopt;
        // A data file whose name differs from the one chosen only in the
        // letter case of its extension ("X.ZUV" beside "X.zuv") has the
        // companion the save writes (X.zud, the name less its extension): a
        // save under the name chosen would replace that companion without a
        // question and leave the other data file beside the bars of these
        // data. As on the original's file system, that data file is the one
        // chosen, replaced only when the engineer says so (the dialog asked
        // about the name as typed only).
        if (const auto same = dataFileOfTheSameCompanion(file)) {
            if (!agreedToReplace(*same)) return std::nullopt;
            file = *same;
        }
        return file;
    }
}

bool MainWindow::addsave_data_Click() {
    if (binding_->ChkStorable()) return false;
    const SaveWarning w = saveWarning();
    if (!w.go) return false;
    const std::optional<fs::path> chosen = chooseSaveFile();
    if (!chosen) return false;
    const fs::path file = *chosen;

    const fs::path previousBase = d_.DataFileBase;
    const fs::path previousName = d_.DataFileName;
    const QString previousCaption = windowTitle();
    d_.DataFileName = file;
    d_.DataFileBase = fs::path(file).replace_extension();
    setCaptionFile(file, " - ");
    if (!storeAndWrite(previousBase, w.resultsInvalid)) {
        // Nothing was written: the data keep the name of the file they came
        // from (none for untitled data).
        d_.DataFileName = previousName;
        d_.DataFileBase = previousBase;
        setWindowTitle(previousCaption);
        return false;
    }
    dlg1FileName_ = qpath(file);
    dialogFolder_ = file.parent_path();
    sampleOpened_.clear();
    setAsideForeignSettlementFiles(previousBase);
    UpdateFileMenu(qpath(file));
    return true;
}

void MainWindow::setAsideForeignSettlementFiles(const fs::path& previousBase) {
    const fs::path base = d_.DataFileBase;
    if (!previousBase.empty() && previousBase == base) return;
    std::string told;
    for (const char* ext : {".FTW", ".FTR"}) {
        const std::string name = base.filename().string() + ext;
        // The data's own file went along with them and replaced this one.
        if (!previousBase.empty() &&
            findCaseInsensitive(previousBase.parent_path(), previousBase.filename().string() + ext))
            continue;
        const auto foreign = findCaseInsensitive(base.parent_path(), name);
        if (!foreign) continue;
        std::error_code ec;
        if (!fs::is_regular_file(*foreign, ec)) continue;
        // The settlement program would read it as this caisson's own
        // (weight, layers): it is renamed, never deleted.
        fs::path aside;
        for (int n = 1; n < 1000; ++n) {
            fs::path candidate = *foreign;
            candidate += n == 1 ? std::string(".old") : ".old" + std::to_string(n);
            if (fs::symlink_status(candidate, ec).type() == fs::file_type::not_found) {
                aside = candidate;
                break;
            }
        }
        if (!aside.empty()) fs::rename(*foreign, aside, ec);
        if (aside.empty() || ec) {
            told += "「" + foreign->string() + "」は別のデータの不等沈下のファイルです。" +
                    "名前を変えられませんでした（" + (ec ? ec.message() : std::string()) +
                    "）。不等沈下の検討の前に移すか削除してください。\r";
            continue;
        }
        told += "「" + foreign->filename().string() +
                "」は保存前のデータの不等沈下のファイルのため、「" + aside.filename().string() +
                "」に名前を変えて残しました。\r";
    }
    if (!told.empty()) {
        told.pop_back();
        inform(PromptIcon::Information, told);
    }
}

}  // namespace zuv::ui::main
