// The inner-face loads of a side wall with the dynamic water pressure of the
// H19 earthquake as a computed result: `Cal_` derives every number of the
// report section and hands the key-level records and the design trapezoid
// over in the design data (as side_wall_loads.h lists them); `Write_` prints
// the section from the result. `Out_SokuhekiDousuiatsu` is the two in
// sequence.
#pragma once

#include <array>

#include "loads/side_wall_frame.h"
#include "loads/side_wall_loads.h"

namespace zuv::loads {

// ---------------------------------------------------------------------------
// The H19 earthquake: with the dynamic water pressure

// One interval between two of the six key levels sorted from the top down:
// the dynamic water pressure at its ends, its height and its area (0 for an
// interval below the lower edge of the wall or below the ground, which is
// not on the wall). An interval that reaches below the ground ends at the
// ground, with the pressure there.
struct DousuiatsuKukan {
    double upper, lower, height, area;
    bool onWall;
};

// Everything the derivation computes for one wall, kept for the report.
struct SokuhekiDousuiatsuKajuu {
    detail::FillPressure fp;
    double qE = 0, qR = 0;                   // surcharges of the wall and of the room
    double h = 0;                            // acting height
    double dd = 0, e = 0;                    // level difference, front level above the slab
    double s1 = 0;                           // internal water pressure below the front level
    double gw = 0;                           // sea-water unit weight
    double sumD = 0, sumS = 0, sumSpos = 0;  // resultants of D and S (S counted from 0)
    std::array<DousuiatsuKukan, 5> iv{};     // the dynamic water pressure between the levels
    double sumP = 0, sumPBefore = 0;         // its resultant, before the part above U is taken off
    double U = 0, PU = 0, X = 0;             // upper limit, pressure there and the part above it
    double gD = 0, gS = 0, gP = 0;           // load factors
    double Wtot = 0;                         // factored total
    std::array<double, 6> D{}, S{}, P{};  // D, S and the dynamic water pressure at the six levels
    double Lw = 0;                        // the water level the derivation took
    // The design trapezoid as converted; the top handed over in `KajuuWork`
    // 70 is 0 where this one is below 0.0001.
    double top = 0, bottom = 0;
    // The six key levels (internal level, water level, kink of D, water level
    // again, slab mid-plane, check level of the pull-out), in the order of
    // the fields of `SokuhekiUtiKajuuRec`; the last one moved to the ground
    // where the load is larger there.
    std::array<double, 6> Lv{};
};

// The six values of one quantity as the key-level record.
data::SokuhekiUtiKajuuRec fromArray(const std::array<double, 6>& a);

// The derivation of Out_SokuhekiDousuiatsu without its report.
SokuhekiDousuiatsuKajuu Cal_SokuhekiDousuiatsu(data::DesignData& d, int wall, double level);
void Write_SokuhekiDousuiatsu(data::ReportFile& r, const data::DesignData& d,
                              const SokuhekiDousuiatsuKajuu& L);

}  // namespace zuv::loads
