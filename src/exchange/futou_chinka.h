// The hand-over to the differential-settlement program: the pointer file
// "DataPath.Dat" in the work folder names the hand-over file
// <data file base>.FTR beside the data file, whose head the settlement
// program reads field by field (the caisson's dimensions, footing, covers,
// options and allowable stresses) and whose rebar block documents the chosen
// bars of every location for the engineer.
#pragma once

#include <filesystem>

#include "data/control_snapshot.h"
#include "data/design_data.h"

namespace zuv::exchange {

inline constexpr const char* kDataPathDat = "DataPath.Dat";
inline constexpr int kFtrVersion = 2;

// The hand-over file of the current data file: DataFileBase + ".FTR".
std::filesystem::path futouChinkaPath(const data::DesignData& d);

// Write_FutouChinkaData: writes the hand-over file and then DataPath.Dat
// (d.AppPath), so the pointer never names a hand-over that failed. The head
// takes the dimensions as the input page shows them (`controls`, the
// snapshot the command took); the structure type, the allowable stresses and
// the rebar block come from the data model. Each file is replaced only when
// written whole, and replaces the file of its name in another letter case
// (the pointer then names that one). A data file never saved (no DataFileBase), a room count the
// model cannot hold or a file that cannot be written is RuntimeError naming
// the cause; the caller then does not start the settlement program.
void Write_FutouChinkaData(const data::DesignData& d, const data::ControlSnapshot& controls);

}  // namespace zuv::exchange
