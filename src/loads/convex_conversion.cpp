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

class Writer {
  public:
    Writer(const DesignData& d, ReportFile* report) : d_(d), r_(report) {}
    bool on() const { return r_ != nullptr; }
    void text(const std::string& t) {
        if (!r_) return;
        r_->block("1行.pfm");
        r_->field(0, "      " + t);
    }
    void block(const char* tpl) {
        if (r_) r_->block(tpl);
    }
    void f3(int field, double v) {
        if (r_) r_->field(field, FormatKeta(8, 3, v));
    }
    void fk(int field, double v) {
        if (r_) r_->field(field, FormatKeta(8, d_.KetaKajuu, v));
    }
    void sign(int field, double v) {
        if (r_) r_->field(field, v >= 0 ? " + " : " - ");
    }
    void bracket(int field, double v) {
        if (!r_) return;
        const std::string t = FormatKeta(8, d_.KetaKajuu, v);
        r_->field(field, v < 0 ? "(" + t + ")" : t);
    }

  private:
    const DesignData& d_;
    ReportFile* r_;
};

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

    Writer w(d, report);
    Shape s{wL, wR, false, 0, 0, 0};

    if (cls == SpanClass::SameSign && convex) {
        if (opt == T::Touhen) {
            s.chi0 = s.chi1 = wM;
            w.text(kTouhen);
        } else if (opt == T::Idou) {
            if (nearer == Nearer::Right)
                s.chi1 = wM;
            else if (nearer == Nearer::Left)
                s.chi0 = wM;
            else
                s.chi0 = s.chi1 = wM;
            w.text(nearer == Nearer::Middle ? kTouhen : kIdou);
        } else if (opt == T::Mushi) {
            w.text(kMushi);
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
            if (w.on()) {
                w.block("完底変1.pfm");
                w.f3(0, wL);
                w.sign(1, wM);
                w.f3(2, std::fabs(wM));
                w.f3(3, L1);
                w.fk(4, A1);
                w.f3(5, wM);
                w.sign(6, wR);
                w.f3(7, std::fabs(wR));
                w.f3(8, L2);
                w.fk(9, A2);
                w.fk(10, A);
                w.fk(11, wBig);
                w.bracket(12, A);
                w.f3(13, L);
                w.bracket(14, wBig);
                w.fk(15, w2);
            }
        } else {
            const ToubunpuKanzanResult k =
                Cal_ToubunpuKanzan(d, {wR, wL, wM, L2, L1, L, A2, A1, A}, FugouHenka::Nashi);
            const double gov = k.governingLength, u = k.value;
            s.chi0 = s.chi1 = u;
            if (w.on()) {
                w.block(!k.heikin ? "完底変3-A.pfm" : "完底変3-B.pfm");
                w.f3(70, gov);
                w.f3(71, L);
                w.f3(0, wL);
                w.sign(1, wM);
                w.f3(2, std::fabs(wM));
                w.f3(3, L1);
                w.fk(4, A1);
                w.f3(5, wM);
                w.sign(6, wR);
                w.f3(7, std::fabs(wR));
                w.f3(8, L2);
                w.fk(9, A2);
                w.fk(10, A);
                w.fk(12, A);
                w.f3(13, L);
                w.fk(15, u);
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
        if (text) w.text(text);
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
            if (w.on()) {
                w.block("完底変2.pfm");
                w.f3(0, 0);
                w.sign(1, wM);
                w.f3(2, std::fabs(wM));
                w.f3(3, L1);
                w.fk(4, A1);
                w.f3(5, wM);
                w.sign(6, wR);
                w.f3(7, std::fabs(wR));
                w.f3(8, L2);
                w.fk(9, A2);
                w.fk(10, A);
                w.fk(11, wR);
                w.bracket(12, A);
                w.f3(13, L);
                w.bracket(14, wR);
                w.fk(15, w2);
                w.fk(16, wL);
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
            if (w.on()) {
                w.block(!k.heikin ? "完底変3-A.pfm" : "完底変3-C.pfm");
                w.f3(70, L2);
                w.f3(71, L);
                w.f3(0, wM);
                w.f3(3, z);
                w.fk(4, A1);
                w.f3(5, wM);
                w.sign(6, wR);
                w.f3(7, std::fabs(wR));
                w.f3(8, L2);
                w.fk(9, A2);
                w.fk(10, A);
                w.fk(12, A);
                w.f3(13, L);
                w.fk(15, u);
                w.block("完底変3-D.pfm");
                w.fk(16, wL);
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
            if (w.on()) {
                w.block("完底変2.pfm");
                w.f3(0, wL);
                w.sign(1, wM);
                w.f3(2, std::fabs(wM));
                w.f3(3, L1);
                w.fk(4, A1);
                w.f3(5, wM);
                w.sign(6, 0.0);
                w.f3(7, 0);
                w.f3(8, L2);
                w.fk(9, A2);
                w.fk(10, A);
                w.fk(11, wL);
                w.bracket(12, A);
                w.f3(13, L);
                w.bracket(14, wL);
                w.fk(15, w2);
                w.fk(16, wR);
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
            if (w.on()) {
                w.block(!k.heikin ? "完底変3-A.pfm" : "完底変3-C.pfm");
                w.f3(70, L1);
                w.f3(71, L);
                w.f3(0, wM);
                w.f3(3, z);
                w.fk(4, A2);
                w.f3(5, wM);
                w.sign(6, wL);
                w.f3(7, std::fabs(wL));
                w.f3(8, L1);
                w.fk(9, A1);
                w.fk(10, A);
                w.fk(12, A);
                w.f3(13, L);
                w.fk(15, u);
                w.block("完底変3-D.pfm");
                w.fk(16, wR);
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
            w.text(opt == T::Idou && nearer != Nearer::Middle ? kBothIdou : kBothTouhen);
        } else if (opt == T::Mushi) {
            w.text(kMushi);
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
