// The outer-face load figures of a side wall ("K側Soto<n>.pzk") of the
// design-load reports, on the same section sketch as the inner-face figures:
//
//  - a breakwater wall under waves: the wave pressure as a polyline through
//    the points of the wave case, the earth pressure of the filling and the
//    resulting design load;
//  - the rear wall of a quay wall with backfill: the active earth pressure
//    through the points of the earth-pressure case and the residual water
//    pressure, zero at the R.W.L and constant below the L.W.L.
//
// Each reads the outside polyline (`SotoKajuuIchi`, `SotoKajuuKyoudo`) that
// the derivation just before it left, takes the next running number `ZuNo`
// (shared with the moment figures and the inner-face figures), writes the
// figure file into the program folder `AppPath` and then the reference line
// "$0" + 19 blanks + the figure name into the open report. A figure that
// cannot be completed throws zuv::RuntimeError naming the figure: no figure
// file is left behind and the report gets no reference line.
#pragma once

#include "data/design_data.h"
#include "data/report_file.h"
#include "loads/side_wall_outside.h"

namespace zuv::figures {

// Wave-pressure figure of wave case `haatsuCase` (HaatsuCaseKbn 1..8, or 10
// and above for the fatigue wave) in direction `dir` (HoukouKbn) of the
// wave-pressure derivation `L`: its fill pressure at the internal water level
// and from the depth of its kink down, and the acting height; the design load
// qT at the top of the loaded height and qB at the slab mid-plane as handed
// over. The case only chooses the water level of the mark (H.W.L, L.W.L, the
// arbitrary level, the fatigue design tide of the direction).
void Out_ZuSokuhekiSotoHaatsu(data::DesignData& d, data::ReportFile& report,
                              const loads::SokuhekiHaryokuKajuu& L, double qT, double qB,
                              int haatsuCase, int dir);

// Active-earth-pressure figure of the rear wall of a quay wall for the
// earth-pressure case just derived: the points of the case and the residual
// water pressure Sr (`KajuuWork` 24).
void Out_ZuSokuhekiSotoDoatsu(data::DesignData& d, data::ReportFile& report, double Sr);

}  // namespace zuv::figures
