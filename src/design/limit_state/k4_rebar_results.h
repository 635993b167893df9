// The closing part of the member design report K4.pdt: the bars chosen for
// every member ("配筋結果", drawn by the rebar-result figures of the moment
// summaries) and the summary plans of the bottom slab, four under each
// heading (one per bar layer): the plans of the member check per
// verification case and direction, then the plans of the chosen bars. The
// plan writers serve both methods: the allowable-stress report draws the
// check plans of its one state and the same plans of the chosen bars.
#pragma once

#include <string>

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::design {

// Writes the rebar results and the bottom-slab summary plans of the
// limit-state method into `report` (the figures beside it). The trunk-side
// wall parts of a breakwater-head caisson are drawn only when the caisson
// was designed in a head-side and a trunk-side section (room-layout code
// above 1): otherwise their cells were not designed in this calculation.
void Out_K4HaikinKekka(data::DesignData& d, data::ReportFile& report);

// The bottom-slab plans of the member check in state `joutai`: under the
// index heading `standard` the four of the normal-perpendicular check, and,
// where a head caisson's head-direction slab is checked, under
// `headDirection` the four of the normal-parallel check. Takes the check
// texts of that state into the plan cells first (data::Get_HaikinText).
void Out_TeibanAllSyousa(data::DesignData& d, data::ReportFile& report, int joutai,
                         const std::string& standard, const std::string& headDirection);

// The bottom-slab plans of the chosen bars (the ultimate state): under
// "配筋結果－底版" for a standard caisson; for a head caisson under
// "配筋結果－底版(法直方向の検討)" and, where its head-direction slab is
// checked, "(法平方向の検討)" and "(合成)", both checks combined.
void Out_TeibanAllHaikin(data::DesignData& d, data::ReportFile& report);

}  // namespace zuv::design
