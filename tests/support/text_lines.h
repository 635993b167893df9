// Test files given as their lines: each line is written by the system's own
// text writer, in code page 932 and ended by CR LF as every writer of the
// system ends it, so a test states the lines a damaged file holds rather than
// its bytes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/text_file.h"

namespace zuv::test {

inline void writeLines(const std::filesystem::path& p, const std::vector<std::string>& lines) {
    TextFileWriter out(p, Durability::Replaceable);
    for (const std::string& l : lines) out.writeLine(l);
    out.close();
}

}  // namespace zuv::test
