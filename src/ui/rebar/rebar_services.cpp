#include "ui/rebar/rebar_services.h"

#include <QComboBox>
#include <QTabWidget>

#include "design/rebar_rules/rule_haikin.h"
#include "ui/rebar/fatigue_summary.h"

namespace zuv::ui::rebar {

namespace {

// Until the bar editor is part of the build, its button says so.
void noBarEditor(main::MainContext& c) {
    c.prompt.message(PromptIcon::Information, "", "配筋編集画面は、この版ではまだ使用できません。");
}

}  // namespace

void RebarPageServices::afterBuild(main::MainContext& c) {
    QTabWidget* st5 = c.commands.pageSet("ST5");
    if (!st5) return;
    RebarPageHost host;
    host.inputChanged = [&c] { return c.commands.controlsDifferFromData(); };
    host.hideInputPages = [&c] {
        for (const char* name : {"ST1", "ST2", "ST3", "ST4", "ST6"})
            if (QTabWidget* t = c.commands.pageSet(name)) t->setVisible(false);
    };
    host.barLimits = [&c] {
        // The bar limits of the input page when it has them, else the data's.
        const auto* lower = qobject_cast<QComboBox*>(c.controls.find("Combo2"));
        const auto* upper = qobject_cast<QComboBox*>(c.controls.find("Combo1"));
        if (lower && upper)
            return std::pair<int, int>{lower->currentIndex(), upper->currentIndex()};
        return std::pair<int, int>{c.d.TekkinKagen, c.d.TekkinJougen};
    };
    host.openBarEditor = [this, &c] {
        if (openBarEditor)
            openBarEditor(c);
        else
            noBarEditor(c);
    };
    page_ = new RebarEditPage(c.d, c.prompt, st5, c.controls, std::move(host));
}

void RebarPageServices::mnuHEdit_Click(main::MainContext& c) {
    if (!page_) afterBuild(c);
    if (page_) page_->mnuHEdit_Click();
}

void RebarPageServices::Cal_RuleHaikin(main::MainContext& c, int bno, int set) {
    design::rules::Cal_RuleHaikin(c.d, bno, set, c.prompt);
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
