// The input checks run before a calculation and a save (ChkValue): the first
// input that cannot be designed with is named in a message box.
//
// Two kinds of check, in this order:
//  - readable inputs: every number box of the pages must hold a number the
//    data model can take (blank, or a decimal number within the range of a
//    double); the room-count lists must show a count of 1 to 8. A box that
//    holds a text is refused here, never stored as 0, in the words of the
//    store's own refusal (the page's input-error box: "数値として読み取れない
//    入力があります。", the tab and the text).
//  - plausibility: the dimensions, covers, footing, bar limits, chloride
//    settings and material values are checked in a fixed order (data/input_checks.h)
//    on the values a store of the pages would give the data model, which a
//    saved data file gives zuv-calc; the first failure is reported and the
//    command stops, nothing is corrected or focused.
// With the limit-state method the safety factors must be greater than 0
// (the safety-factor page's own check) after both; with a limit-state
// breakwater the fatigue check points must lie on their members' grids.
#pragma once

#include "data/input_checks.h"
#include "ui/binding/binding_context.h"

class QLineEdit;

namespace zuv::ui::binding {

using data::FailedCheck;
using data::firstFailedCheck;
using data::InputCheckValues;
using data::kInputCheckHead;
using data::kInputCheckTitle;

// Whether a box's or cell's text is a number the data model can take: a
// whole decimal number a stored value holds, or nothing entered (blank;
// ui/platform/entry_text.h).
bool IsStorableNumberText(const QString& text);

// The refusal of a box whose text cannot be stored, in the store's own words:
// the input-error box "数値として読み取れない入力があります。" with the box's
// tab and its text.
void RefuseUnstorableText(Prompt& prompt, const QLineEdit* box);

// The values the plausibility checks judge: those a store of the pages
// would leave in the data model (a box rounded to its unit, a box still
// showing its item that item), read as a run without a window reads a data
// file (data::inputCheckValuesOf), so that the window and zuv-calc judge one
// value alike. The pages are stored for the trial and the data put back as
// they were. The boxes must be readable (chkReadableInputs passed).
InputCheckValues storedInputCheckValues(BindingContext& c);

// True when a name box (the title, the tide, wall and side names) holds a
// line end or a double quote, a number box a text that is no number or a number beyond the
// data model's range, or a room-count list no count of 1 to 8; the
// message has been shown. Store (GetValue) is safe after it returned false.
bool chkReadableInputs(BindingContext& c);

// ChkValue: the readable inputs, the plausibility checks and, with the
// limit-state method, the safety factors, the fatigue check points, and last
// a value negative where its quantity cannot be. True when an input error was
// found; its message has been shown.
bool chkInputValues(BindingContext& c);

}  // namespace zuv::ui::binding
