#include "loads/partition_pullout.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "data/number_text.h"

namespace zuv::loads {

using data::DesignData;
using data::FormatKeta;
using data::ReportFile;
using data::TeibanKajuuRec;
using namespace data::codes;

namespace {

// Largest |Chi| over the span ends of the rooms 1..n (from -1).
double largestEnd(const TeibanKajuuRec& rec, int n) {
    double v = -1.0;
    for (int i = 1; i <= n; ++i)
        for (int k = 0; k <= 1; ++k) v = std::max(v, std::fabs(rec.Ten(i).Chi(k)));
    return v;
}

// Largest |Chi(0) + Chi(1)| over the rooms and the first room reaching it.
double largestSum(const TeibanKajuuRec& rec, int n, int& room) {
    double v = -1.0;
    room = 1;
    for (int i = 1; i <= n; ++i) {
        const double s = std::fabs(rec.Ten(i).Chi(0) + rec.Ten(i).Chi(1));
        if (s > v) {
            v = s;
            room = i;
        }
    }
    return v;
}

// The record that governs among three candidate values: the first when it is
// at least both others, else the larger of the other two, the earlier one on
// a tie between them.
int governingOfThree(double a, double b, double c) {
    if (a >= b && a >= c) return 0;
    return b >= c ? 1 : 2;
}

// The bottom-slab load of the slab pull-out: Shou the value at the
// land-side end of the governing room (or the governing value), Haba at the
// sea-side end, DaiGawa 3 when the quay wall's earthquake record governs,
// else 1.
void slabPullOutLoad(const DesignData& d, NukedashiTeiban& w) {
    w.Shou = w.Haba = 0.0;
    w.DaiGawa = 1;
    const int nStd = d.Shitsusuu(ShitsusuuIchi::Chokkaku),
              nHead = d.Shitsusuu(ShitsusuuIchi::Heiko);
    const bool largestDown = d.NukedashiKajuuSw == NukedashiKajuuKbn::Saidai;
    const auto endsOf = [&](const TeibanKajuuRec& rec, int room) {
        w.Haba = std::fabs(rec.Ten(room).Chi(0));
        w.Shou = std::fabs(rec.Ten(room).Chi(1));
    };
    if (d.Kouzou == KouzouKbn::Keisengan) {
        // Downward parts 1 and 2 of the ultimate state, part 1 of the earthquake.
        const TeibanKajuuRec* recs[3] = {
            &d.TeibanKajuu(TeibanSekkeiKiroku(JoutaiKbn::Syuukyoku, SekkeiKajuuBu::Shita1)),
            &d.TeibanKajuu(TeibanSekkeiKiroku(JoutaiKbn::Syuukyoku, SekkeiKajuuBu::Shita2)),
            &d.TeibanKajuu(TeibanSekkeiKiroku(JoutaiKbn::Jishin, SekkeiKajuuBu::Shita1))};
        int g;
        if (largestDown) {
            double v[3];
            for (int i = 0; i < 3; ++i) v[i] = largestEnd(*recs[i], nStd);
            g = governingOfThree(v[0], v[1], v[2]);
            w.Shou = w.Haba = v[g];
        } else {
            double v[3];
            int room[3];
            for (int i = 0; i < 3; ++i) v[i] = largestSum(*recs[i], nStd, room[i]);
            g = governingOfThree(v[0], v[1], v[2]);
            endsOf(*recs[g], room[g]);
        }
        w.DaiGawa = g == 2 ? 3 : 1;
        return;
    }
    // Downward parts 1 and 2 of the ultimate state, both directions.
    constexpr int down1 = TeibanSekkeiKiroku(JoutaiKbn::Syuukyoku, SekkeiKajuuBu::Shita1);
    constexpr int down2 = TeibanSekkeiKiroku(JoutaiKbn::Syuukyoku, SekkeiKajuuBu::Shita2);
    const TeibanKajuuRec& s23 = d.TeibanKajuu(down1);
    const TeibanKajuuRec& s24 = d.TeibanKajuu(down2);
    const TeibanKajuuRec& h23 = d.TeibanKajuuTei(down1);
    const TeibanKajuuRec& h24 = d.TeibanKajuuTei(down2);
    const bool head = d.Teitou == TeitouKbn::Teitou;
    if (largestDown) {
        const double a = largestEnd(s23, nStd), b = largestEnd(s24, nStd);
        double v = a > b ? a : b;
        if (head) {
            const double ha = largestEnd(h23, nHead), hb = largestEnd(h24, nHead);
            if (ha > hb && ha > v)
                v = ha;
            else if (hb > v)
                v = hb;
        }
        w.Shou = w.Haba = v;
    } else {
        int ra, rb;
        const double a = largestSum(s23, nStd, ra), b = largestSum(s24, nStd, rb);
        if (a > b)
            endsOf(s23, ra);
        else
            endsOf(s24, rb);
        if (head) {
            int hra, hrb;
            const double ha = largestSum(h23, nHead, hra), hb = largestSum(h24, nHead, hrb);
            const double cur = w.Haba + w.Shou;
            if (ha > cur && ha > hb)
                endsOf(h23, hra);
            else if (hb > cur)
                endsOf(h24, hrb);
        }
    }
}

// The side walls whose loads the partitions of a direction take, by the
// candidate slot 0..3 (0 and 1 internal pressure, 2 and 3 with the dynamic
// water pressure).
int slotWall(int direction, int slot) {
    static const int walls[2][4] = {{2, 1, 2, 1}, {3, 0, 0, 3}};
    return walls[direction - 1][slot];
}

// Lengths to 0.001 m and loads to the load unit, and their report texts.
double round3(const DesignData& d, double v) { return data::Cal_Marume(d, v, 0.001, 0); }
double roundLoad(const DesignData& d, double v) { return data::Cal_Marume(d, v, d.KajuuTani, 0); }
std::string f3(double v) { return FormatKeta(8, 3, v); }
std::string fLoad(const DesignData& d, double v) { return FormatKeta(8, d.KetaKajuu, v); }

void writeSideWallPullOut(ReportFile& report, const DesignData& d, const NukedashiSokuheki& p,
                          int dir) {
    report.block("2行.pfm");
    report.field(1, dir == 1 ? "       1) 法線直角方向隔壁と法線平行方向側壁"
                             : "       2) 法線平行方向隔壁と法線直角方向側壁");
    if (!p.kabeAri) {
        report.block("1行.pfm");
        report.field(0, "          この方向の隔壁は無い");
        return;
    }
    report.block("k2-3-6-a1.pfm");
    report.field(0, f3(p.s1));
    report.field(1, f3(p.s2));
    report.field(2, f3(p.L));
    report.block("抜壁Td.pfm");
    report.line("01 " + fLoad(d, p.ws));
    report.field(2, 7, 3, p.L);
    report.field(3, fLoad(d, p.T));
}

// The bottom-slab load of the slab pull-out as the report states it: the
// mean of the two end values, or the one value when they agree.
void slabPullOutIntensity(const DesignData& d, NukedashiTeiban& t) {
    t.heikin = std::fabs(t.Shou - t.Haba) >= 0.001;
    t.w = t.heikin ? roundLoad(d, (t.Haba + t.Shou) / 2) : t.Shou;
}

// The slab panel of the pull-out: the acting width LX, the span LY, and
// which direction's partitions lie on the panel's long side.
void pullOutPanel(const DesignData& d, NukedashiTeiban& t) {
    const auto& S = d.Sunpou;
    const auto r3 = [&](double v) { return round3(d, v); };
    // The slab panel: the largest span along the face line (A) and across it
    // (B, with the other span B2).
    const double A = S(SunpouIchi::SpanHashiHeiko) >= S(SunpouIchi::SpanNakaHeiko)
                         ? S(SunpouIchi::SpanHashiHeiko)
                         : S(SunpouIchi::SpanNakaHeiko);
    const double endAcross = S(SunpouIchi::SpanZenChokkaku) >= S(SunpouIchi::SpanKouChokkaku)
                                 ? S(SunpouIchi::SpanZenChokkaku)
                                 : S(SunpouIchi::SpanKouChokkaku);
    double B, B2;
    if (S(SunpouIchi::SpanNakaChokkaku) > S(SunpouIchi::SpanZenChokkaku) &&
        S(SunpouIchi::SpanNakaChokkaku) > S(SunpouIchi::SpanKouChokkaku)) {
        B = S(SunpouIchi::SpanNakaChokkaku);
        B2 = endAcross;
    } else {
        B = endAcross;
        B2 = S(SunpouIchi::SpanNakaChokkaku);
    }
    // LX from the two spans (a, b) beside the partition.
    const auto fromTwo = [&t](double lx, double a, double b) {
        t.LX = lx;
        t.LXKara = {a, b};
    };
    if (B > A) {
        t.LY = B;
        t.longSide = {false, true, false};
        const int n = d.Shitsusuu(ShitsusuuIchi::Heiko);
        if (d.NukedashiHaba == NukedashiHabaKbn::Saidai || n == 1) {
            t.LX = A;
        } else if (n == 2) {
            fromTwo(A, A, A);
        } else if (n == 3 ||
                   S(SunpouIchi::SpanHashiHeiko) + 0.0001 >= S(SunpouIchi::SpanNakaHeiko)) {
            fromTwo(r3((S(SunpouIchi::SpanNakaHeiko) + S(SunpouIchi::SpanHashiHeiko)) / 2),
                    S(SunpouIchi::SpanHashiHeiko), S(SunpouIchi::SpanNakaHeiko));
        } else {
            fromTwo(S(SunpouIchi::SpanNakaHeiko), S(SunpouIchi::SpanNakaHeiko),
                    S(SunpouIchi::SpanNakaHeiko));
        }
    } else {
        t.LY = A;
        t.longSide = {false, false, true};
        const int n = d.Shitsusuu(ShitsusuuIchi::Chokkaku);
        if (d.NukedashiHaba == NukedashiHabaKbn::Saidai || n == 1) {
            t.LX = B;
        } else if (n == 2) {
            const double lx = r3((B + B2) / 2);
            fromTwo(lx, lx, lx);
        } else if (n == 3 ||
                   S(SunpouIchi::SpanZenChokkaku) + 0.0001 >= S(SunpouIchi::SpanNakaChokkaku) ||
                   S(SunpouIchi::SpanKouChokkaku) + 0.0001 > S(SunpouIchi::SpanNakaChokkaku)) {
            fromTwo(r3((B + B2) / 2), B, B2);
        } else {
            fromTwo(B, S(SunpouIchi::SpanNakaChokkaku), S(SunpouIchi::SpanNakaChokkaku));
        }
    }
}

// The pull-out of the partition walls of one direction from the bottom slab.
double slabPullOut(const DesignData& d, const NukedashiTeiban& t, int dir) {
    if (t.longSide[static_cast<std::size_t>(dir)]) {
        // The long side of the panel takes the trapezoid of the 45-degree
        // distribution from the rooms on both sides.
        return roundLoad(d, t.w * t.LX * (1 - t.LX * t.LX / 3 / t.LY / t.LY));
    }
    // The short side takes the triangle.
    return roundLoad(d, t.w * t.LX * 2 / 3);
}

void writeSlabIntensity(ReportFile& report, const DesignData& d, const NukedashiTeiban& t) {
    if (t.heikin) {
        report.block("k2-3-6-c2.pfm");
        report.field(0, fLoad(d, t.Shou));
        report.field(1, fLoad(d, t.Haba));
        report.field(2, fLoad(d, t.w));
    } else {
        report.block("k2-3-6-c1.pfm");
        report.field(0, fLoad(d, t.w));
    }
}

void writeSlabPullOut(ReportFile& report, const DesignData& d, const NukedashiTeiban& t) {
    const auto m1 = [&](const char* name, double v) {
        report.block("m1.pfm");
        report.field(0, name);
        report.field(1, 6, 3, v);
    };
    if (t.LXKara) {
        report.block("m2.pfm");
        report.field(0, "LX");
        report.field(1, 6, 3, t.LX);
        report.field(2, 6, 3, t.LXKara->first);
        report.field(3, 6, 3, t.LXKara->second);
    } else {
        m1("LX", t.LX);
    }
    m1("LY", t.LY);
    report.block("1行.pfm");
    for (int dir = 1; dir <= 2; ++dir) {
        const auto k = static_cast<std::size_t>(dir);
        report.block("1行.pfm");
        report.field(
            0, dir == 1 ? "       1) 法線直角方向隔壁と底版" : "       2) 法線平行方向隔壁と底版");
        if (!t.kabeAri[k]) {
            report.block("1行.pfm");
            report.field(0, "          この方向の隔壁は無い");
            continue;
        }
        const std::string label = "P" + std::to_string(dir);
        if (t.longSide[k]) {
            report.block("k2-3-6-c3.pfm");
            report.field(0, label);
            report.field(3, f3(t.LX));
            report.field(4, fLoad(d, t.w));
            report.field(5, fLoad(d, t.T[k]));
            report.field(6, f3(t.LY));
        } else {
            report.block("k2-3-6-c4.pfm");
            report.field(0, label);
            report.field(2, fLoad(d, t.w));
            report.field(3, f3(t.LX));
            report.field(4, fLoad(d, t.T[k]));
        }
    }
}

}  // namespace

NukedashiSokuheki Cal_NukedashiSokuheki(DesignData& d, NaiatsuKeisanKbn method,
                                        const PullOutServices& sv, int dir, bool dynamic) {
    NukedashiSokuheki p;
    const auto& S = d.Sunpou;
    const int n = d.Shitsusuu(dir);
    if (n < 2) return p;
    p.kabeAri = true;
    // The two spans beside the partition that carries the most.
    double& s1 = p.s1;
    double& s2 = p.s2;
    if (dir == 1) {
        s1 = n == 2 ? S(SunpouIchi::SpanHashiHeiko)
                    : (n == 3 ? S(SunpouIchi::SpanHashiHeiko)
                              : (S(SunpouIchi::SpanHashiHeiko) >= S(SunpouIchi::SpanNakaHeiko)
                                     ? S(SunpouIchi::SpanHashiHeiko)
                                     : S(SunpouIchi::SpanNakaHeiko)));
        s2 = n == 2 ? S(SunpouIchi::SpanHashiHeiko) : S(SunpouIchi::SpanNakaHeiko);
    } else {
        const double endSpan = S(SunpouIchi::SpanZenChokkaku) >= S(SunpouIchi::SpanKouChokkaku)
                                   ? S(SunpouIchi::SpanZenChokkaku)
                                   : S(SunpouIchi::SpanKouChokkaku);
        if (n == 2) {
            s1 = s2 = endSpan;
        } else if (n == 3) {
            s1 = endSpan;
            s2 = S(SunpouIchi::SpanNakaChokkaku);
        } else {
            s1 = (S(SunpouIchi::SpanNakaChokkaku) > S(SunpouIchi::SpanZenChokkaku) &&
                  S(SunpouIchi::SpanNakaChokkaku) > S(SunpouIchi::SpanKouChokkaku))
                     ? S(SunpouIchi::SpanNakaChokkaku)
                     : endSpan;
            s2 = S(SunpouIchi::SpanNakaChokkaku);
        }
    }
    // The spans go to their work slots and the width L to the pull-out work
    // before the derivations: the derivations place their check level at L/2
    // above the slab.
    d.KajuuWork(KajuuWorkIchi::NukedashiSpan1) = s1;
    d.KajuuWork(KajuuWorkIchi::NukedashiSpan2) = s2;
    p.L = round3(d, (s1 + s2) / 2);
    d.NukedashiWork.Dai = p.L;
    const double F = sv.frontLevel(d, 1, 0);

    // Candidate intensities at the check level, each read right after
    // its derivation. Only the cases derived take part.
    double c[4] = {0, 0, 0, 0};
    bool derived[4] = {false, false, false, false};
    const auto inner = [&](int slot) {
        sv.innerLoads(d, slotWall(dir, slot), method, F);
        c[slot] = d.SokuhekiNaiatsu6(0).Nukedashi;
        derived[slot] = true;
    };
    const auto dyn = [&](int slot) {
        sv.dynamicLoads(d, slotWall(dir, slot), F);
        c[slot] = d.SokuhekiNaiatsu6(0).Nukedashi;
        derived[slot] = true;
    };
    if (dir == 1 || d.Teitou == TeitouKbn::Teitou) inner(0);
    inner(1);
    if (dynamic) {
        if (dir == 1) {
            if (d.DousuiatsuKentouSw(2) == SwKbn::On) dyn(2);
            if (d.DousuiatsuKentouSw(1) == SwKbn::On) dyn(3);
        } else {
            if (d.Teitou == TeitouKbn::Teitou && d.DousuiatsuKentouSw(3) == SwKbn::On) dyn(3);
            if (d.DousuiatsuKentouSw(0) == SwKbn::On) dyn(2);
        }
    }
    int gov = -1;
    for (int slot = 0; slot < 4; ++slot)
        if (derived[slot] && (gov < 0 || c[slot] > c[gov])) gov = slot;

    // The governing case once more, so that the records hold it for the
    // figure.
    p.kind = gov <= 1 ? sv.innerLoads(d, slotWall(dir, gov), method, F)
                      : sv.dynamicLoads(d, slotWall(dir, gov), F);
    p.ws = d.SokuhekiNaiatsu6(0).Nukedashi;
    p.T = roundLoad(d, p.L * p.ws);
    p.kbn = gov >= 2 ? 3 : 1;
    return p;
}

void Set_NukedashiSokuheki(DesignData& d, const NukedashiSokuheki& p, int dir) {
    if (p.kabeAri) d.KajuuWork(KajuuWorkIchi::NukedashiTd) = p.T;
    d.NukedashiKajuu(2 * dir - 1).Td = p.T;
    d.NukedashiKajuu(2 * dir - 1).Kbn = p.kbn;
}

NukedashiTeiban Cal_NukedashiTeiban(const DesignData& d) {
    NukedashiTeiban t;
    slabPullOutLoad(d, t);
    slabPullOutIntensity(d, t);
    pullOutPanel(d, t);
    for (std::size_t dir = 1; dir <= 2; ++dir) {
        t.kabeAri[dir] = d.Shitsusuu(static_cast<int>(dir)) >= 2;
        if (t.kabeAri[dir]) t.T[dir] = slabPullOut(d, t, static_cast<int>(dir));
    }
    return t;
}

void Set_NukedashiTeiban(DesignData& d, const NukedashiTeiban& t) {
    d.NukedashiWork.Shou = t.Shou;
    d.NukedashiWork.Haba = t.Haba;
    d.NukedashiWork.DaiGawa = t.DaiGawa;
    d.KajuuWork(KajuuWorkIchi::NukedashiW) = t.w;
    d.KajuuWork(KajuuWorkIchi::NukedashiLX) = t.LX;
    d.KajuuWork(KajuuWorkIchi::NukedashiLY) = t.LY;
    for (int dir = 1; dir <= 2; ++dir) {
        d.NukedashiKajuu(2 * dir).Td = t.T[static_cast<std::size_t>(dir)];
        d.NukedashiKajuu(2 * dir).Kbn = t.DaiGawa;
    }
}

void Out_NukedashiKajuu(DesignData& d, NaiatsuKeisanKbn method, ReportFile& report,
                        const PullOutServices& sv) {
    // 1. The section heading.
    report.pageBlock("1行.pfm");
    if (d.Shitsusuu(ShitsusuuIchi::Chokkaku) > 1 || d.Shitsusuu(ShitsusuuIchi::Heiko) > 1) {
        report.block("1行.pfm");
        report.field(0, "   a) 隔壁と側壁の抜け出し");
    }
    report.block("2行.pfm");
    report.field(0, "    側壁の抜け出しに対しては、単位長さあたりの荷重として、側壁の");
    report.field(1,
                 d.NukedashiIchi != NukedashiIchiKbn::Chuushin
                     ? "    設計の際に求めた合成荷重の底版中心線からL/2の位置の荷重強度を用いる。"
                     : "    設計の際に求めた合成荷重の最大荷重強度を用いる。");

    // 2. Partition walls and side walls, one direction after the other: the
    // figure draws the governing case the records hold right after it.
    const bool dynamic = d.Kijun2007Sw == KijunKbn::H19 &&
                         d.SekkeiHouhou == SekkeiHouhouKbn::Genkai && d.SekkeiShindo > 0.000001;
    for (int dir = 1; dir <= 2; ++dir) {
        const NukedashiSokuheki p = Cal_NukedashiSokuheki(d, method, sv, dir, dynamic);
        Set_NukedashiSokuheki(d, p, dir);
        writeSideWallPullOut(report, d, p, dir);
        if (p.kabeAri) sv.combinedLoadFigure(d, report, dir, 1, p.kind);
    }

    // 3. Partition walls and bottom slab.
    const NukedashiTeiban t = Cal_NukedashiTeiban(d);
    Set_NukedashiTeiban(d, t);
    report.pageBlock("2行.pfm");
    writeSlabIntensity(report, d, t);
    sv.planFigure(d, report);
    writeSlabPullOut(report, d, t);
}

}  // namespace zuv::loads
