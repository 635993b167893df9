#include "ui/binding/wave_fatigue_binding.h"

namespace zuv::ui::binding {

void storeWaveFatigue(BindingContext&) {}
void loadWaveFatigue(BindingContext&) {}
bool compareWaveFatigue(BindingContext&) { return false; }

}  // namespace zuv::ui::binding
