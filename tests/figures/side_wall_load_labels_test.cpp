// The texts of the inner-face load figure stand clear of each other: the
// design-load diagrams with negative values put their values and level
// labels where no other text of the figure is, each still beside the arrow
// or the mark it belongs to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "figures/side_wall_inner/side_wall_load_figure.h"
#include "side_wall_test_support.h"
#include "text_boxes.h"

using namespace zuv::test;
using zuv::figures::Out_ZuSokuhekiKajuu;
using zuv::figures::SokuhekiKajuuZuValues;
using Kind = zuv::figures::SokuhekiZuKbn;

namespace {

bool isLoad(const std::string& t) {
    return !t.empty() && (t[0] == '-' || (t[0] >= '0' && t[0] <= '9'));
}

// Every text of the design-load diagrams (those right of 300 before the
// first title "設計荷重") stays by what it names: a level label at the outer
// end of a mark line on its level; a load value on the level of a load
// arrow, or 1.1 text sizes under it, no more than half a text size off the
// arrow across.
void expectEachTextBesideWhatItNames(const ParsedFigure& f) {
    const FigureCommand* first = f.text("設計荷重");
    ASSERT_NE(first, nullptr);
    const long from = first->tokens[0] - 300;
    for (const TextBox& b : distinctTextBoxes(f)) {
        const FigureCommand& t = *b.text;
        if (t.tokens[0] < from) continue;
        const long x = t.tokens[0], y = t.tokens[1], c = t.tokens[3];
        bool found = false;
        if (isLevelLabel(t.text)) {
            for (const FigureCommand& l : f.all('L'))
                found |= l.tokens[1] == y && l.tokens[3] == y &&
                         (l.tokens[0] == x || l.tokens[2] == x) &&
                         std::abs(l.tokens[2] - l.tokens[0]) == 200;
        } else if (isLoad(t.text)) {
            for (const FigureCommand& a : f.all('Y')) {
                const long ya = a.tokens[1];
                if (a.tokens[3] != ya || (y != ya && y != ya + (11 * c + 5) / 10)) continue;
                const double lo = std::min(a.tokens[0], a.tokens[2]);
                const double hi = std::max(a.tokens[0], a.tokens[2]);
                const double off = b.right < lo ? lo - b.right : b.left > hi ? b.left - hi : 0;
                found |= off <= 0.5 * c;
            }
        } else {
            continue;  // titles
        }
        EXPECT_TRUE(found) << "'" << t.text << "' at (" << x << ", " << y << ") stands apart";
    }
}

// The front wall of the quay wall (room 4.0, front water -1.0) with the fill
// 10 / 40 and the water pressure 10, each design load converted from the
// internal level 12.7 above the slab mid-plane; kind 2 draws D, S, the
// ultimate W and the serviceability W.
SokuhekiKajuuZuValues quayFront(double u1, double b1, double u2, double b2) {
    SokuhekiKajuuZuValues v;
    v.DoatsuUe = 10.0;
    v.DoatsuShita = 40.0;
    v.Suiatsu = 10.0;
    v.KajuuUe = u1;
    v.KajuuShita = b1;
    v.KajuuUe2 = u2;
    v.KajuuShita2 = b2;
    v.KajuuTakasa = 12.7;
    v.GaibuSuii = -1.0;
    v.HekiNo = zuv::data::SokuhekiKbn::Zenpeki;
    return v;
}

Drawn draw(zuv::data::DesignData& d, const SokuhekiKajuuZuValues& v) {
    return drawFigure(d, "K側Uti", [&](zuv::data::ReportFile& r) {
        Out_ZuSokuhekiKajuu(d, r, Kind::GenkaiRyouhouHeikou, v);
    });
}

struct LoadPair {
    const char* what;
    double u1, b1, u2, b2;
};
void PrintTo(const LoadPair& p, std::ostream* os) {
    *os << p.what << " (" << p.u1 << ", " << p.b1 << "; " << p.u2 << ", " << p.b2 << ")";
}

}  // namespace

class SideWallLoadLabels : public ::testing::TestWithParam<LoadPair> {};

TEST_P(SideWallLoadLabels, NoTextCoversAnotherAndEachStaysByWhatItNames) {
    const LoadPair p = GetParam();
    auto d = quayWall();
    const Drawn w = draw(*d, quayFront(p.u1, p.b1, p.u2, p.b2));
    ASSERT_TRUE(w.written);
    expectNoDistinctTextsOverlap(w.fig);
    expectEachTextBesideWhatItNames(w.fig);
}

INSTANTIATE_TEST_SUITE_P(
    DesignLoads, SideWallLoadLabels,
    ::testing::Values(LoadPair{"both positive", 12.0, 60.0, 8.0, 45.0},
                      // The value of the top arrow, pointing onto the base line from the
                      // left, on the level whose label stands left of the base line.
                      LoadPair{"negative top over a zero bottom", -8.34, 0.0, 8.0, 45.0},
                      LoadPair{"negative top over a positive bottom", -8.34, 20.0, -3.5, 30.0},
                      // The first diagram's level marks stand right of its base line,
                      // where the second one's left marks come.
                      LoadPair{"negative bottom before a positive one", 0.0, -19.28, 12.13, 30.0},
                      // The second diagram's negative top value ends at its base line, on
                      // the level of the first one's top mark.
                      LoadPair{"two negative diagrams", -22.91, -15.24, -15.2, -6.47},
                      // The top value pointing right, its level's label right of the base
                      // line too.
                      LoadPair{"positive top over a negative bottom", 12.0, -20.0, 8.0, 45.0},
                      LoadPair{"near-zero bottoms", -8.34, 0.000001, -8.34, -0.000001}),
    CaseName());

// Worked by hand on the quay wall (scale 100, top 500, mid-plane 1770, text
// size 50, ordinates x 5): D is 200 wide at 1200, S at 1700 is 175 wide, so
// the ultimate W has its titles at 2175.

// The top -8.34 (ordinate -41.7 -> -42) over a zero bottom: the value stands
// half a text size right of the base line, its level's label left of it
// from 1965 to 2140 (seven columns, 175).
TEST(SideWallLoadLabels, NegativeTopOverZeroBottomStandsRightOfTheBaseLine) {
    auto d = quayWall();
    const Drawn w = draw(*d, quayFront(-8.34, 0.0, 8.0, 45.0));
    expectRun(w.fig,
              {K(2175, 2100, "   W"), L(2175, 500, 2175, 1770), Ya(2133, 500, 2175, 500),
               K(2200, 500, "-8.34"), L(2133, 500, 2175, 1770), L(2165, 500, 1965, 500),
               K(1965, 500, "±0.000"), L(2165, 1770, 1965, 1770), K(1965, 1770, "－12.700")},
              "W ultimate");
    // The zero bottom keeps the width rule: 2175 + 175 + 300.
    expectRun(w.fig, {K(2650, 2000, "使用時")}, "W serviceability");
}

// The top 12 (ordinate 60) over the bottom -20 (ordinate -100): the base line
// moves to 2275 and the marks to its right, so the top value ends at the base
// line, 2275 - 0.5 x 50 x 5 = 2150. The serviceability W would have its
// titles at 2275 + 300 and its left marks from 2565 to 2365, over the labels
// from 2285 on; it stands 300 past the end of the marks, 2485 + 300 = 2785.
TEST(SideWallLoadLabels, PositiveTopOverNegativeBottomEndsAtTheBaseLine) {
    auto d = quayWall();
    const Drawn w = draw(*d, quayFront(12.0, -20.0, 8.0, 45.0));
    expectRun(w.fig,
              {K(2175, 2100, "   W"), L(2275, 500, 2275, 1770), Ya(2335, 500, 2275, 500),
               K(2150, 500, "12.00"), Ya(2175, 1770, 2275, 1770), K(2175, 1825, "-20.00"),
               L(2335, 500, 2175, 1770), L(2285, 500, 2485, 500), K(2285, 500, "±0.000"),
               L(2285, 1770, 2485, 1770), K(2285, 1770, "－12.700"), K(2785, 2000, "使用時")},
              "W ultimate, then the serviceability W");
}

// The bottom -19.28 (ordinate -96.4 -> -96) moves the ultimate W's base line
// to 2271 and its marks right of it: lines 2281 to 2481, labels at 2281. The
// serviceability W stands 300 past their end, at 2781, its left marks from
// 2771 to 2571; top 12.13 (ordinate 60.65 -> 61), bottom 30 (150).
TEST(SideWallLoadLabels, SecondDiagramStandsPastTheRightMarksOfTheFirst) {
    auto d = quayWall();
    const Drawn w = draw(*d, quayFront(0.0, -19.28, 12.13, 30.0));
    expectRun(w.fig,
              {K(2175, 2000, " 終局時"),  K(2175, 2050, "設計荷重"),  K(2175, 2100, "   W"),
               L(2271, 500, 2271, 1770),  Ya(2175, 1770, 2271, 1770), K(2175, 1825, "-19.28"),
               L(2271, 500, 2175, 1770),  L(2281, 500, 2481, 500),    K(2281, 500, "±0.000"),
               L(2281, 1770, 2481, 1770), K(2281, 1770, "－12.700"),  K(2781, 2000, "使用時"),
               K(2781, 2050, "設計荷重"), K(2781, 2100, "   W"),      L(2781, 500, 2781, 1770),
               Ya(2842, 500, 2781, 500),  K(2806, 500, "12.13"),      Ya(2931, 1770, 2781, 1770),
               K(2806, 1825, "30.00"),    L(2842, 500, 2931, 1770),   L(2771, 500, 2571, 500),
               K(2571, 500, "±0.000"),    L(2771, 1770, 2571, 1770),  K(2571, 1770, "－12.700")},
              "both W");
}

// Two negative bottoms whose texts keep clear of each other keep the second
// W 300 right of the first base line: the first at 2175 + 100 = 2275 (bottom
// -20), marks right of it to 2485 on the levels 500 and 1770; the second
// with a zero top, titles at 2575 and base line 2575 + 50 = 2625 (bottom -10),
// has no text left of its base line.
TEST(SideWallLoadLabels, SecondNegativeDiagramClearOfTheFirstStaysInPlace) {
    auto d = quayWall();
    const Drawn w = draw(*d, quayFront(-5.0, -20.0, 0.0, -10.0));
    expectRun(w.fig,
              {K(2575, 2000, "使用時"), K(2575, 2050, "設計荷重"), K(2575, 2100, "   W"),
               L(2625, 500, 2625, 1770), Ya(2575, 1770, 2625, 1770), K(2575, 1825, "-10.00")},
              "W serviceability");
}

// A loaded height of 0.3 m (the internal water just over the slab): the
// top of the design-load diagrams lies at -12.700 + 0.3 = -12.400, y 1770 -
// 30 = 1740, 30 over the mid-plane. The ultimate W (top 12, bottom 60, marks
// left of its base line 2175) keeps the top label on its line and writes
// the mid-plane's under its line, 1.1 x 50 = 55 down at 1825, beside the
// bottom value right of the base line; the mark lines stay on their levels.
TEST(SideWallLoadLabels, MidPlaneLabelUnderALoadedHeightLessThanATextSize) {
    auto d = quayWall();
    SokuhekiKajuuZuValues v = quayFront(12.0, 60.0, 8.0, 45.0);
    v.KajuuTakasa = 0.3;
    const Drawn w = draw(*d, v);
    expectRun(w.fig,
              {L(2165, 1740, 1965, 1740), K(1965, 1740, "－12.400"), L(2165, 1770, 1965, 1770),
               K(1965, 1825, "－12.700")},
              "W ultimate");
    expectNoDistinctTextsOverlap(w.fig);
}

// Loaded heights from a text size down to a few units, the design loads of
// either sign: no text of the figure covers another and the labels of each
// diagram read from the top down name the levels from the highest down.
namespace {

struct LowHeight {
    const char* what;
    double height;
    double u1, b1, u2, b2;
};
void PrintTo(const LowHeight& p, std::ostream* os) { *os << p.what; }

}  // namespace

class SideWallLowLoadedHeight : public ::testing::TestWithParam<LowHeight> {};

TEST_P(SideWallLowLoadedHeight, NoTextCoversAnother) {
    const LowHeight p = GetParam();
    auto d = quayWall();
    SokuhekiKajuuZuValues v = quayFront(p.u1, p.b1, p.u2, p.b2);
    v.KajuuTakasa = p.height;
    const Drawn w = draw(*d, v);
    ASSERT_TRUE(w.written);
    expectNoDistinctTextsOverlap(w.fig);
    expectLabelsInTheOrderOfTheirLevels(w.fig);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, SideWallLowLoadedHeight,
    ::testing::Values(LowHeight{"a text size, both positive", 0.5, 12.0, 60.0, 8.0, 45.0},
                      LowHeight{"0.45 m both positive", 0.45, 12.0, 60.0, 8.0, 45.0},
                      LowHeight{"0.1 m both positive", 0.1, 12.0, 60.0, 8.0, 45.0},
                      // Marks right of the base line, the bottom value under the
                      // mid-plane left of it and running under the labels.
                      LowHeight{"0.3 m over a negative bottom", 0.3, 12.0, -20.0, 8.0, 45.0},
                      LowHeight{"0.3 m two negative diagrams", 0.3, -22.91, -15.24, -15.2, -6.47}),
    CaseName());
