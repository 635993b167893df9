// The input checks run before a calculation and a save (ChkValue): the first
// input that cannot be designed with is named in a message box.
//
// Two kinds of check, in this order:
//  - readable inputs: every number box of the pages must hold a number the
//    data model can take (blank, or a decimal number within the range of a
//    double); the room-count lists must show a count of 1 to 8. A box that
//    holds a text is refused here, never stored as 0.
//  - plausibility: the dimensions, covers, footing, bar limits, chloride
//    settings and material values are checked in a fixed order (the table
//    in input_checks.cpp); the first failure is reported and the command
//    stops, nothing is corrected or focused.
// With the limit-state method the safety factors must be greater than 0
// (the safety-factor page's own check) after both.
#pragma once

#include <optional>
#include <string>

#include "ui/binding/binding_context.h"

namespace zuv::ui::binding {

// Title of the message box of a refused input.
inline constexpr const char* kInputCheckTitle = "入力項目チェック";
// First line of its text.
inline constexpr const char* kInputCheckHead = "入力データエラー";

// The values the plausibility checks judge, read from the controls (and the
// four chloride settings from the data model).
struct InputCheckValues {
    double top = 0, bottom = 0;                   // T4, T5: caisson top and bottom (m)
    double endRoom[2] = {0, 0};                   // T6, T7: end rooms along / across the face line
    double midRoom[2] = {0, 0};                   // T8, T9: central rooms
    double rooms[2] = {0, 0};                     // cbo_T1, cbo_T2: room counts
    double haunch = 0;                            // T10
    double wall[3] = {0, 0, 0};                   // T11(0..2): front, back, side wall
    double partition = 0;                         // T12
    double slab = 0;                              // T13: bottom slab
    double footingTip = 0, footingRoot = 0;       // T15 先端高, T16 付根高
    int footingKind = 0;                          // Cbo_F list index; 0 = no footing
    double ballast = 0, sand = 0, lid = 0;        // T70, T71, T72
    double coverCm[6] = {0, 0, 0, 0, 0, 0};       // Tか(0..5), cm
    int upperBar = 0, lowerBar = 0;               // Combo1, Combo2 list indexes
    double clim = 0, nensuu = 0, dk = 0, d0 = 0;  // Enka.Clim, Nensuu, Dk, D0
    double yield = 0, tensile = 0, concrete = 0;  // TG(0), TG(6), TG(1)
    double crackLower = 0, crackUpper = 0;        // TG(2), TG(3)
    double es = 0, ec = 0;                        // TG(4), TG(5)
};

// The number (1 to 33) and message of the first plausibility check that
// fails, or nothing when every check passes.
struct FailedCheck {
    int number;
    std::string message;
};
std::optional<FailedCheck> firstFailedCheck(const InputCheckValues& v);

// The values the plausibility checks read, from the controls of the pages.
// The boxes must be readable (chkReadableInputs passed).
InputCheckValues readInputCheckValues(BindingContext& c);

// True when a number box holds a text that is no number or a number beyond
// the data model's range, or a room-count list no count of 1 to 8; the
// message has been shown. Store (GetValue) is safe after it returned false.
bool chkReadableInputs(BindingContext& c);

// ChkValue: the readable inputs, the plausibility checks and, with the
// limit-state method, the safety factors. True when an input error was found;
// its message has been shown.
bool chkInputValues(BindingContext& c);

}  // namespace zuv::ui::binding
