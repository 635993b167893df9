// The label 換算値 of a converted value in one load row of a bottom-slab
// figure, drawn on the caisson of slab_figure_fixture.h (x = 500 + 200 X in
// the standard direction, load scale 2 units per kN/m2, text size 50, g = 10)
// on the base line y = 2000 and read back. A value a conversion gave carries
// the label in its record (data::KanzanchiMei); the row writes it beside the
// value whether it shows the formulas of its points or not. A row that hid
// them (the rows of the quay wall's states, of the design loads of every
// case) left a converted value without its label.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/figure_file.h"
#include "figures/bottom_slab/slab_sub_drawings.h"
#include "figures/text_boxes.h"
#include "slab_figure_fixture.h"

namespace {

using zuv::data::TeibanKajuuRec;
using zuv::figures::PointLabels;
using zuv::test::FigureCommand;
using zuv::test::ParsedFigure;

constexpr int kBase = 2000;

// -30 kN/m2 over the whole slab, every value with the formula "1.0D", and
// segment `segment` (room B, segment 2, 5.4 to 9.6 m, x 1580 to 2420; the
// land footing, segment 4, 13.5 to 15.0 m, x 3200 to 3500) as `room` makes
// it.
TeibanKajuuRec withSegment(const zuv::data::DesignData& d, int segment,
                           const std::function<void(zuv::data::KajuuTenRec&)>& room) {
    TeibanKajuuRec r = zuv::test::uniformLoad(d, 0, -30.0);
    for (int i = 0; i <= 4; ++i) r.Ten(i).Mei1(0) = r.Ten(i).Mei1(1) = "1.0D";
    room(r.Ten(segment));
    r.MinChi = -30.0;
    r.MaxChi = 0.0;
    for (int k = 0; k <= 1; ++k) {
        r.MinChi = std::min({r.MinChi, r.Ten(segment).Chi(k), r.Ten(segment).Moto(k)});
        r.MaxChi = std::max({r.MaxChi, r.Ten(segment).Chi(k), r.Ten(segment).Moto(k)});
    }
    return r;
}

struct LabelledRoom {
    std::string what;
    std::function<void(zuv::data::KajuuTenRec&)> room;
    std::vector<std::string> converted;  // the values labelled
    // The labels' anchors where the row hides its formulas, by hand.
    std::vector<std::vector<long>> anchors;
    int segment = 2;
    // The labels' anchors where the row shows its formulas, by hand, where
    // the formulas move them.
    std::vector<std::vector<long>> shownAnchors = {};
};

void PrintTo(const LabelledRoom& c, std::ostream* os) { *os << c.what; }

class SlabConvertedLabelRow : public ::testing::TestWithParam<LabelledRoom> {};

TEST_P(SlabConvertedLabelRow, StandsBesideItsValueWithFormulasShownOrHidden) {
    const LabelledRoom& c = GetParam();
    auto d = zuv::test::slabFigureCaisson();
    const TeibanKajuuRec r = withSegment(*d, c.segment, c.room);
    for (const PointLabels labels : {PointLabels::Hidden, PointLabels::Shown}) {
        const bool shown = labels == PointLabels::Shown;
        SCOPED_TRACE(shown ? "formulas shown" : "formulas hidden");
        const ParsedFigure f = zuv::test::drawSlabLoadRow(*d, r, labels, 0, kBase);
        std::vector<const FigureCommand*> labelTexts, formulas, upright;
        for (const FigureCommand& k : f.commands) {
            if (k.letter != 'K' || k.text.empty()) continue;
            if (k.text == "換算値") labelTexts.push_back(&k);
            if (k.text == "1.0D") formulas.push_back(&k);
            if (k.tokens[4] == 90) upright.push_back(&k);
        }
        ASSERT_EQ(labelTexts.size(), c.converted.size());
        EXPECT_EQ(formulas.empty(), !shown);
        for (const std::string& v : c.converted) EXPECT_TRUE(zuv::test::labelledBeside(f, v)) << v;
        for (const FigureCommand* l : labelTexts)
            for (const FigureCommand* o : upright) {
                if (o == l) continue;
                EXPECT_FALSE(
                    zuv::test::boxesOverlap(zuv::test::textBoxOf(*l), zuv::test::textBoxOf(*o)))
                    << o->text;
            }
        if (shown && c.shownAnchors.empty()) continue;
        std::vector<std::vector<long>> at;
        for (const FigureCommand* l : labelTexts) at.push_back({l->tokens[0], l->tokens[1]});
        EXPECT_EQ(at, shown ? c.shownAnchors : c.anchors);
    }
}

INSTANTIATE_TEST_SUITE_P(, SlabConvertedLabelRow,
                         ::testing::Values(
                             // One shape, -40 to -20. Each value stands under the base line, its
                             // anchor 10 plus the length of its three-decimal form ("-40.000", 7
                             // × 25 = 175) under it, at y 2185, the text 150 long, up to 2035;
                             // the start one text size right of the wall's ordinate (x 1580 +
                             // 50), the end at the ordinate (2420). Each label is written on
                             // from its value's foot, one text size (50) under it: from 2235 to
                             // 2385, anchored at 2385.
                             LabelledRoom{"one shape",
                                          [](zuv::data::KajuuTenRec& t) {
                                              t.Chi(0) = -40.0;
                                              t.Chi(1) = -20.0;
                                              t.Mei1(0) = t.Mei1(1) = "換算値";
                                          },
                                          {"-40.00", "-20.00"},
                                          {{1630, 2385}, {2420, 2385}}},
                             // Two shapes: upward 0 to 40 (Chi), downward -50 to 0 (Moto). The
                             // upward end stands beyond its outline (2000 + 80), its anchor 10
                             // and "40.000" (150) further, at 2240, at the ordinate x 2420, its
                             // label from 2290 to 2440. The downward start stands over its
                             // outline (2000 - 100) at 1890, one text size right of the ordinate
                             // (1630), 150 up to 1740; its label is written on above it, from
                             // 1690 up to 1540. (With the formulas shown, "1.0D" of room A's end
                             // stands at x 1580 from 1560 to 1660 on the row's formula line, in
                             // the column beside; the label then stands in the column right of
                             // its value.)
                             LabelledRoom{"two shapes",
                                          [](zuv::data::KajuuTenRec& t) {
                                              t.Chi(0) = 0.0;
                                              t.Chi(1) = 40.0;
                                              t.Moto(0) = -50.0;
                                              t.Moto(1) = 0.0;
                                              t.Bunkatsu = true;
                                              t.Mei1(0) = "";
                                              t.Mei1(1) = "換算値";
                                              t.Mei2(0) = "換算値";
                                          },
                                          {"40.00", "-50.00"},
                                          {{2420, 2440}, {1630, 1690}}},
                             // The land footing carries 40 up and, converted, -10 down. The end
                             // value 40.00 stands one text size right of the slab's end (3550),
                             // g over the base line, from 1990 up to 1840; -10.00 stands g over
                             // its outline (2000 - 20 - 10 = 1970), moved right past 40.00 to
                             // x 3600, up to 1820. With the formulas hidden its label is written
                             // on above it, from 1770 up to 1620. With them shown, "1.0D" of the
                             // end stands at x 3550 from 1690 up, side by side with that place;
                             // 40.00 takes the column left of -10.00 and the caption t1 (x 3600
                             // to 3670, y 1860 to 1930) the column right: the label stands in the
                             // column right, a fifth of a text size (10) clear of its value, slid
                             // up until it clears t1, from 1860 up to 1710, beside -10.00 over
                             // 1820 to 1860. (It went on up the value's line past "1.0D", to
                             // 1540, 280 units (5.6 text sizes) over its value.)
                             LabelledRoom{"end of the land footing",
                                          [](zuv::data::KajuuTenRec& t) {
                                              t.Chi(0) = t.Chi(1) = 40.0;
                                              t.Moto(0) = t.Moto(1) = -10.0;
                                              t.Bunkatsu = true;
                                              t.Mei2(0) = "";
                                              t.Mei2(1) = "換算値";
                                          },
                                          {"-10.00"},
                                          {{3600, 1770}},
                                          4,
                                          {{3660, 1860}}}),
                         zuv::test::CaseName{});

}  // namespace
