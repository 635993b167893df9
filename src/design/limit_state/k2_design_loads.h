// The design-load report K2.pdt of the limit-state method ("設計荷重").
//
// Writing it fixes every design load that the member forces and the member
// design read afterwards: the single values of `SekkeiKajuuTi`, the side-wall
// trapezoids of `SokuhekiKajuu` and the bottom-slab and footing records of
// `TeibanKajuu` and `TeibanKajuuTei`. The sections, always in this order:
// the floating state (only with a floating draught), the installation state,
// the side walls and the bottom slab and footing of the completed state, and
// the pull-out of the partition walls. The derivations of the completed state
// are the load subsystem's; this report chooses the order, the headings, the
// stores and the figures.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "data/report_file.h"
#include "design/limit_state/k2_figures.h"
#include "loads/side_wall_dynamic.h"
#include "loads/side_wall_inner.h"
#include "loads/side_wall_outside.h"
#include "loads/slab_combinations.h"

namespace zuv {
class Clock;
}

namespace zuv::design {

// Floating state: the freeboard allowance, the water pressure on the side
// walls and its design loads, the water pressure and self-weight of the
// bottom slab and its design loads (kN/m2, rounded to the load unit).
struct FuyuuKajuuG {
    double e = 0;                       // freeboard allowance (m): 1.0 at most
    double sokuheki = 0;                // side-wall water pressure at the slab mid-plane
    std::array<double, 2> gSokuheki{};  // side-wall factors: ultimate, serviceability
    double sokuhekiU = 0, sokuhekiS = 0;
    double head = 0;                  // hydrostatic head on the bottom slab (m)
    double suiatsu = 0;               // bottom-slab water pressure (upward)
    double jijuu = 0;                 // slab, ballast and mat self-weight (negative)
    std::array<double, 4> gTeiban{};  // water, self-weight; ultimate, then serviceability
    double teibanU = 0, teibanS = 0;
};
FuyuuKajuuG Cal_FuyuuKajuuG(const data::DesignData& d);
// Stores what the later steps read: the side-wall loads as the floating set
// `Goukei` ("浮遊時", ultimate and serviceability), the slab loads in
// `SekkeiKajuuTi` and the pressure, weight and side-wall load the floating
// figure draws in `KajuuWork`.
void Set_FuyuuKajuuG(data::DesignData& d, const FuyuuKajuuG& f);
// The section "浮遊時" (with the report's first heading), from `f` alone.
void Write_FuyuuKajuuG(data::ReportFile& r, const data::DesignData& d, const FuyuuKajuuG& f);

// Installation state: the water-level difference of 1.0 m between
// neighbouring rooms on the partition walls, and its design loads.
struct SuetsukeKajuuG {
    double kajuu = 0;
    std::array<double, 2> g{};  // ultimate, serviceability
    double u = 0, s = 0;
};
SuetsukeKajuuG Cal_SuetsukeKajuuG(const data::DesignData& d);
// Stores the partition-wall loads in `SekkeiKajuuTi` and the load the
// installation figure draws in `KajuuWork`.
void Set_SuetsukeKajuuG(data::DesignData& d, const SuetsukeKajuuG& s);
// The section "据付時": the second section of the report after the floating
// state, else the first one under the report's first heading.
void Write_SuetsukeKajuuG(data::ReportFile& r, const data::DesignData& d, const SuetsukeKajuuG& s,
                          bool afterFuyuu);

// Out_K2G: writes "K2.pdt" into the work folder d.AppPath, leaves the design
// loads in `d` and returns the report's path. Any failure of a derivation or
// a figure is RuntimeError; the report is then not written.
std::filesystem::path Out_K2G(data::DesignData& d, const Clock& clock, K2Figures& figures);

// The construction states: the floating state (only with a floating
// draught) and the installation state, with their design loads.
void Out_K2GKasetsu(data::DesignData& d, data::ReportFile& r, K2Figures& figures);

// The side walls of the completed state, written after "$M2 側壁" and
// "$0  0行.pfm".
void Out_K2GSokuheki(data::DesignData& d, data::ReportFile& r, K2Figures& figures);

// The bottom slab and footing of the completed state.
void Out_K2GTeiban(data::DesignData& d, data::ReportFile& r, K2Figures& figures);

// One candidate load of the bottom-slab point selection, with the short and
// the long name of its case (both empty for a quay wall).
struct TeibanKouho {
    const data::TeibanKajuuRec* record;
    std::string shortName, longName;
};

// The point selection of the bottom-slab design loads: at every point 0..n+1
// of direction `direction` the governing upward and downward loads among the
// candidates by the rule `TeibanKajuuSaiyou`, into the adopted part 1 of
// state `joutai` (`TeibanSekkeiKiroku`(joutai, `Ue1`) and (joutai,
// `Shita1`)), and, for the second case of the per-side rule, into its part 2.
// A first case that loads neither end gives its place to the second.
void Sel_TeibanKajuuTen(const data::DesignData& d, const std::vector<TeibanKouho>& candidates,
                        loads::TeibanKajuuKiroku& records, int16_t joutai, int direction);

// The ultimate earth-pressure design load of the rear wall of a quay wall
// from the pair without (p1 top, p2 bottom) and the pair with surcharge (p3,
// p4) by the adoption rule `SokuhekiKajuuSaiyou`: the governing load of
// positive sign and the magnitudes of the governing load of negative sign.
// A sign that neither pair takes stays 0.
struct DoatsuSaiyou {
    double posTop = 0, posBottom = 0;
    double negTop = 0, negBottom = 0;
};
DoatsuSaiyou Sel_DoatsuKajuu(double p1, double p2, double p3, double p4, int rule);

// The loads from inside of one side wall of the completed state (the wave
// trough under H19 with a design wave height): the derivation, the design
// loads it hands over with their label ("波の谷", "完成後内から") and the
// inner-face figures, one of both states (no wave and one water level) or
// one a state. None under H19 without a design wave height on the wall.
struct K2SokuhekiZu {
    figures::SokuhekiZuKbn kind;
    figures::SokuhekiKajuuZuValues values;
};
struct K2NaibuKajuu {
    int wall = 0;
    bool trough = false;
    loads::SokuhekiNaibuKajuu derivation;
    data::KajuuChiRec ultimate, serviceability;
    std::vector<K2SokuhekiZu> zu;
};
std::optional<K2NaibuKajuu> Cal_K2NaibuKajuu(data::DesignData& d, int wall, double level1,
                                             double level2);
// Group 1 of the wall in the ultimate and serviceability sets; walls 0 to 2
// also their two pairs of `SekkeiKajuuTi` from `Naibu`.
void Set_K2NaibuKajuu(data::DesignData& d, const K2NaibuKajuu& n);

// H19: the calm sea, the persistent state of the compression check, of the
// wall normal to the face line (0, with the trunk-side wall 3) or of the
// front wall (1, with the rear wall 2) at the serviceability water level:
// the derivation, its load ("静穏時") and its figure.
struct K2SeionKajuu {
    int wall = 0, partner = 0;
    loads::SokuhekiNaibuKajuu derivation;
    data::KajuuChiRec load;
    K2SokuhekiZu zu;
};
K2SeionKajuu Cal_K2SeionKajuu(data::DesignData& d, int wall, double level2);
// Group 6 of the serviceability set, for the wall and its partner.
void Set_K2SeionKajuu(data::DesignData& d, const K2SeionKajuu& k);

// One wave case j (1 to 3 ultimate, 5 to 7 serviceability) of the wave
// pressure on the outer face of a breakwater wall: whether its table carries
// pressure, the derivation then, and its design load (0 without pressure).
struct K2HaatsuCase {
    int j = 0;
    bool carries = false;
    loads::SokuhekiHaryokuKajuu derivation;
    data::KajuuChiRec load;
};
K2HaatsuCase Cal_K2HaatsuCase(data::DesignData& d, int j, int direction);

// The adopted wave loads of each limit state of a direction: the front wall
// in the standard direction (0), the head-side wall in the head direction.
struct K2Haatsu {
    int direction = 0;
    int wall = 0;
    std::array<loads::SokuhekiSaiyou, 2> adopted{};  // ultimate, serviceability
};
// Adopts among the loads of the cases 1 to 3 and 5 to 7 (`cases` by case
// number; a case not verified holds zeros) by the rule of the side walls.
K2Haatsu Sel_K2Haatsu(const data::DesignData& d, const std::array<data::KajuuChiRec, 9>& cases,
                      int direction);
// Groups 2 and 3 of the wall in both sets; the standard direction also the
// wave pairs of `SekkeiKajuuTi` and the adopted-state names.
void Set_K2Haatsu(data::DesignData& d, const K2Haatsu& h);

// H19 earthquake: the dynamic water pressure on the inner face of a wall at
// the water level of its case (R.W.L for the rear wall of a quay wall with
// the residual water, else `level1`).
struct K2Dousuiatsu {
    int wall = 0;
    double level = 0;
    loads::SokuhekiDousuiatsuKajuu derivation;
    data::KajuuChiRec load;  // handed over, with its label
    double height = 0;       // acting height of the load (m)
};
K2Dousuiatsu Cal_K2Dousuiatsu(data::DesignData& d, int wall, double level1);
// Group 1 of the wall in the earthquake set.
void Set_K2Dousuiatsu(data::DesignData& d, const K2Dousuiatsu& k);

// H11 quay wall: one earth-pressure case of the rear wall, j 1 without and 2
// with the surcharge on the backfill, in the persistent or the earthquake
// state: the derivation when its table carries load, the design loads (zeros
// without) and the values of its figures.
struct K2DoatsuCase {
    int j = 0;
    bool carries = false;
    loads::SokuhekiDoatsuKajuu derivation;
    data::KajuuChiRec ultimate, serviceability;
    figures::SokuhekiKajuuZuValues naibuZu, sekkeiZu;  // the loads from inside; the design loads
    double zanryuuSuiatsu = 0;                         // residual water pressure (outside figure)
};
K2DoatsuCase Cal_K2DoatsuCase(data::DesignData& d, int j, bool jishin);

// The adopted earth-pressure loads of a state from its two cases; the
// serviceability state in the persistent state only.
struct K2Doatsu {
    bool jishin = false;
    DoatsuSaiyou ultimate;
    std::optional<DoatsuSaiyou> serviceability;
};
K2Doatsu Sel_K2Doatsu(const data::DesignData& d, const std::array<K2DoatsuCase, 2>& cases,
                      bool jishin);
// The pairs of `SekkeiKajuuTi` from inside and from outside of the state.
void Set_K2Doatsu(data::DesignData& d, const K2Doatsu& a);

// The bottom-slab design loads of one direction (0 normal to the face line:
// `TeibanKajuu`, 1 parallel to it: `TeibanKajuuTei`), every record from its
// template and then as the section fixes it (the layout above).
struct K2TeibanKajuu {
    int direction = 0;
    loads::TeibanKajuuKiroku records;
    // A quay wall: the persistent and earthquake states the loads were
    // adopted from, as derived.
    std::optional<loads::TeibanKeisenganKajuu> keisengan;
};
// Quay wall: derives the slab loads of the completed state (into the
// component records of `d`) and adopts the upward and downward loads of each
// state, with the floating state under H19.
K2TeibanKajuu Cal_K2TeibanKeisengan(data::DesignData& d);
// Whether breakwater case a (1 to 3 wave crest, 5 to 7 wave trough,
// ultimate; 9 to 11 and 13 to 15 serviceability) is verified in a direction:
// its tide level is, and the arbitrary level has a name.
bool breakwaterCaseVerified(const data::DesignData& d, int a, int direction);
// Breakwater: from the records of the verified wave cases (1 to 16) and of
// their persistent parts (17 to 19), the floating state under H19 and the
// adopted loads of each state.
K2TeibanKajuu Sel_K2TeibanBouhatei(const data::DesignData& d, const loads::TeibanKajuuKiroku& cases,
                                   int direction);
// The records of the direction.
void Set_K2TeibanKajuu(data::DesignData& d, const K2TeibanKajuu& t);

}  // namespace zuv::design
