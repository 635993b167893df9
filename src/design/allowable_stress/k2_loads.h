// The design loads of the allowable-stress method as computed results, one
// per section of the design-load report (K2.pdt). Each `Cal_` routine derives
// the numbers of its section and returns them; the matching `Set_` routine
// hands over to the model, in one step, the loads the later stages (the
// member forces, the summaries, the figures) read. The report writers
// (report_k2.cpp) print a section from its result and write nothing into the
// model.
//
// Loads in kN/m2, rounded to the load unit `KajuuTani` by the rounding
// method of the calculation; levels and thicknesses in m.
#pragma once

#include "data/design_data.h"

namespace zuv::design::kyoyou {

// ---------------------------------------------------------------------------
// Floating state: the caisson floats at its draught with empty rooms.

struct FuyuuJiKajuu {
    double kissui = 0;    // dr, draught
    double kangen = 0;    // e, freeboard above the water, taken at most 1.0
    double sokuheki = 0;  // water pressure on the side walls at the slab mid-depth:
                          //   (e + dr - t/2 - tm) x γw
    double suiatsu = 0;   // water pressure under the slab: (e + dr) x γw, or
                          //   (e + dr - tm) x γw when the mat carries none of it
    double jijuu = 0;     // weight of the slab, the ballasts and the mat (negative)
    double teiban = 0;    // design load of the bottom slab: suiatsu + jijuu
};

FuyuuJiKajuu Cal_FuyuuJi(const data::DesignData& d);
// KajuuWork FuyuuSokuheki, FuyuuSuiatsu, FuyuuJijuu; SekkeiKajuuTi
// FuyuuSokuheki and FuyuuTeiban; the side-wall total of state 1 ("浮遊時").
void Set_FuyuuJi(data::DesignData& d, const FuyuuJiKajuu& f);

// ---------------------------------------------------------------------------
// Installation state: a partition wall between rooms whose water levels
// differ by 1.000 m.

struct SuetsukeJiKajuu {
    bool chouki = true;   // a long-term load (γw x 1.000 / 1.5), else short-term
    double kakuheki = 0;  // design load of the partition wall
};

SuetsukeJiKajuu Cal_SuetsukeJi(const data::DesignData& d);
// SekkeiKajuuTi SuetsukeKakuheki.
void Set_SuetsukeJi(data::DesignData& d, const SuetsukeJiKajuu& s);

}  // namespace zuv::design::kyoyou
