#include "moments/side_wall_moments_h19.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "data/codes.h"
#include "data/room_layout.h"
#include "loads/side_wall_loads.h"
#include "moments/moment_check_file.h"
#include "moments/panel_moment.h"
#include "moments/panel_section.h"
#include "moments/side_wall_moments.h"
#include "moments/wall_summary.h"

namespace zuv::moments {
using namespace data::codes;

namespace {

constexpr const char* kC1 = "      (イ) 三辺固定";
constexpr const char* kC2 = "      (ロ) 四辺固定";
constexpr const char* kLabelCrest = "山:波の山－外から";

int partnerOf(int wall) {
    switch (wall) {
        case 0: return 3;
        case 3: return 0;
        case 1: return 2;
        default: return 1;
    }
}

// Name of the wall pair: the side walls (0, 3) or the front and rear walls.
const std::string& pairName(const DesignData& d, int wall) {
    return (wall == 0 || wall == 3) ? d.HekiName(0) : d.HekiName(4);
}

// The report of one part of the wave crest: the explanation, the plates,
// the adoptions.
void writeCrestPlates(DesignData& d, ReportFile& r, const SokuhekiPlates& p, bool part2) {
    const int sk = d.ShihenKeisan;
    const std::string& s = *p.sub;
    std::string caption;
    if (!part2) {
        if (sk == 1)
            textBlock(r, false, "2行.pfm", 0, {s, kTxtThreeEdge});
        else if (sk == 2)
            textBlock(r, false, "4行.pfm", 0, {s, kTxtBoth1, kTxtBoth2, kTxtSpread});
        else if (sk == 3)
            textBlock(r, false, "3行.pfm", 0, {s, kTxtBoth1, kTxtBoth2});
    } else {
        if (sk == 1)
            textBlock(r, true, "3行.pfm", 1, {s, kTxtThreeEdge});
        else if (sk == 2)
            textBlock(r, true, "6行.pfm", 1, {s, kTxtBoth1, kTxtBoth2, kTxtSpread});
        else if (sk == 3)
            textBlock(r, true, "5行.pfm", 1, {s, kTxtBoth1, kTxtBoth2});
    }
    if (sk == 2 || sk == 3) caption = kC1;
    if (p.sanpen) {
        r.block("1行.pfm");
        r.field(0, caption);
        Write_BanMoment(d, r, *p.sanpen);
    }
    if (p.shihen) {
        if (sk == 2 || sk == 3) {
            r.pageBlock("1行.pfm");
            caption = kC2;
        } else {
            caption.clear();
            if (!part2) {
                if (sk == 4)
                    textBlock(r, false, "3行.pfm", 0, {s, kTxtFourEdge, kTxtFourSpread});
                else
                    textBlock(r, false, "2行.pfm", 0, {s, kTxtFourEdge});
            } else {
                if (sk == 4)
                    textBlock(r, true, "5行.pfm", 1, {s, kTxtFourEdge, kTxtFourSpread});
                else
                    textBlock(r, true, "4行.pfm", 1, {s, kTxtFourEdge});
            }
        }
        r.block("1行.pfm");
        r.field(0, caption);
        Write_BanMoment(d, r, *p.shihen);
    }
    Write_SokuhekiAdoption(d, r, p);
}

}  // namespace

bool troughRuns2007(const DesignData& d, int joutai, int wall) {
    if (wall == 3 && d.Teitou != TeitouKbn::Teitou) return false;
    return d.SekkeiHakou(joutai - 1, wall) > 0.0001;
}

SokuhekiMoment2007 Cal_SokuhekiMoment2007(const DesignData& d, int joutai, int heki,
                                          std::string_view hekiMei, int sekkeiJoutai) {
    const bool quake = sekkeiJoutai == CaseEarthquake;
    const auto& loads = d.SokuhekiKajuu(quake ? 3 : joutai);
    SokuhekiMoment2007 m;
    m.set = quake ? 1 : joutai;
    m.joutai = joutai;
    m.heki = heki;
    m.sekkeiJoutai = sekkeiJoutai;

    double p1 = 0, p2 = 0, threshold = 1e-7;
    std::string head, label, csv, name(hekiMei);
    bool toPartner = false;
    switch (sekkeiJoutai) {
        case CaseFloating:
            p2 = d.Hyoukou(HyoukouIchi::Kissui) >= 0.0001 ? loads.Goukei.Shita : 0;
            head = "浮遊時－";
            label = "浮:浮遊時";
            csv = heki == 0 ? "側-浮" : "前-浮";
            toPartner = true;
            break;
        case CaseCalm: {
            // The load derivation keeps the calm load with the serviceability
            // loads (group 6); it is read there for either set.
            const auto& calm = d.SokuhekiKajuu(data::JoutaiKbn::Siyou).Group6(heki);
            p1 = -calm.Ue;
            p2 = -calm.Shita;
            head = "永続状態(静穏時)－";
            label = "静:静穏時－内から";
            csv = heki == 0 ? "側静内" : "前静内";
            name = pairName(d, heki);
            toPartner = true;
            break;
        }
        case CaseInside: {
            p1 = -loads.Group1(heki).Ue;
            p2 = -loads.Group1(heki).Shita;
            head = "波浪に関する変動状態(波の谷)－";
            label = "谷:波の谷－内から";
            csv = "側谷";
            const int partner = partnerOf(heki);
            const double q1 = -loads.Group1(partner).Ue, q2 = -loads.Group1(partner).Shita;
            if (std::abs(p1 - q1) >= 0.0001 || std::abs(p2 - q2) >= 0.0001) {
                name = loads::Get_SokuhekiName(d, heki);
            } else {
                name = pairName(d, heki);
                toPartner = true;
                // Equal loads: one call computes the pair. The front wall and the
                // trunk side leave it to their partner when the partner's trough
                // is computed at all.
                if ((heki == 1 || heki == 3) && troughRuns2007(d, joutai, partner)) return m;
            }
            break;
        }
        case CaseOutsideA:
            p1 = loads.Group2(heki).Ue;
            p2 = loads.Group2(heki).Shita;
            threshold = 0.0001;
            head = "波浪に関する変動状態(波の山)－";
            label = kLabelCrest;
            csv = "波" + std::string(hekiMei);
            break;
        case CaseEarthquake:
            p1 = -loads.Group1(heki).Ue;
            p2 = -loads.Group1(heki).Shita;
            threshold = 0.0001;
            head = "レベル1,2地震動－";
            label = "地:動水圧－内から";
            csv = "側動" + std::to_string(heki);
            if (d.Teitou == TeitouKbn::Teitou) {
                if (heki == 0) name += d.TeitouTeikanName(0);
                if (heki == 3) name += d.TeitouTeikanName(1);
            }
            toPartner = heki == 0 && d.Teitou == TeitouKbn::Hyoujun;
            break;
        default: return m;
    }
    if (!(std::abs(p1) > threshold || std::abs(p2) > threshold)) return m;

    const auto [h, l] = Get_SokuhekiSpan(d, heki);
    m.runs = true;
    m.toPartner = toPartner;
    m.head = "$M3 " + head + name;
    m.csv = csv;
    if (sekkeiJoutai != CaseOutsideA) {
        m.plate = Cal_BanMoment(d, BanKbn::Sanpen, h, l, p1, p2, label);
        m.a = m.plate.total;
        copyPrimedLines(d, m.a);
        m.b = m.a;
        return m;
    }

    const auto& g3 = loads.Group3(heki);
    const bool hasPart2 = std::abs(g3.Ue) > 0.0001 || std::abs(g3.Shita) > 0.0001;
    // The adopted states are named by the wall's own loads: a breakwater-head
    // caisson's head-side wall takes the waves of the other direction.
    const std::string s1 = hasPart2 ? "     その１(" + loads.Group2(heki).Mei + ")" : std::string();
    // The plates of the option as in the load cases of the other path: the
    // three-edge plate up to 3, the four-edge plate from 2 on. Every code
    // thus computes a plate of its own, so the crest never takes the table
    // of the state computed before it; a code beyond 5 stops at its
    // four-edge plate, which it cannot shape.
    MomentHyouRec work{};
    MomentHyouRec b{};
    const int sk = d.ShihenKeisan;
    const bool sanpen = sk <= 3, shihen = sk >= 2;
    m.part1 = Cal_SokuhekiPlates(d, {h, l, p1, p2, kLabelCrest}, sanpen, shihen, nullptr, work, b,
                                 m.lastPlate);
    m.part1->sub = s1;
    if (hasPart2) {
        const MomentHyouRec saved[2] = {m.part1->a, m.part1->b};
        const std::string s2 = "     その２(" + g3.Mei + ")";
        m.part2 = Cal_SokuhekiPlates(d, {h, l, g3.Ue, g3.Shita, kLabelCrest}, sanpen, shihen, saved,
                                     work, b, m.lastPlate);
        m.part2->sub = s2;
    }
    m.a = m.part2 ? m.part2->a : m.part1->a;
    m.b = m.part2 ? m.part2->b : m.part1->b;
    return m;
}

void Set_SokuhekiMoment2007(DesignData& d, const SokuhekiMoment2007& m) {
    if (!m.runs) return;
    SokuhekiMomentSet& set = sokuhekiMomentSet(d, m.set);
    const auto store = [&](int kase, const MomentHyouRec& t) {
        set(m.heki, 0, kase) = t;
        set(m.heki, 1, kase) = t;
        if (m.toPartner) {
            set(partnerOf(m.heki), 0, kase) = t;
            set(partnerOf(m.heki), 1, kase) = t;
        }
    };
    if (m.sekkeiJoutai != CaseOutsideA) {
        store(m.sekkeiJoutai, m.a);
    } else {
        for (const auto* p : {&m.part1, &m.part2}) {
            if (!*p) continue;
            store(CaseOutsideA, (*p)->a);
            store(CaseOutsideB, (*p)->b);
        }
    }
    d.BanMomentWork(0) = m.a;
}

int Write_SokuhekiMoment2007(DesignData& d, ReportFile& r, const SokuhekiMoment2007& m,
                             int pageFlag) {
    if (!m.runs) return pageFlag;
    r.line(m.head);
    if (pageFlag != 0)
        r.pageBlock("1行.pfm");
    else
        r.block("1行.pfm");
    if (m.sekkeiJoutai != CaseOutsideA) {
        Write_BanMoment(d, r, m.plate);
        Out_CsvMoment(d, BanKbn::Sanpen, m.csv, m.a, m.a, m.joutai, 0);
        return 1;
    }
    writeCrestPlates(d, r, *m.part1, false);
    if (m.part2) writeCrestPlates(d, r, *m.part2, true);
    Out_CsvMoment(d, m.lastPlate, m.csv, m.a, m.b, m.joutai, 1);
    return 1;
}

int Out_SokuhekiMoment2007(DesignData& d, ReportFile& r, int joutai, int heki,
                           std::string_view hekiMei, int sekkeiJoutai, int pageFlag) {
    const SokuhekiMoment2007 m = Cal_SokuhekiMoment2007(d, joutai, heki, hekiMei, sekkeiJoutai);
    Set_SokuhekiMoment2007(d, m);
    return Write_SokuhekiMoment2007(d, r, m, pageFlag);
}

void Out_SokuhekiMomentAll2007(DesignData& d, ReportFile& r, int joutai) {
    int flag = 0;
    const bool head = d.Teitou == TeitouKbn::Teitou;
    flag = Out_SokuhekiMoment2007(d, r, joutai, 0, d.HekiName(0), CaseFloating, flag);
    flag = Out_SokuhekiMoment2007(d, r, joutai, 1, d.HekiName(4), CaseFloating, flag);
    flag = Out_SokuhekiMoment2007(d, r, joutai, 0, d.HekiName(0), CaseCalm, flag);
    flag = Out_SokuhekiMoment2007(d, r, joutai, 1, d.HekiName(4), CaseCalm, flag);
    if (head)
        flag = Out_SokuhekiMoment2007(d, r, joutai, 0, d.HekiName(0) + d.TeitouTeikanName(0),
                                      CaseOutsideA, flag);
    flag = Out_SokuhekiMoment2007(d, r, joutai, 1, d.HekiName(1), CaseOutsideA, flag);
    flag = Out_SokuhekiMoment2007(d, r, joutai, 2, d.HekiName(2), CaseOutsideA, flag);
    for (int wall : {0, 3, 1, 2})
        if (troughRuns2007(d, joutai, wall))
            flag = Out_SokuhekiMoment2007(d, r, joutai, wall, d.HekiName(wall), CaseInside, flag);
    // The earthquake plates of exactly the walls whose earthquake load the
    // derivation gives.
    for (int wall = 0; wall <= 3; ++wall)
        if (loads::earthquakeStateRuns2007(d, wall))
            flag =
                Out_SokuhekiMoment2007(d, r, joutai, wall, d.HekiName(wall), CaseEarthquake, flag);
}

void Cal_MomentMatome2007(DesignData& d, const MomentHyouRec* t, int locMYPlus, int locMYMinus,
                          int locMXPlus, int locMXMinus, int joutai) {
    // T0..T4 the wall part's own states, T5 and T6 the adjacent wall's crest.
    storeSideWallEnvelope(d, t, 5, 7, locMYPlus, locMYMinus, locMXPlus, locMXMinus, joutai);
}

SokuhekiSoukatsu Cal_SokuhekiMomentSoukatsu2007(const DesignData& d, int joutai) {
    struct PartRow {
        int k, wall, part, adjWall, adjPart;
        bool always;
    };
    SokuhekiSoukatsu out;
    out.kind = joutai;
    out.head = data::Get_ShitsuType(d, data::TeitouHaatsu::Kouryo) > data::ShitsuTypeKbn::Fukusuu;
    static constexpr PartRow kRows[] = {
        {0, 0, 0, 1, 0, false}, {1, 0, 1, 2, 0, false}, {6, 3, 0, 1, 1, true},
        {7, 3, 1, 2, 1, true},  {2, 1, 0, 0, 0, false}, {3, 1, 1, 3, 0, true},
        {4, 2, 0, 0, 1, false}, {5, 2, 1, 3, 1, true},
    };
    auto t = std::make_unique<std::array<MomentHyouRec, 7>>();
    for (const PartRow& row : kRows) {
        if (row.always && !out.head) continue;
        for (auto& x : *t) clearTable(x);
        // The ultimate and the earthquake summaries read the tables of the
        // ultimate set, the serviceability summaries those of the
        // serviceability set: the crack-width state every design state, the
        // compression check (4) the calm state alone.
        const auto& s = joutai == 2 || joutai == 4 ? d.SokuhekiBanMoment2 : d.SokuhekiBanMoment1;
        if (joutai == 3) {
            (*t)[0] = s(row.wall, row.part, CaseEarthquake);
        } else if (joutai == 4) {
            (*t)[0] = s(row.wall, row.part, CaseCalm);
        } else {
            (*t)[0] = s(row.wall, row.part, CaseFloating);
            (*t)[1] = s(row.wall, row.part, CaseInside);
            (*t)[2] = s(row.wall, row.part, CaseOutsideA);
            (*t)[3] = s(row.wall, row.part, CaseOutsideB);
            (*t)[4] = s(row.wall, row.part, CaseCalm);
            (*t)[5] = s(row.adjWall, row.adjPart, CaseOutsideA);
            (*t)[6] = s(row.adjWall, row.adjPart, CaseOutsideB);
        }
        SokuhekiSoukatsuPart& part = out.parts.emplace_back();
        part.k = row.k;
        // The parts of every layout are written only when they carry moments.
        part.needsMoment = !row.always;
        part.hasMoment = Chk_MomentAri(t->data(), 6) != 0;
        // T0..T4 the wall part's own states, T5 and T6 the adjacent wall's crest.
        part.envelope = Cal_SideWallEnvelope(d, t->data(), 5, 7);
    }
    return out;
}

}  // namespace zuv::moments
