#include "platform/prompt.h"

namespace zuv {

PromptAnswer firstButton(PromptButtons buttons) {
    switch (buttons) {
        case PromptButtons::Ok:
        case PromptButtons::OkCancel: return PromptAnswer::Ok;
        case PromptButtons::AbortRetryIgnore: return PromptAnswer::Abort;
        case PromptButtons::YesNoCancel:
        case PromptButtons::YesNo: return PromptAnswer::Yes;
        case PromptButtons::RetryCancel: return PromptAnswer::Retry;
    }
    return PromptAnswer::Ok;
}

PromptAnswer ScriptedPrompt::ask(const PromptRequest& request) {
    asked.push_back(request);
    if (!answers_.empty()) {
        PromptAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    return hasFallback_ ? fallback_ : firstButton(request.buttons);
}

}  // namespace zuv
