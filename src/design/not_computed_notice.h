// What the engineer is told of the cells whose checks the run could not
// make (data/not_computed.h): bars whose pair of sizes the bar table lacks,
// kept by 修正配筋 after the bar series or the table changed. The member
// design marks each such cell and goes on; once the run has written every
// file it tells them all at once, naming the places and what to do, in the
// window as in zuv-calc (never a box per routine and cell).
#pragma once

#include <string>
#include <vector>

#include "data/design_data.h"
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

// The one box of a run with such places: why their checks were not made,
// the places (at most kNoticePlaces, then how many more), and what to do.
PromptRequest notComputedNotice(const std::vector<NotComputedPlace>& places);

// The places a box names before "ほか N か所" (the box stays within a screen).
inline constexpr std::size_t kNoticePlaces = 20;

// What to do about bars without area, as the box and zuv-calc say it.
inline constexpr const char* kNotComputedAdvice =
    "配筋編集で配筋テーブルにある鉄筋を選んで修正配筋を行うか、自動配筋で配筋し直してください。";

}  // namespace zuv::design
