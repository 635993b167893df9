// Fatigue stresses and lives against hand calculations from the concrete
// standard's fatigue formulas (materials: fatigue_fixture.h; fd = 18.5,
// fud = 467, γs = 1.05, n = 8.0):
//
//   concrete  frd  = k1f·fd·(1 − |σp|/fd)·(1 − log N / K), k1f = 0.85, K = 10
//             -> N = 10^(10·(1 − σr / (0.85·(fd − |σp|))))
//   bars      fsrd = 190·(10^α / N^k)·(1 − |σp|/fud)/γs,  k = 0.12
//             -> N = ((10^α/σr)·190·(1 − |σp|/fud)/γs)^(1/0.12)
#include <gtest/gtest.h>

#include <cmath>

#include "design/fatigue/fatigue_life.h"
#include "design/fatigue/k5_sections.h"
#include "fatigue_fixture.h"
#include "platform/runtime_error.h"

namespace zuv::design::fatigue {
namespace {

using test::expectLife;
using test::hirouCaisson;

// ---------------------------------------------------------------------------
// Stress-range selection

struct SelCase {
    const char* name;
    double sp, s1a, s1b, s2a, s2b;
    double range;
};

class SelHendou : public ::testing::TestWithParam<SelCase> {};

TEST_P(SelHendou, LargestPairingAndItsMirrorImage) {
    const SelCase& c = GetParam();
    EXPECT_DOUBLE_EQ(Sel_HendouOuryoku(c.sp, c.s1a, c.s1b, c.s2a, c.s2b), c.range);
    // The order of the two cases within a state does not matter.
    EXPECT_DOUBLE_EQ(Sel_HendouOuryoku(c.sp, c.s1b, c.s1a, c.s2b, c.s2a), c.range);
}

INSTANTIATE_TEST_SUITE_P(Cases, SelHendou,
                         ::testing::Values(
                             // all ≥ 0, trough not wholly 0: pairings with the zero trough stress
                             // count 0; 0, |20 − 5| = 15, 0, |30 − 5| = 25
                             SelCase{"SameSignSkipsZero", 10, 20, 30, 0, 5, 25},
                             // σp < 0: the signs differ, every difference counts: 20, 15, 30, 25
                             SelCase{"SignsDiffer", -10, 20, 30, 0, 5, 30},
                             // both crest stresses 0: plain differences 8, 12, 8, 12
                             SelCase{"WholeCrestZero", 10, 0, 0, 8, 12, 12},
                             // all ≤ 0 with one trough 0: |−20 − (−5)| = 15, |−30 − (−5)| = 25
                             SelCase{"AllNonPositive", -10, -20, -30, 0, -5, 25},
                             SelCase{"AllZero", 0, 0, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SelHendouFooting, PairingsBelowTheSmallestStressAreNotFormed) {
    // Only (40, −10) is formed: 50.
    EXPECT_DOUBLE_EQ(Sel_HendouOuryokuFooting(0.00005, 40, -10, 0), 50.0);
    EXPECT_DOUBLE_EQ(Sel_HendouOuryokuFooting(40, 0.00005, 0, -10), 50.0);
    EXPECT_DOUBLE_EQ(Sel_HendouOuryokuFooting(0.00005, -0.00009, 0.00001, 0), 0.0);
    // 0.0001 itself counts: |0.0001 − 30| = 29.9999.
    EXPECT_DOUBLE_EQ(Sel_HendouOuryokuFooting(0.0001, 0, 30, 0), 29.9999);
}

// ---------------------------------------------------------------------------
// The doubly reinforced section

TEST(HirouSection, PositiveAndNegativeMomentByHand) {
    auto d = hirouCaisson();
    // M = 50 kN·m/m, As = 1000, As' = 500 mm2, d = 400, d' = 60 mm, n = 8:
    //   p = 1000/400000 = 0.0025, p' = 0.00125, d'/d = 0.15
    //   k = √(64·0.00375² + 16·(0.0025 + 0.00125·0.15)) − 8·0.00375
    //     = √(0.0009 + 0.043) − 0.03 = 0.209523 − 0.03 = 0.17952 -> 0.180
    //   L = 0.09·(1 − 0.06) + 8·0.00125·(0.18 − 0.15)·0.85/0.18 = 0.0860167
    //   σ'c = (50e6/(1000·400²))/L = 0.3125/0.0860167 = 3.63302 -> 3.633
    //   σ'cf = 2.72475 -> 2.725
    //   σs = 8·3.633·0.82/0.18 = 132.4027 -> 132.403
    //   σ's = 8·3.633·(1 − 60/(400·0.18)) = 4.844
    const FukuOuryoku o = Cal_FukuOuryoku(*d, 8.0, {50e6, 1000, 500, 400, 60}, "壁");
    EXPECT_DOUBLE_EQ(o.p, 0.0025);
    EXPECT_DOUBLE_EQ(o.p2, 0.00125);
    EXPECT_DOUBLE_EQ(o.k, 0.18);
    EXPECT_DOUBLE_EQ(o.sigmaC, 3.633);
    EXPECT_DOUBLE_EQ(o.sigmaCf, 2.725);
    EXPECT_DOUBLE_EQ(o.sigmaS, 132.403);
    EXPECT_DOUBLE_EQ(o.sigmaS2, 4.844);

    // M = −30 with the bars exchanged: p = 0.00125, p' = 0.0025,
    //   k = √(0.0009 + 16·(0.00125 + 0.0025·0.15)) − 0.03 = 0.16401 − 0.03 -> 0.134
    //   L = 0.067·(1 − 0.044667) + 8·0.0025·(−0.016)·0.85/0.134 = 0.0619775
    //   σ'c = −0.1875/0.0619775 = −3.02529 -> −3.025, σ'cf = −2.26875 -> −2.269
    //   σs = 8·(−3.025)·0.866/0.134 = −156.397, σ's = 8·(−3.025)·(1 − 0.15/0.134) = 2.890
    const FukuOuryoku q = Cal_FukuOuryoku(*d, 8.0, {-30e6, 500, 1000, 400, 60}, "壁");
    EXPECT_DOUBLE_EQ(q.k, 0.134);
    EXPECT_DOUBLE_EQ(q.sigmaC, -3.025);
    EXPECT_DOUBLE_EQ(q.sigmaCf, -2.269);
    EXPECT_DOUBLE_EQ(q.sigmaS, -156.397);
    EXPECT_DOUBLE_EQ(q.sigmaS2, 2.89);
}

TEST(HirouSection, NoBarsOrNoDepthIsAnErrorNamingTheSection) {
    auto d = hirouCaisson();
    try {
        Cal_FukuOuryoku(*d, 8.0, {10e6, 0, 0, 400, 60}, "前壁 点7");
        FAIL() << "a section without bars has no neutral axis";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::BadData);
        EXPECT_NE(std::string(e.what()).find("前壁 点7"), std::string::npos);
    }
    try {
        Cal_FukuOuryoku(*d, 8.0, {10e6, 1000, 500, 0, 60}, "底版");
        FAIL() << "a zero depth divides by zero";
    } catch (const RuntimeError& e) { EXPECT_EQ(e.kind(), ErrorKind::DivisionByZero); }
}

// ---------------------------------------------------------------------------
// Lives

TEST(HirouLife, ConcreteNearTheLimitOnBothSides) {
    // c = 0.85·(18.5 − 2.0) = 14.025
    //   σr = 5.18: log N = 10·(1 − 5.18/14.025) = 6.306595 -> N = 2 025 794 (> 2×10^6)
    //   σr = 5.20: log N = 6.292335 -> N = 1 960 357 (≦ 2×10^6)
    expectLife(std::pow(10.0, 10.0 * (1.0 - 5.18 / 14.025)), Cal_ConcJumyou(18.5, 2.0, 5.18));
    EXPECT_GT(Cal_ConcJumyou(18.5, 2.0, 5.18), 2.0e6);
    expectLife(1960356.7656, Cal_ConcJumyou(18.5, 2.0, 5.20));
    EXPECT_LT(Cal_ConcJumyou(18.5, 2.0, 5.20), 2.0e6);
    // The permanent stress enters with its magnitude.
    EXPECT_DOUBLE_EQ(Cal_ConcJumyou(18.5, -2.0, 5.20), Cal_ConcJumyou(18.5, 2.0, 5.20));
    // No stress range: 10^10.
    EXPECT_DOUBLE_EQ(Cal_ConcJumyou(18.5, 2.0, 0.0), 1e10);
}

// Without a variation the laws give their constant exactly: log N = K·(1 −
// 0/c) = K, so N = 10^10 for the concrete under bending and 10^11 for the
// concrete of a footing face in shear, whatever strength c (0.85·(fd − |σp|)
// or Vcd − Vpd) the variation is divided by, and the report prints
// "1.000×10^10" or "1.000×10^11". Strengths whose quotient c·K/c falls one
// unit of the last place short of K are among the cases (0.85·(23.1 − 4.312)
// = 15.9698; Vcd = 1758.455, the upper faces of the bundled breakwater's
// footings, which carry no shear).
struct NoVariationCase {
    const char* what;
    bool shear;
    double strength;   // fd, or Vcd
    double permanent;  // σp, or Vpd
    double life;
    const char* text;
};

class HirouLifeWithoutVariation : public ::testing::TestWithParam<NoVariationCase> {};

TEST_P(HirouLifeWithoutVariation, IsTheConstantOfTheLaw) {
    const NoVariationCase& c = GetParam();
    const double life = c.shear ? Cal_SendanJumyou(c.strength, c.permanent, 0.0)
                                : Cal_ConcJumyou(c.strength, c.permanent, 0.0);
    EXPECT_EQ(life, c.life) << c.what;
    auto d = hirouCaisson();
    EXPECT_EQ(Get_JumyouText(*d, life), c.text) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    HirouLife, HirouLifeWithoutVariation,
    ::testing::Values(
        NoVariationCase{"concrete fd 23.1, sp 4.312", false, 23.1, 4.312, 1e10, " 1.000×10$U10$Z"},
        NoVariationCase{"concrete fd 23.1, sp -4.319", false, 23.1, -4.319, 1e10,
                        " 1.000×10$U10$Z"},
        NoVariationCase{"concrete fd 18.5, sp 2.0", false, 18.5, 2.0, 1e10, " 1.000×10$U10$Z"},
        NoVariationCase{"shear Vcd 1758.455, Vpd 0", true, 1758.455, 0.0, 1e11, " 1.000×10$U11$Z"},
        NoVariationCase{"shear Vcd 1000.21, Vpd 0", true, 1000.21, 0.0, 1e11, " 1.000×10$U11$Z"},
        NoVariationCase{"shear Vcd 1000.0, Vpd 240.26", true, 1000.0, 240.26, 1e11,
                        " 1.000×10$U11$Z"},
        NoVariationCase{"shear Vcd 200, Vpd 100", true, 200.0, 100.0, 1e11, " 1.000×10$U11$Z"}));

TEST(HirouLife, ConcreteWhosePermanentStressReachesFdFailsAtOnce) {
    // fd − |σp| = 0 would divide by zero, and below 0 the exponent grows
    // beyond 10 so that the life looked endless and passed: the member fails.
    EXPECT_DOUBLE_EQ(Cal_ConcJumyou(18.5, 18.5, 3.0), kLifeFailsAtOnce);
    EXPECT_DOUBLE_EQ(Cal_ConcJumyou(18.5, -20.0, 3.0), kLifeFailsAtOnce);
    EXPECT_DOUBLE_EQ(Cal_ConcJumyou(18.5, 20.0, 0.0), kLifeFailsAtOnce);
    // A range far beyond the strength stays a positive (governing) life.
    EXPECT_GT(Cal_ConcJumyou(18.5, 0.0, 1e6), 0.0);
}

TEST(HirouLife, BarsNearTheLimitOnBothSides) {
    // D22: α = 0.743; σp = 100: 190·(1 − 100/467)/1.05 = 142.20455
    // N = 2×10^6 where σr = 10^0.743·142.20455/(2e6)^0.12 = 137.9717
    const double base = 190.0 * (1.0 - 100.0 / 467.0) / 1.05;
    const double atLimit = std::pow(10.0, 0.743) * base / std::pow(2.0e6, 0.12);
    EXPECT_NEAR(atLimit, 137.9717, 1e-4);
    for (double sr : {137.9, 138.1}) {
        const double n = Cal_BarJumyou(0.743, 467, 1.05, 100, sr);
        expectLife(std::pow(std::pow(10.0, 0.743) / sr * base, 1.0 / 0.12), n);
        if (sr < atLimit) {
            EXPECT_GT(n, 2.0e6);
        } else {
            EXPECT_LE(n, 2.0e6);
        }
    }
    // σr = 60: (5.53350·142.20455/60)^(1/0.12) = 2.0639×10^9
    expectLife(2063884042.6, Cal_BarJumyou(0.743, 467, 1.05, 100, 60));
    // A compressive permanent stress counts by its magnitude (a footing's
    // negative σp used to raise 1 − σp/fud above 1 and lengthen the life).
    EXPECT_DOUBLE_EQ(Cal_BarJumyou(0.743, 467, 1.05, -100, 60),
                     Cal_BarJumyou(0.743, 467, 1.05, 100, 60));
}

TEST(HirouLife, BarMarks) {
    // No stress range: −1, before the permanent stress is looked at.
    EXPECT_DOUBLE_EQ(Cal_BarJumyou(0.743, 467, 1.05, 500, 5e-8), kLifeNoRange);
    // |σp| beyond fud: fails at once; exactly fud (strength 0) too, where the
    // formula gave a life of 0 that read as "no stress range".
    EXPECT_DOUBLE_EQ(Cal_BarJumyou(0.743, 467, 1.05, 500, 10), kLifeFailsAtOnce);
    EXPECT_DOUBLE_EQ(Cal_BarJumyou(0.743, 467, 1.05, -467, 10), kLifeFailsAtOnce);
    EXPECT_GT(Cal_BarJumyou(0.743, 467, 1.05, 466.9, 10), 0.0);
    EXPECT_THROW(Cal_BarJumyou(0.743, 0, 1.05, 10, 10), RuntimeError);
}

TEST(HirouLife, TheLivesSatisfyTheStrengthFormulas) {
    // At its life N the fatigue strength equals the stress range.
    const double nc = Cal_ConcJumyou(18.5, 3.0, 4.2);
    EXPECT_NEAR(0.85 * 18.5 * (1.0 - 3.0 / 18.5) * (1.0 - std::log10(nc) / 10.0), 4.2, 1e-9);
    const double nb = Cal_BarJumyou(0.743, 467, 1.05, -80, 95);
    EXPECT_NEAR(190.0 * std::pow(10.0, 0.743) / std::pow(nb, 0.12) * (1.0 - 80.0 / 467.0) / 1.05,
                95.0, 1e-9);
}

TEST(HirouLife, AlphaAndTheDesignValues) {
    auto d = hirouCaisson();
    EXPECT_DOUBLE_EQ(Cal_BarAlpha(*d, 22.2), 0.743);  // 0.7434
    EXPECT_DOUBLE_EQ(Cal_BarAlpha(*d, 12.7), 0.772);  // 0.7719
    const HirouZairyou z = Get_HirouZairyou(*d);
    EXPECT_DOUBLE_EQ(z.n, 8.0);
    EXPECT_DOUBLE_EQ(z.fd, 18.5);
    EXPECT_DOUBLE_EQ(z.fud, 467.0);
    d->Fuk = 390;  // 390/1.05 = 371.43
    EXPECT_DOUBLE_EQ(Get_HirouZairyou(*d).fud, 371.0);
    d->ZairyouKeisuu.GcHirou = 0;
    EXPECT_THROW(Get_HirouZairyou(*d), RuntimeError);
}

// ---------------------------------------------------------------------------
// The four checks of a pair of passes

data::HirouKekkaRec pass(double cf1, double cf2, double cf3, double sa1, double sa2, double sa3,
                         double sb1, double sb2, double sb3) {
    data::HirouKekkaRec r;
    r.SigmaCf(1) = cf1;
    r.SigmaCf(2) = cf2;
    r.SigmaCf(3) = cf3;
    r.SigmaSA(1) = sa1;
    r.SigmaSA(2) = sa2;
    r.SigmaSA(3) = sa3;
    r.SigmaSB(1) = sb1;
    r.SigmaSB(2) = sb2;
    r.SigmaSB(3) = sb3;
    return r;
}

TEST(HirouKentou, PermanentStressesOfEqualMagnitudeAndTheAlternatingConcrete) {
    auto d = hirouCaisson();
    const HirouZairyou z = Get_HirouZairyou(*d);
    // Calm bar stresses of equal magnitude: check 3 takes P (+40), check 4 Q (−25).
    const auto P = pass(2.0, -1.0, 1.5, 80, 30, 40, 5, 2, 25);
    const auto Q = pass(-0.5, 1.0, 0.8, 10, 20, -40, -50, -30, -25);
    auto r = Cal_HirouKentou(*d, z, P, Q, 22.2, 22.2, HirouBuzai::HekiTeiban);
    EXPECT_DOUBLE_EQ(r.SigmaP(3), 40.0);
    EXPECT_DOUBLE_EQ(r.SigmaP(4), -25.0);
    // Concrete: face 1 from Q, face 2 from P.
    EXPECT_DOUBLE_EQ(r.SigmaP(1), 0.8);
    EXPECT_DOUBLE_EQ(r.SigmaP(2), 1.5);
    EXPECT_DOUBLE_EQ(r.SigmaR(1), 1.5);  // |−0.5 − 1.0|
    EXPECT_DOUBLE_EQ(r.SigmaR(2), 3.0);  // |2.0 − (−1.0)|
    expectLife(std::pow(10.0, 10.0 * (1.0 - 3.0 / (0.85 * (18.5 - 1.5)))), r.N(2));
    EXPECT_DOUBLE_EQ(r.Alpha(1), 0.0);
    EXPECT_DOUBLE_EQ(r.Alpha(3), 0.743);
    // Bars A (all ≥ 0, none zero): |80 − 30| = 50, |80 − 20| = 60, |10 − 30|, |10 − 20| -> 60;
    // bars B (signs differ): |−50 − (−30)| = 20, |−50 − 2| = 52, |5 + 30| = 35, 3 -> 52.
    EXPECT_DOUBLE_EQ(r.SigmaR(3), 60.0);
    EXPECT_DOUBLE_EQ(r.SigmaR(4), 52.0);

    // With HirouKoubanSw 1 the alternating concrete (2.0 × −1.0 < 0) takes σp = 0.
    d->HirouKoubanSw = data::HirouKoubanKbn::SigmaPZero;
    r = Cal_HirouKentou(*d, z, P, Q, 22.2, 22.2, HirouBuzai::HekiTeiban);
    EXPECT_DOUBLE_EQ(r.SigmaP(1), 0.0);
    EXPECT_DOUBLE_EQ(r.SigmaP(2), 0.0);
    expectLife(std::pow(10.0, 10.0 * (1.0 - 3.0 / (0.85 * 18.5))), r.N(2));
}

TEST(HirouKentou, FootingPairingsSkipNearZeroStresses) {
    auto d = hirouCaisson();
    const HirouZairyou z = Get_HirouZairyou(*d);
    // Upper bars (SA): crest P 60, Q 0; trough P 0, Q −20: only (60, −20) -> 80.
    const auto P = pass(0, 0, 0, 60, 0, 30, 0, 0, 0);
    const auto Q = pass(0, 0, 0, 0, -20, 10, 0, 0, 0);
    const auto r = Cal_HirouKentou(*d, z, P, Q, 22.2, 22.2, HirouBuzai::Footing);
    EXPECT_DOUBLE_EQ(r.SigmaR(3), 80.0);
    EXPECT_DOUBLE_EQ(r.SigmaR(4), 0.0);
    EXPECT_DOUBLE_EQ(r.N(4), kLifeNoRange);
}

}  // namespace
}  // namespace zuv::design::fatigue
