// Plate-coefficient moments of one panel. Every wall and slab panel of the
// caisson is a rectangular plate, fixed on three edges with one edge free or
// fixed on all four, under a pressure that varies linearly from one edge to
// the opposite one. The pressure is split into a uniform and a triangular
// part; for each part the coefficients of MX and MY at the grid points come
// from the plate-coefficient table (Khyo.new) for the plate's type, its edge
// ratio λ = LX/LY and the load shape, and the moment is coefficient × w·L².
//
// The grid of a table (MomentHyouRec::Ten(point, line)): lines 1 Ⅰ (centre),
// 2 Ⅱ (quarter), 3 Ⅲ (edge) parallel to the span LX, 4 Ⅰ’ and 5 Ⅲ’ the
// corner-corrected copies of Ⅰ and Ⅲ; points 1..N along LX, point 1 at the
// edge of P2 and point N at the edge of P1.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/design_data.h"
#include "data/report_file.h"
#include "moments/plate_kind.h"

namespace zuv::moments {

using data::DesignData;
using data::MomentHyouRec;
using data::ReportFile;

// Result of the load split (BunkaiKbn).
enum BunkaiKbn : int {
    BunkaiNone = -1,     // no load
    BunkaiUniform = 1,   // uniform part only
    BunkaiTriangle = 2,  // triangular part only
    BunkaiBoth = 3,      // uniform and triangular part
};

// Number of edge ratios of the table list used for a table type: 21 (0.3 to
// 5.0) for types 1 and 2, and for 4 and 5 when ShihenKeisan is 3 or 5; 13
// (0.3 to 3.0) for type 3, and for 4 and 5 otherwise (these are then looked
// up as type 3 and spread onto their divisions). 0 for an unknown type.
int lambdaListLength(int khyoKbn, int shihenKeisan);
// The i-th edge ratio of the list (1..21).
double lambdaListValue(int i);

// Table type (KhyoKbn 1..5) of a plate kind: Sanpen or Kakuheki three edges
// fixed (1 with 6 divisions or fewer, else 2), Shihen4 four edges fixed with
// 4 divisions (3), Shihen four edges fixed (4 with 6 divisions or fewer,
// else 5).
int khyoKbnOfPlate(BanKbn kind, int momentBunkatsu);
// The printed plate name of a table type ("三辺固定一辺自由版(六等分)", ...).
std::string_view plateName(int khyoKbn);
// Grid points per line: 5 for Shihen4, else MomentBunkatsu + 1.
int gridPoints(const DesignData& d, BanKbn kind);

// Cal_KajuuBunkai: splits the load P1 (edge where the triangle is zero) to
// P2 into the uniform part `uni` (= P1) and the triangular part `tri`
// (= P2 - P1, its value at the P2 edge; negative for a falling load), with
// the kind of split (Bunkai*). Loads below 0.001 in magnitude count as none.
struct KajuuBunkai {
    int kind = 0;  // BunkaiNone, BunkaiUniform, BunkaiTriangle or BunkaiBoth
    double tri = 0;
    double uni = 0;
};
KajuuBunkai Cal_KajuuBunkai(double p1, double p2);

// Get_LambdaKeisu: the table rows of λ (already rounded to 0.01). Below the
// list: its first value; above: its last; on a value: that value; between
// two values t(i) < λ < t(i+1): with LambdaKeisuu = 1 the nearer one (t(i+1)
// on a tie; λ is on the 0.01 grid, so 0.35 and 0.45 are ties), otherwise both
// for interpolation. idx1/idx2 become the first case of the table with the
// type (after the change to 3), λ1/λ2 and the load kind; values for which
// nothing is found keep those of `kept` (0 by default).
struct LambdaKeisu {
    double lambda1 = 0, lambda2 = 0;
    int idx1 = 0, idx2 = 0;
};
LambdaKeisu Get_LambdaKeisu(const DesignData& d, double lambda, int khyoKbn, int bunpuKbn,
                            LambdaKeisu kept = {});

// Cal_BanKeisu: the table of the coefficients and moments of one load part
// (lines Ⅰ..Ⅲ, points 1..9; everything else 0). factor is w·L² already
// rounded to MomentTani. A four-edge plate (Shihen) under ShihenKeisan
// 2 or 4 has its four-division coefficients spread onto 6 (khyoKbn 4) or 8
// divisions.
MomentHyouRec Cal_BanKeisu(const DesignData& d, BanKbn kind, double lambda, double lambda1,
                           double lambda2, int idx1, int idx2, double factor, int khyoKbn);

// Cal_MomentGoukei: sum += part (moments of lines Ⅰ..Ⅲ at the grid points
// of the plate kind, rounded).
void Cal_MomentGoukei(const DesignData& d, BanKbn kind, MomentHyouRec& sum,
                      const MomentHyouRec& part);
// Out_MomentGoukei: prints the sum table of two load parts (a block of
// `lines` lines opening it, on a new page unless Shihen4).
void Out_MomentGoukei(const DesignData& d, ReportFile& report, BanKbn kind,
                      const MomentHyouRec& sum, int lines);

// Cal_MomentSaiyou: adoption between two candidate tables of a plate of
// kind `kind`. Per value: opposite signs keep both; otherwise `a` takes b
// when |b| >= |a| (with b's label) and b is cleared.
void Cal_MomentSaiyou(const DesignData& d, BanKbn kind, MomentHyouRec& a, MomentHyouRec& b);
// Out_MomentSaiyou: the adopted table a with b beside it, `lines` lines
// opening it on a new page.
void Out_MomentSaiyou(const DesignData& d, ReportFile& report, BanKbn kind, const MomentHyouRec& a,
                      const MomentHyouRec& b, int lines);

// Cal_MomentSaiyou12: adoption over four candidates (parts 1 and 2, each as
// two tables). Per value the largest positive (>= 1e-7) and most negative
// (<= -1e-7) over a, b, c, e: both present gives a = negative, b = positive;
// one present gives a = it, b = 0; none clears both. Labels travel with the
// values. a and b may be read and written in place: every candidate is read
// before anything is written.
void Cal_MomentSaiyou12(const DesignData& d, BanKbn kind, MomentHyouRec& a, MomentHyouRec& b,
                        const MomentHyouRec& c, const MomentHyouRec& e);
// Out_MomentSaiyou12: its result as Out_MomentSaiyou, `lines` + 1 lines
// opening it.
void Out_MomentSaiyou12(const DesignData& d, ReportFile& report, BanKbn kind,
                        const MomentHyouRec& a, const MomentHyouRec& b, int lines);

// Set_GuukakuMoment: with one room across the face line and FutsuriaiHoseiSw2
// = 2, the land-side table `dst` takes the corrected span line Ⅰ’ of the
// sea-side table `src` as its line Ⅰ (MY and its label).
void Set_GuukakuMoment(const DesignData& d, const MomentHyouRec& src, MomentHyouRec& dst);

// A table with every value 0 and every label empty.
void clearTable(MomentHyouRec& t);

}  // namespace zuv::moments
