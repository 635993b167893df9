// The room plan of the body-dimension pages (picture Pic3): one square cell
// per room, nc columns across the face line (column 0 on the sea side, at
// the left) and nr rows along it (row 0 at the top), neighbouring cells
// overlapping by 0.05 of a cell (the partition between them), centred in
// the picture. The plan does not depend on the entered widths; only the
// room counts and the size of the picture decide it.
//
// While a room-width or thickness box has the focus, dimension marks on the
// plan show what the box measures: room-width marks in the margin of the
// plan, thickness marks (pairs of arrows at the two faces of a band) on the
// walls, partitions and haunches.
#pragma once

#include <vector>

#include "ui/platform/picture_box.h"

namespace zuv::ui::input_pages {

// Cell size and top-left corner of the plan, in twips.
struct PlanLayout {
    int nr = 1, nc = 1;
    double s = 0, x0 = 0, y0 = 0;
    bool whole = false;  // cell origins rounded to whole twips
    // Left edge of column j and top edge of row i.
    double X(int j) const;
    double Y(int i) const;
};

// The layout of the drawing (whole twips: a, b, x0, y0 and the cell
// origins rounded to the nearest twip, halves to even) or of the marks
// (unrounded), for nr rows and nc columns in a picture of w x h twips.
PlanLayout planLayout(int nr, int nc, double w, double h, bool whole);

// The plan: the outline, and for every room its inner outline with 45°
// haunch corners (solid) and the four haunch toe lines (dotted), in white.
std::vector<Stroke> Pic3_Paint(int nr, int nc, double w, double h);

// Room-width marks (seven strokes each) on the unrounded layout: the
// vertical mark of row i left of the plan, the horizontal mark of column j
// above it.
std::vector<Stroke> rowWidthMark(const PlanLayout& p, int i);
std::vector<Stroke> columnWidthMark(const PlanLayout& p, int j);

// The marks of the room-width boxes: end rooms along (T6) and across (T7)
// the face line, central rooms along (T8) and across (T9).
enum class RoomWidthBox { EndAlong, EndAcross, CentralAlong, CentralAcross };
std::vector<Stroke> roomWidthMarks(const PlanLayout& p, RoomWidthBox box);

// Thickness marks: the haunches of every room (T10), the front wall (T11 0),
// the back wall (T11 1), both side walls (T11 2), every partition (T12).
enum class ThicknessBox { Haunch, FrontWall, BackWall, SideWalls, Partitions };
std::vector<Stroke> thicknessMarks(const PlanLayout& p, ThicknessBox box);

// The earth-pressure sketch of the external-force pages (picture Pic6): the
// wall face as a vertical line and the pressure distribution of the grid
// drawn to scale against it, elevations upward, pressures to the right (to
// the left for a negative pressure), with a horizontal line from the wall to
// every point. Points are (elevation m, pressure kN/m2); they are drawn in
// order of elevation.
struct PressurePoint {
    double elevation, pressure;
};
std::vector<Stroke> PressureSketch(std::vector<PressurePoint> points, double w, double h);

}  // namespace zuv::ui::input_pages
