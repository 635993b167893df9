// The comparison K2.pdt prints before a bottom-slab figure for each span
// whose design load was compared with its real loads (the block 完底比.pfm),
// as the report's lines hold it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/text_file.h"

namespace zuv::test {

// The fields of the comparison block of K2.pdt that stands before the
// reference line of `figure` and whose title names `span`: code -> value
// as printed, trimmed; empty when there is none.
inline std::map<std::string, std::string> comparisonBefore(const std::filesystem::path& k2,
                                                           const std::string& figure,
                                                           const std::string& span) {
    const std::vector<std::string> lines = readTextLines(k2);
    const auto ref = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.rfind("$0 ", 0) == 0 && l.find(figure) != std::string::npos;
    });
    std::map<std::string, std::string> fields;
    for (auto l = ref; l != lines.begin();) {
        --l;
        if (*l != "$0  完底比.pfm") continue;
        for (auto f = l + 1; f != ref && f->rfind("$", 0) != 0; ++f) {
            const std::string value = f->substr(4);
            const auto b = value.find_first_not_of(' ');
            fields[f->substr(0, 2)] = b == std::string::npos ? "" : value.substr(b);
        }
        if (fields["00"].find(span) != std::string::npos) return fields;
        fields.clear();
    }
    return fields;
}

}  // namespace zuv::test
