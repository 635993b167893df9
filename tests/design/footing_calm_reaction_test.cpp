// The seaward footing of a breakwater whose calm reaction ends just inside
// the footing's tip while the wave's reaction ends far landward of it: the
// footing keeps its downward design load at the tip, and its upper face is
// designed for it. The layout is written with the program's data-file writer
// and calculated from the file, as zuv-calc calculates it.
#include <gtest/gtest.h>

#include <algorithm>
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

// By hand, at the seaward footing (0 to 1.0 m; no water under it, no
// uplift on it):
//   D: submerged concrete (24.5 - 10.1) x 0.7 = 10.08 at the tip and
//      14.4 x 1.0 = 14.40 at the root, with the armour: -30.08, -34.40.
//   R: 0 at the tip, 100 at 0.051, 100 + 350 x 0.949 / 19.949 = 116.65 at
//      the root. D0 = D + R: -30.08, -30.08 + 100 = 69.70 (the self-weight
//      at 0.051 is -30.08 - 4.32 x 0.051 = -30.30, rounded with the
//      reaction: 69.70), 82.25. It changes sign left of the break and is
//      not convex (69.70 < 82.25); the trapezoid of equal area keeping the
//      root: A = r(0.051 x 69.70 / 2) + r((69.70 + 82.25) x 0.949 / 2) =
//      1.78 + 72.10 = 73.88, tip 2 x 73.88 - 82.25 = 65.51. P = (65.51,
//      82.25) with the downward triangle (-30.08, 0): 35.43 at the tip.
//   R converted the same way: A = r(0.051 x 100 / 2) + r((100 + 116.65) x
//      0.949 / 2) = 2.55 + 102.80 = 105.35, tip 2 x 105.35 - 116.65 =
//      94.05. The wave's reaction is 0 here, so ΔR = -R so converted:
//      (-94.05, -116.65).
//   W' = P + ΔR = (35.43 - 94.05, 82.25 - 116.65) = (-58.62, -34.40).
//   W (W' and ΔR downward: self-weight 0.9, change 1.2 limited by
//      1.1 |R|): tip 1.1 x 94.05 = 103.455 < 1.2 x 94.05, W = -103.455 +
//      0.9 x 35.43 = -71.568 -> -71.57; root 1.1 x 116.65 = 128.315 <
//      1.2 x 116.65, W = -128.315 + 0.9 x 82.25 = -54.29.
//   Upper face, a cantilever 1.0 m wide: M = (2 x 71.57 + 54.29) x 1.0^2
//      / 6 = 32.905 -> 32.91 kN·m/m (before, with the tip's own calm
//      reaction 0 in the limit, W at the tip was +31.89 upward and the
//      downward load was the root's alone: 9.05).
TEST(FootingCalmReaction, CalmReactionEndingInsideTheTipKeepsTheFootingsDownwardLoad) {
    zuv::test::TempDir dir;
    auto d = zuv::test::writtenSample("breakwater.zuv", dir.path(), "storm_tide.zuv", stormTide);
    ASSERT_TRUE(d);
    ASSERT_TRUE(zuv::test::calculate(*d));

    // The wave crest at the storm-tide level, as the report derived it.
    loads::Cal_TeibanKajuu(*d, 3, 0);
    const auto& Wd = d->TeibanGouseiKajuu.Ten(0);
    const auto& W = d->TeibanSekkeiKajuuW.Ten(0);
    EXPECT_NEAR(Wd.Chi(0), -58.62, 1e-9);
    EXPECT_NEAR(Wd.Chi(1), -34.40, 1e-9);
    EXPECT_LE(W.Chi(0), 0.0);
    EXPECT_NEAR(W.Chi(0), -71.57, 1e-9);
    EXPECT_NEAR(W.Chi(1), -54.29, 1e-9);

    // The upper face of the seaward footing in the ultimate state.
    const Lines k3 = readTextLines(dir / "K3.pdt");
    const auto section = std::find(k3.begin(), k3.end(), "$M2 フーチング");
    ASSERT_NE(section, k3.end());
    const auto from = static_cast<std::size_t>(section - k3.begin());
    const auto upperFace = [&](const std::string& code) {
        return zuv::test::fieldAfter(k3, from, "01    港外側フーチング", "Mﾌ2.pfm", code);
    };
    EXPECT_EQ(upperFace("01"), "71.57");
    EXPECT_EQ(upperFace("03"), "54.29");
    EXPECT_EQ(upperFace("05"), "32.91");
}

}  // namespace
}  // namespace zuv::design
