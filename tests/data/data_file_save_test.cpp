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
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "data/data_file.h"
#include "data/defaults.h"
#include "data_file_support.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "platform/save_journal.h"
#include "support/changed_by_hand.h"
#include "support/file_clock.h"
#include "support/folder_entries.h"
#include "support/killed_save.h"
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

// The interrupted save the journal beside the data file `file` tells, where
// no stray stands beside it.
std::optional<InterruptedSave> interruptedAt(const fs::path& file) {
    JournalJudgement found = Find_SaveJournal(file);
    EXPECT_TRUE(found.strays.empty());
    return std::move(found.interrupted);
}

// What the open of the data `r` names was refused with; a failure of the
// test, and nothing, where it opened.
std::string refusal(DesignData& r, ScriptedPrompt& prompt) {
    try {
        Read_DataFile(r, prompt);
        ADD_FAILURE() << r.DataFileName << " opened";
    } catch (const RuntimeError& e) { return e.what(); }
    return {};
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
    const std::string dead = std::to_string(test::endedProcess());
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

// The bytes a save of `d` writes as folder/name.zuv and .zud, saved in a
// folder of their own: what an interrupted save of `d` left must be these.
struct PairBytes {
    std::string data, rebar;
};
PairBytes bytesSavedFor(DesignData& d, const fs::path& folder, const std::string& name) {
    const fs::path keptName = d.DataFileName;
    fs::create_directories(folder);
    testing::nameDataFile(d, folder / name);
    Write_DataFile(d, "");
    testing::nameDataFile(d, keptName.parent_path() / keptName.stem());
    return {test::fileBytes(folder / (name + ".zuv")), test::fileBytes(folder / (name + ".zud"))};
}

// The files of `dir` other than `except` whose bytes are `bytes`.
std::vector<fs::path> filesHolding(const fs::path& dir, const std::string& bytes,
                                   const std::set<std::string>& except) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && !except.count(e.path().filename().string()) &&
            test::fileBytes(e.path()) == bytes)
            found.push_back(e.path());
    return found;
}

// The next save of a caisson (a new project title and, unless the bars stay
// as they were, a bar of one cell and the results flag) killed at each step:
// before it replaces a file, between replacing the data file and its
// companion, after both. Every step leaves either a whole pair that opens
// without a word (the previous pair, or the new one) or a pair that the next
// open refuses, telling which file comes from which save and naming the file
// beside them that keeps the other save's version of each, so that either
// pair can still be had. A pair whose companion the save did not change is
// whole at every step.
TEST(DataFileSave, ASaveKilledAtAnyStepLeavesAWholePairOrOneTheNextOpenTells) {
    struct Case {
        std::size_t killedAfter;
        bool barsChanged;
        const char* opens;  // "previous", "new" or "told"
    };
    const Case cases[] = {
        {0, true, "previous"},  {1, true, "told"}, {2, true, "new"},
        {0, false, "previous"}, {1, false, "new"}, {2, false, "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.killedAfter) + (c.barsChanged ? " bars changed" : ""));
        test::TempDir dir;
        auto d = savedModel(dir, "k");
        d->HaikinKekkaFlag = 0;
        Write_DataFile(*d, "");
        const PairBytes previous{test::fileBytes(dir / "k.zuv"), test::fileBytes(dir / "k.zud")};
        const std::string previousTitle = d->GyoumuMei;
        d->GyoumuMei = "中断された保存";
        if (c.barsChanged) {
            d->HaikinKekkaFlag = 1;
            d->TekkinAs(3, 2, 51, 0) = 19.25;
        }
        const PairBytes next = bytesSavedFor(*d, dir / "reference", "k");
        ASSERT_TRUE(test::saveKilledAfter(c.killedAfter, [&] { Write_DataFile(*d, ""); }));

        auto r = makeDesignData();
        testing::nameDataFile(*r, dir / "k");
        ScriptedPrompt prompt;
        const std::string opens = c.opens;
        if (opens != "told") {
            ASSERT_TRUE(Read_DataFile(*r, prompt));
            EXPECT_TRUE(prompt.asked.empty()) << "a whole pair opens without a word";
            const bool isNew = opens == "new";
            EXPECT_EQ(r->GyoumuMei, isNew ? d->GyoumuMei : previousTitle);
            EXPECT_EQ(r->HaikinKekkaFlag, isNew && c.barsChanged ? 1 : 0);
            EXPECT_TRUE(test::fileBytes(dir / "k.zuv") == (isNew ? next.data : previous.data));
            continue;
        }
        const std::string told = refusal(*r, prompt);
        EXPECT_TRUE(prompt.asked.empty());
        EXPECT_NE(told.find((dir / "k.zuv").string()), std::string::npos) << told;
        EXPECT_NE(told.find((dir / "k.zud").string()), std::string::npos) << told;
        EXPECT_NE(told.find("別々の保存"), std::string::npos) << told;
        // The data file is the new save's, the companion the previous one's;
        // the other half of each pair lies beside them, named in the message.
        EXPECT_TRUE(test::fileBytes(dir / "k.zuv") == next.data);
        EXPECT_TRUE(test::fileBytes(dir / "k.zud") == previous.rebar);
        const std::set<std::string> pair = {"k.zuv", "k.zud"};
        const auto previousData = filesHolding(dir.path(), previous.data, pair);
        const auto nextRebar = filesHolding(dir.path(), next.rebar, pair);
        ASSERT_EQ(previousData.size(), 1u) << "the previous data file is kept";
        ASSERT_EQ(nextRebar.size(), 1u) << "the new companion is kept";
        EXPECT_NE(
            told.find("前回の保存のものは同じフォルダの「" + previousData[0].filename().string() +
                      "」" + test::ownedBy(::geteuid()) + "に残っています"),
            std::string::npos)
            << told;
        EXPECT_NE(
            told.find("中断された保存のものは同じフォルダの「" + nextRebar[0].filename().string() +
                      "」" + test::ownedBy(::geteuid()) + "に残っています"),
            std::string::npos)
            << told;
        EXPECT_EQ(r->GyoumuMei, makeDesignData()->GyoumuMei)
            << "nothing of the pair reaches the data";
    }
}

// A caisson saved, and its next save (a new title, a bar of one cell and
// the results flag) killed right after the data file was replaced.
struct InterruptedPair {
    std::unique_ptr<DesignData> model;
    PairBytes previous, next;
    std::string previousTitle;
};
InterruptedPair interruptPair(const fs::path& dir, const std::string& name,
                              const std::string& title, int start = 0) {
    InterruptedPair p;
    p.model = makeDesignData();
    testing::fillStoredItems(*p.model, {"q", 1, 1, 0, 2}, start);
    testing::nameDataFile(*p.model, dir / name);
    p.model->HaikinKekkaFlag = 0;
    Write_DataFile(*p.model, "");
    p.previous = {test::fileBytes(dir / (name + ".zuv")), test::fileBytes(dir / (name + ".zud"))};
    p.previousTitle = p.model->GyoumuMei;
    p.model->GyoumuMei = title;
    p.model->HaikinKekkaFlag = 1;
    p.model->TekkinAs(3, 2, 51, 0) = 19.25 + start;
    p.next = bytesSavedFor(*p.model, dir / ("reference-" + title), name);
    EXPECT_TRUE(test::saveKilledAfter(1, [&] { Write_DataFile(*p.model, ""); }));
    return p;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// The pair left by a save killed between its renames is made whole with
// either save's files: the one the engineer chooses. The data file opens
// afterwards without a word with that save's title and bars, and nothing of
// the other save, nor the journal, is left beside the pair.
TEST(DataFileSave, AnInterruptedSaveIsMadeWholeWithTheSaveChosen) {
    for (const SaveVersion keep : {SaveVersion::Interrupted, SaveVersion::Previous}) {
        const bool interrupted = keep == SaveVersion::Interrupted;
        SCOPED_TRACE(interrupted ? "interrupted" : "previous");
        test::TempDir dir;
        const InterruptedPair p = interruptPair(dir.path(), "k", "中断された保存");
        const auto found = interruptedAt(dir / "k.zuv");
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->state, InterruptedSave::State::Mixed);
        EXPECT_TRUE(found->canTakeInterrupted);
        EXPECT_TRUE(found->canTakePrevious);
        const std::string told = joined(InterruptedSaveLines(*found));
        EXPECT_NE(told.find("  データファイル「" + (dir / "k.zuv").string() + "」" +
                            test::ownedBy(::geteuid()) + "\n    中断された保存のものです。"),
                  std::string::npos)
            << told;
        EXPECT_NE(told.find("  配筋データファイル「" + (dir / "k.zud").string() + "」" +
                            test::ownedBy(::geteuid()) + "\n    前回の保存のものです。"),
                  std::string::npos)
            << told;

        settleInterruptedSave(*found, keep);
        EXPECT_EQ(namesIn(dir.path()),
                  (std::set<std::string>{"k.zuv", "k.zud", "reference-中断された保存"}));
        EXPECT_FALSE(interruptedAt(dir / "k.zuv").has_value());
        auto r = makeDesignData();
        testing::nameDataFile(*r, dir / "k");
        ScriptedPrompt prompt;
        ASSERT_TRUE(Read_DataFile(*r, prompt));
        EXPECT_TRUE(prompt.asked.empty());
        EXPECT_EQ(r->GyoumuMei, interrupted ? "中断された保存" : p.previousTitle);
        EXPECT_EQ(r->HaikinKekkaFlag, interrupted ? 1 : 0);
        const PairBytes& chosen = interrupted ? p.next : p.previous;
        EXPECT_TRUE(test::fileBytes(dir / "k.zuv") == chosen.data);
        EXPECT_TRUE(test::fileBytes(dir / "k.zud") == chosen.rebar);
    }
}

// A second save killed before it replaced anything leaves the pair as the
// first left it: still told, with the first save's files still kept. A
// second save killed between its renames in turn is told as that save; its
// previous files are the first save's mixed pair, so only it can be had
// whole. A save that ends leaves one whole pair and nothing beside it.
TEST(DataFileSave, AnInterruptedSaveIsToldUntilASaveEnds) {
    struct Case {
        std::size_t secondKilledAfter;
        bool previousOffered;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.secondKilledAfter);
        test::TempDir dir;
        InterruptedPair p = interruptPair(dir.path(), "k", "一度目");
        DesignData& d = *p.model;
        d.GyoumuMei = "二度目";
        d.TekkinAs(4, 1, 52, 0) = 7.75;
        const PairBytes second = bytesSavedFor(d, dir / "reference-二度目", "k");
        ASSERT_TRUE(test::saveKilledAfter(c.secondKilledAfter, [&] { Write_DataFile(d, ""); }));
        const auto found = interruptedAt(dir / "k.zuv");
        ASSERT_TRUE(found.has_value());
        ASSERT_EQ(found->state, InterruptedSave::State::Mixed);
        EXPECT_EQ(found->canTakePrevious, c.previousOffered);
        EXPECT_TRUE(found->canTakeInterrupted);
        ASSERT_EQ(found->files.size(), 2u);
        const PairBytes& interrupted = c.secondKilledAfter == 0 ? p.next : second;
        const InterruptedFile& rebar = found->files[1];
        ASSERT_TRUE(rebar.otherKept.has_value());
        EXPECT_TRUE(test::fileBytes(*rebar.otherKept) == interrupted.rebar);
        if (c.previousOffered) {
            ASSERT_TRUE(found->files[0].otherKept.has_value());
            EXPECT_TRUE(test::fileBytes(*found->files[0].otherKept) == p.previous.data);
        }

        d.GyoumuMei = "三度目";
        Write_DataFile(d, "");
        EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"k.zuv", "k.zud", "reference-一度目",
                                                              "reference-二度目"}));
        auto r = makeDesignData();
        testing::nameDataFile(*r, dir / "k");
        ScriptedPrompt prompt;
        ASSERT_TRUE(Read_DataFile(*r, prompt));
        EXPECT_TRUE(prompt.asked.empty());
        EXPECT_EQ(r->GyoumuMei, "三度目");
    }
}

// A save under a new name takes the settlement files of the data along; one
// killed after the pair was replaced and before the settlement data file
// was leaves the new pair without it. That is told too, and made whole with
// the save: the settlement file of the data then stands beside the pair.
// The new name held no data before, so there is no previous save to go back
// to.
TEST(DataFileSave, ASaveUnderANewNameKilledBeforeTheSettlementFilesIsTold) {
    test::TempDir dir;
    auto d = savedModel(dir, "p");
    test::writeBytes(dir / "p.FTW", "settlement of p\r\n");
    d->GyoumuMei = "新しい名前";
    testing::nameDataFile(*d, dir / "n");
    ASSERT_TRUE(test::saveKilledAfter(2, [&] { Write_DataFile(*d, dir / "p"); }));
    const auto found = interruptedAt(dir / "n.zuv");
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->state, InterruptedSave::State::Mixed);
    EXPECT_TRUE(found->canTakeInterrupted);
    EXPECT_FALSE(found->canTakePrevious) << "n.zuv did not exist before";
    const std::string told = joined(InterruptedSaveLines(*found));
    EXPECT_NE(told.find("不等沈下のデータファイル「" + (dir / "n.FTW").string() +
                        "」\n    ありません。中断された保存のものは同じフォルダの「n.FTW.tmp"),
              std::string::npos)
        << told;
    EXPECT_NE(told.find("  データファイル「" + (dir / "n.zuv").string() + "」" +
                        test::ownedBy(::geteuid()) +
                        "\n    中断された保存のものです。前回の保存ではこのファイルはありません"
                        "でした。"),
              std::string::npos)
        << told;
    settleInterruptedSave(*found, SaveVersion::Interrupted);
    EXPECT_EQ(test::fileBytes(dir / "n.FTW"), "settlement of p\r\n");
    EXPECT_FALSE(interruptedAt(dir / "n.zuv").has_value());
}

// The caisson "p" with its settlement data file, saved under the new name
// "n" by a save killed after it replaced `replaced` files, and the
// settlement data file of "n" saved anew since (the settlement program run
// on the new data); false when the save was not killed there.
bool savedUnderANewNameThenSettled(const fs::path& dir, std::size_t replaced) {
    auto d = savedModel(dir, "p");
    test::writeBytes(dir / "p.FTW", "settlement of p\r\n");
    d->GyoumuMei = "新しい名前";
    testing::nameDataFile(*d, dir / "n");
    if (!test::saveKilledAfter(replaced, [&] { Write_DataFile(*d, dir / "p"); })) return false;
    test::writeBytes(dir / "n.FTW", "settlement of n\r\n");
    return true;
}

// A save under a new name killed after it replaced the data file, and the
// settlement data file of the new name saved since (the settlement program
// run on the new data): the data file and the companion are still of two
// saves, and the settlement file of neither. The open is refused, naming
// each file with what it holds, and no save is offered: making either whole
// would lose the settlement file written since.
TEST(DataFileSave, FilesOfTwoSavesBesideOneWrittenSinceAreRefused) {
    test::TempDir dir;
    ASSERT_TRUE(savedUnderANewNameThenSettled(dir.path(), 1));
    const auto found = interruptedAt(dir / "n.zuv");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->state, InterruptedSave::State::Mixed);
    EXPECT_FALSE(found->canTakeInterrupted);
    EXPECT_FALSE(found->canTakePrevious);
    EXPECT_THROW(settleInterruptedSave(*found, SaveVersion::Interrupted), RuntimeError);
    auto r = makeDesignData();
    testing::nameDataFile(*r, dir / "n");
    ScriptedPrompt prompt;
    try {
        Read_DataFile(*r, prompt);
        ADD_FAILURE() << "opened";
    } catch (const RuntimeError& e) {
        const std::string told = e.what();
        const std::string mine = test::ownedBy(::geteuid());
        for (const std::string& part :
             {"保存が途中で中断されたため、次のファイルは別々の保存のものです。\n  "
              "データファイル「" +
                  (dir / "n.zuv").string() + "」" + mine +
                  "\n    中断された保存のものです。前回の保存ではこのファイルはありませんでした。",
              "\n  配筋データファイル「" + (dir / "n.zud").string() +
                  "」\n    ありません。中断された保存のものは同じフォルダの「n.zud.tmp",
              "\n  不等沈下のデータファイル「" + (dir / "n.FTW").string() + "」" + mine +
                  "\n    どちらの保存のものでもありません（その保存より後に変えられています）。"
                  "\n  保存の記録「" +
                  (dir / "n.zuv.saving").string() + "」" + mine +
                  "\nどちらの保存のファイルもそろわないため、開けません。このまま開くときは、"
                  "ファイルを確かめてから、「" +
                  (dir / "n.zuv.saving").string() + "」を削除してください。"})
            EXPECT_NE(told.find(part), std::string::npos) << part << "\n" << told;
        EXPECT_EQ(told.find(kInterruptedSaveHint), std::string::npos) << "no choice to be had";
    }
    EXPECT_EQ(test::fileBytes(dir / "n.FTW"), "settlement of n\r\n");
}

// A save under a new name killed after it replaced the data file and its
// companion, before the settlement data file, which the settlement program
// then saved anew: the pair is the interrupted save's, the settlement file
// of neither save, and the journal tells an earlier state of the files. The
// open tells it as a stray and says that saves keep their journal under the
// spare name meanwhile; the next save does so, and leaves the journal as it
// stands (it added its line there, and removed it with the journal when it
// ended, the note saying otherwise).
TEST(DataFileSave,
     TheSaveKeepsItsJournalWhereTheOpenSaysBesideAJournalOfASettlementFileSavedSince) {
    test::TempDir dir;
    ASSERT_TRUE(savedUnderANewNameThenSettled(dir.path(), 2));
    const std::string journal = test::fileBytes(dir / "n.zuv.saving");

    auto r = makeDesignData();
    testing::nameDataFile(*r, dir / "n");
    ScriptedPrompt prompt;
    ASSERT_TRUE(Read_DataFile(*r, prompt));
    EXPECT_EQ(r->GyoumuMei, "新しい名前");
    ASSERT_EQ(prompt.asked.size(), 1u);
    for (const std::string& part :
         {"このデータの、途中で中断された保存の記録ですが、その保存より後に不等沈下のデータファイル"
          "「" +
              (dir / "n.FTW").string() + "」" + test::ownedBy(::geteuid()) + "が変えられていて",
          std::string("\rこのファイルがある間は、保存の記録を「n.zuv.saving2」に書きます。")})
        EXPECT_NE(prompt.asked[0].text.find(part), std::string::npos) << part << "\n"
                                                                      << prompt.asked[0].text;

    r->GyoumuMei = "その後の保存";
    ASSERT_TRUE(test::saveKilledAfter(0, [&] { Write_DataFile(*r, ""); }));
    EXPECT_TRUE(fs::exists(dir / "n.zuv.saving2")) << "the killed save's journal";
    EXPECT_EQ(test::fileBytes(dir / "n.zuv.saving"), journal);
    Write_DataFile(*r, "");
    EXPECT_FALSE(fs::exists(dir / "n.zuv.saving2"));
    EXPECT_EQ(test::fileBytes(dir / "n.zuv.saving"), journal);
    EXPECT_EQ(test::fileBytes(dir / "n.FTW"), "settlement of n\r\n");
}

// A save killed after it replaced the data file (the new title and bars
// beside the previous companion, the previous data file and the new
// companion kept beside them), then a file of the pair changed while those
// kept files stand: the companion written over with the bars of another
// save of the caisson kept aside (a copy, a restore), or one figure of the
// data file changed by hand. The pair opened as whole after a note calling
// the journal stale (for the data file "…どの保存とも合いません"), and the
// next save removed the kept files, the only way back to either save. A
// file that holds one save's contents beside one changed since of the
// other is of two origins: the open is refused as files of two saves are,
// naming the file that holds a save's contents, the one changed since with
// the save whose it was, where each save's version is kept, and that no
// save can be had whole; no file changes. The version the message names
// put in place by hand makes the pair one save's, which opens without a
// word.
TEST(DataFileSave, AFileChangedAfterAnInterruptedSaveIsRefusedWhileTheKeptFilesStand) {
    for (const bool dataChanged : {false, true}) {
        SCOPED_TRACE(dataChanged ? "a figure of the data file" : "the companion of another save");
        test::TempDir dir;
        InterruptedPair p = interruptPair(dir.path(), "k", "中断された保存");
        const std::set<std::string> pair = {"k.zuv", "k.zud"};
        const auto previousData = filesHolding(dir.path(), p.previous.data, pair);
        const auto nextRebar = filesHolding(dir.path(), p.next.rebar, pair);
        ASSERT_EQ(previousData.size(), 1u);
        ASSERT_EQ(nextRebar.size(), 1u);
        if (dataChanged) {
            ASSERT_TRUE(test::oneDigitChangedInPlace(dir / "k.zuv"));
        } else {
            p.model->TekkinAs(3, 2, 51, 0) = 7.5;
            const PairBytes aside = bytesSavedFor(*p.model, dir / "aside", "k");
            test::writeBytes(dir / "k.zud", aside.rebar);
        }
        const std::map<std::string, std::string> left = test::entriesWithBytes(dir.path());

        auto r = makeDesignData();
        testing::nameDataFile(*r, dir / "k");
        ScriptedPrompt prompt;
        const std::string told = refusal(*r, prompt);
        EXPECT_TRUE(prompt.asked.empty());
        const std::string mine = test::ownedBy(::geteuid());
        const auto kept = [&](const fs::path& f) {
            return "同じフォルダの「" + f.filename().string() + "」" + mine + "に残っています。";
        };
        const std::string changed = "より後に変えられています（どちらの保存の内容とも違います）。";
        const std::string journal = (dir / "k.zuv.saving").string();
        EXPECT_EQ(told,
                  "保存が途中で中断されたため、次のファイルは別々の保存のものです。\n"
                  "  データファイル「" +
                      (dir / "k.zuv").string() + "」" + mine + "\n    中断された保存のもの" +
                      (dataChanged ? "ですが、その保存" + changed + "前回の保存のものは" +
                                         kept(previousData[0]) +
                                         "変える前の中断された保存のものは見つかりません。"
                                   : "です。前回の保存のものは" + kept(previousData[0])) +
                      "\n  配筋データファイル「" + (dir / "k.zud").string() + "」" + mine +
                      "\n    前回の保存のもの" +
                      (dataChanged ? "です。中断された保存のものは" + kept(nextRebar[0])
                                   : "ですが、中断された保存" + changed + "中断された保存のものは" +
                                         kept(nextRebar[0]) +
                                         "変える前の前回の保存のものは見つかりません。") +
                      "\n  保存の記録「" + journal + "」" + mine +
                      "\nどちらの保存のファイルもそろわないため、開けません。このまま開くときは、"
                      "ファイルを確かめてから、「" +
                      journal + "」を削除してください。");
        EXPECT_EQ(test::entriesWithBytes(dir.path()), left) << "no file changed";
        EXPECT_EQ(r->GyoumuMei, makeDesignData()->GyoumuMei);

        // The other save's version put in place by hand, as the message says
        // where it is kept: the interrupted save's companion, or the previous
        // save's data file.
        fs::rename(dataChanged ? previousData[0] : nextRebar[0],
                   dir / (dataChanged ? "k.zuv" : "k.zud"));
        ASSERT_TRUE(Read_DataFile(*r, prompt));
        EXPECT_TRUE(prompt.asked.empty());
        EXPECT_EQ(r->GyoumuMei, dataChanged ? p.previousTitle : "中断された保存");
    }
}

// A file of the pair replaced after the interrupted save (the companion of
// another save of the caisson, kept aside, copied over it) once the files
// the killed save kept beside the pair are gone (removed by hand, or by a
// tool that clears temporary files) holds neither what the save found nor
// what it wrote, and nothing tells which save's file it was: it was written
// since, and the journal tells an earlier state of the pair, not the pair
// as it stands. The open was refused ("…次のファイルはその後に変えられてい
// て、どの保存のものか分かりません"), and so was every later one until the
// engineer removed the journal. The pair opens as it stands after one note
// that names the journal, the file written since and what to do, and the
// next save keeps its journal under the spare name, leaving that one as it
// stands.
TEST(DataFileSave, AFileChangedAfterAnInterruptedSaveWhoseKeptFilesAreGoneMakesItsJournalAStray) {
    test::TempDir dir;
    InterruptedPair p = interruptPair(dir.path(), "k", "中断された保存");
    p.model->TekkinAs(3, 2, 51, 0) = 7.5;
    const PairBytes aside = bytesSavedFor(*p.model, dir / "aside", "k");
    ASSERT_FALSE(aside.rebar == p.next.rebar || aside.rebar == p.previous.rebar);
    const std::vector<fs::path> kept = test::temporariesIn(dir.path());
    ASSERT_EQ(kept.size(), 3u) << "the second names of both files and the new companion";
    for (const fs::path& f : kept) fs::remove(f);
    test::writeBytes(dir / "k.zud", aside.rebar);
    const std::string journal = test::fileBytes(dir / "k.zuv.saving");
    const JournalJudgement found = Find_SaveJournal(dir / "k.zuv");
    EXPECT_FALSE(found.interrupted.has_value());
    ASSERT_EQ(found.strays.size(), 1u);
    EXPECT_EQ(found.strays[0].kind, StrayJournal::Kind::Outdated);

    auto r = makeDesignData();
    testing::nameDataFile(*r, dir / "k");
    ScriptedPrompt prompt;
    ASSERT_TRUE(Read_DataFile(*r, prompt));
    EXPECT_EQ(r->GyoumuMei, "中断された保存");
    EXPECT_EQ(r->TekkinAs(3, 2, 51, 0), 7.5);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "ファイルを開く");
    const std::string mine = test::ownedBy(::geteuid());
    EXPECT_EQ(prompt.asked[0].text,
              "データファイル「" + (dir / "k.zuv").string() +
                  "」の保存の記録の名前に、このデータの記録ではないファイルがあります。記録として"
                  "は使わずに開きます。\r  「" +
                  (dir / "k.zuv.saving").string() + "」" + mine +
                  "\r    このデータの、途中で中断された保存の記録ですが、その保存より後に配筋データ"
                  "ファイル「" +
                  (dir / "k.zud").string() + "」" + mine +
                  "が変えられていて（その保存の前の内容とも後の内容とも違います）、いまのファイルを"
                  "表していません。不要なファイルなら削除してください。\rこのファイルがある間は、"
                  "保存の記録を「k.zuv.saving2」に書きます。");

    r->GyoumuMei = "その後の保存";
    Write_DataFile(*r, "");
    EXPECT_EQ(test::fileBytes(dir / "k.zuv.saving"), journal);
    EXPECT_FALSE(fs::exists(dir / "k.zuv.saving2"));
    auto again = makeDesignData();
    testing::nameDataFile(*again, dir / "k");
    ASSERT_TRUE(Read_DataFile(*again, prompt));
    EXPECT_EQ(again->GyoumuMei, "その後の保存");
}

// The data file the save of the next test marks append-only once it has
// replaced it, so that putting it back is refused too.
fs::path gMarkedAfterItsRename;
void markAppendOnlyOnceReplaced(std::size_t replaced) {
    if (replaced == 1) markAppendOnly(gMarkedAfterItsRename, true);
}

// A save whose rename of the companion the system refuses (the companion is
// append-only) puts the data file back; when that is refused too, the save
// fails saying the data file holds the new contents, and the pair is of two
// saves. The next open tells it like a kill between the renames, with both
// versions kept beside the pair, and the pair is made whole once the marks
// are gone.
TEST(DataFileSave, ASaveThatCannotPutTheDataFileBackIsToldAtTheNextOpen) {
    test::TempDir dir;
    auto d = savedModel(dir, "b");
    const std::string previousData = test::fileBytes(dir / "b.zuv");
    if (!markAppendOnly(dir / "b.zud", true)) GTEST_SKIP() << "no append-only mark here";
    d->GyoumuMei = "置き換えを戻せない保存";
    d->TekkinAs(3, 2, 51, 0) = 19.25;
    // The save, in a child process whose hook marks the data file once it is replaced.
    const auto save = [&]() -> std::string {
        gMarkedAfterItsRename = dir / "b.zuv";
        setSaveStepHook(markAppendOnlyOnceReplaced);
        try {
            Write_DataFile(*d, "");
        } catch (const RuntimeError& e) { return e.what(); }
        return "saved";
    };
    const std::string what = test::saidInAChildProcess(save).value_or("no child process");
    const bool marked = markAppendOnly(dir / "b.zuv", false);
    markAppendOnly(dir / "b.zud", false);
    ASSERT_TRUE(marked);
    EXPECT_NE(what.find((dir / "b.zuv").string() + " は新しい内容に置き換わっています"),
              std::string::npos)
        << what;

    const auto found = interruptedAt(dir / "b.zuv");
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->state, InterruptedSave::State::Mixed);
    ASSERT_EQ(found->files.size(), 2u);
    EXPECT_EQ(found->files[0].holds, SaveVersion::Interrupted);
    EXPECT_EQ(found->files[1].holds, SaveVersion::Previous);
    ASSERT_TRUE(found->files[0].otherKept.has_value());
    EXPECT_TRUE(test::fileBytes(*found->files[0].otherKept) == previousData);
    settleInterruptedSave(*found, SaveVersion::Interrupted);
    auto r = makeDesignData();
    testing::nameDataFile(*r, dir / "b");
    ScriptedPrompt prompt;
    ASSERT_TRUE(Read_DataFile(*r, prompt));
    EXPECT_EQ(r->GyoumuMei, "置き換えを戻せない保存");
    EXPECT_EQ(r->TekkinAs(3, 2, 51, 0), 19.25);
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"b.zuv", "b.zud"}));
}

// What a step of the engineer, the other account (the user nobody), said:
// what it returned, or "refused: " and the error of a refused save.
std::string saidByEngineer(const std::function<std::string()>& step) {
    return test::saidOrRefusedByOtherUser<RuntimeError>(step);
}

// The engineer's save of `d`: "saved", or the refusal.
std::string savedByEngineer(const DesignData& d, const fs::path& previousBase = {}) {
    return saidByEngineer([&] {
        Write_DataFile(d, previousBase);
        return std::string("saved");
    });
}

// The engineer's open of the data file `file`: "read" and its title, then
// each box the open showed ("[title] text").
std::string openedByEngineer(const fs::path& file) {
    return saidByEngineer([&] {
        auto r = makeDesignData();
        testing::nameDataFile(*r, fs::path(file).replace_extension());
        ScriptedPrompt prompt;
        std::string said = Read_DataFile(*r, prompt) ? "read " + r->GyoumuMei : "not read";
        for (const PromptRequest& q : prompt.asked) said += "\n[" + q.title + "] " + q.text;
        return said;
    });
}

// The folder `shared` made a folder with the sticky bit every account may
// write (as /tmp is), and a caisson of the engineer's saved there as "k".
std::unique_ptr<DesignData> engineersCaissonIn(const fs::path& shared, const std::string& title) {
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    auto d = makeDesignData();
    testing::fillStoredItems(*d, {"q", 1, 1, 0, 2});
    d->GyoumuMei = title;
    testing::nameDataFile(*d, shared / "k");
    EXPECT_EQ(savedByEngineer(*d), "saved");
    return d;
}

// A shared folder with the sticky bit (as /tmp is) where the engineer (the
// other account) keeps a caisson, and a colleague (this process, the
// superuser) has left a file under the name of the caisson's save journal:
// another file saved there, an empty file, or the journal of a save of the
// colleague's own caisson of the same name, killed in another folder. Only
// the colleague may remove it. Every reader refused the pair (1 行目: 見出しが
// "ZUV-SAVE" ではありません), and so did the save, telling the engineer to
// delete a file they may not. The pair opens with its data and its bytes
// unchanged, the engineer is told once where the file stands, whose it is
// and to ask its owner, and the pair is saved beside it, the colleague's
// file unchanged and no journal left.
TEST(DataFileSave, AnotherAccountsFileUnderTheJournalsNameStopsNeitherTheOpenNorTheSave) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    struct Case {
        const char* what;
        std::function<void(const fs::path& journal, const fs::path& elsewhere)> put;
        const char* why;
    };
    const Case cases[] = {
        {"another file",
         [](const fs::path& j, const fs::path&) { test::writeBytes(j, "42\r\n\"title\"\r\n"); },
         "保存の記録として読めません（1 行目: 見出しが \"ZUV-SAVE\" ではありません）"},
        {"an empty file", [](const fs::path& j, const fs::path&) { test::writeBytes(j, ""); },
         "保存の記録として読めません（空のファイルです）"},
        {"the journal of another caisson",
         [](const fs::path& j, const fs::path& elsewhere) {
             const InterruptedPair other = interruptPair(elsewhere, "k", "別のケーソン", 5);
             fs::rename(elsewhere / "k.zuv.saving", j);
         },
         "記録された長さと CRC-32 がこのデータファイルのどの保存とも合いません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path shared = dir / "shared";
        fs::create_directories(dir / "elsewhere");
        auto d = engineersCaissonIn(shared, "共有フォルダのケーソン");
        const std::string pairBytes =
            test::fileBytes(shared / "k.zuv") + test::fileBytes(shared / "k.zud");
        const fs::path journal = shared / "k.zuv.saving";
        c.put(journal, dir / "elsewhere");
        const std::string stray = test::fileBytes(journal);

        const std::string told = openedByEngineer(shared / "k.zuv");
        EXPECT_EQ(told.rfind("read 共有フォルダのケーソン\n[ファイルを開く] ", 0), 0u) << told;
        EXPECT_EQ(told.find("\n[", told.find("\n[") + 1), std::string::npos) << "told once";
        for (const std::string& part :
             {"データファイル「" + (shared / "k.zuv").string() + "」",
              std::string("記録としては使わずに開きます"),
              "「" + journal.string() + "」" + test::ownedBy(0), std::string(c.why),
              std::string("不要なら、root に削除を依頼してください"),
              std::string("保存の記録を「k.zuv.saving2」に書きます")})
            EXPECT_NE(told.find(part), std::string::npos) << part << "\n" << told;
        EXPECT_TRUE(test::fileBytes(shared / "k.zuv") + test::fileBytes(shared / "k.zud") ==
                    pairBytes)
            << "the open changed the pair";

        d->GyoumuMei = "共有フォルダで保存";
        EXPECT_EQ(savedByEngineer(*d), "saved");
        EXPECT_EQ(test::fileBytes(journal), stray);
        EXPECT_EQ(test::ownerOfFile(journal.string()), std::optional<uid_t>(0));
        EXPECT_EQ(namesIn(shared), (std::set<std::string>{"k.zuv", "k.zud", "k.zuv.saving"}));
        auto r = makeDesignData();
        testing::nameDataFile(*r, shared / "k");
        ScriptedPrompt prompt;
        ASSERT_TRUE(Read_DataFile(*r, prompt));
        EXPECT_EQ(r->GyoumuMei, "共有フォルダで保存");
    }
}

// The engineer's caisson in a folder shared with the sticky bit, where the
// colleague (the superuser) has left files under the names of its save
// journal that the engineer may neither replace nor remove: the
// colleague's own journal of the pair (a save of theirs begun, that
// replaced no file), or files that are no journal under the first two
// names. The save used to be refused ("…他のユーザーは置き換えられません",
// "…どちらもこのデータの記録ではありません…"), whatever the engineer did but
// save elsewhere. It goes ahead, keeping its journal under the next name
// that is free, and leaves the colleague's files as they were and no file
// of its own; the next open tells them once, whom to ask, and where saves
// keep their journal meanwhile.
TEST(DataFileSave, FilesOfAnotherAccountUnderTheJournalsNamesStopNoSave) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    struct Case {
        const char* what;
        std::vector<std::string> names;  // the names the colleague's files take
        const char* why;                 // why each is no journal of the pair after the save
        const char* nextSave;
    };
    const Case cases[] = {
        {"the colleague's journal of the pair",
         {"k.zuv.saving"},
         "保存の記録ですが、記録された長さと CRC-32 がこのデータファイルのどの保存とも合いません",
         "このファイルがある間は、保存の記録を「k.zuv.saving2」に書きます。"},
        {"files that are no journal under the first two names",
         {"k.zuv.saving", "k.zuv.saving2"},
         "保存の記録として読めません",
         "これらのファイルがある間は、保存の記録を「k.zuv.saving3」に書きます。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path shared = dir / "shared";
        auto d = engineersCaissonIn(shared, "共有フォルダのケーソン");
        std::map<std::string, std::string> theirs;
        if (c.names.size() == 1) {
            // The colleague's save of the pair with another title, begun:
            // its journal records what the pair holds and what the save
            // would have written.
            auto other = makeDesignData();
            testing::fillStoredItems(*other, {"q", 1, 1, 0, 2}, 3);
            const PairBytes next = bytesSavedFor(*other, dir / "reference", "k");
            const SaveItem items[] = {{shared / "k.zuv", next.data, {}, "zuv"},
                                      {shared / "k.zud", next.rebar, {}, "zud"}};
            beginSaveJournal(saveJournalPath(shared / "k.zuv"), items);
            ASSERT_EQ(openedByEngineer(shared / "k.zuv"), "read 共有フォルダのケーソン")
                << "the colleague's journal describes the pair, which it finds whole";
        } else {
            test::writeBytes(shared / c.names[0], "42\r\n\"title\"\r\n");
            test::writeBytes(shared / c.names[1], "");
        }
        for (const std::string& n : c.names) theirs[n] = test::fileBytes(shared / n);

        d->GyoumuMei = "共有フォルダで保存";
        EXPECT_EQ(savedByEngineer(*d), "saved");
        std::set<std::string> expected{"k.zuv", "k.zud"};
        for (const auto& [name, bytes] : theirs) {
            expected.insert(name);
            EXPECT_TRUE(test::fileBytes(shared / name) == bytes) << name << " changed";
            EXPECT_EQ(test::ownerOfFile((shared / name).string()), std::optional<uid_t>(0));
        }
        EXPECT_EQ(namesIn(shared), expected) << "no journal, no temporary left";

        const std::string told = openedByEngineer(shared / "k.zuv");
        EXPECT_EQ(told.rfind("read 共有フォルダで保存\n[ファイルを開く] ", 0), 0u) << told;
        for (const std::string& name : c.names)
            EXPECT_NE(told.find("「" + (shared / name).string() + "」" + test::ownedBy(0) +
                                "\r    " + c.why),
                      std::string::npos)
                << name << "\n"
                << told;
        for (const std::string part : {"不要なら、root に削除を依頼してください", c.nextSave})
            EXPECT_NE(told.find(part), std::string::npos) << part << "\n" << told;
    }
}

// Every name of the caisson's journal taken by the colleague's files, which
// the engineer may not remove: the save has nowhere to keep its journal and
// is refused before any file changes. The refusal and the open name each
// file with its owner and say what to do: ask the owner to remove them, or
// save under another name with 名前を付けて保存, which saves.
TEST(DataFileSave, EveryJournalNameTakenIsToldWithWhatToDo) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    test::TempDir dir;
    const fs::path shared = dir / "shared";
    auto d = engineersCaissonIn(shared, "共有フォルダのケーソン");
    const std::string pairBytes =
        test::fileBytes(shared / "k.zuv") + test::fileBytes(shared / "k.zud");
    const std::vector<fs::path> names = journalNames(saveJournalPath(shared / "k.zuv"));
    for (const fs::path& n : names) test::writeBytes(n, "42\r\n\"title\"\r\n");
    const std::string whatToDo = "「名前を付けて保存」で別の名前か別のフォルダに保存してください";
    const std::string askRoot = "不要なら、root に削除を依頼してください";

    d->GyoumuMei = "保存できない名前";
    const std::string refused = savedByEngineer(*d);
    EXPECT_EQ(refused.rfind(
                  "refused: ファイル " + (shared / "k.zuv").string() + " に書き込めません: ", 0),
              0u)
        << refused;
    for (const std::string& part : {"「" + names.front().string() + "」" + test::ownedBy(0),
                                    "「" + names.back().string() + "」" + test::ownedBy(0), askRoot,
                                    whatToDo, std::string("（ファイルはまだ変えていません）")})
        EXPECT_NE(refused.find(part), std::string::npos) << part << "\n" << refused;
    EXPECT_TRUE(test::fileBytes(shared / "k.zuv") + test::fileBytes(shared / "k.zud") == pairBytes);

    const std::string told = openedByEngineer(shared / "k.zuv");
    EXPECT_EQ(told.rfind("read 共有フォルダのケーソン\n[ファイルを開く] ", 0), 0u) << told;
    for (const std::string& part :
         {askRoot, std::string("このデータはこのフォルダのこの名前のままでは保存できません"),
          whatToDo})
        EXPECT_NE(told.find(part), std::string::npos) << part << "\n" << told;

    testing::nameDataFile(*d, shared / "k2");
    EXPECT_EQ(savedByEngineer(*d, shared / "k"), "saved");
    EXPECT_EQ(openedByEngineer(shared / "k2.zuv"), "read 保存できない名前");
}

// The superuser's save of the engineer's caisson "k" in `shared` (another
// title, other items), killed after it replaced `replaced` of its files;
// false when it was not killed there.
bool superusersSaveKilledAfter(const fs::path& shared, std::size_t replaced) {
    auto theirs = makeDesignData();
    testing::fillStoredItems(*theirs, {"q", 1, 1, 0, 2}, 3);
    theirs->GyoumuMei = "管理者の保存";
    testing::nameDataFile(*theirs, shared / "k");
    return test::saveKilledAfter(replaced, [&] { Write_DataFile(*theirs, ""); });
}

// What the note of an open says of the superuser's journal `journal` of
// the caisson in `shared`, whose companion was written since the save it
// records, with the advice to ask the superuser.
std::string outdatedJournalOfRoot(const fs::path& journal, const fs::path& shared) {
    return "\r  「" + journal.string() + "」" + test::ownedBy(0) +
           "\r    "
           "このデータの、途中で中断された保存の記録ですが、その保存より後に配筋データファイル"
           "「" +
           (shared / "k.zud").string() + "」" + test::ownedBy(test::kOtherUser) +
           "が変えられていて（その保存の前の内容とも後の内容とも違います）、いまのファイルを表し"
           "ていません。このファイルはユーザー root のもので、共有フォルダ（スティッキービット付"
           "き）にあるため、他のユーザーは削除できません。不要なら、root "
           "に削除を依頼してください。";
}

// The engineer's caisson (the user nobody's) in a folder with the sticky
// bit, where the superuser's save of the pair was killed before it replaced
// a file (an administrator's interrupted save): its journal, which the
// engineer may neither write nor remove, describes the pair, whole; at
// ordinary times, or dated an hour ahead (a clock ahead, a restored
// backup). The pair opens, and the engineer saves it with the bars
// calculated: the companion changes, the data file does not. Every open of
// the pair was then refused ("…どの保存のものか分かりません。…root に削除を
// 依頼してください"), for good, and so was every save, which never made the
// files newer than a journal dated ahead. The companion holds neither what
// that save found nor what it wrote, so the journal tells an earlier state
// of the pair: the pair opens with what the engineer saved, after one note
// that names the journal and its owner, says what it is and whom to ask,
// and is saved again. So it opens with a companion written over by hand
// since the journal.
TEST(DataFileSave, TheSuperusersJournalStopsNoOpenOfAPairTheEngineerSavedSince) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    for (const bool datedAhead : {false, true}) {
        SCOPED_TRACE(datedAhead ? "the journal dated ahead" : "at ordinary times");
        test::TempDir dir;
        const fs::path shared = dir / "shared";
        auto d = engineersCaissonIn(shared, "共有フォルダのケーソン");
        const fs::path journal = saveJournalPath(shared / "k.zuv");
        ASSERT_TRUE(superusersSaveKilledAfter(shared, 0));
        ASSERT_EQ(test::ownerOfFile(journal.string()), std::optional<uid_t>(0));
        const std::string theirJournal = test::fileBytes(journal);
        if (datedAhead)
            ASSERT_TRUE(test::stampWritten(journal, std::chrono::hours(1)));
        else
            ASSERT_TRUE(test::waitForTheClockPast(journal));
        ASSERT_EQ(openedByEngineer(shared / "k.zuv"), "read 共有フォルダのケーソン");

        d->HaikinKekkaFlag = 1;
        d->TekkinAs(3, 2, 51, 0) = 19.25;
        const PairBytes calculated = bytesSavedFor(*d, dir / "reference", "k");
        const std::string data = test::fileBytes(shared / "k.zuv");
        ASSERT_TRUE(calculated.data == data) << "the data file stays as it was";
        ASSERT_FALSE(calculated.rebar == test::fileBytes(shared / "k.zud"));
        const std::string note =
            "[ファイルを開く] データファイル「" + (shared / "k.zuv").string() +
            "」の保存の記録の名前に、このデータの記録ではないファイルがあります。記録としては使"
            "わずに開きます。" +
            outdatedJournalOfRoot(journal, shared) +
            "\rこのファイルがある間は、保存の記録を「k.zuv.saving2」に書きます。";

        const std::string original = test::fileBytes(shared / "k.zud");
        ASSERT_EQ(saidByEngineer([&] {
                      test::writeBytes(shared / "k.zud", calculated.rebar);
                      return std::string("copied");
                  }),
                  "copied");
        EXPECT_EQ(openedByEngineer(shared / "k.zuv"), "read 共有フォルダのケーソン\n" + note)
            << "the companion written over by hand";
        ASSERT_EQ(saidByEngineer([&] {
                      test::writeBytes(shared / "k.zud", original);
                      return std::string("put back");
                  }),
                  "put back");

        EXPECT_EQ(savedByEngineer(*d), "saved");
        EXPECT_TRUE(test::fileBytes(shared / "k.zuv") == data);
        EXPECT_TRUE(test::fileBytes(shared / "k.zud") == calculated.rebar);
        const std::string told = saidByEngineer([&] {
            auto r = makeDesignData();
            testing::nameDataFile(*r, shared / "k");
            ScriptedPrompt prompt;
            std::string said = Read_DataFile(*r, prompt) ? "read" : "not read";
            said += " " + std::to_string(r->HaikinKekkaFlag) + " " +
                    std::to_string(r->TekkinAs(3, 2, 51, 0));
            for (const PromptRequest& q : prompt.asked) said += "\n" + q.text;
            return said;
        });
        EXPECT_EQ(told, "read 1 19.250000\n" + note.substr(note.find(' ') + 1));

        d->GyoumuMei = "もう一度保存";
        EXPECT_EQ(savedByEngineer(*d), "saved");
        const std::string again = openedByEngineer(shared / "k.zuv");
        EXPECT_EQ(again.rfind("read もう一度保存\n[ファイルを開く] ", 0), 0u) << again;
        EXPECT_TRUE(test::fileBytes(journal) == theirJournal);
        EXPECT_EQ(test::ownerOfFile(journal.string()), std::optional<uid_t>(0));
        EXPECT_EQ(namesIn(shared), (std::set<std::string>{"k.zuv", "k.zud", "k.zuv.saving"}));
    }
}

// The engineer's caisson (the user nobody's) in a folder with the sticky
// bit, and the superuser's save of it killed after it renamed its new data
// file in: the new data file beside the old companion, as its journal
// records, which the engineer may neither write nor remove; the journal
// readable, or unreadable to others beside its owner's temporaries. Then
// both files are dated an hour after the journal, as a copy that does not
// keep times, a restore or `touch` dates them. The open then opened the
// pair as whole, the note saying both files were saved after the record:
// the data of one save with the companion of the other, which the
// engineer's next save made the pair for good. It is refused as it is
// before the times move, telling the files of two saves (each with the save
// it holds), or the journal that cannot be read beside its owner's files;
// no file changes.
TEST(DataFileSave, ThePairOfTheSuperusersKilledSaveIsRefusedWhateverTheTimesOfTheFiles) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    for (const bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "unreadable" : "readable");
        test::TempDir dir;
        const fs::path shared = dir / "shared";
        engineersCaissonIn(shared, "共有フォルダのケーソン");
        const fs::path journal = saveJournalPath(shared / "k.zuv");
        ASSERT_TRUE(superusersSaveKilledAfter(shared, 1));
        if (unreadable) fs::permissions(journal, fs::perms::owner_read | fs::perms::owner_write);
        std::map<std::string, std::string> left;
        for (const std::string& n : namesIn(shared)) left[n] = test::fileBytes(shared / n);
        const std::string told = openedByEngineer(shared / "k.zuv");
        const std::vector<std::string> parts =
            unreadable ? std::vector<std::string>{"refused: 保存が途中で中断された記録「" +
                                                      journal.string() + "」" + test::ownedBy(0) +
                                                      "がありますが、読めないため（",
                                                  "ファイルがどの保存のものか分かりません。"}
                       : std::vector<std::string>{
                             "refused: 保存が途中で中断されたため、次のファイルは別々の保存のもので"
                             "す。\n  データファイル「" +
                                 (shared / "k.zuv").string() + "」",
                             "\n    中断された保存のものです。",
                             "\n  配筋データファイル「" + (shared / "k.zud").string() + "」",
                             "\n    前回の保存のものです。",
                             "\n  保存の記録「" + journal.string() + "」" + test::ownedBy(0)};
        for (const std::string& part : parts)
            ASSERT_NE(told.find(part), std::string::npos) << part << "\n" << told;
        ASSERT_EQ(told.rfind(parts[0], 0), 0u) << told;

        for (const char* name : {"k.zuv", "k.zud"})
            ASSERT_TRUE(test::stampWritten(shared / name, std::chrono::hours(1)));
        EXPECT_EQ(openedByEngineer(shared / "k.zuv"), told) << "the files dated after the journal";
        for (const auto& [name, bytes] : left)
            EXPECT_TRUE(test::fileBytes(shared / name) == bytes) << name << " changed";
        EXPECT_EQ(namesIn(shared).size(), left.size());
    }
}

// The engineer's caisson (the user nobody's) in a folder with the sticky
// bit, and the superuser's save of it killed after it renamed its new data
// file in: the new data file beside the old companion, the new companion
// not yet renamed in and the second names of both old files, with the
// superuser's journal, which the engineer may neither write nor remove.
// Then one figure of the companion, or of the data file, changed by the
// engineer. The pair opened as whole (the data file of one save beside the
// other save's companion, changed), after a note calling the journal
// stale, and the engineer's next save removed both kept versions, the only
// way back to either save. It is refused as files of two saves are, naming
// the file that holds a save's contents, the one changed since with the
// save whose it was, where the kept versions are, and whom to ask about the
// journal; every file stays, and the next open says the same.
TEST(DataFileSave, ThePairOfTheSuperusersKilledSaveChangedSinceIsRefusedAndItsKeptFilesStay) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    for (const char* changed : {"k.zud", "k.zuv"}) {
        SCOPED_TRACE(changed);
        const bool dataChanged = std::string(changed) == "k.zuv";
        test::TempDir dir;
        const fs::path shared = dir / "shared";
        engineersCaissonIn(shared, "共有フォルダのケーソン");
        const fs::path journal = saveJournalPath(shared / "k.zuv");
        ASSERT_TRUE(superusersSaveKilledAfter(shared, 1));
        ASSERT_EQ(test::temporariesIn(shared).size(), 3u);
        ASSERT_EQ(saidByEngineer([&] {
                      return std::string(test::oneDigitChangedInPlace(shared / changed)
                                             ? "changed"
                                             : "not changed");
                  }),
                  "changed");
        const std::map<std::string, std::string> left = test::entriesWithBytes(shared);
        const std::string told = openedByEngineer(shared / "k.zuv");
        const std::string theirs = test::ownedBy(test::kOtherUser);
        const std::string since = "より後に変えられています（どちらの保存の内容とも違います）。";
        for (const std::string& part :
             {"refused: 保存が途中で中断されたため、次のファイルは別々の保存のものです。\n"
              "  データファイル「" +
                  (shared / "k.zuv").string() + "」" + theirs + "\n    中断された保存のもの" +
                  (dataChanged
                       ? "ですが、その保存" + since + "前回の保存のものは同じフォルダの「k.zuv.tmp"
                       : "です。前回の保存のものは同じフォルダの「k.zuv.tmp"),
              "\n  配筋データファイル「" + (shared / "k.zud").string() + "」" + theirs +
                  "\n    前回の保存のもの" +
                  (dataChanged ? "です。中断された保存のものは同じフォルダの「k.zud.tmp"
                               : "ですが、中断された保存" + since +
                                     "中断された保存のものは同じフォルダの「k.zud.tmp"),
              "\n  保存の記録「" + journal.string() + "」" + test::ownedBy(0) +
                  "\nどちらの保存のファイルもそろわないため、開けません。「" + journal.string() +
                  "」: このファイルはユーザー root のもので、共有フォルダ（スティッキービット付き）"
                  "にあるため、他のユーザーは削除できません。このまま開くときは、ファイルを確かめ"
                  "てから、root に削除を依頼してください。"})
            EXPECT_NE(told.find(part), std::string::npos) << part << "\n" << told;
        EXPECT_EQ(told.rfind("refused: ", 0), 0u) << told;
        EXPECT_EQ(test::entriesWithBytes(shared), left)
            << "every file stays, the kept versions with them";
        EXPECT_EQ(openedByEngineer(shared / "k.zuv"), told);
    }
}

// The engineer's caisson (the user nobody's) in a folder with the sticky
// bit, the superuser's save of it killed after it renamed its new data file
// in, and the pair made whole by the engineer with the interrupted save
// (the superuser's journal, which the engineer may not remove, stays
// beside it): it opens without a word. The engineer then saves it with a
// title of their own, twice: the data file holds neither what the
// superuser's save found nor what it wrote, and nothing of that save is
// kept beside the pair any more; the pair opens with the engineer's title
// after one note on the journal, which stays as it was.
TEST(DataFileSave, APairMadeWholeWithTheInterruptedSaveThenSavedByItsOwnerOpens) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    test::TempDir dir;
    const fs::path shared = dir / "shared";
    engineersCaissonIn(shared, "共有フォルダのケーソン");
    const fs::path journal = saveJournalPath(shared / "k.zuv");
    ASSERT_TRUE(superusersSaveKilledAfter(shared, 1));
    const std::string theirJournal = test::fileBytes(journal);
    ASSERT_EQ(saidByEngineer([&] {
                  const auto found = Find_SaveJournal(shared / "k.zuv").interrupted;
                  if (!found) return std::string("nothing to make whole");
                  settleInterruptedSave(*found, SaveVersion::Interrupted);
                  return std::string("made whole");
              }),
              "made whole");
    EXPECT_EQ(namesIn(shared), (std::set<std::string>{"k.zuv", "k.zud", "k.zuv.saving"}));
    EXPECT_EQ(openedByEngineer(shared / "k.zuv"), "read 管理者の保存");

    for (const char* title : {"技術者の保存", "もう一度保存"}) {
        SCOPED_TRACE(title);
        ASSERT_EQ(saidByEngineer([&] {
                      auto d = makeDesignData();
                      testing::nameDataFile(*d, shared / "k");
                      ScriptedPrompt quiet;
                      if (!Read_DataFile(*d, quiet)) return std::string("not read");
                      d->GyoumuMei = title;
                      Write_DataFile(*d, "");
                      return std::string("saved");
                  }),
                  "saved");
        const std::string opened = openedByEngineer(shared / "k.zuv");
        EXPECT_EQ(
            opened.rfind("read " + std::string(title) + "\n[ファイルを開く] データファイル「" +
                             (shared / "k.zuv").string() +
                             "」の保存の記録の名前に、このデータの記録ではないファイルがあり"
                             "ます。記録としては使わずに開きます。",
                         0),
            0u)
            << opened;
        EXPECT_EQ(opened.find("\n[", opened.find("\n[") + 1), std::string::npos) << "one note";
        EXPECT_EQ(test::fileBytes(journal), theirJournal);
        EXPECT_EQ(namesIn(shared), (std::set<std::string>{"k.zuv", "k.zud", "k.zuv.saving"}));
    }
}

// The engineer (the user nobody) saves a colleague's caisson (the
// superuser's files, which every account may write, in a folder every
// account may write): a save keeps a second name of each file it replaces
// until it ends, and that second name has the colleague as its owner. A save
// killed before it replaced a file leaves them beside the pair; the next
// save, which found the files they are second names of, removes them with
// the killed save's own temporaries, as it removes its own second names.
// They used to stay for good, as files of another account.
TEST(DataFileSave, SecondNamesOfAColleaguesFilesAKilledSaveKeptGoWithTheNextSave) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    test::TempDir dir;
    const fs::path shared = dir / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all);
    auto d = savedModel(shared, "k");
    for (const char* name : {"k.zuv", "k.zud"}) fs::permissions(shared / name, fs::perms(0666));
    d->GyoumuMei = "技術者の保存";
    ASSERT_EQ(saidByEngineer([&] {
                  return std::string(test::saveKilledAfter(0, [&] { Write_DataFile(*d, ""); })
                                         ? "killed"
                                         : "not killed");
              }),
              "killed");
    std::size_t colleagues = 0;
    for (const std::string& n : namesIn(shared))
        if (n.find(".tmp") != std::string::npos &&
            test::ownerOfFile((shared / n).string()) == std::optional<uid_t>(0))
            ++colleagues;
    ASSERT_EQ(colleagues, 2u) << "a second name of each file, the colleague's";
    EXPECT_EQ(savedByEngineer(*d), "saved");
    EXPECT_EQ(namesIn(shared), (std::set<std::string>{"k.zuv", "k.zud"}));
    EXPECT_EQ(openedByEngineer(shared / "k.zuv"), "read 技術者の保存");
}

// A caisson saved in a folder every account may write (no sticky bit), its
// next save killed after the data file was replaced, and the companion that
// save wrote kept beside the pair only in a file another account (the user
// nobody) put there with the same bytes. The open names that file with its
// owner, says it is not used, and offers only the previous save, which the
// engineer's own files make whole: the other account's file is never taken
// into the pair.
TEST(DataFileSave, AKeptFileOfAnotherAccountIsNamedAndNotOffered) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    test::TempDir dir;
    const fs::path shared = dir / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all);
    const InterruptedPair p = interruptPair(shared, "k", "中断された保存");
    std::optional<InterruptedSave> found = interruptedAt(shared / "k.zuv");
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->files.size(), 2u);
    ASSERT_TRUE(found->files[1].otherKept.has_value());
    const fs::path own = *found->files[1].otherKept;
    const fs::path theirs = shared / "k.zud.tmp1_9";
    ASSERT_EQ(test::saidByOtherUser([&] {
                  test::writeBytes(theirs, p.next.rebar);
                  return std::string("put");
              }),
              std::optional<std::string>("put"));
    fs::remove(own);

    auto r = makeDesignData();
    testing::nameDataFile(*r, shared / "k");
    ScriptedPrompt prompt;
    const std::string told = refusal(*r, prompt);
    EXPECT_NE(told.find("  配筋データファイル「" + (shared / "k.zud").string() + "」" +
                        test::ownedBy(::geteuid()) +
                        "\n    前回の保存のものです。中断された保存のものは同じフォルダの「"
                        "k.zud.tmp1_9」" +
                        test::ownedBy(test::kOtherUser) +
                        "にありますが、他のユーザーのファイルなので使いません。"),
              std::string::npos)
        << told;
    EXPECT_NE(told.find(kInterruptedSaveHint), std::string::npos) << "the previous save is had";
    found = interruptedAt(shared / "k.zuv");
    ASSERT_TRUE(found.has_value());
    EXPECT_FALSE(found->canTakeInterrupted);
    EXPECT_TRUE(found->canTakePrevious);
    settleInterruptedSave(*found, SaveVersion::Previous);
    EXPECT_TRUE(test::fileBytes(shared / "k.zuv") == p.previous.data);
    EXPECT_TRUE(test::fileBytes(shared / "k.zud") == p.previous.rebar);
    EXPECT_TRUE(test::fileBytes(theirs) == p.next.rebar) << "the other account's file stays";
}

}  // namespace
}  // namespace zuv::data
