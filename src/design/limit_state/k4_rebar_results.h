// The closing part of the limit-state member design report K4.pdt: the bars
// chosen for every member ("配筋結果", drawn by the rebar-result figures of
// the moment summaries) and the summary plans of the bottom slab, four per
// verification case and direction (one per bar layer), then the plans of
// the chosen bars.
#pragma once

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::design {

// Writes the rebar results and the bottom-slab summary plans into `report`
// (the figures beside it). The trunk-side wall parts of a breakwater-head
// caisson are drawn only when the caisson was designed in a head-side and a
// trunk-side section (room-layout code above 1): otherwise their cells were
// not designed in this calculation.
void Out_K4HaikinKekka(data::DesignData& d, data::ReportFile& report);

}  // namespace zuv::design
