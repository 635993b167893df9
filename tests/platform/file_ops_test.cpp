#include "platform/file_ops.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "support/other_user.h"
#include "support/temp_dir.h"

namespace zuv {
namespace {

using test::TempDir;
using test::writeBytes;
namespace fs = std::filesystem;

struct MatchCase {
    const char* name;
    const char* pattern;
    bool match;
};
class MatchTable : public ::testing::TestWithParam<MatchCase> {};
TEST_P(MatchTable, CaseInsensitiveWildcards) {
    EXPECT_EQ(matchPattern(GetParam().name, GetParam().pattern), GetParam().match)
        << GetParam().name << " ~ " << GetParam().pattern;
}
INSTANTIATE_TEST_SUITE_P(Table, MatchTable,
                         ::testing::Values(MatchCase{"K1.pdt", "K*.PDT", true},
                                           MatchCase{"k2.PDT", "K*.PDT", true},
                                           MatchCase{"ChkSheet.pdt", "K*.PDT", false},
                                           MatchCase{"K側Uti0.pzk", "K*.PZK", true},
                                           MatchCase{"K底版平面図.pzk", "*.PZK", true},
                                           MatchCase{"K1.pdt.bak", "K*.PDT", false},
                                           MatchCase{"K.pdt", "K*.PDT", true},
                                           MatchCase{"KM12.pzk", "KM?.pzk", false},
                                           MatchCase{"KM1.pzk", "KM?.pzk", true},
                                           MatchCase{"Chk_Mo_So.csv", "chk_mo_*.CSV", true}));

TEST(DeleteMatching, DeletesOnlyMatchingFiles) {
    TempDir dir;
    for (const char* n : {"K1.pdt", "k2.PDT", "ChkSheet.pdt", "K側Uti0.pzk", "data.zuv"})
        writeBytes(dir / n, "x");
    fs::create_directory(dir / "K9.pdt");  // a folder is never deleted
    auto listed = listMatching(dir.path(), "k*.pdt");
    EXPECT_EQ(listed, (std::vector<fs::path>{dir / "K1.pdt", dir / "k2.PDT"}));
    EXPECT_EQ(deleteMatching(dir.path(), "K*.PDT"), 2);
    EXPECT_FALSE(fs::exists(dir / "K1.pdt"));
    EXPECT_FALSE(fs::exists(dir / "k2.PDT"));
    EXPECT_TRUE(fs::exists(dir / "ChkSheet.pdt"));
    EXPECT_TRUE(fs::exists(dir / "K9.pdt"));
    EXPECT_EQ(deleteMatching(dir.path(), "*.pzk"), 1);
    EXPECT_TRUE(fs::exists(dir / "data.zuv"));
    EXPECT_EQ(deleteMatching(dir / "missing", "*"), 0);
}

// A file listed for deletion and removed by another program before its turn
// (an old report cleared away meanwhile) is gone, as the deletion wanted: it
// counts as deleted and the run goes on. It used to stop the run with "を削除
// できません（Success）", the reason of a call that had not failed.
// Several patterns listed from one reading of the folder: each list is what
// listing that pattern alone gives, the files (and links to files) whose
// names match it in any letter case, sorted; a folder or a link to one under
// a matching name is no file.
TEST(ListNamesMatchingEach, EachListIsThatOfItsPatternAlone) {
    TempDir dir, elsewhere;
    for (const char* n : {"FT.pdt", "ft.PDT", "F連力図.pzk", "K1.pdt", "FT.pdt.bak"})
        writeBytes(dir / n, "x");
    writeBytes(elsewhere / "kept.txt", "kept");
    fs::create_symlink(elsewhere / "kept.txt", dir / "Ft.Pdt");
    fs::create_symlink(elsewhere.path(), dir / "f連力図.PZK");
    fs::create_directory(dir / "fT.pdt");
    const std::vector<std::string> patterns = {"FT.pdt", "F連力図.pzk", "*.pdt", "none"};
    const auto lists = listNamesMatchingEach(dir.path(), patterns);
    ASSERT_EQ(lists.size(), 4u);
    EXPECT_EQ(lists[0], (std::vector<std::string>{"FT.pdt", "Ft.Pdt", "ft.PDT"}));
    EXPECT_EQ(lists[1], (std::vector<std::string>{"F連力図.pzk"}));
    EXPECT_EQ(lists[2], (std::vector<std::string>{"FT.pdt", "Ft.Pdt", "K1.pdt", "ft.PDT"}));
    EXPECT_TRUE(lists[3].empty());
    for (std::size_t i = 0; i < patterns.size(); ++i)
        EXPECT_EQ(lists[i], listNamesMatching(dir.path(), patterns[i])) << patterns[i];
    EXPECT_EQ(listNamesMatchingEach(dir / "missing", patterns),
              std::vector<std::vector<std::string>>(4));
}

TEST(DeleteListed, AFileGoneSinceTheListingCountsAsDeleted) {
    TempDir dir;
    writeBytes(dir / "K1.pdt", "x");
    writeBytes(dir / "K3.pdt", "x");
    const std::vector<std::string> listed{"K1.pdt", "K2.pdt", "K3.pdt"};  // K2 gone already
    EXPECT_EQ(deleteListed(dir.path(), listed), 3);
    EXPECT_FALSE(fs::exists(dir / "K1.pdt"));
    EXPECT_FALSE(fs::exists(dir / "K3.pdt"));
}

// An entry that cannot be deleted still stops the deletion, with the reason
// the system gave: a folder under a listed name that holds a file.
TEST(DeleteListed, AnEntryThatCannotBeDeletedIsToldWithItsReason) {
    TempDir dir;
    fs::create_directory(dir / "K1.pdt");
    writeBytes(dir / "K1.pdt" / "inside", "keep");
    const std::vector<std::string> listed{"K1.pdt"};
    try {
        deleteListed(dir.path(), listed);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find((dir / "K1.pdt").string() + " を削除できません"), std::string::npos)
            << what;
        EXPECT_NE(what.find(std::make_error_code(std::errc::directory_not_empty).message()),
                  std::string::npos)
            << what;
    }
    EXPECT_TRUE(fs::exists(dir / "K1.pdt" / "inside"));
}

// What a folder holds, by name, and what stands under each name: "file",
// "folder" or "link".
std::set<std::string> entriesOf(const fs::path& folder) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        const auto st = e.symlink_status();
        const char* kind = fs::is_symlink(st) ? "link" : fs::is_directory(st) ? "folder" : "file";
        out.insert(e.path().filename().string() + " " + kind);
    }
    return out;
}

// A work folder after a run: its outputs in either letter case, files no
// pattern names, a folder and links under output names, and temporary files
// of writes killed and of one that still runs (process 1 always does).
// Deleting the outputs of all the patterns, and the temporaries, reading the
// folder once deletes what deleting them one pattern after another deletes.
TEST(DeleteMatchingAny, DeletesWhatThePatternsOneByOneDelete) {
    const std::vector<std::string> patterns = {
        "C*.PDT",    "K*.PDT",   "K*.PZK", "Chk_Mo_So.csv", "Chk_Mo_Te.csv", "Chk_SyousaKyoN.csv",
        "ChkG4.csv", "ChkK4.csv"};
    std::vector<std::string> temporariesOf = patterns;
    for (const char* n : {"Pattern.csv", "MoSoku.csv", "MoTei.csv"}) temporariesOf.emplace_back(n);
    const std::string ended = std::to_string(test::endedProcess());

    TempDir elsewhere;  // what the links lead to
    writeBytes(elsewhere / "kept.txt", "kept");
    fs::create_directory(elsewhere / "folder");
    const auto fill = [&](const TempDir& dir) {
        for (const std::string& n : std::vector<std::string>{
                 "C1.PDT", "c2.pdt", "ChkSheet.pdt", "K1.pdt", "k2.PDT", "KM1.pzk", "K側Uti0.PZK",
                 "Chk_Mo_So.csv", "CHK_MO_TE.CSV", "ChkK4.csv", "chkg4.CSV",
                 // no pattern names these
                 "data.zuv", "K1.pdt.bak", "Pattern.csv", "MoSoku.csv", "FT.pdt",
                 "Chk_Mo_So.csv.old",
                 // temporaries: of killed writes of outputs, of a write that runs,
                 // of a file no run writes
                 "K3.pdt.tmp" + ended + "_4", "pattern.CSV.tmp" + ended + "_2", "K4.pdt.tmp1_0",
                 "data.zuv.tmp" + ended + "_1"})
            writeBytes(dir / n, "x");
        fs::create_directory(dir / "K9.PDT");
        writeBytes(dir / "K9.PDT" / "inside.pdt", "x");
        fs::create_symlink(elsewhere / "kept.txt", dir / "K5.pdt");
        fs::create_symlink(elsewhere / "folder", dir / "K6.pzk");
        fs::create_symlink(elsewhere / "kept.txt", dir / ("MoTei.csv.tmp" + ended + "_5"));
    };

    TempDir once, oneByOne;
    fill(once);
    fill(oneByOne);
    EXPECT_EQ(deleteMatchingAny(once.path(), patterns, temporariesOf), 15);
    const std::set<std::string> left = {"data.zuv file",      "K1.pdt.bak file",
                                        "Pattern.csv file",   "MoSoku.csv file",
                                        "FT.pdt file",        "Chk_Mo_So.csv.old file",
                                        "K4.pdt.tmp1_0 file", "data.zuv.tmp" + ended + "_1 file",
                                        "K9.PDT folder",      "MoTei.csv.tmp" + ended + "_5 link"};
    EXPECT_EQ(entriesOf(once.path()), left);
    EXPECT_TRUE(fs::exists(once / "K9.PDT" / "inside.pdt"));
    EXPECT_EQ(test::fileBytes(elsewhere / "kept.txt"), "kept") << "a link goes, not its file";
    EXPECT_TRUE(fs::is_directory(elsewhere / "folder"));

    int deleted = 0;
    for (const std::string& p : patterns) deleted += deleteMatching(oneByOne.path(), p);
    deleted += deleteStaleTemporaries(oneByOne.path(), temporariesOf);
    EXPECT_EQ(deleted, 15);
    EXPECT_EQ(entriesOf(oneByOne.path()), entriesOf(once.path()));

    EXPECT_EQ(deleteMatchingAny(once / "missing", patterns, temporariesOf), 0);
}

// A folder writable by all where a colleague (the superuser) left the
// temporary file of a write their killed run left unfinished, and the
// engineer (the other account) an output and a temporary of their own. The
// engineer's deletion of the outputs and of the temporaries of killed writes
// deletes what it may. In a folder with the sticky bit the colleague's
// temporary is not the engineer's to delete: it stays, and the deletion goes
// on. It used to stop there, "Operation not permitted", after the outputs
// before it were gone. Without the sticky bit the engineer may delete it,
// and does.
TEST(DeleteMatchingAny, AColleaguesTemporaryInAStickyFolderStaysAndTheRestGoes) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    const std::string ended = std::to_string(test::endedProcess());
    const std::string colleagues = "K1.pdt.tmp" + ended + "_0";
    const std::string engineers = "K3.pdt.tmp" + ended + "_1";
    struct Case {
        fs::perms folderMode;
        int deleted;
        std::vector<std::string> left;
    };
    for (const Case& c : {Case{fs::perms(01777), 2, {colleagues}}, Case{fs::perms(0777), 3, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.folderMode));
        TempDir dir;
        fs::permissions(dir.path(), c.folderMode);
        writeBytes(dir / colleagues, "the colleague's");
        for (const std::string& name : {std::string("K2.pdt"), engineers}) {
            writeBytes(dir / name, "the engineer's");
            ASSERT_EQ(::chown((dir / name).c_str(), test::kOtherUser, test::kOtherUser), 0);
        }
        const std::string said = *test::saidByOtherUser([&] {
            const std::string patterns[] = {"K*.PDT"};
            refuseUndeletable(dir.path(), patterns);
            return std::to_string(deleteMatchingAny(dir.path(), patterns, patterns));
        });
        EXPECT_EQ(said, std::to_string(c.deleted));
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(dir.path()))
            left.push_back(e.path().filename().string());
        EXPECT_EQ(left, c.left);
        if (!c.left.empty()) { EXPECT_EQ(test::fileBytes(dir / colleagues), "the colleague's"); }
    }
}

// What deleteMatchingAny of the reports would stop at, refused before any is
// deleted, as the engineer (the other account) is told it: a report of a
// colleague (the superuser) in a folder with the sticky bit, named with its
// owner and whom to ask; any report in a folder the engineer may not change,
// named with the folder. A folder under a report's name is not deleted, so
// not refused, and neither is anything in a plain folder writable by all.
TEST(RefuseUndeletable, WhatTheDeletionWouldStopAtIsToldBeforeAnyIsDeleted) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    struct Case {
        const char* what;
        fs::perms folderMode;
        std::vector<std::string> told;  // empty: not refused
    };
    const Case cases[] = {
        {"sticky",
         fs::perms(01777),
         {"ファイル WORK/K2.pdt を削除できません: このファイルはユーザー root "
          "のもので、共有フォルダ"
          "（スティッキービット付き）にあるため、他のユーザーは削除できません。root に削除を依頼"
          "してください（作業フォルダの中はまだ何も変えていません）"}},
        {"writable by all", fs::perms(0777), {}},
        {"the colleague's folder",
         fs::perms(0755),
         {"ファイル WORK/K1.pdt を削除できません: フォルダ WORK に書き込めません（",
          std::strerror(EACCES)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        fs::permissions(dir.path(), c.folderMode);
        for (const char* name : {"K1.pdt", "K3.PZK"}) {
            writeBytes(dir / name, "the engineer's");
            ASSERT_EQ(::chown((dir / name).c_str(), test::kOtherUser, test::kOtherUser), 0);
        }
        writeBytes(dir / "K2.pdt", "the colleague's");
        fs::create_directory(dir / "K9.PDT");
        const std::string said = *test::saidByOtherUser([&] {
            const std::string patterns[] = {"*.PDT", "*.PZK"};
            try {
                refuseUndeletable(dir.path(), patterns);
                return std::string();
            } catch (const RuntimeError& e) { return std::string(e.what()); }
        });
        std::string told = said;
        for (std::size_t at; (at = told.find(dir.path().string())) != std::string::npos;)
            told.replace(at, dir.path().string().size(), "WORK");
        if (c.told.empty()) { EXPECT_EQ(told, ""); }
        for (const std::string& t : c.told) EXPECT_NE(told.find(t), std::string::npos) << told;
        EXPECT_EQ(test::fileBytes(dir / "K1.pdt"), "the engineer's");
        EXPECT_EQ(test::fileBytes(dir / "K2.pdt"), "the colleague's");
    }
}

TEST(Companion, FoundWhateverTheCase) {
    TempDir dir;
    writeBytes(dir / "Caisson.zuv", "x");
    EXPECT_EQ(companionPath(dir / "Caisson.zuv", "zud"), dir / "Caisson.zud")
        << "missing companion: the name it would have";
    writeBytes(dir / "CAISSON.ZUD", "y");
    EXPECT_EQ(companionPath(dir / "Caisson.zuv", ".zud"), dir / "CAISSON.ZUD");
    EXPECT_EQ(findCaseInsensitive(dir.path(), "caisson.zud"), dir / "CAISSON.ZUD");
    EXPECT_FALSE(findCaseInsensitive(dir.path(), "other.zud").has_value());
}

// The names of a folder that differ from a name only in letter case, and
// what a folder that cannot be listed gives: a missing one, a file, nothing.
TEST(CaseVariants, EveryNameOfTheFolderThatDiffersOnlyInCase) {
    TempDir dir;
    for (const char* n : {"X.zud", "X.ZUD", "x.Zud", "X.zuv", "XX.zud"}) writeBytes(dir / n, "x");
    fs::create_directory(dir / "sub");
    EXPECT_EQ(caseVariants(dir.path(), "x.zud"),
              (std::vector<fs::path>{dir / "X.ZUD", dir / "X.zud", dir / "x.Zud"}));
    EXPECT_EQ(caseVariants(dir.path(), "SUB"), (std::vector<fs::path>{dir / "sub"}));
    EXPECT_EQ(findCaseInsensitive(dir.path(), "sub"), dir / "sub") << "the exact name first";
    EXPECT_EQ(findCaseInsensitive(dir.path(), "x.ZUV"), dir / "X.zuv");
    for (const fs::path& unlisted : {dir / "missing", dir / "X.zuv"}) {
        EXPECT_TRUE(caseVariants(unlisted, "x.zud").empty()) << unlisted;
        EXPECT_FALSE(findCaseInsensitive(unlisted, "x.zud").has_value()) << unlisted;
    }
}

// Several names looked for in one reading of the folder: each finds what it
// finds alone: its exact name when that stands there (a folder too), else the
// name that differs only in letter case, else nothing; a link that leads
// nowhere is found by its listed name.
TEST(FindEachCaseInsensitive, EachNameFindsWhatItFindsAlone) {
    TempDir dir;
    for (const char* n : {"CaseMoSoku.csv", "CASEMOTEI.CSV", "Both.zud", "BOTH.ZUD"})
        writeBytes(dir / n, "x");
    fs::create_directory(dir / "sub");
    fs::create_symlink(dir / "nowhere", dir / "dangling.csv");
    const std::vector<std::string> names = {"CaseMoSoku.csv", "caseMoTei.csv", "Both.zud",
                                            "both.zud",       "SUB",           "Dangling.CSV",
                                            "missing.csv",    "CaseMoSoku.csv"};
    const std::vector<std::optional<fs::path>> found = findEachCaseInsensitive(dir.path(), names);
    ASSERT_EQ(found.size(), names.size());
    EXPECT_EQ(found[0], dir / "CaseMoSoku.csv");
    EXPECT_EQ(found[1], dir / "CASEMOTEI.CSV");
    EXPECT_EQ(found[2], dir / "Both.zud") << "the exact name first";
    ASSERT_TRUE(found[3].has_value());
    EXPECT_TRUE(found[3] == dir / "Both.zud" || found[3] == dir / "BOTH.ZUD") << *found[3];
    EXPECT_EQ(found[4], dir / "sub");
    EXPECT_EQ(found[5], dir / "dangling.csv");
    EXPECT_FALSE(found[6].has_value());
    EXPECT_EQ(found[7], dir / "CaseMoSoku.csv") << "a name asked twice finds it twice";
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(found[i], findCaseInsensitive(dir.path(), names[i])) << names[i];
    for (const fs::path& unlisted : {dir / "missing", dir / "Both.zud"}) {
        const auto none = findEachCaseInsensitive(unlisted, names);
        EXPECT_EQ(none, std::vector<std::optional<fs::path>>(names.size())) << unlisted;
    }
}

// The look findCaseInsensitive gives with what it found: the one it took at
// the exact name when that is the file found, none when the file found is a
// name of another letter case (the look was of the exact name, not of it).
TEST(FindCaseInsensitive, GivesTheLookAtTheExactNameItFound) {
    TempDir dir;
    writeBytes(dir / "Table.Dat", "x");
    writeBytes(dir / "OTHER.DAT", "x");
    fs::create_directory(dir / "Folder.Dat");
    fs::create_symlink(dir / "nowhere", dir / "Dangling.Dat");
    std::optional<PathLook> look;
    EXPECT_EQ(findCaseInsensitive(dir.path(), "Table.Dat", look), dir / "Table.Dat");
    ASSERT_TRUE(look.has_value());
    EXPECT_EQ(look->error, 0);
    EXPECT_EQ(fileTypeOf(dir / "Table.Dat", *look), fs::file_type::regular);
    EXPECT_EQ(findCaseInsensitive(dir.path(), "Folder.Dat", look), dir / "Folder.Dat");
    ASSERT_TRUE(look.has_value());
    EXPECT_EQ(fileTypeOf(dir / "Folder.Dat", *look), fs::file_type::directory);
    EXPECT_EQ(findCaseInsensitive(dir.path(), "Dangling.Dat", look), dir / "Dangling.Dat");
    ASSERT_TRUE(look.has_value());
    EXPECT_EQ(look->error, ENOENT);
    EXPECT_EQ(fileTypeOf(dir / "Dangling.Dat", *look), fs::file_type::not_found);
    EXPECT_EQ(findCaseInsensitive(dir.path(), "other.dat", look), dir / "OTHER.DAT");
    EXPECT_FALSE(look.has_value());
    EXPECT_FALSE(findCaseInsensitive(dir.path(), "none.dat", look).has_value());
    EXPECT_FALSE(look.has_value());
}

TEST(SaveAtomically, ReplacesOnlyOnSuccess) {
    TempDir dir;
    saveAtomically(dir / "a.zuv", "first");
    EXPECT_EQ(test::fileBytes(dir / "a.zuv"), "first");
    saveAtomically(dir / "a.zuv", "second");
    EXPECT_EQ(test::fileBytes(dir / "a.zuv"), "second");
    // A target that is a folder cannot be replaced: the error names it and
    // no temporary file stays behind.
    fs::create_directory(dir / "busy.zuv");
    writeBytes(dir / "busy.zuv" / "inside", "keep");
    try {
        saveAtomically(dir / "busy.zuv", "data");
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::FileError);
        EXPECT_NE(std::string(e.what()).find("busy.zuv"), std::string::npos);
    }
    int entries = 0;
    for (auto& e : fs::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(test::fileBytes(dir / "busy.zuv" / "inside"), "keep");
}

}  // namespace
}  // namespace zuv

namespace zuv {
namespace {

// Every spelling of a path gives the key of its lexically normal form,
// whether or not it takes the short way for a path already normal.
TEST(NormalKey, IsTheLexicallyNormalFormOfEverySpelling) {
    for (const char* p : {"/w/K1.pdt", "w/K1.pdt", "K1.pdt", "/w//K1.pdt", "/w/./K1.pdt",
                          "/w/x/../K1.pdt", "./K1.pdt", "../w/K1.pdt", "/w/.K1", "/w/K1.pdt/",
                          "/w/K1.pdt/.", "/w/..", "/", ".", "", "/w/図1.pzk", "/w/a..b"}) {
        const std::filesystem::path path(p);
        EXPECT_EQ(normalKey(path), path.lexically_normal().native()) << p;
    }
}

// The file a path of the user's own files leads to, link by link; each
// expectation is the file the links were made to name.
TEST(LinkedFile, FollowsEachLinkFromItsOwnFolderToTheFileItNames) {
    TempDir dir;
    fs::create_directories(dir / "shared");
    fs::create_directories(dir / "mine");
    writeBytes(dir / "shared" / "a.zuv", "a");
    writeBytes(dir / "mine" / "plain.zuv", "p");
    fs::create_symlink("../shared/a.zuv", dir / "mine" / "relative.zuv");
    fs::create_symlink(dir / "shared" / "a.zuv", dir / "mine" / "absolute.zuv");
    fs::create_symlink("relative.zuv", dir / "mine" / "chain.zuv");
    fs::create_symlink(dir / "shared" / "new.zuv", dir / "mine" / "dangling.zuv");
    fs::create_symlink("loop2.zuv", dir / "mine" / "loop1.zuv");
    fs::create_symlink("loop1.zuv", dir / "mine" / "loop2.zuv");
    fs::create_symlink(dir / "shared", dir / "mine" / "folder.zuv");
    struct Case {
        const char* name;
        fs::path leadsTo;
    };
    const Case cases[] = {
        {"plain.zuv", dir / "mine" / "plain.zuv"},
        {"relative.zuv", dir / "shared" / "a.zuv"},
        {"absolute.zuv", dir / "shared" / "a.zuv"},
        {"chain.zuv", dir / "shared" / "a.zuv"},
        {"dangling.zuv", dir / "shared" / "new.zuv"},  // the file the save makes
        {"loop1.zuv", dir / "mine" / "loop1.zuv"},     // no file: the name itself
        {"folder.zuv", dir / "shared"},                // refused by the save as no file
        {"none.zuv", dir / "mine" / "none.zuv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path got = linkedFile(dir / "mine" / c.name);
        EXPECT_EQ(got.lexically_normal(), c.leadsTo.lexically_normal());
    }
}

}  // namespace
}  // namespace zuv
