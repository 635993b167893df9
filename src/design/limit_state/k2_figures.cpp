/*
 * Implements K2Figures by handing each call straight to the figure subsystem's writer of the same
 * name, with the same report and design data. The only added steps are supplying the design method
 * from the data for the construction states and turning the earthquake level number into an enum.
 * k2FigureWriters is the factory the calculation uses, and the class holds no state, so call order
 * matters only to the report.
 */
#include "design/limit_state/k2_figures.h"

#include "design/allowable_stress/state_figures.h"
#include "figures/bottom_slab/slab_load_figures.h"
#include "figures/pullout_services.h"
#include "figures/side_wall_outer/side_wall_outer_figures.h"

namespace zuv::design {

using data::DesignData;
using data::ReportFile;

namespace {

// The writers of the figure subsystems and of the construction states.
class FigureWriters final : public K2Figures {
  public:
    void fuyuu(DesignData& d, ReportFile& r, const FuyuuZuValues& v) override {
        // The design method is read from d itself, so construction-state figures always use the
        // method the data was designed with; suetsuke does the same.
        Out_ZuFuyuu(d, r, d.SekkeiHouhou, v);
    }
    void suetsuke(DesignData& d, ReportFile& r, const SuetsukeZuValues& v) override {
        Out_ZuSuetsuke(d, r, d.SekkeiHouhou, v);
    }
    void sokuhekiKajuu(DesignData& d, ReportFile& r, figures::SokuhekiZuKbn kind,
                       const figures::SokuhekiKajuuZuValues& v) override {
        // kind and v go through unchanged: which inner-face figure is drawn is decided entirely by
        // the caller's kind.
        figures::Out_ZuSokuhekiKajuu(d, r, kind, v);
    }
    void sokuhekiUtiJishin(DesignData& d, ReportFile& r, int wall,
                           const loads::SokuhekiDousuiatsuKajuu& derivation, double top,
                           double bottom, double hakou) override {
        figures::Out_ZuSokuhekiUtiJishin(d, r, wall, derivation, top, bottom, hakou);
    }
    void sokuhekiSotoHaatsu(DesignData& d, ReportFile& r,
                            const loads::SokuhekiHaryokuKajuu& derivation, double top,
                            double bottom, int kind, int direction) override {
        figures::Out_ZuSokuhekiSotoHaatsu(d, r, derivation, top, bottom, kind, direction);
    }
    void sokuhekiSotoDoatsu(DesignData& d, ReportFile& r, double sr) override {
        figures::Out_ZuSokuhekiSotoDoatsu(d, r, sr);
    }
    void teibanEikyuu(DesignData& d, ReportFile& r, const loads::TeibanKumiaiKajuu& k, int loadCase,
                      int direction) override {
        // loadCase and direction are forwarded as given, with no range check here; the other slab
        // writers below do the same with their direction, part and state.
        figures::Out_ZuTeibanEikyuu(d, r, k, loadCase, direction);
    }
    void teibanDeltaR(DesignData& d, ReportFile& r, const loads::TeibanKumiaiKajuu& k, int loadCase,
                      int direction) override {
        figures::Out_ZuTeibanDeltaR(d, r, k, loadCase, direction);
    }
    void teibanW(DesignData& d, ReportFile& r, const loads::TeibanKumiaiKajuu& k, int loadCase,
                 int direction) override {
        figures::Out_ZuTeibanW(d, r, k, loadCase, direction);
    }
    void teibanEizoku(DesignData& d, ReportFile& r, const loads::TeibanKeisenganKajuu& k,
                      int direction) override {
        figures::Out_ZuTeibanEizoku(d, r, k, direction);
    }
    void teibanFuyuuEizoku(DesignData& d, ReportFile& r, const loads::TeibanKeisenganKajuu& k,
                           const figures::TeibanKajuuKiroku& records, int direction) override {
        figures::Out_ZuTeibanFuyuuEizoku(d, r, k, records, direction);
    }
    void teibanSiyou(DesignData& d, ReportFile& r, const figures::TeibanKajuuKiroku& records,
                     int direction) override {
        figures::Out_ZuTeibanSiyou(d, r, records, direction);
    }
    void teibanJishin(DesignData& d, ReportFile& r, const loads::TeibanKeisenganKajuu& k,
                      int direction, int level) override {
        // Only 0 selects Level1; every other value, not only 1, selects Level2, so a level of 2
        // would still draw the level-2 figure.
        figures::Out_ZuTeibanJishin(
            d, r, k, direction,
            level == 0 ? figures::JishinLevel::Level1 : figures::JishinLevel::Level2);
    }
    void teibanSono12(DesignData& d, ReportFile& r, const figures::TeibanKajuuKiroku& records,
                      int part, int direction) override {
        figures::Out_ZuTeibanSono12(d, r, records, part, direction);
    }
    void teibanSekkeiKajuu(DesignData& d, ReportFile& r, const figures::TeibanKajuuKiroku& records,
                           int state, int direction) override {
        figures::Out_ZuTeibanSekkeiKajuu(d, r, records, state, direction);
    }
    // Builds a new PullOutServices from figures::pullOutServices on every call; this object keeps
    // nothing between calls.
    loads::PullOutServices pullOut() override { return figures::pullOutServices(); }
};

}  // namespace

// Each call returns a new writer owned by the caller; since the class has no fields, separate
// instances behave the same.
std::unique_ptr<K2Figures> k2FigureWriters() { return std::make_unique<FigureWriters>(); }

}  // namespace zuv::design
