// The row named 設計荷重 of a bottom-slab load figure draws the design load
// the member design takes, as the engineer reads it: the values written in
// that row are those of the record the member design reads, no more, no
// fewer. The allowable-stress calm case drew its permanent load D0 on its
// three points there (the ramp to the value where the calm reaction ends, and
// that value), while the design took D0 converted: D0 now stands as the
// combined load and the design load in a row of its own under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "calculated_sample.h"
#include "data/codes.h"
#include "data/number_text.h"
#include "data/room_layout.h"
#include "figures/slab_figure_fixture.h"
#include "figures/text_boxes.h"
#include "loads/slab_combinations.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using zuv::test::FigureCommand;
using zuv::test::ParsedFigure;

// The values written in the row whose second caption (on its base line) is
// `caption`: the upright load values whose anchors stand nearer to its base
// line than to any other row's.
std::set<std::string> rowValues(const ParsedFigure& f, const std::string& caption) {
    const std::vector<long> bases = zuv::test::rowBaseLines(f);
    long base = -1;
    for (const long y : bases)
        if (zuv::test::rowCaptions(f, y)[1] == caption) base = y;
    EXPECT_GT(base, 0) << "no row " << caption;
    std::set<std::string> values;
    for (const FigureCommand& k : f.commands) {
        if (k.letter != 'K' || k.tokens[4] != 90 || !zuv::test::isValueText(k.text)) continue;
        long nearest = base;
        for (const long y : bases)
            if (std::labs(k.tokens[1] - y) < std::labs(k.tokens[1] - nearest)) nearest = y;
        if (nearest == base) values.insert(k.text);
    }
    return values;
}

// The values of a load record as a row draws them: every end of every span
// that carries load, and of a span in two shapes the second shape's ends.
std::set<std::string> recordValues(const data::DesignData& d, const data::TeibanKajuuRec& r,
                                   int direction) {
    std::set<std::string> values;
    for (int i = 0; i <= data::Get_Shitsusuu(d, direction) + 1; ++i)
        for (int k = 0; k <= 1; ++k) {
            for (const double v : {r.Ten(i).Chi(k), r.Bunkatsu(i) ? r.Ten(i).Moto(k) : 0.0})
                if (std::fabs(v) > 0.0001) values.insert(data::Format(v, d.KajuuFormat));
        }
    return values;
}

struct DesignRowCase {
    std::string what;
    const char* sample;
    std::function<void(data::DesignData&)> change;
    const char* figure;
    std::string caption;  // the second caption of the design-load row
    // The record the member design takes, from the calculated model.
    std::function<data::TeibanKajuuRec(data::DesignData&)> design;
    // A value of the case's real loads where its reaction ends, which the
    // three points draw and the design load does not hold.
    std::string breakValue;
};

void PrintTo(const DesignRowCase& c, std::ostream* os) { *os << c.what; }

class SlabDesignRow : public ::testing::TestWithParam<DesignRowCase> {};

TEST_P(SlabDesignRow, DrawsTheRecordTheMemberDesignTakes) {
    const DesignRowCase& c = GetParam();
    zuv::test::TempDir dir;
    auto d = zuv::test::calculatedSample(c.sample, dir.path(), c.change);
    ASSERT_TRUE(d);
    const ParsedFigure f = zuv::test::parseFigureFile(dir / c.figure);
    const std::set<std::string> drawn = rowValues(f, c.caption);
    const std::set<std::string> taken = recordValues(*d, c.design(*d), 0);
    EXPECT_EQ(drawn, taken);
    EXPECT_EQ(drawn.count(c.breakValue), 0u) << c.breakValue;
    // The figure shows the three points too, on the row of the combined load.
    EXPECT_NE(f.text(c.breakValue), nullptr) << c.breakValue;
}

// Where a reaction ends inside a span, in the bundled allowable-stress
// breakwater (room B from 5.675 to 10.0 m of its 20.0 m slab) and the
// bundled quay wall calculated by the allowable-stress method (room C from
// 9.55 to 13.375 m of its 19.0 m slab).
void calmEndsInRoomB(data::DesignData& d) {
    d.SeionKentouSw = 1;
    d.HanryokuData(19, 0) = {319.65, 119.85, 12.0, 1};  // ends at 8.0 m
}

INSTANTIATE_TEST_SUITE_P(
    , SlabDesignRow,
    ::testing::Values(
        // Calm case 19 (M.W.L = 0.8): D = -(22.6 x 0.5 + 18 x 18.2 + 24.5 x
        // 0.8) = -358.50 over the rooms, F = 10.1 x (0.8 + 17.0) = 179.78;
        // the calm reaction steps from 0 to 119.85 at 8.0 m, where D0 =
        // -178.72 + 119.85 = -58.87, the value its three points draw there.
        DesignRowCase{"allowable-stress calm case", "breakwater_h11.zuv", calmEndsInRoomB,
                      "KD0190.pzk", "設計荷重",
                      [](data::DesignData& d) { return d.TeibanKajuu(19); }, "-58.87"},
        // Wave case 3 (crest at M.W.L), the reaction from 600 at the landward
        // edge ending at 6.2 m with 69.45; the uplift 53.7 at the rooms'
        // seaward end (1.0 m) falls to 0 at 19.0 m: 53.7 x (1 - 5.2 / 18) =
        // 38.19 at 6.2. W' = 69.45 + 38.19 + 179.78 - 358.50 = -71.08 there.
        DesignRowCase{"allowable-stress wave case", "breakwater_h11.zuv",
                      [](data::DesignData& d) {
                          d.HanryokuData(3, 0) = {600.0, 69.45, 13.8, 1};
                      },
                      "KB底W30.pzk", "設計荷重",
                      [](data::DesignData& d) { return d.TeibanKajuu(3); }, "-71.08"},
        // The persistent state's reaction, 285.4 at the seaward edge falling
        // to 176.2, over 10.3 m instead of 19.0: it ends with 176.20 at 10.3
        // m in room C. With D = -313.85, F = 10.1 x (0.6 + 15.0) = 157.56
        // and the room surcharge -10.00, W1 = 9.91 there.
        DesignRowCase{"allowable-stress quay wall, persistent state", "quay_wall.zuv",
                      [](data::DesignData& d) {
                          d.SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou;
                          d.Kijun2007Sw = data::KijunKbn::H11;
                          d.HanryokuData(1, 0).Haba = 10.3;
                      },
                      "KK底KJo0.pzk", "設計荷重",
                      [](data::DesignData& d) {
                          loads::Set_TeibanKajuu(d, 0);
                          return loads::Get_TeibanKeisenganKajuu(d).W1d;
                      },
                      "9.91"}),
    zuv::test::CaseName{});

}  // namespace
}  // namespace zuv::design
