// The design-load report K2.pdt of the limit-state method ("設計荷重").
//
// Writing it fixes every design load that the member forces and the member
// design read afterwards: the single values of `SekkeiKajuuTi`, the side-wall
// trapezoids of `SokuhekiKajuu` and the bottom-slab and footing records of
// `TeibanKajuu` and `TeibanKajuuTei`. The sections, always in this order:
// the floating state (only with a floating draught), the installation state,
// the side walls and the bottom slab and footing of the completed state, and
// the pull-out of the partition walls. The derivations of the completed state
// are the load subsystem's (they print into this report as they compute);
// this report chooses the order, the headings, the stores and the figures.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "data/report_file.h"
#include "design/limit_state/k2_figures.h"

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
// candidates by the rule `TeibanKajuuSaiyou`, into records[up] and
// records[down], and, for the second case of the per-side rule, into the
// record after each. A first case that loads neither end gives its place to
// the second.
void Sel_TeibanKajuuTen(data::DesignData& d, const std::vector<TeibanKouho>& candidates,
                        zuv::Array1<data::TeibanKajuuRec, 0, 36>& records, int up, int down,
                        int direction);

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

}  // namespace zuv::design
