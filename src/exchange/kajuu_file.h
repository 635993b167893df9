// The design-load CSV: every calculation writes the design loads it computed
// to "Pattern.csv" in the work folder; an engineer may edit a copy and name it
// with the command 荷重ファイルをインポート, after which every calculation
// replaces its computed design loads by the file's values before the member
// forces are computed (the design-load report keeps showing the computed ones).
#pragma once

#include <filesystem>

#include "data/design_data.h"
#include "platform/prompt.h"

namespace zuv::exchange {

// The name of the file every calculation writes into the work folder.
inline constexpr const char* kPatternCsv = "Pattern.csv";
// The version written in the file's first record.
inline constexpr int kKajuuFileVersion = 10;
// Files of a lower version were written by an earlier system and are refused.
inline constexpr int kKajuuFileOldestVersion = 9;

// Write_KajuuFile: writes the design loads of `d` to `path` (replaced only
// when the whole file was written). Outward side-wall loads are written
// negated, so that an outward load is negative in the file as its notes say.
void Write_KajuuFile(const data::DesignData& d, const std::filesystem::path& path);

// What Read_KajuuFile does with the file.
enum class KajuuFileYomi {
    Kakunin,   // check only (the import command, when a file is chosen)
    Yomikomi,  // read the design loads (the calculation)
};

// Read_KajuuFile with Kakunin (the import command, when a file is chosen):
// checks that the file is a design-load file of version 9 or later; tells the
// engineer why it is refused and returns 1, else returns 0. `d` is not read
// or changed.
//
// With Yomikomi (the calculation, after writing Pattern.csv): replaces
// the design loads of `d` by the file's values and returns 0. Wave pressures
// and earth pressures are taken as magnitudes whatever sign the file holds,
// and the rear wall's earth pressure also replaces the load the moment
// calculation reads. A file that cannot be read whole (too few records, a
// text where a number stands, rows that do not fit the rooms and footings of
// `d`, text in a field the writer leaves empty) is RuntimeError(BadData)
// naming the file and the line; `d` is then unchanged.
int Read_KajuuFile(data::DesignData& d, const std::filesystem::path& path, KajuuFileYomi mode,
                   Prompt& prompt);

}  // namespace zuv::exchange
