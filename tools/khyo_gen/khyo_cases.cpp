#include "khyo_cases.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace zuv::khyo_gen {
namespace {

// Every grid point of 4, 6 and 8 divisions lies on a multiple of LX/24.
constexpr int kCommonDivisions = 24;
// The free corner is searched from this distance (as a fraction of L) ...
constexpr double kCornerNear = 0.01;
// ... and sampled this densely over one division.
constexpr int kCornerSamples = 400;

std::vector<double> bisected(const std::vector<double>& lines) {
    std::vector<double> out{lines.front()};
    for (size_t i = 1; i < lines.size(); ++i) {
        out.push_back(0.5 * (lines[i - 1] + lines[i]));
        out.push_back(lines[i]);
    }
    return out;
}

// Richardson extrapolation of a quantity that converges with the square of the mesh size.
double extrapolate(double coarse, double fine) { return (4.0 * fine - coarse) / 3.0; }

}  // namespace

int divisions(int type) {
    static constexpr int kDivisions[kTypeCount + 1] = {0, 6, 8, 4, 6, 8};
    if (type < 1 || type > kTypeCount) throw std::out_of_range("plate table type");
    return kDivisions[type];
}

bool isThreeEdge(int type) { return type == 1 || type == 2; }

std::vector<double> lambdaGrid(int type) {
    std::vector<double> grid = {0.3, 0.4, 0.5, 0.75};
    const int lastQuarter = type == 3 ? 12 : 20;  // up to 3.0 or 5.0
    for (int i = 4; i <= lastQuarter; ++i) grid.push_back(i * 0.25);
    return grid;
}

double roundCoefficient(double v) {
    const double r = std::round(v * 1e4) / 1e4;
    return r == 0.0 ? 0.0 : r;
}

std::vector<KhyoCase> computeCases(Support support, double lambda, const Resolution& res) {
    const bool threeEdge = support == Support::ThreeEdgesFreeTop;
    PlateSpec spec;
    spec.ly = 1.0;
    spec.lx = lambda;
    spec.support = support;
    spec.poisson = kConcretePoisson;
    const double L = std::min(spec.lx, spec.ly);
    const double h = L / res.elementsPerL;

    std::vector<double> keepX;
    for (int i = 0; i <= kCommonDivisions; ++i) keepX.push_back(spec.lx * i / kCommonDivisions);
    keepX.back() = spec.lx;
    const std::vector<double> keepY = {0.0, spec.ly / 4, spec.ly / 2};
    Mesh coarse;
    if (threeEdge) {
        // Grade towards the corner where the free edge meets the clamped edge y = 0.
        const double hMin = res.cornerSize * L;
        coarse.x = gradedLines(keepX, h, {spec.lx}, hMin);
        coarse.y = gradedLines(keepY, h, {0.0}, hMin);
    } else {
        coarse.x = gradedLines(keepX, h, {}, h);
        coarse.y = gradedLines(keepY, h, {}, h);
    }
    const Mesh fine{bisected(coarse.x), bisected(coarse.y)};
    const PlateSolver coarseSolver(spec, coarse);
    const PlateSolver fineSolver(spec, fine);

    std::vector<int> types = threeEdge ? std::vector<int>{1, 2} : std::vector<int>{3, 4, 5};
    if (!threeEdge && lambda > 3.0 + 1e-9) types.erase(types.begin());

    std::vector<KhyoCase> out;
    for (int kind : {kUniform, kTriangular}) {
        const LoadShape shape = kind == kUniform ? LoadShape::Uniform
                                : threeEdge      ? LoadShape::TriangularFullAtX0
                                                 : LoadShape::TriangularFullAtLx;
        const PlateSolution c = coarseSolver.solve(shape);
        const PlateSolution f = fineSolver.solve(shape);
        auto moments = [&](double x, double y) {
            const Moments mc = c.momentsAt(x, y), mf = f.momentsAt(x, y);
            return Moments{extrapolate(mc.mx, mf.mx), extrapolate(mc.my, mf.my)};
        };
        const double lineY[3] = {spec.ly / 2, spec.ly / 4, 0.0};
        for (int type : types) {
            KhyoCase kc;
            kc.type = type;
            kc.lambda = lambda;
            kc.loadKind = kind;
            const int d = divisions(type);
            for (int line = 1; line <= 3; ++line)
                for (int j = 1; j <= d + 1; ++j) {
                    const double x = j == d + 1 ? spec.lx : spec.lx * (j - 1) / d;
                    Moments m = moments(x, lineY[line - 1]);
                    if (threeEdge && line == 3 && j == d + 1) {
                        // The corner of the free edge and the clamped edge is a singular point of
                        // Kirchhoff theory: the moments vanish there only within a vanishing
                        // distance, oscillating, so a value computed at the node depends on the
                        // mesh, while just inside the corner the clamped edge carries a large
                        // moment. The table holds the most negative MY along the clamped edge
                        // between 0.01 L and one division from the corner (a converged value usable
                        // for the horizontal bars at the top of the support), and MX = nu MY as
                        // everywhere on a clamped edge.
                        const double from = spec.lx - spec.lx / d, to = spec.lx - kCornerNear * L;
                        double worst = 0.0;
                        for (int s = 0; s <= kCornerSamples; ++s) {
                            const double xs = from + (to - from) * s / kCornerSamples;
                            worst = std::min(worst, moments(xs, 0.0).my);
                        }
                        m = {kConcretePoisson * worst, worst};
                    }
                    kc.k[9 * (line - 1) + j] = m.mx / (L * L);
                    kc.k[27 + 9 * (line - 1) + j] = m.my / (L * L);
                }
            out.push_back(kc);
        }
    }
    return out;
}

std::vector<KhyoCase> computeTable(const Resolution& res) {
    std::vector<KhyoCase> all;
    for (Support support : {Support::ThreeEdgesFreeTop, Support::FourEdges})
        for (double lambda : lambdaGrid(support == Support::FourEdges ? 4 : 1)) {
            auto cases = computeCases(support, lambda, res);
            all.insert(all.end(), cases.begin(), cases.end());
        }
    std::stable_sort(all.begin(), all.end(), [](const KhyoCase& a, const KhyoCase& b) {
        if (a.type != b.type) return a.type < b.type;
        if (a.lambda != b.lambda) return a.lambda < b.lambda;
        return a.loadKind < b.loadKind;
    });
    return all;
}

std::string formatTable(const std::vector<KhyoCase>& cases) {
    std::string out;
    char buf[64];
    for (const KhyoCase& kc : cases)
        for (int g = 1; g <= 6; ++g) {
            std::snprintf(buf, sizeof buf, "%d,%.2f,%d", kc.type, kc.lambda, kc.loadKind);
            out += buf;
            for (int j = 1; j <= 9; ++j) {
                std::snprintf(buf, sizeof buf, ",%.4f", roundCoefficient(kc.k[9 * (g - 1) + j]));
                out += buf;
            }
            out += "\r\n";
        }
    return out;
}

}  // namespace zuv::khyo_gen
