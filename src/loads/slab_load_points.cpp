#include "loads/slab_load_points.h"

#include <cmath>

#include "data/room_layout.h"
#include "loads/side_wall_loads.h"
#include "loads/slab_components.h"
#include "platform/runtime_error.h"
#include "platform/vb_number.h"

namespace zuv::loads {
using namespace data::codes;

using data::DesignData;
using data::TeibanKajuuRec;

namespace {

double rLoad(const DesignData& d, double v) { return data::Cal_Marume(d, v, d.KajuuTani, 0); }

const zuv::Array1<double, 0, 40>& sectionPoints(const DesignData& d, int direction) {
    return direction == 0 ? d.TeibanIchi : d.TeibanIchiTei;
}

}  // namespace

const TeibanKajuuRec& slabTemplate(const DesignData& d, int direction) {
    return Sel_KajuuRec(d.TeibanKajuuHina, d.TeibanKajuuHinaTei, direction);
}

double interpolateInSpan(double y0, double y1, double x0, double x1, double x) {
    if (std::fabs(x1 - x0) < 1e-7)
        throw RuntimeError(
            ErrorKind::DivisionByZero,
            "底版荷重: 長さの無い区間 (" + generalNumber(x0) + ") の中間値は補間できません");
    return y0 + (y1 - y0) * ((x - x0) / (x1 - x0));
}

std::optional<int16_t> Get_TeibanKukan(const DesignData& d, double x, int mirror, int direction) {
    if (mirror == 1) x = d.TeibanZenchou(direction) - x;
    x = data::Cal_Marume(d, x, 0.001, 0);
    const auto& P = sectionPoints(d, direction);
    const int n = data::Get_Shitsusuu(d, direction);
    for (int i = 0; i <= n + 1; ++i) {
        if (std::fabs(x - P(i)) < 0.0001 || std::fabs(x - P(i + 1)) < 0.0001) return -1;
        if (P(i) < x && x < P(i + 1)) return static_cast<int16_t>(i);
    }
    return std::nullopt;
}

void Cal_KajuuHokan(const DesignData& d, double larger, double smaller, double width, int side,
                    TeibanKajuuRec& record, int direction) {
    const double L = d.TeibanZenchou(direction);
    const int n = data::Get_Shitsusuu(d, direction);
    const bool fromStart = side == 2;  // larger value at the seaward end
    // The search for the span in which the load ends (below) rounds the end
    // to the millimetre and takes an end within 0.1 mm of a section point as
    // lying on it. Such a point carries the end value, as it does when the
    // width reaches it exactly: judged by the width alone, a load ending up
    // to half a millimetre short of a wall centre left that centre unloaded
    // while the search gave it no break point either, and its end value was
    // lost.
    const std::optional<int16_t> found = Get_TeibanKukan(d, width, fromStart ? 2 : 1, direction);
    const double endAt = data::Cal_Marume(d, fromStart ? width : L - width, 0.001, 0);
    const bool endsOnPoint = found && *found < 0;
    if (width >= 0.001) {
        for (int i = 0; i <= n + 1; ++i) {
            auto& seg = record.Ten(i);
            for (int j = 0; j <= 1; ++j) {
                const double X = seg.X(j);
                const bool atEnd = endsOnPoint && std::fabs(X - endAt) < 0.0001;
                if (fromStart) {
                    if (X - width <= 0.0001 || atEnd)
                        seg.Chi(j) = rLoad(d, smaller + (width - X) * (larger - smaller) / width);
                } else if (L - width - X <= 0.0001 || atEnd) {
                    seg.Chi(j) = rLoad(d, larger - (L - X) * (larger - smaller) / width);
                }
            }
        }
    }
    // A load that ends on a wall centre (or within the tolerance above) acts
    // on one side of it: the span on the other side takes its value at that
    // end, as the combination of the wall point does, but carries none of it
    // between its ends. Its real line says so.
    if (width >= 0.001 && smaller != 0.0) {
        for (int i = 0; i <= n + 1; ++i) {
            auto& seg = record.Ten(i);
            const bool unloaded =
                fromStart ? seg.X(0) >= endAt - 0.0001 : seg.X(1) <= endAt + 0.0001;
            const bool written = seg.Chi(0) != 0.0 || seg.Chi(1) != 0.0;
            if (unloaded && written && seg.X(0) < seg.X(1))
                seg.Sen = {{seg.X(0), 0.0}, {seg.X(1), 0.0}};
        }
    }
    // The span in which the load ends gets a break point there. The search
    // measures the width from the edge that carries the load (any side but 2
    // loads from the slab end, as the values above do).
    if (!found || *found < 0) return;
    const int k = *found;
    // The first interval runs from the slab start to the first wall centre:
    // the seaward footing up to its root, then the wall. A load from the
    // landward end that ends on the footing (a reaction not quite covering
    // the base) ends inside span 0, as one from the seaward edge may end on
    // the landward footing; without a footing span 0 is the half wall, which
    // takes no break point.
    if (k == 0 && !footingPresent(d, 0, n, direction)) return;
    auto& seg = record.Ten(k);
    const double x2 = fromStart ? width : L - width;
    // Between a footing root and the wall centre next to it the search names
    // the footing's span, which ends (or starts) at the root: the load ends
    // under the wall, outside every span, and no span takes a break point.
    if (!(seg.X(0) + 0.0001 < x2 && x2 < seg.X(1) - 0.0001)) return;
    seg.Chi(2) = smaller;
    seg.X(2) = x2;
    record.TenSuu = static_cast<int16_t>(k);
    // The reaction stops at its end: with a value there it steps to 0, the
    // unloaded side's end keeping what it holds.
    if (smaller != 0.0) {
        const double loadedLeft = fromStart ? smaller : 0.0;
        const double loadedRight = fromStart ? 0.0 : smaller;
        seg.Sen = {
            {seg.X(0), seg.Chi(0)}, {x2, loadedLeft}, {x2, loadedRight}, {seg.X(1), seg.Chi(1)}};
    }
}

bool reactionEndsIn(const data::TeibanKajuuRec& record, int k) {
    return k == record.TenSuu || !record.Ten(k).Sen.empty();
}

SpanLine spanLine(const data::KajuuTenRec& seg) {
    if (!seg.Sen.empty()) return seg.Sen;
    if (seg.X(2) >= 0)
        return {{seg.X(0), seg.Chi(0)}, {seg.X(2), seg.Chi(2)}, {seg.X(1), seg.Chi(1)}};
    return {{seg.X(0), seg.Chi(0)}, {seg.X(1), seg.Chi(1)}};
}

double lineAt(const SpanLine& line, double x, bool rightOfStep) {
    constexpr double tol = 1e-9;
    const std::size_t n = line.size();
    if (n == 0) return 0.0;
    if (!rightOfStep) {
        // The first point at or after x: x itself, or the end of its piece.
        for (std::size_t i = 0; i < n; ++i) {
            if (line[i].X < x - tol) continue;
            if (line[i].X <= x + tol || i == 0) return line[i].Chi;
            return interpolateInSpan(line[i - 1].Chi, line[i].Chi, line[i - 1].X, line[i].X, x);
        }
        return line.back().Chi;
    }
    // The last point at or before x.
    for (std::size_t i = n; i-- > 0;) {
        if (line[i].X > x + tol) continue;
        if (line[i].X >= x - tol || i + 1 == n) return line[i].Chi;
        return interpolateInSpan(line[i].Chi, line[i + 1].Chi, line[i].X, line[i + 1].X, x);
    }
    return line.front().Chi;
}

void Set_KajuuTen(const DesignData& d, double value1, double position1, double position2,
                  TeibanKajuuRec& record, int direction, double value2) {
    const int n = data::Get_Shitsusuu(d, direction);
    const auto& F = d.FootingData(direction);
    if (F.Haba(0) > 0.0001 && d.YouatsuHani == YouatsuHaniKbn::Shitsu) {
        record.Ten(0).X(0) = F.Haba(0);
        record.Ten(0).X(1) = record.Ten(1).X(0);
    }
    if (F.Haba(1) > 0.0001 && d.YouatsuHani == YouatsuHaniKbn::Shitsu) {
        record.Ten(n + 1).X(0) = record.Ten(n).X(1);
        record.Ten(n + 1).X(1) =
            data::Cal_Marume(d, d.TeibanZenchou(direction) - F.Haba(1), 0.001, 0);
    }
    if (std::fabs(position2 - position1) < 1e-7)
        throw RuntimeError(ErrorKind::DivisionByZero,
                           "揚圧力の範囲に長さがありません（始点と終点が同じです）");
    const double diff = value1 - value2;
    for (int i = 0; i <= n + 1; ++i) {
        auto& seg = record.Ten(i);
        for (int j = 0; j <= 1; ++j)
            seg.Chi(j) =
                value2 + rLoad(d, diff - (seg.X(j) - position1) / (position2 - position1) * diff);
    }
}

double Cal_ZeroKyori(const DesignData& d, double a, double b, double length) {
    if (std::fabs(a) + std::fabs(b) < 0.00001) return 0.0;
    return data::Cal_Marume(d, std::fabs(a) * length / (std::fabs(a) + std::fabs(b)), 0.001, 0);
}

ToubunpuKanzanResult Cal_ToubunpuKanzan(const DesignData& d, const ToubunpuSpan& s,
                                        FugouHenka change) {
    ToubunpuKanzanResult r;
    r.rightArea = s.rightArea;
    r.leftArea = s.leftArea;
    r.area = s.area;
    double v = 0.0;
    switch (change) {
        case FugouHenka::Nashi:
            if (std::fabs(s.left) > std::fabs(s.right)) {
                v = s.left;
                r.governingLength = s.leftLength;
                r.zeroDistance = s.rightLength;
            } else {
                v = s.right;
                r.governingLength = s.rightLength;
                r.zeroDistance = s.leftLength;
            }
            break;
        case FugouHenka::Hidari:
            v = s.right;
            r.governingLength = s.rightLength;
            r.zeroDistance = Cal_ZeroKyori(d, s.middle, s.left, s.leftLength);
            r.leftArea = rLoad(d, r.zeroDistance * s.middle / 2);
            r.area = r.leftArea + r.rightArea;
            break;
        case FugouHenka::Migi:
            v = s.left;
            r.governingLength = s.leftLength;
            r.zeroDistance = Cal_ZeroKyori(d, s.middle, s.right, s.rightLength);
            r.rightArea = rLoad(d, r.zeroDistance * s.middle / 2);
            r.area = r.rightArea + r.leftArea;
            break;
    }
    if (s.span / 2 > r.governingLength) {
        r.heikin = true;
        r.value = rLoad(d, r.area / s.span);
        return r;
    }
    r.value = std::fabs(s.middle) > std::fabs(v) ? s.middle : v;
    return r;
}

TeibanKajuuRec Cal_KajuuBunri(const DesignData& d, const TeibanKajuuRec& src, KajuuMuki part,
                              int direction) {
    const int n = data::Get_Shitsusuu(d, direction);
    TeibanKajuuRec dest = src;
    const double s = part == KajuuMuki::Uwamuki ? 1.0 : -1.0;  // the sign kept
    // In the converted segment the two shapes are the load's parts of either
    // sign, but a trapezoid of equal area may end with a value of the other
    // sign (a sign change not convex with the trapezoid rule: a downward
    // trapezoid with an upward end beside the upward triangle). Where both
    // shapes carry the kept sign at an end, the larger one is kept, so that
    // neither drops the other's value.
    for (int i = 0; i <= n + 1; ++i) {
        auto& seg = dest.Ten(i);
        for (int j = 0; j <= 1; ++j) {
            if (seg.Chi(j) * s < 0) seg.Chi(j) = 0.0;
            if (dest.Bunkatsu(i) && seg.Moto(j) * s > 0 && seg.Moto(j) * s > seg.Chi(j) * s)
                seg.Chi(j) = seg.Moto(j);
        }
    }
    return dest;
}

int16_t Cal_KajuuBunriShitsu(const DesignData& d, const TeibanKajuuRec& record, int direction) {
    const int n = data::Get_Shitsusuu(d, direction);
    int16_t result = 1;
    for (int i = 1; i <= n - 1; ++i) {
        const auto& a = record.Ten(i);
        const auto& b = record.Ten(i + 1);
        if (a.Chi(0) + a.Chi(1) < b.Chi(0) + b.Chi(1)) result = static_cast<int16_t>(i + 1);
    }
    return result;
}

void Cal_KajuuBunriMaxMin(const DesignData& d, TeibanKajuuRec& record, int direction) {
    const int n = data::Get_Shitsusuu(d, direction);
    double mx = 0.0, mn = 0.0;
    for (int i = 0; i <= n + 1; ++i) {
        const auto& seg = record.Ten(i);
        for (int j = 0; j <= 1; ++j) {
            if (seg.Chi(j) > mx) mx = seg.Chi(j);
            if (seg.Moto(j) > mx) mx = seg.Moto(j);
            if (seg.Chi(j) < mn) mn = seg.Chi(j);
            if (seg.Moto(j) < mn) mn = seg.Moto(j);
        }
    }
    record.MaxChi = mx;
    record.MinChi = mn;
}

}  // namespace zuv::loads
