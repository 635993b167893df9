#include "data/compact_text.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/cp932.h"
#include "platform/decimal_digits.h"
#include "platform/file_ops.h"
#include "platform/runtime_error.h"
#include "platform/write_behind.h"

namespace zuv::data {

char* putRecordNumber(char* p, int v) {
    *p++ = ' ';
    if (v < 0) *p++ = '-';
    const unsigned magnitude = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
    // Coordinates have at most five digits: counted without a loop.
    std::size_t digits =
        1 + (magnitude >= 10) + (magnitude >= 100) + (magnitude >= 1000) + (magnitude >= 10000);
    for (unsigned bound = 100000; digits < 10 && magnitude >= bound; bound *= 10) ++digits;
    p += digits;
    zuv::putWholeBackwards(p, magnitude);
    return p;
}

namespace {

// The compact form, one entry per line of the text:
//   'T', the length (uint32) and the bytes of a text in code page 932: the
//        line is the text;
//   'R', the command letter, n (one byte) and n numbers (int32 each), then
//        the entry of a text ('T'): the line is the letter, the numbers each
//        after a blank, and that text;
// Each line of the text ends with CR LF.
constexpr char kTextEntry = 'T';
constexpr char kRecordEntry = 'R';
constexpr std::size_t kMostNumbers = 8;  // of a command line
constexpr std::size_t kRoomStep = 4096;  // the compact form grows by at least this

template <class T>
char* putBytes(char* p, T v) {
    std::memcpy(p, &v, sizeof v);
    return p + sizeof v;
}

template <class T>
T takeBytes(std::string_view s, std::size_t& at) {
    T v;
    std::memcpy(&v, s.data() + at, sizeof v);
    at += sizeof v;
    return v;
}

// The text of the compact form `bytes` into `text`.
void layOut(std::string_view bytes, std::string& text) {
    text.clear();
    text.reserve(bytes.size() + bytes.size() / 2);
    std::size_t at = 0;
    while (at < bytes.size()) {
        const char entry = bytes[at++];
        if (entry == kRecordEntry) {
            char line[2 + kMostNumbers * 12];
            char* p = line;
            *p++ = bytes[at++];
            const auto n = static_cast<unsigned char>(bytes[at++]);
            for (unsigned i = 0; i < n; ++i)
                p = putRecordNumber(p, takeBytes<std::int32_t>(bytes, at));
            text.append(line, static_cast<std::size_t>(p - line));
            ++at;  // the text entry that ends the line
        }
        const auto length = takeBytes<std::uint32_t>(bytes, at);
        text.append(bytes.data() + at, length);
        at += length;
        text += "\r\n";
    }
}

// Writes the file of the compact form `bytes` into `file`: on the thread that
// writes behind the work, or on the file's own.
void writeLaidOut(const std::filesystem::path& file, const std::string& bytes) {
    // Each thread keeps the text it lays out files in.
    thread_local std::string text;
    layOut(bytes, text);
    zuv::saveAtomically(file, std::string_view(text), zuv::Durability::Replaceable);
}

[[noreturn, gnu::noinline, gnu::cold]] void throwClosed(const std::filesystem::path& path) {
    throw zuv::RuntimeError(zuv::ErrorKind::FileError,
                            "ファイルは閉じられています: " + path.string());
}

}  // namespace

CompactText::CompactText(std::filesystem::path path)
    : path_(std::move(path)), bytes_(zuv::WriteBehind::takeSpare()) {}

void CompactText::grow(std::size_t n) {
    bytes_.resize(std::max(used_ + n + kRoomStep, bytes_.size() + bytes_.size() / 2));
}

void CompactText::checkOpen() const {
    if (!open_) throwClosed(path_);
}

namespace {

// The entry of a text of `cp932` bytes at `p`.
char* putTextEntry(char* p, std::string_view cp932) {
    *p++ = kTextEntry;
    p = putBytes(p, static_cast<std::uint32_t>(cp932.size()));
    if (!cp932.empty()) std::memcpy(p, cp932.data(), cp932.size());
    return p + cp932.size();
}

}  // namespace

void CompactText::putText(std::string_view utf8) {
    // Plain ASCII, what most texts are, as it stands.
    if (!zuv::cp932_detail::isAscii(utf8)) {
        putConverted(utf8);
        return;
    }
    putTextEntry(room(kTextHead + utf8.size()), utf8);
}

void CompactText::putConverted(std::string_view utf8) {
    thread_local std::string converted;
    converted.clear();
    zuv::appendCp932(converted, utf8, path_.native());
    putTextEntry(room(kTextHead + converted.size()), converted);
}

void CompactText::line(std::string_view utf8) {
    checkOpen();
    putText(utf8);
}

void CompactText::record(char letter, std::initializer_list<int> numbers, std::string_view tail) {
    checkOpen();
    if (numbers.size() > kMostNumbers) throw std::length_error("figure record too long");
    const std::size_t size = 3 + sizeof(std::int32_t) * numbers.size();
    // A tail of plain ASCII (the style and size texts of the commands) goes
    // in with the numbers, in one piece of room.
    const bool ascii = zuv::cp932_detail::isAscii(tail);
    char* p = room(ascii ? size + kTextHead + tail.size() : size);
    *p++ = kRecordEntry;
    *p++ = letter;
    *p++ = static_cast<char>(numbers.size());
    for (const int v : numbers) p = putBytes(p, static_cast<std::int32_t>(v));
    if (ascii) {
        putTextEntry(p, tail);
        return;
    }
    try {
        putConverted(tail);
    } catch (...) {
        used_ -= size;  // nothing of the line is kept
        throw;
    }
}

void CompactText::close() {
    if (!open_) return;
    open_ = false;
    bytes_.resize(used_);
    // Written behind the work, the compact form goes with the write.
    if (!zuv::WriteBehind::hand(path_, bytes_, writeLaidOut)) writeLaidOut(path_, bytes_);
    bytes_ = std::string();
}

}  // namespace zuv::data
