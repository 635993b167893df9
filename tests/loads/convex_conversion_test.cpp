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
// converted by the method's rule, as the derivation's block prints it;
// whether that carries the span's real loads is judged afterwards
// (span_design_load_test.cpp).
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
    double convert(zuv::data::ReportFile* report = nullptr) {
        return Cal_TotsuKajuu(*d, r, 1, report, 0);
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
