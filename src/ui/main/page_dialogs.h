// The detail dialogs behind the option buttons of the input pages, as the
// main window opens them: each modally with the window as owner, started
// from the data model and what the pages show now, storing its values in the
// model only when the engineer confirms it.
#pragma once

#include <memory>

#include "ui/input_pages/option_dialogs.h"

namespace zuv::ui::main {

std::shared_ptr<input_pages::OptionDialogs> makePageDialogs();

}  // namespace zuv::ui::main
