#include "moments/moment_check_file.h"

#include <gtest/gtest.h>

#include "moment_fixture.h"

namespace zuv::moments {

using namespace data::codes;

namespace {

using test::makeMomentData;
using test::readCsv;
using zuv::test::TempDir;

data::MomentHyouRec sampleTable(double base) {
    data::MomentHyouRec t{};
    for (int line = 1; line <= 5; ++line)
        for (int p = 1; p <= 9; ++p) {
            t.Ten(p, line).MX = base + line + p / 10.0;
            t.Ten(p, line).MY = -(base + line + p / 10.0);
        }
    return t;
}

TEST(OutCsvMoment, OneTableOfASideWallWithEightDivisions) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    d->MomentBunkatsu = BunkatsuSuu::Eight;
    const auto a = sampleTable(0);
    Out_CsvMoment(*d, BanKbn::Sanpen, "側-浮", a, a, 1, 0);
    const auto rows = readCsv(dir / kChkMoSo);
    ASSERT_EQ(rows.size(), 2u + 27u);  // title, header, 3 lines × 9 points
    EXPECT_EQ(rows[0], std::vector<std::string>{"許or終-側-浮"});
    EXPECT_EQ(rows[1], (std::vector<std::string>{"MX", "MY"}));
    // Point 9 first: MX of Ⅰ-9 = 0 + 1 + 0.9.
    EXPECT_EQ(rows[2], (std::vector<std::string>{"Ⅰ-9", "1.9", "-1.9"}));
    EXPECT_EQ(rows[10], (std::vector<std::string>{"Ⅰ-1", "1.1", "-1.1"}));
    EXPECT_EQ(rows[28], (std::vector<std::string>{"Ⅲ-1", "3.1", "-3.1"}));
    EXPECT_FALSE(test::fs::exists(dir / kChkMoTe));
}

TEST(OutCsvMoment, TwoTablesOfARoomAndAppendedBlocks) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    const auto a = sampleTable(0), b = sampleTable(10);
    Out_CsvMoment(*d, BanKbn::Shihen4, "底1", a, b, 2, 1);
    Out_CsvMoment(*d, BanKbn::Shihen4, "底2", a, a, 0, 0);
    const auto rows = readCsv(dir / kChkMoTe);
    ASSERT_EQ(rows.size(), 2 * (2u + 15u));  // rooms: 5 points per line
    EXPECT_EQ(rows[0], std::vector<std::string>{"使-底1"});
    EXPECT_EQ(rows[1], (std::vector<std::string>{"MX2", "MX1", "MY2", "MY1"}));
    // Table B first: Ⅰ-5 of B is 10 + 1 + 0.5 = 11.5, of A 1.5.
    EXPECT_EQ(rows[2], (std::vector<std::string>{"Ⅰ-5", "11.5", "1.5", "-11.5", "-1.5"}));
    EXPECT_EQ(rows[17], std::vector<std::string>{"-底2"});  // state 0: empty name
    EXPECT_FALSE(test::fs::exists(dir / kChkMoSo));
}

TEST(OutCsvFutsuriai, CorrectedLinesOfBothWalls) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    d->MomentBunkatsu = BunkatsuSuu::Eight;
    const auto a = sampleTable(0), b = sampleTable(20);
    Out_CsvFutsuriai(*d, "側壁堤頭－前壁－浮", a, b, 1);
    const auto rows = readCsv(dir / kChkMoSo);
    ASSERT_EQ(rows.size(), 2u + 18u);
    EXPECT_EQ(rows[0], std::vector<std::string>{"不釣合-許or終-側壁堤頭－前壁－浮"});
    EXPECT_EQ(rows[1], (std::vector<std::string>{"MX1", "MX2"}));
    // MY of Ⅰ’ (line 4) at point 9: -(4.9) in A, -(24.9) in B.
    EXPECT_EQ(rows[2], (std::vector<std::string>{"Ⅰ'-9", "-4.9", "-24.9"}));
    EXPECT_EQ(rows[19], (std::vector<std::string>{"Ⅲ'-1", "-5.1", "-25.1"}));
}

TEST(OutCsvMomentAll, DesignMomentsOfEveryLocation) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 2;
    for (int i = 0; i <= 82; ++i) d->HaikinName(i) = "L" + std::to_string(i);
    d->HaikinMoment(7, 5, 1, 1, 0) = 12.5;
    Out_CsvMomentAll(*d);
    const auto rows = readCsv(dir / kChkMoSo);
    // Side walls, state 1 only: 8 parts × (2 × (2 + 5·7) + 2 × (2 + 3·7)) records.
    ASSERT_EQ(rows.size(), 8u * (2 * 37 + 2 * 23));
    EXPECT_EQ(rows[0], (std::vector<std::string>{"許or終", "L1"}));
    EXPECT_EQ(rows[1], std::vector<std::string>{"MY"});
    EXPECT_EQ(rows[2], (std::vector<std::string>{"Ⅰ-7", ""}));  // no value: empty field
    EXPECT_EQ(rows[30], (std::vector<std::string>{"Ⅲ'-7", "12.5"}));
    EXPECT_EQ(rows[37 + 37], (std::vector<std::string>{"許or終", "L3"}));
    EXPECT_EQ(rows[37 + 37 + 1], std::vector<std::string>{"MX"});
    const auto slab = readCsv(dir / kChkMoTe);
    ASSERT_EQ(slab.size(), 2u * 4u * (2 + 15));  // two rooms, four locations
    EXPECT_EQ(slab[0], (std::vector<std::string>{"許or終", "L51"}));
    EXPECT_EQ(slab[17 * 4], (std::vector<std::string>{"許or終", "L55"}));
}

TEST(SpanHelpers, GoverningSpansOfWallsAndRooms) {
    TempDir dir;
    auto d = makeMomentData(dir.path());
    d->Hyoukou(HyoukouIchi::HekiTaka) = 16.15;
    d->Sunpou(SunpouIchi::SpanHashiHeiko) = 3.88;     // end room along the face line
    d->Sunpou(SunpouIchi::SpanNakaHeiko) = 3.78;      // central room along
    d->Sunpou(SunpouIchi::SpanZenChokkaku) = 3.975;   // end room across, front side
    d->Sunpou(SunpouIchi::SpanNakaChokkaku) = 3.825;  // central room across
    d->Sunpou(SunpouIchi::SpanKouChokkaku) = 3.925;   // end room across, rear side
    d->Shitsusuu(ShitsusuuIchi::Heiko) = 5;
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 4;
    struct C {
        int ly, wall;
        double span;
    } walls[] = {{0, 0, 3.975}, {0, 3, 3.975}, {0, 1, 3.88},
                 {0, 2, 3.88},  {1, 0, 3.825}, {1, 1, 3.78}};
    for (const auto& c : walls) {
        d->LySaiyou = static_cast<int16_t>(c.ly);
        const auto [h, l] = Get_SokuhekiSpan(*d, c.wall);
        EXPECT_DOUBLE_EQ(h, 16.15);
        EXPECT_DOUBLE_EQ(l, c.span) << c.ly << " " << c.wall;
    }
    struct R {
        int ly, room, dir;
        double lx, lyv;
    } rooms[] = {
        {0, 1, 0, 3.975, 3.88}, {0, 2, 0, 3.825, 3.88}, {0, 4, 0, 3.925, 3.88},
        {1, 4, 0, 3.925, 3.78}, {0, 1, 1, 3.88, 3.975}, {0, 3, 1, 3.78, 3.975},
        {0, 5, 1, 3.88, 3.975}, {1, 5, 1, 3.88, 3.825},
    };
    for (const auto& c : rooms) {
        d->LySaiyou = static_cast<int16_t>(c.ly);
        const auto [lx, ly] = Get_HekiSpan(*d, c.room, c.dir);
        EXPECT_DOUBLE_EQ(lx, c.lx) << c.room << " " << c.dir;
        EXPECT_DOUBLE_EQ(ly, c.lyv) << c.room << " " << c.dir;
    }
    // One room across: room 1 takes the end-room span.
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 1;
    EXPECT_DOUBLE_EQ(Get_HekiSpan(*d, 1, 0).lx, 3.975);
}

TEST(ChkMomentAri, FindsAMomentOfAtLeastOneMillionth) {
    data::MomentHyouRec t[3]{};
    EXPECT_EQ(Chk_MomentAri(t, 3), 0);
    t[2].Ten(9, 5).MX = 9.99e-7;
    EXPECT_EQ(Chk_MomentAri(t, 3), 0);
    t[2].Ten(9, 5).MY = -1e-6;
    EXPECT_EQ(Chk_MomentAri(t, 3), 1);
    EXPECT_EQ(Chk_MomentAri(t, 2), 0);  // only the first `count` tables
    EXPECT_EQ(Chk_MomentAri(t, 0), 0);
}

}  // namespace
}  // namespace zuv::moments
