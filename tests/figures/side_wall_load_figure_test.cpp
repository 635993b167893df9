// The ordinary inner-face load figure of a side wall: the frame and the
// diagrams of each kind, worked out by hand from the caissons of
// side_wall_test_support.h, and what a failure leaves behind.
#include "figures/side_wall_inner/side_wall_load_figure.h"

#include <gtest/gtest.h>

#include "data/draw_scale.h"
#include "platform/runtime_error.h"
#include "side_wall_test_support.h"

using namespace zuv::test;
using zuv::data::DesignData;
using zuv::figures::Out_ZuSokuhekiKajuu;
using zuv::figures::SokuhekiKajuuZuValues;
using Kind = zuv::figures::SokuhekiZuKbn;

namespace {

Drawn draw(DesignData& d, Kind kind, const SokuhekiKajuuZuValues& v) {
    return drawFigure(d, "K側Uti",
                      [&](zuv::data::ReportFile& r) { Out_ZuSokuhekiKajuu(d, r, kind, v); });
}

// The front wall (1) of the quay wall without waves: room 4.0, wall 0.5,
// front water at the L.W.L -1.0; design load from its top 12.7 above the slab
// mid-plane (the internal level 0.0).
SokuhekiKajuuZuValues quayFront() {
    SokuhekiKajuuZuValues v;
    v.DoatsuUe = 10.0;
    v.DoatsuShita = 40.0;
    v.Suiatsu = 10.0;
    v.KajuuUe = 12.0;
    v.KajuuShita = 60.0;
    v.KajuuUe2 = 8.0;
    v.KajuuShita2 = 45.0;
    v.KajuuTakasa = 12.7;
    v.GaibuSuii = -1.0;
    v.Hakou = 0.0;
    v.HekiNo = zuv::data::SokuhekiKbn::Zenpeki;
    return v;
}

// The front wall of the breakwater under the ultimate wave: room 8.0, wall
// 0.5, front water at the L.W.L 0.0, Hmax 10.8 lowering it by a third at the
// trough (dH = 3.6); fill pressure 20 / 50, S = 10.1 x 1.0, S' = 10.1 x 4.6,
// ΔS = S' - S, design load 5 / 70 from the caisson top (9.6 above the
// mid-plane).
SokuhekiKajuuZuValues breakwaterFront() {
    SokuhekiKajuuZuValues v;
    v.DoatsuUe = 20.0;
    v.DoatsuShita = 50.0;
    v.Suiatsu = 10.1;
    v.SuiatsuTani = 46.46;
    v.SuiatsuHendou = 36.36;
    v.KajuuUe = 5.0;
    v.KajuuShita = 70.0;
    v.KajuuTakasa = 9.6;
    v.GaibuSuii = 0.0;
    v.Hakou = 10.8;
    v.HekiNo = zuv::data::SokuhekiKbn::Zenpeki;
    return v;
}

}  // namespace

// Scale 100, y0 300: lid top (2 - 0 - 0.5) 100 + 300 = 450, internal level
// 500, slab top (15 - 0.6) 100 + 300 = 1740, mid-plane 1770, bottom 1800; the
// fill pressure grows over the room width 4.0 (12.7 above the mid-plane is
// more): kink at (2 + 4) 100 + 300 = 900. Walls: 400, 400 + 50 = 450, 450 +
// 400 = 850, 900; haunch 30. Front water -1.0 at 600.
TEST(SideWallLoadFigure, FrameOfTheQuayWallFrontWall) {
    auto d = quayWall();
    const Drawn w = draw(*d, Kind::GenkaiRyouhouHeikou, quayFront());
    ASSERT_TRUE(w.written);
    EXPECT_EQ(w.report, std::vector<std::string>{kRef + "K側Uti7.pzk"});
    EXPECT_EQ(w.fig.title, "K側Uti7.pzk  β版");
    EXPECT_EQ(w.fig.size, "46 21");
    EXPECT_EQ(d->ZuNo, 8);
    const PzkCmds frame = {L(400, 300, 400, 1800), L(900, 1800, 400, 1800), L(900, 1800, 900, 300),
                           L(850, 300, 900, 300), L(850, 300, 850, 1710), L(820, 1740, 850, 1710),
                           L(820, 1740, 480, 1740), L(450, 1710, 480, 1740), L(450, 1710, 450, 300),
                           L(400, 300, 450, 300), Q(450, 500, 850, 450),
                           L(450, 500, 850, 900),  // 45 degrees: 400 across, 400 down
                           // Caisson top and internal level (its label 1.1 x 50 under the line).
                           L(910, 300, 1110, 300), K(910, 300, "＋2.000"), L(910, 500, 1110, 500),
                           K(910, 555, "±0.000"),
                           // The front water and its symbol, no trough without a wave height.
                           L(390, 600, 190, 600), K(215, 600, "－1.000"), L(390, 600, 90, 600),
                           L(150, 600, 125, 575), L(175, 575, 125, 575), L(175, 575, 150, 600),
                           L(100, 610, 200, 610), L(115, 620, 185, 620), L(125, 630, 175, 630),
                           // Kink 0 - 4 = -4, mid-plane, bottom.
                           L(910, 900, 1110, 900), K(910, 900, "－4.000"), L(910, 1770, 1110, 1770),
                           K(910, 1770, "－12.700"), L(910, 1800, 1110, 1800),
                           K(910, 1855, "－13.000"),
                           // Room width over extension lines 100 long: text at (450 + 850) / 2 -
                           // 62.5 = 587.5 -> 588 (half to even).
                           L(450, 310, 450, 210), L(850, 310, 850, 210), Yd(450, 235, 850, 235),
                           K(588, 235, "4.000"), L(400, 1770, 900, 1770)};
    ASSERT_GE(w.fig.commands.size(), frame.size());
    for (std::size_t i = 0; i < frame.size(); ++i) EXPECT_EQ(w.fig.commands[i], frame[i]) << i;
}

// Kind 2, limit state: D, S, W ultimate, W serviceability. Ordinates x 5.
TEST(SideWallLoadFigure, LimitStateKindWithoutWavesDrawsDSAndBothDesignLoads) {
    auto d = quayWall();
    const Drawn w = draw(*d, Kind::GenkaiRyouhouHeikou, quayFront());
    // D at 900 + 300 = 1200: 10 -> 50, 40 -> 200; titles from 1800 + 200 on.
    expectRun(w.fig,
              {K(1200, 2050, "内部土圧"), K(1200, 2100, "   D"), L(1200, 1770, 1200, 500),
               Ya(1250, 500, 1200, 500), K(1225, 500, "10.00"), L(1250, 500, 1400, 900),
               Ya(1400, 900, 1200, 900), K(1225, 900, "40.00"), L(1400, 900, 1400, 1770),
               Ya(1400, 1770, 1200, 1770), K(1225, 1825, "40.00")},
              "D");
    // D is 200 wide (more than 3.5 x 50): S at 1200 + 200 + 300 = 1700, 10 ->
    // 50, zero at the internal level, full from the front water down.
    expectRun(w.fig,
              {K(1700, 2050, "内部水圧"), K(1700, 2100, "   S"), L(1700, 500, 1700, 1770),
               L(1700, 500, 1750, 600), L(1750, 600, 1750, 1770), Ya(1750, 600, 1700, 600),
               K(1725, 600, "10.00"), Ya(1750, 1770, 1700, 1770), K(1725, 1825, "10.00"),
               L(1690, 500, 1490, 500), K(1490, 500, "±0.000"), L(1690, 600, 1490, 600),
               K(1490, 600, "－1.000"), L(1690, 1770, 1490, 1770), K(1490, 1770, "－12.700")},
              "S");
    // S is narrower than 175: W at 1700 + 175 + 300 = 2175; 12 -> 60, 60 ->
    // 300; top at the internal level (-12.7 + 12.7 = 0), y 500.
    expectRun(w.fig,
              {K(2175, 2000, " 終局時"), K(2175, 2050, "設計荷重"), K(2175, 2100, "   W"),
               L(2175, 500, 2175, 1770), Ya(2235, 500, 2175, 500), K(2200, 500, "12.00"),
               Ya(2475, 1770, 2175, 1770), K(2200, 1825, "60.00"), L(2235, 500, 2475, 1770),
               L(2165, 500, 1965, 500), K(1965, 500, "±0.000"), L(2165, 1770, 1965, 1770),
               K(1965, 1770, "－12.700")},
              "W ultimate");
    // The second W at 2175 + 300 + 300 = 2775: 8 -> 40, 45 -> 225.
    expectRun(w.fig,
              {K(2775, 2000, "使用時"), K(2775, 2050, "設計荷重"), K(2775, 2100, "   W"),
               L(2775, 500, 2775, 1770), Ya(2815, 500, 2775, 500), K(2800, 500, "8.00"),
               Ya(3000, 1770, 2775, 1770), K(2800, 1825, "45.00"), L(2815, 500, 3000, 1770),
               L(2765, 500, 2565, 500), K(2565, 500, "±0.000"), L(2765, 1770, 2565, 1770),
               K(2565, 1770, "－12.700")},
              "W serviceability");
    EXPECT_EQ(w.fig.commands.back(), K(2565, 1770, "－12.700"));
    EXPECT_EQ(w.fig.text(" 波の谷"), nullptr);
}

// Kind 5 on the breakwater, H19 with the Hmax option: scale 125, y0 300; lid
// top 375, internal level 425, slab top 1450, mid-plane 1500, bottom 1550,
// kink (8.6 >= 8) at (1 + 8) 125 + 300 = 1425; walls 400, 462.5 -> 462,
// 1462.5 -> 1462, 1525. Front water 0.0 at 550, trough -3.6 at 1000.
TEST(SideWallLoadFigure, UltimateWaveFigureOfTheBreakwaterFrontWall) {
    auto d = breakwater();
    d->ZenmenHakou = zuv::data::HakouKbn::HmaxThird;
    const Drawn w = draw(*d, Kind::GenkaiSyuukyokuHeikou, breakwaterFront());
    ASSERT_TRUE(w.written);
    EXPECT_EQ(w.report, (std::vector<std::string>{"$1  2行.pfm", "01    荷重図 終局時",
                                                  kRef + "K側Uti7.pzk"}));
    expectRun(w.fig, {L(400, 300, 400, 1550), L(1525, 1550, 400, 1550)}, "outline");
    expectRun(w.fig, {Q(462, 425, 1462, 375), L(462, 425, 1462, 1425)}, "lid and 45 degrees");
    // The trough dimension of Hmax / 3 = 3.6 from 550 down to 1000; the
    // fraction at the middle (1000 + 550) / 2 = 775, the water-level symbol
    // ending at 550 + 30 + 50 = 630, above 775 - 50.
    expectRun(w.fig,
              {L(390, 1000, 190, 1000), K(215, 1055, "－3.600"), Yd(250, 1000, 250, 550),
               L(400, 1000, 400, 550), L(180, 775, 80, 775), K(80, 775, "Hmax"),
               K(80, 825, "  3  "), L(1535, 1425, 1735, 1425), K(1535, 1425, "－7.000")},
              "trough and kink mark");
    // D at 1525 + 300 = 1825, ordinates x 2: 20 -> 40, 50 -> 100.
    expectRun(w.fig,
              {K(1825, 1800, "内部土圧"), K(1825, 1850, "   D"), L(1825, 1500, 1825, 425),
               Ya(1865, 425, 1825, 425), K(1850, 425, "20.00"), L(1865, 425, 1925, 1425),
               Ya(1925, 1425, 1825, 1425), K(1850, 1425, "50.00"), L(1925, 1425, 1925, 1500),
               Ya(1925, 1500, 1825, 1500), K(1850, 1555, "50.00")},
              "D");
    // S at 1825 + 175 + 300 = 2300 with the state name: 10.1 -> 20.2 -> 20.
    expectRun(w.fig,
              {K(2300, 1750, "永続状態"), K(2300, 1800, "内部水圧"), K(2300, 1850, "   S"),
               L(2300, 425, 2300, 1500), L(2300, 425, 2320, 550), L(2320, 550, 2320, 1500),
               Ya(2320, 550, 2300, 550), K(2325, 550, "10.10"), Ya(2320, 1500, 2300, 1500),
               K(2325, 1555, "10.10"), L(2290, 425, 2090, 425), K(2090, 425, "＋1.000"),
               L(2290, 550, 2090, 550), K(2090, 550, "±0.000"), L(2290, 1500, 2090, 1500),
               K(2090, 1500, "－7.600")},
              "S");
    // S' at 2300 + 175 + 300 = 2775, breaking at the trough: 46.46 -> 93.
    expectRun(w.fig,
              {K(2775, 1750, " 波の谷"), K(2775, 1800, "内部水圧"), K(2775, 1850, "   S'"),
               L(2775, 425, 2775, 1500), L(2775, 425, 2868, 1000), L(2868, 1000, 2868, 1500),
               Ya(2868, 1000, 2775, 1000), K(2800, 1000, "46.46"), Ya(2868, 1500, 2775, 1500),
               K(2800, 1555, "46.46"), L(2765, 425, 2565, 425), K(2565, 425, "＋1.000"),
               L(2765, 1000, 2565, 1000), K(2565, 1000, "－3.600"), L(2765, 1500, 2565, 1500),
               K(2565, 1500, "－7.600")},
              "S'");
    // ΔS at 2775 + 175 + 300 = 3250, zero at the front water: 36.36 -> 73.
    expectRun(w.fig,
              {K(3250, 1750, "内部水圧"), K(3250, 1800, " 変動分"), K(3250, 1850, "ΔS=S'-S"),
               L(3250, 425, 3250, 1500), L(3250, 550, 3323, 1000), L(3323, 1000, 3323, 1500),
               Ya(3323, 1000, 3250, 1000), K(3275, 1000, "36.36"), Ya(3323, 1500, 3250, 1500),
               K(3275, 1555, "36.36"), L(3240, 425, 3040, 425), K(3040, 425, "＋1.000"),
               L(3240, 550, 3040, 550), K(3040, 550, "±0.000"), L(3240, 1000, 3040, 1000),
               K(3040, 1000, "－3.600"), L(3240, 1500, 3040, 1500), K(3040, 1500, "－7.600")},
              "ΔS");
    // W at 3250 + 175 + 300 = 3725 from the caisson top (-7.6 + 9.6 = 2.0,
    // y 300): 5 -> 10, 70 -> 140; no second W for kind 5.
    expectRun(w.fig,
              {K(3725, 1750, " 終局時"), K(3725, 1800, "設計荷重"), K(3725, 1850, "   W"),
               L(3725, 300, 3725, 1500), Ya(3735, 300, 3725, 300), K(3750, 300, "5.00"),
               Ya(3865, 1500, 3725, 1500), K(3750, 1555, "70.00"), L(3735, 300, 3865, 1500),
               L(3715, 300, 3515, 300), K(3515, 300, "＋2.000"), L(3715, 1500, 3515, 1500),
               K(3515, 1500, "－7.600")},
              "W");
    EXPECT_EQ(w.fig.commands.back(), K(3515, 1500, "－7.600"));
}

// The serviceability kind opens its heading with "$0" and names the state.
TEST(SideWallLoadFigure, ServiceabilityKindWritesItsHeading) {
    auto d = breakwater();
    const Drawn w = draw(*d, Kind::GenkaiSiyouHeikou, breakwaterFront());
    EXPECT_EQ(w.report, (std::vector<std::string>{"$0  2行.pfm", "01    荷重図 使用時",
                                                  kRef + "K側Uti7.pzk"}));
    EXPECT_NE(w.fig.text(" 使用時"), nullptr);
    EXPECT_EQ(w.fig.text("使用時"), nullptr);  // no second W
}

// Allowable-stress method under H11: the trough is HD / 2 = 5.4 whatever the
// option, at (2 + 5.4) 125 + 300 = 1225; the fraction stands at (1225 + 550)
// / 2 = 887.5 -> 888. Kind 13 draws D, then S' titled as S, then W with an
// empty state row.
TEST(SideWallLoadFigure, AllowableStressWaveKindDrawsTheTroughPressureAsS) {
    auto d = breakwater();
    d->SekkeiHouhou = zuv::data::SekkeiHouhouKbn::Kyoyou;
    d->Kijun2007Sw = zuv::data::KijunKbn::H11;
    d->ZenmenHakou = zuv::data::HakouKbn::HmaxThird;
    auto v = breakwaterFront();
    v.SuiatsuTani = 64.64;  // 10.1 x 6.4 -> 129.28 -> 129
    const Drawn w = draw(*d, Kind::NaibuHakouHeikou, v);
    EXPECT_EQ(w.report, std::vector<std::string>{kRef + "K側Uti7.pzk"});
    expectRun(
        w.fig,
        {L(390, 1225, 190, 1225), K(215, 1280, "－5.400"), Yd(250, 1225, 250, 550),
         L(400, 1225, 400, 550), L(180, 888, 80, 888), K(80, 888, " HD"), K(80, 938, "  2  ")},
        "trough");
    expectRun(w.fig,
              {K(2300, 1800, "内部水圧"), K(2300, 1850, "   S"), L(2300, 425, 2300, 1500),
               L(2300, 425, 2429, 1225), L(2429, 1225, 2429, 1500), Ya(2429, 1225, 2300, 1225),
               K(2325, 1225, "64.64")},
              "S' titled S");
    EXPECT_EQ(indexOf(w.fig, K(2300, 1750, "")), w.fig.commands.size());  // no state row
    // W at 2300 + 175 + 300 = 2775 with an empty state row.
    expectRun(w.fig, {K(2775, 1750, ""), K(2775, 1800, "設計荷重"), K(2775, 1850, "   W")},
              "W titles");
    EXPECT_EQ(w.fig.text("永続状態"), nullptr);
    EXPECT_EQ(w.fig.text(" 変動分"), nullptr);
}

// Under H19 the option H1/3 halves the wave height and labels it so.
TEST(SideWallLoadFigure, HalfSignificantWaveOptionLabelsH13OverTwo) {
    auto d = breakwater();
    d->ZenmenHakou = zuv::data::HakouKbn::H13Half;
    auto v = breakwaterFront();
    v.Hakou = 2.0;  // dH = 1.0: trough at (2 + 1) 125 + 300 = 675
    const Drawn w = draw(*d, Kind::GenkaiSyuukyokuHeikou, v);
    // Short dimension: the fraction under the water symbol, 550 + 30 + 50 = 630
    // (>= (675 + 550) / 2 - 50 = 562.5).
    expectRun(
        w.fig,
        {L(390, 675, 190, 675), K(215, 730, "－1.000"), Yd(250, 675, 250, 550),
         L(400, 675, 400, 550), L(180, 630, 80, 630), K(80, 630, "H1/3"), K(80, 680, "  2  ")},
        "trough");
}

// The fatigue kind takes the fatigue wave option.
TEST(SideWallLoadFigure, FatigueTroughTakesTheFatigueWaveOption) {
    auto d = breakwater();
    d->ZenmenHakou = zuv::data::HakouKbn::H13Half;
    d->ZenmenHakouHirou = zuv::data::HakouKbn::HmaxThird;
    auto v = breakwaterFront();
    v.Hakou = 6.0;  // Hmax / 3 = 2.0: trough -2.0 at (2 + 2) 125 + 300 = 800
    v.HekiNo = 1;   // the standard direction
    const Drawn w = draw(*d, Kind::HirouTani, v);
    expectRun(w.fig, {L(390, 800, 190, 800), K(215, 855, "－2.000")}, "trough");
    EXPECT_NE(w.fig.text("Hmax"), nullptr);
    // D, S' (" 波の谷"), W with an empty state row; no S, no ΔS.
    EXPECT_NE(w.fig.text(" 波の谷"), nullptr);
    EXPECT_EQ(w.fig.text("   S"), nullptr);
    EXPECT_EQ(w.fig.text(" 変動分"), nullptr);
    expectRun(w.fig, {K(2775, 1750, ""), K(2775, 1800, "設計荷重")}, "W titles");
}

// Kinds of the rear wall under active earth pressure (wall 2: room 4.0, wall
// 0.5, the same section as the front wall).
TEST(SideWallLoadFigure, EarthPressureInnerLoadsEndAfterS) {
    auto d = quayWall();
    auto v = quayFront();
    v.HekiNo = zuv::data::SokuhekiKbn::Kouheki;
    const Drawn w = draw(*d, Kind::DoatsuNaibu, v);
    EXPECT_EQ(w.fig.commands.back(), K(1490, 1770, "－12.700"));  // S's last mark
    EXPECT_EQ(w.fig.text("設計荷重"), nullptr);
    EXPECT_NE(w.fig.text("内部土圧"), nullptr);
}

TEST(SideWallLoadFigure, EarthPressureDesignLoadSkipsDAndS) {
    auto d = quayWall();
    auto v = quayFront();
    v.HekiNo = zuv::data::SokuhekiKbn::Kouheki;
    // Ordinary state, limit state: W ultimate at 900 + 300 + 300 = 1500, then
    // the serviceability W at 1500 + 300 + 300 = 2100.
    const Drawn w = draw(*d, Kind::DoatsuSekkei, v);
    EXPECT_EQ(w.fig.text("内部土圧"), nullptr);
    EXPECT_EQ(w.fig.text("内部水圧"), nullptr);
    expectRun(w.fig, {K(1500, 2000, " 終局時"), K(1500, 2050, "設計荷重")}, "W");
    expectRun(w.fig, {K(2100, 2000, "使用時"), K(2100, 2050, "設計荷重")}, "second W");
    // Seismic state: one W.
    const Drawn e = draw(*d, Kind::DoatsuJishin, v);
    expectRun(e.fig, {K(1500, 2000, " 地震時"), K(1500, 2050, "設計荷重")}, "W");
    EXPECT_EQ(e.fig.text("使用時"), nullptr);
    // Allowable stress: one W without a state name.
    d->SekkeiHouhou = zuv::data::SekkeiHouhouKbn::Kyoyou;
    const Drawn a = draw(*d, Kind::DoatsuSekkei, v);
    expectRun(a.fig, {K(1500, 2000, ""), K(1500, 2050, "設計荷重")}, "W");
    EXPECT_EQ(a.fig.text("使用時"), nullptr);
}

// A perpendicular wall (0): room 5.0 along the face line, wall 0.4: walls 400,
// 440, 940, 980. All loads 0 but W, kind 11 in the limit-state method: D and
// S keep their titles, base lines (and S its marks) and advance by 3.5 x 50.
// W at 980 + 300 + 175 + 300 + 175 + 300 = 2230, moved right by |5 x -20| =
// 100 for its negative bottom; the top -1.23 (ordinate -6.15 -> -6) has its
// five characters end at the base line: 2330 - 0.5 x 50 x 5 = 2205.
TEST(SideWallLoadFigure, NegativeDesignLoadMovesRightAndMarksOnTheRight) {
    auto d = quayWall();
    SokuhekiKajuuZuValues v;
    v.KajuuUe = -1.23;
    v.KajuuShita = -20.0;
    v.KajuuTakasa = 12.7;
    v.GaibuSuii = -1.0;
    v.HekiNo = zuv::data::SokuhekiKbn::Chokkaku;
    const Drawn w = draw(*d, Kind::NaibuChokkaku, v);
    expectRun(w.fig, {L(400, 300, 400, 1800), L(980, 1800, 400, 1800)}, "outline");
    expectRun(w.fig,
              {K(1280, 2050, "内部土圧"), K(1280, 2100, "   D"), L(1280, 1770, 1280, 500),
               K(1755, 2050, "内部水圧")},
              "empty D");
    expectRun(w.fig, {K(1755, 2100, "   S"), L(1755, 500, 1755, 1770), L(1745, 500, 1545, 500)},
              "empty S");
    expectRun(w.fig,
              {K(2230, 2000, ""), K(2230, 2050, "設計荷重"), K(2230, 2100, "   W"),
               L(2330, 500, 2330, 1770), Ya(2324, 500, 2330, 500), K(2205, 500, "-1.23"),
               Ya(2230, 1770, 2330, 1770), K(2230, 1825, "-20.00"), L(2324, 500, 2230, 1770),
               L(2340, 500, 2540, 500), K(2340, 500, "±0.000"), L(2340, 1770, 2540, 1770),
               K(2340, 1770, "－12.700")},
              "W");
    EXPECT_EQ(w.fig.text("使用時"), nullptr);
}

// All loads 0, kind 11: D and S each advance by 3.5 x 50 = 175, so W stands
// at 980 + 300 + 175 + 300 + 175 + 300 = 2230 with its three titles, base
// line, an outline on the base line and two marks.
TEST(SideWallLoadFigure, ZeroLoadsLeaveTitlesBaseLinesAndMarks) {
    auto d = quayWall();
    SokuhekiKajuuZuValues v;
    v.KajuuTakasa = 12.7;
    v.GaibuSuii = -1.0;
    const Drawn w = draw(*d, Kind::NaibuChokkaku, v);
    expectRun(w.fig,
              {K(2230, 2000, ""), K(2230, 2050, "設計荷重"), K(2230, 2100, "   W"),
               L(2230, 500, 2230, 1770), L(2230, 500, 2230, 1770), L(2220, 500, 2020, 500),
               K(2020, 500, "±0.000"), L(2220, 1770, 2020, 1770), K(2020, 1770, "－12.700")},
              "W");
    EXPECT_EQ(countOf(w.fig, 'Y'), 1u);  // only the room-width dimension
}

// The internal level -10.0 lies 2.7 above the mid-plane, less than the room
// width 4.0: the fill pressure kinks at the mid-plane, (2 + 10 + 2.7) 100 +
// 300 = 1770, and its lower value is written once, under the bottom.
TEST(SideWallLoadFigure, ShallowFillKinksAtTheMidPlane) {
    auto d = quayWall();
    d->Hyoukou(zuv::data::HyoukouIchi::NaibuSuii) = -10.0;
    auto v = quayFront();
    const Drawn w = draw(*d, Kind::GenkaiRyouhouHeikou, v);
    // Internal level at 1500; 45-degree line 270 across and down.
    expectRun(w.fig, {L(450, 1500, 720, 1770), L(910, 300, 1110, 300)}, "45 degrees");
    expectRun(w.fig, {L(910, 1770, 1110, 1770), K(910, 1770, "－12.700")}, "kink mark");
    expectRun(w.fig,
              {L(1250, 1500, 1400, 1770), Ya(1400, 1770, 1200, 1770), L(1400, 1770, 1400, 1770),
               Ya(1400, 1770, 1200, 1770), K(1225, 1825, "40.00")},
              "D below the kink");
}

// A water level in front of the wall below the slab mid-plane: the trough of
// S' is taken at the mid-plane and its mark there has no label.
TEST(SideWallLoadFigure, TroughBelowTheMidPlaneBreaksAtTheMidPlane) {
    auto d = breakwater();
    d->ZenmenHakou = zuv::data::HakouKbn::HmaxThird;
    auto v = breakwaterFront();
    v.GaibuSuii = -6.0;
    v.Hakou = 6.0;  // trough -8.0, below the mid-plane -7.6
    const Drawn w = draw(*d, Kind::GenkaiSyuukyokuHeikou, v);
    // S' at 2775 breaks at the mid-plane 1500; the trough line without label,
    // then the labelled mid-plane mark.
    expectRun(w.fig,
              {L(2775, 425, 2868, 1500), L(2868, 1500, 2868, 1500), Ya(2868, 1500, 2775, 1500),
               K(2800, 1500, "46.46"), Ya(2868, 1500, 2775, 1500), K(2800, 1555, "46.46"),
               L(2765, 425, 2565, 425), K(2565, 425, "＋1.000"), L(2765, 1500, 2565, 1500),
               L(2765, 1500, 2565, 1500), K(2565, 1500, "－7.600")},
              "S'");
}

// The caller's components come from the inner-load derivation it is given,
// never from the key-level records another derivation left in the model: D
// at the internal level and at the mid-plane, S, S' and ΔS at the
// mid-plane of the state asked for, and the acting height.
TEST(SideWallLoadFigure, InnerComponentsComeFromTheDerivationGiven) {
    auto d = quayWall();
    d->SokuhekiNaiatsu2(1) = {91, 92, 93, 94, 95, 96};
    d->SokuhekiNaiatsu3(1) = {0, 0, 0, 0, 97, 0};
    d->KajuuWork(zuv::data::KajuuWorkIchi::SayouTaka) = 99.0;
    zuv::loads::SokuhekiNaibuKajuu L;
    L.st[0].D = {21, 22, 23, 24, 25, 26};
    L.st[1].D = {1, 2, 3, 4, 5, 6};
    L.st[1].S = {0, 0, 0, 0, 7, 0};
    L.st[1].ST = {0, 0, 0, 0, 8, 0};
    L.st[1].dS = {0, 0, 0, 0, 9, 0};
    L.h = 11.5;
    const auto v = zuv::figures::NaibuKajuuZuValues(L, 1);
    EXPECT_EQ(v.DoatsuUe, 1);
    EXPECT_EQ(v.DoatsuShita, 5);
    EXPECT_EQ(v.Suiatsu, 7);
    EXPECT_EQ(v.SuiatsuTani, 8);
    EXPECT_EQ(v.SuiatsuHendou, 9);
    EXPECT_EQ(v.KajuuTakasa, 11.5);
    EXPECT_EQ(zuv::figures::NaibuKajuuZuValues(L, 0).DoatsuUe, 21);
    EXPECT_THROW(zuv::figures::NaibuKajuuZuValues(L, 2), zuv::RuntimeError);
}

// The rear wall's loads from inside under active earth pressure come from
// the earth-pressure derivation given (fill pressure at the internal level
// and below its kink, the internal water pressure used, the acting height of
// the last state converted), and the figure draws them whatever the work
// slots hold: D 3.50 / 14.00 and S 15.15 are written, the leftovers 99 not.
TEST(SideWallLoadFigure, EarthPressureInnerLoadsComeFromTheDerivationGiven) {
    auto d = quayWall();
    d->KajuuWork(zuv::data::KajuuWorkIchi::ChuuzumeD1) = 99.0;
    d->KajuuWork(zuv::data::KajuuWorkIchi::ChuuzumeD2) = 99.0;
    d->KajuuWork(zuv::data::KajuuWorkIchi::NaisuiAtsu) = 99.0;
    d->KajuuWork(zuv::data::KajuuWorkIchi::SayouTaka) = 99.0;
    zuv::loads::SokuhekiDoatsuKajuu L;
    L.fill.D1 = 3.5;
    L.fill.D2 = 14.0;
    L.S.pUsed = 15.15;
    L.states = 2;
    L.st[0].H = 14.7;
    L.st[1].H = 12.7;
    auto v = zuv::figures::DoatsuNaibuZuValues(L);
    EXPECT_EQ(v.DoatsuUe, 3.5);
    EXPECT_EQ(v.DoatsuShita, 14.0);
    EXPECT_EQ(v.Suiatsu, 15.15);
    EXPECT_EQ(v.SuiatsuTani, 0.0);
    EXPECT_EQ(v.SuiatsuHendou, 0.0);
    EXPECT_EQ(v.KajuuTakasa, 12.7);
    L.states = 1;
    EXPECT_EQ(zuv::figures::DoatsuNaibuZuValues(L).KajuuTakasa, 14.7);

    v.GaibuSuii = -1.0;
    v.HekiNo = zuv::data::SokuhekiKbn::Kouheki;
    const Drawn w = draw(*d, Kind::DoatsuNaibu, v);
    ASSERT_TRUE(w.written);
    EXPECT_NE(w.fig.text("3.50"), nullptr);
    EXPECT_NE(w.fig.text("14.00"), nullptr);
    EXPECT_NE(w.fig.text("15.15"), nullptr);
    EXPECT_EQ(w.fig.text("99.00"), nullptr);
}

// ---------------------------------------------------------------------------
// Failures: no half-written figure and no reference line to a missing one.

TEST(SideWallLoadFigure, OverflowLeavesNoFigureAndNoReportLine) {
    auto d = breakwater();
    d->ZuBairitsuSokuheki = 2000.0;  // 50 kN/m2 -> 100000 units
    d->ZenmenHakou = zuv::data::HakouKbn::HmaxThird;
    std::string message;
    const Drawn w = drawFigure(*d, "K側Uti", [&](zuv::data::ReportFile& r) {
        try {
            Out_ZuSokuhekiKajuu(*d, r, Kind::GenkaiSyuukyokuHeikou, breakwaterFront());
            ADD_FAILURE() << "no error";
        } catch (const zuv::RuntimeError& e) {
            EXPECT_EQ(e.kind(), zuv::ErrorKind::Overflow);
            message = e.what();
        }
    });
    EXPECT_FALSE(w.written);
    EXPECT_TRUE(w.report.empty());  // neither the heading nor the reference
    EXPECT_NE(message.find("K側Uti7.pzk"), std::string::npos) << message;
}

TEST(SideWallLoadFigure, CaissonWithoutHeightOrRoomHasNoScale) {
    auto d = quayWall();
    d->Hyoukou(zuv::data::HyoukouIchi::Katan) = d->Hyoukou(zuv::data::HyoukouIchi::Joutan);
    d->Sunpou(zuv::data::SunpouIchi::HashiChokkaku) = 0.0;
    const Drawn w = drawFigure(*d, "K側Uti", [&](zuv::data::ReportFile& r) {
        try {
            Out_ZuSokuhekiKajuu(*d, r, Kind::GenkaiRyouhouHeikou, quayFront());
            ADD_FAILURE() << "no error";
        } catch (const zuv::RuntimeError& e) {
            EXPECT_EQ(e.kind(), zuv::ErrorKind::DivisionByZero);
        }
    });
    EXPECT_FALSE(w.written);
    EXPECT_TRUE(w.report.empty());
    EXPECT_EQ(d->ZuNo, 7);  // nothing was begun
}

TEST(SideWallLoadFigure, LastRunningNumberIsAnOverflow) {
    auto d = quayWall();
    d->ZuNo = 32767;
    const Drawn w = drawFigure(*d, "K側Uti", [&](zuv::data::ReportFile& r) {
        EXPECT_THROW(Out_ZuSokuhekiKajuu(*d, r, Kind::GenkaiRyouhouHeikou, quayFront()),
                     zuv::RuntimeError);
    });
    EXPECT_FALSE(w.written);
    EXPECT_TRUE(w.report.empty());
}

TEST(SideWallLoadFigure, WallOutsideZeroToThreeIsRefused) {
    auto d = quayWall();
    auto v = quayFront();
    v.HekiNo = 4;
    const Drawn w = drawFigure(*d, "K側Uti", [&](zuv::data::ReportFile& r) {
        EXPECT_THROW(Out_ZuSokuhekiKajuu(*d, r, Kind::GenkaiRyouhouHeikou, v), zuv::RuntimeError);
    });
    EXPECT_FALSE(w.written);
}

// The side-wall drawing scale of a caisson with nothing to draw (no fill
// pressure, no earth-pressure table, the internal water at the L.W.L) falls
// back to an ordinate of 1: 400 units per kN/m2, no division by the zero
// head; the figure is drawn with every ordinate 0.
TEST(SideWallLoadFigure, InternalWaterAtTheLowWaterLevelStillHasAScale) {
    auto d = quayWall();
    d->Hyoukou(zuv::data::HyoukouIchi::NaibuSuii) = d->Hyoukou(zuv::data::HyoukouIchi::LWL);
    d->ChuuzumeSeishiDoatsuKeisuu = 0.0;
    zuv::data::Set_ZuBairitsu(*d);
    EXPECT_DOUBLE_EQ(d->ZuBairitsuSokuheki, 400.0);
    SokuhekiKajuuZuValues v;
    v.KajuuTakasa = 11.7;
    v.GaibuSuii = -1.0;
    const Drawn w = draw(*d, Kind::NaibuChokkaku, v);
    ASSERT_TRUE(w.written);
    EXPECT_EQ(w.report, std::vector<std::string>{kRef + "K側Uti7.pzk"});
    EXPECT_EQ(countOf(w.fig, 'Y'), 1u);  // no load arrow
}

// With the larger text (60) values stand 30 right of the base line, bottom
// values 66 under the mid-plane, and a diagram is at least 3.5 x 60 = 210
// wide: D (200 wide) at 1200, S at 1200 + 210 + 300 = 1710.
TEST(SideWallLoadFigure, LargerTextWidensTheDiagrams) {
    auto d = quayWall();
    d->KajuuZuMoji = 60;
    const Drawn w = draw(*d, Kind::GenkaiRyouhouHeikou, quayFront());
    expectRun(w.fig, {Ya(1250, 500, 1200, 500), K(1230, 500, "10.00", 60), L(1250, 500, 1400, 900)},
              "D top");
    expectRun(w.fig, {Ya(1400, 1770, 1200, 1770), K(1230, 1836, "40.00", 60)}, "D bottom");
    expectRun(w.fig, {K(1710, 2060, "内部水圧", 60), K(1710, 2120, "   S", 60)}, "S titles");
    // Level labels under their lines by 1.1 x 60 = 66.
    expectRun(w.fig, {L(910, 500, 1110, 500), K(910, 566, "±0.000", 60)}, "internal level");
}

// No fill pressure at the internal level: no top arrow or value, the sloping
// side starts on the base line. No S in a wave kind: S keeps titles, base
// line and marks, and ΔS grows from the internal level instead of the front
// water.
TEST(SideWallLoadFigure, MissingTopPressureAndMissingS) {
    auto d = breakwater();
    d->ZenmenHakou = zuv::data::HakouKbn::HmaxThird;
    auto v = breakwaterFront();
    v.DoatsuUe = 0.0;
    v.Suiatsu = 0.0;
    const Drawn w = draw(*d, Kind::GenkaiSyuukyokuHeikou, v);
    expectRun(w.fig, {L(1825, 1500, 1825, 425), L(1825, 425, 1925, 1425)}, "D");
    expectRun(w.fig, {K(2300, 1850, "   S"), L(2300, 425, 2300, 1500), L(2290, 425, 2090, 425)},
              "S");
    // S' at 2300 + 175 + 300 = 2775 and ΔS at 3250 as before.
    expectRun(w.fig, {L(3250, 425, 3250, 1500), L(3250, 425, 3323, 1000)}, "ΔS");
}

// ---------------------------------------------------------------------------
// The diagrams of every kind in both design methods, counted by their titles
// (内部土圧 over D; 内部水圧 over S, over the trough's S' and over ΔS; 設計荷重
// over each W), as the kinds are described in words:
//   limit state:        1, 2 D S W W; 3 to 6 D S S' ΔS W; 8 D S' W; 9 and 11
//                       to 14 D S W; 15 D S; 16 W W; 17 W;
//   allowable stress:   the trough's pressure in place of S (no S at all),
//                       3 to 6 D S' ΔS W; 15 D S; 16 and 17 one W.
namespace {
struct KindDiagrams {
    Kind kind;
    int genkai[3];  // D, water titles, W under the limit-state method
    int kyoyou[3];  // the same under the allowable-stress method
};
int titles(const zuv::test::ParsedFigure& f, const std::string& t) {
    int n = 0;
    for (const auto& c : f.commands)
        if (c.letter == 'K' && c.text == t) ++n;
    return n;
}
}  // namespace

class SideWallLoadFigureKinds : public ::testing::TestWithParam<KindDiagrams> {};

TEST_P(SideWallLoadFigureKinds, EachKindDrawsItsDiagramsInEachMethod) {
    const KindDiagrams c = GetParam();
    for (const bool genkai : {true, false}) {
        SCOPED_TRACE(genkai ? "limit state" : "allowable stress");
        auto d = breakwater();
        d->SekkeiHouhou =
            genkai ? zuv::data::SekkeiHouhouKbn::Genkai : zuv::data::SekkeiHouhouKbn::Kyoyou;
        const Drawn w = draw(*d, c.kind, breakwaterFront());
        const int* want = genkai ? c.genkai : c.kyoyou;
        EXPECT_EQ(titles(w.fig, "内部土圧"), want[0]);
        EXPECT_EQ(titles(w.fig, "内部水圧"), want[1]);
        EXPECT_EQ(titles(w.fig, "設計荷重"), want[2]);
    }
}
INSTANTIATE_TEST_SUITE_P(
    EveryKind, SideWallLoadFigureKinds,
    ::testing::Values(KindDiagrams{Kind::GenkaiRyouhouChokkaku, {1, 1, 2}, {1, 1, 1}},
                      KindDiagrams{Kind::GenkaiRyouhouHeikou, {1, 1, 2}, {1, 1, 1}},
                      KindDiagrams{Kind::GenkaiSyuukyokuChokkaku, {1, 3, 1}, {1, 2, 1}},
                      KindDiagrams{Kind::GenkaiSiyouChokkaku, {1, 3, 1}, {1, 2, 1}},
                      KindDiagrams{Kind::GenkaiSyuukyokuHeikou, {1, 3, 1}, {1, 2, 1}},
                      KindDiagrams{Kind::GenkaiSiyouHeikou, {1, 3, 1}, {1, 2, 1}},
                      KindDiagrams{Kind::HirouTani, {1, 1, 1}, {1, 1, 1}},
                      KindDiagrams{Kind::HirouSeion, {1, 1, 1}, {1, 1, 1}},
                      KindDiagrams{Kind::NaibuChokkaku, {1, 1, 1}, {1, 1, 1}},
                      KindDiagrams{Kind::NaibuHeikou, {1, 1, 1}, {1, 1, 1}},
                      KindDiagrams{Kind::NaibuHakouChokkaku, {1, 1, 1}, {1, 1, 1}},
                      KindDiagrams{Kind::NaibuHakouHeikou, {1, 1, 1}, {1, 1, 1}},
                      KindDiagrams{Kind::DoatsuNaibu, {1, 1, 0}, {1, 1, 0}},
                      KindDiagrams{Kind::DoatsuSekkei, {0, 0, 2}, {0, 0, 1}},
                      KindDiagrams{Kind::DoatsuJishin, {0, 0, 1}, {0, 0, 1}}));

TEST(SideWallLoadFigure, AKindWithoutSpecificationIsRefusedAndDrawsNothing) {
    auto d = breakwater();
    const Drawn w = drawFigure(*d, "K側Uti", [&](zuv::data::ReportFile& r) {
        EXPECT_THROW(Out_ZuSokuhekiKajuu(*d, r, static_cast<Kind>(7), breakwaterFront()),
                     zuv::RuntimeError);
    });
    EXPECT_FALSE(w.written);
    EXPECT_TRUE(w.report.empty());
}
