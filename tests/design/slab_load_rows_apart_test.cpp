// The load rows of a bottom-slab figure stand a fixed gap apart, measured
// between their outlines, while their texts reach beyond the outlines: the
// values under a negative load, the formulas over the design load and the
// dimension chain of a break point. With the larger text size, or a large load
// somewhere in the caisson that flattens every row, those texts ran into the
// texts of the row beside. Such a row now moves down until its texts stand
// clear of those above it.
#include <gtest/gtest.h>

#include <cctype>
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

// The value, formula and dimension texts of the load rows: the texts of the
// load text size under the key drawing (base line y 1000); the captions right
// of the rows have a size of their own.
std::vector<const FigureCommand*> loadRowTexts(const zuv::test::ParsedFigure& f, int size) {
    std::vector<const FigureCommand*> out;
    for (const FigureCommand& k : f.commands)
        if (k.letter == 'K' && k.tokens[1] > 1000 && k.tokens[3] == size && !k.text.empty())
            out.push_back(&k);
    return out;
}

// A calm-to-wave reaction of 1250 kN/m2, which sets the load scale of every
// slab figure, and the larger text size.
void largeReactionLargeText(data::DesignData& d) {
    d.HanryokuData(1, 0).Dai = 1250;
    d.KajuuMojiSizeSw = data::KajuuMojiKbn::Ookii;
}

// A front wall `thickness` m thick and the larger text size.
std::function<void(data::DesignData&)> thickFrontWallLargeText(double thickness) {
    return [thickness](data::DesignData& d) {
        d.HekiAtsu.Zenpeki = thickness;
        d.KajuuMojiSizeSw = data::KajuuMojiKbn::Ookii;
    };
}

struct RowsApartCase {
    std::string what;
    const char* sample;
    std::function<void(data::DesignData&)> change;
    const char* figure;
    int textSize;
    std::vector<std::string> moving;  // texts that covered another before
};

void PrintTo(const RowsApartCase& c, std::ostream* os) { *os << c.what; }

class SlabLoadRowsApart : public ::testing::TestWithParam<RowsApartCase> {};

TEST_P(SlabLoadRowsApart, NoRowTextCoversAnother) {
    const RowsApartCase& c = GetParam();
    zuv::test::TempDir dir;
    ASSERT_TRUE(zuv::test::calculatedSample(c.sample, dir.path(), c.change));

    const zuv::test::ParsedFigure f = zuv::test::parseFigureFile(dir / c.figure);
    const auto texts = loadRowTexts(f, c.textSize);
    for (const std::string& t : c.moving) {
        bool found = false;
        for (const FigureCommand* k : texts) found |= k->text == t;
        EXPECT_TRUE(found) << "'" << t << "' is not in the figure";
    }
    // A text written twice at one place is one text on the drawing.
    zuv::test::expectNoTwoTextsOverlap(texts, true);
}

// Every formula of the design-load row stands at the x of a value of that row
// (the row moves down as a whole, its texts keeping their places in it).
TEST(SlabLoadRowsMoved, FormulasKeepTheirValues) {
    zuv::test::TempDir dir;
    ASSERT_TRUE(zuv::test::calculatedSample("breakwater.zuv", dir.path(), largeReactionLargeText));
    const zuv::test::ParsedFigure f = zuv::test::parseFigureFile(dir / "KBW100.pzk");
    const auto texts = loadRowTexts(f, 60);
    // The formulas stand on one line over the design-load row, the last row.
    long formulaLine = 0;
    for (const FigureCommand* k : texts)
        if (k->text.find('D') != std::string::npos) formulaLine = k->tokens[1];
    ASSERT_GT(formulaLine, 0);
    int formulas = 0;
    for (const FigureCommand* k : texts) {
        if (k->text.find('D') == std::string::npos) continue;
        ++formulas;
        bool under = false;
        for (const FigureCommand* v : texts)
            under |= v->text.find('D') == std::string::npos && v->tokens[4] == 90 &&
                     v->tokens[0] == k->tokens[0] && v->tokens[1] > formulaLine;
        EXPECT_TRUE(under) << "'" << k->text << "' at " << k->tokens[0];
    }
    EXPECT_GT(formulas, 0);
}

// In the design-load row the converted segment writes its values beyond the
// outline and their formulas 13 text sizes under it, room for about 17
// columns under a value. With a wave reaction of 1250 kN/m2 the start of the
// converted room of KBW10 carries "260.88" (anchor 150 units under the upper
// end of its text) and "1.1D\D0+1.2ΔR+1.2U", 19 columns or 475 units, which
// ran 10 units up into the value. The formula now starts half a text size
// (25) under the value's anchor, at the x of its value.
TEST(SlabLoadRowsMoved, FormulaOfTheConvertedSegmentStandsUnderItsValue) {
    zuv::test::TempDir dir;
    ASSERT_TRUE(zuv::test::calculatedSample("breakwater.zuv", dir.path(), [](data::DesignData& d) {
        d.HanryokuData(1, 0).Dai = 1250;
    }));
    const zuv::test::ParsedFigure f = zuv::test::parseFigureFile(dir / "KBW10.pzk");
    const FigureCommand* value = nullptr;
    const FigureCommand* formula = nullptr;
    for (const FigureCommand* k : loadRowTexts(f, 50)) {
        if (k->text == "260.88") value = k;
        if (value && k->text == "1.1D\\D0+1.2ΔR+1.2U" && k->tokens[0] == value->tokens[0] &&
            k->tokens[1] > value->tokens[1])
            formula = k;
    }
    ASSERT_NE(value, nullptr);
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->tokens[1] - 19 * 25, value->tokens[1] + 25);
    EXPECT_FALSE(
        zuv::test::boxesOverlap(zuv::test::textBoxOf(*value), zuv::test::textBoxOf(*formula)));
}

INSTANTIATE_TEST_SUITE_P(, SlabLoadRowsApart,
                         ::testing::Values(
                             // A calm-to-wave reaction of 1250 kN/m2 sets the load scale of every
                             // slab figure, and the larger text size lengthens the formulas
                             // ("1.0D\D0+1.0ΔR+1.0U", 19 columns, 570 units): in the serviceability
                             // figure they reached 90 units into "-31.28" under the combined load.
                             RowsApartCase{"formulas over the combined load, serviceability",
                                           "breakwater.zuv",
                                           largeReactionLargeText,
                                           "KBW100.pzk",
                                           60,
                                           {"-31.28"}},
                             RowsApartCase{"formulas over the combined load, wave trough",
                                           "breakwater.zuv",
                                           largeReactionLargeText,
                                           "KBW20.pzk",
                                           60,
                                           {"-132.39"}},
                             // The formulas of the converted segment under their values.
                             RowsApartCase{
                                 "formula under its value in the converted room",
                                 "breakwater.zuv",
                                 [](data::DesignData& d) { d.HanryokuData(1, 0).Dai = 1250; },
                                 "KBW10.pzk",
                                 50,
                                 {"260.88"}},
                             // A front wall 0.6 m thick lengthens the quay wall's slab; the calm
                             // reaction breaks 0.1 m short of the landward end, and the chain of
                             // the permanent-load row stands 4.5 text sizes over its base line,
                             // through "-170.40" under the self-weight row above.
                             RowsApartCase{"dimension chain under the values of the row above",
                                           "quay_wall.zuv",
                                           thickFrontWallLargeText(0.6),
                                           "KK底KJo0.pzk",
                                           60,
                                           {"-170.40", "1.400"}},
                             // The breakwater with a front wall 1.0 m thick: the chain of the
                             // self-weight row of the fatigue figure stands under its base line,
                             // over "179.78" of the hydrostatic row beneath.
                             RowsApartCase{"dimension chain over the values of the row below",
                                           "breakwater.zuv",
                                           thickFrontWallLargeText(1.0),
                                           "KHTei00.pzk",
                                           60,
                                           {"179.78"}},
                             // The same with the standard text size: the change of the reaction
                             // ΔR' ends with "-47.94" under its base line, and the converted ΔR
                             // beneath writes its value before conversion, "-47.94", over its own.
                             RowsApartCase{"values of two rows at the landward end",
                                           "breakwater.zuv",
                                           [](data::DesignData& d) { d.HekiAtsu.Zenpeki = 1.0; },
                                           "KDR140.pzk",
                                           50,
                                           {"-47.94"}}),
                         [](const auto& info) {
                             std::string n = info.param.what;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

}  // namespace
}  // namespace zuv::design
