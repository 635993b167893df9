// Import of a caisson's dimensions and external forces from the data file of
// a gravity-type caisson design program (the stability design that precedes
// member design): "*.ksn" and, in a full import, its companion ".kfu".
#pragma once

#include <filesystem>

#include "data/control_snapshot.h"
#include "data/design_data.h"
#include "platform/prompt.h"

namespace zuv::exchange {

// Read_JuuryokuData: reads `ksn` into `d`. direction 0 is the full import
// (重力式からデータをインポート): structure type, design method, title,
// levels, dimensions, rooms, fill layers, footing, reactions, uplift, wave
// pressures, design wave heights of the front wall and the fatigue waves of
// the standard direction, then the draught and friction mat of the companion
// file when it can be read whole. direction 1 (重力式から堤頭方向の外力データを
// インポート) takes only the external forces of the breakwater-head
// direction (and the levels and unit weight written while reading).
//
// The check box "H19基準を採用" of `controls` chooses which wave height is
// taken over. Three or more fill layers are told through `prompt` and
// reading goes on. A file that cannot be read whole (it ends early, holds a
// text where a number stands, or a room, point or rank count beyond what the
// model holds, a case row whose codes name no load case, a fatigue row coded
// otherwise than the crest, trough or tide row its place holds, or in the
// full import a footing code other than 1 to 7) is RuntimeError(BadData)
// naming the file and the line; `d` is then unchanged. Everything the file
// does not supply keeps its value.
void Read_JuuryokuData(data::DesignData& d, const std::filesystem::path& ksn, int direction,
                       const data::ControlSnapshot& controls, Prompt& prompt);

}  // namespace zuv::exchange
