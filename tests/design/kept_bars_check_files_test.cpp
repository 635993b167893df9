// The check files of a run that keeps the bars (修正配筋, zuv-calc --corrected)
// against those of the automatic run that chose them: nothing was edited in
// between, so every Md, Mud and ratio, and whether a cell's earthquake case
// was checked at all, must read the same. The limit-state samples have cells
// whose bars the serviceability state raised (marked ※) in locations without
// earthquake moments: the automatic run works out their earthquake capacity
// for the raised bars and prints it, so the corrected run must as well.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "design/calc_driver.h"
#include "design/calculated_sample.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class KeptBarsCheckFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(KeptBarsCheckFiles, TheCorrectedRunOfUnchangedBarsWritesTheSameCheckFiles) {
    zuv::test::TempDir automatic, corrected;
    auto d = zuv::test::calculatedSample(GetParam(), automatic.path());
    ASSERT_NE(d, nullptr);
    d->AppPath = corrected.path();
    CalcFrontEnd headless;
    ScriptedPrompt yes;
    const FixedClock clock({2026, 12, 14, 5, 0, 0});
    ASSERT_EQ(RunCalculation(*d, CalcKind::Corrected, headless, yes, clock).status,
              CalcStatus::Calculated);
    for (const char* name : {"Chk_SyousaGenN.csv", "ChkG4.csv", "Chk_Mo_So.csv", "Chk_Mo_Te.csv"}) {
        const std::string before = bytesOf(automatic.path() / name);
        ASSERT_FALSE(before.empty()) << name;
        EXPECT_TRUE(before == bytesOf(corrected.path() / name)) << name << " differs";
    }
}

INSTANTIATE_TEST_SUITE_P(LimitStateSamples, KeptBarsCheckFiles,
                         ::testing::Values("quay_wall.zuv", "breakwater.zuv"),
                         [](const auto& info) {
                             std::string n = info.param;
                             return n.substr(0, n.find('.'));
                         });

}  // namespace
}  // namespace zuv::design
