// How often the shipped tables are looked at while they are found, checked
// and read, and the messages of a bar table that is not there to be read.
//
// The looks are counted where the program makes them: this test program
// puts its own stat() in front of the system's, which every look of the
// program and of the standard library's file system goes through, counts
// the looks at the path watched, and passes each on unchanged.
#include <dlfcn.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>

#include "data/design_data.h"
#include "data/khyo_table.h"
#include "data/tekkin_table.h"
#include "platform/prompt.h"
#include "support/temp_dir.h"

namespace {

std::atomic<bool> gWatching{false};
std::mutex gWatchedMutex;
std::string gWatched;
int gLooks = 0;

using StatFunction = int (*)(const char*, struct stat*);

StatFunction systemStat() {
    static const auto f = reinterpret_cast<StatFunction>(::dlsym(RTLD_NEXT, "stat"));
    return f;
}

// Counts the looks at one path while it lives.
class LooksAt {
  public:
    explicit LooksAt(const std::filesystem::path& path) {
        std::lock_guard lock(gWatchedMutex);
        gWatched = path.string();
        gLooks = 0;
        gWatching = true;
    }
    ~LooksAt() { gWatching = false; }
    LooksAt(const LooksAt&) = delete;
    LooksAt& operator=(const LooksAt&) = delete;
    int count() const {
        std::lock_guard lock(gWatchedMutex);
        return gLooks;
    }
};

}  // namespace

extern "C" int stat(const char* __restrict path, struct stat* __restrict buf) noexcept {
    if (gWatching) {
        std::lock_guard lock(gWatchedMutex);
        if (gWatched == path) ++gLooks;
    }
    return systemStat()(path, buf);
}

namespace zuv::data {
namespace {

namespace fs = std::filesystem;

// The program folder with the shipped tables copied into it.
struct ProgramFolder {
    test::TempDir dir;
    std::unique_ptr<DesignData> d = makeDesignData();
    ScriptedPrompt prompt;
    ProgramFolder() {
        for (const char* t : {"NewTek.Dat", "NewTekTCVN.Dat", "Khyo.new"})
            fs::copy_file(fs::path(ZUV_RESOURCE_DIR) / t, dir / t);
        d->ProgramPath = dir.path();
    }
};

// The table found under its own name is looked at once: the look of the
// search serves the check that it is there and the check before it is
// opened (the opened file is then examined through its descriptor).
TEST(NewTekLookups, TheTableFoundIsLookedAtOnceForItsChecksAndItsRead) {
    struct Case {
        int16_t series;
        const char* file;
    } cases[] = {{0, "NewTek.Dat"}, {1, "NewTekTCVN.Dat"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ProgramFolder f;
        // The count of the seam is of this very path.
        ASSERT_NE(systemStat(), nullptr);
        int looks = 0;
        {
            const LooksAt watch(f.dir / c.file);
            ASSERT_TRUE(Read_NewTek(*f.d, c.series, f.prompt));
            looks = watch.count();
        }
        EXPECT_TRUE(f.prompt.asked.empty());
        EXPECT_EQ(looks, 1);
        // The table was read: the shipped tables have rows in every group.
        for (int g = 1; g <= 3; ++g) EXPECT_GT(f.d->NewTekKensuu(g), 0);
    }
}

// A table found under another letter case is looked at once as well: the
// search looked at the exact name, which is not the file read.
TEST(NewTekLookups, ATableFoundUnderAnotherCaseIsLookedAtOnce) {
    ProgramFolder f;
    fs::rename(f.dir / "NewTek.Dat", f.dir / "NEWTEK.DAT");
    int looks = 0;
    {
        const LooksAt watch(f.dir / "NEWTEK.DAT");
        ASSERT_TRUE(Read_NewTek(*f.d, 0, f.prompt));
        looks = watch.count();
    }
    EXPECT_EQ(looks, 1);
}

// The plate-coefficient table likewise: the look of the search serves the
// check before it is opened, at start-up and when read ahead.
TEST(KhyoLookups, TheTableIsLookedAtOnceForItsRead) {
    ProgramFolder f;
    int looks = 0;
    {
        const LooksAt watch(f.dir / "Khyo.new");
        ASSERT_TRUE(Read_Khyo(*f.d, f.prompt));
        looks = watch.count();
    }
    EXPECT_TRUE(f.prompt.asked.empty());
    EXPECT_EQ(looks, 1);
    {
        const LooksAt watch(f.dir / "Khyo.new");
        KhyoTableAhead ahead(f.dir.path());
        auto d = makeDesignData();
        d->ProgramPath = f.dir.path();
        ASSERT_TRUE(ahead.take(*d, f.prompt));
        looks = watch.count();
        EXPECT_TRUE(d->KhyoTable == f.d->KhyoTable);
    }
    EXPECT_EQ(looks, 1);
}

// Each way the table is not there to be read keeps its own message: nothing
// under the name and a link that leads nowhere are a missing file, a folder
// under the name is no file, a link loop cannot be examined.
TEST(NewTekLookups, EachTableThatCannotBeReadKeepsItsMessage) {
    const std::string before = "NewTek.Datファイルの読み込み失敗\r";
    const std::string after =
        "\rインストールが正常に行われていない可能性があります\rプログラムを終了します";
    struct Case {
        const char* what;
        void (*make)(const fs::path& table);
        std::string (*cause)(const fs::path& table);
    } cases[] = {
        {"nothing under the name", [](const fs::path&) {},
         [](const fs::path& t) { return "ファイルがありません: " + t.string(); }},
        {"a link that leads nowhere",
         [](const fs::path& t) { fs::create_symlink(t.parent_path() / "gone.Dat", t); },
         [](const fs::path& t) { return "ファイルがありません: " + t.string(); }},
        {"a folder under the name", [](const fs::path& t) { fs::create_directory(t); },
         [](const fs::path& t) {
             return "通常のファイルではありません（フォルダ、装置など）: " + t.string();
         }},
        {"a link to itself", [](const fs::path& t) { fs::create_symlink(t, t); },
         [](const fs::path& t) {
             return "ファイル " + t.string() +
                    " を調べられません（Too many levels of symbolic links）";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder f;
        const fs::path table = f.dir / "NewTek.Dat";
        fs::remove(table);
        c.make(table);
        EXPECT_FALSE(Read_NewTek(*f.d, 0, f.prompt));
        ASSERT_EQ(f.prompt.asked.size(), 1u);
        EXPECT_EQ(f.prompt.asked[0].icon, PromptIcon::Critical);
        EXPECT_EQ(f.prompt.asked[0].text, before + c.cause(table) + after);
        EXPECT_EQ(f.d->NewTekKensuu(1), 0);
    }
}

}  // namespace
}  // namespace zuv::data
