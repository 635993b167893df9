// The binding of the fatigue pages (ST6): the largest wave in boxes and the
// further wave-height ranks in the grids FLG_V(0) and FLG_V(1), to and from
// NamiHirou(0) and NamiHirou(1). The input binding calls these inside its
// walk: store and compare only while the limit-state method is selected on
// the page, load always.
#pragma once

#include "ui/binding/binding_context.h"

namespace zuv::ui::binding {

// Copies the fatigue pages of both directions into the data model. A box or
// grid cell holding a text that is no number (or a number beyond the range
// of a double) stores nothing and returns false; the input checks name it
// (chkReadableInputs).
bool storeWaveFatigue(BindingContext& c);
// Writes NamiHirou of both directions into the fatigue pages.
void loadWaveFatigue(BindingContext& c);
// True when a box or grid cell of the fatigue pages differs from its item.
bool compareWaveFatigue(BindingContext& c);

}  // namespace zuv::ui::binding
