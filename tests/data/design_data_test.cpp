#include "data/design_data.h"

#include <gtest/gtest.h>

#include "platform/runtime_error.h"

namespace zuv::data {
namespace {

TEST(DesignData, ItemsAreReachedByTheirOwnNames) {
    auto d = makeDesignData();
    d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
    d->Sunpou(SunpouIchi::Kakuheki) = 0.4;
    d->HaikinKei(9, 5, 82, 1) = 25;
    d->TekkinAsn(1, 1, 51, 3, 0) = 12.5;
    d->HaikinMoment(1, 2, 3, 4, 1) = 7.25;
    EXPECT_EQ(d->SekkeiHouhou, 1);
    EXPECT_DOUBLE_EQ(d->Sunpou(SunpouIchi::Kakuheki), 0.4);
    EXPECT_EQ(d->HaikinKei(9, 5, 82, 1), 25);
    EXPECT_DOUBLE_EQ(d->TekkinAsn(1, 1, 51, 3, 0), 12.5);
    EXPECT_FALSE(d->HaikinMoment(1, 2, 3, 4, 0).has_value());
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 2, 3, 4, 1), 7.25);
}

// The arrays keep the original bounds: one past either end is the
// subscript-out-of-range error, never a neighbour's memory.
TEST(DesignData, IndexesOutsideTheOriginalBoundsAreRejected) {
    auto d = makeDesignData();
    EXPECT_THROW(d->Hyoukou(21), RuntimeError);
    EXPECT_THROW(d->Hyoukou(-1), RuntimeError);
    EXPECT_THROW(d->HaikinKei(10, 0, 0, 0), RuntimeError);
    EXPECT_THROW(d->HaikinKei(0, 0, 83, 0), RuntimeError);
    EXPECT_THROW(d->HaikinMoment(0, 0, 0, 5, 0), RuntimeError);
    EXPECT_THROW(d->TekkinAsn(0, 0, 0, 4, 0), RuntimeError);
    EXPECT_THROW(d->TeibanSoukatsu(34, 0, 0, 0), RuntimeError);
    EXPECT_NO_THROW(d->TeibanSoukatsu(33, 33, 4, 4));
}

// The companion file writes the rebar cells rows fastest: flat position
// row + 10·column + 60·location + 4980·set.
TEST(DesignData, RebarCellsLieRowsFastest) {
    auto d = makeDesignData();
    d->HaikinKei(3, 2, 5, 1) = 19;
    EXPECT_EQ(d->HaikinKei.flat(3 + 10 * 2 + 60 * 5 + 4980 * 1), 19);
    EXPECT_EQ(decltype(d->HaikinKei)::count, 9960u);
}

TEST(DesignData, EqualityComparesEveryGroup) {
    auto a = makeDesignData();
    auto b = makeDesignData();
    EXPECT_TRUE(*a == *b);

    b->KihonJouken.NiniChouiName = "朔望平均満潮位";
    EXPECT_FALSE(*a == *b);
    a->KihonJouken.NiniChouiName = "朔望平均満潮位";
    EXPECT_TRUE(*a == *b);

    b->TeibanSoukatsu(33, 33, 4, 4).Txt3(4) = "250";
    EXPECT_FALSE(*a == *b);
    b->TeibanSoukatsu(33, 33, 4, 4).Txt3(4).clear();
    EXPECT_TRUE(*a == *b);

    b->HaikinMoment(0, 0, 0, 0, 0) = 0.0;  // an explicit zero is not an empty cell
    EXPECT_FALSE(*a == *b);
}

TEST(DesignData, RecordsWithTextsCopyAsWholeValues) {
    TeibanKajuuRec source;
    source.Ten(1).Mei1(0) = "R";
    TeibanKajuuRec copy = source;
    copy.Ten(1).Mei1(0) = "W";
    EXPECT_EQ(source.Ten(1).Mei1(0), "R");
    EXPECT_FALSE(copy == source);
}

// Mode 0 rounds by the design's own method: a tie goes to the even
// neighbour under 五捨五入 (2.5 -> 2) and up under 四捨五入 (2.5 -> 3);
// other modes do not look at the method (mode 1 is always half up).
TEST(DesignData, RoundingFollowsTheDesignsMethod) {
    auto d = makeDesignData();
    d->MarumeHouhou = MarumeHouhouEven;
    EXPECT_DOUBLE_EQ(Cal_Marume(*d, 2.5, 1.0, MarumeByMethod), 2.0);
    EXPECT_DOUBLE_EQ(Cal_Marume(*d, 3.5, 1.0, MarumeByMethod), 4.0);
    EXPECT_DOUBLE_EQ(Cal_Marume(*d, 2.5, 1.0, MarumeHalfUp), 3.0);
    d->MarumeHouhou = MarumeHouhouUp;
    EXPECT_DOUBLE_EQ(Cal_Marume(*d, 2.5, 1.0, MarumeByMethod), 3.0);
    EXPECT_DOUBLE_EQ(Cal_Marume(*d, -2.5, 1.0, MarumeByMethod), -3.0);
}

}  // namespace
}  // namespace zuv::data
