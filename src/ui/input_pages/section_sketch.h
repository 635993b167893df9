// The section sketch of the body-dimension pages (picture Pic1): a fixed
// cross-section of a caisson cut across the face line, sea side (港外側) on
// the left, drawn from line objects in twips: the white outline Line0 with
// the footing outline LineF, and groups of dimension lines that stay black
// (unseen on the black picture) until the box that sets the dimension has
// the focus.
#pragma once

#include "ui/input_pages/page_kit.h"

namespace zuv::ui::input_pages {

// The size of Pic1 in twips.
inline constexpr int kPic1Width = 5655;
inline constexpr int kPic1Height = 6105;

// Adds the line objects of Pic1 to `table`: Line0 (items 0-24) white, all
// the others in their design colour, yellow.
void addSectionSketchLines(ControlTable& table);

// Every line of Pic1 but the outline Line0: the lines the main window's
// load sets black.
struct LineGroup {
    const char* name;
    int first, last;  // items; kNoIndex for a single line
};
inline constexpr LineGroup kPic1DimensionLines[] = {
    {"Line100", kNoIndex, kNoIndex},
    {"Line101", kNoIndex, kNoIndex},
    {"Line102", kNoIndex, kNoIndex},
    {"LineF", 0, 7},
    {"Line107", 0, 11},
    {"Line108", 0, 9},
    {"Line109", 0, 9},
    {"Line110", 0, 9},
    {"Line111", 0, 8},
    {"Line112", 0, 43},
    {"Line113", 0, 11},
    {"Line114", 0, 6},
};

// Sets the lines of one group (items first to last) to `color`.
void SetLineGroup(const ControlRegistry& controls, const LineGroup& group, const QColor& color);

}  // namespace zuv::ui::input_pages
