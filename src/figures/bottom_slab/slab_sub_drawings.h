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

#include <algorithm>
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

// Whether a load row also writes the formula texts stored in the load's
// points beside their values (the label of a converted value it writes
// either way).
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

// A line of a load row (an arrow by its shaft), figure units.
struct RowLine {
    double x1, y1, x2, y2;
    // Whether the line runs through the inside of `b` (along an edge is
    // not through it).
    bool crosses(const RowTextBox& b) const {
        // The line clipped to the box shrunk by half a unit (Liang-Barsky).
        const double dx = x2 - x1, dy = y2 - y1;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {x1 - (b.left + 0.5), (b.right - 0.5) - x1, y1 - (b.top + 0.5),
                             (b.bottom - 0.5) - y1};
        double t0 = 0, t1 = 1;
        for (int k = 0; k < 4; ++k) {
            if (p[k] == 0) {
                if (q[k] < 0) return false;
                continue;
            }
            const double t = q[k] / p[k];
            if (p[k] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
        return t0 < t1;
    }
};

// What a load row drew, for the rows beside it to keep clear of: the boxes
// of its value, formula and dimension texts (not the captions) and of the
// labels of its converted values, each label grown by the room that keeps
// another text from reading as one with it (withReadingRoom); the labels'
// own boxes, which no line of another row may run through; and its lines.
struct RowDrawing {
    std::vector<RowTextBox> texts;
    std::vector<RowTextBox> labels;
    std::vector<RowLine> lines;
};

// Out_ZuKajuuBunpu: one load row on the base line y = kijunY: the captions,
// the base line, for every segment 0..n+1 of `kajuu` its ordinates (load
// arrows, or plain lines when at most 31.25·bairitsu long; positive loads
// below the base line, negative above) with their values as vertical texts in
// the load format `KajuuFormat`, the outline, the dimension chain of the
// segment with a break point (`TenSuu`), and the second shape of every
// segment split into two shapes (`Bunkatsu`). The labels (formulas) stored
// in the points stand beside their values with PointLabels::Shown; the label
// of a converted value (data::KanzanchiMei) stands beside its value in every
// row. The row does not move the caller's y. When `drawn` is given, what the
// row drew is added to it.
void Out_ZuKajuuBunpu(const data::DesignData& d, data::FigureFile& fig, const KajuuBunpuWaku& waku,
                      const data::TeibanKajuuRec& kajuu, const RowCaptions& captions,
                      PointLabels labels, RowDrawing* drawn = nullptr);

// The boxes of the texts that Out_ZuKasituDanmen would write (the end names,
// the dimension texts and the room labels), without writing anything.
std::vector<RowTextBox> KasituDanmenTextBoxes(const data::DesignData& d, int gentenX, int gentenY,
                                              double bairitsu, double shukushaku, int houkou);

}  // namespace zuv::figures
