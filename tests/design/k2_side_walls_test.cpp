// The side walls of the completed state in the design-load report of the
// limit-state method, without the report: what each section computes, the
// loads it adopts and where it stores them, on the small caisson of
// loads/side_wall_fixture.h (internal level 1.0, slab mid-plane -11.5,
// acting height 12.5). The derivations' own numbers are worked out by hand
// in tests/loads; the values used here are taken from that working.
#include <gtest/gtest.h>

#include "data/codes.h"
#include "design/limit_state/k2_design_loads.h"
#include "loads/side_wall_fixture.h"

namespace zuv::design {
namespace {

using data::KajuuChiRec;
using figures::SokuhekiZuKbn;
namespace KTi = data::SekkeiKajuuTiIchi;

// Breakwater front wall under H19 with design wave heights 6.0 (ultimate) and
// 3.0 (serviceability), front levels 0.0 and 0.3 (tests/loads/
// side_wall_inner_test.cpp): ultimate top 2 x 779.72 / 12.5 - 72.20 = 52.56,
// bottom 72.20; serviceability top 2 x 556.28 / 12.5 - 50.67 = 38.33, bottom
// 50.67.
std::unique_ptr<data::DesignData> breakwaterH19() {
    auto d = zuv::test::makeCaisson(2, 1, 1);
    d->SekkeiHakou(0, 1) = 6.0;
    d->SekkeiHakou(1, 1) = 3.0;
    auto& b = d->AnzenKeisuuB;
    b.NamiTaniSokuheki_NaibuDoatsu = b.NamiTaniSokuheki_NaibuSuiatsu = 1.1;
    b.NamiTaniSokuheki_SuiatsuHendou = 1.2;
    b.NamiTaniSokuheki_NaibuDoatsuS = b.NamiTaniSokuheki_NaibuSuiatsuS = 1.0;
    b.NamiTaniSokuheki_SuiatsuHendouS = 1.0;
    return d;
}

TEST(K2SideWalls, InnerLoadAtTheWaveTroughAndItsStores) {
    auto d = breakwaterH19();
    const auto n = Cal_K2NaibuKajuu(*d, data::SokuhekiKbn::Zenpeki, 0.0, 0.3);
    ASSERT_TRUE(n.has_value());
    EXPECT_TRUE(n->trough);
    EXPECT_EQ(n->ultimate, (KajuuChiRec{52.56, 72.2, "波の谷"}));
    EXPECT_EQ(n->serviceability, (KajuuChiRec{38.33, 50.67, "波の谷"}));
    // With waves a figure a state, each with its own level and wave height.
    ASSERT_EQ(n->zu.size(), 2u);
    EXPECT_EQ(n->zu[0].kind, SokuhekiZuKbn::GenkaiSyuukyokuHeikou);
    EXPECT_EQ(n->zu[1].kind, SokuhekiZuKbn::GenkaiSiyouHeikou);
    EXPECT_DOUBLE_EQ(n->zu[0].values.KajuuUe, 52.56);
    EXPECT_DOUBLE_EQ(n->zu[1].values.KajuuShita, 50.67);
    EXPECT_DOUBLE_EQ(n->zu[0].values.Hakou, 6.0);
    EXPECT_DOUBLE_EQ(n->zu[1].values.GaibuSuii, 0.3);

    Set_K2NaibuKajuu(*d, *n);
    EXPECT_EQ(d->SokuhekiKajuu(1).Group1(1), n->ultimate);
    EXPECT_EQ(d->SokuhekiKajuu(2).Group1(1), n->serviceability);
    // The front wall's pairs start at Naibu + 4.
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Naibu + 4), 52.56);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Naibu + 5), 72.2);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Naibu + 4 + KTi::NaibuSiyouOffset), 38.33);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Naibu + 5 + KTi::NaibuSiyouOffset), 50.67);

    // Wall 0 has no design wave height: under H19 no trough state at all.
    EXPECT_FALSE(Cal_K2NaibuKajuu(*d, data::SokuhekiKbn::Chokkaku, 0.0, 0.3).has_value());

    // The trunk-side wall keeps its loads in its groups only: the slot its
    // pairs would take holds the wave load of the front wall.
    d->SekkeiKajuuTi(KTi::Haatsu) = 99.0;
    K2NaibuKajuu trunk = *n;
    trunk.wall = data::SokuhekiKbn::ChokkakuTeikan;
    Set_K2NaibuKajuu(*d, trunk);
    EXPECT_EQ(d->SokuhekiKajuu(1).Group1(3), n->ultimate);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Haatsu), 99.0);
}

// Quay wall under H11, rear wall, no wave and one water level (the L.W.L
// 0.0): D 13.50 / 38.50, S 10.10, factors 1.2 and 1.3 (serviceability 1.0):
// ultimate top 2 x 660.06 / 12.5 - 59.33 = 46.28, bottom 59.33;
// serviceability top 2 x 539.95 / 12.5 - 48.60 = 37.79, bottom 48.60.
TEST(K2SideWalls, InnerLoadWithoutWavesDrawsBothStatesInOneFigure) {
    auto d = zuv::test::makeQuayWallFactorsApart();
    const auto n = Cal_K2NaibuKajuu(*d, data::SokuhekiKbn::Kouheki, 0.0, 0.0);
    ASSERT_TRUE(n.has_value());
    EXPECT_FALSE(n->trough);
    EXPECT_EQ(n->ultimate, (KajuuChiRec{46.28, 59.33, "完成後内から"}));
    EXPECT_EQ(n->serviceability, (KajuuChiRec{37.79, 48.6, "完成後内から"}));
    ASSERT_EQ(n->zu.size(), 1u);
    EXPECT_EQ(n->zu[0].kind, SokuhekiZuKbn::GenkaiRyouhouHeikou);
    EXPECT_DOUBLE_EQ(n->zu[0].values.KajuuUe, 46.28);
    EXPECT_DOUBLE_EQ(n->zu[0].values.KajuuUe2, 37.79);
    // No trough: S' and ΔS are not drawn.
    EXPECT_DOUBLE_EQ(n->zu[0].values.SuiatsuTani, 0.0);
    Set_K2NaibuKajuu(*d, *n);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Naibu + 8), 46.28);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Naibu + 8 + KTi::NaibuSiyouOffset), 37.79);
}

// The calm state takes the serviceability factors (1.0 and 1.0 here) at the
// serviceability water level: the front wall of the quay wall above, with the
// same surcharges and room length as its rear wall, has T = 539.95, W at the
// slab 48.60 and top 37.79. The rear wall carries the same calm load.
TEST(K2SideWalls, CalmStateOfAWallAndItsPartner) {
    auto d = zuv::test::makeQuayWallFactorsApart();
    const K2SeionKajuu k = Cal_K2SeionKajuu(*d, data::SokuhekiKbn::Zenpeki, 0.0);
    EXPECT_EQ(k.partner, data::SokuhekiKbn::Kouheki);
    EXPECT_EQ(k.load, (KajuuChiRec{37.79, 48.6, "静穏時"}));
    EXPECT_EQ(k.zu.kind, SokuhekiZuKbn::NaibuHeikou);
    EXPECT_DOUBLE_EQ(k.zu.values.GaibuSuii, 0.0);
    Set_K2SeionKajuu(*d, k);
    EXPECT_EQ(d->SokuhekiKajuu(2).Group6(1), k.load);
    EXPECT_EQ(d->SokuhekiKajuu(2).Group6(2), k.load);
    EXPECT_EQ(d->SokuhekiKajuu(1).Group6(1), KajuuChiRec{});
    // The wall normal to the face line goes with the trunk-side wall.
    const K2SeionKajuu w = Cal_K2SeionKajuu(*d, data::SokuhekiKbn::Chokkaku, 0.0);
    EXPECT_EQ(w.partner, data::SokuhekiKbn::ChokkakuTeikan);
    EXPECT_EQ(w.zu.kind, SokuhekiZuKbn::NaibuChokkaku);
}

// H19 earthquake, water level L.W.L 0.0, ground -20.0, k = 0.2, factors 1.0,
// 1.0 and 1.1 for the dynamic water pressure (tests/loads/
// side_wall_dynamic_test.cpp): the front wall's W = 121.2 + 403.13 + 1.1 x
// 191.45 = 734.93, at the slab 76.84, top 2 x 734.93 / 12.5 - 76.84 = 40.75.
std::unique_ptr<data::DesignData> quake(int kouzou) {
    auto d = zuv::test::makeCaisson(kouzou, 1, 1);
    d->SekkeiShindo = 0.2;
    d->DousuiatsuJibanTaka = -20.0;
    d->DousuiatsuJougenSw = data::DousuiatsuJougenKbn::Jidou;
    d->AnzenKeisuuK.JishinSokuheki_NaibuDoatsu = 1.0;
    d->AnzenKeisuuK.JishinSokuheki_NaibuSuiatsu = 1.0;
    d->AnzenKeisuuK.JishinSokuheki_Dousuiatsu = 1.1;
    return d;
}

TEST(K2SideWalls, DynamicWaterPressureOfAWallAndItsStore) {
    auto d = quake(2);
    const K2Dousuiatsu k = Cal_K2Dousuiatsu(*d, data::SokuhekiKbn::Zenpeki, 0.0);
    EXPECT_DOUBLE_EQ(k.level, 0.0);
    EXPECT_EQ(k.load, (KajuuChiRec{40.75, 76.84, "地震時動水圧"}));
    EXPECT_DOUBLE_EQ(k.height, 12.5);
    EXPECT_DOUBLE_EQ(k.derivation.top, 40.75);
    Set_K2Dousuiatsu(*d, k);
    EXPECT_EQ(d->SokuhekiKajuu(3).Group1(1), k.load);
    EXPECT_EQ(d->SokuhekiKajuu(1).Group1(1), KajuuChiRec{});
    // The walls normal to the face line carry the state's name.
    EXPECT_EQ(Cal_K2Dousuiatsu(*d, data::SokuhekiKbn::Chokkaku, 0.0).load.Mei, "地震動");
}

// The rear wall of a quay wall with residual water takes the R.W.L (0.5) as
// its water level; a breakwater's rear wall the level it is given.
TEST(K2SideWalls, TheRearWallOfAQuayWallWithResidualWaterTakesTheRwl) {
    auto q = quake(1);
    q->NaibuSuiatsuSw = 1;
    EXPECT_DOUBLE_EQ(Cal_K2Dousuiatsu(*q, data::SokuhekiKbn::Kouheki, 0.0).level, 0.5);
    EXPECT_DOUBLE_EQ(Cal_K2Dousuiatsu(*q, data::SokuhekiKbn::Zenpeki, 0.0).level, 0.0);
    auto b = quake(2);
    b->NaibuSuiatsuSw = 1;
    EXPECT_DOUBLE_EQ(Cal_K2Dousuiatsu(*b, data::SokuhekiKbn::Kouheki, 0.0).level, 0.0);
}

// The wave loads adopted per end (KataMax) with the arbitrary level "M.W.L".
// Ultimate: cases 1 (10, 20), 2 (15, 5), 3 (12, 8). Case 2 alone governs the
// top (15) but not the bottom, which case 1 governs (20): two states, the
// earlier first: (10, 20) H.W.L, then (15, 5) L.W.L. Serviceability: cases 5
// (3, 4), 6 (8, 9), 7 (1, 1): case 6 governs both ends, one state.
std::array<KajuuChiRec, 9> waveCases() {
    std::array<KajuuChiRec, 9> c{};
    c[1] = {10, 20, ""};
    c[2] = {15, 5, ""};
    c[3] = {12, 8, ""};
    c[5] = {3, 4, ""};
    c[6] = {8, 9, ""};
    c[7] = {1, 1, ""};
    return c;
}

TEST(K2SideWalls, WaveLoadsAdoptedByStateAndStoredForTheStandardDirection) {
    auto d = zuv::test::makeCaisson(2, 1, 1);
    d->SokuhekiKajuuSaiyou = data::KajuuSaiyouKbn::KataMax;
    d->KihonJouken.NiniChouiName = "M.W.L";
    const K2Haatsu h = Sel_K2Haatsu(*d, waveCases(), 0);
    EXPECT_EQ(h.wall, data::SokuhekiKbn::Zenpeki);
    EXPECT_EQ(h.adopted[0].first, (KajuuChiRec{10, 20, "H.W.L時"}));
    EXPECT_EQ(h.adopted[0].second, (KajuuChiRec{15, 5, "L.W.L時"}));
    EXPECT_EQ(h.adopted[1].first, (KajuuChiRec{8, 9, "L.W.L時"}));
    EXPECT_EQ(h.adopted[1].second, KajuuChiRec{});

    Set_K2Haatsu(*d, h);
    EXPECT_EQ(d->SokuhekiKajuu(1).Group2(1), h.adopted[0].first);
    EXPECT_EQ(d->SokuhekiKajuu(1).Group3(1), h.adopted[0].second);
    EXPECT_EQ(d->SokuhekiKajuu(2).Group2(1), h.adopted[1].first);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Haatsu), 10);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Haatsu + 1), 20);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Haatsu2), 15);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Haatsu2 + 1), 5);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::HaatsuSiyou), 8);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::HaatsuSiyou + 1), 9);
    EXPECT_EQ(d->SokuhekiSaiyouName(1), "H.W.L時");
    EXPECT_EQ(d->SokuhekiSaiyouName(2), "L.W.L時");
    EXPECT_EQ(d->SokuhekiSaiyouName(3), "L.W.L時");
    EXPECT_EQ(d->SokuhekiSaiyouName(4), "");
}

TEST(K2SideWalls, TheHeadDirectionKeepsItsWaveLoadsInTheHeadSideWallOnly) {
    auto d = zuv::test::makeCaisson(2, 1, 1);
    d->SokuhekiKajuuSaiyou = data::KajuuSaiyouKbn::KataMax;
    d->SekkeiKajuuTi(KTi::Haatsu) = 99;
    d->SokuhekiSaiyouName(1) = "標準";
    const K2Haatsu h = Sel_K2Haatsu(*d, waveCases(), 1);
    EXPECT_EQ(h.wall, data::SokuhekiKbn::Chokkaku);
    Set_K2Haatsu(*d, h);
    EXPECT_EQ(d->SokuhekiKajuu(1).Group2(0), (KajuuChiRec{10, 20, "H.W.L時"}));
    EXPECT_EQ(d->SokuhekiKajuu(2).Group2(0), (KajuuChiRec{8, 9, "L.W.L時"}));
    EXPECT_EQ(d->SokuhekiKajuu(1).Group2(1), KajuuChiRec{});
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::Haatsu), 99);
    EXPECT_EQ(d->SokuhekiSaiyouName(1), "標準");
}

// A wave case whose table carries nothing: no derivation, zeros.
TEST(K2SideWalls, AWaveCaseWithoutPressureCountsWithZeros) {
    auto d = zuv::test::makeCaisson(2, 1, 1);
    d->KajuuWork(data::KajuuWorkIchi::SekkeiUe) = 7;
    const K2HaatsuCase c = Cal_K2HaatsuCase(*d, 2, 0);
    EXPECT_FALSE(c.carries);
    EXPECT_EQ(c.load, (KajuuChiRec{0, 0, "L.W.L時"}));
}

// The earth pressure of the rear wall, the largest sum of each sign. The
// persistent state: ultimate without surcharge (5, 12), with (7, 11): both
// load from inside, 18 > 17 takes (7, 11); serviceability (-3, -6) and
// (-2, -8): both from outside, |-10| > |-9| takes the magnitudes (2, 8).
TEST(K2SideWalls, EarthPressureAdoptedAndStoredBySignAndState) {
    auto d = zuv::test::makeCaisson(1, 1, 0);
    d->SokuhekiKajuuSaiyou = data::KajuuSaiyouKbn::GoukeiMax;
    std::array<K2DoatsuCase, 2> cases{};
    cases[0].ultimate = {5, 12, ""};
    cases[1].ultimate = {7, 11, ""};
    cases[0].serviceability = {-3, -6, ""};
    cases[1].serviceability = {-2, -8, ""};
    for (int slot = KTi::DoatsuUchi; slot <= KTi::DoatsuSotoJishin + 1; ++slot)
        d->SekkeiKajuuTi(slot) = -1;
    const K2Doatsu a = Sel_K2Doatsu(*d, cases, false);
    ASSERT_TRUE(a.serviceability.has_value());
    Set_K2Doatsu(*d, a);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::DoatsuUchi), 7);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::DoatsuUchi + 1), 11);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::DoatsuSoto), 0);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::DoatsuSoto + 1), 0);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::DoatsuUchiSiyou), 0);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::DoatsuSotoSiyou), 2);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::DoatsuSotoSiyou + 1), 8);
    // The earthquake slots are the earthquake state's.
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::DoatsuUchiJishin), -1);

    // The earthquake state: one limit state, its own slots; the
    // serviceability values of the cases take no part.
    const K2Doatsu e = Sel_K2Doatsu(*d, cases, true);
    EXPECT_FALSE(e.serviceability.has_value());
    Set_K2Doatsu(*d, e);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::DoatsuUchiJishin), 7);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::DoatsuUchiJishin + 1), 11);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::DoatsuSotoJishin), 0);
    EXPECT_DOUBLE_EQ(d->SekkeiKajuuTi(KTi::DoatsuSotoSiyou), 2);
}

}  // namespace
}  // namespace zuv::design
