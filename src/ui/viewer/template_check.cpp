#include "ui/viewer/template_check.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace zuv::ui::viewer {

HeaderValues headerValues(const std::vector<Field>& header) {
    HeaderValues values;
    for (const Field& h : header) values.emplace(h.code, h.value);
    return values;
}

std::vector<FieldPlace> placeFields(const PageTemplate& t, const std::vector<Field>& fields,
                                    const HeaderValues* header) {
    std::vector<FieldPlace> places;
    places.reserve(fields.size());
    // The lines of each code so far. A later line of a code is a value of
    // its own (the next row of a block of rows, the same quantity named
    // again in a formula): it needs a place of its own even where its value
    // equals an earlier line's, or a row of the block stands without it.
    std::map<std::string_view, int> earlier;
    for (const Field& f : fields) {
        int& before = earlier[f.code];
        FieldPlace p{&f, t.field(f.code, before), false};
        if (!p.place) p.shownAlready = header && header->count({f.code, f.value});
        ++before;
        places.push_back(p);
    }
    return places;
}

std::vector<TemplateGap> templateGaps(const std::vector<PdtDocument>& docs,
                                      const TemplateSet& templates) {
    std::vector<TemplateGap> gaps;
    std::map<std::pair<std::string, std::string>, int> index;  // (name, code) -> gap
    auto note = [&](const std::string& name, const std::string& code, const std::string& report) {
        const auto key = std::make_pair(templateKey(name), code);
        auto it = index.find(key);
        if (it == index.end()) {
            it = index.emplace(key, int(gaps.size())).first;
            gaps.push_back({name, code, 0, {}});
        }
        TemplateGap& g = gaps[it->second];
        ++g.blocks;
        if (std::find(g.reports.begin(), g.reports.end(), report) == g.reports.end())
            g.reports.push_back(report);
    };
    for (const PdtDocument& doc : docs) {
        const std::string report = doc.path.filename().string();
        std::string headerName;              // the template of the open table's header
        std::optional<HeaderValues> header;  // the values of its header block, once met
        for (const Element& e : doc.elements) {
            if (e.kind == ElementKind::TableStart || e.kind == ElementKind::TableEnd) {
                headerName = e.kind == ElementKind::TableStart ? e.text : std::string();
                header.reset();
                continue;
            }
            if (e.kind != ElementKind::Block) continue;
            const bool headerBlock = !header && !headerName.empty() && e.text == headerName;
            const HeaderValues* rowsHeader = headerBlock || !header ? nullptr : &*header;
            if (headerBlock) header = headerValues(e.fields);
            const PageTemplate* t = e.text.empty() ? nullptr : templates.find(e.text);
            if (!t) {
                note(e.text, "", report);
                continue;
            }
            for (const FieldPlace& p : placeFields(*t, e.fields, rowsHeader))
                if (!p.place && !p.shownAlready) note(e.text, p.field->code, report);
        }
    }
    return gaps;
}

std::string describeGap(const TemplateGap& gap) {
    std::string reports;
    for (const std::string& r : gap.reports) reports += (reports.empty() ? "" : ", ") + r;
    const std::string name =
        gap.templateName.empty() ? "(fields before any block)" : gap.templateName;
    const std::string what = gap.code.empty() ? "no template" : "no place for field " + gap.code;
    return name + ": " + what + " (" + std::to_string(gap.blocks) +
           (gap.blocks == 1 ? " block; " : " blocks; ") + reports + ")";
}

}  // namespace zuv::ui::viewer
