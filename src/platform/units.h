// Conversions of covers, thicknesses and lengths between metres (the input
// pages and the data file) and centimetres (the rebar cells and the reports).
//
// The arithmetic is fixed, since stored and printed values depend on its last
// bit: metres to centimetres multiplies by 100 (0.07 m gives
// 7.000000000000001 cm, 1.15 m gives 114.99999999999999 cm), centimetres to
// metres multiplies by 0.01 (35 cm gives 0.35000000000000003 m, where 35 / 100
// would give 0.35). Rounding to the digits shown is the caller's business.
#pragma once

namespace zuv {

constexpr double mToCm(double metres) { return metres * 100.0; }

constexpr double cmToM(double centimetres) { return centimetres * 0.01; }

}  // namespace zuv
