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

// The head of a water pressure on the wall: the level difference `head`
// (m) between an upper water level and a lower one, and `constant`, the
// height of the lower level above the lower edge of the wall loads (the
// bottom-slab mid-plane), over which the pressure stays constant. A lower
// level under that edge leaves the wall with the triangle down to the edge
// only: the head counts down to the edge and nothing stays constant. Both
// are lengths rounded to 0.001 m; `clipped` tells that the edge cut them.
struct WaterHeadOnWall {
    double head = 0;
    double constant = 0;
    bool clipped = false;
};
inline WaterHeadOnWall headOnWall(const DesignData& d, double head, double constant) {
    if (constant < 0.0 && head > 0.0) {
        const double h = roundLength(d, head + constant);
        return {h > 0.0 ? h : 0.0, 0.0, true};
    }
    return {head, constant, false};
}

// FormatKeta / FormatKetaKakko with the design's load decimals.
std::string fkLoad(const DesignData& d, int width, double value);
// A load factor as the reports print it: pattern "0.0", or the decimals it
// is held with where one would round it (the loads take it as held).
std::string factorText(double value);
// An entered unit weight or coefficient in `width` with `decimals`, or with
// the decimals it is held with where those would round it.
std::string heldText(int width, int decimals, double value);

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

// The head of the fill-pressure section: the coefficient of earth pressure
// at rest K0 of the filling ("D01.pfm").
void writeFillHeading(ReportFile& r, const DesignData& d);

// The values of one lid-sketch block of the fill pressure D.
struct FillSketch {
    const LidState& lid;
    double qWall = 0;           // surcharge of the wall
    double qRoom = 0;           // surcharge on the filling of the room
    int surchargeDecimals = 3;  // the decimals they print with
    double D1 = 0;              // D at the top of the filling
    double L = 0;               // depth of the linear part
    double D2 = 0;              // D at depth L and below
    double rest = 0;            // height of the constant part
    double area = 0;            // resultant over the wall
};
// The lid-sketch block of the fill pressure: the sketch of lid and filling
// (D1, D2 or D3.pfm) with the surcharges, the lid under and above the
// water, D1, L, D2, the constant part and the resultant.
void writeFillSketch(ReportFile& r, const DesignData& d, const FillSketch& s);

// The fields of the wave-trough variant of the internal-water block.
struct TroughFields {
    double HD = 0;             // design wave height
    std::string_view divisor;  // " 3 " (Hmax/3) or " 2 " (H1/3 × 0.5)
    double drop = 0;           // the drop of the front water level
};
// The values of one internal-water block.
struct WaterBlock {
    std::string_view tpl = "S1.pfm";  // S2.pfm: the trough level stands higher
    std::string_view symbol;          // S, S', Sr
    double p = 0;                     // pressure at the slab mid-plane
    double head = 0;                  // level difference
    double constant = 0;              // height of the constant part
    double total = 0;                 // resultant
    double headInside = 0;            // level difference of the still water (field 20)
    const TroughFields* trough = nullptr;
    bool clipped = false;     // a negative pressure counted as 0 (the S3 block)
    double pClipped = 0;      // the pressure then
    double totalClipped = 0;  // and its resultant
};
// The internal-water block: pressure, level difference, the constant part,
// the resultant, the sea-water unit weight, the trough fields when given,
// and the S3 block of a pressure counted as 0.
void writeWaterPressure(ReportFile& r, const DesignData& d, const WaterBlock& w);

}  // namespace zuv::loads::detail
