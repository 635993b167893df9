// The partition pull-out section on the bundled quay-wall sample, with the
// real side-wall derivations and figure writers: every figure the section
// references exists and reads back, and the slab forces follow the panel
// formulas from the values the section reports.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/calc_prep.h"
#include "data/control_snapshot.h"
#include "data/data_session.h"
#include "data/draw_scale.h"
#include "figures/pullout_services.h"
#include "loads/slab_combinations.h"
#include "loads/slab_load_points.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "support/figure_reader.h"

using namespace zuv::data::codes;

TEST(PullOutSample, ReferencedFiguresExistAndForcesFollowThePanel) {
    auto d = zuv::data::makeDesignData();
    zuv::ScriptedPrompt prompt;
    ASSERT_TRUE(zuv::data::Open_DataFile(*d, ZUV_SAMPLE_DIR "/quay_wall.zuv", prompt));
    zuv::data::Set_HaikinShoki(*d, zuv::data::controlSnapshotFromModel(*d));
    zuv::loads::Set_TeibanKajuu(*d, 0);
    // The downward parts of the persistent and earthquake loads stand for
    // the adopted downward design loads of the ultimate and earthquake sets.
    using zuv::loads::KajuuMuki;
    d->TeibanKajuu(23) = zuv::loads::Cal_KajuuBunri(*d, d->TeibanDeltaR, KajuuMuki::Shitamuki, 0);
    d->TeibanKajuu(31) =
        zuv::loads::Cal_KajuuBunri(*d, d->TeibanGouseiKajuu, KajuuMuki::Shitamuki, 0);
    zuv::data::Set_ZuBairitsu(*d);
    ASSERT_GT(d->Shitsusuu(ShitsusuuIchi::Heiko) + d->Shitsusuu(ShitsusuuIchi::Chokkaku), 2)
        << "the sample needs partition walls";

    zuv::test::TempDir dir;
    d->AppPath = dir.path();
    d->ZuNo = 0;
    zuv::FixedClock clock({2026, 12, 12, 10, 0, 0});
    {
        zuv::data::ReportFile report(dir.path(), "K2.pdt", "設計荷重", clock);
        report.heading(2, "隔壁の抜け出し");
        zuv::loads::Out_NukedashiKajuu(*d,
                                       d->SekkeiHouhou == SekkeiHouhouKbn::Kyoyou
                                           ? NaiatsuKeisanKbn::Kyoyou
                                           : NaiatsuKeisanKbn::Genkai,
                                       report, zuv::figures::pullOutServices());
        report.close();
    }
    const auto lines = zuv::readTextLines(dir / "K2.pdt");
    int figures = 0;
    const std::string refPrefix = "$0" + std::string(19, ' ');
    for (const auto& l : lines) {
        if (l.rfind(refPrefix, 0) != 0) continue;
        const std::string name = l.substr(refPrefix.size());
        ++figures;
        ASSERT_TRUE(std::filesystem::exists(dir / name)) << name;
        const auto fig = zuv::test::parseFigureFile(dir / name);
        EXPECT_EQ(fig.title, name + "  β版");
        EXPECT_EQ(fig.size, "46 21");
        EXPECT_GT(fig.commands.size(), 20u) << name;
    }
    // One combined-load figure per direction with partitions, and the plan.
    const int directions =
        (d->Shitsusuu(ShitsusuuIchi::Heiko) >= 2) + (d->Shitsusuu(ShitsusuuIchi::Chokkaku) >= 2);
    EXPECT_EQ(figures, directions + 1);
    EXPECT_EQ(d->ZuNo, directions);

    // The slab part: w, LX and LY as the section left them.
    const double w = d->KajuuWork(KajuuWorkIchi::NukedashiW),
                 LX = d->KajuuWork(KajuuWorkIchi::NukedashiLX),
                 LY = d->KajuuWork(KajuuWorkIchi::NukedashiLY);
    EXPECT_GT(w, 0);
    for (int dir = 1; dir <= 2; ++dir) {
        if (d->Shitsusuu(dir) < 2) continue;
        const double t = d->NukedashiKajuu(2 * dir).Td;
        const double longSide = 2 * (w * LX / 2) * (1 - std::pow(LX / LY, 2) / 3);
        const double shortSide = 2 * w * LX / 3;
        EXPECT_TRUE(std::fabs(t - longSide) <= 0.005 || std::fabs(t - shortSide) <= 0.005)
            << "direction " << dir << ": " << t;
    }
}
