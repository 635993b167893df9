/*
 * Converts entered values to the doubles a saved data file reads back, rounding them first where
 * asked.
 */
#include "data/held_decimal.h"

#include "data/rounding.h"
#include "platform/vb_number.h"

namespace zuv::data {

double HeldDecimal(double v) { return Val(generalNumber(v)); }

double RoundedEntry(double x, double unit, int marumeHouhou) {
    // Rounding comes first, so the held value is the rounded number as written to a file, not its
    // raw binary result.
    return HeldDecimal(Cal_Marume(x, unit, MarumeByMethod, marumeHouhou));
}

}  // namespace zuv::data
