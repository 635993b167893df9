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
#include <string>
#include <string_view>

namespace zuv {

// UTF-8 text -> CP932 bytes. A character that code page 932 cannot hold is a
// RuntimeError(BadData) whose message names the text and `where` (the file).
std::string toCp932(std::string_view utf8, std::string_view where = {});
// The same, appended to `out` (nothing appended when it throws).
void appendCp932(std::string& out, std::string_view utf8, std::string_view where = {});

// CP932 bytes -> UTF-8 text. Bytes that are not valid CP932 are a
// RuntimeError(BadData) naming `where` and the byte offset.
std::string fromCp932(std::string_view cp932, std::string_view where = {});

// Length of a UTF-8 text in CP932 bytes, i.e. its width in display columns
// (full-width 2, half-width 1). Throws like toCp932 for unencodable text.
std::size_t cp932Length(std::string_view utf8);

}  // namespace zuv
