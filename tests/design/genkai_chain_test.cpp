// The limit-state column of the calculation chain: its steps in order on a
// sample, a member design that places no bars, and a build that lacks a part
// of the column.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "design/calc_driver.h"
#include "design/k_report_fixture.h"
#include "design/limit_state/genkai_chain.h"
#include "exchange/kajuu_file.h"
#include "exchange/moment_file.h"
#include "moments/moment_check_file.h"

namespace zuv::design {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(GenkaiChain, StepsAToHInTheirOrder) {
    zuv::test::TempDir dir;
    auto d = zuv::test::preparedSample("breakwater.zuv", dir.path());
    d->DataFileBase.clear();  // untitled: no moment files beside it to import
    ScriptedPrompt prompt;
    std::vector<std::filesystem::path> written;
    ChainContext c{*d, CalcKind::Automatic, prompt, zuv::test::kClock, written};
    zuv::test::RecordingFigures figures;
    bool k4Ran = false;
    const auto r = runGenkaiChain(c, figures, [&](ChainContext& cc) {
        k4Ran = true;
        // Step h comes after the member forces and the moment files.
        EXPECT_TRUE(std::filesystem::exists(dir / "K3.pdt"));
        EXPECT_TRUE(std::filesystem::exists(dir / exchange::kMoTeiCsv));
        EXPECT_TRUE(cc.d.HaikinMoment(1, 1, 9, 1, 0).has_value());
        EXPECT_EQ(cc.kind, CalcKind::Automatic);
        MemberDesignResult m;
        std::ofstream(dir / "K4.pdt") << "x";
        m.written.push_back(dir / "K4.pdt");
        return m;
    });
    EXPECT_TRUE(k4Ran);
    EXPECT_EQ(r.outcome, ChainOutcome::Completed) << r.message;
    // The reports and files in their order; the figures of a report follow it
    // (those of the design loads here are the pull-out section's).
    std::vector<std::filesystem::path> files, figuresWritten;
    for (const auto& f : written) (f.extension() == ".pzk" ? figuresWritten : files).push_back(f);
    EXPECT_THAT(files,
                ElementsAre(dir / "K1.pdt", dir / "K2.pdt", dir / exchange::kPatternCsv,
                            dir / "K3.pdt", dir / exchange::kMoSokuCsv, dir / exchange::kMoTeiCsv,
                            dir / moments::kChkMoSo, dir / moments::kChkMoTe, dir / "K4.pdt"));
    const auto k3 = std::find(written.begin(), written.end(), dir / "K3.pdt");
    const auto km = std::find(written.begin(), written.end(), dir / "KM2.pzk");
    EXPECT_GT(km, k3);
    EXPECT_LT(km, written.end());
    EXPECT_FALSE(figures.calls.empty());
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(GenkaiChain, AMemberDesignThatPlacesNoBarsNamesTheLocation) {
    zuv::test::TempDir dir;
    auto d = zuv::test::preparedSample("quay_wall.zuv", dir.path());
    d->DataFileBase.clear();
    ScriptedPrompt prompt;
    std::vector<std::filesystem::path> written;
    ChainContext c{*d, CalcKind::Corrected, prompt, zuv::test::kClock, written};
    zuv::test::RecordingFigures figures;
    const auto r = runGenkaiChain(c, figures, [](ChainContext&) {
        MemberDesignResult m;
        m.bars.done = false;
        m.bars.location = 9;
        m.bars.set = 0;
        return m;
    });
    EXPECT_EQ(r.outcome, ChainOutcome::MemberDesignFailed);
    EXPECT_EQ(r.message, d->HaikinName(9) + "の配筋ができませんでした");
    EXPECT_FALSE(d->HaikinName(9).empty());
    // The reports written before the member design stay.
    EXPECT_TRUE(std::filesystem::exists(dir / "K3.pdt"));
}

}  // namespace
}  // namespace zuv::design
