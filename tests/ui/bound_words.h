// The words in which the window names a box by the bounds of the items: the
// caption of an item's box and the refusal of a value beyond its bound, as
// the input checks and zuv-calc give them (data/item_bounds.h).
#pragma once

#include <initializer_list>
#include <string>

#include "data/data_file.h"
#include "data/item_bounds.h"

namespace zuv::ui::test {

// A number item of the data file by its name and indexes, holding `value`.
inline data::DataFileNumber fileNumber(const char* pattern, std::initializer_list<int> indexes,
                                       double value = 0.0) {
    data::DataFileNumber n{pattern, int(indexes.size()), {0, 0, 0, 0}, value};
    int k = 0;
    for (int i : indexes) n.index[k++] = i;
    return n;
}
// The caption the bounds give the box of a number item, by which a refusal
// names the box.
inline std::string boundCaption(const char* pattern, std::initializer_list<int> indexes) {
    const data::DataFileNumber n = fileNumber(pattern, indexes);
    const data::ItemBound* b = data::boundOf(n);
    return b ? b->caption : "(no bound: " + n.name() + ")";
}
// The box of a number item as the refusals name it: its caption, and the
// item for a box of a group (data::boxNameOf).
inline std::string boxName(const char* pattern, std::initializer_list<int> indexes) {
    return data::boxNameOf(fileNumber(pattern, indexes));
}
// The words in which the bound of an item refuses `value` (as the input
// checks and zuv-calc give them), or "" for a value within the bound.
inline std::string boundWords(const char* pattern, std::initializer_list<int> indexes,
                              double value) {
    return data::beyondItsBound(fileNumber(pattern, indexes, value)).value_or("");
}

}  // namespace zuv::ui::test
