#include "design/allowable_stress/k2_figures.h"

#include "data/codes.h"
#include "figures/bottom_slab/slab_load_figures.h"

namespace zuv::design::kyoyou {

// TODO(side-wall figures): call figures::Out_ZuSokuhekiKajuu,
// Out_ZuSokuhekiSotoHaatsu and Out_ZuSokuhekiSotoDoatsu once their writers
// have landed; until then the report has no side-wall figures.
void zuSokuhekiNaibu(data::DesignData&, data::ReportFile&, int, int, double, double) {}
void zuSokuhekiSotoHaatsu(data::DesignData&, data::ReportFile&, int, int) {}
void zuSokuhekiSotoDoatsu(data::DesignData&, data::ReportFile&) {}

void zuTeibanHaro(data::DesignData& d, data::ReportFile& r, int N, int dir) {
    figures::Out_ZuTeibanHaro(d, r, N, dir);
}
void zuTeibanEikyuu(data::DesignData& d, data::ReportFile& r, int N, int dir) {
    figures::Out_ZuTeibanEikyuu(d, r, N, dir);
}
void zuTeibanEizoku(data::DesignData& d, data::ReportFile& r, int dir) {
    figures::Out_ZuTeibanEizoku(d, r, dir);
}
void zuTeibanJishin(data::DesignData& d, data::ReportFile& r, int dir) {
    figures::Out_ZuTeibanJishin(d, r, dir, figures::JishinLevel::Level1);
}
void zuTeibanSekkeiKajuu(data::DesignData& d, data::ReportFile& r, int dir) {
    figures::Out_ZuTeibanSekkeiKajuu(d, r, data::JoutaiKbn::Syuukyoku, dir);
}
void zuTeibanSono12(data::DesignData& d, data::ReportFile& r, int dir) {
    figures::Out_ZuTeibanSono12(d, r, data::JoutaiKbn::Syuukyoku, dir);
}

}  // namespace zuv::design::kyoyou
