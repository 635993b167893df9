// The bottom slab and footing of the design-load report K2.pdt of the
// limit-state method: the wave cases a breakwater derives and draws, the
// design-load records the member forces read, and the point selection of the
// governing upward and downward loads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/room_layout.h"
#include "design/k_report_fixture.h"
#include "design/limit_state/k2_design_loads.h"
#include "loads/side_wall_fixture.h"
#include "loads/side_wall_loads.h"
#include "loads/slab_combinations.h"
#include "loads/slab_load_points.h"

namespace zuv::design {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

// The values at the span ends of points 0..n+1.
std::vector<double> ends(const data::TeibanKajuuRec& r, int n) {
    std::vector<double> v;
    for (int k = 0; k <= n + 1; ++k) {
        v.push_back(r.Ten(k).Chi(0));
        v.push_back(r.Ten(k).Chi(1));
    }
    return v;
}

// A record of the slab template with the values (left, right) at point k.
data::TeibanKajuuRec withPoint(const data::DesignData& d, int k, double left, double right) {
    data::TeibanKajuuRec r = d.TeibanKajuuHina;
    r.Ten(k).Chi(0) = left;
    r.Ten(k).Chi(1) = right;
    return r;
}

// The breakwater sample (H19, one adopted state, arbitrary tide "M.W.L"):
// every wave case of both limit states with a reaction is derived and drawn;
// then the design loads of both states with
// their part figures (a named arbitrary tide) and the calm state.
TEST(K2BottomSlab, BreakwaterWaveCasesAndTheirRecords) {
    zuv::test::K2Run run("breakwater.zuv");
    const auto& d = *run.d;
    std::vector<std::string> expected;
    for (int a : {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15}) {
        const std::string c = std::to_string(a);
        expected.push_back("TeibanEikyuu(" + c + ",0)");
        expected.push_back("TeibanDeltaR(" + c + ",0)");
        expected.push_back("TeibanW(" + c + ",0)");
    }
    for (const char* s : {"TeibanSekkeiKajuu(1,0)", "TeibanSono12(1,0)", "TeibanSekkeiKajuu(2,0)",
                          "TeibanSono12(2,0)", "TeibanSiyou(0)"})
        expected.push_back(s);
    EXPECT_THAT(run.slabFigures(), ElementsAreArray(expected));
    EXPECT_THAT(run.body, Contains("$M2 底版・フーチング"));

    // Each case record is the combination the load derivation gives.
    const int n = data::Get_Shitsusuu(d, 0);
    for (int a : {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15}) {
        SCOPED_TRACE("case " + std::to_string(a));
        auto c = run.copy();
        loads::Cal_TeibanKajuu(*c, a, 0);
        EXPECT_EQ(ends(d.TeibanKajuu(a), n), ends(c->TeibanSekkeiKajuuW, n));
        if (a <= 3) { EXPECT_EQ(ends(d.TeibanKajuu(16 + a), n), ends(c->TeibanEizokuKajuu, n)); }
    }
    // The floating state: the slab loads of the construction state on every
    // room, nothing on the footings.
    for (int k = 1; k <= n; ++k) {
        EXPECT_DOUBLE_EQ(d.TeibanKajuu(8).Ten(k).Chi(0),
                         d.SekkeiKajuuTi(zuv::data::SekkeiKajuuTiIchi::FuyuuTeiban));
        EXPECT_DOUBLE_EQ(d.TeibanKajuu(16).Ten(k).Chi(1),
                         d.SekkeiKajuuTi(zuv::data::SekkeiKajuuTiIchi::FuyuuTeibanSiyou));
    }
    EXPECT_EQ(d.TeibanKajuu(8).Ten(0).Chi(0), 0.0);

    // The ultimate upward design load at every point is the candidate of
    // cases 1 to 8 with the largest sum of its upward ends (rule 1), named by
    // its case; the extremes of the record follow its values.
    double largest = 0;
    for (int k = 0; k <= n + 1; ++k) {
        const auto& got = d.TeibanKajuu(21).Ten(k);
        double best = 0;
        for (int a = 1; a <= 8; ++a) {
            const auto& t = d.TeibanKajuu(a).Ten(k);
            best = std::max(best, std::max(t.Chi(0), 0.0) + std::max(t.Chi(1), 0.0));
        }
        EXPECT_DOUBLE_EQ(got.Chi(0) + got.Chi(1), best) << "point " << k;
        if (best > 0) { EXPECT_THAT(got.Mei, testing::HasSubstr("上:")) << "point " << k; }
        largest = std::max({largest, got.Chi(0), got.Chi(1)});
    }
    EXPECT_GT(largest, 10.0);
    EXPECT_DOUBLE_EQ(d.TeibanKajuu(21).MaxChi, largest);
    // A standard caisson: the head-direction records keep their template.
    EXPECT_EQ(d.TeibanKajuuTei(21), d.TeibanKajuuHinaTei);
}

// Without a name for the arbitrary tide its cases are not verified, and with
// one adopted state no part figures are drawn.
TEST(K2BottomSlab, BreakwaterWithoutArbitraryTide) {
    zuv::test::K2Run run("breakwater.zuv",
                         [](data::DesignData& d) { d.KihonJouken.NiniChouiName = ""; });
    const auto figures = run.slabFigures();
    for (int a : {3, 7, 11, 15}) {
        EXPECT_THAT(figures, Not(Contains("TeibanW(" + std::to_string(a) + ",0)")));
        EXPECT_EQ(run.d->TeibanKajuu(a), run.d->TeibanKajuuHina);
    }
    EXPECT_THAT(figures, Not(Contains("TeibanSono12(1,0)")));
    EXPECT_THAT(figures, Not(Contains("TeibanSono12(2,0)")));
    EXPECT_THAT(run.d->TeibanJoutaiName(3), "山任意:波の山時");
}

// Loads adopted per position carry no case names, only the side.
TEST(K2BottomSlab, PerPositionAdoptionNamesOnlyTheSide) {
    zuv::test::K2Run run("breakwater.zuv", [](data::DesignData& d) { d.TeibanKajuuSaiyou = 2; });
    const int n = data::Get_Shitsusuu(*run.d, 0);
    for (int k = 0; k <= n + 1; ++k) {
        EXPECT_THAT(run.d->TeibanKajuu(21).Ten(k).Mei, testing::AnyOf("上:上側", ""));
        EXPECT_THAT(run.d->TeibanKajuu(23).Ten(k).Mei, testing::AnyOf("下:下側", ""));
    }
}

// The breakwater-head caisson: the head direction follows in a section of
// its own, its records in TeibanKajuuTei over the rooms along the face line.
TEST(K2BottomSlab, HeadCaissonChecksBothDirections) {
    zuv::test::K2Run run("breakwater_head.zuv");
    const auto& d = *run.d;
    EXPECT_THAT(run.body, Contains("$M2 底版・フーチング－法線直角方向断面"));
    EXPECT_THAT(run.body, Contains("$M2 底版・フーチング－法線平行方向断面"));
    EXPECT_THAT(run.slabFigures(), Contains("TeibanEikyuu(1,1)"));
    EXPECT_THAT(run.slabFigures(), Contains("TeibanSiyou(1)"));
    const int n = data::Get_Shitsusuu(d, 1);
    auto c = run.copy();
    loads::Cal_TeibanKajuu(*c, 1, 1);
    EXPECT_EQ(ends(d.TeibanKajuuTei(1), n), ends(c->TeibanSekkeiKajuuW, n));
    EXPECT_GT(d.TeibanKajuuTei(21).MaxChi, 10.0);
}

TEST(K2BottomSlab, HeadCaissonWithTheHeadDirectionOmitted) {
    zuv::test::K2Run run("breakwater_head.zuv",
                         [](data::DesignData& d) { d.TeitouTeibanShouryakuSw = 1; });
    EXPECT_THAT(run.body, Contains("$M2 底版・フーチング－法線直角方向断面"));
    EXPECT_THAT(run.body, Not(Contains("$M2 底版・フーチング－法線平行方向断面")));
    for (int i = 1; i <= 36; ++i) EXPECT_EQ(run.d->TeibanKajuuTei(i), run.d->TeibanKajuuHinaTei);
}

// An H11 quay wall takes the reaction change and the uplift apart directly:
// the upward and downward parts go to the first records of each state, the
// second records keep the template.
TEST(K2BottomSlab, H11QuayWallSplitsTheCombinationsDirectly) {
    zuv::test::K2Run run("quay_wall.zuv", [](data::DesignData& d) {
        d.Kijun2007Sw = 0;
        d.JoujiName = "常時";
        d.JishinjiName = "地震時";
    });
    const auto& d = *run.d;
    const int n = data::Get_Shitsusuu(d, 0);
    auto c = run.copy();
    loads::Set_TeibanKajuu(*c, 0);
    data::TeibanKajuuRec up, down;
    up = loads::Cal_KajuuBunri(*c, c->TeibanDeltaR, loads::KajuuMuki::Uwamuki, 0);
    down = loads::Cal_KajuuBunri(*c, c->TeibanDeltaR, loads::KajuuMuki::Shitamuki, 0);
    EXPECT_EQ(ends(d.TeibanKajuu(21), n), ends(up, n));
    EXPECT_EQ(ends(d.TeibanKajuu(23), n), ends(down, n));
    up = loads::Cal_KajuuBunri(*c, c->TeibanYouatsu, loads::KajuuMuki::Uwamuki, 0);
    EXPECT_EQ(ends(d.TeibanKajuu(25), n), ends(up, n));
    for (int k = 0; k <= n + 1; ++k) {
        EXPECT_EQ(d.TeibanKajuu(21).Ten(k).Mei, "上:上側");
        EXPECT_EQ(d.TeibanKajuu(23).Ten(k).Mei, "下:下側");
    }
    for (int i : {22, 24, 26, 28}) EXPECT_EQ(ends(d.TeibanKajuu(i), n), ends(d.TeibanKajuuHina, n));
    EXPECT_THAT(run.slabFigures(),
                ElementsAreArray<std::string>({"TeibanEizoku(0)", "TeibanJishin(0,0)",
                                               "TeibanJishin(0,1)", "TeibanSono12(3,0)"}));
}

// The point selection by hand. Point 1: a first case that loads neither end
// (below 0.0001) gives its place to the second. Point 2: two cases that
// govern one end each go to the first and the second record.
TEST(K2BottomSlab, PointSelectionPerSide) {
    zuv::test::TempDir dir;
    auto d = zuv::test::preparedSample("breakwater.zuv", dir.path());
    d->TeibanKajuuSaiyou = 3;
    auto& rec = d->TeibanKajuu;
    for (int i = 21; i <= 24; ++i) rec(i) = d->TeibanKajuuHina;
    data::TeibanKajuuRec a = withPoint(*d, 1, 0.00005, 0.0);
    data::TeibanKajuuRec b = withPoint(*d, 1, 0.0, 5.0);
    a.Ten(2).Chi(0) = 8.0;  // governs the left end
    a.Ten(2).Chi(1) = 2.0;
    b.Ten(2).Chi(0) = 3.0;  // governs the right end
    b.Ten(2).Chi(1) = 9.0;
    b.Ten(3).Chi(0) = -4.0;  // downward only
    b.Ten(3).Chi(1) = -6.0;
    Sel_TeibanKajuuTen(*d, {{&a, "A", "case A"}, {&b, "B", "case B"}}, rec,
                       data::JoutaiKbn::Syuukyoku, 0);

    EXPECT_DOUBLE_EQ(rec(21).Ten(1).Chi(0), 0.0);
    EXPECT_DOUBLE_EQ(rec(21).Ten(1).Chi(1), 5.0);
    EXPECT_EQ(rec(21).Ten(1).Mei, "B上:case B");
    EXPECT_EQ(rec(22).Ten(1).Chi(1), 0.0);  // the second record untouched

    EXPECT_DOUBLE_EQ(rec(21).Ten(2).Chi(0), 8.0);
    EXPECT_DOUBLE_EQ(rec(21).Ten(2).Chi(1), 2.0);
    EXPECT_EQ(rec(21).Ten(2).Mei, "A上:case A");
    EXPECT_DOUBLE_EQ(rec(22).Ten(2).Chi(0), 3.0);
    EXPECT_DOUBLE_EQ(rec(22).Ten(2).Chi(1), 9.0);
    EXPECT_EQ(rec(22).Ten(2).Mei, "B上:case B");

    EXPECT_DOUBLE_EQ(rec(23).Ten(3).Chi(0), -4.0);
    EXPECT_DOUBLE_EQ(rec(23).Ten(3).Chi(1), -6.0);
    EXPECT_EQ(rec(23).Ten(3).Mei, "B下:case B");
    EXPECT_EQ(rec(21).Ten(3).Chi(0), 0.0);  // nothing upward there

    // The largest sum (rule 1) keeps one case per point: B (3 + 9 = 12
    // against 8 + 2 = 10) at point 2, and no second record.
    d->TeibanKajuuSaiyou = 1;
    for (int i = 21; i <= 24; ++i) rec(i) = d->TeibanKajuuHina;
    Sel_TeibanKajuuTen(*d, {{&a, "A", "case A"}, {&b, "B", "case B"}}, rec,
                       data::JoutaiKbn::Syuukyoku, 0);
    EXPECT_DOUBLE_EQ(rec(21).Ten(2).Chi(0), 3.0);
    EXPECT_DOUBLE_EQ(rec(21).Ten(2).Chi(1), 9.0);
    EXPECT_EQ(rec(22), d->TeibanKajuuHina);
}

}  // namespace
}  // namespace zuv::design

namespace zuv::design {
namespace {

using SlabRecords = zuv::Array1<data::TeibanKajuuRec, 0, 36>;

void setPoint(data::TeibanKajuuRec& r, int k, double left, double right) {
    r.Ten(k).Chi(0) = left;
    r.Ten(k).Chi(1) = right;
}

// A breakwater of two rooms each way under H11, the largest sum adopted.
// Case 1 (山HWL) loads room 1 upward (10, 20) and room 2 downward (-5, -15),
// case 2 (山LWL) room 1 upward (30, 5) and room 2 downward (-12, -2).
std::unique_ptr<data::DesignData> twoRoomBreakwater(SlabRecords& cases) {
    auto d = zuv::test::makeCaisson(2, 1, 0);
    d->TeibanKajuuSaiyou = data::KajuuSaiyouKbn::GoukeiMax;
    d->TeibanJoutaiName(1) = "山HWL:波の山H.W.L時";
    d->TeibanJoutaiName(2) = "山LWL:波の山L.W.L時";
    d->TeibanJoutaiName(8) = "浮遊時:浮遊時";
    d->TeibanJoutaiName(17) = "静HWL:静穏時H.W.L時";
    for (int i = 0; i <= 36; ++i) cases(i) = d->TeibanKajuuHina;
    setPoint(cases(1), 1, 10, 20);
    setPoint(cases(1), 2, -5, -15);
    setPoint(cases(2), 1, 30, 5);
    setPoint(cases(2), 2, -12, -2);
    return d;
}

// Upward at room 1: sums 30 (case 1) and 35 (case 2): case 2. Downward at
// room 2: sums -20 (case 1) and -14 (case 2): the lower, case 1. Nothing of
// the other sign anywhere else.
TEST(K2BottomSlab, BreakwaterAdoptsTheGoverningCaseAtEachPoint) {
    SlabRecords cases;
    auto d = twoRoomBreakwater(cases);
    const K2TeibanKajuu t = Sel_K2TeibanBouhatei(*d, cases, 0);
    const auto& up = t.records(21);
    const auto& down = t.records(23);
    EXPECT_DOUBLE_EQ(up.Ten(1).Chi(0), 30);
    EXPECT_DOUBLE_EQ(up.Ten(1).Chi(1), 5);
    EXPECT_EQ(up.Ten(1).Mei, "山LWL上:波の山L.W.L時");
    EXPECT_DOUBLE_EQ(up.Ten(2).Chi(0) + up.Ten(2).Chi(1), 0);
    EXPECT_DOUBLE_EQ(down.Ten(2).Chi(0), -5);
    EXPECT_DOUBLE_EQ(down.Ten(2).Chi(1), -15);
    EXPECT_EQ(down.Ten(2).Mei, "山HWL下:波の山H.W.L時");
    EXPECT_DOUBLE_EQ(up.MaxChi, 30);
    EXPECT_DOUBLE_EQ(down.MinChi, -15);
    // Without a serviceability case the serviceability loads stay 0; under
    // H11 no floating state joins.
    EXPECT_DOUBLE_EQ(t.records(25).MaxChi, 0);
    EXPECT_EQ(t.records(8), d->TeibanKajuuHina);

    // The store step puts the records in the direction's own set.
    d->TeibanKajuuTei(21) = d->TeibanKajuuHinaTei;
    Set_K2TeibanKajuu(*d, t);
    EXPECT_EQ(d->TeibanKajuu(21), up);
    EXPECT_EQ(d->TeibanKajuuTei(21), d->TeibanKajuuHinaTei);
    K2TeibanKajuu head = t;
    head.direction = 1;
    Set_K2TeibanKajuu(*d, head);
    EXPECT_EQ(d->TeibanKajuuTei(23), down);
}

// Under H19 the floating state (40 ultimate, 25 serviceability on every room)
// joins the wave cases and governs room 1 upward (80 over 35); the calm state
// (case 17, room 1 at 7 and 9) gives the calm records.
TEST(K2BottomSlab, BreakwaterUnderH19TakesTheFloatingAndCalmStates) {
    SlabRecords cases;
    auto d = twoRoomBreakwater(cases);
    d->Kijun2007Sw = data::KijunKbn::H19;
    d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeiban) = 40;
    d->SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeibanSiyou) = 25;
    setPoint(cases(17), 1, 7, 9);
    const K2TeibanKajuu t = Sel_K2TeibanBouhatei(*d, cases, 0);
    EXPECT_DOUBLE_EQ(t.records(8).Ten(2).Chi(1), 40);
    EXPECT_DOUBLE_EQ(t.records(21).Ten(1).Chi(0), 40);
    EXPECT_EQ(t.records(21).Ten(1).Mei, "浮遊時上:浮遊時");
    EXPECT_DOUBLE_EQ(t.records(25).Ten(2).Chi(0), 25);
    EXPECT_DOUBLE_EQ(t.records(33).Ten(1).Chi(1), 9);
    EXPECT_EQ(t.records(33).Ten(1).Mei, "静HWL上:静穏時H.W.L時");
    EXPECT_DOUBLE_EQ(t.records(33).MaxChi, 9);
}

// The wave cases verified: their tide level is (1 to 3 for the ultimate, 5
// to 7 for the serviceability cases), the arbitrary level only with a name;
// 4, 8 and 12 never.
TEST(K2BottomSlab, TheBreakwaterCasesVerified) {
    auto d = zuv::test::makeCaisson(2, 1, 0);
    for (int tide = 1; tide <= 7; ++tide) d->KentouChoui(tide, 0) = 1;
    d->KentouChoui(2, 0) = 0;
    d->KentouChoui(6, 0) = 0;
    d->KihonJouken.NiniChouiName = "";
    std::vector<int> verified;
    for (int a = 1; a <= 15; ++a)
        if (breakwaterCaseVerified(*d, a, 0)) verified.push_back(a);
    EXPECT_EQ(verified, (std::vector<int>{1, 5, 9, 13}));
    d->KihonJouken.NiniChouiName = "M.W.L";
    verified.clear();
    for (int a = 1; a <= 15; ++a)
        if (breakwaterCaseVerified(*d, a, 0)) verified.push_back(a);
    EXPECT_EQ(verified, (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15}));
}

}  // namespace
}  // namespace zuv::design
