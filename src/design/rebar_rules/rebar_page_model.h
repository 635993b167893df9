// What the rebar-edit page of the main window decides without its widgets:
// which check-point buttons it shows and enables and with which captions,
// the check point it hands to the bar editor, the threshold it reads from its
// box, and its apply-to-all panel, which sets one bar on the same bar layer
// of a whole member group and undoes that.
//
// Check-point buttons cmd_TS(index): 0 the footing; 1..32 the side walls
// (wall part k owns 4k − 3 .. 4k: horizontal inner, horizontal outer,
// vertical inner, vertical outer bars); 43..46 the partition walls; 51..82
// the bottom-slab layers of room r = 1..8 (47 + 4r .. 50 + 4r: across the
// face line upper and lower, along it upper and lower) in the standard
// direction; 91..122 the same in the head direction (location = index − 40).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/design_data.h"
#include "data/rebar_cell.h"
#include "design/rebar_rules/hantei.h"

namespace zuv {
class Prompt;
}

namespace zuv::design::rules {

// The three captions of wall part k (Lbl_sk(3k − 3), (3k − 2), (3k − 1): the
// wall, a qualifier, a qualifier in parentheses) and whether its four
// buttons are shown. Parts 1, 2, 3 and 5 are always shown; 4, 6, 7 and 8
// only for a breakwater-head caisson with head loads (room-layout code 2 or
// more), else hidden without captions.
struct WallPartView {
    std::array<std::string, 3> captions;
    bool shown = false;
};
WallPartView wallPartView(const data::DesignData& d, int part);

// The frame of the head-direction slab (FFF(79) "底版－堤頭方向"): shown for a
// breakwater-head caisson whose head-direction slab is checked.
bool headSlabFrameShown(const data::DesignData& d);

// Whether the row of slab room k (0..7) is shown in set 0 (rooms across the
// face line) or set 1 (rooms along it).
bool slabRoomShown(const data::DesignData& d, int set, int k);

// Whether button cmd_TS(index) is shown on the page (for set 1 also its
// frame) and enabled in edit mode: partitions of a direction with one room
// are disabled, so is the footing of a caisson without one.
bool checkPointShown(const data::DesignData& d, int index);
bool checkPointEnabled(const data::DesignData& d, int index);

// Every index of the button array: 0..32, 43..46, 51..82, 91..122.
std::vector<int> checkPointButtons();

// cmd_TS_Click: the check point handed to the bar editor: KentouTenNo (the
// location), KentouMen (the set), KentouSpan (rooms spanned by a horizontal
// wall location, 3 for three or more; 0 for the other walls, partitions and
// slab; 1 for the footing) and KentouBunkatsu (grid divisions:
// MomentBunkatsu for walls and partitions, 4 for the slab and the footing).
void Set_KentouTen(data::DesignData& d, int index);

// The threshold SikiiTi from the text of txtしきい値 (a percentage), by the
// rule of the box (data::SikiiTiFromPercent): the leading number / 100;
// below 1 % (a text without a leading number counts 0) no threshold, 1.0,
// as a data file's ratio under 0.01 reads back. A percentage outside 0 to
// 100 gives a ratio outside the range of the threshold, which the page
// refuses before it takes it.
double SikiiTiFromText(std::string_view text);

// The apply-to-all panel: rows 0..3 the side-wall layers (horizontal inner,
// horizontal outer, vertical inner, vertical outer) of the eight wall
// parts; rows 4..7 one slab layer of every room in the standard direction,
// rows 8..11 in the head direction (set 1).
inline int ikkatsuSet(int row) { return row >= 8 ? 1 : 0; }

// The locations a row changes: those of its layer whose button the page shows.
std::vector<int> ikkatsuLocations(const data::DesignData& d, int row);

// The bars of the locations before the last apply of a row (HaikinKeiBak,
// HaikinKei2Bak; the flags go to the shared HaikinFlagBak of the model).
struct HaikinBackup {
    data::CellArray<int16_t> HaikinKeiBak;
    data::CellArray<int16_t> HaikinKei2Bak;
};

// Save_HaikinBackup and Restore_HaikinBackup: the bars and flags of points
// 1..9 and lines 1..5 of a location in its set into the backup and back.
void Save_HaikinBackup(data::DesignData& d, HaikinBackup& b, const data::RebarLocation& at);
void Restore_HaikinBackup(data::DesignData& d, const HaikinBackup& b,
                          const data::RebarLocation& at);

// Set_HaikinAll: main and second (0 = none) into the 45 cells of points 1..9
// and lines 1..5; double pitch sets the flag value 2 of each cell, otherwise
// only the flag value 1 (the serviceability mark) is kept. Each cell takes the
// area of its new bars in the table in use (halved for a double pitch) when
// the table holds them; spacing and check values follow when the cells are
// re-judged with recalculation. Restore_HaikinBackup likewise gives each cell
// the area of the bars it gets back.
void Set_HaikinAll(data::DesignData& d, const data::RebarLocation& at, int main, int second,
                   bool doublePitch);

// Cmd反映_Click without its widgets: stores the row's setting in
// IkkatsuHaikin(row), saves and sets the bars of every location of the row,
// re-judges each with recalculation (rejudged), and marks the row applied
// (IkkatsuHaikinZumi) and the data as not saved (MiHozonFlag). Returns the
// new judgement of each location's button, with the cells whose bars have no
// area (for the page to tell once).
std::vector<ButtonHantei> Apply_Ikkatsu(data::DesignData& d, HaikinBackup& b, int row, int main,
                                        int second, bool doublePitch, Prompt& prompt);

// Cmd戻す_Click without its widgets: restores the bars saved by the last
// apply of the row, re-judges each location with recalculation (rejudged:
// bars without area that it brings back are among the cells not checked)
// and marks the data as not saved.
std::vector<ButtonHantei> Undo_Ikkatsu(data::DesignData& d, const HaikinBackup& b, int row,
                                       Prompt& prompt);

}  // namespace zuv::design::rules
