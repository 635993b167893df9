// Drawing scales of the load figures of the design-load reports: one for all
// side-wall pressure figures of a calculation, one for all bottom-slab and
// footing load figures, so that the figures of one run compare at a glance.
// A figure multiplies a pressure or load by its scale to get its ordinate.
#pragma once

#include "data/design_data.h"

namespace zuv::data {

// Sets `ZuBairitsuSokuheki` (400 over the largest side-wall pressure ordinate)
// and `ZuBairitsuTeiban` (350, 400 or 500 over the largest slab load).
void Set_ZuBairitsu(DesignData& d);

}  // namespace zuv::data
