#include "design/fatigue/hirou_driver.h"

namespace zuv::design::fatigue {

// The stress and life calculations of the fatigue check and the sections of
// its report are not part of this build yet.
std::shared_ptr<HirouSections> hirouSections() { return nullptr; }

}  // namespace zuv::design::fatigue
