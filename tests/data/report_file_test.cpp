#include "data/report_file.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "platform/written_lines.h"
#include "support/temp_dir.h"

namespace zuv::data {
namespace {

using zuv::test::TempDir;

struct DateCase {
    zuv::DateTime t;
    const char* name;
    const char* expected;
    const char* why;
};
class DateLineTable : public ::testing::TestWithParam<DateCase> {};
TEST_P(DateLineTable, SixFieldsOfFourThenTenBlanksAndName) {
    const DateCase& c = GetParam();
    zuv::FixedClock clock(c.t);
    EXPECT_EQ(Make_DateLine(c.name, clock), c.expected) << c.why;
}
INSTANTIATE_TEST_SUITE_P(
    Table, DateLineTable,
    ::testing::Values(DateCase{{2026, 12, 10, 21, 48, 15},
                               "K2.pdt",
                               "  26  12  10  21  48  15          K2.pdt",
                               "26,12,10,21,48,15 each in 4 columns"},
                      DateCase{{2007, 1, 5, 7, 8, 9},
                               "ChkSheet.pdt",
                               "   7   1   5   7   8   9          ChkSheet.pdt",
                               "year 07 -> 7: leading zeros dropped"},
                      DateCase{{2000, 3, 4, 0, 0, 0},
                               "不等沈下の検討FT.pdt",
                               "   0   3   4   0   0   0          不等沈下の検討FT.pdt",
                               "midnight and year 00 print 0; a long name is appended whole"}));

TEST(ReportFile, WritesTheLineGrammar) {
    TempDir dir;
    zuv::FixedClock clock({2026, 12, 10, 21, 48, 15});
    {
        ReportFile r(dir.path(), "K2.pdt", "設計荷重", clock);
        r.heading(0, "設計荷重");
        r.pageBlock("1行.pfm");
        r.field(0, "港外側");
        r.block("完側荷M1.pfm");
        r.field(1, "      上(左)側：＋のモーメント");
        r.field(182, "名称");
        r.field("000", "x");
        r.field(-3, "負");     // printf "%02d": "-3"
        r.field3(7, "三桁");   // "%03d": "007"
        r.field3(1234, "超");  // wider than three: whole
        r.indexEntry(1, "底版－法直方向の検討(終局)");
        r.tableHeader("配筋表.pfm");
        r.block("配筋表.pfm");
        r.comment("↓データ行(フッター指定)");
        r.closingBlock("M表B.pfm");
        r.endTableHeader();
        r.rLine(21);
        r.close();
    }
    auto lines = zuv::readTextLines(dir / "K2.pdt");
    std::vector<std::string> expected{
        "設計荷重",
        "  26  12  10  21  48  15          K2.pdt",
        "$M0 設計荷重",
        "$1  1行.pfm",
        "00  港外側",
        "$0  完側荷M1.pfm",
        "01        上(左)側：＋のモーメント",
        "182 名称",
        "000 x",
        "-3  負",
        "007 三桁",
        "1234超",
        "$N1 底版－法直方向の検討(終局)",
        "$H  配筋表.pfm",
        "$0  配筋表.pfm",
        "#↓データ行(フッター指定)",
        "$0  M表B.pfm /F",
        "$H",
        "$R  21",
    };
    EXPECT_EQ(lines, expected);
    // Every line ends with CR LF, the file with the last one.
    std::string bytes = zuv::test::fileBytes(dir / "K2.pdt");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

// A block whose template shows a figure: the template left-aligned in 16
// characters, the figure's name from column 21 on. "LG_230A.PFM" has 11
// characters (5 blanks follow), "4行.pfm" 6 (10 blanks), a template of 16 or
// more characters none.
TEST(ReportFile, BlocksWithAFigureStartTheNameInColumnTwentyOne) {
    TempDir dir;
    zuv::FixedClock clock({2026, 12, 10, 21, 48, 15});
    {
        ReportFile r(dir.path(), "K4.pdt", "部材の検討", clock);
        r.block("LG_230A.PFM", "LG_230A.PZK");
        r.pageBlock("LB_231.PFM", "LB_230.pzk");
        r.block("4行.pfm", "K側Uti1.pzk");
        r.block("ABCDEFGHIJKL.pfm", "X.pzk");
        r.close();
    }
    const auto lines = zuv::readTextLines(dir / "K4.pdt");
    const std::vector<std::string> expected{
        "$0  LG_230A.PFM     LG_230A.PZK", "$1  LB_231.PFM      LB_230.pzk",
        "$0  4行.pfm          K側Uti1.pzk", "$0  ABCDEFGHIJKL.pfmX.pzk"};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), expected);
}

TEST(ReportFile, AnExceptionLeavesNoReport) {
    TempDir dir;
    zuv::FixedClock clock({2026, 1, 1, 0, 0, 0});
    try {
        ReportFile r(dir.path(), "K4.pdt", "部材の設計", clock);
        r.line("$M0 部材の設計");
        throw zuv::RuntimeError(zuv::ErrorKind::Overflow, "overflow");
    } catch (const zuv::RuntimeError&) {}
    EXPECT_FALSE(std::filesystem::exists(dir / "K4.pdt"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "no temporary file is left";
}

// A report written behind the work (a calculation's WriteBehind) is the same
// file, byte for byte, as one written at once, and its lines are counted for
// the thread that wrote it. A number that is not finite and a text code page
// 932 cannot encode are refused by the call that gives them, the one as an
// overflow, the other naming the file, and leave nothing of their lines. A
// line after the close is refused.
TEST(ReportFile, PrintZonesInTheOpenReport) {
    TempDir dir;
    zuv::FixedClock clock({2026, 1, 1, 0, 0, 0});
    ReportFile r(dir.path(), "C.csv", "t", clock);
    r.out().write("Md(kN･m)");  // ･ is one byte: 8 columns
    r.out().nextZone();
    r.out().write("  12.34");
    r.out().newLine();
    r.close();
    auto lines = zuv::readTextLines(dir / "C.csv");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "Md(kN･m)        12.34");  // 6 blanks to column 15, then the field
}

TEST(ReportFile, WrittenBehindTheWorkAsAtOnce) {
    TempDir dir;
    zuv::FixedClock clock({2026, 12, 13, 9, 5, 0});
    const auto write = [&](const std::filesystem::path& folder) {
        std::filesystem::create_directory(folder);
        ReportFile r(folder, "K1.pdt", "設計条件", clock);
        r.indexEntry(1, "設計条件");
        r.pageBlock("K1_01.PFM");
        r.field(1, "abc");
        r.field(3, 8, 2, 1.5);
        r.field(4, 8, 2, -0.004);  // rounds to zero, which has no sign
        try {
            r.field(5, 8, 2, std::numeric_limits<double>::quiet_NaN());
            ADD_FAILURE() << "a number that is not finite is refused";
        } catch (const zuv::RuntimeError& e) { EXPECT_EQ(e.kind(), zuv::ErrorKind::Overflow); }
        try {
            r.field(6, "\xED\x95\x9C");  // a Hangul syllable
            ADD_FAILURE() << "an unencodable text is refused";
        } catch (const zuv::RuntimeError& e) {
            EXPECT_NE(std::string(e.what()).find("K1.pdt"), std::string::npos) << e.what();
        }
        r.field(7, 10, 2, 1234.5);
        // A code given as text keeps its digits: "000" is not "00".
        r.field("000", 6, 3, 0.0005);  // half up at the third decimal
        r.field("182", 5, 1, -12.25);
        r.field("1", 3, 0, 7.0);
        r.field("A1", 4, 1, 2.0);  // not digits: as it stands
        r.field(182, 5, 1, 99.95);
        r.field(-3, 6, 2, 1e20);  // no room: never cut
        try {
            r.field("08", 8, 2, std::numeric_limits<double>::infinity());
            ADD_FAILURE() << "a number that is not finite is refused";
        } catch (const zuv::RuntimeError& e) { EXPECT_EQ(e.kind(), zuv::ErrorKind::Overflow); }
        r.field3(7, "x");
        r.comment("c");
        r.rLine(3);
        r.close();
        EXPECT_THROW(r.line("after"), zuv::RuntimeError);
    };
    write(dir / "at_once");
    const zuv::WrittenLines counts;
    {
        zuv::WriteBehind behind;
        write(dir / "behind");
        behind.finish();
    }
    const std::vector<std::string> expected = {
        "設計条件",     "  26  12  13   9   5   0          K1.pdt",
        "$N1 設計条件", "$1  K1_01.PFM",
        "01  abc",      "03      1.50",
        "04      0.00", "07     1234.50",
        "000  0.001",   "182 -12.3",
        "1     7",      "A1   2.0",
        "182 100.0",    "-3  100000000000000000000.00",
        "007 x",        "#c",
        "$R  3"};
    EXPECT_EQ(zuv::readTextLines(dir / "at_once" / "K1.pdt"), expected);
    EXPECT_EQ(zuv::test::fileBytes(dir / "behind" / "K1.pdt"),
              zuv::test::fileBytes(dir / "at_once" / "K1.pdt"));
    EXPECT_EQ(counts.lines(dir / "behind" / "K1.pdt"), expected.size());
}

}  // namespace
}  // namespace zuv::data
