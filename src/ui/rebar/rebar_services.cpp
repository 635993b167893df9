#include "ui/rebar/rebar_services.h"

#include <QComboBox>
#include <QTabWidget>

#include "design/rebar_rules/rule_haikin.h"
#include "ui/dialogs/option_dialogs.h"
#include "ui/input_pages/pages.h"
#include "ui/rebar/bar_editor_dialog.h"
#include "ui/rebar/fatigue_summary.h"

namespace zuv::ui::rebar {

void RebarPageServices::afterBuild(main::MainContext& c) {
    QTabWidget* st5 = c.commands.pageSet("ST5");
    if (!st5) return;
    RebarPageHost host;
    host.inputChanged = [&c] { return c.commands.inputsChangedSinceCalculation(); };
    host.hideInputPages = [&c] {
        for (const char* name : {"ST1", "ST2", "ST3", "ST4", "ST6"})
            if (QTabWidget* t = c.commands.pageSet(name)) t->setVisible(false);
    };
    host.barLimits = [this, &c] { return barLimits(c); };
    host.openBarEditor = [this, &c] {
        if (openBarEditor)
            openBarEditor(c);
        else
            barEditor(c);
    };
    page_ = new RebarEditPage(c.d, c.prompt, st5, c.controls, std::move(host));
    // The structure switch ran before this page existed: its note follows
    // the structure shown now.
    if (c.controls.find("O係防", 1)) input_pages::ShowRoomANote(c);
}

std::pair<int, int> RebarPageServices::barLimits(const main::MainContext& c) const {
    const auto* lower = qobject_cast<QComboBox*>(c.controls.find("Combo2"));
    const auto* upper = qobject_cast<QComboBox*>(c.controls.find("Combo1"));
    if (lower && upper) return {lower->currentIndex(), upper->currentIndex()};
    return {c.d.TekkinKagen, c.d.TekkinJougen};
}

void RebarPageServices::barEditor(main::MainContext& c) {
    BarEditorDialog::Host host;
    // Form3 is modal without an owner, on top of the editor.
    host.shearDialog = [](data::DesignData& d, Prompt& prompt) {
        dialogs::showShearReinforcementDialog(nullptr, d, prompt);
    };
    host.afterOk = [this, &c] {
        c.commands.setCorrectedEnabled(true);
        if (page_) page_->afterBarEditor();
    };
    BarEditorDialog dlg(c.d, c.prompt, barEditorForm_, std::move(host), c.window);
    const auto [lower, upper] = barLimits(c);
    dlg.Form_Load(lower, upper);
    if (runModal)
        runModal(dlg);
    else
        dlg.exec();
}

void RebarPageServices::mnuHEdit_Click(main::MainContext& c) {
    if (!page_) afterBuild(c);
    if (page_) page_->mnuHEdit_Click();
}

void RebarPageServices::Cal_RuleHaikin(main::MainContext& c, data::RebarLocation at) {
    design::rules::Cal_RuleHaikin(c.d, at, c.prompt);
}

void RebarPageServices::showFatigueSummary(main::MainContext& c) {
    // Modal, without an owner window.
    FatigueSummaryDialog dlg(c.d);
    dlg.Form_Load();
    if (runModal)
        runModal(dlg);
    else
        dlg.exec();
}

std::unique_ptr<main::RebarServices> makeRebarPageServices() {
    return std::make_unique<RebarPageServices>();
}

}  // namespace zuv::ui::rebar
