// The ultimate bending table of one rebar location in the limit-state member
// design report (template "G配筋終": per moment line and point the design
// moment, the effective depth, the required and provided bar areas, the bars
// and their spacing, the bending capacity Mud and the ratio γi·Md/Mud, with
// "※" where the serviceability limit state decided the bars) and the same
// location's rows of the check file Chk_SyousaGenN.csv.
#pragma once

#include "data/design_data.h"
#include "data/report_file.h"
#include "design/limit_state/k4_layout.h"

namespace zuv::design {

// Out_HaikinSyuu: the table of location `at` (1..32, 43..46, 51..82) in the
// ordinary (jishin false, case 1) or earthquake case (case 3); `at.set` the
// direction set (the slab reads its cells in it, the walls in set 0; the name
// comes from HaikinNameTei when the set is not 0). Nothing is written for a partition wall
// the caisson does not have, nor when no listed cell carries a moment of the
// case. newPage starts the table on a new page. Returns whether it wrote.
// A cell without bars prints "---" in the bar, spacing, area, capacity and
// ratio fields; a cell without a moment of the case prints "---" as Md.
bool Out_HaikinSyuu(data::DesignData& d, data::ReportFile& report, const data::RebarLocation& at,
                    bool jishin, bool newPage);

// Out_CsvMud: the location name, then per line and point the row label,
// "Md(kN･m)", "Mud(kN･m)" and "γi･Md/Mud" lines (the ratio followed by "※"
// when bit 1 of the cell's HaikinFlag is set), every cell of the location,
// into the check file.
void Out_CsvMud(const data::DesignData& d, k4::SyousaCheckFile& file, const data::RebarLocation& at,
                bool jishin);

}  // namespace zuv::design
