// The plate-coefficient table Khyo.new: bending-moment coefficients of rectangular
// plates (three edges fixed and one free, or four edges fixed) for the grid of edge
// ratios and the two load shapes, loaded once at start-up into KhyoTable.
#pragma once

#include <filesystem>

#include "data/design_data.h"
#include "platform/prompt.h"

namespace zuv::data {

inline constexpr const char* kKhyoFileName = "Khyo.new";

// Reads the table file into `table`, case after case from slot 1: groups of twelve
// values (plate type, edge ratio, load kind, nine coefficients), six groups a case.
// Slots that no case reaches keep what they held. A missing file, a value that is not
// a number or does not fit, a file ending inside a group, or a 200th completed case is
// RuntimeError naming the file; `table` is then left as it was.
void loadKhyoTable(const std::filesystem::path& file, Array1<KhyoRec, 0, 200>& table);

// Read_Khyo: fills d.KhyoTable from Khyo.new in the program folder (tablesFolder(d)). On any
// failure it shows the critical box "Khyo.newファイルの読み込み失敗" and returns false,
// leaving d.KhyoTable untouched; start-up then ends the program, so no calculation
// ever sees a partly read table.
bool Read_Khyo(DesignData& d, Prompt& prompt);

}  // namespace zuv::data
