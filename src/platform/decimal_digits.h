// The decimal digits behind every number text the system writes: the first
// 15 significant digits of a double, correctly rounded, as the C library's
// printf("%.14e") gives them, found without printing to 15 digits wherever
// a shorter text already decides them.
#pragma once

#include <cstdint>

namespace zuv {

struct Significant15 {
    char digits[15];  // '0'..'9', the first nonzero unless the value is 0
    int exp10 = 0;    // the power of ten of the first digit (0 for 0)
};

// The 15 significant digits of a finite magnitude (>= 0).
Significant15 significant15(double magnitude);

// The same digits as one whole number, for rounding by integer arithmetic:
// the magnitude is digits·10^(exp10 - 14).
struct Decimal15 {
    std::uint64_t digits = 0;  // 10^14 <= digits < 10^15, or 0 for 0
    int exp10 = 0;             // as in Significant15
};
Decimal15 decimal15(double magnitude);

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

// "00" .. "99": the two digits of each number below 100.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Exactly `count` decimal digits of v (v < 10^count; leading zeros written),
// put in front of `end`; returns where they begin.
inline char* putDigitsBackwards(char* end, std::uint64_t v, int count) {
    for (; count >= 2; count -= 2) {
        const auto pair = static_cast<unsigned>(v % 100) * 2;
        v /= 100;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    }
    if (count > 0) *--end = static_cast<char>('0' + v);
    return end;
}

// The decimal digits of v without leading zeros ("0" for 0), put in front
// of `end`; returns where they begin.
inline char* putWholeBackwards(char* end, std::uint64_t v) {
    while (v >= 100) {
        const auto pair = static_cast<unsigned>(v % 100) * 2;
        v /= 100;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    }
    if (v >= 10) {
        *--end = kDigitPairs[v * 2 + 1];
        *--end = kDigitPairs[v * 2];
    } else {
        *--end = static_cast<char>('0' + v);
    }
    return end;
}

}  // namespace zuv
