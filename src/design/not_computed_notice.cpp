/*
 * Builds the single warning box that names the cells whose checks could not be made.
 * notComputedPlaces folds a list of cells into places, and placeLines turns those places into
 * text, capped at kNoticePlaces. exclamation wraps the finished text in an OK box with the
 * exclamation icon. Each notice function joins fixed wording, the place lines and the advice.
 */
#include "design/not_computed_notice.h"

#include <algorithm>
#include <map>
#include <utility>

#include "data/codes.h"
#include "data/not_computed.h"
#include "data/rebar_names.h"
#include "design/calc_driver.h"
#include "design/limit_state/section_checks.h"  // cellName

namespace zuv::design {

namespace {

// The lines of the places of a box: each indented, a location with the
// number of its cells, at most kNoticePlaces, then how many more.
std::string placeLines(const std::vector<NotComputedPlace>& places) {
    std::string text;
    // Stops after kNoticePlaces entries; with 25 places, 20 lines are written and then "ほか 5 か所".
    for (std::size_t i = 0; i < places.size() && i < kNoticePlaces; ++i) {
        const NotComputedPlace& p = places[i];
        text += "  " + p.name;
        // A footing face is always one cell, named by itself, so no count is shown.
        if (!p.footingFace) text += "（" + std::to_string(p.cells) + "点）";
        text += "\r";
    }
    if (places.size() > kNoticePlaces)
        text += "  ほか " + std::to_string(places.size() - kNoticePlaces) + " か所\r";
    return text;
}

PromptRequest exclamation(std::string text) {
    PromptRequest q;
    q.icon = PromptIcon::Exclamation;
    q.buttons = PromptButtons::Ok;
    q.title = kAppTitle;
    q.text = std::move(text);
    return q;
}

}  // namespace

std::vector<NotComputedPlace> notComputedPlaces(const data::DesignData& d) {
    return notComputedPlaces(d, data::cellsNotComputed(d));
}

std::vector<NotComputedPlace> notComputedPlaces(const data::DesignData& d,
                                                const std::vector<data::RebarCell>& cells) {
    std::vector<NotComputedPlace> places;
    std::vector<data::RebarCell> seen;
    std::map<std::pair<int, int>, std::size_t> placeOf;  // (loc, set) → its place
    for (const data::RebarCell& c : cells) {
        // Duplicates are found by a linear search over the cells already seen, so a cell given
        // twice is counted once.
        if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
        seen.push_back(c);
        // Footing cells are never grouped: each distinct face becomes its own place with a count
        // of 1.
        if (c.loc == data::HaikinIchi::Footing) {
            places.push_back({cellName(d, c), 1, true});
            continue;
        }
        // Cells at loc 3 and set 0 with different p or l share one place: the first creates it and
        // each later one adds 1 to its count.
        const auto [at, added] = placeOf.try_emplace({c.loc, c.set}, places.size());
        if (added) places.push_back({data::rebarLocationName(d, c.location()), 0, false});
        ++places[at->second].cells;
    }
    return places;
}

PromptRequest notComputedNotice(const std::vector<NotComputedPlace>& places) {
    return exclamation(
        "次の箇所の鉄筋は配筋テーブルにない組合せのため、鉄筋量を求められず、照査を行えません"
        "でした（報告書には「---」と記載）。\r" +
        placeLines(places) + kNotComputedAdvice);
}

PromptRequest barsWithoutAreaNotice(const data::DesignData& d, const BarsWithoutArea& met) {
    std::string text = std::string(kNoBarAreaText) + "\r";
    if (!met.notApplied.empty())
        text += met.chosen +
                "は配筋テーブルにない組合せのため、次の箇所には配筋していません（元の鉄筋のまま）"
                "。\r" +
                placeLines(notComputedPlaces(d, met.notApplied));
    if (!met.notChecked.empty())
        text +=
            "次の箇所の鉄筋は配筋テーブルにない組合せのため、照査を行えません（画面には「---」と"
            "表示）。\r" +
            placeLines(notComputedPlaces(d, met.notChecked));
    // The short request applies only when every listed cell was not applied; otherwise the general
    // advice follows.
    text += met.notChecked.empty() ? "配筋テーブルにある組合せの鉄筋を選んでください。"
                                   : kNotComputedAdvice;
    return exclamation(std::move(text));
}

}  // namespace zuv::design
