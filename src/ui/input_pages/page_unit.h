// The input pages are put together from units, one per page set or group of
// pages. Each unit adds its controls to the tables of the page sets (a unit
// may fill frames that an earlier unit made), then connects its handlers
// once the window has built the controls.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "ui/input_pages/page_kit.h"
#include "ui/main/main_parts.h"

namespace zuv::ui::input_pages {

using main::MainContext;

// A command given on the pages (a button that opens a dialog, a series
// option that loads its bar table, a label that sets factors): an exception
// that left the control's handler would end the program with the engineer's
// unsaved data; an error of any kind that ends it is told and the window
// goes on.
void pageCommand(MainContext& c, const std::function<void()>& command);

// The control tables of the page sets "ST1" to "ST6", by name.
class PageSetTables {
  public:
    ControlTable& operator[](const std::string& pageSet) { return sets_[pageSet]; }
    const std::map<std::string, ControlTable>& all() const { return sets_; }

  private:
    std::map<std::string, ControlTable> sets_;
};

class PageUnit {
  public:
    virtual ~PageUnit() = default;
    // Adds the unit's controls and sketch lines, frames before their
    // contents.
    virtual void addControls(PageSetTables& tables) = 0;
    // After the controls and lines were built: connects the handlers.
    virtual void connect(MainContext&) {}
    // The look of the unit's pages when the main window loads.
    virtual void initialLook(MainContext&) {}
    // After the tab handler of page set `pageSet` ("ST1", "ST2", "ST3") fit
    // tab `tab` (also when the page set is shown): a unit fits its own part
    // of that tab.
    virtual void tabShown(MainContext&, const std::string& /*pageSet*/, int /*tab*/) {}
};

}  // namespace zuv::ui::input_pages
