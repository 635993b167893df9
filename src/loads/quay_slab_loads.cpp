// Bottom-slab and footing design loads of a quay wall (Set_TeibanKajuu): the
// self-weight with the room surcharge D, the water under the slab up to
// R.W.L, F = (R.W.L − caisson bottom)·γw (γw of sea water), the slab
// surcharges Q and Qe, the bottom reactions and their factored combinations
// (slab_combinations.h), with the quay-wall table of safety factors
// AnzenKeisuuK, whose defaults are the edition's of the technical standards
// for port and harbour facilities.
#include "data/room_layout.h"
#include "loads/convex_conversion.h"
#include "loads/slab_combinations.h"
#include "loads/slab_components.h"
#include "loads/slab_load_points.h"
#include "loads/span_design_load.h"

namespace zuv::loads {

using data::DesignData;
using data::TeibanKajuuRec;
using namespace data::codes;

namespace {

// The uniform load of a room under its own slab surcharge, with the
// footings' own surcharge (negated; not rounded) at their tips and roots.
void fillSurcharge(const DesignData& d, TeibanKajuuRec& rec, const zuv::Array1<double, 0, 7>& rooms,
                   int footingCase, int direction) {
    const int n = data::Get_Shitsusuu(d, 0);
    const auto& F = d.FootingData(direction);
    rec = slabTemplate(d, direction);
    for (int i = 0; i <= n + 1; ++i) {
        const int room = i == 0 ? 1 : (i == n + 1 ? n : i);
        rec.Ten(i).Chi(0) = rec.Ten(i).Chi(1) = -rooms(room - 1);
    }
    const auto q = footingSurcharge(d, footingCase, direction);
    if (F.Haba(0) > 0.0001) {
        rec.Ten(0).Chi(0) = -q[FootingIchi::UmiSaki];
        rec.Ten(0).Chi(1) = -q[FootingIchi::UmiNekone];
    }
    if (F.Haba(1) > 0.0001) {
        rec.Ten(n + 1).Chi(0) = -q[FootingIchi::RikuNekone];
        rec.Ten(n + 1).Chi(1) = -q[FootingIchi::RikuSaki];
    }
}

}  // namespace

void Set_TeibanKajuu(DesignData& d, int direction) {
    const auto r = [&](double v) { return data::Cal_Marume(d, v, d.KajuuTani, 0); };
    const int n = data::Get_Shitsusuu(d, 0);
    const auto& g = d.KihonJouken.TaniJuuryou;
    const bool limitState = d.SekkeiHouhou != SekkeiHouhouKbn::Kyoyou;
    const TeibanKajuuRec& T0 = slabTemplate(d, direction);

    TeibanKajuuRec& D = d.TeibanJijuuSekisai;
    TeibanKajuuRec& Fw = d.TeibanSeisuiatsu;
    TeibanKajuuRec& Q = d.TeibanJousaiJoji;
    TeibanKajuuRec& Qe = d.TeibanJousaiJishin;
    TeibanKajuuRec* const R[4] = {nullptr, &d.TeibanHanryokuSeion, &d.TeibanEikyuuKajuu,
                                  &d.TeibanHanryokuJishin};
    TeibanKajuuRec& W1 = d.TeibanEizokuKajuu;
    TeibanKajuuRec& W1s = d.TeibanHanryokuHarou;
    TeibanKajuuRec& W2 = d.TeibanHanryokuHendou;
    TeibanKajuuRec& W3 = d.TeibanGouseiJishin;

    // Step 1: every component starts from the template.
    for (TeibanKajuuRec* rec :
         {&D, &Fw, &Q, &Qe, R[1], R[2], R[3], &W1, &W1s, &W2, &W3, &d.TeibanDeltaR,
          &d.TeibanYouatsu, &d.TeibanGouseiKajuu, &d.TeibanSekkeiJishin})
        *rec = T0;

    // Steps 2 to 4: the slab's own weight with the lid, the fill, the ballast
    // and the room surcharge, the submerged footings with their surcharge
    // (D), and the water up to R.W.L under the slab (F).
    fillSelfWeight(d, direction, d.KihonJouken.SekisaiKajuu(ChouiKbn::HWL), true,
                   footingSurcharge(d, FootingSekisaiCase::HWL, direction));
    d.KajuuWork(KajuuWorkIchi::TeibanSeisui) = r(
        (d.Hyoukou(HyoukouIchi::RWL) - d.Hyoukou(HyoukouIchi::Katan)) * g(TaniJuuryouIchi::Kaisui));
    fillHydrostatic(d, direction);

    // Steps 5 and 6, Q and Qe.
    for (int j = 1; j <= n; ++j) {
        d.TeibanKajuuWork(j, data::TeibanKajuuWorkIchi::JousaiJoji) = -d.JousaiTeibanJoji(j - 1);
        d.TeibanKajuuWork(j, data::TeibanKajuuWorkIchi::JousaiJishin) =
            -d.JousaiTeibanJishin(j - 1);
    }
    fillSurcharge(d, Q, d.JousaiTeibanJoji, FootingSekisaiCase::FootingJoji, direction);
    fillSurcharge(d, Qe, d.JousaiTeibanJishin, FootingSekisaiCase::FootingJishin, direction);

    // Step 7, the reaction cases and their combinations.
    const int lastCase = limitState ? 3 : 2;
    for (int U = 1; U <= lastCase; ++U) {
        TeibanKajuuRec T = T0;
        const auto& h = d.HanryokuData(U, 0);
        Cal_KajuuHokan(d, h.Dai, h.Shou, h.Haba, h.DaiGawa, T, direction);
        *R[U] = T;

        double f[8] = {1, 1, 1, 1, 1, 1, 1, 1};
        if (limitState) {
            const auto& K = d.AnzenKeisuuK;
            if (U == 1) {
                const double v[8] = {K.JojiTeiban_Jijuu,          K.JojiTeiban_JijuuS,
                                     K.JojiTeiban_Seisuiatsu,     K.JojiTeiban_SeisuiatsuS,
                                     K.JojiTeiban_Jousai,         K.JojiTeiban_JousaiS,
                                     K.JojiTeiban_TeibanHanryoku, K.JojiTeiban_TeibanHanryokuS};
                for (int i = 0; i < 8; ++i) f[i] = v[i];
            } else {
                f[0] = K.JishinTeiban_Jijuu;
                f[2] = K.JishinTeiban_Seisuiatsu;
                f[4] = K.JishinTeiban_Jousai;
                f[6] = K.JishinTeiban_JishinHanryoku;
            }
        }
        const TeibanKajuuRec& Qs = U == 1 ? Q : Qe;
        TeibanKajuuRec& Wa = U == 1 ? W1 : (U == 2 ? W2 : W3);
        for (int i = 0; i <= n + 1; ++i) {
            const auto& t = T.Ten(i);
            for (int p = 0; p <= 2; ++p) {
                double dv, w, q, rr;
                if (p == 2 && t.X(2) >= 0) {
                    // The break point of the reaction: the other components
                    // at that position.
                    dv =
                        interpolateInSpan(D.Ten(i).Chi(0), D.Ten(i).Chi(1), t.X(0), t.X(1), t.X(2));
                    q = interpolateInSpan(Qs.Ten(i).Chi(0), Qs.Ten(i).Chi(1), t.X(0), t.X(1),
                                          t.X(2));
                    w = Fw.Ten(i).Chi(0);
                    rr = t.Chi(2);
                    Wa.Ten(i).X(2) = t.X(2);
                    Wa.TenSuu = T.TenSuu;
                    if (U == 1) {
                        W1s.Ten(i).X(2) = t.X(2);
                        W1s.TenSuu = T.TenSuu;
                    }
                } else {
                    dv = D.Ten(i).Chi(p);
                    w = Fw.Ten(i).Chi(p);
                    q = Qs.Ten(i).Chi(p);
                    rr = t.Chi(p);
                }
                Wa.Ten(i).Chi(p) = r(((w * f[2] + dv * f[0]) + q * f[4]) + rr * f[6]);
                if (U == 1) W1s.Ten(i).Chi(p) = r(((dv * f[1] + w * f[3]) + q * f[5]) + rr * f[7]);
            }
            // Where the reaction ends with a value it steps there (or stops at
            // a wall, beyond which a span takes its value at the wall but none
            // of it), and so does every combination: each takes the reaction's
            // real line, with the other components where its points lie.
            if (t.Sen.empty()) continue;
            Wa.Ten(i).Sen.clear();
            if (U == 1) W1s.Ten(i).Sen.clear();
            for (const data::SenTen& pt : t.Sen) {
                const double dv =
                    interpolateInSpan(D.Ten(i).Chi(0), D.Ten(i).Chi(1), t.X(0), t.X(1), pt.X);
                const double q =
                    interpolateInSpan(Qs.Ten(i).Chi(0), Qs.Ten(i).Chi(1), t.X(0), t.X(1), pt.X);
                const double w = Fw.Ten(i).Chi(0), rr = pt.Chi;
                Wa.Ten(i).Sen.push_back({pt.X, r(((w * f[2] + dv * f[0]) + q * f[4]) + rr * f[6])});
                if (U == 1)
                    W1s.Ten(i).Sen.push_back(
                        {pt.X, r(((dv * f[1] + w * f[3]) + q * f[5]) + rr * f[7])});
            }
        }
    }

    // Step 8, the convex-part conversion of each combination; the source
    // keeps its broken line and the returned length. Each span of the design
    // load is then judged against the combination's real line: its three
    // points, or where the reaction ends with a value the line that steps
    // there.
    const std::pair<TeibanKajuuRec*, TeibanKajuuRec*> pairs[] = {{&W1, &d.TeibanDeltaR},
                                                                 {&W1s, &d.TeibanYouatsu},
                                                                 {&W2, &d.TeibanGouseiKajuu},
                                                                 {&W3, &d.TeibanSekkeiJishin}};
    for (const auto& [src, dst] : pairs) {
        TeibanKajuuRec T = *src;
        if (T.TenSuu > -1) {
            const int k = T.TenSuu;
            const double v = Cal_TotsuKajuu(d, T, k, nullptr, direction);
            src->Ten(k).TotsuKyori = v;
        }
        *dst = T;
    }
    // The allowable-stress method checks the earthquake state against
    // stresses raised by half: its load is taken as W2 / 1.5.
    if (!limitState) {
        TeibanKajuuRec& G = d.TeibanGouseiKajuu;
        for (int i = 0; i <= n + 1; ++i) {
            for (int j = 0; j <= 1; ++j) {
                G.Ten(i).Chi(j) = r(G.Ten(i).Chi(j) / 1.5);
                if (G.Bunkatsu(i)) G.Ten(i).Moto(j) = r(G.Ten(i).Moto(j) / 1.5);
            }
        }
    }
    // Each span of a design load judged against the real line of its
    // combination: its three points, or where the reaction ends with a value
    // the line that steps there (W2 / 1.5 taken likewise).
    // (The pair taken by its members: clang before 16 refuses a lambda that
    // captures a structured binding, which C++20 allows.)
    for (const auto& pair : pairs) {
        const TeibanKajuuRec& src = *pair.first;
        TeibanKajuuRec* dst = pair.second;
        const bool longTerm = !limitState && dst == &d.TeibanGouseiKajuu;
        Cal_JitsuKajuuHikakuAll(d, *dst, direction, [&](int k) {
            RealSpan real{spanLine(src.Ten(k)), reactionEndsIn(src, k)};
            if (longTerm)
                for (data::SenTen& p : real.line) p.Chi = r(p.Chi / 1.5);
            return real;
        });
    }

    // Step 9, the extremes of every record.
    for (TeibanKajuuRec* rec :
         {R[1], R[2], &W1, &W1s, &W2, &d.TeibanDeltaR, &d.TeibanYouatsu, &d.TeibanGouseiKajuu, &D,
          &Fw, &Q, &Qe, R[3], &W3, &d.TeibanSekkeiJishin})
        Cal_KajuuBunriMaxMin(d, *rec, direction);
}

TeibanKeisenganKajuu Get_TeibanKeisenganKajuu(const DesignData& d) {
    return {.D = d.TeibanJijuuSekisai,
            .F = d.TeibanSeisuiatsu,
            .Q = d.TeibanJousaiJoji,
            .Qe = d.TeibanJousaiJishin,
            .R1 = d.TeibanHanryokuSeion,
            .R2 = d.TeibanEikyuuKajuu,
            .R3 = d.TeibanHanryokuJishin,
            .W1 = d.TeibanEizokuKajuu,
            .W1d = d.TeibanDeltaR,
            .W1s = d.TeibanHanryokuHarou,
            .W1sd = d.TeibanYouatsu,
            .W2 = d.TeibanHanryokuHendou,
            .W2d = d.TeibanGouseiKajuu,
            .W3 = d.TeibanGouseiJishin,
            .W3d = d.TeibanSekkeiJishin,
            .ti = Get_TeibanKajuuTi(d),
            .zanryuuSuiSa = d.KajuuWork(KajuuWorkIchi::ZanryuuSuiSa)};
}

}  // namespace zuv::loads
