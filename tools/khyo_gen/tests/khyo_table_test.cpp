// The shipped plate-coefficient table: its layout, the invariants that plate theory
// gives its coefficients, and that it is what the generator writes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "khyo_cases.h"

namespace zuv::khyo_gen {
namespace {

const std::string kTablePath = std::string(ZUV_RESOURCE_DIR) + "/Khyo.new";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return out;
}

using Key = std::tuple<int, double, int>;  // type, lambda, load kind

struct Table {
    std::map<Key, std::array<double, 55>> cases;
    std::vector<Key> order;
};

// Parses the file as six lines per case of twelve comma-separated values.
Table parse(const std::string& text) {
    Table t;
    const auto all = lines(text);
    EXPECT_EQ(all.size() % 6, 0u);
    for (size_t i = 0; i + 5 < all.size(); i += 6) {
        std::array<double, 55> k{};
        Key key{};
        for (int g = 1; g <= 6; ++g) {
            std::stringstream s(all[i + g - 1]);
            std::string item;
            std::vector<double> v;
            while (std::getline(s, item, ',')) v.push_back(std::stod(item));
            EXPECT_EQ(v.size(), 12u) << all[i + g - 1];
            const Key here{static_cast<int>(v[0]), v[1], static_cast<int>(v[2])};
            if (g > 1) { EXPECT_EQ(here, key) << "groups of one case disagree at line " << i + g; }
            key = here;
            for (int j = 1; j <= 9; ++j) k[9 * (g - 1) + j] = v[2 + j];
        }
        t.cases[key] = k;
        t.order.push_back(key);
    }
    return t;
}

const Table& shipped() {
    static const Table t = parse(readFile(kTablePath));
    return t;
}

double mx(const std::array<double, 55>& k, int line, int j) { return k[9 * (line - 1) + j]; }
double my(const std::array<double, 55>& k, int line, int j) { return k[27 + 9 * (line - 1) + j]; }

// Two coefficients each rounded to 4 decimals may differ from exact relations by the
// rounding of each.
constexpr double kHalfUnit = 0.00005;
constexpr double kSlack = 1e-9;

TEST(KhyoTable, HoldsEveryCaseOfTheRatioGridsOnce) {
    const Table& t = shipped();
    EXPECT_EQ(t.order.size(), 194u);
    EXPECT_EQ(t.cases.size(), 194u);
    for (int type = 1; type <= kTypeCount; ++type)
        for (double lambda : lambdaGrid(type))
            for (int kind : {kUniform, kTriangular})
                EXPECT_EQ(t.cases.count(Key{type, lambda, kind}), 1u) << type << " " << lambda;
}

TEST(KhyoTable, PointsBeyondTheGridAreZero) {
    for (const auto& [key, k] : shipped().cases) {
        const int n = divisions(std::get<0>(key)) + 1;
        for (int line = 1; line <= 3; ++line)
            for (int j = n + 1; j <= 9; ++j) {
                EXPECT_EQ(mx(k, line, j), 0.0);
                EXPECT_EQ(my(k, line, j), 0.0);
            }
    }
}

TEST(KhyoTable, FreeEdgeCarriesNoMomentAcrossIt) {
    for (const auto& [key, k] : shipped().cases) {
        if (!isThreeEdge(std::get<0>(key))) continue;
        const int n = divisions(std::get<0>(key)) + 1;
        EXPECT_EQ(mx(k, 1, n), 0.0);
        EXPECT_EQ(mx(k, 2, n), 0.0);
        EXPECT_NE(my(k, 1, n), 0.0);  // the free edge spans between the side supports
    }
}

TEST(KhyoTable, ClampedEdgesHaveNoCurvatureAlongThem) {
    // On a clamped edge the deflection is zero all along it, so only the curvature across
    // it remains: the moment along the edge is nu times the moment across it, and both
    // vanish where two clamped edges meet.
    for (const auto& [key, k] : shipped().cases) {
        const int type = std::get<0>(key);
        const int n = divisions(type) + 1;
        const double tol = kHalfUnit + kConcretePoisson * kHalfUnit + kSlack;
        for (int j = 1; j <= n; ++j)  // line III on the edge y = 0
            EXPECT_NEAR(mx(k, 3, j), kConcretePoisson * my(k, 3, j), tol) << type << " point " << j;
        std::vector<int> acrossX = {1};  // the edge at point 1, and at point N on four edges
        if (!isThreeEdge(type)) acrossX.push_back(n);
        for (int j : acrossX) {
            for (int line = 1; line <= 2; ++line)
                EXPECT_NEAR(my(k, line, j), kConcretePoisson * mx(k, line, j), tol)
                    << type << " " << j;
            EXPECT_EQ(mx(k, 3, j), 0.0);
            EXPECT_EQ(my(k, 3, j), 0.0);
        }
        EXPECT_LT(mx(k, 1, 1), 0.0);  // hogging at the clamped edge
    }
}

TEST(KhyoTable, FourEdgeTrianglesFromBothEndsAddUpToTheUniformLoad) {
    // A triangle zero at point 1 plus the same triangle zero at point N is the uniform load;
    // by symmetry the second gives at point j what the first gives at N + 1 - j.
    for (const auto& [key, uni] : shipped().cases) {
        const auto [type, lambda, kind] = key;
        if (isThreeEdge(type) || kind != kUniform) continue;
        const auto& tri = shipped().cases.at(Key{type, lambda, kTriangular});
        const int n = divisions(type) + 1;
        for (int line = 1; line <= 3; ++line)
            for (int j = 1; j <= n; ++j) {
                EXPECT_NEAR(mx(tri, line, j) + mx(tri, line, n + 1 - j), mx(uni, line, j),
                            3 * kHalfUnit + kSlack);
                EXPECT_NEAR(my(tri, line, j) + my(tri, line, n + 1 - j), my(uni, line, j),
                            3 * kHalfUnit + kSlack);
                // The uniformly loaded four-edge plate is symmetric about its middle.
                EXPECT_NEAR(mx(uni, line, j), mx(uni, line, n + 1 - j), 2 * kHalfUnit + kSlack);
                EXPECT_NEAR(my(uni, line, j), my(uni, line, n + 1 - j), 2 * kHalfUnit + kSlack);
            }
    }
}

TEST(KhyoTable, SquarePlateIsTheSameTurnedAQuarter) {
    // Four-edge square, 4 divisions: lines I, II, III lie at y = 1/2, 1/4, 0 and points
    // 3, 2, 1 at x = 1/2, 1/4, 0, so MX on line l at point j is MY on the line at y = x_j
    // at the point x = y_l.
    for (int kind : {kUniform}) {
        const auto& k = shipped().cases.at(Key{3, 1.0, kind});
        const int lineAt[4] = {0, 3, 2, 1};   // point j -> line at y = x_j
        const int pointAt[4] = {0, 3, 2, 1};  // line l -> point at x = y_l
        for (int line = 1; line <= 3; ++line)
            for (int j = 1; j <= 3; ++j)
                EXPECT_NEAR(mx(k, line, j), my(k, lineAt[j], pointAt[line]), 2 * kHalfUnit + kSlack)
                    << "line " << line << " point " << j;
    }
}

TEST(KhyoTable, DivisionsOfOnePlateAgreeWhereTheirPointsCoincide) {
    // x = 0, 1/2, 1 are points 1, 3, 5 of 4, points 1, 4, 7 of 6 and 1, 5, 9 of 8
    // divisions; 1/4 and 3/4 are points 2, 4 of 4 and 3, 7 of 8 divisions. The corner of
    // the free edge (line III, point N) is searched over one division and is left out.
    struct Same {
        int typeA, pointA, typeB, pointB;
    };
    const Same same[] = {{3, 1, 5, 1}, {3, 2, 5, 3}, {3, 3, 5, 5}, {3, 4, 5, 7}, {3, 5, 5, 9},
                         {4, 4, 5, 5}, {4, 7, 5, 9}, {1, 1, 2, 1}, {1, 4, 2, 5}, {1, 7, 2, 9}};
    for (const Same& s : same)
        for (double lambda : lambdaGrid(s.typeA))
            for (int kind : {kUniform, kTriangular}) {
                const auto& a = shipped().cases.at(Key{s.typeA, lambda, kind});
                const auto& b = shipped().cases.at(Key{s.typeB, lambda, kind});
                for (int line = 1; line <= 3; ++line) {
                    if (isThreeEdge(s.typeA) && line == 3 && s.pointA == 7) continue;
                    EXPECT_EQ(mx(a, line, s.pointA), mx(b, line, s.pointB));
                    EXPECT_EQ(my(a, line, s.pointA), my(b, line, s.pointB));
                }
            }
}

// The edge-ratio option of the moment coefficients (辺長比λとモーメント係数), as
// the help documents state it: a plate whose ratio lies between two tabulated
// ones takes the nearest table (the default of new data) or the straight line
// between the two. Measured against the same plate solved at its own ratio by
// the generator (the solver that matches published plate tables within 1 %),
// on the largest moment of each line (MX and MY on lines I to III), as a
// fraction: the nearest table of a low wall and of a slab gives moments
// smaller by the percentages the documents print, the interpolation comes
// within a few per cent.
struct EdgeRatioCase {
    const char* what;
    Support support;
    int type;
    double lambda;
    int kind;                       // 1 uniform, 2 triangular
    double nearest, lo, hi;         // the nearest table and the two around lambda
    double nearestMin, nearestMax;  // the range of (nearest / solved - 1) over the lines
    double lineOf[6];               // per line (MX I..III, MY I..III): the documents'
                                    // figure, checked to the rounding printed; 0: none
    double interpolatedMin, interpolatedMax;
};

void PrintTo(const EdgeRatioCase& c, std::ostream* os) { *os << c.what; }

class EdgeRatioOption : public ::testing::TestWithParam<EdgeRatioCase> {};

TEST_P(EdgeRatioOption, NearestTableAndInterpolationDifferFromThePlateAsDocumented) {
    const EdgeRatioCase& c = GetParam();
    const auto& nearest = shipped().cases.at({c.type, c.nearest, c.kind});
    const auto& lo = shipped().cases.at({c.type, c.lo, c.kind});
    const auto& hi = shipped().cases.at({c.type, c.hi, c.kind});
    const std::vector<KhyoCase> solved = computeCases(c.support, c.lambda, Resolution{});
    const KhyoCase* plate = nullptr;
    for (const KhyoCase& k : solved)
        if (k.type == c.type && k.loadKind == c.kind) plate = &k;
    ASSERT_NE(plate, nullptr);
    for (int g = 0; g < 6; ++g) {
        int j = 1;  // the point of the line's largest moment
        for (int p = 2; p <= 9; ++p)
            if (std::abs(plate->k[9 * g + p]) > std::abs(plate->k[9 * g + j])) j = p;
        const int i = 9 * g + j;
        const double exact = plate->k[i];
        const double inter = lo[i] + (hi[i] - lo[i]) * (c.lambda - c.lo) / (c.hi - c.lo);
        const double nearestOff = nearest[i] / exact - 1;
        const double interOff = inter / exact - 1;
        EXPECT_GE(nearestOff, c.nearestMin) << c.what << " line group " << g;
        EXPECT_LE(nearestOff, c.nearestMax) << c.what << " line group " << g;
        if (c.lineOf[g] != 0) {
            EXPECT_NEAR(nearestOff, c.lineOf[g], 0.005) << c.what << " line group " << g;
        }
        EXPECT_GE(interOff, c.interpolatedMin) << c.what << " line group " << g;
        EXPECT_LE(interOff, c.interpolatedMax) << c.what << " line group " << g;
    }
}

INSTANTIATE_TEST_SUITE_P(HelpDocuments, EdgeRatioOption,
                         ::testing::Values(
                             // "12～17 % 小さい", interpolated "−1～+5 %".
                             EdgeRatioCase{"LowWallTriangle",
                                           Support::ThreeEdgesFreeTop,
                                           1,
                                           0.67,
                                           2,
                                           0.75,
                                           0.5,
                                           0.75,
                                           -0.175,
                                           -0.115,
                                           {0, 0, 0, 0, 0, 0},
                                           -0.015,
                                           0.055},
                             // "14～20 % 小さい", interpolated "−1～+9 %".
                             EdgeRatioCase{"LowWallUniform",
                                           Support::ThreeEdgesFreeTop,
                                           1,
                                           0.67,
                                           1,
                                           0.75,
                                           0.5,
                                           0.75,
                                           -0.205,
                                           -0.135,
                                           {0, 0, 0, 0, 0, 0},
                                           -0.015,
                                           0.095},
                             // MY centre 13 %, fixed edge 10 %, MX corner line 9 % smaller;
                             // interpolated within −1.5 %.
                             EdgeRatioCase{"SlabUniform",
                                           Support::FourEdges,
                                           3,
                                           1.08,
                                           1,
                                           1.0,
                                           1.0,
                                           1.25,
                                           -0.135,
                                           0.0,
                                           {0, 0, -0.09, -0.13, 0, -0.10},
                                           -0.015,
                                           0.0}),
                         [](const ::testing::TestParamInfo<EdgeRatioCase>& info) {
                             return info.param.what;
                         });

TEST(KhyoTable, IsWhatTheGeneratorWrites) {
    // A sample of plates, each at the generator's own resolution, formatted as the
    // generator formats them, must reproduce the shipped lines byte for byte.
    const auto shippedLines = lines(readFile(kTablePath));
    std::map<std::string, size_t> firstLineOf;  // "type,lambda,kind" -> line index of group 1
    for (size_t i = 0; i < shippedLines.size(); i += 6) {
        const std::string& l = shippedLines[i];
        const size_t third = l.find(',', l.find(',', l.find(',') + 1) + 1);
        firstLineOf[l.substr(0, third)] = i;
    }
    const std::pair<Support, double> sample[] = {{Support::ThreeEdgesFreeTop, 0.75},
                                                 {Support::ThreeEdgesFreeTop, 2.5},
                                                 {Support::FourEdges, 1.25},
                                                 {Support::FourEdges, 3.0}};
    for (const auto& [support, lambda] : sample) {
        const auto cases = computeCases(support, lambda, Resolution{});
        const auto generated = lines(formatTable(cases));
        ASSERT_EQ(generated.size(), 6 * cases.size());
        for (size_t i = 0; i < generated.size(); i += 6) {
            const std::string& l = generated[i];
            const size_t third = l.find(',', l.find(',', l.find(',') + 1) + 1);
            const auto at = firstLineOf.find(l.substr(0, third));
            ASSERT_NE(at, firstLineOf.end()) << l;
            for (size_t g = 0; g < 6; ++g)
                EXPECT_EQ(shippedLines[at->second + g], generated[i + g]);
        }
    }
}

}  // namespace
}  // namespace zuv::khyo_gen
