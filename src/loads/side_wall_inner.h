// The inner-load derivation of a side wall as a computed result, for callers
// that print its report section apart from deriving it. `Cal_` derives every
// number of the section and hands the key-level records (`SokuhekiNaiatsu1`
// to 6), the acting height (`KajuuWork` 9) and the design trapezoid
// (`KajuuWork` 70/71, 72/73) over in the work slots as
// `Out_SokuhekiNaibuSuiatsu` does (side_wall_loads.h); `Write_` prints the
// section from the result alone.
// `Out_SokuhekiNaibuSuiatsu` is the two in sequence.
#pragma once

#include "loads/side_wall_frame.h"
#include "loads/side_wall_loads.h"

namespace zuv::loads {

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
    double aSUsed = 0;           // the area of S or S' the total takes (aSpos or aSTpos)
    double total = 0;            // T, factored total
    double top = 0, bottom = 0;  // design trapezoid (0 when the conversion is not set)
    // D, S, S' and ΔS at the six key levels (as handed over in
    // `SokuhekiNaiatsu2` to 5).
    data::SokuhekiUtiKajuuRec D, S, ST, dS;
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

// The arguments are those of `Out_SokuhekiNaibuSuiatsu`.
SokuhekiNaibuKajuu Cal_SokuhekiNaibuSuiatsu(data::DesignData& d, int wall,
                                            data::NaiatsuKeisanKbn mode, double frontLevel0,
                                            double frontLevel1, int direction);
void Write_SokuhekiNaibuSuiatsu(data::ReportFile& r, const data::DesignData& d,
                                const SokuhekiNaibuKajuu& L);
// A derivation whose section is reported hands a design load at the top
// below 0.0001 over as 0 (in `KajuuWork` 70 and 72, for the conversions that
// set them); one derived without report keeps it as it is.
void Set_SokuhekiNaibuHoukokuUe(data::DesignData& d, const SokuhekiNaibuKajuu& L);

}  // namespace zuv::loads
