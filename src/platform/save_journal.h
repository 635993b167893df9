// The journal of a save of files that belong together (a data file and its
// rebar-state companion, with the settlement files a save under a new name
// takes along): what lets the next reader tell that a save killed between
// replacing one file and the next left files of two saves under their
// names, which file holds which save's contents, and where the other save's
// version of each is kept.
//
// saveTogether with a journal (file_ops.h) adds one line to it, flushed to
// disk, once every new file is written whole and before it replaces the
// first target: for each file its role and the contents its name held
// before and will hold after, each as its length and CRC-32. It removes the
// journal when the last target is replaced. The temporary files of a save
// that did not end (the new contents not yet renamed, the second names of
// the old contents) stay until a later save of the same files ends, so each
// save's version of every file is still to be had. A save begun while a
// journal of the same files lies there (an earlier save was killed) adds its
// line below.
//
// The journal, "<name of the first file>.saving" beside it, is a record file
// (code page 932, here ASCII, with CR LF):
//   "ZUV-SAVE",1
//   2,"zuv",<length before>,<CRC before>,<length after>,<CRC after>,"zud",...
// A length of -1 says there was no file under the name; -2 something else
// than a regular file (a link, a folder), or a file that could not be read.
//
// A file under that name may be no journal of the files beside it: a stale
// journal of other files of the same name, a file saved there by mistake,
// or another account's file in a shared folder. A file is these files'
// journal only when it reads as a journal, the first file (after which it
// is named) holds what one of its lines records for it (or, written since,
// a file kept beside it holds that, and another file of that line holds
// what its save found or wrote), its owner could have saved the files
// there, and the files hold what the saves it records left: each file of
// the latest save that replaced anything holds what that save found there
// or what it wrote. A file holding neither was written after that save by
// something the journal does not record (a save since, a copy): the journal
// tells an earlier state of the files, not theirs, unless the files that
// save kept beside them tell that the file was one save's and another
// holds the other's (judgeSaveJournal). That is decided by the contents
// alone, never by when the files were written: a copy, a restore or a clock
// moves those times either way.
// Any other file is a stray: the files are judged without it, the reader is
// told where it stands, whose it is and why it is no journal of the files,
// and it is never changed.
// A save keeps its journal under the first of the spare names
// "<name>.saving2" to "<name>.saving9" that is free while strays stand
// under the names before it, and so it does where a journal of the files
// stands there that this account may not write (another account's in a
// folder with the sticky bit): the journal it would add its line to.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_ops.h"

namespace zuv {

// What a file holds, as the journal records it: its length and CRC-32.
struct ContentId {
    // The sizes that stand for no contents: no file, and no regular file or
    // one that cannot be read.
    static constexpr long long kNoFile = -1, kUnreadable = -2;
    long long size = kNoFile;
    std::uint32_t crc = 0;
    bool operator==(const ContentId&) const = default;
    bool isFile() const { return size >= 0; }
    bool isMissing() const { return size == kNoFile; }
    bool isUnreadable() const { return size == kUnreadable; }
};
ContentId contentIdOf(std::string_view bytes);
// What stands under `path` itself: a link is not followed (it is -2), so
// that nothing a link leads to (a device, a pipe) is read.
ContentId contentIdOfFile(const std::filesystem::path& path);

// One file of a journal's line: its role, and what its name held before the
// save and holds after it.
struct JournalItem {
    std::string role;
    ContentId before, after;
};
using JournalEntry = std::vector<JournalItem>;

// The lines of a journal, oldest first. A journal that is not one (damaged,
// or another file under its name) is RuntimeError(BadData) naming it and
// its line; one that cannot be read RuntimeError(FileError).
std::vector<JournalEntry> readSaveJournal(const std::filesystem::path& journal);

// The names a journal whose first name is `journal` may take, in the order
// a save takes them: `journal` itself, then the spare names "<name>.saving2"
// to "<name>.saving9".
std::vector<std::filesystem::path> journalNames(const std::filesystem::path& journal);

// Where a save of `items` keeps its journal, given its first name `journal`,
// and whether lines of earlier saves of the files are there.
struct JournalBegun {
    std::filesystem::path path;
    bool linesBefore = false;
};
// Adds the line of a save of `items` (each with its role) beginning, before
// any target is replaced: what each target holds now, and its new bytes.
// What stands under the journal's names is judged as the reader of the
// journal judges it (`reading`; by default with the files of `items`), so
// that the line goes where that reader says the next save keeps it.
// The line goes below those of the first journal of the same files under
// any of its names (saves that did not end) that this account may write,
// else into a new journal under the first of the names that is free. The
// journal is saved whole (a temporary renamed over it) and flushed to disk.
// A journal that cannot be written, or every name taken (by strays, or by
// journals this account may not write), is RuntimeError(FileError) naming
// each file with its owner and what to do (delete it, or ask the one
// account that may; or save under another name), before any target has
// changed.
JournalBegun beginSaveJournal(const std::filesystem::path& journal, std::span<const SaveItem> items,
                              const JournalReading& reading = {});
// Removes the journal of a save whose every target was replaced.
void endSaveJournal(const std::filesystem::path& journal);

// Which save's contents a file holds.
enum class SaveVersion { Previous, Interrupted };

// A file a journal names, and what it holds now.
struct FileHeld {
    std::string role;
    // Where it is; empty for a role the reader does not know (a journal of
    // another version of the system).
    std::filesystem::path path;
    ContentId now;
};

// A file of an interrupted save whose name the two saves gave different
// contents: one that holds the contents of one of them, or one written
// since that the files kept beside it tell was one save's.
struct InterruptedFile {
    std::string role;
    std::filesystem::path path;
    // Which save's contents it holds; for a file written since, which
    // save's file it was when it was changed.
    SaveVersion holds = SaveVersion::Previous;
    // It holds neither save's contents (or no file): it was written since,
    // and was the file of the save `holds`: the previous save's where the
    // interrupted save's new contents still lie beside it (they were never
    // renamed in), the interrupted save's where they lie nowhere beside it
    // while other files that save kept are there (they were renamed in).
    bool changedSince = false;
    ContentId now, other;  // what it holds, and what the other save put there
    // Where the other save's contents are kept beside it in a file of this
    // account, when found; none when the other save had no file of this name
    // (other.size is -1) or no such file is there.
    std::optional<std::filesystem::path> otherKept;
    // A file beside it that holds the other save's contents but is another
    // account's: never taken into the files, and never removed.
    std::optional<std::filesystem::path> otherForeign;
    // Written since: what the save `holds` put there, and where those
    // contents are kept beside it (a file of this account, or else of
    // another), when found.
    ContentId was;
    std::optional<std::filesystem::path> wasKept, wasForeign;
};

// A journal whose files do not hold one save's contents.
struct InterruptedSave {
    enum class State {
        Mixed,           // the files hold the contents of two saves
        FileUnreadable,  // a file of the save concerned cannot be read (no
                         // regular file, one this account may not read, or
                         // of a role the reader does not know), the others
                         // holding what one save left
        Unreadable,      // a journal this account may not read, beside what
                         // a killed save of its owner leaves (its temporaries)
    };
    State state = State::Mixed;
    std::filesystem::path journal;
    // Mixed: every file whose contents the two saves made differ and that
    // holds one of them or was one save's file written since, in the order
    // of the save.
    std::vector<InterruptedFile> files;
    // The files of the save concerned that hold neither of its contents and
    // that nothing tells whose they were (written since; Mixed only), or
    // that cannot be read, in the order of the save. With any, or with a
    // file written since among `files`, no save's files can be had whole:
    // what was written since would be lost.
    std::vector<FileHeld> untold;
    // Unreadable: the temporaries of the journal's owner beside the files.
    std::vector<std::filesystem::path> temporaries;
    // Unreadable: the system's reason.
    std::string why;
    // Every file of the save concerned (Mixed), whatever it holds.
    std::vector<std::filesystem::path> targets;
    // Whether every file of a save is at hand (none untold nor written
    // since): its files
    // as they stand and those of this account kept beside them make the
    // interrupted save whole, or the previous one (which must have had the
    // first file, the data file, and be whole itself where an earlier save
    // was interrupted too).
    bool canTakeInterrupted = false;
    bool canTakePrevious = false;
};

// A file under a journal's name that is no journal of the files beside it.
struct StrayJournal {
    enum class Kind {
        NotAFile,     // a folder, a link or any other kind of file
        Unreadable,   // a file this account may not read, with no sign of a
                      // killed save of its owner beside the files
        NotAJournal,  // damaged, empty, or another file saved under the name
        OtherFiles,   // a journal, but the first file holds nothing it records:
                      // another file's, or its own written since
        OtherOwner,   // a journal of another account that could not have
                      // saved the files there (files it may not write, or
                      // another account's in a folder with the sticky bit)
        Outdated,     // a journal of the files, but a file holds neither
                      // what the save concerned found nor what it wrote:
                      // written since, the journal tells an earlier state
                      // (and no file of the other save stands beside it)
    };
    std::filesystem::path path;
    Kind kind = Kind::NotAJournal;
    std::string why;  // NotAJournal and Unreadable: the reader's or the system's reason
    // Outdated: the files written since the save concerned, in its order.
    std::vector<FileHeld> changed;
    uid_t owner = 0;
    bool ownerOnly = false;  // only its owner may remove it (othersInStickyFolder)
};

// What lies under the names of the journal of some files.
struct JournalJudgement {
    // The save whose files do not hold one save's contents, when there is one.
    std::optional<InterruptedSave> interrupted;
    // The strays, in the order of their names.
    std::vector<StrayJournal> strays;
    // The name the next save of the files keeps its journal under
    // (beginSaveJournal); nothing when every name is taken, so that the
    // files cannot be saved where they are.
    std::optional<std::filesystem::path> nextSave;
};

// Looks at what stands under the first name `journal` and its spares, and at
// the files whose roles are `roles`, found through `fileOf` (nothing for a
// role the caller does not know, whose file cannot be read). `interrupted`
// is nothing when every file holds what one save put there (the last save
// that replaced anything ended, or none did): the files are whole and open
// without a word but for the strays.
//
// The save concerned is the latest a journal records that replaced
// anything (on each later line every file holds what that save found).
// Every file of it holding what it found or what it wrote, some the one and
// some the other, the files are of two saves (Mixed), whoever's the
// journal. A file holding neither (another length or CRC-32, or no file
// where it found or put one) was written after that save by something the
// journal does not record. While the files that save kept beside its files
// stand (the killed save was neither made whole, nor ended by a later save
// of this account, nor cleared by hand), they tell whose such a file was:
// the previous save's where that save's new contents for it still lie
// beside it, never renamed in, its own where they lie nowhere beside it.
// Such a file beside one that holds the other save's contents makes the
// files of two saves too (Mixed), and none can be had whole. Else the
// journal is a stray (Outdated) naming the files written since, and no
// save writes it; and so it is where every file was written since. A file
// that cannot be read holds nothing to judge by (FileUnreadable), unless
// another was written since. The times of the files are never looked at: a
// copy, a restore or a clock moves them either way.
JournalJudgement judgeSaveJournal(
    const std::filesystem::path& journal, std::span<const std::string_view> roles,
    const std::function<std::optional<std::filesystem::path>(std::string_view role)>& fileOf);

// Makes the files of a Mixed save whole with the contents of the save
// `keep` (canTakeInterrupted or canTakePrevious must hold): each file kept
// beside is renamed over its name (a file the previous save did not have is
// removed), the journal is removed, then the other save's files kept beside.
// Killed on the way, it leaves a state the next judgement finds whole or
// Mixed again. A file that no longer holds what `s` found there (a target,
// or a kept file to be taken, which must also still be this account's), or
// a rename the system refuses, is RuntimeError(FileError) naming it; then no
// file has changed, but for a refused rename.
void settleInterruptedSave(const InterruptedSave& s, SaveVersion keep);

}  // namespace zuv
