// Bottom-slab spans whose design load, as it was formed, fell below the
// real loads it stands for, as the engineer reads them in the calculated
// bundled samples: the figure of the design load and the derivation
// K2.pdt prints beside it, against the real loads worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calculated_sample.h"
#include "platform/text_file.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using zuv::test::FigureCommand;

// A trapezoid a..b over L (magnitudes): its load and its moments about its
// left and right end.
struct Trapezoid {
    double area, aboutLeft, aboutRight;
};
Trapezoid trapezoid(double a, double b, double L) {
    return {(a + b) * L / 2, L * L * (a + 2 * b) / 6, L * L * (2 * a + b) / 6};
}

// The bundled quay wall, level-2 earthquake, room C (9.55 to 13.375 m, L =
// 3.825), where the reaction ends at 12.4 m without a value, every factor
// 1.0. By hand:
//   W3 = D + F + Qe + R = -313.85 + 157.56 - 5.00 + R: R = 512 (12.4 - x)
//   / 12.4, 117.68 at 9.55, so -43.61 there and -161.29 from 12.4 on.
//   Its three points (-43.61, -161.29 at 2.85, -161.29) by the trapezoid
//   of equal area: A = r(-204.90 x 2.85 / 2) + r(-322.58 x 0.975 / 2) =
//   -291.98 - 157.26 = -449.24, keeping -161.29: 2 x -449.24 / 3.825 +
//   161.29 = -73.61, as the block prints it.
//   About 9.55 the line has 2.85² x (43.61 + 2 x 161.29) / 6 + 157.26 x
//   3.3375 = 495.73 + 524.85 = 1020.58, about 13.375 449.24 x 3.825 -
//   1020.58 = 697.77; the trapezoid (73.61, 161.29) has 14.631 x (73.61 +
//   322.58) / 6 = 966.08 about 9.55, 54.50 short (94.7 %), and 752.28
//   about 13.375. The end at 13.375 rises by 3 x 54.50 / 14.631 = 11.18:
//   (-73.61, -172.47).
TEST(ThreePointSpan, QuayWallRoomWhereTheLevel2ReactionEndsCarriesItsMoment) {
    zuv::test::TempDir dir;
    ASSERT_TRUE(zuv::test::calculatedSample("quay_wall.zuv", dir.path()));
    const double L = 3.825;
    const Trapezoid t = trapezoid(73.61, 172.47, L);
    EXPECT_GE(t.area, 449.24);
    EXPECT_GE(t.aboutLeft, 1020.58);
    EXPECT_GE(t.aboutRight, 697.77);
    EXPECT_LT(trapezoid(73.61, 161.29, L).aboutLeft, 0.95 * 1020.58);

    // The level-2 earthquake figure shows the raised end.
    const zuv::test::ParsedFigure f = zuv::test::parseFigureFile(dir / "KK底KJi01.pzk");
    EXPECT_NE(f.text("-172.47"), nullptr);
    EXPECT_NE(f.text("-73.61"), nullptr);

    const std::vector<std::string> lines = readTextLines(dir / "K2.pdt");
    const std::vector<std::string> expected = {
        "00      レベル２地震時の不規則な形状を等分布荷重および三角形分布荷重に換算する",
        "$0  完底変1.pfm",
        "00   -43.610",
        "01   - ",
        "02   161.290",
        "03     2.850",
        "04   -291.98",
        "05  -161.290",
        "06   - ",
        "07   161.290",
        "08     0.975",
        "09   -157.26",
        "10   -449.24",
        "11   -161.29",
        "12  ( -449.24)",
        "13     3.825",
        "14  ( -161.29)",
        "15    -73.61",
        "$0  1行.pfm",
        "00        （換算荷重の面積と両端まわりのモーメントは実荷重を下回らない）",
        "$0  1行.pfm",
        "00        下向き  面積 449.24kN/m  左端まわり 1020.58  右端まわり 697.77kN・m/m",
        "$0  1行.pfm",
        "00          実荷重を下回らないよう割増す -73.61 ～ -161.29kN/m2 → -73.61 ～ "
        "-172.47kN/m2",
    };
    const auto at = std::search(lines.begin(), lines.end(), expected.begin(), expected.end());
    ASSERT_NE(at, lines.end()) << "the derivation of room C of the level-2 earthquake";
    EXPECT_NE(at[expected.size()].find("KK底KJi01.pzk"), std::string::npos);
}

}  // namespace
}  // namespace zuv::design
