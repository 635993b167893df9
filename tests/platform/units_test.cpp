// The unit conversions. For cm/m: expected values are the doubles nearest to the exact
// products, worked by hand from the binary values of the operands: 0.07 is
// stored as 0.070000000000000006661…, times 100 that is 7.00000000000000066…,
// whose nearest double is 7 + 2^-50·4 = 7.000000000000001; 0.01 is stored as
// 0.010000000000000000208…, times 35 that is 0.35000000000000000728…, nearer
// to the double 0.35000000000000003 (0.350000000000000033…) than to 0.35
// (0.34999999999999997779…).
#include "platform/units.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

static_assert(mToCm(0.5) == 50.0);
static_assert(cmToM(50.0) == 0.5);

struct UnitCase {
    double in;
    double out;
};

TEST(Units, MetresToCentimetresMultiplyBy100) {
    const UnitCase cases[] = {
        {0.0, 0.0},
        {0.5, 50.0},                 // exact in binary
        {0.125, 12.5},               // exact in binary
        {0.1, 10.0},                 // 0.1000000000000000055… × 100 rounds to 10
        {0.07, 7.000000000000001},   // see above: the last bit goes up
        {1.15, 114.99999999999999},  // 1.149999999999999911… × 100 rounds down
        {-0.2, -20.0},
    };
    for (const auto& c : cases) EXPECT_EQ(mToCm(c.in), c.out) << c.in;
}

TEST(Units, CentimetresToMetresMultiplyBy001) {
    const UnitCase cases[] = {
        {0.0, 0.0},
        {7.0, 0.07},
        {12.5, 0.125},
        {50.0, 0.5},
        {35.0, 0.35000000000000003},  // 35 / 100 would give 0.35
    };
    for (const auto& c : cases) EXPECT_EQ(cmToM(c.in), c.out) << c.in;
    EXPECT_NE(cmToM(35.0), 35.0 / 100.0);
}

// Towards the smaller unit: the product of the stored operand and 1000 (or
// 1e6), rounded to the nearest double. 0.07 is stored as
// 0.07000000000000000666…, × 1000 = 70.00000000000000666…, nearest 70 (the
// doubles there lie 1.4e-14 apart); 1.005 is stored as 1.00499999999999989342…,
// × 1000 = 1004.99999999999989342…, whose nearest double is
// 1004.99999999999988631… (1005 is 1.1e-13 away), printed 1004.9999999999999;
// × 1e6 = 1004999.99999999989342…, nearest 1004999.99999999988358…; 0.3 is
// stored as 0.29999999999999998890…, × 1000 = 299.9999999999999889…,
// nearest 300; 12.345 is stored as 12.34500000000000063949…, × 1e6 =
// 12345000.00000000063949…, nearest 12345000.
TEST(Units, TowardsNewtonsAndMillimetresMultiply) {
    const UnitCase lengths[] = {
        {0.0, 0.0}, {0.07, 70.0}, {1.005, 1004.9999999999999}, {-0.25, -250.0}};
    for (const auto& c : lengths) EXPECT_EQ(mToMm(c.in), c.out) << c.in;
    const UnitCase forces[] = {{0.3, 300.0}, {200.0, 200000.0}, {1.005, 1004.9999999999999}};
    for (const auto& c : forces) EXPECT_EQ(kNToN(c.in), c.out) << c.in;
    const UnitCase moments[] = {
        {12.345, 12345000.0}, {1.005, 1004999.9999999999}, {-2.5, -2500000.0}};
    for (const auto& c : moments) EXPECT_EQ(kNmToNmm(c.in), c.out) << c.in;
}

// Towards the larger unit: a division, which rounds the exact quotient to the
// nearest double. For a whole number of N, N·mm or mm the quotient is a
// decimal of a few digits, and the nearest double to it is the one its
// literal names: 9 / 1000 is 0.009 exactly, stored as the literal 0.009 is.
// Multiplying by 0.001 instead (stored as 0.00100000000000000002082…) gives
// 9 × that = 0.00900000000000000018735…, midway between the doubles
// 0.00899999999999999931998… (0.009) and 0.00900000000000000105471…, which
// ties to the even one, the upper: 0.009000000000000001. And 12 345 000 ×
// 1e-6 (stored as 0.00000099999999999999995475…) gives 12.344999999999999.
TEST(Units, TowardsKilonewtonsAndMetresDivide) {
    const UnitCase lengths[] = {{0.0, 0.0}, {9.0, 0.009}, {1150.0, 1.15}, {35.0, 0.035}};
    for (const auto& c : lengths) EXPECT_EQ(mmToM(c.in), c.out) << c.in;
    const UnitCase forces[] = {{9.0, 0.009}, {300.0, 0.3}, {-1500.0, -1.5}};
    for (const auto& c : forces) EXPECT_EQ(nToKN(c.in), c.out) << c.in;
    const UnitCase moments[] = {{12345000.0, 12.345}, {5.0, 5e-06}, {2500000.0, 2.5}};
    for (const auto& c : moments) EXPECT_EQ(nmmToKNm(c.in), c.out) << c.in;
    const UnitCase stresses[] = {{9.0, 0.009}, {123.0, 0.123}, {2400.0, 2.4}};
    for (const auto& c : stresses) EXPECT_EQ(kNPerM2ToNPerMm2(c.in), c.out) << c.in;

    EXPECT_NE(nToKN(9.0), 9.0 * 0.001);
    EXPECT_NE(nmmToKNm(12345000.0), 12345000.0 * 1e-6);
}

}  // namespace
}  // namespace zuv
