// Rebar cells whose checks could not be made. A cell holds the bars the
// engineer chose (or 修正配筋 kept); when the bar table of the series and
// pitch group in use lacks their pair of sizes (the series was switched, or
// a size the table does not list was saved), the bars have no area, and
// nothing that takes the area (the provided area, the capacities, the
// stresses, the crack width, the chloride ions, the fatigue stresses) can be
// worked out for them. Such a cell is marked (HaikinMiKeisan) and holds none
// of these values: neither zeros that read as a pass nor the values of other
// bars left from an earlier calculation. The reports print "---" for each,
// the judgement takes the cell as not satisfied, and the run names the cells
// once.
//
// Not computed is a mark beside zeros: the values the mark clears stay 0 in
// the model (and the provided area in the companion file). A writer never
// reads those zeros as values: it asks checksMade or barsWithoutArea first
// and prints what was not computed by notComputedText (or
// formatKetaIfComputed), so that no zero reads as a pass.
#pragma once

#include <string>
#include <vector>

#include "data/design_data.h"
#include "data/rebar_cell.h"

namespace zuv::data {

// Whether the checks of the cell were made (HaikinMiKeisan 0).
inline bool checksMade(const DesignData& d, const RebarCell& c) {
    return cellOf(d.HaikinMiKeisan, c) == 0;
}

// Whether the cell holds bars (a main size above 0) whose checks were not
// made: bars without area, as the member design marked them. The one test of
// the writers, the judgement and the window for "bars present, not made".
inline bool barsWithoutArea(const DesignData& d, const RebarCell& c) {
    return cellOf(d.HaikinKei, c) > 0 && !checksMade(d, c);
}

// Whether the cell holds bars (a main size above 0) whose pair of sizes the
// bar table of the pitch group in use lacks: bars without area, before the
// member design has marked them.
bool untabulatedBars(const DesignData& d, const RebarCell& c);

// What every report, check file, figure and window prints in place of a
// value that was not computed (bars without area, a state without a moment,
// bars or stirrups not placed): "---".
inline constexpr const char* kNotComputedText = "---";

// kNotComputedText right-aligned in `width` columns (as it is for a width of
// 3 or less), the width of the value it stands for.
std::string notComputedText(int width);

// FormatKeta(width, decimals, value) for a value that was computed, else
// notComputedText(width): `value` is not read then.
std::string formatKetaIfComputed(bool computed, int width, int decimals, double value);

// Set_MiKeisan: the checks of cell `c` not made. Marks it (HaikinMiKeisan
// 1) and clears what takes the area of its bars: the provided area
// TekkinAs, the capacities and ratios of both cases, j, σ'c, the stresses of
// either method, σse, W, the steel ratio and the chloride result; for a
// footing face (location 0, point 1 upper, 2 lower; line the side) also the
// j of its shear section and its shear records of the states 1 to 3, which
// keep their shear forces only (marked MiKeisan). The bars, their spacing, the required area,
// the moments and the depths stay.
void Set_MiKeisan(DesignData& d, const RebarCell& c);

// Whether the cell's checks are made again: HaikinMiKeisan back to 0 (a
// routine that computes the cell for bars with an area calls it).
inline void Set_KeisanZumi(DesignData& d, const RebarCell& c) { cellOf(d.HaikinMiKeisan, c) = 0; }

// The cells whose checks were not made, location by location in the order
// of rebarLocations (each location in the set of its cells once), points
// ascending, lines ascending within each.
std::vector<RebarCell> cellsNotComputed(const DesignData& d);

}  // namespace zuv::data
