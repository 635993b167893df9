// The limit-state column of the report chain (K1 to K4 of the limit-state
// method, with the fatigue report of breakwaters).
#pragma once

#include "design/calc_chain.h"

namespace zuv::design {

ChainResult runGenkaiChain(ChainContext& c);

}  // namespace zuv::design
