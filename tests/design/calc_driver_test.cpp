// The calculation command up to the input list: the questions before a run,
// the outputs of the previous run, the preparation of the data and the
// input list, and the stops.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>

#include "data/calc_prep.h"
#include "data/defaults.h"
#include "data/design_data.h"
#include "design/calc_driver.h"
#include "exchange/csv_lines.h"
#include "exchange/kajuu_file.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/prompt.h"
#include "platform/text_file.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace zuv::design {

using namespace data::codes;

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// A two-by-two room quay wall with walls and slab thick enough for every
// effective depth.
std::unique_ptr<data::DesignData> quayWall(const std::filesystem::path& work) {
    auto d = data::makeDesignData();
    d->AppPath = work;
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    d->Kouzou = KouzouKbn::Keisengan;
    d->Kijun2007Sw = KijunKbn::H11;
    d->MomentBunkatsu = BunkatsuSuu::Eight;
    d->EnkabutsuKentouSw = EnkabutsuKbn::Nashi;
    d->Shitsusuu(ShitsusuuIchi::Heiko) = 2;
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 2;
    d->Hyoukou(HyoukouIchi::Joutan) = 1.5;
    d->Hyoukou(HyoukouIchi::Katan) = -12.0;
    for (int i = 1; i <= 4; ++i) d->Sunpou(i) = 4.0;
    d->Sunpou(SunpouIchi::Hanchi) = 0.2;
    d->Sunpou(SunpouIchi::Kakuheki) = 0.2;
    d->Sunpou(SunpouIchi::Teiban) = 0.6;
    d->Sunpou(SunpouIchi::KaburiSotoSokuheki) = 0.07;
    d->Sunpou(SunpouIchi::KaburiUchiSokuheki) = 0.05;
    d->Sunpou(SunpouIchi::KaburiShitaTeiban) = 0.07;
    d->Sunpou(SunpouIchi::KaburiUeTeiban) = 0.05;
    d->HekiAtsu = {0.5, 0.4, 0.4};
    auto& f = d->FootingData(0);
    f.Kbn = 1;
    f.Haba(2) = 1.0;
    f.SakiTaka(2) = 0.5;
    f.NekoneTaka(2) = 0.8;
    f.KaburiShita = 0.1;
    f.KaburiUe = 0.07;
    const int jis[12] = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    for (int i = 0; i < 12; ++i) d->TekkinKei(i) = static_cast<int16_t>(jis[i]);
    d->TekkinKeiSuu = 12;
    d->TekkinJougen = 6;
    d->TekkinKagen = 2;
    d->KaburiKasanSokuhekiSoto(0) = 1.0;
    d->KaburiKasanSokuhekiSoto(1) = 2.0;
    data::Set_HekiNameDefault(*d);
    return d;
}

struct SpyFrontEnd : CalcFrontEnd {
    bool error = false;
    bool changed = false;
    int saves = 0, stores = 0;
    std::vector<bool> busy;
    std::vector<bool> editing;
    bool inputError() override { return error; }
    bool controlsChanged() override { return changed; }
    void storeControls() override { ++stores; }
    void saveData() override { ++saves; }
    void setBusy(bool b) override { busy.push_back(b); }
    void setEditingEnabled(bool e) override { editing.push_back(e); }
};

void touch(const std::filesystem::path& p, const std::string& text = "old") {
    std::ofstream(p, std::ios::binary) << text;
}

std::vector<std::string> namesIn(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        out.push_back(e.path().filename().string());
    return out;
}

const FixedClock kCalcClock({2026, 12, 12, 9, 5, 0});

TEST(CalcDriver, AutomaticRunDeletesOldOutputsAndWritesTheInputList) {
    zuv::test::TempDir dir;
    for (const char* n : {"K1.pdt", "k2.PDT", "k旧図99.PZK", "chksheet.pdt", "Chk_Mo_So.csv",
                          "CHK_SYOUSAGENN.CSV", "Pattern.csv", "sample.zuv", "Khyo.new", "K1.txt"})
        touch(dir / n);
    // The bundled allowable-stress breakwater: the whole chain runs.
    auto d = zuv::test::openSample("breakwater_h11.zuv", dir.path());
    d->HaikinKekkaFlag = 0;
    SpyFrontEnd fe;
    ScriptedPrompt prompt;
    const auto r = RunCalculation(*d, CalcKind::Automatic, fe, prompt, kCalcClock);

    EXPECT_EQ(r.status, CalcStatus::Calculated) << r.message;
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[0].title, "計算確認");
    EXPECT_EQ(prompt.asked[0].text, "自動配筋による配筋計算を開始します。\r");
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Information);
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::YesNo);
    // The closing message of a run that chose every bar.
    EXPECT_EQ(prompt.asked[1].text, "計算終了");
    EXPECT_EQ(prompt.asked[1].title, kAppTitle);
    EXPECT_EQ(prompt.asked[1].icon, PromptIcon::Information);
    ASSERT_GE(r.written.size(), 5u);
    EXPECT_EQ(r.written[0], dir / "ChkSheet.pdt");
    EXPECT_EQ(r.written[1], dir / "K1.pdt");
    EXPECT_EQ(r.written[2], dir / "K2.pdt");
    // Every file the run lists exists, and what the patterns named before the
    // run was deleted whatever its letter case; the rest stays.
    for (const auto& f : r.written) EXPECT_TRUE(std::filesystem::exists(f)) << f;
    const auto names = namesIn(dir.path());
    for (const char* gone : {"k2.PDT", "k旧図99.PZK", "chksheet.pdt", "CHK_SYOUSAGENN.CSV"})
        EXPECT_THAT(names, ::testing::Not(::testing::Contains(gone)));
    for (const char* kept : {"sample.zuv", "Khyo.new", "K1.txt"})
        EXPECT_THAT(names, ::testing::Contains(kept));
    const auto lines = readTextLines(dir / "ChkSheet.pdt");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "入力項目一覧");
    EXPECT_EQ(lines[1], "  26  12  12   9   5   0          ChkSheet.pdt");
    EXPECT_EQ(lines[2], "$N0 入力項目一覧");
    // The member design chose the bars: results present, editing commands on.
    EXPECT_EQ(d->KeisanZumiFlag, 1);
    EXPECT_EQ(d->HaikinKekkaFlag, 1);
    EXPECT_THAT(fe.editing, ElementsAre(true));
    EXPECT_THAT(fe.busy, ElementsAre(true, false));
    EXPECT_EQ(fe.stores, 1);
    // The preparation ran: location names and the allowable-stress headings.
    EXPECT_FALSE(d->HaikinName(1).empty());
    EXPECT_EQ(d->JoujiName, "常時");
    EXPECT_EQ(d->JishinjiName, "地震時");
}

// The pid of a process that has ended.
pid_t endedProcess() {
    const pid_t p = ::fork();
    if (p == 0) ::_exit(0);
    ::waitpid(p, nullptr, 0);
    return p;
}

// A run killed while it wrote its outputs leaves the temporary file of the
// one it was writing ("<name>.tmp<pid>_<n>"). The next run in the folder
// deletes those of the outputs it writes, so that they do not pile up run
// after run; a temporary of a process that runs (process 1 always does),
// one of a file that is no output of a run (the data file's, which its next
// save deletes) and a link under such a name stay.
TEST(CalcDriver, TemporariesThatAKilledRunLeftGoWithTheNextRun) {
    zuv::test::TempDir dir;
    const std::string ended = std::to_string(endedProcess());
    const std::vector<std::string> left = {
        "K4.pdt.tmp" + ended + "_37",      "KD031.pzk.tmp" + ended + "_73",
        "ChkSheet.pdt.tmp" + ended + "_0", "ChkG4.csv.tmp" + ended + "_120",
        "Pattern.csv.tmp" + ended + "_4",  "MoTei.csv.tmp" + ended + "_9"};
    const std::vector<std::string> kept = {"K1.pdt.tmp1_5", "sample.zuv.tmp" + ended + "_0",
                                           "K2.pdt.tmpx" + ended + "_1", "K3.pdt.tmp" + ended};
    for (const std::string& n : left) touch(dir / n, "half a file");
    for (const std::string& n : kept) touch(dir / n);
    const std::filesystem::path elsewhere = dir / "elsewhere";
    touch(elsewhere, "the engineer's");
    const std::string link = "K5.pdt.tmp" + ended + "_2";
    std::filesystem::create_symlink(elsewhere, dir / link);
    auto d = zuv::test::openSample("breakwater_h11.zuv", dir.path());
    d->HaikinKekkaFlag = 0;
    SpyFrontEnd fe;
    ScriptedPrompt prompt;
    const auto r = RunCalculation(*d, CalcKind::Automatic, fe, prompt, kCalcClock);
    EXPECT_EQ(r.status, CalcStatus::Calculated) << r.message;
    const auto names = namesIn(dir.path());
    for (const std::string& gone : left)
        EXPECT_THAT(names, ::testing::Not(::testing::Contains(gone)));
    for (const std::string& n : kept) EXPECT_THAT(names, ::testing::Contains(n));
    EXPECT_THAT(names, ::testing::Contains(link));
    EXPECT_EQ(zuv::test::fileBytes(elsewhere), "the engineer's");
}

// The design loads a run writes into the work folder (Pattern.csv) are the
// file an engineer edits and imports again; the import's file dialog opens
// in that folder. Imported in place, the edited loads are those the next
// run takes, and the file keeps them: the run reads the file before it
// writes its loads there.
TEST(CalcDriver, LoadsImportedFromTheWorkFolderPatternFileAreReadBeforeItIsWritten) {
    zuv::test::TempDir dir;
    auto d = zuv::test::openSample("breakwater_h11.zuv", dir.path());
    SpyFrontEnd fe;
    ScriptedPrompt prompt;
    ASSERT_EQ(RunCalculation(*d, CalcKind::Automatic, fe, prompt, kCalcClock).status,
              CalcStatus::Calculated);
    const auto pattern = dir / exchange::kPatternCsv;
    ASSERT_TRUE(std::filesystem::exists(pattern));
    // The engineer raises the floating-state load of the bottom slab by 10
    // kN/m2 (ultimate) and sets the serviceability one to 12.5, and imports
    // the file where it lies.
    const double ultimate = d->SekkeiKajuuTi(SekkeiKajuuTiIchi::FuyuuTeiban) + 10.0;
    {
        auto edited = zuv::test::openSample("breakwater_h11.zuv", dir.path());
        static_cast<data::LoadResults&>(*edited) = static_cast<const data::LoadResults&>(*d);
        edited->SekkeiKajuuTi(SekkeiKajuuTiIchi::FuyuuTeiban) = ultimate;
        edited->SekkeiKajuuTi(SekkeiKajuuTiIchi::FuyuuTeibanSiyou) = 12.5;
        exchange::Write_KajuuFile(*edited, pattern);
    }
    d->KajuuFileName = pattern;
    ScriptedPrompt again;
    ASSERT_EQ(RunCalculation(*d, CalcKind::Automatic, fe, again, kCalcClock).status,
              CalcStatus::Calculated);
    EXPECT_EQ(d->SekkeiKajuuTi(SekkeiKajuuTiIchi::FuyuuTeiban), ultimate);
    EXPECT_EQ(d->SekkeiKajuuTi(SekkeiKajuuTiIchi::FuyuuTeibanSiyou), 12.5);
    // The file still holds the edited loads.
    auto reread = zuv::test::openSample("breakwater_h11.zuv", dir.path());
    ASSERT_EQ(exchange::Read_KajuuFile(*reread, pattern, exchange::KajuuFileYomi::Yomikomi, again),
              0);
    EXPECT_EQ(reread->SekkeiKajuuTi(SekkeiKajuuTiIchi::FuyuuTeiban), ultimate);
    EXPECT_EQ(reread->SekkeiKajuuTi(SekkeiKajuuTiIchi::FuyuuTeibanSiyou), 12.5);
}

// The state names of the imported bottom-slab loads go on to the slab
// moments, which a run writes with their names in double quotes
// (MoTei.csv). A name holding a quote, as a spreadsheet writes it doubled
// ("状""態" is 状"態), stopped every run at that file, with a message naming
// MoTei.csv; the import refuses it, naming the load file and its line.
TEST(CalcDriver, ImportedStateNameHoldingAQuoteStopsTheRunAtTheLoadFile) {
    zuv::test::TempDir dir;
    auto d = zuv::test::openSample("breakwater_h11.zuv", dir.path());
    SpyFrontEnd fe;
    ScriptedPrompt prompt;
    ASSERT_EQ(RunCalculation(*d, CalcKind::Automatic, fe, prompt, kCalcClock).status,
              CalcStatus::Calculated);
    // The engineer's copy of the loads the run wrote, with the ultimate
    // state's name (field 4) of the first row of room Ａ replaced by
    // "状""態" in the text of the line.
    auto lines = readTextLines(dir / exchange::kPatternCsv);
    std::size_t at = 0;
    while (at < lines.size() && exchange::splitRecordLine(lines[at])[0] != "Ａ室") ++at;
    ASSERT_LT(at, lines.size());
    const std::string name = exchange::splitRecordLine(lines[at])[4];
    ASSERT_FALSE(name.empty());
    const std::size_t pos = lines[at].find(",\"" + name + "\",");
    ASSERT_NE(pos, std::string::npos);
    lines[at].replace(pos, name.size() + 4, ",\"状\"\"態\",");
    ASSERT_EQ(exchange::splitRecordLine(lines[at])[4], "状\"態");
    std::string bytes;
    for (const auto& l : lines) bytes += toCp932(l) + "\r\n";
    const auto edited = dir / "edited.csv";
    zuv::test::writeBytes(edited, bytes);

    d->KajuuFileName = edited;
    ScriptedPrompt again;
    const CalcResult r = RunCalculation(*d, CalcKind::Automatic, fe, again, kCalcClock);
    EXPECT_EQ(r.status, CalcStatus::Failed);
    EXPECT_NE(r.message.find(edited.string()), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(std::to_string(at + 1) + " 行目"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("状\"態"), std::string::npos) << r.message;
    EXPECT_EQ(r.message.find("MoTei.csv"), std::string::npos) << r.message;
}

TEST(CalcDriver, MemberCheckFilesOfAnEarlierRunAreDeletedToo) {
    // A run whose member design is abandoned writes no ChkG4.csv or ChkK4.csv:
    // the files of an earlier run must not stay beside its reports.
    zuv::test::TempDir dir;
    for (const char* n : {"ChkG4.csv", "chkk4.CSV", "ChkG4.csv.bak"}) touch(dir / n);
    auto d = quayWall(dir.path());
    SpyFrontEnd fe;
    ScriptedPrompt prompt;
    RunCalculation(*d, CalcKind::Automatic, fe, prompt, kCalcClock);
    EXPECT_FALSE(std::filesystem::exists(dir / "ChkG4.csv"));
    EXPECT_FALSE(std::filesystem::exists(dir / "chkk4.CSV"));
    EXPECT_TRUE(std::filesystem::exists(dir / "ChkG4.csv.bak"));
}

// The figures of a run are numbered from 0 whatever an earlier run (or an
// earlier model) left in the running numbers, so two runs in one session
// write the same figure names and every reference of the reports resolves
// to a figure of this run.
TEST(CalcDriver, EveryRunNumbersItsFiguresFromZero) {
    zuv::test::TempDir dir;
    const auto figures = [&] {
        std::vector<std::string> out;
        for (const auto& n : namesIn(dir.path()))
            if (n.size() > 4 && n.substr(n.size() - 4) == ".pzk") out.push_back(n);
        std::sort(out.begin(), out.end());
        return out;
    };
    SpyFrontEnd fe;
    ScriptedPrompt prompt;
    auto fresh = quayWall(dir.path());
    RunCalculation(*fresh, CalcKind::Automatic, fe, prompt, kCalcClock);
    const int16_t numbers = fresh->ZuNo;
    const int16_t planNumbers = fresh->ZuNoTeibanAll;
    const auto names = figures();

    auto d = quayWall(dir.path());
    d->ZuNo = 12;
    d->ZuNoTeibanAll = 3;
    for (int run = 1; run <= 2; ++run) {
        const auto r = RunCalculation(*d, CalcKind::Automatic, fe, prompt, kCalcClock);
        EXPECT_NE(r.status, CalcStatus::Stopped) << r.message;
        EXPECT_EQ(d->ZuNo, numbers) << "run " << run;
        EXPECT_EQ(d->ZuNoTeibanAll, planNumbers) << "run " << run;
        EXPECT_EQ(figures(), names) << "run " << run;
    }
}

TEST(CalcDriver, AnsweringNoStopsBeforeAnythingChanges) {
    zuv::test::TempDir dir;
    touch(dir / "K1.pdt");
    touch(dir / "ChkSheet.pdt", "previous list");
    auto d = quayWall(dir.path());
    d->RuleHaikinPass = RuleHaikinKbn::Ikkaime;
    SpyFrontEnd fe;
    ScriptedPrompt prompt;
    prompt.push(PromptAnswer::No);
    const auto r = RunCalculation(*d, CalcKind::Corrected, fe, prompt, kCalcClock);
    EXPECT_EQ(r.status, CalcStatus::Stopped);
    EXPECT_TRUE(r.written.empty());
    EXPECT_EQ(prompt.asked.at(0).text, "修正配筋による配筋計算を開始します。\r");
    EXPECT_THAT(namesIn(dir.path()), UnorderedElementsAre("K1.pdt", "ChkSheet.pdt"));
    EXPECT_EQ(zuv::test::fileBytes(dir / "ChkSheet.pdt"), "previous list");
    EXPECT_EQ(fe.stores, 0);
    EXPECT_TRUE(fe.busy.empty());
    EXPECT_EQ(d->RuleHaikinPass, RuleHaikinKbn::Chuushi);
}

struct QuestionCase {
    const char* name;
    CalcKind kind;
    int kekka, mihozon;
    bool changed;
    const char* title;
    const char* text;
    PromptIcon icon;
    PromptButtons buttons;
};

class CalcDriverQuestion : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(CalcDriverQuestion, AsksTheQuestionOfItsState) {
    const auto& c = GetParam();
    zuv::test::TempDir dir;
    auto d = quayWall(dir.path());
    d->HaikinKekkaFlag = static_cast<int16_t>(c.kekka);
    d->MiHozonFlag = static_cast<int16_t>(c.mihozon);
    SpyFrontEnd fe;
    fe.changed = c.changed;
    ScriptedPrompt prompt;
    prompt.setFallback(PromptAnswer::Cancel);  // stop at the question
    prompt.push(c.buttons == PromptButtons::YesNo ? PromptAnswer::No : PromptAnswer::Cancel);
    RunCalculation(*d, c.kind, fe, prompt, kCalcClock);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, c.title);
    EXPECT_EQ(prompt.asked[0].text, c.text);
    EXPECT_EQ(prompt.asked[0].icon, c.icon);
    EXPECT_EQ(prompt.asked[0].buttons, c.buttons);
}

INSTANTIATE_TEST_SUITE_P(
    States, CalcDriverQuestion,
    ::testing::Values(
        QuestionCase{
            "AutomaticWithEditedBars", CalcKind::Automatic, 1, 0, false, "計算確認",
            "自動配筋による配筋計算を開始します。\r計算を行うと配筋編集結果はクリアされます!\r"
            "計算を実行しますか？",
            PromptIcon::Question, PromptButtons::YesNo},
        QuestionCase{"CorrectedWithResults", CalcKind::Corrected, 1, 0, false, "計算確認",
                     "修正配筋による配筋計算を開始します。\r", PromptIcon::Information,
                     PromptButtons::YesNo},
        QuestionCase{"ChangedControls", CalcKind::Automatic, 0, 0, true, "保存確認、計算確認",
                     "データが変更されています。データを保存することを推奨します。\r"
                     "<はい>    保存して計算実行\r<いいえ>  保存せず計算実行\r<ｷｬﾝｾﾙ> 計算中止",
                     PromptIcon::Question, PromptButtons::YesNoCancel},
        QuestionCase{"UnsavedWithResults", CalcKind::Automatic, 1, 1, false, "保存確認、計算確認",
                     "データが変更されています。データを保存することを推奨します。\r"
                     "なお計算を行うと配筋編集結果はクリアされます！\r"
                     "<はい>    保存して計算実行\r<いいえ>  保存せず計算実行\r<ｷｬﾝｾﾙ> 計算中止",
                     PromptIcon::Question, PromptButtons::YesNoCancel},
        // Bars edited and not saved, then 修正配筋: the run takes the edited
        // bars, so it does not say they will be cleared.
        QuestionCase{"CorrectedWithUnsavedEdits", CalcKind::Corrected, 1, 1, false,
                     "保存確認、計算確認",
                     "データが変更されています。データを保存することを推奨します。\r"
                     "<はい>    保存して計算実行\r<いいえ>  保存せず計算実行\r<ｷｬﾝｾﾙ> 計算中止",
                     PromptIcon::Question, PromptButtons::YesNoCancel},
        QuestionCase{"CorrectedWithChangedControls", CalcKind::Corrected, 1, 0, true,
                     "保存確認、計算確認",
                     "データが変更されています。データを保存することを推奨します。\r"
                     "<はい>    保存して計算実行\r<いいえ>  保存せず計算実行\r<ｷｬﾝｾﾙ> 計算中止",
                     PromptIcon::Question, PromptButtons::YesNoCancel}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalcDriver, SaveQuestionAnswers) {
    struct Case {
        PromptAnswer answer;
        CalcStatus status;
        int saves;
        int mihozon;
    };
    for (const Case c : {Case{PromptAnswer::Yes, CalcStatus::Calculated, 1, 0},
                         Case{PromptAnswer::No, CalcStatus::Calculated, 0, 1},
                         Case{PromptAnswer::Cancel, CalcStatus::Stopped, 0, 0}}) {
        zuv::test::TempDir dir;
        auto d = zuv::test::openSample("breakwater_h11.zuv", dir.path());
        SpyFrontEnd fe;
        fe.changed = true;
        ScriptedPrompt prompt;
        prompt.push(c.answer);
        const auto r = RunCalculation(*d, CalcKind::Automatic, fe, prompt, kCalcClock);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(fe.saves, c.saves);
        EXPECT_EQ(d->MiHozonFlag, c.mihozon);
        EXPECT_EQ(std::filesystem::exists(dir / "ChkSheet.pdt"), c.status != CalcStatus::Stopped);
    }
}

TEST(CalcDriver, InputErrorAsksNothing) {
    zuv::test::TempDir dir;
    auto d = quayWall(dir.path());
    SpyFrontEnd fe;
    fe.error = true;
    ScriptedPrompt prompt;
    const auto r = RunCalculation(*d, CalcKind::Automatic, fe, prompt, kCalcClock);
    EXPECT_EQ(r.status, CalcStatus::Stopped);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(CalcDriver, AutomaticClearsChosenBarsButTheFootingCorrectedKeepsThem) {
    for (const auto kind : {CalcKind::Automatic, CalcKind::Corrected}) {
        zuv::test::TempDir dir;
        // The allowable-stress breakwater (no head direction). The cells
        // below are not chosen by its member design: location 40 names no
        // member, set 1 is the head direction, row 4 of the footing is its
        // shear section.
        auto d = zuv::test::openSample("breakwater_h11.zuv", dir.path());
        d->HaikinKei(3, 2, 40, 0) = 19;
        d->TekkinAs(3, 2, 40, 0) = 11.46;
        d->HaikinKei2(1, 1, 60, 1) = 16;  // bottom slab, head direction set
        d->HaikinKei(4, 1, 0, 0) = 22;    // the footing
        d->HaikinKei(0, 0, 5, 0) = 13;    // row 0, line 0
        SpyFrontEnd fe;
        ScriptedPrompt prompt;
        // The corrected arrangement of a caisson without bars cannot compute
        // a stress: it fails with a message; the automatic one calculates.
        const bool automatic = kind == CalcKind::Automatic;
        ASSERT_EQ(RunCalculation(*d, kind, fe, prompt, kCalcClock).status,
                  automatic ? CalcStatus::Calculated : CalcStatus::Failed);
        EXPECT_EQ(d->HaikinKei(3, 2, 40, 0), automatic ? 0 : 19);
        EXPECT_EQ(d->TekkinAs(3, 2, 40, 0), automatic ? 0.0 : 11.46);
        EXPECT_EQ(d->HaikinKei2(1, 1, 60, 1), automatic ? 0 : 16);
        EXPECT_EQ(d->HaikinKei(4, 1, 0, 0), 22);
        EXPECT_EQ(d->HaikinKei(0, 0, 5, 0), 13);
        // The apply-to-all rows start from the lower bar limit, D13.
        EXPECT_EQ(d->IkkatsuHaikin(7).ShuKei, 13);
    }
}

TEST(CalcDriver, SixDivisionsLimitCheckPointRangesOfLimitStateBreakwaters) {
    zuv::test::TempDir dir;
    auto d = quayWall(dir.path());
    d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
    d->Kijun2007Sw = KijunKbn::H19;
    d->Kouzou = KouzouKbn::Bouhatei;
    d->MomentBunkatsu = BunkatsuSuu::Six;
    d->KentouTenJ(1, 1, 1) = 9;
    d->KentouTenJ(2, 2, 1) = 8;
    d->KentouTenJ(1, 2, 1) = 7;
    d->KentouTenJ(1, 1, 2) = 9;  // a span range is not an end range: kept
    // The largest fatigue wave, without which the run does not start.
    d->NamiHirou(0).Ti(1, data::NamiHirouTiIchi::HanryokuHaba) = 9.0;
    SpyFrontEnd fe;
    ScriptedPrompt prompt;
    prompt.setFallback(PromptAnswer::Yes);
    // The limit holds before the reports, however far the run gets.
    ASSERT_NE(RunCalculation(*d, CalcKind::Automatic, fe, prompt, kCalcClock).status,
              CalcStatus::Stopped);
    EXPECT_EQ(d->KentouTenJ(1, 1, 1), 7);
    EXPECT_EQ(d->KentouTenJ(2, 2, 1), 7);
    EXPECT_EQ(d->KentouTenJ(1, 2, 1), 7);
    EXPECT_EQ(d->KentouTenJ(1, 1, 2), 9);
    EXPECT_EQ(d->JoujiName, "永続状態");
    EXPECT_EQ(d->JishinjiName, "L1地震動");
}

// The limit concerns six divisions of a limit-state breakwater only: with
// eight divisions, for a quay wall and under the allowable-stress method the
// ranges keep their ends.
TEST(CalcDriver, CheckPointRangesKeptOutsideSixDivisionLimitStateBreakwaters) {
    struct Case {
        int16_t method, kouzou, divisions;
    };
    const Case cases[] = {
        {SekkeiHouhouKbn::Genkai, KouzouKbn::Bouhatei, BunkatsuSuu::Eight},
        {SekkeiHouhouKbn::Genkai, KouzouKbn::Keisengan, BunkatsuSuu::Six},
        {SekkeiHouhouKbn::Kyoyou, KouzouKbn::Bouhatei, BunkatsuSuu::Six},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("method " + std::to_string(c.method) + ", structure " +
                     std::to_string(c.kouzou) + ", divisions " + std::to_string(c.divisions));
        zuv::test::TempDir dir;
        auto d = quayWall(dir.path());
        d->SekkeiHouhou = c.method;
        d->Kouzou = c.kouzou;
        d->MomentBunkatsu = c.divisions;
        d->KentouTenJ(1, 1, 1) = 9;
        d->KentouTenJ(2, 2, 1) = 8;
        d->NamiHirou(0).Ti(1, data::NamiHirouTiIchi::HanryokuHaba) = 9.0;  // the largest wave
        SpyFrontEnd fe;
        ScriptedPrompt prompt;
        prompt.setFallback(PromptAnswer::Yes);
        ASSERT_NE(RunCalculation(*d, CalcKind::Automatic, fe, prompt, kCalcClock).status,
                  CalcStatus::Stopped);
        EXPECT_EQ(d->KentouTenJ(1, 1, 1), 9);
        EXPECT_EQ(d->KentouTenJ(2, 2, 1), 8);
    }
}

TEST(CalcDriver, TooThinMemberStopsBeforeOutputsAreDeleted) {
    zuv::test::TempDir dir;
    touch(dir / "K1.pdt");
    auto d = quayWall(dir.path());
    d->HekiAtsu.Zenpeki = 0.08;  // 8 cm less a 7 cm cover and the layer additions
    SpyFrontEnd fe;
    ScriptedPrompt prompt;
    const auto r = RunCalculation(*d, CalcKind::Automatic, fe, prompt, kCalcClock);
    EXPECT_EQ(r.status, CalcStatus::Stopped);
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_THAT(prompt.asked[1].text, ::testing::EndsWith("\r有効厚が足りません！"));
    EXPECT_THAT(namesIn(dir.path()), ElementsAre("K1.pdt"));
    EXPECT_THAT(fe.busy, ElementsAre(true, false));
}

// The fatigue check of a limit-state breakwater with its loads from the
// fatigue wave table starts from the largest wave of each direction it
// checks. A bundled breakwater whose largest wave was never entered (a rank
// without a crest reaction width is no rank) is refused as the calculation
// starts, naming the fatigue page's tab, before the outputs of the last run
// are deleted: without it the check took the wave crest with no bottom
// reaction and judged the bottom slab OUT. The controls are stored first, so
// the window's pages are judged as the run would take them.
TEST(CalcDriver, AFatigueWaveTableWithoutItsLargestWaveIsRefusedBeforeOutputsAreDeleted) {
    struct Case {
        const char* name;
        const char* sample;
        std::function<void(data::DesignData&)> edit;
        const char* tab;
    };
    const auto deleteRanks = [](data::NamiHirouRec& rec, int first) {
        for (int r = first; r <= 15; ++r) data::DeleteWaveRank(rec, r);
    };
    const Case cases[] = {
        {"every rank deleted", "breakwater.zuv",
         [&](data::DesignData& d) { deleteRanks(d.NamiHirou(0), 1); }, "最大波高"},
        // The smaller waves stay: the largest is still missing.
        {"crest reaction width of the largest wave 0", "breakwater.zuv",
         [](data::DesignData& d) {
             d.NamiHirou(0).Ti(1, data::NamiHirouTiIchi::HanryokuHaba) = 0.0;
         },
         "最大波高"},
        {"head direction without ranks", "breakwater_head.zuv",
         [&](data::DesignData& d) { deleteRanks(d.NamiHirou(1), 1); }, "最大波高－堤頭側"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zuv::test::TempDir dir;
        touch(dir / "K1.pdt");
        auto d = zuv::test::openSample(c.sample, dir.path());
        c.edit(*d);
        SpyFrontEnd fe;
        ScriptedPrompt prompt;
        prompt.setFallback(PromptAnswer::Yes);
        const auto r = RunCalculation(*d, CalcKind::Automatic, fe, prompt, kCalcClock);
        EXPECT_EQ(r.status, CalcStatus::Stopped) << r.message;
        EXPECT_TRUE(r.written.empty());
        EXPECT_EQ(fe.stores, 1);
        ASSERT_EQ(prompt.asked.size(), 2u);  // 計算確認, then the refusal
        EXPECT_EQ(prompt.asked[1].title, "入力項目チェック");
        EXPECT_THAT(prompt.asked[1].text,
                    ::testing::StartsWith(std::string("入力データエラー\r疲労限界の「") + c.tab +
                                          "」タブに波高ランクがありません"));
        EXPECT_THAT(namesIn(dir.path()), ElementsAre("K1.pdt"));
        EXPECT_EQ(d->KeisanZumiFlag, 0);
    }
}

// A report that cannot be written (a folder comes under its name once the
// earlier outputs are deleted: one there before stops the run before it
// deletes anything) stops the run there, as any failure: told as 計算中止
// naming the file, nothing written after it, and the run lists only files
// it wrote whole: the input list, written first, or the member forces'
// report after the loads'.
TEST(CalcDriver, AReportThatCannotBeWrittenStopsTheRunAtIt) {
    struct Case {
        const char* blocked;
        std::vector<const char*> before, after;
    };
    const std::vector<Case> cases = {
        {"ChkSheet.pdt", {}, {"K1.pdt", "K2.pdt", "K4.pdt"}},
        {"K3.pdt", {"ChkSheet.pdt", "K2.pdt"}, {"MoSoku.csv", "MoTei.csv", "K4.pdt", "ChkK4.csv"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked);
        zuv::test::TempDir dir;
        auto d = zuv::test::openSample("breakwater_h11.zuv", dir.path());
        // The run reads the controls after it deleted the earlier outputs.
        struct BlockingFrontEnd : SpyFrontEnd {
            std::filesystem::path blocked;
            data::ControlSnapshot controls(const data::DesignData& dd) override {
                std::filesystem::create_directory(blocked);
                return SpyFrontEnd::controls(dd);
            }
        } fe;
        fe.blocked = dir / c.blocked;
        ScriptedPrompt prompt;
        prompt.setFallback(PromptAnswer::Yes);
        const auto r = RunCalculation(*d, CalcKind::Automatic, fe, prompt, kCalcClock);

        EXPECT_EQ(r.status, CalcStatus::Failed);
        EXPECT_THAT(r.message, ::testing::HasSubstr(c.blocked));
        ASSERT_EQ(prompt.asked.size(), 2u);
        EXPECT_EQ(prompt.asked[1].icon, PromptIcon::Critical);
        EXPECT_EQ(prompt.asked[1].text, r.message);
        EXPECT_TRUE(std::filesystem::is_directory(dir / c.blocked));
        for (const char* name : c.before) EXPECT_THAT(r.written, ::testing::Contains(dir / name));
        for (const auto& f : r.written) {
            EXPECT_TRUE(std::filesystem::is_regular_file(f)) << f;
            EXPECT_NE(f.filename(), c.blocked);
        }
        for (const char* later : c.after)
            EXPECT_FALSE(std::filesystem::exists(dir / later)) << later;
        EXPECT_EQ(d->KeisanZumiFlag, 0);
    }
}

TEST(CalcDriver, UnwritableWorkFolderFailsWithAMessage) {
    zuv::test::TempDir dir;
    auto d = quayWall(dir / "missing");
    d->KeisanZumiFlag = 1;
    d->HaikinKekkaFlag = 1;
    SpyFrontEnd fe;
    ScriptedPrompt prompt;
    prompt.push(PromptAnswer::Yes);
    const auto r = RunCalculation(*d, CalcKind::Automatic, fe, prompt, kCalcClock);
    EXPECT_EQ(r.status, CalcStatus::Failed);
    EXPECT_FALSE(r.message.empty());
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[1].icon, PromptIcon::Critical);
    EXPECT_EQ(d->KeisanZumiFlag, 0);
    EXPECT_EQ(d->HaikinKekkaFlag, 0);
    EXPECT_THAT(fe.editing, ElementsAre(false));
    EXPECT_THAT(fe.busy, ElementsAre(true, false));
}

// Every failure of a run ends in one place, whatever its type, at any step:
// told as 計算中止 with its text, results absent, a running rule-based pass
// told to end, the hourglass gone, nothing thrown.
TEST(CalcDriver, AnyExceptionEndsTheRunWithResultsAbsent) {
    enum class Step { InputCheck, Store };
    struct ThrowingFrontEnd : SpyFrontEnd {
        Step at;
        explicit ThrowingFrontEnd(Step s) : at(s) {}
        bool inputError() override {
            if (at == Step::InputCheck) throw std::bad_alloc();
            return false;
        }
        void storeControls() override { throw std::logic_error("a front-end fault"); }
    };
    for (Step step : {Step::InputCheck, Step::Store}) {
        SCOPED_TRACE(step == Step::Store ? "store" : "input check");
        zuv::test::TempDir dir;
        auto d = quayWall(dir.path());
        d->KeisanZumiFlag = 1;
        d->HaikinKekkaFlag = 1;
        d->RuleHaikinPass = RuleHaikinKbn::Ikkaime;
        ThrowingFrontEnd fe(step);
        ScriptedPrompt prompt;
        CalcResult r;
        ASSERT_NO_THROW(r = RunCalculation(*d, CalcKind::Automatic, fe, prompt, kCalcClock));
        EXPECT_EQ(r.status, CalcStatus::Failed);
        ASSERT_FALSE(prompt.asked.empty());
        const PromptRequest& last = prompt.asked.back();
        EXPECT_EQ(last.title, "計算中止");
        EXPECT_EQ(last.icon, PromptIcon::Critical);
        EXPECT_EQ(last.text, r.message);
        EXPECT_EQ(r.message, step == Step::Store ? "a front-end fault" : std::bad_alloc().what());
        EXPECT_EQ(d->KeisanZumiFlag, 0);
        EXPECT_EQ(d->HaikinKekkaFlag, 0);
        EXPECT_EQ(d->RuleHaikinPass, RuleHaikinKbn::Chuushi);
        EXPECT_THAT(fe.editing, ElementsAre(false));
        if (step == Step::Store)
            EXPECT_THAT(fe.busy, ElementsAre(true, false));
        else
            EXPECT_TRUE(fe.busy.empty());
    }
}

}  // namespace
}  // namespace zuv::design
