// The combined-load figure of a breakwater's wave case (KBW) draws the
// permanent load as the design combines it at each point, so that every
// column of the figure adds up: P + ΔR + U = W'. The layout is written with
// the program's data-file writer and calculated from the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "calculated_sample.h"
#include "loads/slab_combinations.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

// The texts of the row captioned `caption` (t2) of a load figure: those
// written after its caption and before the next row's caption `next`.
std::vector<std::string> rowTexts(const zuv::test::ParsedFigure& f, const std::string& caption,
                                  const std::string& next) {
    std::vector<std::string> out;
    bool in = false;
    for (const auto& c : f.commands) {
        if (c.letter != 'K') continue;
        if (c.text == caption)
            in = true;
        else if (c.text == next)
            break;
        else if (in)
            out.push_back(c.text);
    }
    return out;
}

std::string loadText(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

// The bundled breakwater whose calm reaction at H.W.L falls from 600 kN/m2
// at the seaward edge to 0 at 14.0 m, and whose reaction under the wave
// crest at H.W.L falls from 620.5 to 0 at 12.2 m: both end in room C (10.0
// to 14.325 m), short of its landward wall. By hand at room C's seaward end
// (x = 10.0):
//   D0 = D + F + R = -358.50 + 10.1 x 18.6 + 600 x 4 / 14 = -358.50 +
//     187.86 + 171.43 = 0.79; at the break 14.0 and at 14.325: -170.64.
//   P, the conversion of that line (it changes sign left of the break, not
//     convex; the trapezoid keeping the end -170.64): A = r(4.0 x -170.64 /
//     2) + r(-341.28 x 0.325 / 2) = -341.28 - 55.46 = -396.74, the other end
//     2 x -396.74 / 4.325 + 170.64 = -12.82; the upward triangle (0.79, 0)
//     and the downward trapezoid (-12.82, -170.64), combined -12.03 and
//     -170.64.
//   ΔR: R' - R = 620.5 x 2.2 / 12.2 - 171.43 = -59.54 at 10.0, -77.14 at
//     the wave's break 12.2, 0 at 14.325: convex, the uniform load of its
//     largest value -77.14. U = 52.36 x 9 / 18 = 26.18.
//   W' = -12.03 - 77.14 + 26.18 = -62.99, as the figure's W' row draws it.
// The permanent-load row drew D0 there (0.79 at room C's start, -170.64 at
// the calm reaction's end) beside a W' that holds -12.03: the column did not
// add up (0.79 - 77.14 + 26.18 = -50.17). Room B ends on 0.79 at the same
// wall, unconverted.
TEST(CombinedLoadFigure, ThePermanentLoadRowDrawsWhatTheCombinationTakesAtEachPoint) {
    zuv::test::TempDir dir;
    auto d = zuv::test::writtenSample("breakwater.zuv", dir.path(), "calm_in_room.zuv",
                                      [](data::DesignData& m) {
                                          m.HanryokuData(17, 0) = {600.0, 0.0, 14.0, 2};
                                          m.HanryokuData(1, 0) = {620.5, 0.0, 12.2, 2};
                                      });
    ASSERT_TRUE(d);
    ASSERT_TRUE(zuv::test::calculate(*d));
    const zuv::test::ParsedFigure kbw = zuv::test::parseFigureFile(dir / "KBW10.pzk");
    const auto permanent = rowTexts(kbw, "永久荷重", "底版反力");
    const auto combined = rowTexts(kbw, "合成荷重", "設計荷重");
    auto has = [](const std::vector<std::string>& texts, const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    EXPECT_TRUE(has(permanent, "-12.03"));
    EXPECT_TRUE(has(combined, "-62.99"));

    // Every column: the permanent load the row draws is the one W' holds
    // beside ΔR and U at that point, and the row draws each of its values.
    loads::Cal_TeibanKajuu(*d, 1, 0);
    const auto P = loads::combinedPermanentLoad(*d, 0);
    const int n = 4;
    std::set<std::string> expected;
    for (int j = 0; j <= n + 1; ++j)
        for (int k = 0; k <= 1; ++k) {
            const double p = P.Ten(j).Chi(k);
            const double u = j == 0 || j == n + 1 ? 0.0 : d->TeibanYouatsu.Ten(j).Chi(k);
            EXPECT_NEAR(d->TeibanGouseiKajuu.Ten(j).Chi(k), p + d->TeibanDeltaR.Ten(j).Chi(k) + u,
                        0.0051)
                << j << " " << k;
            if (std::fabs(p) > 0.0001) expected.insert(loadText(p));
        }
    std::set<std::string> drawn;
    for (const std::string& t : permanent)  // the values, not the captions
        if (!t.empty() && t.find_first_not_of("-.0123456789") == std::string::npos) drawn.insert(t);
    EXPECT_EQ(drawn, expected);
}

}  // namespace
}  // namespace zuv::design
