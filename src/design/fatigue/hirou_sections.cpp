#include "design/fatigue/hirou_driver.h"
#include "design/fatigue/k5_sections.h"

namespace zuv::design::fatigue {

// The stress and life calculations of the fatigue check and the sections of
// its report (k5_sections.h).
std::shared_ptr<HirouSections> hirouSections(Prompt& prompt) {
    return std::make_shared<K5Sections>(prompt);
}

}  // namespace zuv::design::fatigue
