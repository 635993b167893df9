// The panel moment section: one plate under one trapezoidal load, calculated
// through the coefficient table and, when asked, written into the open
// member-force report with its panel figure KM<n>.pzk (the load split into
// its uniform and triangular parts beside the grid of the plate).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "moments/panel_moment.h"

namespace zuv::moments {

// One load part of a plate: its load w at the edge where it is largest, the
// factor w·L² (rounded to MomentTani) and its coefficients and moments.
struct BanMomentPart {
    double w = 0;
    double factor = 0;
    MomentHyouRec table{};
};

// Everything a panel section computes. `total` is the panel's table: the
// only part's table, or with both parts their sum (lines Ⅰ..Ⅲ, rounded),
// with every MX and MY label set to the label of the load; cleared when the
// plate carries no load (bunkai = BunkaiNone, nothing else computed).
struct BanMoment {
    BanKbn kind = BanKbn::Sanpen;
    int khyoKbn = 0;                  // table type of the coefficients
    double lx = 0, ly = 0;            // spans (m)
    double p1 = 0, p2 = 0;            // loads at the two edges (kN/m2)
    int bunkai = BunkaiNone;          // how the load splits (BunkaiKbn)
    double uni = 0, tri = 0;          // the uniform and the triangular part
    double lambda = 0;                // λ = LX/LY rounded to 0.01
    double lambda1 = 0, lambda2 = 0;  // the tabulated edge ratios used
    int div = 0;                      // divisions of the figure's grid
    double span = 0;                  // L of w·L², the shorter span
    bool spanIsLY = false;
    // A three-edge plate lower than the table's first edge ratio: its foot
    // MX on lines Ⅰ and Ⅱ is at least that of a cantilever (see below).
    bool cantileverFoot = false;
    BanMomentPart uniform, triangle;
    MomentHyouRec total{};
};

// The plate of kind `kind`, spans LX (along the load's variation, from the
// edge of P1 to that of P2) and LY in m, loads P1 and P2 in kN/m2. The
// triangle of a three-edge plate vanishes at the edge of P1 (its free edge),
// that of a four-edge plate at the edge of P2, as in the table. A three-edge
// plate with λ below the table's first edge ratio (0.3) takes the
// coefficients of 0.3; as λ falls, the middle of so long a wall bends as a
// cantilever from its foot, whose moment there (w·L²/2 under the uniform
// part, w·L²/6 under the triangle full at the foot) exceeds that of 0.3. At
// point 1 of lines Ⅰ and Ⅱ each part's MX takes the larger of the two, and
// the sum of parts of opposite sign the larger of the two sums; the other
// values stay those of 0.3. A coefficient
// case missing from the table is RuntimeError(BadData) and a loaded plate
// without extent RuntimeError(DivisionByZero): a plate is never calculated
// with coefficients of zero.
BanMoment Cal_BanMoment(const DesignData& d, BanKbn kind, double lx, double ly, double p1,
                        double p2, std::string_view label);

// The table the moment stages read after a panel: BanMomentWork(0) = total.
void Set_BanMoment(DesignData& d, const BanMoment& m);

// Write_BanMoment: the section of one plate: heading with the panel figure
// KM<ZuNo>.pzk (ZuNo counts on), each part's table, the sum of two parts.
// A plate without load writes nothing.
void Write_BanMoment(DesignData& d, ReportFile& report, const BanMoment& m);

// Out_BanMoment: a panel as the moment stages run it: Cal_BanMoment,
// Set_BanMoment and, when a report is given, Write_BanMoment.
BanMoment Out_BanMoment(DesignData& d, ReportFile* report, BanKbn kind, double lx, double ly,
                        double p1, double p2, std::string_view label);

// The heading lines of a plate section: the block `tpl` (a new page when
// `page`) and the texts in consecutive fields from `firstField` on.
void textBlock(ReportFile& r, bool page, std::string_view tpl, int firstField,
               std::initializer_list<std::string> texts);

// Out_MomentHyou: prints the table `t` of a plate of kind `kind`.
void Out_MomentHyou(const DesignData& d, ReportFile& report, BanKbn kind, const MomentHyouRec& t);

}  // namespace zuv::moments
