// The decimal digits behind every number text the system writes: the first
// 15 significant digits of a double, correctly rounded, as the C library's
// printf("%.14e") gives them, found without printing to 15 digits wherever
// a shorter text already decides them.
#pragma once

#include <bit>
#include <cstdint>

namespace zuv {

struct Significant15 {
    char digits[15];  // '0'..'9', the first nonzero unless the value is 0
    int exp10 = 0;    // the power of ten of the first digit (0 for 0)
};

// The 15 significant digits of a finite magnitude (>= 0).
Significant15 significant15(double magnitude);

// The same digits as one whole number, for rounding by integer arithmetic:
// the magnitude is digits·10^(exp10 - 14) (decimal15, below).
struct Decimal15 {
    std::uint64_t digits = 0;  // 10^14 <= digits < 10^15, or 0 for 0
    int exp10 = 0;             // as in Significant15
};

// 10^0 .. 10^19, every one below 2^64.
inline constexpr std::uint64_t kPow10[20] = {1ull,
                                             10ull,
                                             100ull,
                                             1000ull,
                                             10000ull,
                                             100000ull,
                                             1000000ull,
                                             10000000ull,
                                             100000000ull,
                                             1000000000ull,
                                             10000000000ull,
                                             100000000000ull,
                                             1000000000000ull,
                                             10000000000000ull,
                                             100000000000000ull,
                                             1000000000000000ull,
                                             10000000000000000ull,
                                             100000000000000000ull,
                                             1000000000000000000ull,
                                             10000000000000000000ull};

namespace detail {
// The 15 digits of a magnitude from 1e-4 up to 1e15 by whole-number
// arithmetic, exact: the double is m·2^-s (m of 53 bits, 3 <= s <= 69), so
// m·10^k for k = 14 - exp10 <= 19 fits 117 bits, and its whole part above s
// bits is the value's first 15 digits, the s bits below the exact rest. The
// rest is compared with the half: above it rounds up, at it the digits are
// rounded to even as printf does. False outside that range.
inline bool wholeNumberDigits(double magnitude, Decimal15& r) {
    if (!(magnitude >= 1e-4 && magnitude < 1e15)) return false;
    using Wide = unsigned __int128;
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);  // the sign bit is clear
    const std::uint64_t m = (bits & ((1ull << 52) - 1)) | (1ull << 52);
    const int s = 1075 - biased;  // magnitude = m·2^-s
    // floor(log10(2^e)) for the binary exponent e; the decimal exponent is it
    // or one more. Both candidates are computed and one is chosen without a
    // branch: which one it is follows no pattern a processor could predict.
    // (k is 0 only for an estimate of 14, which is then the exponent.)
    int exp10 = ((biased - 1023) * 78913) >> 18;
    const int k = 14 - exp10;
    const Wide p1 = static_cast<Wide>(m) * kPow10[k];
    const Wide p0 = static_cast<Wide>(m) * kPow10[k > 0 ? k - 1 : 0];
    const std::uint64_t n1 = static_cast<std::uint64_t>(p1 >> s);
    const bool more = n1 >= kPow10[15];
    const Wide p = more ? p0 : p1;
    std::uint64_t n = more ? static_cast<std::uint64_t>(p0 >> s) : n1;
    exp10 += more ? 1 : 0;
    const Wide rest = p & ((static_cast<Wide>(1) << s) - 1);
    const Wide half = static_cast<Wide>(1) << (s - 1);
    n += static_cast<std::uint64_t>((rest > half) | ((rest == half) & ((n & 1) != 0)));
    if (n == kPow10[15]) {  // 999...9 carried into the next power of ten
        n = kPow10[14];
        ++exp10;
    }
    r.digits = n;
    r.exp10 = exp10;
    return true;
}

// decimal15 outside the range of wholeNumberDigits.
Decimal15 otherDecimal15(double magnitude);
}  // namespace detail

// The digits of a finite magnitude (>= 0) as one whole number. Inline:
// every fixed-decimal number text starts here.
inline Decimal15 decimal15(double magnitude) {
    Decimal15 r;
    if (detail::wholeNumberDigits(magnitude, r)) return r;
    return detail::otherDecimal15(magnitude);
}

// "00" .. "99": the two digits of each number below 100.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Exactly `count` decimal digits of v (v < 10^count; leading zeros written),
// put in front of `end`; returns where they begin. Two at a time, in 32-bit
// arithmetic once v fits it.
inline char* putDigitsBackwards(char* end, std::uint64_t v, int count) {
    for (; count >= 2 && v > 0xffffffffu; count -= 2) {
        const auto pair = static_cast<unsigned>(v % 100) * 2;
        v /= 100;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    }
    auto w = static_cast<std::uint32_t>(v);
    for (; count >= 2; count -= 2) {
        const auto pair = (w % 100) * 2;
        w /= 100;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    }
    if (count > 0) *--end = static_cast<char>('0' + w);
    return end;
}

// The decimal digits of v without leading zeros ("0" for 0), put in front
// of `end`; returns where they begin.
inline char* putWholeBackwards(char* end, std::uint64_t v) {
    while (v > 0xffffffffu) {
        const auto pair = static_cast<unsigned>(v % 100) * 2;
        v /= 100;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    }
    auto w = static_cast<std::uint32_t>(v);
    while (w >= 100) {
        const auto pair = (w % 100) * 2;
        w /= 100;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    }
    if (w >= 10) {
        *--end = kDigitPairs[w * 2 + 1];
        *--end = kDigitPairs[w * 2];
    } else {
        *--end = static_cast<char>('0' + w);
    }
    return end;
}

}  // namespace zuv
