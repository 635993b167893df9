// Dynamic water pressure on the side walls in the H19 level-1 earthquake
// state, against hand calculations on the caisson of side_wall_fixture.h.
//
// Water level L.W.L 0.0, ground at -20.0 (H = 20 m), k = 0.2, γw = 10.1:
//   pdw(z) = 7/8 x 0.2 x 10.1 x √(20 y) = 1.7675 √(20 y), y = -z:
//   at -4.0:  1.7675 x √80  = 15.809 -> 15.81
//   at -11.5: 1.7675 x √230 = 26.805 -> 26.81
//   at -1.0:  1.7675 x √20  =  7.905 ->  7.90
// Front wall (room length 5.0), earthquake wall surcharge 2.5, room surcharge
// 10, lid in air: D = (10 + 2.5 + 12) x 0.5 = 12.25 at the top, 37.25 below
// 5 m, resultant (12.25 + 37.25)/2 x 5 + 37.25 x 7.5 = 403.125 -> 403.13;
// S = 10.10 below the water level, resultant 121.20.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "loads/side_wall_dynamic.h"
#include "loads/side_wall_loads.h"
#include "side_wall_fixture.h"

namespace zuv::loads {

using namespace data::codes;

namespace {

using test::makeCaisson;
using test::ReportCapture;

std::unique_ptr<data::DesignData> quake(int kouzou) {
    auto d = makeCaisson(kouzou, 1, 1);
    d->SekkeiShindo = 0.2;
    d->DousuiatsuJibanTaka = -20.0;
    d->DousuiatsuJougenSw = DousuiatsuJougenKbn::Jidou;
    d->AnzenKeisuuK.JishinSokuheki_NaibuDoatsu = 1.0;
    d->AnzenKeisuuK.JishinSokuheki_NaibuSuiatsu = 1.0;
    d->AnzenKeisuuK.JishinSokuheki_Dousuiatsu = 1.1;
    return d;
}

struct PointCase {
    double level, elevation, expected;
};
class DynamicPressure : public ::testing::TestWithParam<PointCase> {};

TEST_P(DynamicPressure, WestergaardFormulaBetweenWaterLevelAndGround) {
    auto d = quake(1);
    const auto c = GetParam();
    EXPECT_DOUBLE_EQ(Cal_Dousuiatsu(*d, c.level, c.elevation), c.expected);
}
INSTANTIATE_TEST_SUITE_P(Points, DynamicPressure,
                         ::testing::Values(PointCase{0.0, -4.0, 15.81},
                                           PointCase{0.0, -11.5, 26.81}, PointCase{0.0, -1.0, 7.90},
                                           PointCase{0.0, 0.0, 0.0},     // at the water level
                                           PointCase{0.0, 1.0, 0.0},     // above it
                                           PointCase{0.0, -21.0, 0.0},   // below the ground
                                           PointCase{-25.0, -22.0, 0.0}  // water below the ground
                                           ));

TEST(SideWallDynamic, FrontWallTotalsAndReportSection) {
    for (int kouzou : {1, 2}) {
        SCOPED_TRACE(kouzou);
        auto d = quake(kouzou);
        ReportCapture rep;
        EXPECT_EQ(Out_SokuhekiDousuiatsu(*d, 1, 0.0, &rep.report()), 5);
        // Levels: internal 1.0, water 0.0, depth limit -4.0, water again 0.0,
        // slab -11.5, pull-out check at the slab.
        const auto& L = d->SokuhekiNaiatsu1(0);
        EXPECT_DOUBLE_EQ(L.Gendo, -4.0);
        EXPECT_DOUBLE_EQ(L.Teiban, -11.5);
        // D at the water level: 12.25 + 25 x 1/5 = 17.25.
        EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu2(0).Zenmen, 17.25);
        EXPECT_DOUBLE_EQ(d->DousuiatsuWork.Gendo, 15.81);
        EXPECT_DOUBLE_EQ(d->DousuiatsuWork.Teiban, 26.81);
        EXPECT_DOUBLE_EQ(d->DousuiatsuWork.Naibu, 0.0);
        // Resultant over the sorted levels: 15.81 x 4/2 = 31.62 and
        // (15.81 + 26.81)/2 x 7.5 = 159.825 -> 159.83; total 191.45.
        // W = 121.2 + 403.13 + 1.1 x 191.45 = 734.925 -> 734.93;
        // at the slab 10.1 + 37.25 + 1.1 x 26.81 = 76.841 -> 76.84;
        // top 2 x 734.93/12.5 - 76.84 = 40.7488 -> 40.75.
        EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu6(0).Teiban, 76.84);
        EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SayouTaka), 12.5);
        EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), 40.75);
        EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita), 76.84);

        const std::vector<std::string> expected = {
            "$0  D01.pfm", "00   0.50", "$0  DS02.pfm", "00  (終局限界状態)", "$0  D2.pfm",
            "90     2.50", "91    10.00", "00   0.50", "01  0.000", "02    0.00", "60  0.500",
            "61   24.00", "03     12.25", "04   5.000", "05   10.00", "06     37.25", "11    7.500",
            "50    403.13", "$0  1行.pfm", "00         内部水圧 S", "$0  S1.pfm", "70  S'",
            "70  S'", "40     10.10", "50     10.10", "13     1.000", "60     1.000",
            "14    11.500", "41    121.20", "08   10.10", "20     1.000",
            // the positive part of the total, named for the sums that take it
            "52  AS'+", "51    121.20", "$0  4行.pfm", "01         動水圧",
            "02          pdw = 7/8･k･γw･√(H･y)",
            "03          k = 0.2, γw = 10.1(kN/m$U3$Z), H = 20(m), y:各検討箇所", "$0  H_Da2.pfm",
            "00   Pdw1", "01     15.81", "02     4.000", "03     31.62", "$0  H_Da3.pfm",
            "00   Pdw2", "01     15.81", "02     26.81", "03     7.500", "04    159.83",
            "$0  1行.pfm", "00          Pdw" + std::string(54, ' ') + "=   191.45(kN/m)",
            "$0  4行.pfm", "01         設計荷重",
            "02          合計荷重と荷重面積が等しくなるような等分布荷重及び三角形分布荷重に",
            "03          換算して設計荷重とする", "$0  1行.pfm", "$0  DS02.pfm",
            "00  (終局限界状態－L1地震動)", "$0  側設G2.pfm", "04  Pdw", "01  1.0", "02  1.0",
            "03  1.1",
            // 403.13 + 121.20 + 1.1 x 191.45 = 734.925: the fill, the water
            // and the dynamic water pressure the factors take
            "05    403.13", "06    121.20", "07    191.45", "00    734.93", "$0  側設台G2.pfm",
            "15    734.93", "16     40.75", "17   12.500", "00     37.25", "01  1.0",
            "02     10.10", "03  1.0", "04     26.81", "05  1.1", "20     76.84"};
        EXPECT_EQ(rep.lines(), expected);
    }
}

TEST(SideWallDynamic, PressureAboveTheUpperLimitIsDeducted) {
    auto d = quake(1);
    d->DousuiatsuJougenSw = DousuiatsuJougenKbn::Nyuuryoku;
    d->DousuiatsuJougen = -1.0;  // 1 m below the water level
    ReportCapture rep;
    Out_SokuhekiDousuiatsu(*d, 1, 0.0, &rep.report());
    // X = 1.0 x 7.90 / 2 = 3.95; total 191.45 - 3.95 = 187.50;
    // W = 524.33 + 1.1 x 187.5 = 730.58, top 2 x 730.58/12.5 - 76.84 = 40.0528 -> 40.05.
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), 40.05);
    const auto lines = rep.lines();
    const std::vector<std::string> deduction = {
        "$0  1行.pfm",     "00          Pdw控除前" + std::string(48, ' ') + "=   191.45(kN/m)",
        "$0  1行.pfm",     "00          -1.000までは作用範囲外のため控除する",
        "$0  H_DaDo0.pfm", "01      7.90",
        "02     1.000",    "03      3.95",
        "$0  H_DaDo1.pfm", "01    191.45",
        "02      3.95",    "03    187.50"};
    auto it = std::search(lines.begin(), lines.end(), deduction.begin(), deduction.end());
    EXPECT_NE(it, lines.end());
}

TEST(SideWallDynamic, PressureFromTheWaterLevelAboveTheFillingActsUpToItsLimit) {
    // The rooms filled up to -8.0, 8 m under the water level 0.0; the loads
    // act up to the internal level: h = -8.0 + 11.5 = 3.5 = a.
    // The lid under water: D = (10 + 2.5 + 0.5 x 13.9) x 0.5 = 9.725 -> 9.73
    // at the top, 9.73 + 10 x 3.5 x 0.5 = 27.23 at the slab, resultant
    // (9.73 + 27.23) / 2 x 3.5 = 64.68. The internal level lies under the
    // water: S = 0.
    // The dynamic water pressure acts on the wall from the water level down,
    // whatever the level of the filling: at -8.0 1.7675 x √160 = 22.357 ->
    // 22.36; 22.36 x 8 / 2 = 89.44 above the filling and
    // (22.36 + 26.81) / 2 x 3.5 = 86.0475 -> 86.05 below it, 175.49 in all.
    //   W = 64.68 + 1.1 x 175.49 = 257.719 -> 257.72;
    //   at the slab 27.23 + 1.1 x 26.81 = 56.721 -> 56.72;
    //   top 2 x 257.72 / 3.5 - 56.72 = 90.5486 -> 90.55.
    // With the range limited to the internal level the part above it,
    // 8 x 22.36 / 2 = 89.44, is taken off: W = 64.68 + 1.1 x 86.05 = 159.335
    // -> 159.34, top 2 x 159.34 / 3.5 - 56.72 = 34.3314 -> 34.33, the
    // pressure itself at the internal level (9.73 + 1.1 x 22.36 = 34.326).
    struct Case {
        int16_t sw;
        double sumP, Wtot, top;
    };
    for (const Case c : {Case{DousuiatsuJougenKbn::Jidou, 175.49, 257.72, 90.55},
                         Case{DousuiatsuJougenKbn::Nyuuryoku, 86.05, 159.34, 34.33}}) {
        SCOPED_TRACE(c.sw);
        auto d = quake(1);
        d->Hyoukou(HyoukouIchi::NaibuSuii) = -8.0;
        d->DousuiatsuJougenSw = c.sw;
        d->DousuiatsuJougen = -8.0;
        const SokuhekiDousuiatsuKajuu L = Cal_SokuhekiDousuiatsu(*d, 1, 0.0);
        EXPECT_DOUBLE_EQ(L.h, 3.5);
        EXPECT_DOUBLE_EQ(L.sumD, 64.68);
        EXPECT_DOUBLE_EQ(L.sumSpos, 0.0);
        EXPECT_DOUBLE_EQ(d->DousuiatsuWork.Naibu, 22.36);
        EXPECT_DOUBLE_EQ(L.sumPBefore, 175.49);
        EXPECT_DOUBLE_EQ(L.sumP, c.sumP);
        EXPECT_DOUBLE_EQ(L.Wtot, c.Wtot);
        EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita), 56.72);
        EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), c.top);
    }
}

TEST(SideWallDynamic, WaterAboveTheFillingGetsNoFillPressureThere) {
    auto d = quake(1);
    d->SokuhekiNaiatsu2(0).Zenmen = 999.0;  // left by an earlier derivation
    d->SokuhekiNaiatsu2(0).Tani = 999.0;
    Out_SokuhekiDousuiatsu(*d, 1, 1.3, nullptr);
    // The water stands within the lid: 0.3 m submerged, 0.2 m in air:
    // D = (10 + 2.5 + 0.3 x 13.9 + 0.2 x 24) x 0.5 = 10.735 -> 10.74.
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu2(0).Naibu, 10.74);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu1(0).Zenmen, 1.3);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu2(0).Zenmen, 0.0);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu2(0).Tani, 0.0);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu6(0).Zenmen, 0.0);
}

struct WallCase {
    int wall;
    int16_t rikugawa;
    double dTop;
};
class SideWallDynamicWall : public ::testing::TestWithParam<WallCase> {};

TEST_P(SideWallDynamicWall, SurchargesByWall) {
    auto d = quake(1);
    d->RikugawaSaikaSw = GetParam().rikugawa;
    Out_SokuhekiDousuiatsu(*d, GetParam().wall, 0.0, nullptr);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu2(0).Naibu, GetParam().dTop);
}
// Walls 0 and 3: wall surcharge 1.5: (10 + 1.5 + 12) x 0.5 = 11.75; walls 1
// and 2: 12.25; the rear wall without surcharges under the landward option:
// 12 x 0.5 = 6.00.
INSTANTIATE_TEST_SUITE_P(Walls, SideWallDynamicWall,
                         ::testing::Values(WallCase{0, 0, 11.75}, WallCase{2, 0, 12.25},
                                           WallCase{2, 1, 6.0}, WallCase{3, 1, 11.75}));

TEST(SideWallDynamic, FillingBelowTheSlabMidPlanePutsNothingOnTheWall) {
    // The rooms filled only up to -11.8, under the slab mid-plane (-11.5);
    // the load acts up to the caisson top: h = 3.0 + 11.5 = 14.5. The
    // filling has no height on the wall, so D adds nothing, and of the
    // dynamic water pressure only the part between the water level 0.0 and
    // the slab mid-plane acts on it:
    //   Pdw at -11.5 = 26.81 (as above), triangle 26.81 x 11.5 / 2 = 154.1575 -> 154.16.
    // The internal level lies below the water: S = 0.
    //   W = 1.1 x 154.16 = 169.576 -> 169.58; at the slab 1.1 x 26.81 = 29.491 -> 29.49;
    //   top 2 x 169.58 / 14.5 - 29.49 = -6.0997 -> -6.10, handed over as 0.
    auto d = quake(1);
    d->SokuhekiSayouHaba = SayouHabaKbn::Tenba;
    d->Hyoukou(HyoukouIchi::NaibuSuii) = -11.8;
    const SokuhekiDousuiatsuKajuu L = Cal_SokuhekiDousuiatsu(*d, 1, 0.0);
    EXPECT_DOUBLE_EQ(L.h, 14.5);
    EXPECT_DOUBLE_EQ(L.sumD, 0.0);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu2(0).Teiban, 0.0);
    EXPECT_DOUBLE_EQ(L.sumP, 154.16);
    EXPECT_DOUBLE_EQ(L.Wtot, 169.58);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu6(0).Teiban, 29.49);
    EXPECT_DOUBLE_EQ(L.top, -6.10);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), 0.0);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita), 29.49);

    // The report shows the one interval on the wall.
    ReportCapture rep;
    Write_SokuhekiDousuiatsu(rep.report(), *d, L);
    const auto lines = rep.lines();
    const std::vector<std::string> interval = {"$0  H_Da2.pfm", "00   Pdw1", "01     26.81",
                                               "02    11.500", "03    154.16"};
    EXPECT_NE(std::search(lines.begin(), lines.end(), interval.begin(), interval.end()),
              lines.end());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("00   Pdw2")), 0);
}

TEST(SideWallDynamic, WaterLevelBelowTheSlabLeavesTheInternalWaterDownToTheSlab) {
    // The water level -13.0 lies under the slab mid-plane (-11.5): the
    // internal water presses the wall with its own column from +1.0 down to
    // the slab mid-plane, 12.5 m:
    //   S = 10.1 x 12.5 = 126.25 at the slab, 10.1 x 5 = 50.50 at -4.0;
    //   resultant 126.25 x 12.5 / 2 = 789.0625 -> 789.06.
    // No dynamic water pressure above the water level. D as above (403.13).
    //   W = 789.06 + 403.13 = 1192.19; at the slab 126.25 + 37.25 = 163.50;
    //   top 2 x 1192.19 / 12.5 - 163.5 = 27.2504 -> 27.25.
    auto d = quake(1);
    const SokuhekiDousuiatsuKajuu L = Cal_SokuhekiDousuiatsu(*d, 1, -13.0);
    EXPECT_DOUBLE_EQ(L.dd, 12.5);
    EXPECT_DOUBLE_EQ(L.e, 0.0);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu3(0).Teiban, 126.25);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu3(0).Gendo, 50.5);
    EXPECT_DOUBLE_EQ(L.sumS, 789.06);
    EXPECT_DOUBLE_EQ(L.sumP, 0.0);
    EXPECT_DOUBLE_EQ(L.Wtot, 1192.19);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita), 163.5);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), 27.25);
}

// The ground above the slab mid-plane (-11.5): the pressure acts from the
// water level 0.0 down to the ground, where it is largest (y = H), and not
// on the wall below the ground. H = 8 or 4, pdw = 1.7675 √(H y).
struct GroundCase {
    double ground;
    std::vector<std::string> intervals;  // the report lines of the intervals
    double sumP, Wtot, top;
};
class SideWallDynamicGround : public ::testing::TestWithParam<GroundCase> {};

TEST_P(SideWallDynamicGround, PressureStopsAtTheGroundAboveTheSlab) {
    auto d = quake(1);
    d->DousuiatsuJibanTaka = GetParam().ground;
    ReportCapture rep;
    Out_SokuhekiDousuiatsu(*d, 1, 0.0, &rep.report());
    // Nothing at the slab mid-plane, below the ground.
    EXPECT_DOUBLE_EQ(d->DousuiatsuWork.Teiban, 0.0);
    // At the slab 10.1 + 37.25 = 47.35 (S and D as above).
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita), 47.35);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), GetParam().top);
    const auto lines = rep.lines();
    const auto& iv = GetParam().intervals;
    EXPECT_NE(std::search(lines.begin(), lines.end(), iv.begin(), iv.end()), lines.end());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("$0  H_Da2.pfm")) +
                  std::count(lines.begin(), lines.end(), std::string("$0  H_Da3.pfm")),
              static_cast<long>(iv.size() / 5));
    char total[32];
    std::snprintf(total, sizeof total, "=%9.2f(kN/m)", GetParam().sumP);
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "00          Pdw" + std::string(54, ' ') + total),
        lines.end());
    char design[32];
    std::snprintf(design, sizeof design, "00%10.2f", GetParam().Wtot);
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(design)), lines.end());
}
INSTANTIATE_TEST_SUITE_P(
    Grounds, SideWallDynamicGround,
    ::testing::Values(
        // Ground -8.0, between the depth limit -4.0 and the slab:
        //   at -4.0: 1.7675 x √(8 x 4) = 9.998 -> 10.00; at the ground 1.7675 x 8 = 14.14;
        //   0.0 to -4.0: 10.00 x 4 / 2 = 20.00; -4.0 to -8.0: (10.00 + 14.14)/2 x 4 = 48.28;
        //   total 68.28. W = 121.20 + 403.13 + 1.1 x 68.28 = 599.438 -> 599.44;
        //   top 2 x 599.44 / 12.5 - 47.35 = 48.5604 -> 48.56.
        GroundCase{-8.0,
                   {"$0  H_Da2.pfm", "00   Pdw1", "01     10.00", "02     4.000", "03     20.00",
                    "$0  H_Da3.pfm", "00   Pdw2", "01     10.00", "02     14.14", "03     4.000",
                    "04     48.28"},
                   68.28,
                   599.44,
                   48.56},
        // Ground -4.0, on the depth limit: at -4.0 1.7675 x √(4 x 4) = 7.07;
        //   0.0 to -4.0: 7.07 x 4 / 2 = 14.14, nothing below.
        //   W = 524.33 + 1.1 x 14.14 = 539.884 -> 539.88;
        //   top 2 x 539.88 / 12.5 - 47.35 = 39.0308 -> 39.03.
        GroundCase{-4.0,
                   {"$0  H_Da2.pfm", "00   Pdw1", "01      7.07", "02     4.000", "03     14.14"},
                   14.14,
                   539.88,
                   39.03}));

// The intensity the partition pull-out takes at the slab centre line is the
// largest of the combined load W = S + D + 1.1 Pdw (front wall, water level
// 0.0, S = 10.10 below it, D = 12.25 at +1.0 growing to 37.25 at -4.0). With
// the ground above the slab mid-plane (-11.5) Pdw is largest at the ground
// and 0 below it, where W is only 10.10 + 37.25 = 47.35:
//   ground -20.0, under the slab: at the slab 10.10 + 37.25 + 1.1 x 26.81 = 76.84;
//   ground -8.0:  Pdw 1.7675 x √(8 x 8) = 14.14, W = 47.35 + 15.554 = 62.904 -> 62.90;
//   ground -4.0:  Pdw 1.7675 x √(4 x 4) = 7.07,  W = 47.35 + 7.777 = 55.127 -> 55.13;
//   ground -1.0:  Pdw 1.7675 x √(1 x 1) = 1.77, D 12.25 + 25 x 2/5 = 22.25,
//                 W = 10.10 + 22.25 + 1.947 = 34.297 -> 34.30, less than the
//                 47.35 at the slab, which stays;
//   the check L/2 = 2.0 above the slab (-9.5), ground -8.0: the value there,
//                 under the ground, 47.35.
struct PullOutCase {
    double ground;
    int16_t position;  // NukedashiIchiKbn
    double level, intensity;
};
class SideWallDynamicPullOut : public ::testing::TestWithParam<PullOutCase> {};

TEST_P(SideWallDynamicPullOut, PullOutTakesTheLargestIntensity) {
    auto d = quake(1);
    d->DousuiatsuJibanTaka = GetParam().ground;
    d->NukedashiIchi = GetParam().position;
    d->NukedashiWork.Dai = 4.0;
    Out_SokuhekiDousuiatsu(*d, 1, 0.0, nullptr);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu1(0).Nukedashi, GetParam().level);
    EXPECT_DOUBLE_EQ(d->SokuhekiNaiatsu6(0).Nukedashi, GetParam().intensity);
}
INSTANTIATE_TEST_SUITE_P(
    Grounds, SideWallDynamicPullOut,
    ::testing::Values(PullOutCase{-20.0, NukedashiIchiKbn::Chuushin, -11.5, 76.84},
                      PullOutCase{-8.0, NukedashiIchiKbn::Chuushin, -8.0, 62.90},
                      PullOutCase{-4.0, NukedashiIchiKbn::Chuushin, -4.0, 55.13},
                      PullOutCase{-1.0, NukedashiIchiKbn::Chuushin, -11.5, 47.35},
                      PullOutCase{-8.0, NukedashiIchiKbn::Hanbun, -9.5, 47.35}));

// The water depth H = water level - ground stands in the heading as the
// levels give it: the subtraction's binary noise is not printed
// (-12.8 - (-13.0) is 0.1999999999999993 in the machine), and a level entered
// with more decimals than the millimetre keeps them.
struct DepthCase {
    double level, ground;
    const char* depth;  // H as the heading prints it
};
class SideWallDynamicDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(SideWallDynamicDepth, HeadingShowsTheDepthOfTheLevels) {
    auto d = quake(1);
    d->DousuiatsuJibanTaka = GetParam().ground;
    const SokuhekiDousuiatsuKajuu L = Cal_SokuhekiDousuiatsu(*d, 1, GetParam().level);
    ReportCapture rep;
    Write_SokuhekiDousuiatsu(rep.report(), *d, L);
    const std::string heading =
        "03          k = 0.2, γw = 10.1(kN/m$U3$Z), H = " + std::string(GetParam().depth) +
        "(m), y:各検討箇所";
    const auto lines = rep.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), heading), lines.end()) << heading;
}
INSTANTIATE_TEST_SUITE_P(Levels, SideWallDynamicDepth,
                         ::testing::Values(DepthCase{-12.8, -13.0, "0.2"},
                                           DepthCase{0.0, -20.0, "20"},
                                           DepthCase{-1.1, -20.3, "19.2"},
                                           DepthCase{0.1234, -15.0, "15.1234"}));

TEST(SideWallDynamic, ZeroActingHeightIsARuntimeError) {
    auto d = quake(1);
    d->Hyoukou(HyoukouIchi::NaibuSuii) = -11.5;
    EXPECT_THROW(Out_SokuhekiDousuiatsu(*d, 1, -12.0, nullptr), RuntimeError);
}

}  // namespace
}  // namespace zuv::loads
