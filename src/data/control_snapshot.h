// The values of the input-page controls that the calculation core reads
// directly rather than through the design data model: the caisson dimensions
// of the bottom-slab layout, and the controls the settlement hand-over and the
// gravity-type import read. The main window fills it from its controls when a
// command starts; the headless driver fills it from the data model. The core
// never sees a widget.
//
// Texts are kept as the controls show them (a reader takes their leading
// number); list indexes and selected option elements as integers.
#pragma once

#include <array>
#include <string>

#include "data/design_data.h"

namespace zuv::data {

struct ControlSnapshot {
    // Room counts (frame 室数), the text of the list: along the face line
    // (法線平行方向) and across it (法線直角方向).
    std::string cbo_T1;
    std::string cbo_T2;
    // Caisson top and bottom elevations (m).
    std::string T4;
    std::string T5;
    // Inner room widths (m): end rooms along, end rooms across, central rooms
    // along, central rooms across the face line.
    std::string T6;
    std::string T7;
    std::string T8;
    std::string T9;
    std::string T10;                 // haunch (m)
    std::array<std::string, 3> T11;  // wall thickness (m): 0 front, 1 rear, 2 side walls
    std::string T12;                 // partition-wall thickness (m)
    std::string T13;                 // bottom-slab thickness (m)
    std::string T72;                 // lid thickness (m)
    // Footing kind, list index of the combo box: 0 なし, 1 両側,
    // 2 港外側(海側)のみ, 3 港内側(陸側)のみ.
    int Cbo_F = 0;
    // Footing (frame フーチング): width, tip height, root height, haunch (m).
    std::string T14;
    std::string T15;
    std::string T16;
    std::string T17;
    // Tか: clear covers (cm): 0 side wall outer, 1 side wall inner, 2 slab
    // lower, 3 slab upper, 4 footing lower, 5 footing upper.
    std::array<std::string, 6> T_ka;
    // Option-button arrays: the selected element (0 when none is selected).
    int opt_p1 = 0;  // bar pitch set: 1 "12.5/25/50", 2 "15/30/60", 3 "10/20/40"
    int oM = 0;      // moment divisions: 1 "６", 2 "８"
    int OTH = 0;  // slab bar order: 1 法線直角方向鉄筋が外側, 2 法線平行方向鉄筋が外側
    int O_marume = 0;  // O丸め, rounding method: 1 五捨五入, 2 四捨五入
    int ChkK2007 = 0;  // check box "H19基準を採用": 1 checked
};

// The controls as the input pages show the data model: for the headless
// driver, which has no window.
ControlSnapshot controlSnapshotFromModel(const DesignData& d);

}  // namespace zuv::data
