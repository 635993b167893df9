// The footing's rebar cells as the member design keeps them: the point is the
// face (1 upper, 2 lower), the line the side (1 seaward, 2 landward), in the
// standard direction set.
#pragma once

#include "data/codes.h"
#include "data/rebar_cell.h"

namespace zuv::test {

constexpr data::RebarCell kFootingUpperSeaward{1, 1, data::HaikinIchi::Footing, 0};
constexpr data::RebarCell kFootingLowerSeaward{2, 1, data::HaikinIchi::Footing, 0};
constexpr data::RebarCell kFootingUpperLandward{1, 2, data::HaikinIchi::Footing, 0};

}  // namespace zuv::test
