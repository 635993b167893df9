// The fields of one row of the check tables that the member tables and the
// footing section share (templates "G配筋終", "G配筋使", "G配筋使2",
// "G配筋表Gc"): everything after the row label, for the cell (point, column,
// location, set). The caller writes the row template, the label (field 00)
// and what is particular to its table. `bars` is the bar text of the row,
// already in the table's form.
//
// A value that needs bars or a moment of the state the member design did not
// have prints "---" (data::notComputedText), never what the cell held before.
#pragma once

#include <string>

#include "data/design_data.h"
#include "data/rebar_cell.h"
#include "data/report_file.h"
#include "design/limit_state/k4_layout.h"

namespace zuv::design::k4 {

// The bar text of a row: "D19" or "D19,D16", "---" without bars.
std::string rowBars(const data::DesignData& d, const data::RebarCell& cell);

// Ultimate bending (state `jcase` 1 or 3): fields 02 Md, 03 d, 04 required
// area, 05 bars, 06 spacing, 07 provided area, 08 Mud, 09 γi·Md/Mud.
void ultimateFields(data::ReportFile& r, const data::DesignData& d, const data::RebarCell& cell,
                    int jcase, const std::string& bars);

// Crack width: 02 Ms, 03 d, 05 bars, 06 spacing, 07 As, 08 σse, 09 W.
void crackFields(data::ReportFile& r, const data::DesignData& d, const data::RebarCell& cell,
                 const std::string& bars);

// The fields of a chloride table that are the same on every row: the design
// life t, C0 of the face and Clim, each printed with the decimals it has.
struct ChlorideConstants {
    std::string life, c0, limit;
};
ChlorideConstants chlorideConstants(const data::DesignData& d, double c0);

// Chloride ions: 02 w/l, 03 Dd, 05 cover c (mm), 06 design life t, 07 C0 of
// the face, 08 Cd, 09 Clim, 10 γi·Cd/Clim (06, 07 and 09 from `constants`).
void chlorideFields(data::ReportFile& r, const data::DesignData& d, const data::RebarCell& cell,
                    const ChlorideConstants& constants);

// Compression stress: 02 Md of the permanent state, 03 d, 05 bars, 06
// spacing, 07 As, 08 j, 09 σ'c, 10 γi·σ'c, 11 "≦" or "＞", 12 0.4·f'ck.
void compressionFields(data::ReportFile& r, const data::DesignData& d, const data::RebarCell& cell,
                       const std::string& bars);

// The head fields of the compression table: 50 γi, 60 n = Es/Ec (0.1), 61
// f'ck of the limit 0.4・f'ck.
void compressionHead(data::ReportFile& r, const data::DesignData& d);

// The head fields of a crack-width table (G配筋使H): 70 the entered K2
// ("K2 = 0.90、", when the crack widths take an entered K2), 60 n = Es/Ec
// (0.1), as the crack widths take them.
void crackHead(data::ReportFile& r, const data::DesignData& d);

// The head field of an ultimate bending table of state `jcase` (1 the
// ordinary, 3 the earthquake state): 50 γi of the state, which γi·Md/Mud
// takes as held.
void ultimateHead(data::ReportFile& r, const data::DesignData& d, int jcase);

// The head fields of a chloride table: 50 γi of the serviceability state
// (γi·Cd/Clim) and 51 γcl (Cd), each as held.
void chlorideHead(data::ReportFile& r, const data::DesignData& d);

// A safety factor as the calculation takes it: two decimals, or the
// decimals it is held with where two would round it.
std::string factorText(double factor);

// The coefficient k of the limit Wlim = k × c as the limit is worked out
// with it: four decimals ("0.0035"), or the decimals it is held with where
// four would round it ("0.00355").
std::string wlimFactorText(double k);

// n = Es/Ec rounded to 0.1 (a zero Ec is the runtime error DivisionByZero).
double youngRatio(const data::DesignData& d);

// The sentence after a table of location `k` whose listed cells include
// bars without area (notMade): the location, that the rows of "---" are
// such cells, and the check (「曲げ」, 「ひび割れ」, ...) not made there.
// Nothing when every cell was checked.
void notMadeNote(data::ReportFile& r, const data::DesignData& d, const K4Layout& k,
                 const char* check);

// The same sentence for one face of the footing (point 1 upper, 2 lower,
// line the side): "港外側下側：鉄筋量を求められないため、曲げに対する照査を行えない".
std::string footingNotMadeText(const data::DesignData& d, int row, int side, const char* check);

}  // namespace zuv::design::k4
