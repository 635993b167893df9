// The side walls of the completed state in the design-load report of the
// limit-state method: the calm state (H19), the loads from inside, the wave
// pressure on the outer face of a breakwater, the dynamic water pressure of
// the earthquake (H19) and the active earth pressure on the rear wall of a
// quay wall (H11), then the summary. Each section computes its derivation
// and the design loads it hands over, stores them, writes the derivation
// and draws its figures, which read the records the derivation left.
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "data/room_layout.h"
#include "design/limit_state/k2_design_loads.h"
#include "loads/side_wall_dynamic.h"
#include "loads/side_wall_inner.h"
#include "loads/side_wall_outside.h"

namespace zuv::design {

using data::DesignData;
using data::KajuuChiRec;
using data::ReportFile;

namespace {

namespace H = data::HyoukouIchi;

bool h19(const DesignData& d) {
    return d.Kijun2007Sw == data::KijunKbn::H19 && d.SekkeiHouhou == data::SekkeiHouhouKbn::Genkai;
}

// The design loads a derivation left in the work slots: (70, 71) the first
// (ultimate) state, (72, 73) the second (serviceability) state.
KajuuChiRec workLoad(const DesignData& d, int first, std::string label) {
    return {d.KajuuWork(first), d.KajuuWork(first + 1), std::move(label)};
}

using figures::SokuhekiZuKbn;

// The inner-face figure of the components of the inner-load derivation `L`
// for state `element` (0 ultimate, 1 serviceability); without the wave
// trough S' and ΔS are not drawn. The design loads come from the work slots
// `first`, `first` + 1 and, for a figure of both states, the serviceability
// slots 72 and 73.
figures::SokuhekiKajuuZuValues innerFigure(const DesignData& d, const loads::SokuhekiNaibuKajuu& L,
                                           int element, bool trough, int first, bool both,
                                           double level, double hakou, int wall) {
    figures::SokuhekiKajuuZuValues v = figures::NaibuKajuuZuValues(L, element);
    if (!trough) v.SuiatsuTani = v.SuiatsuHendou = 0.0;
    v.KajuuUe = d.KajuuWork(first);
    v.KajuuShita = d.KajuuWork(first + 1);
    if (both) {
        v.KajuuUe2 = d.KajuuWork(data::KajuuWorkIchi::SekkeiUe2);
        v.KajuuShita2 = d.KajuuWork(data::KajuuWorkIchi::SekkeiShita2);
    }
    v.GaibuSuii = level;
    v.Hakou = hakou;
    v.HekiNo = wall;
    return v;
}

// The page line of the calm-state and inner-load blocks: the first one of
// the section continues the page, every later one starts a new page.
class PageLine {
  public:
    void write(ReportFile& r) {
        if (written_)
            r.pageBlock("1行.pfm");
        else
            r.block("1行.pfm");
        written_ = true;
    }

  private:
    bool written_ = false;
};

// The name of wave case j (1 to 3 ultimate, 5 to 7 serviceability: H.W.L,
// L.W.L, the arbitrary level; 4 and 8 are spare).
std::string haatsuLabel(const DesignData& d, int j) {
    switch (j % 4) {
        case 1: return "H.W.L時";
        case 2: return "L.W.L時";
        case 3: return d.KihonJouken.NiniChouiName + "時";
        default: return "予備";
    }
}

// H19: the calm sea, the persistent state of the compression check, once for
// the walls normal to the face line and once for those parallel to it.
void calmState(DesignData& d, ReportFile& r, K2Figures& figures, PageLine& page, double level2) {
    for (int wall : {data::SokuhekiKbn::Chokkaku, data::SokuhekiKbn::Zenpeki}) {
        const K2SeionKajuu k = Cal_K2SeionKajuu(d, wall, level2);
        Set_K2SeionKajuu(d, k);
        r.heading(3, "永続状態(静穏時)－" + d.HekiName(wall == 0 ? 0 : 4));
        page.write(r);
        loads::Write_SokuhekiNaibuSuiatsu(r, d, k.derivation);
        figures.sokuhekiKajuu(d, r, k.zu.kind, k.zu.values);
    }
}

void innerLoad(DesignData& d, ReportFile& r, K2Figures& figures, PageLine& page, int wall,
               double level1, double level2) {
    const std::optional<K2NaibuKajuu> k = Cal_K2NaibuKajuu(d, wall, level1, level2);
    if (!k) return;  // H19 without a design wave height: no trough state
    Set_K2NaibuKajuu(d, *k);
    r.heading(3, (k->trough ? "波浪に関する変動状態(波の谷)－" : "内部荷重－") +
                     loads::Get_SokuhekiName(d, wall));
    page.write(r);
    loads::Write_SokuhekiNaibuSuiatsu(r, d, k->derivation);
    for (const K2SokuhekiZu& z : k->zu) figures.sokuhekiKajuu(d, r, z.kind, z.values);
}

// The wave-pressure section of a breakwater wall: each verified case with
// pressure prints its derivation under the section's heading, then draws.
void wavePressure(DesignData& d, ReportFile& r, K2Figures& figures, int direction) {
    const std::string wallName =
        direction == 0 ? loads::Get_SokuhekiName(d, 1) : d.HekiName(0) + d.TeitouTeikanName(0);
    std::array<data::KajuuChiRec, 9> cases{};
    bool headed = false;
    for (int j : {1, 2, 3, 5, 6, 7}) {
        if (d.KentouChoui(j, direction) != 1) continue;
        const K2HaatsuCase c = Cal_K2HaatsuCase(d, j, direction);
        cases[static_cast<std::size_t>(j)] = c.load;
        if (!c.carries) continue;
        if (!headed) {
            r.heading(3,
                      (d.Kijun2007Sw != 0 ? "波浪に関する変動状態(波の山)－" : "外からの波圧－") +
                          wallName);
            headed = true;
        }
        const std::string state = j <= 4 ? "終局限界状態 " : "使用限界状態 ";
        const std::string label = state + " " + haatsuLabel(d, j);
        r.pageBlock("0行.pfm");
        r.indexEntry(4, label);
        r.block("2行.pfm");
        r.field(1, "  " + label);
        loads::Write_SokuhekiHaryoku(r, d, c.derivation);
        figures.sokuhekiSotoHaatsu(d, r, c.derivation, c.load.Ue, c.load.Shita, j, direction);
    }
    Set_K2Haatsu(d, Sel_K2Haatsu(d, cases, direction));
}

// H19 earthquake: the dynamic water pressure on the inner face.
void dynamicPressure(DesignData& d, ReportFile& r, K2Figures& figures, double level1) {
    const bool head = d.Teitou != data::TeitouKbn::Hyoujun;
    for (int wall = 0; wall <= 3; ++wall) {
        if (wall == 3 && !head) continue;
        if (d.DousuiatsuKentouSw(wall) != 1) continue;
        const K2Dousuiatsu k = Cal_K2Dousuiatsu(d, wall, level1);
        Set_K2Dousuiatsu(d, k);
        std::string name;
        switch (wall) {
            case 0: name = d.HekiName(0) + (head ? d.TeitouTeikanName(0) : ""); break;
            case 3: name = d.HekiName(3) + d.TeitouTeikanName(1); break;
            default: name = d.HekiName(wall);
        }
        r.heading(3, "レベル1,2地震動－" + name);
        r.pageBlock("1行.pfm");
        loads::Write_SokuhekiDousuiatsu(r, d, k.derivation);
        figures.sokuhekiUtiJishin(d, r, wall, k.derivation, k.load.Ue, k.load.Shita,
                                  d.SekkeiHakou(0, wall));
    }
}

// A caption line of the earth-pressure case; `newPage` starts a page.
void caption(ReportFile& r, const std::string& text, bool newPage) {
    if (newPage)
        r.pageBlock("1行.pfm");
    else
        r.block("1行.pfm");
    r.field(0, "  " + text);
}

// H11 quay wall: the active earth pressure and residual water pressure on the
// rear wall, without and with the surcharge, in the persistent and the
// earthquake state.
void earthPressure(DesignData& d, ReportFile& r, K2Figures& figures) {
    bool headed = false;
    for (const bool jishin : {false, true}) {
        std::array<K2DoatsuCase, 2> cases{};
        for (int j = 1; j <= 2; ++j) {
            const K2DoatsuCase c = Cal_K2DoatsuCase(d, j, jishin);
            cases[static_cast<std::size_t>(j - 1)] = c;
            if (!c.carries) continue;
            const std::string caseName =
                (jishin ? d.JishinjiName : d.JoujiName) + (j == 1 ? "－上載なし" : "－上載あり");
            if (!headed) {
                r.heading(3, "主働土圧－" + d.HekiName(2));
                headed = true;
            }
            r.pageBlock("0行.pfm");
            r.indexEntry(4, caseName);
            caption(r, caseName, false);
            loads::Write_SokuhekiDoatsu(r, d, c.derivation);
            caption(r, "内側からの荷重", true);
            figures.sokuhekiKajuu(d, r, SokuhekiZuKbn::DoatsuNaibu, c.naibuZu);
            caption(r, "外側からの荷重", false);
            figures.sokuhekiSotoDoatsu(d, r, c.zanryuuSuiatsu);
            caption(r, "設計荷重", true);
            figures.sokuhekiKajuu(
                d, r, jishin ? SokuhekiZuKbn::DoatsuJishin : SokuhekiZuKbn::DoatsuSekkei,
                c.sekkeiZu);
        }
        Set_K2Doatsu(d, Sel_K2Doatsu(d, cases, jishin));
    }
}

}  // namespace

DoatsuSaiyou Sel_DoatsuKajuu(double p1, double p2, double p3, double p4, int rule) {
    constexpr double eps = 0.00001;
    DoatsuSaiyou a;
    const bool largestSum = rule == data::KajuuSaiyouKbn::GoukeiMax;
    // The direction of a pair is that of its bottom value; a bottom of 0 (the
    // value at the slab mid-plane dropped for having the other sign than the
    // net load) leaves the direction to the top, which the conversion keeps
    // with the net load's sign. Read by the bottom alone, such a pair counted
    // as no load: an inward pair without surcharge lost to a smaller one with
    // surcharge, and an outward one was dropped or stored as an inward load.
    const auto direction = [](double top, double bottom) {
        return std::fabs(bottom) > eps ? bottom : top;
    };
    const double s1 = direction(p1, p2), s3 = direction(p3, p4);
    if (s1 > eps && s3 > eps) {
        a.posTop = p1;
        a.posBottom = p2;
        if (largestSum) {
            if (p3 + p4 > p1 + p2) {
                a.posTop = p3;
                a.posBottom = p4;
            }
        } else {
            if (p1 < p3) a.posTop = p3;
            if (p2 < p4) a.posBottom = p4;
        }
    } else if (s1 < -eps && s3 < -eps) {
        a.negTop = std::fabs(p1);
        a.negBottom = std::fabs(p2);
        if (largestSum) {
            if (std::fabs(p3 + p4) > std::fabs(p1 + p2)) {
                a.negTop = std::fabs(p3);
                a.negBottom = std::fabs(p4);
            }
        } else {
            if (std::fabs(p3) > std::fabs(p1)) a.negTop = std::fabs(p3);
            if (std::fabs(p4) > std::fabs(p2)) a.negBottom = std::fabs(p4);
        }
    } else if (s1 <= eps && s3 >= -eps) {
        a.posTop = p3;
        a.posBottom = p4;
        if (s1 < -eps) {
            a.negTop = std::fabs(p1);
            a.negBottom = std::fabs(p2);
        }
    } else {
        a.posTop = p1;
        a.posBottom = p2;
        if (s3 < -eps) {
            a.negTop = std::fabs(p3);
            a.negBottom = std::fabs(p4);
        }
    }
    return a;
}

std::optional<K2NaibuKajuu> Cal_K2NaibuKajuu(DesignData& d, int wall, double level1,
                                             double level2) {
    const int k = loads::Get_KentouJoutai(d, wall);
    if (k == data::KentouJoutaiKbn::H19Nashi) return std::nullopt;
    K2NaibuKajuu n;
    n.wall = wall;
    n.trough = k == data::KentouJoutaiKbn::H19Hakou;
    n.derivation =
        loads::Cal_SokuhekiNaibuSuiatsu(d, wall, data::NaiatsuKeisanKbn::Genkai, level1, level2, 0);
    // The report is written: a top below 0.0001 goes over as 0.
    loads::Set_SokuhekiNaibuHoukokuUe(d, n.derivation);
    const std::string label = n.trough ? "波の谷" : "完成後内から";
    n.ultimate = workLoad(d, data::KajuuWorkIchi::SekkeiUe, label);
    n.serviceability = workLoad(d, data::KajuuWorkIchi::SekkeiUe2, label);

    const bool frontOrRear = wall == 1 || wall == 2;
    const double hd0 = d.SekkeiHakou(0, wall), hd1 = d.SekkeiHakou(1, wall);
    if (hd0 < 0.0001 && hd1 < 0.0001 && std::fabs(level1 - level2) < 0.0001) {
        // One figure for both states.
        n.zu.push_back({frontOrRear ? SokuhekiZuKbn::GenkaiRyouhouHeikou
                                    : SokuhekiZuKbn::GenkaiRyouhouChokkaku,
                        innerFigure(d, n.derivation, 0, false, 70, true, level1, 0.0, wall)});
    } else {
        n.zu.push_back({frontOrRear ? SokuhekiZuKbn::GenkaiSyuukyokuHeikou
                                    : SokuhekiZuKbn::GenkaiSyuukyokuChokkaku,
                        innerFigure(d, n.derivation, 0, true, 70, false, level1, hd0, wall)});
        n.zu.push_back(
            {frontOrRear ? SokuhekiZuKbn::GenkaiSiyouHeikou : SokuhekiZuKbn::GenkaiSiyouChokkaku,
             innerFigure(d, n.derivation, 1, true, 72, false, level2, hd1, wall)});
    }
    return n;
}

void Set_K2NaibuKajuu(DesignData& d, const K2NaibuKajuu& n) {
    namespace KTi = data::SekkeiKajuuTiIchi;
    d.SokuhekiKajuu(1).Group1(n.wall) = n.ultimate;
    d.SokuhekiKajuu(2).Group1(n.wall) = n.serviceability;
    if (n.wall > 2) return;
    // Walls 0, 1, 2 keep their two pairs from Naibu + 4 x wall on.
    const int base = KTi::Naibu + 4 * n.wall;
    d.SekkeiKajuuTi(base) = n.ultimate.Ue;
    d.SekkeiKajuuTi(base + 1) = n.ultimate.Shita;
    d.SekkeiKajuuTi(base + KTi::NaibuSiyouOffset) = n.serviceability.Ue;
    d.SekkeiKajuuTi(base + KTi::NaibuSiyouOffset + 1) = n.serviceability.Shita;
}

K2SeionKajuu Cal_K2SeionKajuu(DesignData& d, int wall, double level2) {
    K2SeionKajuu k;
    k.wall = wall;
    k.partner = wall == data::SokuhekiKbn::Chokkaku ? data::SokuhekiKbn::ChokkakuTeikan
                                                    : data::SokuhekiKbn::Kouheki;
    k.derivation =
        loads::Cal_SokuhekiNaibuSuiatsu(d, wall, data::NaiatsuKeisanKbn::Seion, level2, level2, 0);
    // The report is written: a top below 0.0001 goes over as 0.
    loads::Set_SokuhekiNaibuHoukokuUe(d, k.derivation);
    k.load = workLoad(d, data::KajuuWorkIchi::SekkeiUe, "静穏時");
    // The figure shows the water level the calm state was derived with.
    k.zu = {wall == data::SokuhekiKbn::Chokkaku ? SokuhekiZuKbn::NaibuChokkaku
                                                : SokuhekiZuKbn::NaibuHeikou,
            innerFigure(d, k.derivation, 0, false, 70, true, level2, 0.0, wall)};
    return k;
}

void Set_K2SeionKajuu(DesignData& d, const K2SeionKajuu& k) {
    d.SokuhekiKajuu(2).Group6(k.wall) = k.load;
    d.SokuhekiKajuu(2).Group6(k.partner) = k.load;
}

K2HaatsuCase Cal_K2HaatsuCase(DesignData& d, int j, int direction) {
    K2HaatsuCase c;
    c.j = j;
    c.carries = loads::Get_HaatsuTable(d, j, data::NaiatsuKeisanKbn::Genkai, direction) > 0;
    if (c.carries)
        c.derivation = loads::Cal_SokuhekiHaryoku(d, j, data::NaiatsuKeisanKbn::Genkai, direction);
    // A case without pressure counts with the zeros the table left.
    c.load = workLoad(d, data::KajuuWorkIchi::SekkeiUe, haatsuLabel(d, j));
    return c;
}

K2Haatsu Sel_K2Haatsu(const DesignData& d, const std::array<data::KajuuChiRec, 9>& cases,
                      int direction) {
    K2Haatsu h;
    h.direction = direction;
    h.wall = direction == 0 ? data::SokuhekiKbn::Zenpeki : 0;
    for (int state = 0; state < 2; ++state) {
        const int o = 4 * state;  // cases 1 to 3, or 5 to 7
        const auto at = [&](int j) {
            const auto& c = cases[static_cast<std::size_t>(o + j)];
            return data::KajuuChiRec{c.Ue, c.Shita, haatsuLabel(d, o + j)};
        };
        h.adopted[static_cast<std::size_t>(state)] =
            loads::Sel_SokuhekiKajuu(at(1), at(2), at(3), d.SokuhekiKajuuSaiyou);
    }
    return h;
}

void Set_K2Haatsu(DesignData& d, const K2Haatsu& h) {
    namespace KTi = data::SekkeiKajuuTiIchi;
    for (int state = 1; state <= 2; ++state) {
        const loads::SokuhekiSaiyou& a = h.adopted[static_cast<std::size_t>(state - 1)];
        auto& set = d.SokuhekiKajuu(state);
        set.Group2(h.wall) = a.first;
        set.Group3(h.wall) = a.second;
        // The slots and the adopted-state names hold the standard direction's
        // values: the head direction keeps its own in the head-side wall's
        // groups only (their labels travel with them), so that it never
        // replaces a value the standard direction still needs.
        if (h.direction != 0) continue;
        const int first = state == 1 ? KTi::Haatsu : KTi::HaatsuSiyou;
        const int second = state == 1 ? KTi::Haatsu2 : KTi::Haatsu2Siyou;
        d.SekkeiKajuuTi(first) = a.first.Ue;
        d.SekkeiKajuuTi(first + 1) = a.first.Shita;
        d.SekkeiKajuuTi(second) = a.second.Ue;
        d.SekkeiKajuuTi(second + 1) = a.second.Shita;
        d.SokuhekiSaiyouName(2 * state - 1) = a.first.Mei;
        d.SokuhekiSaiyouName(2 * state) = a.second.Mei;
    }
}

K2Dousuiatsu Cal_K2Dousuiatsu(DesignData& d, int wall, double level1) {
    K2Dousuiatsu k;
    k.wall = wall;
    k.level = level1;
    if (wall == data::SokuhekiKbn::Kouheki && d.Kouzou == data::KouzouKbn::Keisengan &&
        d.NaibuSuiatsuSw == 1)
        k.level = d.Hyoukou(H::RWL);
    k.derivation = loads::Cal_SokuhekiDousuiatsu(d, wall, k.level);
    k.load = workLoad(d, data::KajuuWorkIchi::SekkeiUe,
                      wall == 0 || wall == 3 ? "地震動" : "地震時動水圧");
    k.height = d.KajuuWork(data::KajuuWorkIchi::SayouTaka);
    return k;
}

void Set_K2Dousuiatsu(DesignData& d, const K2Dousuiatsu& k) {
    d.SokuhekiKajuu(3).Group1(k.wall) = k.load;
}

K2DoatsuCase Cal_K2DoatsuCase(DesignData& d, int j, bool jishin) {
    namespace KW = data::KajuuWorkIchi;
    const int s = jishin ? 2 : 1;
    K2DoatsuCase c;
    c.j = j;
    c.carries = loads::Get_DoatsuTable(d, j, s) > 0;
    if (c.carries) {
        const double level = d.NaibuSuiatsuSw == 1 ? d.Hyoukou(H::RWL) : d.Hyoukou(H::LWL);
        c.derivation = loads::Cal_SokuhekiDoatsu(d, j, s, level);
        // The loads from inside: fill pressure D and water pressure S.
        figures::SokuhekiKajuuZuValues& v = c.naibuZu;
        v = figures::DoatsuNaibuZuValues(c.derivation);
        v.KajuuUe = d.KajuuWork(KW::SekkeiUe);
        v.KajuuShita = d.KajuuWork(KW::SekkeiShita);
        v.GaibuSuii = level;
        v.HekiNo = data::SokuhekiKbn::Kouheki;
        c.sekkeiZu = v;
        c.sekkeiZu.KajuuUe2 = d.KajuuWork(KW::SekkeiUe2);
        c.sekkeiZu.KajuuShita2 = d.KajuuWork(KW::SekkeiShita2);
        // Each design load is drawn over the height it was converted over:
        // with the loaded height chosen by the direction of the net load the
        // two limit states may differ, and the work slot keeps the last one.
        c.sekkeiZu.KajuuTakasa = c.derivation.st[0].H;
        if (c.derivation.states == 2) c.sekkeiZu.KajuuTakasa2 = c.derivation.st[1].H;
        c.zanryuuSuiatsu = c.derivation.Sr.pUsed;
    }
    // A case without earth pressure counts with the zeros the table left.
    c.ultimate = {d.KajuuWork(KW::SekkeiUe), d.KajuuWork(KW::SekkeiShita), ""};
    c.serviceability = {d.KajuuWork(KW::SekkeiUe2), d.KajuuWork(KW::SekkeiShita2), ""};
    return c;
}

K2Doatsu Sel_K2Doatsu(const DesignData& d, const std::array<K2DoatsuCase, 2>& cases, bool jishin) {
    const int rule = d.SokuhekiKajuuSaiyou;
    const K2DoatsuCase &without = cases[0], &with = cases[1];
    K2Doatsu a;
    a.jishin = jishin;
    a.ultimate = Sel_DoatsuKajuu(without.ultimate.Ue, without.ultimate.Shita, with.ultimate.Ue,
                                 with.ultimate.Shita, rule);
    if (!jishin)
        a.serviceability = Sel_DoatsuKajuu(without.serviceability.Ue, without.serviceability.Shita,
                                           with.serviceability.Ue, with.serviceability.Shita, rule);
    return a;
}

void Set_K2Doatsu(DesignData& d, const K2Doatsu& a) {
    namespace KTi = data::SekkeiKajuuTiIchi;
    const auto store = [&d](const DoatsuSaiyou& s, int pos, int neg) {
        d.SekkeiKajuuTi(pos) = s.posTop;
        d.SekkeiKajuuTi(pos + 1) = s.posBottom;
        d.SekkeiKajuuTi(neg) = s.negTop;
        d.SekkeiKajuuTi(neg + 1) = s.negBottom;
    };
    if (a.jishin) {
        store(a.ultimate, KTi::DoatsuUchiJishin, KTi::DoatsuSotoJishin);
        return;
    }
    store(a.ultimate, KTi::DoatsuUchi, KTi::DoatsuSoto);
    if (a.serviceability) store(*a.serviceability, KTi::DoatsuUchiSiyou, KTi::DoatsuSotoSiyou);
}

void Out_K2GSokuheki(DesignData& d, ReportFile& r, K2Figures& figures) {
    const double level1 = loads::Get_NaibuSuii(d, 1, 0);
    const double level2 = loads::Get_NaibuSuii(d, 2, 0);
    PageLine page;

    if (h19(d)) calmState(d, r, figures, page, level2);

    for (int wall : {0, 3, 1, 2}) {
        if (wall == 3 &&
            data::Get_ShitsuType(d, data::TeitouHaatsu::Mushi) < data::ShitsuTypeKbn::Teitou11) {
            // One wall section across: the trunk-side wall carries wall 0's loads.
            d.SokuhekiKajuu(1).Group1(3) = d.SokuhekiKajuu(1).Group1(0);
            d.SokuhekiKajuu(2).Group1(3) = d.SokuhekiKajuu(2).Group1(0);
            continue;
        }
        if (wall == 2 && d.HaimenDoatsuSw == 1) continue;
        double l1 = level1, l2 = level2;
        if (wall == 2 && d.Kouzou == data::KouzouKbn::Keisengan && d.NaibuSuiatsuSw == 1)
            l1 = l2 = d.Hyoukou(H::RWL);
        innerLoad(d, r, figures, page, wall, l1, l2);
    }

    if (d.Kouzou == data::KouzouKbn::Bouhatei) {
        wavePressure(d, r, figures, 0);
        if (d.Teitou == data::TeitouKbn::Teitou) wavePressure(d, r, figures, 1);
    }

    if (h19(d) && d.SekkeiShindo > 0.000001) dynamicPressure(d, r, figures, level1);

    if (d.Kouzou == data::KouzouKbn::Keisengan && !h19(d)) earthPressure(d, r, figures);

    if (h19(d))
        loads::Out_SokuhekiKajuuMatome2007(d, r, d.Teitou);
    else
        loads::Out_SokuhekiKajuuMatome(d, r, d.Teitou);
}

}  // namespace zuv::design
