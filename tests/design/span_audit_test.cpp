// The bottom-slab and footing design loads against the real loads they
// stand for, over every span of every combination the member design takes
// (tools/span_audit): the bundled samples and variants of them written with
// the program's data-file writer and calculated from the file as zuv-calc
// calculates it. A design load below its real loads, in its load or its
// moment about a wall (about the root of a footing), is on the unsafe side.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calculated_sample.h"
#include "span_audit.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using audit::SpanCheck;

// The checks of the span `span` of `combination` in direction `direction`,
// upward face first.
std::vector<SpanCheck> spanChecks(const std::vector<SpanCheck>& all, const std::string& combination,
                                  int direction, int span) {
    std::vector<SpanCheck> out;
    for (const SpanCheck& c : all)
        if (c.combination == combination && c.direction == direction && c.span == span)
            out.push_back(c);
    return out;
}

// The real loads the audit forms, against the hand working of three spans
// of three kinds, each face's load (kN/m) and its moments about the span's
// left and right end (kN·m/m):
//
// The bundled breakwater, wave case 1, room B (5.675 to 10.0), where the
// wave's reaction ends: as worked by hand in reaction_end_span_test.cpp,
// downward 407.96 with 542.77 and 1221.68, upward 52.65 with 204.80 and
// 22.91.
//
// The bundled quay wall, level-2 earthquake, room C (9.55 to 13.375, L =
// 3.825), every factor 1.0: W = D + F + Qe + R = -313.85 + 157.56 - 5.00 +
// R, R falling from 512 at the seaward edge to 0 at 12.4 m: -43.61 at
// 9.55 (R = 512 x 2.85 / 12.4 = 117.68), -161.29 from 12.4 on. Downward:
// 2.85 x (43.61 + 161.29) / 2 = 291.98 and 0.975 x 161.29 = 157.26, 449.24
// in all; about 9.55: 2.85² x (43.61 + 2 x 161.29) / 6 + 157.26 x 3.3375 =
// 495.73 + 524.85 = 1020.58; about 13.375: 449.24 x 3.825 - 1020.58 =
// 697.77.
//
// The bundled head caisson, head direction, wave case 1, room 2 (4.21 to
// 8.07, L = 3.86), where no reaction ends: D0 = -358.50 + 187.86 + 265 =
// 94.36; R' = 585 (x - 4) / 16 (7.68 at 4.21, 148.81 at 8.07), ΔR' = R' -
// 265 < 0; U = 39.27 (1 - x / 20) (31.00, 23.42). W' = -170.64 + R' + U
// runs from -131.96 to 1.59 and turns upward at 4.21 + 3.814. Downward:
// W = 0.9 D0 + 1.2 ΔR' + 0.8 U, with the fall limited to 1.1 x 265 = 291.5
// up to R' = 22.08 (0.394 into the room): -181.78, -182.39 at 0.394,
// -37.72 at 3.814; upward W = 1.1 D0 + 0.8 ΔR' + 1.2 U, 37.71 there and
// 38.95 at the end. Downward: 0.394 x (181.78 + 182.39) / 2 + 3.420 x
// (182.39 + 37.72) / 2 = 71.72 + 376.38 = 448.10; about 4.21: 0.394² x
// (181.78 + 2 x 182.39) / 6 + 0.394 x 376.38 + 3.420² x (182.39 + 2 x
// 37.72) / 6 = 14.13 + 148.25 + 502.59 = 664.97; about 8.07: 448.10 x 3.86
// - 664.97 = 1064.70. Upward: 0.046 x (37.71 + 38.95) / 2 = 1.77.
TEST(SlabSpanAudit, RealLoadsAreTheHandWorkedOnes) {
    struct Face {
        double area, aboutLeft, aboutRight;
    };
    struct Case {
        const char* sample;
        const char* combination;
        int direction, span;
        Face up, down;
        double least[2];  // the least downward trapezoid
    };
    const Case cases[] = {
        {"breakwater.zuv",
         "limit state, wave case 1",
         0,
         2,
         {52.65, 204.80, 22.91},
         {407.96, 542.77, 1221.68},
         {195.93, 0}},
        {"quay_wall.zuv",
         "level-2 earthquake (W3)",
         0,
         3,
         {0, 0, 0},
         {449.24, 1020.58, 697.77},
         {51.26, 183.64}},
        {"breakwater_head.zuv",
         "limit state, wave case 1, head direction",
         1,
         2,
         {1.77, -1, -1},
         {448.10, 664.97, 1064.70},
         {196.56, 35.61}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        zuv::test::TempDir dir;
        auto d = zuv::test::calculatedSample(c.sample, dir.path());
        ASSERT_TRUE(d);
        const std::vector<SpanCheck> checks =
            spanChecks(audit::auditSlabSpans(*d), c.combination, c.direction, c.span);
        ASSERT_EQ(checks.size(), 2u);
        for (const SpanCheck& s : checks) {
            const Face& f = s.upward ? c.up : c.down;
            // The hand working carries two decimals through several steps.
            EXPECT_NEAR(s.realArea, f.area, 0.05) << s.upward;
            if (f.aboutLeft >= 0) { EXPECT_NEAR(s.realAboutLeft, f.aboutLeft, 0.1) << s.upward; }
            if (f.aboutRight >= 0) { EXPECT_NEAR(s.realAboutRight, f.aboutRight, 0.1) << s.upward; }
            if (s.upward) continue;
            // The least downward trapezoid the audit works out: a + 2b = 6
            // Ml / L², 2a + b = 6 Mr / L², a triangle where one comes out
            // below 0 (worked in reaction_end_span_test.cpp and
            // slab_span_raise_test.cpp: 195.93 ~ 0, 51.26 ~ 183.64 and
            // 196.56 ~ 35.61).
            EXPECT_NEAR(s.leastLeft, c.least[0], 0.02) << s.upward;
            EXPECT_NEAR(s.leastRight, c.least[1], 0.02) << s.upward;
        }
    }
}

// Every face of every span of every combination carries its real loads,
// and none lies below the method's value:
// the bundled samples, and variants that take the other conversions and
// reactions that end inside the rooms in the states the samples leave
// whole.
TEST(SlabSpanAudit, NoDesignLoadFallsBelowItsRealLoads) {
    struct Case {
        const char* name;
        const char* sample;
        std::function<void(data::DesignData&)> change;
    };
    namespace T = data::TotsuShoriKbn;
    const Case cases[] = {
        {"quay_wall", "quay_wall.zuv", [](data::DesignData&) {}},
        {"breakwater", "breakwater.zuv", [](data::DesignData&) {}},
        {"breakwater_head", "breakwater_head.zuv", [](data::DesignData&) {}},
        {"breakwater_h11", "breakwater_h11.zuv", [](data::DesignData&) {}},
        // Three rooms across: the wave crest's reaction ends in room A and
        // the combined load turns upward in room B.
        {"breakwater_3rooms", "breakwater.zuv",
         [](data::DesignData& m) { m.Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 3; }},
        // The allowable-stress wave cases with the convex parts ignored,
        // and with the uniform-load rule.
        {"breakwater_h11_ignored", "breakwater_h11.zuv",
         [](data::DesignData& m) { m.TotsuShoriTeiban = m.TotsuShoriFooting = T::Mushi; }},
        {"breakwater_h11_uniform", "breakwater_h11.zuv",
         [](data::DesignData& m) {
             m.TotsuShoriTeiban = m.TotsuShoriFooting = T::Tsuujou;
             m.GouseiKajuuKanzan = data::GouseiKanzanKbn::Touhen;
         }},
        // The calm reactions and the reactions of the fatigue states end
        // inside the rooms, without a value, the convex parts moved to the
        // nearer end.
        {"breakwater_calm_and_fatigue", "breakwater.zuv",
         [](data::DesignData& m) {
             m.TotsuShoriTeiban = m.TotsuShoriFooting = T::Idou;
             m.HanryokuData(17, 0) = {400.0, 0.0, 15.0, 2};
             m.HanryokuData(18, 0) = {420.0, 0.0, 14.0, 1};
             m.HanryokuData(19, 0) = {410.0, 0.0, 13.0, 2};
             data::NamiHirouRec& h = m.NamiHirou(0);
             namespace Ti = data::NamiHirouTiIchi;
             namespace Ha = data::NamiHirouHanryokuIchi;
             h.Ti(1, Ti::HanryokuDai) = 600.0;
             h.Ti(1, Ti::HanryokuShou) = 0.0;
             h.Ti(1, Ti::HanryokuHaba) = 13.0;
             h.Kbn1(1) = 1;
             h.Hanryoku(1, Ha::Dai) = 500.0;
             h.Hanryoku(1, Ha::Shou) = 0.0;
             h.Hanryoku(1, Ha::Haba) = 12.0;
             h.Kbn2(1) = 2;
             h.Dai = 400.0;
             h.Shou = 0.0;
             h.Haba = 14.0;
             h.Kbn = 2;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zuv::test::TempDir dir;
        auto d =
            zuv::test::writtenSample(c.sample, dir.path(), std::string(c.name) + ".zuv", c.change);
        ASSERT_TRUE(d);
        ASSERT_TRUE(zuv::test::calculate(*d));
        const std::vector<SpanCheck> checks = audit::auditSlabSpans(*d);
        // At least the quay wall's four states over four rooms and two
        // footings, each face.
        EXPECT_GE(checks.size(), 48u);
        for (const SpanCheck& s : checks) {
            EXPECT_EQ(s.shortfall(d->KajuuTani), 0.0) << audit::describe(s, d->KajuuTani);
            EXPECT_FALSE(s.belowMethod()) << audit::describe(s, d->KajuuTani);
        }
    }
}

}  // namespace
}  // namespace zuv::design
