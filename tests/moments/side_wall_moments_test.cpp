#include "moments/side_wall_moments.h"

#include <gtest/gtest.h>

#include "data/calc_prep.h"
#include "data/control_snapshot.h"
#include "data/data_session.h"
#include "data/number_text.h"
#include "moments/moment_check_file.h"
#include "platform/prompt.h"
#include "sample_caissons.h"

namespace zuv::moments {

using namespace data::codes;

namespace {

using test::adoptFour;
using test::breakwater;
using test::expectCsvMatchesReport;
using test::expectTable;
using test::findLine;
using test::fourEdge;
using test::KhyoReference;
using test::makeMomentData;
using test::quayWall;
using test::RefTable;
using test::ReportCapture;
using test::threeEdge;
using zuv::test::TempDir;

// The computation by itself on a small quay wall: walls 3 m high, every
// span 3 m, six divisions, three-edge plates only, no floating state. Only
// the side wall carries an inside load, 10 kN/m2 at the top and 30 at the
// bottom once turned outward (group 1 holds -10, -30), and the rear wall the
// earth pressure 10 at the top and 30 at the bottom. Both are the plate of
// the panel-section test (rows of Khyo.new checked below): λ = 3/3 = 1.00,
// L = 3, uniform 10 (w·L² = 90) and triangle 20 (w·L² = 180):
//   MX Ⅰ-1: -0.0565·90 = -5.085 -> -5.09 and -0.0350·180 = -6.30; -11.39.
//   MY Ⅲ-7: -0.0911·90 = -8.199 -> -8.20 and -0.0203·180 = -3.654 -> -3.65;
//   -11.85, which the earth case (and the earthquake state's inside case)
//   copies to line Ⅲ’.
TEST(ComputeSokuhekiMoment, CasesOfASmallQuayWallWithoutTouchingTheModel) {
    ASSERT_TRUE(test::smallWallRowsInTable());
    TempDir dir;
    auto d = makeMomentData(dir.path());
    test::smallWalls(*d);
    d->Kouzou = KouzouKbn::Keisengan;
    for (int k : {1, 3}) {
        d->SokuhekiKajuu(k).Group1(0) = {-10, -30, ""};
        d->SokuhekiKajuu(k).Group4(2) = {10, 30, ""};
    }
    for (int k : {1, 3}) {
        SCOPED_TRACE("state " + std::to_string(k));
        const SokuhekiMomentResult m = Cal_SokuhekiMoment(*d, k);
        ASSERT_EQ(m.cases.size(), 2u);
        const SokuhekiCase& in = m.cases[0];
        EXPECT_EQ(in.kind, SokuhekiCaseKbn::Inside);
        EXPECT_EQ(in.wall, 0);
        EXPECT_EQ(in.head, "$M2 側壁 内部荷重");
        EXPECT_DOUBLE_EQ(in.a.Ten(1, 1).MX, -11.39);
        EXPECT_DOUBLE_EQ(in.a.Ten(7, 3).MY, -11.85);
        EXPECT_DOUBLE_EQ(in.a.Ten(7, 5).MY, k == 3 ? -11.85 : 0);
        EXPECT_EQ(in.a.Ten(7, 3).Mei(2), k == 3 ? "動:動水圧－内から" : "内:完成後－内から");

        const SokuhekiCase& earth = m.cases[1];
        EXPECT_EQ(earth.kind, SokuhekiCaseKbn::Earth);
        EXPECT_EQ(earth.wall, 2);
        ASSERT_TRUE(earth.part1.has_value());
        EXPECT_FALSE(earth.part2.has_value());
        EXPECT_TRUE(earth.part1->sanpen.has_value());
        EXPECT_FALSE(earth.part1->shihen.has_value());
        EXPECT_FALSE(earth.part1->platesAdopted.has_value());
        EXPECT_EQ(earth.lastPlate, BanKbn::Sanpen);
        EXPECT_DOUBLE_EQ(earth.a.Ten(1, 1).MX, -11.39);
        EXPECT_DOUBLE_EQ(earth.a.Ten(7, 3).MY, -11.85);
        EXPECT_DOUBLE_EQ(earth.a.Ten(7, 5).MY, -11.85);
        EXPECT_EQ(earth.a.Ten(7, 3).Mei(2), "外:完成後－外から");
        EXPECT_EQ(earth.b, data::MomentHyouRec{});
        EXPECT_EQ(earth.part1->a, earth.a);

        // Nothing is stored or drawn until Set_SokuhekiMoment.
        const auto& set = sokuhekiMomentSet(*d, k);
        EXPECT_EQ(set(0, 0, CaseInside), data::MomentHyouRec{});
        EXPECT_EQ(d->BanMomentWork(0), data::MomentHyouRec{});
        EXPECT_EQ(d->ZuNo, 0);
        Set_SokuhekiMoment(*d, m);
        EXPECT_EQ(set(0, 0, CaseInside), in.a);
        EXPECT_EQ(set(0, 1, CaseInside), in.a);
        EXPECT_EQ(set(2, 0, CaseEarthA), earth.a);
        EXPECT_EQ(set(2, 1, CaseEarthB), earth.b);
        EXPECT_EQ(k == 1 ? d->BanMomentHyouA(11) : d->BanMomentHyouC(2), earth.a);
        EXPECT_EQ(d->BanMomentWork(0), earth.a);
        d->BanMomentWork(0) = data::MomentHyouRec{};
    }
}

TEST(OutSokuhekiMoment, SampleQuayWallEveryState) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    quayWall(*d);
    const double h = 16.15, side = 3.975, frontRear = 3.88;  // spans by LySaiyou 0
    for (int k = 1; k <= 3; ++k) {
        ReportCapture probe(dir.path());
        test::fs::remove(dir / kChkMoSo);
        Out_SokuhekiMoment(*d, probe.report(), k);
        const auto& set = sokuhekiMomentSet(*d, k);
        const auto& s = d->SokuhekiKajuu(k);
        SCOPED_TRACE("state " + std::to_string(k));
        if (k != 3) {
            // Floating state: 0 at the top, the floating pressure at the bottom;
            // the side-wall plate serves walls 0 and 3, the front one walls 1 and 2.
            const RefTable f0 = threeEdge(h, side, 0, s.Goukei.Shita);
            const RefTable f1 = threeEdge(h, frontRear, 0, s.Goukei.Shita);
            for (int part = 0; part <= 1; ++part) {
                expectTable(set(0, part, CaseFloating), f0, 9, "floating 0");
                expectTable(set(3, part, CaseFloating), f0, 9, "floating 3");
                expectTable(set(1, part, CaseFloating), f1, 9, "floating 1");
                expectTable(set(2, part, CaseFloating), f1, 9, "floating 2");
            }
            EXPECT_EQ(set(2, 1, CaseFloating).Ten(9, 3).Mei(2), "浮:浮遊時");
            EXPECT_DOUBLE_EQ(set(0, 0, CaseFloating).Ten(9, 4).MY, 0);  // no primed lines
        }
        // Loads from inside, negated into P1, P2.
        const double spans[] = {side, frontRear, frontRear};
        for (int w = 0; w <= 2; ++w) {
            const RefTable in = threeEdge(h, spans[w], -s.Group1(w).Ue, -s.Group1(w).Shita);
            expectTable(set(w, 0, CaseInside), in, 9, "inside " + std::to_string(w));
            expectTable(set(w, 1, CaseInside), in, 9, "inside " + std::to_string(w));
            EXPECT_EQ(set(w, 0, CaseInside).Ten(5, 2).Mei(1),
                      k == 3 ? "動:動水圧－内から" : "内:完成後－内から");
            // Primed lines only in the earthquake state.
            EXPECT_DOUBLE_EQ(set(w, 0, CaseInside).Ten(9, 5).MY,
                             k == 3 ? set(w, 0, CaseInside).Ten(9, 3).MY : 0);
        }
        // Earth pressure on the rear wall: three-edge against four-edge.
        RefTable a = fourEdge(h, frontRear, s.Group4(2).Ue, s.Group4(2).Shita);
        RefTable b = threeEdge(h, frontRear, s.Group4(2).Ue, s.Group4(2).Shita);
        test::adopt(a, b, 9);
        expectTable(set(2, 0, CaseEarthA), a, 9, "earth A");
        expectTable(set(2, 1, CaseEarthB), b, 9, "earth B");
        EXPECT_DOUBLE_EQ(set(2, 0, CaseEarthA).Ten(3, 4).MY, set(2, 0, CaseEarthA).Ten(3, 1).MY);
        const auto& kept = k == 1   ? d->BanMomentHyouA(11)
                           : k == 2 ? d->BanMomentHyouB(11)
                                    : d->BanMomentHyouC(2);
        EXPECT_EQ(kept, set(2, 0, CaseEarthA));

        const auto l = probe.lines();
        const int first = findLine(l, k == 3 ? "$M3 側壁 内部荷重" : "$M3 側壁 浮遊時");
        ASSERT_GE(first, 0);
        EXPECT_EQ(l[first + 1], "$0  1行.pfm");
        const int rear = findLine(l, "$M3 後壁 内部荷重");
        ASSERT_GT(rear, first);
        EXPECT_EQ(l[rear + 1], "$1  1行.pfm");
        const int soil = findLine(l, "$M3 後壁 主働土圧");
        ASSERT_GT(soil, rear);
        EXPECT_EQ(l[soil + 1], "$1  5行.pfm");
        EXPECT_EQ(l[soil + 2], "01  " + std::string(kTxtBoth1));
        // Check file: one block per case, agreeing with the report.
        const auto csv = test::readCsv(dir / kChkMoSo);
        const std::string st = k == 1 ? "許or終" : k == 2 ? "使" : "地";
        EXPECT_EQ(csv[0][0], st + (k == 3 ? "-側(堤頭)内" : "-側-浮"));
        expectCsvMatchesReport(l, csv, 9);
    }
}

TEST(OutSokuhekiMoment, SampleBreakwaterWithTwoWaveStates) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    breakwater(*d);
    const double h = 19.1, side = 4.45, frontRear = 3.985;
    for (int k = 1; k <= 3; ++k) {
        ReportCapture probe(dir.path());
        test::fs::remove(dir / kChkMoSo);
        Out_SokuhekiMoment(*d, probe.report(), k);
        const auto& set = sokuhekiMomentSet(*d, k);
        const auto& s = d->SokuhekiKajuu(k);
        SCOPED_TRACE("state " + std::to_string(k));
        const double spans[] = {side, frontRear, frontRear};
        for (int w = 0; w <= 2; ++w) {
            const RefTable in = threeEdge(h, spans[w], -s.Group1(w).Ue, -s.Group1(w).Shita);
            expectTable(set(w, 0, CaseInside), in, 9, "inside " + std::to_string(w));
        }
        const auto l = probe.lines();
        if (k == 3) {
            EXPECT_EQ(findLine(l, "$M3 前壁 波圧"), -1);  // no wave case in the earthquake state
            expectCsvMatchesReport(l, test::readCsv(dir / kChkMoSo), 9);
            continue;
        }
        const auto& g2 = s.Group2(1);
        const auto& g3 = s.Group3(1);
        RefTable a = fourEdge(h, frontRear, g2.Ue, g2.Shita);
        RefTable b = threeEdge(h, frontRear, g2.Ue, g2.Shita);
        test::adopt(a, b, 9);
        const int wave = findLine(l, "$M3 前壁 波圧");
        ASSERT_GT(wave, 0);
        if (k == 1) {
            RefTable a2 = fourEdge(h, frontRear, g3.Ue, g3.Shita);
            RefTable b2 = threeEdge(h, frontRear, g3.Ue, g3.Shita);
            test::adopt(a2, b2, 9);
            adoptFour(a2, b2, a, b);
            a = a2;
            b = b2;
            EXPECT_EQ(l[wave + 1], "$1  6行.pfm");
            EXPECT_EQ(l[wave + 2], "01       その１(波の山H.W.L)");
            EXPECT_GT(findLine(l, "01       その２(波の山L.W.L)"), wave);
            EXPECT_GT(findLine(l, "01  その１とその２を比較した採用値"), wave);
            EXPECT_EQ(d->BanMomentHyouA(9), set(1, 0, CaseOutsideA));  // kept after part 2
        } else {
            EXPECT_EQ(l[wave + 2], "01  ");  // one state: no sub-title
            EXPECT_EQ(findLine(l, "01  その１とその２を比較した採用値"), -1);
        }
        expectTable(set(1, 0, CaseOutsideA), a, 9, "wave A");
        expectTable(set(1, 1, CaseOutsideB), b, 9, "wave B");
        for (int p = 1; p <= 9; ++p) {  // a value carries the label of its case
            const auto& c = set(1, 0, CaseOutsideA).Ten(p, 3);
            if (std::abs(c.MY) > 0) { EXPECT_EQ(c.Mei(2), "外:完成後－外から") << p; }
        }
        EXPECT_EQ(findLine(l, "$M3 後壁 主働土圧"), -1);  // no earth pressure on a breakwater
        expectCsvMatchesReport(l, test::readCsv(dir / kChkMoSo), 9);
    }
}

TEST(OutSokuhekiMoment, QuayWallWithoutFloatingAndATinyInnerLoad) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    quayWall(*d);
    d->Hyoukou(HyoukouIchi::Kissui) = 0;
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    d->SokuhekiKajuu(1).Group1(1) = {5e-8, 5e-8, ""};  // nothing from inside on wall 1
    ReportCapture probe(dir.path());
    Out_SokuhekiMoment(*d, probe.report(), 1);
    const auto l = probe.lines();
    const int side = findLine(l, "$M2 側壁 内部荷重");
    ASSERT_EQ(side, 0);
    EXPECT_EQ(l[1], "$0  1行.pfm");
    EXPECT_EQ(findLine(l, "$M2 前壁 内部荷重"), -1);
    const int rear = findLine(l, "$M2 後壁 内部荷重");
    ASSERT_GT(rear, 0);
    EXPECT_EQ(l[rear + 1], "$1  1行.pfm");
    EXPECT_EQ(findLine(l, "$M2 側壁 浮遊時"), -1);
    // Blocks: side wall inside, rear wall inside, earth pressure.
    const auto csv = test::readCsv(dir / kChkMoSo);
    ASSERT_EQ(csv.size(), 2u * (2 + 27) + (2 + 27));
    EXPECT_EQ(csv[0][0], "許or終-側(堤頭)内");
    EXPECT_EQ(csv[29][0], "許or終-後内");
    EXPECT_EQ(csv[58][0], "許or終-後土");
    EXPECT_EQ(d->SokuhekiBanMoment1(1, 0, CaseInside), data::MomentHyouRec{});
}

TEST(OutSokuhekiMoment, SmallWaveAndPlateOptions) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    breakwater(*d);
    d->Hyoukou(HyoukouIchi::Kissui) = 0;
    d->SokuhekiKajuu(2).Group2(1) = {0.00005, 0.00005, ""};
    {
        ReportCapture probe(dir.path());
        Out_SokuhekiMoment(*d, probe.report(), 2);
        const auto l = probe.lines();
        const int wave = findLine(l, "$M3 前壁 波圧");
        ASSERT_GT(wave, 0);
        EXPECT_EQ(l[wave + 1], "$1  2行.pfm");
        EXPECT_EQ(l[wave + 2], "01          波高が小さいため考慮しない");
        const auto csv = test::readCsv(dir / kChkMoSo);
        EXPECT_EQ(csv[csv.size() - 29][0], "使-前波");
        EXPECT_EQ(csv[csv.size() - 28].size(), 4u);  // two-table form, blank tables
        EXPECT_EQ(d->SokuhekiBanMoment2(1, 0, CaseOutsideA), data::MomentHyouRec{});
    }
    // Three-edge plates only: the wave plate is table A, table B stays blank.
    d->ShihenKeisan = ShihenKeisanKbn::Sanpen;
    {
        ReportCapture probe(dir.path());
        Out_SokuhekiMoment(*d, probe.report(), 1);
        const auto& g3 = d->SokuhekiKajuu(1).Group3(1);
        const auto& g2 = d->SokuhekiKajuu(1).Group2(1);
        RefTable a2 = threeEdge(19.1, 3.985, g3.Ue, g3.Shita);
        RefTable b2{};
        RefTable a1 = threeEdge(19.1, 3.985, g2.Ue, g2.Shita);
        RefTable b1{};
        adoptFour(a2, b2, a1, b1);
        expectTable(d->SokuhekiBanMoment1(1, 0, CaseOutsideA), a2, 9, "three-edge wave");
        expectTable(d->SokuhekiBanMoment1(1, 0, CaseOutsideB), b2, 9, "three-edge wave B");
        const auto l = probe.lines();
        const int wave = findLine(l, "$M3 前壁 波圧");
        EXPECT_EQ(l[wave + 1], "$1  3行.pfm");
        EXPECT_EQ(l[wave + 3], "02  " + std::string(kTxtThreeEdge));
        EXPECT_EQ(findLine(l, "00  三辺固定一辺自由版と四辺固定版を比較した採用値"), -1);
    }
    // Four-edge plates only.
    d->ShihenKeisan = ShihenKeisanKbn::HokanShihen;
    {
        ReportCapture probe(dir.path());
        Out_SokuhekiMoment(*d, probe.report(), 2);
        d->SokuhekiKajuu(2).Group2(1) = {55.0, 34.0, ""};
    }
    {
        ReportCapture probe(dir.path());
        Out_SokuhekiMoment(*d, probe.report(), 2);
        const auto& g2 = d->SokuhekiKajuu(2).Group2(1);
        expectTable(d->SokuhekiBanMoment2(1, 0, CaseOutsideA),
                    fourEdge(19.1, 3.985, g2.Ue, g2.Shita), 9, "four-edge wave");
        EXPECT_EQ(d->SokuhekiBanMoment2(1, 0, CaseOutsideB), data::MomentHyouRec{});
        const auto l = probe.lines();
        const int wave = findLine(l, "$M3 前壁 波圧");
        EXPECT_EQ(l[wave + 1], "$1  5行.pfm");
        EXPECT_EQ(l[wave + 3], "02  " + std::string(kTxtFourEdge));
        EXPECT_EQ(l[wave + 4], "03  " + std::string(kTxtFourSpread));
        EXPECT_EQ(l[wave + 5], "$0  1行.pfm");
        EXPECT_EQ(l[wave + 6], "00  ");
    }
}

TEST(OutSokuhekiMoment, BreakwaterHeadCaissonWithLoadsOfItsOwn) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    breakwater(*d);
    // A breakwater-head caisson whose head side has a design wave height of
    // its own: the side wall is computed for its head side (wall 0) and its
    // trunk side (wall 3), and the head side also under wave pressure.
    d->Teitou = TeitouKbn::Teitou;
    d->SekkeiHakou(0, 0) = 6.3;
    d->SekkeiHakou(0, 3) = 4.0;
    auto& s = d->SokuhekiKajuu(1);
    s.Group1(3) = {3.0, 120.0, ""};
    s.Group2(0) = {70.0, 45.0, ""};
    ReportCapture probe(dir.path());
    Out_SokuhekiMoment(*d, probe.report(), 1);
    const double h = 19.1, side = 4.45;
    expectTable(d->SokuhekiBanMoment1(3, 0, CaseInside), threeEdge(h, side, -3.0, -120.0), 9,
                "trunk side inside");
    RefTable a = fourEdge(h, side, 70.0, 45.0), b = threeEdge(h, side, 70.0, 45.0);
    test::adopt(a, b, 9);
    expectTable(d->SokuhekiBanMoment1(0, 1, CaseOutsideA), a, 9, "head side wave A");
    expectTable(d->SokuhekiBanMoment1(0, 1, CaseOutsideB), b, 9, "head side wave B");
    const auto l = probe.lines();
    EXPECT_GT(findLine(l, "$M3 側壁堤頭部 内部荷重"), 0);
    EXPECT_GT(findLine(l, "$M3 側壁堤幹部 内部荷重"), 0);
    EXPECT_GT(findLine(l, "$M3 側壁堤頭部 波圧"), 0);
    const auto csv = test::readCsv(dir / kChkMoSo);
    std::vector<std::string> titles;
    for (std::size_t r = 0; r < csv.size(); r += 29) titles.push_back(csv[r][0]);
    const std::vector<std::string> order = {
        "許or終-側-浮",  "許or終-側(堤頭)内", "許or終-側堤幹内", "許or終-側堤頭波",
        "許or終-前後浮", "許or終-前内",       "許or終-後内",     "許or終-前波"};
    EXPECT_EQ(titles, order);
    expectCsvMatchesReport(l, csv, 9);
}

// The sign of the moments against a textbook beam. A positive moment
// stretches the inner face of a wall. The quay wall's front wall is 16.15 m
// high and 3.88 m wide (λ = 4.16): at mid-height it spans horizontally like
// a beam fixed at both ends, M = w·L²/24 at mid-span and −w·L²/12 at the
// supports (the plate adds the Poisson share of the vertical bending, a few
// per cent). Its inner load, 6.2 at the top and 95.7 kN/m2 at the foot,
// pushes outward: at mid-height w = (6.2 + 95.7)/2 = 50.95 kN/m2, w·L² =
// 50.95 × 3.88² = 767.02, w·L²/24 = 31.96 and w·L²/12 = 63.92; so the
// centre line carries −31.96 (outer face stretched) and the side edges
// +63.92 (inner face stretched), and the clamped foot stretches the inner
// face (MX > 0). The active earth pressure on the rear wall pushes inward
// and gives the opposite signs.
TEST(OutSokuhekiMoment, InsideLoadsStretchTheOuterFaceAtMidSpan) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    quayWall(*d);
    ReportCapture probe(dir.path());
    Out_SokuhekiMoment(*d, probe.report(), 1);
    const int mid = 5;  // point 5 of 9: mid-height
    const auto& in = d->SokuhekiBanMoment1(1, 0, CaseInside);
    EXPECT_LT(in.Ten(mid, 1).MY, 0);
    EXPECT_NEAR(in.Ten(mid, 1).MY / -31.96, 1.0, 0.10) << in.Ten(mid, 1).MY;
    EXPECT_GT(in.Ten(mid, 3).MY, 0);
    EXPECT_NEAR(in.Ten(mid, 3).MY / 63.92, 1.0, 0.10) << in.Ten(mid, 3).MY;
    EXPECT_GT(in.Ten(1, 1).MX, 0);
    // Earth pressure, 11.8 to 73.55 kN/m2: at mid-height w = 42.675, w·L² =
    // 642.43, w·L²/24 = 26.77 at mid-span and w·L²/12 = 53.54 at the edges.
    const auto& earth = d->SokuhekiBanMoment1(2, 0, CaseEarthA);
    EXPECT_GT(earth.Ten(mid, 1).MY, 0);
    EXPECT_NEAR(earth.Ten(mid, 1).MY / 26.77, 1.0, 0.10) << earth.Ten(mid, 1).MY;
    EXPECT_LT(earth.Ten(mid, 3).MY, 0);
    EXPECT_NEAR(earth.Ten(mid, 3).MY / -53.54, 1.0, 0.10) << earth.Ten(mid, 3).MY;
    EXPECT_LT(earth.Ten(1, 1).MX, 0);
}

// The geometry of the two test caissons is that of the shipped samples: read
// the sample files and derive the wall height and spans as every calculation
// does.
TEST(SampleCaissons, GeometryIsThatOfTheShippedSamples) {
    struct Case {
        const char* name;
        void (*fixture)(data::DesignData&);
    } cases[] = {{"quay_wall", &test::quayWall}, {"breakwater", &test::breakwater}};
    for (const auto& c : cases) {
        TempDir dir;
        for (const char* ext : {".zuv", ".zud"})
            test::fs::copy_file(test::fs::path(ZUV_SAMPLE_DIR) / (std::string(c.name) + ext),
                                dir / (std::string(c.name) + ext));
        auto sample = data::makeDesignData();
        ScriptedPrompt prompt;
        ASSERT_TRUE(data::Open_DataFile(*sample, dir / (std::string(c.name) + ".zuv"), prompt));
        data::Set_HaikinShoki(*sample, data::controlSnapshotFromModel(*sample));
        auto fixture = makeMomentData(dir.path());
        c.fixture(*fixture);
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(sample->Hyoukou(HyoukouIchi::HekiTaka), fixture->Hyoukou(HyoukouIchi::HekiTaka),
                    1e-9);
        EXPECT_NEAR(sample->Hyoukou(HyoukouIchi::Kissui), fixture->Hyoukou(HyoukouIchi::Kissui),
                    1e-9);
        for (int i : {21, 22, 23, 24, 26})
            EXPECT_NEAR(sample->Sunpou(i), fixture->Sunpou(i), 1e-9) << i;
        EXPECT_EQ(sample->Kouzou, fixture->Kouzou);
        EXPECT_EQ(sample->MomentBunkatsu, fixture->MomentBunkatsu);
        EXPECT_EQ(sample->ShihenKeisan, fixture->ShihenKeisan);
        EXPECT_EQ(sample->LambdaKeisuu, fixture->LambdaKeisuu);
        EXPECT_EQ(sample->LySaiyou, fixture->LySaiyou);
    }
}

}  // namespace
}  // namespace zuv::moments
