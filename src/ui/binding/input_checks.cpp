#include "ui/binding/input_checks.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <cmath>

#include "platform/runtime_error.h"
#include "platform/vb_number.h"
#include "ui/input_pages/page_kit.h"
#include "ui/input_pages/safety_factors.h"

namespace zuv::ui::binding {

namespace {

using input_pages::BoxNumber;

void refuse(BindingContext& c, const std::string& message) {
    c.prompt.message(PromptIcon::Exclamation, kInputCheckTitle,
                     std::string(kInputCheckHead) + "\r" + message);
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

// Blank: nothing entered (an empty or unset value).
bool isBlank(const QString& text) {
    return text.trimmed().isEmpty() || text == QStringLiteral("　");
}

// The caption of the label left of `box` on its row, or "".
QString rowCaption(const QWidget* box) {
    const QWidget* parent = box->parentWidget();
    if (!parent) return {};
    const QRect r = box->geometry();
    const QLabel* best = nullptr;
    for (const QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = l->geometry();
        const int mid = g.center().y();
        if (mid < r.top() || mid > r.bottom() || g.right() > r.left() + 2) continue;
        if (!best || g.right() > best->geometry().right()) best = l;
    }
    return best ? best->text() : QString();
}

// Where a control is: the tab of its page set, the frame that holds it and
// the caption of its row ("堤体寸法（1）－かぶり(cm)－側壁外側").
QString placeOf(const QWidget* control) {
    QStringList parts;
    for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
        if (w->property(main::kTabPageProperty).toBool()) {
            // The tab holds the page inside a scroll area.
            for (const QWidget* t = w->parentWidget(); t; t = t->parentWidget())
                if (auto* tabs = qobject_cast<const QTabWidget*>(t)) {
                    for (const QWidget* a = w; a && a != t; a = a->parentWidget()) {
                        const int i = tabs->indexOf(const_cast<QWidget*>(a));
                        if (i >= 0) {
                            parts.prepend(tabs->tabText(i));
                            break;
                        }
                    }
                    break;
                }
            break;
        }
        if (auto* frame = qobject_cast<const QGroupBox*>(w))
            if (!frame->title().isEmpty()) parts.prepend(frame->title());
    }
    const QString row = rowCaption(control);
    if (!row.isEmpty()) parts.append(row);
    return parts.join(QStringLiteral("－"));
}

// Why a box's text cannot be stored, or "" when it can.
std::string unreadable(const QLineEdit* box) {
    const QString text = box->text();
    if (isBlank(text)) return {};
    const std::string place = placeOf(box).toStdString();
    const std::string quoted = "「" + text.toStdString() + "」";
    if (!IsNumeric(text.toStdString())) return place + "の" + quoted + "は数値ではありません！";
    double v = 0;
    try {
        v = Val(text.toStdString());
    } catch (const RuntimeError&) { v = HUGE_VAL; }
    // Stored values are rounded to units down to 0.00001: the quotient must
    // stay a finite double.
    if (!(std::fabs(v) <= 1e300)) return place + "の" + quoted + "は数値が大きすぎます！";
    return {};
}

double boxValue(BindingContext& c, const char* name, int index = kNoIndex) {
    return BoxNumber(c.controls.as<QLineEdit>(name, index)->text());
}

int listIndex(BindingContext& c, const char* name) {
    return c.controls.as<QComboBox>(name)->currentIndex();
}

}  // namespace

InputCheckValues readInputCheckValues(BindingContext& c) {
    InputCheckValues v;
    v.top = boxValue(c, "T4");
    v.bottom = boxValue(c, "T5");
    v.endRoom[0] = boxValue(c, "T6");
    v.endRoom[1] = boxValue(c, "T7");
    v.midRoom[0] = boxValue(c, "T8");
    v.midRoom[1] = boxValue(c, "T9");
    v.rooms[0] = BoxNumber(c.controls.as<QComboBox>("cbo_T1")->currentText());
    v.rooms[1] = BoxNumber(c.controls.as<QComboBox>("cbo_T2")->currentText());
    v.haunch = boxValue(c, "T10");
    for (int k = 0; k < 3; ++k) v.wall[k] = boxValue(c, "T11", k);
    v.partition = boxValue(c, "T12");
    v.slab = boxValue(c, "T13");
    v.footingTip = boxValue(c, "T15");
    v.footingRoot = boxValue(c, "T16");
    v.footingKind = listIndex(c, "Cbo_F");
    v.ballast = boxValue(c, "T70");
    v.sand = boxValue(c, "T71");
    v.lid = boxValue(c, "T72");
    for (int k = 0; k < 6; ++k) v.coverCm[k] = boxValue(c, "Tか", k);
    v.upperBar = listIndex(c, "Combo1");
    v.lowerBar = listIndex(c, "Combo2");
    // The chloride settings are edited in their own dialog and live in the
    // data model only.
    v.clim = c.d.Enka.Clim;
    v.nensuu = c.d.Enka.Nensuu;
    v.dk = c.d.Enka.Dk;
    v.d0 = c.d.Enka.D0;
    v.yield = boxValue(c, "TG", 0);
    v.tensile = boxValue(c, "TG", 6);
    v.concrete = boxValue(c, "TG", 1);
    v.crackLower = boxValue(c, "TG", 2);
    v.crackUpper = boxValue(c, "TG", 3);
    v.es = boxValue(c, "TG", 4);
    v.ec = boxValue(c, "TG", 5);
    return v;
}

bool chkReadableInputs(BindingContext& c) {
    for (const char* name : kNumberBoxes) {
        for (int index = kNoIndex; index <= kLastIndex; ++index) {
            if (isTextBox(name, index)) continue;
            auto* box = qobject_cast<QLineEdit*>(c.controls.find(name, index));
            // A box the engineer cannot reach (its frame disabled for the
            // chosen footing, method or structure) is not stored either.
            if (!box || !box->isEnabled()) continue;
            const std::string why = unreadable(box);
            if (why.empty()) continue;
            refuse(c, why);
            return true;
        }
    }
    // The room counts index the rooms 1 to 8.
    for (const char* name : {"cbo_T1", "cbo_T2"}) {
        auto* list = c.controls.as<QComboBox>(name);
        const std::string text = list->currentText().toStdString();
        const double n = IsNumeric(text) ? Val(text) : 0;
        if (n >= 1 && n <= 8 && n == std::floor(n)) continue;
        refuse(c, placeOf(list).toStdString() + "の室数「" + text + "」が不正です！");
        return true;
    }
    return false;
}

bool chkInputValues(BindingContext& c) {
    if (chkReadableInputs(c)) return true;
    if (const auto failed = firstFailedCheck(readInputCheckValues(c))) {
        refuse(c, failed->message);
        return true;
    }
    // The safety factors count only for the limit-state method; a factor of 0
    // or less would divide by zero in the member design.
    if (input_pages::IsSelected(c.controls, "OS", 1)) return input_pages::ChkFactorPage(c.main);
    return false;
}

}  // namespace zuv::ui::binding
