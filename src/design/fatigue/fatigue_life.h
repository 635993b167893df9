// Fatigue stresses and lives of the wave-loaded members of a breakwater, and
// the cumulative damage of a member over the wave-height ranks: the fatigue
// limit state of the concrete standard (コンクリート標準示方書), which the
// limit-state method of the technical standards for port and harbour facilities
// (港湾の施設の技術上の基準) applies to breakwaters under both its H11 and its
// H19 (2007) edition. The fatigue strengths below are the formulas of that
// fatigue limit state as this program evaluates them.
//
// Bending. Each check point is a cracked, doubly reinforced section one
// metre wide (n = Es/Ec):
//   k  = √(n²(p + p')² + 2n(p + p'·d'/d)) − n(p + p')
//   σ'c = M / (b·d²·L),  L = (k/2)(1 − k/3) + n·p'(k − d'/d)(1 − d'/d)/k
//   σs = n·σ'c(1 − k)/k,  σ's = n·σ'c(1 − d'/(k·d))
// under the wave crest, the wave trough and the calm state. The concrete is
// checked with 3/4 of σ'c. From the three states come the stress under
// permanent loads σp (the calm state) and the stress range σr (crest to
// trough), and from them the fatigue lives:
//   concrete:        log N = K(1 − σr / (k1f(fd − |σp|))),  K = 10, k1f = 0.85
//   deformed bars:   fsrd = 190·(10^α / N^k)(1 − |σp|/fud)/γs, k = 0.12,
//                    α = k0(0.81 − 0.003φ), k0 = 1.0, solved for N at fsrd = σr
// with fd = f'ck/γc and fud = fuk/γs of the fatigue limit state.
//
// Shear of a footing face (concrete alone):
//   log N = 11(1 − Vrd/(Vcd − Vpd))
// and, with shear reinforcement, its stresses σwpd, σwrd and the bar life as
// above with σwpd for σp and σwrd for σr.
//
// Lives and their marks: −1 a check without a stress range (no fatigue
// damage); 1 a check that fails at once because its permanent stress has
// used up the strength (|σp| ≥ fud for bars, |σp| ≥ fd for concrete,
// Vpd ≥ Vcd in shear, σwpd ≥ fud for the shear reinforcement). Every other
// life is positive; lives beyond 64-bit range are held at 2×10^300 and
// 2×10^−200. Each routine signals a division by a zero material value or
// depth as RuntimeError DivisionByZero, and a section without any bar as
// RuntimeError BadData, naming the member.
#pragma once

#include <string>

#include "data/design_data.h"
#include "data/rebar_cell.h"
#include "data/records.h"
#include "platform/prompt.h"

namespace zuv::design::fatigue {

// Constants of the fatigue strengths.
inline constexpr double kConcK = 10.0;      // K of the concrete law
inline constexpr double kConcK1f = 0.85;    // k1f
inline constexpr double kBarK0 = 1.0;       // k0 of α
inline constexpr double kBarAlpha0 = 0.81;  // α = k0(0.81 − 0.003φ)
inline constexpr double kBarAlphaPhi = 0.003;
inline constexpr double kBarBase = 190.0;  // N/mm2
inline constexpr double kBarK = 0.12;      // k of the bar law
inline constexpr double kShearK = 11.0;    // K of the shear law of the concrete
// A bar stress range below this is no stress range.
inline constexpr double kNoRange = 1e-7;
// The marks of a life.
inline constexpr double kLifeNoRange = -1.0;
inline constexpr double kLifeFailsAtOnce = 1.0;

// ---------------------------------------------------------------------------
// Stress-range selection

// Sel_HendouOuryoku: the stress range of a bar layer of a wall or slab from
// its crest stresses (s1a, s1b) and trough stresses (s2a, s2b) in the two
// paired cases: the largest |crest − trough| of the four pairings. When the
// layer never changes sign (σp and the four stresses all ≥ 0 or all ≤ 0) and
// neither state is zero in both cases, a pairing with a zero stress counts 0.
double Sel_HendouOuryoku(double sigmaP, double s1a, double s1b, double s2a, double s2b);

// Sel_HendouOuryokuFooting: the same for a footing; a pairing counts only
// when both its stresses are at least 0.0001 N/mm2 in magnitude; 0 when none.
double Sel_HendouOuryokuFooting(double s1a, double s1b, double s2a, double s2b);

// ---------------------------------------------------------------------------
// Pure formulas

// The design values of the fatigue limit state: n = Es/Ec (0.1),
// fd = f'ck/γc (0.1), fud = fuk/γs (1 N/mm2), γs unrounded.
struct HirouZairyou {
    double n = 0;
    double fd = 0;
    double fud = 0;
    double gammaS = 0;
};
HirouZairyou Get_HirouZairyou(const data::DesignData& d);

// A doubly reinforced section in N, mm: M (N·mm per metre), tension bars As
// at depth d, compression bars As' at depth d' (mm2 per metre, mm).
struct FukuDanmen {
    double M = 0;
    double As = 0;
    double As2 = 0;
    double d = 0;
    double d2 = 0;
};
struct FukuOuryoku {
    double p = 0, p2 = 0;  // bar ratios (1e-6)
    double k = 0;          // neutral-axis depth ratio (0.001)
    double sigmaC = 0;     // σ'c (0.001 N/mm2), with the sign of M
    double sigmaCf = 0;    // 3/4 σ'c
    double sigmaS = 0;     // tension bars
    double sigmaS2 = 0;    // compression bars
};
// `what` names the section in the error of a zero depth or a section without
// bars.
FukuOuryoku Cal_FukuOuryoku(const data::DesignData& d, double n, const FukuDanmen& s,
                            const std::string& what);

// The bar ratio of bars of area `as` (mm2 per metre) in a section of
// effective depth `dd` (mm), as Cal_FukuOuryoku takes p and p': As/(b·d)
// with b = 1000 mm, rounded to 1e-6; `what` names the section in the error
// of a zero depth.
double Cal_FukuTekkinHi(const data::DesignData& d, double as, double dd, const std::string& what);

// 10^x held within 2×10^−200 and 2×10^300.
double lifeFromExponent(double x);

// Concrete life for the stress range σr and the permanent stress σp (its
// magnitude): 1 when fd − |σp| ≤ 0.
double Cal_ConcJumyou(double fd, double sigmaP, double sigmaR);

// α of a bar of diameter φ (mm), 0.001.
double Cal_BarAlpha(const data::DesignData& d, double phi);

// Bar life: −1 for σr < 1e-7, 1 for |σp| ≥ fud, else the life at which
// fsrd = σr.
double Cal_BarJumyou(double alpha, double fud, double gammaS, double sigmaP, double sigmaR);

// The four fatigue checks of one bar direction and check point from its two
// passes: `P` the pass with the first bars in tension, `Q` the pass with the
// second bars in tension. `phi3`, `phi4` are the diameters of the first and
// second bars. Walls and slab select the bar stress ranges by
// Sel_HendouOuryoku, footings by Sel_HendouOuryokuFooting.
enum class HirouBuzai { HekiTeiban, Footing };
data::HirouKekka2Rec Cal_HirouKentou(const data::DesignData& d, const HirouZairyou& z,
                                     const data::HirouKekkaRec& P, const data::HirouKekkaRec& Q,
                                     double phi3, double phi4, HirouBuzai kind);

// ---------------------------------------------------------------------------
// The routines of the fatigue driver (over the work tables of the design data)

// Cal_HirouJumyou: stresses and lives of the side wall (buzai 11) or of
// bottom-slab room buzai (1..8) in direction `houkou` from the check-point
// moments HirouOuryoku2: fills HirouKekka(1..4, 1..2) and HirouKekka2(1..2,
// 1..2). Any other member is RuntimeError InvalidArgument.
void Cal_HirouJumyou(data::DesignData& d, int buzai, int houkou, Prompt& prompt);

// Cal_HirouJumyouF: the same for the seaward (gawa 0) or landward (any other
// value) footing from the root moments HirouWork1: fills HirouKekka(1..2, s)
// and HirouKekka2(1, s).
void Cal_HirouJumyouF(data::DesignData& d, int gawa, Prompt& prompt);

// The shear fatigue of a footing face from its forces.
struct SendanHirouInput {
    double d = 0;      // effective depth of the check section (mm)
    double As = 0;     // tension bars (mm2 per metre)
    double Vpd = 0;    // |shear of the calm state| (kN per metre)
    double Vrmax = 0;  // shear of the governing wave state, signed
    double Md = 0;     // root moment of that state (kN·m per metre)
    double Vd = 0;     // root shear of that state (kN per metre)
};
// The concrete part of Get_NiSFu: pw, βd, βp, βn, fvcd, fdd, βa, Vcd, Vrd and
// the life N into a record (Gb, Vpd, Vrmax and the rest are left to the
// caller).
void Cal_SendanConc(const data::DesignData& d, const SendanHirouInput& in,
                    data::HirouFootingRec& r);
// The shear life of the concrete: 1 when Vcd − Vpd ≤ 0 (the permanent shear
// has used up the capacity), else 10^(11(1 − Vrd/(Vcd − Vpd))) held in range.
double Cal_SendanJumyou(double vcd, double vpd, double vrd);

// The shear reinforcement of a footing side in the fatigue check.
struct SendanHokyouHirou {
    double z = 0;  // lever arm d/1.15 (mm, 0.1)
    double sigmaWpd = 0;
    double sigmaWrd = 0;
    double alphaW = 0;  // 0.81 − 0.003φw
    double fud = 0;
    double Nw = 0;  // life; −1 no stress range, 1 σwpd ≥ fud
};
SendanHokyouHirou Cal_SendanHokyouHirou(const data::DesignData& d, double dmm, double vcd,
                                        double vpd, double vrd, double s, double thetaDeg,
                                        double aw, double phiW);

// Whether the shear reinforcement of a footing side works as such: a bar
// (size above 0) in sets of an area Aw above 0.0001 mm2 (the count times
// the bar's area, as the member design stores it) at a spacing above 0 and
// an angle that crosses the shear cracks (cos θ + sin θ above 0), as the
// limit-state shear check counts it. A set that gives none (a data file may
// hold a bar at a spacing of 0 or with a count of 0) is
// checked as no shear reinforcement: the concrete alone, without a fatigue
// life or a damage of stirrups that carry nothing.
bool SendanHokyouKiku(const data::SendanHokyouRec& h);

// Get_NiSFu: the shear fatigue of footing cell `cell` (point: the face, 1
// upper, 2 lower; line: the side, 1 seaward, 2 landward; the footing's one
// direction set 0) with the bars (kei, kei2) of the face and the shear
// reinforcement whose size is hokyou.Kei (spacing, angle and area from
// SendanHokyou(side)); a set that does not work as shear reinforcement
// (SendanHokyouKiku) counts as none. Fills HirouFooting(face, side). When the
// bar pair has no tabulated area it writes nothing and returns false, telling
// nothing: the fatigue check does not ask for a face whose checks the member
// design could not make, which the run names once.
bool Get_NiSFu(data::DesignData& d, const data::RebarCell& cell, int kei, int kei2,
               const data::SendanHokyouRec& hokyou, Prompt& prompt);

// ---------------------------------------------------------------------------
// Cumulative damage over the wave-height ranks

// The equivalent-cycle check of one block: the strength at Neq, the cycles
// each rank contributes, Neq and the ratio γi·σr(1)/(f/γb). A strength that
// is not positive (the permanent stress has used up the strength, or Neq
// lies beyond the range of the law) leaves no ratio: `kyoudoNashi` is true
// and the block is not satisfied. So does a collected rank whose life is 1
// or less (its own permanent load has used up the strength): the table
// must not pass a block that fails at the first wave of that rank.
struct RuisekiKekka {
    double strength = 0;
    data::Array1<double, 0, 15> cycles;
    double neq = 0;
    double ratio = 0;
    bool kyoudoNashi = false;
    bool satisfied() const { return !kyoudoNashi && ratio <= 1.0; }
};

// Concrete: c = 0.85·fcd(1 − |σp|/fcd), cycles n_k·10^(10(σr(k) − σr(1))/c),
// frd = c(1 − log Neq / 10). n_k = Ti(k, 0)·1000 of `nami`; a rank without
// cycles (0 or less, or not set) adds none.
RuisekiKekka Cal_RuisekiCon(const data::DesignData& d, const data::HirouMageBlock& b,
                            const data::NamiHirouRec& nami);
// Bars: cycles n_k(σr(k)/σr(1))^(1/0.12),
// fsrd = 10^α/Neq^0.12 · 190(1 − |σp|/fud)/γs (Neq = 0 taken as one cycle).
RuisekiKekka Cal_RuisekiTekkin(const data::DesignData& d, const data::HirouMageBlock& b,
                               const data::NamiHirouRec& nami);
// Footing shear: cycles n_k·10^(11(Vr(k) − Vr(1))/Vcd),
// Vrcd = Vcd(1 − Vpd/Vcd)(1 − log Neq / 11), ratio γi·Vr(1)/(Vrcd/γb).
RuisekiKekka Cal_RuisekiSendan(const data::DesignData& d, const data::HirouSendanBlock& b,
                               const data::NamiHirouRec& nami);

// Stores a result into its block (Strength, Cycles, Neq, Damage, KyoudoNashi).
void storeRuiseki(const RuisekiKekka& r, data::HirouMageBlock& b);
void storeRuiseki(const RuisekiKekka& r, data::HirouSendanBlock& b);

// Whether a block that went through its damage table is satisfied: its
// ratio is at most 1.0 and it has a strength. A block without a recorded
// check (Rank 0) is satisfied.
bool hirouRuisekiOK(const data::HirouMageBlock& b);
bool hirouRuisekiOK(const data::HirouSendanBlock& b);

}  // namespace zuv::design::fatigue
