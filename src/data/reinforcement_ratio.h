// Upper limit of the tension reinforcement ratio shown by the bar editor:
// three quarters of the balanced reinforcement ratio pb of the concrete
// standard specification, from the material data.
#pragma once

#include "data/design_data.h"

namespace zuv::data {

// 0.75·pb, rounded to 0.00001. pb = α·ε'cu/(ε'cu + fyd/Es)·f'cd/fyd with the
// design strengths f'cd = f'ck/γc and fyd = fyk/γs (rounded to 0.1 N/mm2).
double Cal_ZairyouTeisuu(const DesignData& d);

}  // namespace zuv::data
