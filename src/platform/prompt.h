// Message boxes of the system go through this interface: the calculation
// core asks where the original showed a box mid-calculation, the Qt front end
// shows a QMessageBox, the headless driver answers from its options and tests
// script the answers and read back what was asked.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace zuv {

enum class PromptIcon { None, Critical, Question, Exclamation, Information };
enum class PromptButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class PromptAnswer { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

// One box as the original showed it. Lines of the text are joined by "\r"
// (carriage return) as the original joined them; front ends show each as a line.
struct PromptRequest {
    PromptIcon icon = PromptIcon::None;
    PromptButtons buttons = PromptButtons::Ok;
    std::string title;
    std::string text;
    int defaultButton = 1;  // 1 = first button, 2 = second, 3 = third
    // What the box concerns beyond its text, when the same text is asked for
    // many items (the cell of a rebar location: "底版Ｅ室－… 点5 Ⅰ"). A box
    // shows only its text; a front end that prints questions names it.
    std::string subject = {};
};

class Prompt {
  public:
    virtual ~Prompt() = default;
    virtual PromptAnswer ask(const PromptRequest& request) = 0;
    // Whether an answer waits for a person (a box on the screen), who may
    // change files meanwhile: a caller that looked at a folder before asking
    // looks again after. A prompt that answers at once without anyone (the
    // command line's options) says false.
    virtual bool waitsForPerson() const { return true; }

    // Short forms for the common boxes.
    void message(PromptIcon icon, const std::string& title, const std::string& text) {
        ask({icon, PromptButtons::Ok, title, text, 1});
    }
};

// For tests and the headless driver: records every box and answers from a
// queue; when the queue is empty it answers with the fallback (the first
// button of the box when no fallback was set).
class ScriptedPrompt : public Prompt {
  public:
    std::vector<PromptRequest> asked;

    void push(PromptAnswer answer) { answers_.push_back(answer); }
    void setFallback(PromptAnswer answer) {
        fallback_ = answer;
        hasFallback_ = true;
    }
    PromptAnswer ask(const PromptRequest& request) override;

  private:
    std::deque<PromptAnswer> answers_;
    PromptAnswer fallback_ = PromptAnswer::Ok;
    bool hasFallback_ = false;
};

// The first button of a box: what pressing Enter on a default box answers.
PromptAnswer firstButton(PromptButtons buttons);

}  // namespace zuv
