#include "platform/decimal_digits.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>

namespace zuv {

namespace {

// The digits and the exponent of "d[.ddd]e±xx" as to_chars writes the
// scientific form; n the number of digits (up to 17).
struct Scientific {
    char digits[24];
    int n = 0;
    int exp10 = 0;
};

Scientific readScientific(const char* p, const char* end) {
    Scientific r;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') r.digits[r.n++] = *p;
    ++p;  // 'e'
    const bool negative = *p == '-';
    int e = 0;
    for (++p; p != end; ++p) e = e * 10 + (*p - '0');
    r.exp10 = negative ? -e : e;
    return r;
}

// The 15 digits of s, the dropped ones rounded up when `up`.
Significant15 keep15(const Scientific& s, bool up) {
    Significant15 r;
    for (int i = 0; i < 15; ++i) r.digits[i] = i < s.n ? s.digits[i] : '0';
    r.exp10 = s.exp10;
    if (up) {
        int i = 14;
        while (i >= 0 && r.digits[i] == '9') r.digits[i--] = '0';
        if (i >= 0) {
            ++r.digits[i];
        } else {
            r.digits[0] = '1';  // 999...9 carried into the next power of ten
            ++r.exp10;
        }
    }
    return r;
}

// The digits of a value that a decimal of few places reads back as: m units
// of 10^-k for k up to 7 and m below 10^15. The quotient m / 10^k of two exact
// doubles is the decimal m·10^-k correctly rounded, so when it is the value
// that decimal reads back as it, and having at most 15 digits it is the value
// rounded to 15 digits (see below). False for any other value.
bool fewPlaces(double magnitude, Significant15& r) {
    if (!(magnitude >= 1e-7 && magnitude < 1e15)) return false;
    double scale = 1.0;
    for (int k = 0; k <= 7; ++k, scale *= 10.0) {
        const double m = magnitude * scale;
        if (m >= 1e15) return false;
        const auto units = static_cast<std::uint64_t>(m + 0.5);
        if (static_cast<double>(units) / scale != magnitude) continue;
        char buf[24];
        const auto end = std::to_chars(buf, buf + sizeof buf, units).ptr;
        const int n = static_cast<int>(end - buf);
        for (int i = 0; i < 15; ++i) r.digits[i] = i < n ? buf[i] : '0';
        r.exp10 = n - 1 - k;
        return true;
    }
    return false;
}

// The digits of a magnitude outside the range of wholeNumberDigits.
Significant15 otherDigits(double magnitude) {
    char buf[64];
    Significant15 few;
    if (magnitude == 0.0) {
        for (char& c : few.digits) c = '0';
        few.exp10 = 0;
        return few;
    }
    if (fewPlaces(magnitude, few)) return few;
    // The shortest text that reads back as the value lies within half a unit
    // in the last place of the double, under 0.112 units of the 15th digit
    // (a normal double carries more than 15.9 digits). With at most 15 digits
    // it is the rounded value itself; with 16 or 17 its rounding at the 15th
    // digit is the value's own unless the dropped digits lie near the half
    // (0.38 to 0.62 of a unit), where the value is printed to 15 digits
    // instead. So are subnormal magnitudes, whose unit in the last place is
    // not that small.
    if (magnitude >= std::numeric_limits<double>::min()) {
        const auto res =
            std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
        const Scientific s = readScientific(buf, res.ptr);
        if (s.n <= 15) return keep15(s, false);
        const int dropped = (s.digits[15] - '0') * 10 + (s.n > 16 ? s.digits[16] - '0' : 0);
        if (dropped < 38) return keep15(s, false);
        if (dropped > 62) return keep15(s, true);
    }
    const auto res =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    return keep15(readScientific(buf, res.ptr), false);
}

}  // namespace

Significant15 significant15(double magnitude) {
    Decimal15 whole;
    if (!detail::wholeNumberDigits(magnitude, whole)) return otherDigits(magnitude);
    Significant15 r;
    putDigitsBackwards(r.digits + 15, whole.digits, 15);
    r.exp10 = whole.exp10;
    return r;
}

Decimal15 detail::otherDecimal15(double magnitude) {
    Decimal15 r;
    if (magnitude == 0.0) return r;
    const Significant15 s = otherDigits(magnitude);
    for (const char c : s.digits) r.digits = r.digits * 10 + static_cast<std::uint64_t>(c - '0');
    r.exp10 = s.exp10;
    return r;
}

}  // namespace zuv
