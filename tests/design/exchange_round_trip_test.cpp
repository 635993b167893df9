// The files a run writes for the engineer to edit and give back, given back
// unchanged, make the same run: the moment CSVs copied beside the data file
// (<data file>MoSoku.csv, <data file>MoTei.csv) and the design loads
// (Pattern.csv) named as the imported load file. Every file of the second
// run is the same as the first's, byte for byte, the date line of each
// report aside: a write that rounds a value, drops a row or changes a sign
// that the read does not take back would show in the member forces' check
// files and the member design.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "design/calc_driver.h"
#include "exchange/kajuu_file.h"
#include "exchange/moment_file.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/text_file.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace zuv::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> sortedNamesIn(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

std::string bytesOf(const fs::path& p) {
    std::string s = readFileBytes(p, 64u << 20);
    // The second line of a report is its date line.
    if (p.extension() == ".pdt") {
        const auto first = s.find('\n');
        const auto second = first == std::string::npos ? first : s.find('\n', first + 1);
        if (second != std::string::npos) s.erase(first + 1, second - first);
    }
    return s;
}

struct RoundTrip {
    const char* sample;
    bool moments;  // the moment CSVs beside the data file
    bool loads;    // Pattern.csv as the imported load file
};

class ExchangeRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(ExchangeRoundTrip, GivenBackUnchangedTheFilesMakeTheSameRun) {
    const RoundTrip c = GetParam();
    TempDir t;
    const fs::path first = t / "first", second = t / "second", edits = t / "edits";
    for (const auto& f : {first, second, edits}) fs::create_directories(f);
    // The data file's base is in a folder of the test's own, so that the
    // moment files looked for beside it are the ones copied there.
    const fs::path base = edits / "caisson";
    design::CalcFrontEnd headless;
    const FixedClock clock({2026, 12, 14, 4, 0, 0});

    auto a = openSample(c.sample, first);
    a->DataFileBase = base;
    ScriptedPrompt yes;
    ASSERT_EQ(design::RunCalculation(*a, design::CalcKind::Automatic, headless, yes, clock).status,
              design::CalcStatus::Calculated);

    auto b = openSample(c.sample, second);
    b->DataFileBase = base;
    if (c.moments) {
        fs::copy_file(first / exchange::kMoSokuCsv, base.string() + exchange::kMoSokuCsv);
        fs::copy_file(first / exchange::kMoTeiCsv, base.string() + exchange::kMoTeiCsv);
    }
    if (c.loads) {
        fs::copy_file(first / exchange::kPatternCsv, edits / "loads.csv");
        b->KajuuFileName = edits / "loads.csv";
    }
    ScriptedPrompt again;
    ASSERT_EQ(
        design::RunCalculation(*b, design::CalcKind::Automatic, headless, again, clock).status,
        design::CalcStatus::Calculated);
    // The moment files were offered and taken.
    const bool asked = std::any_of(again.asked.begin(), again.asked.end(), [](const auto& q) {
        return q.text == "モーメントファイル(側壁)を読み込みますか？";
    });
    EXPECT_EQ(asked, c.moments);

    const auto names = sortedNamesIn(first);
    ASSERT_EQ(names, sortedNamesIn(second));
    for (const auto& n : names)
        EXPECT_TRUE(bytesOf(first / n) == bytesOf(second / n)) << c.sample << ": " << n;
}

INSTANTIATE_TEST_SUITE_P(Samples, ExchangeRoundTrip,
                         ::testing::Values(RoundTrip{"breakwater.zuv", true, false},
                                           RoundTrip{"breakwater.zuv", false, true},
                                           RoundTrip{"breakwater_h11.zuv", true, true},
                                           RoundTrip{"breakwater_head.zuv", true, false},
                                           RoundTrip{"breakwater_head.zuv", false, true},
                                           RoundTrip{"quay_wall.zuv", true, false},
                                           RoundTrip{"quay_wall.zuv", false, true}),
                         [](const auto& info) {
                             std::string name = info.param.sample;
                             name = name.substr(0, name.find('.'));
                             return name + (info.param.moments ? "_moments" : "") +
                                    (info.param.loads ? "_loads" : "");
                         });

}  // namespace
}  // namespace zuv::test
