// The footing section of the limit-state member design report: for each
// footing side and for the upper and lower bars, i) the ultimate bending
// check, ii) the crack width, then (when the options ask for them) the
// chloride-ion concentration at the bars and the compression stress, and
// last the shear checks: the concrete's shear capacity in the ultimate and
// serviceability states, the capacity with shear reinforcement, and the
// serviceability check of the stirrup stress.
#pragma once

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::design {

// Out_BuzaiKentou: writes the footing section into `report`. Besides the
// report it stores the limit crack width of each row written in ii) into
// HaikinWlim(0, 0), which afterwards holds that of the lower bars of the
// last side.
void Out_BuzaiKentou(data::DesignData& d, data::ReportFile& report);

}  // namespace zuv::design
