// Moments and shear forces of the footings: each footing (the slab jutting
// out beyond the front or rear wall at the caisson bottom) is a cantilever of
// its width under a trapezoidal load, the upper face designed for the
// downward load and the lower face for the upward load of up to two governing
// load states.
#pragma once

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::moments {

// Factor of the reduced-load method for the shear of a short cantilever: a
// load at distance a (m) from the section that carries it acts on the shear
// with the factor a / (3d), d the effective depth (m). The method reduces
// loads near the support only, so the factor never exceeds 1 (a load at 3d or
// farther acts whole). d must be above 0 (RuntimeError DivisionByZero).
double FootingShearReduction(double a, double d);

// Moment at the wall face M = (2 p_tip + p_root) w^2 / 6 and shear force
// S = (p_tip + p_root) w / 2 of a cantilever of width w under a load running
// linearly from p_tip at the tip to p_root at the wall face.
double CantileverRootMoment(double pTip, double pRoot, double w);
double CantileverRootShear(double pTip, double pRoot, double w);

// Out_FootingMoment: the footing block of the member-force report for state
// K (1 ultimate, 2 serviceability with crack width, 3 earthquake, 4
// serviceability with compression stress). The loads are the standard
// direction's design loads of the state: downward first and second governing
// state, upward first and second. Stores the root moment of each face and
// footing in HaikinMoment(face, side, 0, K, 0) and the shear forces in
// FootingSendan(face, side, K): S at the wall face, Vd at the check section
// (option FootingSendanDanmen). Of two governing states each of the three
// values is the larger one.
void Out_FootingMoment(data::DesignData& d, data::ReportFile& report,
                       const data::TeibanKajuuRec& downA, const data::TeibanKajuuRec& downB,
                       const data::TeibanKajuuRec& upA, const data::TeibanKajuuRec& upB, int K);

}  // namespace zuv::moments
