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

// Out_ZuSokuhekiHaikin: result figure "K総側<part>.pzk" of side-wall part
// 0..7 (0, 3 the side wall, 1, 5 the front wall, 2, 6 the rear wall, 4, 7 the
// trunk-side side wall of a breakwater-head caisson), corner bars in
// parentheses.
void Out_ZuSokuhekiHaikin(const data::DesignData& d, data::ReportFile& report, int part);

// Out_ZuTeibanHaikin: result figure of bottom-slab room 1..8 in the standard
// (houkou 0, "KA総鉄.pzk" ..) or head direction ("K1総鉄.pzk" ..).
void Out_ZuTeibanHaikin(const data::DesignData& d, data::ReportFile& report, int room, int houkou);

// Out_ZuKakuhekiHaikin: result figure of the partition walls normal (kind 4)
// or parallel (kind 5) to the face line.
void Out_ZuKakuhekiHaikin(const data::DesignData& d, data::ReportFile& report, int kind);

// Out_FootingHaikin: the bar table and the shear-reinforcement table of the
// existing footings.
void Out_FootingHaikin(const data::DesignData& d, data::ReportFile& report);

}  // namespace zuv::moments
