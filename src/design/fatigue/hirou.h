// The fatigue check of a breakwater's wave-loaded members (the wave-struck
// side wall, the rooms of the bottom slab and the footings): the design
// loads of the three wave states, the plate moments at the check points of
// walls and slab, and the section forces of the footings. The driver
// (hirou_driver.h) runs them member line by member line and hands their
// results to the stress and life calculations.
//
// Work tables of the design data used here (HirouBuzaiKbn member lines m:
// 0 the seaward footing, 1..n the rooms of the direction, n + 1 the landward
// footing, 11 the side wall; wave states s HirouJoutaiKbn 1 crest, 2 trough,
// 3 calm):
//  - HirouOuryoku(a, b, s, m), kN/m2: a = 1 the load on the outer face of
//    the wall (acting inward) or the upward (zero or positive) part of a
//    slab or footing load; a = 2 the load on the inner face of the wall
//    (acting outward, negative) or the downward (zero or negative) part;
//    b = 1 the bottom of the wall or the left (seaward) end of a segment,
//    b = 2 the top or the right end.
//  - HirouOuryoku2(k, p, s), kN·m/m: the check-point moments of the member
//    last calculated; k = 1 positive MX, 2 positive MY, 3 negative MX,
//    4 negative MY; p = 1 the span check point, 2 the bearing check point.
//  - HirouWork1/2/3(sign, side, s): the footing root moment, root shear and
//    shear at the check section; sign 1 negative, 2 zero or positive.
#pragma once

#include <string>

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::design::fatigue {

// Lives of the fatigue check: a check whose life is not above this many
// cycles under the largest wave is examined over the wave-height ranks.
inline constexpr double kHirouGendo = 2.0e6;

// What a fatigue life says. The stress routines mark a check without a
// stress range with -1; a record that holds no life reads 0 (a footing face
// whose bars have no tabulated area is left cleared): neither is a life.
// A positive life of 1 or less means the member fails at once (1 is the mark
// of a permanent stress that has used up the strength).
enum class JumyouKbn {
    NoRange,  // no stress range or no life at all (0 or less): no fatigue damage
    Failed,   // fails within the first cycle
    Short,    // not above 2×10^6 cycles
    Long,     // above 2×10^6 cycles
};
// Classifies a life; a life that is not a number is RuntimeError BadData.
JumyouKbn classifyJumyou(double life);
// Short or Failed: the check governs the fatigue of its member.
bool jumyouGoverns(double life);

// Cumulative damage by Miner's rule over the ranks 1..ranks of the fatigue
// wave table of `direction`: D = Σ n_k / N_k with n_k = Ti(k, 0) × 1000 (the
// table holds thousands of cycles) and N_k = lives(k). A rank without cycles
// or without a stress range adds nothing; a rank with cycles whose member
// fails at once makes `failed` true (its damage is not finite).
struct MinerSum {
    double damage = 0;
    bool failed = false;
};
MinerSum Cal_MinerSum(const data::DesignData& d, const data::Array1<double, 0, 15>& lives,
                      int ranks, int direction);

// Names of the check: the room "Ａ室".."Ｈ室" (standard direction) or
// "１室".."８室" (head direction), and the wave-struck side wall: the seaward
// wall HekiName(1) in the standard direction, the head-side end wall
// HekiName(0) + TeitouTeikanName(0) in the head direction.
std::string HeyaName(int room, int direction);
std::string WallName(const data::DesignData& d, int direction);

// The footing sides of the direction that the check treats: side 1
// (seaward) and 2 (landward) as FootingData(direction).Kbn names them, each
// only when its width exceeds 0.0001 m.
bool footingExists(const data::DesignData& d, int side, int direction);

// ---------------------------------------------------------------------------
// Design loads of the wave states

// The side-wall load section of the largest wave into HirouOuryoku(·,·,·,11):
// from the serviceability design loads (HirouGairyokuSw 1) or derived from
// the fatigue wave table of the direction (2), with the derivations and
// load figures. Both sources hand the inner-face loads of trough and calm
// as negative values (acting outward).
void Out_HirouKajuuSokuheki(data::DesignData& d, data::ReportFile& report, int direction);

// The crest and the trough of the side wall for wave-height rank r of the
// fatigue wave table (derivation and figure, without heading lines); the
// calm values stay.
void Cal_HirouSokuhekiYama(data::DesignData& d, data::ReportFile& report, int rank, int direction);
void Cal_HirouSokuhekiTani(data::DesignData& d, data::ReportFile& report, int rank, int direction);

// The slab and footing load section of the largest wave into the segments
// 0..n + 1 of HirouOuryoku. From the serviceability design loads it needs
// the H.W.L cases of the serviceability state (crest, trough) and the calm
// case: when the H.W.L case is not verified or carries no load, nothing is
// written and the result is false (the check cannot be made).
bool Out_HirouKajuuTeiban(data::DesignData& d, data::ReportFile& report, int direction);

// One wave state of the slab and footing from the fatigue wave table
// (state r > 0 the crest of rank r, -r its trough, 0 calm): the load
// derivation, its table and figure, and the split into HirouOuryoku of
// wave state `joutai`.
void Cal_HirouTeibanJoutai(data::DesignData& d, data::ReportFile& report, int state, int joutai,
                           int direction);

// Splits a slab and footing load record into its upward part (a = 1) and its
// downward part (a = 2) at the two ends of every segment 0..n + 1 of the
// direction, into HirouOuryoku of wave state `joutai`.
void Set_HirouBunri(data::DesignData& d, const data::TeibanKajuuRec& record, int joutai,
                    int direction);

// ---------------------------------------------------------------------------
// Plate moments of the side wall and the bottom-slab rooms

// Whether the plate routines write their report lines.
enum class HirouReport {
    Write,   // the largest wave: explanations, plates and adoption tables
    Silent,  // the wave-height ranks: the same values, no line
};

// Cal_HirouMoment: HirouOuryoku2 of member 11 (the side wall, plates fixed
// on three edges with one free edge and, at the crest, also on four edges
// as ShihenKeisan says) or of bottom-slab room 1..n (plates fixed on four
// edges, one under the upward and one under the downward load), for the
// three wave states. Any other member only clears the table. `report` is
// required with HirouReport::Write. A check point outside the plate's grid
// (KentouTenJ, KentouTenK) is RuntimeError BadData.
void Cal_HirouMoment(data::DesignData& d, data::ReportFile* report, int member, HirouReport mode,
                     int direction);

// ---------------------------------------------------------------------------
// Section forces of the footings

// Cal_HirouFootingDanmen: the root moment, the root shear and the shear at
// the check section (FootingSendanDanmen) of one footing (member line 0 the
// seaward one, n + 1 the landward one of the direction) in wave state
// `joutai`, for the upper face (downward loads) and the lower face (upward
// loads), with the report block of each face; option 3 first writes the
// loads reduced for the shear (factor a/(3d), never above 1). Stores
// HirouWork1/2/3(sign, side, joutai); both sign slots of the footing and
// state are cleared first, so a sign that does not occur reads 0. The
// footing's data are those of the direction, the effective depths of the
// reduction those of the footing's cells (standard set, as its bars); a
// footing without width is RuntimeError BadData.
void Cal_HirouFootingDanmen(data::DesignData& d, data::ReportFile& report, int joutai, int footing,
                            int direction);

}  // namespace zuv::design::fatigue
