// Table and figure of the bottom-slab and footing loads of one repeated-wave
// state of the fatigue check (K5.pdt): the fatigue wave inputs of the
// direction beside the loads that the fatigue load derivation has just built.
#include <cmath>
#include <string>

#include "figures/bottom_slab/slab_figure_frame.h"
#include "figures/bottom_slab/slab_load_figures.h"
#include "figures/bottom_slab/slab_load_tables.h"

namespace zuv::figures {

using data::DesignData;
using data::ReportFile;
using namespace slab;
namespace T = data::NamiHirouTiIchi;

void Out_ZuTeibanHirou(DesignData& d, ReportFile& report, const loads::TeibanKumiaiKajuu& k,
                       int state, int direction) {
    const auto& H = d.NamiHirou(direction);
    const int r = state < 0 ? -state : state;

    // The reaction and uplift of the state.
    std::string label;
    ReactionInput reaction;
    double uplift = 0;
    if (state > 0) {
        label = "波の山";
        reaction = {H.Ti(r, T::HanryokuDai), H.Ti(r, T::HanryokuShou), H.Ti(r, T::HanryokuHaba),
                    H.Kbn1(r)};
        uplift = H.Ti(r, T::Youatsu);
    } else if (state < 0) {
        label = "波の谷";
        namespace V = data::NamiHirouHanryokuIchi;
        reaction = {H.Hanryoku(r, V::Dai), H.Hanryoku(r, V::Shou), H.Hanryoku(r, V::Haba),
                    H.Kbn2(r)};
        uplift = H.Hanryoku(r, V::Youatsu);
    } else {
        label = "静穏時";
        reaction = {H.Dai, H.Shou, H.Haba, H.Kbn};
    }

    writeSelfWeight(report, d, H.SekisaiShitsu, k.ti);
    writeFooting(report, d, direction, kouzouSides(d),
                 std::array<double, 5>{0.0, H.Sekisai(1), H.Sekisai(2), H.Sekisai(3), H.Sekisai(4)},
                 k.ti);
    writeWater(report, d, WaterLevel{"M.W.L", H.Choui}, k.ti);
    writeReaction(report, d, label, kouzouSides(d), reaction);
    if (state != 0) writeUplift(report, d, uplift);
    writeConversion(report, d, k.Wc,
                    "合成荷重の不規則な形状を等分布荷重および三角形分布荷重に換算する", direction);
    writeComparisons(report, d, k.W, kDesignAgainstReal, direction);

    const auto& D = k.D;
    const auto& F = k.F;
    const auto& R = k.Rw;
    const auto& U = k.U;
    const auto& Wc = k.Wc;
    const auto& W = k.W;
    SlabLoadFigure fig(d, report,
                       "KHTei" + std::to_string(state) + std::to_string(direction) + ".pzk", 60,
                       direction);
    const double s = fig.s();
    fig.title(300, "荷重図");
    fig.keyPlan();
    // One load scale for every state of the direction: the largest crest
    // reaction of rank 1 drawn 500 units long.
    if (H.Ti(1, T::HanryokuDai) > 0.0001) d.ZuBairitsuTeiban = 500.0 / H.Ti(1, T::HanryokuDai);
    const int16_t h = cint(500 * s);
    fig.step({fig.above(D), 200 * s});
    fig.row(D, PointLabels::Hidden, {"  自重", "積載荷重", "   Ｄ ", ""});
    fig.stepInt(h);
    fig.row(F, PointLabels::Hidden, {"", " 静水圧", "   Ｆ", ""});
    fig.step({fig.load(k.ti.seisui), static_cast<double>(h)});
    fig.row(R, PointLabels::Hidden, {"", "底版反力", "   Ｒ ", ""});
    fig.step({fig.below(R), 400 * s});
    if (state != 0) {
        fig.row(U, PointLabels::Hidden, {"", " 揚圧力", "   Ｕ ", ""});
        fig.step({fig.below(U), static_cast<double>(h)});
    }
    fig.step({fig.above(Wc)});
    fig.row(Wc, PointLabels::Hidden, {"", " 合成荷重", "Ｗ'=Ｄ+Ｆ+Ｒ+Ｕ", ""});
    fig.step({fig.below(Wc), fig.above(W), 400 * s});
    fig.row(W, PointLabels::Hidden, {"", " 設計荷重", "   Ｗ ", ""});
    fig.finish();
}

}  // namespace zuv::figures
