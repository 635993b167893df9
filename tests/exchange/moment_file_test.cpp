// The moment CSVs: layout, round trip, the wall a location number names,
// valid flags, magnitudes, refused and damaged files.
#include "exchange/moment_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "data/room_layout.h"
#include "exchange_support.h"
#include "platform/runtime_error.h"

namespace zuv::test {

using namespace data::codes;

namespace {

using data::DesignData;
using exchange::Read_MomentFileSokuheki;
using exchange::Read_MomentFileTeiban;
using exchange::Write_MomentFileSokuheki;
using exchange::Write_MomentFileTeiban;

// The side-wall locations of the file: horizontal bars (MY) and vertical bars (MX).
const std::set<int> kWallMY = {1, 2, 5, 6, 9, 10, 17, 18};
const std::set<int> kWallMX = {3, 4, 7, 8, 11, 12, 19, 20};

// Fills the moments a file carries with distinct magnitudes and state names,
// in the form a file read back leaves them: the primed lines exist only for
// the horizontal bars above point 1 (at point 1 they repeat lines Ⅰ and Ⅲ
// without a name), the vertical bars have none (0).
void fillSideWalls(DesignData& d, int states) {
    int n = 1;
    const int last = d.MomentBunkatsu + 1;
    for (int s = 1; s <= states; ++s)
        for (int m = 1; m <= 20; ++m) {
            if (!kWallMY.count(m) && !kWallMX.count(m)) continue;
            for (int p = 1; p <= last; ++p) {
                for (int line = 1; line <= 3; ++line) {
                    d.HaikinMoment(p, line, m, s, 0) = sample(7919 * n++ % 100003);
                    d.HaikinMomentJoutai(p, line, m, s, 0) = "状態" + std::to_string(n);
                }
                for (int line = 4; line <= 5; ++line) {
                    if (p == 1) {
                        d.HaikinMoment(p, line, m, s, 0) =
                            d.HaikinMoment(p, line == 4 ? 1 : 3, m, s, 0);
                    } else if (kWallMY.count(m)) {
                        d.HaikinMoment(p, line, m, s, 0) = sample(7919 * n++ % 100003);
                        d.HaikinMomentJoutai(p, line, m, s, 0) = "状態" + std::to_string(n);
                    } else {
                        d.HaikinMoment(p, line, m, s, 0) = 0.0;
                    }
                }
            }
        }
}

void fillSlab(DesignData& d, int states) {
    int n = 1;
    for (int s = 1; s <= states; ++s)
        for (int m = 51; m <= 50 + 4 * d.Shitsusuu(ShitsusuuIchi::Chokkaku); ++m)
            for (int p = 1; p <= 5; ++p)
                for (int line = 1; line <= 3; ++line) {
                    d.HaikinMoment(p, line, m, s, 0) = sample(104729 * n++ % 100003);
                    d.HaikinMomentJoutai(p, line, m, s, 0) = "S" + std::to_string(n);
                }
}

bool sameMoments(const DesignData& a, const DesignData& b) {
    return a.HaikinMoment == b.HaikinMoment && a.HaikinMomentJoutai == b.HaikinMomentJoutai;
}

struct SideCase {
    int kouzou, method, divisions;
};
class MomentFileSideRoundTrip : public ::testing::TestWithParam<SideCase> {};

TEST_P(MomentFileSideRoundTrip, GivesTheMomentsBack) {
    const auto c = GetParam();
    TempDir t;
    auto d1 = caisson(2, 2);
    d1->Kouzou = static_cast<int16_t>(c.kouzou);
    d1->SekkeiHouhou = static_cast<int16_t>(c.method);
    d1->MomentBunkatsu = static_cast<int16_t>(c.divisions);
    fillSideWalls(*d1, c.method + 1);
    Write_MomentFileSokuheki(*d1, t / "dataMoSoku.csv", c.method);

    auto d2 = caisson(2, 2);
    d2->Kouzou = d1->Kouzou;
    d2->SekkeiHouhou = d1->SekkeiHouhou;
    d2->MomentBunkatsu = d1->MomentBunkatsu;
    ScriptedPrompt prompt;
    EXPECT_TRUE(Read_MomentFileSokuheki(*d2, t / "dataMoSoku.csv", prompt));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "モーメントファイル(側壁)を読み込みますか？");
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::OkCancel);
    EXPECT_TRUE(sameMoments(*d1, *d2));
}

INSTANTIATE_TEST_SUITE_P(Cases, MomentFileSideRoundTrip,
                         ::testing::Values(SideCase{1, 0, 8}, SideCase{1, 1, 6}, SideCase{2, 1, 8},
                                           SideCase{2, 0, 6}));

TEST(MomentFile, SlabRoundTrip) {
    for (int method : {0, 1}) {
        TempDir t;
        auto d1 = caisson(3, 1);
        d1->SekkeiHouhou = static_cast<int16_t>(method);
        fillSlab(*d1, method + 1);
        Write_MomentFileTeiban(*d1, t / "MoTei.csv", method);
        auto d2 = caisson(3, 1);
        d2->SekkeiHouhou = static_cast<int16_t>(method);
        ScriptedPrompt prompt;
        EXPECT_TRUE(Read_MomentFileTeiban(*d2, t / "MoTei.csv", prompt));
        EXPECT_EQ(prompt.asked.at(0).text, "モーメントファイル(底版)を読み込みますか？");
        EXPECT_TRUE(sameMoments(*d1, *d2)) << "method " << method;
    }
}

TEST(MomentFile, SideWallLayout) {
    // Breakwater, allowable-stress method, 6 divisions: one block 許容, four
    // walls of 7 points; each wall has 6 x 4 + 2 value records after its six
    // head records.
    TempDir t;
    auto d = caisson(1, 1);
    d->Kouzou = KouzouKbn::Bouhatei;
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    d->MomentBunkatsu = BunkatsuSuu::Six;
    Write_MomentFileSokuheki(*d, t / "MoSoku.csv", 0);
    const auto r = fileRecords(t / "MoSoku.csv");
    ASSERT_EQ(r.size(), 3u + 4 * (6 + 26));
    EXPECT_EQ(r[0][0], "モーメントインポートファイル側壁");
    EXPECT_EQ(r[0][2], "2");
    EXPECT_EQ(r[1], std::vector<std::string>{"0"});
    EXPECT_EQ(r[2], std::vector<std::string>{"許容"});
    // Wall labels and the location numbers of their members (MY upper, MX
    // upper, MY lower, MX lower) by the current rebar-location numbering.
    struct Wall {
        const char* label;
        const char *myU, *mxU, *myL, *mxL;
    };
    const std::vector<Wall> walls = {{"法線直角方向側壁港外側", "1", "3", "2", "4"},
                                     {"法線直角方向側壁港内側", "5", "7", "6", "8"},
                                     {"法線平行方向側壁港外側", "9", "11", "10", "12"},
                                     {"法線平行方向側壁港内側", "17", "19", "18", "20"}};
    for (std::size_t w = 0; w < walls.size(); ++w) {
        const std::size_t at = 3 + w * 32;
        EXPECT_EQ(r[at][0], walls[w].label);
        EXPECT_EQ(r[at + 2][0], "上段(+)");
        EXPECT_EQ(r[at + 2][1], walls[w].myU);
        EXPECT_EQ(r[at + 2][8], walls[w].mxU);
        EXPECT_EQ(r[at + 3][0], "下段(-)");
        EXPECT_EQ(r[at + 3][1], walls[w].myL);
        EXPECT_EQ(r[at + 3][8], walls[w].mxL);
        // Points 7 down to 2 with the primed records around the main ones, then point 1.
        EXPECT_EQ(r[at + 6][0], "7");
        EXPECT_EQ(r[at + 6][5], "");  // primed record: no Ⅱ value
        EXPECT_EQ(r[at + 7][7], "7");
        EXPECT_EQ(r[at + 6 + 24][0], "1");
        EXPECT_EQ(r[at + 6 + 25][7], "1");
    }
}

TEST(MomentFile, QuayWallLimitStateWritesTwoBlocks) {
    TempDir t;
    auto d = caisson(2, 1);
    d->HaikinMoment(9, 1, 1, 2, 0) = 4.5;
    d->HaikinMomentJoutai(9, 1, 1, 2, 0) = "使用";
    Write_MomentFileSokuheki(*d, t / "MoSoku.csv", 1);
    const auto r = fileRecords(t / "MoSoku.csv");
    // 8 divisions: 9 points, 8 x 4 + 2 value records per wall.
    const std::size_t block = 1 + 4 * (6 + 34);
    ASSERT_EQ(r.size(), 2 + 2 * block);
    EXPECT_EQ(r[2][0], "限界終局");
    EXPECT_EQ(r[2 + block][0], "限界使用");
    EXPECT_EQ(r[3][0], "法線直角方向側壁海側");
    EXPECT_EQ(r[3 + 40][0], "法線直角方向側壁陸側");
    // Serviceability block, wall 1, point 9 main upper record: Ⅰ of MY (location 1).
    const auto& main9 = r[2 + block + 1 + 6 + 1];
    EXPECT_EQ(main9[0], "9");
    EXPECT_EQ(main9[5], "4.5");
    EXPECT_EQ(main9[6], "使用");
    EXPECT_EQ(main9[1], "");  // an unset moment is an empty field
}

TEST(MomentFile, SlabLayoutNamesTheRoomsLocations) {
    TempDir t;
    auto d = caisson(2, 1);
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    Write_MomentFileTeiban(*d, t / "MoTei.csv", 0);
    const auto r = fileRecords(t / "MoTei.csv");
    ASSERT_EQ(r.size(), 3u + 2 * (6 + 10));
    EXPECT_EQ(r[0][0], "モーメントインポートファイル底版");
    EXPECT_EQ(r[3][0], "A室");
    EXPECT_EQ(r[5][1], "53");  // MY upper: normal-parallel upper bars
    EXPECT_EQ(r[5][8], "51");  // MX upper: normal-perpendicular upper bars
    EXPECT_EQ(r[6][1], "54");
    EXPECT_EQ(r[6][8], "52");
    EXPECT_EQ(r[19][0], "B室");
    EXPECT_EQ(r[21][1], "57");
    EXPECT_EQ(r[22][8], "56");
    EXPECT_EQ(r[9][0], "5");  // points 5 down to 1, upper then lower
    EXPECT_EQ(r[18][0], "1");
}

// Edits one field of the value record of a wall and point, and returns the lines.
std::vector<std::string> withField(std::vector<std::string> lines, std::size_t line,
                                   std::size_t field, const std::string& value) {
    auto f = exchange::splitRecordLine(lines[line]);
    f[field] = value;
    std::string out;
    for (std::size_t i = 0; i < f.size(); ++i) out += (i ? "," : "") + f[i];
    lines[line] = out;
    return lines;
}

TEST(MomentFile, EditedMomentLandsOnTheWallItNames) {
    // Quay wall, allowable stress, 8 divisions. The second group is the
    // perpendicular wall's landward part (locations 5 to 8): a moment edited
    // there must reach location 5, not the rear wall (17).
    TempDir t;
    auto d = caisson(1, 1);
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    fillSideWalls(*d, 1);
    Write_MomentFileSokuheki(*d, t / "dataMoSoku.csv", 0);
    auto lines = readTextLines(t / "dataMoSoku.csv");
    const std::size_t group2 = 3 + 40;
    ASSERT_EQ(exchange::splitRecordLine(lines[group2])[0], "法線直角方向側壁陸側");
    // Point 9: primed upper, main upper: field 5 is Ⅰ of the MY upper member.
    lines = withField(lines, group2 + 6 + 1, 5, "-35.2");
    writeCp932Lines(t / "dataMoSoku.csv", lines);

    const auto rear = d->HaikinMoment(9, 1, 17, 1, 0);
    ScriptedPrompt prompt;
    ASSERT_TRUE(Read_MomentFileSokuheki(*d, t / "dataMoSoku.csv", prompt));
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(9, 1, 5, 1, 0), 35.2);  // stored as a magnitude
    EXPECT_EQ(d->HaikinMoment(9, 1, 17, 1, 0), rear);
}

TEST(MomentFile, PointOneLineOneMakesItsPrimedLine) {
    TempDir t;
    auto d = caisson(1, 1);
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    Write_MomentFileSokuheki(*d, t / "MoSoku.csv", 0);
    auto lines = readTextLines(t / "MoSoku.csv");
    // Wall 1, point 1 main upper record (last two records of the wall):
    // Ⅰ of MY (field 5) and Ⅲ of MY (field 1).
    const std::size_t main1 = 3 + 40 - 2;
    lines = withField(lines, main1, 5, "-12");
    lines = withField(lines, main1, 1, "3.5");
    writeCp932Lines(t / "MoSoku.csv", lines);
    ScriptedPrompt prompt;
    ASSERT_TRUE(Read_MomentFileSokuheki(*d, t / "MoSoku.csv", prompt));
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 1, 1, 1, 0), 12.0);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 4, 1, 1, 0), 12.0);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 3, 1, 1, 0), 3.5);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 5, 1, 1, 0), 3.5);
    // Unset moments of the file's locations become 0.
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(5, 2, 20, 1, 0), 0.0);
}

TEST(MomentFile, InvalidHalfKeepsTheComputedMomentAsMagnitude) {
    TempDir t;
    auto d = caisson(2, 1);
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    Write_MomentFileTeiban(*d, t / "MoTei.csv", 0);
    auto lines = readTextLines(t / "MoTei.csv");
    lines = withField(lines, 5, 3, "0");    // MY upper (53) marked invalid
    lines = withField(lines, 9, 5, "44");   // its Ⅰ value at point 5: not taken
    lines = withField(lines, 9, 8, "-21");  // MX upper (51) Ⅰ at point 5: taken
    writeCp932Lines(t / "MoTei.csv", lines);
    d->HaikinMoment(5, 1, 53, 1, 0) = -7.0;  // the computed moment
    ScriptedPrompt prompt;
    ASSERT_TRUE(Read_MomentFileTeiban(*d, t / "MoTei.csv", prompt));
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(5, 1, 53, 1, 0), 7.0);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(5, 1, 51, 1, 0), 21.0);
}

TEST(MomentFile, HandMadeSlabFileReadsIntoItsFields) {
    // tests/fixtures/exchange/moment_slab_one_room.csv: one room, allowable
    // stress, typed as a spreadsheet saves it.
    auto d = caisson(1, 1);
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    ScriptedPrompt prompt;
    const auto path =
        std::filesystem::path(ZUV_FIXTURE_DIR) / "exchange" / "moment_slab_one_room.csv";
    ASSERT_TRUE(Read_MomentFileTeiban(*d, path, prompt));
    // Point 5 upper: MY (53) Ⅲ Ⅱ Ⅰ, MX (51) Ⅰ Ⅱ Ⅲ.
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(5, 3, 53, 1, 0), 10.5);
    EXPECT_EQ(d->HaikinMomentJoutai(5, 3, 53, 1, 0), "常時");
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(5, 1, 53, 1, 0), 6.0);
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(5, 3, 51, 1, 0), 7.25);
    // Point 1 lower: MY (54) Ⅱ typed negative, MX (52) Ⅲ.
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 2, 54, 1, 0), 18.0);
    EXPECT_EQ(d->HaikinMomentJoutai(1, 2, 54, 1, 0), "地震時");
    EXPECT_DOUBLE_EQ(*d->HaikinMoment(1, 3, 52, 1, 0), 2.5);
}

TEST(MomentFile, MissingFileOrCancelChangesNothing) {
    TempDir t;
    auto d = caisson(1, 1);
    fillSlab(*d, 2);
    Write_MomentFileTeiban(*d, t / "MoTei.csv", 1);
    auto other = caisson(1, 1);
    const auto before = copyOf(*other);
    ScriptedPrompt none;
    EXPECT_FALSE(Read_MomentFileTeiban(*other, t / "nothing.csv", none));
    EXPECT_TRUE(none.asked.empty());
    ScriptedPrompt cancel;
    cancel.push(PromptAnswer::Cancel);
    EXPECT_FALSE(Read_MomentFileTeiban(*other, t / "MoTei.csv", cancel));
    EXPECT_TRUE(*other == *before);
    // The name matches whatever the letter case on disk.
    ScriptedPrompt ok;
    EXPECT_TRUE(Read_MomentFileTeiban(*other, t / "motei.CSV", ok));
    EXPECT_TRUE(sameMoments(*other, *d));
}

// Both moment files beside a data file, the side walls' first: each found
// whatever its letter case and asked about; the folder read once for both
// while no question comes between the two looks.
TEST(MomentFiles, BothFilesBesideTheDataAreAskedAboutAndRead) {
    struct Case {
        const char* what;
        const char* soku;  // nullptr: none
        const char* tei;
        std::vector<std::string> questions;
    } cases[] = {
        {"both",
         "dataMoSoku.csv",
         "dataMoTei.csv",
         {"モーメントファイル(側壁)を読み込みますか？",
          "モーメントファイル(底版)を読み込みますか？"}},
        {"both in other letter cases",
         "DATAMOSOKU.CSV",
         "datamotei.csv",
         {"モーメントファイル(側壁)を読み込みますか？",
          "モーメントファイル(底版)を読み込みますか？"}},
        {"the slab's alone",
         nullptr,
         "dataMoTei.csv",
         {"モーメントファイル(底版)を読み込みますか？"}},
        {"the walls' alone",
         "dataMoSoku.csv",
         nullptr,
         {"モーメントファイル(側壁)を読み込みますか？"}},
        {"neither", nullptr, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir t;
        auto written = caisson(2, 2);
        written->SekkeiHouhou = 1;
        fillSideWalls(*written, 2);
        fillSlab(*written, 2);
        if (c.soku) Write_MomentFileSokuheki(*written, t / c.soku, 1);
        if (c.tei) Write_MomentFileTeiban(*written, t / c.tei, 1);
        auto d = caisson(2, 2);
        d->SekkeiHouhou = 1;
        const auto before = copyOf(*d);
        ScriptedPrompt prompt;
        exchange::Read_MomentFiles(*d, (t / "data").string(), prompt);
        std::vector<std::string> asked;
        for (const PromptRequest& q : prompt.asked) asked.push_back(q.text);
        EXPECT_EQ(asked, c.questions);
        // The moments of a file read are those written, of a file not there
        // those the data had.
        EXPECT_EQ(d->HaikinMoment(2, 1, 1, 1, 0),
                  (c.soku ? written : before)->HaikinMoment(2, 1, 1, 1, 0));
        EXPECT_EQ(d->HaikinMoment(2, 1, 51, 2, 0),
                  (c.tei ? written : before)->HaikinMoment(2, 1, 51, 2, 0));
    }
}

// A prompt that puts the question about the side walls' file to a person,
// who copies the slab's file beside the data before answering.
class CopyingWhileAsked : public ScriptedPrompt {
  public:
    CopyingWhileAsked(bool waits, std::function<void()> copy)
        : waits_(waits), copy_(std::move(copy)) {}
    PromptAnswer ask(const PromptRequest& request) override {
        if (copy_) std::exchange(copy_, nullptr)();
        return ScriptedPrompt::ask(request);
    }
    bool waitsForPerson() const override { return waits_; }

  private:
    bool waits_;
    std::function<void()> copy_;
};

// While a person is asked about the side walls' file the folder may change:
// the slab's file is looked for anew after the answer. A prompt that answers
// at once leaves no time for that: the one reading of the folder serves
// both files.
TEST(MomentFiles, TheFolderIsLookedAtAgainOnlyAfterAPersonWasAsked) {
    for (const bool waits : {true, false}) {
        SCOPED_TRACE(waits ? "a person answers" : "answered at once");
        TempDir t;
        auto written = caisson(2, 2);
        written->SekkeiHouhou = 1;
        fillSideWalls(*written, 2);
        fillSlab(*written, 2);
        Write_MomentFileSokuheki(*written, t / "dataMoSoku.csv", 1);
        Write_MomentFileTeiban(*written, t / "kept.csv", 1);
        auto d = caisson(2, 2);
        d->SekkeiHouhou = 1;
        CopyingWhileAsked prompt(
            waits, [&] { std::filesystem::copy_file(t / "kept.csv", t / "dataMoTei.csv"); });
        exchange::Read_MomentFiles(*d, (t / "data").string(), prompt);
        ASSERT_EQ(prompt.asked.size(), waits ? 2u : 1u);
        EXPECT_EQ(prompt.asked[0].text, "モーメントファイル(側壁)を読み込みますか？");
        if (waits) {
            EXPECT_EQ(prompt.asked[1].text, "モーメントファイル(底版)を読み込みますか？");
        }
        EXPECT_EQ(sameMoments(*d, *written), waits);
    }
}

TEST(MomentFile, RefusedFilesAreToldAndChangeNothing) {
    TempDir t;
    auto d = caisson(1, 1);
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    Write_MomentFileTeiban(*d, t / "MoTei.csv", 0);
    const auto good = readTextLines(t / "MoTei.csv");
    struct Case {
        std::vector<std::string> lines;
        int method;
        std::string message;
    };
    const std::vector<Case> cases = {
        {withField(good, 0, 2, "1"), 0,
         "以前のシステムで作成したモーメントファイルは読み込めません"},
        {withField(good, 0, 2, "3"), 0,
         "新しいシステムで作成したモーメントファイルは読み込めません"},
        {good, 1, "設計法が異なるため読み込めません"},
    };
    for (const auto& c : cases) {
        writeCp932Lines(t / "m.csv", c.lines);
        auto r = caisson(1, 1);
        r->SekkeiHouhou = static_cast<int16_t>(c.method);
        fillSlab(*r, 2);
        const auto before = copyOf(*r);
        ScriptedPrompt prompt;
        EXPECT_FALSE(Read_MomentFileTeiban(*r, t / "m.csv", prompt));
        ASSERT_EQ(prompt.asked.size(), 2u);
        EXPECT_NE(prompt.asked[1].text.find(c.message), std::string::npos) << prompt.asked[1].text;
        EXPECT_TRUE(*r == *before);
    }
}

// The slab file carries no room count: a file of other rooms than the data
// would put one caisson's moments on another. A file of more rooms is refused
// at the first line after the data's last room, one of fewer rooms where it
// ends; empty lines after the last room are what a spreadsheet leaves.
TEST(MomentFile, SlabFileOfOtherRoomsIsRefused) {
    struct Case {
        int fileRooms, dataRooms, method;
        bool blankTail;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {3, 2, 0, false, false}, {3, 2, 1, false, false}, {2, 3, 0, false, false},
        {2, 3, 1, false, false}, {2, 2, 0, true, true},   {2, 2, 1, true, true},
    };
    for (const auto& c : cases) {
        TempDir t;
        auto src = caisson(c.fileRooms, 1);
        src->SekkeiHouhou = static_cast<int16_t>(c.method);
        fillSlab(*src, c.method + 1);
        Write_MomentFileTeiban(*src, t / "MoTei.csv", c.method);
        auto lines = readTextLines(t / "MoTei.csv");
        if (c.blankTail) lines.insert(lines.end(), {"", ",,,,", ""});
        writeCp932Lines(t / "MoTei.csv", lines);

        auto d = caisson(c.dataRooms, 1);
        d->SekkeiHouhou = static_cast<int16_t>(c.method);
        const auto before = copyOf(*d);
        ScriptedPrompt prompt;
        const std::string what = std::to_string(c.fileRooms) + " rooms into " +
                                 std::to_string(c.dataRooms) + ", method " +
                                 std::to_string(c.method);
        if (c.accepted) {
            EXPECT_TRUE(Read_MomentFileTeiban(*d, t / "MoTei.csv", prompt)) << what;
            EXPECT_TRUE(sameMoments(*d, *src)) << what;
        } else {
            expectFileError([&] { Read_MomentFileTeiban(*d, t / "MoTei.csv", prompt); },
                            "MoTei.csv", "行目", what);
            EXPECT_TRUE(*d == *before) << what;
        }
    }
}

TEST(MomentFile, DamagedFilesStopWithTheLineAndChangeNothing) {
    TempDir t;
    auto src = caisson(1, 1);
    src->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    src->MomentBunkatsu = BunkatsuSuu::Eight;
    Write_MomentFileSokuheki(*src, t / "good.csv", 0);
    const auto good = readTextLines(t / "good.csv");
    struct Damage {
        const char* what;
        std::vector<std::string> lines;
        int divisions;
        std::string expect;
    };
    const std::vector<Damage> damages = {
        {"location outside 0..82", withField(good, 5, 1, "99"), 8, "6 行目"},
        {"location of the slab in the side-wall file", withField(good, 5, 8, "51"), 8, "6 行目"},
        {"text where a moment stands", withField(good, 10, 5, "abc"), 8, "11 行目"},
        // A finite Double, but beyond what a stored moment holds: it would
        // overflow when rounded to the moment unit.
        {"moment beyond a stored value", withField(good, 10, 5, "-1E+301"), 8, "11 行目"},
        // Read as -1.5 before, the 3 dropped.
        {"a moment going on after its closing quote", withField(good, 10, 5, "\"-1.5\"3"), 8,
         "11 行目: 文字列 \"-1.5\" の閉じる引用符の後に 3 が続いています"},
        {"file ends early", std::vector<std::string>(good.begin(), good.begin() + 30), 8,
         "30 行目"},
        {"eight-division file read with six divisions", good, 6, "10 行目"},
    };
    for (const auto& dmg : damages) {
        writeCp932Lines(t / "bad.csv", dmg.lines);
        auto d = caisson(1, 1);
        d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
        d->MomentBunkatsu = static_cast<int16_t>(dmg.divisions);
        fillSideWalls(*d, 1);
        const auto before = copyOf(*d);
        ScriptedPrompt prompt;
        expectFileError([&] { Read_MomentFileSokuheki(*d, t / "bad.csv", prompt); }, "bad.csv",
                        dmg.expect, dmg.what);
        EXPECT_TRUE(*d == *before) << dmg.what;
    }
}

// The lines of a file with `text` put before line `n` (1-based; one past the
// last line puts it at the end).
std::vector<std::string> withLineBefore(std::vector<std::string> lines, std::size_t n,
                                        const std::string& text) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(n - 1), text);
    return lines;
}

// A blank line, or an empty row of a spreadsheet (commas alone), inside a
// moment file was taken for the line it pushed down: in place of the method
// it read as method 0 and the file was refused as one of the other design
// method, or in place of the block name as a file of other members; in place
// of a heading the heading was read as a row, and the file was refused a
// line later for a number that is a heading's text, or for a grid point that
// does not match the divisions. It is refused naming its own line as a blank
// line. Empty lines after the last row are read, as before.
//
// The side-wall file of one room each way under the allowable-stress method
// with eight divisions: line 1 the title and version, 2 the method, 3 the
// block name, 4 the wall's name, 5 the column head of the halves, 6 and 7
// the halves, 8 and 9 the column heads of the moments, 10 on the rows of
// points 9 down to 1.
TEST(MomentFile, ABlankLineIsRefusedNamingItsLine) {
    TempDir t;
    auto src = caisson(1, 1);
    src->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    src->MomentBunkatsu = BunkatsuSuu::Eight;
    Write_MomentFileSokuheki(*src, t / "good.csv", 0);
    const auto good = readTextLines(t / "good.csv");
    const std::string emptyRow = ",,,,,,,,,,,,,,";
    struct Case {
        const char* what;
        std::size_t before;  // the line the blank line becomes
        std::string text;
    };
    const std::vector<Case> cases = {
        {"in place of the method", 2, ""},
        {"in place of the block name", 3, ""},
        {"in place of the wall's name", 4, ""},
        {"in place of a column head of the moments", 8, "  "},
        {"before the first row", 10, ""},
        {"an empty row of a spreadsheet between two rows", 12, emptyRow},
    };
    for (const Case& c : cases) {
        writeCp932Lines(t / "bad.csv", withLineBefore(good, c.before, c.text));
        auto d = caisson(1, 1);
        d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
        d->MomentBunkatsu = BunkatsuSuu::Eight;
        fillSideWalls(*d, 1);
        const auto before = copyOf(*d);
        ScriptedPrompt prompt;
        expectFileError([&] { Read_MomentFileSokuheki(*d, t / "bad.csv", prompt); }, "bad.csv",
                        std::to_string(c.before) + " 行目: 空行があります", c.what);
        EXPECT_TRUE(*d == *before) << c.what;
    }
    // After the last row: read.
    for (const std::string& text : {std::string(), emptyRow}) {
        writeCp932Lines(t / "tail.csv", withLineBefore(good, good.size() + 1, text));
        auto d = caisson(1, 1);
        d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
        d->MomentBunkatsu = BunkatsuSuu::Eight;
        ScriptedPrompt prompt;
        EXPECT_TRUE(Read_MomentFileSokuheki(*d, t / "tail.csv", prompt)) << "\"" << text << "\"";
    }
}

// The side-wall file of a quay wall with one room each way under the
// allowable-stress method with eight divisions (fillSideWalls, one block):
// line 1 the title, 2 the method, 3 the block name; each wall takes 40
// lines from line 4: its name, the column head of the halves, the upper
// halves (MY and MX) on its third line, the lower ones on its fourth, two
// column heads, then the rows of points 9 down to 1 (at each point above 1 a
// primed upper row, the main upper and lower rows, a primed lower row). The
// third wall (the front wall, locations 9 to 12) begins on line 84.
std::unique_ptr<DesignData> quayWallAllowable() {
    auto d = caisson(1, 1);
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    d->MomentBunkatsu = BunkatsuSuu::Eight;
    fillSideWalls(*d, 1);
    return d;
}

// A valid half names a location whose bars the member design of the data in
// use arranges, once in its block. The quay wall has no head-side parts, so
// locations 13 to 16 and 21 to 32 are no member of it: a moment given there
// was taken and reached no bars, while the wall the rows came from kept its
// computed moments. A location named twice had the later rows replace the
// earlier without a word.
// A side-wall file of the quay wall, the cause its refusal names.
struct RefusedFile {
    const char* what;
    std::vector<std::string> lines;
    std::string expect;
};

// Each file is refused by the reader naming it and the cause, and the data
// in use stay as they were.
void expectSideWallFilesRefused(const TempDir& t, const std::vector<RefusedFile>& cases) {
    for (const RefusedFile& c : cases) {
        writeCp932Lines(t / "bad.csv", c.lines);
        auto d = quayWallAllowable();
        const auto before = copyOf(*d);
        ScriptedPrompt prompt;
        expectFileError([&] { Read_MomentFileSokuheki(*d, t / "bad.csv", prompt); }, "bad.csv",
                        c.expect, c.what);
        EXPECT_TRUE(*d == *before) << c.what;
    }
}

TEST(MomentFile, AValidHalfNamesALocationOfTheDesignOnce) {
    TempDir t;
    const auto src = quayWallAllowable();
    Write_MomentFileSokuheki(*src, t / "good.csv", 0);
    const auto good = readTextLines(t / "good.csv");
    const std::size_t frontUpper = 83 + 2;  // 0-based index of line 86
    ASSERT_EQ(exchange::splitRecordLine(good[frontUpper])[1], "9");
    ASSERT_EQ(exchange::splitRecordLine(good[frontUpper])[8], "11");
    const std::vector<RefusedFile> cases = {
        {"front wall's MY upper half named 13, a head-side part the quay wall lacks",
         withField(good, frontUpper, 1, "13"), "86 行目: 部材番号 13 は"},
        {"front wall's MX upper half named 21", withField(good, frontUpper, 8, "21"),
         "86 行目: 部材番号 21 は"},
        {"front wall's MY upper half named 1, the first wall's",
         withField(good, frontUpper, 1, "1"),
         "86 行目: 部材番号 1 がこのブロックの有効な部材に二度あります"},
        {"MX upper half of the first wall named 1 beside its MY half", withField(good, 5, 8, "1"),
         "6 行目: 部材番号 1 がこのブロックの有効な部材に二度あります"},
    };
    expectSideWallFilesRefused(t, cases);

    // A half marked invalid is not taken, whatever location it names.
    {
        auto lines = withField(good, frontUpper, 1, "1");
        lines = withField(lines, frontUpper, 3, "0");
        writeCp932Lines(t / "invalid.csv", lines);
        auto d = quayWallAllowable();
        ScriptedPrompt prompt;
        EXPECT_TRUE(Read_MomentFileSokuheki(*d, t / "invalid.csv", prompt));
        EXPECT_EQ(d->HaikinMoment(9, 1, 1, 1, 0), src->HaikinMoment(9, 1, 1, 1, 0));
    }

    // A breakwater-head caisson whose head side has a wave height of its own has
    // head-side and trunk-side wall parts: the front wall's rows may be given
    // to its trunk-side part, location 13.
    {
        auto head = quayWallAllowable();
        head->Kouzou = KouzouKbn::Bouhatei;
        head->Teitou = TeitouKbn::Teitou;
        head->SekkeiHakou(0, 0) = 5.0;
        head->SekkeiHakou(0, 3) = 4.0;
        ASSERT_EQ(data::Get_ShitsuType(*head, data::TeitouHaatsu::Kouryo), ShitsuTypeKbn::Teitou11);
        writeCp932Lines(t / "head.csv", withField(good, frontUpper, 1, "13"));
        const auto front = head->HaikinMoment(9, 1, 9, 1, 0);
        ScriptedPrompt prompt;
        ASSERT_TRUE(Read_MomentFileSokuheki(*head, t / "head.csv", prompt));
        EXPECT_EQ(head->HaikinMoment(9, 1, 13, 1, 0), src->HaikinMoment(9, 1, 9, 1, 0));
        EXPECT_EQ(head->HaikinMoment(9, 1, 9, 1, 0), front);
    }
}

// A field the writer leaves empty is read by nothing: the Ⅱ head and the MX
// heads of a primed row (there is no Ⅱ’ line, and the vertical bars have no
// primed lines), and the blank fields after the valid flags of the halves.
// A moment typed there was dropped without a word; such a file is refused
// naming the line.
TEST(MomentFile, TextInAFieldNotReadIsRefused) {
    TempDir t;
    const auto src = quayWallAllowable();
    Write_MomentFileSokuheki(*src, t / "good.csv", 0);
    const auto good = readTextLines(t / "good.csv");
    // Line 10: the first wall's primed upper row of point 9 ("9",Ⅲ’,name,
    // "","",Ⅰ’,name, then empty fields up to "//").
    const auto primed = exchange::splitRecordLine(good[9]);
    ASSERT_EQ(primed[0], "9");
    ASSERT_EQ(primed[3], "");
    ASSERT_EQ(primed[7], "");
    const std::vector<RefusedFile> cases = {
        {"a moment under the Ⅱ head of a primed row", withField(good, 9, 3, "5.5"),
         "10 行目: 4 番目の項目"},
        {"a moment under the MX Ⅰ head of a primed row", withField(good, 9, 8, "5.5"),
         "10 行目: 9 番目の項目"},
        {"its state name under the MX Ⅲ head", withField(good, 9, 13, "常時"),
         "10 行目: 14 番目の項目"},
        {"text after the MY upper valid flag", withField(good, 5, 4, "x"), "6 行目: 5 番目の項目"},
        {"text after the MX lower valid flag", withField(good, 6, 13, "1"),
         "7 行目: 14 番目の項目"},
    };
    expectSideWallFilesRefused(t, cases);
}

}  // namespace
}  // namespace zuv::test
