// Bottom-slab room plates under their upward, downward and floating loads,
// with the shipped coefficient table; units 0.01, rounding half up.
#include "moments/slab_room_moments.h"

#include <gtest/gtest.h>

#include "platform/runtime_error.h"

#include "moments/moment_fixture.h"
#include "moments/slab_summary.h"

namespace zuv::moments {

using namespace data::codes;

namespace {

using test::findLine;
using test::khyoHasRow;
using test::makeMomentData;
using test::readCsv;
using test::ReportCapture;
using zuv::test::TempDir;

class SlabRooms : public ::testing::Test {
  protected:
    void SetUp() override {
        d = makeMomentData(dir.path());
        d->Shitsusuu(ShitsusuuIchi::Heiko) = 2;
        d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 3;
        // Room A: 6 m across (its own span), 4 m along (the governing span).
        d->Sunpou(SunpouIchi::SpanZenChokkaku) = 6;
        d->Sunpou(SunpouIchi::SpanNakaChokkaku) = 6;
        d->Sunpou(SunpouIchi::SpanKouChokkaku) = 6;
        d->Sunpou(SunpouIchi::SpanHashiHeiko) = 4;
        d->Sunpou(SunpouIchi::SpanNakaHeiko) = 4;
        d->JishinjiName = "地震時";
    }
    // Segment of room `room` in load record r (standard direction).
    void load(int r, int room, double chi0, double chi1, const std::string& mei) {
        auto& t = d->TeibanKajuu(r).Ten(room);
        t.Chi(0) = chi0;
        t.Chi(1) = chi1;
        t.Mei = mei;
    }
    // Computes, stores and writes the rooms, the first block on the page.
    std::vector<std::string> run(int K, int houkou = 0) {
        ReportCapture probe(dir.path());
        const TeibanMomentResult m = Cal_TeibanMoment(*d, K, houkou);
        Set_TeibanMoment(*d, m);
        Out_TeibanMoment(*d, probe.report(), m, false);
        return probe.lines();
    }
    // The summary of state 1 in the standard direction, without its plans.
    void summarize(data::ReportFile& report) {
        const TeibanSoukatsuResult m = Cal_TeibanMomentSoukatsu(*d, 1, 0);
        Set_TeibanMomentSoukatsu(*d, m);
        Out_TeibanMomentSoukatsu(
            *d, report, m,
            [](data::DesignData&, data::ReportFile&, const TeibanAllZu&) { return 1; });
    }
    const data::MomentHyouRec& table(int room, int k, int K, int houkou = 0) {
        return d->TeibanBanMoment(4 * (room - 1) + k, K, houkou);
    }
    TempDir dir;
    std::unique_ptr<data::DesignData> d;
};

TEST_F(SlabRooms, UniformUpwardLoadOnARoomPlate) {
    // 20 kN/m2 on 6 m × 4 m: λ = 6/4 = 1.50, L = 4, w·L² = 320. Coefficients of
    // the four-edge four-division plate at λ 1.50 (uniform), MX Ⅰ and MY Ⅲ:
    ASSERT_TRUE(
        khyoHasRow("3,1.50,1,-0.0570,0.0140,0.0169,0.0140,-0.0570,0.0000,0.0000,0.0000,0.0000"));
    ASSERT_TRUE(
        khyoHasRow("3,1.50,1,0.0000,-0.0537,-0.0757,-0.0537,0.0000,0.0000,0.0000,0.0000,0.0000"));
    load(21, 1, 20, 20, "谷HWL:波の谷H.W.L時");
    auto l = run(1);
    const auto& up = table(1, 1, 1);
    // 0.0169·320 = 5.408 -> 5.41; -0.0570·320 = -18.24; -0.0757·320 = -24.224 -> -24.22.
    EXPECT_DOUBLE_EQ(up.Ten(3, 1).MX, 5.41);
    EXPECT_DOUBLE_EQ(up.Ten(1, 1).MX, -18.24);
    EXPECT_DOUBLE_EQ(up.Ten(3, 3).MY, -24.22);
    EXPECT_EQ(up.Ten(3, 3).Mei(2), "谷HWL:波の谷H.W.L時");
    // Rooms B and C carry nothing.
    EXPECT_DOUBLE_EQ(table(2, 1, 1).Ten(3, 1).MX, 0.0);
    ASSERT_GE(l.size(), 6u);
    EXPECT_EQ(l[0], "$0  4行.pfm");
    EXPECT_EQ(l[1], "00  ");
    EXPECT_EQ(l[2], "01      Ａ室");
    EXPECT_EQ(l[3], "02        完成後");
    EXPECT_EQ(l[4], "03      　  上向き荷重(波の谷H.W.L時)");
    EXPECT_EQ(l[5], "$0  M帳票1.pfm        KM0.pzk");

    // The summary takes the room table: MX positive 5.41 at the upper bars
    // of room A (51), the negative -18.24 at the lower bars (52).
    ReportCapture probe(dir.path());
    summarize(probe.report());
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(3, 1, 51, 1, 0), 5.41);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, 52, 1, 0), 18.24);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(3, 3, 54, 1, 0), 24.22);
    EXPECT_EQ(d->HaikinMomentJoutai(3, 3, 54, 1, 0), "谷HWL:波の谷H.W.L時");
}

TEST_F(SlabRooms, RoomsInOrderWithTheFloatingBlockFirst) {
    d->Hyoukou(HyoukouIchi::Kissui) = 5.0;                  // the floating state is verified
    d->SekkeiKajuuTi(SekkeiKajuuTiIchi::FuyuuTeiban) = 10;  // its slab load, ultimate
    load(21, 2, 20, 20, "a:上");
    load(23, 3, 15, 15, "b:下");
    auto l = run(1);
    std::vector<std::string> rooms;
    for (const auto& line : l)
        if (line.rfind("01      ", 0) == 0 && line.find("室") != std::string::npos)
            rooms.push_back(line);
    // Floating block of each room, then upward (room B), downward (room C).
    EXPECT_EQ(rooms, (std::vector<std::string>{"01      Ａ室", "01      Ｂ室", "01      Ｂ室",
                                               "01      Ｃ室", "01      Ｃ室"}));
    EXPECT_EQ(l[0], "$0  3行.pfm");
    EXPECT_EQ(l[2], "02        浮遊時");
    EXPECT_EQ(findLine(l, "$0  4行.pfm"), -1);  // every later first-state block opens with $1
    // Floating table: uniform 10 -> w·L² = 160; MX Ⅰ-3 = 0.0169·160 = 2.704 -> 2.70.
    EXPECT_DOUBLE_EQ(table(1, 3, 1).Ten(3, 1).MX, 2.70);
    EXPECT_EQ(table(1, 3, 1).Ten(3, 1).Mei(1), "浮:浮遊時");
    // Serviceability with compression stress (K = 4) has no floating block.
    l = run(4);
    EXPECT_EQ(findLine(l, "02        浮遊時"), -1);
}

TEST_F(SlabRooms, PresenceThresholdsOfTheTwoStates) {
    // Upward part 1 at 0.00008 / 0.00005 and part 2 at 0.0005 / 0.0009: no
    // block, a blank table, and still a check-file block.
    load(21, 1, 0.00008, 0.00005, "x:x");
    load(22, 1, 0.0005, 0.0009, "y:y");
    // Downward part 1 exactly 0.0001 (absent), part 2 exactly 0.001 (present,
    // but below the panel's 0.001 load limit: its plate stays zero).
    load(23, 2, 0.0001, 0.0, "p:p");
    load(24, 2, 0.001, 0.0, "q:第二");
    auto l = run(1);
    EXPECT_EQ(findLine(l, "03      　  上向き荷重(y)"), -1);
    EXPECT_EQ(table(1, 1, 1).Ten(3, 1).MX, 0.0);
    EXPECT_EQ(findLine(l, "03      　  下向き荷重－その２(第二)"), 1 + findLine(l, "01      Ｂ室"));
    // A second-state block always opens with "$1", even as the first block.
    EXPECT_EQ(l[static_cast<std::size_t>(findLine(l, "01      Ｂ室") - 1)], "$1  4行.pfm");
    const auto rows = readCsv(dir / "Chk_Mo_Te.csv");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (std::vector<std::string>{"許or終-    Ａ室-上"}));
    EXPECT_EQ(rows[2][0], "Ⅰ-5");
    EXPECT_DOUBLE_EQ(std::stod(rows[2][1]), 0.0);
}

TEST_F(SlabRooms, TwoGoverningStatesAreAdopted) {
    // Part 1 uniform 20, part 2 uniform 30 (w·L² = 480): same signs, the
    // larger magnitude wins with its label: MX Ⅰ-3 = 0.0169·480 = 8.112 -> 8.11.
    load(21, 1, 20, 20, "s1:第一");
    load(22, 1, 30, 30, "s2:第二");
    auto l = run(1);
    EXPECT_DOUBLE_EQ(table(1, 1, 1).Ten(3, 1).MX, 8.11);
    EXPECT_EQ(table(1, 1, 1).Ten(3, 1).Mei(1), "s2:第二");
    const int first = findLine(l, "03      　  上向き荷重－その１(第一)");
    const int second = findLine(l, "03      　  上向き荷重－その２(第二)");
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);
    EXPECT_EQ(l[static_cast<std::size_t>(second - 2)], "$1  5行.pfm");
    EXPECT_GT(findLine(l, "00  その１とその２を比較した採用値", static_cast<std::size_t>(second)),
              second);
}

// Two governing states of opposite sign, read from the result. Room A, 6 m
// × 4 m: λ = 1.50, L = 4 (rows of the first test). First state uniform 20
// (w·L² = 320): MX Ⅰ-3 = 0.0169·320 = 5.408 -> 5.41, MX Ⅰ-1 = -0.0570·320 =
// -18.24. Second state uniform -10 (w·L² = -160): MX Ⅰ-3 = -2.704 -> -2.70,
// MX Ⅰ-1 = 9.12. Opposite signs at both points: the second state's values
// stay in the adopted table, the first state's beside them. Room B, of the
// same spans, under 20 and then 30 (w·L² = 480, MX Ⅰ-3 = 0.0169·480 = 8.112
// -> 8.11): same signs, the larger is adopted and nothing stays beside it.
TEST_F(SlabRooms, ComputeAdoptsBetweenTheStatesOfARoom) {
    load(21, 1, 20, 20, "s1:第一");
    load(22, 1, -10, -10, "s2:第二");
    load(21, 2, 20, 20, "s1:第一");
    load(22, 2, 30, 30, "s3:第三");
    const TeibanMomentResult m = Cal_TeibanMoment(*d, 1, 0);
    ASSERT_EQ(m.rooms.size(), 3u);
    const TeibanRoomMoment& a = m.rooms[0];
    EXPECT_EQ(a.name, "    Ａ室");
    EXPECT_DOUBLE_EQ(a.Ls, 6);
    EXPECT_DOUBLE_EQ(a.Lc, 4);
    EXPECT_FALSE(a.floatPlate);
    ASSERT_TRUE(a.up.plateA);
    ASSERT_TRUE(a.up.plateB);
    EXPECT_DOUBLE_EQ(a.up.plateA->total.Ten(3, 1).MX, 5.41);
    EXPECT_DOUBLE_EQ(a.up.plateB->total.Ten(3, 1).MX, -2.70);
    EXPECT_DOUBLE_EQ(a.up.adopted.Ten(3, 1).MX, -2.70);
    EXPECT_EQ(a.up.adopted.Ten(3, 1).Mei(1), "s2:第二");
    EXPECT_DOUBLE_EQ(a.up.other.Ten(3, 1).MX, 5.41);
    EXPECT_EQ(a.up.other.Ten(3, 1).Mei(1), "s1:第一");
    EXPECT_DOUBLE_EQ(a.up.adopted.Ten(1, 1).MX, 9.12);
    EXPECT_DOUBLE_EQ(a.up.other.Ten(1, 1).MX, -18.24);
    EXPECT_FALSE(a.down.plateA);
    EXPECT_EQ(a.down.adopted, data::MomentHyouRec{});
    const TeibanRoomMoment& b = m.rooms[1];
    EXPECT_DOUBLE_EQ(b.Ls, 6);
    EXPECT_DOUBLE_EQ(b.Lc, 4);
    EXPECT_DOUBLE_EQ(b.up.adopted.Ten(3, 1).MX, 8.11);
    EXPECT_EQ(b.up.adopted.Ten(3, 1).Mei(1), "s3:第三");
    EXPECT_DOUBLE_EQ(b.up.other.Ten(3, 1).MX, 0.0);
    // Nothing is stored until the store step.
    EXPECT_EQ(table(1, 1, 1), data::MomentHyouRec{});
    Set_TeibanMoment(*d, m);
    EXPECT_EQ(table(1, 1, 1), a.up.adopted);
}

// After the store step the work table is the downward table of the last
// room, as after any panel, even when that room carries no downward load.
// Room C has the spans of room B: 30 downward gives MX Ⅰ-3 = 0.0169·480 =
// 8.112 -> 8.11.
TEST_F(SlabRooms, TheWorkTableIsTheLastRoomsDownwardTable) {
    load(23, 1, 20, 20, "d1:下一");
    load(23, 3, 30, 30, "d3:下三");
    const TeibanMomentResult loaded = Cal_TeibanMoment(*d, 1, 0);
    Set_TeibanMoment(*d, loaded);
    EXPECT_DOUBLE_EQ(d->BanMomentWork(0).Ten(3, 1).MX, 8.11);
    EXPECT_EQ(d->BanMomentWork(0).Ten(3, 1).Mei(1), "d3:下三");

    load(23, 3, 0, 0, "");
    const TeibanMomentResult unloaded = Cal_TeibanMoment(*d, 1, 0);
    Set_TeibanMoment(*d, unloaded);
    EXPECT_EQ(d->BanMomentWork(0), data::MomentHyouRec{});
}

TEST_F(SlabRooms, EarthquakeTitleWhenTheFirstRoomHasNoUpwardLoad) {
    // K = 3: records 29..32; room A only downward.
    load(31, 1, 12, 12, "地:地震時");
    auto l = run(3);
    EXPECT_EQ(l[0], "$0  4行.pfm");
    EXPECT_EQ(l[1], "00     (ロ)地震時");
    EXPECT_EQ(l[3], "03      　下向き荷重(地震時)");
    // 12·16 = 192; 0.0169·192 = 3.2448 -> 3.24.
    EXPECT_DOUBLE_EQ(table(1, 2, 3).Ten(3, 1).MX, 3.24);
}

TEST_F(SlabRooms, HeadDirectionRoomsAlongTheFaceLine) {
    d->TeibanKajuuTei(21).Ten(2).Chi(0) = 20;
    d->TeibanKajuuTei(21).Ten(2).Chi(1) = 20;
    d->TeibanKajuuTei(21).Ten(2).Mei = "h:頭";
    d->Sunpou(SunpouIchi::SpanHashiHeiko) = 6;  // room span along the face line
    auto l = run(1, 1);
    EXPECT_EQ(l[2], "01      ２室");
    // Head direction: Lx = Sunpou(21) = 6 (room 2 is the last of two, an end
    // room), Ly = largest across = 6: λ = 1.00, L = 6, w·L² = 20·36 = 720.
    ASSERT_TRUE(
        khyoHasRow("3,1.00,1,-0.0513,0.0099,0.0211,0.0099,-0.0513,0.0000,0.0000,0.0000,0.0000"));
    // MX Ⅰ-3 = 0.0211·720 = 15.192 -> 15.19; MX Ⅰ-1 = -0.0513·720 = -36.936 -> -36.94.
    EXPECT_DOUBLE_EQ(table(2, 1, 1, 1).Ten(3, 1).MX, 15.19);
    EXPECT_DOUBLE_EQ(table(2, 1, 1, 1).Ten(1, 1).MX, -36.94);
    EXPECT_EQ(table(1, 1, 1, 1), data::MomentHyouRec{});  // room 1 carries nothing
    EXPECT_EQ(teibanRoomLabel(8, 1), "    ８室");
    EXPECT_EQ(teibanRoomLabel(8, 0), "    Ｈ室");
}

// A room count beyond the eight rooms of the input (a damaged data file) is
// the system's runtime error, never an unrelated exception or a read outside
// the tables.
TEST_F(SlabRooms, RoomsBeyondEightAreASubscriptError) {
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 9;
    try {
        Cal_TeibanMoment(*d, 1, 0);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) { EXPECT_EQ(e.kind(), ErrorKind::SubscriptOutOfRange); }
    EXPECT_EQ(teibanRoomLabel(8, 0), "    Ｈ室");
    EXPECT_EQ(teibanRoomLabel(1, 1), "    １室");
    EXPECT_THROW(teibanRoomLabel(0, 0), RuntimeError);
    EXPECT_THROW(teibanRoomLabel(9, 1), RuntimeError);
}

// A load growing across the room: 0 at the seaward end (Chi0, point 1) and
// 30 kN/m2 at the landward end (Chi1, point 5). Room A, 6 m × 4 m: λ = 1.50,
// L = 4, the triangle alone with w·L² = 30·16 = 480; the four-edge table's
// triangle is full at point 5, so the heavier landward edge carries the
// larger edge moment:
//   MX Ⅰ-5 = -0.0421·480 = -20.208 -> -20.21, MX Ⅰ-1 = -0.0149·480 = -7.152 -> -7.15,
//   MY Ⅲ-3 = -0.0378·480 = -18.144 -> -18.14.
// In the summary plan the landward end of room A is the cell k = 5 of the
// across line j = 3 (line Ⅰ), its seaward end k = 1; negative moments go to
// the lower bars (layer 2).
TEST_F(SlabRooms, AGrowingLoadPeaksAtTheLandwardEdge) {
    ASSERT_TRUE(
        khyoHasRow("3,1.50,2,-0.0149,0.0020,0.0084,0.0120,-0.0421,0.0000,0.0000,0.0000,0.0000"));
    ASSERT_TRUE(
        khyoHasRow("3,1.50,2,0.0000,-0.0172,-0.0378,-0.0365,0.0000,0.0000,0.0000,0.0000,0.0000"));
    load(21, 1, 0, 30, "u:上向き");
    run(1);
    const auto& up = table(1, 1, 1);
    EXPECT_DOUBLE_EQ(up.Ten(5, 1).MX, -20.21);
    EXPECT_DOUBLE_EQ(up.Ten(1, 1).MX, -7.15);
    EXPECT_DOUBLE_EQ(up.Ten(3, 3).MY, -18.14);
    ReportCapture probe(dir.path());
    summarize(probe.report());
    EXPECT_DOUBLE_EQ(d->TeibanSoukatsu(3, 5, 1, 0).SoukatsuMoment(2), 20.21);
    EXPECT_DOUBLE_EQ(d->TeibanSoukatsu(3, 1, 1, 0).SoukatsuMoment(2), 7.15);
    EXPECT_EQ(d->TeibanSoukatsu(3, 5, 1, 0).Txt1(2), "u:上向き");
}

}  // namespace
}  // namespace zuv::moments
