// Files that are not what they seem in a work folder: links planted under the
// names the programs write, dangling links, link loops. Nothing the programs
// do may write outside the folder through them, and a path that cannot be
// examined is an error naming the file, never an unexpected exception.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_ops.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "platform/work_folder.h"
#include "support/other_user.h"
#include "support/temp_dir.h"

namespace zuv {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;
using test::TempDir;
using test::writeBytes;

// A work folder shared with someone who may create files in it, and a file
// of the user's elsewhere.
struct SharedFolder {
    TempDir tmp;
    fs::path work = tmp / "work";
    fs::path elsewhere = tmp / "elsewhere";
    fs::path precious = elsewhere / "precious.txt";
    SharedFolder() {
        fs::create_directories(work);
        fs::create_directories(elsewhere);
        writeBytes(precious, "the user's own file");
    }
};

TEST(WritableFolderProbe, APlantedLinkUnderTheProbeNameLeavesItsTargetAlone) {
    SharedFolder f;
    // Whoever planted the link knows the probe name the process would use.
    const fs::path link = f.work / (".zuv-write-test-" + std::to_string(::getpid()));
    fs::create_symlink(f.precious, link);
    EXPECT_TRUE(isWritableFolder(f.work));
    EXPECT_EQ(fileBytes(f.precious), "the user's own file");
    // The planted link is not the probe's to remove, and no probe stays.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(f.work)) ++entries;
    EXPECT_EQ(entries, 1u);
}

TEST(DeleteMatching, DeletesLinksAsLinksDanglingOrNot) {
    SharedFolder f;
    fs::create_symlink(f.elsewhere / "Chk_Mo_So.csv", f.work / "Chk_Mo_So.csv");  // dangling
    fs::create_symlink(f.precious, f.work / "K1.pdt");         // to a file elsewhere
    fs::create_symlink(f.elsewhere, f.work / "K2.pdt");        // to a folder elsewhere
    fs::create_symlink(f.work / "K3.pdt", f.work / "K3.pdt");  // a loop
    EXPECT_EQ(deleteMatching(f.work, "Chk_Mo_So.csv"), 1);
    EXPECT_EQ(deleteMatching(f.work, "K*.PDT"), 3);
    EXPECT_TRUE(fs::is_empty(f.work));
    // Only the links went: what they pointed at is as it was.
    EXPECT_EQ(fileBytes(f.precious), "the user's own file");
    EXPECT_TRUE(fs::is_directory(f.elsewhere));
    EXPECT_FALSE(fs::exists(f.elsewhere / "Chk_Mo_So.csv"));
}

// A link planted under the name of an output is replaced by the output as a
// link, whatever it leads to: a folder, a read-only file or a device
// elsewhere is not a reason to refuse the write, and a file elsewhere gives
// the output neither its permissions nor its owner. What the links lead to
// stays as it was.
TEST(SaveAtomically, ALinkUnderTheNameIsReplacedWhateverItLeadsTo) {
    for (const Durability durability : {Durability::Replaceable, Durability::Durable}) {
        SharedFolder f;
        const fs::path readOnly = f.elsewhere / "read-only.txt";
        writeBytes(readOnly, "kept");
        fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
        const fs::path privateFile = f.elsewhere / "private.txt";
        writeBytes(privateFile, "another's");
        fs::permissions(privateFile, fs::perms::owner_read | fs::perms::owner_write);
        // The superuser could give the output another's owner.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(privateFile.c_str(), test::kOtherUser, test::kOtherUser), 0);
        }
        // What a save gives a file that stood nowhere before.
        saveAtomically(f.work / "fresh.txt", "new", durability);
        struct stat fresh {};
        ASSERT_EQ(::stat((f.work / "fresh.txt").c_str(), &fresh), 0);
        const struct Case {
            const char* name;
            fs::path leadsTo;
        } cases[] = {
            {"Pattern.csv", f.elsewhere},   // a folder
            {"MoSoku.csv", readOnly},       // a file that may not be written
            {"MoTei.csv", "/dev/null"},     // a device
            {"DataPath.Dat", privateFile},  // another's file of its own permissions
            {"K1.pdt", f.elsewhere / "nothing.txt"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " -> " + c.leadsTo.string());
            const fs::path name = f.work / c.name;
            fs::create_symlink(c.leadsTo, name);
            EXPECT_NO_THROW(saveAtomically(name, "output of the run", durability));
            struct stat st {};
            ASSERT_EQ(::lstat(name.c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            if (S_ISREG(st.st_mode)) { EXPECT_EQ(fileBytes(name), "output of the run"); }
            EXPECT_EQ(st.st_mode & 07777, fresh.st_mode & 07777);
            EXPECT_EQ(st.st_uid, fresh.st_uid);
        }
        EXPECT_TRUE(fs::is_directory(f.elsewhere));
        EXPECT_EQ(fileBytes(readOnly), "kept");
        EXPECT_EQ(fileBytes(privateFile), "another's");
        EXPECT_FALSE(fs::exists(f.elsewhere / "nothing.txt"));
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
        EXPECT_EQ(fileBytes(f.precious), "the user's own file");
    }
}

TEST(TextFileWriter, AppendingNeverFollowsALink) {
    SharedFolder f;
    struct Case {
        const char* name;
        fs::path target;  // what the planted link names
    } cases[] = {
        {"Chk_Mo_So.csv", f.elsewhere / "created-elsewhere.csv"},  // dangling
        {"Chk_Mo_Te.csv", f.precious},                             // an existing file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_symlink(c.target, f.work / c.name);
        TextFileWriter w(f.work / c.name, Durability::Replaceable);
        w.writeLine("check line");
        try {
            w.closeAppending();
            ADD_FAILURE() << "appended through a link";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::FileError);
            EXPECT_NE(std::string(e.what()).find((f.work / c.name).string()), std::string::npos)
                << e.what();
            // The cause is the link, not "too many levels of links".
            EXPECT_NE(std::string(e.what()).find("同じ名前のリンクがあります"), std::string::npos)
                << e.what();
        }
    }
    EXPECT_FALSE(fs::exists(f.elsewhere / "created-elsewhere.csv"));
    EXPECT_EQ(fileBytes(f.precious), "the user's own file");
}

TEST(TextFileWriter, AppendingToAPipeIsRefusedWithoutWaiting) {
    TempDir dir;
    const fs::path fifo = dir / "Chk_Mo_So.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    TextFileWriter w(fifo, Durability::Replaceable);
    w.writeLine("check line");
    EXPECT_THROW(w.closeAppending(), RuntimeError);  // no reader: would block for ever
}

// A pipe or a folder under the name of a check file a run appends to: the
// run stops naming the file and what stands there, in the words a save
// uses, not the system's "no such device" (a pipe no one reads) or "is a
// directory"; nothing waits and the pipe or folder stays.
TEST(TextFileWriter, AppendingToWhatIsNoFileSaysWhatStandsThere) {
    TempDir dir;
    const fs::path pipe = dir / "Chk_Mo_So.csv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path folder = dir / "Chk_Mo_Te.csv";
    fs::create_directory(folder);
    const std::pair<fs::path, std::string> cases[] = {
        {pipe, "通常のファイルではありません"},
        {folder, "同じ名前のフォルダがあります"},
    };
    for (const auto& [path, why] : cases) {
        SCOPED_TRACE(path.string());
        TextFileWriter w(path, Durability::Replaceable);
        w.writeLine("check line");
        try {
            w.closeAppending();
            ADD_FAILURE() << "appended";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::FileError);
            EXPECT_EQ(std::string(e.what()),
                      "ファイル " + path.string() + " に追記できません（" + why + "）");
        }
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_empty(folder));
}

// A link that leads nowhere is listed in its folder as a file: "no such file"
// would contradict what the engineer sees there. The message names the link
// and where it leads.
TEST(ReadFileBytes, ALinkThatLeadsNowhereIsToldWithWhereItLeads) {
    TempDir dir;
    const fs::path link = dir / "quay_wall.zud";
    fs::create_symlink("moved/quay_wall.zud", link);
    try {
        (void)readFileBytes(link, 1024);
        ADD_FAILURE() << "a dangling link was read";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::FileError);
        EXPECT_EQ(
            std::string(e.what()),
            "ファイルを開けません（リンク先 moved/quay_wall.zud がありません）: " + link.string());
    }
}

// What stands under a file's name and is no file is refused without being
// opened: opening is not without effect on everything that is no file (a
// pipe's writer waiting for a reader goes on and then finds it gone, a tape
// rewinds). The system tells every opening of the pipe to a watch on it.
TEST(ReadFileBytes, WhatIsNoFileIsRefusedWithoutBeingOpened) {
    TempDir dir;
    const fs::path pipe = dir / "quay_wall.zud";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path link = dir / "breakwater.zud";
    fs::create_symlink(pipe, link);
    for (const fs::path& path : {pipe, link}) {
        SCOPED_TRACE(path.string());
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, pipe.c_str(), IN_OPEN), 0);
        try {
            (void)readFileBytes(path, 1024);
            ADD_FAILURE() << "a pipe was read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::FileError);
            EXPECT_EQ(std::string(e.what()),
                      "通常のファイルではありません（フォルダ、装置など）: " + path.string());
        }
        alignas(inotify_event) char events[4096];
        const ssize_t n = ::read(watch, events, sizeof events);
        EXPECT_EQ(n, -1) << "the pipe was opened";
        EXPECT_EQ(errno, EAGAIN);
        ::close(watch);
    }
}

TEST(ReadFileBytes, ALinkLoopIsAFileErrorNamingTheFileAndTheCause) {
    TempDir dir;
    const fs::path loop = dir / "loop.zuv";
    fs::create_symlink(loop, loop);
    try {
        (void)readFileBytes(loop, 1024);
        ADD_FAILURE() << "a link loop was read";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::FileError);
        const std::string what = e.what();
        EXPECT_NE(what.find(loop.string()), std::string::npos) << what;
        EXPECT_NE(what.find(std::strerror(ELOOP)), std::string::npos) << what;
    }
}

TEST(WorkFolderLock, OneHolderAtATimeAndNothingLeftBehind) {
    TempDir dir;
    WorkFolderLock first, second;
    ASSERT_TRUE(first.take(dir.path()));
    EXPECT_TRUE(first.holds(dir.path()));
    EXPECT_TRUE(first.take(dir.path()));  // held already
    EXPECT_FALSE(second.take(dir.path()));
    EXPECT_FALSE(second.holds(dir.path()));
    first.release();
    EXPECT_FALSE(fs::exists(dir / kWorkFolderLockName));
    EXPECT_TRUE(second.take(dir.path()));
    // Moved, the lock stays held; ended, it is let go.
    {
        WorkFolderLock moved = std::move(second);
        EXPECT_TRUE(moved.holds(dir.path()));
        EXPECT_FALSE(first.take(dir.path()));
    }
    EXPECT_TRUE(first.take(dir.path()));
}

// The holder is another process: a calculation of zuv-calc or of the window.
TEST(WorkFolderLock, AnotherProcessHoldingTheFolderKeepsItUntilItEnds) {
    TempDir dir;
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WorkFolderLock held;
        const char ok = held.take(dir.path()) ? 'y' : 'n';
        (void)::write(ready[1], &ok, 1);
        char go;
        (void)::read(done[0], &go, 1);
        ::_exit(0);  // the lock goes with the process, released or not
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    WorkFolderLock mine;
    EXPECT_FALSE(mine.take(dir.path()));
    (void)::write(done[1], "x", 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(mine.take(dir.path()));
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

// The access mode the process holds the file `name` open with (the flags
// of /proc/self/fdinfo), or -1 when it holds it open nowhere.
int accessModeOfOpenFile(const fs::path& name) {
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (fs::read_symlink(e.path(), ec) != name) continue;
        std::ifstream info("/proc/self/fdinfo/" + e.path().filename().string());
        std::string key;
        std::string flags;
        while (info >> key >> flags)
            if (key == "flags:") return static_cast<int>(std::stol(flags, nullptr, 8)) & O_ACCMODE;
    }
    return -1;
}

// flock needs no more than reading: the lock file is opened read-only, made
// anew or left by a killed run (at the mode 644 a creating process's umask
// gives it), so whoever may read it may take the lock.
TEST(WorkFolderLock, TheLockFileIsOpenedForReadingOnly) {
    for (const bool leftBehind : {false, true}) {
        TempDir dir;
        const fs::path file = dir / kWorkFolderLockName;
        if (leftBehind) {
            test::writeBytes(file, "");
            fs::permissions(file, fs::perms(0644));
        }
        WorkFolderLock lock;
        ASSERT_TRUE(lock.take(dir.path())) << leftBehind;
        EXPECT_EQ(accessModeOfOpenFile(file), O_RDONLY) << "left behind: " << leftBehind;
    }
}

// A shared folder (mode 1777) where a killed run of one user left its lock
// file. Another user's run takes the lock over where it may read the file;
// one the lock file is not even readable to (a file an older version left)
// is told which file stands in the way, whose it is and, as only its owner
// may remove it from such a folder, to ask that owner while no calculation
// runs.
TEST(WorkFolderLock, AnotherUsersLockFileLeftBehindInASharedFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    struct Case {
        fs::perms mode;
        std::string outcome;
    };
    for (const Case& c : {Case{fs::perms(0644), "taken"}, Case{fs::perms(0600), "refused"}}) {
        TempDir dir;
        fs::permissions(dir.path(), fs::perms(01777));
        const fs::path file = dir / kWorkFolderLockName;
        test::writeBytes(file, "");
        fs::permissions(file, c.mode);
        const std::string said = *test::saidByOtherUser([&] {
            try {
                WorkFolderLock lock;
                return std::string(lock.take(dir.path()) ? "taken" : "busy");
            } catch (const RuntimeError& e) { return std::string("refused\n") + e.what(); }
        });
        EXPECT_EQ(said.substr(0, said.find('\n')), c.outcome) << said;
        if (c.outcome == "refused") {
            EXPECT_NE(said.find(file.string()), std::string::npos) << said;
            EXPECT_NE(said.find(std::strerror(EACCES)), std::string::npos) << said;
            EXPECT_NE(said.find("このファイルはユーザー root のもの"), std::string::npos) << said;
            EXPECT_NE(said.find("他の計算が実行中でなければ、root に削除を依頼してください"),
                      std::string::npos)
                << said;
            EXPECT_EQ(said.find("削除してかまいません"), std::string::npos) << said;
        }
    }
}

// A run killed while it held the lock leaves its lock file, made under the
// process's umask. Under umask 077 it used to be mode 600, and every other
// user's run in the shared folder was refused (in a folder with the sticky
// bit, with a remedy no one but its owner could follow). It is readable by
// all whatever the umask: the next run of another user finds it free (no
// process holds it) and takes it without removing it.
TEST(WorkFolderLock, ALockLeftUnderUmask077IsTakenByAnotherUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    for (const fs::perms folder : {fs::perms(01777), fs::perms(0777)}) {
        TempDir dir;
        fs::permissions(dir.path(), folder);
        const fs::path file = dir / kWorkFolderLockName;
        const pid_t killed = ::fork();
        ASSERT_GE(killed, 0);
        if (killed == 0) {
            ::umask(077);
            WorkFolderLock lock;
            // Ends without letting go, as a killed run does.
            ::_exit(lock.take(dir.path()) ? 0 : 1);
        }
        int status = 0;
        ::waitpid(killed, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0644u);
        const std::string said = *test::saidByOtherUser([&] {
            try {
                WorkFolderLock lock;
                return std::string(lock.take(dir.path()) ? "taken" : "busy");
            } catch (const RuntimeError& e) { return std::string("refused\n") + e.what(); }
        });
        EXPECT_EQ(said, "taken") << "folder mode " << std::oct << static_cast<int>(folder);
    }
}

// Each way the lock file cannot be had is told for what it is, naming the
// file or folder: a link planted under the lock's name is a link (not "Too
// many levels of symbolic links"), and a folder that takes no files is the
// folder's fault (not a lock file that may be removed, which is not there).
TEST(WorkFolderLock, EachWayTheLockCannotBeHadIsToldForWhatItIs) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    struct Case {
        const char* what;
        fs::perms folderMode;
        bool link;
        std::vector<std::string> told, notTold;
    };
    const Case cases[] = {
        {"link",
         fs::perms(0777),
         true,
         {"がシンボリックリンクです", "このファイルは削除してかまいません"},
         {std::strerror(ELOOP)}},
        {"link of root in a sticky folder",
         fs::perms(01777),
         true,
         {"がシンボリックリンクです", "root に削除を依頼してください"},
         {std::strerror(ELOOP), "削除してかまいません"}},
        {"read-only folder",
         fs::perms(0555),
         false,
         {"を作れません", "にファイルを作れません", std::strerror(EACCES)},
         {"削除してかまいません", "読み取り専用のファイル"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SharedFolder f;
        fs::permissions(f.tmp.path(), fs::perms(0755));
        if (c.link) fs::create_symlink(f.precious, f.work / kWorkFolderLockName);
        fs::permissions(f.work, c.folderMode);
        const std::string said = *test::saidByOtherUser([&] {
            try {
                WorkFolderLock lock;
                return std::string(lock.take(f.work) ? "taken" : "busy");
            } catch (const RuntimeError& e) { return std::string(e.what()); }
        });
        const std::string named =
            c.link ? (f.work / kWorkFolderLockName).string() : f.work.string();
        EXPECT_NE(said.find(named), std::string::npos) << said;
        for (const std::string& t : c.told) EXPECT_NE(said.find(t), std::string::npos) << said;
        for (const std::string& t : c.notTold) EXPECT_EQ(said.find(t), std::string::npos) << said;
        EXPECT_EQ(fileBytes(f.precious), "the user's own file");
    }
}

TEST(WorkFolderLock, ALinkPlantedUnderTheLockNameIsRefusedAndLeftAlone) {
    SharedFolder f;
    fs::create_symlink(f.precious, f.work / kWorkFolderLockName);
    WorkFolderLock lock;
    try {
        lock.take(f.work);
        ADD_FAILURE() << "locked through a link";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::FileError);
        EXPECT_NE(std::string(e.what()).find((f.work / kWorkFolderLockName).string()),
                  std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(lock.holds(f.work));
    EXPECT_EQ(fileBytes(f.precious), "the user's own file");
}

}  // namespace
}  // namespace zuv
