// The limit-state design-load report hands each bottom-slab figure the
// result of its own derivation: the components of each breakwater case as
// that case's derivation builds them (not the last case's), the quay wall's
// states as Set_TeibanKajuu builds them, and the slab records it stores.
// Each handed result is compared with the derivation run again on its own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "design/allowable_stress/k2_loads.h"
#include "design/allowable_stress/slab_wave_loads.h"
#include "design/k_report_fixture.h"
#include "loads/slab_combinations.h"

namespace zuv::design {
namespace {

namespace W = data::KajuuWorkIchi;

std::string call(const char* name, int loadCase) {
    return std::string(name) + "(" + std::to_string(loadCase) + ",0)";
}

TEST(K2SlabFigureHandover, EachBreakwaterCaseFigureGetsItsOwnDerivation) {
    zuv::test::K2Run run("breakwater.zuv");
    std::set<int> drawn;
    for (const auto& [name, k] : run.figures.slabCases)
        if (name.rfind("TeibanW(", 0) == 0) drawn.insert(std::stoi(name.substr(8)));
    ASSERT_GE(drawn.size(), 2u);

    std::set<double> designLoads;  // W at the first room's sea-side end, per case
    for (int a : drawn) {
        SCOPED_TRACE(a);
        const auto& given = run.figures.slabCases.at(call("TeibanW", a));
        // The three figures of the case get one and the same result.
        EXPECT_EQ(run.figures.slabCases.at(call("TeibanEikyuu", a)), given);
        EXPECT_EQ(run.figures.slabCases.at(call("TeibanDeltaR", a)), given);

        // The case derived again on its own, from a copy of the data.
        auto c = run.copy();
        loads::Cal_TeibanKajuu(*c, a, 0);
        EXPECT_EQ(given.D, c->TeibanJijuuSekisai);
        EXPECT_EQ(given.F, c->TeibanSeisuiatsu);
        EXPECT_EQ(given.R, c->TeibanHanryokuSeion);
        EXPECT_EQ(given.D0, c->TeibanEikyuuKajuu);
        EXPECT_EQ(given.Rw, c->TeibanHanryokuHarou);
        EXPECT_EQ(given.dRw, c->TeibanHanryokuHendou);
        EXPECT_EQ(given.dR, c->TeibanDeltaR);
        EXPECT_EQ(given.U, c->TeibanYouatsu);
        EXPECT_EQ(given.Wc, c->TeibanGouseiKajuu);
        EXPECT_EQ(given.W, c->TeibanSekkeiKajuuW);
        EXPECT_EQ(given.ti.seisui, c->KajuuWork(W::TeibanSeisui));
        EXPECT_EQ(given.ti.jijuu, c->KajuuWork(W::TeibanJijuu));
        // The record the adoption keeps for the case is the load drawn.
        EXPECT_EQ(given.W, run.d->TeibanKajuu(a));
        designLoads.insert(given.W.Ten(1).Chi(0));
    }
    // The cases differ, so a figure handed another case's loads would show.
    EXPECT_GE(designLoads.size(), 2u);
}

TEST(K2SlabFigureHandover, QuayWallFiguresGetTheStatesAndTheStoredRecords) {
    zuv::test::K2Run run("quay_wall.zuv");
    ASSERT_EQ(run.figures.slabStates.count("TeibanEizoku(0)"), 1u);
    const auto& given = run.figures.slabStates.at("TeibanEizoku(0)");
    for (const auto& [name, k] : run.figures.slabStates) EXPECT_EQ(k, given) << name;

    auto c = run.copy();
    loads::Set_TeibanKajuu(*c, 0);
    EXPECT_EQ(given.D, c->TeibanJijuuSekisai);
    EXPECT_EQ(given.F, c->TeibanSeisuiatsu);
    EXPECT_EQ(given.Q, c->TeibanJousaiJoji);
    EXPECT_EQ(given.Qe, c->TeibanJousaiJishin);
    EXPECT_EQ(given.R1, c->TeibanHanryokuSeion);
    EXPECT_EQ(given.R2, c->TeibanEikyuuKajuu);
    EXPECT_EQ(given.R3, c->TeibanHanryokuJishin);
    EXPECT_EQ(given.W1, c->TeibanEizokuKajuu);
    EXPECT_EQ(given.W1d, c->TeibanDeltaR);
    EXPECT_EQ(given.W1s, c->TeibanHanryokuHarou);
    EXPECT_EQ(given.W1sd, c->TeibanYouatsu);
    EXPECT_EQ(given.W2, c->TeibanHanryokuHendou);
    EXPECT_EQ(given.W2d, c->TeibanGouseiKajuu);
    EXPECT_EQ(given.W3, c->TeibanGouseiJishin);
    EXPECT_EQ(given.W3d, c->TeibanSekkeiJishin);
    EXPECT_EQ(given.ti.seisui, c->KajuuWork(W::TeibanSeisui));
    EXPECT_EQ(given.zanryuuSuiSa, run.d->KajuuWork(W::ZanryuuSuiSa));

    // The adopted-load figures get the records the report stores.
    ASSERT_FALSE(run.figures.slabRecords.empty());
    for (const auto& [name, records] : run.figures.slabRecords)
        EXPECT_EQ(records, run.d->TeibanKajuu) << name;
}

// The allowable-stress method: a wave state's result carries the components
// of its own combination, which its table and figure draw, also after the
// next state has been derived over the model's component records.
TEST(K2SlabFigureHandover, AllowableStressStateKeepsItsOwnComponents) {
    zuv::test::TempDir dir;
    auto d = zuv::test::preparedSample("breakwater.zuv", dir.path());
    d->SekkeiHouhou = data::SekkeiHouhouKbn::Kyoyou;
    const auto fresh = std::make_unique<data::DesignData>(*d);
    const kyoyou::TeibanJoutaiKajuu crest = kyoyou::Cal_TeibanJoutai(*d, 1, 0);
    const kyoyou::TeibanJoutaiKajuu trough = kyoyou::Cal_TeibanJoutai(*d, 5, 0);
    EXPECT_NE(crest.kumiai.W, trough.kumiai.W);

    auto c = std::make_unique<data::DesignData>(*fresh);
    kyoyou::Set_TeibanKajuuKyo(*c, 1, 0);
    EXPECT_EQ(crest.kumiai.Rw, c->TeibanHanryokuHarou);
    EXPECT_EQ(crest.kumiai.U, c->TeibanYouatsu);
    EXPECT_EQ(crest.kumiai.D, c->TeibanJijuuSekisai);
    EXPECT_EQ(crest.kumiai.F, c->TeibanSeisuiatsu);
    EXPECT_EQ(crest.kumiai.Wc, c->TeibanGouseiKajuu);
    EXPECT_EQ(crest.kumiai.W, c->TeibanSekkeiKajuuW);
    // The state's design load, which the report stores, is that W.
    EXPECT_EQ(crest.kajuu(), c->TeibanSekkeiKajuuW);
    EXPECT_EQ(crest.kumiai.ti.seisui, c->KajuuWork(W::TeibanSeisui));
}

}  // namespace
}  // namespace zuv::design
