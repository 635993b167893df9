// Panels of the bottom-slab summary plan: for one check state, the bars of
// the four bar layers (upper and lower bars in the two directions) at every
// grid point of the whole slab, gathered from the rebar cells of the rooms,
// with the bar and spacing texts the plan shows and the governing set of the
// two span directions.
#pragma once

#include "data/design_data.h"

namespace zuv::data {

// Writes `TeibanSoukatsu`(x, y, state, 0 to 4) for check state 1 to 4:
// slot 0 the standard-direction strip, 1 the head-direction strip, 2 and 3
// those spread over the whole grid, 4 the governing one of 2 and 3. A panel
// takes a cell only when the cell's provided area is larger than the panel's,
// so each call must follow the calculation's reset of the panels.
void Get_HaikinText(DesignData& d, int state);

}  // namespace zuv::data
