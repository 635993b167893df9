// Stress ranges, the doubly reinforced section and the fatigue lives of
// concrete and deformed bars (see fatigue_life.h for the formulas).
#include "design/fatigue/fatigue_life.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/rounding.h"
#include "design/limit_state/ls_support.h"
#include "platform/runtime_error.h"

namespace zuv::design::fatigue {

using ls::R;

namespace {

// a / b, a zero b being the engineer's input: RuntimeError DivisionByZero.
double divideBy(double a, double b, const std::string& what) {
    if (b == 0.0)
        throw RuntimeError(ErrorKind::DivisionByZero,
                           "疲労限界状態の検討: " + what + "が0です（0で除算）");
    return a / b;
}

// The four crest-to-trough pairings of two cases.
std::array<std::pair<double, double>, 4> pairings(double s1a, double s1b, double s2a, double s2b) {
    return {{{s1a, s2a}, {s1a, s2b}, {s1b, s2a}, {s1b, s2b}}};
}

}  // namespace

// ---------------------------------------------------------------------------
// Stress-range selection

double Sel_HendouOuryoku(double sigmaP, double s1a, double s1b, double s2a, double s2b) {
    const std::array<double, 5> all = {sigmaP, s1a, s1b, s2a, s2b};
    const bool allNonNegative =
        std::all_of(all.begin(), all.end(), [](double v) { return v >= 0; });
    const bool allNonPositive =
        std::all_of(all.begin(), all.end(), [](double v) { return v <= 0; });
    const bool wholeStateZero = (s1a == 0.0 && s1b == 0.0) || (s2a == 0.0 && s2b == 0.0);
    // A layer that keeps its sign: a state in which one case has no stress
    // is not a stress level of the layer.
    const bool skipZero = (allNonNegative || allNonPositive) && !wholeStateZero;
    double range = 0.0;
    for (const auto& [x, y] : pairings(s1a, s1b, s2a, s2b)) {
        if (skipZero && x * y == 0.0) continue;
        range = std::max(range, std::fabs(x - y));
    }
    return range;
}

double Sel_HendouOuryokuFooting(double s1a, double s1b, double s2a, double s2b) {
    constexpr double kSmallest = 0.0001;
    double range = 0.0;
    for (const auto& [x, y] : pairings(s1a, s1b, s2a, s2b))
        if (std::fabs(x) >= kSmallest && std::fabs(y) >= kSmallest)
            range = std::max(range, std::fabs(x - y));
    return range;
}

// ---------------------------------------------------------------------------
// Section and lives

HirouZairyou Get_HirouZairyou(const data::DesignData& d) {
    HirouZairyou z;
    z.n = R(d, divideBy(d.Es, d.Ec, "コンクリートのヤング係数Ec"), 0.1);
    z.fd = R(d, divideBy(d.Fck, d.ZairyouKeisuu.GcHirou, "疲労限界の材料係数γc"), 0.1);
    z.fud = R(d, divideBy(d.Fuk, d.ZairyouKeisuu.GsHirou, "疲労限界の材料係数γs"), 1);
    z.gammaS = d.ZairyouKeisuu.GsHirou;
    return z;
}

FukuOuryoku Cal_FukuOuryoku(const data::DesignData& d, double n, const FukuDanmen& s,
                            const std::string& what) {
    FukuOuryoku o;
    const double dd = s.d;
    o.p = Cal_FukuTekkinHi(d, s.As, dd, what);
    o.p2 = Cal_FukuTekkinHi(d, s.As2, dd, what);
    const double pp = o.p + o.p2;
    const double r = s.d2 / dd;  // d'/d
    o.k = R(d, std::sqrt(n * n * pp * pp + 2.0 * n * (o.p + o.p2 * r)) - n * pp, 0.001);
    if (!(o.k > 0.0))
        throw RuntimeError(ErrorKind::BadData,
                           "疲労限界状態の検討: " + what +
                               " に鉄筋がないため、複鉄筋断面の中立軸を求められません");
    const double L = (o.k / 2.0) * (1.0 - o.k / 3.0) + n * o.p2 * (o.k - r) * (1.0 - r) / o.k;
    o.sigmaC = R(d, divideBy(s.M / (1000.0 * dd * dd), L, what + " 断面係数"), 0.001);
    o.sigmaCf = R(d, o.sigmaC * 3.0 / 4.0, 0.001);
    o.sigmaS = R(d, n * o.sigmaC * (1.0 - o.k) / o.k, 0.001);
    o.sigmaS2 = R(d, n * o.sigmaC * (1.0 - s.d2 / (dd * o.k)), 0.001);
    return o;
}

double Cal_FukuTekkinHi(const data::DesignData& d, double as, double dd, const std::string& what) {
    return R(d, divideBy(as, 1000.0 * dd, what + " 有効高さd"), 1e-6);
}

double lifeFromExponent(double x) {
    if (x > 300.0) return 2e300;
    if (x < -200.0) return 2e-200;
    return std::pow(10.0, x);
}

double Cal_ConcJumyou(double fd, double sigmaP, double sigmaR) {
    const double c = kConcK1f * (fd - std::fabs(sigmaP));
    // The permanent stress has used up the strength: no cycle is borne.
    if (c <= 0.0) return kLifeFailsAtOnce;
    // log N = K(1 − σr/c): without a stress range exactly K (K(c − σr)/c may
    // fall one unit of the last place short of it).
    return lifeFromExponent(kConcK * (1.0 - sigmaR / c));
}

double Cal_BarAlpha(const data::DesignData& d, double phi) {
    return R(d, kBarK0 * (kBarAlpha0 - kBarAlphaPhi * phi), 0.001);
}

double Cal_BarJumyou(double alpha, double fud, double gammaS, double sigmaP, double sigmaR) {
    if (sigmaR < kNoRange) return kLifeNoRange;
    const double ratio = divideBy(std::fabs(sigmaP), fud, "疲労限界の設計引張強度fud");
    // The permanent stress has used up the tensile strength: no cycle is borne.
    if (ratio >= 1.0) return kLifeFailsAtOnce;
    if (!(gammaS > 0.0))
        throw RuntimeError(ErrorKind::BadData, "疲労限界状態の検討: 材料係数γsが正ではありません");
    const double base = kBarBase * (1.0 - ratio) / gammaS;
    // N = ((10^α / σr)·190(1 − |σp|/fud)/γs)^(1/k), taken through its logarithm.
    return lifeFromExponent((alpha + std::log10(base) - std::log10(sigmaR)) / kBarK);
}

data::HirouKekka2Rec Cal_HirouKentou(const data::DesignData& d, const HirouZairyou& z,
                                     const data::HirouKekkaRec& P, const data::HirouKekkaRec& Q,
                                     double phi3, double phi4, HirouBuzai kind) {
    constexpr int Yama = data::HirouJoutaiKbn::Yama;
    constexpr int Tani = data::HirouJoutaiKbn::Tani;
    constexpr int Seion = data::HirouJoutaiKbn::Seion;
    data::HirouKekka2Rec r;
    // Concrete of face 1 is compressed in Q (second bars in tension), of face 2 in P.
    r.SigmaP(1) = Q.SigmaCf(Seion);
    r.SigmaP(2) = P.SigmaCf(Seion);
    r.SigmaP(3) = std::fabs(Q.SigmaSA(Seion)) > std::fabs(P.SigmaSA(Seion)) ? Q.SigmaSA(Seion)
                                                                            : P.SigmaSA(Seion);
    r.SigmaP(4) = std::fabs(P.SigmaSB(Seion)) > std::fabs(Q.SigmaSB(Seion)) ? P.SigmaSB(Seion)
                                                                            : Q.SigmaSB(Seion);
    r.SigmaR(1) = std::fabs(Q.SigmaCf(Yama) - Q.SigmaCf(Tani));
    r.SigmaR(2) = std::fabs(P.SigmaCf(Yama) - P.SigmaCf(Tani));
    if (d.HirouKoubanSw == data::HirouKoubanKbn::SigmaPZero) {
        bool alternates = false;
        for (const auto* X : {&P, &Q})
            for (const auto* Y : {&P, &Q})
                if (X->SigmaCf(Yama) * Y->SigmaCf(Tani) < 0.0) alternates = true;
        if (alternates) r.SigmaP(1) = r.SigmaP(2) = 0.0;
    }
    if (kind == HirouBuzai::HekiTeiban) {
        r.SigmaR(3) = Sel_HendouOuryoku(r.SigmaP(3), P.SigmaSA(Yama), Q.SigmaSA(Yama),
                                        P.SigmaSA(Tani), Q.SigmaSA(Tani));
        r.SigmaR(4) = Sel_HendouOuryoku(r.SigmaP(4), Q.SigmaSB(Yama), P.SigmaSB(Yama),
                                        Q.SigmaSB(Tani), P.SigmaSB(Tani));
    } else {
        r.SigmaR(3) = Sel_HendouOuryokuFooting(P.SigmaSA(Yama), Q.SigmaSA(Yama), P.SigmaSA(Tani),
                                               Q.SigmaSA(Tani));
        r.SigmaR(4) = Sel_HendouOuryokuFooting(Q.SigmaSB(Yama), P.SigmaSB(Yama), Q.SigmaSB(Tani),
                                               P.SigmaSB(Tani));
    }
    for (int c = 1; c <= 2; ++c) r.N(c) = Cal_ConcJumyou(z.fd, r.SigmaP(c), r.SigmaR(c));
    r.Phi(3) = phi3;
    r.Phi(4) = phi4;
    for (int c = 3; c <= 4; ++c) {
        r.Alpha(c) = Cal_BarAlpha(d, r.Phi(c));
        r.N(c) = Cal_BarJumyou(r.Alpha(c), z.fud, z.gammaS, r.SigmaP(c), r.SigmaR(c));
    }
    return r;
}

}  // namespace zuv::design::fatigue
