/*
 * Builds the moment tables of one plate panel from the plate-coefficient cases held in DesignData,
 * combines them and prints them to the report. For each load part, Get_LambdaKeisu finds the case
 * or pair of cases for the edge ratio λ. Cal_BanKeisu then turns their coefficients into
 * coefficients and moments, interpolating between two λ rows and, for a four-edge plate taken from
 * the four-division table, spreading five points onto six or eight divisions. Cal_MomentGoukei
 * adds a part's table into a sum, and Cal_MomentSaiyou and Cal_MomentSaiyou12 keep the governing
 * values of candidate tables. Each table has an Out_ routine that prints it through printRows.
 */
#include "moments/panel_moment.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "data/khyo_table.h"
#include "data/number_text.h"
#include "data/numeric.h"
#include "platform/bounded_array.h"
#include "platform/runtime_error.h"

namespace zuv::moments {

using namespace data::codes;

namespace {

// Edge ratios of the coefficient table: 0.3, 0.4, 0.5, 0.75, 1.0 .. 5.0.
constexpr const auto& kLambdaHyou = data::kKhyoLambda;
// find looks only at case numbers 1..200 of KhyoTable.
constexpr int kLastCase = 200;
// Two distances of λ (on the 0.01 grid) to its neighbouring table values
// that differ by less than this are the same distance.
constexpr double kTieTolerance = 1e-9;

// Index 0 is unused; only lines Ⅰ..Ⅲ are printed here.
const char* const kLineName[] = {"", "Ⅰ", "Ⅱ", "Ⅲ"};

// Coefficient index of MX (component 0) or MY (1) at line l, point p.
int coefIndex(int component, int line, int point) {
    return component * 27 + (line - 1) * 9 + point;
}

// Component 0 is MX and any other value is MY; the same rule holds for the coefficient accessor.
double& moment(data::MomentTenRec& c, int component) { return component == 0 ? c.MX : c.MY; }
double moment(const data::MomentTenRec& c, int component) { return component == 0 ? c.MX : c.MY; }
double& coefficient(data::MomentTenRec& c, int component) {
    return component == 0 ? c.KeisuuX : c.KeisuuY;
}

std::string formatMoment(const DesignData& d, double v) {
    return data::FormatKeta(8, d.KetaMoment, v);
}

// Rows of the provisional sum and adoption tables: per line Ⅰ..Ⅲ, point N
// down to 1, the line's name on its first row. With `second` the values of
// the second table follow each value of the first when they are not zero.
void printRows(const DesignData& d, ReportFile& report, int n, const MomentHyouRec& a,
               const MomentHyouRec* second, bool blankName) {
    for (int line = 1; line <= 3; ++line) {
        for (int p = n; p >= 1; --p) {
            // Point 1 is the last row of a line, so it is emitted with closingBlock rather than
            // block.
            if (p == 1)
                report.closingBlock("M仮集計B.pfm");
            else
                report.block("M仮集計B.pfm");
            // The line name is printed only on the first row (p == n); the other rows get an empty
            // name or two spaces, by blankName.
            report.field(10, p == n ? kLineName[line] : (blankName ? "" : "  "));
            report.field(20, std::to_string(p));
            const auto& ca = a.Ten(p, line);
            report.field(1, formatMoment(d, ca.MX));
            // A second-table value is printed only above 0.0001 in magnitude, so the zeros left by
            // adoption print nothing.
            if (second && std::abs(second->Ten(p, line).MX) > 0.0001)
                report.field(3, formatMoment(d, second->Ten(p, line).MX) + ",");
            report.field(2, formatMoment(d, ca.MY));
            if (second && std::abs(second->Ten(p, line).MY) > 0.0001)
                report.field(4, formatMoment(d, second->Ten(p, line).MY) + ",");
        }
    }
    // Ends the table header after every row has been emitted.
    report.endTableHeader();
}

}  // namespace

int lambdaListLength(int khyoKbn, int shihenKeisan) {
    switch (khyoKbn) {
        case 1:
        case 2: return 21;
        case 3: return 13;
        case 4:
        // Four-edge types use the 21-value list only when ShihenKeisan is 3 or 5; otherwise they
        // get 13, which Get_LambdaKeisu turns into a type-3 lookup.
        case 5: return (shihenKeisan == 3 || shihenKeisan == 5) ? 21 : 13;
        default: return 0;
    }
}

double lambdaListValue(int i) { return checkedAt(kLambdaHyou, i); }

int khyoKbnOfPlate(BanKbn kind, int momentBunkatsu) {
    switch (kind) {
        case BanKbn::Sanpen:
        // Six divisions or fewer take the six-division table, so 8 divisions give type 2.
        case BanKbn::Kakuheki: return momentBunkatsu <= 6 ? 1 : 2;
        case BanKbn::Shihen4: return 3;
        case BanKbn::Shihen: return momentBunkatsu <= 6 ? 4 : 5;
    }
    // Reached only for a kind outside the enum; 0 gives an empty λ list in lambdaListLength.
    return 0;
}

std::string_view plateName(int khyoKbn) {
    switch (khyoKbn) {
        case 1: return "三辺固定一辺自由版(六等分)";
        case 2: return "三辺固定一辺自由版(八等分)";
        case 3: return "四辺固定版(四等分)";
        case 4: return "四辺固定版(六等分)";
        case 5: return "四辺固定版(八等分)";
        default: return "";
    }
}

int gridPoints(const DesignData& d, BanKbn kind) {
    return kind == BanKbn::Shihen4 ? 5 : d.MomentBunkatsu + 1;
}

void clearTable(MomentHyouRec& t) {
    for (data::MomentTenRec& p : t.Ten) {
        // Every item of a grid point (a new item does not compile here
        // until it is cleared too).
        auto& [yobi1, keisuuX, keisuuY, yobi4, mx, my, mei] = p;
        yobi1 = keisuuX = keisuuY = yobi4 = mx = my = 0;
        // Labels are cleared as well as the numbers, so no label of an earlier load case stays in
        // the table.
        for (std::string& label : mei) label.clear();
    }
}

KajuuBunkai Cal_KajuuBunkai(double p1, double p2) {
    // Both ends below 0.001 in magnitude count as no load, for example 0.0004 and -0.0002.
    if (std::abs(p1) < 0.001 && std::abs(p2) < 0.001) return {BunkaiNone, 0, 0};
    // Equal ends give a uniform load only: P1 = P2 = 10 gives uni 10 and tri 0.
    if (std::abs(p2 - p1) < 0.001) return {BunkaiUniform, 0, p1};
    // A zero P1 gives a triangle only: P1 = 0, P2 = 20 gives tri 20.
    if (std::abs(p1) < 0.001) return {BunkaiTriangle, p2, 0};
    // For example P1 = 10, P2 = 30 gives tri 20 and uni 10, while P1 = 30, P2 = 10 gives tri -20
    // and uni 30.
    return {BunkaiBoth, p2 - p1, p1};
}

LambdaKeisu Get_LambdaKeisu(const DesignData& d, double lambda, int khyoKbn, int bunpuKbn,
                            LambdaKeisu kept) {
    // The results are written into the copy `kept`, so any index that find does not set keeps its
    // value from the caller.
    double& lambda1 = kept.lambda1;
    double& lambda2 = kept.lambda2;
    const int n = lambdaListLength(khyoKbn, d.ShihenKeisan);
    // An unknown table type returns `kept` unchanged.
    if (n == 0) return kept;
    if (khyoKbn == 4 || khyoKbn == 5) {
        // The type changed here is also the type that find matches below.
        if (n == 13) khyoKbn = 3;  // four-division cases, spread by Cal_BanKeisu
    }
    const auto t = [](int i) { return kLambdaHyou[static_cast<std::size_t>(i)]; };
    // λ outside the list is clamped, so both rows are the same table value and Cal_BanKeisu does
    // not interpolate.
    if (lambda < t(1)) {
        lambda1 = lambda2 = t(1);
    } else if (lambda > t(n)) {
        lambda1 = lambda2 = t(n);
    } else {
        for (int i = 1; i <= n; ++i) {
            // λ is a multiple of 0.01: a difference below the tolerance is
            // the table value itself.
            if (std::abs(lambda - t(i)) < kTieTolerance) {
                lambda1 = lambda2 = t(i);
                break;
            }
            // Only a λ strictly between two values gets here; a λ equal to a value was caught
            // above.
            if (i < n && t(i) < lambda && lambda < t(i + 1)) {
                if (d.LambdaKeisuu == LambdaKeisuuKbn::Kinji) {
                    const double below = lambda - t(i);
                    const double above = t(i + 1) - lambda;
                    // λ is a multiple of 0.01 and so is every list value: a
                    // difference of the distances within the tolerance is a tie.
                    lambda1 = lambda2 = (below < above - kTieTolerance) ? t(i) : t(i + 1);
                } else {
                    // Interpolation mode keeps both neighbours, for example 0.5 and 0.75 for λ =
                    // 0.62.
                    lambda1 = t(i);
                    lambda2 = t(i + 1);
                }
                break;
            }
        }
    }
    // Takes the first case that matches type, λ (within 1e-10) and load kind; with no match idx is
    // left as it came in.
    const auto find = [&](double lam, int& idx) {
        for (int j = 1; j <= kLastCase; ++j) {
            const auto& c = d.KhyoTable(j);
            if (c.No == khyoKbn && std::abs(c.Lambda - lam) < 1e-10 && c.Kind == bunpuKbn) {
                idx = j;
                return;
            }
        }
    };
    // When λ1 equals λ2, both lookups give the same case.
    find(lambda1, kept.idx1);
    find(lambda2, kept.idx2);
    return kept;
}

MomentHyouRec Cal_BanKeisu(const DesignData& d, BanKbn kind, double lambda, double lambda1,
                           double lambda2, int idx1, int idx2, double factor, int khyoKbn) {
    MomentHyouRec w{};
    const auto& k1 = d.KhyoTable(idx1).K;
    const auto& k2 = d.KhyoTable(idx2).K;
    const auto toMoment = [&](double c) {
        return data::Cal_Marume(d, c * factor, d.MomentTani, 0);
    };
    for (int line = 1; line <= 3; ++line) {
        for (int p = 1; p <= 9; ++p) {
            auto& cell = w.Ten(p, line);
            for (int comp = 0; comp <= 1; ++comp) {
                const int i = coefIndex(comp, line, p);
                double c = k1(i);
                // With one row the coefficient is used as tabulated; only an interpolated
                // coefficient is rounded to 0.0001.
                if (lambda1 != lambda2) {
                    // Straight line between the two tabulated edge ratios.
                    const double c1 = k1(i), c2 = k2(i);
                    // For example c1 = 0.0400 at λ1 = 0.4 and c2 = 0.0500 at λ2 = 0.5 give 0.0450
                    // at λ = 0.45.
                    c = c1 + (c2 - c1) * (lambda - lambda1) / (lambda2 - lambda1);
                    c = data::Cal_Marume(d, c, 0.0001, 0);
                }
                coefficient(cell, comp) = c;
                moment(cell, comp) = toMoment(c);
            }
        }
    }
    // Only a Shihen plate under HokanRyouhou or HokanShihen is spread; every other table is
    // returned as computed.
    if (kind != BanKbn::Shihen || (d.ShihenKeisan != ShihenKeisanKbn::HokanRyouhou &&
                                   d.ShihenKeisan != ShihenKeisanKbn::HokanShihen))
        return w;

    // The four-edge plate was calculated from the quarter points of the
    // four-division table: spread the five values onto the plate's divisions.
    const auto round4 = [&](double c) { return data::Cal_Marume(d, c, 0.0001, 0); };
    for (int comp = 0; comp <= 1; ++comp) {
        for (int line = 1; line <= 3; ++line) {
            std::array<double, 6> c{};
            // The five quarter-point values are copied first, because set overwrites points 2..5
            // that later steps still read.
            for (int p = 1; p <= 5; ++p) c[p] = coefficient(w.Ten(p, line), comp);
            const auto set = [&](int p, double v) { coefficient(w.Ten(p, line), comp) = v; };
            // Six divisions put the quarter points at 0, 1.5, 3, 4.5 and 6 divisions, so point 2
            // lies 2/3 of the way from c1 to c2 and point 3 1/3 past c2; eight divisions put them
            // on the even points, and each odd point is a midpoint.
            if (khyoKbn == 4) {
                set(1, c[1]);
                set(2, round4(c[1] + (c[2] - c[1]) * 2.0 / 3.0));
                set(3, round4(c[2] + (c[3] - c[2]) * 1.0 / 3.0));
                set(4, c[3]);
                set(5, round4(c[3] + (c[4] - c[3]) * 2.0 / 3.0));
                set(6, round4(c[4] + (c[5] - c[4]) * 1.0 / 3.0));
                set(7, c[5]);
            } else {
                set(1, c[1]);
                set(2, round4((c[1] + c[2]) / 2.0));
                set(3, c[2]);
                set(4, round4((c[2] + c[3]) / 2.0));
                set(5, c[3]);
                set(6, round4((c[3] + c[4]) / 2.0));
                set(7, c[4]);
                set(8, round4((c[4] + c[5]) / 2.0));
                set(9, c[5]);
            }
            // The moments are recomputed from the spread coefficients over the plate's points.
            for (int p = 1; p <= d.MomentBunkatsu + 1; ++p) {
                auto& cell = w.Ten(p, line);
                moment(cell, comp) = toMoment(coefficient(cell, comp));
            }
        }
    }
    return w;
}

void Cal_MomentGoukei(const DesignData& d, BanKbn kind, MomentHyouRec& sum,
                      const MomentHyouRec& part) {
    const int n = gridPoints(d, kind);
    for (int line = 1; line <= 3; ++line) {
        for (int p = n; p >= 1; --p) {
            auto& s = sum.Ten(p, line);
            const auto& q = part.Ten(p, line);
            // Each sum is rounded again after the addition.
            s.MX = data::Cal_Marume(d, q.MX + s.MX, d.MomentTani, 0);
            s.MY = data::Cal_Marume(d, q.MY + s.MY, d.MomentTani, 0);
        }
    }
}

void Out_MomentGoukei(const DesignData& d, ReportFile& r, BanKbn kind, const MomentHyouRec& sum,
                      int lines) {
    const int n = gridPoints(d, kind);
    // The opening block's template is named by its line count, for example "3行.pfm" for 3.
    const std::string tpl = std::to_string(lines) + "行.pfm";
    // A Shihen4 sum goes on the current page; every other kind starts a new page.
    if (kind == BanKbn::Shihen4)
        r.block(tpl);
    else
        r.pageBlock(tpl);
    r.block("1行.pfm");
    r.field(0, "          (i)+(ii)の合計");
    r.tableHeader("M仮集計H.pfm");
    r.block("M仮集計H.pfm");
    printRows(d, r, n, sum, nullptr, false);
}

void Cal_MomentSaiyou(const DesignData& d, BanKbn kind, MomentHyouRec& a, MomentHyouRec& b) {
    const int n = gridPoints(d, kind);
    for (int line = 1; line <= 3; ++line) {
        for (int p = n; p >= 1; --p) {
            auto& ca = a.Ten(p, line);
            auto& cb = b.Ten(p, line);
            for (int comp = 0; comp <= 1; ++comp) {
                const double va = moment(ca, comp);
                const double vb = moment(cb, comp);
                const int lab = comp + 1;
                // Opposite signs govern opposite faces, so a and b each keep their own value and
                // label.
                if ((va > 0 && vb < 0) || (va < 0 && vb > 0)) continue;  // both govern a face
                // Ties go to b: a = -12 and b = -15 leave a = -15 with b's label; a = 0 and b = 5
                // give a = 5.
                if (std::abs(vb) >= std::abs(va)) {
                    moment(ca, comp) = vb;
                    ca.Mei(lab) = cb.Mei(lab);
                }
                // Apart from opposite signs, b is cleared whichever value was kept.
                moment(cb, comp) = 0;
                cb.Mei(lab).clear();
            }
        }
    }
}

void Out_MomentSaiyou(const DesignData& d, ReportFile& r, BanKbn kind, const MomentHyouRec& a,
                      const MomentHyouRec& b, int lines) {
    r.pageBlock(std::to_string(lines) + "行.pfm");
    r.field(0, kind == BanKbn::Shihen4 ? "その１とその２を比較した採用値"
                                       : "三辺固定一辺自由版と四辺固定版を比較した採用値");
    r.tableHeader("M仮集計H.pfm");
    r.block("M仮集計H.pfm");
    printRows(d, r, gridPoints(d, kind), a, &b, true);
}

void Cal_MomentSaiyou12(const DesignData& d, BanKbn kind, MomentHyouRec& a, MomentHyouRec& b,
                        const MomentHyouRec& c, const MomentHyouRec& e) {
    const int n = gridPoints(d, kind);
    for (int line = 1; line <= 3; ++line) {
        for (int p = n; p >= 1; --p) {
            for (int comp = 0; comp <= 1; ++comp) {
                const int lab = comp + 1;
                // Read every candidate before a or b is written: a and b are
                // themselves candidates.
                const std::array<const data::MomentTenRec*, 4> cand = {
                    &a.Ten(p, line), &b.Ten(p, line), &c.Ten(p, line), &e.Ten(p, line)};
                const data::Kyokuchi largest =
                    data::Get_Max4(4, moment(*cand[0], comp), moment(*cand[1], comp),
                                   moment(*cand[2], comp), moment(*cand[3], comp));
                const data::Kyokuchi smallest =
                    data::Get_Min4(4, moment(*cand[0], comp), moment(*cand[1], comp),
                                   moment(*cand[2], comp), moment(*cand[3], comp));
                // The indices are 1-based into cand, and 0 means that no candidate qualified.
                const int imx = largest.index, imn = smallest.index;
                const double mx = largest.value, mn = smallest.value;
                const std::string labMax = imx > 0 ? cand[imx - 1]->Mei(lab) : std::string();
                const std::string labMin = imn > 0 ? cand[imn - 1]->Mei(lab) : std::string();
                auto& ca = a.Ten(p, line);
                auto& cb = b.Ten(p, line);
                double va = 0, vb = 0;
                std::string la, lb;
                // For candidates 5, -3, 8 and 0, a takes -3 with b's old label and b takes 8 with
                // c's label.
                if (imx > 0 && imn > 0) {
                    va = mn, la = labMin;
                    vb = mx, lb = labMax;
                } else if (imx > 0) {
                    va = mx, la = labMax;
                } else if (imn > 0) {
                    va = mn, la = labMin;
                }
                // Both a and b are written in every case, so a value with no qualifying candidate
                // clears both.
                moment(ca, comp) = va;
                ca.Mei(lab) = la;
                moment(cb, comp) = vb;
                cb.Mei(lab) = lb;
            }
        }
    }
}

void Out_MomentSaiyou12(const DesignData& d, ReportFile& r, BanKbn kind, const MomentHyouRec& a,
                        const MomentHyouRec& b, int lines) {
    // Its opening block has one line more than that of Out_MomentSaiyou.
    r.pageBlock(std::to_string(lines + 1) + "行.pfm");
    r.field(1, "その１とその２を比較した採用値");
    r.tableHeader("M仮集計H.pfm");
    r.block("M仮集計H.pfm");
    printRows(d, r, gridPoints(d, kind), a, &b, true);
}

void Set_GuukakuMoment(const DesignData& d, const MomentHyouRec& src, MomentHyouRec& dst) {
    // The copy is made only with a single room in the Chokkaku direction and the Okikae setting;
    // otherwise dst is unchanged.
    if (d.Shitsusuu(ShitsusuuIchi::Chokkaku) > 1 ||
        d.FutsuriaiHoseiSw2 != FutsuriaiHosei2Kbn::Okikae)
        return;
    for (int p = 1; p <= d.MomentBunkatsu + 1; ++p) {
        // Only MY and its label (Mei(2)) are copied; MX of line Ⅰ stays.
        dst.Ten(p, 1).MY = src.Ten(p, 4).MY;
        dst.Ten(p, 1).Mei(2) = src.Ten(p, 4).Mei(2);
    }
}

}  // namespace zuv::moments
