#include "moments/panel_moment.h"

#include <gtest/gtest.h>

#include "data/number_text.h"
#include "moment_fixture.h"

namespace zuv::moments {

using namespace data::codes;

namespace {

using test::khyoHasRow;
using test::makeMomentData;
using zuv::test::TempDir;

// ---------------------------------------------------------------------------
// Load split

struct SplitCase {
    double p1, p2;
    int result;
    double tri, uni;
};

TEST(CalKajuuBunkai, SplitsATrapezoidIntoUniformAndTriangle) {
    const SplitCase cases[] = {
        {0.0005, 0.0005, BunkaiNone, 0, 0},   // both below 0.001: no load
        {10, 10.0009, BunkaiUniform, 0, 10},  // difference below 0.001: P1, not the mean
        {0, 30, BunkaiTriangle, 30, 0},       // zero at P1: triangle only
        {0.0009, 30, BunkaiTriangle, 30, 0},  // P1 below 0.001 counts as zero
        {10, 30, BunkaiBoth, 20, 10},         // 10 uniform + 20 triangle
        {10, 0, BunkaiBoth, -10, 10},         // falling load: negative triangle
        {-5, 10, BunkaiBoth, 15, -5},         // loads of opposite sign
    };
    for (const auto& c : cases) {
        const KajuuBunkai k = Cal_KajuuBunkai(c.p1, c.p2);
        EXPECT_EQ(k.kind, c.result) << c.p1 << " " << c.p2;
        EXPECT_DOUBLE_EQ(k.tri, c.tri) << c.p1 << " " << c.p2;
        EXPECT_DOUBLE_EQ(k.uni, c.uni) << c.p1 << " " << c.p2;
    }
}

// ---------------------------------------------------------------------------
// Edge ratio to table rows

struct LambdaCase {
    double lx, ly;     // λ arrives as Cal_Marume(lx / ly, 0.01)
    int keisuu;        // 1 nearest case, 0 interpolation
    int khyo, shihen;  // table type, ShihenKeisan
    double l1, l2;
    int lookedUpAs;  // table type of the cases found
};

TEST(GetLambdaKeisu, FindsTheRowsOfTheList) {
    const LambdaCase cases[] = {
        {0.5, 2.0, 1, 1, 1, 0.3, 0.3, 1},  // 0.25 below the list
        {12, 2, 1, 1, 1, 5.0, 5.0, 1},     // 6.0 above the 21-value list
        {12, 2, 1, 3, 1, 3.0, 3.0, 3},     // 6.0 above the 13-value list
        {12, 2, 1, 4, 2, 3.0, 3.0, 3},     // type 4 spread from quarters: 13 values, type 3
        {12, 2, 1, 4, 3, 5.0, 5.0, 4},     // type 4 with its own divisions: 21 values
        {12, 2, 1, 5, 4, 3.0, 3.0, 3},
        {12, 2, 1, 5, 5, 5.0, 5.0, 5},
        {10, 2, 1, 2, 1, 5.0, 5.0, 2},         // 5.00, the last value, is found
        {6, 2, 1, 3, 1, 3.0, 3.0, 3},          // 3.00, the last of 13
        {0.9, 2, 1, 1, 1, 0.5, 0.5, 1},        // 0.45: equally near 0.4 and 0.5, the upper
        {0.7, 2, 1, 1, 1, 0.4, 0.4, 1},        // 0.35: equally near 0.3 and 0.4, the upper
        {0.68, 2, 1, 1, 1, 0.3, 0.3, 1},       // 0.34 nearer 0.3
        {0.72, 2, 1, 1, 1, 0.4, 0.4, 1},       // 0.36 nearer 0.4
        {1.24, 2, 1, 1, 1, 0.5, 0.5, 1},       // 0.62: 0.12 from 0.5, 0.13 from 0.75
        {1.26, 2, 1, 1, 1, 0.75, 0.75, 1},     // 0.63: 0.13 from 0.5, 0.12 from 0.75
        {16.15, 3.975, 1, 1, 1, 4.0, 4.0, 1},  // 4.06 (a side wall 16.15 m high)
        {0.9, 2, 0, 1, 1, 0.4, 0.5, 1},        // 0.45 interpolated
        {16.15, 3.975, 0, 2, 1, 4.0, 4.25, 2},
        {3.0, 2.0, 0, 3, 1, 1.5, 1.5, 3},  // on a list value: no interpolation
    };
    TempDir dir;
    auto d = makeMomentData(dir.path());
    for (const auto& c : cases) {
        d->LambdaKeisuu = static_cast<int16_t>(c.keisuu);
        d->ShihenKeisan = static_cast<int16_t>(c.shihen);
        const double lambda = data::Cal_Marume(*d, c.lx / c.ly, 0.01, 0);
        for (int kind = 1; kind <= 2; ++kind) {
            const auto [l1, l2, i1, i2] = Get_LambdaKeisu(*d, lambda, c.khyo, kind);
            SCOPED_TRACE("lambda " + std::to_string(lambda) + " type " + std::to_string(c.khyo));
            EXPECT_DOUBLE_EQ(l1, c.l1);
            EXPECT_DOUBLE_EQ(l2, c.l2);
            ASSERT_GT(i1, 0);
            ASSERT_GT(i2, 0);
            EXPECT_EQ(d->KhyoTable(i1).No, c.lookedUpAs);
            EXPECT_NEAR(d->KhyoTable(i1).Lambda, c.l1, 1e-12);
            EXPECT_EQ(d->KhyoTable(i1).Kind, kind);
            EXPECT_EQ(d->KhyoTable(i2).No, c.lookedUpAs);
            EXPECT_NEAR(d->KhyoTable(i2).Lambda, c.l2, 1e-12);
            EXPECT_EQ(d->KhyoTable(i2).Kind, kind);
        }
    }
}

TEST(GetLambdaKeisu, AMissingCaseKeepsTheIndexAndAnUnknownTypeAssignsNothing) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    d->KhyoTable = {};  // nothing loaded
    const LambdaKeisu kept{7, 7, 9, 9};
    LambdaKeisu k = Get_LambdaKeisu(*d, 1.0, 1, 1, kept);
    EXPECT_DOUBLE_EQ(k.lambda1, 1.0);
    EXPECT_EQ(k.idx1, 9);
    EXPECT_EQ(k.idx2, 9);
    k = Get_LambdaKeisu(*d, 1.0, 6, 1, kept);
    EXPECT_DOUBLE_EQ(k.lambda1, 7);
    EXPECT_DOUBLE_EQ(k.lambda2, 7);
}

// ---------------------------------------------------------------------------
// Coefficients and moments

// Runs Cal_BanKeisu on a plate of kind `plate` for type `khyo`, λ, load kind
// and factor.
const data::MomentHyouRec& calculate(data::DesignData& d, BanKbn plate, int khyo, double lambda,
                                     int kind, double factor) {
    const auto [l1, l2, i1, i2] = Get_LambdaKeisu(d, lambda, khyo, kind);
    d.BanMomentWork(0) = Cal_BanKeisu(d, plate, lambda, l1, l2, i1, i2, factor, khyo);
    return d.BanMomentWork(0);
}

TEST(CalBanKeisu, MomentsAreTheCoefficientsTimesWL2) {
    // Khyo.new, three edges fixed, 6 divisions, λ = 0.30, uniform load:
    ASSERT_TRUE(
        khyoHasRow("1,0.30,1,-0.3850,-0.2334,-0.1213,-0.0448,-0.0006,0.0139,0.0000,0.0000,0.0000"));
    ASSERT_TRUE(khyoHasRow(
        "1,0.30,1,0.0000,-0.0185,-0.0771,-0.1501,-0.2296,-0.3240,-0.4284,0.0000,0.0000"));
    TempDir dir;
    auto d = makeMomentData(dir.path());
    // w = 10 kN/m2 on L = 3 m: w·L² = 90 kN·m/m.
    const auto& t = calculate(*d, BanKbn::Sanpen, 1, 0.30, 1, 90);
    // MX of line Ⅰ (first row) × 90, rounded half up to 0.01:
    // -0.3850·90 = -34.65; -0.2334·90 = -21.006; -0.1213·90 = -10.917;
    // -0.0448·90 = -4.032; -0.0006·90 = -0.054; 0.0139·90 = 1.251; 0.
    const double mx1[] = {-34.65, -21.01, -10.92, -4.03, -0.05, 1.25, 0};
    // MY of line Ⅲ (sixth row): 0; -0.0185·90 = -1.665 (a half: -1.67 by Int(q + 0.501));
    // -0.0771·90 = -6.939; -0.1501·90 = -13.509; -0.2296·90 = -20.664;
    // -0.3240·90 = -29.16; -0.4284·90 = -38.556.
    const double my3[] = {0, -1.67, -6.94, -13.51, -20.66, -29.16, -38.56};
    for (int p = 1; p <= 7; ++p) {
        EXPECT_DOUBLE_EQ(t.Ten(p, 1).MX, mx1[p - 1]) << p;
        EXPECT_DOUBLE_EQ(t.Ten(p, 3).MY, my3[p - 1]) << p;
    }
    // The coefficients are kept unrounded beside the moments.
    EXPECT_DOUBLE_EQ(t.Ten(2, 1).KeisuuX, -0.2334);
    EXPECT_DOUBLE_EQ(t.Ten(2, 3).KeisuuY, -0.0185);

    // The same half with round-half-to-even: q = 166.5 goes to 166, -1.66.
    d->MarumeHouhou = 1;
    const auto& e = calculate(*d, BanKbn::Sanpen, 1, 0.30, 1, 90);
    EXPECT_DOUBLE_EQ(e.Ten(2, 3).MY, -1.66);
}

TEST(CalBanKeisu, InterpolatesCoefficientsBetweenTwoEdgeRatios) {
    // Rows λ = 0.30 and 0.40 of the three-edge 6-division uniform cases.
    ASSERT_TRUE(
        khyoHasRow("1,0.30,1,-0.3850,-0.2334,-0.1213,-0.0448,-0.0006,0.0139,0.0000,0.0000,0.0000"));
    ASSERT_TRUE(
        khyoHasRow("1,0.40,1,-0.2858,-0.1511,-0.0605,-0.0055,0.0206,0.0220,0.0000,0.0000,0.0000"));
    ASSERT_TRUE(khyoHasRow(
        "1,0.30,1,0.0000,-0.0185,-0.0771,-0.1501,-0.2296,-0.3240,-0.4284,0.0000,0.0000"));
    ASSERT_TRUE(khyoHasRow(
        "1,0.40,1,0.0000,-0.0197,-0.0761,-0.1420,-0.2096,-0.2864,-0.3688,0.0000,0.0000"));
    TempDir dir;
    auto d = makeMomentData(dir.path());
    d->LambdaKeisuu = 0;
    const double lambda = data::Cal_Marume(*d, 0.7 / 2.0, 0.01, 0);  // 0.35, halfway
    const auto& t = calculate(*d, BanKbn::Sanpen, 1, lambda, 1, 90);
    // Means of the two rows, rounded to 0.0001, then × 90:
    // MX Ⅰ-1: (-0.3850 - 0.2858)/2 = -0.3354 -> -30.186 -> -30.19
    // MX Ⅰ-2: (-0.2334 - 0.1511)/2 = -0.19225 -> -0.1923 -> -17.307 -> -17.31
    // MX Ⅰ-3: (-0.1213 - 0.0605)/2 = -0.0909 -> -8.181 -> -8.18
    // MY Ⅲ-2: (-0.0185 - 0.0197)/2 = -0.0191 -> -1.719 -> -1.72
    // MY Ⅲ-7: (-0.4284 - 0.3688)/2 = -0.3986 -> -35.874 -> -35.87
    EXPECT_DOUBLE_EQ(t.Ten(1, 1).KeisuuX, -0.3354);
    EXPECT_DOUBLE_EQ(t.Ten(2, 1).KeisuuX, -0.1923);
    EXPECT_DOUBLE_EQ(t.Ten(1, 1).MX, -30.19);
    EXPECT_DOUBLE_EQ(t.Ten(2, 1).MX, -17.31);
    EXPECT_DOUBLE_EQ(t.Ten(3, 1).MX, -8.18);
    EXPECT_DOUBLE_EQ(t.Ten(2, 3).MY, -1.72);
    EXPECT_DOUBLE_EQ(t.Ten(7, 3).MY, -35.87);
}

TEST(CalBanKeisu, SpreadsTheFourDivisionTableOntoSixAndEightDivisions) {
    // Four edges fixed, four divisions, λ = 1.00, uniform: MX of line Ⅰ and
    // MY of line Ⅲ at the quarter points.
    ASSERT_TRUE(
        khyoHasRow("3,1.00,1,-0.0513,0.0099,0.0211,0.0099,-0.0513,0.0000,0.0000,0.0000,0.0000"));
    ASSERT_TRUE(
        khyoHasRow("3,1.00,1,0.0000,-0.0324,-0.0513,-0.0324,0.0000,0.0000,0.0000,0.0000,0.0000"));
    TempDir dir;
    auto d = makeMomentData(dir.path());
    d->ShihenKeisan =
        ShihenKeisanKbn::HokanRyouhou;  // four-edge plate from the four-division table
    {
        d->MomentBunkatsu = BunkatsuSuu::Six;
        const auto& t = calculate(*d, BanKbn::Shihen, 4, 1.0, 1, 100);
        // 6 divisions: c1; c1 + (c2 - c1)·2/3; c2 + (c3 - c2)/3; c3; c3 + (c4 - c3)·2/3;
        // c4 + (c5 - c4)/3; c5.
        // MX Ⅰ: -0.0513; -0.0513 + 0.0612·2/3 = -0.0105; 0.0099 + 0.0112/3 = 0.013633 -> 0.0136;
        //       0.0211; 0.0211 - 0.0112·2/3 = 0.013633 -> 0.0136; 0.0099 - 0.0612/3 = -0.0105;
        //       -0.0513
        const double mx[] = {-0.0513, -0.0105, 0.0136, 0.0211, 0.0136, -0.0105, -0.0513};
        // MY Ⅲ: 0; -0.0324·2/3 = -0.0216; -0.0324 - 0.0189/3 = -0.0387; -0.0513; -0.0387; -0.0216;
        // 0
        const double my[] = {0, -0.0216, -0.0387, -0.0513, -0.0387, -0.0216, 0};
        for (int p = 1; p <= 7; ++p) {
            EXPECT_NEAR(t.Ten(p, 1).KeisuuX, mx[p - 1], 1e-12) << p;
            EXPECT_NEAR(t.Ten(p, 3).KeisuuY, my[p - 1], 1e-12) << p;
            // w·L² = 100: the moments are the spread coefficients × 100.
            EXPECT_NEAR(t.Ten(p, 1).MX, mx[p - 1] * 100, 1e-9) << p;
            EXPECT_NEAR(t.Ten(p, 3).MY, my[p - 1] * 100, 1e-9) << p;
        }
    }
    {
        d->MomentBunkatsu = BunkatsuSuu::Eight;
        const auto& t = calculate(*d, BanKbn::Shihen, 5, 1.0, 1, 100);
        // 8 divisions: quarter points copied, midpoints the means.
        // MX Ⅰ: -0.0513, (-0.0513 + 0.0099)/2 = -0.0207, 0.0099, (0.0099 + 0.0211)/2 = 0.0155,
        //       0.0211, 0.0155, 0.0099, -0.0207, -0.0513
        const double mx[] = {-0.0513, -0.0207, 0.0099,  0.0155, 0.0211,
                             0.0155,  0.0099,  -0.0207, -0.0513};
        for (int p = 1; p <= 9; ++p) {
            EXPECT_NEAR(t.Ten(p, 1).KeisuuX, mx[p - 1], 1e-12) << p;
            EXPECT_NEAR(t.Ten(p, 1).MX, mx[p - 1] * 100, 1e-9) << p;
        }
    }
    {
        // With the table of its own divisions (ShihenKeisan 3) nothing is
        // spread: 4,1.00,1 holds the six-division values.
        ASSERT_TRUE(khyoHasRow(
            "4,1.00,1,-0.0513,-0.0019,0.0167,0.0211,0.0167,-0.0019,-0.0513,0.0000,0.0000"));
        d->ShihenKeisan = ShihenKeisanKbn::KeisanRyouhou;
        d->MomentBunkatsu = BunkatsuSuu::Six;
        const auto& t = calculate(*d, BanKbn::Shihen, 4, 1.0, 1, 100);
        EXPECT_DOUBLE_EQ(t.Ten(2, 1).KeisuuX, -0.0019);
        EXPECT_DOUBLE_EQ(t.Ten(2, 1).MX, -0.19);
    }
}

TEST(CalMomentGoukei, AddsThePartsAndPrintsTheSum) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    data::MomentHyouRec sum{}, part{};
    sum.Ten(7, 1).MX = 1.234;  // the sum is rounded: 1.234 + 2.0 = 3.234 -> 3.23
    part.Ten(7, 1).MX = 2.0;
    sum.Ten(1, 3).MY = -4.5;
    part.Ten(1, 3).MY = 1.25;  // -3.25
    sum.Ten(7, 1).KeisuuX = 0.5;
    test::ReportCapture probe(dir.path());
    Cal_MomentGoukei(*d, BanKbn::Sanpen, sum, part);
    Out_MomentGoukei(*d, probe.report(), BanKbn::Sanpen, sum, 3);
    EXPECT_DOUBLE_EQ(sum.Ten(7, 1).MX, 3.23);
    EXPECT_DOUBLE_EQ(sum.Ten(1, 3).MY, -3.25);
    EXPECT_DOUBLE_EQ(sum.Ten(7, 1).KeisuuX, 0.5);  // coefficients stay
    const auto l = probe.lines();
    ASSERT_GE(l.size(), 12u);
    EXPECT_EQ(l[0], "$1  3行.pfm");
    EXPECT_EQ(l[1], "$0  1行.pfm");
    EXPECT_EQ(l[2], "00            (i)+(ii)の合計");
    EXPECT_EQ(l[3], "$H  M仮集計H.pfm");
    EXPECT_EQ(l[4], "$0  M仮集計H.pfm");
    EXPECT_EQ(l[5], "$0  M仮集計B.pfm");
    EXPECT_EQ(l[6], "10  Ⅰ");
    EXPECT_EQ(l[7], "20  7");
    EXPECT_EQ(l[8], "01      3.23");
    EXPECT_EQ(l[9], "02      0.00");
    EXPECT_EQ(l[11], "10    ");  // two blanks on the rows after the first
    // 3 lines × 7 points, each row 5 lines, and the closing "$H".
    EXPECT_EQ(l.size(), 5u + 21u * 5u + 1u);
    EXPECT_EQ(l.back(), "$H");
    EXPECT_EQ(test::countLines(l, "$0  M仮集計B.pfm /F"), 3);
}

// ---------------------------------------------------------------------------
// Adoption

struct TwoCase {
    double a, b;
    double aAfter, bAfter;
    const char* aLabel;
    const char* bLabel;
};

TEST(CalMomentSaiyou, AdoptsBetweenTwoTables) {
    const TwoCase cases[] = {
        {3.2, -1.5, 3.2, -1.5, "A", "B"},  // opposite signs: both govern a face
        {-2.0, -2.0, -2.0, 0, "B", ""},    // equal: b taken with its label, b cleared
        {0, 4.1, 4.1, 0, "B", ""},         // zero and a value: the value
        {5.0, 3.0, 5.0, 0, "A", ""},       // same sign, a larger: a stays, b cleared
        {-1.0, 0, -1.0, 0, "A", ""},
    };
    TempDir dir;
    auto d = makeMomentData(dir.path());
    for (const auto& c : cases) {
        data::MomentHyouRec a{}, b{};
        a.Ten(4, 2).MY = c.a;
        a.Ten(4, 2).Mei(2) = "A";
        b.Ten(4, 2).MY = c.b;
        b.Ten(4, 2).Mei(2) = "B";
        a.Ten(3, 1).MX = c.a;  // MX is adopted the same way
        b.Ten(3, 1).MX = c.b;
        Cal_MomentSaiyou(*d, BanKbn::Sanpen, a, b);
        EXPECT_DOUBLE_EQ(a.Ten(4, 2).MY, c.aAfter) << c.a << " " << c.b;
        EXPECT_DOUBLE_EQ(b.Ten(4, 2).MY, c.bAfter) << c.a << " " << c.b;
        EXPECT_EQ(a.Ten(4, 2).Mei(2), c.aLabel);
        EXPECT_EQ(b.Ten(4, 2).Mei(2), c.bLabel);
        EXPECT_DOUBLE_EQ(a.Ten(3, 1).MX, c.aAfter);
        EXPECT_DOUBLE_EQ(b.Ten(3, 1).MX, c.bAfter);
    }
}

TEST(CalMomentSaiyou, PrintsTheAdoptedTableWithTheOtherSign) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    data::MomentHyouRec a{}, b{};
    a.Ten(7, 1).MX = 3.2;
    b.Ten(7, 1).MX = -1.5;
    test::ReportCapture probe(dir.path());
    Cal_MomentSaiyou(*d, BanKbn::Sanpen, a, b);
    Out_MomentSaiyou(*d, probe.report(), BanKbn::Sanpen, a, b, 2);
    const auto l = probe.lines();
    ASSERT_GE(l.size(), 10u);
    EXPECT_EQ(l[0], "$1  2行.pfm");
    EXPECT_EQ(l[1], "00  三辺固定一辺自由版と四辺固定版を比較した採用値");
    EXPECT_EQ(l[2], "$H  M仮集計H.pfm");
    EXPECT_EQ(l[3], "$0  M仮集計H.pfm");
    EXPECT_EQ(l[4], "$0  M仮集計B.pfm");
    EXPECT_EQ(l[5], "10  Ⅰ");
    EXPECT_EQ(l[6], "20  7");
    EXPECT_EQ(l[7], "01      3.20");
    EXPECT_EQ(l[8], "03     -1.50,");
    EXPECT_EQ(l[9], "02      0.00");  // no "04": B's MY is zero
    EXPECT_EQ(l[10], "$0  M仮集計B.pfm");
    EXPECT_EQ(l[11], "10  ");  // empty name on the following rows
}

struct FourCase {
    double a, b, c, e;
    double aAfter, bAfter;
    const char* aLabel;
    const char* bLabel;
};

TEST(CalMomentSaiyou12, AdoptsOverFourTablesInPlace) {
    const FourCase cases[] = {
        {1.0, -5e-8, 2.0, -3.0, -3.0, 2.0, "D", "C"},  // both extremes: A negative, B positive
        {1.0, 0.5, 0, 0, 1.0, 0, "A", ""},             // only positive, from A itself
        {-1.0, -4.0, 0, 0, -4.0, 0, "B", ""},          // only negative, from B
        {0, 5e-8, -5e-8, 0, 0, 0, "", ""},             // nothing reaches 1e-7
        {2.0, 1.0, 2.0, -1.0, -1.0, 2.0, "D", "A"},    // first of equal maxima: A's own label
        {-1.0, 3.0, 0, 0, -1.0, 3.0, "A", "B"},        // each keeps its own
    };
    TempDir dir;
    auto d = makeMomentData(dir.path());
    for (const auto& k : cases) {
        data::MomentHyouRec a{}, b{}, c{}, e{};
        const auto set = [](data::MomentHyouRec& t, double v, const char* lab) {
            t.Ten(1, 3).MY = v;
            t.Ten(1, 3).Mei(2) = lab;
        };
        set(a, k.a, "A");
        set(b, k.b, "B");
        set(c, k.c, "C");
        set(e, k.e, "D");
        Cal_MomentSaiyou12(*d, BanKbn::Sanpen, a, b, c, e);
        SCOPED_TRACE(std::to_string(k.a) + " " + std::to_string(k.b) + " " + std::to_string(k.c) +
                     " " + std::to_string(k.e));
        EXPECT_DOUBLE_EQ(a.Ten(1, 3).MY, k.aAfter);
        EXPECT_DOUBLE_EQ(b.Ten(1, 3).MY, k.bAfter);
        EXPECT_EQ(a.Ten(1, 3).Mei(2), k.aLabel);
        EXPECT_EQ(b.Ten(1, 3).Mei(2), k.bLabel);
    }
}

TEST(CalMomentSaiyou12, PrintsItsTitleOnFieldOne) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    data::MomentHyouRec a{}, b{}, c{}, e{};
    test::ReportCapture probe(dir.path());
    Cal_MomentSaiyou12(*d, BanKbn::Sanpen, a, b, c, e);
    Out_MomentSaiyou12(*d, probe.report(), BanKbn::Sanpen, a, b, 2);
    const auto l = probe.lines();
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[0], "$1  3行.pfm");
    EXPECT_EQ(l[1], "01  その１とその２を比較した採用値");
}

TEST(SetGuukakuMoment, CopiesTheCorrectedSpanLineOnlyWithOneRoomAcross) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    data::MomentHyouRec src{}, dst{};
    for (int p = 1; p <= 7; ++p) {
        src.Ten(p, 4).MY = 10.0 + p;
        src.Ten(p, 4).Mei(2) = "浮:浮遊時";
        dst.Ten(p, 1).MY = -1;
    }
    d->FutsuriaiHoseiSw2 = FutsuriaiHosei2Kbn::Okikae;
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 2;  // two rooms across: nothing
    Set_GuukakuMoment(*d, src, dst);
    EXPECT_DOUBLE_EQ(dst.Ten(3, 1).MY, -1);
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 1;
    d->FutsuriaiHoseiSw2 = FutsuriaiHosei2Kbn::Tsuujou;  // option off: nothing
    Set_GuukakuMoment(*d, src, dst);
    EXPECT_DOUBLE_EQ(dst.Ten(3, 1).MY, -1);
    d->FutsuriaiHoseiSw2 = FutsuriaiHosei2Kbn::Okikae;
    Set_GuukakuMoment(*d, src, dst);
    for (int p = 1; p <= 7; ++p) {
        EXPECT_DOUBLE_EQ(dst.Ten(p, 1).MY, 10.0 + p);
        EXPECT_EQ(dst.Ten(p, 1).Mei(2), "浮:浮遊時");
    }
    EXPECT_DOUBLE_EQ(dst.Ten(8, 1).MY, 0);  // only points 1 to MomentBunkatsu + 1
}

// A table is cleared in place: every value of every grid point (points 0 to
// 9, lines 0 to 5, the unused ends included) is 0 again and every label
// empty, whatever was there, a long label kept elsewhere in memory too.
TEST(ClearTable, EmptiesEveryItemOfEveryGridPoint) {
    data::MomentHyouRec t;
    for (int p = 0; p <= 9; ++p)
        for (int l = 0; l <= 5; ++l) {
            data::MomentTenRec& c = t.Ten(p, l);
            c.Yobi1 = 1 + p;
            c.KeisuuX = 0.25;
            c.KeisuuY = -0.5;
            c.Yobi4 = 4;
            c.MX = -12.5 * l;
            c.MY = 7;
            c.Mei(1) = "上:完成後上向き荷重その１";  // longer than a short text's room
            c.Mei(2) = "浮:浮遊時";
        }
    clearTable(t);
    for (int p = 0; p <= 9; ++p)
        for (int l = 0; l <= 5; ++l) {
            const data::MomentTenRec& c = t.Ten(p, l);
            for (const double v : {c.Yobi1, c.KeisuuX, c.KeisuuY, c.Yobi4, c.MX, c.MY})
                EXPECT_EQ(v, 0.0) << p << " " << l;
            for (int k = 1; k <= 2; ++k) EXPECT_TRUE(c.Mei(k).empty()) << p << " " << l;
        }
    EXPECT_TRUE(t == data::MomentHyouRec{});
}

}  // namespace
}  // namespace zuv::moments
