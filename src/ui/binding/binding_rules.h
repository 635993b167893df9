// The rules by which an input-page control and its item of the design data
// model meet, and the one routine per kind of control that applies them in
// each of the three passes:
//  - Store copies the control into its item (GetValue in store mode);
//  - Compare tells whether the control differs from its item; a control that
//    does not differ is stored as in Store, one that differs leaves its item
//    unchanged (GetValue in compare mode);
//  - Load shows the item in its control (SetValue);
//  - Show tells what Load would show in each box without changing any
//    control (after a trial store: what a box shows once its value is kept).
// A page is then a table of rows (control, item, pattern) walked by one
// routine in all three passes.
//
// A box that still shows what SetValue showed for its item has not been
// edited: it differs from nothing and keeps its item as it is (a number of
// a data file is not rounded again unless the engineer enters it).
//
// A box whose text cannot be held by its item (a text that is not a number,
// a number beyond what a stored value holds; ui/platform/entry_text.h) is
// never stored: Store leaves the item unchanged and records the box as
// refused, with the words that name it, and Compare counts it as a
// difference. Only a blank box reads as 0, as the engineer left it.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/data_file.h"
#include "data/design_data.h"
#include "ui/platform/control_table.h"

namespace zuv::ui::binding {

enum class Pass { Store, Compare, Load, Show };

// The rounding unit of a stored number (Cal_Marume mode 0 by the rounding
// method of the data). Load is the load unit KajuuTani as the load-decimals
// option set it; AsRead stores the number as read.
enum class Unit { Thousandth, Hundredth, Tenth, TenThousandth, HundredThousandth, Load, AsRead };

using Data = data::DesignData;
template <class T>
using ItemOf = std::function<T&(Data&)>;

// A number box: v read from the text; it differs when |item - v| reaches
// the tolerance; stored as v rounded to the unit; shown with the mask.
// A scaled box (the covers, entered in cm and held in m) compares and stores
// v * scale rounded, and shows item / scale.
struct NumberRow {
    const char* name;
    int index;
    ItemOf<double> item;
    Unit unit;
    const char* mask;
    double tolerance = 1e-6;
    double scale = 1.0;
};

// An option array: option i of first..last selected gives the code i (or
// codes[i - first] when codes are given). No option selected leaves the item
// untouched and differs from nothing. Load selects the option of the code;
// a code without an option clears the group.
struct OptionRow {
    const char* name;
    int first, last;
    ItemOf<int16_t> item;
    std::span<const int16_t> codes = {};
};

// A pair of options where (first) selected gives code `a` and anything else
// `b`: it differs only when the item holds the other code of the pair.
struct TwoWayRow {
    const char* name;
    ItemOf<int16_t> item;
    int16_t a, b;
};

// A check box: 1 ticked, 0 cleared.
struct CheckRow {
    const char* name;
    int index;
    ItemOf<int16_t> item;
};

// A text box holding a text item unchanged.
struct TextRow {
    const char* name;
    int index;
    ItemOf<std::string> item;
};

// A drop-down list read by its text as a number (the room counts), or by its
// list index. A list without a chosen entry leaves the item untouched.
struct ListRow {
    enum class By { Text, Index };
    const char* name;
    int index;
    ItemOf<int16_t> item;
    By by;
};

// A load-factor label: plain "1.1", parenthesised "(1.0)" or bracketed
// "[0.9]"; read as the number inside the marks, stored as read.
struct LabelRow {
    enum class Form { Plain, Paren, Bracket };
    const char* name;
    int index;
    ItemOf<double> item;
    Form form;
};

// The message box that refuses a box's text: its title and its text.
struct RefusalWords {
    std::string title;
    std::string text;
};

// A control the store refused, and the words that refuse it.
struct Refusal {
    std::string name;
    int index;
    RefusalWords words;
};

// The number a box's text holds: a blank text is 0; a text that is no
// number, or a number beyond what a stored value holds, has none.
std::optional<double> ReadNumber(const QString& text);

// The caption of the tab page that holds `w` ("堤体寸法（1）"), or "".
QString TabCaptionOf(const QWidget* w);

// The refusal of the text of box `box`, which the item at `item` of `d` (a
// number of the data file) cannot take, or null when the box stores into no
// such item:
//  - a text that is no number: the pages' input-error box "入力エラー",
//    "数値として読み取れない入力があります。" and the box named by its page
//    and caption as the range of its item names it, then the text as typed
//    ("堤体寸法（1）の厚さ(m) ふた：「nan」");
//  - a number beyond what a stored value holds (1e301, 1e999): the range of
//    the item, as the input checks and zuv-calc refuse a value beyond it
//    ("入力項目チェック", "入力データエラー" and data::beyondItsBound).
RefusalWords EntryRefusal(data::DesignData& d, const QWidget* box, const QString& text,
                          const double* item);
// The same words for any number of the data model, when `typed` lies beyond
// the largest magnitude of the range of the item at `item` (a value a stored
// value can hold but no caisson can): nothing when it lies within, and for a
// value below the least of the range, which the input checks tell after the
// others.
std::optional<RefusalWords> BeyondBoundRefusal(data::DesignData& d, const double& item,
                                               double typed);
// The same words when `typed` lies below the least value of the range of
// the item at `item` (a factor of 0 where the least is 0.01).
std::optional<RefusalWords> BelowBoundRefusal(data::DesignData& d, const double& item,
                                              double typed);
// The words in which the input checks and zuv-calc refuse the value of an
// item outside its range, beyond its magnitude or below its least value
// ("入力項目チェック", "入力データエラー" and data::beyondItsBound): `n`, or
// `typed` as the item at `item` of `d`. Nothing when it lies within.
std::optional<RefusalWords> OutsideBoundRefusal(data::DesignData& d, const data::DataFileNumber& n);
std::optional<RefusalWords> OutsideBoundRefusal(data::DesignData& d, const double& item,
                                                double typed);
// The same words for a number typed into the box of the item at `item` that
// the box keeps as another (`typed` and `kept` in the box's unit), when the
// range refuses it as typed and takes it as kept (data::refusedAsTyped).
std::optional<RefusalWords> RefusedAsTyped(const data::DesignData& d, const double& item,
                                           double typed, double kept);
// The threshold of the rebar-edit page (txtしきい値, a percentage; the ratio
// SikiiTi in the data model), by one rule for every command that takes its
// box (a save, a calculation, しきい値を反映, a check point's button, a row's
// 反映 and 戻す):
//  - ThresholdText: what the box shows of the ratio, the percentage whole
//    ("95") or with the decimals it was entered with ("92.5"): shown as a
//    whole number, 92.5 % read 92 while the checks were judged at 92.5 %;
//  - ThresholdRefusal: the words that refuse a percentage typed outside 0
//    to 100 (-0.001, 150), those of its range, as a calculation and zuv-calc
//    refuse a data file's ratio outside it; nothing for one within;
//  - the ratio taken is data::SikiiTiFromPercent (below 1 %, no threshold:
//    100 %, as the range says and a data file's ratio under 0.01 reads).
QString ThresholdText(double ratio);
std::optional<RefusalWords> ThresholdRefusal(data::DesignData& d, double percent);

// The number display: the value in a fixed mask ("0.0" ... "0.00000"); a
// value with more decimals than the mask shows (a data file may hold one)
// is shown with all of them, so the box shows the number the calculation
// uses.
QString MaskText(double value, const char* mask);

class Walk {
  public:
    Walk(ControlRegistry& controls, Data& d, Pass pass) : controls_(controls), d_(d), pass_(pass) {}

    Pass pass() const { return pass_; }
    // Load and Show: the items go to the controls (Show only records the
    // texts of the boxes and changes no control).
    bool loading() const { return pass_ == Pass::Load || pass_ == Pass::Show; }
    bool showing() const { return pass_ == Pass::Show; }
    bool comparing() const { return pass_ == Pass::Compare; }
    Data& d() { return d_; }
    ControlRegistry& controls() { return controls_; }

    // One control: true when it differs (Compare only).
    bool row(const NumberRow& r);
    bool row(const OptionRow& r);
    bool row(const TwoWayRow& r);
    bool row(const CheckRow& r);
    bool row(const TextRow& r);
    bool row(const ListRow& r);
    bool row(const LabelRow& r);

    // Every row of a table.
    template <class Row>
    void rows(std::span<const Row> table) {
        for (const Row& r : table) row(r);
    }
    // A block: Compare ends it at the first difference (the rows after it are
    // neither compared nor stored).
    template <class Row>
    void block(std::span<const Row> table) {
        for (const Row& r : table)
            if (row(r) && comparing()) return;
    }

    // A check-box array as a bit mask: bit i for box first + i ticked.
    void mask(const char* name, int first, int last, ItemOf<int32_t> item);

    // A number that is not compared and not rounded by a row: the number of
    // the box, or nothing when the box is refused (Store; named by `item`, the
    // item it would be stored into) or differs (Compare). For rows with a
    // rule of their own.
    std::optional<double> number(const char* name, int index, const double& item);
    QString text(const char* name, int index) const;
    // Writes the text of a box or label; Show records it instead, with the
    // item of the data model the box shows (null for none).
    void setText(const char* name, int index, const QString& text, const double* item = nullptr);
    // Show: records `text` as what `box` would show, of the item at `item`.
    void record(const QWidget* box, const QString& text, const double* item = nullptr) {
        shown_[box] = {text, item};
    }
    // Show: the text Load would give `box`, if it gives it one.
    std::optional<QString> shownText(const QWidget* box) const;
    // Show: the item of the data model `box` shows, if the walk names one.
    const double* shownItem(const QWidget* box) const;
    // Show: every box Load gives a text.
    std::vector<const QWidget*> shownBoxes() const;
    bool selected(const char* name, int index) const;

    // The rule of every control: in Compare a control that `differs` marks
    // the difference and leaves its item (true); otherwise the item takes v.
    template <class T>
    bool settle(T& item, const T& v, bool differs) {
        if (comparing() && differs) {
            differ();
            return true;
        }
        item = v;
        return false;
    }
    // Marks a difference (Compare).
    void differ() { differs_ = true; }
    bool differs() const { return differs_; }
    // Records a box whose text its item cannot hold; `item` is the number of
    // the data model it stores into (null for a list or option).
    void refuse(const char* name, int index, const double* item);
    // The same for a control that shows `shown` where the store read it (a
    // cell of a grid).
    void refuse(const char* name, int index, const double* item, const QString& shown);
    // The same with the words that refuse it.
    void refuse(const char* name, int index, RefusalWords words) {
        refused_.push_back({name, index, std::move(words)});
    }
    const std::vector<Refusal>& refused() const { return refused_; }
    // The refusal of box (name, index) by this walk, if it was refused.
    const Refusal* refusalOf(const QWidget* box) const;

    // `kept`, what the item at `item` takes for the number `typed` read from
    // box (name, index): `typed` in the box's unit, `kept` in the data
    // model's (`scale`: the data model's unit per box unit, 0.01 for a cover
    // in cm held in m or a threshold in % held as a ratio). A number typed
    // outside the item's range that the keeping brings within
    // (data::refusedAsTyped) is no value the item takes: Store records the
    // box as refused, in the words of the range, and nothing is returned
    // (Compare too, the item left).
    std::optional<double> kept(const char* name, int index, const double& item, double typed,
                               double kept, double scale = 1.0);

    // x rounded to the unit by the data's rounding method.
    double round(double x, Unit unit) const;

  private:
    ControlRegistry& controls_;
    Data& d_;
    Pass pass_;
    bool differs_ = false;
    std::vector<Refusal> refused_;
    struct Shown {
        QString text;
        const double* item;
    };
    std::map<const QWidget*, Shown> shown_;
};

}  // namespace zuv::ui::binding
