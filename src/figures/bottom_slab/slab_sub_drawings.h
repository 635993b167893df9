// The two sub-drawings of every bottom-slab load figure, drawn into a figure
// file that the figure's writer has opened: the cross-section key drawing of
// the caisson cut along the check direction, and one load row per load
// component beneath it. Both use the same left end, size factor and
// horizontal scale, so that every load ordinate stands under its wall or room.
//
// Coordinates are figure units (y downward) held as 16-bit integers: a value
// computed in double is rounded half to even, and a coordinate, text size or
// sum of coordinates outside -32768..32767 is RuntimeError Overflow. A
// direction other than 0 or 1, or a room count outside 1..8, is RuntimeError
// SubscriptOutOfRange. Neither drawing opens, closes or reports anything.
#pragma once

#include <string_view>
#include <vector>

#include "data/design_data.h"
#include "data/figure_file.h"
#include "figures/text_placement.h"

namespace zuv::figures {

// Out_ZuKasituDanmen: the key drawing above the base line y = gentenY from x =
// gentenX: the slab with its footings and haunches (slab length, thickness,
// haunches and footing heights to the horizontal scale `shukushaku` (units per
// m) times the size factor `bairitsu`; walls a fixed 500·bairitsu high), the
// inner faces of the rooms, the dimension chain 645·bairitsu above the base
// line (footing widths, half thicknesses of the end walls, centre-to-centre
// spans), the names of the two ends and a label in each room ("A室".. in the
// standard direction, "1室".. in the head direction). The head direction
// shows no footing.
void Out_ZuKasituDanmen(const data::DesignData& d, data::FigureFile& fig, int gentenX, int gentenY,
                        double bairitsu, double shukushaku, int houkou);

// Whether a load row also writes the label (formula) texts stored in the
// load's points beside their values.
enum class PointLabels { Hidden, Shown };

// The four caption lines to the right of a row, top to bottom: t1 above the
// base line, t2 on it, t3 and t4 below.
struct RowCaptions {
    std::string_view t1, t2, t3, t4;
};

// Where a load row stands and how it is scaled, in figure units.
struct KajuuBunpuWaku {
    int gentenX = 0;             // x of the left end of the slab
    int kijunY = 0;              // y of the base line
    double bairitsu = 1;         // magnification of the whole figure
    double shukushaku = 1;       // length scale: units per m of slab
    double kajuuShukushaku = 1;  // load scale: units per kN/m2
    int houkou = 0;              // direction of the slab (0 across, 1 along the face line)
};

// The box of a text a row or the key drawing writes (figure units, y
// downward).
using RowTextBox = TextBoxOf<int>;

// Out_ZuKajuuBunpu: one load row on the base line y = kijunY: the captions,
// the base line, for every segment 0..n+1 of `kajuu` its ordinates (load
// arrows, or plain lines when at most 31.25·bairitsu long; positive loads
// below the base line, negative above) with their values as vertical texts in
// the load format `KajuuFormat`, the outline, the dimension chain of the
// segment with a break point (`TenSuu`), and the shape before conversion of
// every segment split into two shapes (`Bunkatsu`). The row does not move the caller's y.
// When `written` is given, the boxes of the value, label and dimension texts
// the row wrote are added to it (the captions are not).
void Out_ZuKajuuBunpu(const data::DesignData& d, data::FigureFile& fig, const KajuuBunpuWaku& waku,
                      const data::TeibanKajuuRec& kajuu, const RowCaptions& captions,
                      PointLabels labels, std::vector<RowTextBox>* written = nullptr);

// The boxes of the texts that Out_ZuKasituDanmen would write (the end names,
// the dimension texts and the room labels), without writing anything.
std::vector<RowTextBox> KasituDanmenTextBoxes(const data::DesignData& d, int gentenX, int gentenY,
                                              double bairitsu, double shukushaku, int houkou);

}  // namespace zuv::figures
