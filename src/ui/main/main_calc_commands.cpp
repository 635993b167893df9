// The calculation commands of the main window: 自動配筋, 修正配筋 and
// 自動配筋ルール付加. The calculation itself is the headless chain
// (design/calc_driver.h); the window is its front end: the input checks and
// the binding, the save before the run, the hourglass and the commands that a
// run enables or disables.
#include <QApplication>

#include "data/codes.h"
#include "design/calc_driver.h"
#include "design/rebar_rules/rule_haikin.h"
#include "platform/runtime_error.h"
#include "ui/main/app_identity.h"
#include "ui/main/main_window.h"

namespace zuv::ui::main {

class MainWindow::CalcFrontEnd : public design::CalcFrontEnd {
  public:
    explicit CalcFrontEnd(MainWindow& w) : w_(w) {}

    bool inputError() override { return w_.binding_->ChkValue(); }
    bool controlsChanged() override { return w_.binding_->GetValue(GetMode::Compare); }
    void storeControls() override {
        // A run that stops before its reports (a member too thin) leaves
        // the last reports with data that are no longer theirs.
        if (w_.controlsDifferFromData()) w_.inputsStoredAfterCalculation_ = true;
        if (w_.dataChangedSinceReports()) w_.storedAfterReports_ = true;
        // The pages then show what the run takes, each value rounded to its
        // unit as it was stored, as they do after a save.
        if (!w_.binding_->GetValue(GetMode::Store)) w_.binding_->SetValue();
        // The bars are chosen from the table of the data's series; without it
        // the run stops before it writes or deletes anything.
        if (!w_.afterSetValue())
            throw RuntimeError(ErrorKind::FileError,
                               "鉄筋の規格の配筋テーブルが読み込めないため、計算できません");
    }
    void saveData() override {
        // Saving first may be cancelled or fail; the data then count as not
        // saved, as after the answer No, so closing still asks.
        if (!w_.save_data_Click()) w_.d_.MiHozonFlag = 1;
    }
    void setBusy(bool busy) override {
        if (busy) {
            w_.setCursor(Qt::WaitCursor);
            // The hourglass is painted; no click reaches a command meanwhile.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        } else {
            w_.unsetCursor();
        }
    }
    void setEditingEnabled(bool on) override { w_.setResultCommands(on, on); }
    void showFatigueSummary(data::DesignData&) override {
        w_.parts_.rebar->showFatigueSummary(*w_.context_);
    }
    data::ControlSnapshot controls(const data::DesignData&) override {
        return w_.binding_->controlSnapshot();
    }
    int lowerBarLimitShown(const data::DesignData&) override {
        return w_.binding_->lowerBarLimitShown();
    }

  private:
    MainWindow& w_;
};

// The run shows its own messages (an error of any kind as 計算中止, with the
// results marked absent), each with the work folder let go; the window only
// tells whether bars were chosen.
bool MainWindow::runCalculation(int index, WorkFolderLock& lock) {
    CalcFrontEnd frontEnd(*this);
    const auto kind = index == 1 ? design::CalcKind::Automatic : design::CalcKind::Corrected;
    // The first pass of the rule-based arrangement keeps the work folder for
    // the second; any other run lets it go when it ends.
    const design::CalcResult r =
        design::RunCalculation(d_, kind, frontEnd, services_.prompt, services_.clock, lock);
    // A run that went on past its questions has replaced or cleared the
    // results and reset the apply-to-all panel (its undo of a row applied
    // before the run would bring back the bars of the run before). Between
    // the two runs of the rule-based arrangement the page stays as it is.
    if (r.status != design::CalcStatus::Stopped && r.status != design::CalcStatus::FolderBusy &&
        d_.RuleHaikinPass != data::codes::RuleHaikinKbn::Ikkaime)
        showResultsOnRebarPage();
    if (r.status == design::CalcStatus::Calculated) {
        // The reports of the work folder are those of the data as they are.
        storedAfterReports_ = false;
        inputsStoredAfterCalculation_ = false;
        miHozonAtReports_ = d_.MiHozonFlag;
    }
    return r.status == design::CalcStatus::Calculated;
}

void MainWindow::mnuKeiChou_Click(int index) {
    WorkFolderLock lock;
    runCalculation(index, lock);
}

void MainWindow::mnuKeiChou2_Click() {
    if (!parts_.rebar->hasRulePass()) {
        inform(PromptIcon::Information,
               "自動配筋ルール付加は、この版ではまだ使用できません。\r"
               "自動配筋または修正配筋をご使用ください。");
        return;
    }
    // Both runs hold the work folder, and the rule pass between them; it is
    // free again when the command ends, however it ends.
    WorkFolderLock lock;
    // An error of the rules between the two runs ends the command as an
    // error of a run does (told as 計算中止, the results absent, the work
    // folder let go first), never the window.
    CalcFrontEnd frontEnd(*this);
    const auto r = design::rules::RunRuleHaikinCommandCaught(
        d_, frontEnd, services_.prompt, lock,
        [this, &lock](design::CalcKind kind) {
            return runCalculation(kind == design::CalcKind::Automatic ? 1 : 2, lock);
        },
        [this](int bno) {
            parts_.rebar->Cal_RuleHaikin(*context_, {bno, data::HoukouKbn::Hyoujun});
            return design::rules::RuleHaikinResult{};
        });
    // The first run left the rebar page as it was: without results now, it
    // gives way as after a run that failed.
    if (r.rulesFailed) showResultsOnRebarPage();
}

}  // namespace zuv::ui::main
