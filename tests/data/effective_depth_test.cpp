// Effective depths, member thicknesses and face-to-bar distances of the rebar
// cells. Every expected depth is worked by hand below: d = T − (c + a0) for the
// outer layer of a face and d − a1 for the inner one, all in cm.
#include "data/effective_depth.h"

#include <gtest/gtest.h>

#include "data/defaults.h"
#include "data/rebar_names.h"

namespace zuv::data {
namespace {

class EffectiveDepth : public ::testing::Test {
  protected:
    void SetUp() override {
        d = makeDesignData();
        d->MarumeHouhou = 1;
        d->HekiAtsu = {};
        d->HekiAtsu.Sokuheki = 0.40;                       // side walls 40 cm
        d->HekiAtsu.Zenpeki = 0.50;                        // front wall 50 cm
        d->HekiAtsu.Kouheki = 0.60;                        // rear wall 60 cm
        d->Sunpou(SunpouIchi::KaburiSotoSokuheki) = 0.07;  // side wall outer cover 7 cm
        d->Sunpou(SunpouIchi::KaburiUchiSokuheki) = 0.05;  // side wall inner cover 5 cm
        d->Sunpou(SunpouIchi::Teiban) = 0.80;              // slab 80 cm
        d->Sunpou(SunpouIchi::KaburiShitaTeiban) = 0.07;   // slab lower cover 7 cm
        d->Sunpou(SunpouIchi::KaburiUeTeiban) = 0.05;      // slab upper cover 5 cm
        d->Sunpou(SunpouIchi::Kakuheki) = 0.40;            // partitions 40 cm
        d->Sunpou(SunpouIchi::Hanchi) = 0.0;
        d->Shitsusuu(ShitsusuuIchi::Heiko) = 2;
        d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 2;
        d->YuukouKaburiSw = YuukouKaburiKbn::Kotei;
        d->TeibanHaikinJun = TeibanHaikinJunKbn::ChokkakuSoto;
        d->SiyouKaburiSw = SiyouKaburiKbn::Nyuuryoku;
        d->FootingSendanDanmen = SendanDanmenKbn::Hekimen;
        d->HanchiKouryoMask = 0;
        d->FootingData(0).Kbn = 0;
        d->Teitou = TeitouKbn::Hyoujun;
        Set_HekiNameDefault(*d);
        Set_HaikinName(*d);
    }
    int16_t run() { return Cal_YuukouAtsu(*d, prompt); }
    double depth(int p, int l, int m, int s = 0) const { return d->HaikinYuukouAtsu(p, l, m, s); }
    double thickness(int p, int l, int m, int s = 0) const {
        return d->HaikinBuzaiAtsu(p, l, m, s);
    }

    std::unique_ptr<DesignData> d;
    ScriptedPrompt prompt;
};

TEST_F(EffectiveDepth, SideWallLayersOfEveryWallPart) {
    // Layer additions a0 = 1, a1 = 2. Inner face c = 5: outer layer T − 6, inner
    // layer T − 8; outer face c = 7: outer layer T − 8, inner layer T − 10.
    struct Case {
        int part;
        double T;
    };
    const Case cases[] = {{0, 40}, {1, 40}, {2, 50}, {3, 50}, {4, 60}, {5, 60}, {6, 40}, {7, 40}};
    ASSERT_EQ(run(), 0);
    for (const Case& c : cases) {
        const int m = 4 * c.part;
        SCOPED_TRACE(c.part);
        for (int p : {1, 5, 9})
            for (int l : {1, 3, 5}) {
                EXPECT_NEAR(depth(p, l, m + 1), c.T - 6, 1e-9);   // horizontal inner
                EXPECT_NEAR(depth(p, l, m + 2), c.T - 8, 1e-9);   // horizontal outer
                EXPECT_NEAR(depth(p, l, m + 3), c.T - 8, 1e-9);   // vertical inner
                EXPECT_NEAR(depth(p, l, m + 4), c.T - 10, 1e-9);  // vertical outer
                EXPECT_NEAR(thickness(p, l, m + 1), c.T, 1e-9);
                EXPECT_NEAR(thickness(p, l, m + 4), c.T, 1e-9);
            }
    }
    // The 40 cm wall of the example: 34, 32, 32, 30.
    EXPECT_NEAR(depth(1, 1, 1), 34, 1e-9);
    EXPECT_NEAR(depth(1, 1, 3), 32, 1e-9);
    EXPECT_NEAR(depth(1, 1, 2), 32, 1e-9);
    EXPECT_NEAR(depth(1, 1, 4), 30, 1e-9);
}

TEST_F(EffectiveDepth, EnteredLayerAdditionsAndFaceToBarDistance) {
    // Entered additions: inner face a0 = 1.5, a1 = 2.5; outer face a0 = 1.2, a1 = 2.2.
    d->YuukouKaburiSw = YuukouKaburiKbn::Nyuuryoku;
    d->KaburiKasanSokuhekiUchi(0) = 1.5;
    d->KaburiKasanSokuhekiUchi(1) = 2.5;
    d->KaburiKasanSokuhekiSoto(0) = 1.2;
    d->KaburiKasanSokuhekiSoto(1) = 2.2;
    ASSERT_EQ(run(), 0);
    EXPECT_NEAR(depth(2, 2, 1), 40 - (5 + 1.5), 1e-9);        // 33.5
    EXPECT_NEAR(depth(2, 2, 3), 40 - (5 + 1.5) - 2.5, 1e-9);  // 31.0
    EXPECT_NEAR(depth(2, 2, 2), 40 - (7 + 1.2), 1e-9);        // 31.8
    EXPECT_NEAR(depth(2, 2, 4), 40 - (7 + 1.2) - 2.2, 1e-9);  // 29.6
    // Outer layer: the cover; inner layer: cover plus the outer bar taken as 2·a0.
    EXPECT_NEAR(d->TekkinKaburi(1, 0), 5.0, 1e-9);
    EXPECT_NEAR(d->TekkinKaburi(3, 0), 5.0 + 3.0, 1e-9);
    EXPECT_NEAR(d->TekkinKaburi(2, 0), 7.0, 1e-9);
    EXPECT_NEAR(d->TekkinKaburi(4, 0), 7.0 + 2.4, 1e-9);
}

TEST_F(EffectiveDepth, MinimumCoversChangeOnlyTheFaceToBarDistance) {
    ASSERT_EQ(run(), 0);
    const double before = depth(1, 1, 4);
    d->SiyouKaburiSw = SiyouKaburiKbn::Saishou;
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(depth(1, 1, 4), before);
    // Inner faces 5 / 7, outer faces 7 / 9 (outer / inner layer); partitions P/2.
    EXPECT_EQ(d->TekkinKaburi(1, 0), 5.0);   // side wall inner face, outer layer
    EXPECT_EQ(d->TekkinKaburi(3, 0), 7.0);   // inner face, inner layer
    EXPECT_EQ(d->TekkinKaburi(2, 0), 7.0);   // outer face, outer layer
    EXPECT_EQ(d->TekkinKaburi(4, 0), 9.0);   // outer face, inner layer
    EXPECT_EQ(d->TekkinKaburi(51, 0), 5.0);  // slab upper face, outer layer (set 0, order 1)
    EXPECT_EQ(d->TekkinKaburi(54, 0), 9.0);  // slab lower face, inner layer
    EXPECT_EQ(d->TekkinKaburi(52, 1), 9.0);  // set 1: 52 is the inner lower layer
    EXPECT_NEAR(d->TekkinKaburi(43, 0), 20.0, 1e-9);
}

TEST_F(EffectiveDepth, SlabLayersFollowTheBarOrderInBothSets) {
    // t = 80, upper c = 5, lower c = 7: outer layers 74 (upper) and 72 (lower),
    // inner layers 72 (upper) and 70 (lower).
    struct Case {
        int order;
        int set;
        double d51, d52, d53, d54;
    };
    const Case cases[] = {
        {1, 0, 74, 72, 72, 70},  // 法線直角方向 bars outside, they are 51/52 in set 0
        {1, 1, 72, 70, 74, 72},  // ... and 53/54 in set 1
        {2, 0, 72, 70, 74, 72},  // 法線平行方向 bars outside: 53/54 in set 0
        {2, 1, 74, 72, 72, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order * 10 + c.set);
        d->TeibanHaikinJun = static_cast<int16_t>(c.order);
        ASSERT_EQ(run(), 0);
        for (int r : {0, 7}) {
            const int m = 51 + 4 * r;
            EXPECT_NEAR(depth(3, 2, m, c.set), c.d51, 1e-9);
            EXPECT_NEAR(depth(3, 2, m + 1, c.set), c.d52, 1e-9);
            EXPECT_NEAR(depth(3, 2, m + 2, c.set), c.d53, 1e-9);
            EXPECT_NEAR(depth(3, 2, m + 3, c.set), c.d54, 1e-9);
            EXPECT_NEAR(thickness(3, 2, m + 3, c.set), 80, 1e-9);
        }
    }
}

TEST_F(EffectiveDepth, HaunchAdditionIsAThirdRoundedDownToAMillimetre) {
    // 25 cm / 3 = 8.33 -> 8.3; 30 cm / 3 = 10.0.
    d->HanchiKouryoMask = 1;  // bit 0: side-wall horizontal outer bars at p = 1, lines Ⅰ, Ⅱ, Ⅰ’
    struct Case {
        double haunch;
        double H;
    };
    for (const Case& c : {Case{0.25, 8.3}, Case{0.30, 10.0}}) {
        d->Sunpou(SunpouIchi::Hanchi) = c.haunch;
        ASSERT_EQ(run(), 0);
        EXPECT_NEAR(depth(1, 1, 2), 32 + c.H, 1e-9);
    }
}

TEST_F(EffectiveDepth, HaunchMaskBitsNameTheirCells) {
    // H = 8.3 (haunch 25 cm). Each case: the bit, a cell, whether the depth and
    // whether the thickness of that cell take H. Base depths: side wall 40 cm as
    // above; partitions P/2 = 20; slab as in set 0 with order 1.
    d->Sunpou(SunpouIchi::Hanchi) = 0.25;
    struct Case {
        int bit;
        int p, l, m, s;
        bool inDepth, inThickness;
        double baseDepth, baseThick;
    };
    const Case cases[] = {
        {0, 1, 4, 2, 0, true, true, 32, 40},    // horizontal outer, Ⅰ’
        {0, 1, 4, 1, 0, false, true, 34, 40},   // horizontal inner: thickness only
        {0, 1, 3, 2, 0, false, false, 32, 40},  // line Ⅲ is bit 1's
        {0, 2, 1, 2, 0, false, false, 32, 40},  // p = 2 is not named
        {1, 1, 5, 30, 0, true, true, 32, 40},   // part 7 outer horizontal, Ⅲ’
        {2, 6, 3, 10, 0, true, true, 42, 50},   // front wall, p >= 2, Ⅲ
        {3, 1, 2, 4, 0, true, true, 30, 40},    // vertical outer, Ⅱ
        {3, 1, 4, 4, 0, false, true, 30, 40},   // Ⅰ’: thickness only for vertical bars
        {3, 1, 1, 3, 0, false, true, 32, 40},   // vertical inner: thickness only
        {4, 1, 3, 24, 0, true, true, 50, 60},   // rear wall vertical outer, Ⅲ
        {4, 1, 5, 24, 0, false, true, 50, 60},  // Ⅲ’: thickness only
        {5, 9, 3, 8, 0, true, true, 30, 40},
        {6, 1, 2, 45, 0, true, false, 20, 0},  // partition horizontal, Ⅱ
        {7, 1, 3, 43, 0, true, false, 20, 0},
        {8, 4, 3, 45, 0, true, false, 20, 0},
        {8, 4, 3, 44, 0, false, false, 20, 0},  // vertical partition bars are bits 9 to 11
        {9, 1, 1, 46, 0, true, false, 20, 0},
        {10, 1, 3, 44, 0, true, false, 20, 0},
        {11, 3, 3, 46, 0, true, false, 20, 0},
        {12, 5, 4, 54, 0, true, true, 70, 80},   // slab second direction lower, end, Ⅰ’
        {12, 5, 4, 58, 1, true, true, 72, 80},   // both sets (58 = 54 + 4, set 1: outer layer)
        {12, 5, 4, 53, 0, false, true, 72, 80},  // upper layer: thickness only
        {13, 3, 3, 82, 0, true, true, 70, 80},   // middle rows, Ⅲ
        {13, 3, 1, 82, 0, false, false, 70, 80},
        {16, 1, 5, 54, 0, true, true, 70, 80},  // ends, Ⅲ’
        {17, 1, 1, 52, 0, true, true, 72, 80},  // slab first direction lower, end, Ⅰ
        {17, 1, 1, 51, 0, false, true, 74, 80},
        {18, 5, 3, 52, 1, true, true, 70, 80},
        {19, 2, 3, 56, 0, true, true, 72, 80},
        {19, 1, 3, 56, 0, false, false, 72, 80},  // p = 1 is an end row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bit " + std::to_string(c.bit) + " m " + std::to_string(c.m));
        d->HanchiKouryoMask = int32_t{1} << c.bit;
        ASSERT_EQ(run(), 0);
        EXPECT_NEAR(depth(c.p, c.l, c.m, c.s), c.baseDepth + (c.inDepth ? 8.3 : 0.0), 1e-9);
        if (c.baseThick > 0) {
            EXPECT_NEAR(thickness(c.p, c.l, c.m, c.s), c.baseThick + (c.inThickness ? 8.3 : 0.0),
                        1e-9);
        }
    }
}

TEST_F(EffectiveDepth, PartitionCellsOnlyWithPartitionWalls) {
    d->HanchiKouryoMask = 0xFC0;  // bits 6 to 11, the partition bits
    d->Sunpou(SunpouIchi::Hanchi) = 0.30;
    d->Shitsusuu(ShitsusuuIchi::Heiko) = 1;
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 1;
    ASSERT_EQ(run(), 0);
    for (int m = 43; m <= 46; ++m) EXPECT_EQ(depth(1, 1, m), 1.0);
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 2;
    ASSERT_EQ(run(), 0);
    EXPECT_NEAR(depth(1, 1, 43), 20 + 10, 1e-9);  // P/2 + H
    EXPECT_NEAR(depth(5, 2, 44), 20, 1e-9);
}

TEST_F(EffectiveDepth, FootingOnTheSeawardSideOnly) {
    // Root 100 cm, tip 50 cm, width 200 cm; covers 10 (upper) and 12 (lower).
    FootingRec& f = d->FootingData(0);
    f.Kbn = 2;
    f.Haba(0) = 2.0;
    f.NekoneTaka(0) = 1.0;
    f.SakiTaka(0) = 0.5;
    f.Hanchi(0) = 0.3;
    f.Haba(1) = 0.0;
    f.KaburiUe = 0.10;
    f.KaburiShita = 0.12;
    d->FootingSendanDanmen = SendanDanmenKbn::HanTaka;
    d->HanchiKouryoMask = (1 << 14) | (1 << 15);
    ASSERT_EQ(run(), 0);
    // Bending section: 100 − 11 = 89 (upper), 100 − 13 = 87 plus FH = 30/3 = 10.
    EXPECT_NEAR(depth(1, 1, 0), 89, 1e-9);
    EXPECT_NEAR(depth(2, 1, 0), 97, 1e-9);
    // Shear section at root/2 from the face: h = 100 − (50/200)·50 = 87.5.
    EXPECT_NEAR(depth(3, 1, 0), 87.5 - 11, 1e-9);
    EXPECT_NEAR(depth(4, 1, 0), 87.5 - 13 + 10, 1e-9);
    // The landward side has no width: its cells keep 1.0.
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(depth(p, 2, 0), 1.0);
    EXPECT_NEAR(thickness(1, 1, 0), 100, 1e-9);
    // Shear section at the wall face.
    d->FootingSendanDanmen = SendanDanmenKbn::Hekimen;
    ASSERT_EQ(run(), 0);
    EXPECT_NEAR(depth(3, 1, 0), 89, 1e-9);
}

TEST_F(EffectiveDepth, FootingOnTheLandwardSideOnlyTakesItsOwnSideValues) {
    // Landward side: root 120 cm, tip 60 cm, width 200 cm, haunch 45 cm
    // (FH = 15.0); covers 10 (upper) and 12 (lower). The seaward side carries
    // other root and haunch values but no width, so none of them may be used.
    FootingRec& f = d->FootingData(0);
    f.Kbn = 3;
    f.Haba(0) = 0.0;
    f.NekoneTaka(0) = 1.0;
    f.Hanchi(0) = 0.3;
    f.Haba(1) = 2.0;
    f.NekoneTaka(1) = 1.2;
    f.SakiTaka(1) = 0.6;
    f.Hanchi(1) = 0.45;
    f.KaburiUe = 0.10;
    f.KaburiShita = 0.12;
    d->FootingSendanDanmen = SendanDanmenKbn::HanTaka;
    d->HanchiKouryoMask = (1 << 14) | (1 << 15);
    ASSERT_EQ(run(), 0);
    // Bending section, line 2: 120 − 11 = 109; 120 − 13 + 15 = 122.
    EXPECT_NEAR(depth(1, 2, 0), 109, 1e-9);
    EXPECT_NEAR(depth(2, 2, 0), 122, 1e-9);
    // Shear section at 60 cm from the face: h = 120 − (60/200)·60 = 102;
    // 102 − 11 = 91 and 102 − 13 + 15 = 104.
    EXPECT_NEAR(depth(3, 2, 0), 91, 1e-9);
    EXPECT_NEAR(depth(4, 2, 0), 104, 1e-9);
    // The seaward side has no width: its cells keep 1.0.
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(depth(p, 1, 0), 1.0);
    EXPECT_NEAR(thickness(1, 2, 0), 120, 1e-9);
    EXPECT_NEAR(thickness(2, 2, 0), 120, 1e-9);
}

// Root 100 cm, tip 60 cm; covers 10 (upper) and 12 (lower). The shear
// section lies root/2 = 50 cm from the wall face; a footing narrower than
// that ends before it, and its section stands at the tip (where its loads
// take it), 60 cm high: d = 60 − 11 = 49 and 60 − 13 = 47. The taper carried
// on beyond the tip gave h = 100 − (50/30)·40 = 33.3 cm for a width of 30 cm
// and 100 − (50/1)·40 = −1900 cm for 1 cm, which stopped the run as too
// thin. A width of 50 cm puts the section at the tip by the taper itself.
TEST_F(EffectiveDepth, AFootingNarrowerThanHalfItsRootHeightHasItsShearSectionAtTheTip) {
    FootingRec& f = d->FootingData(0);
    f.Kbn = 2;
    f.NekoneTaka(0) = 1.0;
    f.SakiTaka(0) = 0.6;
    f.Haba(1) = 0.0;
    f.KaburiUe = 0.10;
    f.KaburiShita = 0.12;
    d->FootingSendanDanmen = SendanDanmenKbn::HanTaka;
    for (const double width : {0.3, 0.01, 0.5}) {
        SCOPED_TRACE(width);
        f.Haba(0) = width;
        ASSERT_EQ(run(), 0);
        EXPECT_NEAR(depth(3, 1, 0), 49, 1e-9);
        EXPECT_NEAR(depth(4, 1, 0), 47, 1e-9);
    }
}

TEST_F(EffectiveDepth, ShearSectionHeightIsRoundedByTheDesignsMethod) {
    // Root 100 cm, tip 65 cm, width 200 cm: h = 100 − (50/200)·35 = 91.25, a
    // tie at 0.1 cm: half to even gives 91.2, half up 91.3. Upper cover 10 cm:
    // d = h − 11.
    FootingRec& f = d->FootingData(0);
    f.Kbn = 2;
    f.Haba(0) = 2.0;
    f.NekoneTaka(0) = 1.0;
    f.SakiTaka(0) = 0.65;
    f.KaburiUe = 0.10;
    f.KaburiShita = 0.10;
    d->FootingSendanDanmen = SendanDanmenKbn::Shihousho;
    struct Case {
        int method;
        double h;
    };
    for (const Case& c : {Case{1, 91.2}, Case{2, 91.3}}) {
        SCOPED_TRACE(c.method);
        d->MarumeHouhou = static_cast<int16_t>(c.method);
        ASSERT_EQ(run(), 0);
        EXPECT_NEAR(depth(3, 1, 0), c.h - 11, 1e-9);
    }
}

TEST_F(EffectiveDepth, DepthOfExactlyOneCentimetrePasses) {
    // Partition P = 2 cm: d = 1.0 exactly.
    d->Sunpou(SunpouIchi::Kakuheki) = 0.02;
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(EffectiveDepth, ThinMemberNamesTheFirstFailingLocation) {
    // Side walls of 10.9 cm: the vertical outer layer has 10.9 − 8 − 2 = 0.9 cm
    // (locations 4, 8, 28, 32); the other layers pass (4.9, 2.9, 2.9 cm).
    d->HekiAtsu.Sokuheki = 0.109;
    EXPECT_EQ(run(), -1);
    ASSERT_EQ(prompt.asked.size(), 1u);
    const PromptRequest& box = prompt.asked[0];
    EXPECT_EQ(box.icon, PromptIcon::Exclamation);
    EXPECT_EQ(box.buttons, PromptButtons::Ok);
    EXPECT_EQ(box.title, "ゼフトラ2");
    EXPECT_EQ(box.text, "法線直角方向側壁港外側－鉛直方向外側鉄筋\r有効厚が足りません！");
    // The arrays keep what was computed.
    EXPECT_NEAR(depth(1, 1, 4), 0.9, 1e-9);
}

TEST_F(EffectiveDepth, PartitionOfOnePointNineEightCentimetresFails) {
    // P = 1.98 cm: d = 0.99 at every cell of locations 43 to 46.
    d->Sunpou(SunpouIchi::Kakuheki) = 0.0198;
    EXPECT_EQ(run(), -1);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "法線直角方向隔壁－水平方向鉄筋\r有効厚が足りません！");
}

TEST_F(EffectiveDepth, ScanOrderPutsTheRowBeforeTheLocation) {
    // The footing (location 0) fails only in its shear section (row 3); the
    // partition (location 43) fails in every row. Row 1 is scanned first, so the
    // partition is named although its location number is higher.
    FootingRec& f = d->FootingData(0);
    f.Kbn = 1;
    f.Haba(0) = f.Haba(1) = 1.0;
    f.NekoneTaka(0) = f.NekoneTaka(1) = 0.5;
    f.SakiTaka(0) = f.SakiTaka(1) = 0.0;
    f.KaburiShita = 0.10;
    f.KaburiUe = 0.37;
    d->FootingSendanDanmen = SendanDanmenKbn::HanTaka;
    // Root 50 cm, width 100, tip 0: h = 50 − (25/100)·50 = 37.5; upper bars of
    // the shear section 37.5 − 38 = −0.5; of the bending section 50 − 38 = 12.
    EXPECT_EQ(run(), -1);
    EXPECT_NEAR(depth(3, 1, 0), -0.5, 1e-9);
    EXPECT_NEAR(depth(1, 1, 0), 12, 1e-9);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "フーチング上下鉄筋\r有効厚が足りません！");

    prompt.asked.clear();
    d->Sunpou(SunpouIchi::Kakuheki) = 0.0198;
    EXPECT_EQ(run(), -1);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "法線直角方向隔壁－水平方向鉄筋\r有効厚が足りません！");
}

}  // namespace
}  // namespace zuv::data
