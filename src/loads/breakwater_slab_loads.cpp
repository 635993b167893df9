// Bottom-slab and footing design loads of a breakwater: one wave case
// (Cal_TeibanKajuu), one state of the fatigue check (Cal_TeibanKajuuH) and
// the combined wave loads of the figures (Cal_NamiGouseiKajuu). The design
// load of a wave case combines, point by point,
//     W = γD·D0 + γΔR·ΔR + γU·U,
// D0 = D + F + R the permanent load of the calm state, ΔR the change of the
// bottom reaction under the wave, U the uplift (on the rooms only unless it
// acts under the whole slab); where ΔR and W' both act downward the reaction
// falls at most by the calm reaction, γR·|R|. Where the wave's reaction ends
// inside a span, ΔR there is the conversion of its broken line. Where the
// calm reaction ends inside a span, the components are combined and factored
// on their broken line there and the design load is converted once. That is
// the method's value; each span's design load is then judged against the
// real loads it stands for, the factored line from point to point (a
// reaction that ends with a value steps there, the factors change where ΔR'
// or W' changes sign or where the limit starts to govern), and a face that
// falls short is made to carry them (span_design_load.h). The
// factors come from the breakwater table AnzenKeisuuB by the case
// (ultimate 1 to 8, by the signs of ΔR' and W'; serviceability 9 to 16),
// whose defaults are the edition's of the technical standards for port and
// harbour facilities (slab_combinations.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/room_layout.h"
#include "loads/convex_conversion.h"
#include "loads/side_wall_common.h"
#include "loads/slab_combinations.h"
#include "loads/slab_components.h"
#include "loads/slab_load_points.h"
#include "loads/span_design_load.h"
#include "platform/runtime_error.h"

namespace zuv::loads {

using data::DesignData;
using data::TeibanKajuuRec;
using namespace data::codes;

namespace {

double rLoad(const DesignData& d, double v) { return data::Cal_Marume(d, v, d.KajuuTani, 0); }

// Whether segment j carries the uplift: every segment with the uplift over
// the whole slab, the rooms only (not the footings) otherwise.
bool upliftSegment(const DesignData& d, int j, int n, int direction) {
    return !(footingPresent(d, j, n, direction) && d.YouatsuHani == YouatsuHaniKbn::Shitsu);
}

// The load of segment s at x: on the straight line between the segment's
// ends, or, where the segment has a break point, on its broken line through
// it (the calm reaction ending in the room where the wave's reaction ends
// too is 0 beyond its end, not the chord from the room's first end).
double loadAt(const data::KajuuTenRec& s, double x) {
    if (s.X(2) < 0) return interpolateInSpan(s.Chi(0), s.Chi(1), s.X(0), s.X(1), x);
    if (x <= s.X(2)) return interpolateInSpan(s.Chi(0), s.Chi(2), s.X(0), s.X(2), x);
    return interpolateInSpan(s.Chi(2), s.Chi(1), s.X(2), s.X(1), x);
}

// The positions of a span where one of the lines bends or steps, in order,
// each once.
std::vector<double> knotsOf(std::initializer_list<const SpanLine*> lines) {
    std::vector<double> xs;
    for (const SpanLine* l : lines)
        for (const data::SenTen& p : *l) xs.push_back(p.X);
    std::sort(xs.begin(), xs.end());
    std::vector<double> unique;
    for (double x : xs)
        if (unique.empty() || x - unique.back() > 1e-9) unique.push_back(x);
    return unique;
}

// A line from the values of consecutive pieces: a point where two pieces
// meet with the same value is one point, with different values a step. A
// point that lies on the straight line between its neighbours, within half
// a load unit (the rounding of its value), says nothing and is left out.
SpanLine joinPieces(const DesignData& d, const std::vector<std::array<data::SenTen, 2>>& pieces) {
    SpanLine line;
    for (const auto& piece : pieces)
        for (const data::SenTen& p : piece)
            if (line.empty() || std::fabs(p.X - line.back().X) > 1e-9 ||
                std::fabs(p.Chi - line.back().Chi) > 1e-9)
                line.push_back(p);
    SpanLine straight;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!straight.empty() && i + 1 < line.size()) {
            const data::SenTen& a = straight.back();
            const data::SenTen& p = line[i];
            const data::SenTen& b = line[i + 1];
            const bool inside = p.X - a.X > 1e-9 && b.X - p.X > 1e-9;
            if (inside && std::fabs(interpolateInSpan(a.Chi, b.Chi, a.X, b.X, p.X) - p.Chi) <=
                              d.KajuuTani / 2)
                continue;
        }
        straight.push_back(line[i]);
    }
    return straight;
}

}  // namespace

void resetComponents(DesignData& d, int direction) {
    const TeibanKajuuRec& T = slabTemplate(d, direction);
    for (TeibanKajuuRec* rec :
         {&d.TeibanHanryokuSeion, &d.TeibanEikyuuKajuu, &d.TeibanEizokuKajuu,
          &d.TeibanHanryokuHarou, &d.TeibanHanryokuHendou, &d.TeibanDeltaR, &d.TeibanYouatsu,
          &d.TeibanGouseiKajuu, &d.TeibanSekkeiKajuuW, &d.TeibanJijuuSekisai, &d.TeibanSeisuiatsu,
          &d.TeibanJousaiJoji, &d.TeibanJousaiJishin})
        *rec = T;
    // The work values of the slab loads that the tables of a case print
    // (self-weight, water load, footing weights): a case that derives no
    // loads (no reaction in this direction) shows none rather than those of
    // the case before.
    for (int slot : {KajuuWorkIchi::TeibanJijuu, KajuuWorkIchi::TeibanSeisui,
                     KajuuWorkIchi::FootingJijuuUmiSaki, KajuuWorkIchi::FootingJijuuUmiNekone,
                     KajuuWorkIchi::FootingJijuuRikuNekone, KajuuWorkIchi::FootingJijuuRikuSaki})
        d.KajuuWork(slot) = 0.0;
}

namespace {

void measureAll(DesignData& d, int direction, std::initializer_list<TeibanKajuuRec*> recs) {
    for (TeibanKajuuRec* rec : recs) Cal_KajuuBunriMaxMin(d, *rec, direction);
}

struct Factors {
    double D = 1, dR = 1, U = 1;
    bool limit = false;  // the |R| limit of the reaction change applies
};

// Load factors of a value of W by the case and the signs of ΔR and W'.
Factors factorsOf(const DesignData& d, int loadCase, bool dRUp, bool wUp) {
    const auto& B = d.AnzenKeisuuB;
    Factors f;
    if (loadCase <= 8) {
        const bool crest = loadCase <= 4;
        f.D = wUp ? B.NamiTeiban_Jijuu : B.NamiTeiban_JijuuD;
        f.dR = dRUp == wUp ? B.NamiTeiban_HanryokuHendou : B.NamiTeiban_HanryokuHendouD;
        // Under the crest the uplift takes its "D" factor when W' acts
        // downward, under the trough when W' acts upward.
        f.U = (crest == wUp) ? B.NamiTeiban_Youatsu : B.NamiTeiban_YouatsuD;
        f.limit = !dRUp && !wUp;
    } else if (loadCase <= 16) {
        f.D = B.NamiTeiban_JijuuS;
        f.dR = B.NamiTeiban_HanryokuHendouS;
        f.U = B.NamiTeiban_YouatsuS;
    }
    return f;
}

std::string formulaText(double gD, double gdR, double gU, bool uplift) {
    using detail::factorText;
    std::string t = factorText(gD) + "D\\D0";
    if (gdR >= 0)
        t += "+" + factorText(gdR) + "ΔR";
    else
        t += factorText(gdR) + "|R|";
    if (uplift) t += "+" + factorText(gU) + "U";
    return t;
}

}  // namespace

namespace {

// D and F at the tide level g (1 H.W.L, 2 L.W.L, 3 the arbitrary level),
// with the work values of the self-weight, the water load and the footings.
void fillPermanentComponents(DesignData& d, int g, int direction) {
    fillSelfWeight(d, direction, d.KihonJouken.SekisaiKajuu(g), true,
                   footingSurcharge(d, g, direction));
    const double level =
        g == 1 ? d.Hyoukou(HyoukouIchi::HWL)
               : (g == 2 ? d.Hyoukou(HyoukouIchi::LWL) : d.Hyoukou(HyoukouIchi::NiniChoui));
    d.KajuuWork(KajuuWorkIchi::TeibanSeisui) =
        rLoad(d, d.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Kaisui) *
                     (level - d.Hyoukou(HyoukouIchi::Katan)));
    fillHydrostatic(d, direction);
}

// R, the calm reaction at the level g; D0 = D + F + R with the calm
// reaction's break point; P its conversion.
void fillPermanentLoad(DesignData& d, int g, int n, int direction) {
    const TeibanKajuuRec& D = d.TeibanJijuuSekisai;
    const TeibanKajuuRec& F = d.TeibanSeisuiatsu;
    TeibanKajuuRec& R = d.TeibanHanryokuSeion;
    TeibanKajuuRec& D0 = d.TeibanEikyuuKajuu;
    const auto& h = d.HanryokuData(16 + g, direction);
    Cal_KajuuHokan(d, h.Dai, h.Shou, h.Haba, h.DaiGawa, R, direction);
    for (int j = 0; j <= n + 1; ++j) {
        const auto& rs = R.Ten(j);
        for (int k = 0; k <= 2; ++k) {
            if (k == 2 && rs.X(2) >= 0) {
                const double dx =
                    interpolateInSpan(D.Ten(j).Chi(0), D.Ten(j).Chi(1), rs.X(0), rs.X(1), rs.X(2));
                D0.Ten(j).Chi(2) = rLoad(d, dx + F.Ten(j).Chi(0) + rs.Chi(2));
                D0.Ten(j).X(2) = rs.X(2);
                D0.TenSuu = R.TenSuu;
            } else {
                D0.Ten(j).Chi(k) = rLoad(d, D.Ten(j).Chi(k) + F.Ten(j).Chi(k) + rs.Chi(k));
            }
        }
    }
    d.TeibanEizokuKajuu = D0;
    if (D0.TenSuu >= 0) {
        const int k = D0.TenSuu;
        D0.Ten(k).TotsuKyori = Cal_TotsuKajuu(d, d.TeibanEizokuKajuu, k, nullptr, direction);
    }
}

// R', the reaction of the case, and its change ΔR' = R' - R, broken where
// either reaction ends inside a span.
void fillReactionChange(DesignData& d, int loadCase, int n, int direction) {
    const TeibanKajuuRec& R = d.TeibanHanryokuSeion;
    TeibanKajuuRec& Rw = d.TeibanHanryokuHarou;
    TeibanKajuuRec& dRw = d.TeibanHanryokuHendou;
    const auto& h = d.HanryokuData(loadCase, direction);
    Cal_KajuuHokan(d, h.Dai, h.Shou, h.Haba, h.DaiGawa, Rw, direction);
    for (int j = 0; j <= n + 1; ++j) {
        for (int k = 0; k <= 1; ++k)
            dRw.Ten(j).Chi(k) = rLoad(d, Rw.Ten(j).Chi(k) - R.Ten(j).Chi(k));
        if (j == Rw.TenSuu) {
            const auto& rw = Rw.Ten(j);
            const double calm = rLoad(d, loadAt(R.Ten(j), rw.X(2)));
            dRw.Ten(j).Chi(2) = rLoad(d, rw.Chi(2) - calm);
            dRw.Ten(j).X(2) = rw.X(2);
            dRw.TenSuu = Rw.TenSuu;
        } else if (j == R.TenSuu) {
            // The wave's reaction is straight across this span, the calm one
            // ends inside it: the change breaks where the calm reaction ends,
            // as P does, so that P + ΔR is the wave's load again. The record
            // names one span with a break point: the wave's, where it has
            // one, else this one.
            const auto& rs = R.Ten(j);
            const auto& rw = Rw.Ten(j);
            const double wave =
                rLoad(d, interpolateInSpan(rw.Chi(0), rw.Chi(1), rw.X(0), rw.X(1), rs.X(2)));
            dRw.Ten(j).Chi(2) = rLoad(d, wave - rs.Chi(2));
            dRw.Ten(j).X(2) = rs.X(2);
            if (Rw.TenSuu < 0) dRw.TenSuu = R.TenSuu;
        }
    }
}

// ΔR, ΔR' with the wave's break converted. The span where the calm
// reaction ends keeps its broken line (the wave's break there too, where
// the wave's reaction ends in the same span): the combination converts
// the design load of that span once, from the broken lines of its
// components (convertCalmReactionSpan). Converting the components there one
// by one counted a part of the load twice: the conversion of D0 keeps the
// triangle of the other sign over the whole span beside a trapezoid that
// holds that load already.
void convertReactionChange(DesignData& d, int direction) {
    const int calm = d.TeibanHanryokuSeion.TenSuu;
    TeibanKajuuRec& dRw = d.TeibanHanryokuHendou;
    TeibanKajuuRec& dR = d.TeibanDeltaR;
    dR = dRw;
    if (dRw.TenSuu >= 0 && dRw.TenSuu != calm) {
        const int k = dRw.TenSuu;
        dRw.Ten(k).TotsuKyori = Cal_TotsuKajuu(d, dR, k, nullptr, direction);
    }
    if (calm >= 0) dR.TenSuu = calm;
}

// U at x in segment j of the uplift segments, 0 elsewhere.
double upliftAt(const DesignData& d, int j, int n, int direction, double x) {
    if (!upliftSegment(d, j, n, direction)) return 0.0;
    return loadAt(d.TeibanYouatsu.Ten(j), x);
}

// W' = D0 + ΔR + U; in the segment whose ΔR is split, each shape of ΔR
// separately (an end where the shape is 0 carries 0). In the span where the
// calm reaction ends, also at the break point of ΔR there, with D0 and U
// read on their own lines at that point: W' keeps the broken line the
// design load is factored on.
void fillCombinedLoad(DesignData& d, int n, int direction) {
    const TeibanKajuuRec& D0 = d.TeibanEikyuuKajuu;
    const TeibanKajuuRec& dR = d.TeibanDeltaR;
    const TeibanKajuuRec& U = d.TeibanYouatsu;
    TeibanKajuuRec& Wd = d.TeibanGouseiKajuu;
    for (int j = 0; j <= n + 1; ++j) {
        const bool upl = upliftSegment(d, j, n, direction);
        for (int k = 0; k <= 1; ++k) {
            const double u = upl ? U.Ten(j).Chi(k) : 0.0;
            const double p = D0.Ten(j).Chi(k);
            if (j != dR.TotsuIdx) {
                Wd.Ten(j).Chi(k) = rLoad(d, dR.Ten(j).Chi(k) + p + u);
            } else {
                const double a = dR.Ten(j).Chi(k), m = dR.Ten(j).Moto(k);
                Wd.Ten(j).Chi(k) = std::fabs(a) >= 0.001 ? rLoad(d, p + a + u) : 0.0;
                Wd.Ten(j).Moto(k) = std::fabs(m) >= 0.001 ? rLoad(d, p + m + u) : 0.0;
            }
        }
    }
    Wd.TotsuIdx = dR.TotsuIdx;
    const int s = d.TeibanHanryokuSeion.TenSuu;
    if (s >= 0 && dR.Ten(s).X(2) >= 0) {
        const double x = dR.Ten(s).X(2);
        Wd.Ten(s).X(2) = x;
        Wd.Ten(s).Chi(2) =
            rLoad(d, loadAt(D0.Ten(s), x) + dR.Ten(s).Chi(2) + upliftAt(d, s, n, direction, x));
        Wd.TenSuu = s;
    }
}

// The load factors of a value of W from the signs of ΔR' and W' there; where
// ΔR' and W' both act downward in an ultimate case and the fall of the
// reaction γΔR·|ΔR'| is more than γR·|R|, the change is taken as −γR·|R|
// (`limited`).
struct DesignFactors {
    Factors f;
    bool limited = false;
};
DesignFactors designFactors(const DesignData& d, int loadCase, double dRv, double wdv, double r) {
    DesignFactors g{factorsOf(d, loadCase, dRv >= 0, wdv >= 0), false};
    const double gR = d.AnzenKeisuuB.NamiTeiban_TeibanHanryoku;
    if (g.f.limit && gR * std::fabs(r) < g.f.dR * std::fabs(dRv)) {
        g.f.dR = -gR;
        g.limited = true;
    }
    return g;
}

// W from its components with the factors g: γD·D0 + γΔR·ΔR' (or −γR·|R|)
// + γU·U.
double factoredValue(const DesignData& d, const DesignFactors& g, bool uplift, double dRv,
                     double d0, double u, double r) {
    const double v = g.limited ? std::fabs(r) : dRv;
    const double uTerm = uplift ? g.f.U * u : 0.0;
    return rLoad(d, g.f.dR * v + g.f.D * d0 + uTerm);
}

// One value of W from the values of its components at a point: the factors
// by the case and the signs of ΔR and W' there; where ΔR and W' both act
// downward the reaction falls at most by the calm reaction at that point.
struct DesignValue {
    double value = 0;
    std::string text;
};
DesignValue designValue(const DesignData& d, int loadCase, bool uplift, double dRv, double wdv,
                        double d0, double u, double r) {
    const DesignFactors g = designFactors(d, loadCase, dRv, wdv, r);
    return {factoredValue(d, g, uplift, dRv, d0, u, r), formulaText(g.f.D, g.f.dR, g.f.U, uplift)};
}

// W: the factored combination of every value that W' carries, with D0, U
// and the calm reaction R of the same point; in the span where the calm
// reaction ends, at its break point too, whose formula text is returned.
std::string fillDesignLoad(DesignData& d, int loadCase, int n, int direction) {
    const TeibanKajuuRec& D0 = d.TeibanEikyuuKajuu;
    const TeibanKajuuRec& R = d.TeibanHanryokuSeion;
    const TeibanKajuuRec& dR = d.TeibanDeltaR;
    const TeibanKajuuRec& U = d.TeibanYouatsu;
    const TeibanKajuuRec& Wd = d.TeibanGouseiKajuu;
    TeibanKajuuRec& W = d.TeibanSekkeiKajuuW;
    for (int j = 0; j <= n + 1; ++j) {
        const bool upl = upliftSegment(d, j, n, direction);
        for (int k = 0; k <= 1; ++k) {
            const auto design = [&](double dRv, double wdv, double& out, std::string& text) {
                const DesignValue v = designValue(d, loadCase, upl, dRv, wdv, D0.Ten(j).Chi(k),
                                                  U.Ten(j).Chi(k), R.Ten(j).Chi(k));
                out = v.value;
                text = v.text;
            };
            if (std::fabs(Wd.Ten(j).Chi(k)) > 0.0001)
                design(dR.Ten(j).Chi(k), Wd.Ten(j).Chi(k), W.Ten(j).Chi(k), W.Ten(j).Mei1(k));
            if (j == Wd.TotsuIdx && std::fabs(Wd.Ten(j).Moto(k)) >= 0.001)
                design(dR.Ten(j).Moto(k), Wd.Ten(j).Moto(k), W.Ten(j).Moto(k), W.Ten(j).Mei2(k));
        }
    }
    W.TotsuIdx = Wd.TotsuIdx;
    const int s = Wd.TenSuu;
    if (s < 0) return {};
    const double x = Wd.Ten(s).X(2);
    W.Ten(s).X(2) = x;
    W.TenSuu = s;
    const double wd = Wd.Ten(s).Chi(2);
    if (std::fabs(wd) <= 0.0001) return {};
    const DesignValue v =
        designValue(d, loadCase, upliftSegment(d, s, n, direction), dR.Ten(s).Chi(2), wd,
                    loadAt(D0.Ten(s), x), upliftAt(d, s, n, direction, x), loadAt(R.Ten(s), x));
    W.Ten(s).Chi(2) = v.value;
    return v.text;
}

// The design load of the span where the calm reaction ends: its factored
// broken line converted once. Each end keeps the formula text of its own
// factors (an end that W' left at 0 takes the break point's or the other
// end's). A record splits one span into two shapes: should W be split
// already where the wave's reaction ends, each end of this span keeps the
// shape of the larger value.
void convertCalmReactionSpan(const DesignData& d, TeibanKajuuRec& W, const std::string& breakText,
                             int direction) {
    const int s = W.TenSuu;
    if (s < 0) return;
    auto& seg = W.Ten(s);
    std::array<std::string, 2> text;
    for (int k = 0; k <= 1; ++k)
        text[k] =
            !seg.Mei1(k).empty() ? seg.Mei1(k) : (!breakText.empty() ? breakText : seg.Mei1(1 - k));
    const int split = W.TotsuIdx;
    Cal_TotsuKajuu(d, W, s, nullptr, direction);
    seg.X(2) = kNoPoint;  // a footing span without a footing is left as it is
    seg.Chi(2) = 0.0;
    W.TenSuu = kNoSegment;
    if (split >= 0 && W.TotsuIdx != split) {
        for (int k = 0; k <= 1; ++k) {
            if (std::fabs(seg.Moto(k)) > std::fabs(seg.Chi(k))) seg.Chi(k) = seg.Moto(k);
            seg.Moto(k) = 0.0;
        }
        W.TotsuIdx = static_cast<int16_t>(split);
    }
    for (int k = 0; k <= 1; ++k) {
        seg.Mei1(k) = seg.Chi(k) != 0.0 ? text[k] : std::string();
        seg.Mei2(k) = s == W.TotsuIdx && seg.Moto(k) != 0.0 ? text[k] : std::string();
    }
}

// The split segment of W keeps the upward value in Chi and the downward one
// in Moto. The figure draws Mei1 beside Chi and Mei2 beside Moto, so every
// formula text goes with its value, and a value set to 0 keeps none (as a
// value never combined has none).
void orderSplitDesignLoad(TeibanKajuuRec& W) {
    if (W.TotsuIdx < 0) return;
    auto& seg = W.Ten(W.TotsuIdx);
    for (int k = 0; k <= 1; ++k) {
        double& V = seg.Chi(k);
        double& M = seg.Moto(k);
        std::string& tV = seg.Mei1(k);
        std::string& tM = seg.Mei2(k);
        if (V >= 0 && M >= 0) {
            if (!(V > M)) {
                V = M;
                tV = tM;
            }
            M = 0;
            tM.clear();
        } else if (V < 0 && M < 0) {
            if (std::fabs(V) > std::fabs(M)) {
                M = V;
                tM = tV;
            }
            V = 0;
            tV.clear();
        } else if (V < 0 || M > 0) {
            std::swap(V, M);
            std::swap(tV, tM);
        }
    }
}

// The design load W of span s, where a reaction ends, as the real loads
// give it from point to point: the components on their real lines
// (D0 and ΔR' stepping where a reaction ends with a value, R' where the
// wave's does), factored by the signs of ΔR' and W' with the |R| limit.
// Every position where a component bends or steps is a point of the line;
// between two of them each component is straight, and the line breaks
// again where ΔR' or W' changes sign (the factors change there, W' changing
// sign steps W) and where the |R| limit starts to govern.
SpanLine factoredLine(const DesignData& d, int loadCase, int s, int n, int direction) {
    const bool upl = upliftSegment(d, s, n, direction);
    const SpanLine lD = spanLine(d.TeibanJijuuSekisai.Ten(s));
    const SpanLine lF = spanLine(d.TeibanSeisuiatsu.Ten(s));
    const SpanLine lR = spanLine(d.TeibanHanryokuSeion.Ten(s));
    const SpanLine lRw = spanLine(d.TeibanHanryokuHarou.Ten(s));
    const SpanLine lU = upl ? spanLine(d.TeibanYouatsu.Ten(s)) : SpanLine{};
    struct Point {
        double d0, dR, u, r;
        double w() const { return d0 + dR + u; }
    };
    const auto at = [&](double x, bool right) {
        const double r = lineAt(lR, x, right);
        const double d0 = lineAt(lD, x, right) + lineAt(lF, x, right) + r;
        return Point{d0, lineAt(lRw, x, right) - r, upl ? lineAt(lU, x, right) : 0.0, r};
    };
    const auto mix = [](const Point& a, const Point& b, double t) {
        return Point{a.d0 + (b.d0 - a.d0) * t, a.dR + (b.dR - a.dR) * t, a.u + (b.u - a.u) * t,
                     a.r + (b.r - a.r) * t};
    };
    // Where a straight quantity going from va to vb crosses zero, in (0, 1).
    const auto zeroOf = [](double va, double vb, std::vector<double>& ts) {
        if (va * vb < 0) ts.push_back(va / (va - vb));
    };
    const double gR = d.AnzenKeisuuB.NamiTeiban_TeibanHanryoku;
    const double gLimit = factorsOf(d, loadCase, false, false).dR;
    std::vector<std::array<data::SenTen, 2>> pieces;
    const std::vector<double> xs = knotsOf({&lD, &lF, &lR, &lRw, &lU});
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const double xa = xs[i], xb = xs[i + 1];
        const Point a = at(xa, true), b = at(xb, false);
        std::vector<double> ts{0.0, 1.0};
        zeroOf(a.dR, b.dR, ts);
        zeroOf(a.w(), b.w(), ts);
        // γR·|R| − γΔR·|ΔR'| changes sign where the limit starts to govern
        // (an ultimate case's only).
        if (loadCase <= 8)
            zeroOf(gR * std::fabs(a.r) - gLimit * std::fabs(a.dR),
                   gR * std::fabs(b.r) - gLimit * std::fabs(b.dR), ts);
        std::sort(ts.begin(), ts.end());
        for (std::size_t k = 0; k + 1 < ts.size(); ++k) {
            if (ts[k + 1] - ts[k] < 1e-12) continue;
            const Point pa = mix(a, b, ts[k]), pb = mix(a, b, ts[k + 1]);
            const Point mid = mix(a, b, (ts[k] + ts[k + 1]) / 2);
            const DesignFactors g = designFactors(d, loadCase, mid.dR, mid.w(), mid.r);
            const double x0 = xa + (xb - xa) * ts[k], x1 = xa + (xb - xa) * ts[k + 1];
            pieces.push_back(
                {data::SenTen{x0, factoredValue(d, g, upl, pa.dR, pa.d0, pa.u, pa.r)},
                 data::SenTen{x1, factoredValue(d, g, upl, pb.dR, pb.d0, pb.u, pb.r)}});
        }
    }
    return joinPieces(d, pieces);
}

// The permanent load D0 = D + F + R of span s as the loads give it from
// point to point: the calm reaction steps where it ends with a value.
SpanLine permanentLine(const DesignData& d, int s) {
    const SpanLine lD = spanLine(d.TeibanJijuuSekisai.Ten(s));
    const SpanLine lF = spanLine(d.TeibanSeisuiatsu.Ten(s));
    const SpanLine lR = spanLine(d.TeibanHanryokuSeion.Ten(s));
    const auto at = [&](double x, bool right) {
        return rLoad(d, lineAt(lD, x, right) + lineAt(lF, x, right) + lineAt(lR, x, right));
    };
    std::vector<std::array<data::SenTen, 2>> pieces;
    const std::vector<double> xs = knotsOf({&lD, &lF, &lR});
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        pieces.push_back(
            {data::SenTen{xs[i], at(xs[i], true)}, data::SenTen{xs[i + 1], at(xs[i + 1], false)}});
    return joinPieces(d, pieces);
}

// The design loads of the case, W and the calm state's P, each span judged
// against its real loads.
void carryRealLoads(DesignData& d, int loadCase, int n, int direction) {
    const TeibanKajuuRec& R = d.TeibanHanryokuSeion;
    const TeibanKajuuRec& Rw = d.TeibanHanryokuHarou;
    Cal_JitsuKajuuHikakuAll(d, d.TeibanEizokuKajuu, direction, [&](int s) {
        return RealSpan{permanentLine(d, s), reactionEndsIn(R, s)};
    });
    Cal_JitsuKajuuHikakuAll(d, d.TeibanSekkeiKajuuW, direction, [&](int s) {
        return RealSpan{factoredLine(d, loadCase, s, n, direction),
                        reactionEndsIn(R, s) || reactionEndsIn(Rw, s)};
    });
}

}  // namespace

TeibanKumiaiKajuu Get_TeibanKumiaiKajuu(const DesignData& d, int direction) {
    return {.D = d.TeibanJijuuSekisai,
            .F = d.TeibanSeisuiatsu,
            .R = d.TeibanHanryokuSeion,
            .D0 = d.TeibanEikyuuKajuu,
            .P = d.TeibanEizokuKajuu,
            .Rw = d.TeibanHanryokuHarou,
            .dRw = d.TeibanHanryokuHendou,
            .dR = d.TeibanDeltaR,
            .U = d.TeibanYouatsu,
            .Wc = d.TeibanGouseiKajuu,
            .W = d.TeibanSekkeiKajuuW,
            .ti = Get_TeibanKajuuTi(d)};
}

void Cal_TeibanKajuu(DesignData& d, int loadCase, int direction) {
    const int n = data::Get_Shitsusuu(d, direction);
    const int g = ((loadCase - 1) % 4) + 1;
    resetComponents(d, direction);
    const bool withReaction = d.HanryokuData(loadCase, direction).Haba >= 0.001;
    // The spare level has no tide level, surcharge or calm reaction: its
    // water load would be whatever an earlier case left in the work slot.
    if (g == 4 && !withReaction) return;
    if (g == 4)
        throw RuntimeError(ErrorKind::InvalidArgument,
                           "底版荷重: ケース" + std::to_string(loadCase) +
                               " は予備のケースで潮位が無いため荷重を組み合わせられません");

    fillPermanentComponents(d, g, direction);
    if (!withReaction) {
        // A case without a reaction in this direction combines nothing: its
        // records stay templates. The self-weight, water load and footing
        // weights of its tide level, which its tables print beside their
        // inputs, do not depend on the reaction and stay in the work values.
        d.TeibanJijuuSekisai = slabTemplate(d, direction);
        d.TeibanSeisuiatsu = d.TeibanJijuuSekisai;
        return;
    }
    fillPermanentLoad(d, g, n, direction);
    fillReactionChange(d, loadCase, n, direction);
    convertReactionChange(d, direction);
    if (loadCase <= 16)  // U, the uplift of the wave cases
        Set_KajuuTen(d, d.Youatsu(loadCase, direction), d.YouatsuHaniIchi(direction),
                     d.YouatsuHaniHaba(direction), d.TeibanYouatsu, direction,
                     d.Youatsu2(loadCase, direction));
    fillCombinedLoad(d, n, direction);
    const std::string breakText = fillDesignLoad(d, loadCase, n, direction);
    convertCalmReactionSpan(d, d.TeibanSekkeiKajuuW, breakText, direction);
    orderSplitDesignLoad(d.TeibanSekkeiKajuuW);
    carryRealLoads(d, loadCase, n, direction);
    measureAll(
        d, direction,
        {&d.TeibanHanryokuSeion, &d.TeibanEikyuuKajuu, &d.TeibanEizokuKajuu, &d.TeibanHanryokuHarou,
         &d.TeibanHanryokuHendou, &d.TeibanDeltaR, &d.TeibanYouatsu, &d.TeibanGouseiKajuu,
         &d.TeibanSekkeiKajuuW, &d.TeibanJijuuSekisai, &d.TeibanSeisuiatsu});
}

void Cal_TeibanKajuuH(DesignData& d, int state, int direction) {
    resetComponents(d, direction);
    const auto& H = d.NamiHirou(direction);
    TeibanKajuuRec& Rw = d.TeibanHanryokuHarou;

    fillSelfWeight(d, direction, H.SekisaiShitsu, true,
                   {0.0, H.Sekisai(1), H.Sekisai(2), H.Sekisai(3), H.Sekisai(4)});
    d.KajuuWork(KajuuWorkIchi::TeibanSeisui) =
        rLoad(d, d.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Kaisui) *
                     (H.Choui - d.Hyoukou(HyoukouIchi::Katan)));
    fillHydrostatic(d, direction);

    // R', the reaction of the state; the uplift of the state carried in
    // element 0 of the uplift inputs.
    const int rank = state < 0 ? -state : state;
    double uplift = 0.0;
    if (state == 0) {
        Cal_KajuuHokan(d, H.Dai, H.Shou, H.Haba, H.Kbn, Rw, direction);
    } else if (state > 0) {
        namespace T = NamiHirouTiIchi;
        Cal_KajuuHokan(d, H.Ti(rank, T::HanryokuDai), H.Ti(rank, T::HanryokuShou),
                       H.Ti(rank, T::HanryokuHaba), H.Kbn1(rank), Rw, direction);
        uplift = H.Ti(rank, T::Youatsu);
    } else {
        namespace T = NamiHirouHanryokuIchi;
        Cal_KajuuHokan(d, H.Hanryoku(rank, T::Dai), H.Hanryoku(rank, T::Shou),
                       H.Hanryoku(rank, T::Haba), H.Kbn2(rank), Rw, direction);
        uplift = H.Hanryoku(rank, T::Youatsu);
    }
    d.Youatsu(0, direction) = uplift;
    d.Youatsu2(0, direction) = 0.0;
    Set_KajuuTen(d, d.Youatsu(0, direction), d.YouatsuHaniIchi(direction),
                 d.YouatsuHaniHaba(direction), d.TeibanYouatsu, direction, 0.0);
    Cal_NamiGouseiKajuu(d, direction, d.Youatsu(0, direction), d.Youatsu2(0, direction));
}

void Cal_NamiGouseiKajuu(DesignData& d, int direction, double upliftStart, double upliftEnd) {
    const int n = data::Get_Shitsusuu(d, direction);
    TeibanKajuuRec& D = d.TeibanJijuuSekisai;
    TeibanKajuuRec& F = d.TeibanSeisuiatsu;
    TeibanKajuuRec& Rw = d.TeibanHanryokuHarou;
    TeibanKajuuRec& U = d.TeibanYouatsu;
    TeibanKajuuRec& Wd = d.TeibanGouseiKajuu;
    TeibanKajuuRec& W = d.TeibanSekkeiKajuuW;
    const double start = d.YouatsuHaniIchi(direction), end = d.YouatsuHaniHaba(direction);
    if (Rw.TenSuu >= 0 && upliftSegment(d, Rw.TenSuu, n, direction)) {
        const double A = upliftStart, B = upliftEnd;
        auto& seg = U.Ten(Rw.TenSuu);
        seg.X(2) = Rw.Ten(Rw.TenSuu).X(2);
        // An uplift range without length has one value: its start.
        seg.Chi(2) = end - start != 0.0 ? rLoad(d, A - (seg.X(2) - start) / (end - start) * (A - B))
                                        : rLoad(d, A);
        U.TenSuu = Rw.TenSuu;
    }

    // W' = D + F + R' + U, with the reaction's break point.
    for (int j = 0; j <= n + 1; ++j) {
        const bool upl = upliftSegment(d, j, n, direction);
        const auto& rw = Rw.Ten(j);
        for (int k = 0; k <= 2; ++k) {
            const double u = upl ? U.Ten(j).Chi(k) : 0.0;
            if (k == 2 && rw.X(2) >= 0) {
                auto& ds = D.Ten(j);
                const double dx =
                    interpolateInSpan(ds.Chi(0), ds.Chi(1), rw.X(0), rw.X(1), rw.X(2));
                if (std::fabs(ds.Chi(0) - ds.Chi(1)) > 0.0001) {
                    ds.Chi(2) = dx;
                    ds.X(2) = rw.X(2);
                    D.TenSuu = Rw.TenSuu;
                }
                Wd.Ten(j).Chi(2) = rLoad(d, u + rw.Chi(2) + dx + F.Ten(j).Chi(0));
                Wd.Ten(j).X(2) = rw.X(2);
                Wd.TenSuu = Rw.TenSuu;
            } else {
                Wd.Ten(j).Chi(k) = rLoad(d, u + rw.Chi(k) + D.Ten(j).Chi(k) + F.Ten(j).Chi(k));
            }
        }
    }

    // W: W' after the convex-part conversion, each span judged against
    // W' as the loads give it from point to point (the reaction steps where
    // it ends with a value).
    W = Wd;
    if (Wd.TenSuu >= 0) {
        const int k = Wd.TenSuu;
        Wd.Ten(k).TotsuKyori = Cal_TotsuKajuu(d, W, k, nullptr, direction);
    }
    Cal_JitsuKajuuHikakuAll(d, W, direction, [&](int s) -> RealSpan {
        const bool upl = upliftSegment(d, s, n, direction);
        const SpanLine lD = spanLine(D.Ten(s)), lF = spanLine(F.Ten(s));
        const SpanLine lR = spanLine(Rw.Ten(s));
        const SpanLine lU = upl ? spanLine(U.Ten(s)) : SpanLine{};
        const auto at = [&](double x, bool right) {
            const double u = upl ? lineAt(lU, x, right) : 0.0;
            return rLoad(d, u + lineAt(lR, x, right) + lineAt(lD, x, right) + lineAt(lF, x, right));
        };
        std::vector<std::array<data::SenTen, 2>> pieces;
        const std::vector<double> xs = knotsOf({&lD, &lF, &lR, &lU});
        for (std::size_t i = 0; i + 1 < xs.size(); ++i)
            pieces.push_back({data::SenTen{xs[i], at(xs[i], true)},
                              data::SenTen{xs[i + 1], at(xs[i + 1], false)}});
        return {joinPieces(d, pieces), reactionEndsIn(Rw, s)};
    });

    measureAll(d, direction, {&Rw, &U, &Wd, &W, &D, &F});
}

}  // namespace zuv::loads
