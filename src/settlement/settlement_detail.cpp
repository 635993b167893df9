#include "settlement/settlement_detail.h"

#include "data/rounding.h"

namespace zuv::settlement::detail {

double R(const SettlementData& d, double x, double unit) {
    return data::Cal_Marume(x, unit, data::MarumeByMethod, d.MarumeHouhou);
}

}  // namespace zuv::settlement::detail
