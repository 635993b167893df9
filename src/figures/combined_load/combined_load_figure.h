// The combined-load figure of the partition pull-out check ("K側Uti<n>.pzk"):
// on the left a section through the caisson across the partition walls of one
// plan direction (walls, slab with haunches, footings) with the centre-to-
// centre spans below it and, above it, the acting width L of the marked
// partition (bounded by 45-degree lines from its foot and by the middles of
// the spans beside it); on the right the combined load on the inner face of
// the side wall over its height, from the internal water level down to the
// slab centre line, with the key levels, the values and the pull-out point.
#pragma once

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::figures {

// direction 1: partitions across the face line with the side walls along it;
// any other value: partitions along the face line with the front and rear
// walls. state 1 (2: the serviceability level of point D; 3: the fatigue
// tide as the front level). kind: the combination code of the governing case
// (1..5); spare is not read. Draws from the six-level records and
// `NukedashiWork` left by the pull-out section. Writes the reference line,
// takes the running number `ZuNo` and writes the figure in the program folder.
void Out_ZuSokuhekiGousei(data::DesignData& d, data::ReportFile& report, int direction, int state,
                          int kind, int spare);

}  // namespace zuv::figures
