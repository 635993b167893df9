// The input pages of the main window: the page sets ST1 to ST6 built from
// the units below, with the page-set navigation (the first layout, showing a
// page set from the input menu and the page toolbar, the tab changes of the
// design-condition and body-dimension pages).
//
// Units and what they hold:
//  - design conditions (ST1): the design method, edition, structure, caisson
//    kind and head-side switches with the water levels and their sketch on
//    tab 0; the options, unit weights, wall names, bar lists and material
//    inputs of the other tabs;
//  - body dimensions (ST2): elevations, thicknesses, footing, covers and
//    room counts with the section sketch on tab 0; room widths, wall
//    thicknesses and the room plan sketch on tab 1;
//  - external forces (ST3): uplift, bottom reactions, earth pressure and
//    surcharge tabs, and the frames of the wave-pressure and
//    dynamic-water-pressure tabs;
//  - fatigue (ST6): the largest wave in boxes and the other wave heights in
//    grids, for the standard and the head direction.
// The safety-factor page set ST4 and the rebar-edit page set ST5 are units
// of their own; a unit is added to inputPageUnits().
#pragma once

#include <memory>
#include <vector>

#include "ui/input_pages/option_dialogs.h"
#include "ui/input_pages/page_unit.h"

namespace zuv::ui::input_pages {

// The units of the input pages in the order their controls are built.
std::vector<std::unique_ptr<PageUnit>> inputPageUnits();
// ... with the detail dialogs that the option buttons open.
std::vector<std::unique_ptr<PageUnit>> inputPageUnits(std::shared_ptr<OptionDialogs> dialogs);

// The input pages of the main window over `units` (inputPageUnits() by
// default).
std::unique_ptr<main::InputPages> makeInputPages();
std::unique_ptr<main::InputPages> makeInputPages(std::vector<std::unique_ptr<PageUnit>> units);

}  // namespace zuv::ui::input_pages
