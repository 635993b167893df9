// What the limit-state section checks share: the design strengths, the cells
// of a location, the bar area of a cell, rounding with the design's method
// and the guarded division that names the cell it failed on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "data/rebar_cell.h"
#include "design/limit_state/section_checks.h"

namespace zuv::design::ls {

// Cal_Marume in mode 0 (the design's rounding method).
inline double R(const data::DesignData& d, double x, double unit) {
    return data::Cal_Marume(d, x, unit, data::MarumeByMethod);
}

// States of HaikinMoment (1 ultimate, 2 serviceability, 3 earthquake, 4 the
// permanent state of the compression check); the same numbers index the
// ultimate cases of TekkinAsn, HaikinMud, HaikinMudHi (1, 3) and the states of
// FootingSendan (1..3, 4 the permanent shear).
namespace JoutaiKbn = data::JoutaiKbn;

// Bits of HaikinFlag: a double pitch (half the bars of the row), and the
// serviceability check raised the bars.
using data::kBaiPitchBit;
inline constexpr int16_t kSiyouZoukaBit = data::kSiyouBit;

inline bool isSokuheki(int loc) {
    return loc >= data::HaikinIchi::SokuhekiFirst && loc <= data::HaikinIchi::SokuhekiLast;
}
inline bool isKakuheki(int loc) {
    return loc >= data::HaikinIchi::KakuhekiFirst && loc <= data::HaikinIchi::KakuhekiLast;
}
// The vertical bars of the partition walls (44, 46).
inline bool isKakuhekiEnchoku(int loc) { return loc == 44 || loc == 46; }

// Whether the pull-out of a partition wall acts on the cell: everywhere on
// the horizontal bars, and on the vertical bars only at point 1 (the bond
// part at the slab) when NukedashiHani is 1.
bool nukedashiActs(const data::DesignData& d, int p, int loc);

// Points and moment lines of a location, points outer and lines inner: the
// footing points 1..2 and the sides of `footingKbn`; side walls points
// 1..MomentBunkatsu+1, lines 1..5; partition walls lines 1..3; bottom slab
// points 1..5, lines 1..3; any other location none.
struct CellRange {
    int firstPoint = 1;
    int lastPoint = 0;
    std::vector<int> lines;
};
CellRange cellRange(const data::DesignData& d, int loc, int16_t footingKbn);

// The design strengths of the ultimate state: fyd = f'yk/γs and
// f'cd = f'ck/γc (0.1 N/mm2 each) and C = 1.7·b·f'cd (b = 1000 mm, unit 1).
struct Strengths {
    double fyd = 0;
    double fcd = 0;
    double C = 0;
};
Strengths ultimateStrengths(const data::DesignData& d, const data::RebarCell& cell);

// The shear strength of the concrete of a bar member without shear
// reinforcement, fvcd = 0.20·f'cd^(1/3) (N/mm2), is capped by the concrete
// standard at 0.72 N/mm2, which it reaches at f'cd = 46.7: a stronger concrete
// adds no shear strength to the formula.
inline constexpr double kFvcdMax = 0.72;

// a / b; b = 0 is RuntimeError DivisionByZero naming the cell and `what`.
double divide(const data::DesignData& d, double a, double b, const data::RebarCell& cell,
              const char* what);

// The design moment of a cell in state k (N·mm per metre); an empty moment is 0.
double designMoment(const data::DesignData& d, const data::RebarCell& cell, int k);

// The effective depth of a cell (mm).
inline double effectiveDepth(const data::DesignData& d, const data::RebarCell& cell) {
    return data::cellOf(d.HaikinYuukouAtsu, cell) * 10.0;
}

inline bool baiPitch(const data::DesignData& d, const data::RebarCell& cell) {
    return (data::cellOf(d.HaikinFlag, cell) & kBaiPitchBit) != 0;
}

// The provided area of the bars (kei1, kei2) in a cell: the table area of the
// pair in the pitch group, halved for a double pitch, rounded to 1 mm2;
// 0 when the pair is not tabulated.
double tableArea(const data::DesignData& d, const data::RebarCell& cell, int kei1, int kei2);

// The spacing of the bars (cm): the standard pitch, halved for two sizes,
// doubled for a double pitch.
double standardSpacing(const data::DesignData& d, int kei2, bool doublePitch);

// The row of the largest arrangement the answer Yes to the over-limit
// question takes: the first row covering two bars of the largest admissible
// size at half pitch. A table without that pair is RuntimeError BadData
// naming the location (never a fall-back to the smallest row).
int16_t largestRow(const data::DesignData& d, const data::RebarLocation& at);

// ε'csd, the shrinkage and creep strain of the crack-width formula, by
// location: the footing, the side walls and the bottom slab by layer (element
// 0 even, 1 odd locations), the partition walls; 0 for any other code.
double epsCsd(const data::DesignData& d, int loc);

// The chloride result of a cell (Cal_Enkabutsu) without storing it; the
// error function through `erf`.
data::EnkaKekkaRec chlorideAtBars(const data::DesignData& d, const data::RebarCell& cell, double w,
                                  double wlim, double sigmaSe, double c, data::ErfMemo& erf);

// Whether the chloride check of the cell fails beyond doubt, judged with the
// library's erf: a ratio γi·Cd/Clim so far above 1 that the rule's own error
// function (Cal_Erf) cannot bring it back. False when in doubt. Stores
// nothing; throws where chlorideAtBars throws.
bool chlorideSurelyFails(const data::DesignData& d, const data::RebarCell& cell, double w,
                         double wlim, double sigmaSe, double c);

// The bars (kei1, kei2) of cell `c` have no area: they are stored with
// their spacing, and the cell's checks are marked not made, none of its
// values of other bars kept (data::Set_MiKeisan).
void storeBarsNotComputed(data::DesignData& d, const data::RebarCell& c, int kei1, int kei2);

}  // namespace zuv::design::ls
