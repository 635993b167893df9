// Where the value texts of a chain of dimension lines stand. Each value is
// centred on its span over the dimension line; a span shorter than its text
// (a narrow room beside another) would put its value over the value of the
// span before it.
#pragma once

#include <vector>

namespace zuv::figures {

// The extent of one value text along its dimension line, in figure units.
struct ChainText {
    int from = 0, to = 0;
};

// The row of each text of one chain, taken in the order given: 0 on the
// dimension line where every value stands when it has room, 1 under the
// line, 2 under that, and so on. A text takes the first row in which it
// stands at least `gap` clear of every text taken before it: two values
// that touch read as one number ("1.5501.200"). A chain whose values all
// have room keeps every text on the line.
std::vector<int> chainTextRows(const std::vector<ChainText>& texts, int gap);

// How far a text of row `row` stands from the dimension line, towards the
// side away from the line's own texts, with the text size c: the first row
// under the line 1.1 text sizes down (the gap the figures leave under a
// line), each further row one text size more.
int chainRowOffset(int row, int c);

// How far from its dimension line each text of a chain stands, with the
// text size c: chainRowOffset of its chainTextRows, the texts kept half a
// text size apart.
std::vector<int> chainTextOffsets(const std::vector<ChainText>& texts, int c);

}  // namespace zuv::figures
