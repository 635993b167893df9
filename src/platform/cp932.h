// Code page 932 (the Japanese Windows code page) is the encoding of every file
// the system reads or writes. Inside the program texts are UTF-8; they are
// converted here and nowhere else (iconv "CP932"), so the characters the
// reports rely on that strict Shift_JIS lacks (Ⅰ Ⅱ Ⅲ, ～ U+FF5E, － U+FF0D,
// ①, half-width katakana and ･) round-trip.
//
// iconv is the one authority on what code page 932 holds: toward code page
// 932 each character of the Basic Multilingual Plane is asked of it once per
// process and its bytes kept in a table, which every later text reads. The
// functions may run on several threads at once: the table is shared, its
// entries atomic (see cp932.cpp), and each thread has its own iconv
// descriptors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zuv {

// UTF-8 text -> CP932 bytes. A character that code page 932 cannot hold is a
// RuntimeError(BadData) whose message names the text and `where` (the file).
std::string toCp932(std::string_view utf8, std::string_view where = {});
// The same, appended to `out` (nothing appended when it throws).
inline void appendCp932(std::string& out, std::string_view utf8, std::string_view where = {});

// CP932 bytes -> UTF-8 text. Bytes that are not valid CP932 are a
// RuntimeError(BadData) naming the first of them, counted from 1, and, when
// `where` names a file, the file and the line of that byte.
std::string fromCp932(std::string_view cp932, std::string_view where = {});

// Length of a UTF-8 text in CP932 bytes, i.e. its width in display columns
// (full-width 2, half-width 1). Throws like toCp932 for unencodable text.
std::size_t cp932Length(std::string_view utf8);

namespace cp932_detail {

// Code page 932 holds the ASCII range byte for byte (0x00 to 0x7F), as
// UTF-8 does: such a text needs no conversion. The bytes are tested a word
// at a time, a short text in two overlapping loads.
inline bool isAscii(std::string_view s) {
    const auto load = [&](std::size_t at, auto word) {
        std::memcpy(&word, s.data() + at, sizeof word);
        return static_cast<std::uint64_t>(word);
    };
    const std::size_t n = s.size();
    std::uint64_t bits = 0;
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8) bits |= load(i, std::uint64_t{});
        bits |= load(n - 8, std::uint64_t{});
    } else if (n >= 4) {
        bits = load(0, std::uint32_t{}) | load(n - 4, std::uint32_t{});
    } else if (n >= 2) {
        bits = load(0, std::uint16_t{}) | load(n - 2, std::uint16_t{});
    } else if (n == 1) {
        bits = static_cast<unsigned char>(s[0]);
    }
    return (bits & 0x8080808080808080ull) == 0;
}

// appendCp932 for a text with a byte beyond ASCII.
void appendConverted(std::string& out, std::string_view utf8, std::string_view where);

}  // namespace cp932_detail

// Plain ASCII, what most calls of a report's writers carry, is appended here
// at once.
inline void appendCp932(std::string& out, std::string_view utf8, std::string_view where) {
    if (cp932_detail::isAscii(utf8))
        out.append(utf8);
    else
        cp932_detail::appendConverted(out, utf8, where);
}

}  // namespace zuv
