// The procedures the page units call across page sets: the tab handlers,
// the adaptation of the external-force and fatigue pages when they are
// shown, the switches of the design conditions and the overall widths of
// the bottom slab.
#pragma once

#include <memory>

#include "ui/input_pages/page_unit.h"

namespace zuv::ui::input_pages {

// Units.
std::unique_ptr<PageUnit> makeDesignConditionsUnit();
std::unique_ptr<PageUnit> makeBodyDimensionsUnit();
std::unique_ptr<PageUnit> makeExternalForcesUnit();
std::unique_ptr<PageUnit> makeFatigueUnit();

// Design conditions: the tab change of ST1 and the four switches, by option
// index (OS_Click, O係防_Click, O函_Click, O示方_Click).
void ST1_Click(MainContext& c);
void OS_Click(MainContext& c, int index);
void OKeibou_Click(MainContext& c, int index);  // O係防
void OKan_Click(MainContext& c, int index);     // O函
void OShihou_Click(MainContext& c, int index);  // O示方
// The rebar-edit page's note Lbl(10) on which room is room A, for a quay wall
// or a breakwater; refreshed by OKeibou_Click and set once when that page is
// built after the switches have run.
void ShowRoomANote(MainContext& c);

// Body dimensions: the tab change of ST2 from tab `previousTab`; the overall
// width of the bottom slab along (0) or across (1) the face line from the
// dimension boxes; the two overall-width captions refreshed.
void ST2_Click(MainContext& c, int previousTab);
double TeiSi2(MainContext& c, int sw);
void RefreshOverallWidths(MainContext& c);

// External forces: the tabs offered and the first tab by structure and
// method, the surcharge rows; the fit of the current tab.
void AdaptExternalForces(MainContext& c);
void SetSurchargeRows(MainContext& c);
void ST3_Click(MainContext& c);

// Fatigue: the tabs offered and the reaction labels.
void AdaptFatiguePages(MainContext& c);
// Whether the engineer can open the fatigue input of a direction (0
// standard, 1 breakwater head) with the design switches as the pages show
// them: the fatigue pages open for a limit-state breakwater, and the head
// direction's tabs only for a breakwater-head caisson.
bool FatigueDirectionReachable(MainContext& c, int direction);
void Set_HaryokuGrid(MainContext& c, int index);

}  // namespace zuv::ui::input_pages
