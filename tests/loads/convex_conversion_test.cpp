#include "loads/convex_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/codes.h"
#include "loads/slab_load_points.h"
#include "platform/clock.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "slab_fixture.h"
#include "support/decimal_comma_locale.h"
#include "support/temp_dir.h"

using namespace zuv::loads;
using zuv::data::TeibanKajuuRec;

namespace {

// One room between wall centres at 1 and 6 (span L = 5), half walls 0..1
// and 6..7. The break point of span 1 lies L1 from its left end. The span is
// converted by the method's rule as it stands, as a component (the reaction
// change) takes it and as the derivation's block prints it; a design load
// is then raised where that falls short of its three points
// (ConvexConversionThreePoint below).
struct Span {
    std::unique_ptr<zuv::data::DesignData> d = zuv::test::slabModel();
    TeibanKajuuRec r;
    Span(double wL, double wM, double wR, double L1, int opt = 1, int rule = 0) {
        zuv::test::layOutSlab(*d, {0, 1, 6, 7});
        d->TotsuShoriTeiban = static_cast<int16_t>(opt);
        d->TotsuShoriFooting = static_cast<int16_t>(opt);
        d->GouseiKajuuKanzan = static_cast<int16_t>(rule);
        r = d->TeibanKajuuHina;
        auto& s = r.Ten(1);
        s.Chi(0) = wL;
        s.Chi(1) = wR;
        s.Chi(2) = wM;
        s.X(2) = 1 + L1;
        r.TenSuu = 1;
    }
    double convert(zuv::data::ReportFile* report = nullptr,
                   KanzanTaishou what = KanzanTaishou::Seibun) {
        return Cal_TotsuKajuu(*d, r, 1, report, 0, what);
    }
    double chi(int j) const { return r.Ten(1).Chi(j); }
    double moto(int j) const { return r.Ten(1).Moto(j); }
};

std::vector<std::string> reportBody(const std::filesystem::path& p) {
    auto lines = zuv::readTextLines(p);
    return std::vector<std::string>(lines.begin() + 2, lines.end());
}

}  // namespace

TEST(ConvexConversion, FootingSpanWithoutFootingIsLeftAlone) {
    Span s(10, 30, 20, 2);
    TeibanKajuuRec r = s.d->TeibanKajuuHina;
    r.Ten(0).Chi(0) = 5;
    r.Ten(0).Chi(2) = 9;
    r.Ten(0).X(2) = 0.5;
    r.TenSuu = 0;
    const TeibanKajuuRec before = r;
    EXPECT_EQ(Cal_TotsuKajuu(*s.d, r, 0, nullptr, 0), 0.0);
    EXPECT_EQ(r, before);
}

TEST(ConvexConversion, SpanWithoutABreakPointInsideIsAnError) {
    // A span named in TenSuu must hold its break point strictly between its
    // ends; otherwise the part lengths L1 and L2 are meaningless (no break
    // point at all: X(2) = -10000) or the span has no length.
    for (const double x2 : {-10000.0, 1.0, 6.0, 6.5}) {
        SCOPED_TRACE(x2);
        Span s(10, 30, 20, 2);
        s.r.Ten(1).X(2) = x2;
        const TeibanKajuuRec before = s.r;
        try {
            s.convert();
            FAIL() << "converted a span without a break point inside";
        } catch (const zuv::RuntimeError& e) {
            EXPECT_EQ(e.kind(), zuv::ErrorKind::InvalidArgument);
        }
        EXPECT_EQ(s.r, before);
    }
}

// The error names the span, its break point and its ends as the program
// writes lengths, with a decimal point under any locale: the span of room 1
// runs from the wall centre at 1 to the one at 6, and a break point at 6.5
// lies beyond it.
TEST(ConvexConversion, ABreakPointOutsideItsSpanIsNamedWithADecimalPointUnderAnyLocale) {
    zuv::test::DecimalCommaLocale comma;
    if (!comma.isSet()) GTEST_SKIP() << zuv::test::DecimalCommaLocale::kMissing;
    Span s(10, 30, 20, 2);
    s.r.Ten(1).X(2) = 6.5;
    try {
        s.convert();
        ADD_FAILURE() << "converted a span without a break point inside";
    } catch (const zuv::RuntimeError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "凸部分の換算: 区間1 の折れ点 6.5 が区間 1～6 の内側にありません");
    }
}

TEST(ConvexConversion, SameSignConvexByOption) {
    struct Case {
        int opt;
        double L1;
        double chi0, chi1;
    };
    // wL 10, wM 30, wR 20 over L = 5: the break value is the largest.
    const Case cases[] = {
        {1, 2, 30, 30},    // uniform load of the convex value
        {2, 2, 30, 20},    // nearer the left end (L2 = 3 > L1 = 2)
        {2, 3, 10, 30},    // nearer the right end
        {2, 2.5, 30, 30},  // in the middle: uniform
        {3, 2, 10, 20},    // ignored
    };
    for (const auto& c : cases) {
        Span s(10, 30, 20, c.L1, c.opt);
        EXPECT_EQ(s.convert(), 0.0);
        EXPECT_DOUBLE_EQ(s.chi(0), c.chi0) << c.opt << " " << c.L1;
        EXPECT_DOUBLE_EQ(s.chi(1), c.chi1) << c.opt << " " << c.L1;
        EXPECT_EQ(s.r.TenSuu, -10000);
        EXPECT_EQ(s.r.TotsuIdx, -10000);  // no split
        EXPECT_DOUBLE_EQ(s.r.Ten(1).X(2), -10000);
        EXPECT_DOUBLE_EQ(s.r.Ten(1).Chi(2), 0);
    }
}

TEST(ConvexConversion, TrapezoidOfEqualAreaKeepsTheTotalLoad) {
    // Broken lines that are not convex; the converted trapezoid carries the
    // area of the two parts, (wL + wM) L1 / 2 + (wM + wR) L2 / 2, within the
    // rounding of its free end (0.005 kN/m2 over L = 5).
    struct Case {
        double wL, wM, wR, L1;
    };
    const Case cases[] = {{10, 20, 30, 2},
                          {50, 20, 5, 1.5},
                          {-40, -25, -12, 3.2},
                          {12, 12.5, 60, 4.1},
                          {33.3, 20.1, 7.7, 0.7}};
    for (const auto& c : cases) {
        Span s(c.wL, c.wM, c.wR, c.L1, 4);
        const double L2 = 5 - c.L1;
        const double area = (c.wL + c.wM) * c.L1 / 2 + (c.wM + c.wR) * L2 / 2;
        s.convert();
        EXPECT_NEAR((s.chi(0) + s.chi(1)) / 2 * 5, area, 0.005 * 5 / 2 + 0.01) << c.wL;
        // The larger end is kept.
        if (std::fabs(c.wL) < std::fabs(c.wR)) {
            EXPECT_DOUBLE_EQ(s.chi(1), c.wR);
        } else {
            EXPECT_DOUBLE_EQ(s.chi(0), c.wL);
        }
    }
    // The worked case: A1 = 30, A2 = 75, w' = 2*105/5 - 30 = 12.
    Span s(10, 20, 30, 2);
    s.convert();
    EXPECT_DOUBLE_EQ(s.chi(0), 12);
    EXPECT_DOUBLE_EQ(s.chi(1), 30);
}

TEST(ConvexConversion, UniformLoadRuleOnASameSignSpan) {
    Span a(10, 20, 30, 2, 1, 1);  // right part 3 >= 5/2: the largest value 30
    a.convert();
    EXPECT_DOUBLE_EQ(a.chi(0), 30);
    EXPECT_DOUBLE_EQ(a.chi(1), 30);
    Span b(10, 20, 30, 3, 1, 1);  // right part 2 < 2.5: A / L = (45 + 50) / 5
    b.convert();
    EXPECT_DOUBLE_EQ(b.chi(0), 19);
    EXPECT_DOUBLE_EQ(b.chi(1), 19);
}

TEST(ConvexConversion, CrossingConvexOptionOneSplitsBySign) {
    Span s(-10, 30, 20, 2, 1);
    s.convert();
    EXPECT_DOUBLE_EQ(s.chi(0), 30);
    EXPECT_DOUBLE_EQ(s.chi(1), 30);
    EXPECT_DOUBLE_EQ(s.moto(0), -10);
    EXPECT_DOUBLE_EQ(s.moto(1), 0);
    EXPECT_EQ(s.r.TotsuIdx, 1);
    const TeibanKajuuRec up = Cal_KajuuBunri(*s.d, s.r, KajuuMuki::Uwamuki, 0);
    const TeibanKajuuRec down = Cal_KajuuBunri(*s.d, s.r, KajuuMuki::Shitamuki, 0);
    EXPECT_DOUBLE_EQ(up.Ten(1).Chi(0), 30);
    EXPECT_DOUBLE_EQ(up.Ten(1).Chi(1), 30);
    EXPECT_DOUBLE_EQ(down.Ten(1).Chi(0), -10);
    EXPECT_DOUBLE_EQ(down.Ten(1).Chi(1), 0);
}

TEST(ConvexConversion, MovedConvexPartKeepsTheOppositeTriangle) {
    // Option 2 moves the convex value to the nearer end of the span (over the
    // whole span when the break point is in the middle); the end of the other
    // sign keeps its triangle (its value there, 0 at the other end). Upward
    // shape in Chi, downward shape in Moto.
    struct Case {
        double wL, wM, wR, L1;
        double chi0, chi1, moto0, moto1;
    };
    const Case cases[] = {
        // Left crossing, convex part upward; the triangle from wL = -10.
        {-10, 30, 20, 3, 0, 30, -10, 0},
        {-10, 30, 20, 2, 30, 0, -10, 0},
        {-10, 30, 20, 2.5, 30, 30, -10, 0},
        // Left crossing, convex part downward; the triangle from wL = 10.
        {10, -30, -20, 3, 10, 0, 0, -30},
        {10, -30, -20, 2, 10, 0, -30, 0},
        {10, -30, -20, 2.5, 10, 0, -30, -30},
        // Right crossing, convex part upward; the triangle from wR = -10.
        {20, 30, -10, 3, 0, 30, 0, -10},
        {20, 30, -10, 2, 30, 0, 0, -10},
        {20, 30, -10, 2.5, 30, 30, 0, -10},
        // Right crossing, convex part downward; the triangle from wR = 10.
        {-20, -30, 10, 3, 0, 10, 0, -30},
        {-20, -30, 10, 2, 0, 10, -30, 0},
        {-20, -30, 10, 2.5, 0, 10, -30, -30},
    };
    for (const auto& c : cases) {
        Span s(c.wL, c.wM, c.wR, c.L1, 2);
        EXPECT_EQ(s.convert(), 0.0);
        const std::string at = std::to_string(c.wL) + "/" + std::to_string(c.L1);
        EXPECT_DOUBLE_EQ(s.chi(0), c.chi0) << at;
        EXPECT_DOUBLE_EQ(s.chi(1), c.chi1) << at;
        EXPECT_DOUBLE_EQ(s.moto(0), c.moto0) << at;
        EXPECT_DOUBLE_EQ(s.moto(1), c.moto1) << at;
        EXPECT_EQ(s.r.TotsuIdx, 1);
        // Both signs survive the split.
        Cal_KajuuBunriMaxMin(*s.d, s.r, 0);
        EXPECT_GT(s.r.MaxChi, 0) << at;
        EXPECT_LT(s.r.MinChi, 0) << at;
    }
}

TEST(ConvexConversion, CrossingIgnoredKeepsBothTriangles) {
    Span s(-10, 30, 20, 2, 3);
    s.convert();
    EXPECT_DOUBLE_EQ(s.chi(0), 0);
    EXPECT_DOUBLE_EQ(s.chi(1), 20);
    EXPECT_DOUBLE_EQ(s.moto(0), -10);
    EXPECT_DOUBLE_EQ(s.moto(1), 0);
}

TEST(ConvexConversion, CrossingNotConvex) {
    // Left crossing wL -10, wM 20, wR 30 (|wM| < |wR|), L1 2, L2 3.
    // Trapezoid: A1 = 2*20/2 = 20 (the left part as a triangle to 0),
    // A2 = (30+20)*3/2 = 75, w' = 2*95/5 - 30 = 8.
    Span t(-10, 20, 30, 2, 1, 0);
    EXPECT_EQ(t.convert(), 0.0);
    EXPECT_DOUBLE_EQ(t.chi(0), 8);
    EXPECT_DOUBLE_EQ(t.chi(1), 30);
    EXPECT_DOUBLE_EQ(t.moto(0), -10);
    EXPECT_DOUBLE_EQ(t.moto(1), 0);
    // Uniform rule: zero point z = 20*2/30 = 1.333 from the break point; the
    // right part 3 >= 2.5 governs with the largest value 30; result -z.
    Span u(-10, 20, 30, 2, 1, 1);
    EXPECT_DOUBLE_EQ(u.convert(), -1.333);
    EXPECT_DOUBLE_EQ(u.chi(0), 30);
    EXPECT_DOUBLE_EQ(u.chi(1), 30);
    EXPECT_DOUBLE_EQ(u.moto(0), -10);
    // The mirror image is a right crossing: +z.
    Span m(30, 20, -10, 3, 1, 1);
    EXPECT_DOUBLE_EQ(m.convert(), 1.333);
    EXPECT_DOUBLE_EQ(m.chi(0), 30);
    EXPECT_DOUBLE_EQ(m.moto(1), -10);
}

// A sign change that is not convex, converted by the trapezoid of equal
// area, then split into its upward and downward parts. The trapezoid of the
// main part may end with a value of the other sign beside the triangle of
// that sign; each part keeps the larger value of its sign at each end.
struct SplitCase {
    double wL, wM, wR, L1;
    double chi0, chi1, moto0, moto1;  // the converted shapes
    double up0, up1, down0, down1;    // the parts of either sign
};
class ConvexConversionSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ConvexConversionSplit, EachPartKeepsTheLargerValueOfItsSign) {
    const SplitCase c = GetParam();
    Span t(c.wL, c.wM, c.wR, c.L1, 1, 0);
    t.convert();
    EXPECT_DOUBLE_EQ(t.chi(0), c.chi0);
    EXPECT_DOUBLE_EQ(t.chi(1), c.chi1);
    EXPECT_DOUBLE_EQ(t.moto(0), c.moto0);
    EXPECT_DOUBLE_EQ(t.moto(1), c.moto1);
    const TeibanKajuuRec up = Cal_KajuuBunri(*t.d, t.r, KajuuMuki::Uwamuki, 0);
    const TeibanKajuuRec down = Cal_KajuuBunri(*t.d, t.r, KajuuMuki::Shitamuki, 0);
    EXPECT_DOUBLE_EQ(up.Ten(1).Chi(0), c.up0);
    EXPECT_DOUBLE_EQ(up.Ten(1).Chi(1), c.up1);
    EXPECT_DOUBLE_EQ(down.Ten(1).Chi(0), c.down0);
    EXPECT_DOUBLE_EQ(down.Ten(1).Chi(1), c.down1);
}
INSTANTIATE_TEST_SUITE_P(
    Shapes, ConvexConversionSplit,
    ::testing::Values(
        // Left crossing 20, -5, -10, L1 4, L2 1: A1 = 4 x -5/2 = -10,
        // A2 = (-10 - 5) x 1/2 = -7.5, w' = 2 x -17.5/5 + 10 = 3: the upward
        // triangle 20 in Chi, the downward trapezoid (3, -10) in Moto. The
        // upward part is the triangle's 20, not the trapezoid's 3.
        SplitCase{20, -5, -10, 4, 20, 0, 3, -10, 20, 0, 0, -10},
        // Its mirror image, a right crossing: w' = 2 x -17.5/5 + 10 = 3 at the right end.
        SplitCase{-10, -5, 20, 1, 0, 20, -10, 3, 0, 20, -10, 0},
        // Left crossing -2, 0, 10, L1 = L2 = 2.5: A = 10 x 2.5/2 = 12.5,
        // w' = 2 x 12.5/5 - 10 = -5: the upward trapezoid (-5, 10) beside the
        // downward triangle -2; the downward part takes the larger 5.
        SplitCase{-2, 0, 10, 2.5, -5, 10, -2, 0, 0, 10, -5, 0},
        // Left crossing -10, 20, 30, L1 2: w' = 2 x 95/5 - 30 = 8; each sign
        // in one shape only.
        SplitCase{-10, 20, 30, 2, 8, 30, -10, 0, 8, 30, -10, 0}));

TEST(ConvexConversion, BothEndsAgainstTheBreakPoint) {
    Span a(-10, 30, -20, 2, 1);
    a.convert();
    EXPECT_DOUBLE_EQ(a.chi(0), 30);
    EXPECT_DOUBLE_EQ(a.chi(1), 30);
    EXPECT_DOUBLE_EQ(a.moto(0), -10);
    EXPECT_DOUBLE_EQ(a.moto(1), -20);
    Span b(10, -30, 20, 3, 2);  // nearer the right end
    b.convert();
    EXPECT_DOUBLE_EQ(b.chi(0), 10);
    EXPECT_DOUBLE_EQ(b.chi(1), 20);
    EXPECT_DOUBLE_EQ(b.moto(0), 0);
    EXPECT_DOUBLE_EQ(b.moto(1), -30);
    Span c(10, -30, 20, 3, 3);  // ignored: no split
    c.convert();
    EXPECT_EQ(c.r.TotsuIdx, -10000);
    EXPECT_DOUBLE_EQ(c.chi(0), 10);
}

TEST(ConvexConversionReport, TrapezoidBlockAndConvexText) {
    zuv::test::TempDir dir;
    zuv::FixedClock clock({2026, 12, 12, 10, 0, 0});
    {
        zuv::data::ReportFile report(dir.path(), "K2.pdt", "設計荷重", clock);
        // Downward broken line: A1 = (-10-20)*2/2 = -30, A2 = (-20-30)*3/2 =
        // -75, A = -105, wBig = -30 (|wL| < |wR|), w' = -42 + 30 = -12.
        Span s(-10, -20, -30, 2);
        s.convert(&report);
        Span c(10, 30, 20, 2, 1);  // convex, option 1
        c.convert(&report);
        report.close();
    }
    const std::vector<std::string> expected = {"$0  完底変1.pfm",
                                               "00   -10.000",
                                               "01   - ",
                                               "02    20.000",
                                               "03     2.000",
                                               "04    -30.00",
                                               "05   -20.000",
                                               "06   - ",
                                               "07    30.000",
                                               "08     3.000",
                                               "09    -75.00",
                                               "10   -105.00",
                                               "11    -30.00",
                                               "12  ( -105.00)",
                                               "13     5.000",
                                               "14  (  -30.00)",
                                               "15    -12.00",
                                               "$0  1行.pfm",
                                               "00        凸部分の等分布荷重とする"};
    EXPECT_EQ(reportBody(dir / "K2.pdt"), expected);
}

TEST(ConvexConversionReport, SignChangeBlocks) {
    zuv::test::TempDir dir;
    zuv::FixedClock clock({2026, 12, 12, 10, 0, 0});
    {
        zuv::data::ReportFile report(dir.path(), "K2.pdt", "設計荷重", clock);
        Span t(-10, 20, 30, 2, 1, 0);
        t.convert(&report);
        Span u(-10, 20, 30, 2, 1, 1);
        u.convert(&report);
        report.close();
    }
    const auto body = reportBody(dir / "K2.pdt");
    const std::vector<std::string> expected = {
        // Trapezoid, left variant: the left part as a triangle from 0.
        "$0  完底変2.pfm", "00     0.000", "01   + ", "02    20.000", "03     2.000",
        "04     20.00", "05    20.000", "06   + ", "07    30.000", "08     3.000", "09     75.00",
        "10     95.00", "11     30.00", "12     95.00", "13     5.000", "14     30.00",
        "15      8.00", "16    -10.00",
        // Uniform rule with the zero point: A1 = r(1.333*20/2) = 13.33,
        // A = 88.33; the largest value 30 (variant A).
        "$0  完底変3-A.pfm", "70     3.000", "71     5.000", "00    20.000", "03     1.333",
        "04     13.33", "05    20.000", "06   + ", "07    30.000", "08     3.000", "09     75.00",
        "10     88.33", "12     88.33", "13     5.000", "15     30.00", "$0  完底変3-D.pfm",
        "16    -10.00"};
    EXPECT_EQ(body, expected);
}

TEST(ConvexConversionReport, WithoutReportTheRecordChangesAlike) {
    zuv::test::TempDir dir;
    zuv::FixedClock clock({2026, 12, 12, 10, 0, 0});
    zuv::data::ReportFile report(dir.path(), "K2.pdt", "設計荷重", clock);
    Span a(-10, 20, 30, 2, 1, 1), b(-10, 20, 30, 2, 1, 1);
    EXPECT_EQ(a.convert(&report), b.convert(nullptr));
    EXPECT_EQ(a.r, b.r);
}

// A design load converted from its three points keeps the shape the
// method and the option give wherever that carries the three points: its
// load, its moment about each wall of a room (about the root of a
// footing), each direction as the member design takes it (Cal_KajuuBunri).
// Where a direction falls short by more than one load unit over the span,
// it is raised as a real line's is: for a room the end away from the wall
// whose moment is short, for a footing its tip. By hand, room 1..6 (L = 5,
// L² = 25), footing 0..1.5 (root at 1.5, L² = 2.25):
TEST(ConvexConversionThreePoint, DesignLoadFallingShortOfItsPointsIsRaised) {
    struct Case {
        const char* what;
        int span;  // 1 the room, 0 the seaward footing
        double wL, wM, wR, L1;
        int opt, rule;
        double method0, method1;  // the method's shape (Chi; no split)
        double chi0, chi1, moto0, moto1;
        bool split;
    };
    const Case cases[] = {
        // 10, 20 at 2, 30: A = 30 + 75 = 105; about 1: 4 x (10 + 40) / 6 +
        // 2 x 75 + 9 x (20 + 60) / 6 = 33.33 + 150 + 120 = 303.33, about 6:
        // 525 - 303.33 = 221.67. The trapezoid of equal area (12, 30): 25 x
        // (12 + 60) / 6 = 300 about 1, 3.33 short (above the 0.125 of one
        // unit): the end at 6 rises by 3 x 3.33 / 25 = 0.4 (about 6, 25 x
        // (24 + 30.4) / 6 = 226.67, is kept).
        {"trapezoid of equal area", 1, 10, 20, 30, 2, 4, 0, 12, 30, 12, 30.4, 0, 0, false},
        // The uniform-load rule with the right part 2 < 2.5: A / L = (45 +
        // 50) / 5 = 19 both ends, 237.5 about either wall; the line 10, 20
        // at 3, 30 has 9 x (10 + 40) / 6 + 3 x 50 + 4 x (20 + 60) / 6 = 75 +
        // 150 + 53.33 = 278.33 about 1 (196.67 about 6): 40.83 short, the end
        // at 6 rises by 3 x 40.83 / 25 = 4.9.
        {"uniform-load rule", 1, 10, 20, 30, 3, 4, 1, 19, 19, 19, 23.9, 0, 0, false},
        // 10, 30 at 2, 20, convex: A = 40 + 75 = 115; about 1: 4 x (10 +
        // 60) / 6 + 2 x 75 + 9 x (30 + 40) / 6 = 46.67 + 150 + 105 = 301.67,
        // about 6: 575 - 301.67 = 273.33.
        // Option 2 moves 30 to the nearer (left) end: (30, 20), 25 x (30 +
        // 40) / 6 = 291.67 about 1, 10 short: the end at 6 rises by 1.2.
        {"convex part moved to the nearer end", 1, 10, 30, 20, 2, 2, 0, 30, 20, 30, 21.2, 0, 0,
         false},
        // Option 3 ignores it: (10, 20), 25 x 40 / 6 = 166.67 about 6,
        // 106.67 short: the end at 1 rises by 3 x 106.67 / 25 = 12.8; then
        // 25 x (22.8 + 40) / 6 = 261.67 about 1, 40 short: the end at 6
        // rises by 3 x 40 / 25 = 4.8. (22.8, 24.8) carries 118.5 >= 115.
        {"convex part ignored", 1, 10, 30, 20, 2, 3, 0, 10, 20, 22.8, 24.8, 0, 0, false},
        // Option 3 with a sign change: -10, 30 at 2, 20, zero at 0.5. Upward
        // 0.5..2 (0 to 30) and 2..5: A = 22.5 + 75 = 97.5; about 1: 22.5 x
        // 1.5 + 255 = 288.75, about 6: 487.5 - 288.75 = 198.75. The upward
        // triangle (0, 20): 25 x 20 / 6 = 83.33 about 6, 115.42 short: the
        // end at 1 rises to 3 x 115.42 / 25 = 13.85; then 25 x (13.85 + 40)
        // / 6 = 224.38 about 1, 64.38 short: the end at 6 rises by 7.725 to
        // 27.73 (up to the unit). The downward triangle (-10, 0) carries its
        // 0..0.5 (2.5 of load, 0.42 and 12.08 about the walls).
        {"sign change, convex part ignored", 1, -10, 30, 20, 2, 3, 0, 0, 20, 13.85, 27.73, -10, 0,
         true},
        // The seaward footing, -10 at the tip, -30 at 1.0, -12 at the root
        // 1.5: A = 20 + 10.5 = 30.5; about the root: 20 x (1.5 - 0.583) +
        // 10.5 x (1.5 - 1.214) = 18.33 + 3.0 = 21.33. Option 3, (-10, -12):
        // 16.5 of load, 14 short, and 2.25 x (20 + 12) / 6 = 12 about the
        // root, 9.33 short: the tip rises by max(2 x 14 / 1.5, 3 x 9.33 /
        // 2.25) = 18.67 to 28.67 (30.5 of load, 26.0 about the root).
        {"footing, convex part ignored", 0, -10, -30, -12, 1.0, 3, 0, -10, -12, -28.67, -12, 0, 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The seaward footing 0..1.5 beside the room 1..6.
        auto d = zuv::test::slabModel();
        zuv::test::layOutSlab(*d, {0, 1, 6, 7}, c.span == 0 ? 1.5 : 0.0);
        d->TotsuShoriTeiban = d->TotsuShoriFooting = static_cast<int16_t>(c.opt);
        d->GouseiKajuuKanzan = static_cast<int16_t>(c.rule);
        TeibanKajuuRec r = d->TeibanKajuuHina;
        auto& seg = r.Ten(c.span);
        seg.Chi(0) = c.wL;
        seg.Chi(2) = c.wM;
        seg.Chi(1) = c.wR;
        seg.X(2) = seg.X(0) + c.L1;
        r.TenSuu = static_cast<int16_t>(c.span);
        TeibanKajuuRec component = r;
        Cal_TotsuKajuu(*d, component, c.span, nullptr, 0, KanzanTaishou::Seibun);
        EXPECT_NEAR(component.Ten(c.span).Chi(0), c.method0, 1e-9);
        EXPECT_NEAR(component.Ten(c.span).Chi(1), c.method1, 1e-9);
        Cal_TotsuKajuu(*d, r, c.span, nullptr, 0);
        EXPECT_NEAR(seg.Chi(0), c.chi0, 1e-9);
        EXPECT_NEAR(seg.Chi(1), c.chi1, 1e-9);
        EXPECT_EQ(r.Bunkatsu(c.span), c.split);
        if (c.split) {
            EXPECT_NEAR(seg.Moto(0), c.moto0, 1e-9);
            EXPECT_NEAR(seg.Moto(1), c.moto1, 1e-9);
        }
        EXPECT_EQ(r.TenSuu, -10000);
        EXPECT_LT(seg.X(2), 0);
    }
}

// Where the method's shape carries the three points, the design load is
// that shape, each direction as the member design takes it. By hand, room
// 1..6 (L = 5):
//   10, 30 at 2, 20 (A = 115, 301.67 about 1 and 273.33 about 6) made
//   uniform at the convex value 30 by option 1: 150 of load, 375 about
//   either wall.
//   50, 20 at 1.5, 5 by the trapezoid of equal area keeping 50: A = 52.5 +
//   43.75 = 96.25, 2 x 96.25 / 5 - 50 = -11.5, (50, -11.5); upward (50, 0)
//   carries 125 of load, 25 x 50 / 6 = 208.33 about 1 and 416.67 about 6
//   against 2.25 x (50 + 40) / 6 + 1.5 x 43.75 + 3.5² x (20 + 10) / 6 =
//   33.75 + 65.63 + 61.25 = 160.63 and 481.25 - 160.63 = 320.63; the
//   downward end -11.5 is more than the line, which has none.
TEST(ConvexConversionThreePoint, DesignLoadCarryingItsPointsKeepsTheMethodsShape) {
    struct Case {
        double wL, wM, wR, L1;
        int opt;
        double chi0, chi1;
    };
    const Case cases[] = {{10, 30, 20, 2, 1, 30, 30}, {50, 20, 5, 1.5, 4, 50, -11.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wL);
        Span s(c.wL, c.wM, c.wR, c.L1, c.opt);
        s.convert(nullptr, KanzanTaishou::SekkeiKajuu);
        EXPECT_DOUBLE_EQ(s.chi(0), c.chi0);
        EXPECT_DOUBLE_EQ(s.chi(1), c.chi1);
        EXPECT_EQ(s.r.TotsuIdx, -10000);
        EXPECT_FALSE(s.r.Bunkatsu(1));
    }
}

// The derivation of a raised design load: the method's block as it
// stands, then the promise, the real load of the direction raised (its
// load and moments) and its ends as the method gave them and as raised
// (the trapezoid of equal area of 10, 20 at 2, 30 above).
TEST(ConvexConversionThreePoint, DerivationPrintsTheRaiseAfterTheMethodsBlock) {
    zuv::test::TempDir dir;
    zuv::FixedClock clock({2026, 12, 12, 10, 0, 0});
    {
        zuv::data::ReportFile report(dir.path(), "K2.pdt", "設計荷重", clock);
        Span s(10, 20, 30, 2, 4);
        s.convert(&report, KanzanTaishou::SekkeiKajuu);
        report.close();
    }
    const std::vector<std::string> body = reportBody(dir / "K2.pdt");
    const std::vector<std::string> tail = {
        "15     12.00",
        "$0  1行.pfm",
        "00        （換算荷重の面積と両端まわりのモーメントは実荷重を下回らない）",
        "$0  1行.pfm",
        "00        上向き  面積 105.00kN/m  左端まわり 303.33  右端まわり 221.67kN・m/m",
        "$0  1行.pfm",
        "00          実荷重を下回らないよう割増す 12.00 ～ 30.00kN/m2 → 12.00 ～ 30.40kN/m2"};
    ASSERT_GE(body.size(), tail.size());
    EXPECT_EQ(body.front(), "$0  完底変1.pfm");
    EXPECT_EQ(std::vector<std::string>(body.end() - tail.size(), body.end()), tail);
}

namespace {

// A span of a slab 7.0 long with a seaward footing 1.5 wide (span 0, root
// at 1.5), rooms from 1.0 to 6.0 (span 1, L = 5) and a landward footing 1.5
// wide (span 2, root at 5.5), whose load is the real line `line`.
struct LineSpan {
    std::unique_ptr<zuv::data::DesignData> d = zuv::test::slabModel();
    TeibanKajuuRec r;
    int k;
    LineSpan(int span, std::vector<zuv::data::SenTen> line, int rule = 0) : k(span) {
        zuv::test::layOutSlab(*d, {0, 1, 6, 7}, 1.5, 1.5);
        d->TotsuShoriTeiban = zuv::data::TotsuShoriKbn::Touhen;
        d->TotsuShoriFooting = zuv::data::TotsuShoriKbn::Touhen;
        d->GouseiKajuuKanzan = static_cast<int16_t>(rule);
        r = d->TeibanKajuuHina;
        auto& s = r.Ten(k);
        s.Chi(0) = line.front().Chi;
        s.Chi(1) = line.back().Chi;
        s.X(2) = line[1].X;
        s.Chi(2) = line[1].Chi;
        s.Sen = std::move(line);
        r.TenSuu = static_cast<int16_t>(k);
    }
    void convert(KanzanTaishou what = KanzanTaishou::SekkeiKajuu,
                 zuv::data::ReportFile* report = nullptr) {
        Cal_TotsuKajuu(*d, r, k, report, 0, what);
    }
};

}  // namespace

// A real line (a load that steps where a reaction ends with a value, or a
// factored line with several bends) is converted direction by direction:
// the trapezoid of its area keeping the larger end, then, for a design
// load, raised until it carries the line's load and its moment about each
// wall (about the root of a footing), an end of the other direction being
// 0. By hand, each case:
TEST(ConvexConversionLine, EachDirectionCarriesTheLoadAndMomentsOfTheLine) {
    namespace T = zuv::data;
    struct Case {
        const char* what;
        int span;
        std::vector<T::SenTen> line;
        KanzanTaishou kind;
        int rule;
        double chi0, chi1, moto0, moto1;
        bool split;
    };
    const Case cases[] = {
        // Room 1..6, -40 stepping to -20 at 3: A = 40 x 2 + 20 x 3 = 140;
        // keeping -40, 2 x 140 / 5 - 40 = 16. About 1: 80 x 1 + 60 x 3.5 =
        // 290, about 6: 140 x 5 - 290 = 410; the trapezoid (40, 16) has 25 x
        // (40 + 32) / 6 = 300 and 25 x (80 + 16) / 6 = 400, 10 short about
        // 6: the end at 1 rises by 3 x 10 / 25 = 1.2.
        {"room, design load",
         1,
         {{1, -40}, {3, -40}, {3, -20}, {6, -20}},
         KanzanTaishou::SekkeiKajuu,
         0,
         -41.2,
         -16,
         0,
         0,
         false},
        // The same as a component: the trapezoid of equal area as it stands.
        {"room, component",
         1,
         {{1, -40}, {3, -40}, {3, -20}, {6, -20}},
         KanzanTaishou::Seibun,
         0,
         -40,
         -16,
         0,
         0,
         false},
        // The uniform-load rule: the part next to the larger end (2.0) is
        // shorter than half the span, A / L = 28 both ends; about 6 25 x 84
        // / 6 = 350, 60 short of 410: the end at 1 rises by 3 x 60 / 25 =
        // 7.2 (about 1 350 >= 290).
        {"room, uniform rule, short part",
         1,
         {{1, -40}, {3, -40}, {3, -20}, {6, -20}},
         KanzanTaishou::SekkeiKajuu,
         1,
         -35.2,
         -28,
         0,
         0,
         false},
        // Its part next to the larger end 3.0 long, the largest value 40
        // both ends: 200 of load, 500 about either wall against 160, 340 and
        // 460.
        {"room, uniform rule, long part",
         1,
         {{1, -40}, {4, -40}, {4, -20}, {6, -20}},
         KanzanTaishou::SekkeiKajuu,
         1,
         -40,
         -40,
         0,
         0,
         false},
        // -30 stepping to +50 at 4: upward 50 over the last 2 m, A = 100,
        // keeping 50, 2 x 100 / 5 - 50 = -10 downward, so (0, 50): 125 of
        // load, 25 x 100 / 6 = 416.7 about 1 and 208.3 about 6 against 100 x
        // 4 = 400 and 100 x 1 = 100. Downward 30 over the first 3 m, A = 90,
        // keeping 30, 2 x 90 / 5 - 30 = 6; 25 x (60 + 6) / 6 = 275 about 6
        // against 90 x 3.5 = 315: the end at 1 rises by 3 x 40 / 25 = 4.8.
        {"room, changing direction at a step",
         1,
         {{1, -30}, {4, -30}, {4, 50}, {6, 50}},
         KanzanTaishou::SekkeiKajuu,
         0,
         0,
         50,
         -34.8,
         -6,
         true},
        // Seaward footing 0..1.5, root at 1.5 (the footing of the calm
        // reaction ending 1.2 from the tip): A = r((11.61 + 17.46) x 1.2 / 2)
        // + r((41.44 + 43.51) x 0.3 / 2) = 17.44 + 12.74 = 30.18; keeping the
        // root, 2 x 30.18 / 1.5 - 43.51 = -3.27 upward, so 0: about the root
        // 2.25 x 43.51 / 6 = 16.32 against 17.44 x 0.860 + 12.74 x 0.149 =
        // 16.89 (each part's load times its centroid's lever to 1.5): the
        // tip rises by 3 x 0.57 / 2.25 = 0.77.
        {"seaward footing",
         0,
         {{0, -11.61}, {1.2, -17.46}, {1.2, -41.44}, {1.5, -43.51}},
         KanzanTaishou::SekkeiKajuu,
         0,
         -0.77,
         -43.51,
         0,
         0,
         false},
        // The same mirrored on the landward footing 5.5..7.0, root at 5.5.
        {"landward footing",
         2,
         {{5.5, -43.51}, {5.8, -41.44}, {5.8, -17.46}, {7.0, -11.61}},
         KanzanTaishou::SekkeiKajuu,
         0,
         -43.51,
         -0.77,
         0,
         0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineSpan s(c.span, c.line, c.rule);
        s.convert(c.kind);
        const auto& seg = s.r.Ten(c.span);
        EXPECT_NEAR(seg.Chi(0), c.chi0, 1e-9);
        EXPECT_NEAR(seg.Chi(1), c.chi1, 1e-9);
        EXPECT_EQ(s.r.Bunkatsu(c.span), c.split);
        if (c.split) {
            EXPECT_NEAR(seg.Moto(0), c.moto0, 1e-9);
            EXPECT_NEAR(seg.Moto(1), c.moto1, 1e-9);
            EXPECT_EQ(s.r.TotsuIdx, c.span);
        }
        // The line and the break point are consumed.
        EXPECT_TRUE(seg.Sen.empty());
        EXPECT_LT(seg.X(2), 0);
        EXPECT_EQ(s.r.TenSuu, -10000);
    }
}

// The derivation of a real line's conversion, as lines of text: the line
// (positions from the span's start, a step as its two values), and for
// each direction its load and moments, the trapezoid of equal area and the
// trapezoid adopted where that one falls short.
TEST(ConvexConversionLine, DerivationPrintsTheLineItsMomentsAndTheRaise) {
    zuv::test::TempDir dir;
    zuv::FixedClock clock({2026, 12, 12, 10, 0, 0});
    {
        zuv::data::ReportFile report(dir.path(), "K2.pdt", "設計荷重", clock);
        LineSpan s(1, {{1, -30}, {4, -30}, {4, 50}, {6, 50}});
        s.convert(KanzanTaishou::SekkeiKajuu, &report);
        LineSpan c(1, {{1, -40}, {3, -40}, {3, -20}, {6, -20}});
        c.convert(KanzanTaishou::Seibun, &report);
        report.close();
    }
    const std::vector<std::string> expected = {
        "$0  1行.pfm",
        "00        段差・折れ点のある荷重を向きごとに台形荷重に換算する",
        "$0  1行.pfm",
        "00        （換算荷重の面積と両端まわりのモーメントは実荷重を下回らない）",
        "$0  1行.pfm",
        "00        荷重  0.000m -30.00  3.000m -30.00→50.00  5.000m 50.00",
        "$0  1行.pfm",
        "00        上向き  面積 100.00kN/m  左端まわり 400.00  右端まわり 100.00kN・m/m",
        "$0  1行.pfm",
        "00          面積の等しい台形荷重 -10.00 ～ 50.00kN/m2",
        "$0  1行.pfm",
        "00          実荷重を下回らないよう割増す 0.00 ～ 50.00kN/m2",
        "$0  1行.pfm",
        "00        下向き  面積 90.00kN/m  左端まわり 135.00  右端まわり 315.00kN・m/m",
        "$0  1行.pfm",
        "00          面積の等しい台形荷重 -30.00 ～ -6.00kN/m2",
        "$0  1行.pfm",
        "00          実荷重を下回らないよう割増す -34.80 ～ -6.00kN/m2",
        // A component: no raise, and no claim of one.
        "$0  1行.pfm",
        "00        段差・折れ点のある荷重を向きごとに台形荷重に換算する",
        "$0  1行.pfm",
        "00        荷重  0.000m -40.00  2.000m -40.00→-20.00  5.000m -20.00",
        "$0  1行.pfm",
        "00        下向き  面積 140.00kN/m  左端まわり 290.00  右端まわり 410.00kN・m/m",
        "$0  1行.pfm",
        "00          面積の等しい台形荷重 -40.00 ～ -16.00kN/m2",
    };
    EXPECT_EQ(reportBody(dir / "K2.pdt"), expected);
}
