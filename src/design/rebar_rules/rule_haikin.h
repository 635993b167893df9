// The rule-based arrangement (自動配筋ルール付加): after the automatic
// arrangement has chosen the bars of every cell on its own, the office's
// construction rules regularise them, one rebar location of the standard
// direction after another, and the corrected calculation (修正配筋) then
// writes every report with the regularised bars.
//
// Each location has one rule:
//  - span rule, the horizontal side-wall bars (1, 5, ..., 29 inner and 2, 6,
//    ..., 30 outer) and the slab bars across the face line (51 + 4k upper,
//    52 + 4k lower): at each grid point every moment line gets one main size,
//    the largest any line needs;
//  - uniform rule, the vertical side-wall bars (3, 7, ..., 31 and 4, 8, ...,
//    32): one main size over the whole location, second bars where a cell
//    needs more;
//  - pull-out rule, the vertical partition bars (44, 46): the main size that
//    the bond part at the slab (point 1) needs, at every point when the
//    pull-out acts on the whole partition (NukedashiHani 2), else the lower
//    bar limit above point 1;
//  - largest-area rule, the horizontal partition bars (43, 45): the bars of
//    the cell with the largest area everywhere;
//  - mid-point rule, the slab bars along the face line (53 + 4k upper, 54 + 4k
//    lower): along each moment line the bars of the middle point 3, enlarged
//    where another point needs more.
// The footing and the head direction (set 1) are never ruled.
//
// A cell that no bars within the rules make pass gets back the bars of the
// automatic arrangement, with their area and check values: a failed trial is
// never left in a cell for the reports. The engineer is told once per
// location ("ルール付加の配筋不能です。BNo = " and the location).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "data/rebar_cell.h"
#include "design/calc_driver.h"  // CalcKind

namespace zuv {
class Prompt;
class WorkFolderLock;
}  // namespace zuv

namespace zuv::design::rules {

// Which bar of a cell Sel_NextKei enlarges.
enum class NextKei {
    Main,    // "F": the main bar, without a second bar
    Second,  // "R": the second bar, within two sizes of the main bar
};

// Sel_NextKei: the next diameter of the current series for the main or the
// second bar of a cell with the bars (main, second) (mm; second 0 = none).
// From below the lower bar limit (TekkinKagen) the next is the lower limit;
// the enlargement ends at the largest size but one of the JIS series (D38:
// D41 is never chosen) and at the largest TCVN size. A second bar stays
// within two steps of the main bar in the series (Get_KeiIndex). Nothing when
// there is no next size.
std::optional<int16_t> Sel_NextKei(const data::DesignData& d, int main, int second, NextKei which);

// Chk_HaikinOK: whether cell (p, l, loc, set) passes the checks of the design
// method with the bars stored in it: limit state Get_Mud1 and Get_W1, both
// satisfied; allowable stress Get_σ1 passed with every stress below its
// allowable (a stress equal to it is judged not satisfied, as the automatic
// selection and the check-point judgement count it). The routines store the cell's
// section values for those bars. A pair the bar table does not hold has no
// area and does not pass.
bool Chk_HaikinOK(data::DesignData& d, const data::RebarCell& cell, Prompt& prompt);

// How far Try_Haikin may enlarge a cell.
enum class TryMode {
    SecondOnly = 1,  // only the second bar grows
    MainToo = 2,     // the second bar, then the main bar (dropping the second)
};

enum class TryResult {
    Passed,              // 1: passes with its main bar unchanged
    PassedMainEnlarged,  // 2: passes after the main bar was enlarged
    SecondExhausted,     // -1 (SecondOnly): no larger second bar, still failing
    MainExhausted,       // -2: no larger main bar, still failing
};

inline bool passed(TryResult r) {
    return r == TryResult::Passed || r == TryResult::PassedMainEnlarged;
}

// Try_Haikin: makes cell (p, l, loc, set) pass by enlarging its bars: first
// the second bar, size by size; in MainToo mode then the main bar (second
// bar dropped) and again the second bar. When it passes, TekkinAs is the
// table area of the bars (pitch set TekkinPitchCode, halved for a double
// pitch, rounded to 1 mm2 by the design's method) in cm2. When it fails the
// cell keeps the last bars tried, with the area and the check values of
// those bars (0 area when the table lacks the pair).
TryResult Try_Haikin(data::DesignData& d, const data::RebarCell& cell, TryMode mode,
                     Prompt& prompt);

// The area (cm2) that Try_Haikin writes into a cell for the bars (main,
// second): the table area of the pair, halved for a double pitch, rounded to
// 1 mm2; 0 when the table lacks the pair.
double ruleArea(const data::DesignData& d, const data::RebarCell& cell, int main, int second);

// The rule of a location.
enum class RuleKind { None, Span, Uniform, PullOut, LargestArea, MidPoint };
RuleKind ruleOf(int loc);

struct RuleHaikinResult {
    bool ruled = false;  // false: the location is left alone
    // The cells that the rule could not make pass, points outer, lines
    // inner: they have the bars of the automatic arrangement again.
    std::vector<data::RebarCell> failures;
};

// Cal_RuleHaikin: applies the rule of location `at` (a location in its set) to the bars
// the automatic arrangement left in its cells. A location is left alone
// when it has no rule (the footing), when the caisson lacks it (the wall
// parts 5..8 with one room across and no head loads, 13..16 and 21..32
// without head loads, partitions of a direction with one room, slab rooms
// beyond the room count), or the head direction (set 1) of a caisson that
// is no breakwater head or whose head-direction slab check is omitted. A
// cell that cannot be made to pass gets back its bars of the automatic
// arrangement and is listed in the result; the first such cell is told
// through `prompt` (exclamation, OK); the rule goes on.
RuleHaikinResult Cal_RuleHaikin(data::DesignData& d, data::RebarLocation at, Prompt& prompt);

// The order in which the command rules the locations, for `rooms` rooms
// across the face line (Shitsusuu(2)): the inner and upper layers before the
// outer and lower ones, the slab bars along the face line before those
// across it: 1, 5, ..., 29; 3, 7, ..., 31; 43, 45, 44, 46; 53 + 4k, then
// 51 + 4k; 2, 6, ..., 30; 4, 8, ..., 32; 54 + 4k, then 52 + 4k.
std::vector<int> RuleHaikinOrder(int rooms);

// What the command did.
struct RuleHaikinCommandResult {
    bool firstRun = false;   // the automatic calculation ended with rebar results
    bool secondRun = false;  // the corrected calculation ended with rebar results
    std::vector<data::RebarCell> failures;
    // An error of the rules between the two passes ended the command: no
    // second run, and firstRun false (the bars of the first pass, partly
    // ruled, are no results). RunRuleHaikinCalculation tells it as a run
    // that failed.
    bool rulesFailed = false;
    // rulesFailed: what the engineer was told (the location and the error).
    std::string message;
};

// mnuKeiChou2_Click, the command 自動配筋ルール付加: RuleHaikinPass 1 and the
// automatic calculation; when it ended with rebar results, the rule of every
// location in RuleHaikinOrder (set 0), then RuleHaikinPass 2 and the
// corrected calculation with those bars; RuleHaikinPass 0 at the end.
// `calculate` runs one calculation command and tells whether it ended with
// rebar results; `rule` rules one location (Cal_RuleHaikin with the
// engineer's prompt).
RuleHaikinCommandResult RunRuleHaikinCommand(data::DesignData& d,
                                             const std::function<bool(CalcKind)>& calculate,
                                             const std::function<RuleHaikinResult(int loc)>& rule);

// The command as a front end gives it (the window, zuv-calc): RunRuleHaikinCommand
// with an error between the two runs caught. An error of the rules of a
// location (a std::exception of any kind, or one that escaped a run) ends
// the command as an error ends a run: the rule pass is over (RuleHaikinPass
// 0), the results are marked absent, 修正配筋 and 配筋編集 are disabled
// through `frontEnd`, and it is shown through `prompt` as "計算中止" naming
// the location (ruleErrorText), the work folder `lock` (which the runs of
// `calculate` hold between them) let go before the box; rulesFailed and
// message tell it. None is thrown.
RuleHaikinCommandResult RunRuleHaikinCommandCaught(
    data::DesignData& d, CalcFrontEnd& frontEnd, Prompt& prompt, WorkFolderLock& lock,
    const std::function<bool(CalcKind)>& calculate,
    const std::function<RuleHaikinResult(int loc)>& rule);

// The command without a window: the calculations through RunCalculation with
// `frontEnd`, the result of each run appended to `runs`, an error between
// them ended as RunRuleHaikinCommandCaught ends it, with a run of status
// Failed that wrote nothing, its message naming the location and the error,
// appended to `runs`; none is thrown.
RuleHaikinCommandResult RunRuleHaikinCalculation(data::DesignData& d, CalcFrontEnd& frontEnd,
                                                 Prompt& prompt, const Clock& clock,
                                                 std::vector<CalcResult>& runs);
// The same with the rules of a location given (Cal_RuleHaikin above).
RuleHaikinCommandResult RunRuleHaikinCalculation(
    data::DesignData& d, CalcFrontEnd& frontEnd, Prompt& prompt, const Clock& clock,
    std::vector<CalcResult>& runs, const std::function<RuleHaikinResult(int loc)>& rule);

// The message of a rules error at location `loc`: the location and `what`.
std::string ruleErrorText(int loc, const std::string& what);

}  // namespace zuv::design::rules
