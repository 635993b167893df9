// Design load of the rear wall of a quay wall with backfill behind it: the
// fill pressure D and the internal water pressure S press it outward, the
// active earth pressure Da of the backfill and the residual water pressure
// Sr inward. The net total of each limit state becomes the design trapezoid.
// Da and Sr are the polylines entered for the wall, not derived here; the
// load factors are those of the quay-wall table of the edition of the
// technical standards for port and harbour facilities the data choose
// (side_wall_loads.h).
#include <cmath>
#include <string>

#include "data/number_text.h"
#include "loads/side_wall_outside.h"

namespace zuv::loads {

using namespace detail;
using namespace data::codes;

namespace {

// The factor sets of the two limit states. Under the limit-state method in
// the ordinary state the inside loads govern without surcharge on the
// backfill (a = 1) and the outside loads with it (a = 2).
//
// The inside loads of a quay wall take the side-wall factors of the
// quay-wall table; the breakwater table's wave-state factors belong to
// breakwater walls. The favourable factor of the fill pressure when the
// backfill governs has no field in the quay-wall table and stays that of
// the wave-crest state.
void factorSets(const DesignData& d, int a, int b, DoatsuFactors& s1, DoatsuFactors& s2) {
    s1 = DoatsuFactors{};
    s2 = DoatsuFactors{};
    if (d.SekkeiHouhou != SekkeiHouhouKbn::Genkai || b != 1) return;
    const bool quay = d.Kouzou == KouzouKbn::Keisengan;
    const auto& B = d.AnzenKeisuuB;
    const auto& K = d.AnzenKeisuuK;
    if (a == 1) {
        s1 = {quay ? K.JojiSokuheki_NaibuDoatsu : B.NamiTaniSokuheki_NaibuDoatsu,
              quay ? K.JojiSokuheki_NaibuSuiatsu : B.NamiTaniSokuheki_NaibuSuiatsu, 0.9, 0.9};
        s2 = {quay ? K.JojiSokuheki_NaibuDoatsuS : B.NamiTaniSokuheki_NaibuDoatsuS,
              quay ? K.JojiSokuheki_NaibuSuiatsuS : B.NamiTaniSokuheki_NaibuSuiatsuS, 1.0, 1.0};
    } else if (a == 2) {
        s1 = {B.NamiYamaSokuheki_NaibuDoatsu, 0.9, 1.1, 1.1};
        s2 = {quay ? K.JojiSokuheki_NaibuDoatsuS : B.NamiYamaSokuheki_NaibuDoatsuS, 1.0, 1.0, 1.0};
    }
}

// A water pressure growing over the head and constant below it down to the
// slab mid-plane; a lower water level under the slab mid-plane leaves the
// wall with the triangle down to the slab mid-plane.
WaterHead waterPressure(const DesignData& d, double head, double constantHeight) {
    const WaterHeadOnWall onWall = headOnWall(d, head, constantHeight);
    WaterHead w;
    w.head = onWall.head;
    w.constant = onWall.constant;
    w.p = roundLoad(d, d.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Kaisui) * w.head);
    w.total = roundLoad(d, std::fabs(w.head) * w.p * 0.5 + w.p * w.constant);
    w.pUsed = w.p < 0.0 ? 0.0 : w.p;
    w.totalUsed = w.p < 0.0 ? 0.0 : w.total;
    return w;
}

void writeWaterBlock(ReportFile& r, const DesignData& d, const WaterHead& w, std::string_view name,
                     std::string_view symbol) {
    r.block("S01.pfm");
    r.field(0, name);
    writeWaterPressure(r, d,
                       {.symbol = symbol,
                        .p = w.p,
                        .head = w.head,
                        .constant = w.constant,
                        .total = w.total,
                        .headInside = w.head,
                        .clipped = w.p < 0.0,
                        .pClipped = w.pUsed,
                        .totalClipped = w.totalUsed});
}

// The net total of one state converted into the design trapezoid over the
// acting height: Hi, the filled height, or Ht, up to the caisson top, as the
// option and the direction of the net load choose.
void convertState(const DesignData& d, const SokuhekiDoatsuKajuu& L, DoatsuJoutai& s, double Hi,
                  double Ht, const std::string& what) {
    const DoatsuFactors& g = s.g;
    const bool fromInside = s.net >= 0.0;
    s.H = Hi;
    if (d.SokuhekiSayouHaba == SayouHabaKbn::Tenba ||
        (d.SokuhekiSayouHaba == SayouHabaKbn::Betsu && !fromInside))
        s.H = Ht;
    s.uniform = d.SokuhekiKanzan == SokuhekiKanzanKbn::Touhen ||
                (d.SokuhekiKanzan == SokuhekiKanzanKbn::Betsu && fromInside);
    double top, bottom;
    if (s.uniform) {
        top = roundLoad(d, perHeight(s.net, s.H, what));
        bottom = top;
    } else {
        // The bottom keeps the net intensity at the slab mid-plane (the fill
        // pressure there only where the filling reaches it).
        s.b0 = roundLoad(d, g.S * L.S.pUsed + g.D * L.fill.atLowerEdge -
                                (g.Sr * L.Sr.pUsed + L.pDaBottom * g.Da));
        s.b0Dropped = s.b0 * s.net < -0.00001;
        bottom = s.b0Dropped ? 0.0 : s.b0;
        top = roundLoad(d, 2.0 * perHeight(s.net, s.H, what) - bottom);
    }
    s.topConverted = top;
    // A top of the other sign than the bottom is dropped.
    s.topDropped = top * bottom < -0.00001;
    if (s.topDropped) top = 0.0;
    s.reduced = L.b == 2 && d.SekkeiHouhou == SekkeiHouhouKbn::Kyoyou;
    s.topFull = top;
    s.bottomFull = bottom;
    if (s.reduced) {
        // The allowable-stress method takes earthquake loads at 1/1.5.
        bottom = roundLoad(d, bottom / 1.5);
        top = roundLoad(d, top / 1.5);
    }
    s.top = top;
    s.bottom = bottom;
}

}  // namespace

SokuhekiDoatsuKajuu Cal_SokuhekiDoatsu(DesignData& d, int a, int b, double frontLevel) {
    SokuhekiDoatsuKajuu L;
    L.a = a;
    L.b = b;
    L.frontLevel = frontLevel;
    const double zi = d.Hyoukou(HyoukouIchi::NaibuSuii);
    const double zMid = slabMidPlane(d);

    loadPolyline(d, doatsuTable(d, a, b));

    // Surcharges of the fill pressure; the wall surcharge only while the
    // backfill carries none.
    const double qRoom = d.KihonJouken.SekisaiKajuu(ChouiKbn::HWL);
    double qWall = 0.0;
    if (a == 1) qWall = b == 1 ? d.JousaiSokuhekiJoji(1) : d.JousaiSokuhekiJishin(1);
    L.fill =
        computeFillPressure(d, frontLevel, d.Sunpou(SunpouIchi::HashiChokkaku), qRoom, qWall, zMid);
    storeFillPressure(d, L.fill);

    // Internal water standing above the front water level.
    const double dH = roundLength(d, zi - frontLevel);
    d.KajuuWork(KajuuWorkIchi::NaisuiSa2) = dH;
    d.KajuuWork(KajuuWorkIchi::NaisuiSa) = dH;
    d.KajuuWork(KajuuWorkIchi::NaisuiTaka) = roundLength(d, zi - dH - zMid);
    L.S = waterPressure(d, dH, d.KajuuWork(KajuuWorkIchi::NaisuiTaka));
    d.KajuuWork(KajuuWorkIchi::NaisuiAtsu) = L.S.pUsed;
    d.KajuuWork(KajuuWorkIchi::NaisuiGouryoku) = L.S.totalUsed;

    // Active earth pressure of the backfill over the acting height. A
    // polyline that stops above the slab mid-plane has no pressure there.
    const double zTop =
        d.SokuhekiSayouHaba == SayouHabaKbn::Naibu ? zi : d.Hyoukou(HyoukouIchi::Joutan);
    L.Da = integrateOutside(d, zTop, zMid, Edge::Bottom);
    L.pDaBottom = L.Da.edge < 0.0 ? 0.0 : L.Da.edge;

    // Residual water: R.W.L above L.W.L behind the wall.
    d.KajuuWork(KajuuWorkIchi::ZanryuuSuiSa) =
        roundLength(d, d.Hyoukou(HyoukouIchi::RWL) - d.Hyoukou(HyoukouIchi::LWL));
    d.KajuuWork(KajuuWorkIchi::ZanryuuTaka) = roundLength(d, d.Hyoukou(HyoukouIchi::LWL) - zMid);
    L.Sr = waterPressure(d, d.KajuuWork(KajuuWorkIchi::ZanryuuSuiSa),
                         d.KajuuWork(KajuuWorkIchi::ZanryuuTaka));
    d.KajuuWork(KajuuWorkIchi::ZanryuuSuiAtsu) = L.Sr.pUsed;
    d.KajuuWork(KajuuWorkIchi::ZanryuuGouryoku) = L.Sr.totalUsed;

    L.states = (b == 1 && d.SekkeiHouhou == SekkeiHouhouKbn::Genkai) ? 2 : 1;
    factorSets(d, a, b, L.st[0].g, L.st[1].g);
    for (int s = 0; s < L.states; ++s) {
        DoatsuJoutai& j = L.st[s];
        j.inside = roundLoad(d, j.g.S * L.S.totalUsed + j.g.D * L.fill.area);
        j.outside = roundLoad(d, j.g.Sr * L.Sr.totalUsed + j.g.Da * L.Da.total);
        j.net = j.inside - j.outside;
        d.KajuuWork(KajuuWorkIchi::UchiGoukei + s) = j.inside;
        d.KajuuWork(KajuuWorkIchi::SotoGoukei + s) = j.outside;
        d.KajuuWork(KajuuWorkIchi::Sagaku + s) = j.net;
    }

    const double Hi = roundLength(d, zi - zMid);
    const double Ht = roundLength(d, d.Hyoukou(HyoukouIchi::Joutan) - zMid);
    const std::string what = std::string("後壁の土圧") + (b == 2 ? "(地震時)" : "(常時)");
    for (int s = 0; s < L.states; ++s) {
        DoatsuJoutai& j = L.st[s];
        convertState(d, L, j, Hi, Ht, what);
        d.KajuuWork(KajuuWorkIchi::SayouTaka) = j.H;
        d.KajuuWork(KajuuWorkIchi::SekkeiUe + 2 * s) = j.top;
        d.KajuuWork(KajuuWorkIchi::SekkeiShita + 2 * s) = j.bottom;
    }
    return L;
}

void Write_SokuhekiDoatsu(ReportFile& r, const DesignData& d, const SokuhekiDoatsuKajuu& L) {
    using data::FormatKeta;
    using data::FormatKetaKakko;
    const bool kyoyou = d.SekkeiHouhou == SekkeiHouhouKbn::Kyoyou;
    writeFillBlock(r, d, L.fill);
    writeWaterBlock(r, d, L.S, "内部水圧", "S");

    r.block("1行.pfm");
    r.field(0, "       主働土圧");
    writeIntegration(r, d, L.Da, "00   Da");
    r.block("H_Da0.pfm");
    r.line("00  Da");
    r.field(1, fkLoad(d, 8, L.Da.total));

    writeWaterBlock(r, d, L.Sr, "残留水圧", "Sr");

    for (int s = 0; s < L.states; ++s) {
        const DoatsuJoutai& j = L.st[s];
        const DoatsuFactors& g = j.g;
        if (L.b == 1) {
            if (s == 0 && d.SekkeiHouhou == SekkeiHouhouKbn::Genkai) {
                r.block("1行.pfm");
                r.field(0, "   終局限界状態");
            } else if (s == 1) {
                r.block("1行.pfm");
                r.field(0, "   使用限界状態");
            }
        }
        r.block(kyoyou ? "H_Da4.pfm" : "H_Da5.pfm");
        r.field(10, factorText(g.D));
        r.field(11, factorText(g.S));
        r.field(12, factorText(g.Da));
        r.field(13, factorText(g.Sr));
        // The totals the factors multiply, as the blocks above print them.
        r.field(5, fkLoad(d, 8, L.fill.area));
        r.field(6, fkLoad(d, 8, L.S.totalUsed));
        r.field(7, fkLoad(d, 8, L.Da.total));
        r.field(8, fkLoad(d, 8, L.Sr.totalUsed));
        r.field(0, fkLoad(d, 8, j.inside));
        r.field(1, fkLoad(d, 8, j.outside));
        r.field(2, fkLoad(d, 8, j.net));
        r.field(3, j.net >= 0.0 ? "内側からの荷重" : "外側からの荷重");
        writeConversionRule(r, "5行.pfm");

        if (!j.uniform) {
            r.block(kyoyou ? "H_Da6.pfm" : "H_Da7.pfm");
            r.field(0, fkLoad(d, 8, L.fill.atLowerEdge));
            r.field(1, factorText(g.D));
            r.field(2, fkLoad(d, 8, L.S.pUsed));
            r.field(3, factorText(g.S));
            r.field(4, fkLoad(d, 8, L.pDaBottom));
            r.field(5, factorText(g.Da));
            r.field(6, fkLoad(d, 8, L.Sr.pUsed));
            r.field(7, factorText(g.Sr));
            r.field(20, fkLoad(d, 8, j.b0));
            if (j.b0Dropped) r.block("H_Da-.pfm");
        }
        r.block(j.uniform ? "側設等.pfm" : "H_Da8.pfm");
        r.field(20, FormatKetaKakko(10, d.KetaKajuu, j.bottomFull));
        r.field(16, fkLoad(d, 8, j.topConverted));
        r.field(15, fkLoad(d, 8, j.net));
        r.field(17, 7, 3, j.H);
        if (j.topDropped) r.block("H_Da-.pfm");
        if (j.reduced) {
            r.block("H_DaJi.pfm");
            r.field(0, fkLoad(d, 8, j.bottomFull));
            r.field(2, fkLoad(d, 8, j.topFull));
            r.field(1, fkLoad(d, 8, j.bottom));
            r.field(3, fkLoad(d, 8, j.top));
        }
    }
}

double Out_SokuhekiDoatsu(DesignData& d, int a, int b, double frontLevel, ReportFile& r) {
    Write_SokuhekiDoatsu(r, d, Cal_SokuhekiDoatsu(d, a, b, frontLevel));
    return frontLevel;
}

}  // namespace zuv::loads
