// The main window with files and folders that are not what they seem: a
// recent file that cannot be examined, a data file that may not be written,
// a companion file that is a folder, and a work folder another calculation
// holds.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "main_window_fixture.h"
#include "platform/work_folder.h"
#include "support/other_user.h"
#include "ui/platform/qt_prompt.h"

namespace zuv::ui::main::test {
namespace {

// A recent-file entry on a folder whose permissions changed since, or a
// link that points at itself: the engineer is told which file and why, and
// the window stays with the data it had.
TEST_F(MainWindowTest, ARecentFileThatCannotBeExaminedIsToldAndTheWindowStays) {
    const fs::path loop = docs / "loop.zuv";
    fs::create_symlink(loop, loop);
    fs::create_directories(docs / "shared");
    const fs::path shut = sample("quay_wall", "shared/quay_wall");
    struct Case {
        fs::path file;
        bool needsPermissions;
    } cases[] = {{loop, false}, {shut, true}};
    settings->SaveSetting("Recent Files", "RecentFile1", QString::fromStdString(loop.string()));
    settings->SaveSetting("Recent Files", "RecentFile2", QString::fromStdString(shut.string()));
    ASSERT_TRUE(start());
    openByMenu(sample("breakwater"));
    const std::string title = d->GyoumuMei;
    const QString shownCaption = caption();
    const fs::path inUse = d->DataFileName;
    for (int k = 1; k <= 2; ++k) {
        const Case& c = cases[k - 1];
        SCOPED_TRACE(c.file.string());
        // The superuser searches every folder whatever its permissions.
        if (c.needsPermissions && ::geteuid() == 0) continue;
        if (c.needsPermissions)
            fs::permissions(docs / "shared", fs::perms::owner_read | fs::perms::owner_write);
        // The recent list keeps its order, so the entry is found by its text.
        int index = 0;
        for (int i = 1; i <= 4; ++i)
            if (window->menuItem("mnuRecentFile", i)->data().toString().toStdString() ==
                c.file.string())
                index = i;
        ASSERT_NE(index, 0);
        const std::size_t asked = prompt.asked.size();
        window->mnuRecentFile_Click(index);
        if (c.needsPermissions) fs::permissions(docs / "shared", fs::perms::owner_all);
        ASSERT_EQ(prompt.asked.size(), asked + 1);
        const std::string text = prompt.asked.back().text;
        EXPECT_NE(text.find(c.file.string() + "読み込み中にエラー発生"), std::string::npos) << text;
        EXPECT_EQ(d->GyoumuMei, title);
        EXPECT_EQ(d->DataFileName, inUse);
        EXPECT_EQ(caption(), shownCaption);
    }
}

// A data file opened from a shared folder and marked read-only: the edited
// title is stored into the data by the overwrite save, which cannot write
// the file. The edits are in no file, so closing, opening another file and
// new data still ask to save them; the file keeps what it held.
TEST_F(MainWindowTest, EditsWhoseSaveFailedAreStillAskedForBeforeTheyAreLetGo) {
    const fs::path file = sample("quay_wall");
    const fs::path other = sample("breakwater");
    ASSERT_TRUE(start());
    openByMenu(file);
    const std::string before = zuv::test::fileBytes(file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    binding->shown = "編集した業務名";
    EXPECT_FALSE(window->save_data_Click());
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_EQ(prompt.asked.back().text.rfind(file.string() + " 書き込み中にエラー発生", 0), 0u)
        << prompt.asked.back().text;
    EXPECT_TRUE(zuv::test::fileBytes(file) == before) << "the data file changed";

    const std::string question = "データが変更されています、保存しますか？";
    std::size_t asked = prompt.asked.size();
    prompt.push(PromptAnswer::Cancel);
    EXPECT_FALSE(window->close());
    ASSERT_EQ(prompt.asked.size(), asked + 1);
    EXPECT_EQ(prompt.asked.back().text, question);

    asked = prompt.asked.size();
    prompt.push(PromptAnswer::Cancel);
    openByMenu(other);
    ASSERT_EQ(prompt.asked.size(), asked + 1);
    EXPECT_EQ(prompt.asked.back().text, question);
    // Cancelled before the open dialog: its answer is left unused.
    ASSERT_EQ(desktop.openAnswers.size(), 1u);
    desktop.openAnswers.clear();
    EXPECT_EQ(d->DataFileName, file);
    EXPECT_EQ(binding->shown, "編集した業務名");

    asked = prompt.asked.size();
    prompt.push(PromptAnswer::Cancel);
    window->new_data_Click();
    ASSERT_EQ(prompt.asked.size(), asked + 1);
    EXPECT_EQ(prompt.asked.back().text, question);
    EXPECT_EQ(d->DataFileName, file);

    // Saved under another name at last: nothing is pending any more.
    fs::permissions(file, fs::perms::owner_all);
    desktop.saveAnswers.push_back(QString::fromStdString((docs / "edited.zuv").string()));
    ASSERT_TRUE(window->addsave_data_Click());
    EXPECT_TRUE(zuv::test::fileBytes(file) == before) << "the data file changed";
    asked = prompt.asked.size();
    openByMenu(other);
    EXPECT_EQ(prompt.asked.size(), asked);
    EXPECT_EQ(d->DataFileName, other);
    openByMenu(docs / "edited.zuv");
    EXPECT_EQ(d->GyoumuMei, "編集した業務名");
}

// The companion file's name taken by a folder: the overwrite save fails
// before either file changes, so the data file is not left newer than its
// companion while the engineer is told that nothing was saved.
TEST_F(MainWindowTest, ACompanionThatIsAFolderFailsTheSaveBeforeTheDataFileChanges) {
    const fs::path file = sample("quay_wall");
    ASSERT_TRUE(start());
    openByMenu(file);
    fs::remove(docs / "quay_wall.zud");
    fs::create_directory(docs / "quay_wall.zud");
    const std::string before = zuv::test::fileBytes(file);
    binding->shown = "編集した業務名";
    EXPECT_FALSE(window->save_data_Click());
    ASSERT_FALSE(prompt.asked.empty());
    const std::string told = prompt.asked.back().text;
    EXPECT_EQ(told.rfind(file.string() + " 書き込み中にエラー発生", 0), 0u) << told;
    EXPECT_NE(told.find((docs / "quay_wall.zud").string()), std::string::npos) << told;
    EXPECT_TRUE(zuv::test::fileBytes(file) == before) << "the data file changed";
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(docs))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"quay_wall.zud", "quay_wall.zuv"}));
}

// A save under a new name takes the data's settlement files along (X.FTW,
// X.FTR). A folder of the name one of them is to take refuses the whole save
// before anything is written: the engineer is told which path and that a
// folder of that name is there, the data keep the name they had, and
// neither the files of the new name nor the data's own files change.
TEST_F(MainWindowTest, ASaveUnderANewNameOntoAFolderOfASettlementFileNameSaysSo) {
    const fs::path file = sample("quay_wall");
    writeCp932(docs / "quay_wall.FTR", "2\r\n");
    writeCp932(docs / "quay_wall.FTW", "3\r\n");
    ASSERT_TRUE(start());
    openByMenu(file);
    for (const char* taken : {"copy.FTW", "copy.FTR"}) {
        SCOPED_TRACE(taken);
        fs::create_directory(docs / taken);
        const std::string before = zuv::test::fileBytes(file);
        prompt.asked.clear();
        desktop.saveAnswers.push_back(QString::fromStdString((docs / "copy.zuv").string()));
        EXPECT_FALSE(window->addsave_data_Click());
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].text,
                  (docs / "copy.zuv").string() + " 書き込み中にエラー発生\rファイル " +
                      (docs / taken).string() + " に書き込めません: 同じ名前のフォルダがあります");
        EXPECT_EQ(caption(), QStringLiteral("ゼフトラ2 -quay_wall"));
        EXPECT_EQ(zuv::test::fileBytes(file), before);
        EXPECT_EQ(zuv::test::fileBytes(docs / "quay_wall.FTW"), "3\r\n");
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(docs))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{taken, "quay_wall.FTR", "quay_wall.FTW",
                                                   "quay_wall.zud", "quay_wall.zuv"}));
        EXPECT_TRUE(fs::is_empty(docs / taken));
        fs::remove(docs / taken);
    }
}

// Rule passes that check the work folder is held while they run.
class FolderCheckingRebar : public RecordingRebar {
  public:
    explicit FolderCheckingRebar(fs::path work) : work_(std::move(work)) {}
    std::vector<bool> heldDuringRulePass;
    void Cal_RuleHaikin(MainContext& c, data::RebarLocation at) override {
        RecordingRebar::Cal_RuleHaikin(c, at);
        WorkFolderLock probe;
        heldDuringRulePass.push_back(!probe.take(work_));
    }

  private:
    fs::path work_;
};

TEST_F(MainWindowTest, ACalculationIntoAFolderAnotherHoldsIsRefusedNamingIt) {
    auto r = std::make_unique<FolderCheckingRebar>(work);
    FolderCheckingRebar* checking = r.get();
    rebarServices = std::move(r);
    ASSERT_TRUE(start());
    openByMenu(sample("breakwater_h11"));
    zuv::test::writeBytes(work / "K1.pdt", "the other calculation's report");
    {
        WorkFolderLock other;  // zuv-calc, say, writing into the same folder
        ASSERT_TRUE(other.take(work));
        const std::size_t asked = prompt.asked.size();
        window->mnuKeiChou_Click(1);
        const auto texts = textsFrom(asked);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), "作業フォルダ " + work.string() +
                                    " では他の計算が実行中です。\rその計算が終わってから計算して"
                                    "ください。");
        EXPECT_EQ(zuv::test::fileBytes(work / "K1.pdt"), "the other calculation's report");
        EXPECT_FALSE(fs::exists(work / "ChkSheet.pdt"));
        EXPECT_EQ(d->KeisanZumiFlag, 0);
        EXPECT_NE(window->cursor().shape(), Qt::WaitCursor);
    }
    // Free again: the rule-based command holds the folder through its rule
    // pass, between its two runs, and lets it go at the end.
    window->mnuKeiChou2_Click();
    ASSERT_FALSE(checking->heldDuringRulePass.empty());
    EXPECT_TRUE(std::all_of(checking->heldDuringRulePass.begin(),
                            checking->heldDuringRulePass.end(), [](bool held) { return held; }));
    EXPECT_EQ(d->KeisanZumiFlag, 1);
    WorkFolderLock after;
    EXPECT_TRUE(after.take(work));
}

// Opening a file, new data and the start of the window delete the reports
// and figures of earlier data from the work folder. While another
// calculation (zuv-calc, say) holds the folder, the reports there are that
// calculation's, written as it runs: they are left to it, where deleting
// them left it telling of files that were gone. Once it has let go, the
// next open deletes them as before.
TEST_F(MainWindowTest, OpeningAFileLeavesTheReportsOfACalculationHoldingTheFolder) {
    const std::vector<std::string> outputs{"K1.pdt", "K側Uti0.pzk"};
    const auto writeOutputs = [&] {
        for (const std::string& f : outputs) zuv::test::writeBytes(work / f, "the other run\r\n");
    };
    const auto present = [&] {
        int n = 0;
        for (const std::string& f : outputs) n += fs::exists(work / f);
        return n;
    };
    {
        WorkFolderLock other;
        ASSERT_TRUE(other.take(work));
        const std::pair<const char*, std::function<void()>> steps[] = {
            {"the start", [&] { ASSERT_TRUE(start()); }},
            {"an open", [&] { openByMenu(sample("quay_wall")); }},
            {"new data", [&] { window->new_data_Click(); }},
        };
        for (const auto& [step, run] : steps) {
            SCOPED_TRACE(step);
            writeOutputs();
            run();
            EXPECT_EQ(present(), 2);
        }
        EXPECT_EQ(d->DataFileName, fs::path());
    }
    writeOutputs();
    openByMenu(sample("breakwater"));
    EXPECT_EQ(present(), 0);
    // The window took the folder only to delete: it is free again.
    WorkFolderLock after;
    EXPECT_TRUE(after.take(work));
}

// A link planted under the lock file's name: no calculation can hold the
// folder (each is refused naming the link), so the reports of earlier data
// are deleted as ever, the link and what it leads to left alone.
TEST_F(MainWindowTest, ALinkUnderTheLockNameLeavesTheStartDeletingEarlierReports) {
    const fs::path outside = tmp / "outside.txt";
    zuv::test::writeBytes(outside, "kept");
    fs::create_symlink(outside, work / kWorkFolderLockName);
    zuv::test::writeBytes(work / "K1.pdt", "earlier\r\n");
    ASSERT_TRUE(start());
    EXPECT_FALSE(fs::exists(work / "K1.pdt"));
    for (const auto& a : prompt.asked)
        EXPECT_EQ(a.text.find(kWorkFolderLockName), std::string::npos) << a.text;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(work / kWorkFolderLockName)));
    EXPECT_EQ(zuv::test::fileBytes(outside), "kept");
}

// The window of an engineer (the other account) whose work folder is shared
// with a colleague (the superuser) and has the sticky bit, as /tmp has. New
// data deletes the reports and figures of earlier data, and among them is a
// report of the colleague's, which only the colleague may delete: none is
// deleted, and the engineer is told which file stands in the way, whose it
// is and to ask its owner. New data used to delete the engineer's reports
// before it, then stop at the colleague's, "Operation not permitted",
// leaving half a set.
TEST_F(MainWindowTest, NewDataInASharedFolderDeletesNoReportWhenOneIsAColleagues) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    ASSERT_TRUE(start());
    fs::permissions(work, fs::perms(01777));
    const std::vector<std::string> engineers = {"ChkSheet.pdt", "K1.pdt", "KM1.pzk"};
    for (const std::string& f : engineers) {
        zuv::test::writeBytes(work / f, "the engineer's\r\n");
        ASSERT_EQ(::chown((work / f).c_str(), zuv::test::kOtherUser, zuv::test::kOtherUser), 0);
    }
    zuv::test::writeBytes(work / "K2.pdt", "the colleague's\r\n");
    const std::size_t asked = prompt.asked.size();
    {
        // The window acts as the engineer while the command runs.
        struct AsEngineer {
            const bool changed = ::seteuid(zuv::test::kOtherUser) == 0;
            ~AsEngineer() {
                if (changed) { EXPECT_EQ(::seteuid(0), 0); }
            }
        } engineer;
        ASSERT_TRUE(engineer.changed);
        window->menuItem("new_data")->trigger();
    }
    const auto texts = textsFrom(asked);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(prompt.asked.back().icon, PromptIcon::Exclamation);
    EXPECT_EQ(texts[0], "ファイル " + (work / "K2.pdt").string() +
                            " を削除できません: このファイルはユーザー root のもので、共有フォルダ"
                            "（スティッキービット付き）にあるため、他のユーザーは削除できません。"
                            "root に削除を依頼してください（作業フォルダの中はまだ何も変えていませ"
                            "ん）");
    for (const std::string& f : engineers)
        EXPECT_EQ(zuv::test::fileBytes(work / f), "the engineer's\r\n") << f;
    EXPECT_EQ(zuv::test::fileBytes(work / "K2.pdt"), "the colleague's\r\n");
    // The window took the folder only to delete: it is free again.
    WorkFolderLock after;
    EXPECT_TRUE(after.take(work));
    if (const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR"); !dir.isEmpty()) {
        // The message as the engineer's box shows it.
        const auto shown =
            QtPrompt(QString::fromUtf8(kAppTitle), window.get()).makeBox(prompt.asked.back());
        shown->show();
        QApplication::processEvents();
        shown->grab().save(QString::fromUtf8(dir) + "/colleagues_report_refused.png");
    }
}

}  // namespace
}  // namespace zuv::ui::main::test
