// The quay-wall sample calculated without a window: the data file holds only
// the entered footing (1.5 m wide on both sides, root 1.0 m, tip 0.6 m), so
// the calculation itself must derive the seaward and landward footings
// before it reads them (effective depths, uplift range, footing loads and
// footing moments).
#include <gtest/gtest.h>

#include <filesystem>

#include "data/codes.h"
#include "data/data_session.h"
#include "data/design_data.h"
#include "data/report_file.h"
#include "design/calc_driver.h"
#include "loads/slab_combinations.h"
#include "moments/footing_moments.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace zuv::design {
namespace {

namespace fs = std::filesystem;
using data::FootingKbn::Ryougawa;

class QuayWallSample : public ::testing::Test {
  protected:
    void SetUp() override {
        // The data file with the shipped tables, as the program opens it.
        d = zuv::test::openSample("quay_wall.zuv", dir.path());
        ASSERT_EQ(d->FootingData(0).Kbn, Ryougawa);
        // What the file holds: the entered footing only. Opening derives the
        // sides already; they are cleared here so that the run must derive
        // them itself.
        ASSERT_EQ(d->FootingData(0).Haba(2), 1.5);
        auto& f = d->FootingData(0);
        for (int side = 0; side <= 1; ++side)
            f.Haba(side) = f.NekoneTaka(side) = f.SakiTaka(side) = f.Hanchi(side) = 0.0;
        CalcFrontEnd headless;
        ScriptedPrompt prompt;  // answers Yes to the confirmation
        const CalcResult r = RunCalculation(*d, CalcKind::Automatic, headless, prompt, clock);
        ASSERT_NE(r.status, CalcStatus::Stopped) << r.message;
        ASSERT_NE(r.status, CalcStatus::Failed) << r.message;
    }
    const FixedClock clock{{2026, 1, 5, 9, 0, 0}};
    zuv::test::TempDir dir;
    std::unique_ptr<data::DesignData> d;
};

TEST_F(QuayWallSample, FootingSidesAreDerivedFromTheEnteredFooting) {
    const auto& f = d->FootingData(0);
    for (int side = 0; side <= 1; ++side) {
        EXPECT_EQ(f.Haba(side), 1.5) << side;
        EXPECT_EQ(f.NekoneTaka(side), 1.0) << side;
        EXPECT_EQ(f.SakiTaka(side), 0.6) << side;
        EXPECT_EQ(f.Hanchi(side), 0.0) << side;
    }
}

TEST_F(QuayWallSample, UpliftActsBetweenTheFootings) {
    // Across the face line the slab is 16.0 m of caisson body plus 1.5 m of
    // footing on each side: 19.0 m. Uplift acts on the body only (YouatsuHani
    // 0): from 1.5 m to 19.0 − 1.5 = 17.5 m.
    EXPECT_NEAR(d->TeibanZenchou(0), 19.0, 1e-9);
    EXPECT_NEAR(d->YouatsuHaniIchi(0), 1.5, 1e-9);
    EXPECT_NEAR(d->YouatsuHaniHaba(0), 17.5, 1e-9);
}

TEST_F(QuayWallSample, FootingEffectiveDepthAtTheWallFace) {
    // Root height 100 cm less the upper cover 7 cm and half a bar (1 cm):
    // 92 cm; the lower bars 100 − (10 + 1) = 89 cm. Footing location 0, line
    // side + 1.
    for (int side = 0; side <= 1; ++side) {
        EXPECT_NEAR(d->HaikinYuukouAtsu(1, side + 1, 0, 0), 92.0, 1e-9) << side;
        EXPECT_NEAR(d->HaikinYuukouAtsu(2, side + 1, 0, 0), 89.0, 1e-9) << side;
    }
}

TEST_F(QuayWallSample, SeawardFootingCarriesItsOwnLoadAndItsMoment) {
    loads::Set_TeibanKajuu(*d, 0);
    // Persistent ultimate load W1 on the seaward footing (segment 0, x = 0 to
    // 1.5 m): submerged concrete (24.5 − 10.1) × 0.6 = 8.64 kN/m2 at the tip
    // and 14.4 × 1.0 = 14.4 at the root, no water under the footing and no
    // surcharge on it; the persistent reaction falls from 285.4 at x = 0 to
    // 176.2 at 19.0 m: 285.4 − 109.2 × 1.5 / 19.0 = 276.78 at the root.
    // Factors 0.9 (own weight) and 1.1 (reaction):
    //   tip  −0.9 × 8.64 + 1.1 × 285.4  = 306.164 → 306.16
    //   root −0.9 × 14.4 + 1.1 × 276.78 = 291.498 → 291.50
    // (Loaded as a room of the slab it would carry the fill and the water:
    // 196.79 at the tip.)
    const auto& seg = d->TeibanEizokuKajuu.Ten(0);
    EXPECT_NEAR(seg.X(0), 0.0, 1e-9);
    EXPECT_NEAR(seg.X(1), 1.5, 1e-9);
    EXPECT_NEAR(seg.Chi(0), 306.16, 1e-9);
    EXPECT_NEAR(seg.Chi(1), 291.50, 1e-9);

    // Cantilever of 1.5 m under the upward load, lower face:
    // M = (2 × 306.16 + 291.50) × 1.5² / 6 = 338.9325 → 338.93 kN·m/m.
    const data::TeibanKajuuRec none = d->TeibanKajuuHina;
    data::ReportFile report(dir.path(), "K3.pdt", "断面力", clock);
    const moments::FootingMomentResult footing = moments::Cal_FootingMoment(
        *d, {.downA = none, .downB = none, .upA = d->TeibanEizokuKajuu, .upB = none},
        data::JoutaiKbn::Syuukyoku);
    moments::Set_FootingMoment(*d, footing);
    moments::Out_FootingMoment(*d, report, footing);
    const auto& m = d->HaikinMoment(2, 1, 0, data::JoutaiKbn::Syuukyoku, 0);
    ASSERT_TRUE(m.has_value());
    EXPECT_NEAR(*m, 338.93, 1e-9);
}

}  // namespace
}  // namespace zuv::design
