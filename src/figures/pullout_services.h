// The side-wall derivations and the two figure writers that the partition
// pull-out section of the design-load reports works with.
#pragma once

#include "loads/partition_pullout.h"

namespace zuv::figures {

// Inner loads without report lines (Out_SokuhekiNaibuSuiatsu and
// Out_SokuhekiDousuiatsu given no report), the front water level of the
// ultimate state (Get_NaibuSuii), the combined-load figure and the caisson
// plan.
loads::PullOutServices pullOutServices();

}  // namespace zuv::figures
