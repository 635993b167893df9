// The names an engineer writes (the job title, the names of the walls and
// sides) are text wherever the reports print them: numbered as engineers
// number a run of caissons, they read like arithmetic ("No.3-1", "1/2函",
// "函 1+1=3 検討") and are none. Written by the program's own writers, the
// reports are read with no fault and no statement more or less than the same
// reports with the names a new caisson takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/chk_sheet.h"
#include "report_blocks.h"

namespace zuv::formulas::test {
namespace {

// The statements of each template, as counted.
std::map<std::string, std::tuple<int, int, int>> statementsOf(const CheckResult& r) {
    std::map<std::string, std::tuple<int, int, int>> out;
    for (const auto& [tpl, c] : r.perTemplate) out[tpl] = {c.checked, c.unchecked, c.loose};
    return out;
}

// The templates whose statements differ between `a` and `b`, a line each
// (checked, unchecked, loose of each).
std::string differences(const CheckResult& a, const CheckResult& b) {
    const auto x = statementsOf(a), y = statementsOf(b);
    const auto line = [](const std::tuple<int, int, int>& c) {
        return std::to_string(std::get<0>(c)) + "/" + std::to_string(std::get<1>(c)) + "/" +
               std::to_string(std::get<2>(c));
    };
    std::string s;
    for (const auto& [tpl, c] : x)
        if (!y.count(tpl) || y.at(tpl) != c)
            s += tpl + ": " + line(c) + ", " + (y.count(tpl) ? line(y.at(tpl)) : "none") + "\n";
    for (const auto& [tpl, c] : y)
        if (!x.count(tpl)) s += tpl + ": none, " + line(c) + "\n";
    return s;
}

const char* const kTitles[] = {
    "No.1-2 (A)",      "No.3-1",       "1-2号函",       "1/2函",        "L=20.0m×B=16.0m",
    "2026/12/17 検討", "函No.3 (1/2)", "函 1+1=3 検討", "ケーソンNo.3", "防波堤ケーソン 1,2,3号函",
    "1.5m＋2.0m",      "堤頭 1/3"};

// The input list with each job title: no fault, and the statements of the
// list with the title a new caisson takes (none).
TEST(NamesAreText, TheJobTitleOfTheInputList) {
    zuv::test::TempDir dir;
    auto d = zuv::test::openSample("breakwater.zuv", dir.path());
    FixedClock clock(DateTime{2026, 12, 17, 1, 0, 0});
    d->GyoumuMei.clear();
    exchange::Out_ChkSheet(*d, clock);
    const auto untitled = statementsOf(checkFolder(dir.path(), shippedTemplates()));
    for (const char* title : kTitles) {
        d->GyoumuMei = title;
        exchange::Out_ChkSheet(*d, clock);
        const CheckResult r = checkFolder(dir.path(), shippedTemplates());
        EXPECT_TRUE(r.faults.empty()) << title << "\n" << findingsText(r);
        EXPECT_EQ(statementsOf(r), untitled) << title;
        EXPECT_EQ(r.loose.size(), 0u) << title;
    }
}

// The walls and sides numbered, or named by letters that are symbols of the
// pages ("AS", "A" of "AS'+", "γS・AS+", "AΔS = AS'+ － AS+"), under a job
// title of numbers: the member design, the loads and the moments print the
// names in their captions, the rows of their tables and the lines they
// compose ("配筋結果－前壁(2-1)港外側(No.3-1)"); every report is read as with
// the names of a new caisson, and a fault planted in the variation of the
// internal water (AΔS = AS+ － AS'+) is found under these names too.
struct WallNames {
    const char* sample;
    const char* title;
    std::vector<std::pair<int, std::string>> walls, sides, ends;
    const char* printed;  // a name the reports print beside numbers
};

const WallNames kWallNames[] = {
    {"breakwater.zuv",
     "函 1+1=3 検討",
     {{0, "側壁 1+1=3"}, {1, "前壁(2-1)"}, {2, "後壁1-2号函"}, {4, "前後壁 L=20.0m×B=16.0m"}},
     {{0, "港外側(No.3-1)"}, {1, "港内側 1/2"}},
     {},
     "前壁(2-1)"},
    {"quay_wall.zuv",
     "1.5m＋2.0m",
     {{0, "AS"}, {1, "ΔS"}, {2, "AS+"}},
     {{0, "A"}, {1, "S'"}},
     {},
     "AS"},
    {"breakwater_head.zuv",
     "堤頭 1/3",
     {{0, "AS"}, {1, "A+"}, {3, "S"}},
     {{0, "AS'+"}, {1, "As"}},
     {{0, "AD"}, {1, "γS"}},
     "AS"},
};

TEST(NamesAreText, TheNamesOfTheWallsAndSides) {
    int planted = 0;
    for (const WallNames& n : kWallNames) {
        zuv::test::TempDir plain, named;
        calculateSample(n.sample, plain.path());
        calculateSample(n.sample, named.path(), [&](data::DesignData& d) {
            d.GyoumuMei = n.title;
            for (const auto& [i, name] : n.walls) d.HekiName(i) = name;
            for (const auto& [i, name] : n.sides) d.UmiRikuName(i) = name;
            for (const auto& [i, name] : n.ends) d.TeitouTeikanName(i) = name;
        });
        // The names stand in the reports, beside numbers.
        int printed = 0;
        for (const char* report : {"K2.pdt", "K3.pdt", "K4.pdt"})
            for (const auto& b : sampleBlocksOf(named.path(), report))
                for (const auto& row : b.rows)
                    if (row.find(n.printed) != std::string::npos) ++printed;
        EXPECT_GT(printed, 10) << n.sample;
        const CheckResult r = checkFolder(named.path(), shippedTemplates());
        EXPECT_TRUE(r.faults.empty()) << n.sample << "\n" << findingsText(r);
        const CheckResult asNew = checkFolder(plain.path(), shippedTemplates());
        EXPECT_EQ(statementsOf(r), statementsOf(asNew)) << n.sample << "\n"
                                                        << differences(r, asNew);
        // The symbols of AΔS swapped: a fault at each block of it.
        const auto blocks = r.perTemplate.find("ΔS.pfm");
        if (blocks == r.perTemplate.end()) continue;
        const CheckResult swapped = checkFolder(
            named.path(), shippedTemplatesWith("AΔS = AS'+ － AS+ =", "AΔS = AS+ － AS'+ ="));
        EXPECT_GE(swapped.perTemplate.at("ΔS.pfm").faults, blocks->second.blocks) << n.sample;
        ++planted;
    }
    // (the quay wall's and the breakwater head's)
    EXPECT_GE(planted, 2);
}

}  // namespace
}  // namespace zuv::formulas::test
