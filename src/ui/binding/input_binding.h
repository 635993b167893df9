// The binding of every input-page control to the design data model, both
// ways: GetValue stores the controls into their items or tells whether any
// control differs; SetValue shows every item in its control; ChkValue runs
// the input checks.
#pragma once

#include <memory>

#include "ui/main/main_parts.h"

namespace zuv::ui::binding {

std::unique_ptr<main::InputBinding> makeInputBinding(main::MainContext& c);

}  // namespace zuv::ui::binding
