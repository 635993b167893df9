// Data files of every older version calculate end to end by the
// allowable-stress method: the bundled breakwater written as a program of
// each version wrote it (what the version did not store opens with its
// defaults), opened and calculated.
#include <gtest/gtest.h>

#include <string>

#include "data/data_session.h"
#include "data/khyo_table.h"
#include "data/tekkin_table.h"
#include "data_file_support.h"
#include "design/calc_driver.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

TEST(KyoyouOldVersions, EveryVersionCalculatesToTheMemberDesign) {
    zuv::test::TempDir dir;
    auto m = zuv::test::openSample("breakwater_h11.zuv", dir.path());
    // Files before version 34 held one wall thickness for every side wall.
    m->Sunpou(data::SunpouIchi::HekiAtsuKyuu) = m->HekiAtsu.Sokuheki;
    const FixedClock clock({2026, 12, 12, 9, 5, 0});
    for (int v = 1; v <= 41; ++v) {
        SCOPED_TRACE("version " + std::to_string(v));
        const auto base = dir / ("v" + std::to_string(v));
        data::testing::writeTextFile(base.string() + ".zuv", data::testing::oldDataFileText(*m, v));
        data::testing::writeTextFile(base.string() + ".zud",
                                     data::testing::oldCompanionText(*m, v));
        auto d = data::makeDesignData();
        ScriptedPrompt prompt;
        ASSERT_TRUE(data::Open_DataFile(*d, base.string() + ".zuv", prompt));
        d->AppPath = dir / ("out" + std::to_string(v));
        std::filesystem::create_directories(d->AppPath);
        d->ProgramPath = ZUV_RESOURCE_DIR;
        ASSERT_TRUE(data::Read_Khyo(*d, prompt));
        ASSERT_TRUE(data::Read_NewTek(*d, d->TekkinKikaku, prompt));
        CalcFrontEnd headless;
        ScriptedPrompt yes;
        const CalcResult r = RunCalculation(*d, CalcKind::Automatic, headless, yes, clock);
        EXPECT_EQ(r.status, CalcStatus::Calculated) << r.message;
        EXPECT_TRUE(std::filesystem::exists(d->AppPath / "K4.pdt"));
        EXPECT_TRUE(std::filesystem::exists(d->AppPath / "ChkK4.csv"));
    }
}

}  // namespace
}  // namespace zuv::design
