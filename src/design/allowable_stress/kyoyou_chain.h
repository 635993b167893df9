// The allowable-stress column of the report chain: design conditions
// (K1.pdt), design loads (K2.pdt), member forces (K3.pdt) and member design
// (K4.pdt, ChkK4.csv, Chk_SyousaKyoN.csv), with the exchange steps between.
#pragma once

#include "design/calc_chain.h"

namespace zuv::design {

ChainResult runKyoyouChain(ChainContext& c);

}  // namespace zuv::design
