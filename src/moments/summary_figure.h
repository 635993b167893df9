// The common frame of the moment-summary and rebar-result figures: the two
// half captions, the moment-line names under the columns, the point numbers
// beside the rows and the grid boxes. The left half holds the columns of
// lines Ⅲ, Ⅱ, Ⅰ (500 units each from x = 500), the right half those of
// Ⅰ, Ⅱ, Ⅲ (from x = 2000); the band between x = 1500 and 2000 stays open.
// Rows are 500 units apart, the top row the highest point.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/figure_file.h"

namespace zuv::moments {

// Moment line of column c = 0..5: Ⅲ, Ⅱ, Ⅰ, Ⅰ, Ⅱ, Ⅲ (3, 2, 1, 1, 2, 3).
int summaryColumnLine(int c);

struct SummaryFrame {
    int rows = 0;            // divisions n: points n + 1 .. 1 from the top
    double headLeftX = 900;  // x of the left half's caption
    double headRightX = 2400;
    double headY = 0;      // y of both captions
    std::string headLeft;  // "ＭＹ", "水平", ...
    std::string headRight;
    double columnY = 0;  // y of the line names under the columns
    double rowY0 = 0;    // y of the top point number
    double boxY0 = 0;    // top of the first row of boxes
    // y of the right caption when it is lifted clear of the values under
    // it; 0: headY.
    double headRightY = 0;
};

// Writes the captions, the column names, the point numbers (n + 1 - r at
// rowY0 + 500r) and the boxes of rows 0..n-1 in columns 0, 1, 3, 4.
void writeSummaryFrame(data::FigureFile& fig, const SummaryFrame& f);

// A value text of size 70, horizontal (angle 0) or turned upward (90).
void writeValueText(data::FigureFile& fig, double x, double y, int angle, std::string_view text);

// One shown cell of a side-wall part figure: row r (point p = n + 1 - r),
// column c, slot j, the part's layer t (1 horizontal inner, 2 horizontal
// outer, 3 vertical inner, 4 vertical outer) and moment line l; corner cells
// (lines Ⅰ’, Ⅲ’ above the bottom row) are shown in parentheses. The position
// is that of its text (x of the left half from xLeft + 500c).
struct SideWallCell {
    int r, p, c, j, t, l;
    bool paren;
    double x, y;
    int angle;
};

// Visits the cells of a side-wall part figure of n divisions in drawing
// order: columns 0 and 2 carry four slots (corner, inner, outer, corner) on
// the rows above point 1, every other column and the bottom row two.
void forEachSideWallCell(int n, double xLeft, const std::function<void(const SideWallCell&)>& fn);

// Size line number of the wall figures: 54 with eight divisions or more, else 44.
int wallFigureSize(int n);

}  // namespace zuv::moments
