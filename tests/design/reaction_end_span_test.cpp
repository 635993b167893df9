// The room of a limit-state breakwater-head caisson where the calm and the
// wave reactions end: its design load is never below the method's value
// nor below the factored real loads. Three layouts of the bundled head
// caisson, written with the program's data-file writer and calculated from
// the file as zuv-calc calculates it, differ from the sample only in where
// the calm reaction of case 19 and the wave crest's of case 3 end in room B
// (5.675 to 10.0 m of the 20.0 m slab across the face line) and in the
// option for convex parts (the nearer end). The design load W of room B is
// read from the figure KBW30.pzk and from the comparison K2.pdt prints
// before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "calculated_sample.h"
#include "data/number_text.h"
#include "figures/text_boxes.h"
#include "platform/text_file.h"
#include "slab_comparison_block.h"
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
    // By hand (below): the load of the factored real loads of the room
    // (kN/m) with its moments about the seaward wall (x = 5.675) and the
    // landward wall (x = 10.0) (kN·m/m); the method's value, the least
    // trapezoid that carries the real loads and the design load, each at
    // the seaward and the landward wall (downward, kN/m2); where the design
    // load comes from.
    double area, aboutSeaward, aboutLandward;
    double method[2], least[2], design[2];
    const char* source;
};

// By hand, room B of case 3 (wave crest at M.W.L +0.8), L = 4.325 m, L² =
// 18.706:
//   D + F = -(22.6 x 0.5 + 18 x 18.2 + 24.5 x 0.8) + 10.1 x (0.8 + 17) =
//   -358.50 + 179.78 = -178.72 (lid, fill, slab; water up to M.W.L).
//   U, 53.7 at 1.0 falling to 0 at 19.0: 39.75 at 5.675 and 26.85 at 10.0,
//   straight between.
//   Factors: W' downward throughout, so self-weight 0.9 and uplift 0.8; the
//   change 0.8 where it is upward, 1.2 where it is downward, limited by
//   1.1 |R| where 1.1 |R| < 1.2 |ΔR'|.
//   W = 0.9 (D + F + R) + γΔR (R' - R) + 0.8 U.
// The method factors W at the room's ends and where the wave's reaction
// ends (the calm one's where only it ends), each component read on its
// three points (the calm reaction and D0 on their chord), and converts the
// three points by the trapezoid of equal area keeping the larger end (or
// the option's shape of a convex part). The least trapezoid a..b that
// carries the real loads reaches a + 2b = 6 x (about 5.675) / 18.706 and
// 2a + b = 6 x (about 10.0) / 18.706.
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
//   The method: -62.38, -47.43 at 8.0, -42.30, keeping -62.38: A =
//   r(-109.81 x 2.325 / 2) + (-89.73) = -217.38, 2 x -217.38 / 4.325 +
//   62.38 = -38.14: (-62.38, -38.14), 217.38 of load, 97.4 % of the real.
//   Least: 6 x 447.46 / 18.706 = 143.53, 6 x 518.27 / 18.706 = 166.24, a =
//   (2 x 166.24 - 143.53) / 3 = 62.98, b = (2 x 143.53 - 166.24) / 3 =
//   40.27, up to (62.99, 40.28): larger at both ends.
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
//   The method: at 6.2 D0 on its chord -178.72 + 0.525 x 119.85 / 3.625 =
//   -161.36, ΔR' 69.45 - 17.36 = 52.09: 0.9 x -161.36 + 0.8 x 52.09 + 0.8
//   x 38.18 = -73.01; -129.05, -73.01 at 6.2, -52.09 keeping -129.05: A =
//   -53.04 - 237.69 = -290.73, 2 x -290.73 / 4.325 + 129.05 = -5.39.
//   Least: 6 x 580.95 / 18.706 = 186.34, 6 x 766.88 / 18.706 = 245.98, a =
//   101.87, b = 42.24; the larger at each end (-129.05, -42.24).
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
//   The method: -129.05, -140.81 at 9.6 (the wave's end, where ΔR' =
//   -127.98), -131.51: a convex part, which the option moves to the nearer
//   (landward) end: (-129.05, -140.81), 583.57 of load, 85.8 % of the real.
//   Least: 6 x 1491.49 / 18.706 = 478.40, 6 x 1425.04 / 18.706 = 457.09,
//   a = 145.26, b = 166.57, up to (145.27, 166.58): larger at both ends.
const Layout kLayouts[] = {
    {"room",
     12.0,
     202.05,
     69.45,
     16.0,
     223.29,
     447.46,
     518.27,
     {62.38, 38.14},
     {62.99, 40.28},
     {62.99, 40.28},
     "最小の換算荷重"},
    {"same",
     10.7,
     202.05,
     69.45,
     13.8,
     311.64,
     580.95,
     766.88,
     {129.05, 5.39},
     {101.88, 42.24},
     {129.05, 42.24},
     "両端で大きい方"},
    {"same2",
     13.7,
     300.0,
     40.0,
     10.4,
     674.34,
     1491.49,
     1425.04,
     {129.05, 140.81},
     {145.27, 166.58},
     {145.27, 166.58},
     "最小の換算荷重"},
};

std::string downward(double v) { return data::formatFixed(-v, 2); }

TEST(ReactionEndSpan, RoomWhereBothReactionsEndIsBelowNeitherTheMethodNorTheRealLoads) {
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

        // K2 prints the comparison of the room before its figure: the real
        // downward load, the method's value, the least carrying load and the
        // design load.
        const auto f = zuv::test::comparisonBefore(dir / "K2.pdt", "KBW30.pzk", "（Ｂ室）");
        ASSERT_FALSE(f.empty());
        EXPECT_EQ(f.at("10"), "下向き");
        EXPECT_EQ(f.at("11"), data::formatFixed(c.area, 2));
        EXPECT_EQ(f.at("12"), data::formatFixed(c.aboutSeaward, 2));
        EXPECT_EQ(f.at("13"), data::formatFixed(c.aboutLandward, 2));
        EXPECT_EQ(f.at("14"), downward(c.method[0]));
        EXPECT_EQ(f.at("15"), downward(c.method[1]));
        EXPECT_EQ(f.at("19"), downward(c.least[0]));
        EXPECT_EQ(f.at("20"), downward(c.least[1]));
        EXPECT_EQ(f.at("24"), downward(c.design[0]));
        EXPECT_EQ(f.at("25"), downward(c.design[1]));
        EXPECT_EQ(f.at("26"), c.source);

        // The design-load row of KBW30 shows the room's two values; a value
        // raised above the method's is labelled as the converted value it
        // is.
        const zuv::test::ParsedFigure fig = zuv::test::parseFigureFile(dir / "KBW30.pzk");
        for (int j = 0; j <= 1; ++j) {
            const std::string text = downward(c.design[j]);
            ASSERT_NE(fig.text(text), nullptr) << text;
            EXPECT_EQ(zuv::test::labelledBeside(fig, text), c.design[j] != c.method[j]) << text;
        }

        // The printed trapezoid carries the real loads: their load and their
        // moment about either wall, or more; and no end lies below the
        // method's value.
        const double L = 4.325, a = c.design[0], b = c.design[1];
        EXPECT_GE((a + b) * L / 2, c.area);
        EXPECT_GE(L * L * (a + 2 * b) / 6, c.aboutSeaward);
        EXPECT_GE(L * L * (2 * a + b) / 6, c.aboutLandward);
        EXPECT_GE(a, c.method[0]);
        EXPECT_GE(b, c.method[1]);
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
//     W = -291.5 + 0.9 x 94.36 + 0.8 U: -175.57 at 5.675, -177.03 at 6.305
//         (the wave's reaction, starting at 5.8, does not enter it: the
//         line printed has no point there);
//   beyond it W = 0.9 x 94.36 + 1.2 ΔR' + 0.8 U, -39.89 at 9.042;
//   W' upward: W = 1.1 x 94.36 + 0.8 ΔR' + 1.2 U, 39.89 at 9.042, 70.04
//   at 10.0 (the factors change with the sign of W', W steps there).
//   Downward, each part's load times the lever of its centroid: 21.96 x
//   0.063 + 89.17 x 0.378 + 296.83 x 1.710 = 542.77 about 5.675, of A =
//   21.96 + 89.17 + 296.83 = 407.96 (r((175.57 + 175.86) x 0.125 / 2) and
//   so on); about 10.0 407.96 x 4.325 - 542.77 = 1221.68.
//   Upward: 39.89 to 70.04 over the last 0.958: A = 52.65 at 3.890 from
//   5.675, 204.80 about it, 22.91 about 10.0.
// The method converts the reaction change on its three points (-265, -265
// at 5.8, -81.47) by the trapezoid of equal area keeping -265: (-265,
// -86.78), and factors the ends one by one: -291.5 + 0.9 x 94.36 + 0.8 x
// 38.76 = -175.57 (the limit) and, W' = 94.36 - 86.78 + 26.18 upward, 1.1 x
// 94.36 + 0.8 x -86.78 + 1.2 x 26.18 = 65.79, taken by the
// faces as the triangles (-175.57, 0), 379.67 of load, 93.1 % of the real,
// and 18.706 x 2 x 175.57 / 6 = 1094.72 about the landward wall, 89.6 % of
// 1221.68; and (0, 65.79), 142.27, 410.21 and 205.11, which carries the
// upward load. The least downward load: 6 x 542.77 / 18.706 = 174.10, 6 x
// 1221.68 / 18.706 = 391.86, b = (2 x 174.10 - 391.86) / 3 < 0, so the
// triangle from the seaward wall, a = 391.86 / 2 = 195.93, up to 195.94:
// (-195.94, 0), larger than the method's. The least upward load, the
// triangle max(22.91 x 6, 204.80 x 3) / 18.706 = 32.85 at the landward
// wall, is below the method's 65.79, which stands.
TEST(ReactionEndSpan, WaveSpanOfTheBundledBreakwaterCarriesItsFactoredRealLoads) {
    zuv::test::TempDir dir;
    ASSERT_TRUE(zuv::test::calculatedSample("breakwater.zuv", dir.path()));
    const auto c = zuv::test::comparisonBefore(dir / "K2.pdt", "KBW10.pzk", "（Ｂ室）");
    ASSERT_FALSE(c.empty()) << "the comparison of room B of case 1";
    const std::map<std::string, std::string> expected = {
        {"10", "上向き"},
        {"11", "52.65"},
        {"12", "204.80"},
        {"13", "22.91"},
        {"14", "0.00"},
        {"15", "65.79"},
        {"19", "0.00"},
        {"20", "32.85"},
        {"24", "0.00"},
        {"25", "65.79"},
        {"26", "計算法の値"},
        {"30", "下向き"},
        {"31", "407.96"},
        {"32", "542.77"},
        {"33", "1221.68"},
        {"34", "-175.57"},
        {"35", "0.00"},
        {"36", "379.67"},
        {"38", "1094.72"},
        {"39", "-195.94"},
        {"40", "0.00"},
        {"44", "-195.94"},
        {"45", "0.00"},
        {"46", "最小の換算荷重"},
        {"47", "計算法の値の右端まわりのモーメント 1094.72 は実荷重の 1221.68 の 89.6％"}};
    for (const auto& [code, value] : expected) EXPECT_EQ(c.at(code), value) << code;
    EXPECT_EQ(c.at("01"), "0.000m -175.57  0.630m -177.03  3.367m -39.89→39.89  4.325m 70.04");

    const zuv::test::ParsedFigure f = zuv::test::parseFigureFile(dir / "KBW10.pzk");
    for (const char* text : {"-195.94", "65.79"}) EXPECT_NE(f.text(text), nullptr) << text;
    const double L = 4.325;
    EXPECT_GE(195.94 * L / 2, 407.96);
    EXPECT_GE(L * L * 195.94 / 6, 542.77);
    EXPECT_GE(L * L * 2 * 195.94 / 6, 1221.68);
}

}  // namespace
}  // namespace zuv::design
