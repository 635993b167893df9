#include "moments/corner_correction.h"

#include <cmath>
#include <string>

#include "data/number_text.h"
#include "platform/runtime_error.h"

namespace zuv::moments {

using namespace data::codes;

namespace {

using data::FormatKeta;

// The moment lines the correction changes, as the explanation and the tables
// name them: Ⅰ the centre line of each wall, Ⅲ its edge line at the corner.
// (They are lines of the plates, not axes: the formulas are those of the
// walls A and B.)
constexpr const char* kLineI = "Ⅰ";
constexpr const char* kLineIII = "Ⅲ";

std::string f63(double v) { return FormatKeta(6, 3, v); }

// A distribution factor in the head of the explanation's correction table:
// the value both corners share, or the front corner's and the rear corner's
// in the order of their derivations above ("e1 = 0.333、0.497").
std::string factorText(const char* name, double front, double rear) {
    std::string t = std::string(name) + " = " + data::Format(front, "0.000");
    if (data::Format(rear, "0.000") != data::Format(front, "0.000"))
        t += "、" + data::Format(rear, "0.000");
    return t;
}

void formulaBlock(const DesignData& d, ReportFile& r, const CornerFactors& f) {
    r.block(d.FutsuriaiHoseiSw == FutsuriaiHoseiKbn::Tsuujou ? "M補正式1.pfm" : "M補正式2.pfm");
    r.field(51, kLineI);
    r.field(53, kLineIII);
    r.field(2, f63(f.e1));
    r.field(3, f63(f.e2));
    // h1 = e1/2 and h2 = e2/2 as the correction takes them: four decimals,
    // so that h1·ΔM printed gives the shares of the span line (0.1665, not
    // 0.167, for e1 = 0.333).
    r.field(4, FormatKeta(6, 4, f.e1 * 0.5));
    r.field(5, FormatKeta(6, 4, f.e2 * 0.5));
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

// The head of a table of one corner: `header` the header template ("M不F.pfm"
// over the correction, "M不F2.pfm" over the corrected moments), `lineI` and
// `lineIII` the names of the lines its columns hold ("Ⅰ", "Ⅲ" or the
// corrected "Ⅰ'", "Ⅲ'").
void tableHead(ReportFile& r, std::string_view title, const char* header, const char* lineI,
               const char* lineIII, double e1, double e2, std::string_view nameA,
               std::string_view nameB) {
    r.pageBlock("3行.pfm");
    r.field(1, title);
    r.tableHeader(header);
    r.block(header);
    r.field(80, std::string("A(") + lineI + ")");
    r.field(81, std::string("A(") + lineIII + ")");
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

FutsuriaiBunpai Cal_FutsuriaiBunpai(const DesignData& d) {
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

void Set_FutsuriaiBunpai(DesignData& d, const FutsuriaiBunpai& b) {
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
    r.field(51, kLineI);
    r.field(53, kLineIII);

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
    r.field(80, std::string("A(") + kLineI + ")");
    r.field(81, std::string("A(") + kLineIII + ")");
    r.field(10, d.HekiName(0));
    r.field(11, d.HekiName(4));
    r.field(20, factorText("e1", b.corner[0].e1, b.corner[1].e1));
    r.field(30, factorText("e2", b.corner[0].e2, b.corner[1].e2));
    r.block("M補正表.pfm");
    r.endTableHeader();
}

FutsuriaiHyou Cal_FutsuriaiHyou(const DesignData& d, const MomentHyouRec& a, const MomentHyouRec& b,
                                KadoKbn kado) {
    const int no = static_cast<int>(kado);
    if (kado != KadoKbn::Mae && kado != KadoKbn::Ushiro)
        throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                           "隅角部の補正: 隅角部 " + std::to_string(no) + " はありません");
    FutsuriaiHyou h;
    h.kado = kado;
    h.e1 = d.FutsuriaiBunpaiA(no - 1);
    h.e2 = d.FutsuriaiBunpaiB(no - 1);
    // Derived factors add up to 1 (e2 = 1 - e1); the cleared 0 and 0 mean the
    // explanation that derives them has not run in this report.
    if (std::abs(h.e1 + h.e2 - 1.0) > 0.0015)
        throw RuntimeError(
            ErrorKind::InvalidArgument,
            "隅角部 " + std::to_string(no) + " の補正: 分配率が求められていません（e1 = " +
                data::formatFixed(h.e1, 3) + "、e2 = " + data::formatFixed(h.e2, 3) + "）");
    const double h1 = h.e1 * 0.5, h2 = h.e2 * 0.5;
    const auto rnd = [&](double v) { return data::Cal_Marume(d, v, d.MomentTani, 0); };
    for (int p = d.MomentBunkatsu + 1; p >= 1; --p) {
        FutsuriaiTen t;
        t.p = p;
        t.aI = a.Ten(p, 1).MY;
        t.aIII = a.Ten(p, 3).MY;
        t.bI = b.Ten(p, 1).MY;
        t.bIII = b.Ten(p, 3).MY;
        t.dM = rnd(std::abs(t.aIII - t.bIII));
        t.d1 = rnd(h.e1 * t.dM);
        t.d2 = rnd(h.e2 * t.dM);
        t.c1 = rnd(h1 * t.dM);
        t.c2 = rnd(h2 * t.dM);
        // The wall with the larger corner moment gives, the other takes.
        t.s = t.aIII >= t.bIII ? 1.0 : -1.0;
        auto& c = t.corrected;
        c.aI = rnd(t.aI - t.s * t.c1);
        c.bI = rnd(t.bI + t.s * t.c2);
        c.aIII = rnd(t.aIII - t.s * t.d1);
        c.bIII = rnd(t.bIII + t.s * t.d2);

        auto& f = t.adopted;
        f = c;
        // The span moment keeps at least its uncorrected magnitude.
        if (std::abs(t.aI) > std::abs(f.aI)) f.aI = t.aI;
        if (std::abs(t.bI) > std::abs(f.bI)) f.bI = t.bI;
        if (d.FutsuriaiHoseiSw == FutsuriaiHoseiKbn::Uchi) {
            if ((t.aIII > 0 && t.bIII < 0) || (t.aIII < 0 && t.bIII > 0)) {
                f.aIII = t.aIII;
                f.bIII = t.bIII;
            } else if (t.aIII >= 0 && t.bIII >= 0) {
                if (std::abs(t.aIII) > std::abs(f.aIII)) f.aIII = t.aIII;
                if (std::abs(t.bIII) > std::abs(f.bIII)) f.bIII = t.bIII;
            } else {
                const double m = std::abs(t.aIII) > std::abs(t.bIII) ? t.aIII : t.bIII;
                f.aIII = m;
                f.bIII = m;
            }
        }
        h.rows.push_back(t);
    }
    return h;
}

void Set_FutsuriaiHyou(const FutsuriaiHyou& h, MomentHyouRec& a, MomentHyouRec& b) {
    for (const FutsuriaiTen& t : h.rows) {
        a.Ten(t.p, 4).MY = t.adopted.aI;
        a.Ten(t.p, 5).MY = t.adopted.aIII;
        b.Ten(t.p, 4).MY = t.adopted.bI;
        b.Ten(t.p, 5).MY = t.adopted.bIII;
    }
}

void Out_FutsuriaiHyou(const DesignData& d, ReportFile& r, const FutsuriaiHyou& h,
                       std::string_view nameA, std::string_view nameB, std::string_view title) {
    const auto fm = [&](double v) { return FormatKeta(8, d.KetaMoment, v); };
    tableHead(r, title, "M不F.pfm", kLineI, kLineIII, h.e1, h.e2, nameA, nameB);
    for (const FutsuriaiTen& t : h.rows) {
        const auto& c = t.corrected;
        r.block("M不N1.pfm");
        // ΔM printed with its sign, A(Ⅲ) − B(Ⅲ): the shares then follow from
        // one rule whichever wall has the larger corner moment (ΔA = −e1·ΔM,
        // ΔB = e2·ΔM), where |ΔM| needed the rule turned round for
        // A(Ⅲ) < B(Ⅲ).
        r.field(8, 7, d.KetaMoment, t.s * t.dM);
        r.field(15, std::to_string(t.p) + "  ");
        r.field(16, std::to_string(t.p) + "' ");
        r.field(2, fm(t.aI));
        r.field(3, fm(t.aIII));
        r.field(4, fm(t.bIII));
        r.field(5, fm(t.bI));
        r.field(11, fm(c.aI));
        r.field(6, fm(-t.s * t.c1));
        r.field(7, fm(-t.s * t.d1));
        r.field(12, fm(c.aIII));
        r.field(13, fm(c.bIII));
        r.field(9, fm(t.s * t.d2));
        r.field(10, fm(t.s * t.c2));
        r.field(14, fm(c.bI));
    }
    r.endTableHeader();

    tableHead(r, std::string(title) + "－修正後のモーメント", "M不F2.pfm", "Ⅰ'", "Ⅲ'", h.e1, h.e2,
              nameA, nameB);
    for (const FutsuriaiTen& t : h.rows) {
        r.block("M不N2.pfm");
        r.field(0, std::to_string(t.p) + "' ");
        r.field(1, fm(t.adopted.aI));
        r.field(2, fm(t.adopted.aIII));
        r.field(4, fm(t.adopted.bIII));
        r.field(3, fm(t.adopted.bI));
    }
    r.endTableHeader();
}

}  // namespace zuv::moments
