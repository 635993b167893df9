// What a folder holds, as the tests of interrupted saves compare it before
// and after a step: its entries with their bytes, and the temporaries a
// killed save keeps beside the files.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"

namespace zuv::test {

// The temporaries of the files of `folder` (what a killed save keeps
// beside them: the second names of the old files, the new contents not yet
// renamed in).
inline std::vector<std::filesystem::path> temporariesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> kept;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().find(".tmp") != std::string::npos)
            kept.push_back(e.path());
    return kept;
}

// Every entry of `folder` but `except`, by name, with its bytes ("folder"
// for a folder).
inline std::map<std::string, std::string> entriesWithBytes(const std::filesystem::path& folder,
                                                           std::string_view except = {}) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name != except)
            out[name] = e.is_directory() ? std::string("folder") : fileBytes(e.path());
    }
    return out;
}

}  // namespace zuv::test
