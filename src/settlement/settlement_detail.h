// Helpers shared by the settlement program's calculation, report and figure
// writers (not part of the program's interface).
#pragma once

#include <string>
#include <utility>

#include "data/number_text.h"
#include "data/report_file.h"
#include "platform/clock.h"
#include "settlement/settlement.h"

namespace zuv::settlement::detail {

// The program's rounding in mode 0: x to a multiple of `unit` by the rounding
// method handed over from the main program (d.MarumeHouhou).
double R(const SettlementData& d, double x, double unit);

// num / den; a zero divisor is the runtime error DivisionByZero naming the
// quantity `what`, which stops the calculation with a message.
double divide(double num, double den, const std::string& what);

// A report field: the value with `decimals` decimals, right-aligned to `width`
// (never cut).
inline std::string keta(int width, int decimals, double value) {
    return data::FormatKeta(width, decimals, value);
}

}  // namespace zuv::settlement::detail

namespace zuv::settlement::detail {

// Full-section pages (title page to the closing line of the check).
void writeFullSectionPages(data::ReportFile& rep, const SettlementData& d,
                           const FullSectionResult& f);

// Cracked-section pages, with the figure between FH4 and FH5.
void writeCrackedSectionPages(data::ReportFile& rep, const SettlementData& d);

// The funicular-line figure F連力図.pzk in d.AppFolder, with its reference
// line in the report.
void Out_RenryokuZu(data::ReportFile& rep, const SettlementData& d);

// Lays the figure out without writing it: a diagram that does not fit the
// figure's coordinates is RuntimeError(BadData) naming the crossing; a
// section that cannot be drawn throws as Out_RenryokuZu does.
void checkFunicularFigure(const SettlementData& d);

}  // namespace zuv::settlement::detail

namespace zuv::settlement::detail {

enum class CrackedStop {
    Done,
    WidthMismatch,
    NoCrossing,
    TensionLineFlat,      // equal tension ordinates at the centres of layers U+1 and U+2
    CompressionLineFlat,  // equal compression ordinates there
    NoEnclosedArea,       // the strip areas add up to 0 (to 0.01 cm2): I = 0
    TensionLineSteep,     // the tension line's slope is held as 0 (bars beyond 2E+09 cm2)
};

// The first cell among the layer inputs (rows 1..N, columns 1 height, 2
// concrete area, 3 bar area) that holds a negative value, as {row, column};
// {0, 0} when there is none. A negative height puts the layers above it
// beyond the top of the section while the heights still add up to the total.
std::pair<int, int> firstNegativeLayerValue(const LayerGrid& grid, int N);

// The cracked-section check on the layer grid: N layers (rows 1..N of the
// grid, columns 1..3 the input), total height ZT (cm), moment M (kN·m).
// Writes the computed columns into the grid, U into `lbli` and, when it gets
// through, every result into `d`. `ztAbove` tells, for a width mismatch,
// whether ZT exceeds the sum of the heights; `crossing` receives the
// crossing row U once it is found (for the stops on a flat line). A figure
// of the check that leaves the range of a double, and a crossing ordinate
// held to 0.01 as 0 (the figure has no scale for it), are
// RuntimeError(BadData) naming the figure and the inputs it is formed from;
// the grid keeps the columns written before it.
CrackedStop crackedSection(SettlementData& d, LayerGrid& grid, int N, double ZT, double M,
                           std::string& lbli, bool& ztAbove, int& crossing);

}  // namespace zuv::settlement::detail
