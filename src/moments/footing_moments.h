// Moments and shear forces of the footings: each footing (the slab jutting
// out beyond the front or rear wall at the caisson bottom) is a cantilever of
// its width under a trapezoidal load, the upper face designed for the
// downward load and the lower face for the upward load of up to two governing
// load states.
#pragma once

#include <array>
#include <string>

#include "data/design_data.h"
#include "data/report_file.h"
#include "loads/slab_combinations.h"

namespace zuv::moments {

// A length of a footing row (m) in a field of `width`: `decimals`, or the
// decimals it has up to four where those show it (a width of 1.505 m, half a
// root height of 0.5025 m, a check section 1.0025 m from the tip), the
// loads, the moment and the shear being worked out with it as held. A
// figure that would fill the field keeps the blank before it by fewer.
std::string FootingLengthText(int width, int decimals, double m);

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

// The design loads of one state in the standard direction: downward (upper
// face) first and second governing state, upward (lower face) first and
// second. A second state carrying no load on a footing is no second part.
using FootingLoads = loads::AdoptedSlabLoads;

// The adopted design loads of state `joutai` (JoutaiKbn) of `TeibanKajuu`,
// `TeibanSekkeiKiroku`(joutai, part).
FootingLoads adoptedFootingLoads(const data::DesignData& d, int16_t joutai);

// One governing state of one face of one footing.
struct FootingPart {
    double pTip = 0, pRoot = 0;  // load at the tip and at the wall face (magnitudes)
    double pS = 0;               // load at the check section
    double dEff = 0;             // effective depth (m), reduced-load method only
    double pTipR = 0, pSR = 0;   // the two loads as the shear takes them
    double M = 0;                // moment at the wall face
    double S = 0;                // shear force at the wall face
    double Vd = 0;               // shear force at the check section
};

// One face of one footing: its parts and the adopted values (each of the
// three the larger of the two parts).
struct FootingFace {
    bool two = false;  // a second governing state
    std::array<FootingPart, 2> part{};
    double M = 0, S = 0, Vd = 0;
};

// One footing: width w, root height h, the check section v from the tip
// (option FootingSendanDanmen: the wall face, or h/2 from it), and its upper
// and lower face.
struct FootingSide {
    bool present = false;  // a footing exists from a width of 0.0001 m on
    double w = 0, h = 0, v = 0;
    std::array<FootingFace, 2> face{};  // 0 upper (FootingMenKbn::Ue), 1 lower
};

// The moments and shear forces of both footings in state K (JoutaiKbn).
struct FootingMomentResult {
    int K = 0;
    std::array<FootingSide, 2> side{};  // 0 seaward (FootingGawaKbn::Umi), 1 landward
};

// The root moment of each face and footing, and the shear forces, for state K.
FootingMomentResult Cal_FootingMoment(const data::DesignData& d, const FootingLoads& loads, int K);

// Stores the adopted values: HaikinMoment(face, side, 0, K, 0) = M and
// FootingSendan(face, side, K) = S, Vd.
void Set_FootingMoment(data::DesignData& d, const FootingMomentResult& m);

// Out_FootingMoment: the footing block of the member-force report for state
// K (1 ultimate, 2 serviceability with crack width, 3 earthquake, 4
// serviceability with compression stress): per footing and face the loads,
// the reduced loads of the shear check (option 3), the moment and the shear
// forces of each governing state, and the adopted values of two states.
void Out_FootingMoment(const data::DesignData& d, data::ReportFile& report,
                       const FootingMomentResult& m);

}  // namespace zuv::moments
