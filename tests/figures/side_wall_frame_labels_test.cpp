// The level labels right of the section of the inner-face load figures (the
// ordinary and the earthquake figure) stand clear of each other: when the
// depth where the fill pressure stops growing lies less than a text size over
// the slab mid-plane (the internal water level only just more than the room
// width over it), the mid-plane's label stands under its line, and the
// bottom's label, under its own line, moves right under it; a kink on the
// mid-plane keeps the one label written twice at one point.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "figures/side_wall_inner/side_wall_load_figure.h"
#include "side_wall_test_support.h"
#include "text_boxes.h"

using namespace zuv::test;
using zuv::data::DesignData;
using zuv::figures::Out_ZuSokuhekiKajuu;
using zuv::figures::Out_ZuSokuhekiUtiJishin;
using zuv::figures::SokuhekiKajuuZuValues;
using Kind = zuv::figures::SokuhekiZuKbn;

namespace {

// One internal water level H14 on one wall of the quay wall: the front wall
// (room 4.0 across the face line, walls 0.5: the marks from x 910) or the
// perpendicular wall (room 5.0 along it, walls 0.4: the marks from x 990).
struct FrameCase {
    const char* what;
    int wall;
    double H14;
};
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.what << " (wall " << c.wall << ", internal level " << c.H14 << ")";
}

double roomOf(int wall) { return wall == zuv::data::SokuhekiKbn::Zenpeki ? 4.0 : 5.0; }

// The ordinary figure under the ultimate wave: D 10 / 40, S 10, S' 12, ΔS 2,
// W 12 / 60 from the internal level down to the mid-plane -12.7; the water in
// front of the wall 1.0 under the internal level, its trough 0.5 lower.
Drawn drawOrdinary(const FrameCase& c) {
    auto d = quayWall();
    d->ZenmenHakou = zuv::data::HakouKbn::H13Half;
    d->Hyoukou(zuv::data::HyoukouIchi::NaibuSuii) = c.H14;
    const SokuhekiKajuuZuValues v = quayUnderUltimateWave(c.H14 + 12.7, c.H14 - 1.0, 1.0, c.wall);
    return drawFigure(*d, "K側Uti", [&](zuv::data::ReportFile& r) {
        Out_ZuSokuhekiKajuu(*d, r, Kind::GenkaiSyuukyokuHeikou, v);
    });
}

// The earthquake figure: the derivation's levels (internal, water 1.0 under
// it, kink, water again, mid-plane) as the earthquake figure reads them, D 10
// / 40, S 10.1 per metre of level difference, Pdw nil at the water and 1.00 /
// 2.00 further down.
Drawn drawEarthquake(const FrameCase& c) {
    auto d = quayWall();
    d->ZuBairitsuSokuheki = 4.0;
    d->Hyoukou(zuv::data::HyoukouIchi::NaibuSuii) = c.H14;
    const double zW = c.H14 - 1.0;
    const double kink = std::max(c.H14 - roomOf(c.wall), -12.7);
    zuv::loads::SokuhekiDousuiatsuKajuu dyn;
    dyn.Lv = {c.H14, zW, kink, zW, -12.7, -12.7};
    dyn.D = {10.0, 0, 40.0, 0, 40.0, 40.0};
    dyn.S = {0, 10.1, 10.1, 10.1, 10.1, 10.1};
    dyn.P = {0.0, 0.0, 1.0, 0.0, 2.0, 2.0};
    dyn.h = c.H14 + 12.7;
    dyn.Lw = zW;
    return drawFigure(*d, "K側Uti", [&](zuv::data::ReportFile& r) {
        Out_ZuSokuhekiUtiJishin(*d, r, c.wall, dyn, 15.0, 80.0, 0.0);
    });
}

// The five marks of the section all start at one x, right of the section and
// left of x 1000 (where the diagrams begin): the one x of the marks 200 long
// that start there at the caisson top (y 300).
long frameMarkX(const ParsedFigure& f) {
    for (const FigureCommand& l : f.all('L'))
        if (l.tokens[1] == 300 && l.tokens[3] == 300 && l.tokens[2] - l.tokens[0] == 200 &&
            l.tokens[0] < 1000)
            return l.tokens[0];
    return -1;
}

// Every level label at the section's marks stands on the line of a mark of
// its own level or from 1.1 to 2.2 text sizes under it (under the label of a
// level close above), never under a lower mark that it does not name.
void expectFrameLabelsAtTheirMarks(const ParsedFigure& f) {
    const long x = frameMarkX(f);
    ASSERT_GT(x, 0) << "no mark at the caisson top";
    int labels = 0;
    for (const FigureCommand& t : f.all('K')) {
        if (!isLevelLabel(t.text) || t.tokens[0] != x) continue;
        ++labels;
        const long y = t.tokens[1], c = t.tokens[3];
        bool found = false;
        for (const FigureCommand& l : f.all('L'))
            found |= l.tokens[0] == x && l.tokens[1] == l.tokens[3] &&
                     l.tokens[2] - l.tokens[0] == 200 &&
                     (y == l.tokens[1] ||
                      (y >= l.tokens[1] + (11 * c + 5) / 10 && y <= l.tokens[1] + 11 * c / 5));
        EXPECT_TRUE(found) << "'" << t.text << "' at (" << x << ", " << y << ") stands apart";
    }
    EXPECT_GE(labels, 4) << "the section's labels not found at x " << x;
}

class SideWallFrameLabels : public ::testing::TestWithParam<FrameCase> {};

TEST_P(SideWallFrameLabels, OrdinaryFigureNoTextCoversAnother) {
    const Drawn w = drawOrdinary(GetParam());
    ASSERT_TRUE(w.written);
    expectNoDistinctTextsOverlap(w.fig);
    expectLabelsInTheOrderOfTheirLevels(w.fig);
    expectFrameLabelsAtTheirMarks(w.fig);
}

TEST_P(SideWallFrameLabels, EarthquakeFigureNoTextCoversAnother) {
    const Drawn w = drawEarthquake(GetParam());
    ASSERT_TRUE(w.written);
    expectNoDistinctTextsOverlap(w.fig);
    expectLabelsInTheOrderOfTheirLevels(w.fig);
    expectFrameLabelsAtTheirMarks(w.fig);
}

// Levels y = (2 - z) 100 + 300: the mid-plane -12.7 at 1770, the bottom -13.0
// at 1800; the labels are 50 high. The kink lies the room width under the
// internal level, or on the mid-plane when the internal level is less than
// that over it.
INSTANTIATE_TEST_SUITE_P(
    Levels, SideWallFrameLabels,
    ::testing::Values(
        // Kink -12.4 at 1740, 30 over the mid-plane.
        FrameCase{"kink 0.3 over the mid-plane", zuv::data::SokuhekiKbn::Zenpeki, -8.4},
        // Kink -12.6 at 1760, 10 over it.
        FrameCase{"kink 0.1 over the mid-plane", zuv::data::SokuhekiKbn::Zenpeki, -8.6},
        // Kink -12.25 at 1725, 45 over it.
        FrameCase{"kink 0.45 over the mid-plane", zuv::data::SokuhekiKbn::Zenpeki, -8.25},
        // Room 5.0: kink -12.5 at 1750, 20 over it.
        FrameCase{"kink 0.2 over the mid-plane beside the end room along the face line",
                  zuv::data::SokuhekiKbn::Chokkaku, -7.5},
        // Kink -12.7 on the mid-plane: "－12.700" once for both marks.
        FrameCase{"kink on the mid-plane", zuv::data::SokuhekiKbn::Zenpeki, -8.7},
        // Internal level 3.7 over the mid-plane, less than the room: the kink
        // is the mid-plane.
        FrameCase{"internal level less than the room over the mid-plane",
                  zuv::data::SokuhekiKbn::Zenpeki, -9.0},
        // Kink -12.2 at 1720, a text size over the mid-plane: every label on
        // its line.
        FrameCase{"kink a text size over the mid-plane", zuv::data::SokuhekiKbn::Zenpeki, -8.2}),
    CaseName());

}  // namespace

// Worked by hand for the front wall (outer face x 400, walls 0.5, room 4.0:
// the section ends at 400 + 5.0 x 100 = 900, the marks run from 910 to 1110).
// The internal level -8.4 at 1340 has its label under its line at 1340 + 1.1
// x 50 = 1395. The kink -12.4 at 1740 keeps its line; the mid-plane's label
// at 1770 would lie 30 under it, so it stands under its line at 1825; the
// bottom's label, under its line at 1855, would lie 30 under that and stands
// right under it at 1875. Both figures draw the same section.
TEST(SideWallFrameLabels, MidPlaneAndBottomLabelsStandUnderTheKinkLabel) {
    const FrameCase c{"kink 0.3 over the mid-plane", zuv::data::SokuhekiKbn::Zenpeki, -8.4};
    const PzkCmds top = {L(910, 300, 1110, 300), K(910, 300, "＋2.000"), L(910, 1340, 1110, 1340),
                         K(910, 1395, "－8.400")};
    const PzkCmds lower = {L(910, 1740, 1110, 1740), K(910, 1740, "－12.400"),
                           L(910, 1770, 1110, 1770), K(910, 1825, "－12.700"),
                           L(910, 1800, 1110, 1800), K(910, 1875, "－13.000")};
    const Drawn ordinary = drawOrdinary(c);
    ASSERT_TRUE(ordinary.written);
    expectRun(ordinary.fig, top, "ordinary, top and internal level");
    expectRun(ordinary.fig, lower, "ordinary, kink, mid-plane and bottom");
    const Drawn earthquake = drawEarthquake(c);
    ASSERT_TRUE(earthquake.written);
    expectRun(earthquake.fig, top, "earthquake, top and internal level");
    expectRun(earthquake.fig, lower, "earthquake, kink, mid-plane and bottom");
}

// Worked by hand: internal level -8.7 at 1370, exactly the room 4.0 over the
// mid-plane, so the kink -12.7 lies on it at 1770; the one label "－12.700"
// is written twice on the line and the bottom's keeps its place under its
// own line at 1800 + 55 = 1855, as before.
TEST(SideWallFrameLabels, KinkOnTheMidPlaneKeepsOneLabelOnTheLine) {
    const FrameCase c{"kink on the mid-plane", zuv::data::SokuhekiKbn::Zenpeki, -8.7};
    const Drawn w = drawOrdinary(c);
    ASSERT_TRUE(w.written);
    expectRun(w.fig,
              {L(910, 1770, 1110, 1770), K(910, 1770, "－12.700"), L(910, 1770, 1110, 1770),
               K(910, 1770, "－12.700"), L(910, 1800, 1110, 1800), K(910, 1855, "－13.000")},
              "kink, mid-plane and bottom");
}
