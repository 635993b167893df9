// Which limit state governs the bars of a cell: the largest check ratio of
// the ultimate state against the largest of the serviceability state, from
// the results the section checks stored. The ※ mark of the reports and the
// bar editor follows it.
#include "design/limit_state/ls_support.h"
#include "design/limit_state/section_checks.h"
#include "platform/units.h"

namespace zuv::design {

using namespace ls;

namespace {

// A candidate replaces the running largest ratio only when larger (ties keep it).
void raise(double& largest, double candidate) {
    if (largest < candidate) largest = candidate;
}

}  // namespace

double Get_FootingWlim(const data::DesignData& d, int p, int set) {
    double c = 0.07;
    if (d.SiyouKaburiSw == 1)
        c = p == 1 ? d.FootingData(set).KaburiUe : d.FootingData(set).KaburiShita;
    return mToCm(c * Get_WaKeisu(d, data::HaikinIchi::Footing));
}

bool Get_SyousaChk(data::DesignData& d, const data::RebarCell& cell) {
    const auto [p, l, loc, set] = cell;
    const bool footing = loc == data::HaikinIchi::Footing;
    if (footing) d.HaikinWlim(0, set) = Get_FootingWlim(d, p, set);

    double u = 0.0;
    const double hi1 = d.HaikinMudHi(p, l, loc, JoutaiKbn::Syuukyoku, set);
    if (hi1 > 0.0) raise(u, hi1);
    raise(u, d.HaikinMudHi(p, l, loc, JoutaiKbn::Jishin, set));
    if (isKakuheki(loc) && nukedashiActs(d, p, loc)) raise(u, d.NukedashiKajuu(loc - 42).Hi);
    if (footing) {
        raise(u, d.FootingSendan(p, l, JoutaiKbn::Syuukyoku).Hi);
        raise(u, d.FootingSendan(p, l, JoutaiKbn::Jishin).Hi);
    }

    double s = 0.0;
    // A location whose crack width was never computed has no limit: no term.
    const double wlim = d.HaikinWlim(loc, set);
    if (wlim != 0.0) {
        const double w = d.HaikinW(p, l, loc, set) / wlim;
        if (w > 0.0) raise(s, w);
    }
    if (d.Fck > 0.0) raise(s, d.HaikinSigmaGc(p, l, loc, set) / (0.4 * d.Fck));
    raise(s, d.EnkaKekka(p, l, loc, set).Hi);
    if (footing) raise(s, 0.7 * d.FootingSendan(p, l, JoutaiKbn::Siyou).Hi);

    return (u >= 0.001 || s >= 0.001) && u < s;
}

}  // namespace zuv::design
