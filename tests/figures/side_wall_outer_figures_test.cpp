// The outer-face figures of a side wall on the common frame: the wave-
// pressure figure of a breakwater wall and the active-earth-pressure figure
// of the rear wall of a quay wall, worked out by hand.
#include "figures/side_wall_outer/side_wall_outer_figures.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/runtime_error.h"
#include "side_wall_test_support.h"
#include "text_boxes.h"

using namespace zuv::test;
using zuv::data::DesignData;
using zuv::figures::Out_ZuSokuhekiSotoDoatsu;
using zuv::figures::Out_ZuSokuhekiSotoHaatsu;

namespace {

void setPolyline(DesignData& d, const std::vector<std::pair<double, double>>& points) {
    for (int i = 1; i <= 10; ++i) {
        d.SotoKajuuIchi(i) = -999.0;
        d.SotoKajuuKyoudo(i) = 0.0;
    }
    int i = 1;
    for (const auto& [z, p] : points) {
        d.SotoKajuuIchi(i) = z;
        d.SotoKajuuKyoudo(i) = p;
        ++i;
    }
}

// The breakwater's wave case: points above the caisson top (+8.0), at the top
// (+2.0, 40), at the H.W.L (+1.6, 100), at the slab mid-plane (-7.6, 60) and
// below it (-8.0, 55); the loaded height reaches the caisson top.
std::unique_ptr<DesignData> waveCase() {
    auto d = breakwater();
    setPolyline(*d, {{8.0, 0.0}, {2.0, 40.0}, {1.6, 100.0}, {-7.6, 60.0}, {-8.0, 55.0}});
    return d;
}

// The case's derivation as the figure takes it, built here by hand: fill
// pressure 20 at the internal level and 50 below its kink, acting height H
// (9.6 from the caisson top +2.0 to the slab mid-plane -7.6).
zuv::loads::SokuhekiHaryokuKajuu waveLoads(double H = 9.6) {
    zuv::loads::SokuhekiHaryokuKajuu w;
    w.fill.D1 = 20.0;
    w.fill.D2 = 50.0;
    w.H = H;
    return w;
}

Drawn drawWave(DesignData& d, double qT, double qB, int haatsuCase, int dir, double H = 9.6) {
    return drawFigure(d, "K側Soto", [&](zuv::data::ReportFile& r) {
        Out_ZuSokuhekiSotoHaatsu(d, r, waveLoads(H), qT, qB, haatsuCase, dir);
    });
}

// The quay wall's rear wall under one earth-pressure case: points at the top
// (+2.0, 0), the R.W.L (+0.5, 15), the L.W.L (-1.0, 20), the mid-plane
// (-12.7, 60) and the bottom (-13.0, 61); drawn x 4.
std::unique_ptr<DesignData> earthCase() {
    auto d = quayWall();
    d->SokuhekiSayouHaba = 2;
    d->ZuBairitsuSokuheki = 4.0;
    setPolyline(*d, {{2.0, 0.0}, {0.5, 15.0}, {-1.0, 20.0}, {-12.7, 60.0}, {-13.0, 61.0}});
    return d;
}

Drawn drawEarth(DesignData& d, double Sr) {
    return drawFigure(d, "K側Soto",
                      [&](zuv::data::ReportFile& r) { Out_ZuSokuhekiSotoDoatsu(d, r, Sr); });
}

}  // namespace

// Across the face line (direction 0): room 8.0, front wall 0.5, caisson 10.0
// high: W = 1.5 x 8 = 12, s = 125. From x0 = 500, y0 = 500: inner faces
// 562.5 -> 562 and 1562.5 -> 1562 (halves to even), outer face 1625; lid top
// (2 - 1 - 0.4) 125 + 500 = 575, internal level 625, slab top 1650, mid-plane
// 1700, bottom 1750; the fill kinks 8.0 below the internal level (8.6 >= 8)
// at 1625; haunch 50. The H.W.L +1.6 at 550.
TEST(SideWallOuterFigures, FrameOfTheWaveFigure) {
    auto d = waveCase();
    const Drawn w = drawWave(*d, 80.0, 30.0, zuv::data::HaatsuCaseKbn::HWL, 0);
    ASSERT_TRUE(w.written);
    EXPECT_EQ(w.report, std::vector<std::string>{kRef + "K側Soto7.pzk"});
    EXPECT_EQ(w.fig.title, "K側Soto7.pzk  β版");
    EXPECT_EQ(w.fig.size, "46 25");
    EXPECT_EQ(d->ZuNo, 8);
    const PzkCmds frame = {
        L(500, 500, 500, 1750), L(1625, 1750, 500, 1750), L(1625, 1750, 1625, 500),
        L(1562, 500, 1625, 500), L(1562, 500, 1562, 1600), L(1512, 1650, 1562, 1600),
        L(1512, 1650, 612, 1650), L(562, 1600, 612, 1650), L(562, 1600, 562, 500),
        L(500, 500, 562, 500), Q(562, 625, 1562, 575), L(562, 625, 1562, 1625),
        // The five marks right of the section.
        L(1635, 500, 1835, 500), K(1635, 500, "＋2.000"), L(1635, 625, 1835, 625),
        K(1635, 680, "＋1.000"), L(1635, 1625, 1835, 1625), K(1635, 1625, "－7.000"),
        L(1635, 1700, 1835, 1700), K(1635, 1700, "－7.600"), L(1635, 1750, 1835, 1750),
        K(1635, 1805, "－8.000"),
        // Room width, extension lines 200 long: (562 + 1562) / 2 - 62.5 =
        // 999.5 -> 1000.
        L(562, 510, 562, 310), L(1562, 510, 1562, 310), Yd(562, 335, 1562, 335),
        K(1000, 335, "8.000"),
        // The H.W.L mark.
        L(490, 550, 290, 550), K(315, 550, "＋1.600"), L(490, 550, 190, 550), L(250, 550, 225, 525),
        L(275, 525, 225, 525), L(275, 525, 250, 550), L(200, 560, 300, 560), L(215, 570, 285, 570),
        L(225, 580, 275, 580), L(500, 1700, 1625, 1700)};
    ASSERT_GE(w.fig.commands.size(), frame.size());
    for (std::size_t i = 0; i < frame.size(); ++i) EXPECT_EQ(w.fig.commands[i], frame[i]) << i;
}

// Ordinates x 2. The points at +2.0, +1.6 and -7.6 lie on the loaded height
// (both ends included); the largest, 100, ends 300 right of the section:
// base 200 + 1625 + 300 = 2125. Fill pressure 20 / 50 (40 / 100) from 2125 +
// 400 = 2525; design load 80 / 30 trapezoidal (160 / 60) from 160 + 100 +
// 2525 + 350 = 3135.
TEST(SideWallOuterFigures, WaveFigureDiagrams) {
    auto d = waveCase();
    const Drawn w = drawWave(*d, 80.0, 30.0, zuv::data::HaatsuCaseKbn::HWL, 0);
    const std::string big = "波圧";
    expectRun(w.fig,
              {{'K', {1975, 2050, 75, 75, 0, 3}, "波圧"},
               L(2125, 1700, 2125, 500),
               Ya(2045, 500, 2125, 500),
               K(2070, 500, "40.00"),
               L(2045, 500, 1925, 550),
               Ya(1925, 550, 2125, 550),
               K(1950, 550, "100.00"),
               L(1925, 550, 2005, 1700),
               Ya(2005, 1700, 2125, 1700),
               K(2030, 1700, "60.00")},
              "wave pressure");
    expectRun(w.fig,
              {{'K', {2375, 2050, 75, 75, 0, 3}, "内部土圧"},
               L(2525, 1700, 2525, 625),
               Ya(2565, 625, 2525, 625),
               K(2550, 625, "20.00"),
               L(2565, 625, 2625, 1625),
               Ya(2625, 1625, 2525, 1625),
               K(2550, 1625, "50.00"),
               L(2625, 1625, 2625, 1700),
               Ya(2625, 1700, 2525, 1700),
               K(2550, 1755, "50.00"),
               L(2515, 625, 2315, 625),
               K(2315, 625, "＋1.000"),
               L(2515, 1625, 2315, 1625),
               K(2315, 1625, "－7.000"),
               L(2515, 1700, 2315, 1700),
               K(2315, 1700, "－7.600")},
              "fill pressure");
    // Values four text sizes left of the base; the top level is the mid-plane
    // plus the loaded height 9.6.
    expectRun(w.fig,
              {{'K', {2985, 2050, 75, 75, 0, 3}, "設計荷重"},
               L(3135, 500, 3135, 1700),
               Ya(2975, 500, 3135, 500),
               K(2935, 500, "80.00"),
               Ya(3075, 1700, 3135, 1700),
               K(2935, 1755, "30.00"),
               L(2975, 500, 3075, 1700),
               L(3145, 500, 3345, 500),
               K(3145, 500, "＋2.000"),
               L(3145, 1700, 3345, 1700),
               K(3145, 1700, "－7.600")},
              "design load");
    EXPECT_EQ(w.fig.commands.back(), K(3145, 1700, "－7.600"));
}

// The conversion of the design loads chooses the bottom of the design-load
// diagram: uniform (the top value), none, or equal values placing it by the
// bottom ordinate.
TEST(SideWallOuterFigures, WaveFigureDesignLoadByConversion) {
    struct Case {
        int kanzan;
        double qT, qB;
        PzkCmds run;
    };
    // Uniform: 80 top and bottom (160), base 160 + 100 + 2525 + 350 = 3135.
    // None: bottom 0 on the base line without arrow, base by mT. Equal
    // trapezoid 30 / 30: base by mB = 60: 60 + 2975 = 3035. The triangle of a
    // net total that does not press inward (top 26, bottom 0) under the
    // uniform conversion stays a triangle: base 52 + 2975 = 3027, the top
    // arrow from 2975, the value at 3027 - 200 = 2827, the slope down to the
    // base at the mid-plane and no value there.
    const std::vector<Case> cases = {
        {1,
         80.0,
         30.0,
         {Ya(2975, 1700, 3135, 1700), K(2935, 1755, "80.00"), L(2975, 500, 2975, 1700)}},
        {0, 80.0, 30.0, {K(2935, 500, "80.00"), L(2975, 500, 3135, 1700)}},
        {3,
         30.0,
         30.0,
         {Ya(2975, 500, 3035, 500), K(2835, 500, "30.00"), Ya(2975, 1700, 3035, 1700),
          K(2835, 1755, "30.00"), L(2975, 500, 2975, 1700)}},
        {1,
         26.0,
         0.0,
         {L(3027, 500, 3027, 1700), Ya(2975, 500, 3027, 500), K(2827, 500, "26.00"),
          L(2975, 500, 3027, 1700), L(3037, 500, 3237, 500)}},
    };
    for (const auto& c : cases) {
        auto d = waveCase();
        d->SokuhekiKanzan = static_cast<int16_t>(c.kanzan);
        const Drawn w = drawWave(*d, c.qT, c.qB, zuv::data::HaatsuCaseKbn::HWL, 0);
        expectRun(w.fig, c.run, "conversion " + std::to_string(c.kanzan));
    }
}

// The case chooses only the water level of the mark; the head direction takes
// the room along the face line (6.0) and the side-wall thickness (0.4): W =
// 10, s = 150, walls 500, 560, 1460, 1520.
TEST(SideWallOuterFigures, WaveCaseChoosesTheWaterLevel) {
    struct Case {
        int haatsuCase;
        int dir;
        FigureCommand mark;
    };
    const std::vector<Case> cases = {
        {zuv::data::HaatsuCaseKbn::HWL, 0, K(315, 550, "＋1.600")},
        {zuv::data::HaatsuCaseKbn::SiyouLWL, 0, K(315, 750, "±0.000")},
        {zuv::data::HaatsuCaseKbn::Nini, 0, K(315, 650, "＋0.800")},
        {zuv::data::HaatsuCaseKbn::Yobi, 0, K(315, 750, "±0.000")},
        // Fatigue wave of the head direction: its design tide -0.5, at (2 +
        // 0.5) 150 + 500 = 875.
        {10, 1, K(315, 875, "－0.500")},
    };
    for (const auto& c : cases) {
        auto d = waveCase();
        d->NamiHirou(1).Choui = -0.5;
        const Drawn w = drawWave(*d, 80.0, 30.0, c.haatsuCase, c.dir);
        EXPECT_TRUE(w.fig.has(c.mark.letter, c.mark.tokens, c.mark.text)) << c.haatsuCase;
        if (c.dir == 1) {
            expectRun(w.fig, {L(1460, 500, 1520, 500)}, "head direction");
            EXPECT_NE(w.fig.text("6.000"), nullptr);
        }
    }
}

TEST(SideWallOuterFigures, FatigueWaveOutsideTheTwoDirectionsIsRefused) {
    auto d = waveCase();
    const Drawn w = drawFigure(*d, "K側Soto", [&](zuv::data::ReportFile& r) {
        EXPECT_THROW(Out_ZuSokuhekiSotoHaatsu(*d, r, waveLoads(), 80, 30, 10, 2),
                     zuv::RuntimeError);
    });
    EXPECT_FALSE(w.written);
    EXPECT_TRUE(w.report.empty());
    EXPECT_EQ(d->ZuNo, 7);
}

// No point on the loaded height: the wave diagram is its title and base line
// at 1625 + 300 = 1925; the fill pressure follows 400 further right. A
// negative point is a vertex right of the base line without arrow or value.
TEST(SideWallOuterFigures, WaveFigureWithoutPointsOrWithNegativePressure) {
    auto d = waveCase();
    setPolyline(*d, {{8.0, 10.0}, {-9.0, 20.0}});
    Drawn w = drawWave(*d, 80.0, 30.0, 1, 0);
    expectRun(w.fig,
              {{'K', {1775, 2050, 75, 75, 0, 3}, "波圧"},
               L(1925, 1700, 1925, 500),
               {'K', {2175, 2050, 75, 75, 0, 3}, "内部土圧"}},
              "empty wave diagram");

    setPolyline(*d, {{2.0, -10.0}, {-7.6, 40.0}});
    w = drawWave(*d, 80.0, 30.0, 1, 0);
    // pMax 40: base 80 + 1925 = 2005; the negative point at 2005 + 20.
    expectRun(w.fig,
              {L(2005, 1700, 2005, 500),
               L(2025, 500, 1925, 1700),
               Ya(1925, 1700, 2005, 1700),
               K(1950, 1700, "40.00"),
               {'K', {2255, 2050, 75, 75, 0, 3}, "内部土圧"}},
              "negative point");
}

namespace {

struct FillLabelCase {
    const char* what;
    int dir;
    double H14;
};
void PrintTo(const FillLabelCase& c, std::ostream* os) {
    *os << c.what << " (direction " << c.dir << ", internal level " << c.H14 << ")";
}

// Every level label at the left end of a level mark of a diagram (a mark 200
// long ending 10 left of a base line) stands on the line of a mark ending
// there or from 1.1 to 2.2 text sizes under it.
void expectLeftMarkLabelsAtTheirMarks(const ParsedFigure& f) {
    const auto leftMark = [](const FigureCommand& l) {
        return l.tokens[1] == l.tokens[3] && l.tokens[0] - l.tokens[2] == 200;
    };
    int labels = 0;
    for (const FigureCommand& t : f.all('K')) {
        if (!isLevelLabel(t.text)) continue;
        const long x = t.tokens[0], y = t.tokens[1], c = t.tokens[3];
        bool atMarks = false, found = false;
        for (const FigureCommand& l : f.all('L')) {
            if (!leftMark(l) || l.tokens[2] != x) continue;
            atMarks = true;
            found |= y == l.tokens[1] ||
                     (y >= l.tokens[1] + (11 * c + 5) / 10 && y <= l.tokens[1] + 11 * c / 5);
        }
        if (!atMarks) continue;
        ++labels;
        EXPECT_TRUE(found) << "'" << t.text << "' at (" << x << ", " << y << ") stands apart";
    }
    EXPECT_GE(labels, 3) << "no labels at the fill-pressure marks";
}

// The level labels of the fill-pressure diagram of the wave figure stand
// clear of each other: when the depth where the fill pressure stops growing
// lies less than a text size over the slab mid-plane (the internal water
// level only just more than the room width over it), the mid-plane's label
// stands under its line; a kink on the mid-plane keeps the one label written
// twice at one point.
class WaveFigureFillLabels : public ::testing::TestWithParam<FillLabelCase> {};

TEST_P(WaveFigureFillLabels, NoTextCoversAnother) {
    auto d = waveCase();
    d->Hyoukou(zuv::data::HyoukouIchi::NaibuSuii) = GetParam().H14;
    const Drawn w = drawWave(*d, 80.0, 30.0, zuv::data::HaatsuCaseKbn::HWL, GetParam().dir);
    ASSERT_TRUE(w.written);
    expectNoDistinctTextsOverlap(w.fig);
    expectLabelsInTheOrderOfTheirLevels(w.fig);
    expectLeftMarkLabelsAtTheirMarks(w.fig);
}

// Across the face line (direction 0) room 8.0 and y = (2 - z) 125 + 500: the
// mid-plane -7.6 at 1700; along it (direction 1) room 6.0 and y = (2 - z) 150
// + 500: the mid-plane at 1940. The labels are 50 high.
INSTANTIATE_TEST_SUITE_P(
    Levels, WaveFigureFillLabels,
    ::testing::Values(
        // Kink -7.4 at 1675, 25 over the mid-plane.
        FillLabelCase{"kink 0.2 over the mid-plane", 0, 0.6},
        // Kink -7.55 at 1693.75 -> 1694, 6 over it.
        FillLabelCase{"kink 0.05 over the mid-plane", 0, 0.45},
        // Kink -7.25 at 1656.25 -> 1656, 44 over it.
        FillLabelCase{"kink 0.35 over the mid-plane", 0, 0.75},
        // Room 6.0: kink -7.3 at 1895, 45 over 1940.
        FillLabelCase{"kink 0.3 over the mid-plane along the face line", 1, -1.3},
        // Room 6.0: kink -7.5 at 1925, 15 over it.
        FillLabelCase{"kink 0.1 over the mid-plane along the face line", 1, -1.5},
        // Kink -7.6 on the mid-plane: "－7.600" once for both marks.
        FillLabelCase{"kink on the mid-plane", 0, 0.4},
        // Internal level 7.8 over the mid-plane, less than the room: the kink
        // is the mid-plane.
        FillLabelCase{"internal level less than the room over the mid-plane", 0, 0.2},
        // Kink -7.2 at 1650, a text size over the mid-plane: every label on
        // its line.
        FillLabelCase{"kink a text size over the mid-plane", 0, 0.8}),
    CaseName());

}  // namespace

// Worked by hand across the face line with the internal level +0.6 at (2 -
// 0.6) 125 + 500 = 675: the fill pressure's base line at 2525 as above, its
// marks from 2515 to 2315. The kink -7.4 at 1675 keeps its label on its line;
// the mid-plane's label at 1700 would lie 25 under it, so it stands under its
// line at 1700 + 1.1 x 50 = 1755.
TEST(SideWallOuterFigures, WaveFigureMidPlaneLabelUnderAKinkCloseAbove) {
    auto d = waveCase();
    d->Hyoukou(zuv::data::HyoukouIchi::NaibuSuii) = 0.6;
    const Drawn w = drawWave(*d, 80.0, 30.0, zuv::data::HaatsuCaseKbn::HWL, 0);
    ASSERT_TRUE(w.written);
    expectRun(w.fig,
              {L(2515, 675, 2315, 675), K(2315, 675, "＋0.600"), L(2515, 1675, 2315, 1675),
               K(2315, 1675, "－7.400"), L(2515, 1700, 2315, 1700), K(2315, 1755, "－7.600")},
              "fill-pressure marks");
}

// The wave pressures at the ends of their ordinates: at +2.0 (y 500) and
// +1.9 (y (2 - 1.9) 125 + 500 = 512.5 -> 512, 12 under it). Values of about
// one pressure run over the same stretch, so the lower one stands under its
// point, at 512 + 1.1 x 50 = 567; values of pressures far apart (10 and 100:
// 180 apart on the drawing, wider than either text) both keep their points.
TEST(SideWallOuterFigures, WaveFigureValuesOfPointsCloseTogether) {
    struct Case {
        const char* what;
        double upper, lower;  // the pressures at +2.0 and +1.9
        const char *upperText, *lowerText;
        int lowerAt;  // the y of the lower value
    };
    const Case cases[] = {{"about one pressure", 40.0, 44.0, "40.00", "44.00", 567},
                          {"pressures far apart", 10.0, 100.0, "10.00", "100.00", 512}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = waveCase();
        setPolyline(*d, {{8.0, 0.0}, {2.0, c.upper}, {1.9, c.lower}, {-7.6, 60.0}, {-8.0, 55.0}});
        const Drawn w = drawWave(*d, 80.0, 30.0, zuv::data::HaatsuCaseKbn::HWL, 0);
        ASSERT_TRUE(w.written);
        expectNoDistinctTextsOverlap(w.fig);
        const auto at = [&](const std::string& text) {
            for (const FigureCommand& k : w.fig.all('K'))
                if (k.text == text) return k.tokens[1];
            ADD_FAILURE() << text << " not drawn";
            return -1L;
        };
        EXPECT_EQ(at(c.upperText), 500);
        EXPECT_EQ(at(c.lowerText), c.lowerAt);
    }
}

// Rear wall across the face line: room 4.0, wall 0.5, H = 15 (more than 6.0):
// s = 100; from 500, 500: walls 500, 550, 950, 1000; internal level 700,
// kink (2 + 4) 100 + 500 = 1100, mid-plane 1970, bottom 2000; the R.W.L +0.5
// at 650 and the L.W.L at 800. Largest pressure on the loaded height 60 (the
// point below the mid-plane is left out): x 4 = 240.
TEST(SideWallOuterFigures, EarthPressureFigure) {
    auto d = earthCase();
    const double Sr = 15.15;  // 10.1 x (0.5 + 1.0); x 4 = 60.6 -> 61
    const Drawn w = drawEarth(*d, Sr);
    ASSERT_TRUE(w.written);
    EXPECT_EQ(w.report, std::vector<std::string>{kRef + "K側Soto7.pzk"});
    EXPECT_EQ(w.fig.size, "46 30");
    expectRun(w.fig,
              {L(500, 500, 500, 2000), L(1000, 2000, 500, 2000), L(1000, 2000, 1000, 500),
               L(950, 500, 1000, 500), L(950, 500, 950, 1910), L(920, 1940, 950, 1910),
               L(920, 1940, 580, 1940), L(550, 1910, 580, 1940), L(550, 1910, 550, 500),
               L(500, 500, 550, 500), Q(550, 700, 950, 650), L(550, 700, 950, 1100)},
              "section");
    expectRun(w.fig, {L(490, 650, 290, 650), K(315, 650, "＋0.500")}, "R.W.L mark");
    // Active earth pressure from 1000 + 300 = 1300, up to the caisson top.
    expectRun(w.fig,
              {K(1300, 2200, "主働土圧"), K(1300, 2250, "   Da   "), L(1300, 1970, 1300, 500),
               L(1300, 500, 1360, 650), Ya(1360, 650, 1300, 650), K(1325, 650, "15.00"),
               L(1360, 650, 1380, 800), Ya(1380, 800, 1300, 800), K(1325, 800, "20.00"),
               L(1380, 800, 1540, 1970), Ya(1540, 1970, 1300, 1970), K(1325, 1970, "60.00")},
              "active earth pressure");
    // Residual water from 1300 + 240 + 400 = 1940.
    expectRun(w.fig,
              {K(1940, 2200, "残留水圧"), K(1940, 2250, "   Sr"), L(1940, 650, 1940, 1970),
               L(1940, 650, 2001, 800), L(2001, 800, 2001, 1970), Ya(2001, 800, 1940, 800),
               K(1965, 800, "15.15"), Ya(2001, 1970, 1940, 1970), K(1965, 2025, "15.15"),
               L(1930, 650, 1730, 650), K(1730, 650, "＋0.500"), L(1930, 800, 1730, 800),
               K(1730, 800, "－1.000"), L(1930, 1970, 1730, 1970), K(1730, 1970, "－12.700")},
              "residual water");
    EXPECT_EQ(w.fig.commands.back(), K(1730, 1970, "－12.700"));
    // 72 lines before the points; the first point (pressure 0) adds nothing,
    // each further one a line, an arrow and a text of two lines.
    EXPECT_EQ(w.fig.lines.size(), 72u + 3 * 4);
}

namespace {

struct TideLabelCase {
    const char* what;
    double lwl;  // the L.W.L under the R.W.L +0.5
};
void PrintTo(const TideLabelCase& c, std::ostream* os) {
    *os << c.what << " (L.W.L " << c.lwl << ")";
}

// The level labels of the residual-water diagram stand clear of each other
// when the L.W.L lies less than a text size (50, 0.5 m at 100 units a metre)
// under the R.W.L; the earth-pressure points at the two levels are those of
// the case. A tide range of a text size or more keeps every label on its line.
class EarthFigureTideLabels : public ::testing::TestWithParam<TideLabelCase> {};

TEST_P(EarthFigureTideLabels, NoTextCoversAnother) {
    auto d = earthCase();
    const double lwl = GetParam().lwl;
    d->Hyoukou(zuv::data::HyoukouIchi::LWL) = lwl;
    setPolyline(*d, {{2.0, 0.0}, {0.5, 15.0}, {lwl, 20.0}, {-12.7, 60.0}, {-13.0, 61.0}});
    const Drawn w = drawEarth(*d, 10.1 * (0.5 - lwl));
    ASSERT_TRUE(w.written);
    expectNoDistinctTextsOverlap(w.fig);
    expectLabelsInTheOrderOfTheirLevels(w.fig);
    expectLeftMarkLabelsAtTheirMarks(w.fig);
}

INSTANTIATE_TEST_SUITE_P(Levels, EarthFigureTideLabels,
                         ::testing::Values(TideLabelCase{"tide range 0.1 m", 0.4},
                                           TideLabelCase{"tide range 0.3 m", 0.2},
                                           TideLabelCase{"tide range 0.49 m", 0.01},
                                           TideLabelCase{"tide range a text size", 0.0},
                                           TideLabelCase{"tide range 1.5 m", -1.0}),
                         CaseName());

}  // namespace

// Worked by hand: the L.W.L +0.3 at (2 - 0.3) 100 + 500 = 670, 20 under the
// R.W.L's 650. The R.W.L's label keeps its line; the L.W.L's would cover it
// and stands under its line, at 670 + 1.1 x 50 = 725. The mid-plane's
// label stays on its line at 1970. So do the earth pressures at the two
// levels beside the base line at 1300: 15 x 4 = 60 at 650, 20 x 4 = 80 at
// 670, its value at 725.
TEST(SideWallOuterFigures, EarthFigureLowWaterLabelUnderAHighWaterCloseAbove) {
    auto d = earthCase();
    d->Hyoukou(zuv::data::HyoukouIchi::LWL) = 0.3;
    setPolyline(*d, {{2.0, 0.0}, {0.5, 15.0}, {0.3, 20.0}, {-12.7, 60.0}, {-13.0, 61.0}});
    const Drawn w = drawEarth(*d, 2.02);
    ASSERT_TRUE(w.written);
    expectRun(w.fig,
              {L(1930, 650, 1730, 650), K(1730, 650, "＋0.500"), L(1930, 670, 1730, 670),
               K(1730, 725, "＋0.300"), L(1930, 1970, 1730, 1970), K(1730, 1970, "－12.700")},
              "residual-water marks");
    expectRun(w.fig,
              {L(1300, 500, 1360, 650), Ya(1360, 650, 1300, 650), K(1325, 650, "15.00"),
               L(1360, 650, 1380, 670), Ya(1380, 670, 1300, 670), K(1325, 725, "20.00")},
              "active earth pressure");
}

// Three points with pressures from the first: 72 + 3 + 4 + 4 = 83 lines.
// With Sr = 0 the residual water keeps titles, base line and marks.
TEST(SideWallOuterFigures, EarthPressureFigureLineCountAndNoResidualWater) {
    auto d = earthCase();
    setPolyline(*d, {{0.5, 15.0}, {-1.0, 20.0}, {-12.7, 60.0}});
    Drawn w = drawEarth(*d, 15.15);
    EXPECT_EQ(w.fig.lines.size(), 83u);

    w = drawEarth(*d, 0.0);
    expectRun(w.fig, {K(1940, 2250, "   Sr"), L(1940, 650, 1940, 1970), L(1930, 650, 1730, 650)},
              "no residual water");
    EXPECT_EQ(w.fig.lines.size(), 83u - 8);
}

// A coordinate beyond the 16-bit range stops the figure: no file, no
// reference line, the figure named in the message.
TEST(SideWallOuterFigures, OverflowLeavesNoFigure) {
    auto d = earthCase();
    d->ZuBairitsuSokuheki = 1000.0;
    std::string message;
    const Drawn w = drawFigure(*d, "K側Soto", [&](zuv::data::ReportFile& r) {
        try {
            Out_ZuSokuhekiSotoDoatsu(*d, r, 15.15);
            ADD_FAILURE() << "no error";
        } catch (const zuv::RuntimeError& e) { message = e.what(); }
    });
    EXPECT_FALSE(w.written);
    EXPECT_TRUE(w.report.empty());
    EXPECT_NE(message.find("K側Soto7.pzk"), std::string::npos) << message;
}

// Figures take consecutive running numbers whatever their prefix.
TEST(SideWallOuterFigures, ConsecutiveFiguresTakeConsecutiveNumbers) {
    auto d = earthCase();
    d->ZuNo = 3;
    zuv::test::TempDir dir;
    d->AppPath = dir.path();
    zuv::FixedClock clock({2026, 12, 12, 10, 0, 0});
    zuv::data::ReportFile report(dir.path(), "K2.pdt", "設計荷重", clock);
    Out_ZuSokuhekiSotoDoatsu(*d, report, 15.15);
    Out_ZuSokuhekiSotoHaatsu(*d, report, waveLoads(), 80, 30, 1, 0);
    report.close();
    EXPECT_TRUE(std::filesystem::exists(dir / "K側Soto3.pzk"));
    EXPECT_TRUE(std::filesystem::exists(dir / "K側Soto4.pzk"));
    EXPECT_EQ(d->ZuNo, 5);
}

// The internal water at -7.4, just over the slab, loading the wall up to
// it: a loaded height of 0.2 m, the top of the design-load diagram at -7.6 +
// 0.2 = -7.4, y (2 + 7.4) 125 + 500 = 1675, 25 over the mid-plane at 1700.
// Its marks right of the base line keep their lines; the top label stays on
// its line and the mid-plane's stands under its line, at 1700 + 1.1 x 50 =
// 1755; the values stand four text sizes left of the base line, clear of
// both.
TEST(SideWallOuterFigures, WaveFigureDesignLoadMidPlaneLabelUnderALowLoadedHeight) {
    auto d = waveCase();
    d->SokuhekiSayouHaba = 1;
    d->Hyoukou(zuv::data::HyoukouIchi::NaibuSuii) = -7.4;
    d->KajuuWork(zuv::data::KajuuWorkIchi::SayouTaka) = 9.6;  // another derivation's height
    const Drawn w = drawWave(*d, 80.0, 30.0, zuv::data::HaatsuCaseKbn::HWL, 0, 0.2);
    ASSERT_TRUE(w.written);
    // The diagram's base line, the first record after its title, from 1675
    // down to 1700; its marks start 10 right of it.
    const FigureCommand* title = w.fig.text("設計荷重");
    ASSERT_NE(title, nullptr);
    const FigureCommand& base = *(title + 1);
    ASSERT_EQ(base.letter, 'L');
    const long X = base.tokens[0] + 10;
    EXPECT_EQ(base.tokens, (std::vector<long>{X - 10, 1675, X - 10, 1700, 0, 1}));
    expectRun(w.fig,
              {L(X, 1675, X + 200, 1675), K(X, 1675, "－7.400"), L(X, 1700, X + 200, 1700),
               K(X, 1755, "－7.600")},
              "design-load marks");
    expectNoDistinctTextsOverlap(w.fig);
    expectLabelsInTheOrderOfTheirLevels(w.fig);
}
