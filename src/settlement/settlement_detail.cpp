#include "settlement/settlement_detail.h"

#include <cmath>
#include <cstdio>

namespace zuv::settlement::detail {

// Interim bodies until the shared rounding and formatting routines land.
double R(const SettlementData& d, double x, double unit) {
    double y = x / unit;
    double sign = 1;
    if (y < 0) {
        sign = -1;
        y = -y;
    }
    double q;
    if (d.MarumeHouhou == 1) {
        double f = y - std::trunc(y);
        if (f > 0.4999 && f < 0.5001) {
            long long t = static_cast<long long>(std::trunc(y));
            q = (t % 2 == 0) ? static_cast<double>(t) : static_cast<double>(t + 1);
        } else {
            double lg = y == 0 ? 0 : std::log(y) / std::log(10.0);
            q = std::trunc(y + 0.5 + 1 / std::pow(10.0, 15 - std::floor(lg)));
        }
    } else {
        q = std::floor(y + 0.501);
    }
    return sign * q * unit;
}

std::string keta(int width, int decimals, double value) {
    if (decimals < 0 || decimals > 9) decimals = 10;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    double v = std::strtod(buf, nullptr);
    double scaled = std::round(std::fabs(v) * std::pow(10.0, decimals));
    std::snprintf(buf, sizeof buf, "%s%.*f", (v < 0 && scaled != 0) ? "-" : "", decimals,
                  scaled / std::pow(10.0, decimals));
    std::string s = buf;
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), ' ');
    return s;
}

std::string dateLine(const Clock& clock, const std::string& fileName) {
    DateTime t = clock.now();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%4d%4d%4d%4d%4d%4d", t.year % 100, t.month, t.day, t.hour,
                  t.minute, t.second);
    return std::string(buf) + std::string(10, ' ') + fileName;
}

}  // namespace zuv::settlement::detail
