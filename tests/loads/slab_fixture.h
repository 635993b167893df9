// Small slab layouts for the bottom-slab load tests, laid out by hand: the
// section points of one direction and the template record built from them
// (segment 0 from the slab start to the seaward footing root or the first
// wall centre, 1..n the rooms, n+1 from the landward root or the last wall
// centre to the slab end).
#pragma once

#include <memory>
#include <vector>

#include "data/design_data.h"

namespace zuv::test {

// points: P(0) = 0, the n + 1 wall centre lines and the overall length L;
// footing widths f0 (seaward) and f1 (landward), 0 for none.
inline void layOutSlab(data::DesignData& d, const std::vector<double>& points, double f0 = 0.0,
                       double f1 = 0.0) {
    const int n = static_cast<int>(points.size()) - 3;
    d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) = static_cast<int16_t>(n);
    if (d.Shitsusuu(data::ShitsusuuIchi::Heiko) == 0) d.Shitsusuu(data::ShitsusuuIchi::Heiko) = 1;
    for (int i = 0; i <= n + 2; ++i) d.TeibanIchi(i) = points[i];
    const double L = points.back();
    d.TeibanIchi(n + 3) = f0 > 0 ? f0 : points[1];
    d.TeibanIchi(n + 4) = f1 > 0 ? L - f1 : points[n + 1];
    d.TeibanZenchou(0) = L;
    auto& F = d.FootingData(0);
    F.Haba(0) = f0;
    F.Haba(1) = f1;
    F.Kbn = f0 > 0 && f1 > 0 ? 1 : (f0 > 0 ? 2 : (f1 > 0 ? 3 : 0));
    auto& T = d.TeibanKajuuHina;
    T = data::TeibanKajuuRec{};
    for (int j = 0; j <= 9; ++j) {
        for (int i = 0; i <= 2; ++i) T.Ten(j).X(i) = -10000.0;
        T.Ten(j).Mei = ":";
    }
    for (int j = 0; j <= n + 1; ++j) {
        T.Ten(j).X(0) = d.TeibanIchi(j);
        T.Ten(j).X(1) = d.TeibanIchi(j + 1);
    }
    T.Ten(0).X(1) = d.TeibanIchi(n + 3);
    T.Ten(n + 1).X(0) = d.TeibanIchi(n + 4);
    T.TenSuu = -10000;
    T.TotsuIdx = -10000;
    d.YouatsuHaniIchi(0) = d.YouatsuHani == data::YouatsuHaniKbn::Shitsu ? f0 : 0.0;
    d.YouatsuHaniHaba(0) = d.YouatsuHani == data::YouatsuHaniKbn::Shitsu ? L - f1 : L;
}

// A model with the rounding and load units of an ordinary design: loads to
// 0.01 kN/m2 rounded half up, two load decimals.
inline std::unique_ptr<data::DesignData> slabModel() {
    auto d = data::makeDesignData();
    d->MarumeHouhou = 2;
    d->KajuuTani = 0.01;
    d->KetaKajuu = data::KetaKbn::Two;
    d->KajuuFormat = "0.00";
    return d;
}

}  // namespace zuv::test
