// Rebar results of the member-design report: the bars chosen for every
// rebar cell, drawn on the grid of the moment summaries (one figure per
// side-wall part, bottom-slab room and check direction, partition-wall
// direction) and the footing's bar and shear-reinforcement tables.
#pragma once

#include <string>

#include "data/design_data.h"
#include "data/rebar_cell.h"
#include "data/report_file.h"

namespace zuv::moments {

// The bar text of a rebar cell: "D16   @125" for one size, "D16,19@125" for
// two alternating sizes; the spacing in mm (HaikinPitch is in cm).
std::string haikinBarText(const data::DesignData& d, const data::RebarCell& cell);

// Each writer of a result writes its figure or tables only where the caisson
// has the rebar locations they show (data::hasRebarLocation, the locations
// the member design chose bars for) and returns whether it wrote; a part, room,
// partition or footing the caisson does not have has no bars to show and
// gets nothing.

// Out_ZuSokuhekiHaikin: result figure "K総側<part>.pzk" of side-wall part
// 0..7 (0, 3 the side wall, 1, 5 the front wall, 2, 6 the rear wall, 4, 7 the
// trunk-side side wall of a breakwater-head caisson), corner bars in
// parentheses. Parts 4..7 exist only where a head caisson's walls are split
// into head and trunk sides.
bool Out_ZuSokuhekiHaikin(const data::DesignData& d, data::ReportFile& report, int part);

// Out_ZuTeibanHaikin: result figure of bottom-slab room 1..8 in the standard
// (houkou 0, "KA総鉄.pzk" ..) or head direction ("K1総鉄.pzk" ..).
bool Out_ZuTeibanHaikin(const data::DesignData& d, data::ReportFile& report, int room, int houkou);

// Out_ZuKakuhekiHaikin: result figure of the partition walls normal (kind 4)
// or parallel (kind 5) to the face line.
bool Out_ZuKakuhekiHaikin(const data::DesignData& d, data::ReportFile& report, int kind);

// Out_FootingHaikin: the bar table and the shear-reinforcement table of the
// existing footings.
bool Out_FootingHaikin(const data::DesignData& d, data::ReportFile& report);

// Out_HaikinKekka: the rebar results of the member-design report of either
// method, each under its heading: the side-wall parts, the slab rooms of
// both directions, the partition walls and the footing the caisson has.
void Out_HaikinKekka(const data::DesignData& d, data::ReportFile& report);

}  // namespace zuv::moments
