// The cases of the plate-coefficient table Khyo.new and their computation.
//
// Grid of one case: moment lines I, II, III run parallel to LX at LY/2, LY/4 and on the
// clamped edge y = 0; grid point j (1 .. D + 1) lies at x = (j - 1) LX / D from the edge
// of P2. Coefficient k gives M = k q0 L^2 with L = min(LX, LY) and q0 the uniform load or
// the peak of the triangle.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "plate_solver.h"

namespace zuv::khyo_gen {

// Poisson's ratio of concrete. The design codes for reinforced concrete take 0.2 for
// uncracked concrete; the plate coefficients are computed with it.
constexpr double kConcretePoisson = 0.2;

// Table types: 1, 2 three edges clamped and the edge at point N free (6, 8 divisions);
// 3, 4, 5 four edges clamped (4, 6, 8 divisions).
constexpr int kTypeCount = 5;
int divisions(int type);
bool isThreeEdge(int type);

// Load kinds: 1 uniform, 2 triangular. The triangle of a three-edge plate is full at
// point 1 (the clamped foot of a wall) and zero at the free edge; that of a four-edge
// plate is zero at point 1 and full at point N.
constexpr int kUniform = 1;
constexpr int kTriangular = 2;

// Edge ratios of a type: 0.3, 0.4, 0.5, 0.75, 1.0 .. 5.0 by 0.25; type 3 only up to 3.0.
std::vector<double> lambdaGrid(int type);

struct KhyoCase {
    int type = 0;
    double lambda = 0.0;
    int loadKind = 0;
    std::array<double, 55>
        k{};  // k[9 (g - 1) + j], g = 1..3 MX on lines I..III, 4..6 MY; k[0] unused
};

// Mesh fineness: elements per shortest span L on the coarser of the two meshes that are
// combined by Richardson extrapolation (the finer one bisects every element).
constexpr int kDefaultElementsPerL = 24;
struct Resolution {
    int elementsPerL = kDefaultElementsPerL;
    double cornerSize = 0.0025;  // smallest element at the free corner, as a fraction of L
};

// Unrounded coefficients of every table case of one support kind and edge ratio: for a
// three-edge plate types 1 and 2, for a four-edge plate types 3 (lambda <= 3), 4 and 5,
// each with the uniform and the triangular load.
std::vector<KhyoCase> computeCases(Support support, double lambda, const Resolution& res);

// All 194 cases in table order: type, then edge ratio, then load kind.
std::vector<KhyoCase> computeTable(const Resolution& res);

// Rounds a coefficient to 4 decimals, half away from zero, without a negative zero.
double roundCoefficient(double v);

// The text of the table: per case six lines "type,lambda,kind,c1,...,c9" (CR LF), the
// coefficients rounded to 4 decimals.
std::string formatTable(const std::vector<KhyoCase>& cases);

}  // namespace zuv::khyo_gen
