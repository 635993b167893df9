// The guard of a window command (a button, a menu item, a dialog's handler)
// that calls the design code. An exception that left a Qt slot would leave
// the event loop and end the program, and with it the engineer's unsaved
// data; a command that meets an error of the calculation (a division by a
// zero depth, an overflow, memory) tells it instead, and the window goes on.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "data/design_data.h"
#include "platform/prompt.h"

namespace zuv::ui {

// The cause a command tells of an error that ended it: the error's own text
// (the system's errors name the file or cell and the cause); memory that ran
// out, whose standard text says nothing to the engineer, is said in words.
std::string errorText(const std::exception& e);

// Runs `command`. A std::exception that ends it is told through `prompt`
// (critical icon, `title`, the error's text, which names the cell or file
// and the cause) and goes no further. True when the command ran to its end.
bool guardCommand(Prompt& prompt, const std::string& title, const std::function<void()>& command);

// The same for a command that changes the design data model: when it ends
// with an error, `d` is put back whole as it was before the command, so that
// no change is left half made (the bars of some locations of a row applied
// and of the others not, the check values of a location partly recomputed).
bool guardModelCommand(data::DesignData& d, Prompt& prompt, const std::string& title,
                       const std::function<void()>& command);

}  // namespace zuv::ui
