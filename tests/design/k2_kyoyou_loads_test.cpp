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
    return test::makeCaisson(KouzouKbn::Bouhatei, SekkeiHouhouKbn::Kyoyou, KijunKbn::H11);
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

}  // namespace
}  // namespace zuv::design::kyoyou
