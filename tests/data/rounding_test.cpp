#include "data/rounding.h"

#include <gtest/gtest.h>

namespace zuv::data {
namespace {

// Each case: x, unit, mode, rounding method, expected, and the hand working
// with y = |x| / unit, Int = floor, Fix = truncation.
struct MarumeCase {
    double x, unit;
    int mode, houhou;
    double expected;
    const char* why;
};

class MarumeTable : public ::testing::TestWithParam<MarumeCase> {};

TEST_P(MarumeTable, RoundsAsWorkedByHand) {
    const MarumeCase& c = GetParam();
    EXPECT_DOUBLE_EQ(Cal_Marume(c.x, c.unit, c.mode, c.houhou), c.expected)
        << "Cal_Marume(" << c.x << ", " << c.unit << ", mode " << c.mode << ", method " << c.houhou
        << "): " << c.why;
}

constexpr int EVEN = MarumeHouhouEven;  // 1, half to even
constexpr int UP = MarumeHouhouUp;      // 2, half up

INSTANTIATE_TEST_SUITE_P(
    HalfUpMode1, MarumeTable,
    ::testing::Values(
        MarumeCase{2.4995, 1, 1, EVEN, 3,
                   "Int(2.4995 + 0.501) = Int(3.0005) = 3: 0.501 rounds 0.4995 up"},
        MarumeCase{2.498, 1, 1, EVEN, 2, "Int(2.498 + 0.501) = Int(2.999) = 2"},
        MarumeCase{1.235, 0.01, 1, EVEN, 1.24, "y = 123.5, Int(124.001) = 124 -> 1.24"},
        MarumeCase{1.2349, 0.01, 1, EVEN, 1.23, "y = 123.49, Int(123.991) = 123 -> 1.23"},
        MarumeCase{-2.5, 1, 1, EVEN, -3, "sign apart: Int(2.5 + 0.501) = 3 -> -3"},
        MarumeCase{0.0, 0.001, 1, EVEN, 0, "Int(0.501) = 0"},
        MarumeCase{-0.0004, 0.001, 1, EVEN, 0, "y = 0.4, Int(0.901) = 0; -0 equals 0"}));

INSTANTIATE_TEST_SUITE_P(
    ByMethodHalfToEven, MarumeTable,
    ::testing::Values(
        MarumeCase{2.5, 1, 0, EVEN, 2, "f = 0.5 in (0.4999, 0.5001), Fix 2 even -> 2"},
        MarumeCase{3.5, 1, 0, EVEN, 4, "f = 0.5, Fix 3 odd -> 4"},
        MarumeCase{2.50005, 1, 0, EVEN, 2, "f = 0.50005 < 0.5001: inside the tie band -> 2"},
        MarumeCase{2.5002, 1, 0, EVEN, 3, "f = 0.5002 outside the band: Fix(3.0002 + 1e-15) = 3"},
        MarumeCase{-2.5, 1, 0, EVEN, -2, "sign apart: tie, Fix 2 even -> -2"},
        MarumeCase{-3.5, 1, 0, EVEN, -4, "sign apart: tie, Fix 3 odd -> -4"},
        MarumeCase{12.345, 0.01, 0, EVEN, 12.34,
                   "y = 1234.5, f in the band, Fix 1234 even -> 12.34"},
        MarumeCase{12.355, 0.01, 0, EVEN, 12.36, "y = 1235.5, in the band, Fix 1235 odd -> 12.36"},
        MarumeCase{1.015, 0.01, 0, EVEN, 1.02,
                   "y = 101.49999999999999 in double: f lies a hair below 0.5 but inside the "
                   "band, Fix 101 odd -> 102 (the band absorbs the error of x / unit)"},
        MarumeCase{1.005, 0.01, 0, EVEN, 1.00,
                   "y = 100.49999999999999: band, Fix 100 even -> 1.00"},
        MarumeCase{4.35, 0.01, 0, EVEN, 4.35,
                   "y = 434.99999999999994: f ~ 1 is outside the band; "
                   "Fix(435.49999999999994 + 1e-13) = 435"},
        MarumeCase{0.285, 0.01, 0, EVEN, 0.28, "y = 28.499999999999996: band, Fix 28 even -> 0.28"},
        MarumeCase{2.4, 1, 0, EVEN, 2, "f = 0.4: Fix(2.9 + 1e-15) = 2"},
        MarumeCase{2.6, 1, 0, EVEN, 3, "f = 0.6: Fix(3.1 + 1e-15) = 3"},
        MarumeCase{0.0005, 0.001, 0, EVEN, 0, "y ~ 0.5, tie, Fix 0 even -> 0"},
        MarumeCase{0.0015, 0.001, 0, EVEN, 0.002, "y ~ 1.5, tie, Fix 1 odd -> 2 -> 0.002"},
        MarumeCase{0.0, 1, 0, EVEN, 0, "y = 0: Log10(0) counts 0, Fix(0.5 + 1e-15) = 0"},
        MarumeCase{17.2449, 0.01, 0, EVEN, 17.24,
                   "y = 1724.49, f = 0.49: Fix(1724.99...) = 1724"}));

INSTANTIATE_TEST_SUITE_P(
    ByMethodHalfUp, MarumeTable,
    ::testing::Values(
        MarumeCase{2.5, 1, 0, UP, 3, "method 2 acts as mode 1: Int(3.001) = 3"},
        MarumeCase{-2.5, 1, 0, UP, -3, "Int(3.001) = 3 -> -3"},
        MarumeCase{3.5, 1, 0, UP, 4, "Int(4.001) = 4"},
        MarumeCase{12.345, 0.01, 0, UP, 12.35, "Int(1234.5 + 0.501) = 1235"},
        MarumeCase{1.005, 0.01, 0, UP, 1.01,
                   "Int(100.49999999999999 + 0.501) = Int(101.0009...) = 101"},
        MarumeCase{2.499, 1, 0, UP, 3, "Int(2.999 + 0.501) = Int(3.0) = 3: 0.499 rounds up"},
        MarumeCase{2.4989, 1, 0, UP, 2, "Int(2.9999) = 2"},
        MarumeCase{2.5, 1, 0, 0, 3, "a method other than 1 (here unset 0) is half up too"}));

INSTANTIATE_TEST_SUITE_P(
    FirstDecimalModes2And3, MarumeTable,
    ::testing::Values(
        MarumeCase{2.56, 1, 2, EVEN, 3, "25.601 has digits past the first decimal: Int(3.061) = 3"},
        MarumeCase{3.56, 1, 2, EVEN, 4, "Int(3.56 + 0.501) = 4"},
        MarumeCase{2.4, 1, 2, EVEN, 2, "24.001: fraction 0.001 not > 0.001; d = 4 < 5 -> q0 = 2"},
        MarumeCase{2.6, 1, 2, EVEN, 3, "d = 6 > 5 -> q0 + 1 = 3"},
        MarumeCase{4.5, 1, 2, EVEN, 4, "45.001 rounds below 45.001: d = 5, q0 = 4 even -> 4"},
        MarumeCase{26.5, 1, 2, EVEN, 26, "265.001: d = 5, q0 = 26 even -> 26"},
        MarumeCase{2.5, 1, 2, EVEN, 3,
                   "the double of 25.001 lies above it: fraction > 0.001 -> Int(3.001) = 3"},
        MarumeCase{2.56, 1, 3, EVEN, 2, "mode 3 looks at d only: r = 25, d = 5, q0 = 2 even -> 2"},
        MarumeCase{3.56, 1, 3, EVEN, 4, "r = 35, d = 5, q0 = 3 odd -> 4"},
        MarumeCase{2.5, 1, 3, EVEN, 2, "r = 25, d = 5, q0 = 2 even -> 2"},
        MarumeCase{0.5, 1, 3, EVEN, 0, "r = 5, d = 5, q0 = 0 even -> 0"},
        MarumeCase{-3.5, 1, 3, EVEN, -4, "sign apart: d = 5, q0 = 3 odd -> 4 -> -4"},
        MarumeCase{1.25, 0.1, 3, EVEN, 1.2, "y = 12.5: r = 125, d = 5, q0 = 12 even -> 1.2"},
        MarumeCase{-4.5, 1, 2, EVEN, -4, "sign apart: d = 5, q0 = 4 even -> 4 -> -4"},
        MarumeCase{-3.5, 1, 2, UP, -4,
                   "sign apart: 35.001 has no further digit, d = 5, q0 = 3 odd -> 4 -> -4; "
                   "the design's method is not read"}));

INSTANTIATE_TEST_SUITE_P(
    DownUpNoneOther, MarumeTable,
    ::testing::Values(
        MarumeCase{2.9999, 1, 4, EVEN, 3, "Int(2.9999 + 0.001) = Int(3.0009) = 3: the tolerance"},
        MarumeCase{2.998, 1, 4, EVEN, 2, "Int(2.999) = 2"},
        MarumeCase{1.2399, 0.01, 4, EVEN, 1.23, "y = 123.99, Int(123.991) = 123"},
        MarumeCase{-2.9, 1, 4, EVEN, -2, "sign apart: Int(2.901) = 2 -> -2 (toward zero)"},
        MarumeCase{2.0009, 1, 5, EVEN, 2, "Int(1.9999) + 1 = 2: the tolerance"},
        MarumeCase{2.002, 1, 5, EVEN, 3, "Int(2.001) + 1 = 3"},
        MarumeCase{2.0005, 1, 5, EVEN, 2, "Int(1.9995) + 1 = 2"},
        MarumeCase{0.0, 1, 5, EVEN, 0, "Int(-0.001) + 1 = -1 + 1 = 0"},
        MarumeCase{-2.1, 1, 5, EVEN, -3, "sign apart: Int(2.099) + 1 = 3 -> -3 (away from zero)"},
        MarumeCase{-2.5, 1, 4, UP, -2, "sign apart: Int(2.501) = 2 -> -2"},
        MarumeCase{-2.5, 1, 5, UP, -3, "sign apart: Int(2.499) + 1 = 3 -> -3"},
        MarumeCase{-0.0005, 0.001, 5, EVEN, -0.001,
                   "y = 0.5: Int(0.499) + 1 = 1 -> -0.001 (a half unit below 0 goes down)"},
        MarumeCase{1.23456, 0, 9, EVEN, 1.23456, "mode 9 returns x, the unit (0) is not used"},
        MarumeCase{5.5, 1, 7, EVEN, 0, "an unknown mode gives 0"},
        MarumeCase{-5.5, 1, 6, UP, 0, "mode 6 is unknown as well"}));

TEST(CalMarume, ModeNoneIsExact) {
    const double x = 0.1 + 0.2;  // 0.30000000000000004
    EXPECT_EQ(Cal_Marume(x, 0.001, MarumeNone, EVEN), x);
}

TEST(CalMod, RemainderWithFloorQuotient) {
    EXPECT_DOUBLE_EQ(Cal_Mod(-3, 2), 1);       // -3 - Int(-1.5)*2 = -3 - (-2)*2 = 1
    EXPECT_DOUBLE_EQ(Cal_Mod(7.25, 1), 0.25);  // 7.25 - 7
    EXPECT_DOUBLE_EQ(Cal_Mod(123, 10), 3);     // last digit
    EXPECT_DOUBLE_EQ(Cal_Mod(5, 2), 1);        // parity
    EXPECT_DOUBLE_EQ(Cal_Mod(40000, 10), 0);   // beyond 16 bits the quotient stays exact
}

TEST(CalLog10, ZeroIsZero) {
    EXPECT_EQ(Cal_Log10(0), 0);
    EXPECT_NEAR(Cal_Log10(1000), 3, 1e-15);
    EXPECT_NEAR(Cal_Log10(0.01), -2, 1e-15);
    EXPECT_NEAR(Cal_Log10(2), 0.30102999566398120, 1e-15);  // log10 2 from tables
}

}  // namespace
}  // namespace zuv::data
