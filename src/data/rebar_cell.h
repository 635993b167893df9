// One rebar cell of the member design: the grid point along the member, the
// moment line, the rebar location and the direction set. The cell arrays of
// model_results.h are indexed by these four in this order (some with a case
// or state index before the set).
#pragma once

#include "data/codes.h"

namespace zuv::data {

struct RebarCell;

// Whether rebar location `loc` is a bar layer of the bottom slab (51..82,
// four layers a room): the only members a breakwater-head caisson designs in
// the head direction as well, and so the only locations whose cells exist in
// both direction sets.
constexpr bool isSlabLocation(int loc) {
    return loc >= HaikinIchi::TeibanFirst && loc <= HaikinIchi::TeibanLast;
}

// The last slab location of the first `rooms` rooms of a direction: its
// layers are 51 .. 50 + 4·rooms.
constexpr int lastSlabLocation(int rooms) { return HaikinIchi::TeibanFirst + 4 * rooms - 1; }

// The room (0 for the first) of slab location `loc`.
constexpr int slabRoomOf(int loc) { return (loc - HaikinIchi::TeibanFirst) / 4; }

// A rebar location in one direction set: the check point whose cells (its
// grid points and moment lines) a report table or a check row lists.
struct RebarLocation {
    int loc = 0;  // rebar location HaikinIchi, 0..82
    int set = 0;  // 0 the standard direction, 1 the head direction (bottom slab only)

    constexpr RebarLocation() = default;
    constexpr RebarLocation(int location, int directionSet) : loc(location), set(directionSet) {}

    // The direction set whose cells hold the bars of this location: `set` on
    // the bottom slab; 0 for the footing and the walls, whose bars are those
    // of the standard direction whichever set they are asked in.
    constexpr int cellSet() const { return isSlabLocation(loc) ? set : HoukouKbn::Hyoujun; }

    // This location in the set of its cells: {loc, cellSet()}.
    constexpr RebarLocation ofCells() const { return {loc, cellSet()}; }

    // Whether the location is a slab layer in the head direction, named by
    // `HaikinNameTei` (every other by `HaikinName`).
    constexpr bool inHeadDirection() const { return cellSet() == HoukouKbn::Teitou; }

    // The cell of point p, moment line l of this location, in the set of
    // its cells.
    constexpr RebarCell cell(int p, int l) const;

    constexpr bool operator==(const RebarLocation&) const = default;
};

struct RebarCell {
    int p = 0;  // grid point along the member, 0..9 (footing: 1 upper, 2 lower face)
    int l = 0;  // moment line Ⅰ, Ⅱ, Ⅲ, Ⅰ’, Ⅲ’ 1..5 (footing: side 1 seaward, 2 landward)
    int loc = 0;  // rebar location HaikinIchi, 0..82
    int set = 0;  // 0 the standard direction, 1 the head direction (bottom slab only)

    constexpr RebarCell() = default;
    constexpr RebarCell(int point, int line, int location, int directionSet)
        : p(point), l(line), loc(location), set(directionSet) {}

    constexpr bool operator==(const RebarCell&) const = default;

    // The location the cell belongs to.
    constexpr RebarLocation location() const { return {loc, set}; }
};

constexpr RebarCell RebarLocation::cell(int p, int l) const { return {p, l, loc, cellSet()}; }

// The element of a cell array (RebarCells, RebarChecks) that belongs to `c`.
template <class Array>
constexpr decltype(auto) cellOf(Array& a, const RebarCell& c) {
    return a(c.p, c.l, c.loc, c.set);
}

}  // namespace zuv::data
