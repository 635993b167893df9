// Wave-pressure design load of a side wall under the wave crest: the wave
// pressure presses the wall inward, the fill pressure of the room outward.
// The wave pressure is the polyline entered for the case (or the fatigue
// rank), not derived here; its load factor and that of the fill pressure are
// those of the edition of the technical standards for port and harbour
// facilities the data choose (side_wall_loads.h).
#include <cmath>
#include <string>

#include "data/number_text.h"
#include "loads/side_wall_outside.h"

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

SokuhekiHaryokuKajuu Cal_SokuhekiHaryoku(DesignData& d, int k, NaiatsuKeisanKbn mode,
                                         int direction) {
    SokuhekiHaryokuKajuu L;
    d.KajuuWork(KajuuWorkIchi::SekkeiUe) = 0.0;
    d.KajuuWork(KajuuWorkIchi::SekkeiShita) = 0.0;

    const WaveCase c = waveCase(d, k, mode, direction);
    L.front = c.front;
    L.gammaWave = c.gammaWave;
    L.gammaFill = c.gammaFill;
    if (mode == NaiatsuKeisanKbn::Hirou) {
        loadFatiguePolyline(d, k, direction);
    } else {
        loadPolyline(d, d.HaatsuBunpu(k, direction));
    }

    // Fill pressure of the room behind the wall (no wall surcharge here).
    const double roomLength =
        direction == 0 ? d.Sunpou(SunpouIchi::HashiChokkaku) : d.Sunpou(SunpouIchi::HashiHeiko);
    L.fill = computeFillPressure(d, c.front, roomLength, c.qRoom, 0.0, slabMidPlane(d));
    storeFillPressure(d, L.fill);

    L.fillToTop = d.SokuhekiSayouHaba == SayouHabaKbn::Naibu;
    const double zTop =
        L.fillToTop ? d.Hyoukou(HyoukouIchi::NaibuSuii) : d.Hyoukou(HyoukouIchi::Joutan);
    const double zMid = slabMidPlane(d);
    L.H = roundLength(d, zTop - zMid);
    d.KajuuWork(KajuuWorkIchi::SayouTaka) = L.H;
    L.wave = integrateOutside(d, zTop, zMid, Edge::Top);
    const double P = L.wave.total;
    // No wave point at the top of the acting height: the polyline starts
    // lower down and the wave pressure there is 0.
    L.pTop = L.wave.edge < 0.0 ? 0.0 : L.wave.edge;

    L.net = roundLoad(d, P * c.gammaWave - c.gammaFill * L.fill.area);
    d.KajuuWork(KajuuWorkIchi::HaryokuGoukei) = L.net;

    const std::string what = "側壁の波力 (ケース" + std::to_string(k) + ")";
    if (L.net > 0.0) {
        if (d.SokuhekiKanzan == SokuhekiKanzanKbn::Touhen) {
            L.kanzan = HaryokuKanzan::Uniform;
            L.top = roundLoad(d, perHeight(L.net, L.H, what));
            L.bottom = L.top;
        } else if (d.SokuhekiKanzan == SokuhekiKanzanKbn::Daikei ||
                   d.SokuhekiKanzan == SokuhekiKanzanKbn::Betsu) {
            // The top keeps the net intensity the loads have there: the wave
            // pressure less the fill pressure when the filling reaches the top.
            L.kanzan = HaryokuKanzan::Trapezoid;
            L.top = L.fillToTop ? roundLoad(d, L.pTop * c.gammaWave - c.gammaFill * L.fill.D1)
                                : roundLoad(d, L.pTop * c.gammaWave);
            L.bottomConverted = roundLoad(d, 2.0 * perHeight(L.net, L.H, what) - L.top);
            L.bottom = L.bottomConverted < 0.0 ? 0.0 : L.bottomConverted;
        }
    } else if (d.HaatsuMinusShori == HaatsuMinusKbn::Sankaku) {
        // A net total that does not press inward: the wave pressure at the
        // top alone, as a triangle.
        L.kanzan = HaryokuKanzan::Triangle;
        L.top = roundLoad(d, L.pTop * c.gammaWave);
        L.bottom = 0.0;
    }
    d.KajuuWork(KajuuWorkIchi::SekkeiUe) = L.top;
    d.KajuuWork(KajuuWorkIchi::SekkeiShita) = L.bottom;
    return L;
}

void Write_SokuhekiHaryoku(ReportFile& r, const DesignData& d, const SokuhekiHaryokuKajuu& L) {
    using data::FormatKeta;
    writeFillBlock(r, d, L.fill);
    r.block("1行.pfm");
    r.field(0, "       波力");
    writeIntegration(r, d, L.wave, "00   H");

    const bool kyoyou = d.SekkeiHouhou == SekkeiHouhouKbn::Kyoyou;
    const std::string gW = factorText(L.gammaWave);
    const std::string gD = factorText(L.gammaFill);
    // The factors, the acting height (not in the blocks of a net total that
    // does not press), the fill resultant, P and the net total.
    const auto totals = [&](bool height, double fill) {
        r.field(1, gW);
        r.field(2, gD);
        if (height) r.field(17, 7, 3, L.H);
        r.field(23, 8, 3, fill);
        r.field(24, fkLoad(d, 8, L.wave.total));
        r.field(25, fkLoad(d, 8, L.net));
    };
    if (L.kanzan == HaryokuKanzan::Uniform) {
        r.block(kyoyou ? "完波設等K.pfm" : "完波設等G.pfm");
        totals(true, L.fill.area);
        r.field(26, fkLoad(d, 8, L.top));
    } else if (L.kanzan == HaryokuKanzan::Trapezoid) {
        r.block(kyoyou ? "完波設台K.pfm" : "完波設台G.pfm");
        r.field(0, L.fillToTop ? " - " : "-");
        r.field(3, L.fillToTop ? fkLoad(d, 8, L.fill.D1)
                               : (d.KetaKajuu == KetaKbn::Two ? "0.00" : "0.000"));
        r.field(4, fkLoad(d, 8, L.pTop));
        totals(true, L.fill.rest);
        r.field(26, fkLoad(d, 8, L.top));
        r.field(30, fkLoad(d, 8, L.bottomConverted));
        if (L.bottomConverted < 0.0) {
            r.block("完波補.pfm");
            r.field(31, fkLoad(d, 8, L.bottom));
        }
    } else if (L.net <= 0.0 && (d.HaatsuMinusShori == HaatsuMinusKbn::Mushi ||
                                d.HaatsuMinusShori == HaatsuMinusKbn::Sankaku)) {
        if (d.HaatsuMinusShori == HaatsuMinusKbn::Mushi)
            r.block(kyoyou ? "完波設K－.pfm" : "完波設G－.pfm");
        else
            r.block(kyoyou ? "完波設K2.pfm" : "完波設G2.pfm");
        totals(false, L.fill.area);
        r.field(3, fkLoad(d, 8, L.pTop));
        r.field(26, fkLoad(d, 8, L.top));
        r.field(27, fkLoad(d, 8, L.bottom));
    }
}

void Out_SokuhekiHaryoku(DesignData& d, int k, NaiatsuKeisanKbn mode, int direction,
                         ReportFile* report) {
    const SokuhekiHaryokuKajuu L = Cal_SokuhekiHaryoku(d, k, mode, direction);
    if (report) Write_SokuhekiHaryoku(*report, d, L);
}

}  // namespace zuv::loads
