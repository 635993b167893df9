// The earthquake state of the bundled quay wall, calculated end to end with
// its seismic coefficient as it is and changed, against the inner-face load
// of the front wall worked by hand from the dynamic water pressure
// pdw = 7/8·k·γw·√(H·y) and the fill and internal water pressures.
//
// The sample: internal level +0.6, water level (L.W.L) 0.0, slab mid-plane
// -15.0 + 0.70/2 = -14.65, acting height 15.25; ground of the dynamic water
// pressure -15.0 (H = 15 m), γw = 10.1; load factors 1.0.
// Fill (K0 0.6, room 3.625 across, earthquake wall surcharge 5, room
// surcharge 10, lid 0.5 m in air at 22.6): D = 0.6 x (10 + 5 + 11.3) = 15.78
// at the top, 15.78 + 10 x 3.625 x 0.6 = 37.53 from -3.025 down, resultant
// (15.78 + 37.53)/2 x 3.625 + 37.53 x 11.625 = 532.9106 -> 532.91.
// Internal water 0.6 m above the water: 6.06 below it, resultant
// 0.6 x 6.06 / 2 + 6.06 x 14.65 = 90.597 -> 90.60.
// Dynamic water pressure at -3.025 (y = 3.025) and at the slab (y = 14.65):
//   k = 0.15: 1.325625 x √45.375 = 8.930 -> 8.93, 1.325625 x √219.75 = 19.651 -> 19.65;
//     intervals 8.93 x 3.025 / 2 = 13.51 and (8.93 + 19.65)/2 x 11.625 = 166.12,
//     total 179.63; W = 90.60 + 532.91 + 179.63 = 803.14; at the slab
//     6.06 + 37.53 + 19.65 = 63.24; top 2 x 803.14 / 15.25 - 63.24 = 42.09.
//   k = 0.25: 2.209375 x √45.375 = 14.883 -> 14.88, 2.209375 x √219.75 = 32.752 -> 32.75;
//     intervals 22.51 and (14.88 + 32.75)/2 x 11.625 = 276.85, total 299.36;
//     W = 922.87; at the slab 76.34; top 2 x 922.87 / 15.25 - 76.34 = 44.69.
// The partitions across the face line (five rooms of 3.58 along it, side
// walls 0.40, partitions 0.20: end span 0.3 + 3.58 = 3.88, central span
// 0.2 + 3.58 = 3.78, L = 3.83) take the front wall's earthquake value at the
// slab, above those of its internal-pressure cases: 3.83 x 63.24 = 242.21,
// 3.83 x 76.34 = 292.38. Without a seismic coefficient there is no
// earthquake inner load and an internal-pressure case governs the pull-out.
#include <gtest/gtest.h>

#include <cmath>

#include "calculated_sample.h"
#include "data/codes.h"
#include "support/temp_dir.h"

namespace zuv {
namespace {

struct SeismicCase {
    double shindo;
    double top, bottom;  // earthquake inner load of the front wall
    double pullOut;      // partitions across the face line and side walls (NaN: not checked)
    int16_t kbn;         // 3 the dynamic-water-pressure case governs, 1 an internal-pressure case
};

class QuayWallSeismic : public ::testing::TestWithParam<SeismicCase> {};

TEST_P(QuayWallSeismic, FrontWallEarthquakeLoadAndPullOut) {
    const SeismicCase c = GetParam();
    zuv::test::TempDir dir;
    auto d = zuv::test::calculatedSample("quay_wall.zuv", dir.path(),
                                         [&](data::DesignData& m) { m.SekkeiShindo = c.shindo; });
    ASSERT_TRUE(d);
    const auto& front = d->SokuhekiKajuu(3).Group1(data::SokuhekiKbn::Zenpeki);
    EXPECT_DOUBLE_EQ(front.Ue, c.top);
    EXPECT_DOUBLE_EQ(front.Shita, c.bottom);
    if (!std::isnan(c.pullOut)) { EXPECT_DOUBLE_EQ(d->NukedashiKajuu(1).Td, c.pullOut); }
    EXPECT_EQ(d->NukedashiKajuu(1).Kbn, c.kbn);
}

INSTANTIATE_TEST_SUITE_P(Coefficients, QuayWallSeismic,
                         ::testing::Values(SeismicCase{0.15, 42.09, 63.24, 242.21, 3},
                                           SeismicCase{0.25, 44.69, 76.34, 292.38, 3},
                                           SeismicCase{0.0, 0.0, 0.0, std::nan(""), 1}));

}  // namespace
}  // namespace zuv
