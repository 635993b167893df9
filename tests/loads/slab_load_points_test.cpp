#include "loads/slab_load_points.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime_error.h"
#include "slab_fixture.h"
#include "support/decimal_comma_locale.h"
using namespace zuv::data::codes;

using namespace zuv::loads;
using zuv::data::TeibanKajuuRec;

namespace {

// Two rooms, no footings: section points 0, 2, 5, 9 and the slab end 11.
// Spans: 0 from 0 to 2 (half wall), 1 from 2 to 5, 2 from 5 to 9, 3 from 9
// to 11.
std::unique_ptr<zuv::data::DesignData> twoRooms() {
    auto d = zuv::test::slabModel();
    zuv::test::layOutSlab(*d, {0, 2, 5, 9, 11});
    return d;
}

}  // namespace

TEST(LoadPoints, IntervalOfAPosition) {
    auto d = twoRooms();
    struct Case {
        double x;
        int mirror;
        std::optional<int16_t> expected;
    };
    const Case cases[] = {
        {1.0, 0, 0},              // between the slab start and the first wall centre
        {2.0, 0, -1},             // on a wall centre
        {5.00004, 0, -1},         // within 0.0001 of one
        {0.0, 0, -1},             // the slab start
        {11.0, 0, -1},            // the slab end
        {6.0, 0, 2},              // inside the second room
        {4.0, 1, 2},              // from the slab end: 11 - 4 = 7, second room
        {12.0, 0, std::nullopt},  // beyond the slab
    };
    for (const auto& c : cases) EXPECT_EQ(Get_TeibanKukan(*d, c.x, c.mirror, 0), c.expected) << c.x;
}

TEST(LoadPoints, ReactionFromTheSeawardEdgeEndsInsideASpan) {
    auto d = twoRooms();
    TeibanKajuuRec r = d->TeibanKajuuHina;
    // 100 at the seaward edge falling to 40 at 6.0 m: 40 + (6 - x) * 60 / 6.
    Cal_KajuuHokan(*d, 100, 40, 6.0, 2, r, 0);
    EXPECT_DOUBLE_EQ(r.Ten(0).Chi(0), 100);  // x = 0
    EXPECT_DOUBLE_EQ(r.Ten(0).Chi(1), 80);   // x = 2
    EXPECT_DOUBLE_EQ(r.Ten(1).Chi(0), 80);
    EXPECT_DOUBLE_EQ(r.Ten(1).Chi(1), 50);  // x = 5
    EXPECT_DOUBLE_EQ(r.Ten(2).Chi(0), 50);
    EXPECT_DOUBLE_EQ(r.Ten(2).Chi(1), 0);  // x = 9, outside the width
    EXPECT_DOUBLE_EQ(r.Ten(3).Chi(1), 0);
    EXPECT_EQ(r.TenSuu, 2);
    EXPECT_DOUBLE_EQ(r.Ten(2).X(2), 6.0);
    EXPECT_DOUBLE_EQ(r.Ten(2).Chi(2), 40);
}

TEST(LoadPoints, ReactionFromTheLandwardEdgeMirrorsTheWidth) {
    auto d = twoRooms();
    TeibanKajuuRec r = d->TeibanKajuuHina;
    // 90 at the landward end (x = 11) falling to 30 at 11 - 3 = 8:
    // 90 - (11 - x) * 60 / 3; x = 9 gives 50, x = 11 gives 90.
    Cal_KajuuHokan(*d, 90, 30, 3.0, 1, r, 0);
    EXPECT_DOUBLE_EQ(r.Ten(2).Chi(1), 50);
    EXPECT_DOUBLE_EQ(r.Ten(3).Chi(0), 50);
    EXPECT_DOUBLE_EQ(r.Ten(3).Chi(1), 90);
    EXPECT_DOUBLE_EQ(r.Ten(2).Chi(0), 0);  // x = 5 lies outside the width
    EXPECT_EQ(r.TenSuu, 2);
    EXPECT_DOUBLE_EQ(r.Ten(2).X(2), 8.0);
    EXPECT_DOUBLE_EQ(r.Ten(2).Chi(2), 30);
}

TEST(LoadPoints, ReactionEndingOnAWallCentreOrTooNarrowMarksNothing) {
    auto d = twoRooms();
    TeibanKajuuRec r = d->TeibanKajuuHina;
    Cal_KajuuHokan(*d, 100, 40, 5.0, 2, r, 0);
    EXPECT_EQ(r.TenSuu, -10000);
    EXPECT_DOUBLE_EQ(r.Ten(1).Chi(1), 40);  // the end at the wall centre takes the smaller value
    TeibanKajuuRec z = d->TeibanKajuuHina;
    Cal_KajuuHokan(*d, 100, 40, 0.0005, 2, z, 0);
    EXPECT_EQ(z, d->TeibanKajuuHina);
}

// A reaction of 100 falling to 40 whose end lies 0.4 mm from the wall centre
// at x = 5: rounded to the millimetre it ends on that centre, so no span gets
// a break point and the centre carries the end value, about 40.
// From the seaward edge, 4.9996 wide: at x = 5, 40 + (4.9996 - 5) * 60 / 4.9996
// = 39.9952 -> 40.00; at x = 2, 40 + 2.9996 * 60 / 4.9996 = 75.9971 -> 76.00.
// From the landward end, 5.9996 wide (end at 11 - 5.9996 = 5.0004): at x = 5,
// 100 - 6 * 60 / 5.9996 = 39.9960 -> 40.00; at x = 9, 100 - 2 * 60 / 5.9996
// = 79.9987 -> 80.00.
TEST(LoadPoints, ReactionEndingWithinHalfAMillimetreOfAWallCentreLoadsTheCentre) {
    struct Case {
        double width;
        int side;
        int span;      // the span whose end lies beside the centre at x = 5 ...
        int end;       // ... and which end of it that is
        int nearSpan;  // a span end on the loaded side
        int nearEnd;
        double nearValue;
    };
    const Case cases[] = {
        {4.9996, 2, 1, 1, 1, 0, 76.00},
        {5.9996, 1, 2, 0, 2, 1, 80.00},
    };
    for (const auto& c : cases) {
        auto d = twoRooms();
        TeibanKajuuRec r = d->TeibanKajuuHina;
        Cal_KajuuHokan(*d, 100, 40, c.width, c.side, r, 0);
        EXPECT_EQ(r.TenSuu, -10000) << c.width;
        EXPECT_NEAR(r.Ten(c.span).Chi(c.end), 40.00, 1e-9) << c.width;
        EXPECT_NEAR(r.Ten(c.nearSpan).Chi(c.nearEnd), c.nearValue, 1e-9) << c.width;
    }
}

// A reaction that ends on a wall centre loads that centre with its end
// value, so the span on the far side takes it at its end; but none of the
// reaction acts along that span: its real line is 0 throughout. Two rooms,
// wall centres 2, 5 and 9 on a slab 11 long, 100 falling to 40 at x = 5
// (from the seaward edge) or at x = 5 from the landward end (width 6).
TEST(LoadPoints, ReactionEndingOnAWallCentreLeavesTheSpanBeyondItUnloaded) {
    struct Case {
        double width;
        int side;
        int beyond, end;  // the span beyond the wall and its end at the wall
        int loaded;       // the span the reaction reaches into
    };
    for (const Case& c : {Case{5.0, 2, 2, 0, 1}, Case{6.0, 1, 1, 1, 2}}) {
        SCOPED_TRACE(c.side);
        auto d = twoRooms();
        TeibanKajuuRec r = d->TeibanKajuuHina;
        Cal_KajuuHokan(*d, 100, 40, c.width, c.side, r, 0);
        EXPECT_NEAR(r.Ten(c.beyond).Chi(c.end), 40.00, 1e-9);
        const std::vector<zuv::data::SenTen> zero = {{r.Ten(c.beyond).X(0), 0.0},
                                                     {r.Ten(c.beyond).X(1), 0.0}};
        EXPECT_EQ(r.Ten(c.beyond).Sen, zero);
        EXPECT_TRUE(reactionEndsIn(r, c.beyond));
        // The loaded room keeps its ends as its line.
        EXPECT_TRUE(r.Ten(c.loaded).Sen.empty());
        EXPECT_FALSE(reactionEndsIn(r, c.loaded));
        // A reaction ending at 0 there leaves nothing at the wall to mend.
        TeibanKajuuRec z = d->TeibanKajuuHina;
        Cal_KajuuHokan(*d, 100, 0, c.width, c.side, z, 0);
        EXPECT_TRUE(z.Ten(c.beyond).Sen.empty());
    }
}

TEST(LoadPoints, ReactionEndingUnderTheLandwardWallMarksNoSpan) {
    // One room with a landward footing 2.0 wide: wall centre 7.5, root 8.0,
    // slab end 10. A reaction from the seaward edge ending at 7.8 lies under
    // the wall, between the last centre line and the footing root.
    auto d = zuv::test::slabModel();
    zuv::test::layOutSlab(*d, {0, 0.5, 7.5, 10}, 0.0, 2.0);
    TeibanKajuuRec r = d->TeibanKajuuHina;
    Cal_KajuuHokan(*d, 100, 40, 7.8, 2, r, 0);
    EXPECT_EQ(r.TenSuu, -10000);
    EXPECT_DOUBLE_EQ(r.Ten(2).X(2), -10000);
}

// One room, wall centres 1.25 and 8.75 on a slab 10 long. A reaction from
// the landward end, 96 there falling to 0 at 9.6 m from it (x = 0.4), is
// 10 (x - 0.4): 6 at 1.0, 8.5 at 1.25, 83.5 at 8.75. Where it ends decides
// the break point: on a seaward footing 1.0 wide it ends inside span 0
// (0..1.0), as a reaction from the seaward edge ending on the landward
// footing ends inside span n+1; without a footing span 0 is the half wall,
// and a reaction 8.9 wide ends at 1.1, between the footing root and the
// wall centre, under the wall (there 96 - 1.25 * 96 / 8.9 = 82.52 at 8.75).
TEST(LoadPoints, ReactionFromTheLandwardEndEndingOnTheSeawardFooting) {
    struct Case {
        double footing;  // seaward footing width, 0 for none
        double width;    // of the reaction
        double end0;     // at the end of span 0 (root or wall centre)
        double centre;   // at the landward wall centre 8.75
        int16_t span;    // the span marked
        double x2;       // its break point
    };
    const Case cases[] = {
        {1.0, 9.6, 6.0, 83.5, 0, 0.4},
        {0.0, 9.6, 8.5, 83.5, -10000, -10000},
        {1.0, 8.9, 0.0, 82.52, -10000, -10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.footing);
        SCOPED_TRACE(c.width);
        auto d = zuv::test::slabModel();
        zuv::test::layOutSlab(*d, {0, 1.25, 8.75, 10}, c.footing, 0.0);
        TeibanKajuuRec r = d->TeibanKajuuHina;
        Cal_KajuuHokan(*d, 96, 0, c.width, 1, r, 0);
        EXPECT_DOUBLE_EQ(r.Ten(0).Chi(0), 0);  // x = 0 lies outside the width
        EXPECT_NEAR(r.Ten(0).Chi(1), c.end0, 1e-9);
        EXPECT_NEAR(r.Ten(1).Chi(1), c.centre, 1e-9);
        EXPECT_EQ(r.TenSuu, c.span);
        EXPECT_NEAR(r.Ten(0).X(2), c.x2, 1e-9);
        if (c.span == 0) { EXPECT_DOUBLE_EQ(r.Ten(0).Chi(2), 0); }
    }
}

TEST(LoadPoints, LinearUpliftOverTheWholeSlab) {
    auto d = twoRooms();
    d->YouatsuHani = YouatsuHaniKbn::Zentai;
    TeibanKajuuRec u = d->TeibanKajuuHina;
    // 30 at x = 0 falling to 10 at x = 11: 30 - 20 x / 11.
    Set_KajuuTen(*d, 30, 0, 11, u, 0, 10);
    EXPECT_DOUBLE_EQ(u.Ten(0).Chi(0), 30);
    EXPECT_NEAR(u.Ten(0).Chi(1), 26.36, 1e-9);  // 30 - 40/11 = 26.3636
    EXPECT_NEAR(u.Ten(2).Chi(0), 20.91, 1e-9);  // 30 - 100/11 = 20.9091
    EXPECT_NEAR(u.Ten(3).Chi(0), 13.64, 1e-9);  // 30 - 180/11 = 13.6364
    EXPECT_DOUBLE_EQ(u.Ten(3).Chi(1), 10);
}

TEST(LoadPoints, UpliftOnTheRoomsMovesTheFootingSpansUnderTheWalls) {
    // One room, footings 1.5 (seaward) and 1.0 (landward): wall centres 1.8
    // and 8.7 on a slab 10 long; the uplift range runs from 1.5 to 9.0.
    auto d = zuv::test::slabModel();
    d->YouatsuHani = YouatsuHaniKbn::Shitsu;
    zuv::test::layOutSlab(*d, {0, 1.8, 8.7, 10}, 1.5, 1.0);
    TeibanKajuuRec u = d->TeibanKajuuHina;
    // 40 at 1.5 to 16 at 9.0: 40 - 24 (x - 1.5) / 7.5 = 40 - 3.2 (x - 1.5).
    Set_KajuuTen(*d, 40, 1.5, 9.0, u, 0, 16);
    EXPECT_DOUBLE_EQ(u.Ten(0).X(0), 1.5);
    EXPECT_DOUBLE_EQ(u.Ten(0).X(1), 1.8);
    EXPECT_DOUBLE_EQ(u.Ten(2).X(0), 8.7);
    EXPECT_DOUBLE_EQ(u.Ten(2).X(1), 9.0);
    EXPECT_DOUBLE_EQ(u.Ten(0).Chi(0), 40);
    EXPECT_NEAR(u.Ten(0).Chi(1), 39.04, 1e-9);  // 40 - 3.2 * 0.3
    EXPECT_NEAR(u.Ten(2).Chi(0), 16.96, 1e-9);  // 40 - 3.2 * 7.2
    EXPECT_DOUBLE_EQ(u.Ten(2).Chi(1), 16);

    // Without footings nothing moves.
    auto e = twoRooms();
    TeibanKajuuRec v = e->TeibanKajuuHina;
    Set_KajuuTen(*e, 40, 0, 11, v, 0, 16);
    EXPECT_DOUBLE_EQ(v.Ten(0).X(0), 0);
    EXPECT_DOUBLE_EQ(v.Ten(3).X(1), 11);
}

TEST(LoadPoints, UpliftRangeWithoutLengthIsRefused) {
    auto d = twoRooms();
    TeibanKajuuRec u = d->TeibanKajuuHina;
    EXPECT_THROW(Set_KajuuTen(*d, 40, 3, 3, u, 0, 16), zuv::RuntimeError);
}

TEST(LoadPoints, ZeroPointDistance) {
    auto d = twoRooms();
    EXPECT_DOUBLE_EQ(Cal_ZeroKyori(*d, 10, -30, 4.0), 1.0);  // 10 * 4 / 40
    EXPECT_DOUBLE_EQ(Cal_ZeroKyori(*d, 0, 0, 4.0), 0.0);
    EXPECT_DOUBLE_EQ(Cal_ZeroKyori(*d, -20, 10, 3.0), 2.0);  // 20 * 3 / 30
}

TEST(LoadPoints, UniformLoadRule) {
    auto d = twoRooms();
    struct Case {
        double left, right, middle, leftLength, rightLength;
        FugouHenka change;
        bool heikin;
        double result, area;
    };
    // span 6 in every case; areas A1 (left), A2 (right) given as the
    // trapezoids of the broken line: A1 = (left + middle) L1 / 2.
    const Case cases[] = {
        // |right| >= |left|: the right part (2) governs, 2 < 6/2: A / 6 with
        // A = (5+20)*4/2 + (20+12)*2/2 = 50 + 32 = 82 -> 13.666 -> 13.67.
        {5, 12, 20, 4, 2, FugouHenka::Nashi, true, 13.67, 82},
        // right part 4 >= 3: the largest of 12 and the middle 20.
        {5, 12, 20, 2, 4, FugouHenka::Nashi, false, 20, 0},
        // Sign change in the left part: the zero lies z = 20*2/30 =
        // 1.333 from the break point, the triangle from the middle 20 to 0:
        // A1 = 13.33; A2 = (20+30)*4/2 = 100; right part 4 >= 3 -> 30.
        {-10, 30, 20, 2, 4, FugouHenka::Hidari, false, 30, 113.33},
        // The sign change in the right part, mirrored with the right part 4 longer: the left part 2
        // < 3
        // governs: z = 20*4/(20+10) = 2.667, A2 = 26.67, A1 = (30+20)*2/2 =
        // 50, A = 76.67 -> 12.778 -> 12.78.
        {30, -10, 20, 2, 4, FugouHenka::Migi, true, 12.78, 76.67},
    };
    for (const auto& c : cases) {
        const double rightArea = (c.right + c.middle) * c.rightLength / 2;
        const double leftArea = (c.left + c.middle) * c.leftLength / 2;
        const ToubunpuSpan s{c.right, c.left,    c.middle, c.rightLength,       c.leftLength,
                             6,       rightArea, leftArea, rightArea + leftArea};
        const ToubunpuKanzanResult k = Cal_ToubunpuKanzan(*d, s, c.change);
        const int at = static_cast<int>(c.change);
        EXPECT_EQ(k.heikin, c.heikin) << at;
        EXPECT_NEAR(k.value, c.result, 1e-9) << at;
        if (c.change != FugouHenka::Nashi) { EXPECT_NEAR(k.area, c.area, 1e-9) << at; }
    }
}

TEST(LoadPoints, SplittingAndExtremes) {
    auto d = twoRooms();
    TeibanKajuuRec r = d->TeibanKajuuHina;
    const double ends[4][2] = {{-4, 3}, {6, -2}, {1, 5}, {-7, 0}};
    for (int i = 0; i <= 3; ++i) {
        r.Ten(i).Chi(0) = ends[i][0];
        r.Ten(i).Chi(1) = ends[i][1];
        r.Ten(i).Chi(2) = 9;  // never tested or changed
    }
    // The converted segment 1 holds a second shape in Moto.
    r.TotsuIdx = 1;
    r.Ten(1).Moto(0) = -5;
    r.Ten(1).Moto(1) = 0;
    r.Ten(1).Chi(0) = 8;
    r.Ten(1).Chi(1) = 8;

    const TeibanKajuuRec up = Cal_KajuuBunri(*d, r, KajuuMuki::Uwamuki, 0);
    const TeibanKajuuRec down = Cal_KajuuBunri(*d, r, KajuuMuki::Shitamuki, 0);
    EXPECT_DOUBLE_EQ(up.Ten(0).Chi(0), 0);
    EXPECT_DOUBLE_EQ(up.Ten(0).Chi(1), 3);
    EXPECT_DOUBLE_EQ(up.Ten(1).Chi(0), 8);
    EXPECT_DOUBLE_EQ(up.Ten(1).Chi(1), 8);
    EXPECT_DOUBLE_EQ(down.Ten(1).Chi(0), -5);  // the Moto value of the wanted sign
    EXPECT_DOUBLE_EQ(down.Ten(1).Chi(1), 0);
    EXPECT_DOUBLE_EQ(down.Ten(3).Chi(0), -7);
    EXPECT_DOUBLE_EQ(down.Ten(2).Chi(1), 0);
    EXPECT_DOUBLE_EQ(down.Ten(2).Chi(2), 9);

    // In place, and the extremes count the Moto values.
    Cal_KajuuBunriMaxMin(*d, r, 0);
    EXPECT_DOUBLE_EQ(r.MaxChi, 8);
    EXPECT_DOUBLE_EQ(r.MinChi, -7);
    TeibanKajuuRec pos = d->TeibanKajuuHina;
    for (int i = 0; i <= 3; ++i) pos.Ten(i).Chi(0) = pos.Ten(i).Chi(1) = 2 + i;
    Cal_KajuuBunriMaxMin(*d, pos, 0);
    EXPECT_DOUBLE_EQ(pos.MaxChi, 5);
    EXPECT_DOUBLE_EQ(pos.MinChi, 0);  // the extremes start at 0

    // A record without a downward load is its own upward part; its downward
    // part holds 0 at every end.
    EXPECT_EQ(Cal_KajuuBunri(*d, pos, KajuuMuki::Uwamuki, 0), pos);
    EXPECT_EQ(Cal_KajuuBunri(*d, pos, KajuuMuki::Shitamuki, 0).Ten(3).Chi(0), 0.0);
}

TEST(LoadPoints, GoverningRoom) {
    auto d = zuv::test::slabModel();
    zuv::test::layOutSlab(*d, {0, 1, 3, 5, 7, 9, 10});  // four rooms
    struct Case {
        double sums[4];
        int16_t room;
    };
    const Case cases[] = {{{3, 7, 5, 9}, 4}, {{9, 7, 5, 4}, 1}, {{5, 9, 2, 4}, 4}};
    for (const auto& c : cases) {
        TeibanKajuuRec r = d->TeibanKajuuHina;
        for (int i = 1; i <= 4; ++i) r.Ten(i).Chi(0) = r.Ten(i).Chi(1) = c.sums[i - 1] / 2;
        EXPECT_EQ(Cal_KajuuBunriShitsu(*d, r, 0), c.room);
    }
    zuv::test::layOutSlab(*d, {0, 1, 3, 4});  // one room: nothing to compare
    TeibanKajuuRec one = d->TeibanKajuuHina;
    EXPECT_EQ(Cal_KajuuBunriShitsu(*d, one, 0), 1);
}

TEST(SlabLoadPoints, InterpolationInASpanWithoutLengthIsAnError) {
    // 10 at x = 2 and 30 at x = 6: 20 at x = 4 (halfway).
    EXPECT_DOUBLE_EQ(interpolateInSpan(10, 30, 2, 6, 4), 20);
    EXPECT_THROW(interpolateInSpan(10, 30, 2, 2, 2), zuv::RuntimeError);
}

// The message names the span by its place as the program writes lengths,
// with a decimal point under any locale (std::to_string wrote "2,500000"
// under a decimal comma, "2.500000" under the C locale).
TEST(SlabLoadPoints, ASpanWithoutLengthIsNamedWithADecimalPointUnderAnyLocale) {
    zuv::test::DecimalCommaLocale comma;
    if (!comma.isSet()) GTEST_SKIP() << zuv::test::DecimalCommaLocale::kMissing;
    try {
        interpolateInSpan(10, 30, 2.5, 2.5, 2.5);
        ADD_FAILURE() << "interpolated in a span without length";
    } catch (const zuv::RuntimeError& e) {
        EXPECT_EQ(std::string(e.what()), "底版荷重: 長さの無い区間 (2.5) の中間値は補間できません");
    }
}

// A reaction that ends with a value stops there: the span where it ends
// holds its real line with both sides of the step (its three points draw a
// ramp from the value to the far end), read left or right of the step.
TEST(LoadPoints, ReactionEndingWithAValueStepsToZeroWhereItEnds) {
    struct Case {
        const char* what;
        double larger, smaller, width;
        int side;
        std::vector<zuv::data::SenTen> line;  // of room 2 (5..9), by hand
    };
    const Case cases[] = {
        // 100 at the seaward edge falling to 40 at 6.0: 50 at 5, 40 short
        // of 6, nothing from there to 9.
        {"from the seaward edge", 100, 40, 6.0, 2, {{5, 50}, {6, 40}, {6, 0}, {9, 0}}},
        // 90 at the landward end falling to 30 at 11 - 5 = 6: nothing up to
        // 6, 30 past it, 90 - 2 x 60 / 5 = 66 at 9.
        {"from the landward end", 90, 30, 5.0, 1, {{5, 0}, {6, 0}, {6, 30}, {9, 66}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = twoRooms();
        TeibanKajuuRec r = d->TeibanKajuuHina;
        Cal_KajuuHokan(*d, c.larger, c.smaller, c.width, c.side, r, 0);
        EXPECT_EQ(r.TenSuu, 2);
        EXPECT_EQ(r.Ten(2).Sen, c.line);
        EXPECT_EQ(spanLine(r.Ten(2)), c.line);
        // Either side of the step, and within the parts.
        EXPECT_DOUBLE_EQ(lineAt(r.Ten(2).Sen, 6.0, false), c.line[1].Chi);
        EXPECT_DOUBLE_EQ(lineAt(r.Ten(2).Sen, 6.0, true), c.line[2].Chi);
        EXPECT_DOUBLE_EQ(lineAt(r.Ten(2).Sen, 5.5, false), (c.line[0].Chi + c.line[1].Chi) / 2);
        EXPECT_DOUBLE_EQ(lineAt(r.Ten(2).Sen, 7.5, true), (c.line[2].Chi + c.line[3].Chi) / 2);
        // No other span has one.
        for (int j : {0, 1, 3}) EXPECT_TRUE(r.Ten(j).Sen.empty()) << j;
    }
    // A reaction ending at 0 has no step: its three points are its line,
    // 100 x 1 / 6 = 16.67 at 5 (rounded to the load unit), 0 at 6 and 9.
    auto d = twoRooms();
    TeibanKajuuRec r = d->TeibanKajuuHina;
    Cal_KajuuHokan(*d, 100, 0, 6.0, 2, r, 0);
    EXPECT_TRUE(r.Ten(2).Sen.empty());
    const std::vector<zuv::data::SenTen> three = {{5, 16.67}, {6, 0}, {9, 0}};
    EXPECT_EQ(spanLine(r.Ten(2)), three);
}
