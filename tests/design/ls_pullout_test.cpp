// Pull-out of the partition walls in the ultimate limit state: the required
// area As = γb·γi·T/fyd, the capacity Tud = As·fyd/γb and the ratio γi·T/Tud,
// and the report section "G抜出" (fyd = 345.0 in the fixture).
#include <gtest/gtest.h>

#include <algorithm>

#include "data/report_file.h"
#include "design/limit_state/section_checks.h"
#include "ls_fixture.h"
#include "platform/clock.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using test::lsCaisson;

// T = 80 kN/m on both partition locations of the walls normal to the face
// line (43 horizontal, 44 vertical bars).
std::unique_ptr<data::DesignData> partitions(int kbn) {
    auto d = lsCaisson();
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = 2;
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 1;
    for (int k = 1; k <= 2; ++k) {
        d->NukedashiKajuu(k).Td = 80.0;
        d->NukedashiKajuu(k).Kbn = static_cast<int16_t>(kbn);
    }
    d->NukedashiHani = 1;
    return d;
}

// The bars of both partition locations (43 and 44) as the automatic
// arrangement chooses them.
void chooseWallBars(data::DesignData& d) {
    ScriptedPrompt prompt;
    for (int loc : {43, 44})
        ASSERT_EQ(Cal_TekkinSyuukyoku(d, CalcKind::Automatic, data::RebarLocation{loc, 0}, prompt),
                  BarCalc::Done)
            << loc;
}

// Ordinary factors γi = γb = 1.1:
//   As = 80000·1.1·1.1/345 = 280.58 -> 281 mm2 -> D10 at 25 cm (285.2 -> 285)
//   Tud = 285·345/1.1 = 89386.4 N -> 89.386 kN, ratio 80000·1.1/89386.4 = 0.984
// Earthquake factors γi = γb = 1.0 (state code 3):
//   As = 80000/345 = 231.88 -> 232 -> D6 + D6 at 12.5 cm (253.6 -> 254)
//   Tud = 254·345 = 87630 N -> 87.630 kN, ratio 80000/87630 = 0.913
TEST(LimitStatePullOut, RequiredAreaCapacityAndRatioOfEachState) {
    for (auto [kbn, gi, kei1, kei2, tud, hi, as] :
         {std::tuple{1, 1.1, 10, 0, 89.386, 0.984, 2.81}, {3, 1.0, 6, 6, 87.630, 0.913, 2.32}}) {
        auto d = partitions(kbn);
        ScriptedPrompt prompt;
        ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{43, 0}, prompt),
                  BarCalc::Done);
        const auto& r = d->NukedashiKajuu(1);
        EXPECT_DOUBLE_EQ(r.Gi, gi) << kbn;
        EXPECT_DOUBLE_EQ(r.Gb, gi) << kbn;
        EXPECT_DOUBLE_EQ(r.HitsuyouAs, as) << kbn;
        EXPECT_DOUBLE_EQ(r.Tud, tud) << kbn;
        EXPECT_DOUBLE_EQ(r.Hi, hi) << kbn;
        // The horizontal bars carry the pull-out at every point.
        for (int p = 1; p <= 7; ++p) {
            EXPECT_EQ(d->HaikinKei(p, 2, 43, 0), kei1) << kbn << " " << p;
            EXPECT_EQ(d->HaikinKei2(p, 2, 43, 0), kei2) << kbn << " " << p;
        }
    }
}

// The vertical bars with the bond part at the slab only (NukedashiHani 1):
// point 1 carries the pull-out, the other points only their moments (none
// here: D6); with the whole partition wall (2) every point does.
TEST(LimitStatePullOut, VerticalBarsCarryThePullOutAtThePointsOfItsRange) {
    auto d = partitions(1);
    ScriptedPrompt prompt;
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{44, 0}, prompt),
              BarCalc::Done);
    EXPECT_EQ(d->HaikinKei(1, 1, 44, 0), 10);
    EXPECT_EQ(d->HaikinKei(2, 1, 44, 0), 6);
    // Get_Mud1: at point 2 the pull-out ratio of D6 (80000·1.1/(127·345/1.1)
    // = 2.21) is not judged; at point 1 it is; on location 43 everywhere.
    EXPECT_EQ(Get_Mud1(*d, data::RebarCell{2, 1, 44, 0}, 6, 0), CellCheck::Satisfied);
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(2).Hi, 2.209);
    EXPECT_EQ(Get_Mud1(*d, data::RebarCell{1, 1, 44, 0}, 6, 0), CellCheck::NotSatisfied);
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{43, 0}, prompt),
              BarCalc::Done);
    EXPECT_EQ(Get_Mud1(*d, data::RebarCell{2, 1, 43, 0}, 6, 0), CellCheck::NotSatisfied);
    EXPECT_EQ(Get_Mud1(*d, data::RebarCell{2, 1, 43, 0}, 10, 0), CellCheck::Satisfied);

    d->NukedashiHani = 2;
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{44, 0}, prompt),
              BarCalc::Done);
    EXPECT_EQ(d->HaikinKei(2, 1, 44, 0), 10);
    EXPECT_EQ(Get_Mud1(*d, data::RebarCell{2, 1, 44, 0}, 6, 0), CellCheck::NotSatisfied);
}

// The example of the check: 10.0 cm2 per metre, γs 1.0, f'yk 345, γb 1.15,
// T = 100 kN/m, γi 1.1: fyd = 345.0, C = 100·10·345/1.15 = 300000 N,
// Tud = 300.00 kN, ratio 1000·100·1.1/300000 = 0.367.
TEST(LimitStatePullOut, CapacityOfOneCellsArea) {
    auto d = lsCaisson();
    auto& r = d->NukedashiKajuu(3);
    r.Td = 100.0;
    r.Gi = 1.1;
    r.Gb = 1.15;
    r.HitsuyouAs = 4.56;
    Set_NukedashiAs(*d, 45, 10.0);
    EXPECT_DOUBLE_EQ(r.Tud, 300.0);
    EXPECT_DOUBLE_EQ(r.Hi, 0.367);
    EXPECT_DOUBLE_EQ(r.HitsuyouAs, 4.56);
    EXPECT_THROW(Set_NukedashiAs(*d, 45, 0.0), RuntimeError);
}

std::vector<std::string> writeSection(data::DesignData& d, const std::filesystem::path& dir) {
    FixedClock clock({2026, 1, 2, 3, 4, 5});
    data::ReportFile report(dir, "K4.pdt", "部材の設計", clock);
    Out_Nukedashi(d, report);
    report.close();
    auto lines = readTextLines(dir / "K4.pdt");
    lines.erase(lines.begin(), lines.begin() + 2);  // title and date
    return lines;
}

// The section of the walls normal to the face line (two rooms along it, one
// across): the horizontal bars D10 everywhere (2.85 cm2), the vertical bars
// D10 at point 1; capacity C = 100·2.85·345/1.1 = 89386.4 N, ratio 0.984.
// An edit that puts 5.07 cm2 of D13 + D13 with a double pitch at point 3 of
// the vertical bars counts only when the pull-out acts on the whole wall:
// C = 100·5.07·345/1.1 = 159013.6 N, Tud 159.014, ratio 88000/159013.6 = 0.553.
TEST(LimitStatePullOut, ReportSectionOfTheWallsThatExist) {
    auto d = partitions(1);
    ASSERT_NO_FATAL_FAILURE(chooseWallBars(*d));
    d->TekkinAs(3, 2, 44, 0) = 5.07;
    d->HaikinKei(3, 2, 44, 0) = 13;
    d->HaikinKei2(3, 2, 44, 0) = 13;
    d->HaikinFlag(3, 2, 44, 0) = 2;
    zuv::test::TempDir dir;
    const std::vector<std::string> row = {"01     80.00", "02  1.10",     "03  1.10",
                                          "04   2.81",    "05  D10",      "06  25.0",
                                          "07   2.85",    "08    89.386", "09  0.98"};
    std::vector<std::string> expected = {"$1  4行.pfm",
                                         "00   隔壁の抜け出し荷重に対する検討",
                                         "01    抜け出し荷重に対しては終局限界状態について検討する",
                                         "$0  1行.pfm",
                                         "00   法線直角方向隔壁",
                                         "$H  G抜出H.pfm",
                                         "$0  G抜出H.pfm",
                                         "$0  G抜出.pfm",
                                         "00  水平鉄筋"};
    expected.insert(expected.end(), row.begin(), row.end());
    expected.push_back("$0  G抜出.pfm");
    expected.push_back("00  鉛直鉄筋");
    expected.insert(expected.end(), row.begin(), row.end());
    expected.push_back("$H");
    expected.push_back("$0  1行.pfm");
    EXPECT_EQ(writeSection(*d, dir.path()), expected);

    // On the whole wall every point carries the pull-out (D10, ratio 0.984),
    // and the edit above gives the largest bars.
    d->NukedashiHani = 2;
    ScriptedPrompt prompt;
    ASSERT_EQ(Cal_TekkinSyuukyoku(*d, CalcKind::Automatic, data::RebarLocation{44, 0}, prompt),
              BarCalc::Done);
    d->TekkinAs(3, 2, 44, 0) = 5.07;
    d->HaikinKei(3, 2, 44, 0) = 13;
    d->HaikinKei2(3, 2, 44, 0) = 13;
    d->HaikinFlag(3, 2, 44, 0) = 2;
    const auto lines = writeSection(*d, dir.path());
    const std::vector<std::string> vertical(lines.begin() + 20, lines.begin() + 29);
    EXPECT_EQ(vertical, (std::vector<std::string>{"01     80.00", "02  1.10", "03  1.10",
                                                  "04   2.81", "05  D13,D13", "06  25.0",
                                                  "07   5.07", "08   159.014", "09  0.55"}));
    EXPECT_DOUBLE_EQ(d->NukedashiKajuu(2).Hi, 0.553);
}

// An edit that puts D6 alone (4 bars of 31.67 mm2 at 25 cm: 1.27 cm2) at
// point 3, line Ⅱ of the horizontal bars, on which the pull-out acts
// everywhere: C = 100·1.27·345/1.1 = 39831.8 N, Tud 39.832. The wall fails
// there, and the row of the horizontal bars shows that cell, not the
// passing ratio of D10 (0.984 for T = 80). A ratio just over 1 takes the
// next figure above 1.00.
TEST(LimitStatePullOut, ReportRowShowsTheCellThatFailsThePullOut) {
    struct Case {
        double T;
        const char* t;
        const char* hi;
    };
    const Case cases[] = {
        // 80000·1.1/39831.8 = 2.2093 -> 2.209
        {80.0, "01     80.00", "09  2.21"},
        // 36300·1.1/39831.8 = 1.0025 -> 1.002, over 1: not "1.00"
        {36.3, "01     36.30", "09  1.01"},
    };
    auto d = partitions(1);
    ASSERT_NO_FATAL_FAILURE(chooseWallBars(*d));
    d->TekkinAs(3, 2, 43, 0) = 1.27;
    d->HaikinKei(3, 2, 43, 0) = 6;
    d->HaikinKei2(3, 2, 43, 0) = 0;
    zuv::test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        d->NukedashiKajuu(1).Td = c.T;
        const auto lines = writeSection(*d, dir.path());
        ASSERT_GE(lines.size(), 18u);
        const std::vector<std::string> horizontal(lines.begin() + 9, lines.begin() + 18);
        EXPECT_EQ(horizontal,
                  (std::vector<std::string>{c.t, "02  1.10", "03  1.10", "04   2.81", "05  D6",
                                            "06  25.0", "07   1.27", "08    39.832", c.hi}));
    }
}

TEST(LimitStatePullOut, NothingWithoutPartitionWalls) {
    auto d = partitions(1);
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = 1;
    zuv::test::TempDir dir;
    EXPECT_TRUE(writeSection(*d, dir.path()).empty());
    // The walls parallel to the face line alone.
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 3;
    d->NukedashiKajuu(3).Gb = d->NukedashiKajuu(4).Gb = 1.1;
    for (int loc : {45, 46})
        for (int p = 1; p <= 7; ++p)
            for (int l = 1; l <= 3; ++l) {
                d->TekkinAs(p, l, loc, 0) = 2.85;
                d->HaikinKei(p, l, loc, 0) = 10;
            }
    const auto lines = writeSection(*d, dir.path());
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[4], "00   法線平行方向隔壁");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  G抜出.pfm"), 2);
}

}  // namespace
}  // namespace zuv::design
