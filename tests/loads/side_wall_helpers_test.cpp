// The helpers around the side-wall loads: front water level of a state, the
// adoption rules of the governing state, design-state family and wall names.
#include <gtest/gtest.h>

#include "loads/side_wall_loads.h"
#include "loads/slab_load_points.h"
#include "side_wall_fixture.h"

namespace zuv::loads {

using namespace data::codes;

namespace {

using test::makeCaisson;

// Breakwater tide levels of the fixture: H.W.L 1.5, L.W.L 0.0, arbitrary 0.8.
struct SuiiCase {
    int kouzou;
    int state;
    std::array<int16_t, 3> verified;  // H.W.L, L.W.L, arbitrary of the state
    std::string niniName;
    double level;
};
class NaibuSuii : public ::testing::TestWithParam<SuiiCase> {};

TEST_P(NaibuSuii, LowestVerifiedTideLevel) {
    const auto c = GetParam();
    auto d = makeCaisson(c.kouzou, 1, 0);
    d->KihonJouken.NiniChouiName = c.niniName;
    d->Hyoukou(HyoukouIchi::LWL) = 0.2;  // L.W.L, below the arbitrary level 0.8
    for (int k = 0; k <= 8; ++k) d->KentouChoui(k, 1) = SwKbn::Off;
    const int k0 = 4 * c.state - 4;
    for (int i = 0; i < 3; ++i) d->KentouChoui(k0 + 1 + i, 1) = c.verified[i];
    EXPECT_DOUBLE_EQ(Get_NaibuSuii(*d, c.state, 1), c.level);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, NaibuSuii,
    ::testing::Values(SuiiCase{1, 1, {1, 0, 0}, "任意", 0.2},  // quay wall: L.W.L always
                      SuiiCase{2, 1, {0, 0, 0}, "任意", 0.2},  // none verified: L.W.L
                      SuiiCase{2, 1, {1, 0, 0}, "任意", 1.5},  // H.W.L only
                      SuiiCase{2, 1, {1, 1, 0}, "任意", 0.2},  // the lower of H.W.L, L.W.L
                      SuiiCase{2, 2, {1, 0, 1}, "任意", 0.8},  // arbitrary below H.W.L
                      SuiiCase{2, 2, {1, 0, 1}, "", 1.5}));    // a nameless one does not count

struct SelCase {
    int rule;
    std::array<double, 6> abc;  // top, bottom of A, B, C
    double top1, bottom1, top2, bottom2;
    std::string name1, name2;
};
class SelSokuheki : public ::testing::TestWithParam<SelCase> {};

TEST_P(SelSokuheki, GoverningStateByTheAdoptionRule) {
    const auto c = GetParam();
    const SokuhekiSaiyou s = Sel_SokuhekiKajuu({c.abc[0], c.abc[1], "A"}, {c.abc[2], c.abc[3], "B"},
                                               {c.abc[4], c.abc[5], "C"}, c.rule);
    EXPECT_DOUBLE_EQ(s.first.Ue, c.top1);
    EXPECT_DOUBLE_EQ(s.first.Shita, c.bottom1);
    EXPECT_DOUBLE_EQ(s.second.Ue, c.top2);
    EXPECT_DOUBLE_EQ(s.second.Shita, c.bottom2);
    EXPECT_EQ(s.first.Mei, c.name1);
    EXPECT_EQ(s.second.Mei, c.name2);
}
INSTANTIATE_TEST_SUITE_P(
    Rules, SelSokuheki,
    ::testing::Values(
        // largest sum; B and C tie at 5, the earlier B wins
        SelCase{KajuuSaiyouKbn::GoukeiMax, {1, 1, 3, 2, 2, 3}, 3, 2, 0, 0, "", ""},
        // largest value at each end, independently
        SelCase{KajuuSaiyouKbn::IchiMax, {1, 5, 4, 2, 3, 3}, 4, 5, 0, 0, "", ""},
        // A governs the top, B the bottom: both, in the order A, B
        SelCase{KajuuSaiyouKbn::KataMax, {5, 1, 2, 4, 1, 2}, 5, 1, 2, 4, "A", "B"},
        // B governs the top, A the bottom: still A first
        SelCase{KajuuSaiyouKbn::KataMax, {1, 4, 5, 1, 0, 0}, 1, 4, 5, 1, "A", "B"},
        // tops within 0.00001: the larger bottom decides, and B governs alone
        SelCase{KajuuSaiyouKbn::KataMax, {3, 1, 3.000005, 2, 0, 0}, 3.000005, 2, 0, 0, "B", ""},
        // one state governing both ends
        SelCase{KajuuSaiyouKbn::KataMax, {2, 2, 1, 1, 0, 0}, 2, 2, 0, 0, "A", ""}));

TEST(SelTeibanKajuu, RulesFoldCandidatesIntoTheKeptValues) {
    TeibanSaiyou k;
    // Rule 1, upward: the larger sum replaces; an equal sum does not.
    k = Sel_TeibanKajuu(k, 1, 2, "谷LWL", "波の谷L.W.L時", KajuuSaiyouKbn::GoukeiMax,
                        KajuuMuki::Uwamuki);
    EXPECT_EQ(k.label1, "谷LWL上:波の谷L.W.L時");
    k = Sel_TeibanKajuu(k, 2, 1, "谷HWL", "波の谷H.W.L時", KajuuSaiyouKbn::GoukeiMax,
                        KajuuMuki::Uwamuki);
    EXPECT_DOUBLE_EQ(k.left1, 1);
    EXPECT_DOUBLE_EQ(k.right1, 2);
    EXPECT_EQ(k.label1, "谷LWL上:波の谷L.W.L時");

    // Rule 1, downward: the smaller sum; zeros never replace.
    k.left1 = k.right1 = 0;
    k.label1.clear();
    k = Sel_TeibanKajuu(k, 0, 0, "静HWL", "静穏時H.W.L時", KajuuSaiyouKbn::GoukeiMax,
                        KajuuMuki::Shitamuki);
    EXPECT_EQ(k.label1, "");
    k = Sel_TeibanKajuu(k, -1, -2, "谷LWL", "波の谷L.W.L時", KajuuSaiyouKbn::GoukeiMax,
                        KajuuMuki::Shitamuki);
    EXPECT_EQ(k.label1, "谷LWL下:波の谷L.W.L時");
    EXPECT_DOUBLE_EQ(k.right1, -2);

    // Rule 2: each end separately, labelled with the side.
    k.left1 = k.right1 = 0;
    k.label1.clear();
    k = Sel_TeibanKajuu(k, 1, 3, "x", "y", KajuuSaiyouKbn::IchiMax, KajuuMuki::Uwamuki);
    k = Sel_TeibanKajuu(k, 2, 1, "x", "y", KajuuSaiyouKbn::IchiMax, KajuuMuki::Uwamuki);
    EXPECT_DOUBLE_EQ(k.left1, 2);
    EXPECT_DOUBLE_EQ(k.right1, 3);
    EXPECT_EQ(k.label1, "上:上側");

    // Rule 3: the first pair follows the left end, the second the right end,
    // each breaking ties by the other end.
    k.left1 = k.right1 = k.left2 = k.right2 = 0;
    k.label1.clear();
    k.label2.clear();
    k = Sel_TeibanKajuu(k, 3, 1, "A", "a", KajuuSaiyouKbn::KataMax, KajuuMuki::Uwamuki);
    k = Sel_TeibanKajuu(k, 1, 4, "B", "b", KajuuSaiyouKbn::KataMax, KajuuMuki::Uwamuki);
    EXPECT_EQ(k.label1, "A上:a");
    EXPECT_EQ(k.label2, "B上:b");
    k = Sel_TeibanKajuu(k, 3, 5, "C", "c", KajuuSaiyouKbn::KataMax, KajuuMuki::Uwamuki);
    EXPECT_EQ(k.label1, "C上:c");
    EXPECT_EQ(k.label2, "C上:c");
    EXPECT_DOUBLE_EQ(k.right1, 5);
    EXPECT_DOUBLE_EQ(k.left2, 3);
}

TEST(SelKajuuRec, ChoosesTheTemplateOfTheDirection) {
    data::TeibanKajuuRec r0, r1;
    r0.MaxChi = 1.0;
    r1.MaxChi = 2.0;
    EXPECT_EQ(Sel_KajuuRec(r0, r1, 0).MaxChi, 1.0);
    EXPECT_EQ(Sel_KajuuRec(r0, r1, 1).MaxChi, 2.0);
}

TEST(FuyuuKajuu, FloatingLoadOnTheRoomsNotOnTheFootings) {
    auto d = makeCaisson(2, 1, 1);
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 2;
    d->FootingData(0).Haba(0) = 1.5;  // seaward footing present
    d->FootingData(0).Haba(1) = 0.0;  // none on the landward side
    data::TeibanKajuuRec rec;
    Set_FuyuuKajuu(*d, 42.5, rec, 0);
    EXPECT_EQ(rec.Ten(0).Chi(0), 0.0);
    EXPECT_EQ(rec.Ten(0).Mei, "");
    for (int j : {1, 2, 3}) {
        EXPECT_EQ(rec.Ten(j).Chi(0), 42.5);
        EXPECT_EQ(rec.Ten(j).Chi(1), 42.5);
        EXPECT_EQ(rec.Ten(j).Mei, "浮:浮遊時");
    }
    EXPECT_EQ(rec.MaxChi, 42.5);
    EXPECT_EQ(rec.MinChi, 0.0);  // the extremes include 0
}

TEST(KentouJoutai, FamilyByMethodEditionAndWaveHeight) {
    auto d = makeCaisson(2, 0, 1);
    EXPECT_EQ(Get_KentouJoutai(*d, 1), 1);
    d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
    d->Kijun2007Sw = KijunKbn::H11;
    EXPECT_EQ(Get_KentouJoutai(*d, 1), 2);
    d->Kijun2007Sw = KijunKbn::H19;
    EXPECT_EQ(Get_KentouJoutai(*d, 1), 0);
    d->SekkeiHakou(1, 1) = 0.5;
    EXPECT_EQ(Get_KentouJoutai(*d, 1), 3);
    EXPECT_EQ(Get_KentouJoutai(*d, 2), 0);
}

TEST(SokuhekiName, HeadCaissonNamesItsTwoPerpendicularWalls) {
    auto d = makeCaisson(2, 1, 1);
    EXPECT_EQ(Get_SokuhekiName(*d, 0), "法線直角方向側壁");
    EXPECT_EQ(Get_SokuhekiName(*d, 2), "後壁");
    EXPECT_EQ(Get_SokuhekiName(*d, 4), "");
    // A head caisson whose head-side wall has a design wave height of its own.
    d->Teitou = TeitouKbn::Teitou;
    d->SekkeiHakou(0, 0) = 5.0;
    d->SekkeiHakou(0, 3) = 3.0;
    EXPECT_EQ(Get_SokuhekiName(*d, 0), "法線直角方向側壁(堤頭側)");
    EXPECT_EQ(Get_SokuhekiName(*d, 3), "法線直角方向側壁(堤幹側)");
    EXPECT_EQ(Get_SokuhekiName(*d, 1), "前壁");
}

}  // namespace
}  // namespace zuv::loads
