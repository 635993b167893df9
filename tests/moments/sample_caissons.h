// The two sample caissons of the moment tests (the quay wall and the
// breakwater of the shipped samples: dimensions, options and a set of
// side-wall design loads per state) and the reference plates of their walls.
#pragma once

#include <algorithm>
#include <array>

#include "plate_reference.h"

namespace zuv::moments::test {

inline const KhyoReference& khyo() {
    static const KhyoReference k;
    return k;
}

inline void names(data::DesignData& d) {
    const char* n[] = {"側壁", "前壁", "後壁", "側壁", "前後壁"};
    for (int i = 0; i <= 4; ++i) d.HekiName(i) = n[i];
    d.TeitouTeikanName(0) = "堤頭部";
    d.TeitouTeikanName(1) = "堤幹部";
    d.SokuhekiSaiyouName(1) = "波の山H.W.L";
    d.SokuhekiSaiyouName(2) = "波の山L.W.L";
    d.SokuhekiSaiyouName(3) = "使用H.W.L";
    d.SokuhekiSaiyouName(4) = "使用L.W.L";
}

// The rows of Khyo.new the small-wall tests quote: the three-edge plate at
// λ = 1.00, uniform (1) and triangular (2) load, MX line Ⅰ and MY line Ⅲ.
inline bool smallWallRowsInTable() {
    return khyoHasRow(
               "1,1.00,1,-0.0565,-0.0061,0.0112,0.0142,0.0120,0.0076,0.0000,0.0000,0.0000") &&
           khyoHasRow(
               "1,1.00,1,0.0000,-0.0195,-0.0476,-0.0660,-0.0762,-0.0833,-0.0911,0.0000,0.0000") &&
           khyoHasRow("1,1.00,2,-0.0350,0.0001,0.0100,0.0093,0.0053,0.0015,0.0000,0.0000,0.0000") &&
           khyoHasRow(
               "1,1.00,2,0.0000,-0.0136,-0.0267,-0.0298,-0.0261,-0.0203,-0.0203,0.0000,0.0000");
}

// Small walls: 3 m high and every span Sunpou(21..26) 3 m, with the wall
// names; no load yet.
inline void smallWalls(data::DesignData& d) {
    names(d);
    d.Hyoukou(data::HyoukouIchi::HekiTaka) = 3;
    for (int i = 21; i <= 26; ++i) d.Sunpou(i) = 3;
}

// What both samples share: the limit-state method, 5 × 4 rooms, eight
// divisions, three- and four-edge plates with the four-edge table spread
// from quarters (ShihenKeisan 2); the wall height, the floating draught and
// the spans Sunpou(21), (23), (22), (24), (26).
inline void common(data::DesignData& d, int kouzou, double height, double draught,
                   const std::array<double, 5>& spans) {
    names(d);
    d.SekkeiHouhou = data::SekkeiHouhouKbn::Genkai;
    d.Kouzou = static_cast<int16_t>(kouzou);
    d.Teitou = data::TeitouKbn::Hyoujun;
    d.MomentBunkatsu = data::BunkatsuSuu::Eight;
    d.ShihenKeisan = data::ShihenKeisanKbn::HokanRyouhou;
    d.Hyoukou(data::HyoukouIchi::HekiTaka) = height;
    d.Hyoukou(data::HyoukouIchi::Kissui) = draught;
    const int idx[] = {21, 23, 22, 24, 26};
    for (int i = 0; i < 5; ++i) d.Sunpou(idx[i]) = spans[static_cast<std::size_t>(i)];
    d.Shitsusuu(data::ShitsusuuIchi::Heiko) = 5;
    d.Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 4;
}

// The sample quay wall: caisson top +1.5, bottom -15.0, bottom slab 0.7 m,
// so the wall height Hyoukou(4) = 16.5 - 0.35 = 16.15 m; rooms 3.58 m along
// and 3.625 m across the face line, partitions 0.2 m, walls front 0.5, rear
// and side 0.4 m. Spans: Sunpou(21) = 0.3 + 3.58 = 3.88, (23) = 0.2 + 3.58
// = 3.78, (22) = 0.35 + 3.625 = 3.975, (24) = 0.2 + 3.625 = 3.825, (26) =
// 0.3 + 3.625 = 3.925. Eight divisions, three- and four-edge plates with the
// four-edge table spread from quarters (ShihenKeisan 2), nearest case.
// Floating draught 10.5 m.
inline void quayWall(data::DesignData& d) {
    common(d, 1, 16.15, 10.5, {3.88, 3.78, 3.975, 3.825, 3.925});
    // Side-wall design loads per state (kN/m2, top and bottom of the wall),
    // as the design-load report leaves them: floating pressure, inner loads
    // (magnitudes of the pressure from inside, as the inner-load derivation
    // hands them over; the moment drivers turn them outward), the rear wall's
    // active earth pressure.
    const double inner[4][3][2] = {{},
                                   {{6.2, 118.4}, {6.2, 95.7}, {3.1, 110.25}},
                                   {{5.0, 90.2}, {5.0, 80.0}, {2.5, 88.8}},
                                   {{7.4, 131.9}, {7.4, 104.3}, {3.9, 122.6}}};
    const double earth[4][2] = {{}, {11.8, 73.55}, {9.5, 60.1}, {14.2, 97.35}};
    for (int k = 1; k <= 3; ++k) {
        auto& s = d.SokuhekiKajuu(k);
        s.Goukei.Shita = k == 3 ? 0 : 106.05;
        for (int w = 0; w <= 2; ++w) s.Group1(w) = {inner[k][w][0], inner[k][w][1], ""};
        s.Group4(2) = {earth[k][0], earth[k][1], ""};
    }
}

// The sample breakwater: top +2.5, bottom -17.0, slab 0.8 m: height 19.5 -
// 0.4 = 19.1 m; rooms 3.66 m along, 4.125 m across; all walls 0.45 m.
// Spans (21) = 0.325 + 3.66 = 3.985, (23) = 3.86, (22) = (26) = 0.325 +
// 4.125 = 4.45, (24) = 4.325. Floating draught 12.0 m.
inline void breakwater(data::DesignData& d) {
    common(d, 2, 19.1, 12.0, {3.985, 3.86, 4.45, 4.325, 4.45});
    const double inner[4][3][2] = {{},
                                   {{4.0, 142.3}, {0, 135.0}, {4.0, 150.5}},
                                   {{3.2, 115.0}, {0, 108.4}, {3.2, 120.2}},
                                   {{2.0, 40.0}, {1.5, 38.2}, {2.0, 41.7}}};
    for (int k = 1; k <= 3; ++k) {
        auto& s = d.SokuhekiKajuu(k);
        s.Goukei.Shita = k == 3 ? 0 : 123.6;
        for (int w = 0; w <= 2; ++w) s.Group1(w) = {inner[k][w][0], inner[k][w][1], ""};
    }
    // Wave pressure on the front wall: two governing states in the ultimate
    // state (part 1 and part 2), one in the serviceability state, each named
    // by its state as the design-load report stores them.
    d.SokuhekiKajuu(1).Group2(1) = {85.4, 52.3, d.SokuhekiSaiyouName(1)};
    d.SokuhekiKajuu(1).Group3(1) = {60.2, 71.8, d.SokuhekiSaiyouName(2)};
    d.SokuhekiKajuu(2).Group2(1) = {55.0, 34.0, d.SokuhekiSaiyouName(3)};
}

// Edge ratio row of a wall: λ = height/span rounded to 0.01, the nearest
// list value (ties upward), in hundredths; `last` the end of the list.
inline int lambdaRow(double h, double span, double last) {
    const double lam = std::floor(h / span * 100 + 0.501) / 100;
    const double list[] = {0.3,  0.4, 0.5,  0.75, 1.0,  1.25, 1.5,  1.75, 2.0,  2.25, 2.5,
                           2.75, 3.0, 3.25, 3.5,  3.75, 4.0,  4.25, 4.5,  4.75, 5.0};
    double best = list[0];
    for (double v : list) {
        if (v > last + 1e-9) break;
        if (std::abs(v - lam) <= std::abs(best - lam) + 1e-9) best = v;
    }
    return static_cast<int>(std::lround(best * 100));
}

// Three-edge plate (8 divisions) of a wall with load P1 at the top and P2
// at the bottom: the triangle vanishes at the top.
inline RefTable threeEdge(double h, double span, double p1, double p2) {
    const int row = lambdaRow(h, span, 5.0);
    return test::plate(khyo().at(2, row, 1), khyo().at(2, row, 2), p1, p2, std::min(h, span), 9);
}

// Four-edge plate from the four-division table (up to λ = 3.0) spread onto
// 8 divisions: the triangle vanishes at the bottom.
inline RefTable fourEdge(double h, double span, double p1, double p2) {
    const int row = lambdaRow(h, span, 3.0);
    return test::plate(test::spreadToEight(khyo().at(3, row, 1)),
                       test::spreadToEight(khyo().at(3, row, 2)), p2, p1, std::min(h, span), 9);
}

// Adoption over the four tables of two parts: the most negative value in
// A with the largest positive in B, or the one extreme in A.
inline void adoptFour(RefTable& a, RefTable& b, const RefTable& c, const RefTable& e) {
    for (int comp = 0; comp < 2; ++comp)
        for (int l = 1; l <= 3; ++l)
            for (int p = 1; p <= 9; ++p) {
                double mx = 0, mn = 0;
                for (double v : {a[comp][l][p], b[comp][l][p], c[comp][l][p], e[comp][l][p]}) {
                    if (v >= 1e-7) mx = std::max(mx, v);
                    if (v <= -1e-7) mn = std::min(mn, v);
                }
                a[comp][l][p] = mn != 0 ? mn : mx;
                b[comp][l][p] = (mn != 0 && mx != 0) ? mx : 0;
            }
}

}  // namespace zuv::moments::test
