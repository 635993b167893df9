#include "platform/command_line_prompt.h"

#include <iostream>

namespace zuv {

namespace {

// The title of a message in brackets, before its text; a message without a
// title (the window shows its own name over it) has none.
std::string titled(const std::string& title) {
    return title.empty() ? std::string() : "[" + title + "] ";
}

}  // namespace

std::string promptLines(std::string text) {
    for (auto& c : text)
        if (c == '\r') c = '\n';
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

PromptAnswer CommandLinePrompt::ask(const PromptRequest& q) {
    PromptAnswer a = PromptAnswer::Ok;
    const char* shown = "OK";
    switch (q.buttons) {
        case PromptButtons::YesNo:
        case PromptButtons::YesNoCancel:
            a = yes_ ? PromptAnswer::Yes : PromptAnswer::No;
            shown = yes_ ? "はい (--yes)" : "いいえ (--no)";
            // The bar warning of the member design.
            if (noLargestBars_ && q.title == "警告！") {
                a = PromptAnswer::No;
                shown = "いいえ (--no-largest-bars)";
            }
            break;
        case PromptButtons::OkCancel:
            a = yes_ ? PromptAnswer::Ok : PromptAnswer::Cancel;
            shown = yes_ ? "OK (--yes)" : "キャンセル (--no)";
            break;
        case PromptButtons::RetryCancel:
        case PromptButtons::AbortRetryIgnore:
            // Retrying cannot change anything without a window.
            a = q.buttons == PromptButtons::RetryCancel ? PromptAnswer::Cancel
                                                        : PromptAnswer::Abort;
            shown = q.buttons == PromptButtons::RetryCancel ? "キャンセル" : "中止";
            break;
        case PromptButtons::Ok: break;
    }
    const bool question = q.buttons != PromptButtons::Ok;
    // A failure, and a refusal, warning or stop that asks nothing (an input
    // check, a wall too thin for its cover, cells the rules cannot arrange,
    // bars that cannot be found, funicular lines that do not cross), go to
    // standard error with every other stop; questions with their answers
    // and information (計算終了) go to standard output.
    const bool toError =
        q.icon == PromptIcon::Critical || (!question && q.icon != PromptIcon::Information);
    std::ostream& os = toError ? std::cerr : std::cout;
    Asked& asked = tally(q);
    ++asked.times;
    if (!q.subject.empty()) asked.subjects.push_back(q.subject);
    if (asked.times > 1) {
        // Asked before with the same text: one line, naming what it concerns.
        os << (question ? "? " : "! ") << titled(q.title) << "again (" << asked.times << ")"
           << (q.subject.empty() ? "" : ": " + q.subject);
    } else {
        os << (question ? "? " : "! ") << titled(q.title) << promptLines(q.text);
        if (!q.subject.empty()) os << "\n  (" << q.subject << ")";
    }
    if (question) os << "\n  -> " << shown;
    os << "\n";
    return a;
}

void CommandLinePrompt::printRepeated(std::ostream& os) const {
    for (const Asked& q : asked_) {
        if (q.times < 2) continue;
        os << titled(q.title) << promptLines(q.text) << "\n  asked " << q.times << " times";
        for (std::size_t i = 0; i < q.subjects.size(); ++i)
            os << (i == 0 ? ", for: " : ", ") << q.subjects[i];
        os << "\n";
    }
}

CommandLinePrompt::Asked& CommandLinePrompt::tally(const PromptRequest& q) {
    for (Asked& a : asked_)
        if (a.title == q.title && a.text == q.text) return a;
    asked_.push_back({q.title, q.text, 0, {}});
    return asked_.back();
}

}  // namespace zuv
