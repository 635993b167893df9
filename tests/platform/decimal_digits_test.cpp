// The 15 digits against the C library's own printf("%.14e"), which shares no
// code with them: random bit patterns (every magnitude, subnormals too),
// values read from decimal texts of 1 to 17 digits (the short and the long
// shortest forms), the doubles beside the powers of ten, and texts whose
// 16th and 17th digits lie at and around the half.
#include "platform/decimal_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace zuv {
namespace {

std::string viaPrintf(double magnitude) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    return buf;
}

std::string viaDigits(double magnitude) {
    const Significant15 s = significant15(magnitude);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%c.%.14se%+03d", s.digits[0], s.digits + 1, s.exp10);
    return buf;
}

TEST(Significant15, TheLayoutOfTheCheckAgreesWithWorkedExamples) {
    EXPECT_EQ(viaDigits(0.0), "0.00000000000000e+00");
    EXPECT_EQ(viaDigits(2.675), "2.67500000000000e+00");
    EXPECT_EQ(viaDigits(0.1 + 0.2), "3.00000000000000e-01");  // 0.30000000000000004
    EXPECT_EQ(viaDigits(1.0 / 3.0), "3.33333333333333e-01");
    EXPECT_EQ(viaDigits(2.0 / 3.0), "6.66666666666667e-01");
    EXPECT_EQ(viaDigits(9.9999999999999995), "1.00000000000000e+01");  // carried
    EXPECT_EQ(viaDigits(1e300), "1.00000000000000e+300");
}

TEST(Significant15, AgreesWithPrintfOnRandomBitPatterns) {
    std::mt19937_64 rng(1212);
    for (int n = 0; n < 300000; ++n) {
        const double v = std::fabs(std::bit_cast<double>(rng()));
        if (!std::isfinite(v)) continue;
        ASSERT_EQ(viaDigits(v), viaPrintf(v)) << std::bit_cast<std::uint64_t>(v);
    }
}

TEST(Significant15, AgreesWithPrintfOnDecimalTextsAndPowersOfTen) {
    std::mt19937_64 rng(2026);
    std::uniform_int_distribution<int> count(1, 17), exponent(-30, 30);
    for (int n = 0; n < 300000; ++n) {
        std::string text;
        const int digits = count(rng);
        for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + rng() % 10);
        if (digits >= 16 && n % 3 == 0) text[15] = '5';  // the half at the 16th digit
        if (digits == 17 && n % 6 == 0) text[16] = static_cast<char>('0' + n % 10);
        text += "e" + std::to_string(exponent(rng));
        const double v = std::strtod(text.c_str(), nullptr);
        ASSERT_EQ(viaDigits(v), viaPrintf(v)) << text;
    }
    for (int e = -300; e <= 300; ++e) {
        double v = std::pow(10.0, e);
        for (int i = 0; i < 4; ++i) v = std::nextafter(v, 0.0);
        for (int step = 0; step < 9; ++step, v = std::nextafter(v, 1e308))
            ASSERT_EQ(viaDigits(v), viaPrintf(v)) << e << " " << step;
    }
}

TEST(Significant15, ExactTiesAtTheSixteenthDigitGoToEvenAsPrintfDoes) {
    // j / 2^b with j odd has exactly b decimals, the last a 5; between 10^x
    // and 10^(x+1) it has x + 1 + b significant digits, so with b = 15 - x
    // the 16th digit is an exact half. Worked by hand:
    // 6557 / 2^16 = 0.1000518798828125 keeps ...812 (2 is even),
    // 6555 / 2^16 = 0.1000213623046875 goes to ...688, and
    // 123456789012344.5 keeps ...344, 123456789012345.5 goes to ...346.
    EXPECT_EQ(viaDigits(6557.0 / 65536.0), "1.00051879882812e-01");
    EXPECT_EQ(viaDigits(6555.0 / 65536.0), "1.00021362304688e-01");
    EXPECT_EQ(viaDigits(123456789012344.5), "1.23456789012344e+14");
    EXPECT_EQ(viaDigits(123456789012345.5), "1.23456789012346e+14");
    EXPECT_EQ(viaDigits(999999999999999.5), "1.00000000000000e+15");  // carried
    std::mt19937_64 rng(41);
    for (int x = -6; x <= 14; ++x) {
        const int b = 15 - x;
        const double low = std::pow(10.0, x), high = std::pow(10.0, x + 1);
        const double scale = std::ldexp(1.0, -b);
        const auto first = static_cast<std::uint64_t>(std::ceil(low / scale));
        const auto span = static_cast<std::uint64_t>(high / scale) - first;
        for (int n = 0; n < 20000; ++n) {
            const std::uint64_t j = (first + rng() % span) | 1u;
            const double v = static_cast<double>(j) * scale;
            if (!(v >= low && v < high)) continue;
            ASSERT_EQ(viaDigits(v), viaPrintf(v)) << j << " / 2^" << b;
        }
    }
}

TEST(Significant15, AgreesWithPrintfAcrossEveryMagnitudeOfWholeNumberDigits) {
    // Uniform in the logarithm from 1e-6 to 1e16, beyond both ends of the
    // range the digits are taken by whole-number arithmetic, with the
    // doubles either side of each.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> exponent(-6.0, 16.0);
    for (int n = 0; n < 400000; ++n) {
        const double v = std::pow(10.0, exponent(rng));
        ASSERT_EQ(viaDigits(v), viaPrintf(v)) << std::bit_cast<std::uint64_t>(v);
        const double below = std::nextafter(v, 0.0), above = std::nextafter(v, 1e300);
        ASSERT_EQ(viaDigits(below), viaPrintf(below)) << std::bit_cast<std::uint64_t>(below);
        ASSERT_EQ(viaDigits(above), viaPrintf(above)) << std::bit_cast<std::uint64_t>(above);
    }
}

// The whole-number form holds the same digits as the character form, which
// the tests above hold against printf: on random bit patterns and across
// every magnitude.
TEST(Decimal15, HoldsTheDigitsOfSignificant15) {
    std::mt19937_64 rng(1515);
    std::uniform_real_distribution<double> exponent(-8.0, 18.0);
    for (int n = 0; n < 400000; ++n) {
        const double v =
            n % 2 ? std::fabs(std::bit_cast<double>(rng())) : std::pow(10.0, exponent(rng));
        if (!std::isfinite(v)) continue;
        const Significant15 s = significant15(v);
        const Decimal15 d = decimal15(v);
        ASSERT_EQ(std::to_string(d.digits), std::string(s.digits, 15)) << v;
        ASSERT_EQ(d.exp10, s.exp10) << v;
    }
    EXPECT_EQ(decimal15(0.0).digits, 0u);
    EXPECT_EQ(decimal15(2.675).digits, 267500000000000u);
    EXPECT_EQ(decimal15(2.675).exp10, 0);
    EXPECT_EQ(decimal15(1e-5).digits, 100000000000000u);
    EXPECT_EQ(decimal15(1e-5).exp10, -5);
}

}  // namespace
}  // namespace zuv
