/*
 * Splits, counts and cuts UTF-8 text by whole characters, taking each character's byte length from
 * its lead byte alone; utf8Left and utf8Right both go through utf8Mid, which walks the text once
 * to find the byte range of the characters asked for.
 */
#include "platform/utf8_text.h"

#include <algorithm>

namespace zuv {

namespace {
// A byte below 0xC0, including a stray continuation byte, counts as a one-byte character.
std::size_t sequenceLength(unsigned char c) {
    return c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
}
}  // namespace

std::vector<std::string> utf8Characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = sequenceLength(static_cast<unsigned char>(text[i]));
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string utf8Mid(std::string_view text, std::size_t start, std::size_t count) {
    // The characters taken (index start to start + count - 1, counted from 1)
    // lie together: found by their bytes, without splitting the text.
    std::size_t from = std::string_view::npos;
    std::size_t to = text.size();
    std::size_t index = 1;
    for (std::size_t i = 0; i < text.size(); ++index) {
        // Example: utf8Mid("aéb", 2, 1) skips 'a' (index 1), starts at byte 1 with 'é', and stops
        // at 'b' (byte 3), giving "é".
        const bool taken = index >= start && (count == std::string::npos || index < start + count);
        if (taken && from == std::string_view::npos) from = i;
        if (!taken && from != std::string_view::npos) {
            to = i;
            break;
        }
        // Clamped so a sequence cut short at the end cannot move i past the text.
        i += std::min(sequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    }
    if (from == std::string_view::npos) return {};
    return std::string(text.substr(from, to - from));
}

std::string utf8Left(std::string_view text, std::size_t n) { return utf8Mid(text, 1, n); }

std::string utf8Right(std::string_view text, std::size_t n) {
    std::size_t len = utf8Length(text);
    // Example: with 5 characters and n = 2, the cut starts at character 4.
    return n >= len ? std::string(text) : utf8Mid(text, len - n + 1);
}

}  // namespace zuv
