// The input checks run before a calculation and a save (ChkValue): the first
// input that cannot be designed with is named in a message box.
#pragma once

#include "ui/binding/binding_context.h"

namespace zuv::ui::binding {

// True when an input error was found; its message has been shown.
bool chkInputValues(BindingContext& c);

}  // namespace zuv::ui::binding
