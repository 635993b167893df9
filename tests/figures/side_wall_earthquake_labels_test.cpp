// The texts of the earthquake inner-face load figure stand clear of each
// other: when the water level in front of the wall lies less than a text size
// from the internal water level, from the depth where the fill pressure stops
// growing or from the slab mid-plane, the lower level label of the internal
// water pressure S and of the dynamic water pressure Pdw stands under its
// line, and so does the lower of the Pdw values at the water level and at
// that depth; every label stays at the outer end of its mark.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "figures/side_wall_inner/side_wall_load_figure.h"
#include "side_wall_test_support.h"
#include "text_boxes.h"

using namespace zuv::test;
using zuv::data::DesignData;
using zuv::figures::Out_ZuSokuhekiUtiJishin;

namespace {

// One arrangement of levels on the quay wall's front wall: the internal
// water level H14, the water level zW in front of the wall and the dynamic
// water pressure at the fill-pressure kink (4.0 m, the room, under H14) and
// at the slab mid-plane -12.7, worked by hand from 7/8 k γw √(H y) with
// k = 0.15, γw = 10.1 and the ground at -13.0 (H = zW + 13.0 of water, y
// the depth under zW; 7/8 x 0.15 x 10.1 = 1.325625), rounded to 0.01. The
// pressure at the water level itself is zero.
struct EarthquakeCase {
    const char* what;
    double H14, zW;
    double Pkink, Pmid;
};
void PrintTo(const EarthquakeCase& c, std::ostream* os) {
    *os << c.what << " (internal level " << c.H14 << ", water " << c.zW << ")";
}

// Front wall (1) of the quay wall: scale 100 from top +2.0 at y 300, slab
// mid-plane -12.7 at 1770, text size 50, ordinates x 4. The derivation's
// levels: internal, water, kink, water again, mid-plane; D 10 / 40; S from
// the level difference, 10.1 (H14 - zW).
std::unique_ptr<DesignData> quayEarthquake(const EarthquakeCase& c) {
    auto d = quayWall();
    d->ZuBairitsuSokuheki = 4.0;
    d->SekkeiShindo = 0.15;
    d->KihonJouken.TaniJuuryou(zuv::data::TaniJuuryouIchi::Kaisui) = 10.1;
    d->DousuiatsuJibanTaka = -13.0;
    d->Hyoukou(zuv::data::HyoukouIchi::NaibuSuii) = c.H14;
    return d;
}

zuv::loads::SokuhekiDousuiatsuKajuu quayEarthquakeLoads(const EarthquakeCase& c) {
    zuv::loads::SokuhekiDousuiatsuKajuu dyn;
    const double kink = c.H14 - 4.0;
    dyn.Lv = {c.H14, c.zW, kink, c.zW, -12.7, -12.7};
    dyn.D = {10.0, 0, 40.0, 0, 40.0, 40.0};
    const double S = 10.1 * (c.H14 - c.zW);
    dyn.S = {0, S, S, S, S, S};
    dyn.P = {0.0, 0.0, c.Pkink, 0.0, c.Pmid, c.Pmid};
    dyn.h = c.H14 + 12.7;
    dyn.Lw = c.zW;
    return dyn;
}

Drawn drawEarthquake(const EarthquakeCase& c) {
    auto d = quayEarthquake(c);
    const auto dyn = quayEarthquakeLoads(c);
    return drawFigure(*d, "K側Uti", [&](zuv::data::ReportFile& r) {
        Out_ZuSokuhekiUtiJishin(*d, r, 1, dyn, 15.0, 80.0, 0.0);
    });
}

// The cases of the table, by name for the hand-worked runs.
const EarthquakeCase kWaterOverKink{"water 0.2 over the kink", 0.0, -3.8, 1.80, 12.00};
const EarthquakeCase kThreeLevels{"kink, water and mid-plane within two text sizes", -8.1, -12.3,
                                  0.0, 0.70};

}  // namespace

class SideWallEarthquakeLabels : public ::testing::TestWithParam<EarthquakeCase> {};

TEST_P(SideWallEarthquakeLabels, NoTextCoversAnotherAndEachLabelStaysAtItsMark) {
    const EarthquakeCase c = GetParam();
    const Drawn w = drawEarthquake(c);
    ASSERT_TRUE(w.written);
    expectNoDistinctTextsOverlap(w.fig);
    expectEachDiagramLabelAtItsMark(w.fig);
}

// Levels y = (2 - z) 100 + 300; the texts are 50 high. The kink lies 4.0 under
// the internal level.
INSTANTIATE_TEST_SUITE_P(
    Levels, SideWallEarthquakeLabels,
    ::testing::Values(
        // Water -3.8 at 880, kink -4.0 at 900 (Pdw labels and values): H 9.2;
        // 1.325625 √(9.2 x 0.2) = 1.798, 1.325625 √(9.2 x 8.9) = 11.995.
        kWaterOverKink,
        // Water -4.3 at 930 under the kink at 900, where Pdw is nil: "0.00" at
        // both; H 8.7, 1.325625 √(8.7 x 8.4) = 11.332.
        EarthquakeCase{"water 0.3 under the kink", 0.0, -4.3, 0.0, 11.33},
        // Water on the kink: one label "－4.000" and one value "0.00" written
        // twice at one point; 1.325625 √(9.0 x 8.7) = 11.730.
        EarthquakeCase{"water on the kink", 0.0, -4.0, 0.0, 11.73},
        // Water -0.2 at 520 under the internal level at 500 (S labels); H 12.8,
        // 1.325625 √(12.8 x 3.8) = 9.245, 1.325625 √(12.8 x 12.5) = 16.768.
        EarthquakeCase{"water 0.2 under the internal level", 0.0, -0.2, 9.25, 16.77},
        // Water -12.5 at 1750 over the mid-plane at 1770 (S and Pdw labels); the
        // kink -4.0 is dry; H 0.5, 1.325625 √(0.5 x 0.2) = 0.419.
        EarthquakeCase{"water 0.2 over the slab mid-plane", 0.0, -12.5, 0.0, 0.42},
        // Internal level -8.1 at 1310, kink -12.1 at 1710 (dry), water -12.3 at
        // 1730, mid-plane 1770; H 0.7, 1.325625 √(0.7 x 0.4) = 0.701.
        kThreeLevels,
        // Levels a text size or more apart keep their texts on their lines:
        // water -3.5 at 850, kink at 900; H 9.5, 1.325625 √(9.5 x 0.5) = 2.889,
        // 1.325625 √(9.5 x 9.2) = 12.393.
        EarthquakeCase{"water a text size over the kink", 0.0, -3.5, 2.89, 12.39}),
    CaseName());

// Worked by hand: D from 1200 is 160 wide (40 x 4), S from 1675 is 154 wide
// (10.1 x 3.8 = 38.38 x 4), less than 3.5 text sizes: Pdw stands at 1675 +
// 175 + 300 = 2150, its values from 2175, its marks from 2140 to 1940. The
// kink 900 lies 20 under the water 880: its value and its label stand under
// its line at 900 + 1.1 x 50 = 955; the arrow stays on the line (1.80 x 4 =
// 7.2 -> 2157). The bottom value stands under the mid-plane at 1825 (12.00 x
// 4 = 48 -> 2198).
TEST(SideWallEarthquakeLabels, KinkValueAndLabelStandUnderTheirLine) {
    const Drawn w = drawEarthquake(kWaterOverKink);
    ASSERT_TRUE(w.written);
    expectRun(w.fig,
              {K(2150, 2050, "動水圧"), K(2150, 2100, "  Pdw"), L(2150, 500, 2150, 1770),
               K(2175, 880, "0.00"), Ya(2157, 900, 2150, 900), K(2175, 955, "1.80"),
               Ya(2198, 1770, 2150, 1770), K(2175, 1825, "12.00")},
              "Pdw values");
    expectRun(w.fig,
              {L(2140, 880, 1940, 880), K(1940, 880, "－3.800"), L(2140, 900, 1940, 900),
               K(1940, 955, "－4.000"), L(2140, 1770, 1940, 1770), K(1940, 1770, "－12.700")},
              "Pdw marks");
}

// Worked by hand: S (10.1 x 4.2 = 42.42 -> 170 wide) leaves Pdw at 2150. S
// marks the internal level 1310, the water 1730 and the mid-plane 1770, whose
// label stands under its line at 1825. Pdw marks the water 1730, the kink 1710
// and the mid-plane 1770: from the top down the kink keeps its line, the water
// label goes under its line to 1785, and the mid-plane's place under its line
// (1825) lies 40 under that label, so it stands right under it at 1835. Of the
// values, the kink's "0.00" keeps its line 1710, the bottom value stands under
// the mid-plane at 1825, and the water's "0.00" would cover the kink's: under
// its line at 1785 it would cover the bottom value, so it stands right under
// that, at 1875.
TEST(SideWallEarthquakeLabels, ThreeLevelsWithinTwoTextSizes) {
    const Drawn w = drawEarthquake(kThreeLevels);
    ASSERT_TRUE(w.written);
    expectRun(w.fig,
              {L(1665, 1310, 1465, 1310), K(1465, 1310, "－8.100"), L(1665, 1730, 1465, 1730),
               K(1465, 1730, "－12.300"), L(1665, 1770, 1465, 1770), K(1465, 1825, "－12.700")},
              "S marks");
    expectRun(w.fig,
              {L(2150, 1310, 2150, 1770), K(2175, 1875, "0.00"), K(2175, 1710, "0.00"),
               Ya(2153, 1770, 2150, 1770), K(2175, 1825, "0.70")},
              "Pdw values");
    expectRun(w.fig,
              {L(2140, 1730, 1940, 1730), K(1940, 1785, "－12.300"), L(2140, 1710, 1940, 1710),
               K(1940, 1710, "－12.100"), L(2140, 1770, 1940, 1770), K(1940, 1835, "－12.700")},
              "Pdw marks");
}
