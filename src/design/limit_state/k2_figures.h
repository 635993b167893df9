// The figures of the design-load report K2.pdt of the limit-state method.
//
// Every figure writes its reference line into the open report and then its
// own figure file. The report calls them through this interface, in the
// order of its sections; the calculation uses the figure writers of the
// figure subsystems (k2FigureWriters()), a test may record the calls or make
// one of them fail.
//
// A writer that fails throws RuntimeError: the report stops there and is not
// written, so no reference to a missing figure survives.
#pragma once

#include <memory>

#include "data/design_data.h"
#include "data/report_file.h"
#include "design/allowable_stress/state_figures.h"
#include "figures/bottom_slab/slab_load_figures.h"
#include "figures/side_wall_inner/side_wall_load_figure.h"
#include "loads/partition_pullout.h"
#include "loads/side_wall_dynamic.h"

namespace zuv::design {

class K2Figures {
  public:
    virtual ~K2Figures() = default;

    // Construction states: Out_ZuFuyuu and Out_ZuSuetsuke with the design
    // method of `d`.
    virtual void fuyuu(data::DesignData& d, data::ReportFile& r, const FuyuuZuValues& v) = 0;
    virtual void suetsuke(data::DesignData& d, data::ReportFile& r, const SuetsukeZuValues& v) = 0;

    // Side walls.
    // Out_ZuSokuhekiKajuu: the inner-face load figure of one derivation.
    virtual void sokuhekiKajuu(data::DesignData& d, data::ReportFile& r,
                               figures::SokuhekiZuKbn kind,
                               const figures::SokuhekiKajuuZuValues& v) = 0;
    // Out_ZuSokuhekiUtiJishin: the earthquake inner face of the wall's
    // dynamic-water-pressure derivation (design load handed over at the top
    // and bottom, ultimate design wave height of the wall).
    virtual void sokuhekiUtiJishin(data::DesignData& d, data::ReportFile& r, int wall,
                                   const loads::SokuhekiDousuiatsuKajuu& derivation, double top,
                                   double bottom, double hakou) = 0;
    // Out_ZuSokuhekiSotoHaatsu: the outer face under the wave pressure of
    // case `kind` and `direction` (its derivation; the design load handed
    // over).
    virtual void sokuhekiSotoHaatsu(data::DesignData& d, data::ReportFile& r,
                                    const loads::SokuhekiHaryokuKajuu& derivation, double top,
                                    double bottom, int kind, int direction) = 0;
    // Out_ZuSokuhekiSotoDoatsu: the rear wall's outer face under the active
    // earth pressure with the residual water pressure `sr`.
    virtual void sokuhekiSotoDoatsu(data::DesignData& d, data::ReportFile& r, double sr) = 0;

    // Bottom slab and footing (direction 0 standard, 1 head direction). Each
    // takes what it draws: the components `k` of a breakwater case just
    // derived, the states `k` of a quay wall, or the slab records `records`
    // of the direction with the adopted design loads.
    virtual void teibanEikyuu(data::DesignData& d, data::ReportFile& r,
                              const loads::TeibanKumiaiKajuu& k, int loadCase, int direction) = 0;
    virtual void teibanDeltaR(data::DesignData& d, data::ReportFile& r,
                              const loads::TeibanKumiaiKajuu& k, int loadCase, int direction) = 0;
    virtual void teibanW(data::DesignData& d, data::ReportFile& r,
                         const loads::TeibanKumiaiKajuu& k, int loadCase, int direction) = 0;
    virtual void teibanEizoku(data::DesignData& d, data::ReportFile& r,
                              const loads::TeibanKeisenganKajuu& k, int direction) = 0;
    virtual void teibanFuyuuEizoku(data::DesignData& d, data::ReportFile& r,
                                   const loads::TeibanKeisenganKajuu& k,
                                   const figures::TeibanKajuuKiroku& records, int direction) = 0;
    virtual void teibanSiyou(data::DesignData& d, data::ReportFile& r,
                             const figures::TeibanKajuuKiroku& records, int direction) = 0;
    // level 0 earthquake level 1, 1 level 2.
    virtual void teibanJishin(data::DesignData& d, data::ReportFile& r,
                              const loads::TeibanKeisenganKajuu& k, int direction, int level) = 0;
    // part 1, 2 or 3.
    virtual void teibanSono12(data::DesignData& d, data::ReportFile& r,
                              const figures::TeibanKajuuKiroku& records, int part,
                              int direction) = 0;
    // state 1 ultimate, 2 serviceability.
    virtual void teibanSekkeiKajuu(data::DesignData& d, data::ReportFile& r,
                                   const figures::TeibanKajuuKiroku& records, int state,
                                   int direction) = 0;

    // The derivations and figures of the partition-wall pull-out section.
    virtual loads::PullOutServices pullOut() = 0;
};

// The figure writers of the figure subsystems.
std::unique_ptr<K2Figures> k2FigureWriters();

}  // namespace zuv::design
