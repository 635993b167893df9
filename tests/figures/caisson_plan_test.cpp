#include "figures/caisson_plan/caisson_plan_figure.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/runtime_error.h"
#include "support/figure_reader.h"
#include "text_boxes.h"

using namespace zuv::data::codes;

using zuv::data::DesignData;
using zuv::data::ReportFile;

namespace {

// Walls 0.5 (sides), 0.6 (front), 0.5 (rear); partitions and haunch 0.3;
// clear rooms 4.0 along and 5.0 across the face line. The spans between
// wall centres are derived as the calculation preparation does.
std::unique_ptr<DesignData> caisson(int along, int across, double rear = 0.5) {
    auto d = zuv::data::makeDesignData();
    d->MarumeHouhou = 2;
    d->KajuuZuMoji = 50;
    d->Shitsusuu(ShitsusuuIchi::Heiko) = static_cast<int16_t>(along);
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = static_cast<int16_t>(across);
    d->HekiAtsu = {0.6, rear, 0.5};
    auto& S = d->Sunpou;
    S(SunpouIchi::HashiHeiko) = 4.0;
    S(SunpouIchi::NakaHeiko) = 4.0;
    S(SunpouIchi::HashiChokkaku) = 5.0;
    S(SunpouIchi::NakaChokkaku) = 5.0;
    S(SunpouIchi::Hanchi) = 0.3;
    S(SunpouIchi::Kakuheki) = 0.3;
    S(SunpouIchi::SpanHashiHeiko) = along == 1 ? 0.5 + 4.0 : (0.5 + 0.3) / 2 + 4.0;
    S(SunpouIchi::SpanNakaHeiko) = along >= 3 ? 0.3 + 4.0 : S(SunpouIchi::SpanHashiHeiko);
    S(SunpouIchi::SpanZenChokkaku) = (0.6 + 0.3) / 2 + 5.0;
    S(SunpouIchi::SpanKouChokkaku) = (rear + 0.3) / 2 + 5.0;
    S(SunpouIchi::SpanNakaChokkaku) =
        across >= 3 ? 0.3 + 5.0
                    : std::min(S(SunpouIchi::SpanZenChokkaku), S(SunpouIchi::SpanKouChokkaku));
    if (across == 1)
        S(SunpouIchi::SpanZenChokkaku) = S(SunpouIchi::SpanNakaChokkaku) =
            S(SunpouIchi::SpanKouChokkaku) = (0.6 + rear) / 2 + 5.0;
    return d;
}

struct Written {
    zuv::test::ParsedFigure fig;
    std::vector<std::string> report;
    bool exists = false;
};

Written draw(DesignData& d) {
    zuv::test::TempDir dir;
    d.AppPath = dir.path();
    zuv::FixedClock clock({2026, 12, 12, 10, 0, 0});
    ReportFile report(dir.path(), "K2.pdt", "設計荷重", clock);
    zuv::figures::Out_ZuTeibanHeimen(d, report);
    report.close();
    Written w;
    auto lines = zuv::readTextLines(dir / "K2.pdt");
    w.report.assign(lines.begin() + 2, lines.end());
    w.exists = std::filesystem::exists(dir / "K底版平面図.pzk");
    if (w.exists) w.fig = zuv::test::parseFigureFile(dir / "K底版平面図.pzk");
    return w;
}

}  // namespace

TEST(CaissonPlan, WorkedExampleOneRoomAlongTwoAcross) {
    // W = 0.5 + 4.0 + 0.5 = 5.0 m, scale 300. Spans 4.5 along, 5.45 and 5.4
    // across; the corner room governs, its span along (4.5) is the shorter,
    // so the ridge runs across.
    auto d = caisson(1, 2);
    const Written w = draw(*d);
    ASSERT_TRUE(w.exists);
    EXPECT_EQ(w.report, std::vector<std::string>{"$0                   K底版平面図.pzk"});
    const auto& L = w.fig.lines;
    ASSERT_EQ(L.size(), 46u);
    EXPECT_EQ(L[0], "K底版平面図.pzk  β版");
    EXPECT_EQ(L[1], "46 21");
    const std::vector<std::pair<int, std::string>> expected = {
        // Outline: x0 400, y0 300, X = 400+180+1500+90+1500+150 = 3820,
        // Y = 300+150+1200+150 = 1800.
        {3, "L 400 300 400 1800 0 1"},
        {4, "L 400 300 3820 300 0 1"},
        {5, "L 3820 1800 3820 300 0 1"},
        {6, "L 400 1800 3820 1800 0 1"},
        // Centre lines: 400 + 90 = 490, 300 + 75 = 375, 3820 - 75 = 3745.
        {7, "L 490 375 3745 375 3 1"},
        {11, "L 2125 375 2125 1725 3 1"},
        // The corner room's first haunch: (580 + 90, 450) to (580, 450 + 90).
        {12, "L 670 450 580 540 0 1"},
        {20, "L 490 290 490 90 0 1"},
        {21, "L 2125 290 2125 90 0 1"},
        {22, "Y 490 140 2125 140 25 50 2"},
        {23, "K 1245 140 50 50 0 3"},
        {24, "5.450"},
        {25, "L 390 375 190 375 0 1"},
        {26, "L 390 1725 190 1725 0 1"},
        {27, "Y 240 375 240 1725 25 50 2"},
        {28, "K 240 1112 50 50 90 3"},
        {29, "4.500"},
        // Load distribution: e = 1350 / 2 = 675 from the corners (490, 375),
        // (2125, 1725).
        {30, "L 490 375 1165 1050 0 1"},
        {31, "L 490 1725 1165 1050 0 1"},
        {32, "L 1165 1050 1450 1050 0 1"},
        {33, "L 2125 375 1450 1050 0 1"},
        {34, "L 2125 1725 1450 1050 0 1"},
        {43, "L 3745 290 3745 90 0 1"},
        {44, "Y 2125 140 3745 140 25 50 2"},
        {45, "K 2872 140 50 50 0 3"},
        {46, "5.400"}};
    for (const auto& [n, text] : expected) EXPECT_EQ(L[n - 1], text) << "line " << n;
}

// The ridge of the load-distribution lines is drawn from the centre-line
// rectangle, each end rounded once, while the corner lines end at the
// corner's rounded position plus e, rounded again; where the rectangle's
// corner lies on a half unit the two differ by one. Two rooms along of
// 1.9 m between side walls of 0.45 m and a partition of 0.3 m, rooms of
// 5.0 m across: W = 0.45 + 1.9 + 0.3 + 1.9 + 0.45 = 5.0 m, scale 300.
// ts = 135, so gy = 300 + 135 / 2 = 367.5, rounded 368 (halves to even);
// span along (0.45 + 0.3) / 2 + 1.9 = 2.275 m, a = r(682.5) = 682, e = 341;
// span across 5.45 m (b = 1635) is longer, so the ridge runs across from
// gx = 400 + 180 / 2 = 490. Corner lines end at y r(368 + 341) = 709; the
// ridge lies at r(367.5 + 341) = r(708.5) = 708, from x r(490 + 341) = 831
// to r(490 + 1635 - 341) = 1784. It was drawn at 709.
TEST(CaissonPlan, TheRidgeIsRoundedOnceFromTheCentreLines) {
    auto d = caisson(2, 2);
    d->HekiAtsu.Sokuheki = 0.45;
    d->Sunpou(SunpouIchi::HashiHeiko) = 1.9;
    d->Sunpou(SunpouIchi::SpanHashiHeiko) = d->Sunpou(SunpouIchi::SpanNakaHeiko) = 2.275;
    const Written w = draw(*d);
    ASSERT_TRUE(w.exists);
    EXPECT_TRUE(w.fig.has('L', {490, 368, 831, 709, 0, 1}));
    EXPECT_TRUE(w.fig.has('L', {831, 708, 1784, 708, 0, 1}));
    EXPECT_FALSE(w.fig.has('L', {831, 709, 1784, 709, 0, 1}));
}

TEST(CaissonPlan, LineCountsByRoomLayout) {
    struct Case {
        int along, across;
        std::size_t lines;
    };
    const Case cases[] = {{2, 1, 47}, {2, 2, 68}, {3, 4, 68}, {1, 3, 46}};
    for (const auto& c : cases) {
        auto d = caisson(c.along, c.across);
        const Written w = draw(*d);
        ASSERT_TRUE(w.exists);
        EXPECT_EQ(w.fig.lines.size(), c.lines) << c.along << "x" << c.across;
    }
}

TEST(CaissonPlan, OneRoomEachWayWritesNothing) {
    auto d = caisson(1, 1);
    const Written w = draw(*d);
    EXPECT_FALSE(w.exists);
    EXPECT_TRUE(w.report.empty());
}

TEST(CaissonPlan, CutAfterTheSecondRoom) {
    // Three rooms across: the plan ends at the far face of the second
    // partition, X = 400 + 180 + 1500 + 90 + 1500 + 90 = 3760, with the cut
    // edge 50 beyond the plan (Y = 1800).
    auto d = caisson(1, 3);
    const Written w = draw(*d);
    EXPECT_TRUE(w.fig.has('L', {3760, 1850, 3760, 250, 2, 1}));
    EXPECT_FALSE(w.fig.has('L', {3760, 1800, 3760, 300, 0, 1}));
    // The centre-line frame ends on the centre of that partition: 3760 - 45.
    EXPECT_TRUE(w.fig.has('L', {490, 375, 3715, 375, 3, 1}));
}

TEST(CaissonPlan, LongerRearEndRoomIsDrawnAtTheLeft) {
    // Rear wall 0.7: span 26 = 5.5 > span 22 = 5.45; mirrored, the first
    // span text is 5.500 and the second 5.450 (span 24, the smaller end room).
    auto d = caisson(1, 2, 0.7);
    const Written w = draw(*d);
    const auto* first = w.fig.text("5.500");
    const auto* second = w.fig.text("5.450");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_LT(first->tokens[0], second->tokens[0]);
    // The rear wall (0.7 * 300 = 210) stands at the left: the corner room
    // starts at 400 + 210 = 610.
    EXPECT_TRUE(w.fig.has('L', {700, 450, 610, 540, 0, 1}));
}

TEST(CaissonPlan, UnwritableFigureStopsTheReport) {
    zuv::test::TempDir dir;
    auto d = caisson(2, 2);
    d->AppPath = dir / "no such folder";
    zuv::FixedClock clock({2026, 12, 12, 10, 0, 0});
    {
        ReportFile report(dir.path(), "K2.pdt", "設計荷重", clock);
        EXPECT_THROW(zuv::figures::Out_ZuTeibanHeimen(*d, report), zuv::RuntimeError);
    }
    // The report that would have referenced the figure is not written either.
    EXPECT_FALSE(std::filesystem::exists(dir / "K2.pdt"));
}

// Rooms 6.0 along and 0.5 across the face line (haunch 0.1): W = 0.5 + 6.0
// + 0.3 + 6.0 + 0.5 = 13.3, s = 1500 / 13.3 = 112.782. The corner room's
// span across 0.95 (front wall 0.6) is 107 units from the front wall's centre
// line x 400 + 68 / 2 = 434; the second room's span 0.90 is 102 units from
// the first partition's centre line 400 + 68 + 56 + 34 / 2 = 541. Their
// values, five characters 125 wide centred on the spans, would start at
// 434 + 53.5 - 62.5 = 425 and at 541 + 51 - 62.5 = 529.5 (530), before the
// first ends at 550: the second stands under the arrow (y 140), 1.1 text
// sizes down, at 195, between the arrow and the plan. The spans along
// (6.4, 722 units) leave their values at x 240.
TEST(CaissonPlan, ValueOfANarrowSecondRoomStandsClearOfTheCornerRoomsValue) {
    auto d = caisson(2, 2);
    auto& S = d->Sunpou;
    S(SunpouIchi::HashiHeiko) = S(SunpouIchi::NakaHeiko) = 6.0;
    S(SunpouIchi::HashiChokkaku) = S(SunpouIchi::NakaChokkaku) = 0.5;
    S(SunpouIchi::Hanchi) = 0.1;
    S(SunpouIchi::SpanHashiHeiko) = S(SunpouIchi::SpanNakaHeiko) = 6.4;
    S(SunpouIchi::SpanZenChokkaku) = 0.95;
    S(SunpouIchi::SpanKouChokkaku) = S(SunpouIchi::SpanNakaChokkaku) = 0.9;
    const Written w = draw(*d);
    EXPECT_TRUE(w.fig.has('K', {425, 140, 50, 50, 0, 3}, "0.950"));
    EXPECT_TRUE(w.fig.has('K', {530, 195, 50, 50, 0, 3}, "0.900"));
    std::vector<const zuv::test::FigureCommand*> texts;
    for (const auto& c : w.fig.commands)
        if (c.letter == 'K') {
            texts.push_back(&c);
            if (c.tokens[4] == 90) { EXPECT_EQ(c.tokens[0], 240) << c.text; }
        }
    EXPECT_EQ(texts.size(), 4u);
    zuv::test::expectNoTwoTextsOverlap(texts);
}

// The worked plan: the values have room and stand on their arrows.
TEST(CaissonPlan, ValuesWithRoomStandOnTheirArrows) {
    auto d = caisson(2, 2);
    const Written w = draw(*d);
    std::vector<const zuv::test::FigureCommand*> texts;
    for (const auto& c : w.fig.commands)
        if (c.letter == 'K') {
            texts.push_back(&c);
            EXPECT_EQ(c.tokens[c.tokens[4] == 90 ? 0 : 1], c.tokens[4] == 90 ? 240 : 140) << c.text;
        }
    EXPECT_EQ(texts.size(), 4u);
    zuv::test::expectNoTwoTextsOverlap(texts);
}
