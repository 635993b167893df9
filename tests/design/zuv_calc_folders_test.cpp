// zuv-calc in work folders that are not what they seem (links planted under
// the names of its outputs, a link loop), and two calculations into one work
// folder at once: nothing is written outside the folder, and no folder ever
// holds a mixture of two runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/data_file.h"
#include "data/data_session.h"
#include "data/design_data.h"
#include "platform/prompt.h"
#include "platform/work_folder.h"
#include "support/changed_by_hand.h"
#include "support/file_clock.h"
#include "support/folder_entries.h"
#include "support/killed_save.h"
#include "support/other_user.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using zuv::test::fileBytes;
using zuv::test::ProgramRun;
using zuv::test::quoted;

ProgramRun calcInto(const fs::path& out, const std::string& sample) {
    const fs::path data = fs::path(ZUV_SAMPLE_DIR) / (sample + ".zuv");
    return zuv::test::zuvCalc("--out " + quoted(out) + " " + quoted(data));
}

// The check files of a run (no date line in them), by name.
std::map<std::string, std::string> checkFiles(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() == ".csv") out[name] = fileBytes(e.path());
    }
    return out;
}

std::set<std::string> nameSetIn(const fs::path& folder) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
    return out;
}

TEST(ZuvCalcFolders, LinksPlantedUnderOutputNamesLeadNothingOutsideTheFolder) {
    zuv::test::TempDir tmp;
    const fs::path out = tmp / "out", elsewhere = tmp / "elsewhere";
    fs::create_directories(out);
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "precious.txt", std::ios::binary) << "the user's own file";
    // A dangling link under the name of a check file the run appends to, a
    // link to a file elsewhere under a report's name, a loop under the name
    // of the limit-state check file.
    fs::create_symlink(elsewhere / "created.csv", out / "Chk_Mo_So.csv");
    fs::create_symlink(elsewhere / "precious.txt", out / "K1.pdt");
    fs::create_symlink(out / "Chk_SyousaGenN.csv", out / "Chk_SyousaGenN.csv");
    const ProgramRun r = calcInto(out, "breakwater");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(fs::exists(fs::symlink_status(elsewhere / "created.csv")));
    EXPECT_EQ(fileBytes(elsewhere / "precious.txt"), "the user's own file");
    for (const char* name : {"Chk_Mo_So.csv", "K1.pdt", "Chk_SyousaGenN.csv"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out / name)));
        EXPECT_GT(fs::file_size(out / name), 0u);
    }
}

TEST(ZuvCalcFolders, AFolderHeldByAnotherCalculationIsRefusedWithStatusSeven) {
    zuv::test::TempDir tmp;
    const fs::path out = tmp / "out";
    fs::create_directories(out);
    std::ofstream(out / "K1.pdt", std::ios::binary) << "the running calculation's report";
    // The other calculation: this process, holding the folder.
    zuv::WorkFolderLock other;
    ASSERT_TRUE(other.take(out));
    const ProgramRun r = calcInto(out, "quay_wall");
    EXPECT_EQ(r.status, 7) << r.output;
    EXPECT_THAT(r.output, HasSubstr("zuv-calc: the work folder " + out.string() +
                                    " is in use by another calculation"));
    // The box of the calculation names the folder too.
    EXPECT_THAT(r.output, HasSubstr("作業フォルダ " + out.string() + " では他の計算が実行中です"));
    EXPECT_EQ(fileBytes(out / "K1.pdt"), "the running calculation's report");
    EXPECT_EQ(nameSetIn(out), (std::set<std::string>{"K1.pdt", zuv::kWorkFolderLockName}));
    // Once the folder is free, the same run goes through.
    other.release();
    EXPECT_EQ(calcInto(out, "quay_wall").status, 0);
    EXPECT_EQ(nameSetIn(out).count(zuv::kWorkFolderLockName), 0u);
}

// Two runs of different caissons started together into one folder: each
// either ran whole or was refused, and the folder holds the outputs of one
// caisson only, byte for byte those of a run alone.
TEST(ZuvCalcFolders, TwoRunsStartedTogetherNeverMixTheirOutputs) {
    zuv::test::TempDir tmp;
    const std::string samples[2] = {"breakwater", "quay_wall"};
    std::map<std::string, std::map<std::string, std::string>> alone;
    std::map<std::string, std::set<std::string>> aloneNames;
    for (const std::string& s : samples) {
        const fs::path out = tmp / ("alone_" + s);
        ASSERT_EQ(calcInto(out, s).status, 0);
        alone[s] = checkFiles(out);
        aloneNames[s] = nameSetIn(out);
    }
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path out = tmp / ("together_" + std::to_string(round));
        fs::create_directories(out);
        std::string script;
        for (const std::string& s : samples) {
            const fs::path data = fs::path(ZUV_SAMPLE_DIR) / (s + ".zuv");
            script += "( " + zuv::test::zuvCalcProgram() + " --out " + quoted(out.string()) + " " +
                      quoted(data.string()) + " >/dev/null 2>&1; echo $? >" +
                      quoted((tmp / (s + ".status")).string()) + " ) & ";
        }
        script += "wait";
        zuv::test::runCommand(script);
        std::map<std::string, int> status;
        for (const std::string& s : samples) {
            std::ifstream in(tmp / (s + ".status"));
            ASSERT_TRUE(in >> status[s]) << s << " did not run";
            EXPECT_TRUE(status[s] == 0 || status[s] == 7) << s << " ended " << status[s];
        }
        EXPECT_TRUE(status[samples[0]] == 0 || status[samples[1]] == 0);
        const auto found = checkFiles(out);
        const std::string& whose = found == alone[samples[0]] ? samples[0] : samples[1];
        EXPECT_EQ(found, alone[whose]) << "check files of neither run alone";
        EXPECT_EQ(nameSetIn(out), aloneNames[whose]);
        EXPECT_EQ(status[whose], 0) << "the folder holds the files of a refused run";
    }
}

// Every file of a folder, by name, with its bytes.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        out[e.path().filename().string()] = fileBytes(e.path());
    return out;
}

// A program folder the other account can reach: zuv-calc with the tables
// it reads beside it, and the quay wall sample with its companion. The
// build may lie in a folder only its owner enters (a clone made by mktemp),
// where the other account could not start the program at all.
const fs::path& reachableProgramFolder() {
    static const zuv::test::TempDir folder;
    static const bool copied = [] {
        for (const char* name : {"zuv-calc", "Khyo.new", "NewTek.Dat", "NewTekTCVN.Dat"})
            if (fs::exists(fs::path(ZUV_PROGRAM_DIR) / name))
                fs::copy_file(fs::path(ZUV_PROGRAM_DIR) / name, folder.path() / name);
        for (const char* name : {"quay_wall.zuv", "quay_wall.zud"})
            fs::copy_file(fs::path(ZUV_SAMPLE_DIR) / name, folder.path() / name);
        fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read |
                                           fs::perms::group_exec | fs::perms::others_read |
                                           fs::perms::others_exec);
        return true;
    }();
    (void)copied;
    return folder.path();
}

// zuv-calc of the quay wall sample into `out`, run by the other account.
zuv::test::OtherUserRun quayWallByOtherUser(const fs::path& out,
                                            const std::function<void()>& beforeAsSuperuser = {}) {
    const fs::path& program = reachableProgramFolder();
    const std::vector<std::string> argv = {(program / "zuv-calc").string(), "--out", out.string(),
                                           (program / "quay_wall.zuv").string()};
    return *zuv::test::runByOtherUser(argv, beforeAsSuperuser);
}

// The new folder `shared` made a folder with the sticky bit every account
// may write (as /tmp is), and the quay wall sample there as the engineer's
// (the other account's) pair: its data file, or nothing when the files
// could not be given to the engineer.
fs::path engineersQuayWallIn(const fs::path& shared) {
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms(01777));
    for (const char* name : {"quay_wall.zuv", "quay_wall.zud"}) {
        fs::copy_file(fs::path(ZUV_SAMPLE_DIR) / name, shared / name);
        if (::chown((shared / name).c_str(), zuv::test::kOtherUser, zuv::test::kOtherUser) != 0)
            return {};
    }
    return shared / "quay_wall.zuv";
}

// A folder shared by two accounts, with the sticky bit (as /tmp is). The
// engineer (the other account) has calculated the quay wall there: 146
// files. A colleague (this process, the superuser) has left temporary files
// that only the colleague may delete there: of a write their killed run left
// unfinished, or, worse, under the very names this run's writes take (the
// colleague's killed process had the number this run now has). The run used
// to delete 143 of the engineer's reports and then stop at the colleague's
// temporary, "を削除できません（Operation not permitted）", and so every later
// run; under the names of its own writes it stopped "（File exists）" at its
// first report. The temporaries are no outputs: the run leaves them where
// they are and writes every report anew.
TEST(ZuvCalcFolders, AnotherAccountsTemporariesInASharedFolderCostNoReport) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    zuv::test::TempDir tmp;
    struct Case {
        const char* what;
        // The colleague's temporaries: left before the run, or, named by the
        // number of the run's process, as it starts.
        std::function<std::vector<std::string>()> leftBefore;
        std::function<std::vector<std::string>(pid_t)> underTheRunsNames;
    };
    const std::string ended = std::to_string(zuv::test::endedProcess());
    const Case cases[] = {
        {"a temporary of a killed write",
         [&] {
             return std::vector<std::string>{"K1.pdt.tmp" + ended + "_0",
                                             "Pattern.csv.tmp" + ended + "_3"};
         },
         {}},
        {"temporaries under the names this run's writes take",
         {},
         [](pid_t run) {
             std::vector<std::string> names;
             for (const char* output : {"ChkSheet.pdt", "K1.pdt"})
                 for (int n = 0; n < 4; ++n)
                     names.push_back(std::string(output) + ".tmp" + std::to_string(run) + "_" +
                                     std::to_string(n));
             return names;
         }},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path out = tmp / ("shared" + std::to_string(round++));
        fs::create_directory(out);
        fs::permissions(out, fs::perms(01777));
        const zuv::test::OtherUserRun first = quayWallByOtherUser(out);
        ASSERT_EQ(first.status, 0) << first.err;
        const std::map<std::string, std::string> reports = checkFiles(out);
        const std::set<std::string> names = nameSetIn(out);
        ASSERT_EQ(names.size(), 146u);

        const std::string colleagues = "the colleague's unfinished write";
        std::vector<std::string> left;
        if (c.leftBefore) left = c.leftBefore();
        for (const std::string& name : left) zuv::test::writeBytes(out / name, colleagues);
        std::vector<std::string> underNames;
        const zuv::test::OtherUserRun again = quayWallByOtherUser(out, [&] {
            if (c.underTheRunsNames)
                for (const std::string& name : c.underTheRunsNames(::getpid()))
                    zuv::test::writeBytes(out / name, colleagues);
        });
        if (c.underTheRunsNames) {
            // The run's own process made them: they are named by its number.
            for (const auto& e : fs::directory_iterator(out))
                if (e.path().filename().string().find(".tmp") != std::string::npos)
                    underNames.push_back(e.path().filename().string());
            EXPECT_EQ(underNames.size(), 8u);
        }
        left.insert(left.end(), underNames.begin(), underNames.end());

        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(again.err, "");
        // Every report of the engineer there, written anew as the first run
        // wrote it, and the colleague's files as they were.
        std::set<std::string> expected = names;
        expected.insert(left.begin(), left.end());
        EXPECT_EQ(nameSetIn(out), expected);
        EXPECT_TRUE(checkFiles(out) == reports) << "check files not those of the first run";
        for (const std::string& name : left) {
            EXPECT_EQ(fileBytes(out / name), colleagues) << name;
            struct stat st {};
            EXPECT_EQ(::lstat((out / name).c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, 0u) << name;
        }
    }
}

// A file of a colleague (this process, the superuser) that the engineer's
// run (the other account) would delete or replace and may not: the run stops
// before it deletes anything, naming the file, whose it is and what can be
// done, on standard error. In a folder with the sticky bit only the
// colleague may delete it: a report of theirs, or the settlement report that
// zuv-calc deletes with the earlier data. In a plain folder writable by all,
// the colleague's Pattern.csv, which the run writes anew, is theirs and not
// writable to the engineer: told as such, not as "読み取り専用のファイルです"
// (which the engineer cannot change), and that it may be deleted.
TEST(ZuvCalcFolders, AColleaguesFileTheRunMayNotDeleteStopsItBeforeItDeletesAny) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    zuv::test::TempDir tmp;
    struct Case {
        const char* what;
        fs::perms folderMode;
        const char* colleagues;  // the file of the colleague's
        const char* cannot;      // what the run cannot do with it
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"a report in a sticky folder",
         fs::perms(01777),
         "K9.pdt",
         "を削除できません: ",
         {"このファイルはユーザー root のもので、共有フォルダ（スティッキービット付き）にあるため、"
          "他のユーザーは削除できません。root に削除を依頼してください"}},
        {"the settlement report in a sticky folder",
         fs::perms(01777),
         "FT.pdt",
         "を削除できません: ",
         {"このファイルはユーザー root のもの", "root に削除を依頼してください"}},
        {"Pattern.csv in a folder writable by all",
         fs::perms(0777),
         "Pattern.csv",
         "に書き込めません: ",
         {"このファイルはユーザー root のもので、このユーザーには書き込めません",
          "削除してかまいません"}},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path out = tmp / ("shared" + std::to_string(round++));
        fs::create_directory(out);
        fs::permissions(out, c.folderMode);
        ASSERT_EQ(quayWallByOtherUser(out).status, 0);
        const fs::path file = out / c.colleagues;
        fs::remove(file);
        zuv::test::writeBytes(file, "the colleague's");
        fs::permissions(file, fs::perms(0644));
        const std::map<std::string, std::string> before = filesIn(out);

        const zuv::test::OtherUserRun r = quayWallByOtherUser(out);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_THAT(r.err, HasSubstr("! [計算中止] ファイル " + file.string() + " " + c.cannot));
        for (const std::string& t : c.told) EXPECT_THAT(r.err, HasSubstr(t));
        EXPECT_THAT(r.err, HasSubstr("（作業フォルダの中はまだ何も変えていません）"));
        EXPECT_THAT(r.err, Not(HasSubstr("読み取り専用のファイルです")));
        EXPECT_THAT(r.out, Not(HasSubstr("deleted ")));
        // Every file as it was.
        const std::map<std::string, std::string> after = filesIn(out);
        EXPECT_EQ(after.size(), before.size());
        for (const auto& [name, bytes] : before) {
            const auto found = after.find(name);
            EXPECT_TRUE(found != after.end() && found->second == bytes) << name << " changed";
        }
    }
}

// The caisson of the engineer (the other account) in a folder shared with
// the sticky bit (as /tmp is), beside a file a colleague (this process, the
// superuser) has left under the name of its save journal, which only the
// colleague may remove: another file, an empty one, or the journal of the
// colleague's own caisson of that name, whose save was killed in another
// folder. zuv-calc refused the caisson with status 1 ("見出しが "ZUV-SAVE" では
// ありません") and asked the engineer to delete the file. It calculates the
// caisson as it calculates it alone (the same check files, status 0), saying
// once on standard error where the file stands, whose it is and to ask its
// owner; the caisson and the file stay as they were.
TEST(ZuvCalcFolders, AColleaguesFileUnderTheJournalsNameDoesNotStopTheRun) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    zuv::test::TempDir tmp;
    const fs::path shared = tmp / "shared";
    fs::create_directories(tmp / "elsewhere");
    const fs::path data = engineersQuayWallIn(shared), journal = shared / "quay_wall.zuv.saving";
    ASSERT_FALSE(data.empty());
    const std::string pair = fileBytes(data) + fileBytes(shared / "quay_wall.zud");
    const fs::path& program = reachableProgramFolder();
    const auto run = [&](const fs::path& out) {
        fs::create_directory(out);
        fs::permissions(out, fs::perms(0777));
        return *zuv::test::runByOtherUser(
            {(program / "zuv-calc").string(), "--out", out.string(), data.string()});
    };
    const zuv::test::OtherUserRun alone = run(tmp / "alone");
    ASSERT_EQ(alone.status, 0) << alone.err;

    struct Case {
        const char* what;
        std::function<void()> put;
        const char* why;
    };
    const Case cases[] = {
        {"another file", [&] { zuv::test::writeBytes(journal, "42\r\n\"title\"\r\n"); },
         "保存の記録として読めません（1 行目: 見出しが \"ZUV-SAVE\" ではありません）"},
        {"an empty file", [&] { zuv::test::writeBytes(journal, ""); }, "空のファイルです"},
        {"the journal of the colleague's caisson",
         [&] {
             const fs::path theirs = tmp / "elsewhere" / "quay_wall.zuv";
             auto d = zuv::data::makeDesignData();
             zuv::ScriptedPrompt quiet;
             ASSERT_TRUE(
                 zuv::data::Open_DataFile(*d, fs::path(ZUV_SAMPLE_DIR) / "breakwater.zuv", quiet));
             d->DataFileName = theirs;
             d->DataFileBase = fs::path(theirs).replace_extension();
             zuv::data::Write_DataFile(*d, {});
             d->GyoumuMei = "同僚のケーソン";
             ASSERT_TRUE(zuv::test::saveKilledAfter(1, [&] { zuv::data::Write_DataFile(*d, {}); }));
             fs::rename(tmp / "elsewhere" / "quay_wall.zuv.saving", journal);
         },
         "記録された長さと CRC-32 がこのデータファイルのどの保存とも合いません"},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(journal);
        c.put();
        const std::string stray = fileBytes(journal);
        const fs::path out = tmp / ("run" + std::to_string(round++));
        const zuv::test::OtherUserRun r = run(out);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(checkFiles(out) == checkFiles(tmp / "alone")) << "not the caisson's own run";
        const std::string note =
            "! [ファイルを開く] データファイル「" + data.string() +
            "」の保存の記録の名前に、このデータの記録ではないファイルがあります。";
        EXPECT_THAT(r.err, HasSubstr(note));
        EXPECT_EQ(r.err.find(note, r.err.find(note) + 1), std::string::npos) << "told once";
        for (const std::string& part :
             {"\n  「" + journal.string() + "」" + zuv::test::ownedBy(0) + "\n    ",
              std::string(c.why), std::string("不要なら、root に削除を依頼してください")})
            EXPECT_THAT(r.err, HasSubstr(part));
        EXPECT_THAT(r.out, Not(HasSubstr("ファイルを開く")));
        EXPECT_TRUE(fileBytes(data) + fileBytes(shared / "quay_wall.zud") == pair);
        EXPECT_TRUE(fileBytes(journal) == stray);
    }
}

// The administrator's save (the superuser's) of the engineer's quay wall
// in `data`, with another title (and, `calculated`, the results flag of the
// companion set, so that both files change), killed after it replaced
// `replaced` of its files; false when it was not killed there.
bool administratorsSaveKilledAfter(const fs::path& data, std::size_t replaced,
                                   bool calculated = false) {
    auto theirs = zuv::data::makeDesignData();
    zuv::ScriptedPrompt quiet;
    if (!zuv::data::Open_DataFile(*theirs, data, quiet)) return false;
    theirs->GyoumuMei = "管理者の保存";
    if (calculated) theirs->HaikinKekkaFlag = 1;
    return zuv::test::saveKilledAfter(replaced, [&] { zuv::data::Write_DataFile(*theirs, {}); });
}

// The engineer's save of the quay wall `data` calculated (the results flag
// of the companion set), as the engineer (the other account): "saved".
std::string savedCalculatedByEngineer(const fs::path& data) {
    return zuv::test::saidByOtherUser([&] {
               auto d = zuv::data::makeDesignData();
               zuv::ScriptedPrompt quiet;
               if (!zuv::data::Open_DataFile(*d, data, quiet)) return std::string("not read");
               d->HaikinKekkaFlag = 1;
               zuv::data::Write_DataFile(*d, {});
               return std::string("saved");
           })
        .value_or("no other user");
}

// What the note of a run says of the administrator's journal `journal` of
// the quay wall `data`, whose companion the engineer wrote since the save
// it records.
std::string outdatedJournalNote(const fs::path& data, const fs::path& journal) {
    return "\n  「" + journal.string() + "」" + zuv::test::ownedBy(0) +
           "\n    "
           "このデータの、途中で中断された保存の記録ですが、その保存より後に配筋データファイル"
           "「" +
           fs::path(data).replace_extension(".zud").string() + "」" +
           zuv::test::ownedBy(zuv::test::kOtherUser) +
           "が変えられていて（その保存の前の内容とも後の内容とも違います）、いまのファイルを表し"
           "ていません。";
}

// The engineer's quay wall (the user nobody's) in a folder shared with the
// sticky bit, where the administrator's save of the pair (the superuser's)
// was killed before it replaced a file: its journal, which the engineer may
// neither write nor remove, describes the pair, which it finds whole.
// zuv-calc run by the engineer calculates the pair; the engineer saves it
// calculated (the companion changes, the data file does not). The next run
// stopped with status 1 ("its last save was interrupted; not read", "…どの
// 保存のものか分かりません…root に削除を依頼してください"), and so did every
// later one. The companion holds neither what that save found nor what it
// wrote: it calculates (status 0), saying once on standard error where the
// journal stands, whose it is, what it is and whom to ask.
TEST(ZuvCalcFolders, TheAdministratorsJournalStopsNoRunAfterTheEngineersSave) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    zuv::test::TempDir tmp;
    const fs::path shared = tmp / "shared";
    const fs::path data = engineersQuayWallIn(shared), journal = shared / "quay_wall.zuv.saving";
    ASSERT_FALSE(data.empty());
    ASSERT_TRUE(administratorsSaveKilledAfter(data, 0));
    ASSERT_EQ(zuv::test::ownerOfFile(journal.string()), std::optional<uid_t>(0));
    const std::string theirJournal = fileBytes(journal);
    ASSERT_TRUE(zuv::test::waitForTheClockPast(journal));
    const fs::path& program = reachableProgramFolder();
    int round = 0;
    const auto run = [&] {
        return *zuv::test::runByOtherUser({(program / "zuv-calc").string(), "--out",
                                           (shared / ("run" + std::to_string(round++))).string(),
                                           data.string()});
    };
    const zuv::test::OtherUserRun before = run();
    ASSERT_EQ(before.status, 0) << before.err;
    ASSERT_EQ(before.err, "");

    const std::string dataBytes = fileBytes(data);
    ASSERT_EQ(savedCalculatedByEngineer(data), "saved");
    ASSERT_TRUE(fileBytes(data) == dataBytes) << "the data file stays as it was";

    const zuv::test::OtherUserRun after = run();
    EXPECT_EQ(after.status, 0) << after.err;
    const std::string note = "! [ファイルを開く] データファイル「" + data.string() +
                             "」の保存の記録の名前に、このデータの記録ではないファイルがあります。";
    EXPECT_EQ(after.err.rfind(note, 0), 0u) << after.err;
    EXPECT_EQ(after.err.find(note, 1), std::string::npos) << "told once";
    for (const std::string& part :
         {outdatedJournalNote(data, journal),
          std::string("不要なら、root に削除を依頼してください"),
          std::string("保存の記録を「quay_wall.zuv.saving2」に書きます。")})
        EXPECT_THAT(after.err, HasSubstr(part));
    EXPECT_THAT(after.out, HasSubstr("The calculation is complete"));
    EXPECT_TRUE(fileBytes(journal) == theirJournal);
}

// One figure of `file` changed in place by the engineer (the other account).
bool changedByEngineer(const fs::path& file) {
    return zuv::test::saidByOtherUser([&] {
               return std::string(zuv::test::oneDigitChangedInPlace(file) ? "changed" : "not");
           }) == std::optional<std::string>("changed");
}

// What zuv-calc says of the quay wall `data` of the administrator's save
// killed after it renamed its data file in, one figure of the data file
// (`dataChanged`) or of the companion changed since: the file that holds a
// save's contents, the one changed since with the save whose it was, where
// the other save's version of each is kept, and whom to ask about the
// journal.
std::vector<std::string> changedSinceTold(const fs::path& data, const fs::path& journal,
                                          bool dataChanged) {
    const std::string since = "より後に変えられています（どちらの保存の内容とも違います）。";
    const fs::path companion = fs::path(data).replace_extension(".zud");
    return {"zuv-calc: " + data.string() + ": its last save was interrupted; not read\n" +
                "  保存が途中で中断されたため、次のファイルは別々の保存のものです。\n"
                "    データファイル「" +
                data.string() + "」",
            "\n      中断された保存のもの" +
                (dataChanged ? "ですが、その保存" + since : std::string("です。")) +
                "前回の保存のものは同じフォルダの「quay_wall.zuv.tmp",
            "\n    配筋データファイル「" + companion.string() + "」",
            "\n      前回の保存のもの" +
                (dataChanged ? std::string("です。") : "ですが、中断された保存" + since) +
                "中断された保存のものは同じフォルダの「quay_wall.zud.tmp",
            "\n    保存の記録「" + journal.string() + "」" + zuv::test::ownedBy(0) +
                "\n  どちらの保存のファイルもそろわないため、開けません。「" + journal.string() +
                "」: このファイルはユーザー root のもので、共有フォルダ（スティッキービット付き）に"
                "あるため、他のユーザーは削除できません。このまま開くときは、ファイルを確かめてか"
                "ら、root に削除を依頼してください。"};
}

// The engineer's quay wall (the user nobody's) in a folder shared with the
// sticky bit, beside the administrator's journal of it (the superuser's),
// which the engineer may neither write nor remove, and times moved as a
// copy that does not keep them, a restore, `touch` or a clock set wrong
// moves them. The administrator's save killed after it renamed its data
// file in, both files then dated an hour after the journal: zuv-calc
// calculated the data of one save with the companion of the other (status
// 0), its only word a note saying both files were saved after the record.
// It refuses them with status 1, naming each file and the save it holds.
// So it does when one figure of the companion or of the data file is then
// changed while the kept versions stand (it calculated them, status 0,
// after a note calling the journal stale): which file holds a save's
// contents, which was changed since and whose it was, where the kept
// versions are; no file changes.
// The administrator's save killed before it replaced a file, its journal
// dated an hour ahead, and the engineer's save of the pair calculated,
// which changes the companion: every run stopped with status 1, for good.
// It calculates (status 0) after the note that says what the journal is.
TEST(ZuvCalcFolders, TheAdministratorsJournalDecidesByWhatItRecordsWhateverTheTimes) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    struct Case {
        const char* what;
        std::size_t killedAfter;
        bool calculated;  // the administrator's save changes the companion too
        std::function<bool(const fs::path& data, const fs::path& journal)> then;
        int status;
        std::function<std::vector<std::string>(const fs::path& data, const fs::path& journal)> told;
    };
    const Case cases[] = {
        {"killed between its renames, the files dated after the journal", 1, true,
         [](const fs::path& data, const fs::path&) {
             return zuv::test::stampWritten(data, std::chrono::hours(1)) &&
                    zuv::test::stampWritten(fs::path(data).replace_extension(".zud"),
                                            std::chrono::hours(1));
         },
         1,
         [](const fs::path& data, const fs::path& journal) {
             return std::vector<std::string>{
                 "zuv-calc: " + data.string() + ": its last save was interrupted; not read\n" +
                     "  保存が途中で中断されたため、次のファイルは別々の保存のものです。\n"
                     "    データファイル「" +
                     data.string() + "」",
                 "\n      中断された保存のものです。",
                 "\n    配筋データファイル「" + fs::path(data).replace_extension(".zud").string() +
                     "」",
                 "\n      前回の保存のものです。",
                 "\n    保存の記録「" + journal.string() + "」" + zuv::test::ownedBy(0)};
         }},
        {"killed between its renames, a figure of the companion changed since", 1, true,
         [](const fs::path& data, const fs::path&) {
             return changedByEngineer(fs::path(data).replace_extension(".zud"));
         },
         1,
         [](const fs::path& data, const fs::path& journal) {
             return changedSinceTold(data, journal, false);
         }},
        {"killed between its renames, a figure of the data file changed since", 1, true,
         [](const fs::path& data, const fs::path&) { return changedByEngineer(data); }, 1,
         [](const fs::path& data, const fs::path& journal) {
             return changedSinceTold(data, journal, true);
         }},
        {"begun, the journal dated ahead, saved by the engineer", 0, false,
         [](const fs::path& data, const fs::path& journal) {
             return zuv::test::stampWritten(journal, std::chrono::hours(1)) &&
                    savedCalculatedByEngineer(data) == "saved";
         },
         0,
         [](const fs::path& data, const fs::path& journal) {
             return std::vector<std::string>{
                 "! [ファイルを開く] データファイル「" + data.string() +
                     "」の保存の記録の名前に、このデータの記録ではないファイルがあります。",
                 outdatedJournalNote(data, journal)};
         }},
    };
    const fs::path& program = reachableProgramFolder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zuv::test::TempDir tmp;
        const fs::path shared = tmp / "shared";
        const fs::path data = engineersQuayWallIn(shared);
        const fs::path journal = shared / "quay_wall.zuv.saving";
        ASSERT_FALSE(data.empty());
        ASSERT_TRUE(administratorsSaveKilledAfter(data, c.killedAfter, c.calculated));
        ASSERT_TRUE(c.then(data, journal));
        const std::string pair = fileBytes(data) + fileBytes(shared / "quay_wall.zud");
        // The files beside the pair (the run's folder aside): the kept
        // versions stay with the pair.
        const std::map<std::string, std::string> left = zuv::test::entriesWithBytes(shared, "run");
        const zuv::test::OtherUserRun r = *zuv::test::runByOtherUser(
            {(program / "zuv-calc").string(), "--out", (shared / "run").string(), data.string()});
        EXPECT_EQ(r.status, c.status) << r.err;
        const std::vector<std::string> told = c.told(data, journal);
        EXPECT_EQ(r.err.rfind(told[0], 0), 0u) << r.err;
        for (const std::string& part : told) EXPECT_THAT(r.err, HasSubstr(part));
        EXPECT_TRUE(fileBytes(data) + fileBytes(shared / "quay_wall.zud") == pair);
        if (c.status != 0) {
            EXPECT_EQ(zuv::test::entriesWithBytes(shared, "run"), left)
                << "a refused run changes no file";
        }
    }
}

}  // namespace
