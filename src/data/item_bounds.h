// The range of every number item of the data file: the values its quantity
// can take, and the box that holds the item, by the caption of the window's
// pages. A quantity that cannot be negative (a length, thickness, cover,
// width, unit weight, strength, stress, modulus, coefficient, concentration,
// service life or cycle count) runs from 0; a level and a load are signed;
// each stops at the largest magnitude a real caisson can hold there. The
// kinds and their ranges are set out once, in the table (item_bounds.cpp).
//
// A value outside its range is refused before a calculation writes
// anything, from the window and from zuv-calc alike (input_checks.h):
//  - beyond the largest magnitude of its item, or no finite number, before
//    any other check, which would reason with it: far beyond them the loads
//    and levels turned into figure coordinates that no 16-bit drawing unit
//    holds, and the run stopped late with a number that matched no input;
//  - negative where the quantity cannot be, after the other checks, which
//    tell several such values in their own words (a negative haunch, cover,
//    fill, unit weight, allowable stress, safety factor): a negative reaction
//    width, draught, seismic coefficient or strain ran to the end as a
//    complete design, or stopped late at a check that matched no input.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "data/data_file.h"
#include "data/design_data.h"

namespace zuv::data {

struct ItemBound {
    const char* pattern;  // the item (DataFileNumber::pattern); a final '*' matches any end
    int at;               // the index that selects the entry, -1 for every index
    int first, last;      // the values of that index the entry covers
    const char* caption;  // the box, as the window's pages caption it
    // The range, in the box's unit: from `least` (0 for a quantity that
    // cannot be negative, -largest for a signed one) to `largest`.
    double least, largest;
    const char* unit;    // the box's unit, as the message gives it
    double scale = 1.0;  // the box's unit per unit of the data model (100: m to cm)
    // Values that mark an entry not made rather than a quantity, accepted
    // beside the range (none when markFrom > markTo): a pressure point not
    // set (−999; anything from −999 to −990 counts as not set), the height
    // of the largest fatigue wave not given (−1).
    double markFrom = 1.0, markTo = 0.0;
};

// The table, in the order it is searched.
std::span<const ItemBound> itemBounds();
// The entry of an item, or null when the table has none.
const ItemBound* boundOf(const DataFileNumber& n);
// The box of an item as a message names it: the caption of its box and, for
// a box of a group (a table, a row of points, a rank of the fatigue waves,
// the factors of a safety-factor table), the item as the data file names it
// ("揚圧力(kN/m2)（Youatsu(3,0)）"); the item's name for an item without an
// entry.
std::string boxNameOf(const DataFileNumber& n);
// The range as the messages give it: "±100m以内" for a signed quantity,
// "0～100m" for one that cannot be negative.
std::string rangeText(const ItemBound& b);

// Where a value lies against the range of its item.
enum class BoundVerdict {
    Within,           // within the range, or a mark of an entry not made
    BeyondMagnitude,  // beyond the largest magnitude, no finite number, or no entry
    Negative,         // negative within the magnitude, where the quantity cannot be
};
BoundVerdict judgeBound(const DataFileNumber& n);
// The one judgement of a value of an item, for the window's boxes and the
// data file alike: the message of a value outside the range of its item
// (or of an item the table has none for), naming the box by its caption
// and the range, or nothing. "ｹｰｿﾝ下端が大きすぎます（±100m以内）！",
// "喫水(m)が小さすぎます（0～100m）！"; a box of a group (a table, a row of
// points) names the item as the data file names it too.
std::optional<std::string> beyondItsBound(const DataFileNumber& n);

// The first number item of the data file, in file order, beyond its
// magnitude, and the first negative where its quantity cannot be, as their
// messages: one walk of every item the data model holds.
struct ItemsOutsideTheirRanges {
    std::optional<std::string> beyondMagnitude;
    std::optional<std::string> negative;
};
ItemsOutsideTheirRanges firstNumbersOutsideTheirRanges(const DesignData& d);

}  // namespace zuv::data
