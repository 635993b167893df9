// Number conversions with the behaviour of the original's runtime, written
// locale-independently: reading the leading number of a text (Val), rounding
// to 16- and 32-bit integers with halves to even (CInt, CLng) under an
// overflow check, and the general number text (the shortest decimal form with
// at most 15 significant digits) used by record files and unformatted output.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zuv {

// The leading number of a text, as Val reads it: blanks (space, tab, CR, LF)
// anywhere are ignored, then an optional sign, digits, one decimal point,
// an optional exponent (E or D, optional sign, digits). Reading stops at the
// first other character; a text that does not begin with a number is 0.
// "nan", "inf" and "&H10" are not numbers (0). Locale never matters.
double Val(std::string_view text);

// True when the whole text (blanks around it allowed) is one decimal number
// in the form Val reads ("1", "-.5", "1.5E-3"); an empty text is not.
bool IsNumeric(std::string_view text);

// Val(text) when IsNumeric(text), else nothing: the text read once.
std::optional<double> numericValue(std::string_view text);

namespace detail {
// CInt of a value the inline part leaves: near or beyond the ends of the
// range, or NaN.
int16_t CIntFar(double v);
}  // namespace detail

// Round to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). A result outside -32768..32767 (or NaN) is
// RuntimeError(Overflow). Inline: figures round a few hundred thousand
// coordinates a run.
inline int16_t CInt(double v) {
    if (std::fabs(v) < 32768.0) {
        // Between 2^52 and 2^53 the doubles are the whole numbers: adding
        // 1.5·2^52 rounds v to one, halves to even (the processor's rounding),
        // and taking it away again is exact.
        constexpr double kShift = 0x1.8p52;
        const double r = (v + kShift) - kShift;
        if (r <= 32767.0) return static_cast<int16_t>(r);
    }
    return detail::CIntFar(v);
}

// The same for 32-bit integers (-2147483648..2147483647).
int32_t CLng(double v);

// An integer result that must fit 16 bits (sums of coordinates, counters):
// out of range is RuntimeError(Overflow).
int16_t checkedInt16(long long v);

// The general number text of a Double: at most 15 significant digits, no
// trailing zeros, "." as decimal point, a leading "0" before the point,
// "-" for negatives, no blanks ("200", "253.4", "0.5", "-0.25"). Magnitudes
// below 1E-04 or from 1E+15 on are written in exponent form as the original
// did: mantissa, "E", sign, at least two exponent digits ("1E-05",
// "1.5E+16"). 0 is "0".
std::string generalNumber(double v);
// The same text appended to `out`.
void appendGeneralNumber(std::string& out, double v);

// The number form of unformatted report output (Print #): a blank in place
// of the sign of a non-negative value (or "-"), the general number text and
// one trailing blank: 25 -> " 25 ", -1.5 -> "-1.5 ".
std::string printNumber(double v);

}  // namespace zuv
