#include "design/limit_state/k2_figures.h"

#include <string>

#include "figures/pullout_services.h"
#include "platform/runtime_error.h"

namespace zuv::design {

using data::DesignData;
using data::ReportFile;

namespace {

// A figure whose writer the figure subsystems do not offer yet stops the
// report: a design-load report without its figures is not complete.
[[noreturn]] void missing(const char* writer) {
    throw RuntimeError(ErrorKind::InvalidArgument,
                       std::string("設計荷重の図を出力できません（") + writer + " は未実装です）");
}

class FigureWriters final : public K2Figures {
  public:
    void fuyuu(DesignData&, ReportFile&) override { missing("Out_ZuFuyuu"); }
    void suetsuke(DesignData&, ReportFile&) override { missing("Out_ZuSuetsuke"); }
    void sokuhekiKajuu(DesignData&, ReportFile&, figures::SokuhekiZuKbn,
                       const figures::SokuhekiKajuuZuValues&) override {
        missing("Out_ZuSokuhekiKajuu");
    }
    void sokuhekiUtiJishin(DesignData&, ReportFile&, int, double, double, double, double,
                           double) override {
        missing("Out_ZuSokuhekiUtiJishin");
    }
    void sokuhekiSotoHaatsu(DesignData&, ReportFile&, double, double, double, double, int,
                            int) override {
        missing("Out_ZuSokuhekiSotoHaatsu");
    }
    void sokuhekiSotoDoatsu(DesignData&, ReportFile&, double) override {
        missing("Out_ZuSokuhekiSotoDoatsu");
    }
    void teibanEikyuu(DesignData&, ReportFile&, int, int, int) override {
        missing("Out_ZuTeibanEikyuu");
    }
    void teibanDeltaR(DesignData&, ReportFile&, int, int) override {
        missing("Out_ZuTeibanDeltaR");
    }
    void teibanW(DesignData&, ReportFile&, int, int) override { missing("Out_ZuTeibanW"); }
    void teibanEizoku(DesignData&, ReportFile&, int) override { missing("Out_ZuTeibanEizoku"); }
    void teibanFuyuuEizoku(DesignData&, ReportFile&, int) override {
        missing("Out_ZuTeibanFuyuuEizoku");
    }
    void teibanSiyou(DesignData&, ReportFile&, int) override { missing("Out_ZuTeibanSiyou"); }
    void teibanJishin(DesignData&, ReportFile&, int, int) override {
        missing("Out_ZuTeibanJishin");
    }
    void teibanSono12(DesignData&, ReportFile&, int, int) override {
        missing("Out_ZuTeibanSono12");
    }
    void teibanSekkeiKajuu(DesignData&, ReportFile&, int, int) override {
        missing("Out_ZuTeibanSekkeiKajuu");
    }
    loads::PullOutServices pullOut() override { return figures::pullOutServices(); }
};

}  // namespace

std::unique_ptr<K2Figures> k2FigureWriters() { return std::make_unique<FigureWriters>(); }

std::vector<std::string> k2FigureWritersMissing() {
    return {"Out_ZuFuyuu",
            "Out_ZuSuetsuke",
            "Out_ZuSokuhekiKajuu",
            "Out_ZuSokuhekiUtiJishin",
            "Out_ZuSokuhekiSotoHaatsu",
            "Out_ZuSokuhekiSotoDoatsu",
            "Out_ZuTeibanEikyuu",
            "Out_ZuTeibanDeltaR",
            "Out_ZuTeibanW",
            "Out_ZuTeibanEizoku",
            "Out_ZuTeibanFuyuuEizoku",
            "Out_ZuTeibanSiyou",
            "Out_ZuTeibanJishin",
            "Out_ZuTeibanSono12",
            "Out_ZuTeibanSekkeiKajuu"};
}

}  // namespace zuv::design
