#include "design/allowable_stress/k2_figures.h"

namespace zuv::design::kyoyou {

// TODO(side-wall figures): call figures::Out_ZuSokuhekiKajuu,
// Out_ZuSokuhekiSotoHaatsu and Out_ZuSokuhekiSotoDoatsu once their writers
// have landed; until then the report has no side-wall figures.
void zuSokuhekiNaibu(data::DesignData&, data::ReportFile&, int, int, double, double) {}
void zuSokuhekiSotoHaatsu(data::DesignData&, data::ReportFile&, int, int) {}
void zuSokuhekiSotoDoatsu(data::DesignData&, data::ReportFile&) {}

// TODO(bottom-slab figures): call Out_ZuTeibanHaro, Out_ZuTeibanEikyuu,
// Out_ZuTeibanEizoku, Out_ZuTeibanJishin (level 1), Out_ZuTeibanSekkeiKajuu
// (state 1) and Out_ZuTeibanSono12 (set 1) once their writers have landed.
void zuTeibanHaro(data::DesignData&, data::ReportFile&, int, int) {}
void zuTeibanEikyuu(data::DesignData&, data::ReportFile&, int, int) {}
void zuTeibanEizoku(data::DesignData&, data::ReportFile&, int) {}
void zuTeibanJishin(data::DesignData&, data::ReportFile&, int) {}
void zuTeibanSekkeiKajuu(data::DesignData&, data::ReportFile&, int) {}
void zuTeibanSono12(data::DesignData&, data::ReportFile&, int) {}

}  // namespace zuv::design::kyoyou
