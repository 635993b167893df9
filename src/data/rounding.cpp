#include "data/rounding.h"

#include <cmath>

#include "platform/vb_number.h"

namespace zuv::data {

std::optional<std::string> beyondStoredMagnitude(double v) {
    if (!(std::fabs(v) > kLargestStoredMagnitude)) return std::nullopt;
    return "値 " + generalNumber(v) + " は大きすぎます（絶対値 " +
           generalNumber(kLargestStoredMagnitude) + " まで）";
}

double Cal_Log10(double x) {
    if (x == 0.0) return 0.0;
    if (x < 0.0) return 0.0;  // no caller asks; a defined value instead of NaN
    return std::log(x) / std::log(10.0);
}

double Cal_Mod(double p, double q) {
    double quotient = std::floor(p / q);
    return p - quotient * q;
}

double detail::calMarumeOther(double x, double unit, int mode, int marumeHouhou) {
    if (mode == MarumeNone) return x;

    double y = x / unit;
    double sign = 1.0;
    if (y < 0.0) {
        sign = -1.0;
        y = -y;
    }

    double q = 0.0;
    if (mode == MarumeByMethod && marumeHouhou == MarumeHouhouEven) {
        double fixY = std::trunc(y);
        double f = y - fixY;
        if (0.4999 < f && f < 0.5001) {
            // A tie within the band: to the even neighbour.
            q = std::fmod(fixY, 2.0) == 0.0 ? fixY : fixY + 1.0;
        } else {
            // The nudge of about 1e-15 relative to y carries values a hair
            // below a half upward.
            double nudge = 1.0 / std::pow(10.0, 15.0 - std::floor(Cal_Log10(y)));
            q = std::trunc(y + 0.5 + nudge);
        }
    } else if (mode == MarumeByMethod || mode == MarumeHalfUp) {
        return marumeHalfUp(x, unit);
    } else if (mode == MarumeEven2 || mode == MarumeEven3) {
        double q0 = std::floor(y + 0.001);
        double ten = 10.0 * y + 0.001;
        double r = std::floor(ten);
        if (mode == MarumeEven2 && Cal_Mod(ten, 1.0) > 0.001) {
            // More decimals follow the first: plain half up.
            q = std::floor(y + 0.501);
        } else {
            double d = Cal_Mod(r, 10.0);
            if (d == 5.0)
                q = Cal_Mod(q0, 2.0) == 0.0 ? q0 : q0 + 1.0;
            else if (d < 5.0)
                q = q0;
            else
                q = q0 + 1.0;
        }
    } else if (mode == MarumeDown) {
        q = std::floor(y + 0.001);
    } else if (mode == MarumeUp) {
        q = std::floor(y - 0.001) + 1.0;
    } else {
        q = 0.0;
    }
    return sign * q * unit;
}

}  // namespace zuv::data
