// The settings store of the main program and the recent-file list kept in it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/temp_dir.h"
#include "ui/main/settings_store.h"

namespace zuv::ui::main {
namespace {

namespace fs = std::filesystem;

struct SwitchCase {
    const char* name;
    const char* text;
    bool on;
};

class VerCheckTextTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(VerCheckTextTest, ReadsAsABoolean) {
    EXPECT_EQ(verCheckFromText(QString::fromUtf8(GetParam().text)), GetParam().on);
}

// "True" and "False" as written, in any letter case; a number is on unless
// it is 0; an absent key (empty) and any other text are off.
INSTANTIATE_TEST_SUITE_P(
    Texts, VerCheckTextTest,
    ::testing::Values(SwitchCase{"True", "True", true}, SwitchCase{"False", "False", false},
                      SwitchCase{"lower_true", "true", true}, SwitchCase{"minus_one", "-1", true},
                      SwitchCase{"two", "2", true}, SwitchCase{"zero", "0", false},
                      SwitchCase{"empty", "", false}, SwitchCase{"other", "yes", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VerCheckTextTest, IsWrittenAsTrueOrFalse) {
    EXPECT_EQ(verCheckText(true), QStringLiteral("True"));
    EXPECT_EQ(verCheckText(false), QStringLiteral("False"));
}

TEST(SettingsStoreTest, LivesInTheUsersConfigFolderUnderTheApplicationName) {
    zuv::test::TempDir tmp;
    const QByteArray kept = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(tmp.path().string()));
    const QString path = SettingsStore::defaultFilePath(QStringLiteral("Zuv_win"));
    if (kept.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", kept);
    EXPECT_EQ(path, QString::fromStdString((tmp.path() / "Zuv_win" / "Zuv_win.conf").string()));
}

TEST(SettingsStoreTest, KeepsTextsBySectionAndKeyAcrossInstances) {
    zuv::test::TempDir tmp;
    const QString file = QString::fromStdString((tmp.path() / "s.conf").string());
    {
        SettingsStore s(file);
        EXPECT_EQ(s.GetSetting("Settings", "VerCheckFlag", "False"), QStringLiteral("False"));
        s.SaveSetting("Settings", "VerCheckFlag", "True");
        s.SaveSetting("Recent Files", "RecentFile1", "/data/岸壁.zuv");
    }
    SettingsStore again(file);
    EXPECT_EQ(again.GetSetting("Settings", "VerCheckFlag"), QStringLiteral("True"));
    const auto all = again.GetAllSettings("Recent Files");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].second, QStringLiteral("/data/岸壁.zuv"));
}

// A settings file that is no settings file: a pipe (a read would wait for a
// writer for ever), a link to one, a file far larger than settings make. The
// store never opens it, keeps its texts for the run, and each write fails
// saying why, for the window to tell; the file stays as it was.
TEST(SettingsStoreTest, AFileThatIsNoSettingsFileIsNeverOpenedAndWritesSayWhy) {
    zuv::test::TempDir tmp;
    const fs::path pipe = tmp / "pipe.conf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path linked = tmp / "linked.conf";
    fs::create_symlink(pipe, linked);
    const fs::path large = tmp / "large.conf";
    { std::ofstream(large) << "[Settings]\n"; }
    fs::resize_file(large, 8u << 20);  // beyond the largest settings file read (1 MB)
    // A settings file of its own whose lock file, taken for each write, is a pipe.
    const fs::path locked = tmp / "locked.conf";
    const fs::path lockPipe = tmp / "locked.conf.lock";
    ASSERT_EQ(::mkfifo(lockPipe.c_str(), 0600), 0);
    struct Case {
        fs::path file;
        fs::path pipe;  // the pipe a read would wait on
        std::string why;
    } cases[] = {
        {pipe, pipe, "通常のファイルではありません"},
        {linked, pipe, "通常のファイルではありません"},
        {large, pipe, "ファイルが大きすぎます"},
        {locked, lockPipe,
         "ロックファイル " + lockPipe.string() + " が通常のファイルではありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        // Whoever opens the pipe to read is found by a writer that can then
        // open it too; the writer closes at once, so a reader that was let
        // in reads an empty file instead of waiting for ever.
        std::atomic<bool> done{false}, opened{false};
        std::thread watch([&] {
            while (!done) {
                const int fd = ::open(c.pipe.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    opened = true;
                    ::close(fd);
                }
                std::this_thread::yield();
            }
        });
        {
            SettingsStore s(QString::fromStdString(c.file.string()));
            EXPECT_EQ(s.GetSetting("Settings", "VerCheckFlag", "False"), QStringLiteral("False"));
            EXPECT_FALSE(s.SaveSetting("Recent Files", "RecentFile1", "/data/岸壁.zuv"));
            EXPECT_TRUE(s.writeError().contains(QString::fromStdString(c.why)))
                << s.writeError().toStdString();
            EXPECT_EQ(s.filePath(), QString::fromStdString(c.file.string()));
            // What was stored is read back for the rest of the run.
            EXPECT_EQ(s.GetSetting("Recent Files", "RecentFile1"),
                      QStringLiteral("/data/岸壁.zuv"));
            const auto all = s.GetAllSettings("Recent Files");
            EXPECT_EQ(all.size(), 1u);
            if (!all.empty()) { EXPECT_EQ(all[0].first, QStringLiteral("RecentFile1")); }
        }
        done = true;
        watch.join();
        EXPECT_FALSE(opened) << "the pipe was opened to be read";
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(lockPipe)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(linked)));
    EXPECT_EQ(fs::file_size(large), 8u << 20);
}

class RecentFilesTest : public ::testing::Test {
  protected:
    zuv::test::TempDir tmp;
    SettingsStore store{QString::fromStdString((tmp.path() / "r.conf").string())};

    // UpdateFileMenu without the menu: the captions are the stored list.
    void update(const QString& file) {
        auto listed = GetRecentFiles(store);
        listed.resize(4);
        WriteRecentFiles(store, file, OnRecentFilesList(listed, file).npos);
    }
    std::vector<QString> list() const { return GetRecentFiles(store); }
};

TEST_F(RecentFilesTest, AnEmptyListGivesNothing) {
    EXPECT_TRUE(list().empty());
    store.SaveSetting("Recent Files", "RecentFile2", "/x.zuv");  // without RecentFile1
    EXPECT_TRUE(list().empty());
}

TEST_F(RecentFilesTest, FindsACaptionExactlyAndWithCase) {
    const std::vector<QString> captions = {"/a.zuv", "/b.zuv", "/c.zuv", "/d.zuv"};
    EXPECT_EQ(OnRecentFilesList(captions, "/c.zuv").npos, 3);
    EXPECT_TRUE(OnRecentFilesList(captions, "/c.zuv").found);
    EXPECT_EQ(OnRecentFilesList(captions, "/C.zuv").npos, 4);
    EXPECT_FALSE(OnRecentFilesList(captions, "/C.zuv").found);
}

TEST_F(RecentFilesTest, NewFilesEnterAtTheTopAndTheFifthDropsTheOldest) {
    for (const char* f : {"/a", "/b", "/c", "/d", "/e"}) update(f);
    EXPECT_EQ(list(), (std::vector<QString>{"/e", "/d", "/c", "/b"}));
}

TEST_F(RecentFilesTest, AListedFileMovesToTheTopAndTheOthersKeepTheirOrder) {
    for (const char* f : {"/a", "/b", "/c", "/d"}) update(f);
    update("/c");  // second
    EXPECT_EQ(list(), (std::vector<QString>{"/c", "/d", "/b", "/a"}));
    update("/a");  // fourth
    EXPECT_EQ(list(), (std::vector<QString>{"/a", "/c", "/d", "/b"}));
    update("/a");  // first: nothing moves
    EXPECT_EQ(list(), (std::vector<QString>{"/a", "/c", "/d", "/b"}));
}

}  // namespace
}  // namespace zuv::ui::main
