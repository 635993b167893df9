#include "platform/vb_number.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "platform/decimal_digits.h"
#include "platform/runtime_error.h"

namespace zuv {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The power of ten of the first significant digit of a clean number text
// ("123e5" -> 7, "0.01e-3" -> -5); used only to tell overflow from underflow.
long long decimalMagnitude(const std::string& s) {
    std::size_t e = s.find_first_of("eE");
    std::string mant = s.substr(0, e);
    long long exp = 0;
    if (e != std::string::npos) {
        std::string es = s.substr(e + 1);
        bool neg = !es.empty() && es[0] == '-';
        for (char c : es)
            if (isDigit(c) && exp < 1000000000LL) exp = exp * 10 + (c - '0');
        if (neg) exp = -exp;
    }
    std::size_t point = mant.find('.');
    if (point == std::string::npos) point = mant.size();
    for (std::size_t i = 0; i < mant.size(); ++i) {
        if (mant[i] >= '1' && mant[i] <= '9') {
            long long pos = i < point ? static_cast<long long>(point - i - 1)
                                      : -static_cast<long long>(i - point);
            return pos + exp;
        }
    }
    return -1;  // all zeros
}

// Parses a clean number text (sign, digits, point, E exponent) in the C
// locale. An out-of-range magnitude is the overflow error.
double parseClean(const std::string& s, std::string_view original) {
    if (s.empty()) return 0.0;
    double v = 0.0;
    const char* first = s.data();
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, s.data() + s.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // Underflow toward zero reads as 0; too large is an overflow.
        if (decimalMagnitude(s) < 0) return 0.0;
        throw RuntimeError(ErrorKind::Overflow, "オーバーフローしました: 数値 \"" +
                                                    std::string(original) + "\" が大きすぎます");
    }
    if (ec != std::errc()) return 0.0;
    return v;
}

// Scans the leading number of `text` with blanks removed. Returns the clean
// text and, through `complete`, whether the whole text was consumed.
std::string scanNumber(std::string_view text, bool& complete, bool& anyDigit) {
    std::size_t i = 0;
    // The next character that is not a blank ('\0' at the end), i moved to it.
    const auto next = [&]() -> char {
        while (i < text.size() && isBlank(text[i])) ++i;
        return i < text.size() ? text[i] : '\0';
    };
    std::string out;
    anyDigit = false;
    char c = next();
    if (c == '+' || c == '-') {
        out.push_back(c);
        ++i;
    }
    for (c = next(); isDigit(c); c = next()) {
        out.push_back(c);
        ++i;
        anyDigit = true;
    }
    if (c == '.') {
        out.push_back(c);
        ++i;
        for (c = next(); isDigit(c); c = next()) {
            out.push_back(c);
            ++i;
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        complete = false;
        return {};
    }
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        const std::size_t at = i;
        const std::size_t mantissa = out.size();
        ++i;
        out.push_back('e');
        if (const char sign = next(); sign == '+' || sign == '-') {
            out.push_back(sign);
            ++i;
        }
        bool expDigit = false;
        for (c = next(); isDigit(c); c = next()) {
            out.push_back(c);
            ++i;
            expDigit = true;
        }
        if (!expDigit) {
            out.resize(mantissa);
            i = at;
        }
    }
    // "1." and "-.5" are fine for from_chars only with a digit on both sides.
    next();
    complete = i == text.size();
    return out;
}

}  // namespace

double Val(std::string_view text) {
    bool complete = false, anyDigit = false;
    std::string s = scanNumber(text, complete, anyDigit);
    if (!anyDigit) return 0.0;
    return parseClean(s, text);
}

namespace {
// True when the whole text (blanks around it allowed) is one number; its
// clean form in `clean`.
bool wholeNumber(std::string_view text, std::string& clean) {
    // Blanks may stand around the number, not inside it.
    std::size_t a = 0, b = text.size();
    while (a < b && isBlank(text[a])) ++a;
    while (b > a && isBlank(text[b - 1])) --b;
    std::string_view core = text.substr(a, b - a);
    for (char c : core)
        if (isBlank(c)) return false;
    bool complete = false, anyDigit = false;
    clean = scanNumber(core, complete, anyDigit);
    return anyDigit && complete;
}
}  // namespace

bool IsNumeric(std::string_view text) {
    std::string clean;
    return wholeNumber(text, clean);
}

std::optional<double> numericValue(std::string_view text) {
    std::string clean;
    if (!wholeNumber(text, clean)) return std::nullopt;
    return parseClean(clean, text);
}

namespace {
double roundHalfEven(double v) {
    // Below 2^51 in magnitude, v + 1.5·2^52 lies between 2^52 and 2^53,
    // where doubles are the whole numbers: the addition itself rounds v to
    // a whole number, halves to even (the processor's rounding, never changed
    // here; 1.5·2^52 is even), and taking it away again is exact.
    constexpr double kShift = 0x1.8p52;
    if (std::fabs(v) < 0x1p51) return (v + kShift) - kShift;
    double f = std::floor(v);
    double diff = v - f;
    if (diff > 0.5) return f + 1.0;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

// v rounded half to even into the integer type Int; out of its range is the
// overflow error.
[[noreturn, gnu::noinline, gnu::cold]] void throwIntegerOverflow(double v, const char* width) {
    throw RuntimeError(ErrorKind::Overflow, "オーバーフローしました: " + generalNumber(v) + " は " +
                                                width + " 整数に収まりません");
}

template <class Int>
Int roundedInteger(double v, const char* width) {
    const double r = roundHalfEven(v);
    if (!(r >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          r <= static_cast<double>(std::numeric_limits<Int>::max())))
        throwIntegerOverflow(v, width);
    return static_cast<Int>(r);
}
}  // namespace

int16_t detail::CIntFar(double v) { return roundedInteger<int16_t>(v, "16 ビット"); }

int32_t CLng(double v) { return roundedInteger<int32_t>(v, "32 ビット"); }

int16_t checkedInt16(long long v) {
    if (v < -32768 || v > 32767)
        throw RuntimeError(ErrorKind::Overflow, "オーバーフローしました: " + std::to_string(v) +
                                                    " は 16 ビット整数に収まりません");
    return static_cast<int16_t>(v);
}

std::string generalNumber(double v) {
    std::string s;
    appendGeneralNumber(s, v);
    return s;
}

void appendGeneralNumber(std::string& s, double v) {
    if (std::isnan(v) || std::isinf(v))
        throw RuntimeError(ErrorKind::Overflow, "オーバーフローしました: 有限でない数値です");
    if (v == 0.0) {
        s += '0';
        return;
    }
    // A whole number of at most 15 digits is its own 15 significant digits
    // without trailing decimals: the digits of the integer.
    if (std::fabs(v) < 1e15 && v == std::trunc(v)) {
        char buf[24];
        const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v)).ptr;
        s.append(buf, static_cast<std::size_t>(end - buf));
        return;
    }
    // Like %.15G but independent of the locale: 15 significant digits, exponent form below 1E-04
    // and from 1E+15, trailing zeros removed, exponent with at least two digits: the forms the
    // original wrote ("1E-05", "1.5E+16").
    const Decimal15 d = decimal15(std::fabs(v));
    // The digits without their trailing zeros (at most 14 of them, the first
    // digit being nonzero), taken off eight, four, two and one at a time.
    std::uint64_t digits = d.digits;
    int n = 15;
    for (const int z : {8, 4, 2, 1}) {
        const std::uint64_t unit = kPow10[z];
        if (digits % unit == 0) {
            digits /= unit;
            n -= z;
        }
    }
    char sig[16];
    putDigitsBackwards(sig + n, digits, n);
    // The text composed here and appended at once.
    char text[40];
    char* p = text;
    const int x = d.exp10;
    if (v < 0) *p++ = '-';
    if (x < -4 || x >= 15) {
        *p++ = sig[0];
        if (n > 1) {
            *p++ = '.';
            std::memcpy(p, sig + 1, static_cast<std::size_t>(n - 1));
            p += n - 1;
        }
        *p++ = 'E';
        *p++ = x < 0 ? '-' : '+';
        const int e = x < 0 ? -x : x;
        if (e < 10) *p++ = '0';
        p = std::to_chars(p, text + sizeof text, e).ptr;
    } else if (x >= 0) {
        // x + 1 whole digits: those of sig, then zeros.
        const int whole = n < x + 1 ? n : x + 1;
        std::memcpy(p, sig, static_cast<std::size_t>(whole));
        p += whole;
        for (int i = whole; i < x + 1; ++i) *p++ = '0';
        if (n > x + 1) {
            *p++ = '.';
            std::memcpy(p, sig + x + 1, static_cast<std::size_t>(n - x - 1));
            p += n - x - 1;
        }
    } else {
        *p++ = '0';
        *p++ = '.';
        for (int i = 0; i < -x - 1; ++i) *p++ = '0';
        std::memcpy(p, sig, static_cast<std::size_t>(n));
        p += n;
    }
    s.append(text, static_cast<std::size_t>(p - text));
}

std::string printNumber(double v) {
    std::string s = generalNumber(v);
    if (s[0] != '-') s.insert(s.begin(), ' ');
    s.push_back(' ');
    return s;
}

}  // namespace zuv
