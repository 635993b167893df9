// What the engineer is told of the cells whose checks could not be made
// (data/not_computed.h): bars whose pair of sizes the bar table lacks, kept
// by 修正配筋 after the bar series or the table changed. The member design
// marks each such cell and goes on; once the run has written every file it
// tells them all at once, naming the places and what to do, in the window as
// in zuv-calc (never a box per routine and cell). So does each command of
// the window that checks cells again outside a calculation (the bar
// editor's handlers, the row buttons of the rebar-edit page): the check
// routines tell nothing, the command gathers what they met and the window
// shows it in one box.
#pragma once

#include <string>
#include <vector>

#include "data/design_data.h"
#include "data/rebar_cell.h"
#include "platform/prompt.h"

namespace zuv::design {

// A place whose checks were not made: a footing face ("フーチング上下鉄筋
// 港外側 下面"), or a rebar location by its name with the number of its
// cells not made.
struct NotComputedPlace {
    std::string name;
    int cells = 0;
    bool footingFace = false;  // a face of the footing: one cell, named by it
};

// The places of data::cellsNotComputed, in its order: each footing face,
// each other location once.
std::vector<NotComputedPlace> notComputedPlaces(const data::DesignData& d);

// The places of `cells`, in the order each first appears: each footing face
// once, each other location once with the number of its cells (a cell given
// twice counted once).
std::vector<NotComputedPlace> notComputedPlaces(const data::DesignData& d,
                                                const std::vector<data::RebarCell>& cells);

// The one box of a run with such places: why their checks were not made,
// the places (at most kNoticePlaces, then how many more), and what to do.
PromptRequest notComputedNotice(const std::vector<NotComputedPlace>& places);

// The places a box names before "ほか N か所" (the box stays within a screen).
inline constexpr std::size_t kNoticePlaces = 20;

// What to do about bars without area, as the box and zuv-calc say it.
inline constexpr const char* kNotComputedAdvice =
    "配筋編集で配筋テーブルにある鉄筋を選んで修正配筋を行うか、自動配筋で配筋し直してください。";

// What one command of the window met that has no area:
//  - notChecked: cells it checked again whose bars are a pair the bar table
//    lacks; their checks are not made (marked, shown "---", judged not
//    satisfied);
//  - notApplied: cells where bars the engineer chose (`chosen`, "D25-D22")
//    were not put, the table lacking their pair; the cells keep their bars.
struct BarsWithoutArea {
    std::vector<data::RebarCell> notChecked;
    std::vector<data::RebarCell> notApplied;
    std::string chosen;
    bool empty() const { return notChecked.empty() && notApplied.empty(); }
};

// The one box of such a command: the system's words "鉄筋量を求められません
// でした。", then the bars not put and where, the places not checked (each
// list named as the run's notice names its places, at most kNoticePlaces,
// then how many more), and what to do.
PromptRequest barsWithoutAreaNotice(const data::DesignData& d, const BarsWithoutArea& met);

// The first words of that box, the system's own.
inline constexpr const char* kNoBarAreaText = "鉄筋量を求められませんでした。";

}  // namespace zuv::design
