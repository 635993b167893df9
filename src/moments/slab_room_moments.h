// Moments of the bottom-slab rooms: the slab panel of every room is a plate
// fixed on all four edges (four divisions) under the upward and the downward
// design load of the state, each adopted from up to two governing load
// states, and, while the caisson floats, under the uniform floating-state
// load.
#pragma once

#include <string>

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::moments {

// The room label of the report blocks and check-file captions: "    Ａ室"
// .. "    Ｈ室" in the standard direction (houkou 0), "    １室" .. "    ８室"
// in the head direction.
std::string teibanRoomLabel(int room, int houkou);

// Out_TeibanMoment: the plates of every room of direction houkou (0 the
// rooms across the face line, 1 the rooms along it) in state K (1 ultimate,
// 2 serviceability with crack width, 3 earthquake, 4 serviceability with
// compression stress): report blocks, one panel section per load, the tables
// TeibanBanMoment(4(room-1) + k, K, houkou) (k 1 upward, 2 downward, 3
// floating) and the blocks of Chk_Mo_Te.csv. firstBlock is 0 until a block of
// the section has been written (then 1). Returns 0.
int Out_TeibanMoment(data::DesignData& d, data::ReportFile& report, int K, int houkou,
                     int& firstBlock);

}  // namespace zuv::moments
