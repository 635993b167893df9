// The bound of every number item of the data file: the largest magnitude a
// real caisson can hold there (a level or length the drawings' range holds, a
// load a caisson can carry, a material value or factor of any concrete and
// steel), and the box that holds the item, by the caption of the window's
// pages. A value beyond its bound is refused before a calculation writes
// anything, from the window and from zuv-calc alike (the first input check,
// input_checks.h): far beyond them the loads and levels turned into figure
// coordinates that no 16-bit drawing unit holds, and the run stopped late
// with a number that matched no input.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "data/data_file.h"
#include "data/design_data.h"

namespace zuv::data {

// A level (m) from the datum: a caisson lies within 100 m of it.
inline constexpr double kLargestLevel = 100.0;
// A length or thickness (m): no room, wall, slab, footing or wave is longer.
inline constexpr double kLargestLength = 100.0;
// A load (kN/m2): a surcharge, pressure, reaction or uplift. Ten times the
// bearing capacity of any rubble mound; 10,000 kN/m2 on a footing made its
// load figure overflow the drawing's range.
inline constexpr double kLargestLoad = 5000.0;

struct ItemBound {
    const char* pattern;  // the item (DataFileNumber::pattern); a final '*' matches any end
    int at;               // the index that selects the entry, -1 for every index
    int first, last;      // the values of that index the entry covers
    const char* caption;  // the box, as the window's pages caption it
    double largest;       // the largest magnitude, in the box's unit
    const char* unit;     // the box's unit, as the message gives it
    double scale = 1.0;   // the box's unit per unit of the data model (100: m to cm)
    // A position of a pressure point may hold the mark of a point not set
    // (−999, anything from −999 to −990 counts as not set).
    bool unsetMark = false;
};

// The table, in the order it is searched.
std::span<const ItemBound> itemBounds();
// The entry of an item, or null when the table has none.
const ItemBound* boundOf(const DataFileNumber& n);
// The message of a value that is no finite number or lies beyond the bound
// of its item, or nothing. An item without an entry is refused as well.
std::optional<std::string> beyondItsBound(const DataFileNumber& n);
// The message of the first number item of the data file, in file order,
// whose value lies beyond its bound, or nothing.
std::optional<std::string> firstNumberBeyondItsBound(const DesignData& d);

}  // namespace zuv::data
