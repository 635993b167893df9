/*
 * Builds the load components that every slab state shares: the self-weight with surcharge D and
 * the water under the slab F, with the work values their tables print. fillSelfWeight writes the
 * KajuuWork slab and footing values first, then derives each segment of `TeibanJijuuSekisai` from
 * them. fillHydrostatic only reads KajuuWork 21, which it does not set. Get_TeibanKajuuTi reads
 * back what these calls left, so it is taken after them.
 */
#include "loads/slab_components.h"

#include "data/room_layout.h"
#include "loads/slab_combinations.h"

namespace zuv::loads {

using data::DesignData;
using namespace data::codes;

bool footingPresent(const DesignData& d, int j, int n, int direction) {
    const auto& F = d.FootingData(direction);
    // Segment 0 checks the seaward width Haba(0) and segment n+1 the landward width Haba(1); every
    // other segment returns false.
    return (j == 0 && F.Haba(0) > 0.0001) || (j == n + 1 && F.Haba(1) > 0.0001);
}

std::array<double, 5> footingSurcharge(const DesignData& d, int surchargeCase, int direction) {
    std::array<double, 5> q{};
    for (int pos = FootingIchi::UmiSaki; pos <= FootingIchi::RikuSaki; ++pos)
        q[static_cast<std::size_t>(pos)] = d.FootingSekisai(pos, surchargeCase, direction);
    return q;
}

void fillSelfWeight(DesignData& d, int direction, double q, bool withFooting,
                    const std::array<double, 5>& footingSurcharge) {
    const auto r = [&](double v) { return data::Cal_Marume(d, v, d.KajuuTani, 0); };
    const auto& g = d.KihonJouken.TaniJuuryou;
    const auto& F = d.FootingData(direction);
    const int n = data::Get_Shitsusuu(d, direction);
    // The lid, fill, ballast and slab weights plus q are rounded to the load unit and negated, so
    // a downward load is negative: a sum of 45.3 is stored as -45.3.
    d.KajuuWork(KajuuWorkIchi::TeibanJijuu) =
        -r(g(TaniJuuryouIchi::Futa) * d.Sunpou(SunpouIchi::Futa) +
           g(TaniJuuryouIchi::ChuuzumeKuuchuu) * d.Sunpou(SunpouIchi::Chuuzume) +
           g(TaniJuuryouIchi::Ballast1) * d.Sunpou(SunpouIchi::Ballast1) +
           g(TaniJuuryouIchi::Ballast2) * d.Sunpou(SunpouIchi::Ballast2) +
           g(TaniJuuryouIchi::Konkuriito) * d.Sunpou(SunpouIchi::Teiban) + q);
    // Without a footing the four footing work values are not written here and keep what they held.
    if (F.Kbn != 0) {
        // The unit weight of concrete under water.
        const double gs = g(TaniJuuryouIchi::Konkuriito) - g(TaniJuuryouIchi::Kaisui);
        d.KajuuWork(KajuuWorkIchi::FootingJijuuUmiSaki) = -r(gs * F.SakiTaka(0));
        d.KajuuWork(KajuuWorkIchi::FootingJijuuUmiNekone) = -r(gs * F.NekoneTaka(0));
        d.KajuuWork(KajuuWorkIchi::FootingJijuuRikuNekone) = -r(gs * F.NekoneTaka(1));
        d.KajuuWork(KajuuWorkIchi::FootingJijuuRikuSaki) = -r(gs * F.SakiTaka(1));
    }
    auto& D = d.TeibanJijuuSekisai;
    for (int j = 0; j <= n + 1; ++j) {
        double e = 0.0;
        for (int i = 0; i <= 1; ++i) {
            const int room = d.TsuikaJijuuShitsu(i);
            // Room numbers outside 1..n never match, so the footing segments 0 and n+1 never take
            // an additional self-weight.
            if (room >= 1 && room <= n && room == j) e = d.TsuikaJijuu(i);
        }
        auto& seg = D.Ten(j);
        seg.Chi(0) = seg.Chi(1) = d.KajuuWork(KajuuWorkIchi::TeibanJijuu) - e;
        // Without `withFooting` the footing segments keep the plain slab value set just above.
        if (!withFooting) continue;
        if (j == 0 && F.Haba(0) > 0.0001) {
            // Each surcharge is rounded on its own before it is subtracted, and this replaces the
            // slab value of the segment.
            seg.Chi(0) = d.KajuuWork(KajuuWorkIchi::FootingJijuuUmiSaki) - r(footingSurcharge[1]);
            seg.Chi(1) = d.KajuuWork(KajuuWorkIchi::FootingJijuuUmiNekone) - r(footingSurcharge[2]);
        }
        if (j == n + 1 && F.Haba(1) > 0.0001) {
            seg.Chi(0) =
                d.KajuuWork(KajuuWorkIchi::FootingJijuuRikuNekone) - r(footingSurcharge[3]);
            seg.Chi(1) = d.KajuuWork(KajuuWorkIchi::FootingJijuuRikuSaki) - r(footingSurcharge[4]);
        }
    }
}

void fillHydrostatic(DesignData& d, int direction) {
    const int n = data::Get_Shitsusuu(d, direction);
    for (int j = 0; j <= n + 1; ++j) {
        const double v =
            footingPresent(d, j, n, direction) ? 0.0 : d.KajuuWork(KajuuWorkIchi::TeibanSeisui);
        d.TeibanSeisuiatsu.Ten(j).Chi(0) = d.TeibanSeisuiatsu.Ten(j).Chi(1) = v;
    }
}

TeibanKajuuTi Get_TeibanKajuuTi(const DesignData& d) {
    namespace W = KajuuWorkIchi;
    return {
        .jijuu = d.KajuuWork(W::TeibanJijuu),
        .seisui = d.KajuuWork(W::TeibanSeisui),
        .footing = {0.0, d.KajuuWork(W::FootingJijuuUmiSaki), d.KajuuWork(W::FootingJijuuUmiNekone),
                    d.KajuuWork(W::FootingJijuuRikuNekone), d.KajuuWork(W::FootingJijuuRikuSaki)}};
}

}  // namespace zuv::loads
