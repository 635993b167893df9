#include "ui/platform/command_guard.h"

#include <exception>
#include <memory>
#include <new>

namespace zuv::ui {

std::string errorText(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return std::string("メモリが足りません（") + e.what() + "）";
    return e.what();
}

bool guardCommand(Prompt& prompt, const std::string& title, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        prompt.message(PromptIcon::Critical, title, errorText(e));
        return false;
    }
}

bool guardModelCommand(data::DesignData& d, Prompt& prompt, const std::string& title,
                       const std::function<void()>& command) {
    // The model as it was, taken whole (a few megabytes, once per command):
    // any part of it the design code reaches is put back.
    std::unique_ptr<data::DesignData> before;
    try {
        before = std::make_unique<data::DesignData>(d);
    } catch (const std::exception& e) {
        // Without it no change could be taken back: the command does not run.
        prompt.message(PromptIcon::Critical, title, errorText(e));
        return false;
    }
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        d = *before;
        prompt.message(PromptIcon::Critical, title, errorText(e));
        return false;
    }
}

}  // namespace zuv::ui
