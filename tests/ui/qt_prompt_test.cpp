#include "ui/platform/qt_prompt.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace zuv::ui {
namespace {

TEST(QtPrompt, CarriageReturnsBecomeLines) {
    EXPECT_EQ(promptText("全高＞分割幅\r分割幅を再入力してください"),
              QStringLiteral("全高＞分割幅\n分割幅を再入力してください"));
    EXPECT_EQ(promptText("a\r\nb\rc"), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(promptText("計算終了"), QStringLiteral("計算終了"));
}

// Every style of the original: icon, buttons in order with their Japanese
// captions, the default button, the Esc button.
TEST(QtPrompt, BoxHasTheOriginalsIconButtonsAndTitle) {
    using B = QMessageBox;
    struct Case {
        PromptRequest request;
        B::Icon icon;
        std::vector<std::pair<B::StandardButton, QString>> buttons;
        B::StandardButton defaultButton, escapeButton;
    } cases[] = {
        {{PromptIcon::Critical, PromptButtons::Ok, "ロードエラー",
          "このアプリケーションは既に起動しています。", 1},
         B::Critical,
         {{B::Ok, "OK"}},
         B::Ok,
         B::Ok},
        {{PromptIcon::Exclamation, PromptButtons::OkCancel, "係数", "データを保存しますか？", 1},
         B::Warning,
         {{B::Ok, "OK"}, {B::Cancel, "キャンセル"}},
         B::Ok,
         B::Cancel},
        {{PromptIcon::Question, PromptButtons::YesNoCancel, "", "保存しますか？", 2},
         B::Question,
         {{B::Yes, "はい(&Y)"}, {B::No, "いいえ(&N)"}, {B::Cancel, "キャンセル"}},
         B::No,
         B::Cancel},
        {{PromptIcon::Information, PromptButtons::YesNo, "t", "x", 1},
         B::Information,
         {{B::Yes, "はい(&Y)"}, {B::No, "いいえ(&N)"}},
         B::Yes,
         B::No},
        {{PromptIcon::None, PromptButtons::AbortRetryIgnore, "t", "x", 3},
         B::NoIcon,
         {{B::Abort, "中止(&A)"}, {B::Retry, "再試行(&R)"}, {B::Ignore, "無視(&I)"}},
         B::Ignore,
         B::Ignore},
        {{PromptIcon::None, PromptButtons::RetryCancel, "t", "x", 1},
         B::NoIcon,
         {{B::Retry, "再試行(&R)"}, {B::Cancel, "キャンセル"}},
         B::Retry,
         B::Cancel},
    };
    QtPrompt prompt(QStringLiteral("不等沈下"));
    for (const auto& c : cases) {
        auto box = prompt.makeBox(c.request);
        SCOPED_TRACE(c.request.text);
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->text(), QString::fromStdString(c.request.text));
        EXPECT_EQ(box->windowTitle(), c.request.title.empty()
                                          ? QStringLiteral("不等沈下")
                                          : QString::fromStdString(c.request.title));
        EXPECT_EQ(box->buttons().size(), qsizetype(c.buttons.size()));
        for (const auto& [which, caption] : c.buttons) {
            ASSERT_NE(box->button(which), nullptr);
            EXPECT_EQ(box->button(which)->text(), caption);
        }
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()),
                  box->button(c.defaultButton));
        EXPECT_EQ(box->escapeButton(), box->button(c.escapeButton));
    }
}

// ask() shows the box modally and answers with the button pressed.
TEST(QtPrompt, AnswersWithThePressedButton) {
    QtPrompt prompt(QStringLiteral("不等沈下"));
    struct Case {
        PromptButtons buttons;
        QMessageBox::StandardButton press;
        PromptAnswer answer;
    } cases[] = {
        {PromptButtons::OkCancel, QMessageBox::Cancel, PromptAnswer::Cancel},
        {PromptButtons::OkCancel, QMessageBox::Ok, PromptAnswer::Ok},
        {PromptButtons::YesNoCancel, QMessageBox::No, PromptAnswer::No},
        {PromptButtons::AbortRetryIgnore, QMessageBox::Retry, PromptAnswer::Retry},
    };
    for (const auto& c : cases) {
        QString seenText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seenText = box->text();
            box->button(c.press)->click();
        });
        EXPECT_EQ(prompt.ask({PromptIcon::Exclamation, c.buttons, "係数", "行1\r行2", 1}),
                  c.answer);
        EXPECT_EQ(seenText, QStringLiteral("行1\n行2"));
    }
}

TEST(QtPrompt, EscapeAnswersCancelOrTheLastButton) {
    QtPrompt prompt(QStringLiteral("不等沈下"));
    for (auto [buttons, answer] : {std::pair{PromptButtons::OkCancel, PromptAnswer::Cancel},
                                   std::pair{PromptButtons::Ok, PromptAnswer::Ok},
                                   std::pair{PromptButtons::YesNo, PromptAnswer::No}}) {
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        EXPECT_EQ(prompt.ask({PromptIcon::None, buttons, "t", "x", 1}), answer);
    }
}

}  // namespace
}  // namespace zuv::ui
