// Rebar-cell geometry filled at the start of every calculation: the effective
// depth d of every bar layer, the member thickness with the haunch addition
// and the distance from the concrete face to the bars (all in cm). The member
// design of both methods, the fatigue check, the crack-width check and the bar
// editor read them.
#pragma once

#include <cstdint>

#include "data/design_data.h"
#include "platform/prompt.h"

namespace zuv::data {

// Fills `HaikinYuukouAtsu`, `HaikinBuzaiAtsu` and `TekkinKaburi` from the
// dimensions, covers, layer additions and the haunch mask, then checks that
// no effective depth is below 1 cm. Returns 0 when every depth is at least
// 1 cm; otherwise tells the engineer which location is too thin (the first
// failing cell in scan order) and returns -1, and the calculation stops.
// The location names (Set_HaikinName) must be built before it is called.
int16_t Cal_YuukouAtsu(DesignData& d, Prompt& prompt);

}  // namespace zuv::data
