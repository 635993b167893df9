// Summaries of the wall moments: the design moments of the side-wall rebar
// locations from the candidate tables of each wall part, the summary figure
// of a side-wall part and that of the partition walls of one direction.
#pragma once

#include <array>

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::moments {

// The six candidate tables of one side-wall part: slots 0 to 3 the part's
// own load cases, 4 and 5 the neighbouring wall's outside-load tables at the
// shared corner.
using SokuhekiSlots = std::array<data::MomentHyouRec, 6>;

// Cal_HaikinMomentSokuheki: design moments of one side-wall part in state
// `state` (set 0), points 1..MomentBunkatsu+1, lines Ⅰ..Ⅲ’. MY goes to the
// horizontal bars (locHP inner, locHN outer), MX to the vertical bars (locVP,
// locVN). Slots 4 and 5 enter only line Ⅲ’ and only when
// GuukakuHaatsuKouryo is not 2; they may govern the negative side only.
void Cal_HaikinMomentSokuheki(data::DesignData& d, const SokuhekiSlots& slots, int locHP,
                              int locHN, int locVP, int locVN, int state);

// Out_SokuhekiMomentSoukatsu: the side-wall summary of state kind 1..3: the
// design moments of all eight wall parts, and for each part that carries
// moments its heading and summary figure.
void Out_SokuhekiMomentSoukatsu(data::DesignData& d, data::ReportFile& report, int kind);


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
