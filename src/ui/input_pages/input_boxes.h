// The number boxes of the water levels, materials, unit weights, covers,
// surcharges, wave heights, bottom reactions, uplift and dynamic water
// pressure, wherever their pages place them: entering a box selects its
// whole text; leaving it rewrites the text as its number in the pattern of
// its array (for some arrays of its index). While a water level or the
// crown height has the focus, its mark in the sketch is lit yellow. The
// modulus ratio n = Es/Ec follows each keystroke in Es and Ec.
//
// The second additional room load Txt(101) is written "0.000" on leaving,
// as its twin Txt(100) is: both are loads of the same kind, copied and
// rounded alike.
#pragma once

#include "ui/input_pages/page_unit.h"

namespace zuv::ui::input_pages {

std::unique_ptr<PageUnit> makeInputBoxesUnit();

// The pattern a box of array `name` shows on leaving it, or nullptr when it
// keeps its text (the project title, the names) or is no box of this unit.
const char* BoxPattern(const std::string& name, int index);

// TG_Change for Es (TG(4)) and Ec (TG(5)): Lbl(333) shows Es/Ec in "0.0",
// or "------" when Ec is below 0.00001.
void TG_Change(MainContext& c, int index);

}  // namespace zuv::ui::input_pages
