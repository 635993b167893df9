// The earthquake inner-face figure of a side wall (H19 limit-state method):
// the frame, D, S, the dynamic water pressure with its curve and the design
// trapezoid, worked out by hand on the quay wall's front wall.
#include <gtest/gtest.h>

#include <cmath>

#include "figures/side_wall_inner/side_wall_load_figure.h"
#include "platform/runtime_error.h"
#include "side_wall_test_support.h"

using namespace zuv::test;
using zuv::data::DesignData;
using zuv::figures::Out_ZuSokuhekiUtiJishin;

namespace {

// The figure of derivation dyn with the acting height hW and the water level zW.
Drawn draw(DesignData& d, zuv::loads::SokuhekiDousuiatsuKajuu dyn, int wall, double WTop,
           double WBottom, double hW, double zW, double HD) {
    dyn.h = hW;
    dyn.Lw = zW;
    return drawFigure(d, "K側Uti", [&](zuv::data::ReportFile& r) {
        Out_ZuSokuhekiUtiJishin(d, r, wall, dyn, WTop, WBottom, HD);
    });
}

}  // namespace

TEST(SideWallEarthquakeFigure, FrameAndLoadDiagrams) {
    auto d = quayEarthquake();
    auto dyn = quayEarthquakeLoads();
    const Drawn w = draw(*d, dyn, 1, 15.0, 80.0, 12.7, -1.0, 0.0);
    ASSERT_TRUE(w.written);
    EXPECT_EQ(w.report, std::vector<std::string>{kRef + "K側Uti7.pzk"});
    EXPECT_EQ(w.fig.title, "K側Uti7.pzk  β版");
    EXPECT_EQ(w.fig.size, "46 21");
    EXPECT_EQ(d->ZuNo, 8);
    // The frame as the ordinary inner-face figure draws it: marks of the top
    // and the internal level, the water mark, the other three marks, the room
    // width over extension lines 100 long, the mid-plane.
    expectRun(w.fig,
              {L(450, 500, 850, 900), L(910, 300, 1110, 300), K(910, 300, "＋2.000"),
               L(910, 500, 1110, 500), K(910, 555, "±0.000"), L(390, 600, 190, 600),
               K(215, 600, "－1.000"), L(390, 600, 90, 600)},
              "frame");
    expectRun(w.fig,
              {L(125, 630, 175, 630), L(910, 900, 1110, 900), K(910, 900, "－4.000"),
               L(910, 1770, 1110, 1770), K(910, 1770, "－12.700"), L(910, 1800, 1110, 1800),
               K(910, 1855, "－13.000"), L(450, 310, 450, 210), L(850, 310, 850, 210),
               Yd(450, 235, 850, 235), K(588, 235, "4.000"), L(400, 1770, 900, 1770)},
              "frame, lower marks");
    // D from 900 + 300 = 1200: 10 -> 40, 40 -> 160.
    expectRun(w.fig,
              {K(1200, 2050, "内部土圧"), K(1200, 2100, "   D"), L(1200, 1770, 1200, 500),
               Ya(1240, 500, 1200, 500), K(1225, 500, "10.00"), L(1240, 500, 1360, 900),
               Ya(1360, 900, 1200, 900), K(1225, 900, "40.00"), L(1360, 900, 1360, 1770),
               Ya(1360, 1770, 1200, 1770), K(1225, 1825, "40.00")},
              "D");
    // S: D is 160 wide, less than 175: 1200 + 175 + 300 = 1675; 10.1 -> 40.4
    // -> 40, full from the water level.
    expectRun(w.fig,
              {K(1675, 2050, "内部水圧"), K(1675, 2100, "   S"), L(1675, 500, 1675, 1770),
               L(1675, 500, 1715, 600), L(1715, 600, 1715, 1770), Ya(1715, 600, 1675, 600),
               K(1700, 600, "10.10"), Ya(1715, 1770, 1675, 1770), K(1700, 1825, "10.10"),
               L(1665, 500, 1465, 500), K(1465, 500, "±0.000"), L(1665, 600, 1465, 600),
               K(1465, 600, "－1.000"), L(1665, 1770, 1465, 1770), K(1465, 1770, "－12.700")},
              "S");
    // Pdw from 1675 + 175 + 300 = 2150, its base from the internal level (above
    // the water): 0 at the water level (no arrow, the value written), 7.95 ->
    // 31.8 -> 32 at the kink, 15.71 -> 62.84 -> 63 at the bottom.
    expectRun(w.fig,
              {K(2150, 2050, "動水圧"), K(2150, 2100, "  Pdw"), L(2150, 500, 2150, 1770),
               K(2175, 600, "0.00"), Ya(2182, 900, 2150, 900), K(2175, 900, "7.95"),
               Ya(2213, 1770, 2150, 1770), K(2175, 1825, "15.71")},
              "Pdw");
    // The curve in 50 chords over the depth 11.7 (steps of 0.234 m, 23.4
    // units): the first from the water level on the base line to 1.325625 x
    // √(12 x 0.234) = 2.221 -> 2.22 (8.88 -> 9) at 623.4 -> 623; the last ends
    // at the bottom value 15.71 on the mid-plane.
    const std::size_t first = indexOf(w.fig, L(2150, 600, 2159, 623));
    ASSERT_LT(first + 49, w.fig.commands.size());
    const auto& last = w.fig.commands[first + 49];
    EXPECT_EQ(last.letter, 'L');
    EXPECT_EQ(last.tokens[2], 2213);
    EXPECT_EQ(last.tokens[3], 1770);
    for (std::size_t i = first + 1; i < first + 50; ++i) {
        EXPECT_EQ(w.fig.commands[i].tokens[0], w.fig.commands[i - 1].tokens[2]) << "chords join";
        EXPECT_EQ(w.fig.commands[i].tokens[1], w.fig.commands[i - 1].tokens[3]) << "chords join";
    }
    // Its marks, then W: 3.5 x 50 = 175 is wider than 62.84: 2150 + 175 + 300
    // = 2625; 15 -> 60, 80 -> 320, from the internal level (12.7 above the
    // mid-plane).
    expectRun(w.fig,
              {L(2140, 600, 1940, 600), K(1940, 600, "－1.000"), L(2140, 900, 1940, 900),
               K(1940, 900, "－4.000"), L(2140, 1770, 1940, 1770), K(1940, 1770, "－12.700"),
               K(2625, 2000, ""), K(2625, 2050, "設計荷重"), K(2625, 2100, "   W"),
               L(2625, 500, 2625, 1770), Ya(2685, 500, 2625, 500), K(2650, 500, "15.00"),
               Ya(2945, 1770, 2625, 1770), K(2650, 1825, "80.00"), L(2685, 500, 2945, 1770),
               L(2615, 500, 2415, 500), K(2415, 500, "±0.000"), L(2615, 1770, 2415, 1770),
               K(2415, 1770, "－12.700")},
              "Pdw marks and W");
    EXPECT_EQ(w.fig.commands.back(), K(2415, 1770, "－12.700"));
}

// Every part present (a wave height, all three pressures, positive loads, the
// fill kink above the mid-plane and the water above it): 186 lines. The
// wave-height note stands on the water level itself with HD over 2 under the
// water symbol at 600 + 30 + 50 = 680.
TEST(SideWallEarthquakeFigure, FullFigureHas186Lines) {
    auto d = quayEarthquake();
    auto dyn = quayEarthquakeLoads();
    dyn.P[3] = 3.0;  // Pdw at the trough level
    const Drawn w = draw(*d, dyn, 1, 15.0, 80.0, 12.7, -1.0, 5.4);
    EXPECT_EQ(w.fig.lines.size(), 186u);
    expectRun(w.fig,
              {L(125, 630, 175, 630), L(390, 600, 190, 600), K(215, 655, "－1.000"),
               Yd(250, 600, 250, 600), L(400, 600, 400, 600), L(180, 680, 80, 680),
               K(80, 680, " HD"), K(80, 730, "  2  ")},
              "wave-height note");
    EXPECT_TRUE(w.fig.has('Y', {2162, 600, 2150, 600, 25, 25, 1}));  // 3 x 4 = 12
}

// The figure draws the derivation it is given, whatever another derivation
// left in the model's key-level records: with leftovers of 99 kN/m2 for every
// pressure and levels 5 m higher, D, S and Pdw are still those of the quay
// wall's front wall worked above (D 40 -> 160 wide from 1200; S 10.1 -> 40
// from 1675; Pdw 7.95 -> 32 at the kink -4.0 (y 900) and 15.71 -> 63 at the
// mid-plane) and no leftover value is written.
TEST(SideWallEarthquakeFigure, DrawsTheDerivationItIsGivenNotTheModelsLeftovers) {
    auto d = quayEarthquake();
    auto dyn = quayEarthquakeLoads();
    d->SokuhekiNaiatsu1(0) = {5.0, 4.0, 1.0, 4.0, -7.7, -7.7};
    d->SokuhekiNaiatsu2(0) = {99.0, 99.0, 99.0, 99.0, 99.0, 99.0};
    d->SokuhekiNaiatsu3(0) = {99.0, 99.0, 99.0, 99.0, 99.0, 99.0};
    d->DousuiatsuWork = {99.0, 99.0, 99.0, 99.0, 99.0, 99.0};
    const Drawn w = draw(*d, dyn, 1, 15.0, 80.0, 12.7, -1.0, 0.0);
    ASSERT_TRUE(w.written);
    expectRun(w.fig, {Ya(1360, 1770, 1200, 1770)}, "D at the mid-plane");
    expectRun(w.fig, {Ya(1715, 1770, 1675, 1770), K(1700, 1825, "10.10")}, "S");
    expectRun(w.fig,
              {Ya(2182, 900, 2150, 900), K(2175, 900, "7.95"), Ya(2213, 1770, 2150, 1770),
               K(2175, 1825, "15.71")},
              "Pdw");
    EXPECT_EQ(w.fig.text("99.00"), nullptr);
    EXPECT_NE(w.fig.text("－4.000"), nullptr);
    EXPECT_EQ(w.fig.text("1.000"), nullptr);
}

// A wave height of exactly 0.001 writes no note.
TEST(SideWallEarthquakeFigure, NoNoteForAWaveHeightOfAMillimetre) {
    auto d = quayEarthquake();
    auto dyn = quayEarthquakeLoads();
    const Drawn w = draw(*d, dyn, 1, 15.0, 80.0, 12.7, -1.0, 0.001);
    EXPECT_EQ(w.fig.text(" HD"), nullptr);
}

// The water below the slab mid-plane: S breaks at the mid-plane (yC = 1770)
// and the water-level mark beside it keeps its line, without label. The
// internal level -10.0 lies 2.7 above the mid-plane (less than the room):
// the kink falls on the mid-plane, its D value written once.
TEST(SideWallEarthquakeFigure, LowWaterAndShallowFill) {
    auto d = quayEarthquake();
    auto dyn = quayEarthquakeLoads();
    d->Hyoukou(zuv::data::HyoukouIchi::NaibuSuii) = -10.0;
    dyn.Lv = {-10.0, -12.9, -12.7, -10.0, -12.7, -12.7};
    dyn.P = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    const Drawn w = draw(*d, dyn, 1, 15.0, 80.0, 2.7, -12.9, 0.0);
    // Internal level at 1500; water -12.9 at 1790.
    expectRun(w.fig,
              {L(1200, 1770, 1200, 1500), Ya(1240, 1500, 1200, 1500), K(1225, 1500, "10.00"),
               L(1240, 1500, 1360, 1770), Ya(1360, 1770, 1200, 1770), L(1360, 1770, 1360, 1770)},
              "D");
    expectRun(w.fig,
              {L(1675, 1500, 1675, 1770), L(1675, 1500, 1715, 1770), L(1715, 1770, 1715, 1770),
               Ya(1715, 1770, 1675, 1770), K(1700, 1770, "10.10"), Ya(1715, 1770, 1675, 1770),
               K(1700, 1825, "10.10"), L(1665, 1500, 1465, 1500), K(1465, 1500, "－10.000"),
               L(1665, 1790, 1465, 1790), L(1665, 1770, 1465, 1770)},
              "S");
    // Pdw from the internal level, the higher of the two: no arrows.
    expectRun(w.fig, {L(2150, 1500, 2150, 1770), K(2175, 1770, "0.00")}, "Pdw base");
}

// A negative bottom moves the design load right by its ordinate and puts the
// marks right of its base; a negative top ends its text at the base line.
TEST(SideWallEarthquakeFigure, NegativeDesignLoad) {
    auto d = quayEarthquake();
    auto dyn = quayEarthquakeLoads();
    const Drawn w = draw(*d, dyn, 1, -1.5, -20.0, 12.7, -1.0, 0.0);
    // X4 2625; bottom -20 -> -80: base 2705; top -1.5 -> -6; "-1.50" is five
    // characters: 2705 - 125 = 2580.
    expectRun(w.fig,
              {K(2625, 2100, "   W"), L(2705, 500, 2705, 1770), Ya(2699, 500, 2705, 500),
               K(2580, 500, "-1.50"), Ya(2625, 1770, 2705, 1770), K(2625, 1825, "-20.00"),
               L(2699, 500, 2625, 1770), L(2715, 500, 2915, 500), K(2715, 500, "±0.000"),
               L(2715, 1770, 2915, 1770), K(2715, 1770, "－12.700")},
              "W");
}

// The perpendicular walls take the room along the face line and the side-wall
// thickness: 5.0 and 0.4, walls 400, 440, 940, 980.
TEST(SideWallEarthquakeFigure, WallChoosesRoomAndThickness) {
    auto d = quayEarthquake();
    auto dyn = quayEarthquakeLoads();
    for (int wall : {0, 3}) {
        const Drawn w = draw(*d, dyn, wall, 15.0, 80.0, 12.7, -1.0, 0.0);
        expectRun(w.fig, {L(400, 300, 400, 1800), L(980, 1800, 400, 1800)}, "outline");
        EXPECT_NE(w.fig.text("5.000"), nullptr);
        EXPECT_NE(w.fig.text("内部土圧"), nullptr);
        expectRun(w.fig, {K(1280, 2050, "内部土圧")}, "D");
    }
    d->HekiAtsu.Kouheki = 0.6;  // rear wall: 400, 460, 860, 920
    const Drawn w = draw(*d, dyn, 2, 15.0, 80.0, 12.7, -1.0, 0.0);
    expectRun(w.fig, {L(400, 300, 400, 1800), L(920, 1800, 400, 1800)}, "rear wall");
    EXPECT_THROW(draw(*d, dyn, 4, 15.0, 80.0, 12.7, -1.0, 0.0), zuv::RuntimeError);
}
