// The walk over every input-page control in its fixed order, page by page:
// the design conditions (ST1), the caisson dimensions with the footing (ST2),
// the unit weights, water levels and bar settings, the external forces (ST3),
// the wall names, the inputs of the design method, the safety factors (ST4)
// and the remaining inputs. The same walk stores, compares and shows; the
// fatigue pages (ST6) are walked by their own binding, called from here.
#pragma once

#include <vector>

#include "ui/binding/binding_context.h"
#include "ui/binding/binding_rules.h"

namespace zuv::ui::binding {

// Walks the pages in `w`'s pass. The fatigue pages are walked through `fatigue`
// where the walk reaches them (Store and Compare only while the limit-state
// method is selected on the page, Load always); null skips them.
void WalkPages(Walk& w, BindingContext* fatigue);

// The text boxes of the walk: the title, the tide name and the wall and side
// names, in the order of the pages. Each name stands within one line of the
// reports and figures.
std::vector<const TextRow*> NameBoxes();
// The number boxes of the walk's tables of numbers (each bound to one item
// with its unit and mask), in the order of the pages.
std::vector<const NumberRow*> NumberBoxes();

}  // namespace zuv::ui::binding
