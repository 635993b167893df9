// The input checks run before a calculation and a save (ChkValue): the first
// input that cannot be designed with is named in a message box.
//
// Two kinds of check, in this order:
//  - readable inputs: every number box and grid cell of the pages must hold
//    a number the data model can take (blank, or a decimal number a stored
//    value holds; ui/platform/entry_text.h); the room-count lists must show a
//    count of 1 to 8. A box that holds a text is refused here, never stored
//    as 0, in the words of the store's own refusal (EntryRefusal: the page's
//    input-error box "数値として読み取れない入力があります。" naming the box
//    by its tab and caption, with the text; a number beyond what a stored
//    value holds by the bound of its item).
//  - plausibility: the dimensions, covers, footing, bar limits, chloride
//    settings and material values are checked in a fixed order (data/input_checks.h)
//    on the values a store of the pages would give the data model, which a
//    saved data file gives zuv-calc; the first failure is reported and the
//    command stops, nothing is corrected or focused.
// With the limit-state method the safety factors must lie within their
// ranges after both; with a limit-state breakwater the fatigue check points
// must lie on their members' grids.
#pragma once

#include "data/input_checks.h"
#include "ui/binding/binding_context.h"
#include "ui/binding/binding_rules.h"

namespace zuv::ui::binding {

using data::FailedCheck;
using data::firstFailedCheck;
using data::InputCheckValues;
using data::kInputCheckHead;
using data::kInputCheckTitle;

// Whether a box's or cell's text is a number the data model can take: a
// whole decimal number a stored value holds, or nothing entered (blank).
bool IsStorableNumberText(const QString& text);

// Shows the refusal of a box (EntryRefusal, BeyondBoundRefusal).
void Refuse(Prompt& prompt, const RefusalWords& words);

// The values the plausibility checks judge: those a store of the pages
// would leave in the data model (a box rounded to its unit, a box still
// showing its item that item), read as a run without a window reads a data
// file (data::inputCheckValuesOf), so that the window and zuv-calc judge one
// value alike. The pages are stored for the trial and the data put back as
// they were. The boxes must be readable (chkReadableInputs passed).
InputCheckValues storedInputCheckValues(BindingContext& c);

// True when a name box (the title, the tide, wall and side names) holds a
// line end or a double quote, a number box or grid cell a text that is no
// number or a number beyond what a stored value holds (the first in the
// order of the pages, as a store meets them), or a room-count list no count
// of 1 to 8; the message has been shown. Store (GetValue) is safe after it
// returned false.
bool chkReadableInputs(BindingContext& c);

// Before a save: the readable inputs, and a number typed into a box (one
// that a store would change) outside the range of its item, beyond its
// magnitude or below its least value, refused by the rule and in the words
// of the input checks and zuv-calc (data::beyondItsBound), so that a save
// keeps no value its own calculation refuses. A value the data already held
// (a data file may hold one) is kept as it is, for the calculation to
// refuse. True when refused; the message has been shown.
bool chkStorableInputs(BindingContext& c);

// ChkValue: the readable inputs, the plausibility checks and, with the
// limit-state method, the safety factors (data::firstSafetyFactorBelowItsRange),
// the fatigue check points, and last a value below the range of its item,
// each judged on the values a store of the pages would leave, as zuv-calc
// judges the data file. True when an input error was found; its message has
// been shown.
bool chkInputValues(BindingContext& c);

}  // namespace zuv::ui::binding
