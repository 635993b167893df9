// Bottom-slab moment summary: design moments of the room cells, the summary
// plan cells and the room figure. Moments in kN·m/m, two decimals.
#include "moments/slab_summary.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "moments/panel_moment.h"
#include "moments/summary_figure.h"
#include "platform/runtime_error.h"
#include "support/figure_reader.h"
#include "support/temp_dir.h"

namespace zuv::moments {

using namespace data::codes;

namespace {

using zuv::test::parseFigureFile;
using zuv::test::reportLines;
using zuv::test::TempDir;

struct PlanCall {
    int kbn, shitsu1, shitsu2, kentou, sou, joutai;
    std::string title;
};

class SlabSummary : public ::testing::Test {
  protected:
    void SetUp() override {
        d = data::makeDesignData();
        d->KetaMoment = KetaKbn::Two;
        d->Shitsusuu(ShitsusuuIchi::Heiko) = 3;
        d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 2;
        d->JoutaiHyoujiSw = JoutaiHyoujiKbn::Shinai;
        d->Kouzou = KouzouKbn::Bouhatei;
    }
    // Table k (1 upward, 2 downward, 3 floating) of room r (1..) in state and set.
    data::MomentTenRec& at(int room, int k, int state, int set, int p, int l) {
        return d->TeibanBanMoment(4 * (room - 1) + k, state, set).Ten(p, l);
    }
    void mx(int room, int k, int state, int set, int p, int l, double v, const std::string& label) {
        at(room, k, state, set, p, l).MX = v;
        at(room, k, state, set, p, l).Mei(1) = label;
    }
    void my(int room, int k, int state, int set, int p, int l, double v, const std::string& label) {
        at(room, k, state, set, p, l).MY = v;
        at(room, k, state, set, p, l).Mei(2) = label;
    }
    std::vector<std::string> run(int state, int houkou) {
        const TeibanSoukatsuResult m = Cal_TeibanMomentSoukatsu(*d, state, houkou);
        Set_TeibanMomentSoukatsu(*d, m);
        return reportLines(dir.path(), [&](data::ReportFile& rep) {
            Out_TeibanMomentSoukatsu(
                *d, rep, m, [&](data::DesignData&, data::ReportFile&, const TeibanAllZu& zu) {
                    calls.push_back({zu.kbn, zu.shitsu1, zu.shitsu2, zu.kentouHoukou, zu.sou,
                                     zu.joutai, zu.title});
                    return 1;
                });
        });
    }
    double md(int p, int l, int loc, int state, int set) {
        return *d->HaikinMoment(p, l, loc, state, set);
    }
    const std::string& label(int p, int l, int loc, int state, int set) {
        return d->HaikinMomentJoutai(p, l, loc, state, set);
    }
    TempDir dir;
    std::unique_ptr<data::DesignData> d;
    std::vector<PlanCall> calls;
};

TEST_F(SlabSummary, GoverningMomentOfEachCellWithItsLabel) {
    // Room A, point 3, line Ⅰ, MX: upward 5.2, downward -3.1, floating 7.0.
    mx(1, 1, 1, 0, 3, 1, 5.2, "上:上向き");
    mx(1, 2, 1, 0, 3, 1, -3.1, "下:下向き");
    mx(1, 3, 1, 0, 3, 1, 7.0, "浮:浮遊時");
    // Room B, point 1, line Ⅲ, MY: upward -4.0 and downward -4.0 (tie: upward
    // keeps it); no positive candidate.
    my(2, 1, 1, 0, 1, 3, -4.0, "上:上向き");
    my(2, 2, 1, 0, 1, 3, -4.0, "下:下向き");
    run(1, 0);
    // Room A owns 51..54: MX upper 51 / lower 52.
    EXPECT_DOUBLE_EQ(md(3, 1, 51, 1, 0), 7.0);
    EXPECT_EQ(label(3, 1, 51, 1, 0), "浮:浮遊時");
    EXPECT_DOUBLE_EQ(md(3, 1, 52, 1, 0), 3.1);
    EXPECT_EQ(label(3, 1, 52, 1, 0), "下:下向き");
    // Room B owns 55..58: MY upper 57 / lower 58.
    EXPECT_DOUBLE_EQ(md(1, 3, 58, 1, 0), 4.0);
    EXPECT_EQ(label(1, 3, 58, 1, 0), "上:上向き");
    EXPECT_DOUBLE_EQ(md(1, 3, 57, 1, 0), 0.0);
    EXPECT_EQ(label(1, 3, 57, 1, 0), "");
    // Every cell of the two rooms is set, the third location block is not.
    EXPECT_TRUE(d->HaikinMoment(5, 3, 58, 1, 0).has_value());
    EXPECT_FALSE(d->HaikinMoment(1, 1, 59, 1, 0).has_value());
}

TEST_F(SlabSummary, EarthquakeAndCompressionStatesIgnoreTheFloatingTable) {
    for (int state : {3, 4}) {
        mx(1, 1, state, 0, 3, 1, 5.2, "上:上向き");
        mx(1, 3, state, 0, 3, 1, 7.0, "浮:浮遊時");
        run(state, 0);
        EXPECT_DOUBLE_EQ(md(3, 1, 51, state, 0), 5.2) << state;
        EXPECT_EQ(label(3, 1, 51, state, 0), "上:上向き");
    }
}

TEST_F(SlabSummary, PlanCellsOnACommonWallKeepTheLargerRoomValue) {
    // Standard direction, layer 1 (MX upper) on the centre line (j = 3, line Ⅰ):
    // room A point 5 = 6.0, room B point 1 = 8.0; both lie on plan row k = 5.
    mx(1, 1, 1, 0, 5, 1, 6.0, "A:上");
    mx(2, 1, 1, 0, 1, 1, 8.0, "B:上");
    mx(2, 1, 1, 0, 5, 1, 2.5, "B:上");
    run(1, 0);
    const auto& S = d->TeibanSoukatsu;
    EXPECT_DOUBLE_EQ(S(3, 5, 1, 0).SoukatsuMoment(1), 8.0);
    EXPECT_EQ(S(3, 5, 1, 0).Txt1(1), "B:上");
    EXPECT_DOUBLE_EQ(S(3, 9, 1, 0).SoukatsuMoment(1), 2.5);
    // The other layers and the edge columns stay 0 there.
    EXPECT_DOUBLE_EQ(S(3, 5, 1, 0).SoukatsuMoment(3), 0.0);
    EXPECT_DOUBLE_EQ(S(1, 5, 1, 0).SoukatsuMoment(1), 0.0);

    // A later summary with smaller moments never lowers a plan cell.
    mx(2, 1, 1, 0, 1, 1, 1.0, "B:再");
    run(1, 0);
    EXPECT_DOUBLE_EQ(S(3, 5, 1, 0).SoukatsuMoment(1), 8.0);
    EXPECT_EQ(S(3, 5, 1, 0).Txt1(1), "B:上");
}

// The same rooms read from the result before anything is stored: the design
// moments of room A point 5 (6.0) and room B points 1 (8.0) and 5 (2.5) on
// line Ⅰ, MX upper (t = 1); the plan row k = 5 shared by both rooms takes the
// larger 8.0, row 9 room B's 2.5. A cell holding more already keeps it: row
// 1 holds 9.0 from an earlier summary, room A point 1 gives 4.0.
TEST_F(SlabSummary, ComputeGivesRoomMomentsAndRaisedCellsBeforeStoring) {
    mx(1, 1, 1, 0, 5, 1, 6.0, "A:上");
    mx(1, 1, 1, 0, 1, 1, 4.0, "A:上");
    mx(2, 1, 1, 0, 1, 1, 8.0, "B:上");
    mx(2, 1, 1, 0, 5, 1, 2.5, "B:上");
    d->TeibanSoukatsu(3, 1, 1, 0).SoukatsuMoment(1) = 9.0;
    d->TeibanSoukatsu(3, 1, 1, 0).Txt1(1) = "old";
    const TeibanSoukatsuResult m = Cal_TeibanMomentSoukatsu(*d, 1, 0);
    ASSERT_EQ(m.rooms.size(), 2u);
    EXPECT_DOUBLE_EQ(m.rooms[0][4][0][0].value, 6.0);
    EXPECT_EQ(m.rooms[0][4][0][0].label, "A:上");
    EXPECT_DOUBLE_EQ(m.rooms[1][0][0][0].value, 8.0);
    EXPECT_DOUBLE_EQ(m.rooms[1][0][0][1].value, 0.0);  // no negative candidate
    const auto cell = [&](int i, int j) -> const data::TeibanSoukatsuRec& {
        for (const auto& c : m.cells)
            if (c.i == i && c.j == j) return c.rec;
        ADD_FAILURE() << "no cell " << i << ", " << j;
        static const data::TeibanSoukatsuRec none{};
        return none;
    };
    EXPECT_DOUBLE_EQ(cell(3, 5).SoukatsuMoment(1), 8.0);
    EXPECT_EQ(cell(3, 5).Txt1(1), "B:上");
    EXPECT_DOUBLE_EQ(cell(3, 9).SoukatsuMoment(1), 2.5);
    EXPECT_DOUBLE_EQ(cell(3, 1).SoukatsuMoment(1), 9.0);
    EXPECT_EQ(cell(3, 1).Txt1(1), "old");
    EXPECT_FALSE(d->HaikinMoment(5, 1, 51, 1, 0).has_value());
    EXPECT_DOUBLE_EQ(d->TeibanSoukatsu(3, 5, 1, 0).SoukatsuMoment(1), 0.0);
    Set_TeibanMomentSoukatsu(*d, m);
    EXPECT_DOUBLE_EQ(md(5, 1, 51, 1, 0), 6.0);
    EXPECT_DOUBLE_EQ(d->TeibanSoukatsu(3, 5, 1, 0).SoukatsuMoment(1), 8.0);
}

TEST_F(SlabSummary, HeadDirectionSwapsLayersAndPatternBMirrorsRooms) {
    // Head direction, three rooms along the face line. Room 1, point 1, line Ⅲ
    // (j = 1), MX upper (t = 1) -> plan layer 3 (normal-parallel upper).
    mx(1, 1, 1, 1, 1, 3, 3.3, "r1");
    struct Case {
        int pattern, k;
    } cases[] = {
        {0, 1},   // pattern A: room 1 point 1 at k = 1
        {1, 13},  // pattern B: room 1 at the far end, point 1 at k = 4·(3 - 1) + 5
    };
    for (const auto& c : cases) {
        d->TeitouPattern = static_cast<int16_t>(c.pattern);
        for (int k = 1; k <= 13; ++k)
            for (int j = 1; j <= 5; ++j) d->TeibanSoukatsu(k, j, 1, 1) = {};
        run(1, 1);
        EXPECT_DOUBLE_EQ(d->TeibanSoukatsu(c.k, 1, 1, 1).SoukatsuMoment(3), 3.3) << c.pattern;
        EXPECT_DOUBLE_EQ(d->TeibanSoukatsu(c.k, 1, 1, 1).SoukatsuMoment(1), 0.0);
    }
}

TEST_F(SlabSummary, FourPlansPerStateAndDirection) {
    run(2, 1);
    ASSERT_EQ(calls.size(), 4u);
    for (int layer = 1; layer <= 4; ++layer) {
        const auto& c = calls[static_cast<std::size_t>(layer - 1)];
        EXPECT_EQ(c.kbn, 2);
        EXPECT_EQ(c.shitsu1, 3);
        EXPECT_EQ(c.shitsu2, 2);
        EXPECT_EQ(c.kentou, 1);
        EXPECT_EQ(c.sou, layer);
        EXPECT_EQ(c.joutai, 2);
    }
    EXPECT_EQ(calls[0].title, "法平方向の検討－法直方向上側(MY)");
    EXPECT_EQ(calls[3].title, "法平方向の検討－法平方向下側(MX)");
    calls.clear();
    run(1, 0);
    EXPECT_EQ(calls[0].kbn, 1);
    EXPECT_EQ(calls[2].title, "法直方向の検討－法平方向上側(MY)");
}

TEST_F(SlabSummary, RoomFigureShowsUpperPositiveAndLowerNegativeWithLabels) {
    d->JoutaiHyoujiSw = JoutaiHyoujiKbn::Suru;
    d->Kouzou = KouzouKbn::Keisengan;
    d->JoujiName = "永続";
    d->TeibanKajuuSaiyou = KajuuSaiyouKbn::GoukeiMax;
    for (int j = 1; j <= 6; ++j) d->TeibanJoutaiName(j) = "S" + std::to_string(j);
    // Room A, point 5, line Ⅰ: MX upper 7.0 (floating), MY lower -2.25.
    mx(1, 3, 1, 0, 5, 1, 7.0, "浮:浮遊時");
    my(1, 2, 1, 0, 5, 1, -2.25, "下向きの長い名前:x");
    auto lines = run(1, 0);
    EXPECT_EQ(lines[0], "$1  5行.pfm          K底版A終.pzk");
    EXPECT_EQ(lines[1], "01    永続 底版A室曲げモーメントの総括");
    EXPECT_EQ(lines[2], "02      上(左)側：＋のモーメント");
    EXPECT_EQ(lines[4], "$0  9行.pfm");
    EXPECT_EQ(lines[5], "00            浮：浮遊時");
    EXPECT_EQ(lines[8], "03            S1");
    EXPECT_EQ(lines[12], "07            ");  // no calm-state names

    auto fig = parseFigureFile(dir / "K底版A終.pzk");
    EXPECT_EQ(fig.title, "K底版A終.pzk  モーメントの総括");
    EXPECT_EQ(fig.size, "46 33");
    EXPECT_EQ(fig.count('Q'), 16u);  // 4 rows x 4 boxes
    // Point 5 (row 0), column 3 (line Ⅰ of the MX half), g = 1:
    // x = 500·3 + 430 + 70 = 2000, y = 1010, turned; its label 70 to the left.
    const auto* v = fig.text("     7.00 ");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->tokens, (std::vector<long>{2000, 1010, 70, 70, 90, 3}));
    const auto* l = fig.text("       浮");  // 2 bytes -> 7 blanks in front
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->tokens[0], 1930);
    // Column 2 (line Ⅰ of the MY half), g = 2: (1325, 730 + 140), minus sign;
    // the label part has 16 bytes and is printed unpadded, 70 below.
    const auto* w = fig.text("    -2.25 ");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->tokens, (std::vector<long>{1325, 870, 70, 70, 0, 3}));
    const auto* w2 = fig.text("下向きの長い名前");
    ASSERT_NE(w2, nullptr);
    EXPECT_EQ(w2->tokens[1], 940);
    // A label without ":" shows as nine blanks (room A, point 4, MX upper).
    mx(1, 1, 1, 0, 4, 1, 1.5, "nocolon");
    run(1, 0);
    fig = parseFigureFile(dir / "K底版A終.pzk");
    EXPECT_NE(fig.text("         "), nullptr);
    // Column names at y = 3100, point numbers 5..1 at x = 200.
    EXPECT_EQ(fig.text("5")->tokens, (std::vector<long>{200, 850, 95, 95, 0, 3}));
}

TEST_F(SlabSummary, RoomFigureNamesOfHeadDirectionAndStates) {
    run(4, 1);
    for (int room = 1; room <= 3; ++room)
        EXPECT_TRUE(std::filesystem::exists(dir / ("K底版" + std::to_string(room) + "使AO.pzk")));
    EXPECT_FALSE(std::filesystem::exists(dir / "K底版4使AO.pzk"));
}

}  // namespace
}  // namespace zuv::moments

namespace zuv::moments {
namespace {

// The fixed tables of the summaries are read checked: a layer, column or
// edge-ratio index outside its table is the system's subscript error, which
// the calculation command reports, not a library exception it cannot catch.
TEST(SummaryTables, AnIndexOutsideAFixedTableIsTheSubscriptError) {
    EXPECT_EQ(teibanSummaryPlanTitle(1, 0), "法直方向の検討－法直方向上側(MX)");
    EXPECT_EQ(teibanSummaryPlanTitle(4, 1), "法平方向の検討－法平方向下側(MX)");
    EXPECT_EQ(summaryColumnLine(0), 3);  // Ⅲ Ⅱ Ⅰ Ⅰ Ⅱ Ⅲ
    EXPECT_EQ(summaryColumnLine(5), 3);
    EXPECT_DOUBLE_EQ(lambdaListValue(5), 1.0);
    const std::function<void()> outside[] = {
        [] { teibanSummaryPlanTitle(0, 0); }, [] { teibanSummaryPlanTitle(5, 1); },
        [] { summaryColumnLine(6); },         [] { summaryColumnLine(-1); },
        [] { lambdaListValue(22); },
    };
    for (const auto& f : outside) {
        try {
            f();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) { EXPECT_EQ(e.kind(), ErrorKind::SubscriptOutOfRange); }
    }
}

}  // namespace
}  // namespace zuv::moments
