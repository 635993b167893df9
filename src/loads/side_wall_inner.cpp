// Loads on the inner face of a side wall of a completed caisson, at six key
// levels and for each limit state: the fill pressure D, the internal water
// pressure S from the level difference to the front water, its value S' with
// the front water lowered to the wave trough, the variation ΔS = S' - S, and
// their factored sum W, converted into the design trapezoid. The trough lies
// Hmax/3 below the front level under the H19 (2007) edition of the technical
// standards for port and harbour facilities with the wave-height option
// (ZenmenHakou, ZenmenHakouHirou for the fatigue ranks), H1/3 × 0.5 below it
// otherwise; the factors of each limit state are the edition's (side_wall_loads.h).
#include <cmath>
#include <string>

#include "data/codes.h"
#include "data/number_text.h"
#include "loads/side_wall_inner.h"
#include "platform/runtime_error.h"

namespace zuv::loads {

using namespace detail;
using data::SokuhekiUtiKajuuRec;
using namespace data::codes;

namespace {

const char* const kStateName[2] = {"終局限界状態", "使用限界状態"};

using StateFactors = InnerLoadFactors;

// The load factors of the states a mode derives: 1.0 in the fatigue mode
// and the allowable-stress method, the serviceability set in both states of
// the H19 calm state.
void innerFactors(const DesignData& d, NaiatsuKeisanKbn mode, StateFactors g[2]) {
    g[0] = g[1] = StateFactors{};
    if (mode == NaiatsuKeisanKbn::Hirou || d.SekkeiHouhou == SekkeiHouhouKbn::Kyoyou) return;
    if (mode == NaiatsuKeisanKbn::Seion) {
        g[0] = g[1] = innerLoadFactors(d, 1);
    } else {
        g[0] = innerLoadFactors(d, 0);
        g[1] = innerLoadFactors(d, 1);
    }
}

std::string innerWallName(const DesignData& d, int wall, NaiatsuKeisanKbn mode) {
    if (mode == NaiatsuKeisanKbn::Hirou) return "";
    if (mode == NaiatsuKeisanKbn::Seion && wall == SokuhekiKbn::Zenpeki) return d.HekiName(4);
    return Get_SokuhekiName(d, wall);
}

}  // namespace

InnerLoadFactors innerLoadFactors(const DesignData& d, int state) {
    const auto& B = d.AnzenKeisuuB;
    const auto& K = d.AnzenKeisuuK;
    const bool quay = d.Kouzou == KouzouKbn::Keisengan;
    if (state == 0)
        return {quay ? K.JojiSokuheki_NaibuDoatsu : B.NamiTaniSokuheki_NaibuDoatsu,
                quay ? K.JojiSokuheki_NaibuSuiatsu : B.NamiTaniSokuheki_NaibuSuiatsu,
                B.NamiTaniSokuheki_SuiatsuHendou};
    return {quay ? K.JojiSokuheki_NaibuDoatsuS : B.NamiTaniSokuheki_NaibuDoatsuS,
            quay ? K.JojiSokuheki_NaibuSuiatsuS : B.NamiTaniSokuheki_NaibuSuiatsuS,
            B.NamiTaniSokuheki_SuiatsuHendouS};
}

namespace {

// 13. Combination of the loads of each state derived and 14. its design
// load, with the hand-over of the trapezoid in `KajuuWork`.
void combineStates(DesignData& d, SokuhekiNaibuKajuu& L, const std::string& what) {
    const int16_t k = L.kind;
    const double h = L.h;
    SokuhekiNaibuJoutai(&st)[2] = L.st;
    for (int j = 0; j < L.nStates; ++j) {
        SokuhekiNaibuJoutai& s = st[j];
        const StateFactors& g = s.g;
        const SokuhekiUtiKajuuRec& D = d.SokuhekiNaiatsu2(j);
        const SokuhekiUtiKajuuRec& S = d.SokuhekiNaiatsu3(j);
        const SokuhekiUtiKajuuRec& ST = d.SokuhekiNaiatsu4(j);
        const SokuhekiUtiKajuuRec& dS = d.SokuhekiNaiatsu5(j);
        auto w = [&](double vD, double vS, double vST, double vdS) {
            switch (k) {
                case data::UtiKajuuKbn::DSTani: return roundLoad(d, g.D * vD + g.S * vST);
                case data::UtiKajuuKbn::DSDeltaS:
                    return roundLoad(d, g.S * vS + g.D * vD + g.dS * vdS);
                default: return roundLoad(d, g.S * vS + g.D * vD);
            }
        };
        switch (k) {
            case data::UtiKajuuKbn::DSTani:
                s.aSUsed = s.aSTpos;
                s.total = roundLoad(d, g.S * s.aSUsed + g.D * s.aD);
                break;
            case data::UtiKajuuKbn::DSDeltaS:
                s.aSUsed = s.aSpos;
                s.total = roundLoad(d, g.S * s.aSUsed + g.D * s.aD + g.dS * s.aDS);
                break;
            default:
                s.aSUsed = s.aSpos;
                s.total = roundLoad(d, g.S * s.aSUsed + g.D * s.aD);
                break;
        }
        SokuhekiUtiKajuuRec W;
        W.Naibu = w(D.Naibu, S.Naibu, ST.Naibu, dS.Naibu);
        W.Zenmen = w(D.Zenmen, S.Zenmen, ST.Zenmen, dS.Zenmen);
        W.Gendo = w(D.Gendo, S.Gendo, ST.Gendo, dS.Gendo);
        W.Tani = w(D.Tani, S.Tani, ST.Tani, dS.Tani);
        W.Teiban = w(D.Teiban, S.Teiban, ST.Teiban, dS.Teiban);
        W.Nukedashi = w(D.Nukedashi, S.Nukedashi, ST.Nukedashi, dS.Nukedashi);
        d.SokuhekiNaiatsu6(j) = W;

        if (d.SokuhekiKanzan == SokuhekiKanzanKbn::Touhen ||
            d.SokuhekiKanzan == SokuhekiKanzanKbn::Betsu) {
            s.top = s.bottom = roundLoad(d, perHeight(s.total, h, what));
        } else if (d.SokuhekiKanzan == SokuhekiKanzanKbn::Daikei) {
            s.bottom = W.Teiban;
            s.top = roundLoad(d, 2.0 * perHeight(s.total, h, what) - s.bottom);
        } else {
            continue;
        }
        d.KajuuWork(KajuuWorkIchi::SekkeiUe + 2 * j) = s.top;
        d.KajuuWork(KajuuWorkIchi::SekkeiShita + 2 * j) = s.bottom;
    }
}

}  // namespace

SokuhekiNaibuKajuu Cal_SokuhekiNaibuSuiatsu(DesignData& d, int wall, NaiatsuKeisanKbn mode,
                                            double frontLevel0, double frontLevel1, int direction) {
    using K = NaiatsuKeisanKbn;
    const K m = mode;
    if (m != K::Hirou && (wall < 0 || wall > 3))
        throw RuntimeError(
            ErrorKind::SubscriptOutOfRange,
            "Out_SokuhekiNaibuSuiatsu: 側壁 " + std::to_string(wall) + " はありません（0 から 3）");
    const int nStates = m == K::Genkai ? 2 : 1;

    SokuhekiNaibuKajuu L;
    L.mode = m;
    L.wall = wall;
    L.nStates = nStates;
    SokuhekiNaibuJoutai(&st)[2] = L.st;
    st[0].front = frontLevel0;
    st[1].front = frontLevel1;

    // 1. Wave height and the drop of the front level at the trough: Hmax/3
    // under H19 with the wave-height option, else H1/3 x 0.5.
    if (m == K::Hirou) {
        st[0].HD = wall >= 1 ? d.NamiHirou(direction).Ti(wall, 1) : 0.0;
    } else if (m != K::Seion) {
        st[0].HD = d.SekkeiHakou(0, wall);
        st[1].HD = d.SekkeiHouhou == SekkeiHouhouKbn::Genkai ? d.SekkeiHakou(1, wall) : 0.0;
    }
    const int hakouOption = m == K::Hirou ? d.ZenmenHakouHirou : d.ZenmenHakou;
    const bool hmaxThird = L.hmaxThird = hakouOption != 0 && d.Kijun2007Sw != KijunKbn::H11;
    for (auto& s : st) s.drop = roundLength(d, hmaxThird ? s.HD / 3.0 : s.HD / 2.0);
    const bool withWave = st[0].HD >= 0.0001 || st[1].HD >= 0.0001;
    int16_t& k = L.kind;
    if (m == K::Genkai)
        k = withWave ? data::UtiKajuuKbn::DSDeltaS : data::UtiKajuuKbn::DS2;
    else
        k = withWave ? data::UtiKajuuKbn::DSTani : data::UtiKajuuKbn::DS;

    // 2. Surcharges. The option that ignores the surcharge on the landward
    // wall after completion concerns that wall, the rear wall (wall 2).
    double& qWall = L.qWall;
    double& qRoom = L.qRoom;
    if (d.Kouzou == KouzouKbn::Keisengan) {
        qWall = (wall == 1 || wall == 2) ? d.JousaiSokuhekiJoji(1) : d.JousaiSokuhekiJoji(0);
        qRoom = d.KihonJouken.SekisaiKajuu(ChouiKbn::HWL);
    } else {
        qRoom = d.KihonJouken.SekisaiKajuu(ChouiKbn::LWL);
    }
    if (m == K::Hirou) qRoom = d.NamiHirou(direction).SekisaiShitsu;
    if (d.RikugawaSaikaSw == RikugawaSaikaKbn::Mushi && wall == 2 && m != K::Hirou)
        qWall = qRoom = 0.0;

    // 3. Load factors.
    {
        StateFactors g[2];
        innerFactors(d, m, g);
        st[0].g = g[0];
        st[1].g = g[1];
    }

    // 4. Acting height.
    const double zi = L.zi = d.Hyoukou(HyoukouIchi::NaibuSuii);
    const double zc = slabMidPlane(d);
    const double zTop =
        d.SokuhekiSayouHaba == SayouHabaKbn::Tenba ? d.Hyoukou(HyoukouIchi::Joutan) : zi;
    const double h = L.h = roundLength(d, zTop - zc);
    d.KajuuWork(KajuuWorkIchi::SayouTaka) = h;

    // 6. Depth limit of the linearly growing fill pressure.
    double roomLength;
    if (m == K::Hirou)
        roomLength =
            direction != 0 ? d.Sunpou(SunpouIchi::HashiHeiko) : d.Sunpou(SunpouIchi::HashiChokkaku);
    else
        roomLength = (wall == 0 || wall == 3) ? d.Sunpou(SunpouIchi::HashiHeiko)
                                              : d.Sunpou(SunpouIchi::HashiChokkaku);
    const double hi = L.hi = zi - zc;

    const double gw = d.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Kaisui);
    const std::string what = "側壁の内部水圧 (" + innerWallName(d, wall, m) + ")";
    FillPressure(&fp)[2] = L.fp;
    for (int j = 0; j < 2; ++j) {
        SokuhekiNaibuJoutai& s = st[j];
        // 5. Lid and the fill pressure it puts on the filling.
        fp[j] = computeFillPressure(d, s.front, roomLength, qRoom, qWall, zc);
        s.lid = fp[j].lid;
        const double L = fp[j].L;
        // 7. Level differences to the front water and at the trough; the
        // trough stops at the slab centre line.
        // A front level under the slab centre line leaves the wall with the
        // internal water down to the slab centre line.
        const double dh0 = roundLength(d, zi - s.front);
        const WaterHeadOnWall head = headOnWall(d, dh0, roundLength(d, zi - dh0 - zc));
        s.dh = head.head;
        s.e = head.constant;
        if (!withWave) {
            s.dhT = s.dh;
        } else {
            const double x = zi - s.front + s.drop;
            s.troughAboveSlab = hi >= x;
            s.dhT = s.troughAboveSlab ? roundLength(d, x) : roundLength(d, hi);
        }
        s.eT = roundLength(d, zi - s.dhT - zc);

        // 8. The six key levels.
        SokuhekiUtiKajuuRec lv;
        lv.Naibu = zi;
        lv.Zenmen = s.front;
        lv.Gendo = roundLength(d, zi - L);
        lv.Tani = roundLength(d, zi - s.dhT);
        lv.Teiban = roundLength(d, zc);
        lv.Nukedashi = lv.Teiban;
        if (d.NukedashiIchi != NukedashiIchiKbn::Chuushin) {
            lv.Nukedashi = roundLength(d, d.NukedashiWork.Dai / 2.0 + lv.Teiban);
            if (lv.Nukedashi > lv.Naibu) lv.Nukedashi = lv.Naibu;
        }
        d.SokuhekiNaiatsu1(j) = lv;

        // 9. Fill pressure D: linear to the depth limit, constant below, and
        // none above the top of the filling.
        SokuhekiUtiKajuuRec D;
        D.Naibu = fp[j].D1;
        D.Gendo = fp[j].D2;
        D.Teiban = fp[j].atLowerEdge;  // none when the filling stops below the slab
        auto fillAt = [&](double x) {
            if (x > lv.Naibu) return 0.0;
            if (x > lv.Gendo) return interpolate(D.Naibu, D.Gendo, lv.Naibu, lv.Gendo, x, what);
            return D.Gendo;
        };
        D.Zenmen = fillAt(lv.Zenmen);
        D.Tani = fillAt(lv.Tani);
        D.Nukedashi = fillAt(lv.Nukedashi);
        s.aD = fp[j].area;
        d.SokuhekiNaiatsu2(j) = s.D = D;

        // 10. Internal water pressure S: 0 at the internal level, growing to
        // the front level, constant below.
        SokuhekiUtiKajuuRec S;
        s.p = roundLoad(d, gw * s.dh);
        S.Zenmen = s.p > 0.0 ? s.p : 0.0;
        S.Tani = S.Teiban = S.Zenmen;
        auto waterAt = [&](double x, double lower, double value) {
            if (lv.Naibu >= x && x > lower)
                return interpolate(0.0, value, lv.Naibu, lower, x, what);
            if (x <= lower) return value;
            return 0.0;  // above the internal level: no internal water pressure
        };
        const double sLower = head.clipped ? roundLength(d, zi - s.dh) : lv.Zenmen;
        S.Gendo = waterAt(lv.Gendo, sLower, S.Zenmen);
        S.Nukedashi = waterAt(lv.Nukedashi, sLower, S.Zenmen);
        s.aS = roundLoad(d, std::fabs(s.dh) * s.p / 2.0 + s.p * s.e);
        s.aSpos = s.aS > 0.0 ? s.aS : 0.0;
        d.SokuhekiNaiatsu3(j) = s.S = S;

        // 11. The same with the front level at the trough.
        SokuhekiUtiKajuuRec ST;
        s.pT = roundLoad(d, gw * s.dhT);
        ST.Tani = s.pT > 0.0 ? s.pT : 0.0;
        ST.Teiban = ST.Tani;
        // The straight line through the internal level and the trough, also
        // beyond them: a front level above the internal level gets the
        // negative value of that line.
        ST.Zenmen = interpolate(0.0, ST.Tani, lv.Naibu, lv.Tani, lv.Zenmen, what);
        ST.Gendo = waterAt(lv.Gendo, lv.Tani, ST.Tani);
        ST.Nukedashi = waterAt(lv.Nukedashi, lv.Tani, ST.Tani);
        s.aST = roundLoad(d, std::fabs(s.dhT) * s.pT / 2.0 + s.pT * s.eT);
        s.aSTpos = s.aST > 0.0 ? s.aST : 0.0;
        d.SokuhekiNaiatsu4(j) = s.ST = ST;

        // 12. Variation ΔS = S' - S.
        SokuhekiUtiKajuuRec dS;
        dS.Tani = roundLoad(d, ST.Tani - S.Tani);
        dS.Gendo = roundLoad(d, ST.Gendo - S.Gendo);
        dS.Teiban = dS.Tani;
        dS.Nukedashi = roundLoad(d, ST.Nukedashi - S.Nukedashi);
        s.aDS = roundLoad(d, s.aSTpos - s.aSpos);
        d.SokuhekiNaiatsu5(j) = s.dS = dS;
    }

    combineStates(d, L, what);
    return L;
}

// The report section of the derivation.
void Write_SokuhekiNaibuSuiatsu(ReportFile& rep, const DesignData& d, const SokuhekiNaibuKajuu& L) {
    using data::FormatKeta;
    using K = NaiatsuKeisanKbn;
    ReportFile* r = &rep;
    const K m = L.mode;
    const int wall = L.wall;
    const int16_t k = L.kind;
    const int nStates = L.nStates;
    const SokuhekiNaibuJoutai(&st)[2] = L.st;
    const FillPressure(&fp)[2] = L.fp;
    const double qWall = L.qWall, qRoom = L.qRoom, zi = L.zi, hi = L.hi, h = L.h;
    const bool hmaxThird = L.hmaxThird;

    const int KK = d.KetaKajuu;
    const bool lidFlag = m == K::Genkai && std::fabs(st[0].lid.tSub - st[1].lid.tSub) > 0.00001;
    const bool frontFlag = m == K::Genkai && std::fabs(st[0].front - st[1].front) > 0.00001;

    if (m == K::Hirou || d.SekkeiHouhou == SekkeiHouhouKbn::Kyoyou) {
        const std::string name = innerWallName(d, wall, m);
        r->indexEntry(3, name);
        r->block("1行.pfm");
        r->field(0, "   " + name);
    }

    // Fill pressure.
    for (int j = 0; j < (lidFlag ? 2 : 1); ++j) {
        const SokuhekiNaibuJoutai& s = st[j];
        if (j == 0) writeFillHeading(*r, d);
        if (lidFlag) {
            r->block("DS02.pfm");
            r->field(0, std::string("(") + kStateName[j] + ")");
        }
        writeFillSketch(
            *r, d,
            {s.lid, qWall, qRoom, KK, st[j].D.Naibu, fp[j].L, st[j].D.Gendo, fp[j].rest, s.aD});
    }

    // Internal water pressure.
    if (k != data::UtiKajuuKbn::DSTani) {
        for (int j = 0; j < (frontFlag ? 2 : 1); ++j) {
            const SokuhekiNaibuJoutai& s = st[j];
            if (j == 0) {
                r->block("S01.pfm");
                r->field(0, "内部水圧");
                r->field(1, "壁前面とケーソン内部水位との水位差を求める");
            }
            if (frontFlag) {
                r->block("DS02.pfm");
                r->field(0, std::string("(") + kStateName[j] + ")");
            }
            writeWaterPressure(*r, d,
                               {.symbol = "S",
                                .p = s.p,
                                .head = s.dh,
                                .constant = s.e,
                                .total = s.aS,
                                .headInside = s.dh,
                                .clipped = s.p < 0.001,
                                .pClipped = st[j].S.Teiban,
                                .totalClipped = s.aSpos});
        }
    }

    // Internal water pressure at the wave trough.
    if (k == data::UtiKajuuKbn::DSTani || k == data::UtiKajuuKbn::DSDeltaS) {
        const bool both = k == data::UtiKajuuKbn::DSDeltaS;
        for (int j = 0; j < (both ? 2 : 1); ++j) {
            const SokuhekiNaibuJoutai& s = st[j];
            if (j == 0) {
                r->block("S01.pfm");
                r->field(0, m == K::Kyoyou ? "内部水圧" : "波の谷内部水圧");
                r->field(1, hmaxThird ? "壁前面(潮位－Hmax/3)とケーソン内水位との水位差を求める"
                                      : "壁前面(潮位－H1/3×0.5)とケーソン内水位との水位差を求める");
            }
            if (both) {
                r->block("DS02.pfm");
                r->field(0, std::string("(") + kStateName[j] + ")");
            }
            const TroughFields trough{s.HD, hmaxThird ? " 3 " : " 2 ", s.drop};
            writeWaterPressure(*r, d,
                               {.tpl = hi >= zi - s.front + s.drop ? "S2.pfm" : "S1.pfm",
                                .symbol = "S'",
                                .p = s.pT,
                                .head = s.dhT,
                                .constant = s.eT,
                                .total = s.aST,
                                .headInside = s.dh,
                                .trough = &trough,
                                .clipped = s.pT < 0.001,
                                .pClipped = st[j].ST.Teiban,
                                .totalClipped = s.aSTpos});
        }
    }

    // Variation of the internal water pressure.
    if (k == data::UtiKajuuKbn::DSDeltaS) {
        r->block("1行.pfm");
        r->block("S01.pfm");
        r->field(0, "内部水圧変動分");
        for (int j = 0; j < 2; ++j) {
            const SokuhekiNaibuJoutai& s = st[j];
            r->block("DS02.pfm");
            r->field(0, std::string("(") + kStateName[j] + ")");
            r->block("ΔS.pfm");
            r->field(10, 8, KK, st[j].S.Teiban);
            r->field(70, 8, KK, st[j].ST.Teiban);
            r->field(63, 8, KK, s.aSTpos);
            r->field(64, 8, KK, st[j].dS.Teiban);
            r->field(65, 8, KK, s.aDS);
            r->field(51, 8, KK, s.aSpos);
        }
    }

    // Design load.
    writeConversionRule(*r, "4行.pfm");
    for (int j = 0; j < nStates; ++j) {
        const SokuhekiNaibuJoutai& s = st[j];
        const StateFactors& g = s.g;
        r->block("1行.pfm");
        if (m == K::Genkai) {
            r->block("DS02.pfm");
            r->field(0, std::string("(") + kStateName[j] + ")");
        }
        if (m == K::Kyoyou)
            r->block("側設K1.pfm");
        else
            r->block(k == data::UtiKajuuKbn::DSDeltaS ? "側設G2.pfm" : "側設G1.pfm");
        r->field(4, "ΔS");
        r->field(1, factorText(g.D));
        r->field(2, factorText(g.S));
        r->field(3, factorText(g.dS));
        // The totals the factors multiply: the fill, the positive part of the
        // water (of the trough where the wave's trough governs) and the variation.
        r->field(5, 8, KK, s.aD);
        r->field(6, 8, KK, s.aSUsed);
        if (k == data::UtiKajuuKbn::DSDeltaS) r->field(7, 8, KK, s.aDS);
        r->field(0, 8, KK, s.total);
        if (d.SokuhekiKanzan == SokuhekiKanzanKbn::Touhen ||
            d.SokuhekiKanzan == SokuhekiKanzanKbn::Betsu) {
            r->block("側設等.pfm");
            r->field(15, 8, KK, s.total);
            r->field(16, 8, KK, s.top);
            r->field(17, 7, 3, h);
        } else if (d.SokuhekiKanzan == SokuhekiKanzanKbn::Daikei) {
            if (k == data::UtiKajuuKbn::DSDeltaS)
                r->block("側設台G2.pfm");
            else
                r->block(m == K::Kyoyou ? "側設台K1.pfm" : "側設台G1.pfm");
            r->field(15, 8, KK, s.total);
            r->field(16, 8, KK, s.top);
            r->field(17, 7, 3, h);
            r->field(0, 8, KK, st[j].D.Teiban);
            r->field(1, factorText(g.D));
            r->field(2, 8, KK, k == data::UtiKajuuKbn::DSTani ? st[j].ST.Teiban : st[j].S.Teiban);
            r->field(3, factorText(g.S));
            if (k == data::UtiKajuuKbn::DSDeltaS) {
                r->field(4, 8, KK, st[j].dS.Teiban);
                r->field(5, factorText(g.dS));
            }
            r->field(20, 8, KK, s.bottom);
            if (s.top < 0.001) {
                r->block("側設台-.pfm");
                r->field(0, 8, KK, 0.0);
            }
        } else {
            continue;
        }
    }
}

void Set_SokuhekiNaibuHoukokuUe(DesignData& d, const SokuhekiNaibuKajuu& L) {
    for (int j = 0; j < L.nStates; ++j) {
        if (d.SokuhekiKanzan != SokuhekiKanzanKbn::Touhen &&
            d.SokuhekiKanzan != SokuhekiKanzanKbn::Betsu &&
            d.SokuhekiKanzan != SokuhekiKanzanKbn::Daikei)
            continue;
        if (d.KajuuWork(KajuuWorkIchi::SekkeiUe + 2 * j) < 0.0001)
            d.KajuuWork(KajuuWorkIchi::SekkeiUe + 2 * j) = 0.0;
    }
}

int16_t Out_SokuhekiNaibuSuiatsu(DesignData& d, int wall, NaiatsuKeisanKbn mode, double frontLevel0,
                                 double frontLevel1, int direction, ReportFile* report) {
    const SokuhekiNaibuKajuu L =
        Cal_SokuhekiNaibuSuiatsu(d, wall, mode, frontLevel0, frontLevel1, direction);
    if (!report) return L.kind;
    Write_SokuhekiNaibuSuiatsu(*report, d, L);
    Set_SokuhekiNaibuHoukokuUe(d, L);
    return L.kind;
}

}  // namespace zuv::loads
