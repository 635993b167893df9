// The judgement of the check points (HanteiKbn 0 OK, 1 NG red, 2 beyond the
// threshold, green): the two comparisons, the moment lines judged, the
// chains of both design methods over every kind of check point, the
// colours, and the check points of the page.
//
// The cells that are recalculated are those of the small limit-state
// caisson of rule_haikin_test.cpp (lower bar limit D13, d = 400 mm,
// fyd = 345, f'cd = 18.5, γb = γi = 1.1):
//   Mud = (1 − p·345/(1.7·18.5))·As·345·400/1.1, p = As/400000 (0.00001):
//   D13 507 mm2 → 62.72 kN·m, D19 + D13 1653 → 197.98, the same at double
//   pitch 1652.8/2 = 826 → p 0.00206 → 101.28.
#include <gtest/gtest.h>

#include <set>

#include "calculated_sample.h"
#include "data/codes.h"
#include "design/limit_state/member_design.h"
#include "design/limit_state/section_checks.h"
#include "design/rebar_rules/hantei.h"
#include "design/rebar_rules/rebar_page_model.h"
#include "design/rebar_rules/rule_haikin.h"
#include "ls_fixture.h"
#include "support/temp_dir.h"

namespace zuv::design::rules {
namespace {

using data::HanteiKbn::NG;
using data::HanteiKbn::OK;
using data::HanteiKbn::Sikii;
using test::lsCaisson;
using test::setMoment;

std::unique_ptr<data::DesignData> caisson(int16_t method) {
    auto d = lsCaisson();
    d->SekkeiHouhou = method;
    d->TekkinKagen = 2;  // D13
    d->SikiiTi = 1.0;
    return d;
}

// ---------------------------------------------------------------------------
// The comparisons

TEST(ChkHantei, LimitStateValuesPassAtTheirLimitAndAreFlaggedBeyondTheThreshold) {
    auto d = caisson(data::SekkeiHouhouKbn::Genkai);
    struct Case {
        int16_t prior;
        double limit, value, ratio;
        int16_t expected;
    } cases[] = {
        {OK, 1.0, 1.0, 1.0, OK},         // equal to the limit passes
        {OK, 1.0, 1.0, 0.9, Sikii},      // ... but lies beyond 90 % of it
        {OK, 1.0, 1.0001, 1.0, NG},      // above the limit
        {OK, 1.0, 0.5, 0.0, Sikii},      // threshold 0: any positive value
        {OK, 1.0, 0.0, 0.0, OK},         // ... but not 0 itself
        {OK, 0.024, 0.021, 0.9, OK},     // a crack width within 90 %
        {OK, 0.024, 0.022, 0.9, Sikii},  // ... beyond 0.0216
        {NG, 1.0, 0.1, 1.0, NG},         // NG stays
        {Sikii, 1.0, 0.1, 1.0, Sikii},   // Sikii stays unless the value fails
        {Sikii, 1.0, 1.5, 1.0, NG},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Chk_Hantei(*d, c.prior, c.limit, c.value, c.ratio), c.expected)
            << c.prior << " " << c.limit << " " << c.value << " " << c.ratio;
}

TEST(ChkHantei, AnAllowableStressIsNotReachedAndTheThresholdPlaysNoPart) {
    auto d = caisson(data::SekkeiHouhouKbn::Kyoyou);
    EXPECT_EQ(Chk_Hantei(*d, OK, 180.0, 180.0, 1.0), NG);
    EXPECT_EQ(Chk_Hantei(*d, OK, 180.0, 179.9, 0.5), OK);
    EXPECT_EQ(Chk_Hantei(*d, Sikii, 180.0, 179.9, 0.5), Sikii);
    EXPECT_EQ(Chk_Hantei(*d, NG, 180.0, 10.0, 1.0), NG);
}

TEST(ChkHanteiFugou, TheRelationAgainstTheReducedLimitThenTheLimit) {
    using F = HanteiFugou;
    struct Case {
        double limit;
        F sign;
        double value, ratio;
        int16_t prior, expected;
    } cases[] = {
        {120, F::Lt, 100, 0.9, OK, OK},     // 100 < 108
        {120, F::Lt, 110, 0.9, OK, Sikii},  // 110 < 120 only
        {120, F::Lt, 120, 0.9, OK, NG},     // 120 < 120 fails
        {120, F::Le, 120, 1.0, OK, OK},     // 120 ≦ 120
        {120, F::Gt, 130, 1.0, OK, OK},     // 130 > 120
        {120, F::Ge, 110, 0.9, OK, OK},     // 110 ≧ 108
        {120, F::Ge, 100, 0.9, OK, NG},     // 100 ≧ 120 fails
        {120, F::Lt, 100, 0.9, NG, NG},     // NG stays
        {120, F::Lt, 100, 0.9, Sikii, Sikii}, {120, F::Lt, 130, 0.9, Sikii, NG},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Chk_HanteiFugou(c.limit, c.sign, c.value, c.ratio, c.prior), c.expected)
            << c.value << " " << int(c.sign) << " " << c.limit;
}

TEST(GetHanteiCode, TheHorizontalWallBarsAreJudgedAtTheCornerLines) {
    struct Case {
        int column, count, loc, expected;
    } cases[] = {
        {1, 3, 1, 4},  {2, 3, 1, 2},  {3, 3, 1, 5},                  // Ⅰ’, Ⅱ, Ⅲ’
        {1, 4, 30, 4}, {2, 4, 30, 2}, {3, 4, 30, 3}, {4, 4, 30, 5},  // Ⅰ’, Ⅱ, Ⅲ, Ⅲ’
        {1, 5, 2, 1},  {5, 5, 2, 5},                                 // all five
        {1, 3, 3, 1},  {3, 3, 4, 3},                                 // vertical bars
        {1, 3, 51, 1}, {3, 3, 43, 3},                                // slab, partition
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_HanteiCode(c.column, c.count, c.loc), c.expected)
            << c.column << "/" << c.count << " at " << c.loc;
}

TEST(HanteiCells, TheLinesFollowTheRoomsSpannedAndTheFootingSides) {
    auto d = caisson(data::SekkeiHouhouKbn::Genkai);
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = 3;     // along the face line: front and rear walls
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 1;  // across it: side walls
    EXPECT_EQ(hanteiCells(*d, 1).lines, (std::vector<int>{4, 2, 5}));
    EXPECT_EQ(hanteiCells(*d, 9).lines, (std::vector<int>{1, 2, 3, 4, 5}));
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 2;
    EXPECT_EQ(hanteiCells(*d, 30).lines, (std::vector<int>{4, 2, 3, 5}));
    EXPECT_EQ(hanteiCells(*d, 3).lines, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(hanteiCells(*d, 3).lastPoint, 7);  // six divisions
    EXPECT_EQ(hanteiCells(*d, 44).lastPoint, 7);
    EXPECT_EQ(hanteiCells(*d, 60).lastPoint, 5);
    EXPECT_EQ(hanteiCells(*d, 60).lines, (std::vector<int>{1, 2, 3}));
    for (auto [kbn, lines] : {std::pair{data::FootingKbn::Ryougawa, std::vector<int>{1, 2}},
                              {data::FootingKbn::Umigawa, std::vector<int>{1}},
                              {data::FootingKbn::Rikugawa, std::vector<int>{2}},
                              {data::FootingKbn::Nashi, std::vector<int>{}}}) {
        d->FootingData(0).Kbn = kbn;
        EXPECT_EQ(hanteiCells(*d, 0).lines, lines) << kbn;
        EXPECT_EQ(hanteiCells(*d, 0).lastPoint, 2);
    }
}

// ---------------------------------------------------------------------------
// Check points judged from the bars in their cells

// Slab location 51 with Md 100 kN·m at every cell: the automatic arrangement
// D13 + D13 (1014 mm2, 1.1·100/123.68 = 0.89).
struct SlabPoint : ::testing::Test {
    std::unique_ptr<data::DesignData> d = caisson(data::SekkeiHouhouKbn::Genkai);
    ScriptedPrompt prompt;
    void SetUp() override {
        for (int p = 1; p <= 5; ++p)
            for (int l = 1; l <= 3; ++l) setMoment(*d, p, l, 51, 1, 100);
        ASSERT_TRUE(Cal_HaikinAll(*d, CalcKind::Automatic, prompt).done);
        prompt.asked.clear();
    }
    int16_t judge(Saikeisan s) {
        return Chk_HaikinHantei(*d, data::RebarLocation{51, 0}, s, prompt);
    }
};

TEST_F(SlabPoint, PassesAndIsFlaggedGreenBeyondTheThreshold) {
    EXPECT_EQ(judge(Saikeisan::Nashi), OK);
    EXPECT_EQ(hanteiColor(OK), HanteiColor::ButtonFace);
    d->SikiiTi = 0.85;  // 0.89 lies beyond 85 % of 1.0
    EXPECT_EQ(judge(Saikeisan::Nashi), Sikii);
    EXPECT_EQ(hanteiColor(Sikii), HanteiColor::Green);
}

TEST_F(SlabPoint, FailsWithSmallerBarsOnceRecalculated) {
    // D13 alone: 1.1·100/62.72 = 1.75. The stored values still describe the
    // automatic bars until the cells are recalculated.
    Set_HaikinAll(*d, data::RebarLocation{51, 0}, 13, 0, false);
    EXPECT_EQ(judge(Saikeisan::Nashi), OK);
    EXPECT_EQ(judge(Saikeisan::Ari), NG);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(3, 2, 51, 1, 0), 1.75);
    EXPECT_EQ(hanteiColor(NG), HanteiColor::Red);
}

TEST_F(SlabPoint, ADoublePitchHalvesTheArea) {
    // D19 + D13: 1.1·100/197.98 = 0.56; at double pitch 826 mm2: 1.09.
    Set_HaikinAll(*d, data::RebarLocation{51, 0}, 19, 13, false);
    EXPECT_EQ(judge(Saikeisan::Ari), OK);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(1, 1, 51, 1, 0), 0.56);
    Set_HaikinAll(*d, data::RebarLocation{51, 0}, 19, 13, true);
    EXPECT_EQ(judge(Saikeisan::Ari), NG);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(1, 1, 51, 1, 0), 1.09);
    EXPECT_DOUBLE_EQ(d->TekkinAs(1, 1, 51, 0), 8.26);
}

// A pair the bar table lacks has no area: Get_Mud1 and Get_W1 mark the cell
// as not computed and clear the values of the previous bars (D13 + D13,
// which passed with γi·Md/Mud 0.89). The check point is not satisfied,
// recalculated or not. The routines tell nothing (a box each was one per
// routine and cell): the judgement with recalculation returns the cells it
// could not check, the 15 it judges (points 1 to 5 of lines Ⅰ to Ⅲ), for
// the page to name once.
TEST_F(SlabPoint, APairWithoutAreaIsNotSatisfiedWhateverTheStaleValuesSay) {
    for (int i = 1; i <= d->NewTekKensuu(1); ++i) {
        auto& row = d->NewTekTable(i, 1);
        if (row.Kei1 == 19 && row.Kei2 == 22) row.Menseki = 0;
    }
    Set_HaikinAll(*d, data::RebarLocation{51, 0}, 19, 22, false);
    const ButtonHantei b = rejudged(*d, data::RebarLocation{51, 0}, prompt);
    EXPECT_EQ(b.code, NG);
    EXPECT_EQ(b.button, 51);
    ASSERT_EQ(b.notChecked.size(), 15u);
    EXPECT_EQ(b.notChecked.front(), (data::RebarCell{1, 1, 51, 0}));
    EXPECT_EQ(b.notChecked.back(), (data::RebarCell{5, 3, 51, 0}));
    EXPECT_EQ(d->HaikinMiKeisan(1, 1, 51, 0), 1);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(1, 1, 51, 1, 0), 0.0);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(judge(Saikeisan::Nashi), NG);
    // Bars the table holds: every cell checked again, none left out.
    Set_HaikinAll(*d, data::RebarLocation{51, 0}, 13, 13, false);
    EXPECT_TRUE(rejudged(*d, data::RebarLocation{51, 0}, prompt).notChecked.empty());
    EXPECT_EQ(d->HaikinMiKeisan(1, 1, 51, 0), 0);
}

// A check point decided by the serviceability limit state: its ultimate
// ratio is low, its crack width close to the limit.
TEST_F(SlabPoint, ACrackWidthNearItsLimitGovernsTheColour) {
    for (int p = 1; p <= 5; ++p)
        for (int l = 1; l <= 3; ++l) {
            d->HaikinMudHi(p, l, 51, 1, 0) = 0.30;
            d->HaikinW(p, l, 51, 0) = 0.0200;
            d->HaikinFlag(p, l, 51, 0) = 1;  // the editor's mark "*": no part in the judgement
        }
    d->HaikinWlim(51, 0) = 0.0240;
    d->SikiiTi = 0.80;  // 0.0200 > 0.8·0.0240 = 0.0192
    EXPECT_EQ(judge(Saikeisan::Nashi), Sikii);
    d->SikiiTi = 0.90;  // 0.0200 < 0.0216
    EXPECT_EQ(judge(Saikeisan::Nashi), OK);
    d->HaikinW(5, 3, 51, 0) = 0.0241;
    EXPECT_EQ(judge(Saikeisan::Nashi), NG);
}

// The earthquake bending belongs to quay walls only.
TEST_F(SlabPoint, BreakwatersSkipTheEarthquakeChecks) {
    d->HaikinMudHi(2, 2, 51, 3, 0) = 1.5;
    EXPECT_EQ(judge(Saikeisan::Nashi), NG);
    d->Kouzou = data::KouzouKbn::Bouhatei;
    EXPECT_EQ(judge(Saikeisan::Nashi), OK);
}

// The footing (limit state): bending, crack width, chloride and compression
// of each face and side, then the shear capacity, the stress of the shear
// reinforcement (σwpd < SigmaSlGendo) and, for quay walls, the earthquake
// shear. The footing is never recalculated here.
TEST(ChkHaikinHantei, TheLimitStateFootingChain) {
    auto d = caisson(data::SekkeiHouhouKbn::Genkai);
    ScriptedPrompt prompt;
    d->FootingData(0).Kbn = data::FootingKbn::Umigawa;  // side 1 only
    d->SigmaSlGendo = 120.0;
    d->HaikinWlim(0, 0) = 0.024;
    for (int p = 1; p <= 2; ++p) {
        d->HaikinKei(p, 1, 0, 0) = 19;
        d->HaikinMudHi(p, 1, 0, 1, 0) = 0.5;
        d->FootingSendan(p, 1, 1).Hi = 0.5;
        d->FootingSendan(p, 1, 2).SigmaWpd = 100.0;
    }
    EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{0, 0}, Saikeisan::Ari, prompt), OK);
    d->FootingSendan(2, 1, 2).SigmaWpd = 110.0;  // beyond 0.9·120 = 108
    d->SikiiTi = 0.9;
    EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{0, 0}, Saikeisan::Ari, prompt), Sikii);
    d->FootingSendan(2, 1, 2).SigmaWpd = 120.0;  // not below the limit
    EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{0, 0}, Saikeisan::Nashi, prompt), NG);
    d->FootingSendan(2, 1, 2).SigmaWpd = 100.0;
    d->FootingSendan(1, 1, 3).Hi = 1.2;  // earthquake shear of a quay wall
    EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{0, 0}, Saikeisan::Nashi, prompt), NG);
    d->Kouzou = data::KouzouKbn::Bouhatei;
    EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{0, 0}, Saikeisan::Nashi, prompt), OK);
    // Side 2 does not exist: its values take no part.
    d->FootingSendan(1, 2, 1).Hi = 5.0;
    EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{0, 0}, Saikeisan::Nashi, prompt), OK);
    EXPECT_TRUE(prompt.asked.empty());
}

// The crack width of each footing face is judged against the limit of that
// face, Wlim = k·c with k = WlimKeisuuSoto = 0.0035 and c the face's cover
// in cm: with the entered covers (SiyouKaburiSw 1) 7 cm over the upper bars
// (0.0035·7 = 0.0245 cm) and 10 cm under the lower bars (0.0035·10 =
// 0.0350 cm); with the minimum cover 7 cm for both faces (0.0245 cm). The
// limit stored for the footing is whatever face was asked last (the report
// and the bar pass leave the lower face's 0.0350 there).
TEST(ChkHaikinHantei, EachFootingFaceTakesTheCrackWidthLimitOfItsOwnCover) {
    struct Case {
        const char* what;
        int16_t coverSw;
        int face;  // 1 upper, 2 lower bars
        double w;  // cm
        int16_t expected;
    } cases[] = {
        {"upper face within 0.0245", 1, 1, 0.0240, OK},
        {"upper face beyond 0.0245, within the lower face's 0.0350", 1, 1, 0.0300, NG},
        {"lower face within 0.0350", 1, 2, 0.0340, OK},
        {"lower face beyond 0.0350", 1, 2, 0.0360, NG},
        {"lower face with the minimum cover: beyond 0.0245", 2, 2, 0.0300, NG},
    };
    for (const Case& c : cases) {
        auto d = caisson(data::SekkeiHouhouKbn::Genkai);
        ScriptedPrompt prompt;
        d->Kouzou = data::KouzouKbn::Bouhatei;
        d->FootingData(0).Kbn = data::FootingKbn::Umigawa;
        d->FootingData(0).KaburiUe = 0.07;
        d->FootingData(0).KaburiShita = 0.10;
        d->SiyouKaburiSw = c.coverSw;
        d->SigmaSlGendo = 120.0;
        for (int p = 1; p <= 2; ++p) {
            d->HaikinKei(p, 1, 0, 0) = 19;
            d->HaikinMudHi(p, 1, 0, 1, 0) = 0.5;
            d->FootingSendan(p, 1, 1).Hi = 0.5;
        }
        d->HaikinW(c.face, 1, 0, 0) = c.w;
        d->HaikinWlim(0, 0) = 0.0350;  // left by the lower face
        EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{0, 0}, Saikeisan::Nashi, prompt),
                  c.expected)
            << c.what;
    }
}

// The footing (allowable stress): σs < σsa, σc < σca and, where shear
// reinforcement is required, its required area below the provided one.
TEST(ChkHaikinHantei, TheAllowableStressFootingChain) {
    auto d = caisson(data::SekkeiHouhouKbn::Kyoyou);
    ScriptedPrompt prompt;
    d->FootingData(0).Kbn = data::FootingKbn::Ryougawa;
    d->KihonJouken.KyoyouOuryoku(1) = 180.0;
    d->KihonJouken.KyoyouOuryoku(2) = 8.0;
    for (int p = 1; p <= 2; ++p)
        for (int s = 1; s <= 2; ++s) {
            d->HaikinKei(p, s, 0, 0) = 19;
            d->HaikinSigmaSKyo(p, s, 0, 0) = 150.0;
            d->HaikinSigmaCKyo(p, s, 0, 0) = 5.0;
        }
    EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{0, 0}, Saikeisan::Nashi, prompt), OK);
    d->FootingSendan(1, 2, 1).HitsuyouAb = 2.5;
    d->SendanHokyou(2).Tekkinryou = 2.5;  // the required area equals the provided one
    EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{0, 0}, Saikeisan::Nashi, prompt), NG);
    d->SendanHokyou(2).Tekkinryou = 3.0;
    EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{0, 0}, Saikeisan::Nashi, prompt), OK);
    d->HaikinSigmaCKyo(2, 1, 0, 0) = 8.0;
    EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{0, 0}, Saikeisan::Nashi, prompt), NG);
}

// A footing face whose shear goes beyond the concrete's share (Ss > 0) needs
// shear reinforcement. A record without a spacing, or at an angle whose
// cos α + sin α is not positive, gives no required area (s·Ss/(σsa·j·d·
// (cos α + sin α)) is 0 or has no positive divisor) and provides none: the
// face is not satisfied, not passed for want of a required area.
//   α = 150°: cos α + sin α = −0.8660 + 0.5 = −0.3660.
//   α = 135°: cos α + sin α = −√2/2 + √2/2 = 0, stirrups that cross no crack.
TEST(ChkHaikinHantei, AnAllowableStressFootingWithoutWorkingStirrupsFailsItsShear) {
    auto d = caisson(data::SekkeiHouhouKbn::Kyoyou);
    ScriptedPrompt prompt;
    d->FootingData(0).Kbn = data::FootingKbn::Umigawa;  // side 1 only
    d->KihonJouken.KyoyouOuryoku(1) = 180.0;
    d->KihonJouken.KyoyouOuryoku(2) = 8.0;
    for (int p = 1; p <= 2; ++p) {
        d->HaikinKei(p, 1, 0, 0) = 19;
        d->HaikinSigmaSKyo(p, 1, 0, 0) = 150.0;
        d->HaikinSigmaCKyo(p, 1, 0, 0) = 5.0;
    }
    auto& lower = d->FootingSendan(2, 1, 1);
    auto& hk = d->SendanHokyou(1);
    struct Case {
        double ss;  // kN
        int kei;
        double kankaku, kakudo, tekkinryou;
        int16_t expected;
        const char* why;
    } cases[] = {
        {169.16, 13, 0.0, 45.0, 0.0, NG, "stirrups without a spacing"},
        {169.16, 0, 0.0, 45.0, 0.0, NG, "no stirrups and no spacing"},
        {169.16, 13, 200.0, 150.0, 6.34, NG, "stirrups at 150° to the member axis"},
        {169.16, 13, 200.0, 135.0, 6.34, NG, "stirrups at 135° to the member axis"},
        {0.0, 13, 0.0, 45.0, 0.0, OK, "the concrete carries the whole shear"},
        {0.0, 0, 0.0, 45.0, 0.0, OK, "... without any stirrups"},
    };
    for (const Case& c : cases) {
        lower.Ss = c.ss;
        lower.HitsuyouAb = 0.0;
        hk.Kei = static_cast<int16_t>(c.kei);
        hk.Kankaku = c.kankaku;
        hk.Kakudo = c.kakudo;
        hk.Tekkinryou = c.tekkinryou;
        EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{0, 0}, Saikeisan::Nashi, prompt),
                  c.expected)
            << c.why;
    }
}

// The same through the calculation: the allowable-stress breakwater, whose
// landward footing needs stirrups at its lower face (τ beyond τa; with D13
// at 200 mm and 45° it requires 3.89 cm2 and is given 6.34), calculated with
// the spacing of those stirrups cleared, as a record set to "なし" with an
// empty spacing holds it.
TEST(ChkHaikinHantei, AFootingWhoseStirrupsHaveNoSpacingIsNotSatisfied) {
    zuv::test::TempDir work;
    auto d =
        zuv::test::calculatedSample("breakwater_h11.zuv", work.path(), [](data::DesignData& d) {
            d.SendanHokyou(2).Kei = 0;
            d.SendanHokyou(2).Kankaku = 0.0;
        });
    ASSERT_TRUE(d);
    ScriptedPrompt prompt;
    EXPECT_GT(d->FootingSendan(2, 2, 1).Ss, 0.0);
    EXPECT_EQ(d->FootingSendan(2, 2, 1).HitsuyouAb, 0.0);
    EXPECT_EQ(d->SendanHokyou(2).Tekkinryou, 0.0);
    EXPECT_EQ(Chk_CellHantei(*d, data::RebarCell{2, 2, 0, 0}, Saikeisan::Nashi, prompt).code, NG);
    EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{0, 0}, Saikeisan::Nashi, prompt), NG);
}

// Through the calculation: the seaward footing of the allowable-stress
// breakwater, whose lower face needs stirrups (Ss > 0), given D13 at its
// spacing of 200 mm at 135° to the member axis. cos 135° + sin 135° = 0, so
// s·Ss / (σsa·j·d·(cos α + sin α)) has no positive divisor: no required area
// (as at any larger angle), and the face is not satisfied.
TEST(ChkHaikinHantei, FootingStirrupsAt135DegreesRequireNoAreaAndFailTheShear) {
    zuv::test::TempDir work;
    auto d =
        zuv::test::calculatedSample("breakwater_h11.zuv", work.path(), [](data::DesignData& d) {
            d.SendanHokyou(1).Kei = 13;
            d.SendanHokyou(1).Kakudo = 135.0;
        });
    ASSERT_TRUE(d);
    ScriptedPrompt prompt;
    EXPECT_EQ(d->SendanHokyou(1).Kankaku, 200.0);
    EXPECT_GT(d->FootingSendan(2, 1, 1).Ss, 0.0);
    EXPECT_EQ(d->FootingSendan(2, 1, 1).HitsuyouAb, 0.0);
    EXPECT_EQ(Chk_CellHantei(*d, data::RebarCell{2, 1, 0, 0}, Saikeisan::Nashi, prompt).code, NG);
}

// The pull-out of a partition, where it governs. Partition location 43
// (horizontal bars, T = 300 kN/m, γi = γb = 1.1 from the bar calculation)
// with bending moments of 20 kN·m only. D13 (507 mm2):
//   Tud = 507·345/1.1 = 159013.6 N = 159.01 kN per metre,
//   ratio = 1.1·300·1000/159013.6 = 2.075,
// while its bending ratio is 1.1·20/62.72 = 0.35. Get_Mud1 (the bar editor's
// check) and Set_NukedashiAs (the judgement's) give the same capacity in kN
// per metre and the same ratio: both work in N and store kN.
TEST(ChkHaikinHantei, ThePullOutOfAPartitionGovernsWhereItActs) {
    auto d = caisson(data::SekkeiHouhouKbn::Genkai);
    ScriptedPrompt prompt;
    d->NukedashiKajuu(1).Td = 300;
    d->NukedashiKajuu(1).Kbn = 1;
    d->NukedashiKajuu(2).Td = 300;
    d->NukedashiKajuu(2).Kbn = 1;
    d->NukedashiHani = data::NukedashiHaniKbn::Teiban;
    for (int loc : {43, 44})
        for (int p = 1; p <= 7; ++p)
            for (int l = 1; l <= 3; ++l) setMoment(*d, p, l, loc, 1, 20);
    ASSERT_TRUE(Cal_HaikinAll(*d, CalcKind::Automatic, prompt).done);
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(1).Gi, 1.1);

    EXPECT_EQ(Get_Mud1(*d, data::RebarCell{2, 2, 43, 0}, 13, 0), CellCheck::NotSatisfied);
    EXPECT_DOUBLE_EQ(d->HaikinMudHi(2, 2, 43, 1, 0), 0.35);
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(1).Hi, 2.075);
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(1).Tud, 159.014);
    Set_NukedashiAs(*d, 43, 5.07);
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(1).Hi, 2.075);
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(1).Tud, 159.01);
    EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{43, 0}, Saikeisan::Nashi, prompt), NG);

    // The rule pass gives that cell the bars the pull-out needs:
    // D13 + D13 1014 mm2 ratio 1.04, D13 + D16 1301 mm2 ratio 0.81.
    EXPECT_EQ(Try_Haikin(*d, data::RebarCell{2, 2, 43, 0}, TryMode::MainToo, prompt),
              TryResult::Passed);
    EXPECT_EQ(d->HaikinKei2(2, 2, 43, 0), 16);
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(1).Hi, 0.809);
    EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{43, 0}, Saikeisan::Nashi, prompt), OK);

    // The vertical bars: above point 1 the pull-out is not judged while it
    // acts on the bond part at the slab only.
    d->HaikinKei(4, 1, 44, 0) = 13;
    d->HaikinKei2(4, 1, 44, 0) = 0;
    d->TekkinAs(4, 1, 44, 0) = 5.07;
    EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{44, 0}, Saikeisan::Nashi, prompt), OK);
    d->NukedashiHani = data::NukedashiHaniKbn::Zentai;
    EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{44, 0}, Saikeisan::Nashi, prompt), NG);
}

// The allowable-stress partition: σst = T·1000/(As·100) against σsa.
// T = 90 kN/m, As 5.07 cm2: 90000/507 = 177.515 < 180; As 5.0: 180.0 fails.
TEST(ChkHaikinHantei, TheAllowableStressPullOutStress) {
    auto d = caisson(data::SekkeiHouhouKbn::Kyoyou);
    ScriptedPrompt prompt;
    d->KihonJouken.KyoyouOuryoku(1) = 180.0;
    d->KihonJouken.KyoyouOuryoku(2) = 8.0;
    d->NukedashiKajuu(3).Td = 90;
    for (int p = 1; p <= 7; ++p)
        for (int l = 1; l <= 3; ++l) {
            d->HaikinKei(p, l, 45, 0) = 13;
            d->TekkinAs(p, l, 45, 0) = 5.07;
        }
    EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{45, 0}, Saikeisan::Nashi, prompt), OK);
    EXPECT_DOUBLE_EQ(d->NukedashiSigma(3), 177.515);
    d->TekkinAs(7, 3, 45, 0) = 5.0;
    EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{45, 0}, Saikeisan::Nashi, prompt), NG);
}

// ---------------------------------------------------------------------------
// The check points of the page

TEST(SetHanteiAll, JudgesTheCheckPointsTheCaissonHas) {
    auto d = caisson(data::SekkeiHouhouKbn::Genkai);  // 2 × 2 rooms, no footing
    ScriptedPrompt prompt;
    ASSERT_TRUE(Cal_HaikinAll(*d, CalcKind::Automatic, prompt).done);
    std::set<int> buttons;
    for (const ButtonHantei& b : Set_HanteiAll(*d, prompt)) {
        buttons.insert(b.button);
        EXPECT_EQ(b.code, OK) << b.button;
    }
    std::set<int> expected;
    for (int i = 1; i <= 12; ++i) expected.insert(i);   // wall parts 1 to 3
    for (int i = 17; i <= 20; ++i) expected.insert(i);  // part 5
    for (int i = 43; i <= 46; ++i) expected.insert(i);  // both partitions
    for (int i = 51; i <= 58; ++i) expected.insert(i);  // two slab rooms
    EXPECT_EQ(buttons, expected);

    // No button of the head direction for a standard caisson; with one room
    // across the face line no partition 45, 46, but the far side wall
    // (part 2, locations 5 to 8) is designed and reported as every caisson's
    // is, so it is judged.
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 1;
    d->FootingData(0).Kbn = data::FootingKbn::Ryougawa;
    buttons.clear();
    for (auto [loc, set] : hanteiCheckPoints(*d))
        buttons.insert(buttonOf(data::RebarLocation{loc, set}));
    EXPECT_TRUE(buttons.count(0));
    for (int loc = 5; loc <= 8; ++loc) EXPECT_TRUE(buttons.count(loc)) << loc;
    EXPECT_FALSE(buttons.count(45));
    EXPECT_FALSE(buttons.count(55));
    EXPECT_EQ(*buttons.rbegin(), 54);
}

}  // namespace
}  // namespace zuv::design::rules
