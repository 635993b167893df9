#include "platform/cp932.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/runtime_error.h"
#include "platform/utf8_text.h"

namespace zuv {

namespace {

// One conversion descriptor per direction and thread; iconv keeps shift state
// per descriptor, so each conversion starts by resetting it.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw RuntimeError(ErrorKind::FileError, std::string("文字コードの変換 ") + from +
                                                         " → " + to +
                                                         " がこのシステムでは使えません");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; on an unconvertible or invalid sequence returns false and
    // sets `badOffset` to the offset in `in` where it starts.
    bool convert(std::string_view in, std::string& out, std::size_t& badOffset) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        out.clear();
        out.resize(in.size() * 2 + 16);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char* dst = out.data();
        std::size_t dstLeft = out.size();
        while (srcLeft > 0) {
            std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            if (r != static_cast<std::size_t>(-1)) break;
            if (errno == E2BIG) {
                std::size_t used = out.size() - dstLeft;
                out.resize(out.size() * 2);
                dst = out.data() + used;
                dstLeft = out.size() - used;
                continue;
            }
            badOffset = in.size() - srcLeft;
            return false;
        }
        out.resize(out.size() - dstLeft);
        return true;
    }

  private:
    iconv_t cd_;
};

Converter& encoder() {
    thread_local Converter c("CP932", "UTF-8");
    return c;
}
Converter& decoder() {
    thread_local Converter c("UTF-8", "CP932");
    return c;
}

}  // namespace

namespace {

// Code page 932 holds the ASCII range byte for byte (0x00 to 0x7F), as
// UTF-8 does: such a text needs no conversion.
bool isAscii(std::string_view s) {
    const auto highBits = [&](std::size_t at) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + at, 8);
        return w & 0x8080808080808080ull;
    };
    if (s.size() < 8) {
        for (const char c : s)
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        return true;
    }
    // Eight bytes at a time, the last eight (overlapping) for the rest.
    for (std::size_t i = 0; i + 8 <= s.size(); i += 8)
        if (highBits(i)) return false;
    return highBits(s.size() - 8) == 0;
}

// The code page 932 form of each character of the Basic Multilingual Plane
// met so far on this thread, so that a report of many lines converts each
// distinct character through iconv once rather than every line: an entry is
// 0 (not met yet) or kKnown | length << 16 | bytes. The encoding keeps no
// state from one character to the next, so a character converts alike alone
// and within a text. Allocated (zeroed) on first use only.
constexpr std::uint32_t kKnown = 1u << 24;
using CharTable = std::array<std::uint32_t, 0x10000>;

CharTable& charTable() {
    thread_local std::unique_ptr<CharTable> table(new CharTable{});
    return *table;
}

// The code point of the two- or three-byte UTF-8 sequence at s[i] (length n
// set), or -1 when it is not one in its shortest form (no surrogates): such
// a text goes through iconv whole.
long bmpCodePoint(std::string_view s, std::size_t i, std::size_t& n) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const auto cont = [&](std::size_t k) { return i + k < s.size() && (b(k) & 0xC0) == 0x80; };
    const unsigned char c = b(0);
    if (c >= 0xC2 && c <= 0xDF && cont(1)) {
        n = 2;
        return static_cast<long>(((c & 0x1Fu) << 6) | (b(1) & 0x3Fu));
    }
    if (c >= 0xE0 && c <= 0xEF && cont(1) && cont(2)) {
        n = 3;
        const long cp =
            static_cast<long>(((c & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu));
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
        return cp;
    }
    return -1;
}

// The table entry of code point cp, converted through iconv when first met;
// 0 when code page 932 has no form of one or two bytes for it.
[[gnu::noinline]] std::uint32_t firstMeeting(CharTable& table, long cp, std::string_view utf8) {
    std::string one;
    std::size_t bad = 0;
    if (!encoder().convert(utf8, one, bad) || one.empty() || one.size() > 2) return 0;
    return table[static_cast<std::size_t>(cp)] =
               kKnown | static_cast<std::uint32_t>(one.size()) << 16 |
               static_cast<unsigned char>(one[0]) << 8 |
               (one.size() == 2 ? static_cast<unsigned char>(one[1]) : 0u);
}

// Appends the code page 932 form of `utf8` to `out`; false (out as it was)
// when a character has none or the text is not valid UTF-8 in the forms
// above. No character takes more bytes in code page 932 than in UTF-8, so a
// short text is composed on the stack and appended whole.
bool appendKnownForms(std::string& out, std::string_view utf8) {
    char local[256];
    std::string longer;
    if (utf8.size() > sizeof local) longer.resize(utf8.size());
    char* const begin = utf8.size() > sizeof local ? longer.data() : local;
    char* p = begin;
    CharTable& table = charTable();
    for (std::size_t i = 0; i < utf8.size();) {
        const char c = utf8[i];
        if (static_cast<unsigned char>(c) < 0x80) {
            *p++ = c;
            ++i;
            continue;
        }
        std::size_t n = 0;
        const long cp = bmpCodePoint(utf8, i, n);
        if (cp < 0) return false;
        std::uint32_t e = table[static_cast<std::size_t>(cp)];
        if (e == 0 && (e = firstMeeting(table, cp, utf8.substr(i, n))) == 0) return false;
        *p++ = static_cast<char>((e >> 8) & 0xFF);
        if (((e >> 16) & 0xFF) == 2) *p++ = static_cast<char>(e & 0xFF);
        i += n;
    }
    out.append(begin, static_cast<std::size_t>(p - begin));
    return true;
}

}  // namespace

namespace {

// appendCp932 for a text with a byte beyond ASCII, kept apart so that the
// plain ASCII texts that most calls write take a short way.
[[gnu::noinline]] void appendConverted(std::string& out, std::string_view utf8,
                                       std::string_view where) {
    const std::size_t start = out.size();
    if (appendKnownForms(out, utf8)) return;
    out.resize(start);
    std::string converted;
    std::size_t bad = 0;
    if (!encoder().convert(utf8, converted, bad)) {
        std::string msg = "文字列 \"" + std::string(utf8) + "\" の文字 \"" +
                          utf8Left(utf8.substr(bad), 1) + "\" はシフト JIS（CP932）で書けません";
        if (!where.empty()) msg += "（ファイル " + std::string(where) + "）";
        throw RuntimeError(ErrorKind::BadData, msg);
    }
    out += converted;
}

}  // namespace

void appendCp932(std::string& out, std::string_view utf8, std::string_view where) {
    if (isAscii(utf8)) {
        out.append(utf8);
        return;
    }
    appendConverted(out, utf8, where);
}

std::string toCp932(std::string_view utf8, std::string_view where) {
    std::string out;
    out.reserve(utf8.size());
    appendCp932(out, utf8, where);
    return out;
}

std::string fromCp932(std::string_view cp932, std::string_view where) {
    if (isAscii(cp932)) return std::string(cp932);
    std::string out;
    std::size_t bad = 0;
    if (!decoder().convert(cp932, out, bad)) {
        std::string msg =
            std::to_string(bad) + " バイト目からがシフト JIS（CP932）の文字列ではありません";
        if (!where.empty()) msg += "（ファイル " + std::string(where) + "）";
        throw RuntimeError(ErrorKind::BadData, msg);
    }
    return out;
}

std::size_t cp932Length(std::string_view utf8) {
    // ASCII is one byte in both; only convert when something else is present.
    if (isAscii(utf8)) return utf8.size();
    thread_local std::string bytes;  // its room kept from call to call
    bytes.clear();
    appendCp932(bytes, utf8);
    return bytes.size();
}

}  // namespace zuv
