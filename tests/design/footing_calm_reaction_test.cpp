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
//   R: 0 at the tip, 100 at 0.051, 100 + 350 x 0.949 / 19.949 = 116.65 at
//      the root. D0 = D + R: -30.08, -30.30 + 100 = 69.70, 82.25.
//   ΔR' = R' - R with R' = 0 on the footing: 0, -100, -116.65.
//   W' = D0 + ΔR': -30.08, -30.30, -34.40, downward throughout.
//   W, point by point: at the tip ΔR' = 0 (upward by its sign) against W'
//      downward: 0.9 x -30.08 = -27.07; at the break and the root ΔR' and
//      W' both downward, the change 1.2 limited by 1.1 |R| (110 < 120,
//      128.315 < 139.98): -110 + 0.9 x 69.70 = -47.27 and -128.315 + 0.9 x
//      82.25 = -54.29, the factored real loads 0.9 D - 0.2 R.
//   That line converted once (same sign, not convex: 47.27 < 54.29; the
//      trapezoid of equal area keeping the root): A = r((-27.07 - 47.27) x
//      0.051 / 2) + r((-47.27 - 54.29) x 0.949 / 2) = -1.90 - 48.19 =
//      -50.09, tip 2 x -50.09 / 1.0 + 54.29 = -45.89.
//   Upper face, a cantilever 1.0 m long: M = (2 x 45.89 + 54.29) x 1.0^2 /
//      6 = 24.345 -> 24.35 kN·m/m, against 23.7 for the real loads
//      integrated (0.9 D over the footing, -0.2 R from the break on).
//   Converting D0 and ΔR' each on its own, as before, gave P = (65.51,
//      82.25) with the downward triangle (-30.08, 0) over the whole footing
//      beside it, added: W (-71.57, -54.29) and M = 32.91, the self-weight
//      of the tip counted twice.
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
    EXPECT_NEAR(W.Chi(0), -45.89, 1e-9);
    EXPECT_NEAR(W.Chi(1), -54.29, 1e-9);

    const UpperFace face = seawardUpperFace(dir / "K3.pdt");
    EXPECT_EQ(face.tip, "45.89");
    EXPECT_EQ(face.root, "54.29");
    EXPECT_EQ(face.moment, "24.35");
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
// the storm tide (case 3): the factored broken line of the real loads
// converted once to its trapezoid of equal area, to within 2 %, and never
// below the real loads integrated.
//
// By hand at each e, the footing from 0 (tip) to 1.5 (root), no water and
// no uplift on it, R' = 0 there (the wave's reaction ends at 6.55):
//   D(e) = -12.90 - 8.13 e / 1.5; R = 119.86 at e and 119.86 + 200.74 x
//   (1.5 - e) / (21.0 - e) at the root; D0 = D + R at the break and the
//   root; ΔR' = -R. W' = D0 + ΔR' = D is downward throughout.
//   W at the tip: ΔR' = 0 against W' downward: 0.9 x -12.90 = -11.61.
//   W at the break and the root: ΔR' and W' downward, the change limited
//   by 1.1 |R|: W = -1.1 R + 0.9 D0 (= 0.9 D - 0.2 R).
//   The line (-11.61, We at e, Wr) is of one sign, not convex (|We| <
//   |Wr|): A = r((-11.61 + We) e / 2) + r((We + Wr)(1.5 - e) / 2), the
//   root kept, tip w' = 2A / 1.5 - Wr, M = 1.5^2 (2 |w'| + |Wr|) / 6.
//   e      D0 at e  R root  D0 root  We      Wr      A1      A2      w'      M
//   0.051  106.68   133.74  112.71   -35.83  -45.68  -1.21   -59.05  -34.67  43.13
//   0.30   105.33   131.50  110.47   -37.05  -45.23  -7.30   -49.37  -30.33  39.71
//   0.75   102.90   127.29  106.26   -39.24  -44.39  -19.07  -31.36  -22.85  33.78
//   1.20   100.46   122.90  101.87   -41.43  -43.51  -31.82  -12.74  -15.90  28.24
//   1.45    99.10   120.37   99.34   -42.66  -43.00  -39.35   -2.14  -12.32  25.37
//   (e = 0.051: W at the break -1.1 x 119.86 + 0.9 x 106.68 = -131.846 +
//   96.012 = -35.83; at the root -1.1 x 133.74 + 0.9 x 112.71 = -147.114 +
//   101.439 = -45.68; A = -1.21 - 59.05 = -60.26, w' = -80.35 + 45.68 =
//   -34.67; M = 2.25 x (69.34 + 45.68) / 6 = 43.13.)
// The moments worked from the unrounded line differ from these in the last
// digit at three of the e (39.70, 28.25, 25.36).
// The real loads integrated: 0.9 D over the footing and -0.2 R from e on,
// each times its lever arm to the root. The converted line, the method's
// value, carries them at every e (its moment above the real one, its load
// above the line's): the design load keeps it, though a smaller trapezoid
// would carry them too (the design load of a span never falls below the
// method's value).
TEST(FootingCalmReaction, FootingMomentFollowsTheFactoredRealLoadsWhereverTheCalmReactionEnds) {
    struct Case {
        double e;
        double tip, root;  // W converted, by hand (kN/m2, downward)
        double trapezoid;  // M of that trapezoid (kN·m/m)
        double real;       // M of the real loads integrated
    };
    const Case cases[] = {
        {0.051, 34.67, 45.68, 43.13, 41.94}, {0.30, 30.33, 45.23, 39.71, 33.62},
        {0.75, 22.85, 44.39, 33.78, 22.69},  {1.20, 15.90, 43.51, 28.24, 16.89},
        {1.45, 12.32, 43.00, 25.37, 15.84},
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
