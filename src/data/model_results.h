// Results of a calculation: the rebar cells with the chosen bars and their
// check values, the moment tables, the design loads handed between the
// subsystems, and the work areas of the load, moment and fatigue code.
//
// A rebar cell is (row 0..9, moment line 0..5, location 0..82, set 0..1):
// row the grid point along the member (1..9, 1..7 with six divisions), line
// Ⅰ, Ⅱ, Ⅲ, Ⅰ’, Ⅲ’ (1..5), location HaikinIchi, set 0 the standard and 1 the
// head direction (bottom slab only). Some arrays carry a case (0..3) or a
// state (0..4) index before the set.
#pragma once

#include <cstdint>
#include <string>

#include "data/records.h"
#include "platform/bounded_array.h"
#include "platform/bounded_array5.h"

namespace zuv::data {

using zuv::Array5;
using zuv::SparseArray4;

template <class T>
using CellArray = Array4<T, 0, 9, 0, 5, 0, 82, 0, 1>;
template <class T>
using CaseCellArray = Array5<T, 0, 9, 0, 5, 0, 82, 0, 3, 0, 1>;
template <class T>
using StateCellArray = Array5<T, 0, 9, 0, 5, 0, 82, 0, 4, 0, 1>;

// Chosen bars of every cell; kept in the rebar-state companion file.
struct RebarCells {
    CellArray<int16_t> HaikinFlag;     // bit 2 double pitch, bit 1 the editor's mark
    CellArray<int16_t> HaikinKei;      // main bar diameter (mm), 0 no bar
    CellArray<int16_t> HaikinKei2;     // second (alternating) diameter, 0 single size
    CellArray<double> TekkinAs;        // provided area As (cm2)
    CellArray<int16_t> HaikinFlagBak;  // HaikinFlag of one check point while the editor is open
    bool operator==(const RebarCells&) const = default;
};

// Check values of every cell, filled by the member design.
struct RebarChecks {
    CellArray<double> HaikinPitch;      // bar spacing (cm)
    CaseCellArray<double> TekkinAsn;    // required area per case 1 ordinary, 3 earthquake
    CaseCellArray<double> HaikinMud;    // bending capacity Mud
    CaseCellArray<double> HaikinMudHi;  // γi·Md/Mud
    // Not a stress, whatever the name: the lever-arm ratio j = 1 - k/3 of the
    // cell's cracked section, printed as j beside the bar stresses; for the
    // footing (location 0) rows 3 and 4 hold the j of the shear check of the
    // face of rows 1 and 2.
    CellArray<double> HaikinSigma;
    CellArray<double> HaikinSigmaGc;           // γi·σc of the compression check
    CellArray<double> HaikinSigmaSKyo;         // bar stress, allowable-stress design
    CellArray<double> HaikinSigmaCKyo;         // concrete stress, allowable-stress design
    CellArray<double> HaikinSigmaSe;           // bar stress increment σse
    CellArray<double> HaikinW;                 // crack width W
    Array2<double, 0, 82, 0, 1> HaikinWlim;    // limit crack width per location and set
    CellArray<double> HaikinTekkinHi;          // steel ratio p
    CellArray<double> HaikinYuukouAtsu;        // effective depth d (cm)
    CellArray<double> HaikinBuzaiAtsu;         // effective member thickness (cm)
    Array2<double, 0, 82, 0, 1> TekkinKaburi;  // face-to-bar distance per location and set
    CellArray<EnkaKekkaRec> EnkaKekka;         // chloride-ion result
    Array1<double, 0, 4> NukedashiSigma;       // pull-out steel stress of the partition members

    // 1 where HaikinMud and HaikinMudHi of the earthquake case were computed
    // for the cell's bars since the member design began (a location without
    // earthquake moments leaves them as they were unless a later check of
    // the cell computes them).
    CellArray<int16_t> HaikinMudJishinZumi;
    // 1 where the checks of the cell were not made: its bars are a pair of
    // sizes the bar table lacks (kept by 修正配筋 after the bar series or
    // the table changed, or chosen by a rule), which has no area. The cell
    // then holds no check value that takes the area (its TekkinAs is 0, its
    // capacities, stresses and widths 0), and the reports print "---" for
    // each of them; what takes no area (the moments, the depth, the
    // required area, the spacing) stays.
    CellArray<int16_t> HaikinMiKeisan;
    bool operator==(const RebarChecks&) const = default;
};

// Design moments and plate moment tables.
struct MomentResults {
    StateCellArray<OptionalNumber> HaikinMoment;     // Md per cell and state, empty = none
    StateCellArray<std::string> HaikinMomentJoutai;  // governing state of each Md
    Array1<MomentHyouRec, 0, 5> BanMomentWork;
    Array1<MomentHyouRec, 0, 12> BanMomentHyouA;
    Array1<MomentHyouRec, 0, 12> BanMomentHyouB;
    Array1<MomentHyouRec, 0, 3> BanMomentHyouC;
    Array3<MomentHyouRec, 0, 3, 0, 1, 0, 7> SokuhekiBanMoment1;  // (wall, part, case)
    Array3<MomentHyouRec, 0, 3, 0, 1, 0, 7> SokuhekiBanMoment2;
    Array3<MomentHyouRec, 0, 3, 0, 1, 0, 7> SokuhekiBanMoment3;
    Array3<MomentHyouRec, 0, 32, 0, 4, 0, 1> TeibanBanMoment;  // (panel, state, direction)
    Array1<MomentHyouRec, 0, 2> KakuhekiBanMoment;
    Array1<double, 0, 1> FutsuriaiBunpaiA;
    Array1<double, 0, 1> FutsuriaiBunpaiB;
    // (plan column, plan row, state, slot)
    SparseArray4<TeibanSoukatsuRec, 0, 33, 0, 33, 0, 4, 0, 4> TeibanSoukatsu;
    bool operator==(const MomentResults&) const = default;
};

// Design loads of walls, bottom slab, footing and partitions.
struct LoadResults {
    Array1<double, 0, 50> SekkeiKajuuTi;           // single design-load values
    Array1<SokuhekiKajuuRec, 0, 3> SokuhekiKajuu;  // 1 ultimate, 2 serviceability, 3 earthquake
    Array1<std::string, 0, 4> SokuhekiSaiyouName;  // adopted side-wall states
    // The slab cases (TeibanCaseIchi, 1 to 19) and the adopted design loads
    // (TeibanSekkeiKiroku, 21 to 36) of the standard and the head direction.
    Array1<TeibanKajuuRec, 0, 36> TeibanKajuu;     // standard direction
    Array1<TeibanKajuuRec, 0, 36> TeibanKajuuTei;  // head direction
    TeibanKajuuRec TeibanKajuuHina;                // template, standard direction
    TeibanKajuuRec TeibanKajuuHinaTei;             // template, head direction
    // Components of the bottom-slab load of the state being derived. The
    // names are a breakwater case's; a quay wall's persistent and earthquake
    // states (Set_TeibanKajuu) put other loads into several of them, as said
    // at each.
    // The calm reaction R; for a quay wall the reaction of the persistent
    // state (HanryokuData 1).
    TeibanKajuuRec TeibanHanryokuSeion;
    // The permanent load D0 = D + F + R, with the calm reaction's break
    // point and its real line where the reaction ends in a span; for a quay
    // wall the reaction of the level-1 (or only) earthquake (HanryokuData 2).
    TeibanKajuuRec TeibanEikyuuKajuu;
    // P, the permanent load D0 converted (from its real line where the calm
    // reaction ends in a span): the calm state's permanent design load,
    // which the report keeps for that state's design; the wave cases
    // combine D0 itself. For a quay wall the ultimate combined load W1 of
    // the persistent state.
    TeibanKajuuRec TeibanEizokuKajuu;
    // The wave reaction R' of a breakwater case; for a quay wall the
    // serviceability load W1s of the persistent state (no wave acts there).
    TeibanKajuuRec TeibanHanryokuHarou;
    // The reaction change ΔR' = R' − R; for a quay wall the combined load W2
    // of the level-1 (or only) earthquake.
    TeibanKajuuRec TeibanHanryokuHendou;
    // ΔR, ΔR' with the wave's span converted (what the figures draw; the
    // design load of that span is converted from its own factored line);
    // for a quay wall the ultimate design load of the persistent state (W1
    // converted).
    TeibanKajuuRec TeibanDeltaR;
    // The uplift U; for a quay wall the serviceability design load of the
    // persistent state (W1s converted).
    TeibanKajuuRec TeibanYouatsu;
    // The combined load W'; for a quay wall the design load of the level-1
    // (or only) earthquake (W2 converted, in the allowable-stress method
    // divided by 1.5).
    TeibanKajuuRec TeibanGouseiKajuu;
    TeibanKajuuRec TeibanSekkeiKajuuW;
    // Quay walls, level-2 earthquake: its reaction (HanryokuData 3), its
    // combined load W3 and its design load (W3 converted).
    TeibanKajuuRec TeibanHanryokuJishin;
    TeibanKajuuRec TeibanGouseiJishin;
    TeibanKajuuRec TeibanSekkeiJishin;
    TeibanKajuuRec TeibanJijuuSekisai;
    TeibanKajuuRec TeibanSeisuiatsu;
    TeibanKajuuRec TeibanJousaiJoji;
    TeibanKajuuRec TeibanJousaiJishin;
    Array1<std::string, 0, 20> TeibanJoutaiName;  // "short:long" names of the slab cases
    Array1<NukedashiRec, 0, 4> NukedashiKajuu;    // by location - 42
    Array3<FootingSendanRec, 0, 2, 0, 2, 0, 4> FootingSendan;  // (face, side, state)
    Array1<SendanHokyouRec, 0, 2> SendanHokyouBackup;
    bool operator==(const LoadResults&) const = default;
};

struct ResultData : RebarCells, RebarChecks, MomentResults, LoadResults {
    bool operator==(const ResultData&) const = default;
};

// Work slots handed between the load derivations and the report writers.
struct LoadWork {
    Array2<double, 0, 8, 0, 3> TeibanKajuuWork;  // (room, TeibanKajuuWorkIchi)
    HanryokuRec NukedashiWork;
    Array1<double, 0, 10> SotoKajuuIchi;    // outside load polyline: elevations
    Array1<double, 0, 10> SotoKajuuKyoudo;  // and intensities
    Array1<int16_t, 0, 50> KajuuWorkI;
    Array1<double, 0, 100> KajuuWork;
    // Side-wall inner-face derivation, element 0 ultimate, 1 serviceability.
    Array1<SokuhekiUtiKajuuRec, 0, 1> SokuhekiNaiatsu1;  // the six key levels
    Array1<SokuhekiUtiKajuuRec, 0, 1> SokuhekiNaiatsu2;  // D
    Array1<SokuhekiUtiKajuuRec, 0, 1> SokuhekiNaiatsu3;  // S
    Array1<SokuhekiUtiKajuuRec, 0, 1> SokuhekiNaiatsu4;  // S'
    Array1<SokuhekiUtiKajuuRec, 0, 1> SokuhekiNaiatsu5;  // ΔS
    Array1<SokuhekiUtiKajuuRec, 0, 1> SokuhekiNaiatsu6;  // W
    SokuhekiUtiKajuuRec DousuiatsuWork;                  // dynamic water pressure
    bool operator==(const LoadWork&) const = default;
};

// Work areas of the fatigue check.
struct FatigueWork {
    Array4<double, 0, 2, 0, 2, 0, 3, 0, 11> HirouOuryoku;  // (sign, end, wave state, line)
    Array3<double, 0, 4, 0, 2, 0, 3> HirouOuryoku2;
    Array3<double, 0, 2, 0, 2, 0, 3> HirouWork1;
    Array3<double, 0, 2, 0, 2, 0, 3> HirouWork2;
    Array3<double, 0, 2, 0, 2, 0, 3> HirouWork3;
    Array2<HirouKekkaRec, 0, 4, 0, 2> HirouKekka;
    Array2<HirouKekka2Rec, 0, 2, 0, 2> HirouKekka2;
    Array1<HirouBuzaiRec, 0, 11> HirouMember;
    Array2<HirouFootingRec, 0, 2, 0, 2> HirouFooting;
    Array2<Variant, 0, 11, 0, 1> HirouHantei;  // summary per member line and direction
    Array2<Variant, 0, 11, 0, 1> HirouHantei2;
    bool operator==(const FatigueWork&) const = default;
};

struct WorkAreas : LoadWork, FatigueWork {
    bool operator==(const WorkAreas&) const = default;
};

}  // namespace zuv::data
