// The components of the bottom-slab and footing loads that every load state
// shares: the self-weight with the surcharge D and the water under the slab F.
#pragma once

#include <array>

#include "data/design_data.h"

namespace zuv::loads {

// Whether segment j (0 the seaward, n+1 the landward footing) is a footing
// that exists (wider than 0.0001 m).
bool footingPresent(const data::DesignData& d, int j, int n, int direction);

// The footing surcharges of case `surchargeCase` (FootingSekisaiCase) of
// direction `direction` by FootingIchi: seaward tip, seaward root, landward
// root, landward tip (element 0 unused).
std::array<double, 5> footingSurcharge(const data::DesignData& d, int surchargeCase, int direction);

// `KajuuWork` 20, the slab under its lid, fill, ballast and the room
// surcharge q (negative), and with a footing 30..33, the submerged footing
// at its seaward tip, seaward root, landward root and landward tip; then D
// (`TeibanJijuuSekisai`): every segment the slab load less the additional
// self-weight of its room (a later entry for the same room replaces an
// earlier one), and, when `withFooting`, the footing segments their own
// weight less the surcharge at positions 1..4 of `footingSurcharge`
// (seaward tip, seaward root, landward root, landward tip).
void fillSelfWeight(data::DesignData& d, int direction, double q, bool withFooting,
                    const std::array<double, 5>& footingSurcharge);

// F (`TeibanSeisuiatsu`): `KajuuWork` 21 under every room, 0 under a footing.
void fillHydrostatic(data::DesignData& d, int direction);

}  // namespace zuv::loads
