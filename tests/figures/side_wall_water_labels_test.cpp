// The level labels of the water-pressure diagrams of the inner-face load
// figure stand clear of each other: when two marked levels (the internal
// water level, the still water in front of the wall, its wave trough, the
// slab mid-plane) lie less than a text size apart, the lower label stands
// under its line, as the section's own trough label does, and every label
// stays at the outer end of its mark.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "figures/side_wall_inner/side_wall_load_figure.h"
#include "side_wall_test_support.h"
#include "text_boxes.h"

using namespace zuv::test;
using zuv::figures::Out_ZuSokuhekiKajuu;
using zuv::figures::SokuhekiKajuuZuValues;
using Kind = zuv::figures::SokuhekiZuKbn;

namespace {

// The front wall of the quay wall (scale 100, top +2.0 at y 300, internal
// level 0.0 at 500, slab mid-plane -12.7 at 1770, text size 50) under the
// ultimate wave: D 10 / 40, S 10, S' 12, ΔS 2, W 12 / 60 from the internal
// level; front water f, trough f - H1/3 / 2.
SokuhekiKajuuZuValues quayFrontUnderWaves(double f, double waveHeight) {
    return quayUnderUltimateWave(12.7, f, waveHeight, zuv::data::SokuhekiKbn::Zenpeki);
}

Drawn drawUltimateWave(double f, double waveHeight) {
    auto d = quayWall();
    d->ZenmenHakou = zuv::data::HakouKbn::H13Half;
    const SokuhekiKajuuZuValues v = quayFrontUnderWaves(f, waveHeight);
    return drawFigure(*d, "K側Uti", [&](zuv::data::ReportFile& r) {
        Out_ZuSokuhekiKajuu(*d, r, Kind::GenkaiSyuukyokuHeikou, v);
    });
}

struct WaterCase {
    const char* what;
    double f, waveHeight;
};
void PrintTo(const WaterCase& c, std::ostream* os) {
    *os << c.what << " (f " << c.f << ", H " << c.waveHeight << ")";
}

class SideWallWaterLabels : public ::testing::TestWithParam<WaterCase> {};

TEST_P(SideWallWaterLabels, NoLabelCoversAnotherAndEachStaysAtItsMark) {
    const WaterCase c = GetParam();
    const Drawn w = drawUltimateWave(c.f, c.waveHeight);
    ASSERT_TRUE(w.written);
    expectNoDistinctTextsOverlap(w.fig);
    expectEachDiagramLabelAtItsMark(w.fig);
}

// Levels y = (2 - z) 100 + 300; the labels are 50 high.
INSTANTIATE_TEST_SUITE_P(Levels, SideWallWaterLabels,
                         ::testing::Values(
                             // f -1.0 at 600, trough -1.4 at 640 (ΔS): 40 apart.
                             WaterCase{"trough 0.4 under the still water", -1.0, 0.8},
                             // Trough -1.25 at 625: 25 apart.
                             WaterCase{"trough 0.25 under the still water", -1.0, 0.5},
                             // f -0.3 at 530 under the internal level at 500 (S and ΔS); trough
                             // -1.8 at 680.
                             WaterCase{"still water 0.3 under the internal level", -0.3, 3.0},
                             // Internal level 500, f 530, trough -1.4 at 640: f's label under its
                             // line (535 to 585), the trough's on its line (590 to 640).
                             WaterCase{"three levels within two text sizes", -0.3, 2.2},
                             // Internal level 500, f -0.2 at 520, trough -0.6 at 560: f's label
                             // under its line (525 to 575), the trough's under that (575 to 625).
                             WaterCase{"three levels within one and a half text sizes", -0.2, 0.8},
                             // f -11.5 at 1650, trough -12.3 at 1730, 40 over the mid-plane 1770
                             // (S' and ΔS).
                             WaterCase{"trough just over the slab mid-plane", -11.5, 1.6},
                             // f 0.0 on the internal level: one label "±0.000" for both marks;
                             // trough -0.4 at 540.
                             WaterCase{"still water on the internal level", 0.0, 0.8},
                             // Levels a text size or more apart keep their labels on their lines:
                             // f -1.0 at 600, trough -1.5 at 650.
                             WaterCase{"trough a text size under the still water", -1.0, 1.0}),
                         CaseName());

}  // namespace

// Worked by hand: D at 1200 is 200 wide (40 x 5), S at 1700 and S' at 2175
// are 175 wide (3.5 text sizes), so ΔS stands at 2650 (titles from 1800 +
// 200 on) and its marks run from 2640 to 2440. The trough -1.4 lies 40 under the still water -1.0
// (600): its label stands under its line at 640 + 1.1 x 50 = 695. The S' diagram marks no still
// water, so its trough label stays on the line.
TEST(SideWallWaterLabels, TroughLabelOfTheVariationStandsUnderItsLine) {
    const Drawn w = drawUltimateWave(-1.0, 0.8);
    ASSERT_TRUE(w.written);
    expectRun(w.fig,
              {K(2650, 2050, " 変動分"), K(2650, 2100, "ΔS=S'-S"), L(2650, 500, 2650, 1770),
               L(2650, 600, 2660, 640), L(2660, 640, 2660, 1770), Ya(2660, 640, 2650, 640),
               K(2675, 640, "2.00"), Ya(2660, 1770, 2650, 1770), K(2675, 1825, "2.00"),
               L(2640, 500, 2440, 500), K(2440, 500, "±0.000"), L(2640, 600, 2440, 600),
               K(2440, 600, "－1.000"), L(2640, 640, 2440, 640), K(2440, 695, "－1.400"),
               L(2640, 1770, 2440, 1770), K(2440, 1770, "－12.700")},
              "ΔS");
    expectRun(w.fig, {L(2165, 640, 1965, 640), K(1965, 640, "－1.400")}, "S' trough");
}
