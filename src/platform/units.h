// Conversions between the units of the input and the tables and those of the
// formulas.
//
// Covers, thicknesses and lengths between metres (the input pages and the
// data file) and centimetres (the rebar cells and the reports). The
// arithmetic is fixed, since stored and printed values depend on its last
// bit: metres to centimetres multiplies by 100 (0.07 m gives
// 7.000000000000001 cm, 1.15 m gives 114.99999999999999 cm), centimetres to
// metres multiplies by 0.01 (35 cm gives 0.35000000000000003 m, where 35 / 100
// would give 0.35). Rounding to the digits shown is the caller's business.
//
// Forces, moments, stresses and section lengths between the kilo units of the
// loads and the tables (kN, kN·m, kN/m², kN/mm², m) and the N and mm of the
// section formulas. Towards the smaller unit the value is multiplied by 1000
// (1 000 000 for a moment), towards the larger one it is divided by the same
// number, never multiplied by 0.001 or 1e-6: 9 N / 1000 gives 0.009 kN where
// 9 × 0.001 gives 0.009000000000000001, 12 345 000 N·mm / 1e6 gives 12.345
// kN·m where × 1e-6 gives 12.344999999999999.
#pragma once

namespace zuv {

constexpr double mToCm(double metres) { return metres * 100.0; }

constexpr double cmToM(double centimetres) { return centimetres * 0.01; }

// Section lengths: a cover or depth in metres to mm and back.
constexpr double mToMm(double metres) { return metres * 1000.0; }
constexpr double mmToM(double millimetres) { return millimetres / 1000.0; }

// Forces, and any force per length or area with the length or area kept:
// kN to N, kN/m to N/m, kN/mm² (a Young's modulus) to N/mm²; and back.
constexpr double kNToN(double kilonewtons) { return kilonewtons * 1000.0; }
constexpr double nToKN(double newtons) { return newtons / 1000.0; }

// Moments: kN·m to N·mm and back.
constexpr double kNmToNmm(double kilonewtonMetres) { return kilonewtonMetres * 1000000.0; }
constexpr double nmmToKNm(double newtonMillimetres) { return newtonMillimetres / 1000000.0; }

// Stresses: kN/m² (a moment in kN·m over a section modulus in m³) to N/mm².
constexpr double kNPerM2ToNPerMm2(double kilonewtonsPerSquareMetre) {
    return kilonewtonsPerSquareMetre / 1000.0;
}

}  // namespace zuv
