// Section forces of a footing in the fatigue check: the cantilever under the
// fatigue loads of one wave state, its root moment and root shear, and the
// shear at the check section of FootingSendanDanmen: the wall face, half the
// root height from it, or that section with the loads near the support reduced
// by a/(3d) (a the distance of the load to the section, the factor at most 1),
// the method of the concrete standard (コンクリート標準示方書) that the third
// option names.
#include <algorithm>
#include <string>

#include "data/number_text.h"
#include "data/room_layout.h"
#include "design/fatigue/hirou.h"
#include "moments/footing_moments.h"
#include "platform/runtime_error.h"
#include "platform/units.h"

namespace zuv::design::fatigue {

using data::DesignData;
using data::FormatKeta;
using data::ReportFile;
using namespace data::codes;

namespace {

// Sign slot of the work tables: 1 negative, 2 zero or positive.
int signSlot(double v) { return v < 0 ? 1 : 2; }

}  // namespace

void Cal_HirouFootingDanmen(DesignData& d, ReportFile& report, int joutai, int footing,
                            int direction) {
    const int n = data::Get_Shitsusuu(d, direction);
    const int c = footing == HirouBuzaiKbn::UmiFooting ? 1 : 2;  // 1 seaward, 2 landward
    const int m = c == 1 ? HirouBuzaiKbn::UmiFooting : n + 1;
    const auto& fd = d.FootingData(direction);
    const double B = fd.Haba(c - 1);
    const double h = fd.NekoneTaka(c - 1);
    if (!(B > 0.0001))
        throw RuntimeError(ErrorKind::BadData, std::string("疲労の検討：") +
                                                   (c == 1 ? "港外側" : "港内側") +
                                                   "フーチングの幅がありません");
    const int danmen = d.FootingSendanDanmen;
    const auto RL = [&](double v) { return data::Cal_Marume(d, v, d.KajuuTani, 0); };
    const auto RM = [&](double v) { return data::Cal_Marume(d, v, d.MomentTani, 0); };
    const auto FK = [&](double v) { return FormatKeta(8, d.KetaKajuu, v); };
    const auto FM = [&](double v) { return FormatKeta(8, d.KetaMoment, v); };
    // A load below zero is printed in parentheses.
    const auto FKp = [&](double v) { return v >= 0 ? FK(v) : "(" + FK(v) + ")"; };

    // Loads per face k (1 upper: the downward loads, 2 lower: the upward
    // loads) at the tip (e = 1), the root (2) and the check section (0). The
    // tip of the seaward footing is the left end of its segment, that of
    // the landward footing the right end.
    double V[3][3] = {};
    double U[3][3] = {};
    for (int k = 1; k <= 2; ++k) {
        const int a = k == 1 ? 2 : 1;
        V[k][1] = d.HirouOuryoku(a, c == 1 ? 1 : 2, joutai, m);
        V[k][2] = d.HirouOuryoku(a, c == 1 ? 2 : 1, joutai, m);
    }

    // The check section lies at x from the tip: the wall face (option 1) or
    // half the root height from it. A footing narrower than h/2 has it
    // beyond its tip, where no load is left to carry.
    const double x = danmen == SendanDanmenKbn::Hekimen ? B : std::max(0.0, B - h / 2.0);
    if (danmen != SendanDanmenKbn::Hekimen)
        for (int k = 1; k <= 2; ++k) V[k][0] = RL(V[k][1] - (x / B) * (V[k][1] - V[k][2]));

    if (danmen == SendanDanmenKbn::Shihousho) {
        // Loads near the support carry the shear reduced by a/(3d), a the
        // distance to the section; the factor never exceeds 1.
        report.block("2行.pfm");
        report.field(1, "   せん断力計算に用いる設計荷重");
        for (int k = 1; k <= 2; ++k) {
            // The footing's bars are designed once, in the standard set of
            // cells, and serve the check of either direction.
            const double dEff = cmToM(d.HaikinYuukouAtsu(k + 2, c, 0, 0));
            U[k][1] = RL(V[k][1] * moments::FootingShearReduction(B, dEff));
            U[k][0] = RL(V[k][0] * moments::FootingShearReduction(h / 2.0, dEff));
            report.block("Mﾌ4.pfm");
            report.field(50, k == 1 ? "上側" : "下側");
            report.field(1, FK(V[k][1]));
            report.field(3, 7, 3, B);
            report.field(5, 7, 3, dEff);
            report.field(7, FK(U[k][1]));
            report.field(2, FK(V[k][0]));
            report.field(4, moments::FootingLengthText(7, 3, h / 2.0));
            report.field(6, 7, 3, dEff);
            report.field(8, FK(U[k][0]));
        }
    } else {
        for (int k = 1; k <= 2; ++k)
            for (int e = 0; e <= 2; ++e) U[k][e] = V[k][e];
    }

    // Each call replaces both sign slots of its footing and state: a sign
    // that does not occur now reads 0, not a value of an earlier state.
    for (int sign = 1; sign <= 2; ++sign) {
        d.HirouWork1(sign, c, joutai) = 0;
        d.HirouWork2(sign, c, joutai) = 0;
        d.HirouWork3(sign, c, joutai) = 0;
    }
    for (int k = 1; k <= 2; ++k) {
        const double M = RM(moments::CantileverRootMoment(V[k][1], V[k][2], B));
        const double S = RM(moments::CantileverRootShear(V[k][1], V[k][2], B));
        const double Ssec = danmen == SendanDanmenKbn::Hekimen ? RM((U[k][1] + U[k][2]) * x / 2.0)
                                                               : RM((U[k][0] + U[k][1]) * x / 2.0);
        report.block("Mﾌ2.pfm");
        // The root height whose half x = B － h/2 takes off.
        if (danmen != SendanDanmenKbn::Hekimen)
            report.field(46, moments::FootingLengthText(7, 3, h));
        report.field(44, moments::FootingLengthText(7, 2, B));
        report.field(1, FKp(V[k][1]));
        report.field(3, FKp(V[k][2]));
        report.field(5, FM(M));
        report.field(45,
                     moments::FootingLengthText(danmen == SendanDanmenKbn::Hekimen ? 7 : 8, 2, x));
        report.field(7, FK(U[k][1]));
        report.field(9, FKp(danmen == SendanDanmenKbn::Hekimen ? U[k][2] : U[k][0]));
        report.field(11, FM(Ssec));
        d.HirouWork1(signSlot(M), c, joutai) = M;
        d.HirouWork2(signSlot(S), c, joutai) = S;
        d.HirouWork3(signSlot(Ssec), c, joutai) = Ssec;
    }
}

}  // namespace zuv::design::fatigue
