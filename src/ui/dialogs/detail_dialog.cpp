#include "ui/dialogs/detail_dialog.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "data/input_checks.h"
#include "data/item_bounds.h"
#include "data/number_text.h"
#include "data/rounding.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"
#include "ui/platform/command_guard.h"
#include "ui/platform/entry_text.h"
#include "ui/platform/qt_prompt.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/twips.h"

namespace zuv::ui::dialogs {

std::optional<double> readNumber(const QString& text) {
    try {
        return Val(text.toStdString());
    } catch (const RuntimeError&) {
        return std::nullopt;  // more digits than a Double holds
    }
}

QString fixedText(double value, int decimals) {
    return QString::fromStdString(data::formatFixed(value, decimals));
}

QString plainText(double value) { return QString::fromStdString(generalNumber(value)); }

std::optional<int> selectedOption(const ControlRegistry& controls, const std::string& name,
                                  std::initializer_list<int> indexes) {
    for (int i : indexes)
        if (controls.as<QRadioButton>(name, i)->isChecked()) return i;
    return std::nullopt;
}

void selectOption(const ControlRegistry& controls, const std::string& name,
                  std::initializer_list<int> indexes, int code) {
    // Buttons of one array are exclusive only while one of them is checked:
    // switched off together they show a code that has no button.
    for (int i : indexes) {
        auto* b = controls.as<QRadioButton>(name, i);
        b->setAutoExclusive(false);
        b->setChecked(i == code);
        b->setAutoExclusive(true);
    }
}

QString captionText(const char* caption) { return promptText(caption); }

void setGothicFont(QWidget* w) {
    QFont f(QStringLiteral("Noto Sans Mono CJK JP"));
    f.setPixelSize(12);
    w->setFont(f);
}

void breakCaptionAfter(QAbstractButton* b, const char* after) {
    QString t = b->text();
    const QString a = QString::fromUtf8(after);
    const int at = t.indexOf(a);
    if (at >= 0) t.insert(at + a.size(), '\n');
    b->setText(t);
}

bool runModal(QDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

DetailDialog::DetailDialog(data::DesignData& d, const char* caption, int widthTwips,
                           int heightTwips, std::span<const ControlSpec> specs, Prompt& prompt,
                           QWidget* parent, bool marksChangedData)
    : QDialog(parent), d_(d), prompt_(prompt), marksChangedData_(marksChangedData) {
    setWindowTitle(QString::fromUtf8(caption));
    QFont f(QStringLiteral("Noto Sans CJK JP"));
    f.setPixelSize(12);
    setFont(f);
    setFixedSize(twipsToPx(widthTwips), twipsToPx(heightTwips));
    buildControls(this, specs, controls_);
}

QLineEdit* DetailDialog::box(const std::string& name, int index) const {
    return controls_.as<QLineEdit>(name, index);
}

QRadioButton* DetailDialog::option(const std::string& name, int index) const {
    return controls_.as<QRadioButton>(name, index);
}

void DetailDialog::numberBox(QLineEdit* b, int decimals, std::string name, Digits digits) {
    boxes_.push_back({b, decimals, true, std::move(name), {}});
    boxes_.back().digits = digits;
    b->installEventFilter(this);
}

QString DetailDialog::leftText(const BoxRule& r, double v) {
    const QString fixed = fixedText(v, r.decimals);
    // A number the pattern would change is shown in full, as a held value is.
    if (r.digits == Digits::Typed &&
        std::fabs(readNumber(fixed).value_or(0.0) - v) > 1e-9 * std::max(1.0, std::fabs(v)))
        return QString::fromStdString(data::formatAllDecimals(v, r.decimals));
    return fixed;
}

void DetailDialog::selectingBox(QLineEdit* b, std::string name) {
    numberBox(b, -1, std::move(name));
}

void DetailDialog::plainBox(QLineEdit* b, std::string name) {
    boxes_.push_back({b, -1, false, std::move(name), {}});
}

void DetailDialog::nameBox(const QLineEdit* b, std::string name) {
    if (BoxRule* r = ruleOf(b)) r->name = std::move(name);
}

const DetailDialog::BoxRule* DetailDialog::ruleOf(const QObject* b) const {
    for (const BoxRule& r : boxes_)
        if (r.box == b) return &r;
    return nullptr;
}

DetailDialog::BoxRule* DetailDialog::ruleOf(const QObject* b) {
    return const_cast<BoxRule*>(std::as_const(*this).ruleOf(b));
}

bool DetailDialog::showsHeldValue(const QLineEdit* b) const {
    const BoxRule* r = ruleOf(b);
    return r && !r->held.isEmpty() && b->text() == r->held;
}

void DetailDialog::connectButtons(const std::string& ok, const std::string& cancel) {
    auto* okButton = controls_.as<QPushButton>(ok);
    okButton->setDefault(true);
    okButton->setAutoDefault(true);
    // OK stores into the data model: an error of any kind on the way is told
    // under the dialog's title, the model is left whole as it was and the
    // dialog stays open with the entries as typed.
    connect(okButton, &QPushButton::clicked, this, [this] {
        guardModelCommand(d_, prompt_, windowTitle().toStdString(), [this] { okClicked(); });
    });
    connect(controls_.as<QPushButton>(cancel), &QPushButton::clicked, this, &QDialog::reject);
}

void DetailDialog::showNumber(const std::string& name, int index, double v, int decimals) const {
    box(name, index)->setText(fixedText(v, decimals));
}

void DetailDialog::showHeldNumber(const std::string& name, int index, const double& item,
                                  int decimals) {
    QLineEdit* b = box(name, index);
    // Only a value the pattern would change is shown in full; one the
    // pattern only pads with zeros is shown in the pattern.
    if (!holdText(b, item, decimals)) b->setText(fixedText(item, decimals));
    ruleOf(b)->item = &item;
}

void DetailDialog::showPlainHeldNumber(const std::string& name, int index, double v, int decimals) {
    QLineEdit* b = box(name, index);
    if (!holdText(b, v, decimals)) b->setText(plainText(v));
}

bool DetailDialog::holdText(QLineEdit* b, double v, int decimals) {
    BoxRule* r = ruleOf(b);
    if (!r)
        throw RuntimeError(
            ErrorKind::SubscriptOutOfRange,
            "showHeldNumber: " + b->objectName().toStdString() + " is no box of the dialog");
    const double shown = readNumber(fixedText(v, decimals)).value_or(0.0);
    if (std::fabs(shown - v) <= 1e-9 * std::max(1.0, std::fabs(v))) return false;
    r->held = QString::fromStdString(data::formatAllDecimals(v, decimals));
    b->setText(r->held);
    connect(b, &QLineEdit::textEdited, this, [this, b] {
        if (BoxRule* typed = ruleOf(b)) typed->held.clear();
    });
    return true;
}

double DetailDialog::number(const QLineEdit* b) const { return readNumber(b->text()).value_or(0); }

std::optional<Refusal> DetailDialog::checkRange(QLineEdit* b, const std::string& item,
                                                Range range) const {
    const double v = number(b);
    switch (range) {
        case Range::Positive:
            if (v <= 0) return Refusal{b, item + "\r０以下の値は無効です！"};
            break;
        case Range::NonNegative:
            if (v < 0) return Refusal{b, item + "\r負の値は無効です！"};
            break;
    }
    return std::nullopt;
}

std::optional<std::string> DetailDialog::refusedAsTyped(const BoxRule& r, double typed) const {
    if (!r.item || r.decimals < 0) return std::nullopt;
    // Judged against the number the box's pattern shows, also in a box
    // that keeps every digit typed: 10.004 typed for a K2 up to 10 is refused
    // as 10.00 in the pattern would be taken.
    return data::refusedAsTyped(d_, *r.item, typed,
                                readNumber(fixedText(typed, r.decimals)).value_or(typed));
}

void DetailDialog::rewrite(QLineEdit* b) const {
    const BoxRule* r = ruleOf(b);
    // A held value only passed through keeps its text.
    if (!r || r->decimals < 0 || showsHeldValue(b)) return;
    // A text that is no number stays as typed (never shown as 0), for OK to
    // refuse; so does a number too large to spell in the pattern, and one
    // the range of its item refuses that the pattern would show as one it
    // takes.
    const auto v = NumberToRewrite(b->text());
    if (v && !refusedAsTyped(*r, *v)) b->setText(leftText(*r, *v));
}

std::optional<Refusal> DetailDialog::checkItemRanges() const {
    // The number the store takes: a blank box is 0. A number the pattern
    // would bring within the range stayed as typed when the box was left.
    // A box the engineer cannot reach (a room the plan lacks, a locked box)
    // keeps what the data held.
    for (const BoxRule& r : boxes_) {
        if (!r.item || !r.box->isEnabled() || r.box->isHidden()) continue;
        if (const auto words = data::refusedInDialog(d_, *r.item, number(r.box), takes(r.box),
                                                     windowTitle().toStdString()))
            return Refusal{r.box, std::string(data::kInputCheckHead) + "\r" + *words,
                           data::kInputCheckTitle};
    }
    return std::nullopt;
}

std::optional<Refusal> DetailDialog::checkReadable() const {
    // A text that is no number would be stored as 0. Beyond the largest
    // magnitude a data file holds, the data could be saved but the file would
    // be refused when it is opened again.
    // Each is named by its caption, as the pages name theirs.
    for (const BoxRule& r : boxes_) {
        switch (JudgeEntry(r.box->text()).kind) {
            case EntryKind::NoNumber:
                return Refusal{r.box, "数値として読み取れない入力があります。\r" + r.name + "：「" +
                                          messageExcerpt(r.box->text().toStdString()) + "」"};
            case EntryKind::Beyond: return Refusal{r.box, r.name + "\r数値が大きすぎます！"};
            case EntryKind::Blank:
            case EntryKind::Number: break;
        }
    }
    return std::nullopt;
}

void DetailDialog::okClicked() {
    // Enter presses OK without leaving the box: what it shows is what is stored.
    if (auto* b = qobject_cast<QLineEdit*>(focusWidget())) rewrite(b);
    std::optional<Refusal> refused = checkReadable();
    if (!refused) refused = checkItemRanges();
    if (!refused) refused = check();
    if (refused) {
        prompt_.message(PromptIcon::Exclamation, refused->title, refused->message);
        refused->control->setFocus(Qt::OtherFocusReason);
        if (auto* b = qobject_cast<QLineEdit*>(refused->control)) b->selectAll();
        return;
    }
    changed_ = false;
    store();
    if (changed_ && marksChangedData_) d_.MiHozonFlag = 1;
    accept();
}

void DetailDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // On a screen smaller than the dialog its controls scroll, each at its
    // place, so that OK, Cancel and every box can be reached; a dialog that
    // fits is only centred.
    fitFixedWindow(*this);
}

bool DetailDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* b = qobject_cast<QLineEdit*>(watched);
    if (const BoxRule* r = b ? ruleOf(b) : nullptr; r && r->selects) {
        if (event->type() == QEvent::FocusIn) {
            // After the mouse press that gave the focus, which would place the caret.
            QTimer::singleShot(0, b, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another window (a message box) is not leaving the box.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) rewrite(b);
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zuv::ui::dialogs
