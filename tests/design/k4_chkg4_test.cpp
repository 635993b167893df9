// The limit-state check file ChkG4.csv.
#include "design/limit_state/k4_chkg4.h"

#include <gtest/gtest.h>

#include "calculated_sample.h"
#include "k4_fixture.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using test::CellValues;
using test::fillCell;
using test::k4Caisson;
using zuv::test::TempDir;

struct Block {
    std::string title;
    std::string header;
    std::vector<std::string> records;
};

// Splits the file into blocks: a line that does not start with a quote is a
// title, then the header record and the data records.
std::vector<Block> blocksOf(const std::filesystem::path& file) {
    std::vector<Block> out;
    for (const auto& l : zuv::readTextLines(file)) {
        if (l.empty() || l[0] != '"') {
            out.push_back({l, "", {}});
        } else if (out.empty()) {
            ADD_FAILURE() << "record before any title: " << l;
        } else if (out.back().header.empty()) {
            out.back().header = l;
        } else {
            out.back().records.push_back(l);
        }
    }
    return out;
}

TEST(K4ChkG4, BreakwaterWithEightDivisionsHasSixteenBlocks) {
    TempDir dir;
    test::K4Options o;
    o.kouzou = data::KouzouKbn::Bouhatei;
    o.bunkatsu = 8;
    auto d = k4Caisson(dir.path(), o);
    const auto path = Out_ChkG4(*d);
    EXPECT_EQ(path, dir.path() / "ChkG4.csv");
    const auto blocks = blocksOf(path);
    ASSERT_EQ(blocks.size(), 16u);
    const char* titles[] = {
        "前壁水平外側",    "前壁水平内側",    "前壁鉛直外側",    "前壁鉛直内側",
        "底版A法平下側",   "底版A法平上側",   "底版A法直下側",   "底版A法直上側",
        "前壁水平外側",    "前壁水平内側",    "前壁鉛直外側",    "前壁鉛直内側",
        "底版A室法平下側", "底版A室法平上側", "底版A室法直下側", "底版A室法直上側"};
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(blocks[i].title, titles[i]);
    // Horizontal bars of a breakwater: lines Ⅲ then Ⅰ, points 9 down to 2.
    ASSERT_EQ(blocks[0].records.size(), 16u);
    EXPECT_EQ(blocks[0].records[0].substr(0, 7), "\"Ⅲ-9\"");
    EXPECT_EQ(blocks[0].records[7].substr(0, 7), "\"Ⅲ-2\"");
    EXPECT_EQ(blocks[0].records[8].substr(0, 7), "\"Ⅰ-9\"");
    EXPECT_EQ(blocks[0].header, "\"Md\",\"Mud\",\"γi･Md/Mud\"");
    EXPECT_EQ(blocks[8].header, "\"Ms(W)\",\"W\",\"Ms(σc)\",\"γi･γc\"");
    // Vertical bars: Ⅲ, Ⅱ, Ⅰ at points 9 down to 1.
    EXPECT_EQ(blocks[2].records.size(), 27u);
    for (std::size_t i = 4; i < 8; ++i) EXPECT_EQ(blocks[i].records.size(), 6u);
}

TEST(K4ChkG4, QuayWallBlocksAndValues) {
    TempDir dir;
    auto d = k4Caisson(dir.path());  // quay wall, H19, 2 x 2 rooms, 6 divisions
    // Front wall, outer horizontal bars (10), line Ⅲ’ point 7.
    CellValues v;
    v.md1 = -12.345;
    v.md3 = 20.0;
    v.mud1 = 150.1234;
    v.hi1 = 0.08;
    v.md2 = 8.5;
    v.w = 0.01234;
    v.md4 = 6.25;
    v.giSigmaC = 3.456;
    fillCell(*d, 7, 5, 10, 0, v);
    // Room A, lower parallel bars (54), line Ⅲ point 2.
    CellValues s;
    s.md1 = 45.0;
    s.mud1 = 300.0;
    s.hi1 = 0.15;
    fillCell(*d, 2, 3, 54, 0, s);

    const auto blocks = blocksOf(Out_ChkG4(*d));
    ASSERT_EQ(blocks.size(), 48u);
    EXPECT_EQ(blocks[8].title, "動水圧－前壁水平外側");
    EXPECT_EQ(blocks[31].title, "地震時－底版B法直上側");
    EXPECT_EQ(blocks[47].title, "底版B室法直上側");
    // Quay wall horizontal bars: lines Ⅲ’ and Ⅰ’, points 7 down to 2.
    ASSERT_EQ(blocks[0].records.size(), 12u);
    EXPECT_EQ(blocks[0].records[0], "\"Ⅲ'-7\",\"  -12.35\",\" 150.123\",\"0.08\"");
    EXPECT_EQ(blocks[0].records[6].substr(0, 8), "\"Ⅰ'-7\"");
    EXPECT_EQ(blocks[2].records.size(), 21u);
    // The earthquake block of the same cell reads case 3.
    EXPECT_EQ(blocks[8].records[0].substr(0, 19), "\"Ⅲ'-7\",\"   20.00\"");
    // Serviceability: Ms(W), W, Ms(σc), γi·σ'c.
    EXPECT_EQ(blocks[32].records[0], "\"Ⅲ'-7\",\"    8.50\",\"0.0123\",\"    6.25\",\"  3.46\"");
    // Slab, parallel bars: Ⅲ at 2, 3, 4 then Ⅰ at 2, 3, 4.
    EXPECT_EQ(blocks[16].records[0], "\"Ⅲ-2\",\"   45.00\",\" 300.000\",\"0.15\"");
    EXPECT_EQ(blocks[16].records[3].substr(0, 7), "\"Ⅰ-2\"");
    // Slab, perpendicular bars: Ⅱ at 1, 3, 5 then Ⅰ at 1, 3, 5.
    EXPECT_EQ(blocks[18].records[2].substr(0, 7), "\"Ⅱ-5\"");
    EXPECT_EQ(blocks[18].records[3].substr(0, 7), "\"Ⅰ-1\"");
}

TEST(K4ChkG4, ValuesNotComputedAreNeverPrinted) {
    TempDir dir;
    test::K4Options o;
    o.across = 1;                   // no room B across the face line
    o.kijun = data::KijunKbn::H11;  // no compression-stress check
    auto d = k4Caisson(dir.path(), o);
    // Room B's cells hold what an earlier calculation with two rooms left.
    CellValues old;
    old.md1 = 77.0;
    old.mud1 = 500.0;
    old.hi1 = 0.5;
    for (int p = 1; p <= 5; ++p)
        for (int l = 1; l <= 3; ++l) fillCell(*d, p, l, 58, 0, old);
    // The front wall cell has bars and an ordinary moment but no earthquake
    // moment; its compression value is stale too.
    CellValues v;
    v.md1 = 5.0;
    v.noMoment3 = true;
    v.noMoment4 = true;
    v.mud1 = 90.0;
    v.hi1 = 0.06;
    v.mud3 = 55.0;  // stale: no earthquake moment in this calculation
    v.hi3 = 0.7;
    v.md2 = 3.0;
    v.w = 0.002;
    v.giSigmaC = 7.7;
    fillCell(*d, 7, 5, 10, 0, v);
    d->HaikinKei(6, 5, 10, 0) = 0;  // point 6: no bars placed
    d->HaikinMoment(6, 5, 10, 1, 0) = 1.0;

    const auto blocks = blocksOf(Out_ChkG4(*d));
    ASSERT_EQ(blocks.size(), 48u);  // the layout stays whole
    EXPECT_EQ(blocks[20].title, "底版B法平下側");
    for (const auto& r : blocks[20].records)
        EXPECT_EQ(r.substr(r.find(',')), ",\"---\",\"---\",\"---\"") << r;
    EXPECT_EQ(blocks[0].records[0], "\"Ⅲ'-7\",\"    5.00\",\"  90.000\",\"0.06\"");
    EXPECT_EQ(blocks[8].records[0], "\"Ⅲ'-7\",\"     ---\",\"     ---\",\" ---\"");
    EXPECT_EQ(blocks[0].records[1], "\"Ⅲ'-6\",\"    1.00\",\"     ---\",\" ---\"");
    // H11: Ms(σc) and γi·σ'c were not computed.
    EXPECT_EQ(blocks[32].records[0], "\"Ⅲ'-7\",\"    3.00\",\"0.0020\",\"     ---\",\"   ---\"");
}

TEST(K4ChkG4, EarthquakeCapacityNotComputedIsNotPrinted) {
    TempDir dir;
    auto d = k4Caisson(dir.path());  // quay wall, H19, 2 x 2 rooms, 6 divisions
    // The side wall (outer horizontal bars, 2) has no earthquake moment: the
    // moments of the case are 0, and the member design computed no
    // earthquake capacity for its bars; the capacity arrays hold the 0 they
    // were cleared to.
    CellValues none;
    none.md1 = 30.0;
    none.mud1 = 120.0;
    none.hi1 = 0.25;
    none.md3 = 0.0;
    none.quakeCapacity = false;
    fillCell(*d, 7, 5, 2, 0, none);
    // Point 6: the serviceability state raised the bars and the capacity of
    // both cases was computed for them (γi·0/Mud = 0).
    CellValues raised = none;
    raised.quakeCapacity = true;
    raised.mud3 = 121.637;
    raised.hi3 = 0.0;
    fillCell(*d, 6, 5, 2, 0, raised);

    const auto blocks = blocksOf(Out_ChkG4(*d));
    ASSERT_EQ(blocks.size(), 48u);
    ASSERT_EQ(blocks[12].title, "動水圧－側壁水平外側");
    // A capacity of 0.000 would read as a section that carries nothing.
    EXPECT_EQ(blocks[12].records[0], "\"Ⅲ'-7\",\"    0.00\",\"     ---\",\" ---\"");
    EXPECT_EQ(blocks[12].records[1], "\"Ⅲ'-6\",\"    0.00\",\" 121.637\",\"0.00\"");
    // The ordinary case of the same cell was computed.
    ASSERT_EQ(blocks[4].title, "側壁水平外側");
    EXPECT_EQ(blocks[4].records[0], "\"Ⅲ'-7\",\"   30.00\",\" 120.000\",\"0.25\"");
}

TEST(K4ChkG4, QuayWallSampleSideWallWithoutEarthquakeMomentsShowsNoZeroCapacity) {
    TempDir dir;
    const auto d = zuv::test::calculatedSample("quay_wall.zuv", dir.path());
    ASSERT_TRUE(d);
    // The seaward side wall's outer horizontal bars (2) carry no earthquake
    // moment in this caisson: every moment of the case is 0.
    for (int p = 1; p <= d->MomentBunkatsu + 1; ++p)
        for (int l = 1; l <= 5; ++l)
            ASSERT_EQ(d->HaikinMoment(p, l, 2, 3, 0).value_or(0.0), 0.0) << p << " " << l;
    const auto blocks = blocksOf(dir.path() / "ChkG4.csv");
    ASSERT_EQ(blocks.size(), 48u);
    ASSERT_EQ(blocks[12].title, "動水圧－側壁水平外側");
    // Every cell has bars, so a capacity that was computed is positive; the
    // cells whose capacity of the case was not computed print "---".
    int notComputed = 0;
    for (const auto& r : blocks[12].records) {
        const std::string mud = r.substr(r.find("\",\"", r.find(',') + 1) + 3, 8);
        if (mud == "     ---") {
            ++notComputed;
        } else {
            EXPECT_GT(std::stod(mud), 0.0) << r;
        }
    }
    EXPECT_GT(notComputed, 0);
}

TEST(K4ChkG4, AnEarlierFileIsReplacedWhole) {
    TempDir dir;
    auto d = k4Caisson(dir.path());
    zuv::test::writeBytes(dir.path() / "ChkG4.csv", "old contents\r\n");
    Out_ChkG4(*d);
    const auto lines = zuv::readTextLines(dir.path() / "ChkG4.csv");
    EXPECT_EQ(lines.front(), "前壁水平外側");
}

}  // namespace
}  // namespace zuv::design
