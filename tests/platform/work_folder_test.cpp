#include "platform/work_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "platform/runtime_error.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace zuv {
namespace {

class WorkFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = tmp.path();
        fs::create_directories(root / "prog");
    }
    // The folder goes with `tmp`, once it can be entered again.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(root / "prog", fs::perms::owner_all, ec);
    }
    // Root ignores permissions, so a read-only program folder is made by a
    // path that is a file, not a folder, when running as root.
    fs::path readOnlyProgramFolder() {
        if (::geteuid() == 0) {
            const fs::path f = root / "prog-is-a-file";
            std::ofstream(f) << "x";
            return f;
        }
        fs::permissions(root / "prog", fs::perms::owner_read | fs::perms::owner_exec);
        return root / "prog";
    }
    test::TempDir tmp;
    fs::path root;
};

TEST_F(WorkFolderTest, WritableProgramFolderIsTheWorkFolder) {
    EXPECT_EQ(chooseWorkFolder(root / "prog", (root / "xdg").string(), (root / "home").string()),
              root / "prog");
    EXPECT_FALSE(fs::exists(root / "xdg"));  // nothing made elsewhere
    // The probe file is gone again.
    EXPECT_TRUE(fs::is_empty(root / "prog"));
}

TEST_F(WorkFolderTest, ReadOnlyProgramFolderFallsBackToTheUserDataFolder) {
    const fs::path prog = readOnlyProgramFolder();
    struct Case {
        std::string xdg, home;
        fs::path expected;
    } cases[] = {
        {(root / "xdg").string(), (root / "home").string(), root / "xdg" / "zuv"},
        {"", (root / "home").string(), root / "home" / ".local" / "share" / "zuv"},
        // A relative XDG_DATA_HOME is invalid and is ignored.
        {"relative/data", (root / "home").string(), root / "home" / ".local" / "share" / "zuv"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chooseWorkFolder(prog, c.xdg, c.home), c.expected) << c.xdg;
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(WorkFolderTest, NoUsableFolderIsAFileError) {
    const fs::path prog = readOnlyProgramFolder();
    try {
        chooseWorkFolder(prog, "", "");
        FAIL() << "expected a file error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::FileError);
        EXPECT_NE(std::string(e.what()).find(prog.string()), std::string::npos);
    }
}

// The folders made for a work folder go again only as they were made:
// empty, still the folder made (not another put under its name, not a
// link), the innermost first; a folder above one that stays, and one that
// was there before, stay. rmdir alone removes them.
TEST_F(WorkFolderTest, OnlyEmptyFoldersMadeHereAreTakenBack) {
    const fs::path a = root / "a";
    const fs::path b = a / "b";
    const fs::path c = b / "c";
    const fs::path moved = root / "moved";
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        std::vector<fs::path> removed;  // innermost first
        std::function<bool()> innermostStays;
    } cases[] = {
        {"untouched", [] {}, {c, b, a}, [] { return true; }},
        {"a file put into the innermost",
         [&] { std::ofstream(c / "K1.pdt") << "x"; },
         {},
         [&] { return fs::is_regular_file(c / "K1.pdt"); }},
        {"a file put beside it",
         [&] { std::ofstream(a / "FT.pdt") << "x"; },
         {c, b},
         [&] { return fs::is_regular_file(a / "FT.pdt"); }},
        {"the innermost made anew by another",
         [&] {
             fs::rename(c, moved);
             fs::create_directory(c);
         },
         {},
         [&] { return fs::is_directory(c) && fs::is_directory(moved); }},
        {"the innermost replaced by a link to an empty folder",
         [&] {
             fs::rename(c, moved);
             fs::create_directory_symlink(moved, c);
         },
         {},
         [&] { return fs::is_symlink(c) && fs::is_directory(moved); }},
        {"the innermost removed by another",
         [&] { fs::remove(c); },
         {},
         [&] { return fs::is_directory(b); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        fs::remove_all(a);
        fs::remove_all(moved);
        MadeFolders made;
        made.make(c);
        ASSERT_EQ(made.made(), (std::vector<fs::path>{a, b, c}));
        k.meanwhile();
        EXPECT_EQ(made.removeEmpty(), k.removed);
        EXPECT_TRUE(made.made().empty());
        for (const fs::path& f : k.removed) EXPECT_FALSE(fs::exists(fs::symlink_status(f))) << f;
        // What was not removed is as the case left it.
        if (std::find(k.removed.begin(), k.removed.end(), a) == k.removed.end()) {
            EXPECT_TRUE(fs::is_directory(a));
        }
        EXPECT_TRUE(k.innermostStays());
    }
}

// A folder there before is not one made: nothing is taken back. A step that
// is a file stops the making, naming the folder asked for and the step.
TEST_F(WorkFolderTest, FoldersThereBeforeAreNotMadeAndAFileOnTheWayIsNamed) {
    fs::create_directories(root / "had" / "out");
    MadeFolders made;
    made.make(root / "had" / "out");
    made.make(root / "had" / "." / "out" / "");
    EXPECT_TRUE(made.made().empty());
    EXPECT_TRUE(made.removeEmpty().empty());
    EXPECT_TRUE(fs::is_directory(root / "had" / "out"));

    const fs::path asked = root / "new" / "file" / "out";
    fs::create_directory(root / "new");
    std::ofstream(root / "new" / "file") << "x";
    try {
        made.make(asked);
        FAIL() << "expected a file error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::FileError);
        EXPECT_NE(std::string(e.what()).find(asked.string() + ": cannot be created (" +
                                             (root / "new" / "file").string() + ": "),
                  std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(made.made().empty());
}

// The usual case: only the folder asked for is missing. It alone is made and
// remembered, under the name the making walks (a "." kept, a closing '/'
// dropped), and taken back when left empty; the folder above stays.
TEST_F(WorkFolderTest, OnlyTheMissingFolderItselfIsMadeAndTakenBack) {
    fs::create_directories(root / "had");
    MadeFolders made;
    made.make(root / "had" / "out");
    made.make(root / "had" / "." / "two" / "");
    EXPECT_EQ(made.made(),
              (std::vector<fs::path>{root / "had" / "out", root / "had" / "." / "two"}));
    EXPECT_TRUE(fs::is_directory(root / "had" / "two"));
    std::ofstream(root / "had" / "out" / "report.pdt") << "x";
    EXPECT_EQ(made.removeEmpty(), (std::vector<fs::path>{root / "had" / "." / "two"}))
        << "the innermost first; one that holds a file stops it";
    EXPECT_TRUE(fs::exists(root / "had" / "out" / "report.pdt"));
    EXPECT_FALSE(fs::exists(root / "had" / "two"));
}

// Two runs into the same new folder, started at the same time: the other one
// made the folders (a and a/b) and, writing nothing, takes them back just as
// this one has found a made and is to go on into it. This walk makes them
// again, for this run, which takes them back in its turn. It used to stop
// there, the folder "cannot be created (a/b: No such file or directory)".
TEST_F(WorkFolderTest, FoldersTakenBackByAnotherRunOnTheWayAreMadeAgain) {
    const fs::path a = root / "a", out = a / "b";
    MadeFolders other;
    other.make(out);
    ASSERT_EQ(other.made(), (std::vector<fs::path>{a, out}));
    class Walk : public MadeFolders {
      public:
        Walk(MadeFolders& other, fs::path at) : other_(other), at_(std::move(at)) {}
        std::vector<fs::path> takenBack;

      protected:
        void foundOnTheWay(const fs::path& step) override {
            if (step == at_ && takenBack.empty()) takenBack = other_.removeEmpty();
        }

      private:
        MadeFolders& other_;
        fs::path at_;
    } mine(other, a);
    mine.make(out);
    EXPECT_EQ(mine.takenBack, (std::vector<fs::path>{out, a}));
    EXPECT_TRUE(fs::is_directory(out));
    EXPECT_EQ(mine.made(), (std::vector<fs::path>{a, out}));
    EXPECT_EQ(mine.removeEmpty(), (std::vector<fs::path>{out, a}));
    EXPECT_FALSE(fs::exists(a));
    EXPECT_TRUE(fs::is_directory(root));
}

}  // namespace
}  // namespace zuv
