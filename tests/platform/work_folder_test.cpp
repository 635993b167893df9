#include "platform/work_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>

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

}  // namespace
}  // namespace zuv
