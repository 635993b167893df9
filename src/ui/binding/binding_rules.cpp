#include "ui/binding/binding_rules.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <limits>

#include "data/data_file.h"
#include "data/held_decimal.h"
#include "data/input_checks.h"
#include "data/item_bounds.h"
#include "data/number_text.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"
#include "ui/input_pages/page_kit.h"
#include "ui/input_pages/safety_factors.h"
#include "ui/platform/entry_text.h"

namespace zuv::ui::binding {

namespace {

// The number of the data file held at `place` of `d`, if any.
std::optional<data::DataFileNumber> numberAt(data::DesignData& d, const double* place) {
    std::optional<data::DataFileNumber> found;
    data::ForEachDataFileNumber(d, [&](const data::DataFileNumber& n, double& at) {
        if (!found && &at == place) found = n;
    });
    return found;
}

// Clears every option of a group (an option cannot be cleared while the
// group is exclusive).
void clearGroup(QAbstractButton* b) {
    const bool exclusive = b->autoExclusive();
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(exclusive);
}

// A load factor in the form of its label: "1.1", "(1.0)" or "[0.9]".
QString labelText(double value, LabelRow::Form form) {
    using input_pages::FactorForm;
    return input_pages::FactorLabelText(value, form == LabelRow::Form::Paren ? FactorForm::Paren
                                               : form == LabelRow::Form::Bracket
                                                   ? FactorForm::Bracket
                                                   : FactorForm::Plain);
}

bool near(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }

}  // namespace

std::optional<double> ReadNumber(const QString& text) {
    const Entry e = JudgeEntry(text);
    if (e.kind == EntryKind::Blank || e.kind == EntryKind::Number) return e.value;
    return std::nullopt;
}

QString TabCaptionOf(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        auto* tabs = qobject_cast<const QTabWidget*>(p);
        if (!tabs) continue;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(w)) return tabs->tabText(i);
        return {};
    }
    return {};
}

RefusalWords EntryRefusal(data::DesignData& d, const QWidget* box, const QString& text,
                          const double* item) {
    const auto n = item ? numberAt(d, item) : std::nullopt;
    if (const Entry e = JudgeEntry(text); n && e.kind == EntryKind::Beyond)
        if (auto words = BeyondBoundRefusal(d, *item, e.value)) return *words;
    // The box by the page and caption its item's range gives it; a control
    // without an item by the tab that holds it.
    const std::string where = n ? data::boxNameOf(d, *n) : TabCaptionOf(box).toStdString();
    return {"入力エラー", "数値として読み取れない入力があります。\r" + where + "：「" +
                              messageExcerpt(text.toStdString()) + "」"};
}

namespace {

// The refusal of `typed` as the item at `item` of `d` when its range judges
// it `verdict`.
std::optional<RefusalWords> refusalJudged(data::DesignData& d, const double& item, double typed,
                                          data::BoundVerdict verdict) {
    auto n = numberAt(d, &item);
    if (!n) return std::nullopt;
    n->value = typed;
    if (data::judgeBound(*n) != verdict) return std::nullopt;
    return OutsideBoundRefusal(d, *n);
}

}  // namespace

std::optional<RefusalWords> BeyondBoundRefusal(data::DesignData& d, const double& item,
                                               double typed) {
    return refusalJudged(d, item, typed, data::BoundVerdict::BeyondMagnitude);
}

std::optional<RefusalWords> BelowBoundRefusal(data::DesignData& d, const double& item,
                                              double typed) {
    return refusalJudged(d, item, typed, data::BoundVerdict::BelowLeast);
}

std::optional<RefusalWords> OutsideBoundRefusal(data::DesignData& d,
                                                const data::DataFileNumber& n) {
    const auto words = data::beyondItsBound(d, n);
    if (!words) return std::nullopt;
    return RefusalWords{data::kInputCheckTitle, std::string(data::kInputCheckHead) + "\r" + *words};
}

std::optional<RefusalWords> OutsideBoundRefusal(data::DesignData& d, const double& item,
                                                double typed) {
    auto n = numberAt(d, &item);
    if (!n) return std::nullopt;
    n->value = typed;
    return OutsideBoundRefusal(d, *n);
}

std::optional<RefusalWords> RefusedAsTyped(const data::DesignData& d, const double& item,
                                           double typed, double kept) {
    const auto words = data::refusedAsTyped(d, item, typed, kept);
    if (!words) return std::nullopt;
    return RefusalWords{data::kInputCheckTitle, std::string(data::kInputCheckHead) + "\r" + *words};
}

QString ThresholdText(double ratio) { return QString::fromStdString(generalNumber(ratio * 100)); }

std::optional<RefusalWords> ThresholdRefusal(data::DesignData& d, double percent) {
    // Judged as the ratio a data file would hold for it.
    return OutsideBoundRefusal(d, d.SikiiTi, data::HeldDecimal(percent / 100.0));
}

QString MaskText(double value, const char* mask) {
    return input_pages::HeldPatternText(value, mask);
}

double Walk::round(double x, Unit unit) const {
    double unitValue = 0;
    switch (unit) {
        case Unit::Thousandth: unitValue = 0.001; break;
        case Unit::Hundredth: unitValue = 0.01; break;
        case Unit::Tenth: unitValue = 0.1; break;
        case Unit::TenThousandth: unitValue = 0.0001; break;
        case Unit::HundredThousandth: unitValue = 0.00001; break;
        case Unit::Load: unitValue = d_.KajuuTani; break;
        case Unit::AsRead: return x;
    }
    // The multiple of the unit is held as the decimal number it is, the
    // double a data file gives for it (28540 x 0.01 is 285.4, not
    // 285.40000000000003).
    return data::RoundedEntry(x, unitValue, d_.MarumeHouhou);
}

QString Walk::text(const char* name, int index) const {
    QWidget* w = controls_.get(name, index);
    if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentText();
    return {};
}

void Walk::setText(const char* name, int index, const QString& text, const double* item) {
    QWidget* w = controls_.get(name, index);
    if (showing()) {
        record(w, text, item);
        return;
    }
    if (auto* box = qobject_cast<QLineEdit*>(w)) box->setText(text);
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
}

std::optional<QString> Walk::shownText(const QWidget* box) const {
    const auto it = shown_.find(box);
    if (it == shown_.end()) return std::nullopt;
    return it->second.text;
}

const double* Walk::shownItem(const QWidget* box) const {
    const auto it = shown_.find(box);
    return it == shown_.end() ? nullptr : it->second.item;
}

std::vector<const QWidget*> Walk::shownBoxes() const {
    std::vector<const QWidget*> boxes;
    for (const auto& [box, text] : shown_) boxes.push_back(box);
    return boxes;
}

bool Walk::selected(const char* name, int index) const {
    return controls_.as<QAbstractButton>(name, index)->isChecked();
}

void Walk::refuse(const char* name, int index, const double* item) {
    refuse(name, index, item, text(name, index));
}

void Walk::refuse(const char* name, int index, const double* item, const QString& shown) {
    refused_.push_back({name, index, EntryRefusal(d_, controls_.get(name, index), shown, item)});
}

const Refusal* Walk::refusalOf(const QWidget* box) const {
    for (const Refusal& r : refused_)
        if (controls_.find(r.name, r.index) == box) return &r;
    return nullptr;
}

std::optional<double> Walk::kept(const char* name, int index, const double& item, double typed,
                                 double kept, double scale) {
    if (typed * scale == kept) return kept;
    auto words = RefusedAsTyped(d_, item, typed, kept / scale);
    if (!words) return kept;
    if (pass_ == Pass::Store) refuse(name, index, std::move(*words));
    return std::nullopt;
}

std::optional<double> Walk::number(const char* name, int index, const double& item) {
    const auto v = ReadNumber(text(name, index));
    if (!v) {
        if (comparing())
            differ();
        else
            refuse(name, index, &item);
    }
    return v;
}

bool Walk::row(const NumberRow& r) {
    double& item = r.item(d_);
    if (loading()) {
        setText(r.name, r.index, MaskText(item / r.scale, r.mask), &item);
        return false;
    }
    if (text(r.name, r.index) == MaskText(item / r.scale, r.mask)) return false;
    const auto v = number(r.name, r.index, item);
    if (!v) return comparing();
    // A scaled box compares the value it would store; a plain one its
    // number as entered.
    const double compared = r.scale == 1.0 ? *v : round(*v * r.scale, r.unit);
    if (!comparing() && !kept(r.name, r.index, item, *v, round(*v * r.scale, r.unit), r.scale))
        return false;
    return settle(item, round(*v * r.scale, r.unit), !near(item, compared, r.tolerance));
}

bool Walk::row(const OptionRow& r) {
    int16_t& item = r.item(d_);
    auto codeOf = [&](int i) { return r.codes.empty() ? int16_t(i) : r.codes[i - r.first]; };
    if (showing()) return false;
    if (loading()) {
        bool shown = false;
        for (int i = r.first; i <= r.last; ++i)
            if (codeOf(i) == item) {
                controls_.as<QAbstractButton>(r.name, i)->setChecked(true);
                shown = true;
                break;
            }
        if (!shown)
            for (int i = r.first; i <= r.last; ++i)
                clearGroup(controls_.as<QAbstractButton>(r.name, i));
        return false;
    }
    for (int i = r.first; i <= r.last; ++i) {
        if (!selected(r.name, i)) continue;
        return settle(item, codeOf(i), item != codeOf(i));
    }
    return false;
}

bool Walk::row(const TwoWayRow& r) {
    int16_t& item = r.item(d_);
    // The pair is (first, second) = indexes (1, 2) of the array.
    if (showing()) return false;
    if (loading()) {
        if (item == r.a || item == r.b)
            controls_.as<QAbstractButton>(r.name, item == r.a ? 1 : 2)->setChecked(true);
        else
            for (int i : {1, 2}) clearGroup(controls_.as<QAbstractButton>(r.name, i));
        return false;
    }
    const int16_t code = selected(r.name, 1) ? r.a : r.b;
    const int16_t other = code == r.a ? r.b : r.a;
    return settle(item, code, item == other);
}

bool Walk::row(const CheckRow& r) {
    int16_t& item = r.item(d_);
    auto* box = controls_.as<QAbstractButton>(r.name, r.index);
    if (showing()) return false;
    if (loading()) {
        box->setChecked(item == 1);
        return false;
    }
    const int16_t v = box->isChecked() ? 1 : 0;
    return settle(item, v, item != v);
}

bool Walk::row(const TextRow& r) {
    std::string& item = r.item(d_);
    if (loading()) {
        setText(r.name, r.index, QString::fromStdString(item));
        return false;
    }
    const std::string v = text(r.name, r.index).toStdString();
    return settle(item, v, item != v);
}

bool Walk::row(const ListRow& r) {
    int16_t& item = r.item(d_);
    auto* list = controls_.as<QComboBox>(r.name, r.index);
    if (showing()) return false;
    if (loading()) {
        if (r.by == ListRow::By::Index)
            list->setCurrentIndex(item >= 0 && item < list->count() ? item : -1);
        else
            list->setCurrentIndex(list->findText(QString::number(item)));
        return false;
    }
    if (list->currentIndex() < 0) return false;
    int16_t v = 0;
    if (r.by == ListRow::By::Index) {
        v = int16_t(list->currentIndex());
    } else {
        // The entries are plain numbers; one beyond the item's range is
        // refused rather than wrapped.
        const auto n = ReadNumber(list->currentText());
        if (!n || std::fabs(*n) > std::numeric_limits<int16_t>::max()) {
            if (comparing()) {
                differ();
                return true;
            }
            refuse(r.name, r.index, nullptr);
            return false;
        }
        v = CInt(*n);
    }
    return settle(item, v, item != v);
}

bool Walk::row(const LabelRow& r) {
    double& item = r.item(d_);
    if (loading()) {
        setText(r.name, r.index, labelText(item, r.form));
        return false;
    }
    // The number inside the marks: "(1.0)" and "[0.9]" read from their
    // second character, the closing mark ending the number.
    if (text(r.name, r.index) == labelText(item, r.form)) return false;
    QString t = text(r.name, r.index);
    if (r.form != LabelRow::Form::Plain) t = t.mid(1, 10);
    if (t.endsWith(')') || t.endsWith(']')) t.chop(1);
    const auto v = ReadNumber(t);
    if (!v) {
        if (comparing()) {
            differ();
            return true;
        }
        refuse(r.name, r.index, &item);
        return false;
    }
    return settle(item, *v, !near(item, *v, 1e-6));
}

void Walk::mask(const char* name, int first, int last, ItemOf<int32_t> item) {
    int32_t& m = item(d_);
    if (showing()) return;
    if (loading()) {
        for (int i = first; i <= last; ++i)
            controls_.as<QAbstractButton>(name, i)->setChecked((m >> (i - first)) & 1);
        return;
    }
    // Bits beyond the boxes are no box's to clear: they stay as the data
    // hold them, and the calculation reads the mask as the data file gave it.
    const auto boxes = static_cast<int32_t>((std::uint32_t(1) << (last - first + 1)) - 1);
    int32_t v = m & ~boxes;
    for (int i = first; i <= last; ++i)
        if (selected(name, i)) v |= int32_t(1) << (i - first);
    settle(m, v, m != v);
}

}  // namespace zuv::ui::binding
