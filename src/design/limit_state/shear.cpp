// Shear capacity of a footing check section, after the concrete standard
// (コンクリート標準示方書), per metre of footing (bw = 1000 mm). The member
// model is the design option SendanModel: a bar member, or a deep beam after
// the rules of the 2002 or of the 2017 edition (which differ in βp):
//
// bar member:  Vcd = βd·βp·βn·fvcd·bw·d / γb,   fvcd = 0.20·f'cd^(1/3) ≤ 0.72
// deep beam:   Vcd = βd·βp·βa·fdd·bw·d / γb,    fdd = 0.19·√f'cd,
//              βa = 5 / (1 + (a/d)²), a = M/S the shear span
// with βd = (1000/d)^(1/4) ≤ 1.5 (d in mm), βp = (100·pw)^(1/3) ≤ 1.5 (the
// 2017 deep-beam rules: (1 + √(100·pw))/2 ≤ 1.5), βn = 1 (no axial force);
// shear reinforcement Aw at the spacing s and the angle θ:
//              Vsd = Aw·fwyd·(sin θ + cos θ)·z / (s·γb),   z = d/1.15,
// reduced for a deep beam by φvd = −0.17 + 0.3·a/d + 0.33/pwb (0 ≤ φvd ≤ 1,
// pwb = 100·Aw/(bw·s) the shear-reinforcement ratio in per cent); Vyd = Vcd + Vsd.
// In the serviceability state, where Vd exceeds 0.7·Vcd, the stress increase
// of the shear reinforcement under the permanent and variable loads
//     σwpd = (Vd − k2·Vcd)·s / (Aw·z·(sin θ + cos θ)) · (Vpd + Vcd) / (Vd + Vcd)
// must stay below its limit; with Vd within k2·Vcd the concrete carries the
// shear and σwpd is 0.
#include <algorithm>
#include <cmath>

#include "data/not_computed.h"
#include "design/allowable_stress/stress_check.h"
#include "design/limit_state/ls_support.h"
#include "design/limit_state/section_checks.h"
#include "platform/runtime_error.h"
#include "platform/units.h"

namespace zuv::design {

using namespace ls;

namespace {

// σwpd of a section that needs the stress check but has no shear
// reinforcement: beyond any limit.
constexpr double kSigmaWpdNoReinforcement = 999.99;

struct StateFactors {
    double gs, gc, gi, gbC, gbS;
};

StateFactors stateFactors(const data::DesignData& d, int state) {
    const auto& z = d.ZairyouKeisuu;
    const auto& b = d.BuzaiKeisuu;
    const auto& k = d.KouzouKeisuu;
    switch (state) {
        case JoutaiKbn::Siyou: return {z.GsSiyou, z.GcSiyou, k.Siyou, b.MageSiyou, b.MageSiyou};
        case JoutaiKbn::Jishin:
            return {z.Gs, z.Gc, k.Jishin, b.SendanConcJishin, b.SendanHokyouJishin};
        default: return {z.Gs, z.Gc, k.Syuukyoku, b.SendanConc, b.SendanHokyou};
    }
}

}  // namespace

bool footingStirrupStressShown(const data::DesignData& d, int row, int side) {
    return d.FootingSendan(row, side, JoutaiKbn::Siyou).HitsuyouKbn == 0 &&
           d.SendanHokyou(side).Kei > 0;
}

bool Get_Vyd1(data::DesignData& d, const data::RebarCell& c, int kei1, int kei2,
              data::SendanHokyouRec& hokyou) {
    const auto [p, l, loc, set] = c;
    // The check section takes its effective depth from point p + 2.
    const double dmm = d.HaikinYuukouAtsu(p + 2, l, loc, set) * 10.0;
    const double as = tableArea(d, c, kei1, kei2);
    if (as == 0.0) {
        // No capacity of these bars: the records keep the shear forces and
        // lose what an earlier calculation of other bars left in them, and
        // the face is marked as not checked.
        data::Set_MiKeisan(d, c);
        return false;
    }
    auto div = [&](double a, double b, const char* what) { return divide(d, a, b, c, what); };
    const double pw = R(d, div(as, dmm * 1000.0, "せん断照査断面の有効高さ"), 0.00001);
    const int model = d.SendanModel;
    const bool deep = model >= data::SendanKbn::Deep2002;

    const double barArea = hokyou.Kei > 0 ? d.TekkinMenseki(hokyou.Kei) : 0.0;
    const double aw = R(d, hokyou.Honsuu * barArea, 0.01);
    const double s = hokyou.Kankaku;
    // The share of the stirrups' area that crosses a shear crack.
    const double cosSin = kyoyou::StirrupAngleFactor(hokyou.Kakudo);
    // Shear reinforcement exists only with bars, a bar count and a spacing,
    // at an angle that crosses the cracks: stirrups at 135° or more to the
    // member axis cross none (cos θ + sin θ not above 0). Taken as they
    // were, their negative share took capacity off the concrete, the
    // magnitude of their stress passed the serviceability check (at 180° the
    // very stress of stirrups at 90°), and at 135° the binary residue of the
    // sum divided σwpd into some 1E+16.
    const bool reinforced = aw > 0.0001 && s > 0.0 && cosSin > 0.0;

    double vpd = 0.0;
    double sigmaWpd = 0.0;
    for (int state = JoutaiKbn::Syuukyoku; state <= JoutaiKbn::Jishin; ++state) {
        const StateFactors f = stateFactors(d, state);
        data::FootingSendanRec& rec = d.FootingSendan(p, l, state);
        const double fwyd = R(d, div(d.Fyk, f.gs, "材料係数γs"), 0.1);
        const double fcd = R(d, div(d.Fck, f.gc, "材料係数γc"), 0.1);
        const double betaD = R(d, std::min(std::pow(1000.0 / dmm, 0.25), 1.5), 0.00001);
        const double betaP0 = model == data::SendanKbn::Deep2017
                                  ? (1.0 + std::sqrt(100.0 * pw)) / 2.0
                                  : std::pow(100.0 * pw, 1.0 / 3.0);
        const double betaP = R(d, std::min(betaP0, 1.5), 0.00001);

        double a = 0.0;  // shear span (m)
        double betaA = 0.0;
        if (deep) {
            const double S = d.FootingSendan(p, l, state).S;
            const double M = d.HaikinMoment(p, l, loc, state, set).value_or(0.0);
            a = std::fabs(S) > 0.00001 ? M / S : 0.0;
            const double ad = a / mmToM(dmm);
            betaA = 5.0 / (1.0 + ad * ad);
        }
        const double fvcd = std::min(R(d, 0.2 * std::pow(fcd, 1.0 / 3.0), 0.001), kFvcdMax);
        const double fdd = R(d, 0.19 * std::sqrt(fcd), 0.001);
        const double vcdN =
            deep ? betaD * betaP * betaA * fdd * 1000.0 * dmm : betaD * betaP * fvcd * 1000.0 * dmm;
        const double vcd = R(d, nToKN(div(vcdN, f.gbC, "部材係数γb（コンクリート）")), 0.001);

        const double z = R(d, dmm / 1.15, 0.1);
        double vsd = 0.0;
        if (reinforced)
            vsd = div(cosSin * fwyd * aw / s * z, f.gbS, "部材係数γb（せん断補強鉄筋）");
        double phiVd = 1.0;
        if (std::fabs(aw) > 0.00001 && deep && s > 0.0) {
            const double pwb = aw / (1000.0 * s) * 100.0;
            phiVd = std::clamp(0.3 * a / mmToM(dmm) - 0.17 + 0.33 / pwb, 0.0, 1.0);
        }
        vsd = R(d, nToKN(phiVd * vsd), 0.001);
        const double vcd07 = R(d, 0.7 * vcd, 0.001);
        const double vd = rec.Vd;

        if (state == JoutaiKbn::Siyou) {
            if (std::fabs(vd) < 0.0001 || std::fabs(vcd07) > std::fabs(vd)) {
                rec.HitsuyouKbn = 1;
                rec.SendanHantei = 1;
            } else {
                rec.HitsuyouKbn = 0;
                vpd = d.FootingSendan(p, l, JoutaiKbn::SiyouAsshuku).Vd;
                const double k2 = d.K2Footing(l - 1);
                double sig = kSigmaWpdNoReinforcement;
                // The stirrups take the shear beyond k2·Vcd. Within it (Vd
                // from 0.7·Vcd up to k2·Vcd, k2 being up to 1.0) the concrete
                // carries the whole shear and the stirrups have no stress
                // increase: the magnitude of the negative excess would give
                // them a stress they do not have and could fail the check.
                const double excess = 1000.0 * vd - k2 * 1000.0 * vcd;
                if (reinforced)
                    sig = excess <= 0.0 ? 0.0
                                        : excess * s / (cosSin * z * aw) *
                                              div(1000.0 * vcd + 1000.0 * vpd,
                                                  1000.0 * vcd + 1000.0 * vd, "Vcd + Vd");
                sigmaWpd = std::fabs(data::Cal_Marume(d, sig, 0.01, data::MarumeDown));
                rec.SendanHantei = sigmaWpd < d.SigmaSlGendo ? 1 : 0;
            }
        } else {
            rec.HitsuyouKbn = 2;
            rec.SendanHantei = 2;
        }

        rec.Gs = f.gs;
        rec.Gc = f.gc;
        rec.Gi = f.gi;
        rec.GbC = f.gbC;
        rec.GbS = f.gbS;
        rec.BetaD = betaD;
        rec.BetaP = betaP;
        rec.BetaN = 1.0;
        rec.BetaA = betaA;
        rec.Fvcd = fvcd;
        rec.Fdd = fdd;
        rec.Vcd = vcd;
        rec.HiC = div(f.gi * vd, vcd, "せん断耐力Vcd");
        rec.Fwyd = fwyd;
        rec.Z = z;
        rec.Vsd = vsd;
        rec.Vyd = vcd + vsd;
        rec.Hi = div(f.gi * vd, rec.Vyd, "せん断耐力Vyd");
        rec.Vcd07 = vcd07;
        rec.Vpd = vpd;
        rec.SigmaWpd = sigmaWpd;
        rec.MiKeisan = false;
    }
    hokyou.Aw = aw;
    return true;
}

}  // namespace zuv::design
