#include "moments/side_wall_moments.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "data/room_layout.h"
#include "moments/moment_check_file.h"
#include "moments/panel_moment.h"
#include "moments/panel_section.h"
#include "platform/runtime_error.h"

namespace zuv::moments {

using namespace data::codes;

SokuhekiMomentSet& sokuhekiMomentSet(DesignData& d, int k) {
    return const_cast<SokuhekiMomentSet&>(sokuhekiMomentSet(std::as_const(d), k));
}

const SokuhekiMomentSet& sokuhekiMomentSet(const DesignData& d, int k) {
    switch (k) {
        case 1: return d.SokuhekiBanMoment1;
        case 2: return d.SokuhekiBanMoment2;
        case 3: return d.SokuhekiBanMoment3;
        default:
            throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                               "側壁のモーメント表: 状態 " + std::to_string(k) + " はありません");
    }
}

void copyPrimedLines(const DesignData& d, MomentHyouRec& t) {
    for (int p = 1; p <= d.MomentBunkatsu + 1; ++p) {
        t.Ten(p, 4).MY = t.Ten(p, 1).MY;
        t.Ten(p, 5).MY = t.Ten(p, 3).MY;
    }
}

namespace {

constexpr const char* kLabelFloating = "浮:浮遊時";
constexpr const char* kLabelOutside = "外:完成後－外から";

// The report lines of a block: template and its field texts "01", "02", ...
void textBlock(ReportFile& r, const std::string& tpl, std::initializer_list<std::string> texts) {
    r.pageBlock(tpl);
    int f = 1;
    for (const auto& t : texts) r.field(f++, t);
}

// "$M3 " (limit-state method) or "$M2 " and the heading text.
std::string heading(const DesignData& d, const std::string& text) {
    return std::string(d.SekkeiHouhou == SekkeiHouhouKbn::Genkai ? "$M3 " : "$M2 ") + text;
}

bool loaded(double p1, double p2, double eps) { return std::abs(p1) > eps || std::abs(p2) > eps; }

// The computation of the cases of one state, in the report's order. The
// tables carried from plate to plate: `work` the case's table A, `second`
// its table B, `saved1`, `saved2` the tables of the first wave part.
class SideWallCalc {
  public:
    SideWallCalc(const DesignData& d, int k) : d_(d), loads_(d.SokuhekiKajuu(k)) {
        r_.k = k;
        // Room for every case run() can make, so that a case is never moved.
        r_.cases.reserve(kMostCases);
    }

    SokuhekiMomentResult run() {
        const int k = r_.k;
        const bool floating = d_.Hyoukou(HyoukouIchi::Kissui) > 0.0001;
        const bool headLoads =
            data::Get_ShitsuType(d_, data::TeitouHaatsu::Mushi) >= data::ShitsuTypeKbn::Teitou11;
        if (k != 3 && floating)
            oneLoad(SokuhekiCaseKbn::Floating, 0, d_.HekiName(0) + " 浮遊時", kLabelFloating, 0,
                    loads_.Goukei.Shita, "側-浮");
        {
            const std::string name =
                headLoads ? d_.HekiName(0) + d_.TeitouTeikanName(0) : d_.HekiName(0);
            inside(0, name + " 内部荷重", "側(堤頭)内");
        }
        if (headLoads) inside(3, d_.HekiName(3) + d_.TeitouTeikanName(1) + " 内部荷重", "側堤幹内");
        if (k != 3 && d_.Kouzou == KouzouKbn::Bouhatei && d_.Teitou == TeitouKbn::Teitou)
            wave(0, d_.HekiName(0) + d_.TeitouTeikanName(0) + " 波圧", "側堤頭波");
        if (k != 3 && floating)
            oneLoad(SokuhekiCaseKbn::Floating, 1, d_.HekiName(4) + " 浮遊時", kLabelFloating, 0,
                    loads_.Goukei.Shita, "前後浮");
        inside(1, d_.HekiName(1) + " 内部荷重", "前内");
        inside(2, d_.HekiName(2) + " 内部荷重", "後内");
        if (k != 3 && d_.Kouzou == KouzouKbn::Bouhatei) wave(1, d_.HekiName(1) + " 波圧", "前波");
        if (d_.Kouzou == KouzouKbn::Keisengan) earth(2, d_.HekiName(2) + " 主働土圧", "後土");
        return std::move(r_);
    }

  private:
    // Two floating cases, three of inside loads, two of wave pressure and
    // one of earth pressure at most.
    static constexpr std::size_t kMostCases = 8;

    SokuhekiCase& open(SokuhekiCaseKbn kind, int wall, const std::string& head,
                       const char* caption) {
        SokuhekiCase& c = r_.cases.emplace_back();
        c.kind = kind;
        c.wall = wall;
        c.head = heading(d_, head);
        c.caption = caption;
        return c;
    }

    void inside(int wall, const std::string& head, const char* caption) {
        const auto& g = loads_.Group1(wall);
        if (!loaded(g.Ue, g.Shita, 1e-7)) return;
        oneLoad(SokuhekiCaseKbn::Inside, wall, head,
                r_.k == 3 ? "動:動水圧－内から" : "内:完成後－内から", -g.Ue, -g.Shita, caption);
    }

    // A case of one load and one three-edge plate (floating state, load from
    // inside); the earthquake state's inside loads get the primed lines.
    void oneLoad(SokuhekiCaseKbn kind, int wall, const std::string& head, const char* label,
                 double p1, double p2, const char* caption) {
        const auto [h, l] = Get_SokuhekiSpan(d_, wall);
        SokuhekiCase& c = open(kind, wall, head, caption);
        c.plate = Cal_BanMoment(d_, BanKbn::Sanpen, h, l, p1, p2, label);
        c.a = c.plate.total;
        if (kind == SokuhekiCaseKbn::Inside && r_.k == 3) copyPrimedLines(d_, c.a);
        c.b = c.a;
    }

    // The plates of one part of an outside load and their adoption; leaves
    // the adopted tables in work_ and second_.
    SokuhekiPlates plates(double h, double l, double p1, double p2, std::optional<std::string> sub,
                          bool part2, BanKbn& last) {
        const int sk = d_.ShihenKeisan;
        const MomentHyouRec saved[2] = {saved1_, saved2_};
        SokuhekiPlates p = Cal_SokuhekiPlates(d_, {h, l, p1, p2, kLabelOutside}, sk <= 3, sk >= 2,
                                              part2 ? saved : nullptr, work_, second_, last);
        p.sub = std::move(sub);
        return p;
    }

    void startOutside() {
        clearTable(work_);
        clearTable(second_);
        clearTable(saved1_);
        clearTable(saved2_);
    }

    void finish(SokuhekiCase& c) {
        c.a = work_;
        c.b = second_;
    }

    // The wave pressure in two parts.
    void wave(int wall, const std::string& head, const char* caption) {
        const auto [h, l] = Get_SokuhekiSpan(d_, wall);
        SokuhekiCase& c = open(SokuhekiCaseKbn::Wave, wall, head, caption);
        startOutside();
        const auto& g2 = loads_.Group2(wall);
        const auto& g3 = loads_.Group3(wall);
        const bool hasPart2 = loaded(g3.Ue, g3.Shita, 0.0001);
        if (!loaded(g2.Ue, g2.Shita, 0.0001)) {
            c.smallWave = true;
        } else {
            const std::string sub = hasPart2 ? "     その１(" + g2.Mei + ")" : "";
            c.part1 = plates(h, l, g2.Ue, g2.Shita, sub, false, c.lastPlate);
        }
        saved1_ = work_;
        saved2_ = second_;
        if (hasPart2)
            c.part2 =
                plates(h, l, g3.Ue, g3.Shita, "     その２(" + g3.Mei + ")", true, c.lastPlate);
        finish(c);
    }

    // The active earth pressure of the rear wall, in one part.
    void earth(int wall, const std::string& head, const char* caption) {
        const auto [h, l] = Get_SokuhekiSpan(d_, wall);
        SokuhekiCase& c = open(SokuhekiCaseKbn::Earth, wall, head, caption);
        startOutside();
        const auto& g4 = loads_.Group4(wall);
        if (loaded(g4.Ue, g4.Shita, 1e-7))
            c.part1 = plates(h, l, g4.Ue, g4.Shita, std::nullopt, false, c.lastPlate);
        finish(c);
    }

    const DesignData& d_;
    const data::SokuhekiKajuuRec& loads_;
    SokuhekiMomentResult r_;
    MomentHyouRec work_{};
    MomentHyouRec second_{};
    MomentHyouRec saved1_{};
    MomentHyouRec saved2_{};
};

void storeBoth(SokuhekiMomentSet& set, int wall, int kase, const MomentHyouRec& t) {
    set(wall, 0, kase) = t;
    set(wall, 1, kase) = t;
}

// The tables of an outside part kept for the corner correction and the
// summaries: wave (first 9) and earth pressure (first 11).
void keep(DesignData& d, int k, int first, const SokuhekiPlates& p) {
    if (k == 1) {
        d.BanMomentHyouA(first) = p.a;
        d.BanMomentHyouA(first + 1) = p.b;
    } else if (k == 2) {
        d.BanMomentHyouB(first) = p.a;
        d.BanMomentHyouB(first + 1) = p.b;
    } else if (k == 3 && first == 11) {
        d.BanMomentHyouC(2) = p.a;
        d.BanMomentHyouC(3) = p.b;
    }
}

// Explanation block before the three-edge plate (threeEdge) or before the
// four-edge plate; sub is the sub-title (wave cases only).
void explanation(const DesignData& d, ReportFile& r, bool threeEdge,
                 const std::optional<std::string>& sub) {
    const int sk = d.ShihenKeisan;
    if (sub) {
        const std::string& t = *sub;
        if (threeEdge) {
            if (sk == 1)
                textBlock(r, "3行.pfm", {t, kTxtThreeEdge});
            else if (sk == 2)
                textBlock(r, "6行.pfm", {t, kTxtBoth1, kTxtBoth2, kTxtSpread});
            else if (sk == 3)
                textBlock(r, "5行.pfm", {t, kTxtBoth1, kTxtBoth2});
        } else {
            if (sk == 2 || sk == 3)
                r.pageBlock("1行.pfm");
            else if (sk == 4)
                textBlock(r, "5行.pfm", {t, kTxtFourEdge, kTxtFourSpread});
            else if (sk == 5)
                textBlock(r, "4行.pfm", {t, kTxtFourEdge});
        }
    } else {
        if (threeEdge) {
            if (sk == 1)
                textBlock(r, "2行.pfm", {kTxtThreeEdge});
            else if (sk == 2)
                textBlock(r, "5行.pfm", {kTxtBoth1, kTxtBoth2, kTxtSpread});
            else if (sk == 3)
                textBlock(r, "4行.pfm", {kTxtBoth1, kTxtBoth2});
        } else {
            if (sk == 2 || sk == 3)
                r.pageBlock("1行.pfm");
            else if (sk == 4)
                textBlock(r, "4行.pfm", {kTxtFourEdge, kTxtFourSpread});
            else if (sk == 5)
                textBlock(r, "3行.pfm", {kTxtFourEdge});
        }
    }
}

void writePlates(DesignData& d, ReportFile& r, const SokuhekiPlates& p) {
    const bool both = p.sanpen && p.shihen;
    if (p.sanpen) {
        explanation(d, r, true, p.sub);
        r.block("1行.pfm");
        r.field(0, both ? "      (イ) 三辺固定" : "");
        Write_BanMoment(d, r, *p.sanpen);
    }
    if (p.shihen) {
        explanation(d, r, false, p.sub);
        r.block("1行.pfm");
        r.field(0, both ? "      (ロ) 四辺固定" : "");
        Write_BanMoment(d, r, *p.shihen);
    }
    Write_SokuhekiAdoption(d, r, p);
}

}  // namespace

SokuhekiPlates Cal_SokuhekiPlates(const DesignData& d, const SokuhekiLoad& q, bool sanpen,
                                  bool shihen, const MomentHyouRec* saved, MomentHyouRec& work,
                                  MomentHyouRec& b, BanKbn& last) {
    SokuhekiPlates p;
    if (sanpen) {
        p.sanpen = Cal_BanMoment(d, BanKbn::Sanpen, q.h, q.l, q.p1, q.p2, q.label);
        work = p.sanpen->total;
        last = BanKbn::Sanpen;
    }
    if (shihen) {
        if (sanpen)
            b = work;
        else
            clearTable(b);
        p.shihen = Cal_BanMoment(d, BanKbn::Shihen, q.h, q.l, q.p1, q.p2, q.label);
        work = p.shihen->total;
        last = BanKbn::Shihen;
    }
    const BanKbn kind = BanKbn::Sanpen;
    if (sanpen && shihen) {
        Cal_MomentSaiyou(d, kind, work, b);
        p.platesAdopted = {work, b};
    }
    if (saved) {
        Cal_MomentSaiyou12(d, kind, work, b, saved[0], saved[1]);
        p.partsAdopted = {work, b};
    }
    copyPrimedLines(d, work);
    copyPrimedLines(d, b);
    p.a = work;
    p.b = b;
    return p;
}

void Write_SokuhekiAdoption(const DesignData& d, ReportFile& r, const SokuhekiPlates& p) {
    const BanKbn kind = BanKbn::Sanpen;
    if (p.platesAdopted)
        Out_MomentSaiyou(d, r, kind, p.platesAdopted->first, p.platesAdopted->second, 2);
    if (p.partsAdopted)
        Out_MomentSaiyou12(d, r, kind, p.partsAdopted->first, p.partsAdopted->second, 2);
}

SokuhekiMomentResult Cal_SokuhekiMoment(const DesignData& d, int k) {
    return SideWallCalc(d, k).run();
}

void Set_SokuhekiMoment(DesignData& d, const SokuhekiMomentResult& m) {
    SokuhekiMomentSet& set = sokuhekiMomentSet(d, m.k);
    for (const SokuhekiCase& c : m.cases) {
        switch (c.kind) {
            case SokuhekiCaseKbn::Floating:
                // One floating case serves both walls of its direction.
                storeBoth(set, c.wall, CaseFloating, c.a);
                storeBoth(set, c.wall == 0 ? 3 : 2, CaseFloating, c.a);
                break;
            case SokuhekiCaseKbn::Inside: storeBoth(set, c.wall, CaseInside, c.a); break;
            case SokuhekiCaseKbn::Wave:
                for (const auto* p : {&c.part1, &c.part2}) {
                    if (!*p) continue;
                    storeBoth(set, c.wall, CaseOutsideA, (*p)->a);
                    storeBoth(set, c.wall, CaseOutsideB, (*p)->b);
                }
                // The head side keeps its first part, the front wall its second.
                if (c.wall == 0 && c.part1) keep(d, m.k, 9, *c.part1);
                if (c.wall == 1 && c.part2) keep(d, m.k, 9, *c.part2);
                break;
            case SokuhekiCaseKbn::Earth:
                if (!c.part1) break;
                storeBoth(set, c.wall, CaseEarthA, c.part1->a);
                storeBoth(set, c.wall, CaseEarthB, c.part1->b);
                keep(d, m.k, 11, *c.part1);
                break;
        }
    }
    // The last table of the section stays the work table, as after any panel.
    if (!m.cases.empty()) d.BanMomentWork(0) = m.cases.back().a;
}

void Write_SokuhekiMoment(DesignData& d, ReportFile& r, const SokuhekiMomentResult& m) {
    bool firstWritten = false;
    for (const SokuhekiCase& c : m.cases) {
        switch (c.kind) {
            case SokuhekiCaseKbn::Floating:
            case SokuhekiCaseKbn::Inside:
                r.line(c.head);
                if (firstWritten) {
                    r.pageBlock("1行.pfm");
                } else {
                    r.block("1行.pfm");
                    firstWritten = true;
                }
                Write_BanMoment(d, r, c.plate);
                Out_CsvMoment(d, BanKbn::Sanpen, c.caption, c.a, c.a, m.k, 0);
                break;
            case SokuhekiCaseKbn::Wave:
                r.line(c.head);
                if (c.smallWave) {
                    r.pageBlock("2行.pfm");
                    r.field(1, "        波高が小さいため考慮しない");
                }
                if (c.part1) writePlates(d, r, *c.part1);
                if (c.part2) writePlates(d, r, *c.part2);
                Out_CsvMoment(d, c.lastPlate, c.caption, c.a, c.b, m.k, 1);
                break;
            case SokuhekiCaseKbn::Earth:
                if (c.part1) {
                    r.line(c.head);
                    writePlates(d, r, *c.part1);
                }
                Out_CsvMoment(d, c.lastPlate, c.caption, c.a, c.b, m.k, 1);
                break;
        }
    }
}

void Out_SokuhekiMoment(DesignData& d, ReportFile& report, int k) {
    const SokuhekiMomentResult m = Cal_SokuhekiMoment(d, k);
    Set_SokuhekiMoment(d, m);
    Write_SokuhekiMoment(d, report, m);
}

}  // namespace zuv::moments
