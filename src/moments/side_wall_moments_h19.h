// Side-wall moments of the limit-state method under the H19 standard: each
// wall is computed per design state (floating, calm, wave trough, wave crest,
// earthquake) from the state's trapezoidal load, and the design moments of
// every rebar location of the walls are the envelope over the states.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/design_data.h"
#include "data/report_file.h"
#include "moments/side_wall_moments.h"
#include "moments/wall_summary.h"

namespace zuv::moments {

using data::DesignData;
using data::MomentHyouRec;
using data::ReportFile;

// Whether the report computes the wave trough of `wall` in state `joutai`
// (1 ultimate, 2 serviceability): its design wave height SekkeiHakou(joutai
// − 1, wall) exceeds 0.0001, and wall 3 exists only for a breakwater-head
// caisson (Teitou = 1).
bool troughRuns2007(const DesignData& d, int joutai, int wall);

// Out_SokuhekiMoment2007: the plate of wall `heki` in design state
// `sekkeiJoutai` (0 floating, 6 calm, 1 wave trough, 2 wave crest, 7
// earthquake) of state set `joutai` (1 or 2). hekiMei names the wall in the
// heading of the floating, crest and earthquake states. The calm state reads
// its load where the derivation keeps it, group 6 of the serviceability
// loads SokuhekiKajuu(2), for either set; pageFlag is 0 before
// the first plate of the section. Returns the page flag for the next call:
// 1 once a plate has been written.
//
// The wave trough of the front and rear walls (and of the two side-wall
// parts) is computed once when their loads are equal: by the rear wall's
// (head side's) call, which stores it for both. When that partner's trough
// is not computed at all (troughRuns2007), the call of the front wall (trunk
// side) computes and stores it instead, so that the table is never missing.
// It runs Cal_SokuhekiMoment2007, Set_SokuhekiMoment2007 and
// Write_SokuhekiMoment2007 (below).
int Out_SokuhekiMoment2007(DesignData& d, ReportFile& report, int joutai, int heki,
                           std::string_view hekiMei, int sekkeiJoutai, int pageFlag);

// The plate of one wall in one design state. Unless `runs` (no load, or a
// trough left to its partner) nothing else is computed. The floating, calm,
// trough and earthquake states have `plate` and its table a (= b) with the
// primed lines; the wave crest its one or two parts (SokuhekiPlates), the
// tables a and b of the last part and the plate kind computed last.
struct SokuhekiMoment2007 {
    int joutai = 1, heki = 0, sekkeiJoutai = 0;
    int set = 1;             // the state set the tables go to (1 for the earthquake)
    bool runs = false;       // a plate is computed and written
    bool toPartner = false;  // the tables serve the partner wall too
    std::string head;        // report heading
    std::string csv;         // check-file caption
    BanMoment plate;
    std::optional<SokuhekiPlates> part1, part2;
    BanKbn lastPlate = BanKbn::Sanpen;
    MomentHyouRec a{}, b{};
};

// The steps of Out_SokuhekiMoment2007: the computation; the tables into the
// set (both span parts, and the partner's where they serve it) and the last
// table as BanMomentWork(0); the report section and the check-file block,
// returning the next page flag.
SokuhekiMoment2007 Cal_SokuhekiMoment2007(const DesignData& d, int joutai, int heki,
                                          std::string_view hekiMei, int sekkeiJoutai);
void Set_SokuhekiMoment2007(DesignData& d, const SokuhekiMoment2007& m);
int Write_SokuhekiMoment2007(DesignData& d, ReportFile& report, const SokuhekiMoment2007& m,
                             int pageFlag);

// The H19 side-wall section in the report's order: floating (walls 0, 1),
// calm (0, 1), wave crest (0 for a breakwater-head caisson, 1, 2), wave
// trough (by troughRuns2007), earthquake (the walls whose earthquake load is
// derived, loads::earthquakeStateRuns2007). The caller has written "$M2 側壁"
// and "$0  K3-S.pfm". The earthquake summary (state 3) belongs to the report
// when any wall's earthquake state runs. Each plate is computed, stored and
// written before the next, by Out_SokuhekiMoment2007.
void Out_SokuhekiMomentAll2007(DesignData& d, ReportFile& report, int joutai);

// Cal_MomentMatome2007: envelope of the tables t[0..6] into HaikinMoment
// (state joutai, set 0): per point and line the largest positive value of
// t[0..4] and the most negative of t[0..4] and, on line Ⅲ’ unless
// GuukakuHaatsuKouryo = 2, also of t[5], t[6] (the adjacent wall's crest).
void Cal_MomentMatome2007(DesignData& d, const MomentHyouRec* t, int locMYPlus, int locMYMinus,
                          int locMXPlus, int locMXMinus, int joutai);

// Cal_SokuhekiMomentSoukatsu2007: the envelope of every wall part for
// state 1 (ultimate), 2 (serviceability, crack width), 3 (earthquake) or 4
// (serviceability, compression: the calm state). States 1 and 3 read the
// ultimate set of tables (SokuhekiBanMoment1), 2 and 4 the serviceability
// set. The trunk-side parts come with a split layout and are written only
// when they carry moments. Set_SokuhekiMomentSoukatsu stores it and
// Out_SokuhekiMomentSoukatsu writes it (wall_summary.h).
SokuhekiSoukatsu Cal_SokuhekiMomentSoukatsu2007(const DesignData& d, int joutai);

}  // namespace zuv::moments
