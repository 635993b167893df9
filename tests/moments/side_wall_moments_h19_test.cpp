#include "moments/side_wall_moments_h19.h"

#include <gtest/gtest.h>

#include "loads/side_wall_loads.h"
#include "moments/moment_check_file.h"
#include "moments/side_wall_moments.h"
#include "platform/runtime_error.h"
#include "sample_caissons.h"

namespace zuv::moments {
using namespace data::codes;
namespace {

using test::adoptFour;
using test::expectCsvMatchesReport;
using test::expectTable;
using test::findLine;
using test::fourEdge;
using test::makeMomentData;
using test::RefTable;
using test::ReportCapture;
using test::threeEdge;
using zuv::test::TempDir;

// The sample breakwater with the loads of the H19 design states where the
// load derivation leaves them: calm (serviceability set, group 6), wave
// trough (group 1), wave crest (groups 2 and 3), earthquake (group 1 of
// state 3); design wave heights on walls 0 to 2; the seabed at −17.0 and a
// seismic coefficient of 0.15.
void breakwaterH19(data::DesignData& d) {
    test::breakwater(d);
    d.Kijun2007Sw = KijunKbn::H19;
    auto& s = d.SokuhekiKajuu(1);
    d.SokuhekiKajuu(2).Group6(0) = {4.0, 130.0, ""};
    d.SokuhekiKajuu(2).Group6(1) = {4.0, 125.0, ""};
    s.Group2(2) = {40.0, 30.0, ""};
    d.SokuhekiKajuu(3).Group1(0) = {2.0, 40.0, ""};
    d.SokuhekiKajuu(3).Group1(1) = {1.5, 38.2, ""};
    for (int w = 0; w <= 2; ++w) d.SekkeiHakou(0, w) = 6.3;
    d.DousuiatsuJibanTaka = -17.0;
    d.SekkeiShindo = 0.15;
    d.DousuiatsuKentouSw(0) = SwKbn::On;
    d.DousuiatsuKentouSw(1) = SwKbn::On;
}

// The table with its primed lines: Ⅰ’ and Ⅲ’ copies of Ⅰ and Ⅲ (MY).
// The H19 side-wall summary of state `joutai`: computed, stored, written.
void summarize2007(data::DesignData& d, data::ReportFile& report, int joutai) {
    const SokuhekiSoukatsu s = Cal_SokuhekiMomentSoukatsu2007(d, joutai);
    Set_SokuhekiMomentSoukatsu(d, s);
    Out_SokuhekiMomentSoukatsu(d, report, s);
}

void expectPrimed(const data::MomentHyouRec& t, const std::string& what) {
    for (int p = 1; p <= 9; ++p) {
        EXPECT_DOUBLE_EQ(t.Ten(p, 4).MY, t.Ten(p, 1).MY) << what << " " << p;
        EXPECT_DOUBLE_EQ(t.Ten(p, 5).MY, t.Ten(p, 3).MY) << what << " " << p;
    }
}

TEST(OutSokuhekiMoment2007, SampleBreakwaterEveryDesignState) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    breakwaterH19(*d);
    const double h = 19.1, side = 4.45, fr = 3.985;
    ReportCapture probe(dir.path());
    Out_SokuhekiMomentAll2007(*d, probe.report(), 1);
    const auto& set = d->SokuhekiBanMoment1;
    const auto& s = d->SokuhekiKajuu(1);
    for (int part = 0; part <= 1; ++part) {
        // Floating and calm: one plate per direction, stored for both walls.
        const RefTable f0 = threeEdge(h, side, 0, 123.6), f1 = threeEdge(h, fr, 0, 123.6);
        expectTable(set(0, part, CaseFloating), f0, 9, "floating 0");
        expectTable(set(3, part, CaseFloating), f0, 9, "floating 3");
        expectTable(set(1, part, CaseFloating), f1, 9, "floating 1");
        expectTable(set(2, part, CaseFloating), f1, 9, "floating 2");
        const RefTable c0 = threeEdge(h, side, -4.0, -130.0), c1 = threeEdge(h, fr, -4.0, -125.0);
        expectTable(set(0, part, CaseCalm), c0, 9, "calm 0");
        expectTable(set(3, part, CaseCalm), c0, 9, "calm 3");
        expectTable(set(2, part, CaseCalm), c1, 9, "calm 2");
        // Trough: walls 1 and 2 differ, each its own; wall 0 has no partner call.
        for (int w = 0; w <= 2; ++w)
            expectTable(set(w, part, CaseInside),
                        threeEdge(h, w == 0 ? side : fr, -s.Group1(w).Ue, -s.Group1(w).Shita), 9,
                        "trough " + std::to_string(w));
        EXPECT_EQ(set(3, part, CaseInside), data::MomentHyouRec{});
        // Crest of the front wall in two parts, of the rear wall in one.
        RefTable a1 = fourEdge(h, fr, 85.4, 52.3), b1 = threeEdge(h, fr, 85.4, 52.3);
        test::adopt(a1, b1, 9);
        RefTable a2 = fourEdge(h, fr, 60.2, 71.8), b2 = threeEdge(h, fr, 60.2, 71.8);
        test::adopt(a2, b2, 9);
        adoptFour(a2, b2, a1, b1);
        expectTable(set(1, part, CaseOutsideA), a2, 9, "crest 1 A");
        expectTable(set(1, part, CaseOutsideB), b2, 9, "crest 1 B");
        RefTable ar = fourEdge(h, fr, 40, 30), br = threeEdge(h, fr, 40, 30);
        test::adopt(ar, br, 9);
        expectTable(set(2, part, CaseOutsideA), ar, 9, "crest 2 A");
        expectTable(set(2, part, CaseOutsideB), br, 9, "crest 2 B");
        EXPECT_EQ(set(0, part, CaseOutsideA), data::MomentHyouRec{});  // not a head caisson
        // Earthquake: dynamic water pressure from inside, always in set 1;
        // wall 0 also for wall 3 (no head caisson), wall 1 alone.
        const RefTable e0 = threeEdge(h, side, -2.0, -40.0);
        expectTable(set(0, part, CaseEarthquake), e0, 9, "quake 0");
        expectTable(set(3, part, CaseEarthquake), e0, 9, "quake 3");
        expectTable(set(1, part, CaseEarthquake), threeEdge(h, fr, -1.5, -38.2), 9, "quake 1");
        EXPECT_EQ(set(2, part, CaseEarthquake), data::MomentHyouRec{});
    }
    expectPrimed(set(0, 0, CaseFloating), "floating");
    expectPrimed(set(1, 1, CaseOutsideB), "crest B");
    expectPrimed(set(1, 0, CaseEarthquake), "quake");
    EXPECT_EQ(set(1, 0, CaseEarthquake).Ten(9, 3).Mei(2), "地:動水圧－内から");
    EXPECT_EQ(set(2, 0, CaseCalm).Ten(9, 3).Mei(2), "静:静穏時－内から");

    const auto l = probe.lines();
    EXPECT_EQ(l[0], "$M3 浮遊時－側壁");
    EXPECT_EQ(l[1], "$0  1行.pfm");
    const int front = findLine(l, "$M3 浮遊時－前後壁");
    ASSERT_GT(front, 0);
    EXPECT_EQ(l[front + 1], "$1  1行.pfm");
    EXPECT_GT(findLine(l, "$M3 永続状態(静穏時)－前後壁"), front);
    const int crest = findLine(l, "$M3 波浪に関する変動状態(波の山)－前壁");
    ASSERT_GT(crest, 0);
    EXPECT_EQ(l[crest + 2], "$0  4行.pfm");
    EXPECT_EQ(l[crest + 3], "00       その１(波の山H.W.L)");
    EXPECT_GT(findLine(l, "01       その２(波の山L.W.L)", crest), crest);
    const int rearCrest = findLine(l, "$M3 波浪に関する変動状態(波の山)－後壁");
    ASSERT_GT(rearCrest, crest);
    EXPECT_EQ(l[rearCrest + 3], "00  ");  // one state: no sub-title
    EXPECT_GT(findLine(l, "$M3 波浪に関する変動状態(波の谷)－前壁"), rearCrest);
    EXPECT_GT(findLine(l, "$M3 波浪に関する変動状態(波の谷)－後壁"), rearCrest);
    EXPECT_GT(findLine(l, "$M3 レベル1,2地震動－側壁"), rearCrest);
    EXPECT_GT(findLine(l, "$M3 レベル1,2地震動－前壁"), rearCrest);

    const auto csv = test::readCsv(dir / kChkMoSo);
    EXPECT_EQ(csv[0][0], "許or終-側-浮");
    EXPECT_EQ(csv[29][0], "許or終-前-浮");
    expectCsvMatchesReport(l, csv, 9);
}

TEST(OutSokuhekiMoment2007, SampleQuayWallEveryDesignState) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    test::quayWall(*d);
    d->Kijun2007Sw = KijunKbn::H19;
    // A quay wall has no design wave: no crest, no trough. Calm inner loads
    // and the dynamic water pressure of the rear wall.
    auto& s = d->SokuhekiKajuu(2);
    s.Group6(0) = {6.2, 112.0, ""};
    s.Group6(1) = {6.2, 101.5, ""};
    d->SokuhekiKajuu(3).Group1(2) = {3.0, 55.4, ""};
    d->DousuiatsuJibanTaka = -15.0;
    d->SekkeiShindo = 0.15;
    d->DousuiatsuKentouSw(2) = SwKbn::On;
    const double h = 16.15, side = 3.975, fr = 3.88;
    ReportCapture probe(dir.path());
    Out_SokuhekiMomentAll2007(*d, probe.report(), 1);
    const auto& set = d->SokuhekiBanMoment1;
    for (int part = 0; part <= 1; ++part) {
        expectTable(set(3, part, CaseFloating), threeEdge(h, side, 0, 106.05), 9, "floating 3");
        expectTable(set(2, part, CaseFloating), threeEdge(h, fr, 0, 106.05), 9, "floating 2");
        expectTable(set(3, part, CaseCalm), threeEdge(h, side, -6.2, -112.0), 9, "calm 3");
        expectTable(set(1, part, CaseCalm), threeEdge(h, fr, -6.2, -101.5), 9, "calm 1");
        expectTable(set(2, part, CaseEarthquake), threeEdge(h, fr, -3.0, -55.4), 9, "quake 2");
        EXPECT_EQ(set(1, part, CaseEarthquake), data::MomentHyouRec{});
        for (int w = 0; w <= 3; ++w) {
            EXPECT_EQ(set(w, part, CaseInside), data::MomentHyouRec{});
            EXPECT_EQ(set(w, part, CaseOutsideA), data::MomentHyouRec{});
        }
    }
    const auto l = probe.lines();
    EXPECT_EQ(findLine(l, "$M3 波浪に関する変動状態(波の山)－前壁"), -1);
    EXPECT_GT(findLine(l, "$M3 レベル1,2地震動－後壁"), 0);
    const auto csv = test::readCsv(dir / kChkMoSo);
    ASSERT_EQ(csv.size(), 5u * 29u);  // floating ×2, calm ×2, earthquake
    EXPECT_EQ(csv[4 * 29][0], "許or終-側動2");
    expectCsvMatchesReport(l, csv, 9);
}

// The earthquake plates follow the earthquake state of the load derivation:
// a seismic coefficient above 0.000001 and the wall's switch, wherever the
// ground lies (a seabed below the datum level is the ordinary case).
TEST(OutSokuhekiMoment2007, EarthquakePlatesFollowTheSeismicCoefficient) {
    struct Case {
        double ground, k;
        bool plate;
    };
    const Case cases[] = {{-15.0, 0.15, true},       // the quay-wall sample
                          {2.0, 0.15, true},         // ground above the datum
                          {-15.0, 0.0, false},       // no earthquake
                          {2.0, 0.0000005, false}};  // below the derivation's limit
    for (const Case& c : cases) {
        SCOPED_TRACE("ground " + std::to_string(c.ground) + ", k " + std::to_string(c.k));
        TempDir dir;
        auto d = makeMomentData(dir.path());
        test::quayWall(*d);
        d->Kijun2007Sw = KijunKbn::H19;
        d->SokuhekiKajuu(3).Group1(1) = {3.0, 55.4, ""};
        d->DousuiatsuKentouSw(1) = SwKbn::On;
        d->DousuiatsuJibanTaka = c.ground;
        d->SekkeiShindo = c.k;
        EXPECT_EQ(loads::earthquakeStateRuns2007(*d, 1), c.plate);
        EXPECT_FALSE(loads::earthquakeStateRuns2007(*d, 2));  // switch not set
        ReportCapture probe(dir.path());
        Out_SokuhekiMomentAll2007(*d, probe.report(), 1);
        const auto& quake = d->SokuhekiBanMoment1(1, 0, CaseEarthquake);
        if (c.plate)
            expectTable(quake, threeEdge(16.15, 3.88, -3.0, -55.4), 9, "quake 1");
        else
            EXPECT_EQ(quake, data::MomentHyouRec{});
        EXPECT_EQ(findLine(probe.lines(), "$M3 レベル1,2地震動－前壁") >= 0, c.plate);
    }
}

// The calm load is derived into the serviceability set (group 6); the plates
// of the calm state read it there whatever set they are computed for, and
// the calm state reaches the envelope of the ultimate design moments.
TEST(OutSokuhekiMoment2007, CalmStateReachesTheEnvelope) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    test::quayWall(*d);
    d->Kijun2007Sw = KijunKbn::H19;
    d->Hyoukou(HyoukouIchi::Kissui) = 0;  // no floating state: the calm state alone on the walls
    d->SokuhekiKajuu(1).Goukei.Shita = 0;
    d->SokuhekiKajuu(2).Group6(0) = {6.2, 112.0, "静穏時"};
    d->SokuhekiKajuu(2).Group6(1) = {6.2, 101.5, "静穏時"};
    ReportCapture probe(dir.path());
    Out_SokuhekiMomentAll2007(*d, probe.report(), 1);
    const RefTable calm = threeEdge(16.15, 3.88, -6.2, -101.5);
    for (int w = 1; w <= 2; ++w)
        expectTable(d->SokuhekiBanMoment1(w, 0, CaseCalm), calm, 9, "calm " + std::to_string(w));
    EXPECT_GE(findLine(probe.lines(), "$M3 永続状態(静穏時)－前後壁"), 0);

    ReportCapture summary(dir.path());
    summarize2007(*d, summary.report(), 1);
    // Front wall, part 2, locations 9 (MY plus) and 10 (MY minus): the calm
    // plate is the only state, so its MY of Ⅲ-9 is the design moment.
    const double my = calm[1][3][9];
    ASSERT_NE(my, 0.0);
    const int loc = my > 0 ? 9 : 10;
    ASSERT_TRUE(d->HaikinMoment(9, 3, loc, 1, 0).has_value());
    EXPECT_NEAR(*d->HaikinMoment(9, 3, loc, 1, 0), std::abs(my), 1e-9);
    EXPECT_EQ(d->HaikinMomentJoutai(9, 3, loc, 1, 0), "静:静穏時－内から");
    EXPECT_GE(findLine(summary.lines(), "$M3 前壁  曲げモーメントの総括"), 0);
}

TEST(OutSokuhekiMoment2007, EqualTroughLoadsAreComputedOnceAndNeverLost) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    breakwaterH19(*d);
    const double h = 19.1, fr = 3.985;
    auto& s = d->SokuhekiKajuu(1);
    s.Group1(1) = {4.0, 150.5, ""};
    s.Group1(2) = {4.00005, 150.5, ""};  // equal within 0.0001
    const RefTable want = threeEdge(h, fr, -4.0, -150.5);
    {
        // Both walls verified: the front wall's call writes nothing, the rear
        // wall's computes the pair under the name of both.
        ReportCapture probe(dir.path());
        EXPECT_EQ(Out_SokuhekiMoment2007(*d, probe.report(), 1, 1, "前壁", CaseInside, 0), 0);
        EXPECT_TRUE(probe.lines().empty());
    }
    {
        ReportCapture probe(dir.path());
        EXPECT_EQ(Out_SokuhekiMoment2007(*d, probe.report(), 1, 2, "後壁", CaseInside, 1), 1);
        const auto l = probe.lines();
        EXPECT_EQ(l[0], "$M3 波浪に関する変動状態(波の谷)－前後壁");
        EXPECT_EQ(l[1], "$1  1行.pfm");
        for (int w = 1; w <= 2; ++w)
            expectTable(d->SokuhekiBanMoment1(w, 1, CaseInside), want, 9, "pair");
    }
    // The rear wall has no design wave height, so its call never comes: the
    // front wall's call computes the pair itself.
    d->SokuhekiBanMoment1 = {};
    d->SekkeiHakou(0, 2) = 0;
    ReportCapture probe(dir.path());
    Out_SokuhekiMomentAll2007(*d, probe.report(), 1);
    for (int w = 1; w <= 2; ++w)
        for (int part = 0; part <= 1; ++part)
            expectTable(d->SokuhekiBanMoment1(w, part, CaseInside), want, 9, "front computes");
    const auto l = probe.lines();
    EXPECT_EQ(test::countLines(l, "$M3 波浪に関する変動状態(波の谷)－前後壁"), 1);

    // The same for the trunk side of a breakwater-head caisson whose head
    // side has no wave height: the trunk side computes both side-wall parts.
    d->SokuhekiBanMoment1 = {};
    d->Teitou = TeitouKbn::Teitou;
    d->SekkeiHakou(0, 0) = 0;
    d->SekkeiHakou(0, 3) = 5.0;
    s.Group1(3) = s.Group1(0);
    ReportCapture probe2(dir.path());
    Out_SokuhekiMoment2007(*d, probe2.report(), 1, 3, "側壁", CaseInside, 0);
    const RefTable side = threeEdge(h, 4.45, -s.Group1(0).Ue, -s.Group1(0).Shita);
    expectTable(d->SokuhekiBanMoment1(0, 0, CaseInside), side, 9, "head side");
    expectTable(d->SokuhekiBanMoment1(3, 1, CaseInside), side, 9, "trunk side");
}

// The small walls under H19 with the side walls' calm load and the rear
// wall's wave crest described below.
std::unique_ptr<DesignData> smallWallsCalmAndCrest(const std::filesystem::path& dir) {
    auto d = makeMomentData(dir);
    test::smallWalls(*d);
    d->Kijun2007Sw = KijunKbn::H19;
    d->SokuhekiKajuu(2).Group6(0) = {-10, -30, ""};
    d->SokuhekiKajuu(1).Group2(2) = {10, 30, "波の山"};
    return d;
}

// The computation by itself on a small wall: 3 m high, every span 3 m, six
// divisions, three-edge plates only. The calm state of the side walls
// carries 10 kN/m2 at the top and 30 at the bottom once turned outward
// (group 6 holds -10, -30), the rear wall's wave crest 10 and 30 in one
// part. Both are the plate of the panel-section test (rows of Khyo.new
// checked below): λ = 1.00, L = 3, uniform 10 (w·L² = 90), triangle 20
// (w·L² = 180):
//   MX Ⅰ-1: -0.0565·90 = -5.085 -> -5.09 and -0.0350·180 = -6.30; -11.39.
//   MY Ⅲ-7: -0.0911·90 = -8.199 -> -8.20 and -0.0203·180 = -3.654 -> -3.65;
//   -11.85, copied to line Ⅲ’.
TEST(ComputeSokuhekiMoment2007, CalmAndCrestOfASmallWallWithoutTouchingTheModel) {
    ASSERT_TRUE(test::smallWallRowsInTable());
    TempDir dir;
    auto d = smallWallsCalmAndCrest(dir.path());

    const SokuhekiMoment2007 calm = Cal_SokuhekiMoment2007(*d, 1, 0, "側壁", CaseCalm);
    ASSERT_TRUE(calm.runs);
    EXPECT_TRUE(calm.toPartner);
    EXPECT_EQ(calm.head, "$M3 永続状態(静穏時)－側壁");
    EXPECT_DOUBLE_EQ(calm.a.Ten(1, 1).MX, -11.39);
    EXPECT_DOUBLE_EQ(calm.a.Ten(7, 3).MY, -11.85);
    EXPECT_DOUBLE_EQ(calm.a.Ten(7, 5).MY, -11.85);
    EXPECT_EQ(calm.a.Ten(7, 3).Mei(2), "静:静穏時－内から");

    const SokuhekiMoment2007 crest = Cal_SokuhekiMoment2007(*d, 1, 2, "後壁", CaseOutsideA);
    ASSERT_TRUE(crest.runs);
    ASSERT_TRUE(crest.part1.has_value());
    EXPECT_FALSE(crest.part2.has_value());
    EXPECT_FALSE(crest.part1->shihen.has_value());
    EXPECT_EQ(crest.part1->sub, std::string());  // one part: no sub-title text
    EXPECT_DOUBLE_EQ(crest.a.Ten(1, 1).MX, -11.39);
    EXPECT_DOUBLE_EQ(crest.a.Ten(7, 5).MY, -11.85);
    EXPECT_EQ(crest.a.Ten(7, 3).Mei(2), "山:波の山－外から");
    EXPECT_EQ(crest.b, data::MomentHyouRec{});

    // No draught: the floating state computes nothing.
    EXPECT_FALSE(Cal_SokuhekiMoment2007(*d, 1, 0, "側壁", CaseFloating).runs);

    // Nothing is stored or drawn until Set_SokuhekiMoment2007.
    const auto& set = d->SokuhekiBanMoment1;
    EXPECT_EQ(set(0, 0, CaseCalm), data::MomentHyouRec{});
    EXPECT_EQ(d->ZuNo, 0);
    Set_SokuhekiMoment2007(*d, calm);
    for (int wall : {0, 3})
        for (int part : {0, 1}) EXPECT_EQ(set(wall, part, CaseCalm), calm.a);
    Set_SokuhekiMoment2007(*d, crest);
    EXPECT_EQ(set(2, 1, CaseOutsideA), crest.a);
    EXPECT_EQ(set(1, 0, CaseOutsideA), data::MomentHyouRec{});  // no partner for a crest
    EXPECT_EQ(d->BanMomentWork(0), crest.a);
}

// The wave crest chooses its plates as the load cases of the other path do:
// a three-edge plate for ShihenKeisan up to 3, a four-edge one from 2 on. An
// option code beyond 5 (never written by the input pages) asks for a
// four-edge plate the option cannot shape, and the calculation stops there,
// naming it; the crest does not take whatever plate was computed before it
// (here the calm state's, -11.39 at MX Ⅰ-1) as its own moments.
TEST(ComputeSokuhekiMoment2007, CrestWithAnUnknownPlateOptionIsAnError) {
    TempDir dir;
    auto d = smallWallsCalmAndCrest(dir.path());
    for (int sk : {6, 9}) {
        SCOPED_TRACE("ShihenKeisan " + std::to_string(sk));
        d->ShihenKeisan = ShihenKeisanKbn::Sanpen;
        Set_SokuhekiMoment2007(*d, Cal_SokuhekiMoment2007(*d, 1, 0, "側壁", CaseCalm));
        ASSERT_DOUBLE_EQ(d->BanMomentWork(0).Ten(1, 1).MX, -11.39);
        d->ShihenKeisan = static_cast<int16_t>(sk);
        try {
            const SokuhekiMoment2007 crest = Cal_SokuhekiMoment2007(*d, 1, 2, "後壁", CaseOutsideA);
            ADD_FAILURE() << "no error; MX Ⅰ-1 of the crest " << crest.a.Ten(1, 1).MX;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::BadData);
            EXPECT_NE(std::string(e.what()).find("ShihenKeisan"), std::string::npos) << e.what();
        }
        EXPECT_EQ(d->SokuhekiBanMoment1(2, 0, CaseOutsideA), data::MomentHyouRec{});
    }
}

TEST(OutSokuhekiMoment2007, PageFlagAndThresholds) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    breakwaterH19(*d);
    ReportCapture probe(dir.path());
    // The rear wall's crest has no part 2: it still counts as written.
    EXPECT_EQ(Out_SokuhekiMoment2007(*d, probe.report(), 1, 2, "後壁", CaseOutsideA, 0), 1);
    // No floating draught: the floating state writes nothing.
    d->Hyoukou(HyoukouIchi::Kissui) = 0;
    EXPECT_EQ(Out_SokuhekiMoment2007(*d, probe.report(), 1, 0, "側壁", CaseFloating, 0), 0);
    // An earthquake load of 0.0001 stays below its threshold.
    d->SokuhekiKajuu(3).Group1(2) = {0.0001, 0.0001, ""};
    EXPECT_EQ(Out_SokuhekiMoment2007(*d, probe.report(), 1, 2, "後壁", CaseEarthquake, 0), 0);
    const auto l = probe.lines();
    EXPECT_EQ(test::countLines(l, "$M3 浮遊時－側壁"), 0);
    EXPECT_EQ(test::countLines(l, "$M3 レベル1,2地震動－後壁"), 0);
}

TEST(CalMomentMatome2007, EnvelopeOverTheDesignStates) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    d->GuukakuHaatsuKouryo = GuukakuHaatsuKbn::Kouryo;
    data::MomentHyouRec t[7]{};
    const double ii[7] = {3, -2, 5, -7, 1, 9, -12};  // MY of Ⅲ’-7 in T0..T6
    const char* lab[7] = {"浮", "谷", "山A", "山B", "静", "隣A", "隣B"};
    for (int i = 0; i < 7; ++i) {
        t[i].Ten(7, 5).MY = ii[i];
        t[i].Ten(7, 5).Mei(2) = lab[i];
        t[i].Ten(7, 1).MX = -1.0 - i;  // MX of Ⅰ-7: all negative
        t[i].Ten(7, 1).Mei(1) = lab[i];
    }
    Cal_MomentMatome2007(*d, t, 1, 2, 3, 4, 1);
    // Ⅲ’: the largest of T0..T4 is 5 (山A); the adjacent wall's 9 does not
    // count for the plus side, its -12 does for the minus side.
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(7, 5, 1, 1, 0), 5);
    EXPECT_EQ(d->HaikinMomentJoutai(7, 5, 1, 1, 0), "山A");
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(7, 5, 2, 1, 0), 12);
    EXPECT_EQ(d->HaikinMomentJoutai(7, 5, 2, 1, 0), "隣B");
    // MX of Ⅰ: only T0..T4 on line Ⅰ; all negative, the plus side is 0.
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(7, 1, 3, 1, 0), 0);
    EXPECT_EQ(d->HaikinMomentJoutai(7, 1, 3, 1, 0), "");
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(7, 1, 4, 1, 0), 5);  // -5 of T4
    EXPECT_EQ(d->HaikinMomentJoutai(7, 1, 4, 1, 0), "静");
    // Without the adjacent crest the minus side of Ⅲ’ is the wall's own -7.
    d->GuukakuHaatsuKouryo = GuukakuHaatsuKbn::Shinai;
    Cal_MomentMatome2007(*d, t, 1, 2, 3, 4, 1);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(7, 5, 2, 1, 0), 7);
    EXPECT_EQ(d->HaikinMomentJoutai(7, 5, 2, 1, 0), "山B");
}

TEST(OutSokuhekiMomentSoukatsu2007, SummarisesTheWallPartsWithMoments) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    breakwaterH19(*d);
    d->UmiRikuName(0) = "海側";
    d->UmiRikuName(1) = "陸側";
    ReportCapture calc(dir.path());
    Out_SokuhekiMomentAll2007(*d, calc.report(), 1);
    // Remove every table of the rear wall: its part is not summarised.
    for (int part = 0; part <= 1; ++part)
        for (int c = 0; c <= 7; ++c) d->SokuhekiBanMoment1(2, part, c) = {};
    ReportCapture probe(dir.path());
    summarize2007(*d, probe.report(), 1);
    const auto l = probe.lines();
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[0], "$1  0行.pfm");
    // Each written part: its heading, then its summary figure (the first
    // referenced with "$0", the following ones with "$1").
    const int h0 = findLine(l, "$M3 側壁海側  曲げモーメントの総括");
    const int h1 = findLine(l, "$M3 側壁陸側  曲げモーメントの総括");
    const int h2 = findLine(l, "$M3 前壁  曲げモーメントの総括");
    EXPECT_EQ(h0, 1);
    EXPECT_GT(h1, h0);
    EXPECT_GT(h2, h1);
    EXPECT_EQ(findLine(l, "$M3 後壁  曲げモーメントの総括"), -1);  // no moments
    EXPECT_EQ(l[h0 + 1], "$0  4行.pfm" + std::string(10, ' ') + "K側総1_1.pzk");
    EXPECT_EQ(l[h1 + 1], "$1  4行.pfm" + std::string(10, ' ') + "K側総5_1.pzk");
    EXPECT_EQ(l[h2 + 1], "$1  4行.pfm" + std::string(10, ' ') + "K側総9_1.pzk");
    for (const char* f : {"K側総1_1.pzk", "K側総5_1.pzk", "K側総9_1.pzk"})
        EXPECT_TRUE(test::fs::exists(dir / f)) << f;
    EXPECT_FALSE(test::fs::exists(dir / "K側総17_1.pzk"));
    // Design moments of the front wall (part 2, locations 9 to 12): the
    // largest MY of Ⅲ-9 over floating, trough, crest A and B, calm.
    const auto& s = d->SokuhekiBanMoment1;
    double mx = 0;
    for (int c : {0, 1, 2, 3, 6}) mx = std::max(mx, s(1, 0, c).Ten(9, 3).MY);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(9, 3, 9, 1, 0), mx);
    double mn = 0;
    for (int c : {0, 1, 2, 3, 6}) mn = std::min(mn, s(1, 0, c).Ten(9, 3).MY);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(9, 3, 10, 1, 0), -mn);
    EXPECT_GT(-mn, 0);

    // The earthquake summary reads the earthquake tables alone: the side
    // wall (both parts) and the front wall carry dynamic water pressure.
    ReportCapture quake(dir.path());
    summarize2007(*d, quake.report(), 3);
    for (const char* f : {"K側総1_3.pzk", "K側総5_3.pzk", "K側総9_3.pzk"})
        EXPECT_TRUE(test::fs::exists(dir / f)) << f;
    EXPECT_FALSE(test::fs::exists(dir / "K側総17_3.pzk"));
    double e = 0;
    for (int p = 9; p <= 9; ++p) e = std::min(e, s(1, 0, CaseEarthquake).Ten(p, 3).MY);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(9, 3, 10, 3, 0), -e);
}

// The serviceability summaries read the serviceability set: the crack-width
// state (2) the envelope of its design states, the compression check (4) the
// calm state alone; the ultimate tables never reach them.
// The parts of a breakwater without head-direction loads, read from the
// result: side wall seaward and landward, front wall, rear wall (parts 0, 1,
// 2, 4), each written only with moments; in the compression state (4) the
// envelope is the calm plate alone: MY of Ⅲ-7 of the front wall (part 2) is
// both the plus or minus design moment and the calm table's own value.
TEST(CalSokuhekiMomentSoukatsu2007, PartsAndTheCalmEnvelope) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    data::MomentHyouRec calm{};
    calm.Ten(7, 3).MY = -6.25;
    calm.Ten(7, 3).Mei(2) = "静:静穏時";
    d->SokuhekiBanMoment2(1, 0, CaseCalm) = calm;
    d->SokuhekiBanMoment2(1, 0, CaseInside).Ten(7, 3).MY = -20;  // not read in state 4
    const SokuhekiSoukatsu s = Cal_SokuhekiMomentSoukatsu2007(*d, 4);
    EXPECT_EQ(s.kind, 4);
    EXPECT_FALSE(s.head);
    ASSERT_EQ(s.parts.size(), 4u);
    const int order[] = {0, 1, 2, 4};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.parts[i].k, order[i]);
        EXPECT_TRUE(s.parts[i].needsMoment);
    }
    EXPECT_FALSE(s.parts[0].hasMoment);
    ASSERT_TRUE(s.parts[2].hasMoment);
    const MomentEnvelope& e = s.parts[2].envelope[6][2][0];
    EXPECT_DOUBLE_EQ(e.min, -6.25);
    EXPECT_EQ(e.minLabel, "静:静穏時");
    EXPECT_DOUBLE_EQ(e.max, 0.0);
    EXPECT_FALSE(d->HaikinMoment(7, 3, 10, 4, 0).has_value());
    Set_SokuhekiMomentSoukatsu(*d, s);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(7, 3, 10, 4, 0), 6.25);
}

TEST(OutSokuhekiMomentSoukatsu2007, ServiceabilityStatesReadTheServiceabilityTables) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    breakwaterH19(*d);
    d->SokuhekiKajuu(2).Group6(1) = {3.0, 90.0, ""};
    d->SokuhekiKajuu(2).Group1(1) = {3.0, 100.0, ""};
    d->SekkeiHakou(1, 1) = 3.15;
    ReportCapture calc(dir.path());
    Out_SokuhekiMomentAll2007(*d, calc.report(), 1);
    Out_SokuhekiMomentAll2007(*d, calc.report(), 2);
    const auto& s2 = d->SokuhekiBanMoment2;
    ASSERT_GT(std::abs(s2(1, 0, CaseCalm).Ten(9, 3).MY), 1.0);
    ReportCapture probe(dir.path());
    for (int state : {1, 2, 4}) summarize2007(*d, probe.report(), state);
    // Front wall, Ⅲ-9 MY (locations 9 inner, 10 outer).
    for (int loc : {9, 10})
        for (int st : {1, 2, 4}) ASSERT_TRUE(d->HaikinMoment(9, 3, loc, st, 0)) << loc << " " << st;
    double mx = 0, mn = 0;
    for (int c : {0, 1, 2, 3, 6}) {
        mx = std::max(mx, s2(1, 0, c).Ten(9, 3).MY);
        mn = std::min(mn, s2(1, 0, c).Ten(9, 3).MY);
    }
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(9, 3, 9, 2, 0), mx);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(9, 3, 10, 2, 0), -mn);
    const double calm = s2(1, 0, CaseCalm).Ten(9, 3).MY;
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(9, 3, calm > 0 ? 9 : 10, 4, 0), std::abs(calm));
    // The ultimate set holds larger loads: its values differ.
    EXPECT_NE(*d->HaikinMoment(9, 3, 10, 2, 0), *d->HaikinMoment(9, 3, 10, 1, 0));
    EXPECT_TRUE(test::fs::exists(dir / "K側総9_2.pzk"));
    EXPECT_TRUE(test::fs::exists(dir / "K側総9_4.pzk"));
}

// A breakwater-head caisson: the head-side wall takes the waves of the head
// direction, whose adopted states are not the front wall's. Each wall's
// crest plates are named by the states of its own loads; the names kept for
// the front wall (the standard direction) never appear under the head side.
TEST(OutSokuhekiMoment2007, CrestPlatesAreNamedByTheWallsOwnAdoptedStates) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    breakwaterH19(*d);
    d->Teitou = 1;
    auto& s = d->SokuhekiKajuu(1);
    s.Group2(0) = {60.0, 35.0, "L.W.L時"};
    s.Group3(0) = {42.0, 50.0, "M.W.L時"};
    ReportCapture probe(dir.path());
    Out_SokuhekiMoment2007(*d, probe.report(), 1, 0, "側壁堤頭部", CaseOutsideA, 0);
    Out_SokuhekiMoment2007(*d, probe.report(), 1, 1, "前壁", CaseOutsideA, 1);
    const auto l = probe.lines();
    const int head = findLine(l, "$M3 波浪に関する変動状態(波の山)－側壁堤頭部");
    const int front = findLine(l, "$M3 波浪に関する変動状態(波の山)－前壁");
    ASSERT_GE(head, 0);
    ASSERT_GT(front, head);
    EXPECT_EQ(l[head + 3], "00       その１(L.W.L時)");
    const int head2 = findLine(l, "01       その２(M.W.L時)", head);
    EXPECT_GT(head2, head);
    EXPECT_LT(head2, front);
    EXPECT_EQ(l[front + 3], "00       その１(波の山H.W.L)");
    EXPECT_GT(findLine(l, "01       その２(波の山L.W.L)", front), front);
}

}  // namespace
}  // namespace zuv::moments
