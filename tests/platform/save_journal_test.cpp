// The journal of a save of several files: what it records of each file,
// and what a save killed at each of its steps leaves for the next reader to
// judge and to make whole with either save's files.
#include "platform/save_journal.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "support/killed_save.h"
#include "support/temp_dir.h"

namespace zuv {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// The length and CRC-32 (the CRC of zip and PNG, reflected polynomial
// 0xEDB88320, initial and final value 0xFFFFFFFF) of the bytes. Expected
// CRCs: the check value of the published catalogue of CRC algorithms for
// "123456789", and the CRCs of "a" and of no bytes as that algorithm defines
// them (no bytes leave the initial value, complemented: 0).
TEST(ContentId, IsTheLengthAndTheCrc32OfTheBytes) {
    struct Case {
        std::string bytes;
        ContentId id;
    };
    const Case cases[] = {
        {"", {0, 0x00000000u}},
        {"a", {1, 0xE8B7BE43u}},
        {"123456789", {9, 0xCBF43926u}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(contentIdOf(c.bytes), c.id);
        test::writeBytes(dir / "f", c.bytes);
        EXPECT_EQ(contentIdOfFile(dir / "f"), c.id);
    }
    // What is no regular file is not read: a link (wherever it leads), a
    // folder; a missing name is no file.
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "f", dir / "link");
    EXPECT_EQ(contentIdOfFile(dir / "missing"), (ContentId{-1, 0}));
    EXPECT_EQ(contentIdOfFile(dir / "folder"), (ContentId{-2, 0}));
    EXPECT_EQ(contentIdOfFile(dir / "link"), (ContentId{-2, 0}));
}

std::set<std::string> entriesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Three files saved together, then saved again with new contents, the second
// save killed after 0 to 3 of them were replaced. 0 and 3 leave one save's
// files (nothing to tell); 1 and 2 leave the first files of the new save and
// the rest of the old, each with the other save's contents kept beside it,
// and either save can be had whole.
TEST(SaveJournal, EveryStepOfAKilledSaveIsJudgedAndCanBeMadeWhole) {
    const std::vector<std::string> names = {"a.zuv", "a.zud", "a.FTW"};
    const std::vector<std::string> roles = {"zuv", "zud", "FTW"};
    const std::vector<std::string> before = {"data 1\r\n", "bars 1\r\n", "settlement 1\r\n"};
    const std::vector<std::string> after = {"data 2\r\n", "bars 2\r\n", "settlement 2\r\n"};
    for (std::size_t killedAfter = 0; killedAfter <= 3; ++killedAfter) {
        for (const SaveVersion keep : {SaveVersion::Interrupted, SaveVersion::Previous}) {
            SCOPED_TRACE(std::to_string(killedAfter) +
                         (keep == SaveVersion::Interrupted ? " interrupted" : " previous"));
            TempDir dir;
            const auto itemsOf = [&](const std::vector<std::string>& bytes) {
                std::vector<SaveItem> items;
                for (std::size_t i = 0; i < names.size(); ++i)
                    items.push_back({dir / names[i], bytes[i], {}, roles[i]});
                return items;
            };
            const fs::path journal = saveJournalPath(dir / names[0]);
            EXPECT_EQ(journal, dir / "a.zuv.saving");
            saveTogether(itemsOf(before), journal);
            EXPECT_EQ(entriesIn(dir.path()), std::set<std::string>(names.begin(), names.end()))
                << "a save that ends leaves no journal";
            const auto saveAgain = [&] { saveTogether(itemsOf(after), journal); };
            ASSERT_TRUE(test::saveKilledAfter(killedAfter, saveAgain));
            const auto fileOf = [&](std::string_view role) -> std::optional<fs::path> {
                for (std::size_t i = 0; i < roles.size(); ++i)
                    if (roles[i] == role) return dir / names[i];
                return std::nullopt;
            };
            const auto judged = judgeSaveJournal(journal, fileOf);
            if (killedAfter == 0 || killedAfter == 3) {
                EXPECT_FALSE(judged.has_value());
                for (std::size_t i = 0; i < names.size(); ++i)
                    EXPECT_EQ(test::fileBytes(dir / names[i]),
                              killedAfter == 0 ? before[i] : after[i]);
                continue;
            }
            ASSERT_TRUE(judged.has_value());
            ASSERT_EQ(judged->state, InterruptedSave::State::Mixed);
            EXPECT_TRUE(judged->canTakeInterrupted);
            EXPECT_TRUE(judged->canTakePrevious);
            ASSERT_EQ(judged->files.size(), names.size());
            for (std::size_t i = 0; i < names.size(); ++i) {
                const InterruptedFile& f = judged->files[i];
                const bool replaced = i < killedAfter;
                EXPECT_EQ(f.path, dir / names[i]);
                EXPECT_EQ(f.holds, replaced ? SaveVersion::Interrupted : SaveVersion::Previous);
                ASSERT_TRUE(f.otherKept.has_value()) << names[i];
                EXPECT_EQ(test::fileBytes(*f.otherKept), replaced ? before[i] : after[i]);
            }
            settleInterruptedSave(*judged, keep);
            for (std::size_t i = 0; i < names.size(); ++i)
                EXPECT_EQ(test::fileBytes(dir / names[i]),
                          keep == SaveVersion::Interrupted ? after[i] : before[i]);
            EXPECT_EQ(entriesIn(dir.path()), std::set<std::string>(names.begin(), names.end()));
            EXPECT_FALSE(judgeSaveJournal(journal, fileOf).has_value());
        }
    }
}

// A journal cut short (a disk that filled while it was written), or another
// file under its name (here a file saved there by mistake), is refused
// naming it and its line, and with what the file is for.
TEST(SaveJournal, AJournalThatCannotBeReadIsNamedWithItsLine) {
    TempDir dir;
    const fs::path journal = dir / "b.zuv.saving";
    const auto save = [&](const std::string& data, const std::string& rebar) {
        const SaveItem items[] = {{dir / "b.zuv", data, {}, "zuv"},
                                  {dir / "b.zud", rebar, {}, "zud"}};
        saveTogether(items, journal);
    };
    save("data 1\r\n", "bars 1\r\n");
    ASSERT_TRUE(test::saveKilledAfter(1, [&] { save("data 2\r\n", "bars 2\r\n"); }));
    const std::string whole = test::fileBytes(journal);
    ASSERT_EQ(readSaveJournal(journal).size(), 1u);
    struct Case {
        const char* what;
        std::string bytes;
        const char* told;
    };
    const Case cases[] = {
        {"cut after the role of the second file", whole.substr(0, whole.find("\"zud\",") + 6),
         "2 行目: ファイルの長さがありません"},
        {"a data file under its name", "42\r\n\"title\"\r\n", "1 行目: 見出しが"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saveAtomically(journal, c.bytes);
        try {
            judgeSaveJournal(journal, [&](std::string_view) { return std::optional<fs::path>(); });
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            const std::string told = e.what();
            EXPECT_EQ(e.kind(), ErrorKind::BadData);
            EXPECT_NE(told.find(journal.string()), std::string::npos) << told;
            EXPECT_NE(told.find(c.told), std::string::npos) << told;
            EXPECT_NE(told.find("保存が途中で中断されたことを記録するファイル"), std::string::npos)
                << told;
        }
    }
}

}  // namespace
}  // namespace zuv
