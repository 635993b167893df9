// Drawing scales of the side-wall and bottom-slab load figures. The largest
// ordinates are worked by hand from the unit weights and thicknesses below.
#include "data/draw_scale.h"

#include <gtest/gtest.h>

namespace zuv::data {
namespace {

class DrawScale : public ::testing::Test {
  protected:
    void SetUp() override {
        d = makeDesignData();
        d->MarumeHouhou = 1;
        d->KajuuTani = 0.01;
        d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
        d->Teitou = TeitouKbn::Hyoujun;
        auto& g = d->KihonJouken.TaniJuuryou;
        g.fill(0.0);
        g(1) = 24.5;  // reinforced concrete
        g(2) = 22.6;  // lid
        g(3) = 18.0;  // filling sand in air
        g(4) = 10.0;  // filling sand submerged
        g(5) = 10.1;  // sea water
        d->KihonJouken.NiniChouiName = "";
        d->KihonJouken.SekisaiKajuu.fill(0.0);
        d->Sunpou.fill(0.0);
        d->Sunpou(SunpouIchi::HashiHeiko) = 4.0;
        d->Sunpou(SunpouIchi::HashiChokkaku) = 5.0;
        d->ChuuzumeSeishiDoatsuKeisuu = 0.5;
        for (int k = 0; k <= 8; ++k)
            for (int dir = 0; dir <= 1; ++dir)
                for (int i = 1; i <= 10; ++i) d->HaatsuBunpu(k, dir).Ichi(i) = -999.0;
        for (int k = 0; k <= 4; ++k)
            for (int i = 1; i <= 10; ++i) d->DoatsuBunpu(k).Ichi(i) = -999.0;
    }
    void wave(int k, int dir, double p) {
        d->HaatsuBunpu(k, dir).Ichi(2) = 1.0;
        d->HaatsuBunpu(k, dir).Atsu(2) = p;
    }
    void reaction(int k, int dir, double larger) { d->HanryokuData(k, dir).Dai = larger; }
    std::unique_ptr<DesignData> d;
};

TEST_F(DrawScale, QuayWallFallsBackToTheInternalWaterHead) {
    d->Kouzou = KouzouKbn::Keisengan;
    d->ChuuzumeSeishiDoatsuKeisuu = 0.0;
    d->Hyoukou(HyoukouIchi::NaibuSuii) = 2.0;
    d->Hyoukou(HyoukouIchi::LWL) = 0.5;
    // p = 2·|2.0 − 0.5|·10.1 = 30.3.
    Set_ZuBairitsu(*d);
    EXPECT_NEAR(d->ZuBairitsuSokuheki, 400.0 / 30.3, 1e-12);
}

TEST_F(DrawScale, QuayWallFillingPressureAndEarthPressure) {
    d->Kouzou = KouzouKbn::Keisengan;
    d->KihonJouken.SekisaiKajuu(ChouiKbn::HWL) = 10.0;
    d->KihonJouken.SekisaiKajuu(ChouiKbn::LWL) = 50.0;  // not a quay wall's surcharge
    d->JousaiSokuhekiJoji(0) = 5.0;
    d->JousaiSokuhekiJoji(1) = 10.0;
    d->Sunpou(SunpouIchi::Futa) = 0.3;
    // Parallel wall (10 + 10 + 22.6·0.3 + 10·4.0)·0.5 = 33.39; perpendicular wall
    // (10 + 5 + 6.78 + 10·5.0)·0.5 = 35.89; p = 2·35.89 = 71.78.
    Set_ZuBairitsu(*d);
    EXPECT_NEAR(d->ZuBairitsuSokuheki, 400.0 / 71.78, 1e-12);
    // An earth-pressure point above it raises p; an empty point does not.
    d->DoatsuBunpu(3).Ichi(4) = -2.0;
    d->DoatsuBunpu(3).Atsu(4) = 80.0;
    d->DoatsuBunpu(2).Atsu(5) = 100.0;  // position -999: no point
    Set_ZuBairitsu(*d);
    EXPECT_NEAR(d->ZuBairitsuSokuheki, 400.0 / 80.0, 1e-12);
}

TEST_F(DrawScale, BreakwaterWavePressureCases) {
    d->Kouzou = KouzouKbn::Bouhatei;
    d->KihonJouken.SekisaiKajuu(ChouiKbn::HWL) = 5.0;
    d->KihonJouken.SekisaiKajuu(ChouiKbn::LWL) = 8.0;
    d->KihonJouken.SekisaiKajuu(ChouiKbn::Nini) = 20.0;  // arbitrary level without a name: not used
    d->Sunpou(SunpouIchi::Futa) = 0.3;
    // p = 2·(22.6·0.3 + 8 + 10·max(4, 5))·0.5 = 64.78.
    wave(4, 0, 200.0);  // spare case
    wave(3, 0, 150.0);  // nameless arbitrary level
    wave(2, 1, 90.0);   // head direction of a standard caisson
    Set_ZuBairitsu(*d);
    EXPECT_NEAR(d->ZuBairitsuSokuheki, 400.0 / 64.78, 1e-12);
    d->Teitou = TeitouKbn::Teitou;
    Set_ZuBairitsu(*d);
    EXPECT_NEAR(d->ZuBairitsuSokuheki, 400.0 / 90.0, 1e-12);
    // Serviceability cases count under the limit-state method only.
    wave(6, 0, 120.0);
    Set_ZuBairitsu(*d);
    EXPECT_NEAR(d->ZuBairitsuSokuheki, 400.0 / 120.0, 1e-12);
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    Set_ZuBairitsu(*d);
    EXPECT_NEAR(d->ZuBairitsuSokuheki, 400.0 / 90.0, 1e-12);
    // Naming the arbitrary level brings case 3 and its surcharge in:
    // 150 is above 2·(6.78 + 20 + 50)·0.5 = 76.78.
    d->KihonJouken.NiniChouiName = "任意潮位";
    Set_ZuBairitsu(*d);
    EXPECT_NEAR(d->ZuBairitsuSokuheki, 400.0 / 150.0, 1e-12);
}

TEST_F(DrawScale, NoPressureAtAllStillGivesAFiniteScale) {
    d->Kouzou = KouzouKbn::Keisengan;
    d->ChuuzumeSeishiDoatsuKeisuu = 0.0;
    d->Hyoukou(HyoukouIchi::NaibuSuii) = 1.0;
    d->Hyoukou(HyoukouIchi::LWL) = 1.0;
    Set_ZuBairitsu(*d);
    EXPECT_EQ(d->ZuBairitsuSokuheki, 400.0);
}

TEST_F(DrawScale, QuayWallSlab) {
    d->Kouzou = KouzouKbn::Keisengan;
    // Nothing at all: r = 1; 350 under the limit-state method, 500 otherwise.
    Set_ZuBairitsu(*d);
    EXPECT_EQ(d->ZuBairitsuTeiban, 350.0);
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    Set_ZuBairitsu(*d);
    EXPECT_EQ(d->ZuBairitsuTeiban, 500.0);
    // Reactions 150 and 180; contents 18·5.0 + 22.6·0.3 + 24.5·0.8 + 10 = 126.38.
    d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
    d->KihonJouken.SekisaiKajuu(ChouiKbn::HWL) = 10.0;
    d->Sunpou(SunpouIchi::Chuuzume) = 5.0;
    d->Sunpou(SunpouIchi::Futa) = 0.3;
    d->Sunpou(SunpouIchi::Teiban) = 0.8;
    reaction(1, 0, 150.0);
    reaction(2, 0, 180.0);
    reaction(3, 0, 900.0);  // the earthquake case is not compared
    Set_ZuBairitsu(*d);
    EXPECT_NEAR(d->ZuBairitsuTeiban, 350.0 / 180.0, 1e-12);
    reaction(2, 0, 100.0);
    Set_ZuBairitsu(*d);
    EXPECT_NEAR(d->ZuBairitsuTeiban, 350.0 / 150.0, 1e-12);
    d->Sunpou(SunpouIchi::Chuuzume) = 10.0;  // contents 216.38 exceed the reactions
    Set_ZuBairitsu(*d);
    EXPECT_NEAR(d->ZuBairitsuTeiban, 350.0 / 216.38, 1e-12);
}

TEST_F(DrawScale, BreakwaterSlab) {
    d->Kouzou = KouzouKbn::Bouhatei;
    // Reactions and contents below 1: r stays 1.
    reaction(1, 0, 0.5);
    Set_ZuBairitsu(*d);
    EXPECT_EQ(d->ZuBairitsuTeiban, 500.0);
    d->KihonJouken.NiniChouiName = "任意潮位";
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    d->SeionKentouSw = SeionKentouKbn::Suru;
    Set_ZuBairitsu(*d);
    EXPECT_EQ(d->ZuBairitsuTeiban, 400.0);
    d->SeionKentouSw = SeionKentouKbn::Shinai;
    Set_ZuBairitsu(*d);
    EXPECT_EQ(d->ZuBairitsuTeiban, 500.0);

    struct Case {
        int method;
        const char* name;
        int k, dir;
        double value;
        double r;
    };
    const Case cases[] = {
        {1, "", 5, 1, 300.0, 300.0},  // head direction counts
        {1, "", 12, 0, 999.0, 1.0},   // spare case
        {1, "", 11, 0, 999.0, 1.0},   // nameless arbitrary level
        {1, "任意潮位", 11, 0, 250.0, 250.0},
        {0, "", 10, 0, 999.0, 1.0},  // limit-state case under the allowable-stress method
        {1, "", 10, 0, 260.0, 260.0},
        {1, "", 17, 1, 270.0, 270.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        SetUp();
        d->Kouzou = KouzouKbn::Bouhatei;
        d->SekkeiHouhou = static_cast<int16_t>(c.method);
        d->SeionKentouSw = SeionKentouKbn::Shinai;
        d->KihonJouken.NiniChouiName = c.name;
        reaction(c.k, c.dir, c.value);
        Set_ZuBairitsu(*d);
        EXPECT_NEAR(d->ZuBairitsuTeiban, 500.0 / c.r, 1e-12);
    }
}

}  // namespace
}  // namespace zuv::data
