// The bottom slab and footing of the completed state in the design-load
// report of the limit-state method. The load subsystem derives the load
// combinations of every state; this section draws them, adopts the governing
// upward and downward design loads point by point and stores them in the
// records the member forces read, `TeibanSekkeiKiroku(state, part)` of
// `TeibanKajuu` (the section normal to the face line) and, for a
// breakwater-head caisson, of `TeibanKajuuTei` (parallel to it), part
// `Ue1`/`Ue2` upward and `Shita1`/`Shita2` downward (first, second adopted
// case):
//
//   Syuukyoku      ultimate
//   Siyou          serviceability (crack width)
//   Jishin         quay wall: earthquake
//   SiyouAsshuku   quay wall under H19: the serviceability design load of
//                  the persistent state, upward and downward (part 1 only);
//                  breakwater under H19: the calm state
//
// A breakwater also keeps its wave cases in records 1 to 16 (the floating
// state in `TeibanCaseIchi::Fuyuu` and `FuyuuSiyou`) and the persistent
// component of the ultimate cases in the calm-state records
// `TeibanCaseIchi::Seion` + tide level.
#include <cmath>
#include <string>
#include <vector>

#include "data/room_layout.h"
#include "design/allowable_stress/k2_loads.h"
#include "design/limit_state/k2_design_loads.h"
#include "loads/side_wall_loads.h"
#include "loads/slab_combinations.h"
#include "loads/slab_load_points.h"

namespace zuv::design {

using data::DesignData;
using data::ReportFile;
using data::TeibanKajuuRec;
using loads::TeibanKajuuKiroku;
namespace J = data::JoutaiKbn;
namespace Bu = data::SekkeiKajuuBu;
namespace C = data::TeibanCaseIchi;
namespace K = data::TeibanKirokuIchi;

namespace {

bool h19(const DesignData& d) {
    return d.Kijun2007Sw == data::KijunKbn::H19 && d.SekkeiHouhou == data::SekkeiHouhouKbn::Genkai;
}

bool withFooting(const DesignData& d) { return d.FootingData(0).Kbn != data::FootingKbn::Nashi; }

// The running adopted pair of one sign at one point: values at the two ends
// of the segment and the label of the first and of the second adopted case.
// Stores the adopted pair of one point into the first record or, for the
// second case of the per-side rule, into the record after it.
void storeAdopted(const DesignData& d, const loads::TeibanSaiyou& p, TeibanKajuuRec& first,
                  TeibanKajuuRec& second, int k) {
    auto put = [k](TeibanKajuuRec& rec, double a, double b, const std::string& label) {
        rec.Ten(k).Chi(0) = a;
        rec.Ten(k).Chi(1) = b;
        rec.Ten(k).Mei = label;
    };
    put(first, p.left1, p.right1, p.label1);
    if (d.TeibanKajuuSaiyou != data::KajuuSaiyouKbn::KataMax) return;
    if (std::fabs(p.left2 - p.left1) <= 0.0001 && std::fabs(p.right2 - p.right1) <= 0.0001) return;
    // A first case that loads neither end gives its place to the second.
    if (std::fabs(p.left1) < 0.0001 && std::fabs(p.right1) < 0.0001)
        put(first, p.left2, p.right2, p.label2);
    else
        put(second, p.left2, p.right2, p.label2);
}

constexpr int kiroku(int16_t joutai, int16_t bu) { return data::TeibanSekkeiKiroku(joutai, bu); }

// The extremes of the adopted design loads of the states `first` to `last`.
void extremes(const DesignData& d, TeibanKajuuKiroku& rec, int16_t first, int16_t last,
              int direction) {
    for (int i = kiroku(first, Bu::Ue1); i <= kiroku(last, Bu::Shita2); ++i)
        loads::Cal_KajuuBunriMaxMin(d, rec(i), direction);
}

// The upward and the downward part of `load` as the adopted part 1 of state
// `joutai`, the one load governing both signs.
void adoptOne(const DesignData& d, TeibanKajuuKiroku& rec, int16_t joutai,
              const TeibanKajuuRec& load, int direction) {
    rec(kiroku(joutai, Bu::Ue1)) =
        loads::Cal_KajuuBunri(d, load, loads::KajuuMuki::Uwamuki, direction);
    rec(kiroku(joutai, Bu::Shita1)) =
        loads::Cal_KajuuBunri(d, load, loads::KajuuMuki::Shitamuki, direction);
}

// The names of the breakwater's slab cases ("short:long").
void setCaseNames(DesignData& d) {
    const std::string nini = d.KihonJouken.NiniChouiName;
    auto& t = d.TeibanJoutaiName;
    t(1) = "山HWL:波の山H.W.L時";
    t(2) = "山LWL:波の山L.W.L時";
    t(3) = "山任意:波の山" + nini + "時";
    t(4) = "";
    t(5) = "谷HWL:波の谷H.W.L時";
    t(6) = "谷LWL:波の谷L.W.L時";
    t(7) = "谷任意:波の谷" + nini + "時";
    t(8) = "浮遊時:浮遊時";
    for (int i = 9; i <= C::FuyuuSiyou; ++i) t(i) = t(i - 8);
    t(17) = "静HWL:静穏時H.W.L時";
    t(18) = "静LWL:静穏時L.W.L時";
    t(19) = "静任意:静穏時" + nini + "時";
}

// The candidate of case i with its short and long name; no names when the
// text has no ":" or when the loads are adopted per position.
TeibanKouho namedCase(const DesignData& d, const TeibanKajuuRec& record, int i) {
    TeibanKouho c{&record, "", ""};
    const std::string& text = d.TeibanJoutaiName(i);
    const auto colon = text.find(':');
    if (colon == std::string::npos || d.TeibanKajuuSaiyou == data::KajuuSaiyouKbn::IchiMax)
        return c;
    c.shortName = text.substr(0, colon);
    c.longName = text.substr(colon + 1);
    return c;
}

void quayWall(DesignData& d, ReportFile& r, K2Figures& figures) {
    constexpr int dir = 0;
    const K2TeibanKajuu t = Cal_K2TeibanKeisengan(d);
    Set_K2TeibanKajuu(d, t);
    const loads::TeibanKeisenganKajuu& k = *t.keisengan;
    figures.teibanEizoku(d, r, k, dir);
    if (h19(d)) figures.teibanFuyuuEizoku(d, r, k, t.records, dir);
    figures.teibanJishin(d, r, k, dir, 0);
    if (d.L2JishinAri > 0) {
        figures.teibanJishin(d, r, k, dir, 1);
        figures.teibanSono12(d, r, t.records, J::Jishin, dir);
    }
}

// The records of a direction from their templates.
TeibanKajuuKiroku templates(const DesignData& d, int dir) {
    TeibanKajuuKiroku rec = dir == 0 ? d.TeibanKajuu : d.TeibanKajuuTei;
    for (int i = K::CaseFirst; i <= K::Last; ++i)
        rec(i) = dir == 0 ? d.TeibanKajuuHina : d.TeibanKajuuHinaTei;
    return rec;
}

// One direction of a breakwater: each verified wave case derived and drawn,
// then the adopted design loads stored and drawn.
void breakwaterDirection(DesignData& d, ReportFile& r, K2Figures& figures, int dir) {
    TeibanKajuuKiroku cases = templates(d, dir);
    for (int a = 1; a <= 15; ++a) {
        if (!breakwaterCaseVerified(d, a, dir)) continue;
        loads::Cal_TeibanKajuu(d, a, dir);
        const loads::TeibanKumiaiKajuu k = loads::Get_TeibanKumiaiKajuu(d, dir);
        figures.teibanEikyuu(d, r, k, a, dir);
        figures.teibanDeltaR(d, r, k, a, dir);
        figures.teibanW(d, r, k, a, dir);
        cases(a) = k.W;
        // The ultimate crests 1 to 3 stand at the tide levels 1 to 3; their
        // permanent load is the calm state of that level.
        if (a <= data::ChouiKbn::Nini) cases(C::Seion + a) = d.TeibanEizokuKajuu;
    }
    const K2TeibanKajuu t = Sel_K2TeibanBouhatei(d, cases, dir);
    Set_K2TeibanKajuu(d, t);

    const bool nini = !d.KihonJouken.NiniChouiName.empty();
    for (int16_t state : {J::Syuukyoku, J::Siyou}) {
        figures.teibanSekkeiKajuu(d, r, t.records, state, dir);
        if (nini || d.TeibanKajuuSaiyou == data::KajuuSaiyouKbn::KataMax)
            figures.teibanSono12(d, r, t.records, state, dir);
    }
    if (h19(d)) figures.teibanSiyou(d, r, t.records, dir);
}

}  // namespace

void Sel_TeibanKajuuTen(const DesignData& d, const std::vector<TeibanKouho>& group,
                        TeibanKajuuKiroku& rec, int16_t joutai, int direction) {
    const int up = kiroku(joutai, Bu::Ue1), down = kiroku(joutai, Bu::Shita1);
    const int n = data::Get_Shitsusuu(d, direction);
    std::vector<TeibanKajuuRec> upward(group.size()), downward(group.size());
    for (std::size_t c = 0; c < group.size(); ++c) {
        upward[c] =
            loads::Cal_KajuuBunri(d, *group[c].record, loads::KajuuMuki::Uwamuki, direction);
        downward[c] =
            loads::Cal_KajuuBunri(d, *group[c].record, loads::KajuuMuki::Shitamuki, direction);
    }
    for (int k = 0; k <= n + 1; ++k) {
        loads::TeibanSaiyou u, w;
        for (std::size_t c = 0; c < group.size(); ++c) {
            const auto& cu = upward[c].Ten(k);
            u = loads::Sel_TeibanKajuu(u, cu.Chi(0), cu.Chi(1), group[c].shortName,
                                       group[c].longName, d.TeibanKajuuSaiyou,
                                       loads::KajuuMuki::Uwamuki);
            const auto& cd = downward[c].Ten(k);
            w = loads::Sel_TeibanKajuu(w, cd.Chi(0), cd.Chi(1), group[c].shortName,
                                       group[c].longName, d.TeibanKajuuSaiyou,
                                       loads::KajuuMuki::Shitamuki);
        }
        storeAdopted(d, u, rec(up), rec(kiroku(joutai, Bu::Ue2)), k);
        storeAdopted(d, w, rec(down), rec(kiroku(joutai, Bu::Shita2)), k);
    }
}

bool breakwaterCaseVerified(const DesignData& d, int a, int direction) {
    if (a < 1 || a > 15 || a == 4 || a == 8 || a == 12) return false;  // spare cases, floating
    const int tide = a <= 3 ? a : (a <= 11 ? a - 4 : a - 8);
    if (d.KentouChoui(tide, direction) != 1) return false;
    const bool nini = !d.KihonJouken.NiniChouiName.empty();
    return !((a == 3 || a == 7 || a == 11 || a == 15) && !nini);
}

K2TeibanKajuu Cal_K2TeibanKeisengan(DesignData& d) {
    constexpr int dir = 0;
    K2TeibanKajuu t{dir, templates(d, dir), std::nullopt};
    TeibanKajuuKiroku& rec = t.records;
    const int n = data::Get_Shitsusuu(d, dir);
    loads::Set_TeibanKajuu(d, dir);
    const loads::TeibanKeisenganKajuu& k = t.keisengan.emplace(loads::Get_TeibanKeisenganKajuu(d));

    if (h19(d)) {
        loads::Set_FuyuuKajuu(d, d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeiban),
                              rec(C::Fuyuu), dir);
        loads::Set_FuyuuKajuu(d, d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeibanSiyou),
                              rec(C::FuyuuSiyou), dir);
        Sel_TeibanKajuuTen(d, {{&k.W1d, "", ""}, {&rec(C::Fuyuu), "", ""}}, rec, J::Syuukyoku, dir);
        Sel_TeibanKajuuTen(d, {{&k.W1sd, "", ""}, {&rec(C::FuyuuSiyou), "", ""}}, rec, J::Siyou,
                           dir);
        adoptOne(d, rec, J::SiyouAsshuku, k.W1sd, dir);
    } else {
        adoptOne(d, rec, J::Syuukyoku, k.W1d, dir);
        adoptOne(d, rec, J::Siyou, k.W1sd, dir);
    }
    if (d.L2JishinAri < 1)
        adoptOne(d, rec, J::Jishin, k.W2d, dir);
    else
        Sel_TeibanKajuuTen(d, {{&k.W2d, "", ""}, {&k.W3d, "", ""}}, rec, J::Jishin, dir);

    extremes(d, rec, J::Syuukyoku, J::SiyouAsshuku, dir);
    for (int k = 0; k <= n + 1; ++k) {
        for (int16_t j : {J::Syuukyoku, J::Siyou, J::Jishin}) {
            rec(kiroku(j, Bu::Ue1)).Ten(k).Mei = "上:上側";
            rec(kiroku(j, Bu::Shita1)).Ten(k).Mei = "下:下側";
        }
    }
    return t;
}

K2TeibanKajuu Sel_K2TeibanBouhatei(const DesignData& d, const TeibanKajuuKiroku& cases,
                                   int direction) {
    K2TeibanKajuu t{direction, cases, std::nullopt};
    TeibanKajuuKiroku& rec = t.records;
    const int dir = direction;
    if (h19(d)) {
        loads::Set_FuyuuKajuu(d, d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeiban),
                              rec(C::Fuyuu), dir);
        loads::Set_FuyuuKajuu(d, d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeibanSiyou),
                              rec(C::FuyuuSiyou), dir);
    }
    // Cases 1 to 8 are the ultimate, 9 to 16 the serviceability state, each
    // ending with its floating state.
    std::vector<TeibanKouho> ultimate, serviceability;
    for (int i = K::CaseFirst; i <= C::Fuyuu; ++i) ultimate.push_back(namedCase(d, rec(i), i));
    for (int i = C::Fuyuu + 1; i <= C::FuyuuSiyou; ++i)
        serviceability.push_back(namedCase(d, rec(i), i));
    Sel_TeibanKajuuTen(d, ultimate, rec, J::Syuukyoku, dir);
    Sel_TeibanKajuuTen(d, serviceability, rec, J::Siyou, dir);
    extremes(d, rec, J::Syuukyoku, J::Jishin, dir);
    if (h19(d)) {
        std::vector<TeibanKouho> calm;
        for (int i = C::Seion + data::ChouiKbn::HWL; i <= K::CaseLast; ++i)
            calm.push_back(namedCase(d, rec(i), i));
        Sel_TeibanKajuuTen(d, calm, rec, J::SiyouAsshuku, dir);
        extremes(d, rec, J::SiyouAsshuku, J::SiyouAsshuku, dir);
    }
    return t;
}

void Set_K2TeibanKajuu(DesignData& d, const K2TeibanKajuu& t) {
    (t.direction == 0 ? d.TeibanKajuu : d.TeibanKajuuTei) = t.records;
}

void Out_K2GTeiban(DesignData& d, ReportFile& r, K2Figures& figures) {
    kyoyou::Set_TeibanKajuuHina(d);
    const bool head = d.Teitou != data::TeitouKbn::Hyoujun;
    const std::string slab = withFooting(d) ? "底版・フーチング" : "底版";
    r.heading(2, head ? slab + "－法線直角方向断面" : slab);

    if (d.Kouzou == data::KouzouKbn::Keisengan) {
        quayWall(d, r, figures);
        return;
    }
    setCaseNames(d);
    breakwaterDirection(d, r, figures, 0);
    if (d.Teitou == data::TeitouKbn::Teitou &&
        d.TeitouTeibanShouryakuSw != data::TeitouTeibanShouryaku::Shouryaku) {
        r.heading(2, slab + "－法線平行方向断面");
        breakwaterDirection(d, r, figures, 1);
    }
}

}  // namespace zuv::design
