// The main window as the tests drive it: a program folder with the shipped
// tables, a work folder, a settings file, scripted message boxes, a desktop
// whose dialogs and programs the test answers, and a binding with one edit
// box (the project title) standing in for the input pages.
#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/prompt.h"
#include "screenshot.h"
#include "support/temp_dir.h"
#include "ui/main/app_identity.h"
#include "ui/main/desktop.h"
#include "ui/main/main_parts.h"
#include "ui/main/main_window.h"
#include "ui/main/scripted_desktop.h"
#include "ui/main/settings_store.h"
#include "ui/platform/qt_prompt.h"

namespace zuv::ui::main::test {

namespace fs = std::filesystem;

// The desktop of a test: dialogs answered from queues, programs and
// documents recorded.
using FakeDesktop = ScriptedDesktop;

// One input box bound to the project title (GyoumuMei): what the engineer
// types is `shown`; GetValue and SetValue follow the binding's contract.
class TitleBinding : public InputBinding {
  public:
    explicit TitleBinding(MainContext& c) : c_(c), model_(makeModelBinding(c)) {}
    std::string shown;
    bool inputError = false;
    int chkCalls = 0;

    bool GetValue(GetMode mode) override {
        const bool differs = shown != c_.d.GyoumuMei;
        if (mode == GetMode::Store) c_.d.GyoumuMei = shown;
        return mode == GetMode::Compare && differs;
    }
    void SetValue() override {
        shown = c_.d.GyoumuMei;
        model_->SetValue();
    }
    bool ChkValue() override {
        ++chkCalls;
        if (inputError) c_.prompt.message(PromptIcon::Exclamation, "入力エラー", "入力エラーです");
        return inputError;
    }
    data::ControlSnapshot controlSnapshot() override { return model_->controlSnapshot(); }
    int lowerBarLimitShown() override { return model_->lowerBarLimitShown(); }

  private:
    MainContext& c_;
    std::unique_ptr<InputBinding> model_;
};

// Rebar services that record the rule pass.
class RecordingRebar : public RebarServices {
  public:
    bool rulePass = true;
    std::vector<int> ruleCalls;
    int fatigueSummaries = 0;
    void mnuHEdit_Click(MainContext& c) override { frame_->mnuHEdit_Click(c); }
    bool hasRulePass() const override { return rulePass; }
    void Cal_RuleHaikin(MainContext&, data::RebarLocation at) override {
        EXPECT_EQ(at.set, 0);
        ruleCalls.push_back(at.loc);
    }
    void showFatigueSummary(MainContext&) override { ++fatigueSummaries; }

  private:
    std::unique_ptr<RebarServices> frame_ = makeFrameRebarServices();
};

inline void writeCp932(const fs::path& file, const std::string& text) {
    zuv::test::writeBytes(file, toCp932(text));
}

// The text of the box `box` as the window shows it (saved as the picture
// `picture`), closed with its button `button`, which answers `answer`.
inline QString shownAndClosed(const PromptRequest& box, QMessageBox::StandardButton button,
                              PromptAnswer answer, const char* picture) {
    QtPrompt shown(QString::fromUtf8(kAppTitle));
    QString seen;
    QTimer::singleShot(0, [&] {
        auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(b, nullptr);
        seen = b->text();
        ui::test::saveScreenshot(b->grab(), QString::fromUtf8(picture));
        b->button(button)->click();
    });
    EXPECT_EQ(shown.ask(box), answer);
    return seen;
}

class MainWindowTest : public ::testing::Test {
  protected:
    zuv::test::TempDir tmp;
    fs::path program = tmp / "program";
    fs::path work = tmp / "work";
    fs::path docs = tmp / "docs";
    ScriptedPrompt prompt;
    FakeDesktop desktop;
    std::unique_ptr<SettingsStore> settings;
    FixedClock clock{DateTime{2026, 12, 12, 10, 30, 0}};
    std::unique_ptr<data::DesignData> d = data::makeDesignData();
    std::unique_ptr<MainWindow> window;
    TitleBinding* binding = nullptr;
    RecordingRebar* rebar = nullptr;
    // The input pages the window is built with (the frame's own by default).
    std::function<std::unique_ptr<InputPages>()> makePages = makeFramePages;
    // The rebar services start() builds the window with: the recording ones
    // (`rebar`) unless a test sets its own here.
    std::unique_ptr<RebarServices> rebarServices;
    // The binding start() builds the window with: the title binding
    // (`binding`) unless a test sets its own here.
    std::function<std::unique_ptr<InputBinding>(MainContext&)> makeBinding;
    // What happens between building the window and its Form_Load, when set.
    std::function<void()> beforeLoad;
    // When start() has the captions of the page sets fitted.
    LabelFit labelFit = LabelFit::WhenShown;
    // The desktop start() builds the window with instead of `desktop`, when
    // a test sets one.
    Desktop* desktopInUse = nullptr;

    void SetUp() override {
        fs::create_directories(program);
        fs::create_directories(work);
        fs::create_directories(docs);
        for (const char* f : {"Khyo.new", "NewTek.Dat", "NewTekTCVN.Dat", "SYSVER.DAT"})
            fs::copy_file(fs::path(ZUV_RESOURCE_DIR) / f, program / f);
        settings = std::make_unique<SettingsStore>(
            QString::fromStdString((tmp / "config" / "Zuv_win.conf").string()));
    }

    void TearDown() override {
        if (window) {
            // Leaving the test is no question of the engineer's.
            window->data().MiHozonFlag = 0;
            window->data().HaikinHenshuuFlag = 0;
            if (binding) binding->shown = window->data().GyoumuMei;
            window->close();
        }
        window.reset();
    }

    // Builds the window and runs Form_Load; false when the load ended the program.
    bool start() {
        d->AppPath = work;
        d->ProgramPath = program;
        MainParts parts;
        parts.pages = makePages();
        if (makeBinding) {
            parts.binding = makeBinding;
        } else {
            parts.binding = [this](MainContext& c) -> std::unique_ptr<InputBinding> {
                auto b = std::make_unique<TitleBinding>(c);
                binding = b.get();
                return b;
            };
        }
        if (rebarServices) {
            parts.rebar = std::move(rebarServices);
        } else {
            auto r = std::make_unique<RecordingRebar>();
            rebar = r.get();
            parts.rebar = std::move(r);
        }
        parts.labelFit = labelFit;
        window = std::make_unique<MainWindow>(
            *d, MainServices{prompt, desktopInUse ? *desktopInUse : desktop, *settings, clock},
            std::move(parts));
        if (beforeLoad) beforeLoad();
        return window->Form_Load();
    }

    // A bundled sample copied into the documents folder (with its companion).
    fs::path sample(const std::string& base, const std::string& as = "") {
        const std::string name = as.empty() ? base : as;
        fs::copy_file(fs::path(ZUV_SAMPLE_DIR) / (base + ".zuv"), docs / (name + ".zuv"),
                      fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(ZUV_SAMPLE_DIR) / (base + ".zud"), docs / (name + ".zud"),
                      fs::copy_options::overwrite_existing);
        return docs / (name + ".zuv");
    }

    void openByMenu(const fs::path& file) {
        desktop.openAnswers.push_back(QString::fromStdString(file.string()));
        window->open_data_Click();
    }

    // The window started, `file` opened, saved with results (its companion
    // then says so) and opened again through 開く.
    void openSavedWithResults(const fs::path& file) {
        ASSERT_TRUE(start());
        openByMenu(file);
        d->HaikinKekkaFlag = 1;
        ASSERT_TRUE(window->save_data_Click());
        openByMenu(file);
    }

    QString caption() const { return window->windowTitle(); }
    bool enabled(const std::string& item, int index = kNoIndex) const {
        return window->menuItem(item, index)->isEnabled();
    }
    // The texts of the boxes shown since `from`.
    std::vector<std::string> textsFrom(std::size_t from) const {
        std::vector<std::string> t;
        for (std::size_t i = from; i < prompt.asked.size(); ++i) t.push_back(prompt.asked[i].text);
        return t;
    }
    // A program beside the main program (its file only: the desktop of the
    // test starts nothing).
    void placeProgram(const char* name) { zuv::test::writeBytes(program / name, "#!/bin/sh\n"); }
};

}  // namespace zuv::ui::main::test
