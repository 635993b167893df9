/*
 * Works out which template rows a templated block shows, which columns stand free around a field
 * on its row, and where a field's value is drawn. shownRows reads the block's field places.
 * valueSpan takes the free room of a row as plain bounds, as freeColumns gives them in template
 * columns, and uses it to widen or condense a value that overflows its field.
 */
#include "ui/viewer/block_rows.h"

#include <algorithm>

namespace zuv::ui::viewer {

std::string shownRows(const PageTemplate& t, const Element& e,
                      const std::vector<FieldPlace>& places) {
    // Every row starts shown. A negative row count gives an empty string.
    std::string shown(std::size_t(std::max(t.rows, 0)), '1');
    auto filled = [](const FieldPlace& p) {
        // A field is filled only when it has a place and its value holds a character other than a
        // space, so an all-space value leaves an optional row hidden.
        return p.place && p.field->value.find_first_not_of(' ') != std::string::npos;
    };
    if (!t.optionalRows.empty()) {
        // Optional rows are hidden first, then any filled field shows its row again.
        for (int r : t.optionalRows) shown[std::size_t(r)] = '0';
        for (const FieldPlace& p : places)
            if (filled(p)) shown[std::size_t(p.place->row)] = '1';
    }
    if (e.pageOpening) {
        // first starts at t.rows, meaning nothing found. With 5 rows, a shown caption on row 3 and
        // a value on row 2, first is 2 and rows 0 and 1 become '0'.
        int first = t.rows;
        for (const TemplateText& tx : t.texts)
            if (shown[std::size_t(tx.row)] == '1') first = std::min(first, tx.row);
        for (const FieldPlace& p : places)
            if (filled(p)) first = std::min(first, p.place->row);
        // Where nothing shows, first stays t.rows and no row is cleared.
        if (first < t.rows) std::fill(shown.begin(), shown.begin() + first, '0');
    }
    return shown;
}

std::pair<int, int> freeColumns(const PageTemplate& t, const TemplateField& f) {
    int left = 0, right = kTemplateColumns;
    const int end = f.column + f.width;
    auto take = [&](int from, int to) {
        // For a field at column 10, width 4 (end 14), a text at 16 to 20 sets right to 16 and a
        // field at 2 to 8 sets left to 8; anything overlapping the field changes neither bound.
        if (from >= end) right = std::min(right, from);
        if (to <= f.column) left = std::max(left, to);
    };
    for (const TemplateField& o : t.fields)
        if (&o != &f && o.row == f.row) take(o.column, o.column + o.width);
    for (const TemplateText& x : t.texts)
        if (x.row == f.row) take(x.column, x.column + displayColumns(x.text));
    return {left, right};
}

ValueSpan valueSpan(double column, double width, FieldAlign align, double roomLeft,
                    double roomRight, double natural, double gap) {
    // A fitting value splits its spare width by alignment: width 10, natural 6, centred, starts at
    // column + 2.
    if (natural <= width) {
        const double free = width - natural;
        return {column + (align == FieldAlign::Left    ? 0
                          : align == FieldAlign::Right ? free
                                                       : free / 2),
                natural};
    }
    double from = column, to = column + width;
    switch (align) {
        // The right edge moves to the farther of the field's end and the room's end, less the gap.
        case FieldAlign::Left: to = std::max(to - gap, roomRight - gap); break;
        case FieldAlign::Right: from = std::min(from + gap, roomLeft + gap); break;
        case FieldAlign::Centre: {
            // The field grows by the smaller free stretch on either side, so it stays centred,
            // less half a gap on each side.
            const double extra = std::max(0.0, std::min(column - roomLeft, roomRight - to));
            from -= extra - gap / 2;
            to += extra - gap / 2;
            break;
        }
    }
    const double room = to - from;
    // Too narrow still: the whole room is returned, and a width under natural tells the caller to
    // condense.
    if (natural >= room) return {from, room};
    // A centred value that now fits is centred on its field, not on the widened room.
    return {align == FieldAlign::Left    ? from
            : align == FieldAlign::Right ? to - natural
                                         : column + (width - natural) / 2,
            natural};
}

}  // namespace zuv::ui::viewer
