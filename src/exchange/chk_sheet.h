// The input list "ChkSheet.pdt" (入力項目一覧): the first report of every
// calculation. It lists every input of the current design on a fixed set of
// page templates so that the engineer can check what was entered before
// trusting the results. It reads the design data only and changes nothing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv {
class Clock;
}

namespace zuv::exchange {

// File name of the input list in the work folder.
inline constexpr const char* kChkSheetFileName = "ChkSheet.pdt";

// The lines of the input list after the title and date lines, into an open
// report: the index entry "$N0 入力項目一覧", then every page with its field
// lines, in writing order.
void Out_ChkSheetBody(const data::DesignData& d, data::ReportFile& report);

// Writes the whole input list into the work folder (d.AppPath) as
// "ChkSheet.pdt", code page 932 with CR LF line ends, replacing an older one
// only when the new one is complete. Returns the path written. A file that
// cannot be written, or a text that code page 932 cannot hold, throws
// zuv::RuntimeError and leaves no partial report behind.
std::filesystem::path Out_ChkSheet(const data::DesignData& d, const Clock& clock);

}  // namespace zuv::exchange
