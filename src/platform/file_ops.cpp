#include "platform/file_ops.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/runtime_error.h"

namespace fs = std::filesystem;

namespace zuv {

namespace {

// Code points of a UTF-8 text; ASCII letters folded to lower case.
std::vector<char32_t> foldedCodePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        std::size_t n;
        if (c < 0x80) { cp = c; n = 1; }
        else if (c >= 0xF0) { cp = c & 0x07; n = 4; }
        else if (c >= 0xE0) { cp = c & 0x0F; n = 3; }
        else if (c >= 0xC0) { cp = c & 0x1F; n = 2; }
        else { cp = c; n = 1; }
        for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        if (cp >= 'A' && cp <= 'Z') cp = cp - 'A' + 'a';
        out.push_back(cp);
        i += n;
    }
    return out;
}

}  // namespace

bool matchPattern(std::string_view name, std::string_view pattern) {
    std::vector<char32_t> n = foldedCodePoints(name), p = foldedCodePoints(pattern);
    // Greedy matching with backtracking to the last star.
    std::size_t i = 0, j = 0, star = std::string::npos, mark = 0;
    while (i < n.size()) {
        if (j < p.size() && (p[j] == U'?' || p[j] == n[i])) {
            ++i;
            ++j;
        } else if (j < p.size() && p[j] == U'*') {
            star = j++;
            mark = i;
        } else if (star != std::string::npos) {
            j = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == U'*') ++j;
    return j == p.size();
}

int deleteMatching(const fs::path& folder, std::string_view pattern) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return 0;
    std::vector<fs::path> doomed;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        if (!e.is_regular_file(ec)) continue;
        if (matchPattern(e.path().filename().string(), pattern)) doomed.push_back(e.path());
    }
    int count = 0;
    for (const auto& p : doomed) {
        if (!fs::remove(p, ec) || ec)
            throw RuntimeError(ErrorKind::FileError, "cannot delete the file " + p.string());
        ++count;
    }
    return count;
}

std::optional<fs::path> findCaseInsensitive(const fs::path& folder, std::string_view name) {
    std::error_code ec;
    fs::path exact = folder / fs::path(std::string(name));
    if (fs::exists(exact, ec)) return exact;
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    std::vector<char32_t> want = foldedCodePoints(name);
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        if (foldedCodePoints(e.path().filename().string()) == want) return e.path();
    }
    return std::nullopt;
}

fs::path companionPath(const fs::path& file, std::string_view ext) {
    std::string e(ext);
    if (!e.empty() && e[0] != '.') e.insert(e.begin(), '.');
    fs::path wanted = file;
    wanted.replace_extension(e);
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    if (auto found = findCaseInsensitive(folder, wanted.filename().string())) {
        return file.parent_path().empty() ? found->filename() : *found;
    }
    return wanted;
}

void saveAtomically(const fs::path& target, std::string_view bytes) {
    static std::atomic<unsigned> serial{0};
    fs::path temp = target;
    temp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(serial++);
    auto fail = [&](const std::string& why) {
        std::error_code ec;
        fs::remove(temp, ec);
        throw RuntimeError(ErrorKind::FileError,
                           "cannot write the file " + target.string() + ": " + why);
    };
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) fail("the folder cannot be written");
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) fail("writing failed");
        out.close();
        if (!out) fail("closing failed");
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) fail(ec.message());
}

}  // namespace zuv
