// The room of a limit-state breakwater-head caisson where the calm and the
// wave reactions end: its design load is never below the factored real
// loads. Three layouts of the bundled head caisson, written with the
// program's data-file writer and calculated from the file as zuv-calc
// calculates it, differ from the sample only in where the calm reaction of
// case 19 and the wave crest's of case 3 end in room B (5.675 to 10.0 m of
// the 20.0 m slab across the face line) and in the option for convex parts
// (the nearer end). The design load W of room B is read from the figure
// KBW30.pzk and from the derivation that K2.pdt prints beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calculated_sample.h"
#include "data/number_text.h"
#include "figures/text_boxes.h"
#include "platform/text_file.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using zuv::test::FigureCommand;

// One layout: the calm reaction rises from 119.85 where it ends to 319.65 at
// the landward edge (width from the landward edge); the wave's from its
// smaller value where it ends to its larger at the landward edge.
struct Layout {
    const char* name;
    double calmWidth;
    double waveLarger, waveSmaller, waveWidth;
    // By hand (below): W at the room's two walls as printed, and the load of
    // the factored real loads of the room (kN/m) with its moments about the
    // seaward wall (x = 5.675) and the landward wall (x = 10.0) (kN·m/m).
    double seaward, landward;
    double area, aboutSeaward, aboutLandward;
    // The derivation K2.pdt prints for the room (the fields of its lines).
    std::vector<std::string> derivation;
};

// By hand, room B of case 3 (wave crest at M.W.L +0.8), L = 4.325 m:
//   D + F = -(22.6 x 0.5 + 18 x 18.2 + 24.5 x 0.8) + 10.1 x (0.8 + 17) =
//   -358.50 + 179.78 = -178.72 (lid, fill, slab; water up to M.W.L).
//   U, 53.7 at 1.0 falling to 0 at 19.0: 39.75 at 5.675 and 26.85 at 10.0,
//   straight between.
//   Factors: W' downward throughout, so self-weight 0.9 and uplift 0.8; the
//   change 0.8 where it is upward, 1.2 where it is downward, limited by
//   1.1 |R| where 1.1 |R| < 1.2 |ΔR'|.
//   W = 0.9 (D + F + R) + γΔR (R' - R) + 0.8 U.
//
// "room": calm reaction ending at 8.0 (width 12.0), 119.85 there, 153.15 at
//   10.0; the wave's ending at 4.0 in room A (69.45, 202.05, width 16.0):
//   83.33 at 5.675, 119.18 at 10.0, 102.60 at 8.0. U at 8.0 = 32.82.
//   5.675: -160.848 + 0.8 x (83.33 + 39.75) = -62.38;
//   8.0, no calm reaction yet: -160.848 + 0.8 x (102.60 + 32.82) = -52.51;
//   8.0, calm reaction 119.85: 0.9 x -58.87 + 1.2 x -17.25 + 0.8 x 32.82 =
//       -47.43 (1.1 x 119.85 far above 1.2 x 17.25: no limit);
//   10.0: 0.9 x -25.57 + 1.2 x (119.18 - 153.15) + 0.8 x 26.85 = -42.30.
//   A = r((62.38 + 52.51) x 2.325 / 2) + (47.43 + 42.30) x 2.0 / 2 = 133.56
//   + 89.73 = 223.29; about 5.675: 2.325^2 x (62.38 + 2 x 52.51) / 6 +
//   2.325 x 89.73 + 2.0^2 x (47.43 + 2 x 42.30) / 6 = 150.82 + 208.62 +
//   88.02 = 447.46; about 10.0: 223.29 x 4.325 - 447.46 = 518.27.
//   The trapezoid of equal area keeping -62.38: 2 x 223.29 / 4.325 - 62.38
//   = -40.88, 18.706 x (2 x 62.38 + 40.88) / 6 = 516.40 about 10.0, 1.87
//   short: the seaward end rises by 3 x 1.87 / 18.706 = 0.30: (-62.68,
//   -40.88). The chord of the three points gave (-62.38, -38.14): 217.39,
//   97.4 % of the real loads.
// "same": calm reaction ending at 9.3 (width 10.7), 119.85 there, 132.92
//   at 10.0; the wave's at 6.2 (width 13.8), 69.45 there, 105.96 at 10.0,
//   99.23 at 9.3. U = 38.18 at 6.2, 28.94 at 9.3.
//   5.675 and 6.2, neither reaction: -160.848 + 0.8 U = -129.05, -130.30;
//   6.2 and 9.3, the wave's alone: -160.848 + 0.8 x (69.45 + 38.18) =
//       -74.74, -160.848 + 0.8 x (99.23 + 28.94) = -58.31;
//   9.3 and 10.0, both: 0.9 x -58.87 + 1.2 x -20.62 + 0.8 x 28.94 = -54.57,
//       0.9 x -45.80 + 1.2 x -26.96 + 0.8 x 26.85 = -52.09.
//   A = 68.08 + 206.23 + 37.33 = 311.64; about 5.675: 17.90 + 414.76 +
//   148.29 = 580.95; about 10.0: 311.64 x 4.325 - 580.95 = 766.88.
//   Keeping -129.05: 2 x 311.64 / 4.325 - 129.05 = -15.06, 18.706 x
//   (129.05 + 2 x 15.06) / 6 = 496.23 about 5.675, 84.72 short: the
//   landward end rises by 3 x 84.72 / 18.706 = 13.59: (-129.05, -28.65).
//   The chord gave (-129.05, -5.39): 290.72, 93.3 %.
// "same2": calm reaction ending at 6.3 (width 13.7), 119.85 there, 173.81
//   at 10.0, 167.98 at 9.6; the wave's at 9.6 with 40 (300, width 10.4),
//   50 at 10.0. U = 37.89 at 6.3, 28.04 at 9.6.
//   5.675 and 6.3: -129.05, -160.848 + 0.8 x 37.89 = -130.54;
//   6.3 and 9.6, the calm reaction alone, its fall limited (1.1 R < 1.2 R):
//       0.9 (D + F) - 0.2 R + 0.8 U = -160.848 - 23.97 + 30.31 = -154.51,
//       -160.848 - 33.60 + 22.43 = -172.01;
//   9.6 and 10.0, both (1.1 x 167.98 > 1.2 x 127.98, no limit):
//       0.9 x -10.74 + 1.2 x (40 - 167.98) + 0.8 x 28.04 = -140.81,
//       0.9 x -4.91 + 1.2 x (50 - 173.81) + 0.8 x 26.85 = -131.51.
//   A = 81.12 + 538.76 + 54.46 = 674.34; about 5.675: 25.40 + 1241.56 +
//   224.54 = 1491.49; about 10.0: 674.34 x 4.325 - 1491.49 = 1425.04.
//   Keeping the larger end -131.51: 2 x 674.34 / 4.325 - 131.51 = -180.32,
//   18.706 x (180.32 + 2 x 131.51) / 6 = 1382.15 about 5.675, 109.34
//   short: the landward end rises by 3 x 109.34 / 18.706 = 17.54:
//   (-180.32, -149.05). The option's end moved to the nearer end gave
//   (-140.81, -131.51): 588.89, 87.3 %.
const Layout kLayouts[] = {
    {"room",
     12.0,
     202.05,
     69.45,
     16.0,
     -62.68,
     -40.88,
     223.29,
     447.46,
     518.27,
     {"      荷重  0.000m -62.38  2.325m -52.51→-47.43  4.325m -42.30",
      "      下向き  面積 223.29kN/m  左端まわり 447.46  右端まわり 518.27kN・m/m",
      "        面積の等しい台形荷重 -62.38 ～ -40.88kN/m2",
      "        実荷重を下回らないよう割増す -62.68 ～ -40.88kN/m2"}},
    {"same",
     10.7,
     202.05,
     69.45,
     13.8,
     -129.05,
     -28.65,
     311.64,
     580.95,
     766.88,
     {"      荷重  0.000m -129.05  0.525m -130.30→-74.74  3.625m -58.31→-54.57  4.325m "
      "-52.09",
      "      下向き  面積 311.64kN/m  左端まわり 580.95  右端まわり 766.88kN・m/m",
      "        面積の等しい台形荷重 -129.05 ～ -15.06kN/m2",
      "        実荷重を下回らないよう割増す -129.05 ～ -28.65kN/m2"}},
    {"same2",
     13.7,
     300.0,
     40.0,
     10.4,
     -180.32,
     -149.05,
     674.34,
     1491.49,
     1425.04,
     {"      荷重  0.000m -129.05  0.625m -130.54→-154.51  3.925m -172.01→-140.81  4.325m "
      "-131.51",
      "      下向き  面積 674.34kN/m  左端まわり 1491.49  右端まわり 1425.04kN・m/m",
      "        面積の等しい台形荷重 -180.32 ～ -131.51kN/m2",
      "        実荷重を下回らないよう割増す -180.32 ～ -149.05kN/m2"}},
};

// The printed fields of the lines of K2.pdt from the note of room B's
// conversion up to the reference line of KBW30.pzk.
std::vector<std::string> roomDerivation(const std::filesystem::path& k2) {
    const std::vector<std::string> lines = readTextLines(k2);
    const auto figure = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("KBW30.pzk") != std::string::npos;
    });
    std::vector<std::string> out;
    if (figure == lines.end()) return out;
    auto note = figure;
    while (note != lines.begin() && note->find("（Ｂ室）") == std::string::npos) --note;
    if (note == lines.begin()) return out;
    for (auto l = note + 1; l != figure; ++l)
        if (l->rfind("00  ", 0) == 0) out.push_back(l->substr(4));
    return out;
}

TEST(ReactionEndSpan, RoomWhereBothReactionsEndIsNeverBelowTheFactoredRealLoads) {
    for (const Layout& c : kLayouts) {
        SCOPED_TRACE(c.name);
        zuv::test::TempDir dir;
        auto d = zuv::test::writtenSample(
            "breakwater_head.zuv", dir.path(), std::string(c.name) + ".zuv",
            [&](data::DesignData& m) {
                m.TotsuShoriTeiban = data::TotsuShoriKbn::Idou;
                m.HanryokuData(19, 0) = {319.65, 119.85, c.calmWidth, 1};
                m.HanryokuData(3, 0) = {c.waveLarger, c.waveSmaller, c.waveWidth, 1};
            });
        ASSERT_TRUE(d);
        ASSERT_TRUE(zuv::test::calculate(*d));

        // The design-load row of KBW30 shows the room's two values, each
        // labelled beside it as the converted value it is.
        const zuv::test::ParsedFigure f = zuv::test::parseFigureFile(dir / "KBW30.pzk");
        for (const double v : {c.seaward, c.landward}) {
            const std::string text = data::formatFixed(v, 2);
            ASSERT_NE(f.text(text), nullptr) << text;
            EXPECT_TRUE(zuv::test::labelledBeside(f, text)) << text;
        }

        // The printed trapezoid carries the real loads: their load and their
        // moment about either wall, or more.
        const double L = 4.325, a = -c.seaward, b = -c.landward;
        EXPECT_GE((a + b) * L / 2, c.area);
        EXPECT_GE(L * L * (a + 2 * b) / 6, c.aboutSeaward);
        EXPECT_GE(L * L * (2 * a + b) / 6, c.aboutLandward);

        // K2 prints how the room's load was converted.
        const std::vector<std::string> printed = roomDerivation(dir / "K2.pdt");
        for (const std::string& line : c.derivation)
            EXPECT_NE(std::find(printed.begin(), printed.end(), line), printed.end()) << line;
    }
}

// The bundled breakwater, wave crest at H.W.L +1.6 (case 1): the wave's
// reaction ends in room B (5.675 to 10.0 m), the calm one covers the slab.
// By hand, L = 4.325 m:
//   D + F = -358.50 + 10.1 x 18.6 = -170.64; R = 265 (calm, H.W.L), so D0 =
//   94.36; R' falls from 620.5 at the landward edge to 0 at 14.2 m from it
//   (x = 5.8): 0 up to 5.8, 183.53 at 10.0; ΔR' = R' - 265. U falls from
//   52.36 at 1.0 to 0 at 19.0: 38.76 at 5.675, 26.18 at 10.0.
//   W' = D0 + ΔR' + U = -170.64 + R' + U: downward up to x = 9.042 (R' =
//   141.68, U = 28.97), upward beyond.
//   While both ΔR' and W' act downward the fall of the reaction is limited
//   where 1.1 x 265 = 291.5 < 1.2 |ΔR'|, up to R' = 22.08, x = 6.305:
//     W = -291.5 + 0.9 x 94.36 + 0.8 U: -175.57 at 5.675, -175.86 at 5.8,
//         -177.03 at 6.305;
//   beyond it W = 0.9 x 94.36 + 1.2 ΔR' + 0.8 U, -39.89 at 9.042;
//   W' upward: W = 1.1 x 94.36 + 0.8 ΔR' + 1.2 U, 39.89 at 9.042, 70.04
//   at 10.0 (the factors change with the sign of W', W steps there).
//   Downward, each part's load times the lever of its centroid: 21.96 x
//   0.063 + 89.17 x 0.378 + 296.83 x 1.710 = 542.77 about 5.675, of A =
//   21.96 + 89.17 + 296.83 = 407.96 (r((175.57 + 175.86) x 0.125 / 2) and
//   so on); about 10.0 407.96 x 4.325 - 542.77 = 1221.68. Keeping 175.57,
//   2 x 407.96 / 4.325 - 175.57 = 13.08; 18.706 x (2 x 175.57 + 13.08) / 6
//   = 1135.49 about 10.0, 86.19 short: the seaward end rises by 3 x 86.19
//   / 18.706 = 13.83: (-189.40, -13.08).
//   Upward: 39.89 to 70.04 over the last 0.958: A = 52.65 at 3.890 from
//   5.675, 204.80 about it, 22.91 about 10.0; keeping 70.04, 2 x 52.65 /
//   4.325 - 70.04 = -45.69, downward, so 0: (0, 70.04), 151.46 of load,
//   436.70 and 218.35 about the walls.
// The ends factored one by one gave (-175.57, 65.79), taken by each face as
// the triangles (-175.57, 0) and (0, 65.79): a downward load of 379.67,
// 93.1 % of the real 407.96, with 1094.70 about the landward wall, 89.6 %
// of 1221.68.
TEST(ReactionEndSpan, WaveSpanOfTheBundledBreakwaterCarriesItsFactoredRealLoads) {
    zuv::test::TempDir dir;
    ASSERT_TRUE(zuv::test::calculatedSample("breakwater.zuv", dir.path()));
    const zuv::test::ParsedFigure f = zuv::test::parseFigureFile(dir / "KBW10.pzk");
    for (const char* text : {"-189.40", "-13.08", "70.04"}) {
        const FigureCommand* value = f.text(text);
        ASSERT_NE(value, nullptr) << text;
    }
    const double L = 4.325;
    const double down[2] = {189.40, 13.08}, up[2] = {0.0, 70.04};
    EXPECT_GE((down[0] + down[1]) * L / 2, 407.96);
    EXPECT_GE(L * L * (down[0] + 2 * down[1]) / 6, 542.77);
    EXPECT_GE(L * L * (2 * down[0] + down[1]) / 6, 1221.68);
    EXPECT_GE((up[0] + up[1]) * L / 2, 52.65);
    EXPECT_GE(L * L * (up[0] + 2 * up[1]) / 6, 204.80);
    EXPECT_GE(L * L * (2 * up[0] + up[1]) / 6, 22.91);

    const std::vector<std::string> lines = readTextLines(dir / "K2.pdt");
    const std::vector<std::string> expected = {
        "$0  1行.pfm",
        "00      設計荷重を反力の終わる区間で台形荷重に換算する（Ｂ室）",
        "$0  1行.pfm",
        "00        段差・折れ点のある荷重を向きごとに台形荷重に換算する",
        "$0  1行.pfm",
        "00        （換算荷重の面積と両端まわりのモーメントは実荷重を下回らない）",
        "$0  1行.pfm",
        "00        荷重  0.000m -175.57  0.125m -175.86  0.630m -177.03  3.367m -39.89→39.89",
        "$0  1行.pfm",
        "00              4.325m 70.04",
        "$0  1行.pfm",
        "00        上向き  面積 52.65kN/m  左端まわり 204.80  右端まわり 22.91kN・m/m",
        "$0  1行.pfm",
        "00          面積の等しい台形荷重 -45.69 ～ 70.04kN/m2",
        "$0  1行.pfm",
        "00          実荷重を下回らないよう割増す 0.00 ～ 70.04kN/m2",
        "$0  1行.pfm",
        "00        下向き  面積 407.96kN/m  左端まわり 542.77  右端まわり 1221.68kN・m/m",
        "$0  1行.pfm",
        "00          面積の等しい台形荷重 -175.57 ～ -13.08kN/m2",
        "$0  1行.pfm",
        "00          実荷重を下回らないよう割増す -189.40 ～ -13.08kN/m2",
    };
    const auto at = std::search(lines.begin(), lines.end(), expected.begin(), expected.end());
    ASSERT_NE(at, lines.end()) << "the derivation of room B of case 1";
    // ... right before the figure it derives.
    EXPECT_NE(at[expected.size()].find("KBW10.pzk"), std::string::npos);
}

}  // namespace
}  // namespace zuv::design
