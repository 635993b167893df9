// Where the texts of a figure stand: the box a text takes from its anchor,
// and the rule that moves a text along one axis until it stands clear of the
// texts (or lines) placed before it. A figure keeps the boxes it has written
// and asks each new text to clear them, so that a further overlap is one
// more call with its side and gap, not a new loop.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace zuv::figures {

// The box a text takes on a figure (figure units, y downward).
template <class T>
struct TextBoxOf {
    T left, right, top, bottom;
    // Whether the two boxes share more than an edge.
    bool covers(const TextBoxOf& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    void shift(T dx, T dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
};

// How a text runs from its anchor: across, right of it with its foot on the
// anchor; upright (turned a quarter), up from it with its right edge on it.
enum class TextRun { Across, Upright };

// The length a text of `size` takes along its run: half the size for each
// byte of its code page 932 form (a full-width character takes two).
double textLength(std::string_view text, double size);

// The box of a text of `size` anchored at (x, y). The integer form rounds
// its far end (the right end across, the top upright) as the figure records
// round their coordinates.
TextBoxOf<double> textBox(double x, double y, std::string_view text, double size, TextRun run);
TextBoxOf<int> textBox(int x, int y, std::string_view text, int size, TextRun run);

// A fifth of a text size, rounded up: the least gap between two texts side
// by side that keeps them from reading as one.
inline int acrossRoom(int size) { return (size + 4) / 5; }
inline double acrossRoom(double size) { return size / 5; }

// Whether two texts of text size `size` read as one: they cover each other,
// or, running the same way, they stand in one line less than a text size
// apart along it ("64" half a text size over "35" reads "3564", a label
// written on from the end of its value reads as part of the number), or
// side by side less than a fifth of a text size apart across it (two
// upright columns that touch read as one column).
template <class T>
bool readAsOne(const TextBoxOf<T>& a, TextRun ra, const TextBoxOf<T>& b, TextRun rb, T size) {
    if (a.covers(b)) return true;
    if (ra != rb) return false;
    const T gapX = std::max(b.left - a.right, a.left - b.right);
    const T gapY = std::max(b.top - a.bottom, a.top - b.bottom);
    const T along = ra == TextRun::Upright ? gapY : gapX;
    const T across = ra == TextRun::Upright ? gapX : gapY;
    if (across < T{}) return along < size;
    if (along < T{}) return across * 5 < size;
    return false;
}

// The box `b` of a text running `run`, grown by the room readAsOne keeps
// clear around it: a text size along its run, a fifth of one (rounded up)
// across it. A text of the same run and size whose box stays clear of the
// grown box does not read as one with it.
template <class T>
TextBoxOf<T> withReadingRoom(TextBoxOf<T> b, TextRun run, T size) {
    const T dx = run == TextRun::Across ? size : acrossRoom(size);
    const T dy = run == TextRun::Across ? acrossRoom(size) : size;
    return {b.left - dx, b.right + dx, b.top - dy, b.bottom + dy};
}

// The side a text moves to when it covers a text placed before it.
enum class Away { Right, Left, Down, Up };

// One pass over the boxes placed: whenever `b` covers one, it moves to
// `side` until it stands `gap` past that box. Returns whether it moved.
template <class T>
bool passBoxes(TextBoxOf<T>& b, const std::vector<TextBoxOf<T>>& placed, Away side, T gap = T{}) {
    bool moved = false;
    for (const TextBoxOf<T>& o : placed)
        if (b.covers(o)) {
            switch (side) {
                case Away::Right: b.shift(o.right + gap - b.left, T{}); break;
                case Away::Left: b.shift(o.left - gap - b.right, T{}); break;
                case Away::Down: b.shift(T{}, o.bottom + gap - b.top); break;
                case Away::Up: b.shift(T{}, o.top - gap - b.bottom); break;
            }
            moved = true;
        }
    return moved;
}

// One pass over upright lines at the abscissas `xs` (a mark of a dimension
// chain): a line from just inside the box's left edge up to its right edge
// runs through the text, which moves right to start at the line or left to
// end `gap` before it. Returns whether it moved.
template <class T>
bool passUprightLines(TextBoxOf<T>& b, const std::vector<T>& xs, Away side, T gap = T{}) {
    bool moved = false;
    for (const T m : xs)
        if (b.left < m && m <= b.right) {
            b.shift(side == Away::Right ? m - b.left : m - gap - b.right, T{});
            moved = true;
        }
    return moved;
}

// `b` moved to `side` until it covers none of the boxes placed, each passed
// by `gap`. Every move passes a box in one direction, so it ends.
template <class T>
TextBoxOf<T> moveClear(TextBoxOf<T> b, const std::vector<TextBoxOf<T>>& placed, Away side,
                       T gap = T{}) {
    while (passBoxes(b, placed, side, gap)) {}
    return b;
}

}  // namespace zuv::figures
