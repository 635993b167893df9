// Folder and file services: deleting by a wildcard pattern, finding a file
// whatever the letter case of its name, and saving a user's file atomically.
// Patterns and names compare ASCII letters case-insensitively ("K*.PDT"
// matches "k1.pdt" and "K2.PDT"), as the original's file system did.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_type.h"

struct stat;

namespace zuv {

// Which file a path names and the state a change to it would alter: the
// device and inode, the size and the time of its last change. A reader that
// took a file's text earlier takes it as still current while the state is the
// same.
struct FileState {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec changed{};
    bool operator==(const FileState& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};
FileState fileStateOf(const struct stat& st);
// The state of the regular file `path` names (a link followed), or nothing
// for a missing file, a folder or any other kind of file.
std::optional<FileState> regularFileState(const std::filesystem::path& path);

// Wildcard match of a file name (UTF-8): "*" any run of characters, "?" one
// character; ASCII letters compare without case.
bool matchPattern(std::string_view name, std::string_view pattern);

// The regular files of `folder` whose names match `pattern`, sorted by name
// (the original's Dir loop). A missing folder lists nothing.
std::vector<std::filesystem::path> listMatching(const std::filesystem::path& folder,
                                                std::string_view pattern);
// The names of the files listMatching lists, in the same order.
std::vector<std::string> listNamesMatching(const std::filesystem::path& folder,
                                           std::string_view pattern);

// What listNamesMatching lists for each of `patterns`, reading the folder
// once: a name that matches several is in each of their lists.
std::vector<std::vector<std::string>> listNamesMatchingEach(const std::filesystem::path& folder,
                                                            std::span<const std::string> patterns);

// Deletes what `folder` holds under names matching `pattern`, sub-folders aside; a link
// is deleted as a link, what it names stays. Returns how many were deleted. A missing
// folder deletes nothing; an entry that cannot be deleted is RuntimeError(FileError).
int deleteMatching(const std::filesystem::path& folder, std::string_view pattern);
// Deletes the entries `names` of `folder`, as deleteMatching does those it
// listed. An entry that is gone already (another program removed it after
// the listing) counts as deleted: what the deletion wanted is so. Returns how
// many are gone; one that cannot be deleted is RuntimeError(FileError), with
// the system's reason.
int deleteListed(const std::filesystem::path& folder, std::span<const std::string> names);

// Deletes the temporary files "<name>.tmp<pid>_<n>" in `folder` that writes
// of files whose names match one of `patterns` left behind when their
// process was killed (its number no longer runs); those of a process that
// runs and any link or folder under such a name stay, and so does another
// account's in a folder with the sticky bit, which this process may not
// delete: it is no output, and the writes of this process never take its
// name. The folder is read once. Returns how many were deleted; one that
// cannot be deleted is RuntimeError(FileError), as deleteListed.
int deleteStaleTemporaries(const std::filesystem::path& folder,
                           std::span<const std::string> patterns);

// Deletes, reading `folder` once, what deleteMatching deletes for each of
// `patterns` in turn and then what deleteStaleTemporaries deletes for
// `temporariesOf`, in the same order: the entries of the first pattern by
// name, then those of the next, the temporaries last; an entry that matches
// several patterns goes with the first. So the first entry that cannot be
// deleted is the one those calls would stop at, with the same
// RuntimeError(FileError). Returns how many were deleted.
int deleteMatchingAny(const std::filesystem::path& folder, std::span<const std::string> patterns,
                      std::span<const std::string> temporariesOf = {});

// Refuses, before anything is deleted in `folder`, what deleteMatchingAny
// of `patterns` would stop at half way: an entry (a folder aside) whose
// name matches one of them that this process may not delete, as another
// account's in a folder with the sticky bit, or any in a folder that takes
// no change. RuntimeError(FileError) naming the first such file, and for
// another account's file its owner and that the owner is the one to ask.
void refuseUndeletable(const std::filesystem::path& folder, std::span<const std::string> patterns);

// Refuses, before a run deletes or writes anything in `folder`, what would
// stop it half way: an entry whose name matches one of `deleted` (the
// patterns the run deletes as deleteMatchingAny does) that the process may
// not delete (as refuseUndeletable refuses it), or a folder under such a
// name (where an output of the run would go); a file of `replaced` (names
// the run writes over without deleting them first) that a save could not
// replace (as saveTogether refuses one); a folder that takes no new file.
// RuntimeError(FileError) naming the first such file (or the folder) and
// why; another account's file with its owner and what the engineer can do
// (in a folder with the sticky bit ask that owner; elsewhere the file, which
// the run would write anew, may be deleted). The temporary files of killed
// writes are not refused: deleteMatchingAny leaves alone those it may not
// delete.
void refuseUnwritableOutputs(const std::filesystem::path& folder,
                             std::span<const std::string> deleted,
                             std::span<const std::string> replaced);

// Whether the folder `folder` (as stat found it) keeps the account `who`
// from replacing or deleting the file (or link) `st` in it whatever its
// write permission: the folder has the sticky bit (a shared folder, as /tmp
// is) and neither the file nor the folder is that account's. Never the
// superuser.
bool stickyFolderKeeps(uid_t who, const struct stat& folder, const struct stat& st);
// The same for this process, `folder` by its path (stickyFolderKeeps).
bool othersInStickyFolder(const std::filesystem::path& folder, const struct stat& st);

// The name of the account `uid`, or its number where the system knows no
// name.
std::string accountName(uid_t uid);
// The account that owns what stands under `path` itself (a link is not
// followed), or nothing where nothing stands or it cannot be looked at.
std::optional<uid_t> ownerOf(const std::filesystem::path& path);

// What the engineer is told of another account's file `st` that stands in
// the way in a folder with the sticky bit, where only its owner may remove
// it: whose it is, that no other account may remove it, and to ask its
// owner (`when` going before the request: "他の計算が実行中でなければ、").
std::string askOwnerText(const struct stat& st, std::string_view when = {});

// The file in `folder` whose name equals `name` apart from letter case, or
// nothing. An exact match is preferred when several differ only in case.
std::optional<std::filesystem::path> findCaseInsensitive(const std::filesystem::path& folder,
                                                         std::string_view name);
// The same, giving in `look` the look at the file found where the search took
// it (the exact name, found standing or found as a link that leads nowhere),
// so that a caller checking and reading the file need not look at it again;
// `look` is left empty when the search took none of the file found.
std::optional<std::filesystem::path> findCaseInsensitive(const std::filesystem::path& folder,
                                                         std::string_view name,
                                                         std::optional<PathLook>& look);

// What findCaseInsensitive finds for each of `names` in `folder`, in their
// order, reading the folder at most once (for the names not standing there
// exactly).
std::vector<std::optional<std::filesystem::path>> findEachCaseInsensitive(
    const std::filesystem::path& folder, std::span<const std::string> names);

// Every file in `folder` whose name equals `name` apart from letter case
// (the exact name among them), in the order of their names.
std::vector<std::filesystem::path> caseVariants(const std::filesystem::path& folder,
                                                std::string_view name);

// The file `path` names or, without it, the one of its folder whose name
// differs from it only in letter case ("X.ftw" for "X.FTW"); nothing when
// there is neither. A file saved under `path` is saved under the name found:
// written beside it, two files of one name would stand side by side, which
// of them a reader takes depending on the letter case of the name it looks
// for. Without the exact name, two or more names that differ from it only
// in letter case ("X.Zud" and "X.ZUD" for "X.zud") leave no way to tell
// which is meant: taking whichever the folder lists first would read or
// replace a file the engineer cannot know. That is RuntimeError(FileError)
// naming them.
std::optional<std::filesystem::path> existingInAnyCase(const std::filesystem::path& path);

// The text of `path` in its lexically normal form (no "." or ".."
// components, no doubled separators): a key under which two spellings of
// one path meet. A path already normal (the usual case) is taken as it is.
std::string normalKey(const std::filesystem::path& path);

// The companion of `file` with extension `ext` ("zud", with or without the
// dot): an existing file in the same folder whose name matches the base
// name + ext apart from case, else the path with the extension replaced
// (lower-level callers decide what a missing companion means).
std::filesystem::path companionPath(const std::filesystem::path& file, std::string_view ext);

// How far a completed write is carried before the call returns. Either way
// the target is replaced only by a whole file (a temporary file renamed over
// it), so no reader ever sees half of one.
enum class Durability {
    // The bytes and the rename are on the disk (fsync of the file and of its
    // folder): a user's files, which exist nowhere else.
    Durable,
    // Left to the operating system's write-back: the outputs of a
    // calculation (reports, figures, check files), which the next calculation
    // writes anew. Saves two disk flushes per file.
    Replaceable,
};

// The file that a path of the user's own files names: a symbolic link, or a
// chain of them (each relative to the folder it lies in), is followed to the
// file it leads to, which need not exist yet. So a data file kept elsewhere
// and reached through a link of its name is saved where it is kept, and the
// link stays a link. A path that is no link is itself, and so is a loop of
// links (the save then replaces the name itself). The outputs of a
// calculation are never saved through a link: a link planted in a work
// folder must not make a run write outside it.
std::filesystem::path linkedFile(const std::filesystem::path& path);

// One file of a save: its target and its whole new contents.
struct SaveItem {
    std::filesystem::path target;
    std::string_view bytes;
    // The name the file was asked for under, where a link of that name led
    // to `target` (for messages); empty when it is `target` itself.
    std::filesystem::path linkName{};
    // What the file is to the journal of a save that keeps one: a short
    // ASCII name ("zuv", "zud") by which the reader of the journal finds it.
    std::string_view role{};
};

// Saves the files as one: each is written whole into a temporary file beside
// its target ("<name>.tmp<pid>_<n>", the name cut short where the whole would
// be longer than a folder holds) and flushed to disk before the first
// target is replaced; then the temporaries are renamed over their targets one
// right after the other. A failure before the first rename (a disk that
// fills, a folder that cannot be written) removes every temporary file and
// leaves every target as it was; RuntimeError(FileError) names the file.
// A rename the system refuses (a file marked append-only) puts the targets
// replaced before it back as they were, from a second name each keeps until
// the save ends; only a kill between the renames, or a target that could not
// be given a second name, can leave some targets new and some old.
// - An existing target that may not be written (no write permission; for
//   the superuser, no write bit at all, as a read-only file) is refused
//   before anything is written, and so is one that is no regular file (a
//   folder under the target's name), and another user's file in a folder
//   with the sticky bit, which only its owner may replace.
// - A replaced target keeps its permission bits and, where the process may
//   set them, its owner and group.
// - A link standing under a target's name is replaced by the new file as a
//   link, whatever it leads to (a file or a folder elsewhere, a device,
//   nothing): that is neither written nor examined, and gives the new file
//   neither its permission bits nor its owner. A caller that saves where a
//   link leads passes linkedFile() of the name.
// - Temporary files of an earlier save of the same target whose process no
//   longer runs (a save of this account that was killed) are removed first;
//   another account's stay.
void saveTogether(std::initializer_list<SaveItem> items);
void saveTogether(std::span<const SaveItem> items);
// What the reader of a save's journal looks at (judgeSaveJournal,
// save_journal.h): the roles of the files, and where it finds the file of
// each (nothing for a role it does not know).
struct JournalReading {
    std::span<const std::string_view> roles;
    std::function<std::optional<std::filesystem::path>(std::string_view role)> fileOf;
};
// saveTogether keeping a journal of the save in the file `journal`
// (save_journal.h), for files a reader must take from one save: once every
// temporary is written, and before the first target is replaced, the
// journal records what each target held and will hold; it is removed when
// the last target is replaced. A save killed between the renames leaves it,
// with its temporaries and the second names of the old files, from which
// the next reader tells that the files come from two saves and where the
// other save's version of each is kept. So the temporaries of earlier saves
// of the targets are removed only when this one has ended, and a failed
// rename whose targets cannot all be put back leaves the journal and keeps
// every temporary and second name. A file under the journal's name that is
// no journal of these targets, or a journal of theirs this account may not
// write, is left as it stands: the journal then takes a spare name
// (beginSaveJournal), judged as `reading` (by default, the files of the
// save) says the reader judges it. The temporaries removed are this
// account's and the second names of the files the save replaced
// (isOwnKeptFile).
void saveTogether(std::span<const SaveItem> items, const std::filesystem::path& journal,
                  const JournalReading& reading = {});

// Why saveTogether would refuse to replace what stands under `target` (as
// it refuses it, before anything is written), or nothing when a save of
// this account may replace it or nothing stands there.
std::optional<std::string> whySaveCannotReplace(const std::filesystem::path& target);

// The journal of a save of several files whose first is `target`:
// "<name>.saving" beside it (the name cut short as a temporary's is).
std::filesystem::path saveJournalPath(const std::filesystem::path& target);

// The temporary files of saves of `target` in its folder (its new contents
// "<name>.tmp<pid>_<n>" and the second names of its old contents), whatever
// their process, sorted by name: regular files only.
std::vector<std::filesystem::path> temporariesOf(const std::filesystem::path& target);
// Whether a temporary file of a save (`kept`, as lstat found it) is this
// account's, to take into the files it was kept for or to remove: a regular
// file of this account, or a second name of `beside` (lstat; nullptr for
// none), the file that stands under the name of the file it was kept for.
// A save gives the second name it keeps of a file it replaces that file's
// owner, another account's where this account saves a colleague's file it
// may write; and a second name holds nothing the file it names does not,
// whoever owns it.
bool isOwnKeptFile(const struct stat& kept, const struct stat* beside);
// Removes the temporaries of `target` whose process has ended and that are
// this account's (isOwnKeptFile, `beside` the file that stood under the
// target's name before the caller replaced it, nullptr for none), as a save
// of it does: what its killed saves left.
void removeEndedTemporaries(const std::filesystem::path& target, const struct stat* beside);

// For the tests of interrupted saves: a function that saveTogether with a
// journal calls when every temporary file and the journal are written
// (replaced = 0) and after each target it replaces (replaced = 1, 2, ...),
// so that a test can end the process at that step as a kill would. None by
// default.
using SaveStepHook = void (*)(std::size_t replaced);
void setSaveStepHook(SaveStepHook hook);

// saveTogether of one file (Durable). A Replaceable file is written into its
// temporary file and renamed over the target without the disk flushes and
// without the search for temporaries of killed saves: still never half a file
// under the target's name.
void saveAtomically(const std::filesystem::path& target, std::string_view bytes,
                    Durability durability = Durability::Durable);
// The same for bytes the caller is done with: a Replaceable save written
// behind the work (WriteBehind) takes them, and leaves `bytes` empty.
void saveAtomically(const std::filesystem::path& target, std::string& bytes, Durability durability);

}  // namespace zuv
