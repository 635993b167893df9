// One calculation at a time in a work folder: a run into a folder another
// calculation holds writes and deletes nothing, and a command of two runs
// keeps the folder between them.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/codes.h"
#include "design/calc_driver.h"
#include "design/rebar_rules/rule_haikin.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "platform/work_folder.h"
#include "support/other_user.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

namespace fs = std::filesystem;

const FixedClock kClock({2026, 12, 13, 2, 0, 0});

TEST(CalcDriverLock, ARunIntoAFolderAnotherHoldsChangesNothing) {
    zuv::test::TempDir dir;
    std::ofstream(dir / "K1.pdt", std::ios::binary) << "the other run's report";
    auto d = zuv::test::openSample("breakwater_h11.zuv", dir.path());
    d->KeisanZumiFlag = d->HaikinKekkaFlag = 1;
    WorkFolderLock other;
    ASSERT_TRUE(other.take(dir.path()));
    CalcFrontEnd frontEnd;
    ScriptedPrompt prompt;
    const CalcResult r = RunCalculation(*d, CalcKind::Automatic, frontEnd, prompt, kClock);
    EXPECT_EQ(r.status, CalcStatus::FolderBusy);
    EXPECT_TRUE(r.written.empty());
    // The confirmation, then the refusal naming the folder.
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[1].icon, PromptIcon::Exclamation);
    EXPECT_EQ(prompt.asked[1].text, workFolderBusyText(dir.path()));
    EXPECT_NE(prompt.asked[1].text.find(dir.path().string()), std::string::npos);
    EXPECT_EQ(r.message, prompt.asked[1].text);
    EXPECT_EQ(zuv::test::fileBytes(dir / "K1.pdt"), "the other run's report");
    // The results of the last run are as valid as before.
    EXPECT_EQ(d->KeisanZumiFlag, 1);
    EXPECT_EQ(d->HaikinKekkaFlag, 1);
}

TEST(CalcDriverLock, ALockGivenByTheCallerIsHeldFromOneRunToTheNext) {
    zuv::test::TempDir dir;
    auto d = zuv::test::openSample("breakwater_h11.zuv", dir.path());
    std::vector<bool> heldBetween;
    WorkFolderLock lock;  // the command's, as RunRuleHaikinCalculation holds it
    const auto ruled = rules::RunRuleHaikinCommand(
        *d,
        [&](CalcKind kind) {
            CalcFrontEnd frontEnd;
            ScriptedPrompt prompt;
            return RunCalculation(*d, kind, frontEnd, prompt, kClock, lock).status ==
                   CalcStatus::Calculated;
        },
        [&](int) {
            WorkFolderLock probe;
            heldBetween.push_back(!probe.take(dir.path()));
            return rules::RuleHaikinResult{};
        });
    EXPECT_TRUE(ruled.firstRun);
    EXPECT_TRUE(ruled.secondRun);
    ASSERT_FALSE(heldBetween.empty());
    for (bool held : heldBetween) EXPECT_TRUE(held);
    // The second run let it go once its files were written, before its box
    // 計算終了 (a calculation started while the box waits is not refused).
    EXPECT_FALSE(lock.holds(dir.path()));
    WorkFolderLock after;
    EXPECT_TRUE(after.take(dir.path()));
}

// zuv-calc makes its --out folder as the run starts. Another run into the
// same new folder, started at the same time, made it first and, writing
// nothing, takes it back just after this run found it made and before it
// holds it. This run makes it again and runs; it used to fail, its lock file
// in the folder gone "cannot be opened", a cause not its own.
TEST(CalcDriverLock, AWorkFolderTakenBackBeforeItIsHeldIsMadeAgain) {
    zuv::test::TempDir dir;
    const fs::path out = dir / "new" / "out";
    auto d = zuv::test::openSample("breakwater_h11.zuv", out);
    MadeFolders other;  // the other run's
    other.make(out);
    // The front end of zuv-calc, the other run ending between.
    class FrontEnd : public CalcFrontEnd {
      public:
        FrontEnd(fs::path out, MadeFolders& other) : out_(std::move(out)), other_(other) {}
        MadeFolders made;
        std::vector<fs::path> takenBack;
        int madeAgain = 0;
        void setBusy(bool busy) override {
            if (!busy || madeOnce_) return;
            madeOnce_ = true;
            made.make(out_);
            takenBack = other_.removeEmpty();
        }
        bool workFolderGone() override {
            ++madeAgain;
            made.make(out_);
            return true;
        }

      private:
        fs::path out_;
        MadeFolders& other_;
        bool madeOnce_ = false;
    } frontEnd(out, other);
    ScriptedPrompt prompt;
    const CalcResult r = RunCalculation(*d, CalcKind::Automatic, frontEnd, prompt, kClock);
    EXPECT_EQ(r.status, CalcStatus::Calculated) << r.message;
    EXPECT_EQ(frontEnd.takenBack, (std::vector<fs::path>{out, dir / "new"}));
    EXPECT_EQ(frontEnd.madeAgain, 1);
    // The folders are this run's now, and hold its reports.
    EXPECT_EQ(frontEnd.made.made(), (std::vector<fs::path>{dir / "new", out}));
    EXPECT_TRUE(fs::is_regular_file(out / "K4.pdt"));
    EXPECT_FALSE(fs::exists(out / kWorkFolderLockName));
}

// A prompt that notes, as each box is asked, whether another calculation
// could take the work folder `folder` then.
class Probing : public ScriptedPrompt {
  public:
    explicit Probing(fs::path folder) : folder_(std::move(folder)) {}
    std::vector<std::string> seen;  // title first line | free or in use
    PromptAnswer ask(const PromptRequest& r) override {
        WorkFolderLock another;
        seen.push_back(r.title + " " + r.text.substr(0, r.text.find('\r')) +
                       (another.take(folder_) ? " | free" : " | in use"));
        return ScriptedPrompt::ask(r);
    }

  private:
    fs::path folder_;
};

// The boxes that end a run wait for the engineer with the work folder free:
// a calculation started meanwhile (zuv-calc, the settlement program) runs,
// where it used to be told the folder was in use by another calculation. The
// files of the run are whole on the disk by then.
TEST(CalcDriverLock, TheWorkFolderIsFreeWhileTheClosingBoxWaits) {
    {
        SCOPED_TRACE("a run that completes");
        zuv::test::TempDir dir;
        auto d = zuv::test::openSample("breakwater_h11.zuv", dir.path());
        CalcFrontEnd frontEnd;
        Probing prompt(dir.path());
        const CalcResult r = RunCalculation(*d, CalcKind::Automatic, frontEnd, prompt, kClock);
        EXPECT_EQ(r.status, CalcStatus::Calculated) << r.message;
        ASSERT_FALSE(prompt.seen.empty());
        EXPECT_EQ(prompt.seen.back(), std::string(kAppTitle) + " 計算終了 | free");
        EXPECT_TRUE(fs::is_regular_file(dir / "K4.pdt"));
    }
    {
        SCOPED_TRACE("a run that fails");
        zuv::test::TempDir dir;
        auto d = zuv::test::openSample("breakwater_h11.zuv", dir.path());
        // K3.pdt cannot be written: a folder comes under its name once the
        // earlier outputs are deleted (as the run reads the controls).
        class FolderUnderK3 : public CalcFrontEnd {
          public:
            explicit FolderUnderK3(fs::path at) : at_(std::move(at)) {}
            data::ControlSnapshot controls(const data::DesignData& dd) override {
                fs::create_directory(at_ / "K3.pdt");
                return CalcFrontEnd::controls(dd);
            }

          private:
            fs::path at_;
        } frontEnd(dir.path());
        Probing prompt(dir.path());
        const CalcResult r = RunCalculation(*d, CalcKind::Automatic, frontEnd, prompt, kClock);
        EXPECT_EQ(r.status, CalcStatus::Failed);
        EXPECT_NE(r.message.find((dir / "K3.pdt").string()), std::string::npos) << r.message;
        ASSERT_FALSE(prompt.seen.empty());
        EXPECT_EQ(prompt.seen.back(),
                  "計算中止 " + r.message.substr(0, r.message.find('\r')) + " | free");
    }
}

// However a run ends, every box that ends it waits for the engineer with the
// work folder free, and the folder is free once the run has returned (but
// after the first pass of the rule-based arrangement, which keeps it for the
// second): the closing boxes go through one step that lets the folder go
// first, where each used to let it go by hand. The box of an error of the
// rules between the two passes was shown with the folder still held, and a
// run whose member design was declined returned holding the command's lock.
// The last box of that run is the member design's own question, asked while
// the run still holds the folder (Yes would go on).
TEST(CalcDriverLock, EveryWayARunEndsLeavesTheWorkFolderFree) {
    struct Case {
        const char* what;
        const char* sample;
        std::function<void(data::DesignData&, const fs::path&)> edit;
        const char* lastBox;  // in its title and text, or "" when asked while held
        bool rules = false;   // the rule-based command, its rules failing
    };
    const Case cases[] = {
        {"a file the run cannot replace", "breakwater_h11.zuv",
         [](data::DesignData&, const fs::path& dir) { fs::create_directory(dir / "Pattern.csv"); },
         "計算中止 ファイル "},
        {"an effective depth too thin", "breakwater_h11.zuv",
         [](data::DesignData& d, const fs::path&) { d.HekiAtsu.Zenpeki = 0.08; },
         "有効厚が足りません！"},
        {"a fatigue table without its largest wave", "breakwater.zuv",
         [](data::DesignData& d, const fs::path&) {
             for (int r = 1; r <= 15; ++r) data::DeleteWaveRank(d.NamiHirou(0), r);
         },
         "入力項目チェック 入力データエラー\r疲労限界の「最大波高」タブに波高ランクがありません"},
        {"the member design declined", "breakwater_h11.zuv",
         [](data::DesignData& d, const fs::path&) { d.KihonJouken.KyoyouOuryoku(2) = 0.01; }, ""},
        {"an error of the rules between the passes", "breakwater_h11.zuv",
         [](data::DesignData&, const fs::path&) {}, "計算中止 ルール付加の配筋中にエラー発生",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zuv::test::TempDir dir;
        auto d = zuv::test::openSample(c.sample, dir.path());
        c.edit(*d, dir.path());
        CalcFrontEnd frontEnd;
        Probing prompt(dir.path());
        // Yes to the confirmation, No to the member design's first question.
        prompt.push(PromptAnswer::Yes);
        prompt.push(PromptAnswer::No);
        WorkFolderLock lock;  // the command's
        if (c.rules) {
            std::vector<CalcResult> runs;
            rules::RunRuleHaikinCalculation(
                *d, frontEnd, prompt, kClock, runs, [](int) -> rules::RuleHaikinResult {
                    throw RuntimeError(ErrorKind::DivisionByZero, "0 で除算");
                });
        } else {
            const CalcResult r =
                RunCalculation(*d, CalcKind::Automatic, frontEnd, prompt, kClock, lock);
            EXPECT_NE(r.status, CalcStatus::Calculated) << r.message;
        }
        ASSERT_FALSE(prompt.seen.empty());
        if (*c.lastBox) {
            const PromptRequest& box = prompt.asked.back();
            EXPECT_NE((box.title + " " + box.text).find(c.lastBox), std::string::npos) << box.text;
            EXPECT_TRUE(prompt.seen.back().ends_with(" | free")) << prompt.seen.back();
        }
        EXPECT_FALSE(lock.holds(dir.path()));
        WorkFolderLock after;
        EXPECT_TRUE(after.take(dir.path()));
    }
}

// A file of the run that it can neither delete nor replace stops the run
// before it deletes anything, naming the file: the earlier reports stay and
// nothing of this run is written. In a folder written by another account
// (0777, not sticky) the run used to delete that account's reports, write
// 113 files and stop at Pattern.csv, which is not deleted with the rest and
// which it may not write; in a folder with the sticky bit it stopped at the
// first report of the other account, those of its own deleted before it.
// The cases of another account run as the user nobody (the superuser passes
// every permission).
TEST(CalcDriverLock, AFileTheRunCannotReplaceStopsItBeforeAnythingIsDeleted) {
    struct Case {
        const char* what;
        fs::perms folderMode;
        bool otherUser;
        const char* folderUnder;  // a folder under this name, or nullptr
        const char* named;        // the file the message names
        const char* why;
        const char* readOnly = nullptr;  // a file made read-only, or nullptr
    };
    // Another account's file is told as theirs, with its owner (the
    // superuser's files are root's), not as a read-only file, which only its
    // owner could make writable; the engineer's own read-only file is.
    const Case cases[] = {
        {"a folder under the name Pattern.csv", fs::perms(0755), false, "Pattern.csv",
         "Pattern.csv", "同じ名前のフォルダがあります"},
        {"a folder under the name K2.pdt", fs::perms(0755), false, "K2.pdt", "K2.pdt",
         "同じ名前のフォルダがあります"},
        {"another account's files in a shared folder", fs::perms(0777), true, nullptr,
         "Pattern.csv", "このファイルはユーザー root のもので、このユーザーには書き込めません"},
        {"another account's files in a sticky folder", fs::perms(01777), true, nullptr,
         "ChkSheet.pdt",
         "このファイルはユーザー root のもので、共有フォルダ（スティッキービット付き）にあるため、"
         "他のユーザーは削除できません。root に削除を依頼してください"},
        {"the engineer's own read-only MoTei.csv", fs::perms(0755), false, nullptr, "MoTei.csv",
         "読み取り専用のファイルです", "MoTei.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.otherUser && ::geteuid() != 0) {
            std::cout << "[  SKIPPED ] " << c.what << ": needs root to act as another user\n";
            continue;
        }
        zuv::test::TempDir dir;
        fs::permissions(dir.path(), c.folderMode);
        // The earlier run's files, the superuser's (the other account's).
        std::vector<std::string> earlier = {"ChkSheet.pdt", "K1.pdt",    "Pattern.csv",
                                            "MoSoku.csv",   "MoTei.csv", "K側Uti0.pzk"};
        if (c.folderUnder) {
            std::erase(earlier, std::string(c.folderUnder));
            fs::create_directory(dir / c.folderUnder);
        }
        for (const std::string& f : earlier) zuv::test::writeBytes(dir / f, "the earlier run");
        if (c.readOnly) fs::permissions(dir / c.readOnly, fs::perms(0444));
        auto d = zuv::test::openSample("breakwater_h11.zuv", dir.path());
        const auto run = [&] {
            CalcFrontEnd frontEnd;
            ScriptedPrompt prompt;
            const CalcResult r = RunCalculation(*d, CalcKind::Automatic, frontEnd, prompt, kClock);
            std::string said = r.status == CalcStatus::Failed ? "failed" : "not failed";
            said += "\n" + r.message + "\n" + std::to_string(r.written.size()) + "\n";
            said += prompt.asked.empty() ? "" : prompt.asked.back().title;
            return said;
        };
        const std::string said = c.otherUser ? *zuv::test::saidByOtherUser(run) : run();
        const std::string named = (dir / c.named).string();
        EXPECT_EQ(said.substr(0, said.find('\n')), "failed") << said;
        EXPECT_NE(said.find("ファイル " + named), std::string::npos) << said;
        EXPECT_NE(said.find(c.why), std::string::npos) << said;
        if (c.otherUser) {
            EXPECT_EQ(said.find("読み取り専用のファイルです"), std::string::npos) << said;
        }
        // Nothing written, the 計算中止 box the last.
        EXPECT_NE(said.find("\n0\n計算中止"), std::string::npos) << said;
        // Every file of the earlier run as it was, and nothing else there.
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.path()))
            names.insert(e.path().filename().string());
        std::set<std::string> expected(earlier.begin(), earlier.end());
        if (c.folderUnder) expected.insert(c.folderUnder);
        EXPECT_EQ(names, expected);
        for (const std::string& f : earlier)
            EXPECT_TRUE(zuv::test::fileBytes(dir / f) == "the earlier run") << f;
    }
}

// A work folder the front end did not make (the window's) that is gone when
// the run comes to hold it stops the run, naming the lock file and the cause.
TEST(CalcDriverLock, AWorkFolderGoneThatTheFrontEndDidNotMakeStopsTheRunNamingIt) {
    zuv::test::TempDir dir;
    const fs::path gone = dir / "gone";
    auto d = zuv::test::openSample("breakwater_h11.zuv", gone);
    CalcFrontEnd frontEnd;
    ScriptedPrompt prompt;
    const CalcResult r = RunCalculation(*d, CalcKind::Automatic, frontEnd, prompt, kClock);
    EXPECT_EQ(r.status, CalcStatus::Failed);
    EXPECT_NE(r.message.find((gone / kWorkFolderLockName).string()), std::string::npos)
        << r.message;
    EXPECT_NE(r.message.find(std::strerror(ENOENT)), std::string::npos) << r.message;
    EXPECT_TRUE(r.written.empty());
    EXPECT_FALSE(fs::exists(gone));
}

// An error in the rules of a location, between the two passes of the
// rule-based arrangement, ends the command as an error ends a run: told as
// 計算中止 naming the location and the error, the results absent, a failed run
// that wrote nothing after the first pass, and the work folder let go. It
// used to escape the command, and zuv-calc said the run had no work folder.
TEST(CalcDriverLock, AnErrorOfTheRulesIsAFailedRunNamingTheLocation) {
    zuv::test::TempDir dir;
    auto d = zuv::test::openSample("breakwater_h11.zuv", dir.path());
    CalcFrontEnd frontEnd;
    ScriptedPrompt prompt;
    std::vector<CalcResult> runs;
    std::vector<int> ruled;
    const auto result = rules::RunRuleHaikinCalculation(
        *d, frontEnd, prompt, kClock, runs, [&](int loc) -> rules::RuleHaikinResult {
            ruled.push_back(loc);
            // The third location ruled: 9, after 1 and 5.
            if (ruled.size() == 3)
                throw RuntimeError(ErrorKind::DivisionByZero, "Get_Mud1: 0 で除算");
            return {};
        });
    EXPECT_EQ(ruled, (std::vector<int>{1, 5, 9}));
    EXPECT_TRUE(result.rulesFailed);
    EXPECT_FALSE(result.firstRun);
    EXPECT_FALSE(result.secondRun);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].status, CalcStatus::Calculated);
    EXPECT_FALSE(runs[0].written.empty());
    EXPECT_EQ(runs[1].status, CalcStatus::Failed);
    EXPECT_TRUE(runs[1].written.empty());
    EXPECT_NE(runs[1].message.find("BNo = 9"), std::string::npos) << runs[1].message;
    EXPECT_NE(runs[1].message.find("Get_Mud1: 0 で除算"), std::string::npos) << runs[1].message;
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_EQ(prompt.asked.back().icon, PromptIcon::Critical);
    EXPECT_EQ(prompt.asked.back().title, "計算中止");
    EXPECT_EQ(prompt.asked.back().text, runs[1].message);
    EXPECT_EQ(d->KeisanZumiFlag, 0);
    EXPECT_EQ(d->HaikinKekkaFlag, 0);
    EXPECT_EQ(d->RuleHaikinPass, data::codes::RuleHaikinKbn::Nashi);
    WorkFolderLock after;
    EXPECT_TRUE(after.take(dir.path()));
}

}  // namespace
}  // namespace zuv::design
