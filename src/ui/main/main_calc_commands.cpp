// The calculation commands of the main window: 自動配筋, 修正配筋 and
// 自動配筋ルール付加. The calculation itself is the headless chain
// (design/calc_driver.h); the window is its front end: the input checks and
// the binding, the save before the run, the hourglass and the commands that a
// run enables or disables.
#include <QApplication>

#include "design/calc_driver.h"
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
        w_.binding_->GetValue(GetMode::Store);
        w_.afterSetValue();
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

bool MainWindow::runCalculation(int index) {
    CalcFrontEnd frontEnd(*this);
    const auto kind = index == 1 ? design::CalcKind::Automatic : design::CalcKind::Corrected;
    design::CalcResult r;
    try {
        r = design::RunCalculation(d_, kind, frontEnd, services_.prompt, services_.clock);
    } catch (const std::exception& e) {
        // Whatever stopped the run, nothing it wrote is presented as results.
        unsetCursor();
        d_.KeisanZumiFlag = 0;
        d_.HaikinKekkaFlag = 0;
        if (d_.RuleHaikinPass != 0) d_.RuleHaikinPass = -1;
        setResultCommands(false, false);
        inform(PromptIcon::Critical, e.what());
        return false;
    }
    if (r.status == design::CalcStatus::InputListOnly) {
        // The input list was written, the reports of the method are not part
        // of this build: no rebar results, and the engineer is told so.
        if (d_.RuleHaikinPass != 0) d_.RuleHaikinPass = -1;
        inform(PromptIcon::Information, "入力項目一覧(ChkSheet.pdt)を出力しました。\r" + r.message);
    }
    return r.status == design::CalcStatus::Calculated;
}

void MainWindow::mnuKeiChou_Click(int index) { runCalculation(index); }

void MainWindow::mnuKeiChou2_Click() {
    if (!parts_.rebar->hasRulePass()) {
        inform(PromptIcon::Information,
               "自動配筋ルール付加は、この版ではまだ使用できません。\r"
               "自動配筋または修正配筋をご使用ください。");
        return;
    }
    d_.RuleHaikinPass = 1;
    const bool first = runCalculation(1);
    if (!first || d_.RuleHaikinPass == -1) {
        d_.RuleHaikinPass = 0;
        return;
    }
    for (int bno : RuleHaikinOrder(d_.Shitsusuu(2)))
        parts_.rebar->Cal_RuleHaikin(*context_, bno, 0);
    d_.RuleHaikinPass = 2;
    runCalculation(2);
    d_.RuleHaikinPass = 0;
}

std::vector<int> RuleHaikinOrder(int rooms) {
    std::vector<int> order;
    auto run = [&order](int first, int last, int step) {
        for (int b = first; b <= last; b += step) order.push_back(b);
    };
    // Side walls, odd layers; partition walls; bottom slab; side walls, even
    // layers; bottom slab.
    run(1, 29, 4);
    run(3, 31, 4);
    for (int b : {43, 45, 44, 46}) order.push_back(b);
    for (int k = 0; k < rooms; ++k) order.push_back(53 + 4 * k);
    for (int k = 0; k < rooms; ++k) order.push_back(51 + 4 * k);
    run(2, 30, 4);
    run(4, 32, 4);
    for (int k = 0; k < rooms; ++k) order.push_back(54 + 4 * k);
    for (int k = 0; k < rooms; ++k) order.push_back(52 + 4 * k);
    return order;
}

}  // namespace zuv::ui::main
