// Shared set-up of the moment tests: a design with the shipped plate-
// coefficient table loaded, an output folder of its own, a report to write
// into, and helpers to read back what was written.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/design_data.h"
#include "data/khyo_table.h"
#include "data/report_file.h"
#include "platform/clock.h"
#include "platform/text_file.h"
#include "support/report_capture.h"
#include "support/temp_dir.h"

namespace zuv::moments::test {

namespace fs = std::filesystem;

inline fs::path khyoFile() { return fs::path(ZUV_RESOURCE_DIR) / "Khyo.new"; }

// True when `row` stands as a whole line in the shipped Khyo.new: the rows
// the tests quote are the table's own.
inline bool khyoHasRow(const std::string& row) {
    std::ifstream in(khyoFile());
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == row) return true;
    }
    return false;
}

// A design with round-half-up rounding (Int(q + 0.501)), moments and loads
// to 0.01, six divisions, nearest-case coefficients, three-edge plates only.
inline std::unique_ptr<data::DesignData> makeMomentData(const fs::path& folder) {
    auto d = data::makeDesignData();
    d->AppPath = folder;
    d->MarumeHouhou = 2;
    d->MomentTani = 0.01;
    d->KajuuTani = 0.01;
    d->KetaMoment = data::KetaKbn::Two;
    d->KetaKajuu = data::KetaKbn::Two;
    d->MomentBunkatsu = data::BunkatsuSuu::Six;
    d->LambdaKeisuu = data::LambdaKeisuuKbn::Kinji;
    d->ShihenKeisan = data::ShihenKeisanKbn::Sanpen;
    data::loadKhyoTable(khyoFile(), d->KhyoTable);
    return d;
}

// The report capture of every test program (support/report_capture.h).
using zuv::test::ReportCapture;

// Index of the first line equal to `text` at or after `from`, or -1.
inline int findLine(const std::vector<std::string>& lines, const std::string& text,
                    std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i] == text) return static_cast<int>(i);
    return -1;
}

inline int countLines(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

// Comma-separated records of a check file (quotes removed).
inline std::vector<std::vector<std::string>> readCsv(const fs::path& p) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& line : readTextLines(p)) {
        std::vector<std::string> items;
        std::stringstream ss(line);
        std::string item;
        while (std::getline(ss, item, ',')) {
            if (item.size() >= 2 && item.front() == '"' && item.back() == '"')
                item = item.substr(1, item.size() - 2);
            items.push_back(item);
        }
        if (!line.empty() && line.back() == ',') items.push_back("");
        rows.push_back(items);
    }
    return rows;
}

// Round half up to a unit the way the design's rounding rule 2 is defined:
// q = |x| / unit, Int(q + 0.501), sign of x.
inline double roundHalfUp(double x, double unit) {
    const double q = std::floor(std::abs(x) / unit + 0.501);
    return std::copysign(q * unit, x);
}

}  // namespace zuv::moments::test
