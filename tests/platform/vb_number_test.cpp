#include "platform/vb_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime_error.h"
#include "support/decimal_comma_locale.h"

namespace zuv {
namespace {

struct ValCase {
    const char* text;
    double expected;
    const char* why;
};

class ValTable : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValTable, ReadsTheLeadingNumber) {
    const ValCase& c = GetParam();
    EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << c.text << ": " << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ValTable,
    ::testing::Values(
        ValCase{"12.5", 12.5, "plain decimal"},
        ValCase{"  -3.25kN", -3.25, "leading blanks, trailing text stops the number"},
        ValCase{"1 2 3", 123.0, "blanks inside are ignored"},
        ValCase{"- 5", -5.0, "blank between sign and digits ignored"},
        ValCase{".5", 0.5, "no leading zero"}, ValCase{"-.25", -0.25, "sign and no leading zero"},
        ValCase{"1.5E-3", 0.0015, "exponent form"},
        ValCase{"2e2x", 200.0, "lower-case exponent, text after"},
        ValCase{"1E", 1.0, "an exponent without digits is not part of the number"},
        ValCase{"1.2.3", 1.2, "a second point stops"},
        ValCase{"1,000", 1.0, "a comma stops (no grouping)"}, ValCase{"", 0.0, "empty"},
        ValCase{"abc", 0.0, "no number"}, ValCase{"nan", 0.0, "nan is not a number"},
        ValCase{"inf", 0.0, "inf is not a number"}, ValCase{"-inf", 0.0, "neither is -inf"},
        ValCase{"&H10", 0.0, "hex is not a number"}, ValCase{"0x10", 0.0, "0 then x stops: 0"},
        ValCase{"+7", 7.0, "explicit plus"}));

TEST(Val, IgnoresTheLocale) {
    // A locale with a decimal comma must not change how "1.5" reads.
    zuv::test::DecimalCommaLocale comma;
    if (!comma.isSet()) GTEST_SKIP() << zuv::test::DecimalCommaLocale::kMissing;
    EXPECT_DOUBLE_EQ(Val("1.5"), 1.5);
    EXPECT_EQ(generalNumber(1.5), "1.5");
}

TEST(Val, MagnitudeBeyondDoubleIsOverflowAndTinyIsZero) {
    EXPECT_THROW(Val("1E400"), RuntimeError);
    EXPECT_EQ(Val("1E-400"), 0.0);
}

// Blanks anywhere are dropped before the number is read; an exponent mark
// without digits is not part of the number (Val stops before it, and the
// text is then not wholly numeric).
TEST(Val, BlanksAnywhereAndExponentsWithoutDigits) {
    const struct {
        const char* text;
        double val;
        bool numeric;
    } rows[] = {
        {"1 2", 12.0, false},
        {" - 1 . 5 e 2 ", -150.0, false},
        {"1E", 1.0, false},
        {"1e+", 1.0, false},
        {"1.5E+x", 1.5, false},
        {"   ", 0.0, false},
        {".e5", 0.0, false},
        {"1D2", 100.0, true},
        {"+.5", 0.5, true},
        {"1e 0 1", 10.0, false},
        {"\t-2.5E-1\r\n", -0.25, true},
        {"12345678901234567890", 12345678901234567890.0, true},
        {"7kN", 7.0, false},
        {"-", 0.0, false},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Val(r.text), r.val) << r.text;
        EXPECT_EQ(IsNumeric(r.text), r.numeric) << r.text;
    }
}

// One reading gives what IsNumeric and then Val give.
TEST(NumericValue, IsValOfAWhollyNumericTextAndNothingOtherwise) {
    EXPECT_EQ(numericValue(" 1.5 "), 1.5);
    EXPECT_EQ(numericValue("-.5"), -0.5);
    EXPECT_EQ(numericValue("1E-05"), 1e-5);
    EXPECT_EQ(numericValue("1E-400"), 0.0);
    EXPECT_EQ(numericValue("1 2"), std::nullopt);
    EXPECT_EQ(numericValue("1.5kN"), std::nullopt);
    EXPECT_EQ(numericValue(""), std::nullopt);
    EXPECT_EQ(numericValue("1E"), std::nullopt);
    EXPECT_THROW(numericValue("1E400"), RuntimeError);  // as Val: too large
    EXPECT_TRUE(IsNumeric("1E400"));                    // but a number all the same
}

TEST(IsNumeric, WholeTextMustBeOneNumber) {
    EXPECT_TRUE(IsNumeric(" 1.5 "));
    EXPECT_TRUE(IsNumeric("-.5"));
    EXPECT_TRUE(IsNumeric("1E-05"));
    EXPECT_FALSE(IsNumeric(""));
    EXPECT_FALSE(IsNumeric("1 2"));
    EXPECT_FALSE(IsNumeric("1.5kN"));
    EXPECT_FALSE(IsNumeric("nan"));
}

struct RoundCase {
    double v;
    int expected;
};

class CIntTable : public ::testing::TestWithParam<RoundCase> {};
TEST_P(CIntTable, HalvesGoToEven) {
    EXPECT_EQ(CInt(GetParam().v), GetParam().expected) << GetParam().v;
}
// Halves: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, 3.5 -> 4 (the even neighbour); others to nearest.
INSTANTIATE_TEST_SUITE_P(Table, CIntTable,
                         ::testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2},
                                           RoundCase{3.5, 4}, RoundCase{-2.5, -2},
                                           RoundCase{-3.5, -4}, RoundCase{2.4999, 2},
                                           RoundCase{2.5001, 3}, RoundCase{-0.4, 0},
                                           RoundCase{32767.4, 32767}, RoundCase{-32768.5, -32768},
                                           RoundCase{-32768.4, -32768}, RoundCase{-32767.6, -32768},
                                           RoundCase{32767.49999, 32767}));

TEST(CInt, OutOfRangeIsOverflow) {
    // 32767.5 rounds to the even 32768, one past the largest Integer.
    for (double v : {32767.5, -32768.6, 40000.0, 32768.0, -1e300, static_cast<double>(NAN),
                     static_cast<double>(INFINITY), -static_cast<double>(INFINITY)}) {
        try {
            CInt(v);
            FAIL() << v;
        } catch (const RuntimeError& e) { EXPECT_EQ(e.kind(), ErrorKind::Overflow); }
    }
}

TEST(CInt, EveryHalfAndItsNeighboursOverTheWholeRange) {
    // n + 0.5 goes to whichever of n and n + 1 is even; the doubles just
    // below and above it go to n and n + 1; the whole numbers stay.
    for (int n = -32768; n < 32767; ++n) {
        const double half = n + 0.5;
        const int even = (n % 2 == 0) ? n : n + 1;
        ASSERT_EQ(CInt(half), even) << half;
        ASSERT_EQ(CInt(std::nextafter(half, -1e9)), n) << half;
        ASSERT_EQ(CInt(std::nextafter(half, 1e9)), n + 1) << half;
        ASSERT_EQ(CInt(static_cast<double>(n)), n);
    }
    EXPECT_EQ(CInt(-0.0), 0);
    EXPECT_EQ(CInt(-0.5), 0);
    EXPECT_EQ(CInt(std::nextafter(-0.5, -1.0)), -1);
}

TEST(CLng, HalvesNearTheEndsOfItsRangeAndBeyond) {
    EXPECT_EQ(CLng(2147483646.5), 2147483646);
    EXPECT_EQ(CLng(2147483645.5), 2147483646);
    EXPECT_EQ(CLng(-2147483647.5), -2147483648);
    EXPECT_EQ(CLng(-2147483646.5), -2147483646);
    EXPECT_EQ(CLng(std::nextafter(2147483647.5, 0.0)), 2147483647);
    // 2147483647.5 rounds to the even 2147483648, one past the largest Long;
    // far beyond the range (2^51 and more) is an overflow too, whatever sign.
    for (double v : {2147483647.5, -2147483648.5000005, 0x1p51 + 1.0, -0x1p51, 0x1p52 + 0.5 * 2,
                     1e300, -1e300, static_cast<double>(INFINITY)})
        EXPECT_THROW(CLng(v), RuntimeError) << v;
}

TEST(CLng, RangeAndHalves) {
    EXPECT_EQ(CLng(100000.5), 100000);
    EXPECT_EQ(CLng(100001.5), 100002);
    EXPECT_THROW(CLng(2147483648.0), RuntimeError);
}

TEST(CheckedInt16, Bounds) {
    EXPECT_EQ(checkedInt16(-32768), -32768);
    EXPECT_EQ(checkedInt16(32767), 32767);
    EXPECT_THROW(checkedInt16(32768), RuntimeError);
}

struct GeneralCase {
    double v;
    const char* text;
};
class GeneralNumberTable : public ::testing::TestWithParam<GeneralCase> {};
TEST_P(GeneralNumberTable, ShortestDecimalForm) {
    EXPECT_EQ(generalNumber(GetParam().v), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(
    Table, GeneralNumberTable,
    ::testing::Values(GeneralCase{200.0, "200"}, GeneralCase{253.4, "253.4"},
                      GeneralCase{0.5, "0.5"}, GeneralCase{-0.25, "-0.25"}, GeneralCase{0.0, "0"},
                      // 0.1 + 0.2 = 0.30000000000000004: fifteen digits give 0.3
                      GeneralCase{0.1 + 0.2, "0.3"}, GeneralCase{1.0 / 3.0, "0.333333333333333"},
                      GeneralCase{0.0001, "0.0001"}, GeneralCase{0.00001, "1E-05"},
                      GeneralCase{-0.000025, "-2.5E-05"},
                      GeneralCase{123456789012345.0, "123456789012345"},
                      GeneralCase{1.5e16, "1.5E+16"}));

// Against the C library's printf("%.15G") (the C locale: "." as the point),
// which shares no code with it, over random values of every magnitude the
// reports meet and the edges of the exponent form (1E-04 and 1E+15).
TEST(GeneralNumberOracle, AgreesWithPrintfGeneralFifteenDigits) {
    std::mt19937_64 rng(15);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-20, 20), digits(1, 17);
    const auto oracle = [](double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15G", v);
        return std::string(buf);
    };
    for (int n = 0; n < 200000; ++n) {
        double v = unit(rng) * std::pow(10.0, scale(rng));
        if (n % 2) {  // a value read from a short or long decimal text
            std::string text = n % 4 == 1 ? "-" : "";
            for (int i = digits(rng); i > 0; --i) text += static_cast<char>('0' + rng() % 10);
            v = std::strtod((text + "e" + std::to_string(scale(rng))).c_str(), nullptr);
        }
        if (v == 0.0) continue;
        ASSERT_EQ(generalNumber(v), oracle(v)) << v;
    }
    for (double v : {0.0001, 0.000099999999999999991, 1e15, 999999999999999.0, 999999999999999.9,
                     -1e-100, 1.7976931348623157e308, 4.9406564584124654e-324})
        EXPECT_EQ(generalNumber(v), oracle(v)) << v;
}

// Large values just off a whole number, whose fifteen digits end in zeros
// before the point (100000000000000.01 is 1E+14 to fifteen digits) or carry
// into the next power of ten, and small ones just past the exponent form's
// edge: the digit layouts printf's "%.15G" chooses there.
TEST(GeneralNumberOracle, NearlyWholeLargeValuesAndSmallOnes) {
    const auto oracle = [](double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15G", v);
        return std::string(buf);
    };
    std::mt19937_64 rng(1415);
    std::uniform_int_distribution<int> zeros(0, 13), lead(1, 99999);
    for (int n = 0; n < 100000; ++n) {
        double whole = lead(rng);
        for (int z = zeros(rng); z > 0 && whole < 1e14; --z) whole *= 10;
        for (double f : {0.01, 0.25, 0.5, 0.75, 0.99}) {
            const double v = (n % 2 ? -1 : 1) * (whole + f);
            ASSERT_EQ(generalNumber(v), oracle(v)) << v;
        }
    }
    for (double v : {100000000000000.01, 999999999999999.5, 99999999999999.99, 0.00012,
                     0.000123456789012345, 0.00009999999999999995, 1.5e-5, 12345.000000000001})
        EXPECT_EQ(generalNumber(v), oracle(v)) << v;
}

TEST(PrintNumber, SignBlankAndTrailingBlank) {
    EXPECT_EQ(printNumber(25), " 25 ");
    EXPECT_EQ(printNumber(-1.5), "-1.5 ");
    EXPECT_EQ(printNumber(0), " 0 ");
}

}  // namespace
}  // namespace zuv
