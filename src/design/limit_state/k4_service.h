// The serviceability check tables of one rebar location in the limit-state
// member design report: crack width ("G配筋使"), chloride-ion concentration
// at the bars ("G配筋使2") and compression stress of the concrete under the
// permanent state ("G配筋表Gc", H19 standard only), and the location's
// serviceability rows of the check file Chk_SyousaGenN.csv.
//
// Every writer lists the cells as k4Layout says. A cell without bars prints
// "---" in place of the values that need bars (stresses, crack width,
// chloride values, judgement); a moment of a state without a value prints
// "---" too.
#pragma once

#include "data/design_data.h"
#include "data/report_file.h"
#include "design/limit_state/k4_layout.h"

namespace zuv::design {

// Out_HaikinSiyouW: the crack-width table (Ms, d, bars, spacing, As, σse, W,
// and on the second and third rows of each column the limit Wlim = k × c).
// Nothing for a partition wall the caisson lacks.
void Out_HaikinSiyouW(data::DesignData& d, data::ReportFile& report, const data::RebarLocation& at,
                      bool newPage);

// Out_HaikinSiyouCl: the chloride table; written only when the chloride
// check is on and the surface concentration C0 of the location's face is
// 0.0001 or more. Returns whether it wrote.
bool Out_HaikinSiyouCl(data::DesignData& d, data::ReportFile& report, const data::RebarLocation& at,
                       bool newPage);

// Out_HaikinSiyouSc: the compression-stress table, H19 standard only.
// Returns whether it wrote.
bool Out_HaikinSiyouSc(data::DesignData& d, data::ReportFile& report, const data::RebarLocation& at,
                       bool newPage);

// Out_CsvW: the location name, then per line and point the row label,
// "Ms(kN･m)" and "W ひび割れ幅(cm)" lines.
void Out_CsvW(const data::DesignData& d, k4::SyousaCheckFile& file, const data::RebarLocation& at);

// Out_CsvCl: under the conditions of the chloride table, the heading line,
// the location name, then per line and point the row label and the
// "γi・Cd/Clim" line.
void Out_CsvCl(const data::DesignData& d, k4::SyousaCheckFile& file, const data::RebarLocation& at);

}  // namespace zuv::design
