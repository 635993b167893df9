// The boxes of a run without a window, answered from its command line and
// printed with their answers: the prompt of the command-line programs
// (zuv-calc, fuutou-calc). A failure, and a message that asks nothing and
// is no information (a refusal, a warning, a stop), go to standard error;
// questions with their answers and information go to standard output.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/prompt.h"

namespace zuv {

class CommandLinePrompt : public Prompt {
  public:
    // `yes` answers Yes (OK) to every question, else No (Cancel);
    // `noLargestBars` answers No to the member design's warning 警告！
    // whatever `yes` says.
    explicit CommandLinePrompt(bool yes = true, bool noLargestBars = false)
        : yes_(yes), noLargestBars_(noLargestBars) {}
    PromptAnswer ask(const PromptRequest& q) override;
    // The answer is the command line's, given at once.
    bool waitsForPerson() const override { return false; }

    // The questions asked more than once: each with the number of times and
    // the cells it concerned, in one paragraph.
    void printRepeated(std::ostream& os) const;

  private:
    struct Asked {
        std::string title;
        std::string text;
        int times = 0;
        std::vector<std::string> subjects;
    };
    Asked& tally(const PromptRequest& q);
    bool yes_;
    bool noLargestBars_;
    std::vector<Asked> asked_;  // in the order first asked
};

// The lines of a box's text as a terminal shows them: its carriage returns
// made line ends, none at its end.
std::string promptLines(std::string text);

}  // namespace zuv
