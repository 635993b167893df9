// FormatKeta against an independent rounder, over many random values, widths
// and decimal counts. The oracle takes the value's 15-significant-digit
// decimal form from the C library (printf "%.14e"), lays it out as a plain
// digit string, rounds that string half away from zero at the wanted
// decimal by a carry through the digits, and right-aligns it; it shares no
// code with the writer. Besides random values it is fed the decimal ties
// (a last kept digit followed by exactly 5) on which binary rounding and
// printf go wrong: 0.125 -> "0.13", 2.675 -> "2.68".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "data/number_text.h"

namespace zuv::data {
namespace {

// formatFixed(value, dec) worked out on the digit string.
std::string fixedOracle(double value, int dec) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    const std::string s(buf);  // d.dddddddddddddde±xx
    const std::size_t e = s.find('e');
    const std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    const int exp10 = std::atoi(s.c_str() + e + 1);
    // The plain layout: integer digits, then at least dec + 1 fraction digits.
    std::string intPart, frac;
    if (exp10 >= 0) {
        std::string all = digits + std::string(static_cast<std::size_t>(exp10) + 1, '0');
        intPart = all.substr(0, static_cast<std::size_t>(exp10) + 1);
        frac = digits.size() > static_cast<std::size_t>(exp10) + 1
                   ? digits.substr(static_cast<std::size_t>(exp10) + 1)
                   : "";
    } else {
        intPart = "0";
        frac = std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digits;
    }
    frac += std::string(static_cast<std::size_t>(dec) + 1, '0');
    // Keep dec fraction digits; the first dropped one decides.
    std::string kept = intPart + frac.substr(0, static_cast<std::size_t>(dec));
    if (frac[static_cast<std::size_t>(dec)] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[static_cast<std::size_t>(i)] == '9') {
                kept[static_cast<std::size_t>(i)] = '0';
            } else {
                ++kept[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) kept.insert(kept.begin(), '1');
    }
    std::string ip = kept.substr(0, kept.size() - static_cast<std::size_t>(dec));
    const std::string fp = kept.substr(kept.size() - static_cast<std::size_t>(dec));
    ip.erase(0, std::min(ip.find_first_not_of('0'), ip.size() - 1));
    std::string text = ip + (dec > 0 ? "." + fp : "");
    if (value < 0 && kept.find_first_not_of('0') != std::string::npos) text = "-" + text;
    return text;
}

std::string oracle(int width, int decimals, double value) {
    std::string text = fixedOracle(value, (decimals >= 0 && decimals <= 9) ? decimals : 10);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

TEST(FormatKetaOracle, TheOracleAgreesWithTheWorkedExamples) {
    EXPECT_EQ(oracle(8, 3, 12.3456), "  12.346");
    EXPECT_EQ(oracle(3, 2, 1234.5), "1234.50");
    EXPECT_EQ(oracle(0, 2, 0.125), "0.13");
    EXPECT_EQ(oracle(0, 2, 2.675), "2.68");
    EXPECT_EQ(oracle(0, 2, -0.001), "0.00");
    EXPECT_EQ(oracle(0, 0, 99.5), "100");
}

TEST(FormatKetaOracle, RandomValuesWidthsAndDecimals) {
    std::mt19937_64 rng(12122026);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-12, 12), width(0, 16), decimals(-1, 11);
    for (int n = 0; n < 200000; ++n) {
        const double v = unit(rng) * std::pow(10.0, scale(rng));
        const int w = width(rng), k = decimals(rng);
        ASSERT_EQ(FormatKeta(w, k, v), oracle(w, k, v)) << w << ", " << k << ", " << v;
    }
}

TEST(FormatKetaOracle, DecimalTiesRoundAwayFromZero) {
    std::mt19937_64 rng(5);
    std::uniform_int_distribution<long long> kept(0, 99999999LL);
    std::uniform_int_distribution<int> decimals(0, 6);
    for (int n = 0; n < 100000; ++n) {
        // A value whose decimal text ends one place after the last kept
        // decimal with a 5: the tie, read to the nearest double.
        const int k = decimals(rng);
        std::string text = std::string(8, '0') + std::to_string(kept(rng)) + "5";
        text.insert(text.size() - static_cast<std::size_t>(k) - 1, ".");
        const double v = std::strtod(text.c_str(), nullptr) * (n % 2 ? -1 : 1);
        ASSERT_EQ(FormatKeta(10, k, v), oracle(10, k, v)) << text;
    }
}

// Values whose shortest decimal text has 1 to 17 digits (a whole number of
// that many digits over a power of ten), the doubles next to the powers of
// ten, and subnormal magnitudes: where a writer that takes its digits from
// the shortest text and one that prints 15 digits could part.
TEST(FormatKetaOracle, ShortAndLongDecimalTextsAndPowersOfTen) {
    std::mt19937_64 rng(20261212);
    std::uniform_int_distribution<int> digitCount(1, 17), shift(0, 20), width(0, 12),
        decimals(0, 10);
    for (int n = 0; n < 200000; ++n) {
        std::string text;
        const int count = digitCount(rng);
        for (int i = 0; i < count; ++i) text += static_cast<char>('0' + rng() % 10);
        text += "e-" + std::to_string(shift(rng));
        const double v = std::strtod(text.c_str(), nullptr) * (n % 2 ? -1 : 1);
        const int w = width(rng), k = decimals(rng);
        ASSERT_EQ(FormatKeta(w, k, v), oracle(w, k, v)) << text << ", " << w << ", " << k;
    }
    for (int e = -12; e <= 15; ++e) {
        double v = std::pow(10.0, e);
        for (int i = 0; i < 3; ++i) v = std::nextafter(v, 0.0);
        for (int step = 0; step < 7; ++step, v = std::nextafter(v, 1e300))
            for (int k = 0; k <= 10; ++k)
                ASSERT_EQ(FormatKeta(0, k, v), oracle(0, k, v)) << e << ", " << step << ", " << k;
    }
    for (double v : {4.9406564584124654e-324, 1.1125369292536007e-308, 2.2250738585072009e-308})
        ASSERT_EQ(FormatKeta(0, 10, v), oracle(0, 10, v)) << v;
}

// The same figures asked for again and again, as a report asks for a cell's
// bars and depth in each of its tables: a small pool of values (zero and -0,
// ties, neighbouring doubles, wide and tiny magnitudes) printed over and over
// with widths from below nothing to beyond the texts kept for reuse and
// decimals in and out of range, each appended after text already there. Every
// text is the oracle's, whether it was printed anew or found printed before.
TEST(FormatKetaOracle, FiguresAskedForAgainAreTheSame) {
    std::mt19937_64 rng(31122026);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-8, 14);
    std::vector<double> pool = {0.0, -0.0, 0.125, -0.125, 2.675, 12.5, 1e15, 99.995, -99.995};
    for (double v = 1.0; pool.size() < 40; v = std::nextafter(v, 2.0)) pool.push_back(v);
    while (pool.size() < 400) pool.push_back(unit(rng) * std::pow(10.0, scale(rng)));
    std::uniform_int_distribution<std::size_t> which(0, pool.size() - 1), back(0, 63);
    std::uniform_int_distribution<int> width(-3, 30), decimals(-2, 12);
    // Half the figures are one of the last 64 asked for again.
    struct Asked {
        double v;
        int w, k;
    };
    std::vector<Asked> recent;
    std::string line;
    for (int n = 0; n < 300000; ++n) {
        Asked a{pool[which(rng)], width(rng), decimals(rng)};
        if (recent.size() == 64 && n % 2)
            a = recent[back(rng)];
        else if (recent.size() < 64)
            recent.push_back(a);
        else
            recent[static_cast<std::size_t>(n) % 64] = a;
        const auto [v, w, k] = a;
        line.assign(static_cast<std::size_t>(n % 5), 'x');
        appendFormatKeta(line, w, k, v);
        ASSERT_EQ(line, std::string(static_cast<std::size_t>(n % 5), 'x') + oracle(w, k, v))
            << w << ", " << k << ", " << v;
    }
}

// Many decimals and large magnitudes: texts whose kept digits run past the
// 15 significant ones (padded with zeros on either side of the point), past
// 19 fraction digits, and past the 40 digits of the short path.
TEST(FormatFixedOracle, ManyDecimalsAndLargeMagnitudes) {
    std::mt19937_64 rng(4015);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-30, 30), decimals(0, 45);
    for (int n = 0; n < 100000; ++n) {
        const double v = unit(rng) * std::pow(10.0, scale(rng));
        const int k = decimals(rng);
        ASSERT_EQ(formatFixed(v, k), fixedOracle(v, k)) << k << ", " << v;
    }
    // Worked by hand: the 15 digits of 1e20 / 3 are 333333333333333 (and
    // then zeros); 2^-10 = 0.0009765625 rounds at 25 decimals to itself.
    EXPECT_EQ(formatFixed(1e20 / 3, 2), "33333333333333300000.00");
    EXPECT_EQ(formatFixed(-0.0009765625, 25), "-0.0009765625000000000000000");
    EXPECT_EQ(formatFixed(0.0009765625, 6), "0.000977");
    EXPECT_EQ(formatFixed(-4e-7, 6), "0.000000");
    EXPECT_EQ(formatFixed(5e-7, 6), "0.000001");
}

// KetaOfValue: the fewest decimals from the field's own whose figure (the
// oracle's text) reads, by the C library's strtod, the same number as the
// figure at the most decimals; the most when none does.
int ketaOracle(double value, int decimals, int most) {
    const auto clamp = [](int n) { return (n >= 0 && n <= 9) ? n : 10; };
    const int first = clamp(decimals);
    const int last = std::max(first, clamp(most));
    const double full = std::strtod(fixedOracle(value, last).c_str(), nullptr);
    for (int n = first; n < last; ++n)
        if (std::strtod(fixedOracle(value, n).c_str(), nullptr) == full) return n;
    return last;
}

TEST(KetaOfValueOracle, TheOracleAgreesWithTheWorkedExamples) {
    EXPECT_EQ(ketaOracle(0.875, 2, 9), 3);
    EXPECT_EQ(ketaOracle(0.88, 2, 9), 2);
    EXPECT_EQ(ketaOracle(0.1 + 0.2, 2, 9), 2);
    EXPECT_EQ(ketaOracle(0.123456, 2, 4), 4);
    EXPECT_EQ(ketaOracle(212.5, 0, 9), 1);
}

// Entered values (a whole number of units of 10^-j, read to the nearest
// double, as a data file or an input box gives them), values with binary
// noise behind their last decimal, halfway cases one place past a decimal,
// random magnitudes from the tiny to the huge, zero and -0, of both signs,
// with every count of decimals and most decimals.
TEST(KetaOfValueOracle, EnteredNoisyHalfwayTinyAndHugeValues) {
    std::mt19937_64 rng(2215);
    std::uniform_int_distribution<long long> whole(0, 999999999LL);
    std::uniform_int_distribution<int> places(0, 12), decimals(-1, 11), most(-1, 11),
        scale(-40, 40), pick(0, 4);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int n = 0; n < 200000; ++n) {
        double v = 0;
        switch (pick(rng)) {
            case 0: {  // entered: digits over a power of ten
                const std::string text =
                    std::to_string(whole(rng)) + "e-" + std::to_string(places(rng));
                v = std::strtod(text.c_str(), nullptr);
                break;
            }
            case 1: {  // an entered value with noise in its last binary digits
                const std::string text =
                    std::to_string(whole(rng) % 100000) + "e-" + std::to_string(places(rng) % 5);
                v = std::strtod(text.c_str(), nullptr);
                for (int i = static_cast<int>(rng() % 5); i > 0; --i)
                    v = std::nextafter(v, n % 3 ? 1e300 : -1e300);
                break;
            }
            case 2: {  // a 5 one place past the decimal asked for
                const int k = places(rng) % 10;
                std::string text = std::to_string(whole(rng) % 1000000) + "5";
                text += "e-" + std::to_string(k + 1);
                v = std::strtod(text.c_str(), nullptr);
                break;
            }
            case 3: v = unit(rng) * std::pow(10.0, scale(rng)); break;
            default: v = unit(rng) * std::pow(10.0, 8 * scale(rng) - 20); break;
        }
        if (n % 2) v = -v;
        const int k = decimals(rng), m = most(rng);
        ASSERT_EQ(KetaOfValue(v, k, m), ketaOracle(v, k, m)) << v << ", " << k << ", " << m;
    }
    for (double v : {0.0, -0.0, 1e-300, -4.9406564584124654e-324, 9.999999999999999e14,
                     999999999999999.5, 0.0099999999999999, 1e15, 1e299, -9.99e299})
        for (int k = -1; k <= 11; ++k)
            for (int m = -1; m <= 11; ++m)
                ASSERT_EQ(KetaOfValue(v, k, m), ketaOracle(v, k, m)) << v << ", " << k << ", " << m;
}

// Masks of '0' placeholders alone ("0", "00", "0.000") print the fixed
// text with the whole digits padded with zeros to the mask's count, the sign
// in front of the padding and none on a value that prints as zero.
TEST(FormatOracle, ZeroMasksAreTheFixedTextPadded) {
    std::mt19937_64 rng(1224);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-8, 17), whole(1, 6), decimals(0, 7);
    for (int n = 0; n < 100000; ++n) {
        const double v = unit(rng) * std::pow(10.0, scale(rng));
        const int w = whole(rng), k = decimals(rng);
        const std::string mask =
            std::string(static_cast<std::size_t>(w), '0') +
            (k > 0 ? "." + std::string(static_cast<std::size_t>(k), '0') : std::string());
        std::string expected = fixedOracle(v, k);
        const bool negative = expected[0] == '-';
        const std::size_t digits = expected.find('.') == std::string::npos
                                       ? expected.size() - negative
                                       : expected.find('.') - negative;
        if (digits < static_cast<std::size_t>(w))
            expected.insert(negative ? 1 : 0, static_cast<std::size_t>(w) - digits, '0');
        ASSERT_EQ(Format(v, mask), expected) << mask << ", " << v;
    }
    // Worked by hand, with the masks next to them that are not of zeros alone.
    EXPECT_EQ(Format(-3.14159, "000.00"), "-003.14");
    EXPECT_EQ(Format(-0.004, "00.00"), "00.00");
    EXPECT_EQ(Format(2.675, "0.00"), "2.68");
    EXPECT_EQ(Format(0.5, ".00"), ".50");
    EXPECT_EQ(Format(12.0, "0."), "12.");
    EXPECT_EQ(Format(0.5, "#.00"), ".50");
    EXPECT_EQ(Format(1.5, "0.0#"), "1.5");
    EXPECT_EQ(Format(1234.5, "#,##0.0"), "1,234.5");
    EXPECT_EQ(Format(0.25, "0%"), "25%");
}

}  // namespace
}  // namespace zuv::data
