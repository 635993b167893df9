// Panels of the bottom-slab summary plan. The slab has 2 rooms along the face
// line (x = 1 .. 9) and 2 across it (y = 1 .. 9) unless a case says otherwise;
// grid points 1, 5, 9 are walls, four intervals per room.
#include "data/slab_panels.h"

#include <gtest/gtest.h>

#include <memory>

namespace zuv::data {
namespace {

class SlabPanels : public ::testing::Test {
  protected:
    void SetUp() override {
        d = makeDesignData();
        d->Shitsusuu(ShitsusuuIchi::Heiko) = 2;
        d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 2;
        d->TeitouPattern = TeitouPatternKbn::A;
    }
    // One rebar cell: provided area, bars, pitch (cm), effective depth, required area.
    void cell(int g, int u, int L, int s, double as, int kei, int kei2, double pitch,
              double depth = 0.0, double asn = 0.0) {
        d->TekkinAs(g, u, L, s) = as;
        d->HaikinKei(g, u, L, s) = static_cast<int16_t>(kei);
        d->HaikinKei2(g, u, L, s) = static_cast<int16_t>(kei2);
        d->HaikinPitch(g, u, L, s) = pitch;
        d->HaikinYuukouAtsu(g, u, L, s) = depth;
        d->TekkinAsn(g, u, L, 1, s) = asn;
        d->TekkinAsn(g, u, L, 3, s) = asn;
    }
    const TeibanSoukatsuRec& panel(int x, int y, int state, int slot) const {
        return d->TeibanSoukatsu(x, y, state, slot);
    }
    std::unique_ptr<DesignData> d;
};

TEST_F(SlabPanels, BarAndSpacingTexts) {
    // Room 1 across, row 1, line Ⅲ, layer 1 (location 51): D16 with D19 at 12.5 cm.
    cell(1, 3, 51, 0, 10.5, 16, 19, 12.5, 72.0, 9.8);
    // Room 2 across, row 3, line Ⅰ, layer 2 (location 56): a single D22 at 25 cm.
    cell(3, 1, 56, 0, 15.48, 22, 0, 25.0, 70.0, 12.0);
    Get_HaikinText(*d, 1);
    const TeibanSoukatsuRec& a = panel(1, 1, 1, 0);  // position 1 (Ⅲ), y = row 1 of room 1
    EXPECT_EQ(a.Txt2(1), "D16,19");
    EXPECT_EQ(a.Txt3(1), "125");
    EXPECT_EQ(a.As(1), 10.5);
    EXPECT_EQ(a.YuukouAtsu(1), 72.0);
    EXPECT_EQ(a.Asn(1), 9.8);
    EXPECT_EQ(panel(5, 1, 1, 0).Txt2(1), "D16,19");  // position 5 is line Ⅲ too
    const TeibanSoukatsuRec& b = panel(3, 7, 1, 0);  // position 3 (Ⅰ), y = 4 + 3
    EXPECT_EQ(b.Txt2(2), "D22   ");
    EXPECT_EQ(b.Txt3(2), "250");
    EXPECT_EQ(b.Txt2(1), "");
}

TEST_F(SlabPanels, RequiredAreaOnlyForTheUltimateAndEarthquakeStates) {
    cell(1, 3, 51, 0, 10.5, 16, 0, 25.0, 72.0, 9.8);
    Get_HaikinText(*d, 2);
    EXPECT_EQ(panel(1, 1, 2, 0).As(1), 10.5);
    EXPECT_EQ(panel(1, 1, 2, 0).Asn(1), 0.0);
    Get_HaikinText(*d, 3);
    EXPECT_EQ(panel(1, 1, 3, 0).Asn(1), 9.8);
}

TEST_F(SlabPanels, SharedWallPointKeepsTheLargerArea) {
    // y = 5 is row 5 of room 1 and row 1 of room 2 (layer 1: locations 51 and 55).
    cell(5, 3, 51, 0, 8.0, 13, 0, 25.0);
    cell(1, 3, 55, 0, 8.0, 16, 0, 25.0);
    Get_HaikinText(*d, 1);
    EXPECT_EQ(panel(1, 5, 1, 0).Txt2(1), "D13   ");  // equal areas keep the first room
    d->TekkinAs(1, 3, 55, 0) = 9.0;
    Get_HaikinText(*d, 1);
    EXPECT_EQ(panel(1, 5, 1, 0).Txt2(1), "D16   ");
}

TEST_F(SlabPanels, ZeroAreaLeavesThePanelEmpty) {
    cell(2, 2, 52, 0, 0.0, 19, 0, 25.0);
    Get_HaikinText(*d, 1);
    EXPECT_EQ(panel(2, 2, 1, 0).Txt2(2), "");
    EXPECT_EQ(panel(2, 2, 1, 2).Txt2(2), "");
}

TEST_F(SlabPanels, StandardStripSpreadsAlongTheFaceLine) {
    // Row 2 of room 1 (y = 2), layer 3: line Ⅲ D13, Ⅱ D16, Ⅰ D19.
    cell(2, 3, 53, 0, 5.0, 13, 0, 25.0);
    cell(2, 2, 53, 0, 6.0, 16, 0, 25.0);
    cell(2, 1, 53, 0, 7.0, 19, 0, 25.0);
    Get_HaikinText(*d, 1);
    // x = 1 .. 9 read the positions 1, 2, 3, 4, (1 or 5), 2, 3, 4, 5: the lines
    // Ⅲ, Ⅱ, Ⅰ, Ⅱ, Ⅲ, Ⅱ, Ⅰ, Ⅱ, Ⅲ.
    const char* want[10] = {"",       "D13   ", "D16   ", "D19   ", "D16   ",
                            "D13   ", "D16   ", "D19   ", "D16   ", "D13   "};
    for (int x = 1; x <= 9; ++x) {
        EXPECT_EQ(panel(x, 2, 1, 2).Txt2(3), want[x]) << x;
        EXPECT_EQ(panel(x, 2, 1, 4).Txt2(3), want[x]) << x;  // no head bars: slot 4 = slot 2
    }
    EXPECT_EQ(panel(3, 2, 1, 2).As(3), 7.0);
    EXPECT_EQ(panel(10, 2, 1, 2).Txt2(3), "");  // beyond the grid
}

TEST_F(SlabPanels, HeadStripUsesTheSlotsOfTheSameBarDirection) {
    // Head direction, room 2 along, row 2 (x = 6), line Ⅱ (positions 2 and 4),
    // layer 1 (location 55, 法線平行方向 upper bars) goes to slot 3.
    cell(2, 2, 55, 1, 12.0, 25, 0, 25.0, 71.0, 11.0);
    Get_HaikinText(*d, 1);
    EXPECT_EQ(panel(6, 2, 1, 1).Txt2(3), "D25   ");
    EXPECT_EQ(panel(6, 4, 1, 1).Txt2(3), "D25   ");
    EXPECT_EQ(panel(6, 2, 1, 1).YuukouAtsu(3), 71.0);
    EXPECT_EQ(panel(6, 2, 1, 1).Txt2(1), "");
    // Spread across the face line: y = 2, 4, 6, 8 read positions 2, 4, 2, 4.
    for (int y : {2, 4, 6, 8}) {
        EXPECT_EQ(panel(6, y, 1, 3).Txt2(3), "D25   ") << y;
        EXPECT_EQ(panel(6, y, 1, 4).Txt2(3), "D25   ") << y;  // the only bars there
    }
    EXPECT_EQ(panel(6, 3, 1, 3).Txt2(3), "");
}

TEST_F(SlabPanels, GoverningSetTakesTheLargerAreaPerLayer) {
    // Standard: room 1 across, row 3 (y = 3), line Ⅰ, layer 1: D16 8.0 cm2.
    // Head: room 1 along, row 3 (x = 3), line Ⅰ (position 3, y = 3), layer 3
    // (slot 1): D19 9.0 cm2.
    cell(3, 1, 51, 0, 8.0, 16, 0, 25.0);
    cell(3, 1, 53, 1, 9.0, 19, 0, 25.0);
    Get_HaikinText(*d, 1);
    EXPECT_EQ(panel(3, 3, 1, 2).Txt2(1), "D16   ");
    EXPECT_EQ(panel(3, 3, 1, 3).Txt2(1), "D19   ");
    EXPECT_EQ(panel(3, 3, 1, 4).Txt2(1), "D19   ");
    EXPECT_EQ(panel(3, 3, 1, 4).As(1), 9.0);
    // Equal areas keep the standard direction.
    d->TekkinAs(3, 1, 53, 1) = 8.0;
    d->TeibanSoukatsu.fill(TeibanSoukatsuRec{});
    Get_HaikinText(*d, 1);
    EXPECT_EQ(panel(3, 3, 1, 4).Txt2(1), "D16   ");
}

TEST_F(SlabPanels, PatternBMirrorsTheHeadStrip) {
    d->Shitsusuu(ShitsusuuIchi::Heiko) = 3;
    d->TeitouPattern = TeitouPatternKbn::B;
    // Room 1 along: rows 1 .. 5 go to x = 13 down to 9.
    cell(1, 3, 51, 1, 4.0, 13, 0, 25.0);
    cell(5, 3, 51, 1, 5.0, 16, 0, 25.0);
    Get_HaikinText(*d, 1);
    EXPECT_EQ(panel(13, 1, 1, 1).Txt2(3), "D13   ");
    EXPECT_EQ(panel(9, 1, 1, 1).Txt2(3), "D16   ");
    EXPECT_EQ(panel(1, 1, 1, 1).Txt2(3), "");
}

TEST_F(SlabPanels, CallingTwiceGivesTheSameResult) {
    cell(2, 2, 52, 0, 6.0, 16, 0, 25.0);
    cell(4, 1, 58, 1, 7.0, 19, 22, 12.5);
    Get_HaikinText(*d, 4);
    // The panel array is large: keep the copy on the heap.
    const auto once = std::make_unique<decltype(d->TeibanSoukatsu)>(d->TeibanSoukatsu);
    Get_HaikinText(*d, 4);
    EXPECT_TRUE(d->TeibanSoukatsu == *once);
    EXPECT_EQ(panel(2, 2, 4, 0).Txt2(2), "D16   ");
}

}  // namespace
}  // namespace zuv::data
