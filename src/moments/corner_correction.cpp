#include "moments/corner_correction.h"

#include <cmath>
#include <string>

#include "data/number_text.h"
#include "platform/runtime_error.h"

namespace zuv::moments {

using namespace data::codes;

namespace {

using data::FormatKeta;

// Axis names of the explanation: "Ⅰ" and "Ⅲ" padded to three bytes, "軸".
constexpr const char* kAxisI = "Ⅰ 軸";
constexpr const char* kAxisIII = "Ⅲ 軸";

std::string f63(double v) { return FormatKeta(6, 3, v); }

void formulaBlock(const DesignData& d, ReportFile& r, const CornerFactors& f) {
    r.block(d.FutsuriaiHoseiSw == FutsuriaiHoseiKbn::Tsuujou ? "M補正式1.pfm" : "M補正式2.pfm");
    r.field(51, kAxisI);
    r.field(53, kAxisIII);
    r.field(2, f63(f.e1));
    r.field(3, f63(f.e2));
    r.field(4, f63(f.e1 * 0.5));
    r.field(5, f63(f.e2 * 0.5));
}

void derivationBlock(ReportFile& r, const CornerFactors& f, double ts, double ls, double tf,
                     double lf) {
    if (f.stiffnessForm) {
        r.block("M補正2.pfm");
        r.field(10, 5, 3, ts);
        r.field(11, 5, 3, tf);
        r.field(12, 6, 4, f.ks);
        r.field(13, 6, 4, f.kf);
    } else {
        r.block("M補正1.pfm");
    }
    r.field(1, f63(ls));
    r.field(0, f63(lf));
    r.field(2, f63(f.e1));
    r.field(3, f63(f.e2));
}

void tableHead(const DesignData& d, ReportFile& r, std::string_view title, double e1, double e2,
               std::string_view nameA, std::string_view nameB) {
    (void)d;
    r.pageBlock("3行.pfm");
    r.field(1, title);
    r.tableHeader("M不F.pfm");
    r.block("M不F.pfm");
    r.field(80, "Ⅰ");
    r.field(81, "Ⅲ");
    r.field(20, "e1 = " + FormatKeta(7, 3, e1));
    r.field(30, "e2 = " + FormatKeta(7, 3, e2));
    r.field(10, nameA);
    r.field(11, nameB);
}

}  // namespace

CornerFactors cornerFactors(const DesignData& d, double ts, double ls, double tf, double lf) {
    const auto r = [&](double v, double unit) { return data::Cal_Marume(d, v, unit, 0); };
    CornerFactors f;
    if (!(ls > 0) || !(lf > 0))
        throw RuntimeError(ErrorKind::DivisionByZero,
                           "隅角部の補正: 壁のスパンが正ではありません（側壁 " +
                               data::formatFixed(ls, 3) + " m、前壁または後壁 " +
                               data::formatFixed(lf, 3) + " m）");
    if (std::abs(tf - ts) >= 0.0001) {
        f.stiffnessForm = true;
        f.ks = r(ts * ts * ts / ls, 0.0001);
        f.kf = r(tf * tf * tf / lf, 0.0001);
        if (!(f.ks + f.kf > 0))
            throw RuntimeError(ErrorKind::DivisionByZero,
                               "隅角部の補正: 壁の剛比 t³/L の和が 0 です");
        f.e1 = r(f.ks / (f.ks + f.kf), 0.001);
    } else {
        f.e1 = r(lf / (lf + ls), 0.001);
    }
    f.e2 = r(1 - f.e1, 0.001);
    return f;
}

FutsuriaiBunpai computeFutsuriaiBunpai(const DesignData& d) {
    const auto& t = d.HekiAtsu;
    FutsuriaiBunpai b;
    b.lf = d.Sunpou(SunpouIchi::SpanHashiHeiko);
    b.ts = t.Sokuheki;
    b.oneThickness =
        std::abs(t.Zenpeki - t.Kouheki) < 0.0001 && std::abs(t.Zenpeki - t.Sokuheki) < 0.0001;
    if (b.oneThickness) {
        b.ls = {d.Sunpou(SunpouIchi::SpanZenChokkaku), d.Sunpou(SunpouIchi::SpanZenChokkaku)};
        b.tf = {t.Zenpeki, t.Zenpeki};
    } else {
        b.ls = {d.Sunpou(SunpouIchi::SpanZenChokkaku), d.Sunpou(SunpouIchi::SpanKouChokkaku)};
        b.tf = {t.Zenpeki, t.Kouheki};
    }
    b.corner[0] = cornerFactors(d, b.ts, b.ls[0], b.tf[0], b.lf);
    b.corner[1] = b.oneThickness ? b.corner[0] : cornerFactors(d, b.ts, b.ls[1], b.tf[1], b.lf);
    return b;
}

void storeFutsuriaiBunpai(DesignData& d, const FutsuriaiBunpai& b) {
    for (int i = 0; i <= 1; ++i) {
        const CornerFactors& f = b.corner[static_cast<std::size_t>(i)];
        d.FutsuriaiBunpaiA(i) = f.e1;
        d.FutsuriaiBunpaiB(i) = f.e2;
    }
}

void Out_FutsuriaiSetsumei(const DesignData& d, ReportFile& r, const FutsuriaiBunpai& b) {
    r.pageBlock("3行.pfm");
    r.field(1, "    " + d.HekiName(0) + "と" + d.HekiName(4) + "との交点で横方向曲げモーメントに");
    r.field(2, "    不つり合いが生じる");
    r.block("M補正説.pfm");
    r.field(51, kAxisI);
    r.field(53, kAxisIII);

    if (b.oneThickness) {
        const CornerFactors& f = b.corner[0];
        r.block("M補正1.pfm");
        r.field(0, f63(b.lf));
        r.field(1, f63(b.ls[0]));
        r.field(2, f63(f.e1));
        r.field(3, f63(f.e2));
        formulaBlock(d, r, f);
    } else {
        // Front corner (index 0), then rear corner (index 1).
        for (std::size_t i = 0; i <= 1; ++i) {
            const std::string title =
                "  " + d.HekiName(0) + "と" + d.HekiName(1 + static_cast<int>(i));
            if (i == 0) {
                r.block("2行.pfm");
                r.field(1, title);
            } else {
                r.pageBlock("1行.pfm");
                r.field(0, title);
            }
            derivationBlock(r, b.corner[i], b.ts, b.ls[i], b.tf[i], b.lf);
            formulaBlock(d, r, b.corner[i]);
        }
    }

    r.block("3行.pfm");
    r.field(1, "    修正モーメント計算表");
    r.tableHeader("M不F.pfm");
    r.block("M不F.pfm");
    r.field(80, "Ⅰ");
    r.field(81, "Ⅲ");
    r.field(10, d.HekiName(0));
    r.field(11, d.HekiName(4));
    r.field(20, "e1");
    r.field(30, "e2");
    r.block("M補正表.pfm");
    r.endTableHeader();
}

void Out_FutsuriaiHyou(const DesignData& d, ReportFile& r, MomentHyouRec& a, MomentHyouRec& b,
                       std::string_view nameA, std::string_view nameB, std::string_view title,
                       int kado) {
    if (kado != 1 && kado != 2)
        throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                           "隅角部の補正: 隅角部 " + std::to_string(kado) + " はありません");
    const double e1 = d.FutsuriaiBunpaiA(kado - 1);
    const double e2 = d.FutsuriaiBunpaiB(kado - 1);
    // Derived factors add up to 1 (e2 = 1 - e1); the cleared 0 and 0 mean the
    // explanation that derives them has not run in this report.
    if (std::abs(e1 + e2 - 1.0) > 0.0015)
        throw RuntimeError(
            ErrorKind::InvalidArgument,
            "隅角部 " + std::to_string(kado) + " の補正: 分配率が求められていません（e1 = " +
                data::formatFixed(e1, 3) + "、e2 = " + data::formatFixed(e2, 3) + "）");
    const double h1 = e1 * 0.5, h2 = e2 * 0.5;
    const auto rnd = [&](double v) { return data::Cal_Marume(d, v, d.MomentTani, 0); };
    const auto fm = [&](double v) { return FormatKeta(8, d.KetaMoment, v); };
    const int n = d.MomentBunkatsu;

    tableHead(d, r, title, e1, e2, nameA, nameB);
    for (int p = n + 1; p >= 1; --p) {
        auto& aI = a.Ten(p, 1);
        auto& aIII = a.Ten(p, 3);
        auto& bI = b.Ten(p, 1);
        auto& bIII = b.Ten(p, 3);
        auto& aI2 = a.Ten(p, 4).MY;
        auto& aIII2 = a.Ten(p, 5).MY;
        auto& bI2 = b.Ten(p, 4).MY;
        auto& bIII2 = b.Ten(p, 5).MY;
        const double dM = rnd(std::abs(aIII.MY - bIII.MY));
        const double d1 = rnd(e1 * dM), d2 = rnd(e2 * dM);
        const double c1 = rnd(h1 * dM), c2 = rnd(h2 * dM);
        // The wall with the larger corner moment gives, the other takes.
        const double s = aIII.MY >= bIII.MY ? 1.0 : -1.0;
        aI2 = rnd(aI.MY - s * c1);
        bI2 = rnd(bI.MY + s * c2);
        aIII2 = rnd(aIII.MY - s * d1);
        bIII2 = rnd(bIII.MY + s * d2);

        r.block("M不N1.pfm");
        r.field(8, 7, d.KetaMoment, dM);
        r.field(15, std::to_string(p) + "  ");
        r.field(16, std::to_string(p) + "' ");
        r.field(2, fm(aI.MY));
        r.field(3, fm(aIII.MY));
        r.field(4, fm(bIII.MY));
        r.field(5, fm(bI.MY));
        r.field(11, fm(aI2));
        r.field(6, fm(-s * c1));
        r.field(7, fm(-s * d1));
        r.field(12, fm(aIII2));
        r.field(13, fm(bIII2));
        r.field(9, fm(s * d2));
        r.field(10, fm(s * c2));
        r.field(14, fm(bI2));
    }
    r.endTableHeader();

    tableHead(d, r, std::string(title) + "－修正後のモーメント", e1, e2, nameA, nameB);
    for (int p = n + 1; p >= 1; --p) {
        const double aI = a.Ten(p, 1).MY, aIII = a.Ten(p, 3).MY;
        const double bI = b.Ten(p, 1).MY, bIII = b.Ten(p, 3).MY;
        auto& aI2 = a.Ten(p, 4).MY;
        auto& aIII2 = a.Ten(p, 5).MY;
        auto& bI2 = b.Ten(p, 4).MY;
        auto& bIII2 = b.Ten(p, 5).MY;
        // The span moment keeps at least its uncorrected magnitude.
        if (std::abs(aI) > std::abs(aI2)) aI2 = aI;
        if (std::abs(bI) > std::abs(bI2)) bI2 = bI;
        if (d.FutsuriaiHoseiSw == FutsuriaiHoseiKbn::Uchi) {
            if ((aIII > 0 && bIII < 0) || (aIII < 0 && bIII > 0)) {
                aIII2 = aIII;
                bIII2 = bIII;
            } else if (aIII >= 0 && bIII >= 0) {
                if (std::abs(aIII) > std::abs(aIII2)) aIII2 = aIII;
                if (std::abs(bIII) > std::abs(bIII2)) bIII2 = bIII;
            } else {
                const double m = std::abs(aIII) > std::abs(bIII) ? aIII : bIII;
                aIII2 = m;
                bIII2 = m;
            }
        }
        r.block("M不N2.pfm");
        r.field(0, std::to_string(p) + "' ");
        r.field(1, fm(aI2));
        r.field(2, fm(aIII2));
        r.field(4, fm(bIII2));
        r.field(3, fm(bI2));
    }
    r.endTableHeader();
}

}  // namespace zuv::moments
