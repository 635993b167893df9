// Tables and figures of the completed quay-wall caisson in its ordinary
// (persistent) state and in the earthquake states: self-weight with
// surcharge D, the bottom reaction of the state, the water under the slab F
// and the surcharge of the state, combined with the load factors of the
// limit-state method. Key plan, rows and reaction belong to the standard
// direction.
#include <string>

#include "data/number_text.h"
#include "figures/bottom_slab/slab_figure_frame.h"
#include "figures/bottom_slab/slab_load_figures.h"
#include "figures/bottom_slab/slab_load_tables.h"
#include "loads/slab_components.h"

namespace zuv::figures {

using data::DesignData;
using data::ReportFile;
using data::TeibanKajuuRec;
using namespace slab;

namespace {

constexpr int kStandard = data::HoukouKbn::Hyoujun;
constexpr const char* kIrregular = "の不規則な形状を等分布荷重および三角形分布荷重に換算する";

bool limitState(const DesignData& d) { return d.SekkeiHouhou != data::SekkeiHouhouKbn::Kyoyou; }
bool h19LimitState(const DesignData& d) {
    return d.Kijun2007Sw == data::KijunKbn::H19 && d.SekkeiHouhou == data::SekkeiHouhouKbn::Genkai;
}

// Row gap of these two figures: four text heights of the load values.
int16_t rowGap(const DesignData& d, double s) { return cint(4 * cint(d.KajuuZuMoji * s) * s); }

// Step before a row: its extent above the base line when that exceeds the
// gap, else the gap (an Integer addition).
void gapOrExtent(SlabLoadFigure& fig, double extent, int16_t G) {
    if (extent > G)
        fig.step({extent});
    else
        fig.stepInt(G);
}

// A load factor: one decimal, or the decimals it is held with where one would
// round it (the loads take it as held).
std::string factor(double v) {
    const int decimals = data::KetaOfValue(v, 1);
    return decimals == 1 ? data::Format(v, "0.0") : data::formatFixed(v, decimals);
}

// The table blocks both states share after their heading: self-weight,
// footing, reaction, water at R.W.L, room and footing surcharges.
void writeStateTable(const DesignData& d, ReportFile& report, const loads::TeibanKajuuTi& ti,
                     int direction, const std::string& reactionLabel, int reactionInput,
                     const Array1<double, 0, 7>& roomSurcharge, int footingSurchargeCase) {
    writeSelfWeight(report, d, d.KihonJouken.SekisaiKajuu(data::ChouiKbn::HWL), ti);
    writeFooting(report, d, direction, umiRikuSides(d),
                 loads::footingSurcharge(d, data::FootingSekisaiCase::HWL, direction), ti);
    writeReaction(report, d, reactionLabel, umiRikuSides(d),
                  reactionOf(d.HanryokuData(reactionInput, kStandard)));
    writeWater(report, d, WaterLevel{"R.W.L", d.Hyoukou(data::HyoukouIchi::RWL)}, ti);
    writeRoomSurcharge(report, d, roomSurcharge);
    writeFootingSurcharge(report, d, direction, footingSurchargeCase);
}

}  // namespace

void Out_ZuTeibanEizoku(const DesignData& d, ReportFile& report,
                        const loads::TeibanKeisenganKajuu& k, int direction) {
    const bool limit = limitState(d);
    const bool h19 = h19LimitState(d);

    if (h19)
        writeHeading(report, "3行.pfm", 0, "永続状態", 1, "荷重の組み合わせ");
    else
        writeHeading(report, "3行.pfm", 0, "常  時", 1, "荷重の組み合わせ(設計荷重)");
    writeStateTable(d, report, k.ti, direction, d.JoujiName + " D0", data::TeibanCaseIchi::Joji,
                    d.JousaiTeibanJoji, data::FootingSekisaiCase::FootingJoji);
    const std::string ultimate = limit ? std::string("終局時") : d.JoujiName;
    writeConversion(report, d, k.W1, ultimate + kIrregular, direction);
    writeComparisons(report, d, k.W1d, ultimate + " " + kDesignAgainstReal, direction);
    if (limit) {
        writeConversion(report, d, k.W1s, std::string("使用時") + kIrregular, direction);
        writeComparisons(report, d, k.W1sd, std::string("使用時 ") + kDesignAgainstReal, direction);
    }

    // Labels and formula texts of the combined and design rows.
    std::string L0, L1, L2, L3, E[4];
    if (limit) {
        L0 = "合成荷重";
        L1 = " 終局時";
        L2 = h19 ? "永続状態" : "設計荷重";
        L3 = " 終局時";
        const auto& K = d.AnzenKeisuuK;
        E[0] =
            " " + factor(K.JojiTeiban_Jijuu) + "D+" + factor(K.JojiTeiban_TeibanHanryoku) + "D\\D0";
        E[1] = "+" + factor(K.JojiTeiban_Seisuiatsu) + "F+" + factor(K.JojiTeiban_Jousai) + "W";
        E[2] = " " + factor(K.JojiTeiban_JijuuS) + "D+" + factor(K.JojiTeiban_TeibanHanryokuS) +
               "D\\D0";
        E[3] = "+" + factor(K.JojiTeiban_SeisuiatsuS) + "F+" + factor(K.JojiTeiban_JousaiS) + "W";
    } else {
        L1 = "合成荷重";
        L3 = "設計荷重";
    }

    const auto& D = k.D;
    const auto& R = k.R1;
    const auto& F = k.F;
    const auto& Q = k.Q;
    const auto& Wu = k.W1;    // combined, ultimate
    const auto& Du = k.W1d;   // design, ultimate
    const auto& Ws = k.W1s;   // combined, serviceability
    const auto& Ds = k.W1sd;  // design, serviceability
    SlabLoadFigure fig(d, report, "KK底KJo" + std::to_string(direction) + ".pzk", 65, kStandard);
    const double s = fig.s();
    const int16_t G = rowGap(d, s);
    fig.title(300, h19 ? "永続状態" : "荷重図");
    fig.keyPlan();
    fig.step({fig.above(D), 200 * s});
    fig.row(D, PointLabels::Hidden, {"  自重", "積載荷重", "   Ｄ", ""});
    fig.step({500 * s});
    fig.row(R, PointLabels::Hidden, {d.JoujiName, "底版反力", "   Ｄ\\D0", ""});
    fig.step({fig.below(R), 400 * s});
    fig.row(F, PointLabels::Hidden, {"", " 静水圧", "   Ｆ", ""});
    fig.step({fig.above(Q), fig.load(k.ti.seisui), static_cast<double>(G)});
    fig.row(Q, PointLabels::Hidden, {"", "上載荷重", "   Ｗ", ""});
    fig.step({200 * s});
    // Each pair of formula texts is shown once: on the combined row when that
    // is drawn, else on the design row.
    if (Wu.TenSuu >= 0) {
        if (300 * s >= fig.above(Wu))
            fig.step({300 * s});
        else
            fig.step({fig.above(Wu)});
        fig.row(Wu, PointLabels::Hidden, {L0, L1, E[0], E[1]});
        fig.step({fig.below(Wu), 300 * s});
        E[0].clear();
        E[1].clear();
    }
    gapOrExtent(fig, fig.above(Du), G);
    fig.row(Du, PointLabels::Hidden, {L2, L3, E[0], E[1]});
    fig.step({fig.below(Du), 300 * s});
    if (limit) {
        if (Ws.TenSuu >= 0) {
            gapOrExtent(fig, fig.above(Ws), G);
            fig.row(Ws, PointLabels::Hidden, {L0, " 使用時", E[2], E[3]});
            fig.step({fig.below(Ws), 300 * s});
            E[2].clear();
            E[3].clear();
        }
        gapOrExtent(fig, fig.above(Ds), G);
        fig.row(Ds, PointLabels::Hidden, {L2, " 使用時", E[2], E[3]});
    }
    fig.finish();
}

void Out_ZuTeibanJishin(const DesignData& d, ReportFile& report,
                        const loads::TeibanKeisenganKajuu& k, int direction, JishinLevel level) {
    const bool limit = limitState(d);
    const bool level2 = level == JishinLevel::Level2;
    const int levelNo = static_cast<int>(level);
    std::string N = "地震時";
    if (d.L2JishinAri == 1) N = level2 ? "レベル２地震時" : "レベル１地震時";

    const TeibanKajuuRec& D = k.D;
    const TeibanKajuuRec& R = level2 ? k.R3 : k.R2;
    const TeibanKajuuRec& F = k.F;
    const TeibanKajuuRec& Q = k.Qe;
    const TeibanKajuuRec& Wc = level2 ? k.W3 : k.W2;
    const TeibanKajuuRec& Wd = level2 ? k.W3d : k.W2d;

    writeHeading(report, "4行.pfm", 1, N, 2, "荷重の組み合わせ(設計荷重)");
    writeStateTable(d, report, k.ti, direction, "地震時 R'",
                    level2 ? data::TeibanCaseIchi::Jishin2 : data::TeibanCaseIchi::Jishin1,
                    d.JousaiTeibanJishin, data::FootingSekisaiCase::FootingJishin);
    writeConversion(report, d, Wc, N + kIrregular, direction);
    if (!limit) {
        report.block("2行.pfm");
        report.field(0, "    設計荷重");
        report.field(1,
                     "      荷重は短期荷重と考え長期荷重(P=P/1.5)に換算したものを設計荷重とする");
    }
    // The design load (for the allowable-stress method the long-term one)
    // against its real loads.
    writeComparisons(report, d, Wd, N + " " + kDesignAgainstReal, direction);

    std::string E0, E1;
    if (limit) {
        const auto& K = d.AnzenKeisuuK;
        E0 = " " + factor(K.JishinTeiban_Jijuu) + "D+" + factor(K.JishinTeiban_JishinHanryoku) +
             "R'";
        E1 = "+" + factor(K.JishinTeiban_Seisuiatsu) + "F+" + factor(K.JishinTeiban_Jousai) + "W'";
    }

    SlabLoadFigure fig(d, report,
                       "KK底KJi" + std::to_string(direction) + std::to_string(levelNo) + ".pzk", 65,
                       kStandard);
    const double s = fig.s();
    const int16_t G = rowGap(d, s);
    fig.title(300, "荷重図");
    fig.keyPlan();
    fig.step({fig.above(D), static_cast<double>(G)});
    fig.row(D, PointLabels::Hidden, {"  自重", "積載荷重", "   Ｄ", ""});
    fig.stepInt(G);
    fig.stepInt(add(G, add(G, G)));
    fig.row(R, PointLabels::Hidden, {" " + N, "底版反力", "   Ｒ’", ""});
    fig.step({fig.below(R), 2.0 * G});
    fig.row(F, PointLabels::Hidden, {"", " 静水圧", "   Ｆ", ""});
    fig.step({fig.above(Q), fig.load(k.ti.seisui), static_cast<double>(G)});
    fig.row(Q, PointLabels::Hidden, {"", "上載荷重", "   Ｗ’", ""});
    // The level difference R.W.L − L.W.L spaces the combined rows.
    fig.step({fig.load(k.zanryuuSuiSa), static_cast<double>(G)});
    fig.step({1.5 * G});
    if (Wc.TenSuu >= 0) {
        gapOrExtent(fig, fig.above(Wc), G);
        fig.row(Wc, PointLabels::Hidden, {"合成荷重", " " + N, E0, E1});
        fig.step({fig.below(Wc), static_cast<double>(G)});
        E0.clear();
        E1.clear();
    }
    gapOrExtent(fig, fig.above(Wd), G);
    if (!limit && !level2) E0 = "(長期荷重に換算)";
    fig.row(Wd, PointLabels::Hidden, {"設計荷重", " " + N, E0, E1});
    fig.finish();
}

}  // namespace zuv::figures
