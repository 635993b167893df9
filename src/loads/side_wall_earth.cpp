// Design load of the rear wall of a quay wall with backfill behind it: the
// fill pressure D and the internal water pressure S press it outward, the
// active earth pressure Da of the backfill and the residual water pressure
// Sr inward. The net total of each limit state becomes the design trapezoid.
#include <cmath>
#include <string>

#include "data/number_text.h"
#include "loads/side_wall_frame.h"
#include "loads/side_wall_loads.h"

namespace zuv::loads {

using namespace detail;
using namespace data::codes;

namespace {

// Load factors of one limit state: fill pressure, internal water, active
// earth pressure, residual water.
struct Factors {
    double D = 1.0, S = 1.0, Da = 1.0, Sr = 1.0;
};

// The factor sets of the two limit states. Under the limit-state method in
// the ordinary state the inside loads govern without surcharge on the
// backfill (a = 1) and the outside loads with it (a = 2).
//
// The inside loads of a quay wall take the side-wall factors of the
// quay-wall table; the breakwater table's wave-state factors belong to
// breakwater walls. The favourable factor of the fill pressure when the
// backfill governs has no field in the quay-wall table and stays that of
// the wave-crest state.
void factorSets(const DesignData& d, int a, int b, Factors& s1, Factors& s2) {
    s1 = Factors{};
    s2 = Factors{};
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

// A water pressure below a head of water: triangle over the head, constant
// below down to the slab mid-plane.
struct WaterPressure {
    double head = 0;      // level difference (m)
    double constant = 0;  // height of the constant part (m)
    double p = 0;         // pressure below the head (kN/m2), as computed
    double total = 0;     // resultant (kN/m), as computed
    double pUsed = 0;     // after a negative pressure is dropped
    double totalUsed = 0;
};

WaterPressure waterPressure(const DesignData& d, double head, double constantHeight) {
    WaterPressure w;
    w.head = head;
    w.constant = constantHeight;
    w.p = roundLoad(d, d.KihonJouken.TaniJuuryou(TaniJuuryouIchi::Kaisui) * head);
    w.total = roundLoad(d, std::fabs(head) * w.p * 0.5 + w.p * constantHeight);
    w.pUsed = w.p < 0.0 ? 0.0 : w.p;
    w.totalUsed = w.p < 0.0 ? 0.0 : w.total;
    return w;
}

void writeWaterBlock(ReportFile& r, const DesignData& d, const WaterPressure& w,
                     std::string_view name, std::string_view symbol) {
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

}  // namespace

double Out_SokuhekiDoatsu(DesignData& d, int a, int b, double frontLevel, ReportFile& r) {
    using data::FormatKeta;
    using data::FormatKetaKakko;
    const bool kyoyou = d.SekkeiHouhou == SekkeiHouhouKbn::Kyoyou;
    const double zi = d.Hyoukou(HyoukouIchi::NaibuSuii);
    const double zMid = slabMidPlane(d);

    loadPolyline(d, doatsuTable(d, a, b));

    // Surcharges of the fill pressure; the wall surcharge only while the
    // backfill carries none.
    const double qRoom = d.KihonJouken.SekisaiKajuu(ChouiKbn::HWL);
    double qWall = 0.0;
    if (a == 1) qWall = b == 1 ? d.JousaiSokuhekiJoji(1) : d.JousaiSokuhekiJishin(1);

    Factors f[3];
    factorSets(d, a, b, f[1], f[2]);

    const FillPressure fp =
        computeFillPressure(d, frontLevel, d.Sunpou(SunpouIchi::HashiChokkaku), qRoom, qWall, zMid);
    storeFillPressure(d, fp);
    writeFillBlock(r, d, fp);

    // Internal water standing above the front water level.
    const double dH = roundLength(d, zi - frontLevel);
    d.KajuuWork(KajuuWorkIchi::NaisuiSa2) = dH;
    d.KajuuWork(KajuuWorkIchi::NaisuiSa) = dH;
    d.KajuuWork(KajuuWorkIchi::NaisuiTaka) = roundLength(d, zi - dH - zMid);
    const WaterPressure S = waterPressure(d, dH, d.KajuuWork(KajuuWorkIchi::NaisuiTaka));
    d.KajuuWork(KajuuWorkIchi::NaisuiAtsu) = S.pUsed;
    d.KajuuWork(KajuuWorkIchi::NaisuiGouryoku) = S.totalUsed;
    writeWaterBlock(r, d, S, "内部水圧", "S");

    // Active earth pressure of the backfill over the acting height.
    r.block("1行.pfm");
    r.field(0, "       主働土圧");
    const double zTop =
        d.SokuhekiSayouHaba == SayouHabaKbn::Naibu ? zi : d.Hyoukou(HyoukouIchi::Joutan);
    const Integration da = integrateOutside(d, zTop, zMid, "00   Da", Edge::Bottom, &r);
    const double PDa = da.total;
    // A polyline that stops above the slab mid-plane has no pressure there.
    const double pBot = da.edge < 0.0 ? 0.0 : da.edge;
    r.block("H_Da0.pfm");
    r.line("00  Da");
    r.field(1, fkLoad(d, 8, PDa));

    // Residual water: R.W.L above L.W.L behind the wall.
    d.KajuuWork(KajuuWorkIchi::ZanryuuSuiSa) =
        roundLength(d, d.Hyoukou(HyoukouIchi::RWL) - d.Hyoukou(HyoukouIchi::LWL));
    d.KajuuWork(KajuuWorkIchi::ZanryuuTaka) = roundLength(d, d.Hyoukou(HyoukouIchi::LWL) - zMid);
    const WaterPressure Sr = waterPressure(d, d.KajuuWork(KajuuWorkIchi::ZanryuuSuiSa),
                                           d.KajuuWork(KajuuWorkIchi::ZanryuuTaka));
    d.KajuuWork(KajuuWorkIchi::ZanryuuSuiAtsu) = Sr.pUsed;
    d.KajuuWork(KajuuWorkIchi::ZanryuuGouryoku) = Sr.totalUsed;
    writeWaterBlock(r, d, Sr, "残留水圧", "Sr");

    const int states = (b == 1 && d.SekkeiHouhou == SekkeiHouhouKbn::Genkai) ? 2 : 1;
    double inside[3], outside[3], net[3];
    for (int s = 1; s <= states; ++s) {
        inside[s] = roundLoad(d, f[s].S * S.totalUsed + f[s].D * fp.area);
        outside[s] = roundLoad(d, f[s].Sr * Sr.totalUsed + f[s].Da * PDa);
        net[s] = inside[s] - outside[s];
        d.KajuuWork(KajuuWorkIchi::UchiGoukei + s - 1) = inside[s];
        d.KajuuWork(KajuuWorkIchi::SotoGoukei + s - 1) = outside[s];
        d.KajuuWork(KajuuWorkIchi::Sagaku + s - 1) = net[s];
    }

    const double Hi = roundLength(d, zi - zMid);
    const double Ht = roundLength(d, d.Hyoukou(HyoukouIchi::Joutan) - zMid);
    for (int s = 1; s <= states; ++s) {
        const Factors& g = f[s];
        if (b == 1) {
            if (s == 1 && d.SekkeiHouhou == SekkeiHouhouKbn::Genkai) {
                r.block("1行.pfm");
                r.field(0, "   終局限界状態");
            } else if (s == 2) {
                r.block("1行.pfm");
                r.field(0, "   使用限界状態");
            }
        }
        const bool fromInside = net[s] >= 0.0;
        r.block(kyoyou ? "H_Da4.pfm" : "H_Da5.pfm");
        r.field(10, factorText(g.D));
        r.field(11, factorText(g.S));
        r.field(12, factorText(g.Da));
        r.field(13, factorText(g.Sr));
        r.field(0, fkLoad(d, 8, inside[s]));
        r.field(1, fkLoad(d, 8, outside[s]));
        r.field(2, fkLoad(d, 8, net[s]));
        r.field(3, fromInside ? "内側からの荷重" : "外側からの荷重");

        // The inside load acts over the filled height, the backfill up to the
        // caisson top, as the option chooses.
        double H = Hi;
        if (d.SokuhekiSayouHaba == SayouHabaKbn::Tenba ||
            (d.SokuhekiSayouHaba == SayouHabaKbn::Betsu && !fromInside))
            H = Ht;
        d.KajuuWork(KajuuWorkIchi::SayouTaka) = H;
        writeConversionRule(r, "5行.pfm");

        const std::string what = std::string("後壁の土圧") + (b == 2 ? "(地震時)" : "(常時)");
        const bool uniform = d.SokuhekiKanzan == SokuhekiKanzanKbn::Touhen ||
                             (d.SokuhekiKanzan == SokuhekiKanzanKbn::Betsu && fromInside);
        double top, bottom;
        if (uniform) {
            top = roundLoad(d, perHeight(net[s], H, what));
            bottom = top;
        } else {
            // The bottom keeps the net intensity at the slab mid-plane.
            const double b0 =
                roundLoad(d, g.S * S.pUsed + g.D * fp.D2 - (g.Sr * Sr.pUsed + pBot * g.Da));
            bottom = b0 * net[s] < -0.00001 ? 0.0 : b0;
            top = roundLoad(d, 2.0 * perHeight(net[s], H, what) - bottom);
            r.block(kyoyou ? "H_Da6.pfm" : "H_Da7.pfm");
            r.field(0, fkLoad(d, 8, fp.D2));
            r.field(1, factorText(g.D));
            r.field(2, fkLoad(d, 8, S.pUsed));
            r.field(3, factorText(g.S));
            r.field(4, fkLoad(d, 8, pBot));
            r.field(5, factorText(g.Da));
            r.field(6, fkLoad(d, 8, Sr.pUsed));
            r.field(7, factorText(g.Sr));
            r.field(20, fkLoad(d, 8, b0));
            if (b0 * net[s] < -0.00001) r.block("H_Da-.pfm");
        }
        r.block(uniform ? "側設等.pfm" : "H_Da8.pfm");
        r.field(20, FormatKetaKakko(10, d.KetaKajuu, bottom));
        r.field(16, fkLoad(d, 8, top));
        r.field(15, fkLoad(d, 8, net[s]));
        r.field(17, FormatKeta(7, 3, H));
        if (top * bottom < -0.00001) {
            // A top of the other sign than the bottom is dropped.
            r.block("H_Da-.pfm");
            top = 0.0;
        }
        if (b == 2 && kyoyou) {
            // The allowable-stress method takes earthquake loads at 1/1.5
            // (the allowable stresses are raised by half).
            r.block("H_DaJi.pfm");
            r.field(0, fkLoad(d, 8, bottom));
            r.field(2, fkLoad(d, 8, top));
            bottom = roundLoad(d, bottom / 1.5);
            top = roundLoad(d, top / 1.5);
            r.field(1, fkLoad(d, 8, bottom));
            r.field(3, fkLoad(d, 8, top));
        }
        d.KajuuWork(KajuuWorkIchi::SekkeiUe + 2 * (s - 1)) = top;
        d.KajuuWork(KajuuWorkIchi::SekkeiShita + 2 * (s - 1)) = bottom;
    }
    return frontLevel;
}

}  // namespace zuv::loads
