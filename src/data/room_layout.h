// Small queries on the room layout that decide the shape of most of the
// calculation: the room count of a plan direction, the room-layout code of a
// breakwater-head caisson and whether the floating state is verified. They
// read the design data and never change it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "data/design_data.h"
#include "data/rebar_cell.h"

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

// Whether the caisson has rebar location `loc` (0 footing, 1..32 side walls,
// 43..46 partitions, 51.. slab rooms) in direction set `set` (0 standard, 1
// head direction): the locations the member design designs, reports and
// writes to its check files, and so the ones the judgement visits. The side
// walls 1..12 and 17..20 always; the head side's own parts 13..16 and 21..32
// with a head layout (`ShitsuTypeKbn` Teitou11 or above); a partition
// wherever its direction has two rooms or more; the slab rooms of the
// standard direction, and those of the head direction when a head caisson's
// head-direction slab is checked; the footing when there is one.
bool hasRebarLocation(const DesignData& d, const RebarLocation& at);

// The locations of hasRebarLocation: the footing, the
// side walls 1..32, the partitions 43..46, the standard-direction slab
// rooms, then those of the head direction.
std::vector<RebarLocation> rebarLocations(const DesignData& d);

// 1 when a floating-state draught is entered (`Hyoukou`(15) > 0.0001), else 0.
int16_t Chk_FuyuuAri(const DesignData& d);

}  // namespace zuv::data
