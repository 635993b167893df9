#include "data/data_file_legacy.h"

#include <initializer_list>
#include <memory>

#include "data/data_file.h"
#include "data/held_decimal.h"

namespace zuv::data::file_detail {

int lastRebarLocation(int v) {
    if (v < 10) return 40;
    if (v <= 22) return 52;
    return 82;
}

namespace {

// Wall, side and end names of files up to version 24, which stored fewer or
// none of them.
void setOldDisplayNames(DesignData& d) {
    d.HekiName(0) = "法線直角方向側壁";
    d.HekiName(3) = "法線直角方向側壁";
    d.HekiName(4) = "法線平行方向側壁";
    d.TeitouTeikanName(0) = "堤頭側";
    d.TeitouTeikanName(1) = "堤幹側";
    if (d.Kouzou == KouzouKbn::Keisengan) {
        d.HekiName(1) = "法線平行方向側壁海側";
        d.HekiName(2) = "法線平行方向側壁陸側";
        d.UmiRikuName(0) = "海側";
        d.UmiRikuName(1) = "陸側";
    } else {
        d.HekiName(1) = "法線平行方向側壁港外側";
        d.HekiName(2) = "法線平行方向側壁港内側";
        d.UmiRikuName(0) = "港外側";
        d.UmiRikuName(1) = "港内側";
    }
}

// Check boxes of the haunch mask added in later versions: files of the
// version before them get the boxes ticked that the earlier behaviour meant.
int32_t migrateHaunchMask(int32_t mask, int v) {
    if (v <= 5) mask = mask == 0 ? 0 : mask == 1 ? 0x303F : 0x301F;
    if (v == 6 && (mask & 0x1000)) mask |= 0x2000;
    if (v <= 30 && (mask & 0x4000)) mask |= 0x8000;
    if (v <= 35) {
        if (mask & 0x1000) mask |= 0x70000;
        if (mask & 0x2000) mask |= 0x80000;
    }
    return mask;
}

void keepOr(int16_t& option, std::initializer_list<int> kept, int16_t fallback) {
    for (int k : kept)
        if (option == k) return;
    option = fallback;
}

}  // namespace

void applyOptionVersionRules(DesignData& d, int v) {
    // Files up to version 16 have no line with the standard edition: it
    // keeps the edition of the defaults (H19), as the shear model does, and
    // only the rules below change either.
    if (v <= 37 && d.Kijun2007Sw == KijunKbn::H11) d.SendanModel = SendanKbn::Bou;
    if (v <= 31) d.KomeMarkHyouji = KomeMarkKbn::Siyou;
    if (v <= 29) d.FutsuriaiHosei2007 = FutsuriaiHosei2007Kbn::Seion;
    if (v <= 28) {
        if (d.K2NyuuryokuSw != K2Kbn::Nyuuryoku) d.K2NyuuryokuSw = K2Kbn::Shiki;
        d.K2Ti = 0.9;
    }
    if (v <= 27) {
        d.ZenmenHakou = HakouKbn::H13Half;
        if (d.SendanModel != SendanKbn::Deep2002) d.SendanModel = SendanKbn::Bou;
        if (d.LySaiyou != LySaiyouKbn::Chiisai) d.LySaiyou = LySaiyouKbn::Ookii;
    }
    if (v <= 31) d.ZenmenHakouHirou = d.ZenmenHakou;
    if (v <= 26 && d.Kijun2007Sw != KijunKbn::H19) d.Kijun2007Sw = KijunKbn::H11;
    if (v <= 24) setOldDisplayNames(d);
    d.HanchiKouryoMask = migrateHaunchMask(d.HanchiKouryoMask, v);
}

void normaliseOptions(DesignData& d) {
    keepOr(d.SokuhekiKanzan, {2, 3}, 1);
    keepOr(d.SuetsukeKajuuSw, {1}, 2);
    if (d.ShihenKeisan < 1) d.ShihenKeisan = ShihenKeisanKbn::Sanpen;
    keepOr(d.FootingSendanDanmen, {1, 2}, 3);
    // (The fatigue loads come from the wave table for any value but 1, and
    // the page's pair of buttons stores the wave table's 2 for them.)
    for (int16_t* o : {&d.TaishouHaikinSw, &d.LwlKentouSw, &d.NukedashiKajuuSw, &d.HirouKoubanSw,
                       &d.SeionKentouSw, &d.JidouHaikinRule, &d.HirouGairyokuSw})
        keepOr(*o, {1}, 2);
    for (int16_t* o : {&d.TotsuShoriTeiban, &d.TotsuShoriFooting}) keepOr(*o, {2, 3, 4}, 1);
    for (int16_t* o : {&d.TeibanKajuuSaiyou, &d.SokuhekiKajuuSaiyou, &d.HirouKeiSaiyou})
        keepOr(*o, {2, 3}, 1);
    for (int16_t* o : {&d.MarumeHouhou, &d.FutsuriaiHoseiSw, &d.HaatsuMinusShori, &d.SiyouKaburiSw,
                       &d.JoutaiHyoujiSw, &d.KajuuMojiSizeSw, &d.FutaJuuryouSw,
                       &d.FutsuriaiHoseiSw2, &d.LambdaKeisuu, &d.MatSeisuiatsuSw,
                       &d.TekkinKeiSaiyou, &d.EnkabutsuKentouSw, &d.GuukakuHaatsuKouryo})
        keepOr(*o, {2}, 1);
    for (int16_t* o : {&d.KetaKajuu, &d.KetaMoment}) keepOr(*o, {2}, 3);
    for (int16_t* o : {&d.NukedashiHaba, &d.YokoZuMuki, &d.TeibanZenShutsuryoku, &d.YouatsuHani,
                       &d.NukedashiIchi, &d.NaibuSuiatsuSw, &d.RikugawaSaikaSw, &d.TekkinKikaku,
                       &d.Teitou, &d.GouseiKajuuKanzan, &d.TeitouPattern,
                       &d.TeitouTeibanShouryakuSw, &d.HaimenDoatsuSw, &d.Kijun2007Sw})
        keepOr(*o, {1}, 0);
    keepOr(d.YobiOption1, {1, 3, 4}, 2);
    keepOr(d.KomeMarkHyouji, {1, 2}, 0);
}

void normaliseSwitches(DesignData& d) {
    for (int dir = 0; dir <= 1; ++dir)
        for (int k = 1; k <= 8; ++k) keepOr(d.KentouChoui(k, dir), {1}, 0);
    keepOr(d.YouatsuDaikeiSw, {1}, 0);
    for (int w = 0; w <= 3; ++w) keepOr(d.DousuiatsuKentouSw(w), {1}, 0);
}

void normaliseThreshold(DesignData& d) {
    // A stored threshold from 0 to below 1 % (the 0 of files made before
    // the threshold existed, and of a threshold entered below 1 %) reads
    // back as the neutral 1.0, by the rule the box takes its entries by:
    // only results beyond their limits are marked. A negative one is no
    // threshold: it stays, for the range of the threshold to refuse it
    // before a calculation.
    d.SikiiTi = SikiiTiFromRatio(d.SikiiTi);
}

void setDefaultTideLevels(DesignData& d) {
    for (int dir = 0; dir <= 1; ++dir)
        for (int k = 1; k <= 8; ++k) d.KentouChoui(k, dir) = (k == 4 || k == 8) ? 0 : 1;
}

void completeOldDynamicPressure(DesignData& d, int v) {
    if (v < 28) {
        d.SekkeiShindo = 0.0;
        d.DousuiatsuJibanTaka = 0.0;
        for (int w = 0; w <= 3; ++w) d.DousuiatsuKentouSw(w) = SwKbn::On;
    } else if (v == 28) {
        for (int w = 0; w <= 3; ++w)
            d.DousuiatsuKentouSw(w) = d.Kouzou == KouzouKbn::Keisengan ? 1 : 0;
    }
    if (v < 42) {
        // An entered upper limit far above any caisson: no effective limit.
        d.DousuiatsuJougenSw = DousuiatsuJougenKbn::Nyuuryoku;
        d.DousuiatsuJougen = 999.999;
    }
}

void completeChlorideSettings(DesignData& d, int v) {
    if (v < 16) {
        d.Enka.Clim = 1.2;
        d.Enka.Nensuu = 50;
        d.Enka.Dk = 0.1;
        d.Enka.D0 = 200.0;
        const double c0[] = {13.0, 0.0, 13.0, 0.0, 13.0, 0.0};
        for (int k = 0; k <= 5; ++k) d.Enka.C0(k) = c0[k];
    }
    // The program no longer lets k1 and the number of layers be entered.
    d.Enka.K1 = 1.0;
    d.Enka.Dansuu = 1.0;
}

void renumberOldRebarLocations(DesignData& d, int lastLocation) {
    // Every move reads the cells as the file held them: a location can be
    // both a source and a target (21, 22 go to 51, 52, which go to 81, 82).
    struct Old {
        CellArray<int16_t> flag, kei, kei2;
        CellArray<double> as;
    };
    auto old = std::make_unique<Old>(Old{d.HaikinFlag, d.HaikinKei, d.HaikinKei2, d.TekkinAs});
    auto move = [&](int from, int to) {
        for (int m = 1; m <= 5; ++m)
            for (int r = 1; r <= 9; ++r) {
                d.HaikinFlag(r, m, to, 0) = old->flag(r, m, from, 0);
                d.HaikinKei(r, m, to, 0) = old->kei(r, m, from, 0);
                d.HaikinKei2(r, m, to, 0) = old->kei2(r, m, from, 0);
                d.TekkinAs(r, m, to, 0) = old->as(r, m, from, 0);
            }
    };
    // A rotation of three side-wall groups.
    for (int f = 0; f <= 3; ++f) {
        move(17 + f, 5 + f);
        move(9 + f, 17 + f);
        move(5 + f, 9 + f);
    }
    // The bottom-slab layers and the partition walls, each source kept.
    for (int g = 21; g <= lastLocation; ++g) move(g, g + 30);
    for (int h = 13; h <= 16; ++h) move(h, h + 30);
}

}  // namespace zuv::data::file_detail

namespace zuv::data {

double SikiiTiFromRatio(double ratio) {
    // Under 1 % (0 and a text without a number included) there is no
    // threshold: 1.0, as a data file's ratio under 0.01 has always read back.
    if (ratio >= 0 && ratio < file_detail::kSikiiTiSaishou) return 1.0;
    return ratio;
}

double SikiiTiFromPercent(double percent) {
    // The ratio as the decimal number a data file gives back for it (92.35 /
    // 100 is a hair below 0.9235), so that the window judges with the
    // threshold zuv-calc reads.
    return SikiiTiFromRatio(HeldDecimal(percent / 100.0));
}

}  // namespace zuv::data
