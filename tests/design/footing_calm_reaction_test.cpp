// The seaward footing of a breakwater whose calm reaction ends inside the
// footing while the wave's reaction ends far landward of it: the footing's
// design load is the factored line of its real loads converted once, and
// its upper face is designed for that, neither less than the real loads nor
// with a part of them counted twice. The layout is written with the program's data-file writer
// and calculated from the file, as zuv-calc calculates it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calculated_sample.h"
#include "loads/slab_combinations.h"
#include "platform/text_file.h"
#include "report_fields.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using Lines = std::vector<std::string>;

// The bundled breakwater (18.0 m across on a 20.0 m base with footings 1.0
// wide, the seaward one 0.7 high at its tip and 1.0 at its root, armour of
// 20 kN/m2 on it) checked at the storm-tide level 高潮時潮位 +0.8 only. Its
// calm reaction rises from 100 kN/m2 0.051 m inside the seaward tip to 450
// at the landward edge (width 19.949 m); under the wave crest the reaction
// falls from 700 at the landward edge to 0 at 6.55 m from the seaward edge.
void stormTide(data::DesignData& d) {
    d.KihonJouken.NiniChouiName = "高潮時潮位";
    d.KentouChoui(1, 0) = 0;  // H.W.L
    d.KentouChoui(2, 0) = 0;  // L.W.L
    d.HanryokuData(19, 0) = {450.0, 100.0, 19.949, 1};
    d.HanryokuData(3, 0) = {700.0, 0.0, 13.45, 1};
}

// The upper face of the seaward footing in the ultimate state as K3.pdt
// prints it: the load at the tip (field 01), at the root (03) and the
// moment (05).
struct UpperFace {
    std::string tip, root, moment;
};
UpperFace seawardUpperFace(const std::filesystem::path& k3File) {
    const Lines k3 = readTextLines(k3File);
    const auto section = std::find(k3.begin(), k3.end(), "$M2 フーチング");
    if (section == k3.end()) {
        ADD_FAILURE() << "no footing section in " << k3File;
        return {};
    }
    const auto from = static_cast<std::size_t>(section - k3.begin());
    const auto field = [&](const std::string& code) {
        return zuv::test::fieldAfter(k3, from, "01    港外側フーチング", "Mﾌ2.pfm", code);
    };
    return {field("01"), field("03"), field("05")};
}

// By hand, at the seaward footing (0 to 1.0 m; no water under it, no
// uplift on it):
//   D: submerged concrete (24.5 - 10.1) x 0.7 = 10.08 at the tip and
//      14.4 x 1.0 = 14.40 at the root, with the armour: -30.08, -34.40; at
//      the break 0.051: -30.08 - 4.32 x 0.051 = -30.30.
//   R: 0 from the tip to 0.051, where it steps to 100, 100 + 350 x 0.949 /
//      19.949 = 116.65 at the root. D0 = D + R: -30.08, -30.30 short of
//      0.051, 69.70 past it, 82.25.
//   ΔR' = R' - R with R' = 0 on the footing: 0, 0, -100, -116.65.
//   W' = D0 + ΔR' = D: -30.08, -30.30, -34.40, downward throughout.
//   W, the real loads: from the tip to 0.051 ΔR' = 0 (upward by its sign)
//      against W' downward, 0.9 D: -27.07, -27.27; past it ΔR' and W' both
//      downward, the change 1.2 limited by 1.1 |R| (110 < 120, 128.315 <
//      139.98): -110 + 0.9 x 69.70 = -47.27 and -128.315 + 0.9 x 82.25 =
//      -54.29, the factored real loads 0.9 D - 0.2 R.
//   That line converted once (one direction; the trapezoid of equal area
//      keeping the root): A = r((-27.07 - 27.27) x 0.051 / 2) + r((-47.27
//      - 54.29) x 0.949 / 2) = -1.39 - 48.19 = -49.58, tip 2 x -49.58 / 1.0
//      + 54.29 = -44.87; its load 49.58 and root moment (2 x 44.87 + 54.29)
//      / 6 = 24.01 are those of the line or above (49.58, 23.69).
//   Upper face, a cantilever 1.0 m long: M = 24.005 -> 24.01 kN·m/m,
//      against 23.7 for the real loads integrated (0.9 D over the footing,
//      -0.2 R from the break on). The ramp from the tip to the break that
//      the three points draw gave -45.89 and 24.35; converting D0 and ΔR'
//      each on its own, P = (65.51, 82.25) with the downward triangle
//      (-30.08, 0) over the whole footing beside it, added: W (-71.57,
//      -54.29) and M = 32.91, the self-weight of the tip counted twice.
TEST(FootingCalmReaction, CalmReactionEndingInsideTheTipKeepsTheFootingsDownwardLoad) {
    zuv::test::TempDir dir;
    auto d = zuv::test::writtenSample("breakwater.zuv", dir.path(), "storm_tide.zuv", stormTide);
    ASSERT_TRUE(d);
    ASSERT_TRUE(zuv::test::calculate(*d));

    // The wave crest at the storm-tide level, as the report derived it.
    loads::Cal_TeibanKajuu(*d, 3, 0);
    const auto& Wd = d->TeibanGouseiKajuu.Ten(0);
    const auto& W = d->TeibanSekkeiKajuuW.Ten(0);
    EXPECT_NEAR(Wd.Chi(0), -30.08, 1e-9);
    EXPECT_NEAR(Wd.Chi(2), -30.30, 1e-9);
    EXPECT_NEAR(Wd.Chi(1), -34.40, 1e-9);
    EXPECT_NEAR(W.Chi(0), -44.87, 1e-9);
    EXPECT_NEAR(W.Chi(1), -54.29, 1e-9);

    const UpperFace face = seawardUpperFace(dir / "K3.pdt");
    EXPECT_EQ(face.tip, "44.87");
    EXPECT_EQ(face.root, "54.29");
    EXPECT_EQ(face.moment, "24.01");
}

// A breakwater with footings 1.5 m wide, 0.7 m high at the tip and 1.2 m at
// the root, whose calm reaction at the storm tide ends e metres inside the
// seaward footing's tip, checked at the storm tide only. Base 18.0 + 2 x
// 1.5 = 21.0 m; the calm reaction rises from 119.86 where it ends to 320.6
// at the landward edge (width 21.0 - e); under the wave crest the reaction
// falls from 700 at the landward edge to 0 at 6.55 m from the seaward edge
// (width 14.45). A footing surcharge of 2.82 at the tip and 3.75 at the
// root gives D = -(14.4 x 0.7 + 2.82) = -12.90 and -(14.4 x 1.2 + 3.75) =
// -21.03.
void footingOf15(data::DesignData& d, double e) {
    stormTide(d);
    auto& f = d.FootingData(0);
    f.Haba(2) = 1.5;
    f.SakiTaka(2) = 0.7;
    f.NekoneTaka(2) = 1.2;
    d.FootingSekisai(1, 3, 0) = 2.82;
    d.FootingSekisai(2, 3, 0) = 3.75;
    d.HanryokuData(19, 0) = {320.6, 119.86, 21.0 - e, 1};
    d.HanryokuData(3, 0) = {700.0, 0.0, 14.45, 1};
}

// The upper-face moment of that seaward footing under the wave crest at
// the storm tide (case 3): the factored real line converted once to its
// trapezoid, to within 2 %, and never below the real loads integrated.
//
// By hand at each e, the footing from 0 (tip) to 1.5 (root), no water and
// no uplift on it, R' = 0 there (the wave's reaction ends at 6.55):
//   D(e) = -12.90 - 8.13 e / 1.5; R = 0 up to e, where it steps to 119.86,
//   and 119.86 + 200.74 x (1.5 - e) / (21.0 - e) at the root; ΔR' = -R;
//   W' = D0 + ΔR' = D is downward throughout.
//   W from the tip to e: ΔR' = 0 against W' downward: 0.9 D, -11.61 at the
//   tip and Wl = 0.9 D(e) short of e.
//   W past e and at the root: ΔR' and W' downward, the change limited by
//   1.1 |R|: W = -1.1 R + 0.9 (D + R) = 0.9 D - 0.2 R, We past e, Wr.
//   The line (-11.61, Wl | We at e, Wr) is of one direction: A =
//   r((-11.61 + Wl) e / 2) + r((We + Wr)(1.5 - e) / 2), the root kept, tip
//   w' = 2A / 1.5 - Wr (0 where that is upward); then the tip rises until
//   the trapezoid's load and root moment, M = 1.5^2 (2 |w'| + |Wr|) / 6,
//   are those of the line or above (the line's moment Ml about the root,
//   from its rounded values; the loads integrated unrounded give 33.62 and
//   15.84 at e = 0.30 and 1.45).
//   e      Wl      We      Wr      A       w'      Ml      tip     M
//   0.051  -11.86  -35.83  -45.68  -59.65  -33.85  41.94   -33.86  42.53
//   0.30   -13.07  -37.05  -45.23  -53.07  -25.53  33.63   -25.53  36.11
//   0.75   -15.27  -39.24  -44.39  -41.44  -10.86  22.69   -10.87  24.80
//   1.20   -17.46  -41.44  -43.51  -30.18  +3.27   16.89   -0.77   16.89
//   1.45   -18.68  -42.66  -43.00  -24.10  +10.87  15.83   0       16.13
//   (e = 0.051: Wl = 0.9 x (-12.90 - 0.276) = -11.86; We = 0.9 x -13.176 -
//   0.2 x 119.86 = -35.83; R at the root 119.86 + 200.74 x 1.449 / 20.949 =
//   133.74, Wr = 0.9 x -21.03 - 0.2 x 133.74 = -45.68; A = -0.60 - 59.05 =
//   -59.65, w' = -79.53 + 45.68 = -33.85, whose load 59.6475 is 0.005 short
//   of the line's 59.6525: the tip rises by 2 x 0.005 / 1.5 to -33.86; M =
//   2.25 x (67.72 + 45.68) / 6 = 42.525 -> 42.53.
//   e = 1.20: w' = 2 x 30.18 / 1.5 - 43.51 = -3.27 upward, so 0; the
//   triangle (0, 43.51) has 2.25 x 43.51 / 6 = 16.32 about the root, 0.57
//   short of the line's 16.89: the tip rises by 3 x 0.57 / 2.25 = 0.77.)
// The ramp from the tip to the break that the three points drew gave 43.13,
// 39.71, 33.78, 28.24 and 25.37: above the real loads, far above where the
// reaction ends deep in the footing, while the room where it ends with a
// value fell below them.
// The real loads integrated: 0.9 D over the footing and -0.2 R from e on,
// each times its lever arm to the root.
TEST(FootingCalmReaction, FootingMomentFollowsTheFactoredRealLoadsWhereverTheCalmReactionEnds) {
    struct Case {
        double e;
        double tip, root;  // W converted, by hand (kN/m2, downward)
        double trapezoid;  // M of that trapezoid (kN·m/m)
        double real;       // M of the real loads integrated
    };
    const Case cases[] = {
        {0.051, 33.86, 45.68, 42.53, 41.94}, {0.30, 25.53, 45.23, 36.11, 33.62},
        {0.75, 10.87, 44.39, 24.80, 22.69},  {1.20, 0.77, 43.51, 16.89, 16.89},
        {1.45, 0.00, 43.00, 16.13, 15.84},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("e = " + std::to_string(c.e));
        zuv::test::TempDir dir;
        auto d = zuv::test::writtenSample("breakwater.zuv", dir.path(), "footing_15.zuv",
                                          [&](data::DesignData& m) { footingOf15(m, c.e); });
        ASSERT_TRUE(d);
        ASSERT_TRUE(zuv::test::calculate(*d));
        ASSERT_NEAR(d->TeibanZenchou(0), 21.0, 1e-9);
        const UpperFace face = seawardUpperFace(dir / "K3.pdt");
        EXPECT_NEAR(std::stod(face.tip), c.tip, 0.0101);
        EXPECT_NEAR(std::stod(face.root), c.root, 0.0101);
        const double m = std::stod(face.moment);
        EXPECT_NEAR(m, c.trapezoid, 0.02 * c.trapezoid);
        EXPECT_GE(m, c.real);
    }
}

}  // namespace
}  // namespace zuv::design
