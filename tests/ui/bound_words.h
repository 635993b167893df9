// The words in which the window names a box by the ranges of the items: the
// page and caption of an item's box and the refusal of a value outside its
// range, as the input checks and zuv-calc give them (data/item_bounds.h).
#pragma once

#include <initializer_list>
#include <string>

#include "data/data_file.h"
#include "data/item_bounds.h"

namespace zuv::ui::test {

// A number item of the data file by its name and indexes, holding `value`.
inline data::DataFileNumber fileNumber(const char* pattern, std::initializer_list<int> indexes,
                                       double value = 0.0) {
    return data::itemNumber(pattern, indexes, value);
}
// The caption the bounds give the box of a number item.
inline std::string boundCaption(const char* pattern, std::initializer_list<int> indexes) {
    const data::DataFileNumber n = fileNumber(pattern, indexes);
    const data::ItemBound* b = data::boundOf(n);
    return b ? b->caption : "(no bound: " + n.name() + ")";
}
// The box of a number item as the refusals name it, with the names `d` gives
// the sides and the named tide level: its page and caption, and the frame,
// row and column of a box of a group (data::boxNameOf).
inline std::string boxName(const data::DesignData& d, const char* pattern,
                           std::initializer_list<int> indexes) {
    return data::boxNameOf(d, fileNumber(pattern, indexes));
}
// The words in which the range of an item refuses `value` (as the input
// checks and zuv-calc give them), or "" for a value within the range.
inline std::string boundWords(const data::DesignData& d, const char* pattern,
                              std::initializer_list<int> indexes, double value) {
    return data::beyondItsBound(d, fileNumber(pattern, indexes, value)).value_or("");
}

}  // namespace zuv::ui::test
