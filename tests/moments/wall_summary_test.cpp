// Wall moment summaries: design moments of a side-wall part from its six
// candidate tables, the side-wall and partition-wall summary figures.
#include "moments/wall_summary.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::moments {
using namespace data::codes;
namespace {

using zuv::test::parseFigureFile;
using zuv::test::reportLines;
using zuv::test::TempDir;

class WallSummary : public ::testing::Test {
  protected:
    void SetUp() override {
        d = data::makeDesignData();
        d->KetaMoment = KetaKbn::Two;
        d->MomentBunkatsu = BunkatsuSuu::Six;
        d->GuukakuHaatsuKouryo = GuukakuHaatsuKbn::Kouryo;
        d->JoutaiHyoujiSw = JoutaiHyoujiKbn::Shinai;
    }
    void my(int slot, int p, int l, double v, const std::string& label) {
        slots[static_cast<std::size_t>(slot)].Ten(p, l).MY = v;
        slots[static_cast<std::size_t>(slot)].Ten(p, l).Mei(2) = label;
    }
    void mx(int slot, int p, int l, double v, const std::string& label) {
        slots[static_cast<std::size_t>(slot)].Ten(p, l).MX = v;
        slots[static_cast<std::size_t>(slot)].Ten(p, l).Mei(1) = label;
    }
    TempDir dir;
    std::unique_ptr<data::DesignData> d;
    SokuhekiSlots slots;
};

TEST_F(WallSummary, DesignMomentsOfOnePart) {
    // Point 4, line Ⅱ, MY: floating 2.0, inside 3.5, outside A -1.2, B -4.0.
    my(0, 4, 2, 2.0, "浮:浮遊時");
    my(1, 4, 2, 3.5, "内:完成後内から");
    my(2, 4, 2, -1.2, "外:A");
    my(3, 4, 2, -4.0, "外:B");
    // Point 1, line Ⅰ, MX: inside 1.5 and floating 1.5 (tie: slot 0 keeps it).
    mx(0, 1, 1, 1.5, "浮:浮遊時");
    mx(1, 1, 1, 1.5, "内:完成後内から");
    Cal_HaikinMomentSokuheki(*d, slots, 1, 2, 3, 4, 1);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(4, 2, 1, 1, 0), 3.5);
    EXPECT_EQ(d->HaikinMomentJoutai(4, 2, 1, 1, 0), "内:完成後内から");
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(4, 2, 2, 1, 0), 4.0);
    EXPECT_EQ(d->HaikinMomentJoutai(4, 2, 2, 1, 0), "外:B");
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, 3, 1, 0), 1.5);
    EXPECT_EQ(d->HaikinMomentJoutai(1, 1, 3, 1, 0), "浮:浮遊時");
    // No negative MX there: 0 with an empty label under the outer face.
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, 4, 1, 0), 0.0);
    EXPECT_EQ(d->HaikinMomentJoutai(1, 1, 4, 1, 0), "");
    // Points 1..7 are set with six divisions, point 8 is not.
    EXPECT_TRUE(d->HaikinMoment(7, 5, 4, 1, 0).has_value());
    EXPECT_FALSE(d->HaikinMoment(8, 1, 1, 1, 0).has_value());
}

TEST_F(WallSummary, NeighbourCornerTablesGovernOnlyTheNegativeCornerLine) {
    // Line Ⅲ’ (5), point 2: own inside 1.0; neighbour slot 4 +9.0 and slot 5 -6.0.
    my(1, 2, 5, 1.0, "内:own");
    my(4, 2, 5, 9.0, "隣:A");
    my(5, 2, 5, -6.0, "隣:B");
    // The same neighbour values on line Ⅲ (3) never count.
    my(5, 2, 3, -6.0, "隣:B");
    struct Case {
        int option;
        double outer;
        const char* label;
    } cases[] = {{1, 6.0, "隣:B"}, {2, 0.0, ""}};
    for (const auto& c : cases) {
        d->GuukakuHaatsuKouryo = static_cast<int16_t>(c.option);
        Cal_HaikinMomentSokuheki(*d, slots, 1, 2, 3, 4, 1);
        EXPECT_DOUBLE_EQ(*d->HaikinMoment(2, 5, 1, 1, 0), 1.0) << c.option;  // 9.0 never governs
        EXPECT_EQ(d->HaikinMomentJoutai(2, 5, 1, 1, 0), "内:own");
        EXPECT_DOUBLE_EQ(*d->HaikinMoment(2, 5, 2, 1, 0), c.outer);
        EXPECT_EQ(d->HaikinMomentJoutai(2, 5, 2, 1, 0), c.label);
        EXPECT_DOUBLE_EQ(*d->HaikinMoment(2, 3, 2, 1, 0), 0.0);
    }
}

TEST_F(WallSummary, SideWallFigureOfAPart) {
    // Part 2 (front wall, locations 9..12), state 1, six divisions.
    d->JoutaiHyoujiSw = JoutaiHyoujiKbn::Suru;
    d->HaikinMoment(7, 5, 9, 1, 0) = 2.5;  // inner, Ⅲ’, top point
    d->HaikinMomentJoutai(7, 5, 9, 1, 0) = "内:完成後内から";
    d->HaikinMoment(7, 3, 10, 1, 0) = 1.25;  // outer, Ⅲ
    d->HaikinMoment(1, 1, 11, 1, 0) = 4.0;   // vertical inner, Ⅰ, point 1
    auto lines = reportLines(
        dir.path(), [&](data::ReportFile& rep) { Out_ZuSokuhekiSoukatsu(*d, rep, 9, 1, 1); });
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "$1  4行.pfm          K側総9_1.pzk");
    EXPECT_EQ(lines[1], "01      上(左)側：＋のモーメント");
    EXPECT_EQ(lines[3], "03      (　)付き：隅角部の修正後のモーメント");
    EXPECT_EQ(lines[4], "$0  3行.pfm");
    EXPECT_EQ(lines[5], "00            浮：浮遊時");

    auto fig = parseFigureFile(dir / "K側総9_1.pzk");
    EXPECT_EQ(fig.title, "K側総9_1.pzk  モーメントの総括");
    EXPECT_EQ(fig.size, "46 44");
    EXPECT_EQ(fig.count('Q'), 24u);  // 6 rows x 4 boxes
    // Row 0 (point 7), column 0, j = 0: the corner value in parentheses with
    // the first character of its label, at (325, 830).
    const auto* c = fig.text("(    2.50)内");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->tokens, (std::vector<long>{325, 830, 70, 70, 0, 3}));
    // j = 2 of the same column: the outer value of line Ⅲ, printed negative.
    const auto* o = fig.text("    -1.25 ");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->tokens, (std::vector<long>{325, 970, 70, 70, 0, 3}));
    // Column 3 (vertical bars, line Ⅰ) at point 1 (row 6): (1500 + 430 + 70, 3000 + 1110).
    const auto* v = fig.text("     4.00 ");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->tokens, (std::vector<long>{2000, 4110, 70, 70, 90, 3}));
    // Texts: 6 rows x (4 + 2 + 4 + 2 + 2 + 2) + the bottom row 6 x 2 values,
    // plus 2 captions, 6 line names and 7 point numbers.
    EXPECT_EQ(fig.count('K'), 6u * 16 + 12 + 2 + 6 + 7);
    // The bottom row has no parenthesised values.
    for (const auto& k : fig.all('K')) {
        if (k.tokens[1] >= 3830 && k.tokens[4] == 0) { EXPECT_NE(k.text.front(), '(') << k.text; }
    }
}

// The MX values of the top point stand turned from y 1110 up, 35 a column:
// ten columns ("     4.00 ") reach 760, clear of the caption "ＭＸ" (x 2400
// to 2400 + 4 x 95 / 2 = 2590, foot at y 700). With a state letter a value
// takes twelve ("     4.00 山") and reaches 1110 - 12 x 35 = 690; in column
// Ⅱ (x 2000 + 430 + 70 = 2500, box 2430 to 2500) that is 10 into the
// caption, which then stands with its foot at 690. Column Ⅲ (box 2930 to
// 3000) lies right of the caption and leaves it at 700, as does a value
// without a letter; "ＭＹ" keeps 700.
TEST_F(WallSummary, MxCaptionStandsClearOfTheTurnedValuesUnderIt) {
    struct Case {
        const char* what;
        int line;           // moment line of location 11 at the top point
        const char* state;  // its state label
        long captionY;
    };
    for (const Case& c : {Case{"column Ⅱ with a state letter", 2, "山:波の山外から", 690},
                          Case{"column Ⅱ without one", 2, "", 700},
                          Case{"column Ⅲ with a state letter", 3, "山:波の山外から", 700}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        d->JoutaiHyoujiSw = JoutaiHyoujiKbn::Suru;
        d->HaikinMoment(7, c.line, 11, 1, 0) = 4.0;
        d->HaikinMomentJoutai(7, c.line, 11, 1, 0) = c.state;
        reportLines(dir.path(),
                    [&](data::ReportFile& rep) { Out_ZuSokuhekiSoukatsu(*d, rep, 9, 1, 1); });
        const auto fig = parseFigureFile(dir / "K側総9_1.pzk");
        const auto* mx = fig.text("ＭＸ");
        ASSERT_NE(mx, nullptr);
        EXPECT_EQ(mx->tokens, (std::vector<long>{2400, c.captionY, 95, 95, 0, 3}));
        const auto* my = fig.text("ＭＹ");
        ASSERT_NE(my, nullptr);
        EXPECT_EQ(my->tokens, (std::vector<long>{900, 700, 95, 95, 0, 3}));
    }
}

TEST_F(WallSummary, PartitionWallFigure) {
    d->MomentBunkatsu = BunkatsuSuu::Eight;
    d->HaikinMoment(9, 3, 45, 2, 0) = 12.3;  // horizontal bars, Ⅲ, top
    d->HaikinMoment(1, 2, 46, 2, 0) = 0.5;   // vertical bars, Ⅱ, bottom
    auto lines = reportLines(dir.path(),
                             [&](data::ReportFile& rep) { Out_ZuKakuhekiSoukatsu(*d, rep, 5, 2); });
    EXPECT_EQ(lines[0], "$1  1行.pfm          K総隔平使.pzk");
    EXPECT_EQ(lines[1], "00    法線平行方向隔壁の曲げモーメントの総括");
    auto fig = parseFigureFile(dir / "K総隔平使.pzk");
    EXPECT_EQ(fig.size, "46 54");
    EXPECT_EQ(fig.count('Q'), 32u);
    EXPECT_EQ(fig.text("    12.30 ")->tokens, (std::vector<long>{325, 500, 70, 70, 0, 3}));
    // Column 4 (line Ⅱ) at point 1 (row 8): (2000 + 500, 4000 + 710), turned.
    EXPECT_EQ(fig.text("     0.50 ")->tokens, (std::vector<long>{2500, 4710, 70, 70, 90, 3}));
    EXPECT_EQ(fig.text("ＭＹ")->tokens, (std::vector<long>{900, 300, 95, 95, 0, 3}));
    EXPECT_EQ(fig.text("9")->tokens, (std::vector<long>{200, 550, 95, 95, 0, 3}));
}

}  // namespace
}  // namespace zuv::moments

namespace zuv::moments {
namespace {

class SideWallSummary : public WallSummary {
  protected:
    void SetUp() override {
        WallSummary::SetUp();
        d->HekiName(0) = "側壁";
        d->HekiName(1) = "前壁";
        d->HekiName(2) = "後壁";
        d->UmiRikuName(0) = "(海側)";
        d->UmiRikuName(1) = "(陸側)";
    }
    // The summary of state kind `kind`: computed, stored, written.
    void summarize(data::ReportFile& rep, int kind) {
        const SokuhekiSoukatsu s = Cal_SokuhekiMomentSoukatsu(*d, kind);
        Set_SokuhekiMomentSoukatsu(*d, s);
        Out_SokuhekiMomentSoukatsu(*d, rep, s);
    }
};

TEST_F(SideWallSummary, PartsWithoutMomentsAreStoredButNotWritten) {
    // State kind 1: the seaward side-wall part (k 0) has no moment; the
    // landward part (k 1) and the front wall (k 2) have inside-load moments
    // (tables no neighbour borrows at its corner); the rear wall (k 4) nothing.
    d->SokuhekiBanMoment1(0, 1, 1).Ten(3, 2).MY = 4.5;
    d->SokuhekiBanMoment1(0, 1, 1).Ten(3, 2).Mei(2) = "内:完成後内から";
    d->SokuhekiBanMoment1(1, 0, 1).Ten(2, 1).MX = -3.0;
    auto lines = reportLines(dir.path(), [&](data::ReportFile& rep) { summarize(rep, 1); });
    const std::vector<std::string> head = {
        "$1  0行.pfm          ",
        "$M2 側壁(陸側)  曲げモーメントの総括",
        "$0  4行.pfm          K側総5_1.pzk",
    };
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), head);
    EXPECT_NE(zuv::test::findLine(lines, "$M2 前壁  曲げモーメントの総括"), std::string::npos);
    EXPECT_NE(zuv::test::findLine(lines, "$1  4行.pfm          K側総9_1.pzk"), std::string::npos);
    EXPECT_EQ(zuv::test::findLine(lines, "$M2 後壁  曲げモーメントの総括"), std::string::npos);
    // Part 1 (locations 5..8): MY 4.5 on the inner horizontal bars.
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(3, 2, 5, 1, 0), 4.5);
    // Part 2 (9..12): MX -3.0 on the outer vertical bars.
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(2, 1, 12, 1, 0), 3.0);
    // Parts not written still have their design moments stored (0).
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, 1, 1, 0), 0.0);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, 17, 1, 0), 0.0);
    // Without head-direction loads the trunk-side parts are not summarised.
    EXPECT_FALSE(d->HaikinMoment(1, 1, 25, 1, 0).has_value());
}

// The same parts read from the result before anything is stored: without
// head-direction loads the parts 0, 1, 2 and 4 in the order of the report;
// part 1 holds MY 4.5 at point 3, line Ⅱ (the inner face, its label kept),
// part 2 MX -3.0 at point 2, line Ⅰ (the outer face).
TEST_F(SideWallSummary, ComputeGivesThePartsAndTheirEnvelopes) {
    d->SokuhekiBanMoment1(0, 1, 1).Ten(3, 2).MY = 4.5;
    d->SokuhekiBanMoment1(0, 1, 1).Ten(3, 2).Mei(2) = "内:完成後内から";
    d->SokuhekiBanMoment1(1, 0, 1).Ten(2, 1).MX = -3.0;
    const SokuhekiSoukatsu s = Cal_SokuhekiMomentSoukatsu(*d, 1);
    EXPECT_FALSE(s.head);
    ASSERT_EQ(s.parts.size(), 4u);
    EXPECT_EQ(s.parts[0].k, 0);
    EXPECT_EQ(s.parts[1].k, 1);
    EXPECT_EQ(s.parts[2].k, 2);
    EXPECT_EQ(s.parts[3].k, 4);
    EXPECT_FALSE(s.parts[0].hasMoment);
    EXPECT_TRUE(s.parts[1].hasMoment);
    EXPECT_TRUE(s.parts[2].hasMoment);
    EXPECT_FALSE(s.parts[3].hasMoment);
    const MomentEnvelope& my = s.parts[1].envelope[2][1][0];
    EXPECT_DOUBLE_EQ(my.max, 4.5);
    EXPECT_EQ(my.maxLabel, "内:完成後内から");
    EXPECT_DOUBLE_EQ(my.min, 0.0);
    EXPECT_DOUBLE_EQ(s.parts[2].envelope[1][0][1].min, -3.0);
    EXPECT_FALSE(d->HaikinMoment(3, 2, 5, 1, 0).has_value());
    Set_SokuhekiMomentSoukatsu(*d, s);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(3, 2, 5, 1, 0), 4.5);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(2, 1, 12, 1, 0), 3.0);
}

TEST_F(SideWallSummary, EarthquakeKeepsOnlyItsOwnTables) {
    // State kind 3 reads set 3: of the seaward side-wall part only case 1.
    d->SokuhekiBanMoment3(0, 0, 2).Ten(1, 1).MY = 9.0;  // wave pressure: ignored
    d->SokuhekiBanMoment3(0, 0, 1).Ten(1, 1).MY = 2.0;  // dynamic water pressure
    d->SokuhekiBanMoment3(0, 0, 1).Ten(1, 1).Mei(2) = "地:動水圧";
    d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
    auto lines = reportLines(dir.path(), [&](data::ReportFile& rep) { summarize(rep, 3); });
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, 1, 3, 0), 2.0);
    EXPECT_EQ(d->HaikinMomentJoutai(1, 1, 1, 3, 0), "地:動水圧");
    // A wave-pressure table of the front wall would reach the side wall's
    // corner line in kinds 1 and 2, not in the earthquake state.
    d->SokuhekiBanMoment3(1, 0, 2).Ten(1, 5).MY = -7.0;
    reportLines(dir.path(), [&](data::ReportFile& rep) { summarize(rep, 3); });
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 5, 2, 3, 0), 0.0);
    d->SokuhekiBanMoment1(1, 0, 2).Ten(1, 5).MY = -7.0;
    reportLines(dir.path(), [&](data::ReportFile& rep) { summarize(rep, 1); });
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 5, 2, 1, 0), 7.0);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "$1  0行.pfm");
    EXPECT_EQ(lines[1], "$M3 側壁(海側)  曲げモーメントの総括");
    EXPECT_EQ(lines[2], "$0  4行.pfm          K側総1_3.pzk");
}

}  // namespace
}  // namespace zuv::moments
