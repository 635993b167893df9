// The checks of a finished calculation that are not satisfied, as zuv-calc
// tells them: judged cell by cell by the judgement that colours the
// check-point buttons, so a check point is in the summary exactly when its
// button is red; per check point the check of the largest ratio; each failing
// cell with its value and limit; the fatigue member lines judged OUT.
//
// The caisson is the small limit-state caisson of hantei_test.cpp: slab
// location 51 with Md 100 kN·m at every cell, which the automatic
// arrangement meets with D13 + D13 (γi·Md/Mud = 1.1·100/123.68 = 0.89).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/codes.h"
#include "design/limit_state/member_design.h"
#include "design/limit_state/section_checks.h"
#include "design/rebar_rules/check_summary.h"
#include "design/rebar_rules/hantei.h"
#include "ls_fixture.h"
#include "support/decimal_comma_locale.h"

namespace zuv::design::rules {
namespace {

using test::lsCaisson;
using test::setMoment;
using ::testing::HasSubstr;

struct CheckSummaryTest : ::testing::Test {
    std::unique_ptr<data::DesignData> d = lsCaisson();
    ScriptedPrompt prompt;
    void SetUp() override {
        d->TekkinKagen = 2;  // D13
        d->SikiiTi = 1.0;
        for (int p = 1; p <= 5; ++p)
            for (int l = 1; l <= 3; ++l) setMoment(*d, p, l, 51, 1, 100);
        ASSERT_TRUE(Cal_HaikinAll(*d, CalcKind::Automatic, prompt).done);
        prompt.asked.clear();
    }
    const MemberCheck& member(const CheckSummary& s, int loc, int set) {
        for (const MemberCheck& m : s.members)
            if (m.at == data::RebarLocation{loc, set}) return m;
        ADD_FAILURE() << "no check point " << loc << "/" << set;
        return s.members.front();
    }
    // Every check point of the summary agrees with its button's judgement.
    void expectSameAsTheButtons(const CheckSummary& s) {
        for (const MemberCheck& m : s.members)
            EXPECT_EQ(m.satisfied,
                      Chk_HaikinHantei(*d, m.at, Saikeisan::Nashi, prompt) != data::HanteiKbn::NG)
                << m.at.loc << "/" << m.at.set;
    }
};

TEST_F(CheckSummaryTest, ACaissonWhoseChecksPassSaysSoWithItsLargestRatio) {
    const CheckSummary s = summariseChecks(*d, prompt);
    EXPECT_TRUE(s.satisfied());
    EXPECT_EQ(s.members.size(), hanteiCheckPoints(*d).size());
    expectSameAsTheButtons(s);
    // Location 51 is the only one with a moment: its bending governs, 0.89.
    const MemberCheck& slab = member(s, 51, 0);
    EXPECT_EQ(slab.governing->kind, HanteiCheck::Bending);
    EXPECT_DOUBLE_EQ(slab.governing->ratio(), 0.89);
    const auto lines = checkSummaryLines(*d, s);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "Every check is satisfied: the largest ratio is 曲げ耐力 γi・Md/Mud 0.89 at " +
                  d->HaikinName(51) + ".");
}

// A check point without a cell to judge (a footing of a kind the judgement
// does not know has no side) has no ratio: the largest ratio of a passing
// caisson is still that of location 51, 1.1·100/123.68 = 0.89.
TEST_F(CheckSummaryTest, TheLargestRatioNamesACheckPointWithARatio) {
    d->FootingData(0).Kbn = 4;
    ASSERT_TRUE(hanteiCells(*d, data::HaikinIchi::Footing).lines.empty());
    const CheckSummary s = summariseChecks(*d, prompt);
    EXPECT_TRUE(s.satisfied());
    EXPECT_FALSE(member(s, data::HaikinIchi::Footing, 0).governing.has_value());
    const auto lines = checkSummaryLines(*d, s);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "Every check is satisfied: the largest ratio is 曲げ耐力 γi・Md/Mud 0.89 at " +
                  d->HaikinName(51) + ".");
}

// Two cells of location 51 fail: a crack width of 0.0300 against its limit
// 0.0240 (ratio 1.25) at point 2, line Ⅰ, and the bending at point 4, line
// Ⅲ, with γi·Md/Mud 1.10. The crack width governs the check point.
TEST_F(CheckSummaryTest, EachFailingCellIsListedAndTheLargestRatioGovernsItsCheckPoint) {
    d->HaikinWlim(51, 0) = 0.0240;
    d->HaikinW(2, 1, 51, 0) = 0.0300;
    d->HaikinMudHi(4, 3, 51, data::JoutaiKbn::Syuukyoku, 0) = 1.10;
    const CheckSummary s = summariseChecks(*d, prompt);
    EXPECT_FALSE(s.satisfied());
    expectSameAsTheButtons(s);
    const MemberCheck& slab = member(s, 51, 0);
    EXPECT_FALSE(slab.satisfied);
    EXPECT_EQ(slab.governing->kind, HanteiCheck::CrackWidth);
    EXPECT_NEAR(slab.governing->ratio(), 1.25, 1e-12);
    ASSERT_EQ(s.failures.size(), 2u);
    EXPECT_EQ(s.failures[0].cell, (data::RebarCell{2, 1, 51, 0}));
    EXPECT_EQ(s.failures[0].check.kind, HanteiCheck::CrackWidth);
    EXPECT_DOUBLE_EQ(s.failures[0].check.value, 0.0300);
    EXPECT_DOUBLE_EQ(s.failures[0].check.limit, 0.0240);
    EXPECT_EQ(s.failures[1].cell, (data::RebarCell{4, 3, 51, 0}));
    EXPECT_EQ(s.failures[1].check.kind, HanteiCheck::Bending);
    EXPECT_DOUBLE_EQ(s.failures[1].check.ratio(), 1.10);

    const auto lines = checkSummaryLines(*d, s);
    const std::string name = d->HaikinName(51);
    EXPECT_THAT(lines, ::testing::ElementsAre(
                           "Checks not satisfied at 1 check point (red on the rebar-edit page "
                           "配筋編集):",
                           "  " + name + ": largest ひび割れ幅 W/Wlim 1.25",
                           "Cells whose checks are not satisfied:",
                           "  " + name + " 点2 Ⅰ: ひび割れ幅 W/Wlim 1.25 (0.0300 against 0.0240)",
                           "  " + name + " 点4 Ⅲ: 曲げ耐力 γi・Md/Mud 1.10 (1.10 against 1.00)"));
}

// A ratio is printed with two decimals, more where two would round it onto
// or across 1 and so read against its verdict; the value and its limit with
// the decimals of the report (two for γi・Md/Mud, four for W), more where
// those would print them equal or in the wrong order. Worked by hand:
//   0.996 (passes)  -> 1.00 at two decimals is on the limit; 0.996 at three
//   0.9996 (passes) -> 1.00, 1.000; 0.9996 at four
//   1.004 (fails)   -> 1.00 at two; 1.004 at three, against 1.000
//   1.0004 (fails)  -> 1.00, 1.000; 1.0004 at four, against 1.0000
//   1.0000001       -> 1.000000 at six decimals still; shown 1.000001; the
//                      value needs seven: 1.0000001 against 1.0000000
//   W 0.024004 against 0.0240: 0.024004/0.024 = 1.000167 -> 1.0002;
//                      0.0240 against 0.0240 at four decimals, 0.02400 at
//                      five, 0.024004 against 0.024000 at six
struct PrintedRatio {
    double mudHi;          // γi·Md/Mud of point 4, line Ⅲ (limit 1)
    double w;              // crack width of point 2, line Ⅰ (limit 0.0240)
    const char* expected;  // the line of the failing cell, or the passing line's ratio
};

constexpr PrintedRatio kPrintedRatios[] = {
    {0.996, 0.0, "曲げ耐力 γi・Md/Mud 0.996 at "},
    {0.9996, 0.0, "曲げ耐力 γi・Md/Mud 0.9996 at "},
    {1.0, 0.0, "曲げ耐力 γi・Md/Mud 1.00 at "},
    {1.004, 0.0, " 点4 Ⅲ: 曲げ耐力 γi・Md/Mud 1.004 (1.004 against 1.000)"},
    {1.0004, 0.0, " 点4 Ⅲ: 曲げ耐力 γi・Md/Mud 1.0004 (1.0004 against 1.0000)"},
    {1.0000001, 0.0, " 点4 Ⅲ: 曲げ耐力 γi・Md/Mud 1.000001 (1.0000001 against 1.0000000)"},
    {1.10, 0.0, " 点4 Ⅲ: 曲げ耐力 γi・Md/Mud 1.10 (1.10 against 1.00)"},
    {0.5, 0.024004, " 点2 Ⅰ: ひび割れ幅 W/Wlim 1.0002 (0.024004 against 0.024000)"},
};

// The summary's lines of the caisson with each case's ratio at location 51.
void expectPrintedRatios(data::DesignData* d, ScriptedPrompt& prompt) {
    const std::string name = d->HaikinName(51);
    d->HaikinWlim(51, 0) = 0.0240;
    for (const PrintedRatio& c : kPrintedRatios) {
        SCOPED_TRACE(c.expected);
        d->HaikinMudHi(4, 3, 51, data::JoutaiKbn::Syuukyoku, 0) = c.mudHi;
        if (c.w > 0.0) { d->HaikinW(2, 1, 51, 0) = c.w; }
        const CheckSummary s = summariseChecks(*d, prompt);
        const auto lines = checkSummaryLines(*d, s);
        if (s.satisfied()) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], std::string("Every check is satisfied: the largest ratio is ") +
                                    c.expected + name + ".");
        } else {
            EXPECT_EQ(lines.back(), "  " + name + c.expected);
        }
    }
}

TEST_F(CheckSummaryTest, APrintedRatioNeverReadsAgainstItsVerdict) {
    expectPrintedRatios(d.get(), prompt);
}

// The figures compared are the program's own, with a decimal point whatever
// the locale: under one with a decimal comma "1.10" is still 1.1, not 1, so
// a ratio of 1.10 does not print as 1.000001 nor its value and limit with
// seventeen digits and a comma.
TEST_F(CheckSummaryTest, APrintedRatioIsTheSameUnderALocaleWithADecimalComma) {
    zuv::test::DecimalCommaLocale comma;
    if (!comma.isSet()) GTEST_SKIP() << zuv::test::DecimalCommaLocale::kMissing;
    expectPrintedRatios(d.get(), prompt);
}

// The numbers of a failing cell as the member-design report prints them:
// the decimals of its field, rounded half away from zero on the decimal
// figures, and more decimals only where the report's would put the value on
// its limit or across it. Worked by hand:
//   σwpd 999.99 against σsl 120 (two decimals, as the moments): 999.99 and
//     120.00; 999.99/120 = 8.333 25 -> 8.33 (four significant digits gave
//     "1000")
//   σwpd 120.004 against 120: 120.00 against 120.00 at two reads as on the
//     limit, which fails: 120.004 against 120.000; 120.004/120 = 1.000033 ->
//     1.00, 1.000, 1.0000 on the limit, 1.00003 at five
//   γi・Md/Mud 1.125: 1.13 (half away from zero, as the report), against 1.00
//   allowable σs 1234.56 against σsa 180 (one decimal): 1234.6 against
//     180.0; 1234.56/180 = 6.8587 -> 6.86
//   allowable σs 180.04 against 180: 180.0 against 180.0 reads equal, which
//     fails too but is not what the cell holds: 180.04 against 180.00;
//     180.04/180 = 1.000222 -> 1.0002
struct PrintedCell {
    bool allowable;
    HanteiCheck kind;
    double value;
    double limit;
    const char* expected;  // the end of the failing cell's line
};

TEST_F(CheckSummaryTest, AFailingCellShowsTheDigitsOfTheReportWithoutCrossingItsLimit) {
    const PrintedCell cases[] = {
        {false, HanteiCheck::StirrupStress, 999.99, 120.0,
         ": せん断補強鉄筋の応力度 σwpd/σsl 8.33 (999.99 against 120.00)"},
        {false, HanteiCheck::StirrupStress, 120.004, 120.0,
         ": せん断補強鉄筋の応力度 σwpd/σsl 1.00003 (120.004 against 120.000)"},
        {false, HanteiCheck::Bending, 1.125, 1.0,
         " 点2 Ⅰ: 曲げ耐力 γi・Md/Mud 1.13 (1.13 against 1.00)"},
        {true, HanteiCheck::SteelStress, 1234.56, 180.0,
         " 点2 Ⅰ: 鉄筋応力度 σs/σsa 6.86 (1234.6 against 180.0)"},
        {true, HanteiCheck::SteelStress, 180.04, 180.0,
         " 点2 Ⅰ: 鉄筋応力度 σs/σsa 1.0002 (180.04 against 180.00)"},
    };
    for (const PrintedCell& c : cases) {
        SCOPED_TRACE(c.expected);
        auto fresh = test::lsCaisson();
        std::swap(d, fresh);
        SetUp();
        if (c.allowable) {
            d->SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou;
            d->KihonJouken.KyoyouOuryoku(data::KyoyouOuryokuIchi::SigmaSa) = c.limit;
            d->KihonJouken.KyoyouOuryoku(data::KyoyouOuryokuIchi::SigmaCa) = 9.0;
            d->HaikinSigmaSKyo(2, 1, 51, 0) = c.value;
        } else if (c.kind == HanteiCheck::StirrupStress) {
            // A footing on the seaward side with D13 in its cells and D13
            // stirrups.
            d->FootingData(0).Kbn = data::FootingKbn::Umigawa;
            d->HaikinKei(1, 1, data::HaikinIchi::Footing, 0) = 13;
            d->HaikinKei(2, 1, data::HaikinIchi::Footing, 0) = 13;
            d->SendanHokyou(1).Kei = 13;
            d->SigmaSlGendo = c.limit;
            d->FootingSendan(1, 1, data::JoutaiKbn::Siyou).SigmaWpd = c.value;
        } else {
            d->HaikinMudHi(2, 1, 51, data::JoutaiKbn::Syuukyoku, 0) = c.value;
        }
        const CheckSummary s = summariseChecks(*d, prompt);
        ASSERT_FALSE(s.satisfied());
        const auto lines = checkSummaryLines(*d, s);
        bool found = false;
        for (const CellFailure& f : s.failures)
            if (f.check.kind == c.kind) found = true;
        EXPECT_TRUE(found);
        EXPECT_THAT(lines, ::testing::Contains(::testing::EndsWith(c.expected)));
    }
}

// A footing side that needs its stirrups checked but has no stirrup bars:
// the calculation takes σwpd as beyond any limit (999.99) and the
// member-design report prints "---" beside "OUT". The summary names the
// missing stirrups instead of a stress of 999.99 (ratio 8.33 against a σsl
// of 120), which would read as bars there and overstressed.
TEST_F(CheckSummaryTest, AFootingSideWithoutStirrupsIsSaidToHaveNone) {
    d->FootingData(0).Kbn = data::FootingKbn::Umigawa;
    d->HaikinKei(1, 1, data::HaikinIchi::Footing, 0) = 13;
    d->HaikinKei(2, 1, data::HaikinIchi::Footing, 0) = 13;
    d->SendanHokyou(1).Kei = 0;
    d->SigmaSlGendo = 120.0;
    d->FootingSendan(1, 1, data::JoutaiKbn::Siyou).SigmaWpd = 999.99;
    const CheckSummary s = summariseChecks(*d, prompt);
    expectSameAsTheButtons(s);
    ASSERT_EQ(s.failures.size(), 1u);
    EXPECT_EQ(s.failures[0].check.kind, HanteiCheck::StirrupStress);
    const auto lines = checkSummaryLines(*d, s);
    EXPECT_THAT(lines, ::testing::Contains(::testing::EndsWith(
                           ": largest せん断補強鉄筋の応力度 σwpd/σsl without stirrups")));
    EXPECT_THAT(lines.back(),
                ::testing::EndsWith(
                    ": せん断補強鉄筋の応力度 σwpd/σsl without stirrups (--- against 120.00)"));
}

// A cell whose pair of sizes the bar table does not hold has no check value:
// it is listed as such, whatever its stale values say.
TEST_F(CheckSummaryTest, ACellWithoutTabulatedBarsIsNotSatisfied) {
    d->HaikinKei(3, 2, 51, 0) = 19;
    d->HaikinKei2(3, 2, 51, 0) = 7;  // no such size
    const CheckSummary s = summariseChecks(*d, prompt);
    expectSameAsTheButtons(s);
    ASSERT_EQ(s.failures.size(), 1u);
    EXPECT_EQ(s.failures[0].check.kind, HanteiCheck::Bars);
    EXPECT_THAT(checkSummaryLines(*d, s).back(), HasSubstr("点3 Ⅱ: 鉄筋の組合せ"));
}

// The fatigue verdicts of a limit-state breakwater: a member line judged OUT
// in the fatigue summary is not satisfied either.
TEST_F(CheckSummaryTest, AFatigueVerdictOutIsNotSatisfied) {
    d->Kouzou = data::KouzouKbn::Bouhatei;
    d->HirouHantei(2, data::HoukouKbn::Hyoujun) = double{data::HirouHanteiKbn::OUT};
    d->HirouHantei2(data::HirouBuzaiKbn::Sokuheki, data::HoukouKbn::Hyoujun) =
        double{data::HirouHanteiKbn::OK};
    const CheckSummary s = summariseChecks(*d, prompt);
    EXPECT_TRUE(s.failures.empty());
    EXPECT_FALSE(s.satisfied());
    EXPECT_THAT(s.fatigueOut, ::testing::ElementsAre("底版 B (最大波)"));
    EXPECT_EQ(checkSummaryLines(*d, s).back(), "  底版 B (最大波)");
}

// A fatigue member line whose check could not be made (bars without area, no
// loads) is listed as not judged, with why, never as OUT nor as satisfied.
TEST_F(CheckSummaryTest, AFatigueLineNotJudgedIsListedAsNotMade) {
    d->Kouzou = data::KouzouKbn::Bouhatei;
    const struct {
        int16_t code;
        const char* why;
    } cases[] = {{data::HirouHanteiKbn::MiKeisan, "a pair of sizes the bar table lacks"},
                 {data::HirouHanteiKbn::KajuuNashi, "no serviceability design loads at H.W.L"}};
    for (const auto& c : cases) {
        d->HirouHantei(2, data::HoukouKbn::Hyoujun) = static_cast<double>(c.code);
        const CheckSummary s = summariseChecks(*d, prompt);
        EXPECT_FALSE(s.satisfied()) << c.code;
        EXPECT_TRUE(s.fatigueOut.empty()) << c.code;
        ASSERT_EQ(s.fatigueNotMade.size(), 1u) << c.code;
        const std::vector<std::string> lines = checkSummaryLines(*d, s);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2],
                  "Fatigue not judged, its checks not made (疲労強度の照査 \"---\"):");
        EXPECT_THAT(lines.back(), ::testing::StartsWith("  底版 B (最大波): "));
        EXPECT_THAT(lines.back(), HasSubstr(c.why));
        for (const std::string& l : lines) EXPECT_THAT(l, ::testing::Not(HasSubstr("OUT")));
    }
}

}  // namespace
}  // namespace zuv::design::rules
