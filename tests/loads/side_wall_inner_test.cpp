// Inner-face loads of side walls by limit state, against hand calculations
// on the caisson of side_wall_fixture.h (internal level 1.0, slab mid-plane
// -11.5, acting height 12.5, lid 0.5 m in air when the front water stands
// below the internal level).
#include <gtest/gtest.h>

#include <algorithm>

#include "data/codes.h"
#include "loads/side_wall_inner.h"
#include "loads/side_wall_loads.h"
#include "side_wall_fixture.h"

namespace zuv::loads {

using namespace data::codes;

namespace {

using test::makeCaisson;
using test::ReportCapture;

// Breakwater front wall under the H19 edition, limit-state method, design
// wave heights 6.0 (ultimate) and 3.0 (serviceability) with the trough at
// Hmax/3; front levels 0.0 and 0.3. Room surcharge 5, no wall surcharge:
//   D at the internal level (5 + 12) x 0.5 = 8.50, below 5.0 m 33.50,
//   area (8.5 + 33.5)/2 x 5 + 33.5 x 7.5 = 105 + 251.25 = 356.25.
// Ultimate state (front 0.0, trough drop 2.0, trough level -2.0):
//   S = 10.1 x 1.0 = 10.10 below the front, area 1.0 x 10.1/2 + 10.1 x 11.5 = 121.20;
//   S' = 10.1 x 3.0 = 30.30 below the trough, area 3 x 30.3/2 + 30.3 x 9.5 = 333.30;
//   dS = 20.20, area 333.30 - 121.20 = 212.10;
//   D at the front level 8.5 + 25 x 1/5 = 13.50, at the trough 8.5 + 25 x 3/5 = 23.50;
//   factors 1.1, 1.1, 1.2: T = 133.32 + 391.875 + 254.52 = 779.715 -> 779.72,
//   W at the slab = 1.1 x 10.1 + 1.1 x 33.5 + 1.2 x 20.2 = 72.20,
//   top = 2 x 779.72/12.5 - 72.2 = 52.5552 -> 52.56.
// Serviceability (front 0.3, drop 1.0, trough -0.7), factors 1.0:
//   S = 10.1 x 0.7 = 7.07, area 0.7 x 7.07/2 + 7.07 x 11.8 = 85.9005 -> 85.90;
//   S' = 10.1 x 1.7 = 17.17, area 1.7 x 17.17/2 + 17.17 x 10.8 = 200.0305 -> 200.03;
//   area of dS 114.13; T = 85.90 + 356.25 + 114.13 = 556.28;
//   W at the slab 7.07 + 33.5 + 10.1 = 50.67, top = 89.0048 - 50.67 = 38.33.
std::unique_ptr<data::DesignData> breakwaterH19() {
    auto d = makeCaisson(2, 1, 1);
    d->SekkeiHakou(0, 1) = 6.0;
    d->SekkeiHakou(1, 1) = 3.0;
    d->AnzenKeisuuB.NamiTaniSokuheki_NaibuDoatsu = 1.1;
    d->AnzenKeisuuB.NamiTaniSokuheki_NaibuSuiatsu = 1.1;
    d->AnzenKeisuuB.NamiTaniSokuheki_SuiatsuHendou = 1.2;
    d->AnzenKeisuuB.NamiTaniSokuheki_NaibuDoatsuS = 1.0;
    d->AnzenKeisuuB.NamiTaniSokuheki_NaibuSuiatsuS = 1.0;
    d->AnzenKeisuuB.NamiTaniSokuheki_SuiatsuHendouS = 1.0;
    return d;
}

TEST(SideWallInner, BreakwaterWithWaveDerivesBothLimitStates) {
    auto d = breakwaterH19();
    EXPECT_EQ(Out_SokuhekiNaibuSuiatsu(*d, 1, NaiatsuKeisanKbn::Genkai, 0.0, 0.3, 0, nullptr),
              data::UtiKajuuKbn::DSDeltaS);
    const auto& lv = d->SokuhekiNaiatsu1(0);
    EXPECT_DOUBLE_EQ(lv.Naibu, 1.0);
    EXPECT_DOUBLE_EQ(lv.Zenmen, 0.0);
    EXPECT_DOUBLE_EQ(lv.Gendo, -4.0);
    EXPECT_DOUBLE_EQ(lv.Tani, -2.0);
    EXPECT_DOUBLE_EQ(lv.Teiban, -11.5);
    EXPECT_DOUBLE_EQ(lv.Nukedashi, -11.5);
    const auto& D = d->SokuhekiNaiatsu2(0);
    EXPECT_DOUBLE_EQ(D.Naibu, 8.5);
    EXPECT_DOUBLE_EQ(D.Zenmen, 13.5);
    EXPECT_DOUBLE_EQ(D.Tani, 23.5);
    EXPECT_DOUBLE_EQ(D.Teiban, 33.5);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu3(0).Teiban, 10.1);
    // S' at the front level on the line through (1.0, 0) and (-2.0, 30.3).
    EXPECT_NEAR(d->SokuhekiNaiatsu4(0).Zenmen, 10.1, 1e-9);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu4(0).Teiban, 30.3);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu5(0).Teiban, 20.2);
    const auto& W = d->SokuhekiNaiatsu6(0);
    EXPECT_DOUBLE_EQ(W.Naibu, 9.35);    // 1.1 x 8.5
    EXPECT_DOUBLE_EQ(W.Zenmen, 25.96);  // 1.1 x 10.1 + 1.1 x 13.5
    EXPECT_DOUBLE_EQ(W.Tani, 61.2);     // 11.11 + 1.1 x 23.5 + 1.2 x 20.2
    EXPECT_DOUBLE_EQ(W.Teiban, 72.2);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SayouTaka), 12.5);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), 52.56);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita), 72.2);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe2), 38.33);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita2), 50.67);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu1(1).Tani, -0.7);
}

// The same wall under each edition: H19 lowers the front level by Hmax/3
// (2.0), H11 by H1/3 x 0.5 (3.0). Under H11 (ultimate state):
//   trough -3.0, S' = 10.1 x 4 = 40.40, area 4 x 40.4/2 + 40.4 x 8.5 = 80.8 + 343.4 = 424.20,
//   area of dS 424.2 - 121.2 = 303.00,
//   T = 133.32 + 391.875 + 1.2 x 303 = 888.795 -> 888.80,
//   W at the slab 11.11 + 36.85 + 1.2 x 30.3 = 84.32, top 142.208 - 84.32 = 57.888 -> 57.89.
struct EditionCase {
    int16_t kijun;
    double tani, top, bottom;
};
class SideWallInnerEdition : public ::testing::TestWithParam<EditionCase> {};

TEST_P(SideWallInnerEdition, TroughDropFollowsTheEdition) {
    auto d = breakwaterH19();
    d->Kijun2007Sw = GetParam().kijun;
    Out_SokuhekiNaibuSuiatsu(*d, 1, NaiatsuKeisanKbn::Genkai, 0.0, 0.3, 0, nullptr);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu1(0).Tani, GetParam().tani);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), GetParam().top);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita), GetParam().bottom);
}
INSTANTIATE_TEST_SUITE_P(Editions, SideWallInnerEdition,
                         ::testing::Values(EditionCase{1, -2.0, 52.56, 72.2},
                                           EditionCase{0, -3.0, 57.89, 84.32}));

// Quay wall, rear wall, limit-state method without wave, front level L.W.L:
// room surcharge 10, wall surcharge 5: D 13.50 at the top, 38.50 below 5 m,
// area 418.75; S = 10.10, area 121.20. The quay-wall table's factors
// (1.2 for D, 1.3 for S) apply, not the breakwater table's (1.1, 0.8):
//   T = 1.3 x 121.2 + 1.2 x 418.75 = 157.56 + 502.5 = 660.06,
//   W at the slab 1.3 x 10.1 + 1.2 x 38.5 = 59.33, top 105.6096 - 59.33 = 46.28;
//   serviceability 1.0/1.0: T = 539.95, W 48.60, top 86.392 - 48.6 = 37.79.
std::unique_ptr<data::DesignData> quayWall() { return test::makeQuayWallFactorsApart(); }

TEST(SideWallInner, QuayWallTakesTheQuayWallFactors) {
    auto d = quayWall();
    const double level = Get_NaibuSuii(*d, 1, 0);
    ASSERT_DOUBLE_EQ(level, 0.0);
    EXPECT_EQ(Out_SokuhekiNaibuSuiatsu(*d, 2, NaiatsuKeisanKbn::Genkai, level, level, 0, nullptr),
              data::UtiKajuuKbn::DS2);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu2(0).Naibu, 13.5);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu6(0).Teiban, 59.33);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), 46.28);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita), 59.33);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe2), 37.79);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita2), 48.6);
}

// The option that ignores the surcharge on the landward wall after
// completion acts on that wall (the rear wall, 2) and on no other.
// Rear wall: D = 12 x 0.5 = 6.00 without surcharges (13.50 with them).
// Trunk-side wall 3 keeps room surcharge 10 and its wall surcharge 3:
// (10 + 3 + 12) x 0.5 = 12.50.
struct SurchargeCase {
    int wall;
    int16_t option;
    double dTop;
};
class SideWallLandwardSurcharge : public ::testing::TestWithParam<SurchargeCase> {};

TEST_P(SideWallLandwardSurcharge, OptionActsOnTheRearWall) {
    auto d = quayWall();
    d->RikugawaSaikaSw = GetParam().option;
    Out_SokuhekiNaibuSuiatsu(*d, GetParam().wall, NaiatsuKeisanKbn::Genkai, 0.0, 0.0, 0, nullptr);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu2(0).Naibu, GetParam().dTop);
}
INSTANTIATE_TEST_SUITE_P(Walls, SideWallLandwardSurcharge,
                         ::testing::Values(SurchargeCase{2, 0, 13.5}, SurchargeCase{2, 1, 6.0},
                                           SurchargeCase{3, 1, 12.5}, SurchargeCase{3, 0, 12.5}));

TEST(SideWallInner, FrontLevelAboveTheFillingGetsNoFillPressure) {
    auto d = quayWall();
    // A stale value from an earlier derivation must not survive.
    d->SokuhekiNaiatsu2(0).Zenmen = 999.0;
    Out_SokuhekiNaibuSuiatsu(*d, 2, NaiatsuKeisanKbn::Kyoyou, 1.3, 0.0, 0, nullptr);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu1(0).Zenmen, 1.3);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu2(0).Zenmen, 0.0);
    // No internal water above the front: S is 0 at every level.
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu3(0).Teiban, 0.0);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu6(0).Zenmen, 0.0);
}

TEST(SideWallInner, FillingBelowTheSlabCentreLinePressesNothing) {
    // Rooms filled only up to -11.8, under the slab centre line (-11.5), the
    // load acting up to the caisson top (h = 14.5). The filling has no height
    // on the wall: no fill pressure at the slab and none in the total; the
    // front level 0.0 stands above the internal level, so S is 0 too, and
    // the design load is nothing at either edge.
    auto d = makeCaisson(1, 0, 0);
    d->SokuhekiSayouHaba = SayouHabaKbn::Tenba;
    d->Hyoukou(HyoukouIchi::NaibuSuii) = -11.8;
    const SokuhekiNaibuKajuu L =
        Cal_SokuhekiNaibuSuiatsu(*d, 1, NaiatsuKeisanKbn::Kyoyou, 0.0, 0.0, 0);
    EXPECT_DOUBLE_EQ(L.h, 14.5);
    EXPECT_DOUBLE_EQ(L.st[0].aD, 0.0);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu2(0).Teiban, 0.0);
    EXPECT_DOUBLE_EQ(L.st[0].total, 0.0);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), 0.0);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita), 0.0);
}

TEST(SideWallInner, FrontLevelBelowTheSlabLeavesTheInternalWaterDownToTheSlab) {
    // Front level -13.0 under the slab centre line (-11.5): the internal
    // water presses the wall with its own column, 12.5 m:
    //   S = 10.1 x 12.5 = 126.25 at the slab, 10.1 x 5 = 50.50 at the depth
    //   limit -4.0; resultant 126.25 x 12.5 / 2 = 789.0625 -> 789.06.
    // Fill of the front wall (wall surcharge 5, lid in air): D1 = 13.50,
    // D2 = 38.50, resultant 418.75.
    //   T = 789.06 + 418.75 = 1207.81; at the slab 126.25 + 38.5 = 164.75;
    //   top 2 x 1207.81 / 12.5 - 164.75 = 28.4996 -> 28.50.
    auto d = makeCaisson(1, 0, 0);
    const SokuhekiNaibuKajuu L =
        Cal_SokuhekiNaibuSuiatsu(*d, 1, NaiatsuKeisanKbn::Kyoyou, -13.0, 0.0, 0);
    EXPECT_DOUBLE_EQ(L.st[0].aS, 789.06);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu3(0).Teiban, 126.25);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu3(0).Gendo, 50.5);
    EXPECT_DOUBLE_EQ(L.st[0].total, 1207.81);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita), 164.75);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), 28.5);
}

TEST(SideWallInner, PullOutLevelStopsAtTheInternalLevel) {
    auto d = quayWall();
    d->NukedashiIchi = NukedashiIchiKbn::Hanbun;
    d->NukedashiWork.Dai = 30.0;  // L/2 = 15 m above the slab centre: above +1.0
    Out_SokuhekiNaibuSuiatsu(*d, 2, NaiatsuKeisanKbn::Genkai, 0.0, 0.0, 0, nullptr);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu1(0).Nukedashi, 1.0);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu2(0).Nukedashi, 13.5);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu3(0).Nukedashi, 0.0);
    d->NukedashiWork.Dai = 6.0;  // 3 m above -11.5: -8.5, below the depth limit
    Out_SokuhekiNaibuSuiatsu(*d, 2, NaiatsuKeisanKbn::Genkai, 0.0, 0.0, 0, nullptr);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu1(0).Nukedashi, -8.5);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu2(0).Nukedashi, 38.5);
}

TEST(SideWallInner, FatigueCalmRankHasNoWave) {
    auto d = breakwaterH19();
    d->NamiHirou(0).SekisaiShitsu = 6.0;
    EXPECT_EQ(Out_SokuhekiNaibuSuiatsu(*d, 0, NaiatsuKeisanKbn::Hirou, 0.0, 0.0, 0, nullptr),
              data::UtiKajuuKbn::DS);
    // Surcharge from the fatigue record: (6 + 12) x 0.5 = 9.00; factors 1.0.
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu2(0).Naibu, 9.0);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu1(0).Tani, 0.0);
}

TEST(SideWallInner, ReportSectionOfABreakwaterWithWave) {
    auto d = breakwaterH19();
    ReportCapture rep;
    Out_SokuhekiNaibuSuiatsu(*d, 1, NaiatsuKeisanKbn::Genkai, 0.0, 0.3, 0, &rep.report());
    const std::string rule2 =
        "02          合計荷重と荷重面積が等しくなるような等分布荷重及び三角形分布荷重に";
    const std::vector<std::string> expected = {
        // fill pressure, once (the lid is in air in both states)
        "$0  D01.pfm", "00   0.50", "$0  D2.pfm", "90     0.00", "91     5.00", "00   0.50",
        "01  0.000", "02    0.00", "60  0.500", "61   24.00", "03      8.50", "04   5.000",
        "05   10.00", "06     33.50", "11    7.500", "50    356.25",
        // internal water, per state (the front levels differ)
        "$0  S01.pfm", "00  内部水圧", "01  壁前面とケーソン内部水位との水位差を求める",
        "$0  DS02.pfm", "00  (終局限界状態)", "$0  S1.pfm", "70  S", "70  S", "40     10.10",
        "50     10.10", "13     1.000", "60     1.000", "14    11.500", "41    121.20",
        "08   10.10", "20     1.000", "52  AS+", "51    121.20", "$0  DS02.pfm",
        "00  (使用限界状態)", "$0  S1.pfm", "70  S", "70  S", "40      7.07", "50      7.07",
        "13     0.700", "60     0.700", "14    11.800", "41     85.90", "08   10.10",
        "20     0.700", "52  AS+", "51     85.90",
        // wave trough
        "$0  S01.pfm", "00  波の谷内部水圧",
        "01  壁前面(潮位－Hmax/3)とケーソン内水位との水位差を求める", "$0  DS02.pfm",
        "00  (終局限界状態)", "$0  S2.pfm", "70  S'", "70  S'", "40     30.30", "50     30.30",
        "13     3.000", "60     3.000", "14     9.500", "41    333.30", "08   10.10",
        "20     1.000", "30   6.000", "80   3 ", "90   2.000", "52  AS'+", "51    333.30",
        "$0  DS02.pfm", "00  (使用限界状態)", "$0  S2.pfm", "70  S'", "70  S'", "40     17.17",
        "50     17.17", "13     1.700", "60     1.700", "14    10.800", "41    200.03",
        "08   10.10", "20     0.700", "30   3.000", "80   3 ", "90   1.000", "52  AS'+",
        "51    200.03",
        // variation
        "$0  1行.pfm", "$0  S01.pfm", "00  内部水圧変動分", "$0  DS02.pfm", "00  (終局限界状態)",
        "$0  ΔS.pfm", "10     10.10", "70     30.30", "63    333.30", "64     20.20",
        "65    212.10", "51    121.20", "$0  DS02.pfm", "00  (使用限界状態)", "$0  ΔS.pfm",
        "10      7.07", "70     17.17", "63    200.03", "64     10.10", "65    114.13",
        "51     85.90",
        // design load
        "$0  4行.pfm", "01         設計荷重", rule2, "03          換算して設計荷重とする",
        // T = 1.1 x 356.25 + 1.1 x 121.20 + 1.2 x 212.10 = 779.715, with the
        // totals the factors take printed beside them
        "$0  1行.pfm", "$0  DS02.pfm", "00  (終局限界状態)", "$0  側設G2.pfm", "04  ΔS", "01  1.1",
        "02  1.1", "03  1.2", "05    356.25", "06    121.20", "07    212.10", "00    779.72",
        "$0  側設台G2.pfm", "15    779.72", "16     52.56", "17   12.500", "00     33.50",
        "01  1.1", "02     10.10", "03  1.1", "04     20.20", "05  1.2", "20     72.20",
        "$0  1行.pfm", "$0  DS02.pfm", "00  (使用限界状態)",
        // 356.25 + 85.90 + 114.13 = 556.28
        "$0  側設G2.pfm", "04  ΔS", "01  1.0", "02  1.0", "03  1.0", "05    356.25", "06     85.90",
        "07    114.13", "00    556.28", "$0  側設台G2.pfm", "15    556.28", "16     38.33",
        "17   12.500", "00     33.50", "01  1.0", "02      7.07", "03  1.0", "04     10.10",
        "05  1.0", "20     50.67"};
    EXPECT_EQ(rep.lines(), expected);
}

TEST(SideWallInner, AllowableStressAndFatigueWriteTheWallHeading) {
    auto d = quayWall();
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    ReportCapture rep;
    Out_SokuhekiNaibuSuiatsu(*d, 2, NaiatsuKeisanKbn::Kyoyou, 0.0, 0.0, 0, &rep.report());
    auto lines = rep.lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "$N3 後壁");
    EXPECT_EQ(lines[1], "$0  1行.pfm");
    EXPECT_EQ(lines[2], "00     後壁");

    auto b = breakwaterH19();
    ReportCapture rep2;
    Out_SokuhekiNaibuSuiatsu(*b, 0, NaiatsuKeisanKbn::Hirou, 0.0, 0.0, 0, &rep2.report());
    lines = rep2.lines();
    EXPECT_EQ(lines[0], "$N3 ");
    EXPECT_EQ(lines[2], "00     ");
}

TEST(SideWallInner, AllowableStressWithWaveCombinesTheTroughPressure) {
    // Allowable-stress method, front wall with a design wave height of 4.0
    // (H1/3 x 0.5 = 2.0 under H11), front level 0.0:
    //   trough -2.0, S' = 10.1 x 3 = 30.30, area 3 x 30.3/2 + 30.3 x 9.5 = 333.30;
    //   T = 333.30 + 356.25 = 689.55, W at the slab 30.3 + 33.5 = 63.80,
    //   top 2 x 689.55/12.5 - 63.8 = 46.528 -> 46.53.
    auto d = makeCaisson(2, 0, 0);
    d->SekkeiHakou(0, 1) = 4.0;
    ReportCapture rep;
    EXPECT_EQ(Out_SokuhekiNaibuSuiatsu(*d, 1, NaiatsuKeisanKbn::Kyoyou, 0.0, 0.0, 0, &rep.report()),
              data::UtiKajuuKbn::DSTani);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), 46.53);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita), 63.8);
    const auto lines = rep.lines();
    auto contains = [&](const std::vector<std::string>& seq) {
        return std::search(lines.begin(), lines.end(), seq.begin(), seq.end()) != lines.end();
    };
    // No block of S itself; the trough block under the plain name.
    EXPECT_FALSE(contains({"70  S"}));
    EXPECT_TRUE(contains({"$0  S01.pfm", "00  内部水圧",
                          "01  壁前面(潮位－H1/3×0.5)とケーソン内水位との水位差を求める",
                          "$0  S2.pfm", "70  S'"}));
    EXPECT_TRUE(contains({"30   4.000", "80   2 ", "90   2.000"}));
    EXPECT_TRUE(contains({"$0  1行.pfm", "$0  側設K1.pfm", "04  ΔS", "01  1.0", "02  1.0",
                          "03  1.0", "05    356.25", "06    333.30", "00    689.55",
                          "$0  側設台K1.pfm", "15    689.55", "16     46.53", "17   12.500",
                          "00     33.50", "01  1.0", "02     30.30", "03  1.0", "20     63.80"}));
}

TEST(SideWallInner, ZeroActingHeightIsARuntimeError) {
    auto d = quayWall();
    d->Hyoukou(HyoukouIchi::NaibuSuii) = -11.5;
    EXPECT_THROW(
        Out_SokuhekiNaibuSuiatsu(*d, 2, NaiatsuKeisanKbn::Genkai, -12.0, -12.0, 0, nullptr),
        RuntimeError);
}

}  // namespace
}  // namespace zuv::loads
