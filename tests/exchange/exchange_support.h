// Small helpers of the exchange-file tests: a caisson of a given room and
// footing layout, files written from a list of lines in code page 932, and
// the fields of one line of a written file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "data/design_data.h"
#include "exchange/csv_lines.h"

#include "platform/cp932.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace zuv::test {

// A quay wall (limit-state method, H11) with `across` rooms across the face
// line, `along` rooms along it, and footings of the given widths on the
// seaward and landward side (0 for none) in both directions.
inline std::unique_ptr<data::DesignData> caisson(int across, int along, double seaFooting = 0,
                                                 double landFooting = 0) {
    auto d = data::makeDesignData();
    d->Kouzou = data::KouzouKbn::Keisengan;
    d->SekkeiHouhou = data::SekkeiHouhouKbn::Genkai;
    d->Kijun2007Sw = data::KijunKbn::H11;
    d->MarumeHouhou = 2;
    d->MomentBunkatsu = data::BunkatsuSuu::Eight;
    d->Shitsusuu(data::ShitsusuuIchi::Heiko) = static_cast<int16_t>(along);
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = static_cast<int16_t>(across);
    for (int k = 0; k <= 1; ++k) {
        d->FootingData(k).Haba(0) = seaFooting;
        d->FootingData(k).Haba(1) = landFooting;
    }
    return d;
}

// Writes lines (UTF-8) as a CP932 file with CR LF line ends.
inline void writeCp932Lines(const std::filesystem::path& p, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines) bytes += toCp932(l) + "\r\n";
    writeBytes(p, bytes);
}

// The fields of every line of a written record file.
inline std::vector<std::vector<std::string>> fileRecords(const std::filesystem::path& p) {
    std::vector<std::vector<std::string>> out;
    for (const auto& l : readTextLines(p)) out.push_back(exchange::splitRecordLine(l));
    return out;
}

// A copy of a whole design on the heap (it is large).
inline std::unique_ptr<data::DesignData> copyOf(const data::DesignData& d) {
    return std::make_unique<data::DesignData>(d);
}

// Runs a read that must fail on a damaged file: the message names the file
// and holds `expect` (the line, "<n> 行目").
template <class Read>
void expectFileError(Read&& read, const std::string& file, const std::string& expect,
                     const std::string& what) {
    try {
        read();
        ADD_FAILURE() << what << ": no error";
    } catch (const RuntimeError& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find(file), std::string::npos) << what << ": " << msg;
        EXPECT_NE(msg.find(expect), std::string::npos) << what << ": " << msg;
    }
}

// A value with few decimal digits, exact through its decimal text.
inline double sample(int n) { return n / 1000.0; }

}  // namespace zuv::test
