#include "platform/save_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <map>

#include "platform/record_file.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"

namespace fs = std::filesystem;

namespace zuv {

namespace {

constexpr std::string_view kJournalMark = "ZUV-SAVE";
constexpr int kJournalVersion = 1;
// A journal holds a line for each save begun and not ended: a few lines.
constexpr std::uintmax_t kJournalMaxBytes = 1u << 20;
// The most files one save may name.
constexpr int kMostItems = 64;

}  // namespace

ContentId contentIdOf(std::string_view bytes) {
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    return {static_cast<long long>(bytes.size()),
            static_cast<std::uint32_t>(::crc32_z(::crc32_z(0L, Z_NULL, 0), data, bytes.size()))};
}

ContentId contentIdOfFile(const fs::path& path) {
    constexpr ContentId kNoFile{-1, 0}, kNoRegularFile{-2, 0};
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? kNoFile : kNoRegularFile;
    if (!S_ISREG(st.st_mode)) return kNoRegularFile;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return kNoRegularFile;
    std::array<unsigned char, 1 << 16> buffer{};
    uLong crc = ::crc32_z(0L, Z_NULL, 0);
    long long size = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return kNoRegularFile;
        }
        if (n == 0) break;
        crc = ::crc32_z(crc, buffer.data(), static_cast<std::size_t>(n));
        size += n;
    }
    ::close(fd);
    return {size, static_cast<std::uint32_t>(crc)};
}

namespace {

[[noreturn]] void notAJournal(const RecordReader& in, int line, const std::string& why) {
    throw RuntimeError(ErrorKind::BadData, in.name() + " の " + std::to_string(line) +
                                               " 行目: " + why +
                                               "（保存が途中で中断されたことを記録するファイル"
                                               "として読めません）");
}

// A whole number item of the journal within [low, high].
long long readWhole(RecordReader& in, double low, double high, const char* what) {
    const int line = in.lineNumber();
    if (in.eof()) notAJournal(in, line, std::string(what) + "がありません");
    const double v = in.readNumberAlone([&] { return in.readDouble(); });
    if (!(v >= low && v <= high) || v != std::floor(v))
        notAJournal(in, line, std::string(what) + "が正しくありません");
    return static_cast<long long>(v);
}

ContentId readContentId(RecordReader& in) {
    ContentId id;
    id.size = readWhole(in, -2, 9007199254740992.0, "ファイルの長さ");
    id.crc = static_cast<std::uint32_t>(readWhole(in, 0, 4294967295.0, "CRC"));
    return id;
}

bool isRole(std::string_view role) {
    return !role.empty() && role.size() <= 16 && std::all_of(role.begin(), role.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

void appendId(std::string& line, const ContentId& id) {
    line += "," + std::to_string(id.size) + "," + std::to_string(id.crc);
}

// fsync of a folder, so that the renames in it are on the disk; a folder
// that cannot be synced (some network file systems) is passed over.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

fs::path folderOfFile(const fs::path& p) {
    return p.has_parent_path() ? p.parent_path() : fs::path(".");
}

}  // namespace

std::vector<JournalEntry> readSaveJournal(const fs::path& journal) {
    RecordReader in(journal, kJournalMaxBytes);
    if (in.readString() != kJournalMark) notAJournal(in, 1, "見出しが \"ZUV-SAVE\" ではありません");
    if (readWhole(in, 0, 1e9, "版") != kJournalVersion)
        notAJournal(in, 1, "このシステムの知らない版です");
    std::vector<JournalEntry> entries;
    while (!in.onlyBlankLinesFollow()) {
        const int line = in.lineNumber();
        const long long count = readWhole(in, 1, kMostItems, "ファイルの数");
        JournalEntry entry;
        for (long long i = 0; i < count; ++i) {
            if (in.eof()) notAJournal(in, line, "ファイルの項目が足りません");
            JournalItem item;
            item.role = in.readString();
            if (!isRole(item.role)) notAJournal(in, line, "ファイルの種類が正しくありません");
            item.before = readContentId(in);
            item.after = readContentId(in);
            entry.push_back(std::move(item));
        }
        if (!in.lastItemEndedLine() && !in.eof())
            notAJournal(in, line, "行の終わりに余分な項目があります");
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool beginSaveJournal(const fs::path& journal, std::span<const SaveItem> items) {
    std::string bytes;
    struct stat st {};
    const bool before = ::lstat(journal.c_str(), &st) == 0;
    if (before) {
        // The lines of saves that did not end stay: this save's line goes
        // below them.
        bytes = readFileBytes(journal, kJournalMaxBytes);
        if (!bytes.empty() && !bytes.ends_with("\r\n")) bytes += "\r\n";
    }
    if (bytes.empty())
        bytes = "\"" + std::string(kJournalMark) + "\"," + std::to_string(kJournalVersion) + "\r\n";
    std::string line = std::to_string(items.size());
    for (const SaveItem& item : items) {
        if (!isRole(item.role))
            throw RuntimeError(ErrorKind::InvalidArgument, "保存の記録 " + journal.string() + ": " +
                                                               item.target.string() +
                                                               " の種類がありません");
        line += ",\"" + std::string(item.role) + "\"";
        appendId(line, contentIdOfFile(item.target));
        appendId(line, contentIdOf(item.bytes));
    }
    bytes += line + "\r\n";
    saveAtomically(journal, bytes);
    return before;
}

void endSaveJournal(const fs::path& journal) {
    // A journal left (a folder that no longer lets it go) tells a whole set
    // of files: the last save's line finds each holding what it wrote.
    std::error_code ignored;
    fs::remove(journal, ignored);
}

namespace {

using Contents = std::map<std::string, ContentId, std::less<>>;

struct Verdict {
    enum class Kind { Whole, Mixed, Unknown } kind = Kind::Whole;
    std::size_t entry = 0;                  // the save concerned (Mixed, Unknown)
    std::vector<std::string> unknownRoles;  // Unknown: the roles of the files changed since
};

// The state of files holding `held` (by role) after the saves of `entries`
// before `count`: the latest save that replaced anything decides. It left
// them whole when every file holds what it wrote; a save that replaced
// nothing leaves the files as the saves before it left them.
Verdict judge(const std::vector<JournalEntry>& entries, std::size_t count, const Contents& held) {
    for (std::size_t j = count; j-- > 0;) {
        bool allAfter = true, allBefore = true;
        std::vector<std::string> unknown;
        for (const JournalItem& item : entries[j]) {
            const auto it = held.find(item.role);
            if (it == held.end()) {
                unknown.push_back(item.role);
                allAfter = allBefore = false;
                continue;
            }
            const ContentId& c = it->second;
            allAfter = allAfter && c == item.after;
            allBefore = allBefore && c == item.before;
            if (c != item.after && c != item.before) unknown.push_back(item.role);
        }
        if (allAfter) return {};
        if (allBefore) continue;
        if (!unknown.empty()) return {Verdict::Kind::Unknown, j, std::move(unknown)};
        return {Verdict::Kind::Mixed, j, {}};
    }
    return {};
}

// The temporary of `target` that holds `content`, when one does.
std::optional<fs::path> keptWith(const fs::path& target, const ContentId& content) {
    if (!content.isFile()) return std::nullopt;
    for (const fs::path& candidate : temporariesOf(target)) {
        std::error_code ec;
        const auto size = fs::file_size(candidate, ec);
        if (!ec && static_cast<long long>(size) == content.size &&
            contentIdOfFile(candidate) == content)
            return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<InterruptedSave> judgeSaveJournal(
    const fs::path& journal,
    const std::function<std::optional<fs::path>(std::string_view role)>& fileOf) {
    // A folder that cannot be looked into is told by the reading of the
    // files themselves, in their own names.
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(journal, ec).type();
    if (ec || type == fs::file_type::not_found) return std::nullopt;
    const std::vector<JournalEntry> entries = readSaveJournal(journal);
    // Each file the journal names, looked at once.
    Contents held;
    std::map<std::string, fs::path, std::less<>> paths;
    for (const JournalEntry& entry : entries)
        for (const JournalItem& item : entry) {
            if (paths.count(item.role) || held.count(item.role)) continue;
            if (const auto file = fileOf(item.role)) {
                paths[item.role] = *file;
                held[item.role] = contentIdOfFile(*file);
            }
        }
    const Verdict v = judge(entries, entries.size(), held);
    if (v.kind == Verdict::Kind::Whole) return std::nullopt;

    InterruptedSave s;
    s.journal = journal;
    if (v.kind == Verdict::Kind::Unknown) {
        s.state = InterruptedSave::State::Unknown;
        for (const std::string& role : v.unknownRoles)
            s.changed.push_back(paths.count(role) ? paths[role] : fs::path(role));
        return s;
    }
    const JournalEntry& entry = entries[v.entry];
    s.canTakeInterrupted = true;
    s.canTakePrevious = !entry.empty() && entry.front().before.isFile();
    Contents previous = held;
    for (const JournalItem& item : entry) {
        previous[item.role] = item.before;
        s.targets.push_back(paths[item.role]);
        if (item.before == item.after) continue;
        InterruptedFile f;
        f.role = item.role;
        f.path = paths[item.role];
        f.now = held[item.role];
        f.holds = f.now == item.after ? SaveVersion::Interrupted : SaveVersion::Previous;
        f.other = f.holds == SaveVersion::Interrupted ? item.before : item.after;
        f.otherKept = keptWith(f.path, f.other);
        if (f.holds == SaveVersion::Previous && !f.otherKept) s.canTakeInterrupted = false;
        // A file the previous save did not have is taken back by removing it.
        if (f.holds == SaveVersion::Interrupted && !f.otherKept && f.other.size != -1)
            s.canTakePrevious = false;
        s.files.push_back(std::move(f));
    }
    // The previous save's files are whole only where the saves before it
    // left them whole.
    if (s.canTakePrevious && judge(entries, v.entry, previous).kind != Verdict::Kind::Whole)
        s.canTakePrevious = false;
    return s;
}

void settleInterruptedSave(const InterruptedSave& s, SaveVersion keep) {
    const bool can = keep == SaveVersion::Interrupted ? s.canTakeInterrupted : s.canTakePrevious;
    if (s.state != InterruptedSave::State::Mixed || !can)
        throw RuntimeError(ErrorKind::InvalidArgument, "保存の記録 " + s.journal.string() +
                                                           ": そろえられるファイルがありません");
    const auto failed = [](const fs::path& p, const std::string& why) {
        throw RuntimeError(ErrorKind::FileError, "ファイル " + p.string() +
                                                     " をそろえられません: " + why +
                                                     "（ファイルはまだ変えていません）");
    };
    for (const InterruptedFile& f : s.files)
        if (contentIdOfFile(f.path) != f.now) failed(f.path, "開こうとした後に変わっています");
    std::vector<fs::path> dropped, folders;
    for (const InterruptedFile& f : s.files) {
        if (std::find(folders.begin(), folders.end(), folderOfFile(f.path)) == folders.end())
            folders.push_back(folderOfFile(f.path));
        if (f.holds == keep) {
            if (f.otherKept) dropped.push_back(*f.otherKept);
            continue;
        }
        std::error_code ec;
        if (f.other.size == -1)
            fs::remove(f.path, ec);
        else
            fs::rename(*f.otherKept, f.path, ec);
        if (ec)
            throw RuntimeError(ErrorKind::FileError, "ファイル " + f.path.string() +
                                                         " をそろえられません: " + ec.message());
    }
    for (const fs::path& folder : folders) syncFolder(folder);
    endSaveJournal(s.journal);
    // Then what is left of the other save, as a save that ends removes it.
    for (const fs::path& p : dropped) {
        std::error_code ignored;
        fs::remove(p, ignored);
    }
    for (const fs::path& target : s.targets) removeEndedTemporaries(target);
}

}  // namespace zuv
