#include "data/draw_scale.h"

#include <algorithm>
#include <cmath>

#include "data/rounding.h"

namespace zuv::data {

namespace {

bool isBreakwater(const DesignData& d) { return d.Kouzou != KouzouKbn::Keisengan; }
bool arbitraryTideNamed(const DesignData& d) { return !d.KihonJouken.NiniChouiName.empty(); }

// Raises p to every intensity of a distribution's non-empty points above it.
void raiseByDistribution(double& p, const AtsuBunpuRec& table) {
    for (int i = 1; i <= 10; ++i) {
        if (table.Ichi(i) > MiSetteiSakai && table.Atsu(i) > p) p = table.Atsu(i);
    }
}

// Largest room surcharge.
double roomSurcharge(const DesignData& d) {
    const auto& s = d.KihonJouken.SekisaiKajuu;
    if (!isBreakwater(d)) return s(1);
    double v = std::max({0.0, s(1), s(2)});
    if (arbitraryTideNamed(d)) v = std::max(v, s(3));
    return v;
}

double sideWallOrdinate(const DesignData& d, double s) {
    const auto& g = d.KihonJouken.TaniJuuryou;
    const double K0 = d.ChuuzumeSeishiDoatsuKeisuu;
    double p;
    if (!isBreakwater(d)) {
        // Filling pressure behind the parallel and the perpendicular walls.
        const double p1 = (s + d.JousaiSokuhekiJoji(1) + g(2) * d.Sunpou(SunpouIchi::Futa) +
                           g(4) * d.Sunpou(SunpouIchi::HashiHeiko)) *
                          K0;
        const double p2 = (s + d.JousaiSokuhekiJoji(0) + g(2) * d.Sunpou(SunpouIchi::Futa) +
                           g(4) * d.Sunpou(SunpouIchi::HashiChokkaku)) *
                          K0;
        p = 2.0 * std::max(p1, p2);
        for (int k = 1; k <= 4; ++k) raiseByDistribution(p, d.DoatsuBunpu(k));
    } else {
        p = 2.0 *
            (g(2) * d.Sunpou(SunpouIchi::Futa) + s +
             g(4) *
                 std::max(d.Sunpou(SunpouIchi::HashiHeiko), d.Sunpou(SunpouIchi::HashiChokkaku))) *
            K0;
        const int cases = d.SekkeiHouhou == SekkeiHouhouKbn::Genkai ? 8 : 4;
        const int directions = d.Teitou == TeitouKbn::Teitou ? 2 : 1;
        for (int dir = 0; dir < directions; ++dir) {
            for (int k = 1; k <= cases; ++k) {
                if (k == 4 || k == 8) continue;                              // spare cases
                if ((k == 3 || k == 7) && !arbitraryTideNamed(d)) continue;  // level not used
                raiseByDistribution(p, d.HaatsuBunpu(k, dir));
            }
        }
    }
    // No pressures at all: twice the internal water head over L.W.L in sea water.
    if (std::fabs(p) < 0.0001)
        p = 2.0 * std::fabs(d.Hyoukou(HyoukouIchi::NaibuSuii) - d.Hyoukou(HyoukouIchi::LWL)) * g(5);
    // Still nothing to draw (internal water at L.W.L): any finite scale will do;
    // take the ordinate as 1, as the bottom slab does.
    if (std::fabs(p) < 0.0001) p = 1.0;
    return p;
}

double bottomSlabOrdinate(const DesignData& d, double s) {
    double r;
    if (!isBreakwater(d)) {
        r = std::max(d.HanryokuData(1, 0).Dai, d.HanryokuData(2, 0).Dai);
    } else {
        r = 1.0;
        for (int i = 1; i <= 20; ++i) {
            if (i % 4 == 0) continue;                            // spare cases
            if (i % 4 == 3 && !arbitraryTideNamed(d)) continue;  // level not used
            if (d.SekkeiHouhou == SekkeiHouhouKbn::Kyoyou && i >= 9 && i <= 16)
                continue;  // limit-state cases
            for (int dir = 0; dir <= 1; ++dir) {
                if (d.HanryokuData(i, dir).Dai > r) r = d.HanryokuData(i, dir).Dai;
            }
        }
    }
    // Weight of the room contents, the lid and the slab.
    const auto& g = d.KihonJouken.TaniJuuryou;
    const double w = Cal_Marume(
        g(3) * d.Sunpou(SunpouIchi::Chuuzume) + g(2) * d.Sunpou(SunpouIchi::Futa) +
            g(7) * d.Sunpou(SunpouIchi::Ballast1) + g(10) * d.Sunpou(SunpouIchi::Ballast2) +
            g(1) * d.Sunpou(SunpouIchi::Teiban) + s,
        d.KajuuTani, 0, d.MarumeHouhou);
    if (w > r) r = w;
    if (!isBreakwater(d) && std::fabs(r) < 0.0001) r = 1.0;
    return r;
}

}  // namespace

void Set_ZuBairitsu(DesignData& d) {
    const double s = roomSurcharge(d);
    d.ZuBairitsuSokuheki = 400.0 / sideWallOrdinate(d, s);

    double numerator;
    if (!isBreakwater(d))
        numerator = d.SekkeiHouhou == SekkeiHouhouKbn::Genkai ? 350.0 : 500.0;
    else
        numerator = (arbitraryTideNamed(d) && d.SekkeiHouhou == SekkeiHouhouKbn::Kyoyou &&
                     d.SeionKentouSw == SeionKentouKbn::Suru)
                        ? 400.0
                        : 500.0;
    d.ZuBairitsuTeiban = numerator / bottomSlabOrdinate(d, s);
}

}  // namespace zuv::data
