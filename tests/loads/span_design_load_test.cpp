#include "loads/span_design_load.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/codes.h"
#include "loads/convex_conversion.h"
#include "slab_fixture.h"

using namespace zuv::loads;
using zuv::data::SenTen;
using zuv::data::TeibanKajuuRec;

namespace {

// A slab 7.0 long: the seaward footing 0..1.5 (span 0, root at 1.5), the
// room between the wall centres 1.0 and 6.0 (span 1, L = 5, L² = 25) and
// the landward footing 5.5..7.0 (span 2, root at 5.5). A span is given the
// three points of its load, converted by the method (Cal_TotsuKajuu with
// the option and rule given), then judged against its real line.
struct JudgedSpan {
    std::unique_ptr<zuv::data::DesignData> d = zuv::test::slabModel();
    TeibanKajuuRec r;
    int k;
    JudgedSpan(int span, double wL, double wM, double wR, double xM, int opt, int rule = 0)
        : k(span) {
        zuv::test::layOutSlab(*d, {0, 1, 6, 7}, 1.5, 1.5);
        d->TotsuShoriTeiban = d->TotsuShoriFooting = static_cast<int16_t>(opt);
        d->GouseiKajuuKanzan = static_cast<int16_t>(rule);
        r = d->TeibanKajuuHina;
        auto& s = r.Ten(k);
        s.Chi(0) = wL;
        s.Chi(2) = wM;
        s.Chi(1) = wR;
        s.X(2) = xM;
        r.TenSuu = static_cast<int16_t>(k);
        Cal_TotsuKajuu(*d, r, k, nullptr, 0);
    }
    void judge(std::vector<SenTen> line) { Cal_JitsuKajuuHikaku(*d, r, k, {line, true}, 0); }
    const zuv::data::KajuuTenRec& seg() const { return r.Ten(k); }
};

}  // namespace

// Where the method's value carries the real loads of a face (its load and
// its moment about each wall of a room, about the root of a footing), the
// design load is the method's value as it stands, whatever the real load
// asks less. By hand, the room 1..6:
TEST(SpanDesignLoad, AFaceTheMethodsValueCarriesKeepsIt) {
    struct Case {
        const char* what;
        double wL, wM, xM, wR;
        int opt;
        std::vector<SenTen> line;
        double chi0, chi1, moto0, moto1;
        bool split;
    };
    const Case cases[] = {
        // 10, 30 at 3, 20 made uniform at the convex value 30 (option 1):
        // 150 of load, 375 about either wall, against the line's 115, 301.67
        // about 1 and 273.33 about 6 (4 x (10 + 60) / 6 + 2 x 75 + 9 x (30 +
        // 40) / 6 = 46.67 + 150 + 105).
        {"convex part made uniform",
         10,
         30,
         3,
         20,
         1,
         {{1, 10}, {3, 30}, {6, 20}},
         30,
         30,
         0,
         0,
         false},
        // -40 stepping to -20 at 3 (a reaction ending with a value): the
        // method takes the ramp of the three points -40, -40 at 3, -20 and
        // keeps the larger end of the trapezoid of equal area: A = 80 + 90 =
        // 170, 2 x 170 / 5 - 40 = 28, (-40, -28): 170 of load, 25 x (40 + 56)
        // / 6 = 400 about 1 and 25 x (80 + 28) / 6 = 450 about 6, against the
        // step's 140, 80 x 1 + 60 x 3.5 = 290 and 700 - 290 = 410. The
        // method over-states the step; it stands.
        {"a step the ramp over-states",
         -40,
         -40,
         3,
         -20,
         4,
         {{1, -40}, {3, -40}, {3, -20}, {6, -20}},
         -40,
         -28,
         0,
         0,
         false},
        // -30 stepping to +50 at 4: the three points -30, -30 at 4, 50 cross
        // zero between the break and the right end; the trapezoid of equal
        // area keeps the left part (A = -90 - 30 = -120, 2 x -120 / 5 + 30 =
        // -18): upward (0, 50) and downward (-30, -18). Upward 125 of load,
        // 416.67 and 208.33 about the walls, against 50 over 4..6: 100, 400
        // and 100; downward 120, 275 and 325 against 30 over 1..4: 90, 135
        // and 315.
        {"a step changing direction",
         -30,
         -30,
         4,
         50,
         4,
         {{1, -30}, {4, -30}, {4, 50}, {6, 50}},
         0,
         50,
         -30,
         -18,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JudgedSpan s(1, c.wL, c.wM, c.wR, c.xM, c.opt);
        const TeibanKajuuRec method = s.r;
        s.judge(c.line);
        EXPECT_DOUBLE_EQ(s.seg().Chi(0), c.chi0);
        EXPECT_DOUBLE_EQ(s.seg().Chi(1), c.chi1);
        EXPECT_EQ(s.r.Bunkatsu(1), c.split);
        if (c.split) {
            EXPECT_DOUBLE_EQ(s.seg().Moto(0), c.moto0);
            EXPECT_DOUBLE_EQ(s.seg().Moto(1), c.moto1);
        }
        // Kept as the method gave it; the comparison and the line are kept
        // beside it for the derivation.
        TeibanKajuuRec withoutComparison = s.r;
        withoutComparison.Ten(1).Sen.clear();
        withoutComparison.Ten(1).Hikaku = {};
        EXPECT_EQ(withoutComparison, method);
        EXPECT_TRUE(s.seg().Hikaku.Ari);
        EXPECT_EQ(s.seg().Sen, c.line);
        const auto faces = compareFaces(*s.d, s.r, 1, 0);
        for (const FaceComparison& f : faces) EXPECT_EQ(f.source, FaceComparison::Source::Method);
    }
}

// A face whose method's value falls short of its real loads (by more than
// one load unit over the span) takes at each end the larger of the
// method's value and the least load of that direction that carries them:
// between two walls the least trapezoid a..b with a + 2b >= 6·Mleft/L² and
// 2a + b >= 6·Mright/L² (both with equality where a, b >= 0), with the
// uniform conversion chosen the least uniform load max(A / L, 2·M / L²); on
// a footing the least load with tip + root >= 2A/L and 2·tip + root >=
// 6·Mroot/L². Each end is rounded up to the load unit (0.01). By hand:
TEST(SpanDesignLoad, AFaceThatFallsShortTakesTheLargerOfTheMethodAndTheLeastCarryingLoad) {
    struct Case {
        const char* what;
        int span;
        double wL, wM, xM, wR;
        int opt, rule;
        std::vector<SenTen> line;
        double chi0, chi1, moto0, moto1;
        bool split;
    };
    const Case cases[] = {
        // 10, 20 at 3, 30: A = 30 + 75 = 105, about 1 4 x (10 + 40) / 6 + 2 x
        // 75 + 9 x (20 + 60) / 6 = 303.33, about 6 525 - 303.33 = 221.67. The
        // method's trapezoid of equal area keeping 30: 2 x 105 / 5 - 30 = 12,
        // (12, 30), 25 x (12 + 60) / 6 = 300 about 1, 3.33 short. Least:
        // 6 x 303.33 / 25 = 72.8 and 6 x 221.67 / 25 = 53.2, a = (2 x 53.2 -
        // 72.8) / 3 = 11.2, b = (2 x 72.8 - 53.2) / 3 = 30.8. The larger at
        // each end: (12, 30.8).
        {"trapezoid of equal area",
         1,
         10,
         20,
         3,
         30,
         4,
         0,
         {{1, 10}, {3, 20}, {6, 30}},
         12,
         30.8,
         0,
         0,
         false},
        // 10, 20 at 4, 30 by the uniform-load rule, its right part 2 < 2.5:
        // A / L = (45 + 50) / 5 = 19 at both ends, 237.5 about either wall;
        // the line has 9 x (10 + 40) / 6 + 3 x 50 + 4 x (20 + 60) / 6 =
        // 278.33 about 1. The least uniform load 2 x 278.33 / 25 = 22.267,
        // up to 22.27 at both ends.
        {"uniform-load rule",
         1,
         10,
         20,
         4,
         30,
         4,
         1,
         {{1, 10}, {4, 20}, {6, 30}},
         22.27,
         22.27,
         0,
         0,
         false},
        // 10, 30 at 3, 20 (A = 115, 301.67 about 1, 273.33 about 6): option
        // 2 moves the convex value to the nearer end, (30, 20), 25 x (30 +
        // 40) / 6 = 291.67 about 1, 10 short. Least: 72.4 and 65.6, a =
        // 19.6, b = 26.4; (30, 26.4).
        {"convex part moved to the nearer end",
         1,
         10,
         30,
         3,
         20,
         2,
         0,
         {{1, 10}, {3, 30}, {6, 20}},
         30,
         26.4,
         0,
         0,
         false},
        // Option 3 ignores it: (10, 20), 25 x 40 / 6 = 166.67 about 6, far
        // short; the least (19.6, 26.4) is larger at both ends.
        {"convex part ignored",
         1,
         10,
         30,
         3,
         20,
         3,
         0,
         {{1, 10}, {3, 30}, {6, 20}},
         19.6,
         26.4,
         0,
         0,
         false},
        // -10, 30 at 3, 20, option 3: the method's upward triangle (0, 20)
        // and downward triangle (-10, 0). Upward 0.5..2 from 0 to 30 and
        // 2..5: A = 22.5 + 75 = 97.5, about 1 22.5 x 1.5 + 75 x 3.4 = 288.75,
        // about 6 487.5 - 288.75 = 198.75; (0, 20) has 83.33 about 6. Least:
        // 69.3 and 47.7, a = 8.7, b = 30.3. Downward 10 to 0 over 1..1.5:
        // 2.5 of load, 0.42 and 12.08 about the walls, carried by (-10, 0).
        {"sign change, convex part ignored",
         1,
         -10,
         30,
         3,
         20,
         3,
         0,
         {{1, -10}, {3, 30}, {6, 20}},
         8.7,
         30.3,
         -10,
         0,
         true},
        // The seaward footing (root at 1.5): -10 at the tip, -30 at 1.0, -12
        // at the root. A = 20 + 10.5 = 30.5; about the root 20 x 0.917 + 10.5
        // x 0.286 = 21.33. Option 3, (-10, -12): 16.5 of load, short. Least:
        // 2 x 30.5 / 1.5 = 40.67 and 6 x 21.33 / 2.25 = 56.89, between one
        // and two times the first: tip 56.89 - 40.67 = 16.22, root 2 x 40.67
        // - 56.89 = 24.44, up to (16.23, 24.45).
        {"footing, convex part ignored",
         0,
         -10,
         -30,
         1.0,
         -12,
         3,
         0,
         {{0, -10}, {1, -30}, {1.5, -12}},
         -16.23,
         -24.45,
         0,
         0,
         false},
        // The seaward footing where a calm reaction ends 1.2 from the tip:
        // the factored line -11.61, -17.46 at 1.2 stepping to -41.44, -43.51
        // at the root. The method converts the ramp of the three points
        // -11.61, -17.46 at 1.2, -43.51 by the trapezoid of equal area: A =
        // r(-17.44) + r(-9.1455) = -26.59, keeping -43.51 the tip 2 x -26.59
        // / 1.5 + 43.51 = 8.06 upward: downward (0, 43.51), 2.25 x 43.51 / 6
        // = 16.32 about the root against the step's 17.442 x 0.8595 +
        // 12.7425 x 0.1493 = 16.89 (and 30.18 of load). Least: 2 x 30.18 /
        // 1.5 = 40.25, 6 x 16.89 / 2.25 = 45.04: tip 4.80, root 35.45. The
        // larger at each end: (-4.80, -43.51) downward, beside the method's
        // upward tip 8.06, which the real load has nothing of and which
        // stands.
        {"footing, a step where the calm reaction ends",
         0,
         -11.61,
         -17.46,
         1.2,
         -43.51,
         1,
         0,
         {{0, -11.61}, {1.2, -17.46}, {1.2, -41.44}, {1.5, -43.51}},
         8.06,
         0,
         -4.80,
         -43.51,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JudgedSpan s(c.span, c.wL, c.wM, c.wR, c.xM, c.opt, c.rule);
        s.judge(c.line);
        const auto& seg = s.seg();
        EXPECT_NEAR(seg.Chi(0), c.chi0, 1e-9);
        EXPECT_NEAR(seg.Chi(1), c.chi1, 1e-9);
        EXPECT_EQ(s.r.Bunkatsu(c.span), c.split);
        if (c.split) {
            EXPECT_NEAR(seg.Moto(0), c.moto0, 1e-9);
            EXPECT_NEAR(seg.Moto(1), c.moto1, 1e-9);
        }
        // Each face now carries its real load, and no end lies below the
        // method's value.
        const Support support = supportOf(*s.d, c.span, 0);
        const double L = seg.X(1) - seg.X(0);
        const auto design = facesOf(s.r, c.span);
        for (int face = 0; face <= 1; ++face) {
            const LineMoments real = momentsOf(partOf(c.line, face == 0 ? 1.0 : -1.0));
            EXPECT_FALSE(
                fallsShort(*s.d, real, design(2 * face), design(2 * face + 1), L, support));
            for (int j = 0; j <= 1; ++j)
                EXPECT_GE(design(2 * face + j), seg.Hikaku.Houshiki(2 * face + j));
        }
    }
}

// The least load of a face and what it stands on, by hand over the room
// 1..6 (L = 5) and the seaward footing (L = 1.5, root at its right end):
// it carries the real load, and a little less at either end does not.
TEST(SpanDesignLoad, TheLeastCarryingLoadIsTheLeastThatCarries) {
    auto d = zuv::test::slabModel();
    struct Case {
        const char* what;
        LineMoments real;
        double L;
        Support support;
        bool uniform;
        double a, b;
    };
    const Case cases[] = {
        // A uniform 10 over the room: 50 of load, 125 about either wall;
        // 6 x 125 / 25 = 30 each, a = b = (60 - 30) / 3 = 10.
        {"uniform load", {50, 125, 125}, 5, Support::Walls, false, 10, 10},
        // A load gathered at the left wall (a triangle 30 to 0 over the first
        // metre): 15 of load, 5 about 1 and 70 about 6; needs 1.2 and 16.8:
        // b = (2.4 - 16.8) / 3 < 0, so the triangle a = max(1.2, 16.8 / 2) =
        // 8.4 from the left wall (21 of load, 35 and 70 about the walls).
        {"load at the left wall", {15, 5, 70}, 5, Support::Walls, false, 8.4, 0},
        // Its mirror.
        {"load at the right wall", {15, 70, 5}, 5, Support::Walls, false, 0, 8.4},
        // The uniform option: max(15 / 5, 2 x 70 / 25) = 5.6.
        {"load at a wall, uniform", {15, 5, 70}, 5, Support::Walls, true, 5.6, 5.6},
        // Footing, load near the root (its centroid within a third of the
        // length from the root): 2 x 15 / 1.5 = 20 >= 6 x 5 / 2.25 = 13.33:
        // the triangle from the root, root 20.
        {"footing, load near the root", {15, 0, 5}, 1.5, Support::RootRight, false, 0, 20},
        // Near the tip: 6 x 20 / 2.25 = 53.33 > 2 x 20: tip 26.67 (up to
        // 26.67), root 0.
        {"footing, load near the tip", {15, 0, 20}, 1.5, Support::RootRight, false, 26.67, 0},
        // Between: 6 x 12 / 2.25 = 32 in 20..40: tip 12, root 8.
        {"footing, load between", {15, 0, 12}, 1.5, Support::RootRight, false, 12, 8},
        // The landward footing has its root at its left end.
        {"landward footing", {15, 12, 0}, 1.5, Support::RootLeft, false, 8, 12},
        // Footing, uniform: max(15 / 1.5, 2 x 12 / 2.25) = 10.67.
        {"footing, uniform", {15, 0, 12}, 1.5, Support::RootRight, true, 10.67, 10.67},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [a, b] = leastCarrying(*d, c.real, c.L, c.support, c.uniform);
        EXPECT_NEAR(a, c.a, 1e-9);
        EXPECT_NEAR(b, c.b, 1e-9);
        EXPECT_FALSE(fallsShort(*d, c.real, a, b, c.L, c.support));
        // Three load units less at an end it has falls short (the check
        // allows one unit over the span for the rounding of loads).
        const double less = 3 * d->KajuuTani;
        if (c.uniform) {
            EXPECT_TRUE(fallsShort(*d, c.real, a - less, b - less, c.L, c.support));
            continue;
        }
        if (a > 0) { EXPECT_TRUE(fallsShort(*d, c.real, a - less, b, c.L, c.support)); }
        if (b > 0) { EXPECT_TRUE(fallsShort(*d, c.real, a, b - less, c.L, c.support)); }
    }
}

// A raised value is labelled 換算値; a value the method gave keeps the
// formula text of its point, whichever shape it now stands in. The room
// -30 stepping to +50 at 4 with the method's value (the trapezoid
// of equal area, AFaceTheMethodsValueCarriesKeepsIt) made smaller upward by
// hand: upward (0, 20) (text "U1" at the right end), downward (-30, -18)
// ("D1", "D2"). The upward face falls short (20 over the span has 25 x 40 /
// 6 = 166.67 about 1 against 400): least 6 x 400 / 25 = 96 and 6 x 100 /
// 25 = 24, a = (48 - 96) / 3 < 0, so b = max(24, 96 / 2) = 48: (0, 48).
// The downward one carries (120 of load, 275 and 325 about the walls
// against 90, 135 and 315).
TEST(SpanDesignLoad, ARaisedValueIsLabelledAndAKeptOneKeepsItsText) {
    JudgedSpan s(1, -30, -30, 50, 4, 4);
    auto& seg = s.r.Ten(1);
    seg.Chi(0) = 0;
    seg.Chi(1) = 20;
    seg.Moto(0) = -30;
    seg.Moto(1) = -18;
    seg.Mei1(1) = "U1";
    seg.Mei2(0) = "D1";
    seg.Mei2(1) = "D2";
    s.r.TotsuIdx = 1;
    s.judge({{1, -30}, {4, -30}, {4, 50}, {6, 50}});
    EXPECT_DOUBLE_EQ(seg.Chi(0), 0);
    EXPECT_DOUBLE_EQ(seg.Chi(1), 48);
    EXPECT_DOUBLE_EQ(seg.Moto(0), -30);
    EXPECT_DOUBLE_EQ(seg.Moto(1), -18);
    EXPECT_EQ(seg.Mei1(0), "");
    EXPECT_EQ(seg.Mei1(1), zuv::data::KanzanchiMei);
    EXPECT_EQ(seg.Mei2(0), "D1");
    EXPECT_EQ(seg.Mei2(1), "D2");
    const auto faces = compareFaces(*s.d, s.r, 1, 0);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0].source, FaceComparison::Source::Least);
    EXPECT_EQ(faces[0].shortOf, FaceComparison::Measure::AboutLeft);
    EXPECT_NEAR(faces[0].shortHave, 166.67, 0.01);
    EXPECT_NEAR(faces[0].shortNeed, 400, 1e-9);
    EXPECT_EQ(faces[1].source, FaceComparison::Source::Method);
}

// A span where no reaction ends and whose method's value carries keeps no
// comparison (nothing to derive); a footing span where there is no footing
// is never judged.
TEST(SpanDesignLoad, OnlySpansWithSomethingToDeriveKeepTheComparison) {
    JudgedSpan s(1, 10, 30, 20, 3, 1);
    const TeibanKajuuRec method = s.r;
    Cal_JitsuKajuuHikaku(*s.d, s.r, 1, {{{1, 10}, {3, 30}, {6, 20}}, false}, 0);
    EXPECT_EQ(s.r, method);

    auto d = zuv::test::slabModel();
    zuv::test::layOutSlab(*d, {0, 1, 6, 7});
    TeibanKajuuRec r = d->TeibanKajuuHina;
    r.Ten(0).Chi(0) = -5;
    r.Ten(0).Chi(1) = -5;
    const TeibanKajuuRec before = r;
    Cal_JitsuKajuuHikaku(*d, r, 0, {{{0, -50}, {0.5, -50}, {1, -5}}, true}, 0);
    EXPECT_EQ(r, before);
}
