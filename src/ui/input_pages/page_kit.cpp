#include "ui/input_pages/page_kit.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "data/number_text.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"
#include "ui/input_pages/page_unit.h"
#include "ui/main/app_identity.h"
#include "ui/main/main_parts.h"
#include "ui/platform/caption_fit.h"
#include "ui/platform/command_guard.h"
#include "ui/platform/entry_text.h"

namespace zuv::ui::input_pages {

const char* ControlTable::keep(std::string text) {
    texts_.push_back(std::move(text));
    return texts_.back().c_str();
}

void ControlTable::append(ControlTable&& other) {
    controls_.insert(controls_.end(), other.controls_.begin(), other.controls_.end());
    lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
    // Moving the deque keeps its elements where they are, so the pointers in
    // the appended rows stay valid.
    for (auto& t : other.texts_) texts_.push_back(std::move(t));
    other.texts_.clear();
}

void AddRow(ControlTable& t, const RowSpec& r, int y, const char* labelName, int labelIndex,
            const char* caption, const char* boxName, int boxIndex, const char* text,
            ControlKind kind) {
    t.add({labelName,
           labelIndex,
           ControlKind::Label,
           r.parent,
           r.parentIndex,
           {r.left, y + kCaptionDy, r.labelWidth, kCaptionHeight},
           caption});
    t.add({boxName,
           boxIndex,
           kind,
           r.parent,
           r.parentIndex,
           {r.boxLeft, y, r.boxWidth, kBoxHeight},
           text});
}

QColor QBColor(int index) {
    static const QColor kPalette[16] = {
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    return kPalette[index & 15];
}

double BoxNumber(const QString& text) {
    try {
        return Val(text.toStdString());
    } catch (const RuntimeError&) { return 0; }
}

QString PatternText(double value, const char* pattern) {
    return QString::fromStdString(data::Format(value, pattern));
}

bool PatternLosesValue(double value, const char* pattern) {
    return std::fabs(BoxNumber(PatternText(value, pattern)) - value) >
           1e-9 * std::max(1.0, std::fabs(value));
}

QString HeldPatternText(double value, const char* pattern) {
    if (!PatternLosesValue(value, pattern)) return PatternText(value, pattern);
    // Every decimal the value holds, in plain decimal form as the pattern
    // writes a number.
    const char* point = std::strchr(pattern, '.');
    const int decimals = point ? int(std::strlen(point + 1)) : 0;
    return QString::fromStdString(data::formatAllDecimals(value, decimals));
}

bool IsBlankText(const QString& text) { return JudgeEntry(text).kind == EntryKind::Blank; }

void SelectWhole(QLineEdit* box) { box->setSelection(0, int(box->text().size())); }

namespace {

// The text a box had when it was last entered.
constexpr const char* kEntryText = "zuvEntryText";

// Forwards the focus events of one widget to its two handlers.
class FocusFilter : public QObject {
  public:
    FocusFilter(QWidget* w, std::function<void()> got, std::function<void()> lost)
        : QObject(w), got_(std::move(got)), lost_(std::move(lost)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
        // Another window (a message box, a menu) taking the focus for a while
        // and giving it back is neither leaving nor entering the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        if (event->type() == QEvent::FocusIn) {
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                box->setProperty(kEntryText, box->text());
        }
        if (event->type() == QEvent::FocusIn && got_) {
            got_();
            // A click places the caret after the focus arrived: select again
            // once the click is done, as the original's entry did.
            auto* fe = static_cast<QFocusEvent*>(event);
            if (fe->reason() == Qt::MouseFocusReason)
                if (auto* box = qobject_cast<QLineEdit*>(watched))
                    QTimer::singleShot(0, box, [box] {
                        if (box->hasFocus()) SelectWhole(box);
                    });
        } else if (event->type() == QEvent::FocusOut && lost_) {
            lost_();
        }
        return false;
    }

  private:
    std::function<void()> got_;
    std::function<void()> lost_;
};

}  // namespace

void OnFocus(QWidget* widget, std::function<void()> got, std::function<void()> lost) {
    widget->installEventFilter(new FocusFilter(widget, std::move(got), std::move(lost)));
}

bool LeftAsEntered(const QLineEdit* box) {
    const QVariant entered = box->property(kEntryText);
    return entered.isValid() && entered.toString() == box->text();
}

bool KeepsHeldValue(const QLineEdit* box, const char* pattern) {
    if (!LeftAsEntered(box)) return false;
    const auto v = NumberToRewrite(box->text());
    return v && PatternLosesValue(*v, pattern);
}

namespace {

// The judge of a control, a child of it found by its name.
constexpr const char* kJudgeName = "zuvTypedRangeJudge";

class TypedRangeJudgeOf : public QObject {
  public:
    TypedRangeJudgeOf(QWidget* control, TypedRangeJudge judge)
        : QObject(control), judge_(std::move(judge)) {
        setObjectName(QLatin1String(kJudgeName));
    }
    bool keeps(int row, int col, double typed, double kept) const {
        return judge_(row, col, typed, kept);
    }

  private:
    TypedRangeJudge judge_;
};

const TypedRangeJudgeOf* judgeOf(const QWidget* control) {
    for (const QObject* child : control->children())
        if (child->objectName() == QLatin1String(kJudgeName))
            if (const auto* judge = dynamic_cast<const TypedRangeJudgeOf*>(child)) return judge;
    return nullptr;
}

}  // namespace

void SetTypedRangeJudge(QWidget* control, TypedRangeJudge judge) {
    delete judgeOf(control);
    new TypedRangeJudgeOf(control, std::move(judge));
}

bool KeepsTypedNumber(const QWidget* control, int row, int col, double typed, double kept) {
    if (typed == kept) return false;
    const TypedRangeJudgeOf* judge = judgeOf(control);
    return judge && judge->keeps(row, col, typed, kept);
}

bool KeepsTypedNumber(const QWidget* box, double typed, double kept) {
    return KeepsTypedNumber(box, 0, 0, typed, kept);
}

void RewriteLeftBox(QLineEdit* box, const char* pattern, BoxDigits digits) {
    if (KeepsHeldValue(box, pattern)) return;
    const auto v = NumberToRewrite(box->text());
    if (!v) return;
    const QString shown =
        digits == BoxDigits::Typed ? HeldPatternText(*v, pattern) : PatternText(*v, pattern);
    if (KeepsTypedNumber(box, *v, BoxNumber(shown))) return;
    box->setText(shown);
}

void NumberBox(QLineEdit* box, const char* pattern, std::function<void()> lit,
               std::function<void()> unlit, BoxDigits digits) {
    OnFocus(
        box,
        [box, lit = std::move(lit)] {
            SelectWhole(box);
            if (lit) lit();
        },
        [box, pattern, digits, unlit = std::move(unlit)] {
            RewriteLeftBox(box, pattern, digits);
            if (unlit) unlit();
        });
}

void InputError(Prompt& prompt, const std::string& text) {
    prompt.message(PromptIcon::Exclamation, "入力エラー", text);
}

bool IsShownOnPage(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        // The tab page itself is hidden whenever another tab is current.
        if (w->property(main::kTabPageProperty).toBool()) return true;
        if (qobject_cast<const QTabWidget*>(w)) return true;
        if (w->isHidden()) return false;
    }
    return true;
}

QString CaptionOf(const QWidget* widget) {
    if (auto* l = qobject_cast<const QLabel*>(widget)) return l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(widget)) return g->title();
    if (auto* b = qobject_cast<const QAbstractButton*>(widget)) return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(widget)) return e->text();
    return {};
}

void SetCaption(QWidget* widget, const QString& caption) {
    if (auto* l = qobject_cast<QLabel*>(widget))
        l->setText(caption);
    else if (auto* g = qobject_cast<QGroupBox*>(widget))
        g->setTitle(caption);
    else if (auto* b = qobject_cast<QAbstractButton*>(widget))
        b->setText(caption);
    else if (auto* e = qobject_cast<QLineEdit*>(widget))
        e->setText(caption);
    // A caption joined to a name the engineer typed is whole in its room.
    fitCaption(widget);
}

bool IsSelected(const ControlRegistry& controls, const std::string& name, int index) {
    auto* b = qobject_cast<QAbstractButton*>(controls.get(name, index));
    return b && b->isChecked();
}

void pageCommand(MainContext& c, const std::function<void()>& command) {
    guardCommand(c.prompt, main::kAppTitle, command);
}

}  // namespace zuv::ui::input_pages
