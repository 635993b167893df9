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

// The first byte that cannot be read was named by the count of the bytes
// before it ("3752 バイト目" for the 3753rd byte), without its line. It is
// named counted from 1, with the file and its line. 0x81 is a lead byte that
// 0x20 cannot follow; あ is 0x82 0xA0.
TEST(Cp932, InvalidBytesAreNamedByTheirPlaceAndLine) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* where;
        const char* message;
    } cases[] = {
        {"first byte", std::string("\x81\x20", 2), "x.csv",
         "1 バイト目からがシフト JIS（CP932）の文字列ではありません（ファイル x.csv、1 行目）"},
        // "ab", CR LF, "cd", CR LF: eight bytes before, on line 3.
        {"after two lines ended by CR LF", std::string("ab\r\ncd\r\n\x81\x20", 10), "x.csv",
         "9 バイト目からがシフト JIS（CP932）の文字列ではありません（ファイル x.csv、3 行目）"},
        // Lone LF and lone CR end a line each.
        {"after lines ended by LF and CR", std::string("a\nb\rc\x81\x20", 7), "x.csv",
         "6 バイト目からがシフト JIS（CP932）の文字列ではありません（ファイル x.csv、3 行目）"},
        // あ takes two bytes: the bad one is the third of line 1.
        {"after a double-byte character", std::string("\x82\xA0\x81\x20", 4), "x.csv",
         "3 バイト目からがシフト JIS（CP932）の文字列ではありません（ファイル x.csv、1 行目）"},
        {"no file named", std::string("ab\r\n\x81\x20", 6), "",
         "5 バイト目からがシフト JIS（CP932）の文字列ではありません"},
        // A text saved in UTF-8: 荷重 is E8 8D B7 E9 87 8D there. E8 8D is a
        // character of code page 932 (a lead byte and a second byte), B7 a
        // single-byte katakana; E9 87 is another pair, and 8D, a lead byte,
        // ends the text without its second byte: the fault is the sixth byte.
        {"a text in UTF-8", "荷重", "x.csv",
         "6 バイト目からがシフト JIS（CP932）の文字列ではありません。UTF-8 "
         "で保存されています。シフト JIS で保存してください（ファイル x.csv、1 行目）"},
        // Bytes neither code page 932 nor UTF-8 (0x81 0x20) are not called UTF-8.
        {"neither", std::string("\x81\x20", 2), "y.csv",
         "1 バイト目からがシフト JIS（CP932）の文字列ではありません（ファイル y.csv、1 行目）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            fromCp932(c.bytes, c.where);
            ADD_FAILURE() << "decoded";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::BadData);
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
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

#include <iconv.h>

#include <cstdint>
#include <thread>
#include <variant>

namespace zuv {
namespace {

// iconv asked directly, each text whole: the authority the conversion's
// tables of characters must agree with byte for byte, in either direction.
class DirectIconv {
  public:
    DirectIconv(const char* to = "CP932", const char* from = "UTF-8") : cd_(iconv_open(to, from)) {}
    ~DirectIconv() {
        if (valid()) iconv_close(cd_);
    }
    DirectIconv(const DirectIconv&) = delete;
    DirectIconv& operator=(const DirectIconv&) = delete;
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // The text converted, or the count of the bytes before the first iconv
    // refuses (an incomplete character at the very end included).
    std::variant<std::string, std::size_t> whole(const std::string& bytes) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out(bytes.size() * 3 + 8, '\0');
        char* src = const_cast<char*>(bytes.data());
        std::size_t srcLeft = bytes.size();
        char* dst = out.data();
        std::size_t dstLeft = out.size();
        if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1))
            return bytes.size() - srcLeft;
        out.resize(out.size() - dstLeft);
        return out;
    }
    // The text converted, or nothing when iconv refuses it.
    std::optional<std::string> convert(const std::string& bytes) {
        auto r = whole(bytes);
        if (auto* text = std::get_if<std::string>(&r)) return std::move(*text);
        return std::nullopt;
    }

  private:
    iconv_t cd_;
};

// iconv reading code page 932 directly.
struct DirectDecode : DirectIconv {
    DirectDecode() : DirectIconv("UTF-8", "CP932") {}
    std::variant<std::string, std::size_t> decode(const std::string& bytes) { return whole(bytes); }
};

// Four threads convert every text at once, each in its own order so that
// they meet new characters together; every one gets what is expected.
template <class Convert>
void expectEveryThreadConverts(const std::vector<std::string>& texts,
                               const std::vector<std::string>& expected, Convert convert) {
    constexpr int kThreads = 4;
    std::vector<std::size_t> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const std::size_t k = t % 2 ? i : texts.size() - 1 - i;
                if (convert(texts[k]) != expected[k]) ++wrong[static_cast<std::size_t>(t)];
            }
        });
    for (auto& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[static_cast<std::size_t>(t)], 0u) << t;
}

// The UTF-8 form of a code point of the Basic Multilingual Plane.
std::string utf8Of(std::uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | cp >> 6);
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | cp >> 12);
        s += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// The refusal of a text whose first character without a code page 932 form
// is `character`, as the engineer reads it.
std::string refusalOf(const std::string& text, const std::string& character,
                      const std::string& file) {
    return "文字列 \"" + text + "\" の文字 \"" + character +
           "\" はシフト JIS（CP932）で書けません（ファイル " + file + "）";
}

// The conversion of `text` into `out`, or the refusal's message (`out` then
// checked to be as it was).
std::string outcome(const std::string& text, const std::string& file = "t.pdt") {
    std::string out = "head";
    try {
        appendCp932(out, text, file);
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::BadData) << text;
        EXPECT_EQ(out, "head") << "refused text left bytes behind: " << text;
        return std::string("refused: ") + e.what();
    }
    return out.substr(4);
}

// Every character of the Basic Multilingual Plane beyond ASCII (surrogates
// aside): met for the first time and again within one text, between ASCII
// bytes, it converts to the bytes iconv gives for it, or is refused with the
// message naming it as iconv refuses it.
TEST(Cp932, EveryCharacterOfTheBasicPlaneAsIconvConvertsIt) {
    DirectIconv iconvDirect;
    ASSERT_TRUE(iconvDirect.valid());
    std::size_t mismatches = 0;
    std::size_t encodable = 0;
    for (std::uint32_t cp = 0x80; cp <= 0xFFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        const std::string c = utf8Of(cp);
        const std::string text = "a" + c + "bc" + c + "defghijk";
        const std::optional<std::string> bytes = iconvDirect.convert(c);
        const std::string expected = bytes ? "a" + *bytes + "bc" + *bytes + "defghijk"
                                           : "refused: " + refusalOf(text, c, "t.pdt");
        if (bytes) ++encodable;
        const std::string got = outcome(text);
        if (got != expected && ++mismatches <= 10)
            ADD_FAILURE() << "U+" << std::hex << cp << ": got " << ::testing::PrintToString(got)
                          << ", iconv gives " << ::testing::PrintToString(expected);
    }
    EXPECT_EQ(mismatches, 0u);
    EXPECT_GT(encodable, 7000u);  // the JIS kanji alone are more than 6000
}

// All the characters iconv converts, in one text in the reverse order of
// their code points, each followed by fewer or more ASCII bytes so that they
// fall at every place of the words the conversion moves: the same bytes as
// iconv gives for the whole text.
TEST(Cp932, OneLongTextOfEveryConvertibleCharacterAsIconvConvertsIt) {
    DirectIconv iconvDirect;
    ASSERT_TRUE(iconvDirect.valid());
    std::string text;
    for (std::uint32_t cp = 0xFFFF; cp >= 0x80; --cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        const std::string c = utf8Of(cp);
        if (!iconvDirect.convert(c)) continue;
        text += c;
        text.append(cp % 11, static_cast<char>('A' + cp % 26));
    }
    const std::optional<std::string> expected = iconvDirect.convert(text);
    ASSERT_TRUE(expected);
    EXPECT_TRUE(toCp932(text) == *expected);
    EXPECT_EQ(cp932Length(text), expected->size());
}

// Texts beyond the Basic Multilingual Plane or not UTF-8 in its shortest form,
// after and before ASCII runs of every length around a word: converted as
// iconv converts the whole text, or refused when iconv refuses it, naming
// the text and the file; the character named where it is a whole one.
TEST(Cp932, OtherPlanesAndInvalidSequencesAsIconvTreatsThem) {
    DirectIconv iconvDirect;
    ASSERT_TRUE(iconvDirect.valid());
    struct Case {
        const char* middle;
        const char* named;  // the character the refusal names, if a whole one
    };
    const Case cases[] = {
        {"😀", "😀"},
        {"𠮷", "𠮷"},
        {"設😀", "😀"},
        {"\xC0\xAF", nullptr},
        {"\xC1\xBF", nullptr},
        {"\xE0\x9F\xBF", nullptr},
        {"\xED\xA0\x80", nullptr},
        {"\xED\xBF\xBF", nullptr},
        {"\xE8\xA8", nullptr},
        {"\xC3", nullptr},
        {"\x80", nullptr},
        {"\xBF\xBF", nullptr},
        {"\xF8\x88\x80\x80\x80", nullptr},
        {"\xFF", nullptr},
        {"\xF4\x90\x80\x80", nullptr},
        {"設\xE8\xA8壁", nullptr},
    };
    for (const Case& c : cases) {
        for (std::size_t before = 0; before <= 17; ++before) {
            for (std::size_t after : {0u, 1u, 7u, 8u, 9u}) {
                const std::string text =
                    std::string(before, 'x') + c.middle + std::string(after, 'y');
                const std::optional<std::string> bytes = iconvDirect.convert(text);
                const std::string got = outcome(text, "K9.pdt");
                const std::string where = ::testing::PrintToString(text);
                if (bytes) {
                    EXPECT_EQ(got, *bytes) << where;
                    continue;
                }
                ASSERT_EQ(got.rfind("refused: ", 0), 0u) << where << " converted to " << got;
                if (c.named)
                    EXPECT_EQ(got, "refused: " + refusalOf(text, c.named, "K9.pdt")) << where;
                else
                    EXPECT_EQ(got.rfind("refused: 文字列 \"" + text + "\" の文字 \"", 0), 0u)
                        << where;
                EXPECT_NE(got.find("（ファイル K9.pdt）"), std::string::npos) << where;
            }
        }
    }
}

// Characters beyond ASCII at every place of a word, alone, in pairs across a
// word's end and in longer runs, between ASCII runs of every length up to two
// words: the bytes iconv gives for the whole text.
TEST(Cp932, MixedTextsAcrossWordEndsAsIconvConvertsThem) {
    DirectIconv iconvDirect;
    ASSERT_TRUE(iconvDirect.valid());
    const char* const middles[] = {"設", "ｱ", "±", "設ｱ", "γi･Md/Mud", "Ⅰ Ⅱ Ⅲ ～ － ①", "ｱ±設ｲ"};
    for (const char* middle : middles) {
        for (std::size_t before = 0; before <= 17; ++before) {
            for (std::size_t after = 0; after <= 17; ++after) {
                const std::string text =
                    std::string(before, 'a') + middle + std::string(after, '0') + middle + "\r\n";
                const std::optional<std::string> bytes = iconvDirect.convert(text);
                ASSERT_TRUE(bytes) << text;
                EXPECT_EQ(outcome(text), *bytes) << ::testing::PrintToString(text);
            }
        }
    }
}

// Threads converting at once (a calculation writing its files from a second
// thread): every thread meets the characters at about the same time and each
// gets iconv's bytes.
TEST(Cp932, ThreadsConvertingAtOnceAgreeWithIconv) {
    DirectIconv iconvDirect;
    ASSERT_TRUE(iconvDirect.valid());
    std::vector<std::string> convertible;
    for (std::uint32_t cp = 0x80; cp <= 0xFFFF; ++cp)
        if ((cp < 0xD800 || cp > 0xDFFF) && iconvDirect.convert(utf8Of(cp)))
            convertible.push_back(utf8Of(cp));
    std::vector<std::string> texts;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i + 1 < convertible.size(); ++i) {
        texts.push_back("x" + convertible[i] + convertible[i + 1] + "1234567" + convertible[i]);
        expected.push_back(iconvDirect.convert(texts.back()).value());
    }
    ASSERT_GT(texts.size(), 7000u);
    expectEveryThreadConverts(texts, expected, [](const std::string& t) { return toCp932(t); });
}

// A text taken from the string it is appended to converts as a copy would.
TEST(Cp932, TextFromTheSameStringConvertsAsACopy) {
    std::string out = "設計 ｱ abc";
    const std::string copy = out;
    appendCp932(out, out);
    EXPECT_EQ(out, copy + toCp932(copy));
}

// Texts that come again, as a report's captions do, convert to iconv's
// bytes every time: thousands of kinds taken in turn, many of them alike in
// length and in their first and last eight bytes and different only in the
// middle, each met several times with others between; and a text refused
// stays refused after a text alike in all but one character converted.
TEST(Cp932, TextsThatComeAgainConvertAsIconvConvertsThem) {
    DirectIconv iconvDirect;
    ASSERT_TRUE(iconvDirect.valid());
    const std::vector<std::string> middles = {"設", "計", "壁", "版", "ｱ", "Ⅰ", "～", "底"};
    std::vector<std::string> texts;
    for (int n = 0; n < 700; ++n)
        for (const std::string& m : middles)
            texts.push_back("$0  G配筋" + m + std::to_string(n) + "表.pfm");
    for (int n = 0; n < 300; ++n)
        texts.push_back("港" + std::string(static_cast<std::size_t>(n), 'a'));
    std::vector<std::string> expected;
    for (const std::string& t : texts) expected.push_back(iconvDirect.convert(t).value());
    std::size_t wrong = 0;
    for (int round = 0; round < 3; ++round)
        for (std::size_t step : {1u, 7u, 613u})
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const std::size_t k = (i * step + static_cast<std::size_t>(round)) % texts.size();
                std::string out = "x";
                appendCp932(out, texts[k]);
                if (out != "x" + expected[k]) ++wrong;
            }
    EXPECT_EQ(wrong, 0u);
    const std::string converted = "$0  G配筋設1表.pfm";
    const std::string refused = "$0  G配筋한1表.pfm";  // the same bytes but for 한's
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(toCp932(converted), iconvDirect.convert(converted).value());
        EXPECT_THROW(toCp932(refused), RuntimeError) << i;
    }
}

}  // namespace
}  // namespace zuv

#include <random>

namespace zuv {
namespace {

// What fromCp932 makes of `bytes`: the text, or "refused: " and the message.
std::string decoded(const std::string& bytes, const std::string& file = "") {
    try {
        return fromCp932(bytes, file);
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::BadData);
        return std::string("refused: ") + e.what();
    }
}

// fromCp932 of `text` against iconv reading it whole: the same text, or a
// refusal at the byte iconv names; a disagreement is a failure (the first
// ten of `mismatches` shown). True when iconv refuses the text.
bool compareWithIconv(DirectDecode& direct, const std::string& text, std::size_t& mismatches) {
    const auto whole = direct.decode(text);
    const bool refused = !std::holds_alternative<std::string>(whole);
    const std::string expected =
        refused ? "refused: " + std::to_string(std::get<std::size_t>(whole) + 1) + " バイト目から"
                : std::get<std::string>(whole);
    std::string got = decoded(text);
    if (got.rfind("refused: ", 0) == 0) got = got.substr(0, expected.size());
    if (got != expected && ++mismatches <= 10)
        ADD_FAILURE() << ::testing::PrintToString(text) << ": got " << ::testing::PrintToString(got)
                      << ", iconv " << ::testing::PrintToString(expected);
    return refused;
}

// The message naming the `byte`th byte (counted from 1) on `line` of x.zud.
std::string refusalAt(std::size_t byte, int line, bool utf8 = false) {
    return "refused: " + std::to_string(byte) +
           " バイト目からがシフト JIS（CP932）の文字列ではありません" +
           (utf8 ? "。UTF-8 で保存されています。シフト JIS で保存してください" : "") +
           "（ファイル x.zud、" + std::to_string(line) + " 行目）";
}

// Code page 932 holds every byte 0x00 to 0x7F as the same code point: ASCII
// runs may be copied as they stand.
TEST(Cp932Decode, EveryAsciiByteReadsAsItself) {
    DirectDecode direct;
    ASSERT_TRUE(direct.valid());
    for (int b = 0; b < 0x80; ++b) {
        const std::string one(1, static_cast<char>(b));
        const auto whole = direct.decode(one);
        ASSERT_TRUE(std::holds_alternative<std::string>(whole)) << b;
        EXPECT_EQ(std::get<std::string>(whole), one) << b;
        EXPECT_EQ(fromCp932("x\x82\xA0" + one + "y"), "xあ" + one + "y") << b;
    }
}

// Texts as a data file holds them: ASCII runs short and long, kanji (表 0x95
// 0x5C and ソ 0x83 0x5C with their second byte the ASCII backslash, 部材情報
// 0x9594 0x8DDE 0x8FEE 0x95F1), half-width katakana (ｱ 0xB1, ｲ 0xB2), next
// to each other and apart.
// Read as iconv reads the whole text, and the same in UTF-8 written out by
// hand.
TEST(Cp932Decode, MixedTextsReadAsIconvReadsThemWhole) {
    DirectDecode direct;
    ASSERT_TRUE(direct.valid());
    const std::string longRun(40, '7');
    const struct Case {
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"\x95\x5C", "表"},
        {"a\x95\x5C", "a表"},
        {"a\x95\x5C"
         "b",
         "a表b"},
        {"12,\x83\x5C\x83\x5C\\~", "12,ソソ\\~"},
        {"\"\x95\x94\x8D\xDE\x8F\xEE\x95\xF1\",0,0\r\n", "\"部材情報\",0,0\r\n"},
        {"\xB1" + longRun + "\x95\x5C" + longRun + "\xB1", "ｱ" + longRun + "表" + longRun + "ｱ"},
        {longRun +
             "\x83\x5C"
             "0\x83\x5C" +
             longRun,
         longRun + "ソ0ソ" + longRun},
        {"\xB1\xB2\x95\x5C\xB1~", "ｱｲ表ｱ~"},
        {"\x81\x80\x81\x40\x87\x54", "÷　Ⅰ"},
        // Lead bytes of the second range: 漾 0xE0 0x40, 纊 0xFA 0x5C.
        {"x\xE0\x40y\xFA\x5C\\", "x漾y纊\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        const auto whole = direct.decode(c.bytes);
        ASSERT_TRUE(std::holds_alternative<std::string>(whole));
        EXPECT_EQ(std::get<std::string>(whole), c.utf8);
        EXPECT_EQ(decoded(c.bytes, "x.zud"), c.utf8);
    }
}

// Bytes iconv refuses, at different places: the message names the byte
// counted from 1 in the whole text and its line (counted by hand; CR LF,
// lone LF and lone CR each end a line). 0x80, 0xA0 and 0xFD to 0xFF are no
// characters of code page 932, 0x81 0x20 a lead byte with a byte that cannot
// follow it, and a lead byte at the very end lacks its second.
TEST(Cp932Decode, RefusedBytesAreNamedByTheirPlaceInTheWholeText) {
    DirectDecode direct;
    ASSERT_TRUE(direct.valid());
    const std::string run(40, '0');
    const struct Case {
        const char* what;
        std::string bytes;
        std::size_t byte;
        int line;
        bool utf8;
    } cases[] = {
        // 1 2 , 3 4 CR LF " 0x95 0x5C " , then 0x80: the 13th, on line 2.
        {"0x80 after a kanji", "12,34\r\n\"\x95\x5C\",\x80\r\n", 13, 2, false},
        // a CR LF b CR LF 0xB1, then 0xA0: the 8th, on line 3.
        {"0xA0 after katakana", "a\r\nb\r\n\xB1\xA0", 8, 3, false},
        // 40 digits and CR LF before it: the 43rd, on line 2.
        {"0xFD after a long run", run + "\r\n\xFD", 43, 2, false},
        // 表, ten digits, then 0xFF: the 13th.
        {"0xFF a short run after a kanji",
         "\x95\x5C"
         "0123456789\xFF",
         13, 1, false},
        // 表, 40 digits, LF, then 0xFE: the 44th, on line 2.
        {"0xFE a long run after a kanji", "\x95\x5C" + run + "\n\xFE", 44, 2, false},
        // x , 表 CR, then 0x81 0x20: the 6th, on line 2 (a lone CR).
        {"a lead byte with a space", "x,\x95\x5C\r\x81\x20", 6, 2, false},
        // 1 , 2 CR LF ", then 0x95 alone at the end: the 7th, on line 2.
        {"a lead byte cut at the end", "1,2\r\n\"\x95", 7, 2, false},
        // 40 digits, ソ, then 0x83 at the end: the 43rd.
        {"a lead byte at the end after a kanji", run + "\x83\x5C\x83", 43, 1, false},
        // 1 CR LF, 40 digits, CR LF, then 荷重 in UTF-8 (E8 8D B7 E9 87 8D:
        // E8 8D and E9 87 are pairs, B7 katakana, 8D a lead byte at the end):
        // 45 bytes before 荷, the 6th of its bytes is the 51st, on line 3.
        {"UTF-8 after ASCII", "1\r\n" + run + "\r\n荷重", 51, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto whole = direct.decode(c.bytes);
        ASSERT_TRUE(std::holds_alternative<std::size_t>(whole));
        EXPECT_EQ(std::get<std::size_t>(whole) + 1, c.byte);
        EXPECT_EQ(decoded(c.bytes, "x.zud"), refusalAt(c.byte, c.line, c.utf8));
    }
}

// Every pair of bytes that begins beyond ASCII, alone, between ASCII bytes
// and after a double-byte character: read as iconv reads the whole text, or
// refused at the byte where iconv refuses it.
TEST(Cp932Decode, EveryPairOfBytesAsIconvReadsIt) {
    DirectDecode direct;
    ASSERT_TRUE(direct.valid());
    std::size_t mismatches = 0;
    for (int first = 0x80; first <= 0xFF; ++first)
        for (int second = 0; second <= 0xFF; ++second) {
            const std::string pair{static_cast<char>(first), static_cast<char>(second)};
            for (const std::string& text : {pair, "a" + pair + "b", "\x95\x5C" + pair + "\\"}) {
                compareWithIconv(direct, text, mismatches);
            }
        }
    EXPECT_EQ(mismatches, 0u);
}

// Texts made at random (a fixed seed) of ASCII runs of every length up to
// beyond what is copied apart, the characters of code page 932 (every
// double-byte one iconv reads, half-width katakana) and, in some, bytes
// iconv refuses: byte for byte what iconv makes of each whole text, or
// refused at the byte iconv names.
TEST(Cp932Decode, RandomMixesAsIconvReadsThemWhole) {
    DirectDecode direct;
    ASSERT_TRUE(direct.valid());
    std::vector<std::string> pairs;
    for (int lead = 0x81; lead <= 0xFC; ++lead)
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            if (std::holds_alternative<std::string>(direct.decode(pair))) pairs.push_back(pair);
        }
    ASSERT_GT(pairs.size(), 7000u);
    const std::string asciiBytes = "0123456789,.-\"\r\n \\~@[]`{}\t";
    const std::string refusedBytes[] = {"\x80", "\xA0",     "\xFD",     "\xFE",
                                        "\xFF", "\x81\x20", "\x81\x7F", "\x85\x40"};
    std::mt19937 random(20261215);
    const auto below = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::size_t refused = 0;
    std::size_t mismatches = 0;
    for (int t = 0; t < 3000; ++t) {
        std::string text;
        const bool withFault = t % 4 == 3;
        const std::size_t pieces = 1 + below(30);
        for (std::size_t p = 0; p < pieces; ++p) {
            switch (below(withFault ? 5 : 4)) {
                case 0:
                case 1:
                    for (std::size_t k = below(below(2) ? 8 : 80); k > 0; --k)
                        text += asciiBytes[below(asciiBytes.size())];
                    break;
                case 2:
                    for (std::size_t k = 1 + below(4); k > 0; --k)
                        text += pairs[below(pairs.size())];
                    break;
                case 3: text += static_cast<char>(0xA1 + below(0xDF - 0xA1 + 1)); break;
                default: text += refusedBytes[below(std::size(refusedBytes))];
            }
        }
        if (withFault && below(4) == 0) text += static_cast<char>(0x81 + below(0x1F));
        if (compareWithIconv(direct, text, mismatches)) ++refused;
    }
    EXPECT_EQ(mismatches, 0u);
    EXPECT_GT(refused, 300u);  // the faulty texts are refused, most at some byte within
}

}  // namespace
}  // namespace zuv

namespace zuv {
namespace {

// Threads reading at once (a data file read ahead while a window reads a
// report): every thread meets the characters at about the same time and
// each gets what iconv reads of the whole text.
TEST(Cp932Decode, ThreadsReadingAtOnceAgreeWithIconv) {
    DirectDecode direct;
    ASSERT_TRUE(direct.valid());
    std::vector<std::string> texts;
    std::vector<std::string> expected;
    for (int lead = 0x81; lead <= 0xFC; ++lead)
        for (int trail = 0x40; trail <= 0xFC; trail += 3) {
            const std::string text =
                "1,\"" + std::string{static_cast<char>(lead), static_cast<char>(trail)} +
                "\xB1\",\\" + std::string{static_cast<char>(lead), '\x5C'};
            const auto whole = direct.decode(text);
            if (!std::holds_alternative<std::string>(whole)) continue;
            texts.push_back(text);
            expected.push_back(std::get<std::string>(whole));
        }
    ASSERT_GT(texts.size(), 2000u);
    expectEveryThreadConverts(texts, expected, [](const std::string& t) { return fromCp932(t); });
}

}  // namespace
}  // namespace zuv
