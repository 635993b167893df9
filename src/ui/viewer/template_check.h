// zuv-view --check: which blocks of a set of reports have no page template,
// and which fields a template has no place for.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdt_document.h"

namespace zuv::ui::viewer {

// Where the fields of one block go, in the report's order. A code's first
// line takes the code's first place in `t`, a later line the next place
// ("{60/2 }"), whatever its value: a block of two rows that writes one code
// once a row (the centroid height of each component of a section table)
// shows it in each row. A line without a place that repeats the value of the
// same code in `header`, the fields of the header block of the table the
// block is a row of, is shown already (a writer that names a column's
// caption again before each group of rows); any other line has no place.
struct FieldPlace {
    const Field* field = nullptr;
    const TemplateField* place = nullptr;  // nullptr: no place
    bool shownAlready = false;             // no place, and nothing to show
};
// The values of a header block's fields, each with its code: gathered once
// a table, so that the rows of a long table each look a value up rather than
// go through the header's fields.
using HeaderValues = std::set<std::pair<std::string, std::string>>;
HeaderValues headerValues(const std::vector<Field>& header);
std::vector<FieldPlace> placeFields(const PageTemplate& t, const std::vector<Field>& fields,
                                    const HeaderValues* header = nullptr);

struct TemplateGap {
    std::string templateName;          // as the first report wrote it
    std::string code;                  // "" when the template itself is missing
    int blocks = 0;                    // blocks of the reports that show the gap
    std::vector<std::string> reports;  // file names, in the order met
};

// The gaps of `docs` against `templates`, in the order they are first met.
std::vector<TemplateGap> templateGaps(const std::vector<PdtDocument>& docs,
                                      const TemplateSet& templates);

// One line per gap, e.g.
//   "配筋表.pfm: no template (12 blocks; K4.pdt)"
//   "配筋表.pfm: no place for field 07 (3 blocks; K4.pdt)"
std::string describeGap(const TemplateGap& gap);

}  // namespace zuv::ui::viewer
