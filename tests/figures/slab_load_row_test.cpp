// One load row of a bottom-slab load figure, drawn on the caisson of
// slab_figure_fixture.h (x = 500 + 200 X in the standard direction, load scale
// 2 units per kN/m2) on the base line y = 2000, and read back.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/figure_file.h"
#include "figures/bottom_slab/slab_sub_drawings.h"
#include "slab_figure_fixture.h"

namespace {

using zuv::data::TeibanKajuuRec;
using zuv::figures::PointLabels;
using zuv::test::drawSlabLoadRow;
using zuv::test::FigureCommand;
using zuv::test::ParsedFigure;
using zuv::test::uniformLoad;

constexpr int kY = 2000;

bool has(const ParsedFigure& f, char letter, std::vector<long> tokens, const std::string& t = "") {
    return std::any_of(f.commands.begin(), f.commands.end(), [&](const FigureCommand& c) {
        return c.letter == letter && c.tokens == tokens && c.text == t;
    });
}
// A load arrow from the outline (x, y) to the base line.
std::vector<long> arrow(long x, long y) { return {x, y, x, kY, 25, 25, 1}; }
std::vector<long> line(long x1, long y1, long x2, long y2) { return {x1, y1, x2, y2, 0, 1}; }

// The value texts (vertical K records) of a row in drawing order.
std::vector<std::pair<std::vector<long>, std::string>> verticalTexts(const ParsedFigure& f) {
    std::vector<std::pair<std::vector<long>, std::string>> out;
    for (const auto& c : f.commands)
        if (c.letter == 'K' && c.tokens.size() == 6 && c.tokens[4] == 90)
            out.push_back({{c.tokens[0], c.tokens[1]}, c.text});
    return out;
}

TEST(SlabLoadRow, LoadFreeRecordDrawsCaptionsBaseLineAndOutline) {
    auto d = zuv::test::slabFigureCaisson();
    const auto f = drawSlabLoadRow(*d, d->TeibanKajuuHina);
    // Captions at 500 + 3000 + 100, 70 apart around the base line; base
    // line; one outline line per segment on the base line (segments 0..4:
    // 0-1.5, 1.75-5.4, 5.4-9.6, 9.6-13.25, 13.5-15.0 m).
    const std::vector<FigureCommand> want = {
        {'K', {3600, 1930, 70, 70, 0, 3}, "t1"}, {'K', {3600, 2000, 70, 70, 0, 3}, "t2"},
        {'K', {3600, 2070, 70, 70, 0, 3}, "t3"}, {'K', {3600, 2140, 70, 70, 0, 3}, "t4"},
        {'L', line(500, kY, 3500, kY), ""},      {'L', line(500, kY, 800, kY), ""},
        {'L', line(850, kY, 1580, kY), ""},      {'L', line(1580, kY, 2420, kY), ""},
        {'L', line(2420, kY, 3150, kY), ""},     {'L', line(3200, kY, 3500, kY), ""},
    };
    ASSERT_EQ(f.commands.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(f.commands[i].tokens, want[i].tokens) << i;
        EXPECT_EQ(f.commands[i].text, want[i].text) << i;
    }
}

// 100 kN/m2 everywhere: ordinates 200 units below the base line (y = 2200),
// one per wall where the load runs on, two where a footing meets its wall
// (the footing ends at the wall's outer face, the room at its centre line).
// Positive values stand 10 above the base line; the start of the first room
// and the end of the landward footing at px + 50, the others at px.
TEST(SlabLoadRow, UniformUpwardLoad) {
    auto d = zuv::test::slabFigureCaisson();
    const auto f = drawSlabLoadRow(*d, uniformLoad(*d, 0, 100.0));
    const std::vector<long> ordinates = {500, 800, 850, 1580, 2420, 3150, 3200, 3500};
    for (long x : ordinates) EXPECT_TRUE(has(f, 'Y', arrow(x, 2200))) << x;
    EXPECT_EQ(f.count('Y'), ordinates.size());
    const std::vector<long> textX = {500, 800, 900, 1580, 2420, 3150, 3250, 3550};
    const auto texts = verticalTexts(f);
    ASSERT_EQ(texts.size(), textX.size());
    for (std::size_t i = 0; i < textX.size(); ++i) {
        EXPECT_EQ(texts[i].first, (std::vector<long>{textX[i], 1990})) << i;
        EXPECT_EQ(texts[i].second, "100.00");
    }
    EXPECT_TRUE(has(f, 'L', line(850, 2200, 1580, 2200)));
}

// Downward loads: outline and ordinates above the base line, values below it
// at y = 2000 + 7 x 50 / 2 + 10 = 2185 (placed by the three-decimal text
// "-10.000" although "-10.00" is written). A 20-unit ordinate is a plain
// line (at most 31.25), a jump at a wall gives two ordinates with the left
// end's value at px and the right start's at px + 50, and ±0.0001 draws
// nothing.
TEST(SlabLoadRow, DownwardLoadWithJumpsShortOrdinatesAndNegligibleValues) {
    auto d = zuv::test::slabFigureCaisson();
    TeibanKajuuRec r = d->TeibanKajuuHina;
    r.Ten(0).Chi(0) = r.Ten(0).Chi(1) = -10;
    r.Ten(1).Chi(0) = r.Ten(1).Chi(1) = -50;
    r.Ten(2).Chi(0) = -50;
    r.Ten(2).Chi(1) = -80;
    r.Ten(3).Chi(0) = r.Ten(3).Chi(1) = -30;
    r.Ten(4).Chi(0) = -0.0001;
    r.MinChi = -80;
    const auto f = drawSlabLoadRow(*d, r);
    EXPECT_TRUE(has(f, 'L', line(500, 1980, 500, kY)));  // -10 x 2 = 20 <= 31
    EXPECT_TRUE(has(f, 'L', line(800, 1980, 800, kY)));
    EXPECT_TRUE(has(f, 'Y', arrow(850, 1900)));
    EXPECT_TRUE(has(f, 'Y', arrow(1580, 1900)));
    EXPECT_TRUE(has(f, 'Y', arrow(2420, 1840)));  // end of room B, -80
    EXPECT_TRUE(has(f, 'Y', arrow(2420, 1940)));  // start of room C, -30
    EXPECT_TRUE(has(f, 'Y', arrow(3150, 1940)));
    EXPECT_EQ(f.count('Y'), 5u);
    EXPECT_TRUE(has(f, 'L', line(1580, 1900, 2420, 1840)));  // room B's outline
    EXPECT_TRUE(has(f, 'L', line(3200, kY, 3500, kY)));      // -0.0001 is no load
    const std::vector<std::pair<long, std::string>> want = {
        {500, "-10.00"},  {800, "-10.00"},  {900, "-50.00"}, {1580, "-50.00"},
        {2420, "-80.00"}, {2470, "-30.00"}, {3150, "-30.00"}};
    const auto texts = verticalTexts(f);
    ASSERT_EQ(texts.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(texts[i].first, (std::vector<long>{want[i].first, 2185})) << i;
        EXPECT_EQ(texts[i].second, want[i].second) << i;
    }
}

// Room B (5.4 to 9.6 m, x 1580 to 2420) with a break point at 7.0 m (x
// 1900): 100, 40, 0. The chain of marks and dimensions stands 4.5 x 50 =
// 225 units on the side away from the break ordinate; its texts of five
// characters are centred (m - 62.5, half to even).
struct ChainCase {
    double chi0, chi2, ore;
    std::vector<long> marks;               // x of the three marks
    std::vector<std::vector<long>> dims;   // dimension arrows x1, x2
    std::vector<std::vector<long>> texts;  // x, y of the two lengths
    std::vector<std::string> lengths;
    long yd;
};

TEST(SlabLoadRow, BreakSegmentDimensionChains) {
    const std::vector<ChainCase> cases = {
        // OreHaba 0: 5.4 | 7.0 | 9.6; 1.600 centred on 1740 -> 1677.5 -> 1678,
        // 2.600 on 2160 -> 2098; chain above (break value >= 0).
        {100,
         40,
         0.0,
         {1580, 1900, 2420},
         {{1580, 1900}, {1900, 2420}},
         {{1678, 1775}, {2098, 1775}},
         {"1.600", "2.600"},
         1775},
        // OreHaba 0.5: 5.4 | 7.0 | 7.5; 0.500 centred on 1950 -> 1887.5 -> 1888.
        {100,
         40,
         0.5,
         {1580, 1900, 2000},
         {{1580, 1900}, {1900, 2000}},
         {{1678, 1775}, {1888, 1775}},
         {"1.600", "0.500"},
         1775},
        // OreHaba -0.5: 6.5 | 7.0 | 9.6; 0.500 placed by "-0.500" (6
        // characters) on 1850: 1850 - 75 = 1775.
        {100,
         40,
         -0.5,
         {1800, 1900, 2420},
         {{1800, 1900}, {1900, 2420}},
         {{1775, 1775}, {2098, 1775}},
         {"0.500", "2.600"},
         1775},
        // A downward break value: the chain 225 below, its texts one text
        // size lower still (2000 + 225 + 50).
        {-100,
         -40,
         0.0,
         {1580, 1900, 2420},
         {{1580, 1900}, {1900, 2420}},
         {{1678, 2275}, {2098, 2275}},
         {"1.600", "2.600"},
         2225},
    };
    auto d = zuv::test::slabFigureCaisson();
    for (const auto& c : cases) {
        TeibanKajuuRec r = d->TeibanKajuuHina;
        auto& s = r.Ten(2);
        s.Chi(0) = c.chi0;
        s.X(2) = 7.0;
        s.Chi(2) = c.chi2;
        s.TotsuKyori = c.ore;
        r.TenSuu = 2;
        r.MaxChi = std::max(c.chi0, 0.0);
        r.MinChi = std::min(c.chi0, 0.0);
        const auto f = drawSlabLoadRow(*d, r);
        SCOPED_TRACE("OreHaba " + std::to_string(c.ore) + " Chi2 " + std::to_string(c.chi2));
        const long yBreak = kY + static_cast<long>(2 * c.chi2);
        const long yStart = kY + static_cast<long>(2 * c.chi0);
        EXPECT_TRUE(has(f, 'Y', arrow(1900, yBreak)));
        EXPECT_TRUE(has(f, 'L', line(1580, yStart, 1900, yBreak)));
        EXPECT_TRUE(has(f, 'L', line(1900, yBreak, 2420, kY)));
        for (long x : c.marks) EXPECT_TRUE(has(f, 'L', line(x, kY, x, c.yd))) << x;
        for (const auto& dm : c.dims)
            EXPECT_TRUE(has(f, 'Y', {dm[0], c.yd, dm[1], c.yd, 25, 25, 2})) << dm[0];
        for (std::size_t k = 0; k < 2; ++k)
            EXPECT_TRUE(has(f, 'K', {c.texts[k][0], c.texts[k][1], 50, 50, 0, 3}, c.lengths[k]))
                << c.lengths[k];
    }
}

// The values on the side of the base line where the dimension chain of a
// break lies stand upright with their feet at their ordinates, and the
// chain's marks rise from the base line at the ends of the broken segment
// and at the break. A value written with its foot on a mark had the mark
// running along its whole length, over its decimal point ("40.00" read as
// "4000"). Room B (x 1580 to 2420) breaks at 7.0 m (x 1900), or 0.125 m
// after its start (5.525 m, x 1605, less than a text size from the start's
// ordinate, so that the start value one text size right of it would have
// the break's mark through it): 100 (or -100) at its start, 40 at the
// break, 20 at its end, which room C (0) does not continue, so the end value
// is written at the end's ordinate. The box of
// every value (one text size wide left of its anchor, half a text size per
// character up from it) stands clear of every mark, on either side of the
// base line: no mark runs through it or along its foot, the edge its digits
// and decimal point stand on. A start value stands one text size right of
// its ordinate, the box's head edge (over the tops of the digits) on the
// mark there, as at every ordinate of the row; that is no cover.
TEST(SlabLoadRow, ValuesStandClearOfTheMarksOfABreaksChain) {
    auto d = zuv::test::slabFigureCaisson();
    const std::vector<std::pair<double, long>> breaks = {{7.0, 1900}, {5.525, 1605}};
    for (const auto& [xBreak, xMark] : breaks)
        for (double sign : {1.0, -1.0}) {
            TeibanKajuuRec r = d->TeibanKajuuHina;
            auto& s = r.Ten(2);
            s.Chi(0) = 100 * sign;
            s.X(2) = xBreak;
            s.Chi(2) = 40 * sign;
            s.Chi(1) = 20 * sign;
            r.TenSuu = 2;
            r.MaxChi = std::max(100 * sign, 0.0);
            r.MinChi = std::min(100 * sign, 0.0);
            const auto f = drawSlabLoadRow(*d, r);
            SCOPED_TRACE("break at " + std::to_string(xBreak) + ", sign " + std::to_string(sign));
            // The marks: vertical lines from the base line at 1580, the break and
            // 2420.
            std::vector<const FigureCommand*> marks;
            for (const FigureCommand& c : f.commands)
                if (c.letter == 'L' && c.tokens[0] == c.tokens[2] &&
                    (c.tokens[1] == kY || c.tokens[3] == kY) &&
                    (c.tokens[0] == 1580 || c.tokens[0] == xMark || c.tokens[0] == 2420))
                    marks.push_back(&c);
            EXPECT_EQ(marks.size(), 3u);
            int values = 0;
            for (const FigureCommand& k : f.commands) {
                if (k.letter != 'K' || k.tokens[4] != 90 || k.text.empty()) continue;
                ++values;
                const double size = k.tokens[3];
                const double right = k.tokens[0], left = right - size;
                const double bottom = k.tokens[1];
                const double top = bottom - 0.5 * size * static_cast<double>(k.text.size());
                for (const FigureCommand* m : marks) {
                    const double x = m->tokens[0];
                    const double y0 = std::min(m->tokens[1], m->tokens[3]);
                    const double y1 = std::max(m->tokens[1], m->tokens[3]);
                    EXPECT_FALSE(left < x && x <= right && y0 <= bottom && top <= y1)
                        << "'" << k.text << "' at (" << k.tokens[0] << ", " << k.tokens[1]
                        << ") and the mark at x " << x;
                }
            }
            EXPECT_EQ(values, 3);  // start, break and end of room B
        }
}

// A row loaded on segment `seg` only, broken at `xBreak` m: 100 kN/m2 at
// its start, 40 at the break, 20 at its end, the chain over the base line.
TeibanKajuuRec upwardBreak(const zuv::data::DesignData& d, int seg, double xBreak) {
    TeibanKajuuRec r = d.TeibanKajuuHina;
    auto& s = r.Ten(seg);
    s.Chi(0) = 100;
    s.X(2) = xBreak;
    s.Chi(2) = 40;
    s.Chi(1) = 20;
    r.TenSuu = seg;
    r.MaxChi = 100;
    r.MinChi = 0;
    return r;
}

// An upward chain beyond a long value over it. Room B (x 1580 to 2420)
// breaks at 7.0 m (x 1900): 100 at its start, 40 at the break, 20 at its
// end, in a load format of six decimals. The start value "100.000000" (10
// characters) stands one text size right of its ordinate, from 2000 - 10 =
// 1990 up 10 x 25 = 250 to 1740, over the line where the chain would stand
// (2000 - 4.5 x 50 = 1775). The chain then stands g = 10 over it: the marks
// from the base line up to 1730, the texts "1.600" and "2.600" (centred as
// in BreakSegmentDimensionChains, from 1678 and 2098) on that line.
TEST(SlabLoadRow, UpwardChainStandsBeyondALongValueUnderIt) {
    auto d = zuv::test::slabFigureCaisson();
    d->KajuuFormat = "0.000000";
    const auto f = drawSlabLoadRow(*d, upwardBreak(*d, 2, 7.0));
    EXPECT_TRUE(has(f, 'K', {1630, 1990, 50, 50, 90, 3}, "100.000000"));
    for (long x : {1580, 1900, 2420}) EXPECT_TRUE(has(f, 'L', line(x, kY, x, 1730))) << x;
    EXPECT_TRUE(has(f, 'Y', {1580, 1730, 1900, 1730, 25, 25, 2}));
    EXPECT_TRUE(has(f, 'K', {1678, 1730, 50, 50, 0, 3}, "1.600"));
    EXPECT_TRUE(has(f, 'K', {2098, 1730, 50, 50, 0, 3}, "2.600"));
}

// A value that passes the chain's marks on its way left. The landward
// footing (segment 4, ending at 15.0 m, x 3500) starts at 14.8 m (x 3460)
// and breaks at 14.95 m (x 3490): 100 at its start, 40 at the break, 20 at
// its end; the chain's marks at 3460, 3490 and 3500, all values on the
// chain's side. The start value, one text size right of its ordinate at
// 3510 (box 3460 to 3510), has the marks at 3490 and 3500 through it and
// moves to start at the last: box 3500 to 3550, written at 3550. The break
// value, g left of its mark at 3480 (box 3430 to 3480), passes the marks at
// 3460, 3490 and 3500 (to 3500 to 3550) and then the start value: written at
// 3600. The end value, one text size right of the end (box 3500 to 3550),
// moved right beside those two would end at 3650, into the captions (from
// 3600); it moves left instead: past the start value to end at 3500, then
// past the mark at 3460 to end g before it, at 3450.
TEST(SlabLoadRow, ValueMovedLeftOfTheCaptionsPassesTheChainsMarks) {
    auto d = zuv::test::slabFigureCaisson();
    TeibanKajuuRec r = upwardBreak(*d, 4, 14.95);
    r.Ten(4).X(0) = 14.8;
    const auto texts = verticalTexts(drawSlabLoadRow(*d, r));
    const std::vector<std::pair<std::vector<long>, std::string>> want = {
        {{3550, 1990}, "100.00"}, {{3600, 1990}, "40.00"}, {{3450, 1990}, "20.00"}};
    EXPECT_EQ(texts, want);
}

// Room B converted (TotsuIdx 2): 60 -> 0 after the conversion, the downward
// shape 0 -> -40 kept as the second shape; room A 60 throughout, room C -25.
// MinChi -40: the label line yS = 2000 - 5 x 50 - 80 = 1670.
TEST(SlabLoadRow, ConvertedSegmentWithItsShapeBeforeConversionAndLabels) {
    auto d = zuv::test::slabFigureCaisson();
    TeibanKajuuRec r = d->TeibanKajuuHina;
    for (int j = 0; j <= 4; ++j) {
        r.Ten(j).Mei1(0) = "a" + std::to_string(j);
        r.Ten(j).Mei1(1) = "b" + std::to_string(j);
        r.Ten(j).Mei2(0) = "m" + std::to_string(j);
        r.Ten(j).Mei2(1) = "n" + std::to_string(j);
    }
    r.Ten(1).Chi(0) = r.Ten(1).Chi(1) = 60;
    r.Ten(2).Chi(0) = 60;
    r.Ten(2).Moto(1) = -40;
    r.Ten(3).Chi(0) = r.Ten(3).Chi(1) = -25;
    r.TotsuIdx = 2;
    r.MaxChi = 60;
    r.MinChi = -40;
    const auto f = drawSlabLoadRow(*d, r, PointLabels::Shown);
    const auto texts = verticalTexts(f);
    const std::vector<std::pair<std::vector<long>, std::string>> want = {
        // Room A starts with a jump from the footing: value right (900),
        // label on the label line.
        {{900, 1990}, "60.00"},
        {{900, 1670}, "a1"},
        // Room B, converted: its start value beyond its ordinate, 2000 + 120
        // + 6 x 25 + 10 = 2280, at px (the load runs on from room A); its
        // label 13 text sizes below the outline, 2000 + 120 + 650 = 2770.
        {{1580, 2280}, "60.00"},
        {{1580, 2770}, "a2"},
        // The shape before conversion: its end -40 at px, above its
        // ordinate (2000 - 80 - 10), label on the label line.
        {{2420, 1910}, "-40.00"},
        {{2420, 1670}, "n2"},
        // Room C starts at -25 beside the -40 of the shape before it: value
        // right, standard place 2000 + 175 + 10.
        {{2470, 2185}, "-25.00"},
        {{2470, 1670}, "a3"},
        // Room C's end: value left, label g lower than the label line.
        {{3150, 2185}, "-25.00"},
        {{3150, 1680}, "b3"},
    };
    ASSERT_EQ(texts.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(texts[i].first, want[i].first) << i;
        EXPECT_EQ(texts[i].second, want[i].second) << i;
    }
    EXPECT_TRUE(has(f, 'L', line(1580, 2120, 2420, kY)));  // converted outline
    EXPECT_TRUE(has(f, 'L', line(1580, kY, 2420, 1920)));  // the shape before
    EXPECT_TRUE(has(f, 'Y', arrow(2420, 1920)));
}

// When room C starts with the value the shape before conversion ends with,
// the shape's end gives way to room C's start, and room C's start writes it:
// one ordinate at the wall (x = 500 + 200 x 9.6 = 2420, -40 x 2 = 80 above
// the base line) and its value right of it, at px + 50 = 2470, in the
// standard place of a downward value, 2000 + 7 x 50 / 2 + 10 = 2185, with
// its label on the label line 2000 - 5 x 50 - 40 x 2 = 1670. Before, each
// rule left the text to the other and the ordinate stood without a value.
// A room that starts with the upward value the converted span ends with is
// written once, by the converted span's end (two ordinates there, the end's
// and the start's, one over the other).
TEST(SlabLoadRow, SegmentAfterTheConvertedOneContinuingItsShape) {
    struct Case {
        double moto1, chi1, roomC;  // the converted room B's two ends, room C's start
        long ordinates;             // load arrows at x = 2420
        std::vector<std::pair<std::vector<long>, std::string>> at2420;  // texts at 2420, 2470
    };
    const std::vector<Case> cases = {
        // Downward: -40 written by room C, with its label.
        {-40, 0, -40, 1, {{{2470, 2185}, "-40.00"}, {{2470, 1670}, "a3"}}},
        // Upward: room B's converted end 30 stands beyond its ordinate,
        // 2000 + 60 + 6 x 25 + 10 = 2220, with its label 13 text sizes below
        // the outline, 2000 + 60 + 650 = 2710; room C writes nothing there.
        {0, 30, 30, 2, {{{2420, 2220}, "30.00"}, {{2420, 2710}, "b2"}}},
    };
    for (const Case& c : cases) {
        auto d = zuv::test::slabFigureCaisson();
        TeibanKajuuRec r = d->TeibanKajuuHina;
        for (int j = 0; j <= 4; ++j) {
            r.Ten(j).Mei1(0) = "a" + std::to_string(j);
            r.Ten(j).Mei1(1) = "b" + std::to_string(j);
            r.Ten(j).Mei2(1) = "n" + std::to_string(j);
        }
        r.Ten(1).Chi(0) = r.Ten(1).Chi(1) = 60;
        r.Ten(2).Chi(0) = 60;
        r.Ten(2).Chi(1) = c.chi1;
        r.Ten(2).Moto(1) = c.moto1;
        r.Ten(3).Chi(0) = r.Ten(3).Chi(1) = c.roomC;
        r.TotsuIdx = 2;
        r.MaxChi = 60;
        r.MinChi = -40;
        const auto f = drawSlabLoadRow(*d, r, PointLabels::Shown);
        // Every arrow at the wall reaches room C's start, 2000 + 2 x value.
        long at2420 = 0;
        for (const auto& a : f.all('Y'))
            if (a.tokens[0] == 2420) {
                ++at2420;
                EXPECT_EQ(a.tokens, arrow(2420, kY + 2 * static_cast<long>(c.roomC)));
            }
        EXPECT_EQ(at2420, c.ordinates) << c.roomC;
        std::vector<std::pair<std::vector<long>, std::string>> got;
        for (const auto& t : verticalTexts(f))
            if (t.first[0] == 2420 || t.first[0] == 2470) got.push_back(t);
        EXPECT_EQ(got, c.at2420) << c.roomC;
    }
}

// Head direction: two rooms, no footing; 50 kN/m2 throughout: the start of
// the first room stands right of its wall (x 560 + 50), the last segment's
// start at px (no landward footing) and its end at px + 50.
TEST(SlabLoadRow, HeadDirectionWithoutFooting) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Bouhatei);
    const auto f = drawSlabLoadRow(*d, uniformLoad(*d, 1, 50.0), PointLabels::Hidden, 1);
    const auto texts = verticalTexts(f);
    const std::vector<long> x = {500, 610, 2000, 3440, 3550};
    ASSERT_EQ(texts.size(), x.size());
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_EQ(texts[i].first[0], x[i]) << i;
    EXPECT_TRUE(has(f, 'L', line(500, kY, 3500, kY)));
}

// Eight rooms: segments 0 to 9, the most a record holds. The rules that
// look at the neighbouring segments read none before segment 0 or after
// segment 9: 100 kN/m2 throughout gives the footing tips and roots and one
// ordinate per wall, 2 + 9 + 2.
TEST(SlabLoadRow, EightRoomsReadNoSegmentBeyondTheRecord) {
    auto d = zuv::test::slabFigureCaisson();
    d->Shitsusuu(zuv::data::ShitsusuuIchi::Chokkaku) = 8;
    zuv::data::Set_HaikinShoki(*d, zuv::data::controlSnapshotFromModel(*d));
    // L = 2 x 1.5 + 2 x 0.5 + 2 x 3.3 + 6 x 4.0 + 7 x 0.2 = 36.0 m.
    ASSERT_DOUBLE_EQ(d->TeibanZenchou(0), 36.0);
    zuv::data::TeibanKajuuRec r = uniformLoad(*d, 0, 100.0);
    r.Ten(9).Moto(0) = r.Ten(9).Moto(1) = 50.0;  // the landward footing converted
    r.TotsuIdx = 9;
    zuv::test::TempDir dir;
    zuv::data::FigureFile fig(dir.path(), "row.pzk", "row.pzk  β版", 65);
    ASSERT_NO_THROW(zuv::figures::Out_ZuKajuuBunpu(*d, fig,
                                                   {.gentenX = 500,
                                                    .kijunY = kY,
                                                    .bairitsu = 1.0,
                                                    .shukushaku = 3000.0 / 36.0,
                                                    .kajuuShukushaku = 2.0,
                                                    .houkou = 0},
                                                   r, {"", "", "", ""}, PointLabels::Shown));
    fig.Write_ZuClose();
    // 13 ordinates of the load, two of the footing's shape before conversion.
    EXPECT_EQ(zuv::test::parseFigureFile(dir / "row.pzk").count('Y'), 15u);
}

TEST(SlabLoadRow, OrdinateOutside16BitsIsOverflow) {
    auto d = zuv::test::slabFigureCaisson();
    try {
        drawSlabLoadRow(*d, uniformLoad(*d, 0, 20000.0));
        FAIL() << "no overflow";
    } catch (const zuv::RuntimeError& e) { EXPECT_EQ(e.kind(), zuv::ErrorKind::Overflow); }
}

}  // namespace
