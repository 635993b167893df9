// ChkG4.csv: the check listing of the limit-state member design. For the
// front wall, the side wall of a quay wall and the first two rooms of the
// bottom slab it lists point by point the ultimate moments, capacities and
// ratios and the serviceability moments, crack widths and compression
// values, as the member design stored them (standard direction only).
//
// Each block is a title line, a header record and one record per cell; every
// field of a record is a quoted text, numbers as FormatKeta gives them. A
// value the member design did not compute (a cell without bars, a moment of
// a state that was not verified, a room the caisson does not have) is
// written "---", never the value an earlier calculation left in the cell.
#pragma once

#include <filesystem>

#include "data/design_data.h"

namespace zuv::design {

inline constexpr const char* kChkG4 = "ChkG4.csv";

// Writes d.AppPath / "ChkG4.csv" whole (replacing an earlier one only when
// the new file was written completely); returns its path.
std::filesystem::path Out_ChkG4(const data::DesignData& d);

}  // namespace zuv::design
