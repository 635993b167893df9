// Serviceability limit state against hand calculations (ls_fixture.h: d =
// 400 mm, c = 60 mm, n = Es/Ec = 8.0, ε'csd = 150e-6, K = 1.145 for H19).
//
// Cracked section: the neutral axis x = k·d from b·x²/2 = n·As·(d − x), i.e.
// k = √((n·p)² + 2·n·p) − n·p with p = As/(b·d); the lever arm j·d = d − x/3;
// σse = Md/(As·j·d); σ'c = 2·Md/(k·j·b·d²) (the triangle of compression
// b·x·σ'c/2 at the lever arm j·d). The bar area is the row's area to the
// whole mm2, p and k are taken to 0.00001 and j to 0.00001 (crack width) or
// 0.001 (compression), as the reports print them.
// Crack width (concrete standard) w = K·(4c + 0.7·(cs − φ))·(σse/Es + ε'csd).
//
// The chloride check: Dd = γc·Dk + (w/Wlim)²·(w/l)·D0, w/l = 3(σse/Es + ε'csd),
// Cd = γcl·C0·(1 − erf(0.1·c/(2√(Dd·t)))), γi·Cd/Clim ≤ 1; the erf values
// below are the error function's (erf 1.16047 = 0.899235, erf 0.41529 =
// 0.443005; a table of erf gives them to the digits shown).
#include <gtest/gtest.h>

#include <cmath>

#include "design/limit_state/ls_support.h"
#include "design/limit_state/section_checks.h"
#include "ls_fixture.h"
#include "platform/runtime_error.h"

namespace zuv::design {
namespace {

using test::lsCaisson;
using test::setMoment;

constexpr int kOuter = 2;  // side wall, horizontal outer bars: Wlim = 0.0035·60 = 0.21 mm

// The chloride data of the tests: C0 = 9.0 kg/m3 on the outer side-wall face,
// γcl = 1.3, Clim = 1.2 kg/m3, 100 years, D0 = 200 and Dk (cm2/year).
void chlorideData(data::DesignData& d, double dk) {
    d.Enka.C0(0) = 9.0;
    d.Enka.Gcl = 1.3;
    d.Enka.Clim = 1.2;
    d.Enka.Nensuu = 100;
    d.Enka.D0 = 200;
    d.Enka.Dk = dk;
}

// D19 at 25 cm under Md = 40 kN·m (H19):
//   As = 1146, p = 0.002865 -> 0.00286 (half to even), n·p = 0.02288,
//   k = √(0.02288² + 0.04576) − 0.02288 = 0.19226, j = 1 − 0.19226/3 = 0.93591
//   σse = 40e6/(1146·0.93591·400) = 93.235 N/mm2
//   w = 1.145·(240 + 0.7·(250 − 19.1))·(93.235/200000 + 0.00015) = 0.28336 mm
//   > Wlim 0.21 mm: not satisfied. Stored in cm: W 0.0283, Wlim 0.021.
// D13 + D16 at 12.5 cm: As = 1301, p = 0.00325, k = 0.20351, j = 0.93216,
//   σse = 40e6/(1301·0.93216·400) = 82.458, φ = 12.7 (the smaller size),
//   w = 1.145·(240 + 0.7·(125 − 12.7))·(82.458/200000 + 0.00015) = 0.20513 mm
//   ≤ 0.21: satisfied. W 0.0205.
TEST(LimitStateServiceability, CrackWidthOfTheH19Edition) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    setMoment(*d, 3, 2, kOuter, 2, 40.0);
    EXPECT_EQ(Get_W1(*d, data::RebarCell{3, 2, kOuter, 0}, 19, 0, prompt), CellCheck::NotSatisfied);
    EXPECT_DOUBLE_EQ(d->HaikinTekkinHi(3, 2, kOuter, 0), 0.00286);
    EXPECT_NEAR(d->HaikinSigmaSe(3, 2, kOuter, 0), 93.235, 1e-9);
    EXPECT_DOUBLE_EQ(d->HaikinW(3, 2, kOuter, 0), 0.0283);
    EXPECT_DOUBLE_EQ(d->HaikinWlim(kOuter, 0), 0.021);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(3, 2, kOuter, 0), 25.0);
    EXPECT_DOUBLE_EQ(d->TekkinAs(3, 2, kOuter, 0), 11.46);

    EXPECT_EQ(Get_W1(*d, data::RebarCell{3, 2, kOuter, 0}, 13, 16, prompt), CellCheck::Satisfied);
    EXPECT_NEAR(d->HaikinSigmaSe(3, 2, kOuter, 0), 82.458, 1e-9);
    EXPECT_DOUBLE_EQ(d->HaikinW(3, 2, kOuter, 0), 0.0205);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(3, 2, kOuter, 0), 12.5);
    EXPECT_TRUE(prompt.asked.empty());
}

// The H11 form: K = 1, φ the nominal size (19), no compression check.
//   Md = 30: σse = 30e6/(1146·0.93591·400) = 69.927,
//     w = (240 + 0.7·231)·(69.927/200000 + 0.00015) = 0.20070 mm: satisfied
//   Md = 35: σse = 81.581, w = 401.7·0.000557905 = 0.22411 mm: not satisfied
TEST(LimitStateServiceability, CrackWidthOfTheH11Form) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    d->Kijun2007Sw = data::KijunKbn::H11;
    d->TekkinKeiSaiyou = 2;
    d->HaikinSigmaGc(3, 2, kOuter, 0) = 7.77;
    setMoment(*d, 3, 2, kOuter, 2, 30.0);
    setMoment(*d, 3, 2, kOuter, 4, 500.0);  // would fail a compression check
    EXPECT_EQ(Get_W1(*d, data::RebarCell{3, 2, kOuter, 0}, 19, 0, prompt), CellCheck::Satisfied);
    EXPECT_DOUBLE_EQ(d->HaikinW(3, 2, kOuter, 0), 0.0201);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaGc(3, 2, kOuter, 0), 7.77);
    setMoment(*d, 3, 2, kOuter, 2, 35.0);
    EXPECT_EQ(Get_W1(*d, data::RebarCell{3, 2, kOuter, 0}, 19, 0, prompt), CellCheck::NotSatisfied);
    EXPECT_DOUBLE_EQ(d->HaikinW(3, 2, kOuter, 0), 0.0224);
}

// The entered k2 and two layers of tension bars: k3 = 5·(2 + 2)/(7·2 + 8) =
// 0.90909, K = 1.1·1.0·0.9·0.90909 = 0.9; D19 at Md = 40:
// w = 0.9·401.63·0.000616175 = 0.22273 mm -> W 0.0223.
TEST(LimitStateServiceability, EnteredK2AndTwoLayers) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    d->K2NyuuryokuSw = 1;
    d->K2Ti = 0.9;
    d->Enka.Dansuu = 2;
    setMoment(*d, 3, 2, kOuter, 2, 40.0);
    Get_W1(*d, data::RebarCell{3, 2, kOuter, 0}, 19, 0, prompt);
    EXPECT_DOUBLE_EQ(d->HaikinW(3, 2, kOuter, 0), 0.0223);
}

// The automatic arrangement raises the bars one row at a time from those of
// the ultimate state (Md1 = 0: D6) until the crack width holds at Md = 40.
// Rows in ascending area with w (mm, against 0.21): D6 1.968, D6+D6 0.809,
// D10 0.918, D6+D10 0.523, D13 0.550, D10+D10 0.393, D6+D13 0.362, D10+D13
// 0.300, D16 0.377, D6+D16 0.269, D13+D13 0.246, D10+D16 0.237, D19 0.283,
// D6+D19 0.211, D13+D16 0.205: D13 + D16 at 12.5 cm.
// The ultimate results follow the new bars: p = 0.00325, a = 0.00325·400·
// 345/15.725 = 28.522, Mud = 1301·345·(400 − 14.261)/1.1 = 157.397 kN·m.
TEST(LimitStateServiceability, AutomaticArrangementRaisesTheBarsUntilTheCrackWidthHolds) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    setMoment(*d, 3, 2, kOuter, 2, 40.0);
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{kOuter, 0}, prompt),
              BarCalc::Done);
    EXPECT_EQ(d->HaikinKei(3, 2, kOuter, 0), 6);
    ASSERT_EQ(Cal_TekkinSiyou(*d, CalcKind::Automatic, data::RebarLocation{kOuter, 0}, prompt),
              BarCalc::Done);
    EXPECT_EQ(d->HaikinKei(3, 2, kOuter, 0), 13);
    EXPECT_EQ(d->HaikinKei2(3, 2, kOuter, 0), 16);
    EXPECT_DOUBLE_EQ(d->TekkinAs(3, 2, kOuter, 0), 13.01);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(3, 2, kOuter, 0), 12.5);
    EXPECT_DOUBLE_EQ(d->HaikinW(3, 2, kOuter, 0), 0.0205);
    EXPECT_EQ(d->HaikinFlag(3, 2, kOuter, 0), 1);
    EXPECT_NEAR(d->HaikinMud(3, 2, kOuter, 1, 0), 157.397, 0.0005);
    // A cell that needed nothing more keeps D6 and its flag 0.
    EXPECT_EQ(d->HaikinKei(3, 1, kOuter, 0), 6);
    EXPECT_EQ(d->HaikinFlag(3, 1, kOuter, 0), 0);
    // The raised bars satisfy both limit states.
    EXPECT_EQ(Get_W1(*d, data::RebarCell{3, 2, kOuter, 0}, 13, 16, prompt), CellCheck::Satisfied);
    EXPECT_EQ(Get_Mud1(*d, data::RebarCell{3, 2, kOuter, 0}, 13, 16), CellCheck::Satisfied);
}

// The modified arrangement keeps the bars whatever the checks say.
TEST(LimitStateServiceability, ModifiedArrangementNeverChangesTheBars) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    setMoment(*d, 3, 2, kOuter, 2, 40.0);
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{kOuter, 0}, prompt),
              BarCalc::Done);
    d->HaikinFlag(3, 2, kOuter, 0) = 1;
    ASSERT_EQ(Cal_TekkinSiyou(*d, CalcKind::Corrected, data::RebarLocation{kOuter, 0}, prompt),
              BarCalc::Done);
    EXPECT_EQ(d->HaikinKei(3, 2, kOuter, 0), 6);
    EXPECT_EQ(d->HaikinFlag(3, 2, kOuter, 0), 1);
    EXPECT_GT(d->HaikinW(3, 2, kOuter, 0), d->HaikinWlim(kOuter, 0));
}

// The ultimate then the serviceability bar calculation of the outer bars,
// the over-limit question answered No: the calculation stops at it, asked once.
void stopAtTheQuestion(data::DesignData& d, ScriptedPrompt& prompt) {
    ASSERT_EQ(Cal_TekkinSyuukyoku(d, CalcKind::Automatic, data::RebarLocation{kOuter, 0}, prompt),
              BarCalc::Done);
    prompt.push(PromptAnswer::No);
    EXPECT_EQ(Cal_TekkinSiyou(d, CalcKind::Automatic, data::RebarLocation{kOuter, 0}, prompt),
              BarCalc::Stopped);
    ASSERT_EQ(prompt.asked.size(), 1u);
}

// No arrangement holds the crack width under Md = 600 kN·m (D41 + D41:
// σse ≈ 160, w ≈ 0.33 mm): the question "使用時" + location; No stops,
// Yes keeps the largest bars without judgement.
TEST(LimitStateServiceability, OverLimitQuestionOfTheServiceabilityState) {
    auto d = lsCaisson();
    setMoment(*d, 3, 2, kOuter, 2, 600.0);
    {
        ScriptedPrompt prompt;
        ASSERT_NO_FATAL_FAILURE(stopAtTheQuestion(*d, prompt));
        EXPECT_EQ(prompt.asked[0].text, "使用時" + d->HaikinName(kOuter) +
                                            "で鉄筋量オーバー\r最大鉄筋径を配筋し計算を続行し"
                                            "ますか？\r");
    }
    ScriptedPrompt prompt;
    prompt.push(PromptAnswer::Yes);
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{kOuter, 0}, prompt),
              BarCalc::Done);
    ASSERT_EQ(Cal_TekkinSiyou(*d, CalcKind::Automatic, data::RebarLocation{kOuter, 0}, prompt),
              BarCalc::Done);
    EXPECT_EQ(d->HaikinKei(3, 2, kOuter, 0), 41);
    EXPECT_EQ(d->HaikinKei2(3, 2, kOuter, 0), 41);
    EXPECT_EQ(d->HaikinFlag(3, 2, kOuter, 0), 1);
    EXPECT_GT(d->HaikinW(3, 2, kOuter, 0), d->HaikinWlim(kOuter, 0));
    EXPECT_TRUE(std::isfinite(d->HaikinW(3, 2, kOuter, 0)));
}

// Compression stress under the permanent state, D13 at 25 cm (507 mm2):
//   p = 0.0012675 -> 0.00127, n·p = 0.01016, k = √(0.01016² + 0.02032) −
//   0.01016 = 0.13275, j = 1 − 0.04425 = 0.956 (to 0.001)
//   σ'c = 2·Md/(k·j·b·d²): Md = 100: 2e8/(0.13275·0.956·1000·160000) = 9.850 >
//   0.4·24 = 9.6: not satisfied; Md = 95: 9.357: satisfied.
TEST(LimitStateServiceability, CompressionStressOfThePermanentState) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    setMoment(*d, 3, 2, kOuter, 4, 100.0);
    EXPECT_EQ(Get_SigmaG1(*d, data::RebarCell{3, 2, kOuter, 0}, 13, 0), CellCheck::NotSatisfied);
    EXPECT_DOUBLE_EQ(d->HaikinSigma(3, 2, kOuter, 0), 0.956);
    EXPECT_NEAR(d->HaikinSigmaGc(3, 2, kOuter, 0), 9.8496, 0.00005);
    setMoment(*d, 3, 2, kOuter, 4, 95.0);
    EXPECT_EQ(Get_SigmaG1(*d, data::RebarCell{3, 2, kOuter, 0}, 13, 0), CellCheck::Satisfied);
    EXPECT_NEAR(d->HaikinSigmaGc(3, 2, kOuter, 0), 9.3571, 0.00005);
    // γi = 1.2 raises γi·σ'c above the limit again: 1.2·9.3571 = 11.229.
    d->KouzouKeisuu.Siyou = 1.2;
    EXPECT_EQ(Get_SigmaG1(*d, data::RebarCell{3, 2, kOuter, 0}, 13, 0), CellCheck::NotSatisfied);
    EXPECT_NEAR(d->HaikinSigmaGc(3, 2, kOuter, 0), 11.2285, 0.00005);
    // Get_W1 of the H19 limit-state method judges it too (the crack width
    // alone holds: Md2 = 0).
    EXPECT_EQ(Get_W1(*d, data::RebarCell{3, 2, kOuter, 0}, 13, 0, prompt), CellCheck::NotSatisfied);
    // D7, which no table lists: no stress, the cell marked, nothing told.
    EXPECT_EQ(Get_SigmaG1(*d, data::RebarCell{3, 2, kOuter, 0}, 7, 0), CellCheck::NoBarArea);
    EXPECT_EQ(d->HaikinMiKeisan(3, 2, kOuter, 0), 1);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaGc(3, 2, kOuter, 0), 0.0);
    EXPECT_TRUE(prompt.asked.empty());
}

// The compression check raises bars in the automatic arrangement: Md4 = 60,
// D6 (127 mm2): p = 0.00032, k = 0.06904, j = 0.977, σ'c = 1.2e8/(0.06904·
// 0.977·1.6e8) = 11.119 > 9.6; D6 + D6 (254 mm2): p = 0.00064, k = 0.09620,
// j = 0.968, σ'c = 8.054: satisfied.
TEST(LimitStateServiceability, CompressionCheckRaisesTheBars) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    setMoment(*d, 3, 2, kOuter, 4, 60.0);
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{kOuter, 0}, prompt),
              BarCalc::Done);
    ASSERT_EQ(Cal_TekkinSiyou(*d, CalcKind::Automatic, data::RebarLocation{kOuter, 0}, prompt),
              BarCalc::Done);
    EXPECT_EQ(d->HaikinKei(3, 2, kOuter, 0), 6);
    EXPECT_EQ(d->HaikinKei2(3, 2, kOuter, 0), 6);
    EXPECT_NEAR(d->HaikinSigmaGc(3, 2, kOuter, 0), 8.054, 0.0005);
    EXPECT_EQ(d->HaikinFlag(3, 2, kOuter, 0), 1);
}

// Cal_Enkabutsu against the diffusion solution (C0 = 9.0, γcl = 1.3,
// Clim = 1.2, t = 100 years, D0 = 200, γc = 1.0, γi = 1.0):
//  passing: w = 0.10, Wlim = 0.21, σse = 50, c = 75, Dk = 0.05:
//    w/l = 3·(50/200000 + 0.00015) = 0.0012
//    Dd = 0.05 + (0.1/0.21)²·0.0012·200 = 0.104422
//    x = 7.5/(2√10.4422) = 1.16047, erf x = 0.899235
//    Cd = 1.3·9·(1 − 0.899235) = 1.178947 -> ratio 1.178947/1.2 = 0.98
//  failing: w = 0.2051, σse = 82.445, c = 60, Dk = 0.2:
//    w/l = 3·(82.445/200000 + 0.00015) = 0.001687 (to 0.000001)
//    Dd = 0.2 + (0.2051/0.21)²·0.001687·200 = 0.521838
//    x = 6/(2√52.1838) = 0.41529, erf x = 0.443005, Cd = 11.7·0.556995 = 6.516837
//    ratio 5.43
TEST(LimitStateServiceability, ChlorideConcentrationAtTheBars) {
    auto d = lsCaisson();
    chlorideData(*d, 0.05);
    EXPECT_DOUBLE_EQ(Cal_Enkabutsu(*d, data::RebarCell{3, 2, kOuter, 0}, 0.10, 0.21, 50.0, 75.0),
                     0.98);
    const auto& e = d->EnkaKekka(3, 2, kOuter, 0);
    EXPECT_DOUBLE_EQ(e.WL, 0.0012);
    EXPECT_DOUBLE_EQ(e.Dd, 0.104422);
    EXPECT_NEAR(e.Cd, 1.178947, 1e-9);
    EXPECT_DOUBLE_EQ(e.Kaburi, 75.0);

    d->Enka.Dk = 0.2;
    EXPECT_DOUBLE_EQ(
        Cal_Enkabutsu(*d, data::RebarCell{3, 2, kOuter, 0}, 0.2051, 0.21, 82.445, 60.0), 5.43);
    EXPECT_DOUBLE_EQ(e.WL, 0.001687);
    EXPECT_DOUBLE_EQ(e.Dd, 0.521838);
    EXPECT_NEAR(e.Cd, 6.516837, 1e-9);

    // Without a crack the diffusion is the concrete's own: Dd = γc·Dk.
    Cal_Enkabutsu(*d, data::RebarCell{3, 2, kOuter, 0}, 0.0, 0.21, 82.445, 60.0);
    EXPECT_DOUBLE_EQ(e.Dd, 0.2);
    // The inner face (odd location) has no surface concentration here: not verified.
    EXPECT_DOUBLE_EQ(Cal_Enkabutsu(*d, data::RebarCell{3, 2, 1, 0}, 0.2051, 0.21, 82.445, 60.0),
                     0.0);
    // The footing takes face 4 and the partition walls face 5.
    d->Enka.C0(4) = 9.0;
    EXPECT_DOUBLE_EQ(Cal_Enkabutsu(*d, data::RebarCell{1, 1, 0, 0}, 0.2051, 0.21, 82.445, 60.0),
                     5.43);
    EXPECT_DOUBLE_EQ(Cal_Enkabutsu(*d, data::RebarCell{1, 1, 44, 0}, 0.2051, 0.21, 82.445, 60.0),
                     0.0);
    // A design life of 0 years leaves no diffusion to compute with.
    d->Enka.Nensuu = 0;
    EXPECT_THROW(Cal_Enkabutsu(*d, data::RebarCell{3, 2, kOuter, 0}, 0.2051, 0.21, 82.445, 60.0),
                 RuntimeError);
}

// With the chloride check on, a crack width within its limit can still fail
// at the bars: D13 + D16 at Md = 40 (w = 0.0205 cm ≤ 0.021) with the failing
// chloride data above.
TEST(LimitStateServiceability, ChlorideCheckJoinsTheJudgement) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    d->EnkabutsuKentouSw = data::EnkabutsuKbn::Ari;
    chlorideData(*d, 0.2);
    setMoment(*d, 3, 2, kOuter, 2, 40.0);
    EXPECT_EQ(Get_W1(*d, data::RebarCell{3, 2, kOuter, 0}, 13, 16, prompt),
              CellCheck::NotSatisfied);
    EXPECT_GT(d->EnkaKekka(3, 2, kOuter, 0).Hi, 1.0);
    EXPECT_DOUBLE_EQ(d->EnkaKekka(3, 2, kOuter, 0).Kaburi, 60.0);
    d->Enka.C0(0) = 0.0;
    EXPECT_EQ(Get_W1(*d, data::RebarCell{3, 2, kOuter, 0}, 13, 16, prompt), CellCheck::Satisfied);
}

// Chloride data no bars can meet: even without a crack (Dd = γc·Dk = 0.2)
// the concentration at 60 mm is Cd = 11.7·(1 − erf(6/(2·√20))) = 11.7·
// (1 − erf 0.67082) = 11.7·0.34278 = 4.0105, ratio 3.34. The automatic
// arrangement asks once per cell; Yes keeps the largest bars (D41 + D41),
// whose chloride ratio stays above 1.
TEST(LimitStateServiceability, ChlorideBeyondAnyBarsAsksForTheLargestBars) {
    auto d = lsCaisson();
    d->EnkabutsuKentouSw = data::EnkabutsuKbn::Ari;
    chlorideData(*d, 0.2);
    ScriptedPrompt prompt;
    prompt.setFallback(PromptAnswer::Yes);
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{kOuter, 0}, prompt),
              BarCalc::Done);
    ASSERT_EQ(Cal_TekkinSiyou(*d, CalcKind::Automatic, data::RebarLocation{kOuter, 0}, prompt),
              BarCalc::Done);
    EXPECT_EQ(prompt.asked.size(), 7u * 5u);
    EXPECT_EQ(d->HaikinKei(4, 3, kOuter, 0), 41);
    EXPECT_EQ(d->HaikinKei2(4, 3, kOuter, 0), 41);
    EXPECT_EQ(d->HaikinFlag(4, 3, kOuter, 0), 1);
    EXPECT_DOUBLE_EQ(d->TekkinAs(4, 3, kOuter, 0), 107.17);
    EXPECT_GT(d->EnkaKekka(4, 3, kOuter, 0).Hi, 1.0);
    // The ultimate results belong to the largest bars.
    EXPECT_NEAR(d->HaikinMud(4, 3, kOuter, 1, 0), 949.375, 0.0005);
    // With w = 0 the ratio is that of the concrete alone.
    EXPECT_DOUBLE_EQ(Cal_Enkabutsu(*d, data::RebarCell{4, 3, kOuter, 0}, 0.0, 0.21, 0.0, 60.0),
                     3.34);
}

// The same chloride data with ε'csd = −380e-6: the section without a crack
// still fails (ratio 3.34 above), but a crack now closes the diffusion
// paths, w/l = 3·(σse/Es + ε'csd) being negative. Every cell carries no
// moment (σse = 0) and keeps the D6 at 25 cm of the ultimate state:
//   w = 1.145·(4·60 + 0.7·(250 − 6.35))·(0 − 0.00038) = 1.145·410.555·
//   (−0.00038) = −0.17863 mm, stored −0.0179 cm; Wlim 0.21 mm;
//   w/l = 3·(−0.00038) = −0.00114;
//   Dd = (−0.179/0.21)²·(−0.00114)·200 + 0.2 = −0.165654 + 0.2 = 0.034346;
//   x = 6/(2·√(0.034346·100)) = 1.61877, erf x = 0.977937,
//   Cd = 11.7·(1 − 0.977937) = 0.25814, ratio 0.25814/1.2 = 0.2151 -> 0.22.
// The first arrangement holds both checks: no question, no bars added.
TEST(LimitStateServiceability, ACrackThatLowersTheDiffusionIsCheckedBarByBar) {
    auto d = lsCaisson();
    d->EnkabutsuKentouSw = data::EnkabutsuKbn::Ari;
    chlorideData(*d, 0.2);
    d->EpsSokuheki(0) = -380e-6;
    ScriptedPrompt prompt;
    prompt.setFallback(PromptAnswer::Yes);
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{kOuter, 0}, prompt),
              BarCalc::Done);
    ASSERT_EQ(Cal_TekkinSiyou(*d, CalcKind::Automatic, data::RebarLocation{kOuter, 0}, prompt),
              BarCalc::Done);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(d->HaikinKei(4, 3, kOuter, 0), 6);
    EXPECT_EQ(d->HaikinKei2(4, 3, kOuter, 0), 0);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(4, 3, kOuter, 0), 25.0);
    EXPECT_EQ(d->HaikinFlag(4, 3, kOuter, 0), 0);
    EXPECT_DOUBLE_EQ(d->HaikinW(4, 3, kOuter, 0), -0.0179);
    const auto& e = d->EnkaKekka(4, 3, kOuter, 0);
    EXPECT_NEAR(e.WL, -0.00114, 1e-9);
    EXPECT_NEAR(e.Dd, 0.034346, 1e-9);
    EXPECT_NEAR(e.Cd, 0.25814, 0.00001);
    EXPECT_DOUBLE_EQ(e.Hi, 0.22);
}

// The limit coefficient by layer: outer side-wall and lower slab layers and
// the footing take 0.0035, every other layer 0.0040.
TEST(LimitStateServiceability, LimitCrackWidthCoefficientByLocation) {
    auto d = lsCaisson();
    for (int loc : {0, 2, 32, 52, 82}) EXPECT_DOUBLE_EQ(Get_WaKeisu(*d, loc), 0.0035) << loc;
    for (int loc : {1, 31, 43, 44, 45, 46, 51, 81}) EXPECT_DOUBLE_EQ(Get_WaKeisu(*d, loc), 0.0040);
}

// The footing's cover: the minimum 70 mm unless the entered covers are
// chosen (upper face 0.10 m at point 1, lower face 0.12 m at point 2):
// Wlim = 0.0035·70 = 0.245 mm, 0.0035·100 = 0.35, 0.0035·120 = 0.42.
TEST(LimitStateServiceability, FootingCoverOfEachFace) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    d->FootingData(0).KaburiUe = 0.10;
    d->FootingData(0).KaburiShita = 0.12;
    Get_W1(*d, data::RebarCell{1, 1, 0, 0}, 19, 0, prompt);
    EXPECT_DOUBLE_EQ(d->HaikinWlim(0, 0), 0.0245);
    Get_W1(*d, data::RebarCell{2, 1, 0, 0}, 19, 0, prompt);
    EXPECT_DOUBLE_EQ(d->HaikinWlim(0, 0), 0.0245);
    d->SiyouKaburiSw = 1;
    Get_W1(*d, data::RebarCell{1, 1, 0, 0}, 19, 0, prompt);
    EXPECT_DOUBLE_EQ(d->HaikinWlim(0, 0), 0.035);
    Get_W1(*d, data::RebarCell{2, 1, 0, 0}, 19, 0, prompt);
    EXPECT_DOUBLE_EQ(d->HaikinWlim(0, 0), 0.042);
}

TEST(LimitStateServiceability, UntabulatedPairAndZeroAreaOfTheModifiedMode) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    EXPECT_EQ(Get_W1(*d, data::RebarCell{3, 2, kOuter, 0}, 7, 0, prompt), CellCheck::NoBarArea);
    // Marked, told by the command that asked, not by the routine.
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(d->HaikinMiKeisan(3, 2, kOuter, 0), 1);
    EXPECT_DOUBLE_EQ(d->HaikinW(3, 2, kOuter, 0), 0.0);
    // The modified mode of cells without bars.
    EXPECT_THROW(Cal_TekkinSiyou(*d, CalcKind::Corrected, data::RebarLocation{kOuter, 0}, prompt),
                 RuntimeError);
}

// The diameter φ of a size.
TEST(LimitStateServiceability, BarDiameters) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    d->TekkinKeiSaiyou = 1;
    EXPECT_DOUBLE_EQ(Get_Phi(*d, 22, prompt), 22.2);
    EXPECT_DOUBLE_EQ(Get_Phi(*d, 41, prompt), 41.3);
    d->TekkinKeiSaiyou = 2;
    EXPECT_DOUBLE_EQ(Get_Phi(*d, 22, prompt), 22.0);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_DOUBLE_EQ(Get_Phi(*d, 0, prompt), 0.0);
    EXPECT_DOUBLE_EQ(Get_Phi(*d, 7, prompt), 0.0);
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[0].text, "対応するΦが見つかりませんでした。Get_Φ()0");
    EXPECT_EQ(prompt.asked[1].text, "対応するΦが見つかりませんでした。Get_Φ()7");
    d->TekkinKikaku = data::TekkinKikakuKbn::TCVN;
    EXPECT_DOUBLE_EQ(Get_Phi(*d, 14, prompt), 14.0);
    EXPECT_EQ(prompt.asked.size(), 2u);

    d->TekkinKikaku = data::TekkinKikakuKbn::JIS;
    d->TekkinKeiSaiyou = 1;
    EXPECT_DOUBLE_EQ(Get_PhiSel(*d, 19, 16, 1, prompt), 15.9);
    EXPECT_DOUBLE_EQ(Get_PhiSel(*d, 19, 16, 2, prompt), 19.1);
    EXPECT_DOUBLE_EQ(Get_PhiSel(*d, 19, 16, 3, prompt), 19.1);
    EXPECT_DOUBLE_EQ(Get_PhiSel(*d, 19, 0, 2, prompt), 19.1);
    EXPECT_DOUBLE_EQ(Get_PhiSel(*d, 19, 16, 4, prompt), 0.0);
    EXPECT_EQ(prompt.asked.back().text, "対応するΦが見つかりませんでした。Get_Φ()0");
}

// The early verdict on the chloride check (chlorideSurelyFails) says "fails"
// only far above the limit. With the passing data of the concentration test
// above (Cd = 1.178947): Clim 1.2 gives the ratio 0.98 (passes), Clim 1.17
// gives 1.00765 (fails, but too near 1 to say without the rule's own erf),
// Clim 1.15 gives 1.02517 (fails beyond doubt); the failing data give 5.43.
// A cover so deep that x = 0.1·c/(2√(Dd·t)) exceeds 6 is left to the rule.
TEST(LimitStateServiceability, ChlorideFailsBeyondDoubtOnlyFarAboveTheLimit) {
    auto d = lsCaisson();
    chlorideData(*d, 0.05);
    const auto surely = [&](double w, double sigmaSe, double c) {
        return ls::chlorideSurelyFails(*d, data::RebarCell{3, 2, kOuter, 0}, w, 0.21, sigmaSe, c);
    };
    EXPECT_FALSE(surely(0.10, 50.0, 75.0));
    d->Enka.Clim = 1.17;
    EXPECT_FALSE(surely(0.10, 50.0, 75.0));
    d->Enka.Clim = 1.15;
    EXPECT_TRUE(surely(0.10, 50.0, 75.0));
    d->Enka.Clim = 1.2;
    d->Enka.Dk = 0.2;
    EXPECT_TRUE(surely(0.2051, 82.445, 60.0));
    // c = 3000 mm: x = 300/(2√52.1838) = 20.8: not judged early.
    EXPECT_FALSE(surely(0.2051, 82.445, 3000.0));
    // The same errors as the check itself: no design life, no diffusion.
    d->Enka.Nensuu = 0;
    EXPECT_THROW(surely(0.2051, 82.445, 60.0), RuntimeError);
}

// Md = 200 kN·m with the chloride data of Dk = 0.05: without a crack the
// ratio is 0.56 (Dd = 0.05, x = 6/(2√5) = 1.34164, erf = 0.94237, Cd =
// 11.7·0.05763 = 0.674), so the cell is not beyond any bars; with the crack
// of every arrangement whose width holds (even D41 + D41: σse ≈ 53, w ≈ 0.11
// mm, Dd ≈ 0.12, x ≈ 0.87, ratio ≈ 2.1) the check fails, and the question
// comes. Answered No, the cell keeps the chloride result of the last
// arrangement checked, as when every arrangement stored its own: a crack
// raised the diffusion above the concrete's own and the ratio is above 1.
TEST(LimitStateServiceability, StoppedCellKeepsTheChlorideResultOfItsLastArrangement) {
    auto d = lsCaisson();
    d->EnkabutsuKentouSw = data::EnkabutsuKbn::Ari;
    chlorideData(*d, 0.05);
    setMoment(*d, 3, 2, kOuter, 2, 200.0);
    ScriptedPrompt prompt;
    ASSERT_NO_FATAL_FAILURE(stopAtTheQuestion(*d, prompt));
    const auto& e = d->EnkaKekka(3, 2, kOuter, 0);
    EXPECT_DOUBLE_EQ(e.Kaburi, 60.0);
    EXPECT_GT(e.Dd, 0.05);
    EXPECT_GT(e.Hi, 1.0);
    EXPECT_LT(e.Hi, 3.34);  // below the uncracked ratio of the deeper data
}

}  // namespace
}  // namespace zuv::design
