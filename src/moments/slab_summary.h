// The bottom-slab moment summary of one state and check direction: the
// design moments of every room's rebar locations from its upward-load,
// downward-load and floating-state tables, one summary figure per room, the
// cells of the bottom-slab summary plan and the four plans (one per bar
// layer).
#pragma once

#include <functional>
#include <string>

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::moments {

// The writer of one bottom-slab summary plan (the figures layer provides it:
// figures::Out_ZuTeibanAll). Arguments: plan kind, rooms along and across the
// face line, title, check direction, orientation mode (2 in, the chosen one
// out), bar layer 1..4 and state.
using SummaryPlanWriter = std::function<void(data::DesignData& d, data::ReportFile& report, int kbn,
                                             int shitsu1, int shitsu2, const std::string& title,
                                             int kentouHoukou, int& zuMuki, int sou, int joutai)>;

// Out_TeibanMomentSoukatsu: state 1 ultimate (or allowable-stress), 2
// serviceability, 3 earthquake, 4 compression-stress serviceability; houkou 0
// the standard direction (rooms across the face line), 1 the head direction.
// Stores HaikinMoment / HaikinMomentJoutai of locations 51.. of every room
// (the floating-state table takes part in states 1 and 2 only), writes the
// room figures, raises the plan cells TeibanSoukatsu(·, ·, state, houkou) to
// the design moments and has `plan` draw the four layers.
void Out_TeibanMomentSoukatsu(data::DesignData& d, data::ReportFile& report, int state, int houkou,
                              const SummaryPlanWriter& plan);

// Out_ZuTeibanSoukatsu: summary figure "K底版<room><state>.pzk" of room 1..8.
void Out_ZuTeibanSoukatsu(const data::DesignData& d, data::ReportFile& report, int room, int state,
                          int houkou);

// The title of plan layer 1..4 of the summary in direction houkou.
std::string teibanSummaryPlanTitle(int layer, int houkou);

}  // namespace zuv::moments
