#include "ui/viewer/template_check.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zuv::ui::viewer {

std::vector<FieldPlace> placeFields(const PageTemplate& t, const std::vector<Field>& fields,
                                    const std::vector<Field>* header) {
    std::vector<FieldPlace> places;
    std::map<std::string, std::vector<const std::string*>> earlier;  // values of each code
    auto inHeader = [&](const Field& f) {
        return header && std::any_of(header->begin(), header->end(), [&](const Field& h) {
                   return h.code == f.code && h.value == f.value;
               });
    };
    for (const Field& f : fields) {
        auto& before = earlier[f.code];
        FieldPlace p{&f, t.field(f.code, int(before.size())), false};
        if (!p.place)
            p.shownAlready =
                inHeader(f) || std::any_of(before.begin(), before.end(),
                                           [&](const std::string* v) { return *v == f.value; });
        before.push_back(&f.value);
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
        std::string headerName;                      // the template of the open table's header
        const std::vector<Field>* header = nullptr;  // the fields of its header block, once met
        for (const Element& e : doc.elements) {
            if (e.kind == ElementKind::TableStart || e.kind == ElementKind::TableEnd) {
                headerName = e.kind == ElementKind::TableStart ? e.text : std::string();
                header = nullptr;
                continue;
            }
            if (e.kind != ElementKind::Block) continue;
            const bool headerBlock = !header && !headerName.empty() && e.text == headerName;
            const std::vector<Field>* rowsHeader = headerBlock ? nullptr : header;
            if (headerBlock) header = &e.fields;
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
