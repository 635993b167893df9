// Summaries of the wall moments: the design moments of the side-wall rebar
// locations from the candidate tables of each wall part, the summary figure
// of a side-wall part and that of the partition walls of one direction.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "data/report_file.h"
#include "moments/moment_envelope.h"

namespace zuv::moments {

// The six candidate tables of one side-wall part: slots 0 to 3 the part's
// own load cases, 4 and 5 the neighbouring wall's outside-load tables at the
// shared corner.
using SokuhekiSlots = std::array<data::MomentHyouRec, 6>;

// The design moments of one side-wall part in state `state` (set 0) from
// the candidate tables tables[0..count-1], points 1..MomentBunkatsu+1, lines
// Ⅰ..Ⅲ’: per cell the largest positive value under the inner-face location
// and the magnitude of the most negative under the outer-face one, each with
// its label; MY to the horizontal bars (locHP, locHN), MX to the vertical
// bars (locVP, locVN). tables[0..own-1] are the part's own tables; the others
// are the neighbouring wall's tables at the shared corner, which enter only
// the corner line Ⅲ’, only when GuukakuHaatsuKouryo is not 2, and only on
// the negative side.
void storeSideWallEnvelope(data::DesignData& d, const data::MomentHyouRec* tables, int own,
                           int count, int locHP, int locHN, int locVP, int locVN, int state);

// The same in two steps: the envelopes [p - 1][l - 1][0 MY, 1 MX] of points
// 1..MomentBunkatsu+1 and lines Ⅰ..Ⅲ’, and their hand-over to the locations.
using SideWallEnvelope = std::array<std::array<std::array<MomentEnvelope, 2>, 5>, 9>;
SideWallEnvelope Cal_SideWallEnvelope(const data::DesignData& d, const data::MomentHyouRec* tables,
                                      int own, int count);
void Set_SideWallEnvelope(data::DesignData& d, const SideWallEnvelope& e, int locHP, int locHN,
                          int locVP, int locVN, int state);

// Cal_HaikinMomentSokuheki: design moments of one side-wall part in state
// `state` (set 0), points 1..MomentBunkatsu+1, lines Ⅰ..Ⅲ’. MY goes to the
// horizontal bars (locHP inner, locHN outer), MX to the vertical bars (locVP,
// locVN). Slots 4 and 5 enter only line Ⅲ’ and only when
// GuukakuHaatsuKouryo is not 2; they may govern the negative side only.
void Cal_HaikinMomentSokuheki(data::DesignData& d, const SokuhekiSlots& slots, int locHP, int locHN,
                              int locVP, int locVN, int state);

// One side-wall part of the summary: part k (locations 4k + 1 .. 4k + 4),
// whether one of its candidate tables holds a moment, and its envelopes.
struct SokuhekiSoukatsuPart {
    int k = 0;
    bool needsMoment = false;  // written only when it carries moments
    bool hasMoment = false;    // Chk_MomentAri of its six candidate tables
    SideWallEnvelope envelope{};
};

// The side-wall summary of state kind 1..3: the parts of the layout in the
// order of the report (the head-direction parts only with head-direction
// loads and outside the earthquake state).
struct SokuhekiSoukatsu {
    int kind = 0;
    bool head = false;  // walls split into head-side and trunk-side parts
    std::vector<SokuhekiSoukatsuPart> parts;
};
SokuhekiSoukatsu Cal_SokuhekiMomentSoukatsu(const data::DesignData& d, int kind);

// The design moments of every part: HaikinMoment / HaikinMomentJoutai of
// locations 4k + 1 .. 4k + 4, state `kind`, set 0.
void Set_SokuhekiMomentSoukatsu(data::DesignData& d, const SokuhekiSoukatsu& s);

// Out_SokuhekiMomentSoukatsu: for each part that is written (one that needs
// a moment only when it carries one) its heading and summary figure of the
// stored design moments. The H19 summary (Cal_SokuhekiMomentSoukatsu2007) is
// written by it too.
void Out_SokuhekiMomentSoukatsu(data::DesignData& d, data::ReportFile& report,
                                const SokuhekiSoukatsu& s);

// The heading of side-wall part k (0..7) in the summaries; `head` for the
// layouts whose walls are split into head-side and trunk-side parts
// (Get_ShitsuType of Teitou11 or more).
std::string sokuhekiSummaryHeading(const data::DesignData& d, int k, bool head);

// One written block of a side-wall summary, after the design moments of part
// k are stored: "$1  0行.pfm" before the first block of the section (followed
// by ten blanks for part 1), the heading "$M2 "/"$M3 " & the part's heading &
// "  曲げモーメントの総括" and the summary figure of state `kind`. pageFlag is
// 0 before the first block and 1 after it.
void writeSokuhekiSummaryBlock(data::DesignData& d, data::ReportFile& report, int k, bool head,
                               int kind, int& pageFlag);

// Out_ZuSokuhekiSoukatsu: summary figure "K側総<loc>_<kind>.pzk" of the
// side-wall part whose first location is `loc`, referenced with "$0" when
// pageFlag is 0, "$1" otherwise.
void Out_ZuSokuhekiSoukatsu(const data::DesignData& d, data::ReportFile& report, int loc, int kind,
                            int pageFlag);

// Out_ZuKakuhekiSoukatsu: summary figure of the partition walls normal to
// the face line (kind 4, locations 43, 44) or parallel to it (kind 5, 45, 46)
// in state 1 or 2.
void Out_ZuKakuhekiSoukatsu(const data::DesignData& d, data::ReportFile& report, int kind,
                            int state);

}  // namespace zuv::moments
