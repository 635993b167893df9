// Rebar result figures and the footing tables, from bar cells filled here as
// the member design fills them.
#include "moments/rebar_results.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/runtime_error.h"

#include <memory>

#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::moments {

using namespace data::codes;
namespace fs = std::filesystem;

namespace {

using zuv::test::parseFigureFile;
using zuv::test::reportLines;
using zuv::test::TempDir;

class RebarResults : public ::testing::Test {
  protected:
    void SetUp() override {
        d = data::makeDesignData();
        d->MomentBunkatsu = BunkatsuSuu::Six;
        d->Shitsusuu(ShitsusuuIchi::Heiko) = 1;
        d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 1;
        d->UmiRikuName(0) = "海側";
        d->UmiRikuName(1) = "陸側";
    }
    void bars(int p, int l, int loc, int set, int kei, int kei2, double pitchCm) {
        d->HaikinKei(p, l, loc, set) = static_cast<int16_t>(kei);
        d->HaikinKei2(p, l, loc, set) = static_cast<int16_t>(kei2);
        d->HaikinPitch(p, l, loc, set) = pitchCm;
    }
    // Number of bar texts (size 70) of a figure.
    static std::size_t barTexts(const zuv::test::ParsedFigure& f) {
        std::size_t n = 0;
        for (const auto& k : f.all('K'))
            if (k.tokens[2] == 70) ++n;
        return n;
    }
    TempDir dir;
    std::unique_ptr<data::DesignData> d;
};

TEST_F(RebarResults, BarTextOfOneAndTwoSizes) {
    bars(1, 1, 9, 0, 16, 0, 12.5);
    bars(2, 1, 9, 0, 16, 19, 12.5);
    bars(3, 1, 9, 0, 22, 0, 25.0);
    EXPECT_EQ(haikinBarText(*d, data::RebarCell{1, 1, 9, 0}), "D16   @125");
    EXPECT_EQ(haikinBarText(*d, data::RebarCell{2, 1, 9, 0}), "D16,19@125");
    EXPECT_EQ(haikinBarText(*d, data::RebarCell{3, 1, 9, 0}), "D22   @250");
}

TEST_F(RebarResults, SideWallSpanBarsFollowTheRoomsAlongTheWall) {
    // Part 1 (front wall, locations 9..12) has Shitsusuu(1) rooms along it.
    // Six divisions: rows 0..5 above point 1 and the bottom row 6.
    // Per upper row: column 0 corners 2 (+2 with R >= 2), column 1: 2,
    // column 2 corners 2 (+2 with R >= 3), columns 3..5: 2 each.
    struct Case {
        int rooms;
        std::size_t texts;
    } cases[] = {
        {1, 6 * (2 + 2 + 2 + 6) + 12},
        {2, 6 * (4 + 2 + 2 + 6) + 12},
        {3, 6 * (4 + 2 + 4 + 6) + 12},
    };
    d->HaikinName(9) = "前壁－水平内側";
    bars(7, 5, 9, 0, 19, 0, 12.5);    // inner corner bars Ⅲ’, top point
    bars(7, 3, 9, 0, 13, 0, 25.0);    // inner span bars Ⅲ, top point
    bars(1, 5, 10, 0, 22, 25, 12.5);  // outer corner bars Ⅲ’, point 1
    for (const auto& c : cases) {
        d->Shitsusuu(ShitsusuuIchi::Heiko) = static_cast<int16_t>(c.rooms);
        auto lines = reportLines(dir.path(),
                                 [&](data::ReportFile& rep) { Out_ZuSokuhekiHaikin(*d, rep, 1); });
        EXPECT_EQ(lines[0], "$0  5行.pfm          K総側1.pzk");
        EXPECT_EQ(lines[1], "01   配筋結果－前壁");
        EXPECT_EQ(lines[4], "04      (　)付き：隅角部の鉄筋");
        auto fig = parseFigureFile(dir / "K総側1.pzk");
        EXPECT_EQ(fig.title, "K総側1.pzk  鉄筋のまとめ");
        EXPECT_EQ(fig.size, "46 65");
        EXPECT_EQ(barTexts(fig), c.texts) << c.rooms;
        // The corner bars in parentheses at (255, 830) on the top row.
        EXPECT_EQ(fig.text("(D19   @125)")->tokens, (std::vector<long>{255, 830, 70, 70, 0, 3}));
        // Point 1 (row 6) shows the corner line in column 0 without parentheses:
        // j = 2, (255, 3000 + 830 + 140).
        const auto* bottom = fig.text(" D22,25@125");
        ASSERT_NE(bottom, nullptr);
        EXPECT_EQ(bottom->tokens[1], 3970);
        EXPECT_EQ(fig.text(" D13   @250") != nullptr, c.rooms >= 2) << c.rooms;
    }
}

TEST_F(RebarResults, RoomFigureCaptionsSwapInTheHeadDirection) {
    // Room 2 of the head direction of a head caisson with two rooms along
    // the face line: locations 55..58, set 1. Layer 3 (upper bars of the
    // second direction) at point 5, line Ⅲ: column 0, g = 1.
    d->Teitou = TeitouKbn::Teitou;
    d->Shitsusuu(ShitsusuuIchi::Heiko) = 2;
    bars(5, 3, 57, 1, 16, 0, 15.0);
    auto lines =
        reportLines(dir.path(), [&](data::ReportFile& rep) { Out_ZuTeibanHaikin(*d, rep, 2, 1); });
    EXPECT_EQ(lines[0], "$0  5行.pfm          K2総鉄.pzk");
    EXPECT_EQ(lines[1], "01   配筋結果－底版2室");
    auto fig = parseFigureFile(dir / "K2総鉄.pzk");
    EXPECT_EQ(fig.title, "K2総鉄.pzk  鉄筋結果");
    EXPECT_EQ(fig.text("法線直角方向")->tokens[0], 700);
    EXPECT_EQ(fig.text("法線平行方向")->tokens[0], 2200);
    EXPECT_EQ(fig.text(" D16   @150")->tokens, (std::vector<long>{255, 900, 70, 70, 0, 3}));
    EXPECT_EQ(barTexts(fig), 5u * 6 * 2);
    EXPECT_EQ(fig.count('Q'), 16u);
    EXPECT_EQ(fig.text("Ⅲ")->tokens[1], 3200);
}

TEST_F(RebarResults, PartitionFigureHasOneBarPerPointAndColumn) {
    d->MomentBunkatsu = BunkatsuSuu::Eight;
    d->Shitsusuu(ShitsusuuIchi::Heiko) = 2;  // the partition normal to the face line
    bars(9, 2, 44, 0, 13, 0, 20.0);          // vertical bars, line Ⅱ, top
    auto lines =
        reportLines(dir.path(), [&](data::ReportFile& rep) { Out_ZuKakuhekiHaikin(*d, rep, 4); });
    EXPECT_EQ(lines[0], "$1  2行.pfm          K総鉄隔直.pzk");
    EXPECT_EQ(lines[1], "01   配筋結果－法線直角方向隔壁");
    auto fig = parseFigureFile(dir / "K総鉄隔直.pzk");
    EXPECT_EQ(fig.size, "46 54");
    EXPECT_EQ(barTexts(fig), 9u * 6);
    // Column 4 (line Ⅱ of the vertical bars), row 0: (2000 + 500, 810), turned.
    EXPECT_EQ(fig.text(" D13   @200")->tokens, (std::vector<long>{2500, 810, 70, 70, 90, 3}));
}

TEST_F(RebarResults, FootingTablesOfOneSide) {
    d->FootingData(0).Kbn = 3;  // landward only
    bars(1, 2, 0, 0, 16, 19, 12.5);
    bars(2, 2, 0, 0, 22, 0, 25.0);
    auto lines =
        reportLines(dir.path(), [&](data::ReportFile& rep) { Out_FootingHaikin(*d, rep); });
    const std::vector<std::string> expected = {
        "$1  2行.pfm",
        "01  上側筋、下側筋",
        "$H  配筋結果FH.pfm",
        "$0  配筋結果FH.pfm",
        "$0  配筋結果F.pfm",
        "00  陸側上側",
        "05  D16,D19",
        "06  12.5",
        "$0  配筋結果F.pfm",
        "00      下側",
        "05    D22  ",
        "06  25.0",
        "$H",
        "$0  2行.pfm",
        "01  せん断補強筋",
        "$H  配筋結果F2H.pfm",
        "$0  配筋結果F2H.pfm",
        "$0  配筋結果F2.pfm",
        "00  陸側",
        "07  ---",
        "08  -----",
        "$H",
    };
    EXPECT_EQ(lines, expected);

    d->FootingData(0).Kbn = 1;
    d->SendanHokyou(1).Kei = 13;
    d->SendanHokyou(1).Kankaku = 300;
    lines = reportLines(dir.path(), [&](data::ReportFile& rep) { Out_FootingHaikin(*d, rep); });
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  配筋結果F.pfm"), 4);
    auto i = zuv::test::findLine(lines, "00  海側");
    ASSERT_NE(i, std::string::npos);
    EXPECT_EQ(lines[i + 1], "07  D13");
    EXPECT_EQ(lines[i + 2], "08    300");
}

// A figure of bars the caisson does not have is not written: the trunk-side
// wall parts of a head caisson whose walls are not split (no wave height or
// pressure of its own on the head side), the head direction's slab rooms of
// a caisson that is no head caisson or whose head-direction slab check is
// omitted, a room beyond the rooms, a partition of a direction with one room
// and the footing of a caisson without one. Before, each was drawn with its
// empty cells, every bar "D0 @0".
TEST_F(RebarResults, NoFigureOfBarsTheCaissonDoesNotHave) {
    d->Teitou = TeitouKbn::Teitou;
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 2;
    d->FootingData(0).Kbn = FootingKbn::Nashi;
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::function<bool(data::ReportFile&)> write;
        const char* figure;
    };
    const Case cases[] = {
        {"trunk-side side wall", [] {}, [&](auto& r) { return Out_ZuSokuhekiHaikin(*d, r, 4); },
         "K総側4.pzk"},
        {"trunk-side front wall", [] {}, [&](auto& r) { return Out_ZuSokuhekiHaikin(*d, r, 5); },
         "K総側5.pzk"},
        {"head-direction room, slab check omitted",
         [&] { d->TeitouTeibanShouryakuSw = TeitouTeibanShouryaku::Shouryaku; },
         [&](auto& r) { return Out_ZuTeibanHaikin(*d, r, 1, 1); }, "K1総鉄.pzk"},
        {"head-direction room of a trunk caisson", [&] { d->Teitou = TeitouKbn::Hyoujun; },
         [&](auto& r) { return Out_ZuTeibanHaikin(*d, r, 1, 1); }, "K1総鉄.pzk"},
        {"room 3 of two", [] {}, [&](auto& r) { return Out_ZuTeibanHaikin(*d, r, 3, 0); },
         "KC総鉄.pzk"},
        {"partition normal to the face line, one room along it", [] {},
         [&](auto& r) { return Out_ZuKakuhekiHaikin(*d, r, 4); }, "K総鉄隔直.pzk"},
        {"footing", [] {}, [&](auto& r) { return Out_FootingHaikin(*d, r); }, nullptr},
    };
    for (const Case& c : cases) {
        c.setUp();
        bool wrote = true;
        const auto lines =
            reportLines(dir.path(), [&](data::ReportFile& r) { wrote = c.write(r); });
        EXPECT_FALSE(wrote) << c.what;
        EXPECT_TRUE(lines.empty()) << c.what << ": " << lines.front();
        if (c.figure) { EXPECT_FALSE(fs::exists(dir / c.figure)) << c.what; }
    }
    // What the caisson has is written: part 0, room 2 of two, the partition
    // parallel to the face line (two rooms across it).
    d->Teitou = TeitouKbn::Teitou;
    const auto written = [&](const std::function<bool(data::ReportFile&)>& write) {
        bool wrote = false;
        const auto lines = reportLines(dir.path(), [&](data::ReportFile& r) { wrote = write(r); });
        return wrote && !lines.empty();
    };
    EXPECT_TRUE(written([&](auto& r) { return Out_ZuSokuhekiHaikin(*d, r, 0); }));
    EXPECT_TRUE(written([&](auto& r) { return Out_ZuTeibanHaikin(*d, r, 2, 0); }));
    EXPECT_TRUE(written([&](auto& r) { return Out_ZuKakuhekiHaikin(*d, r, 5); }));
    EXPECT_TRUE(fs::exists(dir / "K総鉄隔平.pzk"));
}

TEST_F(RebarResults, PartsAndRoomsOutsideTheirRangesAreSubscriptErrors) {
    const auto kindOf = [&](const std::function<void(data::ReportFile&)>& call) {
        try {
            reportLines(dir.path(), call);
        } catch (const RuntimeError& e) { return static_cast<int>(e.kind()); }
        return -1;
    };
    const int subscript = static_cast<int>(ErrorKind::SubscriptOutOfRange);
    EXPECT_EQ(kindOf([&](data::ReportFile& r) { Out_ZuSokuhekiHaikin(*d, r, 8); }), subscript);
    EXPECT_EQ(kindOf([&](data::ReportFile& r) { Out_ZuSokuhekiHaikin(*d, r, -1); }), subscript);
    EXPECT_EQ(kindOf([&](data::ReportFile& r) { Out_ZuTeibanHaikin(*d, r, 9, 0); }), subscript);
    EXPECT_EQ(kindOf([&](data::ReportFile& r) { Out_ZuTeibanHaikin(*d, r, 0, 1); }), subscript);
}

}  // namespace
}  // namespace zuv::moments
