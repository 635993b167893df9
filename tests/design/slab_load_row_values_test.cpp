// The values of the load rows of the bottom-slab figures stand upright at
// the ordinates of their points. Two points closer than a text size (the
// break of the wave reaction 0.125 m from a partition, 19 units at the
// breakwater's scale) had their values written over each other; the later
// one now stands beside the earlier, clear of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/calc_driver.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "support/figure_reader.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using test::FigureCommand;

// The box an upright text takes: one text size left of its anchor, running
// up from it half a text size for each character (the values are ASCII).
struct Box {
    long left, right, top, bottom;
};
Box uprightBox(const FigureCommand& k) {
    const long x = k.tokens[0], y = k.tokens[1], size = k.tokens[3];
    return {x - size, x, y - static_cast<long>(k.text.size()) * size / 2, y};
}
bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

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
    auto d = test::openSample("breakwater.zuv", dir.path());
    CalcFrontEnd headless;
    ScriptedPrompt yes;
    const FixedClock clock({2026, 12, 14, 3, 0, 0});
    ASSERT_EQ(RunCalculation(*d, CalcKind::Automatic, headless, yes, clock).status,
              CalcStatus::Calculated);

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
                EXPECT_FALSE(overlap(uprightBox(*texts[i]), uprightBox(*texts[j])))
                    << "'" << texts[i]->text << "' at (" << texts[i]->tokens[0] << ", "
                    << texts[i]->tokens[1] << ") and '" << texts[j]->text << "' at ("
                    << texts[j]->tokens[0] << ", " << texts[j]->tokens[1] << ")";
    }
}

}  // namespace
}  // namespace zuv::design
