// Pieces shared by the two inner-face figures: the wall's section and the
// design-load diagram W (the places of the texts written at the lines of a
// diagram, lineTextLevels, come with the frame).
//
// The design-load diagram is the trapezoid from
// the top of the loaded height down to the slab mid-plane that replaces the
// loads from inside, positive to the right of its base line. A negative
// bottom value moves the diagram right by its ordinate, so the part pointing
// left stays clear of the diagram before it, and puts its level marks on the
// right of the base line.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/figure_file.h"
#include "figures/side_wall_outer/side_wall_frame.h"

namespace zuv::figures {

// Room width U behind side wall `wall` (SokuhekiKbn) and the wall's
// thickness t: the perpendicular walls face the end room along the face
// line, the front and rear walls the end room across it. Any other wall
// number is the SubscriptOutOfRange error.
struct WallSection {
    double U = 0, t = 0;
};
WallSection wallSection(const data::DesignData& d, int wall);

// The frame of an inner-face figure ("K側Uti", "46 21", from 400, 300) for the
// wall's section and the water level in front of it.
SokuhekiWakuParams innerFrame(const WallSection& ws, double zW);

struct DesignLoadDiagram {
    int titleX = 0;                     // x of the titles and of the unmoved base line
    std::array<std::string, 3> titles;  // rows 0 to 2 (row 0 written also when empty)
    double top = 0, bottom = 0;         // W at the top of the loaded height and at the mid-plane
    int yTop = 0;                       // y of the top of the loaded height
    double zTop = 0;                    // its level
};

// Draws the diagram and returns the x of its base line. The top value stands
// on the side of the base line away from the level marks, so it never covers
// the label of its own level.
int drawDesignLoad(const SokuhekiWaku& w, data::FigureFile& f, const DesignLoadDiagram& g);

// The x where the diagram ends for one drawn after it: the width rule on the
// bottom ordinate, or the end of the level marks when they stand right of the
// base line.
int designLoadEnd(const SokuhekiWaku& w, const DesignLoadDiagram& g);

// True when a text of diagram a (titles, values, level labels) would cover
// one of diagram b. A text is one text size high from its anchor up and half
// a text size wide for each display column from its anchor on.
bool designLoadTextsMeet(const SokuhekiWaku& w, const DesignLoadDiagram& a,
                         const DesignLoadDiagram& b);

}  // namespace zuv::figures
