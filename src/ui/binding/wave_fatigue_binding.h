// The binding of the fatigue pages (ST6): the largest wave in boxes and the
// further wave-height ranks in the grids FLG_V(0) and FLG_V(1), to and from
// NamiHirou(0) and NamiHirou(1). The input binding calls these inside its
// walk: store and compare only while the limit-state method is selected on
// the page, load always.
#pragma once

#include <QString>
#include <optional>

#include "ui/binding/binding_context.h"
#include "ui/binding/binding_rules.h"

namespace zuv::ui::binding {

// A control of the fatigue pages: a box (HiT, T反外, T反内, T反幅 by
// index) or the grid of a direction (FLG_V, 0 or 1), with the item of
// NamiHirou that the box or the grid's cell stores into and its text.
struct FatigueControl {
    const char* name;
    int index;
    const double* item;
    QString text;
};

// The first control of the fatigue pages, of either direction and whether
// its tab is enabled or not, that holds a text which is no number (or a
// number beyond the range of a double); none when every one can be stored.
std::optional<FatigueControl> unreadableWaveFatigue(BindingContext& c);

// A control of the fatigue pages refused as typed, and the words that refuse it.
struct WaveFatigueRefusal {
    FatigueControl control;
    RefusalWords words;
};
// The first box or grid cell of the fatigue pages, of either direction,
// holding a number outside the range of its item that the store would keep
// as one within it (rounded to 0.001 or to the load unit: a width of
// 100.0004 m kept as 100 m), refused as typed in the words of the range
// (data::refusedAsTyped); none when the store keeps every number typed on
// its side of its range.
std::optional<WaveFatigueRefusal> waveFatigueRefusedAsTyped(BindingContext& c);

// Copies the fatigue pages of both directions into the data model. When a
// control holds a text that is no number (unreadableWaveFatigue) nothing is
// stored and the result is false.
bool storeWaveFatigue(BindingContext& c);
// A direction whose pages the engineer cannot open now (the method or the
// structure switched away from a limit-state breakwater, or from a
// breakwater-head caisson for the head direction): each of its boxes and
// cells that holds a text the record cannot take shows the record's value
// again, so that no refusal names a box the engineer cannot reach. What can
// be stored stays as it is shown, to be stored with the data.
void restoreUnreachableWaveFatigue(BindingContext& c);
// Writes NamiHirou of both directions into the fatigue pages.
void loadWaveFatigue(BindingContext& c);
// Records in `show` (a walk's Show) the text each box of the fatigue pages
// would show once the pages are stored and shown again: each box read by
// the rules of the store, whatever another box or cell holds. No control
// changes.
void showWaveFatigue(BindingContext& c, Walk& show);
// Records in `show` every box of the fatigue pages that showWaveFatigue
// records, with the text of the data model's value, without reading the
// pages: an edit open in a grid stays open.
void listWaveFatigueBoxes(BindingContext& c, Walk& show);
// Gives the grids of both directions the judge of a number typed into a
// cell (input_pages::SetTypedRangeJudge): the range of the cell's item in
// the data model.
void judgeWaveFatigueCells(BindingContext& c);
// True when a box or grid cell of the fatigue pages differs from its item; a
// text that is no number differs from every item.
bool compareWaveFatigue(BindingContext& c);

}  // namespace zuv::ui::binding
