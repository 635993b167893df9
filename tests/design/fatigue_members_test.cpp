// Fatigue stresses and lives of the side wall, a bottom-slab room and a
// footing, and the shear fatigue of a footing face, computed over the work
// tables of the design data against hand calculations (fatigue_fixture.h:
// fd = 18.5, fud = 467, γs = 1.05, n = 8.0, γb = 1.0; rounding half to even).
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "design/fatigue/fatigue_life.h"
#include "fatigue_fixture.h"
#include "platform/runtime_error.h"
#include "support/footing_cells.h"

namespace zuv::design::fatigue {
namespace {

using test::expectLife;
using test::hirouCaisson;

double concLife(double sp, double sr) {
    const double c = 0.85 * (18.5 - std::fabs(sp));
    return std::pow(10.0, 10.0 * (1.0 - sr / c));
}
double barLife(double alpha, double sp, double sr) {
    return std::pow(std::pow(10.0, alpha) / sr * 190.0 * (1.0 - std::fabs(sp) / 467.0) / 1.05,
                    1.0 / 0.12);
}

// Every cell of the locations gets bars of area `as` (cm2), member thickness
// 46 cm (d' = 6 cm with the fixture's d = 40 cm) and D22.
void fillCells(data::DesignData& d, std::initializer_list<int> locs, double as, int set) {
    for (int loc : locs)
        for (int p = 1; p <= 9; ++p)
            for (int l = 1; l <= 5; ++l) {
                d.TekkinAs(p, l, loc, set) = as;
                d.HaikinBuzaiAtsu(p, l, loc, set) = 46.0;
                d.HaikinKei(p, l, loc, set) = 22;
            }
}

// Check points of the side wall (member 1): (a, j) -> (row, line).
void wallCheckPoints(data::DesignData& d) {
    d.KentouTenJ(1, 1, 1) = 7, d.KentouTenK(1, 1, 1) = 1;
    d.KentouTenJ(1, 2, 1) = 1, d.KentouTenK(1, 2, 1) = 1;
    d.KentouTenJ(2, 1, 1) = 7, d.KentouTenK(2, 1, 1) = 1;  // read on Ⅰ’ (4)
    d.KentouTenJ(2, 2, 1) = 7, d.KentouTenK(2, 2, 1) = 3;  // read on Ⅲ’ (5)
}

// ---------------------------------------------------------------------------
// Side wall

// The wall of the standard direction, vertical bars at check point (7, Ⅰ):
// inner bars (location 11) 10 cm2 of D22 and D19 alternating, outer bars (12)
// 5 cm2 of D22, d = 40 cm, d' = 6 cm.
//   pass 1 (positive MX): M = 50, 20, 30 in crest, trough, calm
//     M 50: σ'c 3.633, σ'cf 2.725, σs 132.403, σ's 4.844 (k = 0.180)
//     M 20: σ'c 1.453, σ'cf 1.090, σs  52.954, σ's 1.937
//     M 30: σ'c 2.180, σ'cf 1.635, σs  79.449, σ's 2.907
//   pass 3 (negative MX): the trough only, M = −30 with the outer bars in
//     tension: σ'c −3.025, σ'cf −2.269, σs −156.397, σ's 2.890 (k = 0.134)
//   checks:
//     σp1 = 0 (pass 3 calm), σr1 = |0 − (−2.269)| = 2.269:
//       N1 = 10^(10(1 − 2.269/(0.85·18.5))) = 3.6064×10^8
//     σp2 = 1.635, σr2 = |2.725 − 1.090| = 1.635:
//       N2 = 10^(10(1 − 1.635/(0.85·16.865))) = 7.2353×10^8
//     inner bars: σp3 = 79.449; all ≥ 0 and no state wholly 0, so the zero
//       crest stress of pass 3 pairs with nothing: σr3 = 132.403 − 2.890 =
//       129.513; φ = 19.1 (the smaller size), α = 0.81 − 0.0573 -> 0.753:
//       N3 = ((10^0.753/129.513)·190·(1 − 79.449/467)/1.05)^(1/0.12) = 6.4643×10^6
//     outer bars: σp4 = 2.907 (pass 1 calm, larger than pass 3's 0); signs
//       differ: σr4 = |4.844 − (−156.397)| = 161.241, α = 0.743:
//       N4 = 3.8590×10^6
std::unique_ptr<data::DesignData> wall() {
    auto d = hirouCaisson();
    wallCheckPoints(*d);
    fillCells(*d, {9, 10, 11, 12, 1, 2, 3, 4}, 1.0, 0);
    d->TekkinAs(7, 1, 11, 0) = 10.0;
    d->TekkinAs(7, 1, 12, 0) = 5.0;
    d->HaikinKei2(7, 1, 11, 0) = 19;
    const double m1[4] = {0, 50, 20, 30};
    for (int k = 1; k <= 3; ++k) d->HirouOuryoku2(1, 1, k) = m1[k];
    d->HirouOuryoku2(3, 1, 2) = -30;
    return d;
}

TEST(HirouJumyou, SideWallCheckPointByHand) {
    auto d = wall();
    ScriptedPrompt prompt;
    Cal_HirouJumyou(*d, data::HirouBuzaiKbn::Sokuheki, data::HoukouKbn::Hyoujun, prompt);

    const data::HirouKekkaRec& P = d->HirouKekka(1, 1);
    EXPECT_DOUBLE_EQ(P.Md(1), 50.0);
    EXPECT_DOUBLE_EQ(P.As(1), 10.0);
    EXPECT_DOUBLE_EQ(P.As2(1), 5.0);
    EXPECT_DOUBLE_EQ(P.D(1), 40.0);
    EXPECT_DOUBLE_EQ(P.D2(1), 6.0);
    EXPECT_DOUBLE_EQ(P.K(1), 0.18);
    EXPECT_DOUBLE_EQ(P.SigmaC(1), 3.633);
    EXPECT_DOUBLE_EQ(P.SigmaCf(2), 1.09);
    EXPECT_DOUBLE_EQ(P.SigmaSA(3), 79.449);  // M ≥ 0: SA is σs
    EXPECT_DOUBLE_EQ(P.SigmaSB(3), 2.907);
    const data::HirouKekkaRec& Q = d->HirouKekka(3, 1);
    EXPECT_DOUBLE_EQ(Q.As(2), 5.0);
    EXPECT_DOUBLE_EQ(Q.SigmaSA(2), 2.89);      // M < 0: SA is σ's
    EXPECT_DOUBLE_EQ(Q.SigmaSB(2), -156.397);  // and SB σs
    // A moment of exactly 0 puts σs into SA (both 0 here).
    EXPECT_DOUBLE_EQ(Q.SigmaSA(1), 0.0);

    const data::HirouKekka2Rec& r = d->HirouKekka2(1, 1);
    EXPECT_DOUBLE_EQ(r.SigmaP(1), 0.0);
    EXPECT_DOUBLE_EQ(r.SigmaR(1), 2.269);
    EXPECT_DOUBLE_EQ(r.SigmaP(2), 1.635);
    EXPECT_NEAR(r.SigmaR(2), 1.635, 1e-12);
    EXPECT_DOUBLE_EQ(r.SigmaP(3), 79.449);
    EXPECT_NEAR(r.SigmaR(3), 129.513, 1e-9);
    EXPECT_DOUBLE_EQ(r.SigmaP(4), 2.907);
    EXPECT_NEAR(r.SigmaR(4), 161.241, 1e-9);
    EXPECT_DOUBLE_EQ(r.Phi(3), 19.1);
    EXPECT_DOUBLE_EQ(r.Phi(4), 22.2);
    EXPECT_DOUBLE_EQ(r.Alpha(3), 0.753);
    EXPECT_DOUBLE_EQ(r.Alpha(4), 0.743);
    expectLife(360640687.0893, r.N(1));
    expectLife(723527163.1508, r.N(2));
    expectLife(barLife(0.753, 79.449, 129.513), r.N(3));
    expectLife(6464342.0990, r.N(3));
    expectLife(3858998.7319, r.N(4));
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(HirouJumyou, SideWallCellsByDirectionAndLine) {
    auto d = wall();
    // The horizontal bars (locations 9, 10) are read on the corner lines Ⅰ’ and Ⅲ’.
    d->TekkinAs(7, 4, 9, 0) = 7.5;
    d->TekkinAs(7, 5, 9, 0) = 6.0;
    // The head direction reads side-wall part 1 (3, 4 vertical) of set 0.
    d->TekkinAs(7, 1, 3, 0) = 8.0;
    ScriptedPrompt prompt;
    Cal_HirouJumyou(*d, data::HirouBuzaiKbn::Sokuheki, data::HoukouKbn::Hyoujun, prompt);
    EXPECT_DOUBLE_EQ(d->HirouKekka(2, 1).As(1), 7.5);
    EXPECT_DOUBLE_EQ(d->HirouKekka(2, 2).As(1), 6.0);
    EXPECT_DOUBLE_EQ(d->HirouKekka(4, 2).As2(1), 6.0);  // pass 4: location 9 in compression
    Cal_HirouJumyou(*d, data::HirouBuzaiKbn::Sokuheki, data::HoukouKbn::Teitou, prompt);
    EXPECT_DOUBLE_EQ(d->HirouKekka(1, 1).As(1), 8.0);
}

TEST(HirouJumyou, BottomSlabRoomOfTheHeadDirectionUsesItsSet) {
    auto d = hirouCaisson();
    // Room 2: across the face line 55, 56, along it 57, 58; slab check points.
    for (int a = 1; a <= 2; ++a)
        for (int j = 1; j <= 2; ++j) d->KentouTenJ(a, j, 2) = 3, d->KentouTenK(a, j, 2) = 1;
    fillCells(*d, {55, 56, 57, 58}, 1.0, 0);
    fillCells(*d, {55, 56, 57, 58}, 2.0, 1);
    d->TekkinAs(3, 1, 57, 1) = 9.0;
    ScriptedPrompt prompt;
    Cal_HirouJumyou(*d, 2, data::HoukouKbn::Teitou, prompt);
    EXPECT_DOUBLE_EQ(d->HirouKekka(1, 1).As(1), 2.0);
    EXPECT_DOUBLE_EQ(d->HirouKekka(2, 1).As(1), 9.0);
    Cal_HirouJumyou(*d, 2, data::HoukouKbn::Hyoujun, prompt);
    EXPECT_DOUBLE_EQ(d->HirouKekka(2, 1).As(1), 1.0);
}

TEST(HirouJumyou, MembersTheDriverNeverPassesAndSectionsWithoutBars) {
    auto d = wall();
    ScriptedPrompt prompt;
    EXPECT_THROW(Cal_HirouJumyou(*d, 9, data::HoukouKbn::Hyoujun, prompt), RuntimeError);
    EXPECT_THROW(Cal_HirouJumyou(*d, 0, data::HoukouKbn::Hyoujun, prompt), RuntimeError);
    d->TekkinAs(7, 1, 11, 0) = 0.0;
    d->TekkinAs(7, 1, 12, 0) = 0.0;
    try {
        Cal_HirouJumyou(*d, data::HirouBuzaiKbn::Sokuheki, data::HoukouKbn::Hyoujun, prompt);
        FAIL() << "a check point without bars cannot be analysed";
    } catch (const RuntimeError& e) { EXPECT_EQ(e.kind(), ErrorKind::BadData); }
}

// ---------------------------------------------------------------------------
// Footing

// Seaward footing: upper bars 15.484 cm2 (D22 at 25 cm), d = 60 cm; lower
// bars 11.46 cm2 (D19), d = 62 cm; covers 10 cm below and 8 cm above, so d'
// = 110 mm in pass 1 and 90 mm in pass 2.
//   pass 1 (negative moments −40, −60, −50): k = 0.184,
//     σ'c −1.286, −1.929, −1.607; σ'cf −0.964 (−0.9645 to even), −1.447, −1.205;
//     σs (upper bars) −45.625, −68.438, −57.014; σ's −0.037, −0.056, −0.047
//   pass 2 (positive moment 20 in the crest only): k = 0.156, σ'c 0.693,
//     σ'cf 0.520, σs (lower bars) 29.994, σ's (upper bars) 0.385
//   upper bars: σp3 = −57.014; pairings with magnitudes of 1e-4 or more:
//     (−45.625, −68.438) 22.813, (0.385, −68.438) 68.823 -> σr3 = 68.823;
//     N3 = ((10^0.743/68.823)·190·(1 − 57.014/467)/1.05)^(1/0.12) = 1.6559×10^9
//     (with the signed σp, 1 + 57.014/467, it was 1.2798×10^10)
//   lower bars: σp4 = −0.047, σr4 = |29.994 − (−0.056)| = 30.050, α 0.753
//   concrete: σp2 = −1.205, σr2 = |−0.964 − (−1.447)| = 0.483:
//     N2 = 10^(10(1 − 0.483/(0.85·(18.5 − 1.205)))) = 4.6929×10^9 (5.1479×10^9 signed)
std::unique_ptr<data::DesignData> footing() {
    auto d = hirouCaisson();
    d->FootingData(0).Kbn = data::FootingKbn::Ryougawa;
    d->FootingData(0).KaburiShita = 0.10;
    d->FootingData(0).KaburiUe = 0.08;
    d->TekkinAs(1, 1, 0, 0) = 15.484;
    d->TekkinAs(2, 1, 0, 0) = 11.46;
    d->HaikinYuukouAtsu(1, 1, 0, 0) = 60.0;
    d->HaikinYuukouAtsu(2, 1, 0, 0) = 62.0;
    d->HaikinKei(1, 1, 0, 0) = 22;
    d->HaikinKei(2, 1, 0, 0) = 19;
    const double neg[4] = {0, -40, -60, -50};
    for (int k = 1; k <= 3; ++k) d->HirouWork1(1, 1, k) = neg[k];
    d->HirouWork1(2, 1, 1) = 20;
    return d;
}

TEST(HirouJumyouF, SeawardFootingByHandWithThePermanentStressByMagnitude) {
    auto d = footing();
    ScriptedPrompt prompt;
    Cal_HirouJumyouF(*d, 0, prompt);
    const data::HirouKekkaRec& P = d->HirouKekka(1, 1);
    EXPECT_DOUBLE_EQ(P.D2(1), 11.0);
    EXPECT_DOUBLE_EQ(P.K(1), 0.184);
    EXPECT_DOUBLE_EQ(P.SigmaCf(1), -0.964);
    EXPECT_DOUBLE_EQ(P.SigmaSA(2), -68.438);  // M < 0: SA is σs, the upper bars
    const data::HirouKekkaRec& Q = d->HirouKekka(2, 1);
    EXPECT_DOUBLE_EQ(Q.D2(1), 9.0);
    EXPECT_DOUBLE_EQ(Q.SigmaSA(1), 0.385);  // M ≥ 0: SA is σ's, again the upper bars
    EXPECT_DOUBLE_EQ(Q.SigmaSB(1), 29.994);

    const data::HirouKekka2Rec& r = d->HirouKekka2(1, 1);
    EXPECT_DOUBLE_EQ(r.SigmaP(3), -57.014);
    EXPECT_NEAR(r.SigmaR(3), 68.823, 1e-9);
    expectLife(barLife(0.743, 57.014, 68.823), r.N(3));
    expectLife(1655860469.15, r.N(3));
    EXPECT_DOUBLE_EQ(r.SigmaP(4), -0.047);
    EXPECT_NEAR(r.SigmaR(4), 30.05, 1e-9);
    expectLife(barLife(0.753, 0.047, 30.05), r.N(4));
    EXPECT_DOUBLE_EQ(r.SigmaP(2), -1.205);
    EXPECT_NEAR(r.SigmaR(2), 0.483, 1e-12);
    expectLife(4692943595.11, r.N(2));
    EXPECT_NEAR(r.SigmaR(1), 0.52, 1e-12);
    expectLife(concLife(0.0, 0.52), r.N(1));
    // The landward footing (any non-zero argument) is column 2: without bars
    // there it cannot be analysed.
    EXPECT_THROW(Cal_HirouJumyouF(*d, 9, prompt), RuntimeError);
}

TEST(HirouJumyouF, PermanentBarStressBeyondFudFailsAtOnce) {
    auto d = footing();
    // A calm moment of −420 kN·m gives the upper bars 8.4 times −57.014, about
    // −479 N/mm2, beyond fud = 467, where the signed form still gave a life.
    d->HirouWork1(1, 1, 3) = -420;
    ScriptedPrompt prompt;
    Cal_HirouJumyouF(*d, 0, prompt);
    ASSERT_LT(d->HirouKekka2(1, 1).SigmaP(3), -467.0);
    EXPECT_DOUBLE_EQ(d->HirouKekka2(1, 1).N(3), kLifeFailsAtOnce);
}

// ---------------------------------------------------------------------------
// Footing shear

// Lower face of the seaward footing: d = 60 cm at the check section, D22 at
// 25 cm: As = 1548 mm2 (1548.4 -> 1548), pw = 1548/600000 = 0.0025800
//   βd = (1000/600)^(1/4) = 1.13622, βp = 0.258^(1/3) = 0.63661
//   fvcd = 0.2·18.5^(1/3) = 0.52896 -> 0.529, fdd = 0.19·√18.5 = 0.817221
//   Vcd = 1.13622·0.63661·0.529·1000·600/1.0/1000 = 229.5846 -> 229.585 kN
//   shears: crest 180, trough 120, calm 100 -> Vpd = 100, the crest governs,
//   Vrd = 80: N = 10^(11(229.585 − 100 − 80)/(229.585 − 100)) = 10^4.209091 = 16184.17
//   deep beam: a = M/V = 45/75 = 0.6 m, a/d = 1, βa = 5/(1 + 1) = 2.5,
//   Vcd = 1.13622·0.63661·2.5·0.817221·600 = 886.679 kN
//   stirrups D13 (φ 12.7) at 250 mm, 90°, Aw = 253.4 mm2: z = 521.7 mm,
//     D = (80 + 100 + 229.585)·1000·1.0·521.7·253.4,
//     σwpd = |(180000 − 114792.5)·250·329585/D| = 99.23,
//     σwrd = |65207.5·250·80000/D| = 24.09, αw = 0.7719,
//     Nw = (10^0.7719·190·(1 − 99.23/467)/24.09/1.05)^(1/0.12) = 7.3405×10^12
std::unique_ptr<data::DesignData> shearFooting(double sign) {
    auto d = hirouCaisson();
    d->FootingData(0).Kbn = data::FootingKbn::Ryougawa;
    for (int f = 1; f <= 2; ++f) {
        d->HaikinYuukouAtsu(f + 2, 1, 0, 0) = 60.0;
        d->HirouWork3(f, 1, 1) = sign * 180;
        d->HirouWork3(f, 1, 2) = sign * 120;
        d->HirouWork3(f, 1, 3) = sign * 100;
        d->HirouWork1(f, 1, 1) = sign * 45;
        d->HirouWork2(f, 1, 1) = sign * 75;
    }
    d->SendanHokyou(1).Kankaku = 250;
    d->SendanHokyou(1).Kakudo = 90;
    d->SendanHokyou(1).Aw = 253.4;
    return d;
}

TEST(HirouShear, ConcreteAloneByHand) {
    auto d = shearFooting(+1);
    ScriptedPrompt prompt;
    data::SendanHokyouRec none;
    ASSERT_TRUE(Get_NiSFu(*d, zuv::test::kFootingLowerSeaward, 22, 0, none, prompt));
    const data::HirouFootingRec& r = d->HirouFooting(2, 1);
    EXPECT_DOUBLE_EQ(r.Pw, 0.00258);
    EXPECT_DOUBLE_EQ(r.BetaD, 1.13622);
    EXPECT_DOUBLE_EQ(r.BetaP, 0.63661);
    EXPECT_DOUBLE_EQ(r.BetaN, 1.0);
    EXPECT_DOUBLE_EQ(r.Fvcd, 0.529);
    EXPECT_NEAR(r.Fdd, 0.8172209, 1e-7);
    EXPECT_DOUBLE_EQ(r.Gb, 1.0);
    EXPECT_DOUBLE_EQ(r.Vcd, 229.585);
    EXPECT_DOUBLE_EQ(r.Vpd, 100.0);
    EXPECT_DOUBLE_EQ(r.Vrmax, 180.0);
    EXPECT_EQ(r.Joutai, data::HirouJoutaiKbn::Yama);
    EXPECT_DOUBLE_EQ(r.Vrd, 80.0);
    expectLife(16184.17472023, r.N);
    EXPECT_DOUBLE_EQ(r.BetaA, 2.5);
    // Without shear reinforcement: the dash texts, and the concrete's life.
    EXPECT_EQ(std::get<std::string>(r.Hyouji(0)), "---");
    EXPECT_EQ(std::get<std::string>(r.Hyouji(13)), "----");
    EXPECT_DOUBLE_EQ(r.Nw, r.N);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(HirouShear, UpperFaceShearsAreNegativeAndTheRangeIsTheirDifference) {
    // All shears of the upper face are negative: Vpd = |−100| = 100 and the
    // range is ||−180| − 100| = 80, not |−180 − 100| = 280.
    auto d = shearFooting(-1);
    ScriptedPrompt prompt;
    ASSERT_TRUE(Get_NiSFu(*d, zuv::test::kFootingUpperSeaward, 22, 0, {}, prompt));
    const data::HirouFootingRec& r = d->HirouFooting(1, 1);
    EXPECT_DOUBLE_EQ(r.Vrmax, -180.0);
    EXPECT_DOUBLE_EQ(r.Vrd, 80.0);
    expectLife(16184.17472023, r.N);
}

TEST(HirouShear, DeepBeamModelAndTies) {
    auto d = shearFooting(+1);
    d->SendanModel = data::SendanKbn::Deep2002;
    d->HirouWork3(2, 1, 2) = -180;  // a tie of magnitudes takes the trough
    d->HirouWork1(2, 1, 2) = 45;
    d->HirouWork2(2, 1, 2) = 75;
    ScriptedPrompt prompt;
    ASSERT_TRUE(Get_NiSFu(*d, zuv::test::kFootingLowerSeaward, 22, 0, {}, prompt));
    const data::HirouFootingRec& r = d->HirouFooting(2, 1);
    EXPECT_EQ(r.Joutai, data::HirouJoutaiKbn::Tani);
    EXPECT_DOUBLE_EQ(r.BetaA, 2.5);
    EXPECT_DOUBLE_EQ(r.Vcd, 886.679);
    // A root shear of at most 1e-5 gives a = 0 and βa = 5.
    d->HirouWork2(2, 1, 2) = 1e-6;
    ASSERT_TRUE(Get_NiSFu(*d, zuv::test::kFootingLowerSeaward, 22, 0, {}, prompt));
    EXPECT_DOUBLE_EQ(d->HirouFooting(2, 1).BetaA, 5.0);
}

TEST(HirouShear, FactorsCappedAndHalvedForADoublePitch) {
    auto d = shearFooting(+1);
    // d = 100 mm: βd = 10^(1/4) = 1.778 -> 1.5; D22+D22 at half the depth:
    // pw = 3097/100000 = 0.03097, βp = 3.097^(1/3) = 1.45763 (below the cap).
    d->HaikinYuukouAtsu(4, 1, 0, 0) = 10.0;
    ScriptedPrompt prompt;
    ASSERT_TRUE(Get_NiSFu(*d, zuv::test::kFootingLowerSeaward, 22, 22, {}, prompt));
    EXPECT_DOUBLE_EQ(d->HirouFooting(2, 1).BetaD, 1.5);
    EXPECT_DOUBLE_EQ(d->HirouFooting(2, 1).Pw, 0.03097);
    EXPECT_DOUBLE_EQ(d->HirouFooting(2, 1).BetaP, 1.45763);
    // d = 50 mm: pw = 0.06194, βp = 6.194^(1/3) = 1.836 -> 1.5.
    d->HaikinYuukouAtsu(4, 1, 0, 0) = 5.0;
    ASSERT_TRUE(Get_NiSFu(*d, zuv::test::kFootingLowerSeaward, 22, 22, {}, prompt));
    EXPECT_DOUBLE_EQ(d->HirouFooting(2, 1).BetaP, 1.5);
    // Double pitch: 1548.4/2 = 774.2 -> 774, pw = 774/100000.
    d->HaikinYuukouAtsu(4, 1, 0, 0) = 10.0;
    d->HaikinFlag(2, 1, 0, 0) = 2;
    ASSERT_TRUE(Get_NiSFu(*d, zuv::test::kFootingLowerSeaward, 22, 0, {}, prompt));
    EXPECT_DOUBLE_EQ(d->HirouFooting(2, 1).Pw, 0.00774);
}

// f'ck = 65 with γc 1.3: fd = 50.0, 0.2·50^(1/3) = 0.73681, capped at
// 0.72 N/mm2 as in the concrete standard; Vcd = 1.13622·0.63661·0.72·600 =
// 312.478 kN (0.737 would give 319.856).
TEST(HirouShear, TheConcreteShareOfAHighStrengthConcreteIsCapped) {
    auto d = shearFooting(+1);
    d->Fck = 65;
    ScriptedPrompt prompt;
    ASSERT_TRUE(Get_NiSFu(*d, zuv::test::kFootingLowerSeaward, 22, 0, {}, prompt));
    EXPECT_DOUBLE_EQ(d->HirouFooting(2, 1).Fvcd, 0.72);
    EXPECT_DOUBLE_EQ(d->HirouFooting(2, 1).Vcd, 312.478);
}

TEST(HirouShear, ShearReinforcementByHand) {
    auto d = shearFooting(+1);
    data::SendanHokyouRec h;
    h.Kei = 13;
    ScriptedPrompt prompt;
    ASSERT_TRUE(Get_NiSFu(*d, zuv::test::kFootingLowerSeaward, 22, 0, h, prompt));
    const data::HirouFootingRec& r = d->HirouFooting(2, 1);
    const double shown[14] = {0.5, 250,  253.4,  521.7, 90,   24.09, 99.23,
                              1.0, 12.7, 0.7719, 490,   1.05, 467,   0.12};
    for (int i = 0; i < 14; ++i) EXPECT_NEAR(std::get<double>(r.Hyouji(i)), shown[i], 1e-12) << i;
    expectLife(7340478016298.7, r.Nw);
    expectLife(16184.17472023, r.N);
}

TEST(HirouShear, PermanentShearAtTheCapacityFailsAtOnce) {
    // Vcd − Vpd ≤ 0 gave −1 (no range, judged "＞") or a life above 10^11
    // that passed; the concrete has no capacity left for any cycle.
    EXPECT_DOUBLE_EQ(Cal_SendanJumyou(229.585, 229.585, 10), kLifeFailsAtOnce);
    EXPECT_DOUBLE_EQ(Cal_SendanJumyou(200, 250, 10), kLifeFailsAtOnce);
    EXPECT_DOUBLE_EQ(Cal_SendanJumyou(200, 250, 0), kLifeFailsAtOnce);
    // A range equal to Vcd − Vpd: x = 0, N = 1; beyond the exponent's range
    // the lives are held at 2×10^300 and 2×10^−200.
    EXPECT_DOUBLE_EQ(Cal_SendanJumyou(200, 100, 100), 1.0);
    EXPECT_DOUBLE_EQ(Cal_SendanJumyou(200, 100, 1e6), 2e-200);
    EXPECT_DOUBLE_EQ(Cal_SendanJumyou(200, 100, 0), 1e11);
}

// The deep-beam capacity of the same face, Vcd = 886.679 kN: the largest
// shear Vpd + Vrd = 100 + 80 = 180 kN stays within 0.5·Vcd = 443.34 kN, so
// the concrete carries it all and the stirrups are not stressed:
// σwpd = σwrd = 0, no stress range (Nw = −1). The share (180 − 443.34) kN is
// negative; its magnitude gave σwpd = |−263339.5·250·986679/D| = 460.65 and
// σwrd = 37.35 N/mm2 (D = 1066679·521.7·253.4 = 1.41013·10^11), close to
// fud = 467, and a stirrup life of 4·10^−4 cycles for stirrups that carry
// nothing.
TEST(HirouShear, StirrupsWithinTheConcreteShareAreNotStressed) {
    auto d = shearFooting(+1);
    d->SendanModel = data::SendanKbn::Deep2002;
    data::SendanHokyouRec h;
    h.Kei = 13;
    ScriptedPrompt prompt;
    ASSERT_TRUE(Get_NiSFu(*d, zuv::test::kFootingLowerSeaward, 22, 0, h, prompt));
    const data::HirouFootingRec& r = d->HirouFooting(2, 1);
    EXPECT_NEAR(r.Vcd, 886.679, 0.0015);
    EXPECT_DOUBLE_EQ(std::get<double>(r.Hyouji(5)), 0.0);  // σwrd
    EXPECT_DOUBLE_EQ(std::get<double>(r.Hyouji(6)), 0.0);  // σwpd
    EXPECT_DOUBLE_EQ(r.Nw, kLifeNoRange);
    // Just beyond the share the stirrups take the excess: Vcd = 356 kN puts
    // 0.5·Vcd = 178 kN below 180 kN; 2000 N at 250 mm over z·Aw·(Vpd + Vrd
    // + Vcd) = 521.7·253.4·536000 gives σwpd = 2000·250·456000/D = 3.218 ->
    // 3.22 and σwrd = 2000·250·80000/D = 0.565 -> 0.56 N/mm2.
    const SendanHokyouHirou w = Cal_SendanHokyouHirou(*d, 600, 356, 100, 80, 250, 90, 253.4, 12.7);
    EXPECT_DOUBLE_EQ(w.sigmaWpd, 3.22);
    EXPECT_DOUBLE_EQ(w.sigmaWrd, 0.56);
}

// Stirrups that cross no shear crack take none of the shear: at 135°
// (sin θ + cos θ = √2/2 − √2/2 = 0) and 180° (0 − 1 = −1) the same face as
// above, beyond the concrete's share, leaves them without stress (σwpd =
// σwrd = 0, no stress range). At 180° the magnitude of the negative share
// gave them 3.22 and 0.56 N/mm2, the stresses of the stirrups at 90°.
TEST(HirouShear, StirrupsThatCrossNoCrackAreNotStressed) {
    auto d = shearFooting(+1);
    for (const double angle : {135.0, 180.0}) {
        SCOPED_TRACE(angle);
        const SendanHokyouHirou w =
            Cal_SendanHokyouHirou(*d, 600, 356, 100, 80, 250, angle, 253.4, 12.7);
        EXPECT_DOUBLE_EQ(w.sigmaWpd, 0.0);
        EXPECT_DOUBLE_EQ(w.sigmaWrd, 0.0);
        EXPECT_DOUBLE_EQ(w.Nw, kLifeNoRange);
    }
}

TEST(HirouShear, ShearReinforcementStressBeyondFudFailsAtOnce) {
    auto d = shearFooting(+1);
    d->SendanHokyou(1).Aw = 10.0;  // σwpd = 99.23·253.4/10 ≈ 2514 > 467
    data::SendanHokyouRec h;
    h.Kei = 13;
    ScriptedPrompt prompt;
    ASSERT_TRUE(Get_NiSFu(*d, zuv::test::kFootingLowerSeaward, 22, 0, h, prompt));
    EXPECT_GT(std::get<double>(d->HirouFooting(2, 1).Hyouji(6)), 467.0);
    EXPECT_DOUBLE_EQ(d->HirouFooting(2, 1).Nw, kLifeFailsAtOnce);
}

// Bars without a tabulated area (D23, no size of the series): no shear
// fatigue, nothing written and nothing told (a box per face and wave was one
// per routine call; the run names the face once).
TEST(HirouShear, UntabulatedBarsWriteNothingAndTellNothing) {
    auto d = shearFooting(+1);
    ScriptedPrompt prompt;
    EXPECT_FALSE(Get_NiSFu(*d, zuv::test::kFootingLowerSeaward, 23, 0, {}, prompt));
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(d->HirouFooting(2, 1), data::HirouFootingRec{});
}

}  // namespace
}  // namespace zuv::design::fatigue
