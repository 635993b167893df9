/*
 * Draws the load figures of the allowable-stress design-loads report. Each routine hands its load
 * data to the matching figures::Out_ writer and fixes the arguments the method needs. The
 * inner-face diagram is built from the earth-pressure derivation, then given the design load,
 * water level, wave height and wall number. The slab figures are drawn for the ultimate state
 * only, earthquake figures at Level 1, and the permanent-load figure as its design load.
 */
#include "design/allowable_stress/k2_figures.h"

#include "data/codes.h"
#include "figures/bottom_slab/slab_load_figures.h"
#include "figures/side_wall_inner/side_wall_load_figure.h"
#include "figures/side_wall_outer/side_wall_outer_figures.h"

namespace zuv::design::kyoyou {

void zuSokuhekiNaibu(data::DesignData& d, data::ReportFile& r, figures::SokuhekiZuKbn kind,
                     const loads::SokuhekiDoatsuKajuu& doatsu, double level, double hakou) {
    // The inner-face values are first taken from the earth-pressure derivation; the fields set
    // below then replace those the figure labels.
    figures::SokuhekiKajuuZuValues v = figures::DoatsuNaibuZuValues(doatsu);
    // The design load of the one state the allowable-stress method converts.
    v.KajuuUe = doatsu.st[0].top;
    v.KajuuShita = doatsu.st[0].bottom;
    v.GaibuSuii = level;
    v.Hakou = hakou;
    // The figure is always drawn as the rear wall, whatever wall the derivation belongs to.
    v.HekiNo = data::SokuhekiKbn::Kouheki;
    figures::Out_ZuSokuhekiKajuu(d, r, kind, v);
}

void zuSokuhekiSotoDoatsu(data::DesignData& d, data::ReportFile& r,
                          const loads::SokuhekiDoatsuKajuu& doatsu) {
    // Only the residual water pressure the derivation used (Sr.pUsed) reaches the figure, not its
    // full result.
    figures::Out_ZuSokuhekiSotoDoatsu(d, r, doatsu.Sr.pUsed);
}

void zuTeibanHaro(data::DesignData& d, data::ReportFile& r, const loads::TeibanKumiaiKajuu& k,
                  int N, int dir) {
    figures::Out_ZuTeibanHaro(d, r, k, N, dir);
}
void zuTeibanEikyuu(data::DesignData& d, data::ReportFile& r, const TeibanJoutaiKajuu& k) {
    // The figure takes the state's components, its number and its direction from the state result,
    // and draws the permanent load as the design load.
    figures::Out_ZuTeibanEikyuu(d, r, k.kumiai, k.joutai, k.direction,
                                figures::PermanentLoad::DesignLoad);
}
void zuTeibanEizoku(data::DesignData& d, data::ReportFile& r, const loads::TeibanKeisenganKajuu& k,
                    int dir) {
    figures::Out_ZuTeibanEizoku(d, r, k, dir);
}
void zuTeibanJishin(data::DesignData& d, data::ReportFile& r, const loads::TeibanKeisenganKajuu& k,
                    int dir) {
    figures::Out_ZuTeibanJishin(d, r, k, dir, figures::JishinLevel::Level1);
}
void zuTeibanSekkeiKajuu(data::DesignData& d, data::ReportFile& r,
                         const figures::TeibanKajuuKiroku& records, int dir) {
    // These figures always show the records of the ultimate state (Syuukyoku).
    figures::Out_ZuTeibanSekkeiKajuu(d, r, records, data::JoutaiKbn::Syuukyoku, dir);
}
void zuTeibanSono12(data::DesignData& d, data::ReportFile& r,
                    const figures::TeibanKajuuKiroku& records, int dir) {
    figures::Out_ZuTeibanSono12(d, r, records, data::JoutaiKbn::Syuukyoku, dir);
}

}  // namespace zuv::design::kyoyou
