// The journal of a save of several files: what it records of each file,
// and what a save killed at each of its steps leaves for the next reader to
// judge and to make whole with either save's files.
#include "platform/save_journal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "support/file_clock.h"
#include "support/folder_entries.h"
#include "support/killed_save.h"
#include "support/other_user.h"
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
            const std::vector<std::string_view> roleViews(roles.begin(), roles.end());
            const JournalJudgement judgement = judgeSaveJournal(journal, roleViews, fileOf);
            EXPECT_TRUE(judgement.strays.empty());
            const std::optional<InterruptedSave>& judged = judgement.interrupted;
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
            EXPECT_FALSE(judgeSaveJournal(journal, roleViews, fileOf).interrupted.has_value());
        }
    }
}

// Two files saved together, with their journal's first name and roles.
struct SavedPair {
    fs::path folder, journal;
    std::vector<std::string> names = {"b.zuv", "b.zud"};
    std::vector<std::string_view> roles = {"zuv", "zud"};

    explicit SavedPair(const fs::path& in) : folder(in), journal(saveJournalPath(in / "b.zuv")) {}
    std::optional<fs::path> fileOf(std::string_view role) const {
        for (std::size_t i = 0; i < roles.size(); ++i)
            if (roles[i] == role) return folder / names[i];
        return std::nullopt;
    }
    void save(const std::string& data, const std::string& rebar) const {
        const SaveItem items[] = {{folder / names[0], data, {}, roles[0]},
                                  {folder / names[1], rebar, {}, roles[1]}};
        saveTogether(items, journal);
    }
    JournalJudgement judge() const {
        return judgeSaveJournal(journal, roles, [&](std::string_view r) { return fileOf(r); });
    }
    std::string bytes() const {
        return test::fileBytes(folder / names[0]) + "|" + test::fileBytes(folder / names[1]);
    }
};

// A file under the journal's name that does not read as one (another file
// saved there by mistake, an empty file) is named with its line by the
// reader of journals, and judged a stray: the files beside it are whole.
TEST(SaveJournal, AJournalThatCannotBeReadIsNamedWithItsLine) {
    TempDir dir;
    const SavedPair pair(dir.path());
    pair.save("data 1\r\n", "bars 1\r\n");
    ASSERT_TRUE(test::saveKilledAfter(1, [&] { pair.save("data 2\r\n", "bars 2\r\n"); }));
    const std::string whole = test::fileBytes(pair.journal);
    ASSERT_EQ(readSaveJournal(pair.journal).size(), 1u);
    pair.save("data 3\r\n", "bars 3\r\n");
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
        saveAtomically(pair.journal, c.bytes);
        try {
            readSaveJournal(pair.journal);
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            const std::string told = e.what();
            EXPECT_EQ(e.kind(), ErrorKind::BadData);
            EXPECT_NE(told.find(pair.journal.string()), std::string::npos) << told;
            EXPECT_NE(told.find(c.told), std::string::npos) << told;
            EXPECT_NE(told.find("保存が途中で中断されたことを記録するファイル"), std::string::npos)
                << told;
        }
        const JournalJudgement j = pair.judge();
        EXPECT_FALSE(j.interrupted.has_value());
        ASSERT_EQ(j.strays.size(), 1u);
        EXPECT_EQ(j.strays[0].kind, StrayJournal::Kind::NotAJournal);
        EXPECT_NE(j.strays[0].why.find(c.told), std::string::npos) << j.strays[0].why;
    }
}

// What stands under the first name of the journal of two files and is no
// journal of theirs: another file saved there, an empty file, the journal of
// other files of the same names (left in a folder where those were saved,
// then moved here), a folder. The files are judged without it, it is told
// as a stray of its kind and owner, and nothing ever changes it: a save of
// the files keeps its journal under the first spare name while it stands,
// and a save killed there is told from the spare and made whole.
TEST(SaveJournal, AStrayUnderTheJournalsNameIsToldAndNeverChanged) {
    struct Case {
        const char* what;
        StrayJournal::Kind kind;
        std::function<void(const fs::path& journal, const fs::path& elsewhere)> put;
    };
    const Case cases[] = {
        {"another file", StrayJournal::Kind::NotAJournal,
         [](const fs::path& j, const fs::path&) { test::writeBytes(j, "42\r\n\"title\"\r\n"); }},
        {"an empty file", StrayJournal::Kind::NotAJournal,
         [](const fs::path& j, const fs::path&) { test::writeBytes(j, ""); }},
        {"the journal of other files", StrayJournal::Kind::OtherFiles,
         [](const fs::path& j, const fs::path& elsewhere) {
             const SavedPair other(elsewhere);
             other.save("other data 1\r\n", "other bars 1\r\n");
             ASSERT_TRUE(test::saveKilledAfter(
                 1, [&] { other.save("other data 2\r\n", "other bars 2\r\n"); }));
             fs::rename(other.journal, j);
         }},
        {"a folder", StrayJournal::Kind::NotAFile,
         [](const fs::path& j, const fs::path&) { fs::create_directory(j); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        fs::create_directory(dir / "elsewhere");
        const SavedPair pair(dir.path());
        pair.save("data 1\r\n", "bars 1\r\n");
        c.put(pair.journal, dir / "elsewhere");
        const auto strayState = [&] {
            return fs::is_directory(fs::symlink_status(pair.journal))
                       ? std::string("folder")
                       : test::fileBytes(pair.journal);
        };
        const std::string stray = strayState();
        const auto expectTheStray = [&](const JournalJudgement& j) {
            ASSERT_EQ(j.strays.size(), 1u);
            EXPECT_EQ(j.strays[0].path, pair.journal);
            EXPECT_EQ(j.strays[0].kind, c.kind);
            EXPECT_EQ(j.strays[0].owner, ::geteuid());
            EXPECT_EQ(strayState(), stray) << "the stray changed";
        };
        JournalJudgement j = pair.judge();
        EXPECT_FALSE(j.interrupted.has_value());
        expectTheStray(j);

        pair.save("data 2\r\n", "bars 2\r\n");
        EXPECT_EQ(pair.bytes(), "data 2\r\n|bars 2\r\n");
        EXPECT_FALSE(fs::exists(journalNames(pair.journal)[1])) << "a save that ends leaves none";
        expectTheStray(pair.judge());

        ASSERT_TRUE(test::saveKilledAfter(1, [&] { pair.save("data 3\r\n", "bars 3\r\n"); }));
        j = pair.judge();
        ASSERT_TRUE(j.interrupted.has_value());
        EXPECT_EQ(j.interrupted->state, InterruptedSave::State::Mixed);
        EXPECT_EQ(j.interrupted->journal, journalNames(pair.journal)[1]);
        expectTheStray(j);
        settleInterruptedSave(*j.interrupted, SaveVersion::Interrupted);
        EXPECT_EQ(pair.bytes(), "data 3\r\n|bars 3\r\n");
        EXPECT_FALSE(fs::exists(journalNames(pair.journal)[1]));
        j = pair.judge();
        EXPECT_FALSE(j.interrupted.has_value());
        expectTheStray(j);
    }
}

// Strays under the first names of the journal: a save of the files keeps
// its journal under the next name (it used to be refused with the first two
// taken), the judgement says so, and a save killed there is told from that
// name. With every name taken the save has nowhere to keep its journal: it
// is refused before any file changes, naming each file with its owner and
// what to do, delete it or save under another name.
TEST(SaveJournal, StraysUnderTheFirstNamesSendTheJournalToTheNextAndEveryNameTakenIsTold) {
    for (const std::size_t taken : {1, 2, 8, 9}) {
        SCOPED_TRACE(std::to_string(taken) + " names taken");
        TempDir dir;
        const SavedPair pair(dir.path());
        pair.save("data 1\r\n", "bars 1\r\n");
        const std::vector<fs::path> names = journalNames(pair.journal);
        ASSERT_EQ(names.size(), 9u);
        EXPECT_EQ(names[1], dir / "b.zuv.saving2");
        EXPECT_EQ(names[8], dir / "b.zuv.saving9");
        std::set<std::string> strays;
        for (std::size_t i = 0; i < taken; ++i) {
            test::writeBytes(names[i], i % 2 ? "" : "first\r\n");
            strays.insert(names[i].filename().string());
        }
        std::set<std::string> expected = strays;
        expected.insert({"b.zuv", "b.zud"});
        if (taken < names.size()) {
            EXPECT_EQ(pair.judge().nextSave, std::optional<fs::path>(names[taken]));
            pair.save("data 2\r\n", "bars 2\r\n");
            EXPECT_EQ(pair.bytes(), "data 2\r\n|bars 2\r\n");
            EXPECT_EQ(entriesIn(dir.path()), expected) << "no journal left, no stray changed";
            ASSERT_TRUE(test::saveKilledAfter(1, [&] { pair.save("data 3\r\n", "bars 3\r\n"); }));
            const JournalJudgement j = pair.judge();
            EXPECT_EQ(j.strays.size(), taken);
            ASSERT_TRUE(j.interrupted.has_value());
            EXPECT_EQ(j.interrupted->journal, names[taken]);
            continue;
        }
        EXPECT_EQ(pair.judge().nextSave, std::nullopt);
        try {
            pair.save("data 2\r\n", "bars 2\r\n");
            ADD_FAILURE() << "saved";
        } catch (const RuntimeError& e) {
            const std::string told = e.what();
            EXPECT_EQ(e.kind(), ErrorKind::FileError);
            std::string expected = "ファイル " + (dir / "b.zuv").string() +
                                   " に書き込めません: 保存の記録に使う名前「b.zuv.saving」から「b."
                                   "zuv.saving9」までが、すべて次のファイルでふさがっています（ファ"
                                   "イルはまだ変えていません）。";
            for (const fs::path& p : names)
                expected += "\r  「" + p.string() + "」" + test::ownedBy(::geteuid());
            expected +=
                "\r不要なら削除してください。\rまたは、「名前を付けて保存」で別の名前か"
                "別のフォルダに保存してください。";
            EXPECT_EQ(told, expected);
        }
        EXPECT_EQ(pair.bytes(), "data 1\r\n|bars 1\r\n");
        EXPECT_EQ(entriesIn(dir.path()), expected);
    }
}

// What `step` returned when run by another account (the user nobody), or
// "refused: " and the error it threw.
std::string saidByOther(const std::function<std::string()>& step) {
    return test::saidOrRefusedByOtherUser<RuntimeError>(step);
}

// A journal of the two files that this account may not write: another
// account's (the superuser's) in a folder with the sticky bit, recording a
// save of the pair of this account (the user nobody) that the superuser
// began and that never replaced a file. It reads as the pair's journal and
// the pair is whole; a save of the pair used to add its line to it and was
// refused ("…他のユーザーは置き換えられません"). It is passed over as a stray
// is: the save keeps its journal under the spare name and the superuser's
// journal stays as it was.
TEST(SaveJournal, AJournalOfTheFilesThisAccountMayNotWriteIsPassedOverAsAStrayIs) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    TempDir dir;
    const fs::path shared = dir / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const SavedPair pair(shared);
    ASSERT_EQ(saidByOther([&] {
                  pair.save("data 1\r\n", "bars 1\r\n");
                  return std::string("saved");
              }),
              "saved");
    const SaveItem begun[] = {{shared / "b.zuv", "data 9\r\n", {}, "zuv"},
                              {shared / "b.zud", "bars 9\r\n", {}, "zud"}};
    EXPECT_EQ(beginSaveJournal(pair.journal, begun).path, pair.journal);
    const std::string journal = test::fileBytes(pair.journal);
    ASSERT_EQ(test::ownerOfFile(pair.journal.string()), std::optional<uid_t>(0));
    EXPECT_EQ(saidByOther([&] {
                  const JournalJudgement j = pair.judge();
                  return std::to_string(j.strays.size()) + (j.interrupted ? " interrupted" : "") +
                         " next " + j.nextSave.value_or("none").filename().string();
              }),
              "0 next b.zuv.saving2");
    EXPECT_EQ(saidByOther([&] {
                  pair.save("data 2\r\n", "bars 2\r\n");
                  return std::string("saved");
              }),
              "saved");
    EXPECT_EQ(pair.bytes(), "data 2\r\n|bars 2\r\n");
    EXPECT_EQ(test::fileBytes(pair.journal), journal);
    EXPECT_EQ(entriesIn(shared), (std::set<std::string>{"b.zuv", "b.zud", "b.zuv.saving"}));
}

// Two files saved in the new folder `shared`, which every account may
// write (no sticky bit), and saved again by a save killed after it replaced
// the first ("data 2" beside "bars 1", "bars 2" kept beside them).
SavedPair interruptedInASharedFolder(const fs::path& shared) {
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all);
    SavedPair pair(shared);
    pair.save("data 1\r\n", "bars 1\r\n");
    EXPECT_TRUE(test::saveKilledAfter(1, [&] { pair.save("data 2\r\n", "bars 2\r\n"); }));
    return pair;
}

// A save killed after it replaced the first of two files, in a folder every
// account may write (no sticky bit), where another account has put a file
// of its own with the contents of the companion the killed save wrote under
// a temporary's name: before the judgement (and the engineer's own kept
// file is gone), or over the engineer's kept file after the judgement, while
// the engineer reads the box. Its file is never taken into the pair: the
// judgement offers only the previous save, and making the pair whole with a
// judgement that found the engineer's own is refused naming the file, with
// nothing changed.
TEST(SaveJournal, AKeptFileOfAnotherAccountIsNeverTaken) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    for (const bool afterTheJudgement : {false, true}) {
        SCOPED_TRACE(afterTheJudgement ? "put over the kept file after the judgement"
                                       : "the only kept file");
        TempDir dir;
        const fs::path shared = dir / "shared";
        const SavedPair pair = interruptedInASharedFolder(shared);
        std::optional<InterruptedSave> found = pair.judge().interrupted;
        ASSERT_TRUE(found.has_value());
        ASSERT_EQ(found->files.size(), 2u);
        ASSERT_TRUE(found->files[1].otherKept.has_value());
        const fs::path own = *found->files[1].otherKept;
        // The other account's copy, under a temporary's name of a process
        // that runs (the first), which no save takes for its own.
        const fs::path foreign = shared / "b.zud.tmp1_9";
        const std::string said = *test::saidByOtherUser([&] {
            test::writeBytes(foreign, "bars 2\r\n");
            if (afterTheJudgement) fs::rename(foreign, own);
            return std::string("put");
        });
        ASSERT_EQ(said, "put");
        const fs::path theirs = afterTheJudgement ? own : foreign;
        ASSERT_EQ(test::ownerOfFile(theirs.string()), std::optional<uid_t>(test::kOtherUser));
        if (!afterTheJudgement) {
            fs::remove(own);
            found = pair.judge().interrupted;
            ASSERT_TRUE(found.has_value());
            const InterruptedFile& rebar = found->files[1];
            EXPECT_FALSE(rebar.otherKept.has_value());
            EXPECT_EQ(rebar.otherForeign, std::optional<fs::path>(foreign));
            EXPECT_FALSE(found->canTakeInterrupted);
            EXPECT_TRUE(found->canTakePrevious);
            EXPECT_THROW(settleInterruptedSave(*found, SaveVersion::Interrupted), RuntimeError);
            EXPECT_EQ(pair.bytes(), "data 2\r\n|bars 1\r\n");
            // The previous save is the engineer's own, and is had whole; the
            // other account's file stays as it is.
            settleInterruptedSave(*found, SaveVersion::Previous);
            EXPECT_EQ(pair.bytes(), "data 1\r\n|bars 1\r\n");
        } else {
            try {
                settleInterruptedSave(*found, SaveVersion::Interrupted);
                ADD_FAILURE() << "took another account's file";
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.kind(), ErrorKind::FileError);
                EXPECT_NE(std::string(e.what()).find(own.string()), std::string::npos) << e.what();
            }
            EXPECT_EQ(pair.bytes(), "data 2\r\n|bars 1\r\n") << "no file of the pair changed";
        }
        EXPECT_EQ(test::ownerOfFile((shared / "b.zud").string()),
                  std::optional<uid_t>(::geteuid()));
        EXPECT_EQ(test::fileBytes(theirs), "bars 2\r\n");
        EXPECT_EQ(test::ownerOfFile(theirs.string()), std::optional<uid_t>(test::kOtherUser));
    }
}

// A journal its owner (this process, the superuser) left unreadable to
// others (mode 0600) after its save of two files was killed between them,
// judged by another account (the user nobody). Which save each file holds
// cannot be told while the owner's temporaries lie beside the files: the
// judgement is Unreadable, naming them and the system's reason. Without them
// no killed save of the owner's is there to tell, and the journal is a
// stray: the files are whole to that account.
TEST(SaveJournal, AJournalThatMayNotBeReadIsAStrayUnlessItsOwnersSaveLeftFiles) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    TempDir dir;
    const fs::path shared = dir / "shared";
    const SavedPair pair = interruptedInASharedFolder(shared);
    fs::permissions(pair.journal, fs::perms::owner_read | fs::perms::owner_write);
    // The temporaries beside each file, in the order of the files.
    std::vector<std::string> left;
    for (const std::string& file : pair.names)
        for (const std::string& n : entriesIn(shared))
            if (n.starts_with(file + ".tmp")) left.push_back((shared / n).string());
    ASSERT_EQ(left.size(), 3u) << "the second names of both files and the new companion";
    const auto judgedByOther = [&] {
        return test::saidByOtherUser([&] {
                   const JournalJudgement j = pair.judge();
                   std::string said;
                   if (j.interrupted) {
                       said = j.interrupted->state == InterruptedSave::State::Unreadable
                                  ? "unreadable: " + j.interrupted->why
                                  : "judged";
                       for (const fs::path& p : j.interrupted->temporaries)
                           said += "\n" + p.string();
                   }
                   for (const StrayJournal& s : j.strays)
                       said += (s.kind == StrayJournal::Kind::Unreadable ? "stray unreadable: "
                                                                         : "stray: ") +
                               s.path.string();
                   return said;
               })
            .value_or("no other user");
    };
    std::string expected = "unreadable: " + std::string(std::strerror(EACCES));
    for (const std::string& p : left) expected += "\n" + p;
    EXPECT_EQ(judgedByOther(), expected);
    for (const std::string& p : left) fs::remove(p);
    EXPECT_EQ(judgedByOther(), "stray unreadable: " + pair.journal.string());
}

// What a judgement of the pair says: "whole" or the state of the
// interrupted save it tells (with each file written since and the save
// whose file it was, as far as the files kept beside it tell, and the files
// whose save it cannot tell), each stray by its kind and name (with the
// files written since), and the name the next save keeps its journal under.
std::string toldOf(const JournalJudgement& j) {
    const auto named = [](const std::vector<FileHeld>& files) {
        std::string said;
        for (const FileHeld& f : files)
            said += " " + (f.path.empty() ? "role " + f.role : f.path.filename().string()) +
                    (f.now.isMissing() ? " gone" : "");
        return said;
    };
    std::string said = "whole";
    if (j.interrupted) {
        switch (j.interrupted->state) {
            case InterruptedSave::State::Mixed: said = "mixed"; break;
            case InterruptedSave::State::FileUnreadable: said = "file unreadable"; break;
            case InterruptedSave::State::Unreadable: said = "unreadable"; break;
        }
        std::string files;
        for (const InterruptedFile& f : j.interrupted->files)
            if (f.changedSince)
                files += " " + f.path.filename().string() + (f.now.isMissing() ? " gone" : "") +
                         " since the " +
                         (f.holds == SaveVersion::Interrupted ? "interrupted" : "previous") +
                         " save's";
        files += named(j.interrupted->untold);
        if (!files.empty()) said += ":" + files;
    }
    for (const StrayJournal& s : j.strays) {
        said += ", stray ";
        switch (s.kind) {
            case StrayJournal::Kind::NotAFile: said += "not a file"; break;
            case StrayJournal::Kind::Unreadable: said += "unreadable"; break;
            case StrayJournal::Kind::NotAJournal: said += "not a journal"; break;
            case StrayJournal::Kind::OtherFiles: said += "of other files"; break;
            case StrayJournal::Kind::OtherOwner: said += "of another owner"; break;
            case StrayJournal::Kind::Outdated: said += "outdated"; break;
        }
        said += " " + s.path.filename().string() + (s.why.empty() ? "" : " (" + s.why + ")");
        if (!s.changed.empty()) said += ":" + named(s.changed);
    }
    return said + ", next " + (j.nextSave ? j.nextSave->filename().string() : "none");
}

// A save of the pair of this account killed after it replaced the data
// file ("data 2" beside "bars 1", the second names of both old files and
// the new companion "bars 2" kept beside them), or before it replaced any
// file, then a file of the pair changed: written over in place (an editor,
// a digit changed by hand), put back from a copy (a restore: a new file
// renamed over it), removed; with the kept files still there, or removed
// first, or the pair made whole by hand first (the kept companion renamed
// over it). And a file of the pair replaced by a folder, and a journal
// naming, beside the pair, a file of a kind the reader does not know
// (written by another version).
// While the kept files stand they tell which save's file one written since
// was: the previous save's where the save's new contents still lie beside
// it (never renamed in), the interrupted save's where they do not. Such a
// file beside one holding the other save's contents is of two origins: the
// pair is refused as files of two saves are, naming each file, the one
// written since with the save whose it was, and no save is offered (either
// would lose what was written since); nothing changes. It opened as whole
// with a note calling the journal stale, and the next save removed the
// kept files, the only way back to either save. Without the kept files,
// with the pair made whole by hand, after a save that replaced nothing, or
// with every file written since, a file holding neither what the save
// found nor what it wrote makes the journal a stray, named with those files,
// which the next save passes over and leaves as it stands (a data file
// written since, beside nothing kept, makes the journal one of other files).
// A file whose contents cannot be read leaves which save it holds untold:
// refused, the journal kept for the next save's line.
TEST(SaveJournal, AFileWrittenSinceAnInterruptedSaveIsToldByTheFilesKeptBesideIt) {
    const auto writtenOver = [](const char* name, const char* bytes) {
        return [=](const fs::path& f) { test::writeBytes(f / name, bytes); };
    };
    const auto keptRemoved = [](const std::function<void(const fs::path&)>& then) {
        return [=](const fs::path& f) {
            for (const fs::path& p : test::temporariesIn(f)) fs::remove(p);
            then(f);
        };
    };
    struct Case {
        const char* what;
        std::size_t killedAfter;
        std::function<void(const fs::path& folder)> change;
        const char* told;
    };
    const Case cases[] = {
        {"the companion written over", 1, writtenOver("b.zud", "bars by hand\r\n"),
         "mixed: b.zud since the previous save's, next b.zuv.saving"},
        {"the companion put back from a copy", 1,
         [](const fs::path& f) {
             test::writeBytes(f / "copy", "bars of a backup\r\n");
             fs::rename(f / "copy", f / "b.zud");
         },
         "mixed: b.zud since the previous save's, next b.zuv.saving"},
        {"the companion removed", 1, [](const fs::path& f) { fs::remove(f / "b.zud"); },
         "mixed: b.zud gone since the previous save's, next b.zuv.saving"},
        {"the data file written over", 1, writtenOver("b.zuv", "data by hand\r\n"),
         "mixed: b.zuv since the interrupted save's, next b.zuv.saving"},
        {"the companion written over, the kept files removed first", 1,
         keptRemoved(writtenOver("b.zud", "bars by hand\r\n")),
         "whole, stray outdated b.zuv.saving: b.zud, next b.zuv.saving2"},
        {"the companion removed, the kept files removed first", 1,
         keptRemoved([](const fs::path& f) { fs::remove(f / "b.zud"); }),
         "whole, stray outdated b.zuv.saving: b.zud gone, next b.zuv.saving2"},
        {"the data file written over, the kept files removed first", 1,
         keptRemoved(writtenOver("b.zuv", "data by hand\r\n")),
         "whole, stray of other files b.zuv.saving, next b.zuv.saving2"},
        {"the pair made whole by hand, then the companion written over", 1,
         [](const fs::path& f) {
             for (const fs::path& p : test::temporariesIn(f))
                 if (test::fileBytes(p) == "bars 2\r\n") fs::rename(p, f / "b.zud");
             test::writeBytes(f / "b.zud", "bars by hand\r\n");
         },
         "whole, stray outdated b.zuv.saving: b.zud, next b.zuv.saving2"},
        {"both files written over", 1,
         [](const fs::path& f) {
             test::writeBytes(f / "b.zuv", "data by hand\r\n");
             test::writeBytes(f / "b.zud", "bars by hand\r\n");
         },
         "whole, stray of other files b.zuv.saving, next b.zuv.saving2"},
        {"killed before the first file, the companion written over", 0,
         writtenOver("b.zud", "bars by hand\r\n"),
         "whole, stray outdated b.zuv.saving: b.zud, next b.zuv.saving2"},
        {"killed before the first file, the data file written over", 0,
         writtenOver("b.zuv", "data by hand\r\n"),
         "whole, stray outdated b.zuv.saving: b.zuv, next b.zuv.saving2"},
        {"a folder for the companion", 1,
         [](const fs::path& f) {
             fs::remove(f / "b.zud");
             fs::create_directory(f / "b.zud");
         },
         "file unreadable: b.zud, next b.zuv.saving"},
        {"a file of a kind the reader does not know", 1,
         [](const fs::path& f) {
             const SaveItem items[] = {{f / "b.zuv", "data 3\r\n", {}, "zuv"},
                                       {f / "b.zud", "bars 3\r\n", {}, "zud"},
                                       {f / "b.new", "new 3\r\n", {}, "NEW"}};
             fs::remove(saveJournalPath(f / "b.zuv"));
             ASSERT_TRUE(test::saveKilledAfter(
                 1, [&] { saveTogether(items, saveJournalPath(f / "b.zuv")); }));
         },
         "mixed: role NEW, next b.zuv.saving"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const SavedPair pair(dir.path());
        pair.save("data 1\r\n", "bars 1\r\n");
        ASSERT_TRUE(
            test::saveKilledAfter(c.killedAfter, [&] { pair.save("data 2\r\n", "bars 2\r\n"); }));
        ASSERT_EQ(toldOf(pair.judge()),
                  c.killedAfter == 1 ? "mixed, next b.zuv.saving" : "whole, next b.zuv.saving");
        c.change(dir.path());
        const std::string journal = test::fileBytes(pair.journal);
        EXPECT_EQ(toldOf(pair.judge()), c.told);
        if (pair.judge().interrupted) {
            const std::map<std::string, std::string> left = test::entriesWithBytes(dir.path());
            EXPECT_THROW(settleInterruptedSave(*pair.judge().interrupted, SaveVersion::Previous),
                         RuntimeError);
            EXPECT_THROW(settleInterruptedSave(*pair.judge().interrupted, SaveVersion::Interrupted),
                         RuntimeError);
            EXPECT_EQ(test::entriesWithBytes(dir.path()), left) << "no file changed";
            continue;
        }
        // The stray is passed over by the save, which ends whole.
        pair.save("data 4\r\n", "bars 4\r\n");
        EXPECT_EQ(pair.bytes(), "data 4\r\n|bars 4\r\n");
        EXPECT_EQ(test::fileBytes(pair.journal), journal);
        EXPECT_FALSE(fs::exists(journalNames(pair.journal)[1]));
        EXPECT_EQ(pair.judge().strays.size(), 1u);
        EXPECT_FALSE(pair.judge().interrupted.has_value());
    }
}

// The engineer's pair (the user nobody's) in a folder with the sticky bit,
// beside a journal of the superuser's that the engineer may neither write
// nor remove, left by a save of the superuser's: begun and killed before it
// replaced a file; killed after it replaced the data file; or unreadable to
// others and killed before it replaced a file, the companion new, so that
// its temporary of the companion is the superuser's. The engineer's saves
// pass over that journal. What the journal records decides, whatever the
// times of the files: the two files dated an hour after the journal (a copy
// that does not keep times, a restore, `touch`), and the journal then dated
// an hour ahead of them (a clock ahead), are judged as they were. The pair
// of a save killed between its renames made the note say both files were
// saved after the record and opened as whole, and the unreadable journal
// did so too, so that the engineer's next save made the mixture the pair;
// the journal dated ahead refused the pair the engineer saved since, for
// good. A companion written since (by hand, or by the engineer's save) makes
// a readable journal a stray that names it, for the superuser too, and
// nothing changes it; an unreadable one tells nothing, and stays refused.
TEST(SaveJournal, AJournalIsJudgedByWhatItRecordsWhateverTheTimesOfTheFiles) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    struct Case {
        const char* what;
        std::optional<std::size_t> killedAfter;  // none: only begun
        bool unreadable;
        const char* toldFirst;
    };
    const Case cases[] = {
        {"begun", std::nullopt, false, "whole, next b.zuv.saving2"},
        {"killed after the data file", 1, false, "mixed, next b.zuv.saving2"},
        {"unreadable, killed before the first file", 0, true, "unreadable, next b.zuv.saving2"},
    };
    const std::string outdated = "whole, stray outdated b.zuv.saving: b.zud, next b.zuv.saving2";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path shared = dir / "shared";
        fs::create_directory(shared);
        fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
        const SavedPair pair(shared);
        const auto judgedByEngineer = [&] {
            return saidByOther([&] { return toldOf(pair.judge()); });
        };
        const auto savedByEngineer = [&](const std::string& data, const std::string& rebar) {
            return saidByOther([&] {
                pair.save(data, rebar);
                return std::string("saved");
            });
        };
        // The files there (no companion beside the unreadable journal), and
        // the journal, dated from now.
        const auto dated = [&](std::chrono::hours files, std::chrono::hours journal) {
            for (const std::string& name : pair.names)
                if (fs::exists(shared / name) && !test::stampWritten(shared / name, files))
                    return false;
            return test::stampWritten(pair.journal, journal);
        };
        ASSERT_EQ(savedByEngineer("data 1\r\n", "bars 1\r\n"), "saved");
        if (c.unreadable) fs::remove(shared / "b.zud");
        const SaveItem theirs[] = {{shared / "b.zuv", "data 9\r\n", {}, "zuv"},
                                   {shared / "b.zud", "bars 9\r\n", {}, "zud"}};
        if (!c.killedAfter)
            beginSaveJournal(pair.journal, theirs);
        else
            ASSERT_TRUE(
                test::saveKilledAfter(*c.killedAfter, [&] { saveTogether(theirs, pair.journal); }));
        if (c.unreadable)
            fs::permissions(pair.journal, fs::perms::owner_read | fs::perms::owner_write);
        const std::string journal = test::fileBytes(pair.journal);
        ASSERT_EQ(test::ownerOfFile(pair.journal.string()), std::optional<uid_t>(0));

        ASSERT_EQ(judgedByEngineer(), c.toldFirst);
        // (The data file alone where no companion stands.)
        ASSERT_TRUE(dated(std::chrono::hours(1), std::chrono::hours(0)));
        EXPECT_EQ(judgedByEngineer(), c.toldFirst) << "the files dated after the journal";
        ASSERT_TRUE(dated(std::chrono::hours(0), std::chrono::hours(1)));
        EXPECT_EQ(judgedByEngineer(), c.toldFirst) << "the journal dated ahead";
        if (c.killedAfter == 1u) {
            ASSERT_EQ(saidByOther([&] {
                          settleInterruptedSave(*pair.judge().interrupted, SaveVersion::Previous);
                          return pair.bytes();
                      }),
                      "data 1\r\n|bars 1\r\n");
            ASSERT_EQ(judgedByEngineer(), "whole, next b.zuv.saving2") << "the journal stays";
        }
        if (!c.unreadable) {
            ASSERT_EQ(saidByOther([&] {
                          test::writeBytes(shared / "b.zud", "bars by hand\r\n");
                          return toldOf(pair.judge());
                      }),
                      outdated)
                << "the companion written since by hand";
        }

        ASSERT_EQ(savedByEngineer("data 1\r\n", "bars 2\r\n"), "saved");
        EXPECT_EQ(pair.bytes(), "data 1\r\n|bars 2\r\n");
        const std::string saved = c.unreadable ? c.toldFirst : outdated;
        ASSERT_TRUE(dated(std::chrono::hours(1), std::chrono::hours(0)));
        EXPECT_EQ(judgedByEngineer(), saved) << "the files dated after the journal";
        ASSERT_TRUE(dated(std::chrono::hours(0), std::chrono::hours(1)));
        EXPECT_EQ(judgedByEngineer(), saved) << "the journal dated ahead";
        EXPECT_EQ(test::fileBytes(pair.journal), journal);
        EXPECT_EQ(test::ownerOfFile(pair.journal.string()), std::optional<uid_t>(0));
        EXPECT_EQ(toldOf(pair.judge()), outdated) << "the superuser's";
    }
}

}  // namespace
}  // namespace zuv
