// The design-conditions report K1.pdt of the limit-state method: one page
// that shows the levels, wall names, design wave heights, unit weights,
// material values, covers and bar settings the calculation works with. It
// computes nothing; every value is formatted from the design data.
#pragma once

#include <filesystem>

#include "data/design_data.h"

namespace zuv {
class Clock;
}

namespace zuv::design {

// Out_K1G: writes "K1.pdt" ("設計条件") into the work folder d.AppPath and
// returns its path. A report that cannot be written is RuntimeError(FileError)
// and leaves no file behind.
std::filesystem::path Out_K1G(const data::DesignData& d, const Clock& clock);

}  // namespace zuv::design
