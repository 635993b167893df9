// The member-force report K3.pdt of the limit-state method ("各部材に作用する
// 部材力計算"). It is where the bending moments of every member are computed:
// each moment routine of the moment subsystem computes one member or member
// group, writes its section into this report and keeps its tables, which the
// member design reads afterwards. This report owns the file and its head,
// decides which sections exist and in which order, threads the page flag
// between the side-wall and bottom-slab sections and runs the correction of
// the unbalanced moments at the side-wall corners.
#pragma once

#include <filesystem>

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv {
class Clock;
}

namespace zuv::design {

// Out_K3G: clears the moment tables, writes "K3.pdt" into the work folder
// d.AppPath and returns its path; the design moments are then in
// `HaikinMoment`. A failure of a section is RuntimeError; the report is then
// not written.
std::filesystem::path Out_K3G(data::DesignData& d, const Clock& clock);

// The correction of the unbalanced corner moments of state set `set` (1
// ultimate, 2 serviceability), with its heading and explanation.
void Out_K3GFutsuriai(data::DesignData& d, data::ReportFile& r, int set);

}  // namespace zuv::design
