/*
 * Implements the shared numeric helpers: linear interpolation that reports a critical message on a
 * degenerate interval, erf by Simpson summation with a memo keyed on the argument's bits, exponent
 * splitting through Cal_Log10, the largest or smallest of up to four values with a near-zero
 * cutoff, and an exchange sort that moves a companion array in step.
 */
#include "data/numeric.h"

#include <bit>
#include <cmath>

#include "data/rounding.h"
#include "platform/runtime_error.h"

namespace zuv::data {

std::optional<double> HireiHaibun(double y1, double y2, double x1, double x2, double x,
                                  zuv::Prompt& prompt) {
    // An interval narrower than 1e-7 would make the division blow up; equal end values make every
    // x give y1.
    if (std::fabs(x2 - x1) < 1e-7) {
        if (std::fabs(y2 - y1) < 1e-7) return y1;
        prompt.message(zuv::PromptIcon::Critical, "",
                       "Function HireiHaibunでオーバーフローが発生しました");
        return std::nullopt;
    }
    return y1 + (y2 - y1) * ((x - x1) / (x2 - x1));
}

double Cal_Erf(double x) {
    // With h = x/1000, the 500 passes take two steps each, so t ends at exactly 1000·h = x.
    const double h = x / 1000.0;
    double t = 0.0;
    double s = 0.0;
    // Each pair of intervals starts where the last ended: its first ordinate
    // is the last one's third (the same t, so the same value).
    double f0 = 1.0;  // exp(-0)
    for (int i = 0; i < 500; ++i) {
        t = t + h;
        const double f1 = std::exp(-t * t);
        t = t + h;
        const double f2 = std::exp(-t * t);
        // Simpson's rule over [t − 2h, t]: (f0 + 4·f1 + f2)·h/3.
        s = s + ((f0 + 4.0 * f1 + f2) * h) / 3.0;
        f0 = f2;
    }
    double r = 2.0 * s / std::sqrt(3.14159265358979);
    return r > 1.0 ? 1.0 : r;
}

double ErfMemo::operator()(double x) {
    // The key is the bit pattern, so 0.0 and -0.0 are separate entries.
    const auto key = std::bit_cast<std::uint64_t>(x);
    if (const auto it = values_.find(key); it != values_.end()) return it->second;
    return values_.emplace(key, Cal_Erf(x)).first->second;
}

double ErfMemo::libraryErf(double x) { return std::erf(x); }

Exponent Split_Exponent(double x) {
    double l = Cal_Log10(x);
    // Adds one unit in the 15th significant digit before the second log, so a value just under a
    // power of ten takes that power's exponent.
    double v = x + 1.0 / std::pow(10.0, 15.0 - std::floor(l));
    Exponent e;
    e.exponent = static_cast<int>(std::floor(Cal_Log10(v)));
    e.mantissa = x / std::pow(10.0, e.exponent);
    return e;
}

Kyokuchi Get_Max4(int count, double v1, double v2, double v3, double v4) {
    const double v[5] = {0.0, v1, v2, v3, v4};
    double largest;
    // A count of 0 or less skips the loop and reports {0, 0}.
    if (count > 4) count = 4;
    largest = -1.0;
    int16_t index = 0;
    for (int i = 1; i <= count; ++i) {
        if (v[i] > largest) {
            largest = v[i];
            index = static_cast<int16_t>(i);
        }
    }
    // Starting from -1, a largest value below 1e-7 is dropped: (2, -3, 5e-8) gives {0, 0}.
    if (largest < 1e-7) {
        largest = 0.0;
        index = 0;
    }
    return {index, largest};
}

Kyokuchi Get_Min4(int count, double v1, double v2, double v3, double v4) {
    const double v[5] = {0.0, v1, v2, v3, v4};
    double smallest;
    if (count > 4) count = 4;
    smallest = 1.0;
    int16_t index = 0;
    for (int i = 1; i <= count; ++i) {
        if (v[i] < smallest) {
            smallest = v[i];
            index = static_cast<int16_t>(i);
        }
    }
    if (smallest > -1e-7) {
        smallest = 0.0;
        index = 0;
    }
    return {index, smallest};
}

void Sort_Desc(std::span<double> values, std::span<double> companion) {
    if (companion.size() < values.size())
        throw zuv::RuntimeError(zuv::ErrorKind::SubscriptOutOfRange,
                                "インデックスが有効範囲にありません: Sort_Desc の添え字配列が"
                                "値の配列より短い");
    const std::size_t n = values.size();
    // Each pass i brings the largest of positions i..n−1 to i, swapping the companion entries at
    // the same indices.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (values[j] > values[i]) {
                std::swap(values[i], values[j]);
                std::swap(companion[i], companion[j]);
            }
        }
    }
}

}  // namespace zuv::data
