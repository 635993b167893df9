// Footing shear capacity against hand calculations from the concrete
// standard (fixture ls_fixture.h; the footing check section of point 1, the
// upper face, of side 1 with d = 1000 mm at point 3; main bars D22 at 25 cm).
//
//   pw = 1548/(1000·1000) = 0.001548 -> 0.00155
//   βd = (1000/1000)^(1/4) = 1.0, βp = (100·0.00155)^(1/3) = 0.155^(1/3) = 0.53717
//   ultimate, ordinary (γc 1.3, γb 1.3): f'cd = 18.5, fvcd = 0.2·18.5^(1/3) =
//     0.529, Vcd = 1.0·0.53717·0.529·1000·1000/1.3 = 218.587 kN
//   serviceability (γc 1.0, γb 1.0): f'cd = 24.0, fvcd = 0.2·24^(1/3) = 0.577,
//     Vcd = 0.53717·0.577·1e6 = 309.947 kN, 0.7·Vcd = 216.963 kN
//   earthquake (γc 1.3, γb 1.2): Vcd = 0.53717·0.529·1e6/1.2 = 236.802 kN
//   stirrups 4 × D13 per 250 mm at 90°: Aw = 4·126.7 = 506.8 mm2,
//     z = 1000/1.15 = 869.6 mm, fwyd = 345:
//     Vsd = 345·506.8/250·869.6·(sin 90° + cos 90°)/γb: 552.895 kN (γb 1.1),
//     608.184 kN (γb 1.0)
#include <gtest/gtest.h>

#include <cmath>

#include "design/limit_state/section_checks.h"
#include "ls_fixture.h"
#include "support/footing_cells.h"

namespace zuv::design {
namespace {

using test::lsCaisson;

std::unique_ptr<data::DesignData> footingCheckSection() {
    auto d = lsCaisson();
    d->FootingData(0).Kbn = data::FootingKbn::Ryougawa;
    for (int p = 3; p <= 4; ++p)
        for (int l = 1; l <= 2; ++l) d->HaikinYuukouAtsu(p, l, 0, 0) = 100.0;
    auto& fs = d->FootingSendan;
    fs(1, 1, 1).Vd = 150.0;
    fs(1, 1, 2).Vd = 300.0;
    fs(1, 1, 3).Vd = 250.0;
    fs(1, 1, 4).Vd = 100.0;
    d->K2Footing(0) = 0.5;
    d->SigmaSlGendo = 120.0;
    return d;
}

void stirrups(data::DesignData& d, int kei, double honsuu, double spacing, double angle) {
    d.SendanHokyou(1).Kei = static_cast<int16_t>(kei);
    d.SendanHokyou(1).Honsuu = honsuu;
    d.SendanHokyou(1).Kankaku = spacing;
    d.SendanHokyou(1).Kakudo = angle;
}

// The bar member without shear reinforcement: the ordinary state passes
// (γi·Vd/Vcd = 1.1·150/218.587 = 0.755), the earthquake state does not
// (1.0·250/236.802 = 1.056); the serviceability state needs the stress
// check (300 > 216.963) and, without stirrups, fails it (σwpd 999.99).
TEST(LimitStateShear, ConcreteAloneInTheThreeStates) {
    auto d = footingCheckSection();
    ASSERT_TRUE(Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 22, 0, d->SendanHokyou(1)));
    const auto& s1 = d->FootingSendan(1, 1, 1);
    EXPECT_DOUBLE_EQ(s1.BetaD, 1.0);
    EXPECT_DOUBLE_EQ(s1.BetaP, 0.53717);
    EXPECT_DOUBLE_EQ(s1.BetaN, 1.0);
    EXPECT_DOUBLE_EQ(s1.BetaA, 0.0);
    EXPECT_DOUBLE_EQ(s1.Fvcd, 0.529);
    EXPECT_DOUBLE_EQ(s1.Vcd, 218.587);
    EXPECT_NEAR(s1.HiC, 0.75485, 0.00001);
    EXPECT_DOUBLE_EQ(s1.Vsd, 0.0);
    EXPECT_DOUBLE_EQ(s1.Hi, s1.HiC);
    EXPECT_EQ(s1.HitsuyouKbn, 2);
    EXPECT_EQ(s1.SendanHantei, 2);
    EXPECT_DOUBLE_EQ(s1.Gi, 1.1);
    EXPECT_DOUBLE_EQ(s1.GbC, 1.3);

    const auto& s3 = d->FootingSendan(1, 1, 3);
    EXPECT_DOUBLE_EQ(s3.Vcd, 236.802);
    EXPECT_NEAR(s3.Hi, 1.05573, 0.00001);
    EXPECT_GT(s3.Hi, 1.0);

    const auto& s2 = d->FootingSendan(1, 1, 2);
    EXPECT_DOUBLE_EQ(s2.Fvcd, 0.577);
    EXPECT_DOUBLE_EQ(s2.Vcd, 309.947);
    EXPECT_DOUBLE_EQ(s2.Vcd07, 216.963);
    EXPECT_EQ(s2.HitsuyouKbn, 0);
    EXPECT_DOUBLE_EQ(s2.SigmaWpd, 999.99);
    EXPECT_EQ(s2.SendanHantei, 0);
    EXPECT_DOUBLE_EQ(s2.Vpd, 100.0);
    // The earthquake record, computed after it, carries the serviceability
    // state's Vpd and σwpd of this call.
    EXPECT_DOUBLE_EQ(s3.SigmaWpd, 999.99);
    EXPECT_DOUBLE_EQ(s1.SigmaWpd, 0.0);
}

// With stirrups: Vyd = 218.587 + 552.895 = 771.482 kN (ordinary, ratio
// 165/771.482 = 0.214) and 236.802 + 608.184 = 844.986 kN (earthquake, ratio
// 250/844.986 = 0.296: now satisfied). Serviceability stress of the stirrups
// with k2 = 0.5 and Vpd = 100:
//   σwpd = (300000 − 0.5·309947)·250/(1·869.6·506.8)·(309947 + 100000)/
//          (309947 + 300000) = 82.269·0.67210 = 55.2926 -> 55.29 (down) < 120.
TEST(LimitStateShear, ShearReinforcementAndItsServiceabilityStress) {
    auto d = footingCheckSection();
    stirrups(*d, 13, 4, 250, 90);
    ASSERT_TRUE(Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 22, 0, d->SendanHokyou(1)));
    EXPECT_DOUBLE_EQ(d->SendanHokyou(1).Aw, 506.8);
    const auto& s1 = d->FootingSendan(1, 1, 1);
    EXPECT_DOUBLE_EQ(s1.Z, 869.6);
    EXPECT_DOUBLE_EQ(s1.Fwyd, 345.0);
    EXPECT_DOUBLE_EQ(s1.Vsd, 552.895);
    EXPECT_DOUBLE_EQ(s1.Vyd, 771.482);
    EXPECT_NEAR(s1.Hi, 0.21387, 0.00001);
    const auto& s3 = d->FootingSendan(1, 1, 3);
    EXPECT_DOUBLE_EQ(s3.Vsd, 608.184);
    EXPECT_NEAR(s3.Hi, 0.29586, 0.00001);
    const auto& s2 = d->FootingSendan(1, 1, 2);
    EXPECT_DOUBLE_EQ(s2.SigmaWpd, 55.29);
    EXPECT_EQ(s2.SendanHantei, 1);

    // The same stress against a limit of 50 N/mm2 fails; at exactly the
    // limit it fails too.
    d->SigmaSlGendo = 50.0;
    Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 22, 0, d->SendanHokyou(1));
    EXPECT_EQ(d->FootingSendan(1, 1, 2).SendanHantei, 0);
    d->SigmaSlGendo = 55.29;
    Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 22, 0, d->SendanHokyou(1));
    EXPECT_EQ(d->FootingSendan(1, 1, 2).SendanHantei, 0);

    // Below 0.7·Vcd the check is not needed.
    d->FootingSendan(1, 1, 2).Vd = 200.0;
    Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 22, 0, d->SendanHokyou(1));
    EXPECT_EQ(d->FootingSendan(1, 1, 2).HitsuyouKbn, 1);
    EXPECT_EQ(d->FootingSendan(1, 1, 2).SendanHantei, 1);

    // Inclined at 45°: sin + cos = 1.41421, Vsd = 552.895·1.41421 = 781.911 kN.
    stirrups(*d, 13, 4, 250, 45);
    Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 22, 0, d->SendanHokyou(1));
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).Vsd, 781.911);

    // Bars without a spacing are no shear reinforcement.
    stirrups(*d, 13, 4, 0, 90);
    d->FootingSendan(1, 1, 2).Vd = 300.0;
    Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 22, 0, d->SendanHokyou(1));
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).Vsd, 0.0);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 2).SigmaWpd, 999.99);
    EXPECT_EQ(d->FootingSendan(1, 1, 2).SendanHantei, 0);
}

// With k2 = 1.0 (the default) a serviceability shear between 0.7·Vcd and Vcd
// needs the stress check, but the stirrups take only the shear beyond
// k2·Vcd: at Vd = 250 < 309.947 the concrete carries it all and σwpd is 0,
// which passes any limit. Taken by its magnitude the negative excess gave
// (309947 − 250000)·250/(869.6·506.8)·(309947 + 100000)/(309947 + 250000)
// = 34.006·0.73212 = 24.896 -> 24.89 N/mm², which failed a limit of 20. Just beyond
// k2·Vcd, at Vd = 320: (320000 − 309947)·250/440713.28·(409947/629947)
// = 5.7028·0.65077 = 3.7112 -> 3.71.
TEST(LimitStateShear, StirrupsWithinTheConcreteShareHaveNoServiceabilityStress) {
    auto d = footingCheckSection();
    stirrups(*d, 13, 4, 250, 90);
    d->K2Footing(0) = 1.0;
    d->SigmaSlGendo = 20.0;
    struct Case {
        double vd, sigma;
        int hantei;
    };
    for (const Case c : {Case{250.0, 0.0, 1}, Case{309.0, 0.0, 1}, Case{320.0, 3.71, 1}}) {
        SCOPED_TRACE(c.vd);
        d->FootingSendan(1, 1, 2).Vd = c.vd;
        ASSERT_TRUE(Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 22, 0, d->SendanHokyou(1)));
        const auto& s2 = d->FootingSendan(1, 1, 2);
        EXPECT_EQ(s2.HitsuyouKbn, 0);
        EXPECT_DOUBLE_EQ(s2.SigmaWpd, c.sigma);
        EXPECT_EQ(s2.SendanHantei, c.hantei);
    }
}

// Stirrups cross the shear cracks by sin θ + cos θ of their area: at 135°
// (−√2/2 + √2/2 = 0), 150° (0.5 − 0.8660 = −0.3660) and 180° (0 − 1 = −1)
// they cross none and are no reinforcement. The section then has the
// concrete alone: Vsd = 0, Vyd = Vcd = 218.587 kN (ordinary), and its
// serviceability shear Vd = 300 > 0.7·Vcd = 216.963 fails as without
// stirrups (σwpd 999.99). At 180° the stirrups' area taken with sin θ +
// cos θ = −1 gave Vsd = −552.895 and the magnitude of their stress passed,
// 55.29 < 120, the stress of the same stirrups at 90°.
TEST(LimitStateShear, StirrupsThatCrossNoCrackAreNoReinforcement) {
    auto d = footingCheckSection();
    for (const double angle : {135.0, 150.0, 180.0}) {
        SCOPED_TRACE(angle);
        stirrups(*d, 13, 4, 250, angle);
        ASSERT_TRUE(Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 22, 0, d->SendanHokyou(1)));
        const auto& s1 = d->FootingSendan(1, 1, 1);
        EXPECT_DOUBLE_EQ(s1.Vsd, 0.0);
        EXPECT_DOUBLE_EQ(s1.Vyd, 218.587);
        const auto& s2 = d->FootingSendan(1, 1, 2);
        EXPECT_EQ(s2.HitsuyouKbn, 0);
        EXPECT_DOUBLE_EQ(s2.SigmaWpd, 999.99);
        EXPECT_EQ(s2.SendanHantei, 0);
    }
}

// The deep beam (2002 rules): shear span a = M/S = 150/300 = 0.5 m, a/d = 0.5,
// βa = 5/(1 + 0.25) = 4.0, fdd = 0.19·√18.5 = 0.817,
// Vcd = 1.0·0.53717·4.0·0.817·1e6/1.3 = 1350.363 kN.
// Ten D22 per 125 mm: Aw = 3871 mm2, Vsd before the reduction = 345·3871/125·
// 869.6/1.1 = 8446.156 kN; the shear-reinforcement ratio of the standard,
// pwb = 100·Aw/(bw·s) = 100·3871/(1000·125) = 3.0968 %, so
// φvd = −0.17 + 0.3·0.5 + 0.33/3.0968 = 0.08656 and Vsd = 731.113 kN.
// A shorter span a = 0.2 m gives φvd = −0.0034, taken as 0 (the stirrups add
// nothing but never take capacity away): βa = 5/1.04 = 4.80769.
TEST(LimitStateShear, DeepBeamWithTheReductionOfTheShearReinforcement) {
    auto d = footingCheckSection();
    d->SendanModel = data::SendanKbn::Deep2002;
    d->FootingSendan(1, 1, 1).S = 300.0;
    test::setMoment(*d, 1, 1, 0, 1, 150.0);
    stirrups(*d, 22, 10, 125, 90);
    Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 22, 0, d->SendanHokyou(1));
    const auto& s1 = d->FootingSendan(1, 1, 1);
    EXPECT_DOUBLE_EQ(s1.BetaA, 4.0);
    EXPECT_DOUBLE_EQ(s1.Fdd, 0.817);
    EXPECT_DOUBLE_EQ(s1.Fvcd, 0.529);
    EXPECT_DOUBLE_EQ(s1.Vcd, 1350.363);
    EXPECT_DOUBLE_EQ(s1.Vsd, 731.113);

    test::setMoment(*d, 1, 1, 0, 1, 60.0);
    Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 22, 0, d->SendanHokyou(1));
    EXPECT_NEAR(s1.BetaA, 4.80769, 0.00001);
    EXPECT_DOUBLE_EQ(s1.Vsd, 0.0);
    EXPECT_DOUBLE_EQ(s1.Vyd, s1.Vcd);

    // Without a shear force at the wall face the span is 0: βa = 5.
    d->FootingSendan(1, 1, 1).S = 0.0;
    Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 22, 0, d->SendanHokyou(1));
    EXPECT_DOUBLE_EQ(s1.BetaA, 5.0);
}

// βp of the 2017 rules: (1 + √(100·pw))/2 = (1 + 0.39370)/2 = 0.69685; the
// limits of βd: d = 250 mm gives (1000/250)^(1/4) = 1.41421, d = 100 mm
// gives 1.77828, limited to 1.5.
TEST(LimitStateShear, FactorsOfDepthAndReinforcement) {
    auto d = footingCheckSection();
    d->SendanModel = data::SendanKbn::Deep2017;
    Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 22, 0, d->SendanHokyou(1));
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).BetaP, 0.69685);
    d->HaikinYuukouAtsu(3, 1, 0, 0) = 25.0;
    Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 22, 0, d->SendanHokyou(1));
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).BetaD, 1.41421);
    d->HaikinYuukouAtsu(3, 1, 0, 0) = 10.0;
    Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 41, 41, d->SendanHokyou(1));
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).BetaD, 1.5);
    // pw = 10717/100000 = 0.10717: (1 + √10.717)/2 = 2.14 -> 1.5.
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).BetaP, 1.5);
}

// A high-strength concrete, f'ck = 60: the concrete standard caps fvcd at
// 0.72 N/mm2.
//   ultimate (γc 1.3): f'cd = 46.154 -> 46.2, fvcd = 0.2·46.2^(1/3) = 0.71765
//     -> 0.718 (under the cap), Vcd = 0.53717·0.718·1e6/1.3 = 296.683 kN
//   serviceability (γc 1.0): f'cd = 60, 0.2·60^(1/3) = 0.78297 -> 0.72,
//     Vcd = 0.53717·0.72·1e6/1.0 = 386.762 kN (0.783 would give 420.604)
TEST(LimitStateShear, TheConcreteShareOfAHighStrengthConcreteIsCapped) {
    auto d = footingCheckSection();
    d->Fck = 60;
    ASSERT_TRUE(Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 22, 0, d->SendanHokyou(1)));
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).Fvcd, 0.718);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 1).Vcd, 296.683);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 2).Fvcd, 0.72);
    EXPECT_DOUBLE_EQ(d->FootingSendan(1, 1, 2).Vcd, 386.762);
}

// Bars the bar table lacks have no area and so no capacity: the records of
// the cell in every state keep their shear forces and hold no capacity of
// other bars an earlier calculation left (Vcd 7.77 here), marked as not
// computed, no check made (the serviceability check "not verified", 2).
TEST(LimitStateShear, UntabulatedMainBarsLeaveNoCapacityInTheRecords) {
    auto d = footingCheckSection();
    for (int state = 1; state <= 3; ++state) {
        d->FootingSendan(1, 1, state).Vcd = 7.77;
        d->FootingSendan(1, 1, state).Hi = 0.5;
        d->FootingSendan(1, 1, state).Vd = 100.0 + state;
    }
    EXPECT_FALSE(Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 7, 0, d->SendanHokyou(1)));
    for (int state = 1; state <= 3; ++state) {
        const data::FootingSendanRec& s = d->FootingSendan(1, 1, state);
        EXPECT_TRUE(s.MiKeisan) << state;
        EXPECT_DOUBLE_EQ(s.Vd, 100.0 + state) << state;
        EXPECT_DOUBLE_EQ(s.Vcd, 0.0) << state;
        EXPECT_DOUBLE_EQ(s.Hi, 0.0) << state;
        EXPECT_EQ(s.SendanHantei, 2) << state;
    }
    // The same cell with bars of the table is computed again.
    ASSERT_TRUE(Get_Vyd1(*d, zuv::test::kFootingUpperSeaward, 22, 0, d->SendanHokyou(1)));
    EXPECT_FALSE(d->FootingSendan(1, 1, 1).MiKeisan);
    EXPECT_GT(d->FootingSendan(1, 1, 1).Vcd, 0.0);
}

}  // namespace
}  // namespace zuv::design
