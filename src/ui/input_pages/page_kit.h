// What every input page is built from:
//  - ControlTable: a page's controls and sketch lines as a table, with the
//    texts of generated rows (captions "1" to "10", indexes in loops) kept
//    alive for as long as the table;
//  - the number rules of the boxes: reading a box's number and writing a
//    number in a fixed pattern ("0.0" to "0.00000");
//  - the focus pattern: entering a box selects its whole text and may light
//    a sketch; leaving it rewrites the text in the box's pattern and puts
//    the sketch back;
//  - the colours of the 16-colour console palette that the sketches use;
//  - the input-error box of the pages;
//  - small helpers to show, enable and find the controls by name.
#pragma once

#include <QColor>
#include <QString>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/prompt.h"
#include "ui/platform/control_table.h"

class QLineEdit;
class QTabWidget;
class QWidget;

namespace zuv::ui::input_pages {

// A page's controls (frames before their contents) and line objects.
class ControlTable {
  public:
    ControlTable& add(const ControlSpec& spec) {
        controls_.push_back(spec);
        return *this;
    }
    ControlTable& line(const LineSpec& spec) {
        lines_.push_back(spec);
        return *this;
    }
    // A text that lives as long as the table (for generated names and
    // captions).
    const char* keep(std::string text);
    // Appends the rows of `other`; its kept texts move along.
    void append(ControlTable&& other);

    const std::vector<ControlSpec>& controls() const { return controls_; }
    const std::vector<LineSpec>& lines() const { return lines_; }

  private:
    std::vector<ControlSpec> controls_;
    std::vector<LineSpec> lines_;
    std::deque<std::string> texts_;
};

// The container of a tab page: as large as the tab of the main window at
// its start-up size of 800 x 600 pixels (twips).
inline constexpr int kPageWidth = 11850;
inline constexpr int kPageHeight = 6360;

// Layout of the pages in twips: rows of boxes 300 high at a pitch of 330,
// their captions 240 high set 45 lower, the first row of a frame below its
// caption.
inline constexpr int kRowPitch = 330;
inline constexpr int kBoxHeight = 300;
inline constexpr int kCaptionDy = 45;
inline constexpr int kCaptionHeight = 240;
inline constexpr int kFrameFirstRow = 300;

// A caption label and a control on one row: the label at (left, y + 45),
// `labelWidth` wide, the control from `boxLeft`, `boxWidth` wide.
struct RowSpec {
    const char* parent;
    int parentIndex;
    int left, labelWidth, boxLeft, boxWidth;
};
void AddRow(ControlTable& t, const RowSpec& r, int y, const char* labelName, int labelIndex,
            const char* caption, const char* boxName, int boxIndex, const char* text,
            ControlKind kind = ControlKind::TextBox);

// The 16-colour console palette by index (0 black, 7 light grey, 10 light
// green, 12 light red, 13 light magenta, 14 yellow, 15 white, ...).
QColor QBColor(int index);

// The number of a box's text as the sketches and the labels beside the boxes
// read it: its leading number (blanks skipped, the point as decimal
// separator); 0 when the text does not begin with a number, and 0 for a
// number beyond the range of a double. What is stored is judged by
// JudgeEntry (ui/platform/entry_text.h): such a text is never stored.
double BoxNumber(const QString& text);
// The number in a pattern of fixed decimals: "0.0", "0.00", "0.000",
// "0.0000" or "0.00000" (at least one digit before the point, a minus sign
// for a negative number, no grouping).
QString PatternText(double value, const char* pattern);
// Whether `pattern` shows `value` as another number: the value has more
// decimals than the pattern.
bool PatternLosesValue(double value, const char* pattern);
// The number in `pattern`; a value with more decimals than the pattern shows
// (a data file may hold one) with all of them, in plain decimal form
// ("0.000055", not "5.5E-05"), so that the text holds the number the
// calculation uses.
QString HeldPatternText(double value, const char* pattern);
// True for the texts that mean "nothing entered": "", " " and "　".
bool IsBlankText(const QString& text);

// Selects the whole text of a box (selection start 0, length the text's).
void SelectWhole(QLineEdit* box);

// Calls `got` when `widget` receives the focus and `lost` when it loses it;
// the leaving handler of the widget left runs before the entry handler of
// the widget entered. Another window taking the focus for a while (a message
// box, a menu, the desktop) and giving it back calls neither.
void OnFocus(QWidget* widget, std::function<void()> got, std::function<void()> lost);

// Whether a box entered through OnFocus shows the text it had when it was
// last entered (false for a box never entered).
bool LeftAsEntered(const QLineEdit* box);

// Whether leaving a box entered through OnFocus keeps its text rather than
// rewriting it in `pattern`: the text is the one it had when it was entered
// and holds a number with more decimals than the pattern shows. A value the
// data hold with more decimals than the box's pattern is not rounded by
// being looked at; a number typed is rewritten as before.
bool KeepsHeldValue(const QLineEdit* box, const char* pattern);

// The judge of the numbers typed into a box or a grid's cell (row, col; a
// box is its cell (0, 0)) by the range of the item it holds: true when the
// range refuses `typed` where the calculation reads it and takes `kept`,
// the number leaving the box or cell would show (0.00009 typed for a
// coefficient from 0.0001, shown 0.0001). The binding gives each box and
// grid of an item its judge (data::refusedAsTyped); leaving keeps such a
// number as typed, for the save and the calculation to refuse in the words
// of its range, rather than show one the range takes.
using TypedRangeJudge = std::function<bool(int row, int col, double typed, double kept)>;
void SetTypedRangeJudge(QWidget* control, TypedRangeJudge judge);
// Whether leaving cell (row, col) of `control` keeps `typed` as typed rather
// than show `kept` (false for a control without a judge, and where the two
// are one number).
bool KeepsTypedNumber(const QWidget* control, int row, int col, double typed, double kept);
bool KeepsTypedNumber(const QWidget* box, double typed, double kept);

// The digits a number box keeps when it is left:
//  - Pattern: those of its pattern, the unit the method measures the
//    quantity in (a length to 1 mm, a stress to 0.1 N/mm2), which the store
//    rounds it to;
//  - Typed: every digit typed, the pattern's decimals at least (0.0035 as
//    "0.0035", 0.00011 as "0.00011", 7 as "7.0000"): a coefficient whose
//    pattern would round a value of its range by a large part of it (the
//    coefficient of Wlim, from 0.0001, shown to 0.0001), which the store
//    keeps as typed, as a data file holds it.
enum class BoxDigits { Pattern, Typed };

// What leaving a number box does to its text: a number is rewritten in
// `pattern` (unless the box keeps a held value, KeepsHeldValue, or a number
// its range refuses that the pattern would show as one it takes,
// KeepsTypedNumber), with the digits `digits` says; anything else stays as
// typed (NumberToRewrite, ui/platform/entry_text.h): a blank stays blank,
// and a text that is no number is never shown as 0 but left for the save
// and the calculation to refuse naming the box.
void RewriteLeftBox(QLineEdit* box, const char* pattern, BoxDigits digits = BoxDigits::Pattern);

// The focus pattern of a number box: entering selects the whole text, then
// runs `lit`; leaving rewrites the text (RewriteLeftBox), then runs `unlit`.
void NumberBox(QLineEdit* box, const char* pattern, std::function<void()> lit = {},
               std::function<void()> unlit = {}, BoxDigits digits = BoxDigits::Pattern);

// The input-error box of the pages: title "入力エラー", exclamation icon,
// OK button.
void InputError(Prompt& prompt, const std::string& text);

// Shown as far as its own page goes: neither the control nor one of its
// containers up to the tab page is hidden (whichever page set or tab is on
// the screen).
bool IsShownOnPage(const QWidget* widget);

// Caption of a label, frame, option, check box or button; text of a box.
QString CaptionOf(const QWidget* widget);
// Sets the caption (the text of a box); a label, option or check box is
// then fitted to its caption (fitCaption, ui/platform/caption_fit.h).
void SetCaption(QWidget* widget, const QString& caption);

// Whether option (name, index) is selected, or check box (name, index)
// ticked.
bool IsSelected(const ControlRegistry& controls, const std::string& name, int index);

}  // namespace zuv::ui::input_pages
