#include "ui/binding/input_checks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <cmath>
#include <memory>
#include <string_view>

#include "data/design_data.h"
#include "data/rounding.h"
#include "platform/record_file.h"
#include "platform/vb_number.h"
#include "ui/binding/input_groups.h"
#include "ui/binding/page_walk.h"
#include "ui/input_pages/page_kit.h"
#include "ui/input_pages/safety_factors.h"
#include "ui/platform/entry_text.h"

namespace zuv::ui::binding {

namespace {

void refuse(BindingContext& c, const std::string& message) {
    std::string text = kInputCheckHead;
    text += "\r";
    text += message;
    c.prompt.message(PromptIcon::Exclamation, kInputCheckTitle, text);
}

// The number boxes of the pages, by control array (every index the pages
// have). The project title Txt(0) and the wall and side names are texts.
const char* const kNumberBoxes[] = {
    "Txt",   "T4",    "T5",    "T6",    "T7",    "T8",    "T9",      "T10",         "T11",
    "T12",   "T13",   "T14",   "T15",   "T16",   "T17",   "T70",     "T71",         "T72",
    "T73",   "T74",   "Tか",   "T積載", "T単重", "TH1",   "TH2",     "TP2",         "T波高",
    "TDP",   "TDI",   "txtDo", "T許",   "TG",    "T反内", "T反外",   "T反幅",       "B反内",
    "B反外", "B反幅", "T揚",   "B揚",   "T揚2",  "B揚2",  "txt_ks1", "txtしきい値", "HiT",
};
constexpr int kLastIndex = 200;

bool isTextBox(const std::string& name, int index) { return name == "Txt" && index == 0; }

// The caption of the tab that holds a control.
QString tabCaptionOf(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        auto* tabs = qobject_cast<const QTabWidget*>(p);
        if (!tabs) continue;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(w)) return tabs->tabText(i);
        return {};
    }
    return {};
}

// A name holding a line end (pasted into its box) would break its line of
// every report and figure in two, and a data file cannot hold it: refused
// naming the box's tab and the name up to the line end. A name holding a
// double quote cannot be stored either (a data file's text stands in quotes
// and no reader could take it back): refused naming the tab and the name,
// rather than by the save, which could name only the data item.
bool refuseNameThatCannotBeStored(BindingContext& c) {
    for (const TextRow* n : NameBoxes()) {
        auto* box = qobject_cast<QLineEdit*>(c.controls.find(n->name, n->index));
        if (!box) continue;
        const QString text = box->text();
        const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
        if (end >= 0) {
            input_pages::InputError(c.prompt, "名称に改行は入力できません。\r" +
                                                  tabCaptionOf(box).toStdString() + "：「" +
                                                  text.left(end).toStdString() + "...」");
            return true;
        }
        if (text.contains(QLatin1Char('"'))) {
            input_pages::InputError(c.prompt, "名称に二重引用符（\"）は入力できません。\r" +
                                                  tabCaptionOf(box).toStdString() + "：「" +
                                                  text.toStdString() + "」");
            return true;
        }
    }
    return false;
}

}  // namespace

void RefuseUnstorableText(Prompt& prompt, const QLineEdit* box) {
    input_pages::InputError(prompt, "数値として読み取れない入力があります。\r" +
                                        tabCaptionOf(box).toStdString() + "：「" +
                                        messageExcerpt(box->text().toStdString()) + "」");
}

bool IsStorableNumberText(const QString& text) {
    // Longer than any number the program writes: refused before it is read.
    if (static_cast<std::size_t>(text.trimmed().toUtf8().size()) > kLongestNumberText) return false;
    const EntryKind kind = JudgeEntry(text).kind;
    return kind == EntryKind::Blank || kind == EntryKind::Number;
}

InputCheckValues storedInputCheckValues(BindingContext& c) {
    const auto kept = std::make_unique<InputGroups>(c.d);
    PutBack putBack{*kept, c.d};
    Walk w(c.controls, c.d, Pass::Store);
    WalkPages(w, &c);
    return data::inputCheckValuesOf(c.d);
}

bool chkReadableInputs(BindingContext& c) {
    if (refuseNameThatCannotBeStored(c)) return true;
    for (const char* name : kNumberBoxes) {
        for (int index = kNoIndex; index <= kLastIndex; ++index) {
            if (isTextBox(name, index)) continue;
            auto* box = qobject_cast<QLineEdit*>(c.controls.find(name, index));
            // A box the engineer cannot reach (its frame disabled for the
            // chosen footing, method or structure) is not stored either.
            if (!box || !box->isEnabled()) continue;
            if (IsStorableNumberText(box->text())) continue;
            RefuseUnstorableText(c.prompt, box);
            return true;
        }
    }
    // The room counts index the rooms 1 to 8.
    for (const char* name : {"cbo_T1", "cbo_T2"}) {
        auto* list = c.controls.as<QComboBox>(name);
        const std::string text = list->currentText().toStdString();
        const double n = IsNumeric(text) ? Val(text) : 0;
        if (n >= 1 && n <= 8 && n == std::floor(n)) continue;
        std::string message = name == std::string_view("cbo_T1") ? "法線平行方向" : "法線直角方向";
        message += "の室数「";
        message += text;
        message += "」が不正です！";
        refuse(c, message);
        return true;
    }
    return false;
}

bool chkInputValues(BindingContext& c) {
    if (chkReadableInputs(c)) return true;
    const auto failed = firstFailedCheck(storedInputCheckValues(c));
    if (failed && failed->number != data::kNegativeQuantityCheck) {
        refuse(c, failed->message);
        return true;
    }
    // The safety factors count only for the limit-state method; a factor of 0
    // or less would divide by zero in the member design.
    const bool genkai = input_pages::IsSelected(c.controls, "OS", 1);
    if (genkai && input_pages::ChkFactorPage(c.main)) return true;
    // The fatigue check points of a limit-state breakwater, as the pages
    // choose the method and the structure.
    const auto outside = data::firstCheckPointOutsideGrid(
        c.d, genkai ? data::SekkeiHouhouKbn::Genkai : data::SekkeiHouhouKbn::Kyoyou,
        input_pages::IsSelected(c.controls, "O係防", 2) ? data::KouzouKbn::Bouhatei
                                                        : data::KouzouKbn::Keisengan);
    if (outside) {
        refuse(c, *outside);
        return true;
    }
    // A negative value where its quantity cannot be, after every check that
    // tells one in its own words (a negative safety factor in the words of
    // its page), as zuv-calc tells it.
    if (failed) {
        refuse(c, failed->message);
        return true;
    }
    return false;
}

}  // namespace zuv::ui::binding
