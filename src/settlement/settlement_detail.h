// Helpers shared by the settlement program's calculation, report and figure
// writers (not part of the program's interface).
#pragma once

#include <string>

#include "platform/clock.h"
#include "settlement/settlement.h"

namespace zuv::settlement::detail {

// The program's rounding in mode 0: x to a multiple of `unit` by the rounding
// method handed over from the main program (d.MarumeHouhou).
double R(const SettlementData& d, double x, double unit);

// A report field: the value with `decimals` decimals, right-aligned to `width`
// (never cut).
std::string keta(int width, int decimals, double value);

// The second line of the report.
std::string dateLine(const Clock& clock, const std::string& fileName);

}  // namespace zuv::settlement::detail
