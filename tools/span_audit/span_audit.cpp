#include "span_audit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/codes.h"
#include "data/room_layout.h"
#include "design/allowable_stress/k2_loads.h"
#include "design/allowable_stress/slab_wave_loads.h"
#include "design/limit_state/k2_design_loads.h"
#include "loads/slab_combinations.h"
#include "loads/slab_components.h"
#include "loads/slab_load_points.h"

namespace zuv::audit {

using data::DesignData;
using data::TeibanKajuuRec;
using namespace data::codes;

namespace {

// A bottom reaction acting from one edge of the slab: `larger` at the edge,
// straight to `smaller` at `width` from it, nothing beyond (a reaction that
// ends with a value stops there).
struct Reaction {
    double larger = 0, smaller = 0, width = 0;
    int side = 2;  // 2 from the slab start (seaward), otherwise from the slab end
    double slabLength = 0;

    bool acts() const { return width >= 0.001; }
    double endX() const { return side == 2 ? width : slabLength - width; }
    // The reaction at x; at its end, the value on the side `rightOfX` names.
    double at(double x, bool rightOfX) const {
        if (!acts()) return 0.0;
        const double fromEdge = side == 2 ? x : slabLength - x;
        const bool towardsEdge = side == 2 ? !rightOfX : rightOfX;
        if (fromEdge > width + 1e-9) return 0.0;
        if (std::fabs(fromEdge - width) <= 1e-9 && !towardsEdge) return 0.0;
        return smaller + (width - fromEdge) * (larger - smaller) / width;
    }
};

// The uplift: `start` at `p1`, `end` at `p2`, on the straight line through
// them.
struct Uplift {
    double start = 0, p1 = 0, end = 0, p2 = 1;
    double at(double x) const {
        if (std::fabs(p2 - p1) < 1e-9) return start;
        return start + (x - p1) / (p2 - p1) * (end - start);
    }
};

// The values of the components at one point of a span.
struct Point {
    double D = 0, F = 0, Q = 0;  // self-weight with surcharge, water, slab surcharge
    double R = 0;                // the calm reaction (breakwater wave cases)
    double Rw = 0;               // the reaction of the case or state
    double U = 0;                // the uplift (0 where it does not act)
};

// How a combination's load factors are taken at a point: the one set of a
// state, or a breakwater wave case's by the signs of the reaction change
// and of the combined load, where the fall of the reaction may be limited.
struct Regime {
    bool wUp = true, dRUp = true, limited = false;
    bool operator==(const Regime&) const = default;
};

// One combination as the member design takes it, with what its real load
// is made of.
struct Combination {
    std::string name;
    int direction = 0;
    TeibanKajuuRec design;  // the design load (before its upward and downward part are taken)
    TeibanKajuuRec D, F, Q;
    Reaction calm, reaction;
    bool withUplift = false;
    Uplift uplift;
    // A breakwater wave case of the limit-state method (1..16): its factors
    // by the signs; 0 for a sum with constant factors:
    // W = (fD D + fF F + fQ Q + fR R' + fU U) / divisor.
    int waveCase = 0;
    double fD = 1, fF = 1, fQ = 1, fR = 1, fU = 1, divisor = 1;
};

double lineOf(const data::KajuuTenRec& s, double x) {
    const double L = s.X(1) - s.X(0);
    if (std::fabs(L) < 1e-12) return s.Chi(0);
    return s.Chi(0) + (x - s.X(0)) / L * (s.Chi(1) - s.Chi(0));
}

class RealLoad {
  public:
    RealLoad(const DesignData& d, const Combination& c, int span, bool upliftHere)
        : d_(d), c_(c), j_(span), upliftHere_(upliftHere) {}

    Point at(double x, bool rightOfX) const {
        Point p;
        p.D = lineOf(c_.D.Ten(j_), x);
        p.F = lineOf(c_.F.Ten(j_), x);
        p.Q = lineOf(c_.Q.Ten(j_), x);
        p.R = c_.calm.at(x, rightOfX);
        p.Rw = c_.reaction.at(x, rightOfX);
        p.U = c_.withUplift && upliftHere_ ? c_.uplift.at(x) : 0.0;
        return p;
    }

    // The factors of a breakwater wave case, by the table of the case: the
    // self-weight's follows the direction of W', the reaction change's is
    // the "D" one where ΔR' and W' act in opposite directions, the uplift's
    // the "D" one where W' acts downward under the crest, upward under the
    // trough.
    struct Factors {
        double D = 1, dR = 1, U = 1;
    };
    Factors waveFactors(const Regime& g) const {
        const auto& B = d_.AnzenKeisuuB;
        const int a = c_.waveCase;
        if (a > 8)
            return {B.NamiTeiban_JijuuS, B.NamiTeiban_HanryokuHendouS, B.NamiTeiban_YouatsuS};
        const bool crest = a <= 4;
        Factors f;
        f.D = g.wUp ? B.NamiTeiban_Jijuu : B.NamiTeiban_JijuuD;
        f.dR = g.wUp == g.dRUp ? B.NamiTeiban_HanryokuHendou : B.NamiTeiban_HanryokuHendouD;
        const bool upliftD = crest ? !g.wUp : g.wUp;
        f.U = upliftD ? B.NamiTeiban_YouatsuD : B.NamiTeiban_Youatsu;
        return f;
    }

    Regime regimeOf(const Point& p) const {
        if (c_.waveCase == 0) return {};
        const double d0 = p.D + p.F + p.R, dR = p.Rw - p.R, w = d0 + dR + p.U;
        Regime g{w >= 0, dR >= 0, false};
        if (c_.waveCase <= 8 && !g.wUp && !g.dRUp) {
            const double gR = d_.AnzenKeisuuB.NamiTeiban_TeibanHanryoku;
            g.limited = gR * std::fabs(p.R) < waveFactors(g).dR * std::fabs(dR);
        }
        return g;
    }

    double value(const Point& p, const Regime& g) const {
        if (c_.waveCase == 0)
            return (c_.fD * p.D + c_.fF * p.F + c_.fQ * p.Q + c_.fR * p.Rw + c_.fU * p.U) /
                   c_.divisor;
        const Factors f = waveFactors(g);
        const double d0 = p.D + p.F + p.R;
        const double change = g.limited
                                  ? -d_.AnzenKeisuuB.NamiTeiban_TeibanHanryoku * std::fabs(p.R)
                                  : f.dR * (p.Rw - p.R);
        return f.D * d0 + change + f.U * p.U;
    }

    Regime regimeAt(double x, bool rightOfX) const { return regimeOf(at(x, rightOfX)); }

  private:
    const DesignData& d_;
    const Combination& c_;
    int j_;
    bool upliftHere_;
};

// The load and the moment about `x0` of each face of a span (magnitudes).
struct FaceSums {
    double area = 0, moment = 0;
};

// Adds the straight piece from (a, wa) to (b, wb) to the face of its sign.
void addPiece(double a, double b, double wa, double wb, double x0, FaceSums& up, FaceSums& down) {
    if (b - a <= 0) return;
    if (wa * wb < 0) {
        const double z = a + (b - a) * wa / (wa - wb);
        addPiece(a, z, wa, 0.0, x0, up, down);
        addPiece(z, b, 0.0, wb, x0, up, down);
        return;
    }
    FaceSums& f = (wa + wb >= 0) ? up : down;
    const double va = std::fabs(wa), vb = std::fabs(wb), h = b - a;
    const double area = (va + vb) * h / 2;
    f.area += area;
    f.moment += (a - x0) * area + h * h * (va + 2 * vb) / 6;
}

// The real load of span [x0, x1] integrated face by face. Between the
// points where a component bends or stops every component is straight; the
// factors change where the combined load or the reaction change changes
// sign or where the limit of the reaction's fall starts to govern: those
// points are found by bisection on the factors' choice itself, so that each
// piece integrated is straight.
void integrate(const RealLoad& real, std::vector<double> knots, double x0, double x1, FaceSums& up,
               FaceSums& down) {
    knots.push_back(x0);
    knots.push_back(x1);
    std::vector<double> xs;
    for (double k : knots)
        if (k >= x0 - 1e-12 && k <= x1 + 1e-12) xs.push_back(std::clamp(k, x0, x1));
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](double a, double b) { return b - a < 1e-9; }),
             xs.end());
    constexpr int kSamples = 256;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const double a = xs[i], b = xs[i + 1];
        // The regime at a sample, the piece's ends taken from inside it.
        const auto regime = [&](int k) {
            const double x = a + (b - a) * k / kSamples;
            return real.regimeAt(x, k == 0);
        };
        std::vector<double> cuts{a};
        Regime prev = regime(0);
        for (int k = 1; k <= kSamples; ++k) {
            const Regime cur = regime(k);
            if (cur == prev) continue;
            double lo = a + (b - a) * (k - 1) / kSamples, hi = a + (b - a) * k / kSamples;
            for (int it = 0; it < 80; ++it) {
                const double mid = (lo + hi) / 2;
                if (real.regimeAt(mid, false) == prev)
                    lo = mid;
                else
                    hi = mid;
            }
            cuts.push_back((lo + hi) / 2);
            prev = cur;
        }
        cuts.push_back(b);
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            const double s = cuts[k], t = cuts[k + 1];
            if (t - s <= 0) continue;
            const Regime g = real.regimeAt((s + t) / 2, false);
            addPiece(s, t, real.value(real.at(s, true), g), real.value(real.at(t, false), g), x0,
                     up, down);
        }
    }
}

bool upliftSpan(const DesignData& d, int j, int n, int direction) {
    return !(loads::footingPresent(d, j, n, direction) && d.YouatsuHani == YouatsuHaniKbn::Shitsu);
}

// The least end values (a left, b right) of a face over the span that
// carry its real load: a trapezoid a..b over L has the load (a + b)·L/2
// and the moments L²·(a + 2b)/6 about the left end and L²·(2a + b)/6 about
// the right one. Between two walls both moments must be reached, which
// reaches the load too; the least trapezoid reaches both exactly where
// that leaves a and b >= 0, else it is the triangle that reaches the
// larger need. On a footing the load and the moment about the root must be
// reached. A uniform load u has the load u·L and the moments u·L²/2.
std::pair<double, double> leastCarryingLoad(const SpanCheck& s, bool uniform) {
    const double L = s.length, A = s.realArea, ML = s.realAboutLeft, MR = s.realAboutRight;
    if (uniform) {
        double u = A / L;
        if (!s.footing || !s.rootRight) u = std::max(u, 2 * ML / (L * L));
        if (!s.footing || s.rootRight) u = std::max(u, 2 * MR / (L * L));
        return {u, u};
    }
    if (!s.footing) {
        // a + 2b >= pL, 2a + b >= pR
        const double pL = 6 * ML / (L * L), pR = 6 * MR / (L * L);
        const double a = (2 * pR - pL) / 3, b = (2 * pL - pR) / 3;
        if (a >= 0 && b >= 0) return {a, b};
        return a < 0 ? std::pair{0.0, std::max(pR, pL / 2)} : std::pair{std::max(pL, pR / 2), 0.0};
    }
    // tip + root >= 2A/L, 2·tip + root >= 6·Mroot/L²
    const double need = 2 * A / L, moment = 6 * (s.rootRight ? MR : ML) / (L * L);
    double tip = 0, root = need;
    if (moment > 2 * need) {
        tip = moment / 2;
        root = 0;
    } else if (moment > need) {
        tip = moment - need;
        root = 2 * need - moment;
    }
    return s.rootRight ? std::pair{tip, root} : std::pair{root, tip};
}

void checkCombination(DesignData& d, const Combination& c, std::vector<SpanCheck>& out) {
    const int dir = c.direction;
    const int n = data::Get_Shitsusuu(d, dir);
    const TeibanKajuuRec up = loads::Cal_KajuuBunri(d, c.design, loads::KajuuMuki::Uwamuki, dir);
    const TeibanKajuuRec down =
        loads::Cal_KajuuBunri(d, c.design, loads::KajuuMuki::Shitamuki, dir);
    for (int j = 0; j <= n + 1; ++j) {
        const bool footing = j == 0 || j == n + 1;
        if (footing && !loads::footingPresent(d, j, n, dir)) continue;
        const double x0 = c.design.Ten(j).X(0), x1 = c.design.Ten(j).X(1), L = x1 - x0;
        if (!(L > 0)) continue;
        const RealLoad real(d, c, j, upliftSpan(d, j, n, dir));
        std::vector<double> knots;
        if (c.calm.acts()) knots.push_back(c.calm.endX());
        if (c.reaction.acts()) knots.push_back(c.reaction.endX());
        if (c.withUplift) {
            knots.push_back(c.uplift.p1);
            knots.push_back(c.uplift.p2);
        }
        FaceSums fu, fd;
        integrate(real, knots, x0, x1, fu, fd);
        for (const bool upward : {true, false}) {
            const FaceSums& f = upward ? fu : fd;
            const auto& seg = (upward ? up : down).Ten(j);
            SpanCheck s;
            s.combination = c.name;
            s.direction = dir;
            s.span = j;
            s.footing = footing;
            s.rootRight = j == 0;
            s.length = L;
            s.upward = upward;
            s.designLeft = std::fabs(seg.Chi(0));
            s.designRight = std::fabs(seg.Chi(1));
            const data::KajuuHikakuRec& h = c.design.Ten(j).Hikaku;
            const int f0 = upward ? 0 : 2;
            s.methodLeft = h.Ari ? h.Houshiki(f0) : s.designLeft;
            s.methodRight = h.Ari ? h.Houshiki(f0 + 1) : s.designRight;
            s.realArea = f.area;
            s.realAboutLeft = f.moment;
            s.realAboutRight = f.area * L - f.moment;
            std::tie(s.leastLeft, s.leastRight) =
                leastCarryingLoad(s, d.GouseiKajuuKanzan != data::GouseiKanzanKbn::Daikei);
            const double a = s.designLeft, b = s.designRight;
            s.designArea = (a + b) * L / 2;
            s.designAboutLeft = L * L * (a + 2 * b) / 6;
            s.designAboutRight = L * L * (2 * a + b) / 6;
            out.push_back(s);
        }
    }
}

Reaction reactionOf(const DesignData& d, const data::HanryokuRec& h, int direction) {
    return {h.Dai, h.Shou, h.Haba, h.DaiGawa, d.TeibanZenchou(direction)};
}

Uplift upliftOf(const DesignData& d, double start, double end, int direction) {
    return {start, d.YouatsuHaniIchi(direction), end, d.YouatsuHaniHaba(direction)};
}

std::string dirText(int direction) { return direction == 0 ? "" : ", head direction"; }

// The quay wall's persistent and earthquake states (standard direction).
void quayWall(DesignData& d, std::vector<Combination>& out) {
    loads::Set_TeibanKajuu(d, 0);
    const loads::TeibanKeisenganKajuu k = loads::Get_TeibanKeisenganKajuu(d);
    const bool limitState = d.SekkeiHouhou == SekkeiHouhouKbn::Genkai;
    const auto& K = d.AnzenKeisuuK;
    const auto make = [&](const char* name, const TeibanKajuuRec& design, const TeibanKajuuRec& Q,
                          int reactionCase) {
        Combination c;
        c.name = name;
        c.direction = 0;
        c.design = design;
        c.D = k.D;
        c.F = k.F;
        c.Q = Q;
        c.reaction = reactionOf(d, d.HanryokuData(reactionCase, 0), 0);
        return c;
    };
    Combination w1 = make("persistent state, ultimate (W1)", k.W1d, k.Q, 1);
    Combination w1s = make("persistent state, serviceability (W1s)", k.W1sd, k.Q, 1);
    Combination w2 = make("earthquake (W2)", k.W2d, k.Qe, 2);
    Combination w3 = make("level-2 earthquake (W3)", k.W3d, k.Qe, 3);
    if (limitState) {
        w1.fD = K.JojiTeiban_Jijuu;
        w1.fF = K.JojiTeiban_Seisuiatsu;
        w1.fQ = K.JojiTeiban_Jousai;
        w1.fR = K.JojiTeiban_TeibanHanryoku;
        w1s.fD = K.JojiTeiban_JijuuS;
        w1s.fF = K.JojiTeiban_SeisuiatsuS;
        w1s.fQ = K.JojiTeiban_JousaiS;
        w1s.fR = K.JojiTeiban_TeibanHanryokuS;
        for (Combination* c : {&w2, &w3}) {
            c->fD = K.JishinTeiban_Jijuu;
            c->fF = K.JishinTeiban_Seisuiatsu;
            c->fQ = K.JishinTeiban_Jousai;
            c->fR = K.JishinTeiban_JishinHanryoku;
        }
    } else {
        // The allowable-stress method checks the earthquake state against
        // stresses raised by half: its load is W2 / 1.5.
        w2.divisor = 1.5;
    }
    out.push_back(w1);
    if (limitState) out.push_back(w1s);
    out.push_back(w2);
    if (limitState && d.L2JishinAri >= 1) out.push_back(w3);
}

// A breakwater combination the derivation has just left in the component
// records: the design load `design`, D and F of its tide level, the
// reaction `reaction` and, with `withUplift`, the uplift from `uplift1` at
// the start of the uplift range to `uplift2` at its end.
Combination derived(const DesignData& d, std::string name, int direction,
                    const TeibanKajuuRec& design, const data::HanryokuRec& reaction,
                    bool withUplift, double uplift1 = 0, double uplift2 = 0) {
    Combination c;
    c.name = std::move(name);
    c.direction = direction;
    c.design = design;
    c.D = d.TeibanJijuuSekisai;
    c.F = d.TeibanSeisuiatsu;
    c.Q = loads::slabTemplate(d, direction);
    c.reaction = reactionOf(d, reaction, direction);
    c.withUplift = withUplift;
    if (withUplift) c.uplift = upliftOf(d, uplift1, uplift2, direction);
    return c;
}

// The calm state's permanent load P = D + F + R of the tide level of the
// case just derived.
Combination permanentLoad(const DesignData& d, int calmCase, int direction, std::string name) {
    return derived(d, std::move(name), direction, d.TeibanEizokuKajuu,
                   d.HanryokuData(calmCase, direction), false);
}

void breakwaterLimitState(DesignData& d, int dir, std::vector<Combination>& out) {
    for (int a = 1; a <= 15; ++a) {
        if (!design::breakwaterCaseVerified(d, a, dir)) continue;
        if (d.HanryokuData(a, dir).Haba < 0.001) continue;  // no reaction: no combination
        loads::Cal_TeibanKajuu(d, a, dir);
        const int g = ((a - 1) % 4) + 1;
        Combination c = derived(d, "limit state, wave case " + std::to_string(a) + dirText(dir),
                                dir, d.TeibanSekkeiKajuuW, d.HanryokuData(a, dir), true,
                                d.Youatsu(a, dir), d.Youatsu2(a, dir));
        c.calm = reactionOf(d, d.HanryokuData(16 + g, dir), dir);
        c.waveCase = a;
        out.push_back(c);
        // The crests at the tide levels keep the calm state's permanent
        // load of their level.
        if (a <= ChouiKbn::Nini)
            out.push_back(permanentLoad(
                d, 16 + g, dir,
                "limit state, calm state P of case " + std::to_string(a) + dirText(dir)));
    }
}

void breakwaterAllowableStress(DesignData& d, int dir, std::vector<Combination>& out) {
    for (const int N : design::kyoyou::Get_TeibanJoutai(d, dir)) {
        if (d.HanryokuData(N, dir).Haba < 0.001) continue;
        if (N >= 17) {
            loads::Cal_TeibanKajuu(d, N, dir);
            out.push_back(permanentLoad(
                d, N, dir, "allowable stress, calm state " + std::to_string(N) + dirText(dir)));
            continue;
        }
        design::kyoyou::Set_TeibanKajuuKyo(d, N, dir);
        out.push_back(derived(d, "allowable stress, wave case " + std::to_string(N) + dirText(dir),
                              dir, d.TeibanSekkeiKajuuW, d.HanryokuData(N, dir), true,
                              d.Youatsu(N, dir), d.Youatsu2(N, dir)));
    }
}

// The three states of the fatigue check from its wave table (rank 1).
void fatigue(DesignData& d, int dir, std::vector<Combination>& out) {
    const auto& H = d.NamiHirou(dir);
    for (const int state : {1, -1, 0}) {
        data::HanryokuRec h;
        double u = 0;
        if (state == 0) {
            h = {H.Dai, H.Shou, H.Haba, H.Kbn};
        } else if (state > 0) {
            namespace T = NamiHirouTiIchi;
            h = {H.Ti(1, T::HanryokuDai), H.Ti(1, T::HanryokuShou), H.Ti(1, T::HanryokuHaba),
                 H.Kbn1(1)};
            u = H.Ti(1, T::Youatsu);
        } else {
            namespace T = NamiHirouHanryokuIchi;
            h = {H.Hanryoku(1, T::Dai), H.Hanryoku(1, T::Shou), H.Hanryoku(1, T::Haba), H.Kbn2(1)};
            u = H.Hanryoku(1, T::Youatsu);
        }
        loads::Cal_TeibanKajuuH(d, state, dir);
        const std::string name = std::string("fatigue, ") +
                                 (state > 0 ? "wave crest" : (state < 0 ? "wave trough" : "calm")) +
                                 dirText(dir);
        out.push_back(derived(d, name, dir, d.TeibanSekkeiKajuuW, h, true, u, 0.0));
    }
}

}  // namespace

double SpanCheck::shortfall(double loadUnit) const {
    const double areaTol = 4 * loadUnit * length, momentTol = 2 * loadUnit * length * length;
    double worst = 0;
    const auto check = [&](double real, double design, double tol) {
        if (real - design > tol && real > 0) worst = std::max(worst, (real - design) / real);
    };
    check(realArea, designArea, areaTol);
    if (!footing || !rootRight) check(realAboutLeft, designAboutLeft, momentTol);
    if (!footing || rootRight) check(realAboutRight, designAboutRight, momentTol);
    return worst;
}

bool SpanCheck::belowMethod() const {
    return designLeft < methodLeft - 0.005 || designRight < methodRight - 0.005;
}

std::string SpanCheck::shortMeasure(double loadUnit) const {
    const double areaTol = 4 * loadUnit * length, momentTol = 2 * loadUnit * length * length;
    double worst = 0;
    std::string what;
    const auto check = [&](double real, double design, double tol, const char* name) {
        if (real - design > tol && real > 0 && (real - design) / real > worst) {
            worst = (real - design) / real;
            what = name;
        }
    };
    check(realArea, designArea, areaTol, "load");
    if (!footing || !rootRight)
        check(realAboutLeft, designAboutLeft, momentTol, footing ? "about root" : "about left");
    if (!footing || rootRight)
        check(realAboutRight, designAboutRight, momentTol, footing ? "about root" : "about right");
    return what;
}

std::vector<SpanCheck> auditSlabSpans(DesignData& d) {
    std::vector<Combination> combos;
    if (d.Kouzou == KouzouKbn::Keisengan) {
        quayWall(d, combos);
    } else {
        std::vector<int> dirs{HoukouKbn::Hyoujun};
        if (d.Teitou == TeitouKbn::Teitou &&
            d.TeitouTeibanShouryakuSw != TeitouTeibanShouryaku::Shouryaku)
            dirs.push_back(HoukouKbn::Teitou);
        for (const int dir : dirs) {
            if (d.SekkeiHouhou == SekkeiHouhouKbn::Genkai) {
                breakwaterLimitState(d, dir, combos);
                if (d.HirouGairyokuSw != HirouGairyokuKbn::Siyou) fatigue(d, dir, combos);
            } else {
                breakwaterAllowableStress(d, dir, combos);
            }
        }
    }
    std::vector<SpanCheck> out;
    for (const Combination& c : combos) checkCombination(d, c, out);
    return out;
}

std::string describe(const SpanCheck& c, double loadUnit) {
    const auto num = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.2f", v);
        return std::string(b);
    };
    std::string span = c.footing ? (c.rootRight ? "seaward footing" : "landward footing")
                                 : "room " + std::to_string(c.span);
    std::string t = c.combination + ": " + span + " (" + num(c.length) + " m), " +
                    (c.upward ? "upward" : "downward") + " design " + num(c.designLeft) + " ~ " +
                    num(c.designRight) + " (method " + num(c.methodLeft) + " ~ " +
                    num(c.methodRight) + ", least carrying " + num(c.leastLeft) + " ~ " +
                    num(c.leastRight) + ") kN/m2; load " + num(c.designArea) + " for " +
                    num(c.realArea) + " kN/m";
    if (!c.footing || !c.rootRight)
        t += std::string(c.footing ? "; about root " : "; about left ") + num(c.designAboutLeft) +
             " for " + num(c.realAboutLeft);
    if (!c.footing || c.rootRight)
        t += std::string(c.footing ? "; about root " : "; about right ") + num(c.designAboutRight) +
             " for " + num(c.realAboutRight);
    t += " kN·m/m";
    const double s = c.shortfall(loadUnit);
    if (s > 0) t += "; " + num(100 * (1 - s)) + " % (" + c.shortMeasure(loadUnit) + ")";
    if (c.belowMethod()) t += "; below the method's value";
    return t;
}

}  // namespace zuv::audit
