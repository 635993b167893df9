#include "moments/panel_section.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "data/figure_file.h"
#include "data/number_text.h"
#include "platform/runtime_error.h"

namespace zuv::moments {

using namespace data::codes;

namespace {

using data::FigureFile;
using data::FormatKeta;

const char* const kLineName[] = {"", "Ⅰ", "Ⅱ", "Ⅲ"};

// A load arrow of the panel figure (heads 25 and 10).
void arrow(FigureFile& f, double x1, double y1, double x2, double y2) {
    f.Write_ZuY(x1, y1, x2, y2, 25, 10, 1);
}

// What the panel figure shows of one plate.
struct PanelZu {
    BanKbn kind = BanKbn::Sanpen;  // plate kind
    int div = 4;                   // divisions of the grid
    double lx = 0, ly = 0;         // spans (m)
    double p1 = 0, p2 = 0;         // loads at the two edges (kN/m2)
    double uni = 0, tri = 0;       // the uniform and the triangular part
    int bunkai = 0;                // which parts the load splits into (Bunkai...)
};

// The panel figure: the total load (when it has both parts) "＝" the uniform
// part "＋" the triangular part, then the spans and the grid of the plate
// with its line names and point numbers.
void drawPanel(const DesignData& d, FigureFile& f, const PanelZu& z) {
    const int div = z.div, bunkai = z.bunkai;
    const double lx = z.lx, ly = z.ly, p1 = z.p1, p2 = z.p2, uni = z.uni, tri = z.tri;
    double x = 2000;
    const double y = 0;
    const double yt = y + 100;                // edge of P1
    const double yb = y + 100.0 * div + 100;  // edge of P2
    const double ym = y + 150 + 50.0 * div;   // middle of the span
    double s = 1;
    if (std::abs(p1) >= std::abs(p2) && std::abs(p1) > 0)
        s = data::Cal_Marume(d, 300 / std::abs(p1), 0.01, 0);
    else if (std::abs(p2) > 0)
        s = data::Cal_Marume(d, 300 / std::abs(p2), 0.01, 0);
    const double a = std::abs(p1) * s, b = std::abs(p2) * s;
    const double u = std::abs(uni) * s, t = std::abs(tri) * s;
    const auto load = [&](double v) { return FormatKeta(8, d.KetaKajuu, v); };
    const auto totalArrow = [&](double len, double x1, double y1, double x2, double y2) {
        if (len < 10)
            f.Write_ZuL(x1, y1, x2, y2, data::kZuStyleSolid);
        else
            arrow(f, x1, y1, x2, y2);
    };

    if (bunkai == BunkaiBoth) {
        if (p1 >= 0 && p2 >= 0) {
            const double xb = x + 300;
            f.Write_ZuL(xb, yt, xb, yb);
            totalArrow(a, xb - a, yt, xb, yt);
            totalArrow(b, xb - b, yb, xb, yb);
            f.Write_ZuL(xb - a, yt, xb - b, yb);
            f.Write_ZuK(x + 25, yt, data::kZuText50, "P1=" + load(p1));
            f.Write_ZuK(x + 25, yb + 60, data::kZuText50, "P2=" + load(p2));
        } else {
            f.Write_ZuL(x, yt, x, yb);
            totalArrow(a, x + a, yt, x, yt);
            totalArrow(b, x + b, yb, x, yb);
            f.Write_ZuL(x + a, yt, x + b, yb);
            f.Write_ZuK(x, yt, data::kZuText50, "P1=" + load(p1));
            f.Write_ZuK(x, yb + 60, data::kZuText50, "P2=" + load(p2));
        }
        f.Write_ZuK(x + 350, ym, data::kZuText95, "＝");
    }
    x += 500;

    const bool hasUni = bunkai == BunkaiUniform || bunkai == BunkaiBoth;
    const bool hasTri = bunkai == BunkaiTriangle || bunkai == BunkaiBoth;
    if (hasUni) {
        f.Write_ZuL(x, yt, x, yb);
        f.Write_ZuL(x + u, yt, x + u, yb);
        if (uni > 0) {
            arrow(f, x, yt, x + u, yt);
            arrow(f, x, yb, x + u, yb);
            f.Write_ZuK(x + u - 200, yb + 60, data::kZuText50, load(uni));
        } else {
            arrow(f, x + u, yt, x, yt);
            arrow(f, x + u, yb, x, yb);
            f.Write_ZuK(x, yb + 60, data::kZuText50, load(uni));
        }
        if (bunkai == BunkaiBoth) f.Write_ZuK(x + u + 50, ym, data::kZuText95, "＋");
    }
    x += (hasUni ? u : 0) + 200;

    if (hasTri) {
        // The triangle peaks at the edge of P1 on a four-edge plate and at the
        // edge of P2 on a three-edge plate.
        const bool four = z.kind == BanKbn::Shihen4 || z.kind == BanKbn::Shihen;
        const double e = four ? yt : yb;
        const double fEdge = four ? yb : yt;
        const double ty = four ? yt : yb + 60;
        if (tri > 0) {
            f.Write_ZuL(x + t, yt, x + t, yb);
            arrow(f, x, e, x + t, e);
            f.Write_ZuL(x, e, x + t, fEdge);
            f.Write_ZuK(x + t - 200, ty, data::kZuText50, load(tri));
        } else {
            f.Write_ZuL(x, yt, x, yb);
            arrow(f, x + t, e, x, e);
            f.Write_ZuL(x + t, e, x, fEdge);
            f.Write_ZuK(x, ty, data::kZuText50, load(tri));
        }
    }
    const double g = x + (hasTri ? t : 0) + 200;

    f.Write_ZuK(g + 600, y + 225 + 50.0 * div, data::kZuText50V, "LX=" + FormatKeta(7, 3, lx));
    f.Write_ZuY(g + 525, y + 100, g + 525, yb, 25, 10, 2);
    f.Write_ZuK(g + 175, y + 50, data::kZuText50, "LY=" + FormatKeta(7, 3, ly));
    f.Write_ZuY(g + 100, y + 75, g + 500, y + 75, 25, 10, 2);
    const char* const across[] = {"Ⅲ", "Ⅱ", "Ⅰ", "Ⅱ", "Ⅲ"};
    for (int k = 0; k <= 4; ++k)
        f.Write_ZuK(g + 50 + 100.0 * k, y + 250 + 100.0 * div, data::kZuText95, across[k]);
    for (int i = 0; i <= div; ++i)
        f.Write_ZuK(g, y + 150 + 100.0 * i, data::kZuText95, std::to_string(div + 1 - i));
    for (int j = 0; j < div; ++j)
        for (int k = 0; k <= 3; ++k)
            f.Write_ZuQ(g + 100 + 100.0 * k, y + 100 + 100.0 * j, g + 200 + 100.0 * k,
                        y + 200 + 100.0 * j);
}

// Case numbers of one load part; a case the table lacks is an error.
LambdaKeisu lookUp(const DesignData& d, double lambda, int khyoKbn, int bunpuKbn,
                   LambdaKeisu kept) {
    kept.idx1 = 0;
    kept.idx2 = 0;
    const LambdaKeisu k = Get_LambdaKeisu(d, lambda, khyoKbn, bunpuKbn, kept);
    if (k.idx1 == 0 || k.idx2 == 0) {
        throw RuntimeError(
            ErrorKind::BadData,
            "Khyo.new: 版の係数がありません（" + std::string(plateName(khyoKbn)) +
                "、λ = " + data::formatFixed(k.idx1 == 0 ? k.lambda1 : k.lambda2, 2) +
                (bunpuKbn == 1 ? "、等分布荷重）" : "、三角形分布荷重）"));
    }
    return k;
}

// Foot coefficients of a cantilever of height L, fixed at point 1, under a
// load w uniform over its height (M = w·L²/2) and under a triangle w at the
// foot and 0 at the free top (M = w·L²/6), signed as the table's fixed-edge
// values.
constexpr double kCantileverUniform = -1.0 / 2.0;
constexpr double kCantileverTriangle = -1.0 / 6.0;

// The foot MX of lines Ⅰ and Ⅱ of one part of a three-edge plate lower than
// the table: the larger of the tabulated value and the cantilever's. Returns
// the tabulated foot moments (index 0 line Ⅰ, 1 line Ⅱ).
std::array<double, 2> takeCantileverFoot(const DesignData& d, BanMomentPart& part,
                                         double coefficient) {
    std::array<double, 2> tabulated{};
    for (int line = 1; line <= 2; ++line) {
        auto& c = part.table.Ten(1, line);
        tabulated[static_cast<std::size_t>(line - 1)] = c.MX;
        if (std::abs(coefficient) <= std::abs(c.KeisuuX)) continue;
        c.KeisuuX = coefficient;
        c.MX = data::Cal_Marume(d, coefficient * part.factor, d.MomentTani, 0);
    }
    return tabulated;
}

void partSection(const DesignData& d, ReportFile& r, const BanMoment& m,
                 const BanMomentPart& part) {
    r.block("M帳票2.pfm");
    r.field(1, 8, d.KetaKajuu, part.w);
    r.field(40, 6, 3, m.span);
    r.field(50, m.spanIsLY ? "(LY)" : "(LX)");
    r.field(5, 8, d.KetaKajuu, part.factor);
    Out_MomentHyou(d, r, m.kind, part.table);
}

}  // namespace

void Out_MomentHyou(const DesignData& d, ReportFile& r, BanKbn kind, const MomentHyouRec& w) {
    const int n = gridPoints(d, kind);
    r.tableHeader("M表H.pfm");
    r.block("M表H.pfm");
    r.field(4, "  X");
    r.field(5, " MX");
    r.field(6, "  Y");
    r.field(7, " MY");
    for (int line = 1; line <= 3; ++line) {
        for (int p = n; p >= 1; --p) {
            if (p == 1) {
                r.comment("↓データ行(フッター指定)");
                r.closingBlock("M表B.pfm");
            } else {
                r.comment("↓データ行(通常)");
                r.block("M表B.pfm");
            }
            const auto& c = w.Ten(p, line);
            r.field(0, p == n ? kLineName[line] : "  ");
            r.field(1, std::to_string(p));
            r.field(2, 8, 4, c.KeisuuX);
            r.field(3, 8, d.KetaMoment, c.MX);
            r.field(4, 8, 4, c.KeisuuY);
            r.field(5, 8, d.KetaMoment, c.MY);
        }
    }
    r.endTableHeader();
}

BanMoment Cal_BanMoment(const DesignData& d, BanKbn kind, double lx, double ly, double p1,
                        double p2, std::string_view label) {
    BanMoment m;
    m.kind = kind;
    m.lx = lx;
    m.ly = ly;
    m.p1 = p1;
    m.p2 = p2;
    m.khyoKbn = khyoKbnOfPlate(kind, d.MomentBunkatsu);
    // A four-edge plate of 6 or 8 divisions comes from its own table
    // (ShihenKeisan 3, 5) or from the four-division one spread (2, 4); under
    // any other code the quarter-point values would land on the wrong points.
    if (kind == BanKbn::Shihen && (d.ShihenKeisan < ShihenKeisanKbn::HokanRyouhou ||
                                   d.ShihenKeisan > ShihenKeisanKbn::KeisanShihen))
        throw RuntimeError(ErrorKind::BadData,
                           "四辺固定版の計算方法 ShihenKeisan = " + std::to_string(d.ShihenKeisan) +
                               " は使えません（2 から 5）");

    // The triangle of a three-edge plate vanishes at the edge of P1 (its free
    // edge) and that of a four-edge plate at the edge of P2, as in the table.
    const bool three = kind == BanKbn::Sanpen || kind == BanKbn::Kakuheki;
    const KajuuBunkai split = three ? Cal_KajuuBunkai(p1, p2) : Cal_KajuuBunkai(p2, p1);
    m.bunkai = split.kind;
    m.tri = split.tri;
    m.uni = split.uni;
    if (m.bunkai == BunkaiNone) return m;

    // A plate without extent has no edge ratio and no moments; a table of
    // zeros must not pass for its result.
    if (!(lx > 0) || !(ly > 0))
        throw RuntimeError(ErrorKind::DivisionByZero,
                           std::string(plateName(m.khyoKbn)) +
                               ": スパンが正ではありません（LX = " + data::formatFixed(lx, 3) +
                               " m、LY = " + data::formatFixed(ly, 3) + " m）");
    m.lambda = data::Cal_Marume(d, lx / ly, 0.01, 0);
    LambdaKeisu lk = Get_LambdaKeisu(d, m.lambda, m.khyoKbn, BunpuKbn::Touhen);
    m.lambda1 = lk.lambda1;
    m.lambda2 = lk.lambda2;
    m.div = kind == BanKbn::Shihen4 ? 4 : d.MomentBunkatsu;
    m.spanIsLY = ly < lx;
    m.span = m.spanIsLY ? ly : lx;
    // λ is on the 0.01 grid: below the first table value by a whole step.
    m.cantileverFoot = three && m.lambda < lambdaListValue(1) - 0.005;

    // Each part: its coefficients at λ, times w·L². Below the table the foot
    // of the two parts as the 0.30 case gives it is summed beside them.
    std::array<double, 2> tabulatedFoot{};
    const auto part = [&](double w, int bunpuKbn, BanMomentPart& out) {
        lk = lookUp(d, m.lambda, m.khyoKbn, bunpuKbn, lk);
        out.w = w;
        out.factor = data::Cal_Marume(d, w * m.span * m.span, d.MomentTani, 0);
        out.table = Cal_BanKeisu(d, kind, m.lambda, lk.lambda1, lk.lambda2, lk.idx1, lk.idx2,
                                 out.factor, m.khyoKbn);
        if (!m.cantileverFoot) return;
        const auto foot = takeCantileverFoot(
            d, out, bunpuKbn == BunpuKbn::Touhen ? kCantileverUniform : kCantileverTriangle);
        for (std::size_t i = 0; i < 2; ++i)
            tabulatedFoot[i] = data::Cal_Marume(d, foot[i] + tabulatedFoot[i], d.MomentTani, 0);
    };
    if (m.bunkai == BunkaiUniform || m.bunkai == BunkaiBoth) {
        part(m.uni, BunpuKbn::Touhen, m.uniform);
        m.total = m.uniform.table;
    }
    if (m.bunkai == BunkaiTriangle || m.bunkai == BunkaiBoth) {
        part(m.tri, BunpuKbn::Sankaku, m.triangle);
        m.total = m.triangle.table;
        if (m.bunkai == BunkaiBoth) Cal_MomentGoukei(d, kind, m.total, m.uniform.table);
    }
    // Parts of opposite sign: each part's cantilever is the larger, but their
    // sum may be the smaller; the foot keeps the larger sum.
    if (m.cantileverFoot)
        for (int line = 1; line <= 2; ++line) {
            double& mx = m.total.Ten(1, line).MX;
            const double tabulated = tabulatedFoot[static_cast<std::size_t>(line - 1)];
            if (std::abs(tabulated) > std::abs(mx)) mx = tabulated;
        }

    for (int line = 1; line <= 5; ++line)
        for (int p = 1; p <= 9; ++p) {
            m.total.Ten(p, line).Mei(1) = std::string(label);
            m.total.Ten(p, line).Mei(2) = std::string(label);
        }
    return m;
}

void Set_BanMoment(DesignData& d, const BanMoment& m) { d.BanMomentWork(0) = m.total; }

void Write_BanMoment(DesignData& d, ReportFile& r, const BanMoment& m) {
    if (m.bunkai == BunkaiNone) return;
    {
        const std::string name = "KM" + std::to_string(d.ZuNo) + ".pzk";
        FigureFile fig(r, "$0", m.lambda1 != m.lambda2 ? "M帳票3.pfm" : "M帳票1.pfm", name,
                       "  モーメント計算", 9);
        data::Increment_ZuNo(d.ZuNo);
        r.field(0, plateName(m.khyoKbn));
        r.field(1, 8, d.KetaKajuu, m.p1);
        r.field(2, 8, d.KetaKajuu, m.p2);
        r.field(3, 6, 3, m.lx);
        r.field(4, 6, 3, m.ly);
        r.field(5, 5, 2, m.lambda);
        r.field(6, 5, 2, m.lambda1);
        r.field(7, 5, 2, m.lambda2);
        drawPanel(d, fig,
                  {.kind = m.kind,
                   .div = m.div,
                   .lx = m.lx,
                   .ly = m.ly,
                   .p1 = m.p1,
                   .p2 = m.p2,
                   .uni = m.uni,
                   .tri = m.tri,
                   .bunkai = m.bunkai});
        fig.Write_ZuClose();
    }
    if (m.cantileverFoot) {
        r.block("1行.pfm");
        r.field(0, "      λが" + data::formatFixed(lambdaListValue(1), 2) +
                       "未満のため、点1のMX(Ⅰ,Ⅱ)は片持ばりの値(係数 -1/2、-1/6)との"
                       "大きい方を採用する｡");
    }

    if (m.bunkai == BunkaiUniform || m.bunkai == BunkaiBoth) {
        r.block("2行.pfm");
        r.field(1, m.bunkai == BunkaiUniform ? "         等分布荷重による断面力"
                                             : "         (i)等分布荷重による断面力");
        partSection(d, r, m, m.uniform);
    }
    if (m.bunkai == BunkaiTriangle || m.bunkai == BunkaiBoth) {
        if (m.bunkai == BunkaiTriangle) {
            r.block("2行.pfm");
            r.field(1, "         三角形分布荷重による断面力");
        } else {
            r.pageBlock("4行.pfm");
            r.field(3, "         (ii)三角形分布荷重による断面力");
        }
        partSection(d, r, m, m.triangle);
        if (m.bunkai == BunkaiBoth) Out_MomentGoukei(d, r, m.kind, m.total, 3);
    }
}

BanMoment Out_BanMoment(DesignData& d, ReportFile* report, BanKbn kind, double lx, double ly,
                        double p1, double p2, std::string_view label) {
    BanMoment m = Cal_BanMoment(d, kind, lx, ly, p1, p2, label);
    Set_BanMoment(d, m);
    if (report) Write_BanMoment(d, *report, m);
    return m;
}

void textBlock(ReportFile& r, bool page, std::string_view tpl, int firstField,
               std::initializer_list<std::string> texts) {
    if (page)
        r.pageBlock(tpl);
    else
        r.block(tpl);
    int f = firstField;
    for (const auto& t : texts) r.field(f++, t);
}

}  // namespace zuv::moments
