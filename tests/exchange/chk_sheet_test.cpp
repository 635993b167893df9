// The input list: page structure and conditional pages, the value forms of
// the fields and the edge cases of every page, on models filled here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/design_data.h"
#include "exchange/chk_sheet.h"
#include "exchange/chk_sheet_test_util.h"
#include "platform/clock.h"
#include "platform/runtime_error.h"
#include "support/temp_dir.h"

namespace zuv::exchange {

using namespace data::codes;

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using namespace zuv::exchange::testing;

std::unique_ptr<data::DesignData> model(int method, int kouzou, int teitou = 0) {
    auto d = data::makeDesignData();
    d->SekkeiHouhou = static_cast<int16_t>(method);
    d->Kouzou = static_cast<int16_t>(kouzou);
    d->Teitou = static_cast<int16_t>(teitou);
    d->EnkabutsuKentouSw = EnkabutsuKbn::Nashi;
    d->Shitsusuu(ShitsusuuIchi::Heiko) = 1;
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 1;
    // The JIS series as the input page fills it.
    const int jis[12] = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    for (int i = 0; i < 12; ++i) d->TekkinKei(i) = static_cast<int16_t>(jis[i]);
    d->TekkinKeiSuu = 12;
    // No pressure point and no fatigue point set.
    for (int dir = 0; dir <= 1; ++dir) {
        for (int j = 0; j <= 8; ++j)
            for (int k = 1; k <= 10; ++k) d->HaatsuBunpu(j, dir).Ichi(k) = -999.0;
        for (int r = 1; r <= 15; ++r)
            for (int p = 3; p <= 12; ++p) d->NamiHirou(dir).Ti(r, p) = -999.0;
    }
    for (int a = 0; a <= 4; ++a)
        for (int k = 1; k <= 10; ++k) d->DoatsuBunpu(a).Ichi(k) = -999.0;
    return d;
}

// One fatigue rank with a reaction width, so that its block is written.
void addRank(data::DesignData& d, int dir, int rank) { d.NamiHirou(dir).Ti(rank, 27) = 12.0; }

// ------------------------------------------------------------ page order
struct PagesCase {
    const char* name;
    int method, kouzou, teitou, enka;
    int ranks0, ranks1;  // fatigue ranks with a width, per direction
    std::vector<std::string> pages;
};

class ChkSheetPages : public ::testing::TestWithParam<PagesCase> {};

TEST_P(ChkSheetPages, WritesThePagesOfItsCaseInOrder) {
    const auto& c = GetParam();
    auto d = model(c.method, c.kouzou, c.teitou);
    d->EnkabutsuKentouSw = static_cast<int16_t>(c.enka);
    for (int r = 1; r <= c.ranks0; ++r) addRank(*d, 0, r);
    for (int r = 1; r <= c.ranks1; ++r) addRank(*d, 1, r);
    const auto body = ChkSheetBody(*d);
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(body.front(), "$N0 入力項目一覧");
    EXPECT_THAT(structureLines(body), ElementsAreArray(c.pages));
}

const std::vector<std::string> kHead = {"$1  Chk1.pfm", "$1  Chk2.pfm"};

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChkSheetPages,
    ::testing::Values(
        // Allowable-stress quay wall, chloride check off: pages 1, 2, 4, 5a, 7, 8, 9.
        PagesCase{"AllowableQuayWall", 0, 1, 0, 1, 0, 0,
                  join({kHead,
                        {"$1  Chk3.pfm", "$0  1行.pfm", "$1  Chk4.pfm", "$0  Chk8.pfm",
                         "$1  Chk9.pfm", "$0  1行.pfm", "$0  Chk12.pfm"}})},
        // A quay wall marked as a head caisson has no head pages and no fatigue.
        PagesCase{"LimitStateQuayWallHead", 1, 1, 1, 2, 2, 2,
                  join({kHead,
                        {"$0  Chk2-1.pfm", "$1  Chk3.pfm", "$0  1行.pfm", "$1  Chk4.pfm",
                         "$0  Chk8.pfm", "$1  Chk9.pfm", "$0  1行.pfm", "$0  Chk12.pfm"}})},
        // Allowable-stress breakwater: wave pages, no fatigue pages.
        PagesCase{"AllowableBreakwater", 0, 2, 0, 1, 1, 0,
                  join({kHead,
                        {"$1  Chk3.pfm", "$1  Chk5-1.pfm", "$1  Chk5-2.pfm", "$1  Chk9.pfm",
                         "$0  1行.pfm", "$0  Chk12.pfm"}})},
        PagesCase{"AllowableBreakwaterHead", 0, 2, 1, 1, 0, 0,
                  join({kHead,
                        {"$1  Chk3.pfm", "$1  Chk5-1.pfm", "$1  Chk5-2.pfm", "$1  Chk9.pfm",
                         "$0  1行.pfm", "$0  Chk12.pfm", "$1  Chk10-1.pfm", "$1  Chk10-2.pfm"}})},
        // Limit-state standard breakwater with two ranks.
        PagesCase{"LimitStateBreakwater", 1, 2, 0, 1, 2, 3,
                  join({kHead,
                        {"$1  Chk3.pfm", "$1  Chk5-1.pfm", "$1  Chk5-2.pfm", "$1  Chk9.pfm",
                         "$0  1行.pfm", "$0  Chk12.pfm", "$1  Chk6.pfm", "$R  21", "$0  Chk7.pfm",
                         "$R  21", "$0  Chk7.pfm"}})},
        // Limit-state head caisson with the chloride check: every page but 5a and 7.
        PagesCase{"LimitStateBreakwaterHead", 1, 2, 1, 2, 1, 2,
                  join({kHead,
                        {"$0  Chk2-1.pfm", "$1  Chk3.pfm", "$1  Chk5-1.pfm", "$1  Chk5-2.pfm",
                         "$1  Chk9.pfm", "$0  1行.pfm", "$0  Chk12.pfm", "$1  Chk10-1.pfm",
                         "$1  Chk10-2.pfm", "$1  Chk6.pfm", "$R  21", "$0  Chk7.pfm",
                         "$1  Chk11.pfm", "$R  21", "$0  Chk7.pfm", "$R  21", "$0  Chk7.pfm"}})}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ Chk1.pfm
TEST(ChkSheetDesignConditions, OptionsCarryTheNumberAndTheirText) {
    auto d = model(1, 1);
    d->GyoumuMei = "";
    d->Kijun2007Sw = KijunKbn::H19;
    d->K2NyuuryokuSw = K2Kbn::Nyuuryoku;
    d->K2Ti = 0.9;
    d->ZenmenHakou = HakouKbn::HmaxThird;
    d->ZenmenHakouHirou = HakouKbn::H13Half;
    d->SendanModel = 3;
    d->MomentBunkatsu = BunkatsuSuu::Eight;
    d->TekkinPitchCode = PitchKbn::P20;
    d->TekkinJougen = 6;
    d->TekkinKagen = 2;
    const auto p = fieldsOf(ChkSheetBody(*d), "$1  Chk1.pfm");
    // An empty title leaves the code and its two blanks.
    EXPECT_EQ(p.at(0), "99  ");
    EXPECT_THAT(withCode(p, "00"), ElementsAre("00  1:限界状態設計法"));
    EXPECT_THAT(withCode(p, "50"), ElementsAre("50  1:H19基準を採用"));
    EXPECT_THAT(withCode(p, "35"), ElementsAre("35  1:0.9を使用"));
    // Code 60 twice: the front-face wave height of the design, then of the
    // fatigue check.
    EXPECT_THAT(withCode(p, "60"), ElementsAre("60  1:Hmax／３を考慮", "60  0:H1/3／２を考慮"));
    EXPECT_THAT(withCode(p, "30"), IsEmpty());
    EXPECT_THAT(withCode(p, "17"), ElementsAre("17  8"));
    EXPECT_THAT(withCode(p, "18"), ElementsAre("18  3:20"));
    // Indexes 6 and 2 of the JIS list: D25 and D13.
    EXPECT_THAT(withCode(p, "19"), ElementsAre("19  25"));
    EXPECT_THAT(withCode(p, "20"), ElementsAre("20  13"));
    EXPECT_THAT(withCode(p, "88"), ElementsAre("88  Jis"));
}

TEST(ChkSheetDesignConditions, HmaxIsAnH19OptionOnly) {
    auto d = model(1, 2);
    d->Kijun2007Sw = KijunKbn::H11;
    d->ZenmenHakou = HakouKbn::HmaxThird;
    d->ZenmenHakouHirou = HakouKbn::HmaxThird;
    d->K2NyuuryokuSw = K2Kbn::Shiki;
    d->SendanModel = SendanKbn::Deep2017;
    const auto p = fieldsOf(ChkSheetBody(*d), "$1  Chk1.pfm");
    EXPECT_THAT(withCode(p, "60"), ElementsAre("60  1:H1/3／２を考慮", "60  1:H1/3／２を考慮"));
    EXPECT_THAT(withCode(p, "35"), ElementsAre("35  0:K2=15/(f'c+20)+0.7を使用"));
    EXPECT_THAT(withCode(p, "30"), ElementsAre("30  2:ディープビーム(示方書2017)として検討"));
    EXPECT_THAT(withCode(p, "50"), ElementsAre("50  0:H11基準を採用"));
}

TEST(ChkSheetDesignConditions, WaterLevelsByStructure) {
    auto quay = model(0, 1);
    quay->Hyoukou(HyoukouIchi::RWL) = 0.6;  // R.W.L
    quay->Hyoukou(HyoukouIchi::HWL) = 1.9;  // H.W.L, not shown for a quay wall
    quay->Hyoukou(HyoukouIchi::NiniChoui) = 1.2;
    quay->KihonJouken.NiniChouiName = "任意潮位";
    auto p = fieldsOf(ChkSheetBody(*quay), "$1  Chk1.pfm");
    EXPECT_THAT(withCode(p, "05"), ElementsAre("05     0.600"));
    EXPECT_THAT(withCode(p, "110"), IsEmpty());
    EXPECT_THAT(withCode(p, "111"), IsEmpty());

    auto bw = model(1, 2);
    bw->Hyoukou(HyoukouIchi::RWL) = 0.6;
    bw->Hyoukou(HyoukouIchi::HWL) = 1.9;
    bw->Hyoukou(HyoukouIchi::NiniChoui) = -0.35;
    bw->KihonJouken.NiniChouiName = "";
    p = fieldsOf(ChkSheetBody(*bw), "$1  Chk1.pfm");
    EXPECT_THAT(withCode(p, "05"), ElementsAre("05     1.900"));
    EXPECT_THAT(withCode(p, "110"), IsEmpty());

    bw->KihonJouken.NiniChouiName = "M.W.L";
    p = fieldsOf(ChkSheetBody(*bw), "$1  Chk1.pfm");
    EXPECT_THAT(withCode(p, "110"), ElementsAre("110 M.W.L"));
    // -0.35 with three decimals is "-0.350", right-aligned in 8 columns.
    EXPECT_THAT(withCode(p, "111"), ElementsAre("111 [  -0.350]"));
    // 110 and 111 stand between 05 and 06.
    const auto at = [&](const std::string& l) {
        return std::find(p.begin(), p.end(), l) - p.begin();
    };
    EXPECT_EQ(at("110 M.W.L") - 1, at("05     1.900"));
    EXPECT_EQ(at("111 [  -0.350]") + 1, at("06     0.000"));
}

TEST(ChkSheetDesignConditions, BarDiameterOutsideTheSeriesIsNotInvented) {
    auto d = model(1, 1);
    // The TCVN series has ten diameters: index 10 names none.
    const int tcvn[10] = {10, 12, 14, 16, 18, 20, 22, 25, 28, 32};
    for (int i = 0; i < 12; ++i) d->TekkinKei(i) = static_cast<int16_t>(i < 10 ? tcvn[i] : 0);
    d->TekkinKeiSuu = 10;
    d->TekkinKikaku = TekkinKikakuKbn::TCVN;
    d->TekkinJougen = 10;
    d->TekkinKagen = 6;
    const auto p = fieldsOf(ChkSheetBody(*d), "$1  Chk1.pfm");
    EXPECT_THAT(withCode(p, "19"), ElementsAre("19   ------ "));
    EXPECT_THAT(withCode(p, "20"), ElementsAre("20  22"));
    EXPECT_THAT(withCode(p, "88"), ElementsAre("88  ベトナム"));
}

// The option codes of Chk1 whose texts are chosen by value: a table of
// (value, expected line) per field.
struct OptionCase {
    const char* code;
    void (*set)(data::DesignData&, int16_t);
    int16_t value;
    const char* line;
};

class ChkSheetChk1Options : public ::testing::TestWithParam<OptionCase> {};

TEST_P(ChkSheetChk1Options, WritesTheTextOfTheValue) {
    const auto& c = GetParam();
    auto d = model(1, 1);
    c.set(*d, c.value);
    const auto p = fieldsOf(ChkSheetBody(*d), "$1  Chk1.pfm");
    EXPECT_THAT(withCode(p, c.code), ElementsAre(c.line));
}

#define SETTER(item) [](data::DesignData& d, int16_t v) { d.item = v; }

INSTANTIATE_TEST_SUITE_P(
    Values, ChkSheetChk1Options,
    ::testing::Values(
        OptionCase{"00", SETTER(SekkeiHouhou), 0, "00  0:許容応力度法"},
        OptionCase{"40", SETTER(FutsuriaiHosei2007), 0, "40  0:補正をしない"},
        OptionCase{"40", SETTER(FutsuriaiHosei2007), 1, "40  1:浮遊時、静穏時を補正"},
        OptionCase{"40", SETTER(FutsuriaiHosei2007), 2, "40  2:浮遊時、静穏時、波の谷を補正"},
        OptionCase{"01", SETTER(Kouzou), 2, "01  2:防波堤"},
        OptionCase{"90", SETTER(Teitou), 1, "90  1:堤頭函として検討"},
        OptionCase{"66", SETTER(TeitouTeibanShouryakuSw), 1, "66  1:省略する"},
        OptionCase{"91", SETTER(TeitouPattern), 1, "91  1:パターンＢ"},
        OptionCase{"18", SETTER(TekkinPitchCode), 1, "18  1:25"},
        OptionCase{"18", SETTER(TekkinPitchCode), 2, "18  2:30"},
        OptionCase{"02", SETTER(MarumeHouhou), 1, "02  1:五捨五入"},
        OptionCase{"02", SETTER(MarumeHouhou), 2, "02  2:四捨五入"},
        OptionCase{"03", SETTER(KetaKajuu), 3, "03  3:3桁"},
        OptionCase{"04", SETTER(KetaMoment), 2, "04  2:2桁"},
        OptionCase{"48", SETTER(SokuhekiKanzan), 3, "48  3:内－等分布、波圧－台形"},
        OptionCase{"49", SETTER(SokuhekiSayouHaba), 2, "49  2:天端～底版中心"},
        OptionCase{"51", SETTER(HaatsuMinusShori), 2, "51  2:三角形分布荷重"},
        OptionCase{"59", SETTER(SokuhekiKajuuSaiyou), 2, "59  2:作用位置ごとに比較→最大１"},
        OptionCase{"62", SETTER(FutaJuuryouSw), 2, "62  2:空中重量で計算"},
        OptionCase{"92", SETTER(LambdaKeisuu), 2, "92  2:λの近似値(係数表から比例配分)を採用"},
        OptionCase{"52", SETTER(ShihenKeisan), 3, "52  3:三辺＋四辺(計算値)"},
        OptionCase{"52", SETTER(ShihenKeisan), 5, "52  5:四辺のみ(計算値)"},
        OptionCase{"53", SETTER(FutsuriaiHoseiSw), 2, "53  2:内側筋－補正する、外側筋－補正しない"},
        OptionCase{"61", SETTER(FutsuriaiHoseiSw2), 2, "61  2:法直方向室数が1の場合の処理を行う"},
        OptionCase{"54", SETTER(TeibanKajuuSaiyou), 3, "54  3:スパン片側ごとに比較→最大２"},
        OptionCase{"55", SETTER(TotsuShoriTeiban), 2, "55  2:凸を近い方に振って台形"},
        OptionCase{"56", SETTER(TeibanHaikinJun), 2, "56  2:法線平行方向鉄筋が外側"},
        OptionCase{"69", SETTER(GouseiKajuuKanzan), 1, "69  1:楢奈の内規の方法"},
        OptionCase{"63", SETTER(MatSeisuiatsuSw), 2,
                   "63  2:静水圧Sf=(喫水高+余裕高-摩擦増大マット厚)×海水単重"},
        OptionCase{"64", SETTER(LySaiyou), 1, "64  1:小さい方を採用"},
        OptionCase{"57", SETTER(FootingSendanDanmen), 3,
                   "57  3:ﾌｰﾁﾝｸﾞ幅－付根高/2(ｺﾝｸﾘｰﾄ標準示方書)"},
        OptionCase{"58", SETTER(TotsuShoriFooting), 3, "58  3:凸を無視"}));

#undef SETTER

// ------------------------------------------------------------ Chk2.pfm
TEST(ChkSheetMemberOptions, DefaultHaunchMaskMarksItsBits) {
    auto d = model(1, 1);
    d->HanchiKouryoMask = 0xF303F;  // bits 0..5, 12, 13, 16..19
    const auto p = fieldsOf(ChkSheetBody(*d), "$1  Chk2.pfm");
    std::vector<std::string> marks;
    for (const auto& l : p)
        if (l.size() > 4 && (l.substr(4) == "○" || l.substr(4) == "×")) marks.push_back(l);
    EXPECT_THAT(marks, ElementsAre("62  ○", "63  ○", "64  ○", "65  ○", "66  ○", "67  ○", "68  ×",
                                   "69  ×", "70  ×", "71  ×", "72  ×", "73  ×", "74  ○", "50  ○",
                                   "75  ○", "51  ○", "52  ○", "53  ○", "20  ×", "21  ×"));
}

TEST(ChkSheetMemberOptions, MaterialsInTheirWidths) {
    auto d = model(1, 1);
    d->KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaSa) = 180.0;
    d->KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaCa) = 9.0;
    d->KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::TauA) = 0.39;
    d->WlimKeisuuSoto = 0.0035;
    d->EpsSokuheki(0) = 0.00015;
    d->EpsKakuheki = 0.0001;
    d->Es = 200.0;
    const auto p = fieldsOf(ChkSheetBody(*d), "$1  Chk2.pfm");
    EXPECT_THAT(withCode(p, "76"), ElementsAre("76     180.0"));
    EXPECT_THAT(withCode(p, "77"), ElementsAre("77       9.0"));
    EXPECT_THAT(withCode(p, "78"), ElementsAre("78      0.39"));
    EXPECT_THAT(withCode(p, "83"), ElementsAre("83    0.0035"));
    // Seven columns, five decimals: 0.00015 fills them exactly.
    EXPECT_THAT(withCode(p, "94"), ElementsAre("94  0.00015"));
    EXPECT_THAT(withCode(p, "99"), ElementsAre("99  0.00010"));
    EXPECT_THAT(withCode(p, "85"), ElementsAre("85     200.0"));
}

TEST(ChkSheetMemberOptions, OptionsWithoutTextForZeroWriteNoLine) {
    auto d = model(1, 1);
    d->TekkinKeiSaiyou = 0;
    d->HirouGairyokuSw = 0;
    d->HirouKoubanSw = 0;
    d->HirouKeiSaiyou = 0;
    auto p = fieldsOf(ChkSheetBody(*d), "$1  Chk2.pfm");
    for (const char* code : {"93", "87", "89", "91"})
        EXPECT_THAT(withCode(p, code), IsEmpty()) << code;
    d->TekkinKeiSaiyou = 2;
    d->HirouGairyokuSw = 1;
    d->HirouKoubanSw = 2;
    d->HirouKeiSaiyou = 3;
    p = fieldsOf(ChkSheetBody(*d), "$1  Chk2.pfm");
    EXPECT_THAT(withCode(p, "93"), ElementsAre("93  2:呼び径を採用"));
    EXPECT_THAT(withCode(p, "87"), ElementsAre("87  1:使用時の設計荷重を使用"));
    EXPECT_THAT(withCode(p, "89"), ElementsAre("89  2:交番する場合０にしない"));
    EXPECT_THAT(withCode(p, "91"), ElementsAre("91  3:主筋の径を採用"));
}

TEST(ChkSheetMemberOptions, ChlorideBlockFollowsOnlyWhenTheCheckIsOn) {
    auto d = model(1, 1);
    d->EnkabutsuKentouSw = EnkabutsuKbn::Ari;
    d->Enka.K1 = 1.0;
    d->Enka.Dansuu = 1;
    d->Enka.Clim = 1.2;
    d->Enka.Gcl = 1.3;
    d->Enka.Nensuu = 50;
    d->Enka.Dk = 0.345;  // held with a third decimal (a data file's): printed as held
    d->Enka.D0 = 200;
    const double c0[6] = {13.0, 4.5, 9.0, 0.0, 13.0, 2.25};
    for (int i = 0; i < 6; ++i) d->Enka.C0(i) = c0[i];
    const auto p = fieldsOf(ChkSheetBody(*d), "$0  Chk2-1.pfm");
    EXPECT_THAT(p, ElementsAre("00  2:する", "01  1.00", "02  1", "03  1.20", "04  1.30",
                               "06  50.0", "07  0.345", "08  200.0", "10  13.00", "11  4.50",
                               "12  9.00", "13  0.00", "14  13.00", "15  2.25"));
}

// The surface concentrations are entered to 0.001 kg/m3 and Cd is worked out
// with them as entered, so the list prints a third decimal where two would
// round it away.
TEST(ChkSheetMemberOptions, ChlorideBlockListsC0AsEntered) {
    auto d = model(1, 1);
    d->EnkabutsuKentouSw = EnkabutsuKbn::Ari;
    const double c0[6] = {13.125, 4.5, 2.345, 0.0, 12.875, 0.001};
    for (int i = 0; i < 6; ++i) d->Enka.C0(i) = c0[i];
    const auto p = fieldsOf(ChkSheetBody(*d), "$0  Chk2-1.pfm");
    EXPECT_THAT(withCode(p, "10"), ElementsAre("10  13.125"));  // not 13.13
    EXPECT_THAT(withCode(p, "11"), ElementsAre("11  4.50"));
    EXPECT_THAT(withCode(p, "12"), ElementsAre("12  2.345"));  // not 2.35
    EXPECT_THAT(withCode(p, "13"), ElementsAre("13  0.00"));
    EXPECT_THAT(withCode(p, "14"), ElementsAre("14  12.875"));  // not 12.88
    EXPECT_THAT(withCode(p, "15"), ElementsAre("15  0.001"));   // not 0.00
}

// The calculation uses the unit weights, K0, the allowable stresses, the
// strengths, the Wlim coefficients, the shrinkage strains, the Young's moduli
// and the chloride constants as they are held, and a data file may hold more
// decimals than their boxes take: the list prints such a value with the
// decimals it has (in its field or wider, never cut), and one the field's
// decimals show as before.
struct HeldCase {
    const char* page;
    const char* code;
    void (*set)(data::DesignData&, double);
    double value;
    const char* line;
};

class ChkSheetHeldValues : public ::testing::TestWithParam<HeldCase> {};

TEST_P(ChkSheetHeldValues, PrintAsTheCalculationUsesThem) {
    const auto& c = GetParam();
    auto d = model(1, 1);
    d->EnkabutsuKentouSw = EnkabutsuKbn::Ari;
    c.set(*d, c.value);
    const auto p = fieldsOf(ChkSheetBody(*d), c.page);
    EXPECT_THAT(withCode(p, c.code), ElementsAre(c.line)) << c.value;
}

#define HELD(item) [](data::DesignData& d, double v) { d.item = v; }
constexpr const char* kChk1 = "$1  Chk1.pfm";
constexpr const char* kChk2 = "$1  Chk2.pfm";
constexpr const char* kChk21 = "$0  Chk2-1.pfm";

INSTANTIATE_TEST_SUITE_P(
    Values, ChkSheetHeldValues,
    ::testing::Values(
        HeldCase{kChk1, "09", HELD(KihonJouken.TaniJuuryou(1)), 24.525, "09    24.525"},
        HeldCase{kChk1, "09", HELD(KihonJouken.TaniJuuryou(1)), 24.5, "09     24.50"},
        HeldCase{kChk1, "82", HELD(KihonJouken.TaniJuuryou(10)), 20.0001, "82   20.0001"},
        HeldCase{kChk1, "16", HELD(ChuuzumeSeishiDoatsuKeisuu), 0.605, "16     0.605"},
        HeldCase{kChk1, "16", HELD(ChuuzumeSeishiDoatsuKeisuu), 0.6, "16      0.60"},
        HeldCase{kChk2, "76", HELD(KihonJouken.KyoyouOuryoku(1)), 176.25, "76    176.25"},
        HeldCase{kChk2, "77", HELD(KihonJouken.KyoyouOuryoku(2)), 9.05, "77      9.05"},
        HeldCase{kChk2, "78", HELD(KihonJouken.KyoyouOuryoku(3)), 0.455, "78     0.455"},
        HeldCase{kChk2, "78", HELD(KihonJouken.KyoyouOuryoku(3)), 0.45, "78      0.45"},
        HeldCase{kChk2, "80", HELD(Fyk), 345.25, "80    345.25"},
        HeldCase{kChk2, "81", HELD(Fuk), 490.05, "81    490.05"},
        HeldCase{kChk2, "82", HELD(Fck), 24.05, "82     24.05"},
        HeldCase{kChk2, "82", HELD(Fck), 24.0, "82      24.0"},
        HeldCase{kChk2, "83", HELD(WlimKeisuuSoto), 0.00355, "83   0.00355"},
        HeldCase{kChk2, "84", HELD(WlimKeisuuUchi), 0.004, "84    0.0040"},
        HeldCase{kChk2, "94", HELD(EpsSokuheki(0)), 0.000155, "94  0.000155"},
        HeldCase{kChk2, "99", HELD(EpsKakuheki), 0.00015, "99  0.00015"},
        HeldCase{kChk2, "85", HELD(Es), 200.05, "85    200.05"},
        HeldCase{kChk2, "86", HELD(Ec), 25.125, "86    25.125"},
        HeldCase{kChk21, "03", HELD(Enka.Clim), 1.205, "03  1.205"},
        HeldCase{kChk21, "03", HELD(Enka.Clim), 1.2, "03  1.20"},
        HeldCase{kChk21, "04", HELD(Enka.Gcl), 1.305, "04  1.305"},
        HeldCase{kChk21, "06", HELD(Enka.Nensuu), 50.25, "06  50.25"},
        HeldCase{kChk21, "06", HELD(Enka.Nensuu), 50.5, "06  50.5"},
        HeldCase{kChk21, "08", HELD(Enka.D0), 200.05, "08  200.05"},
        HeldCase{kChk21, "10", HELD(Enka.C0(0)), 2.3456, "10  2.3456"}));  // not 2.346

#undef HELD

// ------------------------------------------------------------ Chk3.pfm
TEST(ChkSheetDimensions, CoversInCentimetresAndTheEnteredFooting) {
    auto d = model(0, 1);
    d->Sunpou(SunpouIchi::KaburiSotoSokuheki) = 0.07;
    d->FootingData(0).Kbn = 0;
    d->FootingData(0).Haba(0) = 9.9;  // a per-side copy: not listed
    d->FootingData(0).KaburiShita = 0.1;
    auto p = fieldsOf(ChkSheetBody(*d), "$1  Chk3.pfm");
    EXPECT_THAT(withCode(p, "12"), ElementsAre("12     7.000"));
    EXPECT_THAT(withCode(p, "16"), ElementsAre("16    10.000"));
    EXPECT_THAT(withCode(p, "50"), ElementsAre("50  0:なし"));
    EXPECT_THAT(withCode(p, "05"), ElementsAre("05     0.000"));
    d->FootingData(0).Kbn = 3;
    p = fieldsOf(ChkSheetBody(*d), "$1  Chk3.pfm");
    EXPECT_THAT(withCode(p, "50"), ElementsAre("50  3:港内側(陸側)のみ"));
    d->FootingData(0).Kbn = 4;
    p = fieldsOf(ChkSheetBody(*d), "$1  Chk3.pfm");
    EXPECT_THAT(withCode(p, "50"), IsEmpty());
}

// ----------------------------------------------------- external forces
TEST(ChkSheetExternalForces, ReactionSideDecidesWhichValueComesFirst) {
    auto d = model(0, 1);
    d->HanryokuData(1, 0) = {250.0, 150.0, 16.0, 2};  // larger at the outer edge
    d->HanryokuData(2, 0) = {250.0, 150.0, 12.5, 1};  // larger at the inner edge
    const auto p = fieldsOf(ChkSheetBody(*d), "$1  Chk4.pfm");
    EXPECT_THAT(withCode(p, "20"), ElementsAre("20   250.000"));
    EXPECT_THAT(withCode(p, "21"), ElementsAre("21   150.000"));
    EXPECT_THAT(withCode(p, "22"), ElementsAre("22    16.000"));
    EXPECT_THAT(withCode(p, "23"), ElementsAre("23   150.000"));
    EXPECT_THAT(withCode(p, "24"), ElementsAre("24   250.000"));
    EXPECT_THAT(withCode(p, "25"), ElementsAre("25    12.500"));
    // Cases 4, 8, 12 and 16 are spare: codes 29..31 etc. never appear; the
    // last case, 19, ends with code 76.
    for (const char* code :
         {"29", "30", "31", "41", "42", "43", "53", "54", "55", "65", "66", "67"})
        EXPECT_THAT(withCode(p, code), IsEmpty()) << code;
    EXPECT_THAT(withCode(p, "76"), ElementsAre("76     0.000"));
}

TEST(ChkSheetExternalForces, QuayWallPageFour) {
    auto d = model(0, 1);
    d->YouatsuHani = YouatsuHaniKbn::Zentai;
    for (int c = 1; c <= 16; ++c) d->Youatsu(c, 0) = c * 1.5;
    for (int s = 0; s <= 1; ++s)
        for (int w = 0; w <= 3; ++w) d->SekkeiHakou(s, w) = 1.0 + s + w * 0.1;
    const auto body = ChkSheetBody(*d);
    const auto p = fieldsOf(body, "$1  Chk4.pfm");
    ASSERT_EQ(p.size(), 1u + 12u + 45u + 8u);
    EXPECT_EQ(p[0], "77  1:底版全体(フーチング含む)");
    // Uplift of cases 1, 2, 3, 5, ..., 15 (c × 1.5): 1.5, 3.0, 4.5, 7.5, ...
    EXPECT_THAT(std::vector<std::string>(p.begin() + 1, p.begin() + 13),
                ElementsAre("01     1.500", "02     3.000", "03     4.500", "05     7.500",
                            "06     9.000", "07    10.500", "09    13.500", "10    15.000",
                            "11    16.500", "13    19.500", "14    21.000", "15    22.500"));
    // Wave heights follow the reactions: ultimate 171..177, serviceability 172..178.
    EXPECT_THAT(std::vector<std::string>(p.end() - 8, p.end()),
                ElementsAre("171    1.000", "173    1.100", "175    1.200", "177    1.300",
                            "172    2.000", "174    2.100", "176    2.200", "178    2.300"));
}

TEST(ChkSheetExternalForces, PressurePointsAndCaseBases) {
    auto d = model(0, 2);
    // Case 1: three points; case 2: none; case 5: one point.
    d->HaatsuBunpu(1, 0).Ichi(1) = 9.5;
    d->HaatsuBunpu(1, 0).Atsu(1) = 0.0;
    d->HaatsuBunpu(1, 0).Ichi(2) = 1.9;
    d->HaatsuBunpu(1, 0).Atsu(2) = 98.25;
    d->HaatsuBunpu(1, 0).Ichi(3) = -12.0;
    d->HaatsuBunpu(1, 0).Atsu(3) = 71.5;
    d->HaatsuBunpu(5, 0).Ichi(2) = 3.0;  // point 2 of case 5: code 080 + 2
    d->HaatsuBunpu(5, 0).Atsu(2) = -4.0;
    d->HaatsuBunpu(4, 0).Ichi(1) = 1.0;  // spare case: not listed
    const auto p = fieldsOf(ChkSheetBody(*d), "$1  Chk5-2.pfm");
    ASSERT_EQ(p.size(), 8u + 6u + 2u);
    EXPECT_THAT(std::vector<std::string>(p.begin() + 8, p.end()),
                ElementsAre("000    9.500", "001    0.000", "002    1.900", "003   98.250",
                            "004  -12.000", "005   71.500", "082    3.000", "083   -4.000"));
}

TEST(ChkSheetExternalForces, EarthPressureOfQuayWalls) {
    auto d = model(1, 1);
    d->DoatsuBunpu(1).Ichi(1) = 1.5;
    d->DoatsuBunpu(1).Atsu(1) = 0.0;
    d->DoatsuBunpu(4).Ichi(10) = -15.0;
    d->DoatsuBunpu(4).Atsu(10) = 70.07;
    const auto p = fieldsOf(ChkSheetBody(*d), "$0  Chk8.pfm");
    // Case 4 starts at 040 + 60 = 100; point 10 adds 18.
    EXPECT_THAT(p, ElementsAre("040    1.500", "041    0.000", "118  -15.000", "119   70.070"));
}

TEST(ChkSheetSurcharges, BreakwaterMarksWhatDoesNotApply) {
    auto d = model(1, 2);
    d->KihonJouken.SekisaiKajuu(ChouiKbn::HWL) = 10.0;
    d->KihonJouken.SekisaiKajuu(ChouiKbn::LWL) = 20.0;
    d->KihonJouken.SekisaiKajuu(ChouiKbn::Nini) = 30.0;
    for (int pos = 1; pos <= 4; ++pos)
        for (int c = 1; c <= 5; ++c) d->FootingSekisai(pos, c, 0) = 10.0 * c + pos;
    d->JousaiSokuhekiJishin(0) = 5.0;
    d->JousaiSokuhekiJishin(1) = 6.0;
    auto p = fieldsOf(ChkSheetBody(*d), "$1  Chk9.pfm");
    std::vector<std::string> expected = {
        "21    10.000", "75  H.W.L", "76  L.W.L", "70    20.000",
        // Position 1 (the seaward tip) under the first box of its row.
        "26    11.000", "27    12.000", "28    13.000", "29    14.000", "77  H.W.L", "78  L.W.L",
        "71    21.000", "72    22.000", "73    23.000", "74    24.000", "30   ------ ",
        "31   ------ ", "32     5.000", "33     6.000"};
    for (int f = 0; f <= 7; ++f) {
        expected.push_back(std::to_string(34 + f) + "   ------ ");
        expected.push_back(std::to_string(42 + f) + "   ------ ");
    }
    for (int k = 50; k <= 57; ++k) expected.push_back(std::to_string(k) + "   ------ ");
    EXPECT_THAT(p, ElementsAreArray(expected));

    // With a named third tide the lines 100 to 106 join.
    d->KihonJouken.NiniChouiName = "M.W.L";
    p = fieldsOf(ChkSheetBody(*d), "$1  Chk9.pfm");
    EXPECT_THAT(withCode(p, "100"), ElementsAre("100 M.W.L"));
    EXPECT_THAT(withCode(p, "101"), ElementsAre("101   30.000"));
    EXPECT_THAT(withCode(p, "103"), ElementsAre("103   31.000"));
    EXPECT_THAT(withCode(p, "106"), ElementsAre("106   34.000"));
}

TEST(ChkSheetSurcharges, QuayWallRoomsBeyondTheCountDoNotApply) {
    auto d = model(1, 1);
    d->Shitsusuu(ShitsusuuIchi::Chokkaku) = 2;
    for (int f = 0; f <= 7; ++f) {
        d->JousaiTeibanJoji(f) = 10.0 + f;
        d->JousaiTeibanJishin(f) = 5.0 + f;
    }
    d->JousaiSokuhekiJoji(0) = 10.0;
    d->JousaiSokuhekiJoji(1) = 12.0;
    d->FootingSekisai(1, 4, 0) = 150.0;
    d->FootingSekisai(4, 5, 0) = 80.0;
    const auto p = fieldsOf(ChkSheetBody(*d), "$1  Chk9.pfm");
    EXPECT_THAT(withCode(p, "75"), IsEmpty());
    EXPECT_THAT(withCode(p, "30"), ElementsAre("30    10.000"));
    EXPECT_THAT(withCode(p, "31"), ElementsAre("31    12.000"));
    EXPECT_THAT(withCode(p, "34"), ElementsAre("34    10.000"));
    EXPECT_THAT(withCode(p, "42"), ElementsAre("42     5.000"));
    EXPECT_THAT(withCode(p, "35"), ElementsAre("35    11.000"));
    EXPECT_THAT(withCode(p, "43"), ElementsAre("43     6.000"));
    for (const char* code : {"36", "41", "44", "49"})
        EXPECT_THAT(withCode(p, code), ElementsAre(std::string(code) + "   ------ ")) << code;
    EXPECT_THAT(withCode(p, "50"), ElementsAre("50   150.000"));
    EXPECT_THAT(withCode(p, "57"), ElementsAre("57    80.000"));
}

TEST(ChkSheetDynamicWaterPressure, MarksAndUpperLimit) {
    auto d = model(1, 1);
    d->DousuiatsuJibanTaka = -15.0;
    d->SekkeiShindo = 0.15;
    d->DousuiatsuKentouSw(1) = SwKbn::On;
    d->DousuiatsuKentouSw(2) = 2;  // only 1 means verified
    d->DousuiatsuJougenSw = DousuiatsuJougenKbn::Jidou;
    d->DousuiatsuJougen = 1.25;
    auto p = fieldsOf(ChkSheetBody(*d), "$0  Chk12.pfm");
    EXPECT_THAT(p, ElementsAre("01   -15.000", "02     0.150", "03  ×", "04  ○", "05  ×", "06  ×",
                               "07  ケーソン天端"));
    d->DousuiatsuJougenSw = DousuiatsuJougenKbn::Nyuuryoku;
    p = fieldsOf(ChkSheetBody(*d), "$0  Chk12.pfm");
    EXPECT_EQ(p.back(), "07     1.250");
}

TEST(ChkSheetHeadDirection, HeadPagesTakeDirectionOne) {
    auto d = model(0, 2, 1);
    d->Youatsu(1, 0) = 1.0;
    d->Youatsu(1, 1) = 2.0;
    d->HanryokuData(1, 1) = {300.0, 100.0, 18.0, 2};
    d->HaatsuBunpu(7, 1).Ichi(1) = 4.0;  // case 7: base 120
    d->HaatsuBunpu(7, 1).Atsu(1) = 12.0;
    d->YouatsuHani = YouatsuHaniKbn::Zentai;
    const auto body = ChkSheetBody(*d);
    const auto p1 = fieldsOf(body, "$1  Chk10-1.pfm");
    EXPECT_THAT(withCode(p1, "77"), IsEmpty());
    EXPECT_EQ(p1.at(0), "01     2.000");
    EXPECT_THAT(withCode(p1, "20"), ElementsAre("20   300.000"));
    EXPECT_THAT(withCode(p1, "21"), ElementsAre("21   100.000"));
    const auto p2 = fieldsOf(body, "$1  Chk10-2.pfm");
    EXPECT_THAT(p2, ElementsAre("120    4.000", "121   12.000"));
}

// ----------------------------------------------------------- fatigue
TEST(ChkSheetFatigue, CheckPointsHeadAndRanks) {
    auto d = model(1, 2);
    d->KentouTenK(1, 1, 1) = 1;
    d->KentouTenJ(1, 1, 1) = 1;
    d->KentouTenK(1, 2, 1) = 3;
    d->KentouTenJ(1, 2, 1) = 9;
    d->KentouTenK(2, 1, 1) = 0;  // no moment line: the text starts with "-"
    d->KentouTenJ(2, 1, 1) = 4;
    d->KentouTenK(2, 2, 1) = 4;  // no such moment line: shown as its number
    d->KentouTenJ(2, 2, 1) = 2;
    d->KentouTenK(1, 1, 2) = 2;
    d->KentouTenJ(1, 1, 2) = 5;
    auto& n = d->NamiHirou(0);
    n.Choui = 1.9;
    n.Dai = 320.0;
    n.Shou = 110.0;
    n.Haba = 18.0;
    n.Kbn = 1;  // larger at the inner edge: code 01 carries the smaller
    n.SekisaiShitsu = 0.0;
    for (int pos = 1; pos <= 4; ++pos) n.Sekisai(pos) = pos * 2.5;
    // Rank 1 has no width and is left out; rank 2 is listed.
    n.Ti(1, 1) = 5.0;
    n.Ti(1, 0) = 100.0;
    n.Ti(2, 0) = 1234.5;
    n.Ti(2, 1) = 3.25;
    n.Ti(2, 25) = 300.0;
    n.Ti(2, 26) = 50.0;
    n.Ti(2, 27) = 17.5;
    n.Kbn1(2) = 2;
    n.Hanryoku(2, 1) = 280.0;
    n.Hanryoku(2, 2) = 90.0;
    n.Hanryoku(2, 3) = 18.0;
    n.Kbn2(2) = 1;
    n.Ti(2, 24) = 12.0;
    n.Hanryoku(2, 0) = 3.0;
    for (int pt = 1; pt <= 4; ++pt) {
        n.Ti(2, pt + 2) = 10.0 - pt * 3.0;
        n.Ti(2, pt + 13) = pt * 10.0;
    }
    const auto body = ChkSheetBody(*d);
    EXPECT_THAT(fieldsOf(body, "$1  Chk6.pfm"),
                ElementsAre("90  港外側", "91  港内側", "07  Ⅰ-1", "08  Ⅲ-9", "09  -4", "10  4-2",
                            "11  Ⅱ-5", "12  -0", "13  -0", "14  -0", "00     1.900", "01   110.000",
                            "02   320.000", "03    18.000", "30     0.000", "31     2.500",
                            "32     5.000", "33     7.500", "34    10.000"));
    EXPECT_THAT(fieldsOf(body, "$0  Chk7.pfm"),
                ElementsAre("90  港外側", "91  港内側", "01     3.250", "00       1234.500",
                            "02   300.000", "03    50.000", "04    17.500", "05    90.000",
                            "06   280.000", "07    18.000", "11    12.000", "12     3.000",
                            "40     7.000", "41    10.000", "42     4.000", "43    20.000",
                            "44     1.000", "45    30.000", "46    -2.000", "47    40.000"));
    EXPECT_THAT(fieldsOf(body, "$0  Chk7.pfm", 1), IsEmpty());
}

TEST(ChkSheetFatigue, HeadDirectionPageRepeatsCheckPoints) {
    auto d = model(1, 2, 1);
    d->KentouTenK(2, 2, 2) = 2;
    d->KentouTenJ(2, 2, 2) = 7;
    addRank(*d, 1, 3);
    const auto body = ChkSheetBody(*d);
    const auto p = fieldsOf(body, "$1  Chk11.pfm");
    ASSERT_GE(p.size(), 8u);
    EXPECT_EQ(p[0], "07  -0");
    EXPECT_EQ(p[7], "14  Ⅱ-7");
    const auto rank = fieldsOf(body, "$0  Chk7.pfm");
    EXPECT_THAT(std::vector<std::string>(rank.begin(), rank.begin() + 2),
                ElementsAre("90  堤頭側", "91  堤幹側"));
}

// ------------------------------------------------------------ the file
TEST(ChkSheetFile, Cp932WithCrLfAndTheDateLine) {
    test::TempDir tmp;
    const auto& dir = tmp.path();
    auto d = model(0, 1);
    d->AppPath = dir;
    d->GyoumuMei = "岸壁";
    const FixedClock clock({2026, 12, 10, 21, 48, 15});
    const auto path = Out_ChkSheet(*d, clock);
    EXPECT_EQ(path, dir / "ChkSheet.pdt");
    const std::string bytes = test::fileBytes(path);
    // "入力項目一覧" in code page 932, then CR LF.
    const std::string title = "\x93\xfc\x97\xcd\x8d\x80\x96\xda\x88\xea\x97\x97\r\n";
    ASSERT_GE(bytes.size(), title.size());
    EXPECT_EQ(bytes.substr(0, title.size()), title);
    // The date line: year, month, day, hour, minute, second in four columns
    // each, ten blanks, the file name.
    const std::string date = "  26  12  10  21  48  15          ChkSheet.pdt\r\n";
    EXPECT_EQ(bytes.substr(title.size(), date.size()), date);
    // Every line ends with CR LF: no lone LF, no lone CR.
    std::size_t lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(bytes[i - 1], '\r') << "at byte " << i;
            ++lines;
        } else if (bytes[i] == '\r') {
            ASSERT_LT(i + 1, bytes.size());
            EXPECT_EQ(bytes[i + 1], '\n');
        }
    }
    EXPECT_EQ(lines, 2 + ChkSheetBody(*d).size());
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // The title of the project: 岸壁 is 8A DD 95 C7.
    EXPECT_NE(bytes.find("99  \x8a\xdd\x95\xc7\r\n"), std::string::npos);
}

TEST(ChkSheetFile, TextOutsideCodePage932LeavesNoReport) {
    test::TempDir tmp;
    const auto& dir = tmp.path();
    auto d = model(0, 1);
    d->AppPath = dir;
    d->GyoumuMei = "caisson \xF0\x9F\x8C\x8A";  // an emoji has no code-page-932 form
    EXPECT_THROW(Out_ChkSheet(*d, FixedClock({2026, 1, 1, 0, 0, 0})), RuntimeError);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

}  // namespace
}  // namespace zuv::exchange
