// Moments of the bottom-slab rooms: the slab panel of every room is a plate
// fixed on all four edges (four divisions) under the upward and the downward
// design load of the state, each adopted from up to two governing load
// states, and, while the caisson floats, under the uniform floating-state
// load.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "data/report_file.h"
#include "moments/panel_section.h"

namespace zuv::moments {

// The room label of the report blocks and check-file captions: "    Ａ室"
// .. "    Ｈ室" in the standard direction (houkou 0), "    １室" .. "    ８室"
// in the head direction.
std::string teibanRoomLabel(int room, int houkou);

// One load direction of a room: the plates of the first and the second
// governing state and the table adopted from them. A plate exists only where
// its state carries load (most rooms carry one state or none).
struct TeibanLoadMoment {
    double chi0 = 0, chi1 = 0;        // the first state's load at the two ends
    std::string labelA, labelB;       // load labels "short:long" of the two states
    std::optional<BanMoment> plateA;  // the first state's, load above 0.0001
    std::optional<BanMoment> plateB;  // the second state's, load 0.001 or more
    MomentHyouRec adopted{};          // the room's table: per value the governing state
    MomentHyouRec other{};            // of opposite signs, the other state's value
};

// One room: its name, spans and the floating, upward and downward plates.
// The rooms of a result are made empty by the initialisers of their items
// alone (the constructor is the class's own): their moment tables are not
// cleared byte by byte before they are initialised.
struct TeibanRoomMoment {
    TeibanRoomMoment() {}   // not "= default", which would keep the clearing
    std::string name;       // teibanRoomLabel
    double Ls = 0, Lc = 0;  // spans (Get_HekiSpan)
    // Under the uniform floating-state load, where the floating state is
    // verified in this state.
    std::optional<BanMoment> floatPlate;
    TeibanLoadMoment up, down;
};

// The plates of every room of direction houkou in state K.
struct TeibanMomentResult {
    int K = 0;
    int houkou = 0;
    std::vector<TeibanRoomMoment> rooms;  // room 1 first
};

// The room plates of direction houkou (0 the rooms across the face line, 1
// the rooms along it) in state K (1 ultimate, 2 serviceability with crack
// width, 3 earthquake, 4 serviceability with compression stress): each room
// a plate fixed on four edges under the upward load (TeibanKajuu of
// TeibanSekkeiKiroku(K, Ue1), Ue2 for the second state; TeibanKajuuTei in the
// head direction), the downward load (Shita1, Shita2), and in states 1 and 2 the
// floating-state load (not in the H19 limit-state method, whose floating
// state has its own section).
TeibanMomentResult Cal_TeibanMoment(const data::DesignData& d, int K, int houkou);

// Stores the tables TeibanBanMoment(4(room-1) + k, K, houkou) (k 1 upward, 2
// downward, 3 floating).
void Set_TeibanMoment(data::DesignData& d, const TeibanMomentResult& m);

// Out_TeibanMoment: the report blocks of the rooms, one panel section per
// load with the adoption of two states, and the blocks of Chk_Mo_Te.csv. The
// section's first block opens a new page when `firstOnNewPage`, later first-
// state blocks always do.
void Out_TeibanMoment(data::DesignData& d, data::ReportFile& report, const TeibanMomentResult& m,
                      bool firstOnNewPage);

}  // namespace zuv::moments
