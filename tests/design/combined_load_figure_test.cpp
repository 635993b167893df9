// The combined-load figure of a breakwater's wave case (KBW) draws the
// permanent load as the design combines it at each point (D0 on its broken
// line), so that every column of the figure adds up: D0 + ΔR + U = W'. The
// layout is written with the program's data-file writer and calculated from
// the file.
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
// to 14.325 m), short of its landward wall. The combination takes the
// components of room C on their broken lines, with the wave's break. By
// hand at room C's seaward end (x = 10.0):
//   D0 = D + F + R = -358.50 + 10.1 x 18.6 + 600 x 4 / 14 = -358.50 +
//     187.86 + 171.43 = 0.79; at the calm reaction's end 14.0 and at
//     14.325: -170.64.
//   ΔR' = R' - R = 620.5 x 2.2 / 12.2 - 171.43 = -59.54; U = 52.36 x 9 /
//     18 = 26.18. W' = 0.79 - 59.54 + 26.18 = -32.57, as the W' row draws
//     it beside the D0 row's 0.79.
// The permanent-load row drew P, D0's conversion with both of its shapes
// added (-12.03 at 10.0), which the combination no longer takes.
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
    EXPECT_TRUE(has(permanent, "0.79"));
    EXPECT_TRUE(has(combined, "-32.57"));

    // Every column: the permanent load the row draws is the one W' holds
    // beside ΔR and U at that point, and the row draws each of its values.
    loads::Cal_TeibanKajuu(*d, 1, 0);
    const auto& P = d->TeibanEikyuuKajuu;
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
    // Where the calm reaction ends, the row draws the break point's value
    // and the lengths of the span's two parts (m).
    if (P.TenSuu >= 0) {
        const auto& b = P.Ten(P.TenSuu);
        expected.insert(loadText(b.Chi(2)));
        for (double length : {b.X(2) - b.X(0), b.X(1) - b.X(2)}) {
            char t[32];
            std::snprintf(t, sizeof t, "%.3f", length);
            expected.insert(t);
        }
    }
    std::set<std::string> drawn;
    for (const std::string& t : permanent)  // the values, not the captions
        if (!t.empty() && t.find_first_not_of("-.0123456789") == std::string::npos) drawn.insert(t);
    EXPECT_EQ(drawn, expected);
}

}  // namespace
}  // namespace zuv::design
