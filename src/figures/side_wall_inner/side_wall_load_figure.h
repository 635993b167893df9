// The inner-face load figures of a side wall ("K側Uti<n>.pzk"), drawn for the
// design-load reports of both design methods and for the fatigue report: on
// the left a section of the wall, its room, the opposite wall, the lid and
// the bottom slab with the levels and the water marks; to its right one
// pressure diagram per load acting on the wall from inside the room:
//
//  - the ordinary figure: earth pressure of the filling D, internal water
//    pressure S, its value at the wave trough S', the variation ΔS = S' - S
//    and the design load W (a second W for the serviceability state), the
//    kind choosing which of them are drawn;
//  - the earthquake figure of the H19 limit-state method: D, S, the dynamic
//    water pressure Pdw of the internal water as a curve over the depth, and
//    the design trapezoid W that replaces them.
//
// Each writer takes the next running number `ZuNo` (shared with the moment
// figures and the other side-wall figures, reset by the calculation
// command), writes the figure file into the program folder `AppPath` and
// then puts its lines into the open report: the heading of the kinds that
// have one and the reference line "$0" + 19 blanks + the figure name. A
// figure that cannot be completed (a coordinate beyond the 16-bit range, a
// caisson without height or room width, a file error) throws
// zuv::RuntimeError naming the figure: no figure file is left behind and the
// report gets no line of it.
#pragma once

#include <cstdint>
#include <optional>

#include "data/design_data.h"
#include "data/report_file.h"
#include "loads/side_wall_dynamic.h"
#include "loads/side_wall_inner.h"
#include "loads/side_wall_outside.h"

namespace zuv::figures {

// Kind of the ordinary inner-face figure: which report draws it and which
// diagrams it holds (the wall itself is told by `HekiNo`). Diagrams per kind
// in the limit-state method (L) and the allowable-stress method (A):
//   1, 2   L: D, S, W ultimate, W serviceability
//   3, 5   L: D, S, S', ΔS, W ultimate (with the heading "荷重図 終局時")
//   4, 6   L: D, S, S', ΔS, W serviceability ("荷重図 使用時")
//   8      L: D, S', W (fatigue, wave trough)
//   9      L: D, S, W (fatigue, calm)
//   11, 12 L: D, S, W;  A: D, S', W
//   13, 14 A: D, S', W
//   15     D, S (the figure ends there)
//   16     L: W ultimate, W serviceability;  A: W
//   17     L: W seismic
enum class SokuhekiZuKbn : int16_t {
    GenkaiRyouhouChokkaku = 1,    // limit state, no wave, one level: both states, walls 0 and 3
    GenkaiRyouhouHeikou = 2,      // the same, walls 1 and 2
    GenkaiSyuukyokuChokkaku = 3,  // limit state, ultimate state, walls 0 and 3
    GenkaiSiyouChokkaku = 4,      // limit state, serviceability state, walls 0 and 3
    GenkaiSyuukyokuHeikou = 5,    // limit state, ultimate state, walls 1 and 2
    GenkaiSiyouHeikou = 6,        // limit state, serviceability state, walls 1 and 2
    HirouTani = 8,                // fatigue check, wave trough acting
    HirouSeion = 9,               // fatigue check, calm
    NaibuChokkaku = 11,       // inner loads without wave height, walls 0 and 3 (H19 calm: wall 0)
    NaibuHeikou = 12,         // the same, walls 1 and 2 (H19 calm: wall 1)
    NaibuHakouChokkaku = 13,  // allowable stress, with the wall's design wave height, walls 0, 3
    NaibuHakouHeikou = 14,    // the same, walls 1 and 2
    DoatsuNaibu = 15,         // rear wall under active earth pressure: the loads from inside
    DoatsuSekkei = 16,        // the same: design load of the ordinary state
    DoatsuJishin = 17,        // the same: design load of the seismic state (limit state)
};

// Whether a diagram of a kind is drawn, by the design method of the data.
enum class ZuKaku : int8_t {
    Never,
    Always,
    Genkai,  // under the limit-state method only
    Kyoyou,  // under the allowable-stress method only
};

// What a kind of the ordinary inner-face figure draws, left to right.
struct SokuhekiZuSpec {
    SokuhekiZuKbn kind;
    const char* heading = nullptr;  // the heading line before the figure ("$n  2行.pfm" + text)
    const char* headingText = nullptr;
    bool fatigueWave = false;        // the trough follows the fatigue wave-height option
    bool fromEarthPressure = false;  // values from the rear wall's earth-pressure derivation
    ZuKaku D = ZuKaku::Always;       // fill pressure
    ZuKaku S = ZuKaku::Never;        // internal water
    ZuKaku STani = ZuKaku::Never;    // internal water at the trough (S' or, allowable, S)
    bool deltaS = false;             // its variation, with the ordinary-state name over S
    bool W = true;                   // the design load (false: the figure ends after S)
    const char* stateGenkai = "";    // the state caption over W, limit-state method
    const char* stateKyoyou = "";    // the same, allowable-stress method
    bool W2 = false;                 // a second W of the serviceability state (limit state)
};

// The specification of every kind; an unknown kind is the runtime error.
const SokuhekiZuSpec& sokuhekiZuSpec(SokuhekiZuKbn kind);

// The values an ordinary inner-face figure draws (kN/m2 unless told).
struct SokuhekiKajuuZuValues {
    double DoatsuUe = 0;       // D at the internal water level
    double DoatsuShita = 0;    // D from the kink depth down to the slab mid-plane
    double Suiatsu = 0;        // S below the water level in front of the wall
    double SuiatsuTani = 0;    // S' below the trough level
    double SuiatsuHendou = 0;  // ΔS = S' - S below the trough level
    double KajuuUe = 0;        // design load W at the top of its range
    double KajuuShita = 0;     // W at the slab mid-plane
    double KajuuUe2 = 0;       // second (serviceability) W at the top
    double KajuuShita2 = 0;    // second W at the slab mid-plane
    double KajuuTakasa = 0;    // height (m) of the top of W above the slab mid-plane
    double GaibuSuii = 0;      // water level in front of the wall (m)
    double Hakou = 0;          // design wave height (m); 0 for a case without waves
    int HekiNo = 0;            // SokuhekiKbn; in the fatigue report 1 standard, 0 head direction
    // Height (m) of the top of the second W when its state was converted over
    // a height of its own (the rear wall's earth pressure, whose loaded height
    // follows the sign of each state's net load); without it the second W
    // shares the height of the first.
    std::optional<double> KajuuTakasa2;
};

// The inner-load components of state `state` (0 ultimate, 1 serviceability)
// of the inner-load derivation `L`: D at the internal level and at the slab
// mid-plane, S, S' and ΔS at the slab mid-plane and the acting height of the
// design load. The caller adds the design loads, the levels, the wave height
// and the wall.
SokuhekiKajuuZuValues NaibuKajuuZuValues(const loads::SokuhekiNaibuKajuu& L, int state);

// The loads from inside the rear wall of the active-earth-pressure derivation
// `L` (the kinds `fromEarthPressure`): D at the internal level and below its
// kink, S and the acting height of the last state converted.
SokuhekiKajuuZuValues DoatsuNaibuZuValues(const loads::SokuhekiDoatsuKajuu& L);

// The ordinary inner-face figure of one wall, state and case.
void Out_ZuSokuhekiKajuu(data::DesignData& d, data::ReportFile& report, SokuhekiZuKbn ZuKbn,
                         const SokuhekiKajuuZuValues& v);

// The earthquake inner-face figure of side wall `wall` (SokuhekiKbn), drawn
// from the wall's dynamic-water-pressure derivation `L`: its key levels, D, S
// and the dynamic water pressure at those levels, the height of the top of W
// above the slab mid-plane hW (`L.h`) and the water level of the case zW
// (`L.Lw`). W at its top and at the slab mid-plane are the design loads as
// handed over (a top below 0.0001 goes over as 0); HD is the wall's ultimate
// design wave height (`SekkeiHakou`(0, wall)).
void Out_ZuSokuhekiUtiJishin(data::DesignData& d, data::ReportFile& report, int wall,
                             const loads::SokuhekiDousuiatsuKajuu& L, double WTop, double WBottom,
                             double HD);

}  // namespace zuv::figures
