// Small queries on the room layout that decide the shape of most of the
// calculation: the room count of a plan direction, the room-layout code of a
// breakwater-head caisson and whether the floating state is verified. They
// read the design data and never change it.
#pragma once

#include <cstdint>

#include "data/design_data.h"

namespace zuv::data {

// Rooms along the face line (`Shitsusuu`(1)) when flag is not 0, across it
// (`Shitsusuu`(2)) when flag is 0.
int16_t Get_Shitsusuu(const DesignData& d, int flag);

// Whether the wave-pressure distribution of case k (1 to 8) and direction
// (0 standard, 1 head direction) carries load: the sum of its ten intensities
// reaches 0.00001. The arbitrary-tide cases 3 and 7 carry nothing while the
// arbitrary tide level has no name; the spare cases 4 and 8 never do. This is
// the judgement of the wave-pressure table loader, without loading anything.
bool haatsuTableCarriesLoad(const DesignData& d, int k, int direction);

// Whether the head direction's own wave pressures make a head caisson's
// layout a head layout (its own design wave heights always do).
enum class TeitouHaatsu {
    Kouryo,  // they count
    Mushi,   // only the design wave heights count
};

// Room-layout code `ShitsuTypeKbn` (0 to 5).
int16_t Get_ShitsuType(const DesignData& d, TeitouHaatsu mode);

// 1 when a floating-state draught is entered (`Hyoukou`(15) > 0.0001), else 0.
int16_t Chk_FuyuuAri(const DesignData& d);

}  // namespace zuv::data
