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
#include "figures/text_boxes.h"
#include "platform/text_file.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

// A trapezoid a..b over L (magnitudes): its load and its moments about its
// left and right end.
struct Trapezoid {
    double area, aboutLeft, aboutRight;
};
Trapezoid trapezoid(double a, double b, double L) {
    return {(a + b) * L / 2, L * L * (a + 2 * b) / 6, L * L * (2 * a + b) / 6};
}

// The bundled head caisson, head direction, wave crest at H.W.L (case 1),
// room 2 (4.21 to 8.07 m of the 20 m slab along the face line, L = 3.86),
// where no reaction ends. By hand:
//   D + F = -(22.6 x 0.5 + 18 x 18.2 + 24.5 x 0.8) + 10.1 x (1.6 + 17) =
//   -358.50 + 187.86 = -170.64; the calm reaction R = 265 over the whole
//   slab, so D0 = 94.36. The wave's reaction R' = 585 (x - 4) / 16 from
//   its end at 4.0: 7.68 at 4.21, 148.81 at 8.07; ΔR' = R' - 265 < 0
//   throughout. The uplift U = 39.27 (1 - x / 20): 31.00 and 23.42.
//   W' = D0 + ΔR' + U = -170.64 + R' + U: -131.96 at 4.21, 1.59 at 8.07,
//   0 at 4.21 + 3.814 (W' rises by 34.60 per m).
//   W' downward (ΔR' downward too): W = 0.9 D0 + 1.2 ΔR' + 0.8 U, the fall
//   of the reaction limited to 1.1 x 265 = 291.5 while 1.2 |ΔR'| is more,
//   up to R' = 22.08, 0.394 into the room: W = 84.92 - 291.5 + 0.8 U,
//   -181.78 at 4.21 and -182.39 at 0.394; beyond, -37.72 just before W'
//   turns (R' = 147.12, U = 23.52: 84.92 - 141.46 + 18.81).
//   W' upward: W = 1.1 D0 + 0.8 ΔR' + 1.2 U: 37.71 just after it turns,
//   38.95 at 8.07 (103.80 - 92.95 + 28.11). W steps from -37.72 to 37.71.
//   Downward: 0.394 x (181.78 + 182.39) / 2 + 3.420 x (182.39 + 37.72) /
//   2 = 71.72 + 376.38 = 448.10; about 4.21: 0.394² x (181.78 + 2 x
//   182.39) / 6 + 0.394 x 376.38 + 3.420² x (182.39 + 2 x 37.72) / 6 =
//   14.13 + 148.25 + 502.59 = 664.97; about 8.07: 448.10 x 3.86 - 664.97 =
//   1064.70. The trapezoid of equal area keeping 181.78: 2 x 448.11 / 3.86
//   - 181.78 = 50.40; 14.900 x (2 x 181.78 + 50.40) / 6 = 1027.97 about
//   8.07, 36.73 short: the end at 4.21 rises by 3 x 36.73 / 14.900 = 7.40,
//   (-189.18, -50.40).
//   Upward, the last 0.046 m from 37.71 to 38.95: 1.76 of load; keeping
//   38.95, 2 x 1.76 / 3.86 - 38.95 = -38.04, downward, so 0: (0, 38.95).
// The ends factored one by one gave -181.78 and 38.95, which the downward
// face takes as the triangle (-181.78, 0): 350.84 of load (78.3 % of
// 448.10) and 14.900 x 181.78 / 6 = 451.41 about 4.21, 67.9 % of 664.97.
TEST(FactorChangeSpan, HeadRoomWhereTheCombinedLoadTurnsCarriesItsFactoredRealLoads) {
    zuv::test::TempDir dir;
    ASSERT_TRUE(zuv::test::calculatedSample("breakwater_head.zuv", dir.path()));
    const zuv::test::ParsedFigure f = zuv::test::parseFigureFile(dir / "KBW11.pzk");
    for (const char* text : {"-189.18", "-50.40", "38.95"})
        EXPECT_TRUE(zuv::test::labelledBeside(f, text)) << text;

    const double L = 3.86;
    const Trapezoid down = trapezoid(189.18, 50.40, L), up = trapezoid(0, 38.95, L);
    EXPECT_GE(down.area, 448.10);
    EXPECT_GE(down.aboutLeft, 664.97);
    EXPECT_GE(down.aboutRight, 1064.70);
    EXPECT_GE(up.area, 1.76);
    // The triangle of the ends factored one by one did not carry it.
    EXPECT_LT(trapezoid(181.78, 0, L).aboutLeft, 0.7 * 664.97);

    const std::vector<std::string> lines = readTextLines(dir / "K2.pdt");
    const std::vector<std::string> expected = {
        "00      設計荷重を荷重係数の変わる区間で台形荷重に換算する（２室）",
        "$0  1行.pfm",
        "00        段差・折れ点のある荷重を向きごとに台形荷重に換算する",
        "$0  1行.pfm",
        "00        （換算荷重の面積と両端まわりのモーメントは実荷重を下回らない）",
        "$0  1行.pfm",
        "00        荷重  0.000m -181.78  0.394m -182.39  3.814m -37.71→37.71  3.860m 38.95",
        "$0  1行.pfm",
        "00        上向き  面積 1.76kN/m  左端まわり 6.76  右端まわり 0.04kN・m/m",
        "$0  1行.pfm",
        "00          面積の等しい台形荷重 -38.04 ～ 38.95kN/m2",
        "$0  1行.pfm",
        "00          実荷重を下回らないよう割増す 0.00 ～ 38.95kN/m2",
        "$0  1行.pfm",
        "00        下向き  面積 448.11kN/m  左端まわり 665.01  右端まわり 1064.70kN・m/m",
        "$0  1行.pfm",
        "00          面積の等しい台形荷重 -181.78 ～ -50.40kN/m2",
        "$0  1行.pfm",
        "00          実荷重を下回らないよう割増す -189.18 ～ -50.40kN/m2",
    };
    const auto at = std::search(lines.begin(), lines.end(), expected.begin(), expected.end());
    ASSERT_NE(at, lines.end()) << "the derivation of room 2 of case 1, head direction";
    // ... right before the figure it derives.
    EXPECT_NE(at[expected.size()].find("KBW11.pzk"), std::string::npos);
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
