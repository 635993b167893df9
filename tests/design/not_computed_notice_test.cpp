// The one box a command of the window shows for what it met without area
// (bars whose pair the bar table lacks): the system's first words, the
// places named as the run's notice names them, and what to do. The places
// and counts below are worked from the cells given, the names from the
// sample's own wall names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/codes.h"
#include "data/rebar_names.h"
#include "design/calc_driver.h"
#include "design/not_computed_notice.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

using data::RebarCell;

// The lines of a box's text (its line end is CR, as a message box takes it).
std::vector<std::string> boxLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        if (c != '\r') {
            line += c;
            continue;
        }
        lines.push_back(line);
        line.clear();
    }
    lines.push_back(line);
    return lines;
}

class BarsWithoutAreaNotice : public ::testing::Test {
  protected:
    void SetUp() override {
        d = zuv::test::openSample("breakwater.zuv", dir.path());
        ASSERT_TRUE(d);
        data::Set_HaikinName(*d);
    }
    zuv::test::TempDir dir;
    std::unique_ptr<data::DesignData> d;
};

// A footing face checked again in shear and two cells of the front wall's
// vertical inner bars (location 11), one of them met twice (a handler may
// check a face again after the shear dialog): the face by its side and
// face, the wall once with its two cells.
TEST_F(BarsWithoutAreaNotice, NamesEachPlaceOnceAndSaysWhatToDo) {
    BarsWithoutArea met;
    met.notChecked = {RebarCell{2, 1, 0, 0}, RebarCell{1, 2, 11, 0}, RebarCell{3, 2, 11, 0},
                      RebarCell{2, 1, 0, 0}, RebarCell{1, 2, 11, 0}};
    const PromptRequest box = barsWithoutAreaNotice(*d, met);
    EXPECT_EQ(box.icon, PromptIcon::Exclamation);
    EXPECT_EQ(box.buttons, PromptButtons::Ok);
    EXPECT_EQ(box.title, kAppTitle);
    EXPECT_EQ(boxLines(box.text),
              (std::vector<std::string>{
                  "鉄筋量を求められませんでした。",
                  "次の箇所の鉄筋は配筋テーブルにない組合せのため、照査を行えません（画面には"
                  "「---」と表示）。",
                  "  " + d->HaikinName(0) + " " + d->UmiRikuName(0) + " 下面",
                  "  " + d->HaikinName(11) + "（2点）", kNotComputedAdvice}));
}

// Bars chosen that the table lacks, not put in three cells of a column: the
// pair, the place with its count, and to choose a pair the table holds.
TEST_F(BarsWithoutAreaNotice, BarsNotPutNameThePairAndTheCells) {
    BarsWithoutArea met;
    met.chosen = "D25-D22";
    met.notApplied = {RebarCell{1, 1, 10, 0}, RebarCell{2, 1, 10, 0}, RebarCell{3, 1, 10, 0}};
    EXPECT_EQ(
        boxLines(barsWithoutAreaNotice(*d, met).text),
        (std::vector<std::string>{
            "鉄筋量を求められませんでした。",
            "D25-D22は配筋テーブルにない組合せのため、次の箇所には配筋していません（元の鉄筋の"
            "まま）。",
            "  " + d->HaikinName(10) + "（3点）",
            "配筋テーブルにある組合せの鉄筋を選んでください。"}));
}

// Bars put back by 戻す over a whole layer of every wall part and every room
// (26 locations after a change of the bar series): the first 20 named, then
// how many more, so that the box stays within a screen.
TEST_F(BarsWithoutAreaNotice, ManyPlacesNameTheFirstTwentyThenHowManyMore) {
    BarsWithoutArea met;
    std::vector<int> locations;
    for (int loc = 1; loc <= 32; loc += 4) locations.push_back(loc);   // 8 wall parts
    for (int loc = 51; loc <= 82; loc += 4) locations.push_back(loc);  // 8 rooms
    for (int loc = 52; loc <= 82; loc += 4) locations.push_back(loc);  // 8 rooms more
    for (int loc : {43, 45}) locations.push_back(loc);                 // the partitions
    ASSERT_EQ(locations.size(), 26u);
    for (int loc : locations)
        for (int p = 1; p <= 3; ++p) met.notChecked.push_back(RebarCell{p, 1, loc, 0});
    const std::vector<std::string> lines = boxLines(barsWithoutAreaNotice(*d, met).text);
    // The first words, the sentence, 20 places, "ほか", what to do.
    ASSERT_EQ(lines.size(), 24u);
    for (std::size_t i = 0; i < kNoticePlaces; ++i)
        EXPECT_EQ(lines[2 + i], "  " + d->HaikinName(locations[i]) + "（3点）") << i;
    EXPECT_EQ(lines[22], "  ほか 6 か所");
    EXPECT_EQ(lines[23], kNotComputedAdvice);
}

}  // namespace
}  // namespace zuv::design
