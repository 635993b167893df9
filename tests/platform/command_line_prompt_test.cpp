// The prompt of the command-line programs: which stream each box goes to,
// with what answer.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "platform/command_line_prompt.h"

namespace zuv {
namespace {

// What a box printed on standard output and standard error, and its answer.
struct Printed {
    std::string out, err;
    PromptAnswer answer;
};
Printed ask(CommandLinePrompt& prompt, const PromptRequest& q) {
    std::ostringstream out, err;
    auto* oldOut = std::cout.rdbuf(out.rdbuf());
    auto* oldErr = std::cerr.rdbuf(err.rdbuf());
    const PromptAnswer a = prompt.ask(q);
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    return {out.str(), err.str(), a};
}

// Information and questions (with their answers) on standard output; a
// failure, a refusal, a warning and a stop without an icon on standard
// error. The settlement check's "交点がありません" (no icon) went to
// standard output beside 計算終了.
TEST(CommandLinePrompt, EachBoxGoesToItsStreamWithItsAnswer) {
    struct Case {
        PromptIcon icon;
        PromptButtons buttons;
        const char* text;
        bool toError;
        const char* printed;
        PromptAnswer answer;
    } cases[] = {
        {PromptIcon::Information, PromptButtons::Ok, "計算終了", false, "! 計算終了\n",
         PromptAnswer::Ok},
        {PromptIcon::None, PromptButtons::Ok, "交点がありません", true, "! 交点がありません\n",
         PromptAnswer::Ok},
        {PromptIcon::Exclamation, PromptButtons::Ok, "全高＞分割幅\r分割幅を再入力してください",
         true, "! [t] 全高＞分割幅\n分割幅を再入力してください\n", PromptAnswer::Ok},
        {PromptIcon::Critical, PromptButtons::Ok, "計算を中止しました。", true,
         "! [t] 計算を中止しました。\n", PromptAnswer::Ok},
        {PromptIcon::Question, PromptButtons::YesNo, "計算しますか？", false,
         "? [t] 計算しますか？\n  -> はい (--yes)\n", PromptAnswer::Yes},
        {PromptIcon::Exclamation, PromptButtons::OkCancel, "続けますか？", false,
         "? [t] 続けますか？\n  -> OK (--yes)\n", PromptAnswer::Ok},
    };
    for (const Case& c : cases) {
        CommandLinePrompt prompt;
        const std::string title =
            c.icon == PromptIcon::Information || c.icon == PromptIcon::None ? "" : "t";
        const Printed p = ask(prompt, {c.icon, c.buttons, title, c.text, 1});
        EXPECT_EQ(c.toError ? p.err : p.out, c.printed) << c.text;
        EXPECT_EQ(c.toError ? p.out : p.err, "") << c.text;
        EXPECT_EQ(p.answer, c.answer) << c.text;
    }
}

}  // namespace
}  // namespace zuv
