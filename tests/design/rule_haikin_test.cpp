// The rule-based arrangement: the next bar size, one cell made to pass, the
// rule of each kind of location on a small limit-state caisson, and the
// whole command on the bundled samples.
//
// The small caisson is the section-check fixture (ls_fixture.h) with the
// lower bar limit D13: d = 400 mm, fyd = 345, f'cd = 18.5 N/mm2, γb = γi = 1.1,
// the shipped bar table at 25 cm. Bending capacity of an area As (mm2/m):
//   p = As/400000 (0.00001, half to even),
//   Mud = (1 − p·345/(1.7·18.5))·As·345·400/1.1,  ratio = 1.1·Md/Mud (0.01).
// The arrangements the tests meet, As rounded to 1 mm2:
//   D13 507 Mud 62.72 | D13+D13 1014 123.68 | D19 1146 139.26 |
//   D19+D13 1653 197.98 | D16+D19 1940 230.43 | D19+D19 2292 269.47 |
//   D16+D22 2343 275.04 | D19+D22 2694 313.02 kN·m per metre.
// So Md = 280 needs D19+D22 (ratio 0.98; D16+D22 1.12 and D19+D19 1.14
// fail), Md = 200 passes with D16+D19 (0.95) and D19+D19 (0.82), Md = 100
// with D13+D13 (0.89), Md = 50 with D13 (0.88).
// The automatic arrangement takes the smallest tabulated area above the
// required area As = (d − √(d² − 4·γb·γi·Md/C))·C/(2·fyd), C = 1.7·1000·18.5:
//   Md 280 → 2647 → D19+D22; 200 → 1847 → D16+D19; 100 → 899 → D13+D13;
//   50 → 444 → D13; 900 → 11549, above the largest D41+D41 (10717).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "data/tekkin_table.h"
#include "design/limit_state/member_design.h"
#include "design/limit_state/section_checks.h"
#include "design/rebar_rules/hantei.h"
#include "design/rebar_rules/rule_haikin.h"
#include "ls_fixture.h"
#include "platform/clock.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace zuv::design::rules {
namespace {

using test::lsCaisson;
using test::setMoment;

constexpr int kUltimate = 1;

std::unique_ptr<data::DesignData> ruleCaisson() {
    auto d = lsCaisson();
    d->TekkinKagen = 2;  // D13
    d->SikiiTi = 1.0;
    return d;
}

// The same caisson designed by the allowable-stress method, σsa 180 and
// σca 8 N/mm2.
std::unique_ptr<data::DesignData> kyoyouRuleCaisson() {
    auto d = ruleCaisson();
    d->SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou;
    d->KihonJouken.KyoyouOuryoku(1) = 180.0;
    d->KihonJouken.KyoyouOuryoku(2) = 8.0;
    return d;
}

struct Bars {
    int kei, kei2;
    bool operator==(const Bars&) const = default;
};
Bars bars(const data::DesignData& d, int p, int l, int loc, int set = 0) {
    return {d.HaikinKei(p, l, loc, set), d.HaikinKei2(p, l, loc, set)};
}
void setBars(data::DesignData& d, int p, int l, int loc, Bars b) {
    d.HaikinKei(p, l, loc, 0) = static_cast<int16_t>(b.kei);
    d.HaikinKei2(p, l, loc, 0) = static_cast<int16_t>(b.kei2);
}

// ---------------------------------------------------------------------------
// Sel_NextKei

TEST(SelNextKei, TakesTheNextSizeWithinTheRules) {
    auto d = ruleCaisson();  // JIS D6..D41, lower limit D13 (step 2)
    using N = NextKei;
    struct Case {
        int main, second;
        N which;
        int expected;  // 0: none
        const char* why;
    } cases[] = {
        {25, 0, N::Main, 29, "the next size up"},
        {6, 0, N::Main, 13, "from below the lower limit, the lower limit"},
        {35, 0, N::Main, 38, "D38 is the last size of the enlargement"},
        {38, 0, N::Main, 0, "D41 is never chosen"},
        {41, 0, N::Main, 0, "nothing above the largest size"},
        // Main D25 (step 6): the second bar starts at the lower limit D13
        // (step 2, four steps below), then D16 (three), then D19 (two).
        {25, 0, N::Second, 19, "the first size within two steps of the main bar"},
        {25, 19, N::Second, 22, "the next size"},
        {25, 29, N::Second, 32, "two steps above the main bar"},
        {25, 32, N::Second, 0, "three steps above: D35, D38 are too far, D41 never"},
        {13, 0, N::Second, 13, "the lower limit itself"},
        {38, 38, N::Second, 0, "the second bar ends at D38 too"},
    };
    for (const Case& c : cases) {
        const auto r = Sel_NextKei(*d, c.main, c.second, c.which);
        EXPECT_EQ(r.value_or(0), c.expected) << c.main << "/" << c.second << ": " << c.why;
    }
    // A main bar more than two sizes below the lower limit gets no second
    // bar: lower limit D16 (step 3) and main D6 (step 0).
    d->TekkinKagen = 3;
    EXPECT_FALSE(Sel_NextKei(*d, 6, 0, N::Second));
}

// The upper bar limit of the design bounds the automatic arrangement only:
// the rules enlarge a failing cell beyond it, up to the end of the
// enlargement (D38), as they do under any limit.
TEST(SelNextKei, TheUpperBarLimitDoesNotBoundTheRules) {
    auto d = ruleCaisson();
    d->TekkinJougen = 4;  // D19
    EXPECT_EQ(d->TekkinKei(d->TekkinJougen), 19);
    EXPECT_EQ(Sel_NextKei(*d, 19, 0, NextKei::Main).value_or(0), 22);
    EXPECT_EQ(Sel_NextKei(*d, 25, 0, NextKei::Main).value_or(0), 29);
    EXPECT_EQ(Sel_NextKei(*d, 35, 0, NextKei::Main).value_or(0), 38);
    EXPECT_EQ(Sel_NextKei(*d, 25, 19, NextKei::Second).value_or(0), 22);
}

TEST(SelNextKei, TheTcvnSeriesEndsAtItsLargestSize) {
    auto d = ruleCaisson();
    d->TekkinKikaku = data::TekkinKikakuKbn::TCVN;
    data::Set_TekkinSeries(*d);  // 10 12 14 16 18 20 22 25 28 32
    d->TekkinKagen = 0;
    EXPECT_EQ(Sel_NextKei(*d, 28, 0, NextKei::Main).value_or(0), 32);
    EXPECT_FALSE(Sel_NextKei(*d, 32, 0, NextKei::Main));
    EXPECT_FALSE(Sel_NextKei(*d, 28, 32, NextKei::Second));
    // Main 25 (step 7): the second bar from the lower limit 10 climbs to 20
    // (step 5).
    EXPECT_EQ(Sel_NextKei(*d, 25, 0, NextKei::Second).value_or(0), 20);
    // The JIS D38 left in the unused entries of the series is never taken.
    EXPECT_EQ(d->TekkinKei(10), 38);
    EXPECT_FALSE(Sel_NextKei(*d, 32, 0, NextKei::Main));
}

// ---------------------------------------------------------------------------
// Try_Haikin on one bottom-slab cell (location 51, point 3, line Ⅱ).

struct TryCase {
    const char* name;
    double md;
    Bars start;
    TryMode mode;
    TryResult result;
    Bars end;
    double as;  // TekkinAs afterwards (cm2)
};

TEST(TryHaikin, EnlargesTheBarsUntilTheCellPasses) {
    const TryCase cases[] = {
        // D19 alone fails Md 130 (1.1·130/139.26 = 1.03); a second bar D13
        // (two steps below D19) gives 1.1·130/197.98 = 0.72.
        {"second bar added", 130, {19, 0}, TryMode::MainToo, TryResult::Passed, {19, 13}, 16.53},
        // Md 280 from D13: D13 with D13, D16, D19 fails (D22 is three steps
        // away), D16 with up to D22 fails (1.12), D19 with D22 passes (0.98).
        {"main bar enlarged",
         280,
         {13, 0},
         TryMode::MainToo,
         TryResult::PassedMainEnlarged,
         {19, 22},
         26.94},
        // The same without enlarging the main bar: D13 + D19 is as far as it goes.
        {"second bar exhausted",
         280,
         {13, 0},
         TryMode::SecondOnly,
         TryResult::SecondExhausted,
         {13, 19},
         16.53},
        // Md 900 needs more than D38 + D38 (9120.8 mm2): the last bars tried stay
        // with their own area.
        {"main bar exhausted",
         900,
         {13, 0},
         TryMode::MainToo,
         TryResult::MainExhausted,
         {38, 38},
         91.21},
        // A cell that passes as it is keeps its bars and gets their area.
        {"passes at once", 50, {13, 0}, TryMode::MainToo, TryResult::Passed, {13, 0}, 5.07},
    };
    for (const TryCase& c : cases) {
        auto d = ruleCaisson();
        ScriptedPrompt prompt;
        setMoment(*d, 3, 2, 51, kUltimate, c.md);
        setBars(*d, 3, 2, 51, c.start);
        EXPECT_EQ(Try_Haikin(*d, data::RebarCell{3, 2, 51, 0}, c.mode, prompt), c.result) << c.name;
        EXPECT_EQ(bars(*d, 3, 2, 51), c.end) << c.name;
        EXPECT_DOUBLE_EQ(d->TekkinAs(3, 2, 51, 0), c.as) << c.name;
        EXPECT_TRUE(prompt.asked.empty()) << c.name;
    }
}

// The allowable-stress method checks a cell by Get_σ1 (σsa 180, σca 8 N/mm2;
// n = 15, d = 400 mm, Md = 100 kN·m): D19 alone, p = 0.00286, k = 0.25314,
// j = 0.91562, σs = 100e6/(1146·0.91562·400) = 238.3 fails; D19 + D13,
// p = 0.00413, k = 0.29545, j = 0.90152, σs = 167.8 and σc =
// 2·100e6/(0.29545·0.90152·1000·400²) = 4.69 pass.
TEST(TryHaikin, TheAllowableStressMethodChecksTheStresses) {
    auto d = kyoyouRuleCaisson();
    ScriptedPrompt prompt;
    setMoment(*d, 3, 2, 51, kUltimate, 100);
    setBars(*d, 3, 2, 51, {19, 0});
    EXPECT_FALSE(Chk_HaikinOK(*d, data::RebarCell{3, 2, 51, 0}, prompt));
    EXPECT_DOUBLE_EQ(d->HaikinSigmaSKyo(3, 2, 51, 0), 238.3);
    EXPECT_EQ(Try_Haikin(*d, data::RebarCell{3, 2, 51, 0}, TryMode::MainToo, prompt),
              TryResult::Passed);
    EXPECT_EQ(bars(*d, 3, 2, 51), (Bars{19, 13}));
    EXPECT_DOUBLE_EQ(d->HaikinSigmaSKyo(3, 2, 51, 0), 167.8);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaCKyo(3, 2, 51, 0), 4.69);
}

// An allowable stress reached exactly is not within it: the automatic
// selection moves on from such bars and the check point is judged not
// satisfied, so the rules do not stop at them either.
//   D19+D13, As = 1653 mm2, d = 400 mm: p = 1653/400000 = 0.0041325 → 0.00413,
//   k = √((15p)² + 30p) − 15p = √(0.0038378 + 0.1239) − 0.06195 = 0.29545,
//   j = 1 − k/3 = 0.90152; M = 107.295 kN·m gives
//   σs = 107.295e6/(1653·0.90152·400) = 179.9995 → 180.0 = σsa,
//   σc = 2·107.295e6/(0.29545·0.90152·1000·400²) = 5.04 < σca 8.
//   D19+D16, As = 1940 mm2: p = 0.00485, k = 0.31557, j = 0.89481,
//   σs = 107.295e6/(1940·0.89481·400) = 154.52 → 154.5.
TEST(TryHaikin, AnAllowableStressReachedIsNoPass) {
    auto d = kyoyouRuleCaisson();
    ScriptedPrompt prompt;
    setMoment(*d, 3, 2, 51, kUltimate, 107.295);
    setBars(*d, 3, 2, 51, {19, 13});
    EXPECT_FALSE(Chk_HaikinOK(*d, data::RebarCell{3, 2, 51, 0}, prompt));
    EXPECT_DOUBLE_EQ(d->HaikinSigmaSKyo(3, 2, 51, 0), 180.0);
    EXPECT_EQ(Chk_CellHantei(*d, data::RebarCell{3, 2, 51, 0}, Saikeisan::Nashi, prompt).code,
              data::HanteiKbn::NG);

    setBars(*d, 3, 2, 51, {19, 0});
    EXPECT_EQ(Try_Haikin(*d, data::RebarCell{3, 2, 51, 0}, TryMode::MainToo, prompt),
              TryResult::Passed);
    EXPECT_EQ(bars(*d, 3, 2, 51), (Bars{19, 16}));
    EXPECT_DOUBLE_EQ(d->TekkinAs(3, 2, 51, 0), 19.40);
    EXPECT_DOUBLE_EQ(d->HaikinSigmaSKyo(3, 2, 51, 0), 154.5);
    EXPECT_EQ(Chk_CellHantei(*d, data::RebarCell{3, 2, 51, 0}, Saikeisan::Nashi, prompt).code,
              data::HanteiKbn::OK);
}

// A pair the bar table lacks has no area: it is no passed check, and the
// enlargement goes on to the next pair. A trial of the rules is no cell of
// the engineer's: nothing is told, and the cell passed with the next pair
// is no longer marked as not computed.
TEST(TryHaikin, APairWithoutAreaInTheTableDoesNotPass) {
    auto d = ruleCaisson();
    ScriptedPrompt prompt;
    for (int i = 1; i <= d->NewTekKensuu(1); ++i) {
        auto& row = d->NewTekTable(i, 1);
        if (row.Kei1 == 13 && row.Kei2 == 19) row.Menseki = 0;
    }
    setMoment(*d, 3, 2, 51, kUltimate, 130);
    setBars(*d, 3, 2, 51, {19, 0});
    // D19 + D13 (untabulated now) is skipped; D19 + D16 (1940 mm2) passes.
    EXPECT_EQ(Try_Haikin(*d, data::RebarCell{3, 2, 51, 0}, TryMode::MainToo, prompt),
              TryResult::Passed);
    EXPECT_EQ(bars(*d, 3, 2, 51), (Bars{19, 16}));
    EXPECT_DOUBLE_EQ(d->TekkinAs(3, 2, 51, 0), 19.40);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(d->HaikinMiKeisan(3, 2, 51, 0), 0);
}

// ---------------------------------------------------------------------------
// The rules on a small caisson.

// Design moments (kN·m per metre) that give each rule something to do:
//  - location 1 (span rule): at every point Ⅰ 200, Ⅰ’ 100, Ⅱ 280, Ⅲ and Ⅲ’ 50;
//  - location 2 (span rule): point 1 line Ⅱ 900, beyond every bar of the rules;
//  - location 3 (uniform rule): 50 everywhere, 280 at point 4 line Ⅱ;
//  - location 43 (largest-area rule): 200 at point 3 line Ⅱ;
//  - location 44 (pull-out rule): pull-out force T = 300 kN/m;
//  - location 53 (mid-point rule): line Ⅰ 280 at point 1, 100 at point 3,
//    50 at points 2, 4 and 5.
void ruleMoments(data::DesignData& d) {
    const double wall[6] = {0, 200, 280, 50, 100, 50};
    for (int p = 1; p <= 7; ++p) {
        for (int l = 1; l <= 5; ++l) {
            setMoment(d, p, l, 1, kUltimate, wall[l]);
            setMoment(d, p, l, 3, kUltimate, p == 4 && l == 2 ? 280 : 50);
        }
    }
    setMoment(d, 1, 2, 2, kUltimate, 900);
    setMoment(d, 3, 2, 43, kUltimate, 200);
    d.NukedashiKajuu(2).Td = 300;
    d.NukedashiKajuu(2).Kbn = 1;
    d.NukedashiHani = data::NukedashiHaniKbn::Teiban;
    const double slab[6] = {0, 280, 50, 100, 50, 50};
    for (int p = 1; p <= 5; ++p) setMoment(d, p, 1, 53, kUltimate, slab[p]);
}

using Snapshot = std::map<std::tuple<int, int, int, int>, Bars>;
Snapshot snapshot(const data::DesignData& d) {
    Snapshot s;
    for (int set = 0; set <= 1; ++set)
        for (int loc = 0; loc <= 82; ++loc)
            for (int p = 1; p <= 9; ++p)
                for (int l = 1; l <= 5; ++l) s[{loc, set, p, l}] = bars(d, p, l, loc, set);
    return s;
}

TEST(CalRuleHaikin, MovesTheBarsTheRulesAskForAndNoOthers) {
    auto d = ruleCaisson();
    ruleMoments(*d);
    ScriptedPrompt prompt;  // the over-limit question of location 2: Yes
    ASSERT_TRUE(Cal_HaikinAll(*d, CalcKind::Automatic, prompt).done);
    // The automatic arrangement, cell by cell (header).
    EXPECT_EQ(bars(*d, 1, 1, 1), (Bars{16, 19}));
    EXPECT_EQ(bars(*d, 1, 4, 1), (Bars{13, 13}));
    EXPECT_EQ(bars(*d, 1, 2, 1), (Bars{19, 22}));
    EXPECT_EQ(bars(*d, 1, 3, 1), (Bars{13, 0}));
    EXPECT_EQ(bars(*d, 1, 2, 2), (Bars{41, 41}));  // the largest, after the question
    // The pull-out needs As ≥ 1.1·1.1·300000/345 = 1052 mm2 at point 1: D19.
    EXPECT_EQ(bars(*d, 1, 1, 44), (Bars{19, 0}));
    EXPECT_EQ(bars(*d, 3, 1, 53), (Bars{13, 13}));

    Snapshot expected = snapshot(*d);
    const std::size_t before = prompt.asked.size();
    std::vector<data::RebarCell> failures;
    for (int loc : RuleHaikinOrder(d->Shitsusuu(data::ShitsusuuIchi::Chokkaku))) {
        const RuleHaikinResult r = Cal_RuleHaikin(*d, {loc, 0}, prompt);
        failures.insert(failures.end(), r.failures.begin(), r.failures.end());
    }

    // Location 1: the main size of Ⅰ and Ⅰ’ (D16) is raised by Ⅱ to D19 (D16
    // + D22 fails); Ⅲ and Ⅲ’ take D19 alone; Ⅰ keeps its D19 second bar
    // (D19 + D19 0.82) and Ⅰ’ its D13 (D19 + D13 0.56).
    for (int p = 1; p <= 7; ++p) {
        expected[{1, 0, p, 1}] = {19, 19};
        expected[{1, 0, p, 2}] = {19, 22};
        expected[{1, 0, p, 3}] = {19, 0};
        expected[{1, 0, p, 4}] = {19, 13};
        expected[{1, 0, p, 5}] = {19, 0};
    }
    // Location 3: D13 until point 4 line Ⅱ needs D19 + D22; then one main
    // size D19 everywhere (lines Ⅰ to Ⅲ), with the second bar of that cell.
    for (int p = 1; p <= 7; ++p)
        for (int l = 1; l <= 3; ++l) expected[{3, 0, p, l}] = {19, p == 4 && l == 2 ? 22 : 0};
    // Location 43: the bars of the cell with the largest area everywhere.
    for (int p = 1; p <= 7; ++p)
        for (int l = 1; l <= 3; ++l) expected[{43, 0, p, l}] = {16, 19};
    // Location 44: the bond part at point 1 takes the lower limit D13 with a
    // second bar: D13 + D13 gives Tud = 1014·345/1.1 = 318.0 kN (ratio 1.04),
    // D13 + D16 408.0 kN (0.81). The other points keep the lower limit.
    for (int l = 1; l <= 3; ++l) expected[{44, 0, 1, l}] = {13, 16};
    // Location 53, line Ⅰ: point 3 has D13 + D13; point 1 needs D19 + D22, so
    // D19 is the main size of the line, point 3 keeping its D13.
    expected[{53, 0, 1, 1}] = {19, 22};
    for (int p : {2, 4, 5}) expected[{53, 0, p, 1}] = {19, 0};
    expected[{53, 0, 3, 1}] = {19, 13};
    // Location 2 keeps the automatic bars: no bars of the rules carry 900.

    const Snapshot after = snapshot(*d);
    for (const auto& [key, b] : expected) {
        const auto [loc, set, p, l] = key;
        EXPECT_EQ(after.at(key), b)
            << "location " << loc << " set " << set << " point " << p << " line " << l;
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], (data::RebarCell{1, 2, 2, 0}));  // point 1, line Ⅱ of location 2
    // The engineer is told once, naming the location.
    std::vector<std::string> told;
    for (std::size_t i = before; i < prompt.asked.size(); ++i) {
        told.push_back(prompt.asked[i].text);
        EXPECT_EQ(prompt.asked[i].icon, PromptIcon::Exclamation);
    }
    EXPECT_EQ(told, std::vector<std::string>{"ルール付加の配筋不能です。BNo = 2"});
    // The failed cell has the area of its own bars again: D41 + D41.
    EXPECT_DOUBLE_EQ(d->TekkinAs(1, 2, 2, 0), 107.17);

    // The corrected arrangement keeps these bars and verifies every check
    // point but location 2.
    ASSERT_TRUE(Cal_HaikinAll(*d, CalcKind::Corrected, prompt).done);
    EXPECT_EQ(snapshot(*d), after);
    for (auto [loc, set] : hanteiCheckPoints(*d))
        EXPECT_EQ(Chk_HaikinHantei(*d, data::RebarLocation{loc, set}, Saikeisan::Nashi, prompt),
                  loc == 2 ? data::HanteiKbn::NG : data::HanteiKbn::OK)
            << "location " << loc;
}

// With the pull-out acting on the whole partition every point of the
// vertical bars takes the main size of the bond part.
TEST(CalRuleHaikin, ThePullOutOnTheWholePartitionRulesEveryPoint) {
    auto d = ruleCaisson();
    ruleMoments(*d);
    d->NukedashiHani = data::NukedashiHaniKbn::Zentai;
    ScriptedPrompt prompt;
    ASSERT_TRUE(Cal_HaikinAll(*d, CalcKind::Automatic, prompt).done);
    EXPECT_EQ(bars(*d, 5, 2, 44), (Bars{19, 0}));
    Cal_RuleHaikin(*d, {44, 0}, prompt);
    for (int p = 1; p <= 7; ++p)
        for (int l = 1; l <= 3; ++l) EXPECT_EQ(bars(*d, p, l, 44), (Bars{13, 16})) << p << l;
}

// The largest-area rule takes the first of two cells with the same area,
// in the order point 1 line Ⅰ, point 1 line Ⅱ, ...
TEST(CalRuleHaikin, TheLargestAreaRuleTakesTheFirstOfEqualAreas) {
    auto d = ruleCaisson();
    ScriptedPrompt prompt;
    for (int p = 1; p <= 7; ++p)
        for (int l = 1; l <= 3; ++l) {
            setBars(*d, p, l, 45, {13, 0});
            d->TekkinAs(p, l, 45, 0) = 5.07;
        }
    setBars(*d, 2, 3, 45, {22, 0});
    d->TekkinAs(2, 3, 45, 0) = 15.48;
    setBars(*d, 6, 1, 45, {13, 19});
    d->TekkinAs(6, 1, 45, 0) = 15.48;
    ASSERT_TRUE(Cal_RuleHaikin(*d, {45, 0}, prompt).ruled);
    for (int p = 1; p <= 7; ++p)
        for (int l = 1; l <= 3; ++l) {
            EXPECT_EQ(bars(*d, p, l, 45), (Bars{22, 0}));
            EXPECT_DOUBLE_EQ(d->TekkinAs(p, l, 45, 0), 15.48);
        }
}

TEST(CalRuleHaikin, LeavesAloneWhatTheCaissonLacksAndWhatHasNoRule) {
    auto d = ruleCaisson();  // a standard caisson, 2 × 2 rooms, room-layout code 1
    ScriptedPrompt prompt;
    ASSERT_TRUE(Cal_HaikinAll(*d, CalcKind::Automatic, prompt).done);
    struct Case {
        int loc, set;
        bool ruled;
    } cases[] = {
        {0, 0, false},                                   // the footing has no rule
        {1, 0, true},   {5, 0, true},                    // several rooms across: part 2 exists
        {13, 0, false}, {21, 0, false}, {32, 0, false},  // head parts
        {51, 0, true},  {58, 0, true},  {59, 0, false},  // rooms 1, 2; not 3
        {51, 1, false},                                  // the head direction of a standard caisson
        {43, 0, true},  {46, 0, true},  {47, 0, false},  // no location 47
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cal_RuleHaikin(*d, {c.loc, c.set}, prompt).ruled, c.ruled)
            << c.loc << "/" << c.set;
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = 1;
    EXPECT_FALSE(Cal_RuleHaikin(*d, {43, 0}, prompt).ruled);
    EXPECT_FALSE(Cal_RuleHaikin(*d, {44, 0}, prompt).ruled);
    EXPECT_TRUE(Cal_RuleHaikin(*d, {45, 0}, prompt).ruled);
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) =
        1;  // one room across: part 2 and partitions 45, 46 are left
    EXPECT_FALSE(Cal_RuleHaikin(*d, {5, 0}, prompt).ruled);
    EXPECT_FALSE(Cal_RuleHaikin(*d, {46, 0}, prompt).ruled);
    EXPECT_TRUE(Cal_RuleHaikin(*d, {9, 0}, prompt).ruled);
}

// The command visits the locations in its order: for three rooms across the
// face line the slab calls are 53, 57, 61, 51, 55, 59 and later 54, 58, 62,
// 52, 56, 60.
TEST(RuleHaikinOrderTest, FollowsTheLocationGroupsInOrder) {
    const std::vector<int> expected = {1,  5,  9,  13, 17, 21, 25, 29, 3,  7,  11, 15,
                                       19, 23, 27, 31, 43, 45, 44, 46, 53, 57, 61, 51,
                                       55, 59, 2,  6,  10, 14, 18, 22, 26, 30, 4,  8,
                                       12, 16, 20, 24, 28, 32, 54, 58, 62, 52, 56, 60};
    EXPECT_EQ(RuleHaikinOrder(3), expected);
    // 16 + 4 + 2n + 16 + 2n locations.
    EXPECT_EQ(RuleHaikinOrder(1).size(), 40u);
    EXPECT_EQ(RuleHaikinOrder(5).size(), 56u);
}

// ---------------------------------------------------------------------------
// The command.

TEST(RunRuleHaikinCommand, RulesBetweenTheTwoRunsAndStopsWhenTheFirstFails) {
    auto d = ruleCaisson();
    std::vector<std::pair<CalcKind, int16_t>> runs;
    std::vector<int> ruled;
    auto calculate = [&](bool ok) {
        return [&, ok](CalcKind k) {
            runs.emplace_back(k, d->RuleHaikinPass);
            return ok;
        };
    };
    auto rule = [&](int loc) {
        ruled.push_back(loc);
        return RuleHaikinResult{};
    };
    auto r = RunRuleHaikinCommand(*d, calculate(true), rule);
    EXPECT_TRUE(r.firstRun);
    EXPECT_TRUE(r.secondRun);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], std::make_pair(CalcKind::Automatic, data::RuleHaikinKbn::Ikkaime));
    EXPECT_EQ(runs[1], std::make_pair(CalcKind::Corrected, data::RuleHaikinKbn::Nikaime));
    EXPECT_EQ(ruled, RuleHaikinOrder(2));
    EXPECT_EQ(d->RuleHaikinPass, data::RuleHaikinKbn::Nashi);

    runs.clear();
    ruled.clear();
    r = RunRuleHaikinCommand(*d, calculate(false), rule);
    EXPECT_FALSE(r.firstRun);
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_TRUE(ruled.empty());
    EXPECT_EQ(d->RuleHaikinPass, data::RuleHaikinKbn::Nashi);
}

// The whole command on the bundled quay wall: both calculations end with
// rebar results, every ruled location follows its rule, and every check
// point of the corrected calculation is satisfied.
TEST(RunRuleHaikinCalculation, RulesTheQuayWallSample) {
    zuv::test::TempDir work;
    auto d = zuv::test::openSample("quay_wall.zuv", work.path());
    ScriptedPrompt prompt;
    CalcFrontEnd frontEnd;
    FixedClock clock(DateTime{2026, 12, 12, 10, 0, 0});
    std::vector<CalcResult> runs;
    const auto r = RunRuleHaikinCalculation(*d, frontEnd, prompt, clock, runs);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].status, CalcStatus::Calculated) << runs[0].message;
    EXPECT_EQ(runs[1].status, CalcStatus::Calculated) << runs[1].message;
    EXPECT_TRUE(r.firstRun && r.secondRun);
    EXPECT_TRUE(r.failures.empty());
    EXPECT_EQ(d->RuleHaikinPass, data::RuleHaikinKbn::Nashi);
    const auto ends = std::count_if(prompt.asked.begin(), prompt.asked.end(),
                                    [](const PromptRequest& q) { return q.text == "計算終了"; });
    EXPECT_EQ(ends, 1);

    const int points = d->MomentBunkatsu + 1;
    const int rooms = d->Shitsusuu(data::ShitsusuuIchi::Chokkaku);
    // Span rule: one main size at each point of a horizontal wall location.
    for (int loc : {1, 2, 5, 6, 9, 10, 17, 18})
        for (int p = 1; p <= points; ++p)
            for (int l = 2; l <= 5; ++l)
                EXPECT_EQ(d->HaikinKei(p, l, loc, 0), d->HaikinKei(p, 1, loc, 0))
                    << loc << " " << p << " " << l;
    // Uniform rule: one main size over a vertical wall location.
    for (int loc : {3, 4, 7, 8, 11, 12, 19, 20})
        for (int p = 1; p <= points; ++p)
            for (int l = 1; l <= 3; ++l)
                EXPECT_EQ(d->HaikinKei(p, l, loc, 0), d->HaikinKei(1, 1, loc, 0)) << loc;
    // Slab: the span rule across, the mid-point rule along the face line.
    for (int k = 0; k < rooms; ++k) {
        for (int loc : {51 + 4 * k, 52 + 4 * k})
            for (int p = 1; p <= 5; ++p)
                for (int l = 2; l <= 3; ++l)
                    EXPECT_EQ(d->HaikinKei(p, l, loc, 0), d->HaikinKei(p, 1, loc, 0)) << loc;
        for (int loc : {53 + 4 * k, 54 + 4 * k})
            for (int l = 1; l <= 3; ++l)
                for (int p = 1; p <= 5; ++p)
                    EXPECT_EQ(d->HaikinKei(p, l, loc, 0), d->HaikinKei(3, l, loc, 0)) << loc;
    }
    d->SikiiTi = 1.0;
    for (auto [loc, set] : hanteiCheckPoints(*d))
        EXPECT_NE(Chk_HaikinHantei(*d, data::RebarLocation{loc, set}, Saikeisan::Nashi, prompt),
                  data::HanteiKbn::NG)
            << "location " << loc << " set " << set;
}

}  // namespace
}  // namespace zuv::design::rules
