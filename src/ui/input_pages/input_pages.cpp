#include "ui/input_pages/input_pages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTabWidget>

#include "ui/input_pages/bar_lists.h"
#include "ui/input_pages/input_boxes.h"
#include "ui/input_pages/names_and_options.h"
#include "ui/input_pages/pages.h"
#include "ui/input_pages/pressure_tabs.h"
#include "ui/input_pages/safety_factors.h"

namespace zuv::ui::input_pages {

namespace {

void setPageSetVisible(MainContext& c, const char* name, bool visible) {
    if (QTabWidget* t = c.commands.pageSet(name)) t->setVisible(visible);
}

// Shows page set `shown` and hides the others of ST1 to ST6.
void showOnly(MainContext& c, const std::string& shown) {
    for (const char* name : {"ST1", "ST2", "ST3", "ST4", "ST5", "ST6"})
        setPageSetVisible(c, name, name == shown);
}

class Pages : public main::InputPages {
  public:
    explicit Pages(std::vector<std::unique_ptr<PageUnit>> units)
        : frame_(main::makeFramePages()), units_(std::move(units)) {
        for (auto& u : units_) u->addControls(tables_);
        // The page sets and their tab captions are the frame's; the
        // controls are the units'.
        specs_ = frame_->pageSets();
        for (auto& spec : specs_) spec.controls = tables_[spec.name].controls();
    }

    std::vector<main::PageSetSpec> pageSets() const override { return specs_; }

    void afterBuild(MainContext& c) override {
        for (const auto& [name, table] : tables_.all()) buildLines(table.lines(), c.controls);
        MainContext* ctx = &c;
        connectTabs(c, "ST1", [this, ctx](int) {
            ST1_Click(*ctx);
            tabShown(*ctx, "ST1");
        });
        connectTabs(c, "ST2", [this, ctx](int previous) {
            ST2_Click(*ctx, previous);
            tabShown(*ctx, "ST2");
        });
        connectTabs(c, "ST3", [this, ctx](int) {
            ST3_Click(*ctx);
            tabShown(*ctx, "ST3");
        });
        for (auto& u : units_) u->connect(c);
        // A switch made while the pages it changes are on the screen (data
        // opened or imported into the window) fits them at once: what the
        // switch takes away never stays selected.
        auto refit = [this, ctx](bool on) {
            if (on) refitShownPages(*ctx);
        };
        for (const auto& [name, index] : std::initializer_list<std::pair<const char*, int>>{
                 {"OS", 0}, {"OS", 1}, {"O係防", 1}, {"O係防", 2}, {"O函", 0}, {"O函", 1}}) {
            auto* b = c.controls.as<QAbstractButton>(name, index);
            QObject::connect(b, &QAbstractButton::toggled, b, refit);
        }
        auto* h19 = c.controls.as<QAbstractButton>("ChkK2007");
        QObject::connect(h19, &QAbstractButton::toggled, h19,
                         [this, ctx](bool) { refitShownPages(*ctx); });
    }

    void initialLook(MainContext& c) override {
        for (auto& u : units_) u->initialLook(c);
    }

    void SSTab_Set(MainContext& c) override {
        // The design conditions on tab 0 with only its container enabled.
        if (QTabWidget* st1 = c.commands.pageSet("ST1")) st1->setCurrentIndex(0);
        for (int k = 0; k <= 7; ++k) c.controls.get("F1", k)->setEnabled(k == 0);
        for (const char* name : {"ST2", "ST3", "ST4", "ST5"}) setPageSetVisible(c, name, false);
        // The bar-size limits from the largest to the smallest bar; three
        // rooms in each direction.
        if (auto* upper = c.controls.as<QComboBox>("Combo1"))
            upper->setCurrentIndex(c.d.TekkinKeiSuu - 1);
        if (auto* lower = c.controls.as<QComboBox>("Combo2")) lower->setCurrentIndex(0);
        c.controls.as<QComboBox>("cbo_T1")->setCurrentIndex(2);
        c.controls.as<QComboBox>("cbo_T2")->setCurrentIndex(2);
        c.commands.setPageButtonNo(1);
        c.d.KeisanZumiFlag = 0;
        c.d.HaikinHenshuuFlag = 0;
        setPageSetVisible(c, "ST6", false);
    }

    void mnuInput_Click(MainContext& c, int index) override {
        c.commands.setStatusBarVisible(true);
        switch (index) {
            case 1: showOnly(c, "ST1"); break;
            case 2:
                showOnly(c, "ST2");
                c.commands.pageSet("ST2")->setCurrentIndex(0);
                ST2_Click(c, 1);
                tabShown(c, "ST2");
                break;
            case 3:
                setPageSetVisible(c, "ST1", false);
                setPageSetVisible(c, "ST2", false);
                AdaptExternalForces(c);
                showOnly(c, "ST3");
                SetSurchargeRows(c);
                ST3_Click(c);
                tabShown(c, "ST3");
                break;
            case 5: showOnly(c, "ST4"); break;
            case 6:
                showOnly(c, "ST6");
                AdaptFatiguePages(c);
                break;
            default: break;  // no page set: only the status bar is shown
        }
    }

    bool SetCombo12(MainContext& c, int16_t series, data::NewTekFailure failure) override {
        return input_pages::SetCombo12(c, series, failure);
    }

    void Set_HaryokuGrid(MainContext& c, int index) override {
        input_pages::Set_HaryokuGrid(c, index);
    }

  private:
    // The external-force, fatigue and safety-factor page sets, when one of
    // them is on the screen, after a switch: the tabs offered are set again;
    // a tab no longer offered falls back to the first tab of the set, and a
    // page set no longer reachable to the design conditions.
    void refitShownPages(MainContext& c) {
        const bool genkai = IsSelected(c.controls, "OS", 1);
        const bool breakwater = IsSelected(c.controls, "O係防", 2);
        QTabWidget* st3 = c.commands.pageSet("ST3");
        if (st3 && !st3->isHidden()) {
            const int kept = st3->currentIndex();
            AdaptExternalForces(c);
            SetSurchargeRows(c);
            if (st3->isTabEnabled(kept)) st3->setCurrentIndex(kept);
            ST3_Click(c);
            tabShown(c, "ST3");
        }
        QTabWidget* st6 = c.commands.pageSet("ST6");
        if (st6 && !st6->isHidden()) {
            if (!(genkai && breakwater)) {
                backToDesignConditions(c);
            } else {
                const int kept = st6->currentIndex();
                const bool head = IsSelected(c.controls, "O函", 1);
                st6->setTabEnabled(2, head);
                st6->setTabEnabled(3, head);
                st6->setCurrentIndex(st6->isTabEnabled(kept) ? kept : 0);
            }
        }
        QTabWidget* st4 = c.commands.pageSet("ST4");
        if (st4 && !st4->isHidden() && !genkai) backToDesignConditions(c);
    }

    void backToDesignConditions(MainContext& c) {
        mnuInput_Click(c, 1);
        c.commands.setPageButtonNo(1);
    }

    void tabShown(MainContext& c, const char* pageSet) {
        const int tab = c.commands.pageSet(pageSet)->currentIndex();
        for (auto& u : units_) u->tabShown(c, pageSet, tab);
    }

    // Tab changes of a page set reach `handler` with the tab left.
    void connectTabs(MainContext& c, const char* name, std::function<void(int)> handler) {
        QTabWidget* tabs = c.commands.pageSet(name);
        if (!tabs) return;
        auto previous = std::make_shared<int>(tabs->currentIndex());
        QObject::connect(tabs, &QTabWidget::currentChanged, tabs,
                         [previous, handler = std::move(handler)](int current) {
                             const int left = *previous;
                             *previous = current;
                             handler(left);
                         });
    }

    std::unique_ptr<main::InputPages> frame_;
    std::vector<std::unique_ptr<PageUnit>> units_;
    PageSetTables tables_;
    std::vector<main::PageSetSpec> specs_;
};

}  // namespace

std::vector<std::unique_ptr<PageUnit>> inputPageUnits() {
    return inputPageUnits(makeNoOptionDialogs());
}

std::vector<std::unique_ptr<PageUnit>> inputPageUnits(std::shared_ptr<OptionDialogs> dialogs) {
    std::vector<std::unique_ptr<PageUnit>> units;
    units.push_back(makeDesignConditionsUnit());
    units.push_back(makeBodyDimensionsUnit());
    units.push_back(makeExternalForcesUnit());
    units.push_back(makeFatigueUnit());
    units.push_back(makeSafetyFactorUnit());
    units.push_back(makePressureTabsUnit());
    units.push_back(makeNamesAndOptionsUnit(std::move(dialogs)));
    units.push_back(makeBarListsUnit());
    units.push_back(makeInputBoxesUnit());
    return units;
}

std::unique_ptr<main::InputPages> makeInputPages() { return makeInputPages(inputPageUnits()); }

std::unique_ptr<main::InputPages> makeInputPages(std::vector<std::unique_ptr<PageUnit>> units) {
    return std::make_unique<Pages>(std::move(units));
}

}  // namespace zuv::ui::input_pages
