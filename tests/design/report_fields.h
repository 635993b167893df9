// A field of a report (.pdt) read as a test reads it: the lines of the
// report, a line that opens the part to look in, and the block after it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace zuv::test {

// The field `code` of the first block `block` after the line `after`,
// searched from line `from`, without its leading blanks; "" when there is
// none.
inline std::string fieldAfter(const std::vector<std::string>& lines, std::size_t from,
                              const std::string& after, const std::string& block,
                              const std::string& code) {
    auto it = std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), after);
    it = std::find(it, lines.end(), "$0  " + block);
    if (it == lines.end()) return "";
    for (++it; it < lines.end() && it->rfind("$", 0) != 0; ++it)
        if (it->rfind(code + "  ", 0) == 0) {
            std::string v = it->substr(code.size() + 2);
            v.erase(0, v.find_first_not_of(' '));
            return v;
        }
    return "";
}

}  // namespace zuv::test
