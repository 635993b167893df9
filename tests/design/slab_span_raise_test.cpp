// Bottom-slab spans of calculated caissons, as the engineer reads them: the
// design load in the figure of the design load and the comparison K2.pdt
// prints before it (完底比: the real load of each face, the method's value,
// the least load that carries the real one, the design load and where it
// comes from), against the loads worked by hand from the inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "calculated_sample.h"
#include "data/data_session.h"
#include "data/khyo_table.h"
#include "data/tekkin_table.h"
#include "figures/text_boxes.h"
#include "platform/text_file.h"
#include "slab_comparison_block.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using zuv::test::FigureCommand;

// Whether the figure shows `value` with the formula `label` on the same
// vertical (the formula line of its row).
bool labelled(const zuv::test::ParsedFigure& f, const std::string& value,
              const std::string& label) {
    const FigureCommand* v = f.text(value);
    if (!v) return false;
    return std::any_of(f.commands.begin(), f.commands.end(), [&](const FigureCommand& k) {
        return k.letter == 'K' && k.text == label && k.tokens[0] == v->tokens[0];
    });
}

// The bundled head caisson, head direction, wave crest at H.W.L (case 1),
// room 2 (4.21 to 8.07 m of the 20 m slab along the face line, L = 3.86,
// L² = 14.900), where no reaction ends. By hand:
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
//   -181.78 at 4.21 and -182.39 at 0.394; beyond, -37.71 just before W'
//   turns (R' = 147.12, U = 23.52: 84.92 - 141.46 + 18.81).
//   W' upward: W = 1.1 D0 + 0.8 ΔR' + 1.2 U: 37.71 just after it turns,
//   38.95 at 8.07 (103.80 - 92.95 + 28.11). W steps from -37.71 to 37.71.
//   Downward: 0.394 x (181.78 + 182.39) / 2 + 3.420 x (182.39 + 37.71) /
//   2 = 71.72 + 376.39 = 448.11; about 4.21: 0.394² x (181.78 + 2 x
//   182.39) / 6 + 0.394 x 376.39 + 3.420² x (182.39 + 2 x 37.71) / 6 =
//   14.13 + 148.30 + 502.58 = 665.01; about 8.07: 448.11 x 3.86 - 665.01 =
//   1064.70. Upward, the last 0.046 m from 37.71 to 38.95: 1.76 of load,
//   6.76 about 4.21 and 0.04 about 8.07.
// The method factors the ends one by one: -181.78 and 38.95, which the
// faces take as the triangles (-181.78, 0) downward, 350.84 of load and
// 14.900 x 181.78 / 6 = 451.41 about 4.21 (67.9 % of 665.01), and (0,
// 38.95) upward, 75.17, 193.45 and 96.72. The least downward trapezoid:
// 6 x 665.01 / 14.900 = 267.79 and 6 x 1064.70 / 14.900 = 428.74, a = (2 x
// 428.74 - 267.79) / 3 = 196.56, b = (2 x 267.79 - 428.74) / 3 = 35.61, up
// to (196.57, 35.62); larger than the method's at both ends: the design
// load. The least upward load, a triangle from the far wall, max(0.04 x 6 /
// 14.900, 6.76 x 3 / 14.900) = 1.37, is below the method's 38.95, which
// carries the upward load and stands.
TEST(SpanDesignLoadInSamples, HeadRoomWhereTheMethodFallsShortTakesTheLeastCarryingLoad) {
    zuv::test::TempDir dir;
    ASSERT_TRUE(zuv::test::calculatedSample("breakwater_head.zuv", dir.path()));
    const auto c = zuv::test::comparisonBefore(dir / "K2.pdt", "KBW11.pzk", "（２室）");
    ASSERT_FALSE(c.empty()) << "the comparison of room 2 before KBW11.pzk";
    const std::map<std::string, std::string> expected = {
        // upward: real, method, least, design
        {"10", "上向き"},
        {"11", "1.76"},
        {"12", "6.76"},
        {"13", "0.04"},
        {"14", "0.00"},
        {"15", "38.95"},
        {"16", "75.17"},
        {"17", "193.45"},
        {"18", "96.72"},
        {"20", "1.37"},
        {"24", "0.00"},
        {"25", "38.95"},
        {"26", "計算法の値"},
        // downward
        {"30", "下向き"},
        {"31", "448.11"},
        {"32", "665.01"},
        {"33", "1064.70"},
        {"34", "-181.78"},
        {"35", "0.00"},
        {"36", "350.84"},
        {"37", "451.41"},
        {"38", "902.82"},
        {"39", "-196.57"},
        {"40", "-35.62"},
        {"44", "-196.57"},
        {"45", "-35.62"},
        {"46", "最小の換算荷重"},
        {"47", "計算法の値の左端まわりのモーメント 451.41 は実荷重の 665.01 の 67.9％"}};
    for (const auto& [code, value] : expected) EXPECT_EQ(c.at(code), value) << code;
    EXPECT_EQ(c.at("01"), "0.000m -181.78  0.394m -182.39  3.814m -37.71→37.71  3.860m 38.95");

    // The figure of the design load draws what the design takes: the
    // raised downward ends labelled, the method's upward end with its
    // formula.
    const zuv::test::ParsedFigure f = zuv::test::parseFigureFile(dir / "KBW11.pzk");
    EXPECT_TRUE(zuv::test::labelledBeside(f, "-196.57"));
    EXPECT_TRUE(zuv::test::labelledBeside(f, "-35.62"));
    EXPECT_TRUE(labelled(f, "38.95", "1.1D\\D0+0.8ΔR+1.2U"));
}

// The bundled quay wall, level-2 earthquake, room C (9.55 to 13.375 m, L =
// 3.825, L² = 14.631), where the reaction ends at 12.4 m without a value,
// every factor 1.0. By hand:
//   W3 = D + F + Qe + R = -313.85 + 157.56 - 5.00 + R: R = 512 (12.4 - x)
//   / 12.4, 117.68 at 9.55, so -43.61 there and -161.29 from 12.4 on: a
//   load of 2.85 x (43.61 + 161.29) / 2 + 0.975 x 161.29 = 291.98 + 157.26
//   = 449.24, about 9.55 2.85² x (43.61 + 2 x 161.29) / 6 + 157.26 x
//   3.3375 = 495.73 + 524.85 = 1020.58, about 13.375 449.24 x 3.825 -
//   1020.58 = 697.77.
// The method converts the three points (-43.61, -161.29 at 2.85, -161.29)
// by the trapezoid of equal area keeping -161.29: 2 x -449.24 / 3.825 +
// 161.29 = -73.61; (73.61, 161.29) has 14.631 x (73.61 + 322.58) / 6 =
// 966.08 about 9.55, 94.7 %. The least trapezoid: 6 x 1020.58 / 14.631 =
// 418.53 and 6 x 697.77 / 14.631 = 286.15, a = (2 x 286.15 - 418.53) / 3
// = 51.26, b = (2 x 418.53 - 286.15) / 3 = 183.64, up to 183.65. The
// larger at each end: (-73.61, -183.65).
TEST(SpanDesignLoadInSamples, QuayWallRoomWhereTheLevel2ReactionEndsTakesTheLargerAtEachEnd) {
    zuv::test::TempDir dir;
    ASSERT_TRUE(zuv::test::calculatedSample("quay_wall.zuv", dir.path()));
    const auto c = zuv::test::comparisonBefore(dir / "K2.pdt", "KK底KJi01.pzk", "（Ｃ室）");
    ASSERT_FALSE(c.empty()) << "the comparison of room C of the level-2 earthquake";
    const std::map<std::string, std::string> expected = {
        {"10", "下向き"},
        {"11", "449.24"},
        {"12", "1020.58"},
        {"13", "697.77"},
        {"14", "-73.61"},
        {"15", "-161.29"},
        {"17", "966.08"},
        {"19", "-51.26"},
        {"20", "-183.65"},
        {"24", "-73.61"},
        {"25", "-183.65"},
        {"26", "両端で大きい方"},
        {"27", "計算法の値の左端まわりのモーメント 966.08 は実荷重の 1020.58 の 94.7％"}};
    for (const auto& [code, value] : expected) EXPECT_EQ(c.at(code), value) << code;
    EXPECT_EQ(c.count("30"), 0u);  // no upward load

    const zuv::test::ParsedFigure f = zuv::test::parseFigureFile(dir / "KK底KJi01.pzk");
    EXPECT_NE(f.text("-183.65"), nullptr);
    EXPECT_NE(f.text("-73.61"), nullptr);
}

// A breakwater-head caisson whose calm reaction of the storm tide (case 19)
// and the trough reaction of case 15 both end in room 2 of the standard
// direction (6.488 to 11.213 m, L = 4.725, L² = 22.326), written with the
// program's writer. Case 15, the serviceability trough at the storm tide
// (2.475 m), every factor 1.0. By hand, from its inputs:
//   D = -(1.15 x 22.85 + 16.025 x 18.35 + 0.65 x 21.35 + 0.775 x 24.15 +
//   9.5) - 12.5 (the additional weight of room 2) = -374.93; F = 10.08 x
//   (2.475 + 16.25) = 188.75; the trough's reaction R' from 107.25 where
//   it ends at 20.901 - 14.35 = 6.551 to 290.25 at 20.901 (12.7526 per m),
//   166.70 at 11.213; the uplift from 62.25 at 1.5 to 40.25 at 20.901
//   (1.13396 per m), 56.59 at 6.488, 56.52 at 6.551 and 51.24 at 11.213.
//   The calm reaction drops out of W = D0 + ΔR' + U = D + F + R' + U:
//   -129.59 at 6.488, -129.66 just short of 6.551, -22.41 past it and
//   31.76 at 11.213, turning upward at 6.551 + 22.41 x 4.662 / 54.17 =
//   8.480. Upward, a triangle of 2.733 m up to 31.76: 43.40 of load, 43.40
//   x 2.733 / 3 = 39.55 about 11.213, 43.40 x 4.725 - 39.55 = 165.54 about
//   6.488. Downward 8.17 (over 0.063) + 21.61 (the triangle down to the
//   turn) = 29.78, 8.17 x 0.032 + 21.61 x (0.063 + 0.643) = 15.51 about
//   6.488, 29.78 x 4.725 - 15.51 = 125.18 about 11.213.
// The method takes the three points of W' (the reaction change's ramp from
// 0 at 6.488 to 105.37 at 6.551, the permanent load on its chord): -129.59,
// -22.41 at 6.551, 31.76, a right crossing whose trapezoid of equal area
// keeps -129.59: A = r(-152.0 x 0.063 / 2) + r(4.662 x -22.41 / 2) = -4.79
// - 52.24 = -57.03, the other end 2 x -57.03 / 4.725 + 129.59 = 105.45,
// ordered upward (0, 105.45), downward (-129.59, 0). Upward 249.13 of load,
// 22.326 x 210.9 / 6 = 784.75 and 392.37 about the walls; downward 306.16,
// 482.20 and 964.39: both carry the real loads, far over them, and stand.
// The least loads are the triangles (0, max(39.55 x 6, 165.54 x 3) /
// 22.326 = 22.25) and (max(15.51 x 6, 125.18 x 3) / 22.326 = 16.83, 0).
TEST(SpanDesignLoadInSamples, RoomWhereBothReactionsEndKeepsTheMethodsValueWhereItCarries) {
    zuv::test::TempDir dir;
    auto d = data::makeDesignData();
    ScriptedPrompt prompt;
    ASSERT_TRUE(data::Open_DataFile(
        *d, std::filesystem::path(ZUV_FIXTURE_DIR) / "design" / "reactions_ending_in_room_2.zuv",
        prompt));
    d->AppPath = dir.path();
    d->ProgramPath = ZUV_RESOURCE_DIR;
    ASSERT_TRUE(data::Read_Khyo(*d, prompt) && data::Read_NewTek(*d, d->TekkinKikaku, prompt));
    ASSERT_TRUE(zuv::test::calculate(*d));
    const auto c = zuv::test::comparisonBefore(dir / "K2.pdt", "KBW150.pzk", "（Ｂ室）");
    ASSERT_FALSE(c.empty()) << "the comparison of room B before KBW150.pzk";
    const std::map<std::string, std::string> expected = {
        {"10", "上向き"}, {"11", "43.41"},      {"12", "165.54"},  {"13", "39.55"},
        {"14", "0.00"},   {"15", "105.45"},     {"16", "249.13"},  {"17", "784.75"},
        {"18", "392.37"}, {"19", "0.00"},       {"20", "22.25"},   {"24", "0.00"},
        {"25", "105.45"}, {"26", "計算法の値"}, {"30", "下向き"},  {"31", "29.78"},
        {"32", "15.51"},  {"33", "125.18"},     {"34", "-129.59"}, {"35", "0.00"},
        {"36", "306.16"}, {"37", "482.20"},     {"38", "964.39"},  {"39", "-16.83"},
        {"40", "0.00"},   {"44", "-129.59"},    {"45", "0.00"},    {"46", "計算法の値"}};
    for (const auto& [code, value] : expected) EXPECT_EQ(c.at(code), value) << code;
    EXPECT_EQ(c.count("27"), 0u);
    EXPECT_EQ(c.count("47"), 0u);
    EXPECT_EQ(c.at("01"), "0.000m -129.59  0.063m -129.66→-22.41  4.725m 31.76");
    // The figure draws the method's values with their formulas, none of
    // them a raised value.
    const zuv::test::ParsedFigure f = zuv::test::parseFigureFile(dir / "KBW150.pzk");
    EXPECT_TRUE(labelled(f, "105.45", "1.0D\\D0+1.0ΔR+1.0U"));
    EXPECT_NE(f.text("-129.59"), nullptr);
    EXPECT_EQ(f.text("換算値"), nullptr);
}

}  // namespace
}  // namespace zuv::design
