// The record files' number text read back: whatever the writer prints for a
// double (generalNumber, 15 significant digits) Val must read as the double
// nearest to that decimal text. A value that has at most 15 significant
// digits, as everything an engineer types does, therefore comes back bit for
// bit. Checked over many random values against the C library's own
// decimal conversions (printf and strtod), which share no code with ours.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "platform/vb_number.h"
#include "support/temp_dir.h"

namespace zuv {
namespace {

std::uint64_t bits(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// The double nearest to `text`, by the C library.
double libraryRead(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The double nearest to the 15-significant-digit decimal form of v.
double fifteenDigits(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    return libraryRead(buf);
}

TEST(NumberRoundTrip, FifteenDigitDecimalsComeBackBitForBit) {
    std::mt19937_64 rng(20261212);
    std::uniform_int_distribution<int> digitCount(1, 15), exponent(-30, 30), digit(0, 9);
    for (int n = 0; n < 200000; ++n) {
        // A decimal of 1 to 15 significant digits: d.ddd...E±x, with either sign.
        std::string m = std::to_string(1 + digit(rng) % 9);
        const int k = digitCount(rng);
        for (int i = 1; i < k; ++i) m += static_cast<char>('0' + digit(rng));
        const std::string text = (n % 2 ? "-" : "") + m.substr(0, 1) + "." + m.substr(1) + "E" +
                                 std::to_string(exponent(rng));
        const double v = libraryRead(text);
        const std::string written = generalNumber(v);
        ASSERT_EQ(bits(Val(written)), bits(v)) << text << " written as " << written;
    }
}

TEST(NumberRoundTrip, AnyDoubleReadsBackAsItsFifteenDigitForm) {
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-40, 40);
    for (int n = 0; n < 200000; ++n) {
        const double v = std::ldexp(unit(rng), scale(rng) * 3);
        const std::string written = generalNumber(v);
        ASSERT_EQ(bits(Val(written)), bits(fifteenDigits(v))) << v << " written as " << written;
        // The written text itself is that decimal: the C library reads it alike.
        ASSERT_EQ(bits(libraryRead(written)), bits(fifteenDigits(v))) << written;
    }
}

TEST(NumberRoundTrip, RandomBitPatternsOfFiniteDoubles) {
    std::mt19937_64 rng(7);
    int checked = 0;
    while (checked < 100000) {
        const std::uint64_t b = rng();
        double v;
        std::memcpy(&v, &b, sizeof v);
        if (!std::isfinite(v) || v == 0.0) continue;
        // Magnitudes the reader cannot hold as normal doubles after rounding
        // to 15 digits are left to the table tests of the overflow rule.
        if (std::fabs(v) > 1e307 || std::fabs(v) < 1e-300) continue;
        ++checked;
        const std::string written = generalNumber(v);
        ASSERT_EQ(bits(Val(written)), bits(fifteenDigits(v))) << written;
    }
}

// The same through a record file as the data file is written and read:
// eight items a record, the records read back item by item.
TEST(NumberRoundTrip, ThroughARecordFile) {
    std::mt19937_64 rng(1999);
    std::uniform_int_distribution<long long> mantissa(1, 999999999999999LL);
    std::uniform_int_distribution<int> exponent(-20, 20);
    std::vector<double> values;
    for (int n = 0; n < 4000; ++n) {
        const double v =
            libraryRead(std::to_string(mantissa(rng)) + "E" + std::to_string(exponent(rng)));
        values.push_back(n % 3 ? v : -v);
    }
    test::TempDir dir;
    RecordWriter out(dir / "values.dat");
    for (std::size_t i = 0; i < values.size(); ++i) {
        out.writeDouble(values[i]);
        if (i % 8 == 7) out.endRecord();
    }
    out.close();
    RecordReader in(dir / "values.dat");
    for (double v : values) ASSERT_EQ(bits(in.readDouble()), bits(v)) << generalNumber(v);
    EXPECT_TRUE(in.eof());
}

}  // namespace
}  // namespace zuv
