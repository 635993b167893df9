// Pieces shared by the side-wall load derivations: rounding to the design's
// load and length units, the texts of the report fields, the lid over the
// filling, a guarded interpolation and the guarded conversion of a total load
// over the acting height.
#pragma once

#include <string>
#include <string_view>

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::loads::detail {

using data::DesignData;
using data::ReportFile;

// A load rounded to the design's load unit by its rounding method.
inline double roundLoad(const DesignData& d, double x) {
    return data::Cal_Marume(d, x, d.KajuuTani, 0);
}
// A level or length rounded to the millimetre by the design's rounding method.
inline double roundLength(const DesignData& d, double x) {
    return data::Cal_Marume(d, x, 0.001, 0);
}

// FormatKeta / FormatKetaKakko with the design's load decimals.
std::string fkLoad(const DesignData& d, int width, double value);
// A load factor as the reports print it: pattern "0.0".
std::string factorText(double value);

// The elevation of the bottom-slab mid-plane, the lower edge of every
// side-wall load: bottom-slab thickness / 2 + caisson bottom.
inline double slabMidPlane(const DesignData& d) {
    return d.Sunpou(data::SunpouIchi::Teiban) * 0.5 + d.Hyoukou(data::HyoukouIchi::Katan);
}

// The lid on the filling for a front water level F: the part below the water
// counts with its submerged unit weight, the rest with its weight in air.
// FutaJuuryouSw = 2 takes the whole lid in air.
struct LidState {
    double tSub = 0;                // submerged thickness
    double gammaSub = 0;            // its unit weight (lid less sea water)
    double tDry = 0;                // thickness above the water
    double gammaDry = 0;            // its unit weight
    const char* sketch = "D2.pfm";  // D1 submerged, D2 in air, D3 water within the lid
};
LidState lidState(const DesignData& d, double frontLevel);

// The value at x on the straight line through (x1, y1) and (x2, y2). Two
// coinciding levels with the same value give that value; coinciding levels
// with different values have no line through them and are a runtime error
// naming `what`.
double interpolate(double y1, double y2, double x1, double x2, double x, std::string_view what);

// total / h for the design-load conversion. An acting height that is zero or
// negative (the top of the load at or below the bottom-slab mid-plane) cannot
// carry the load: a runtime error naming `what`.
double perHeight(double total, double h, std::string_view what);

// The four lines that state the conversion rule of the design load, under
// the template `block` ("4行.pfm" or "5行.pfm").
void writeConversionRule(ReportFile& r, std::string_view block);

}  // namespace zuv::loads::detail
