#include "ui/input_pages/plan_sketch.h"

#include <algorithm>
#include <cmath>

#include "ui/input_pages/page_kit.h"

namespace zuv::ui::input_pages {

namespace {

// Nearest whole twip, halves to even (the picture's coordinates were
// integers).
double wholeTwips(double v) { return std::nearbyint(v); }

Stroke stroke(double x1, double y1, double x2, double y2, const QColor& c,
              Qt::PenStyle style = Qt::SolidLine) {
    return {QLineF(x1, y1, x2, y2), c, style};
}

// The plan measures n cells less the overlaps in one direction.
double planLength(int n, double s) { return n * s - (n - 1) * 0.05 * s; }

// A thickness mark across a band whose faces lie at `tipA` and `tipB` along
// the axis across the band, drawn at `m` along the band: two arrows, each a
// shaft and two barbs, pointing at the faces from outside the band. `barb`
// and `shaft` give where the barbs and the shafts start, before tipA and
// beyond tipB. `across` is true when the axis across the band is x.
void thicknessMark(std::vector<Stroke>& out, bool across, double m, double tipA, double tipB,
                   double barbA, double barbB, double shaftA, double shaftB, double s) {
    const QColor c = QBColor(14);
    const double h = 0.017 * s;
    auto line = [&](double a1, double b1, double a2, double b2) {
        out.push_back(across ? stroke(a1, b1, a2, b2, c) : stroke(b1, a1, b2, a2, c));
    };
    line(shaftA, m, tipA, m);
    line(barbA, m - h, tipA, m);
    line(barbA, m + h, tipA, m);
    line(shaftB, m, tipB, m);
    line(barbB, m - h, tipB, m);
    line(barbB, m + h, tipB, m);
}

// A band of wall from `face` to face + 0.05 s: the marks of the outer walls
// and the partitions share these offsets.
void wallMark(std::vector<Stroke>& out, bool across, double m, double face, double s) {
    thicknessMark(out, across, m, face, face + 0.05 * s, face - 0.0333 * s, face + 0.0833 * s,
                  face - 0.0667 * s, face + 0.117 * s, s);
}

}  // namespace

double PlanLayout::X(int j) const {
    const double x = x0 + j * s - 0.05 * s * j;
    return whole ? wholeTwips(x) : x;
}

double PlanLayout::Y(int i) const {
    const double y = y0 + i * s - 0.05 * s * i;
    return whole ? wholeTwips(y) : y;
}

PlanLayout planLayout(int nr, int nc, double w, double h, bool whole) {
    PlanLayout p;
    p.nr = nr;
    p.nc = nc;
    p.whole = whole;
    double a = 0, b = 0;
    if (nr == 1 && nc == 1) {
        a = 0.8 * w;
        b = 0.8 * h;
    } else {
        a = 0.9 * w / nc;
        b = 0.9 * h / nr;
    }
    if (whole) {
        a = wholeTwips(a);
        b = wholeTwips(b);
    }
    p.s = std::min(a, b);
    p.x0 = (w - planLength(nc, p.s)) / 2;
    p.y0 = (h - planLength(nr, p.s)) / 2;
    if (whole) {
        p.x0 = wholeTwips(p.x0);
        p.y0 = wholeTwips(p.y0);
    }
    return p;
}

std::vector<Stroke> Pic3_Paint(int nr, int nc, double w, double h) {
    std::vector<Stroke> out;
    if (nr < 1 || nc < 1) return out;  // no room count chosen: nothing to draw
    const PlanLayout p = planLayout(nr, nc, w, h, true);
    const QColor white = QBColor(15);
    const double s = p.s;
    const double x1 = p.x0 + planLength(nc, s), y1 = p.y0 + planLength(nr, s);
    out.push_back(stroke(p.x0, p.y0, x1, p.y0, white));
    out.push_back(stroke(x1, p.y0, x1, y1, white));
    out.push_back(stroke(x1, y1, p.x0, y1, white));
    out.push_back(stroke(p.x0, y1, p.x0, p.y0, white));
    for (int i = 0; i < nr; ++i)
        for (int j = 0; j < nc; ++j) {
            const double X = p.X(j), Y = p.Y(i);
            auto at = [&](double fx, double fy) { return QPointF(X + fx * s, Y + fy * s); };
            // The inner outline with its haunch corners, as one closed polygon.
            const QPointF poly[] = {at(0.1, 0.05), at(0.05, 0.1), at(0.05, 0.9), at(0.1, 0.95),
                                    at(0.9, 0.95), at(0.95, 0.9), at(0.95, 0.1), at(0.9, 0.05)};
            for (int k = 0; k < 8; ++k)
                out.push_back({QLineF(poly[k], poly[(k + 1) % 8]), white, Qt::SolidLine});
            // The haunch toe lines across the whole inner width.
            out.push_back({QLineF(at(0.1, 0.05), at(0.1, 0.95)), white, Qt::DotLine});
            out.push_back({QLineF(at(0.05, 0.9), at(0.95, 0.9)), white, Qt::DotLine});
            out.push_back({QLineF(at(0.9, 0.95), at(0.9, 0.05)), white, Qt::DotLine});
            out.push_back({QLineF(at(0.95, 0.1), at(0.05, 0.1)), white, Qt::DotLine});
        }
    return out;
}

std::vector<Stroke> rowWidthMark(const PlanLayout& p, int i) {
    const QColor c = QBColor(14);
    const double s = p.s, x0 = p.x0, Y = p.Y(i);
    return {
        stroke(x0 - 0.1 * s, Y + 0.05 * s, x0, Y + 0.05 * s, c),
        stroke(x0 - 0.0667 * s, Y + 0.1 * s, x0 - 0.05 * s, Y + 0.05 * s, c),
        stroke(x0 - 0.0333 * s, Y + 0.1 * s, x0 - 0.05 * s, Y + 0.05 * s, c),
        stroke(x0 - 0.05 * s, Y + 0.05 * s, x0 - 0.05 * s, Y + 0.95 * s, c),
        stroke(x0 - 0.0667 * s, Y + 0.9 * s, x0 - 0.05 * s, Y + 0.95 * s, c),
        stroke(x0 - 0.0333 * s, Y + 0.9 * s, x0 - 0.05 * s, Y + 0.95 * s, c),
        stroke(x0 - 0.1 * s, Y + 0.95 * s, x0, Y + 0.95 * s, c),
    };
}

std::vector<Stroke> columnWidthMark(const PlanLayout& p, int j) {
    const QColor c = QBColor(14);
    const double s = p.s, y0 = p.y0, X = p.X(j);
    return {
        stroke(X + 0.05 * s, y0 - 0.1 * s, X + 0.05 * s, y0, c),
        stroke(X + 0.1 * s, y0 - 0.0667 * s, X + 0.05 * s, y0 - 0.05 * s, c),
        stroke(X + 0.1 * s, y0 - 0.0333 * s, X + 0.05 * s, y0 - 0.05 * s, c),
        stroke(X + 0.05 * s, y0 - 0.05 * s, X + 0.95 * s, y0 - 0.05 * s, c),
        stroke(X + 0.9 * s, y0 - 0.0667 * s, X + 0.95 * s, y0 - 0.05 * s, c),
        stroke(X + 0.9 * s, y0 - 0.0333 * s, X + 0.95 * s, y0 - 0.05 * s, c),
        stroke(X + 0.95 * s, y0 - 0.1 * s, X + 0.95 * s, y0, c),
    };
}

std::vector<Stroke> roomWidthMarks(const PlanLayout& p, RoomWidthBox box) {
    std::vector<Stroke> out;
    auto addRow = [&](int i) {
        auto m = rowWidthMark(p, i);
        out.insert(out.end(), m.begin(), m.end());
    };
    auto addColumn = [&](int j) {
        auto m = columnWidthMark(p, j);
        out.insert(out.end(), m.begin(), m.end());
    };
    switch (box) {
        case RoomWidthBox::EndAlong:
            addRow(0);
            if (p.nr > 1) addRow(p.nr - 1);
            break;
        case RoomWidthBox::EndAcross:
            addColumn(0);
            if (p.nc > 1) addColumn(p.nc - 1);
            break;
        case RoomWidthBox::CentralAlong:
            for (int i = 1; i <= p.nr - 2; ++i) addRow(i);
            break;
        case RoomWidthBox::CentralAcross:
            for (int j = 1; j <= p.nc - 2; ++j) addColumn(j);
            break;
    }
    return out;
}

std::vector<Stroke> thicknessMarks(const PlanLayout& p, ThicknessBox box) {
    std::vector<Stroke> out;
    const double s = p.s;
    // Cell (i, j): column i from the left, row j from the top.
    auto u = [&](int i) { return p.X(i); };
    auto w = [&](int j) { return p.Y(j); };
    switch (box) {
        case ThicknessBox::Haunch:
            for (int j = 0; j < p.nr; ++j)
                for (int i = 0; i < p.nc; ++i) {
                    const double U = u(i), W = w(j);
                    // West and east haunch: marks across x; north and south:
                    // across y.
                    thicknessMark(out, true, W + 0.25 * s, U + 0.05 * s, U + 0.1 * s,
                                  U + 0.0167 * s, U + 0.133 * s, U - 0.0167 * s, U + 0.167 * s, s);
                    thicknessMark(out, true, W + 0.75 * s, U + 0.9 * s, U + 0.95 * s, U + 0.867 * s,
                                  U + 0.983 * s, U + 0.833 * s, U + 1.017 * s, s);
                    thicknessMark(out, false, U + 0.75 * s, W + 0.05 * s, W + 0.1 * s,
                                  W + 0.0167 * s, W + 0.133 * s, W - 0.0167 * s, W + 0.167 * s, s);
                    thicknessMark(out, false, U + 0.25 * s, W + 0.9 * s, W + 0.95 * s,
                                  W + 0.867 * s, W + 0.983 * s, W + 0.833 * s, W + 1.017 * s, s);
                }
            break;
        case ThicknessBox::FrontWall:
        case ThicknessBox::BackWall: {
            const int k = box == ThicknessBox::FrontWall ? 0 : p.nc;
            const double xk = p.x0 + k * 0.95 * s;
            for (int j = 0; j < p.nr; ++j) wallMark(out, true, w(j) + 0.5 * s, xk, s);
            break;
        }
        case ThicknessBox::SideWalls:
            for (int k : {0, p.nr}) {
                const double yk = p.y0 + k * 0.95 * s;
                for (int i = 0; i < p.nc; ++i) wallMark(out, false, u(i) + 0.5 * s, yk, s);
            }
            break;
        case ThicknessBox::Partitions:
            for (int i = 0; i + 1 < p.nc; ++i)
                for (int j = 0; j < p.nr; ++j)
                    thicknessMark(out, true, w(j) + 0.5 * s, u(i) + 0.95 * s, u(i) + s,
                                  u(i) + 0.917 * s, u(i) + 1.0333 * s, u(i) + 0.883 * s,
                                  u(i) + 1.0666 * s, s);
            for (int j = 0; j + 1 < p.nr; ++j)
                for (int i = 0; i < p.nc; ++i)
                    thicknessMark(out, false, u(i) + 0.5 * s, w(j) + 0.95 * s, w(j) + s,
                                  w(j) + 0.917 * s, w(j) + 1.0333 * s, w(j) + 0.883 * s,
                                  w(j) + 1.0666 * s, s);
            break;
    }
    return out;
}

std::vector<Stroke> PressureSketch(std::vector<PressurePoint> points, double w, double h) {
    std::vector<Stroke> out;
    if (points.empty()) return out;
    std::sort(points.begin(), points.end(), [](const PressurePoint& a, const PressurePoint& b) {
        return a.elevation > b.elevation;
    });
    double top = points.front().elevation, bottom = points.back().elevation;
    double largest = 0;
    for (const PressurePoint& p : points) largest = std::max(largest, std::abs(p.pressure));
    // One scale per axis within a margin of a tenth of the picture; a single
    // elevation or no pressure draws at the middle.
    const double left = 0.1 * w, right = 0.9 * w, upper = 0.1 * h, lower = 0.9 * h;
    const bool negative = std::any_of(points.begin(), points.end(),
                                      [](const PressurePoint& p) { return p.pressure < 0; });
    const double wall = negative ? (left + right) / 2 : left;
    const double span = negative ? (right - left) / 2 : right - left;
    auto x = [&](double p) { return largest > 0 ? wall + p / largest * span : wall; };
    auto y = [&](double e) {
        return top > bottom ? upper + (top - e) / (top - bottom) * (lower - upper)
                            : (upper + lower) / 2;
    };
    const QColor white = QBColor(15), yellow = QBColor(14);
    out.push_back(stroke(wall, upper, wall, lower, white));
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double px = x(points[k].pressure), py = y(points[k].elevation);
        out.push_back(stroke(wall, py, px, py, white, Qt::DotLine));
        if (k + 1 < points.size())
            out.push_back(
                stroke(px, py, x(points[k + 1].pressure), y(points[k + 1].elevation), yellow));
    }
    return out;
}

}  // namespace zuv::ui::input_pages
