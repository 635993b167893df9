// The judgement of the check points after a calculation: each rebar location
// of a direction (a check point of the rebar-edit page) gets one code
// HanteiKbn from the check values of its cells, and its button shows it:
//   NG (1)    a check is not satisfied: red;
//   Sikii (2) every check is satisfied, but a value lies beyond its limit
//             reduced to the threshold SikiiTi: green;
//   OK (0)    the button face.
// NG dominates Sikii, and Sikii dominates OK. In the allowable-stress method a
// value equal to its allowable stress fails and the threshold plays no part;
// in the limit-state method a value equal to its limit passes.
//
// A cell is judged on the bars it holds: a pair of sizes that the bar table
// of the pitch group does not hold has no area, so no check value belongs to
// it, and the cell is judged not satisfied (the values stored in it are those
// of an earlier arrangement).
#pragma once

#include <cstdint>
#include <vector>

#include "data/design_data.h"

namespace zuv {
class Prompt;
}

namespace zuv::design::rules {

// Chk_Hantei: one value against its limit, folded into the judgement so far
// (`prior`, a HanteiKbn). Limit state: above the limit NG, above limit ×
// ratio Sikii, else OK (Sikii kept from the prior). Allowable stress: at or
// above the limit NG, else the prior's Sikii or OK. A prior NG stays NG.
int16_t Chk_Hantei(const data::DesignData& d, int16_t prior, double limit, double value,
                   double ratio);

// The relation that Chk_HanteiFugou requires of value and limit.
enum class HanteiFugou {
    Lt,  // "＜"
    Le,  // "≦"
    Gt,  // "＞"
    Ge,  // "≧"
};

// Chk_HanteiFugou: OK when the relation holds against limit × ratio, NG when
// it fails against the limit itself, Sikii in between; a prior NG stays NG
// and a prior Sikii turns an OK into Sikii. The design method plays no part.
int16_t Chk_HanteiFugou(double limit, HanteiFugou sign, double value, double ratio, int16_t prior);

// Get_HanteiCode: the moment line that the `column`-th of `columnCount`
// judged columns of a location stands for. The horizontal side-wall bars
// are judged at the corner lines Ⅰ’ and Ⅲ’ instead of Ⅰ and Ⅲ at the wall
// ends: three columns are Ⅰ’, Ⅱ, Ⅲ’, four are Ⅰ’, Ⅱ, Ⅲ, Ⅲ’; other counts
// and other locations keep the column.
int Get_HanteiCode(int column, int columnCount, int loc);

// The cells that the judgement of a check point covers: the points, and the
// moment lines after Get_HanteiCode (the footing sides of FootingData(0).Kbn
// for location 0).
struct HanteiCells {
    int lastPoint = 0;  // points 1..lastPoint
    std::vector<int> lines;
};
HanteiCells hanteiCells(const data::DesignData& d, int loc);

// Whether Chk_HaikinHantei first recomputes the cells from their bars.
enum class Saikeisan {
    Nashi,  // judge the stored check values
    Ari,    // Get_Mud1 and Get_W1 (limit state) or Get_σ1 (allowable stress) of
            // every cell but the footing's, after bars were changed in bulk
};

// Chk_HaikinHantei: the HanteiKbn of check point (loc, set), every cell
// judged against the threshold SikiiTi by the chain of the design method.
// Recomputing changes the section values of the cells, never their bars; a
// cell without area is told to the engineer by the routine that meets it.
int16_t Chk_HaikinHantei(data::DesignData& d, int loc, int set, Saikeisan recalc, Prompt& prompt);

// The colour of a check-point button.
enum class HanteiColor { ButtonFace, Red, Green };
HanteiColor hanteiColor(int16_t code);

// The button cmd_TS of a check point: the location in set 0, location + 40
// in set 1 (the bottom slab in the head direction, 91..122).
inline int buttonOf(int loc, int set) { return loc + 40 * set; }

struct ButtonHantei {
    int button = 0;
    int loc = 0;
    int set = 0;
    int16_t code = 0;
};

// The check points that the page judges as a whole: the footing when there
// is one, the wall parts of the room layout, the partitions of directions
// with two rooms or more, the slab rooms of the standard direction and, for
// a breakwater-head caisson whose head-direction slab is checked, those of
// the head direction.
std::vector<std::pair<int, int>> hanteiCheckPoints(const data::DesignData& d);

// Set_HanteiAll without the colouring: the stored values of every check
// point of hanteiCheckPoints judged (Saikeisan::Nashi).
std::vector<ButtonHantei> Set_HanteiAll(data::DesignData& d, Prompt& prompt);

}  // namespace zuv::design::rules
