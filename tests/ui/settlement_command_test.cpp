// fuutou-calc run as a user runs it, from a shell: its help, and the reason
// of a stop on standard error, naming the file or folder it concerns, with
// nothing on standard output but what was done.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp932.h"
#include "settlement/settlement.h"
#include "settlement_cases.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace zuv::settlement {
namespace {

namespace fs = std::filesystem;

struct Streams {
    int status = -1;
    std::string out, err;
};

// fuutou-calc of the build with `args` (quoted for the shell), its two
// streams read apart.
Streams fuutouCalc(const std::string& args) {
    zuv::test::TempDir scratch;
    const fs::path err = scratch.path() / "stderr";
    const auto r =
        zuv::test::runCommand(zuv::test::quoted(std::string(ZUV_PROGRAM_DIR) + "/fuutou-calc") +
                              " " + args + " 2>" + zuv::test::quoted(err));
    return {r.status, r.output, zuv::test::fileBytes(err)};
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// --help (as -h) was taken for a folder: "DataPath.Dat が見つかりません:
// --help/DataPath.Dat", exit status 1.
TEST(FuutouCalcCommand, HelpTellsWhatItDoesWhatItReadsAndItsExitStatuses) {
    for (const char* option : {"--help", "-h"}) {
        const Streams s = fuutouCalc(option);
        EXPECT_EQ(s.status, 0) << option << "\n" << s.err;
        EXPECT_EQ(s.err, "") << option;
        for (const char* part :
             {"usage: fuutou-calc FOLDER", "fuutou-calc --cases SAMPLE_DIR OUT_DIR", "DataPath.Dat",
              "*.FTR", "*.FTW", "FT.pdt", "F連力図.pzk", "exit status:", "\n  0  ", "\n  1  ",
              "\n  2  ", "\n  3  ", "\n  6  ", "\n  7  "})
            EXPECT_TRUE(has(s.out, part)) << option << ": " << part;
    }
}

// Each stop says why on standard error, naming the file or folder, and
// ends with its own exit status; a data error of the check was printed on
// standard output with the words of its box only.
TEST(FuutouCalcCommand, AStopTellsItsReasonOnStandardErrorNamingTheFile) {
    zuv::test::TempDir dir;
    // A case as fuutou-calc --cases writes it; `shorter` cm taken off its
    // first layer in the window's layer grid and saved by the settlement
    // program's own writer, as 戻る saves it.
    auto caseOf = [&](const std::string& name, std::vector<cases::Layer> layers, double shorter) {
        const fs::path folder = dir.path() / name;
        cases::writeCase(ZUV_SAMPLE_DIR, folder,
                         {name, "quay_wall.zuv", "100", "4000", "0", 2, 0, std::move(layers)});
        if (shorter == 0) return folder;
        SettlementData d;
        d.AppFolder = folder;
        Read_Data(d);
        FormState form;
        Set_FormData(d, form);
        Make_FGrid(d, form);
        form.FLG_V.setText(1, 1, plainNumber(std::stod(form.FLG_V.text(1, 1)) - shorter));
        Write_Ftw(form, d.FtwFileName);
        return folder;
    };
    // No concrete above the bars: the compression line stays on the
    // baseline, and the lines never cross.
    const fs::path apart = caseOf("apart", {{0.4, 0, 5}, {0.3, 0, 0}, {0.3, 0, 0}}, 0);
    // The first layer 1 cm short of the total height.
    const fs::path short1 = caseOf("short", {{0.4, 0, 50}, {0.3, 20000, 0}, {0.3, 30000, 0}}, 1);
    const fs::path empty = dir.path() / "empty";
    fs::create_directories(empty);
    struct Case {
        const char* what;
        std::string args;
        int status;
        std::vector<std::string> said;  // on standard error
    } cases[] = {
        {"no folder", "", 2, {"fuutou-calc: no work folder given", "usage: fuutou-calc FOLDER"}},
        {"a missing folder",
         zuv::test::quoted(dir.path() / "none"),
         1,
         {(dir.path() / "none").string() + ": no such folder"}},
        {"a folder without DataPath.Dat",
         zuv::test::quoted(empty),
         1,
         {"DataPath.Dat が見つかりません: " + (empty / "DataPath.Dat").string()}},
        {"no crossing",
         zuv::test::quoted(apart),
         3,
         {"! 交点がありません、計算を終了します。", (apart / "A.FTW").string()}},
        {"layers short of the height",
         zuv::test::quoted(short1),
         3,
         {"! [データエラー] 全高＞分割幅\n分割幅を再入力してください",
          (short1 / "A.FTW").string()}},
    };
    for (const Case& c : cases) {
        const Streams s = fuutouCalc(c.args);
        EXPECT_EQ(s.status, c.status) << c.what << "\n" << s.err;
        EXPECT_EQ(s.out, "") << c.what;
        for (const std::string& part : c.said)
            EXPECT_TRUE(has(s.err, part)) << c.what << ": " << part << "\n" << s.err;
    }
}

// The exit status says what the report concludes, as zuv-calc's says
// whether every check is satisfied: 0 where the whole section passes or the
// cracked section is safe ("以上の結果より不等沈下に対して安全である。"), 6
// where a stress of the cracked section reaches its allowable value (OUT in
// the report), named on standard error. Before, every report written ended
// with 0, a section that is not safe among them.
TEST(FuutouCalcCommand, TheExitStatusSaysWhetherTheSectionIsSafe) {
    int safe = 0, notSafe = 0;
    for (const cases::Case& c : cases::comparisonCases()) {
        SCOPED_TRACE(c.name);
        zuv::test::TempDir dir;
        const fs::path folder = dir.path() / "case";
        cases::writeCase(ZUV_SAMPLE_DIR, folder, c);
        const Streams s = fuutouCalc(zuv::test::quoted(folder));
        const std::string report = zuv::fromCp932(zuv::test::fileBytes(folder / "FT.pdt"));
        // The report's conclusion: the whole section passes (its block
        // F-3OK.pfm or F-3OKB.pfm), or else the cracked one is safe.
        const bool out =
            !has(report, "F-3OK") && !has(report, "以上の結果より不等沈下に対して安全である。");
        EXPECT_EQ(s.status, out ? 6 : 0) << s.err;
        if (out) {
            ++notSafe;
            EXPECT_TRUE(has(s.err, "not safe")) << s.err;
            EXPECT_TRUE(has(s.err, "against 196.00 N/mm2")) << s.err;
        } else {
            ++safe;
            EXPECT_EQ(s.err, "");
        }
    }
    // The cases hold both kinds.
    EXPECT_GT(safe, 0);
    EXPECT_GT(notSafe, 0);
}

// --cases names every file it wrote, so that the engineer sees the work
// folders to run the check on: before, it printed nothing and the README's
// next command named a folder the engineer had not seen. The folders are
// listed here from what is on the disk, one a case of the comparison.
TEST(FuutouCalcCommand, CasesPrintsEveryFileItWrote) {
    zuv::test::TempDir dir;
    const fs::path out = dir.path() / "cases";
    const Streams s = fuutouCalc("--cases " + zuv::test::quoted(std::string(ZUV_SAMPLE_DIR)) + " " +
                                 zuv::test::quoted(out));
    EXPECT_EQ(s.status, 0) << s.err;
    EXPECT_EQ(s.err, "");
    std::vector<std::string> written;
    std::size_t folders = 0;
    for (const auto& e : fs::recursive_directory_iterator(out)) {
        if (e.is_directory()) ++folders;
        if (e.is_regular_file()) written.push_back("wrote " + e.path().string());
    }
    EXPECT_EQ(folders, cases::comparisonCases().size());
    ASSERT_FALSE(written.empty());
    std::vector<std::string> printed;
    std::size_t from = 0;
    for (std::size_t end; (end = s.out.find('\n', from)) != std::string::npos; from = end + 1)
        printed.push_back(s.out.substr(from, end - from));
    EXPECT_EQ(from, s.out.size()) << "the last line has no end";
    std::sort(written.begin(), written.end());
    std::sort(printed.begin(), printed.end());
    EXPECT_EQ(printed, written);
    EXPECT_TRUE(has(s.out, "wrote " + (out / "cracked" / "DataPath.Dat").string() + "\n")) << s.out;
}

}  // namespace
}  // namespace zuv::settlement
