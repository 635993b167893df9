// Design loads of the side walls of a completed caisson and their report
// sections in the design-load report (and the fatigue report):
//
//  - the outside pressures entered as polylines: the wave pressure on a
//    breakwater wall under the wave crest, and the active earth pressure with
//    the residual water pressure on the rear wall of a quay wall;
//  - the loads from inside: the earth pressure at rest of the filling (with
//    the lid and the surcharges on it), the internal water pressure from the
//    level difference to the front water, its value at the wave trough and
//    its variation, and in the H19 earthquake state the dynamic water
//    pressure 7/8·k·γw·√(H·y);
//  - the conversion of each net total into the design trapezoid over the
//    acting height of the wall (top and bottom values, equal area);
//  - the small helpers around them (internal water level of a state, the
//    choice of the governing state, wall names) and the summaries of the
//    side-wall design loads.
//
// Sources. The design states, their names and their load factors are those of
// the technical standards for port and harbour facilities
// (港湾の施設の技術上の基準) in the edition the data choose (Kijun2007Sw: H11,
// or H19 of 2007) and in the design method chosen (allowable stress or limit
// state). Under the H19 edition the limit-state method names its states
// persistent (永続状態), variable under waves (波浪に関する変動状態) and
// level-1 earthquake (L1地震動), lowers the front water at the wave trough by
// Hmax/3 where the wave-height option asks for it (H1/3 × 0.5 otherwise, and
// always under H11), and adds the dynamic water pressure of the water standing
// at the design water level (H the depth from that level down to the ground
// level at the water depth H), from that level down to the slab mid-plane
// whatever the internal level, up to the caisson top or the entered limit.
// The outside pressures are not derived here: the wave pressure and the active
// earth pressure with the residual water pressure are the polylines entered (or
// taken over from the gravity-type design), integrated as they stand.
//
// The derivations hand their results over in the work slots of the design
// data (`KajuuWork`, `KajuuWorkI`, the outside polyline `SotoKajuuIchi` /
// `SotoKajuuKyoudo` and the six-level records `SokuhekiNaiatsu1` to 6);
// the caller copies what it needs before it starts the next derivation.
// Report lines go to the report passed in; a derivation asked not to print
// accepts a null report.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::loads {

// ---------------------------------------------------------------------------
// Pressure tables

// Loads the wave-pressure distribution into the outside polyline and tells
// whether it carries load (1) or not (-1; then `KajuuWork` 70 and 71 are 0).
// Hirou (and Seion): the fatigue wave of rank k (0..15) of direction
// `direction`; otherwise wave case k (0..8) of the direction, where the spare
// cases 4 and 8 and the arbitrary-level cases 3 and 7 without a level name
// carry nothing.
int16_t Get_HaatsuTable(data::DesignData& d, int k, data::NaiatsuKeisanKbn mode, int direction);

// Loads earth-pressure case a + 2(b - 1) (a 1 without, 2 with surcharge on
// the backfill; b 1 ordinary, 2 earthquake) into the outside polyline; 1 when
// it carries load, else -1 with `KajuuWork` 70 to 73 set to 0. Any other a
// or b has no table: the InvalidArgument error.
int16_t Get_DoatsuTable(data::DesignData& d, int a, int b);

// ---------------------------------------------------------------------------
// Outside loads

// Wave-pressure design load of one wave case k (or fatigue rank) and
// direction for the allowable-stress method (Kyoyou), the limit-state method
// (Genkai) or the fatigue check (Hirou); without a report it derives without
// report lines. Design trapezoid in `KajuuWork` 70 (top) and 71 (bottom);
// the fill pressure in 1, 2, 11, 12; the acting height in 9; the net total in
// 16.
void Out_SokuhekiHaryoku(data::DesignData& d, int k, data::NaiatsuKeisanKbn mode, int direction,
                         data::ReportFile* report);

// Active earth pressure, residual water, fill and internal water pressure of
// the rear wall of a quay wall for surcharge case a and state b at the front
// water level `frontLevel`. Design trapezoids in `KajuuWork` 70/71 (ultimate
// or only state) and 72/73 (serviceability, limit-state method, ordinary
// state); the intermediate values in the slots listed with the routine.
// Returns the front water level used (the level the inner-face figure of the
// case draws).
double Out_SokuhekiDoatsu(data::DesignData& d, int a, int b, double frontLevel,
                          data::ReportFile& report);

// ---------------------------------------------------------------------------
// Loads from inside

// Load factors of the loads from inside a side wall in the limit-state
// method, state 0 ultimate and 1 serviceability: fill pressure D, internal
// water S and its variation ΔS at the wave trough. A quay wall takes the
// side-wall factors of the quay-wall table, a breakwater those of its
// wave-trough state; ΔS arises only under waves and has no quay-wall field.
// The derivation below and the combined-load figure's label both use them.
struct InnerLoadFactors {
    double D = 1.0, S = 1.0, dS = 1.0;
};
InnerLoadFactors innerLoadFactors(const data::DesignData& d, int state);

// Inner-face loads of side wall `wall` (0..3; in the fatigue check the wave-
// height rank 0..15) at the six key levels for each limit state: fill
// pressure D, internal water pressure S, its value S' at the wave trough,
// the variation ΔS and the design load W (`SokuhekiNaiatsu1` to 6); design
// trapezoids in `KajuuWork` 70/71 (state 0) and 72/73 (state 1), the acting
// height in 9. mode: allowable stress, limit state, fatigue or H19 calm;
// without a report it writes nothing. frontLevel0/1 are the water levels in
// front of the wall in the two states, direction the plan direction of the
// fatigue wave. Returns UtiKajuuKbn (1 to 4).
int16_t Out_SokuhekiNaibuSuiatsu(data::DesignData& d, int wall, data::NaiatsuKeisanKbn mode,
                                 double frontLevel0, double frontLevel1, int direction,
                                 data::ReportFile* report);

// Dynamic water pressure (kN/m2) at `elevation` for the water level `level`:
// 7/8·k·γw·√(H·y), H the water depth above the ground `DousuiatsuJibanTaka`
// and y the depth below the water level; 0 above the water and below the
// ground.
double Cal_Dousuiatsu(const data::DesignData& d, double level, double elevation);

// Inner-face loads of side wall `wall` in the H19 level-1 earthquake state:
// D, S and the dynamic water pressure at the six key levels and the design
// trapezoid in `KajuuWork` 9, 70, 71. With a report it writes its section
// there. Returns 5 (UtiKajuuKbn of the dynamic-water-pressure case).
int16_t Out_SokuhekiDousuiatsu(data::DesignData& d, int wall, double level,
                               data::ReportFile* report);

// ---------------------------------------------------------------------------
// Helpers

// Returns the water level in front of a side wall for state 1 (ultimate) or 2
// (serviceability) and direction 0 or 1: the L.W.L for quay walls; for
// breakwaters the lowest tide level verified for that state and direction
// (the arbitrary level only when it has a name), the L.W.L when none is.
double Get_NaibuSuii(const data::DesignData& d, int state, int direction);

// The side-wall load adopted among three states: the first (or only) and,
// under KajuuSaiyouKbn::KataMax, a second state. Ue and Shita of an unused
// second are 0; the names are given only under KataMax.
struct SokuhekiSaiyou {
    data::KajuuChiRec first;
    data::KajuuChiRec second;
};

// The governing side-wall load among the states a, b and c (each a top and a
// bottom value with its name) by the adoption rule `SokuhekiKajuuSaiyou`
// (KajuuSaiyouKbn: GoukeiMax the largest sum, IchiMax the largest value at
// each end, KataMax the governing state of each end, a second state when the
// ends differ; any other rule adopts a).
SokuhekiSaiyou Sel_SokuhekiKajuu(const data::KajuuChiRec& a, const data::KajuuChiRec& b,
                                 const data::KajuuChiRec& c, int rule);

// The governing values of a bottom-slab segment kept so far: the end values
// of the first (or only) adopted state with its label and, under the per-side
// rule, those of the second.
enum class KajuuMuki;  // upward or downward loads (slab_load_points.h)

struct TeibanSaiyou {
    double left1 = 0, right1 = 0, left2 = 0, right2 = 0;
    std::string label1, label2;
};

// Folds one candidate state of a bottom-slab segment (values at its two ends)
// into the governing values kept so far by the rule `TeibanKajuuSaiyou`
// (KajuuSaiyouKbn) and returns them; Uwamuki the upward loads (mark "上"),
// Shitamuki the downward loads ("下").
TeibanSaiyou Sel_TeibanKajuu(TeibanSaiyou kept, double candLeft, double candRight,
                             const std::string& shortName, const std::string& longName, int rule,
                             KajuuMuki side);

// record0 for direction 0, else record1 (e.g. the template record of a
// direction: `TeibanKajuuHina` or `TeibanKajuuHinaTei`). The result refers to
// one of the arguments, so temporaries are refused.
const data::TeibanKajuuRec& Sel_KajuuRec(const data::TeibanKajuuRec& record0,
                                         const data::TeibanKajuuRec& record1, int direction);
const data::TeibanKajuuRec& Sel_KajuuRec(data::TeibanKajuuRec&&, const data::TeibanKajuuRec&,
                                         int) = delete;
const data::TeibanKajuuRec& Sel_KajuuRec(const data::TeibanKajuuRec&, data::TeibanKajuuRec&&,
                                         int) = delete;

// Fills a bottom-slab load record of the direction with the floating-state
// load: `value` with the label "浮:浮遊時" on every span, 0 and no label on a
// footing that is present (a floating caisson's footings carry no water
// pressure difference of their own); then the record's extremes.
void Set_FuyuuKajuu(const data::DesignData& d, double value, data::TeibanKajuuRec& record,
                    int direction);

// The design-state family of a wall (KentouJoutaiKbn): 1 allowable-stress
// method, 2 limit state under H11, under H19 3 with a design wave height on
// the wall and 0 without.
int16_t Get_KentouJoutai(const data::DesignData& d, int wall);

// Whether the level-1 and level-2 earthquake state of side wall `wall` is
// derived under H19 (limit-state method, Kijun2007Sw = 1), and so whether its
// plates are computed: a design seismic coefficient above 0.000001 and the
// wall's dynamic-water-pressure switch; wall 3 only for a breakwater-head
// caisson. The ground level of the dynamic water pressure does not decide
// it: a seabed below the datum level is the ordinary case.
bool earthquakeStateRuns2007(const data::DesignData& d, int wall);

// The display name of a side wall; head- and trunk-side parts of a
// breakwater-head caisson carry their section name. Any other wall: "".
std::string Get_SokuhekiName(const data::DesignData& d, int wall);

// ---------------------------------------------------------------------------
// Summaries

// "側壁－設計荷重のまとめ" of the allowable-stress method and of the limit-state
// method under H11. The summary fixes what the moment calculation takes of
// the rear wall of each set: its inner load, the load derived from inside or
// the candidate the earth-pressure section left in `SekkeiKajuuTi`, whichever
// governs by the adoption rule, and the outer earth pressure from there.
struct SokuhekiMatomeKouheki {
    data::KajuuChiRec inner;  // adopted inner load (top, bottom; the derived load's name)
    double outerUe = 0, outerShita = 0;  // outer earth pressure
};
struct SokuhekiKajuuMatome {
    bool siyou = false;  // limit-state method: the serviceability set as well
    // The rear wall of the ultimate (or only), serviceability and earthquake set.
    std::array<SokuhekiMatomeKouheki, 3> rear{};
    // Which walls carry a seismic load: 0, 1 and the rear wall (its own load
    // or an earth-pressure pair of the earthquake).
    std::array<bool, 3> jishin{};
    bool jishinKajuuAri() const { return jishin[0] || jishin[1] || jishin[2]; }
};
SokuhekiKajuuMatome Cal_SokuhekiKajuuMatome(const data::DesignData& d);
// Stores the rear wall of each set the summary covers in `SokuhekiKajuu`
// (group 1 its inner load, group 4 top and bottom its outer earth pressure)
// and whether any wall carries a seismic load in `JishinKajuuAri`.
void Set_SokuhekiKajuuMatome(data::DesignData& d, const SokuhekiKajuuMatome& m);
// The section from the stored sets and `m`; head is `Teitou`.
void Write_SokuhekiKajuuMatome(data::ReportFile& report, const data::DesignData& d,
                               const SokuhekiKajuuMatome& m, int head);
// The three in turn.
void Out_SokuhekiKajuuMatome(data::DesignData& d, data::ReportFile& report, int head);

// The same summary of the limit-state method under H19 (prints only).
void Out_SokuhekiKajuuMatome2007(const data::DesignData& d, data::ReportFile& report, int head);

}  // namespace zuv::loads
