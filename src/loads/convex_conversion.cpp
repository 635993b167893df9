#include "loads/convex_conversion.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/codes.h"
#include "data/number_text.h"
#include "data/room_layout.h"
#include "loads/slab_load_points.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"

namespace zuv::loads {
using namespace data::codes;

using data::DesignData;
using data::FormatKeta;
using data::ReportFile;
using data::TeibanKajuuRec;

namespace {

// Texts of the convex cases. The third uses the half-width ideographic comma.
const char* const kTouhen = "凸部分の等分布荷重とする";
const char* const kIdou = "凸部分を近い方の作用点に振る";
const char* const kMushi = "凸部分を無視する";
const char* const kCrossTouhen = "凸部分は等分布荷重、反対側は三角形荷重とする";
const char* const kCrossIdou = "凸部分を近い方の作用点に振る、反対側は三角形荷重とする";
const char* const kCrossIdouEq = "凸部分の等分布荷重とする､反対側は三角形荷重とする";
const char* const kCrossMushi = "凸部分を無視する、両側で向きが逆の三角形荷重とする";
const char* const kBothTouhen = "凸部分は等分布荷重、反対側は左右を結ぶ台形荷重とする";
const char* const kBothIdou = "凸部分を近い方の作用点に振る、反対側は左右を結ぶ台形荷重とする";

enum class SpanClass { SameSign, LeftCrossing, RightCrossing, BothEnds };

// Where the break point lies: nearer the right end (L2 < L1), nearer the left
// end (L2 > L1) or in the middle. The lengths come from positions rounded to
// 0.001 m; only representation noise is taken as equal.
enum class Nearer { Right, Left, Middle };

struct Shape {
    double chi0 = 0, chi1 = 0;
    bool split = false;
    double moto0 = 0, moto1 = 0;
    double result = 0;
    // The end values of the upward shape (Chi) and of the downward one (Moto).
    void set(double c0, double c1, double m0, double m1) {
        chi0 = c0;
        chi1 = c1;
        moto0 = m0;
        moto1 = m1;
    }
};

// The sign of a value as the conversion blocks print it between two terms.
std::string signText(double v) { return v >= 0 ? " + " : " - "; }

// A load in parentheses when it is negative.
std::string bracketText(int decimals, double v) {
    const std::string t = FormatKeta(8, decimals, v);
    return v < 0 ? "(" + t + ")" : t;
}

// The one-line statement of the conversion applied.
void writeRuleText(ReportFile& r, const std::string& text) {
    r.block("1行.pfm");
    r.field(0, "      " + text);
}

// The first part of a span load with a break point: its end value, the sign
// and size of the break value, its length and area (fields 0 to 4).
void writeFirstPart(ReportFile& r, int KK, double wEnd, double wM, double length, double area) {
    r.field(0, 8, 3, wEnd);
    r.field(1, signText(wM));
    r.field(2, 8, 3, std::fabs(wM));
    r.field(3, 8, 3, length);
    r.field(4, 8, KK, area);
}

// The second part: the break value, the sign and size of its end value, its
// length and area, and the area of both parts (fields 5 to 10).
void writeSecondPart(ReportFile& r, int KK, double wM, double wEnd, double length, double area,
                     double total) {
    r.field(5, 8, 3, wM);
    r.field(6, signText(wEnd));
    r.field(7, 8, 3, std::fabs(wEnd));
    r.field(8, 8, 3, length);
    r.field(9, 8, KK, area);
    r.field(10, 8, KK, total);
}

// The trapezoid of equal area that keeps the end value `kept`: the other end
// w2 = 2A / L - kept (fields 11 to 15).
void writeEqualTrapezoid(ReportFile& r, int KK, double area, double span, double kept, double w2) {
    r.field(11, 8, KK, kept);
    r.field(12, bracketText(KK, area));
    r.field(13, 8, 3, span);
    r.field(14, bracketText(KK, kept));
    r.field(15, 8, KK, w2);
}

SpanClass classify(double wL, double wM, double wR) {
    if ((wL >= 0 && wM >= 0 && wR >= 0) || (wL <= 0 && wM <= 0 && wR <= 0))
        return SpanClass::SameSign;
    if ((wL < 0 && wM >= 0 && wR >= 0) || (wL > 0 && wM <= 0 && wR <= 0))
        return SpanClass::LeftCrossing;
    if ((wL < 0 && wM < 0 && wR >= 0) || (wL > 0 && wM > 0 && wR <= 0))
        return SpanClass::RightCrossing;
    return SpanClass::BothEnds;
}

// The convex value moved by option 2 as the shape's two end values: to the
// nearer end, or over the whole span when the break point lies in the middle.
std::pair<double, double> movedConvex(Nearer nearer, double wM) {
    switch (nearer) {
        case Nearer::Right: return {0.0, wM};
        case Nearer::Left: return {wM, 0.0};
        case Nearer::Middle: break;
    }
    return {wM, wM};
}

// One span with its break point strictly inside, as each case of the
// conversion reads it: the end and break values, the two part lengths and
// the whole, where the break point lies, the option and the report (none
// when only the numbers are wanted).
struct ConvexSpan {
    const DesignData& d;
    ReportFile* rep;
    int opt;  // TotsuShoriKbn
    double wL, wR, wM;
    double L1, L2, L;
    Nearer nearer;
    int KK;  // decimals of the loads
    double round(double v) const { return data::Cal_Marume(d, v, d.KajuuTani, 0); }
};

// Both ends and the break point on one side of zero, the break value the
// largest: the option decides.
Shape sameSignConvex(const ConvexSpan& c) {
    namespace T = data::TotsuShoriKbn;
    Shape s{c.wL, c.wR, false, 0, 0, 0};
    if (c.opt == T::Touhen) {
        s.chi0 = s.chi1 = c.wM;
        if (c.rep) writeRuleText(*c.rep, kTouhen);
    } else if (c.opt == T::Idou) {
        if (c.nearer == Nearer::Right)
            s.chi1 = c.wM;
        else if (c.nearer == Nearer::Left)
            s.chi0 = c.wM;
        else
            s.chi0 = s.chi1 = c.wM;
        if (c.rep) writeRuleText(*c.rep, c.nearer == Nearer::Middle ? kTouhen : kIdou);
    } else if (c.opt == T::Mushi) {
        if (c.rep) writeRuleText(*c.rep, kMushi);
    }
    return s;
}

// Both ends and the break point on one side of zero: the ordinary
// conversion of the two part areas of the broken line.
Shape sameSignOrdinary(const ConvexSpan& c) {
    const double wL = c.wL, wR = c.wR, wM = c.wM, L1 = c.L1, L2 = c.L2, L = c.L;
    const int KK = c.KK;
    Shape s{wL, wR, false, 0, 0, 0};
    double A2 = c.round((wR + wM) * L2 / 2), A1 = c.round((wM + wL) * L1 / 2), A = A1 + A2;
    if (c.d.GouseiKajuuKanzan == GouseiKanzanKbn::Daikei) {
        // Trapezoid of equal area keeping the larger end.
        const double wBig = std::fabs(wL) < std::fabs(wR) ? wR : wL;
        const double w2 = c.round(2 * A / L - wBig);
        if (std::fabs(wL) < std::fabs(wR))
            s.chi0 = w2;
        else
            s.chi1 = w2;
        if (c.rep) {
            c.rep->block("完底変1.pfm");
            writeFirstPart(*c.rep, KK, wL, wM, L1, A1);
            writeSecondPart(*c.rep, KK, wM, wR, L2, A2, A);
            writeEqualTrapezoid(*c.rep, KK, A, L, wBig, w2);
        }
    } else {
        const ToubunpuKanzanResult k =
            Cal_ToubunpuKanzan(c.d, {wR, wL, wM, L2, L1, L, A2, A1, A}, FugouHenka::Nashi);
        const double gov = k.governingLength, u = k.value;
        s.chi0 = s.chi1 = u;
        if (c.rep) {
            c.rep->block(!k.heikin ? "完底変3-A.pfm" : "完底変3-B.pfm");
            c.rep->field(70, 8, 3, gov);
            c.rep->field(71, 8, 3, L);
            writeFirstPart(*c.rep, KK, wL, wM, L1, A1);
            writeSecondPart(*c.rep, KK, wM, wR, L2, A2, A);
            c.rep->field(12, 8, KK, A);
            c.rep->field(13, 8, 3, L);
            c.rep->field(15, 8, KK, u);
        }
    }
    return s;
}

// The load changes sign between one end (the opposite side) and the break
// point, the break value the largest. The opposite side keeps its triangle,
// from its end value down to 0 at the other end, in every option; the convex
// part is shaped by the option. The upward shape goes to Chi, the downward
// to Moto.
Shape crossingConvex(const ConvexSpan& c, bool left) {
    namespace T = data::TotsuShoriKbn;
    const double wL = c.wL, wR = c.wR, wM = c.wM;
    Shape s{wL, wR, false, 0, 0, 0};
    const double tri0 = left ? wL : 0.0, tri1 = left ? 0.0 : wR;
    double cv0 = 0, cv1 = 0;  // the convex part's shape
    const char* text = nullptr;
    bool handled = true;
    if (c.opt == T::Touhen) {
        cv0 = cv1 = wM;
        text = kCrossTouhen;
    } else if (c.opt == T::Idou) {
        std::tie(cv0, cv1) = movedConvex(c.nearer, wM);
        text = c.nearer == Nearer::Middle ? kCrossIdouEq : kCrossIdou;
    } else if (c.opt == T::Mushi) {
        // Both ends keep their triangles, in opposite directions.
        if (wL >= 0) {
            s.set(wL, 0, 0, wR);
        } else {
            s.set(0, wR, wL, 0);
        }
        text = kCrossMushi;
        handled = false;
    } else {
        s.set(wL, wR, 0, 0);
        handled = false;
    }
    if (handled) {
        if (wM >= 0) {
            s.set(cv0, cv1, tri0, tri1);
        } else {
            s.set(tri0, tri1, cv0, cv1);
        }
    }
    s.split = true;
    if (text && c.rep) writeRuleText(*c.rep, text);
    return s;
}

// The sign changes between the left end and the break point: the left part
// counted as a triangle from wM to 0.
Shape leftCrossing(const ConvexSpan& c) {
    const double wL = c.wL, wR = c.wR, wM = c.wM, L1 = c.L1, L2 = c.L2, L = c.L;
    const int KK = c.KK;
    Shape s{wL, wR, false, 0, 0, 0};
    double A2 = c.round((wR + wM) * L2 / 2), A1 = c.round(L1 * wM / 2), A = A1 + A2;
    s.split = true;
    if (c.d.GouseiKajuuKanzan == GouseiKanzanKbn::Daikei) {
        const double w2 = c.round(2 * A / L - wR);
        if (wR > 0) {
            s.set(w2, wR, wL, 0);
        } else {
            s.set(wL, 0, w2, wR);
        }
        if (c.rep) {
            c.rep->block("完底変2.pfm");
            writeFirstPart(*c.rep, KK, 0, wM, L1, A1);
            writeSecondPart(*c.rep, KK, wM, wR, L2, A2, A);
            writeEqualTrapezoid(*c.rep, KK, A, L, wR, w2);
            c.rep->field(16, 8, KK, wL);
        }
    } else {
        const ToubunpuKanzanResult k =
            Cal_ToubunpuKanzan(c.d, {wR, wL, wM, L2, L1, L, A2, A1, A}, FugouHenka::Hidari);
        A1 = k.leftArea;
        A = k.area;
        const double z = k.zeroDistance, u = k.value;
        if (wR > 0) {
            s.chi0 = s.chi1 = u;
            s.moto0 = wL;
            s.moto1 = 0;
        } else {
            s.chi0 = wL;
            s.chi1 = 0;
            s.moto0 = s.moto1 = u;
        }
        s.result = -z;
        if (c.rep) {
            c.rep->block(!k.heikin ? "完底変3-A.pfm" : "完底変3-C.pfm");
            c.rep->field(70, 8, 3, L2);
            c.rep->field(71, 8, 3, L);
            c.rep->field(0, 8, 3, wM);
            c.rep->field(3, 8, 3, z);
            c.rep->field(4, 8, KK, A1);
            writeSecondPart(*c.rep, KK, wM, wR, L2, A2, A);
            c.rep->field(12, 8, KK, A);
            c.rep->field(13, 8, 3, L);
            c.rep->field(15, 8, KK, u);
            c.rep->block("完底変3-D.pfm");
            c.rep->field(16, 8, KK, wL);
        }
    }
    return s;
}

// The sign changes between the break point and the right end: the right
// part counted as a triangle from wM to 0.
Shape rightCrossing(const ConvexSpan& c) {
    const double wL = c.wL, wR = c.wR, wM = c.wM, L1 = c.L1, L2 = c.L2, L = c.L;
    const int KK = c.KK;
    Shape s{wL, wR, false, 0, 0, 0};
    double A2 = c.round(L2 * wM / 2), A1 = c.round((wM + wL) * L1 / 2), A = A1 + A2;
    s.split = true;
    if (c.d.GouseiKajuuKanzan == GouseiKanzanKbn::Daikei) {
        const double w2 = c.round(2 * A / L - wL);
        if (wL > 0) {
            s.set(wL, w2, 0, wR);
        } else {
            s.set(0, wR, wL, w2);
        }
        if (c.rep) {
            c.rep->block("完底変2.pfm");
            writeFirstPart(*c.rep, KK, wL, wM, L1, A1);
            writeSecondPart(*c.rep, KK, wM, 0.0, L2, A2, A);
            writeEqualTrapezoid(*c.rep, KK, A, L, wL, w2);
            c.rep->field(16, 8, KK, wR);
        }
    } else {
        const ToubunpuKanzanResult k =
            Cal_ToubunpuKanzan(c.d, {wR, wL, wM, L2, L1, L, A2, A1, A}, FugouHenka::Migi);
        A2 = k.rightArea;
        A = k.area;
        const double z = k.zeroDistance, u = k.value;
        if (wL > 0) {
            s.chi0 = s.chi1 = u;
            s.moto0 = 0;
            s.moto1 = wR;
        } else {
            s.chi0 = 0;
            s.chi1 = wR;
            s.moto0 = s.moto1 = u;
        }
        s.result = z;
        if (c.rep) {
            c.rep->block(!k.heikin ? "完底変3-A.pfm" : "完底変3-C.pfm");
            c.rep->field(70, 8, 3, L1);
            c.rep->field(71, 8, 3, L);
            c.rep->field(0, 8, 3, wM);
            c.rep->field(3, 8, 3, z);
            c.rep->field(4, 8, KK, A2);
            writeSecondPart(*c.rep, KK, wM, wL, L1, A1, A);
            c.rep->field(12, 8, KK, A);
            c.rep->field(13, 8, 3, L);
            c.rep->field(15, 8, KK, u);
            c.rep->block("完底変3-D.pfm");
            c.rep->field(16, 8, KK, wR);
        }
    }
    return s;
}

// Both ends on one side of zero, the break point on the other: the convex
// part and the trapezoid joining the two ends.
Shape bothEnds(const ConvexSpan& c) {
    namespace T = data::TotsuShoriKbn;
    const double wL = c.wL, wR = c.wR, wM = c.wM;
    Shape s{wL, wR, false, 0, 0, 0};
    if (c.opt == T::Touhen || c.opt == T::Tsuujou || c.opt == T::Idou) {
        double cv0 = wM, cv1 = wM;
        if (c.opt == T::Idou) std::tie(cv0, cv1) = movedConvex(c.nearer, wM);
        if (wM > 0) {
            s.set(cv0, cv1, wL, wR);
        } else {
            s.set(wL, wR, cv0, cv1);
        }
        s.split = true;
        if (c.rep)
            writeRuleText(*c.rep,
                          c.opt == T::Idou && c.nearer != Nearer::Middle ? kBothIdou : kBothTouhen);
    } else if (c.opt == T::Mushi) {
        if (c.rep) writeRuleText(*c.rep, kMushi);
    }
    return s;
}

// ---------------------------------------------------------------------------
// The conversion of a span's real line (`Sen`): a load that steps where a
// reaction ends with a value, or the factored line of a design load that
// bends at several points. Each direction of the load is converted on its
// own, by the trapezoid of equal area keeping the larger end (or by the
// uniform-load rule), read on the line of that direction; the convex-part
// options shape the single break point they were made for and take no part
// here. A design load is then never below its line: an end of the other
// direction becomes 0, and the trapezoid is raised until it carries at least
// the line's load and its moment about each wall of a room, about the root
// of a footing. A component that a combination factors afterwards keeps the
// trapezoid of equal area as it stands.

// Where the moments that the converted load must keep are taken.
enum class Support {
    Walls,      // a room between two walls: about either wall
    RootRight,  // the seaward footing, its root at the span's right end
    RootLeft,   // the landward footing, its root at the span's left end
};

// The part of a span line of one direction, in magnitudes (>= 0): the line's
// values of that sign, 0 where it has the other, with the points where it
// crosses zero. `sign` +1 upward, -1 downward.
SpanLine partOf(const SpanLine& line, double sign) {
    SpanLine q;
    q.push_back({line.front().X, std::max(sign * line.front().Chi, 0.0)});
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const double xa = line[i].X, xb = line[i + 1].X;
        const double va = sign * line[i].Chi, vb = sign * line[i + 1].Chi;
        if (xb - xa > 1e-9 && va * vb < 0) q.push_back({xa + (xb - xa) * va / (va - vb), 0.0});
        q.push_back({xb, std::max(vb, 0.0)});
    }
    // A point that repeats the point before it says nothing.
    SpanLine tidy;
    for (const auto& p : q)
        if (tidy.empty() || std::fabs(p.X - tidy.back().X) > 1e-9 ||
            std::fabs(p.Chi - tidy.back().Chi) > 1e-9)
            tidy.push_back(p);
    return tidy;
}

// The load of a line (kN/m) and its moments about the line's two ends
// (kN·m/m).
struct LineMoments {
    double area = 0, aboutLeft = 0, aboutRight = 0;
};
LineMoments momentsOf(const SpanLine& q) {
    LineMoments m;
    const double x0 = q.front().X, L = q.back().X - x0;
    for (std::size_t i = 0; i + 1 < q.size(); ++i) {
        const double h = q[i + 1].X - q[i].X;
        if (h <= 0) continue;
        const double a = q[i].Chi, b = q[i + 1].Chi;
        m.area += (a + b) * h / 2;
        m.aboutLeft += (q[i].X - x0) * (a + b) * h / 2 + h * h * (a + 2 * b) / 6;
    }
    m.aboutRight = m.area * L - m.aboutLeft;
    return m;
}

// The same of a trapezoid from a to b over L.
LineMoments trapezoidMoments(double a, double b, double L) {
    return {(a + b) * L / 2, L * L * (a + 2 * b) / 6, L * L * (2 * a + b) / 6};
}

// One direction of a span line converted (magnitudes).
struct PartShape {
    double sign = 1;
    LineMoments real;  // of the line of this direction
    double ruleA = 0;  // the end values by the rule
    double ruleB = 0;
    double a = 0, b = 0;  // as adopted: for a design load never below the line
};

// v rounded up to the load unit.
double ceilToUnit(const DesignData& d, double v) {
    const double u = d.KajuuTani;
    return std::ceil(v / u - 1e-6) * u;
}

// The end values a and b (magnitudes, >= 0) of a trapezoid over L raised,
// as little as the load unit allows, until it carries the load `real` of
// one face: for a room its moment about each wall (where the moment about
// one wall falls short, the end at the other rises), for a footing its load
// and its moment about the root (the tip rises).
std::pair<double, double> raiseToCarry(const DesignData& d, const LineMoments& real, double a,
                                       double b, double L, Support support) {
    const double L2 = L * L;
    const auto shortOf = [](double need, double have) {
        return need - have > 1e-6 * std::max(1.0, need) ? need - have : 0.0;
    };
    if (support == Support::Walls) {
        // The moment about the right wall grows most with the left end, and
        // the other way round.
        const double dR = shortOf(real.aboutRight, trapezoidMoments(a, b, L).aboutRight);
        if (dR > 0) a = ceilToUnit(d, a + 3 * dR / L2);
        const double dL = shortOf(real.aboutLeft, trapezoidMoments(a, b, L).aboutLeft);
        if (dL > 0) b = ceilToUnit(d, b + 3 * dL / L2);
    } else {
        // A cantilever: its load and its moment about the root, both met by
        // the tip.
        const bool rootRight = support == Support::RootRight;
        const LineMoments t = trapezoidMoments(a, b, L);
        const double dA = shortOf(real.area, t.area);
        const double dM = rootRight ? shortOf(real.aboutRight, t.aboutRight)
                                    : shortOf(real.aboutLeft, t.aboutLeft);
        const double raise = std::max(2 * dA / L, 3 * dM / L2);
        if (raise > 0) (rootRight ? a : b) = ceilToUnit(d, (rootRight ? a : b) + raise);
    }
    return {a, b};
}

// The shape of one direction of a line: the trapezoid of the line's area
// (its parts' areas rounded, as the conversion blocks sum them) keeping the
// larger end, or the uniform-load rule. For a design load an end of the
// other direction becomes 0, and the shape is raised where it falls below
// the line: for a room the end away from a wall whose moment is short, for
// a footing its tip.
PartShape convertPart(const DesignData& d, const SpanLine& q, double sign, Support support,
                      KanzanTaishou what) {
    PartShape p;
    p.sign = sign;
    p.real = momentsOf(q);
    const double X0 = q.front().X, X1 = q.back().X, L = X1 - X0;
    const double a0 = q.front().Chi, b0 = q.back().Chi;
    double largest = 0;
    for (const data::SenTen& pt : q) largest = std::max(largest, pt.Chi);
    const auto r = [&](double v) { return data::Cal_Marume(d, v, d.KajuuTani, 0); };
    double A = 0;
    for (std::size_t i = 0; i + 1 < q.size(); ++i) {
        const double h = q[i + 1].X - q[i].X;
        if (h > 0) A += r((q[i].Chi + q[i + 1].Chi) * h / 2);
    }
    const bool rightKept = a0 < b0;
    const double kept = rightKept ? b0 : a0;
    double a = a0, b = b0;
    if (d.GouseiKajuuKanzan == GouseiKanzanKbn::Daikei) {
        (rightKept ? a : b) = r(2 * A / L - kept);
    } else {
        // The part next to the larger end governs: shorter than half the
        // span, the load becomes area / span, else the largest value.
        double governing = 0;
        if (rightKept) {
            for (std::size_t i = q.size() - 1; i-- > 0;)
                if (q[i].X < X1 - 1e-9) {
                    governing = X1 - q[i].X;
                    break;
                }
        } else {
            for (std::size_t i = 1; i < q.size(); ++i)
                if (q[i].X > X0 + 1e-9) {
                    governing = q[i].X - X0;
                    break;
                }
        }
        a = b = L / 2 > governing ? r(A / L) : largest;
    }
    p.ruleA = a;
    p.ruleB = b;
    if (what == KanzanTaishou::Seibun) {
        p.a = a;
        p.b = b;
        return p;
    }

    // Never below the line.
    std::tie(p.a, p.b) = raiseToCarry(d, p.real, std::max(a, 0.0), std::max(b, 0.0), L, support);
    return p;
}

std::string loadText(const DesignData& d, double v) { return data::formatFixed(v, d.KetaKajuu); }

// The end values of one direction's trapezoid as printed (with its sign).
std::string faceEnds(const DesignData& d, double sign, double a, double b) {
    return loadText(d, sign * a) + " ～ " + loadText(d, sign * b) + "kN/m2";
}

// The real load of one direction of a span: its load and its moments about
// the walls (the root).
void writeFaceLoad(ReportFile& r, const DesignData& d, const PartShape& p, Support support) {
    std::string arms;
    if (support == Support::Walls)
        arms = "  左端まわり " + loadText(d, p.real.aboutLeft) + "  右端まわり " +
               loadText(d, p.real.aboutRight);
    else
        arms = "  付根まわり " +
               loadText(d, support == Support::RootRight ? p.real.aboutRight : p.real.aboutLeft);
    writeRuleText(r, std::string(p.sign > 0 ? "上向き" : "下向き") + "  面積 " +
                         loadText(d, p.real.area) + "kN/m" + arms + "kN・m/m");
}

// The derivation of a line's conversion, in lines of text: the line (its
// positions from the span's left end, a step as its two values), and for
// each direction its load, its moments, the trapezoid and, where raised,
// the trapezoid adopted.
void writeLineDerivation(ReportFile& r, const DesignData& d, const SpanLine& line,
                         const std::vector<PartShape>& parts, Support support, KanzanTaishou what) {
    const double x0 = line.front().X;
    writeRuleText(r, "段差・折れ点のある荷重を向きごとに台形荷重に換算する");
    if (what == KanzanTaishou::SekkeiKajuu)
        writeRuleText(r, support == Support::Walls
                             ? "（換算荷重の面積と両端まわりのモーメントは実荷重を下回らない）"
                             : "（換算荷重の面積と付根まわりのモーメントは実荷重を下回らない）");
    std::string shape = "荷重";
    int onLine = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        std::string t = data::formatFixed(line[i].X - x0, 3) + "m " + loadText(d, line[i].Chi);
        if (i + 1 < line.size() && std::fabs(line[i + 1].X - line[i].X) <= 1e-9) {
            t += "→" + loadText(d, line[i + 1].Chi);
            ++i;
        }
        if (onLine == 4) {
            writeRuleText(r, shape);
            shape = "    ";
            onLine = 0;
        }
        shape += "  " + t;
        ++onLine;
    }
    writeRuleText(r, shape);
    for (const PartShape& p : parts) {
        writeFaceLoad(r, d, p, support);
        writeRuleText(r, "  面積の等しい台形荷重 " + faceEnds(d, p.sign, p.ruleA, p.ruleB));
        if (p.a != p.ruleA || p.b != p.ruleB)
            writeRuleText(r, "  実荷重を下回らないよう割増す " + faceEnds(d, p.sign, p.a, p.b));
    }
}

// Converts the real line of a span: one direction into Chi, or the upward
// into Chi and the downward into Moto (split).
Shape convertLine(const DesignData& d, ReportFile* rep, const SpanLine& line, Support support,
                  KanzanTaishou what) {
    std::vector<PartShape> parts;
    for (double sign : {1.0, -1.0}) {
        const SpanLine q = partOf(line, sign);
        if (momentsOf(q).area > 1e-9) parts.push_back(convertPart(d, q, sign, support, what));
    }
    if (rep) writeLineDerivation(*rep, d, line, parts, support, what);
    // A magnitude of 0 is 0 in either direction, never -0.
    const auto signed_ = [](double sign, double v) { return v == 0.0 ? 0.0 : sign * v; };
    Shape s;
    if (parts.size() == 1) {
        s.chi0 = signed_(parts[0].sign, parts[0].a);
        s.chi1 = signed_(parts[0].sign, parts[0].b);
    } else if (parts.size() == 2) {
        s.set(parts[0].a, parts[0].b, signed_(-1, parts[1].a), signed_(-1, parts[1].b));
        s.split = true;
    }
    return s;
}

// The two directions of a span's load as the member design takes them
// (Cal_KajuuBunri): at each end the value of that direction, 0 where the end
// has the other, of a split span the larger of its two shapes; magnitudes.
struct Faces {
    double up0 = 0, up1 = 0, down0 = 0, down1 = 0;
};
Faces facesOf(double chi0, double chi1, bool split, double moto0, double moto1) {
    const auto face = [&](double sign, double chi, double moto) {
        double v = std::max(sign * chi, 0.0);
        if (split) v = std::max(v, sign * moto);
        return v;
    };
    return {face(1, chi0, moto0), face(1, chi1, moto1), face(-1, chi0, moto0),
            face(-1, chi1, moto1)};
}

// Whether a trapezoid a..b over L (magnitudes) falls short of the load
// `real` of one face by more than the rounding of loads explains (a load of
// one unit over the span): in its load or its moment about either wall of a
// room, about the root of a footing.
bool fallsShort(const DesignData& d, const LineMoments& real, double a, double b, double L,
                Support support) {
    const double u = d.KajuuTani;
    const LineMoments t = trapezoidMoments(a, b, L);
    const bool area = real.area - t.area > u * L;
    const bool left = real.aboutLeft - t.aboutLeft > u * L * L / 2;
    const bool right = real.aboutRight - t.aboutRight > u * L * L / 2;
    switch (support) {
        case Support::Walls: return area || left || right;
        case Support::RootRight: return area || right;
        case Support::RootLeft: return area || left;
    }
    return false;
}

// A design load converted from its three points by the method (the
// trapezoid of equal area, the uniform-load rule, a convex option) keeps
// what the method gave wherever that carries its line. Where a direction
// falls short (the trapezoid of equal area keeps the area but not the
// moment, the uniform load of area / span not the moment, a convex part
// moved or ignored not even the load), that direction is raised as a real
// line's conversion is; the span then holds each direction on its own, the
// upward in Chi and the downward in Moto. The derivation says so after the
// method's block.
Shape carryLine(const DesignData& d, ReportFile* rep, const SpanLine& line, const Shape& s,
                Support support) {
    const double L = line.back().X - line.front().X;
    const Faces f = facesOf(s.chi0, s.chi1, s.split, s.moto0, s.moto1);
    PartShape parts[2];
    bool raised = false;
    for (int i = 0; i < 2; ++i) {
        PartShape& p = parts[i];
        p.sign = i == 0 ? 1.0 : -1.0;
        p.real = momentsOf(partOf(line, p.sign));
        p.ruleA = p.a = i == 0 ? f.up0 : f.down0;
        p.ruleB = p.b = i == 0 ? f.up1 : f.down1;
        if (p.real.area > 1e-9 && fallsShort(d, p.real, p.a, p.b, L, support)) {
            std::tie(p.a, p.b) = raiseToCarry(d, p.real, p.a, p.b, L, support);
            raised = true;
        }
    }
    if (!raised) return s;
    if (rep) {
        writeRuleText(*rep, support == Support::Walls
                                ? "（換算荷重の面積と両端まわりのモーメントは実荷重を下回らない）"
                                : "（換算荷重の面積と付根まわりのモーメントは実荷重を下回らない）");
        for (const PartShape& p : parts) {
            if (p.a == p.ruleA && p.b == p.ruleB) continue;
            writeFaceLoad(*rep, d, p, support);
            writeRuleText(*rep, "  実荷重を下回らないよう割増す " +
                                    faceEnds(d, p.sign, p.ruleA, p.ruleB) + " → " +
                                    faceEnds(d, p.sign, p.a, p.b));
        }
    }
    Shape t = s;
    const bool up = parts[0].a > 0 || parts[0].b > 0, down = parts[1].a > 0 || parts[1].b > 0;
    // A magnitude of 0 is 0 in either direction, never -0.
    const auto signed_ = [](double sign, double v) { return v == 0.0 ? 0.0 : sign * v; };
    if (up && down) {
        t.set(parts[0].a, parts[0].b, signed_(-1, parts[1].a), signed_(-1, parts[1].b));
        t.split = true;
    } else {
        const PartShape& p = parts[up ? 0 : 1];
        t.set(signed_(p.sign, p.a), signed_(p.sign, p.b), 0, 0);
        t.split = false;
    }
    return t;
}

Support supportOf(const DesignData& d, int k, int direction) {
    const int n = data::Get_Shitsusuu(d, direction);
    const auto& F = d.FootingData(direction);
    const bool footing = (k == 0 && F.Haba(0) > 0.0001) || (k == n + 1 && F.Haba(1) > 0.0001);
    return !footing ? Support::Walls : (k == 0 ? Support::RootRight : Support::RootLeft);
}

}  // namespace

bool carriesLine(const DesignData& d, const TeibanKajuuRec& record, int k, const SpanLine& line,
                 int direction) {
    const auto& seg = record.Ten(k);
    const double L = seg.X(1) - seg.X(0);
    const Support support = supportOf(d, k, direction);
    const Faces f = facesOf(seg.Chi(0), seg.Chi(1), record.Bunkatsu(k), seg.Moto(0), seg.Moto(1));
    for (const double sign : {1.0, -1.0}) {
        const LineMoments real = momentsOf(partOf(line, sign));
        if (real.area <= 1e-9) continue;
        const double a = sign > 0 ? f.up0 : f.down0, b = sign > 0 ? f.up1 : f.down1;
        if (fallsShort(d, real, a, b, L, support)) return false;
    }
    return true;
}

double Cal_TotsuKajuu(const DesignData& d, TeibanKajuuRec& record, int k, ReportFile* report,
                      int direction, KanzanTaishou what) {
    const int n = data::Get_Shitsusuu(d, direction);
    const auto& F = d.FootingData(direction);

    // The option: footing spans take the footing option where the footing
    // exists, rooms the slab option. A footing span without a footing has
    // nothing to convert.
    if ((k == 0 && F.Haba(0) < 0.0001) || (k == n + 1 && F.Haba(1) < 0.0001)) return 0.0;
    int opt = 0;
    if ((k == 0 && F.Haba(0) > 0.0001) || (k == n + 1 && F.Haba(1) > 0.0001))
        opt = d.TotsuShoriFooting;
    else if (k != 0 && k != n + 1)
        opt = d.TotsuShoriTeiban;

    auto& seg = record.Ten(k);
    if (!seg.Sen.empty()) {
        // The real line, from one end of the span to the other.
        const SpanLine& line = seg.Sen;
        if (line.size() < 2 || std::fabs(line.front().X - seg.X(0)) > 1e-6 ||
            std::fabs(line.back().X - seg.X(1)) > 1e-6 || !(seg.X(0) < seg.X(1)))
            throw RuntimeError(ErrorKind::InvalidArgument,
                               "荷重の換算: 区間" + std::to_string(k) + " の荷重の形状が区間 " +
                                   generalNumber(seg.X(0)) + "～" + generalNumber(seg.X(1)) +
                                   " に合いません");
        const Shape s = convertLine(d, report, line, supportOf(d, k, direction), what);
        seg.Chi(0) = s.chi0;
        seg.Chi(1) = s.chi1;
        seg.Chi(2) = 0.0;
        seg.X(2) = kNoPoint;
        seg.Sen.clear();
        record.TenSuu = kNoSegment;
        seg.Bunkatsu = s.split;
        if (s.split) {
            seg.Moto(0) = s.moto0;
            seg.Moto(1) = s.moto1;
            record.TotsuIdx = static_cast<int16_t>(k);
        }
        return 0.0;
    }
    // Only a span with its break point strictly inside has two parts to
    // convert (and a length to divide by).
    if (!(seg.X(0) < seg.X(2) && seg.X(2) < seg.X(1)))
        throw RuntimeError(ErrorKind::InvalidArgument,
                           "凸部分の換算: 区間" + std::to_string(k) + " の折れ点 " +
                               generalNumber(seg.X(2)) + " が区間 " + generalNumber(seg.X(0)) +
                               "～" + generalNumber(seg.X(1)) + " の内側にありません");
    const double wL = seg.Chi(0), wR = seg.Chi(1), wM = seg.Chi(2);
    const double L1 = seg.X(2) - seg.X(0);
    const double L2 = seg.X(1) - seg.X(2);
    const Nearer nearer = std::fabs(L2 - L1) < 1e-9 ? Nearer::Middle
                          : L2 < L1                 ? Nearer::Right
                                                    : Nearer::Left;
    const ConvexSpan span{d,      report,     opt, wL, wR, wM, L1, L2, seg.X(1) - seg.X(0),
                          nearer, d.KetaKajuu};

    const SpanClass cls = classify(wL, wM, wR);
    bool convex = false;
    switch (cls) {
        case SpanClass::SameSign:
            convex = std::fabs(wM) > std::fabs(wL) && std::fabs(wM) > std::fabs(wR);
            break;
        case SpanClass::LeftCrossing: convex = std::fabs(wM) > std::fabs(wR); break;
        case SpanClass::RightCrossing: convex = std::fabs(wM) > std::fabs(wL); break;
        case SpanClass::BothEnds: break;
    }
    if (convex && opt == data::TotsuShoriKbn::Tsuujou) convex = false;

    Shape s;
    switch (cls) {
        case SpanClass::SameSign: s = convex ? sameSignConvex(span) : sameSignOrdinary(span); break;
        case SpanClass::LeftCrossing:
            s = convex ? crossingConvex(span, true) : leftCrossing(span);
            break;
        case SpanClass::RightCrossing:
            s = convex ? crossingConvex(span, false) : rightCrossing(span);
            break;
        case SpanClass::BothEnds: s = bothEnds(span); break;
    }
    if (what == KanzanTaishou::SekkeiKajuu)
        s = carryLine(d, report, {{seg.X(0), wL}, {seg.X(2), wM}, {seg.X(1), wR}}, s,
                      supportOf(d, k, direction));

    seg.Chi(0) = s.chi0;
    seg.Chi(1) = s.chi1;
    seg.Chi(2) = 0.0;
    seg.X(2) = kNoPoint;
    record.TenSuu = kNoSegment;
    if (s.split) {
        seg.Moto(0) = s.moto0;
        seg.Moto(1) = s.moto1;
        seg.Bunkatsu = true;
        record.TotsuIdx = static_cast<int16_t>(k);
    }
    return s.result;
}

}  // namespace zuv::loads
