#include "ui/input_pages/section_sketch.h"

namespace zuv::ui::input_pages {

namespace {

struct Seg {
    int item, x1, y1, x2, y2;
};

void addArray(ControlTable& t, const char* name, std::initializer_list<Seg> segs,
              const QColor& color) {
    for (const Seg& s : segs)
        t.line({name, s.item, "Pic1", kNoIndex, s.x1, s.y1, s.x2, s.y2, color});
}

// A downward arrow onto (x, tipY) with its shaft from shaftY: items first
// (shaft), first + 1 and first + 2 (barbs).
void downArrow(std::vector<Seg>& out, int first, int x, int shaftY, int tipY) {
    out.push_back({first, x, shaftY, x, tipY});
    out.push_back({first + 1, x - 75, tipY - 75, x, tipY});
    out.push_back({first + 2, x + 75, tipY - 75, x, tipY});
}

}  // namespace

void addSectionSketchLines(ControlTable& t) {
    const QColor white = QBColor(15), yellow = QBColor(14);
    // The outline: superstructure, outer faces, bottom, wall tops, inner
    // faces, the lid in each room and the slab top with its haunches.
    addArray(
        t, "Line0",
        {{0, 2025, 1575, 2025, 2400},  {1, 1950, 2400, 1950, 4425},  {2, 1950, 4650, 4950, 4650},
         {3, 4950, 2400, 4950, 4425},  {4, 4875, 1875, 4875, 2400},  {5, 2850, 1875, 4875, 1875},
         {6, 2325, 1575, 2850, 1875},  {7, 2025, 1575, 2325, 1575},  {8, 1950, 2400, 2100, 2400},
         {9, 3375, 2400, 3525, 2400},  {10, 4800, 2400, 4950, 2400}, {11, 2100, 2400, 2100, 4425},
         {12, 2100, 2475, 3375, 2475}, {13, 2130, 2550, 3390, 2550}, {14, 3375, 4410, 3375, 2385},
         {15, 3525, 2400, 3525, 4425}, {16, 3525, 2475, 4800, 2475}, {17, 3525, 2550, 4800, 2550},
         {18, 4800, 4425, 4800, 2400}, {19, 2100, 4425, 2190, 4515}, {20, 2175, 4500, 3300, 4500},
         {21, 3300, 4500, 3375, 4425}, {22, 3525, 4425, 3600, 4500}, {23, 3600, 4500, 4725, 4500},
         {24, 4725, 4500, 4800, 4425}},
        white);
    t.line({"Line100", kNoIndex, "Pic1", kNoIndex, 2025, 1575, 375, 1575, yellow});
    t.line({"Line101", kNoIndex, "Pic1", kNoIndex, 1950, 2400, 375, 2400, yellow});
    t.line({"Line102", kNoIndex, "Pic1", kNoIndex, 1575, 4650, 375, 4650, yellow});
    // The outer faces below the haunch level and the footings.
    addArray(t, "LineF",
             {{0, 1950, 4425, 1950, 4650},
              {1, 4950, 4425, 4950, 4650},
              {2, 1950, 4425, 1575, 4500},
              {3, 1575, 4500, 1575, 4650},
              {4, 1575, 4650, 1950, 4650},
              {5, 5325, 4500, 4950, 4425},
              {6, 5310, 4500, 5310, 4650},
              {7, 4950, 4650, 5325, 4650}},
             yellow);
    // Bottom-slab thickness: arrows onto the slab from below and above.
    addArray(t, "Line107",
             {{0, 2775, 4650, 2850, 4725},
              {1, 2700, 4725, 2775, 4650},
              {2, 2775, 4650, 2775, 4875},
              {3, 2775, 4500, 2850, 4425},
              {4, 2700, 4425, 2775, 4500},
              {5, 2775, 4275, 2775, 4500},
              {6, 4200, 4500, 4275, 4425},
              {7, 4125, 4425, 4200, 4500},
              {8, 4200, 4275, 4200, 4500},
              {9, 4200, 4650, 4200, 4875},
              {10, 4125, 4725, 4200, 4650},
              {11, 4200, 4650, 4275, 4725}},
             yellow);
    // Footing width, tip height and root height, sea side then land side.
    addArray(t, "Line108",
             {{0, 1575, 4800, 1650, 4725},
              {1, 1575, 4800, 1650, 4875},
              {2, 1575, 4800, 1950, 4800},
              {3, 1875, 4725, 1950, 4800},
              {4, 1875, 4875, 1950, 4800},
              {5, 4950, 4800, 5325, 4800},
              {6, 4950, 4800, 5025, 4725},
              {7, 4950, 4800, 5025, 4875},
              {8, 5250, 4725, 5325, 4800},
              {9, 5250, 4875, 5325, 4800}},
             yellow);
    addArray(t, "Line109",
             {{0, 1500, 4500, 1425, 4575},
              {1, 1500, 4500, 1575, 4575},
              {2, 1500, 4500, 1500, 4650},
              {3, 1425, 4575, 1500, 4650},
              {4, 1500, 4650, 1575, 4575},
              {5, 5400, 4500, 5400, 4650},
              {6, 5400, 4500, 5325, 4575},
              {7, 5400, 4500, 5475, 4575},
              {8, 5325, 4575, 5400, 4650},
              {9, 5400, 4650, 5475, 4575}},
             yellow);
    addArray(t, "Line110",
             {{0, 1950, 4500, 2025, 4425},
              {1, 2025, 4425, 2100, 4500},
              {2, 2025, 4425, 2025, 4650},
              {3, 1950, 4575, 2025, 4650},
              {4, 2025, 4650, 2100, 4575},
              {5, 4875, 4425, 4950, 4500},
              {6, 4800, 4500, 4875, 4425},
              {7, 4800, 4575, 4875, 4650},
              {8, 4875, 4650, 4950, 4575},
              {9, 4875, 4425, 4875, 4650}},
             yellow);
    // Three downward arrows above the land-side footing.
    std::vector<Seg> arrows;
    downArrow(arrows, 0, 5025, 4050, 4350);
    downArrow(arrows, 3, 5175, 4050, 4350);
    downArrow(arrows, 6, 5325, 4050, 4350);
    for (const Seg& s : arrows)
        t.line({"Line111", s.item, "Pic1", kNoIndex, s.x1, s.y1, s.x2, s.y2, yellow});
    // The room fill: filling sand (y 2550 to 3990) hatched in a 3 x 3
    // pattern of strokes in each room, its lower boundary, ballast 2
    // (3990 to 4140) and ballast 1 (4140 to the slab top at 4500).
    std::vector<Seg> fill;
    auto sand = [&fill](int first, int left) {
        int item = first;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const int cx = left + 1275 * (2 * c + 1) / 6, cy = 2550 + 1440 * (2 * r + 1) / 6;
                fill.push_back({item++, cx - 150, cy + 150, cx + 150, cy - 150});
            }
    };
    sand(0, 2100);
    sand(11, 3525);
    fill.push_back({9, 2100, 3990, 3375, 3990});
    fill.push_back({10, 3540, 3990, 4815, 3990});
    fill.push_back({20, 2115, 4140, 3390, 4140});
    fill.push_back({21, 3525, 4140, 4800, 4140});
    auto ballast1 = [&fill](int first, int left) {
        for (int k = 0; k < 6; ++k) {
            const int x = left + 150 + k * 190;
            fill.push_back({first + k, x, 4440, x + 150, 4200});
        }
    };
    ballast1(22, 2100);
    ballast1(28, 3525);
    auto ballast2 = [&fill](std::initializer_list<int> items, int left) {
        int k = 0;
        for (int item : items) {
            const int x = left + 100 + k++ * 250;
            fill.push_back({item, x, 4125, x + 120, 4005});
        }
    };
    ballast2({34, 36, 37, 38, 39}, 2100);
    ballast2({35, 40, 41, 42, 43}, 3525);
    for (const Seg& s : fill)
        t.line({"Line112", s.item, "Pic1", kNoIndex, s.x1, s.y1, s.x2, s.y2, yellow});
    // Lid thickness: an arrow down onto the lid top (2475) and one up onto
    // its underside (2550) in each room.
    auto lid = [&t, yellow](int first, int x) {
        const Seg segs[] = {
            {first + 0, x - 75, 2625, x, 2550}, {first + 1, x, 2550, x + 75, 2625},
            {first + 2, x, 2565, x, 2790},      {first + 3, x - 75, 2400, x, 2475},
            {first + 4, x, 2475, x + 75, 2400}, {first + 5, x, 2250, x, 2475},
        };
        for (const Seg& s : segs)
            t.line({"Line113", s.item, "Pic1", kNoIndex, s.x1, s.y1, s.x2, s.y2, yellow});
    };
    lid(0, 2700);
    lid(6, 4125);
    // The friction mat under the bottom and under both footings.
    addArray(t, "Line114",
             {{0, 1950, 4650, 1950, 4740},
              {1, 4950, 4650, 4950, 4740},
              {2, 1950, 4740, 4950, 4740},
              {3, 5325, 4650, 5325, 4740},
              {4, 4950, 4740, 5325, 4740},
              {5, 1575, 4740, 1950, 4740},
              {6, 1575, 4650, 1575, 4740}},
             yellow);
}

void SetLineGroup(const ControlRegistry& controls, const LineGroup& g, const QColor& color) {
    if (g.first == kNoIndex) {
        controls.setLineColor(g.name, kNoIndex, color);
        return;
    }
    for (int k = g.first; k <= g.last; ++k) controls.setLineColor(g.name, k, color);
}

}  // namespace zuv::ui::input_pages
