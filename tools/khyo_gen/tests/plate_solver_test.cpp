// The plate solver against published plate solutions and closed-form limits.
#include "plate_solver.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "khyo_cases.h"

namespace zuv::khyo_gen {
namespace {

// Half plate 0..lx by 0..ly/2 cut into equal elements of about size h.
Mesh uniformMesh(double lx, double ly, double h) {
    Mesh m;
    const int nx = static_cast<int>(std::ceil(lx / h - 1e-9));
    const int ny = static_cast<int>(std::ceil(ly / 2 / h - 1e-9));
    for (int i = 0; i <= nx; ++i) m.x.push_back(lx * i / nx);
    for (int j = 0; j <= ny; ++j) m.y.push_back(ly / 2 * j / ny);
    return m;
}

struct Published {
    const char* what;
    double ratio;  // b / a: long side b along y, short side a = 1 along x
    double x, y;   // where, as fractions of a and b
    bool my;       // false: MX, true: MY
    double value;  // coefficient of q a^2
};

class ClampedRectangle : public ::testing::TestWithParam<Published> {};

// Rectangular plates clamped on all edges under a uniform load, nu = 0.3: Timoshenko &
// Woinowsky-Krieger, Theory of Plates and Shells, 2nd ed., table 35. Within 1 %.
TEST_P(ClampedRectangle, MatchesTimoshenkoWithinOnePercent) {
    const Published p = GetParam();
    const PlateSpec spec{1.0, p.ratio, Support::FourEdges, 0.3};
    const PlateSolver solver(spec, uniformMesh(spec.lx, spec.ly, 1.0 / 48));
    const Moments m = solver.solve(LoadShape::Uniform).momentsAt(p.x * spec.lx, p.y * spec.ly);
    const double got = p.my ? m.my : m.mx;
    EXPECT_NEAR(got, p.value, 0.01 * std::abs(p.value)) << p.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table35, ClampedRectangle,
    ::testing::Values(Published{"square, centre", 1.0, 0.5, 0.5, false, 0.0231},
                      Published{"square, middle of an edge", 1.0, 0.0, 0.5, false, -0.0513},
                      Published{"b/a 2, centre, short direction", 2.0, 0.5, 0.5, false, 0.0412},
                      Published{"b/a 2, centre, long direction", 2.0, 0.5, 0.5, true, 0.0158},
                      Published{"b/a 2, middle of a long edge", 2.0, 0.0, 0.5, false, -0.0829},
                      Published{"b/a 2, middle of a short edge", 2.0, 0.5, 0.0, true, -0.0571}),
    // The test name from the case's description: "b/a 2, centre, short
    // direction" -> BA2CentreShortDirection.
    [](const ::testing::TestParamInfo<Published>& info) {
        std::string name;
        bool upper = true;
        for (const char* c = info.param.what; *c; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) {
                name +=
                    upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
                upper = false;
            } else {
                upper = true;
            }
        }
        return name;
    });

// Coefficient k of line I (the centre line), point j, MX or MY, of a computed case.
double lineOne(const KhyoCase& c, int j, bool my = false) { return c.k[(my ? 27 : 0) + j]; }

const KhyoCase& find(const std::vector<KhyoCase>& cases, int type, int kind) {
    for (const KhyoCase& c : cases)
        if (c.type == type && c.loadKind == kind) return c;
    throw std::logic_error("case not computed");
}

// A coarse mesh is enough for these limits; they check the loads, supports and signs.
const Resolution kQuick{8, 0.01};

TEST(PlateLimits, LongFourEdgePlateBecomesAClampedStrip) {
    // lambda = 0.1: LY = 10 LX, so the middle of the plate bends as a strip of span LX
    // clamped at both ends, and L = LX. Uniform q: -q L^2 / 12 at the ends, q L^2 / 24 in
    // the middle; MY = nu MX (no curvature along y). Triangle zero at x = 0, q0 at x = LX:
    // fixed-end moments -q0 L^2 / 30 and -q0 L^2 / 20; in the middle the simply supported
    // q0 L^2 / 16 less the mean of the end moments, 1/16 - (1/30 + 1/20) / 2 = 1/48.
    const auto cases = computeCases(Support::FourEdges, 0.1, kQuick);
    const KhyoCase& uni = find(cases, 3, kUniform);
    const KhyoCase& tri = find(cases, 3, kTriangular);
    struct Expect {
        const KhyoCase* c;
        int point;
        bool my;
        double value;
    };
    const Expect expected[] = {
        {&uni, 1, false, -1.0 / 12}, {&uni, 3, false, 1.0 / 24},
        {&uni, 5, false, -1.0 / 12}, {&uni, 3, true, kConcretePoisson / 24},
        {&tri, 1, false, -1.0 / 30}, {&tri, 3, false, 1.0 / 48},
        {&tri, 5, false, -1.0 / 20},
    };
    for (const Expect& e : expected)
        EXPECT_NEAR(lineOne(*e.c, e.point, e.my), e.value, 0.01 * std::abs(e.value))
            << "kind " << e.c->loadKind << " point " << e.point;
}

TEST(PlateLimits, ThreeEdgePlateWithALongFreeEdgeBecomesACantilever) {
    // lambda = 0.1: the free edge is 10 LX long, the middle of the plate is a cantilever of
    // length LX from the clamped edge at point 1. Uniform q: -q LX^2 / 2 at the root and
    // -q (LX/2)^2 / 2 = -q LX^2 / 8 at half height (point 4 of 6 divisions). Triangle q0 at
    // the root, zero at the tip: -q0 LX^2 / 6 at the root; at half height the load beyond,
    // q0 (1/2 - u/LX) over u = 0..LX/2, has the moment q0 (LX^2/16 - LX^2/24) = q0 LX^2 / 48.
    const auto cases = computeCases(Support::ThreeEdgesFreeTop, 0.1, kQuick);
    const KhyoCase& uni = find(cases, 1, kUniform);
    const KhyoCase& tri = find(cases, 1, kTriangular);
    EXPECT_NEAR(lineOne(uni, 1), -1.0 / 2, 0.01 / 2);
    EXPECT_NEAR(lineOne(uni, 4), -1.0 / 8, 0.01 / 8);
    EXPECT_NEAR(lineOne(tri, 1), -1.0 / 6, 0.01 / 6);
    EXPECT_NEAR(lineOne(tri, 4), -1.0 / 48, 0.01 / 48);
    EXPECT_EQ(lineOne(uni, 7), 0.0);  // free edge
}

TEST(PlateSolver, FreeEdgeMeetsItsNaturalBoundaryCondition) {
    // MX = 0 on the free edge is not imposed by the elements; its computed value must be
    // small against the moment at the clamped root and shrink with the square of the
    // element size.
    const PlateSpec spec{1.0, 1.0, Support::ThreeEdgesFreeTop, kConcretePoisson};
    double previous = 1.0;
    for (double h : {1.0 / 8, 1.0 / 16, 1.0 / 32}) {
        const PlateSolution s =
            PlateSolver(spec, uniformMesh(1.0, 1.0, h)).solve(LoadShape::Uniform);
        const double root = std::abs(s.momentsAt(0.0, 0.5).mx);
        const double edge = std::abs(s.elementMomentsAt(1.0, 0.5).mx);
        EXPECT_LT(edge, 0.02 * root) << "h " << h;
        EXPECT_LT(edge, previous / 3) << "h " << h;  // second order: about a quarter per halving
        previous = edge;
    }
}

TEST(PlateSolver, ConvergesFromBelowInDeflection) {
    // A conforming element is too stiff: the centre deflection of the clamped square grows
    // towards 0.00126 q a^4 / D (table 35) as the mesh is refined.
    const PlateSpec spec{1.0, 1.0, Support::FourEdges, 0.3};
    double previous = 0.0;
    for (double h : {1.0 / 4, 1.0 / 8, 1.0 / 16}) {
        const double w = PlateSolver(spec, uniformMesh(1.0, 1.0, h))
                             .solve(LoadShape::Uniform)
                             .deflectionAt(0.5, 0.5);
        EXPECT_GT(w, previous);
        previous = w;
    }
    EXPECT_NEAR(previous, 0.00126, 0.00001);
}

TEST(PlateSolver, RejectsAMeshThatDoesNotCoverThePlate) {
    const PlateSpec spec{2.0, 1.0, Support::FourEdges, 0.2};
    EXPECT_THROW(PlateSolver(spec, uniformMesh(1.0, 1.0, 0.25)), std::invalid_argument);
}

}  // namespace
}  // namespace zuv::khyo_gen
