#include "ui/binding/input_checks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "data/data_file.h"
#include "data/design_data.h"
#include "data/item_bounds.h"
#include "data/rounding.h"
#include "platform/record_file.h"
#include "platform/vb_number.h"
#include "ui/binding/input_groups.h"
#include "ui/binding/page_walk.h"
#include "ui/input_pages/page_kit.h"
#include "ui/platform/entry_text.h"

namespace zuv::ui::binding {

namespace {

void refuse(BindingContext& c, const std::string& message) {
    std::string text = kInputCheckHead;
    text += "\r";
    text += message;
    c.prompt.message(PromptIcon::Exclamation, kInputCheckTitle, text);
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
                                                  TabCaptionOf(box).toStdString() + "：「" +
                                                  text.left(end).toStdString() + "...」");
            return true;
        }
        if (text.contains(QLatin1Char('"'))) {
            input_pages::InputError(c.prompt, "名称に二重引用符（\"）は入力できません。\r" +
                                                  TabCaptionOf(box).toStdString() + "：「" +
                                                  text.toStdString() + "」");
            return true;
        }
    }
    return false;
}

}  // namespace

void Refuse(Prompt& prompt, const RefusalWords& words) {
    prompt.message(PromptIcon::Exclamation, words.title, words.text);
}

bool IsStorableNumberText(const QString& text) {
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

namespace {

// A trial store of the pages, the data put back as they were whatever it
// found: the refusal of the first box, in the order of the pages, whose text
// its item cannot take; or, when there is none, nothing, after `stored` has
// seen the data as the store left them.
std::optional<RefusalWords> trialStore(BindingContext& c,
                                       const std::function<void()>& stored = {}) {
    const auto kept = std::make_unique<InputGroups>(c.d);
    PutBack putBack{*kept, c.d};
    Walk w(c.controls, c.d, Pass::Store);
    WalkPages(w, &c);
    if (!w.refused().empty()) return w.refused().front().words;
    if (stored) stored();
    return std::nullopt;
}

// The room counts index the rooms 1 to 8: a list that shows no count of
// them is refused naming its page, frame and row and the range.
bool refuseRoomCount(BindingContext& c) {
    for (const char* name : {"cbo_T1", "cbo_T2"}) {
        auto* list = c.controls.as<QComboBox>(name);
        const std::string text = list->currentText().toStdString();
        const double n = IsNumeric(text) ? Val(text) : 0;
        if (n >= 1 && n <= 8 && n == std::floor(n)) continue;
        std::string message = "堤体寸法（1）の室数 ";
        message += name == std::string_view("cbo_T1") ? "法線平行方向" : "法線直角方向";
        message += "「" + text + "」は1～8の室数にしてください！";
        refuse(c, message);
        return true;
    }
    return false;
}

}  // namespace

bool chkReadableInputs(BindingContext& c) {
    if (refuseNameThatCannotBeStored(c)) return true;
    if (const auto refused = trialStore(c)) {
        Refuse(c.prompt, *refused);
        return true;
    }
    return refuseRoomCount(c);
}

bool chkStorableInputs(BindingContext& c) {
    if (refuseNameThatCannotBeStored(c)) return true;
    // The numbers of the data file as the data hold them, then as the store
    // leaves them: one that the store changes to a value outside its range
    // was typed so, and is refused as the calculation refuses it.
    std::vector<double> held;
    data::ForEachDataFileNumber(
        std::as_const(c.d), [&held](const data::DataFileNumber& n) { held.push_back(n.value); });
    std::optional<std::string> outside;
    const auto refused = trialStore(c, [&] {
        std::size_t k = 0;
        data::ForEachDataFileNumber(std::as_const(c.d), [&](const data::DataFileNumber& n) {
            const bool typed = k >= held.size() || n.value != held[k];
            ++k;
            if (!outside && typed && data::refusedByTheCalculation(c.d, n))
                outside = data::beyondItsBound(c.d, n);
        });
    });
    if (refused) {
        Refuse(c.prompt, *refused);
        return true;
    }
    if (outside) {
        refuse(c, *outside);
        return true;
    }
    return refuseRoomCount(c);
}

bool chkInputValues(BindingContext& c) {
    if (chkReadableInputs(c)) return true;
    // The checks in zuv-calc's order, on the values the pages store, with
    // the method and the structure the pages choose.
    const auto refusal = data::firstInputRefusal(
        storedInputCheckValues(c), c.d,
        input_pages::IsSelected(c.controls, "OS", 1) ? data::SekkeiHouhouKbn::Genkai
                                                     : data::SekkeiHouhouKbn::Kyoyou,
        input_pages::IsSelected(c.controls, "O係防", 2) ? data::KouzouKbn::Bouhatei
                                                        : data::KouzouKbn::Keisengan);
    if (!refusal) return false;
    refuse(c, *refusal);
    return true;
}

}  // namespace zuv::ui::binding
