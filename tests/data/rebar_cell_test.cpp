// The rebar cell type and the cell-array accessor.
#include "data/rebar_cell.h"

#include <gtest/gtest.h>

#include "data/model_results.h"

namespace zuv::data {
namespace {

static_assert(RebarCell{3, 2, 51, 1}.loc == 51);
static_assert(RebarCell{3, 2, 51, 1} != RebarCell{3, 2, 1, 51});

TEST(RebarCell, NamesItsFourIndicesInTheOrderOfTheCellArrays) {
    constexpr RebarCell c{7, 4, 52, 1};
    EXPECT_EQ(c.p, 7);
    EXPECT_EQ(c.l, 4);
    EXPECT_EQ(c.loc, 52);
    EXPECT_EQ(c.set, 1);
    const auto [p, l, loc, set] = c;
    EXPECT_EQ(p * 1000 + l * 100 + loc, 7452);
    EXPECT_EQ(set, 1);
}

TEST(RebarCell, CellOfReachesTheElementOfTheCell) {
    CellArray<double> a;
    a.fill(0.0);
    a(7, 4, 52, 1) = 2.5;  // the head-direction cell of slab location 52
    a(7, 4, 52, 0) = 1.5;  // the same place, standard direction
    EXPECT_EQ(cellOf(a, RebarCell{7, 4, 52, 1}), 2.5);
    EXPECT_EQ(cellOf(a, RebarCell{7, 4, 52, 0}), 1.5);
    cellOf(a, RebarCell{0, 5, 82, 1}) = 4.0;  // the last element of the array
    EXPECT_EQ(a(0, 5, 82, 1), 4.0);
    const CellArray<double>& ca = a;
    EXPECT_EQ(cellOf(ca, RebarCell{0, 5, 82, 1}), 4.0);
}

}  // namespace
}  // namespace zuv::data
