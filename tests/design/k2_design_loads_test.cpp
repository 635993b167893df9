// The design-load report K2.pdt of the limit-state method on the bundled
// samples: the order of its sections and figures as the report's rules give
// them for each sample's data, and the design loads it leaves, which must be
// the very numbers the load derivations compute and print (each checked here
// against a derivation run on its own).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "data/number_text.h"
#include "data/room_layout.h"
#include "design/k_report_fixture.h"
#include "design/limit_state/k2_design_loads.h"
#include "loads/side_wall_loads.h"
#include "loads/slab_combinations.h"
#include "loads/slab_load_points.h"

namespace zuv::design {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

// The design trapezoid (top, bottom) a derivation left in the work slots.
void expectLoad(const data::KajuuChiRec& stored, const data::DesignData& work, int slot,
                const std::string& label, const std::string& what) {
    EXPECT_DOUBLE_EQ(stored.Ue, work.KajuuWork(slot)) << what;
    EXPECT_DOUBLE_EQ(stored.Shita, work.KajuuWork(slot + 1)) << what;
    EXPECT_EQ(stored.Mei, label) << what;
}

// The summary prints a stored trapezoid as "上 = ..." and "下 = ...", the
// inner load in the fields 00 and 01, the outer one in 04 and 05.
void expectPrinted(const std::vector<std::string>& body, const data::KajuuChiRec& g,
                   bool outer = false) {
    const auto num = [](double v) { return data::FormatKeta(8, 2, v) + "(kN/m$U2$Z)"; };
    EXPECT_THAT(body, Contains((outer ? "04  上 = " : "00  上 = ") + num(g.Ue)));
    EXPECT_THAT(body, Contains((outer ? "05  下 = " : "01  下 = ") + num(g.Shita)));
}

// The wave loads of one limit state (1 ultimate, 2 serviceability) and
// direction as the wave-pressure derivation gives them case by case, adopted
// by the side walls' rule.
using Adopted = loads::SokuhekiSaiyou;
namespace KTi = data::SekkeiKajuuTiIchi;
Adopted adoptedWave(const zuv::test::K2Run& run, int state, int direction) {
    const char* names[] = {"H.W.L時", "L.W.L時", "M.W.L時"};
    double p[3][2] = {};
    for (int j = 1; j <= 3; ++j) {
        auto c = run.copy();
        const int k = state == 1 ? j : j + 4;
        EXPECT_GT(loads::Get_HaatsuTable(*c, k, data::NaiatsuKeisanKbn::Genkai, direction), 0);
        loads::Out_SokuhekiHaryoku(*c, k, data::NaiatsuKeisanKbn::Genkai, direction, nullptr);
        p[j - 1][0] = c->KajuuWork(data::KajuuWorkIchi::SekkeiUe);
        p[j - 1][1] = c->KajuuWork(data::KajuuWorkIchi::SekkeiShita);
    }
    return loads::Sel_SokuhekiKajuu({p[0][0], p[0][1], names[0]}, {p[1][0], p[1][1], names[1]},
                                    {p[2][0], p[2][1], names[2]}, run.d->SokuhekiKajuuSaiyou);
}

void expectAdopted(const data::SokuhekiKajuuRec& set, int wall, const Adopted& a) {
    EXPECT_EQ(set.Group2(wall), a.first);
    EXPECT_EQ(set.Group3(wall), a.second);
}

// The quay-wall sample (H19): every wall has design wave heights (1.2 m and
// 0.8 m), the caisson floats, the front wall takes the dynamic water pressure
// (k = 0.15), and the third bottom reaction verifies the level-2 earthquake.
TEST(K2DesignLoads, QuayWallSampleSectionsAndFigures) {
    zuv::test::K2Run run("quay_wall.zuv");
    const auto& N = run.d->HekiName;
    EXPECT_THAT(run.headings(), ElementsAreArray<std::string>({
                                    "$M0 設計荷重",
                                    "$M1 浮遊時",
                                    "$M1 据付時",
                                    "$M1 完成後",
                                    "$M2 側壁",
                                    "$M3 永続状態(静穏時)－" + N(0),
                                    "$M3 永続状態(静穏時)－" + N(4),
                                    "$M3 波浪に関する変動状態(波の谷)－" + N(0),
                                    "$M3 波浪に関する変動状態(波の谷)－" + N(1),
                                    "$M3 波浪に関する変動状態(波の谷)－" + N(2),
                                    "$M3 レベル1,2地震動－" + N(1),
                                    "$M2 側壁－設計荷重のまとめ",
                                    "$M2 底版・フーチング",
                                    "$M2 隔壁の抜け出し",
                                }));
    // Each wall with a wave height draws its ultimate and serviceability
    // figures (3/4 for wall 0, 5/6 for the front and rear walls).
    EXPECT_THAT(run.figures.calls,
                ElementsAreArray<std::string>(
                    {"Fuyuu", "Suetsuke", "SokuhekiKajuu(11,0)", "SokuhekiKajuu(12,1)",
                     "SokuhekiKajuu(3,0)", "SokuhekiKajuu(4,0)", "SokuhekiKajuu(5,1)",
                     "SokuhekiKajuu(6,1)", "SokuhekiKajuu(5,2)", "SokuhekiKajuu(6,2)",
                     "SokuhekiUtiJishin(1)", "TeibanEizoku(0)", "TeibanFuyuuEizoku(0)",
                     "TeibanJishin(0,0)", "TeibanJishin(0,1)", "TeibanSono12(3,0)"}));
    // The calm block continues the page, every later one starts a new page.
    const auto calm = zuv::test::indexOf(run.body, "$M3 永続状態(静穏時)－" + N(0));
    EXPECT_EQ(run.body[calm + 1], "$0  1行.pfm");
    const auto trough = zuv::test::indexOf(run.body, "$M3 波浪に関する変動状態(波の谷)－" + N(0));
    EXPECT_EQ(run.body[trough + 1], "$1  1行.pfm");
}

TEST(K2DesignLoads, QuayWallSideWallLoadsAreTheDerivationsNumbers) {
    zuv::test::K2Run run("quay_wall.zuv");
    const auto& d = *run.d;
    const double l1 = loads::Get_NaibuSuii(d, 1, 0), l2 = loads::Get_NaibuSuii(d, 2, 0);
    EXPECT_EQ(l1, 0.0);  // a quay wall: the L.W.L
    for (int wall : {0, 1, 2}) {
        SCOPED_TRACE("wall " + std::to_string(wall));
        auto c = run.copy();
        loads::Out_SokuhekiNaibuSuiatsu(*c, wall, data::NaiatsuKeisanKbn::Genkai, l1, l2, 0,
                                        nullptr);
        expectLoad(d.SokuhekiKajuu(1).Group1(wall), *c, 70, "波の谷", "ultimate");
        expectLoad(d.SokuhekiKajuu(2).Group1(wall), *c, 72, "波の谷", "serviceability");
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(d.SekkeiKajuuTi(KTi::Naibu + 4 * wall + i),
                             c->KajuuWork(data::KajuuWorkIchi::SekkeiUe + i));
        // The loads are of some size: the derivation ran on real data.
        EXPECT_GT(d.SokuhekiKajuu(1).Group1(wall).Shita, 10.0);
        expectPrinted(run.body, d.SokuhekiKajuu(1).Group1(wall));
    }
    // One wall section across: the trunk-side wall carries wall 0's loads.
    EXPECT_EQ(d.SokuhekiKajuu(1).Group1(3), d.SokuhekiKajuu(1).Group1(0));
    EXPECT_EQ(d.SokuhekiKajuu(2).Group1(3), d.SokuhekiKajuu(2).Group1(0));

    // The calm state goes to the serviceability set, for both walls of a pair.
    for (int wall : {0, 1}) {
        auto c = run.copy();
        loads::Out_SokuhekiNaibuSuiatsu(*c, wall, data::NaiatsuKeisanKbn::Seion, l2, l2, 0,
                                        nullptr);
        expectLoad(d.SokuhekiKajuu(2).Group6(wall), *c, 70, "静穏時", "calm");
        EXPECT_EQ(d.SokuhekiKajuu(2).Group6(3 - wall), d.SokuhekiKajuu(2).Group6(wall));
        EXPECT_EQ(d.SokuhekiKajuu(1).Group6(wall), data::KajuuChiRec{});
    }
    // The earthquake of the front wall with the dynamic water pressure.
    auto c = run.copy();
    loads::Out_SokuhekiDousuiatsu(*c, 1, l1, nullptr);
    expectLoad(d.SokuhekiKajuu(3).Group1(1), *c, 70, "地震時動水圧", "earthquake");
    EXPECT_EQ(d.SokuhekiKajuu(3).Group1(0), data::KajuuChiRec{});  // not ticked
    // A quay wall has no wave pressure on its outer face.
    for (int pair : {KTi::Haatsu, KTi::HaatsuSiyou, KTi::Haatsu2, KTi::Haatsu2Siyou}) {
        EXPECT_EQ(d.SekkeiKajuuTi(pair), 0.0);
        EXPECT_EQ(d.SekkeiKajuuTi(pair + 1), 0.0);
    }
}

// Floating state of the quay-wall sample, by hand: top +1.5, bottom -15.0,
// draught 10.5 m, so the freeboard is 6.0 m and e = 1.0; slab 0.7 m, no mat:
// the side-wall pressure is (1.0 + 10.5 - 0.35) x 10.1 = 112.615 -> 112.62.
TEST(K2DesignLoads, QuayWallFloatingSideWallLoad) {
    zuv::test::K2Run run("quay_wall.zuv");
    const auto& k = run.d->AnzenKeisuuK;
    const double u = std::floor(112.62 * k.FuyuuSokuheki_Seisuiji * 100 + 0.501) / 100;
    EXPECT_NEAR(run.d->SokuhekiKajuu(1).Goukei.Shita, u, 1e-9);
    EXPECT_THAT(run.body, Contains("10    112.62"));
}

// The breakwater sample: the front wall takes the Goda pressures of H.W.L,
// L.W.L and M.W.L in both limit states; no earth pressure.
TEST(K2DesignLoads, BreakwaterWavePressureOfTheFrontWall) {
    zuv::test::K2Run run("breakwater.zuv");
    const auto& d = *run.d;
    const auto wave = zuv::test::linesStarting(run.body, "$N4 ");
    EXPECT_THAT(wave, ElementsAreArray<std::string>({
                          "$N4 終局限界状態  H.W.L時",
                          "$N4 終局限界状態  L.W.L時",
                          "$N4 終局限界状態  M.W.L時",
                          "$N4 使用限界状態  H.W.L時",
                          "$N4 使用限界状態  L.W.L時",
                          "$N4 使用限界状態  M.W.L時",
                      }));
    EXPECT_THAT(run.headings(), Not(Contains(testing::HasSubstr("主働土圧"))));
    // Every case derived on its own, adopted by the largest top-plus-bottom
    // sum (SokuhekiKajuuSaiyou 1 of the sample): one state, no name.
    for (int state = 1; state <= 2; ++state) {
        SCOPED_TRACE("state " + std::to_string(state));
        const Adopted a = adoptedWave(run, state, 0);
        expectAdopted(d.SokuhekiKajuu(state), 1, a);
        EXPECT_GT(a.first.Ue + a.first.Shita, 10.0);
        EXPECT_EQ(a.second.Ue, 0.0);
        EXPECT_DOUBLE_EQ(d.SekkeiKajuuTi(state == 1 ? KTi::Haatsu : KTi::HaatsuSiyou), a.first.Ue);
        EXPECT_DOUBLE_EQ(d.SekkeiKajuuTi((state == 1 ? KTi::Haatsu : KTi::HaatsuSiyou) + 1),
                         a.first.Shita);
        expectPrinted(run.body, d.SokuhekiKajuu(state).Group2(1), true);
    }
}

// A breakwater-head caisson: the head direction's wave pressures (three
// quarters of the front wall's) load the head-side wall. Each direction keeps
// its own adopted loads: the head direction may not replace the slots and
// names of the standard direction, which the front wall's plates and the
// summary still read.
TEST(K2DesignLoads, HeadDirectionWaveLoadsStayApartFromTheStandardDirection) {
    zuv::test::K2Run run("breakwater_head.zuv", [](data::DesignData& d) {
        d.SokuhekiKajuuSaiyou = 3;  // per end: the adopted states carry names
    });
    const auto& d = *run.d;
    EXPECT_THAT(run.headings(), Contains("$M3 波浪に関する変動状態(波の山)－" + d.HekiName(0) +
                                         d.TeitouTeikanName(0)));
    for (int state = 1; state <= 2; ++state) {
        SCOPED_TRACE("state " + std::to_string(state));
        const Adopted standard = adoptedWave(run, state, 0);
        const Adopted head = adoptedWave(run, state, 1);
        expectAdopted(d.SokuhekiKajuu(state), 1, standard);
        expectAdopted(d.SokuhekiKajuu(state), 0, head);
        EXPECT_LT(head.first.Ue + head.first.Shita,
                  standard.first.Ue + standard.first.Shita);  // the head's smaller pressures
        EXPECT_FALSE(standard.first.Mei.empty());
        // The slots and names are the standard direction's.
        const int first = state == 1 ? KTi::Haatsu : KTi::HaatsuSiyou;
        const int second = state == 1 ? KTi::Haatsu2 : KTi::Haatsu2Siyou;
        EXPECT_DOUBLE_EQ(d.SekkeiKajuuTi(first), standard.first.Ue);
        EXPECT_DOUBLE_EQ(d.SekkeiKajuuTi(first + 1), standard.first.Shita);
        EXPECT_DOUBLE_EQ(d.SekkeiKajuuTi(second), standard.second.Ue);
        EXPECT_DOUBLE_EQ(d.SekkeiKajuuTi(second + 1), standard.second.Shita);
        EXPECT_EQ(d.SokuhekiSaiyouName(2 * state - 1), standard.first.Mei);
        EXPECT_EQ(d.SokuhekiSaiyouName(2 * state), standard.second.Mei);
    }
    // Both walls are in the summary.
    expectPrinted(run.body, d.SokuhekiKajuu(1).Group2(0), true);
    expectPrinted(run.body, d.SokuhekiKajuu(1).Group2(1), true);
    // The head caisson's walls split: the trunk side has a block of its own.
    EXPECT_THAT(run.headings(), Contains("$M3 波浪に関する変動状態(波の谷)－" + d.HekiName(3) +
                                         d.TeitouTeikanName(1)));
    EXPECT_NE(d.SokuhekiKajuu(1).Group1(3), d.SokuhekiKajuu(1).Group1(0));
}

// The H11 quay wall: every wall's inner load is "内部荷重－", labelled
// "完成後内から"; the rear wall takes the active earth pressure without and
// with the surcharge in the persistent and the earthquake state; no calm
// block and no dynamic water pressure.
TEST(K2DesignLoads, H11QuayWallInnerLoadsAndEarthPressure) {
    zuv::test::K2Run run("quay_wall.zuv", [](data::DesignData& d) {
        d.Kijun2007Sw = 0;
        d.JoujiName = "常時";
        d.JishinjiName = "地震時";
    });
    const auto& d = *run.d;
    const auto& N = d.HekiName;
    const auto h = run.headings();
    for (int wall : {0, 1, 2}) EXPECT_THAT(h, Contains("$M3 内部荷重－" + N(wall)));
    EXPECT_THAT(h, Contains("$M3 主働土圧－" + N(2)));
    EXPECT_THAT(h, Not(Contains("$M3 永続状態(静穏時)－" + N(0))));
    EXPECT_THAT(h, Not(Contains("$M3 レベル1,2地震動－" + N(1))));
    EXPECT_EQ(d.SokuhekiKajuu(1).Group1(1).Mei, "完成後内から");
    EXPECT_THAT(zuv::test::linesStarting(run.body, "$N4 "),
                ElementsAreArray<std::string>({"$N4 常時－上載なし", "$N4 常時－上載あり",
                                               "$N4 地震時－上載なし", "$N4 地震時－上載あり"}));
    // The earth-pressure loads: each case derived on its own, adopted by
    // Sel_DoatsuKajuu into the slots of its state.
    double p[3][9] = {};
    for (int s = 1; s <= 2; ++s)
        for (int j = 1; j <= 2; ++j) {
            auto c = run.copy();
            ASSERT_GT(loads::Get_DoatsuTable(*c, j, s), 0);
            data::ReportFile scratch(run.dir.path(), "scratch.pdt", "", zuv::test::kClock);
            loads::Out_SokuhekiDoatsu(*c, j, s, d.Hyoukou(data::HyoukouIchi::LWL), scratch);
            p[s][2 * j - 1] = c->KajuuWork(data::KajuuWorkIchi::SekkeiUe);
            p[s][2 * j] = c->KajuuWork(data::KajuuWorkIchi::SekkeiShita);
            p[s][2 * j + 3] = c->KajuuWork(data::KajuuWorkIchi::SekkeiUe2);
            p[s][2 * j + 4] = c->KajuuWork(data::KajuuWorkIchi::SekkeiShita2);
        }
    const auto check = [&](const DoatsuSaiyou& a, int pos, int neg) {
        EXPECT_DOUBLE_EQ(d.SekkeiKajuuTi(pos), a.posTop);
        EXPECT_DOUBLE_EQ(d.SekkeiKajuuTi(pos + 1), a.posBottom);
        EXPECT_DOUBLE_EQ(d.SekkeiKajuuTi(neg), a.negTop);
        EXPECT_DOUBLE_EQ(d.SekkeiKajuuTi(neg + 1), a.negBottom);
    };
    const int rule = d.SokuhekiKajuuSaiyou;
    check(Sel_DoatsuKajuu(p[1][1], p[1][2], p[1][3], p[1][4], rule), KTi::DoatsuUchi,
          KTi::DoatsuSoto);
    check(Sel_DoatsuKajuu(p[1][5], p[1][6], p[1][7], p[1][8], rule), KTi::DoatsuUchiSiyou,
          KTi::DoatsuSotoSiyou);
    check(Sel_DoatsuKajuu(p[2][1], p[2][2], p[2][3], p[2][4], rule), KTi::DoatsuUchiJishin,
          KTi::DoatsuSotoJishin);
    EXPECT_GT(d.SekkeiKajuuTi(KTi::DoatsuUchi + 1) + d.SekkeiKajuuTi(KTi::DoatsuSoto + 1),
              1.0);  // the backfill loads the wall
    // The figures of each case: inner loads, outer earth pressure, design load.
    EXPECT_THAT(run.figures.calls, Contains("SokuhekiKajuu(15,2)"));
    EXPECT_THAT(run.figures.calls, Contains("SokuhekiKajuu(16,2)"));
    EXPECT_THAT(run.figures.calls, Contains("SokuhekiKajuu(17,2)"));
    EXPECT_THAT(run.figures.calls, Contains("SokuhekiSotoDoatsu"));
}

// An H11 breakwater: inner loads headed "内部荷重－" for every wall, the
// wave pressure headed "外からの波圧－", no calm state, and the H11 summary
// with its blocks per wall.
TEST(K2DesignLoads, H11BreakwaterHeadingsAndSummary) {
    zuv::test::K2Run run("breakwater.zuv", [](data::DesignData& d) {
        d.Kijun2007Sw = 0;
        d.JoujiName = "常時";
        d.JishinjiName = "地震時";
    });
    const auto& d = *run.d;
    const auto& N = d.HekiName;
    const auto h = run.headings();
    EXPECT_THAT(h, Contains("$M3 内部荷重－" + N(0)));
    EXPECT_THAT(h, Contains("$M3 内部荷重－" + N(1)));
    EXPECT_THAT(h, Contains("$M3 外からの波圧－" + N(1)));
    EXPECT_THAT(h, Not(Contains(testing::HasSubstr("永続状態(静穏時)"))));
    EXPECT_THAT(h, Not(Contains(testing::HasSubstr("主働土圧"))));
    // Under H11 the first inner-load block continues the page.
    const auto first = zuv::test::indexOf(run.body, "$M3 内部荷重－" + N(0));
    EXPECT_EQ(run.body[first + 1], "$0  1行.pfm");
    EXPECT_EQ(d.SokuhekiKajuu(1).Group1(0).Mei, "完成後内から");
    // The summary: one block per wall and set, the front wall's outer load
    // in the fields 02 and 03 of its block.
    EXPECT_THAT(run.body, Contains("$0  完側荷M1.pfm"));
    const auto front = d.SokuhekiKajuu(1).Group2(1);
    EXPECT_THAT(run.body, Contains("02  " + data::FormatKeta(8, 2, front.Ue)));
    EXPECT_THAT(run.body, Contains("03  " + data::FormatKeta(8, 2, front.Shita)));
    EXPECT_EQ(d.JishinKajuuAri, 0);  // no seismic load on a breakwater
}

TEST(K2DesignLoads, WallsWithoutWaveHeightOrWithBackfillOnTheRearWall) {
    // Under H19 a wall without a design wave height has no trough block; the
    // calm state still loads all four walls. The rear wall under backfill
    // earth pressure has no inner-load block at all.
    zuv::test::K2Run run("quay_wall.zuv", [](data::DesignData& d) {
        d.SekkeiHakou(0, 1) = 0.0;
        d.SekkeiHakou(1, 1) = 0.0;
        d.HaimenDoatsuSw = 1;
    });
    const auto& d = *run.d;
    const auto h = run.headings();
    EXPECT_THAT(h, Not(Contains("$M3 波浪に関する変動状態(波の谷)－" + d.HekiName(1))));
    EXPECT_THAT(h, Not(Contains("$M3 波浪に関する変動状態(波の谷)－" + d.HekiName(2))));
    EXPECT_EQ(d.SokuhekiKajuu(1).Group1(1), data::KajuuChiRec{});
    EXPECT_EQ(d.SokuhekiKajuu(1).Group1(2), data::KajuuChiRec{});
    for (int slot = KTi::Naibu + 4; slot < KTi::Naibu + 12; ++slot)
        EXPECT_EQ(d.SekkeiKajuuTi(slot), 0.0);
    for (int wall = 0; wall <= 3; ++wall) EXPECT_GT(d.SokuhekiKajuu(2).Group6(wall).Shita, 1.0);
}

TEST(K2DesignLoads, NoSeismicCoefficientNoDynamicWaterPressure) {
    zuv::test::K2Run run("quay_wall.zuv", [](data::DesignData& d) { d.SekkeiShindo = 0.0; });
    EXPECT_THAT(run.figures.calls, Not(Contains("SokuhekiUtiJishin(1)")));
    EXPECT_EQ(run.d->SokuhekiKajuu(3).Group1(1), data::KajuuChiRec{});
}

// The adoption of the rear wall's earth-pressure load (worked by hand).
TEST(K2DesignLoads, EarthPressureAdoption) {
    struct Case {
        double p1, p2, p3, p4;
        int rule;
        DoatsuSaiyou expected;
        const char* why;
    };
    const Case cases[] = {
        // Both positive; sums 30 against 31: the surcharge pair.
        {10, 20, 12, 19, 1, {12, 19, 0, 0}, "largest sum"},
        // Per end: the larger top 12 and the larger bottom 20.
        {10, 20, 12, 19, 2, {12, 20, 0, 0}, "largest per end"},
        // Equal sums keep the pair without surcharge.
        {10, 20, 15, 15, 1, {10, 20, 0, 0}, "equal sums"},
        // Both negative: magnitudes; |-4 - 9| = 13 against |-2 - 8| = 10.
        {-2, -8, -4, -9, 1, {0, 0, 4, 9}, "negative, largest sum"},
        {-2, -8, -4, -6, 2, {0, 0, 4, 8}, "negative, per end"},
        // The surcharge bottom -5 against 3: P the pair without, N the other.
        {1, 3, -2, -5, 1, {1, 3, 2, 5}, "mixed, surcharge negative"},
        // The pair without surcharge negative, the other positive.
        {-1, -4, 2, 6, 1, {2, 6, 1, 4}, "mixed, no surcharge negative"},
        // Both bottoms zero: the surcharge pair as it stands.
        {0, 0, 3, 0, 1, {3, 0, 0, 0}, "zero bottoms"},
        // A bottom dropped to 0 (its sign against the net load's) leaves a
        // pair of the top's direction. The serviceability pairs of an H11
        // quay wall's persistent state, both inward: sums 29.66 against
        // 12.66 keep the pair without surcharge.
        {29.66, 0, 12.66, 0, 1, {29.66, 0, 0, 0}, "dropped bottoms, largest sum"},
        // Per end: top max(29.66, 12.66), bottom max(0, 0).
        {29.66, 0, 12.66, 0, 2, {29.66, 0, 0, 0}, "dropped bottoms, per end"},
        // Inward 5/3 (sum 8) against the inward surcharge pair 40/0 (sum 40).
        {5, 3, 40, 0, 1, {40, 0, 0, 0}, "surcharge bottom dropped, larger sum"},
        // Outward -30/0 without surcharge, inward 10/5 with it: P the
        // surcharge pair, N the magnitudes 30/0.
        {-30, 0, 10, 5, 1, {10, 5, 30, 0}, "outward pair with dropped bottom"},
        // Both outward with dropped bottoms: |-30| against |-20|, and per
        // end the larger top magnitude 30; nothing inward.
        {-30, 0, -20, 0, 1, {0, 0, 30, 0}, "both outward, dropped bottoms"},
        {-30, 0, -20, 0, 2, {0, 0, 30, 0}, "both outward, dropped bottoms, per end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const DoatsuSaiyou a = Sel_DoatsuKajuu(c.p1, c.p2, c.p3, c.p4, c.rule);
        EXPECT_DOUBLE_EQ(a.posTop, c.expected.posTop);
        EXPECT_DOUBLE_EQ(a.posBottom, c.expected.posBottom);
        EXPECT_DOUBLE_EQ(a.negTop, c.expected.negTop);
        EXPECT_DOUBLE_EQ(a.negBottom, c.expected.negBottom);
    }
}

// An H11 quay wall whose rooms hold water up to R.W.L and whose rear wall
// takes no inner-load block: the persistent serviceability loads of both
// earth-pressure cases act inward with their bottom value dropped (the net
// intensity at the slab mid-plane acts outward). The rear wall's inward load
// is the larger of the two, that of the case without surcharge.
TEST(K2DesignLoads, RearWallInwardLoadWithDroppedBottomsIsTheLargerCase) {
    zuv::test::K2Run run("quay_wall.zuv", [](data::DesignData& d) {
        d.Kijun2007Sw = 0;
        d.JoujiName = "常時";
        d.JishinjiName = "地震時";
        d.NaibuSuiatsuSw = 1;
        d.HaimenDoatsuSw = 1;
    });
    const auto& d = *run.d;
    ASSERT_EQ(d.SokuhekiKajuuSaiyou, data::KajuuSaiyouKbn::GoukeiMax);
    double top[3] = {}, bottom[3] = {};
    for (int j = 1; j <= 2; ++j) {
        auto c = run.copy();
        ASSERT_GT(loads::Get_DoatsuTable(*c, j, 1), 0);
        data::ReportFile scratch(run.dir.path(), "scratch.pdt", "", zuv::test::kClock);
        loads::Out_SokuhekiDoatsu(*c, j, 1, d.Hyoukou(data::HyoukouIchi::RWL), scratch);
        top[j] = c->KajuuWork(data::KajuuWorkIchi::SekkeiUe2);
        bottom[j] = c->KajuuWork(data::KajuuWorkIchi::SekkeiShita2);
    }
    // The situation: both bottoms dropped, both tops inward, the case
    // without surcharge the larger.
    ASSERT_EQ(bottom[1], 0.0);
    ASSERT_EQ(bottom[2], 0.0);
    ASSERT_GT(top[2], 0.0);
    ASSERT_GT(top[1], top[2]);
    EXPECT_DOUBLE_EQ(d.SekkeiKajuuTi(KTi::DoatsuUchiSiyou), top[1]);
    EXPECT_DOUBLE_EQ(d.SekkeiKajuuTi(KTi::DoatsuUchiSiyou + 1), 0.0);
    EXPECT_DOUBLE_EQ(d.SekkeiKajuuTi(KTi::DoatsuSotoSiyou), 0.0);
    // The summary hands it to the rear wall, which has no inner load of its own.
    EXPECT_DOUBLE_EQ(d.SokuhekiKajuu(2).Group1(2).Ue, top[1]);
}

// A figure that fails stops the report: no K2.pdt (so no reference to the
// missing figure), and the error reaches the caller.
TEST(K2DesignLoads, AFailingFigureLeavesNoReport) {
    zuv::test::TempDir dir;
    auto d = zuv::test::preparedSample("breakwater.zuv", dir.path());
    zuv::test::RecordingFigures figures;
    figures.failOn = "TeibanW(2,0)";
    try {
        Out_K2G(*d, zuv::test::kClock, figures);
        ADD_FAILURE() << "the failing figure did not stop the report";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Overflow);
        EXPECT_THAT(e.what(), testing::HasSubstr("TeibanW(2,0)"));
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "K2.pdt"));
    EXPECT_EQ(figures.calls.back(), "TeibanW(2,0)");  // nothing drawn after it
}

// With the figure writers of the figure subsystems: every figure the report
// refers to is written by the same run, and no figure is left unreferenced.
TEST(K2DesignLoads, EveryFigureReferenceResolves) {
    for (const std::string sample : {"quay_wall.zuv", "breakwater.zuv", "breakwater_head.zuv"}) {
        SCOPED_TRACE(sample);
        zuv::test::TempDir dir;
        auto d = zuv::test::preparedSample(sample, dir.path());
        auto figures = k2FigureWriters();
        Out_K2G(*d, zuv::test::kClock, *figures);
        const auto refs = zuv::test::figureReferences(zuv::test::bodyOf(dir / "K2.pdt"));
        EXPECT_GT(refs.size(), 10u);
        for (const auto& name : refs) EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
            if (e.path().extension() != ".pzk") continue;
            EXPECT_THAT(refs, Contains(e.path().filename().string()));
        }
    }
}

}  // namespace
}  // namespace zuv::design
