// Where the texts of a figure stand: the box a text takes from its anchor and
// the rule that moves a text clear of those placed before it. The boxes are
// worked out by hand from the anchor, the text size and the code page 932
// byte length of the text (half the size a byte).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/text_placement.h"

namespace {

using zuv::figures::Away;
using zuv::figures::TextBoxOf;
using zuv::figures::TextRun;
using IntBox = TextBoxOf<int>;

void expectBox(const IntBox& got, const IntBox& want) {
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.right, want.right);
    EXPECT_EQ(got.top, want.top);
    EXPECT_EQ(got.bottom, want.bottom);
}

struct BoxCase {
    const char* text;
    int x, y, size;
    TextRun run;
    IntBox want;
};

TEST(TextPlacement, BoxOfATextFromItsAnchorSizeAndRun) {
    const BoxCase cases[] = {
        // "0.225": 5 bytes, 5 × 20 / 2 = 50 right of the anchor, 20 up.
        {"0.225", 100, 500, 20, TextRun::Across, {100, 150, 480, 500}},
        // "1室": 1 + 2 bytes (a full-width character takes two), 3 × 30 / 2 = 45.
        {"1室", 100, 500, 30, TextRun::Across, {100, 145, 470, 500}},
        // Upright: one size left of the anchor, running up 45 from it.
        {"1室", 100, 500, 30, TextRun::Upright, {70, 100, 455, 500}},
        // "ΔR": 2 + 1 bytes, 3 × 25 / 2 = 37.5; 100 - 37.5 = 62.5 rounds
        // half to even to 62, 1 + 37.5 = 38.5 to 38.
        {"ΔR", 0, 100, 25, TextRun::Upright, {-25, 0, 62, 100}},
        {"abc", 1, 100, 25, TextRun::Across, {1, 38, 75, 100}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.text);
        expectBox(zuv::figures::textBox(c.x, c.y, std::string(c.text), c.size, c.run), c.want);
    }
}

TEST(TextPlacement, PlanBoxesKeepTheHalfUnit) {
    // The plan keeps its boxes unrounded: "ΔR" of size 25 upright at
    // (0, 100) runs up 37.5 to 62.5.
    const TextBoxOf<double> b =
        zuv::figures::textBox(0.0, 100.0, std::string("ΔR"), 25.0, TextRun::Upright);
    EXPECT_DOUBLE_EQ(b.left, -25.0);
    EXPECT_DOUBLE_EQ(b.top, 62.5);
    EXPECT_DOUBLE_EQ(zuv::figures::textLength("ΔR", 25.0), 37.5);
}

struct ClearCase {
    const char* what;
    IntBox start;
    std::vector<IntBox> placed;
    Away side;
    int gap;
    IntBox want;
};

TEST(TextPlacement, MovesAlongItsAxisUntilItCoversNothingPlaced) {
    const ClearCase cases[] = {
        {"passes two neighbours in a row: 0..10 past 5..15 to 15..25, past 15..25 to 25..35",
         {0, 10, 0, 10},
         {{5, 15, 0, 10}, {15, 25, 0, 10}},
         Away::Right,
         0,
         {25, 35, 0, 10}},
        {"the same neighbours in the other order need a second pass and end in the same place",
         {0, 10, 0, 10},
         {{15, 25, 0, 10}, {5, 15, 0, 10}},
         Away::Right,
         0,
         {25, 35, 0, 10}},
        {"left, 3 clear: ends at 25 - 3 = 22",
         {20, 30, 0, 10},
         {{25, 40, 0, 10}},
         Away::Left,
         3,
         {12, 22, 0, 10}},
        {"down, 5 clear of a bottom at 30: top at 35",
         {0, 10, 0, 20},
         {{0, 10, 15, 30}},
         Away::Down,
         5,
         {0, 10, 35, 55}},
        {"up: bottom on the top at 10",
         {0, 10, 20, 40},
         {{0, 10, 10, 30}},
         Away::Up,
         0,
         {0, 10, -10, 10}},
        {"a shared edge is no cover",
         {0, 10, 0, 10},
         {{10, 20, 0, 10}},
         Away::Right,
         0,
         {0, 10, 0, 10}},
        {"a text on another line is no cover",
         {0, 10, 0, 10},
         {{5, 15, 20, 30}},
         Away::Right,
         0,
         {0, 10, 0, 10}},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.what);
        expectBox(zuv::figures::moveClear(c.start, c.placed, c.side, c.gap), c.want);
    }
}

struct LineCase {
    const char* what;
    IntBox start;
    std::vector<int> lines;
    Away side;
    int gap;
    bool moved;
    IntBox want;
};

TEST(TextPlacement, PassesAnUprightLineThroughItsText) {
    const LineCase cases[] = {
        {"right: starts at the line at 5",
         {0, 10, 0, 10},
         {5},
         Away::Right,
         0,
         true,
         {5, 15, 0, 10}},
        {"left: ends 2 before it", {0, 10, 0, 10}, {5}, Away::Left, 2, true, {-7, 3, 0, 10}},
        {"a line on the right edge runs along the text",
         {0, 10, 0, 10},
         {10},
         Away::Right,
         0,
         true,
         {10, 20, 0, 10}},
        {"a line on the left edge stands beside it",
         {0, 10, 0, 10},
         {0},
         Away::Right,
         0,
         false,
         {0, 10, 0, 10}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        IntBox b = c.start;
        EXPECT_EQ(zuv::figures::passUprightLines(b, c.lines, c.side, c.gap), c.moved);
        expectBox(b, c.want);
    }
}

struct ReadCase {
    const char* what;
    IntBox a;
    TextRun ra;
    IntBox b;
    TextRun rb;
    bool readAsOne;
};

// Two texts of size 50 read as one when they cover each other, or, running
// the same way, stand in one line less than 50 apart or side by side less
// than 10 apart; by hand from their boxes.
TEST(TextPlacement, TwoTextsReadAsOneTooCloseInALineOrSideBySide) {
    const ReadCase cases[] = {
        {"covering, whatever their runs",
         {0, 50, 0, 150},
         TextRun::Upright,
         {20, 120, 100, 150},
         TextRun::Across,
         true},
        {"across each other, sharing an edge",
         {0, 50, 0, 150},
         TextRun::Upright,
         {50, 150, 100, 150},
         TextRun::Across,
         false},
        {"upright in one column, 40 apart",
         {0, 50, 0, 150},
         TextRun::Upright,
         {0, 50, 190, 340},
         TextRun::Upright,
         true},
        {"upright in one column, a text size apart",
         {0, 50, 0, 150},
         TextRun::Upright,
         {0, 50, 200, 350},
         TextRun::Upright,
         false},
        {"upright columns side by side, 9 apart",
         {0, 50, 0, 150},
         TextRun::Upright,
         {59, 109, 100, 250},
         TextRun::Upright,
         true},
        {"upright columns side by side, a fifth of a text size apart",
         {0, 50, 0, 150},
         TextRun::Upright,
         {60, 110, 100, 250},
         TextRun::Upright,
         false},
        {"upright, neither in one column nor side by side",
         {0, 50, 0, 150},
         TextRun::Upright,
         {50, 100, 150, 300},
         TextRun::Upright,
         false},
        {"across in one line, 49 apart",
         {0, 100, 0, 50},
         TextRun::Across,
         {149, 249, 20, 70},
         TextRun::Across,
         true},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(zuv::figures::readAsOne(c.a, c.ra, c.b, c.rb, 50), c.readAsOne);
        EXPECT_EQ(zuv::figures::readAsOne(c.b, c.rb, c.a, c.ra, 50), c.readAsOne);
    }
}

// The room a text keeps clear: a text size (50) along its run, a fifth of
// one (10) across; 60 / 5 = 12, 52 / 5 = 10.4 rounds up to 11.
TEST(TextPlacement, ReadingRoomIsATextSizeAlongAndAFifthAcross) {
    expectBox(zuv::figures::withReadingRoom(IntBox{100, 150, 500, 650}, TextRun::Upright, 50),
              {90, 160, 450, 700});
    expectBox(zuv::figures::withReadingRoom(IntBox{100, 250, 450, 500}, TextRun::Across, 50),
              {50, 300, 440, 510});
    EXPECT_EQ(zuv::figures::acrossRoom(60), 12);
    EXPECT_EQ(zuv::figures::acrossRoom(52), 11);
}

}  // namespace
