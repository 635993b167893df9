// The load figures the design-loads report of the allowable-stress method
// references, in one place: the side-wall inner-face and outer-face diagrams
// and the bottom-slab combination tables and figures. Each puts its
// reference line into the open report and writes its own figure.
#pragma once

#include "data/design_data.h"
#include "data/report_file.h"
#include "design/allowable_stress/k2_loads.h"
#include "figures/bottom_slab/slab_load_figures.h"
#include "figures/side_wall_inner/side_wall_load_figure.h"

namespace zuv::design::kyoyou {

// Inner-face diagram of the rear wall under earth pressure (`DoatsuNaibu` the
// loads from inside, `DoatsuSekkei` the design load) of the derivation
// `doatsu` at the water level `level`.
void zuSokuhekiNaibu(data::DesignData& d, data::ReportFile& r, figures::SokuhekiZuKbn kind,
                     const loads::SokuhekiDoatsuKajuu& doatsu, double level, double hakou);
// Outer-face active earth pressure and residual water of the rear wall.
// The residual water pressure is that of the derivation `doatsu`.
void zuSokuhekiSotoDoatsu(data::DesignData& d, data::ReportFile& r,
                          const loads::SokuhekiDoatsuKajuu& doatsu);

// Bottom slab: a wave combination (cases 1 to 3, 5 to 7) of the components
// `k` of the case and a calm permanent load (17 to 19) of the derivation `k`
// of the state, whose design load (the record the member design takes) its
// design-load row draws, the ordinary and earthquake states `k` of a quay
// wall, the governing design loads among the slab records `records` of the
// direction and their part 1 and 2 figures.
void zuTeibanHaro(data::DesignData& d, data::ReportFile& r, const loads::TeibanKumiaiKajuu& k,
                  int N, int dir);
void zuTeibanEikyuu(data::DesignData& d, data::ReportFile& r, const TeibanJoutaiKajuu& k);
void zuTeibanEizoku(data::DesignData& d, data::ReportFile& r, const loads::TeibanKeisenganKajuu& k,
                    int dir);
void zuTeibanJishin(data::DesignData& d, data::ReportFile& r, const loads::TeibanKeisenganKajuu& k,
                    int dir);
void zuTeibanSekkeiKajuu(data::DesignData& d, data::ReportFile& r,
                         const figures::TeibanKajuuKiroku& records, int dir);
void zuTeibanSono12(data::DesignData& d, data::ReportFile& r,
                    const figures::TeibanKajuuKiroku& records, int dir);

}  // namespace zuv::design::kyoyou
