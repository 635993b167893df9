// The titles of the bottom-slab load figures stand over the key drawing, two
// lines of size 100 with their feet at y 200 and 300. The key drawing writes
// its dimension texts on its dimension line, 645 over its base line at y 1000:
// at y 355, reaching one text size up. With the larger text size (60) they
// reach up to 295, 5 into a title line long enough to stand over them.
#include <gtest/gtest.h>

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

struct TitleCase {
    std::string what;
    const char* sample;
    std::function<void(data::DesignData&)> change;
    const char* figure;
    std::vector<long> titleFeet;  // y of the title lines, top down
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.what; }

class SlabFigureTitles : public ::testing::TestWithParam<TitleCase> {};

// The titles are the texts of size 100 at x 100 over the key drawing (the
// left end name, also 100 at x 100, stands at y 875).
TEST_P(SlabFigureTitles, TitlesStandClearOfTheKeyDrawing) {
    const TitleCase& c = GetParam();
    zuv::test::TempDir dir;
    ASSERT_TRUE(zuv::test::calculatedSample(c.sample, dir.path(), c.change));
    const zuv::test::ParsedFigure f = zuv::test::parseFigureFile(dir / c.figure);

    std::vector<long> feet;
    std::vector<const FigureCommand*> titles, others;
    for (const FigureCommand& k : f.commands) {
        if (k.letter != 'K' || k.text.empty()) continue;
        const bool title = k.tokens[0] == 100 && k.tokens[3] == 100 && k.tokens[1] < 500;
        if (title) feet.push_back(k.tokens[1]);
        (title ? titles : others).push_back(&k);
    }
    EXPECT_EQ(feet, c.titleFeet);
    for (const FigureCommand* t : titles)
        for (const FigureCommand* o : others)
            EXPECT_FALSE(
                zuv::test::boxesOverlap(zuv::test::textBoxOf(*t), zuv::test::textBoxOf(*o)))
                << "'" << t->text << "' at " << t->tokens[1] << " and '" << o->text << "' at ("
                << o->tokens[0] << ", " << o->tokens[1] << ")";
}

const auto larger = [](data::DesignData& d) { d.KajuuMojiSizeSw = data::KajuuMojiKbn::Ookii; };

// At the larger text size the dimension texts reach up to 355 - 60 = 295:
// the lower title line (200 to 300) lifts its foot to 295, and the upper one
// (100 to 200), which the lower would now cover by 5, lifts to 195.
INSTANTIATE_TEST_SUITE_P(, SlabFigureTitles,
                         ::testing::Values(
                             // "荷重の組み合わせ(設計荷重)", 26 columns: x 100 to 1400, over
                             // "1.000" (500) and "4.450" (942).
                             TitleCase{"wave case combination, larger text size",
                                       "breakwater.zuv",
                                       larger,
                                       "KBW10.pzk",
                                       {195, 295}},
                             // "終局時(設計荷重)", 16 columns: x 100 to 900, over "1.000".
                             TitleCase{"design loads of a state, larger text size",
                                       "breakwater.zuv",
                                       larger,
                                       "KB底Bo終0.pzk",
                                       {195, 295}},
                             // "使用時(圧縮応力)", 14 columns: x 100 to 800, over "1.000".
                             TitleCase{"compression figure, larger text size",
                                       "breakwater.zuv",
                                       larger,
                                       "K3底0.pzk",
                                       {195, 295}},
                             // "浮遊時、永続状態", 16 columns: x 100 to 900, over "1.500" (544) and
                             // "0.250" (702) of the quay wall.
                             TitleCase{"floating and persistent state, larger text size",
                                       "quay_wall.zuv",
                                       larger,
                                       "KK底EZ0.pzk",
                                       {195, 295}},
                             // The standard text size: the dimension texts reach up to 305, and the
                             // titles keep their places.
                             TitleCase{"wave case combination, standard text size",
                                       "breakwater.zuv",
                                       {},
                                       "KBW10.pzk",
                                       {200, 300}}),
                         zuv::test::CaseName{});

}  // namespace
}  // namespace zuv::design
