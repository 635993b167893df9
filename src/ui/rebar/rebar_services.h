// The rebar side of the main window: the rebar-edit page built into the page
// set ST5, the rule pass of 自動配筋ルール付加 and the fatigue summary Form4
// after a limit-state calculation of a breakwater.
#pragma once

#include <functional>
#include <memory>

#include "design/rebar_rules/bar_editor.h"
#include "ui/main/main_parts.h"
#include "ui/rebar/rebar_page.h"

class QDialog;

namespace zuv::ui::rebar {

class RebarPageServices : public main::RebarServices {
  public:
    void afterBuild(main::MainContext& c) override;
    void mnuHEdit_Click(main::MainContext& c) override;
    bool hasRulePass() const override { return true; }
    void Cal_RuleHaikin(main::MainContext& c, data::RebarLocation at) override;
    void showFatigueSummary(main::MainContext& c) override;

    // The page, once built.
    RebarEditPage* page() const { return page_; }

    // How a modal dialog is run: exec() unless a test looks at it instead.
    std::function<void(QDialog&)> runModal;
    // The bar editor Form1 for the check point handed over by the page; by
    // default barEditor().
    std::function<void(main::MainContext&)> openBarEditor;

    // Form1 "配筋編集" for the check point handed over (KentouTenNo,
    // KentouMen, KentouSpan, KentouBunkatsu): modal with the main window as
    // owner; its OK enables 修正配筋 and colours the check point's button.
    void barEditor(main::MainContext& c);

  private:
    // The list positions of the bar limits Combo2 (lower) and Combo1 (upper)
    // of the input page, or the data's while the page does not have them.
    std::pair<int, int> barLimits(const main::MainContext& c) const;

    RebarEditPage* page_ = nullptr;               // owned by the page set ST5
    design::rules::BarEditorForm barEditorForm_;  // Form1's variables for the whole run
};

std::unique_ptr<main::RebarServices> makeRebarPageServices();

}  // namespace zuv::ui::rebar
