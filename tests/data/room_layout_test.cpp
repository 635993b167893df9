// Room counts, the room-layout code of breakwater-head caissons and the
// floating-state predicate.
#include "data/room_layout.h"

#include <gtest/gtest.h>

namespace zuv::data {
namespace {

class RoomLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        d = makeDesignData();
        d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
        d->Teitou = TeitouKbn::Hyoujun;
        d->KihonJouken.NiniChouiName = "";
        // Empty wave-pressure tables, equal wave heights on walls 0 and 3.
        for (int k = 0; k <= 8; ++k)
            for (int dir = 0; dir <= 1; ++dir)
                for (int i = 1; i <= 10; ++i) {
                    d->HaatsuBunpu(k, dir).Ichi(i) = -999.0;
                    d->HaatsuBunpu(k, dir).Atsu(i) = 0.0;
                }
        for (int s = 0; s <= 1; ++s)
            for (int w = 0; w <= 3; ++w) d->SekkeiHakou(s, w) = 5.0;
    }
    void rooms(int along, int across) {
        d->Shitsusuu(ShitsusuuIchi::Heiko) = static_cast<int16_t>(along);
        d->Shitsusuu(ShitsusuuIchi::Chokkaku) = static_cast<int16_t>(across);
    }
    void headPressure(int k, double p) {
        d->HaatsuBunpu(k, 1).Ichi(1) = 3.0;
        d->HaatsuBunpu(k, 1).Atsu(1) = p;
    }
    std::unique_ptr<DesignData> d;
};

TEST_F(RoomLayout, RoomCountOfADirection) {
    rooms(3, 5);
    EXPECT_EQ(Get_Shitsusuu(*d, 1), 3);
    EXPECT_EQ(Get_Shitsusuu(*d, -2), 3);
    EXPECT_EQ(Get_Shitsusuu(*d, 0), 5);
}

TEST_F(RoomLayout, CodeOfEveryRoomArrangement) {
    // Whether the head side carries loads of its own, with the rooms across and
    // along the face line, gives the code of the layout table.
    struct Case {
        bool own;
        int across, along, code;
    };
    const Case cases[] = {
        {false, 1, 1, 0}, {false, 1, 4, 0}, {false, 3, 1, 1}, {false, 3, 4, 1}, {true, 1, 1, 2},
        {true, 2, 1, 3},  {true, 1, 3, 4},  {true, 2, 3, 5},  {true, 0, 1, 0},  {false, 0, 1, 0},
    };
    d->Teitou = TeitouKbn::Teitou;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + " " + std::to_string(c.across) + "x" +
                     std::to_string(c.along));
        d->SekkeiHakou(1, 0) = c.own ? 5.5 : 5.0;  // serviceability height of the head wall
        rooms(c.along, c.across);
        EXPECT_EQ(Get_ShitsuType(*d, TeitouHaatsu::Kouryo), c.code);
        EXPECT_EQ(Get_ShitsuType(*d, TeitouHaatsu::Mushi),
                  c.code);  // a wave height counts in both modes
    }
}

TEST_F(RoomLayout, StandardCaissonIgnoresTheWaveData) {
    d->SekkeiHakou(0, 0) = 9.0;
    headPressure(1, 50.0);
    rooms(2, 3);
    EXPECT_EQ(Get_ShitsuType(*d, TeitouHaatsu::Kouryo), ShitsuTypeKbn::Fukusuu);
    rooms(2, 1);
    EXPECT_EQ(Get_ShitsuType(*d, TeitouHaatsu::Kouryo), ShitsuTypeKbn::Hitoheya);
}

TEST_F(RoomLayout, WaveHeightDifferenceTolerance) {
    d->Teitou = TeitouKbn::Teitou;
    rooms(1, 2);
    d->SekkeiHakou(0, 0) = 5.00002;
    EXPECT_EQ(Get_ShitsuType(*d, TeitouHaatsu::Kouryo), ShitsuTypeKbn::TeitouN1);
    d->SekkeiHakou(0, 0) = 5.000005;
    EXPECT_EQ(Get_ShitsuType(*d, TeitouHaatsu::Kouryo), ShitsuTypeKbn::Fukusuu);
    // The allowable-stress method compares the first limit state only.
    d->SekkeiHakou(0, 0) = 5.0;
    d->SekkeiHakou(1, 3) = 6.0;
    EXPECT_EQ(Get_ShitsuType(*d, TeitouHaatsu::Kouryo), ShitsuTypeKbn::TeitouN1);
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    EXPECT_EQ(Get_ShitsuType(*d, TeitouHaatsu::Kouryo), ShitsuTypeKbn::Fukusuu);
}

TEST_F(RoomLayout, HeadDirectionWavePressuresCountOnlyOutsideModeOne) {
    d->Teitou = TeitouKbn::Teitou;
    rooms(1, 1);
    headPressure(2, 30.0);
    EXPECT_EQ(Get_ShitsuType(*d, TeitouHaatsu::Kouryo), ShitsuTypeKbn::Teitou11);
    EXPECT_EQ(Get_ShitsuType(*d, TeitouHaatsu::Mushi), ShitsuTypeKbn::Hitoheya);
    rooms(4, 3);
    EXPECT_EQ(Get_ShitsuType(*d, TeitouHaatsu::Kouryo), ShitsuTypeKbn::TeitouNN);
    EXPECT_EQ(Get_ShitsuType(*d, TeitouHaatsu::Mushi), ShitsuTypeKbn::Fukusuu);
}

TEST_F(RoomLayout, WhichWavePressureCasesCount) {
    d->Teitou = TeitouKbn::Teitou;
    rooms(1, 1);
    struct Case {
        int method;
        int k;
        const char* tideName;
        int code;
    };
    const Case cases[] = {
        {1, 5, "", 2},  // serviceability at H.W.L counts under the limit-state method
        {0, 5, "", 0},  // the allowable-stress method probes cases 1 to 4 only
        {1, 4, "", 0},  // spare case
        {1, 8, "", 0},  // spare case
        {1, 3, "", 0},  // arbitrary tide without a name is not verified
        {1, 7, "", 0}, {1, 3, "朔望平均満潮位", 2}, {0, 3, "朔望平均満潮位", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        SetUp();
        d->Teitou = TeitouKbn::Teitou;
        rooms(1, 1);
        d->SekkeiHouhou = static_cast<int16_t>(c.method);
        d->KihonJouken.NiniChouiName = c.tideName;
        headPressure(c.k, 30.0);
        EXPECT_EQ(Get_ShitsuType(*d, TeitouHaatsu::Kouryo), c.code);
    }
}

TEST_F(RoomLayout, PressureSumDecidesNotTheLargestPoint) {
    // Intensities that cancel carry no load; a sum of 0.00001 does.
    d->Teitou = TeitouKbn::Teitou;
    rooms(1, 1);
    d->HaatsuBunpu(1, 1).Atsu(1) = 40.0;
    d->HaatsuBunpu(1, 1).Atsu(2) = -40.0;
    EXPECT_FALSE(haatsuTableCarriesLoad(*d, 1, 1));
    EXPECT_EQ(Get_ShitsuType(*d, TeitouHaatsu::Kouryo), ShitsuTypeKbn::Hitoheya);
    d->HaatsuBunpu(1, 1).Atsu(3) = 0.00001;
    EXPECT_TRUE(haatsuTableCarriesLoad(*d, 1, 1));
    EXPECT_FALSE(haatsuTableCarriesLoad(*d, 1, 0));
}

TEST_F(RoomLayout, AskingForTheLayoutChangesNoData) {
    // The probe of the head-direction wave pressures loads nothing into the work
    // slots: a derivation's design load in KajuuWork 70/71 and the outside
    // polyline survive a layout query, whatever the probe finds.
    d->Teitou = TeitouKbn::Teitou;
    rooms(2, 2);
    d->KajuuWork(KajuuWorkIchi::SekkeiUe) = 12.5;
    d->KajuuWork(KajuuWorkIchi::SekkeiShita) = 8.25;
    d->SotoKajuuIchi(1) = 4.0;
    d->SotoKajuuKyoudo(1) = 33.0;
    const auto before = makeDesignData();
    *before = *d;
    EXPECT_EQ(Get_ShitsuType(*d, TeitouHaatsu::Kouryo),
              ShitsuTypeKbn::Fukusuu);  // no pressures found
    EXPECT_TRUE(*d == *before);
    headPressure(6, 20.0);
    *before = *d;
    EXPECT_EQ(Get_ShitsuType(*d, TeitouHaatsu::Kouryo),
              ShitsuTypeKbn::TeitouNN);  // pressures found in case 6
    EXPECT_TRUE(*d == *before);
    EXPECT_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), 12.5);
    EXPECT_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiShita), 8.25);
}

TEST_F(RoomLayout, FloatingStateIsVerifiedAboveAToleranceOfTheDraught) {
    d->Hyoukou(HyoukouIchi::Kissui) = 0.0001;
    EXPECT_EQ(Chk_FuyuuAri(*d), 0);
    d->Hyoukou(HyoukouIchi::Kissui) = 0.00011;
    EXPECT_EQ(Chk_FuyuuAri(*d), 1);
    d->Hyoukou(HyoukouIchi::Kissui) = 0.0;
    EXPECT_EQ(Chk_FuyuuAri(*d), 0);
}

}  // namespace
}  // namespace zuv::data
