// Starting values of the design data: the whole design of a new, untitled
// caisson, the safety-factor tables of the H11 and H19 editions of the
// port-facility standard, and the check points of the fatigue check.
#pragma once

#include <cstdint>

#include "data/design_data.h"

namespace zuv::data {

// Resets the design to the data of a new caisson (at start-up, for new data
// and before a data file is read, so that every item an older file lacks
// has a defined value). Items it does not list keep their values: the wall
// and side names, the name of the arbitrary tide level, the program flags
// and paths, location 0 (the footing) of the rebar cells and the bar size of
// the footing shear reinforcement. Ends with the H19 safety factors and the
// default fatigue check points.
void Set_DataDefault(DesignData& d);

// The display names of the walls, sides and ends of a new caisson:
// HekiName 0 to 4 (the perpendicular walls, the seaward and landward parallel
// walls, and the parallel walls together), UmiRikuName (seaward, landward)
// and TeitouTeikanName (head side, trunk side).
void Set_HekiNameDefault(DesignData& d);

// Loads the load, member, structure and material factors of one edition:
// kijun 0 the H11 edition, any other value the H19 edition. Also sets the
// chloride factor γcl, which is 1.3 in both editions.
void Set_AnzenKeisuDefault(DesignData& d, int16_t kijun);

// Sets the eight check points of the fatigue check; the end points take the
// last grid point, MomentBunkatsu + 1, so MomentBunkatsu must be set first.
void Set_KentouDefault(DesignData& d);

}  // namespace zuv::data
