// Rounding of stored and printed values. Every load, moment, length and
// check value of the system is rounded by Cal_Marume: to a multiple of a unit
// (0.001 m, the user's load or moment unit, ...) under one of the modes below.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace zuv::data {

// The largest magnitude a stored value may have: a stored value is rounded
// to a unit as small as 0.00001, and the quotient must stay a finite double.
// A data file holding a larger number is refused, and so is an input box.
inline constexpr double kLargestStoredMagnitude = 1e300;
// What a reader of a file says of a number beyond it ("値 1E+301 は大きすぎます
// （絶対値 1E+300 まで）"), or nothing for a number within it.
std::optional<std::string> beyondStoredMagnitude(double v);

// The mode argument of Cal_Marume (MarumeKbn).
enum MarumeKbn : int {
    MarumeByMethod = 0,  // by the rounding method chosen for the design (MarumeHouhou)
    MarumeHalfUp = 1,    // Int(y + 0.501)
    MarumeEven2 = 2,     // half to even on the first decimal, half up when more decimals follow
    MarumeEven3 = 3,     // half to even on the first decimal only
    MarumeDown = 4,      // Int(y + 0.001)
    MarumeUp = 5,        // Int(y - 0.001) + 1
    MarumeNone = 9,      // x unchanged
};

// The design's rounding method (MarumeHouhouKbn).
enum MarumeHouhouKbn : int {
    MarumeHouhouEven = 1,  // round half to even (五捨五入), JIS rule A
    MarumeHouhouUp = 2,    // round half up (四捨五入), rule B
};

namespace detail {
// Half up, Int(y + 0.501) on the magnitude of y = x / unit, the sign put
// back: mode 1, and mode 0 under any method but half to even.
inline double marumeHalfUp(double x, double unit) {
    double y = x / unit;
    double sign = 1.0;
    if (y < 0.0) {
        sign = -1.0;
        y = -y;
    }
    return sign * std::floor(y + 0.501) * unit;
}
// Every other mode and method.
double calMarumeOther(double x, double unit, int mode, int marumeHouhou);
}  // namespace detail

// Rounds x to a whole multiple of `unit` (> 0) keeping its sign, by `mode`;
// mode 0 follows `marumeHouhou` (1 half to even with the tie band 0.4999 to
// 0.5001, anything else as mode 1). Mode 9 returns x unchanged (unit unused);
// an unknown mode returns 0. The arithmetic is the original's, step by step:
// Int is floor, half up adds 0.501, modes 2 to 5 carry a 0.001 tolerance.
// Inline for the half-up rounding most calls take: a calculation rounds a
// few hundred thousand values.
inline double Cal_Marume(double x, double unit, int mode, int marumeHouhou) {
    if (mode == MarumeHalfUp || (mode == MarumeByMethod && marumeHouhou != MarumeHouhouEven))
        return detail::marumeHalfUp(x, unit);
    return detail::calMarumeOther(x, unit, mode, marumeHouhou);
}

// p - Int(p / q) * q: the fractional part for q = 1, the last digit of a
// whole number for q = 10, the parity for q = 2. Cal_Mod(-3, 2) = 1.
// The quotient is kept as a whole double (the original held it in 16 bits
// and stopped with an overflow beyond +-32767).
double Cal_Mod(double p, double q);

// Log(x) / Log(10) with natural logarithms; 0 for x = 0 (and for x < 0).
double Cal_Log10(double x);

}  // namespace zuv::data
