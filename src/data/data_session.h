// Opening a data file without the window: the steps of the open command that
// concern the design data (working state reset, defaults, reading), and the
// bar series that the input page derives from the data.
#pragma once

#include <filesystem>

#include "data/design_data.h"

namespace zuv {
class Prompt;
}

namespace zuv::data {

// DataSyokika: no results and nothing pending. The four state flags 0, no
// imported load file, the bars of every location but the footing empty, the
// wall, side and end names at their defaults.
void DataSyokika(data::DesignData& d);

// Empties the chosen bars (flags, both diameters, area) of locations 1 to 82
// in both bar sets, from row and moment line `first` on (0: every cell; 1:
// rows 1 to 9 and lines 1 to 5, as the automatic arrangement does). The
// footing, location 0, is never touched.
void ClearChosenBars(data::DesignData& d, int first);

// Clears the check results of the member design: the values every check of
// a cell writes (capacities, stresses, crack widths, the chloride and the
// compression checks, the pull-out stresses, the footing shear). A check that
// is switched off writes nothing, so a calculation starts from cleared
// results and never judges a cell by what an earlier one left. The effective
// depths, member thicknesses and face-to-bar distances are kept: they are
// derived before the member design, from the dimensions.
void ClearCheckResults(data::DesignData& d);

// Opens `file` as the current data file: DataFileName and DataFileBase,
// DataSyokika, Set_DataDefault, Read_DataFile, then the preparation of the
// design data (PrepareDesignData, data/calc_prep.h). Returns false when the
// file is refused (written by a newer version; the engineer was told through
// `prompt`). A file that is missing, ends early
// or holds malformed items throws zuv::RuntimeError naming it.
bool Open_DataFile(data::DesignData& d, const std::filesystem::path& file, Prompt& prompt);
// Open_DataFile of a file its caller has just found to be a regular file
// (zuv-calc, which tells a missing data file or a folder in its own words):
// the same without asking the system again.
bool Open_RegularDataFile(data::DesignData& d, const std::filesystem::path& file, Prompt& prompt);

// The bar series of the data (TekkinKikaku): its diameters into TekkinKei and
// their count into TekkinKeiSuu (JIS D6 to D41, 12; TCVN 10 to 32 mm, 10), the
// nominal area of one bar into TekkinMenseki by diameter (every area cleared,
// the JIS areas filled, then those of the chosen series over them), and for
// TCVN the bar-size limits TekkinJougen and TekkinKagen brought within its
// ten sizes.
void Set_TekkinSeries(data::DesignData& d);

}  // namespace zuv::data
