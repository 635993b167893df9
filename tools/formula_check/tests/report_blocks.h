// The reports of a bundled sample, calculated as zuv-calc calculates them,
// and their blocks as the shipped templates lay them out: what the engineer
// reads, row by row.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "design/calc_driver.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/text_file.h"
#include "printed_formulas.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdt_document.h"

namespace zuv::formulas::test {

// The viewer's laid-out blocks, as the tests build them by hand.
using ui::viewer::Element;
using ui::viewer::ElementKind;
using ui::viewer::Field;

// What a check found, a line each (the row of a fault under it), for a
// failing expectation's message: its faults, its loose statements and the
// statements it left unchecked.
inline std::string findingsText(const CheckResult& r) {
    std::string s;
    for (const Finding& f : r.faults)
        s += verdictName(f.verdict) + " " + f.report + " " + f.tpl + ": " + f.what + "\n  | " +
             f.row + "\n";
    for (const Finding& f : r.loose) s += "LOOSE " + f.tpl + ": " + f.what + "\n";
    for (const auto& [tpl, m] : r.unchecked)
        for (const auto& [what, n] : m) s += "UNCHECKED " + tpl + ": " + what + "\n";
    return s;
}

inline const ui::viewer::TemplateSet& shippedTemplates() {
    static const auto set =
        ui::viewer::TemplateSet::load(std::filesystem::path(ZUV_RESOURCE_DIR) / "templates");
    return set;
}

// The shipped templates with the first line that holds `from` holding `to`
// in its place: a fault planted in what the page prints.
inline ui::viewer::TemplateSet shippedTemplatesWith(const std::string& from,
                                                    const std::string& to) {
    ui::viewer::TemplateSet set;
    bool planted = false;
    std::vector<std::filesystem::path> files;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(ZUV_RESOURCE_DIR) / "templates"))
        if (e.path().extension() == ".tpl") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        auto lines = readTextLines(f);
        for (auto& l : lines)
            if (const auto at = l.find(from); !planted && at != std::string::npos) {
                l.replace(at, from.size(), to);
                planted = true;
            }
        set.addLines(lines, f);
    }
    EXPECT_TRUE(planted) << from;
    return set;
}

// Calculates sample `sample` as zuv-calc does into `dir`, with `change`
// made to its data first (an option the sample does not take).
inline void calculateSample(const std::string& sample, const std::filesystem::path& dir,
                            const std::function<void(data::DesignData&)>& change = {}) {
    auto d = zuv::test::openSample(sample, dir);
    if (change) change(*d);
    ScriptedPrompt prompt;
    design::CalcFrontEnd frontEnd;
    FixedClock clock(DateTime{2026, 12, 17, 1, 0, 0});
    const auto result =
        design::RunCalculation(*d, design::CalcKind::Automatic, frontEnd, prompt, clock);
    EXPECT_EQ(result.status, design::CalcStatus::Calculated);
}

// The blocks of report `report` in folder `dir`, laid out.
inline std::vector<BlockText> sampleBlocksOf(const std::filesystem::path& dir,
                                             const std::string& report) {
    std::vector<BlockText> out;
    const auto doc = ui::viewer::readPdt(dir / report);
    for (const auto& e : doc.elements) {
        if (e.kind != ui::viewer::ElementKind::Block) continue;
        const auto* t = shippedTemplates().find(e.text);
        if (!t) continue;
        BlockText b{e.text, e.line, {}};
        for (const auto& r : layoutRows(*t, e)) b.rows.push_back(shownRow(r));
        out.push_back(std::move(b));
    }
    return out;
}

// The blocks of report `report` of sample `sample`, laid out.
inline std::vector<BlockText> sampleBlocks(const std::string& sample, const std::string& report) {
    zuv::test::TempDir dir;
    calculateSample(sample, dir.path());
    return sampleBlocksOf(dir.path(), report);
}

// The words of a row, split at blanks.
inline std::vector<std::string> words(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

// The text of a block, its rows joined, each run of blanks read as one
// (the page leaves a field's spare columns blank).
inline std::string textOf(const BlockText& b) {
    std::string s;
    for (const auto& r : b.rows) {
        for (char c : r)
            if (c != ' ' || s.empty() || s.back() != ' ') s += c;
        s += "\n";
    }
    return s;
}

}  // namespace zuv::formulas::test
