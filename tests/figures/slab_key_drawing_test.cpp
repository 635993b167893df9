// The cross-section key drawing of the bottom-slab load figures, drawn on the
// caisson of slab_figure_fixture.h and read back record by record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/figure_file.h"
#include "figures/bottom_slab/slab_sub_drawings.h"
#include "slab_figure_fixture.h"
#include "text_boxes.h"

namespace {

using zuv::test::FigureCommand;
using zuv::test::ParsedFigure;

ParsedFigure drawKey(const zuv::data::DesignData& d, const zuv::test::TempDir& dir, double scale,
                     int houkou) {
    zuv::data::FigureFile fig(dir.path(), "key.pzk", "key.pzk  β版", 65);
    zuv::figures::Out_ZuKasituDanmen(d, fig, 500, 1000, 1.0, scale, houkou);
    fig.Write_ZuClose();
    return zuv::test::parseFigureFile(dir / "key.pzk");
}

FigureCommand L(long x1, long y1, long x2, long y2) { return {'L', {x1, y1, x2, y2, 0, 1}, ""}; }
FigureCommand Y(long x1, long y1, long x2, long y2) {
    return {'Y', {x1, y1, x2, y2, 25, 25, 2}, ""};
}
FigureCommand K(long x, long y, long size, const std::string& t) {
    return {'K', {x, y, size, size, 0, 3}, t};
}

void expectCommands(const ParsedFigure& f, const std::vector<FigureCommand>& want) {
    ASSERT_EQ(f.commands.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(f.commands[i].letter, want[i].letter) << "record " << i;
        EXPECT_EQ(f.commands[i].tokens, want[i].tokens) << "record " << i;
        EXPECT_EQ(f.commands[i].text, want[i].text) << "record " << i;
    }
}

// Standard direction, footings on both sides, scale 200 units per m:
// footing width 1.5 -> 300, tip 0.5 -> 100, root 0.8 -> 160, haunch 0.2 -> 40;
// walls 0.5 -> 100; slab 3000 long from x = 500; walls up to y = 500,
// dimension line y = 355, extension lines from y = 350, gap 10.
TEST(SlabKeyDrawing, StandardDirectionWithBothFootings) {
    auto d = zuv::test::slabFigureCaisson();
    zuv::test::TempDir dir;
    const auto f = drawKey(*d, dir, 200.0, 0);
    expectCommands(f, {
                          // Outline: left wall face x = 500 + 300 down to 1000 - 160 - 40;
                          // haunch foot x = 800 - 40 at y = 840; tip at y = 900.
                          L(800, 500, 800, 800),
                          L(760, 840, 800, 800),
                          L(760, 840, 500, 900),
                          L(500, 1000, 500, 900),
                          L(500, 1000, 3500, 1000),
                          L(3500, 900, 3500, 1000),
                          L(3500, 900, 3240, 840),
                          L(3200, 800, 3240, 840),
                          L(3200, 800, 3200, 500),
                          // Rooms: inner faces from x = 500 + 200 (0.5 + 1.5 + o), haunch 0.3
                          // -> 60, slab top 1000 - 200 (0.6 + 0.3) = 820; room widths 3.3,
                          // 4.0, 3.3 -> slab tops 540, 680, 540 long between the haunches.
                          L(900, 500, 900, 820),
                          L(960, 880, 900, 820),
                          L(960, 880, 1500, 880),
                          L(1560, 820, 1500, 880),
                          L(1560, 820, 1560, 500),  //
                          L(1600, 500, 1600, 820),
                          L(1660, 880, 1600, 820),
                          L(1660, 880, 2340, 880),
                          L(2400, 820, 2340, 880),
                          L(2400, 820, 2400, 500),  //
                          L(2440, 500, 2440, 820),
                          L(2500, 880, 2440, 820),
                          L(2500, 880, 3040, 880),
                          L(3100, 820, 3040, 880),
                          L(3100, 820, 3100, 500),
                          // End names at 500 - 400 and 3500 + 100, y = 1000 - 175 + 50.
                          K(100, 875, 100, "海側"),
                          K(3600, 875, 100, "陸側"),
                          // Left footing: 1.500 centred on 650: 650 - 5 x 50 / 4 = 587.5 -> 588.
                          L(500, 350, 500, 890),
                          Y(500, 355, 800, 355),
                          K(588, 355, 50, "1.500"),
                          // Half walls 0.250 centred on 850 and 3150.
                          L(800, 350, 800, 490),
                          L(800, 355, 850, 355),
                          K(788, 355, 50, "0.250"),
                          L(3200, 350, 3200, 490),
                          L(3200, 355, 3150, 355),
                          K(3088, 355, 50, "0.250"),
                          // Right footing centred on 3350: 3287.5 -> 3288.
                          L(3500, 350, 3500, 890),
                          Y(3500, 355, 3200, 355),
                          K(3288, 355, 50, "1.500"),
                          // Wall centre lines 1.75, 5.40, 9.60, 13.25 m -> 850, 1580, 2420,
                          // 3150, down to 1000 - 50; spans centred on 1215, 2000, 2785:
                          // texts at 1152.5 -> 1152, 1937.5 -> 1938, 2722.5 -> 2722; labels
                          // of two characters at centre - 25, y = 1000 - 322.5 -> 678.
                          L(850, 350, 850, 950),
                          Y(850, 355, 1580, 355),
                          K(1152, 355, 50, "3.650"),
                          K(1190, 678, 50, "A室"),  //
                          L(1580, 350, 1580, 950),
                          Y(1580, 355, 2420, 355),
                          K(1938, 355, 50, "4.200"),
                          K(1975, 678, 50, "B室"),  //
                          L(2420, 350, 2420, 950),
                          Y(2420, 355, 3150, 355),
                          K(2722, 355, 50, "3.650"),
                          K(2760, 678, 50, "C室"),  //
                          L(3150, 350, 3150, 950),
                      });
}

// Head direction: no footing whatever the input, side walls 0.4 at both ends,
// rooms numbered, end names of the breakwater head; scale 300 units per m.
TEST(SlabKeyDrawing, HeadDirectionShowsNoFooting) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
    zuv::test::TempDir dir;
    const auto f = drawKey(*d, dir, 300.0, 1);
    expectCommands(f, {
                          L(500, 500, 500, 1000),
                          L(500, 1000, 500, 1000),
                          L(500, 1000, 500, 1000),
                          L(500, 1000, 500, 1000),
                          L(500, 1000, 3500, 1000),
                          L(3500, 1000, 3500, 1000),
                          L(3500, 1000, 3500, 1000),
                          L(3500, 1000, 3500, 1000),
                          L(3500, 1000, 3500, 500),
                          // Inner faces from 500 + 300 (0.4 + o), slab top 1000 - 270 = 730,
                          // haunch 90, rooms 4.5 wide: tops 1170 long.
                          L(620, 500, 620, 730),
                          L(710, 820, 620, 730),
                          L(710, 820, 1880, 820),
                          L(1970, 730, 1880, 820),
                          L(1970, 730, 1970, 500),  //
                          L(2030, 500, 2030, 730),
                          L(2120, 820, 2030, 730),
                          L(2120, 820, 3290, 820),
                          L(3380, 730, 3290, 820),
                          L(3380, 730, 3380, 500),  //
                          K(100, 875, 100, "堤頭側"),
                          K(3600, 875, 100, "堤幹側"),
                          // Half side walls 0.200 centred on 560 and 3440 (497.5 -> 498,
                          // 3377.5 -> 3378).
                          L(500, 350, 500, 490),
                          L(500, 355, 560, 355),
                          K(498, 355, 50, "0.200"),
                          L(3500, 350, 3500, 490),
                          L(3500, 355, 3440, 355),
                          K(3378, 355, 50, "0.200"),
                          // Centre lines 0.2, 5.0, 9.8 m; spans 4.800 centred on 1280 and 2720.
                          L(560, 350, 560, 950),
                          Y(560, 355, 2000, 355),
                          K(1218, 355, 50, "4.800"),
                          K(1255, 678, 50, "1室"),  //
                          L(2000, 350, 2000, 950),
                          Y(2000, 355, 3440, 355),
                          K(2658, 355, 50, "4.800"),
                          K(2695, 678, 50, "2室"),  //
                          L(3440, 350, 3440, 950),
                      });
}

// A footing on the seaward side only: L = 13.5 m, H = 3000 / 13.5 = 222.222;
// footing 1.5 m -> 333 units; only the left footing is dimensioned and the
// right end wall stands on the slab end (zero-length footing records).
TEST(SlabKeyDrawing, SeawardFootingOnly) {
    auto d = zuv::test::slabFigureCaisson(1, zuv::data::FootingKbn::Umigawa);
    ASSERT_DOUBLE_EQ(d->TeibanZenchou(0), 13.5);
    zuv::test::TempDir dir;
    const auto f = drawKey(*d, dir, 222.222, 0);
    const auto arrows = f.all('Y');
    ASSERT_EQ(arrows.size(), 4u);  // the footing and three spans
    EXPECT_EQ(arrows[0].tokens, (std::vector<long>{500, 355, 833, 355, 25, 25, 2}));
    // 1.500 centred on 500 + 333 / 2 = 666.5: 666.5 - 62.5 = 604.
    ASSERT_NE(f.text("1.500"), nullptr);
    EXPECT_EQ(f.text("1.500")->tokens[0], 604);
    // Right end: records 6 to 8 of zero length at (3500, 1000), the wall face
    // from the slab's underside up to y = 500.
    EXPECT_EQ(f.commands[5].tokens, (std::vector<long>{3500, 1000, 3500, 1000, 0, 1}));
    EXPECT_EQ(f.commands[8].tokens, (std::vector<long>{3500, 1000, 3500, 500, 0, 1}));
}

TEST(SlabKeyDrawing, DirectionAndRoomCountOutsideTheirRangesAreErrors) {
    auto d = zuv::test::slabFigureCaisson();
    zuv::test::TempDir dir;
    zuv::data::FigureFile fig(dir.path(), "key.pzk", "key.pzk  β版", 65);
    try {
        zuv::figures::Out_ZuKasituDanmen(*d, fig, 500, 1000, 1.0, 200.0, 2);
        FAIL() << "direction 2 accepted";
    } catch (const zuv::RuntimeError& e) {
        EXPECT_EQ(e.kind(), zuv::ErrorKind::SubscriptOutOfRange);
    }
    d->Shitsusuu(zuv::data::ShitsusuuIchi::Chokkaku) = 9;
    try {
        zuv::figures::Out_ZuKasituDanmen(*d, fig, 500, 1000, 1.0, 200.0, 0);
        FAIL() << "nine rooms accepted";
    } catch (const zuv::RuntimeError& e) {
        EXPECT_EQ(e.kind(), zuv::ErrorKind::SubscriptOutOfRange);
    }
}

// A scale that draws the 15 m slab 45 000 units long leaves the 16-bit range.
TEST(SlabKeyDrawing, CoordinateOutside16BitsIsOverflow) {
    auto d = zuv::test::slabFigureCaisson();
    zuv::test::TempDir dir;
    zuv::data::FigureFile fig(dir.path(), "key.pzk", "key.pzk  β版", 65);
    try {
        zuv::figures::Out_ZuKasituDanmen(*d, fig, 500, 1000, 1.0, 3000.0, 0);
        FAIL() << "no overflow";
    } catch (const zuv::RuntimeError& e) { EXPECT_EQ(e.kind(), zuv::ErrorKind::Overflow); }
}

}  // namespace

// At 100 units per m the footing (1.5 m -> 150) and the half wall (0.25 m
// -> 25) are too short for their texts: "1.500" centred on 500 + 75 = 575
// runs from 575 - 62.5 -> 512 to 637, over "0.250" centred on the wall's
// half at 650 + 25 = 675, from 612. The half thickness stands under the
// line, 1.1 x 50 = 55 down at 410, starting 10 right of the wall centre
// line 675: 685. On the right the slab ends at 500 + 1500 = 2000, the wall's
// outer face at 1850 and its centre line at 1825: "0.250" ends 10 left of
// it, at 1825 - 10 - 125 = 1690; "1.500" keeps its place centred on 1925
// (1862.5 -> 1862). The spans keep theirs (3.650 centred on (675 + 1040) / 2
// = 857.5 -> 795).
TEST(SlabKeyDrawing, HalfWallTextThatWouldCoverTheFootingsStandsUnderTheLine) {
    auto d = zuv::test::slabFigureCaisson();
    zuv::test::TempDir dir;
    const auto f = drawKey(*d, dir, 100.0, 0);
    EXPECT_TRUE(f.has('K', {512, 355, 50, 50, 0, 3}, "1.500"));
    EXPECT_TRUE(f.has('K', {685, 410, 50, 50, 0, 3}, "0.250"));
    EXPECT_TRUE(f.has('K', {1690, 410, 50, 50, 0, 3}, "0.250"));
    EXPECT_TRUE(f.has('K', {1862, 355, 50, 50, 0, 3}, "1.500"));
    EXPECT_TRUE(f.has('K', {795, 355, 50, 50, 0, 3}, "3.650"));
    // The half walls' dimension lines stay where they were.
    EXPECT_TRUE(f.has('L', {650, 355, 675, 355, 0, 1}));
    EXPECT_TRUE(f.has('L', {1850, 355, 1825, 355, 0, 1}));
    zuv::test::expectNoDistinctTextsOverlap(f);
}

// Scales from the roomy to the crowded, the footings on either side or both
// and the head direction: no text of the key drawing covers another, and the
// texts of a chain whose lengths hold them keep the line.
namespace {

struct KeyCase {
    const char* what;
    double scale;
    int16_t footing;
    int direction;
    bool crowded;  // whether a half thickness leaves the line
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

}  // namespace

class SlabKeyDrawingCases : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SlabKeyDrawingCases, NoTextCoversAnother) {
    const KeyCase p = GetParam();
    auto d = zuv::test::slabFigureCaisson(1, p.footing);
    zuv::test::TempDir dir;
    const auto f = drawKey(*d, dir, p.scale, p.direction);
    zuv::test::expectNoDistinctTextsOverlap(f);
    bool under = false;
    for (const auto& t : f.all('K')) under |= t.tokens[1] == 410;
    EXPECT_EQ(under, p.crowded);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, SlabKeyDrawingCases,
    ::testing::Values(
        KeyCase{"both footings at 200", 200.0, zuv::data::FootingKbn::Ryougawa, 0, false},
        KeyCase{"both footings at 150", 150.0, zuv::data::FootingKbn::Ryougawa, 0, false},
        KeyCase{"both footings at 120", 120.0, zuv::data::FootingKbn::Ryougawa, 0, true},
        KeyCase{"both footings at 100", 100.0, zuv::data::FootingKbn::Ryougawa, 0, true},
        KeyCase{"seaward footing at 100", 100.0, zuv::data::FootingKbn::Umigawa, 0, true},
        KeyCase{"landward footing at 100", 100.0, zuv::data::FootingKbn::Rikugawa, 0, true},
        KeyCase{"head direction at 300", 300.0, zuv::data::FootingKbn::Ryougawa, 1, false}),
    zuv::test::CaseName());

// The texts of the dimension line stand a blank column (half a text size)
// apart, or the half thickness leaves the line. At the larger text size 60
// and 150 units per m the footing (1.5 m -> 225) and the half wall end to end:
// "1.500" (5 columns of 30 = 150 long) centred on 500 + 112.5 = 612.5 runs
// from 537.5 -> 538 to 688, and "0.250" centred on the wall centre line
// 500 + 225 + 37.5 = 762.5 starts at 687.5 -> 688: on one line they read
// "1.5000.250". The half thickness stands under the line, 1.1 x 60 = 66 down
// at 421, 10 right of the wall centre line cint(762.5) = 762: 772. On the
// right the slab ends at 500 + 2250 = 2750, the wall's outer face at 2525 and
// its centre line at 2487.5: "0.250" ends 10 left of it, at 2487.5 - 10 - 150
// = 2327.5 -> 2328; "1.500" keeps its place centred on 2637.5 (2562.5 ->
// 2562).
TEST(SlabKeyDrawing, HalfWallTextEndToEndWithTheFootingsTextStandsUnderTheLine) {
    auto d = zuv::test::slabFigureCaisson();
    d->KajuuZuMoji = 60;
    zuv::test::TempDir dir;
    const auto f = drawKey(*d, dir, 150.0, 0);
    EXPECT_TRUE(f.has('K', {538, 355, 60, 60, 0, 3}, "1.500"));
    EXPECT_TRUE(f.has('K', {772, 421, 60, 60, 0, 3}, "0.250"));
    EXPECT_TRUE(f.has('K', {2328, 421, 60, 60, 0, 3}, "0.250"));
    EXPECT_TRUE(f.has('K', {2562, 355, 60, 60, 0, 3}, "1.500"));
}

// Text sizes and scales around the point where the footing's and the half
// wall's texts meet: the gap between them is the scale (units per m, the
// distance of the two centres over 1.0 m) less five columns of half a text
// size: k - 2.5 s. The half thickness keeps the line while that gap is a
// blank column (s / 2) or more.
namespace {

struct GapCase {
    const char* what;
    int16_t size;
    double scale;
    bool under;  // whether the half thicknesses leave the line
};
void PrintTo(const GapCase& c, std::ostream* os) { *os << c.what; }

}  // namespace

class SlabKeyDrawingGaps : public ::testing::TestWithParam<GapCase> {};

TEST_P(SlabKeyDrawingGaps, TextsOnTheLineStandABlankColumnApart) {
    const GapCase p = GetParam();
    auto d = zuv::test::slabFigureCaisson();
    d->KajuuZuMoji = p.size;
    zuv::test::TempDir dir;
    const auto f = drawKey(*d, dir, p.scale, 0);
    const auto texts = f.all('K');
    std::vector<const zuv::test::FigureCommand*> line;
    bool under = false;
    for (const auto& t : texts) {
        if (t.tokens[2] != p.size) continue;  // the end names
        if (t.tokens[1] == 355) line.push_back(&t);
        if (t.tokens[1] == 355 + std::lround(1.1 * p.size)) under = true;
    }
    EXPECT_EQ(under, p.under);
    std::sort(line.begin(), line.end(),
              [](const auto* a, const auto* b) { return a->tokens[0] < b->tokens[0]; });
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double end =
            line[i - 1]->tokens[0] + 0.5 * p.size * zuv::test::displayColumns(line[i - 1]->text);
        EXPECT_GE(line[i]->tokens[0] - end, 0.5 * p.size)
            << "'" << line[i - 1]->text << "' and '" << line[i]->text << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndScales, SlabKeyDrawingGaps,
    ::testing::Values(GapCase{"size 60 at 150, end to end", 60, 150.0, true},
                      GapCase{"size 60 at 160, 10 apart", 60, 160.0, true},
                      GapCase{"size 60 at 180, a column apart", 60, 180.0, false},
                      GapCase{"size 50 at 140, 15 apart", 50, 140.0, true},
                      GapCase{"size 50 at 150, a column apart", 50, 150.0, false}),
    zuv::test::CaseName());

// The room label of a section of one room. The slab is drawn to the scale
// while the label stands at a fixed height over its underside; at 400 units
// per m the fixture with one room across the face line (footings 1.5, walls
// 0.5, the room 3.3 m clear: P1 = 1.75, P2 = 5.55, L = 7.3 m) has its room's
// inner faces at x = 500 + (1.5 + 0.5) x 400 = 1300 and 1300 + 3.3 x 400 =
// 2620, the haunches (0.3 -> 120) ending at 1420 and 2500, and the wall
// centre lines at 1200 and 2720: "A室" (two characters) is centred on 1960
// at 1960 - 25 = 1935 and takes 3 bytes of 25, to 2010, over the slab top
// alone. Its foot stands at 1000 - 322.5 -> 678, its top at 628. The slab
// top lies at 1000 - ts x 400:
//  - 0.60 -> 760, 82 under the foot: the label keeps its place;
//  - 0.80 -> 680, 2 under the foot (less than g = 10): the label stands g
//    over the slab top, at 670;
//  - 0.85 -> 660, through the label: at 650;
//  - 0.95 -> 620, 8 over the label's top: at 610;
//  - 1.00 -> 600, 28 over its top: the label stands in the slab's body, clear
//    of every line, and keeps its place.
namespace {

struct LabelCase {
    const char* what;
    double slab;     // slab thickness (m)
    long slabTop;    // y of the slab top line, worked out above
    long labelFoot;  // y the label stands at
};
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.what; }

// Whether the segment from (x1, y1) to (x2, y2) runs through the inside of
// the box (left, top, right, bottom), y downward.
bool segmentCrossesBox(double x1, double y1, double x2, double y2, double left, double top,
                       double right, double bottom) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 < t1;
}

}  // namespace

class SlabKeyDrawingOneRoom : public ::testing::TestWithParam<LabelCase> {};

TEST_P(SlabKeyDrawingOneRoom, RoomLabelStandsClearOfTheSlabTop) {
    const LabelCase p = GetParam();
    auto d = zuv::test::slabFigureCaisson();
    d->Shitsusuu(zuv::data::ShitsusuuIchi::Chokkaku) = 1;
    d->Sunpou(zuv::data::SunpouIchi::Teiban) = p.slab;
    zuv::data::Set_HaikinShoki(*d, zuv::data::controlSnapshotFromModel(*d));
    ASSERT_DOUBLE_EQ(d->TeibanZenchou(0), 7.3);
    zuv::test::TempDir dir;
    const auto f = drawKey(*d, dir, 400.0, 0);
    ASSERT_TRUE(f.has('L', {1420, p.slabTop, 2500, p.slabTop, 0, 1}));
    EXPECT_TRUE(f.has('K', {1935, p.labelFoot, 50, 50, 0, 3}, "A室"));
    // No line of the drawing runs through the label.
    for (const auto& c : f.all('K')) {
        if (c.text != "A室") continue;
        const double left = c.tokens[0], foot = c.tokens[1];
        const double right = left + 0.5 * 50 * zuv::test::displayColumns(c.text);
        for (const auto& l : f.all('L')) {
            EXPECT_FALSE(segmentCrossesBox(l.tokens[0], l.tokens[1], l.tokens[2], l.tokens[3], left,
                                           foot - 50, right, foot))
                << "line (" << l.tokens[0] << ", " << l.tokens[1] << ") to (" << l.tokens[2] << ", "
                << l.tokens[3] << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    SlabThicknesses, SlabKeyDrawingOneRoom,
    ::testing::Values(LabelCase{"slab top well under the label", 0.60, 760, 678},
                      LabelCase{"slab top just under the label", 0.80, 680, 670},
                      LabelCase{"slab top through the label", 0.85, 660, 650},
                      LabelCase{"slab top just over the label", 0.95, 620, 610},
                      LabelCase{"label in the body of the slab", 1.00, 600, 678}),
    zuv::test::CaseName());

// A room narrower than its label and the two haunches: 0.6 m clear at 400
// units per m, between inner faces at 1300 and 1540, the haunches (0.3 ->
// 120) meeting at 1420, the wall centre lines at 1200 and 500 + 2.85 x 400 =
// 1640. With a 0.75 m slab the haunches rise from the slab top at y 1000 -
// 300 = 700 to 580. "A室" centred on 1420 takes 1395 to 1470, where the left
// haunch stands at 700 - 25 = 675 and the right one at 700 - 50 = 650, the
// highest point under the label: the label stands g over it, at 640.
TEST(SlabKeyDrawing, RoomLabelStandsClearOfTheHaunchesOfANarrowRoom) {
    auto d = zuv::test::slabFigureCaisson();
    d->Shitsusuu(zuv::data::ShitsusuuIchi::Chokkaku) = 1;
    d->Sunpou(zuv::data::SunpouIchi::HashiChokkaku) = 0.6;
    d->Sunpou(zuv::data::SunpouIchi::Teiban) = 0.75;
    zuv::data::Set_HaikinShoki(*d, zuv::data::controlSnapshotFromModel(*d));
    ASSERT_DOUBLE_EQ(d->TeibanZenchou(0), 4.6);
    zuv::test::TempDir dir;
    const auto f = drawKey(*d, dir, 400.0, 0);
    ASSERT_TRUE(f.has('L', {1420, 700, 1300, 580, 0, 1}));
    ASSERT_TRUE(f.has('L', {1540, 580, 1420, 700, 0, 1}));
    EXPECT_TRUE(f.has('K', {1395, 640, 50, 50, 0, 3}, "A室"));
    // No line of the drawing runs through the label where it stands.
    for (const auto& c : f.all('K')) {
        if (c.text != "A室") continue;
        const double left = c.tokens[0], foot = c.tokens[1];
        for (const auto& l : f.all('L'))
            EXPECT_FALSE(segmentCrossesBox(l.tokens[0], l.tokens[1], l.tokens[2], l.tokens[3], left,
                                           foot - 50, left + 75, foot))
                << "line (" << l.tokens[0] << ", " << l.tokens[1] << ") to (" << l.tokens[2] << ", "
                << l.tokens[3] << ")";
    }
}

// The lengths of the dimension chain are those the loads are laid out on:
// the differences of the wall centre lines and footing roots, each position
// rounded to the millimetre by the data's rounding method, so that the chain
// adds up to the slab length. Walls 0.465 thick (half 0.2325) behind 1.0 m
// footings; end rooms 3.3, central room 4.0, partitions 0.2 (three rooms).
//
// Round half to even (method 1):
//   P1 = r(1.0 + 0.2325) = r(1.2325) = 1.232
//   P2 = r(1.0 + 0.465 + 3.3 + 0.1) = 4.865
//   P3 = r(1.465 + 3.3 + 4.0 + 0.3) = 9.065
//   P4 = r(1.465 + 6.6 + 4.0 + 0.4 + 0.2325) = r(12.6975) = 12.698
//   L = r(1.0 + 0.2325 + 12.698) = r(13.9305) = 13.930; landward root
//   r(13.930 - 1.0) = 12.930.
//   Chain: 1.000, 1.232 - 1.000 = 0.232, 4.865 - 1.232 = 3.633, 4.200,
//   12.698 - 9.065 = 3.633, 12.930 - 12.698 = 0.232, 1.000; sum 13.930.
//   Half the thickness on its own reads 0.233 at both ends: 13.932.
// Round half up (method 2): P1 = 1.233, P4 = 12.698, L = r(13.9305) =
//   13.931, landward root 12.931. Chain: 1.000, 0.233, 4.865 - 1.233 =
//   3.632, 4.200, 3.633, 12.931 - 12.698 = 0.233, 1.000; sum 13.931.
// Along the face line, side walls 0.465, two rooms of 4.5 (half to even):
//   P1 = r(0.2325) = 0.232, P2 = r(0.465 + 4.5 + 0.1) = 5.065,
//   P3 = r(0.465 + 9.0 + 0.2 + 0.2325) = r(9.8975) = 9.898,
//   L = r(0.2325 + 9.898) = r(10.1305) = 10.130.
//   Chain: 0.232, 5.065 - 0.232 = 4.833, 9.898 - 5.065 = 4.833,
//   10.130 - 9.898 = 0.232; sum 10.130.
namespace {

struct ChainCase {
    const char* what;
    int16_t method;
    int direction;
    double scale;
    double length;
    std::vector<std::string> chain;  // left to right
};
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.what; }

}  // namespace

class SlabKeyDrawingChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(SlabKeyDrawingChain, LengthsAreThoseOfTheRoundedPositions) {
    const ChainCase p = GetParam();
    auto d = zuv::test::slabFigureCaisson(p.direction == 0 ? zuv::data::KouzouKbn::Keisengan
                                                           : zuv::data::KouzouKbn::Bouhatei);
    d->MarumeHouhou = p.method;
    d->HekiAtsu = {0.465, 0.465, 0.465};
    d->FootingData(0).Haba(2) = 1.0;
    zuv::data::DeriveFootingSides(*d);
    zuv::data::Set_HaikinShoki(*d, zuv::data::controlSnapshotFromModel(*d));
    ASSERT_NEAR(d->TeibanZenchou(p.direction), p.length, 1e-9);
    zuv::test::TempDir dir;
    const auto f = drawKey(*d, dir, p.scale, p.direction);
    // The lengths, left to right by where their texts start (a half
    // thickness under the line stays between its neighbours).
    std::vector<std::pair<long, std::string>> texts;
    for (const auto& c : f.all('K')) {
        const auto& t = c.text;
        if (t.size() == 5 && t[1] == '.' && std::all_of(t.begin(), t.end(), [](char ch) {
                return ch == '.' || (ch >= '0' && ch <= '9');
            }))
            texts.emplace_back(c.tokens[0], t);
    }
    std::sort(texts.begin(), texts.end());
    std::vector<std::string> chain;
    long sum = 0;
    for (const auto& [x, t] : texts) {
        chain.push_back(t);
        sum += std::lround(std::stod(t) * 1000);
    }
    EXPECT_EQ(chain, p.chain);
    EXPECT_EQ(sum, std::lround(p.length * 1000));
}

INSTANTIATE_TEST_SUITE_P(
    RoundingMethods, SlabKeyDrawingChain,
    ::testing::Values(ChainCase{"half to even across",
                                zuv::data::MarumeHouhouEven,
                                0,
                                200.0,
                                13.930,
                                {"1.000", "0.232", "3.633", "4.200", "3.633", "0.232", "1.000"}},
                      ChainCase{"half up across",
                                zuv::data::MarumeHouhouUp,
                                0,
                                200.0,
                                13.931,
                                {"1.000", "0.233", "3.632", "4.200", "3.633", "0.233", "1.000"}},
                      ChainCase{"half to even along",
                                zuv::data::MarumeHouhouEven,
                                1,
                                280.0,
                                10.130,
                                {"0.232", "4.833", "4.833", "0.232"}}),
    zuv::test::CaseName());
