#include "ui/binding/input_checks.h"

namespace zuv::ui::binding {

bool chkInputValues(BindingContext&) { return false; }

}  // namespace zuv::ui::binding
