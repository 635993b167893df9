// The cm/m conversions. Expected values are the doubles nearest to the exact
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

}  // namespace
}  // namespace zuv
