#include "ui/platform/qt_prompt.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <vector>

namespace zuv::ui {

namespace {

struct ButtonDef {
    QMessageBox::StandardButton qt;
    PromptAnswer answer;
};

// The buttons of each style in the original's order (first, second, third).
std::vector<ButtonDef> buttonsOf(PromptButtons buttons) {
    using B = QMessageBox;
    using A = PromptAnswer;
    switch (buttons) {
        case PromptButtons::Ok: return {{B::Ok, A::Ok}};
        case PromptButtons::OkCancel: return {{B::Ok, A::Ok}, {B::Cancel, A::Cancel}};
        case PromptButtons::AbortRetryIgnore:
            return {{B::Abort, A::Abort}, {B::Retry, A::Retry}, {B::Ignore, A::Ignore}};
        case PromptButtons::YesNoCancel:
            return {{B::Yes, A::Yes}, {B::No, A::No}, {B::Cancel, A::Cancel}};
        case PromptButtons::YesNo: return {{B::Yes, A::Yes}, {B::No, A::No}};
        case PromptButtons::RetryCancel: return {{B::Retry, A::Retry}, {B::Cancel, A::Cancel}};
    }
    return {{B::Ok, A::Ok}};
}

QMessageBox::Icon iconOf(PromptIcon icon) {
    switch (icon) {
        case PromptIcon::None: return QMessageBox::NoIcon;
        case PromptIcon::Critical: return QMessageBox::Critical;
        case PromptIcon::Question: return QMessageBox::Question;
        case PromptIcon::Exclamation: return QMessageBox::Warning;
        case PromptIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QString buttonCaption(PromptAnswer answer) {
    switch (answer) {
        case PromptAnswer::Ok: return QStringLiteral("OK");
        case PromptAnswer::Cancel: return QStringLiteral("キャンセル");
        case PromptAnswer::Abort: return QStringLiteral("中止(&A)");
        case PromptAnswer::Retry: return QStringLiteral("再試行(&R)");
        case PromptAnswer::Ignore: return QStringLiteral("無視(&I)");
        case PromptAnswer::Yes: return QStringLiteral("はい(&Y)");
        case PromptAnswer::No: return QStringLiteral("いいえ(&N)");
    }
    return {};
}

}  // namespace

QString promptText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

std::unique_ptr<QMessageBox> QtPrompt::makeBox(const PromptRequest& request) const {
    auto box = std::make_unique<QMessageBox>(parent_);
    box->setIcon(iconOf(request.icon));
    box->setWindowTitle(request.title.empty() ? defaultTitle_
                                              : QString::fromStdString(request.title));
    box->setText(promptText(request.text));
    box->setTextFormat(Qt::PlainText);
    const auto defs = buttonsOf(request.buttons);
    QMessageBox::StandardButtons set;
    for (const auto& d : defs) set |= d.qt;
    box->setStandardButtons(set);
    const int def = (request.defaultButton >= 1 && request.defaultButton <= int(defs.size()))
                        ? request.defaultButton
                        : 1;
    box->setDefaultButton(defs[def - 1].qt);
    // The captions of a Japanese desktop, whatever the locale of this one.
    for (const auto& d : defs)
        if (QAbstractButton* b = box->button(d.qt)) b->setText(buttonCaption(d.answer));
    // Esc: Cancel when the box has it, else the last button (OK of an OK box).
    QMessageBox::StandardButton esc = defs.back().qt;
    for (const auto& d : defs)
        if (d.answer == PromptAnswer::Cancel) esc = d.qt;
    box->setEscapeButton(esc);
    return box;
}

PromptAnswer QtPrompt::ask(const PromptRequest& request) {
    auto box = makeBox(request);
    box->exec();
    const QAbstractButton* clicked = box->clickedButton();
    const auto defs = buttonsOf(request.buttons);
    for (const auto& d : defs)
        if (clicked && box->standardButton(const_cast<QAbstractButton*>(clicked)) == d.qt)
            return d.answer;
    // No button recorded (the box was closed some other way): as Esc.
    for (const auto& d : defs)
        if (d.answer == PromptAnswer::Cancel) return d.answer;
    return defs.back().answer;
}

}  // namespace zuv::ui
