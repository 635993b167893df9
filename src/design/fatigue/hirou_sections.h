// What the fatigue driver (Out_Hirou, hirou_driver.h) calls besides its own
// loads, plate moments and footing section forces: the stress and life
// calculations of walls, slab and footings, the footing shear fatigue, and
// the sections of the fatigue report K5.pdt with its cumulative-damage
// tables. The driver calls them in the order of the report; each reads the
// work tables of the design data that the driver has just filled and
// writes its results there (HirouKekka, HirouKekka2, HirouFooting and the
// blocks of HirouMember) or its lines into `report`, the open K5.pdt.
//
// Member lines m are HirouBuzaiKbn: 0 the seaward footing, 1..n the rooms of
// the bottom slab, n + 1 the landward footing, 11 the wave-struck side wall;
// a footing side s is 1 seaward, 2 landward and a face f 1 upper, 2 lower;
// `direction` is HoukouKbn (0 standard, 1 head direction).
#pragma once

#include "data/design_data.h"
#include "data/rebar_cell.h"
#include "data/report_file.h"

namespace zuv::design::fatigue {

class HirouSections {
  public:
    virtual ~HirouSections() = default;

    // Out_HirouKajuuMatome: the design-load summary of line m from
    // HirouOuryoku(·, ·, ·, m).
    virtual void kajuuMatome(data::DesignData& d, data::ReportFile& report, int m,
                             int direction) = 0;

    // Cal_HirouJumyou: stresses and lives of the side wall (m = 11) or of
    // bottom-slab room m from the check-point moments HirouOuryoku2; fills
    // HirouKekka and HirouKekka2(a, j).
    virtual void jumyou(data::DesignData& d, int m, int direction) = 0;

    // Out_HirouHekiTeiban: the moment summary, stresses, fatigue strengths
    // and lives of the side wall or of a bottom-slab room.
    virtual void hekiTeiban(data::DesignData& d, data::ReportFile& report, int m,
                            int direction) = 0;

    // Out_HirouFootingMatome: the section-force summary of footing line m
    // (0 or n + 1) from HirouWork1 and HirouWork3.
    virtual void footingMatome(data::DesignData& d, data::ReportFile& report, int m,
                               int direction) = 0;

    // Cal_HirouJumyouF: stresses and lives of footing line m under bending;
    // fills HirouKekka(1..2, s) and HirouKekka2(1, s).
    virtual void jumyouF(data::DesignData& d, int m, int direction) = 0;

    // Out_HirouFootingMage: the footing stresses and lives under bending.
    virtual void footingMage(data::DesignData& d, data::ReportFile& report, int m,
                             int direction) = 0;

    // Get_NiSFu: the shear fatigue of footing cell `cell` (point the face,
    // line the side) with the bars of the face (main and second size) and
    // the shear reinforcement of the side; fills HirouFooting(face, side).
    // False when the face could not be checked (its bars have no tabulated
    // area): the record is left as it was, nothing told (the run names the
    // face once).
    virtual bool niSFu(data::DesignData& d, const data::RebarCell& cell, int kei, int kei2,
                       const data::SendanHokyouRec& hokyou, int direction) = 0;

    // Out_HirouFootingSendan: the shear fatigue section of footing cell `cell`.
    virtual void footingSendan(data::DesignData& d, data::ReportFile& report,
                               const data::RebarCell& cell, int direction) = 0;

    // Out_HirouConcrete, Out_HirouTekkin, Out_HirouSendan: the cumulative-
    // damage tables of the concrete, the bars and the footing shear of line
    // m over the collected ranks; each stores Strength, Cycles, Neq and
    // Damage in its block of HirouMember(m) before writing its table.
    virtual void concrete(data::DesignData& d, data::ReportFile& report, int m, int direction) = 0;
    virtual void tekkin(data::DesignData& d, data::ReportFile& report, int m, int direction) = 0;
    virtual void sendan(data::DesignData& d, data::ReportFile& report, int m, int direction) = 0;
};

}  // namespace zuv::design::fatigue
