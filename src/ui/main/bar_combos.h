// The bar-diameter lists of the main window: SetComboSubDash fills a combo
// box with the diameters of the current bar series between two list
// indexes (the bar limits Combo2 and Combo1 of the input page give them),
// optionally followed by "なし" (no bar).
#pragma once

#include "data/design_data.h"

class QComboBox;

namespace zuv::ui::main {

// Clears `combo` and adds TekkinKei(first..last) as text ("13", "16", ...;
// indexes outside the series are left out) and, with `withNone`, "なし" last.
void SetComboSubDash(const data::DesignData& d, int first, int last, QComboBox* combo,
                     bool withNone);

}  // namespace zuv::ui::main
