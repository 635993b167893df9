// Small numeric helpers shared by the calculations: linear interpolation,
// the error function of the chloride-ion check, splitting a number into
// mantissa and power of ten, the largest and smallest of up to four values
// and the descending sort with a companion array.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "platform/prompt.h"

namespace zuv::data {

// result = y1 + (y2 - y1) * (x - x1) / (x2 - x1), extrapolating outside
// [x1, x2]. A zero-width interval (|x2 - x1| < 1e-7) gives y1 when
// |y2 - y1| < 1e-7; otherwise it shows the critical OK box
// "Function HireiHaibunでオーバーフローが発生しました" (no title of its own:
// the front end shows the application title), and
// gives no result; the caller goes on with the value it had.
std::optional<double> HireiHaibun(double y1, double y2, double x1, double x2, double x,
                                  zuv::Prompt& prompt);

// erf(x) by the composite Simpson rule with 1000 subintervals and pi as
// 3.14159265358979, capped at 1 (x >= 0). Cal_Erf(1) = 0.842700793.
double Cal_Erf(double x);

// Cal_Erf remembered for the arguments met before. One member design meets
// the same argument many times (cells with the same bars, cover and bar
// stress), and each evaluation takes a thousand exponentials. Gives exactly
// Cal_Erf(x); hold one for one pass of the calculation and drop it after.
class ErfMemo {
  public:
    double operator()(double x);

    // How far Cal_Erf(x) may lie from the library's erf(x) for 0 <= x <= 6:
    // over that range the two part by less than 1e-13 (Simpson's rule with a
    // thousand steps is that close, the rounding of its sum too), and this
    // leaves a hundred times that.
    static constexpr double kLibraryBand = 1e-11;

    // f(Cal_Erf(x)) for a function f that only ever rises or only ever
    // falls with its argument (a rounding of an expression monotone in it,
    // such as R(a·(1 − erf))). Where f gives one result at both ends of the
    // band around the library's erf, Cal_Erf lies inside and f gives it
    // that result too, without the thousand exponentials; otherwise, and
    // beyond 0..6, f of Cal_Erf itself.
    template <class F>
    double monotoneOf(double x, F&& f) {
        if (x >= 0.0 && x <= 6.0) {
            const double e = libraryErf(x);
            const double low = f(e - kLibraryBand);
            // The same bits: a zero of the other sign is not the same result.
            if (std::bit_cast<std::uint64_t>(f(e + kLibraryBand)) ==
                std::bit_cast<std::uint64_t>(low))
                return low;
        }
        return f((*this)(x));
    }

  private:
    static double libraryErf(double x);

    std::unordered_map<std::uint64_t, double> values_;  // by the bits of x
};

// x = mantissa * 10^exponent with 1 <= mantissa < 10 (x > 0); 0 gives 0
// and -15. 123456 -> 1.23456, 5.
struct Exponent {
    double mantissa = 0;
    int exponent = 0;
};
Exponent Split_Exponent(double x);

// An extreme value of a few and its position among them (0: none).
struct Kyokuchi {
    int16_t index = 0;
    double value = 0;
};

// The largest of the first `count` (1..4) values and its position 1..4;
// ties keep the first. A largest value below 1e-7 reports 0 at position 0.
Kyokuchi Get_Max4(int count, double v1, double v2 = 0.0, double v3 = 0.0, double v4 = 0.0);
// The mirror image: the smallest value, reported only when <= -1e-7.
Kyokuchi Get_Min4(int count, double v1, double v2 = 0.0, double v3 = 0.0, double v4 = 0.0);

// Exchange sort into descending order of `values` (indices 0..n), moving
// `companion` along. Equal values keep their order. The companion must be
// at least as long as values (RuntimeError SubscriptOutOfRange otherwise).
void Sort_Desc(std::span<double> values, std::span<double> companion);

// Exchanges two values.
template <class T>
void Swap_Var(T& a, T& b) {
    using std::swap;
    swap(a, b);
}

}  // namespace zuv::data
