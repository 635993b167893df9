// The checks of a finished calculation that are not satisfied, gathered for a
// front end without the rebar-edit page (zuv-calc). Each cell is judged by
// Chk_CellHantei, the judgement that colours the check-point buttons red, so
// the summary and the page never disagree; the fatigue verdicts are those of
// the fatigue summary 疲労強度の照査 (a member line judged "OUT", or not
// judged because a check of it could not be made, "---" there).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "design/rebar_rules/hantei.h"

namespace zuv {
class Prompt;
}

namespace zuv::design::rules {

// One check point (a button of the rebar-edit page): its governing check, the
// one with the largest ratio over its cells, and whether any check fails.
struct MemberCheck {
    data::RebarLocation at;
    // The check of largest ratio (value / limit) of its cells; none for a
    // check point without a cell to judge.
    std::optional<HanteiValue> governing;
    int governingLine = 0;  // the line (for the footing its side) of the governing check's cell
    bool satisfied = true;
};

// A check not satisfied at one cell.
struct CellFailure {
    data::RebarCell cell;
    HanteiValue check;
};

// A fatigue member line not judged, a check of it not made, and why.
struct FatigueNotMade {
    std::string member;  // as fatigueOut names it: "フーチング 港外側 (最大波)"
    std::string why;
};

struct CheckSummary {
    std::vector<MemberCheck> members;            // the check points, in the page's order
    std::vector<CellFailure> failures;           // cell by cell, check by check
    std::vector<std::string> fatigueOut;         // fatigue member lines judged "OUT"
    std::vector<FatigueNotMade> fatigueNotMade;  // fatigue member lines not judged
    // Every check made and satisfied: a check not made is not satisfied.
    bool satisfied() const {
        return failures.empty() && fatigueOut.empty() && fatigueNotMade.empty();
    }
};

// Judges the stored check values of every check point of hanteiCheckPoints
// (nothing is recomputed) and the fatigue verdicts. Call it after a
// calculation that chose every bar.
CheckSummary summariseChecks(data::DesignData& d, Prompt& prompt);

// The summary as lines for a terminal: when every check is satisfied one
// line with the largest ratio; otherwise each check point with a check not
// satisfied (its governing check and largest ratio), then each cell with the
// check, its value and its limit, then the fatigue member lines judged OUT,
// then those not judged, each with why its check was not made.
std::vector<std::string> checkSummaryLines(const data::DesignData& d, const CheckSummary& s);

}  // namespace zuv::design::rules
