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

std::string faultList(const CheckResult& r) {
    std::string s;
    for (const auto& f : r.faults)
        s += f.report + " " + f.tpl + ": " + f.what + "\n  | " + f.row + "\n";
    return s;
}

const char* const kTitles[] = {
    "No.1-2 (A)",      "No.3-1",       "1-2号函",       "1/2函",        "L=20.0m×B=16.0m",
    "2026/12/17 検討", "函No.3 (1/2)", "函 1+1=3 検討", "ケーソンNo.3", "防波堤ケーソン 1,2,3号函"};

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
        EXPECT_TRUE(r.faults.empty()) << title << "\n" << faultList(r);
        EXPECT_EQ(statementsOf(r), untitled) << title;
        EXPECT_EQ(r.loose.size(), 0u) << title;
    }
}

// The walls and sides numbered: the member design, the loads and the
// moments print the names in their captions, the rows of their tables and
// the lines they compose ("配筋結果－前壁(2-1)港外側(No.3-1)"); every report is
// read as with the names of a new caisson.
TEST(NamesAreText, TheNamesOfTheWallsAndSides) {
    zuv::test::TempDir plain, numbered;
    calculateSample("breakwater.zuv", plain.path());
    calculateSample("breakwater.zuv", numbered.path(), [](data::DesignData& d) {
        d.HekiName(0) = "側壁 1+1=3";
        d.HekiName(1) = "前壁(2-1)";
        d.HekiName(2) = "後壁1-2号函";
        d.HekiName(4) = "前後壁 L=20.0m×B=16.0m";
        d.UmiRikuName(0) = "港外側(No.3-1)";
        d.UmiRikuName(1) = "港内側 1/2";
    });
    // The names stand in the reports, beside numbers.
    int printed = 0;
    for (const char* report : {"K2.pdt", "K3.pdt", "K4.pdt"})
        for (const auto& b : sampleBlocksOf(numbered.path(), report))
            for (const auto& row : b.rows)
                if (row.find("前壁(2-1)") != std::string::npos ||
                    row.find("港外側(No.3-1)") != std::string::npos)
                    ++printed;
    EXPECT_GT(printed, 10);
    const CheckResult r = checkFolder(numbered.path(), shippedTemplates());
    EXPECT_TRUE(r.faults.empty()) << faultList(r);
    EXPECT_EQ(statementsOf(r), statementsOf(checkFolder(plain.path(), shippedTemplates())));
}

}  // namespace
}  // namespace zuv::formulas::test
