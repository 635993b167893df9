// Bar selection and stress checks of the allowable-stress method (許容応力度法).
//
// A rebar cell is checked as a cracked rectangular section of width
// b = 1000 mm with tension bars only and the modular ratio n = 15:
//   p  = As / (b·d)
//   k  = √((n·p)² + 2·n·p) − n·p      (depth of the neutral axis / d)
//   j  = 1 − k/3                        (lever arm / d)
//   σs = M / (As·j·d)                   (steel stress)
//   σc = 2·M / (k·j·b·d²)               (concrete stress)
// each rounded with Cal_Marume (the user's method) before the next step uses
// it: p, k, j to 0.00001, σs to 0.1, σc to 0.01. The required area takes the
// lever arm 7/8·d: As = M / (7/8·d·σsa).
//
// The bars of a cell are the first tabulated arrangement (bar table of the
// chosen pitch group, ascending area) that covers the required area, and
// then the next larger one while σs ≥ σsa or σc ≥ σca. A partition wall's
// bars are raised to the area the pull-out force needs (T / σsa). The footing
// also gets its shear check (τ = S / (j·b·d), the concrete carrying τa/2).
//
// A division by a zero or negative divisor taken from the input (effective
// depth, provided area, allowable stress, spacing) is RuntimeError
// DivisionByZero naming the location and the cell; nothing reaches a report
// as 0, inf or NaN.
#pragma once

#include <string>

#include "data/design_data.h"
#include "data/rebar_cell.h"

namespace zuv {
class Prompt;
}

namespace zuv::design::kyoyou {

// The command's arrangement mode (the index of its menu item).
enum class HaikinMode {
    Jidou = 1,   // 自動配筋: choose the bars
    Shuusei = 2  // 修正配筋: keep the bars of the cells, recompute the stresses
};

inline constexpr double kYoungHi = 15.0;      // modular ratio n
inline constexpr double kBuzaiHaba = 1000.0;  // member width b (mm)
inline constexpr double kUdeHi = 0.875;       // lever arm 7/8 of the required area

// The stresses of one section, each rounded as the method rounds it.
struct DanmenSigma {
    double p = 0;       // steel ratio
    double k = 0;       // neutral-axis ratio
    double j = 0;       // lever-arm ratio
    double sigmaS = 0;  // σs (N/mm2)
    double sigmaC = 0;  // σc (N/mm2)
};

// Stresses of a section with provided area `A` (mm2/m), effective depth `dmm`
// (mm) and moment `M` (N·mm/m). `where` names the cell in the error message.
DanmenSigma Cal_DanmenSigma(const data::DesignData& d, double A, double dmm, double M,
                            const std::string& where);

// The name of a cell's rebar location with its point and line for messages:
// "法線平行方向側壁港外側 水平方向内側 (点 3, Ⅱ)"; for the footing its side
// and face.
std::string CellName(const data::DesignData& d, const data::RebarCell& cell);

struct TekkinKyoResult {
    bool ok = true;       // false: the engineer declined a bar warning; stop the member design
    std::string message;  // for a stop: the location and the warning it answered
};

// Cal_TekkinKyo: chooses (Jidou) or keeps (Shuusei) the bars of every cell of
// location `at` (kept bars with their area at the pitch in use, as Get_σ1
// takes it) and stores As required, As provided, bars, spacing, j, σs,
// σc and p per cell; for the footing also its shear check, for a partition
// wall the pull-out stress. The cells are those of `at.cellSet()`: the
// given direction set on the bottom slab, the standard one elsewhere.
TekkinKyoResult Cal_TekkinKyo(data::DesignData& d, Prompt& prompt, HaikinMode mode,
                              const data::RebarLocation& at);

// Result of Get_σ1.
enum class SigmaHantei {
    Passed,  // σs ≤ σsa and σc ≤ σca (and the pull-out stress within σsa)
    Failed,  // a stress above its allowable value
    NoArea   // the bar table holds no such pair: the cell holds the bars marked as
             // not computed, no stress; not a passed check, and nothing told
};

// Get_σ1: the stresses of cell (row, col, ichi, set) with the bars kei1, kei2
// (mm; kei2 0 for one size), written into the cell and judged; for the
// footing the shear check is redone, for a partition wall the pull-out stress.
SigmaHantei Get_Sigma1(data::DesignData& d, const data::RebarCell& cell, int kei1, int kei2);

// Whether the pull-out of partition location `ichi` acts on row `row`: the
// horizontal bars (43, 45) everywhere, the vertical bars (44, 46) at the foot
// (row 1) and, when the pull-out acts on the whole partition, everywhere.
// There the bars are raised to the pull-out area and judged by σst.
bool NukedashiRow(const data::DesignData& d, int ichi, int row);

// Cal_NukedashiSigma: the pull-out steel stress σst = T / As of partition
// location `ichi` (43 to 46) for the provided area `As` (cm2) into
// NukedashiSigma(ichi − 42).
void Cal_NukedashiSigma(data::DesignData& d, int ichi, double As);

// cos α + sin α of footing stirrups at `alphaDegrees` to the member axis, the
// share of their area that crosses a shear crack. It is 0 at 135° (and every
// 360° from it), where the sine and cosine taken in binary leave a residue of
// some 1E-15 instead: divided by it, the required area of stirrups that cross
// no crack came out as 7E+14 cm2 and the footing was judged on it, where any
// larger angle gives none. A sum within 1E-12 of 0 is that 0.
double StirrupAngleFactor(double alphaDegrees);

// The required area of one set of footing stirrups, Aw = s·Ss / (σsa·j·d·(cos α
// + sin α)), is proportional to s / (cos α + sin α): the section's shear Ss,
// σsa, j and d do not depend on the stirrups. StirrupSetFactor gives that
// factor for spacing `spacing` (mm) and angle `alphaDegrees`, 0 when it is not
// positive (the check then requires no stirrups).
double StirrupSetFactor(double spacing, double alphaDegrees);

// The required area HitsuyouAb (cm2) of footing check point `row` (1 or 2)
// for stirrups at `spacing` and `alphaDegrees`, from the one the last
// calculation found with the stirrups then stored, whose factor is
// `calculatedFactor`, rounded to 1 mm2 as the calculation rounds it. Without
// that factor the stored area tells nothing of the section's shear and is
// returned as it is.
double HitsuyouAbForStirrups(const data::DesignData& d, int row, int record,
                             double calculatedFactor, double spacing, double alphaDegrees);

}  // namespace zuv::design::kyoyou
