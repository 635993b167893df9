// The bottom slab and footing of the completed state in the design-load
// report of the limit-state method. The load subsystem derives the load
// combinations of every state; this section draws them, adopts the governing
// upward and downward design loads point by point and stores them in the
// records the member forces read:
//
//   21, 22 / 23, 24   ultimate, upward / downward (first, second adopted case)
//   25, 26 / 27, 28   serviceability (crack width)
//   29, 30 / 31, 32   quay wall: earthquake
//   33 / 35           quay wall under H19: the upward / downward uplift;
//   33, 34 / 35, 36   breakwater under H19: the calm state
//
// of `TeibanKajuu` (the section normal to the face line) and, for a
// breakwater-head caisson, of `TeibanKajuuTei` (parallel to it). A
// breakwater also keeps its wave cases in records 1 to 16 and the persistent
// component of the ultimate cases in 17 to 19.
#include <cmath>
#include <string>
#include <vector>

#include "data/room_layout.h"
#include "design/limit_state/k2_design_loads.h"
#include "loads/side_wall_loads.h"
#include "loads/slab_combinations.h"
#include "loads/slab_load_points.h"

namespace zuv::design {

using data::DesignData;
using data::ReportFile;
using data::TeibanKajuuRec;

namespace {

using SlabRecords = zuv::Array1<TeibanKajuuRec, 0, 36>;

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

void extremes(const DesignData& d, SlabRecords& rec, int from, int to, int direction) {
    for (int i = from; i <= to; ++i) loads::Cal_KajuuBunriMaxMin(d, rec(i), direction);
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
    for (int i = 9; i <= 16; ++i) t(i) = t(i - 8);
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
    Set_K2TeibanKajuu(d, Cal_K2TeibanKeisengan(d));
    figures.teibanEizoku(d, r, dir);
    if (h19(d)) figures.teibanFuyuuEizoku(d, r, dir);
    figures.teibanJishin(d, r, dir, 0);
    if (d.L2JishinAri > 0) {
        figures.teibanJishin(d, r, dir, 1);
        figures.teibanSono12(d, r, 3, dir);
    }
}

// The records of a direction from their templates.
SlabRecords templates(const DesignData& d, int dir) {
    SlabRecords rec = dir == 0 ? d.TeibanKajuu : d.TeibanKajuuTei;
    for (int i = 1; i <= 36; ++i) rec(i) = dir == 0 ? d.TeibanKajuuHina : d.TeibanKajuuHinaTei;
    return rec;
}

// One direction of a breakwater: each verified wave case derived and drawn,
// then the adopted design loads stored and drawn.
void breakwaterDirection(DesignData& d, ReportFile& r, K2Figures& figures, int dir) {
    SlabRecords cases = templates(d, dir);
    for (int a = 1; a <= 15; ++a) {
        if (!breakwaterCaseVerified(d, a, dir)) continue;
        loads::Cal_TeibanKajuu(d, a, dir);
        figures.teibanEikyuu(d, r, a, dir);
        figures.teibanDeltaR(d, r, a, dir);
        figures.teibanW(d, r, a, dir);
        cases(a) = d.TeibanSekkeiKajuuW;
        if (a <= 3) cases(16 + a) = d.TeibanEizokuKajuu;
    }
    Set_K2TeibanKajuu(d, Sel_K2TeibanBouhatei(d, cases, dir));

    const bool nini = !d.KihonJouken.NiniChouiName.empty();
    for (int state = 1; state <= 2; ++state) {
        figures.teibanSekkeiKajuu(d, r, state, dir);
        if (nini || d.TeibanKajuuSaiyou == data::KajuuSaiyouKbn::KataMax)
            figures.teibanSono12(d, r, state, dir);
    }
    if (h19(d)) figures.teibanSiyou(d, r, dir);
}

}  // namespace

void Sel_TeibanKajuuTen(const DesignData& d, const std::vector<TeibanKouho>& group,
                        SlabRecords& rec, int up, int down, int direction) {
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
        storeAdopted(d, u, rec(up), rec(up + 1), k);
        storeAdopted(d, w, rec(down), rec(down + 1), k);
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
    K2TeibanKajuu t{dir, templates(d, dir)};
    SlabRecords& rec = t.records;
    const int n = data::Get_Shitsusuu(d, dir);
    loads::Set_TeibanKajuu(d, dir);

    if (h19(d)) {
        loads::Set_FuyuuKajuu(d, d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeiban), rec(8),
                              dir);
        loads::Set_FuyuuKajuu(d, d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeibanSiyou),
                              rec(16), dir);
        Sel_TeibanKajuuTen(d, {{&d.TeibanDeltaR, "", ""}, {&rec(8), "", ""}}, rec, 21, 23, dir);
        Sel_TeibanKajuuTen(d, {{&d.TeibanYouatsu, "", ""}, {&rec(16), "", ""}}, rec, 25, 27, dir);
        rec(33) = loads::Cal_KajuuBunri(d, d.TeibanYouatsu, loads::KajuuMuki::Uwamuki, dir);
        rec(35) = loads::Cal_KajuuBunri(d, d.TeibanYouatsu, loads::KajuuMuki::Shitamuki, dir);
    } else {
        rec(21) = loads::Cal_KajuuBunri(d, d.TeibanDeltaR, loads::KajuuMuki::Uwamuki, dir);
        rec(23) = loads::Cal_KajuuBunri(d, d.TeibanDeltaR, loads::KajuuMuki::Shitamuki, dir);
        rec(25) = loads::Cal_KajuuBunri(d, d.TeibanYouatsu, loads::KajuuMuki::Uwamuki, dir);
        rec(27) = loads::Cal_KajuuBunri(d, d.TeibanYouatsu, loads::KajuuMuki::Shitamuki, dir);
    }
    if (d.L2JishinAri < 1) {
        rec(29) = loads::Cal_KajuuBunri(d, d.TeibanGouseiKajuu, loads::KajuuMuki::Uwamuki, dir);
        rec(31) = loads::Cal_KajuuBunri(d, d.TeibanGouseiKajuu, loads::KajuuMuki::Shitamuki, dir);
    } else {
        Sel_TeibanKajuuTen(d, {{&d.TeibanGouseiKajuu, "", ""}, {&d.TeibanSekkeiJishin, "", ""}},
                           rec, 29, 31, dir);
    }

    extremes(d, rec, 21, 36, dir);
    for (int k = 0; k <= n + 1; ++k) {
        for (int i : {21, 25, 29}) rec(i).Ten(k).Mei = "上:上側";
        for (int i : {23, 27, 31}) rec(i).Ten(k).Mei = "下:下側";
    }
    return t;
}

K2TeibanKajuu Sel_K2TeibanBouhatei(const DesignData& d, const SlabRecords& cases, int direction) {
    K2TeibanKajuu t{direction, cases};
    SlabRecords& rec = t.records;
    const int dir = direction;
    if (h19(d)) {
        loads::Set_FuyuuKajuu(d, d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeiban), rec(8),
                              dir);
        loads::Set_FuyuuKajuu(d, d.SekkeiKajuuTi(data::SekkeiKajuuTiIchi::FuyuuTeibanSiyou),
                              rec(16), dir);
    }
    std::vector<TeibanKouho> ultimate, serviceability;
    for (int i = 1; i <= 8; ++i) ultimate.push_back(namedCase(d, rec(i), i));
    for (int i = 9; i <= 16; ++i) serviceability.push_back(namedCase(d, rec(i), i));
    Sel_TeibanKajuuTen(d, ultimate, rec, 21, 23, dir);
    Sel_TeibanKajuuTen(d, serviceability, rec, 25, 27, dir);
    extremes(d, rec, 21, 32, dir);
    if (h19(d)) {
        std::vector<TeibanKouho> calm;
        for (int i = 17; i <= 19; ++i) calm.push_back(namedCase(d, rec(i), i));
        Sel_TeibanKajuuTen(d, calm, rec, 33, 35, dir);
        extremes(d, rec, 33, 36, dir);
    }
    return t;
}

void Set_K2TeibanKajuu(DesignData& d, const K2TeibanKajuu& t) {
    (t.direction == 0 ? d.TeibanKajuu : d.TeibanKajuuTei) = t.records;
}

void Out_K2GTeiban(DesignData& d, ReportFile& r, K2Figures& figures) {
    for (int i = 1; i <= 36; ++i) {
        d.TeibanKajuu(i) = d.TeibanKajuuHina;
        d.TeibanKajuuTei(i) = d.TeibanKajuuHinaTei;
    }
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
