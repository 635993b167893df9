// Design loads of the bottom slab and the footing along one plan direction,
// built from their components and combined per design state. The results go to
// the component records of the design data (`TeibanJijuuSekisai` ...
// `TeibanSekkeiJishin`), which hold the last state prepared; the caller
// copies them right after the call (Get_TeibanKumiaiKajuu,
// Get_TeibanKeisenganKajuu) and hands the copy to the load tables and figures
// and to the adoption of the design loads it keeps. The design states and
// their load factors are those of the technical standards for port and
// harbour facilities (港湾の施設の技術上の基準) in the edition the data choose
// (Kijun2007Sw: H11, or H19 of 2007) and in the design method chosen; the
// factors are the safety-factor tables of the data (AnzenKeisuuB for
// breakwaters, AnzenKeisuuK for quay walls), whose defaults are the edition's.
#pragma once

#include <array>
#include <type_traits>

#include "data/design_data.h"

namespace zuv::loads {

// The slab records of one direction (`TeibanKajuu` or `TeibanKajuuTei`): the
// numbered cases (`TeibanCaseIchi`) and the adopted design loads
// (`TeibanSekkeiKiroku`).
using TeibanKajuuKiroku = zuv::Array1<data::TeibanKajuuRec, 0, data::TeibanKirokuIchi::Last>;
static_assert(std::is_same_v<TeibanKajuuKiroku, decltype(data::LoadResults::TeibanKajuu)> &&
              std::is_same_v<TeibanKajuuKiroku, decltype(data::LoadResults::TeibanKajuuTei)>);

// The adopted design loads of one state among the slab records of a
// direction, `TeibanSekkeiKiroku`(joutai, part): downward (upper face) part 1
// and part 2, upward (lower face) part 1 and part 2.
struct AdoptedSlabLoads {
    const data::TeibanKajuuRec& downA;
    const data::TeibanKajuuRec& downB;
    const data::TeibanKajuuRec& upA;
    const data::TeibanKajuuRec& upB;
};
// The adopted loads of state `joutai` (JoutaiKbn) among `records`.
inline AdoptedSlabLoads adoptedSlabLoads(const TeibanKajuuKiroku& records, int16_t joutai) {
    namespace Bu = data::SekkeiKajuuBu;
    const auto part = [&](int16_t bu) -> const data::TeibanKajuuRec& {
        return records(data::TeibanSekkeiKiroku(joutai, bu));
    };
    return {.downA = part(Bu::Shita1),
            .downB = part(Bu::Shita2),
            .upA = part(Bu::Ue1),
            .upB = part(Bu::Ue2)};
}

// Quay walls, persistent and earthquake states: self-weight with the room
// surcharge D, water under the slab F, slab surcharge Q (ordinary) and Qe
// (earthquake), the reactions of inputs 1 to 3, their factored combinations
// W1 (ultimate), W1s (serviceability), W2 (level-1 or only earthquake) and W3
// (level-2 earthquake, limit-state method only), and the combinations after
// the convex-part conversion (W2's divided by 1.5 in the allowable-stress
// method). Also `KajuuWork` 20, 21 and 30..33.
void Set_TeibanKajuu(data::DesignData& d, int direction);

// Breakwaters, wave case 1..20 (wave crest and trough at H.W.L, L.W.L and
// the arbitrary level for the ultimate and the serviceability state, and the
// calm state): D, F, the calm reaction R, the permanent load D0 = D + F + R
// and P, D0 converted (the calm state's permanent load), the reaction of the
// case R', the reaction change ΔR' and its conversion ΔR where the wave's
// reaction ends inside a span, the uplift U, W' = D0 + ΔR + U and the design
// load W with the factors by the signs of ΔR and W' and the formula text of
// every value; where ΔR and W' both act downward the fall of the reaction is
// limited by the calm reaction at the same point. In each span where a
// reaction ends (the wave's or the calm one) W is instead the factored line
// of the real loads (every point where a component bends or steps, where ΔR'
// or W' changes sign, where the limit starts to govern) converted once,
// never below that line, labelled 換算値 and keeping the line for the
// report's derivation; so is W in a span where no reaction ends but the
// factors change inside it and its two factored ends do not carry that line
// (W steps where W' changes sign). A case without a bottom reaction leaves
// every record a template copy but sets the self-weight, water and footing
// work values of its tide level, which its tables print; a spare case (4,
// 8, 12, 16, 20) with a reaction is the InvalidArgument error.
void Cal_TeibanKajuu(data::DesignData& d, int loadCase, int direction);

// Breakwaters, fatigue check: the loads of one repeated-wave state (0 calm,
// r wave crest of rank r, -r wave trough of rank r) without load factors:
// D, F, R', U, W' = D + F + R' + U and W, W' after the convex-part
// conversion (from the real line of W' where the reaction ends with a value).
// Overwrites `Youatsu`(0, direction) and `Youatsu2`(0, direction).
void Cal_TeibanKajuuH(data::DesignData& d, int state, int direction);

// The thirteen component records of the bottom-slab loads (`TeibanHanryokuSeion`
// ... `TeibanJousaiJishin`) reset to the template of the direction and the
// slab work values of KajuuWork (self-weight, water load, footing weights)
// cleared, so that no values of another state remain.
void resetComponents(data::DesignData& d, int direction);

// The combination of a wave state without load factors, once D, F, the
// reaction R' (`TeibanHanryokuHarou`) and the uplift U are set: U takes the
// reaction's break point (on the uplift line from `upliftStart` at the start
// to `upliftEnd` at the end of the uplift range, footings outside the range
// excluded); W' = U + R' + D + F (`TeibanGouseiKajuu`, without U on an
// excluded footing); W (`TeibanSekkeiKajuuW`) = W' after the convex-part
// conversion; then the extremes of R', U, W', W, D and F.
void Cal_NamiGouseiKajuu(data::DesignData& d, int direction, double upliftStart, double upliftEnd);

// The work values of a slab load derivation that its tables print and its
// figures space their rows by (kN/m2): `KajuuWork` 20, 21 and 30 to 33.
struct TeibanKajuuTi {
    double jijuu = 0;   // uniform self-weight load of a room with its surcharge (negative)
    double seisui = 0;  // hydrostatic load under the slab (upward)
    // Submerged footing weights by FootingIchi: seaward tip, seaward root,
    // landward root, landward tip (element 0 unused).
    std::array<double, 5> footing{};
    bool operator==(const TeibanKajuuTi&) const = default;
};
TeibanKajuuTi Get_TeibanKajuuTi(const data::DesignData& d);

// One breakwater slab case as its tables and figures draw it: the component
// records of a wave or calm case (Cal_TeibanKajuu), of the allowable-stress
// wave combination or of a fatigue state (Cal_TeibanKajuuH), each a copy of
// what the derivation built; a component the derivation does not build is
// the template of the direction.
struct TeibanKumiaiKajuu {
    data::TeibanKajuuRec D;    // self-weight with surcharge
    data::TeibanKajuuRec F;    // hydrostatic pressure
    data::TeibanKajuuRec R;    // calm-state reaction
    data::TeibanKajuuRec D0;   // permanent load D + F + R
    data::TeibanKajuuRec P;    // D0 converted: the calm state's permanent design load
    data::TeibanKajuuRec Rw;   // reaction of the case R'
    data::TeibanKajuuRec dRw;  // reaction change ΔR' = R' − R
    data::TeibanKajuuRec dR;   // ΔR' after its conversion, ΔR
    data::TeibanKajuuRec U;    // uplift
    data::TeibanKajuuRec Wc;   // combined load W'
    // Design load W with the formula texts in its points; a span compared
    // with its real loads keeps their line (`Sen`) and the comparison
    // (`Hikaku`) for the derivation, and labels 換算値 a value raised to the
    // least load that carries them.
    data::TeibanKajuuRec W;
    TeibanKajuuTi ti;
    bool operator==(const TeibanKumiaiKajuu&) const = default;
};
// The components the case derivation has just left in `d`, taken at once
// after it (`direction` names the direction derived).
TeibanKumiaiKajuu Get_TeibanKumiaiKajuu(const data::DesignData& d, int direction);

// The persistent and earthquake states of a quay wall as Set_TeibanKajuu
// derives them (standard direction): the components, the reactions, and the
// combined and design loads of each state.
struct TeibanKeisenganKajuu {
    data::TeibanKajuuRec D;     // self-weight with surcharge
    data::TeibanKajuuRec F;     // hydrostatic pressure up to R.W.L
    data::TeibanKajuuRec Q;     // slab surcharge, ordinary state
    data::TeibanKajuuRec Qe;    // slab surcharge, earthquake
    data::TeibanKajuuRec R1;    // reaction of the persistent state (HanryokuData 1)
    data::TeibanKajuuRec R2;    // reaction of the level-1 or only earthquake (2)
    data::TeibanKajuuRec R3;    // reaction of the level-2 earthquake (3)
    data::TeibanKajuuRec W1;    // persistent state, combined, ultimate
    data::TeibanKajuuRec W1d;   // persistent state, design, ultimate (W1 converted)
    data::TeibanKajuuRec W1s;   // persistent state, combined, serviceability
    data::TeibanKajuuRec W1sd;  // persistent state, design, serviceability
    data::TeibanKajuuRec W2;    // level-1 earthquake, combined
    data::TeibanKajuuRec W2d;   // level-1 earthquake, design (/1.5 in the allowable-stress method)
    data::TeibanKajuuRec W3;    // level-2 earthquake, combined
    data::TeibanKajuuRec W3d;   // level-2 earthquake, design
    TeibanKajuuTi ti;
    // The residual water head R.W.L − L.W.L behind the rear wall (m) as the
    // wall's earth-pressure derivation left it (`KajuuWork` 23): it spaces
    // the combined rows of the earthquake figure.
    double zanryuuSuiSa = 0;
    bool operator==(const TeibanKeisenganKajuu&) const = default;
};
// The states Set_TeibanKajuu has just left in `d`, taken at once after it.
TeibanKeisenganKajuu Get_TeibanKeisenganKajuu(const data::DesignData& d);

}  // namespace zuv::loads
