// Display names of the 83 rebar locations in both directions.
#include "data/rebar_names.h"

#include <gtest/gtest.h>

#include "data/defaults.h"

namespace zuv::data {
namespace {

class RebarNames : public ::testing::Test {
  protected:
    void SetUp() override {
        d = makeDesignData();
        Set_HekiNameDefault(*d);
        d->Shitsusuu(ShitsusuuIchi::Heiko) = 2;
        d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 2;
        d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
        d->Teitou = TeitouKbn::Hyoujun;
        for (int s = 0; s <= 1; ++s)
            for (int w = 0; w <= 3; ++w) d->SekkeiHakou(s, w) = 5.0;
    }
    std::unique_ptr<DesignData> d;
};

constexpr const char* kLayer[4] = {"－水平方向内側鉄筋", "－水平方向外側鉄筋", "－鉛直方向内側鉄筋",
                                   "－鉛直方向外側鉄筋"};

TEST_F(RebarNames, StandardLayout) {
    Set_HaikinName(*d);
    const char* stems[8] = {
        "法線直角方向側壁港外側",         "法線直角方向側壁港内側",
        "法線平行方向側壁港外側",         "法線平行方向側壁港外側(堤幹側)",
        "法線平行方向側壁港内側",         "法線平行方向側壁港内側(堤幹側)",
        "法線直角方向側壁堤幹側(港外側)", "法線直角方向側壁堤幹側(港内側)",
    };
    EXPECT_EQ(d->HaikinName(0), "フーチング上下鉄筋");
    for (int g = 0; g < 8; ++g)
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(d->HaikinName(4 * g + k), std::string(stems[g]) + kLayer[k - 1]) << 4 * g + k;
    EXPECT_EQ(d->HaikinName(1), "法線直角方向側壁港外側－水平方向内側鉄筋");
    EXPECT_EQ(d->HaikinName(4), "法線直角方向側壁港外側－鉛直方向外側鉄筋");
    EXPECT_EQ(d->HaikinName(43), "法線直角方向隔壁－水平方向鉄筋");
    EXPECT_EQ(d->HaikinName(44), "法線直角方向隔壁－鉛直方向鉄筋");
    EXPECT_EQ(d->HaikinName(45), "法線平行方向隔壁－水平方向鉄筋");
    EXPECT_EQ(d->HaikinName(46), "法線平行方向隔壁－鉛直方向鉄筋");
}

TEST_F(RebarNames, HeadLayoutNamesTheEnds) {
    d->Teitou = TeitouKbn::Teitou;
    d->SekkeiHakou(0, 0) = 6.0;  // the head wall has a wave height of its own
    Set_HaikinName(*d);
    const char* stems[8] = {
        "法線直角方向側壁堤頭側(港外側)", "法線直角方向側壁堤頭側(港内側)",
        "法線平行方向側壁港外側(堤頭側)", "法線平行方向側壁港外側(堤幹側)",
        "法線平行方向側壁港内側(堤頭側)", "法線平行方向側壁港内側(堤幹側)",
        "法線直角方向側壁堤幹側(港外側)", "法線直角方向側壁堤幹側(港内側)",
    };
    for (int g = 0; g < 8; ++g)
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(d->HaikinName(4 * g + k), std::string(stems[g]) + kLayer[k - 1]) << 4 * g + k;
    EXPECT_EQ(d->HaikinName(9), "法線平行方向側壁港外側(堤頭側)－水平方向内側鉄筋");
    EXPECT_EQ(d->HaikinName(13), "法線平行方向側壁港外側(堤幹側)－水平方向内側鉄筋");
}

TEST_F(RebarNames, BottomSlabRoomsInBothDirections) {
    Set_HaikinName(*d);
    const char* standard[8][4] = {
        {"底版Ａ室－法線直角方向上側鉄筋", "底版Ａ室－法線直角方向下側鉄筋",
         "底版Ａ室－法線平行方向上側鉄筋", "底版Ａ室－法線平行方向下側鉄筋"},
        {"底版Ｂ室－法線直角方向上側鉄筋", "底版Ｂ室－法線直角方向下側鉄筋",
         "底版Ｂ室－法線平行方向上側鉄筋", "底版Ｂ室－法線平行方向下側鉄筋"},
        {"底版Ｃ室－法線直角方向上側鉄筋", "底版Ｃ室－法線直角方向下側鉄筋",
         "底版Ｃ室－法線平行方向上側鉄筋", "底版Ｃ室－法線平行方向下側鉄筋"},
        {"底版Ｄ室－法線直角方向上側鉄筋", "底版Ｄ室－法線直角方向下側鉄筋",
         "底版Ｄ室－法線平行方向上側鉄筋", "底版Ｄ室－法線平行方向下側鉄筋"},
        {"底版Ｅ室－法線直角方向上側鉄筋", "底版Ｅ室－法線直角方向下側鉄筋",
         "底版Ｅ室－法線平行方向上側鉄筋", "底版Ｅ室－法線平行方向下側鉄筋"},
        {"底版Ｆ室－法線直角方向上側鉄筋", "底版Ｆ室－法線直角方向下側鉄筋",
         "底版Ｆ室－法線平行方向上側鉄筋", "底版Ｆ室－法線平行方向下側鉄筋"},
        {"底版Ｇ室－法線直角方向上側鉄筋", "底版Ｇ室－法線直角方向下側鉄筋",
         "底版Ｇ室－法線平行方向上側鉄筋", "底版Ｇ室－法線平行方向下側鉄筋"},
        {"底版Ｈ室－法線直角方向上側鉄筋", "底版Ｈ室－法線直角方向下側鉄筋",
         "底版Ｈ室－法線平行方向上側鉄筋", "底版Ｈ室－法線平行方向下側鉄筋"},
    };
    const char* head[8][4] = {
        {"底版１室－法線平行方向上側鉄筋", "底版１室－法線平行方向下側鉄筋",
         "底版１室－法線直角方向上側鉄筋", "底版１室－法線直角方向下側鉄筋"},
        {"底版２室－法線平行方向上側鉄筋", "底版２室－法線平行方向下側鉄筋",
         "底版２室－法線直角方向上側鉄筋", "底版２室－法線直角方向下側鉄筋"},
        {"底版３室－法線平行方向上側鉄筋", "底版３室－法線平行方向下側鉄筋",
         "底版３室－法線直角方向上側鉄筋", "底版３室－法線直角方向下側鉄筋"},
        {"底版４室－法線平行方向上側鉄筋", "底版４室－法線平行方向下側鉄筋",
         "底版４室－法線直角方向上側鉄筋", "底版４室－法線直角方向下側鉄筋"},
        {"底版５室－法線平行方向上側鉄筋", "底版５室－法線平行方向下側鉄筋",
         "底版５室－法線直角方向上側鉄筋", "底版５室－法線直角方向下側鉄筋"},
        {"底版６室－法線平行方向上側鉄筋", "底版６室－法線平行方向下側鉄筋",
         "底版６室－法線直角方向上側鉄筋", "底版６室－法線直角方向下側鉄筋"},
        {"底版７室－法線平行方向上側鉄筋", "底版７室－法線平行方向下側鉄筋",
         "底版７室－法線直角方向上側鉄筋", "底版７室－法線直角方向下側鉄筋"},
        {"底版８室－法線平行方向上側鉄筋", "底版８室－法線平行方向下側鉄筋",
         "底版８室－法線直角方向上側鉄筋", "底版８室－法線直角方向下側鉄筋"},
    };
    for (int r = 0; r < 8; ++r)
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(d->HaikinName(51 + 4 * r + j), standard[r][j]);
            EXPECT_EQ(d->HaikinNameTei(51 + 4 * r + j), head[r][j]);
        }
}

TEST_F(RebarNames, UnusedLocationsAreEmptyAfterEveryCall) {
    for (int m = 0; m <= 82; ++m) d->HaikinName(m) = "stale";
    d->HaikinNameTei(10) = "kept";
    Set_HaikinName(*d);
    for (int m = 33; m <= 42; ++m) EXPECT_EQ(d->HaikinName(m), "") << m;
    for (int m = 47; m <= 50; ++m) EXPECT_EQ(d->HaikinName(m), "") << m;
    // The head-direction names below the slab are not this routine's.
    EXPECT_EQ(d->HaikinNameTei(10), "kept");
}

TEST_F(RebarNames, EmptyWallNameLeavesTheSideName) {
    d->HekiName(0) = "";
    d->HekiName(1) = "";
    Set_HaikinName(*d);
    EXPECT_EQ(d->HaikinName(1), "港外側－水平方向内側鉄筋");
    EXPECT_EQ(d->HaikinName(10), "－水平方向外側鉄筋");
}

}  // namespace
}  // namespace zuv::data
