#include "platform/cp932.h"

#include <iconv.h>
#include <sys/mman.h>

#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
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
        out.clear();
        return append(in, out, badOffset);
    }

    // The same, the conversion appended to `out` (which keeps what it held
    // before; after a refusal what follows that is unspecified).
    bool append(std::string_view in, std::string& out, std::size_t& badOffset) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        const std::size_t start = out.size();
        out.resize(start + in.size() * 2 + 16);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char* dst = out.data() + start;
        std::size_t dstLeft = out.size() - start;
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
// Whether bytes are well-formed UTF-8 (iconv refuses any other sequence).
bool isUtf8(std::string_view bytes) {
    thread_local Converter c("UTF-8", "UTF-8");
    std::string out;
    std::size_t bad = 0;
    return c.convert(bytes, out, bad);
}

}  // namespace

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

template <typename Word>
std::uint64_t load(const char* p) {
    Word w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

using cp932_detail::isAscii;

// The code page 932 form of each character of the Basic Multilingual Plane
// met so far, so that a report of many lines converts each distinct
// character through iconv once rather than every line: an entry is 0 (not
// met yet) or length << 16 | second byte << 8 | first byte, the length 1 or
// 2. The encoding keeps no state from one character to the next, so a
// character converts alike alone and within a text.
//
// One table serves every thread (a calculation may write its files from a
// second thread while another converts): the entries are atomic, read and
// filled with relaxed order. Every entry only ever changes from 0 to the one
// value iconv gives for its character, so two threads meeting the same new
// character both store that value, and a reader sees either 0 (and asks
// iconv itself) or the whole entry. The table lies in zero-filled static
// memory, its 64 pages asked of the system together when the first
// character is met: one by one, as the characters of a run meet them, each
// page costs a page fault, on a virtual machine some ten times the cost of
// asking for all of them at once.
using Entry = std::atomic<std::uint32_t>;
static_assert(Entry::is_always_lock_free);
constexpr std::size_t kPage = 4096;
alignas(kPage) Entry gCharTable[0x10000];

void provideTable() {
#ifdef MADV_POPULATE_WRITE
    // Only a request: where the system cannot, each page comes when first met.
    ::madvise(static_cast<void*>(gCharTable), sizeof gCharTable, MADV_POPULATE_WRITE);
#endif
}

// The table entry of code point cp (its UTF-8 form `utf8`), converted
// through iconv when first met; 0 when code page 932 has no form of one or
// two bytes for it.
[[gnu::noinline]] std::uint32_t firstMeeting(std::uint32_t cp, std::string_view utf8) {
    static const bool provided = (provideTable(), true);
    (void)provided;
    thread_local std::string one;  // its room kept from call to call
    std::size_t bad = 0;
    if (!encoder().convert(utf8, one, bad) || one.empty() || one.size() > 2) return 0;
    const std::uint32_t entry =
        static_cast<std::uint32_t>(one.size()) << 16 |
        (one.size() == 2 ? static_cast<std::uint32_t>(static_cast<unsigned char>(one[1])) << 8
                         : 0u) |
        static_cast<unsigned char>(one[0]);
    gCharTable[cp].store(entry, std::memory_order_relaxed);
    return entry;
}

// Writes the code page 932 form of `utf8` to `dst`, which has room for
// utf8.size() + 8 bytes (no character takes more bytes in code page 932 than
// in UTF-8; the 8 more take whole words stored past the end of what is
// kept), and returns its length; npos when a character has no table entry
// (iconv gives it no form of one or two bytes) or the text is not UTF-8 of
// the Basic Multilingual Plane in its shortest form: such a text goes
// through iconv whole, which converts or refuses it. Runs of ASCII move a
// word at a time.
std::size_t convertKnownForms(char* const dst, std::string_view utf8) {
    constexpr std::size_t kFails = std::string_view::npos;
    const char* const src = utf8.data();
    const std::size_t n = utf8.size();
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(src[at]); };
    const auto isContinuation = [](unsigned c) { return (c & 0xC0u) == 0x80u; };
    std::size_t r = 0;
    std::size_t w = 0;
    while (r < n) {
        if (r + 8 <= n) {
            const std::uint64_t word = load<std::uint64_t>(src + r);
            std::memcpy(dst + w, &word, 8);
            const std::uint64_t high = word & kHighBits;
            if (high == 0) {
                r += 8;
                w += 8;
                continue;
            }
            // The ASCII bytes before the first other one are in place.
            std::size_t ascii = 0;
            if constexpr (std::endian::native == std::endian::little)
                ascii = static_cast<std::size_t>(std::countr_zero(high)) / 8;
            else
                while (byte(r + ascii) < 0x80) ++ascii;
            r += ascii;
            w += ascii;
        } else if (byte(r) < 0x80) {
            dst[w++] = src[r++];
            continue;
        }
        // Three bytes (most characters of a report) tried first.
        const unsigned c = byte(r);
        std::uint32_t cp = 0;
        std::size_t length = 0;
        if ((c & 0xF0u) == 0xE0u && r + 2 < n) {
            const unsigned c1 = byte(r + 1);
            const unsigned c2 = byte(r + 2);
            if (((c1 | c2 << 8) & 0xC0C0u) != 0x8080u) return kFails;
            cp = (c & 0x0Fu) << 12 | (c1 & 0x3Fu) << 6 | (c2 & 0x3Fu);
            if (cp < 0x800 || cp - 0xD800u < 0x800u) return kFails;  // overlong, surrogate
            length = 3;
        } else if (c >= 0xC2 && c <= 0xDF && r + 1 < n && isContinuation(byte(r + 1))) {
            cp = (c & 0x1Fu) << 6 | (byte(r + 1) & 0x3Fu);
            length = 2;
        } else {
            return kFails;
        }
        std::uint32_t entry = gCharTable[cp].load(std::memory_order_relaxed);
        if (entry == 0 && (entry = firstMeeting(cp, utf8.substr(r, length))) == 0) return kFails;
        // Both bytes are stored; the second is kept only for a double-byte form.
        dst[w] = static_cast<char>(entry & 0xFF);
        dst[w + 1] = static_cast<char>((entry >> 8) & 0xFF);
        w += entry >> 16;
        r += length;
    }
    return w;
}

}  // namespace

// Composed in `out` itself, in room for the UTF-8 length and a word more, then
// cut to what it took; a text the table does not cover goes through iconv
// whole, which converts or refuses it.
namespace {

// The texts converted last on this thread, for the next that is the same: a
// calculation converts some sixty thousand texts beyond ASCII, of only a few
// thousand kinds (the captions of its columns and the names of its blocks,
// written for every row). A text is kept in the slot its bytes choose, in
// place of the one there; only a text converted without fault is kept.
class RecentTexts {
  public:
    // The bytes of `utf8` in code page 932 when it was kept, else null.
    const std::string* find(std::string_view utf8) const {
        const Slot& slot = slots_[slotOf(utf8)];
        return slot.utf8 == utf8 ? &slot.cp932 : nullptr;
    }
    void keep(std::string_view utf8, std::string_view cp932) {
        if (utf8.size() > kLongest) return;
        Slot& slot = slots_[slotOf(utf8)];
        slot.utf8.assign(utf8);
        slot.cp932.assign(cp932);
    }

  private:
    static constexpr std::size_t kSlots = 1024;
    static constexpr std::size_t kLongest = 96;  // bytes; longer texts seldom come again
    struct Slot {
        std::string utf8, cp932;
    };
    // From the length and the first and last eight bytes (all of a shorter
    // text): texts of one kind differ in their ends more than anywhere.
    static std::size_t slotOf(std::string_view s) {
        std::uint64_t head = 0, tail = 0;
        if (s.size() >= 8) {
            std::memcpy(&head, s.data(), 8);
            std::memcpy(&tail, s.data() + s.size() - 8, 8);
        } else {
            std::memcpy(&head, s.data(), s.size());
        }
        const std::uint64_t h =
            (head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full) ^ s.size();
        return static_cast<std::size_t>(h >> 40) & (kSlots - 1);
    }
    std::array<Slot, kSlots> slots_{};
};

// Made on a thread's first conversion: held in the thread's own storage, its
// 64 KB would be cleared for every thread the program starts, page by page,
// converting or not.
RecentTexts& recentTexts() {
    thread_local std::unique_ptr<RecentTexts> texts;
    if (!texts) texts = std::make_unique<RecentTexts>();
    return *texts;
}

}  // namespace

void cp932_detail::appendConverted(std::string& out, std::string_view utf8,
                                   std::string_view where) {
    RecentTexts& recent = recentTexts();
    if (const std::string* known = recent.find(utf8)) {
        out += *known;
        return;
    }
    // The text is read while `out` grows: a text within `out` is copied first.
    if (!utf8.empty() && !out.empty() && std::less_equal<const char*>()(out.data(), utf8.data()) &&
        std::less<const char*>()(utf8.data(), out.data() + out.size())) {
        const std::string copy(utf8);
        appendConverted(out, copy, where);
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + utf8.size() + 8);
    const std::size_t length = convertKnownForms(out.data() + start, utf8);
    if (length != std::string_view::npos) {
        out.resize(start + length);
        recent.keep(utf8, std::string_view(out).substr(start));
        return;
    }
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
    recent.keep(utf8, converted);
}

std::string toCp932(std::string_view utf8, std::string_view where) {
    std::string out;
    out.reserve(utf8.size());
    appendCp932(out, utf8, where);
    return out;
}

namespace {

// The refusal of bytes that are not code page 932, the first bad one after
// `bad` bytes of the whole text.
[[noreturn]] void refuseBytes(std::string_view cp932, std::size_t bad, std::string_view where) {
    // That byte is the one after them, on the line after the line ends before
    // it (CR LF one end; CR and LF stand only for themselves in code page
    // 932, never as the second byte of a character).
    std::string msg =
        std::to_string(bad + 1) + " バイト目からがシフト JIS（CP932）の文字列ではありません";
    // A file saved again by an editor or a spreadsheet in UTF-8 is the
    // usual cause: said so, the engineer knows how to mend it.
    if (isUtf8(cp932)) msg += "。UTF-8 で保存されています。シフト JIS で保存してください";
    if (!where.empty()) {
        int line = 1;
        for (std::size_t i = 0; i < bad; ++i)
            if (cp932[i] == '\n' ||
                (cp932[i] == '\r' && (i + 1 >= cp932.size() || cp932[i + 1] != '\n')))
                ++line;
        msg += "（ファイル " + std::string(where) + "、" + std::to_string(line) + " 行目）";
    }
    throw RuntimeError(ErrorKind::BadData, msg);
}

// The offset of the first byte from `from` on that is beyond ASCII, or the
// length of the text; thirty-two bytes looked at a time, then eight.
std::size_t nextNonAscii(std::string_view s, std::size_t from) {
    std::size_t i = from;
    for (; i + 32 <= s.size(); i += 32) {
        const char* p = s.data() + i;
        if (((load<std::uint64_t>(p) | load<std::uint64_t>(p + 8) | load<std::uint64_t>(p + 16) |
              load<std::uint64_t>(p + 24)) &
             kHighBits) != 0)
            break;
    }
    for (; i + 8 <= s.size(); i += 8) {
        const std::uint64_t high = load<std::uint64_t>(s.data() + i) & kHighBits;
        if (high == 0) continue;
        if constexpr (std::endian::native == std::endian::little)
            return i + static_cast<std::size_t>(std::countr_zero(high)) / 8;
        break;
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
    return i;
}

// Whether a byte of code page 932 opens a character of two bytes.
constexpr bool isLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// The UTF-8 form of each character of code page 932 read so far, as iconv
// reads it alone: the encoding keeps no state from one character to the
// next, so a character reads alike alone and within a text. An entry is 0
// (not read yet) or length << 24 | third byte << 16 | second << 8 | first,
// the length 1 to 3. The single bytes 0x80 to 0xFF come first, then the
// double-byte characters, lead byte by lead byte, each with the second
// bytes 0x40 to 0xFC. Shared by every thread as the table of the other
// direction is, and for the same reasons safe: an entry only ever changes
// from 0 to the one value iconv gives for its character.
constexpr std::size_t kSingleBytes = 0x80;
constexpr unsigned kFirstTrail = 0x40;
constexpr unsigned kLastTrail = 0xFC;
constexpr std::size_t kTrails = kLastTrail - kFirstTrail + 1;
constexpr std::size_t kLeads = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);
Entry gReadTable[kSingleBytes + kLeads * kTrails];
constexpr std::size_t kNoEntry = static_cast<std::size_t>(-1);

// The entry of the character of `length` bytes at `p`; kNoEntry for a
// second byte outside 0x40..0xFC (no character of code page 932).
std::size_t readEntryOf(const unsigned char* p, std::size_t length) {
    if (length == 1) return p[0] - 0x80u;
    if (p[1] < kFirstTrail || p[1] > kLastTrail) return kNoEntry;
    const std::size_t lead = p[0] <= 0x9F ? p[0] - 0x81u : p[0] - 0xE0u + (0x9F - 0x81 + 1);
    return kSingleBytes + lead * kTrails + (p[1] - kFirstTrail);
}

// The entry of the character `bytes`, read through iconv when first met; 0
// when iconv reads no character of one to three UTF-8 bytes from them.
[[gnu::noinline]] std::uint32_t firstReading(std::size_t entry, std::string_view bytes) {
    thread_local std::string one;  // its room kept from call to call
    std::size_t bad = 0;
    if (!decoder().convert(bytes, one, bad) || one.empty() || one.size() > 3) return 0;
    std::uint32_t value = static_cast<std::uint32_t>(one.size()) << 24;
    for (std::size_t k = 0; k < one.size(); ++k)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(one[k])) << (8 * k);
    gReadTable[entry].store(value, std::memory_order_relaxed);
    return value;
}

}  // namespace

// A data file and its companion are tens of kilobytes of digits and commas
// with a few captions in Japanese: the ASCII runs are copied as they stand
// (code page 932 holds 0x00 to 0x7F byte for byte) and each character
// beyond ASCII is taken from the table of iconv's readings. A character
// begins at a byte beyond ASCII; one that begins with a lead byte takes the
// next byte too, which may lie in the ASCII range (表 is 0x95 0x5C, ソ 0x83
// 0x5C). Where iconv reads no character alone (0x80, 0xA0, 0xFD to 0xFF, a
// lead byte without a fitting second, or at the very end) it is asked of
// those bytes and refuses them as it refuses them within the whole text.
std::string fromCp932(std::string_view cp932, std::string_view where) {
    if (isAscii(cp932)) return std::string(cp932);
    const std::size_t n = cp932.size();
    const auto* const bytes = reinterpret_cast<const unsigned char*>(cp932.data());
    std::string out;
    out.reserve(n + n / 4);
    std::size_t at = 0;
    while (at < n) {
        const std::size_t ascii = nextNonAscii(cp932, at);
        out.append(cp932.data() + at, ascii - at);
        at = ascii;
        while (at < n && bytes[at] >= 0x80) {
            const std::size_t length = isLeadByte(bytes[at]) && at + 1 < n ? 2 : 1;
            const std::size_t entry = readEntryOf(bytes + at, length);
            std::uint32_t value =
                entry == kNoEntry ? 0 : gReadTable[entry].load(std::memory_order_relaxed);
            if (value == 0 && entry != kNoEntry)
                value = firstReading(entry, cp932.substr(at, length));
            if (value == 0) {
                // No character iconv reads alone: it names the fault.
                std::size_t bad = 0;
                if (!decoder().append(cp932.substr(at, length), out, bad))
                    refuseBytes(cp932, at + bad, where);
                at += length;
                continue;
            }
            const char utf8[3] = {static_cast<char>(value & 0xFF),
                                  static_cast<char>((value >> 8) & 0xFF),
                                  static_cast<char>((value >> 16) & 0xFF)};
            out.append(utf8, value >> 24);
            at += length;
        }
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
