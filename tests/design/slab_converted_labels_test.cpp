// The label 換算値 of a converted bottom-slab load value, as the engineer
// reads it in the calculated figures: it stands beside the value it labels
// and reads on its own. It stood on the line of the row's formulas, up to 13
// text sizes from its value (18 to 21 mm on the page), and beside a formula's
// column or another label's it read as part of it ("0.9D\D0-1.1|R|+0.8U換算値").
// Every text of a figure is read back as the box its anchor, size and
// direction give it (text_boxes.h), every line as its two ends.
#include <gtest/gtest.h>

#include <algorithm>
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
using zuv::test::ParsedFigure;
using zuv::test::TextBox;

const std::string kLabel = "換算値";

// Whether the segment from (x1, y1) to (x2, y2) passes through the inside of
// `b` (not along its edges): an end inside it, or a crossing of one of its
// sides strictly between their corners.
bool runsThrough(double x1, double y1, double x2, double y2, const TextBox& b) {
    const auto inside = [&](double x, double y) {
        return x > b.left && x < b.right && y > b.top && y < b.bottom;
    };
    if (inside(x1, y1) || inside(x2, y2)) return true;
    // Where the segment meets the line x = c (or y = c), strictly inside it.
    const auto crossesX = [&](double c) {
        if ((x1 - c) * (x2 - c) >= 0 || x1 == x2) return false;
        const double y = y1 + (y2 - y1) * (c - x1) / (x2 - x1);
        return y > b.top && y < b.bottom;
    };
    const auto crossesY = [&](double c) {
        if ((y1 - c) * (y2 - c) >= 0 || y1 == y2) return false;
        const double x = x1 + (x2 - x1) * (c - y1) / (y2 - y1);
        return x > b.left && x < b.right;
    };
    return crossesX(b.left) || crossesX(b.right) || crossesY(b.top) || crossesY(b.bottom);
}

// Every label of a converted value in figure `f` stands beside a value,
// reads as one with no other text, and no line runs through it.
void expectLabelsBesideTheirValues(const ParsedFigure& f, const std::string& name) {
    for (const FigureCommand& label : f.commands) {
        if (label.letter != 'K' || label.text != kLabel) continue;
        const std::string at = name + ": label at (" + std::to_string(label.tokens[0]) + ", " +
                               std::to_string(label.tokens[1]) + ")";
        bool beside = false;
        for (const FigureCommand& v : f.commands)
            beside |= v.letter == 'K' && zuv::test::isValueText(v.text) &&
                      zuv::test::standsBeside(label, v);
        EXPECT_TRUE(beside) << at << " stands beside no value";
        const TextBox b = zuv::test::textBoxOf(label);
        for (const FigureCommand& other : f.commands) {
            if (&other == &label) continue;
            if (other.letter == 'K' && !other.text.empty()) {
                const TextBox o = zuv::test::textBoxOf(other);
                EXPECT_FALSE(zuv::test::boxesOverlap(b, o))
                    << at << " covers '" << other.text << "'";
                if (other.tokens[4] != label.tokens[4]) continue;
                const double size = std::min(label.tokens[3], other.tokens[3]);
                const double across = std::max(o.left - b.right, b.left - o.right);
                const double along = std::max(o.top - b.bottom, b.top - o.bottom);
                if (across < 0) {
                    EXPECT_GE(along, size) << at << " reads as one with '" << other.text << "'";
                } else if (along < 0) {
                    EXPECT_GE(across, size / 5)
                        << at << " reads as one line with '" << other.text << "'";
                }
            } else if (other.letter == 'L' || other.letter == 'Y') {
                const auto& t = other.tokens;
                EXPECT_FALSE(runsThrough(t[0], t[1], t[2], t[3], b))
                    << at << ": the line (" << t[0] << ", " << t[1] << ")-(" << t[2] << ", " << t[3]
                    << ") runs through it";
            }
        }
    }
}

struct ConvertedLabelCase {
    std::string what;
    const char* sample;
    std::function<void(data::DesignData&)> change;
    // Converted values worked by hand (in the tests named) that the figure
    // shows with the label beside them.
    const char* figure;
    std::vector<std::string> converted;
};

void PrintTo(const ConvertedLabelCase& c, std::ostream* os) { *os << c.what; }

class SlabConvertedLabels : public ::testing::TestWithParam<ConvertedLabelCase> {};

TEST_P(SlabConvertedLabels, StandBesideTheirValuesAndReadOnTheirOwn) {
    const ConvertedLabelCase& c = GetParam();
    zuv::test::TempDir dir;
    ASSERT_TRUE(zuv::test::calculatedSample(c.sample, dir.path(), c.change));

    if (c.figure) {
        const ParsedFigure f = zuv::test::parseFigureFile(dir / c.figure);
        for (const std::string& v : c.converted)
            EXPECT_TRUE(zuv::test::labelledBeside(f, v, kLabel)) << c.figure << ": " << v;
    }
    int labels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".pzk") continue;
        const ParsedFigure f = zuv::test::parseFigureFile(entry.path());
        labels += static_cast<int>(std::count_if(
            f.commands.begin(), f.commands.end(),
            [](const FigureCommand& k) { return k.letter == 'K' && k.text == kLabel; }));
        expectLabelsBesideTheirValues(f, name);
    }
    EXPECT_GT(labels, 0);  // the case has converted values to label
}

void largerText(data::DesignData& d) { d.KajuuMojiSizeSw = data::KajuuMojiKbn::Ookii; }

// Three rooms across the face line and one along it, as zuv-make-layouts
// writes the layout "3x1" of a data file.
void threeRoomsAcross(data::DesignData& d) {
    d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 3;
    d.Shitsusuu(data::ShitsusuuIchi::Heiko) = 1;
}

INSTANTIATE_TEST_SUITE_P(
    , SlabConvertedLabels,
    ::testing::Values(
        // Room B of wave case 1, worked in reaction_end_span_test.cpp: the
        // downward end raised to the least carrying triangle, -195.94.
        ConvertedLabelCase{"bundled breakwater", "breakwater.zuv", {}, "KBW10.pzk", {"-195.94"}},
        // Room 2 of the head direction, wave case 1, worked in
        // slab_span_raise_test.cpp: the least carrying trapezoid (-196.57,
        // -35.62).
        ConvertedLabelCase{"bundled breakwater head",
                           "breakwater_head.zuv",
                           {},
                           "KBW11.pzk",
                           {"-196.57", "-35.62"}},
        // The calm reaction of case 19 ending at 9.3 m and the wave's of
        // case 3 at 6.2 m, both in room B, worked in reaction_end_span_test.cpp
        // ("same"): the landward end raised to -42.24.
        ConvertedLabelCase{"head caisson, both reactions ending in one room",
                           "breakwater_head.zuv",
                           [](data::DesignData& d) {
                               d.TotsuShoriTeiban = data::TotsuShoriKbn::Idou;
                               d.HanryokuData(19, 0) = {319.65, 119.85, 10.7, 1};
                               d.HanryokuData(3, 0) = {202.05, 69.45, 13.8, 1};
                           },
                           "KBW30.pzk",
                           {"-42.24"}},
        ConvertedLabelCase{
            "bundled breakwater, larger text", "breakwater.zuv", largerText, nullptr, {}},
        ConvertedLabelCase{
            "breakwater, three rooms across", "breakwater.zuv", threeRoomsAcross, nullptr, {}},
        ConvertedLabelCase{"breakwater head, three rooms across, larger text",
                           "breakwater_head.zuv",
                           [](data::DesignData& d) {
                               threeRoomsAcross(d);
                               largerText(d);
                           },
                           nullptr,
                           {}}),
    zuv::test::CaseName{});

}  // namespace
}  // namespace zuv::design
