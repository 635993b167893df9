// Paths that cannot be examined: a data file or a shipped table in a folder
// the user may not search, or a link that points at itself. Each is refused
// with the runtime error naming the file and the cause, and the data in use
// stay as they were; no other exception leaves the readers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "data/data_session.h"
#include "data/khyo_table.h"
#include "data/tekkin_table.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using zuv::data::DesignData;

// The superuser searches every folder whatever its permissions: the cases of
// a folder without search permission cannot be made for it.
bool permissionsApply() { return ::geteuid() != 0; }

// A folder whose search permission is taken away for the life of the object.
struct Unsearchable {
    fs::path folder;
    explicit Unsearchable(fs::path f) : folder(std::move(f)) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_write);
    }
    ~Unsearchable() {
        std::error_code ec;
        fs::permissions(folder, fs::perms::owner_all, ec);
    }
};

using zuv::test::copySample;

// The quay-wall sample opened, as the data in use.
std::unique_ptr<DesignData> dataInUse(const fs::path& dir) {
    auto d = zuv::data::makeDesignData();
    zuv::ScriptedPrompt prompt;
    EXPECT_TRUE(zuv::data::Open_DataFile(*d, copySample(dir / "in-use", "quay_wall"), prompt));
    return d;
}

void expectRefusedNaming(const fs::path& file, const DesignData& before, DesignData& d, int cause) {
    zuv::ScriptedPrompt prompt;
    try {
        zuv::data::Open_DataFile(d, file, prompt);
        ADD_FAILURE() << file << " was opened";
    } catch (const zuv::RuntimeError& e) {
        EXPECT_EQ(e.kind(), zuv::ErrorKind::FileError);
        const std::string what = e.what();
        EXPECT_NE(what.find(file.string()), std::string::npos) << what;
        EXPECT_NE(what.find(std::strerror(cause)), std::string::npos) << what;
    }
    EXPECT_TRUE(d == before);
}

TEST(OpenDataFile, ALinkLoopIsRefusedNamingItAndChangesNothing) {
    zuv::test::TempDir tmp;
    auto d = dataInUse(tmp.path());
    const auto before = std::make_unique<DesignData>(*d);
    const fs::path loop = tmp / "loop.zuv";
    fs::create_symlink(loop, loop);
    expectRefusedNaming(loop, *before, *d, ELOOP);
    // A data file whose companion is a link loop is refused the same way.
    const fs::path data = copySample(tmp / "companion", "breakwater");
    fs::remove(tmp / "companion" / "breakwater.zud");
    fs::create_symlink(tmp / "companion" / "breakwater.zud", tmp / "companion" / "breakwater.zud");
    zuv::ScriptedPrompt prompt;
    EXPECT_THROW(zuv::data::Open_DataFile(*d, data, prompt), zuv::RuntimeError);
    EXPECT_TRUE(*d == *before);
}

TEST(OpenDataFile, AFileInAFolderThatMayNotBeSearchedIsRefusedNamingIt) {
    if (!permissionsApply()) GTEST_SKIP() << "the superuser searches every folder";
    zuv::test::TempDir tmp;
    auto d = dataInUse(tmp.path());
    const auto before = std::make_unique<DesignData>(*d);
    const fs::path data = copySample(tmp / "shared", "breakwater");
    Unsearchable shut(tmp / "shared");
    expectRefusedNaming(data, *before, *d, EACCES);
}

// The bar table at start-up and on a switch of the series: a table that
// cannot be examined is the failure box naming it, never an exception.
TEST(ReadNewTek, ATableThatCannotBeExaminedIsTheFailureBox) {
    zuv::test::TempDir tmp;
    struct Case {
        const char* what;
        int16_t series;
        const char* name;  // the file made a link loop
        bool needsPermissions;
    } cases[] = {
        {"a link loop for the JIS table", 0, "NewTek.Dat", false},
        {"a link loop for the TCVN table", 1, "NewTekTCVN.Dat", false},
        {"a link loop for the option file", 0, "NewTekOpt.txt", false},
        {"a program folder that may not be searched", 1, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsPermissions && !permissionsApply()) continue;
        const fs::path program = tmp / c.what;
        fs::create_directories(program);
        for (const char* t : {"NewTek.Dat", "NewTekTCVN.Dat", "Khyo.new"})
            fs::copy_file(fs::path(ZUV_RESOURCE_DIR) / t, program / t);
        if (c.name) {
            fs::remove(program / c.name);
            fs::create_symlink(program / c.name, program / c.name);
        }
        auto d = zuv::data::makeDesignData();
        d->ProgramPath = program;
        const auto tableBefore = d->NewTekTable;
        zuv::ScriptedPrompt prompt;
        bool read = true;
        {
            std::unique_ptr<Unsearchable> shut;
            if (c.needsPermissions) shut = std::make_unique<Unsearchable>(program);
            EXPECT_NO_THROW(read = zuv::data::Read_NewTek(*d, c.series, prompt,
                                                          zuv::data::NewTekFailure::KeepsSeries));
        }
        EXPECT_FALSE(read);
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].icon, zuv::PromptIcon::Critical);
        EXPECT_NE(prompt.asked[0].text.find(c.name ? c.name : "NewTekTCVN.Dat"), std::string::npos)
            << prompt.asked[0].text;
        EXPECT_TRUE(d->NewTekTable == tableBefore);
    }
}

TEST(ReadKhyo, ALinkLoopIsTheFailureBox) {
    zuv::test::TempDir tmp;
    auto d = zuv::data::makeDesignData();
    d->ProgramPath = tmp.path();
    fs::create_symlink(tmp / "Khyo.new", tmp / "Khyo.new");
    zuv::ScriptedPrompt prompt;
    bool read = true;
    EXPECT_NO_THROW(read = zuv::data::Read_Khyo(*d, prompt));
    EXPECT_FALSE(read);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_NE(prompt.asked[0].text.find("Khyo.new"), std::string::npos);
}

}  // namespace
