// The design loads of the allowable-stress method, computed apart from the
// report: each routine's numbers against hand calculations on the small
// caisson of loads/side_wall_fixture.h (top +3.0, bottom -12.0, slab 1.0 m,
// sea water 10.1 kN/m3, loads rounded half up to 0.01), and each hand-over
// against the model slots the member forces read.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/codes.h"
#include "design/allowable_stress/k2_loads.h"
#include "loads/side_wall_fixture.h"

namespace zuv::design::kyoyou {
namespace {

using namespace data::codes;
namespace KW = data::KajuuWorkIchi;
namespace KTi = data::SekkeiKajuuTiIchi;

std::unique_ptr<data::DesignData> breakwater() {
    return zuv::test::makeCaisson(KouzouKbn::Bouhatei, SekkeiHouhouKbn::Kyoyou, KijunKbn::H11);
}

// Every slot a hand-over may write starts at a value no derivation gives, so
// a slot left unwritten shows.
constexpr double kUnset = -777.0;
void markUnset(data::DesignData& d) {
    for (int i = 0; i <= 50; ++i) d.SekkeiKajuuTi(i) = kUnset;
    for (int i = KW::FuyuuSokuheki; i <= KW::FuyuuJijuu; ++i) d.KajuuWork(i) = kUnset;
}

// --- Floating state ------------------------------------------------------------

struct FuyuuCase {
    const char* name;
    double kissui;    // draught
    int16_t matSw;    // MatSeisuiatsuSw: 1 the mat carries water pressure
    double e;         // freeboard taken
    double sokuheki;  // (e + dr - t/2 - tm) x γw
    double suiatsu;   // (e + dr [- tm]) x γw
    double teiban;    // suiatsu + jijuu
};

// Slab t = 0.8 (24.5 kN/m3), ballast 0.3 (20.0) and 0.2 (18.0), mat tm = 0.05
// (20.0): weight -(19.60 + 6.00 + 3.60 + 1.00) = -30.20 in both cases.
//  a) draught 12.5 in a caisson 15.0 high: freeboard 2.5, taken as 1.0;
//     walls (1.0 + 12.5 - 0.4 - 0.05) x 10.1 = 13.05 x 10.1 = 131.805 -> 131.81;
//     under the slab (1.0 + 12.5) x 10.1 = 136.35; slab 136.35 - 30.20 = 106.15.
//  b) draught 14.6: freeboard 0.4;
//     walls (0.4 + 14.6 - 0.4 - 0.05) x 10.1 = 14.55 x 10.1 = 146.955 -> 146.96;
//     the mat carries none: (15.0 - 0.05) x 10.1 = 150.995 -> 151.00;
//     slab 151.00 - 30.20 = 120.80.
const FuyuuCase kFuyuuCases[] = {
    {"FreeboardCappedMatLoaded", 12.5, 1, 1.0, 131.81, 136.35, 106.15},
    {"LowFreeboardMatUnloaded", 14.6, 0, 0.4, 146.96, 151.00, 120.80},
};

class FuyuuJi : public ::testing::TestWithParam<FuyuuCase> {};

TEST_P(FuyuuJi, LoadsOfTheFloatingCaissonAndTheirHandOver) {
    const FuyuuCase& c = GetParam();
    auto d = breakwater();
    d->Hyoukou(HyoukouIchi::Kissui) = c.kissui;
    d->Sunpou(SunpouIchi::Teiban) = 0.8;
    d->Sunpou(SunpouIchi::Ballast1) = 0.3;
    d->Sunpou(SunpouIchi::Ballast2) = 0.2;
    d->Sunpou(SunpouIchi::Mat) = 0.05;
    auto& g = d->KihonJouken.TaniJuuryou;
    g(TaniJuuryouIchi::Konkuriito) = 24.5;
    g(TaniJuuryouIchi::Ballast1Fuyuu) = 20.0;
    g(TaniJuuryouIchi::Ballast2Fuyuu) = 18.0;
    g(TaniJuuryouIchi::Mat) = 20.0;
    d->MatSeisuiatsuSw = c.matSw;

    const FuyuuJiKajuu f = Cal_FuyuuJi(*d);
    EXPECT_DOUBLE_EQ(f.kissui, c.kissui);
    EXPECT_NEAR(f.kangen, c.e, 1e-12);  // a difference of levels, not rounded
    EXPECT_DOUBLE_EQ(f.sokuheki, c.sokuheki);
    EXPECT_DOUBLE_EQ(f.suiatsu, c.suiatsu);
    EXPECT_DOUBLE_EQ(f.jijuu, -30.20);
    EXPECT_DOUBLE_EQ(f.teiban, c.teiban);

    markUnset(*d);
    Set_FuyuuJi(*d, f);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KW::FuyuuSokuheki), c.sokuheki);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KW::FuyuuSuiatsu), c.suiatsu);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KW::FuyuuJijuu), -30.20);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::FuyuuSokuheki), c.sokuheki);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::FuyuuTeiban), c.teiban);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(1).Goukei.Ue, 0.0);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(1).Goukei.Shita, c.sokuheki);
    EXPECT_EQ(d->SokuhekiKajuu(1).Goukei.Mei, "浮遊時");
    // The serviceability slot belongs to the limit-state method.
    EXPECT_EQ(d->SekkeiKajuuTi(KTi::FuyuuTeibanSiyou), kUnset);
}

INSTANTIATE_TEST_SUITE_P(Cases, FuyuuJi, ::testing::ValuesIn(kFuyuuCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Installation state ----------------------------------------------------------

TEST(SuetsukeJi, PartitionWallUnderOneMetreOfWaterLongOrShortTerm) {
    auto d = breakwater();
    // Long-term: 10.1 x 1.000 / 1.5 = 6.7333 -> 6.73; short-term 10.10.
    for (const auto& [sw, chouki, expected] :
         std::vector<std::tuple<int16_t, bool, double>>{{1, true, 6.73}, {2, false, 10.10}}) {
        d->SuetsukeKajuuSw = sw;
        const SuetsukeJiKajuu s = Cal_SuetsukeJi(*d);
        EXPECT_EQ(s.chouki, chouki);
        EXPECT_DOUBLE_EQ(s.kakuheki, expected);
        markUnset(*d);
        Set_SuetsukeJi(*d, s);
        EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::SuetsukeKakuheki), expected);
    }
}

// --- Inner loads of the side walls after completion -------------------------------

// Standard breakwater caisson, allowable-stress method (H11), tides H.W.L and
// L.W.L checked: the front water stands at the lower, 0.0. Internal level 1.0,
// slab mid-plane -11.5, acting height 12.5; lid 0.5 m in air (0.5 x 24 = 12),
// room surcharge 5 (L.W.L), no wall surcharge, K0 0.5, fill 10 kN/m3:
//   D1 = (5 + 12) x 0.5 = 8.50, D2 = 8.5 + 10 x L x 0.5 with L the room length.
//   S = 10.1 x 1.0 = 10.10 below the front, area 1.0 x 10.1/2 + 10.1 x 11.5 = 121.20.
// Wall 0 (room 4.0 along it, no wave): D2 = 28.50,
//   area (8.5 + 28.5)/2 x 4 + 28.5 x 8.5 = 74 + 242.25 = 316.25,
//   T = 121.20 + 316.25 = 437.45, bottom 10.1 + 28.5 = 38.60,
//   top 2 x 437.45/12.5 - 38.60 = 31.392 -> 31.39.
// Wall 1 (room 5.0, design wave height 4.0, trough 4.0 x 0.5 = 2.0 below the
//   front): D2 = 33.50, area (8.5 + 33.5)/2 x 5 + 33.5 x 7.5 = 356.25;
//   S' = 10.1 x 3.0 = 30.30, area 3 x 30.3/2 + 30.3 x 9.5 = 333.30,
//   T = 333.30 + 356.25 = 689.55, bottom 30.3 + 33.5 = 63.80,
//   top 2 x 689.55/12.5 - 63.80 = 46.528 -> 46.53.
// Wall 2 (room 5.0, no wave): T = 121.20 + 356.25 = 477.45, bottom 10.1 + 33.5
//   = 43.60, top 2 x 477.45/12.5 - 43.60 = 32.792 -> 32.79.
std::unique_ptr<data::DesignData> breakwaterAfterCompletion() {
    auto d = breakwater();
    for (int k = 0; k <= 8; ++k)
        for (int dir = 0; dir <= 1; ++dir) d->KentouChoui(k, dir) = 0;
    d->KentouChoui(ChouiKbn::HWL, 0) = 1;
    d->KentouChoui(ChouiKbn::LWL, 0) = 1;
    d->SekkeiHakou(0, SokuhekiKbn::Zenpeki) = 4.0;
    return d;
}

struct WallLoad {
    int wall;
    double ue, shita, hakou;
    figures::SokuhekiZuKbn zu;
};
const WallLoad kWalls[] = {
    {SokuhekiKbn::Chokkaku, 31.39, 38.60, 0.0, figures::SokuhekiZuKbn::NaibuChokkaku},
    {SokuhekiKbn::Zenpeki, 46.53, 63.80, 4.0, figures::SokuhekiZuKbn::NaibuHakouHeikou},
    {SokuhekiKbn::Kouheki, 32.79, 43.60, 0.0, figures::SokuhekiZuKbn::NaibuHeikou},
};

TEST(NaibuKajuu, EveryWallOfAStandardCaissonAndTheirHandOver) {
    auto d = breakwaterAfterCompletion();
    const NaibuKajuuAll a = Cal_NaibuKajuuAll(*d);
    EXPECT_TRUE(a.teikanAsChokkaku);  // a standard caisson has no trunk-side wall of its own
    ASSERT_EQ(a.walls.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const WallLoad& e = kWalls[i];
        const NaibuKajuu& n = a.walls[i];
        SCOPED_TRACE(e.wall);
        EXPECT_EQ(n.wall, e.wall);
        EXPECT_DOUBLE_EQ(n.suii, 0.0);
        EXPECT_DOUBLE_EQ(n.ue, e.ue);
        EXPECT_DOUBLE_EQ(n.shita, e.shita);
        EXPECT_EQ(n.zuKbn, e.zu);
        // The figure draws the wall's own values, not those the next wall's
        // derivation leaves in the work slots.
        EXPECT_EQ(n.zu.HekiNo, e.wall);
        EXPECT_DOUBLE_EQ(n.zu.KajuuUe, e.ue);
        EXPECT_DOUBLE_EQ(n.zu.KajuuShita, e.shita);
        EXPECT_DOUBLE_EQ(n.zu.DoatsuUe, 8.5);
        EXPECT_DOUBLE_EQ(n.zu.DoatsuShita, e.wall == SokuhekiKbn::Chokkaku ? 28.5 : 33.5);
        EXPECT_DOUBLE_EQ(n.zu.KajuuTakasa, 12.5);
        EXPECT_DOUBLE_EQ(n.zu.Hakou, e.hakou);
        // The report section prints from the derivation kept in the result.
        EXPECT_DOUBLE_EQ(n.naibu.st[0].top, e.ue);
        EXPECT_DOUBLE_EQ(n.naibu.st[0].D.Teiban, n.zu.DoatsuShita);
    }

    markUnset(*d);
    for (int w = 0; w <= 3; ++w) d->SokuhekiKajuu(1).Group1(w) = {kUnset, kUnset, ""};
    Set_NaibuKajuuAll(*d, a);
    for (const WallLoad& e : kWalls) {
        SCOPED_TRACE(e.wall);
        EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Naibu + 4 * e.wall), e.ue);
        EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Naibu + 4 * e.wall + 1), e.shita);
        EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(1).Group1(e.wall).Ue, e.ue);
        EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(1).Group1(e.wall).Shita, e.shita);
        EXPECT_EQ(d->SokuhekiKajuu(1).Group1(e.wall).Mei, "完成後内から");
    }
    // Wall 3 takes wall 0's load; the work slots keep the last wall's.
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(1).Group1(SokuhekiKbn::ChokkakuTeikan).Ue, 31.39);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(1).Group1(SokuhekiKbn::ChokkakuTeikan).Shita, 38.60);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KW::SekkeiUe), 32.79);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KW::SekkeiShita), 43.60);
}

TEST(NaibuKajuu, RearWallUnderBackfillIsNotDerivedFromInside) {
    auto d = breakwaterAfterCompletion();
    d->HaimenDoatsuSw = 1;
    const NaibuKajuuAll a = Cal_NaibuKajuuAll(*d);
    ASSERT_EQ(a.walls.size(), 2u);
    EXPECT_EQ(a.walls[0].wall, SokuhekiKbn::Chokkaku);
    EXPECT_EQ(a.walls[1].wall, SokuhekiKbn::Zenpeki);
}

// --- Wave pressure on the sea-side wall of a breakwater ---------------------------

// Front wall, allowable-stress method (factors 1.0), trapezoid over the
// acting height 12.5 from the internal level; the top keeps the net intensity
// there (wave pressure less D1).
//  H.W.L (front 1.5, lid submerged, room surcharge 10): D1 8.48, fill 356.00;
//    wave 60 uniform from +1.0 down: P = 750, net 394.00,
//    top 60 - 8.48 = 51.52, bottom 2 x 394/12.5 - 51.52 = 63.04 - 51.52 = 11.52.
//  L.W.L (front 0.0, lid in air, surcharge 5): D1 8.50, fill 356.25;
//    wave 20 at +1.0 to 80 at -11.5: P = (20 + 80)/2 x 12.5 = 625, net 268.75,
//    top 20 - 8.5 = 11.50, bottom 43.00 - 11.50 = 31.50.
std::unique_ptr<data::DesignData> breakwaterWave() {
    auto d = breakwaterAfterCompletion();
    zuv::test::setPoints(d->HaatsuBunpu(ChouiKbn::HWL, 0), {{1.0, 60.0}, {-11.5, 60.0}});
    zuv::test::setPoints(d->HaatsuBunpu(ChouiKbn::LWL, 0), {{1.0, 20.0}, {-11.5, 80.0}});
    return d;
}

std::array<HaatsuChoui, 4> haatsuLevels(data::DesignData& d, int dir) {
    std::array<HaatsuChoui, 4> levels{};
    for (int k = 1; k <= 3; ++k) levels[k] = Cal_HaatsuChoui(d, k, dir);
    return levels;
}

TEST(Haatsu, EachLevelCheckedIsDerivedAndALevelNotCheckedRepeatsTheOneBefore) {
    auto d = breakwaterWave();
    d->SokuhekiKajuuSaiyou = KajuuSaiyouKbn::KataMax;
    const auto levels = haatsuLevels(*d, 0);
    EXPECT_TRUE(levels[1].derived);
    EXPECT_TRUE(levels[2].derived);
    EXPECT_FALSE(levels[3].kentou);
    EXPECT_FALSE(levels[3].derived);
    EXPECT_DOUBLE_EQ(levels[1].haryoku.top, 51.52);
    EXPECT_DOUBLE_EQ(levels[1].haryoku.fill.D1, 8.48);

    const HaatsuKajuu h = Cal_HaatsuSaiyou(*d, 0, levels);
    const data::KajuuChiRec hwl{51.52, 11.52, "H.W.L時"}, lwl{11.50, 31.50, "L.W.L時"};
    EXPECT_EQ(h.chi[1], hwl);
    EXPECT_EQ(h.chi[2], lwl);
    EXPECT_EQ(h.chi[3], (data::KajuuChiRec{11.50, 31.50, "任意時"}));
    // Per end: H.W.L governs the top, L.W.L the bottom; both are kept.
    EXPECT_EQ(h.saiyou.first, hwl);
    EXPECT_EQ(h.saiyou.second, lwl);

    markUnset(*d);
    Set_Haatsu(*d, h);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Haatsu), 51.52);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Haatsu + 1), 11.52);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Haatsu2), 11.50);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Haatsu2 + 1), 31.50);
    EXPECT_EQ(d->SokuhekiSaiyouName(1), "H.W.L時");
    EXPECT_EQ(d->SokuhekiSaiyouName(2), "L.W.L時");
    EXPECT_EQ(d->SokuhekiKajuu(1).Group2(SokuhekiKbn::Zenpeki), hwl);
    EXPECT_EQ(d->SokuhekiKajuu(1).Group3(SokuhekiKbn::Zenpeki), lwl);
}

TEST(Haatsu, AdoptionRulesAndLevelsWithoutLoad) {
    auto d = breakwaterWave();
    // H.W.L not checked: it repeats "level 0", nothing. The arbitrary level is
    // checked but its table carries nothing: 0.
    d->KentouChoui(ChouiKbn::HWL, 0) = 0;
    d->KentouChoui(ChouiKbn::Nini, 0) = 1;
    d->KajuuWork(KW::SekkeiUe) = 99.0;
    const auto levels = haatsuLevels(*d, 0);
    EXPECT_FALSE(levels[3].derived);
    EXPECT_DOUBLE_EQ(d->KajuuWork(KW::SekkeiUe), 0.0);  // cleared by the empty table
    d->SokuhekiKajuuSaiyou = KajuuSaiyouKbn::IchiMax;
    HaatsuKajuu h = Cal_HaatsuSaiyou(*d, 0, levels);
    EXPECT_EQ(h.chi[1], (data::KajuuChiRec{0.0, 0.0, "H.W.L時"}));
    EXPECT_EQ(h.chi[3], (data::KajuuChiRec{0.0, 0.0, "任意時"}));
    EXPECT_DOUBLE_EQ(h.saiyou.first.Ue, 11.50);
    EXPECT_DOUBLE_EQ(h.saiyou.first.Shita, 31.50);

    // All three levels, per position and by the largest sum:
    //   per position top max(51.52, 11.50, 0) = 51.52, bottom max(11.52, 31.50, 0) = 31.50;
    //   sums 63.04, 43.00, 0: H.W.L.
    d = breakwaterWave();
    d->KentouChoui(ChouiKbn::Nini, 0) = 1;
    const auto all = haatsuLevels(*d, 0);
    d->SokuhekiKajuuSaiyou = KajuuSaiyouKbn::IchiMax;
    h = Cal_HaatsuSaiyou(*d, 0, all);
    EXPECT_DOUBLE_EQ(h.saiyou.first.Ue, 51.52);
    EXPECT_DOUBLE_EQ(h.saiyou.first.Shita, 31.50);
    d->SokuhekiKajuuSaiyou = KajuuSaiyouKbn::GoukeiMax;
    h = Cal_HaatsuSaiyou(*d, 0, all);
    EXPECT_DOUBLE_EQ(h.saiyou.first.Ue, 51.52);
    EXPECT_DOUBLE_EQ(h.saiyou.first.Shita, 11.52);
    // The head-side wall of a head caisson takes the load of direction 1.
    h.direction = 1;
    Set_Haatsu(*d, h);
    EXPECT_DOUBLE_EQ(d->SokuhekiKajuu(1).Group2(SokuhekiKbn::Chokkaku).Ue, 51.52);
}

// --- Active earth pressure on the rear wall of a quay wall ---------------------------

// Quay wall, allowable-stress method, front water L.W.L 0.0, rear wall
// (room 5.0 across), factors 1.0, trapezoid over the acting height 12.5.
// Ordinary state without surcharge on the backfill (room 10, wall 5):
//   D1 (10 + 5 + 12) x 0.5 = 13.50, D2 38.50, fill 418.75; S 10.10, 121.20;
//   inside 539.95. Earth pressure 0 at +1.0 to 52 at -12.0, at -11.5 50.00,
//   P 50 x 12.5/2 = 312.50; residual water 0.5 m: 5.05, 59.34; outside 371.84;
//   net 168.11; bottom 10.1 + 38.5 - 55.05 = -6.45 of the other sign: 0;
//   top 2 x 168.11/12.5 = 26.8976 -> 26.90.
// With surcharge (no wall surcharge): D1 (10 + 12) x 0.5 = 11.00, D2 36.00,
//   fill (11 + 36)/2 x 5 + 36 x 7.5 = 387.50; inside 508.70. Earth pressure 0
//   at +1.0 to 104 at -12.0: 100.00 at -11.5, P 625.00; outside 684.34;
//   net -175.64 (from outside); bottom 10.1 + 36 - (5.05 + 100) = -58.95;
//   top -28.1024 + 58.95 = 30.85 of the other sign: 0.
// The earthquake tables are empty: those cases carry nothing.
TEST(Doatsu, FourCasesAndTheGoverningLoadsFromInsideAndOutside) {
    auto d = zuv::test::makeCaisson(KouzouKbn::Keisengan, SekkeiHouhouKbn::Kyoyou, KijunKbn::H11);
    d->NaibuSuiatsuSw = 0;
    zuv::test::setPoints(d->DoatsuBunpu(1), {{1.0, 0.0}, {-12.0, 52.0}});
    zuv::test::setPoints(d->DoatsuBunpu(2), {{1.0, 0.0}, {-12.0, 104.0}});
    d->SokuhekiKajuuSaiyou = KajuuSaiyouKbn::IchiMax;
    std::array<DoatsuCase, 4> cases{};
    for (int s = 1; s <= 2; ++s)
        for (int u = 1; u <= 2; ++u) cases[2 * (s - 1) + u - 1] = Cal_DoatsuCase(*d, u, s);
    EXPECT_DOUBLE_EQ(cases[0].suii, 0.0);
    EXPECT_TRUE(cases[0].derived);
    EXPECT_DOUBLE_EQ(cases[0].ue, 26.90);
    EXPECT_DOUBLE_EQ(cases[0].shita, 0.0);
    EXPECT_DOUBLE_EQ(cases[0].doatsu.st[0].net, 168.11);
    EXPECT_TRUE(cases[1].derived);
    EXPECT_DOUBLE_EQ(cases[1].ue, 0.0);
    EXPECT_DOUBLE_EQ(cases[1].shita, -58.95);
    EXPECT_FALSE(cases[2].derived);
    EXPECT_FALSE(cases[3].derived);
    EXPECT_EQ(cases[3].ue, 0.0);

    const DoatsuKajuu k = Cal_DoatsuSaiyou(*d, cases);
    EXPECT_DOUBLE_EQ(k.uchiUe, 26.90);
    EXPECT_DOUBLE_EQ(k.uchiShita, 0.0);
    EXPECT_DOUBLE_EQ(k.sotoUe, 0.0);
    EXPECT_DOUBLE_EQ(k.sotoShita, 58.95);
    markUnset(*d);
    Set_Doatsu(*d, k);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::DoatsuUchi), 26.90);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::DoatsuUchi + 1), 0.0);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::DoatsuSoto), 0.0);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::DoatsuSoto + 1), 58.95);

    // With internal water the front level is the R.W.L.
    d->NaibuSuiatsuSw = 1;
    EXPECT_DOUBLE_EQ(Cal_DoatsuCase(*d, 1, 1).suii, 0.5);
}

// The rules on four cases (top, bottom): A (10, 2), B (4, 9) press from
// inside, C (-3, -1), D (-1, -5) from outside.
//   per end:   inside (max 10, max 9) = (10, 9); outside (3, 5).
//   by sum:    inside A 12 < B 13: (4, 9); outside |C| 4 > 0, |D| 6 > 4: (1, 5).
TEST(Doatsu, AdoptionByEndOrBySum) {
    auto d = zuv::test::makeCaisson(KouzouKbn::Keisengan, SekkeiHouhouKbn::Kyoyou, KijunKbn::H11);
    std::array<DoatsuCase, 4> cases{};
    const double values[4][2] = {{10, 2}, {4, 9}, {-3, -1}, {-1, -5}};
    for (int i = 0; i < 4; ++i) {
        cases[i].ue = values[i][0];
        cases[i].shita = values[i][1];
    }
    d->SokuhekiKajuuSaiyou = KajuuSaiyouKbn::IchiMax;
    DoatsuKajuu k = Cal_DoatsuSaiyou(*d, cases);
    EXPECT_EQ((std::array{k.uchiUe, k.uchiShita, k.sotoUe, k.sotoShita}),
              (std::array{10.0, 9.0, 3.0, 5.0}));
    d->SokuhekiKajuuSaiyou = KajuuSaiyouKbn::GoukeiMax;
    k = Cal_DoatsuSaiyou(*d, cases);
    EXPECT_EQ((std::array{k.uchiUe, k.uchiShita, k.sotoUe, k.sotoShita}),
              (std::array{4.0, 9.0, 1.0, 5.0}));
}

// --- Bottom slab and footing ----------------------------------------------------------

TEST(Teiban, EveryRecordOfBothDirectionsStartsAsItsTemplate) {
    auto d = breakwater();
    d->TeibanKajuuHina.MaxChi = 1.0;
    d->TeibanKajuuHinaTei.MaxChi = 2.0;
    for (int i = 1; i <= 36; ++i) d->TeibanKajuu(i).MaxChi = d->TeibanKajuuTei(i).MaxChi = kUnset;
    Set_TeibanKajuuHina(*d);
    for (int i = 1; i <= 36; ++i) {
        EXPECT_EQ(d->TeibanKajuu(i).MaxChi, 1.0) << i;
        EXPECT_EQ(d->TeibanKajuuTei(i).MaxChi, 2.0) << i;
    }
}

TEST(Teiban, StateNamesOfEachStructure) {
    auto d = breakwater();
    d->SeionKentouSw = 1;
    auto names = Cal_TeibanJoutaiName(*d);
    ASSERT_EQ(names.size(), 11u);
    for (int i = 1; i <= 20; ++i) d->TeibanJoutaiName(i) = "old";
    Set_TeibanJoutaiName(*d, names);
    EXPECT_EQ(d->TeibanJoutaiName(1), "山HWL:波の山H.W.L時");
    EXPECT_EQ(d->TeibanJoutaiName(3), "山任意:波の山任意時");
    EXPECT_EQ(d->TeibanJoutaiName(4), "");
    EXPECT_EQ(d->TeibanJoutaiName(7), "谷任意:波の谷任意時");
    EXPECT_EQ(d->TeibanJoutaiName(8), "");
    EXPECT_EQ(d->TeibanJoutaiName(18), "静LWL:静穏時L.W.L時");
    EXPECT_EQ(d->TeibanJoutaiName(19), "静任意:静穏時任意時");
    EXPECT_EQ(d->TeibanJoutaiName(9), "old");  // a state the breakwater does not name
    d->SeionKentouSw = 0;
    EXPECT_EQ(Cal_TeibanJoutaiName(*d).size(), 8u);

    auto q = zuv::test::makeCaisson(KouzouKbn::Keisengan, SekkeiHouhouKbn::Kyoyou, KijunKbn::H11);
    q->JoujiName = "常時";
    names = Cal_TeibanJoutaiName(*q);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].joutai, 1);
    EXPECT_EQ(names[0].mei, "常時:常時");
    EXPECT_EQ(names[1].joutai, 2);
    EXPECT_EQ(names[1].mei, "地震時:地震時");
}

struct JoutaiCase {
    const char* name;
    int16_t seion;
    bool nini;        // the arbitrary level checked
    const char* mei;  // its name
    int direction;
    std::vector<int> expected;
};
const JoutaiCase kJoutaiCases[] = {
    {"CalmFirstThenCrestAndTrough", 1, false, "任意", 0, {17, 18, 1, 2, 5, 6}},
    {"NamedArbitraryLevel", 1, true, "任意", 0, {17, 18, 19, 1, 2, 3, 5, 6, 7}},
    {"UnnamedArbitraryLevelIsSkipped", 1, true, "", 0, {17, 18, 1, 2, 5, 6}},
    {"WithoutCalmCheck", 0, false, "任意", 0, {1, 2, 5, 6}},
    {"HeadDirectionHasItsOwnLevels", 1, false, "任意", 1, {18, 2, 6}},
};
class TeibanJoutai : public ::testing::TestWithParam<JoutaiCase> {};

TEST_P(TeibanJoutai, StatesOfABreakwaterSlabInReportOrder) {
    const JoutaiCase& c = GetParam();
    auto d = breakwaterAfterCompletion();  // H.W.L and L.W.L checked in direction 0
    d->KentouChoui(ChouiKbn::LWL, 1) = 1;  // L.W.L only in direction 1
    d->SeionKentouSw = c.seion;
    d->KentouChoui(ChouiKbn::Nini, 0) = c.nini ? 1 : 0;
    d->KihonJouken.NiniChouiName = c.mei;
    EXPECT_EQ(Get_TeibanJoutai(*d, c.direction), c.expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, TeibanJoutai, ::testing::ValuesIn(kJoutaiCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Teiban, AStateGoesToTheRecordOfItsDirection) {
    auto d = breakwater();
    TeibanJoutaiKajuu k;
    k.joutai = 6;
    k.kajuu().MaxChi = 12.0;
    k.direction = 1;
    Set_TeibanJoutai(*d, k);
    EXPECT_EQ(d->TeibanKajuuTei(6).MaxChi, 12.0);
    EXPECT_NE(d->TeibanKajuu(6).MaxChi, 12.0);
    k.direction = 0;
    Set_TeibanJoutai(*d, k);
    EXPECT_EQ(d->TeibanKajuu(6).MaxChi, 12.0);
}

// Two rooms (segments 0 and 3 the footings). Per side (KataMax), state 1 the
// crest, state 5 the trough, (left, right) per segment:
//   state 1: room 1 (20, 10), room 2 (-5, 15);  state 5: room 1 (10, 30), room 2 (-8, -2).
// Upward parts: 1: (20, 10), (0, 15); 5: (10, 30), (0, 0).
//   room 1: the left end governs with state 1 (20 > 10), the right with
//     state 5 (30 > 10): record 21 (20, 10) of state 1, record 22 (10, 30) of 5;
//   room 2: state 1 (0, 15) at both ends (equal left, larger right): record 21
//     only; record 22 keeps what stands there.
// Downward parts: 1: (0, 0), (-5, 0); 5: (0, 0), (-8, -2).
//   room 2: state 5 at both ends (-8 < -5, -2 < 0): record 23 (-8, -2).
// Extremes: 21 max 20, min 0; 22 max 40 (the standing right end of room 2), min 0;
//   23 max 0, min -8; 24 nothing.
TEST(Teiban, GoverningLoadsPerSideWithTheirStateNames) {
    auto d = breakwater();
    d->TeibanKajuuSaiyou = KajuuSaiyouKbn::KataMax;
    data::TeibanKajuuRec empty;
    empty.TenSuu = empty.TotsuIdx = -10000;
    for (int i = 1; i <= 36; ++i) d->TeibanKajuu(i) = empty;
    d->TeibanKajuu(22).Ten(2).Chi(0) = 7.0;
    d->TeibanKajuu(22).Ten(2).Chi(1) = 40.0;
    auto set = [&](int N, std::array<double, 4> v) {
        d->TeibanKajuu(N).Ten(1).Chi(0) = v[0];
        d->TeibanKajuu(N).Ten(1).Chi(1) = v[1];
        d->TeibanKajuu(N).Ten(2).Chi(0) = v[2];
        d->TeibanKajuu(N).Ten(2).Chi(1) = v[3];
    };
    set(1, {20, 10, -5, 15});
    set(5, {10, 30, -8, -2});
    d->TeibanJoutaiName(1) = "山HWL:波の山H.W.L時";
    d->TeibanJoutaiName(5) = "谷HWL:波の谷H.W.L時";

    const TeibanSaiyou s =
        Cal_TeibanSaiyou(*d, 0, {{&d->TeibanKajuu(1), 1}, {&d->TeibanKajuu(5), 5}});
    auto seg = [&](int i, int p) {
        const auto& t = s(i).Ten(p);
        return std::tuple{t.Chi(0), t.Chi(1), t.Mei};
    };
    const std::string crestUp = "山HWL上:波の山H.W.L時", troughUp = "谷HWL上:波の谷H.W.L時",
                      troughDown = "谷HWL下:波の谷H.W.L時";
    EXPECT_EQ(seg(21, 1), std::tuple(20.0, 10.0, crestUp));
    EXPECT_EQ(seg(22, 1), std::tuple(10.0, 30.0, troughUp));
    EXPECT_EQ(seg(21, 2), std::tuple(0.0, 15.0, crestUp));
    EXPECT_EQ(seg(22, 2), std::tuple(7.0, 40.0, std::string()));
    EXPECT_EQ(seg(23, 2), std::tuple(-8.0, -2.0, troughDown));
    EXPECT_EQ(seg(23, 1), std::tuple(0.0, 0.0, std::string()));
    EXPECT_EQ(seg(21, 0), std::tuple(0.0, 0.0, std::string()));
    EXPECT_EQ((std::pair{s(21).MaxChi, s(21).MinChi}), (std::pair{20.0, 0.0}));
    EXPECT_EQ((std::pair{s(22).MaxChi, s(22).MinChi}), (std::pair{40.0, 0.0}));
    EXPECT_EQ((std::pair{s(23).MaxChi, s(23).MinChi}), (std::pair{0.0, -8.0}));
    EXPECT_EQ((std::pair{s(24).MaxChi, s(24).MinChi}), (std::pair{0.0, 0.0}));
    // The candidates themselves are untouched until the hand-over.
    EXPECT_EQ(d->TeibanKajuu(21).Ten(1).Chi(0), 0.0);

    Set_TeibanSaiyou(*d, s);
    for (int i = 21; i <= 32; ++i) EXPECT_EQ(d->TeibanKajuu(i), s(i)) << i;
    EXPECT_EQ(d->TeibanKajuu(21).Ten(1).Mei, crestUp);
    EXPECT_EQ(d->TeibanKajuu(22).MaxChi, 40.0);
}

}  // namespace
}  // namespace zuv::design::kyoyou
