// The main window is a frame; the input pages, the binding of their controls
// to the design data model and the rebar-edit side are built into it as
// parts. This header is the seam between them:
//
//  - InputPages: the page sets ST1 to ST6, each a declarative control table
//    registered by name (PageSetSpec), and the page procedures the window
//    calls (SSTab_Set, mnuInput_Click, SetCombo12, Set_HaryokuGrid and the
//    first look of the sketches).
//  - InputBinding: GetValue (store or compare), SetValue and ChkValue over the
//    registered controls, and the control snapshot the calculation reads.
//  - RebarServices: the rebar-edit page, the rule pass of the rule-based
//    arrangement and the fatigue summary after a calculation.
//
// Each part reaches the window only through MainContext: the one data
// model, the control registry, the prompt, the window and its command surface.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/control_snapshot.h"
#include "data/design_data.h"
#include "data/rebar_cell.h"
#include "data/tekkin_table.h"
#include "platform/prompt.h"
#include "ui/platform/control_table.h"

class QTabWidget;
class QWidget;

namespace zuv::ui::main {

// A page set: a tabbed page control of the main window. Its tab pages are
// registered as (name, tab index) and its QTabWidget as (name); the controls
// of the table name a tab page or one of their own frames as parent.
// The property that marks a tab page (true) among its container widgets.
inline constexpr const char* kTabPageProperty = "zuvTabPage";

struct PageSetSpec {
    std::string name;               // "ST1" ... "ST6"
    std::vector<std::string> tabs;  // tab captions in index order
    std::span<const ControlSpec> controls;
};

// What the window offers its parts: the commands they switch and the page
// sets they show.
class CommandSurface {
  public:
    virtual ~CommandSurface() = default;
    // The page commands mnuInput(index) and Toolbar1 button `index`
    // (5 安全係数, 6 疲労限界).
    virtual void setPageCommandEnabled(int index, bool enabled) = 0;
    // 修正配筋: mnuKeiChou(2) and Toolbar2 button 7 (the bar editor's OK).
    virtual void setCorrectedEnabled(bool enabled) = 0;
    // The page set registered as `name`, or nullptr.
    virtual QTabWidget* pageSet(const std::string& name) const = 0;
    // Shows or hides the status bar SB1.
    virtual void setStatusBarVisible(bool visible) = 0;
    // The pressed page button of Toolbar1 (PageButtonNo).
    virtual void setPageButtonNo(int button) = 0;
    // SetCombo12 through the window, which keeps the bar table of the series
    // loaded; false when the table file cannot be read (already reported).
    virtual bool SetCombo12(int16_t series) = 0;
    // The results were computed with inputs the engineer has just changed
    // (the bar series): they are marked absent and the commands that edit
    // or verify them are disabled.
    virtual void markResultsInvalid() {}
    // GetValue in compare mode: whether an input control differs from the
    // data model.
    virtual bool controlsDifferFromData() = 0;
    // Whether the inputs differ from those of the last calculation: changed
    // on the pages, or changed and stored since (by a save, or by a run that
    // stopped before its results).
    virtual bool inputsChangedSinceCalculation() { return controlsDifferFromData(); }
    // A detail dialog's OK stored a changed input into the data, or a load
    // file was chosen for the next calculation: the results and reports of
    // the last calculation are no longer those of the data.
    virtual void inputsChangedOutsideThePages() {}
};

struct MainContext {
    data::DesignData& d;
    ControlRegistry& controls;
    Prompt& prompt;
    QWidget* window;
    CommandSurface& commands;
};

// GetValue's two jobs.
enum class GetMode { Store, Compare };

class InputPages {
  public:
    virtual ~InputPages() = default;
    // The page sets ST1 to ST6 in that order.
    virtual std::vector<PageSetSpec> pageSets() const = 0;
    // After the controls were built: connects the pages' handlers.
    virtual void afterBuild(MainContext&) {}
    // Start-up's first look of the sketches and notes (colours of the
    // water-level and section sketches, the note of the safety-factor page).
    virtual void initialLook(MainContext&) {}
    // First layout of the page sets: ST1 shown on tab 0, the others hidden;
    // clears KeisanZumiFlag and HaikinHenshuuFlag; PageButtonNo 1.
    virtual void SSTab_Set(MainContext& c) = 0;
    // Shows the page set of mnuInput(index): 1, 2, 3, 5 or 6.
    virtual void mnuInput_Click(MainContext& c, int index) = 0;
    // Fills the bar diameters, areas and bar-limit lists of the series and
    // loads its bar-arrangement table; false when the table cannot be read.
    virtual bool SetCombo12(MainContext& c, int16_t series, data::NewTekFailure failure) = 0;
    // Lays out the fatigue grid FLG_V(index).
    virtual void Set_HaryokuGrid(MainContext&, int /*index*/) {}
};

class InputBinding {
  public:
    virtual ~InputBinding() = default;
    // GetValue: Store copies every control into its item; Compare tells
    // whether any control differs from its item (true = 1). A store that
    // meets a box its item cannot hold (a text, a number beyond the item's
    // range) stores nothing, shows why and returns true.
    virtual bool GetValue(GetMode mode) = 0;
    // SetValue: writes every item into its control.
    virtual void SetValue() = 0;
    // ChkValue: true when an input error was found (its message shown).
    virtual bool ChkValue() = 0;
    // Before a save: true when a control holds a value the data model cannot
    // take (a text in a number box, a number beyond its range); its message
    // has been shown and nothing may be stored.
    virtual bool ChkStorable() { return false; }
    // The controls that the calculation core reads directly.
    virtual data::ControlSnapshot controlSnapshot() = 0;
    // The same controls as the pages show them now, whether stored or not:
    // what the settlement hand-over takes.
    virtual data::ControlSnapshot controlsShown() { return controlSnapshot(); }
    // The diameter shown by the lower bar limit Combo2.
    virtual int lowerBarLimitShown() = 0;
};

class RebarServices {
  public:
    virtual ~RebarServices() = default;
    // After the page sets were built: builds the rebar-edit page into ST5.
    virtual void afterBuild(MainContext&) {}
    // mnuHEdit_Click: shows the rebar-edit page set ST5.
    virtual void mnuHEdit_Click(MainContext& c) = 0;
    // Whether the rule pass of the rule-based arrangement is part of this
    // build (自動配筋ルール付加).
    virtual bool hasRulePass() const { return false; }
    // Cal_RuleHaikin: the rule pass over one rebar location in its bar set.
    virtual void Cal_RuleHaikin(MainContext&, data::RebarLocation) {}
    // The fatigue summary 疲労強度の照査 after a limit-state breakwater run.
    virtual void showFatigueSummary(MainContext&) {}
};

// The parts a main window is built from.
struct MainParts {
    std::unique_ptr<InputPages> pages;
    std::function<std::unique_ptr<InputBinding>(MainContext&)> binding;
    std::unique_ptr<RebarServices> rebar;
    // When the captions of the page sets are fitted.
    LabelFit labelFit = LabelFit::WhenShown;
};

// The parts of this build: the page sets with their tabs, the binding over
// the data model and the rebar-edit page set.
MainParts defaultMainParts();

// The frame's own parts, for the parts not yet built into the pages:
// page sets with their tabs and no controls, ...
std::unique_ptr<InputPages> makeFramePages();
// ... a binding that has no controls to read: nothing differs from the data
// model, nothing is stored, the pages' commands follow the design method and
// structure of the data, and the snapshot shows the data model ...
std::unique_ptr<InputBinding> makeModelBinding(MainContext& c);
// ... and the rebar-edit page set without its check-point buttons.
std::unique_ptr<RebarServices> makeFrameRebarServices();

}  // namespace zuv::ui::main
