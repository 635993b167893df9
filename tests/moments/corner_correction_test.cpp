#include "moments/corner_correction.h"

#include <gtest/gtest.h>

#include "moment_fixture.h"
#include "platform/runtime_error.h"

namespace zuv::moments {

using namespace data::codes;

namespace {

using test::findLine;
using test::makeMomentData;
using test::ReportCapture;
using zuv::test::TempDir;

// Spans of the sample quay wall: front/rear wall end room Sunpou(21) =
// (0.4 + 0.2)/2 + 3.58 = 3.88; side wall end rooms Sunpou(22) = (0.5 +
// 0.2)/2 + 3.625 = 3.975 (front side), Sunpou(26) = (0.4 + 0.2)/2 + 3.625
// = 3.925 (rear side). Walls: front 0.5, rear 0.4, side 0.4 m.
void quayWall(data::DesignData& d) {
    d.HekiAtsu = {0.5, 0.4, 0.4};
    d.Sunpou(SunpouIchi::SpanHashiHeiko) = 3.88;
    d.Sunpou(SunpouIchi::SpanZenChokkaku) = 3.975;
    d.Sunpou(SunpouIchi::SpanKouChokkaku) = 3.925;
    d.HekiName(0) = "側壁";
    d.HekiName(1) = "前壁";
    d.HekiName(2) = "後壁";
    d.HekiName(4) = "前後壁";
}

TEST(CornerFactors, StiffnessFormAndSpanForm) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    // Front corner, side wall 0.4 m over 3.975 m, front wall 0.5 m over 3.88 m:
    // Ks = 0.4³/3.975 = 0.064/3.975 = 0.016101 -> 0.0161
    // Kf = 0.5³/3.88 = 0.125/3.88 = 0.032216 -> 0.0322
    // e1 = 0.0161/(0.0161 + 0.0322) = 0.33333 -> 0.333, e2 = 0.667.
    const CornerFactors f = cornerFactors(*d, 0.4, 3.975, 0.5, 3.88);
    EXPECT_TRUE(f.stiffnessForm);
    EXPECT_DOUBLE_EQ(f.ks, 0.0161);
    EXPECT_DOUBLE_EQ(f.kf, 0.0322);
    EXPECT_DOUBLE_EQ(f.e1, 0.333);
    EXPECT_DOUBLE_EQ(f.e2, 0.667);
    // Rear corner, both walls 0.4 m: by the spans, e1 = Lf/(Lf + Ls) =
    // 3.88/(3.88 + 3.925) = 0.49712 -> 0.497, e2 = 0.503.
    const CornerFactors g = cornerFactors(*d, 0.4, 3.925, 0.4, 3.88);
    EXPECT_FALSE(g.stiffnessForm);
    EXPECT_DOUBLE_EQ(g.e1, 0.497);
    EXPECT_DOUBLE_EQ(g.e2, 0.503);
    // A thickness difference below 0.0001 m is no difference.
    EXPECT_FALSE(cornerFactors(*d, 0.4, 3.925, 0.40005, 3.88).stiffnessForm);
    EXPECT_THROW(cornerFactors(*d, 0.4, 0, 0.5, 3.88), RuntimeError);
}

// The explanation's derivation, corner by corner, on the sample quay wall
// (front 0.5, rear 0.4, side 0.4 m): the front corner by the stiffnesses,
// e1 = 0.0161/(0.0161 + 0.0322) -> 0.333 (worked in the test above); the rear
// corner, side and rear wall of one thickness, by the spans with the side
// wall's rear span 3.925: e1 = 3.88/(3.88 + 3.925) = 0.49712 -> 0.497. With
// the front span 3.975 it would be 3.88/7.855 = 0.49395 -> 0.494.
TEST(ComputeFutsuriaiBunpai, EachCornerFromItsOwnWallAndSpan) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    quayWall(*d);
    const FutsuriaiBunpai b = Cal_FutsuriaiBunpai(*d);
    EXPECT_FALSE(b.oneThickness);
    EXPECT_DOUBLE_EQ(b.lf, 3.88);
    EXPECT_DOUBLE_EQ(b.ls[0], 3.975);
    EXPECT_DOUBLE_EQ(b.ls[1], 3.925);
    EXPECT_DOUBLE_EQ(b.tf[0], 0.5);
    EXPECT_DOUBLE_EQ(b.tf[1], 0.4);
    EXPECT_TRUE(b.corner[0].stiffnessForm);
    EXPECT_DOUBLE_EQ(b.corner[0].ks, 0.0161);
    EXPECT_DOUBLE_EQ(b.corner[0].kf, 0.0322);
    EXPECT_DOUBLE_EQ(b.corner[0].e1, 0.333);
    EXPECT_DOUBLE_EQ(b.corner[0].e2, 0.667);
    EXPECT_FALSE(b.corner[1].stiffnessForm);
    EXPECT_DOUBLE_EQ(b.corner[1].e1, 0.497);
    EXPECT_DOUBLE_EQ(b.corner[1].e2, 0.503);
    // Nothing is stored by the derivation itself; the store step does it.
    EXPECT_DOUBLE_EQ(d->FutsuriaiBunpaiA(1), 0.0);
    Set_FutsuriaiBunpai(*d, b);
    EXPECT_DOUBLE_EQ(d->FutsuriaiBunpaiA(0), 0.333);
    EXPECT_DOUBLE_EQ(d->FutsuriaiBunpaiB(0), 0.667);
    EXPECT_DOUBLE_EQ(d->FutsuriaiBunpaiA(1), 0.497);
    EXPECT_DOUBLE_EQ(d->FutsuriaiBunpaiB(1), 0.503);
    // A side wall without span is no derivation.
    d->Sunpou(SunpouIchi::SpanKouChokkaku) = 0;
    EXPECT_THROW(Cal_FutsuriaiBunpai(*d), RuntimeError);
}

TEST(OutFutsuriaiSetsumei, DerivesBothCornersAndStoresTheFactors) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    quayWall(*d);
    d->FutsuriaiHoseiSw = FutsuriaiHoseiKbn::Tsuujou;
    ReportCapture probe(dir.path());
    const FutsuriaiBunpai b = Cal_FutsuriaiBunpai(*d);
    Set_FutsuriaiBunpai(*d, b);
    Out_FutsuriaiSetsumei(*d, probe.report(), b);
    EXPECT_DOUBLE_EQ(d->FutsuriaiBunpaiA(0), 0.333);
    EXPECT_DOUBLE_EQ(d->FutsuriaiBunpaiB(0), 0.667);
    EXPECT_DOUBLE_EQ(d->FutsuriaiBunpaiA(1), 0.497);
    EXPECT_DOUBLE_EQ(d->FutsuriaiBunpaiB(1), 0.503);
    const auto l = probe.lines();
    EXPECT_EQ(l[0], "$1  3行.pfm");
    EXPECT_EQ(l[1], "01      側壁と前後壁との交点で横方向曲げモーメントに");
    // The lines the correction changes, named as lines (not axes).
    EXPECT_EQ(l[4], "51  Ⅰ");
    EXPECT_EQ(l[5], "53  Ⅲ");
    const int front = findLine(l, "01    側壁と前壁");
    ASSERT_GT(front, 0);
    EXPECT_EQ(l[front + 1], "$0  M補正2.pfm");  // stiffness form
    EXPECT_EQ(l[front + 2], "10  0.400");
    EXPECT_EQ(l[front + 3], "11  0.500");
    EXPECT_EQ(l[front + 4], "12  0.0161");
    EXPECT_EQ(l[front + 5], "13  0.0322");
    EXPECT_EQ(l[front + 6], "01   3.975");
    EXPECT_EQ(l[front + 7], "00   3.880");
    EXPECT_EQ(l[front + 8], "02   0.333");
    EXPECT_EQ(l[front + 9], "03   0.667");
    EXPECT_EQ(l[front + 10], "$0  M補正式1.pfm");
    // h1 = e1/2 = 0.1665 and h2 = 0.3335 as the shares take them.
    EXPECT_EQ(l[front + 15], "04  0.1665");
    EXPECT_EQ(l[front + 16], "05  0.3335");
    const int rear = findLine(l, "00    側壁と後壁");
    ASSERT_GT(rear, front);
    EXPECT_EQ(l[rear - 1], "$1  1行.pfm");
    EXPECT_EQ(l[rear + 1], "$0  M補正1.pfm");  // span form
    EXPECT_EQ(l[rear + 2], "01   3.925");
    EXPECT_EQ(l[rear + 4], "02   0.497");
    EXPECT_EQ(l.back(), "$H");
}

TEST(OutFutsuriaiSetsumei, WallsOfOneThicknessShareTheFrontFactors) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    quayWall(*d);
    // Breakwater sample: all walls 0.45 m; Sunpou(21) = (0.45 + 0.2)/2 + 3.66
    // = 3.985, Sunpou(22) = (0.45 + 0.2)/2 + 4.125 = 4.45; e1 = 3.985/8.435 =
    // 0.47244 -> 0.472, e2 = 0.528, for both corners (Sunpou(26) unused).
    d->HekiAtsu = {0.45, 0.45, 0.45};
    d->Sunpou(SunpouIchi::SpanHashiHeiko) = 3.985;
    d->Sunpou(SunpouIchi::SpanZenChokkaku) = 4.45;
    d->Sunpou(SunpouIchi::SpanKouChokkaku) = 99;
    const FutsuriaiBunpai b = Cal_FutsuriaiBunpai(*d);
    EXPECT_TRUE(b.oneThickness);
    EXPECT_DOUBLE_EQ(b.corner[1].e1, 0.472);
    ReportCapture probe(dir.path());
    Set_FutsuriaiBunpai(*d, b);
    Out_FutsuriaiSetsumei(*d, probe.report(), b);
    for (int i = 0; i <= 1; ++i) {
        EXPECT_DOUBLE_EQ(d->FutsuriaiBunpaiA(i), 0.472);
        EXPECT_DOUBLE_EQ(d->FutsuriaiBunpaiB(i), 0.528);
    }
    const auto l = probe.lines();
    EXPECT_EQ(test::countLines(l, "$0  M補正1.pfm"), 1);
    EXPECT_EQ(test::countLines(l, "$0  M補正2.pfm"), 0);
}

// Corrects corner `kado` of tables a and b as the member-force report does.
void correct(const data::DesignData& d, data::ReportFile& report, data::MomentHyouRec& a,
             data::MomentHyouRec& b, std::string_view nameB, std::string_view title, KadoKbn kado) {
    const FutsuriaiHyou h = Cal_FutsuriaiHyou(d, a, b, kado);
    Set_FutsuriaiHyou(h, a, b);
    Out_FutsuriaiHyou(d, report, h, "側壁", nameB, title);
}

// Corner `kado` with e1 = 0.333, e2 = 0.667, and at point 7 A(Ⅰ) = 8,
// A(Ⅲ) = -20, B(Ⅲ) = -10, B(Ⅰ) = 5 under the normal correction.
void unbalancedCorner(data::DesignData& d, KadoKbn kado, data::MomentHyouRec& a,
                      data::MomentHyouRec& b) {
    d.FutsuriaiBunpaiA(static_cast<int>(kado) - 1) = 0.333;
    d.FutsuriaiBunpaiB(static_cast<int>(kado) - 1) = 0.667;
    d.FutsuriaiHoseiSw = FutsuriaiHoseiKbn::Tsuujou;
    a.Ten(7, 1).MY = 8;
    a.Ten(7, 3).MY = -20;
    b.Ten(7, 1).MY = 5;
    b.Ten(7, 3).MY = -10;
}

struct CornerCase {
    int sw;
    double aI, aIII, bIII, bI;
    double aI2, aIII2, bIII2, bI2;
};

TEST(OutFutsuriaiHyou, BalancesTheCornerMoment) {
    // e1 = 0.333 (side wall), e2 = 0.667; h1 = 0.1665, h2 = 0.3335.
    const CornerCase cases[] = {
        // A(Ⅲ) = -20 < B(Ⅲ) = -10: ΔM = 10, d1 = 3.33, d2 = 6.67, c1 = 1.665 -> 1.67,
        // c2 = 3.335 -> 3.34. A(Ⅲ’) = -20 + 3.33 = -16.67 = B(Ⅲ’) = -10 - 6.67, the
        // balanced moment e2·A + e1·B = -13.34 - 3.33. A(Ⅰ’) = 8 + 1.67 = 9.67;
        // B(Ⅰ’) = 5 - 3.34 = 1.66 is smaller than 5 and restored to 5.
        {1, 8, -20, -10, 5, 9.67, -16.67, -16.67, 5},
        // A(Ⅲ) = 12 >= B(Ⅲ) = -5: ΔM = 17, d1 = 5.661 -> 5.66, d2 = 11.339 -> 11.34;
        // A(Ⅲ’) = 6.34 = B(Ⅲ’); c1 = 2.8305 -> 2.83, A(Ⅰ’) = 4 - 2.83 = 1.17 -> restored
        // to 4; c2 = 5.6695 -> 5.67, B(Ⅰ’) = -3 + 5.67 = 2.67 -> restored to -3.
        {1, 4, 12, -5, -3, 4, 6.34, 6.34, -3},
        // The same with the sign rule: opposite corner signs keep their moments.
        {2, 4, 12, -5, -3, 4, 12, -5, -3},
        // Both negative: both take the larger magnitude, -15. The span lines of
        // zero: ΔM = 3, c1 = 0.4995 -> 0.50, A(Ⅰ’) = -0.50; c2 = 1.0005 -> 1.00.
        {2, 0, -12, -15, 0, -0.5, -15, -15, 1},
        // 0 and -5: both -5; ΔM = 5, c1 = 0.8325 -> 0.83, c2 = 1.6675 -> 1.67.
        {2, 0, 0, -5, 0, -0.83, -5, -5, 1.67},
        // Both positive, 10 and 4: ΔM = 6, d1 = 2.00 (1.998), d2 = 4.00 (4.002);
        // 10 - 2 = 8 keeps the larger 10; 4 + 4 = 8 stays 8. c1 = 0.999 -> 1.00,
        // c2 = 2.001 -> 2.00.
        {2, 0, 10, 4, 0, -1, 10, 8, 2},
        // Equal corners: nothing changes.
        {1, 3, -7, -7, 2, 3, -7, -7, 2},
    };
    TempDir dir;
    auto d = makeMomentData(dir.path());
    quayWall(*d);
    d->FutsuriaiBunpaiA(0) = 0.333;
    d->FutsuriaiBunpaiB(0) = 0.667;
    for (const auto& c : cases) {
        d->FutsuriaiHoseiSw = static_cast<int16_t>(c.sw);
        data::MomentHyouRec a{}, b{};
        a.Ten(7, 1).MY = c.aI;
        a.Ten(7, 3).MY = c.aIII;
        b.Ten(7, 1).MY = c.bI;
        b.Ten(7, 3).MY = c.bIII;
        a.Ten(7, 1).MX = 1.5;  // MX and labels are not touched
        b.Ten(7, 3).Mei(2) = "label";
        ReportCapture probe(dir.path());
        correct(*d, probe.report(), a, b, "前壁", "　浮遊時", KadoKbn::Mae);
        SCOPED_TRACE(std::to_string(c.aIII) + " / " + std::to_string(c.bIII));
        EXPECT_DOUBLE_EQ(a.Ten(7, 4).MY, c.aI2);
        EXPECT_DOUBLE_EQ(a.Ten(7, 5).MY, c.aIII2);
        EXPECT_DOUBLE_EQ(b.Ten(7, 5).MY, c.bIII2);
        EXPECT_DOUBLE_EQ(b.Ten(7, 4).MY, c.bI2);
        EXPECT_DOUBLE_EQ(a.Ten(7, 1).MX, 1.5);
        EXPECT_EQ(b.Ten(7, 3).Mei(2), "label");
        EXPECT_DOUBLE_EQ(a.Ten(7, 3).MY, c.aIII);  // lines Ⅰ and Ⅲ stay
        const auto l = probe.lines();
        EXPECT_EQ(test::countLines(l, "$0  M不N1.pfm"), 7);  // points 7..1
        EXPECT_EQ(test::countLines(l, "$0  M不N2.pfm"), 7);
    }
}

// The rows themselves, from the result: e1 = 0.333, e2 = 0.667 (h1 = 0.1665,
// h2 = 0.3335), at point 7 A(Ⅰ) = 8, A(Ⅲ) = -20, B(Ⅲ) = -10, B(Ⅰ) = 5 (the
// first case above): ΔM = 10, d1 = 3.33, d2 = 6.67, c1 = 1.665 -> 1.67, c2 =
// 3.335 -> 3.34; A(Ⅲ) < B(Ⅲ): s = -1. Corrected: A(Ⅰ’) = 8 + 1.67 = 9.67,
// A(Ⅲ’) = -20 + 3.33 = -16.67, B(Ⅲ’) = -10 - 6.67 = -16.67, B(Ⅰ’) = 5 - 3.34
// = 1.66, adopted 5 (a span moment keeps its magnitude). Point 6 carries
// nothing: every value 0.
TEST(ComputeFutsuriaiHyou, CorrectionAndAdoptionOfEachPoint) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    data::MomentHyouRec a{}, b{};
    unbalancedCorner(*d, KadoKbn::Mae, a, b);
    const FutsuriaiHyou h = Cal_FutsuriaiHyou(*d, a, b, KadoKbn::Mae);
    EXPECT_DOUBLE_EQ(h.e1, 0.333);
    ASSERT_EQ(h.rows.size(), 7u);  // points 7 down to 1
    const FutsuriaiTen& t = h.rows[0];
    EXPECT_EQ(t.p, 7);
    EXPECT_DOUBLE_EQ(t.dM, 10);
    EXPECT_DOUBLE_EQ(t.d1, 3.33);
    EXPECT_DOUBLE_EQ(t.d2, 6.67);
    EXPECT_DOUBLE_EQ(t.c1, 1.67);
    EXPECT_DOUBLE_EQ(t.c2, 3.34);
    EXPECT_DOUBLE_EQ(t.s, -1);
    EXPECT_DOUBLE_EQ(t.corrected.aI, 9.67);
    EXPECT_DOUBLE_EQ(t.corrected.aIII, -16.67);
    EXPECT_DOUBLE_EQ(t.corrected.bIII, -16.67);
    EXPECT_DOUBLE_EQ(t.corrected.bI, 1.66);
    EXPECT_DOUBLE_EQ(t.adopted.bI, 5);
    EXPECT_DOUBLE_EQ(t.adopted.aI, 9.67);
    EXPECT_EQ(h.rows[1].p, 6);
    EXPECT_DOUBLE_EQ(h.rows[1].adopted.aIII, 0);
    EXPECT_DOUBLE_EQ(a.Ten(7, 5).MY, 0);  // the tables are set by the store step
    Set_FutsuriaiHyou(h, a, b);
    EXPECT_DOUBLE_EQ(a.Ten(7, 4).MY, 9.67);
    EXPECT_DOUBLE_EQ(b.Ten(7, 4).MY, 5);
    EXPECT_DOUBLE_EQ(b.Ten(7, 5).MY, -16.67);
}

TEST(OutFutsuriaiHyou, WritesTheCorrectionRows) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    data::MomentHyouRec a{}, b{};
    unbalancedCorner(*d, KadoKbn::Ushiro, a, b);
    ReportCapture probe(dir.path());
    correct(*d, probe.report(), a, b, "後壁", "  完成後", KadoKbn::Ushiro);
    const auto l = probe.lines();
    EXPECT_EQ(l[0], "$1  3行.pfm");
    EXPECT_EQ(l[1], "01    完成後");
    EXPECT_EQ(l[6], "20  e1 =   0.333");
    EXPECT_EQ(l[7], "30  e2 =   0.667");
    EXPECT_EQ(l[8], "10  側壁");
    EXPECT_EQ(l[9], "11  後壁");
    // Row of point 7: ΔM = A(Ⅲ) - B(Ⅲ) = -20 - (-10) = -10 with its sign, then
    // the values; A(Ⅲ) < B(Ⅲ) gives +c1, +d1, -d2, -c2 (-h1·ΔM, -e1·ΔM, e2·ΔM,
    // h2·ΔM).
    const char* const row[] = {"$0  M不N1.pfm", "08   -10.00",  "15  7  ",      "16  7' ",
                               "02      8.00",  "03    -20.00", "04    -10.00", "05      5.00",
                               "11      9.67",  "06      1.67", "07      3.33", "12    -16.67",
                               "13    -16.67",  "09     -6.67", "10     -3.34", "14      1.66"};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(l[10 + i], row[i]) << i;
    const int second = findLine(l, "01    完成後－修正後のモーメント");
    ASSERT_GT(second, 0);
    // The corrected moments have a head of their own, over lines Ⅰ' and Ⅲ'.
    EXPECT_EQ(l[second + 1], "$H  M不F2.pfm");
    EXPECT_EQ(l[second + 3], "80  A(Ⅰ')");
    EXPECT_EQ(l[second + 4], "81  A(Ⅲ')");
    const int r2 = findLine(l, "$0  M不N2.pfm", second);
    EXPECT_EQ(l[r2 + 1], "00  7' ");
    EXPECT_EQ(l[r2 + 2], "01      9.67");
    EXPECT_EQ(l[r2 + 3], "02    -16.67");
    EXPECT_EQ(l[r2 + 4], "04    -16.67");
    EXPECT_EQ(l[r2 + 5], "03      5.00");  // restored span moment
    EXPECT_THROW(Cal_FutsuriaiHyou(*d, a, b, static_cast<KadoKbn>(3)), RuntimeError);
}

// The factors come from the explanation of the same report; without it they
// are the cleared 0 and 0, and a "correction" by them would leave the corner
// unbalanced while the table claims it corrected. e1 + e2 = 1 always holds for
// derived factors (e2 = 1 - e1, both to 0.001).
TEST(OutFutsuriaiHyou, FactorsNotYetDerivedAreAnError) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    data::MomentHyouRec a{}, b{};
    a.Ten(7, 3).MY = -20;
    b.Ten(7, 3).MY = -10;
    ReportCapture probe(dir.path());
    try {
        correct(*d, probe.report(), a, b, "前壁", "x", KadoKbn::Mae);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) { EXPECT_EQ(e.kind(), ErrorKind::InvalidArgument); }
    EXPECT_DOUBLE_EQ(a.Ten(7, 5).MY, 0);  // nothing written into the tables
    d->FutsuriaiBunpaiA(0) = 0.5;
    d->FutsuriaiBunpaiB(0) = 0.5;
    EXPECT_NO_THROW(correct(*d, probe.report(), a, b, "前壁", "x", KadoKbn::Mae));
    EXPECT_DOUBLE_EQ(a.Ten(7, 5).MY, -15);  // balanced at (−20 − 10)/2
}

}  // namespace
}  // namespace zuv::moments
