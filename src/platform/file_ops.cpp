#include "platform/file_ops.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/runtime_error.h"
#include "platform/utf8_text.h"

namespace fs = std::filesystem;

namespace zuv {

namespace {

// The characters of a UTF-8 text with ASCII letters folded to lower case.
std::vector<std::string> foldedCodePoints(std::string_view s) {
    std::vector<std::string> out = utf8Characters(s);
    for (std::string& c : out)
        if (c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z') c[0] = static_cast<char>(c[0] - 'A' + 'a');
    return out;
}

// fsync of a file or folder opened with `flags`; false when it cannot be done.
bool syncPath(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

bool matchPattern(std::string_view name, std::string_view pattern) {
    std::vector<std::string> n = foldedCodePoints(name), p = foldedCodePoints(pattern);
    // Greedy matching with backtracking to the last star.
    std::size_t i = 0, j = 0, star = std::string::npos, mark = 0;
    while (i < n.size()) {
        if (j < p.size() && (p[j] == "?" || p[j] == n[i])) {
            ++i;
            ++j;
        } else if (j < p.size() && p[j] == "*") {
            star = j++;
            mark = i;
        } else if (star != std::string::npos) {
            j = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == "*") ++j;
    return j == p.size();
}

std::vector<fs::path> listMatching(const fs::path& folder, std::string_view pattern) {
    std::error_code ec;
    std::vector<fs::path> found;
    if (!fs::is_directory(folder, ec)) return found;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        if (!e.is_regular_file(ec)) continue;
        if (matchPattern(e.path().filename().string(), pattern)) found.push_back(e.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

int deleteMatching(const fs::path& folder, std::string_view pattern) {
    std::vector<fs::path> doomed = listMatching(folder, pattern);
    std::error_code ec;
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
    std::vector<std::string> want = foldedCodePoints(name);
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

void saveAtomically(const fs::path& target, std::string_view bytes, Durability durability) {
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
    // The bytes reach the disk before the name does: after a crash the target
    // holds either the old or the whole new contents, never an empty file.
    const bool durable = durability == Durability::Durable;
    if (durable && !syncPath(temp, O_RDONLY)) fail("flushing to disk failed");
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) fail(ec.message());
    // The rename itself is made durable with the folder; a folder that cannot
    // be synced (some network file systems) does not undo a complete write.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (durable) syncPath(folder, O_RDONLY | O_DIRECTORY);
}

}  // namespace zuv
