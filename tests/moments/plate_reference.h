// An independent reference for the side-wall tests: the plate moments
// computed straight from the rows of Khyo.new (read here with a parser of
// its own), by the textbook recipe — split the trapezoid into a uniform part
// and a triangle, moment = coefficient × w·L² rounded half up to 0.01, sum
// the parts — and the sample caissons' wall geometry and loads.
#pragma once

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "data/number_text.h"
#include "moment_fixture.h"

namespace zuv::moments::test {

// Coefficients of one case: c[comp][line][point], comp 0 MX, 1 MY.
using Coefs = std::array<std::array<std::array<double, 10>, 4>, 2>;

class KhyoReference {
  public:
    KhyoReference() {
        std::ifstream in(khyoFile());
        std::string line;
        int row = 0;
        while (std::getline(in, line)) {
            std::stringstream ss(line);
            std::string item;
            std::vector<double> v;
            while (std::getline(ss, item, ',')) v.push_back(std::stod(item));
            if (v.size() != 12) continue;
            const Key key{static_cast<int>(v[0]), static_cast<int>(std::lround(v[1] * 100)),
                          static_cast<int>(v[2])};
            const int g = row % 6;  // MX lines 1..3, then MY lines 1..3
            for (int p = 1; p <= 9; ++p) cases_[key][g / 3][g % 3 + 1][p] = v[2 + p];
            ++row;
        }
    }
    // The case of table type, edge ratio in hundredths, load kind (1, 2).
    const Coefs& at(int type, int lambda100, int kind) const {
        return cases_.at(Key{type, lambda100, kind});
    }

  private:
    using Key = std::tuple<int, int, int>;
    std::map<Key, Coefs> cases_;
};

// A moment table: m[comp][line][point].
using RefTable = std::array<std::array<std::array<double, 10>, 6>, 2>;

// Spreads quarter-point coefficients onto 8 divisions (quarter points copied,
// midpoints the means rounded to 0.0001).
inline Coefs spreadToEight(const Coefs& q) {
    Coefs c{};
    for (int comp = 0; comp < 2; ++comp)
        for (int l = 1; l <= 3; ++l) {
            const auto& v = q[comp][l];
            for (int k = 0; k < 5; ++k) c[comp][l][2 * k + 1] = v[k + 1];
            for (int k = 0; k < 4; ++k)
                c[comp][l][2 * k + 2] = roundHalfUp((v[k + 1] + v[k + 2]) / 2, 0.0001);
        }
    return c;
}

// The plate under a load that is `zeroEdge` at the edge where the triangle
// vanishes and `fullEdge` at the other: uniform part zeroEdge, triangle
// fullEdge − zeroEdge; L the shorter span; n grid points.
inline RefTable plate(const Coefs& u, const Coefs& t, double zeroEdge, double fullEdge, double L,
                      int n) {
    RefTable m{};
    const double uni = zeroEdge, tri = fullEdge - zeroEdge;
    const bool hasU = std::abs(uni) >= 0.001;
    const bool hasT = std::abs(tri) >= 0.001;
    const double fu = roundHalfUp(uni * L * L, 0.01);
    const double ft = roundHalfUp(tri * L * L, 0.01);
    for (int comp = 0; comp < 2; ++comp)
        for (int l = 1; l <= 3; ++l)
            for (int p = 1; p <= n; ++p) {
                const double mu = hasU ? roundHalfUp(u[comp][l][p] * fu, 0.01) : 0;
                const double mt = hasT ? roundHalfUp(t[comp][l][p] * ft, 0.01) : 0;
                m[comp][l][p] = (hasU && hasT) ? roundHalfUp(mu + mt, 0.01) : mu + mt;
            }
    return m;
}

// Adoption of the larger value when both have one sign (a keeps, b cleared);
// values of opposite sign both stay.
inline void adopt(RefTable& a, RefTable& b, int n) {
    for (int comp = 0; comp < 2; ++comp)
        for (int l = 1; l <= 3; ++l)
            for (int p = 1; p <= n; ++p) {
                double& x = a[comp][l][p];
                double& y = b[comp][l][p];
                if (x * y < 0) continue;
                if (std::abs(y) >= std::abs(x)) x = y;
                y = 0;
            }
}

inline void expectTable(const data::MomentHyouRec& got, const RefTable& want, int n,
                        const std::string& what) {
    for (int l = 1; l <= 3; ++l)
        for (int p = 1; p <= n; ++p) {
            EXPECT_NEAR(got.Ten(p, l).MX, want[0][l][p], 1e-9) << what << " MX " << l << "-" << p;
            EXPECT_NEAR(got.Ten(p, l).MY, want[1][l][p], 1e-9) << what << " MY " << l << "-" << p;
        }
}

// A printed moment table of the report: values as text by (comp, line, point),
// for table A (fields MX/MY) and table B (the "03"/"04" fields of an adoption).
struct PrintedTable {
    std::map<std::tuple<int, int, int>, std::string> a, b;
};

// The last moment table printed at or before line `end` (exclusive) of the
// report, starting the search at `begin`.
inline PrintedTable lastPrintedTable(const std::vector<std::string>& l, int begin, int end, int n) {
    int start = -1;
    for (int i = begin; i < end; ++i)
        if (l[i] == "$H  M表H.pfm" || l[i] == "$H  M仮集計H.pfm") start = i;
    PrintedTable t;
    if (start < 0) return t;
    const bool sumTable = l[start] == "$H  M仮集計H.pfm";
    int row = -1;
    for (int i = start + 2; i < end && l[i] != "$H"; ++i) {
        if (l[i].rfind("$0  M", 0) == 0) {
            ++row;
            continue;
        }
        const int line = row / n + 1, point = n - row % n;
        const std::string code = l[i].substr(0, 2);
        auto value = l[i].substr(4);
        if (!value.empty() && value.back() == ',') value.pop_back();
        const auto trim = [](std::string s) { return s.substr(s.find_first_not_of(' ')); };
        if (sumTable) {
            if (code == "01") t.a[{0, line, point}] = trim(value);
            if (code == "02") t.a[{1, line, point}] = trim(value);
            if (code == "03") t.b[{0, line, point}] = trim(value);
            if (code == "04") t.b[{1, line, point}] = trim(value);
        } else {
            if (code == "03") t.a[{0, line, point}] = trim(value);
            if (code == "05") t.a[{1, line, point}] = trim(value);
        }
    }
    return t;
}

// Every block of the check file agrees with the last table its section of
// the report printed: the sections are the "$M3 " headings in order.
inline void expectCsvMatchesReport(const std::vector<std::string>& report,
                                   const std::vector<std::vector<std::string>>& csv, int n) {
    std::vector<int> heads;
    for (int i = 0; i < static_cast<int>(report.size()); ++i)
        if (report[i].rfind("$M3 ", 0) == 0) heads.push_back(i);
    heads.push_back(static_cast<int>(report.size()));
    std::size_t r = 0;
    int block = 0;
    while (r < csv.size()) {
        ASSERT_LT(block + 1, static_cast<int>(heads.size())) << "more blocks than sections";
        const auto t = lastPrintedTable(report, heads[block], heads[block + 1], n);
        const bool two = csv[r + 1].size() == 4;
        for (int i = 0; i < 3 * n; ++i) {
            const auto& row = csv[r + 2 + i];
            const int line = i / n + 1, point = n - i % n;
            const auto text = [](const std::string& v) {
                return data::formatFixed(std::stod(v), 2);
            };
            const std::string mxA = two ? row[2] : row[1];
            const std::string myA = two ? row[4] : row[2];
            EXPECT_EQ(t.a.at({0, line, point}), text(mxA)) << report[heads[block]] << " " << row[0];
            EXPECT_EQ(t.a.at({1, line, point}), text(myA)) << report[heads[block]] << " " << row[0];
            if (two) {
                for (int comp = 0; comp < 2; ++comp) {
                    const double bv = std::stod(row[comp == 0 ? 1 : 3]);
                    const auto it = t.b.find({comp, line, point});
                    if (std::abs(bv) > 0.0001) {
                        ASSERT_NE(it, t.b.end()) << row[0];
                        EXPECT_EQ(it->second, data::formatFixed(bv, 2)) << row[0];
                    } else {
                        EXPECT_EQ(it, t.b.end()) << row[0];
                    }
                }
            }
        }
        r += 2 + 3 * n;
        ++block;
    }
    EXPECT_EQ(block + 1, static_cast<int>(heads.size())) << "sections without a check block";
}

}  // namespace zuv::moments::test
