// What the modal detail dialogs have in common: a QDialog built from a
// control table, centred on the screen when it opens (its controls
// scrolling on a screen smaller than the dialog), whose number boxes
// select their text on entry and are rewritten in their fixed pattern on
// leaving, and whose OK first checks the values and then stores them.
//
// A dialog holds its edits in its controls only: OK (okClicked) rewrites the
// box with the focus, checks every value, and either tells the first value it
// refuses (the dialog stays open with that box selected) or copies the
// controls into the data model and closes. A number outside the range of the
// item its box stores is refused in the words of that range, as the
// calculation and zuv-calc refuse it in a data file (data::refusedInDialog),
// above the range and below it alike. Cancel, Esc and the close button close
// without storing anything.
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "platform/prompt.h"
#include "ui/platform/control_table.h"

class QAbstractButton;
class QLineEdit;
class QRadioButton;

namespace zuv::ui::dialogs {

// Title of the box that tells a refused value.
inline constexpr const char* kRefusalTitle = "入力エラー";

// A value a dialog will not store: the control that holds it and what the
// engineer is told, under `title`.
struct Refusal {
    QWidget* control = nullptr;
    std::string message;
    const char* title = kRefusalTitle;
};

// The ranges the dialogs check for a box that stores no item of the data
// file (the shear reinforcement), or narrower than the range of its item
// (a surcharge, a load the data file takes signed), each with its message.
enum class Range {
    Positive,     // above 0: "０以下の値は無効です！"
    NonNegative,  // 0 or above: "負の値は無効です！"
};

class DetailDialog : public QDialog {
    Q_OBJECT
  public:
    // The client area is `widthTwips` × `heightTwips`; `specs` are its
    // controls, frames before their contents.
    // OK of a dialog that `marksChangedData` marks the data as changed and
    // not saved (MiHozonFlag) when it stored a value that differs from the
    // one the data held, so that closing or a calculation asks to save.
    DetailDialog(data::DesignData& d, const char* caption, int widthTwips, int heightTwips,
                 std::span<const ControlSpec> specs, Prompt& prompt, QWidget* parent,
                 bool marksChangedData = true);

    const ControlRegistry& controls() const { return controls_; }
    QLineEdit* box(const std::string& name, int index = kNoIndex) const;
    QRadioButton* option(const std::string& name, int index) const;

    // The OK button: stores and closes, or tells a refused value and stays.
    void okClicked();

  protected:
    // The first value the dialog refuses by a rule of its own, after the
    // ranges of the items of its boxes, in the order of its boxes.
    virtual std::optional<Refusal> check() const { return std::nullopt; }
    // Whether the dialog takes the value of box `b` as it stands: a value of
    // 0 or more below the range of its item in a box the dialog does not
    // take (an entered K2 while the K2 is worked out) is kept, as the
    // calculation keeps it; a negative one is refused whatever takes it.
    virtual bool takes(const QLineEdit* /*b*/) const { return true; }
    // Copies the controls into the data model (only after check passed),
    // each item through put().
    virtual void store() = 0;
    // Stores one item, noting whether its value changed.
    template <class T, class U>
    void put(T& item, U value) {
        const T v = static_cast<T>(value);
        if (!(item == v)) {
            item = v;
            changed_ = true;
        }
    }

    // The digits a number box keeps when it is left: its pattern's decimals
    // (the store takes the number the box then shows), or every digit typed
    // with the pattern's decimals at least, for a value whose range reaches
    // below the pattern's last decimal (a chloride setting from 0.00001, a K2
    // above 0): Dk typed 0.065 was shown and stored 0.07, while a data file
    // and zuv-calc keep 0.065.
    enum class Digits { Pattern, Typed };
    // The focus pattern of a number box: entering selects the whole text;
    // leaving rewrites the text as its number with `decimals` decimals (and
    // the digits `digits` says). `name` names the box in a refusal of its
    // text, by the caption the engineer reads beside it ("間隔S(mm)").
    void numberBox(QLineEdit* b, int decimals, std::string name, Digits digits = Digits::Pattern);
    // A box that only selects its text on entry (its text stays as typed).
    void selectingBox(QLineEdit* b, std::string name);
    // A box without focus handlers; OK still refuses a number too large.
    void plainBox(QLineEdit* b, std::string name);
    // Names a box anew, for a caption the dialog sets when it loads.
    void nameBox(const QLineEdit* b, std::string name);
    // Connects the OK and Cancel buttons; OK becomes the default button.
    void connectButtons(const std::string& ok, const std::string& cancel);

    // Shows `v` in box (name, index) with `decimals` decimals.
    void showNumber(const std::string& name, int index, double v, int decimals) const;
    // The same for a value the engineer can have entered with more decimals
    // than the box shows (through another box of the same value that keeps
    // its text as typed): such a value is shown in full, and the box keeps
    // that text when it is only passed through, so that OK stores the value
    // held; a text typed into the box is rewritten in its pattern as usual.
    // `item` is the item of the data model the box stores into: OK refuses
    // a number outside its range in the words of the range; one the pattern
    // would show as a number the range takes stays as typed on leaving, so
    // that OK judges it as typed (data::refusedAsTyped).
    void showHeldNumber(const std::string& name, int index, const double& item, int decimals);
    // The same for a box that shows the value it opens with as plain text
    // (200, 2, 212.5): a value its pattern of `decimals` decimals would
    // change is kept while the box is only passed through.
    void showPlainHeldNumber(const std::string& name, int index, double v, int decimals);
    // True while a box opened by showHeldNumber or showPlainHeldNumber
    // still shows the value held in full (it was not typed into).
    bool showsHeldValue(const QLineEdit* b) const;
    // The number of a box's text (its leading number; 0 when it does not
    // begin with one). Only for boxes that check() has found readable.
    double number(const QLineEdit* b) const;
    double number(const std::string& name, int index = kNoIndex) const {
        return number(box(name, index));
    }

    // Refuses the box's number when it lies outside `range`; `item` names
    // the value in the message.
    std::optional<Refusal> checkRange(QLineEdit* b, const std::string& item, Range range) const;

    // Runs on show: centres the dialog on its screen, its controls scrolling
    // when the screen is smaller than the dialog.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    data::DesignData& d_;
    Prompt& prompt_;
    ControlRegistry controls_;

  private:
    // Rewrites a number box in its pattern (a text too large to read stays).
    void rewrite(QLineEdit* b) const;
    // The first box whose text is no number, or a number too large to be
    // read or to be kept in a data file, named.
    std::optional<Refusal> checkReadable() const;

    struct BoxRule {
        QLineEdit* box;
        int decimals;                  // -1: the text stays as typed
        bool selects;                  // entering selects the whole text
        std::string name;              // the box in a refusal
        QString held;                  // the full text of a held value, until the box is typed into
        const double* item = nullptr;  // the item of the data model, where the box names one
        Digits digits = Digits::Pattern;
    };
    // The text leaving the box of `r` gives the number `v`.
    static QString leftText(const BoxRule& r, double v);
    // The first box, in the order of the dialog, holding a number outside
    // the range of the item it stores.
    std::optional<Refusal> checkItemRanges() const;
    // The refusal of the number `typed` in the box of `r`, if the range of
    // its item refuses it as typed and takes it as the pattern shows it.
    std::optional<std::string> refusedAsTyped(const BoxRule& r, double typed) const;
    // Shows `v` in full in box `b` and keeps it while the box is only passed
    // through, when a pattern of `decimals` decimals would change it; false,
    // and the box untouched, otherwise.
    bool holdText(QLineEdit* b, double v, int decimals);
    BoxRule* ruleOf(const QObject* b);
    const BoxRule* ruleOf(const QObject* b) const;
    std::vector<BoxRule> boxes_;
    bool marksChangedData_;
    bool changed_ = false;
};

// The number of a text as the boxes read it (Val: its leading number, 0 when
// it does not begin with one); nothing when it is too large for a Double.
std::optional<double> readNumber(const QString& text);
// A number with a fixed count of decimals ("0", "0.0", "0.00", "0.000").
QString fixedText(double value, int decimals);
// A number without fixed decimals: its shortest decimal form (200, 253.4).
QString plainText(double value);

// The index of the selected button of an option array among `indexes`, or
// nothing when none is selected.
std::optional<int> selectedOption(const ControlRegistry& controls, const std::string& name,
                                  std::initializer_list<int> indexes);
// Selects option (name, index); a code without a button selects none.
void selectOption(const ControlRegistry& controls, const std::string& name,
                  std::initializer_list<int> indexes, int code);

// A caption whose lines are joined by "\r" as a label shows it.
QString captionText(const char* caption);
// The notes of the forms in their fixed-pitch type (a 9-point Gothic).
void setGothicFont(QWidget* w);
// A button caption too long for one line is broken after `after`; the
// caption stays the same text otherwise.
void breakCaptionAfter(QAbstractButton* b, const char* after);

// Shows `dialog` modally; true when it was closed by OK.
bool runModal(QDialog& dialog);

}  // namespace zuv::ui::dialogs
