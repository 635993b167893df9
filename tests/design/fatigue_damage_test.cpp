// Cumulative damage over a small wave-height spectrum against hand
// calculations (fatigue_fixture.h: fcd = 18.5, fud = 467, γs = 1.05, γb 1.0,
// γi 1.0). Ranks: cycles 1, 10, 100, 1000 thousand, wave heights 8, 6, 4, 2 m.
#include <gtest/gtest.h>

#include <cmath>

#include "design/fatigue/fatigue_life.h"
#include "fatigue_fixture.h"
#include "platform/runtime_error.h"

namespace zuv::design::fatigue {
namespace {

using test::hirouCaisson;

std::unique_ptr<data::DesignData> spectrum() {
    auto d = hirouCaisson();
    const double thousands[5] = {0, 1, 10, 100, 1000};
    const double heights[5] = {0, 8, 6, 4, 2};
    for (int k = 1; k <= 4; ++k) {
        d->NamiHirou(0).Ti(k, 0) = thousands[k];
        d->NamiHirou(0).Ti(k, 1) = heights[k];
    }
    return d;
}

// Concrete, three counted ranks with σr 6, 4, 2 and σp = 2.0:
//   c = 0.85·18.5·(1 − 2/18.5) = 14.025
//   cycles: 1000; 10000·10^(10·(4 − 6)/14.025) = 374.951;
//           100000·10^(10·(2 − 6)/14.025) = 140.589;  Neq = 1515.540
//   frd = 14.025·(1 − log 1515.540 / 10) = 9.56425
//   ratio = 1.0·6/(9.56425/1.0) = 0.62734
data::HirouMageBlock concreteBlock() {
    data::HirouMageBlock b;
    b.Rank = 3;
    b.RankNext = 4;
    b.SigmaP = 2.0;
    const double sr[5] = {0, 6, 4, 2, 1};
    for (int k = 1; k <= 4; ++k) b.SigmaR(k) = sr[k];
    return b;
}

TEST(HirouRuiseki, ConcreteOverThreeRanks) {
    auto d = spectrum();
    const RuisekiKekka r = Cal_RuisekiCon(*d, concreteBlock(), d->NamiHirou(0));
    EXPECT_DOUBLE_EQ(r.cycles(1), 1000.0);
    EXPECT_NEAR(r.cycles(2), 374.95146, 1e-5);
    EXPECT_NEAR(r.cycles(3), 140.58859, 1e-5);
    EXPECT_DOUBLE_EQ(r.cycles(4), 0.0);  // the first exceeding rank never enters Neq
    EXPECT_NEAR(r.neq, 1515.54005, 1e-5);
    EXPECT_NEAR(r.strength, 9.5642542, 1e-7);
    EXPECT_NEAR(r.ratio, 0.6273359, 1e-7);
    EXPECT_TRUE(r.satisfied());
}

TEST(HirouRuiseki, ConcreteRatioNearOneOnBothSides) {
    auto d = spectrum();
    // The ratio scales with γi: 1.59·0.6273359 = 0.99746, 1.60·0.6273359 = 1.00374.
    d->KouzouKeisuu.Hirou = 1.59;
    RuisekiKekka r = Cal_RuisekiCon(*d, concreteBlock(), d->NamiHirou(0));
    EXPECT_NEAR(r.ratio, 0.9974641, 1e-7);
    EXPECT_TRUE(r.satisfied());
    d->KouzouKeisuu.Hirou = 1.60;
    r = Cal_RuisekiCon(*d, concreteBlock(), d->NamiHirou(0));
    EXPECT_NEAR(r.ratio, 1.0037374, 1e-7);
    EXPECT_FALSE(r.satisfied());
}

TEST(HirouRuiseki, ASingleRankIsItsOwnCycles) {
    auto d = spectrum();
    data::HirouMageBlock b = concreteBlock();
    b.Rank = 1;
    // Neq = n1 = 1000, frd = 14.025·(1 − 3/10) = 9.8175, ratio 6/9.8175.
    const RuisekiKekka r = Cal_RuisekiCon(*d, b, d->NamiHirou(0));
    EXPECT_DOUBLE_EQ(r.neq, 1000.0);
    EXPECT_NEAR(r.strength, 9.8175, 1e-12);
    EXPECT_NEAR(r.ratio, 6.0 / 9.8175, 1e-12);
}

TEST(HirouRuiseki, ConcreteWithoutStrengthIsNotSatisfied) {
    auto d = spectrum();
    // |σp| ≥ fcd: c ≤ 0, which gave a ratio that could pass; no strength is left.
    data::HirouMageBlock b = concreteBlock();
    b.SigmaP = -18.5;
    RuisekiKekka r = Cal_RuisekiCon(*d, b, d->NamiHirou(0));
    EXPECT_TRUE(r.kyoudoNashi);
    EXPECT_FALSE(r.satisfied());
    b.SigmaP = 25.0;
    r = Cal_RuisekiCon(*d, b, d->NamiHirou(0));
    EXPECT_FALSE(r.satisfied());
    // Neq of 10^10 and more: frd ≤ 0 (a negative strength gave a negative
    // ratio, "OK").
    b = concreteBlock();
    b.Rank = 1;
    d->NamiHirou(0).Ti(1, 0) = 2e7;  // 2×10^10 cycles
    r = Cal_RuisekiCon(*d, b, d->NamiHirou(0));
    EXPECT_TRUE(r.kyoudoNashi);
    EXPECT_FALSE(r.satisfied());
}

// Bars, σr 100, 50, 25, σp = −50 (its magnitude counts), α = 0.743:
//   cycles: 1000; 10000·0.5^(1/0.12) = 31.0039; 100000·0.25^(1/0.12) = 0.961243
//   Neq = 1031.9652
//   fsrd = 10^0.743/1031.9652^0.12·190·(1 − 50/467)/1.05 = 388.8156
//   ratio = 100/388.8156 = 0.257191
data::HirouMageBlock barBlock() {
    data::HirouMageBlock b;
    b.Rank = 3;
    b.SigmaP = -50;
    b.Alpha = 0.743;
    const double sr[4] = {0, 100, 50, 25};
    for (int k = 1; k <= 3; ++k) b.SigmaR(k) = sr[k];
    return b;
}

TEST(HirouRuiseki, BarsOverThreeRanks) {
    auto d = spectrum();
    const RuisekiKekka r = Cal_RuisekiTekkin(*d, barBlock(), d->NamiHirou(0));
    EXPECT_NEAR(r.cycles(2), 31.0039268, 1e-6);
    EXPECT_NEAR(r.cycles(3), 0.9612435, 1e-7);
    EXPECT_NEAR(r.neq, 1031.9651703, 1e-6);
    EXPECT_NEAR(r.strength, 388.8155912, 1e-6);
    EXPECT_NEAR(r.ratio, 0.2571913, 1e-7);
    EXPECT_TRUE(r.satisfied());
    // Half the largest range contributes n·0.5^(1/0.12), about n·0.0031.
    EXPECT_NEAR(r.cycles(2) / 10000.0, 0.0031004, 1e-7);
}

TEST(HirouRuiseki, BarsNearOneAndWithoutStrength) {
    auto d = spectrum();
    // γi = 3.888 -> 0.99996; 3.889 -> 1.00022.
    d->KouzouKeisuu.Hirou = 3.888;
    EXPECT_TRUE(Cal_RuisekiTekkin(*d, barBlock(), d->NamiHirou(0)).satisfied());
    d->KouzouKeisuu.Hirou = 3.889;
    EXPECT_FALSE(Cal_RuisekiTekkin(*d, barBlock(), d->NamiHirou(0)).satisfied());
    d->KouzouKeisuu.Hirou = 1.0;
    data::HirouMageBlock b = barBlock();
    b.SigmaP = 467;  // 1 − |σp|/fud = 0
    EXPECT_TRUE(Cal_RuisekiTekkin(*d, b, d->NamiHirou(0)).kyoudoNashi);
    // No cycles at all (the largest wave without cycles): the strength at one
    // cycle, 10^0.743·190·(1 − 50/467)/1.05 = 894.04, instead of a division by 0.
    b = barBlock();
    b.Rank = 1;
    d->NamiHirou(0).Ti(1, 0) = 0;
    const RuisekiKekka r = Cal_RuisekiTekkin(*d, b, d->NamiHirou(0));
    EXPECT_NEAR(r.strength, std::pow(10.0, 0.743) * 190.0 * (1.0 - 50.0 / 467.0) / 1.05, 1e-9);
    // A largest range of 0 has no reference: an error, never a silent value.
    b.SigmaR(1) = 0;
    EXPECT_THROW(Cal_RuisekiTekkin(*d, b, d->NamiHirou(0)), RuntimeError);
}

// Footing shear, Vr 50, 30 (rank 3 the first exceeding one), Vpd 100, Vcd 300:
//   cycles: 1000; 10000·10^(11·(30 − 50)/300) = 1847.8498;  Neq = 2847.8498
//   Vrcd = 300·(1 − 100/300)·(1 − log 2847.8498/11) = 137.19060
//   ratio = 50·1.0/(137.19060/1.0) = 0.364456
data::HirouSendanBlock shearBlock() {
    data::HirouSendanBlock b;
    b.Rank = 2;
    b.RankNext = 3;
    b.Vpd = 100;
    b.Vcd = 300;
    const double vr[4] = {0, 50, 30, 10};
    for (int k = 1; k <= 3; ++k) b.Vrd(k) = vr[k];
    return b;
}

TEST(HirouRuiseki, FootingShear) {
    auto d = spectrum();
    RuisekiKekka r = Cal_RuisekiSendan(*d, shearBlock(), d->NamiHirou(0));
    EXPECT_NEAR(r.cycles(2), 1847.8497974, 1e-6);
    EXPECT_NEAR(r.neq, 2847.8497974, 1e-6);
    EXPECT_NEAR(r.strength, 137.1905985, 1e-6);
    EXPECT_NEAR(r.ratio, 0.3644565, 1e-7);
    EXPECT_TRUE(r.satisfied());
    // A rank with Vr(k) = Vr(1) − Vcd/11 contributes n_k/10.
    data::HirouSendanBlock b = shearBlock();
    b.Vrd(2) = 50.0 - 300.0 / 11.0;
    r = Cal_RuisekiSendan(*d, b, d->NamiHirou(0));
    EXPECT_NEAR(r.cycles(2), 1000.0, 1e-9);
    // Near one: γi 2.743 -> 0.99970; 2.744 -> 1.00007.
    d->KouzouKeisuu.Hirou = 2.743;
    EXPECT_TRUE(Cal_RuisekiSendan(*d, shearBlock(), d->NamiHirou(0)).satisfied());
    d->KouzouKeisuu.Hirou = 2.744;
    EXPECT_FALSE(Cal_RuisekiSendan(*d, shearBlock(), d->NamiHirou(0)).satisfied());
}

TEST(HirouRuiseki, FootingShearWithoutCapacity) {
    auto d = spectrum();
    // Vcd − Vpd ≤ 0: Vrcd ≤ 0, no ratio, not satisfied.
    data::HirouSendanBlock b = shearBlock();
    b.Vpd = 300;
    EXPECT_TRUE(Cal_RuisekiSendan(*d, b, d->NamiHirou(0)).kyoudoNashi);
    // Both factors negative (Vpd > Vcd and Neq > 10^11) made a positive Vrcd.
    b.Vpd = 400;
    b.Rank = 1;
    d->NamiHirou(0).Ti(1, 0) = 2e8;  // 2×10^11 cycles
    const RuisekiKekka r = Cal_RuisekiSendan(*d, b, d->NamiHirou(0));
    EXPECT_TRUE(r.kyoudoNashi);
    EXPECT_FALSE(r.satisfied());
}

// A rank the check passes over because it has no cycles (0, or not set:
// the -999 of an empty cell) lies between collected ranks and holds no
// range; it adds no equivalent cycles (a negative count would take cycles
// off Neq and strength would grow).
//   Concrete, ranks 1 and 3 (σr 6 and 2, σp 2, c = 14.025):
//     Neq = 1000 + 100000·10^(10·(2 − 6)/14.025) = 1000 + 140.588594 = 1140.588594
//     frd = 14.025·(1 − log 1140.588594 / 10) = 9.7373765;  ratio = 6/9.7373765 = 0.6161824
//   Shear, ranks 1 and 3 (Vr 50 and 10, Vpd 100, Vcd 300):
//     Neq = 1000 + 100000·10^(11·(10 − 50)/300) = 1000 + 3414.548874 = 4414.548874
//     Vrcd = 300·(2/3)·(1 − log 4414.548874 / 11) = 133.7293395
//     ratio = 50/133.7293395 = 0.3738895
TEST(HirouRuiseki, ARankWithoutCyclesAddsNone) {
    for (const double thousands : {0.0, -999.0}) {
        SCOPED_TRACE(thousands);
        auto d = spectrum();
        d->NamiHirou(0).Ti(2, 0) = thousands;
        data::HirouMageBlock c = concreteBlock();
        c.SigmaR(2) = 0;  // passed over: nothing collected
        const RuisekiKekka rc = Cal_RuisekiCon(*d, c, d->NamiHirou(0));
        EXPECT_EQ(rc.cycles(2), 0.0);
        EXPECT_NEAR(rc.neq, 1140.588594, 1e-6);
        EXPECT_NEAR(rc.strength, 9.7373765, 1e-7);
        EXPECT_NEAR(rc.ratio, 0.6161824, 1e-7);

        data::HirouSendanBlock s = shearBlock();
        s.Rank = 3;
        s.RankNext = 0;
        s.Vrd(2) = 0;
        const RuisekiKekka rs = Cal_RuisekiSendan(*d, s, d->NamiHirou(0));
        EXPECT_EQ(rs.cycles(2), 0.0);
        EXPECT_NEAR(rs.neq, 4414.548874, 1e-6);
        EXPECT_NEAR(rs.strength, 133.7293395, 1e-7);
        EXPECT_NEAR(rs.ratio, 0.3738895, 1e-7);
    }
}

// The largest wave makes the concrete stress alternate (σp taken as 0), the
// smaller one does not and keeps the calm stress σp = 4.0, so its own life is
// the shorter although its range is smaller:
//   c1 = 0.85·18.5 = 15.725,  log N1 = 10·(1 − 10/15.725) = 3.640700, N1 = 4372.20
//   c2 = 0.85·(18.5 − 4) = 12.325, log N2 = 10·(1 − 8/12.325) = 3.509128, N2 = 3229.44
// Equal damage at the largest wave's range: cycles(2) = 10000·N1/N2
//   = 10000·10^0.131572 = 13538.537;  Neq = 14538.537
//   frd = 15.725·(1 − log 14538.537/10) = 15.725·(1 − 0.416250) = 9.179436
//   ratio = 10/9.179436 = 1.089392: not satisfied, as Miner's sum over the
//   lives says, 1000/4372.20 + 10000/3229.44 = 3.3252 = Neq/N1 > 1.
// With the largest wave's c for both ranks the second counted only
// 10000·10^(10·(8 − 10)/15.725) = 534.74 cycles and the ratio 0.933 passed.
TEST(HirouRuiseki, ConcreteRankKeepingItsPermanentStressCountsByItsOwnLife) {
    auto d = spectrum();
    data::HirouMageBlock b;
    b.Rank = 2;
    b.RankNext = 3;
    b.SigmaP = 0.0;
    b.SigmaPk(1) = 0.0;
    b.SigmaPk(2) = 4.0;
    b.SigmaR(1) = 10.0;
    b.SigmaR(2) = 8.0;
    const RuisekiKekka r = Cal_RuisekiCon(*d, b, d->NamiHirou(0));
    EXPECT_DOUBLE_EQ(r.cycles(1), 1000.0);
    EXPECT_NEAR(r.cycles(2), 13538.537, 1e-3);
    EXPECT_NEAR(r.neq, 14538.537, 1e-3);
    EXPECT_NEAR(r.strength, 9.179436, 1e-6);
    EXPECT_NEAR(r.ratio, 1.089392, 1e-6);
    EXPECT_FALSE(r.satisfied());
}

TEST(HirouRuiseki, StoredIntoTheBlockAndJudged) {
    auto d = spectrum();
    data::HirouMageBlock b = concreteBlock();
    const RuisekiKekka r = Cal_RuisekiCon(*d, b, d->NamiHirou(0));
    storeRuiseki(r, b);
    EXPECT_DOUBLE_EQ(b.Neq, r.neq);
    EXPECT_DOUBLE_EQ(b.Strength, r.strength);
    EXPECT_DOUBLE_EQ(b.Damage, r.ratio);
    EXPECT_DOUBLE_EQ(b.Cycles(2), r.cycles(2));
    EXPECT_TRUE(hirouRuisekiOK(b));
    b.KyoudoNashi = true;
    EXPECT_FALSE(hirouRuisekiOK(b));
    EXPECT_TRUE(hirouRuisekiOK(data::HirouSendanBlock{}));  // nothing recorded
}

}  // namespace
}  // namespace zuv::design::fatigue
