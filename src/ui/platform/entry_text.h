// What the engineer typed into a number box or a grid cell of the windows,
// judged by one rule for every box: on leaving the box (which rewrites a
// number in the box's fixed pattern), on a store into the data model and in
// the checks before a save or a calculation.
//
// A blank text (empty, one blank " " or one full-width blank "　") means
// nothing entered and stays so. A text that is wholly one decimal number is a number, of whatever
// length; a number beyond what a stored value can hold (1e301, or 1e999
// beyond a double) is still a number, refused by the bound of its item. Any
// other text ("nan", "inf", "infinity", "abc", "-", ".", "1,5", "0.5m") is
// no number: it stays in its box as typed, is never stored (as 0 or as
// anything else) and is refused naming its box.
#pragma once

#include <QString>
#include <optional>

namespace zuv::ui {

enum class EntryKind {
    Blank,     // nothing entered: "", " ", "　"
    Number,    // a number a stored value can hold
    Beyond,    // a number beyond what a stored value can hold
    NoNumber,  // a text that is no number
};

struct Entry {
    EntryKind kind;
    // Number: its value; Beyond: its value, or ±infinity beyond a double;
    // Blank and NoNumber: 0.
    double value = 0;
};

Entry JudgeEntry(const QString& text);

// The number that leaving a box rewrites `text` as, in the box's pattern: a
// Number below 1e15 in magnitude, whose digits the pattern spells as the
// number's own. Nothing for every other text, which stays as typed: a blank,
// a text that is no number, and a number so large that its pattern would
// spell out hundreds of digits the engineer never typed (1e300 in "0.000").
std::optional<double> NumberToRewrite(const QString& text);

}  // namespace zuv::ui
