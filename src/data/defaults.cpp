/*
 * Fills a design record with the values of new data. Set_DataDefault runs four helpers in a fixed
 * order: program state and options, geometry, loads with materials and factors, then rebar,
 * fatigue and chloride settings. The partial factors are kept in tables of member pointers that
 * hold one value per edition of the standard, and Set_AnzenKeisuDefault writes whichever column
 * applies. The order matters because Set_KentouDefault, called from the last helper, places the
 * check points from MomentBunkatsu, which the first helper sets.
 */
#include "data/defaults.h"

#include <string>

#include "data/calc_prep.h"
#include "platform/runtime_error.h"

namespace zuv::data {

namespace {

// A factor whose default depends on the edition of the standard.
template <class Rec>
struct EditionFactor {
    // The member of Rec that the entry writes; h11 and h19 are the defaults it takes under each
    // edition.
    double Rec::*field;
    double h11;
    double h19;
};

// Load factors γf of breakwaters; only the uplift and wave-force factors
// differ between the editions.
constexpr EditionFactor<AnzenKeisuuBRec> kBouhateiFactors[] = {
    {&AnzenKeisuuBRec::JojiTeiban_Jijuu, 0.9, 0.9},
    {&AnzenKeisuuBRec::JojiTeiban_JijuuS, 1.0, 1.0},
    {&AnzenKeisuuBRec::JojiTeiban_Seisuiatsu, 1.1, 1.1},
    {&AnzenKeisuuBRec::JojiTeiban_SeisuiatsuS, 1.0, 1.0},
    {&AnzenKeisuuBRec::JojiSokuheki_NaibuDoatsu, 1.1, 1.1},
    {&AnzenKeisuuBRec::JojiSokuheki_NaibuDoatsuS, 1.0, 1.0},
    {&AnzenKeisuuBRec::JojiTeiban_TeibanHanryoku, 1.1, 1.1},
    {&AnzenKeisuuBRec::JojiTeiban_TeibanHanryokuS, 1.0, 1.0},
    {&AnzenKeisuuBRec::JojiSokuheki_NaibuSuiatsu, 1.1, 1.1},
    {&AnzenKeisuuBRec::JojiSokuheki_NaibuSuiatsuS, 1.0, 1.0},
    {&AnzenKeisuuBRec::NamiTeiban_Jijuu, 1.1, 1.1},
    {&AnzenKeisuuBRec::NamiTeiban_JijuuS, 1.0, 1.0},
    {&AnzenKeisuuBRec::NamiTeiban_JijuuD, 0.9, 0.9},
    {&AnzenKeisuuBRec::NamiTeiban_Seisuiatsu, 1.1, 1.1},
    {&AnzenKeisuuBRec::NamiTeiban_SeisuiatsuS, 1.0, 1.0},
    {&AnzenKeisuuBRec::NamiTeiban_SeisuiatsuD, 0.9, 0.9},
    {&AnzenKeisuuBRec::NamiYamaSokuheki_NaibuDoatsu, 0.9, 0.9},
    {&AnzenKeisuuBRec::NamiYamaSokuheki_NaibuDoatsuS, 1.0, 1.0},
    {&AnzenKeisuuBRec::NamiTaniSokuheki_NaibuDoatsu, 1.1, 1.1},
    {&AnzenKeisuuBRec::NamiTaniSokuheki_NaibuDoatsuS, 1.0, 1.0},
    {&AnzenKeisuuBRec::NamiTeiban_TeibanHanryoku, 1.1, 1.1},
    {&AnzenKeisuuBRec::NamiTeiban_TeibanHanryokuS, 1.0, 1.0},
    {&AnzenKeisuuBRec::NamiTeiban_TeibanHanryokuD, 0.9, 0.9},
    {&AnzenKeisuuBRec::NamiTaniSokuheki_NaibuSuiatsu, 1.1, 1.1},
    {&AnzenKeisuuBRec::NamiTaniSokuheki_NaibuSuiatsuS, 1.0, 1.0},
    {&AnzenKeisuuBRec::NamiTeiban_Youatsu, 1.3, 1.2},
    {&AnzenKeisuuBRec::NamiTeiban_YouatsuS, 1.0, 1.0},
    {&AnzenKeisuuBRec::NamiTeiban_YouatsuD, 0.7, 0.8},
    {&AnzenKeisuuBRec::NamiTeiban_HanryokuHendou, 1.2, 1.2},
    {&AnzenKeisuuBRec::NamiTeiban_HanryokuHendouS, 1.0, 1.0},
    {&AnzenKeisuuBRec::NamiTeiban_HanryokuHendouD, 0.8, 0.8},
    {&AnzenKeisuuBRec::NamiTaniSokuheki_SuiatsuHendou, 1.2, 1.2},
    {&AnzenKeisuuBRec::NamiTaniSokuheki_SuiatsuHendouS, 1.0, 1.0},
    {&AnzenKeisuuBRec::NamiYamaSokuheki_Haryoku, 1.3, 1.2},
    {&AnzenKeisuuBRec::NamiYamaSokuheki_HaryokuS, 1.0, 1.0},
    {&AnzenKeisuuBRec::FuyuuTeiban_Jijuu, 0.9, 0.9},
    {&AnzenKeisuuBRec::FuyuuTeiban_JijuuS, 0.5, 0.5},
    {&AnzenKeisuuBRec::FuyuuTeiban_Seisuiatsu, 1.1, 1.1},
    {&AnzenKeisuuBRec::FuyuuTeiban_SeisuiatsuS, 0.5, 0.5},
    {&AnzenKeisuuBRec::FuyuuSokuheki_Seisuiatsu, 1.1, 1.1},
    {&AnzenKeisuuBRec::FuyuuSokuheki_SeisuiatsuS, 0.5, 0.5},
    {&AnzenKeisuuBRec::SuetsukeKakuheki_SeisuiatsuSa, 1.1, 1.1},
    {&AnzenKeisuuBRec::SuetsukeKakuheki_SeisuiatsuSaS, 0.5, 0.5},
};

// Load factors γf of quay walls: the same in both editions.
constexpr EditionFactor<AnzenKeisuuKRec> kKeisenganFactors[] = {
    {&AnzenKeisuuKRec::JojiTeiban_Jijuu, 0.9, 0.9},
    {&AnzenKeisuuKRec::JojiTeiban_JijuuS, 1.0, 1.0},
    {&AnzenKeisuuKRec::JojiTeiban_Seisuiatsu, 1.1, 1.1},
    {&AnzenKeisuuKRec::JojiTeiban_SeisuiatsuS, 1.0, 1.0},
    {&AnzenKeisuuKRec::JojiSokuheki_NaibuSuiatsu, 1.1, 1.1},
    {&AnzenKeisuuKRec::JojiSokuheki_NaibuSuiatsuS, 1.0, 1.0},
    {&AnzenKeisuuKRec::JojiSokuheki_NaibuDoatsu, 1.1, 1.1},
    {&AnzenKeisuuKRec::JojiSokuheki_NaibuDoatsuS, 1.0, 1.0},
    {&AnzenKeisuuKRec::JojiTeiban_TeibanHanryoku, 1.1, 1.1},
    {&AnzenKeisuuKRec::JojiTeiban_TeibanHanryokuS, 1.0, 1.0},
    {&AnzenKeisuuKRec::JojiTeiban_Jousai, 0.8, 0.8},
    {&AnzenKeisuuKRec::JojiTeiban_JousaiS, 0.5, 0.5},
    {&AnzenKeisuuKRec::JishinTeiban_Jijuu, 1.0, 1.0},
    {&AnzenKeisuuKRec::JishinTeiban_Seisuiatsu, 1.0, 1.0},
    {&AnzenKeisuuKRec::JishinTeiban_Jousai, 1.0, 1.0},
    {&AnzenKeisuuKRec::JishinTeiban_JishinHanryoku, 1.0, 1.0},
    {&AnzenKeisuuKRec::JishinSokuheki_NaibuSuiatsu, 1.0, 1.0},
    {&AnzenKeisuuKRec::JishinSokuheki_NaibuDoatsu, 1.0, 1.0},
    {&AnzenKeisuuKRec::JishinSokuheki_Dousuiatsu, 1.0, 1.0},
    {&AnzenKeisuuKRec::FuyuuTeiban_Jijuu, 0.9, 0.9},
    {&AnzenKeisuuKRec::FuyuuTeiban_JijuuS, 0.5, 0.5},
    {&AnzenKeisuuKRec::SuetsukeKakuheki_Suetsuke, 1.1, 1.1},
    {&AnzenKeisuuKRec::SuetsukeKakuheki_SuetsukeS, 0.5, 0.5},
    {&AnzenKeisuuKRec::FuyuuTeiban_Seisuiji, 1.1, 1.1},
    {&AnzenKeisuuKRec::FuyuuTeiban_SeisuijiS, 0.5, 0.5},
    {&AnzenKeisuuKRec::FuyuuSokuheki_Seisuiji, 1.1, 1.1},
    {&AnzenKeisuuKRec::FuyuuSokuheki_SeisuijiS, 0.5, 0.5},
};

// Member factors γb (the spare slots are left alone).
constexpr EditionFactor<BuzaiKeisuuRec> kBuzaiFactors[] = {
    {&BuzaiKeisuuRec::Mage, 1.15, 1.1},         {&BuzaiKeisuuRec::MageJishin, 1.0, 1.1},
    {&BuzaiKeisuuRec::SendanConc, 1.3, 1.3},    {&BuzaiKeisuuRec::SendanConcJishin, 1.15, 1.3},
    {&BuzaiKeisuuRec::SendanHokyou, 1.15, 1.1}, {&BuzaiKeisuuRec::SendanHokyouJishin, 1.0, 1.1},
    {&BuzaiKeisuuRec::MageSiyou, 1.0, 1.0},     {&BuzaiKeisuuRec::MageHirou, 1.0, 1.0},
};

// Structure factors γi.
constexpr EditionFactor<KouzouKeisuuRec> kKouzouFactors[] = {
    {&KouzouKeisuuRec::Jishin, 1.0, 1.0},
    {&KouzouKeisuuRec::Syuukyoku, 1.1, 1.1},
    {&KouzouKeisuuRec::Siyou, 1.0, 1.0},
    {&KouzouKeisuuRec::Hirou, 1.0, 1.0},
};

// Material factors γc and γs (the spare slot is left alone).
constexpr EditionFactor<ZairyouKeisuuRec> kZairyouFactors[] = {
    {&ZairyouKeisuuRec::Gc, 1.3, 1.3},      {&ZairyouKeisuuRec::GcSiyou, 1.0, 1.0},
    {&ZairyouKeisuuRec::GcHirou, 1.3, 1.3}, {&ZairyouKeisuuRec::Gs, 1.0, 1.0},
    {&ZairyouKeisuuRec::GsSiyou, 1.0, 1.0}, {&ZairyouKeisuuRec::GsHirou, 1.05, 1.05},
};

// Writes every field the table lists, from the h11 or the h19 column; fields the table leaves out,
// such as the spare slots, keep their value. For example, NamiTeiban_Youatsu becomes 1.3 under H11
// and 1.2 otherwise.
template <class Rec, std::size_t N>
void applyEdition(Rec& rec, const EditionFactor<Rec> (&table)[N], bool h11) {
    for (const auto& f : table) rec.*(f.field) = h11 ? f.h11 : f.h19;
}

// An empty pressure distribution: no points, zero intensities.
void clearAtsuBunpu(AtsuBunpuRec& r) {
    // Points 1 to 10: each position is marked MiSettei (not set) and its intensity is zeroed, so
    // no point of the previous data survives.
    for (int i = 1; i <= 10; ++i) {
        r.Ichi(i) = MiSettei;
        r.Atsu(i) = 0.0;
    }
}

// Clears the job name and the imported load file, then puts every option back to its default code.
// The values are chosen to pass normaliseOptions unchanged.
void setProgramStateAndOptions(DesignData& d) {
    d.GyoumuMei.clear();
    d.KajuuFileName.clear();
    d.SekkeiHouhou = SekkeiHouhouKbn::Genkai;
    d.Kouzou = KouzouKbn::Keisengan;
    d.Teitou = TeitouKbn::Hyoujun;
    d.TeitouPattern = TeitouPatternKbn::A;
    d.TeitouTeibanShouryakuSw = 0;
    d.Kijun2007Sw = KijunKbn::H19;
    d.SokuhekiSayouHaba = SayouHabaKbn::Naibu;
    d.SokuhekiKanzan = SokuhekiKanzanKbn::Daikei;
    d.TotsuShoriTeiban = TotsuShoriKbn::Touhen;
    d.TotsuShoriFooting = TotsuShoriKbn::Touhen;
    d.HanchiKouryoMask = 0xF303F;  // bits 0 to 5, 12, 13 and 16 to 19
    d.TeibanHaikinJun = TeibanHaikinJunKbn::ChokkakuSoto;
    d.NukedashiHani = NukedashiHaniKbn::Teiban;
    d.NukedashiIchi = NukedashiIchiKbn::Chuushin;
    d.NukedashiHaba = NukedashiHabaKbn::Saidai;
    d.NukedashiKajuuSw = NukedashiKajuuKbn::Heikin;
    d.GuukakuHaatsuKouryo = GuukakuHaatsuKbn::Kouryo;
    d.SokuhekiKajuuSaiyou = KajuuSaiyouKbn::GoukeiMax;
    d.TeibanKajuuSaiyou = KajuuSaiyouKbn::GoukeiMax;
    d.TekkinPitchCode = PitchKbn::P20;
    d.FootingSendanDanmen = SendanDanmenKbn::Hekimen;
    d.SendanModel = SendanKbn::Deep2002;
    d.FutsuriaiHosei2007 = FutsuriaiHosei2007Kbn::Seion;
    d.LambdaKeisuu = LambdaKeisuuKbn::Kinji;
    d.LySaiyou = LySaiyouKbn::Ookii;
    d.ShihenKeisan = ShihenKeisanKbn::HokanRyouhou;
    d.MarumeHouhou = MarumeHouhouUp;
    d.KetaKajuu = KetaKbn::Two;
    d.KetaMoment = KetaKbn::Two;
    // The units and masks follow the digits, as every other time they are set.
    DeriveLoadUnit(d);
    DeriveMomentUnit(d);
    d.FutsuriaiHoseiSw = FutsuriaiHoseiKbn::Tsuujou;
    d.HaatsuMinusShori = HaatsuMinusKbn::Mushi;
    d.JoutaiHyoujiSw = JoutaiHyoujiKbn::Suru;
    d.KajuuMojiSizeSw = KajuuMojiKbn::Hyoujun;
    d.YokoZuMuki = YokoZuMukiKbn::Futsuu;
    d.TeibanZenShutsuryoku = TeibanShutsuryokuKbn::Mabiki;
    d.FutaJuuryouSw = FutaJuuryouKbn::Suichuu;
    d.FutsuriaiHoseiSw2 = FutsuriaiHosei2Kbn::Tsuujou;
    d.MatSeisuiatsuSw = MatSeisuiatsuKbn::Kissui;
    d.JidouHaikinRule = JidouHaikinRuleKbn::On;
    d.YouatsuHani = YouatsuHaniKbn::Shitsu;
    d.NaibuSuiatsuSw = NaibuSuiatsuKbn::LWL;
    d.RikugawaSaikaSw = RikugawaSaikaKbn::Nyuuryoku;
    d.GouseiKajuuKanzan = GouseiKanzanKbn::Daikei;
    d.HaimenDoatsuSw = 0;
    // Every tide level is verified in both directions except the spares.
    for (int k = 1; k <= 8; ++k) {
        for (int dir = 0; dir <= 1; ++dir) {
            d.KentouChoui(k, dir) =
                (k == HaatsuCaseKbn::Yobi || k == HaatsuCaseKbn::SiyouYobi) ? 0 : 1;
        }
    }
    d.TekkinKeiSaiyou = 1;
    d.EnkabutsuKentouSw = EnkabutsuKbn::Nashi;
    d.HirouGairyokuSw = 2;
    d.KomeMarkHyouji = KomeMarkKbn::Siyou;
    d.SiyouKaburiSw = SiyouKaburiKbn::Nyuuryoku;
    d.HirouKoubanSw = 1;
    d.HirouKeiSaiyou = 1;
    d.SuetsukeKajuuSw = 1;
    d.TaishouHaikinSw = 2;
    d.SeionKentouSw = SeionKentouKbn::Shinai;
    d.YuukouKaburiSw = YuukouKaburiKbn::Kotei;
    for (auto* a : {&d.KaburiKasanSokuhekiSoto, &d.KaburiKasanSokuhekiUchi,
                    &d.KaburiKasanTeibanShita, &d.KaburiKasanTeibanUe}) {
        (*a)(0) = 1.0;
        (*a)(1) = 2.0;
    }
    d.LwlKentouSw = 1;
    // 1.0 is the neutral threshold, the same value SikiiTiFromRatio returns for any stored ratio
    // from 0 up to under 0.01.
    d.SikiiTi = 1.0;
    d.MomentBunkatsu = BunkatsuSuu::Eight;
    // The bar-size limits below are indices into this series. Set_TekkinSeries clamps them only
    // for a series other than JIS.
    d.TekkinKikaku = TekkinKikakuKbn::JIS;
    d.TekkinJougen = 6;  // D25 in the JIS list
    d.TekkinKagen = 2;   // D13
    d.RuleHaikinPass = RuleHaikinKbn::Nashi;
    d.ZenmenHakou = HakouKbn::HmaxThird;
    d.ZenmenHakouHirou = HakouKbn::H13Half;
    d.K2NyuuryokuSw = K2Kbn::Shiki;
    d.K2Ti = 0.9;
    d.JoujiName = "永続状態";
    d.JishinjiName = "L1地震動";
    // The automatic upper limit. Files before version 42 get an entered limit of 999.999 from
    // completeOldDynamicPressure instead.
    d.DousuiatsuJougenSw = DousuiatsuJougenKbn::Jidou;
    d.DousuiatsuJougen = 0.0;
}

// Only the listed elevations and dimensions are zeroed; the other indices of Hyoukou and Sunpou
// keep their values. The haunch, partition and cover dimensions then get non-zero defaults.
void setGeometry(DesignData& d) {
    for (int i : {1, 2, 3, 10, 11, 12, 13, 14, 15}) d.Hyoukou(i) = 0.0;
    for (int i : {1, 2, 3, 4, 13, 18, 19, 20, 36, 38}) d.Sunpou(i) = 0.0;
    d.Sunpou(SunpouIchi::Hanchi) = 0.2;
    d.Sunpou(SunpouIchi::Kakuheki) = 0.2;
    d.Sunpou(SunpouIchi::KaburiSotoSokuheki) = 0.07;
    d.Sunpou(SunpouIchi::KaburiShitaTeiban) = 0.07;
    d.Sunpou(SunpouIchi::KaburiUchiSokuheki) = 0.05;
    d.Sunpou(SunpouIchi::KaburiUeTeiban) = 0.05;
    d.HekiAtsu = HekiAtsuRec{};
    d.Shitsusuu(ShitsusuuIchi::Heiko) = 1;
    d.Shitsusuu(ShitsusuuIchi::Chokkaku) = 1;
    // Both footing records (e = 0 and 1) start as no footing, with zero sizes and a cover of 0.1
    // above and below.
    for (int e = 0; e <= 1; ++e) {
        FootingRec& f = d.FootingData(e);
        f.Kbn = FootingKbn::Nashi;
        f.Haba.fill(0.0);
        f.NekoneTaka.fill(0.0);
        f.SakiTaka.fill(0.0);
        f.Hanchi.fill(0.0);
        f.KaburiShita = 0.1;
        f.KaburiUe = 0.1;
    }
}

// The loads are emptied, the unit weights, allowable stresses and material strengths are set, and
// the partial factors are taken from the H19 column. This matches the Kijun2007Sw set by
// setProgramStateAndOptions.
void setLoadsMaterialsAndFactors(DesignData& d) {
    for (int p = 1; p <= 4; ++p)
        for (int c = 1; c <= 5; ++c)
            for (int dir = 0; dir <= 1; ++dir) d.FootingSekisai(p, c, dir) = 0.0;
    d.ChuuzumeSeishiDoatsuKeisuu = 0.6;
    // Unit weights (kN/m3) of 1 reinforced concrete, 2 lid, 3 and 4 filling
    // sand in air and submerged, 5 sea water, 6 and 7 ballast 1 floating and
    // after completion, 8 friction mat, 9 and 10 ballast 2.
    const double taniJuuryou[] = {24.0, 22.6, 20.0, 10.0, 10.1, 18.0, 20.0, 22.6, 22.6, 22.6};
    // The table is 0-based and TaniJuuryou is 1-based, so item i reads entry i-1. For example,
    // TaniJuuryou(5), sea water, gets 10.1.
    for (int i = 1; i <= 10; ++i) d.KihonJouken.TaniJuuryou(i) = taniJuuryou[i - 1];
    d.JousaiSokuhekiJoji.fill(0.0);
    d.JousaiSokuhekiJishin.fill(0.0);
    d.JousaiTeibanJoji.fill(0.0);
    d.JousaiTeibanJishin.fill(0.0);
    for (int i = 1; i <= 3; ++i) d.KihonJouken.SekisaiKajuu(i) = 0.0;
    d.SekkeiHakou.fill(0.0);
    d.SekkeiHakouNaibu.fill(0.0);
    // Eight wave-pressure cases in both directions and four earth-pressure cases, each emptied
    // point by point.
    for (int c = 1; c <= 8; ++c)
        for (int dir = 0; dir <= 1; ++dir) clearAtsuBunpu(d.HaatsuBunpu(c, dir));
    for (int c = 1; c <= 4; ++c) clearAtsuBunpu(d.DoatsuBunpu(c));
    for (int c = 1; c <= 20; ++c) {
        for (int dir = 0; dir <= 1; ++dir) {
            HanryokuRec& h = d.HanryokuData(c, dir);
            h.Dai = 0.0;
            h.Shou = 0.0;
            h.Haba = 0.0;
            h.DaiGawa = 1;
        }
    }
    for (int c = 1; c <= 16; ++c) {
        for (int dir = 0; dir <= 1; ++dir) {
            d.Youatsu(c, dir) = 0.0;
            d.Youatsu2(c, dir) = 0.0;
        }
    }
    d.SekkeiShindo = 0.0;
    d.DousuiatsuJibanTaka = 0.0;
    // Dynamic water pressure is checked on all four walls; normaliseSwitches reads only 1 as on.
    d.DousuiatsuKentouSw.fill(1);
    d.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaSa) = 196.0;  // σsa
    d.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaCa) = 9.0;    // σca
    d.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::TauA) = 0.9;       // τa
    d.Fyk = 345.0;
    d.Fuk = 490.0;
    d.Fck = 30.0;
    d.WlimKeisuuSoto = 0.0035;
    d.WlimKeisuuUchi = 0.004;
    d.Es = 200.0;
    d.Ec = 28.0;
    d.SigmaSlGendo = 120.0;
    d.K2Footing.fill(1.0);
    d.EpsSokuheki.fill(0.0);
    d.EpsTeiban.fill(0.0);
    d.EpsFooting = 0.0;
    d.EpsKakuheki = 0.0;
    d.TsuikaJijuuShitsu.fill(0);
    d.TsuikaJijuu.fill(0.0);
    // Set_AnzenKeisuDefault also sets Enka.Gcl to 1.3, the same value setRebarFatigueAndChloride
    // gives it again.
    Set_AnzenKeisuDefault(d, KijunKbn::H19);
}

// Unlike ClearChosenBars, these loops include location 0. They run rows and columns from 1, so
// cells with row or column 0 are not touched here.
void setRebarFatigueAndChloride(DesignData& d) {
    // Rebar cells of every location, the footing (location 0) with them, and
    // the footings' stirrups: the bars of the data open before are no part
    // of new data, nor of a file whose companion is missing or older than
    // its footing cells (they went into its shear check and its next save).
    for (int set = 0; set <= 1; ++set)
        for (int loc = 0; loc <= 82; ++loc)
            for (int col = 1; col <= 5; ++col)
                for (int row = 1; row <= 9; ++row) {
                    d.HaikinFlag(row, col, loc, set) = 0;
                    d.HaikinKei(row, col, loc, set) = 0;
                    d.HaikinKei2(row, col, loc, set) = 0;
                    d.TekkinAs(row, col, loc, set) = 0.0;
                }
    // The whole record is reset first, so no bar chosen for the previous data remains. Spacing,
    // number of legs and angle are then filled in.
    for (int i = 1; i <= 2; ++i) {
        d.SendanHokyou(i) = SendanHokyouRec{};  // no bar
        d.SendanHokyou(i).Kankaku = 200.0;      // mm
        d.SendanHokyou(i).Honsuu = 2.0;
        d.SendanHokyou(i).Kakudo = 45.0;  // degrees
    }
    // This call must come after setProgramStateAndOptions, because it reads MomentBunkatsu. Run
    // earlier, it would place the check points by the previous data's division count.
    Set_KentouDefault(d);
    for (int dir = 0; dir <= 1; ++dir) {
        NamiHirouRec& n = d.NamiHirou(dir);
        n = NamiHirouRec{};
        // Only Ti(1, 0) gets a value; the cells of rows 1 to 15 and columns 3 to 12 are marked
        // MiSettei. Every other cell keeps the value-initialised state of a fresh NamiHirouRec.
        n.Ti(1, 0) = 1.0;
        for (int r = 1; r <= 15; ++r)
            for (int j = 3; j <= 12; ++j) n.Ti(r, j) = MiSettei;
    }
    // These are the same chloride values completeChlorideSettings gives files before version 16,
    // so new data and such files start alike. K1 and Dansuu are 1.0, as that function forces for
    // every file.
    EnkabutsuRec& e = d.Enka;
    e.K1 = 1.0;
    e.Dansuu = 1.0;
    e.Gcl = 1.3;
    e.Clim = 1.2;
    const double c0[] = {13.0, 0.0, 13.0, 0.0, 13.0, 0.0};
    for (int i = 0; i <= 5; ++i) e.C0(i) = c0[i];
    e.Nensuu = 50.0;
    e.Dk = 0.1;
    e.D0 = 200.0;
}

}  // namespace

// The harbour-side names here are the ones setOldDisplayNames gives an old file whose structure is
// not Keisengan.
void Set_HekiNameDefault(DesignData& d) {
    d.HekiName(SokuhekiKbn::Chokkaku) = "法線直角方向側壁";
    d.HekiName(SokuhekiKbn::Zenpeki) = "法線平行方向側壁港外側";
    d.HekiName(SokuhekiKbn::Kouheki) = "法線平行方向側壁港内側";
    d.HekiName(SokuhekiKbn::ChokkakuTeikan) = "法線直角方向側壁";
    d.HekiName(4) = "法線平行方向側壁";
    d.UmiRikuName(0) = "港外側";
    d.UmiRikuName(1) = "港内側";
    d.TeitouTeikanName(0) = "堤頭側";
    d.TeitouTeikanName(1) = "堤幹側";
}

// The helpers run in this order so that MomentBunkatsu, set by the first, is in place before the
// last places the check points. Units are derived inside the first helper from the digit options
// it has just set.
void Set_DataDefault(DesignData& d) {
    setProgramStateAndOptions(d);
    setGeometry(d);
    setLoadsMaterialsAndFactors(d);
    setRebarFatigueAndChloride(d);
}

// Any kijun other than H11 takes the H19 column. Enka.Gcl is 1.3 in both editions, so it is set
// outside the tables.
void Set_AnzenKeisuDefault(DesignData& d, int16_t kijun) {
    const bool h11 = (kijun == KijunKbn::H11);
    applyEdition(d.AnzenKeisuuB, kBouhateiFactors, h11);
    applyEdition(d.AnzenKeisuuK, kKeisenganFactors, h11);
    applyEdition(d.BuzaiKeisuu, kBuzaiFactors, h11);
    applyEdition(d.KouzouKeisuu, kKouzouFactors, h11);
    applyEdition(d.ZairyouKeisuu, kZairyouFactors, h11);
    d.Enka.Gcl = 1.3;
}

void Set_KentouDefault(DesignData& d) {
    // The last grid point, worked as a 16-bit integer like every Integer item.
    const int last = static_cast<int>(d.MomentBunkatsu) + 1;
    // A division count of 32767 gives a last point of 32768, which exceeds INT16_MAX. That raises
    // the overflow error instead of wrapping when narrowed.
    if (last > INT16_MAX) {
        throw RuntimeError(ErrorKind::Overflow, "オーバーフローしました: モーメント分割数 + 1 = " +
                                                    std::to_string(last));
    }
    const auto n = static_cast<int16_t>(last);
    // The index triple as the check-point dialog, the data file and the
    // fatigue check read it: moment direction (1 MX, 2 MY), part (1 span,
    // 2 support), member (1 side wall, 2 bottom slab).
    struct Point {
        int direction, part, member;
        int16_t line;   // moment line 1 Ⅰ, 3 Ⅲ
        int16_t point;  // grid point
    };
    // Side-wall points sit at the last grid point n, except the MX support point, which sits at
    // point 1. Bottom-slab points are fixed at points 3 and 5 whatever the division count. With a
    // division count of 8, n is 9.
    const Point points[] = {
        {1, 1, 1, 1, n}, {1, 2, 1, 1, 1}, {2, 1, 1, 1, n}, {2, 2, 1, 3, n},
        {1, 1, 2, 1, 3}, {1, 2, 2, 1, 5}, {2, 1, 2, 1, 3}, {2, 2, 2, 3, 3},
    };
    for (const Point& p : points) {
        // K receives the moment line and J the grid point, each indexed by the direction, part and
        // member triple.
        d.KentouTenK(p.direction, p.part, p.member) = p.line;
        d.KentouTenJ(p.direction, p.part, p.member) = p.point;
    }
}

}  // namespace zuv::data
