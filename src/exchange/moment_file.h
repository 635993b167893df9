// The moment CSVs: after the member forces of a calculation the design
// bending moments of the side walls and of the bottom slab are written to
// "MoSoku.csv" and "MoTei.csv" in the work folder. An engineer who wants to
// override moments copies such a file beside the data file as
// <data file base>MoSoku.csv or <data file base>MoTei.csv and edits it; the
// next calculation offers to read it back, and the moments of every half-row
// marked valid replace the computed ones before the member design.
//
// Both files carry the moments of bar set 0 (the standard direction) per
// rebar location, point and moment line, with the name of the governing state.
#pragma once

#include <filesystem>
#include <string>

#include "data/design_data.h"
#include "platform/prompt.h"

namespace zuv::exchange {

inline constexpr const char* kMoSokuCsv = "MoSoku.csv";
inline constexpr const char* kMoTeiCsv = "MoTei.csv";
inline constexpr int kMomentFileVersion = 2;

// Write the side-wall and the bottom-slab file for design method `method`
// (SekkeiHouhou: 0 one block 許容 of state 1, 1 two blocks 限界終局 and
// 限界使用 of states 1 and 2). The file is replaced only when written whole.
void Write_MomentFileSokuheki(const data::DesignData& d, const std::filesystem::path& path,
                              int method);
void Write_MomentFileTeiban(const data::DesignData& d, const std::filesystem::path& path,
                            int method);

// Read a moment file into HaikinMoment / HaikinMomentJoutai of bar set 0.
// Nothing happens when no file of that name exists (letter case aside) or
// when the engineer declines the question. A file of another version, or
// written for the other design method, is refused with a message and changes
// nothing. A file that cannot be read whole (too few records, a text where a
// number stands, points that do not match the division count, a valid half
// whose location number is no location of the member kind that the member
// design of the data arranges (a head-side wall part of a caisson without
// one) or is named by another valid half of the block, text in a field the
// writer leaves empty, a block that does not begin where its name stands,
// rows left after the last member of the data, as a file of more rooms than
// the data has) is RuntimeError(BadData) naming the file and the line; the
// moments are then unchanged. After an accepted file every moment of the
// file's locations and states is non-negative. Returns true when the file
// was applied.
bool Read_MomentFileSokuheki(data::DesignData& d, const std::filesystem::path& path,
                             Prompt& prompt);
bool Read_MomentFileTeiban(data::DesignData& d, const std::filesystem::path& path, Prompt& prompt);

// Read_MomentFileSokuheki of <base>MoSoku.csv, then Read_MomentFileTeiban of
// <base>MoTei.csv (`base` the data file's path without its extension), the
// folder read once for both: read anew for the second only when a question
// about the first was put to a prompt that waits for a person, who may
// change the folder meanwhile.
void Read_MomentFiles(data::DesignData& d, const std::string& base, Prompt& prompt);

}  // namespace zuv::exchange
