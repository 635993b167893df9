// The range of every number item of the data file: the values its quantity
// can take where the calculation reads it, and the box that holds the item,
// by its page and the captions of the window. A quantity that may be absent
// (a length, thickness, width, unit weight, load-free coefficient,
// concentration of a face not verified, cycle count) runs from 0; one the
// calculation divides by or no member can do without (a cover, a room, a
// footing's width and root height, a strength, an allowable stress, a
// Young's modulus, a safety factor, the coefficient of the limit crack
// width, the chloride limit, service life and diffusion) runs from a least
// value above 0 at which the calculation completes; a member every caisson
// has (the walls, the slab, reinforced concrete, sea water) and a factor the
// method may not take as 0 (K2, γcl, a footing's k2) lie above 0; a level
// and a load are signed; each stops at the largest magnitude a real caisson
// can hold there. The range a message prints is the range the checks take:
// no value within it is refused for itself (only for its relation to
// another box), and the message says on which side of it a value lies. The
// kinds, their ranges and why are set out once, in the table
// (item_bounds.cpp).
//
// A value outside its range is refused before a calculation writes
// anything, from the window and from zuv-calc alike (input_checks.h), and
// the window's save refuses a value typed outside it in the same words:
//  - beyond the largest magnitude of its item, or no finite number, before
//    any other check, which would reason with it: far beyond them the loads
//    and levels turned into figure coordinates that no 16-bit drawing unit
//    holds, and the run stopped late with a number that matched no input;
//  - below its least value, after the numbered checks (which tell a value
//    below its range in these words too, and the relations of the boxes in
//    theirs): a negative reaction width, draught, seismic coefficient or
//    strain ran to the end as a complete design, a cover of 0 or a yield
//    strength of 0.001 stopped the member design after its loads and moments
//    were written.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "data/data_file.h"
#include "data/design_data.h"

namespace zuv::data {

// A box as a refusal names it: the page that holds it (the tab of the main
// window, or the detail dialog) and the words that find it there: its
// caption and, for a box of a table, its frame, row and column
// ("終局時の揚圧力(kN/m2) H.W.L 波の山 港外側").
struct BoxName {
    std::string page;
    std::string words;
};
// The box of one item of a group (a table, a row of points, a rank of the
// fatigue waves, a safety-factor table), found from the item's indexes and
// the names the data give the sides, walls and tide levels.
using Place = BoxName (*)(const DesignData& d, const DataFileNumber& n);
// Whether the calculation of `d` reads an item: a member or setting the
// caisson has, a value its method and switches take.
using Read = bool (*)(const DesignData& d);

struct ItemBound {
    const char* pattern;  // the item (DataFileNumber::pattern); a final '*' matches any end
    int at;               // the index that selects the entry, -1 for every index
    int first, last;      // the values of that index the entry covers
    const char* page;     // the tab or dialog that holds the box
    const char* caption;  // the box, as the page captions it
    // The range, in the box's unit: from `least` (0 for a quantity that may
    // be absent, above 0 for one the calculation divides by or no member can
    // do without, -largest for a signed one) to `largest`; with
    // `leastExcluded` the least value itself lies outside (a member every
    // caisson has, a factor the method multiplies or divides by: above 0).
    double least, largest;
    const char* unit;    // the box's unit, as the message gives it
    double scale = 1.0;  // the box's unit per unit of the data model (100: m to cm)
    bool leastExcluded = false;
    // What the range does with a value within it that is taken as another,
    // said after the range (the threshold: "1%未満は100%"), or null.
    const char* rangeNote = nullptr;
    // Values that mark an entry not made rather than a quantity, accepted
    // beside the range (none when markFrom > markTo): a pressure point not
    // set (−999; anything from −999 to −990 counts as not set), the height
    // of the largest wave not given (−1).
    double markFrom = 1.0, markTo = 0.0;
    // The box of an item of a group; null for a box of its own, named by its
    // page and caption.
    Place place = nullptr;
    // Where the calculation reads the item, when not wherever its page is
    // shown (read): a value of 0 or more below the range of an item the
    // calculation does not read stops nothing.
    Read read = nullptr;
};

// The table, in the order it is searched.
std::span<const ItemBound> itemBounds();
// The entry of an item, or null when the table has none.
const ItemBound* boundOf(const DataFileNumber& n);
// The number item `pattern` with `indexes`, holding `value`.
DataFileNumber itemNumber(const char* pattern, std::initializer_list<int> indexes,
                          double value = 0.0);
// The box of an item as a message names it: the page, "の", the caption of
// the box and, for a box of a group, its frame, row and column as the page
// shows them ("揚圧力の終局時の揚圧力(kN/m2) H.W.L 波の山 港外側",
// "堤体寸法（1）の厚さ(m) ふた"); never the item's name in the data file.
// An item without an entry (none of the file's) by its name.
BoxName boxOf(const DesignData& d, const DataFileNumber& n);
std::string boxNameOf(const DesignData& d, const DataFileNumber& n);
// The range as the messages give it: "±100m以内" for a signed quantity,
// "0～100m" or "1～10000cm" for one that runs from its least value,
// "0より大きく1以下" for one whose least value lies outside, followed by
// what it does within it where it says so ("0～100%、1%未満は100%").
std::string rangeText(const ItemBound& b);

// Where a value lies against the range of its item.
enum class BoundVerdict {
    Within,           // within the range, or a mark of an entry not made
    BeyondMagnitude,  // beyond the largest magnitude, no finite number, or no entry
    BelowLeast,       // below the least value of the range, within the magnitude
};
BoundVerdict judgeBound(const DataFileNumber& n);
// Whether the calculation of `d` refuses the number `n` against its range:
// beyond its magnitude, or below its least value where it is negative or an
// item the calculation reads (0 or more of an item it does not read, the
// central room of a direction of two rooms, is kept).
bool refusedByTheCalculation(const DesignData& d, const DataFileNumber& n);
// The refusal of a number typed into the box of the item held at `item` of
// `d`, which the box keeps as another: `typed` as the engineer typed it and
// `kept` as leaving the box shows it or the store keeps it (rounded to the
// box's decimals or to the item's unit, or taken to a limit), both in the
// box's unit (ItemBound::unit). A number the calculation refuses kept as one
// it takes (0.00009 typed for a coefficient from 0.0001, kept 0.0001; 10.004
// typed for a factor up to 10, kept 10.00; -0.001 % typed for a threshold
// from 0 %, kept 1 %) is refused as typed, in the words of beyondItsBound;
// nothing otherwise: a number the keeping leaves on its side of the range
// (the checks judge what is kept), and an item the table has no range for.
std::optional<std::string> refusedAsTyped(const DesignData& d, const double& item, double typed,
                                          double kept);
// The refusal of the number `value` (in the box's unit) that a box of the
// dialog `page` holds for the item held at `item` of `d`, in the words of
// beyondItsBound with the box named on `page` (the K2 entered for the crack
// width has a box in two dialogs): a value beyond the largest magnitude of
// the item, and one below its least value where it is negative or `taken`
// (the dialog takes the box's value: not the K2 while it is not entered).
// Nothing for a value within the range, nor for an item the table has no
// range for.
std::optional<std::string> refusedInDialog(const DesignData& d, const double& item, double value,
                                           bool taken, const std::string& page);
// The one judgement of a value of an item, for the window's boxes and the
// data file alike: the message of a value outside the range of its item
// (or of an item the table has none for), naming the box as boxNameOf does,
// the side of the range the value lies on and the range, or nothing.
// "堤体寸法（1）のｹｰｿﾝ下端が小さすぎます（±100m以内）！",
// "設計条件(1)の喫水(m)が小さすぎます（0～100m）！".
std::optional<std::string> beyondItsBound(const DesignData& d, const DataFileNumber& n);

// The first number item of the data file, in file order, beyond its
// magnitude, and the first below the least value of its range, as their
// messages: one walk of every item the data model holds.
struct ItemsOutsideTheirRanges {
    std::optional<std::string> beyondMagnitude;
    std::optional<std::string> belowLeast;
};
ItemsOutsideTheirRanges firstNumbersOutsideTheirRanges(const DesignData& d);

}  // namespace zuv::data
