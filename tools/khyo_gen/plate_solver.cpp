#include "plate_solver.h"

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace zuv::khyo_gen {
namespace {

// Four-point Gauss-Legendre rule on [0, 1]: exact for the degree-6 products of cubics.
constexpr std::array<double, 4> kGaussPoint = {0.0694318442029737, 0.3300094782075719,
                                               0.6699905217924281, 0.9305681557970263};
constexpr std::array<double, 4> kGaussWeight = {0.1739274225687269, 0.3260725774312731,
                                                0.3260725774312731, 0.1739274225687269};

// Cubic Hermite functions on an interval of length h at s = (x - x0) / h, with their
// first and second derivatives in x. Index 0: value at the start, 1: slope at the
// start, 2: value at the end, 3: slope at the end.
struct Hermite {
    std::array<double, 4> f, d1, d2;
};

Hermite hermite(double s, double h) {
    Hermite r;
    const double s2 = s * s, s3 = s2 * s;
    r.f = {1 - 3 * s2 + 2 * s3, h * (s - 2 * s2 + s3), 3 * s2 - 2 * s3, h * (-s2 + s3)};
    r.d1 = {(-6 * s + 6 * s2) / h, 1 - 4 * s + 3 * s2, (6 * s - 6 * s2) / h, -2 * s + 3 * s2};
    r.d2 = {(-6 + 12 * s) / (h * h), (-4 + 6 * s) / h, (6 - 12 * s) / (h * h), (-2 + 6 * s) / h};
    return r;
}

using Mat4 = std::array<std::array<double, 4>, 4>;

// One-dimensional integrals of an interval of length h: mass, slope, curvature and the
// mixed curvature-value products, from which the plate element follows by tensor products.
struct Interval1D {
    Mat4 m{}, g{}, s{}, c{};  // c[i][k] = integral of N_i'' N_k
};

Interval1D interval1D(double h) {
    Interval1D r;
    for (int p = 0; p < 4; ++p) {
        const Hermite b = hermite(kGaussPoint[p], h);
        const double w = kGaussWeight[p] * h;
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 4; ++k) {
                r.m[i][k] += w * b.f[i] * b.f[k];
                r.g[i][k] += w * b.d1[i] * b.d1[k];
                r.s[i][k] += w * b.d2[i] * b.d2[k];
                r.c[i][k] += w * b.d2[i] * b.f[k];
            }
    }
    return r;
}

// Local degree of freedom of an element (0..15) from the Hermite indices in x and y.
// Node (a, b) with a, b in {0, 1} carries w, w_x, w_y, w_xy; Hermite index 2a is the value
// and 2a + 1 the slope at end a.
int localDof(int i, int j) {
    const int a = i / 2, b = j / 2;
    const int node = a + 2 * b;  // (0,0), (1,0), (0,1), (1,1)
    const int kind = (i % 2) + 2 * (j % 2);
    return 4 * node + kind;
}

double loadAt(LoadShape load, double x, double lx) {
    switch (load) {
        case LoadShape::Uniform: return 1.0;
        case LoadShape::TriangularFullAtX0: return 1.0 - x / lx;
        case LoadShape::TriangularFullAtLx: return x / lx;
    }
    return 0.0;
}

void checkLines(const std::vector<double>& v, double end, const char* what) {
    if (v.size() < 2 || std::abs(v.front()) > 1e-12 || std::abs(v.back() - end) > 1e-9 * end)
        throw std::invalid_argument(std::string("plate mesh: bad ") + what + " lines");
    for (size_t i = 1; i < v.size(); ++i)
        if (!(v[i] > v[i - 1]))
            throw std::invalid_argument(std::string("plate mesh: unordered ") + what);
}

}  // namespace

struct PlateSolver::Impl {
    int nx = 0, ny = 0;         // nodes per direction
    std::vector<int> equation;  // global dof -> unknown index, -1 when held
    Eigen::SimplicialLLT<Eigen::SparseMatrix<double>> cholesky;
    int unknowns = 0;
};

PlateSolver::PlateSolver(const PlateSpec& spec, const Mesh& mesh)
    : spec_(spec), mesh_(mesh), impl_(std::make_unique<Impl>()) {
    checkLines(mesh_.x, spec_.lx, "x");
    checkLines(mesh_.y, spec_.ly / 2, "y");
    Impl& im = *impl_;
    im.nx = static_cast<int>(mesh_.x.size());
    im.ny = static_cast<int>(mesh_.y.size());
    const int dofs = 4 * im.nx * im.ny;
    im.equation.assign(dofs, 0);
    // Kinematic conditions. Clamped edge: w and both slopes vanish, and so does the
    // twist w_xy (the derivative of a vanishing slope along the edge). Symmetry line
    // y = ly/2: w_y = 0 and hence w_xy = 0. The free edge carries no kinematic condition.
    auto hold = [&](int ix, int iy, int kind) { im.equation[4 * (ix + im.nx * iy) + kind] = -1; };
    for (int ix = 0; ix < im.nx; ++ix) {
        for (int k = 0; k < 4; ++k) hold(ix, 0, k);
        hold(ix, im.ny - 1, 2);
        hold(ix, im.ny - 1, 3);
    }
    for (int iy = 0; iy < im.ny; ++iy) {
        for (int k = 0; k < 4; ++k) hold(0, iy, k);
        if (spec_.support == Support::FourEdges)
            for (int k = 0; k < 4; ++k) hold(im.nx - 1, iy, k);
    }
    int n = 0;
    for (int& e : im.equation)
        if (e == 0) e = n++;
    im.unknowns = n;

    const double nu = spec_.poisson;
    std::vector<Eigen::Triplet<double>> triplets;
    triplets.reserve(static_cast<size_t>(im.nx - 1) * (im.ny - 1) * 256);
    for (int ey = 0; ey + 1 < im.ny; ++ey) {
        const Interval1D Y = interval1D(mesh_.y[ey + 1] - mesh_.y[ey]);
        for (int ex = 0; ex + 1 < im.nx; ++ex) {
            const Interval1D X = interval1D(mesh_.x[ex + 1] - mesh_.x[ex]);
            std::array<int, 16> global{};
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) {
                    const int node = (ex + i / 2) + im.nx * (ey + j / 2);
                    global[localDof(i, j)] = im.equation[4 * node + (i % 2) + 2 * (j % 2)];
                }
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) {
                    const int r = global[localDof(i, j)];
                    if (r < 0) continue;
                    for (int k = 0; k < 4; ++k)
                        for (int l = 0; l < 4; ++l) {
                            const int c = global[localDof(k, l)];
                            if (c < 0 || c > r) continue;  // lower triangle only
                            const double v = X.s[i][k] * Y.m[j][l] + X.m[i][k] * Y.s[j][l] +
                                             nu * (X.c[i][k] * Y.c[l][j] + X.c[k][i] * Y.c[j][l]) +
                                             2 * (1 - nu) * X.g[i][k] * Y.g[j][l];
                            triplets.emplace_back(r, c, v);
                        }
                }
        }
    }
    Eigen::SparseMatrix<double> K(n, n);
    K.setFromTriplets(triplets.begin(), triplets.end());
    im.cholesky.compute(K);
    if (im.cholesky.info() != Eigen::Success)
        throw std::runtime_error("plate stiffness is not positive definite");
}

PlateSolver::~PlateSolver() = default;  // where Impl is complete

int PlateSolver::unknowns() const { return impl_->unknowns; }

PlateSolution PlateSolver::solve(LoadShape load) const {
    const Impl& im = *impl_;
    Eigen::VectorXd f = Eigen::VectorXd::Zero(im.unknowns);
    for (int ey = 0; ey + 1 < im.ny; ++ey) {
        const double hy = mesh_.y[ey + 1] - mesh_.y[ey];
        // Integral of the Hermite functions across: h/2, h^2/12, h/2, -h^2/12.
        const std::array<double, 4> iy = {hy / 2, hy * hy / 12, hy / 2, -hy * hy / 12};
        for (int ex = 0; ex + 1 < im.nx; ++ex) {
            const double hx = mesh_.x[ex + 1] - mesh_.x[ex];
            std::array<double, 4> ix{};
            for (int p = 0; p < 4; ++p) {
                const Hermite b = hermite(kGaussPoint[p], hx);
                const double q = loadAt(load, mesh_.x[ex] + kGaussPoint[p] * hx, spec_.lx);
                for (int i = 0; i < 4; ++i) ix[i] += kGaussWeight[p] * hx * q * b.f[i];
            }
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) {
                    const int node = (ex + i / 2) + im.nx * (ey + j / 2);
                    const int r = im.equation[4 * node + (i % 2) + 2 * (j % 2)];
                    if (r >= 0) f[r] += ix[i] * iy[j];
                }
        }
    }
    const Eigen::VectorXd u = im.cholesky.solve(f);
    std::vector<double> nodal(im.equation.size(), 0.0);
    for (size_t k = 0; k < nodal.size(); ++k)
        if (im.equation[k] >= 0) nodal[k] = u[im.equation[k]];
    return PlateSolution(spec_, mesh_, std::move(nodal));
}

PlateSolution::PlateSolution(PlateSpec spec, Mesh mesh, std::vector<double> nodal)
    : spec_(spec), mesh_(std::move(mesh)), nodal_(std::move(nodal)) {}

struct PlateSolution::Local {
    double w = 0, wxx = 0, wyy = 0, wxy = 0;
};

// Elements whose closed span holds the coordinate: one inside an element, two on an
// inner mesh line.
void PlateSolution::elementSpan(double t, const std::vector<double>& lines, int& first,
                                int& last) const {
    const double tol = 1e-9 * lines.back();
    const int elements = static_cast<int>(lines.size()) - 1;
    auto it = std::upper_bound(lines.begin(), lines.end(), t + tol);
    int e = static_cast<int>(it - lines.begin()) - 1;  // last line <= t (within tol)
    e = std::clamp(e, 0, elements - 1);
    first = last = e;
    if (std::abs(t - lines[e]) <= tol && e > 0) first = e - 1;
    if (std::abs(t - lines[e + 1]) <= tol && e + 1 < elements) last = e + 1;
}

PlateSolution::Local PlateSolution::locate(double x, double y, int ex, int ey) const {
    const int nx = static_cast<int>(mesh_.x.size());
    const double hx = mesh_.x[ex + 1] - mesh_.x[ex], hy = mesh_.y[ey + 1] - mesh_.y[ey];
    const Hermite bx = hermite(std::clamp((x - mesh_.x[ex]) / hx, 0.0, 1.0), hx);
    const Hermite by = hermite(std::clamp((y - mesh_.y[ey]) / hy, 0.0, 1.0), hy);
    Local r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const int node = (ex + i / 2) + nx * (ey + j / 2);
            const double a = nodal_[4 * node + (i % 2) + 2 * (j % 2)];
            r.w += a * bx.f[i] * by.f[j];
            r.wxx += a * bx.d2[i] * by.f[j];
            r.wyy += a * bx.f[i] * by.d2[j];
            r.wxy += a * bx.d1[i] * by.d1[j];
        }
    return r;
}

double PlateSolution::deflectionAt(double x, double y) const {
    if (y > spec_.ly / 2) y = spec_.ly - y;
    int x0, x1, y0, y1;
    elementSpan(x, mesh_.x, x0, x1);
    elementSpan(y, mesh_.y, y0, y1);
    return locate(x, y, x0, y0).w;
}

PlateSolution::Curvature PlateSolution::averageCurvature(double x, double y) const {
    int x0, x1, y0, y1;
    elementSpan(x, mesh_.x, x0, x1);
    elementSpan(y, mesh_.y, y0, y1);
    double wxx = 0, wyy = 0;
    int count = 0;
    for (int ex = x0; ex <= x1; ++ex)
        for (int ey = y0; ey <= y1; ++ey) {
            const Local l = locate(x, y, ex, ey);
            wxx += l.wxx;
            wyy += l.wyy;
            ++count;
        }
    return {wxx / count, wyy / count};
}

Moments PlateSolution::elementMomentsAt(double x, double y) const {
    if (y > spec_.ly / 2) y = spec_.ly - y;
    const Curvature c = averageCurvature(x, y);
    const double nu = spec_.poisson;
    return {-(c.wxx + nu * c.wyy), -(c.wyy + nu * c.wxx)};
}

Moments PlateSolution::momentsAt(double x, double y) const {
    if (y > spec_.ly / 2) y = spec_.ly - y;
    auto [wxx, wyy] = averageCurvature(x, y);
    const double nu = spec_.poisson;
    const double tol = 1e-9 * std::max(spec_.lx, spec_.ly);
    const bool clampedX = x <= tol || (spec_.support == Support::FourEdges && x >= spec_.lx - tol);
    const bool freeX = spec_.support == Support::ThreeEdgesFreeTop && x >= spec_.lx - tol;
    const bool clampedY = y <= tol;
    if (clampedX) wyy = 0;  // no curvature along a clamped edge
    if (clampedY) wxx = 0;
    if (freeX && !clampedY) {
        // Free edge: MX = -D (w_xx + nu w_yy) = 0.
        return {0.0, -(1 - nu * nu) * wyy};
    }
    return {-(wxx + nu * wyy), -(wyy + nu * wxx)};
}

std::vector<double> gradedLines(const std::vector<double>& keep, double h,
                                const std::vector<double>& refineAt, double hMin) {
    constexpr double kGrowth = 0.3;  // neighbouring elements differ by at most about 30 %
    auto size = [&](double t) {
        double s = h;
        for (double r : refineAt) s = std::min(s, hMin + kGrowth * std::abs(t - r));
        return s;
    };
    std::vector<double> out{keep.front()};
    for (size_t k = 1; k < keep.size(); ++k) {
        const double a = keep[k - 1], b = keep[k];
        // Element density 1/size(t) integrated over the interval, then split evenly in it.
        constexpr int kSamples = 4000;
        std::vector<double> cum(kSamples + 1, 0.0);
        for (int i = 0; i < kSamples; ++i) {
            const double t = a + (b - a) * (i + 0.5) / kSamples;
            cum[i + 1] = cum[i] + (b - a) / kSamples / size(t);
        }
        const int n = std::max(1, static_cast<int>(std::ceil(cum.back() - 1e-9)));
        for (int e = 1; e < n; ++e) {
            const double target = cum.back() * e / n;
            const auto it = std::lower_bound(cum.begin(), cum.end(), target);
            const int i = static_cast<int>(it - cum.begin());
            const double frac = (target - cum[i - 1]) / (cum[i] - cum[i - 1]);
            out.push_back(a + (b - a) * (i - 1 + frac) / kSamples);
        }
        out.push_back(b);
    }
    return out;
}

}  // namespace zuv::khyo_gen
