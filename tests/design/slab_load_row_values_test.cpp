// The values of the load rows of the bottom-slab figures stand upright at
// the ordinates of their points. Two points closer than a text size (the
// break of the wave reaction 0.125 m from a partition, 19 units at the
// breakwater's scale) had their values written over each other; the later
// one now stands beside the earlier, clear of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "calculated_sample.h"
#include "data/codes.h"
#include "figures/text_boxes.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using zuv::test::FigureCommand;

std::vector<const FigureCommand*> uprightTexts(const zuv::test::ParsedFigure& f) {
    std::vector<const FigureCommand*> out;
    for (const FigureCommand& k : f.commands)
        if (k.letter == 'K' && k.tokens[4] == 90 && !k.text.empty()) out.push_back(&k);
    return out;
}

// The bundled breakwater, whose wave reaction breaks 0.125 m beside the
// first partition: in the row of the reaction change of KDR10 the partition
// (x 1351) and the break point (x 1370) both carry -265.00, under the base
// line at y 3238, on the side where the marks of the break's dimension chain
// rise from the base line at both (the ends of the broken segment and the
// break). The first stands g = 10 left of its mark, its text taking x 1291
// to 1341; the second would take 1320 to 1370, over the first, and moves
// right past the mark at 1370, its text taking 1370 to 1420. No two upright
// texts of the slab load figures that had such points cover each other.
TEST(SlabLoadRowValues, ValuesOfPointsCloseTogetherStandSideBySide) {
    zuv::test::TempDir dir;
    ASSERT_TRUE(zuv::test::calculatedSample("breakwater.zuv", dir.path()));

    const zuv::test::ParsedFigure kdr10 = zuv::test::parseFigureFile(dir / "KDR10.pzk");
    std::vector<long> at;
    for (const FigureCommand* k : uprightTexts(kdr10))
        if (k->text == "-265.00" && k->tokens[1] == 3238 && k->tokens[0] > 1000)
            at.push_back(k->tokens[0]);
    EXPECT_EQ(at, (std::vector<long>{1341, 1420}));

    for (const char* name : {"KDR10.pzk", "KDR30.pzk"}) {
        SCOPED_TRACE(name);
        const zuv::test::ParsedFigure figure = zuv::test::parseFigureFile(dir / name);
        zuv::test::expectNoTwoTextsOverlap(uprightTexts(figure));
    }
}

// A formula of the design-load row stands with its value where that value
// was moved beside another. The head-direction figures of the bundled
// breakwater-head caisson with partitions 0.3 m thick (KBW51: wave trough at
// H.W.L, ultimate; standard text size 50) end the design-load row (the last
// row, its base line the last axis from x 500 to 3500) with three points: the
// end of the last room at the end wall's centre line (px = 3467) and the
// start and end of the wall's outer half, 0.225 m to the row's end at 3500.
// The room's end, 33.34 upward, stands on the other side of the base line
// from the wall's two values, -153.58 each; the start stands one text size
// right of its ordinate, 3467 + 50 = 3517; the end at 3500 + 50 = 3550 would
// take x 3500 to 3550, over 3467 to 3517, and stands beside it, 3517 + 50 =
// 3567. The formulas over the wall's values, 0.9D\D0+0.8ΔR+1.2U on the
// label line, would stand at 3517 and 3550, over each other; the last
// stands with its value at 3567, from 3517 to 3567, clear of the one
// before. (KBW11 showed this while the last room's design load, where the
// calm reaction ends 0.175 m short of the end wall, was the sum of loads
// converted one by one; its end value is now the factored load at the
// wall, 504.94, the value the wall's half starts with, and one text stands
// for both.)
TEST(SlabLoadRowValues, FormulaOfAValueMovedBesideAnotherStandsWithIt) {
    zuv::test::TempDir dir;
    ASSERT_TRUE(zuv::test::calculatedSample(
        "breakwater_head.zuv", dir.path(),
        [](data::DesignData& d) { d.Sunpou(data::SunpouIchi::Kakuheki) = 0.3; }));

    const zuv::test::ParsedFigure kbw51 = zuv::test::parseFigureFile(dir / "KBW51.pzk");
    long base = -1;
    for (const FigureCommand& k : kbw51.commands)
        if (k.letter == 'L' && k.tokens[0] == 500 && k.tokens[2] == 3500 &&
            k.tokens[1] == k.tokens[3])
            base = k.tokens[1];
    ASSERT_GT(base, 0);
    std::vector<long> formulaX, valueX;
    std::vector<long> formulaY;
    for (const FigureCommand* k : uprightTexts(kbw51)) {
        if (k->tokens[0] <= 3400) continue;
        if (k->text == "0.9D\\D0+0.8ΔR+1.2U") {
            formulaX.push_back(k->tokens[0]);
            formulaY.push_back(k->tokens[1]);
        }
        if (k->text == "-153.58") valueX.push_back(k->tokens[0]);
    }
    EXPECT_EQ(valueX, (std::vector<long>{3517, 3567}));
    EXPECT_EQ(formulaX, (std::vector<long>{3467, 3517, 3567}));
    ASSERT_EQ(formulaY.size(), 3u);
    EXPECT_EQ(formulaY[1], formulaY[2]);  // the label line
    EXPECT_GT(formulaY[0], base);         // the room's end, beside its upward value
    EXPECT_LT(formulaY[1], base);

    // No two upright texts of the head-direction figures cover each other.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("KBW", 0) != 0) continue;
        SCOPED_TRACE(name);
        const zuv::test::ParsedFigure figure = zuv::test::parseFigureFile(entry.path());
        zuv::test::expectNoTwoTextsOverlap(uprightTexts(figure));
    }
}

// The value moved beside another must not reach into the captions right of
// the row (x 3600, 100 right of the row's end at 3500). A front wall 1.0 m
// thick makes the landward footing of the bundled breakwater a converted
// segment whose downward part ends the row above the base line, on the side
// of the end value (232.54 in the first calm row of K3底0, base line y
// 1424): the end value stands right of the ordinate at px = 3500, anchored
// at pxr = 3500 + 60 = 3560 (60 the larger text size), its text from y 1414
// up to 1414 - 6 × 30 = 1234; the downward value, anchored some 30 units
// (its kN/m² at the load scale) + 10 over the base line, would run from
// there up to about 1210 over it. That downward value is -37.23. The calm
// reaction, 265, ends 0.55 m short of the tip (at 20.0 of the footing from
// 19.55 to 20.55), so that the permanent load steps there from 232.54 to
// -32.46 and runs to -30.08 at the tip: downward (32.46 + 30.08) / 2 x
// 0.55 = 17.20, about the root 17.20 x 0.7215 = 12.41. The method's
// triangle from the tip (0, -30.08) has 30.08 x 2 / 6 = 10.03 about the
// root; the least carrying load, the triangle from the tip (6 x 12.41 =
// 74.46 > 2 x 2 x 17.20), 74.46 / 2 = 37.23, stands there instead.
// Moved right beside it the value took x 3560 to
// 3620 and ran 20 into "静穏時" (x 3600 to 3705, y 1354 to 1424). It now stands left of the end
// value, x 3440 to 3500: anchored at the ordinate, x 3500. With the standard text size the value
// moved right, anchored at 3550 + 50 = 3600, ends where the captions start and keeps its place.
struct EndValueCase {
    std::string what;
    const char* sample;
    std::function<void(data::DesignData&)> change;
    const char* figure;
    int textSize;
    std::string text;
    long x;     // where the value `text` beside the end value stands
    int count;  // in how many rows
};

void PrintTo(const EndValueCase& c, std::ostream* os) { *os << c.what; }

class SlabLoadRowEndValues : public ::testing::TestWithParam<EndValueCase> {};

TEST_P(SlabLoadRowEndValues, ValueBesideTheEndValueStaysClearOfTheCaptions) {
    const EndValueCase& c = GetParam();
    zuv::test::TempDir dir;
    ASSERT_TRUE(zuv::test::calculatedSample(c.sample, dir.path(), c.change));
    const zuv::test::ParsedFigure f = zuv::test::parseFigureFile(dir / c.figure);

    int at = 0;
    for (const FigureCommand* k : uprightTexts(f)) at += k->text == c.text && k->tokens[0] == c.x;
    EXPECT_EQ(at, c.count);

    // No value covers a written character of a caption (70 across at x 3600).
    for (const FigureCommand* v : uprightTexts(f)) {
        if (v->tokens[3] != c.textSize) continue;
        for (const FigureCommand& k : f.commands) {
            if (k.letter != 'K' || k.tokens[3] != 70 || k.tokens[4] != 0) continue;
            const std::size_t lead = k.text.find_first_not_of(' ');
            if (lead == std::string::npos) continue;
            FigureCommand written = k;
            written.text = k.text.substr(lead);
            written.tokens[0] += static_cast<long>(lead) * 35;
            EXPECT_FALSE(
                zuv::test::boxesOverlap(zuv::test::textBoxOf(*v), zuv::test::textBoxOf(written)))
                << "'" << v->text << "' at (" << v->tokens[0] << ", " << v->tokens[1] << ") and '"
                << k.text << "' at " << k.tokens[1];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , SlabLoadRowEndValues,
    ::testing::Values(
        // The three calm rows of the serviceability (compression) figure.
        EndValueCase{"compression figure, larger text size", "breakwater.zuv",
                     [](data::DesignData& d) {
                         d.HekiAtsu.Zenpeki = 1.0;
                         d.KajuuMojiSizeSw = data::KajuuMojiKbn::Ookii;
                     },
                     "K3底0.pzk", 60, "-37.23", 3500, 3},
        // The calm and wave-trough rows of the ultimate design-load figure of
        // the H11 breakwater.
        EndValueCase{"design-load figure, larger text size", "breakwater_h11.zuv",
                     [](data::DesignData& d) {
                         d.HekiAtsu.Zenpeki = 1.0;
                         d.KajuuMojiSizeSw = data::KajuuMojiKbn::Ookii;
                     },
                     "KB底Bo終0.pzk", 60, "-37.23", 3500, 6},
        EndValueCase{"compression figure, standard text size", "breakwater.zuv",
                     [](data::DesignData& d) { d.HekiAtsu.Zenpeki = 1.0; }, "K3底0.pzk", 50,
                     "-37.23", 3600, 3}),
    zuv::test::CaseName{});

}  // namespace
}  // namespace zuv::design
