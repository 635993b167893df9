#include "platform/work_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/file_ops.h"
#include "platform/runtime_error.h"

namespace fs = std::filesystem;

namespace zuv {

bool isWritableFolder(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && folderTakesNewFiles(folder);
}

bool folderTakesNewFiles(const fs::path& folder) {
    // access() alone is not enough (read-only mounts, ACLs): try a real file.
    // It is made anew under a name no one chose before (mkstemp creates it
    // exclusively and never through a link), so a file or a link planted in
    // a shared folder under a probe name is never opened, let alone cut short.
    std::string probe = (folder / ".zuv-write-test-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    const bool written = ::write(fd, "x", 1) == 1;
    const bool closed = ::close(fd) == 0;
    ::unlink(probe.c_str());
    return written && closed;
}

std::string outputFolderProblem(const fs::path& given, bool& isFolder) {
    isFolder = false;
    if (given.empty()) return "no folder is named (an empty path)";
    std::error_code ec;
    const fs::path out = fs::absolute(given, ec);
    if (ec) return given.string() + ": cannot be examined (" + ec.message() + ")";
    fs::path p = out;
    while (!p.empty()) {
        const auto st = fs::status(p, ec);
        // A link loop, a folder on the way that may not be searched.
        if (ec && st.type() != fs::file_type::not_found)
            return p.string() + ": cannot be examined (" + ec.message() + ")";
        if (fs::exists(st)) {
            if (!fs::is_directory(st)) return p.string() + ": is a file, not a folder";
            // A folder, as the status just read tells.
            if (!folderTakesNewFiles(p)) return p.string() + ": the folder does not take new files";
            isFolder = p == out;
            return "";
        }
        // A link that leads nowhere: no folder can be created under its name.
        if (std::error_code lec; fs::is_symlink(fs::symlink_status(p, lec))) {
            const fs::path to = fs::read_symlink(p, lec);
            return p.string() + ": is a link to " + (lec ? std::string("?") : to.string()) +
                   ", which does not exist";
        }
        if (p == p.parent_path()) break;
        p = p.parent_path();
    }
    return out.string() + ": cannot be created";
}

std::string outputFolderProblem(const fs::path& out) {
    bool isFolder = false;
    return outputFolderProblem(out, isFolder);
}

std::string existingFolderProblem(const fs::path& folder) {
    bool isFolder = false;
    std::string why = outputFolderProblem(folder, isFolder);
    if (why.empty() && !isFolder) why = folder.string() + ": no such folder";
    return why;
}

fs::path userDataFolder(const std::string& xdgDataHome, const std::string& home) {
    // The XDG rule: a relative $XDG_DATA_HOME is invalid and is ignored.
    if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / kUserFolderName;
    if (!home.empty()) return fs::path(home) / ".local" / "share" / kUserFolderName;
    return {};
}

fs::path chooseWorkFolder(const fs::path& programFolder, const std::string& xdgDataHome,
                          const std::string& home) {
    if (isWritableFolder(programFolder)) return programFolder;
    const fs::path user = userDataFolder(xdgDataHome, home);
    if (user.empty())
        throw RuntimeError(ErrorKind::FileError,
                           "作業フォルダがありません: プログラムのフォルダ " +
                               programFolder.string() +
                               " に書き込めず、XDG_DATA_HOME も HOME も設定されていません");
    std::error_code ec;
    fs::create_directories(user, ec);
    if (!isWritableFolder(user))
        throw RuntimeError(ErrorKind::FileError, "作業フォルダがありません: プログラムのフォルダ " +
                                                     programFolder.string() + " にも " +
                                                     user.string() + " にも書き込めません");
    return user;
}

fs::path chooseWorkFolder(const fs::path& programFolder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return chooseWorkFolder(programFolder, xdg ? xdg : "", home ? home : "");
}

WorkFolderLock::~WorkFolderLock() { release(); }

WorkFolderLock::WorkFolderLock(WorkFolderLock&& o) noexcept
    : fd_(std::exchange(o.fd_, -1)), folder_(std::move(o.folder_)) {}

WorkFolderLock& WorkFolderLock::operator=(WorkFolderLock&& o) noexcept {
    if (this != &o) {
        release();
        fd_ = std::exchange(o.fd_, -1);
        folder_ = std::move(o.folder_);
    }
    return *this;
}

namespace {

// What the engineer can do about the lock file `st` of a folder stands in
// the way: remove it while no calculation runs. In a folder with the sticky
// bit (a shared folder, as /tmp is) only the file's owner (or the folder's)
// may remove another user's file: the engineer asks that owner.
std::string lockFileRemedy(const fs::path& folder, const struct stat& st) {
    if (othersInStickyFolder(folder, st))
        return "。" + askOwnerText(st, "他の計算が実行中でなければ、");
    std::string owner;
    if (st.st_uid != ::geteuid()) owner = "（ユーザー " + accountName(st.st_uid) + " のファイル）";
    return owner + "。他の計算が実行中でなければ、このファイルは削除してかまいません";
}

}  // namespace

bool WorkFolderLock::take(const fs::path& folder) {
    if (holds(folder)) return true;
    release();
    const fs::path file = folder / kWorkFolderLockName;
    const auto fail = [&](const std::string& why) {
        throw RuntimeError(ErrorKind::FileError,
                           "作業フォルダのロックファイル " + file.string() + " " + why);
    };
    // The holder removes the file when it lets go. Whoever locked the file
    // just as it was removed holds a file no longer in the folder: it tries
    // again, so two holders never hold two files under the one name.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Never through a link: the lock file is made in the folder itself.
        // Opened for reading only (flock needs no more), so a lock file that
        // a killed run of another user left in a shared folder, writable by
        // that user alone, is taken over as well; making it needs only the
        // folder to take files.
        const int fd =
            ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0) {
            const int why = errno;
            struct stat st {};
            if (::lstat(file.c_str(), &st) != 0) {
                // No file there: the folder takes none (or is gone).
                fail("を作れません（" + std::string(std::strerror(why)) + "）。作業フォルダ " +
                     folder.string() +
                     (why == ENOENT ? " がありません" : " にファイルを作れません"));
            }
            if (S_ISLNK(st.st_mode))
                fail("がシンボリックリンクです。計算はリンクの先に書き込みません" +
                     lockFileRemedy(folder, st));
            fail("を開けません（" + std::string(std::strerror(why)) + "）" +
                 lockFileRemedy(folder, st));
        }
        struct stat held {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            fail("が通常のファイルではありません");
        }
        // Readable by every user whatever the umask of the process that made
        // it: a run of another user in a shared folder opens it to take the
        // lock, also one this run leaves behind when it is killed.
        if (held.st_uid == ::geteuid() && (held.st_mode & 0444) != 0444)
            (void)::fchmod(fd, (held.st_mode & 07777) | 0444);
        int rc;
        do rc = ::flock(fd, LOCK_EX | LOCK_NB);
        while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            const int why = errno;
            ::close(fd);
            if (why == EWOULDBLOCK) return false;
            fail(std::string("をロックできません（") + std::strerror(why) + "）");
        }
        struct stat named {};
        if (::lstat(file.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino) {
            fd_ = fd;
            folder_ = folder;
            return true;
        }
        ::close(fd);
    }
    fail("をロックできません（作成と削除が繰り返されています）");
    return false;
}

bool WorkFolderLock::holds(const fs::path& folder) const { return fd_ >= 0 && folder_ == folder; }

void WorkFolderLock::release() {
    if (fd_ < 0) return;
    // Removed while still locked, so the folder keeps nothing of the run's
    // lock; closing drops the lock.
    ::unlink((folder_ / kWorkFolderLockName).c_str());
    ::close(fd_);
    fd_ = -1;
    folder_.clear();
}

void MadeFolders::make(const fs::path& folder) {
    const auto fail = [&](const fs::path& step, int err) {
        std::string text = folder.string() + ": cannot be created (";
        if (step != folder) text += step.string() + ": ";
        throw RuntimeError(ErrorKind::FileError, text + std::strerror(err) + ")");
    };
    const auto remember = [&](const fs::path& made) {
        struct stat st {};
        // What stands under the name just made; removeEmpty() checks it again.
        if (::lstat(made.c_str(), &st) != 0) fail(made, errno);
        paths_.push_back(made);
        ids_.push_back({static_cast<unsigned long long>(st.st_dev),
                        static_cast<unsigned long long>(st.st_ino)});
    };
    // The usual case first: only the folder itself is missing. Made at once,
    // it is made as the walk below makes it, under the same name: a folder
    // made means every step on the way was a folder there before. Should it
    // fail, nothing has changed, and the walk finds out which step is what
    // and tells it.
    fs::path whole;
    for (const fs::path& part : folder)
        if (!part.empty()) whole /= part;  // as the walk builds it
    if (whole != folder.root_path() && ::mkdir(whole.c_str(), 0777) == 0) {
        remember(whole);
        return;
    }
    // A folder found on the way may be gone by the time the next is made in
    // it (mkdir then finds no folder above: ENOENT): another run into the
    // same new folder has taken back the folders it made. The walk starts
    // again and makes them for this run; each round needs another run to
    // make and remove them meanwhile, so a few rounds are plenty.
    constexpr int kWalks = 8;
    for (int walk = 1;; ++walk) {
        fs::path p;
        bool gone = false;
        for (const fs::path& part : folder) {
            // The empty last part of a name ending in '/'.
            if (part.empty()) continue;
            p /= part;
            // A folder there before, or made meanwhile by another, is not
            // this one's. A link to a folder is that folder.
            const auto isFolder = [&] {
                struct stat st {};
                if (::stat(p.c_str(), &st) != 0) return false;
                if (!S_ISDIR(st.st_mode)) fail(p, ENOTDIR);
                foundOnTheWay(p);
                return true;
            };
            if (p == folder.root_path() || isFolder()) continue;
            if (::mkdir(p.c_str(), 0777) != 0) {
                const int err = errno;
                if (err == EEXIST && isFolder()) continue;
                if (err == ENOENT && walk < kWalks) {
                    gone = true;
                    break;
                }
                fail(p, err);
            }
            remember(p);
        }
        if (!gone) return;
    }
}

std::vector<fs::path> MadeFolders::removeEmpty() {
    std::vector<fs::path> removed;
    for (std::size_t i = paths_.size(); i-- > 0;) {
        const fs::path& p = paths_[i];
        struct stat st {};
        // A link or another folder put under the name since is not the one
        // made; rmdir removes nothing that holds anything.
        if (::lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            static_cast<unsigned long long>(st.st_dev) != ids_[i].dev ||
            static_cast<unsigned long long>(st.st_ino) != ids_[i].ino || ::rmdir(p.c_str()) != 0)
            break;
        removed.push_back(p);
    }
    paths_.clear();
    ids_.clear();
    return removed;
}

std::string workFolderBusyText(const fs::path& folder) {
    return "作業フォルダ " + folder.string() +
           " では他の計算が実行中です。\rその計算が終わってから計算してください。";
}

}  // namespace zuv
