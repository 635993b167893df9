// Shear fatigue of a footing face, per metre of footing (bw = 1000 mm), in the
// fatigue limit state of the concrete standard (コンクリート標準示方書); the
// capacity Vcd has the form of shear.cpp's, with the material values of the
// fatigue limit state:
//
//   Vcd = βd·βp·βn·fvcd·bw·d/γb (bar member) or βd·βp·βa·fdd·bw·d/γb (deep
//   beam), βd = (1000/d)^(1/4) ≤ 1.5, βp = (100·pw)^(1/3) ≤ 1.5, βn = 1,
//   fvcd = 0.2·fd^(1/3) ≤ 0.72, fdd = 0.19·√fd, βa = 5/(1 + (a/d)²), a = Md/Vd;
//   Vpd the shear of the calm state, Vrd = ||V(wave)| − Vpd| with the wave
//   state of the larger shear (both faces' shears taken as magnitudes); the concrete alone: log N =
//   11(1 − Vrd/(Vcd − Vpd)); shear reinforcement Aw at spacing s and angle θ, z = d/1.15:
//     σwpd = (Vpd + Vrd − 0.5·Vcd)·s/(Aw·z(sin θ + cos θ)) · (Vpd + Vcd)/(Vpd + Vrd + Vcd)
//     σwrd = the same · Vrd/(Vpd + Vrd + Vcd)
//   (both 0 when Vpd + Vrd ≤ 0.5·Vcd: the concrete carries the shear)
//   and its life from fsrd = 190(10^αw/N^0.12)(1 − σwpd/fud)/γs = σwrd.
#include <algorithm>
#include <cmath>

#include "data/not_computed.h"
#include "design/allowable_stress/stress_check.h"
#include "design/fatigue/fatigue_life.h"
#include "design/limit_state/ls_support.h"
#include "design/limit_state/section_checks.h"
#include "platform/runtime_error.h"
#include "platform/units.h"

namespace zuv::design::fatigue {

using ls::R;

namespace {

constexpr double kBetaMax = 1.5;
// The share of Vcd that the concrete keeps when the shear reinforcement works.
constexpr double kVcdShare = 0.5;
constexpr double kTiny = 1e-11;

// The fourteen display values of the shear reinforcement without it: the
// dashes of what is not computed (kNoHokyouDashes), or as many as the
// field's figures.
constexpr const char* kNoHokyouDashes = data::kNotComputedText;
constexpr const char* kNoHokyou[14] = {
    kNoHokyouDashes, kNoHokyouDashes, "----",   "-----", "--",   "------", "------",
    kNoHokyouDashes, "----",          "------", "-----", "----", "-----",  "----"};

}  // namespace

double Cal_SendanJumyou(double vcd, double vpd, double vrd) {
    const double margin = vcd - vpd;
    // The permanent shear has used up the capacity of the concrete.
    if (margin <= kTiny) return kLifeFailsAtOnce;
    // log N = 11(1 − Vrd/(Vcd − Vpd)): without a variable shear exactly 11.
    return lifeFromExponent(kShearK * (1.0 - vrd / margin));
}

void Cal_SendanConc(const data::DesignData& d, const SendanHirouInput& in,
                    data::HirouFootingRec& r) {
    if (in.d == 0.0)
        throw RuntimeError(ErrorKind::DivisionByZero,
                           "疲労限界状態の検討: フーチングのせん断照査断面の有効高さが0です");
    const double gb = d.BuzaiKeisuu.MageHirou;
    if (gb == 0.0)
        throw RuntimeError(ErrorKind::DivisionByZero,
                           "疲労限界状態の検討: 疲労限界の部材係数γbが0です（0で除算）");
    const HirouZairyou z = Get_HirouZairyou(d);
    r.Pw = R(d, in.As / (in.d * 1000.0), 1e-7);
    r.BetaD = R(d, std::min(std::pow(1000.0 / in.d, 0.25), kBetaMax), 1e-5);
    r.BetaP = R(d, std::min(std::cbrt(100.0 * r.Pw), kBetaMax), 1e-5);
    r.BetaN = 1.0;
    r.Fvcd = std::min(R(d, 0.2 * std::cbrt(z.fd), 0.001), ls::kFvcdMax);
    r.Fdd = 0.19 * std::sqrt(z.fd);
    const double a = std::fabs(in.Vd) > 1e-5 ? in.Md / in.Vd : 0.0;  // shear span (m)
    const double ad = a / mmToM(in.d);
    r.BetaA = std::fabs(in.d) > 1e-5 ? 5.0 / (1.0 + ad * ad) : 0.0;
    const double f = d.SendanModel == data::SendanKbn::Bou ? r.Fvcd : r.BetaA * r.Fdd;
    r.Gb = gb;
    r.Vcd = std::fabs(R(d, nToKN(r.BetaD * r.BetaP * f * 1000.0 * in.d / gb), 0.001));
    r.Vpd = in.Vpd;
    r.Vrmax = in.Vrmax;
    // Vpd is a magnitude; so is the wave shear it is taken from (the upper
    // face's shears are all negative).
    r.Vrd = std::fabs(std::fabs(in.Vrmax) - in.Vpd);
    r.N = Cal_SendanJumyou(r.Vcd, r.Vpd, r.Vrd);
}

SendanHokyouHirou Cal_SendanHokyouHirou(const data::DesignData& d, double dmm, double vcd,
                                        double vpd, double vrd, double s, double thetaDeg,
                                        double aw, double phiW) {
    SendanHokyouHirou h;
    h.alphaW = kBarAlpha0 - kBarAlphaPhi * phiW;
    h.z = R(d, dmm / 1.15, 0.1);
    // Stirrups at 135° or more to the member axis cross no shear crack
    // (sin θ + cos θ not above 0) and take none of the shear: they have no
    // stress, as the limit-state shear check counts them as no
    // reinforcement. Their negative share gave them by its magnitude the
    // stress of stirrups at the mirrored angle, and at 135° the binary
    // residue of the sum a stress of some 1E+15 N/mm2.
    const double cosSin = kyoyou::StirrupAngleFactor(thetaDeg);
    const double D = kNToN(vrd + vpd + vcd) * cosSin * h.z * aw;
    // The shear the stirrups take beyond the concrete's share. When the
    // largest shear Vpd + Vrd stays within 0.5·Vcd the concrete carries it
    // all: the stirrups are not stressed and have no stress range (a
    // negative share is no tension in them, and its magnitude would report
    // a stress and a fatigue life they do not have).
    const double share = kNToN(vpd + vrd) - kNToN(kVcdShare * vcd);
    if (cosSin > 0.0 && std::fabs(D) > kTiny && share > 0.0) {
        h.sigmaWpd = std::fabs(R(d, share * s * (vcd + vpd) * 1000.0 / D, 0.01));
        h.sigmaWrd = std::fabs(R(d, share * s * vrd * 1000.0 / D, 0.01));
    }
    const HirouZairyou z = Get_HirouZairyou(d);
    h.fud = z.fud;
    h.Nw = Cal_BarJumyou(h.alphaW, z.fud, z.gammaS, h.sigmaWpd, h.sigmaWrd);
    return h;
}

bool SendanHokyouKiku(const data::SendanHokyouRec& h) {
    return h.Kei > 0 && h.Aw > 0.0001 && h.Kankaku > 0.0 &&
           kyoyou::StirrupAngleFactor(h.Kakudo) > 0.0;
}

bool Get_NiSFu(data::DesignData& d, const data::RebarCell& cell, int kei, int kei2,
               const data::SendanHokyouRec& hokyou, Prompt& prompt) {
    const auto [face, side, loc, set] = cell;
    constexpr int Yama = data::HirouJoutaiKbn::Yama;
    constexpr int Tani = data::HirouJoutaiKbn::Tani;
    constexpr int Seion = data::HirouJoutaiKbn::Seion;

    SendanHirouInput in;
    in.Vpd = std::fabs(d.HirouWork3(face, side, Seion));
    // The wave state of the larger shear; a tie takes the trough.
    const int joutai =
        std::fabs(d.HirouWork3(face, side, Tani)) >= std::fabs(d.HirouWork3(face, side, Yama))
            ? Tani
            : Yama;
    in.Vrmax = d.HirouWork3(face, side, joutai);
    in.d = d.HaikinYuukouAtsu(face + 2, side, loc, set) * 10.0;
    in.As = ls::tableArea(d, cell, kei, kei2);
    // Bars without area: no shear fatigue (the run names the face).
    if (in.As == 0.0) return false;
    in.Md = d.HirouWork1(face, side, joutai);
    in.Vd = d.HirouWork2(face, side, joutai);

    data::HirouFootingRec r;
    Cal_SendanConc(d, in, r);
    r.Joutai = static_cast<int16_t>(joutai);

    data::SendanHokyouRec h = d.SendanHokyou(side);
    h.Kei = hokyou.Kei;
    if (SendanHokyouKiku(h)) {
        const double phiW = Get_Phi(d, hokyou.Kei, prompt);
        const SendanHokyouHirou w =
            Cal_SendanHokyouHirou(d, in.d, r.Vcd, r.Vpd, r.Vrd, h.Kankaku, h.Kakudo, h.Aw, phiW);
        const double shown[14] = {kVcdShare, h.Kankaku,  h.Aw,       w.z,
                                  h.Kakudo,  w.sigmaWrd, w.sigmaWpd, kBarK0,
                                  phiW,      w.alphaW,   d.Fuk,      d.ZairyouKeisuu.GsHirou,
                                  w.fud,     kBarK};
        for (int i = 0; i < 14; ++i) r.Hyouji(i) = shown[i];
        r.Nw = w.Nw;
    } else {
        for (int i = 0; i < 14; ++i) r.Hyouji(i) = std::string(kNoHokyou[i]);
        r.Nw = r.N;
    }
    d.HirouFooting(face, side) = r;
    return true;
}

}  // namespace zuv::design::fatigue
