// Saving the data file with its companion: the pair is replaced together or
// not at all (a disk that fills while the companion is written leaves both
// old files), temporary files of a killed save go with the next save, a file
// without write permission or a folder under a file's name is refused, and a
// replaced file keeps its mode and owner, and a file kept elsewhere under a
// link of its name is saved where it is kept, the link staying a link.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "data/data_file.h"
#include "data/defaults.h"
#include "data_file_support.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "support/other_user.h"
#include "support/temp_dir.h"

namespace zuv::data {
namespace {

namespace fs = std::filesystem;

std::set<std::string> namesIn(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
    return out;
}

// A model named folder/name, saved once.
std::unique_ptr<DesignData> savedModel(const fs::path& folder, const std::string& name) {
    auto d = makeDesignData();
    testing::fillStoredItems(*d, {"q", 1, 1, 0, 2});
    testing::nameDataFile(*d, folder / name);
    Write_DataFile(*d, "");
    return d;
}

std::unique_ptr<DesignData> savedModel(const test::TempDir& dir, const std::string& name) {
    return savedModel(dir.path(), name);
}

// The pid of a process that has ended.
pid_t deadPid() {
    const pid_t p = ::fork();
    if (p == 0) ::_exit(0);
    ::waitpid(p, nullptr, 0);
    return p;
}

TEST(DataFileSave, ADiskFullWhileTheCompanionIsWrittenLeavesBothOldFiles) {
    test::TempDir dir;
    auto d = savedModel(dir, "pair");
    const std::string data = test::fileBytes(dir / "pair.zuv");
    const std::string rebar = test::fileBytes(dir / "pair.zud");
    ASSERT_LT(data.size(), 32u << 10);
    ASSERT_GT(rebar.size(), 32u << 10);

    // The same save with a changed project title, in a child process whose
    // files cannot grow beyond 32 KiB: the data file fits, the companion does
    // not (a disk that fills up).
    d->GyoumuMei = "変更後の業務名";
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{32u << 10, 32u << 10};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            Write_DataFile(*d, "");
        } catch (const RuntimeError&) { ::_exit(1); }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the save must fail";
    EXPECT_EQ(test::fileBytes(dir / "pair.zuv"), data);
    EXPECT_EQ(test::fileBytes(dir / "pair.zud"), rebar);
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"pair.zuv", "pair.zud"}));
}

TEST(DataFileSave, TemporariesOfAKilledSaveGoWithTheNextSave) {
    test::TempDir dir;
    auto d = savedModel(dir, "k");
    const std::string dead = std::to_string(deadPid());
    for (const std::string& n : {"k.zuv.tmp" + dead + "_0", "k.zud.tmp" + dead + "_1"})
        test::writeBytes(dir / n, "half a file");
    // Not ours to remove: another file's temporary, and one of a process
    // that still runs (this one).
    const std::string live = "k.zuv.tmp" + std::to_string(::getpid()) + "_999";
    test::writeBytes(dir / ("other.zuv.tmp" + dead + "_0"), "x");
    test::writeBytes(dir / live, "x");
    Write_DataFile(*d, "");
    EXPECT_EQ(namesIn(dir.path()),
              (std::set<std::string>{"k.zuv", "k.zud", live, "other.zuv.tmp" + dead + "_0"}));
}

// A folder holds names of up to 255 bytes. A data file whose name is that
// long, or nearly (a Japanese name of 80 characters is 244 bytes in UTF-8),
// is saved and saved over like any other: its temporary files, whose names
// add to the file's, never make the save fail with a name too long.
TEST(DataFileSave, ANameUpToTheLongestAFolderHoldsIsSaved) {
    for (const std::string& base : {std::string(251, 'a'), [] {
                                        std::string s;
                                        for (int i = 0; i < 80; ++i) s += "岸";
                                        return s;
                                    }()}) {
        SCOPED_TRACE(base.size());
        test::TempDir dir;
        auto d = makeDesignData();
        testing::fillStoredItems(*d, {"q", 1, 1, 0, 2});
        testing::nameDataFile(*d, dir / base);
        for (const char* title : {"一度目", "上書き"}) {
            d->GyoumuMei = title;
            try {
                Write_DataFile(*d, "");
            } catch (const RuntimeError& e) { ADD_FAILURE() << title << ": " << e.what(); }
        }
        EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{base + ".zuv", base + ".zud"}));
        auto r = makeDesignData();
        testing::nameDataFile(*r, dir / base);
        ScriptedPrompt prompt;
        ASSERT_TRUE(Read_DataFile(*r, prompt));
        EXPECT_EQ(r->GyoumuMei, "上書き");
        EXPECT_TRUE(prompt.asked.empty());
    }
}

// A save of `d` refused as a file error that names the file `name`, which
// may not be replaced.
void expectSaveRefusedNaming(const DesignData& d, const std::string& name) {
    try {
        Write_DataFile(d, "");
        ADD_FAILURE() << "saved although " << name << " may not be replaced";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::FileError);
        EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
}

TEST(DataFileSave, AFileWithoutWritePermissionIsRefused) {
    test::TempDir dir;
    auto d = savedModel(dir, "ro");
    const std::string data = test::fileBytes(dir / "ro.zuv");
    const std::string rebar = test::fileBytes(dir / "ro.zud");
    for (const char* locked : {"ro.zuv", "ro.zud"}) {
        SCOPED_TRACE(locked);
        fs::permissions(dir / locked, fs::perms::owner_read | fs::perms::group_read);
        d->GyoumuMei = "変更";
        expectSaveRefusedNaming(*d, locked);
        EXPECT_EQ(test::fileBytes(dir / "ro.zuv"), data);
        EXPECT_EQ(test::fileBytes(dir / "ro.zud"), rebar);
        EXPECT_EQ(fs::status(dir / locked).permissions(),
                  fs::perms::owner_read | fs::perms::group_read);
        fs::permissions(dir / locked, fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"ro.zuv", "ro.zud"}));
}

// The companion's name taken by a folder: the rename of the
// companion would fail after the data file was replaced, so the save is
// refused before either file changes.
TEST(DataFileSave, ACompanionThatIsNoFileIsRefusedBeforeTheDataFileChanges) {
    test::TempDir dir;
    auto d = savedModel(dir, "f");
    const std::string data = test::fileBytes(dir / "f.zuv");
    fs::remove(dir / "f.zud");
    fs::create_directory(dir / "f.zud");
    test::writeBytes(dir / "f.zud" / "inside", "keep");
    d->GyoumuMei = "変更";
    expectSaveRefusedNaming(*d, "f.zud");
    EXPECT_TRUE(test::fileBytes(dir / "f.zuv") == data) << "the data file changed";
    EXPECT_EQ(test::fileBytes(dir / "f.zud" / "inside"), "keep");
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"f.zuv", "f.zud"}));
}

// A pair in a folder shared with the sticky bit (as /tmp is): only the owner
// of a file may replace it there, whatever its write permission. One of the
// two files belongs to a colleague and is writable by all, the other is the
// engineer's: the rename over the colleague's file is refused. When that is
// the companion, the data file has been replaced already; the save puts it
// back, so that neither file is new and the failure names the companion.
// The engineer is a process of another user, which only the superuser can
// start.
TEST(DataFileSave, AFileThatCannotBeReplacedInAStickyFolderLeavesBothOldFiles) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs files of two owners";
    for (const char* foreign : {"s.zud", "s.zuv"}) {
        SCOPED_TRACE(foreign);
        test::TempDir dir;
        auto d = savedModel(dir, "s");
        fs::permissions(dir.path(), fs::perms::all | fs::perms::sticky_bit);
        for (const char* name : {"s.zuv", "s.zud"}) {
            const fs::path p = dir / name;
            fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write |
                                   fs::perms::group_read | fs::perms::group_write |
                                   fs::perms::others_read | fs::perms::others_write);
            if (std::string(name) != foreign) {
                ASSERT_EQ(::chown(p.c_str(), test::kOtherUser, test::kOtherUser), 0);
            }
        }
        const std::string data = test::fileBytes(dir / "s.zuv");
        const std::string rebar = test::fileBytes(dir / "s.zud");
        d->GyoumuMei = "変更後の業務名";
        const std::string said = *test::saidByOtherUser([&] {
            try {
                Write_DataFile(*d, "");
                return std::string("saved");
            } catch (const RuntimeError& e) { return std::string("refused: ") + e.what(); }
        });
        EXPECT_EQ(said.rfind("refused: ", 0), 0u)
            << "the save must fail naming " << foreign << ": " << said;
        EXPECT_NE(said.find(foreign), std::string::npos)
            << "the save must fail naming " << foreign << ": " << said;
        EXPECT_TRUE(test::fileBytes(dir / "s.zuv") == data) << "the data file changed";
        EXPECT_TRUE(test::fileBytes(dir / "s.zud") == rebar) << "the companion changed";
        EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"s.zuv", "s.zud"}));
    }
}

// A data file in a folder that takes no new file: the save is refused naming
// the folder and why, not the file as read-only (it used to say "読み取り専用の
// ファイルです" for a file writable in a read-only file system, and name no
// folder where the folder refused the file beside it). The folder's mode
// binds the user nobody (the superuser passes it); a read-only file system
// is a read-only bind mount in a mount namespace of the saving process. Both
// need the superuser to be set up; without it they are skipped.
TEST(DataFileSave, AFolderThatTakesNoFilesIsNamedAsTheFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user and to mount";
    struct Case {
        const char* what;
        bool readOnlyMount;
        std::string why;
    };
    const Case cases[] = {
        {"read-only folder", false, std::strerror(EACCES)},
        {"read-only file system", true, "読み取り専用のファイルシステムです"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        fs::permissions(dir.path(), fs::perms(0755));
        const fs::path folder = dir / "data";
        fs::create_directory(folder);
        auto d = savedModel(folder, "f");
        for (const char* name : {"f.zuv", "f.zud"})
            ASSERT_EQ(::chown((folder / name).c_str(), test::kOtherUser, test::kOtherUser), 0);
        ASSERT_EQ(::chown(folder.c_str(), test::kOtherUser, test::kOtherUser), 0);
        fs::permissions(folder, fs::perms(c.readOnlyMount ? 0755 : 0555));
        const std::string data = test::fileBytes(folder / "f.zuv");
        d->GyoumuMei = "変更";
        const auto readOnlyMount = [&]() -> std::string {
            if (!c.readOnlyMount) return {};
            const bool mounted =
                ::unshare(CLONE_NEWNS) == 0 &&
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY,
                        nullptr) == 0;
            return mounted ? std::string() : "no mount";
        };
        const std::string said = *test::saidByOtherUser(
            [&] {
                try {
                    Write_DataFile(*d, "");
                    return std::string("saved");
                } catch (const RuntimeError& e) { return std::string(e.what()); }
            },
            readOnlyMount);
        if (said == "no mount") {
            std::cout << "[  SKIPPED ] " << c.what << ": no mount namespace here\n";
            continue;
        }
        EXPECT_NE(said.find("フォルダ " + folder.string() + " に書き込めません"), std::string::npos)
            << said;
        EXPECT_NE(said.find(c.why), std::string::npos) << said;
        EXPECT_EQ(said.find("読み取り専用のファイルです"), std::string::npos) << said;
        EXPECT_TRUE(test::fileBytes(folder / "f.zuv") == data);
        fs::permissions(folder, fs::perms(0755));
    }
}

// Sets or clears the append-only mark of a file (only the superuser may, and
// only on a file system that keeps it); false when it cannot be done.
bool markAppendOnly(const fs::path& p, bool on) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_APPEND_FL) : (flags & ~FS_APPEND_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// A file marked append-only may be written to but not replaced: the system
// refuses the rename over it, which no permission shows beforehand. When
// that file is the companion, the data file has been replaced already; the
// save puts it back as it was, so that the data file is not left newer than
// its companion (or the reverse), and the failure names the file refused.
TEST(DataFileSave, AFileThatCannotBeReplacedAfterTheOtherWasLeavesBothOldFiles) {
    for (const char* marked : {"a.zud", "a.zuv"}) {
        SCOPED_TRACE(marked);
        test::TempDir dir;
        auto d = savedModel(dir, "a");
        const std::string data = test::fileBytes(dir / "a.zuv");
        const std::string rebar = test::fileBytes(dir / "a.zud");
        if (!markAppendOnly(dir / marked, true)) GTEST_SKIP() << "no append-only mark here";
        d->GyoumuMei = "変更後の業務名";
        bool refused = false;
        try {
            Write_DataFile(*d, "");
        } catch (const RuntimeError& e) {
            refused = true;
            EXPECT_EQ(e.kind(), ErrorKind::FileError);
            EXPECT_NE(std::string(e.what()).find((dir / marked).string()), std::string::npos)
                << e.what();
        }
        markAppendOnly(dir / marked, false);
        EXPECT_TRUE(refused) << "the save must fail";
        EXPECT_TRUE(test::fileBytes(dir / "a.zuv") == data) << "the data file changed";
        EXPECT_TRUE(test::fileBytes(dir / "a.zud") == rebar) << "the companion changed";
        EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"a.zuv", "a.zud"}));
    }
}

TEST(DataFileSave, AReplacedFileKeepsItsModeAndOwner) {
    test::TempDir dir;
    auto d = savedModel(dir, "m");
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                      fs::perms::group_write;
    fs::permissions(dir / "m.zuv", mode);
    const bool root = ::geteuid() == 0;
    if (root) { ASSERT_EQ(::chown((dir / "m.zud").c_str(), 4321, 4322), 0); }
    d->GyoumuMei = "変更";
    Write_DataFile(*d, "");
    EXPECT_EQ(fs::status(dir / "m.zuv").permissions(), mode);
    if (root) {
        struct stat st {};
        ASSERT_EQ(::stat((dir / "m.zud").c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4322u);
    }
}

// A save under a new name takes the settlement files along; the one of the
// new name is saved where a link of its name leads. A link that leads to the
// data file or the companion of the same save would have that file replaced
// by the settlement file right after it was written, and the save told as
// done: the data would be in no file. Refused before anything changes,
// naming the link's file.
TEST(DataFileSave, ASettlementFileLinkedToAFileOfTheSameSaveIsRefused) {
    for (const char* linkedTo : {"n.zuv", "n.zud"}) {
        SCOPED_TRACE(linkedTo);
        test::TempDir dir;
        savedModel(dir, "n");
        auto d = savedModel(dir, "p");
        test::writeBytes(dir / "p.FTW", "settlement of p\r\n");
        fs::create_symlink(linkedTo, dir / "n.FTW");
        const std::string data = test::fileBytes(dir / "n.zuv");
        const std::string rebar = test::fileBytes(dir / "n.zud");
        const std::set<std::string> names = namesIn(dir.path());
        d->GyoumuMei = "新しい名前で保存";
        testing::nameDataFile(*d, dir / "n");
        try {
            Write_DataFile(*d, dir / "p");
            ADD_FAILURE() << "saved although n.FTW leads to " << linkedTo;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::FileError);
            const std::string what = e.what();
            EXPECT_NE(what.find((dir / "n.FTW").string()), std::string::npos) << what;
            EXPECT_NE(what.find((dir / linkedTo).string()), std::string::npos) << what;
        }
        EXPECT_TRUE(test::fileBytes(dir / "n.zuv") == data) << "the data file changed";
        EXPECT_TRUE(test::fileBytes(dir / "n.zud") == rebar) << "the companion changed";
        EXPECT_EQ(namesIn(dir.path()), names);
    }
}

// The engineer's pair kept in a shared folder, reached through links of its
// names in a folder of their own: a save updates the shared files and leaves
// the links as they were (a save that put plain files in place of the links
// would leave the shared files old, the edits only in the engineer's folder).
// Links that do not lead to one pair (the data file linked alone, or the two
// names linked to files of two pairs) are replaced by the files as they
// stand: saving through them would part a shared data file from its
// companion.
TEST(DataFileSave, APairReachedThroughLinksIsSavedWhereTheLinksLead) {
    using Link = void (*)(const fs::path& mine, const fs::path& shared);
    struct Case {
        const char* name;
        Link link;          // makes mine/pair.zuv and mine/pair.zud (links or not)
        bool sharedBefore;  // shared/pair.* saved before
        bool throughLinks;  // the shared pair is the one saved
    };
    const Case cases[] = {
        {"both relative",
         [](const fs::path& mine, const fs::path&) {
             for (const std::string f : {"pair.zuv", "pair.zud"})
                 fs::create_symlink("../shared/" + f, mine / f);
         },
         true, true},
        {"chains of two",
         [](const fs::path& mine, const fs::path& shared) {
             for (const std::string f : {"pair.zuv", "pair.zud"}) {
                 fs::create_symlink(shared / f, mine / ("via-" + f));
                 fs::create_symlink("via-" + f, mine / f);
             }
         },
         true, true},
        {"both to files not made yet",
         [](const fs::path& mine, const fs::path& shared) {
             for (const std::string f : {"pair.zuv", "pair.zud"})
                 fs::create_symlink(shared / f, mine / f);
         },
         false, true},
        {"the data file alone",
         [](const fs::path& mine, const fs::path& shared) {
             fs::create_symlink(shared / "pair.zuv", mine / "pair.zuv");
         },
         true, false},
        {"two pairs",
         [](const fs::path& mine, const fs::path& shared) {
             savedModel(shared, "other");
             fs::create_symlink(shared / "pair.zuv", mine / "pair.zuv");
             fs::create_symlink(shared / "other.zud", mine / "pair.zud");
         },
         true, false},
        // A data file's name linked to a companion leads to no pair: saved
        // through the link, the data file would be written into the
        // companion, then the companion over it, and the data lost.
        {"the data file to its own companion",
         [](const fs::path& mine, const fs::path&) {
             fs::create_symlink("pair.zud", mine / "pair.zuv");
         },
         true, false},
        {"both to one companion",
         [](const fs::path& mine, const fs::path& shared) {
             for (const std::string f : {"pair.zuv", "pair.zud"})
                 fs::create_symlink(shared / "pair.zud", mine / f);
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const fs::path shared = dir / "shared", mine = dir / "mine", ref = dir / "ref";
        fs::create_directories(shared);
        fs::create_directories(mine);
        fs::create_directories(ref);
        if (c.sharedBefore) savedModel(shared, "pair");
        c.link(mine, shared);
        std::set<std::string> mineNames = namesIn(mine);
        mineNames.insert({"pair.zuv", "pair.zud"});  // made by the save where absent
        const std::set<std::string> sharedNames = namesIn(shared);
        std::map<std::string, std::string> sharedBytes;
        for (const std::string& f : sharedNames) sharedBytes[f] = test::fileBytes(shared / f);

        auto d = makeDesignData();
        testing::fillStoredItems(*d, {"q", 1, 1, 0, 2});
        d->GyoumuMei = "リンク先へ保存";
        testing::nameDataFile(*d, mine / "pair");
        Write_DataFile(*d, "");
        // What the same save writes into a folder of plain files.
        testing::nameDataFile(*d, ref / "pair");
        Write_DataFile(*d, "");

        for (const char* f : {"pair.zuv", "pair.zud"}) {
            SCOPED_TRACE(f);
            // Whichever file the engineer's name reaches holds the save.
            EXPECT_TRUE(test::fileBytes(mine / f) == test::fileBytes(ref / f));
            EXPECT_EQ(fs::is_symlink(fs::symlink_status(mine / f)), c.throughLinks);
        }
        if (c.throughLinks) {
            EXPECT_EQ(namesIn(shared), (std::set<std::string>{"pair.zuv", "pair.zud"}));
        } else {
            EXPECT_EQ(namesIn(shared), sharedNames);
            for (const auto& [f, bytes] : sharedBytes)
                EXPECT_TRUE(test::fileBytes(shared / f) == bytes) << f << " changed";
        }
        EXPECT_EQ(namesIn(mine), mineNames);
    }
}

}  // namespace
}  // namespace zuv::data
