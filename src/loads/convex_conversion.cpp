#include "loads/convex_conversion.h"

#include <cmath>
#include <string>

#include "data/codes.h"
#include "data/number_text.h"
#include "data/room_layout.h"
#include "loads/slab_load_points.h"
#include "platform/runtime_error.h"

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

// The convex value moved by option 2: to the nearer end, or over the whole
// span when the break point lies in the middle.
void movedConvex(Nearer nearer, double wM, double& a, double& b) {
    switch (nearer) {
        case Nearer::Right:
            a = 0;
            b = wM;
            break;
        case Nearer::Left:
            a = wM;
            b = 0;
            break;
        case Nearer::Middle:
            a = wM;
            b = wM;
            break;
    }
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
                               std::to_string(seg.X(2)) + " が区間 " + std::to_string(seg.X(0)) +
                               "～" + std::to_string(seg.X(1)) + " の内側にありません");
    const double wL = seg.Chi(0), wR = seg.Chi(1), wM = seg.Chi(2);
    const double L1 = seg.X(2) - seg.X(0);
    const double L2 = seg.X(1) - seg.X(2);
    const double L = seg.X(1) - seg.X(0);
    const Nearer nearer = std::fabs(L2 - L1) < 1e-9 ? Nearer::Middle
                          : L2 < L1                 ? Nearer::Right
                                                    : Nearer::Left;
    const auto r = [&](double v) { return data::Cal_Marume(d, v, d.KajuuTani, 0); };
    namespace T = data::TotsuShoriKbn;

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
    if (convex && opt == T::Tsuujou) convex = false;

    ReportFile* const rep = report;
    const int KK = d.KetaKajuu;
    Shape s{wL, wR, false, 0, 0, 0};

    if (cls == SpanClass::SameSign && convex) {
        if (opt == T::Touhen) {
            s.chi0 = s.chi1 = wM;
            if (rep) writeRuleText(*rep, kTouhen);
        } else if (opt == T::Idou) {
            if (nearer == Nearer::Right)
                s.chi1 = wM;
            else if (nearer == Nearer::Left)
                s.chi0 = wM;
            else
                s.chi0 = s.chi1 = wM;
            if (rep) writeRuleText(*rep, nearer == Nearer::Middle ? kTouhen : kIdou);
        } else if (opt == T::Mushi) {
            if (rep) writeRuleText(*rep, kMushi);
        }
    } else if (cls == SpanClass::SameSign) {
        // The ordinary conversion: the two part areas of the broken line.
        double A2 = r((wR + wM) * L2 / 2), A1 = r((wM + wL) * L1 / 2), A = A1 + A2;
        if (d.GouseiKajuuKanzan == GouseiKanzanKbn::Daikei) {
            // Trapezoid of equal area keeping the larger end.
            const double wBig = std::fabs(wL) < std::fabs(wR) ? wR : wL;
            const double w2 = r(2 * A / L - wBig);
            if (std::fabs(wL) < std::fabs(wR))
                s.chi0 = w2;
            else
                s.chi1 = w2;
            if (rep) {
                rep->block("完底変1.pfm");
                writeFirstPart(*rep, KK, wL, wM, L1, A1);
                writeSecondPart(*rep, KK, wM, wR, L2, A2, A);
                writeEqualTrapezoid(*rep, KK, A, L, wBig, w2);
            }
        } else {
            const ToubunpuKanzanResult k =
                Cal_ToubunpuKanzan(d, {wR, wL, wM, L2, L1, L, A2, A1, A}, FugouHenka::Nashi);
            const double gov = k.governingLength, u = k.value;
            s.chi0 = s.chi1 = u;
            if (rep) {
                rep->block(!k.heikin ? "完底変3-A.pfm" : "完底変3-B.pfm");
                rep->field(70, 8, 3, gov);
                rep->field(71, 8, 3, L);
                writeFirstPart(*rep, KK, wL, wM, L1, A1);
                writeSecondPart(*rep, KK, wM, wR, L2, A2, A);
                rep->field(12, 8, KK, A);
                rep->field(13, 8, 3, L);
                rep->field(15, 8, KK, u);
            }
        }
    } else if ((cls == SpanClass::LeftCrossing || cls == SpanClass::RightCrossing) && convex) {
        // The load changes sign between one end (the opposite side) and the
        // break point. The opposite side keeps its triangle, from its end
        // value down to 0 at the other end, in every option; the convex part
        // is shaped by the option. The upward shape goes to Chi, the downward
        // to Moto.
        const bool left = cls == SpanClass::LeftCrossing;
        const double tri0 = left ? wL : 0.0, tri1 = left ? 0.0 : wR;
        double cv0 = 0, cv1 = 0;  // the convex part's shape
        const char* text = nullptr;
        bool handled = true;
        if (opt == T::Touhen) {
            cv0 = cv1 = wM;
            text = kCrossTouhen;
        } else if (opt == T::Idou) {
            movedConvex(nearer, wM, cv0, cv1);
            text = nearer == Nearer::Middle ? kCrossIdouEq : kCrossIdou;
        } else if (opt == T::Mushi) {
            // Both ends keep their triangles, in opposite directions.
            if (wL >= 0) {
                s.chi0 = wL;
                s.chi1 = 0;
                s.moto0 = 0;
                s.moto1 = wR;
            } else {
                s.chi0 = 0;
                s.chi1 = wR;
                s.moto0 = wL;
                s.moto1 = 0;
            }
            text = kCrossMushi;
            handled = false;
        } else {
            s.chi0 = wL;
            s.chi1 = wR;
            s.moto0 = 0;
            s.moto1 = 0;
            handled = false;
        }
        if (handled) {
            if (wM >= 0) {
                s.chi0 = cv0;
                s.chi1 = cv1;
                s.moto0 = tri0;
                s.moto1 = tri1;
            } else {
                s.chi0 = tri0;
                s.chi1 = tri1;
                s.moto0 = cv0;
                s.moto1 = cv1;
            }
        }
        s.split = true;
        if (text && rep) writeRuleText(*rep, text);
    } else if (cls == SpanClass::LeftCrossing) {
        // The left part counted as a triangle from wM to 0.
        double A2 = r((wR + wM) * L2 / 2), A1 = r(L1 * wM / 2), A = A1 + A2;
        s.split = true;
        if (d.GouseiKajuuKanzan == GouseiKanzanKbn::Daikei) {
            const double w2 = r(2 * A / L - wR);
            if (wR > 0) {
                s.chi0 = w2;
                s.chi1 = wR;
                s.moto0 = wL;
                s.moto1 = 0;
            } else {
                s.chi0 = wL;
                s.chi1 = 0;
                s.moto0 = w2;
                s.moto1 = wR;
            }
            if (rep) {
                rep->block("完底変2.pfm");
                writeFirstPart(*rep, KK, 0, wM, L1, A1);
                writeSecondPart(*rep, KK, wM, wR, L2, A2, A);
                writeEqualTrapezoid(*rep, KK, A, L, wR, w2);
                rep->field(16, 8, KK, wL);
            }
        } else {
            const ToubunpuKanzanResult k =
                Cal_ToubunpuKanzan(d, {wR, wL, wM, L2, L1, L, A2, A1, A}, FugouHenka::Hidari);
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
            if (rep) {
                rep->block(!k.heikin ? "完底変3-A.pfm" : "完底変3-C.pfm");
                rep->field(70, 8, 3, L2);
                rep->field(71, 8, 3, L);
                rep->field(0, 8, 3, wM);
                rep->field(3, 8, 3, z);
                rep->field(4, 8, KK, A1);
                writeSecondPart(*rep, KK, wM, wR, L2, A2, A);
                rep->field(12, 8, KK, A);
                rep->field(13, 8, 3, L);
                rep->field(15, 8, KK, u);
                rep->block("完底変3-D.pfm");
                rep->field(16, 8, KK, wL);
            }
        }
    } else if (cls == SpanClass::RightCrossing) {
        // The right part counted as a triangle from wM to 0.
        double A2 = r(L2 * wM / 2), A1 = r((wM + wL) * L1 / 2), A = A1 + A2;
        s.split = true;
        if (d.GouseiKajuuKanzan == GouseiKanzanKbn::Daikei) {
            const double w2 = r(2 * A / L - wL);
            if (wL > 0) {
                s.chi0 = wL;
                s.chi1 = w2;
                s.moto0 = 0;
                s.moto1 = wR;
            } else {
                s.chi0 = 0;
                s.chi1 = wR;
                s.moto0 = wL;
                s.moto1 = w2;
            }
            if (rep) {
                rep->block("完底変2.pfm");
                writeFirstPart(*rep, KK, wL, wM, L1, A1);
                writeSecondPart(*rep, KK, wM, 0.0, L2, A2, A);
                writeEqualTrapezoid(*rep, KK, A, L, wL, w2);
                rep->field(16, 8, KK, wR);
            }
        } else {
            const ToubunpuKanzanResult k =
                Cal_ToubunpuKanzan(d, {wR, wL, wM, L2, L1, L, A2, A1, A}, FugouHenka::Migi);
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
            if (rep) {
                rep->block(!k.heikin ? "完底変3-A.pfm" : "完底変3-C.pfm");
                rep->field(70, 8, 3, L1);
                rep->field(71, 8, 3, L);
                rep->field(0, 8, 3, wM);
                rep->field(3, 8, 3, z);
                rep->field(4, 8, KK, A2);
                writeSecondPart(*rep, KK, wM, wL, L1, A1, A);
                rep->field(12, 8, KK, A);
                rep->field(13, 8, 3, L);
                rep->field(15, 8, KK, u);
                rep->block("完底変3-D.pfm");
                rep->field(16, 8, KK, wR);
            }
        }
    } else {
        // Both ends on one side of zero, the break point on the other: the
        // convex part and the trapezoid joining the two ends.
        if (opt == T::Touhen || opt == T::Tsuujou || opt == T::Idou) {
            double cv0 = wM, cv1 = wM;
            if (opt == T::Idou) movedConvex(nearer, wM, cv0, cv1);
            if (wM > 0) {
                s.chi0 = cv0;
                s.chi1 = cv1;
                s.moto0 = wL;
                s.moto1 = wR;
            } else {
                s.chi0 = wL;
                s.chi1 = wR;
                s.moto0 = cv0;
                s.moto1 = cv1;
            }
            s.split = true;
            if (rep)
                writeRuleText(*rep,
                              opt == T::Idou && nearer != Nearer::Middle ? kBothIdou : kBothTouhen);
        } else if (opt == T::Mushi) {
            if (rep) writeRuleText(*rep, kMushi);
        }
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
