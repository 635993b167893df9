// The prompt interface shown as a QMessageBox: the icon, the buttons and the
// default button of the original box, its title (or the program's title when
// the box has none of its own) and its text, whose carriage-return-joined
// lines become lines of the box.
#pragma once

#include <QString>
#include <memory>

#include "platform/prompt.h"

class QMessageBox;
class QWidget;

namespace zuv::ui {

// The text of a box as Qt shows it: each "\r" (with or without a following
// "\n") starts a new line.
QString promptText(const std::string& text);

class QtPrompt : public Prompt {
  public:
    // `defaultTitle` is the program's title, used for boxes without a title.
    explicit QtPrompt(QString defaultTitle, QWidget* parent = nullptr)
        : defaultTitle_(std::move(defaultTitle)), parent_(parent) {}

    void setParent(QWidget* parent) { parent_ = parent; }

    // Shows the box modally and returns the button pressed. Closing the box
    // with Esc or its close button answers Cancel when the box has one,
    // otherwise its last button.
    PromptAnswer ask(const PromptRequest& request) override;

    // The box for a request, not yet shown (for ask and for tests).
    std::unique_ptr<QMessageBox> makeBox(const PromptRequest& request) const;

  private:
    QString defaultTitle_;
    QWidget* parent_ = nullptr;
};

}  // namespace zuv::ui
