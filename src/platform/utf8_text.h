// Character-wise handling of the UTF-8 texts inside the program: the
// original counted and cut texts by characters (Len, Left, Right, Mid), so
// routines that do so work on whole characters, never on bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

// The characters of a UTF-8 text, each as its own byte sequence.
std::vector<std::string> utf8Characters(std::string_view text);

// Number of characters (Len).
std::size_t utf8Length(std::string_view text);

// The first / last n characters (Left, Right); the whole text when shorter.
std::string utf8Left(std::string_view text, std::size_t n);
std::string utf8Right(std::string_view text, std::size_t n);

// Characters from 1-based position `start`, at most `count` of them (Mid).
std::string utf8Mid(std::string_view text, std::size_t start,
                    std::size_t count = std::string::npos);

}  // namespace zuv
