#include "platform/file_ops.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/runtime_error.h"
#include "platform/save_journal.h"
#include "platform/utf8_text.h"
#include "platform/write_behind.h"
#include "platform/written_lines.h"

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

namespace {

// The characters of a UTF-8 text as utf8Characters splits them, as views.
std::vector<std::string_view> characterViews(std::string_view s) {
    std::vector<std::string_view> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Two characters the same, ASCII letters without case.
bool sameCharacter(std::string_view a, std::string_view b) {
    if (a.size() == 1 && b.size() == 1) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(a[0]) == lower(b[0]);
    }
    return a == b;
}

}  // namespace

bool matchPattern(std::string_view name, std::string_view pattern) {
    const std::vector<std::string_view> n = characterViews(name), p = characterViews(pattern);
    // Greedy matching with backtracking to the last star.
    std::size_t i = 0, j = 0, star = std::string::npos, mark = 0;
    while (i < n.size()) {
        if (j < p.size() && (p[j] == "?" || sameCharacter(p[j], n[i]))) {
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

namespace {

// Calls f(entry) for each entry of `folder`; a folder that cannot be read,
// or read on, ends the walk early without an exception.
template <class F>
void eachEntry(const fs::path& folder, F f) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (!f(*it)) return;
}

// Calls f(at, entry) for each entry of `folder` but "." and "..", in the
// order the folder gives them, until f returns false; `at` is the folder,
// open, for a closer look at an entry. Read by name, with the type the folder
// gives: a folder of hundreds of figures is listed after each report. A
// folder that cannot be read (a missing one, a file, one that may not be
// read) gives none: no other look at it is needed first.
template <class F>
void eachName(const fs::path& folder, F f) {
    DIR* const dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int at = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        if (!f(at, *e)) break;
    }
    ::closedir(dir);
}

// The names in `folder` matching `pattern` whose entry `keep(at, entry)`
// accepts, sorted.
template <class Keep>
std::vector<std::string> namesMatching(const fs::path& folder, std::string_view pattern,
                                       Keep keep) {
    std::vector<std::string> names;
    eachName(folder, [&](int at, const dirent& e) {
        if (matchPattern(e.d_name, pattern) && keep(at, e)) names.emplace_back(e.d_name);
        return true;
    });
    std::sort(names.begin(), names.end());
    return names;
}

// A regular file, or a link to one, as a regular file's status would tell.
bool isRegularFile(int at, const dirent& e) {
    if (e.d_type != DT_UNKNOWN && e.d_type != DT_LNK) return e.d_type == DT_REG;
    struct stat st {};
    return ::fstatat(at, e.d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

// Anything but a folder, the entry itself: a link is not what it names.
bool isNoFolder(int at, const dirent& e) {
    if (e.d_type != DT_UNKNOWN) return e.d_type != DT_DIR;
    struct stat st {};
    return ::fstatat(at, e.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode);
}

}  // namespace

std::vector<std::string> listNamesMatching(const fs::path& folder, std::string_view pattern) {
    const std::string patterns[] = {std::string(pattern)};
    return std::move(listNamesMatchingEach(folder, patterns).front());
}

std::vector<std::vector<std::string>> listNamesMatchingEach(const fs::path& folder,
                                                            std::span<const std::string> patterns) {
    // The files this thread handed over to be written are listed as written
    // without waiting for them (a write that fails stops the run anyway);
    // taken before the folder is read, which then holds every other file.
    const std::vector<std::string> handed = WriteBehind::pendingNamesIn(folder);
    std::vector<std::vector<std::string>> lists(patterns.size());
    eachName(folder, [&](int at, const dirent& e) {
        std::optional<bool> regular;  // asked once, of a name some pattern matches
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            if (!matchPattern(e.d_name, patterns[i])) continue;
            if (!regular) regular = isRegularFile(at, e);
            if (*regular) lists[i].emplace_back(e.d_name);
        }
        return true;
    });
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        std::vector<std::string>& names = lists[i];
        for (const std::string& name : handed)
            if (matchPattern(name, patterns[i])) names.push_back(name);
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
    }
    return lists;
}

std::vector<fs::path> listMatching(const fs::path& folder, std::string_view pattern) {
    const std::vector<std::string> names = listNamesMatching(folder, pattern);
    // In one folder the paths sort as their names do.
    std::vector<fs::path> found;
    found.reserve(names.size());
    for (const std::string& name : names) found.push_back(folder / name);
    return found;
}

namespace {

// The names in `folder` to which `place(at, entry)` gives a place (0, 1, ...;
// -1 for none), `at` the folder, open, for a closer look at the entry: in the
// order of their places and, within one place, of their names. A folder that
// cannot be read gives none.
template <class Place>
std::vector<std::string> namesByPlace(const fs::path& folder, Place place) {
    std::vector<std::pair<int, std::string>> found;
    eachName(folder, [&](int at, const dirent& e) {
        if (const int p = place(at, e); p >= 0) found.emplace_back(p, e.d_name);
        return true;
    });
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    names.reserve(found.size());
    for (auto& f : found) names.push_back(std::move(f.second));
    return names;
}

}  // namespace

int deleteMatching(const fs::path& folder, std::string_view pattern) {
    // What it deletes is looked for with every file handed over there written.
    WriteBehind::awaitFolder(folder);
    return deleteListed(folder, namesMatching(folder, pattern, isNoFolder));
}

int deleteListed(const fs::path& folder, std::span<const std::string> names) {
    int count = 0;
    for (const std::string& name : names) {
        const fs::path p = folder / name;
        // remove answers false without an error for a name that is gone.
        std::error_code ec;
        fs::remove(p, ec);
        if (ec) {
            // Another account's file in a shared folder: whom to ask.
            std::string whose;
            struct stat st {};
            if (::lstat(p.c_str(), &st) == 0 && othersInStickyFolder(folder, st))
                whose = "。" + askOwnerText(st);
            throw RuntimeError(
                ErrorKind::FileError,
                "ファイル " + p.string() + " を削除できません（" + ec.message() + "）" + whose);
        }
        ++count;
    }
    return count;
}

namespace {

// Whether the exact name stands, as the standard library's exists() tells
// it from the look: a look that failed for a size beyond the system's
// counts (EOVERFLOW) found something all the same.
bool standsThere(const PathLook& look) { return look.error == 0 || look.error == EOVERFLOW; }

}  // namespace

std::optional<fs::path> findCaseInsensitive(const fs::path& folder, std::string_view name) {
    std::optional<PathLook> look;
    return findCaseInsensitive(folder, name, look);
}

std::optional<fs::path> findCaseInsensitive(const fs::path& folder, std::string_view name,
                                            std::optional<PathLook>& look) {
    WriteBehind::awaitFolder(folder);
    fs::path exact = folder / fs::path(std::string(name));
    const PathLook exactLook = lookAtNow(exact);
    look.reset();
    if (standsThere(exactLook)) {
        look = exactLook;
        return exact;
    }
    const std::vector<std::string> want = foldedCodePoints(name);
    std::optional<fs::path> found;
    eachName(folder, [&](int, const dirent& e) {
        if (foldedCodePoints(e.d_name) == want) found = folder / e.d_name;
        return !found;
    });
    // The exact name listed though nothing stands there: a link that leads
    // nowhere, which the look told already.
    if (found && found->filename() == exact.filename()) look = exactLook;
    return found;
}

std::vector<std::optional<fs::path>> findEachCaseInsensitive(const fs::path& folder,
                                                             std::span<const std::string> names) {
    WriteBehind::awaitFolder(folder);
    std::vector<std::optional<fs::path>> found(names.size());
    std::vector<std::vector<std::string>> want(names.size());
    std::size_t sought = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        fs::path exact = folder / fs::path(names[i]);
        if (standsThere(lookAtNow(exact))) {
            found[i] = std::move(exact);
        } else {
            want[i] = foldedCodePoints(names[i]);
            if (!want[i].empty()) ++sought;
        }
    }
    if (sought == 0) return found;
    // The first entry of the folder's order that matches each name sought.
    eachName(folder, [&](int, const dirent& e) {
        std::optional<std::vector<std::string>> folded;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (found[i] || want[i].empty()) continue;
            if (!folded) folded = foldedCodePoints(e.d_name);
            if (*folded != want[i]) continue;
            found[i] = folder / e.d_name;
            --sought;
        }
        return sought > 0;
    });
    return found;
}

std::vector<fs::path> caseVariants(const fs::path& folder, std::string_view name) {
    WriteBehind::awaitFolder(folder);
    std::vector<fs::path> found;
    const std::vector<std::string> want = foldedCodePoints(name);
    eachName(folder, [&](int, const dirent& e) {
        if (foldedCodePoints(e.d_name) == want) found.push_back(folder / e.d_name);
        return true;
    });
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<fs::path> existingInAnyCase(const fs::path& path) {
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    auto found = findCaseInsensitive(folder, path.filename().string());
    if (!found || found->filename() == path.filename()) return found;
    const std::vector<fs::path> variants = caseVariants(folder, path.filename().string());
    if (variants.size() > 1) {
        std::string names;
        for (const fs::path& v : variants) names += (names.empty() ? "「" : "」と「") + v.string();
        throw RuntimeError(ErrorKind::FileError,
                           "ファイル" + names + "」は名前の大文字・小文字だけが違い、どちらが " +
                               path.filename().string() +
                               " のものか決められません（一方を削除するか名前を変えてください）");
    }
    return found;
}

FileState fileStateOf(const struct stat& st) {
    return FileState{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

std::optional<FileState> regularFileState(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return fileStateOf(st);
}

std::string normalKey(const fs::path& path) {
    const std::string& s = path.native();
    const bool plain = s.find("//") == std::string::npos && s.find("/.") == std::string::npos &&
                       !s.starts_with(".");
    return plain ? s : path.lexically_normal().native();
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

namespace {

constexpr std::string_view kTempMark = ".tmp";

// The process's number, as the names of its temporary files carry it:
// asked of the system once (a call for each of the hundreds of files a run
// writes), and anew in a child made by fork.
std::atomic<pid_t> gProcessId{0};

void forgetProcessId() { gProcessId.store(0, std::memory_order_relaxed); }

pid_t processId() {
    pid_t id = gProcessId.load(std::memory_order_relaxed);
    if (id == 0) {
        static const bool watched = ::pthread_atfork(nullptr, nullptr, forgetProcessId) == 0;
        id = ::getpid();
        if (watched) gProcessId.store(id, std::memory_order_relaxed);
    }
    return id;
}

fs::path folderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// The longest name a folder holds, in bytes.
constexpr std::size_t kLongestName = NAME_MAX;
// What a temporary's name adds to its stem at most: the mark, the process
// number (7 digits) and "_keep" with a serial (10 digits), and to spare.
constexpr std::size_t kTemporarySuffixRoom = 32;

// The name the temporaries of `target` begin with: the target's own name,
// cut where that name is so long that a temporary's name would pass the
// longest a folder holds (at a character's start), so that a file whose own
// name fits is saved.
std::string temporaryStem(const fs::path& target) {
    std::string name = target.filename().string();
    if (name.size() + kTemporarySuffixRoom <= kLongestName) return name;
    std::size_t keep = kLongestName - kTemporarySuffixRoom;
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    name.resize(keep);
    return name;
}

// The path of a temporary of `target` whose name ends with `suffix`.
fs::path temporaryPath(const fs::path& target, const std::string& suffix) {
    fs::path p = target;
    p.replace_filename(temporaryStem(target) + std::string(kTempMark) + suffix);
    return p;
}

// The name a temporary "<name>.tmp<pid>_<n>" is the temporary of, when its
// process no longer runs (a write that was killed); nothing for any other
// name, or for a temporary of a process that runs.
std::optional<std::string_view> staleTemporaryOf(std::string_view name) {
    const auto mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    const std::string_view rest = name.substr(mark + kTempMark.size());
    const auto underscore = rest.find('_');
    if (underscore == std::string_view::npos || underscore == 0) return std::nullopt;
    if (!std::all_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(underscore),
                     [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const long pid = std::strtol(std::string(rest.substr(0, underscore)).c_str(), nullptr, 10);
    if (pid > 0 && !(::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
        return std::nullopt;
    return name.substr(0, mark);
}

// Removes the temporary files "<name>.tmp<pid>_<n>" of `target` whose
// process has ended: what a killed save of this account left behind, its
// own files and the second names it kept of `beside`, the file that stood
// under the target's name (isOwnKeptFile). Another account's are left to
// it: what its killed save left may be the only copy of its version of the
// file.
void removeStaleTemporaries(const fs::path& target, const struct stat* beside) {
    const std::string stem = temporaryStem(target);
    eachEntry(folderOf(target), [&](const fs::directory_entry& e) {
        const std::string name = e.path().filename().string();
        if (name.compare(0, stem.size(), stem) != 0) return true;
        if (staleTemporaryOf(name) == std::optional<std::string_view>(stem)) {
            struct stat st {};
            std::error_code rm;
            if (::lstat(e.path().c_str(), &st) == 0 && isOwnKeptFile(st, beside))
                fs::remove(e.path(), rm);
        }
        return true;
    });
}

// removeStaleTemporaries beside the file that stands under the target's
// name now.
void removeStaleTemporaries(const fs::path& target) {
    struct stat now {};
    removeStaleTemporaries(target, ::lstat(target.c_str(), &now) == 0 ? &now : nullptr);
}

// Whether `name` is the name of a temporary of a target whose temporaries
// begin with `stem`: "<stem>.tmp<digits>_<rest>".
bool isTemporaryName(std::string_view name, std::string_view stem) {
    if (name.size() <= stem.size() + kTempMark.size() || !name.starts_with(stem)) return false;
    std::string_view rest = name.substr(stem.size());
    if (!rest.starts_with(kTempMark)) return false;
    rest.remove_prefix(kTempMark.size());
    const auto underscore = rest.find('_');
    return underscore != std::string_view::npos && underscore > 0 &&
           std::all_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(underscore),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// One temporary file of a save, removed unless it was renamed.
struct Temporary {
    fs::path target, path;
    bool renamed = false;
    bool known = false;  // `written` holds the file's state after the write
    struct stat written {};
    // What stood under the target's name when the write began (`stood`).
    bool stood = false;
    struct stat found {};
    ~Temporary() {
        if (renamed || path.empty()) return;
        std::error_code ec;
        fs::remove(path, ec);
    }
};

[[noreturn]] void saveFailed(const fs::path& target, const std::string& why) {
    throw RuntimeError(ErrorKind::FileError,
                       "ファイル " + target.string() + " に書き込めません: " + why);
}

}  // namespace

fs::path saveJournalPath(const fs::path& target) {
    fs::path p = target;
    p.replace_filename(temporaryStem(target) + ".saving");
    return p;
}

void removeEndedTemporaries(const fs::path& target, const struct stat* beside) {
    removeStaleTemporaries(target, beside);
}

bool isOwnKeptFile(const struct stat& kept, const struct stat* beside) {
    if (!S_ISREG(kept.st_mode)) return false;
    if (kept.st_uid == ::geteuid()) return true;
    return beside != nullptr && S_ISREG(beside->st_mode) && kept.st_dev == beside->st_dev &&
           kept.st_ino == beside->st_ino;
}

std::vector<fs::path> temporariesOf(const fs::path& target) {
    const std::string stem = temporaryStem(target);
    const fs::path folder = folderOf(target);
    std::vector<fs::path> found;
    eachName(folder, [&](int at, const dirent& e) {
        struct stat st {};
        if (isTemporaryName(e.d_name, stem) &&
            ::fstatat(at, e.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            found.push_back(folder / e.d_name);
        return true;
    });
    std::sort(found.begin(), found.end());
    return found;
}

bool stickyFolderKeeps(uid_t who, const struct stat& folder, const struct stat& st) {
    return who != 0 && (folder.st_mode & S_ISVTX) != 0 && st.st_uid != who && folder.st_uid != who;
}

bool othersInStickyFolder(const fs::path& folder, const struct stat& st) {
    struct stat at {};
    return ::stat(folder.c_str(), &at) == 0 && stickyFolderKeeps(::geteuid(), at, st);
}

std::string accountName(uid_t uid) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[1024];
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return found->pw_name;
    return std::to_string(uid);
}

std::optional<uid_t> ownerOf(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return st.st_uid;
}

std::string askOwnerText(const struct stat& st, std::string_view when) {
    const std::string owner = accountName(st.st_uid);
    return "このファイルはユーザー " + owner +
           " のもので、共有フォルダ（スティッキービット付き）にあるため、他のユーザーは削除できませ"
           "ん。" +
           std::string(when) + owner + " に削除を依頼してください";
}

namespace {

// Why a folder takes no new file (its permissions, a read-only file
// system), or nothing.
std::optional<std::string> folderRefusesFiles(const fs::path& folder) {
    if (::access(folder.c_str(), W_OK | X_OK) == 0) return std::nullopt;
    const int why = errno;
    if (why == ENOENT) return std::nullopt;  // told by what tries to write there
    std::string text = "フォルダ " + folder.string() + " に書き込めません（" + std::strerror(why);
    if (why == EROFS) text += "。読み取り専用のファイルシステムです";
    return text + "）";
}

// What a refused file is: a user's own file (a data file, its companion),
// or an output of a calculation, which the run writes anew.
enum class Replaced { UsersFile, Output };

// Why a save could not replace `target` (`old` what stands under its name,
// or nullptr for nothing), or nothing: a folder or any other kind of file
// under its name, another user's file in a folder with the sticky bit, a
// file that may not be written, a folder that takes no new file.
std::optional<std::string> whyUnreplaceable(const fs::path& target, const struct stat* old,
                                            Replaced kind) {
    const bool replacing = old != nullptr;
    const bool link = replacing && S_ISLNK(old->st_mode);
    // A folder (or a pipe, a device) under the target's name is no file a
    // rename may replace: refused before anything is written, so that a pair
    // saved together never has one file replaced and the other refused.
    if (replacing && S_ISDIR(old->st_mode)) return "同じ名前のフォルダがあります";
    if (replacing && !link && !S_ISREG(old->st_mode)) return "ファイルではありません";
    // The temporary file is made in the folder: one that takes none is the
    // folder's fault, whatever the file.
    if (auto refused = folderRefusesFiles(folderOf(target))) return refused;
    // In a folder with the sticky bit only the owner of a file (or link), or
    // of the folder, may replace it, whatever its write permission: the
    // rename would be refused after the other files of the save had been
    // replaced. Only the owner can help: an output is theirs to delete.
    if (replacing && othersInStickyFolder(folderOf(target), *old)) {
        if (kind == Replaced::Output) return askOwnerText(*old);
        return "このファイルはユーザー " + accountName(old->st_uid) +
               " のもので、共有フォルダ（スティッキービット付き）にあるため、他のユーザーは置き換"
               "えられません";
    }
    if (replacing && S_ISREG(old->st_mode)) {
        // A file that may not be written is not replaced by a save either.
        // Another account's is told as theirs: its owner, not this user, may
        // make it writable. An output the run writes anew, in a folder where
        // this user may delete it, may be deleted.
        const bool writable =
            ::access(target.c_str(), W_OK) == 0 && (::geteuid() != 0 || (old->st_mode & 0222) != 0);
        if (!writable && old->st_uid != ::geteuid()) {
            std::string text = "このファイルはユーザー " + accountName(old->st_uid) +
                               " のもので、このユーザーには書き込めません";
            if (kind == Replaced::Output)
                text += "。計算で新しく書き直すファイルなので、削除してかまいません";
            return text;
        }
        if (!writable) return "読み取り専用のファイルです";
    }
    return std::nullopt;
}

// Refuses `target` as whyUnreplaceable tells, before anything is written.
void refuseUnreplaceable(const fs::path& target, const struct stat* old) {
    if (const auto why = whyUnreplaceable(target, old, Replaced::UsersFile))
        saveFailed(target, *why);
}

}  // namespace

std::optional<std::string> whySaveCannotReplace(const fs::path& target) {
    struct stat st {};
    const bool there = ::lstat(target.c_str(), &st) == 0;
    return whyUnreplaceable(target, there ? &st : nullptr, Replaced::UsersFile);
}

namespace {

// How many names taken already a new temporary file passes over before it
// gives up.
constexpr int kTakenNamesPassed = 1000;

// Writes the whole of `bytes` into a new temporary file beside `target`,
// with the mode and owner of the existing target, and flushes it to disk
// unless `flush` is false.
void writeTemporary(Temporary& t, std::string_view bytes, bool flush = true) {
    static std::atomic<unsigned> serial{0};
    // What stands under the target's name itself, as the rename will find
    // it. A link standing there (one planted in a work folder, or a data file
    // linked alone) is replaced as a link: what it leads to, a file or a
    // folder elsewhere, a device, is neither written nor asked about, and
    // its mode and owner are not the new file's.
    struct stat old {};
    const bool replacing = ::lstat(t.target.c_str(), &old) == 0;
    refuseUnreplaceable(t.target, replacing ? &old : nullptr);
    t.stood = replacing;
    t.found = old;
    // A name taken already is passed over for the next: a temporary that a
    // killed write of another account left in a shared folder, when its
    // process had the number this process has now, is not this write's, and
    // in a folder with the sticky bit no one but that account may delete it.
    int fd = -1;
    for (int passed = 0;; ++passed) {
        t.path =
            temporaryPath(t.target, std::to_string(processId()) + "_" + std::to_string(serial++));
        fd = ::open(t.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST || passed == kTakenNamesPassed) break;
    }
    if (fd < 0) {
        t.path.clear();  // nothing was created
        saveFailed(t.target,
                   std::string("フォルダに書き込めません（") + std::strerror(errno) + "）");
    }
    struct Closer {
        int fd;
        ~Closer() {
            if (fd >= 0) ::close(fd);
        }
    } closer{fd};
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            saveFailed(t.target,
                       std::string("書き込みに失敗しました（") + std::strerror(errno) + "）");
        done += static_cast<std::size_t>(n);
    }
    if (replacing && S_ISREG(old.st_mode)) {
        // The owner first (it may clear set-id bits), then the mode; an owner
        // the process may not give (another user's file) stays the process's.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, -1, old.st_gid);
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            saveFailed(t.target,
                       std::string("属性を設定できません（") + std::strerror(errno) + "）");
    }
    // The bytes reach the disk before the name does: after a crash the target
    // holds either the old or the whole new contents, never an empty file.
    if (flush && ::fsync(fd) != 0) saveFailed(t.target, "ディスクへの書き出しに失敗しました");
    t.known = WrittenLines::recording() && ::fstat(fd, &t.written) == 0;
    const int rc = ::close(fd);
    closer.fd = -1;
    if (rc != 0) saveFailed(t.target, "ファイルを閉じられません");
}

// Added to a refusal of what would stop a run half way, told before the run
// deletes or writes anything.
constexpr std::string_view kNothingChanged = "（作業フォルダの中はまだ何も変えていません）";

// An entry of a folder that the deletion of some patterns would stop at:
// one this process may not delete (`why`), or a folder under a matching name
// (no `why`), which the deletion passes over.
struct Obstacle {
    std::size_t place = 0;  // the first pattern its name matches
    std::string name;
    std::optional<std::string> why;
    bool operator<(const Obstacle& o) const {
        return place != o.place ? place < o.place : name < o.name;
    }
};

// The obstacles in `folder` to the deletion of `patterns`, in the order
// deleteMatchingAny would come to them: by the first pattern each matches,
// then by name.
std::vector<Obstacle> obstaclesOf(const fs::path& folder, std::span<const std::string> patterns) {
    WriteBehind::awaitFolder(folder);
    const std::optional<std::string> folderRefused = folderRefusesFiles(folder);
    std::vector<Obstacle> found;
    eachName(folder, [&](int at, const dirent& e) {
        const auto first =
            std::find_if(patterns.begin(), patterns.end(),
                         [&](const std::string& p) { return matchPattern(e.d_name, p); });
        if (first == patterns.end()) return true;
        struct stat st {};
        if (::fstatat(at, e.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) return true;  // gone
        const auto place = static_cast<std::size_t>(first - patterns.begin());
        if (S_ISDIR(st.st_mode))
            found.push_back({place, e.d_name, std::nullopt});
        else if (folderRefused)
            found.push_back({place, e.d_name, folderRefused});
        else if (othersInStickyFolder(folder, st))
            found.push_back({place, e.d_name, askOwnerText(st)});
        return true;
    });
    std::sort(found.begin(), found.end());
    return found;
}

[[noreturn]] void deletionRefused(const fs::path& p, const std::string& why) {
    throw RuntimeError(ErrorKind::FileError, "ファイル " + p.string() + " を削除できません: " +
                                                 why + std::string(kNothingChanged));
}

}  // namespace

void refuseUndeletable(const fs::path& folder, std::span<const std::string> patterns) {
    // A folder under a matching name is not deleted.
    for (const Obstacle& o : obstaclesOf(folder, patterns))
        if (o.why) deletionRefused(folder / o.name, *o.why);
}

void refuseUnwritableOutputs(const fs::path& folder, std::span<const std::string> deleted,
                             std::span<const std::string> replaced) {
    // A folder under an output's name is where the run would write it.
    for (const Obstacle& o : obstaclesOf(folder, deleted)) {
        if (o.why) deletionRefused(folder / o.name, *o.why);
        saveFailed(folder / o.name, "同じ名前のフォルダがあります");
    }
    for (const std::string& name : replaced) {
        const fs::path p = folder / name;
        struct stat st {};
        const bool there = ::lstat(p.c_str(), &st) == 0;
        if (const auto why = whyUnreplaceable(p, there ? &st : nullptr, Replaced::Output))
            saveFailed(p, *why + std::string(kNothingChanged));
    }
}

fs::path linkedFile(const fs::path& path) {
    // As many links in a row as the system itself follows before it calls
    // the chain a loop.
    constexpr int kMostLinks = 40;
    fs::path p = path;
    for (int i = 0; i < kMostLinks; ++i) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)) || ec) return p;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec || to.empty()) return p;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return path;
}

namespace {

std::atomic<SaveStepHook> gSaveStepHook{nullptr};

// Calls the hook of the tests, when one is set, at a step of a save that
// keeps a journal.
void saveStep(const fs::path& journal, std::size_t replaced) {
    if (journal.empty()) return;
    if (const SaveStepHook hook = gSaveStepHook.load(std::memory_order_relaxed)) hook(replaced);
}

}  // namespace

void setSaveStepHook(SaveStepHook hook) { gSaveStepHook.store(hook, std::memory_order_relaxed); }

void saveTogether(std::initializer_list<SaveItem> items) {
    saveTogether(std::span<const SaveItem>(items.begin(), items.size()));
}

namespace {

// Whether two targets of a save are one name: the same name in the same
// folder once the folder's links and "." or ".." are resolved. A target is
// the name a rename replaces: a link standing there is itself, not what it
// leads to.
bool sameName(const fs::path& a, const fs::path& b) {
    const auto resolved = [](const fs::path& p) {
        std::error_code ec;
        const fs::path folder = fs::weakly_canonical(folderOf(p), ec);
        return ec ? p.lexically_normal() : folder / p.filename();
    };
    return resolved(a) == resolved(b);
}

}  // namespace

void saveTogether(std::span<const SaveItem> items) { saveTogether(items, fs::path()); }

void saveTogether(std::span<const SaveItem> items, const fs::path& journal,
                  const JournalReading& reading) {
    // After the files handed over before it, as it would have been.
    WriteBehind::await();
    // Two files of one save that lead to one file (a link of one name to the
    // file of another): the later would replace the earlier, whose contents
    // would then be in no file. Refused before anything is written.
    for (std::size_t a = 0; a < items.size(); ++a)
        for (std::size_t b = a + 1; b < items.size(); ++b)
            if (sameName(items[a].target, items[b].target)) {
                const SaveItem& later = items[b];
                const fs::path& named = later.linkName.empty() ? later.target : later.linkName;
                saveFailed(named, (later.linkName.empty()
                                       ? std::string()
                                       : "リンク先の " + later.target.string() + " は") +
                                      "同じ保存で書き込むファイル " + items[a].target.string() +
                                      " と同じファイルです");
            }
    std::vector<Temporary> temps(items.size());
    std::size_t i = 0;
    for (const SaveItem& item : items) {
        temps[i].target = item.target;
        // With a journal, what a killed save left may be the only copy of
        // one save's version of a file: it goes once this save has ended.
        if (journal.empty()) removeStaleTemporaries(item.target);
        ++i;
    }
    // Every file whole on the disk before any target changes.
    i = 0;
    for (const SaveItem& item : items) writeTemporary(temps[i++], item.bytes);
    // Each target to be replaced gets a second name until every rename is
    // done: replacing a name then frees no blocks, which on some file systems
    // (ext4 mounted with discard) takes milliseconds, so the renames follow
    // one another within microseconds. The second names are removed at the
    // end, or by the next save after a kill.
    // A target with neither a second name nor its absence known (the link
    // refused) cannot be put back.
    static std::atomic<unsigned> keepSerial{0};
    std::vector<Temporary> keep(temps.size());
    std::vector<bool> absent(temps.size(), false);
    for (std::size_t k = 0; k < temps.size(); ++k) {
        const fs::path name = temporaryPath(
            temps[k].target, std::to_string(processId()) + "_keep" + std::to_string(keepSerial++));
        if (::link(temps[k].target.c_str(), name.c_str()) == 0)
            keep[k].path = name;
        else
            absent[k] = errno == ENOENT;
    }
    // The journal of the save, on the disk before any target changes: under
    // its first name, or a spare while strays stand under those before.
    const JournalBegun begun =
        journal.empty() ? JournalBegun{} : beginSaveJournal(journal, items, reading);
    saveStep(journal, 0);
    // Then the renames, back to back. One that the system refuses (a file
    // marked append-only, which no permission tells beforehand) puts the
    // targets replaced before it back as they were, from their second names,
    // so that no target is left new beside old ones.
    for (std::size_t k = 0; k < temps.size(); ++k) {
        Temporary& t = temps[k];
        std::error_code ec;
        fs::rename(t.path, t.target, ec);
        if (ec) {
            std::string why = ec.message();
            bool allBack = true;
            for (std::size_t j = 0; j < k; ++j) {
                std::error_code back;
                if (!keep[j].path.empty()) {
                    fs::rename(keep[j].path, temps[j].target, back);
                    if (!back) keep[j].renamed = true;
                } else if (absent[j]) {
                    fs::remove(temps[j].target, back);
                } else {
                    back = std::make_error_code(std::errc::operation_not_permitted);
                }
                if (back) {
                    allBack = false;
                    why += "。" + temps[j].target.string() + " は新しい内容に置き換わっています";
                }
            }
            if (!journal.empty()) {
                // Every target put back: the journal goes, unless it told of
                // an earlier save, which the targets are as it left them
                // (the line of this one finds them as they were before it).
                if (allBack) {
                    std::error_code ignored;
                    if (!begun.linesBefore) fs::remove(begun.path, ignored);
                } else {
                    // Targets of two saves: the journal tells the next
                    // reader, and every version stays where it names it.
                    for (Temporary& kept : temps) kept.renamed = true;
                    for (Temporary& kept : keep) kept.renamed = true;
                }
            }
            saveFailed(t.target, why);
        }
        t.renamed = true;
        saveStep(journal, k + 1);
    }
    if (!journal.empty()) {
        endSaveJournal(begun.path);
        // The second names of this save, then what killed saves left: of
        // this account, or second names of the file this save replaced,
        // which its own second name kept no more than they do.
        keep.clear();
        for (const Temporary& t : temps)
            removeStaleTemporaries(t.target, t.stood ? &t.found : nullptr);
    }
    i = 0;
    for (const SaveItem& item : items) {
        const Temporary& t = temps[i++];
        if (t.known) WrittenLines::replaced(t.target, item.bytes, t.written);
    }
    // The renames themselves are made durable with their folders; a folder
    // that cannot be synced (some network file systems) does not undo a
    // complete write.
    std::vector<fs::path> folders;
    for (const Temporary& t : temps)
        if (std::find(folders.begin(), folders.end(), folderOf(t.target)) == folders.end())
            folders.push_back(folderOf(t.target));
    for (const fs::path& f : folders) syncPath(f, O_RDONLY | O_DIRECTORY);
}

namespace {

void saveReplaceable(const fs::path& target, std::string_view bytes) {
    Temporary t;
    t.target = target;
    writeTemporary(t, bytes, false);
    std::error_code ec;
    fs::rename(t.path, t.target, ec);
    if (ec) saveFailed(t.target, ec.message());
    t.renamed = true;
    if (t.known) WrittenLines::replaced(t.target, bytes, t.written);
}

void saveReplaceableBehind(const fs::path& target, const std::string& bytes) {
    saveReplaceable(target, bytes);
}

}  // namespace

void saveAtomically(const fs::path& target, std::string_view bytes, Durability durability) {
    if (durability == Durability::Durable) {
        saveTogether({SaveItem{target, bytes}});
        return;
    }
    // Written behind the work where the thread has a WriteBehind.
    if (WriteBehind::active()) {
        std::string copy(bytes);
        WriteBehind::hand(target, copy, saveReplaceableBehind);
    } else {
        saveReplaceable(target, bytes);
    }
}

void saveAtomically(const fs::path& target, std::string& bytes, Durability durability) {
    if (durability == Durability::Replaceable &&
        WriteBehind::hand(target, bytes, saveReplaceableBehind))
        return;
    saveAtomically(target, std::string_view(bytes), durability);
}

namespace {

// A temporary file of `folder` (`at`, open) that a write of a file whose
// name matches one of `patterns` left behind when its process was killed,
// and that this process may delete. Only the files a write made: a link or
// a folder under such a name is no temporary of this system's. Another
// account's in a folder with the sticky bit, which only that account may
// delete, stays: it is no output, and no write of this process takes its
// name (writeTemporary passes over a name that is taken).
bool isStaleTemporary(const fs::path& folder, int at, const dirent& e,
                      std::span<const std::string> patterns) {
    const auto of = staleTemporaryOf(e.d_name);
    if (!of || std::none_of(patterns.begin(), patterns.end(),
                            [&](const std::string& p) { return matchPattern(*of, p); }))
        return false;
    struct stat st {};
    return ::fstatat(at, e.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
           !othersInStickyFolder(folder, st);
}

}  // namespace

int deleteStaleTemporaries(const fs::path& folder, std::span<const std::string> patterns) {
    WriteBehind::awaitFolder(folder);
    const auto stale = [&](int at, const dirent& e) {
        return isStaleTemporary(folder, at, e, patterns);
    };
    return deleteListed(folder, namesMatching(folder, "*", stale));
}

int deleteMatchingAny(const fs::path& folder, std::span<const std::string> patterns,
                      std::span<const std::string> temporariesOf) {
    WriteBehind::awaitFolder(folder);
    const int temporaries = static_cast<int>(patterns.size());
    // An entry goes with the first pattern it matches, as the deletion of
    // that pattern would take it before the next is looked for; a folder
    // matches none, and is no temporary file either.
    const auto place = [&](int at, const dirent& e) {
        for (std::size_t i = 0; i < patterns.size(); ++i)
            if (matchPattern(e.d_name, patterns[i]))
                return isNoFolder(at, e) ? static_cast<int>(i) : -1;
        return isStaleTemporary(folder, at, e, temporariesOf) ? temporaries : -1;
    };
    return deleteListed(folder, namesByPlace(folder, place));
}

}  // namespace zuv
