// The frame shared by the outside-load derivations of the side walls (wave
// pressure, active earth pressure): loading a pressure polyline, the fill
// pressure D with its report block, and the integration of the polyline over
// the acting height with its segment blocks.
#pragma once

#include <array>
#include <string_view>

#include "loads/side_wall_common.h"

namespace zuv::loads::detail {

// The earth pressure at rest of the filling D: linear from D1 at the top of
// the filling (the internal water level) down to depth L, constant below,
// the depth L being the room length across the wall (below it the filling
// arches between the walls):
//     D1 = K0·(q_room + q_wall + γ'·t_sub + γ·t_dry)   (surcharges and lid),
//     D2 = K0·γ'_fill·L + D1,
// K0 the coefficient of earth pressure at rest of the filling
// (ChuuzumeSeishiDoatsuKeisuu, 0.6 in new data), γ' and γ the submerged and
// the dry unit weights of the lid's parts, γ'_fill that of the filling.
struct FillPressure {
    LidState lid;
    double qRoom = 0;  // surcharge on the filling of the room
    double qWall = 0;  // surcharge of the wall
    double L = 0;      // depth of the linear part
    double D1 = 0;     // at the top of the filling      (KajuuWork 1)
    double D2 = 0;     // at depth L and below           (KajuuWork 2)
    double rest = 0;   // height of the constant part    (KajuuWork 11)
    double area = 0;   // resultant over the wall        (KajuuWork 12)
    // D at the lower edge of the wall loads (the bottom-slab mid-plane): D2,
    // or 0 when the top of the filling lies below that edge.
    double atLowerEdge = 0;
};

// Computes D for the front water level F, the room length L0 across the wall
// and the two surcharges, down to the lower edge zMid of the wall loads.
// Every derivation of a side wall's loads uses it.
FillPressure computeFillPressure(const DesignData& d, double frontLevel, double roomLength,
                                 double qRoom, double qWall, double zMid);
// The outside-load derivations hand D over in `KajuuWork` 1, 2, 11 and 12.
void storeFillPressure(DesignData& d, const FillPressure& fp);

// The D block of the outside-load derivations.
void writeFillBlock(ReportFile& r, const DesignData& d, const FillPressure& fp);

// Earth-pressure case a + 2(b - 1) of `DoatsuBunpu` (a 1..2 surcharge case,
// b 1..2 state); any other a or b is the InvalidArgument error.
const data::AtsuBunpuRec& doatsuTable(const DesignData& d, int a, int b);

// Points 1..10 of a table into the outside polyline.
void loadPolyline(DesignData& d, const data::AtsuBunpuRec& table);
// Points 1..10 of the fatigue wave of a rank and direction.
void loadFatiguePolyline(DesignData& d, int rank, int direction);

// Which edge intensity an integration records.
enum class Edge { Top, Bottom };

// One segment of the outside polyline within the band, as integrated.
struct Segment {
    double p1 = 0, p2 = 0;  // intensity at its upper and lower end (kN/m2)
    double sum = 0;         // p1 + p2, rounded             (KajuuWork 14)
    double height = 0;      // its height (m), rounded        (KajuuWork 15)
    double force = 0;       // (p1 + p2) / 2 x height, rounded (kN/m)
};

struct Integration {
    double total = 0;  // resultant over the band (kN/m)
    double edge = -1;  // intensity at the recorded edge, -1 when no point lies there
    int count = 0;     // segments within the band
    std::array<Segment, 9> segments{};
};

// Sorts the outside polyline from the top down, clips it to the band zMid ..
// zTop in place and integrates it segment by segment (trapezoid rule, each
// step rounded). The point count and the running segment number are handed
// over in `KajuuWorkI`, the last segment in `KajuuWork` 14 and 15.
Integration integrateOutside(DesignData& d, double zTop, double zMid, Edge edge);

// One segment block per integrated segment; labelPrefix is the field-00 text
// before the running segment number.
void writeIntegration(ReportFile& r, const DesignData& d, const Integration& in,
                      std::string_view labelPrefix);

}  // namespace zuv::loads::detail
