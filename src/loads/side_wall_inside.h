// The inside-load derivations of the side walls as computed results: the fill
// pressure and the internal water pressure of a wall (with the wave trough),
// and the same with the dynamic water pressure of the H19 earthquake. Each
// `Cal_` routine derives every number of its report section, hands the
// six-level records and the design trapezoid over in the design data (as
// side_wall_loads.h lists them) and returns the numbers; the matching
// `Write_` routine prints the section from the result and those records.
// `Out_SokuhekiNaibuSuiatsu` and `Out_SokuhekiDousuiatsu` are the two in
// sequence.
#pragma once

#include <array>

#include "loads/side_wall_frame.h"
#include "loads/side_wall_loads.h"

namespace zuv::loads {

// ---------------------------------------------------------------------------
// Fill and internal water pressure

// Everything one limit state of the derivation computes, kept for the report.
struct SokuhekiNaibuJoutai {
    double front = 0;  // F, water level in front of the wall
    double HD = 0;     // design wave height
    double drop = 0;   // d, drop of the front level at the trough
    detail::LidState lid;
    double dh = 0, e = 0;        // level difference and front level above the slab centre
    double dhT = 0, eT = 0;      // the same at the trough
    double p = 0, pT = 0;        // internal water pressure below F, below the trough
    double aS = 0, aSpos = 0;    // area of S and its positive part
    double aST = 0, aSTpos = 0;  // area of S'
    double aDS = 0;              // area of ΔS
    double aD = 0;               // area of D
    double total = 0;            // T, factored total
    double top = 0, bottom = 0;  // design trapezoid
    bool troughAboveSlab = true;
    InnerLoadFactors g;
};

// Everything the derivation computes for one wall, kept for the report.
struct SokuhekiNaibuKajuu {
    data::NaiatsuKeisanKbn mode = data::NaiatsuKeisanKbn::Kyoyou;
    int wall = 0;
    int16_t kind = 0;  // UtiKajuuKbn of the combination
    int nStates = 1;
    SokuhekiNaibuJoutai st[2];
    detail::FillPressure fp[2];
    double qWall = 0, qRoom = 0;  // surcharges of the wall and of the room
    double zi = 0;                // internal water level
    double hi = 0;                // its height above the slab mid-plane
    double h = 0;                 // acting height
    bool hmaxThird = false;       // the trough lies Hmax/3 below the front level
};

// The derivation of Out_SokuhekiNaibuSuiatsu without its report.
SokuhekiNaibuKajuu Cal_SokuhekiNaibuSuiatsu(data::DesignData& d, int wall,
                                            data::NaiatsuKeisanKbn mode, double frontLevel0,
                                            double frontLevel1, int direction);
void Write_SokuhekiNaibuSuiatsu(data::ReportFile& r, const data::DesignData& d,
                                const SokuhekiNaibuKajuu& L);
// A derivation whose section is reported hands a design load at the top
// below 0.0001 over as 0 (in `KajuuWork` 70 and 72, for the conversions that
// set them); one derived without report keeps it as it is.
void Set_SokuhekiNaibuHoukokuUe(data::DesignData& d, const SokuhekiNaibuKajuu& L);

// ---------------------------------------------------------------------------
// The H19 earthquake: with the dynamic water pressure

// One interval between two of the six key levels sorted from the top down:
// the dynamic water pressure at its ends, its height and its area.
struct DousuiatsuKukan {
    double upper, lower, height, area;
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
};

// The derivation of Out_SokuhekiDousuiatsu without its report.
SokuhekiDousuiatsuKajuu Cal_SokuhekiDousuiatsu(data::DesignData& d, int wall, double level);
void Write_SokuhekiDousuiatsu(data::ReportFile& r, const data::DesignData& d,
                              const SokuhekiDousuiatsuKajuu& L);

}  // namespace zuv::loads
