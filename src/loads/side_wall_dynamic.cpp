// Inner-face loads of a side wall in the level-1 earthquake state (L1地震動) of
// the limit-state method under the H19 (2007) edition of the technical
// standards for port and harbour facilities (港湾の施設の技術上の基準): fill
// pressure D, internal water pressure S and the dynamic water pressure of the
// water standing at the design water level, at the six key levels of the
// wall, by Westergaard's approximation
//     pdw = 7/8·k·γw·√(H·y),
// k the design seismic coefficient (SekkeiShindo), γw the unit weight of sea
// water, H the depth from the design water level down to the ground level of
// the dynamic water pressure (DousuiatsuJibanTaka) and y the depth of the
// point below the water level; 0 below that ground level and above the water.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/number_text.h"
#include "data/numeric.h"
#include "loads/side_wall_dynamic.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"

namespace zuv::loads {

using namespace detail;
using data::SokuhekiUtiKajuuRec;
using namespace data::codes;

double Cal_Dousuiatsu(const DesignData& d, double level, double elevation) {
    const double H = level - d.DousuiatsuJibanTaka;
    const double y = level - elevation;
    if (H < 0.0 || y < 0.0 || elevation < d.DousuiatsuJibanTaka) return 0.0;
    return roundLoad(d, 7.0 / 8.0 * d.SekkeiShindo *
                            d.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Kaisui) * std::sqrt(H * y));
}

SokuhekiUtiKajuuRec fromArray(const std::array<double, 6>& a) {
    return {a[0], a[1], a[2], a[3], a[4], a[5]};
}

namespace {

SokuhekiDousuiatsuKajuu computeDynamicLoads(DesignData& d, int wall, double Lw) {
    if (wall < 0 || wall > 3)
        throw RuntimeError(
            ErrorKind::SubscriptOutOfRange,
            "Out_SokuhekiDousuiatsu: 側壁 " + std::to_string(wall) + " はありません（0 から 3）");
    const std::string what = "側壁の動水圧 (" + Get_SokuhekiName(d, wall) + ")";

    // 1. Surcharges of the earthquake state; the option that ignores the
    // surcharge on the landward wall after completion concerns wall 2.
    double qE = (wall == 1 || wall == 2) ? d.JousaiSokuhekiJishin(1) : d.JousaiSokuhekiJishin(0);
    double qR = d.KihonJouken.SekisaiKajuu(ChouiKbn::HWL);
    if (d.RikugawaSaikaSw == RikugawaSaikaKbn::Mushi && wall == 2) qE = qR = 0.0;

    // 2. Acting height.
    const double L0 = d.Hyoukou(HyoukouIchi::NaibuSuii);
    const double L4 = roundLength(d, slabMidPlane(d));
    const double h =
        (d.SokuhekiSayouHaba == SayouHabaKbn::Naibu || d.SokuhekiSayouHaba == SayouHabaKbn::Betsu)
            ? roundLength(d, L0 - L4)
            : roundLength(d, d.Hyoukou(HyoukouIchi::Joutan) - L4);
    d.KajuuWork(KajuuWorkIchi::SayouTaka) = h;

    // 3.-5. Lid, depth limit a and the fill pressure D.
    const double roomLength = (wall == 0 || wall == 3) ? d.Sunpou(SunpouIchi::HashiHeiko)
                                                       : d.Sunpou(SunpouIchi::HashiChokkaku);
    const FillPressure fp = computeFillPressure(d, Lw, roomLength, qR, qE, L4);
    const double a = fp.L;
    // The internal water stands dd above the water level, which lies e above
    // the slab mid-plane; a water level under the slab mid-plane leaves the
    // wall with the internal water down to the slab mid-plane.
    const double dd0 = roundLength(d, L0 - Lw);
    const WaterHeadOnWall head = headOnWall(d, dd0, roundLength(d, L0 - dd0 - L4));
    const double dd = head.head;
    const double e = head.constant;

    std::array<double, 6> Lv{};
    Lv[0] = L0;
    Lv[1] = Lw;
    Lv[2] = roundLength(d, L0 - a);
    Lv[3] = roundLength(d, L0 - dd);
    Lv[4] = L4;
    Lv[5] = L4;
    if (d.NukedashiIchi != NukedashiIchiKbn::Chuushin)
        Lv[5] = std::min(roundLength(d, L4 + d.NukedashiWork.Dai / 2.0), L0);

    std::array<double, 6> D{};
    D[0] = fp.D1;
    D[2] = fp.D2;
    D[4] = fp.atLowerEdge;  // none when the filling stops below the slab mid-plane
    for (int kx : {1, 3, 5}) {
        if (Lv[kx] > L0)
            D[kx] = 0.0;  // above the top of the filling there is no fill pressure
        else if (Lv[kx] > Lv[2])
            D[kx] = roundLoad(d, interpolate(D[0], D[2], Lv[0], Lv[2], Lv[kx], what));
        else
            D[kx] = D[2];
    }

    // 6. Internal water pressure from the level difference to the water level.
    const double gw = d.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Kaisui);
    std::array<double, 6> S{};
    const double s1 = roundLoad(d, gw * dd);
    S[1] = s1 > 0.0 ? s1 : 0.0;
    S[3] = S[4] = S[1];
    // S grows from the internal level down to the water level (or to the slab
    // mid-plane where the water level lies under it) and is constant below.
    const double sLower = head.clipped ? Lv[3] : Lv[1];
    for (int kx : {2, 5}) {
        if (L0 >= Lv[kx] && Lv[kx] > sLower)
            S[kx] = roundLoad(d, interpolate(S[0], S[1], Lv[0], sLower, Lv[kx], what));
        else if (Lv[kx] <= sLower)
            S[kx] = S[1];
    }

    // 7. Resultants.
    const double sumD = fp.area;
    const double sumS = roundLoad(d, std::fabs(dd) * s1 * 0.5 + s1 * e);
    const double sumSpos = sumS > 0.0 ? sumS : 0.0;

    // 8. Dynamic water pressure at the six levels and its resultant over the
    // levels sorted from the top down.
    std::array<double, 6> P{};
    for (int kx = 0; kx < 6; ++kx) P[kx] = Cal_Dousuiatsu(d, Lw, Lv[kx]);
    std::array<double, 6> z = Lv;
    std::array<double, 6> Ps = P;
    data::Sort_Desc(z, Ps);
    // The slab mid-plane is one of the levels, so no interval straddles it;
    // an interval below it (from a filling that stops under the slab
    // mid-plane) lies off the wall and carries nothing. The pressure stops at
    // the ground, where it is largest (y = H): an interval that reaches below
    // the ground ends there with that pressure, and one wholly below it
    // carries nothing (a straight line from the level above the ground to 0
    // at the level below it would take the largest pressure off the wall and
    // load the wall below the ground).
    const double ground = d.DousuiatsuJibanTaka;
    std::array<DousuiatsuKukan, 5> iv{};
    double sumP = 0.0;
    for (int i = 0; i < 5; ++i) {
        const bool cut = z[i + 1] < ground && ground < z[i];
        const double bottom = cut ? ground : z[i + 1];
        const double lower = cut ? Cal_Dousuiatsu(d, Lw, ground) : Ps[i + 1];
        const bool onWall = z[i] > L4 + 1e-7 && z[i] > ground;
        iv[i] = {Ps[i], lower, z[i] - bottom,
                 onWall ? roundLoad(d, (lower + Ps[i]) * (z[i] - bottom) / 2.0) : 0.0, onWall};
        if (onWall && (Ps[i] > 1e-7 || lower > 1e-7)) sumP += iv[i].area;
    }

    // 9. Above the upper limit of the acting range (the caisson top unless
    // entered) the dynamic water pressure does not act on the wall.
    const double U = d.DousuiatsuJougenSw != DousuiatsuJougenKbn::Jidou
                         ? d.DousuiatsuJougen
                         : d.Hyoukou(HyoukouIchi::Joutan);
    double PU = 0.0, X = 0.0;
    if (U + 0.0000001 <= Lw) {
        PU = Cal_Dousuiatsu(d, Lw, U);
        X = roundLoad(d, (Lw - U) * PU / 2.0);
    }
    const double sumPBefore = sumP;
    if (X > 0.0001) sumP -= X;

    // 10. Design load.
    const auto& K = d.AnzenKeisuuK;
    const double gD = K.JishinSokuheki_NaibuDoatsu;
    const double gS = K.JishinSokuheki_NaibuSuiatsu;
    const double gP = K.JishinSokuheki_Dousuiatsu;
    const double Wtot = roundLoad(d, gS * sumSpos + gD * sumD + gP * sumP);
    std::array<double, 6> W{};
    for (int kx = 0; kx < 6; ++kx) W[kx] = roundLoad(d, gS * S[kx] + gD * D[kx] + gP * P[kx]);

    // The partition pull-out at the slab centre line takes the largest
    // intensity of this load. Fill and water pressure grow down to the slab,
    // but the dynamic water pressure is largest at a ground above the slab
    // mid-plane and 0 under it, so the largest intensity may stand at the
    // ground: its check level moves there when the load is larger there.
    if (d.NukedashiIchi == NukedashiIchiKbn::Chuushin && ground > L4 + 1e-7 &&
        ground < std::min(Lw, L0) - 1e-7) {
        const double Dg = ground > Lv[2]
                              ? roundLoad(d, interpolate(D[0], D[2], Lv[0], Lv[2], ground, what))
                              : D[2];
        const double Sg = ground > sLower
                              ? roundLoad(d, interpolate(S[0], S[1], Lv[0], sLower, ground, what))
                              : S[1];
        const double Pg = Cal_Dousuiatsu(d, Lw, ground);
        const double Wg = roundLoad(d, gS * Sg + gD * Dg + gP * Pg);
        if (Wg > W[5]) {
            Lv[5] = ground;
            D[5] = Dg;
            S[5] = Sg;
            P[5] = Pg;
            W[5] = Wg;
        }
    }

    d.SokuhekiNaiatsu1(0) = fromArray(Lv);
    d.SokuhekiNaiatsu2(0) = fromArray(D);
    d.SokuhekiNaiatsu3(0) = fromArray(S);
    d.DousuiatsuWork = fromArray(P);
    d.SokuhekiNaiatsu6(0) = fromArray(W);

    // 11. Conversion over the acting height.
    if (d.SokuhekiKanzan == SokuhekiKanzanKbn::Touhen ||
        d.SokuhekiKanzan == SokuhekiKanzanKbn::Betsu) {
        d.KajuuWork(KajuuWorkIchi::SekkeiUe) = roundLoad(d, perHeight(Wtot, h, what));
        d.KajuuWork(KajuuWorkIchi::SekkeiShita) = d.KajuuWork(KajuuWorkIchi::SekkeiUe);
    } else if (d.SokuhekiKanzan == SokuhekiKanzanKbn::Daikei) {
        d.KajuuWork(KajuuWorkIchi::SekkeiShita) = roundLoad(d, gS * S[4] + gD * D[4] + gP * P[4]);
        d.KajuuWork(KajuuWorkIchi::SekkeiUe) =
            roundLoad(d, 2.0 * perHeight(Wtot, h, what) - d.KajuuWork(KajuuWorkIchi::SekkeiShita));
    }

    const double top = d.KajuuWork(KajuuWorkIchi::SekkeiUe);
    const double bottom = d.KajuuWork(KajuuWorkIchi::SekkeiShita);
    return {fp, qE, qR, h,  dd, e,  s1,   gw, sumD, sumS, sumSpos, iv,  sumP,   sumPBefore,
            U,  PU, X,  gD, gS, gP, Wtot, D,  S,    P,    Lw,      top, bottom, Lv};
}

}  // namespace

// The report section of the derivation.
namespace {
// A water depth shown in the general number form as the difference of two
// levels. The subtraction leaves the noise of binary fractions in the last of
// fifteen digits (-14.8 - (-15.0) is 0.199999999999999), so the difference is
// taken to twelve significant digits first, more than any level entered
// carries; the calculation keeps the difference itself.
double levelDifference(double upper, double lower) {
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", upper - lower);
    return std::strtod(text, nullptr);
}
}  // namespace

void Write_SokuhekiDousuiatsu(ReportFile& rep, const DesignData& d,
                              const SokuhekiDousuiatsuKajuu& L) {
    const double Lw = L.Lw;
    using data::FormatKeta;
    ReportFile* r = &rep;
    const FillPressure& fp = L.fp;
    const double qE = L.qE, qR = L.qR, a = fp.L, b = fp.rest, h = L.h, dd = L.dd, e = L.e;
    const double s1 = L.s1, gw = L.gw, sumD = L.sumD, sumS = L.sumS, sumSpos = L.sumSpos;
    const double sumP = L.sumP, sumPBefore = L.sumPBefore, U = L.U, PU = L.PU, X = L.X;
    const double gD = L.gD, gS = L.gS, gP = L.gP, Wtot = L.Wtot;
    const auto& iv = L.iv;
    const auto& D = L.D;
    const auto& S = L.S;
    const auto& P = L.P;
    const int KK = d.KetaKajuu;
    writeFillHeading(*r, d);
    r->block("DS02.pfm");
    r->field(0, "(終局限界状態)");
    writeFillSketch(*r, d, {fp.lid, qE, qR, KK, D[0], a, D[2], b, sumD});

    r->block("1行.pfm");
    r->line("00         内部水圧 S");
    writeWaterPressure(*r, d,
                       {.symbol = "S'",
                        .p = s1,
                        .head = dd,
                        .constant = e,
                        .total = sumS,
                        .headInside = dd,
                        .clipped = sumS < 0.001,
                        .pClipped = S[4],
                        .totalClipped = sumSpos});

    r->block("4行.pfm");
    r->field(1, "       動水圧");
    r->field(2, "        pdw = 7/8･k･γw･√(H･y)");
    r->field(3, "        k = " + zuv::generalNumber(d.SekkeiShindo) +
                    ", γw = " + zuv::generalNumber(gw) + "(kN/m$U3$Z), H = " +
                    zuv::generalNumber(levelDifference(Lw, d.DousuiatsuJibanTaka)) + "(m)" +
                    ", y:各検討箇所");
    int c = 0;
    for (int i = 0; i < 5; ++i) {
        const DousuiatsuKukan& v = iv[i];
        if (!v.onWall) continue;
        if (v.upper < 1e-7 && v.lower > 1e-7) {
            r->block("H_Da2.pfm");
            r->line("00   Pdw" + std::to_string(++c));
            r->field(1, 8, KK, v.lower);
            r->field(2, 8, 3, v.height);
            r->field(3, 8, KK, v.area);
        } else if (v.upper > 1e-7 && v.lower > 1e-7 && v.lower - v.upper > 1e-7) {
            r->block("H_Da3.pfm");
            r->line("00   Pdw" + std::to_string(++c));
            r->field(1, 8, KK, v.upper);
            r->field(2, 8, KK, v.lower);
            r->field(3, 8, 3, v.height);
            r->field(4, 8, KK, v.area);
        }
    }
    if (X > 0.0001) {
        r->block("1行.pfm");
        r->line("00  " + std::string(8, ' ') + "Pdw控除前" + std::string(48, ' ') + "= " +
                FormatKeta(8, KK, sumPBefore) + "(kN/m)");
        r->block("1行.pfm");
        r->line("00  " + std::string(8, ' ') + data::Format(U, "+0.000;-0.000") +
                "までは作用範囲外のため控除する");
        r->block("H_DaDo0.pfm");
        r->field(1, 8, KK, PU);
        r->field(2, 8, 3, Lw - U);
        r->field(3, 8, KK, X);
        r->block("H_DaDo1.pfm");
        r->field(1, 8, KK, sumPBefore);
        r->field(2, 8, KK, X);
        r->field(3, 8, KK, sumP);
    } else {
        r->block("1行.pfm");
        r->line("00  " + std::string(8, ' ') + "Pdw" + std::string(54, ' ') + "= " +
                FormatKeta(8, KK, sumP) + "(kN/m)");
    }

    writeConversionRule(*r, "4行.pfm");
    r->block("1行.pfm");
    r->block("DS02.pfm");
    r->field(0, "(終局限界状態－" + d.JishinjiName + ")");
    r->block("側設G2.pfm");
    r->field(4, "Pdw");
    r->field(1, factorText(gD));
    r->field(2, factorText(gS));
    r->field(3, factorText(gP));
    r->field(5, 8, KK, sumD);
    r->field(6, 8, KK, sumSpos);
    r->field(7, 8, KK, sumP);
    r->field(0, 8, KK, Wtot);
    if (d.SokuhekiKanzan == SokuhekiKanzanKbn::Touhen ||
        d.SokuhekiKanzan == SokuhekiKanzanKbn::Betsu) {
        r->block("側設等.pfm");
        r->field(15, 8, KK, Wtot);
        r->field(16, 8, KK, L.top);
        r->field(17, 7, 3, h);
    } else if (d.SokuhekiKanzan == SokuhekiKanzanKbn::Daikei) {
        r->block("側設台G2.pfm");
        r->field(15, 8, KK, Wtot);
        r->field(16, 8, KK, L.top);
        r->field(17, 7, 3, h);
        r->field(0, 8, KK, D[4]);
        r->field(1, factorText(gD));
        r->field(2, 8, KK, S[4]);
        r->field(3, factorText(gS));
        r->field(4, 8, KK, P[4]);
        r->field(5, factorText(gP));
        r->field(20, 8, KK, L.bottom);
        if (L.top < 0.001) {
            r->block("側設台-.pfm");
            r->field(0, 8, KK, 0.0);
        }
    }
}

SokuhekiDousuiatsuKajuu Cal_SokuhekiDousuiatsu(DesignData& d, int wall, double Lw) {
    SokuhekiDousuiatsuKajuu L = computeDynamicLoads(d, wall, Lw);
    // 13. A design load at the top below 0.0001 is handed over as 0.
    if (d.KajuuWork(KajuuWorkIchi::SekkeiUe) < 0.0001) d.KajuuWork(KajuuWorkIchi::SekkeiUe) = 0.0;
    return L;
}

int16_t Out_SokuhekiDousuiatsu(DesignData& d, int wall, double Lw, ReportFile* report) {
    const SokuhekiDousuiatsuKajuu L = Cal_SokuhekiDousuiatsu(d, wall, Lw);
    if (report) Write_SokuhekiDousuiatsu(*report, d, L);
    return 5;
}

}  // namespace zuv::loads
