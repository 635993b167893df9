// Active earth pressure, residual water and inner loads of the rear wall of a
// quay wall, against hand calculations on the caisson of side_wall_fixture.h
// (front level L.W.L 0.0, internal level 1.0, slab mid-plane -11.5).
//
// Inside, ordinary state without surcharge on the backfill: room surcharge
// 10, wall surcharge 5, lid in air (0.5 x 24):
//   D1 = (10 + 5 + 12) x 0.5 = 13.50; D2 = 10 x 5 x 0.5 + 13.5 = 38.50;
//   resultant (13.5 + 38.5)/2 x 5 + 38.5 x 7.5 = 130 + 288.75 = 418.75.
//   Internal water 1.0 m above the front: p_s = 10.1 x 1.0 = 10.10,
//   S = 1.0 x 10.1 / 2 + 10.1 x 11.5 = 5.05 + 116.15 = 121.20.
// Outside: active earth pressure from 0 at +1.0 to 52 at -12.0, cut at -11.5:
//   p = 52 - 52 x 0.5/13 = 50.00, P_Da = 50 x 12.5 / 2 = 312.50;
//   residual water R.W.L 0.5 above L.W.L: p_r = 10.1 x 0.5 = 5.05,
//   Sr = 0.5 x 5.05 / 2 + 11.5 x 5.05 = 1.2625 + 58.075 = 59.3375 -> 59.34.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "loads/side_wall_loads.h"
#include "loads/side_wall_outside.h"
#include "platform/runtime_error.h"
#include "side_wall_fixture.h"

namespace zuv::loads {

using namespace data::codes;

namespace {

using test::makeCaisson;
using test::ReportCapture;
using test::setPoints;

std::unique_ptr<data::DesignData> quayLimitState() {
    // The quay-wall table's side-wall factors, set apart from the breakwater
    // table's wave-trough factors that a quay wall must not take.
    auto d = test::makeQuayWallFactorsApart();
    setPoints(d->DoatsuBunpu(1), {{1.0, 0.0}, {-12.0, 52.0}});
    return d;
}

TEST(SideWallEarth, QuayWallLimitStateTakesTheQuayWallFactors) {
    auto d = quayLimitState();
    ReportCapture rep;
    ASSERT_EQ(Get_DoatsuTable(*d, 1, 1), 1);
    EXPECT_DOUBLE_EQ(Out_SokuhekiDoatsu(*d, 1, 1, 0.0, rep.report()), 0.0);

    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::ChuuzumeGouryoku), 418.75);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::NaisuiGouryoku), 121.2);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::NaisuiAtsu), 10.1);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::ZanryuuSuiSa), 0.5);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::ZanryuuSuiAtsu), 5.05);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::ZanryuuGouryoku), 59.34);
    // Ultimate: inside 1.3 x 121.2 + 1.2 x 418.75 = 157.56 + 502.5 = 660.06,
    // outside 0.9 x 59.34 + 0.9 x 312.5 = 334.656 -> 334.66, net 325.40.
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::UchiGoukei), 660.06);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SotoGoukei), 334.66);
    EXPECT_NEAR(d->KajuuWork(KajuuWorkIchi::Sagaku), 325.40, 1e-9);
    // Bottom keeps the net intensity at the slab mid-plane:
    //   1.3 x 10.1 + 1.2 x 38.5 - (0.9 x 5.05 + 0.9 x 50) = 59.33 - 49.545 = 9.785 -> 9.79;
    // top = 2 x 325.40 / 12.5 - 9.79 = 42.274 -> 42.27.
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), 42.27);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita), 9.79);
    // Serviceability: inside 121.2 + 418.75 = 539.95, outside 59.34 + 312.5 = 371.84,
    // net 168.11; bottom 10.1 + 38.5 - 55.05 = -6.45 has the other sign -> 0,
    // top = 2 x 168.11 / 12.5 = 26.8976 -> 26.90.
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::UchiGoukei + 1), 539.95);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SotoGoukei + 1), 371.84);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe2), 26.9);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita2), 0.0);

    const std::vector<std::string> expected = {
        // fill pressure
        "$0  D01.pfm", "00   0.50", "$0  D2.pfm", "90    5.000", "91   10.000", "00   0.50",
        "01  0.000", "02    0.00", "60  0.500", "61   24.00", "03     13.50", "04   5.000",
        "05   10.00", "06     38.50", "11    7.500", "50    418.75",
        // internal water
        "$0  S01.pfm", "00  内部水圧", "$0  S1.pfm", "70  S", "70  S", "40     10.10",
        "50     10.10", "13     1.000", "60     1.000", "14    11.500", "41    121.20",
        "08   10.10", "20     1.000", "52  AS+", "51    121.20",
        // active earth pressure: one triangle
        "$0  1行.pfm", "00         主働土圧", "$0  H_Da2.pfm", "00   Da1", "01     50.00",
        "02    12.500", "03    312.50", "$0  H_Da0.pfm", "00  Da", "01    312.50",
        // residual water
        "$0  S01.pfm", "00  残留水圧", "$0  S1.pfm", "70  Sr", "70  Sr", "40      5.05",
        "50      5.05", "13     0.500", "60     0.500", "14    11.500", "41     59.34",
        "08   10.10", "20     0.500", "52  ASr+", "51     59.34",
        // ultimate limit state
        // with the totals the factors multiply (AD 418.75, S 121.20, Da
        // 312.50, Sr 59.34): 1.2 x 418.75 + 1.3 x 121.20 = 502.50 + 157.56 =
        // 660.06, 0.9 x 312.50 + 0.9 x 59.34 = 281.25 + 53.406 = 334.66
        "$0  1行.pfm", "00     終局限界状態", "$0  H_Da5.pfm", "10  1.2", "11  1.3", "12  0.9",
        "13  0.9", "05    418.75", "06    121.20", "07    312.50", "08     59.34", "00    660.06",
        "01    334.66", "02    325.40", "03  内側からの荷重", "$0  5行.pfm", "01         設計荷重",
        "02          合計荷重と荷重面積が等しくなるような等分布荷重及び三角形分布荷重に",
        "03          換算して設計荷重とする", "$0  H_Da7.pfm", "00     38.50", "01  1.2",
        "02     10.10", "03  1.3", "04     50.00", "05  0.9", "06      5.05", "07  0.9",
        "20      9.79", "$0  H_Da8.pfm", "20        9.79", "16     42.27", "15    325.40",
        "17   12.500",
        // serviceability limit state
        "$0  1行.pfm", "00     使用限界状態", "$0  H_Da5.pfm", "10  1.0", "11  1.0", "12  1.0",
        "13  1.0", "05    418.75", "06    121.20", "07    312.50", "08     59.34", "00    539.95",
        "01    371.84", "02    168.11", "03  内側からの荷重", "$0  5行.pfm", "01         設計荷重",
        "02          合計荷重と荷重面積が等しくなるような等分布荷重及び三角形分布荷重に",
        "03          換算して設計荷重とする", "$0  H_Da7.pfm", "00     38.50", "01  1.0",
        "02     10.10", "03  1.0", "04     50.00", "05  1.0", "06      5.05", "07  1.0",
        "20     -6.45", "$0  H_Da-.pfm", "$0  H_Da8.pfm", "20        0.00", "16     26.90",
        "15    168.11", "17   12.500"};
    EXPECT_EQ(rep.lines(), expected);
}

// The fill pressure, the water pressures and their sums take K0, the unit
// weights and the load factors as they are held, and a data file may hold
// more decimals than their boxes take (0.01, 0.01 kN/m3, 0.1): the section
// prints such a value with the decimals it has, and one the pattern shows
// as before.
TEST(SideWallEarth, EnteredValuesPrintAsTheLoadsUseThem) {
    struct Case {
        double k0, gFill, gw, fD;
        std::vector<std::string> lines;
    } cases[] = {
        {0.505, 10.125, 10.125, 1.25, {"00  0.505", "05  10.125", "08  10.125", "10  1.25"}},
        {0.5, 10.0, 10.1, 1.2, {"00   0.50", "05   10.00", "08   10.10", "10  1.2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        auto d = quayLimitState();
        d->ChuuzumeSeishiDoatsuKeisuu = c.k0;
        d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::ChuuzumeSuichuu) = c.gFill;
        d->KihonJouken.TaniJuuryou(TaniJuuryouIchi::Kaisui) = c.gw;
        d->AnzenKeisuuK.JojiSokuheki_NaibuDoatsu = c.fD;
        ReportCapture rep;
        ASSERT_EQ(Get_DoatsuTable(*d, 1, 1), 1);
        Out_SokuhekiDoatsu(*d, 1, 1, 0.0, rep.report());
        const auto lines = rep.lines();
        for (const auto& line : c.lines)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
}

// The derivation alone returns every number of the section above, with no
// report at all: the same hand working, read from the result.
TEST(SideWallEarth, TheDerivationReturnsItsNumbersWithoutAReport) {
    auto d = quayLimitState();
    ASSERT_EQ(Get_DoatsuTable(*d, 1, 1), 1);
    const SokuhekiDoatsuKajuu L = Cal_SokuhekiDoatsu(*d, 1, 1, 0.0);
    EXPECT_DOUBLE_EQ(L.fill.D1, 13.5);
    EXPECT_DOUBLE_EQ(L.fill.D2, 38.5);
    EXPECT_DOUBLE_EQ(L.fill.area, 418.75);
    EXPECT_DOUBLE_EQ(L.S.p, 10.1);
    EXPECT_DOUBLE_EQ(L.S.totalUsed, 121.2);
    // One triangle from 0 at +1.0 to 50.00 at the cut -11.5, 12.5 m high.
    ASSERT_EQ(L.Da.count, 1);
    EXPECT_DOUBLE_EQ(L.Da.segments[0].p1, 0.0);
    EXPECT_DOUBLE_EQ(L.Da.segments[0].p2, 50.0);
    EXPECT_DOUBLE_EQ(L.Da.segments[0].height, 12.5);
    EXPECT_DOUBLE_EQ(L.Da.total, 312.5);
    EXPECT_DOUBLE_EQ(L.pDaBottom, 50.0);
    EXPECT_DOUBLE_EQ(L.Sr.totalUsed, 59.34);
    ASSERT_EQ(L.states, 2);
    // Ultimate: 660.06 - 334.66; bottom 9.785 -> 9.79, top 42.27, kept.
    const DoatsuJoutai& u = L.st[0];
    EXPECT_DOUBLE_EQ(u.g.D, 1.2);
    EXPECT_DOUBLE_EQ(u.g.Da, 0.9);
    EXPECT_DOUBLE_EQ(u.inside, 660.06);
    EXPECT_DOUBLE_EQ(u.outside, 334.66);
    EXPECT_FALSE(u.uniform);
    EXPECT_DOUBLE_EQ(u.H, 12.5);
    EXPECT_DOUBLE_EQ(u.b0, 9.79);
    EXPECT_FALSE(u.b0Dropped);
    EXPECT_DOUBLE_EQ(u.topConverted, 42.27);
    EXPECT_FALSE(u.topDropped);
    EXPECT_FALSE(u.reduced);
    EXPECT_DOUBLE_EQ(u.top, 42.27);
    EXPECT_DOUBLE_EQ(u.bottom, 9.79);
    // Serviceability: b0 = -6.45 against a positive net 168.11 -> bottom 0,
    // top 2 x 168.11 / 12.5 = 26.8976 -> 26.90.
    const DoatsuJoutai& v = L.st[1];
    EXPECT_DOUBLE_EQ(v.b0, -6.45);
    EXPECT_TRUE(v.b0Dropped);
    EXPECT_DOUBLE_EQ(v.bottom, 0.0);
    EXPECT_DOUBLE_EQ(v.top, 26.9);
    // The hand-over slots hold the same design loads.
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), u.top);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita2), v.bottom);
}

// A net total from outside whose trapezoid top turns to the other sign than
// its bottom: the top is dropped to 0 and the dropped value kept for the
// report. Allowable stress, ordinary state, earth pressure 0 at +1.0 growing
// to 130 at -12.0 (cut at -11.5: 130 - 130 x 0.5/13 = 125.00), so
// P_Da = 125 x 12.5 / 2 = 781.25; no surcharge case 1 factors 1.0:
// inside 121.2 + 418.75 = 539.95, outside 59.34 + 781.25 = 840.59,
// net -300.64; bottom 10.1 + 38.5 - (5.05 + 125) = -81.45 (same sign, kept);
// top 2 x (-300.64) / 12.5 + 81.45 = -48.1024 + 81.45 = 33.3476 -> 33.35,
// of the other sign than the bottom: dropped to 0.
TEST(SideWallEarth, ATopOfTheOtherSignIsDroppedAndKeptForTheReport) {
    auto d = makeCaisson(1, 0, 0);
    d->SokuhekiKanzan = SokuhekiKanzanKbn::Daikei;
    setPoints(d->DoatsuBunpu(1), {{1.0, 0.0}, {-12.0, 130.0}});
    const SokuhekiDoatsuKajuu L = Cal_SokuhekiDoatsu(*d, 1, 1, 0.0);
    ASSERT_EQ(L.states, 1);
    const DoatsuJoutai& s = L.st[0];
    EXPECT_DOUBLE_EQ(L.Da.total, 781.25);
    EXPECT_DOUBLE_EQ(s.outside, 840.59);
    EXPECT_NEAR(s.net, -300.64, 1e-9);
    EXPECT_DOUBLE_EQ(s.b0, -81.45);
    EXPECT_FALSE(s.b0Dropped);
    EXPECT_DOUBLE_EQ(s.topConverted, 33.35);
    EXPECT_TRUE(s.topDropped);
    EXPECT_DOUBLE_EQ(s.top, 0.0);
    EXPECT_DOUBLE_EQ(s.bottom, -81.45);
}

// Allowable-stress method, earthquake state without surcharge on the backfill:
// wall surcharge 2.5: D1 = (10 + 2.5 + 12) x 0.5 = 12.25, D2 = 37.25,
// resultant (12.25 + 37.25)/2 x 5 + 37.25 x 7.5 = 123.75 + 279.375 = 403.125 -> 403.13.
// Uniform earth pressure 10 over the wall: P_Da = 10 x 12.5 = 125, p_bot = 10.
// inside 121.2 + 403.13 = 524.33, outside 59.34 + 125 = 184.34, net 339.99.
struct QuakeCase {
    int16_t kanzan;
    double top, bottom;  // after the division by 1.5
};
class SideWallEarthQuake : public ::testing::TestWithParam<QuakeCase> {};

TEST_P(SideWallEarthQuake, AllowableStressEarthquakeLoadsAreDividedByOnePointFive) {
    auto d = makeCaisson(1, 0, 0);
    d->SokuhekiKanzan = GetParam().kanzan;
    setPoints(d->DoatsuBunpu(3), {{1.0, 10.0}, {-11.5, 10.0}});
    ReportCapture rep;
    ASSERT_EQ(Get_DoatsuTable(*d, 1, 2), 1);
    d->KajuuWork(KajuuWorkIchi::SekkeiUe2) = 7.0;
    d->KajuuWork(KajuuWorkIchi::SekkeiShita2) = 8.0;
    Out_SokuhekiDoatsu(*d, 1, 2, 0.0, rep.report());
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::ChuuzumeGouryoku), 403.13);
    EXPECT_NEAR(d->KajuuWork(KajuuWorkIchi::Sagaku), 339.99, 1e-9);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), GetParam().top);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita), GetParam().bottom);
    // One state only: the serviceability slots are left as they were.
    EXPECT_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe2), 7.0);
    EXPECT_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita2), 8.0);
    const auto lines = rep.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "$0  H_DaJi.pfm"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "$0  H_Da4.pfm"), lines.end());
}
// Trapezoid: bottom 10.1 + 37.25 - (5.05 + 10) = 32.30, top 2 x 339.99/12.5 - 32.3
// = 22.0984 -> 22.10; divided: 32.3/1.5 = 21.533 -> 21.53, 22.1/1.5 = 14.733 -> 14.73.
// Option 3 with an inside load: uniform 339.99/12.5 = 27.199 -> 27.20; /1.5 = 18.13.
INSTANTIATE_TEST_SUITE_P(Conversions, SideWallEarthQuake,
                         ::testing::Values(QuakeCase{2, 14.73, 21.53}, QuakeCase{3, 18.13, 18.13}));

TEST(SideWallEarth, BackfillWithSurchargeGovernsWithTheOutsideFactors) {
    auto d = quayLimitState();
    d->AnzenKeisuuB.NamiYamaSokuheki_NaibuDoatsu = 0.9;
    d->AnzenKeisuuB.NamiYamaSokuheki_NaibuDoatsuS = 0.8;  // a breakwater factor, not read
    setPoints(d->DoatsuBunpu(2), {{1.0, 0.0}, {-12.0, 52.0}});
    ReportCapture rep;
    Out_SokuhekiDoatsu(*d, 2, 1, 0.0, rep.report());
    // No wall surcharge with the backfill loaded: D1 = (10 + 12) x 0.5 = 11.00,
    // D2 = 36.00, resultant 47/2 x 5 + 36 x 7.5 = 117.5 + 270 = 387.50.
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::ChuuzumeGouryoku), 387.5);
    // Ultimate: inside 0.9 x 121.2 + 0.9 x 387.5 = 109.08 + 348.75 = 457.83;
    // outside 1.1 x 59.34 + 1.1 x 312.5 = 65.274 + 343.75 = 409.024 -> 409.02.
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::UchiGoukei), 457.83);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SotoGoukei), 409.02);
    // Serviceability with the quay-wall table's factors (1.0): 121.2 + 387.5.
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::UchiGoukei + 1), 508.7);
}

TEST(SideWallEarth, FrontLevelAboveTheInternalLevelDropsTheInternalWater) {
    auto d = quayLimitState();
    ReportCapture rep;
    Out_SokuhekiDoatsu(*d, 1, 1, 1.3, rep.report());
    // dH = 1.0 - 1.3 = -0.3: p_s = -3.03 printed in parentheses, then 0.
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::NaisuiSa2), -0.3);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::NaisuiAtsu), 0.0);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::NaisuiGouryoku), 0.0);
    const auto lines = rep.lines();
    auto it = std::find(lines.begin(), lines.end(), "40  ( -3.03)");
    ASSERT_NE(it, lines.end());
    auto s3 = std::find(it, lines.end(), "$0  S3.pfm");
    ASSERT_NE(s3, lines.end());
    // The pressure counted as 0 is named by the block's symbol.
    EXPECT_EQ(*(s3 + 1), "70  S");
    EXPECT_EQ(*(s3 + 2), "10      0.00");
    EXPECT_EQ(*(s3 + 3), "51      0.00");
}

TEST(SideWallEarth, FillingBelowTheSlabMidPlanePressesNothing) {
    // Earthquake state of an H11 limit-state quay wall (factors 1.0), the
    // rooms filled only up to -11.8, under the slab mid-plane (-11.5); the
    // loads act up to the caisson top, H = 3.0 + 11.5 = 14.5.
    // Inside: the filling has no height on the wall, so no fill pressure
    // reaches it (D1 = (10 + 2.5 + 0.5 x 13.9) x 0.5 = 9.725 -> 9.73 acts at
    // the top of the filling only); the front level 0.0 stands above the
    // internal level, so S = 0. Inside total 0.
    // Outside: earth pressure 0 at +3.0 to 29 at -11.5: 29 x 14.5 / 2 = 210.25;
    // Sr = 59.34 as above. Net 0 - 269.59 = -269.59, an outside load.
    // Trapezoid: bottom 0 - (5.05 + 29) = -34.05,
    // top 2 x (-269.59) / 14.5 + 34.05 = -3.1348 -> -3.13.
    auto d = makeCaisson(1, 1, 0);
    d->SokuhekiSayouHaba = SayouHabaKbn::Tenba;
    d->Hyoukou(HyoukouIchi::NaibuSuii) = -11.8;
    setPoints(d->DoatsuBunpu(3), {{3.0, 0.0}, {-11.5, 29.0}});
    ASSERT_EQ(Get_DoatsuTable(*d, 1, 2), 1);
    ReportCapture rep;
    Out_SokuhekiDoatsu(*d, 1, 2, 0.0, rep.report());
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::ChuuzumeD1), 9.73);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::ChuuzumeTeiTaka), 0.0);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::ChuuzumeGouryoku), 0.0);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::UchiGoukei), 0.0);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SotoGoukei), 269.59);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SayouTaka), 14.5);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita), -34.05);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), -3.13);
    // The trapezoid block shows the fill pressure it took at the slab: none.
    const auto lines = rep.lines();
    auto it = std::find(lines.begin(), lines.end(), "$0  H_Da7.pfm");
    ASSERT_NE(it, lines.end());
    EXPECT_EQ(*(it + 1), "00      0.00");
}

TEST(SideWallEarth, WaterLevelsBelowTheSlabLeaveTheTrianglesDownToTheSlab) {
    // Earthquake state of an H11 limit-state quay wall (factors 1.0) with
    // L.W.L -13.0 under the slab mid-plane (-11.5) and R.W.L -10.0.
    // Internal water from +1.0 down to the slab mid-plane, 12.5 m:
    //   p_s = 10.1 x 12.5 = 126.25, S = 126.25 x 12.5 / 2 = 789.0625 -> 789.06.
    // Residual water from -10.0 down to the slab mid-plane, 1.5 m:
    //   p_r = 10.1 x 1.5 = 15.15, Sr = 15.15 x 1.5 / 2 = 11.3625 -> 11.36.
    // Fill: lid in air, D1 = (10 + 2.5 + 12) x 0.5 = 12.25, D2 = 37.25,
    // resultant 403.13; earth pressure 312.50 with 50.00 at the slab.
    //   inside 789.06 + 403.13 = 1192.19, outside 11.36 + 312.5 = 323.86,
    //   net 868.33; bottom 126.25 + 37.25 - (15.15 + 50) = 98.35,
    //   top 2 x 868.33 / 12.5 - 98.35 = 40.5828 -> 40.58.
    auto d = makeCaisson(1, 1, 0);
    d->Hyoukou(HyoukouIchi::LWL) = -13.0;
    d->Hyoukou(HyoukouIchi::RWL) = -10.0;
    setPoints(d->DoatsuBunpu(3), {{1.0, 0.0}, {-12.0, 52.0}});
    ASSERT_EQ(Get_DoatsuTable(*d, 1, 2), 1);
    ReportCapture rep;
    Out_SokuhekiDoatsu(*d, 1, 2, -13.0, rep.report());
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::NaisuiAtsu), 126.25);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::NaisuiGouryoku), 789.06);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::ZanryuuSuiAtsu), 15.15);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::ZanryuuGouryoku), 11.36);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::UchiGoukei), 1192.19);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SotoGoukei), 323.86);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita), 98.35);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), 40.58);
    // The water block shows the head on the wall and no constant part.
    const auto lines = rep.lines();
    auto it = std::find(lines.begin(), lines.end(), "40    126.25");
    ASSERT_NE(it, lines.end());
    EXPECT_EQ(*(it + 2), "13    12.500");
    EXPECT_EQ(*(it + 4), "14     0.000");
}

TEST(SideWallEarth, CaseOutsideTheFourTablesIsAnErrorNotTheLastPolyline) {
    // Earth-pressure tables exist for a = 1, 2 (without, with surcharge) and
    // b = 1, 2 (ordinary, earthquake). Any other case has no table: it must
    // not be judged or derived on whatever polyline an earlier derivation
    // left in the point arrays.
    auto d = quayLimitState();
    setPoints(d->DoatsuBunpu(1), {{1.0, 0.0}, {-12.0, 52.0}});
    ASSERT_EQ(Get_DoatsuTable(*d, 1, 1), 1);  // the arrays now carry load
    for (const auto& [a, b] :
         {std::pair{0, 1}, std::pair{3, 1}, std::pair{1, 0}, std::pair{1, 3}}) {
        SCOPED_TRACE(std::to_string(a) + "," + std::to_string(b));
        EXPECT_THROW(Get_DoatsuTable(*d, a, b), RuntimeError);
        ReportCapture rep;
        EXPECT_THROW(Out_SokuhekiDoatsu(*d, a, b, 0.0, rep.report()), RuntimeError);
    }
}

}  // namespace
}  // namespace zuv::loads
