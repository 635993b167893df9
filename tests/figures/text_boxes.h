// The boxes the texts of a figure take on the drawing, read back from its
// records, and the check that no text covers another.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "support/figure_reader.h"

namespace zuv::test {

// The box of one text: from its anchor, the lower left corner, one text size
// up and half a text size to the right for each display column (a
// full-width character takes two, an ASCII one one); y grows downward.
struct TextBox {
    double left, bottom, right, top;
    const FigureCommand* text;
};

inline int displayColumns(const std::string& utf8) {
    int n = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        n += b < 0x80 ? 1 : 2;
        i += b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    }
    return n;
}

// The box of one text, across (angle 0) as above or turned (angle 90,
// reading upward from its anchor): then one text size left of the anchor
// and half a text size up for each display column.
inline TextBox textBoxOf(const FigureCommand& k) {
    const double x = k.tokens[0], y = k.tokens[1], size = k.tokens[3];
    const double length = 0.5 * size * displayColumns(k.text);
    if (k.tokens[4] == 90) return {x - size, y, x, y - length, &k};
    return {x, y, x + length, y - size, &k};
}

// The boxes of the figure's texts that are not empty. A text written again
// with the same words at the same anchor (two marks on one level labelled
// alike) is one text on the drawing and gives one box.
inline std::vector<TextBox> distinctTextBoxes(const ParsedFigure& f) {
    std::vector<TextBox> boxes;
    for (const FigureCommand& c : f.commands) {
        if (c.letter != 'K' || c.text.empty()) continue;
        bool again = false;
        for (const TextBox& b : boxes)
            again |= b.text->text == c.text && b.text->tokens == c.tokens;
        if (again) continue;
        const double x = c.tokens[0], y = c.tokens[1], size = c.tokens[3];
        EXPECT_EQ(c.tokens[4], 0) << c.text;  // every text of these figures runs across
        boxes.push_back({x, y, x + 0.5 * size * displayColumns(c.text), y - size, &c});
    }
    return boxes;
}

inline bool boxesOverlap(const TextBox& a, const TextBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// No two of `texts` cover each other. With `sameTextOnce`, a text written
// again with the same words at the same anchor is one text on the drawing
// and is not compared with itself.
inline void expectNoTwoTextsOverlap(const std::vector<const FigureCommand*>& texts,
                                    bool sameTextOnce = false) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (sameTextOnce && texts[i]->text == texts[j]->text &&
                texts[i]->tokens == texts[j]->tokens)
                continue;
            EXPECT_FALSE(boxesOverlap(textBoxOf(*texts[i]), textBoxOf(*texts[j])))
                << "'" << texts[i]->text << "' at (" << texts[i]->tokens[0] << ", "
                << texts[i]->tokens[1] << ") and '" << texts[j]->text << "' at ("
                << texts[j]->tokens[0] << ", " << texts[j]->tokens[1] << ")";
        }
}

inline void expectNoDistinctTextsOverlap(const ParsedFigure& f) {
    const std::vector<TextBox> boxes = distinctTextBoxes(f);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxesOverlap(boxes[i], boxes[j]))
                << "'" << boxes[i].text->text << "' at (" << boxes[i].text->tokens[0] << ", "
                << boxes[i].text->tokens[1] << ") and '" << boxes[j].text->text << "' at ("
                << boxes[j].text->tokens[0] << ", " << boxes[j].text->tokens[1] << ")";
}

// No two texts of the figure overlap or read as one: two texts of one
// direction in one line (a column of upright texts, a row of texts across)
// stand at least the smaller text's size apart along it ("64" a fifth of a
// text size over "35" reads "3564"), and two lines of them side by side at
// least a fifth of that size apart across. Every text is checked against
// every other, its box taken from its position, size and direction.
inline void expectNoTwoTextsReadAsOne(const ParsedFigure& f, const std::string& what = {}) {
    std::vector<const FigureCommand*> texts;
    for (const FigureCommand& c : f.commands)
        if (c.letter == 'K' && !c.text.empty()) texts.push_back(&c);
    auto name = [](const FigureCommand& k) {
        return "'" + k.text + "' at (" + std::to_string(k.tokens[0]) + ", " +
               std::to_string(k.tokens[1]) + ", angle " + std::to_string(k.tokens[4]) + ")";
    };
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const FigureCommand& a = *texts[i];
            const FigureCommand& b = *texts[j];
            const TextBox p = textBoxOf(a), q = textBoxOf(b);
            EXPECT_FALSE(boxesOverlap(p, q)) << what << ": " << name(a) << " covers " << name(b);
            if (a.tokens[4] != b.tokens[4]) continue;
            const double size = std::min(a.tokens[3], b.tokens[3]);
            // Along and across the run: the gap between the boxes (negative
            // where they share a stretch).
            const double gapX = std::max(q.left - p.right, p.left - q.right);
            const double gapY = std::max(q.top - p.bottom, p.top - q.bottom);
            const bool upright = a.tokens[4] == 90;
            const double along = upright ? gapY : gapX, across = upright ? gapX : gapY;
            if (across < 0) {
                EXPECT_GE(along, size) << what << ": " << name(a) << " and " << name(b)
                                       << " read as one, " << along << " apart in one line";
            } else if (along < 0) {
                EXPECT_GE(across, size / 5) << what << ": " << name(a) << " and " << name(b)
                                            << " read as one line, " << across << " apart";
            }
        }
}

// Whether a text is a number as the load figures write their values: digits,
// a decimal point and a minus sign only.
inline bool isValueText(const std::string& t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
}

// Whether the upright text `label` stands beside the upright text `value`,
// so that it is read as the value's label: in the value's line, less than
// two text sizes past either end of it and at least one (not read as one
// number with it), or in the column beside it, at least a fifth of a text
// size and less than half of one clear of it, over a stretch of its length.
inline bool standsBeside(const FigureCommand& label, const FigureCommand& value) {
    if (label.tokens[4] != 90 || value.tokens[4] != 90) return false;
    const double size = value.tokens[3];
    const TextBox l = textBoxOf(label), v = textBoxOf(value);
    const double along = std::max(v.top - l.bottom, l.top - v.bottom);
    const double across = std::max(l.left - v.right, v.left - l.right);
    const bool inLine = l.left == v.left && l.right == v.right;
    const bool sideBySide = l.top < v.bottom && v.top < l.bottom;
    return (inLine && along >= size && along < 2 * size) ||
           (sideBySide && across >= size / 5 && across < size / 2);
}

// Whether the figure shows the value `value` with the label `label` beside
// it (standsBeside), at one of the places the value is written.
inline bool labelledBeside(const ParsedFigure& f, const std::string& value,
                           const std::string& label = "換算値") {
    for (const FigureCommand& v : f.commands) {
        if (v.letter != 'K' || v.text != value) continue;
        for (const FigureCommand& l : f.commands)
            if (l.letter == 'K' && l.text == label && standsBeside(l, v)) return true;
    }
    return false;
}

// True for a level label: a sign character and the level.
inline bool isLevelLabel(const std::string& t) {
    return t.rfind("＋", 0) == 0 || t.rfind("－", 0) == 0 || t.rfind("±", 0) == 0;
}

// The level a level label names: its sign character and the level.
inline double labelledLevel(const std::string& t) {
    const bool minus = t.rfind("－", 0) == 0;
    const std::size_t sign =
        t.rfind("±", 0) == 0 ? std::string("±").size() : std::string("＋").size();
    const double z = std::stod(t.substr(sign));
    return minus ? -z : z;
}

// The level labels standing at one x (the labels of one diagram) read from
// the top down name their levels from the highest down: a label moved under
// its line never passes the label of a lower level.
inline void expectLabelsInTheOrderOfTheirLevels(const ParsedFigure& f) {
    std::vector<const FigureCommand*> labels;
    for (const FigureCommand& c : f.commands)
        if (c.letter == 'K' && isLevelLabel(c.text)) labels.push_back(&c);
    for (const FigureCommand* a : labels)
        for (const FigureCommand* b : labels)
            if (a->tokens[0] == b->tokens[0] && a->tokens[1] < b->tokens[1]) {
                EXPECT_GE(labelledLevel(a->text), labelledLevel(b->text))
                    << "'" << a->text << "' at (" << a->tokens[0] << ", " << a->tokens[1]
                    << ") over '" << b->text << "' at " << b->tokens[1];
            }
}

// Every level label of the diagrams (right of the section's marks, which end
// before x 1000) stands at the outer (left) end of a 200-long mark line, on
// the line's level or from 1.1 to 2.2 text sizes under it (under the label
// of a level close above), and the labels of each diagram read from the top
// down name the levels from the highest down.
inline void expectEachDiagramLabelAtItsMark(const ParsedFigure& f) {
    expectLabelsInTheOrderOfTheirLevels(f);
    for (const FigureCommand& t : f.all('K')) {
        if (!isLevelLabel(t.text) || t.tokens[0] < 1000) continue;
        const long x = t.tokens[0], y = t.tokens[1], c = t.tokens[3];
        bool found = false;
        for (const FigureCommand& l : f.all('L'))
            found |= l.tokens[1] == l.tokens[3] && l.tokens[2] == x &&
                     l.tokens[0] - l.tokens[2] == 200 &&
                     (y == l.tokens[1] ||
                      (y >= l.tokens[1] + (11 * c + 5) / 10 && y <= l.tokens[1] + 11 * c / 5));
        EXPECT_TRUE(found) << "'" << t.text << "' at (" << x << ", " << y << ") stands apart";
    }
}

// The name of a case of a table of figure cases: its description with the
// characters a test name may not hold made '_'.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string n = info.param.what;
        for (char& ch : n)
            if (ch == ' ' || ch == '-' || ch == '.' || ch == ',') ch = '_';
        return n;
    }
};

}  // namespace zuv::test
