// The plan of the caisson's bottom slab that the partition pull-out section
// shows ("K底版平面図.pzk"): the corner of the plan to scale with the outer
// outline, the wall centre lines, up to four rooms (the corner room, the next
// room each way and the diagonal one) with their haunches, the centre-to-
// centre spans as dimension lines, and the 45-degree load-distribution lines
// of the room with the largest spans. With three or more rooms in a direction
// the plan is cut after the second room and its far partition wall.
#pragma once

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::figures {

// Writes the reference line into the open report, then the figure file in the
// program folder (replacing an older one). A caisson of one room each way has
// no partition walls: nothing is written. A figure that cannot be written
// throws before the report is completed.
void Out_ZuTeibanHeimen(const data::DesignData& d, data::ReportFile& report);

}  // namespace zuv::figures
