// A file changed by hand after it was saved: one figure of it changed in
// place, as an editor that writes over the file does. The file keeps its
// name, its inode (so a second name of it changes with it) and its owner;
// only one byte changes: the first digit from the middle of the file on
// (a figure of some value, not the version at its head nor the mark at its
// end) goes one up (a 9 one down). A digit byte stands for a digit alone
// in code page 932 text: the second byte of a double-byte character is
// never 0x30-0x39.
#pragma once

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace zuv::test {

// False when the file holds no digit, or cannot be read.
inline bool oneDigitChangedInPlace(const std::filesystem::path& file) {
    std::string bytes = fileBytes(file);
    const std::size_t at = bytes.find_first_of("0123456789", bytes.size() / 2);
    if (at == std::string::npos) return false;
    bytes[at] = bytes[at] == '9' ? '8' : static_cast<char>(bytes[at] + 1);
    writeBytes(file, bytes);
    return fileBytes(file) == bytes;
}

}  // namespace zuv::test
