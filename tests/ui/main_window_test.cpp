// The main window driven as the engineer drives it, every box answered by the
// test: start-up and closing, the file commands and the recent list.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <set>

#include "data/data_file.h"
#include "data/data_session.h"
#include "data/khyo_table.h"
#include "main_window_fixture.h"
#include "platform/file_ops.h"
#include "platform/record_file.h"
#include "platform/save_journal.h"
#include "platform/text_file.h"
#include "screenshot.h"
#include "support/changed_by_hand.h"
#include "support/file_clock.h"
#include "support/folder_entries.h"
#include "support/killed_save.h"
#include "support/other_user.h"
#include "ui/platform/qt_prompt.h"

namespace zuv::ui::main::test {
namespace {

std::vector<std::string> fileNames(const fs::path& folder) {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(folder)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

QStringList recentList(const SettingsStore& s) {
    QStringList l;
    for (const QString& f : GetRecentFiles(s)) l << f;
    return l;
}

// ---------------------------------------------------------------------------
// Start-up.

TEST_F(MainWindowTest, LoadShowsUntitledDefaultsWithTheResultCommandsOff) {
    ASSERT_TRUE(start());
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -無題"));
    EXPECT_EQ(window->dlg1FileName(), QStringLiteral("無題"));
    EXPECT_TRUE(d->DataFileName.empty());
    EXPECT_EQ(d->MiHozonFlag, 0);
    EXPECT_EQ(d->KeisanZumiFlag, 0);
    EXPECT_EQ(d->HaikinKekkaFlag, 0);
    EXPECT_EQ(d->HaikinHenshuuFlag, 0);
    EXPECT_EQ(d->DataFileVersion, 42);
    EXPECT_EQ(d->HaatsuHyoujiCase, 1);
    EXPECT_EQ(d->DoatsuHyoujiCase, 1);
    // 修正配筋 and 配筋編集 need rebar results, in the menu and on the toolbars.
    EXPECT_FALSE(enabled("mnuKeiChou", 2));
    EXPECT_FALSE(window->toolbar2Button(7)->isEnabled());
    EXPECT_FALSE(enabled("mnuHEdit"));
    EXPECT_FALSE(window->toolbar1Button(4)->isEnabled());
    EXPECT_TRUE(enabled("mnuKeiChou", 1));
    // The design conditions are shown, page button 1 pressed.
    EXPECT_EQ(window->PageButtonNo(), 1);
    EXPECT_TRUE(window->toolbar1Button(1)->isChecked());
    EXPECT_FALSE(window->pageSet("ST1")->isHidden());
    for (const char* st : {"ST2", "ST3", "ST4", "ST5", "ST6"})
        EXPECT_TRUE(window->pageSet(st)->isHidden()) << st;
    // The default data are a limit-state quay wall: the safety factors are
    // entered, fatigue is not verified.
    ASSERT_EQ(d->SekkeiHouhou, 1);
    ASSERT_EQ(d->Kouzou, 1);
    EXPECT_TRUE(enabled("mnuInput", 5));
    EXPECT_TRUE(window->toolbar1Button(5)->isEnabled());
    EXPECT_FALSE(enabled("mnuInput", 6));
    EXPECT_FALSE(window->toolbar1Button(6)->isEnabled());
    EXPECT_EQ(window->size(), QSize(800, 600));
    // No Help item carries a mark with the switch off.
    for (int k : {0, 1, 3, 6, 7, 8}) EXPECT_FALSE(window->menuItem("Help", k)->isChecked()) << k;
    // The recent files are hidden: nothing is listed yet.
    EXPECT_FALSE(window->menuItem("mnuRecentFile", 0)->isVisible());
}

// Every command button of the second toolbar shows a picture of its own,
// the file commands and the help as well: each is painted (some pixels
// opaque, some clear around it) and no two are alike. With
// ZUV_SCREENSHOT_DIR set the toolbars are saved there to be looked at.
TEST_F(MainWindowTest, EveryCommandButtonShowsAPictureOfItsOwn) {
    ASSERT_TRUE(start());
    std::vector<std::pair<int, QImage>> pictures;
    for (int k : {1, 2, 3, 5, 6, 7, 9, 11}) {
        const QIcon icon = window->toolbar2Button(k)->icon();
        ASSERT_FALSE(icon.isNull()) << k;
        const QImage image =
            icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
        int opaque = 0, clear = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                opaque += alpha == 255;
                clear += alpha == 0;
            }
        EXPECT_GT(opaque, image.width() * image.height() / 4) << k;
        EXPECT_GT(clear, 0) << k;
        for (const auto& [other, seen] : pictures) EXPECT_NE(image, seen) << k << " and " << other;
        pictures.emplace_back(k, image);
    }
    ui::test::saveScreenshot(window->findChild<QToolBar*>(QStringLiteral("Toolbar2"))->grab(),
                             QStringLiteral("toolbar2.png"));
}

// Each menu of the menu bar opens with a key of its own: the calculation
// menu keeps Alt+C, the study menu 検討 takes Alt+K (two menus on one key
// would make Alt+C only cycle between them).
TEST_F(MainWindowTest, EveryMenuOfTheMenuBarHasAnAccessKeyOfItsOwn) {
    ASSERT_TRUE(start());
    std::vector<std::pair<QString, QKeySequence>> menus;
    for (QAction* a : window->menuBar()->actions())
        if (a->menu()) menus.emplace_back(a->text(), QKeySequence::mnemonic(a->text()));
    ASSERT_EQ(menus.size(), 6u);
    for (std::size_t i = 0; i < menus.size(); ++i) {
        EXPECT_FALSE(menus[i].second.isEmpty()) << menus[i].first.toStdString();
        for (std::size_t j = i + 1; j < menus.size(); ++j)
            EXPECT_NE(menus[i].second, menus[j].second)
                << menus[i].first.toStdString() << " / " << menus[j].first.toStdString();
    }
    auto keyOf = [&](const QString& caption) {
        for (const auto& [text, key] : menus)
            if (text == caption) return key;
        return QKeySequence();
    };
    EXPECT_EQ(keyOf(QStringLiteral("配筋計算帳票作成(&C)")), QKeySequence(Qt::ALT | Qt::Key_C));
    EXPECT_EQ(keyOf(QStringLiteral("検討(&K)")), QKeySequence(Qt::ALT | Qt::Key_K));
}

TEST_F(MainWindowTest, LoadReadsTheVersionTextAndTheBarTable) {
    ASSERT_TRUE(start());
    EXPECT_EQ(d->SysVerText, "1.0.0");  // SYSVER.DAT: "1.0.0"
    // JIS series: 12 sizes D6 to D41; the table has rows in every pitch group.
    EXPECT_EQ(d->TekkinKeiSuu, 12);
    EXPECT_EQ(d->TekkinKei(0), 6);
    EXPECT_EQ(d->TekkinKei(11), 41);
    EXPECT_GT(d->NewTekKensuu(1), 0);
}

// SYSVER.DAT holding "2.1.5" as a record writer writes it, with `after` put
// behind the closing quote. A version that goes on after its quote ("2.1"5
// read as 2.1) cannot be read, as a file cut inside its quotes cannot: the
// splash and the About box show no version rather than another one. Blanks
// after the quote lose nothing.
struct SysVerCase {
    const char* what;
    const char* after;
    const char* shown;
};

class MainWindowSysVer : public MainWindowTest, public ::testing::WithParamInterface<SysVerCase> {};

TEST_P(MainWindowSysVer, AVersionThatGoesOnAfterItsQuoteIsNotShown) {
    {
        RecordWriter out(program / "SYSVER.DAT");
        out.writeString("2.1.5").endRecord();
        out.close();
    }
    std::string text = zuv::test::fileBytes(program / "SYSVER.DAT");
    text.insert(text.rfind('"') + 1, GetParam().after);
    zuv::test::writeBytes(program / "SYSVER.DAT", text);
    ASSERT_TRUE(start());
    EXPECT_EQ(d->SysVerText, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Files, MainWindowSysVer,
                         ::testing::Values(SysVerCase{"as_written", "", "2.1.5"},
                                           SysVerCase{"blanks", "  ", "2.1.5"},
                                           SysVerCase{"text", "0", ""},
                                           SysVerCase{"text_in_blanks", " beta ", ""}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MainWindowTest, LoadDeletesTheReportsAndFiguresOfAnEarlierRunOnly) {
    for (const char* f : {"K1.pdt", "ChkSheet.pdt", "KM1.pzk", "km2.PZK", "Pattern.csv", "a.zuv"})
        zuv::test::writeBytes(work / f, "x\r\n");
    ASSERT_TRUE(start());
    EXPECT_EQ(fileNames(work), (std::vector<std::string>{"Pattern.csv", "a.zuv"}));
}

TEST_F(MainWindowTest, LoadWithoutThePlateTableEndsTheProgram) {
    fs::remove(program / "Khyo.new");
    EXPECT_FALSE(start());
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_NE(prompt.asked.back().text.find("Khyo.newファイルの読み込み失敗"), std::string::npos);
    // Closing after a failed load asks nothing and stores nothing.
    const std::size_t asked = prompt.asked.size();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompt.asked.size(), asked);
    EXPECT_TRUE(settings->GetSetting("Settings", "VerCheckFlag").isEmpty());
    window.reset();
}

// The plate table is read while the window is built; the load takes it as
// Read_Khyo reads it, from the folder the data name when the load runs.
TEST_F(MainWindowTest, LoadTakesThePlateTableOfTheProgramFolder) {
    ASSERT_TRUE(start());
    Array1<data::KhyoRec, 0, 200> expected;
    data::loadKhyoTable(program / "Khyo.new", expected);
    int cases = 0;
    for (int n = 1; n <= 200; ++n) {
        EXPECT_TRUE(d->KhyoTable(n) == expected(n)) << "case " << n;
        cases += expected(n).No != 0;
    }
    EXPECT_GT(cases, 100);
}

TEST_F(MainWindowTest, LoadLooksForThePlateTableWhereTheDataNameTheProgramFolderThen) {
    const fs::path elsewhere = tmp / "elsewhere";
    fs::create_directories(elsewhere);
    for (const char* f : {"NewTek.Dat", "NewTekTCVN.Dat", "SYSVER.DAT"})
        fs::copy_file(program / f, elsewhere / f);
    // The folder changes after the window was built: its table is missing.
    beforeLoad = [&] { d->ProgramPath = elsewhere; };
    EXPECT_FALSE(start());
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_NE(prompt.asked.back().text.find("Khyo.newファイルの読み込み失敗"), std::string::npos);
}

TEST_F(MainWindowTest, LoadListsTheRecentFilesAndStartsTheDialogBesideTheNewest) {
    settings->SaveSetting("Recent Files", "RecentFile1",
                          QString::fromStdString((docs / "b.zuv").string()));
    settings->SaveSetting("Recent Files", "RecentFile2",
                          QString::fromStdString((tmp / "a.zuv").string()));
    ASSERT_TRUE(start());
    EXPECT_TRUE(window->menuItem("mnuRecentFile", 0)->isVisible());
    EXPECT_TRUE(window->menuItem("mnuRecentFile", 1)->isVisible());
    EXPECT_TRUE(window->menuItem("mnuRecentFile", 2)->isVisible());
    EXPECT_FALSE(window->menuItem("mnuRecentFile", 3)->isVisible());
    EXPECT_EQ(window->menuItem("mnuRecentFile", 1)->text(),
              QString::fromStdString((docs / "b.zuv").string()));
    window->open_data_Click();  // cancelled
    ASSERT_EQ(desktop.openFolders.size(), 1u);
    EXPECT_EQ(desktop.openFolders[0], QString::fromStdString(docs.string()));
    EXPECT_EQ(desktop.openFilters[0].text, QStringLiteral("ﾃﾞｰﾀ ﾌｧｲﾙ (*.zuv)"));
}

// The open dialog starts in the shipped samples (the folder "samples" of the
// program folder) when no data file was opened before, or when the folder of
// the last one is gone; without samples, in the home folder; never in the
// program folder itself. A file opened moves the start beside it.
TEST_F(MainWindowTest, TheOpenDialogStartsInTheSamplesTheFirstTimeThenBesideTheLastFile) {
    const fs::path samples = program / "samples";
    const fs::path gone = tmp / "gone";
    struct Case {
        const char* what;
        bool samplesShipped;
        fs::path recent;  // the newest recent file; empty for none
        QString start;
    };
    const Case cases[] = {
        {"first time", true, {}, QString::fromStdString(samples.string())},
        {"the last file's folder gone", true, gone / "x.zuv",
         QString::fromStdString(samples.string())},
        {"no samples shipped", false, {}, QDir::homePath()},
        {"the last file's folder", true, docs / "b.zuv", QString::fromStdString(docs.string())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(samples);
        if (c.samplesShipped) {
            fs::create_directories(samples);
            fs::copy_file(fs::path(ZUV_SAMPLE_DIR) / "quay_wall.zuv", samples / "quay_wall.zuv");
        }
        // A program started afresh, with its own settings.
        if (window) TearDown();
        d = data::makeDesignData();
        settings = std::make_unique<SettingsStore>(
            QString::fromStdString((tmp / "config" / c.what / "Zuv_win.conf").string()));
        if (!c.recent.empty())
            settings->SaveSetting("Recent Files", "RecentFile1",
                                  QString::fromStdString(c.recent.string()));
        desktop.openFolders.clear();
        ASSERT_TRUE(start());
        window->open_data_Click();  // cancelled
        ASSERT_EQ(desktop.openFolders.size(), 1u);
        EXPECT_EQ(desktop.openFolders[0].toStdString(), c.start.toStdString());
        EXPECT_NE(desktop.openFolders[0].toStdString(), program.string());
    }
    // A file opened: the dialog starts beside it from then on.
    openByMenu(sample("quay_wall"));
    ASSERT_EQ(window->data().DataFileName, docs / "quay_wall.zuv");
    window->open_data_Click();  // cancelled
    EXPECT_EQ(desktop.openFolders.back().toStdString(), docs.string());
}

// ---------------------------------------------------------------------------
// Closing.

TEST_F(MainWindowTest, ClosingUnchangedDataAsksNothingAndStoresTheSwitch) {
    ASSERT_TRUE(start());
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(settings->GetSetting("Settings", "VerCheckFlag"), QStringLiteral("False"));
    window.reset();
}

TEST_F(MainWindowTest, ClosingEditedDataCancelKeepsWindowEditAndData) {
    ASSERT_TRUE(start());
    binding->shown = "岸壁A";
    prompt.push(PromptAnswer::Cancel);
    EXPECT_FALSE(window->close());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "データが変更されています、保存しますか？");
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::YesNoCancel);
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(prompt.asked[0].title, "ゼフトラ2");
    EXPECT_EQ(binding->shown, "岸壁A");
    EXPECT_EQ(d->GyoumuMei, "");
}

TEST_F(MainWindowTest, ClosingEditedDataNoClosesWithoutSaving) {
    ASSERT_TRUE(start());
    binding->shown = "岸壁A";
    prompt.push(PromptAnswer::No);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(desktop.saveAnswers.empty());
    EXPECT_TRUE(fs::is_empty(docs));
    window.reset();
}

TEST_F(MainWindowTest, ClosingUntitledDataWhoseSaveIsCancelledKeepsTheWindowOpen) {
    ASSERT_TRUE(start());
    binding->shown = "岸壁A";
    prompt.push(PromptAnswer::Yes);
    desktop.saveAnswers.push_back(std::nullopt);  // the save dialog is cancelled
    EXPECT_FALSE(window->close());
    EXPECT_EQ(binding->shown, "岸壁A");
    // Asked again on the next close: nothing was let go.
    prompt.push(PromptAnswer::Yes);
    desktop.saveAnswers.push_back(QString::fromStdString((docs / "岸壁A.zuv").string()));
    EXPECT_TRUE(window->close());
    ASSERT_TRUE(fs::exists(docs / "岸壁A.zuv"));
    EXPECT_TRUE(fs::exists(docs / "岸壁A.zud"));
    auto back = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*back, docs / "岸壁A.zuv", quiet));
    EXPECT_EQ(back->GyoumuMei, "岸壁A");
    window.reset();
}

TEST_F(MainWindowTest, ClosingWithBarEditsNotYetSavedAsks) {
    ASSERT_TRUE(start());
    d->HaikinHenshuuFlag = 1;
    prompt.push(PromptAnswer::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompt.asked.size(), 1u);
}

TEST_F(MainWindowTest, TheStartUpCheckSwitchTogglesAndIsStoredOnClosing) {
    d->VerCheckSw = -1;
    ASSERT_TRUE(start());
    QAction* item8 = window->menuItem("Help", 8);
    EXPECT_TRUE(item8->isChecked());
    window->Help_Click(8);
    EXPECT_FALSE(item8->isChecked());
    EXPECT_EQ(d->VerCheckSw, 0);
    window->Help_Click(8);
    EXPECT_TRUE(item8->isChecked());
    EXPECT_EQ(d->VerCheckSw, -1);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(settings->GetSetting("Settings", "VerCheckFlag"), QStringLiteral("True"));
    window.reset();
}

// ---------------------------------------------------------------------------
// Open, recent files.

TEST_F(MainWindowTest, OpenReadsTheFileAndSetsCaptionListAndCommands) {
    const fs::path file = sample("breakwater_h11");
    zuv::test::writeBytes(work / "K1.pdt", "x\r\n");
    ASSERT_TRUE(start());
    zuv::test::writeBytes(work / "K2.pdt", "x\r\n");
    openByMenu(file);
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -breakwater_h11"));
    EXPECT_EQ(window->dlg1FileName(), QString::fromStdString(file.string()));
    EXPECT_EQ(d->DataFileName, file);
    EXPECT_EQ(d->DataFileBase, docs / "breakwater_h11");
    EXPECT_EQ(d->GyoumuMei, "サンプル 防波堤堤幹ケーソン(許容応力度法 H11)");
    EXPECT_EQ(binding->shown, d->GyoumuMei);  // SetValue showed the file
    EXPECT_EQ(recentList(*settings), QStringList{QString::fromStdString(file.string())});
    EXPECT_TRUE(window->menuItem("mnuRecentFile", 1)->isVisible());
    // The companion holds no results: both result commands stay off.
    EXPECT_EQ(d->HaikinKekkaFlag, 0);
    EXPECT_FALSE(enabled("mnuKeiChou", 2));
    EXPECT_FALSE(enabled("mnuHEdit"));
    EXPECT_FALSE(fs::exists(work / "K2.pdt"));
    EXPECT_EQ(window->PageButtonNo(), 1);
}

TEST_F(MainWindowTest, OpeningAFileWithResultsEnablesOnlyTheCorrectedArrangement) {
    ASSERT_NO_FATAL_FAILURE(openSavedWithResults(sample("quay_wall")));
    EXPECT_EQ(d->HaikinKekkaFlag, 1);
    EXPECT_TRUE(enabled("mnuKeiChou", 2));
    EXPECT_TRUE(window->toolbar2Button(7)->isEnabled());
    EXPECT_FALSE(enabled("mnuHEdit"));
    EXPECT_FALSE(window->toolbar1Button(4)->isEnabled());
}

// A companion named in another letter case ("X.ZUD" beside "X.zuv") is the
// one the open reads, and the one a save replaces: a save that wrote a
// second companion "X.zud" beside it left the old bars under the other name,
// one file of the two stale, whichever a later open or a copy took.
TEST_F(MainWindowTest, ACompanionNamedInAnotherLetterCaseIsTheOneSaved) {
    const fs::path file = sample("quay_wall");
    const fs::path companion = docs / "quay_wall.ZUD";
    fs::rename(docs / "quay_wall.zud", companion);
    ASSERT_TRUE(start());
    openByMenu(file);
    ASSERT_EQ(d->DataFileName, file);
    ASSERT_EQ(d->HaikinKekkaFlag, 0);
    const std::string before = zuv::test::fileBytes(companion);
    // Saved with results: the companion says so.
    d->HaikinKekkaFlag = 1;
    ASSERT_TRUE(window->save_data_Click());
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(docs)) names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"quay_wall.zuv", "quay_wall.ZUD"}));
    EXPECT_NE(zuv::test::fileBytes(companion), before) << "the companion kept the old bars";
    openByMenu(file);
    EXPECT_EQ(d->HaikinKekkaFlag, 1);
}

// Two companions that differ from the data file's name only in letter case
// ("X.Zud" and "X.ZUD" beside "X.zuv", no "X.zud"): the open read whichever
// the folder listed first, and the engineer could not know whose bars he
// saw. It is refused naming both, and the data in use stay.
TEST_F(MainWindowTest, TwoCompanionsDifferingOnlyInLetterCaseAreRefusedNamingBoth) {
    const fs::path file = sample("quay_wall");
    fs::rename(docs / "quay_wall.zud", docs / "quay_wall.Zud");
    fs::copy_file(docs / "quay_wall.Zud", docs / "quay_wall.ZUD");
    ASSERT_TRUE(start());
    openByMenu(file);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text,
              file.string() + "読み込み中にエラー発生\rファイル「" +
                  (docs / "quay_wall.ZUD").string() + "」と「" + (docs / "quay_wall.Zud").string() +
                  "」は名前の大文字・小文字だけが違い、どちらが quay_wall.zud "
                  "のものか決められません（一方を削除するか名前を変えてください）");
    EXPECT_TRUE(d->DataFileName.empty());
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -無題"));
}

TEST_F(MainWindowTest, OpenAsksToSaveChangedDataAndCancelStops) {
    const fs::path file = sample("quay_wall");
    ASSERT_TRUE(start());
    binding->shown = "岸壁A";
    prompt.push(PromptAnswer::Cancel);
    desktop.openAnswers.push_back(QString::fromStdString(file.string()));
    window->open_data_Click();
    EXPECT_EQ(prompt.asked.size(), 1u);
    EXPECT_TRUE(desktop.openFolders.empty());  // no dialog
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -無題"));
    EXPECT_EQ(binding->shown, "岸壁A");
}

TEST_F(MainWindowTest, OpenStopsWhenTheSaveBeforeItDoesNotComplete) {
    const fs::path file = sample("quay_wall");
    ASSERT_TRUE(start());
    binding->shown = "岸壁A";
    prompt.push(PromptAnswer::Yes);
    desktop.saveAnswers.push_back(std::nullopt);  // the save dialog is cancelled
    desktop.openAnswers.push_back(QString::fromStdString(file.string()));
    window->open_data_Click();
    EXPECT_TRUE(desktop.openFolders.empty());  // no open dialog: the edits stay
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -無題"));
    EXPECT_EQ(binding->shown, "岸壁A");
}

TEST_F(MainWindowTest, OpenTakesTheExtensionInAnyCaseAndIgnoresOthers) {
    const fs::path upper = sample("quay_wall", "UPPER");
    fs::rename(upper, docs / "UPPER.ZUV");
    zuv::test::writeBytes(docs / "notes.txt", "x");
    ASSERT_TRUE(start());
    openByMenu(docs / "notes.txt");
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -無題"));
    EXPECT_TRUE(prompt.asked.empty());
    openByMenu(docs / "UPPER.ZUV");
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -UPPER"));
}

TEST_F(MainWindowTest, ABrokenFileLeavesTheDataInUse) {
    const fs::path good = sample("quay_wall");
    writeCp932(docs / "broken.zuv", "42\r\n\"途中で\"\r\n");
    ASSERT_TRUE(start());
    openByMenu(good);
    const std::string title = d->GyoumuMei;
    openByMenu(docs / "broken.zuv");
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_NE(
        prompt.asked.back().text.find((docs / "broken.zuv").string() + "読み込み中にエラー発生"),
        std::string::npos);
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -quay_wall"));
    EXPECT_EQ(d->DataFileName, good);
    EXPECT_EQ(d->GyoumuMei, title);
    // The open command listed it before reading, as it does every file.
    EXPECT_EQ(recentList(*settings).front(),
              QString::fromStdString((docs / "broken.zuv").string()));
}

TEST_F(MainWindowTest, AFileOfANewerVersionIsRefusedAndLeftUntouched) {
    writeCp932(docs / "newer.zuv", "43\r\n");
    const std::string before = zuv::test::fileBytes(docs / "newer.zuv");
    ASSERT_TRUE(start());
    openByMenu(docs / "newer.zuv");
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_NE(prompt.asked.back().text.find("現在のシステムより新しいバージョン"),
              std::string::npos);
    EXPECT_NE(prompt.asked.back().text.find((docs / "newer.zuv").string()), std::string::npos)
        << prompt.asked.back().text;
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -無題"));
    EXPECT_EQ(window->dlg1FileName(), QStringLiteral("無題"));
    EXPECT_TRUE(d->DataFileName.empty());
    // A later save asks for a name: the newer file is never overwritten.
    window->save_data_Click();
    EXPECT_EQ(zuv::test::fileBytes(docs / "newer.zuv"), before);
}

// A save of a caisson (a new title, saved with results) killed between
// replacing the data file and its companion, by the engineer's window or
// another. The open tells it in a box naming both files, which save each
// holds and where the other save's version is kept, and the engineer
// chooses: はい makes the pair whole with the interrupted save, いいえ with the
// previous one, キャンセル opens nothing and changes no file (and the next
// open tells it again). The box opens on キャンセル. A pair no save was
// interrupted for opens without a box.
TEST_F(MainWindowTest, OpeningAPairLeftByAnInterruptedSaveTellsItAndTheEngineerChooses) {
    struct Case {
        const char* name;
        PromptAnswer answer;
        bool interrupted;  // the title and results of the interrupted save
        bool opened;
    };
    const Case cases[] = {
        {"取消", PromptAnswer::Cancel, false, false},
        {"中断側", PromptAnswer::Yes, true, true},
        {"前回側", PromptAnswer::No, false, true},
    };
    ASSERT_TRUE(start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = sample("quay_wall", c.name);
        const fs::path companion = docs / (std::string(c.name) + ".zud");
        ScriptedPrompt quiet;
        auto m = data::makeDesignData();
        ASSERT_TRUE(data::Open_DataFile(*m, file, quiet));
        const std::string previousTitle = m->GyoumuMei;
        m->GyoumuMei = "中断された保存";
        m->HaikinKekkaFlag = 1;
        ASSERT_TRUE(zuv::test::saveKilledAfter(1, [&] { data::Write_DataFile(*m, {}); }));
        const std::vector<std::string> before = fileNames(docs);

        const std::size_t from = prompt.asked.size();
        prompt.push(c.answer);
        openByMenu(file);
        ASSERT_EQ(prompt.asked.size(), from + 1);
        const PromptRequest box = prompt.asked.back();
        const std::string mine = zuv::test::ownedBy(::geteuid());
        EXPECT_EQ(box.title, "ファイルを開く");
        EXPECT_EQ(box.buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(box.defaultButton, 3);
        for (const std::string& part : std::vector<std::string>{
                 "保存が途中で中断されたため、次のファイルは別々の保存のものです。",
                 "\r  データファイル「" + file.string() + "」" + mine +
                     "\r    中断された保存のものです。前回の保存のものは同じフォルダの「" +
                     file.filename().string() + ".tmp",
                 "\r  配筋データファイル「" + companion.string() + "」" + mine +
                     "\r    前回の保存のものです。中断された保存のものは同じフォルダの「" +
                     companion.filename().string() + ".tmp",
                 "\r  保存の記録「" + file.string() + ".saving」" + mine,
                 std::string("\rはい: 中断された保存のファイルにそろえて開きます"),
                 std::string("\rいいえ: 前回の保存のファイルに戻して開きます"),
                 std::string("\rキャンセル: 開きません")})
            EXPECT_NE(box.text.find(part), std::string::npos) << part << "\n" << box.text;
        if (c.answer == PromptAnswer::Cancel) {
            // The box as the engineer sees it, closed with its キャンセル.
            const QString seen = shownAndClosed(box, QMessageBox::Cancel, PromptAnswer::Cancel,
                                                "interrupted_save_box.png");
            EXPECT_TRUE(seen.contains(QString::fromStdString(companion.string())));
        }
        if (!c.opened) {
            EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -無題"));
            EXPECT_TRUE(d->DataFileName.empty());
            EXPECT_EQ(fileNames(docs), before) << "no file changed";
            prompt.push(PromptAnswer::Cancel);
            openByMenu(file);
            ASSERT_EQ(prompt.asked.size(), from + 2);
            EXPECT_EQ(prompt.asked.back().text, box.text) << "told again";
            continue;
        }
        EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -") + QString::fromStdString(c.name));
        EXPECT_EQ(d->DataFileName, file);
        EXPECT_EQ(d->GyoumuMei, c.interrupted ? "中断された保存" : previousTitle);
        EXPECT_EQ(d->HaikinKekkaFlag, c.interrupted ? 1 : 0);
        EXPECT_EQ(enabled("mnuKeiChou", 2), c.interrupted);
        // One whole pair is left, and it opens without a word.
        std::vector<std::string> left;
        for (const std::string& n : fileNames(docs))
            if (n.rfind(c.name, 0) == 0) left.push_back(n);
        EXPECT_EQ(left, (std::vector<std::string>{std::string(c.name) + ".zud",
                                                  std::string(c.name) + ".zuv"}));
        openByMenu(file);
        EXPECT_EQ(prompt.asked.size(), from + 1);
        EXPECT_EQ(d->GyoumuMei, c.interrupted ? "中断された保存" : previousTitle);
    }
}

// Puts beside the caisson `file` what another account (the user nobody)
// makes of a save of its own, killed in its folder `own` after it replaced
// the data file, whose records match the engineer's caisson: the data file
// it wrote is the engineer's, its previous companion the engineer's too, and
// the companion the killed save wrote the other account's 16 bytes. Its
// journal and kept files are moved beside the caisson under the caisson's
// names. Returns what the other account said ("put").
std::string putJournalForgedFor(const fs::path& file, const fs::path& own) {
    const std::string data = zuv::test::fileBytes(file);
    const std::string rebar = zuv::test::fileBytes(fs::path(file).replace_extension(".zud"));
    return zuv::test::saidByOtherUser([&]() -> std::string {
               const auto save = [&](std::string_view a, std::string_view b) {
                   const SaveItem items[] = {{own / "k.zuv", a, {}, "zuv"},
                                             {own / "k.zud", b, {}, "zud"}};
                   saveTogether(items, saveJournalPath(own / "k.zuv"));
               };
               save("old data\r\n", rebar);
               if (!zuv::test::saveKilledAfter(1, [&] { save(data, "another account\n"); }))
                   return "not killed";
               for (const auto& e : fs::directory_iterator(own)) {
                   const std::string name = e.path().filename().string();
                   if (name == "k.zuv" || name == "k.zud") continue;
                   fs::rename(e.path(),
                              file.parent_path() / (file.stem().string() + name.substr(1)));
               }
               return "put";
           })
        .value_or("no other user");
}

// A file another account (the user nobody) has left under the name of a
// caisson's save journal, in a folder every account may write: another file,
// or the journal it made for the caisson from a killed save of its own (its
// records match the engineer's files, its kept companion is its own 16-byte
// file). The open refused the caisson, or offered はい, which put the other
// account's 16 bytes in place of the engineer's companion. The caisson opens
// with its data after one note (ファイルを開く, exclamation, OK) that names the
// file, its owner and what to do; no file of the other account is taken,
// and the caisson is saved beside them, which are left as they were.
TEST_F(MainWindowTest, AnotherAccountsFileUnderTheJournalsNameIsToldOnceAndTheCaissonOpens) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    struct Case {
        const char* name;
        std::function<std::string(const fs::path& file, const fs::path& own)> put;
        const char* why;
    };
    const Case cases[] = {
        {"他人のファイル",
         [](const fs::path& file, const fs::path&) {
             return zuv::test::saidByOtherUser([&] {
                        zuv::test::writeBytes(file.string() + ".saving", "42\r\n\"title\"\r\n");
                        return std::string("put");
                    })
                 .value_or("no other user");
         },
         "保存の記録として読めません（1 行目: 見出しが \"ZUV-SAVE\" ではありません）"},
        {"他人の記録", putJournalForgedFor,
         "保存の記録ですが、ユーザー nobody にはこのデータのファイルを保存できません"},
    };
    fs::permissions(docs, fs::perms::all);
    ASSERT_TRUE(start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = sample("quay_wall", c.name);
        const fs::path companion = fs::path(file).replace_extension(".zud");
        const fs::path own = tmp / (std::string("nobody-") + c.name);
        fs::create_directory(own);
        fs::permissions(own, fs::perms::all);
        ScriptedPrompt quiet;
        auto m = data::makeDesignData();
        ASSERT_TRUE(data::Open_DataFile(*m, file, quiet));
        ASSERT_EQ(c.put(file, own), "put");
        const std::vector<std::string> before = fileNames(docs);
        std::map<std::string, std::string> bytes;
        for (const std::string& n : before) bytes[n] = zuv::test::fileBytes(docs / n);

        const std::size_t from = prompt.asked.size();
        openByMenu(file);
        ASSERT_EQ(prompt.asked.size(), from + 1) << "told once";
        const PromptRequest box = prompt.asked.back();
        EXPECT_EQ(box.title, "ファイルを開く");
        EXPECT_EQ(box.icon, PromptIcon::Exclamation);
        EXPECT_EQ(box.buttons, PromptButtons::Ok);
        for (const std::string& part :
             {"データファイル「" + file.string() + "」の保存の記録の名前に",
              std::string("記録としては使わずに開きます"),
              "\r  「" + file.string() + ".saving」" + zuv::test::ownedBy(zuv::test::kOtherUser),
              "\r    " + std::string(c.why), std::string("不要なファイルなら削除してください"),
              "保存の記録を「" + file.filename().string() + ".saving2」に書きます"})
            EXPECT_NE(box.text.find(part), std::string::npos) << part << "\n" << box.text;
        if (std::string(c.name) == "他人の記録") {
            // The note as the engineer sees it, closed with its OK.
            const QString seen =
                shownAndClosed(box, QMessageBox::Ok, PromptAnswer::Ok, "stray_journal_note.png");
            EXPECT_TRUE(seen.contains(QStringLiteral("（所有者 nobody）")));
        }
        EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -") + QString::fromStdString(c.name));
        EXPECT_EQ(d->DataFileName, file);
        EXPECT_EQ(d->GyoumuMei, m->GyoumuMei);
        EXPECT_EQ(fileNames(docs), before);
        for (const std::string& n : before)
            EXPECT_TRUE(zuv::test::fileBytes(docs / n) == bytes[n]) << n << " changed";

        window->save_data_Click();
        EXPECT_EQ(prompt.asked.size(), from + 1);
        EXPECT_EQ(fileNames(docs), before) << "no journal left, no file of the other account gone";
        EXPECT_NE(zuv::test::fileBytes(companion), "another account\n");
        EXPECT_EQ(zuv::test::ownerOfFile(companion.string()), std::optional<uid_t>(::geteuid()));
        for (const std::string& n : before) {
            if (n.find(".saving") != std::string::npos || n.find(".tmp") != std::string::npos) {
                EXPECT_TRUE(zuv::test::fileBytes(docs / n) == bytes[n]) << n << " changed";
            }
        }
        auto r = data::makeDesignData();
        ASSERT_TRUE(data::Open_DataFile(*r, file, quiet));
        EXPECT_EQ(r->GyoumuMei, m->GyoumuMei);
    }
}

// What 上書き保存 (or, with a name to answer its dialog, 名前を付けて保存) did
// when given by the engineer, the other account (the user nobody): "saved"
// or "not saved", then each box it showed.
std::string savedByTheOtherAccount(MainWindow& window, ScriptedPrompt& prompt, const char* item) {
    return zuv::test::saidByOtherUser([&] {
               const std::size_t from = prompt.asked.size();
               const bool saved = std::string(item) == "save_data" ? window.save_data_Click()
                                                                   : window.addsave_data_Click();
               std::string said = saved ? "saved" : "not saved";
               for (std::size_t i = from; i < prompt.asked.size(); ++i)
                   said += "\n" + prompt.asked[i].text;
               return said;
           })
        .value_or("no other user");
}

// The new folder `shared` made a folder with the sticky bit every account
// may write (as /tmp is).
fs::path sharedWithTheStickyBit(const fs::path& shared) {
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    return shared;
}

// The data file `from` and its companion moved to the names of the data
// file `to`, the other account's (the user nobody's) files there; false
// when they could not be given to that account.
bool placedAsOtherUsers(const fs::path& from, const fs::path& to) {
    for (const char* ext : {".zuv", ".zud"}) {
        const fs::path file = fs::path(to).replace_extension(ext);
        fs::rename(fs::path(from).replace_extension(ext), file);
        if (::chown(file.c_str(), zuv::test::kOtherUser, zuv::test::kOtherUser) != 0) return false;
    }
    return true;
}

// The engineer's caisson (the user nobody's) in a folder shared with the
// sticky bit, where a colleague (this process, the superuser) has left
// files under the names of its save journal that the engineer may neither
// replace nor remove. With the colleague's journal of the pair (a save of
// theirs begun that replaced no file), 上書き保存 failed with "…他のユーザーは
// 置き換えられません" and nothing to do; with the colleague's files under the
// first two names it was refused. Both save. With every name taken the box
// says whom to ask and that 名前を付けて保存 saves elsewhere, which it does.
TEST_F(MainWindowTest, TheColleaguesFilesUnderTheJournalsNamesStopNoSaveOrSayWhatToDo) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    const fs::path shared = sharedWithTheStickyBit(docs / "共有");
    const fs::path file = shared / "k.zuv";
    const fs::path journal = saveJournalPath(file);
    const std::vector<fs::path> names = journalNames(journal);
    // The quay-wall sample as the engineer's pair "k" in the shared folder.
    const auto placeTheEngineersPair = [&] {
        return placedAsOtherUsers(sample("quay_wall", "k"), file);
    };
    ASSERT_TRUE(start());
    struct Case {
        const char* what;
        std::function<void()> put;
    };
    const Case cases[] = {
        {"the colleague's journal of the pair",
         [&] {
             const fs::path other = sample("breakwater", "other");
             const std::string data = zuv::test::fileBytes(other);
             const std::string rebar = zuv::test::fileBytes(docs / "other.zud");
             const SaveItem items[] = {{file, data, {}, "zuv"},
                                       {shared / "k.zud", rebar, {}, "zud"}};
             beginSaveJournal(journal, items);
         }},
        {"the colleague's files under the first two names",
         [&] {
             zuv::test::writeBytes(names[0], "42\r\n\"title\"\r\n");
             zuv::test::writeBytes(names[1], "");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(placeTheEngineersPair());
        c.put();
        openByMenu(file);
        ASSERT_EQ(d->DataFileName, file);
        std::map<std::string, std::string> theirs;
        for (const std::string& n : fileNames(shared))
            if (n.find(".saving") != std::string::npos)
                theirs[n] = zuv::test::fileBytes(shared / n);
        binding->shown = std::string("技術者の保存 ") + c.what;
        EXPECT_EQ(savedByTheOtherAccount(*window, prompt, "save_data"), "saved");
        auto r = data::makeDesignData();
        ScriptedPrompt quiet;
        ASSERT_TRUE(data::Open_DataFile(*r, file, quiet));
        EXPECT_EQ(r->GyoumuMei, binding->shown);
        for (const auto& [n, bytes] : theirs)
            EXPECT_TRUE(zuv::test::fileBytes(shared / n) == bytes) << n << " changed";
        std::vector<std::string> expected{"k.zud", "k.zuv"};
        for (const auto& [n, bytes] : theirs) expected.push_back(n);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(fileNames(shared), expected) << "no journal, no temporary left";
        for (const std::string& n : fileNames(shared)) fs::remove(shared / n);
        // The save was the other account's process: this window holds the
        // data as it opened them.
        binding->shown = d->GyoumuMei;
    }

    ASSERT_TRUE(placeTheEngineersPair());
    for (const fs::path& n : names) zuv::test::writeBytes(n, "42\r\n\"title\"\r\n");
    const std::size_t from = prompt.asked.size();
    openByMenu(file);
    ASSERT_EQ(prompt.asked.size(), from + 1) << "the note of the open";
    EXPECT_EQ(prompt.asked.back().title, "ファイルを開く");
    binding->shown = "別の名前で保存";
    const std::string refused = savedByTheOtherAccount(*window, prompt, "save_data");
    const std::string whatToDo = "「名前を付けて保存」で別の名前か別のフォルダに保存してください";
    for (const std::string& part :
         {"not saved\n" + file.string() + " 書き込み中にエラー発生\r",
          std::string("不要なら、root に削除を依頼してください"), whatToDo})
        EXPECT_NE(refused.find(part), std::string::npos) << part << "\n" << refused;
    // The box as the window shows it (the other account's process showed
    // none), for a look.
    const PromptRequest box{PromptIcon::Exclamation, PromptButtons::Ok, kAppTitle,
                            refused.substr(refused.find('\n') + 1)};
    const QString seen =
        shownAndClosed(box, QMessageBox::Ok, PromptAnswer::Ok, "journal_names_taken.png");
    EXPECT_TRUE(seen.contains(QString::fromStdString(whatToDo)));

    // Saved (the settings file the save under a new name lists it in is
    // this process's, which the other account may not write).
    desktop.saveAnswers.push_back(QString::fromStdString((shared / "k2").string()));
    const std::string asNew = savedByTheOtherAccount(*window, prompt, "addsave_data");
    EXPECT_EQ(asNew.rfind("saved", 0), 0u) << asNew;
    auto r = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*r, shared / "k2.zuv", quiet));
    EXPECT_EQ(r->GyoumuMei, "別の名前で保存");
}

// The administrator's save (the superuser's) of the engineer's caisson
// `file`, with another title (and, `calculated`, the results flag of the
// companion set, so that both files change), killed after it replaced
// `replaced` of its files; false when it was not killed there.
bool administratorsSaveKilledAfter(const fs::path& file, std::size_t replaced,
                                   bool calculated = false) {
    auto theirs = data::makeDesignData();
    ScriptedPrompt quiet;
    if (!data::Open_DataFile(*theirs, file, quiet)) return false;
    theirs->GyoumuMei = "管理者の保存";
    if (calculated) theirs->HaikinKekkaFlag = 1;
    return zuv::test::saveKilledAfter(replaced, [&] { data::Write_DataFile(*theirs, {}); });
}

// The engineer's caisson (the user nobody's) in a folder shared with the
// sticky bit, where the administrator's save of the pair (the superuser's)
// was killed before it replaced a file: its journal, which the engineer may
// neither write nor remove, describes the pair, which it finds whole; at
// ordinary times, or dated an hour ahead (a clock ahead, a restored backup).
// The engineer opens the pair with 開く, calculates (the results flag of the
// companion) and saves with 上書き保存: the companion changes, the data file
// does not. The next 開く was refused with a box ("…どの保存のものか分かりま
// せん。…root に削除を依頼してください"), and so was every later one. It opens
// the pair as saved, after one note (ファイルを開く, OK) that names the
// journal, its owner, the companion written since the save it records, and
// whom to ask, as zuv-calc says it.
TEST_F(MainWindowTest, TheAdministratorsJournalStopsNoOpenAfterTheEngineersSave) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    // The settings (the recent list) are the engineer's own.
    fs::create_directories(tmp / "config");
    ASSERT_EQ(::chown((tmp / "config").c_str(), zuv::test::kOtherUser, zuv::test::kOtherUser), 0);
    ASSERT_TRUE(start());
    for (const bool datedAhead : {false, true}) {
        SCOPED_TRACE(datedAhead ? "the journal dated ahead" : "at ordinary times");
        const fs::path shared = sharedWithTheStickyBit(docs / (datedAhead ? "共有2" : "共有"));
        const fs::path file = shared / "k.zuv";
        const fs::path journal = saveJournalPath(file);
        ASSERT_TRUE(placedAsOtherUsers(sample("quay_wall", "k"), file));
        ASSERT_TRUE(administratorsSaveKilledAfter(file, 0));
        ASSERT_EQ(zuv::test::ownerOfFile(journal.string()), std::optional<uid_t>(0));
        const std::string theirJournal = zuv::test::fileBytes(journal);
        const std::string data = zuv::test::fileBytes(file);
        if (datedAhead)
            ASSERT_TRUE(zuv::test::stampWritten(journal, std::chrono::hours(1)));
        else
            ASSERT_TRUE(zuv::test::waitForTheClockPast(journal));

        // What the engineer's window showed: the caption after each command
        // (and the results flag after the last), then the boxes it showed.
        const std::string said =
            zuv::test::saidByOtherUser([&] {
                std::string s;
                std::size_t from = prompt.asked.size();
                const auto step = [&](const std::string& what) {
                    s += what + " " + caption().toStdString();
                    for (std::size_t i = from; i < prompt.asked.size(); ++i)
                        s += "\n[" + prompt.asked[i].title + "] " + prompt.asked[i].text;
                    s += "\n";
                    from = prompt.asked.size();
                };
                openByMenu(file);
                step("開く");
                d->HaikinKekkaFlag = 1;
                window->menuItem("save_data")->trigger();
                step("上書き保存");
                window->menuItem("new_data")->trigger();
                step("新規作成");
                openByMenu(file);
                step("開く " + std::to_string(d->HaikinKekkaFlag));
                return s;
            }).value_or("no other user");
        const std::string note =
            "データファイル「" + file.string() +
            "」の保存の記録の名前に、このデータの記録ではないファイルがあります。";
        ASSERT_EQ(
            said.rfind("開く ゼフトラ2 -k\n上書き保存 ゼフトラ2 -k\n新規作成 ゼフトラ2 -無題\n"
                       "開く 1 ゼフトラ2 -k\n[ファイルを開く] " +
                           note,
                       0),
            0u)
            << said;
        EXPECT_TRUE(zuv::test::fileBytes(file) == data) << "the data file stays as it was";
        EXPECT_EQ(zuv::test::fileBytes(journal), theirJournal);
        // The note as the engineer sees it, closed with its OK.
        const std::size_t at = said.find("] ") + 2;
        const PromptRequest box{PromptIcon::Exclamation, PromptButtons::Ok, "ファイルを開く",
                                said.substr(at, said.size() - 1 - at)};
        const QString seen = shownAndClosed(
            box, QMessageBox::Ok, PromptAnswer::Ok,
            datedAhead ? "journal_outdated_ahead_note.png" : "journal_outdated_note.png");
        for (const std::string& part :
             {"「" + journal.string() + "」（所有者 root）",
              "このデータの、途中で中断された保存の記録ですが、その保存より後に配筋データファイル"
              "「" +
                  (shared / "k.zud").string() +
                  "」（所有者 nobody）が変えられていて（その保存の前の内容とも後の内容とも違いま"
                  "す）、いまのファイルを表していません。",
              std::string("不要なら、root に削除を依頼してください。"),
              std::string("保存の記録を「k.zuv.saving2」に書きます。")})
            EXPECT_TRUE(seen.contains(QString::fromStdString(part))) << part << "\n"
                                                                     << seen.toStdString();
    }
}

// The engineer's caisson (the user nobody's) in a folder shared with the
// sticky bit, and the administrator's save of it (the superuser's) killed
// after it renamed its new data file in: the new data file beside the old
// companion, as its journal records. Both files are then dated an hour
// after the journal, as a copy that does not keep times, a restore or
// `touch` dates them. 開く opened the data of one save with the companion of
// the other, after a note saying both were saved after the record, and the
// engineer's next 上書き保存 made that mixture the pair. It tells the files
// of two saves in the box of an interrupted save, as zuv-calc does, and
// キャンセル opens nothing and changes no file.
TEST_F(MainWindowTest, ThePairOfTheAdministratorsKilledSaveIsToldWhateverTheTimesOfTheFiles) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    const fs::path shared = sharedWithTheStickyBit(docs / "共有");
    const fs::path file = shared / "k.zuv";
    const fs::path journal = saveJournalPath(file);
    ASSERT_TRUE(placedAsOtherUsers(sample("quay_wall", "k"), file));
    ASSERT_TRUE(administratorsSaveKilledAfter(file, 1, true));
    for (const char* ext : {".zuv", ".zud"})
        ASSERT_TRUE(
            zuv::test::stampWritten(fs::path(file).replace_extension(ext), std::chrono::hours(1)));
    std::map<std::string, std::string> left;
    for (const std::string& n : fileNames(shared)) left[n] = zuv::test::fileBytes(shared / n);
    fs::create_directories(tmp / "config");
    ASSERT_EQ(::chown((tmp / "config").c_str(), zuv::test::kOtherUser, zuv::test::kOtherUser), 0);
    ASSERT_TRUE(start());

    const std::string said =
        zuv::test::saidByOtherUser([&] {
            const std::size_t from = prompt.asked.size();
            prompt.push(PromptAnswer::Cancel);
            openByMenu(file);
            std::string s = caption().toStdString();
            for (std::size_t i = from; i < prompt.asked.size(); ++i)
                s += "\n[" + prompt.asked[i].title + "] " + prompt.asked[i].text;
            return s;
        }).value_or("no other user");
    ASSERT_EQ(said.rfind("ゼフトラ2 -無題\n[ファイルを開く] "
                         "保存が途中で中断されたため、次のファイルは別々の保存のものです。\r"
                         "  データファイル「" +
                             file.string() + "」",
                         0),
              0u)
        << said;
    EXPECT_EQ(said.find("\n[", said.find("\n[") + 1), std::string::npos) << "one box";
    for (const std::string& part :
         {std::string("\r    中断された保存のものです。"),
          "\r  配筋データファイル「" + (shared / "k.zud").string() + "」",
          std::string("\r    前回の保存のものです。"),
          "\r  保存の記録「" + journal.string() + "」（所有者 root）",
          std::string("\rキャンセル: 開きません（ファイルはこのままです）")})
        EXPECT_NE(said.find(part), std::string::npos) << part << "\n" << said;
    EXPECT_EQ(fileNames(shared).size(), left.size());
    for (const auto& [name, bytes] : left)
        EXPECT_TRUE(zuv::test::fileBytes(shared / name) == bytes) << name << " changed";
}

// The engineer's caisson (the user nobody's) in a folder shared with the
// sticky bit, the administrator's save of it (the superuser's) killed after
// it renamed its new data file in, and then one figure of the companion, or
// of the data file, changed by the engineer while the kept versions stand.
// 開く opened the data of one save beside the other save's companion,
// changed, after a note calling the journal stale, and the engineer's next
// 上書き保存 removed both kept versions. It shows one box (ファイルを開く, OK
// only) that says the files are of two saves, which file holds which
// save's contents, which was changed since, where the kept versions are and
// whom to ask about the journal, as zuv-calc says it; nothing opens and no
// file changes.
TEST_F(MainWindowTest, ThePairOfTheAdministratorsKilledSaveChangedSinceIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    fs::create_directories(tmp / "config");
    ASSERT_EQ(::chown((tmp / "config").c_str(), zuv::test::kOtherUser, zuv::test::kOtherUser), 0);
    ASSERT_TRUE(start());
    for (const char* changed : {".zud", ".zuv"}) {
        SCOPED_TRACE(changed);
        const bool dataChanged = std::string(changed) == ".zuv";
        const fs::path shared = sharedWithTheStickyBit(docs / (dataChanged ? "共有2" : "共有"));
        const fs::path file = shared / "k.zuv";
        const fs::path journal = saveJournalPath(file);
        ASSERT_TRUE(placedAsOtherUsers(sample("quay_wall", "k"), file));
        ASSERT_TRUE(administratorsSaveKilledAfter(file, 1, true));
        ASSERT_EQ(zuv::test::saidByOtherUser([&] {
                      return std::string(zuv::test::oneDigitChangedInPlace(
                                             fs::path(file).replace_extension(changed))
                                             ? "changed"
                                             : "not changed");
                  }),
                  std::optional<std::string>("changed"));
        const std::map<std::string, std::string> left = zuv::test::entriesWithBytes(shared);
        const std::string said =
            zuv::test::saidByOtherUser([&] {
                const std::size_t from = prompt.asked.size();
                openByMenu(file);
                std::string s = caption().toStdString();
                for (std::size_t i = from; i < prompt.asked.size(); ++i)
                    s += "\n[" + prompt.asked[i].title + "] " +
                         std::to_string(static_cast<int>(prompt.asked[i].buttons)) + " " +
                         prompt.asked[i].text;
                return s;
            }).value_or("no other user");
        const std::string head = "ゼフトラ2 -無題\n[ファイルを開く] " +
                                 std::to_string(static_cast<int>(PromptButtons::Ok)) +
                                 " 保存が途中で中断されたため、次のファイルは別々の保存のものです。"
                                 "\r  データファイル「" +
                                 file.string() + "」（所有者 nobody）\r    中断された保存のもの";
        ASSERT_EQ(said.rfind(head, 0), 0u) << said;
        EXPECT_EQ(said.find("\n[", said.find("\n[") + 1), std::string::npos) << "one box";
        const std::string since = "より後に変えられています（どちらの保存の内容とも違います）。";
        for (const std::string& part :
             {(dataChanged ? "ですが、その保存" + since : std::string("です。")) +
                  "前回の保存のものは同じフォルダの「k.zuv.tmp",
              "\r  配筋データファイル「" + (shared / "k.zud").string() +
                  "」（所有者 nobody）\r    前回の保存のもの" +
                  (dataChanged ? std::string("です。") : "ですが、中断された保存" + since) +
                  "中断された保存のものは同じフォルダの「k.zud.tmp",
              "\r  保存の記録「" + journal.string() +
                  "」（所有者 root）\rどちらの保存のファイルもそろわないため、開けません。「" +
                  journal.string() +
                  "」: このファイルはユーザー root のもので、共有フォルダ（スティッキービット付き）"
                  "にあるため、他のユーザーは削除できません。このまま開くときは、ファイルを確かめ"
                  "てから、root に削除を依頼してください。"})
            EXPECT_NE(said.find(part), std::string::npos) << part << "\n" << said;
        EXPECT_EQ(said.find("キャンセル"), std::string::npos) << "no choice";
        EXPECT_EQ(left.size(), 6u) << "the pair, the journal and the three kept files";
        EXPECT_TRUE(zuv::test::entriesWithBytes(shared) == left) << "a file changed";
        if (dataChanged) continue;
        // The box as the engineer sees it, closed with its OK.
        const std::size_t at = said.find(" 保存が途中で") + 1;
        const PromptRequest box{PromptIcon::Exclamation, PromptButtons::Ok, "ファイルを開く",
                                said.substr(at)};
        const QString seen = shownAndClosed(box, QMessageBox::Ok, PromptAnswer::Ok,
                                            "interrupted_save_changed_since_box.png");
        EXPECT_TRUE(seen.contains(
            QString::fromStdString("前回の保存のものですが、中断された保存" + since +
                                   "中断された保存のものは同じフォルダの「k.zud.tmp")))
            << seen.toStdString();
    }
}

TEST_F(MainWindowTest, TheRecentListMovesOpenedFilesUpAndHoldsFour) {
    std::vector<fs::path> f;
    for (const char* n : {"a", "b", "c", "d", "e"}) f.push_back(sample("quay_wall", n));
    ASSERT_TRUE(start());
    for (const auto& p : f) openByMenu(p);
    auto q = [&](int i) { return QString::fromStdString(f[i].string()); };
    EXPECT_EQ(recentList(*settings), (QStringList{q(4), q(3), q(2), q(1)}));
    // The second entry opened by the open command moves to the top.
    openByMenu(f[3]);
    EXPECT_EQ(recentList(*settings), (QStringList{q(3), q(4), q(2), q(1)}));
    // Opening from the list leaves its order.
    window->mnuRecentFile_Click(3);
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -c"));
    EXPECT_EQ(recentList(*settings), (QStringList{q(3), q(4), q(2), q(1)}));
    EXPECT_EQ(window->menuItem("mnuRecentFile", 4)->text(), q(1));
    EXPECT_FALSE(window->menuItem("mnuRecentFile", 5)->isVisible());
}

// Untitled edits saved first when a recent file is chosen: the save puts the
// new file at the top of the list, and the file opened is still the one the
// engineer chose, not the one its menu item lists after the save.
TEST_F(MainWindowTest, ARecentFileChosenWithUntitledEditsSavedFirstIsTheFileOpened) {
    const fs::path a = sample("quay_wall", "a");
    const fs::path b = sample("breakwater", "b");
    ASSERT_TRUE(start());
    openByMenu(b);
    openByMenu(a);  // the list: a, b
    window->new_data_Click();
    binding->shown = "新しい業務";
    prompt.push(PromptAnswer::Yes);
    desktop.saveAnswers.push_back(QString::fromStdString((docs / "new.zuv").string()));
    window->menuItem("mnuRecentFile", 2)->trigger();  // b
    EXPECT_TRUE(fs::exists(docs / "new.zuv"));
    EXPECT_EQ(d->DataFileName, b);
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -b"));
    auto q = [](const fs::path& f) { return QString::fromStdString(f.string()); };
    EXPECT_EQ(recentList(*settings), (QStringList{q(docs / "new.zuv"), q(a), q(b)}));
}

TEST_F(MainWindowTest, APathDifferingOnlyInCaseIsANewEntry) {
    const fs::path a = sample("quay_wall", "a");
    const fs::path upperA = sample("quay_wall", "A");
    ASSERT_TRUE(start());
    openByMenu(a);
    openByMenu(upperA);
    EXPECT_EQ(recentList(*settings).size(), 2);
}

// ---------------------------------------------------------------------------
// Save.

TEST_F(MainWindowTest, SavingUntitledDataAsksForANameAndWritesTheFile) {
    ASSERT_TRUE(start());
    binding->shown = "岸壁B";
    desktop.saveAnswers.push_back(QString::fromStdString((docs / "岸壁B").string()));
    EXPECT_TRUE(window->save_data_Click());
    // The name typed without the extension gets it.
    EXPECT_TRUE(fs::exists(docs / "岸壁B.zuv"));
    EXPECT_TRUE(fs::exists(docs / "岸壁B.zud"));
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 - 岸壁B"));
    EXPECT_EQ(d->DataFileBase, docs / "岸壁B");
    EXPECT_EQ(d->GyoumuMei, "岸壁B");
    EXPECT_EQ(d->MiHozonFlag, 0);
    EXPECT_EQ(recentList(*settings),
              QStringList{QString::fromStdString((docs / "岸壁B.zuv").string())});
    // An overwrite save now writes the same file without a dialog.
    binding->shown = "岸壁B2";
    EXPECT_TRUE(window->save_data_Click());
    auto back = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*back, docs / "岸壁B.zuv", quiet));
    EXPECT_EQ(back->GyoumuMei, "岸壁B2");
}

// A name typed without its extension is saved with ".zuv": when a data file
// of that name exists, the dialog asked about another name, so the engineer
// is asked before that file and its companion are replaced.
TEST_F(MainWindowTest, ANameTypedWithoutTheExtensionAsksBeforeReplacingTheFileOfThatName) {
    const fs::path kept = sample("breakwater", "岸壁D");
    const std::string keptData = zuv::test::fileBytes(kept);
    const std::string keptRebar = zuv::test::fileBytes(docs / "岸壁D.zud");
    ASSERT_TRUE(start());
    binding->shown = "別の業務";
    const QString typed = QString::fromStdString((docs / "岸壁D").string());
    const std::string question = kept.string() + " は既に存在します。\r上書きしますか？";

    desktop.saveAnswers.push_back(typed);
    prompt.push(PromptAnswer::No);
    window->menuItem("addsave_data")->trigger();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, question);
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::YesNo);
    EXPECT_TRUE(zuv::test::fileBytes(kept) == keptData) << "the data file was replaced";
    EXPECT_TRUE(zuv::test::fileBytes(docs / "岸壁D.zud") == keptRebar);
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -無題"));
    EXPECT_TRUE(d->DataFileName.empty());
    EXPECT_EQ(window->dlg1FileName(), QStringLiteral("無題"));
    EXPECT_TRUE(GetRecentFiles(*settings).empty());

    desktop.saveAnswers.push_back(typed);
    prompt.push(PromptAnswer::Yes);
    window->menuItem("addsave_data")->trigger();
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[1].text, question);
    EXPECT_EQ(d->DataFileName, kept);
    auto back = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*back, kept, quiet));
    EXPECT_EQ(back->GyoumuMei, "別の業務");
}

// Two data files whose names differ only in the letter case of the
// extension ("岸壁E.ZUV" and "岸壁E.zuv") have one companion, "岸壁E.zud".
// A name chosen so beside an existing data file, typed with the extension
// in other letters or without it, is that file, as the original's file
// system took it: the engineer is asked before it is replaced (the dialog
// asked about no file), and a save writes it, never a second data file that
// would leave the first beside another caisson's bars.
TEST_F(MainWindowTest, ANameDifferingOnlyInTheCaseOfItsExtensionIsTheDataFileOfThatName) {
    struct Case {
        std::string existing, typed;
    } cases[] = {{"岸壁E.zuv", "岸壁E.ZUV"}, {"岸壁F.ZUV", "岸壁F"}};
    ASSERT_TRUE(start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const fs::path kept = docs / c.existing;
        const fs::path companion = fs::path(kept).replace_extension(".zud");
        fs::copy_file(sample("breakwater", "copied"), kept);
        fs::rename(docs / "copied.zud", companion);
        fs::remove(docs / "copied.zuv");
        const std::string keptData = zuv::test::fileBytes(kept);
        const std::string keptRebar = zuv::test::fileBytes(companion);
        binding->shown = "別の業務" + c.typed;
        const QString typed = QString::fromStdString((docs / c.typed).string());
        const std::string question = kept.string() + " は既に存在します。\r上書きしますか？";
        const QString shownCaption = caption();

        std::size_t asked = prompt.asked.size();
        desktop.saveAnswers.push_back(typed);
        prompt.push(PromptAnswer::No);
        window->menuItem("addsave_data")->trigger();
        ASSERT_EQ(prompt.asked.size(), asked + 1);
        EXPECT_EQ(prompt.asked.back().text, question);
        EXPECT_TRUE(zuv::test::fileBytes(kept) == keptData) << "the data file was replaced";
        EXPECT_TRUE(zuv::test::fileBytes(companion) == keptRebar) << "the companion was replaced";
        EXPECT_EQ(caption(), shownCaption);

        asked = prompt.asked.size();
        desktop.saveAnswers.push_back(typed);
        prompt.push(PromptAnswer::Yes);
        window->menuItem("addsave_data")->trigger();
        ASSERT_EQ(prompt.asked.size(), asked + 1);
        EXPECT_EQ(prompt.asked.back().text, question);
        EXPECT_EQ(d->DataFileName, kept);
        auto back = data::makeDesignData();
        ScriptedPrompt quiet;
        ASSERT_TRUE(data::Open_DataFile(*back, kept, quiet));
        EXPECT_EQ(back->GyoumuMei, "別の業務" + c.typed);
    }
    // No second data file beside either.
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(docs)) names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"岸壁E.zuv", "岸壁E.zud", "岸壁F.ZUV", "岸壁F.zud"}));
}

TEST_F(MainWindowTest, CancellingTheSaveDialogSavesNothing) {
    ASSERT_TRUE(start());
    desktop.saveAnswers.push_back(std::nullopt);
    EXPECT_FALSE(window->save_data_Click());
    EXPECT_TRUE(fs::is_empty(docs));
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -無題"));
}

TEST_F(MainWindowTest, AFailedSaveKeepsTheNameAndFlags) {
    ASSERT_TRUE(start());
    binding->shown = "岸壁C";
    d->MiHozonFlag = 1;
    desktop.saveAnswers.push_back(QString::fromStdString((docs / "無い" / "c.zuv").string()));
    EXPECT_FALSE(window->save_data_Click());
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_EQ(prompt.asked.back().text.rfind(
                  (docs / "無い" / "c.zuv").string() + " 書き込み中にエラー発生", 0),
              0u)
        << prompt.asked.back().text;
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -無題"));
    EXPECT_TRUE(d->DataFileName.empty());
    EXPECT_EQ(d->MiHozonFlag, 1);
    EXPECT_EQ(window->dlg1FileName(), QStringLiteral("無題"));
}

TEST_F(MainWindowTest, TheWarningBeforeASaveStoresTheResultsAsAbsent) {
    const fs::path file = sample("quay_wall");
    ASSERT_TRUE(start());
    openByMenu(file);
    // A calculation ran without saving, then an input changed.
    d->KeisanZumiFlag = 1;
    d->HaikinKekkaFlag = 1;
    d->MiHozonFlag = 1;
    window->setCorrectedEnabled(true);
    binding->shown = "変更後";
    const std::string before = zuv::test::fileBytes(file);
    prompt.push(PromptAnswer::Cancel);
    EXPECT_FALSE(window->save_data_Click());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(
        prompt.asked[0].text,
        "計算後にデータが変更されています。\r計算結果は無効となり計算未実行として保存されます");
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::OkCancel);
    EXPECT_EQ(zuv::test::fileBytes(file), before);

    prompt.push(PromptAnswer::Ok);
    EXPECT_TRUE(window->save_data_Click());
    EXPECT_EQ(d->HaikinKekkaFlag, 0);
    EXPECT_EQ(d->KeisanZumiFlag, 0);
    EXPECT_FALSE(enabled("mnuKeiChou", 2));
    auto back = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*back, file, quiet));
    EXPECT_EQ(back->HaikinKekkaFlag, 0);
    EXPECT_EQ(back->GyoumuMei, "変更後");
}

TEST_F(MainWindowTest, SavingUnderANewNameCopiesTheSettlementFiles) {
    const fs::path file = sample("quay_wall");
    writeCp932(docs / "quay_wall.FTR", "2\r\n");
    writeCp932(docs / "quay_wall.FTW", "1\r\n");
    ASSERT_TRUE(start());
    openByMenu(file);
    desktop.saveAnswers.push_back(QString::fromStdString((docs / "copy.zuv").string()));
    EXPECT_TRUE(window->addsave_data_Click());
    EXPECT_TRUE(fs::exists(docs / "copy.FTR"));
    EXPECT_TRUE(fs::exists(docs / "copy.FTW"));
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 - copy"));
    EXPECT_EQ(recentList(*settings).front(), QString::fromStdString((docs / "copy.zuv").string()));
}

// The engineer saves data that have no settlement file over a data file that
// has one: that file is the replaced caisson's (its weight, its layers) and
// must not be read as this one's; it is kept under a name of its own.
TEST_F(MainWindowTest, SavingOverAFileWithASettlementFileOfItsOwnSetsThatFileAside) {
    const fs::path file = sample("quay_wall");
    sample("breakwater", "other");
    writeCp932(docs / "other.FTW", "old caisson\r\n");
    ASSERT_TRUE(start());
    openByMenu(file);
    prompt.asked.clear();
    desktop.saveAnswers.push_back(QString::fromStdString((docs / "other.zuv").string()));
    EXPECT_TRUE(window->addsave_data_Click());
    EXPECT_FALSE(fs::exists(docs / "other.FTW"));
    EXPECT_EQ(zuv::test::fileBytes(docs / "other.FTW.old"), "old caisson\r\n");
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_NE(prompt.asked[0].text.find("other.FTW.old"), std::string::npos);
    // Saved under that name once more, the data keep what is now theirs.
    writeCp932(docs / "other.FTW", "this caisson\r\n");
    desktop.saveAnswers.push_back(QString::fromStdString((docs / "other.zuv").string()));
    EXPECT_TRUE(window->addsave_data_Click());
    EXPECT_EQ(zuv::test::fileBytes(docs / "other.FTW"), "this caisson\r\n");
    EXPECT_EQ(zuv::test::fileBytes(docs / "other.FTW.old"), "old caisson\r\n");
}

// Saved under a new name whose settlement files exist in another letter case
// ("other.ftw" beside the new "other.zuv"): the data's own files were written
// under "other.FTW" and "other.FTR" beside them, two of each, the replaced
// caisson's weight and layers kept under the other name, and a copy of the
// folder to a file system that does not tell letter case apart kept
// whichever came last. As the bars' companion, they replace the files found.
TEST_F(MainWindowTest, SettlementFilesSavedUnderANewNameReplaceThoseInAnotherLetterCase) {
    const fs::path file = sample("quay_wall");
    sample("breakwater", "other");
    writeCp932(docs / "quay_wall.FTW", "this caisson\r\n");
    writeCp932(docs / "quay_wall.FTR", "this hand-over\r\n");
    writeCp932(docs / "other.ftw", "old caisson\r\n");
    writeCp932(docs / "other.Ftr", "old hand-over\r\n");
    ASSERT_TRUE(start());
    openByMenu(file);
    desktop.saveAnswers.push_back(QString::fromStdString((docs / "other.zuv").string()));
    EXPECT_TRUE(window->addsave_data_Click());
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(docs))
        if (e.path().stem() == "other") names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"other.zuv", "other.zud", "other.ftw", "other.Ftr"}));
    EXPECT_EQ(zuv::test::fileBytes(docs / "other.ftw"), "this caisson\r\n");
    EXPECT_EQ(zuv::test::fileBytes(docs / "other.Ftr"), "this hand-over\r\n");
}

// ---------------------------------------------------------------------------
// New data.

TEST_F(MainWindowTest, NewDataAsksForChangedDataAndCancelKeepsThem) {
    const fs::path file = sample("quay_wall");
    ASSERT_TRUE(start());
    openByMenu(file);
    binding->shown = "編集中";
    prompt.push(PromptAnswer::Cancel);
    window->new_data_Click();
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -quay_wall"));
    EXPECT_EQ(binding->shown, "編集中");
    EXPECT_EQ(d->DataFileName, file);
}

TEST_F(MainWindowTest, NewDataAfterNoIsUntitledDefaultsWithoutTheOldFileName) {
    const fs::path file = sample("quay_wall");
    ASSERT_TRUE(start());
    openByMenu(file);
    zuv::test::writeBytes(work / "K1.pdt", "x\r\n");
    binding->shown = "編集中";
    d->KajuuFileName = docs / "loads.csv";
    prompt.push(PromptAnswer::No);
    window->new_data_Click();
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -無題"));
    EXPECT_EQ(window->dlg1FileName(), QStringLiteral("無題"));
    EXPECT_EQ(d->GyoumuMei, "");
    EXPECT_EQ(binding->shown, "");
    EXPECT_TRUE(d->DataFileName.empty());
    EXPECT_TRUE(d->DataFileBase.empty());
    EXPECT_TRUE(d->KajuuFileName.empty());
    EXPECT_FALSE(fs::exists(work / "K1.pdt"));
    EXPECT_FALSE(enabled("mnuKeiChou", 2));
    // The overwrite save asks for a name; the old file is left alone.
    const std::string before = zuv::test::fileBytes(file);
    desktop.saveAnswers.push_back(std::nullopt);
    window->save_data_Click();
    EXPECT_EQ(zuv::test::fileBytes(file), before);
}

TEST_F(MainWindowTest, NewDataWithSavedDataAsksNothing) {
    ASSERT_TRUE(start());
    window->new_data_Click();
    EXPECT_TRUE(prompt.asked.empty());
}

// ---------------------------------------------------------------------------
// Toolbars.

TEST_F(MainWindowTest, PageButtonsKeepOnePressedAndSeparatorsDoNothing) {
    ASSERT_TRUE(start());
    window->Toolbar1_ButtonClick(2);
    EXPECT_EQ(window->PageButtonNo(), 2);
    EXPECT_TRUE(window->toolbar1Button(2)->isChecked());
    EXPECT_FALSE(window->toolbar1Button(1)->isChecked());
    EXPECT_FALSE(window->pageSet("ST2")->isHidden());
    EXPECT_TRUE(window->pageSet("ST1")->isHidden());
    // The pressed button again: it stays pressed and its pages are shown.
    window->Toolbar1_ButtonClick(2);
    EXPECT_TRUE(window->toolbar1Button(2)->isChecked());
    EXPECT_FALSE(window->pageSet("ST2")->isHidden());
    // Separators of Toolbar2 and indexes outside 1 to 11.
    for (int k : {4, 8, 10, 0, 12}) window->Toolbar2_ButtonClick(k);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -無題"));
    // Button 4 shows the rebar-edit pages.
    window->Toolbar1_ButtonClick(4);
    EXPECT_FALSE(window->pageSet("ST5")->isHidden());
    EXPECT_TRUE(window->pageSet("ST2")->isHidden());
}

TEST_F(MainWindowTest, TheInputMenuShowsOnePageSetAtATime) {
    ASSERT_TRUE(start());
    const std::pair<int, const char*> menus[] = {
        {1, "ST1"}, {2, "ST2"}, {3, "ST3"}, {5, "ST4"}, {6, "ST6"}};
    for (const auto& [k, shown] : menus) {
        window->menuItem("mnuInput", k)->setEnabled(true);
        window->menuItem("mnuInput", k)->trigger();
        for (const char* st : {"ST1", "ST2", "ST3", "ST4", "ST5", "ST6"})
            EXPECT_EQ(window->pageSet(st)->isHidden(), std::string(st) != shown) << k << st;
        // The fatigue pages reach down to the window's edge: no status bar.
        EXPECT_EQ(window->statusBar()->isHidden(), k == 6) << k;
        // The menu leaves the pressed page button as it was.
        EXPECT_EQ(window->PageButtonNo(), 1);
    }
    EXPECT_EQ(window->pageSet("ST3")->tabText(1), QStringLiteral("底版反力"));
    EXPECT_EQ(window->pageSet("ST6")->count(), 4);
    // Tab page ("ST2", 1) is the page inside tab 1, which scrolls when the
    // window is smaller than the page.
    auto* scroll = qobject_cast<QScrollArea*>(window->pageSet("ST2")->widget(1));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(window->controls().get("ST2", 1), scroll->widget());
}

TEST_F(MainWindowTest, MenusCarryTheirCaptions) {
    ASSERT_TRUE(start());
    EXPECT_EQ(window->menuItem("new_data")->text(), QStringLiteral("新規作成(&N)"));
    EXPECT_EQ(window->menuItem("data_import", 1)->text(),
              QStringLiteral("重力式から堤頭方向の外力データをインポート(&J)"));
    EXPECT_EQ(window->menuItem("zuv_end")->text(), QStringLiteral("システムの終了(&X)"));
    EXPECT_EQ(window->menuItem("mnuInput", 6)->text(), QStringLiteral("疲労限界(&H)"));
    EXPECT_EQ(window->menuItem("mnuKeiChou2")->text(), QStringLiteral("自動配筋ルール付加(&B)"));
    EXPECT_EQ(window->menuItem("mnu不等")->text(), QStringLiteral("不等沈下(&F)"));
    EXPECT_EQ(window->menuItem("Help", 8)->text(),
              QStringLiteral("起動時に最新バージョンをチェック"));
    EXPECT_TRUE(window->menuItem("Help", 2)->isSeparator());
    EXPECT_THROW(window->menuItem("mnuInput", 4), RuntimeError);
    EXPECT_EQ(window->toolbar2Button(5)->text(), QStringLiteral("自動配筋ルール付加"));
    EXPECT_TRUE(window->toolbar2Button(8)->isSeparator());
}

}  // namespace
}  // namespace zuv::ui::main::test
