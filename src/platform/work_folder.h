// The work folder: where the programs put what they write (reports, figures,
// CSV files, the hand-over to the settlement program) and where the
// settlement program and the report viewer look for it. Both programs choose
// it by the same rule, so they meet in the same folder:
//   - the program folder, when it is writable (a build tree or a portable
//     install);
//   - otherwise the per-user folder "zuv" under $XDG_DATA_HOME, or under
//     ~/.local/share when that variable is unset or not absolute.
// The shipped tables are always read from the program folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/prompt.h"

namespace zuv {

// The name of the per-user folder under the data home.
inline constexpr const char* kUserFolderName = "zuv";

// True when a file can be created (and removed again) in `folder`.
bool isWritableFolder(const std::filesystem::path& folder);
// The same of a path its caller has just found to be a folder.
bool folderTakesNewFiles(const std::filesystem::path& folder);

// Why `out` cannot be a folder to write into ("" when it can): it must be a
// folder that takes new files, or be creatable below the nearest folder on
// its way that exists (a folder that takes new files). The cause names the
// path it concerns: "…: is a file, not a folder", "…: the folder does not
// take new files", "…: cannot be examined (…)", "…: is a link to …, which
// does not exist". A relative path is taken from the current folder and
// named in full; an empty one names no folder. `isFolder` tells whether it
// is a folder already (else it is to be created). Nothing is made.
std::string outputFolderProblem(const std::filesystem::path& out, bool& isFolder);
// The same, for a caller that makes a missing folder and need not know.
std::string outputFolderProblem(const std::filesystem::path& out);
// The same of a folder that must exist already (a program that does not make
// it): "…: no such folder" for one that could be made.
std::string existingFolderProblem(const std::filesystem::path& folder);

// The per-user data folder from the environment values given (either may be
// empty): $XDG_DATA_HOME/zuv when xdgDataHome is an absolute path, else
// home/.local/share/zuv. Empty when neither is usable.
std::filesystem::path userDataFolder(const std::string& xdgDataHome, const std::string& home);

// The work folder for a program in `programFolder`, by the rule above, using
// the process's environment. A per-user folder is created when it is chosen.
// RuntimeError(FileError) when no folder can be used.
std::filesystem::path chooseWorkFolder(const std::filesystem::path& programFolder);

// The same with the environment values given, for tests.
std::filesystem::path chooseWorkFolder(const std::filesystem::path& programFolder,
                                       const std::string& xdgDataHome, const std::string& home);

// The file in a work folder that a running calculation holds locked.
inline constexpr const char* kWorkFolderLockName = ".zuv-calc.lock";

// One calculation at a time in a work folder: a calculation deletes the
// outputs of the last one and writes its own, so two at once would leave a
// mixture of both. The lock is an advisory lock (flock) on the file
// kWorkFolderLockName in the folder, held from take() until release() or the
// end of the object, whatever the process (the window, zuv-calc) and
// whichever thread; the operating system drops it when the process ends, so
// a killed calculation leaves no stale lock (only the empty lock file, which
// the next calculation takes over). The holder removes the file when it
// lets go.
class WorkFolderLock {
  public:
    WorkFolderLock() = default;
    ~WorkFolderLock();
    WorkFolderLock(WorkFolderLock&& o) noexcept;
    WorkFolderLock& operator=(WorkFolderLock&& o) noexcept;
    WorkFolderLock(const WorkFolderLock&) = delete;
    WorkFolderLock& operator=(const WorkFolderLock&) = delete;

    // Takes the lock of `folder` without waiting: false when another
    // calculation holds it. The lock file is opened for reading only and
    // made readable by all whatever the umask, so one left by another user's
    // killed run is taken over without being removed. A lock file that
    // cannot be opened or created is RuntimeError(FileError) saying which:
    // a folder that takes no files (naming the folder), a link planted under
    // its name, a file this user may not read (naming its owner, and that it
    // may be removed while no calculation runs, or in a folder with the
    // sticky bit that its owner must be asked to). Holding the lock of
    // that folder already, it returns true at once; holding another's, that
    // one is released first.
    bool take(const std::filesystem::path& folder);
    // True while the lock of `folder` is held by this object.
    bool holds(const std::filesystem::path& folder) const;
    void release();

  private:
    int fd_ = -1;
    std::filesystem::path folder_;
};

// The boxes of a run that end it, shown through `prompt`: the lock is let go
// before each box, so that a calculation started while the box waits for the
// engineer is not told that the folder is in use. Only for boxes after which
// the run writes and deletes nothing more.
class LockLettingPrompt : public Prompt {
  public:
    LockLettingPrompt(Prompt& prompt, WorkFolderLock& lock) : prompt_(prompt), lock_(lock) {}
    PromptAnswer ask(const PromptRequest& request) override {
        lock_.release();
        return prompt_.ask(request);
    }
    bool waitsForPerson() const override { return prompt_.waitsForPerson(); }

  private:
    Prompt& prompt_;
    WorkFolderLock& lock_;
};

// The folders a program makes for a work folder that is missing: the folder
// and each missing folder above it, made one by one and remembered, so that
// a run that writes nothing into them can take back those it made and no
// other. A folder that existed before (the user's), one made meanwhile by
// another process, one that holds anything and a link are never removed:
// only rmdir of an empty folder that is still the one made is used.
class MadeFolders {
  public:
    MadeFolders() = default;
    virtual ~MadeFolders() = default;
    MadeFolders(const MadeFolders&) = delete;
    MadeFolders& operator=(const MadeFolders&) = delete;

    // Makes `folder` and every missing folder on its way (as
    // std::filesystem::create_directories does), remembering those made
    // here. A folder on the way that is gone when the next is made in it
    // (another run into the same new folder taking back the folders it
    // made) is made anew: the walk starts again, a few times at most.
    // RuntimeError(FileError) naming `folder` (and the step that failed)
    // when one cannot be made or a step is no folder; those made before it
    // stay remembered.
    void make(const std::filesystem::path& folder);
    // Removes, the innermost first, each folder make() made that is still
    // that folder and empty; the first that is not stops it (the folders
    // above hold it). Returns the folders removed; none is remembered after.
    std::vector<std::filesystem::path> removeEmpty();
    const std::vector<std::filesystem::path>& made() const { return paths_; }

  protected:
    // A step of the way found to be a folder already, before the next one
    // is made in it: where another process may remove it (tests do so here).
    virtual void foundOnTheWay(const std::filesystem::path&) {}

  private:
    struct Identity {
        unsigned long long dev = 0, ino = 0;
    };
    std::vector<std::filesystem::path> paths_;  // outermost first
    std::vector<Identity> ids_;
};

// What the engineer is told when the work folder is in use by another
// calculation.
std::string workFolderBusyText(const std::filesystem::path& folder);

}  // namespace zuv
