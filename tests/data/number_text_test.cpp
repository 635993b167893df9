/*
 * Table-driven tests of the number-to-text writers and their expected strings. FormatKeta writes a
 * right-aligned fixed figure with decimal-form rounding, and its variants print an entered value,
 * a value beside a limit verdict, and a bracketed negative. The file also tests the mask formatter
 * Format, the mask-width writer Format_Fugou, formatAllDecimals and the CP932 byte counters. Each
 * parameterized suite pairs a case struct with an INSTANTIATE_TEST_SUITE_P table, and streams the
 * row's `why` into the failure message. The tests share no state, so their order does not matter.
 */
#include "data/number_text.h"

#include <gtest/gtest.h>

namespace zuv::data {
namespace {

// Decimal-form rounding: the value's 15 significant digits are rounded half
// away from zero; the binary value printf would round is noted where it
// differs.
struct KetaCase {
    // width is the field the text is right-aligned in; decimals outside 0..9 give ten decimals, as
    // the rows with 12 and -1 expect.
    int width, decimals;
    double value;
    const char* expected;
    const char* why;
};
class FormatKetaTable : public ::testing::TestWithParam<KetaCase> {};
// Rows whose text is longer than width expect it whole, so padding only ever adds blanks in front
// and never cuts digits.
TEST_P(FormatKetaTable, RightAlignedNeverCut) {
    const KetaCase& c = GetParam();
    EXPECT_EQ(FormatKeta(c.width, c.decimals, c.value), c.expected) << c.why;
}
// Worked: (8, 3, 12.3456) rounds the 15-digit form to 12.346, which is 6 characters, so 2 blanks
// go in front; (6, 2, -0.001) rounds to zero and loses its minus.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatKetaTable,
    ::testing::Values(
        KetaCase{8, 3, 12.3456, "  12.346", "6 characters, 2 blanks in front"},
        KetaCase{3, 2, 1234.5, "1234.50", "longer than the width: whole, not cut"},
        KetaCase{14, 12, 1, "  1.0000000000", "decimals above 9 give ten decimals"},
        KetaCase{6, -1, 1, "1.0000000000", "negative decimals give ten decimals too"},
        KetaCase{6, 2, 0.125, "  0.13",
                 "0.125 is exact in binary; half away -> 0.13 (printf: 0.12)"},
        KetaCase{6, 2, 2.675, "  2.68",
                 "binary 2.67499999999999982, 15 digits 2.67500000000000 -> 2.68"},
        KetaCase{6, 2, -2.675, " -2.68", "half away from zero on the negative side"},
        KetaCase{6, 2, 0.285, "  0.29", "binary 0.28499999999999998 -> 15 digits 0.285 -> 0.29"},
        KetaCase{6, 0, 2.5, "     3", "no decimals, half away: 3 (not the even 2)"},
        KetaCase{6, 0, -2.5, "    -3", "-3"},
        KetaCase{6, 2, -0.001, "  0.00", "rounds to zero: printed without a sign"},
        KetaCase{8, 2, 999.995, " 1000.00", "15 digits 999.995000000000 -> carry into a new digit"},
        KetaCase{4, 1, 1e-20, " 0.0", "far below the last decimal"},
        KetaCase{4, 1, 0.05, " 0.1", "exactly at the half of the first decimal"},
        KetaCase{
            10, 3, 1234567.8915, "1234567.892",
            "binary 1234567.89149999991; 15 digits 1234567.89150000 -> .892; 11 chars, not cut"},
        KetaCase{10, 3, 0, "     0.000", "zero"},
        KetaCase{7, 3, 1.0005, "  1.001",
                 "binary 1.000499999999999945 -> 15 digits 1.00050000000000"},
        KetaCase{12, 9, 0.123456789012345, " 0.123456789", "nine decimals"}));

// An entered value prints with the field's decimals when they show it
// exactly, else with the fewest more that do, up to a most; figures are
// compared as the decimals they read, not as binary values.
struct OfValueCase {
    // decimals is the fewest decimals printed and most is the cap on how many more may be tried.
    int width, decimals, most;
    double value;
    const char* expected;
    const char* why;
};
class FormatKetaOfValueTable : public ::testing::TestWithParam<OfValueCase> {};
TEST_P(FormatKetaOfValueTable, AnEnteredValuePrintsAsItIs) {
    const OfValueCase& c = GetParam();
    // FormatKetaOfValue takes most after value, not in the struct's order.
    EXPECT_EQ(FormatKetaOfValue(c.width, c.decimals, c.value, c.most), c.expected) << c.why;
}
// Worked: 0.875 at 2 decimals reads 0.88, not 0.875, so a third decimal is taken and "0.875" fills
// all 5 places; 0.1 + 0.2 at 2 reads 0.30, the same number it reads at 9, so 2 stay.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatKetaOfValueTable,
    ::testing::Values(OfValueCase{5, 2, 9, 0.875, "0.875", "0.88 would read 0.005 more"},
                      OfValueCase{5, 2, 9, 0.88, " 0.88", "two decimals are its value"},
                      OfValueCase{5, 2, 9, 0.8, " 0.80", "padded to the field's decimals"},
                      OfValueCase{5, 2, 9, 1.0, " 1.00", "padded to the field's decimals"},
                      OfValueCase{5, 2, 9, 1.0625, "1.0625", "four decimals, the field grows"},
                      OfValueCase{5, 2, 9, 0.1 + 0.2, " 0.30", "0.30000000000000004 reads 0.3"},
                      OfValueCase{5, 2, 4, 0.123456, "0.1235", "at most 4: to the nearest"},
                      OfValueCase{6, 1, 9, -2.25, " -2.25", "negative"},
                      OfValueCase{6, 0, 9, 95.0, "    95", "whole"}));

// A value beside a verdict that it exceeds its limit never prints as the
// limit's figure or below it: it takes the next figure above the limit's
// (rounded up, not to the nearest); any other value prints as FormatKeta.
struct VerdictCase {
    int width, decimals;
    // limit is only compared as a printed figure; exceeded is the verdict given to the writer, not
    // worked out from value and limit.
    double value, limit;
    bool exceeded;
    const char* expected;
    const char* why;
};
class FormatKetaVerdictTable : public ::testing::TestWithParam<VerdictCase> {};
TEST_P(FormatKetaVerdictTable, AValueOverItsLimitPrintsOverIt) {
    const VerdictCase& c = GetParam();
    EXPECT_EQ(FormatKetaVerdict(c.width, c.decimals, c.value, c.limit, c.exceeded), c.expected)
        << c.why;
}
INSTANTIATE_TEST_SUITE_P(
    Table, FormatKetaVerdictTable,
    ::testing::Values(
        VerdictCase{5, 2, 1.004, 1.0, true, " 1.01", "nearest 1.00 reads as the limit 1.0"},
        VerdictCase{5, 2, 1.00022, 1.0, true, " 1.01", "nearest 1.00"},
        VerdictCase{5, 2, 1.0049999, 1.0, true, " 1.01", "nearest 1.00, just under the half"},
        VerdictCase{5, 2, 1.005, 1.0, true, " 1.01", "nearest 1.01 already"},
        VerdictCase{5, 2, 1.25, 1.0, true, " 1.25", "well over: as printed"},
        VerdictCase{5, 2, 0.996, 1.0, false, " 1.00", "within: 1.00 beside a pass is true"},
        VerdictCase{5, 2, 1.004, 1.0, false, " 1.00", "no verdict of excess: as printed"},
        VerdictCase{6, 2, 9.603, 9.6, true, "  9.61", "0.4 x 24 = 9.60; nearest 9.60"},
        VerdictCase{6, 2, 9.6041, 9.6036, true, "  9.61",
                    "the limit prints 9.60 and so would the value"},
        VerdictCase{6, 2, 9.608, 9.6036, true, "  9.61", "nearest 9.61 already over 9.60"},
        VerdictCase{6, 0, 120.4, 120.0, true, "   121", "no decimals: the next whole figure"}));

// Inputs of FormatKetaKakko, which brackets a negative only when the field has room to spare.
struct KakkoCase {
    int width, decimals;
    double value;
    const char* expected;
    const char* why;
};
class FormatKetaKakkoTable : public ::testing::TestWithParam<KakkoCase> {};
TEST_P(FormatKetaKakkoTable, ParenthesesForNegatives) {
    const KakkoCase& c = GetParam();
    EXPECT_EQ(FormatKetaKakko(c.width, c.decimals, c.value), c.expected) << c.why;
}
// Worked at width 8: "-1.50" is 5 characters with 3 free, so it takes two parentheses and one
// blank inside. "-1.230" leaves exactly 2 free and fits. "-12.500" leaves 1 free and is only
// right-aligned. The rows thus need two spare places for brackets.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatKetaKakkoTable,
    ::testing::Values(KakkoCase{8, 2, -1.5, "( -1.50)", "5 chars, 3 free: ( + 1 blank + -1.50 + )"},
                      KakkoCase{8, 3, -1.23, "(-1.230)", "6 chars, exactly 2 free"},
                      KakkoCase{8, 3, -12.5, " -12.500", "7 chars, 1 free: no parentheses"},
                      KakkoCase{8, 2, 1.5, "    1.50", "positive: as FormatKeta"},
                      KakkoCase{4, 2, -1.5, "-1.50", "wider than the field: whole"},
                      KakkoCase{8, 2, -0.001, "    0.00",
                                "prints as an unsigned zero: not bracketed"}));

// Each result is 10 characters: with the flag, a right-aligned 8-place figure between parentheses,
// "(" + "    3.20" + ")"; without it, a blank before and after instead.
TEST(FormatKakko, TenCharactersEitherWay) {
    EXPECT_EQ(FormatKakko(3.2, true, 2), "(    3.20)");
    EXPECT_EQ(FormatKakko(3.2, false, 2), "     3.20 ");
    EXPECT_EQ(FormatKakko(-12.345, true, 3), "( -12.345)");
}

// Get_Fugou picks a full-width sign by the value's sign, "±" for zero; -0.0001 already counts as
// negative.
TEST(GetFugou, FullWidthSigns) {
    EXPECT_EQ(Get_Fugou(0), "±");
    EXPECT_EQ(Get_Fugou(-0.0001), "－");
    EXPECT_EQ(Get_Fugou(12.5), "＋");
}

// Inputs of the mask formatter Format, one row per mask as the writers pass it.
struct MaskCase {
    double value;
    const char* mask;
    const char* expected;
    const char* why;
};
class FormatMaskTable : public ::testing::TestWithParam<MaskCase> {};
TEST_P(FormatMaskTable, AsTheWritersUseThem) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(Format(c.value, c.mask), c.expected)
        << "Format(" << c.value << ", \"" << c.mask << "\"): " << c.why;
}
// The rows cover several mask rules. A '0' forces a digit and '#' prints nothing on zero. ','
// groups by thousands and '%' scales by 100. ';' splits positive, negative and zero sections, and
// a negative section drops the automatic minus. Other characters are literal, and the leftmost
// placeholder takes any extra digits, e.g. 1234 in "0-0" gives "123-4". 1e45 checks digit strings
// longer than a short text.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatMaskTable,
    ::testing::Values(
        MaskCase{7, "0", "7", "whole number"}, MaskCase{7, "00", "07", "two forced digits"},
        MaskCase{7, "000", "007", "three forced digits"},
        MaskCase{1234, "0", "1234", "more digits than placeholders"},
        MaskCase{2.5, "0", "3", "half away from zero"},
        MaskCase{0.125, "0.00", "0.13", "decimal-form rounding"},
        MaskCase{2.675, "0.000", "2.675", "exact"},
        MaskCase{-12.3456, "0.000", "-12.346", "minus in front"},
        MaskCase{-0.004, "0.00", "0.00", "rounds to zero: no minus"},
        MaskCase{1.1, "0.00D+", "1.10D+", "letters and + after the digits are literal"},
        MaskCase{1.2, "0.00S+", "1.20S+", "load-factor formula part"},
        MaskCase{0.5, "0.00ΔS", "0.50ΔS", "a non-ASCII literal"},
        MaskCase{1, "0.00Pdw", "1.00Pdw", "literal letters"},
        MaskCase{1, "(0.0)", "(1.0)", "serviceability label"},
        MaskCase{-1, "(0.0)", "-(1.0)", "one section: the minus stands before everything"},
        MaskCase{1.5, "+0.00", "+1.50", "a literal plus"},
        MaskCase{235, "##0.0", "235.0", "optional digits filled"},
        MaskCase{5, "##0.0", "5.0", "optional digits print nothing"},
        MaskCase{0.5, "#.00", ".50", "no forced integer digit: no leading zero"},
        MaskCase{1234.5, "#,##0.0", "1,234.5", "grouping"},
        MaskCase{1234567, "#,##0", "1,234,567", "grouping of two groups"},
        MaskCase{0.25, "0.0#", "0.25", "optional decimal used"},
        MaskCase{0.2, "0.0#", "0.2", "optional decimal dropped"},
        MaskCase{-1.5, "0;(0)", "(2)", "negative section: no automatic minus"},
        MaskCase{0, "0;(0);\"なし\"", "なし", "zero section with a quoted literal"},
        MaskCase{0.5, "0%", "50%", "percent"},
        MaskCase{12.3456, "", "12.3456", "empty mask: general number"},
        MaskCase{5, "0 0", "0 5", "a literal between two forced digits"},
        MaskCase{1234, "0-0", "123-4", "the leftmost placeholder takes the rest"},
        MaskCase{0, "#", "", "nothing forced, nothing printed"},
        MaskCase{0.4, "##", "", "rounds to zero with optional digits only"},
        MaskCase{123.45, "0.0", "123.5", "the decimal form's half goes up"},
        MaskCase{0.996, "0.00", "1.00", "carried into the integer digit"},
        MaskCase{1e20, "0.0#", "100000000000000000000.0", "twenty-one integer digits"},
        MaskCase{1e45, "0", "1000000000000000000000000000000000000000000000",
                 "more digits than a short text holds"},
        MaskCase{1e44, "0%", "10000000000000000000000000000000000000000000000%",
                 "percent of a long number"},
        MaskCase{-2.5e44, "0.0;(0.0)", "(250000000000000000000000000000000000000000000.0)",
                 "negative section with a long number"}));

// Inputs of Format_Fugou, which sizes a figure to the mask's character count.
struct FugouCase {
    double value;
    const char* mask;
    const char* expected;
    const char* why;
};
class FormatFugouTable : public ::testing::TestWithParam<FugouCase> {};
TEST_P(FormatFugouTable, MaskWidth) {
    const FugouCase& c = GetParam();
    EXPECT_EQ(Format_Fugou(c.value, c.mask), c.expected) << c.why;
}
// Worked: 5 in "##0.0" becomes "5.0", padded to the mask's 5 characters as "  5.0". Zero in
// "+0.00" drops the plus and gives " 0.00", and 1e-10 gives five blanks. -1.5 in "0.00" stays
// whole as "-1.50".
INSTANTIATE_TEST_SUITE_P(
    Table, FormatFugouTable,
    ::testing::Values(
        FugouCase{1.5, "+0.00", "+1.50", "plus mask, positive: literal plus"},
        FugouCase{-1.5, "+0.00", "-1.50", "first character as #: the minus shows"},
        FugouCase{0, "+0.00", " 0.00", "zero: no plus sign, right-aligned in 5"},
        FugouCase{1e-10, "+0.00", "     ", "the empty-field marker"},
        FugouCase{345, "##0.0", "345.0", "f_yk in its mask"},
        FugouCase{35.5, "#0.0", "35.5", "f_ck"},
        FugouCase{5, "##0.0", "  5.0", "right-aligned to the mask"},
        FugouCase{1.15, "0.00", "1.15", "gamma in 0.00: first char as # changes nothing here"},
        FugouCase{0.5, "0.00", " .50", "first char as #: no leading zero, as the original"},
        FugouCase{-1.5, "0.00", "-1.50",
                  "wider than the mask: a number is never cut (the sign would be lost)"},
        FugouCase{12345.6, "#0.0", "12345.6", "never cut"}));

// The text overload turns empty or blank text into as many blanks as the mask is long and
// right-aligns shorter text. It cuts longer text from the left, keeping its last characters, and
// formats a text that reads as a number as that number.
TEST(FormatFugou, Texts) {
    EXPECT_EQ(Format_Fugou(std::string_view(""), "0.0"), "   ");
    EXPECT_EQ(Format_Fugou(std::string_view("  "), "0.0"), "   ");
    EXPECT_EQ(Format_Fugou(std::string_view("ab"), "0.00"), "  ab");
    EXPECT_EQ(Format_Fugou(std::string_view("abcdef"), "0.00"), "cdef")
        << "a text keeps its last characters";
    EXPECT_EQ(Format_Fugou(std::string_view(" 1.5"), "+0.00"), "+1.50")
        << "a numeric text is a number";
}

// Every decimal of the value's 15 significant digits, the given decimals at
// least, in plain form: the text a box keeps a typed coefficient in.
TEST(FormatAllDecimals, EveryDigitOfTheValueInPlainForm) {
    // Each case gives the value, the fewest decimals to print, and the expected plain text.
    struct Case {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {0.00011, 4, "0.00011"},    // the coefficient of Wlim, not 0.0001
        {0.0035, 4, "0.0035"},      // no more digits than the pattern
        {7, 4, "7.0000"},           // padded to the pattern
        {0.000055, 5, "0.000055"},  // never 5.5E-05
        {-0.000155, 5, "-0.000155"},
        {5.0004, 3, "5.0004"},
        {0.1 + 0.2, 2, "0.30"},  // the 15 digits, not the binary noise
        {1.0 / 3.0, 2, "0.333333333333333"},
        {0, 2, "0.00"},
        {1e-25, 4, "1E-25"},  // more than 20 decimals: the general form
    };
    // Expected texts keep at least decimals places and any further digits the 15-significant-digit
    // form has, so 1/3 gives fifteen 3s. Past 20 decimals, as with 1e-25, the general exponent
    // form is expected.
    for (const Case& c : cases)
        EXPECT_EQ(formatAllDecimals(c.value, c.decimals), c.expected) << c.value;
}

// Bytes are counted as in CP932: two for a full-width character, one for ASCII or half-width
// katakana, so "側壁A" is 2+2+1 = 5 and "Ⅲ～－" is 6. Len counts characters instead, 3.
TEST(GetByteLen, Cp932Bytes) {
    EXPECT_EQ(Get_ByteLen("側壁A"), 5);  // two full-width + one half-width
    EXPECT_EQ(Get_ByteLen2("側壁A"), 5);
    EXPECT_EQ(Get_ByteLen("ｱｲｳ"), 3);  // half-width katakana
    EXPECT_EQ(Get_ByteLen("Ⅲ～－"), 6);
    EXPECT_EQ(Get_ByteLen(""), 0);
    EXPECT_EQ(Len("側壁A"), 3);
}

}  // namespace
}  // namespace zuv::data
