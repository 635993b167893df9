/*
 * Places the shared frame of the moment-summary figures and works out where each side-wall cell's
 * text goes, leaving the values to the callers. writeSummaryFrame writes captions, line names,
 * point numbers and boxes on a 500-unit grid. forEachSideWallCell walks the rows top to bottom and
 * the columns left to right. It hands each cell's layer, moment line and text position to a
 * callback, which formats the value and writes or collects it.
 */
#include "moments/summary_figure.h"

#include <array>

#include "platform/bounded_array.h"

namespace zuv::moments {

int summaryColumnLine(int c) {
    static constexpr std::array<int, 6> kLine = {3, 2, 1, 1, 2, 3};
    return checkedAt(kLine, c);
}

void writeSummaryFrame(data::FigureFile& fig, const SummaryFrame& f) {
    static constexpr std::array<const char*, 6> kNames = {"Ⅲ", "Ⅱ", "Ⅰ", "Ⅰ", "Ⅱ", "Ⅲ"};
    fig.Write_ZuK(f.headLeftX, f.headY, data::kZuText95, f.headLeft);
    fig.Write_ZuK(f.headRightX, f.headRightY > 0 ? f.headRightY : f.headY, data::kZuText95,
                  f.headRight);
    for (int c = 0; c <= 5; ++c)
        fig.Write_ZuK(500.0 * c + 450, f.columnY, data::kZuText95,
                      kNames[static_cast<std::size_t>(c)]);
    for (int r = 0; r <= f.rows; ++r)
        fig.Write_ZuK(200, f.rowY0 + 500.0 * r, data::kZuText95, std::to_string(f.rows + 1 - r));
    // Boxes span 500c + 500 to 500c + 1000, so columns 0, 1, 3 and 4 cover 500..1500 and
    // 2000..3000 and leave the open band empty.
    for (int r = 0; r < f.rows; ++r)
        for (int c : {0, 1, 3, 4})
            fig.Write_ZuQ(500.0 * c + 500, f.boxY0 + 500.0 * r, 500.0 * c + 1000,
                          f.boxY0 + 500.0 * r + 500);
}

void writeValueText(data::FigureFile& fig, double x, double y, int angle, std::string_view text) {
    fig.Write_ZuK(x, y, data::ZuTextSize(70, 70, angle), text);
}

void forEachSideWallCell(int n, double xLeft, const std::function<void(const SideWallCell&)>& fn) {
    struct Shown {
        int t, l;
    };
    // Each row is a column c holding slots 0..3 as {layer, line}; the {0, 0} entries are never
    // read, because only columns 0 and 2 visit slots 0 and 3.
    static constexpr Shown kCells[6][4] = {
        {{1, 5}, {1, 3}, {2, 3}, {2, 5}}, {{0, 0}, {1, 2}, {2, 2}, {0, 0}},
        {{1, 4}, {1, 1}, {2, 1}, {2, 4}}, {{0, 0}, {3, 1}, {4, 1}, {0, 0}},
        {{0, 0}, {3, 2}, {4, 2}, {0, 0}}, {{0, 0}, {3, 3}, {4, 3}, {0, 0}},
    };
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c <= 5; ++c) {
            const bool corners = (c == 0 || c == 2) && r < n;
            for (int j = corners ? 0 : 1; j <= (corners ? 3 : 2); ++j) {
                const Shown s = kCells[c][j];
                SideWallCell cell{r, n + 1 - r, c, j, s.t, s.l, j == 0 || j == 3, 0, 0, 0};
                // Left-half slots stack downward 70 units apart; right-half slots sit side by side
                // and turned, e.g. c = 3 gives x 2000 for slot 1 and 2070 for slot 2.
                if (c <= 2) {
                    cell.x = xLeft + 500.0 * c;
                    cell.y = 500.0 * r + 830 + 70.0 * j;
                } else {
                    cell.x = 500.0 * c + 430 + 70.0 * j;
                    cell.y = 500.0 * r + 1110;
                    cell.angle = 90;
                }
                fn(cell);
            }
        }
}

int wallFigureSize(int n) { return n >= 8 ? 54 : 44; }

}  // namespace zuv::moments
