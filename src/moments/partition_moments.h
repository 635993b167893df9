// Moments of the partition walls: each is a plate fixed on three edges with
// the top edge free, of the wall height and the end-room span, under the
// uniform load of the water-level difference between neighbouring rooms
// during installation.
#pragma once

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::moments {

// Out_KakuhekiMoment: the partition-wall block of the member-force report
// for state K (1 ultimate, 2 serviceability): the plates of the walls normal
// to the face line (KakuhekiBanMoment(1), with two or more rooms along it)
// and parallel to it (KakuhekiBanMoment(2), with two or more rooms across
// it), the magnitudes of their moments as the design moments of locations
// 43, 44 (normal) and 45, 46 (parallel; horizontal bars MY, vertical bars
// MX), and the summary figures.
void Out_KakuhekiMoment(data::DesignData& d, data::ReportFile& report, int K);

}  // namespace zuv::moments
