#include "platform/cp932.h"

#include <gtest/gtest.h>

#include "platform/runtime_error.h"

namespace zuv {
namespace {

// Expected bytes from the published code page 932 table (Microsoft's
// CP932.TXT): the NEC special characters in row 13 (0x87xx), the IBM/MS
// mappings of the full-width tilde and minus, and single-byte katakana.
struct Cp932Case {
    const char* utf8;
    const char* bytes;
    const char* why;
};

class Cp932RoundTrip : public ::testing::TestWithParam<Cp932Case> {};

TEST_P(Cp932RoundTrip, EncodesToTheTableBytesAndBack) {
    const Cp932Case& c = GetParam();
    std::string encoded = toCp932(c.utf8);
    EXPECT_EQ(encoded, std::string(c.bytes)) << c.why;
    EXPECT_EQ(fromCp932(encoded), std::string(c.utf8)) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Cp932RoundTrip,
    ::testing::Values(
        Cp932Case{"Ⅰ", "\x87\x54", "Roman numeral one U+2160 -> 0x8754 (NEC row 13)"},
        Cp932Case{"Ⅱ", "\x87\x55", "U+2161 -> 0x8755"},
        Cp932Case{"Ⅲ", "\x87\x56", "U+2162 -> 0x8756"},
        Cp932Case{"～", "\x81\x60", "full-width tilde U+FF5E -> 0x8160 (JIS wave dash slot)"},
        Cp932Case{"－", "\x81\x7C", "full-width hyphen-minus U+FF0D -> 0x817C"},
        Cp932Case{"①", "\x87\x40", "circled one U+2460 -> 0x8740"},
        Cp932Case{"ｱｲ", "\xB1\xB2", "half-width katakana U+FF71, U+FF72 -> 0xB1, 0xB2"},
        Cp932Case{"･", "\xA5", "half-width middle dot U+FF65 -> 0xA5"},
        Cp932Case{"γi･Md/Mud", "\x83\xC1i\xA5Md/Mud", "Greek gamma 0x83C1 then ASCII"},
        Cp932Case{"±", "\x81\x7D", "plus-minus U+00B1 -> 0x817D"},
        Cp932Case{"＋", "\x81\x7B", "full-width plus U+FF0B -> 0x817B"}));

TEST(Cp932, JisVariantsFromOtherInputMethodsAreAccepted) {
    // Input methods outside Windows type the JIS code points of the wave dash,
    // the double vertical line and the minus sign; they go to the same bytes
    // as their code page 932 twins and read back as those twins.
    EXPECT_EQ(toCp932("〜"), "\x81\x60");  // U+301C
    EXPECT_EQ(toCp932("‖"), "\x81\x61");   // U+2016
    EXPECT_EQ(toCp932("−"), "\x81\x7C");   // U+2212
    EXPECT_EQ(fromCp932(toCp932("〜")), "～");
}

TEST(Cp932, UnencodableCharacterNamesTextAndFile) {
    try {
        toCp932("壁한", "K2.pdt");
        FAIL() << "a Hangul syllable has no code page 932 form";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::BadData);
        std::string m = e.what();
        EXPECT_NE(m.find("壁한"), std::string::npos) << m;
        EXPECT_NE(m.find("K2.pdt"), std::string::npos) << m;
        EXPECT_NE(m.find("한"), std::string::npos) << m;
    }
}

// Each character converts the same however often and wherever it comes (the
// bytes from the table: 設 0x90DD, 計 0x8C76, 壁 0x95C7, ｱ 0xB1), a character
// without a form is refused after others were converted, and text that is
// not UTF-8 in its shortest form is refused as such (an overlong '/', a
// surrogate, a cut sequence).
TEST(Cp932, RepeatedCharactersAndRefusalsAfterConvertedOnes) {
    const std::string expected = "\x90\xDD\x8C\x76\x95\xC7\xB1\x90\xDD";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(toCp932("設計壁ｱ設"), expected) << i;
    std::string appended = "K";
    appendCp932(appended, "設計");
    EXPECT_EQ(appended, "K\x90\xDD\x8C\x76");
    try {
        appendCp932(appended, "設計한", "K4.pdt");
        FAIL() << "a Hangul syllable has no code page 932 form";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::BadData);
        EXPECT_NE(std::string(e.what()).find("한"), std::string::npos) << e.what();
    }
    EXPECT_EQ(appended, "K\x90\xDD\x8C\x76");  // nothing of the refused text
    for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "設\xE8\xA8", "\x80"})
        EXPECT_THROW(toCp932(bad), RuntimeError) << bad;
}

// Texts of every length around the room the conversion composes in at once
// (a few hundred bytes), with characters beyond ASCII at the start, the
// middle and the very end, convert to the table bytes (設 0x90DD, ｱ 0xB1,
// 壁 0x95C7); a refused character at the end of a long text leaves `out`
// as it was.
TEST(Cp932, LongAndShortMixedTextsConvertWhole) {
    for (std::size_t ascii : {0u, 1u, 7u, 8u, 9u, 250u, 254u, 255u, 256u, 257u, 600u}) {
        const std::string run(ascii, 'a');
        const std::string text = "設" + run + "ｱ" + run + "壁";
        const std::string expected = "\x90\xDD" + run + "\xB1" + run + "\x95\xC7";
        std::string out = "head";
        appendCp932(out, text);
        EXPECT_EQ(out, "head" + expected) << ascii;
        EXPECT_EQ(cp932Length(text), expected.size()) << ascii;
        std::string kept = "head";
        EXPECT_THROW(appendCp932(kept, text + "한"), RuntimeError) << ascii;
        EXPECT_EQ(kept, "head") << ascii;
    }
}

TEST(Cp932, InvalidBytesAreBadData) {
    // 0x81 is a lead byte; 0x20 cannot follow it.
    EXPECT_THROW(fromCp932(std::string("\x81\x20", 2), "x.csv"), RuntimeError);
}

TEST(Cp932, LengthCountsBytes) {
    EXPECT_EQ(cp932Length("abc"), 3u);
    EXPECT_EQ(cp932Length("側壁A"), 5u);  // two double-byte kanji + one ASCII
    EXPECT_EQ(cp932Length("ｱｲ"), 2u);     // half-width katakana are single bytes
}

}  // namespace
}  // namespace zuv

namespace zuv {
namespace {

// ASCII text is the same bytes in both encodings, the backslash and the
// tilde included (code page 932 keeps 0x5C and 0x7E).
TEST(Cp932, AsciiIsKeptByteForByte) {
    const std::string ascii = "$0  K\\~ 12.50\t,\"x\"";
    EXPECT_EQ(toCp932(ascii, "t"), ascii);
    EXPECT_EQ(fromCp932(ascii, "t"), ascii);
}

}  // namespace
}  // namespace zuv
