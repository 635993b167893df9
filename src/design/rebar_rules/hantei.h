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
#include <optional>
#include <vector>

#include "data/design_data.h"
#include "data/rebar_cell.h"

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

// The checks a cell is judged on. Limit state: the ultimate bending (and the
// earthquake's, quay walls), the crack width, the chloride ions, the
// compression stress, for the footing the shear (ultimate, the stress of the
// shear reinforcement in service, the earthquake's) and for the partitions
// the pull-out. Allowable stress: the bar and concrete stresses, for the
// footing the shear reinforcement, for the partitions the pull-out stress.
enum class HanteiCheck {
    Bars,  // the cell holds no pair of sizes with area: nothing else is judged
    Bending,
    BendingQuake,
    CrackWidth,
    Chloride,
    Compression,
    Shear,
    StirrupStress,
    ShearQuake,
    PullOut,
    SteelStress,
    ConcreteStress,
    ShearBars,
    PullOutStress,
    // A footing face whose shear goes beyond the concrete's share while its
    // stirrups give no required area (no spacing, or an angle α with
    // cos α + sin α not positive): no stirrup works in it.
    StirrupsMissing,
};

// The caption of a check with the quantity it compares ("ひび割れ幅 W/Wlim").
const char* hanteiCheckName(HanteiCheck kind);

// One check of a cell: the value, the limit it is held against and its code
// HanteiKbn against the threshold SikiiTi.
struct HanteiValue {
    HanteiCheck kind = HanteiCheck::Bars;
    double value = 0.0;
    double limit = 0.0;
    int16_t code = 0;
    // value / limit; infinite for a cell without bars or a value above a
    // limit of 0.
    double ratio() const;
};

// The judgement of one cell: each check in the order of the method, and
// their codes folded (NG over Sikii over OK). Folding the codes of checks
// judged one by one gives what the chain of Chk_Hantei gives.
struct CellHantei {
    std::vector<HanteiValue> checks;
    int16_t code = 0;
    // Adds a check and folds its code into the cell's.
    void add(const HanteiValue& check);
    // Adds a check of `value` against `limit`, judged by Chk_Hantei against
    // the threshold SikiiTi.
    void add(const data::DesignData& d, HanteiCheck kind, double limit, double value);
};

// Whether a judgement weighs the ultimate bending of the earthquake state.
enum class JishinMage {
    Nashi,
    Ari,
};

// The checks of a cell's section, from the values stored in it, that every
// judgement of a cell starts with: limit state the ultimate bending (with
// JishinMage::Ari that of the earthquake too), the crack width (a footing
// face against the limit of its own cover), the chloride ions and the
// compression stress; allowable stress the bar and the concrete stress. Each
// judgement adds what its members need: the footing's shear and the
// partition's pull-out.
CellHantei sectionHantei(const data::DesignData& d, const data::RebarCell& cell, JishinMage quake);

// The shear-reinforcement check of an allowable-stress footing cell (point
// the face, line the side): where an area is required (HitsuyouAb), that area against
// the one the side's stirrups provide; where the shear goes beyond the
// concrete's share (Ss > 0) but the stirrups of the side give no required
// area, StirrupsMissing (Ss against 0, not satisfied): a spacing of 0 or an
// angle whose cos α + sin α is not positive makes s·Ss/(σsa·j·d·(cos α +
// sin α)) no area, while the shear is still there. Nothing where the
// concrete carries the whole shear.
std::optional<HanteiValue> footingStirrupHantei(const data::DesignData& d,
                                                const data::RebarCell& cell);

// The one judgement of a cell (point p, moment line l) of check point
// (loc, set), which the check-point buttons and the check summary of a run
// both use. Recomputing changes the section values of the cell, never its
// bars.
CellHantei Chk_CellHantei(data::DesignData& d, const data::RebarCell& cell, Saikeisan recalc,
                          Prompt& prompt);

// Chk_HaikinHantei: the HanteiKbn of check point `at`, every cell
// judged against the threshold SikiiTi by the chain of the design method.
// Recomputing changes the section values of the cells, never their bars; a
// cell whose bars have no area is marked as not computed and told by
// nothing here (the command that judged names it once: rejudged()).
int16_t Chk_HaikinHantei(data::DesignData& d, const data::RebarLocation& at, Saikeisan recalc,
                         Prompt& prompt);

// The colour of a check-point button.
enum class HanteiColor { ButtonFace, Red, Green };
HanteiColor hanteiColor(int16_t code);

// The button cmd_TS of a check point: the location in set 0, location + 40
// in set 1 (the bottom slab in the head direction, 91..122).
inline int buttonOf(const data::RebarLocation& at) { return at.loc + 40 * at.set; }

struct ButtonHantei {
    int button = 0;
    data::RebarLocation at;
    int16_t code = 0;
    // The cells a judgement with recalculation checked again whose bars
    // have no area (their checks not made), in the order judged; none for a
    // judgement of the stored values.
    std::vector<data::RebarCell> notChecked;
};

// The judgement of check point `at` with recalculation (Saikeisan::Ari),
// after its bars were changed in bulk: its code, and the judged cells whose
// bars (a main size above 0) turned out to have no area.
ButtonHantei rejudged(data::DesignData& d, const data::RebarLocation& at, Prompt& prompt);

// The check points that the page judges as a whole: every location the
// member design designs and writes (data::rebarLocations), so that no wall
// printed in the reports escapes the judgement.
std::vector<data::RebarLocation> hanteiCheckPoints(const data::DesignData& d);

// Set_HanteiAll without the colouring: the stored values of every check
// point of hanteiCheckPoints judged (Saikeisan::Nashi).
std::vector<ButtonHantei> Set_HanteiAll(data::DesignData& d, Prompt& prompt);

}  // namespace zuv::design::rules
