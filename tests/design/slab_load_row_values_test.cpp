// The values of the load rows of the bottom-slab figures stand upright at
// the ordinates of their points. Two points closer than a text size (the
// break of the wave reaction 0.125 m from a partition, 19 units at the
// breakwater's scale) had their values written over each other; the later
// one now stands beside the earlier, clear of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculated_sample.h"
#include "figures/text_boxes.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using test::FigureCommand;

std::vector<const FigureCommand*> uprightTexts(const test::ParsedFigure& f) {
    std::vector<const FigureCommand*> out;
    for (const FigureCommand& k : f.commands)
        if (k.letter == 'K' && k.tokens[4] == 90 && !k.text.empty()) out.push_back(&k);
    return out;
}

// The bundled breakwater, whose wave reaction breaks 0.125 m beside the
// first partition: in the row of the reaction change of KDR10 the partition
// (x 1351) and the break point (x 1370) both carry -265.00, under the base
// line at y 3238. The first keeps its place, its text taking x 1301 to 1351;
// the second would take 1320 to 1370 and stands right of the first, its
// anchor at 1351 + 50 = 1401. No two upright texts of the slab load figures
// that had such points cover each other.
TEST(SlabLoadRowValues, ValuesOfPointsCloseTogetherStandSideBySide) {
    test::TempDir dir;
    ASSERT_TRUE(test::calculatedSample("breakwater.zuv", dir.path()));

    const test::ParsedFigure kdr10 = test::parseFigureFile(dir / "KDR10.pzk");
    std::vector<long> at;
    for (const FigureCommand* k : uprightTexts(kdr10))
        if (k->text == "-265.00" && k->tokens[1] == 3238 && k->tokens[0] > 1000)
            at.push_back(k->tokens[0]);
    EXPECT_EQ(at, (std::vector<long>{1351, 1401}));

    for (const char* name : {"KDR10.pzk", "KDR30.pzk"}) {
        SCOPED_TRACE(name);
        const test::ParsedFigure figure = test::parseFigureFile(dir / name);
        const auto texts = uprightTexts(figure);
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(
                    test::boxesOverlap(test::textBoxOf(*texts[i]), test::textBoxOf(*texts[j])))
                    << "'" << texts[i]->text << "' at (" << texts[i]->tokens[0] << ", "
                    << texts[i]->tokens[1] << ") and '" << texts[j]->text << "' at ("
                    << texts[j]->tokens[0] << ", " << texts[j]->tokens[1] << ")";
    }
}

}  // namespace
}  // namespace zuv::design
