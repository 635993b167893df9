// Default data of a new caisson. Expected values are the program's design
// values as tabulated for the defaults (a few from each table, with its
// first and last entries), not the output of the routine under test.
#include "data/defaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime_error.h"

namespace zuv::data {
namespace {

// A model that holds values from an earlier design everywhere, so that a
// default shows up as a change and an item the defaults leave alone shows
// up as kept.
std::unique_ptr<DesignData> usedModel() {
    auto d = makeDesignData();
    d->GyoumuMei = "前の業務";
    d->KajuuFileName = "/tmp/old.csv";
    d->DataFileName = "/data/old.zuv";
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    d->Kouzou = KouzouKbn::Bouhatei;
    d->Teitou = TeitouKbn::Teitou;
    d->Kijun2007Sw = KijunKbn::H11;
    d->HanchiKouryoMask = 0;
    d->MomentBunkatsu = BunkatsuSuu::Six;
    d->KajuuTani = 0.001;
    d->KetaKajuu = KetaKbn::Three;
    d->KajuuFormat = "0.000";
    d->YobiOption1 = 3;
    d->RuleHaikinPass = RuleHaikinKbn::Chuushi;
    d->Hyoukou.fill(5.5);
    d->Sunpou.fill(3.3);
    d->Shitsusuu.fill(4);
    d->HekiAtsu = {0.5, 0.6, 0.4};
    d->FootingData(0).Kbn = 1;
    d->FootingData(0).Haba.fill(1.5);
    d->FootingData(1).KaburiUe = 0.2;
    d->KihonJouken.NiniChouiName = "朔望平均満潮位";
    d->KihonJouken.TaniJuuryou.fill(1.0);
    d->HekiName(1) = "前壁";
    d->HaatsuBunpu(8, 1).Ichi(10) = 4.0;
    d->HaatsuBunpu(8, 1).Atsu(10) = 12.0;
    d->DoatsuBunpu(1).Ichi(1) = 2.0;
    d->HanryokuData(20, 1) = {100.0, 50.0, 10.0, 2};
    d->Youatsu(16, 1) = 30.0;
    d->DousuiatsuKentouSw.fill(0);
    d->SekkeiHakouNaibu(1, 3, 2) = 6.0;
    d->HaikinKei.fill(22);
    d->HaikinFlag.fill(2);
    d->TekkinAs.fill(15.48);
    for (int i = 0; i <= 2; ++i) d->SendanHokyou(i) = {13, 150.0, 4.0, 90.0, 1.0, 2.0};
    d->NamiHirou(1).Choui = 1.8;
    d->NamiHirou(1).Ti(15, 13) = 7.0;
    d->Enka.Nensuu = 100.0;
    d->AnzenKeisuuB.NamiTeiban_Youatsu = 9.9;
    d->BuzaiKeisuu.Yobi0 = 7.0;
    return d;
}

struct ValueCase {
    const char* item;
    std::function<double(const DesignData&)> get;
    double expected;
};

void expectValues(const DesignData& d, const std::vector<ValueCase>& cases) {
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.get(d), c.expected) << c.item;
}

#define ITEM(expr) #expr, [](const DesignData& d) { return static_cast<double>(d.expr); }

TEST(Set_DataDefault, SetsTheOptionsOfANewDesign) {
    auto d = usedModel();
    Set_DataDefault(*d);
    expectValues(*d, {
                         {ITEM(SekkeiHouhou), 1},  // limit-state method
                         {ITEM(Kouzou), 1},        // quay wall
                         {ITEM(Teitou), 0},
                         {ITEM(Kijun2007Sw), 1},  // H19
                         {ITEM(SokuhekiSayouHaba), 1},
                         {ITEM(SokuhekiKanzan), 2},
                         {ITEM(NukedashiKajuuSw), 2},
                         {ITEM(TekkinPitchCode), 3},  // 10/20/40 cm
                         {ITEM(SendanModel), 1},
                         {ITEM(ShihenKeisan), 2},
                         {ITEM(MarumeHouhou), 2},  // half up
                         {ITEM(KetaKajuu), 2},
                         {ITEM(KajuuTani), 0.01},
                         {ITEM(MomentTani), 0.01},
                         {ITEM(FutsuriaiHoseiSw2), 1},
                         {ITEM(YouatsuHani), 0},
                         {ITEM(HirouGairyokuSw), 2},
                         {ITEM(TaishouHaikinSw), 2},
                         {ITEM(SeionKentouSw), 2},
                         {ITEM(YuukouKaburiSw), 0},
                         {ITEM(KaburiKasanTeibanUe(0)), 1.0},
                         {ITEM(KaburiKasanSokuhekiSoto(1)), 2.0},
                         {ITEM(SikiiTi), 1.0},
                         {ITEM(MomentBunkatsu), 8},
                         {ITEM(TekkinKikaku), 0},  // JIS
                         {ITEM(TekkinJougen), 6},  // D25
                         {ITEM(TekkinKagen), 2},   // D13
                         {ITEM(RuleHaikinPass), 0},
                         {ITEM(ZenmenHakou), 1},
                         {ITEM(ZenmenHakouHirou), 0},
                         {ITEM(K2Ti), 0.9},
                         {ITEM(DousuiatsuJougenSw), 0},
                     });
    EXPECT_EQ(d->JoujiName, "永続状態");
    EXPECT_EQ(d->JishinjiName, "L1地震動");
    EXPECT_EQ(d->GyoumuMei, "");
    EXPECT_TRUE(d->KajuuFileName.empty());
    EXPECT_EQ(d->KajuuFormat, "0.00");  // agrees with KetaKajuu 2
}

// Haunch/3 counts in the effective thickness of location groups 0 to 5,
// 12, 13 and 16 to 19.
TEST(Set_DataDefault, HaunchMaskSelectsTheListedLocationGroups) {
    auto d = usedModel();
    Set_DataDefault(*d);
    for (int bit = 0; bit < 32; ++bit) {
        const bool listed = bit <= 5 || bit == 12 || bit == 13 || (bit >= 16 && bit <= 19);
        EXPECT_EQ((d->HanchiKouryoMask >> bit) & 1, listed ? 1 : 0) << "bit " << bit;
    }
}

TEST(Set_DataDefault, VerifiesEveryTideLevelButTheSpares) {
    auto d = usedModel();
    d->KentouChoui.fill(7);
    Set_DataDefault(*d);
    for (int dir = 0; dir <= 1; ++dir) {
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(d->KentouChoui(k, dir), (k == 4 || k == 8) ? 0 : 1) << k << "," << dir;
        }
        EXPECT_EQ(d->KentouChoui(0, dir), 7) << "index 0 is not a tide level";
    }
}

TEST(Set_DataDefault, SetsGeometryAndLeavesUnlistedIndexes) {
    auto d = usedModel();
    Set_DataDefault(*d);
    expectValues(
        *d, {
                {ITEM(Hyoukou(HyoukouIchi::Tenba)), 0.0},
                {ITEM(Hyoukou(HyoukouIchi::Kissui)), 0.0},
                {ITEM(Hyoukou(HyoukouIchi::HekiTaka)), 5.5},  // derived height, not a default
                {ITEM(Sunpou(SunpouIchi::HashiHeiko)), 0.0},
                {ITEM(Sunpou(SunpouIchi::Ballast2)), 0.0},
                {ITEM(Sunpou(SunpouIchi::Hanchi)), 0.2},               // haunch
                {ITEM(Sunpou(SunpouIchi::Kakuheki)), 0.2},             // partition wall
                {ITEM(Sunpou(SunpouIchi::KaburiSotoSokuheki)), 0.07},  // side wall outer cover
                {ITEM(Sunpou(SunpouIchi::KaburiShitaTeiban)), 0.07},   // bottom slab lower cover
                {ITEM(Sunpou(SunpouIchi::KaburiUchiSokuheki)), 0.05},  // side wall inner cover
                {ITEM(Sunpou(SunpouIchi::KaburiUeTeiban)), 0.05},      // bottom slab upper cover
                {ITEM(Sunpou(SunpouIchi::HekiAtsuKyuu)), 3.3},    // old single wall thickness keeps
                {ITEM(Sunpou(SunpouIchi::SpanHashiHeiko)), 3.3},  // derived span keeps
                {ITEM(HekiAtsu.Zenpeki), 0.0},
                {ITEM(HekiAtsu.Sokuheki), 0.0},
                {ITEM(Shitsusuu(ShitsusuuIchi::Heiko)), 1},
                {ITEM(Shitsusuu(ShitsusuuIchi::Chokkaku)), 1},
                {ITEM(FootingData(0).Kbn), 0},
                {ITEM(FootingData(0).Haba(2)), 0.0},
                {ITEM(FootingData(1).KaburiUe), 0.1},
                {ITEM(FootingData(0).KaburiShita), 0.1},
            });
}

TEST(Set_DataDefault, SetsLoadsAndMaterials) {
    auto d = usedModel();
    Set_DataDefault(*d);
    expectValues(*d,
                 {
                     {ITEM(ChuuzumeSeishiDoatsuKeisuu), 0.6},
                     {ITEM(KihonJouken.TaniJuuryou(TaniJuuryouIchi::Konkuriito)),
                      24.0},  // reinforced concrete
                     {ITEM(KihonJouken.TaniJuuryou(TaniJuuryouIchi::Futa)), 22.6},  // lid
                     {ITEM(KihonJouken.TaniJuuryou(TaniJuuryouIchi::ChuuzumeSuichuu)),
                      10.0},  // filling sand submerged
                     {ITEM(KihonJouken.TaniJuuryou(TaniJuuryouIchi::Kaisui)), 10.1},  // sea water
                     {ITEM(KihonJouken.TaniJuuryou(TaniJuuryouIchi::Ballast1Fuyuu)),
                      18.0},  // ballast 1 floating
                     {ITEM(KihonJouken.TaniJuuryou(TaniJuuryouIchi::Ballast2)),
                      22.6},  // ballast 2 after completion
                     {ITEM(KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaSa)), 196.0},
                     {ITEM(KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaCa)), 9.0},
                     {ITEM(KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::TauA)), 0.9},
                     {ITEM(HaatsuBunpu(8, 1).Ichi(10)), -999.0},
                     {ITEM(HaatsuBunpu(8, 1).Atsu(10)), 0.0},
                     {ITEM(DoatsuBunpu(1).Ichi(1)), -999.0},
                     {ITEM(HanryokuData(20, 1).Dai), 0.0},
                     {ITEM(HanryokuData(20, 1).Haba), 0.0},
                     {ITEM(HanryokuData(20, 1).DaiGawa), 1},
                     {ITEM(Youatsu(16, 1)), 0.0},
                     {ITEM(SekkeiHakouNaibu(1, 3, 2)), 0.0},
                     {ITEM(DousuiatsuKentouSw(0)), 1},
                     {ITEM(DousuiatsuKentouSw(3)), 1},
                     {ITEM(Fyk), 345.0},
                     {ITEM(Fuk), 490.0},
                     {ITEM(Fck), 30.0},
                     {ITEM(WlimKeisuuSoto), 0.0035},
                     {ITEM(WlimKeisuuUchi), 0.004},
                     {ITEM(Es), 200.0},
                     {ITEM(Ec), 28.0},
                     {ITEM(SigmaSlGendo), 120.0},
                     {ITEM(K2Footing(1)), 1.0},
                 });
}

// Every rebar cell is cleared, the footing's with them, and the footings'
// stirrups are set anew: no bar of the data used before stays in new data.
TEST(Set_DataDefault, ClearsTheBarsOfEveryLocationAndTheStirrups) {
    auto d = usedModel();
    Set_DataDefault(*d);
    for (int set = 0; set <= 1; ++set) {
        EXPECT_EQ(d->HaikinKei(1, 1, 1, set), 0);
        EXPECT_EQ(d->HaikinKei2(9, 5, 82, set), 0);
        EXPECT_EQ(d->HaikinFlag(5, 3, 43, set), 0);
        EXPECT_DOUBLE_EQ(d->TekkinAs(9, 5, 82, set), 0.0);
        EXPECT_EQ(d->HaikinKei(1, 1, 0, set), 0) << "the footing's bars";
        EXPECT_DOUBLE_EQ(d->TekkinAs(2, 2, 0, set), 0.0);
        EXPECT_EQ(d->HaikinKei(0, 1, 51, set), 22) << "row 0 is not a cell";
        EXPECT_EQ(d->HaikinKei(1, 0, 51, set), 22) << "column 0 is not a cell";
    }
    for (int i = 1; i <= 2; ++i) {
        EXPECT_DOUBLE_EQ(d->SendanHokyou(i).Kankaku, 200.0);
        EXPECT_DOUBLE_EQ(d->SendanHokyou(i).Honsuu, 2.0);
        EXPECT_DOUBLE_EQ(d->SendanHokyou(i).Kakudo, 45.0);
        EXPECT_EQ(d->SendanHokyou(i).Kei, 0) << "no stirrup bar";
    }
}

TEST(Set_DataDefault, EmptiesTheFatigueWavesAndSetsTheChlorideData) {
    auto d = usedModel();
    Set_DataDefault(*d);
    for (int dir = 0; dir <= 1; ++dir) {
        const NamiHirouRec& n = d->NamiHirou(dir);
        EXPECT_DOUBLE_EQ(n.Ti(1, 0), 1.0);  // one thousand waves of rank 1
        EXPECT_DOUBLE_EQ(n.Ti(2, 0), 0.0);
        EXPECT_DOUBLE_EQ(n.Ti(1, 3), -999.0);  // no pressure points
        EXPECT_DOUBLE_EQ(n.Ti(15, 12), -999.0);
        EXPECT_DOUBLE_EQ(n.Ti(15, 13), 0.0);
        EXPECT_DOUBLE_EQ(n.Ti(0, 5), 0.0);  // rank 0 is no rank
        EXPECT_DOUBLE_EQ(n.Choui, 0.0);
    }
    expectValues(*d, {
                         {ITEM(Enka.K1), 1.0},
                         {ITEM(Enka.Dansuu), 1.0},
                         {ITEM(Enka.Gcl), 1.3},
                         {ITEM(Enka.Clim), 1.2},
                         {ITEM(Enka.C0(0)), 13.0},  // side wall outer face
                         {ITEM(Enka.C0(1)), 0.0},
                         {ITEM(Enka.C0(4)), 13.0},  // footing
                         {ITEM(Enka.C0(5)), 0.0},   // partition wall not verified
                         {ITEM(Enka.Nensuu), 50.0},
                         {ITEM(Enka.Dk), 0.1},
                         {ITEM(Enka.D0), 200.0},
                     });
}

// New data after an opened file keeps the names and flags that the defaults
// do not own.
TEST(Set_DataDefault, KeepsNamesPathsAndFlagsItDoesNotOwn) {
    auto d = usedModel();
    Set_DataDefault(*d);
    EXPECT_EQ(d->KihonJouken.NiniChouiName, "朔望平均満潮位");
    EXPECT_EQ(d->HekiName(1), "前壁");
    EXPECT_EQ(d->DataFileName, "/data/old.zuv");
    EXPECT_EQ(d->YobiOption1, 3);
    EXPECT_DOUBLE_EQ(d->BuzaiKeisuu.Yobi0, 7.0);
}

// The nine factors that differ between the editions, H11 and H19 columns.
struct DefaultEditionCase {
    const char* item;
    std::function<double(const DesignData&)> get;
    double h11;
    double h19;
};

const std::vector<DefaultEditionCase>& editionCases() {
    static const std::vector<DefaultEditionCase> cases = {
        {ITEM(AnzenKeisuuB.NamiTeiban_Youatsu), 1.3, 1.2},
        {ITEM(AnzenKeisuuB.NamiTeiban_YouatsuD), 0.7, 0.8},
        {ITEM(AnzenKeisuuB.NamiYamaSokuheki_Haryoku), 1.3, 1.2},
        {ITEM(BuzaiKeisuu.Mage), 1.15, 1.1},
        {ITEM(BuzaiKeisuu.MageJishin), 1.0, 1.1},
        {ITEM(BuzaiKeisuu.SendanConcJishin), 1.15, 1.3},
        {ITEM(BuzaiKeisuu.SendanHokyou), 1.15, 1.1},
        {ITEM(BuzaiKeisuu.SendanHokyouJishin), 1.0, 1.1},
        // Sampled factors that are the same in both, first and last of each table.
        {ITEM(AnzenKeisuuB.JojiTeiban_Jijuu), 0.9, 0.9},
        {ITEM(AnzenKeisuuB.NamiTeiban_HanryokuHendouD), 0.8, 0.8},
        {ITEM(AnzenKeisuuB.NamiYamaSokuheki_NaibuDoatsu), 0.9, 0.9},
        {ITEM(AnzenKeisuuB.FuyuuTeiban_JijuuS), 0.5, 0.5},
        {ITEM(AnzenKeisuuB.SuetsukeKakuheki_SeisuiatsuSaS), 0.5, 0.5},
        {ITEM(AnzenKeisuuK.JojiTeiban_Jijuu), 0.9, 0.9},
        {ITEM(AnzenKeisuuK.JojiTeiban_Jousai), 0.8, 0.8},
        {ITEM(AnzenKeisuuK.JishinSokuheki_Dousuiatsu), 1.0, 1.0},
        {ITEM(AnzenKeisuuK.SuetsukeKakuheki_Suetsuke), 1.1, 1.1},
        {ITEM(AnzenKeisuuK.FuyuuSokuheki_SeisuijiS), 0.5, 0.5},
        {ITEM(BuzaiKeisuu.SendanConc), 1.3, 1.3},
        {ITEM(BuzaiKeisuu.MageHirou), 1.0, 1.0},
        {ITEM(KouzouKeisuu.Jishin), 1.0, 1.0},
        {ITEM(KouzouKeisuu.Syuukyoku), 1.1, 1.1},
        {ITEM(KouzouKeisuu.Hirou), 1.0, 1.0},
        {ITEM(ZairyouKeisuu.Gc), 1.3, 1.3},
        {ITEM(ZairyouKeisuu.GcHirou), 1.3, 1.3},
        {ITEM(ZairyouKeisuu.GsHirou), 1.05, 1.05},
        {ITEM(Enka.Gcl), 1.3, 1.3},
    };
    return cases;
}

void expectEdition(const DesignData& d, bool h11) {
    for (const auto& c : editionCases()) {
        EXPECT_DOUBLE_EQ(c.get(d), h11 ? c.h11 : c.h19) << c.item << (h11 ? " H11" : " H19");
    }
}

// Both load-factor tables (breakwater and quay wall) are loaded whatever the
// structure type, so switching the structure finds its table in place.
TEST(Set_AnzenKeisuDefault, SwitchingTheEditionLoadsItsFactorSet) {
    for (int16_t kouzou : {KouzouKbn::Keisengan, KouzouKbn::Bouhatei}) {
        SCOPED_TRACE(kouzou);
        auto d = usedModel();
        d->Kouzou = kouzou;
        d->Enka.Gcl = 2.0;
        Set_AnzenKeisuDefault(*d, 0);
        expectEdition(*d, true);
        Set_AnzenKeisuDefault(*d, 1);
        expectEdition(*d, false);
        Set_AnzenKeisuDefault(*d, 0);
        Set_AnzenKeisuDefault(*d, 2);  // any flag but 0 is the H19 edition
        expectEdition(*d, false);
    }
}

TEST(Set_AnzenKeisuDefault, LeavesTheSpareSlotsAndOtherItems) {
    auto d = usedModel();
    d->ZairyouKeisuu.Yobi = 4.0;
    d->Enka.Clim = 2.5;
    Set_AnzenKeisuDefault(*d, 0);
    EXPECT_DOUBLE_EQ(d->BuzaiKeisuu.Yobi0, 7.0);
    EXPECT_DOUBLE_EQ(d->ZairyouKeisuu.Yobi, 4.0);
    EXPECT_DOUBLE_EQ(d->Enka.Clim, 2.5);
    EXPECT_EQ(d->Kijun2007Sw, 0) << "the edition switch itself is the engineer's";
}

// New data starts with the H19 factors; choosing H11 afterwards changes the
// switch only, the factors change only by the reset of the factor page.
TEST(Set_DataDefault, StartsWithTheH19FactorsWhateverTheEditionSwitchSaysLater) {
    auto d = usedModel();
    Set_DataDefault(*d);
    expectEdition(*d, false);
    d->Kijun2007Sw = KijunKbn::H11;
    expectEdition(*d, false);
}

// Check points of the fatigue check (member, moment direction, part): the
// end points take the last grid point MomentBunkatsu + 1.
TEST(Set_KentouDefault, SetsTheEightCheckPoints) {
    struct Case {
        int divisions;
        int last;
    };
    for (const Case c : {Case{8, 9}, Case{6, 7}}) {
        auto d = makeDesignData();
        d->MomentBunkatsu = static_cast<int16_t>(c.divisions);
        Set_KentouDefault(*d);
        struct Expect {
            int i, j, k, line, point;
        };
        for (const Expect e :
             {Expect{1, 1, 1, 1, c.last}, Expect{1, 2, 1, 1, 1}, Expect{2, 1, 1, 1, c.last},
              Expect{2, 2, 1, 3, c.last}, Expect{1, 1, 2, 1, 3}, Expect{1, 2, 2, 1, 5},
              Expect{2, 1, 2, 1, 3}, Expect{2, 2, 2, 3, 3}}) {
            EXPECT_EQ(d->KentouTenK(e.i, e.j, e.k), e.line)
                << c.divisions << " divisions (" << e.i << e.j << e.k << ")";
            EXPECT_EQ(d->KentouTenJ(e.i, e.j, e.k), e.point)
                << c.divisions << " divisions (" << e.i << e.j << e.k << ")";
        }
    }
}

TEST(Set_DataDefault, CheckPointsFollowTheDefaultDivisions) {
    auto d = usedModel();  // six divisions before the reset
    Set_DataDefault(*d);
    EXPECT_EQ(d->KentouTenJ(1, 1, 1), 9);
}

// The last grid point is a 16-bit value: a division count at the top of the
// range is the overflow error, not a wrap to a negative grid point.
TEST(Set_KentouDefault, LastGridPointBeyond16BitsIsAnOverflow) {
    auto d = makeDesignData();
    d->MomentBunkatsu = INT16_MAX;
    try {
        Set_KentouDefault(*d);
        FAIL() << "no error";
    } catch (const RuntimeError& e) { EXPECT_EQ(e.kind(), ErrorKind::Overflow); }
}

}  // namespace
}  // namespace zuv::data

#undef ITEM
