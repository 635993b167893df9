#include "settlement/settlement_detail.h"

#include "data/rounding.h"
#include "platform/runtime_error.h"

namespace zuv::settlement::detail {

double R(const SettlementData& d, double x, double unit) {
    return data::Cal_Marume(x, unit, data::MarumeByMethod, d.MarumeHouhou);
}

double divide(double num, double den, const std::string& what) {
    if (den == 0) throw RuntimeError(ErrorKind::DivisionByZero, "0 で除算しました (" + what + ")");
    return num / den;
}

}  // namespace zuv::settlement::detail
