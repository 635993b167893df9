// One calculation at a time in a work folder: a run into a folder another
// calculation holds writes and deletes nothing, and a command of two runs
// keeps the folder between them.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "data/codes.h"
#include "design/calc_driver.h"
#include "design/rebar_rules/rule_haikin.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "platform/work_folder.h"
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
    // The caller lets it go.
    EXPECT_TRUE(lock.holds(dir.path()));
    lock.release();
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
