// Chloride-ion concentration at the bars at the end of the design life.
//
// Fick's second law for a semi-infinite concrete body with the constant
// surface concentration C0 gives at depth c after t years
//     C(c, t) = C0·(1 − erf(c / (2·√(D·t)))),
// c in cm and D in cm2/year. The concrete standard (コンクリート標準示方書),
// 2002 edition, takes the design value
//     Cd = γcl·C0·(1 − erf(0.1·c / (2·√(Dd·t))))   (c in mm)
// with the design diffusion coefficient raised by the cracks,
//     Dd = γc·Dk + (w/Wlim)²·(w/l)·D0,   w/l = 3·(σse/Es + ε'csd),
// and requires γi·Cd/Clim ≤ 1. The check runs when the design conditions ask
// for it (EnkabutsuKentouSw); its constants (Clim, γcl, C0 per member face,
// t, Dk, D0) are the settings of that edition entered with the data.
#include <cmath>
#include <type_traits>

#include "data/numeric.h"
#include "design/limit_state/ls_support.h"
#include "design/limit_state/section_checks.h"
#include "platform/runtime_error.h"
#include "platform/units.h"

namespace zuv::design {

using namespace ls;

namespace {

// Index of Enka.C0 of the concrete face the bars of a location lie behind.
int surfaceFace(int loc) {
    if (loc == data::HaikinIchi::Footing) return 4;
    if (isSokuheki(loc)) return loc % 2 == 0 ? 0 : 1;  // outer, inner face
    if (isKakuheki(loc)) return 5;
    if (data::isSlabLocation(loc)) return loc % 2 == 0 ? 2 : 3;  // lower, upper face
    return 0;
}

}  // namespace

namespace ls {

namespace {

template <class Erf>
data::EnkaKekkaRec chloride(const data::DesignData& d, int p, int l, int loc, int set, double w,
                            double wlim, double sigmaSe, double c, Erf&& erf) {
    data::EnkaKekkaRec e = d.EnkaKekka(p, l, loc, set);
    const double c0 = d.Enka.C0(surfaceFace(loc));
    e.WL = R(d, 3.0 * (sigmaSe / kNToN(d.Es) + epsCsd(d, loc)), 0.000001);
    const double ratioW = divide(d, w, wlim, data::RebarCell{p, l, loc, set}, "限界ひび割れ幅");
    e.Dd = R(d, ratioW * ratioW * e.WL * d.Enka.D0 + d.ZairyouKeisuu.GcSiyou * d.Enka.Dk, 0.000001);
    e.Kaburi = c;
    if (c0 == 0.0) {
        // A face whose surface concentration is not given is not verified.
        e.Cd = 0.0;
        e.Hi = 0.0;
        return e;
    }
    const double dt = e.Dd * d.Enka.Nensuu;
    if (dt <= 0.0)
        throw RuntimeError(ErrorKind::DivisionByZero,
                           cellName(d, data::RebarCell{p, l, loc, set}) +
                               ": 拡散係数Ddと設計耐用年数tの積が0以下です（塩化物イオンの照査）");
    const double x = 0.1 * c / (2.0 * std::sqrt(dt));
    const auto cd = [&](double erfX) { return R(d, d.Enka.Gcl * c0 * (1.0 - erfX), 0.000001); };
    if constexpr (std::is_same_v<std::remove_cvref_t<Erf>, data::ErfMemo>)
        e.Cd = erf.monotoneOf(x, cd);  // Cd falls (or, for a negative γcl·C0, rises) with erf
    else
        e.Cd = cd(erf(x));
    e.Hi = R(d,
             divide(d, d.KouzouKeisuu.Siyou * e.Cd, d.Enka.Clim, data::RebarCell{p, l, loc, set},
                    "鋼材腐食発生限界濃度Clim"),
             0.01);
    return e;
}

}  // namespace

data::EnkaKekkaRec chlorideAtBars(const data::DesignData& d, const data::RebarCell& cell, double w,
                                  double wlim, double sigmaSe, double c, data::ErfMemo& erf) {
    const auto [p, l, loc, set] = cell;
    return chloride(d, p, l, loc, set, w, wlim, sigmaSe, c, erf);
}

bool chlorideSurelyFails(const data::DesignData& d, const data::RebarCell& cell, double w,
                         double wlim, double sigmaSe, double c) {
    const auto [p, l, loc, set] = cell;
    // Cal_Erf and the library's erf part by less than 1e-9 for 0 <= x <= 6
    // (Simpson's rule with h <= 0.006); beyond 6 both are 1 to 1e-17 and Cd
    // about 0. That moves Cd by at most one unit of its rounding (1e-6) and
    // γcl·C0·1e-9, and the ratio γi·Cd/Clim by far less than the margin
    // 0.02 taken here; a ratio above 1.02 stays above 1.01 after any
    // rounding to 0.01, so the check fails whichever error function.
    double arg = -1.0;
    const data::EnkaKekkaRec e = chloride(d, p, l, loc, set, w, wlim, sigmaSe, c, [&](double x) {
        arg = x;
        return std::erf(x);
    });
    if (!(arg >= 0.0 && arg <= 6.0) || d.Enka.Clim <= 0.0) return false;
    const double cdSlack = 2e-6 + std::fabs(d.Enka.Gcl * d.Enka.C0(surfaceFace(loc))) * 1e-8;
    const double gi = d.KouzouKeisuu.Siyou;
    return gi * e.Cd / d.Enka.Clim > 1.02 + std::fabs(gi) * cdSlack / d.Enka.Clim;
}

}  // namespace ls

double Cal_Enkabutsu(data::DesignData& d, const data::RebarCell& cell, double w, double wlim,
                     double sigmaSe, double c, data::ErfMemo& erf) {
    const auto [p, l, loc, set] = cell;
    data::EnkaKekkaRec& e = d.EnkaKekka(p, l, loc, set);
    e = ls::chlorideAtBars(d, cell, w, wlim, sigmaSe, c, erf);
    return e.Hi;
}

double Cal_Enkabutsu(data::DesignData& d, const data::RebarCell& cell, double w, double wlim,
                     double sigmaSe, double c) {
    data::ErfMemo erf;
    return Cal_Enkabutsu(d, cell, w, wlim, sigmaSe, c, erf);
}

}  // namespace zuv::design
