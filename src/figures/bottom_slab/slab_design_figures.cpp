// Figures of the adopted bottom-slab design loads (no table): the design load
// of every verified case of a state with the adopted downward and upward
// loads, the floating and persistent states of the H19 limit-state method,
// part 1 and part 2 of a design-load set, and the serviceability state of the
// compression-stress check.
#include <cmath>
#include <string>

#include "figures/bottom_slab/slab_figure_frame.h"
#include "figures/bottom_slab/slab_load_figures.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"

namespace zuv::figures {

using data::DesignData;
using data::ReportFile;
using data::TeibanKajuuRec;
using namespace slab;
namespace C = data::TeibanCaseIchi;
namespace J = data::JoutaiKbn;

namespace {

using AdoptedParts = loads::AdoptedSlabLoads;

// The adopted parts of design-load set `set` (JoutaiKbn) among the slab
// records of check direction `direction`.
AdoptedParts adoptedParts(const DesignData& d, const TeibanKajuuKiroku& records, int direction,
                          int set) {
    const auto joutai = static_cast<int16_t>(set);
    // designLoad raises the error of a direction other than 0 or 1.
    designLoad(d, records, direction, data::TeibanSekkeiKiroku(joutai, data::SekkeiKajuuBu::Ue1));
    return loads::adoptedSlabLoads(records, joutai);
}

bool floatingRows(const DesignData& d) {
    return d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeiban) > 0.0001 &&
           d.Kijun2007Sw == data::KijunKbn::H19 && d.SekkeiHouhou == data::SekkeiHouhouKbn::Genkai;
}

// The part labels of a set: a part 1 is called " その１" only when the part 2
// of the same direction exists.
struct PartLabels {
    std::string L0 = "設計荷重", L1, L2, L3 = " その２";
};
PartLabels partLabels(const AdoptedParts& a) {
    PartLabels p;
    if (std::fabs(a.downB.MinChi) > 0.0001) p.L1 = " その１";
    if (a.upB.MaxChi > 0.0001) p.L2 = " その１";
    return p;
}

bool hasDownward(const TeibanKajuuRec& r) { return std::fabs(r.MinChi) > 0.0001; }
bool hasUpward(const TeibanKajuuRec& r) { return std::fabs(r.MaxChi) > 0.0001; }

// A row of the floating, persistent and serviceability figures: 400 units
// clear of the row above, its own extent below.
void spacedRow(SlabLoadFigure& fig, const TeibanKajuuRec& r, const RowCaptions& c) {
    fig.step({fig.above(r), 400 * fig.s()});
    fig.row(r, PointLabels::Hidden, c);
    fig.step({fig.below(r)});
}

// The spaced rows of the adopted parts that carry load: downward part 1 and
// part 2, then upward part 1 and part 2. `captions`(downward, label) gives a
// row's captions.
template <class Captions>
void adoptedRows(SlabLoadFigure& fig, const AdoptedParts& a, const PartLabels& p,
                 Captions captions) {
    if (hasDownward(a.downA)) spacedRow(fig, a.downA, captions(true, p.L1));
    if (hasDownward(a.downB)) spacedRow(fig, a.downB, captions(true, p.L3));
    if (hasUpward(a.upA)) spacedRow(fig, a.upA, captions(false, p.L2));
    if (hasUpward(a.upB)) spacedRow(fig, a.upB, captions(false, p.L3));
}

}  // namespace

void Out_ZuTeibanSekkeiKajuu(const DesignData& d, ReportFile& report,
                             const TeibanKajuuKiroku& records, int joutai, int direction) {
    const int p = joutai;
    const auto E = [&](int element) -> const TeibanKajuuRec& {
        return designLoad(d, records, direction, element);
    };
    const std::string stateName = p == data::JoutaiKbn::Syuukyoku ? "終局時" : "使用時";
    const std::string nini = d.KihonJouken.NiniChouiName;
    const std::string levelName[4] = {"", "H.W.L", "L.W.L", nini};
    const auto verified = [&](int k) {
        if (k == 3 && nini.empty()) return false;
        return d.KentouChoui(p == 1 ? k : k + 4, direction) == 1;
    };

    SlabLoadFigure fig(
        d, report,
        std::string(p == 1 ? "KB底Bo終" : "KB底Bo使") + std::to_string(direction) + ".pzk", 65,
        direction);
    const double s = fig.s();
    const int16_t h = cint(d.KajuuZuMoji * s);
    const int16_t G = cint(3 * h * s);
    fig.title(200, "設計荷重");
    if (d.SekkeiHouhou != data::SekkeiHouhouKbn::Kyoyou)
        fig.title(cint(100 * s + 200), stateName + "(設計荷重)");
    fig.keyPlan();
    fig.stepInt(G);

    // Around each case row: the row's extent above its base line or the gap
    // before it, its extent below and the gap after it.
    const auto caseRow = [&](const TeibanKajuuRec& r, std::string_view t2, std::string_view t3) {
        const double e = fig.above(r);
        if (e > G)
            fig.step({e});
        else
            fig.stepInt(G);
        fig.row(r, PointLabels::Hidden, {"", t2, t3, ""});
        fig.step({fig.below(r), static_cast<double>(G)});
    };
    if (floatingRows(d)) caseRow(E(p == 1 ? C::Fuyuu : C::FuyuuSiyou), "浮遊時", "");
    if (d.SekkeiHouhou == data::SekkeiHouhouKbn::Kyoyou && d.SeionKentouSw == 1)
        for (int k = 1; k <= 3; ++k)
            if ((k != 3 || !nini.empty()) && d.KentouChoui(k, direction) == 1)
                caseRow(E(C::Seion + k), "静穏時", levelName[k]);
    for (int k = 1; k <= 3; ++k)
        if (verified(k)) caseRow(E(8 * (p - 1) + k), "波の山", levelName[k]);
    for (int k = 1; k <= 3; ++k)
        if (verified(k)) caseRow(E(8 * (p - 1) + 4 + k), "波の谷", levelName[k]);

    // The adopted loads, unless part 1 and part 2 follow in a figure of their
    // own (a breakwater with a named tide level, or the adoption by span
    // side).
    const bool partsApart = (!nini.empty() && d.Kouzou == data::KouzouKbn::Bouhatei) ||
                            d.TeibanKajuuSaiyou == data::KajuuSaiyouKbn::KataMax;
    if (!partsApart) {
        const AdoptedParts a = adoptedParts(d, records, direction, p);
        const auto& dn = a.downA;
        const auto& up = a.upA;
        const double e = fig.above(dn);
        if (e > G)
            fig.step({e});
        else
            fig.stepInt(G);
        fig.row(dn, PointLabels::Hidden, {"", " 下向き", "設計荷重", ""});
        fig.step({500 * s});
        fig.row(up, PointLabels::Hidden, {"", " 上向き", "設計荷重", ""});
    }
    fig.finish();
}

void Out_ZuTeibanFuyuuEizoku(const DesignData& d, ReportFile& report,
                             const loads::TeibanKeisenganKajuu& k, const TeibanKajuuKiroku& records,
                             int direction) {
    const AdoptedParts ultimate = adoptedParts(d, records, direction, J::Syuukyoku);
    const AdoptedParts crackWidth = adoptedParts(d, records, direction, J::Siyou);
    const bool floating = floatingRows(d);
    const auto E = [&](int element) -> const TeibanKajuuRec& {
        return designLoad(d, records, direction, element);
    };

    SlabLoadFigure fig(d, report, "KK底EZ" + std::to_string(direction) + ".pzk", 65, direction);
    fig.title(200, "設計荷重");
    fig.title(300, "浮遊時、永続状態");
    fig.keyPlan();
    if (floating) spacedRow(fig, E(C::Fuyuu), {"", "終局時", "浮遊時", ""});
    spacedRow(fig, k.W1d, {"", "終局時", "永続状態", ""});
    adoptedRows(fig, ultimate, partLabels(ultimate), [](bool down, std::string_view label) {
        return RowCaptions{"設計荷重", "終局時", down ? "下向き" : "上向き", label};
    });
    if (floating) spacedRow(fig, E(C::FuyuuSiyou), {"", "使用時", "浮遊時", ""});
    spacedRow(fig, k.W1sd, {"", "設計荷重", "使用時(圧縮応力)", ""});
    adoptedRows(fig, crackWidth, partLabels(crackWidth), [](bool down, std::string_view label) {
        return RowCaptions{"設計荷重", "使用時(ひび割れ)", down ? "下向き" : "上向き", label};
    });
    fig.finish();
}

void Out_ZuTeibanSono12(DesignData& d, ReportFile& report, const TeibanKajuuKiroku& records,
                        int set, int direction) {
    const AdoptedParts a = adoptedParts(d, records, direction, set);
    const PartLabels p = partLabels(a);
    const auto& d1 = a.downA;
    const auto& d2 = a.downB;
    const auto& u1 = a.upA;
    const auto& u2 = a.upB;

    // The documented name for the first drawing of a set and direction in a
    // calculation; a repeat gets its own file so that the first reference
    // line keeps showing the first drawing.
    int16_t& drawn = d.ZuKaisuuSono12(set, direction);
    std::string name = "KK底" + std::to_string(set) + std::to_string(direction);
    if (drawn > 0) name += "_" + std::to_string(drawn + 1);
    name += ".pzk";

    SlabLoadFigure fig(d, report, name, 65, direction);
    const double s = fig.s();
    const int16_t h7 = cint(700 * s);
    fig.title(200, p.L0);
    fig.keyPlan();
    fig.stepInt(h7);
    // The downward rows stand a fixed step apart whatever their values.
    fig.row(d1, PointLabels::Hidden, {"", " 下向き", "設計荷重", p.L1});
    fig.stepInt(h7);
    if (hasDownward(d2)) {
        fig.row(d2, PointLabels::Hidden, {"", " 下向き", "設計荷重", p.L3});
        fig.stepInt(h7);
    }
    fig.row(u1, PointLabels::Hidden, {"", " 上向き", "設計荷重", p.L2});
    fig.step({fig.load(std::fabs(u1.MaxChi)), static_cast<double>(h7)});
    if (u2.MaxChi > 0.0001) fig.row(u2, PointLabels::Hidden, {"", " 上向き", "設計荷重", p.L3});
    fig.finish();
    drawn = zuv::checkedInt16(static_cast<long long>(drawn) + 1);
}

void Out_ZuTeibanSiyou(const DesignData& d, ReportFile& report, const TeibanKajuuKiroku& records,
                       int direction) {
    const AdoptedParts a = adoptedParts(d, records, direction, J::SiyouAsshuku);
    const PartLabels p = partLabels(a);
    const auto E = [&](int element) -> const TeibanKajuuRec& {
        return designLoad(d, records, direction, element);
    };
    const std::string& nini = d.KihonJouken.NiniChouiName;

    SlabLoadFigure fig(d, report, "K3底" + std::to_string(direction) + ".pzk", 65, direction);
    fig.title(200, p.L0);
    fig.title(300, "使用時(圧縮応力)");
    fig.keyPlan();
    spacedRow(fig, E(C::Seion + data::ChouiKbn::HWL), {"", "静穏時", "H.W.L", ""});
    spacedRow(fig, E(C::Seion + data::ChouiKbn::LWL), {"", "静穏時", "L.W.L", ""});
    if (!nini.empty()) spacedRow(fig, E(C::Seion + data::ChouiKbn::Nini), {"", "静穏時", nini, ""});
    adoptedRows(fig, a, p, [](bool down, std::string_view label) {
        return RowCaptions{"", down ? " 下向き" : " 上向き", "設計荷重", label};
    });
    fig.finish();
}

}  // namespace zuv::figures
