// Fatigue check: the plate moments at the check points of a slab room and
// the side wall, the section forces of the footings, and Miner's sum over a
// small spectrum, each against a hand calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/defaults.h"
#include "design/fatigue/hirou.h"
#include "moments/moment_fixture.h"
#include "moments/panel_section.h"
#include "platform/runtime_error.h"

namespace zuv::design::fatigue {
namespace {

using moments::test::khyoHasRow;
using moments::test::makeMomentData;
using moments::test::ReportCapture;
using namespace data::codes;

constexpr int kYama = HirouJoutaiKbn::Yama;
constexpr int kTani = HirouJoutaiKbn::Tani;
constexpr int kSeion = HirouJoutaiKbn::Seion;

// ---------------------------------------------------------------------------
// Miner's sum

// Three ranks of 1, 5 and 20 thousand cycles with lives 1e5, 1e6 and no
// stress range:
//   D = 1000 / 1e5 + 5000 / 1e6 + 0 = 0.010 + 0.005 = 0.015.
TEST(HirouMiner, SumsCyclesOverLivesAndSkipsRanksWithoutRange) {
    auto d = data::makeDesignData();
    const double cycles[] = {1, 5, 20};
    for (int r = 1; r <= 3; ++r) d->NamiHirou(0).Ti(r, 0) = cycles[r - 1];
    data::Array1<double, 0, 15> N;
    N(1) = 1e5;
    N(2) = 1e6;
    N(3) = -1;
    const MinerSum s = Cal_MinerSum(*d, N, 3, HoukouKbn::Hyoujun);
    EXPECT_NEAR(s.damage, 0.015, 1e-12);
    EXPECT_FALSE(s.failed);
    // Only the ranks collected count: two ranks give 0.015 too (rank 3 adds
    // nothing), one rank 0.010.
    EXPECT_NEAR(Cal_MinerSum(*d, N, 1, HoukouKbn::Hyoujun).damage, 0.010, 1e-12);
    // The head direction reads its own table: no cycles there, no damage.
    EXPECT_EQ(Cal_MinerSum(*d, N, 3, HoukouKbn::Teitou).damage, 0.0);
}

TEST(HirouMiner, ARankFailingAtOnceIsFailedNotAHugeOrNegativeNumber) {
    auto d = data::makeDesignData();
    d->NamiHirou(0).Ti(1, 0) = 1;
    d->NamiHirou(0).Ti(2, 0) = 1;
    data::Array1<double, 0, 15> N;
    N(1) = 1e6;
    N(2) = 1;  // fails within the first cycle (the mark of a used-up strength)
    const MinerSum s = Cal_MinerSum(*d, N, 2, HoukouKbn::Hyoujun);
    EXPECT_TRUE(s.failed);
    EXPECT_NEAR(s.damage, 0.001, 1e-12);
}

TEST(HirouMiner, LivesAreClassifiedAtTheirLimits) {
    EXPECT_EQ(classifyJumyou(-1), JumyouKbn::NoRange);
    // A record that holds no life (a footing face left without a result) is
    // no life at all, not a failure.
    EXPECT_EQ(classifyJumyou(0), JumyouKbn::NoRange);
    EXPECT_EQ(classifyJumyou(1e-300), JumyouKbn::Failed);
    EXPECT_EQ(classifyJumyou(1), JumyouKbn::Failed);
    EXPECT_EQ(classifyJumyou(2.0e6), JumyouKbn::Short);
    EXPECT_EQ(classifyJumyou(2000000.1), JumyouKbn::Long);
    EXPECT_THROW(classifyJumyou(std::nan("")), RuntimeError);
}

// ---------------------------------------------------------------------------
// Plate moments of a slab room

class HirouMomentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        d = makeMomentData(dir.path());
        // Two rooms across the face line, every span 4.0 m: room 1 is a
        // square plate, λ = 1.0.
        d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 2;
        d->Shitsusuu(ShitsusuuIchi::Heiko) = 2;
        for (int i = 21; i <= 26; ++i) d->Sunpou(i) = 4.0;
        data::Set_KentouDefault(*d);
    }
    zuv::test::TempDir dir;
    std::unique_ptr<data::DesignData> d;
};

// A square plate fixed on four edges under a uniform load q, quarter
// division (the shipped table, rows of type 3, λ = 1.00, uniform load):
//   centre  MX = MY = 0.0211 q L²   (row "3,1.00,1,-0.0513,0.0099,0.0211,...")
//   edge    MX (line Ⅰ, point 5) = MY (line Ⅲ, point 3) = -0.0513 q L²
// (-0.0513 q a² is the clamped-edge moment of Timoshenko & Woinowsky-Krieger,
// Table 35). With q = 10 kN/m² upward and L = 4.0 m, q L² = 160:
//   centre 0.0211 × 160 = 3.376 -> 3.38;  edge -0.0513 × 160 = -8.208 -> -8.21.
// A downward q = -6 in the same state: q L² = -96, centre -2.0256 -> -2.03,
// edge +4.9248 -> 4.92. The check points are the defaults: MX span (3, Ⅰ),
// MX bearing (5, Ⅰ), MY span (3, Ⅰ), MY bearing (3, Ⅲ).
TEST_F(HirouMomentTest, SquareRoomTakesTheTableCoefficientsAtTheCheckPoints) {
    ASSERT_TRUE(
        khyoHasRow("3,1.00,1,-0.0513,0.0099,0.0211,0.0099,-0.0513,0.0000,0.0000,0.0000,0.0000"));
    ASSERT_TRUE(
        khyoHasRow("3,1.00,1,0.0000,-0.0324,-0.0513,-0.0324,0.0000,0.0000,0.0000,0.0000,0.0000"));
    for (int s = 1; s <= 3; ++s)
        for (int b = 1; b <= 2; ++b) d->HirouOuryoku(1, b, s, 1) = 10.0;
    // The calm state also carries a downward load.
    for (int b = 1; b <= 2; ++b) d->HirouOuryoku(2, b, kSeion, 1) = -6.0;

    ReportCapture probe(dir.path());
    Cal_HirouMoment(*d, &probe.report(), 1, HirouReport::Write, HoukouKbn::Hyoujun);

    for (int s : {kYama, kTani}) {
        EXPECT_DOUBLE_EQ(d->HirouOuryoku2(1, 1, s), 3.38) << s;   // + MX span
        EXPECT_DOUBLE_EQ(d->HirouOuryoku2(2, 1, s), 3.38) << s;   // + MY span
        EXPECT_DOUBLE_EQ(d->HirouOuryoku2(3, 1, s), 0.0) << s;    // no - MX at the span
        EXPECT_DOUBLE_EQ(d->HirouOuryoku2(3, 2, s), -8.21) << s;  // - MX bearing
        EXPECT_DOUBLE_EQ(d->HirouOuryoku2(4, 2, s), -8.21) << s;  // - MY bearing
        EXPECT_DOUBLE_EQ(d->HirouOuryoku2(1, 2, s), 0.0) << s;
    }
    // Opposite signs from the two plates: both kept, each in its own slot.
    EXPECT_DOUBLE_EQ(d->HirouOuryoku2(1, 1, kSeion), 3.38);
    EXPECT_DOUBLE_EQ(d->HirouOuryoku2(3, 1, kSeion), -2.03);
    EXPECT_DOUBLE_EQ(d->HirouOuryoku2(1, 2, kSeion), 4.92);
    EXPECT_DOUBLE_EQ(d->HirouOuryoku2(3, 2, kSeion), -8.21);

    const auto lines = probe.lines();
    const int crest = moments::test::findLine(lines, "02      　  波の山作用時上向き荷重");
    ASSERT_GE(crest, 1);
    EXPECT_EQ(lines[crest - 1], "01      Ａ室");
    EXPECT_GE(moments::test::findLine(lines, "03      　  静穏時下向き荷重"),
              0);  // calm headings in field 03
    EXPECT_EQ(moments::test::findLine(lines, "02      　  波の山作用時下向き荷重"),
              -1);  // no downward crest load
}

TEST_F(HirouMomentTest, SilentModeWritesNothingAndGivesTheSameMoments) {
    for (int s = 1; s <= 3; ++s)
        for (int b = 1; b <= 2; ++b) d->HirouOuryoku(1, b, s, 2) = 7.5 + b;
    ReportCapture probe(dir.path());
    Cal_HirouMoment(*d, &probe.report(), 2, HirouReport::Write, HoukouKbn::Hyoujun);
    const auto written = d->HirouOuryoku2;
    probe.lines();

    d->HirouOuryoku2(1, 1, 1) = 99;
    Cal_HirouMoment(*d, nullptr, 2, HirouReport::Silent, HoukouKbn::Hyoujun);
    EXPECT_EQ(d->HirouOuryoku2, written);
}

TEST_F(HirouMomentTest, AMemberOutsideTheRoomsOnlyClearsTheTable) {
    for (int member : {0, 3, 10}) {
        d->HirouOuryoku2(1, 1, 1) = 5.0;
        Cal_HirouMoment(*d, nullptr, member, HirouReport::Silent, HoukouKbn::Hyoujun);
        EXPECT_EQ(d->HirouOuryoku2(1, 1, 1), 0.0) << member;
    }
}

TEST_F(HirouMomentTest, ACheckPointOutsideThePlateIsRefused) {
    d->KentouTenJ(1, 1, 2) = 7;  // a slab plate has 5 points per line
    for (int b = 1; b <= 2; ++b) d->HirouOuryoku(1, b, kYama, 1) = 10.0;
    EXPECT_THROW(Cal_HirouMoment(*d, nullptr, 1, HirouReport::Silent, HoukouKbn::Hyoujun),
                 RuntimeError);
}

// ShihenKeisan 2: at the crest the wall is a plate fixed on three edges and
// one fixed on four edges; of two moments of one sign at a check point the
// larger in magnitude is adopted, of opposite signs both. Each check point
// holds what the two plates give there, computed on their own.
TEST_F(HirouMomentTest, SideWallCrestAdoptsTheLargerOfBothPlates) {
    d->ShihenKeisan = ShihenKeisanKbn::HokanRyouhou;
    d->Hyoukou(HyoukouIchi::HekiTaka) = 6.0;
    d->HirouOuryoku(1, 1, kYama, 11) = 40.0;  // bottom
    d->HirouOuryoku(1, 2, kYama, 11) = 10.0;  // top
    Cal_HirouMoment(*d, nullptr, 11, HirouReport::Silent, HoukouKbn::Hyoujun);
    const auto crest = d->HirouOuryoku2;

    moments::Out_BanMoment(*d, nullptr, moments::BanKbn::Sanpen, 6.0, 4.0, 10.0, 40.0, "");
    const data::MomentHyouRec three = d->BanMomentWork(0);
    moments::Out_BanMoment(*d, nullptr, moments::BanKbn::Shihen, 6.0, 4.0, 10.0, 40.0, "");
    const data::MomentHyouRec four = d->BanMomentWork(0);
    int nonzero = 0;
    for (int dir = 1; dir <= 2; ++dir)
        for (int p = 1; p <= 2; ++p) {
            const auto& a = three.Ten(d->KentouTenJ(dir, p, 1), d->KentouTenK(dir, p, 1));
            const auto& b = four.Ten(d->KentouTenJ(dir, p, 1), d->KentouTenK(dir, p, 1));
            const double m3 = dir == 1 ? a.MX : a.MY;
            const double m4 = dir == 1 ? b.MX : b.MY;
            EXPECT_EQ(crest(dir, p, kYama), std::max({m3, m4, 0.0})) << dir << p;
            EXPECT_EQ(crest(dir + 2, p, kYama), std::min({m3, m4, 0.0})) << dir << p;
            nonzero += m3 != 0 || m4 != 0;
        }
    EXPECT_GT(nonzero, 0);
}

// The side wall with crest loads of 0.0001 kN/m² or less: the waves are
// too small to consider, the crest slots stay 0, the trough and calm plates
// are still computed (inner loads acting outward give moments of the other
// sign than a crest would).
TEST_F(HirouMomentTest, SideWallWithSmallWavesSkipsOnlyTheCrest) {
    d->Hyoukou(HyoukouIchi::HekiTaka) = 8.0;
    d->HirouOuryoku(1, 1, kYama, 11) = 0.0001;
    d->HirouOuryoku(1, 2, kYama, 11) = -0.0001;
    for (int s : {kTani, kSeion})
        for (int b = 1; b <= 2; ++b) d->HirouOuryoku(2, b, s, 11) = -20.0;

    ReportCapture probe(dir.path());
    Cal_HirouMoment(*d, &probe.report(), 11, HirouReport::Write, HoukouKbn::Hyoujun);
    for (int k = 1; k <= 4; ++k)
        for (int p = 1; p <= 2; ++p) EXPECT_EQ(d->HirouOuryoku2(k, p, kYama), 0.0);
    double trough = 0;
    for (int k = 1; k <= 4; ++k)
        for (int p = 1; p <= 2; ++p) trough += std::abs(d->HirouOuryoku2(k, p, kTani));
    EXPECT_GT(trough, 0.0);
    // Calm and trough carry equal loads here: equal moments.
    for (int k = 1; k <= 4; ++k)
        for (int p = 1; p <= 2; ++p)
            EXPECT_EQ(d->HirouOuryoku2(k, p, kSeion), d->HirouOuryoku2(k, p, kTani));

    const auto lines = probe.lines();
    const int small = moments::test::findLine(lines, "03          波高が小さいため考慮しない");
    ASSERT_GE(small, 3);
    EXPECT_EQ(lines[small - 3], "$1  4行.pfm");
    EXPECT_GE(moments::test::findLine(lines, "02      ii) 波の谷作用時"), small);
    EXPECT_GE(moments::test::findLine(lines, "02      iii) 静穏時"), small);
}

// ---------------------------------------------------------------------------
// Section forces of the footings

class HirouFootingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        d = makeMomentData(dir.path());
        d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 2;  // landward footing: line 3
        d->Shitsusuu(ShitsusuuIchi::Heiko) = 3;
        auto& f = d->FootingData(0);
        f.Kbn = FootingKbn::Ryougawa;
        f.Haba(0) = 1.5;
        f.NekoneTaka(0) = 1.0;
        f.Haba(1) = 2.0;
        f.NekoneTaka(1) = 1.2;
        d->FootingSendanDanmen = SendanDanmenKbn::HanTaka;
    }
    zuv::test::TempDir dir;
    std::unique_ptr<data::DesignData> d;
};

// The worked example: option 2, seaward footing, crest, B = 1.5 m, h = 1.0 m,
// upper face (downward load) tip -20.00 and root -32.00 kN/m²:
//   x = B - h/2 = 1.0 m; V(0) = -20 - (1.0/1.5)(-20 + 32) = -28.00
//   M = (2(-20) - 32) × 1.5² / 6 = -72 × 0.375 = -27.00
//   S = (-20 - 32) × 1.5 / 2 = -39.00
//   S_sec = (-28 - 20) × 1.0 / 2 = -24.00
// The lower face carries no upward load: 0 in the slots of sign 2.
TEST_F(HirouFootingTest, WorkedExampleAtTheCheckSection) {
    d->HirouOuryoku(2, 1, kYama, 0) = -20.0;  // seaward tip = left end
    d->HirouOuryoku(2, 2, kYama, 0) = -32.0;
    ReportCapture probe(dir.path());
    Cal_HirouFootingDanmen(*d, probe.report(), kYama, 0, HoukouKbn::Hyoujun);
    EXPECT_DOUBLE_EQ(d->HirouWork1(1, 1, kYama), -27.0);
    EXPECT_DOUBLE_EQ(d->HirouWork2(1, 1, kYama), -39.0);
    EXPECT_DOUBLE_EQ(d->HirouWork3(1, 1, kYama), -24.0);
    EXPECT_EQ(d->HirouWork1(2, 1, kYama), 0.0);
    EXPECT_EQ(d->HirouWork3(2, 1, kYama), 0.0);

    const auto lines = probe.lines();
    // The root height h = 1.0 m whose half x takes off the width.
    const std::vector<std::string> upper = {
        "$0  Mﾌ2.pfm",  "46    1.000",  "44     1.50",  "01  (  -20.00)", "03  (  -32.00)",
        "05    -27.00", "45      1.00", "07    -20.00", "09  (  -28.00)", "11    -24.00"};
    ASSERT_GE(lines.size(), upper.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10), upper);
    EXPECT_EQ(moments::test::findLine(lines, "$0  Mﾌ4.pfm"),
              -1);  // no reduction block with option 2
}

// Option 1: the section is the wall face, x = B, the section shear equals
// the root shear; the landward footing (line n + 1 = 3) has its tip at the
// right end. Lower face, upward loads tip 30, root 10, B = 2.0 m:
//   M = (60 + 10) × 4 / 6 = 46.67;  S = S_sec = 40 × 2 / 2 = 40.00.
TEST_F(HirouFootingTest, WallFaceSectionOfTheLandwardFooting) {
    d->FootingSendanDanmen = SendanDanmenKbn::Hekimen;
    d->HirouOuryoku(1, 2, kTani, 3) = 30.0;  // landward tip = right end
    d->HirouOuryoku(1, 1, kTani, 3) = 10.0;
    ReportCapture probe(dir.path());
    Cal_HirouFootingDanmen(*d, probe.report(), kTani, 3, HoukouKbn::Hyoujun);
    EXPECT_DOUBLE_EQ(d->HirouWork1(2, 2, kTani), 46.67);
    EXPECT_DOUBLE_EQ(d->HirouWork2(2, 2, kTani), 40.0);
    EXPECT_DOUBLE_EQ(d->HirouWork3(2, 2, kTani), 40.0);
    const auto lines = probe.lines();
    EXPECT_GE(moments::test::findLine(lines, "45     2.00"), 0);   // 7 columns with option 1
    EXPECT_GE(moments::test::findLine(lines, "09     10.00"), 0);  // the root value
}

// Option 3 with d = 0.30 m: the tip factor B/(3d) = 1.5/0.9 = 1.67 is capped
// at 1 (a load 3d or more from the section acts whole), the section factor
// (h/2)/(3d) = 0.5/0.9 = 0.5556:
//   U(tip) = -20.00;  U(sec) = -28 × 0.5556 = -15.556 -> -15.56
//   S_sec = (-15.56 - 20.00) × 1.0 / 2 = -17.78
// (without the cap the tip load would grow to -33.33 and S_sec to -24.45).
TEST_F(HirouFootingTest, ReducedLoadsNeverExceedTheLoads) {
    d->FootingSendanDanmen = SendanDanmenKbn::Shihousho;
    d->HaikinYuukouAtsu(3, 1, 0, 0) = 30.0;  // upper face, shear depth (cm)
    d->HaikinYuukouAtsu(4, 1, 0, 0) = 30.0;
    d->HirouOuryoku(2, 1, kYama, 0) = -20.0;
    d->HirouOuryoku(2, 2, kYama, 0) = -32.0;
    ReportCapture probe(dir.path());
    Cal_HirouFootingDanmen(*d, probe.report(), kYama, 0, HoukouKbn::Hyoujun);
    EXPECT_DOUBLE_EQ(d->HirouWork3(1, 1, kYama), -17.78);
    EXPECT_DOUBLE_EQ(d->HirouWork1(1, 1, kYama), -27.0);  // the moment is not reduced
    const auto lines = probe.lines();
    const int block = moments::test::findLine(lines, "$0  Mﾌ4.pfm");
    ASSERT_GE(block, 2);
    EXPECT_EQ(lines[block - 1], "01     せん断力計算に用いる設計荷重");
    EXPECT_EQ(lines[block + 1], "50  上側");
    EXPECT_EQ(lines[block + 5], "07    -20.00");
    EXPECT_EQ(lines[block + 9], "08    -15.56");
}

// The lengths of the rows print as the values the loads, the moment and the
// shear were worked out with. Option 3, B = 1.505 m and h = 1.005 m as
// entered (0.001 m), d = 0.90 m, upper face tip -20.00, root -32.00 kN/m2:
//   h/2 = 0.5025 m;  x = 1.505 - 0.5025 = 1.0025 m
//   V(sec) = -20 - (1.0025/1.505)(12) = -27.9934 -> -27.99
//   M = -72 × 1.505² / 6 = -72 × 2.265025 / 6 = -27.1803 -> -27.18
//   U(tip) = -20 × 1.505/2.7 = -11.1481 -> -11.15
//   U(sec) = -27.99 × 0.5025/2.7 = -5.2093 -> -5.21
//   S_sec = (-5.21 - 11.15) × 1.0025 / 2 = -8.2005 -> -8.20
// Printed as 1.51, 1.00 and 0.503 the rows read M = -27.36 and S_sec = -8.18.
TEST_F(HirouFootingTest, LengthsPrintAsTheValuesTheRowsWereWorkedOutWith) {
    d->FootingSendanDanmen = SendanDanmenKbn::Shihousho;
    auto& f = d->FootingData(0);
    f.Haba(0) = 1.505;
    f.NekoneTaka(0) = 1.005;
    d->HaikinYuukouAtsu(3, 1, 0, 0) = 90.0;
    d->HaikinYuukouAtsu(4, 1, 0, 0) = 90.0;
    d->HirouOuryoku(2, 1, kYama, 0) = -20.0;
    d->HirouOuryoku(2, 2, kYama, 0) = -32.0;
    ReportCapture probe(dir.path());
    Cal_HirouFootingDanmen(*d, probe.report(), kYama, 0, HoukouKbn::Hyoujun);
    EXPECT_DOUBLE_EQ(d->HirouWork1(1, 1, kYama), -27.18);
    EXPECT_DOUBLE_EQ(d->HirouWork3(1, 1, kYama), -8.2);
    const auto lines = probe.lines();
    const int block = moments::test::findLine(lines, "$0  Mﾌ4.pfm");
    ASSERT_GE(block, 0);
    EXPECT_EQ(lines[block + 3], "03    1.505");
    EXPECT_EQ(lines[block + 5], "07    -11.15");
    EXPECT_EQ(lines[block + 6], "02    -27.99");
    EXPECT_EQ(lines[block + 7], "04   0.5025");
    EXPECT_EQ(lines[block + 9], "08     -5.21");
    const int m = moments::test::findLine(lines, "$0  Mﾌ2.pfm");
    ASSERT_GE(m, 0);
    EXPECT_EQ(lines[m + 1], "46    1.005");
    EXPECT_EQ(lines[m + 2], "44    1.505");
    EXPECT_EQ(lines[m + 5], "05    -27.18");
    EXPECT_EQ(lines[m + 6], "45    1.0025");
    EXPECT_EQ(lines[m + 9], "11     -8.20");
}

// The reduction of option 3 takes the effective depth of the footing's own
// cells, which the member design fills in the standard set only; the head
// direction checks the same bars. Landward footing B = 1.5 m, h = 1.0 m,
// upper-face shear depth d = 30 cm in set 0, while the set of the head
// direction holds the 1.0 cm the effective-depth preparation gives every
// cell without a member. Upper face, tip -20.00, root -32.00 kN/m2:
//   x = 1.5 - 0.5 = 1.0 m;  V(sec) = -20 - (1.0/1.5)(-20 + 32) = -28.00
//   tip factor 1.5/(3 × 0.30) = 1.67 -> 1;  U(tip) = -20.00
//   section factor 0.5/(3 × 0.30) = 0.5556;  U(sec) = -28 × 0.5556 = -15.56
//   S_sec = (-15.56 - 20.00) × 1.0 / 2 = -17.78 in either direction
// (a depth of 0.01 m would leave both loads whole: S_sec = -24.00).
TEST_F(HirouFootingTest, ReducedShearLoadsTakeTheFootingCellsInBothDirections) {
    d->FootingSendanDanmen = SendanDanmenKbn::Shihousho;
    for (int face = 3; face <= 4; ++face) {
        d->HaikinYuukouAtsu(face, 2, 0, 0) = 30.0;
        d->HaikinYuukouAtsu(face, 2, 0, 1) = 1.0;
    }
    auto& head = d->FootingData(1);
    head.Kbn = FootingKbn::Rikugawa;
    head.Haba(1) = 1.5;
    head.NekoneTaka(1) = 1.0;
    d->FootingData(0).Haba(1) = 1.5;
    d->FootingData(0).NekoneTaka(1) = 1.0;
    struct Case {
        int direction;
        int line;  // landward footing: rooms of the direction + 1
    };
    for (const Case c : {Case{HoukouKbn::Hyoujun, 3}, Case{HoukouKbn::Teitou, 4}}) {
        SCOPED_TRACE(c.direction);
        d->HirouOuryoku(2, 2, kYama, c.line) = -20.0;  // landward tip = right end
        d->HirouOuryoku(2, 1, kYama, c.line) = -32.0;
        ReportCapture probe(dir.path());
        Cal_HirouFootingDanmen(*d, probe.report(), kYama, c.line, c.direction);
        EXPECT_DOUBLE_EQ(d->HirouWork3(1, 2, kYama), -17.78);
        const auto lines = probe.lines();
        const int block = moments::test::findLine(lines, "$0  Mﾌ4.pfm");
        ASSERT_GE(block, 0);
        EXPECT_EQ(lines[block + 4], "05    0.300");  // d of the tip reduction (m)
        EXPECT_EQ(lines[block + 9], "08    -15.56");
    }
}

// Each call clears both sign slots of its footing and state: a state that
// first gave a positive moment and then only negative ones reads 0 in the
// positive slot, not the earlier value.
TEST_F(HirouFootingTest, TheOtherSignSlotDoesNotKeepAnEarlierValue) {
    d->HirouOuryoku(1, 1, kYama, 0) = 15.0;
    d->HirouOuryoku(1, 2, kYama, 0) = 15.0;
    ReportCapture probe(dir.path());
    Cal_HirouFootingDanmen(*d, probe.report(), kYama, 0, HoukouKbn::Hyoujun);
    ASSERT_GT(d->HirouWork1(2, 1, kYama), 0.0);
    // Another state or rank: the upward load is gone, a downward one acts.
    d->HirouOuryoku(1, 1, kYama, 0) = d->HirouOuryoku(1, 2, kYama, 0) = 0;
    d->HirouOuryoku(2, 1, kYama, 0) = d->HirouOuryoku(2, 2, kYama, 0) = -12.0;
    d->HirouWork1(2, 1, kTani) = 7.0;  // another state is left alone
    Cal_HirouFootingDanmen(*d, probe.report(), kYama, 0, HoukouKbn::Hyoujun);
    // M = (-24 - 12) × 2.25 / 6 = -13.50 in slot 1; slot 2 holds the lower
    // face's 0, not 15 × 1.5² / 2.
    EXPECT_DOUBLE_EQ(d->HirouWork1(1, 1, kYama), -13.5);
    EXPECT_EQ(d->HirouWork1(2, 1, kYama), 0.0);
    EXPECT_EQ(d->HirouWork2(2, 1, kYama), 0.0);
    EXPECT_EQ(d->HirouWork3(2, 1, kYama), 0.0);
    EXPECT_EQ(d->HirouWork1(2, 1, kTani), 7.0);
}

// The head direction reads its own footing record and its own rooms: three
// rooms along the face line put the landward footing on line 4, and its
// width is FootingData(1)'s 1.0 m (the standard direction's is 2.0 m):
//   M = (2(-10) - 10) × 1.0² / 6 = -5.00.
TEST_F(HirouFootingTest, HeadDirectionUsesItsOwnFootingAndRooms) {
    auto& head = d->FootingData(1);
    head.Kbn = FootingKbn::Rikugawa;
    head.Haba(1) = 1.0;
    head.NekoneTaka(1) = 0.6;
    d->FootingSendanDanmen = SendanDanmenKbn::Hekimen;
    d->HirouOuryoku(2, 2, kYama, 4) = -10.0;
    d->HirouOuryoku(2, 1, kYama, 4) = -10.0;
    ReportCapture probe(dir.path());
    Cal_HirouFootingDanmen(*d, probe.report(), kYama, 4, HoukouKbn::Teitou);
    EXPECT_DOUBLE_EQ(d->HirouWork1(1, 2, kYama), -5.0);
    EXPECT_DOUBLE_EQ(d->HirouWork2(1, 2, kYama), -10.0);

    // A side without width in the direction is refused, not divided by.
    EXPECT_THROW(Cal_HirouFootingDanmen(*d, probe.report(), kYama, 0, HoukouKbn::Teitou),
                 RuntimeError);
}

}  // namespace
}  // namespace zuv::design::fatigue
