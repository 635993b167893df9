// The bottom-slab load tables and figures on the bundled samples, drawn from
// the landed load derivations the way the design-load reports call them:
// every figure the report references exists, reads back with 16-bit integer
// coordinates, and its rows stand in order below the key drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/calc_prep.h"
#include "data/control_snapshot.h"
#include "data/draw_scale.h"
#include "figures/bottom_slab/slab_load_figures.h"
#include "loads/slab_combinations.h"
#include "loads/slab_load_points.h"
#include "slab_figure_fixture.h"
#include "support/sample_data.h"

namespace {

namespace fig = zuv::figures;
namespace loads = zuv::loads;
using zuv::data::DesignData;

// A bundled sample prepared as the calculation prepares it.
std::unique_ptr<DesignData> preparedSample(const char* file, const zuv::test::TempDir& dir) {
    // Opens the sample inside the test's temporary directory, then derives the footing sides
    // before Set_HaikinShoki takes its snapshot of the model.
    auto d = zuv::test::openSample(file, dir.path());
    zuv::data::DeriveFootingSides(*d);
    zuv::data::Set_HaikinShoki(*d, zuv::data::controlSnapshotFromModel(*d));
    // "永続状態" is used only when the design method is Genkai and the standard is H19. Any other
    // pairing, such as Genkai with another standard, gets "常時".
    d->JoujiName = d->SekkeiHouhou == zuv::data::SekkeiHouhouKbn::Genkai &&
                           d->Kijun2007Sw == zuv::data::KijunKbn::H19
                       ? "永続状態"
                       : "常時";
    return d;
}

// Every reference line of the report names a figure that exists; returns
// the names.
std::vector<std::string> checkReferences(const zuv::test::WriterRun& run) {
    std::vector<std::string> names;
    // A reference line is "$0" followed by 19 spaces and then the figure name. rfind with position
    // 0 matches only at the start of the line.
    const std::string prefix = "$0" + std::string(19, ' ');
    for (const auto& l : run.lines) {
        if (l.rfind(prefix, 0) != 0) continue;
        const std::string name = l.substr(prefix.size());
        names.push_back(name);
        // A missing figure records a failure without stopping the loop, so every missing name is
        // reported in one run.
        EXPECT_TRUE(run.exists(name)) << name;
        if (!run.exists(name)) continue;
        const auto f = run.figure(name);
        // The title must be the file name, two spaces, then "β版".
        EXPECT_EQ(f.title, name + "  β版");
        const auto rows = zuv::test::rowBaseLines(f);
        EXPECT_FALSE(rows.empty()) << name;
        // is_sorted accepts equal neighbours, so rows sharing a base line still pass; only a row
        // placed above an earlier one fails.
        EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end())) << name;
    }
    return names;
}

TEST(SlabFiguresSample, QuayWallPersistentAndEarthquakeStates) {
    zuv::test::TempDir dir;
    auto d = preparedSample("quay_wall.zuv", dir);
    loads::Set_TeibanKajuu(*d, 0);
    zuv::data::Set_ZuBairitsu(*d);
    const auto run = zuv::test::runWriter(dir, [&](zuv::data::ReportFile& r) {
        fig::Out_ZuTeibanEizoku(*d, r, zuv::test::stateLoads(*d), 0);
        fig::Out_ZuTeibanFuyuuEizoku(*d, r, zuv::test::stateLoads(*d),
                                     zuv::test::slabRecords(*d, 0), 0);
        fig::Out_ZuTeibanJishin(*d, r, zuv::test::stateLoads(*d), 0, fig::JishinLevel::Level1);
        fig::Out_ZuTeibanJishin(*d, r, zuv::test::stateLoads(*d), 0, fig::JishinLevel::Level2);
        fig::Out_ZuTeibanSono12(*d, r, zuv::test::slabRecords(*d, 0), 3, 0);
    });
    // The names are compared as an ordered vector, so the report must reference exactly these five
    // figures, in this order.
    EXPECT_EQ(checkReferences(run),
              (std::vector<std::string>{"KK底KJo0.pzk", "KK底EZ0.pzk", "KK底KJi00.pzk",
                                        "KK底KJi01.pzk", "KK底30.pzk"}));
}

TEST(SlabFiguresSample, BreakwaterWaveCasesAndFatigueStates) {
    zuv::test::TempDir dir;
    auto d = preparedSample("breakwater.zuv", dir);
    zuv::data::Set_ZuBairitsu(*d);
    const auto run = zuv::test::runWriter(dir, [&](zuv::data::ReportFile& r) {
        for (int c : {1, 2, 5, 6, 9, 13}) {
            // A case with HanryokuData width under 0.001 draws nothing, so the number of
            // references depends on the sample and is checked only from below.
            if (d->HanryokuData(c, 0).Haba < 0.001) continue;
            loads::Cal_TeibanKajuu(*d, c, 0);
            fig::Out_ZuTeibanEikyuu(*d, r, zuv::test::caseLoads(*d, 0), c, 0);
            fig::Out_ZuTeibanDeltaR(*d, r, zuv::test::caseLoads(*d, 0), c, 0);
            fig::Out_ZuTeibanW(*d, r, zuv::test::caseLoads(*d, 0), c, 0);
            // Keeps this case's TeibanSekkeiKajuuW in TeibanKajuu(c), after its three figures are
            // drawn and before the next case is computed.
            d->TeibanKajuu(c) = d->TeibanSekkeiKajuuW;
        }
        fig::Out_ZuTeibanSekkeiKajuu(*d, r, zuv::test::slabRecords(*d, 0), 1, 0);
        fig::Out_ZuTeibanSekkeiKajuu(*d, r, zuv::test::slabRecords(*d, 0), 2, 0);
        // Each sign value gets its loads computed by Cal_TeibanKajuuH right before its fatigue
        // figure is drawn.
        for (int s : {1, -1, 0}) {
            loads::Cal_TeibanKajuuH(*d, s, 0);
            fig::Out_ZuTeibanHirou(*d, r, zuv::test::caseLoads(*d, 0), s, 0);
        }
    });
    const auto names = checkReferences(run);
    EXPECT_GE(names.size(), 5u);
    // Among the fatigue figures, the one named "KHTei-10.pzk" must be referenced.
    EXPECT_NE(std::find(names.begin(), names.end(), "KHTei-10.pzk"), names.end());
}

}  // namespace
