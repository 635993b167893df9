#include "loads/span_design_load.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/codes.h"
#include "data/room_layout.h"
#include "data/rounding.h"

namespace zuv::loads {

using data::DesignData;
using data::TeibanKajuuRec;
using namespace data::codes;

namespace {

// v (>= 0) rounded up to the load unit, so that a carrying load stays
// carrying once rounded as every load is.
double roundUpToLoadUnit(const DesignData& d, double v) {
    const double u = d.KajuuTani;
    return data::Cal_Marume(d, std::max(0.0, std::ceil(v / u - 1e-6) * u), u, 0);
}

// The least trapezoid a..b over a room of length L whose moments about the
// left and the right wall reach those of `real` (its load then reaches the
// real load too: the two moments of a load over L sum to its load times L).
// Needed: a + 2b >= 6·Mleft/L² and 2a + b >= 6·Mright/L²; the least load
// meets both with equality where that leaves both ends >= 0, else it is a
// triangle.
std::pair<double, double> leastTrapezoidBetweenWalls(const LineMoments& real, double L) {
    const double L2 = L * L;
    const double needLeft = 6 * real.aboutLeft / L2, needRight = 6 * real.aboutRight / L2;
    double a = (2 * needRight - needLeft) / 3, b = (2 * needLeft - needRight) / 3;
    if (b < 0) {
        b = 0;
        a = std::max(needLeft, needRight / 2);
    } else if (a < 0) {
        a = 0;
        b = std::max(needRight, needLeft / 2);
    }
    return {a, b};
}

// The least trapezoid over a footing of length L, its tip and root end
// values, whose load and moment about the root reach those of `real`
// (loadNeed = 2A/L, momentNeed = 6·Mroot/L²: tip + root >= loadNeed,
// 2·tip + root >= momentNeed). A load near the root is met by a triangle
// from the root, one near the tip by a triangle from the tip, one between by
// the trapezoid of equal load and moment.
std::pair<double, double> leastTrapezoidOnFooting(double loadNeed, double momentNeed) {
    if (momentNeed <= loadNeed) return {0.0, loadNeed};
    if (momentNeed <= 2 * loadNeed) return {momentNeed - loadNeed, 2 * loadNeed - momentNeed};
    return {momentNeed / 2, 0.0};
}

// The load values a face takes at the span's ends, and the formula texts
// they carry.
struct FaceEnds {
    double value[2] = {0, 0};
    std::string text[2];
};

// The text of the method's value of one face at end j of a segment: the
// shape (Chi or Moto) that gives the face its value there.
std::string methodText(const data::KajuuTenRec& seg, bool split, double sign, int j) {
    const double chi = sign * seg.Chi(j), moto = split ? sign * seg.Moto(j) : 0.0;
    if (chi > 0 && chi >= moto) return seg.Mei1(j);
    if (moto > 0) return seg.Mei2(j);
    return {};
}

// A magnitude of 0 is 0 in either direction, never -0.
double signedValue(double sign, double v) { return v == 0.0 ? 0.0 : sign * v; }

}  // namespace

Support supportOf(const DesignData& d, int k, int direction) {
    const int n = data::Get_Shitsusuu(d, direction);
    const auto& F = d.FootingData(direction);
    if (k == 0 && F.Haba(0) > 0.0001) return Support::RootRight;
    if (k == n + 1 && F.Haba(1) > 0.0001) return Support::RootLeft;
    return Support::Walls;
}

SpanLine partOf(const SpanLine& line, double sign) {
    SpanLine q;
    if (line.empty()) return q;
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

LineMoments momentsOf(const SpanLine& q) {
    LineMoments m;
    if (q.size() < 2) return m;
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

LineMoments trapezoidMoments(double a, double b, double L) {
    return {(a + b) * L / 2, L * L * (a + 2 * b) / 6, L * L * (2 * a + b) / 6};
}

std::pair<double, double> leastCarrying(const DesignData& d, const LineMoments& real, double L,
                                        Support support, bool uniform) {
    const double L2 = L * L;
    double a = 0, b = 0;
    if (support == Support::Walls) {
        if (uniform)
            a = b = std::max({real.area / L, 2 * real.aboutLeft / L2, 2 * real.aboutRight / L2});
        else
            std::tie(a, b) = leastTrapezoidBetweenWalls(real, L);
    } else {
        const bool rootRight = support == Support::RootRight;
        const double aboutRoot = rootRight ? real.aboutRight : real.aboutLeft;
        if (uniform) {
            a = b = std::max(real.area / L, 2 * aboutRoot / L2);
        } else {
            const auto [tip, root] = leastTrapezoidOnFooting(2 * real.area / L, 6 * aboutRoot / L2);
            a = rootRight ? tip : root;
            b = rootRight ? root : tip;
        }
    }
    return {roundUpToLoadUnit(d, a), roundUpToLoadUnit(d, b)};
}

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

Array1<double, 0, 3> facesOf(const TeibanKajuuRec& record, int k) {
    const auto& seg = record.Ten(k);
    const bool split = record.Bunkatsu(k);
    Array1<double, 0, 3> f;
    for (int j = 0; j <= 1; ++j) {
        for (int face = 0; face <= 1; ++face) {
            const double sign = face == 0 ? 1.0 : -1.0;
            double v = std::max(sign * seg.Chi(j), 0.0);
            if (split) v = std::max(v, sign * seg.Moto(j));
            f(2 * face + j) = v;
        }
    }
    return f;
}

void Cal_JitsuKajuuHikaku(const DesignData& d, TeibanKajuuRec& W, int k, const RealSpan& real,
                          int direction) {
    const SpanLine& line = real.line;
    const int n = data::Get_Shitsusuu(d, direction);
    const auto& F = d.FootingData(direction);
    if ((k == 0 && F.Haba(0) < 0.0001) || (k == n + 1 && F.Haba(1) < 0.0001)) return;
    auto& seg = W.Ten(k);
    const double L = seg.X(1) - seg.X(0);
    // A straight line where no reaction ends is the method's own: its ends
    // are the line's. Where a reaction ends the method converts the span or
    // takes an end value the span does not carry, whatever the line.
    if (line.size() < 2 || !(L > 0) || (line.size() == 2 && !real.reactionEnds)) return;
    const Support support = supportOf(d, k, direction);

    data::KajuuHikakuRec h;
    h.Ari = true;
    h.Touhen = d.GouseiKajuuKanzan != GouseiKanzanKbn::Daikei;
    h.Houshiki = facesOf(W, k);
    FaceEnds faces[2];
    bool raised = false;
    for (int face = 0; face <= 1; ++face) {
        const double sign = face == 0 ? 1.0 : -1.0;
        const LineMoments faceLoad = momentsOf(partOf(line, sign));
        const double m0 = h.Houshiki(2 * face), m1 = h.Houshiki(2 * face + 1);
        FaceEnds& e = faces[face];
        e.value[0] = m0;
        e.value[1] = m1;
        for (int j = 0; j <= 1; ++j) e.text[j] = methodText(seg, W.Bunkatsu(k), sign, j);
        if (faceLoad.area <= 1e-9) continue;
        const auto [l0, l1] = leastCarrying(d, faceLoad, L, support, h.Touhen);
        h.Saishou(2 * face) = l0;
        h.Saishou(2 * face + 1) = l1;
        if (!fallsShort(d, faceLoad, m0, m1, L, support)) continue;
        const double least[2] = {l0, l1};
        for (int j = 0; j <= 1; ++j) {
            if (least[j] <= e.value[j]) continue;
            e.value[j] = least[j];
            e.text[j] = data::KanzanchiMei;
            raised = true;
        }
    }
    if (!raised && !real.reactionEnds) return;
    seg.Sen = line;
    seg.Hikaku = h;
    if (!raised) return;

    const FaceEnds& up = faces[0];
    const FaceEnds& down = faces[1];
    const bool upward = up.value[0] > 0 || up.value[1] > 0;
    const bool downward = down.value[0] > 0 || down.value[1] > 0;
    // A span that holds two shapes (the method's split, or both directions
    // now) keeps the upward one in Chi and the downward one in Moto.
    const bool split = W.Bunkatsu(k) || (upward && downward);
    const FaceEnds& only = upward ? up : down;
    const double onlySign = upward ? 1.0 : -1.0;
    for (int j = 0; j <= 1; ++j) {
        if (split) {
            seg.Chi(j) = up.value[j];
            seg.Mei1(j) = up.value[j] > 0 ? up.text[j] : std::string();
            seg.Moto(j) = signedValue(-1.0, down.value[j]);
            seg.Mei2(j) = down.value[j] > 0 ? down.text[j] : std::string();
        } else {
            seg.Chi(j) = signedValue(onlySign, only.value[j]);
            seg.Mei1(j) = only.value[j] > 0 ? only.text[j] : std::string();
            seg.Moto(j) = 0.0;
            seg.Mei2(j).clear();
        }
    }
    seg.Bunkatsu = split;
}

std::vector<FaceComparison> compareFaces(const DesignData& d, const TeibanKajuuRec& W, int k,
                                         int direction) {
    std::vector<FaceComparison> out;
    const auto& seg = W.Ten(k);
    const data::KajuuHikakuRec& h = seg.Hikaku;
    if (!h.Ari) return out;
    const double L = seg.X(1) - seg.X(0);
    const Support support = supportOf(d, k, direction);
    const Array1<double, 0, 3> design = facesOf(W, k);
    for (int face = 0; face <= 1; ++face) {
        FaceComparison c;
        c.sign = face == 0 ? 1.0 : -1.0;
        c.real = momentsOf(partOf(seg.Sen, c.sign));
        if (c.real.area <= 1e-9) continue;
        for (int j = 0; j <= 1; ++j) {
            c.methodEnds[j] = h.Houshiki(2 * face + j);
            c.leastEnds[j] = h.Saishou(2 * face + j);
            c.designEnds[j] = design(2 * face + j);
        }
        c.method = trapezoidMoments(c.methodEnds[0], c.methodEnds[1], L);
        c.least = trapezoidMoments(c.leastEnds[0], c.leastEnds[1], L);
        c.design = trapezoidMoments(c.designEnds[0], c.designEnds[1], L);
        // The measure the method's value reaches least of, of those its
        // support keeps.
        double worst = 1.0;
        const auto judge = [&](FaceComparison::Measure m, double have, double need) {
            if (need <= 1e-9 || have / need >= worst) return;
            worst = have / need;
            c.shortOf = m;
            c.shortHave = have;
            c.shortNeed = need;
        };
        judge(FaceComparison::Measure::Load, c.method.area, c.real.area);
        if (support != Support::RootRight)
            judge(FaceComparison::Measure::AboutLeft, c.method.aboutLeft, c.real.aboutLeft);
        if (support != Support::RootLeft)
            judge(FaceComparison::Measure::AboutRight, c.method.aboutRight, c.real.aboutRight);
        const bool fromMethod =
            c.designEnds[0] == c.methodEnds[0] && c.designEnds[1] == c.methodEnds[1];
        const bool fromLeast =
            c.designEnds[0] == c.leastEnds[0] && c.designEnds[1] == c.leastEnds[1];
        c.source = fromMethod  ? FaceComparison::Source::Method
                   : fromLeast ? FaceComparison::Source::Least
                               : FaceComparison::Source::Larger;
        out.push_back(c);
    }
    return out;
}

void Cal_JitsuKajuuHikakuAll(const DesignData& d, TeibanKajuuRec& W, int direction,
                             const std::function<RealSpan(int k)>& realOf) {
    const int n = data::Get_Shitsusuu(d, direction);
    for (int k = 0; k <= n + 1; ++k) Cal_JitsuKajuuHikaku(d, W, k, realOf(k), direction);
}

}  // namespace zuv::loads
