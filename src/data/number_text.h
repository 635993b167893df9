// Numbers as the texts of reports and figures. Every fixed-decimal text
// rounds the decimal form of the value (its 15 significant digits) half away
// from zero: 0.125 at two decimals is "0.13", 2.675 is "2.68" (printf would
// round the binary value and give "0.12", "2.67"). A field is never cut: a
// number wider than its field comes out whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zuv::data {

// The value with exactly `decimals` (0..) decimals: at least one integer
// digit, "-" for negative values, no grouping. A value that rounds to zero
// prints without a sign ("0.00", not "-0.00").
std::string formatFixed(double value, int decimals);

// The value in plain decimal form with `decimals` decimals at least and as
// many more as its 15 significant digits need (0.00011 at four decimals is
// "0.00011", 0.000055 at five "0.000055", never "5.5E-05"); a value that
// would need more than 20 decimals in the general form (generalNumber).
std::string formatAllDecimals(double value, int decimals);

// VB-style Format of a number by a mask. Supported: "0" (a digit always
// shown), "#" (a digit shown only when significant; before the point it
// keeps integer digits, so "##0.0" is "1.5"), "." the decimal point, ","
// between digit placeholders grouping by thousands, "%" (times 100),
// "\x" and "..." literals, up to three sections "pos;neg;zero", and any
// other character printed literally where it stands ("+0.00" -> "+1.50",
// "(0.0)" -> "(1.0)", "0.00D+" -> "1.10D+", "0.00Pdw"). A negative value
// formatted by a one-section mask gets "-" in front of the whole text.
std::string Format(double value, std::string_view mask);

// Format of a text by a mask: the text unchanged.
inline std::string Format(std::string_view text, std::string_view /*mask*/) {
    return std::string(text);
}

// The value with `decimals` decimals (0..9; any other count gives 10)
// right-aligned in `width` columns, never cut. FormatKeta(8, 3, 12.3456) is
// "  12.346"; FormatKeta(3, 2, 1234.5) is "1234.50".
std::string FormatKeta(int width, int decimals, double value);
// The same text appended to `out`.
void appendFormatKeta(std::string& out, int width, int decimals, double value);

// FormatKeta(width, decimals, value) for a value printed beside a verdict
// that says whether it exceeds `limit`. A value `exceeded` whose figure at
// these decimals would be no more than the limit's own figure prints the
// next figure above the limit's instead (a damage of 1.004 beside "＞ 1.0"
// prints "1.01", not "1.00"): rounded up, never down, and only where the
// nearest figure would read against the verdict. Any other value, and every
// value not `exceeded`, prints as FormatKeta.
std::string FormatKetaVerdict(int width, int decimals, double value, double limit, bool exceeded);

// The most decimals an entered value is printed with: a value held with
// more (a data file may hold any) prints to the nearest of them.
inline constexpr int kMostEnteredDecimals = 9;

// The decimals that print an entered value as the value used: `decimals`
// when its figure there reads the value itself (0.88 or 0.8 at two), else
// the fewest more, up to `maxDecimals`, whose figure does (0.875 at three),
// else `maxDecimals`. The figures are compared as the decimals they read
// (the value's 15 significant digits), so binary noise adds no decimal.
int KetaOfValue(double value, int decimals, int maxDecimals = kMostEnteredDecimals);

// FormatKeta(width, KetaOfValue(value, decimals, maxDecimals), value): a
// value the field's decimals show exactly prints as FormatKeta, any other
// with the decimals it needs, right-aligned in `width` and never cut.
std::string FormatKetaOfValue(int width, int decimals, double value,
                              int maxDecimals = kMostEnteredDecimals);

// FormatKetaOfValue with no more decimals than leave the figure within `room`
// characters (the field's own decimals at the least): where the template
// sets a field against the one before it, a figure that filled it would
// stand against its neighbour.
std::string FormatKetaOfValueWithin(int width, int decimals, double value, int maxDecimals,
                                    int room);

// An effective depth or a cover (cm) in the 5 columns of the member design
// reports: one decimal, two where it has them. The bars in the middle of a
// partition wall lie at half its thickness, which a thickness in
// millimetres (0.225 m) leaves at 11.25 cm; the depths and covers the
// calculation works with are printed, not 11.3.
std::string FormatDepthText(double cm);

// As FormatKeta; a negative number with at least two free columns is put in
// parentheses with the sign inside: FormatKetaKakko(8, 2, -1.5) = "( -1.50)".
// A value that prints as zero is not bracketed.
std::string FormatKetaKakko(int width, int decimals, double value);

// A moment between parentheses (paren) or between blanks:
// mark + FormatKeta(8, ketaMoment, value) + mark. ketaMoment is the design's
// number of moment decimals (KetaMoment).
std::string FormatKakko(double value, bool paren, int ketaMoment);

// The full-width sign of a value: "＋" (> 0), "－" (< 0), "±" (= 0).
std::string Get_Fugou(double value);

// A number by `mask`, right-aligned in the width of the mask (the mask's
// length in characters); a number wider than the mask comes out whole. A mask
// starting with "+" prints a plus sign for positive values; otherwise its
// first character counts as "#". The value 1e-10 marks an empty field and
// gives blanks.
std::string Format_Fugou(double value, std::string_view mask);
// The text form: a text holding a number ("1.5") is formatted as that
// number; blank or empty text gives blanks of the mask's width; any
// other text is right-aligned the same way, a longer one keeping its last
// characters.
std::string Format_Fugou(std::string_view text, std::string_view mask);

// Width of a text in display columns: its length in code page 932 bytes
// (full-width 2, half-width 1).
int32_t Get_ByteLen(std::string_view text);
int16_t Get_ByteLen2(std::string_view text);

// Number of characters of a UTF-8 text (the original's Len).
int32_t Len(std::string_view text);

}  // namespace zuv::data
