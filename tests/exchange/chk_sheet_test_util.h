// Helpers of the input-list tests: cutting the report into its pages.
#pragma once

#include <string>
#include <vector>

#include "data/design_data.h"
#include "exchange/chk_sheet.h"
#include "support/report_capture.h"

namespace zuv::exchange::testing {

// The lines of the input list after its title and date lines.
inline std::vector<std::string> ChkSheetBody(const data::DesignData& d) {
    zuv::test::ReportCapture capture;
    Out_ChkSheetBody(d, capture.report());
    return capture.lines();
}

inline bool isMarkup(const std::string& l) { return !l.empty() && l[0] == '$'; }

// The template, R and block lines of the report, in order (the index entry
// "$N0" is left out).
inline std::vector<std::string> structureLines(const std::vector<std::string>& body) {
    std::vector<std::string> out;
    for (const auto& l : body)
        if (isMarkup(l) && l.rfind("$N", 0) != 0) out.push_back(l);
    return out;
}

// The field lines that follow the n-th (0-based) occurrence of the template
// line `tpl` up to the next markup line.
inline std::vector<std::string> fieldsOf(const std::vector<std::string>& body,
                                         const std::string& tpl, int occurrence = 0) {
    std::vector<std::string> out;
    int seen = -1;
    bool in = false;
    for (const auto& l : body) {
        if (isMarkup(l)) {
            if (in) break;
            if (l == tpl && ++seen == occurrence) in = true;
            continue;
        }
        if (in) out.push_back(l);
    }
    return out;
}

// The lines of a page carrying field code `code` (as written: "05", "110").
inline std::vector<std::string> withCode(const std::vector<std::string>& lines,
                                         const std::string& code) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.rfind(code, 0) == 0 && l.size() > code.size() && l[code.size()] == ' ' &&
            (code.size() == 3 || (l.size() > 3 && l[3] == ' ')))
            out.push_back(l);
    return out;
}

}  // namespace zuv::exchange::testing
