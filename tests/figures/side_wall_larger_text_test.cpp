// Level labels left of a line in the side-wall load figures with the larger
// text size (60): a label of seven or eight columns ("－1.000" 210 wide,
// "－12.700" 240 wide) is wider than the 200-long mark it stands on (175 at
// the water-level mark), so from its usual place it ran into the base line
// of its diagram, or into the outer face of the wall beside the section. Such
// a label starts its own width before the mark's end (g = 10 before the base
// line or the wall) and the mark's line reaches out with it; the labels of
// the standard size (50) keep their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "figures/side_wall_inner/side_wall_load_figure.h"
#include "figures/side_wall_outer/side_wall_outer_figures.h"
#include "side_wall_test_support.h"
#include "text_boxes.h"

using namespace zuv::test;
using zuv::data::DesignData;

namespace {

// The earthquake figure of the quay wall's front wall (wall 1: room 4.0,
// walls 0.5, 100 units per metre from x 400, y 300): walls at x 400, 450,
// 850, 900; internal level 0.0 at y 500, water -1.0 at 600, kink -4.0 at
// 900, mid-plane -12.7 at 1770. D from 900 + 300 = 1200, 40 x 4 = 160 wide,
// less than 3.5 text sizes; S at 1200 + 3.5 c + 300 (1675 at c 50, 1710 at
// c 60); Pdw 3.5 c + 300 further (S is 10.1 x 4 = 40 wide): 2150 / 2220; W
// 3.5 c + 300 further again (Pdw at the bottom 15.71 x 4 = 63): 2625 / 2730.
// W spans the internal level (top 0.0 + 12.7 over the mid-plane) to -12.7.
// Without a wave height there is no wave-height note under the water mark.
Drawn drawEarthquake(int c, double HD = 0.0) {
    auto d = quayEarthquake();
    d->KajuuZuMoji = c;
    return drawFigure(*d, "K側Uti", [&](zuv::data::ReportFile& r) {
        zuv::figures::Out_ZuSokuhekiUtiJishin(*d, r, 1, quayEarthquakeLoads(), 15.0, 80.0, HD);
    });
}

// The earth-pressure figure of the quay wall's rear wall (room 4.0, walls
// 0.5, 100 units per metre from x 500, y 500): outer faces at x 500 and 1000;
// R.W.L +0.5 at y 650, L.W.L -1.0 at 800, mid-plane -12.7 at 1970. Active
// earth pressure 0 at the top and 60 at the mid-plane, x 4: 240 wide from
// 1000 + 300 = 1300; Sr from 1300 + 240 + 400 = 1940.
Drawn drawEarth(int c) {
    auto d = quayWall();
    d->KajuuZuMoji = c;
    d->SokuhekiSayouHaba = 2;
    d->ZuBairitsuSokuheki = 4.0;
    for (int i = 1; i <= 10; ++i) {
        d->SotoKajuuIchi(i) = -999.0;
        d->SotoKajuuKyoudo(i) = 0.0;
    }
    d->SotoKajuuIchi(1) = 2.0;
    d->SotoKajuuIchi(2) = -12.7;
    d->SotoKajuuKyoudo(2) = 60.0;
    return drawFigure(*d, "K側Soto", [&](zuv::data::ReportFile& r) {
        zuv::figures::Out_ZuSokuhekiSotoDoatsu(*d, r, 15.15);
    });
}

struct LabelCase {
    const char* what;
    std::function<Drawn()> draw;
    PzkCmds expected;  // marks with their labels: each line, then its text right after it
};
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.what; }

FigureCommand K60(long x, long y, const std::string& t) { return K(x, y, t, 60); }

// Widths at c 60: 30 a column, "±0.000", "－1.000", "＋0.500" (a sign of two
// columns and five) 210, "－12.700" 240; at c 50: 175 and 200, within the
// mark. A label left of a base line X ends at X - 10 at the latest; a label
// of the water mark at x0 - 10.
const std::vector<LabelCase> kCases = {
    // c 50: the standard places. Water label at 400 - 185 = 215;
    // the labels of S at 1675 - 210 = 1465, of W at 2625 - 210 = 2415.
    {"earthquake standard size",
     [] { return drawEarthquake(50); },
     {L(390, 600, 190, 600), K(215, 600, "－1.000"), L(1665, 500, 1465, 500),
      K(1465, 500, "±0.000"), L(1665, 600, 1465, 600), K(1465, 600, "－1.000"),
      L(1665, 1770, 1465, 1770), K(1465, 1770, "－12.700")}},
    // c 60: the water label at 390 - 210 = 180; S labels at 1700 - 210 = 1490 and 1700 - 240
    // = 1460; W labels at 2720 - 210 = 2510 and 2720 - 240 = 2480.
    {"earthquake larger size",
     [] { return drawEarthquake(60); },
     {L(390, 600, 190, 600), K60(180, 600, "－1.000"), L(1700, 500, 1490, 500),
      K60(1490, 500, "±0.000"), L(1700, 600, 1490, 600), K60(1490, 600, "－1.000"),
      L(1700, 1770, 1460, 1770), K60(1460, 1770, "－12.700")}},
    // The wave-height note (HD 2) repeats the water label under its line, at
    // 600 + 1.1 x 60 = 666: at 390 - 210 = 180 it ends at the wall less g
    // and stays clear of the fraction " HD" (x 80 to 80 + 3 x 30 = 170, y
    // 600 + 30 to 600 + 30 + 60 = 690) beside it. At c 50 it fits at 215.
    {"earthquake wave note standard size",
     [] { return drawEarthquake(50, 2.0); },
     {K(215, 655, "－1.000"), Yd(250, 600, 250, 600)}},
    {"earthquake wave note larger size",
     [] { return drawEarthquake(60, 2.0); },
     {K60(180, 666, "－1.000"), Yd(250, 600, 250, 600)}},
    {"earthquake larger size design load",
     [] { return drawEarthquake(60); },
     {L(2720, 500, 2510, 500), K60(2510, 500, "±0.000"), L(2720, 1770, 2480, 1770),
      K60(2480, 1770, "－12.700")}},
    // c 50: water label at 500 - 185 = 315, Sr labels at 1940 - 210 = 1730.
    {"earth standard size",
     [] { return drawEarth(50); },
     {L(1930, 650, 1730, 650), K(1730, 650, "＋0.500"), L(1930, 800, 1730, 800),
      K(1730, 800, "－1.000"), L(1930, 1970, 1730, 1970), K(1730, 1970, "－12.700")}},
    // c 60: water label at 490 - 210 = 280; Sr labels at 1930 - 210 = 1720
    // and 1930 - 240 = 1690.
    {"earth larger size",
     [] { return drawEarth(60); },
     {L(1930, 650, 1720, 650), K60(1720, 650, "＋0.500"), L(1930, 800, 1720, 800),
      K60(1720, 800, "－1.000"), L(1930, 1970, 1690, 1970), K60(1690, 1970, "－12.700")}},
    {"earth larger size water mark",
     [] { return drawEarth(60); },
     {L(490, 650, 290, 650), K60(280, 650, "＋0.500")}},
};

// No vertical line (a wall face, a base line) runs through a level label.
void expectNoLabelCrossed(const ParsedFigure& f) {
    for (const FigureCommand& k : f.all('K')) {
        if (!isLevelLabel(k.text)) continue;
        const TextBox b = textBoxOf(k);
        for (const FigureCommand& l : f.all('L')) {
            if (l.tokens[0] != l.tokens[2]) continue;
            const double x = l.tokens[0];
            const double yTop = std::min(l.tokens[1], l.tokens[3]);
            const double yBottom = std::max(l.tokens[1], l.tokens[3]);
            EXPECT_FALSE(b.left < x && x < b.right && yTop < b.bottom && b.top < yBottom)
                << "'" << k.text << "' at (" << k.tokens[0] << ", " << k.tokens[1]
                << ") crossed by the line at x " << x;
        }
    }
}

class SideWallLargerText : public ::testing::TestWithParam<LabelCase> {};

TEST_P(SideWallLargerText, LevelLabelsEndBeforeTheirLines) {
    const Drawn w = GetParam().draw();
    ASSERT_TRUE(w.written);
    const PzkCmds& e = GetParam().expected;
    for (std::size_t i = 0; i + 1 < e.size(); i += 2)
        expectRun(w.fig, {e[i], e[i + 1]}, GetParam().what);
    expectNoLabelCrossed(w.fig);
}

INSTANTIATE_TEST_SUITE_P(Figures, SideWallLargerText, ::testing::ValuesIn(kCases), CaseName{});

}  // namespace
