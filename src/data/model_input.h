// The input of one caisson as the engineer entered it: geometry, materials,
// external forces, safety factors, fatigue input and check points.
// Lengths and levels in m, covers stored in m (the effective-cover additions
// in cm), pressures in kN/m2, unit weights in kN/m3, stresses in N/mm2,
// Young's moduli in kN/mm2. An empty point of a pressure table holds -999.
#pragma once

#include <cstdint>
#include <string>

#include "data/records.h"
#include "platform/bounded_array.h"

namespace zuv::data {

// Project title, levels, dimensions, rooms, walls and footing.
struct CaissonGeometry {
    std::string GyoumuMei;  // project title
    // Levels (HyoukouIchi): 1 crown, 2 caisson top, 3 caisson bottom, 4 derived
    // wall height, 10 R.W.L, 11 arbitrary tide, 12 H.W.L, 13 L.W.L, 14 internal
    // water level after completion, 15 floating draught (0 = none).
    Array1<double, 0, 20> Hyoukou;
    // Dimensions (SunpouIchi): 1..4 room widths, 5 haunch, 11 single wall
    // thickness of old files, 12 partition, 13 bottom slab, 14..17 covers,
    // 18 filling sand, 19 lid, 20 ballast 1, 21..26 derived spans, 36 friction
    // mat, 38 ballast 2.
    Array1<double, 0, 50> Sunpou;
    Array1<int16_t, 0, 2> Shitsusuu;       // rooms: 1 along, 2 across the face line
    HekiAtsuRec HekiAtsu;                  // wall thicknesses
    Array1<FootingRec, 0, 1> FootingData;  // footing by direction; only element 0 is stored
    Array1<double, 0, 1> TeibanZenchou;    // derived overall slab length by direction
    Array1<double, 0, 40> TeibanIchi;      // derived wall positions, standard direction
    Array1<double, 0, 40> TeibanIchiTei;   // derived wall positions, head direction
    bool operator==(const CaissonGeometry&) const = default;
};

// Unit weights, materials and the crack-width and chloride settings.
struct MaterialData {
    KihonJoukenRec KihonJouken;
    double ChuuzumeSeishiDoatsuKeisuu = 0;         // earth pressure at rest of the filling
    Array1<int16_t, 0, 1> TsuikaJijuuShitsu;       // rooms with an additional self-weight
    Array1<double, 0, 1> TsuikaJijuu;              // the additional self-weight
    double Fyk = 0;                                // bar yield strength f'yk
    double Fuk = 0;                                // bar tensile strength fuk
    double Fck = 0;                                // concrete strength f'ck
    double WlimKeisuuSoto = 0;                     // Wlim coefficient, outer (lower) bars
    double WlimKeisuuUchi = 0;                     // Wlim coefficient, inner (upper) bars
    double Es = 0;                                 // Young's modulus of the bars
    double Ec = 0;                                 // Young's modulus of the concrete
    Array1<double, 0, 1> EpsSokuheki;              // ε'csd side walls: 0 even, 1 odd location
    Array1<double, 0, 1> EpsTeiban;                // ε'csd bottom slab
    double EpsFooting = 0;                         // ε'csd footing
    double EpsKakuheki = 0;                        // ε'csd partition walls
    double SigmaSlGendo = 0;                       // limit of the bar stress increase
    Array1<double, 0, 1> K2Footing;                // k2 per footing
    EnkabutsuRec Enka;                             // H11 crack-width and chloride settings
    int16_t YuukouKaburiSw = 0;                    // not 0: use the effective-cover additions below
    Array1<double, 0, 1> KaburiKasanSokuhekiSoto;  // cm: 0 outer layer, 1 crossing layer
    Array1<double, 0, 1> KaburiKasanSokuhekiUchi;
    Array1<double, 0, 1> KaburiKasanTeibanShita;
    Array1<double, 0, 1> KaburiKasanTeibanUe;
    bool operator==(const MaterialData&) const = default;
};

// Reactions, uplift, wave and earth pressure, wave heights, seismic data and
// surcharges.
struct ExternalForces {
    Array2<HanryokuRec, 0, 20, 0, 1> HanryokuData;      // (load case, direction)
    Array2<double, 0, 16, 0, 1> Youatsu;                // uplift, ultimate (case, direction)
    int16_t YouatsuDaikeiSw = 0;                        // 1: uplift as a trapezoid
    Array2<double, 0, 16, 0, 1> Youatsu2;               // uplift, serviceability
    Array1<double, 0, 1> YouatsuHaniIchi;               // derived start of the uplift range
    Array1<double, 0, 1> YouatsuHaniHaba;               // derived end of the uplift range
    Array2<AtsuBunpuRec, 0, 8, 0, 1> HaatsuBunpu;       // wave pressure (HaatsuCaseKbn, direction)
    Array1<AtsuBunpuRec, 0, 4> DoatsuBunpu;             // earth pressure (DoatsuCaseKbn)
    Array2<double, 0, 1, 0, 3> SekkeiHakou;             // design wave height (limit state, wall)
    Array3<double, 0, 1, 0, 3, 0, 2> SekkeiHakouNaibu;  // (limit state, wall, tide level)
    double SekkeiShindo = 0;                            // design seismic coefficient k
    double DousuiatsuJibanTaka = 0;                     // ground level at the water depth H
    Array1<int16_t, 0, 3> DousuiatsuKentouSw;           // walls verified for dynamic water pressure
    int16_t DousuiatsuJougenSw = 0;                     // 0 caisson top, 1 entered elevation
    double DousuiatsuJougen = 0;                        // entered upper-limit elevation
    Array3<double, 0, 4, 0, 5, 0, 1> FootingSekisai;    // (position, case, direction)
    Array1<double, 0, 1> JousaiSokuhekiJoji;            // side-wall surcharge, ordinary
    Array1<double, 0, 1> JousaiSokuhekiJishin;          // side-wall surcharge, earthquake
    Array1<double, 0, 7> JousaiTeibanJoji;              // slab surcharge per room A..H, ordinary
    Array1<double, 0, 7> JousaiTeibanJishin;            // the same, earthquake
    bool operator==(const ExternalForces&) const = default;
};

// Load, member, structure and material factors.
struct SafetyFactors {
    AnzenKeisuuBRec AnzenKeisuuB;
    AnzenKeisuuKRec AnzenKeisuuK;
    BuzaiKeisuuRec BuzaiKeisuu;
    KouzouKeisuuRec KouzouKeisuu;
    ZairyouKeisuuRec ZairyouKeisuu;
    bool operator==(const SafetyFactors&) const = default;
};

// Fatigue wave input, fatigue check points and the footing shear reinforcement.
struct FatigueInput {
    Array1<NamiHirouRec, 0, 1> NamiHirou;  // per direction
    // Check points (moment direction 1 MX / 2 MY, part 1 span / 2 support,
    // member 1 side wall / 2 bottom slab): moment line and grid point. The
    // data file, the check-point dialog, the input list and the fatigue
    // check all read this one order.
    Array3<int16_t, 0, 2, 0, 2, 0, 2> KentouTenK;
    Array3<int16_t, 0, 2, 0, 2, 0, 2> KentouTenJ;
    Array1<SendanHokyouRec, 0, 2> SendanHokyou;  // footing 1 and 2 (companion file)
    bool operator==(const FatigueInput&) const = default;
};

struct InputData : CaissonGeometry, MaterialData, ExternalForces, SafetyFactors, FatigueInput {
    bool operator==(const InputData&) const = default;
};

}  // namespace zuv::data
