#include "platform/save_journal.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "platform/cp932.h"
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
// How many names a journal of some files may take: the first and the spare
// names "<name>.saving2" to "<name>.saving9".
constexpr int kJournalNames = 9;

}  // namespace

ContentId contentIdOf(std::string_view bytes) {
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    return {static_cast<long long>(bytes.size()),
            static_cast<std::uint32_t>(::crc32_z(::crc32_z(0L, Z_NULL, 0), data, bytes.size()))};
}

ContentId contentIdOfFile(const fs::path& path) {
    constexpr ContentId kNoFile{ContentId::kNoFile, 0}, kNoRegularFile{ContentId::kUnreadable, 0};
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

// A journal's text that is no journal: the line and why.
struct NotAJournal {
    int line;
    std::string why;
};

[[noreturn]] void notAJournal(const RecordReader&, int line, const std::string& why) {
    throw NotAJournal{line, why};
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

namespace {

// The lines of the journal `journal` whose text (code page 932) is `bytes`,
// or NotAJournal with the line and why; a text that is not even records is
// the RuntimeError of the record reader.
std::vector<JournalEntry> parseSaveJournal(const std::string& bytes, const fs::path& journal) {
    RecordReader in(fromCp932(bytes, journal.string()), journal.string());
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

}  // namespace

std::vector<JournalEntry> readSaveJournal(const fs::path& journal) {
    try {
        return parseSaveJournal(readFileBytes(journal, kJournalMaxBytes), journal);
    } catch (const NotAJournal& e) {
        throw RuntimeError(ErrorKind::BadData,
                           journal.string() + " の " + std::to_string(e.line) + " 行目: " + e.why +
                               "（保存が途中で中断されたことを記録するファイルとして読めません）");
    }
}

std::vector<fs::path> journalNames(const fs::path& journal) {
    std::vector<fs::path> names{journal};
    for (int n = 2; n <= kJournalNames; ++n) {
        fs::path spare = journal;
        spare += std::to_string(n);
        names.push_back(std::move(spare));
    }
    return names;
}

namespace {

using Contents = std::map<std::string, ContentId, std::less<>>;
using FileOf = std::function<std::optional<fs::path>(std::string_view role)>;

// The whole of the regular file `path` (not through a link), or the
// system's error number.
std::pair<std::string, int> readRegularFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {{}, errno};
    std::string bytes;
    std::array<char, 1 << 14> buffer{};
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int why = errno;
            ::close(fd);
            return {{}, why};
        }
        if (n == 0) break;
        bytes.append(buffer.data(), static_cast<std::size_t>(n));
        if (bytes.size() > kJournalMaxBytes) break;
    }
    ::close(fd);
    return {std::move(bytes), 0};
}

// Whether the account `who` belongs to the group `gid`.
bool inGroup(uid_t who, gid_t gid) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::array<char, 1024> buffer{};
    if (::getpwuid_r(who, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return false;
    if (found->pw_gid == gid) return true;
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<std::size_t>(count));
        if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) return false;
    }
    groups.resize(static_cast<std::size_t>(count));
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

// Whether the account `who` may write what `st` is (a file, or a folder to
// make files in) by its permission bits.
bool mayWrite(uid_t who, const struct stat& st) {
    if (st.st_uid == who) return (st.st_mode & S_IWUSR) != 0;
    if (inGroup(who, st.st_gid)) return (st.st_mode & S_IWGRP) != 0;
    return (st.st_mode & S_IWOTH) != 0;
}

// Whether the account `who` could have saved over the file `st` of `folder`
// with this system's save, which replaces only a file its account may
// write, in a folder it may write, and in a folder with the sticky bit only
// a file of its own (or any in a folder of its own). The superuser may save
// any.
bool couldSave(uid_t who, const fs::path& folder, const struct stat& st) {
    struct stat at {};
    if (who == 0 || ::stat(folder.c_str(), &at) != 0) return true;
    return !stickyFolderKeeps(who, at, st) && mayWrite(who, at) && mayWrite(who, st);
}

// What the temporaries beside each file hold (of the lengths a journal
// records for it), by the file's role: what killed saves keep of it.
using KeptContents = std::map<std::string, std::vector<ContentId>, std::less<>>;

// Whether a temporary beside the file of `role` holds `content`.
bool keeps(const KeptContents& kept, std::string_view role, const ContentId& content) {
    if (!content.isFile()) return false;
    const auto it = kept.find(role);
    return it != kept.end() &&
           std::find(it->second.begin(), it->second.end(), content) != it->second.end();
}

// Whether what the save `entry` found or wrote of any of its files is still
// kept beside it: the save was killed, and since then neither made whole,
// nor ended by a later save of the files, nor cleared away by hand.
bool keepsAny(const JournalEntry& entry, const KeptContents& kept) {
    return std::any_of(entry.begin(), entry.end(), [&](const JournalItem& item) {
        return keeps(kept, item.role, item.before) || keeps(kept, item.role, item.after);
    });
}

// Whose file the file of `item` was, written since its save, as the files
// that save kept tell while some stand (`keeping`): the previous save's
// where the save's new contents still lie beside it (it was killed before
// renaming them in) and the previous save had a file there; the save's own
// where they lie nowhere beside it (they were renamed in). Nothing where
// the save gave the file the contents it had.
std::optional<SaveVersion> changedFrom(const JournalItem& item, const KeptContents& kept,
                                       bool keeping) {
    if (!keeping || item.after == item.before || !item.after.isFile()) return std::nullopt;
    if (!keeps(kept, item.role, item.after)) return SaveVersion::Interrupted;
    if (item.before.isFile()) return SaveVersion::Previous;
    return std::nullopt;
}

// What the files hold against the saves a journal records.
struct Verdict {
    enum class Kind {
        Whole,           // as one save left them
        Mixed,           // of the save concerned and the one before it
        ChangedSince,    // one save's, but for files written since
        FileUnreadable,  // one save's, but for files that cannot be read
    } kind = Kind::Whole;
    std::size_t entry = 0;  // the save concerned (but Whole)
    // The roles of the files of that save that hold neither its contents
    // before nor after, written since (a regular file, or none) or that
    // cannot be read: none of them but in Mixed, which may have both.
    std::vector<std::string> untold;
    // Mixed: those of them written since that the kept files tell were one
    // save's (changedFrom), with that save.
    std::vector<std::pair<std::string, SaveVersion>> changedFrom;
};

// The state of files holding `held` (by role), with `kept` beside them,
// after the saves of `entries` before `count`. The save concerned is the
// latest that replaced anything the files tell: a file holds what it wrote
// where it found other contents, or was written since after it had been
// renamed in (changedFrom). Each file of it holds what it wrote, what it
// found, or neither: written since by something else (other contents, or
// no file where it found or put one), or unreadable (none in `held`, or no
// regular file where it recorded one), which tells nothing. Files holding
// what it wrote and what it found are of two saves, whatever else they
// hold, and so are files of which one holds one save's contents and one
// written since was the other save's file; else the files untold decide. A
// save none of whose writing the files hold leaves them to the saves
// before it.
Verdict judge(const std::vector<JournalEntry>& entries, std::size_t count, const Contents& held,
              const KeptContents& kept) {
    std::optional<Verdict> since;  // of the latest save that left a file untold
    for (std::size_t j = count; j-- > 0;) {
        bool wrote = false, found = false;
        std::vector<std::string> untold, changed;  // changed: those written since
        std::vector<std::pair<std::string, SaveVersion>> from;
        const bool keeping = keepsAny(entries[j], kept);
        for (const JournalItem& item : entries[j]) {
            const auto it = held.find(item.role);
            if (it != held.end() && (it->second == item.after || it->second == item.before)) {
                if (item.after != item.before) (it->second == item.after ? wrote : found) = true;
                continue;
            }
            untold.push_back(item.role);
            if (it == held.end() || it->second.isUnreadable()) continue;
            changed.push_back(item.role);
            if (const auto was = changedFrom(item, kept, keeping))
                from.emplace_back(item.role, *was);
        }
        const auto wasOf = [&](SaveVersion v) {
            return std::any_of(from.begin(), from.end(),
                               [v](const auto& f) { return f.second == v; });
        };
        if ((wrote && (found || wasOf(SaveVersion::Previous))) ||
            (found && wasOf(SaveVersion::Interrupted)))
            return {Verdict::Kind::Mixed, j, std::move(untold), std::move(from)};
        const Verdict::Kind kind =
            changed.empty() ? Verdict::Kind::FileUnreadable : Verdict::Kind::ChangedSince;
        std::vector<std::string>& told = changed.empty() ? untold : changed;
        if (wrote || wasOf(SaveVersion::Interrupted))
            return told.empty() ? Verdict{} : Verdict{kind, j, std::move(told), {}};
        if (!told.empty() && !since) since = Verdict{kind, j, std::move(told), {}};
    }
    return since.value_or(Verdict{});
}

// What stands under one name of a journal.
struct JournalLook {
    enum class Kind { None, Journal, Stray, UnreadableBesideTemporaries } kind = Kind::None;
    std::string bytes;                                   // Journal: its text
    std::vector<JournalEntry> entries;                   // Journal
    Contents held;                                       // Journal: what each file it names holds
    std::map<std::string, fs::path, std::less<>> paths;  // and where it is
    KeptContents kept;                                   // and what is kept beside it
    Verdict verdict;                                     // Journal: what the files hold
    StrayJournal stray;                                  // Stray; the name and owner always
    std::vector<fs::path> temporaries;                   // UnreadableBesideTemporaries
    // Journal: why a save of this account may not write it (another
    // account's in a folder with the sticky bit, a file it may not write).
    std::optional<std::string> unwritable;
};

// The temporaries of the files of `roles` (found through `fileOf`) that a
// killed save of the account `owner` may have left: its own (a save of the
// superuser gives them the owner of the file they replace).
std::vector<fs::path> temporariesOfOwner(uid_t owner, std::span<const std::string_view> roles,
                                         const FileOf& fileOf) {
    std::vector<fs::path> found;
    for (const std::string_view role : roles) {
        const auto file = fileOf(role);
        if (!file) continue;
        for (const fs::path& t : temporariesOf(*file)) {
            struct stat st {};
            if (::lstat(t.c_str(), &st) == 0 && (owner == 0 || st.st_uid == owner))
                found.push_back(t);
        }
    }
    return found;
}

// Whether the file the journal `look` is named after, the first of each of
// its lines, holds what one of its lines records for it: the journal of
// other files of the same names finds it holding neither save's contents
// (the companions of two caissons not yet calculated may be alike, their
// data files are not). Written since, it is still the file of that line
// where a file kept beside it holds what the line records for it, and
// another file of the line holds what its save found or wrote.
bool describesFiles(const JournalLook& look) {
    const auto holds = [&](const JournalItem& item) {
        const auto it = look.held.find(item.role);
        return it != look.held.end() && it->second.isFile() &&
               (it->second == item.before || it->second == item.after);
    };
    for (const JournalEntry& entry : look.entries) {
        if (entry.empty()) continue;
        const JournalItem& first = entry.front();
        if (holds(first)) return true;
        if ((keeps(look.kept, first.role, first.before) ||
             keeps(look.kept, first.role, first.after)) &&
            std::any_of(entry.begin() + 1, entry.end(), holds))
            return true;
    }
    return false;
}

// What the temporaries of each file of `look` hold (temporariesOf: the new
// contents of a killed save not renamed in, the second names of the old),
// another account's too; only those of a length its lines record for the
// file are read.
KeptContents keptBeside(const JournalLook& look) {
    KeptContents kept;
    for (const auto& [role, path] : look.paths) {
        std::vector<long long> sizes;
        for (const JournalEntry& entry : look.entries)
            for (const JournalItem& item : entry)
                if (item.role == role)
                    for (const ContentId& c : {item.before, item.after})
                        if (c.isFile()) sizes.push_back(c.size);
        if (sizes.empty()) continue;
        for (const fs::path& t : temporariesOf(path)) {
            struct stat st {};
            if (::lstat(t.c_str(), &st) == 0 &&
                std::find(sizes.begin(), sizes.end(), static_cast<long long>(st.st_size)) !=
                    sizes.end())
                kept[role].push_back(contentIdOfFile(t));
        }
    }
    return kept;
}

// Whether the owner of the journal `look` could have saved each of its
// files that stands there: another account's journal beside files it could
// not have replaced (this account's files in a shared folder) is none of
// theirs, whatever it records.
bool ownerCouldSave(const JournalLook& look) {
    if (look.stray.owner == ::geteuid()) return true;
    for (const auto& [role, path] : look.paths) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && !couldSave(look.stray.owner, folderOfFile(path), st))
            return false;
    }
    return true;
}

// The files of the roles `roles` as `look` found them.
std::vector<FileHeld> filesHeld(const JournalLook& look, std::span<const std::string> roles) {
    std::vector<FileHeld> files;
    for (const std::string& role : roles) {
        const auto path = look.paths.find(role);
        const auto held = look.held.find(role);
        files.push_back(
            {role, path == look.paths.end() ? fs::path() : path->second,
             held == look.held.end() ? ContentId{ContentId::kUnreadable, 0} : held->second});
    }
    return files;
}

// Looks at what stands under `name`: nothing, a journal of the files of
// `fileOf` (each file it names looked at once, and judged), or a stray.
JournalLook lookAtJournal(const fs::path& name, std::span<const std::string_view> roles,
                          const FileOf& fileOf) {
    JournalLook look;
    struct stat st {};
    // A folder that cannot be looked into is told by the reading of the
    // files themselves, in their own names.
    if (::lstat(name.c_str(), &st) != 0) return look;
    look.stray.path = name;
    look.stray.owner = st.st_uid;
    look.stray.ownerOnly = othersInStickyFolder(folderOfFile(name), st);
    const auto stray = [&](StrayJournal::Kind kind, std::string why) {
        look.kind = JournalLook::Kind::Stray;
        look.stray.kind = kind;
        look.stray.why = std::move(why);
        return look;
    };
    if (!S_ISREG(st.st_mode)) return stray(StrayJournal::Kind::NotAFile, {});
    auto [bytes, error] = readRegularFile(name);
    if (error != 0) {
        // Which save the files hold cannot be told from a journal that may
        // not be read, where its owner's killed save left temporaries.
        look.temporaries = temporariesOfOwner(st.st_uid, roles, fileOf);
        look.stray.why = std::strerror(error);
        if (look.temporaries.empty()) return stray(StrayJournal::Kind::Unreadable, look.stray.why);
        // Nothing tells what those saves wrote: not the times of the files,
        // which a copy or a clock moves.
        look.kind = JournalLook::Kind::UnreadableBesideTemporaries;
        return look;
    }
    if (bytes.size() > kJournalMaxBytes)
        return stray(StrayJournal::Kind::NotAJournal, "ファイルが大きすぎます");
    if (bytes.empty()) return stray(StrayJournal::Kind::NotAJournal, "空のファイルです");
    try {
        look.entries = parseSaveJournal(bytes, name);
    } catch (const NotAJournal& e) {
        return stray(StrayJournal::Kind::NotAJournal, std::to_string(e.line) + " 行目: " + e.why);
    } catch (const RuntimeError& e) { return stray(StrayJournal::Kind::NotAJournal, e.what()); }
    look.bytes = std::move(bytes);
    for (const JournalEntry& entry : look.entries)
        for (const JournalItem& item : entry) {
            if (look.paths.count(item.role) || look.held.count(item.role)) continue;
            if (const auto file = fileOf(item.role)) {
                look.paths[item.role] = *file;
                look.held[item.role] = contentIdOfFile(*file);
            }
        }
    look.kept = keptBeside(look);
    if (!describesFiles(look)) return stray(StrayJournal::Kind::OtherFiles, {});
    if (!ownerCouldSave(look)) return stray(StrayJournal::Kind::OtherOwner, {});
    look.verdict = judge(look.entries, look.entries.size(), look.held, look.kept);
    if (look.verdict.kind == Verdict::Kind::ChangedSince) {
        look.stray.changed = filesHeld(look, look.verdict.untold);
        return stray(StrayJournal::Kind::Outdated, {});
    }
    look.unwritable = whySaveCannotReplace(name);
    look.kind = JournalLook::Kind::Journal;
    return look;
}

// Which of the names `looks` are the looks at (in their order) a save of
// the files keeps its journal under: the first journal of the files this
// account may write, below whose lines (saves that did not end) its line
// goes; else the first name under which nothing stands. A stray, and a
// journal of the files this account may not write, are passed over as they
// stand. Nothing when every name is taken.
std::optional<std::size_t> journalOfTheSave(std::span<const JournalLook> looks) {
    for (std::size_t i = 0; i < looks.size(); ++i)
        if (looks[i].kind == JournalLook::Kind::Journal && !looks[i].unwritable) return i;
    for (std::size_t i = 0; i < looks.size(); ++i)
        if (looks[i].kind == JournalLook::Kind::None) return i;
    return std::nullopt;
}

// The roles of `items`, and the file of each.
std::vector<std::string_view> rolesOf(std::span<const SaveItem> items) {
    std::vector<std::string_view> roles;
    for (const SaveItem& item : items) roles.push_back(item.role);
    return roles;
}
FileOf targetsOf(std::span<const SaveItem> items) {
    return [items](std::string_view role) -> std::optional<fs::path> {
        for (const SaveItem& item : items)
            if (item.role == role) return item.target;
        return std::nullopt;
    };
}

// The lines that tell the engineer of the files `looks` are of, which take
// every name of the journal: each file with its owner (and, where it is a
// journal of the files, why the save does not write it), then what to do
// with them, once for the files it is the same for (delete them, or ask the
// one account that may).
std::string takenNames(std::span<const JournalLook> looks) {
    std::string files;
    std::vector<std::pair<std::string, int>> toDo;  // what to do, and for how many files
    for (const JournalLook& look : looks) {
        const StrayJournal& s = look.stray;
        files += "\r  「" + s.path.string() + "」（所有者 " + accountName(s.owner) + "）";
        if (look.kind == JournalLook::Kind::Journal)
            files += ": このデータの保存の記録ですが、このユーザーの保存では書き換えられません（" +
                     look.unwritable.value_or("") + "）";
        struct stat st {};
        const std::string what = s.ownerOnly && ::lstat(s.path.c_str(), &st) == 0
                                     ? askOwnerText(st, "不要なら、")
                                     : "不要なら削除してください";
        const auto same =
            std::find_if(toDo.begin(), toDo.end(), [&](const auto& t) { return t.first == what; });
        if (same == toDo.end())
            toDo.emplace_back(what, 1);
        else
            ++same->second;
    }
    constexpr std::string_view kOne = "このファイル";
    for (auto& [what, count] : toDo) {
        if (count > 1 && what.starts_with(kOne)) what.replace(0, kOne.size(), "これらのファイル");
        files += "\r" + what + "。";
    }
    return files;
}

}  // namespace

JournalBegun beginSaveJournal(const fs::path& journal, std::span<const SaveItem> items,
                              const JournalReading& reading) {
    for (const SaveItem& item : items)
        if (!isRole(item.role))
            throw RuntimeError(ErrorKind::InvalidArgument, "保存の記録 " + journal.string() + ": " +
                                                               item.target.string() +
                                                               " の種類がありません");
    // The journal of these files that this account may write, under any of
    // its names, takes the line below those of the saves that did not end;
    // else the first name that is free. A stray is never changed, nor is a
    // journal this account may not write.
    const std::vector<std::string_view> ownRoles = rolesOf(items);
    const bool asRead = static_cast<bool>(reading.fileOf);
    const std::span<const std::string_view> roles = asRead ? reading.roles : ownRoles;
    const FileOf fileOf = asRead ? reading.fileOf : targetsOf(items);
    const std::vector<fs::path> names = journalNames(journal);
    std::vector<JournalLook> looks;
    for (const fs::path& name : names) looks.push_back(lookAtJournal(name, roles, fileOf));
    const std::optional<std::size_t> chosen = journalOfTheSave(looks);
    if (!chosen)
        throw RuntimeError(ErrorKind::FileError,
                           "ファイル " + items.front().target.string() +
                               " に書き込めません: 保存の記録に使う名前「" +
                               names.front().filename().string() + "」から「" +
                               names.back().filename().string() +
                               "」までが、すべて次のファイルでふさがっています（ファイルはまだ"
                               "変えていません）。" +
                               takenNames(looks) +
                               "\rまたは、「名前を付けて保存」で別の名前か別のフォルダに保存して"
                               "ください。");
    const JournalBegun begun{names[*chosen], looks[*chosen].kind == JournalLook::Kind::Journal};
    std::string bytes;
    if (begun.linesBefore) {
        bytes = std::move(looks[*chosen].bytes);
        if (!bytes.ends_with("\r\n")) bytes += "\r\n";
    }
    if (bytes.empty())
        bytes = "\"" + std::string(kJournalMark) + "\"," + std::to_string(kJournalVersion) + "\r\n";
    std::string line = std::to_string(items.size());
    for (const SaveItem& item : items) {
        line += ",\"" + std::string(item.role) + "\"";
        appendId(line, contentIdOfFile(item.target));
        appendId(line, contentIdOf(item.bytes));
    }
    bytes += line + "\r\n";
    saveAtomically(begun.path, bytes);
    return begun;
}

void endSaveJournal(const fs::path& journal) {
    // A journal left (a folder that no longer lets it go) tells a whole set
    // of files: the last save's line finds each holding what it wrote.
    std::error_code ignored;
    fs::remove(journal, ignored);
}

namespace {

// What stands under `path` (lstat), or nothing.
std::optional<struct stat> standing(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return st;
}
const struct stat* orNull(const std::optional<struct stat>& st) { return st ? &*st : nullptr; }

// Whether `p`, kept beside `target`, is a file of this account
// (isOwnKeptFile) holding `content`.
bool ownFileHolding(const fs::path& p, const fs::path& target, const ContentId& content) {
    const auto st = standing(p);
    return st && isOwnKeptFile(*st, orNull(standing(target))) &&
           static_cast<long long>(st->st_size) == content.size && contentIdOfFile(p) == content;
}

// The temporaries of `target` that hold `content`: the first of this
// account, which may be taken, and the first of another account, which is
// never taken.
struct Kept {
    std::optional<fs::path> own, foreign;
};
Kept keptWith(const fs::path& target, const ContentId& content) {
    Kept kept;
    if (!content.isFile()) return kept;
    const std::optional<struct stat> beside = standing(target);
    for (const fs::path& candidate : temporariesOf(target)) {
        struct stat st {};
        if (::lstat(candidate.c_str(), &st) != 0 ||
            static_cast<long long>(st.st_size) != content.size ||
            contentIdOfFile(candidate) != content)
            continue;
        std::optional<fs::path>& slot = isOwnKeptFile(st, orNull(beside)) ? kept.own : kept.foreign;
        if (!slot) slot = candidate;
        if (kept.own) break;
    }
    return kept;
}

// The interrupted save the journal `look` (of the files) tells, or nothing
// when its files are whole.
std::optional<InterruptedSave> interruptedOf(const fs::path& journal, const JournalLook& look) {
    const std::vector<JournalEntry>& entries = look.entries;
    const Verdict& v = look.verdict;
    if (v.kind == Verdict::Kind::Whole) return std::nullopt;

    InterruptedSave s;
    s.journal = journal;
    auto paths = look.paths;
    // Whose file a file written since was, where the kept files tell.
    const auto wasOf = [&](const std::string& role) -> std::optional<SaveVersion> {
        for (const auto& [r, was] : v.changedFrom)
            if (r == role) return was;
        return std::nullopt;
    };
    std::vector<std::string> untold;
    for (const std::string& role : v.untold)
        if (!wasOf(role)) untold.push_back(role);
    s.untold = filesHeld(look, untold);
    if (v.kind == Verdict::Kind::FileUnreadable) {
        s.state = InterruptedSave::State::FileUnreadable;
        return s;
    }
    // Files of two saves beside one that holds neither, or cannot be read,
    // are made whole by no save: what was written since stays.
    const JournalEntry& entry = entries[v.entry];
    s.canTakeInterrupted = v.untold.empty();
    s.canTakePrevious = v.untold.empty() && !entry.empty() && entry.front().before.isFile();
    Contents held = look.held, previous = look.held;
    for (const JournalItem& item : entry) {
        previous[item.role] = item.before;
        if (paths.count(item.role)) s.targets.push_back(paths[item.role]);
        const std::optional<SaveVersion> was = wasOf(item.role);
        if (item.before == item.after ||
            (!was && std::find(v.untold.begin(), v.untold.end(), item.role) != v.untold.end()))
            continue;
        InterruptedFile f;
        f.role = item.role;
        f.path = paths[item.role];
        f.now = held[item.role];
        if (was) {
            f.changedSince = true;
            f.holds = *was;
            f.was = *was == SaveVersion::Interrupted ? item.after : item.before;
            const Kept kept = keptWith(f.path, f.was);
            f.wasKept = kept.own;
            if (!kept.own) f.wasForeign = kept.foreign;
        } else {
            f.holds = f.now == item.after ? SaveVersion::Interrupted : SaveVersion::Previous;
        }
        f.other = f.holds == SaveVersion::Interrupted ? item.before : item.after;
        const Kept kept = keptWith(f.path, f.other);
        f.otherKept = kept.own;
        if (!kept.own) f.otherForeign = kept.foreign;
        if (f.holds == SaveVersion::Previous && !f.otherKept) s.canTakeInterrupted = false;
        // A file the previous save did not have is taken back by removing it.
        if (f.holds == SaveVersion::Interrupted && !f.otherKept && !f.other.isMissing())
            s.canTakePrevious = false;
        s.files.push_back(std::move(f));
    }
    // The previous save's files are whole only where the saves before it
    // left them whole.
    if (s.canTakePrevious &&
        judge(entries, v.entry, previous, look.kept).kind != Verdict::Kind::Whole)
        s.canTakePrevious = false;
    return s;
}

}  // namespace

JournalJudgement judgeSaveJournal(const fs::path& journal, std::span<const std::string_view> roles,
                                  const FileOf& fileOf) {
    JournalJudgement out;
    const std::vector<fs::path> names = journalNames(journal);
    std::vector<JournalLook> looks;
    looks.reserve(names.size());
    for (const fs::path& name : names) {
        const JournalLook& look = looks.emplace_back(lookAtJournal(name, roles, fileOf));
        std::optional<InterruptedSave> interrupted;
        switch (look.kind) {
            case JournalLook::Kind::None: continue;
            case JournalLook::Kind::Stray: out.strays.push_back(look.stray); continue;
            case JournalLook::Kind::UnreadableBesideTemporaries:
                interrupted = InterruptedSave{};
                interrupted->state = InterruptedSave::State::Unreadable;
                interrupted->journal = name;
                interrupted->temporaries = look.temporaries;
                interrupted->why = look.stray.why;
                break;
            case JournalLook::Kind::Journal: interrupted = interruptedOf(name, look); break;
        }
        if (interrupted && !out.interrupted) out.interrupted = std::move(interrupted);
    }
    if (const auto chosen = journalOfTheSave(looks)) out.nextSave = names[*chosen];
    return out;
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
    // Every file as it was found, and every kept file to be taken still of
    // this account with the contents the journal records (another account
    // may have put its own under that name since, in a folder anyone may
    // write), before anything changes.
    for (const InterruptedFile& f : s.files) {
        if (contentIdOfFile(f.path) != f.now) failed(f.path, "開こうとした後に変わっています");
        if (f.holds == keep || f.other.isMissing()) continue;
        if (!f.otherKept || !ownFileHolding(*f.otherKept, f.path, f.other))
            failed(f.otherKept.value_or(f.path),
                   "中断の記録にある内容のこのユーザーのファイルではなくなっています");
    }
    // What stands under each name before it changes: the second names of
    // those files are the account's to remove as its own.
    std::vector<std::optional<struct stat>> stood;
    for (const fs::path& target : s.targets) stood.push_back(standing(target));
    std::vector<std::pair<fs::path, std::optional<struct stat>>> dropped;
    std::vector<fs::path> folders;
    for (const InterruptedFile& f : s.files) {
        if (std::find(folders.begin(), folders.end(), folderOfFile(f.path)) == folders.end())
            folders.push_back(folderOfFile(f.path));
        if (f.holds == keep) {
            if (f.otherKept) dropped.emplace_back(*f.otherKept, standing(f.path));
            continue;
        }
        std::error_code ec;
        if (f.other.isMissing())
            fs::remove(f.path, ec);
        else
            fs::rename(*f.otherKept, f.path, ec);
        if (ec)
            throw RuntimeError(ErrorKind::FileError, "ファイル " + f.path.string() +
                                                         " をそろえられません: " + ec.message());
    }
    for (const fs::path& folder : folders) syncFolder(folder);
    endSaveJournal(s.journal);
    // Then what is left of the other save, as a save that ends removes it;
    // only this account's own files.
    for (const auto& [p, beside] : dropped) {
        const auto st = standing(p);
        if (!st || !isOwnKeptFile(*st, orNull(beside))) continue;
        std::error_code ignored;
        fs::remove(p, ignored);
    }
    for (std::size_t i = 0; i < s.targets.size(); ++i)
        removeEndedTemporaries(s.targets[i], orNull(stood[i]));
}

}  // namespace zuv
