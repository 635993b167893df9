// Wave-pressure design load of a side wall under the wave crest: the wave
// pressure presses the wall inward, the fill pressure of the room outward.
#include <cmath>
#include <string>

#include "data/number_text.h"
#include "loads/side_wall_frame.h"
#include "loads/side_wall_loads.h"

namespace zuv::loads {

using namespace detail;
using namespace data::codes;

namespace {

// Front water level and load factors of the wave pressure and of the fill
// pressure for a case (or fatigue rank) and mode.
struct WaveCase {
    double front = 0;
    double gammaWave = 1.0;
    double gammaFill = 1.0;
    double qRoom = 0;
};

WaveCase waveCase(const DesignData& d, int k, NaiatsuKeisanKbn mode, int direction) {
    WaveCase c;
    if (mode == NaiatsuKeisanKbn::Hirou) {
        c.front = d.NamiHirou(direction).Choui;
        c.qRoom = d.NamiHirou(direction).SekisaiShitsu;
        return c;
    }
    // Tide level of the case: H.W.L, L.W.L, the arbitrary level (ultimate
    // cases 1..3, serviceability cases 5..7); the spare cases have none.
    const int tide = (k >= 1 && k <= 3) ? k : ((k >= 5 && k <= 7) ? k - 4 : 0);
    static constexpr int kTideLevel[4] = {0, 12, 13, 11};
    if (tide != 0) c.qRoom = d.KihonJouken.SekisaiKajuu(tide);
    // The allowable-stress method verifies the ultimate cases only.
    if (tide != 0 && (mode == NaiatsuKeisanKbn::Genkai || k <= 3))
        c.front = d.Hyoukou(kTideLevel[tide]);
    if (mode == NaiatsuKeisanKbn::Genkai) {
        const auto& f = d.AnzenKeisuuB;
        if (k >= 1 && k <= 3) {
            c.gammaWave = f.NamiYamaSokuheki_Haryoku;
            c.gammaFill = f.NamiYamaSokuheki_NaibuDoatsu;
        } else if (k >= 5 && k <= 7) {
            c.gammaWave = f.NamiYamaSokuheki_HaryokuS;
            c.gammaFill = f.NamiYamaSokuheki_NaibuDoatsuS;
        } else {
            c.gammaWave = 0.0;
            c.gammaFill = 0.0;
        }
    }
    return c;
}

}  // namespace

void Out_SokuhekiHaryoku(DesignData& d, int k, NaiatsuKeisanKbn mode, int direction,
                         ReportFile* report) {
    ReportFile* r = report;
    d.KajuuWork(KajuuWorkIchi::SekkeiUe) = 0.0;
    d.KajuuWork(KajuuWorkIchi::SekkeiShita) = 0.0;

    const WaveCase c = waveCase(d, k, mode, direction);
    if (mode == NaiatsuKeisanKbn::Hirou) {
        loadFatiguePolyline(d, k, direction);
    } else {
        loadPolyline(d, d.HaatsuBunpu(k, direction));
    }

    // Fill pressure of the room behind the wall (no wall surcharge here).
    const double roomLength =
        direction == 0 ? d.Sunpou(SunpouIchi::HashiChokkaku) : d.Sunpou(SunpouIchi::HashiHeiko);
    const FillPressure fp =
        computeFillPressure(d, c.front, roomLength, c.qRoom, 0.0, slabMidPlane(d));
    storeFillPressure(d, fp);
    if (r) writeFillBlock(*r, d, fp);

    if (r) {
        r->block("1行.pfm");
        r->field(0, "       波力");
    }
    const bool fillToTop = d.SokuhekiSayouHaba == SayouHabaKbn::Naibu;
    const double zTop =
        fillToTop ? d.Hyoukou(HyoukouIchi::NaibuSuii) : d.Hyoukou(HyoukouIchi::Joutan);
    const double zMid = slabMidPlane(d);
    const double H = roundLength(d, zTop - zMid);
    d.KajuuWork(KajuuWorkIchi::SayouTaka) = H;
    const Integration wave = integrateOutside(d, zTop, zMid, "00   H", Edge::Top, r);
    const double P = wave.total;
    // No wave point at the top of the acting height: the polyline starts
    // lower down and the wave pressure there is 0.
    const double pTop = wave.edge < 0.0 ? 0.0 : wave.edge;

    const double net = roundLoad(d, P * c.gammaWave - c.gammaFill * fp.area);
    d.KajuuWork(KajuuWorkIchi::HaryokuGoukei) = net;

    const std::string what = "側壁の波力 (ケース" + std::to_string(k) + ")";
    double top = 0.0, bottom = 0.0;
    bool trapezoid = false;
    double bottomAsComputed = 0.0;
    if (net > 0.0) {
        if (d.SokuhekiKanzan == SokuhekiKanzanKbn::Touhen) {
            top = roundLoad(d, perHeight(net, H, what));
            bottom = top;
        } else if (d.SokuhekiKanzan == SokuhekiKanzanKbn::Daikei ||
                   d.SokuhekiKanzan == SokuhekiKanzanKbn::Betsu) {
            // The top keeps the net intensity the loads have there: the wave
            // pressure less the fill pressure when the filling reaches the top.
            trapezoid = true;
            top = fillToTop ? roundLoad(d, pTop * c.gammaWave - c.gammaFill * fp.D1)
                            : roundLoad(d, pTop * c.gammaWave);
            bottom = roundLoad(d, 2.0 * perHeight(net, H, what) - top);
            bottomAsComputed = bottom;
            if (bottom < 0.0) bottom = 0.0;
        }
    } else if (d.HaatsuMinusShori == HaatsuMinusKbn::Sankaku) {
        // A net total that does not press inward: the wave pressure at the
        // top alone, as a triangle.
        top = roundLoad(d, pTop * c.gammaWave);
        bottom = 0.0;
    }
    d.KajuuWork(KajuuWorkIchi::SekkeiUe) = top;
    d.KajuuWork(KajuuWorkIchi::SekkeiShita) = bottom;

    if (!r) return;
    using data::FormatKeta;
    const bool kyoyou = d.SekkeiHouhou == SekkeiHouhouKbn::Kyoyou;
    const std::string gW = factorText(c.gammaWave);
    const std::string gD = factorText(c.gammaFill);
    if (net > 0.0 && d.SokuhekiKanzan == SokuhekiKanzanKbn::Touhen) {
        r->block(kyoyou ? "完波設等K.pfm" : "完波設等G.pfm");
        r->field(1, gW);
        r->field(2, gD);
        r->field(17, FormatKeta(7, 3, H));
        r->field(23, FormatKeta(8, 3, fp.area));
        r->field(24, fkLoad(d, 8, P));
        r->field(25, fkLoad(d, 8, net));
        r->field(26, fkLoad(d, 8, top));
    } else if (net > 0.0 && trapezoid) {
        r->block(kyoyou ? "完波設台K.pfm" : "完波設台G.pfm");
        r->field(0, fillToTop ? " - " : "-");
        r->field(
            3, fillToTop ? fkLoad(d, 8, fp.D1) : (d.KetaKajuu == KetaKbn::Two ? "0.00" : "0.000"));
        r->field(4, fkLoad(d, 8, pTop));
        r->field(1, gW);
        r->field(2, gD);
        r->field(17, FormatKeta(7, 3, H));
        r->field(23, FormatKeta(8, 3, fp.rest));
        r->field(24, fkLoad(d, 8, P));
        r->field(25, fkLoad(d, 8, net));
        r->field(26, fkLoad(d, 8, top));
        r->field(30, fkLoad(d, 8, bottomAsComputed));
        if (bottomAsComputed < 0.0) {
            r->block("完波補.pfm");
            r->field(31, fkLoad(d, 8, bottom));
        }
    } else if (net <= 0.0 && (d.HaatsuMinusShori == HaatsuMinusKbn::Mushi ||
                              d.HaatsuMinusShori == HaatsuMinusKbn::Sankaku)) {
        if (d.HaatsuMinusShori == HaatsuMinusKbn::Mushi)
            r->block(kyoyou ? "完波設K－.pfm" : "完波設G－.pfm");
        else
            r->block(kyoyou ? "完波設K2.pfm" : "完波設G2.pfm");
        r->field(1, gW);
        r->field(2, gD);
        r->field(23, FormatKeta(8, 3, fp.area));
        r->field(24, fkLoad(d, 8, P));
        r->field(25, fkLoad(d, 8, net));
        r->field(3, fkLoad(d, 8, pTop));
        r->field(26, fkLoad(d, 8, top));
        r->field(27, fkLoad(d, 8, bottom));
    }
}

}  // namespace zuv::loads
