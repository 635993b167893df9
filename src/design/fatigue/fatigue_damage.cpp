// Cumulative damage of a member over the wave-height ranks: the cycles of
// every counted rank are converted into cycles of the largest wave's stress
// range (equivalent cycles) by the fatigue law of the material, and the
// fatigue strength at their sum Neq is compared with the largest range:
//   ratio = γi·σr(1) / (f(Neq)/γb) ≤ 1.0,
// the linear (Miner's) summation of damage of the fatigue limit state of the
// concrete standard (コンクリート標準示方書), with the fatigue laws of
// fatigue_life.h.
#include <cmath>
#include <string>

#include "data/rounding.h"
#include "design/fatigue/fatigue_life.h"
#include "design/fatigue/hirou.h"
#include "design/limit_state/ls_support.h"
#include "platform/runtime_error.h"

namespace zuv::design::fatigue {

using ls::R;

namespace {

double nonZero(double v, const char* what) {
    if (v == 0.0)
        throw RuntimeError(
            ErrorKind::DivisionByZero,
            std::string("疲労限界状態の検討（等価繰り返し回数）: ") + what + "が0です（0で除算）");
    return v;
}

// n_k: the cycles of rank k (the wave table holds thousands). A rank without
// cycles (0 or less, or not set) is one the check passes over: it acts
// never and adds none.
double cyclesOf(const data::NamiHirouRec& nami, int k) {
    const double n = nami.Ti(k, 0) * 1000.0;
    return n > 0.0 ? n : 0.0;
}

// One rank's equivalent cycles; a value beyond 64-bit range is an overflow.
double checked(double cycles, int k) {
    if (!std::isfinite(cycles))
        throw RuntimeError(ErrorKind::Overflow, "疲労限界状態の検討: 波高ランク" +
                                                    std::to_string(k) +
                                                    "の等価繰り返し回数が桁あふれしました");
    return cycles;
}

// The equivalent cycles of ranks 1..rank, n_k·weight(k), and their sum Neq.
template <class Weight>
void sumCycles(RuisekiKekka& r, const data::NamiHirouRec& nami, int rank, Weight weight) {
    for (int k = 1; k <= rank; ++k) {
        r.cycles(k) = checked(cyclesOf(nami, k) * weight(k), k);
        r.neq += r.cycles(k);
    }
}

// Whether a collected rank fails at once (a life of 1 or less): the
// permanent load of that rank has used up the strength (its concrete
// c = k1f(fcd − |σp|), its shear capacity Vcd − Vpd), whatever the
// strength at Neq of the largest wave works out to.
bool failsAtOnce(const data::Array1<double, 0, 15>& lives, int rank) {
    for (int k = 1; k <= rank; ++k)
        if (classifyJumyou(lives(k)) == JumyouKbn::Failed) return true;
    return false;
}

// Neq and the ratio from the strength f; a strength that is not positive,
// or a collected rank that fails at once, leaves no strength and no ratio.
void finish(RuisekiKekka& r, double demand, double gb, bool failed) {
    if (failed) r.strength = 0.0;
    if (!(r.strength > 0.0)) {
        r.kyoudoNashi = true;
        r.ratio = 0.0;
        return;
    }
    r.ratio = demand / (r.strength / nonZero(gb, "疲労限界の部材係数γb"));
}

int rankCount(int rank) {
    if (rank < 1 || rank > 15)
        throw RuntimeError(ErrorKind::InvalidArgument,
                           "疲労限界状態の検討: 集計する波高ランクの数 " + std::to_string(rank) +
                               " が1から15の範囲にありません");
    return rank;
}

}  // namespace

RuisekiKekka Cal_RuisekiCon(const data::DesignData& d, const data::HirouMageBlock& b,
                            const data::NamiHirouRec& nami) {
    RuisekiKekka r;
    const int ranks = rankCount(b.Rank);
    const double fcd = R(d, d.Fck / nonZero(d.ZairyouKeisuu.GcHirou, "γc"), 0.1);
    // c = k1f·fcd·(1 − |σp|/fcd) of a permanent stress σp.
    const auto strengthOf = [fcd](double sigmaP) {
        return fcd > 0.0 ? kConcK1f * fcd * (1.0 - std::fabs(sigmaP) / fcd) : 0.0;
    };
    const double c = strengthOf(b.SigmaP);
    sumCycles(r, nami, ranks, [&](int k) {
        // The cycles of the largest wave that do the damage of n_k cycles of
        // rank k: n_k·N(1)/N(k), each life by log N = K(1 − σr/c) with the
        // permanent stress of its own rank. Under one permanent stress that
        // is n_k·10^(K(σr(k) − σr(1))/c); a rank whose stresses no longer
        // alternate keeps the calm stress (a smaller c_k) and a shorter life
        // than the largest wave's c gives it.
        const double ck = strengthOf(b.SigmaPk(k).value_or(b.SigmaP));
        if (c > 0.0 && !(ck > 0.0))
            // Rank k fails at once (its life is taken as one cycle): N(1) cycles.
            return std::pow(10.0, kConcK * (1.0 - b.SigmaR(1) / c));
        if (c > 0.0)
            return std::pow(10.0, kConcK * (b.SigmaR(k) - b.SigmaR(1)) / c +
                                      kConcK * b.SigmaR(k) * (1.0 / ck - 1.0 / c));
        // No strength left: every rank counts at most as often as it acts
        // (the limit of the law as c falls to 0).
        return b.SigmaR(k) >= b.SigmaR(1) ? 1.0 : 0.0;
    });
    r.strength = c > 0.0 ? c * (1.0 - data::Cal_Log10(r.neq) / kConcK) : 0.0;
    finish(r, d.KouzouKeisuu.Hirou * b.SigmaR(1), d.BuzaiKeisuu.MageHirou, failsAtOnce(b.N, ranks));
    return r;
}

RuisekiKekka Cal_RuisekiTekkin(const data::DesignData& d, const data::HirouMageBlock& b,
                               const data::NamiHirouRec& nami) {
    RuisekiKekka r;
    const int ranks = rankCount(b.Rank);
    const double fud = R(d, d.Fuk / nonZero(d.ZairyouKeisuu.GsHirou, "γs"), 1);
    const double sr1 = nonZero(b.SigmaR(1), "最大波の応力振幅σr");
    // A rank without a stress range (below kNoRange, no life) adds no
    // cycles, not the vanishing power of its remainder.
    sumCycles(r, nami, ranks, [&](int k) {
        return b.SigmaR(k) < kNoRange ? 0.0 : std::pow(b.SigmaR(k) / sr1, 1.0 / kBarK);
    });
    const double remaining = 1.0 - std::fabs(b.SigmaP) / nonZero(fud, "設計引張強度fud");
    // Without cycles the strength is taken at one cycle.
    const double neqK = r.neq > 0.0 ? std::pow(r.neq, kBarK) : 1.0;
    r.strength = remaining > 0.0 ? std::pow(10.0, b.Alpha) / neqK * kBarBase * remaining /
                                       nonZero(d.ZairyouKeisuu.GsHirou, "γs")
                                 : 0.0;
    finish(r, d.KouzouKeisuu.Hirou * b.SigmaR(1), d.BuzaiKeisuu.MageHirou, failsAtOnce(b.N, ranks));
    return r;
}

RuisekiKekka Cal_RuisekiSendan(const data::DesignData& d, const data::HirouSendanBlock& b,
                               const data::NamiHirouRec& nami) {
    RuisekiKekka r;
    const int ranks = rankCount(b.Rank);
    const double vcd = nonZero(b.Vcd, "せん断耐力Vcd");
    // The exponent divides by Vcd alone (not Vcd − Vpd).
    sumCycles(r, nami, ranks,
              [&](int k) { return std::pow(10.0, kShearK * (b.Vrd(k) - b.Vrd(1)) / vcd); });
    // Both factors must be positive: the permanent shear below the capacity
    // and Neq below 10^11 (two negative factors are no strength either).
    const double permanent = 1.0 - b.Vpd / vcd;
    const double cycles = 1.0 - data::Cal_Log10(r.neq) / kShearK;
    r.strength = permanent > 0.0 && cycles > 0.0 ? vcd * permanent * cycles : 0.0;
    finish(r, b.Vrd(1) * d.KouzouKeisuu.Hirou, d.BuzaiKeisuu.MageHirou, failsAtOnce(b.N, ranks));
    return r;
}

namespace {
template <class Block>
void storeInto(const RuisekiKekka& r, Block& b) {
    b.Strength = r.strength;
    b.Cycles = r.cycles;
    b.Neq = r.neq;
    b.Damage = r.ratio;
    b.KyoudoNashi = r.kyoudoNashi;
}
template <class Block>
bool blockOK(const Block& b) {
    return b.Rank == 0 || (!b.KyoudoNashi && b.Damage <= 1.0);
}
}  // namespace

void storeRuiseki(const RuisekiKekka& r, data::HirouMageBlock& b) { storeInto(r, b); }
void storeRuiseki(const RuisekiKekka& r, data::HirouSendanBlock& b) { storeInto(r, b); }
bool hirouRuisekiOK(const data::HirouMageBlock& b) { return blockOK(b); }
bool hirouRuisekiOK(const data::HirouSendanBlock& b) { return blockOK(b); }

}  // namespace zuv::design::fatigue
