// Ultimate limit state in bending against hand calculations with the
// rectangular stress block (concrete standard):
//     a = As·fyd / (0.85·f'cd·b),   Mud = As·fyd·(d − a/2) / γb,
// and the required area as the smaller root of γi·γb·Md = As·fyd·(d − a/2).
// Fixture values (ls_fixture.h): fyd = 345.0, f'cd = 18.5 N/mm2, b = 1000 mm,
// d = 400 mm, γb = 1.1 and γi = 1.1 (ordinary), γb = γi = 1.0 (earthquake).
// The provided area is the row's area to the whole mm2 and the steel ratio
// p = As/(b·d) is taken to 0.00001, as both are printed; so the block depth
// below is a = p·d·fyd/(0.85·f'cd).
//
// Bar table rows of the 25 cm group met below (area per metre, 4 bars of
// each size per metre): D6 126.8, D10+D19 (alternating, 12.5 cm) 1431.2,
// D22 1548.4, D19 1146.0, D41+D41 10716.8 (the largest).
#include <gtest/gtest.h>

#include <cmath>

#include "design/limit_state/section_checks.h"
#include "ls_fixture.h"
#include "platform/runtime_error.h"

namespace zuv::design {
namespace {

using test::lsCaisson;
using test::setMoment;

constexpr int kLoc = 1;  // side wall, horizontal inner bars: points 1..7, lines 1..5

// Md = 150 kN·m/m at point 3, line Ⅱ:
//   fyd²/(2·0.85·f'cd·b)·As² − fyd·d·As + γi·γb·Md = 0
//   3.78474·As² − 138000·As + 1.815e8 = 0  ->  As = 1366.42 mm2 -> 1366 (13.66 cm2)
//   first row of at least 1366 mm2: D10+D19, 1431.2 -> 1431 mm2, 12.5 cm
//   p = 1431/400000 = 0.0035775 -> 0.00358, a = 0.00358·400·345/15.725 = 31.417 mm
//   Mud = 1431·345·(400 − 15.709)/1.1 = 172.475e6 N·mm -> 172.475 kN·m
//   γi·Md/Mud = 1.1·150/172.475 = 0.9567 -> 0.96
TEST(LimitStateUltimate, RequiredAreaBarsAndCapacityOfTheOrdinaryCase) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    setMoment(*d, 3, 2, kLoc, 1, 150.0);
    // The earthquake case of a location without earthquake moments stays as it was.
    d->TekkinAsn(3, 2, kLoc, 3, 0) = 7.77;
    d->HaikinMud(3, 2, kLoc, 3, 0) = 7.77;
    d->HaikinMudHi(3, 2, kLoc, 3, 0) = 7.77;

    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{kLoc, 0}, prompt),
              BarCalc::Done);
    EXPECT_DOUBLE_EQ(d->TekkinAsn(3, 2, kLoc, 1, 0), 13.66);
    EXPECT_EQ(d->HaikinKei(3, 2, kLoc, 0), 10);
    EXPECT_EQ(d->HaikinKei2(3, 2, kLoc, 0), 19);
    EXPECT_DOUBLE_EQ(d->TekkinAs(3, 2, kLoc, 0), 14.31);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(3, 2, kLoc, 0), 12.5);
    EXPECT_NEAR(d->HaikinMud(3, 2, kLoc, 1, 0), 172.475, 0.0005);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(3, 2, kLoc, 1, 0), 0.96);
    EXPECT_DOUBLE_EQ(d->TekkinAsn(3, 2, kLoc, 3, 0), 7.77);
    EXPECT_DOUBLE_EQ(d->HaikinMud(3, 2, kLoc, 3, 0), 7.77);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(3, 2, kLoc, 3, 0), 7.77);

    // Md = 0: As = 0, the smallest row D6 at 25 cm (127 mm2), ratio 0:
    // p = 0.00032, a = 2.808, Mud = 127·345·(400 − 1.404)/1.1 = 15.877 kN·m.
    EXPECT_DOUBLE_EQ(d->TekkinAsn(1, 1, kLoc, 1, 0), 0.0);
    EXPECT_EQ(d->HaikinKei(1, 1, kLoc, 0), 6);
    EXPECT_EQ(d->HaikinKei2(1, 1, kLoc, 0), 0);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(1, 1, kLoc, 0), 25.0);
    EXPECT_NEAR(d->HaikinMud(1, 1, kLoc, 1, 0), 15.877, 0.0005);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(1, 1, kLoc, 1, 0), 0.0);
    EXPECT_TRUE(prompt.asked.empty());
}

// The pairing rule: D10 and D19 lie three steps apart, so the next row,
// D22 at 25 cm (1548 mm2), is taken: p = 0.00387, a = 33.962, Mud = 1548·345·
// (400 − 16.981)/1.1 = 185.959 kN·m, ratio 165/185.959 = 0.887 -> 0.89.
TEST(LimitStateUltimate, PairingRuleSkipsSizesMoreThanTwoStepsApart) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    d->JidouHaikinRule = 1;
    setMoment(*d, 3, 2, kLoc, 1, 150.0);
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{kLoc, 0}, prompt),
              BarCalc::Done);
    EXPECT_EQ(d->HaikinKei(3, 2, kLoc, 0), 22);
    EXPECT_EQ(d->HaikinKei2(3, 2, kLoc, 0), 0);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(3, 2, kLoc, 0), 25.0);
    EXPECT_NEAR(d->HaikinMud(3, 2, kLoc, 1, 0), 185.959, 0.0005);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(3, 2, kLoc, 1, 0), 0.89);
}

// Earthquake Md3 = 200 kN·m with γb = γi = 1.0:
//   3.78474·As² − 138000·As + 2.0e8 = 0 -> As3 = 1511.97 -> 1512 > As1 = 1366
//   so the earthquake governs: D22, 1548 mm2.
//   Mud3 = 1548·345·(400 − 16.981)/1.0 = 204.555 kN·m, 200/204.555 = 0.978 -> 0.98
//   Mud1 = 185.959 kN·m, 165/185.959 -> 0.89.
// The other cells of the location get their earthquake case too (Md3 = 0).
TEST(LimitStateUltimate, EarthquakeCaseGovernsAndIsStoredForTheWholeLocation) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    setMoment(*d, 3, 2, kLoc, 1, 150.0);
    setMoment(*d, 3, 2, kLoc, 3, 200.0);
    d->HaikinMudHi(1, 1, kLoc, 3, 0) = 7.77;
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{kLoc, 0}, prompt),
              BarCalc::Done);
    EXPECT_DOUBLE_EQ(d->TekkinAsn(3, 2, kLoc, 1, 0), 13.66);
    EXPECT_DOUBLE_EQ(d->TekkinAsn(3, 2, kLoc, 3, 0), 15.12);
    EXPECT_EQ(d->HaikinKei(3, 2, kLoc, 0), 22);
    EXPECT_NEAR(d->HaikinMud(3, 2, kLoc, 3, 0), 204.555, 0.0005);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(3, 2, kLoc, 3, 0), 0.98);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(3, 2, kLoc, 1, 0), 0.89);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(1, 1, kLoc, 3, 0), 0.0);
    EXPECT_DOUBLE_EQ(d->TekkinAsn(1, 1, kLoc, 3, 0), 0.0);
}

// Get_Mud1 judges both cases for the bars it is given.
//   D10+D19: ratio 0.96 ordinary; earthquake Md3 = 200: Mud3 = 1431·345·
//   (400 − 15.709) = 189.723 kN·m, 200/189.723 = 1.054 -> 1.05: not satisfied.
//   D22: 0.89 and 0.98: satisfied. D19 alone (1146 mm2, p = 0.002865 -> 0.00286
//   half to even, a = 25.099): Mud = 1146·345·(400 − 12.550)/1.1 = 139.260 kN·m,
//   165/139.260 = 1.185 -> 1.18 (ordinary): not satisfied.
TEST(LimitStateUltimate, GetMud1JudgesTheOrdinaryAndTheEarthquakeCase) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    setMoment(*d, 3, 2, kLoc, 1, 150.0);
    setMoment(*d, 3, 2, kLoc, 3, 200.0);
    EXPECT_EQ(Get_Mud1(*d, data::RebarCell{3, 2, kLoc, 0}, 10, 19), CellCheck::NotSatisfied);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(3, 2, kLoc, 1, 0), 0.96);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(3, 2, kLoc, 3, 0), 1.05);
    EXPECT_NEAR(d->HaikinMud(3, 2, kLoc, 3, 0), 189.723, 0.0005);

    EXPECT_EQ(Get_Mud1(*d, data::RebarCell{3, 2, kLoc, 0}, 22, 0), CellCheck::Satisfied);
    EXPECT_EQ(d->HaikinKei(3, 2, kLoc, 0), 22);
    EXPECT_DOUBLE_EQ(d->TekkinAs(3, 2, kLoc, 0), 15.48);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(3, 2, kLoc, 0), 25.0);

    setMoment(*d, 3, 2, kLoc, 3, 0.0);
    EXPECT_EQ(Get_Mud1(*d, data::RebarCell{3, 2, kLoc, 0}, 19, 0), CellCheck::NotSatisfied);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(3, 2, kLoc, 1, 0), 1.18);
    EXPECT_TRUE(prompt.asked.empty());
}

// A pair that the bar table of the pitch group does not hold cannot be judged:
// a distinct result (the routine tells nothing; the command that asked names
// the cell once); the cell holds the bars marked as not computed, neither
// the area (5.00 cm2) nor the capacity (7.77) of the bars it held before.
TEST(LimitStateUltimate, UntabulatedPairIsNotSatisfied) {
    auto d = lsCaisson();
    setMoment(*d, 3, 2, kLoc, 1, 150.0);
    d->TekkinAs(3, 2, kLoc, 0) = 5.0;
    d->HaikinKei(3, 2, kLoc, 0) = 13;
    d->HaikinMud(3, 2, kLoc, 1, 0) = 7.77;
    EXPECT_EQ(Get_Mud1(*d, data::RebarCell{3, 2, kLoc, 0}, 7, 0), CellCheck::NoBarArea);
    EXPECT_FALSE(satisfied(CellCheck::NoBarArea));
    EXPECT_EQ(d->HaikinKei(3, 2, kLoc, 0), 7);
    EXPECT_EQ(d->HaikinMiKeisan(3, 2, kLoc, 0), 1);
    EXPECT_DOUBLE_EQ(d->TekkinAs(3, 2, kLoc, 0), 0.0);
    EXPECT_DOUBLE_EQ(d->HaikinMud(3, 2, kLoc, 1, 0), 0.0);
    // Bars of the table computed again: the mark goes.
    EXPECT_EQ(Get_Mud1(*d, data::RebarCell{3, 2, kLoc, 0}, 22, 0), CellCheck::Satisfied);
    EXPECT_EQ(d->HaikinMiKeisan(3, 2, kLoc, 0), 0);
}

// No arrangement covers Md = 900 kN·m: As = 11549 mm2 > 10716.8 of D41+D41.
// No stops the calculation; Yes takes the largest bars, D41 + D41 at 12.5 cm,
// whose ratio is then above 1: As = 10717 mm2, p = 0.02679, a = 235.105 mm,
// Mud = 10717·345·(400 − 117.553)/1.1 = 949.375 kN·m, 990/949.375 -> 1.04.
TEST(LimitStateUltimate, OverLimitQuestionTakesTheLargestBarsOrStops) {
    auto d = lsCaisson();
    setMoment(*d, 3, 2, kLoc, 1, 900.0);
    {
        ScriptedPrompt prompt;
        prompt.push(PromptAnswer::No);
        EXPECT_EQ(
            Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{kLoc, 0}, prompt),
            BarCalc::Stopped);
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].title, "警告！");
        EXPECT_EQ(prompt.asked[0].text, "終局時" + d->HaikinName(kLoc) +
                                            "曲げで鉄筋量オーバー\r最大鉄筋径を配筋し計算を続行"
                                            "しますか？\r");
        // The question names the cell it concerns (point 3, line Ⅱ).
        EXPECT_EQ(prompt.asked[0].subject, d->HaikinName(kLoc) + " 点3 Ⅱ");
        // The cells before the stop have their bars.
        EXPECT_EQ(d->HaikinKei(2, 5, kLoc, 0), 6);
    }
    ScriptedPrompt prompt;
    prompt.push(PromptAnswer::Yes);
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{kLoc, 0}, prompt),
              BarCalc::Done);
    EXPECT_EQ(d->HaikinKei(3, 2, kLoc, 0), 41);
    EXPECT_EQ(d->HaikinKei2(3, 2, kLoc, 0), 41);
    EXPECT_DOUBLE_EQ(d->TekkinAs(3, 2, kLoc, 0), 107.17);
    EXPECT_DOUBLE_EQ(d->TekkinAsn(3, 2, kLoc, 1, 0), 115.49);
    EXPECT_NEAR(d->HaikinMud(3, 2, kLoc, 1, 0), 949.375, 0.0005);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(3, 2, kLoc, 1, 0), 1.04);
}

// A lower upper limit (D25) makes D25 + D25 the largest arrangement.
TEST(LimitStateUltimate, LargestArrangementFollowsTheUpperBarLimit) {
    auto d = lsCaisson();
    d->TekkinJougen = 6;  // D25
    setMoment(*d, 3, 2, kLoc, 1, 900.0);
    ScriptedPrompt prompt;
    prompt.setFallback(PromptAnswer::Yes);
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{kLoc, 0}, prompt),
              BarCalc::Done);
    EXPECT_EQ(d->HaikinKei(3, 2, kLoc, 0), 25);
    EXPECT_EQ(d->HaikinKei2(3, 2, kLoc, 0), 25);
    EXPECT_DOUBLE_EQ(d->TekkinAs(3, 2, kLoc, 0), 40.54);
}

// The discriminant d² − 4·γb·γi·Md/C turns negative above
// Md = d²·C/(4·γb·γi) = 160000·31450/4.84 = 1039.67 kN·m (C = 1700·18.5).
// The calculation stops whatever is pressed: the box is an error with the
// application's title and one button, not a question.
TEST(LimitStateUltimate, NegativeDiscriminantStopsWithItsMessage) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    setMoment(*d, 3, 2, kLoc, 1, 1100.0);
    EXPECT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{kLoc, 0}, prompt),
              BarCalc::Stopped);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "鉄筋量オーバー計算を終了します(ルート内が負)!");
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::Ok);
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Critical);
    EXPECT_EQ(prompt.asked[0].title, "ゼフトラ2");
}

// A double pitch left from an earlier edit is cleared by the automatic
// arrangement: the row's full area at the row's own spacing, in both the
// ultimate and the serviceability results.
TEST(LimitStateUltimate, AutomaticArrangementClearsALeftOverDoublePitch) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    d->HaikinFlag(1, 1, kLoc, 0) = 2;
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{kLoc, 0}, prompt),
              BarCalc::Done);
    EXPECT_EQ(d->HaikinFlag(1, 1, kLoc, 0) & 2, 0);
    EXPECT_DOUBLE_EQ(d->TekkinAs(1, 1, kLoc, 0), 1.27);  // D6 at 25 cm: 126.8 mm2
    EXPECT_DOUBLE_EQ(d->HaikinPitch(1, 1, kLoc, 0), 25.0);
    ASSERT_EQ(Cal_TekkinSiyou(*d, CalcKind::Automatic, data::RebarLocation{kLoc, 0}, prompt),
              BarCalc::Done);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(1, 1, kLoc, 0), 25.0);
    EXPECT_DOUBLE_EQ(d->TekkinAs(1, 1, kLoc, 0), 1.27);
    EXPECT_EQ(d->HaikinFlag(1, 1, kLoc, 0), 0);
}

// The modified mode keeps the stored bars and their area: D22 + D25 at
// 12.5 cm stored with a double pitch (half the bars, 25 cm spacing):
// As = 17.88 cm2 (3575.2/2 mm2), p = 0.00447, a = 1788·345/15725 = 39.228 mm,
// Mud = 1788·345·(400 − 19.614)/1.1 = 213.314 kN·m.
TEST(LimitStateUltimate, ModifiedModeKeepsTheStoredBars) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    for (int p = 1; p <= 7; ++p)
        for (int l = 1; l <= 5; ++l) {
            d->TekkinAs(p, l, kLoc, 0) = 17.88;
            d->HaikinKei(p, l, kLoc, 0) = 22;
            d->HaikinKei2(p, l, kLoc, 0) = 25;
            d->HaikinFlag(p, l, kLoc, 0) = 2;
        }
    setMoment(*d, 3, 2, kLoc, 1, 150.0);
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Corrected, data::RebarLocation{kLoc, 0}, prompt),
              BarCalc::Done);
    EXPECT_EQ(d->HaikinKei(3, 2, kLoc, 0), 22);
    EXPECT_EQ(d->HaikinKei2(3, 2, kLoc, 0), 25);
    EXPECT_DOUBLE_EQ(d->TekkinAs(3, 2, kLoc, 0), 17.88);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(3, 2, kLoc, 0), 25.0);
    EXPECT_EQ(d->HaikinFlag(3, 2, kLoc, 0), 2);
    EXPECT_NEAR(d->HaikinMud(3, 2, kLoc, 1, 0), 213.314, 0.0005);
    EXPECT_DOUBLE_EQ(d->TekkinAsn(3, 2, kLoc, 1, 0), 13.66);
}

// A cell whose bars the serviceability state raised (marked ※) has its
// earthquake capacity computed by the automatic arrangement even where the
// location has no earthquake moment (Get_Mud1 after the raise), and the check
// files print it; the corrected arrangement of the same bars computes it too,
// so a run that keeps the bars writes what the run that chose them wrote.
// D10+D19 (1431 mm2), earthquake γb = γi = 1.0, Md3 = 0:
//   p = 0.00358, a = 31.417 mm,
//   Mud3 = 1431·345·(400 − 15.709)/1.0 = 189.723 kN·m, ratio 0.
// A cell without the mark keeps its earthquake case uncomputed, as the
// automatic arrangement leaves it.
TEST(LimitStateUltimate, ModifiedModeComputesTheEarthquakeCaseOfARaisedCell) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    for (int p = 1; p <= 7; ++p)
        for (int l = 1; l <= 5; ++l) {
            d->TekkinAs(p, l, kLoc, 0) = 14.31;
            d->HaikinKei(p, l, kLoc, 0) = 10;
            d->HaikinKei2(p, l, kLoc, 0) = 19;
            d->HaikinFlag(p, l, kLoc, 0) = 0;
        }
    d->HaikinFlag(3, 2, kLoc, 0) = data::kSiyouBit;
    d->HaikinMud(1, 1, kLoc, 3, 0) = 7.77;
    setMoment(*d, 3, 2, kLoc, 1, 150.0);
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Corrected, data::RebarLocation{kLoc, 0}, prompt),
              BarCalc::Done);
    EXPECT_EQ(d->HaikinMudJishinZumi(3, 2, kLoc, 0), 1);
    EXPECT_NEAR(d->HaikinMud(3, 2, kLoc, 3, 0), 189.723, 0.0005);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(3, 2, kLoc, 3, 0), 0.0);
    EXPECT_NEAR(d->HaikinMud(3, 2, kLoc, 1, 0), 172.475, 0.0005);
    EXPECT_EQ(d->HaikinMudJishinZumi(1, 1, kLoc, 0), 0);
    EXPECT_DOUBLE_EQ(d->HaikinMud(1, 1, kLoc, 3, 0), 7.77);
    EXPECT_TRUE(prompt.asked.empty());
}

// The modified mode keeps the bars and takes their area in the pitch group in
// use: bars chosen in the 20 cm group (D22 at 20 cm, 5·387.1 = 1935.5 mm2,
// stored 19.36) and calculated after the group was set to 25 cm have the
// area of D22 at 25 cm, 1548.4 -> 1548 mm2 (15.48 cm2), as the spacing of
// 25 cm printed beside them: p = 0.00387, a = 33.962 mm,
// Mud = 1548·345·(400 − 16.981)/1.1 = 185.959 kN·m, 165/185.959 -> 0.89. At
// a double pitch half of it, 774.2 -> 774 mm2 (stored 9.68 of the 20 cm
// group): p = 0.001935 -> 0.00194, a = 0.00194·400·345/15.725 = 17.025 mm,
// Mud = 774·345·(400 − 8.5126)/1.1 = 95.035 kN·m, 165/95.035 -> 1.74. A pair
// the table does not hold (D12 with D14) has no area: its checks are not
// made (the cell marked), and neither the area stored, 15.48 cm2 of other
// bars, nor a capacity worked out with it stays; its spacing, half the
// pitch for two sizes, 12.5 cm, takes no area.
struct UltimateKeptAreaCase {
    int kei1, kei2;
    bool doublePitch;
    double storedAs;  // cm2/m, as the earlier run left it
    double As;        // cm2/m, worked out by hand
    double pitch;     // cm
    double mud;       // kN·m/m, worked out by hand
    double ratio;     // γi·Md/Mud
};

class LimitStateKeptArea : public ::testing::TestWithParam<UltimateKeptAreaCase> {};

TEST_P(LimitStateKeptArea, ModifiedModeTakesTheAreaOfTheKeptBarsAtThePitchInUse) {
    const UltimateKeptAreaCase c = GetParam();
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    for (int p = 1; p <= 7; ++p)
        for (int l = 1; l <= 5; ++l) {
            d->TekkinAs(p, l, kLoc, 0) = c.storedAs;
            d->HaikinKei(p, l, kLoc, 0) = static_cast<int16_t>(c.kei1);
            d->HaikinKei2(p, l, kLoc, 0) = static_cast<int16_t>(c.kei2);
            d->HaikinFlag(p, l, kLoc, 0) = c.doublePitch ? 2 : 0;
        }
    setMoment(*d, 3, 2, kLoc, 1, 150.0);
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Corrected, data::RebarLocation{kLoc, 0}, prompt),
              BarCalc::Done);
    EXPECT_EQ(d->HaikinKei(3, 2, kLoc, 0), c.kei1);
    EXPECT_EQ(d->HaikinKei2(3, 2, kLoc, 0), c.kei2);
    EXPECT_DOUBLE_EQ(d->TekkinAs(3, 2, kLoc, 0), c.As);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(3, 2, kLoc, 0), c.pitch);
    EXPECT_NEAR(d->HaikinMud(3, 2, kLoc, 1, 0), c.mud, 0.0005);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(3, 2, kLoc, 1, 0), c.ratio);
    EXPECT_EQ(d->HaikinMiKeisan(3, 2, kLoc, 0), c.As > 0.0 ? 0 : 1);
    // The member design tells no cell on its own: the run names them once.
    EXPECT_TRUE(prompt.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, LimitStateKeptArea,
    ::testing::Values(UltimateKeptAreaCase{22, 0, false, 19.36, 15.48, 25.0, 185.959, 0.89},
                      UltimateKeptAreaCase{22, 0, true, 9.68, 7.74, 50.0, 95.035, 1.74},
                      UltimateKeptAreaCase{12, 14, false, 15.48, 0.0, 12.5, 0.0, 0.0}));

// Divisions by an input name the cell instead of storing inf or NaN.
TEST(LimitStateUltimate, ZeroDepthOrZeroProvidedAreaIsAnErrorNamingTheCell) {
    auto d = lsCaisson();
    ScriptedPrompt prompt;
    d->HaikinYuukouAtsu(3, 2, kLoc, 0) = 0.0;
    try {
        Get_Mud1(*d, data::RebarCell{3, 2, kLoc, 0}, 22, 0);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::DivisionByZero);
        EXPECT_NE(std::string(e.what()).find(d->HaikinName(kLoc) + " 点3 Ⅱ"), std::string::npos)
            << e.what();
    }
    auto e = lsCaisson();
    // The modified mode of a cell without bars.
    EXPECT_THROW(Cal_TekkinSyuukyoku(*e, CalcKind::Corrected, data::RebarLocation{kLoc, 0}, prompt),
                 RuntimeError);
}

// A section so heavily reinforced that the compression block would reach
// beyond twice its depth has no capacity: d = 50 mm, D41 + D41:
// p = 10716.8/50000 = 0.21434, 1 − (345/18.5)·(0.21434/1.7) = −1.351 < 0.
TEST(LimitStateUltimate, SectionWithoutCapacityIsNotSatisfied) {
    auto d = lsCaisson();
    d->HaikinYuukouAtsu(3, 2, kLoc, 0) = 5.0;
    setMoment(*d, 3, 2, kLoc, 1, 10.0);
    EXPECT_EQ(Get_Mud1(*d, data::RebarCell{3, 2, kLoc, 0}, 41, 41), CellCheck::NotSatisfied);
    EXPECT_GT(d->HaikinMudHi(3, 2, kLoc, 1, 0), 1.0);
    EXPECT_TRUE(std::isfinite(d->HaikinMud(3, 2, kLoc, 1, 0)));
}

// The footing: points 1 and 2 and the sides of FootingData(set).Kbn.
TEST(LimitStateUltimate, FootingCellsFollowTheFootingSides) {
    for (auto [kbn, line, other] : {std::tuple{2, 1, 2}, {3, 2, 1}}) {
        auto d = lsCaisson();
        ScriptedPrompt prompt;
        d->FootingData(0).Kbn = static_cast<int16_t>(kbn);
        ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{0, 0}, prompt),
                  BarCalc::Done);
        for (int p = 1; p <= 2; ++p) {
            EXPECT_EQ(d->HaikinKei(p, line, 0, 0), 6) << kbn;
            EXPECT_EQ(d->HaikinKei(p, other, 0, 0), 0) << kbn;
            // The shear records follow the bars.
            EXPECT_GT(d->FootingSendan(p, line, 1).Vcd, 0.0);
            EXPECT_EQ(d->FootingSendan(p, other, 1).Vcd, 0.0);
        }
    }
}

}  // namespace
}  // namespace zuv::design
