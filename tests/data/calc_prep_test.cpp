// Calculation preparation: the slab layout of both plan directions, the
// template load records, the uplift range, the derived spans and wall height.
// Positions are worked by hand from the wall thicknesses and room widths.
#include "data/calc_prep.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/codes.h"
#include "platform/runtime_error.h"

namespace zuv::data {
namespace {

// Controls of a caisson with the standard direction of the worked example:
// front and rear walls 0.5 m, partition 0.4 m, end rooms 5.0 m across the face
// line, and along it side walls 0.6 m, end rooms 4.0 m, central rooms 4.5 m.
ControlSnapshot exampleControls(int roomsAcross, int footingKind, const char* footingWidth) {
    ControlSnapshot c;
    c.cbo_T2 = std::to_string(roomsAcross);
    c.cbo_T1 = "3";
    c.T11 = {"0.500", "0.500", "0.600"};
    c.T12 = "0.400";
    c.T7 = "5.000";
    c.T9 = "6.000";
    c.T6 = "4.000";
    c.T8 = "4.500";
    c.Cbo_F = footingKind;
    c.T14 = footingWidth;
    return c;
}

class CalcPrep : public ::testing::Test {
  protected:
    void SetUp() override {
        d = makeDesignData();
        d->MarumeHouhou = 1;
    }
    std::vector<double> layout(const ControlSnapshot& c, int direction, int n, double* L) {
        SlabPositions x;
        *L = Get_HaikinInput(*d, c, direction, x);
        std::vector<double> v;
        for (int i = 0; i <= n + 4; ++i) v.push_back(x(i));
        for (int i = n + 5; i <= 40; ++i) EXPECT_EQ(x(i), 0.0) << i;
        return v;
    }
    static void expectPositions(const std::vector<double>& got, const std::vector<double>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 1e-9) << "position " << i;
    }
    std::unique_ptr<DesignData> d;
};

TEST_F(CalcPrep, StandardDirectionByFootingKind) {
    struct Case {
        int kind;
        double L;
        std::vector<double> x;
    };
    const Case cases[] = {
        // Both sides: 1.5 + 0.25 = 1.75; partition 1.5 + 0.5 + 5.0 + 0.2 = 7.2; rear
        // wall 1.5 + 0.5 + 10.0 + 0.4 + 0.25 = 12.65; L = 1.5 + 0.25 + 12.65 = 14.4;
        // outer faces 1.5 and 14.4 − 1.5 = 12.9.
        {1, 14.4, {0, 1.75, 7.2, 12.65, 14.4, 1.5, 12.9}},
        // None: the footing width box is not read; every position 1.5 less, and
        // the outer-face entries are the end walls' centre lines.
        {0, 11.4, {0, 0.25, 5.7, 11.15, 11.4, 0.25, 11.15}},
        // Seaward only: F1 = 0, the landward segment starts at the rear wall's centre line.
        {2, 12.9, {0, 1.75, 7.2, 12.65, 12.9, 1.5, 12.65}},
        // Landward only: positions as without footing, L and the landward face 1.5 on.
        {3, 12.9, {0, 0.25, 5.7, 11.15, 12.9, 0.25, 11.4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        double L;
        const auto x = layout(exampleControls(2, c.kind, "1.500"), 1, 2, &L);
        EXPECT_NEAR(L, c.L, 1e-9);
        expectPositions(x, c.x);
    }
}

TEST_F(CalcPrep, HeadDirectionHasEndAndCentralRoomsAndNoFooting) {
    // Side walls 0.6, end rooms 4.0, central room 4.5, partitions 0.4, 3 rooms:
    // 0.3; 0.6 + 4.0 + 0.2 = 4.8; 0.6 + 4.0 + 4.5 + 0.6 = 9.7;
    // 0.6 + 8.0 + 4.5 + 0.8 + 0.3 = 14.2; L = 14.5 (the sum of all walls and rooms:
    // 0.6 + 4.0 + 0.4 + 4.5 + 0.4 + 4.0 + 0.6). The footing is ignored.
    double L;
    const auto x = layout(exampleControls(2, 1, "1.500"), 0, 3, &L);
    EXPECT_NEAR(L, 0.6 + 4.0 + 0.4 + 4.5 + 0.4 + 4.0 + 0.6, 1e-9);
    expectPositions(x, {0, 0.3, 4.8, 9.7, 14.2, 14.5, 0.3, 14.2});
}

TEST_F(CalcPrep, WallLinesAddUpToTheOverallLengthForEveryRoomCount) {
    // Across the face line with n rooms: walls 0.5, end rooms 5.0, central rooms
    // 6.0, partitions 0.4. L = 0.5 + 2·5.0 + (n − 2)·6.0 + (n − 1)·0.4 + 0.5 for
    // n ≥ 2 and 0.5 + 5.0 + 0.5 for one room; each room's span between centre
    // lines is its width plus half of each bounding wall.
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        double L;
        const auto x = layout(exampleControls(n, 0, ""), 1, n, &L);
        const double want = n == 1 ? 6.0 : 1.0 + 10.0 + (n - 2) * 6.0 + (n - 1) * 0.4;
        EXPECT_NEAR(L, want, 1e-9);
        EXPECT_NEAR(x[n + 2], L, 1e-12);
        for (int i = 1; i <= n; ++i) {
            const bool endRoom = i == 1 || i == n;
            const double half1 = i == 1 ? 0.25 : 0.2, half2 = i == n ? 0.25 : 0.2;
            EXPECT_NEAR(x[i + 1] - x[i], (endRoom ? 5.0 : 6.0) + half1 + half2, 1e-9)
                << "room " << i;
        }
        EXPECT_NEAR(x[1] + (L - x[n + 1]), 0.5, 1e-9);  // the two half walls outside
    }
}

TEST_F(CalcPrep, RoomCountOutsideOneToEightIsRefused) {
    for (const char* text : {"0", "9", "", "2.5"}) {
        SCOPED_TRACE(text);
        ControlSnapshot c = exampleControls(2, 0, "");
        c.cbo_T2 = text;
        SlabPositions x;
        EXPECT_THROW(Get_HaikinInput(*d, c, 1, x), RuntimeError);
    }
}

// The data model of the same caisson, for the whole preparation.
void exampleModel(DesignData& d, int roomsAlong, int roomsAcross, int footingKind) {
    d.Shitsusuu(ShitsusuuIchi::Heiko) = static_cast<int16_t>(roomsAlong);
    d.Shitsusuu(ShitsusuuIchi::Chokkaku) = static_cast<int16_t>(roomsAcross);
    d.HekiAtsu.Zenpeki = 0.5;
    d.HekiAtsu.Kouheki = 0.7;
    d.HekiAtsu.Sokuheki = 0.6;
    d.Sunpou(SunpouIchi::Kakuheki) = 0.4;
    d.Sunpou(SunpouIchi::HashiHeiko) = 4.0;
    d.Sunpou(SunpouIchi::HashiChokkaku) = 5.0;
    d.Sunpou(SunpouIchi::NakaHeiko) = 4.5;
    d.Sunpou(SunpouIchi::NakaChokkaku) = 6.0;
    d.Sunpou(SunpouIchi::Teiban) = 0.8;
    d.Hyoukou(HyoukouIchi::Joutan) = 5.0;
    d.Hyoukou(HyoukouIchi::Katan) = -15.0;
    FootingRec& f = d.FootingData(0);
    f.Kbn = static_cast<int16_t>(footingKind);
    f.Haba(2) = footingKind ? 1.5 : 0.0;
    f.Haba(0) = (footingKind == 1 || footingKind == 2) ? 1.5 : 0.0;
    f.Haba(1) = (footingKind == 1 || footingKind == 3) ? 1.5 : 0.0;
}

TEST_F(CalcPrep, PreparationFromTheModelSnapshot) {
    exampleModel(*d, 3, 2, 1);
    d->YouatsuHani = YouatsuHaniKbn::Shitsu;
    d->KajuuMojiSizeSw = KajuuMojiKbn::Hyoujun;
    d->KajuuWork(KajuuWorkIchi::SekkeiUe) = 12.5;
    d->SekkeiKajuuTi(3) = 7.0;
    Set_HaikinShoki(*d, controlSnapshotFromModel(*d));

    // Standard direction: 1.5 + 0.25 = 1.75; 1.5 + 0.5 + 5.0 + 0.2 = 7.2;
    // 1.5 + 0.5 + 10.0 + 0.4 + 0.35 = 12.75; L = 1.5 + 0.35 + 12.75 = 14.6.
    EXPECT_NEAR(d->TeibanZenchou(0), 14.6, 1e-9);
    const double want0[] = {0, 1.75, 7.2, 12.75, 14.6, 1.5, 13.1};
    for (int i = 0; i <= 6; ++i) EXPECT_NEAR(d->TeibanIchi(i), want0[i], 1e-9) << i;
    // Head direction as above: L = 14.5.
    EXPECT_NEAR(d->TeibanZenchou(1), 14.5, 1e-9);
    EXPECT_NEAR(d->TeibanIchiTei(4), 14.2, 1e-9);

    // Template of the standard direction: segment 0 the seaward footing 0 to 1.5,
    // the rooms between centre lines, segment 3 the landward footing 13.1 to 14.6.
    const TeibanKajuuRec& h = d->TeibanKajuuHina;
    const double ends[4][2] = {{0, 1.5}, {1.75, 7.2}, {7.2, 12.75}, {13.1, 14.6}};
    for (int j = 0; j <= 3; ++j) {
        EXPECT_NEAR(h.Ten(j).X(0), ends[j][0], 1e-9) << j;
        EXPECT_NEAR(h.Ten(j).X(1), ends[j][1], 1e-9) << j;
        EXPECT_EQ(h.Ten(j).X(2), -10000.0);
        EXPECT_EQ(h.Ten(j).Chi(1), 0.0);
        EXPECT_EQ(h.Ten(j).Mei, ":");
        EXPECT_EQ(h.Ten(j).Mei1(0), "");
    }
    EXPECT_EQ(h.TenSuu, -10000);
    EXPECT_EQ(h.TotsuIdx, -10000);
    for (int i = 0; i <= 36; ++i) {
        EXPECT_TRUE(d->TeibanKajuu(i) == h) << i;
        EXPECT_TRUE(d->TeibanKajuuTei(i) == d->TeibanKajuuHinaTei) << i;
    }
    // Head template: 3 rooms, no footing: segment 0 from 0 to the side wall's centre line.
    EXPECT_NEAR(d->TeibanKajuuHinaTei.Ten(0).X(1), 0.3, 1e-9);
    EXPECT_NEAR(d->TeibanKajuuHinaTei.Ten(4).X(0), 14.2, 1e-9);
    EXPECT_NEAR(d->TeibanKajuuHinaTei.Ten(4).X(1), 14.5, 1e-9);

    // Uplift over the rooms only: from the seaward footing's width to L less the landward one.
    EXPECT_NEAR(d->YouatsuHaniIchi(0), 1.5, 1e-9);
    EXPECT_NEAR(d->YouatsuHaniHaba(0), 13.1, 1e-9);
    EXPECT_EQ(d->YouatsuHaniIchi(1), 0.0);
    EXPECT_NEAR(d->YouatsuHaniHaba(1), 14.5, 1e-9);

    // Wall height 5.0 − (−15.0) − 0.4 = 19.6.
    EXPECT_NEAR(d->Hyoukou(HyoukouIchi::HekiTaka), 19.6, 1e-9);
    // Spans: along, 3 rooms: (0.6 + 0.4)/2 + 4.0 = 4.5 and 0.4 + 4.5 = 4.9; across,
    // 2 rooms: (0.5 + 0.4)/2 + 5.0 = 5.45 at the front, (0.7 + 0.4)/2 + 5.0 = 5.55
    // at the rear, the central span the smaller, 5.45.
    EXPECT_NEAR(d->Sunpou(SunpouIchi::SpanHashiHeiko), 4.5, 1e-9);
    EXPECT_NEAR(d->Sunpou(SunpouIchi::SpanNakaHeiko), 4.9, 1e-9);
    EXPECT_NEAR(d->Sunpou(SunpouIchi::SpanZenChokkaku), 5.45, 1e-9);
    EXPECT_NEAR(d->Sunpou(SunpouIchi::SpanKouChokkaku), 5.55, 1e-9);
    EXPECT_NEAR(d->Sunpou(SunpouIchi::SpanNakaChokkaku), 5.45, 1e-9);

    EXPECT_EQ(d->KajuuZuMoji, 50);
    EXPECT_EQ(d->KajuuWork(KajuuWorkIchi::SekkeiUe), 0.0);
    EXPECT_EQ(d->SekkeiKajuuTi(3), 0.0);
}

TEST_F(CalcPrep, SpansWithOneRoomEachWayAndOtherOptions) {
    exampleModel(*d, 1, 1, 0);
    d->YouatsuHani = YouatsuHaniKbn::Zentai;
    d->KajuuMojiSizeSw = KajuuMojiKbn::Ookii;
    Set_HaikinShoki(*d, controlSnapshotFromModel(*d));
    // Between the two side walls' centre lines: 0.6 + 4.0; between the front and
    // rear walls: (0.5 + 0.7)/2 + 5.0 = 5.6.
    EXPECT_NEAR(d->Sunpou(SunpouIchi::SpanHashiHeiko), 4.6, 1e-9);
    EXPECT_NEAR(d->Sunpou(SunpouIchi::SpanNakaHeiko), 4.6, 1e-9);
    EXPECT_NEAR(d->Sunpou(SunpouIchi::SpanZenChokkaku), 5.6, 1e-9);
    EXPECT_NEAR(d->Sunpou(SunpouIchi::SpanKouChokkaku), 5.6, 1e-9);
    EXPECT_NEAR(d->Sunpou(SunpouIchi::SpanNakaChokkaku), 5.6, 1e-9);
    // The overall lengths equal the spans plus the two half walls outside them.
    EXPECT_NEAR(d->TeibanZenchou(0), 5.6 + 0.25 + 0.35, 1e-9);
    EXPECT_NEAR(d->TeibanZenchou(1), 4.6 + 0.6, 1e-9);
    // Uplift over the whole slab.
    EXPECT_EQ(d->YouatsuHaniIchi(0), 0.0);
    EXPECT_NEAR(d->YouatsuHaniHaba(0), d->TeibanZenchou(0), 1e-12);
    EXPECT_EQ(d->KajuuZuMoji, 60);
}

TEST_F(CalcPrep, TwoRoomsAlongTakeTheEndSpanForTheCentralOne) {
    exampleModel(*d, 2, 3, 0);
    d->HekiAtsu.Kouheki = 0.5;
    Set_HaikinShoki(*d, controlSnapshotFromModel(*d));
    EXPECT_NEAR(d->Sunpou(SunpouIchi::SpanHashiHeiko), 4.5, 1e-9);
    EXPECT_NEAR(d->Sunpou(SunpouIchi::SpanNakaHeiko), 4.5, 1e-9);
    // Three rooms across: central span 0.4 + 6.0.
    EXPECT_NEAR(d->Sunpou(SunpouIchi::SpanNakaChokkaku), 6.4, 1e-9);
}

TEST_F(CalcPrep, TwoRoomsAcrossTakeTheSmallerEndSpanForTheCentralOne) {
    // Front wall 0.7, rear wall 0.5, partition 0.4, end rooms 5.0: front span
    // (0.7 + 0.4)/2 + 5.0 = 5.55, rear span (0.5 + 0.4)/2 + 5.0 = 5.45; the
    // central span is the smaller, the rear one.
    exampleModel(*d, 1, 2, 0);
    d->HekiAtsu.Zenpeki = 0.7;
    d->HekiAtsu.Kouheki = 0.5;
    Set_HaikinShoki(*d, controlSnapshotFromModel(*d));
    EXPECT_NEAR(d->Sunpou(SunpouIchi::SpanZenChokkaku), 5.55, 1e-9);
    EXPECT_NEAR(d->Sunpou(SunpouIchi::SpanKouChokkaku), 5.45, 1e-9);
    EXPECT_NEAR(d->Sunpou(SunpouIchi::SpanNakaChokkaku), 5.45, 1e-9);
}

TEST_F(CalcPrep, EightRoomsEachWayFillTheLastSegmentOfTheTemplate) {
    // Eight rooms across with footings of 1.5 m on both sides: walls 0.5 and
    // 0.7, end rooms 5.0, central rooms 6.0, partitions 0.4. Rear wall line
    // 1.5 + 0.5 + 10.0 + 6·6.0 + 7·0.4 + 0.35 = 51.15; L = 51.15 + 0.35 + 1.5
    // = 53.0; the landward footing (segment 9) runs from 53.0 − 1.5 = 51.5 to L.
    exampleModel(*d, 8, 8, 1);
    Set_HaikinShoki(*d, controlSnapshotFromModel(*d));
    EXPECT_NEAR(d->TeibanZenchou(0), 53.0, 1e-9);
    EXPECT_NEAR(d->TeibanIchi(9), 51.15, 1e-9);
    EXPECT_NEAR(d->TeibanIchi(11), 1.5, 1e-9);
    EXPECT_NEAR(d->TeibanIchi(12), 51.5, 1e-9);
    const TeibanKajuuRec& h = d->TeibanKajuuHina;
    EXPECT_NEAR(h.Ten(0).X(1), 1.5, 1e-9);
    EXPECT_NEAR(h.Ten(8).X(0), d->TeibanIchi(8), 1e-12);
    EXPECT_NEAR(h.Ten(8).X(1), 51.15, 1e-9);
    EXPECT_NEAR(h.Ten(9).X(0), 51.5, 1e-9);
    EXPECT_NEAR(h.Ten(9).X(1), 53.0, 1e-9);
    // Along the face line: side walls 0.6, end rooms 4.0, central rooms 4.5:
    // L = 1.2 + 8.0 + 6·4.5 + 7·0.4 = 39.0, no footing.
    EXPECT_NEAR(d->TeibanZenchou(1), 39.0, 1e-9);
    EXPECT_NEAR(d->TeibanKajuuHinaTei.Ten(9).X(0), 39.0 - 0.3, 1e-9);
    EXPECT_NEAR(d->TeibanKajuuHinaTei.Ten(9).X(1), 39.0, 1e-9);
}

TEST(ControlSnapshot, ShowsTheModelAsTheInputPagesDo) {
    auto d = makeDesignData();
    exampleModel(*d, 3, 2, 2);
    d->Sunpou(SunpouIchi::KaburiSotoSokuheki) = 0.07;
    d->FootingData(0).KaburiUe = 0.105;
    d->MomentBunkatsu = BunkatsuSuu::Eight;
    d->TekkinPitchCode = PitchKbn::P30;
    d->TeibanHaikinJun = TeibanHaikinJunKbn::HeikoSoto;
    d->MarumeHouhou = 1;
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    d->Kijun2007Sw = KijunKbn::H19;
    const ControlSnapshot c = controlSnapshotFromModel(*d);
    EXPECT_EQ(c.cbo_T1, "3");
    EXPECT_EQ(c.cbo_T2, "2");
    EXPECT_EQ(c.T11[1], "0.7");
    EXPECT_EQ(c.T14, "1.5");
    EXPECT_EQ(c.Cbo_F, 2);
    EXPECT_EQ(c.T_ka[0], "7");  // covers in cm
    EXPECT_EQ(c.T_ka[5], "10.5");
    EXPECT_EQ(c.oM, 2);  // 8 divisions
    EXPECT_EQ(c.opt_p1, 2);
    EXPECT_EQ(c.OTH, 2);
    EXPECT_EQ(c.O_marume, 1);
    EXPECT_EQ(c.ChkK2007, 0);  // cleared under the allowable-stress method
    d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
    d->MomentBunkatsu = BunkatsuSuu::Six;
    EXPECT_EQ(controlSnapshotFromModel(*d).ChkK2007, 1);
    EXPECT_EQ(controlSnapshotFromModel(*d).oM, 1);
}

// The side values of the footing follow the entered ones by the footing kind:
// seaward (0) for kinds 1 and 2, landward (1) for kinds 1 and 3, none for 0;
// whatever the sides held before is replaced.
TEST_F(CalcPrep, FootingSideValuesFollowTheEnteredOnesByKind) {
    struct Case {
        int16_t kind;
        bool seaward, landward;
    };
    const Case cases[] = {{FootingKbn::Nashi, false, false},
                          {FootingKbn::Ryougawa, true, true},
                          {FootingKbn::Umigawa, true, false},
                          {FootingKbn::Rikugawa, false, true}};
    for (const Case& c : cases) {
        FootingRec& f = d->FootingData(0);
        f.Kbn = c.kind;
        f.Haba(2) = 1.5;
        f.NekoneTaka(2) = 1.0;
        f.SakiTaka(2) = 0.6;
        f.Hanchi(2) = 0.3;
        for (int side = 0; side <= 1; ++side) {  // stale values of an earlier kind
            f.Haba(side) = 9.0;
            f.NekoneTaka(side) = 9.0;
            f.SakiTaka(side) = 9.0;
            f.Hanchi(side) = 9.0;
        }
        DeriveFootingSides(f);
        const bool present[2] = {c.seaward, c.landward};
        for (int side = 0; side <= 1; ++side) {
            SCOPED_TRACE("kind " + std::to_string(c.kind) + ", side " + std::to_string(side));
            EXPECT_EQ(f.Haba(side), present[side] ? 1.5 : 0.0);
            EXPECT_EQ(f.NekoneTaka(side), present[side] ? 1.0 : 0.0);
            EXPECT_EQ(f.SakiTaka(side), present[side] ? 0.6 : 0.0);
            EXPECT_EQ(f.Hanchi(side), present[side] ? 0.3 : 0.0);
        }
        // The entered values stay.
        EXPECT_EQ(f.Haba(2), 1.5);
        EXPECT_EQ(f.Hanchi(2), 0.3);
    }
}

// The level-2 earthquake is verified only for a limit-state quay wall with a
// third bottom-reaction case of some width; a stale flag never survives.
TEST_F(CalcPrep, LevelTwoEarthquakeFollowsTheThirdReactionOfALimitStateQuayWall) {
    struct Case {
        int16_t method, kouzou;
        double width;
        int16_t expected;
    };
    const Case cases[] = {
        {SekkeiHouhouKbn::Genkai, KouzouKbn::Keisengan, 0.001, 1},
        {SekkeiHouhouKbn::Genkai, KouzouKbn::Keisengan, 0.0000001, 0},  // not above 1e-7
        {SekkeiHouhouKbn::Genkai, KouzouKbn::Keisengan, 0.0, 0},
        {SekkeiHouhouKbn::Genkai, KouzouKbn::Bouhatei, 12.4, 0},
        {SekkeiHouhouKbn::Kyoyou, KouzouKbn::Keisengan, 12.4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("method " + std::to_string(c.method) + ", structure " +
                     std::to_string(c.kouzou) + ", width " + std::to_string(c.width));
        d->SekkeiHouhou = c.method;
        d->Kouzou = c.kouzou;
        d->HanryokuData(3, 0).Haba = c.width;
        d->HanryokuData(3, 1).Haba = 5.0;  // the head direction does not count
        d->L2JishinAri = 1 - c.expected;   // stale
        DeriveL2JishinAri(*d);
        EXPECT_EQ(d->L2JishinAri, c.expected);
    }
}

// The standard pitch of each pitch set: 25 cm for 12.5/25/50, 30 cm for
// 15/30/60 (or the pitch of the alternative table, 32.5 cm here), 20 cm for
// 10/20/40.
TEST_F(CalcPrep, StandardBarPitchFollowsThePitchSet) {
    struct Case {
        int16_t code;
        double opt, pitch;
    };
    const Case cases[] = {{PitchKbn::P25, 32.5, 25.0},
                          {PitchKbn::P30, 0.0, 30.0},
                          {PitchKbn::P30, 32.5, 32.5},
                          {PitchKbn::P20, 32.5, 20.0}};
    for (const Case& c : cases) {
        d->TekkinPitchCode = c.code;
        d->NewTekOptValue = c.opt;
        DeriveTekkinPitch(*d);
        EXPECT_EQ(d->TekkinPitch, c.pitch) << c.code << " " << c.opt;
    }
}

// The one preparation both front ends run derives, from the stored items
// alone, what the input pages used to derive on their own: the units and
// masks of the load and moment decimals, the bar tables of the series, the
// footing sides, the level-2 switch and the standard pitch. Every derived
// value starts stale.
TEST_F(CalcPrep, PreparationDerivesEveryValueTheFileDoesNotHold) {
    struct Case {
        int16_t ketaKajuu, ketaMoment;
        double kajuuTani, momentTani;
        const char *kajuuFormat, *momentFormat;
    };
    const Case cases[] = {
        {KetaKbn::Two, KetaKbn::Two, 0.01, 0.01, "0.00", "0.00"},
        {KetaKbn::Three, KetaKbn::Two, 0.001, 0.01, "0.000", "0.00"},
        {KetaKbn::Two, KetaKbn::Three, 0.01, 0.001, "0.00", "0.000"},
        {KetaKbn::Three, KetaKbn::Three, 0.001, 0.001, "0.000", "0.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ketaKajuu) + " load, " + std::to_string(c.ketaMoment) +
                     " moment decimals");
        auto m = makeDesignData();
        m->KetaKajuu = c.ketaKajuu;
        m->KetaMoment = c.ketaMoment;
        m->KajuuTani = m->MomentTani = 0.5;
        m->KajuuFormat = m->MomentFormat = "stale";
        m->TekkinKikaku = TekkinKikakuKbn::TCVN;
        m->TekkinPitchCode = PitchKbn::P25;
        m->TekkinPitch = 1.0;
        m->FootingData(0).Kbn = FootingKbn::Umigawa;
        m->FootingData(0).Haba(2) = 1.5;
        m->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
        m->Kouzou = KouzouKbn::Keisengan;
        m->HanryokuData(3, 0).Haba = 2.0;
        PrepareDesignData(*m);
        EXPECT_EQ(m->KajuuTani, c.kajuuTani);
        EXPECT_EQ(m->MomentTani, c.momentTani);
        EXPECT_EQ(m->KajuuFormat, c.kajuuFormat);
        EXPECT_EQ(m->MomentFormat, c.momentFormat);
        // TCVN: ten sizes 10 to 32 mm (10 mm: 78.5 mm2), over the JIS areas
        // (D13: 126.7 mm2).
        EXPECT_EQ(m->TekkinKeiSuu, 10);
        EXPECT_EQ(m->TekkinMenseki(10), 78.5);
        EXPECT_EQ(m->TekkinMenseki(13), 126.7);
        EXPECT_EQ(m->TekkinPitch, 25.0);
        EXPECT_EQ(m->FootingData(0).Haba(0), 1.5);  // seaward footing only
        EXPECT_EQ(m->FootingData(0).Haba(1), 0.0);
        EXPECT_EQ(m->L2JishinAri, 1);
    }
}

// The standard edition is a switch of the limit-state method: the page
// shows its box cleared (and disabled) under the allowable-stress method and
// stores it so, so the preparation reads such a caisson's edition as H11
// whatever the file holds, as the window's store does; the limit-state
// method keeps the edition the data choose.
TEST_F(CalcPrep, TheAllowableStressMethodTakesNoEditionOfTheLimitStateMethod) {
    struct Case {
        int16_t method, edition, prepared;
    };
    const Case cases[] = {
        {SekkeiHouhouKbn::Kyoyou, KijunKbn::H19, KijunKbn::H11},
        {SekkeiHouhouKbn::Kyoyou, KijunKbn::H11, KijunKbn::H11},
        {SekkeiHouhouKbn::Genkai, KijunKbn::H19, KijunKbn::H19},
        {SekkeiHouhouKbn::Genkai, KijunKbn::H11, KijunKbn::H11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + " method, edition " + std::to_string(c.edition));
        auto m = makeDesignData();
        m->SekkeiHouhou = c.method;
        m->Kijun2007Sw = c.edition;
        PrepareDesignData(*m);
        EXPECT_EQ(m->Kijun2007Sw, c.prepared);
    }
}

// Only a breakwater has a head caisson: the page of a quay wall selects
// "通常" and disables the head-caisson option, and stores it so. The
// preparation reads a quay wall as a standard caisson whatever the file
// holds, so that zuv-calc does not give a quay wall the head-direction slab,
// the trunk-side walls and the head-caisson fields the window never shows.
TEST_F(CalcPrep, AQuayWallIsNoHeadCaisson) {
    struct Case {
        int16_t structure, caisson, prepared;
    };
    const Case cases[] = {
        {KouzouKbn::Keisengan, TeitouKbn::Teitou, TeitouKbn::Hyoujun},
        {KouzouKbn::Keisengan, TeitouKbn::Hyoujun, TeitouKbn::Hyoujun},
        {KouzouKbn::Bouhatei, TeitouKbn::Teitou, TeitouKbn::Teitou},
        {KouzouKbn::Bouhatei, TeitouKbn::Hyoujun, TeitouKbn::Hyoujun},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("structure " + std::to_string(c.structure) + ", caisson " +
                     std::to_string(c.caisson));
        auto m = makeDesignData();
        m->Kouzou = c.structure;
        m->Teitou = c.caisson;
        PrepareDesignData(*m);
        EXPECT_EQ(m->Teitou, c.prepared);
    }
}

// A fatigue wave rank 2 to 15 counts only with a reaction width above 1e-7 m
// (the input list leaves any other out, and the page shows it empty and
// deletes it when it stores); the fatigue check takes a rank by its cycles.
// So the preparation deletes a rank without a width that still holds a width
// or cycles, as the page deletes a column, and leaves a deleted rank as it
// is. A rank that holds a value outside the range of its item (a negative
// width, cycles beyond any count) stays as it is, for the input checks to
// refuse by name: deleted, the value would be lost unseen.
TEST_F(CalcPrep, AWaveRankWithoutAWidthIsDeletedAsThePageDeletesAColumn) {
    namespace Col = NamiHirouTiIchi;
    struct Case {
        const char* what;
        int dir, rank;
        double width, cycles;
        bool deleted;
    };
    const Case cases[] = {
        {"a negative width: outside its range", 0, 2, -1.0, 120.0, false},
        {"a width of -1E+300: outside its range", 1, 2, -1e300, 0.0, false},
        {"cycles beyond any count: outside their range", 0, 8, 0.0, 1e300, false},
        {"negative cycles: outside their range", 1, 9, 1e-8, -999000.0, false},
        {"a width below the least", 0, 3, 1e-8, 0.0, true},
        {"the least width itself", 1, 4, 1e-7, 1500.0, true},
        {"a width of 0 with cycles", 1, 5, 0.0, 8000.0, true},
        {"a width of 0 without cycles", 0, 6, 0.0, 0.0, false},
        {"a width of 1 mm", 0, 7, 0.001, 50.0, false},
        {"the largest wave, whatever its width", 0, 1, 0.0, 5.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = makeDesignData();
        NamiHirouRec& rec = m->NamiHirou(c.dir);
        rec.Ti(c.rank, 0) = c.cycles;
        rec.Ti(c.rank, 1) = 6.0;    // wave height
        rec.Ti(c.rank, 3) = 2.5;    // the first pressure point
        rec.Ti(c.rank, 14) = 43.6;  // and its pressure
        rec.Ti(c.rank, Col::Youatsu) = 12.0;
        rec.Ti(c.rank, Col::HanryokuDai) = 180.0;
        rec.Ti(c.rank, Col::HanryokuShou) = 20.0;
        rec.Ti(c.rank, Col::HanryokuHaba) = c.width;
        rec.Kbn1(c.rank) = 0;
        rec.Kbn2(c.rank) = 2;
        for (int k = 0; k <= 3; ++k) rec.Hanryoku(c.rank, k) = 10.0 + k;
        const NamiHirouRec before = rec;
        const NamiHirouRec otherDirection = m->NamiHirou(1 - c.dir);
        PrepareDesignData(*m);
        EXPECT_TRUE(m->NamiHirou(1 - c.dir) == otherDirection);
        if (!c.deleted) {
            EXPECT_TRUE(rec == before);
            continue;
        }
        EXPECT_EQ(rec.Ti(c.rank, 0), 0.0);  // no cycles: the fatigue check passes it over
        EXPECT_EQ(rec.Ti(c.rank, 1), 0.0);
        EXPECT_EQ(rec.Ti(c.rank, 3), -999.0);  // no pressure point
        EXPECT_EQ(rec.Ti(c.rank, 14), 0.0);
        EXPECT_EQ(rec.Ti(c.rank, Col::Youatsu), 0.0);
        EXPECT_EQ(rec.Ti(c.rank, Col::HanryokuDai), 0.0);
        EXPECT_EQ(rec.Ti(c.rank, Col::HanryokuShou), 0.0);
        EXPECT_EQ(rec.Ti(c.rank, Col::HanryokuHaba), 0.0);  // shown as an empty column
        EXPECT_EQ(rec.Kbn1(c.rank), 1);
        EXPECT_EQ(rec.Kbn2(c.rank), 1);
        EXPECT_EQ(rec.Hanryoku(c.rank, 0), 0.0);  // trough uplift and width
        EXPECT_EQ(rec.Hanryoku(c.rank, 3), 0.0);
        EXPECT_EQ(rec.Hanryoku(c.rank, 1), 11.0);  // its edge values stay, unseen
        EXPECT_EQ(rec.Hanryoku(c.rank, 2), 12.0);
        for (int r = 1; r <= 15; ++r)
            if (r != c.rank) {
                EXPECT_EQ(rec.Ti(r, Col::HanryokuHaba), before.Ti(r, Col::HanryokuHaba));
            }
    }
}

}  // namespace
}  // namespace zuv::data
