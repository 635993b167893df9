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

}  // namespace
}  // namespace zuv
