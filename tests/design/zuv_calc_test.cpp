// The headless program zuv-calc, run as a user runs it: on the bundled
// sample, and on data files it must refuse without writing anything.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <fstream>
#include "calculated_sample.h"
#include "data/calc_prep.h"
#include "data/data_file.h"
#include "data/data_session.h"
#include "data/item_bounds.h"
#include "design/calc_driver.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/prompt.h"
#include "support/sample_data.h"

#include "platform/text_file.h"
#include "support/killed_save.h"
#include "support/other_user.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

using zuv::test::copySample;
using zuv::test::ProgramRun;
using zuv::test::quoted;
using zuv::test::runCommand;
using zuv::test::zuvCalc;

// Opens a data file, changes it and writes it back.
void editDataFile(const fs::path& data, const std::function<void(zuv::data::DesignData&)>& edit) {
    auto d = zuv::data::makeDesignData();
    zuv::ScriptedPrompt prompt;
    ASSERT_TRUE(zuv::data::Open_DataFile(*d, data, prompt));
    edit(*d);
    zuv::data::Write_DataFile(*d, {});
}

// Writes `d` with the program's writer as NAME.zuv and its companion in
// the new folder `dir`/NAME; the data file's path.
fs::path saveUnder(zuv::data::DesignData& d, const fs::path& dir, const std::string& name) {
    const fs::path saved = dir / name / (name + ".zuv");
    fs::create_directories(saved.parent_path());
    d.DataFileName = saved;
    d.DataFileBase = saved.parent_path() / name;
    zuv::data::Write_DataFile(d, {});
    return saved;
}

// An output folder holding the reports of an earlier run.
fs::path outputsOfEarlierRun(const fs::path& dir) {
    const fs::path out = dir / "out";
    fs::create_directories(out);
    std::ofstream(out / "ChkSheet.pdt", std::ios::binary) << "earlier list";
    std::ofstream(out / "K1.pdt", std::ios::binary) << "earlier conditions";
    return out;
}

void expectUntouched(const fs::path& out) {
    EXPECT_EQ(zuv::test::fileBytes(out / "ChkSheet.pdt"), "earlier list");
    EXPECT_EQ(zuv::test::fileBytes(out / "K1.pdt"), "earlier conditions");
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 2);
}

// What the run prints (the files written, the checks' summary) is its
// account of itself: standard output on a full disk ends it with status 1
// and says so on standard error. It used to end with 0, the account lost.
TEST(ZuvCalc, AnOutputThatCannotBeWrittenIsNoSuccess) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    zuv::test::TempDir dir;
    const fs::path data = copySample(dir.path(), "quay_wall");
    const fs::path out = dir / "out";
    struct Case {
        const char* name;
        std::string args;
    } cases[] = {
        {"a run", "--out " + quoted(out) + " " + quoted(data)},
        {"the help", "--help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun r =
            runCommand(zuv::test::zuvCalcProgram() + " " + c.args + " 2>&1 >/dev/full");
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_THAT(r.output, HasSubstr("zuv-calc: standard output could not be written"));
    }
    // The run itself wrote its reports.
    EXPECT_TRUE(fs::is_regular_file(out / "K4.pdt"));
}

TEST(ZuvCalc, WritesTheInputListOfTheSample) {
    zuv::test::TempDir dir;
    const fs::path data = copySample(dir.path(), "quay_wall");
    const fs::path out = outputsOfEarlierRun(dir.path());
    const ProgramRun r = zuvCalc("--out " + quoted(out) + " " + quoted(data));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_THAT(r.output, HasSubstr("wrote " + (out / "ChkSheet.pdt").string()));
    EXPECT_THAT(r.output, HasSubstr("計算確認"));
    // The run deletes the reports of the earlier run and writes its own.
    EXPECT_NE(zuv::test::fileBytes(out / "K1.pdt"), "earlier conditions");
    const auto lines = zuv::readTextLines(out / "ChkSheet.pdt");
    ASSERT_GT(lines.size(), 200u);
    EXPECT_EQ(lines[0], "入力項目一覧");
    EXPECT_EQ(lines[4], "99  サンプル 係船岸ケーソン(-14m岸壁)");
    // The data file is only read.
    EXPECT_EQ(zuv::test::fileBytes(data),
              zuv::test::fileBytes(fs::path(ZUV_SAMPLE_DIR) / "quay_wall.zuv"));
}

// Every figure a report of the run refers to ("$0" or "$1", then blanks or a
// page template, then the figure name) was written by the same run.
TEST(ZuvCalc, EveryFigureReferenceOfTheSamplesResolves) {
    for (const std::string sample : {"quay_wall", "breakwater"}) {
        zuv::test::TempDir dir;
        const fs::path data = copySample(dir.path(), sample);
        const fs::path out = dir.path() / "out";
        const ProgramRun r = zuvCalc("--out " + quoted(out) + " " + quoted(data));
        EXPECT_EQ(r.status, 0) << r.output;
        for (const auto& e : fs::directory_iterator(out)) {
            std::string ext = e.path().extension().string();
            for (char& ch : ext)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            if (ext != ".pdt") continue;
            for (const std::string& line : zuv::readTextLines(e.path())) {
                if (line.rfind("$0", 0) != 0 && line.rfind("$1", 0) != 0) continue;
                const std::size_t at = line.find_last_of(' ');
                const std::string name = line.substr(at == std::string::npos ? 0 : at + 1);
                if (name.size() < 4 || name.substr(name.size() - 4) != ".pzk") continue;
                EXPECT_TRUE(fs::exists(out / name))
                    << sample << ": " << e.path().filename() << " refers to " << name;
            }
        }
    }
}

// The bundled caissons are designs their bars can meet: the automatic
// arrangement of each finds bars for every cell without the question
// 鉄筋量オーバー (no arrangement holds the checks), so every check of the
// limit-state samples, the breakwaters' chloride ions among them, passes.
TEST(ZuvCalc, EverySampleGetsItsBarsWithoutTheLargestBarsQuestion) {
    for (const std::string sample :
         {"quay_wall", "breakwater", "breakwater_head", "breakwater_h11"}) {
        zuv::test::TempDir dir;
        const fs::path data = copySample(dir.path(), sample);
        const fs::path out = dir.path() / "out";
        const ProgramRun r = zuvCalc("--no-largest-bars --out " + quoted(out) + " " + quoted(data));
        EXPECT_EQ(r.status, 0) << sample << "\n" << r.output.substr(0, 2000);
        EXPECT_EQ(r.output.find("鉄筋量オーバー"), std::string::npos) << sample;
        EXPECT_TRUE(fs::exists(out / "K4.pdt")) << sample;
        EXPECT_THAT(r.output, HasSubstr("Every check is satisfied: the largest ratio is "))
            << sample;
    }
}

// The breakwater-head sample runs the limit-state chain end to end: the
// reports of both check directions, every figure they refer to, and the
// files of the chain in its order.
TEST(ZuvCalc, TheBreakwaterHeadSampleRunsEndToEnd) {
    zuv::test::TempDir dir;
    const fs::path data = copySample(dir.path(), "breakwater_head");
    const fs::path out = dir.path() / "out";
    const ProgramRun r = zuvCalc("--out " + quoted(out) + " " + quoted(data));
    ASSERT_EQ(r.status, 0) << r.output;
    std::size_t at = 0;
    for (const char* f : {"ChkSheet.pdt", "K1.pdt", "K2.pdt", "Pattern.csv", "K3.pdt", "MoSoku.csv",
                          "MoTei.csv", "K4.pdt", "K5.pdt", "ChkG4.csv"}) {
        const std::size_t next = r.output.find("wrote " + (out / f).string(), at);
        ASSERT_NE(next, std::string::npos) << f << " missing or out of order\n" << r.output;
        at = next;
    }
    const auto has = [&](const char* report, const std::string& line) {
        const auto lines = zuv::readTextLines(out / report);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("K1.pdt", "$1  Gk1b.pfm"));
    EXPECT_TRUE(has("K2.pdt", "$M2 底版・フーチング－法線平行方向断面"));
    EXPECT_TRUE(has("K3.pdt", "$M3 法線平行方向断面"));
    EXPECT_TRUE(has("K4.pdt", "$M1 底版－堤頭方向"));
    // The fatigue report: each direction under its heading with its wall's
    // load summary, moments, stresses and lives; the standard direction's
    // footings with their shear sections.
    const auto k5 = zuv::readTextLines(out / "K5.pdt");
    const auto at5 = [&](const std::string& line) {
        return std::find(k5.begin(), k5.end(), line) - k5.begin();
    };
    const auto standard = at5("$M0 疲労限界状態の検討－標準方向");
    const auto head = at5("$M0 疲労限界状態の検討－堤頭方向");
    const auto end = static_cast<std::ptrdiff_t>(k5.size());
    ASSERT_LT(standard, head);
    ASSERT_LT(head, end);
    const auto between = [&](std::ptrdiff_t from, std::ptrdiff_t to, const std::string& line) {
        return std::find(k5.begin() + from, k5.begin() + to, line) != k5.begin() + to;
    };
    for (const std::string line : {"00   設計荷重のまとめ", "01  モーメントのまとめ",
                                   "01   疲労強度の算定", "$0  Hirou07-1.pfm"}) {
        EXPECT_TRUE(between(standard, head, line)) << line;
        EXPECT_TRUE(between(head, end, line)) << line;
    }
    EXPECT_TRUE(between(head, end, "01    法線直角方向側壁堤頭側の合成荷重を下表に示す"));
    EXPECT_TRUE(between(standard, head, "$H  Hirou08F.pfm"));
    for (const char* report : {"K2.pdt", "K3.pdt", "K4.pdt", "K5.pdt"})
        for (const std::string& line : zuv::readTextLines(out / report)) {
            if (line.rfind("$0", 0) != 0 && line.rfind("$1", 0) != 0) continue;
            const std::string name = line.substr(line.find_last_of(' ') + 1);
            // The viewer's own fixed figures (upper-case .PZK) are not written.
            if (name.size() < 4 || name.substr(name.size() - 4) != ".pzk") continue;
            EXPECT_TRUE(fs::exists(out / name)) << report << " refers to " << name;
        }
}

// Both samples run the limit-state chain to its end: the member design
// report and the two check files of the member design, and for the
// breakwater the fatigue report K5.pdt.
TEST(ZuvCalc, TheSamplesGetTheMemberDesignReportAndItsCheckFiles) {
    for (const std::string sample : {"quay_wall", "breakwater"}) {
        zuv::test::TempDir dir;
        const fs::path data = copySample(dir.path(), sample);
        const fs::path out = dir.path() / "out";
        fs::create_directories(out);
        std::ofstream(out / "ChkG4.csv", std::ios::binary) << "earlier check file";
        const ProgramRun r = zuvCalc("--out " + quoted(out) + " " + quoted(data));
        EXPECT_EQ(r.status, 0) << r.output;
        for (const char* f : {"K4.pdt", "ChkG4.csv"})
            EXPECT_THAT(r.output, HasSubstr("wrote " + (out / f).string())) << sample;
        const auto k4 = zuv::readTextLines(out / "K4.pdt");
        ASSERT_GT(k4.size(), 3u) << sample;
        EXPECT_EQ(k4[0], "部材の設計");
        EXPECT_EQ(k4[2], "$M0 部材の設計");
        EXPECT_NE(std::find(k4.begin(), k4.end(), "$M1 配筋結果－底版"), k4.end());
        const auto chk = zuv::readTextLines(out / "ChkG4.csv");
        ASSERT_FALSE(chk.empty());
        EXPECT_EQ(chk[0], "前壁水平外側") << sample;
        EXPECT_FALSE(zuv::readTextLines(out / "Chk_SyousaGenN.csv").empty()) << sample;
        EXPECT_EQ(fs::exists(out / "K5.pdt"), sample == "breakwater") << sample;
    }
}

// A run that stops before it starts deletes and writes nothing: a question
// answered No, or the corrected arrangement of a companion that holds no
// bars to keep (the bundled samples, never calculated), which the window does
// not offer 修正配筋 for. (A companion saved after an arrangement runs: the
// bar editor's tests.)
TEST(ZuvCalc, ARunStoppedBeforeItStartsTouchesNothing) {
    const struct {
        const char* option;
        const char* says;
    } cases[] = {
        {"--no", "いいえ"},
        {"--corrected", "holds no bar arrangement for --corrected to keep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        zuv::test::TempDir dir;
        const fs::path data = copySample(dir.path(), "quay_wall");
        const fs::path out = outputsOfEarlierRun(dir.path());
        const ProgramRun r =
            zuvCalc(std::string(c.option) + " --out " + quoted(out) + " " + quoted(data));
        EXPECT_EQ(r.status, 3) << r.output;
        EXPECT_THAT(r.output, HasSubstr(c.says));
        EXPECT_THAT(r.output, Not(HasSubstr("wrote")));
        expectUntouched(out);
    }
}

// The fatigue check of a limit-state breakwater reads its eight check points
// on the members' grids: a point off the grid (a bottom-slab point above 5,
// which the data file's own range 1 to 9 lets through) is refused by the input checks, naming the
// point as the check-point dialog labels it, before anything is deleted or written.
TEST(ZuvCalc, AFatigueCheckPointOffItsGridIsRefusedBeforeAnythingIsWritten) {
    struct Case {
        int direction, part, member;
        int16_t line, point;
        const char* named;
    };
    const Case cases[] = {
        {1, 1, 2, 1, 6, "「底版 MX スパン部」の格子点 6"},
        {2, 2, 2, 3, 9, "「底版 MY 支点部」の格子点 9"},
        {1, 2, 2, 1, 7, "「底版 MX 支点部」の格子点 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        zuv::test::TempDir dir;
        const fs::path data = copySample(dir.path(), "breakwater");
        editDataFile(data, [&](zuv::data::DesignData& d) {
            d.KentouTenK(c.direction, c.part, c.member) = c.line;
            d.KentouTenJ(c.direction, c.part, c.member) = c.point;
        });
        const fs::path out = outputsOfEarlierRun(dir.path());
        const ProgramRun r = zuvCalc("--out " + quoted(out) + " " + quoted(data));
        EXPECT_EQ(r.status, 3) << r.output;
        EXPECT_THAT(r.output, HasSubstr("[入力項目チェック]"));
        EXPECT_THAT(r.output, HasSubstr(std::string("疲労の検討点") + c.named));
        expectUntouched(out);
    }
}

// A sample saved with results in the window, then saved again with a new
// title and killed right after its data file was replaced: the data file is
// of the new save, its companion (the bars and the results flag) of the one
// before. The run refuses the pair with status 1, naming both files, which
// save each is of and where the other save's version lies, and writes and
// deletes nothing; the calculation of the same sample saved whole runs.
TEST(ZuvCalc, APairLeftByAnInterruptedSaveIsNotCalculated) {
    zuv::test::TempDir dir;
    const fs::path data = copySample(dir.path(), "quay_wall");
    const fs::path companion = fs::path(data).replace_extension(".zud");
    auto d = zuv::data::makeDesignData();
    zuv::ScriptedPrompt quiet;
    ASSERT_TRUE(zuv::data::Open_DataFile(*d, data, quiet));
    d->GyoumuMei = "中断された保存";
    d->HaikinKekkaFlag = 1;
    ASSERT_TRUE(zuv::test::saveKilledAfter(1, [&] { zuv::data::Write_DataFile(*d, {}); }));
    const fs::path out = outputsOfEarlierRun(dir.path());
    const ProgramRun r = zuvCalc("--out " + quoted(out) + " " + quoted(data));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_THAT(r.output, HasSubstr("zuv-calc: " + data.string() +
                                    ": its last save was interrupted; not read\n"));
    const std::string mine = zuv::test::ownedBy(::geteuid());
    EXPECT_THAT(r.output, HasSubstr("    データファイル「" + data.string() + "」" + mine +
                                    "\n      中断された保存のものです。前回の保存のものは"
                                    "同じフォルダの「quay_wall.zuv.tmp"));
    EXPECT_THAT(r.output, HasSubstr("    配筋データファイル「" + companion.string() + "」" + mine +
                                    "\n      前回の保存のものです。中断された保存のものは"
                                    "同じフォルダの「quay_wall.zud.tmp"));
    EXPECT_THAT(
        r.output,
        HasSubstr("\n  メイン画面で開くと、どちらの保存のファイルにそろえるかを選べます。\n"));
    expectUntouched(out);

    zuv::data::Write_DataFile(*d, {});
    const ProgramRun whole = zuvCalc("--out " + quoted(out) + " " + quoted(data));
    EXPECT_EQ(whole.status, 0) << whole.output;
}

TEST(ZuvCalc, AnsweringNoCreatesNoOutputFolder) {
    zuv::test::TempDir dir;
    const fs::path data = copySample(dir.path(), "quay_wall");
    const fs::path out = dir.path() / "new" / "out";
    const ProgramRun r = zuvCalc("--no --out " + quoted(out) + " " + quoted(data));
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_FALSE(fs::exists(dir.path() / "new")) << r.output;
    // Answered Yes, the same run creates it and writes into it.
    const ProgramRun yes = zuvCalc("--out " + quoted(out) + " " + quoted(data));
    EXPECT_EQ(yes.status, 0) << yes.output;
    EXPECT_TRUE(fs::exists(out / "ChkSheet.pdt")) << yes.output;
}

TEST(ZuvCalc, AFolderGivenAsTheDataFileIsNamedSo) {
    zuv::test::TempDir dir;
    const fs::path folder = dir.path() / "quay.zuv";
    fs::create_directories(folder);
    const fs::path out = outputsOfEarlierRun(dir.path());
    const ProgramRun r = zuvCalc("--out " + quoted(out) + " " + quoted(folder));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_THAT(r.output, HasSubstr(folder.string() + ": is a folder, not a data file"));
    EXPECT_THAT(r.output, ::testing::Not(HasSubstr("no such")));
    expectUntouched(out);
}

TEST(ZuvCalc, AnOutputFolderThatCannotBeOneIsRefusedPlainly) {
    zuv::test::TempDir dir;
    const fs::path data = copySample(dir.path(), "quay_wall");
    const fs::path file = dir.path() / "notes.txt";
    std::ofstream(file, std::ios::binary) << "notes";
    struct Case {
        fs::path out;
        std::string says;
    };
    // Links that lead nowhere and a loop are refused as what they are, before
    // the run asks its questions; they went on to fail creating the folder
    // ("File exists"), or were called a file.
    const fs::path dangling = dir.path() / "reports";
    fs::create_symlink("moved/reports", dangling);
    const fs::path loop = dir.path() / "loop";
    fs::create_symlink("loop", loop);
    const Case cases[] = {
        {file, file.string() + ": is a file, not a folder"},
        {file / "out", file.string() + ": is a file, not a folder"},
        {dangling, dangling.string() + ": is a link to moved/reports, which does not exist"},
        {dangling / "out",
         dangling.string() + ": is a link to moved/reports, which does not exist"},
        {loop, loop.string() + ": cannot be examined (" + std::strerror(ELOOP) + ")"},
    };
    for (const Case& c : cases) {
        const ProgramRun r = zuvCalc("--out " + quoted(c.out) + " " + quoted(data));
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_THAT(r.output, HasSubstr("zuv-calc: no work folder: " + c.says)) << r.output;
        // Not the library's text.
        EXPECT_THAT(r.output, ::testing::Not(HasSubstr("filesystem error"))) << r.output;
        EXPECT_THAT(r.output, ::testing::Not(HasSubstr("create_directories"))) << r.output;
    }
    EXPECT_EQ(zuv::test::fileBytes(file), "notes");
    EXPECT_FALSE(fs::exists(dir.path() / "moved"));
}

// An empty folder name (a variable of a script that was never set) names no
// folder: the run is refused as a bad command line, where it took the
// default work folder, the program folder, deleting the reports there.
TEST(ZuvCalc, AnEmptyOutputFolderNameIsABadCommandLine) {
    zuv::test::TempDir dir;
    const fs::path data = copySample(dir.path(), "quay_wall");
    for (const std::string& option : {std::string("--out ''"), std::string("--out=")}) {
        SCOPED_TRACE(option);
        const ProgramRun r = zuvCalc(option + " " + quoted(data));
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_THAT(r.output, HasSubstr("zuv-calc: --out needs a folder"));
        EXPECT_EQ(r.output.find("wrote "), std::string::npos) << "a report was written";
    }
}

TEST(ZuvCalc, NoWritableWorkFolderIsSaidOnce) {
    // A copy of the program whose folder takes no file (file size limit 0,
    // so even root cannot write there) and no home to fall back on.
    zuv::test::TempDir dir;
    const fs::path data = copySample(dir.path(), "quay_wall");
    const ProgramRun r =
        runCommand("trap '' XFSZ; ulimit -f 0; env -u HOME -u XDG_DATA_HOME " +
                   std::string(ZUV_PROGRAM_DIR) + "/zuv-calc " + quoted(data) + " 2>&1");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_THAT(r.output, HasSubstr("zuv-calc: 作業フォルダがありません: プログラムのフォルダ"));
    EXPECT_THAT(r.output,
                ::testing::Not(HasSubstr("作業フォルダがありません: 作業フォルダがありません")));
}

struct BadFile {
    const char* name;
    void (*spoil)(const fs::path& file);
    const char* says;
};

class ZuvCalcRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(ZuvCalcRefuses, WithAMessageAndExitOneWritingNothing) {
    zuv::test::TempDir dir;
    const fs::path data = copySample(dir.path(), "quay_wall");
    GetParam().spoil(data);
    const fs::path out = outputsOfEarlierRun(dir.path());
    const ProgramRun r = zuvCalc("--out " + quoted(out) + " " + quoted(data));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_THAT(r.output, HasSubstr(data.string()));
    EXPECT_THAT(r.output, HasSubstr(GetParam().says));
    EXPECT_THAT(r.output, ::testing::Not(HasSubstr("wrote")));
    expectUntouched(out);
}

void truncateHalf(const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }
void textForNumber(const fs::path& f) {
    std::string b = zuv::test::fileBytes(f);
    const auto at = b.find("\r\n3,1.5,-15\r\n");  // crown, top and bottom elevations
    ASSERT_NE(at, std::string::npos);
    b.replace(at, 13, "\r\n3,\"top\",-15\r\n");
    std::ofstream(f, std::ios::binary | std::ios::trunc) << b;
}
void newerVersion(const fs::path& f) {
    std::string b = zuv::test::fileBytes(f);
    ASSERT_EQ(b.substr(0, 4), "42\r\n");
    b.replace(0, 2, "43");
    std::ofstream(f, std::ios::binary | std::ios::trunc) << b;
}
void removeIt(const fs::path& f) { fs::remove(f); }
// Values the window's input page cannot show, written by the program's writer.
void reactionSideZero(const fs::path& f) {
    editDataFile(f, [](zuv::data::DesignData& d) { d.HanryokuData(2, 0).DaiGawa = 0; });
}
void numberBeyondAStoredValue(const fs::path& f) {
    editDataFile(
        f, [](zuv::data::DesignData& d) { d.Hyoukou(zuv::data::HyoukouIchi::Joutan) = 9.99e307; });
}

INSTANTIATE_TEST_SUITE_P(
    Files, ZuvCalcRefuses,
    ::testing::Values(BadFile{"Truncated", truncateHalf, "読み込み中にエラー発生"},
                      BadFile{"TextWhereANumberStands", textForNumber, "読み込み中にエラー発生"},
                      BadFile{"NewerVersion", newerVersion, "newer version"},
                      BadFile{"Missing", removeIt, "no such data file"},
                      BadFile{"AReactionSideNeitherInnerNorOuter", reactionSideZero,
                              "HanryokuData(2,0).DaiGawa: 値 0 は 1、2 のいずれでもありません"},
                      BadFile{"ANumberBeyondWhatAStoredValueHolds", numberBeyondAStoredValue,
                              "値 9.99E+307 は大きすぎます"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZuvCalc, RefusesToCalculateWithoutItsShippedTables) {
    // A copy of the program in a folder without Khyo.new and the bar tables.
    zuv::test::TempDir dir;
    const fs::path bin = dir.path() / "bin";
    fs::create_directories(bin);
    fs::copy_file(fs::path(ZUV_PROGRAM_DIR) / "zuv-calc", bin / "zuv-calc");
    const fs::path data = copySample(dir.path(), "quay_wall");
    const fs::path out = outputsOfEarlierRun(dir.path());
    const ProgramRun r = runCommand(quoted(bin / "zuv-calc") + " --out " + quoted(out) + " " +
                                    quoted(data) + " 2>&1");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_THAT(r.output, HasSubstr("Khyo.newファイルの読み込み失敗"));
    expectUntouched(out);
}

// The outputs left in the work folder by a run of other data with more
// locations (figures numbered beyond this run's), and the settlement
// program's report and figure of earlier data: a run stopped at its question
// leaves them, a run deletes them and lists as written only the files it
// wrote. The report viewer showed the old FT.pdt as the settlement check of
// this caisson, and the run listed every figure of the folder as written,
// F連力図.pzk and a figure of the engineer's own among them.
TEST(ZuvCalc, ARunListsAndLeavesOnlyItsOwnReportsAndFigures) {
    zuv::test::TempDir dir;
    const fs::path data = copySample(dir.path(), "quay_wall");
    const fs::path out = dir / "out";
    fs::create_directories(out);
    const std::vector<std::string> earlier = {"FT.pdt", "F連力図.pzk", "K側Uti99.pzk", "KM99.pzk",
                                              "K9.pdt"};
    for (const std::string& name : earlier) zuv::test::writeBytes(out / name, "earlier " + name);
    zuv::test::writeBytes(out / "notes.pzk", "the engineer's own");

    ProgramRun r = zuvCalc("--no --out " + quoted(out) + " " + quoted(data));
    EXPECT_EQ(r.status, 3) << r.output;
    for (const std::string& name : earlier) {
        EXPECT_TRUE(fs::exists(out / name)) << name << " went with a run that did not start";
    }

    r = zuvCalc("--out " + quoted(out) + " " + quoted(data));
    EXPECT_EQ(r.status, 0) << r.output;
    for (const std::string& name : earlier) {
        EXPECT_FALSE(fs::exists(out / name)) << name << " of earlier data stayed";
    }
    EXPECT_THAT(r.output, HasSubstr("deleted " + (out / "FT.pdt").string()));
    EXPECT_EQ(zuv::test::fileBytes(out / "notes.pzk"), "the engineer's own");
    // Every file listed was written by the run, and every figure in the
    // folder but the engineer's own is listed.
    std::set<std::string> listed;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("wrote ", 0) == 0) listed.insert(line.substr(6, line.rfind(" (") - 6));
    for (const std::string& file : listed) {
        EXPECT_NE(zuv::test::fileBytes(file).rfind("earlier ", 0), 0u) << file;
    }
    EXPECT_FALSE(listed.contains((out / "notes.pzk").string()));
    for (const auto& e : fs::directory_iterator(out))
        if (e.path().extension() == ".pzk" && e.path().filename() != "notes.pzk") {
            EXPECT_TRUE(listed.contains(e.path().string())) << e.path();
        }
}

// A bar table holding a pair of sizes twice in one pitch group with two
// areas (D13 at 25 cm given again as 50680, its 506.8 mm2/m in the wrong
// unit) gave the run two areas for one set of bars. The run is refused
// before anything is written, naming the file, the line and both rows.
TEST(ZuvCalc, ABarTableHoldingAPairTwiceWithAnotherAreaIsRefused) {
    zuv::test::TempDir dir;
    const fs::path bin = dir.path() / "bin";
    fs::create_directories(bin);
    fs::copy_file(fs::path(ZUV_PROGRAM_DIR) / "zuv-calc", bin / "zuv-calc");
    for (const char* table : {"Khyo.new", "NewTekTCVN.Dat", "NewTek.Dat"})
        fs::copy_file(fs::path(ZUV_RESOURCE_DIR) / table, bin / table);
    // The shipped table's row of D13 at 25 cm, and its lines.
    std::string text = zuv::test::fileBytes(bin / "NewTek.Dat");
    const auto lineAt = [&](std::size_t at) {
        return 1 + std::count(text.begin(), text.begin() + static_cast<long>(at), '\n');
    };
    const std::size_t first = text.find("\r\n25,13,0,506.8");
    const std::size_t end = text.find("\r\n999,");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    text.insert(end + 2, "25,13,0,50680.00\r\n");
    zuv::test::writeBytes(bin / "NewTek.Dat", text);
    const fs::path data = copySample(dir.path(), "quay_wall");
    const fs::path out = outputsOfEarlierRun(dir.path());
    const ProgramRun r = runCommand(quoted(bin / "zuv-calc") + " --out " + quoted(out) + " " +
                                    quoted(data) + " 2>&1");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_THAT(r.output, HasSubstr("NewTek.Datファイルの読み込み失敗"));
    EXPECT_THAT(r.output, HasSubstr("鉄筋径 13 の配筋が " + std::to_string(lineAt(first + 2)) +
                                    " 行目（ピッチ 25 cm、鉄筋量 506.8 mm2/m）と同じピッチの組で"
                                    "鉄筋量 50680 mm2/m として重ねて書かれています（ファイル " +
                                    (bin / "NewTek.Dat").string() + "、" +
                                    std::to_string(lineAt(end + 2)) + " 行目）"));
    expectUntouched(out);
}

TEST(ZuvCalc, CommandLine) {
    ProgramRun r = zuvCalc("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(r.output, HasSubstr("usage: zuv-calc [options] DATAFILE"));
    EXPECT_THAT(r.output, HasSubstr("--out DIR"));
    r = zuvCalc("");
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.output, HasSubstr("no data file"));
    r = zuvCalc("--frobnicate x.zuv");
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.output, HasSubstr("unknown option --frobnicate"));
    r = zuvCalc("--help");
    EXPECT_THAT(r.output, HasSubstr("--rules"));
    EXPECT_THAT(r.output, HasSubstr("自動配筋ルール付加"));
    r = zuvCalc("--rules --corrected x.zuv");
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.output, HasSubstr("--rules"));
}

// A data file whose name begins with '-' is named after "--", which ends
// the options, or with its folder; alone it is refused as an unknown option
// that names the way. An option given where --out wants its folder is no
// folder: taken for one, "--out --corrected x.zuv" created a folder named
// "--corrected" and ran the automatic arrangement into it.
TEST(ZuvCalc, ANameBeginningWithADashIsTakenOnlyAsTheCommandLineSays) {
    zuv::test::TempDir dir;
    const fs::path samples = ZUV_SAMPLE_DIR;
    fs::copy_file(samples / "quay_wall.zuv", dir / "-case.zuv");
    fs::copy_file(samples / "quay_wall.zud", dir / "-case.zud");
    const std::string in = "cd " + quoted(dir.path()) + " && " + zuv::test::zuvCalcProgram();
    struct Case {
        const char* name;
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"after --", "--out out1 -- -case.zuv", 0, "wrote "},
        {"with its folder", "--out out2 ./-case.zuv", 0, "wrote "},
        {"alone", "--out out3 -case.zuv", 2,
         "unknown option -case.zuv (a data file whose name begins with '-' is named after --"},
        {"an option for the folder", "--out --corrected -- -case.zuv", 2,
         "--out needs a folder, not --corrected"},
        {"an option for the folder, joined", "--out=--no -- -case.zuv", 0, "wrote "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun r = runCommand(in + " " + c.args + " 2>&1");
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_THAT(r.output, HasSubstr(c.says));
        if (c.status != 0) {
            EXPECT_THAT(r.output, Not(HasSubstr("wrote "))) << "a report was written";
        }
    }
    // The runs wrote into the folders named, and only there.
    EXPECT_TRUE(fs::is_regular_file(dir / "out1" / "K4.pdt"));
    EXPECT_TRUE(fs::is_regular_file(dir / "out2" / "K4.pdt"));
    EXPECT_TRUE(fs::is_regular_file(dir / "--no" / "K4.pdt"));
    EXPECT_FALSE(fs::exists(dir / "out3"));
    EXPECT_FALSE(fs::exists(dir / "--corrected"));
    const ProgramRun help = zuvCalc("--help");
    EXPECT_THAT(help.output,
                HasSubstr("zuv-calc [options] -- DATAFILE   (DATAFILE may begin with '-')"));
    EXPECT_THAT(help.output, HasSubstr("zuv-calc -- -case.zuv"));
}

// The rule-based arrangement: the automatic calculation, the rules, the
// corrected calculation writing the reports; 計算終了 after the second pass
// only. The allowable-stress breakwater follows every rule.
TEST(ZuvCalc, TheRuleBasedArrangementRunsBothPasses) {
    zuv::test::TempDir dir;
    const fs::path data = copySample(dir.path(), "breakwater_h11");
    const fs::path out = dir.path() / "out";
    const ProgramRun r = zuvCalc("--rules --out " + quoted(out) + " " + quoted(data));
    EXPECT_EQ(r.status, 0) << r.output;
    const auto first = r.output.find("first pass (自動配筋):");
    const auto second = r.output.find("second pass (修正配筋):");
    ASSERT_NE(first, std::string::npos) << r.output;
    ASSERT_NE(second, std::string::npos) << r.output;
    EXPECT_LT(first, second);
    EXPECT_THAT(r.output.substr(second), HasSubstr("wrote " + (out / "K4.pdt").string()));
    EXPECT_THAT(r.output, HasSubstr("The rules were applied"));
    const auto ends = r.output.find("計算終了");
    ASSERT_NE(ends, std::string::npos);
    EXPECT_EQ(r.output.find("計算終了", ends + 1), std::string::npos);
    EXPECT_EQ(r.output.find("ルール付加の配筋不能"), std::string::npos);
    EXPECT_TRUE(fs::exists(out / "K4.pdt"));
}

// The rules arrange only the cells they reach: with the upper bar limit at
// D22 (list index 5) the breakwater's rule pass leaves no cell it arranged
// failing, but cells it never tries keep automatic bars that fail their
// checks. The run says the former, not that every cell passes, and the
// summary names the others with status 6.
TEST(ZuvCalc, TheRulePassClaimsOnlyTheCellsItArranged) {
    zuv::test::TempDir dir;
    const fs::path data = copySample(dir.path(), "breakwater");
    editDataFile(data, [](zuv::data::DesignData& d) { d.TekkinJougen = 5; });
    const ProgramRun r = zuvCalc("--rules --out " + quoted(dir / "out") + " " + quoted(data));
    EXPECT_EQ(r.status, 6) << r.output.substr(0, 3000);
    EXPECT_THAT(r.output,
                HasSubstr("The rules were applied: no cell they arranged is left failing."));
    EXPECT_EQ(r.output.find("every ruled cell passes"), std::string::npos);
    EXPECT_THAT(r.output, HasSubstr("Cells whose checks are not satisfied:\n"));
}

// Each file listed is printed with the lines it holds at the end of the run,
// as readTextLines reads them (none for a file no longer there): also the
// files of the first pass of the rule-based arrangement, which the second
// pass writes again, and the check files grown block by block.
TEST(ZuvCalc, EveryFileListedIsPrintedWithTheLinesItHolds) {
    zuv::test::TempDir dir;
    for (const char* sample : {"breakwater_h11", "breakwater"}) {
        const fs::path data = copySample(dir.path(), sample);
        const fs::path out = dir.path() / (std::string(sample) + "_out");
        const ProgramRun r = zuvCalc("--rules --out " + quoted(out) + " " + quoted(data));
        ASSERT_NE(r.status, 1) << r.output;
        std::istringstream lines(r.output);
        int listed = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("wrote ", 0) != 0) continue;
            const auto open = line.rfind(" (");
            ASSERT_NE(open, std::string::npos) << line;
            const fs::path file = line.substr(6, open - 6);
            const std::size_t holds = fs::exists(file) ? zuv::readTextLines(file).size() : 0;
            EXPECT_EQ(line.substr(open), " (" + std::to_string(holds) + " lines)") << line;
            ++listed;
        }
        EXPECT_GT(listed, 20) << r.output;
        EXPECT_THAT(r.output, HasSubstr("wrote " + (out / "Chk_Mo_So.csv").string()));
    }
}

// The limit-state breakwater given chloride data that no bars can meet (Dk
// 0.82 cm2/year: C0 4.5 kg/m3 behind 5 cm of cover gives x = 5/(2·√(0.82·50))
// = 0.39 and Cd = 1.3·4.5·(1 − erf 0.39) = 3.4 > Clim 1.2 even without a
// crack) fails its chloride check whatever the bars: the rules cannot make
// those cells pass, say so per location, keep the automatic bars and end with
// status 5.
TEST(ZuvCalc, CellsTheRulesCannotMakePassEndWithStatusFive) {
    zuv::test::TempDir dir;
    const fs::path data = copySample(dir.path(), "breakwater");
    editDataFile(data, [](zuv::data::DesignData& d) { d.Enka.Dk = 0.82; });
    const fs::path out = dir.path() / "out";
    const ProgramRun r = zuvCalc("--rules --out " + quoted(out) + " " + quoted(data));
    EXPECT_EQ(r.status, 5) << r.output.substr(0, 2000);
    // The message has no title of its own: no empty brackets before it.
    EXPECT_THAT(r.output, HasSubstr("\n! ルール付加の配筋不能です。BNo = 1\n"));
    EXPECT_THAT(r.output, HasSubstr("they keep the\nbars of the automatic arrangement:"));
    EXPECT_TRUE(fs::exists(out / "K4.pdt"));
}

// The ratios γi·Cd/Clim that the summary prints for the chloride check.
std::vector<double> chlorideRatios(const std::string& output) {
    std::vector<double> out;
    const std::string key = "塩化物イオン γi・Cd/Clim ";
    for (std::size_t at = output.find(key); at != std::string::npos; at = output.find(key, at + 1))
        out.push_back(std::stod(output.substr(at + key.size(), 8)));
    return out;
}

// zuv-calc's automatic arrangement of the breakwater sample changed by
// `edit` (through the data-file writer), into dir/out.
ProgramRun runOnEditedBreakwater(const fs::path& dir,
                                 const std::function<void(zuv::data::DesignData&)>& edit) {
    const fs::path data = copySample(dir, "breakwater");
    editDataFile(data, edit);
    return zuvCalc("--out " + quoted(dir / "out") + " " + quoted(data));
}

// The limit-state breakwater with the chloride data of the test above, run
// by the automatic arrangement: no bars meet the chloride check, so each
// cell asks 鉄筋量オーバー and the answer Yes takes the largest bars. Every
// report is written, but the run is not a success: the summary names the
// check points and cells whose checks are not satisfied, the question is
// counted with the cells it concerned, and the exit status is 6. Every
// chloride ratio the summary lists lies above 1: only checks not satisfied
// are listed.
TEST(ZuvCalc, AFailingCheckIsToldAndEndsWithStatusSix) {
    zuv::test::TempDir dir;
    const fs::path out = dir.path() / "out";
    const ProgramRun r =
        runOnEditedBreakwater(dir.path(), [](zuv::data::DesignData& d) { d.Enka.Dk = 0.82; });
    EXPECT_EQ(r.status, 6) << r.output.substr(0, 3000);
    EXPECT_TRUE(fs::exists(out / "K4.pdt"));
    EXPECT_TRUE(fs::exists(out / "K5.pdt"));
    EXPECT_EQ(r.output.find("Every check is satisfied"), std::string::npos);
    EXPECT_THAT(r.output, HasSubstr("Checks not satisfied at "));
    EXPECT_THAT(r.output, HasSubstr("Cells whose checks are not satisfied:\n"));
    const auto ratios = chlorideRatios(r.output);
    ASSERT_FALSE(ratios.empty());
    for (double v : ratios) EXPECT_GT(v, 1.0);
    // The largest-bars question, asked for many cells: each repetition
    // names its cell, and the run ends with the count and the cells.
    EXPECT_THAT(r.output,
                HasSubstr("で鉄筋量オーバー\n最大鉄筋径を配筋し計算を続行しますか？\n  asked "));
    EXPECT_THAT(r.output, HasSubstr("[警告！] again (2): "));
    // The first wall location has 9 points (8 plate divisions) and 5 moment
    // lines (Ⅰ, Ⅱ, Ⅲ, Ⅰ’, Ⅲ’): 45 cells, each asked once.
    const std::string wall = "法線直角方向側壁港外側－水平方向内側鉄筋";
    EXPECT_THAT(r.output,
                HasSubstr("asked 45 times, for: " + wall + " 点1 Ⅰ, " + wall + " 点1 Ⅱ, "));
}

// The breakwater with one more room across the face line (5 × 5 rooms),
// written by the project's writer, with bars up to D22: the automatic
// arrangement takes the largest bars where nothing smaller holds, and the
// checks those bars do not meet are told, with status 6. (The added room E
// reaches beyond the 20 m of the calm reaction, so its permanent load changes
// sign within it; with both parts of that load the bars up to D29 of the
// sample hold everywhere, and the run is a success.)
TEST(ZuvCalc, TheBreakwaterWithFiveByFiveRoomsIsNotReportedAsASuccess) {
    zuv::test::TempDir dir;
    const ProgramRun r = runOnEditedBreakwater(dir.path(), [](zuv::data::DesignData& d) {
        d.Shitsusuu(zuv::data::ShitsusuuIchi::Chokkaku) = 5;
        d.TekkinJougen = 5;  // D22 of the JIS series
    });
    EXPECT_EQ(r.status, 6) << r.output.substr(0, 3000);
    EXPECT_THAT(r.output, HasSubstr("鉄筋量オーバー"));
    EXPECT_THAT(r.output, HasSubstr("Checks not satisfied at "));
    // The slab of the added room E is one of them.
    EXPECT_THAT(r.output, HasSubstr("\n  底版Ｅ室－法線直角方向下側鉄筋: largest "));
}

// The breakwater calculated with JIS bars, then switched to the TCVN series
// and calculated again keeping those bars (修正配筋): the footing faces whose
// JIS bars the TCVN table lacks cannot be checked in shear, which the
// engineer is told, once with every other place of the run; K5 names each
// such face. A footing with such a face was not checked, so it cannot pass,
// nor has it failed a check: both footings (the landward one has no face
// checked at all) are listed as fatigue not judged under the largest wave,
// with why, never as OUT, as the summary dialog shows them "---", and the
// run does not end as a success.
TEST(ZuvCalc, AFootingFaceWithoutTabulatedBarsIsNotToldAsPassingTheFatigueCheck) {
    zuv::test::TempDir dir;
    auto d = zuv::test::calculatedSample("breakwater.zuv", dir.path());
    ASSERT_TRUE(d);
    d->TekkinKikaku = zuv::data::TekkinKikakuKbn::TCVN;
    const fs::path saved = saveUnder(*d, dir.path(), "tcvn");

    const fs::path out = dir.path() / "out";
    const ProgramRun r = zuvCalc("--corrected --out " + quoted(out) + " " + quoted(saved));
    EXPECT_EQ(r.status, 6) << r.output.substr(0, 3000);
    EXPECT_THAT(r.output, Not(HasSubstr("鉄筋量を求められませんでした。")));
    EXPECT_THAT(r.output, HasSubstr("\n  フーチング上下鉄筋 港内側 下面\n"));
    const std::string k5 = zuv::fromCp932(zuv::test::fileBytes(out / "K5.pdt"));
    for (const char* face :
         {"港外側フーチング上側", "港内側フーチング上側", "港内側フーチング下側"})
        EXPECT_THAT(k5,
                    HasSubstr(std::string("03    ") + face + "\r\n$0  1行.pfm\r\n00     " + face +
                              "：鉄筋量を求められないため、せん断に対する疲労寿命を算定でき"
                              "ない\r\n"))
            << face;
    const std::string notJudged =
        "\nFatigue not judged, its checks not made (疲労強度の照査 \"---\"):\n";
    ASSERT_THAT(r.output, HasSubstr(notJudged));
    const std::string after = r.output.substr(r.output.find(notJudged));
    for (const char* footing : {"フーチング 港外側 (最大波)", "フーチング 港内側 (最大波)"}) {
        EXPECT_THAT(after, HasSubstr(std::string("\n  ") + footing + ": bars without area"));
        EXPECT_THAT(r.output, Not(HasSubstr(std::string("\n  ") + footing + "\n")));
    }
}

// A data file whose caisson bottom lies above its top is refused by the
// input checks of the window, before anything is written or created.
TEST(ZuvCalc, ADataFileFailingAnInputCheckWritesNothing) {
    zuv::test::TempDir dir;
    const fs::path data = copySample(dir.path(), "quay_wall");
    editDataFile(data, [](zuv::data::DesignData& d) {
        d.Hyoukou(zuv::data::HyoukouIchi::Katan) = d.Hyoukou(zuv::data::HyoukouIchi::Joutan) + 1;
    });
    const fs::path out = dir.path() / "out";
    const ProgramRun r = zuvCalc("--out " + quoted(out) + " " + quoted(data));
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_THAT(r.output, HasSubstr("[入力項目チェック] 入力データエラー"));
    EXPECT_THAT(r.output, HasSubstr("堤体寸法（1）のｹｰｿﾝ上端≦ｹｰｿﾝ下端です（差が0.01m未満）。"
                                    "ｹｰｿﾝ上端＞ｹｰｿﾝ下端にしてください！"));
    EXPECT_FALSE(fs::exists(out)) << r.output;
}

// A limit-state breakwater whose fatigue wave table holds no wave-height
// rank (every rank deleted, the largest wave with them) was calculated and
// its bottom slab judged OUT under a wave crest with no bottom reaction,
// exit status 6. It is refused as the run starts, in the words of the input
// checks and naming the fatigue page's tab (exit status 3): no report is
// written and the settlement report of an earlier check in the work folder
// stays.
TEST(ZuvCalc, ABreakwaterWithoutFatigueWaveRanksIsRefusedAndNothingIsWritten) {
    zuv::test::TempDir dir;
    const fs::path data = copySample(dir.path(), "breakwater");
    editDataFile(data, [](zuv::data::DesignData& d) {
        for (int r = 1; r <= 15; ++r) zuv::data::DeleteWaveRank(d.NamiHirou(0), r);
    });
    const fs::path out = dir.path() / "out";
    fs::create_directories(out);
    std::ofstream(out / "FT.pdt", std::ios::binary) << "settlement";
    const ProgramRun r = zuvCalc("--out " + quoted(out) + " " + quoted(data));
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_THAT(r.output, HasSubstr("[入力項目チェック] 入力データエラー\n"
                                    "疲労限界の「最大波高」タブに波高ランクがありません"));
    EXPECT_THAT(r.output, Not(HasSubstr("wrote")));
    EXPECT_THAT(r.output, Not(HasSubstr("Fatigue judged OUT")));
    EXPECT_FALSE(fs::exists(out / "K5.pdt"));
    EXPECT_EQ(zuv::test::fileBytes(out / "FT.pdt"), "settlement");
}

// Two refusals come once the run has started, after the --out folder is
// made: a wall too thin for its cover (8 cm less the 7 cm cover and the bar
// layers) and a limit-state breakwater whose fatigue table has no largest
// wave. Such a run writes nothing, and the folders it made for --out (the
// folder and those missing above it) are removed again; they used to stay,
// empty. A folder that was there before, and a link to one, stay as they
// were.
TEST(ZuvCalc, FoldersMadeForARunRefusedAsItStartsAreRemovedAgain) {
    const struct Refusal {
        const char* name;
        const char* sample;
        const char* options;
        std::function<void(zuv::data::DesignData&)> edit;
        const char* says;
    } refusals[] = {
        {"a wall too thin", "quay_wall", "",
         [](zuv::data::DesignData& d) { d.HekiAtsu.Zenpeki = 0.08; }, "有効厚が足りません！"},
        {"a wall too thin, --rules", "quay_wall", "--rules ",
         [](zuv::data::DesignData& d) { d.HekiAtsu.Zenpeki = 0.08; }, "有効厚が足りません！"},
        {"no largest fatigue wave", "breakwater", "",
         [](zuv::data::DesignData& d) {
             for (int r = 1; r <= 15; ++r) zuv::data::DeleteWaveRank(d.NamiHirou(0), r);
         },
         "疲労限界の「最大波高」タブに波高ランクがありません"},
    };
    // Where the reports were to go (under the test's folder); the folders
    // there before; what is left after the run.
    const struct Place {
        const char* name;
        const char* out;
        std::vector<const char*> before;
        std::vector<const char*> removed;
    } places[] = {
        {"two folders made", "new/deeper", {}, {"new/deeper", "new"}},
        {"one made in the user's", "had/out", {"had"}, {"had/out"}},
        {"the user's empty folder", "had", {"had"}, {}},
        {"a link to the user's folder", "link", {"had"}, {}},
    };
    for (const Refusal& c : refusals) {
        for (const Place& at : places) {
            SCOPED_TRACE(std::string(c.name) + ", " + at.name);
            zuv::test::TempDir dir;
            const fs::path data = copySample(dir.path(), c.sample);
            editDataFile(data, c.edit);
            for (const char* f : at.before) fs::create_directories(dir / f);
            if (std::string(at.out) == "link")
                fs::create_directory_symlink(dir / "had", dir / "link");
            const fs::path out = dir / at.out;
            const ProgramRun r =
                zuvCalc(std::string(c.options) + "--out " + quoted(out) + " " + quoted(data));
            EXPECT_EQ(r.status, 3) << r.output;
            EXPECT_THAT(r.output, HasSubstr(c.says));
            EXPECT_THAT(r.output, Not(HasSubstr("wrote")));
            for (const char* f : at.removed) {
                EXPECT_FALSE(fs::exists(fs::symlink_status(dir / f))) << f << "\n" << r.output;
                EXPECT_THAT(r.output, HasSubstr("removed " + (dir / f).string() + " ("));
            }
            for (const char* f : at.before) {
                EXPECT_TRUE(fs::is_directory(dir / f)) << f;
                EXPECT_TRUE(fs::is_empty(dir / f)) << f;
            }
            if (std::string(at.out) == "link") { EXPECT_TRUE(fs::is_symlink(dir / "link")); }
            if (at.removed.empty()) { EXPECT_THAT(r.output, Not(HasSubstr("removed "))); }
        }
    }
}

// The internal water level after completion is the top of the filling. In
// the quay-wall sample (top +1.5, bottom −15.0, slab 0.7, so the slab's upper
// face at −14.3) a level of −20.0 below the caisson stopped the run after
// ChkSheet.pdt and K1.pdt were written ("側壁の作用高さが0以下"), and +5.0
// above the top calculated without a word. Both are refused by the input
// checks before anything is written or created; the levels at either end
// calculate.
TEST(ZuvCalc, AnInternalWaterLevelOutsideTheCaissonIsRefusedBeforeAnythingIsWritten) {
    const char* const kBelowTheSlab =
        "設計条件(1)の完成後の内部水位(m)が底版の上面（堤体寸法（1）のｹｰｿﾝ下端＋厚さ(m) 底版）より"
        "低くなっています！";
    const char* const kAboveTheTop =
        "設計条件(1)の完成後の内部水位(m)が堤体寸法（1）のｹｰｿﾝ上端を超えています！";
    const struct {
        double level;
        const char* message;  // "" calculates
    } cases[] = {
        {-20.0, kBelowTheSlab},
        {-14.301, kBelowTheSlab},
        {5.0, kAboveTheTop},
        {1.501, kAboveTheTop},
        {-14.3, ""},
        {1.5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        zuv::test::TempDir dir;
        const fs::path data = copySample(dir.path(), "quay_wall");
        editDataFile(data, [&](zuv::data::DesignData& d) {
            ASSERT_EQ(d.Hyoukou(zuv::data::HyoukouIchi::Joutan), 1.5);
            ASSERT_EQ(d.Hyoukou(zuv::data::HyoukouIchi::Katan), -15.0);
            ASSERT_EQ(d.Sunpou(zuv::data::SunpouIchi::Teiban), 0.7);
            d.Hyoukou(zuv::data::HyoukouIchi::NaibuSuii) = c.level;
        });
        const fs::path out = dir.path() / "out";
        const ProgramRun r = zuvCalc("--out " + quoted(out) + " " + quoted(data));
        if (*c.message) {
            EXPECT_EQ(r.status, 3) << r.output;
            EXPECT_THAT(r.output, HasSubstr(std::string("[入力項目チェック] 入力データエラー\n") +
                                            c.message));
            EXPECT_THAT(r.output, Not(HasSubstr("wrote")));
            EXPECT_FALSE(fs::exists(out)) << r.output;
        } else {
            EXPECT_THAT(r.output, Not(HasSubstr("入力データエラー")));
            EXPECT_THAT(r.output, Not(HasSubstr("作用高さ")));
            EXPECT_TRUE(fs::exists(out / "K4.pdt")) << r.output;
        }
    }
}

// A run that stops after it has written reports lists what it wrote,
// ChkSheet.pdt and K1.pdt among them, and ends with status 1. The list used
// to end with the failure alone, the files standing as written reports; the
// run now says that they are an unfinished run's. The run stops as on a disk
// that fills: its files may not grow beyond 5 KiB (10 blocks of 512 bytes,
// the shell's unit; the signal of the limit ignored, so that the write fails
// instead), which the input list and K1.pdt are within and a bottom-slab
// figure (over 6 KiB) or K2.pdt is not.
ProgramRun runWithSmallFiles(const fs::path& dir) {
    const fs::path data = copySample(dir, "quay_wall");
    fs::create_directories(dir / "out");
    return runCommand("trap '' XFSZ; ulimit -f 10; " + zuv::test::zuvCalcProgram() + " --out " +
                      quoted(dir / "out") + " " + quoted(data) + " 2>&1");
}

// zuv-calc on the quay-wall sample into dir/out, where a folder stands in
// the place of the output `name`.
ProgramRun runBesideAFolderNamed(const fs::path& dir, const char* name) {
    const fs::path data = copySample(dir, "quay_wall");
    fs::create_directories(dir / "out" / name);
    return zuvCalc("--out " + quoted(dir / "out") + " " + quoted(data));
}

// A folder standing where an output goes is found before the run deletes or
// writes anything: status 1, the folder named, nothing written. The run used
// to write the input list and K1.pdt and stop at K2.pdt.
TEST(ZuvCalc, AFolderUnderAnOutputsNameStopsTheRunBeforeItWritesAnything) {
    zuv::test::TempDir dir;
    const fs::path out = dir.path() / "out";
    const ProgramRun r = runBesideAFolderNamed(dir.path(), "K2.pdt");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_THAT(r.output, HasSubstr("ファイル " + (out / "K2.pdt").string() +
                                    " に書き込めません: 同じ名前のフォルダがあります"));
    EXPECT_THAT(r.output, Not(HasSubstr("wrote ")));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(out)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"K2.pdt"});
}

TEST(ZuvCalc, ARunStoppedAfterWritingSaysItsFilesAreAnUnfinishedRuns) {
    zuv::test::TempDir dir;
    const fs::path out = dir.path() / "out";
    const ProgramRun r = runWithSmallFiles(dir.path());
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_THAT(r.output, HasSubstr("File too large"));
    EXPECT_THAT(r.output, HasSubstr("wrote " + (out / "ChkSheet.pdt").string()));
    EXPECT_THAT(r.output, HasSubstr("wrote " + (out / "K1.pdt").string()));
    EXPECT_THAT(r.output, HasSubstr("zuv-calc: the calculation failed: "));
    EXPECT_THAT(r.output, HasSubstr("The run did not finish: the "));
    EXPECT_THAT(r.output, HasSubstr(" files listed above were written before it stopped and are"
                                    " not the results of a whole run."));
    EXPECT_THAT(r.output, Not(HasSubstr("The calculation is complete")));
}

// A safety factor of 0 in a limit-state data file would divide by zero in
// the member design: the run is refused as the window refuses it, naming the
// factor by its tab, table and cell and the range (from 0.01), before
// anything is written or created. The same factor under the allowable-stress
// method, which does not read it, stops nothing: that design runs whole.
// 0.01, the least of the range, is calculated under the limit-state method.
TEST(ZuvCalc, ALimitStateSafetyFactorOfZeroIsRefusedBeforeAnythingIsWritten) {
    zuv::test::TempDir dir;
    const fs::path data = copySample(dir.path(), "quay_wall");
    editDataFile(data, [](zuv::data::DesignData& d) {
        ASSERT_EQ(d.SekkeiHouhou, zuv::data::SekkeiHouhouKbn::Genkai);
        d.AnzenKeisuuB.NamiTeiban_Youatsu = 0;
    });
    const std::string refusal =
        "[入力項目チェック] 入力データエラー\n"
        "係数２の荷重の組合せと荷重係数(γｆ)－防波堤 波力作用時 底版 "
        "揚圧力 終局時が小さすぎます（0.01～10）！";
    const fs::path out = dir.path() / "out";
    const ProgramRun r = zuvCalc("--out " + quoted(out) + " " + quoted(data));
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_THAT(r.output, HasSubstr(refusal));
    EXPECT_FALSE(fs::exists(out)) << r.output;

    editDataFile(data, [](zuv::data::DesignData& d) {
        d.SekkeiHouhou = zuv::data::SekkeiHouhouKbn::Kyoyou;
    });
    const ProgramRun allowable = zuvCalc("--out " + quoted(out) + " " + quoted(data));
    EXPECT_TRUE(allowable.status == 0 || allowable.status == 6) << allowable.output;
    EXPECT_THAT(allowable.output, Not(HasSubstr("係数２の")));
    EXPECT_TRUE(fs::exists(out / "K4.pdt")) << allowable.output;
    fs::remove_all(out);

    editDataFile(data, [](zuv::data::DesignData& d) {
        d.SekkeiHouhou = zuv::data::SekkeiHouhouKbn::Genkai;
        d.AnzenKeisuuB.NamiTeiban_Youatsu = 0.01;
    });
    const ProgramRun least = zuvCalc("--out " + quoted(out) + " " + quoted(data));
    EXPECT_THAT(least.output, Not(HasSubstr("係数２の")));
    EXPECT_TRUE(fs::exists(out / "ChkSheet.pdt")) << least.output;
}

// The companion of a quay wall saved after its calculation, the bar area of
// one cell made 1E+299 cm2 per metre: within what a stored value may hold
// (1E+300), far beyond any bar arrangement (the bar tables' largest pair is
// some 134 cm2). The corrected arrangement calculates with the stored area and
// stopped with an overflow naming neither the file nor the value; the
// companion is refused when it is read, naming its file, the line of the value
// and the item, as the data file's refusals do, and no report is written.
TEST(ZuvCalc, ACompanionBarAreaBeyondAnyArrangementIsRefusedWhenRead) {
    zuv::test::TempDir dir;
    auto d = zuv::test::calculatedSample("quay_wall.zuv", dir.path());
    ASSERT_TRUE(d);
    ASSERT_GT(d->TekkinAs(1, 1, 1, 0), 0.0);  // a cell the calculation gave bars
    // The one edit, stored by the program's own writer.
    d->TekkinAs(1, 1, 1, 0) = 1e299;
    const fs::path saved = saveUnder(*d, dir.path(), "huge");
    const fs::path companion = saved.parent_path() / "huge.zud";
    // The line of the value, counted in the companion's text.
    const std::string text = zuv::test::fileBytes(companion);
    const auto at = text.find("1E+299");
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(text.find("1E+299", at + 1), std::string::npos);
    const auto line = 1 + std::count(text.begin(), text.begin() + at, '\n');

    const fs::path out = outputsOfEarlierRun(dir.path());
    const ProgramRun r = zuvCalc("--corrected --out " + quoted(out) + " " + quoted(saved));
    EXPECT_EQ(r.status, 1) << r.output.substr(0, 2000);
    EXPECT_THAT(r.output, HasSubstr(companion.string() + " の " + std::to_string(line) +
                                    " 行目、項目 TekkinAs(1,1,1,0): 値 1E+299 は"))
        << r.output.substr(0, 2000);
    EXPECT_THAT(r.output, Not(HasSubstr("オーバーフロー"))) << r.output.substr(0, 2000);
    expectUntouched(out);
}

}  // namespace

// The side wall of locations 5 to 8 (the far end wall of a caisson of one
// room across, 堤頭側妻壁港側 on a breakwater head) is designed and printed
// in every room layout, so it is judged in every one: a calculated caisson
// whose bars there are cut to one D10 a cell, kept by the corrected
// arrangement, is told as failing at those locations alone, with status 6.
// It used to be judged only with several rooms across or a head layout, and
// such a run ended "Every check is satisfied" with status 0. Both methods,
// one room each way, one across and three along, three across and one
// along, a breakwater head and not.
TEST(ZuvCalc, AFailingEndWallIsToldInEveryRoomLayout) {
    struct Layout {
        int across, along;
    };
    // The allowable-stress sample made a head caisson by its switch alone
    // (no loads of the head direction), the limit-state samples of a trunk
    // and of a head caisson with the loads of both directions.
    const struct {
        const char* sample;
        bool head;
    } caissons[] = {{"breakwater_h11", false},
                    {"breakwater_h11", true},
                    {"breakwater", false},
                    {"breakwater_head", true}};
    for (const auto& c : caissons)
        for (const Layout rooms : {Layout{1, 1}, Layout{1, 3}, Layout{3, 1}}) {
            const bool head = c.head;
            SCOPED_TRACE(std::string(c.sample) + " " + std::to_string(rooms.across) + "x" +
                         std::to_string(rooms.along) + (head ? " head" : ""));
            zuv::test::TempDir dir;
            auto d = zuv::test::calculatedSample(
                std::string(c.sample) + ".zuv", dir.path(), [&](zuv::data::DesignData& d) {
                    d.Shitsusuu(zuv::data::ShitsusuuIchi::Chokkaku) =
                        static_cast<int16_t>(rooms.across);
                    d.Shitsusuu(zuv::data::ShitsusuuIchi::Heiko) =
                        static_cast<int16_t>(rooms.along);
                    d.Teitou = head ? zuv::data::TeitouKbn::Teitou : zuv::data::TeitouKbn::Hyoujun;
                });
            ASSERT_TRUE(d);
            for (int loc = 5; loc <= 8; ++loc)
                for (int p = 1; p <= d->MomentBunkatsu + 1; ++p)
                    for (int l = 1; l <= 5; ++l) {
                        d->HaikinKei(p, l, loc, 0) = 10;
                        d->HaikinKei2(p, l, loc, 0) = 0;
                    }
            const fs::path saved = saveUnder(*d, dir.path(), "weak");
            const fs::path out = dir.path() / "out";
            const ProgramRun r = zuvCalc("--corrected --out " + quoted(out) + " " + quoted(saved));
            EXPECT_EQ(r.status, 6) << r.output.substr(0, 3000);
            const std::size_t at = r.output.find("Checks not satisfied at 4 check points");
            ASSERT_NE(at, std::string::npos) << r.output.substr(0, 3000);
            const std::string list = r.output.substr(at, r.output.find("Cells whose") - at);
            for (int loc = 5; loc <= 8; ++loc)
                EXPECT_THAT(list, HasSubstr("\n  " + d->HaikinName(loc) + ": largest ")) << loc;
        }
}

namespace {

// Geometry that makes no caisson, stored by the program's writer into the
// quay-wall sample: each is refused by the input checks as the run starts,
// naming the box by its caption, with status 3, before anything is deleted,
// created or written. They used to run: a crown below the bottom or of
// 1E+300 to the end with status 0 (a 301-digit crown in K1.pdt), a front
// wall of 32,767 m to a figure overflow naming no input, a partition of
// 50 m and a room of 1E+300 m to status 4 after 113 to 120 files.
TEST(ZuvCalc, GeometryThatMakesNoCaissonIsRefusedBeforeAnythingIsWritten) {
    using zuv::data::DesignData;
    namespace H = zuv::data::HyoukouIchi;
    namespace S = zuv::data::SunpouIchi;
    const struct {
        const char* what;
        void (*edit)(DesignData&);
        const char* message;
    } cases[] = {
        {"crown below the bottom", [](DesignData& d) { d.Hyoukou(H::Tenba) = -20.0; },
         "堤体寸法（1）の天端高≦ｹｰｿﾝ下端です。天端高＞ｹｰｿﾝ下端にしてください！"},
        {"crown 1E+300", [](DesignData& d) { d.Hyoukou(H::Tenba) = 1e300; },
         "堤体寸法（1）の天端高が大きすぎます（±100m以内）！"},
        {"front wall 32767 m", [](DesignData& d) { d.HekiAtsu.Zenpeki = 32767.0; },
         "堤体寸法（2）の前壁厚(m)が大きすぎます（0より大きく100m以下）！"},
        {"front wall 5 m between rooms of 3.58 m", [](DesignData& d) { d.HekiAtsu.Zenpeki = 5.0; },
         "堤体寸法（2）の前壁厚(m)が室の寸法（端室(m) 法線平行方向・端室(m) "
         "法線直角方向、室数3以上の方向では中央室(m) 法線平行方向・中央室(m) "
         "法線直角方向）を超えています！"},
        {"partition 50 m", [](DesignData& d) { d.Sunpou(S::Kakuheki) = 50.0; },
         "堤体寸法（2）の隔壁厚(m)が室の寸法（端室(m) 法線平行方向・端室(m) "
         "法線直角方向、室数3以上の方向では中央室(m) 法線平行方向・中央室(m) "
         "法線直角方向）を超えています！"},
        {"end room 1E+300 m", [](DesignData& d) { d.Sunpou(S::HashiHeiko) = 1e300; },
         "堤体寸法（2）の端室(m) 法線平行方向が大きすぎます（0.01～100m）！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zuv::test::TempDir dir;
        const fs::path data = copySample(dir.path(), "quay_wall");
        editDataFile(data, c.edit);
        const fs::path out = outputsOfEarlierRun(dir.path());
        const ProgramRun r = zuvCalc("--out " + quoted(out) + " " + quoted(data));
        EXPECT_EQ(r.status, 3) << r.output.substr(0, 2000);
        EXPECT_THAT(r.output,
                    HasSubstr(std::string("[入力項目チェック] 入力データエラー\n") + c.message));
        EXPECT_THAT(r.output, Not(HasSubstr("wrote")));
        expectUntouched(out);
    }
}

// What a run prints on standard error alone, as a script that keeps only
// that sees it.
ProgramRun standardErrorOf(const std::string& args) {
    return runCommand(zuv::test::zuvCalcProgram() + " " + args + " 2>&1 >/dev/null");
}

// Inputs that make no caisson ran, wrote their files and stopped late with a
// number that matched no input ("オーバーフローしました: 1.57895E+302 は 16
// ビット 整数に収まりません", exit 1 after 13 files), or were taken to the
// member design (a filling of 1E+6 m, exit 4 after 118 files). Each is
// refused before anything is written or deleted, exit 3, naming its box by
// the caption of the window's pages (and, for a value outside the range of
// its quantity, the range), and the refusal stands on standard error with
// the stop: it used to be on standard output only, and a script that kept
// standard error saw exit 3 and nothing.
TEST(ZuvCalc, AnInputThatMakesNoCaissonIsRefusedOnStandardErrorBeforeAnythingIsWritten) {
    using zuv::data::DesignData;
    const struct {
        const char* what;
        const char* sample;
        void (*edit)(DesignData&);
        const char* message;
    } cases[] = {
        {"footing tip 1E+300", "quay_wall",
         [](DesignData& d) { d.FootingData(0).SakiTaka(2) = 1e300; },
         "堤体寸法（1）のフーチング 先端高(m)が大きすぎます（0～100m）！"},
        {"footing surcharge 1E+300", "quay_wall",
         [](DesignData& d) { d.FootingSekisai(3, 1, 0) = 1e300; },
         "載荷重の積載荷重(kN/m2) フーチング H.W.L 陸側付根が大きすぎます（±5000kN/m2以内）！"},
        {"filling 1E+6 m in a caisson 19.5 m high", "breakwater",
         [](DesignData& d) { d.Sunpou(zuv::data::SunpouIchi::Chuuzume) = 1e6; },
         "堤体寸法（1）の厚さ(m) 中詰砂が大きすぎます（0～100m）！"},
        {"filling 18.3 m in a caisson 19.5 m high (slab 0.8, lid 0.5)", "breakwater",
         [](DesignData& d) { d.Sunpou(zuv::data::SunpouIchi::Chuuzume) = 18.3; },
         "堤体寸法（1）の厚さ(m) "
         "ふた・中詰砂・ﾊﾞﾗｽﾄ材１・ﾊﾞﾗｽﾄ材２の合計が底版上面からｹｰｿﾝ上端までの"
         "高さを超えています！"},
        {"bottom -999", "quay_wall",
         [](DesignData& d) { d.Hyoukou(zuv::data::HyoukouIchi::Katan) = -999; },
         "堤体寸法（1）のｹｰｿﾝ下端が小さすぎます（±100m以内）！"},
        {"slab 40 m in a caisson 16.5 m high", "quay_wall",
         [](DesignData& d) { d.Sunpou(zuv::data::SunpouIchi::Teiban) = 40; },
         "堤体寸法（1）の厚さ(m) 底版がケーソンの高さ（ｹｰｿﾝ上端－ｹｰｿﾝ下端）を超えています！"},
        // A value its quantity cannot take, one or two of each kind. They used
        // to run: a reaction width of -99.9 m, a draught of -99.9 m and a
        // seismic coefficient of -9.99 to the end as a complete design (exit
        // 0, 141 to 154 files); a strain εφ of -9.99 to a stop after 146
        // files at a diffusion that matched no input; the cycles of an unused
        // fatigue rank of 1E+300 were dropped unseen.
        // A level: signed, within 100 m of the datum; below it too small.
        {"crest level of the largest wave's point 1 at -100.001 m", "breakwater",
         [](DesignData& d) { d.NamiHirou(0).Ti(1, 3) = -100.001; },
         "最大波高の波力（波の山） ① 位置(m)が小さすぎます（±100m以内）！"},
        // Lengths.
        {"reaction width -99.9 m (line 83, item 1)", "quay_wall",
         [](DesignData& d) { d.HanryokuData(1, 0).Haba = -99.9; },
         "底版反力の底版反力（kN/m2） 常時 作用幅（m）が小さすぎます（0～100m）！"},
        {"draught -99.9 m (line 17, item 6)", "quay_wall",
         [](DesignData& d) { d.Hyoukou(zuv::data::HyoukouIchi::Kissui) = -99.9; },
         "設計条件(1)の喫水(m)が小さすぎます（0～100m）！"},
        {"crest reaction width of an unused rank -1E+300 m", "breakwater",
         [](DesignData& d) {
             d.NamiHirou(0).Ti(9, zuv::data::NamiHirouTiIchi::HanryokuHaba) = -1e300;
         },
         "最大波高除く各波高の山 反力幅(m) 左から8列目が小さすぎます（0～100m）！"},
        // A cover, entered in cm, from 1 cm: a cover of 0 stopped the member
        // design of the breakwater after 146 files ("限界ひび割れ幅が0です").
        {"upper cover of a footing -0.1 cm, the caisson without a footing", "quay_wall",
         [](DesignData& d) {
             d.FootingData(0).Kbn = zuv::data::FootingKbn::Nashi;
             d.FootingData(0).KaburiUe = -0.001;
         },
         "堤体寸法（1）のかぶり(純かぶり)(cm) ﾌｰﾁﾝｸﾞ上側が小さすぎます（1～10000cm）！"},
        {"outer side-wall cover 0 (line 14, item 4)", "breakwater",
         [](DesignData& d) { d.Sunpou(zuv::data::SunpouIchi::KaburiSotoSokuheki) = 0; },
         "堤体寸法（1）のかぶり(純かぶり)(cm) 側壁外側が小さすぎます（1～10000cm）！"},
        // The allowable-stress breakwater ran with slab covers of 0 to the end
        // as a complete design without cover (exit 0).
        {"lower slab cover 0 of the allowable-stress breakwater (line 14, item 6)",
         "breakwater_h11",
         [](DesignData& d) { d.Sunpou(zuv::data::SunpouIchi::KaburiShitaTeiban) = 0; },
         "堤体寸法（1）のかぶり(純かぶり)(cm) 底版下側が小さすぎます（1～10000cm）！"},
        // A load: signed.
        {"room surcharge -5000.001 kN/m2", "quay_wall",
         [](DesignData& d) { d.KihonJouken.SekisaiKajuu(1) = -5000.001; },
         "載荷重の積載荷重(kN/m2) 隔室 H.W.Lが小さすぎます（±5000kN/m2以内）！"},
        // Materials.
        {"allowable bar stress -1998 N/mm2 under the limit-state method", "quay_wall",
         [](DesignData& d) { d.KihonJouken.KyoyouOuryoku(1) = -1998; },
         "許容の許容応力度(N/mm2) 鉄筋(σsa)が小さすぎます（10～2000N/mm2）！"},
        {"concrete strength 200.5 N/mm2", "quay_wall", [](DesignData& d) { d.Fck = 200.5; },
         "限界のｺﾝｸﾘｰﾄの圧縮降伏強度 f'ck(N/mm2)が大きすぎます（10～200N/mm2）！"},
        // A strength and a modulus of 0.001, which ran to a stop after 113
        // to 258 files ("fydが0です").
        {"yield strength 0.001 N/mm2 (line 190, item 1)", "breakwater_head",
         [](DesignData& d) { d.Fyk = 0.001; },
         "限界の鉄筋の引張降伏強度 f'yk(N/mm2)が小さすぎます（10～2000N/mm2）！"},
        {"Young's modulus of the bars 0.001 kN/mm2 (line 190, item 9)", "quay_wall",
         [](DesignData& d) { d.Es = 0.001; },
         "限界のヤング係数(kN/mm2) Es：鉄筋が小さすぎます（1～1000kN/mm2）！"},
        // Factors and coefficients.
        {"design seismic coefficient -9.99 (line 188, item 2)", "quay_wall",
         [](DesignData& d) { d.SekkeiShindo = -9.99; },
         "動水圧の設計震度 kが小さすぎます（0～10）！"},
        {"strain εφ -9.99 (line 190, item 6)", "breakwater",
         [](DesignData& d) { d.EpsSokuheki(0) = -9.99; },
         "限界のコンクリートの収縮およびクリープ等によるひび割れ幅の増加を考慮するための数値εφ "
         "側壁 外側"
         "が小さすぎます（0～10）！"},
        // The chloride settings, the check switched off.
        {"surface chloride -0.5 kg/m3", "quay_wall", [](DesignData& d) { d.Enka.C0(2) = -0.5; },
         "2002年制定詳細設定のコンクリート表面における塩化物イオン濃度：C0(kg/m3) "
         "底版下面が小さすぎます"
         "（0～1000kg/m3）！"},
        // Fatigue cycles, in thousands.
        {"cycles -999000 thousand", "breakwater",
         [](DesignData& d) { d.NamiHirou(0).Ti(2, 0) = -999000; },
         "最大波高除く各波高のn(単位：1000回) 左から1列目が小さすぎます（0～1000000千回）！"},
        {"cycles of an unused rank 1E+300", "breakwater",
         [](DesignData& d) { d.NamiHirou(1).Ti(15, 0) = 1e300; },
         "最大波高以外－堤頭側のn(単位：1000回) 左から14列目が大きすぎます（0～1000000千回）！"},
        // The threshold, entered in %.
        {"threshold 150 %", "breakwater", [](DesignData& d) { d.SikiiTi = 1.5; },
         "配筋編集(1)のしきい値(%)が大きすぎます（0～100%、1%未満は100%）！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zuv::test::TempDir dir;
        const fs::path data = copySample(dir.path(), c.sample);
        editDataFile(data, c.edit);
        const fs::path out = outputsOfEarlierRun(dir.path());
        const ProgramRun r = standardErrorOf("--out " + quoted(out) + " " + quoted(data));
        EXPECT_EQ(r.status, 3) << r.output.substr(0, 2000);
        EXPECT_EQ(r.output, std::string("! [入力項目チェック] 入力データエラー\n") + c.message +
                                "\nzuv-calc: the calculation stopped: 入力エラー\n");
        expectUntouched(out);
    }
}

// Every entry of the bound table, walked through the data file's items:
// the first item it bounds in the breakwater-head sample set to 1E+300,
// -1E+300 or its bound plus one in turn (saved by the program's writer)
// stops zuv-calc with exit 3 before anything is written, naming the box on
// standard error by its page and caption (and the frame, row and column of
// a box of a table), never by the item's name in the data file.
TEST(ZuvCalc, EachItemBeyondItsBoundIsRefusedNamingItsBox) {
    zuv::test::TempDir dir;
    const fs::path sample = copySample(dir.path(), "breakwater_head");
    const fs::path out = outputsOfEarlierRun(dir.path());
    const auto bounds = zuv::data::itemBounds();
    std::set<std::string> normalised;
    // A name of the data file: a romanised item with its indexes, a member
    // of a record.
    const std::regex fileItem("[A-Za-z]\\(\\d|[a-z]\\.[A-Z]|[a-z][A-Z][a-z]");
    for (std::size_t e = 0; e < bounds.size(); ++e) {
        const zuv::data::ItemBound& b = bounds[e];
        auto d = zuv::data::makeDesignData();
        zuv::ScriptedPrompt prompt;
        ASSERT_TRUE(zuv::data::Open_DataFile(*d, sample, prompt));
        const double values[] = {1e300, -1e300, (b.largest + 1) / b.scale};
        const double value = values[e % 3];
        std::string item, named;
        zuv::data::ForEachDataFileNumber(*d, [&](const zuv::data::DataFileNumber& n, double& v) {
            if (!item.empty() || zuv::data::boundOf(n) != &b) return;
            item = n.name();
            named = zuv::data::boxNameOf(*d, n);
            v = value;
        });
        SCOPED_TRACE(item + " = " + std::to_string(value));
        ASSERT_FALSE(item.empty()) << b.caption;
        const fs::path data = saveUnder(*d, dir.path(), "e" + std::to_string(e));
        // The reader takes k1 and the number of bar layers of the chloride
        // check as 1 whatever a file holds (no control enters them): such an
        // item is bounded for the window alone.
        auto reread = zuv::data::makeDesignData();
        ASSERT_TRUE(zuv::data::Open_DataFile(*reread, data, prompt));
        bool kept = false;
        zuv::data::ForEachDataFileNumber(std::as_const(*reread),
                                         [&](const zuv::data::DataFileNumber& n) {
                                             if (n.name() == item) kept = n.value == value;
                                         });
        if (!kept) {
            normalised.insert(b.pattern);
            continue;
        }
        const ProgramRun r = standardErrorOf("--out " + quoted(out) + " " + quoted(data));
        EXPECT_EQ(r.status, 3) << r.output.substr(0, 2000);
        EXPECT_THAT(r.output, HasSubstr("入力データエラー\n" + named + "が"));
        EXPECT_THAT(r.output, HasSubstr(std::string(b.page)));
        EXPECT_FALSE(std::regex_search(r.output, fileItem)) << r.output;
        EXPECT_THAT(r.output, HasSubstr("the calculation stopped: 入力エラー"));
        expectUntouched(out);
    }
    EXPECT_EQ(normalised, (std::set<std::string>{"Enka.K1", "Enka.Dansuu"}));
}

// A number item a megabyte long (the crown 2.71828 of the quay-wall sample,
// written by the program's writer, followed by a million zeros) is refused
// as the data file is read, naming the file, the line and the item, in a
// message that quotes only the start of it: the run prints a few hundred
// bytes, not the megabyte it printed before, and touches nothing.
TEST(ZuvCalc, AMegabyteLongNumberIsRefusedInAShortMessage) {
    zuv::test::TempDir dir;
    const fs::path data = copySample(dir.path(), "quay_wall");
    editDataFile(
        data, [](zuv::data::DesignData& d) { d.Hyoukou(zuv::data::HyoukouIchi::Tenba) = 2.71828; });
    std::string text = zuv::test::fileBytes(data);
    const auto at = text.find("2.71828");
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(text.find("2.71828", at + 1), std::string::npos);
    text.insert(at + 7, std::string(1000000, '0'));
    zuv::test::writeBytes(data, text);
    const fs::path out = outputsOfEarlierRun(dir.path());
    const ProgramRun r = zuvCalc("--out " + quoted(out) + " " + quoted(data));
    EXPECT_NE(r.status, 0);
    EXPECT_LT(r.output.size(), 2000u) << r.output.substr(0, 2000);
    EXPECT_THAT(r.output, HasSubstr(data.string()));
    EXPECT_THAT(r.output,
                HasSubstr("\"2.71828000000000000000000000000000000000...（全 1000007 バイト）\""
                          " は数値の項目として長すぎます（64 文字まで）"));
    expectUntouched(out);
}

// A run stopped inside the design-load report (a figure it cannot write
// whole, its files limited as above) leaves the figures written before it
// beside the input list and the design conditions: every file it left in
// the folder is listed, and counted in the closing words. It used to list
// the two reports alone and say "the 2 files listed above".
TEST(ZuvCalc, AStoppedRunListsEveryFileItLeft) {
    zuv::test::TempDir dir;
    const fs::path out = dir.path() / "out";
    const ProgramRun r = runWithSmallFiles(dir.path());
    EXPECT_EQ(r.status, 1) << r.output;
    std::size_t left = 0;
    for (const auto& e : fs::directory_iterator(out)) {
        if (!e.is_regular_file()) continue;
        ++left;
        EXPECT_THAT(r.output, HasSubstr("wrote " + e.path().string() + " (")) << e.path();
    }
    EXPECT_GE(left, 5u);  // ChkSheet.pdt, K1.pdt and the figures before K側Uti1.pzk
    EXPECT_THAT(r.output, HasSubstr("The run did not finish: the " + std::to_string(left) +
                                    " files listed above were written before it stopped"));
}

}  // namespace
