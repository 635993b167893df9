// The main window's commands that calculate or reach outside: the
// calculation through the headless chain, printing through the viewer, the
// hand-over to 不等沈下, the imports and the Help menu.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <set>

#include "data/data_session.h"
#include "main_window_fixture.h"
#include "platform/runtime_error.h"
#include "platform/work_folder.h"
#include "ui/main/splash_about.h"
#include "ui/platform/single_instance.h"
#include "ui/settlement/settlement_form.h"

namespace zuv::ui::main::test {
namespace {

bool anyTextHas(const std::vector<PromptRequest>& asked, const std::string& part) {
    return std::any_of(asked.begin(), asked.end(), [&](const PromptRequest& q) {
        return q.text.find(part) != std::string::npos;
    });
}

// ---------------------------------------------------------------------------
// Calculation.

TEST_F(MainWindowTest, CalculationWritesTheReportsAndEnablesEditing) {
    const fs::path file = sample("breakwater_h11");
    ASSERT_TRUE(start());
    openByMenu(file);
    window->mnuKeiChou_Click(1);
    ASSERT_GE(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked.front().title, "計算確認");
    EXPECT_EQ(prompt.asked.front().text, "自動配筋による配筋計算を開始します。\r");
    EXPECT_EQ(prompt.asked.back().text, "計算終了");
    EXPECT_EQ(prompt.asked.back().title, "ゼフトラ2");
    for (const char* f : {"ChkSheet.pdt", "K1.pdt", "K2.pdt", "K3.pdt", "K4.pdt", "Pattern.csv"})
        EXPECT_TRUE(fs::exists(work / f)) << f;
    EXPECT_EQ(d->KeisanZumiFlag, 1);
    EXPECT_EQ(d->HaikinKekkaFlag, 1);
    EXPECT_TRUE(enabled("mnuKeiChou", 2));
    EXPECT_TRUE(window->toolbar2Button(7)->isEnabled());
    EXPECT_TRUE(enabled("mnuHEdit"));
    EXPECT_TRUE(window->toolbar1Button(4)->isEnabled());
    EXPECT_NE(window->cursor().shape(), Qt::WaitCursor);
    // An allowable-stress run shows no fatigue summary.
    EXPECT_EQ(rebar->fatigueSummaries, 0);
}

TEST_F(MainWindowTest, AnInputErrorStopsTheCalculationBeforeAnything) {
    const fs::path file = sample("breakwater_h11");
    ASSERT_TRUE(start());
    openByMenu(file);
    binding->inputError = true;
    window->mnuKeiChou_Click(1);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "入力エラー");
    EXPECT_FALSE(fs::exists(work / "ChkSheet.pdt"));
    EXPECT_EQ(d->KeisanZumiFlag, 0);
}

TEST_F(MainWindowTest, DataOfASeriesWhoseTableCannotBeReadAreKeptButNotCalculated) {
    // A TCVN data file, saved while its table could be read.
    const fs::path jis = sample("breakwater_h11", "jis");
    const fs::path tcvn = sample("breakwater_h11", "tcvn");
    ASSERT_TRUE(start());
    openByMenu(tcvn);
    d->TekkinKikaku = 1;
    ASSERT_TRUE(window->save_data_Click());
    openByMenu(jis);
    ASSERT_EQ(d->TekkinKikaku, 0);
    // The TCVN table is broken from now on (only its end record is left).
    zuv::test::writeBytes(program / "NewTekTCVN.Dat", "999\r\n");
    std::size_t from = prompt.asked.size();
    openByMenu(tcvn);
    // The file is opened with its series; the box says what follows.
    EXPECT_EQ(d->TekkinKikaku, 1);
    EXPECT_EQ(window->windowTitle().contains(QStringLiteral("tcvn")), true);
    auto texts = textsFrom(from);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("NewTekTCVN.Dat"), std::string::npos);
    EXPECT_NE(texts[0].find("配筋計算はできません"), std::string::npos);
    EXPECT_EQ(texts[0].find("プログラムを終了します"), std::string::npos);

    // A calculation would choose JIS bars for TCVN data: it stops before it
    // writes or deletes anything.
    zuv::test::writeBytes(work / "K4.pdt", "earlier run");
    from = prompt.asked.size();
    window->mnuKeiChou_Click(1);
    EXPECT_TRUE(
        anyTextHas(prompt.asked, "鉄筋の規格の配筋テーブルが読み込めないため、計算できません"));
    EXPECT_FALSE(fs::exists(work / "ChkSheet.pdt"));
    EXPECT_TRUE(fs::exists(work / "K4.pdt"));
    EXPECT_EQ(d->KeisanZumiFlag, 0);
    EXPECT_EQ(d->TekkinKikaku, 1);
    EXPECT_NE(window->cursor().shape(), Qt::WaitCursor);

    // Once the table is back, the same data calculate.
    fs::copy_file(fs::path(ZUV_RESOURCE_DIR) / "NewTekTCVN.Dat", program / "NewTekTCVN.Dat",
                  fs::copy_options::overwrite_existing);
    window->mnuKeiChou_Click(1);
    EXPECT_TRUE(fs::exists(work / "ChkSheet.pdt"));
    EXPECT_EQ(d->KeisanZumiFlag, 1);
    EXPECT_EQ(d->TekkinKei(0), 10);  // the first TCVN diameter
}

TEST_F(MainWindowTest, ASaveCancelledBeforeTheCalculationLeavesTheDataUnsaved) {
    ASSERT_TRUE(start());
    binding->shown = "未保存の岸壁";
    prompt.push(PromptAnswer::Yes);               // 保存して計算実行
    desktop.saveAnswers.push_back(std::nullopt);  // ... but the save dialog is cancelled
    window->mnuKeiChou_Click(1);
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_EQ(prompt.asked[0].title, "保存確認、計算確認");
    // The calculation took the edit; the data still count as unsaved.
    EXPECT_EQ(d->GyoumuMei, "未保存の岸壁");
    EXPECT_EQ(d->MiHozonFlag, 1);
    const std::size_t before = prompt.asked.size();
    prompt.push(PromptAnswer::Cancel);
    EXPECT_FALSE(window->close());
    ASSERT_EQ(prompt.asked.size(), before + 1);
    EXPECT_EQ(prompt.asked.back().text, "データが変更されています、保存しますか？");
}

TEST_F(MainWindowTest, TheRuleBasedArrangementRunsTwiceAroundTheRulePass) {
    const fs::path file = sample("breakwater_h11");
    ASSERT_TRUE(start());
    openByMenu(file);
    window->mnuKeiChou2_Click();
    EXPECT_EQ(rebar->ruleCalls, RuleHaikinOrder(d->Shitsusuu(data::ShitsusuuIchi::Chokkaku)));
    EXPECT_EQ(d->RuleHaikinPass, 0);
    // The first run shows no 計算終了; the second does.
    const auto ends = std::count_if(prompt.asked.begin(), prompt.asked.end(),
                                    [](const PromptRequest& q) { return q.text == "計算終了"; });
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(d->KeisanZumiFlag, 1);
    EXPECT_TRUE(enabled("mnuHEdit"));
}

TEST_F(MainWindowTest, TheRuleBasedArrangementStopsWhenTheFirstRunStops) {
    const fs::path file = sample("breakwater_h11");
    ASSERT_TRUE(start());
    openByMenu(file);
    prompt.push(PromptAnswer::No);  // the confirmation of the first run
    window->mnuKeiChou2_Click();
    EXPECT_TRUE(rebar->ruleCalls.empty());
    EXPECT_EQ(d->RuleHaikinPass, 0);
    EXPECT_FALSE(fs::exists(work / "ChkSheet.pdt"));
}

// Rules that stop with an error at the third location they rule (9, after 1
// and 5), as a division by zero in the rules of a location does.
class FailingRulesRebar : public RecordingRebar {
  public:
    bool fail = true;
    void Cal_RuleHaikin(MainContext& c, data::RebarLocation at) override {
        RecordingRebar::Cal_RuleHaikin(c, at);
        if (fail && ruleCalls.size() == 3)
            throw RuntimeError(ErrorKind::DivisionByZero, "Get_Mud1: 0 で除算");
    }
};

// An error of the rules between the two runs ends the command as an error of
// a run does: 計算中止 names the location and the error, the results are
// absent, the editing commands disabled and the work folder let go; the
// window goes on, and the next command calculates. The error used to escape
// the menu command into the event loop and end the program.
TEST_F(MainWindowTest, AnErrorOfTheRulesStopsTheRuleBasedCommandNamingTheLocation) {
    auto r = std::make_unique<FailingRulesRebar>();
    FailingRulesRebar* rules = r.get();
    rebarServices = std::move(r);
    ASSERT_TRUE(start());
    openByMenu(sample("breakwater_h11"));
    const std::size_t from = prompt.asked.size();
    window->menuItem("mnuKeiChou2")->trigger();
    EXPECT_EQ(rules->ruleCalls, (std::vector<int>{1, 5, 9}));
    ASSERT_GT(prompt.asked.size(), from);
    const PromptRequest& told = prompt.asked.back();
    EXPECT_EQ(told.icon, PromptIcon::Critical);
    EXPECT_EQ(told.title, "計算中止");
    EXPECT_EQ(told.text, "ルール付加の配筋中にエラー発生（BNo = 9）: Get_Mud1: 0 で除算");
    // Neither run ended with 計算終了: the first is the rule pass's, the
    // second never ran.
    const auto texts = textsFrom(from);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "計算終了"), 0);
    EXPECT_EQ(d->KeisanZumiFlag, 0);
    EXPECT_EQ(d->HaikinKekkaFlag, 0);
    EXPECT_EQ(d->RuleHaikinPass, data::codes::RuleHaikinKbn::Nashi);
    EXPECT_FALSE(enabled("mnuHEdit"));
    EXPECT_FALSE(enabled("mnuKeiChou", 2));
    EXPECT_FALSE(window->toolbar2Button(7)->isEnabled());
    EXPECT_FALSE(window->toolbar1Button(4)->isEnabled());
    EXPECT_NE(window->cursor().shape(), Qt::WaitCursor);
    {
        WorkFolderLock after;
        EXPECT_TRUE(after.take(work));
    }
    if (const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR"); !dir.isEmpty()) {
        window->show();
        QApplication::processEvents();
        window->grab().save(QString::fromUtf8(dir) + "/rule_error_window.png");
    }

    // The window lives on: the same command without the error calculates.
    rules->fail = false;
    rules->ruleCalls.clear();
    window->menuItem("mnuKeiChou2")->trigger();
    EXPECT_EQ(rules->ruleCalls, RuleHaikinOrder(d->Shitsusuu(data::ShitsusuuIchi::Chokkaku)));
    EXPECT_EQ(prompt.asked.back().text, "計算終了");
    EXPECT_EQ(d->KeisanZumiFlag, 1);
    EXPECT_TRUE(enabled("mnuHEdit"));
}

TEST_F(MainWindowTest, WithoutARulePassTheRuleBasedCommandSaysSo) {
    ASSERT_TRUE(start());
    rebar->rulePass = false;
    window->mnuKeiChou2_Click();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_NE(prompt.asked[0].text.find("自動配筋ルール付加"), std::string::npos);
    EXPECT_EQ(d->RuleHaikinPass, 0);
}

// ---------------------------------------------------------------------------
// Printing.

TEST_F(MainWindowTest, PrintingBeforeACalculationHasNothingToPrint) {
    placeProgram("zuv-view");
    ASSERT_TRUE(start());
    window->pdt_print_Click();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "帳票印刷");
    EXPECT_EQ(prompt.asked[0].text, "未計算の為、印刷する帳票はありません。");
    EXPECT_TRUE(desktop.started.empty());
}

TEST_F(MainWindowTest, PrintingStartsTheViewerOnTheWorkFolderWithTheWindowDisabled) {
    placeProgram("zuv-view");
    ASSERT_TRUE(start());
    d->KeisanZumiFlag = 1;
    window->pdt_print_Click();
    EXPECT_TRUE(prompt.asked.empty());
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].program, QString::fromStdString((program / "zuv-view").string()));
    EXPECT_EQ(desktop.started[0].arguments,
              (QStringList{"/PDTOPEN", "--folder", QString::fromStdString(work.string())}));
    EXPECT_TRUE(desktop.started[0].windowDisabled);
    EXPECT_TRUE(window->isEnabled());
    // After an edit the reports of the last calculation are printed, with a notice.
    binding->shown = "変更";
    window->pdt_print_Click();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text,
              "前回の計算よりデータが更新されています。\r前回の計算結果の印刷を行います。");
    EXPECT_EQ(desktop.started.size(), 2u);
}

// What the engineer does between a calculation and printing. Printing tells
// whether the data still are those of the reports, however the change went
// into the data: shown on the pages, saved, taken by a calculation that
// stopped before its reports, or stored by a dialog.
class PrintingAfterACalculation;

struct AfterCalculation {
    std::string name;
    std::function<void(PrintingAfterACalculation&)> steps;
    bool notice;  // the data are no longer those of the reports
};

void PrintTo(const AfterCalculation& c, std::ostream* os) { *os << c.name; }

class PrintingAfterACalculation : public MainWindowTest,
                                  public ::testing::WithParamInterface<AfterCalculation> {
  public:
    using MainWindowTest::prompt;
    using MainWindowTest::window;
    void save() { ASSERT_TRUE(window->save_data_Click()); }
    void edit() { binding->shown = "変更後の名称"; }
};

const AfterCalculation kAfterCalculation[] = {
    {"nothing", [](PrintingAfterACalculation&) {}, false},
    {"saved_unchanged", [](PrintingAfterACalculation& t) { t.save(); }, false},
    {"an_edit_shown", [](PrintingAfterACalculation& t) { t.edit(); }, true},
    {"an_edit_saved",
     [](PrintingAfterACalculation& t) {
         t.edit();
         t.save();
     },
     true},
    // The bar editor's OK marks its changes as HaikinHenshuuFlag.
    {"bars_edited_and_saved",
     [](PrintingAfterACalculation& t) {
         t.window->data().HaikinHenshuuFlag = 1;
         t.save();
     },
     true},
    // A detail dialog's OK that stored another value marks MiHozonFlag.
    {"a_dialog_change", [](PrintingAfterACalculation& t) { t.window->data().MiHozonFlag = 1; },
     true},
    {"a_dialog_change_saved",
     [](PrintingAfterACalculation& t) {
         t.window->data().MiHozonFlag = 1;
         t.save();
     },
     true},
    // Calculated without saving (MiHozonFlag 1), then saved as calculated.
    {"calculated_without_saving_then_saved",
     [](PrintingAfterACalculation& t) {
         t.edit();
         t.prompt.push(PromptAnswer::No);  // 保存せず計算実行
         t.window->mnuKeiChou_Click(1);
         ASSERT_EQ(t.window->data().MiHozonFlag, 1);
         t.save();
     },
     false},
    // The run takes the edit into the data, then finds the side walls too
    // thin (8 cm less the 7 cm cover) and stops before its reports.
    {"an_edit_taken_by_a_run_that_stopped",
     [](PrintingAfterACalculation& t) {
         t.edit();
         t.window->data().HekiAtsu.Sokuheki = 0.08;
         t.prompt.push(PromptAnswer::No);  // 保存せず計算実行
         t.window->mnuKeiChou_Click(1);
         EXPECT_TRUE(anyTextHas(t.prompt.asked, "有効厚が足りません！"));
         EXPECT_EQ(t.window->data().GyoumuMei, "変更後の名称");
         EXPECT_EQ(t.window->data().KeisanZumiFlag, 1);
     },
     true},
};

TEST_P(PrintingAfterACalculation, SaysWhenTheDataAreNoLongerThoseOfTheReports) {
    placeProgram("zuv-view");
    const fs::path file = sample("breakwater_h11");
    ASSERT_TRUE(start());
    openByMenu(file);
    window->mnuKeiChou_Click(1);
    ASSERT_EQ(d->KeisanZumiFlag, 1);
    GetParam().steps(*this);
    const std::size_t asked = prompt.asked.size();
    window->pdt_print_Click();
    EXPECT_EQ(desktop.started.size(), 1u);
    if (GetParam().notice) {
        ASSERT_EQ(prompt.asked.size(), asked + 1);
        EXPECT_EQ(prompt.asked[asked].text,
                  "前回の計算よりデータが更新されています。\r前回の計算結果の印刷を行います。");
    } else {
        EXPECT_EQ(prompt.asked.size(), asked);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, PrintingAfterACalculation, ::testing::ValuesIn(kAfterCalculation),
                         [](const auto& info) { return info.param.name; });

TEST_F(MainWindowTest, AMissingViewerIsToldAndNothingStarts) {
    ASSERT_TRUE(start());
    d->KeisanZumiFlag = 1;
    window->pdt_print_Click();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text.rfind("「zuv-view」が見つかりません。", 0), 0u);
    EXPECT_TRUE(desktop.started.empty());
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(MainWindowTest, AProgramThatCannotStartIsTold) {
    placeProgram("zuv-view");
    desktop.programStarts = false;
    ASSERT_TRUE(start());
    d->KeisanZumiFlag = 1;
    window->pdt_print_Click();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text.rfind("「zuv-view」を起動できません。", 0), 0u);
}

// ---------------------------------------------------------------------------
// Settlement hand-over.

TEST_F(MainWindowTest, HandOverOfUntitledDataAsksToSaveFirst) {
    placeProgram("不等沈下");
    ASSERT_TRUE(start());
    prompt.push(PromptAnswer::Cancel);
    window->mnuFutou_Click();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_NE(prompt.asked[0].text.find("データファイルの保存が必要です"), std::string::npos);
    EXPECT_FALSE(fs::exists(work / "DataPath.Dat"));
    EXPECT_TRUE(desktop.started.empty());

    prompt.push(PromptAnswer::Ok);
    desktop.saveAnswers.push_back(QString::fromStdString((docs / "新規.zuv").string()));
    window->mnuFutou_Click();
    EXPECT_TRUE(fs::exists(docs / "新規.zuv"));
    EXPECT_TRUE(fs::exists(docs / "新規.FTR"));
    EXPECT_TRUE(fs::exists(work / "DataPath.Dat"));
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].program, QString::fromStdString((program / "不等沈下").string()));
    EXPECT_TRUE(desktop.started[0].arguments.isEmpty());
    EXPECT_TRUE(desktop.started[0].windowDisabled);
}

TEST_F(MainWindowTest, HandOverWritesBesideTheDataFileAndStartsTheProgram) {
    placeProgram("不等沈下");
    const fs::path file = sample("quay_wall");
    ASSERT_TRUE(start());
    openByMenu(file);
    window->mnuFutou_Click();
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(fs::exists(docs / "quay_wall.FTR"));
    ASSERT_EQ(desktop.started.size(), 1u);
    // The data are the same afterwards.
    EXPECT_EQ(d->DataFileName, file);
}

// The settlement program started on the work folder, as the main program
// starts it: what it read, and its weight box as shown at the start. A
// weight given is typed into the box; the program is left by 戻る, saving
// its own data file.
struct SettlementRun {
    fs::path handOver;
    fs::path ownFile;
    std::string weightShown;
};
SettlementRun runSettlement(const fs::path& work, const QString& typedWeight) {
    SingleInstance instance(QString::fromStdString((work / "不等沈下.lock").string()));
    auto data = std::make_unique<zuv::settlement::SettlementData>();
    data->AppFolder = work;
    ScriptedPrompt prompt;
    FixedClock clock{DateTime{2026, 12, 12, 11, 0, 0}};
    auto form = settlement::startSettlement(*data, instance, prompt, clock);
    if (!form) {
        ADD_FAILURE() << (prompt.asked.empty() ? "not started" : prompt.asked.back().text);
        return {};
    }
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QLineEdit* weight = form->box("txtW_");
    const SettlementRun run{data->FtrFileName, data->FtwFileName, weight->text().toStdString()};
    if (!typedWeight.isEmpty()) {
        weight->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(weight, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(weight, typedWeight);
        QTest::keyClick(weight, Qt::Key_Tab);
    }
    prompt.push(PromptAnswer::Ok);
    QTest::mouseClick(form->controls().get("cmdReturn"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    return run;
}

// A save under a new name replaces the settlement files of that name found
// in another letter case ("other.Ftr", "other.ftw" for the new "other.zuv").
// The next hand-over wrote "other.FTR" beside the one replaced and named it
// to the settlement program: two hand-overs of one data file, the one read
// chosen by the letter case of a name, and a copy of the folder to a file
// system that does not tell letter case apart kept whichever came last. The
// hand-over replaces the file found, and the settlement program reads it
// and its own file beside it, the weight saved for this caisson.
TEST_F(MainWindowTest, TheHandOverReplacesTheHandOverOfItsNameInAnotherLetterCase) {
    placeProgram("不等沈下");
    const fs::path file = sample("quay_wall");
    const fs::path other = sample("breakwater", "other");
    ASSERT_TRUE(start());
    // The other caisson's settlement files, kept under names in another
    // letter case.
    openByMenu(other);
    desktop.whileRunning = [&] { runSettlement(work, "12"); };
    window->mnuFutou_Click();
    ASSERT_TRUE(fs::exists(docs / "other.FTW"));
    fs::rename(docs / "other.FTR", docs / "other.Ftr");
    fs::rename(docs / "other.FTW", docs / "other.ftw");
    // This caisson handed over, its weight saved, then saved as "other".
    openByMenu(file);
    desktop.whileRunning = [&] { runSettlement(work, "35"); };
    window->mnuFutou_Click();
    desktop.saveAnswers.push_back(QString::fromStdString(other.string()));
    ASSERT_TRUE(window->addsave_data_Click());

    SettlementRun again;
    desktop.whileRunning = [&] { again = runSettlement(work, ""); };
    window->menuItem("mnu不等")->trigger();
    EXPECT_TRUE(prompt.asked.empty()) << prompt.asked.back().text;
    ASSERT_EQ(desktop.started.size(), 3u);
    EXPECT_EQ(again.handOver, docs / "other.Ftr");
    EXPECT_EQ(again.ownFile, docs / "other.ftw");
    EXPECT_EQ(again.weightShown, "35");
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(docs))
        if (e.path().stem() == "other") names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"other.zuv", "other.zud", "other.ftw", "other.Ftr"}));
}

TEST_F(MainWindowTest, AnInputErrorStopsTheHandOver) {
    placeProgram("不等沈下");
    const fs::path file = sample("quay_wall");
    ASSERT_TRUE(start());
    openByMenu(file);
    binding->inputError = true;
    window->mnuFutou_Click();
    EXPECT_FALSE(fs::exists(docs / "quay_wall.FTR"));
    EXPECT_TRUE(desktop.started.empty());
}

// ---------------------------------------------------------------------------
// Imports.

TEST_F(MainWindowTest, AGravityTypeImportMarksResultsAbsentAndDisablesEditing) {
    const fs::path file = sample("quay_wall");
    ASSERT_TRUE(start());
    openByMenu(file);
    d->KeisanZumiFlag = 1;
    d->HaikinKekkaFlag = 1;
    window->setCorrectedEnabled(true);
    binding->shown = "インポート前に入力";
    desktop.openAnswers.push_back(
        QString::fromStdString((fs::path(ZUV_FIXTURE_DIR) / "exchange" / "quay_v0.ksn").string()));
    window->data_import_Click(0);
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_EQ(prompt.asked[0].text,
              "重力式からデータを読み込みます\r"
              "この操作を行うと現在のデータは上書されます、よろしいですか？\r");
    EXPECT_EQ(desktop.openFilters.back().text, QStringLiteral("ｲﾝﾎﾟｰﾄﾃﾞｰﾀﾌｧｲﾙ (*.ksn)"));
    EXPECT_EQ(d->MiHozonFlag, 1);
    EXPECT_EQ(d->KeisanZumiFlag, 0);
    EXPECT_EQ(d->HaikinKekkaFlag, 0);
    EXPECT_EQ(d->HaikinHenshuuFlag, 0);
    EXPECT_FALSE(enabled("mnuKeiChou", 2));
    EXPECT_FALSE(window->toolbar2Button(7)->isEnabled());
    EXPECT_FALSE(enabled("mnuHEdit"));
    // Printing now has nothing calculated to print.
    placeProgram("zuv-view");
    window->pdt_print_Click();
    EXPECT_EQ(prompt.asked.back().text, "未計算の為、印刷する帳票はありません。");
}

TEST_F(MainWindowTest, ABrokenGravityTypeFileChangesNothing) {
    const fs::path file = sample("quay_wall");
    writeCp932(docs / "broken.ksn", "0\r\n");
    ASSERT_TRUE(start());
    openByMenu(file);
    const std::string title = d->GyoumuMei;
    desktop.openAnswers.push_back(QString::fromStdString((docs / "broken.ksn").string()));
    window->data_import_Click(0);
    EXPECT_TRUE(anyTextHas(prompt.asked, "読み込み中にエラー発生"));
    EXPECT_EQ(d->MiHozonFlag, 0);
    EXPECT_EQ(d->GyoumuMei, title);
}

// The import stores the controls into the data before it reads the file: an
// edit not yet saved is then in the data but in no file. A file the import
// cannot read leaves it so, and closing still asks to save it.
TEST_F(MainWindowTest, AnEditStoredBeforeAGravityTypeFileThatCannotBeReadIsStillAskedFor) {
    const fs::path file = sample("quay_wall");
    fs::create_directory(docs / "folder.ksn");
    ASSERT_TRUE(start());
    openByMenu(file);
    const std::string before = zuv::test::fileBytes(file);
    binding->shown = "インポート前に入力";
    desktop.openAnswers.push_back(QString::fromStdString((docs / "folder.ksn").string()));
    window->menuItem("data_import", 0)->trigger();
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_EQ(prompt.asked.back().text.rfind(
                  (docs / "folder.ksn").string() + "読み込み中にエラー発生", 0),
              0u)
        << prompt.asked.back().text;
    EXPECT_EQ(d->MiHozonFlag, 0);

    const std::size_t asked = prompt.asked.size();
    prompt.push(PromptAnswer::Cancel);
    EXPECT_FALSE(window->close());
    ASSERT_EQ(prompt.asked.size(), asked + 1);
    EXPECT_EQ(prompt.asked.back().text, "データが変更されています、保存しますか？");
    EXPECT_EQ(binding->shown, "インポート前に入力");
    EXPECT_TRUE(zuv::test::fileBytes(file) == before) << "the data file changed";

    // Saved, nothing is pending any more.
    EXPECT_TRUE(window->save_data_Click());
    const std::size_t saved = prompt.asked.size();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompt.asked.size(), saved);
}

TEST_F(MainWindowTest, ALoadFileIsRememberedOnlyWhenUsable) {
    ASSERT_TRUE(start());
    const fs::path good = fs::path(ZUV_FIXTURE_DIR) / "exchange" / "kajuu_one_room.csv";
    desktop.openAnswers.push_back(QString::fromStdString(good.string()));
    window->Kaju_import_Click();
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::OkCancel);
    EXPECT_EQ(desktop.openFilters.back().text, QStringLiteral("荷重ﾌｧｲﾙ (*.csv)"));
    EXPECT_EQ(d->KajuuFileName, good);
    // A file of version 8 is refused and the remembered one dropped.
    writeCp932(docs / "old.csv", "荷重ファイルの仕様,Ver,8,,,,,,,,,,,,//\r\n");
    desktop.openAnswers.push_back(QString::fromStdString((docs / "old.csv").string()));
    window->Kaju_import_Click();
    EXPECT_TRUE(anyTextHas(prompt.asked, "以前のシステムで作成した荷重ファイルは読み込めません"));
    EXPECT_TRUE(d->KajuuFileName.empty());
    // Cancel at the question: no dialog.
    const std::size_t dialogs = desktop.openFilters.size();
    prompt.push(PromptAnswer::Cancel);
    window->Kaju_import_Click();
    EXPECT_EQ(desktop.openFilters.size(), dialogs);
}

// ---------------------------------------------------------------------------
// Help.

TEST_F(MainWindowTest, ManualsOpenWhenTheyExistAndAreToldWhenNot) {
    ASSERT_TRUE(start());
    window->Help_Click(0);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text.rfind("「ｹｰｿﾝ操作説明.pdf」が見つかりません。", 0), 0u);
    EXPECT_TRUE(desktop.documents.empty());

    zuv::test::writeBytes(program / "ｹｰｿﾝ商品概説.pdf", "%PDF-1.4\n");
    window->Help_Click(1);
    ASSERT_EQ(desktop.documents.size(), 1u);
    EXPECT_EQ(desktop.documents[0],
              QString::fromStdString((program / "ｹｰｿﾝ商品概説.pdf").string()));
    // Without a PDF viewer the message names the file, so that the engineer
    // can open it by hand.
    desktop.documentOpens = false;
    window->Help_Click(1);
    EXPECT_EQ(prompt.asked.back().text,
              "pdfファイルに関連づけられたアプリケーションが見つかりません。\r"
              "PDF 閲覧ソフトで次のファイルを開いてください。\r" +
                  (program / "ｹｰｿﾝ商品概説.pdf").string());
}

struct HistoryCase {
    const char* name;
    const char* seventhLine;  // nullptr: a file of three lines
    bool opened;
};

class UpdateHistoryTest : public MainWindowTest,
                          public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(UpdateHistoryTest, OnlyWebAddressesAreOpened) {
    const HistoryCase& c = GetParam();
    std::string text = "a\r\nb\r\nc\r\n";
    if (c.seventhLine) text += std::string("d\r\ne\r\nf\r\n") + c.seventhLine + "\r\n";
    writeCp932(program / "Pomvar.inf", text);
    ASSERT_TRUE(start());
    window->Help_Click(6);
    EXPECT_EQ(desktop.urls.size(), c.opened ? 1u : 0u);
    EXPECT_EQ(prompt.asked.size(), c.opened ? 0u : 1u);
    if (c.opened) { EXPECT_EQ(desktop.urls[0], QString::fromUtf8(c.seventhLine).trimmed()); }
}

INSTANTIATE_TEST_SUITE_P(
    Pomvar, UpdateHistoryTest,
    ::testing::Values(HistoryCase{"https", "https://example.org/history.html", true},
                      HistoryCase{"http_with_blanks", "  HTTP://example.org/h  ", true},
                      HistoryCase{"local_file", "file:///etc/passwd", false},
                      HistoryCase{"command", "xterm -e rm", false},
                      HistoryCase{"short_file", nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AMissingUpdateInformationFileIsTold) {
    ASSERT_TRUE(start());
    window->Help_Click(6);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text.rfind("「Pomvar.inf」が見つかりません。", 0), 0u);
}

TEST_F(MainWindowTest, TheUpdateCheckWithoutAnUpdaterIsTold) {
    ASSERT_TRUE(start());
    window->Help_Click(7);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text.rfind("「Pomvar.exe」が見つかりません。", 0), 0u);
}

TEST_F(MainWindowTest, AnUpdaterEndingWithThreeClosesTheWindowAskingFirst) {
    placeProgram("Pomvar.exe");
    ASSERT_TRUE(start());
    window->show();
    desktop.exitCode = 0;
    window->Help_Click(7);
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].arguments, QStringList{"/update"});
    EXPECT_FALSE(desktop.started[0].windowDisabled);
    EXPECT_TRUE(window->isVisible());

    binding->shown = "変更";
    desktop.exitCode = 3;
    prompt.push(PromptAnswer::No);
    window->Help_Click(7);
    EXPECT_EQ(prompt.asked.back().text, "データが変更されています、保存しますか？");
    EXPECT_FALSE(window->isVisible());
    window.reset();
}

TEST_F(MainWindowTest, SettingsThatCannotBeWrittenAreToldOnceAndTheWorkGoesOn) {
    // The settings folder cannot be made: a file stands in its place.
    zuv::test::writeBytes(tmp / "blocked", "not a folder");
    const fs::path conf = tmp / "blocked" / "Zuv_win.conf";
    settings = std::make_unique<SettingsStore>(QString::fromStdString(conf.string()));
    ASSERT_TRUE(start());
    auto told = [this, &conf] {
        int n = 0;
        for (const auto& a : prompt.asked)
            if (a.text.find(conf.string()) != std::string::npos &&
                a.text.find("書き込めません") != std::string::npos)
                ++n;
        return n;
    };
    openByMenu(sample("quay_wall"));
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -quay_wall"));
    openByMenu(sample("breakwater"));
    window->Help_Click(8);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(told(), 1);
}

TEST_F(MainWindowTest, TheUpdateCheckGivenAgainWhileTheUpdaterRunsStartsNoSecondUpdater) {
    placeProgram("Pomvar.exe");
    ASSERT_TRUE(start());
    window->show();
    // The window stays enabled while the updater runs: the engineer chooses
    // 最新バージョンの確認 once more before it has ended.
    desktop.whileRunning = [this] { window->menuItem("Help", 7)->trigger(); };
    window->Help_Click(7);
    EXPECT_EQ(desktop.started.size(), 1u);
    EXPECT_TRUE(prompt.asked.empty());
    // Once it has ended the command starts the updater again.
    window->Help_Click(7);
    EXPECT_EQ(desktop.started.size(), 2u);
}

TEST_F(MainWindowTest, TheAboutBoxOpensFromTheMenuAndTheToolbar) {
    ASSERT_TRUE(start());
    for (int route : {0, 1}) {
        QString seen;
        QTimer::singleShot(0, [&seen] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* about = qobject_cast<AboutBox*>(w); about && about->isVisible()) {
                    seen = about->windowTitle();
                    about->reject();
                }
        });
        if (route == 0)
            window->Help_Click(3);
        else
            window->Toolbar2_ButtonClick(11);
        EXPECT_EQ(seen, QStringLiteral("ゼフトラ2のﾊﾞｰｼﾞｮﾝ情報")) << route;
    }
}

}  // namespace
}  // namespace zuv::ui::main::test
