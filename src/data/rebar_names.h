// Display names of the 83 rebar locations (`HaikinIchi` 0 to 82): the footing,
// the bar layers of the eight side-wall parts, the partition walls and the bar
// layers of the eight bottom-slab rooms. Reports, check tables, check CSV
// files and the bar editor name a location by them.
#pragma once

#include <string>

#include "data/design_data.h"
#include "data/rebar_cell.h"

namespace zuv::data {

// Builds `HaikinName` (standard direction, all locations) and `HaikinNameTei`
// (head direction, bottom-slab locations 51 to 82 only) from the wall, side
// and end names the engineer may edit. Run before every calculation so that
// edited wall names reach every report of the run.
void Set_HaikinName(DesignData& d);

// The name of a location in its direction set, as reports, check files,
// messages and the bar editor give it: `HaikinNameTei` for a slab layer in
// the head direction, `HaikinName` for every other (a wall or the footing is
// named alike in either set).
const std::string& rebarLocationName(const DesignData& d, const RebarLocation& at);

}  // namespace zuv::data
