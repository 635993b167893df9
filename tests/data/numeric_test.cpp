#include "data/numeric.h"

#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime_error.h"

namespace zuv::data {
namespace {

struct HireiCase {
    double y1, y2, x1, x2, x, expected;
    const char* why;
};
class HireiTable : public ::testing::TestWithParam<HireiCase> {};
TEST_P(HireiTable, Interpolates) {
    const HireiCase& c = GetParam();
    zuv::ScriptedPrompt prompt;
    const std::optional<double> r = HireiHaibun(c.y1, c.y2, c.x1, c.x2, c.x, prompt);
    ASSERT_TRUE(r.has_value()) << c.why;
    EXPECT_DOUBLE_EQ(*r, c.expected) << c.why;
    EXPECT_TRUE(prompt.asked.empty());
}
INSTANTIATE_TEST_SUITE_P(
    Table, HireiTable,
    ::testing::Values(HireiCase{2, 4, 0, 10, 5, 3, "2 + 2 * 5/10 = 3"},
                      HireiCase{2, 4, 0, 10, 15, 5, "extrapolated: 2 + 2 * 15/10 = 5"},
                      HireiCase{10, 0, 3, 5, 4.5, 2.5, "10 - 10 * 1.5/2 = 2.5"},
                      HireiCase{2, 4, 0, 10, -5, 1, "below x1: 2 + 2 * (-0.5) = 1"},
                      HireiCase{2, 2, 1, 1, 7, 2, "zero width, equal values: y1"}));

TEST(HireiHaibun, ZeroWidthBetweenDifferentValuesIsReported) {
    zuv::ScriptedPrompt prompt;
    EXPECT_FALSE(HireiHaibun(2, 3, 1, 1, 1, prompt).has_value())
        << "no result: the caller keeps its value";
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].icon, zuv::PromptIcon::Critical);
    EXPECT_EQ(prompt.asked[0].buttons, zuv::PromptButtons::Ok);
    EXPECT_EQ(prompt.asked[0].text, "Function HireiHaibunでオーバーフローが発生しました");
}

TEST(CalErf, MatchesPublishedTable) {
    // erf(0.5) = 0.5204998778, erf(1) = 0.8427007929, erf(2) = 0.9953222650
    // (Abramowitz and Stegun, table 7.1); Simpson with h = x/1000 is far more
    // accurate than nine decimals.
    EXPECT_EQ(Cal_Erf(0), 0);
    EXPECT_NEAR(Cal_Erf(0.5), 0.5204998778, 5e-10);
    EXPECT_NEAR(Cal_Erf(1), 0.8427007929, 5e-10);
    EXPECT_NEAR(Cal_Erf(2), 0.9953222650, 5e-10);
    for (double x : {3.0, 6.0, 10.0, 30.0}) {
        EXPECT_LE(Cal_Erf(x), 1.0) << x;
        EXPECT_NEAR(Cal_Erf(x), 1.0, 3e-5) << x;  // erf(3) = 0.99997791
    }
}

// Simpson's rule with 1000 steps keeps within 1e-9 of the error function (the
// C library's erf as the reference) over 0 <= x <= 6; the early verdict of
// the chloride check relies on that bound.
TEST(CalErf, WithinOneBillionthOfTheErrorFunctionUpToSix) {
    for (int i = 0; i <= 6000; ++i) {
        const double x = i * 0.001;
        ASSERT_NEAR(Cal_Erf(x), std::erf(x), 1e-9) << x;
    }
}

// Closer still: within a tenth of the band the memo trusts around the
// library's erf, on a grid four times finer than above and at random points.
TEST(CalErf, WithinATenthOfTheMemosBandUpToSix) {
    for (int i = 0; i <= 24000; ++i) {
        const double x = i * 0.00025;
        ASSERT_NEAR(Cal_Erf(x), std::erf(x), ErfMemo::kLibraryBand / 10) << x;
    }
    std::mt19937_64 rng(6);
    std::uniform_real_distribution<double> anywhere(0.0, 6.0);
    for (int i = 0; i < 3000; ++i) {
        const double x = anywhere(rng);
        ASSERT_NEAR(Cal_Erf(x), std::erf(x), ErfMemo::kLibraryBand / 10) << x;
    }
}

// The memo gives the very value of Cal_Erf, on the first call of an argument
// and on every repeat, in any order (erf from the published table: erf(0.5)
// = 0.5204998778, erf(1) = 0.8427007929, erf(2) = 0.9953222650).
TEST(ErfMemo, GivesCalErfExactlyOnFirstAndRepeatedCalls) {
    const struct {
        double x, erf;
    } rows[] = {{0.5, 0.5204998778}, {1.0, 0.8427007929}, {2.0, 0.9953222650}, {0.0, 0.0}};
    ErfMemo memo;
    for (int round = 0; round < 2; ++round) {
        for (const auto& r : rows) {
            EXPECT_NEAR(memo(r.x), r.erf, 5e-10) << r.x;
            EXPECT_EQ(memo(r.x), Cal_Erf(r.x)) << r.x;  // bit for bit, not near
        }
    }
    // Arguments a hair apart are different arguments.
    const double above = std::nextafter(1.0, 2.0);
    EXPECT_EQ(memo(above), Cal_Erf(above));
}

// A rounding of a·(1 − erf) through the memo is the rounding of Cal_Erf's
// value, bit for bit, also where the rounding of the library's erf would
// differ: a is chosen to put a·(1 − Cal_Erf(x)) just beside a half of the
// unit 1e-6, on the side away from the library's value, half their distance
// from the half.
TEST(ErfMemo, AMonotoneRoundingOfTheLibrarysErfIsTakenOnlyWhereItCannotDiffer) {
    const auto roundTo6 = [](double a) {
        return [a](double erfX) { return std::floor(a * (1.0 - erfX) * 1e6 + 0.5) / 1e6; };
    };
    int nearHalf = 0, libraryWouldDiffer = 0;
    for (int i = 1; i <= 590; ++i) {
        const double x = i * 0.01 + 0.003;
        const double exact = Cal_Erf(x), library = std::erf(x);
        for (double a : {0.35, 1.3, 2.7, 9.0, -1.3}) {
            ErfMemo memo;
            EXPECT_EQ(memo.monotoneOf(x, roundTo6(a)), roundTo6(a)(exact)) << x << " " << a;
        }
        const double g = 1.0 - exact;
        if (g < 1e-4 || exact == library) continue;
        // y = a·g·1e6 set just beside 100.5 (or 1000.5), by half the shift
        // the library's value makes, so the two round apart.
        for (double target : {100.5, 1000.5}) {
            const double a0 = target / (g * 1e6);
            const double shift = a0 * (exact - library) * 1e6;  // y(library) - y(exact)
            const double a = (target - shift / 2) / (g * 1e6);
            ErfMemo memo;
            const double viaMemo = memo.monotoneOf(x, roundTo6(a));
            ASSERT_EQ(viaMemo, roundTo6(a)(exact)) << x << " " << a;
            ++nearHalf;
            if (roundTo6(a)(library) != viaMemo) ++libraryWouldDiffer;
        }
    }
    // The cases beside a half are many, and the library's erf alone would
    // have rounded a good share of them the other way.
    EXPECT_GT(nearHalf, 500);
    EXPECT_GT(libraryWouldDiffer, 100);
}

// Beyond 0..6 the memo takes Cal_Erf itself (whose steps grow with x).
TEST(ErfMemo, BeyondSixOrBelowZeroTheRoundingIsOfCalErf) {
    for (double x : {6.5, 12.0, 40.0, -0.5}) {
        ErfMemo memo;
        const auto f = [](double erfX) { return (1.0 - erfX) * 1e12; };
        EXPECT_EQ(memo.monotoneOf(x, f), f(Cal_Erf(x))) << x;
    }
}

TEST(SplitExponent, MantissaAndPowerOfTen) {
    Exponent x;
    x = Split_Exponent(123456);
    EXPECT_EQ(x.exponent, 5);
    EXPECT_DOUBLE_EQ(x.mantissa, 1.23456);
    x = Split_Exponent(0.00025);
    EXPECT_EQ(x.exponent, -4);
    EXPECT_NEAR(x.mantissa, 2.5, 1e-14);
    x = Split_Exponent(0);
    EXPECT_EQ(x.exponent, -15);
    EXPECT_EQ(x.mantissa, 0);
    x = Split_Exponent(9.99);
    EXPECT_EQ(x.exponent, 0);
    EXPECT_DOUBLE_EQ(x.mantissa, 9.99);
    x = Split_Exponent(2.5e7);
    EXPECT_EQ(x.exponent, 7);
    EXPECT_DOUBLE_EQ(x.mantissa, 2.5);
    // An exact power of ten may split either way; the product is the number.
    x = Split_Exponent(1000);
    EXPECT_TRUE(x.exponent == 3 || x.exponent == 2);
    EXPECT_NEAR(x.mantissa * std::pow(10.0, x.exponent), 1000, 1e-9);
}

struct Max4Case {
    int count;
    double v1, v2, v3, v4;
    double value;
    int index;
    const char* why;
};
class Max4Table : public ::testing::TestWithParam<Max4Case> {};
TEST_P(Max4Table, LargestPositiveWithPosition) {
    const Max4Case& c = GetParam();
    const Kyokuchi k = Get_Max4(c.count, c.v1, c.v2, c.v3, c.v4);
    EXPECT_EQ(k.index, c.index) << c.why;
    EXPECT_EQ(k.value, c.value) << c.why;
}
INSTANTIATE_TEST_SUITE_P(
    Table, Max4Table,
    ::testing::Values(Max4Case{3, 0.5, 2.0, 2.0, 9.0, 2.0, 2,
                               "value4 not read; the tie keeps position 2"},
                      Max4Case{2, -3, 5e-8, 0, 0, 0, 0, "5e-8 is below 1e-7: nothing positive"},
                      Max4Case{4, 1, 5, 5, 7, 7, 4, "all four read"},
                      Max4Case{1, 7, 99, 99, 99, 7, 1, "only value1"},
                      Max4Case{4, -1, -2, -3, -4, 0, 0, "all negative: 0 at 0"}));

class Min4Table : public ::testing::TestWithParam<Max4Case> {};
TEST_P(Min4Table, SmallestNegativeWithPosition) {
    const Max4Case& c = GetParam();
    const Kyokuchi k = Get_Min4(c.count, c.v1, c.v2, c.v3, c.v4);
    EXPECT_EQ(k.index, c.index) << c.why;
    EXPECT_EQ(k.value, c.value) << c.why;
}
INSTANTIATE_TEST_SUITE_P(
    Table, Min4Table,
    ::testing::Values(Max4Case{2, -1.5, -2.5, 0, 0, -2.5, 2, "smaller is -2.5 at 2"},
                      Max4Case{1, 0.3, 0, 0, 0, 0, 0, "positive: 0 at 0"},
                      Max4Case{3, -5e-8, -1e-6, 0, -9, -1e-6, 2, "-1e-6 <= -1e-7; value4 unread"},
                      Max4Case{3, -2, -2, -1, 0, -2, 1, "tie keeps the first"},
                      Max4Case{2, -5e-8, -6e-8, 0, 0, 0, 0, "above -1e-7: 0 at 0"}));

TEST(SortDesc, DescendingWithCompanion) {
    std::vector<double> v{1, 3, 2}, c{10, 30, 20};
    Sort_Desc(v, c);
    EXPECT_EQ(v, (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(c, (std::vector<double>{30, 20, 10}));
    // Ties are not exchanged: (2a, 1b, 2c) -> i=0 keeps 2a (2c is not
    // greater), i=1 takes 2c over 1b -> (2a, 2c, 1b).
    std::vector<double> w{2, 1, 2}, d{1, 2, 3};
    Sort_Desc(w, d);
    EXPECT_EQ(w, (std::vector<double>{2, 2, 1}));
    EXPECT_EQ(d, (std::vector<double>{1, 3, 2}));
}

TEST(SortDesc, ShortCompanionIsAnError) {
    std::vector<double> v{1, 2}, c{1};
    EXPECT_THROW(Sort_Desc(v, c), zuv::RuntimeError);
}

TEST(SwapVar, Exchanges) {
    double a = 1, b = 2;
    Swap_Var(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

}  // namespace
}  // namespace zuv::data
