// The full (uncracked) section of the caisson body as a beam: its components
// (bottom slab, footing slab and haunch triangle, wall-foot haunches, outer
// walls, partitions), centroid, moment of inertia and section moduli, and the
// check of both fibres by the allowable-stress or the limit-state method.
#include <algorithm>
#include <cmath>

#include "data/codes.h"
#include "data/number_text.h"
#include "platform/decimal_digits.h"
#include "platform/runtime_error.h"
#include "platform/units.h"
#include "settlement/settlement.h"
#include "settlement/settlement_detail.h"

namespace zuv::settlement {

using detail::divide;
using namespace data::codes;

namespace {

// A component as the tables name it.
std::string componentName(const FullSectionResult& f, int k) {
    switch (k) {
        case kBottomSlab: return "底版";
        case kFootingSlab: return "フーチング";
        case kFootingTriangle: return "フーチングのハンチ";
        case kHaunches: return "ハンチ";
        case kFirstWall: return f.comp(kBackWall).present ? "前壁" : "側壁";
        case kBackWall: return "後壁";
        default: return "隔壁";
    }
}

}  // namespace

namespace {

// Values held to 0.01 as the tables print them.
double R2(const SettlementData& d, double x) { return detail::R(d, x, 0.01); }

// 1: bottom slab.
void addBottomSlab(FullSectionResult& f, const SettlementData& d) {
    const double ts = d.Sunpou(SunpouIchi::Teiban);
    auto& c1 = f.comp(kBottomSlab);
    c1.present = true;
    c1.count = 1;
    c1.width = f.b;
    c1.height = ts;
    c1.A = R2(d, ts * f.b);
    c1.y = R2(d, ts / 2);
    c1.I0 = R2(d, ts * ts * ts * (1.0 / 12 * f.b));
}

// 2 and 3: footing slab and its haunch triangle, only across the
// normal-perpendicular section and only where the caisson has footings. A
// footing width handed over with the arrangement "none" is a leftover of the
// input page, not a footing.
void addFootings(FullSectionResult& f, const SettlementData& d) {
    const bool footing =
        f.d == 1 && d.FootingHaba > 0.0001 && d.FootingKbn >= 1 && d.FootingKbn <= 3;
    if (!footing) return;
    const int16_t nf = d.FootingKbn == FootingKbn::Ryougawa ? 2 : 1;
    const double B = d.FootingHaba;
    const bool haunch = d.FootingHanchi >= 0.0001;
    const double tf = haunch ? d.FootingNekoneTaka : d.FootingSakiTaka;
    auto& c2 = f.comp(kFootingSlab);
    c2.present = true;
    c2.count = nf;
    c2.width = B;
    c2.height = tf;
    c2.A = R2(d, B * tf * nf);
    c2.y = R2(d, tf / 2);
    c2.I0 = R2(d, tf * tf * tf * (1.0 / 12 * B) * nf);
    double g = 0, w = 0;
    if (haunch) {
        g = w = d.FootingHanchi;
    } else if (std::fabs(d.FootingNekoneTaka - d.FootingSakiTaka) > 0.0001) {
        g = R2(d, d.FootingNekoneTaka - d.FootingSakiTaka);
        w = B;
    }
    auto& c3 = f.comp(kFootingTriangle);
    c3.present = true;
    c3.count = nf;
    c3.width = w;
    c3.height = g;
    c3.A = R2(d, g * 0.5 * w * nf);
    c3.y = R2(d, g / 3 + tf);
    c3.I0 = R2(d, g * g * g * (1.0 / 36 * w) * nf);
}

// 4: haunches at the foot of the walls, two per room across.
void addHaunches(FullSectionResult& f, const SettlementData& d) {
    const double ts = d.Sunpou(SunpouIchi::Teiban), hh = d.Sunpou(SunpouIchi::Hanchi);
    auto& c4 = f.comp(kHaunches);
    c4.present = true;
    c4.count = static_cast<int16_t>(2 * f.n_r);
    c4.width = hh;
    c4.height = hh;
    c4.A = R2(d, hh * 0.5 * hh * c4.count);
    c4.y = R2(d, hh / 3 + ts);
    c4.I0 = R2(d, hh * hh * hh * (1.0 / 36 * hh) * c4.count);
}

// 5 and 6: the outer walls; front and back separately when they differ.
void addOuterWalls(FullSectionResult& f, const SettlementData& d) {
    const double ts = d.Sunpou(SunpouIchi::Teiban), hw = f.h_w;
    const bool twoWalls = f.d == 1 && d.ZenKouChigai == 1;
    auto& c5 = f.comp(kFirstWall);
    c5.present = true;
    c5.height = hw;
    if (twoWalls) {
        c5.count = 1;
        c5.width = d.HekiAtsu.Zenpeki;
        c5.A = R2(d, hw * c5.width);
        c5.I0 = R2(d, hw * hw * hw * (1.0 / 12 * c5.width));
    } else {
        c5.count = 2;
        c5.width = f.d == 1 ? d.HekiAtsu.Zenpeki : d.HekiAtsu.Sokuheki;
        c5.A = R2(d, hw * c5.width * 2);
        c5.I0 = R2(d, hw * hw * hw * (1.0 / 12 * c5.width) * 2);
    }
    c5.y = R2(d, hw / 2 + ts);
    if (twoWalls) {
        auto& c6 = f.comp(kBackWall);
        c6.present = true;
        c6.count = 1;
        c6.width = d.HekiAtsu.Kouheki;
        c6.height = hw;
        c6.A = R2(d, hw * c6.width);
        c6.y = R2(d, hw / 2 + ts);
        c6.I0 = R2(d, hw * hw * hw * (1.0 / 12 * c6.width));
    }
}

// 7: partition walls.
void addPartitions(FullSectionResult& f, const SettlementData& d) {
    const double ts = d.Sunpou(SunpouIchi::Teiban), tp = d.Sunpou(SunpouIchi::Kakuheki), hw = f.h_w;
    const int np = f.n_r - 1;
    if (np <= 0) return;
    auto& c7 = f.comp(kPartitions);
    c7.present = true;
    c7.count = static_cast<int16_t>(np);
    c7.width = tp;
    c7.height = hw;
    c7.A = R2(d, hw * tp * np);
    c7.y = R2(d, hw / 2 + ts);
    c7.I0 = R2(d, hw * hw * hw * (1.0 / 12 * tp) * np);
}

const char* sectionName(const FullSectionResult& f) {
    return f.d == 1 ? "法線平行方向断面" : "法線直角方向断面";
}

// Sums in the order footing slab, bottom slab, triangle, haunches, walls,
// partitions; the centroid, the moment of inertia and the section moduli.
void addSectionProperties(FullSectionResult& f, const SettlementData& d) {
    static constexpr int order[] = {kFootingSlab, kBottomSlab, kFootingTriangle, kHaunches,
                                    kFirstWall,   kBackWall,   kPartitions};
    for (int k = 1; k <= 7; ++k) {
        auto& c = f.comp(k);
        c.S = c.present ? R2(d, c.y * c.A) : 0;
    }
    for (int k : order) {
        f.sumA += f.comp(k).A;
        f.sumS += f.comp(k).S;
    }
    // A section whose pieces are too thin to count at the 0.01 of the
    // tables (a slab or walls handed over as 0, or a few millimetres) has no
    // area, centroid or section modulus to divide by. The dimensions are at
    // fault, not the arithmetic: the stop names the section and the figure
    // that came out 0. So has a section so large (a total height typed as
    // 1e200 cm) that its moments leave the range of a double.
    const auto noSection = [&](const std::string& what, double value = 0) {
        throw RuntimeError(
            ErrorKind::BadData,
            std::string(sectionName(f)) + "の" + what +
                (std::isfinite(value) ? "が0.01単位で0になり" : "が大きすぎて数値にならず") +
                "、断面の応力度が求められません。\r"
                "引渡しファイルの寸法と全高を確認してください");
    };
    if (!(f.sumA > 0)) {
        std::string pieces;
        for (int k = 1; k <= 7; ++k)
            if (f.comp(k).present) pieces += (pieces.empty() ? "" : "、") + componentName(f, k);
        noSection("断面積の合計ΣA（" + pieces + "の断面積がいずれも0）");
    }
    f.y_c = R2(d, divide(f.sumS, f.sumA, "ΣA"));
    f.y_t = f.H - f.y_c;
    if (!(f.y_c > 0) || !std::isfinite(f.y_c)) noSection("下端から図心までの距離y", f.y_c);
    if (!(f.y_t > 0) || !std::isfinite(f.y_t)) noSection("図心から上端までの距離y'", f.y_t);
    for (int k = 1; k <= 7; ++k) {
        auto& c = f.comp(k);
        if (!c.present) continue;
        c.e = R2(d, f.y_c - c.y);
        c.D = R2(d, c.e * c.e * c.A);
        c.I = R2(d, c.D + c.I0);
    }
    for (int k : order) f.sumI += f.comp(k).I;
    if (!(f.sumI > 0) || !std::isfinite(f.sumI)) noSection("断面二次モーメントΣI", f.sumI);
    f.Z_t = R2(d, divide(f.sumI, f.y_t, "y_t"));
    f.Z_c = R2(d, divide(f.sumI, f.y_c, "y_c"));
    if (!(f.Z_t > 0) || !std::isfinite(f.Z_t)) noSection("引張側の断面係数Zt", f.Z_t);
    if (!(f.Z_c > 0) || !std::isfinite(f.Z_c)) noSection("圧縮側の断面係数Zc", f.Z_c);
}

// Each figure of the check is formed from two inputs or more (a moment and
// a modulus, σck and its coefficient, f'ck and the factors), each within the
// magnitude the system stores, whose product may still leave the range of a
// double. An infinite σta or Mud would pass any stress (σt < ∞, γi·M/∞ = 0),
// and the report could not print it: the stop names the figure and the
// inputs it is formed from.
double heldFigure(const FullSectionResult& f, double value, const std::string& what,
                  const std::string& inputs) {
    if (std::isfinite(value)) return value;
    throw RuntimeError(ErrorKind::BadData, std::string(sectionName(f)) + "の" + what +
                                               "が大きすぎて数値にならず、"
                                               "断面の応力度が求められません。\r" +
                                               inputs + "を再入力してください");
}

const char* const kMomentInput = "重量（検討断面のモーメント値）";

// Allowable-stress method: the fibre stresses against σca and σta.
void checkAllowableStresses(FullSectionResult& f, const SettlementData& d) {
    const double M = f.M;
    f.sigma_c = heldFigure(f, R2(d, divide(M, f.Z_c, "Zc")), "曲げ圧縮応力度σc", kMomentInput);
    f.sigma_c_N = R2(d, kNPerM2ToNPerMm2(f.sigma_c));
    f.sigma_t = heldFigure(f, R2(d, divide(M, f.Z_t, "Zt")), "曲げ引張応力度σt", kMomentInput);
    f.sigma_t_N = R2(d, kNPerM2ToNPerMm2(f.sigma_t));
    f.sigma_ta = heldFigure(f, R2(d, d.SigmaCKKeisuu * d.SigmaCK), "許容曲げ引張応力度σta",
                            "σck、σckにかかる係数");
    f.compressionOk = f.sigma_c_N < d.SigmaCA;
    f.tensionOk = f.sigma_t_N < f.sigma_ta;
}

// Limit-state method: γi·Md against the bending capacities of both fibres.
void checkBendingCapacities(FullSectionResult& f, const SettlementData& d) {
    const double p = std::pow(d.Fck, 2.0 / 3);
    const std::string strength = "f'ck、γc、γb";
    const std::string moment = kMomentInput;
    // f'ck^(2/3) stays below 1E+200, and γc is at least 0.01.
    f.f_t = divide(p * 0.23, d.GammaC, "γc");
    f.f_c = divide(p * 0.42, d.GammaC, "γc");
    f.Mud_t =
        heldFigure(f, divide(f.Z_t * f.f_t, d.GammaB, "γb"), "引張側の曲げ耐力Mud_t", strength);
    f.Mud_c =
        heldFigure(f, divide(f.Z_c * f.f_c, d.GammaB, "γb"), "圧縮側の曲げ耐力Mud_c", strength);
    const double gM = heldFigure(f, d.GammaI * f.M, "γi・Md", "γi、" + moment);
    f.r_t = divide(gM, heldFigure(f, f.Mud_t * 1000, "引張側の曲げ耐力Mud_t", strength), "Mud");
    f.r_c = divide(gM, heldFigure(f, f.Mud_c * 1000, "圧縮側の曲げ耐力Mud_c", strength), "Mud");
    f.compressionOk = f.r_c <= 1.0;
    f.tensionOk = f.r_t <= 1.0;
}

}  // namespace

FullSectionResult computeFullSection(const SettlementData& d, double ZT, double M) {
    FullSectionResult f;
    const int16_t dir = d.KentouHoukou == ShitsusuuIchi::Heiko ? 1 : 2;
    f.d = dir;
    f.M = M;
    f.H = cmToM(ZT);
    f.n_r = dir == 1 ? d.Shitsusuu(ShitsusuuIchi::Chokkaku) : d.Shitsusuu(ShitsusuuIchi::Heiko);
    f.b = dir == 1 ? R2(d, d.KentouNagasa(2) - d.FootingHabaSoku(0) - d.FootingHabaSoku(1))
                   : d.KentouNagasa(1);
    f.h_w = f.H - d.Sunpou(SunpouIchi::Teiban);
    addBottomSlab(f, d);
    addFootings(f, d);
    addHaunches(f, d);
    addOuterWalls(f, d);
    addPartitions(f, d);
    addSectionProperties(f, d);
    if (d.KentouHouhou == SekkeiHouhouKbn::Kyoyou)
        checkAllowableStresses(f, d);
    else
        checkBendingCapacities(f, d);
    return f;
}

namespace {

// The components of the section in the order of the tables: bottom slab,
// footing slab and triangle, haunches, first and back wall, partitions.
struct Components {
    const SectionComponent &c1, &c2, &c3, &c4, &c5, &c6, &c7;
};

Components components(const FullSectionResult& f) {
    return {f.comp(kBottomSlab), f.comp(kFootingSlab), f.comp(kFootingTriangle), f.comp(kHaunches),
            f.comp(kFirstWall),  f.comp(kBackWall),    f.comp(kPartitions)};
}

// A count after its sign: "× 2".
std::string count(const char* sign, int n) { return std::string(sign) + std::to_string(n); }

// The columns tables F-1 and F-2 give a dimension, a blank after them: a
// wall height or a width of a caisson up to 99.999 m with its millimetres.
constexpr int kDimensionRoom = 6;

// A dimension of the section (m) in its field: two decimals, or the three
// of a dimension entered to 0.001 m (a wall 0.455 m thick, the wall height
// 10 - 0.805 = 9.195 m, or 25 - 1.505 = 23.495 m), the areas and moments
// being worked out with it as held.
std::string dimensionText(int width, double m) {
    return data::FormatKetaOfValueWithin(width, 2, m, 3, kDimensionRoom);
}

// The components' areas and first moments and the neutral axis (table F-1).
void writeCentroidTable(data::ReportFile& rep, const FullSectionResult& f) {
    const auto& [c1, c2, c3, c4, c5, c6, c7] = components(f);
    const double ts = c1.height;

    rep.tableHeader("F-1A.pfm");
    rep.block("F-1A.pfm");
    rep.field(1, dimensionText(6, f.b));
    rep.field(2, dimensionText(5, ts));
    rep.field(14, 6, 2, c1.A);
    rep.field(21, 6, 2, c1.y);
    rep.field(27, 6, 2, c1.S);
    if (c2.present) {
        rep.block("F-1B.pfm");
        rep.field(3, dimensionText(5, c2.width));
        rep.field(4, dimensionText(5, c2.height));
        rep.field(5, count("× ", c2.count));
        rep.field(15, 6, 2, c2.A);
        rep.field(22, 6, 2, c2.y);
        rep.field(28, 6, 2, c2.S);
        rep.field(6, dimensionText(5, c3.width));
        rep.field(70, dimensionText(5, c3.height));
        rep.field(71, count("×", c3.count));
        rep.field(4, dimensionText(5, c2.height));
        rep.field(16, 6, 2, c3.A);
        rep.field(23, 6, 2, c3.y);
        rep.field(29, 6, 2, c3.S);
    }
    rep.block("F-1C1.pfm");
    rep.field(2, dimensionText(5, ts));
    rep.field(7, dimensionText(5, c4.width));
    rep.field(8, count("× ", c4.count));
    rep.field(17, 6, 2, c4.A);
    rep.field(24, 6, 2, c4.y);
    rep.field(30, 6, 2, c4.S);
    auto wallRow1 = [&](const char* name, const SectionComponent& c, bool both) {
        rep.block("F-1C2.pfm");
        rep.field(0, name);
        if (both) rep.field(1, "× 2");
        rep.field(2, dimensionText(5, ts));
        rep.field(9, dimensionText(5, c.width));
        rep.field(10, dimensionText(5, c.height));
        rep.field(18, 6, 2, c.A);
        rep.field(25, 6, 2, c.y);
        rep.field(31, 6, 2, c.S);
    };
    if (c6.present) {
        wallRow1("前壁", c5, false);
        wallRow1("後壁", c6, false);
    } else {
        wallRow1("側壁", c5, true);
    }
    if (c7.present) {
        rep.block("F-1D.pfm");
        rep.field(2, dimensionText(5, ts));
        rep.field(11, dimensionText(5, c7.width));
        rep.field(12, dimensionText(5, c7.height));
        rep.field(13, count("× ", c7.count));
        rep.field(19, 6, 2, c7.A);
        rep.field(26, 6, 2, c7.y);
        rep.field(32, 6, 2, c7.S);
    }
    auto totals = [&] {
        rep.field(20, 6, 2, f.sumA);
        rep.field(33, 6, 2, f.sumS);
        rep.field(34, 6, 2, f.y_c);
        rep.field(35, 6, 2, f.H);
        rep.field(36, 6, 2, f.y_t);
    };
    rep.block("F-1E.pfm");
    totals();
    rep.endTableHeader();
    rep.block("F-1F.pfm");
    totals();
    // yc again, in yt = H － yc with its number put in.
    rep.field(34, 6, 2, f.y_c);
}

// The components' moments of inertia about the neutral axis and the section
// moduli (table F-2).
void writeInertiaTable(data::ReportFile& rep, const FullSectionResult& f) {
    const auto& [c1, c2, c3, c4, c5, c6, c7] = components(f);
    const double ts = c1.height;

    rep.block("2行.pfm");
    rep.field(0, " ・中立軸に関する断面係数");
    rep.tableHeader("F-2A.pfm");
    rep.block("F-2A.pfm");
    rep.field(1, dimensionText(6, f.b));
    rep.field(2, dimensionText(5, ts));
    rep.field(14, 6, 2, c1.A);
    rep.field(34, 6, 2, f.y_c);
    rep.field(21, 6, 2, c1.y);
    rep.field(40, 6, 2, c1.I0);
    rep.field(47, 6, 2, c1.e);
    rep.field(53, 6, 2, c1.D);
    rep.field(59, 7, 2, c1.I);
    // The inertia columns of one component: A, y_c, y, I0, e, D, I.
    auto inertia = [&](const SectionComponent& c, int fA, int fy, int fI0, int fe, int fD, int fI) {
        rep.field(fA, 6, 2, c.A);
        rep.field(34, 6, 2, f.y_c);
        rep.field(fy, 6, 2, c.y);
        rep.field(fI0, 6, 2, c.I0);
        rep.field(fe, 6, 2, c.e);
        rep.field(fD, 6, 2, c.D);
        rep.field(fI, 7, 2, c.I);
    };
    if (c2.present) {
        rep.block("F-2B.pfm");
        rep.field(3, dimensionText(5, c2.width));
        rep.field(4, dimensionText(5, c2.height));
        rep.field(5, count("× ", c2.count));
        inertia(c2, 15, 22, 41, 48, 54, 60);
        rep.field(6, dimensionText(5, c3.width));
        rep.field(70, dimensionText(5, c3.height));
        rep.field(71, count("×", c3.count));
        inertia(c3, 16, 23, 42, 49, 55, 61);
    }
    rep.block("F-2C1.pfm");
    rep.field(7, dimensionText(5, c4.width));
    rep.field(8, count("× ", c4.count));
    inertia(c4, 17, 24, 43, 50, 56, 62);
    auto wallRow2 = [&](const char* name, const SectionComponent& c, bool both) {
        rep.block("F-2C2.pfm");
        rep.field(0, name);
        if (both) rep.field(1, "× 2");
        rep.field(9, dimensionText(5, c.width));
        rep.field(10, dimensionText(5, c.height));
        inertia(c, 18, 25, 44, 51, 57, 63);
    };
    if (c6.present) {
        wallRow2("前壁", c5, false);
        wallRow2("後壁", c6, false);
    } else {
        wallRow2("側壁", c5, true);
    }
    if (c7.present) {
        rep.block("F-2D.pfm");
        rep.field(11, dimensionText(5, c7.width));
        rep.field(12, dimensionText(5, c7.height));
        rep.field(13, count("× ", c7.count));
        inertia(c7, 19, 26, 45, 52, 58, 64);
    }
    rep.block("F-2E.pfm");
    rep.field(20, 6, 2, f.sumA);
    rep.field(65, 7, 2, f.sumI);
    rep.endTableHeader();
}

// A ratio γi·Md/Mud as printed: to the nearest, with two decimals or as
// many more as give it two significant digits (0.0017, where two decimals
// gave 0.00, or rounded up 0.01), so that γi·Md/(1000·Mud) worked from the
// printed figures gives the printed ratio. A ratio above 1.0 takes the
// decimals that show it above (1.004, not 1.00 beside "＞ 1.0 (OUT)"); one
// within 1.0 never prints above 1.00. The rounding works on the decimal form
// of the ratio (15 significant digits), as every printed number does.
std::string ratioText(int width, double r) {
    if (!(r > 0) || !std::isfinite(r)) return data::FormatKeta(width, 2, r);
    constexpr int kMostDecimals = 10;
    // The first significant digit stands at 10^exp10, the second one below.
    int decimals = std::clamp(1 - significant15(r).exp10, 2, kMostDecimals);
    if (r > 1.0) {
        const auto showsAbove = [&] {
            return data::FormatKeta(width, decimals, r) != data::FormatKeta(width, decimals, 1.0);
        };
        while (decimals < kMostDecimals && !showsAbove()) ++decimals;
        // Within 5E-11 of 1.0: the last decimal raised, never "1.0000000000".
        if (!showsAbove()) return data::FormatKeta(width, kMostDecimals, 1.0 + 1e-10);
    }
    return data::FormatKeta(width, decimals, r);
}

// The stresses or the ultimate bending capacities at both faces and the
// verdict, by the method of the check (F-3).
void writeStressCheck(data::ReportFile& rep, const SettlementData& d, const FullSectionResult& f) {
    auto head = [&] {
        rep.field(34, 6, 2, f.y_c);
        rep.field(65, 7, 2, f.sumI);
        rep.field(72, 7, 2, f.Z_c);
        rep.field(36, 6, 2, f.y_t);
        // I again, in Zt = I / yt with its number put in.
        rep.field(65, 7, 2, f.sumI);
        rep.field(66, 7, 2, f.Z_t);
        rep.field(4, 12, data::KetaOfValue(f.M, 2), f.M);
    };
    if (d.KentouHouhou == SekkeiHouhouKbn::Kyoyou) {
        rep.block("F-3A.pfm");
        head();
        rep.field(74, 7, 2, f.sigma_c);
        rep.field(75, 7, 2, f.sigma_c_N);
        rep.field(77, 7, 2, d.SigmaCA);
        rep.field(79, 7, 2, f.sigma_t);
        rep.field(80, 7, 2, f.sigma_t_N);
        rep.field(82, 7, 2, f.sigma_ta);
        rep.field(99, 4, 2, d.SigmaCKKeisuu);
        // σck itself, that σta = keisuu × σck is worked out from.
        rep.field(98, 7, 2, d.SigmaCK);
        // A stress equal to its allowable value fails; between the two equal
        // figures the sign is " = ", not " > ", beside the verdict (OUT).
        auto sign = [](bool ok, double stress, double allowable) {
            if (data::FormatKeta(7, 2, stress) == data::FormatKeta(7, 2, allowable)) return " = ";
            return ok ? " < " : " > ";
        };
        rep.field(76, sign(f.compressionOk, f.sigma_c_N, d.SigmaCA));
        rep.field(78, f.compressionOk ? "(OK)" : "(OUT)");
        rep.field(81, sign(f.tensionOk, f.sigma_t_N, f.sigma_ta));
        rep.field(83, f.tensionOk ? "(OK)" : "(OUT)");
        rep.block(f.ok() ? "F-3OK.pfm" : "F-3OUT.pfm");
    } else {
        rep.block("F-3B.pfm");
        head();
        rep.field(50, 6, 2, d.Fck);
        rep.field(51, 4, 2, d.GammaC);
        // Three decimals: fc·Zc/γb worked from the printed fc gives the
        // printed Mud to its last digits or so (2.688, where 2.69 gave
        // 668.22 for 667.75).
        rep.field(52, 7, 3, f.f_c);
        rep.field(53, 7, 3, f.f_t);
        rep.field(54, 4, 2, d.GammaB);
        rep.field(55, 7, 2, f.Mud_c);
        rep.field(56, 7, 2, f.Mud_t);
        rep.field(57, 4, 2, d.GammaI);
        rep.field(58, ratioText(5, f.r_c));
        rep.field(59, ratioText(5, f.r_t));
        rep.field(4, 12, data::KetaOfValue(f.M, 2), f.M);
        rep.field(60, f.compressionOk ? "≦" : "＞");
        rep.field(62, f.compressionOk ? "(OK)" : "(OUT)");
        rep.field(61, f.tensionOk ? "≦" : "＞");
        rep.field(63, f.tensionOk ? "(OK)" : "(OUT)");
        if (f.ok()) {
            rep.block("F-3OKB.pfm");
        } else {
            if (!f.compressionOk) {
                rep.block("1行.pfm");
                rep.field(0, "   圧縮側でγi・Md/Mud＞1.0となる。");
            }
            if (!f.tensionOk) {
                rep.block("1行.pfm");
                rep.field(0, "   引張側でγi・Md/Mud＞1.0となる。");
            }
            rep.block("F-3OUTB.pfm");
        }
    }
}

}  // namespace

namespace detail {

void writeFullSectionPages(data::ReportFile& rep, const SettlementData& d,
                           const FullSectionResult& f) {
    const int dir = f.d;
    rep.heading(0, "不等沈下の検討");

    rep.pageBlock("F-1説.pfm");
    rep.field(1, dir == 1 ? "法線平行方向断面" : "法線直角方向断面");
    rep.field(2, 6, 2, d.KentouNagasa(dir));
    if (d.KentouMomentNyuuryoku) {
        // The moment entered for the section: said to be given, with no
        // W·l²/2 beside it that would not give it.
        rep.field(0, 6, 2, d.KatamochiSpan(dir));
        rep.field(5, 12, data::KetaOfValue(f.M, 2), f.M);
    } else {
        rep.field(3, 10, 2, d.JuuryouW);
        rep.field(0, 6, 2, d.KatamochiSpan(dir));
        rep.field(4, 12, data::KetaOfValue(f.M, 2), f.M);
    }

    // The section's tables follow the heading on its page, and the stress
    // check the tables, as far as each page takes them: a page each left
    // the first page with the heading alone.
    rep.block("3行.pfm");
    rep.field(0, " ・断面の中立軸");
    rep.field(1, "   y:ケーソン下端から図心までの距離 (m)");

    writeCentroidTable(rep, f);
    writeInertiaTable(rep, f);
    writeStressCheck(rep, d, f);
}

}  // namespace detail
}  // namespace zuv::settlement
