// Which limit state governs a cell: the largest serviceability ratio against
// the largest ultimate ratio, from the stored results.
#include <gtest/gtest.h>

#include "design/limit_state/section_checks.h"
#include "ls_fixture.h"

namespace zuv::design {
namespace {

using test::lsCaisson;

struct Ratios {
    double mudHi1 = 0, mudHi3 = 0;  // ultimate bending, ordinary and earthquake
    double w = 0, wlim = 0.02;      // crack width and its limit (cm)
    double sigmaGc = 0;             // γi·σ'c (f'ck = 24: limit 9.6)
    double enka = 0;                // chloride ratio
};

void store(data::DesignData& d, int p, int l, int loc, const Ratios& r) {
    d.HaikinMudHi(p, l, loc, 1, 0) = r.mudHi1;
    d.HaikinMudHi(p, l, loc, 3, 0) = r.mudHi3;
    d.HaikinW(p, l, loc, 0) = r.w;
    d.HaikinWlim(loc, 0) = r.wlim;
    d.HaikinSigmaGc(p, l, loc, 0) = r.sigmaGc;
    d.EnkaKekka(p, l, loc, 0).Hi = r.enka;
}

TEST(LimitStateGoverning, LargestRatioOfEachStateDecides) {
    struct Case {
        const char* what;
        Ratios r;
        bool serviceability;
    };
    const Case cases[] = {
        {"nothing computed", {}, false},
        {"equal ratios: the ultimate state", {0.5, 0, 0.01, 0.02}, false},
        {"crack width 0.51 above 0.5", {0.5, 0, 0.0102, 0.02}, true},
        {"the earthquake case counts", {0.5, 0.6, 0.011, 0.02}, false},
        {"both below 0.001", {0.0004, 0, 0.000018, 0.02}, false},
        {"0.001 is enough", {0, 0, 0.001, 1.0}, true},
        // γi·σ'c = 4.8 against 0.4·24 = 9.6: 0.5.
        {"compression 0.5 above 0.45", {0.45, 0, 0, 0.02, 4.8}, true},
        {"chloride 0.7 above 0.6", {0.6, 0, 0.001, 0.02, 0, 0.7}, true},
        {"no limit: the crack width does not count", {0.3, 0, 0.01, 0}, false},
    };
    for (const Case& c : cases) {
        auto d = lsCaisson();
        store(*d, 2, 1, 3, c.r);
        EXPECT_EQ(Get_SyousaChk(*d, data::RebarCell{2, 1, 3, 0}), c.serviceability) << c.what;
    }
}

// The pull-out ratio of the vertical partition bars counts at point 1 only
// when the pull-out acts on the bond part alone; on the horizontal bars and
// with the whole partition wall it counts at every point.
TEST(LimitStateGoverning, PullOutRatioWhereThePullOutActs) {
    auto d = lsCaisson();
    for (int loc : {43, 44}) {
        store(*d, 1, 1, loc, {0.3, 0, 0.01, 0.02});
        store(*d, 2, 1, loc, {0.3, 0, 0.01, 0.02});
        d->NukedashiKajuu(loc - 42).Hi = 0.9;
    }
    d->NukedashiHani = 1;
    EXPECT_TRUE(Get_SyousaChk(*d, data::RebarCell{2, 1, 44, 0}));
    EXPECT_FALSE(Get_SyousaChk(*d, data::RebarCell{1, 1, 44, 0}));
    EXPECT_FALSE(Get_SyousaChk(*d, data::RebarCell{2, 1, 43, 0}));
    d->NukedashiHani = 2;
    EXPECT_FALSE(Get_SyousaChk(*d, data::RebarCell{2, 1, 44, 0}));
}

// The footing: the limit crack width from the cover of the face (the minimum
// 0.07 m: 7 cm × 0.0035 = 0.0245 cm whatever was entered), the shear ratios
// of the ultimate states and 0.7 × that of the serviceability state.
TEST(LimitStateGoverning, FootingWithItsShearRatios) {
    auto d = lsCaisson();
    d->FootingData(0).KaburiUe = 0.12;
    d->HaikinW(1, 1, 0, 0) = 0.01225;  // W/Wlim = 0.5
    d->FootingSendan(1, 1, 1).Hi = 0.6;
    EXPECT_FALSE(Get_SyousaChk(*d, data::RebarCell{1, 1, 0, 0}));
    EXPECT_DOUBLE_EQ(d->HaikinWlim(0, 0), 0.0245);
    d->FootingSendan(1, 1, 2).Hi = 1.0;  // 0.7 > 0.6
    EXPECT_TRUE(Get_SyousaChk(*d, data::RebarCell{1, 1, 0, 0}));
    d->FootingSendan(1, 1, 3).Hi = 0.71;
    EXPECT_FALSE(Get_SyousaChk(*d, data::RebarCell{1, 1, 0, 0}));
    // The entered cover of the upper face: 12 cm × 0.0035 = 0.042 cm.
    d->SiyouKaburiSw = 1;
    Get_SyousaChk(*d, data::RebarCell{1, 1, 0, 0});
    EXPECT_DOUBLE_EQ(d->HaikinWlim(0, 0), 0.042);
}

}  // namespace
}  // namespace zuv::design
