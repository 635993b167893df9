// Tables and figures of one bottom-slab load case: the wave case of the
// allowable-stress method (R' + U + F + D), and the three steps of a
// limit-state wave case or an allowable-stress calm case (permanent load D0,
// reaction change ΔR, combined and design load W).
#include <optional>
#include <string>

#include "figures/bottom_slab/slab_figure_frame.h"
#include "figures/bottom_slab/slab_load_figures.h"
#include "figures/bottom_slab/slab_load_tables.h"
#include "loads/slab_combinations.h"
#include "loads/slab_components.h"
#include "platform/runtime_error.h"

namespace zuv::figures {

using data::DesignData;
using data::ReportFile;
using namespace slab;

namespace {

constexpr const char* kCombinedNote =
    "合成荷重の不規則な形状を等分布荷重および三角形分布荷重に換算する";

void checkCase(int loadCase, int last) {
    if (loadCase < 0 || loadCase > last)
        throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                           "底版荷重図: 荷重ケース " + std::to_string(loadCase) + " は 0～" +
                               std::to_string(last) + " の範囲外です");
}

std::string levelName(const DesignData& d, int level) {
    switch (level) {
        case 1: return "H.W.L";
        case 2: return "L.W.L";
        case 3: return d.KihonJouken.NiniChouiName;
        default: return "予備";
    }
}

// "波の山 H.W.L" ... "波の谷 予備" of the wave cases 1..16 (9..16 repeat 1..8).
std::string waveName(const DesignData& d, int loadCase) {
    const int k = (loadCase - 1) % 8;
    return std::string(k < 4 ? "波の山 " : "波の谷 ") + levelName(d, k % 4 + 1);
}

// The case names of the allowable-stress wave table (cases 1..8).
std::string haroCaseName(const DesignData& d, int loadCase) {
    checkCase(loadCase, 8);
    return loadCase == 0 ? std::string() : waveName(d, loadCase);
}

// The limit-state case names: "終局時 " or "使用時 " and the wave name of the
// cases 1..16; the other entries of the list (0, 17..20) are empty.
std::string limitCaseName(const DesignData& d, int loadCase) {
    checkCase(loadCase, 20);
    if (loadCase < 1 || loadCase > 16) return {};
    return std::string(loadCase <= 8 ? "終局時 " : "使用時 ") + waveName(d, loadCase);
}

std::string num(int v) { return std::to_string(v); }

std::optional<double> roomSurcharge(const DesignData& d, int level) {
    if (level == kSpareLevel) return std::nullopt;
    return d.KihonJouken.SekisaiKajuu(level);
}

std::optional<std::array<double, 5>> caseFootingSurcharge(const DesignData& d, int level,
                                                          int direction) {
    if (level == kSpareLevel) return std::nullopt;
    return loads::footingSurcharge(d, level, direction);
}

// Whether two load records draw the same row: the same break point and the
// same values, shapes and labels at every end of every segment.
bool drawnAlike(const DesignData& d, const data::TeibanKajuuRec& a, const data::TeibanKajuuRec& b,
                int direction) {
    if (a.TenSuu != b.TenSuu) return false;
    for (int i = 0; i <= roomCount(d, direction) + 1; ++i) {
        const auto &p = a.Ten(i), &q = b.Ten(i);
        if (a.Bunkatsu(i) != b.Bunkatsu(i) || !(p.X == q.X) || !(p.Chi == q.Chi) ||
            !(p.Moto == q.Moto) || !(p.Mei1 == q.Mei1) || !(p.Mei2 == q.Mei2))
            return false;
    }
    return true;
}

}  // namespace

void Out_ZuTeibanHaro(const DesignData& d, ReportFile& report, const loads::TeibanKumiaiKajuu& k,
                      int loadCase, int direction) {
    const std::string name = haroCaseName(d, loadCase);
    const int level = caseLevel(loadCase);

    writeHeading(report, "4行.pfm", 1, name, 2, "荷重の組み合わせ(設計荷重)");
    writeReaction(report, d, "R", reactionSides(d, direction),
                  reactionOf(d.HanryokuData(loadCase, direction)));
    writeUplift(report, d, d.Youatsu(loadCase, direction));
    writeWater(report, d, caseWaterLevel(d, level), k.ti);
    writeSelfWeight(report, d, roomSurcharge(d, level), k.ti);
    writeFooting(report, d, direction, kouzouSides(d), caseFootingSurcharge(d, level, direction),
                 k.ti);
    writeConversion(report, d, k.Wc, kCombinedNote, direction);
    writeComparisons(report, d, k.W, kDesignAgainstReal, direction);

    const auto& R = k.Rw;
    const auto& U = k.U;
    const auto& F = k.F;
    const auto& D = k.D;
    const auto& Wc = k.Wc;
    const auto& W = k.W;
    SlabLoadFigure fig(d, report, "KB底W" + num(loadCase) + num(direction) + ".pzk", 65, direction);
    const double s = fig.s();
    fig.title(300, "荷重図");
    fig.keyPlan();
    fig.step({400 * s});
    fig.row(R, PointLabels::Hidden, {"", "底版反力", "   Ｒ", ""});
    fig.step({fig.below(R), 400 * s});
    fig.step({fig.above(U)});
    fig.row(U, PointLabels::Hidden, {"", " 揚圧力", "   Ｕ", ""});
    fig.step({fig.below(U), 400 * s});
    fig.row(F, PointLabels::Hidden, {"", " 静水圧", "   Ｆ", ""});
    // F reaches the hydrostatic pressure below its base line.
    fig.step({fig.above(D), fig.load(k.ti.seisui), 200 * s});
    fig.row(D, PointLabels::Hidden, {"  自重", "積載荷重", "   Ｄ ", ""});
    fig.step({fig.above(Wc), 450 * s});
    fig.row(Wc, PointLabels::Hidden, {"", "合成荷重", "Ｗ'=Ｒ+Ｕ+Ｆ+Ｄ", ""});
    fig.step({fig.above(W), fig.below(Wc), 400 * s});
    fig.row(W, PointLabels::Shown, {"", "設計荷重", "   Ｗ", ""});
    fig.finish();
}

void Out_ZuTeibanEikyuu(const DesignData& d, ReportFile& report, const loads::TeibanKumiaiKajuu& k,
                        int loadCase, int direction, PermanentLoad role) {
    checkCase(loadCase, 20);
    std::string name;
    if (d.SekkeiHouhou != data::SekkeiHouhouKbn::Kyoyou)
        name = limitCaseName(d, loadCase);
    else if (loadCase >= 17 && loadCase <= 19)
        name = "静穏時 " + levelName(d, loadCase - 16);
    const int level = caseLevel(loadCase);
    const bool designLoad = role == PermanentLoad::DesignLoad;

    writeHeading(report, "3行.pfm", 0, name, 1,
                 designLoad ? "荷重の組み合わせ(設計荷重)" : "荷重の組み合わせ(永久荷重時)");
    writeSelfWeight(report, d, roomSurcharge(d, level), k.ti);
    writeFooting(report, d, direction, kouzouSides(d), caseFootingSurcharge(d, level, direction),
                 k.ti);
    writeWater(report, d, caseWaterLevel(d, level), k.ti);
    // The calm-state reaction of the case's tide level (inputs 17..19).
    std::optional<ReactionInput> calm;
    if (level != kSpareLevel)
        calm = reactionOf(d.HanryokuData(data::TeibanCaseIchi::Seion + level, direction));
    writeReaction(report, d, "静穏時 R", reactionSides(d, direction), calm);
    // P is the calm state's design load: of the allowable-stress calm cases,
    // and of the limit state kept from the crest cases 1 to 3 (one a level).
    // Its comparison with the real loads and its row in the figure read the
    // one record.
    const auto& P = k.P;
    if (loadCase <= 3 || loadCase >= 17)
        writeComparisons(report, d, P, kDesignAgainstReal, direction);

    const auto& D = k.D;
    const auto& F = k.F;
    const auto& R = k.R;
    const auto& D0 = k.D0;
    SlabLoadFigure fig(d, report, "KD0" + num(loadCase) + num(direction) + ".pzk", 46, direction);
    const double s = fig.s();
    const int16_t g = cint(500 * s);
    fig.title(300, "荷重図");
    fig.keyPlan();
    fig.step({fig.above(D), 200 * s});
    fig.row(D, PointLabels::Hidden, {"  自重", "積載荷重", "   Ｄ ", ""});
    fig.stepInt(g);
    fig.row(F, PointLabels::Hidden, {"", " 静水圧", "   Ｆ", ""});
    fig.step({fig.load(k.ti.seisui), 400 * s});
    fig.row(R, PointLabels::Hidden, {" 静穏時", "底版反力", "   Ｒ ", ""});
    fig.step({fig.below(R), static_cast<double>(g)});
    // The row named 設計荷重 draws the load the member design takes: D0
    // itself where the design takes it as it stands, else (the calm reaction
    // ending inside a span, whose load the design takes converted) D0 as the
    // combined load and the design load in a row of its own under it.
    const bool ownRow = designLoad && !drawnAlike(d, D0, P, direction);
    fig.row(D0, PointLabels::Hidden,
            {" 永久荷重", designLoad && !ownRow ? "（設計荷重）" : "（合成荷重）",
             "Ｄ\\D0=Ｄ+Ｆ+Ｒ", ""});
    if (ownRow) {
        fig.step({fig.below(D0), fig.above(P), 400 * s});
        fig.row(P, PointLabels::Hidden, {"", "設計荷重", "  Ｄ\\D0", ""});
    }
    fig.finish();
}

void Out_ZuTeibanDeltaR(const DesignData& d, ReportFile& report, const loads::TeibanKumiaiKajuu& k,
                        int loadCase, int direction) {
    const std::string name = limitCaseName(d, loadCase);
    writeHeading(report, "4行.pfm", 1, name, 2, "荷重の組み合わせ(底版反力)");
    writeReaction(report, d, "波浪時 R '", reactionSides(d, direction),
                  reactionOf(d.HanryokuData(loadCase, direction)));
    // The derivation of the conversion of ΔR' where the wave's reaction
    // ends; where the calm reaction ends, ΔR' is not converted on its own
    // (the design load of that span is converted once).
    if (k.dRw.TenSuu != k.R.TenSuu)
        writeConversion(report, d, k.dRw,
                        "ΔＲの不規則な形状を等分布荷重および三角形分布荷重に換算する", direction);

    const auto& R = k.R;
    const auto& Rw = k.Rw;
    const auto& dRw = k.dRw;
    const auto& dR = k.dR;
    SlabLoadFigure fig(d, report, "KDR" + num(loadCase) + num(direction) + ".pzk", 46, direction);
    const double s = fig.s();
    fig.title(300, "荷重図");
    fig.keyPlan();
    fig.step({400 * s});
    fig.row(R, PointLabels::Hidden, {" 静穏時", "底版反力", "   Ｒ ", ""});
    fig.step({fig.below(R), 400 * s});
    fig.row(Rw, PointLabels::Hidden, {" 波浪時", "底版反力", "   Ｒ’", ""});
    fig.step({fig.above(dRw), fig.below(Rw), 300 * s});
    fig.row(dRw, PointLabels::Hidden, {"底版反力", " 変動分", "ΔＲ’=Ｒ’-Ｒ", ""});
    fig.step({fig.above(dR), fig.below(dRw), 300 * s});
    fig.row(dR, PointLabels::Hidden, {"", "底版反力", "  ΔＲ", ""});
    fig.finish();
}

void Out_ZuTeibanW(const DesignData& d, ReportFile& report, const loads::TeibanKumiaiKajuu& k,
                   int loadCase, int direction) {
    const std::string name = limitCaseName(d, loadCase);
    // The permanent load as W' and W take it at each point: D0 with the
    // break of the calm reaction, beside ΔR and W' broken at the same span.
    const auto& D0 = k.D0;
    const auto& dR = k.dR;
    const auto& U = k.U;
    const auto& Wc = k.Wc;
    const auto& W = k.W;
    // Each span whose design load was compared with its real loads (a
    // reaction ends in it, or its factors change inside it): the comparison.
    writeComparisons(report, d, W, kDesignAgainstReal, direction);
    SlabLoadFigure fig(d, report, "KBW" + num(loadCase) + num(direction) + ".pzk", 65, direction);
    const double s = fig.s();
    fig.title(200, name);
    fig.title(cint(100 * s + 200), "荷重の組み合わせ(設計荷重)");
    fig.keyPlan();
    fig.step({fig.above(D0), 400 * s});
    fig.row(D0, PointLabels::Hidden, {"", "永久荷重", "  Ｄ\\D0", ""});
    fig.step({fig.above(dR), fig.below(D0), 400 * s});
    fig.row(dR, PointLabels::Hidden, {"", "底版反力", "  ΔＲ", ""});
    fig.step({fig.above(U), fig.below(dR), 400 * s});
    fig.row(U, PointLabels::Hidden, {"", " 揚圧力", "   Ｕ", ""});
    fig.step({fig.above(Wc), fig.below(U), 400 * s});
    fig.row(Wc, PointLabels::Hidden, {"", "合成荷重", "Ｗ=Ｄ\\D0+ΔＲ+Ｕ", ""});
    fig.step({fig.above(W), fig.below(Wc), 850 * s});
    fig.row(W, PointLabels::Shown, {"", "設計荷重", "   Ｗ", ""});
    fig.finish();
}

}  // namespace zuv::figures
