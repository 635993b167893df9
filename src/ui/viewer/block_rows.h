// The rows a templated block shows and where its values stand on them, in
// the half-width columns of its template: the report viewer lays out and
// paints a block by them (report_layout.cpp, in layout units a column), and
// the formula check reads the rows of a block as the page shows them by the
// same rules (tools/formula_check).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdt_document.h"
#include "ui/viewer/template_check.h"

namespace zuv::ui::viewer {

// The rows of template `t` that block `e` shows, its fields placed as
// `places` says: all but an optional row none of whose fields the block
// fills, and, in a block that opens a page, the empty rows above its first
// caption or value (a block of empty rows only is a space of its own). '1'
// for a row shown, '0' for one left out.
std::string shownRows(const PageTemplate& t, const Element& e,
                      const std::vector<FieldPlace>& places);

// The free columns of field `f`'s row around it: from the end of the
// nearest field or text before it to the start of the nearest after it (or
// the edges of the block).
std::pair<int, int> freeColumns(const PageTemplate& t, const TemplateField& f);

// Where a value `natural` wide is drawn in a field from `column`, `width`
// wide, aligned `align`, whose row is free from `roomLeft` to `roomRight`:
// a value that fits its field stands as its alignment says; a wider one (a
// long name in a field sized for the writers' numbers) takes the free room
// of its row on the side its field opens to, up to `gap` short of the field
// or text beside it, and where that is not enough it is condensed into that
// room: it never runs over what stands beside it. All in one unit (template
// columns, or layout units).
struct ValueSpan {
    double from = 0;
    double width = 0;  // less than the value's own width where it is condensed
};
ValueSpan valueSpan(double column, double width, FieldAlign align, double roomLeft,
                    double roomRight, double natural, double gap);

}  // namespace zuv::ui::viewer
