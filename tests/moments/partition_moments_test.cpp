// Partition-wall plates with the shipped coefficient table; units 0.01,
// rounding half up, six divisions.
#include "moments/partition_moments.h"

#include <gtest/gtest.h>

#include "moments/moment_fixture.h"

namespace zuv::moments {

using namespace data::codes;

namespace {

using test::findLine;
using test::khyoHasRow;
using test::makeMomentData;
using test::ReportCapture;
using zuv::test::TempDir;

// Walls 3 m high, two rooms along the face line (so walls normal to it, of
// the end-room span 3 m) and `across` rooms across it.
std::unique_ptr<data::DesignData> partitionData(const test::fs::path& folder, int across) {
    auto d = makeMomentData(folder);
    d->Shitsusuu(ShitsusuuIchi::Heiko) = 2;
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = static_cast<int16_t>(across);
    d->Hyoukou(HyoukouIchi::HekiTaka) = 3;
    d->Sunpou(SunpouIchi::SpanZenChokkaku) = 3;
    return d;
}

TEST(PartitionMoments, WallsNormalToTheFaceLineOnly) {
    // Two rooms along the face line, one across: only the walls normal to
    // the face line. Wall 3 m high, end-room span 3 m, 10 kN/m2 uniform:
    // λ = 1.00, L = 3, w·L² = 90.
    ASSERT_TRUE(
        khyoHasRow("1,1.00,1,-0.0565,-0.0061,0.0112,0.0142,0.0120,0.0076,0.0000,0.0000,0.0000"));
    ASSERT_TRUE(khyoHasRow(
        "1,1.00,1,0.0000,-0.0195,-0.0476,-0.0660,-0.0762,-0.0833,-0.0911,0.0000,0.0000"));
    TempDir dir;
    auto d = partitionData(dir.path(), 1);
    d->SekkeiKajuuTi(SekkeiKajuuTiIchi::SuetsukeKakuheki) = 10;
    ReportCapture probe(dir.path());
    const KakuhekiMomentResult m = Cal_KakuhekiMoment(*d, JoutaiKbn::Syuukyoku);
    Set_KakuhekiMoment(*d, m);
    Out_KakuhekiMoment(*d, probe.report(), m);
    // MX Ⅰ-1 = -0.0565·90 = -5.085 -> -5.09: the vertical bars (44) take 5.09.
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, 44, 1, 0), 5.09);
    // MY Ⅲ-7 = -0.0911·90 = -8.199 -> -8.20: the horizontal bars (43) take 8.20.
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(7, 3, 43, 1, 0), 8.20);
    EXPECT_DOUBLE_EQ(d->KakuhekiBanMoment(1).Ten(7, 3).MY, -8.20);
    // No walls parallel to the face line: 45 and 46 stay 0.
    for (int j = 1; j <= 7; ++j)
        for (int i = 1; i <= 3; ++i) {
            EXPECT_DOUBLE_EQ(*d->HaikinMoment(j, i, 45, 1, 0), 0.0);
            EXPECT_DOUBLE_EQ(*d->HaikinMoment(j, i, 46, 1, 0), 0.0);
        }
    const auto l = probe.lines();
    EXPECT_EQ(l[0], "$1  K3-S.pfm");
    EXPECT_EQ(l[1], "$0  4行.pfm");
    EXPECT_EQ(l[2], "00  ");
    EXPECT_EQ(l[3], "01      (1)据付時の水位差による等分布荷重");
    EXPECT_EQ(l[4], "02        (a) 法線直角方向隔壁");
    const int b = findLine(l, "00        (b) 法線平行方向隔壁");
    ASSERT_GT(b, 5);
    EXPECT_EQ(l[static_cast<std::size_t>(b - 1)], "$1  2行.pfm");
    EXPECT_EQ(l[static_cast<std::size_t>(b + 1)], "01        この方向に隔壁はない");
    EXPECT_EQ(l[static_cast<std::size_t>(b + 2)], "$1  1行.pfm          K総隔直終.pzk");
    EXPECT_TRUE(std::filesystem::exists(dir / "K総隔直終.pzk"));
    EXPECT_FALSE(std::filesystem::exists(dir / "K総隔平終.pzk"));
}

// Both directions in the serviceability state, read from the result. Walls
// 3 m high; the walls normal to the face line span the end room 3 m, those
// parallel to it 6 m; the serviceability load 10 kN/m2 (the ultimate one, 99,
// is not used). Rows of Khyo.new, three edges fixed, uniform load:
//   λ = 3/3 = 1.00, L = 3, w·L² = 90 (rows quoted in the test above):
//     MX Ⅰ-1 = -0.0565·90 = -5.085 -> -5.09, MY Ⅲ-7 = -0.0911·90 = -8.20.
//   λ = 3/6 = 0.50, L = LX = 3, w·L² = 90:
//     MX Ⅰ-1 = -0.2060·90 = -18.54,
//     MY Ⅲ-7 = -0.2964·90 = -26.676 -> -26.68.
TEST(PartitionMoments, ComputeGivesBothDirectionsAndTheirDesignMoments) {
    TempDir dir;
    auto d = partitionData(dir.path(), 3);
    d->Sunpou(SunpouIchi::SpanHashiHeiko) = 6;
    d->SekkeiKajuuTi(SekkeiKajuuTiIchi::SuetsukeKakuheki) = 99;
    d->SekkeiKajuuTi(SekkeiKajuuTiIchi::SuetsukeKakuhekiSiyou) = 10;
    const std::string mxI = "-0.2060,-0.0921,-0.0230,0.0139,0.0274,0.0225,0.0000,0.0000,0.0000";
    const std::string myIII =
        "0.0000,-0.0208,-0.0732,-0.1291,-0.1819,-0.2382,-0.2964,0.0000,0.0000";
    ASSERT_TRUE(khyoHasRow("1,0.50,1," + mxI));
    ASSERT_TRUE(khyoHasRow("1,0.50,1," + myIII));
    const KakuhekiMomentResult m = Cal_KakuhekiMoment(*d, JoutaiKbn::Siyou);
    EXPECT_DOUBLE_EQ(m.p, 10);
    ASSERT_TRUE(m.normalWalls);
    ASSERT_TRUE(m.parallelWalls);
    EXPECT_DOUBLE_EQ(m.normal.lambda, 1.0);
    EXPECT_DOUBLE_EQ(m.parallel.lambda, 0.5);
    EXPECT_DOUBLE_EQ(m.normal.total.Ten(1, 1).MX, -5.09);
    EXPECT_DOUBLE_EQ(m.parallel.total.Ten(1, 1).MX, -18.54);
    EXPECT_DOUBLE_EQ(m.parallel.total.Ten(7, 3).MY, -26.68);
    // [point][line][location - 43]: 43 normal MY, 44 normal MX, 45 parallel
    // MY, 46 parallel MX, each by magnitude.
    EXPECT_DOUBLE_EQ(m.Md[1][1][1], 5.09);
    EXPECT_DOUBLE_EQ(m.Md[7][3][0], 8.20);
    EXPECT_DOUBLE_EQ(m.Md[1][1][3], 18.54);
    EXPECT_DOUBLE_EQ(m.Md[7][3][2], 26.68);
    EXPECT_FALSE(d->HaikinMoment(7, 3, KakuhekiIchi::HeikoYoko, JoutaiKbn::Siyou, 0).has_value());
    Set_KakuhekiMoment(*d, m);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(7, 3, KakuhekiIchi::HeikoYoko, JoutaiKbn::Siyou, 0), 26.68);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, KakuhekiIchi::ChokkakuTate, JoutaiKbn::Siyou, 0), 5.09);
    EXPECT_DOUBLE_EQ(d->KakuhekiBanMoment(2).Ten(1, 1).MX, -18.54);
}

TEST(PartitionMoments, NoPartitionWallsInEitherDirection) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    d->Shitsusuu(ShitsusuuIchi::Heiko) = 1;
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 1;
    ReportCapture probe(dir.path());
    const KakuhekiMomentResult m = Cal_KakuhekiMoment(*d, JoutaiKbn::Siyou);
    EXPECT_FALSE(m.normalWalls);
    EXPECT_FALSE(m.parallelWalls);
    Set_KakuhekiMoment(*d, m);
    Out_KakuhekiMoment(*d, probe.report(), m);
    const auto l = probe.lines();
    const std::vector<std::string> expected = {
        "$1  4行.pfm",
        "00  ",
        "01      (1)据付時の水位差による等分布荷重",
        "02        (a) 法線直角方向隔壁",
        "03        この方向に隔壁はない",
        "$0  2行.pfm",
        "00        (b) 法線平行方向隔壁",
        "01        この方向に隔壁はない",
    };
    EXPECT_EQ(l, expected);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, 43, 2, 0), 0.0);
}

}  // namespace
}  // namespace zuv::moments
