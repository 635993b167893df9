// Bottom-slab and footing loads of one wave combination of a breakwater in
// the allowable-stress method: the reaction under waves R', the uplift U, the
// self weight with surcharge D, the water under the slab F, the combined load
// W' = U + R' + D + F and the design load W (W' with its convex part
// converted). No load factors: the method checks against allowable stresses.
#pragma once

#include "data/design_data.h"

namespace zuv::design::kyoyou {

// N the wave case (1 to 3 crest, 5 to 7 trough at H.W.L, L.W.L and the
// arbitrary tide level), `direction` HoukouKbn. Leaves the components in
// TeibanHanryokuHarou, TeibanYouatsu, TeibanJijuuSekisai, TeibanSeisuiatsu,
// TeibanGouseiKajuu and TeibanSekkeiKajuuW (the other component records are
// reset to the template). A case without a reaction width combines nothing
// and leaves the records the template, but sets the self-weight, water and
// footing work values of its tide level, which its tables print.
void Set_TeibanKajuuKyo(data::DesignData& d, int N, int direction);

}  // namespace zuv::design::kyoyou
