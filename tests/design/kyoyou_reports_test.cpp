// The reports of the allowable-stress method on the bundled breakwater trunk
// caisson (samples/breakwater_h11.zuv, H11): the design conditions, the
// floating and installation sections of the design loads with their figures,
// the member design and its check files, and the whole chain through the
// calculation command.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "data/calc_prep.h"
#include "data/codes.h"
#include "data/control_snapshot.h"
#include "data/effective_depth.h"
#include "data/number_text.h"
#include "data/rebar_names.h"
#include "data/report_file.h"
#include "design/allowable_stress/kyoyou_reports.h"
#include "design/allowable_stress/slab_wave_loads.h"
#include "design/allowable_stress/state_figures.h"
#include "design/calc_driver.h"
#include "design/rebar_rules/hantei.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/text_file.h"
#include "support/decimal_comma_locale.h"
#include "support/figure_reader.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace zuv::design::kyoyou {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;

const FixedClock kReportClock({2026, 12, 12, 9, 5, 0});

std::vector<std::string> lines(const fs::path& f) { return readTextLines(f); }

// The index of `line` in `v`, or -1.
long find(const std::vector<std::string>& v, const std::string& line, std::size_t from = 0) {
    for (std::size_t i = from; i < v.size(); ++i)
        if (v[i] == line) return static_cast<long>(i);
    return -1;
}

class KyoyouSample : public ::testing::Test {
  protected:
    zuv::test::TempDir dir;
    std::unique_ptr<data::DesignData> d = zuv::test::openSample("breakwater_h11.zuv", dir.path());
    // What the calculation command prepares before the reports.
    void prepare() {
        ScriptedPrompt prompt;
        data::DeriveFootingSides(*d);
        data::DeriveTekkinPitch(*d);
        data::Set_HaikinName(*d);
        ASSERT_GE(data::Cal_YuukouAtsu(*d, prompt), 0);
        data::Set_HaikinShoki(*d, data::controlSnapshotFromModel(*d));
        d->JoujiName = "常時";
    }
    // A whole calculation, answered by `prompt`, before the pull-out of the
    // horizontal partition bars (location 43) is edited: the standard pitch
    // 20 cm and the sample's T = 369.35 kN/m that the tests work from.
    void calculateForThePullOut(ScriptedPrompt& prompt) {
        CalcFrontEnd headless;
        ASSERT_EQ(RunCalculation(*d, CalcKind::Automatic, headless, prompt, kReportClock).status,
                  CalcStatus::Calculated);
        ASSERT_DOUBLE_EQ(d->TekkinPitch, 20.0);
        ASSERT_DOUBLE_EQ(d->NukedashiKajuu(1).Td, 369.35);
    }
    // A pull-out force on the horizontal partition bars and the stress the
    // report prints for it.
    struct PullOutStress {
        double T;           // kN/m
        const char* sigma;  // σst = T / As, (8, 1)
        bool fails;         // σst >= σsa
    };
    // With σsa `sigmaSa` and D19 alone (14.33 cm2) in every cell of location
    // 43, after a whole calculation: each case's stress is judged as given
    // and printed as given in K4.pdt and, when `inCheckFile`, in
    // Chk_SyousaKyoN.csv.
    void expectPullOutStresses(double sigmaSa, const std::vector<PullOutStress>& cases,
                               bool inCheckFile);
};

// --- K1.pdt -----------------------------------------------------------------------

TEST_F(KyoyouSample, DesignConditionsReport) {
    prepare();
    const auto v = lines(Out_K1Kyo(*d, kReportClock));
    ASSERT_GE(v.size(), 10u);
    EXPECT_EQ(v[0], "設計条件");
    EXPECT_EQ(v[1], "  26  12  12   9   5   0          K1.pdt");
    EXPECT_EQ(v[2], "$M0 設計条件");
    EXPECT_EQ(v[3], "$1  k1b.pfm");  // a breakwater
    // Levels: the sign character, then the magnitude (7, 3).
    EXPECT_EQ(v[4], "00  ＋  2.500");
    EXPECT_EQ(v[6], "02  － 17.000");
    EXPECT_EQ(v[7], "72  ＋  1.600");  // H.W.L of a breakwater
    EXPECT_THAT(v, Contains("73  M.W.L"));
    EXPECT_THAT(v, Contains("74  ＋  0.800"));
    EXPECT_THAT(v, Contains("04  ±  0.000"));
    // A standard caisson: the wall name alone, no head-side lines.
    EXPECT_THAT(v, Contains("182 法線直角方向側壁"));
    EXPECT_EQ(find(v, "184 (m)"), -1);
    EXPECT_THAT(v, Contains("173   10.800"));  // front wall wave height (8, 3)
    EXPECT_THAT(v, Contains("06     24.50"));  // reinforced concrete (8, 2)
    EXPECT_THAT(v, Contains("12     180.0"));  // σsa (8, 1)
    EXPECT_THAT(v, Contains("14      0.39"));  // τa (8, 2)
    EXPECT_THAT(v, Contains("15     7.0"));    // outer cover 0.07 m in cm (6, 1)
    EXPECT_THAT(v, Contains("31    10.0"));    // footing lower cover
    // Bar limits in the plain number form: D29 and D13.
    EXPECT_THAT(v, Contains("18   29 "));
    EXPECT_THAT(v, Contains("19   13 "));
    EXPECT_THAT(v, Contains("20    20.0"));  // pitch group 3: 20 cm, half 10
    EXPECT_THAT(v, Contains("21    10.0"));
    EXPECT_EQ(v.back(), "22   0.60");
}

TEST_F(KyoyouSample, DesignConditionsOfAQuayWallWithoutFootingOrArbitraryLevel) {
    d->Kouzou = data::KouzouKbn::Keisengan;
    d->Hyoukou(data::HyoukouIchi::RWL) = 0.6;
    d->KihonJouken.NiniChouiName.clear();
    d->FootingData(0).Kbn = data::FootingKbn::Nashi;
    d->Teitou = data::TeitouKbn::Teitou;
    const auto v = lines(Out_K1Kyo(*d, kReportClock));
    EXPECT_EQ(v[3], "$1  k1k.pfm");
    EXPECT_EQ(v[7], "72  ＋  0.600");  // R.W.L of a quay wall
    EXPECT_EQ(find(v, "75  (m)"), -1);
    EXPECT_THAT(v, Contains("31  ------"));
    EXPECT_THAT(v, Contains("32  ------"));
    // A head caisson appends the end names and adds wall 3.
    EXPECT_THAT(v, Contains("182 法線直角方向側壁堤頭側"));
    EXPECT_THAT(v, Contains("183 法線直角方向側壁堤幹側"));
    EXPECT_THAT(v, Contains("184 (m)"));
}

// The loads and the stress checks use the unit weights, the allowable
// stresses and K0 as they are held, and a data file may hold more decimals
// than their boxes take (0.01 kN/m3, 0.1 and 0.01 N/mm2, 0.01): such a value
// prints with the decimals it has, in its field or wider; one the field's
// decimals show prints as before.
TEST_F(KyoyouSample, DesignConditionsPrintTheEnteredValuesAsTheyAreUsed) {
    struct Case {
        double g1, sigmaSa, sigmaCa, tauA, k0;
        std::vector<std::string> lines;
    } cases[] = {
        {24.525,
         176.25,
         9.05,
         0.455,
         0.605,
         {"06    24.525", "12    176.25", "13      9.05", "14     0.455", "22  0.605"}},
        {24.5,
         180.0,
         9.0,
         0.39,
         0.6,
         {"06     24.50", "12     180.0", "13       9.0", "14      0.39", "22   0.60"}},
        {23.0,
         160.125,
         8.5,
         0.4,
         0.5,
         {"06     23.00", "12   160.125", "13       8.5", "14      0.40", "22   0.50"}},
    };
    prepare();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        d->KihonJouken.TaniJuuryou(1) = c.g1;
        d->KihonJouken.KyoyouOuryoku(1) = c.sigmaSa;
        d->KihonJouken.KyoyouOuryoku(2) = c.sigmaCa;
        d->KihonJouken.KyoyouOuryoku(3) = c.tauA;
        d->ChuuzumeSeishiDoatsuKeisuu = c.k0;
        const auto v = lines(Out_K1Kyo(*d, kReportClock));
        for (const auto& line : c.lines) EXPECT_THAT(v, Contains(line));
    }
}

// --- K2.pdt: floating and installation states --------------------------------------

TEST_F(KyoyouSample, FloatingAndInstallationSectionsOfTheDesignLoads) {
    // Draught 12.0 m in a caisson 19.5 m high: freeboard 7.5 m, taken as 1.0.
    //   side wall at the slab mid-depth: (1.0 + 12.0 − 0.8/2) × 10.1 = 127.26
    //   Sf = (1.0 + 12.0) × 10.1 = 131.30 (no friction mat)
    //   slab weight −24.5 × 0.8 = −19.60; design load 131.30 − 19.60 = 111.70
    //   installation: 10.1 / 1.5 = 6.733 -> 6.73 (long-term load)
    prepare();
    const auto v = lines(Out_K2Kyo(*d, kReportClock).at(0));
    const long f = find(v, "$M1 浮遊時");
    ASSERT_GE(f, 0);
    EXPECT_EQ(v[f + 1], "$0  浮K1.pfm");
    EXPECT_EQ(v[f + 2], "10    127.26");
    EXPECT_EQ(v[f + 3], "00  12.000");
    EXPECT_EQ(v[f + 4], "20  1.000");
    EXPECT_EQ(v[f + 6], "13    131.30");
    EXPECT_EQ(v[f + 14], "14    -19.60");
    EXPECT_EQ(v[f + 18], "34    111.70");
    EXPECT_EQ(v[f + 19], "$0                   K浮遊時図.pzk");
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuSokuheki), 127.26);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeiban), 111.70);
    EXPECT_EQ(d->SokuhekiKajuu(1).Goukei.Mei, "浮遊時");
    const long s = find(v, "$M1 据付時");
    ASSERT_GT(s, f);
    EXPECT_EQ(v[s + 2], "$0  据付a.pfm");
    EXPECT_EQ(v[s + 3], "02      6.73");
    EXPECT_EQ(v[s + 6], "$0                   K据付時図.pzk");
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::SuetsukeKakuheki), 6.73);
    // Every figure the report names was written.
    std::set<std::string> missing;
    const std::regex ref(R"(\S+\.pzk)");
    for (const auto& line : v)
        for (std::sregex_iterator it(line.begin(), line.end(), ref), end; it != end; ++it)
            if (!fs::exists(dir / it->str())) missing.insert(it->str());
    EXPECT_TRUE(missing.empty()) << *missing.begin();
}

// The floating and installation loads take the unit weights as they are
// held, and a data file may hold more decimals than their boxes take (0.01
// kN/m3): the report prints such a weight with the decimals it has, in 6
// columns or wider, and one of two decimals as before.
TEST_F(KyoyouSample, TheConstructionStatesPrintTheUnitWeightsAsHeld) {
    struct Case {
        double gw, gc, gb1, gb2, gm;
        std::vector<std::string> floating;  // 浮K fields 02 04 07 61 40
        const char* installation;           // 据付 field 00
    } cases[] = {
        {10.125,
         24.525,
         18.05,
         20.125,
         19.005,
         {"02  10.125", "04  24.525", "07   18.05", "61  20.125", "40  19.005"},
         "00  10.125"},
        {10.1,
         24.5,
         18.0,
         20.0,
         19.0,
         {"02   10.10", "04   24.50", "07   18.00", "61   20.00", "40   19.00"},
         "00   10.10"},
    };
    prepare();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.installation);
        auto& g = d->KihonJouken.TaniJuuryou;
        g(data::TaniJuuryouIchi::Kaisui) = c.gw;
        g(data::TaniJuuryouIchi::Konkuriito) = c.gc;
        g(data::TaniJuuryouIchi::Ballast1Fuyuu) = c.gb1;
        g(data::TaniJuuryouIchi::Ballast2Fuyuu) = c.gb2;
        g(data::TaniJuuryouIchi::Mat) = c.gm;
        const auto v = lines(Out_K2Kyo(*d, kReportClock).at(0));
        const long f = find(v, "$M1 浮遊時");
        const long s = find(v, "$M1 据付時");
        ASSERT_GE(f, 0);
        ASSERT_GT(s, f);
        const std::vector<std::string> floating(v.begin() + f, v.begin() + s);
        for (const auto& line : c.floating) EXPECT_THAT(floating, Contains(line));
        EXPECT_THAT(std::vector<std::string>(v.begin() + s, v.end()), Contains(c.installation));
    }
}

TEST_F(KyoyouSample, WithoutDraughtTheReportStartsAtTheInstallationState) {
    d->Hyoukou(data::HyoukouIchi::Kissui) = 0.0;
    prepare();
    const auto v = lines(Out_K2Kyo(*d, kReportClock).at(0));
    EXPECT_THAT(std::vector<std::string>(v.begin() + 2, v.begin() + 5),
                ElementsAre("$M0 設計荷重", "$1  1行.pfm", "$M1 据付時"));
    EXPECT_EQ(d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuSokuheki), 0.0);
    EXPECT_EQ(d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeiban), 0.0);
}

// --- The floating-state and installation-state figures ----------------------------

struct StateFigureCase {
    int method;
    std::size_t lines, texts, arrows, rectangles;
};

class StateFigures : public KyoyouSample, public ::testing::WithParamInterface<StateFigureCase> {};

TEST_P(StateFigures, FloatingFigureIsTheFixedSchematicWithTheValues) {
    const auto c = GetParam();
    // The values come from the derivation handed over, built here by hand;
    // whatever an earlier derivation left in the model is not drawn.
    d->KajuuWork(data::KajuuWorkIchi::FuyuuSokuheki) = 99.0;
    d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeiban) = 99.0;
    d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeibanSiyou) = 99.0;
    d->KajuuFormat = "0.000";
    {
        data::ReportFile r(dir.path(), "K2.pdt", "設計荷重", kReportClock);
        Out_ZuFuyuu(*d, r, c.method, {127.26, 111.7, -5.5});
        r.close();
    }
    EXPECT_THAT(lines(dir / "K2.pdt"), Contains("$0                   K浮遊時図.pzk"));
    const auto fig = zuv::test::parseFigureFile(dir / kFuyuuZu);
    EXPECT_EQ(fig.title, "K浮遊時図.pzk");
    EXPECT_EQ(fig.size, "46 30");
    EXPECT_EQ(fig.count('L'), 10u);
    EXPECT_EQ(fig.count('Q'), 1u);
    EXPECT_EQ(fig.count('Y'), 8u);
    EXPECT_EQ(fig.count('K'), c.texts);
    // The outer face of the wall and the load block.
    EXPECT_THAT(fig.all('L')[4].tokens, ElementsAre(1500, 500, 1500, 2050, 0, 1));
    EXPECT_THAT(fig.all('Q')[0].tokens, ElementsAre(1500, 2050, 500, 2400, 0, 1));
    EXPECT_THAT(fig.all('Y')[7].tokens, ElementsAre(1900, 1700, 1500, 1700, 25, 50, 1));
    if (c.method == data::SekkeiHouhouKbn::Kyoyou) {
        // 1600 + 37.5 = 1637.5 -> 1638, 2050 + 37.5 -> 2088, 2400 − 37.5 -> 2362.
        ASSERT_NE(fig.text("127.260"), nullptr);
        EXPECT_THAT(fig.text("127.260")->tokens, ElementsAre(1638, 2088, 75, 75, 0, 3));
        EXPECT_THAT(fig.all('K')[1].tokens, ElementsAre(1500, 2362, 75, 75, 90, 3));
        EXPECT_EQ(fig.all('K')[2].text, "111.700");
    } else {
        ASSERT_NE(fig.text("Sf = 127.260"), nullptr);
        EXPECT_THAT(fig.text("Sf = 127.260")->tokens, ElementsAre(1525, 2088, 75, 75, 0, 3));
        ASSERT_NE(fig.text("終局時 111.700 使用時 -5.500"), nullptr);
    }
    for (const auto& k : fig.all('K')) EXPECT_EQ(k.text.find("99.000"), std::string::npos);
}

TEST_P(StateFigures, InstallationFigureEndsItsPanelByMethodAndOption) {
    const auto c = GetParam();
    // Leftovers of another derivation, not drawn: the loads come as values.
    d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::SuetsukeKakuheki) = 99.0;
    d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::SuetsukeKakuhekiSiyou) = 99.0;
    d->KajuuFormat = "0.00";
    for (int sw : {1, 2}) {
        d->SuetsukeKajuuSw = static_cast<int16_t>(sw);
        {
            data::ReportFile r(dir.path(), "K2.pdt", "設計荷重", kReportClock);
            Out_ZuSuetsuke(*d, r, c.method, {6.73, 4.5});
            r.close();
        }
        const auto fig = zuv::test::parseFigureFile(dir / kSuetsukeZu);
        EXPECT_EQ(fig.size, "46 30");
        EXPECT_EQ(readTextLines(dir / kSuetsukeZu).size(), c.lines);
        EXPECT_EQ(fig.count('Y'), c.arrows + 1);  // and the dimension arrow
        EXPECT_EQ(fig.count('Q'), c.rectangles);
        // The long-term panel of the allowable-stress method is 135 wide.
        const long edge = c.method == data::SekkeiHouhouKbn::Kyoyou && sw == 1 ? 2135 : 2200;
        EXPECT_THAT(fig.all('Q')[0].tokens, ElementsAre(2000, 500, edge, 2000, 0, 1));
        // Base line to 2200, or 2800 with the limit-state second panel.
        const long base = c.method == data::SekkeiHouhouKbn::Genkai ? 2800 : 2200;
        EXPECT_THAT(fig.all('L')[24].tokens, ElementsAre(500, 2000, base, 2000, 0, 1));
        // The dimension text: 625 + 5 × 37.5 / 2 = 718.75 -> 719.
        ASSERT_NE(fig.text("1.000"), nullptr);
        EXPECT_THAT(fig.text("1.000")->tokens, ElementsAre(550, 719, 75, 75, 90, 3));
        ASSERT_NE(fig.text("6.73"), nullptr);
        EXPECT_THAT(fig.text("6.73")->tokens, ElementsAre(2000, 2088, 75, 75, 0, 3));
        EXPECT_NE(fig.text(c.method == 0 ? "設計荷重" : "終局時"), nullptr);
        if (c.method == data::SekkeiHouhouKbn::Genkai) { EXPECT_NE(fig.text("4.50"), nullptr); }
        EXPECT_EQ(fig.text("99.00"), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(BothMethods, StateFigures,
                         ::testing::Values(StateFigureCase{0, 50, 3, 10, 1},
                                           StateFigureCase{1, 60, 2, 15, 2}));

// --- Bottom-slab loads of a wave combination -----------------------------------------

TEST_F(KyoyouSample, WaveCombinationWithoutReactionWidthIsTheTemplate) {
    prepare();
    d->HanryokuData(1, 0).Haba = 0.0;
    Set_TeibanKajuuKyo(*d, 1, 0);
    EXPECT_EQ(d->TeibanSekkeiKajuuW, d->TeibanKajuuHina);
    EXPECT_EQ(d->TeibanYouatsu, d->TeibanKajuuHina);
}

TEST_F(KyoyouSample, WaveCombinationSumsItsComponents) {
    // Wave crest at H.W.L on the sample. In a room (segment 2) away from the
    // reaction's end, W' = U + R' + D + F at each end, rounded to 0.01.
    prepare();
    Set_TeibanKajuuKyo(*d, 1, 0);
    const auto& seg = [&](const data::TeibanKajuuRec& r) -> const data::KajuuTenRec& {
        return r.Ten(2);
    };
    for (int k = 0; k <= 1; ++k) {
        const double sum = seg(d->TeibanYouatsu).Chi(k) + seg(d->TeibanHanryokuHarou).Chi(k) +
                           seg(d->TeibanJijuuSekisai).Chi(k) + seg(d->TeibanSeisuiatsu).Chi(k);
        EXPECT_NEAR(seg(d->TeibanGouseiKajuu).Chi(k), sum, 0.0051);
    }
    // Room load: lid 22.6 × 0.5 + sand 18.0 × 18.2 + concrete 24.5 × 0.8
    //   = 11.3 + 327.6 + 19.6 = 358.5, downward.
    EXPECT_DOUBLE_EQ(seg(d->TeibanJijuuSekisai).Chi(0), -358.5);
    // Water under the slab at H.W.L: (1.6 + 17.0) × 10.1 = 187.86.
    EXPECT_DOUBLE_EQ(seg(d->TeibanSeisuiatsu).Chi(0), 187.86);
}

TEST_F(KyoyouSample, WaveCombinationFootingWeightsStandWhereTheirHeightsAre) {
    // Each footing carries its submerged weight by the height where it stands
    // and the surcharge of that position: segment 0 runs from the seaward tip
    // (X0) to the seaward root, segment n + 1 from the landward root to the
    // landward tip. Heights and surcharges differ at all four positions so that
    // a tip/root swap shows. Submerged concrete: 24.5 − 10.1 = 14.4 kN/m3.
    prepare();
    auto& F = d->FootingData(0);
    F.SakiTaka(0) = 0.6;    // seaward tip
    F.NekoneTaka(0) = 1.2;  // seaward root
    F.NekoneTaka(1) = 1.1;  // landward root
    F.SakiTaka(1) = 0.5;    // landward tip
    // Surcharge positions of the H.W.L case: 1 seaward tip, 2 seaward root,
    // 3 landward root, 4 landward tip.
    for (int p = 1; p <= 4; ++p) d->FootingSekisai(p, 1, 0) = 10.0 + p;
    Set_TeibanKajuuKyo(*d, 1, 0);
    const int n = d->Shitsusuu(data::ShitsusuuIchi::Chokkaku);
    const auto& D = d->TeibanJijuuSekisai;
    EXPECT_DOUBLE_EQ(D.Ten(0).Chi(0), -19.64);      // −(14.4 × 0.6 + 11) = −(8.64 + 11)
    EXPECT_DOUBLE_EQ(D.Ten(0).Chi(1), -29.28);      // −(14.4 × 1.2 + 12) = −(17.28 + 12)
    EXPECT_DOUBLE_EQ(D.Ten(n + 1).Chi(0), -28.84);  // −(14.4 × 1.1 + 13) = −(15.84 + 13)
    EXPECT_DOUBLE_EQ(D.Ten(n + 1).Chi(1), -21.2);   // −(14.4 × 0.5 + 14) = −(7.2 + 14)
    // The wave crest at H.W.L bears on the landward 14.2 m only and the
    // footings take neither water pressure nor uplift: at the seaward tip the
    // combined load is the weight alone.
    EXPECT_DOUBLE_EQ(d->TeibanGouseiKajuu.Ten(0).Chi(0), -19.64);
}

// --- The whole chain ----------------------------------------------------------------

TEST_F(KyoyouSample, TheChainWritesEveryReportAndCheckFileWithResolvedFigures) {
    CalcFrontEnd headless;
    ScriptedPrompt prompt;
    const CalcResult r = RunCalculation(*d, CalcKind::Automatic, headless, prompt, kReportClock);
    ASSERT_EQ(r.status, CalcStatus::Calculated) << r.message;
    for (const char* f :
         {"ChkSheet.pdt", "K1.pdt", "K2.pdt", "Pattern.csv", "K3.pdt", "MoSoku.csv", "MoTei.csv",
          "Chk_Mo_So.csv", "Chk_Mo_Te.csv", "K4.pdt", "Chk_SyousaKyoN.csv", "ChkK4.csv"})
        EXPECT_THAT(r.written, Contains(dir / f)) << f;
    // The reports in the order of the chain.
    auto at = [&](const char* f) {
        return std::find(r.written.begin(), r.written.end(), dir / f) - r.written.begin();
    };
    EXPECT_LT(at("K1.pdt"), at("K2.pdt"));
    EXPECT_LT(at("K2.pdt"), at("Pattern.csv"));
    EXPECT_LT(at("Pattern.csv"), at("K3.pdt"));
    EXPECT_LT(at("K3.pdt"), at("MoSoku.csv"));
    EXPECT_LT(at("MoSoku.csv"), at("K4.pdt"));
    // Every figure reference of every report resolves to a written figure;
    // LB_230.pzk is the fixed drawing of the stress template, shipped with
    // the templates.
    const std::regex ref(R"(\S+\.pzk)");
    for (const char* rep : {"K2.pdt", "K3.pdt", "K4.pdt"}) {
        std::size_t refs = 0;
        for (const auto& line : lines(dir / rep))
            for (std::sregex_iterator it(line.begin(), line.end(), ref), end; it != end; ++it) {
                if (it->str() == "LB_230.pzk") continue;
                ++refs;
                EXPECT_TRUE(fs::exists(dir / it->str())) << rep << ": " << it->str();
            }
        EXPECT_GT(refs, 0u) << rep;
    }
    // The side-wall, slab and state figures of the design loads are there.
    const auto k2 = lines(dir / "K2.pdt");
    for (const char* fig : {"K浮遊時図.pzk", "K据付時図.pzk", "K側Uti0.pzk", "KB底W10.pzk",
                            "KD0170.pzk", "KB底Bo終0.pzk"})
        EXPECT_TRUE(fs::exists(dir / fig)) << fig;
    // ChkK4.csv: an empty line, the header, then quoted records.
    const auto chk = lines(dir / "ChkK4.csv");
    ASSERT_GE(chk.size(), 3u);
    EXPECT_EQ(chk[0], "");
    EXPECT_EQ(chk[1], ",\"部材名\",\"M\",\"σs\",\"σc\"");
    EXPECT_THAT(chk[2], ::testing::StartsWith("\"側壁鉛直内側\",\"Ⅰ-1\","));
    // Every bar chosen passes its stresses (the method's own acceptance).
    for (int ichi : {1, 9, 51, 43}) {
        EXPECT_GT(d->HaikinKei(1, 1, ichi, 0), 0) << ichi;
        EXPECT_LT(d->HaikinSigmaSKyo(1, 1, ichi, 0), d->KihonJouken.KyoyouOuryoku(1));
        EXPECT_LT(d->HaikinSigmaCKyo(1, 1, ichi, 0), d->KihonJouken.KyoyouOuryoku(2));
    }
}

TEST_F(KyoyouSample, MemberDesignReportAndItsCheckFiles) {
    CalcFrontEnd headless;
    ScriptedPrompt prompt;
    ASSERT_EQ(RunCalculation(*d, CalcKind::Automatic, headless, prompt, kReportClock).status,
              CalcStatus::Calculated);
    const auto v = lines(dir / "K4.pdt");
    ASSERT_GT(v.size(), 100u);
    EXPECT_EQ(v[0], "部材の設計");
    EXPECT_THAT(std::vector<std::string>(v.begin() + 2, v.begin() + 6),
                ElementsAre("$M0 部材の設計", "$1  1行.pfm", "$M1 有効厚", "$0  有効厚a.pfm"));
    // The haunch 0.20 m and ht = 20.0/3 = 6.67 cut down to 6.6 cm, then the
    // covers in cm (4, 1): inner 0.05 m, outer 0.07 m.
    EXPECT_EQ(v[6], "70   20.0");
    EXPECT_EQ(v[7], "71   6.6");
    EXPECT_EQ(v[8], "01   5.0");
    EXPECT_EQ(v[9], "02   7.0");
    // The sections in the order of the report.
    long at = 0;
    for (const char* h :
         {"$M1 応力度計算", "$M1 側壁", "$M1 隔壁", "$M1 底版", "$M1 フーチング",
          "$M1 配筋結果－側壁", "$M1 配筋結果－底版", "$M1 配筋結果－隔壁",
          "$M1 配筋結果－フーチング", "$N1 照査－底版(法直方向の検討)", "$N1 配筋結果－底版"}) {
        const long next = find(v, h, static_cast<std::size_t>(at));
        EXPECT_GT(next, at) << h;
        if (next > at) at = next;
    }
    // A trunk caisson has no head-direction sections.
    EXPECT_EQ(find(v, "$M1 底版－堤幹方向"), -1);
    // The first row of the first table: location 1, line Ⅰ', point 9 (the
    // horizontal wall bars across four rooms take all five lines, Ⅰ first).
    const long t = find(v, "$0  配筋表.pfm");
    ASSERT_GT(t, 0);
    EXPECT_EQ(v[t + 1], "00  Ⅰ 9");
    EXPECT_EQ(v[t + 2], "04  " + data::FormatKeta(8, 2, *d->HaikinMoment(9, 1, 1, 1, 0)));
    EXPECT_EQ(v[t + 9], "09  " + data::FormatKeta(6, 1, d->HaikinSigmaSKyo(9, 1, 1, 0)));

    // The pull-out block of a partition wall in Chk_SyousaKyoN.csv: label,
    // blanks to column 15 (σ counts two bytes), value; σst = T / As_max.
    const auto syousa = lines(dir / "Chk_SyousaKyoN.csv");
    const long p = find(syousa, "法線平行方向側壁との抜け出しによる応力計算");
    ASSERT_GT(p, 0);
    const double T = d->NukedashiKajuu(1).Td;
    EXPECT_EQ(syousa[p + 1], "Td            " + data::FormatKeta(8, 3, T));
    ASSERT_EQ(syousa[p + 3].substr(0, 3), "TAs");
    const double As = std::stod(syousa[p + 3].substr(14));
    // 369.350 kN/m over 20.66 cm2: 369350 / 2066 = 178.78 -> 178.8.
    EXPECT_NEAR(T * 1000.0 / (As * 100.0), std::stod(syousa[p + 4].substr(13)), 0.05);
    EXPECT_EQ(syousa[p + 4].substr(0, 5 + 9), "σst          ");

    // ChkK4.csv: every group whatever the caisson: 8 wall groups, 12 slab
    // groups and 4 partition groups of 9 points (15 cells per slab group).
    const auto chk = lines(dir / "ChkK4.csv");
    EXPECT_EQ(chk.size(), 2u + 4 * 27 + 4 * 45 + 12 * 15 + 4 * 27);
    EXPECT_THAT(chk, Contains(::testing::StartsWith("\"法平隔壁(縦隔壁)水平\",\"Ⅲ-1\",")));
    EXPECT_THAT(chk, Contains(::testing::StartsWith("\"側壁水平内側\",\"Ⅲ'-7\",")));
}

// The bars in the middle of a partition wall lie at half its thickness:
// 0.225 m gives an effective depth of 22.5 / 2 = 11.25 cm, with which Asn and
// the stresses are worked out. Every row of the partition walls' tables and
// the depth block at the head of K4.pdt (fields 14 and 15, no haunch: H/3 =
// 0) print 11.25, and no row reads the 11.3 that would not give them.
TEST_F(KyoyouSample, APartitionWallPrintsTheEffectiveDepthItWasWorkedOutWith) {
    d->Sunpou(data::SunpouIchi::Kakuheki) = 0.225;
    d->Sunpou(data::SunpouIchi::Hanchi) = 0.0;
    CalcFrontEnd headless;
    ScriptedPrompt prompt;
    prompt.setFallback(PromptAnswer::Yes);
    ASSERT_EQ(RunCalculation(*d, CalcKind::Automatic, headless, prompt, kReportClock).status,
              CalcStatus::Calculated);
    const auto v = lines(dir / "K4.pdt");
    EXPECT_THAT(v, Contains("14  11.25"));
    EXPECT_THAT(v, Contains("15  11.25"));
    // The stress tables of the partition walls: 4 groups (both walls,
    // horizontal and vertical bars) of 3 moment lines by 9 points.
    long rows = 0;
    for (const auto& l : v) {
        EXPECT_NE(l, "02   11.3");
        if (l == "02  11.25") ++rows;
    }
    EXPECT_EQ(rows, 4 * 3 * 9);
}

// The stirrups of a footing: Aw and the bar amount take the entered spacing
// and angle as they are held, and a data file may hold more decimals than
// their boxes take (whole millimetres and degrees): the shear table prints
// them with the decimals they have, and as before where they are whole.
TEST_F(KyoyouSample, TheFootingStirrupsPrintTheirSpacingAndAngleAsHeld) {
    struct Case {
        double spacing, angle;
        const char* spacingLine;
        const char* angleLine;
    } cases[] = {
        {212.5, 45.5, "09  212.5", "03  45.5"},  // not 213 and  46
        {250.0, 90.0, "09   250", "03   90"},
        {150.25, 60.0, "09  150.25", "03   60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacingLine);
        d = zuv::test::openSample("breakwater_h11.zuv", dir.path());
        ASSERT_NE(d->FootingData(0).Kbn, data::FootingKbn::Nashi);
        for (int side = 1; side <= 2; ++side)
            d->SendanHokyou(side) = {13, c.spacing, 2.0, c.angle, 0, 253.4};
        CalcFrontEnd headless;
        ScriptedPrompt prompt;
        prompt.setFallback(PromptAnswer::Yes);
        ASSERT_EQ(RunCalculation(*d, CalcKind::Automatic, headless, prompt, kReportClock).status,
                  CalcStatus::Calculated);
        const auto v = lines(dir / "K4.pdt");
        const long h = find(v, "$0  kﾌH2.pfm");
        ASSERT_GT(h, 0);
        EXPECT_EQ(v[static_cast<std::size_t>(h) + 2], c.spacingLine);
        EXPECT_THAT(v, Contains(c.angleLine));
    }
}

// A footing face whose τ exceeds τa needs stirrups. A side without any
// (diameter 0) still gets the stirrup table, with "---" for the bars, the
// required Aw and a provided Aw of 0.00, instead of a shear table that ends
// at a τ above τa. τa = 0.10 N/mm2 lies below every loaded face's τ here.
// Required Aw = s·Ss/(σsa·j·d) at 90°, from the printed S, Sc, j and d:
// the stirrups carry Ss = S − Sc.
TEST_F(KyoyouSample, AFootingNeedingStirrupsItHasNoneShowsTheRequiredArea) {
    ASSERT_NE(d->FootingData(0).Kbn, data::FootingKbn::Nashi);
    d->KihonJouken.KyoyouOuryoku(3) = 0.10;
    const double sa = d->KihonJouken.KyoyouOuryoku(1);  // σsa, N/mm2
    for (int side = 1; side <= 2; ++side) d->SendanHokyou(side) = {0, 250.0, 2.0, 90.0, 0, 0};
    CalcFrontEnd headless;
    ScriptedPrompt prompt;
    prompt.setFallback(PromptAnswer::Yes);
    ASSERT_EQ(RunCalculation(*d, CalcKind::Automatic, headless, prompt, kReportClock).status,
              CalcStatus::Calculated);
    const auto v = lines(dir.path() / "K4.pdt");
    const long h = find(v, "$0  kﾌH2.pfm");
    ASSERT_GT(h, 0);
    const auto at = static_cast<std::size_t>(h);
    EXPECT_EQ(v[at + 1], "08  ---");
    EXPECT_EQ(v[at + 2], "09   250");
    // The value of field `code` in the block starting at line `from`.
    const auto value = [&](std::size_t from, const char* code) {
        for (std::size_t k = from + 1; k < v.size() && v[k][0] != '$'; ++k)
            if (v[k].rfind(code, 0) == 0) return std::stod(v[k].substr(4));
        return -1.0;
    };
    // The shear rows of this side (upper, lower) stand before the stirrup
    // table, its stirrup rows after it, face by face.
    std::size_t shear = 0;
    for (std::size_t k = at; k > 0 && shear == 0; --k)
        if (v[k] == "$0  kﾌ3H.pfm") shear = k;
    ASSERT_GT(shear, 0u);
    int checked = 0;
    std::size_t sRow = shear, aRow = at;
    for (int face = 1; face <= 2; ++face) {
        sRow = static_cast<std::size_t>(find(v, "$0  kﾌ3B.pfm", sRow + 1));
        aRow = static_cast<std::size_t>(find(v, "$0  kﾌB2.pfm", aRow + 1));
        const double dd = value(sRow, "01") * 10.0, j = value(sRow, "03");
        const double tau = value(sRow, "04");
        const double S = value(aRow, "06"), Sc = value(aRow, "01"), Ss = value(aRow, "02");
        const double need = value(aRow, "04"), have = value(aRow, "05");
        EXPECT_EQ(have, 0.0) << face;
        if (tau <= 0.10) continue;
        // Ss = S − Sc (kN); Aw = s·Ss/(σsa·j·d) in mm2, printed in cm2.
        EXPECT_NEAR(Ss, S - Sc, 0.011) << face;
        const double aw = 250.0 * Ss * 1000.0 / (sa * j * dd) / 100.0;
        EXPECT_NEAR(need, aw, 0.02) << face;
        EXPECT_GT(need, 0.0) << face;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(KyoyouSample, MemberForcesReportCorrectsTheTwoCornersOfAStandardCaisson) {
    CalcFrontEnd headless;
    ScriptedPrompt prompt;
    ASSERT_EQ(RunCalculation(*d, CalcKind::Automatic, headless, prompt, kReportClock).status,
              CalcStatus::Calculated);
    const auto v = lines(dir / "K3.pdt");
    EXPECT_EQ(v[0], "各部材に作用する部材力計算");
    EXPECT_EQ(v[3], "$1  k3-ALL.pfm");
    long at = 0;
    for (const char* h : {"$M1 側壁", "$M1 側壁隅角部における不つり合い曲げモーメントの修正",
                          "$M2 法線直角方向側壁と法線平行方向側壁港外側",
                          "$M2 法線直角方向側壁と法線平行方向側壁港内側", "$M1 側壁総括",
                          "$M1 底版", "$M1 底版総括", "$M1 フーチング", "$M1 隔壁"}) {
        const long next = find(v, h, static_cast<std::size_t>(at));
        EXPECT_GT(next, at) << h;
        if (next > at) at = next;
    }
    // Room-layout code below 2: no corner blocks of the fourth wall, whose
    // tables are copies of the corrected near ends.
    EXPECT_EQ(std::count_if(v.begin(), v.end(),
                            [](const std::string& l) {
                                return l.rfind("$M2 ", 0) == 0 &&
                                       l.find("と法線平行方向") != l.npos;
                            }),
              2);
    EXPECT_TRUE(d->SokuhekiBanMoment1(3, 0, 1) == d->SokuhekiBanMoment1(0, 0, 1));
    EXPECT_TRUE(d->SokuhekiBanMoment1(2, 1, 1) == d->SokuhekiBanMoment1(2, 0, 1));
}

// The quay wall of the samples, calculated by the allowable-stress method
// (H11): the rear wall under active earth pressure and the ordinary and
// earthquake states of the slab.
TEST(KyoyouQuayWall, RunsTheEarthPressureAndSlabStatesToTheMemberDesign) {
    zuv::test::TempDir dir;
    auto d = zuv::test::openSample("quay_wall.zuv", dir.path());
    d->SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou;
    d->Kijun2007Sw = 0;
    CalcFrontEnd headless;
    ScriptedPrompt prompt;
    const CalcResult r = RunCalculation(*d, CalcKind::Automatic, headless, prompt, kReportClock);
    ASSERT_EQ(r.status, CalcStatus::Calculated) << r.message;
    const auto k2 = lines(dir / "K2.pdt");
    EXPECT_THAT(k2, Contains("$M2 側壁－主働土圧"));
    for (const char* c : {"常時－主働土圧上載なし", "常時－主働土圧上載あり",
                          "地震時－主働土圧上載なし", "地震時－主働土圧上載あり"})
        EXPECT_THAT(k2, Contains("01    法線平行方向側壁港内側 " + std::string(c)));
    EXPECT_THAT(k2, Contains("$M2 底版・フーチング"));
    EXPECT_EQ(find(k2, "$M2 側壁－波圧"), -1);
    // The governing earth-pressure load by the largest sum (option 1) is one
    // of the four cases and at least as large as the ordinary one without
    // surcharge.
    EXPECT_GT(d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::DoatsuUchi) +
                  d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::DoatsuUchi + 1),
              0.0);
    EXPECT_EQ(d->TeibanJoutaiName(1), "常時:常時");
    EXPECT_EQ(d->TeibanJoutaiName(2), "地震時:地震時");
    for (const auto& line : k2) {
        const auto at = line.rfind(' ');
        if (line.rfind("$0", 0) != 0 || at == std::string::npos) continue;
        const std::string name = line.substr(at + 1);
        if (name.size() > 4 && name.substr(name.size() - 4) == ".pzk") {
            EXPECT_TRUE(fs::exists(dir / name)) << name;
        }
    }
    EXPECT_TRUE(fs::exists(dir / "K4.pdt"));
}

// The breakwater-head caisson of the samples by the allowable-stress method:
// both check directions of the slab, four corner blocks, the head-direction
// sections of the member design.
TEST(KyoyouBreakwaterHead, ChecksBothDirections) {
    zuv::test::TempDir dir;
    auto d = zuv::test::openSample("breakwater_head.zuv", dir.path());
    d->SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou;
    d->Kijun2007Sw = 0;
    CalcFrontEnd headless;
    ScriptedPrompt prompt;
    const CalcResult r = RunCalculation(*d, CalcKind::Automatic, headless, prompt, kReportClock);
    ASSERT_EQ(r.status, CalcStatus::Calculated) << r.message;
    EXPECT_THAT(lines(dir / "K2.pdt"), Contains("$M2 底版・フーチング－法線平行方向断面"));
    const auto k3 = lines(dir / "K3.pdt");
    EXPECT_EQ(std::count_if(k3.begin(), k3.end(),
                            [](const std::string& l) {
                                return l.rfind("$M2 ", 0) == 0 &&
                                       l.find("と法線平行方向") != l.npos;
                            }),
              4);
    const auto k4 = lines(dir / "K4.pdt");
    EXPECT_THAT(k4, Contains("$M1 底版－標準方向"));
    EXPECT_THAT(k4, Contains("$M1 底版－堤幹方向"));
    EXPECT_THAT(k4, Contains("$N1 配筋結果－底版(合成)"));
}

TEST_F(KyoyouSample, PullOutPitchFollowsADoublePitchOfTheLargestBars) {
    // After a calculation the editor puts D29,D29 at a double pitch on point
    // 1, line Ⅰ of the horizontal partition bars (location 43) and stores
    // half the tabulated area: 6424.00 / 2 = 3212 mm2 = 32.12 cm2, the
    // largest area of the wall. Two sizes alternate at half the standard
    // 20 cm, doubled: 20.0 cm, as the cell's row of the table below says.
    // σst = T / As = 369350 / 3212 = 114.99 -> 115.0 N/mm2.
    ScriptedPrompt prompt;
    ASSERT_NO_FATAL_FAILURE(calculateForThePullOut(prompt));
    d->HaikinKei(1, 1, 43, 0) = 29;
    d->HaikinKei2(1, 1, 43, 0) = 29;
    d->HaikinFlag(1, 1, 43, 0) = 2;
    d->TekkinAs(1, 1, 43, 0) = 32.12;
    ASSERT_TRUE(Out_K4Kyo(*d, prompt, HaikinMode::Shuusei, kReportClock).ok);
    const auto v = lines(dir / "K4.pdt");
    const long b = find(v, "10  法線平行方向側壁との抜け出しによる応力計算");
    ASSERT_GT(b, 0);
    EXPECT_THAT(std::vector<std::string>(v.begin() + b + 2, v.begin() + b + 7),
                ElementsAre("01  D29", "02  ,D29", "03   20.0", "04    32.120", "05     115.0"));
    const auto syousa = lines(dir / "Chk_SyousaKyoN.csv");
    const long p = find(syousa, "法線平行方向側壁との抜け出しによる応力計算");
    ASSERT_GT(p, 0);
    EXPECT_EQ(syousa[p + 2], "D29,D29@ 20.0");
}

// The pull-out lines of a partition's block in K4.pdt (fields 01 to 05) and
// in Chk_SyousaKyoN.csv (bars, TAs, σst).
std::vector<std::string> pullOutLines(const std::vector<std::string>& v, const char* title) {
    const long b = find(v, std::string("10  ") + title);
    if (b < 0 || v.size() < static_cast<std::size_t>(b) + 8) return {};
    std::vector<std::string> out;
    for (long i = b + 2; i < b + 8 && v[i].rfind("$", 0) != 0; ++i) out.push_back(v[i]);
    return out;
}

TEST_F(KyoyouSample, PullOutSectionPrintsTheCellThatFailsThePullOut) {
    // After a calculation the editor puts D19 alone on point 3, line Ⅱ of the
    // horizontal partition bars (location 43), on which the pull-out acts
    // everywhere: 5 bars of 286.5 mm2 per metre, 1433 mm2 = 14.33 cm2. The
    // wall fails the pull-out there, and the section prints that cell, not
    // the passing stress of the largest bars (20.66 cm2: 178.8 N/mm2 for the
    // sample's T).
    struct Case {
        double T;           // kN/m
        const char* sigma;  // σst = T / As, (8, 1)
    };
    const Case cases[] = {
        // 369350 / 1433 = 257.746 -> 257.7
        {369.35, "   257.7"},
        // 257970 / 1433 = 180.021 -> 180.021 above σsa = 180, which would
        // read 180.0, the allowable value's own figure: the next one above.
        {257.97, "   180.1"},
    };
    ScriptedPrompt prompt;
    ASSERT_NO_FATAL_FAILURE(calculateForThePullOut(prompt));
    ASSERT_DOUBLE_EQ(d->KihonJouken.KyoyouOuryoku(1), 180.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        d->NukedashiKajuu(1).Td = c.T;
        d->HaikinKei(3, 2, 43, 0) = 19;
        d->HaikinKei2(3, 2, 43, 0) = 0;
        d->HaikinFlag(3, 2, 43, 0) = 0;
        d->TekkinAs(3, 2, 43, 0) = 14.33;
        // The judgement of the cell fails on the pull-out stress printed.
        const rules::CellHantei h = rules::Chk_CellHantei(*d, data::RebarCell{3, 2, 43, 0},
                                                          rules::Saikeisan::Nashi, prompt);
        EXPECT_EQ(h.code, data::HanteiKbn::NG);
        ASSERT_TRUE(Out_K4Kyo(*d, prompt, HaikinMode::Shuusei, kReportClock).ok);
        EXPECT_THAT(
            pullOutLines(lines(dir / "K4.pdt"), "法線平行方向側壁との抜け出しによる応力計算"),
            ElementsAre("01  D19", "03   20.0", "04    14.330", std::string("05  ") + c.sigma));
        const auto syousa = lines(dir / "Chk_SyousaKyoN.csv");
        const long p = find(syousa, "法線平行方向側壁との抜け出しによる応力計算");
        ASSERT_GT(p, 0);
        // The label, blanks to column 15 (σ takes two columns), the value
        // (8, 3) or (8, 1).
        EXPECT_EQ(syousa[p + 2], "D19@ 20.0");
        EXPECT_EQ(syousa[p + 3], "TAs" + std::string(11, ' ') + "  14.330");
        EXPECT_EQ(syousa[p + 4], "σst" + std::string(10, ' ') + c.sigma);
    }
}

void KyoyouSample::expectPullOutStresses(double sigmaSa, const std::vector<PullOutStress>& cases,
                                         bool inCheckFile) {
    ScriptedPrompt prompt;
    ASSERT_NO_FATAL_FAILURE(calculateForThePullOut(prompt));
    d->KihonJouken.KyoyouOuryoku(1) = sigmaSa;
    for (int p = 1; p <= d->MomentBunkatsu + 1; ++p)
        for (int l = 1; l <= 3; ++l) {
            d->HaikinKei(p, l, 43, 0) = 19;
            d->HaikinKei2(p, l, 43, 0) = 0;
            d->HaikinFlag(p, l, 43, 0) = 0;
            d->TekkinAs(p, l, 43, 0) = 14.33;
        }
    for (const PullOutStress& c : cases) {
        SCOPED_TRACE(c.T);
        d->NukedashiKajuu(1).Td = c.T;
        bool judgedFailing = false;
        for (const rules::HanteiValue& v : rules::Chk_CellHantei(*d, data::RebarCell{3, 2, 43, 0},
                                                                 rules::Saikeisan::Nashi, prompt)
                                               .checks)
            if (v.kind == rules::HanteiCheck::PullOutStress)
                judgedFailing = v.code == data::HanteiKbn::NG;
        EXPECT_EQ(judgedFailing, c.fails);
        ASSERT_TRUE(Out_K4Kyo(*d, prompt, HaikinMode::Shuusei, kReportClock).ok);
        EXPECT_THAT(
            pullOutLines(lines(dir / "K4.pdt"), "法線平行方向側壁との抜け出しによる応力計算"),
            ElementsAre("01  D19", "03   20.0", "04    14.330", std::string("05  ") + c.sigma));
        if (!inCheckFile) continue;
        // The check file prints the same figure.
        const auto syousa = lines(dir / "Chk_SyousaKyoN.csv");
        const long p = find(syousa, "法線平行方向側壁との抜け出しによる応力計算");
        ASSERT_GT(p, 0);
        EXPECT_EQ(syousa[p + 4], "σst" + std::string(10, ' ') + c.sigma);
    }
}

TEST_F(KyoyouSample, APullOutStressWithinItsAllowableNeverPrintsAsTheAllowable) {
    // Every cell of the horizontal partition bars (location 43) holds D19
    // alone, 14.33 cm2, so the section prints σst = T / 1433 mm2 against
    // σsa = 180 N/mm2, where a stress equal to its allowable value fails.
    // A stress within it that one decimal would print as 180.0 prints with
    // the decimals it has, so that it does not read as failing.
    expectPullOutStresses(180.0,
                          {
                              // 257882.7 / 1433 = 179.960 -> 180.0 would read as σsa itself
                              {257.8827, "  179.96", false},
                              // 257800 / 1433 = 179.902
                              {257.80, "   179.9", false},
                              // 257940 / 1433 = 180.000: equal to σsa, not satisfied
                              {257.94, "   180.0", true},
                              // 257941.3 / 1433 = 180.001 over σsa: the next figure above
                              {257.9413, "   180.1", true},
                          },
                          true);
}

TEST_F(KyoyouSample, APullOutStressPrintsTheSameUnderALocaleWithADecimalComma) {
    // The printed stress is compared with σsa as the program's own figure,
    // with a decimal point whatever the locale. With σsa = 176.5 N/mm2 and
    // D19 alone (14.33 cm2) in every cell of location 43, a stress within
    // σsa whose one decimal reads 176.5 prints with the decimals it has;
    // read under a decimal comma the figure "176.5" was 176, within σsa, and
    // the stress printed as σsa itself, which fails.
    zuv::test::DecimalCommaLocale comma;
    if (!comma.isSet()) GTEST_SKIP() << zuv::test::DecimalCommaLocale::kMissing;
    expectPullOutStresses(176.5,
                          {
                              // 252881.51 / 1433 = 176.470 -> 176.5 would read as σsa itself
                              {252.88151, "  176.47", false},
                              // 252800 / 1433 = 176.413
                              {252.80, "   176.4", false},
                              // 253000 / 1433 = 176.553 over σsa
                              {253.00, "   176.6", true},
                          },
                          false);
}

TEST_F(KyoyouSample, PullOutSectionKeepsTheLargestBarsWhereThePullOutDoesNotAct) {
    // With the pull-out on the bond part at the slab only, the vertical
    // partition bars (location 44) are raised to the pull-out area and judged
    // on point 1 alone; the points above keep the bars of their moments, far
    // below T / σsa. No cell of the wall fails the pull-out, and the section
    // prints the largest bars with σst = T / As_max within σsa, not the
    // stress of the small bars above point 1.
    CalcFrontEnd headless;
    ScriptedPrompt prompt;
    d->NukedashiHani = 1;
    ASSERT_EQ(RunCalculation(*d, CalcKind::Automatic, headless, prompt, kReportClock).status,
              CalcStatus::Calculated);
    const double T = d->NukedashiKajuu(2).Td;
    const double sigmaSa = d->KihonJouken.KyoyouOuryoku(1);
    double largest = 0.0, smallest = 1e9;
    for (int p = 1; p <= d->MomentBunkatsu + 1; ++p)
        for (int l = 1; l <= 3; ++l) {
            largest = std::max(largest, d->TekkinAs(p, l, 44, 0));
            smallest = std::min(smallest, d->TekkinAs(p, l, 44, 0));
        }
    // The small bars above point 1 would fail the pull-out if it acted there.
    ASSERT_GT(T * 1000.0 / (smallest * 100.0), sigmaSa);
    EXPECT_EQ(
        rules::Chk_HaikinHantei(*d, data::RebarLocation{44, 0}, rules::Saikeisan::Nashi, prompt),
        data::HanteiKbn::OK);
    const auto v = pullOutLines(lines(dir / "K4.pdt"), "底版との抜け出しによる応力計算");
    ASSERT_GE(v.size(), 4u);
    EXPECT_EQ(v[v.size() - 2], "04  " + data::FormatKeta(8, 3, largest));
    const double printed = std::stod(v.back().substr(4));
    EXPECT_NEAR(printed, T * 1000.0 / (largest * 100.0), 0.05);
    EXPECT_LE(printed, sigmaSa);
}

TEST_F(KyoyouSample, DecliningTheBarWarningWritesNoMemberDesign) {
    // σca so small that no arrangement passes: the warning comes, No stops.
    d->KihonJouken.KyoyouOuryoku(2) = 0.01;
    CalcFrontEnd headless;
    ScriptedPrompt prompt;
    prompt.push(PromptAnswer::Yes);  // start the calculation
    prompt.push(PromptAnswer::No);   // the first bar warning
    const CalcResult r = RunCalculation(*d, CalcKind::Automatic, headless, prompt, kReportClock);
    EXPECT_EQ(r.status, CalcStatus::DesignFailed);
    EXPECT_THAT(r.message, ::testing::HasSubstr("で鉄筋量オーバー"));
    EXPECT_THAT(r.message, ::testing::HasSubstr(d->HaikinName(1)));
    EXPECT_EQ(prompt.asked.back().title, "警告！");
    EXPECT_FALSE(fs::exists(dir / "K4.pdt"));
    EXPECT_FALSE(fs::exists(dir / "ChkK4.csv"));
    EXPECT_TRUE(fs::exists(dir / "K3.pdt"));
    EXPECT_EQ(d->KeisanZumiFlag, 0);
    EXPECT_EQ(d->HaikinKekkaFlag, 0);
}

}  // namespace
}  // namespace zuv::design::kyoyou
