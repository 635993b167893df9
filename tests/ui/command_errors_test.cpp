// Errors of any kind that end a command of the windows: an exception that
// left a menu item's or a button's slot would leave the event loop and end
// the program with the engineer's unsaved data. Each is told, naming the file
// and the cause, the data stay as they were and the window goes on.
#include <sys/resource.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include "data/report_file.h"
#include "main_window_fixture.h"
#include "platform/clock.h"
#include "ui/dialogs/detail_dialog.h"
#include "ui/viewer/viewer_window.h"

namespace zuv::ui::main::test {
namespace {

// The address space the process takes now, in bytes (VmSize).
std::size_t addressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
    return 0;
}

// The memory of a machine that is nearly taken: the process may take `room`
// bytes more than it has, until the end of the scope.
class ScarceMemory {
  public:
    explicit ScarceMemory(std::size_t room) {
        getrlimit(RLIMIT_AS, &kept_);
        const std::size_t inUse = addressSpaceInUse();
        rlimit scarce = kept_;
        scarce.rlim_cur = inUse + room;
        active_ =
            inUse > 0 && (kept_.rlim_cur == RLIM_INFINITY || scarce.rlim_cur < kept_.rlim_cur);
        if (active_) setrlimit(RLIMIT_AS, &scarce);
    }
    ~ScarceMemory() {
        if (active_) setrlimit(RLIMIT_AS, &kept_);
    }
    bool active() const { return active_; }

  private:
    rlimit kept_{};
    bool active_ = false;
};

// A spreadsheet saved as CSV with its empty rows: ",\r\n" to the size a load
// file may have (16 MB), some 5.6 million lines. Each line read takes its own
// string, a few hundred megabytes together.
void writeEmptyRows(const fs::path& file, std::size_t bytes) {
    std::string rows;
    rows.reserve(bytes);
    while (rows.size() + 3 <= bytes) rows += ",\r\n";
    zuv::test::writeBytes(file, rows);
}

// The load-file import of a file whose lines the memory left cannot hold:
// the error (std::bad_alloc) is no error of the system's own kind, and it left
// the menu command and ended the program. It is told naming the file and the
// cause; no load file is taken and the window goes on.
TEST_F(MainWindowTest, ALoadFileImportThatRunsOutOfMemoryIsToldAndTheWindowGoesOn) {
    ASSERT_TRUE(start());
    const fs::path big = docs / "sheet.csv";
    writeEmptyRows(big, (16u << 20) - 64);
    const std::string title = d->GyoumuMei;
    desktop.openAnswers.push_back(QString::fromStdString(big.string()));
    const std::size_t before = prompt.asked.size();
    {
        ScarceMemory scarce(128u << 20);
        ASSERT_TRUE(scarce.active());
        window->menuItem("Kaju_import")->trigger();
    }
    const auto told = textsFrom(before);
    ASSERT_FALSE(told.empty());
    EXPECT_NE(told.back().find(big.string() + "読み込み中にエラー発生"), std::string::npos)
        << told.back();
    EXPECT_NE(told.back().find("メモリが足りません"), std::string::npos) << told.back();
    EXPECT_TRUE(d->KajuuFileName.empty());
    EXPECT_EQ(d->GyoumuMei, title);
    // The window goes on: a load file it can read is taken.
    const fs::path good = fs::path(ZUV_FIXTURE_DIR) / "exchange" / "kajuu_one_room.csv";
    desktop.openAnswers.push_back(QString::fromStdString(good.string()));
    window->menuItem("Kaju_import")->trigger();
    EXPECT_EQ(d->KajuuFileName, good);
}

// A part of the window that fails with an error of any kind (a container's
// index, a length, memory): the binding of the pages stands for them here.
class FailingBinding : public TitleBinding {
  public:
    using TitleBinding::TitleBinding;
    bool armed = false;
    bool GetValue(GetMode mode) override {
        if (armed)
            throw std::out_of_range(
                "vector::_M_range_check: __n (which is 7) >= this->size() (which is 7)");
        return TitleBinding::GetValue(mode);
    }
    bool ChkValue() override {
        if (armed) throw std::length_error("basic_string::_M_create");
        return TitleBinding::ChkValue();
    }
    bool ChkStorable() override {
        if (armed)
            throw std::out_of_range(
                "vector::_M_range_check: __n (which is 7) >= this->size() (which is 7)");
        return TitleBinding::ChkStorable();
    }
};

struct Command {
    const char* item;
    int index;
    const char* cause;  // what the failing binding throws in it
};

// The window started with a binding that fails once it is armed.
class FailingBindingTest : public MainWindowTest {
  protected:
    FailingBinding* failing = nullptr;
    bool startFailing() {
        makeBinding = [this](MainContext& c) -> std::unique_ptr<InputBinding> {
            auto b = std::make_unique<FailingBinding>(c);
            failing = b.get();
            return b;
        };
        if (!start()) return false;
        binding = failing;
        return true;
    }
};

class CommandErrorTest : public FailingBindingTest,
                         public ::testing::WithParamInterface<Command> {};

// Every command of the File menu, the hand-over and the toolbar's file
// buttons: the error is told (critical, the window's title, the cause), no
// file is written, the data keep their name and values, and the window goes on
// to the next command.
TEST_P(CommandErrorTest, AnErrorOfAnyKindIsToldAndTheWindowGoesOn) {
    ASSERT_TRUE(startFailing());
    openByMenu(sample("quay_wall"));
    ASSERT_EQ(d->DataFileName, docs / "quay_wall.zuv");
    const fs::path dataFile = d->DataFileName;
    const std::string bytes = zuv::test::fileBytes(dataFile);
    const std::string title = d->GyoumuMei;
    const auto files = std::distance(fs::directory_iterator(docs), fs::directory_iterator());
    desktop.openAnswers.push_back(QString::fromStdString(dataFile.string()));
    desktop.saveAnswers.push_back(QString::fromStdString((docs / "other.zuv").string()));

    failing->armed = true;
    const std::size_t before = prompt.asked.size();
    const QString name = GetParam().index == kNoIndex ? QString::fromUtf8(GetParam().item)
                                                      : QStringLiteral("%1(%2)")
                                                            .arg(QString::fromUtf8(GetParam().item))
                                                            .arg(GetParam().index);
    QAction* command = window->findChild<QAction*>(name);
    ASSERT_NE(command, nullptr) << name.toStdString();
    command->trigger();
    failing->armed = false;

    ASSERT_GT(prompt.asked.size(), before);
    const PromptRequest& told = prompt.asked.back();
    EXPECT_EQ(told.icon, PromptIcon::Critical);
    EXPECT_EQ(told.title, kAppTitle);
    EXPECT_NE(told.text.find(GetParam().cause), std::string::npos) << told.text;
    EXPECT_EQ(d->DataFileName, dataFile);
    EXPECT_EQ(d->GyoumuMei, title);
    EXPECT_EQ(zuv::test::fileBytes(dataFile), bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(docs), fs::directory_iterator()), files);
    EXPECT_TRUE(desktop.started.empty());
    // The window goes on: the data are saved as they stand.
    binding->shown = "続けて保存";
    EXPECT_TRUE(window->save_data_Click());
    EXPECT_NE(zuv::test::fileBytes(dataFile), bytes);
}

const char* const kIndex = "vector::_M_range_check";
const char* const kLength = "basic_string::_M_create";

INSTANTIATE_TEST_SUITE_P(
    FileCommands, CommandErrorTest,
    ::testing::Values(Command{"new_data", kNoIndex, kIndex}, Command{"open_data", kNoIndex, kIndex},
                      Command{"save_data", kNoIndex, kIndex},
                      Command{"addsave_data", kNoIndex, kIndex}, Command{"data_import", 0, kIndex},
                      Command{"data_import", 1, kIndex}, Command{"mnu不等", kNoIndex, kLength},
                      Command{"mnuRecentFile", 1, kIndex}, Command{"Toolbar2", 1, kIndex},
                      Command{"Toolbar2", 2, kIndex}, Command{"Toolbar2", 3, kIndex}));

// Closing the window when the question whether the data changed, or the
// save, meets such an error: it is told and the window stays open with the
// data, as after a save that did not complete.
TEST_F(FailingBindingTest, AClosingThatMeetsAnErrorKeepsTheWindowOpen) {
    ASSERT_TRUE(startFailing());
    window->show();
    failing->shown = "閉じる前の編集";
    failing->armed = true;
    const std::size_t before = prompt.asked.size();
    EXPECT_FALSE(window->close());
    failing->armed = false;
    ASSERT_EQ(prompt.asked.size(), before + 1);
    EXPECT_EQ(prompt.asked.back().icon, PromptIcon::Critical);
    EXPECT_NE(prompt.asked.back().text.find(kIndex), std::string::npos);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(failing->shown, "閉じる前の編集");
}

}  // namespace
}  // namespace zuv::ui::main::test

namespace zuv::ui::viewer {
namespace {

namespace fs = std::filesystem;

// A report the memory left cannot hold (a file of empty lines, each line read
// taking its own string): the refresh command lists it as unreadable, saying
// why, and shows the others; the error left the menu item and ended the
// viewer.
TEST(ViewerCommandErrorTest, ARefreshThatRunsOutOfMemoryListsTheReportAsUnreadable) {
    zuv::test::TempDir work;
    const FixedClock clock(DateTime{2026, 12, 14, 8, 0, 0});
    {
        data::ReportFile r(work.path(), "K2.pdt", "設計荷重", clock);
        r.heading(0, "設計荷重");
        r.block("2行.pfm");
        r.field(1, 8, 2, 18.78);
        r.close();
    }
    ScriptedPrompt prompt;
    ViewerWindow viewer(work.path(), prompt);
    viewer.openAll();
    ASSERT_EQ(viewer.reports().size(), 1u);
    std::string lines;
    lines.reserve(16u << 20);
    while (lines.size() + 2 <= (16u << 20)) lines += "\r\n";
    zuv::test::writeBytes(work / "Z.pdt", lines);
    lines.clear();
    lines.shrink_to_fit();
    auto* refresh = viewer.findChild<QAction*>(QStringLiteral("refreshAction"));
    ASSERT_NE(refresh, nullptr);
    {
        zuv::ui::main::test::ScarceMemory scarce(128u << 20);
        ASSERT_TRUE(scarce.active());
        refresh->trigger();
    }
    ASSERT_EQ(viewer.reports().size(), 2u);
    ASSERT_EQ(viewer.tree()->topLevelItemCount(), 2);
    const QTreeWidgetItem* unread = viewer.tree()->topLevelItem(1);
    EXPECT_TRUE(unread->text(0).startsWith(QStringLiteral("Z.pdt")));
    EXPECT_TRUE(unread->text(0).contains(QStringLiteral("読めません")));
    EXPECT_TRUE(unread->toolTip(0).contains(QStringLiteral("メモリが足りません")));
    EXPECT_EQ(viewer.currentReport(), 0);
}

}  // namespace
}  // namespace zuv::ui::viewer

namespace zuv::ui::dialogs {
namespace {

const ControlSpec kTwoValues[] = {
    {"T", 0, ControlKind::TextBox, "", kNoIndex, {120, 120, 1200, 285}, ""},
    {"T", 1, ControlKind::TextBox, "", kNoIndex, {120, 480, 1200, 285}, ""},
    {"cmdOK", kNoIndex, ControlKind::Button, "", kNoIndex, {120, 840, 900, 375}, "OK"},
    {"cmdCancel", kNoIndex, ControlKind::Button, "", kNoIndex, {1140, 840, 900, 375}, "ｷｬﾝｾﾙ"},
};

// A detail dialog whose store meets an error of the standard library after
// it stored its first value (a list that could not grow).
class TwoValueDialog : public DetailDialog {
  public:
    TwoValueDialog(data::DesignData& d, Prompt& prompt)
        : DetailDialog(d, "二つの値", 2400, 1500, kTwoValues, prompt, nullptr) {
        numberBox(box("T", 0), 2, "値1");
        numberBox(box("T", 1), 2, "値2");
        connectButtons("cmdOK", "cmdCancel");
    }

  protected:
    std::optional<Refusal> check() const override { return std::nullopt; }
    void store() override {
        put(d_.SikiiTi, number("T", 0));
        throw std::length_error("vector::_M_realloc_insert");
    }
};

// OK of a detail dialog that meets such an error: it left the button's
// handler and ended the program. It is told under the dialog's title, the
// value stored before the error is taken back, and the dialog stays open
// with the entries as typed.
TEST(DetailDialogErrorTest, AnErrorOfTheStoreLeavesTheDataAsTheyWereAndTheDialogOpen) {
    auto d = data::makeDesignData();
    d->SikiiTi = 0.9;
    d->MiHozonFlag = 0;
    ScriptedPrompt prompt;
    TwoValueDialog dialog(*d, prompt);
    dialog.show();
    dialog.box("T", 0)->setText("0.75");
    dialog.controls().as<QPushButton>("cmdOK")->click();
    EXPECT_EQ(d->SikiiTi, 0.9);
    EXPECT_EQ(d->MiHozonFlag, 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.box("T", 0)->text(), QStringLiteral("0.75"));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Critical);
    EXPECT_EQ(prompt.asked[0].title, "二つの値");
    EXPECT_NE(prompt.asked[0].text.find("vector::_M_realloc_insert"), std::string::npos);
}

}  // namespace
}  // namespace zuv::ui::dialogs
