// The ultimate bending table of a location and its rows of the check file.
#include "design/limit_state/k4_ultimate.h"

#include <gtest/gtest.h>

#include "k4_fixture.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using test::CellValues;
using test::fillCell;
using test::k4Caisson;
using test::k4Lines;
using zuv::test::findLine;
using zuv::test::TempDir;

// Every cell of a wall location (7 points, lines 1..5) with bars D16 @25,
// Md 1.00 in each state; the tests then set the cells they look at.
void fillWall(data::DesignData& d, int loc) {
    CellValues v;
    v.kei = 16;
    v.as = 7.94;
    v.md1 = v.md2 = v.md3 = v.md4 = 1.0;
    v.mud1 = v.mud3 = 80.0;
    v.hi1 = v.hi3 = 0.01;
    v.depth = 40.0;
    for (int p = 1; p <= d.MomentBunkatsu + 1; ++p)
        for (int l = 1; l <= 5; ++l) fillCell(d, p, l, loc, 0, v);
}

class K4Ultimate : public ::testing::Test {
  protected:
    void SetUp() override {
        d = k4Caisson(dir.path());  // quay wall, H19, 2 x 2 rooms, 6 divisions
        fillWall(*d, 9);
        CellValues top;  // line Ⅰ’, point 7 of the front wall's inner horizontal bars
        top.md1 = 12.345;
        top.md3 = -3.0;
        top.depth = 44.4;
        top.asn1 = 3.21;
        top.asn3 = 0.8;
        top.as = 11.46;
        top.mud1 = 150.1234;
        top.mud3 = 150.1234;
        top.hi1 = 0.08;
        top.hi3 = 0.02;
        top.flag = 1;  // the crack width enlarged the bars
        fillCell(*d, 7, 4, 9, 0, top);
    }
    TempDir dir;
    std::unique_ptr<data::DesignData> d;
};

TEST_F(K4Ultimate, QuayWallOrdinaryTableOfHorizontalBarsWithTwoRooms) {
    bool wrote = false;
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
        wrote = Out_HaikinSyuu(*d, r, data::RebarLocation{9, 0}, false, true);
    });
    ASSERT_TRUE(wrote);
    const std::vector<std::string> head = {"$1  1行.pfm",
                                           "00   終局時(永続状態)",
                                           "$N2 前壁－水平方向内側鉄筋－永続状態",
                                           "$0  1行.pfm",
                                           "00    前壁－水平方向内側鉄筋",
                                           "$H  G配筋終H.pfm",
                                           "$0  G配筋終H.pfm",
                                           "50  1.00",  // γi of γi・Md/Mud
                                           "77  ※  使用限界状態より決定",
                                           "$0  G配筋終.pfm",
                                           "00  Ⅰ'7",
                                           "02     12.35",
                                           "03   44.4",
                                           "04   3.21",
                                           "05  D19",
                                           "06  25.0",
                                           "07  11.46",
                                           "08   150.123",
                                           "09  0.08",
                                           "10  ※",
                                           "$0  G配筋終.pfm",
                                           "00     6"};
    EXPECT_EQ(test::slice(lines, 0, head.size()), head);
    // Two rooms along the front wall: lines Ⅰ’, Ⅱ, Ⅲ, Ⅲ’ of 7 rows, each
    // column closed by the row of point 1.
    std::vector<std::string> labels, closing;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == "$0  G配筋終.pfm" || lines[i] == "$0  G配筋終.pfm /F")
            labels.push_back(lines[i + 1]);
        if (lines[i] == "$0  G配筋終.pfm /F") closing.push_back(lines[i + 1]);
    }
    ASSERT_EQ(labels.size(), 28u);
    EXPECT_EQ(labels[7], "00  Ⅱ 7");
    EXPECT_EQ(labels[14], "00  Ⅲ 7");
    EXPECT_EQ(labels[21], "00  Ⅲ'7");
    EXPECT_EQ(closing, (std::vector<std::string>{"00     1", "00     1", "00     1", "00     1"}));
    const std::vector<std::string> tail = {"$H", "$0  3行.pfm",
                                           "01      注）　Ⅰ　～Ⅲ　:修正前　中間部の版",
                                           "02      注）　Ⅰ’～Ⅲ’:修正後　側壁隅角部の版"};
    EXPECT_EQ(test::slice(lines, lines.size() - 4, 4), tail);
    // An unmarked row: two blanks in field 10.
    EXPECT_NE(findLine(lines, "10    "), std::string::npos);
}

TEST_F(K4Ultimate, TitlesOfTheEarthquakeCaseAndOfABreakwater) {
    struct Case {
        int kouzou;
        bool jishin;
        const char* title;
        const char* heading;
    } cases[] = {
        {1, true, "00   終局時(地震時)", "$N2 前壁－水平方向内側鉄筋－地震時"},
        {2, false, "00   終局時", "$N2 前壁－水平方向内側鉄筋"},
        {2, true, "00   終局時(地震時)", "$N2 前壁－水平方向内側鉄筋－地震時"},
    };
    for (const auto& c : cases) {
        d->Kouzou = static_cast<int16_t>(c.kouzou);
        auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
            Out_HaikinSyuu(*d, r, data::RebarLocation{9, 0}, c.jishin, false);
        });
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[0], "$0  1行.pfm");  // continuing the page
        EXPECT_EQ(lines[1], "$0  1行.pfm");
        EXPECT_EQ(lines[2], c.title);
        EXPECT_EQ(lines[3], c.heading);
    }
}

TEST_F(K4Ultimate, EarthquakeCaseReadsCaseThreeAndVerticalBarsKeepTheirLines) {
    // Vertical inner bars (11): lines Ⅰ, Ⅱ, Ⅲ and no notes.
    fillWall(*d, 11);
    CellValues v;
    v.md3 = -45.678;
    v.asn3 = 4.5;
    v.mud3 = 99.9995;
    v.hi3 = 0.46;
    v.depth = 42.9;
    v.kei = 22;
    v.kei2 = 19;
    v.pitch = 12.5;
    v.as = 25.65;
    fillCell(*d, 7, 1, 11, 0, v);
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
        Out_HaikinSyuu(*d, r, data::RebarLocation{11, 0}, true, true);
    });
    const std::size_t row = findLine(lines, "00  Ⅰ 7");
    ASSERT_NE(row, std::string::npos);
    const std::vector<std::string> expected = {
        "00  Ⅰ 7",  "02    -45.68", "03   42.9",    "04   4.50", "05  D22,D19",
        "06  12.5", "07  25.65",    "08   100.000", "09  0.46",  "10    "};
    EXPECT_EQ(test::slice(lines, row, expected.size()), expected);
    EXPECT_EQ(lines.back(), "$H");  // no corner notes on vertical bars
    EXPECT_EQ(findLine(lines, "00  Ⅲ'7"), std::string::npos);
}

TEST_F(K4Ultimate, NoTableWithoutAMomentOfTheCase) {
    for (int p = 1; p <= 7; ++p)
        for (int l = 1; l <= 5; ++l) {
            d->HaikinMoment(p, l, 9, 3, 0) = 0.000009;  // within ±1e-5
            d->HaikinMoment(p, l, 10, 3, 0).reset();
        }
    bool wrote = true;
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
        wrote = Out_HaikinSyuu(*d, r, data::RebarLocation{9, 0}, true, true) ||
                Out_HaikinSyuu(*d, r, data::RebarLocation{10, 0}, true, true);
    });
    EXPECT_FALSE(wrote);
    EXPECT_TRUE(lines.empty());
}

TEST_F(K4Ultimate, ATableWhoseOnlyMomentsLieOnTheCorrectedLinesIsWritten) {
    // One room along the wall lists Ⅰ’, Ⅱ, Ⅲ’; a moment on Ⅲ’ alone counts.
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = 1;
    for (int p = 1; p <= 7; ++p)
        for (int l = 1; l <= 5; ++l) d->HaikinMoment(p, l, 9, 3, 0) = 0.0;
    d->HaikinMoment(1, 5, 9, 3, 0) = 2.5;
    bool wrote = false;
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
        wrote = Out_HaikinSyuu(*d, r, data::RebarLocation{9, 0}, true, true);
    });
    EXPECT_TRUE(wrote);
    EXPECT_NE(findLine(lines, "00  Ⅲ'7"), std::string::npos);
    EXPECT_EQ(findLine(lines, "00  Ⅲ 7"), std::string::npos);
}

TEST_F(K4Ultimate, MarkRules) {
    // Cell (7, Ⅰ’): ratio 0.08, W/Wlim = 0.0150/0.0245 = 0.61 -> the
    // serviceability state governs; its flag bit is set too.
    d->HaikinW(7, 4, 9, 0) = 0.0150;
    d->HaikinWlim(9, 0) = 0.0245;
    struct Case {
        int16_t kome;
        bool head;
        bool cell;
    } cases[] = {{data::KomeMarkKbn::Siyou, true, true},
                 {data::KomeMarkKbn::HiShou, true, true},
                 {data::KomeMarkKbn::Nashi, false, false}};
    for (const auto& c : cases) {
        d->KomeMarkHyouji = c.kome;
        auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
            Out_HaikinSyuu(*d, r, data::RebarLocation{9, 0}, false, true);
        });
        EXPECT_EQ(findLine(lines, "77  ※  使用限界状態より決定") != std::string::npos, c.head)
            << c.kome;
        EXPECT_EQ(findLine(lines, "10  ※") != std::string::npos, c.cell) << c.kome;
    }
    // With rule 1 a cell whose ultimate ratio is not below its serviceability
    // ratio is not marked although its flag bit is set.
    d->KomeMarkHyouji = data::KomeMarkKbn::HiShou;
    d->HaikinW(7, 4, 9, 0) = 0.0010;  // 0.04 < 0.08
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
        Out_HaikinSyuu(*d, r, data::RebarLocation{9, 0}, false, true);
    });
    EXPECT_EQ(findLine(lines, "10  ※"), std::string::npos);
}

TEST_F(K4Ultimate, CellsWithoutBarsOrMomentPrintNotApplicable) {
    // Point 6 of line Ⅰ’: no bars placed, and no earthquake moment stored.
    d->HaikinKei(6, 4, 9, 0) = 0;
    d->HaikinMoment(6, 4, 9, 1, 0).reset();
    d->HaikinMud(6, 4, 9, 1, 0) = 999.0;  // left over from another calculation
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
        Out_HaikinSyuu(*d, r, data::RebarLocation{9, 0}, false, true);
    });
    const std::size_t row = findLine(lines, "00     6");
    ASSERT_NE(row, std::string::npos);
    const std::vector<std::string> expected = {
        "00     6", "02       ---", "03   40.0",    "04    ---", "05  ---",
        "06   ---", "07    ---",    "08       ---", "09   ---",  "10    "};
    EXPECT_EQ(test::slice(lines, row, expected.size()), expected);
    EXPECT_EQ(findLine(lines, "08   999.000"), std::string::npos);
    // Point 5 keeps its bars but has no moment of the case: the bars are
    // shown, what the case would have computed is not.
    d->HaikinMoment(5, 4, 9, 1, 0).reset();
    lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
        Out_HaikinSyuu(*d, r, data::RebarLocation{9, 0}, false, true);
    });
    const std::size_t five = findLine(lines, "00     5");
    ASSERT_NE(five, std::string::npos);
    const std::vector<std::string> barsOnly = {"00     5",  "02       ---", "03   40.0",
                                               "04    ---", "05  D16",      "06  25.0",
                                               "07   7.94", "08       ---", "09   ---"};
    EXPECT_EQ(test::slice(lines, five, barsOnly.size()), barsOnly);
}

TEST_F(K4Ultimate, MissingPartitionWallsWriteNothing) {
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = 1;  // no partitions normal to the face line: 43, 44
    fillWall(*d, 43);
    auto lines = k4Lines(dir.path(), [&](data::ReportFile& r) {
        EXPECT_FALSE(Out_HaikinSyuu(*d, r, data::RebarLocation{43, 0}, false, true));
        EXPECT_FALSE(Out_HaikinSyuu(*d, r, data::RebarLocation{44, 0}, false, true));
    });
    EXPECT_TRUE(lines.empty());
    k4::SyousaCheckFile f(dir.path());
    Out_CsvMud(*d, f, data::RebarLocation{43, 0}, false);
    f.close();
    EXPECT_TRUE(zuv::readTextLines(dir.path() / k4::kChkSyousaGenN).empty());
}

TEST_F(K4Ultimate, CheckFileRowsInPrintZonesWithTheFlagMark) {
    // The mark follows HaikinFlag alone, whatever KomeMarkHyouji says.
    d->KomeMarkHyouji = data::KomeMarkKbn::Nashi;
    k4::SyousaCheckFile f(dir.path());
    Out_CsvMud(*d, f, data::RebarLocation{9, 0}, false);
    f.close();
    auto lines = zuv::readTextLines(dir.path() / k4::kChkSyousaGenN);
    // Name, then 4 columns x 7 points x 4 lines.
    ASSERT_EQ(lines.size(), 1u + 4 * 7 * 4);
    const std::vector<std::string> expected = {
        "前壁－水平方向内側鉄筋",
        "Ⅰ'7",
        "Md(kN･m)         12.35",  // 8 bytes, 6 blanks to column 15
        "Mud(kN･m)      150.123",  // 9 bytes, 5 blanks
        "γi･Md/Mud    0.08※",      // 10 bytes (γ counts 2), 4 blanks
        "   6",
        "Md(kN･m)          1.00",
        "Mud(kN･m)       80.000",
        "γi･Md/Mud    0.01"};  // the next cell's bit is not set
    EXPECT_EQ(test::slice(lines, 0, expected.size()), expected);
    // The earthquake rows follow the same layout from case 3.
    k4::SyousaCheckFile g(dir.path());
    Out_CsvMud(*d, g, data::RebarLocation{9, 0}, true);
    g.close();
    lines = zuv::readTextLines(dir.path() / k4::kChkSyousaGenN);
    ASSERT_EQ(lines.size(), 2u * (1 + 4 * 7 * 4));  // appended after the first block
    EXPECT_EQ(lines[113 + 2], "Md(kN･m)         -3.00");
}

TEST_F(K4Ultimate, CheckFileLeavesOutAnEarthquakeCapacityNotComputed) {
    // Side wall, outer horizontal bars (2): no earthquake moment, so the
    // earthquake capacities were not computed, except at point 6 of line Ⅰ’
    // whose bars the serviceability state raised.
    CellValues v;
    v.kei = 16;
    v.as = 9.93;
    v.md1 = 10.0;
    v.md3 = 0.0;
    v.quakeCapacity = false;
    for (int p = 1; p <= 7; ++p)
        for (int l = 1; l <= 5; ++l) fillCell(*d, p, l, 2, 0, v);
    v.quakeCapacity = true;
    v.mud3 = 121.637;
    fillCell(*d, 6, 4, 2, 0, v);
    k4::SyousaCheckFile f(dir.path());
    Out_CsvMud(*d, f, data::RebarLocation{2, 0}, true);
    f.close();
    const auto lines = zuv::readTextLines(dir.path() / k4::kChkSyousaGenN);
    const std::vector<std::string> expected = {
        "Ⅰ'7",
        "Md(kN･m)          0.00",
        "Mud(kN･m)          ---",  // not 0.000: no capacity was computed
        "γi･Md/Mud     ---",
        "   6",
        "Md(kN･m)          0.00",
        "Mud(kN･m)      121.637",
        "γi･Md/Mud    0.00"};
    EXPECT_EQ(test::slice(lines, 1, expected.size()), expected);
}

TEST_F(K4Ultimate, CheckFileWritesEveryCellWithoutPresenceTest) {
    for (int p = 1; p <= 7; ++p)
        for (int l = 1; l <= 5; ++l) d->HaikinMoment(p, l, 9, 3, 0) = 0.0;
    k4::SyousaCheckFile f(dir.path());
    Out_CsvMud(*d, f, data::RebarLocation{9, 0}, true);
    f.close();
    EXPECT_EQ(zuv::readTextLines(dir.path() / k4::kChkSyousaGenN).size(), 1u + 4 * 7 * 4);
}

}  // namespace
}  // namespace zuv::design
