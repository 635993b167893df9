// The dimension chain of a load row's break point: two lengths with their
// texts over a dimension line 4.5 text sizes from the base line. Lengths
// shorter than their texts (a break in a footing) had the texts written over
// each other; each now stands on its own side of the break's mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculated_sample.h"
#include "figures/text_boxes.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using zuv::test::FigureCommand;

// The texts across of the load rows (under the key drawing, whose base line
// is y 1000).
std::vector<const FigureCommand*> rowTextsAcross(const zuv::test::ParsedFigure& f) {
    std::vector<const FigureCommand*> out;
    for (const FigureCommand& k : f.commands)
        if (k.letter == 'K' && k.tokens[4] == 0 && k.tokens[1] > 1000 && !k.text.empty())
            out.push_back(&k);
    return out;
}

void expectNoRowTextsAcrossOverlap(const zuv::test::ParsedFigure& f) {
    zuv::test::expectNoTwoTextsOverlap(rowTextsAcross(f));
}

// The bundled breakwater with a front wall 1.0 m thick: the slab is
// 1.0 + 1.0 + 4 x 4.125 + 3 x 0.2 + 0.45 + 1.0 = 20.55 m long, drawn at
// 3000 / 20.55 = 145.985 units per m from x 500. The calm reaction, 20 m wide
// from the seaward end, ends 0.45 m into the landward footing (19.55 to
// 20.55 m): marks at x 3354, 3420 and 3500. Centred, "0.450" would start at
// 19.775 x 145.985 + 500 - 5 x 50 / 4 = 3324 and "0.550" at 3397, 52 units
// into it. Each now stands beside the mark at 3420, 10 clear of it: "0.450"
// from 3420 - 10 - 125 = 3285, "0.550" from 3430.
TEST(SlabLoadRowDimensions, ShortLengthsOfABreakStandEitherSideOfItsMark) {
    zuv::test::TempDir dir;
    ASSERT_TRUE(zuv::test::calculatedSample("breakwater.zuv", dir.path(),
                                            [](data::DesignData& d) { d.HekiAtsu.Zenpeki = 1.0; }));

    const zuv::test::ParsedFigure kdr10 = zuv::test::parseFigureFile(dir / "KDR10.pzk");
    long first = 0, second = 0;
    for (const FigureCommand* k : rowTextsAcross(kdr10)) {
        if (k->text == "0.450" && first == 0) first = k->tokens[0];
        if (k->text == "0.550" && second == 0) second = k->tokens[0];
    }
    EXPECT_EQ(first, 3285);
    EXPECT_EQ(second, 3430);

    for (const char* name : {"KDR10.pzk", "KDR130.pzk", "KBW10.pzk", "KD010.pzk", "KHTei00.pzk"}) {
        SCOPED_TRACE(name);
        expectNoRowTextsAcrossOverlap(zuv::test::parseFigureFile(dir / name));
    }
}

// A calm reaction of 1300 kN/m2 over the whole slab of the bundled
// breakwater: its change under the wave of case 1, whose reaction is 0
// seaward of 5.8 m, is -1300 at the first partition and at the break
// 0.125 m beside it (x 1341, g left of the chain's mark at the partition,
// and 1420, past the mark at the break 1370), written
// "-1300.00" under the base line and placed as
// "-1300.000", 9 characters: anchored 9 x 50 / 2 + 10 = 235 under the base
// line, past the dimension line 4.5 x 50 = 225 under it. The dimension line
// now lies g = 10 beyond the values, 245 under the base line, its texts one
// text size lower, and no length text covers a value.
TEST(SlabLoadRowDimensions, TheChainStandsBeyondLongValues) {
    zuv::test::TempDir dir;
    ASSERT_TRUE(zuv::test::calculatedSample("breakwater.zuv", dir.path(), [](data::DesignData& d) {
        auto& calm = d.HanryokuData(17, 0);
        calm.Dai = calm.Shou = 1300;
    }));

    const zuv::test::ParsedFigure kdr10 = zuv::test::parseFigureFile(dir / "KDR10.pzk");
    std::vector<const FigureCommand*> values;
    for (const FigureCommand& k : kdr10.commands)
        if (k.letter == 'K' && k.tokens[4] == 90 && k.text == "-1300.00" && k.tokens[0] == 1420)
            values.push_back(&k);
    // The value at the break, beside the one at the partition (x 1341), is
    // written only in the row of ΔR', which has the chain.
    ASSERT_EQ(values.size(), 1u);
    const long valueY = values[0]->tokens[1];
    const long baseY = valueY - 235;
    const FigureCommand* length = nullptr;
    for (const FigureCommand* k : rowTextsAcross(kdr10))
        if (k->text == "0.125" && k->tokens[1] > baseY && k->tokens[1] < baseY + 400) length = k;
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->tokens[1], baseY + 245 + 50);
    bool line = false;
    for (const FigureCommand& y : kdr10.all('Y'))
        line |= y.tokens[6] == 2 && y.tokens[1] == baseY + 245 && y.tokens[3] == baseY + 245;
    EXPECT_TRUE(line) << "no dimension line 245 under the base line " << baseY;

    for (const FigureCommand* t : rowTextsAcross(kdr10))
        for (const FigureCommand& v : kdr10.commands)
            if (v.letter == 'K' && v.tokens[4] == 90 && !v.text.empty()) {
                EXPECT_FALSE(
                    zuv::test::boxesOverlap(zuv::test::textBoxOf(*t), zuv::test::textBoxOf(v)))
                    << "'" << t->text << "' at (" << t->tokens[0] << ", " << t->tokens[1]
                    << ") and '" << v.text << "' at (" << v.tokens[0] << ", " << v.tokens[1] << ")";
            }
}

// The bundled breakwater with the reaction of case 1 (620.5 at the landward
// end) 19.5 m wide instead of 14.2: it ends 0.5 m from the seaward end, on
// the footing (0 to 1.0 m), as R' = 620.5 (x - 0.5) / 19.5, 15.91 at the
// root. Under the calm reaction 265 the footing's change is -265 at the tip
// and at the break, -249.09 at the root; its trapezoid of equal area keeps
// -265 at the tip: A = (-530 x 0.5 + (-265 - 249.09) x 0.5) / 2 = -132.5 -
// 128.52 = -261.02, and 2 x -261.02 / 1.0 + 265 = -257.04 at the root. The
// rows of R' and ΔR' carry the break with its chain (0.500 either side of
// the mark, in each row), the row of ΔR the converted value.
TEST(SlabLoadRowDimensions, AReactionEndingOnTheSeawardFootingBreaksIt) {
    zuv::test::TempDir dir;
    ASSERT_TRUE(zuv::test::calculatedSample("breakwater.zuv", dir.path(), [](data::DesignData& d) {
        d.HanryokuData(1, 0).Haba = 19.5;
    }));

    const zuv::test::ParsedFigure kdr10 = zuv::test::parseFigureFile(dir / "KDR10.pzk");
    int halves = 0;
    for (const FigureCommand* k : rowTextsAcross(kdr10)) halves += k->text == "0.500";
    EXPECT_EQ(halves, 4);
    bool converted = false;
    for (const FigureCommand& k : kdr10.commands)
        converted |= k.letter == 'K' && k.tokens[4] == 90 && k.text == "-257.04";
    EXPECT_TRUE(converted);
    for (const char* name : {"KDR10.pzk", "KBW10.pzk"}) {
        SCOPED_TRACE(name);
        expectNoRowTextsAcrossOverlap(zuv::test::parseFigureFile(dir / name));
    }
}

}  // namespace
}  // namespace zuv::design
