// The room plan and its marks as numbers: cell size and corner of the plan,
// the strokes of the plan and of the dimension marks, worked out by hand
// from the picture size 8670 x 5910 twips (578 x 394 pixels).
#include <gtest/gtest.h>

#include "ui/input_pages/page_kit.h"
#include "ui/input_pages/plan_sketch.h"

namespace zuv::ui::input_pages {
namespace {

constexpr double W = 8670, H = 5910;

TEST(PlanSketch, CellSizeAndCornerInWholeTwips) {
    struct Case {
        int nr, nc;
        double s, x0, y0;
    } cases[] = {
        // One room: 0.8 W = 6936, 0.8 H = 4728 -> s = 4728;
        // x0 = (8670 - 4728) / 2 = 1971, y0 = (5910 - 4728) / 2 = 591.
        {1, 1, 4728, 1971, 591},
        // a = 0.9 * 8670 / 4 = 1950.75 -> 1951, b = 0.9 * 5910 / 2 = 2659.5 -> 2660
        // (half to even); s = 1951; plan across 4 * 1951 - 3 * 97.55 = 7511.35,
        // x0 = 579.325 -> 579; down 2 * 1951 - 97.55 = 3804.45, y0 = 1052.775 -> 1053.
        {2, 4, 1951, 579, 1053},
        // Eight rows: b = 0.9 * 5910 / 8 = 664.875 -> 665, a = 0.9 * 8670 = 7803;
        // s = 665; plan down 7.65 s = 5087.25, y0 = 411.375 -> 411;
        // across 665, x0 = 4002.5 -> 4002 (half to even).
        {8, 1, 665, 4002, 411},
    };
    for (const Case& c : cases) {
        const PlanLayout p = planLayout(c.nr, c.nc, W, H, true);
        EXPECT_EQ(p.s, c.s) << c.nr << "x" << c.nc;
        EXPECT_EQ(p.x0, c.x0) << c.nr << "x" << c.nc;
        EXPECT_EQ(p.y0, c.y0) << c.nr << "x" << c.nc;
    }
}

TEST(PlanSketch, EightRoomsLieAtAPitchOfNineteenTwentiethsOfACell) {
    const PlanLayout p = planLayout(8, 1, W, H, false);
    // s = 0.9 * 5910 / 8 = 664.875; pitch 0.95 s = 631.63125.
    EXPECT_DOUBLE_EQ(p.s, 664.875);
    for (int i = 1; i < 8; ++i) EXPECT_NEAR(p.Y(i) - p.Y(i - 1), 631.63125, 1e-9);
    // The plan, 7.65 s long, is centred: y0 = (5910 - 5086.29375) / 2.
    EXPECT_NEAR(p.y0, 411.853125, 1e-9);
}

TEST(PlanSketch, PaintDrawsTheOutlineAndTwelveStrokesPerRoom) {
    const auto strokes = Pic3_Paint(2, 4, W, H);
    ASSERT_EQ(strokes.size(), 4u + 2 * 4 * 12);
    // Outline from (579, 1053) to (579 + 7511.35, 1053 + 3804.45).
    EXPECT_EQ(strokes[0].line, QLineF(579, 1053, 579 + 7511.35, 1053));
    EXPECT_EQ(strokes[0].color, QBColor(15));
    // Room (row 1, column 2): origin X = 579 + 2 * 1951 - 0.05 * 1951 * 2 = 4285.9
    // -> 4286, Y = 1053 + 1951 - 97.55 = 2906.45 -> 2906. Its polygon starts
    // at (X + 0.1 s, Y + 0.05 s) = (4481.1, 3003.55) and goes to
    // (X + 0.05 s, Y + 0.1 s) = (4383.55, 3101.1).
    const Stroke& first = strokes[4 + (1 * 4 + 2) * 12];
    EXPECT_NEAR(first.line.x1(), 4481.1, 1e-9);
    EXPECT_NEAR(first.line.y1(), 3003.55, 1e-9);
    EXPECT_NEAR(first.line.x2(), 4383.55, 1e-9);
    EXPECT_NEAR(first.line.y2(), 3101.1, 1e-9);
    EXPECT_EQ(first.style, Qt::SolidLine);
    // The four haunch toe lines are dotted.
    for (int k = 8; k < 12; ++k)
        EXPECT_EQ(strokes[4 + (1 * 4 + 2) * 12 + k].style, Qt::DotLine) << k;
    EXPECT_TRUE(Pic3_Paint(0, 3, W, H).empty());  // no room count: nothing drawn
}

TEST(PlanSketch, RoomWidthMarksByBox) {
    struct Case {
        int nr, nc;
        RoomWidthBox box;
        std::size_t marks;
    } cases[] = {
        {3, 3, RoomWidthBox::EndAlong, 2},       // rows 0 and 2
        {1, 3, RoomWidthBox::EndAlong, 1},       // row 0 alone
        {3, 3, RoomWidthBox::CentralAlong, 1},   // row 1
        {2, 3, RoomWidthBox::CentralAlong, 0},   // none with two rooms
        {3, 1, RoomWidthBox::EndAcross, 1},      // column 0 alone
        {3, 8, RoomWidthBox::CentralAcross, 6},  // columns 1 to 6
    };
    for (const Case& c : cases) {
        const PlanLayout p = planLayout(c.nr, c.nc, W, H, false);
        EXPECT_EQ(roomWidthMarks(p, c.box).size(), 7 * c.marks) << c.nr << "x" << c.nc;
    }
    // The mark of row 2 of three: s = min(0.9 * 8670 / 3, 0.9 * 5910 / 3) =
    // 1773, x0 = (8670 - 5141.7) / 2 = 1764.15, Y = y0 + 2 * 0.95 s with
    // y0 = (5910 - 5141.7) / 2 = 384.15: Y = 3752.85. Its dimension line runs
    // at x0 - 0.05 s = 1675.5 from Y + 0.05 s = 3841.5 to Y + 0.95 s = 5437.2.
    const auto m = rowWidthMark(planLayout(3, 3, W, H, false), 2);
    EXPECT_NEAR(m[3].line.x1(), 1675.5, 1e-9);
    EXPECT_NEAR(m[3].line.y1(), 3841.5, 1e-9);
    EXPECT_NEAR(m[3].line.y2(), 5437.2, 1e-9);
    EXPECT_EQ(m[3].color, QBColor(14));
}

TEST(PlanSketch, ThicknessMarksOfWallsAndPartitions) {
    // Two rows, three columns: a = 0.9 * 8670 / 3 = 2601, b = 2659.5; s = 2601,
    // x0 = (8670 - 7542.9) / 2 = 563.55, y0 = (5910 - 5071.95) / 2 = 419.025.
    const PlanLayout p = planLayout(2, 3, W, H, false);
    ASSERT_DOUBLE_EQ(p.s, 2601);
    // Partitions: two across in each of the two rows, one down in each of the
    // three columns; six strokes per mark.
    EXPECT_EQ(thicknessMarks(p, ThicknessBox::Partitions).size(), 6u * (2 * 2 + 3));
    EXPECT_EQ(thicknessMarks(p, ThicknessBox::Haunch).size(), 6u * 4 * 6);
    EXPECT_EQ(thicknessMarks(p, ThicknessBox::SideWalls).size(), 6u * 2 * 3);
    // The back wall (line 3) in both rows: tips at x0 + 3 * 0.95 s = 7976.4
    // and 7976.4 + 0.05 s = 8106.45, at y = y0 + 0.5 s = 1719.525 in row 0.
    const auto back = thicknessMarks(p, ThicknessBox::BackWall);
    ASSERT_EQ(back.size(), 12u);
    EXPECT_NEAR(back[0].line.x2(), 7976.4, 1e-9);
    EXPECT_NEAR(back[0].line.y2(), 1719.525, 1e-9);
    EXPECT_NEAR(back[3].line.x2(), 8106.45, 1e-9);
    // Its shaft starts 0.0667 s before the first tip: 7976.4 - 173.4867.
    EXPECT_NEAR(back[0].line.x1(), 7976.4 - 0.0667 * 2601, 1e-9);
}

TEST(PressureSketch, PointsToScaleAgainstTheWall) {
    // Picture 3000 x 2000: the wall at x = 300 from y = 200 to 1800. Points
    // (elevation, pressure): (1.0, 0), (-3.0, 20), (-1.0, 10) drawn top down:
    // elevation 1.0 at y 200, -1.0 at 200 + 2/4 x 1600 = 1000, -3.0 at 1800;
    // pressure 10 at 300 + 10/20 x 2400 = 1500, 20 at 2700.
    const auto s = PressureSketch({{1.0, 0}, {-3.0, 20}, {-1.0, 10}}, 3000, 2000);
    ASSERT_EQ(s.size(), 1u + 3 + 2);
    EXPECT_EQ(s[0].line, QLineF(300, 200, 300, 1800));
    EXPECT_EQ(s[3].line, QLineF(300, 1000, 1500, 1000));   // level line of -1.0
    EXPECT_EQ(s[4].line, QLineF(1500, 1000, 2700, 1800));  // distribution -1.0 to -3.0
    EXPECT_EQ(s[4].color, QBColor(14));
    // A negative pressure puts the wall in the middle.
    const auto n = PressureSketch({{0, -5}, {-2, 5}}, 3000, 2000);
    EXPECT_EQ(n[0].line.x1(), 1500);
    EXPECT_EQ(n[1].line, QLineF(1500, 200, 300, 200));
    EXPECT_TRUE(PressureSketch({}, 3000, 2000).empty());
}

TEST(PageKit, NumbersInTheirPatterns) {
    struct Case {
        const char* text;
        const char* pattern;
        const char* shown;
    } cases[] = {
        {"12.3456", "0.000", "12.346"},  {"abc", "0.000", "0.000"}, {"-1.5", "0.000", "-1.500"},
        {"1.25m", "0.000", "1.250"},     {" 7", "0.0", "7.0"},      {"0.0035", "0.0000", "0.0035"},
        {"150", "0.00000", "150.00000"}, {"", "0.00", "0.00"},      {"2.675", "0.00", "2.68"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PatternText(BoxNumber(QString::fromUtf8(c.text)), c.pattern),
                  QString::fromUtf8(c.shown))
            << c.text;
    EXPECT_TRUE(IsBlankText(QStringLiteral("　")));
    EXPECT_FALSE(IsBlankText(QStringLiteral("  ")));
}

TEST(PageKit, TheInputErrorBoxOfThePages) {
    ScriptedPrompt prompt;
    InputError(prompt, "０以下の値は無効です！");
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "入力エラー");
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::Ok);
    EXPECT_EQ(prompt.asked[0].text, "０以下の値は無効です！");
}

}  // namespace
}  // namespace zuv::ui::input_pages
