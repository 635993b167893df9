#include "loads/convex_conversion.h"

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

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

}  // namespace

double Cal_TotsuKajuu(const DesignData& d, TeibanKajuuRec& record, int k, ReportFile* report,
                      int direction) {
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

    seg.Chi(0) = s.chi0;
    seg.Chi(1) = s.chi1;
    seg.Chi(2) = 0.0;
    seg.X(2) = kNoPoint;
    record.TenSuu = kNoSegment;
    if (s.split) {
        seg.Moto(0) = s.moto0;
        seg.Moto(1) = s.moto1;
        record.TotsuIdx = static_cast<int16_t>(k);
    }
    return s.result;
}

}  // namespace zuv::loads
