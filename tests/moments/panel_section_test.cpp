#include "moments/panel_section.h"

#include <gtest/gtest.h>

#include "moment_fixture.h"
#include "platform/runtime_error.h"

namespace zuv::moments {
using namespace data::codes;
namespace {

using test::findLine;
using test::khyoHasRow;
using test::makeMomentData;
using test::ReportCapture;
using zuv::test::TempDir;

// Lines of a figure file.
std::vector<std::string> figureLines(const test::fs::path& p) { return readTextLines(p); }

int countPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    int n = 0;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0) ++n;
    return n;
}

TEST(OutBanMoment, UniformLoadOnAFourEdgeRoomPanel) {
    // A bottom-slab room 6 m × 4 m under 20 kN/m2: λ = 6/4 = 1.50, L = LY = 4,
    // w·L² = 20 × 16 = 320. Four edges fixed, four divisions, λ = 1.50, uniform:
    ASSERT_TRUE(
        khyoHasRow("3,1.50,1,-0.0570,0.0140,0.0169,0.0140,-0.0570,0.0000,0.0000,0.0000,0.0000"));
    ASSERT_TRUE(
        khyoHasRow("3,1.50,1,0.0000,-0.0537,-0.0757,-0.0537,0.0000,0.0000,0.0000,0.0000,0.0000"));
    TempDir dir;
    auto d = makeMomentData(dir.path());
    d->ZuNo = 4;
    ReportCapture probe(dir.path());
    const BanMoment m =
        Out_BanMoment(*d, &probe.report(), BanKbn::Shihen4, 6, 4, 20, 20, "上:上向き");
    const auto& w = d->BanMomentWork(0);
    // MX Ⅰ: -0.0570·320 = -18.24; 0.0140·320 = 4.48; 0.0169·320 = 5.408 -> 5.41.
    const double mx[] = {-18.24, 4.48, 5.41, 4.48, -18.24};
    // MY Ⅲ: 0; -0.0537·320 = -17.184 -> -17.18; -0.0757·320 = -24.224 -> -24.22.
    const double my[] = {0, -17.18, -24.22, -17.18, 0};
    for (int p = 1; p <= 5; ++p) {
        EXPECT_DOUBLE_EQ(w.Ten(p, 1).MX, mx[p - 1]) << p;
        EXPECT_DOUBLE_EQ(w.Ten(p, 3).MY, my[p - 1]) << p;
        EXPECT_EQ(w.Ten(p, 1).Mei(1), "上:上向き");
        EXPECT_EQ(w.Ten(p, 5).Mei(2), "上:上向き");
    }
    // The uniform part is the whole table (the part's table has no labels).
    EXPECT_EQ(m.bunkai, BunkaiUniform);
    EXPECT_DOUBLE_EQ(m.uniform.table.Ten(3, 1).MX, 5.41);
    EXPECT_DOUBLE_EQ(m.uniform.table.Ten(3, 3).MY, -24.22);
    EXPECT_EQ(m.uniform.table.Ten(3, 3).Mei(2), "");
    EXPECT_EQ(d->ZuNo, 5);

    const auto l = probe.lines();
    ASSERT_GE(l.size(), 12u);
    EXPECT_EQ(l[0], "$0  M帳票1.pfm        KM4.pzk");
    EXPECT_EQ(l[1], "00  四辺固定版(四等分)");
    EXPECT_EQ(l[2], "01     20.00");
    EXPECT_EQ(l[3], "02     20.00");
    EXPECT_EQ(l[4], "03   6.000");
    EXPECT_EQ(l[5], "04   4.000");
    EXPECT_EQ(l[6], "05   1.50");
    EXPECT_EQ(l[7], "06   1.50");
    EXPECT_EQ(l[8], "07   1.50");
    EXPECT_EQ(l[9], "$0  2行.pfm");
    EXPECT_EQ(l[10], "01           等分布荷重による断面力");
    EXPECT_EQ(l[11], "$0  M帳票2.pfm");
    EXPECT_EQ(l[12], "01     20.00");
    EXPECT_EQ(l[13], "40   4.000");
    EXPECT_EQ(l[14], "50  (LY)");
    EXPECT_EQ(l[15], "05    320.00");
    EXPECT_EQ(findLine(l, "$0  M表B.pfm /F"), findLine(l, "#↓データ行(フッター指定)") + 1);
    EXPECT_EQ(test::countLines(l, "$0  M表B.pfm"), 12);  // five rows per line
    EXPECT_EQ(test::countLines(l, "$0  M表B.pfm /F"), 3);
    EXPECT_EQ(findLine(l, "(i)+(ii)の合計"), -1);
    // First data row: line Ⅰ, point 5, coefficient and moment.
    const int row = findLine(l, "$0  M表B.pfm");
    ASSERT_GT(row, 0);
    EXPECT_EQ(l[row + 1], "00  Ⅰ");
    EXPECT_EQ(l[row + 2], "01  5");
    EXPECT_EQ(l[row + 3], "02   -0.0570");
    EXPECT_EQ(l[row + 4], "03    -18.24");

    const auto f = figureLines(dir / "KM4.pzk");
    ASSERT_GE(f.size(), 2u);
    EXPECT_EQ(f[0], "  モーメント計算");
    EXPECT_EQ(f[1], "46 9");
    EXPECT_EQ(countPrefix(f, "Q "), 16);  // 4 × 4 cells
    EXPECT_EQ(std::count(f.begin(), f.end(), "＝"), 0);
    EXPECT_EQ(std::count(f.begin(), f.end(), "＋"), 0);
    // The uniform load at X = 2500: s = 300/20 = 15, u = 300; base lines
    // from Yt = 100 to Yb = 100·4 + 100 = 500 and arrows to the right.
    EXPECT_NE(std::find(f.begin(), f.end(), "L 2500 100 2500 500 0 1"), f.end());
    EXPECT_NE(std::find(f.begin(), f.end(), "L 2800 100 2800 500 0 1"), f.end());
    EXPECT_NE(std::find(f.begin(), f.end(), "Y 2500 100 2800 100 25 10 1"), f.end());
    // After the uniform part X = 2500 + 300 + 200 = 3000; without a triangle the
    // grid still moves on by 200: G = 3200, first cell (3300, 100)-(3400, 200).
    EXPECT_NE(std::find(f.begin(), f.end(), "Q 3300 100 3400 200 0 1"), f.end());
}

TEST(OutBanMoment, TrapezoidOnAThreeEdgePlateAddsBothParts) {
    // A wall 3 m high and 3 m wide, 10 kN/m2 at the top, 30 at the bottom:
    // λ = 1.00, L = LX = 3; uniform 10 (w·L² = 90), triangle 20 (w·L² = 180).
    ASSERT_TRUE(
        khyoHasRow("1,1.00,1,-0.0565,-0.0061,0.0112,0.0142,0.0120,0.0076,0.0000,0.0000,0.0000"));
    ASSERT_TRUE(khyoHasRow(
        "1,1.00,1,0.0000,-0.0195,-0.0476,-0.0660,-0.0762,-0.0833,-0.0911,0.0000,0.0000"));
    ASSERT_TRUE(
        khyoHasRow("1,1.00,2,-0.0350,0.0001,0.0100,0.0093,0.0053,0.0015,0.0000,0.0000,0.0000"));
    ASSERT_TRUE(khyoHasRow(
        "1,1.00,2,0.0000,-0.0136,-0.0267,-0.0298,-0.0261,-0.0203,-0.0203,0.0000,0.0000"));
    TempDir dir;
    auto d = makeMomentData(dir.path());
    ReportCapture probe(dir.path());
    const BanMoment m =
        Out_BanMoment(*d, &probe.report(), BanKbn::Sanpen, 3, 3, 10, 30, "内:完成後－内から");
    const auto& uni = m.uniform.table;
    const auto& sum = d->BanMomentWork(0);
    // MX Ⅰ-1: -0.0565·90 = -5.085 -> -5.09; -0.0350·180 = -6.30; sum -11.39.
    EXPECT_DOUBLE_EQ(uni.Ten(1, 1).MX, -5.09);
    EXPECT_DOUBLE_EQ(sum.Ten(1, 1).MX, -11.39);
    // MX Ⅰ-3: 0.0112·90 = 1.008 -> 1.01; 0.0100·180 = 1.80; sum 2.81.
    EXPECT_DOUBLE_EQ(sum.Ten(3, 1).MX, 2.81);
    // MY Ⅲ-7: -0.0911·90 = -8.199 -> -8.20; -0.0203·180 = -3.654 -> -3.65; sum -11.85.
    EXPECT_DOUBLE_EQ(uni.Ten(7, 3).MY, -8.20);
    EXPECT_DOUBLE_EQ(sum.Ten(7, 3).MY, -11.85);
    // MY Ⅲ-4: -0.0660·90 = -5.94; -0.0298·180 = -5.364 -> -5.36; sum -11.30.
    EXPECT_DOUBLE_EQ(sum.Ten(4, 3).MY, -11.30);
    EXPECT_EQ(sum.Ten(4, 3).Mei(2), "内:完成後－内から");
    EXPECT_EQ(uni.Ten(4, 3).Mei(2), "");  // the uniform copy was taken before labelling

    const auto l = probe.lines();
    EXPECT_EQ(l[0], "$0  M帳票1.pfm        KM0.pzk");
    EXPECT_EQ(l[1], "00  三辺固定一辺自由版(六等分)");
    const int i1 = findLine(l, "01           (i)等分布荷重による断面力");
    const int i2 = findLine(l, "03           (ii)三角形分布荷重による断面力");
    const int i3 = findLine(l, "00            (i)+(ii)の合計");
    ASSERT_GT(i1, 0);
    ASSERT_GT(i2, i1);
    ASSERT_GT(i3, i2);
    EXPECT_EQ(l[i2 - 1], "$1  4行.pfm");
    EXPECT_EQ(l[i2 + 2], "01     20.00");  // triangle value
    EXPECT_EQ(l[i2 + 5], "05    180.00");  // its factor
    EXPECT_EQ(l[i3 - 2], "$1  3行.pfm");

    const auto f = figureLines(dir / "KM0.pzk");
    // Both loads positive: the total load on the base line X + 300 = 2300,
    // s = 300/30 = 10, a = 100, b = 300; Yt = 100, Yb = 700 (6 divisions).
    EXPECT_NE(std::find(f.begin(), f.end(), "Y 2200 100 2300 100 25 10 1"), f.end());
    EXPECT_NE(std::find(f.begin(), f.end(), "Y 2000 700 2300 700 25 10 1"), f.end());
    EXPECT_NE(std::find(f.begin(), f.end(), "P1=   10.00"), f.end());
    EXPECT_EQ(std::count(f.begin(), f.end(), "＝"), 1);
    EXPECT_EQ(std::count(f.begin(), f.end(), "＋"), 1);
    EXPECT_EQ(countPrefix(f, "Q "), 24);  // 6 × 4 cells
    // Triangle of a three-edge plate peaks at the edge of P2 (y = 700):
    // X = 2500 + 100 + 200 = 2800, t = 200.
    EXPECT_NE(std::find(f.begin(), f.end(), "Y 2800 700 3000 700 25 10 1"), f.end());
    EXPECT_NE(std::find(f.begin(), f.end(), "L 2800 700 3000 100 0 1"), f.end());
}

// The computation by itself, on the wall of the test above (3 m × 3 m, 10
// kN/m2 at the edge of P1, 30 at that of P2, rows of Khyo.new quoted there):
// λ = 3/3 = 1.00, L = LX = 3 (LY is not shorter); uniform part 10 with
// w·L² = 10·9 = 90, triangle 30 - 10 = 20 with w·L² = 180.
//   MX Ⅰ-1: -0.0565·90 = -5.085 -> -5.09 and -0.0350·180 = -6.30; sum -11.39.
//   MY Ⅲ-7: -0.0911·90 = -8.199 -> -8.20 and -0.0203·180 = -3.654 -> -3.65;
//   sum -11.85.
// On a four-edge plate the triangle vanishes at the edge of P2 instead: the
// same loads split into the uniform 30 and the triangle 10 - 30 = -20.
TEST(ComputeBanMoment, SplitsTheLoadAndAddsThePartsWithoutTouchingTheModel) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    d->BanMomentWork(0).Ten(1, 1).MX = 99;  // left alone by the computation
    const BanMoment m = Cal_BanMoment(*d, BanKbn::Sanpen, 3, 3, 10, 30, "内:内から");
    EXPECT_EQ(m.bunkai, BunkaiBoth);
    EXPECT_DOUBLE_EQ(m.uni, 10);
    EXPECT_DOUBLE_EQ(m.tri, 20);
    EXPECT_DOUBLE_EQ(m.lambda, 1.0);
    EXPECT_DOUBLE_EQ(m.lambda1, 1.0);
    EXPECT_DOUBLE_EQ(m.lambda2, 1.0);
    EXPECT_DOUBLE_EQ(m.span, 3);
    EXPECT_FALSE(m.spanIsLY);
    EXPECT_EQ(m.div, d->MomentBunkatsu);
    EXPECT_DOUBLE_EQ(m.uniform.factor, 90);
    EXPECT_DOUBLE_EQ(m.triangle.factor, 180);
    EXPECT_DOUBLE_EQ(m.uniform.table.Ten(1, 1).MX, -5.09);
    EXPECT_DOUBLE_EQ(m.triangle.table.Ten(1, 1).MX, -6.30);
    EXPECT_DOUBLE_EQ(m.total.Ten(1, 1).MX, -11.39);
    EXPECT_DOUBLE_EQ(m.uniform.table.Ten(7, 3).MY, -8.20);
    EXPECT_DOUBLE_EQ(m.triangle.table.Ten(7, 3).MY, -3.65);
    EXPECT_DOUBLE_EQ(m.total.Ten(7, 3).MY, -11.85);
    EXPECT_EQ(m.total.Ten(7, 3).Mei(2), "内:内から");
    EXPECT_EQ(m.total.Ten(1, 5).Mei(1), "内:内から");
    EXPECT_DOUBLE_EQ(d->BanMomentWork(0).Ten(1, 1).MX, 99);
    EXPECT_EQ(d->ZuNo, 0);
    Set_BanMoment(*d, m);
    EXPECT_EQ(d->BanMomentWork(0), m.total);

    const BanMoment r = Cal_BanMoment(*d, BanKbn::Shihen4, 3, 3, 10, 30, "x");
    EXPECT_EQ(r.bunkai, BunkaiBoth);
    EXPECT_DOUBLE_EQ(r.uni, 30);
    EXPECT_DOUBLE_EQ(r.tri, -20);
    EXPECT_EQ(r.div, 4);
    EXPECT_EQ(r.khyoKbn, KhyoKbn::Shihen4);
}

TEST(OutBanMoment, NoLoadWritesNothing) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    d->BanMomentWork(0).Ten(1, 1).MX = 9;
    ReportCapture probe(dir.path());
    Out_BanMoment(*d, &probe.report(), BanKbn::Sanpen, 3, 3, 0.0005, -0.0009, "x");
    EXPECT_EQ(d->BanMomentWork(0), data::MomentHyouRec{});
    EXPECT_EQ(d->ZuNo, 0);
    EXPECT_TRUE(probe.lines().empty());
    EXPECT_FALSE(test::fs::exists(dir / "KM0.pzk"));
}

TEST(OutBanMoment, AShortTotalLoadArrowIsALine) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    ReportCapture probe(dir.path());
    Out_BanMoment(*d, &probe.report(), BanKbn::Sanpen, 3, 3, 0.02, 30, "x");
    const auto f = figureLines(dir / "KM0.pzk");
    // s = 10: a = 0.2 (below 10) -> L from (2299.8, 100) to (2300, 100).
    EXPECT_NE(std::find(f.begin(), f.end(), "L 2300 100 2300 100 0 1"), f.end());
    EXPECT_NE(std::find(f.begin(), f.end(), "Y 2000 700 2300 700 25 10 1"), f.end());
}

TEST(OutBanMoment, OppositeSignsAndInterpolation) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    d->LambdaKeisuu = 0;
    ReportCapture probe(dir.path());
    // λ = 0.9/2 = 0.45: interpolated between 0.40 and 0.50.
    Out_BanMoment(*d, &probe.report(), BanKbn::Sanpen, 0.9, 2, -5, 10, "x");
    const auto l = probe.lines();
    EXPECT_EQ(l[0], "$0  M帳票3.pfm        KM0.pzk");
    EXPECT_EQ(l[6], "05   0.45");
    EXPECT_EQ(l[7], "06   0.40");
    EXPECT_EQ(l[8], "07   0.50");
    const auto f = figureLines(dir / "KM0.pzk");
    // Loads of opposite sign: base line at X = 2000, arrows from the right;
    // s = 300/10 = 30, a = 150, b = 300; Yt = 100, Yb = 700.
    EXPECT_NE(std::find(f.begin(), f.end(), "L 2000 100 2000 700 0 1"), f.end());
    EXPECT_NE(std::find(f.begin(), f.end(), "Y 2150 100 2000 100 25 10 1"), f.end());
    EXPECT_NE(std::find(f.begin(), f.end(), "Y 2300 700 2000 700 25 10 1"), f.end());
}

TEST(OutBanMoment, AMissingCoefficientCaseIsAnError) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    for (int i = 1; i <= 200; ++i)
        if (d->KhyoTable(i).No == 1 && d->KhyoTable(i).Kind == 2) d->KhyoTable(i) = data::KhyoRec{};
    ReportCapture probe(dir.path());
    try {
        Out_BanMoment(*d, nullptr, BanKbn::Sanpen, 3, 3, 10, 30, "x");
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::BadData);
        EXPECT_NE(std::string(e.what()).find("三角形分布荷重"), std::string::npos);
    }
}

// A span of zero (or less) has no plate: the edge ratio and w·L² would be
// infinite or zero, and a zero moment table would pass for a result.
TEST(OutBanMoment, AZeroSpanIsAnErrorNamingTheSpans) {
    struct Case {
        double lx, ly;
    } cases[] = {{0, 3}, {3, 0}, {-1, 3}, {3, -2}};
    TempDir dir;
    auto d = makeMomentData(dir.path());
    for (const auto& c : cases) {
        ReportCapture probe(dir.path());
        try {
            Out_BanMoment(*d, &probe.report(), BanKbn::Sanpen, c.lx, c.ly, 10, 30, "x");
            ADD_FAILURE() << "no error for LX " << c.lx << ", LY " << c.ly;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::DivisionByZero);
            EXPECT_NE(std::string(e.what()).find("スパン"), std::string::npos) << e.what();
        }
        EXPECT_EQ(d->ZuNo, 0);  // no figure was begun
    }
    // Without any load the spans are never used: nothing to compute, no error.
    EXPECT_NO_THROW(Out_BanMoment(*d, nullptr, BanKbn::Sanpen, 3, 0, 0, 0, "x"));
}

// Which edge carries the triangle. A clamped edge under the heavier load
// carries the larger moment; a load that grows towards one edge therefore
// must give its larger fixed-edge moment at that edge. This holds whatever
// the coefficients are, so it checks that the load parts are fed to the
// table the way the table was made (three-edge plates: triangle full at
// point 1, the clamped foot; four-edge plates: full at point N).
TEST(OutBanMoment, TheHeavierEdgeCarriesTheLargerMoment) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    d->ShihenKeisan = ShihenKeisanKbn::KeisanRyouhou;  // four-edge plates with their own divisions
    const double q = 30;
    {
        // Four edges fixed, 3 m × 3 m: the loaded edge of P1 is point N, that
        // of P2 point 1 (both clamped). MX of line Ⅰ at the two edges.
        for (BanKbn ban : {BanKbn::Shihen4, BanKbn::Shihen}) {
            SCOPED_TRACE("plate kind " + std::to_string(banNo(ban)));
            const int n = ban == BanKbn::Shihen4 ? 5 : d->MomentBunkatsu + 1;
            Out_BanMoment(*d, nullptr, ban, 3, 3, q, 0, "x");  // heavy at P1 (point N)
            const double atN = d->BanMomentWork(0).Ten(n, 1).MX;
            const double at1 = d->BanMomentWork(0).Ten(1, 1).MX;
            EXPECT_LT(atN, 0);
            EXPECT_GT(std::abs(atN), std::abs(at1) + 1.0);
            Out_BanMoment(*d, nullptr, ban, 3, 3, 0, q, "x");  // heavy at P2 (point 1)
            const double mirrorN = d->BanMomentWork(0).Ten(n, 1).MX;
            const double mirror1 = d->BanMomentWork(0).Ten(1, 1).MX;
            // The square plate is symmetric: the mirrored load mirrors the
            // moments, up to the rounding of coefficients and moments.
            EXPECT_NEAR(mirror1, atN, 0.05);
            EXPECT_NEAR(mirrorN, at1, 0.05);
        }
    }
    {
        // Three edges fixed, the edge of P1 free (point N, the top of a wall),
        // the edge of P2 clamped (point 1, its foot). Water-like pressure,
        // zero at the top and q at the foot, against the same pressure turned
        // upside down: the foot moment (MX Ⅰ-1) is larger under the first, the
        // moment at the top of the clamped side edges (MY Ⅲ-N) under the second.
        const int n = d->MomentBunkatsu + 1;
        Out_BanMoment(*d, nullptr, BanKbn::Sanpen, 3, 3, 0, q, "x");
        const double footW = d->BanMomentWork(0).Ten(1, 1).MX;
        const double topW = d->BanMomentWork(0).Ten(n, 3).MY;
        Out_BanMoment(*d, nullptr, BanKbn::Sanpen, 3, 3, q, 0, "x");
        const double footT = d->BanMomentWork(0).Ten(1, 1).MX;
        const double topT = d->BanMomentWork(0).Ten(n, 3).MY;
        EXPECT_LT(footW, 0);
        EXPECT_GT(std::abs(footW), std::abs(footT));
        EXPECT_LT(topT, 0);
        EXPECT_GT(std::abs(topT), std::abs(topW));
        // And the two loads add up to the uniform load q everywhere.
        const double footU = [&] {
            Out_BanMoment(*d, nullptr, BanKbn::Sanpen, 3, 3, q, q, "x");
            return d->BanMomentWork(0).Ten(1, 1).MX;
        }();
        EXPECT_NEAR(footW + footT, footU, 0.03);
    }
}

// A plate clamped on all four edges is symmetric about its mid-span line, so
// the trapezoid 10 -> 30 kN/m2 gives at every grid point the moments that the
// trapezoid 30 -> 10 gives at the mirrored point (N + 1 - p), whichever way
// the coefficients are found: the plate's own divisions or the four-division
// table spread onto them, the nearest case or interpolation, an edge ratio
// below, on, between or above the ratios of the table. The two trapezoids
// split differently (uniform 30 and triangle -20 against uniform 10 and
// triangle 20, both triangles full at the edge of P1), so this checks that
// the triangle of the table lies where the split puts it, at every point.
TEST(OutBanMoment, AFourEdgePlateMirrorsWithItsLoad) {
    struct Case {
        int16_t shihenKeisan, bunkatsu;
        double lx;  // LY = 2 m
    };
    std::vector<Case> cases;
    for (int16_t sk : {ShihenKeisanKbn::HokanRyouhou, ShihenKeisanKbn::KeisanRyouhou,
                       ShihenKeisanKbn::HokanShihen, ShihenKeisanKbn::KeisanShihen})
        for (int16_t div : {BunkatsuSuu::Six, BunkatsuSuu::Eight})
            // λ 0.25 (below the table), 1.00 and 1.50 (on it), 1.65 (between
            // 1.50 and 1.75), 4.05 (beyond 3.0 of the four-division table),
            // 6.00 (beyond 5.0).
            for (double lx : {0.5, 2.0, 3.0, 3.3, 8.1, 12.0}) cases.push_back({sk, div, lx});
    TempDir dir;
    auto d = makeMomentData(dir.path());
    for (const Case& c : cases)
        for (int16_t option : {LambdaKeisuuKbn::Kinji, LambdaKeisuuKbn::Hokan})
            for (BanKbn ban : {BanKbn::Shihen, BanKbn::Shihen4}) {
                d->ShihenKeisan = c.shihenKeisan;
                d->MomentBunkatsu = c.bunkatsu;
                d->LambdaKeisuu = option;
                SCOPED_TRACE("ShihenKeisan " + std::to_string(c.shihenKeisan) + ", " +
                             std::to_string(c.bunkatsu) + " divisions, LX " + std::to_string(c.lx) +
                             ", LambdaKeisuu " + std::to_string(option) + ", plate kind " +
                             std::to_string(banNo(ban)));
                const BanMoment up = Cal_BanMoment(*d, ban, c.lx, 2.0, 10, 30, "x");
                const BanMoment down = Cal_BanMoment(*d, ban, c.lx, 2.0, 30, 10, "x");
                const int n = gridPoints(*d, ban);
                // Coefficients to 0.0001 times w·L² (up to 20 × 4 = 80) and
                // moments to 0.01: the two sides agree within 0.03.
                for (int line = 1; line <= 3; ++line)
                    for (int p = 1; p <= n; ++p) {
                        const auto& a = up.total.Ten(p, line);
                        const auto& b = down.total.Ten(n + 1 - p, line);
                        EXPECT_NEAR(a.MX, b.MX, 0.03) << "line " << line << " point " << p;
                        EXPECT_NEAR(a.MY, b.MY, 0.03) << "line " << line << " point " << p;
                    }
                // The clamped edge under the heavier load (P2 = 30, point 1)
                // carries the larger moment.
                if (std::abs(up.total.Ten(1, 1).MX) <= std::abs(up.total.Ten(n, 1).MX)) {
                    ADD_FAILURE() << "MX I-1 " << up.total.Ten(1, 1).MX << ", MX I-" << n << " "
                                  << up.total.Ten(n, 1).MX;
                }
            }
}

// The four-edge plate of 6 or 8 divisions is taken from the table of its own
// divisions (ShihenKeisan 3, 5) or spread from the four-division table (2, 4).
// Under any other option code (1 is "three edges only"; others come from no
// valid data) its lookup would fall back on the four-division cases without
// spreading them, putting the five quarter-point values on the first five of
// seven or nine points: an error, not a table.
TEST(OutBanMoment, AFourEdgePlateNeedsAFourEdgeOption) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    for (int sk : {0, 1, 6}) {
        d->ShihenKeisan = static_cast<int16_t>(sk);
        try {
            Out_BanMoment(*d, nullptr, BanKbn::Shihen, 3, 3, 10, 30, "x");
            ADD_FAILURE() << "no error with ShihenKeisan " << sk;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::BadData);
            EXPECT_NE(std::string(e.what()).find("ShihenKeisan"), std::string::npos) << e.what();
        }
    }
    for (int sk = 2; sk <= 5; ++sk) {
        d->ShihenKeisan = static_cast<int16_t>(sk);
        EXPECT_NO_THROW(Out_BanMoment(*d, nullptr, BanKbn::Shihen, 3, 3, 10, 30, "x")) << sk;
        // Point 7 of six divisions is the edge of P1: a clamped edge moment.
        EXPECT_LT(d->BanMomentWork(0).Ten(7, 1).MX, 0) << sk;
    }
    // The three-edge plate and the room plate do not depend on it.
    d->ShihenKeisan = 0;
    EXPECT_NO_THROW(Out_BanMoment(*d, nullptr, BanKbn::Sanpen, 3, 3, 10, 30, "x"));
    EXPECT_NO_THROW(Out_BanMoment(*d, nullptr, BanKbn::Shihen4, 3, 3, 10, 30, "x"));
}

// A wall held on three edges and free at its top, much lower than it is
// wide: the table stops at λ = 0.30, while the middle of a longer wall bends
// more and more as a cantilever from its foot. Whatever the plate does, that
// cantilever gives the foot moment a low wall approaches:
//   uniform w over the height H:       M = w·H²/2,
//   triangle w at the foot, 0 at top:  M = w·H²/6.
// Walls 1.2 m high between sides 5.0 m apart (λ = 1.2/5.0 = 0.24, L = LX =
// 1.2, L² = 1.44), 6 divisions:
//   uniform 10:           w·L² = 14.4; cantilever 14.4/2 = 7.20;
//                         the 0.30 case -0.3850·14.4 = -5.544 -> -5.54 (Ⅰ),
//                         -0.2673·14.4 = -3.849 -> -3.85 (Ⅱ);
//   triangle 0 -> 30:     w·L² = 43.2; cantilever 43.2/6 = 7.20;
//                         the 0.30 case -0.1361·43.2 = -5.880 -> -5.88 (Ⅰ);
//   trapezoid 10 -> 40:   uniform 10 and triangle 30, 7.20 + 7.20 = 14.40
//                         (the cantilever's H²·(2·top + foot)/6 = 1.44·60/6);
// a partition wall 1.0 m high and 5.0 m wide (λ = 0.20) under 10 uniform:
//   w·L² = 10, cantilever 5.00.
// The foot of line Ⅲ is the corner of two fixed edges and stays 0; the other
// points keep the values of 0.30; a wall of λ = 0.30 itself (1.5 m high)
// keeps the table's foot: -0.3850·(10·2.25) = -8.6625 -> -8.66.
TEST(ComputeBanMoment, AWallLowerThanTheTableTakesACantileverFoot) {
    ASSERT_TRUE(
        khyoHasRow("1,0.30,1,-0.3850,-0.2334,-0.1213,-0.0448,-0.0006,0.0139,0.0000,0.0000,0.0000"));
    ASSERT_TRUE(
        khyoHasRow("1,0.30,1,-0.2673,-0.1518,-0.0733,-0.0235,0.0033,0.0109,0.0000,0.0000,0.0000"));
    ASSERT_TRUE(
        khyoHasRow("1,0.30,2,-0.1361,-0.0660,-0.0224,0.0005,0.0084,0.0066,0.0000,0.0000,0.0000"));
    TempDir dir;
    auto d = makeMomentData(dir.path());
    struct Case {
        BanKbn kind;
        double h, l, top, foot;
        double footI, footII;  // foot MX of lines Ⅰ and Ⅱ
    };
    const Case cases[] = {
        {BanKbn::Sanpen, 1.2, 5.0, 10, 10, -7.20, -7.20},
        {BanKbn::Sanpen, 1.2, 5.0, 0, 30, -7.20, -7.20},
        {BanKbn::Sanpen, 1.2, 5.0, 10, 40, -14.40, -14.40},
        {BanKbn::Kakuheki, 1.0, 5.0, 10, 10, -5.00, -5.00},
        {BanKbn::Sanpen, 1.2, 5.0, -10, -10, 7.20, 7.20},  // a load from the other face
        // Falling to 0 at the foot: the cantilever's H²·(2·top + foot)/6 =
        // 1.44·20/6 = 4.80, against the 0.30 case's -5.54 + 0.1361·14.4 =
        // -5.54 + 1.96 = -3.58 (Ⅰ) and -3.85 + 0.1025·14.4 = -3.85 + 1.48 (Ⅱ).
        {BanKbn::Sanpen, 1.2, 5.0, 10, 0, -4.80, -4.80},
        // Changing sign, 10 at the top and -20 at the foot: the cantilever's
        // 1.44·(20 - 20)/6 = 0, the 0.30 case's -5.54 + 0.1361·43.2 = -5.54 +
        // 5.88 = 0.34 (Ⅰ) and -3.85 + 0.1025·43.2 = -3.85 + 4.43 = 0.58 (Ⅱ)
        // are the larger and stay.
        {BanKbn::Sanpen, 1.2, 5.0, 10, -20, 0.34, 0.58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + " m, " + std::to_string(c.top) + " -> " +
                     std::to_string(c.foot));
        const BanMoment m = Cal_BanMoment(*d, c.kind, c.h, c.l, c.top, c.foot, "x");
        EXPECT_TRUE(m.cantileverFoot);
        EXPECT_DOUBLE_EQ(m.lambda1, 0.30);
        EXPECT_DOUBLE_EQ(m.total.Ten(1, 1).MX, c.footI);
        EXPECT_DOUBLE_EQ(m.total.Ten(1, 2).MX, c.footII);
        EXPECT_DOUBLE_EQ(m.total.Ten(1, 3).MX, 0);
    }
    // The parts show the cantilever's coefficients; the rest is the 0.30 case.
    const BanMoment u = Cal_BanMoment(*d, BanKbn::Sanpen, 1.2, 5.0, 10, 10, "x");
    EXPECT_DOUBLE_EQ(u.uniform.table.Ten(1, 1).KeisuuX, -0.5);
    EXPECT_DOUBLE_EQ(u.total.Ten(2, 1).MX, -3.36);  // -0.2334·14.4 = -3.361
    EXPECT_DOUBLE_EQ(u.total.Ten(1, 1).MY, -1.11);  // -0.0770·14.4 = -1.109
    const BanMoment t = Cal_BanMoment(*d, BanKbn::Sanpen, 1.2, 5.0, 0, 30, "x");
    EXPECT_NEAR(t.triangle.table.Ten(1, 1).KeisuuX, -1.0 / 6.0, 1e-12);
    EXPECT_DOUBLE_EQ(t.total.Ten(2, 1).MX, -2.85);  // -0.0660·43.2 = -2.851

    const BanMoment tabulated = Cal_BanMoment(*d, BanKbn::Sanpen, 1.5, 5.0, 10, 10, "x");
    EXPECT_FALSE(tabulated.cantileverFoot);
    EXPECT_DOUBLE_EQ(tabulated.total.Ten(1, 1).MX, -8.66);
    // A four-edge plate is not touched: its 0.30 case is already the fixed-end
    // beam's w·L²/12.
    d->ShihenKeisan = ShihenKeisanKbn::HokanRyouhou;
    EXPECT_FALSE(Cal_BanMoment(*d, BanKbn::Shihen, 1.2, 5.0, 10, 10, "x").cantileverFoot);
}

TEST(OutBanMoment, ALowWallSaysItsFootIsACantilever) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    ReportCapture probe(dir.path());
    Out_BanMoment(*d, &probe.report(), BanKbn::Sanpen, 1.2, 5.0, 10, 10, "x");
    const auto l = probe.lines();
    EXPECT_EQ(l[6], "05   0.24");  // λ, beside the 0.30 it took
    EXPECT_EQ(l[7], "06   0.30");
    const int note = findLine(l,
                              "00        λが0.30未満のため、点1のMX(Ⅰ,Ⅱ)は片持ばりの値"
                              "(係数 -1/2、-1/6)との大きい方を採用する｡");
    const int part = findLine(l, "01           等分布荷重による断面力");
    ASSERT_GT(note, 0);
    EXPECT_EQ(l[note - 1], "$0  1行.pfm");
    EXPECT_GT(part, note);
    // Its foot row of line Ⅰ: coefficient -0.5000 and moment -7.20.
    const int foot = findLine(l, "02   -0.5000", static_cast<std::size_t>(part));
    ASSERT_GT(foot, part);
    EXPECT_EQ(l[foot + 1], "03     -7.20");

    ReportCapture tall(dir.path());
    Out_BanMoment(*d, &tall.report(), BanKbn::Sanpen, 1.5, 5.0, 10, 10, "x");
    for (const auto& line : tall.lines()) EXPECT_EQ(line.find("片持ばり"), std::string::npos);
}
}  // namespace
}  // namespace zuv::moments
