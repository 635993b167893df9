#include "ui/platform/twips.h"

#include <gtest/gtest.h>

namespace zuv::ui {
namespace {

// 15 twips to a pixel: n twips are n/15 px, rounded to the nearest pixel.
TEST(Twips, ConvertsToNearestPixel) {
    struct Case {
        int twips, px;
    } cases[] = {
        {0, 0},       {7, 0},     // 0.47 px
        {8, 1},                   // 0.53 px
        {15, 1},      {195, 13},  // the cell editor's height
        {240, 16},                // one grid row
        {500, 33},                // 33.3 px: the layer grid's header row
        {11835, 789},             // the layer grid's width
        {-8, -1},     {-7, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(twipsToPx(c.twips), c.px) << c.twips;
}

TEST(Twips, RectanglesKeepTouchingEdges) {
    // Two boxes side by side in twips, 1320 + 915 = 2235: the first ends
    // where the second begins on the screen too (149 px), although each
    // width alone would round on its own.
    const QRect a = twipsToPx(TwipsRect{1320, 210, 915, 270});
    const QRect b = twipsToPx(TwipsRect{2235, 210, 915, 270});
    EXPECT_EQ(a.left(), 88);               // 1320 / 15
    EXPECT_EQ(a.left() + a.width(), 149);  // 2235 / 15 = 149
    EXPECT_EQ(b.left(), a.left() + a.width());
    EXPECT_EQ(a.top(), 14);     // 210 / 15
    EXPECT_EQ(a.height(), 18);  // 480 / 15 - 14
}

TEST(Twips, CentresWindowOnScreen) {
    // 800 x 600 on 1920 x 1080: left (1920 - 800) / 2 = 560, top 240.
    EXPECT_EQ(centredOn(QRect(0, 0, 1920, 1080), QSize(800, 600)), QRect(560, 240, 800, 600));
    // Odd remainder: (1366 - 800) / 2 = 283, (768 - 600) / 2 = 84.
    EXPECT_EQ(centredOn(QRect(0, 0, 1366, 768), QSize(800, 600)), QRect(283, 84, 800, 600));
}

}  // namespace
}  // namespace zuv::ui
