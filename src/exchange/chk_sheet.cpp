// The input list "ChkSheet.pdt". Every line after the head names a page
// template ("$1  Chk1.pfm") or fills one numbered field of the page last
// opened; the viewer's templates carry the captions. The pages and their
// field codes follow the templates line for line.
#include "exchange/chk_sheet.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "data/number_text.h"
#include "data/report_file.h"
#include "platform/clock.h"
#include "platform/units.h"
#include "platform/vb_number.h"

namespace zuv::exchange {

using namespace data::codes;

namespace {

using data::DesignData;
using data::FormatKeta;
using data::ReportFile;

// The marker written where a field does not apply to the structure type.
constexpr const char* kNotApplicable = " ------ ";

// An option: the stored code as a plain number followed by its text.
void option(ReportFile& p, int code, int value, std::string_view text) {
    // The list line is the stored number followed directly by its text, with no separator, so code
    // 0 with SekkeiHouhou 1 becomes "1:限界状態設計法".
    p.field(code, std::to_string(value) + std::string(text));
}
// An option whose value has no text writes no line at all.
void optionIf(ReportFile& p, int code, int value, std::optional<std::string_view> text) {
    // A value whose text is absent leaves the code out of the list entirely, rather than writing
    // the number alone; for example, SendanModel 5 writes nothing under code 30.
    if (text) option(p, code, value, *text);
}
// "○" for a set option and "×" otherwise; callers pass bools, including single bits of a mask.
void mark(ReportFile& p, int code, bool on) { p.field(code, on ? "○" : "×"); }

// Texts of an option that shows one text for a listed value and another for
// every other value.
std::string_view pick(int value, int listed, std::string_view whenListed, std::string_view other) {
    // Only an exact match picks the first text, so for code 1 the value 1 shows ":係船岸" while 0, 2
    // or a negative value all show ":防波堤".
    return value == listed ? whenListed : other;
}

// The texts shared by codes 59 and 54 (adoption of the governing load).
std::string_view kajuuSaiyouText(int v) {
    // Values 1 and 2 have their own texts; 0, 3 and any other value fall to the "最大２" text.
    switch (v) {
        case 1: return ":スパン両端で比較→最大１";
        case 2: return ":作用位置ごとに比較→最大１";
        default: return ":スパン片側ごとに比較→最大２";
    }
}

// The texts shared by codes 55 and 58 (convex part of a combined load).
std::string_view totsuShoriText(int v) {
    // Values 1 to 3 have their own texts; any other value, 0 included, shows the normal conversion
    // text.
    switch (v) {
        case 1: return ":凸の等分布";
        case 2: return ":凸を近い方に振って台形";
        case 3: return ":凸を無視";
        default: return ":凸も通常の換算方法";
    }
}

// Wave height added to the front water level: Hmax/3 is an H19 option only.
std::string_view hakouText(int value, int kijun2007) {
    // The Hmax/3 text needs both a nonzero option and the H19 standard (Kijun2007Sw nonzero).
    // Under H11 the text is the H1/3 one even when the stored value is 1, so the line can read
    // "1:H1/3／２を考慮".
    return (value != 0 && kijun2007 != 0) ? ":Hmax／３を考慮" : ":H1/3／２を考慮";
}

// A bar diameter of the current series by its index. An index outside the
// series (data that the input page could not have made) shows the
// not-applicable marker instead of a diameter that does not exist.
std::string barDiameter(const DesignData& d, int index) {
    // The index must be within 0..11 and below the series length; with TekkinKeiSuu 10, the index
    // 10 shows the marker although it is under 12.
    if (index < 0 || index > 11 || index >= d.TekkinKeiSuu) return kNotApplicable;
    return FormatKeta(0, 0, d.TekkinKei(index));
}

// An optional water level counts as present only when it has a name; without one, every field of
// that level is left out on all pages.
bool hasNiniChoui(const DesignData& d) { return !d.KihonJouken.NiniChouiName.empty(); }

// Several pages switch their layout on this test; others test KouzouKbn::Bouhatei directly.
bool isQuayWall(const DesignData& d) { return d.Kouzou == KouzouKbn::Keisengan; }

// ---------------------------------------------------------------- Chk1.pfm
void pageDesignConditions(const DesignData& d, ReportFile& p) {
    // Fields below go to this template until the next pageBlock or block call. Their codes follow
    // the template's numbering, not the writing order, and the calls fix the line order of the
    // list.
    p.pageBlock("Chk1.pfm");
    p.field(99, d.GyoumuMei);
    // SekkeiHouhou 0 is the allowable stress method; any other value is shown as the limit state
    // method.
    option(p, 0, d.SekkeiHouhou, pick(d.SekkeiHouhou, 0, ":許容応力度法", ":限界状態設計法"));
    option(p, 50, d.Kijun2007Sw, pick(d.Kijun2007Sw, 0, ":H11基準を採用", ":H19基準を採用"));
    // With the formula option the fixed formula text is written; otherwise the entered K2Ti is
    // formatted by generalNumber between ":" and "を使用".
    if (d.K2NyuuryokuSw == K2Kbn::Shiki)
        option(p, 35, d.K2NyuuryokuSw, ":K2=15/(f'c+20)+0.7を使用");
    else
        option(p, 35, d.K2NyuuryokuSw, ":" + generalNumber(d.K2Ti) + "を使用");
    // Both wave-height options take the design-standard switch as well, so a change of Kijun2007Sw
    // changes both lines.
    option(p, 60, d.ZenmenHakou, hakouText(d.ZenmenHakou, d.Kijun2007Sw));
    // The same option for the fatigue check follows under the same code;
    // the page gives the code's second line a place of its own.
    option(p, 60, d.ZenmenHakouHirou, hakouText(d.ZenmenHakouHirou, d.Kijun2007Sw));
    {
        // The text stays empty for a SendanModel outside 0..2, and optionIf then writes no code 30
        // line.
        std::optional<std::string_view> t;
        switch (d.SendanModel) {
            case 0: t = ":棒部材として検討"; break;
            case 1: t = ":ディープビーム(示方書2002)として検討"; break;
            case 2: t = ":ディープビーム(示方書2017)として検討"; break;
        }
        optionIf(p, 30, d.SendanModel, t);
    }
    // Three texts: Nashi, Seion, and every other value, which shows the correction including the
    // wave trough.
    option(p, 40, d.FutsuriaiHosei2007,
           d.FutsuriaiHosei2007 == FutsuriaiHosei2007Kbn::Nashi ? ":補正をしない"
           : d.FutsuriaiHosei2007 == FutsuriaiHosei2007Kbn::Seion
               ? ":浮遊時、静穏時を補正"
               : ":浮遊時、静穏時、波の谷を補正");
    // The structure code is compared as a number here, so only 1 shows the quay-wall text.
    option(p, 1, d.Kouzou, pick(d.Kouzou, 1, ":係船岸", ":防波堤"));
    option(p, 90, d.Teitou, pick(d.Teitou, 0, ":標準函として検討", ":堤頭函として検討"));
    option(p, 66, d.TeitouTeibanShouryakuSw,
           pick(d.TeitouTeibanShouryakuSw, 0, ":省略しない", ":省略する"));
    option(p, 91, d.TeitouPattern, pick(d.TeitouPattern, 0, ":パターンＡ", ":パターンＢ"));

    // Water levels: R.W.L of a quay wall, H.W.L of a breakwater in the same place.
    p.field(5, 8, 3, isQuayWall(d) ? d.Hyoukou(HyoukouIchi::RWL) : d.Hyoukou(HyoukouIchi::HWL));
    // The named optional level and its bracketed value appear only for a breakwater; a quay wall
    // shows R.W.L in code 5 and nothing at 110 or 111.
    if (!isQuayWall(d) && hasNiniChoui(d)) {
        p.field(110, d.KihonJouken.NiniChouiName);
        p.field(111, "[" + FormatKeta(8, 3, d.Hyoukou(HyoukouIchi::NiniChoui)) + "]");
    }
    p.field(6, 8, 3, d.Hyoukou(HyoukouIchi::LWL));
    p.field(7, 8, 3, d.Hyoukou(HyoukouIchi::NaibuSuii));
    p.field(8, 8, 3, d.Hyoukou(HyoukouIchi::Kissui));

    // Unit weights (kN/m3).
    const auto& w = d.KihonJouken.TaniJuuryou;
    // Pairs of field code and weight index, written in this order: weight 8 goes to code 80
    // between codes 13 and 14, and weights 9 and 10 to 81 and 82 at the end.
    static constexpr int kWeightCodes[][2] = {{9, 1},  {10, 2}, {11, 3}, {12, 4}, {13, 5},
                                              {80, 8}, {14, 6}, {15, 7}, {81, 9}, {82, 10}};
    for (const auto& [code, index] : kWeightCodes)
        p.field(code, data::FormatKetaOfValue(8, 2, w(index)));
    p.field(16, data::FormatKetaOfValue(8, 2, d.ChuuzumeSeishiDoatsuKeisuu));

    p.field(17, 0, 0, d.MomentBunkatsu);
    // P25 and P30 show their numbers; any other pitch code shows ":20".
    option(p, 18, d.TekkinPitchCode,
           d.TekkinPitchCode == PitchKbn::P25   ? ":25"
           : d.TekkinPitchCode == PitchKbn::P30 ? ":30"
                                                : ":20");
    // The upper and lower bar limits are stored as indices into the diameter series and are listed
    // as diameters through barDiameter.
    p.field(19, barDiameter(d, d.TekkinJougen));
    p.field(20, barDiameter(d, d.TekkinKagen));
    // Any standard other than JIS is shown as the Vietnamese one.
    p.field(88, d.TekkinKikaku == TekkinKikakuKbn::JIS ? "Jis" : "ベトナム");
    option(p, 2, d.MarumeHouhou, pick(d.MarumeHouhou, 1, ":五捨五入", ":四捨五入"));
    option(p, 3, d.KetaKajuu, pick(d.KetaKajuu, 2, ":2桁", ":3桁"));
    option(p, 4, d.KetaMoment, pick(d.KetaMoment, 2, ":2桁", ":3桁"));
    // The five wall names go to codes 70..74 in index order.
    for (int i = 0; i <= 4; ++i) p.field(70 + i, d.HekiName(i));
    p.field(75, d.UmiRikuName(0));
    p.field(76, d.UmiRikuName(1));
    p.field(77, d.TeitouTeikanName(0));
    p.field(78, d.TeitouTeikanName(1));

    // Touhen and Daikei have their own texts; any other value shows the mixed inner uniform and
    // wave trapezoid text.
    option(p, 48, d.SokuhekiKanzan,
           d.SokuhekiKanzan == SokuhekiKanzanKbn::Touhen   ? ":等分布荷重"
           : d.SokuhekiKanzan == SokuhekiKanzanKbn::Daikei ? ":台形分布荷重"
                                                           : ":内－等分布、波圧－台形");
    // Naibu and Tenba have their own texts; any other value shows the split by wave pressure and
    // others.
    option(p, 49, d.SokuhekiSayouHaba,
           d.SokuhekiSayouHaba == SayouHabaKbn::Naibu   ? ":内部水位～底版中心"
           : d.SokuhekiSayouHaba == SayouHabaKbn::Tenba ? ":天端～底版中心"
                                                        : ":波圧－天端～、その他－内部水位～");
    option(p, 51, d.HaatsuMinusShori, pick(d.HaatsuMinusShori, 1, ":無視", ":三角形分布荷重"));
    // Codes 59 and 54 share one set of texts through kajuuSaiyouText, so a change there changes
    // both lines.
    option(p, 59, d.SokuhekiKajuuSaiyou, kajuuSaiyouText(d.SokuhekiKajuuSaiyou));
    option(p, 62, d.FutaJuuryouSw, pick(d.FutaJuuryouSw, 1, ":水中重量で計算", ":空中重量で計算"));
    option(p, 92, d.LambdaKeisuu,
           pick(d.LambdaKeisuu, 1, ":λに最も近い係数表を採用",
                ":λの近似値(係数表から比例配分)を採用"));
    {
        // Values 1 to 4 have their own texts; 0, 5 or any other value shows the four-side computed
        // text.
        std::string_view t;
        switch (d.ShihenKeisan) {
            case 1: t = ":三辺のみ"; break;
            case 2: t = ":三辺＋四辺(比例配分)"; break;
            case 3: t = ":三辺＋四辺(計算値)"; break;
            case 4: t = ":四辺のみ(比例配分)"; break;
            default: t = ":四辺のみ(計算値)"; break;
        }
        option(p, 52, d.ShihenKeisan, t);
    }
    option(
        p, 53, d.FutsuriaiHoseiSw,
        pick(d.FutsuriaiHoseiSw, 1, ":通常の補正を行う", ":内側筋－補正する、外側筋－補正しない"));
    option(p, 61, d.FutsuriaiHoseiSw2,
           pick(d.FutsuriaiHoseiSw2, 1, ":通常の補正を行う", ":法直方向室数が1の場合の処理を行う"));
    // Same texts as code 59, for the bottom slab.
    option(p, 54, d.TeibanKajuuSaiyou, kajuuSaiyouText(d.TeibanKajuuSaiyou));
    // Same texts as code 58 below, for the bottom slab.
    option(p, 55, d.TotsuShoriTeiban, totsuShoriText(d.TotsuShoriTeiban));
    option(p, 56, d.TeibanHaikinJun,
           pick(d.TeibanHaikinJun, 1, ":法線直角方向鉄筋が外側", ":法線平行方向鉄筋が外側"));
    option(p, 69, d.GouseiKajuuKanzan,
           pick(d.GouseiKajuuKanzan, 0, ":通常(事例集)", ":楢奈の内規の方法"));
    option(p, 63, d.MatSeisuiatsuSw,
           pick(d.MatSeisuiatsuSw, 1, ":静水圧Sf=(喫水高+余裕高)×海水単重",
                ":静水圧Sf=(喫水高+余裕高-摩擦増大マット厚)×海水単重"));
    option(p, 64, d.LySaiyou, pick(d.LySaiyou, 0, ":大きい方を採用(従来)", ":小さい方を採用"));
    option(p, 57, d.FootingSendanDanmen,
           d.FootingSendanDanmen == SendanDanmenKbn::Hekimen ? ":ﾌｰﾁﾝｸﾞ幅"
           : d.FootingSendanDanmen == SendanDanmenKbn::HanTaka
               ? ":ﾌｰﾁﾝｸﾞ幅－付根高/2"
               : ":ﾌｰﾁﾝｸﾞ幅－付根高/2(ｺﾝｸﾘｰﾄ標準示方書)");
    option(p, 58, d.TotsuShoriFooting, totsuShoriText(d.TotsuShoriFooting));
}

// ---------------------------------------------------------------- Chk2.pfm
// Field codes of the bits of the haunch mask, in writing order.
constexpr int kHanchiBits[][2] = {
    {0, 62},  {1, 63},  {2, 64},  {3, 65},  {4, 66},  {5, 67},  {6, 68},
    {7, 69},  {8, 70},  {9, 71},  {10, 72}, {11, 73}, {12, 74}, {16, 50},
    {13, 75}, {17, 51}, {18, 52}, {19, 53}, {14, 20}, {15, 21},
};

void pageMemberOptions(const DesignData& d, ReportFile& p) {
    p.pageBlock("Chk2.pfm");
    option(p, 0, d.NukedashiKajuuSw, pick(d.NukedashiKajuuSw, 1, ":最大荷重", ":平均荷重"));
    option(p, 1, d.NukedashiHani, pick(d.NukedashiHani, 1, ":付着部のみ", ":鉛直筋全体"));
    option(p, 2, d.NukedashiIchi,
           pick(d.NukedashiIchi, 0, ":底版１／２", ":底版１／２からＬ／２上"));
    option(p, 3, d.NukedashiHaba,
           pick(d.NukedashiHaba, 0, ":最大のスパン(基準の方法)", ":両側のスパンの平均値"));
    option(p, 4, d.GuukakuHaatsuKouryo,
           pick(d.GuukakuHaatsuKouryo, 1, ":波圧(土圧)を考慮する", ":波圧(土圧)を考慮しない"));
    option(p, 5, d.NaibuSuiatsuSw,
           pick(d.NaibuSuiatsuSw, 0, ":L.W.Lとの水位差", ":R.W.Lとの水位差"));
    option(p, 61, d.JoutaiHyoujiSw, pick(d.JoutaiHyoujiSw, 1, ":表示する", ":表示しない"));
    // The cast to unsigned keeps the shift below free of sign effects.
    const auto mask = static_cast<std::uint32_t>(d.HanchiKouryoMask);
    // Each listed bit is written as a mark under its paired code, in table order; bits 13 to 19
    // are interleaved, so bit 16 (code 50) comes before bit 13 (code 75). A mask of 5 marks codes
    // 62 and 64 with "○" and the rest with "×"; bits above 19 are not shown.
    for (const auto& [bit, code] : kHanchiBits) mark(p, code, (mask >> bit) & 1u);
    option(p, 90, d.KajuuMojiSizeSw,
           pick(d.KajuuMojiSizeSw, 1, ":標準(100%)", ":やや大きめ(120%)"));
    p.field(76,
            data::FormatKetaOfValue(8, 1, d.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaSa)));
    p.field(77,
            data::FormatKetaOfValue(8, 1, d.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaCa)));
    p.field(78,
            data::FormatKetaOfValue(8, 2, d.KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::TauA)));
    option(p, 79, d.SuetsukeKajuuSw, pick(d.SuetsukeKajuuSw, 1, ":長期荷重に換算", ":換算しない"));
    p.field(80, data::FormatKetaOfValue(8, 1, d.Fyk));
    p.field(81, data::FormatKetaOfValue(8, 1, d.Fuk));
    p.field(82, data::FormatKetaOfValue(8, 1, d.Fck));
    p.field(83, data::FormatKetaOfValue(8, 4, d.WlimKeisuuSoto));
    p.field(84, data::FormatKetaOfValue(8, 4, d.WlimKeisuuUchi));
    p.field(94, data::FormatKetaOfValue(7, 5, d.EpsSokuheki(0)));
    p.field(95, data::FormatKetaOfValue(7, 5, d.EpsSokuheki(1)));
    p.field(96, data::FormatKetaOfValue(7, 5, d.EpsTeiban(0)));
    p.field(97, data::FormatKetaOfValue(7, 5, d.EpsTeiban(1)));
    p.field(98, data::FormatKetaOfValue(7, 5, d.EpsFooting));
    p.field(99, data::FormatKetaOfValue(7, 5, d.EpsKakuheki));
    p.field(85, data::FormatKetaOfValue(8, 1, d.Es));
    p.field(86, data::FormatKetaOfValue(8, 1, d.Ec));
    option(p, 30, d.KomeMarkHyouji,
           d.KomeMarkHyouji == KomeMarkKbn::Siyou ? ":使用限界で決定した箇所に表示(従来)"
           : d.KomeMarkHyouji == KomeMarkKbn::HiShou ? ":終局安全率＜使用ひび割れ幅比の箇所"
                                                     : ":表示しない");
    using OptText = std::optional<std::string_view>;
    // Values 1..n pick the n-th text, so HirouKeiSaiyou 3 gives ":主筋の径を採用", while 0, a negative
    // value or 4 gives none and the line is dropped.
    auto oneOf = [](int v, std::initializer_list<std::string_view> texts) -> OptText {
        if (v >= 1 && v <= static_cast<int>(texts.size())) return *(texts.begin() + (v - 1));
        return std::nullopt;
    };
    optionIf(p, 93, d.TekkinKeiSaiyou,
             oneOf(d.TekkinKeiSaiyou, {":公称直径を採用", ":呼び径を採用"}));
    optionIf(p, 87, d.HirouGairyokuSw,
             oneOf(d.HirouGairyokuSw, {":使用時の設計荷重を使用", ":疲労限界の入力値を使用"}));
    // SiyouKaburiSw 1 is the entered cover; any other value shows the minimum cover.
    option(p, 88, d.SiyouKaburiSw, pick(d.SiyouKaburiSw, 1, ":入力値", ":最小かぶり"));
    optionIf(p, 89, d.HirouKoubanSw,
             oneOf(d.HirouKoubanSw, {":交番する場合０にする", ":交番する場合０にしない"}));
    optionIf(
        p, 91, d.HirouKeiSaiyou,
        oneOf(d.HirouKeiSaiyou, {":小さい方の径を採用", ":大きい方の径を採用", ":主筋の径を採用"}));
}

// --------------------------------------------------------------- Chk2-1.pfm
void blockChloride(const DesignData& d, ReportFile& p) {
    p.block("Chk2-1.pfm");
    // The body calls this block only when EnkabutsuKentouSw is Ari, so the text is fixed.
    option(p, 0, d.EnkabutsuKentouSw, ":する");
    const auto& e = d.Enka;
    p.field(1, 0, 2, e.K1);
    p.field(2, 0, 0, e.Dansuu);
    // Cd and γi·Cd/Clim are worked out with these as held: C0's boxes take
    // 0.001 kg/m3, a third decimal the list's two would round away, and a
    // data file may hold more decimals of any than its box takes.
    p.field(3, data::FormatKetaOfValue(0, 2, e.Clim));
    p.field(4, data::FormatKetaOfValue(0, 2, e.Gcl));
    p.field(6, data::FormatKetaOfValue(0, 1, e.Nensuu));
    p.field(7, data::FormatKetaOfValue(0, 2, e.Dk));
    p.field(8, data::FormatKetaOfValue(0, 1, e.D0));
    // The six surface concentrations C0(0..5) go to codes 10..15; codes 5 and 9 are not written.
    for (int i = 0; i <= 5; ++i) p.field(10 + i, data::FormatKetaOfValue(0, 2, e.C0(i)));
}

// ---------------------------------------------------------------- Chk3.pfm
void pageDimensions(const DesignData& d, ReportFile& p) {
    p.pageBlock("Chk3.pfm");
    p.field(0, std::to_string(d.Shitsusuu(ShitsusuuIchi::Heiko)));
    p.field(1, std::to_string(d.Shitsusuu(ShitsusuuIchi::Chokkaku)));
    p.field(2, 8, 3, d.Hyoukou(HyoukouIchi::Tenba));
    p.field(3, 8, 3, d.Hyoukou(HyoukouIchi::Joutan));
    p.field(4, 8, 3, d.Hyoukou(HyoukouIchi::Katan));
    const auto& f = d.FootingData(0);
    // A footing kind outside 0..3 leaves code 50 unwritten.
    switch (f.Kbn) {
        case 0: p.field(50, "0:なし"); break;
        case 1: p.field(50, "1:両側"); break;
        case 2: p.field(50, "2:港外側(海側)のみ"); break;
        case 3: p.field(50, "3:港内側(陸側)のみ"); break;
        default: break;
    }
    p.field(5, 8, 3, f.Haba(2));
    p.field(6, 8, 3, f.SakiTaka(2));
    p.field(7, 8, 3, f.NekoneTaka(2));
    p.field(51, 8, 3, f.Hanchi(2));
    p.field(10, 8, 3, d.Sunpou(SunpouIchi::Futa));
    p.field(9, 8, 3, d.Sunpou(SunpouIchi::Chuuzume));
    p.field(8, 8, 3, d.Sunpou(SunpouIchi::Ballast1));
    p.field(31, 8, 3, d.Sunpou(SunpouIchi::Ballast2));
    p.field(11, 8, 3, d.Sunpou(SunpouIchi::Teiban));
    p.field(30, 8, 3, d.Sunpou(SunpouIchi::Mat));
    // Covers are stored in m and listed in cm.
    p.field(12, 8, 3, mToCm(d.Sunpou(SunpouIchi::KaburiSotoSokuheki)));
    p.field(13, 8, 3, mToCm(d.Sunpou(SunpouIchi::KaburiUchiSokuheki)));
    p.field(14, 8, 3, mToCm(d.Sunpou(SunpouIchi::KaburiShitaTeiban)));
    p.field(15, 8, 3, mToCm(d.Sunpou(SunpouIchi::KaburiUeTeiban)));
    p.field(16, 8, 3, mToCm(f.KaburiShita));
    p.field(17, 8, 3, mToCm(f.KaburiUe));
    p.field(18, 8, 3, d.Sunpou(SunpouIchi::HashiHeiko));
    p.field(19, 8, 3, d.Sunpou(SunpouIchi::HashiChokkaku));
    p.field(20, 8, 3, d.Sunpou(SunpouIchi::NakaHeiko));
    p.field(21, 8, 3, d.Sunpou(SunpouIchi::NakaChokkaku));
    p.field(22, 8, 3, d.Sunpou(SunpouIchi::Hanchi));
    p.field(23, 8, 3, d.HekiAtsu.Zenpeki);
    p.field(24, 8, 3, d.HekiAtsu.Kouheki);
    p.field(25, 8, 3, d.HekiAtsu.Sokuheki);
    p.field(26, 8, 3, d.Sunpou(SunpouIchi::Kakuheki));
}

// ------------------------------------------------------ external forces
// Uplift of the bottom-slab load cases of one direction (cases 4, 8, 12 and
// 16 are spare and not listed).
void upliftBlock(const DesignData& d, int dir, ReportFile& p) {
    // Uplift case c is written under code c. The codes of the spare cases, 4, 8 and 12, stay
    // empty.
    for (int c : {1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15}) p.field(c, 8, 3, d.Youatsu(c, dir));
}

// Bottom reactions of one direction: outer edge, inner edge, width per case.
void reactionBlock(const DesignData& d, int dir, ReportFile& p) {
    // Cases 1..19 without multiples of 4, each taking three codes from 20 + 3(i-1): case 1 uses
    // 20..22, case 5 uses 32..34, case 19 uses 74..76. The codes of the skipped cases (29..31 for
    // case 4) stay empty.
    for (int i = 1; i <= 19; ++i) {
        if (i % 4 == 0) continue;
        const auto& h = d.HanryokuData(i, dir);
        const int b = 20 + 3 * (i - 1);
        // DaiGawa 1 puts the larger reaction on the inside, so the outer-edge box gets the smaller
        // value; any other value puts the larger one outside.
        const bool largerInside = h.DaiGawa == 1;
        p.field(b, 8, 3, largerInside ? h.Shou : h.Dai);
        p.field(b + 1, 8, 3, largerInside ? h.Dai : h.Shou);
        p.field(b + 2, 8, 3, h.Haba);
    }
}

// The set points of a pressure distribution, position and intensity, from
// the given code on; empty points (-999) are skipped.
template <class Rec>
void distributionBlock(const Rec& r, int base, ReportFile& p) {
    // Up to ten points, each using two consecutive codes; with base 40, point 3 goes to 44 and 45.
    // The negated comparison also skips a NaN position.
    for (int k = 1; k <= 10; ++k) {
        if (!(r.Ichi(k) > data::MiSetteiSakai)) continue;
        const int n = base + 2 * (k - 1);
        p.field3(n, FormatKeta(8, 3, r.Ichi(k)));
        p.field3(n + 1, FormatKeta(8, 3, r.Atsu(k)));
    }
}

void wavePressureBlocks(const DesignData& d, int dir, ReportFile& p) {
    // Each load case takes a block of 20 codes at 20(j-1): case 5 uses 80..99, case 7 uses
    // 120..139. Cases 4 and 8 are not listed.
    for (int j : {1, 2, 3, 5, 6, 7}) distributionBlock(d.HaatsuBunpu(j, dir), 20 * (j - 1), p);
}

void pagesUpliftAndWaves(const DesignData& d, ReportFile& p) {
    // A quay wall gets a one-line block before page Chk4; a breakwater opens Chk5-1 directly.
    if (isQuayWall(d)) {
        p.block("1行.pfm");
        p.pageBlock("Chk4.pfm");
    } else {
        p.pageBlock("Chk5-1.pfm");
    }
    if (hasNiniChoui(d)) p.field(80, d.KihonJouken.NiniChouiName);
    option(p, 77, d.YouatsuHani,
           pick(d.YouatsuHani, 0, ":隔室全体(フーチング除く)", ":底版全体(フーチング含む)"));
    upliftBlock(d, 0, p);
    reactionBlock(d, 0, p);

    // Only a breakwater opens a second page. A quay wall's design wave heights go onto Chk4 under
    // the same codes.
    if (d.Kouzou == KouzouKbn::Bouhatei) {
        p.pageBlock("Chk5-2.pfm");
        if (hasNiniChoui(d)) p.field(170, d.KihonJouken.NiniChouiName);
    }
    // Design wave heights: ultimate state of the four walls, then serviceability.
    for (int s = 0; s <= 1; ++s)
        for (int w = 0; w <= 3; ++w) p.field(171 + 2 * w + s, 8, 3, d.SekkeiHakou(s, w));
    if (d.Kouzou == KouzouKbn::Bouhatei) wavePressureBlocks(d, 0, p);
}

void pageEarthPressure(const DesignData& d, ReportFile& p) {
    p.block("Chk8.pfm");
    // Four earth-pressure distributions at bases 40, 60, 80 and 100, twenty codes each.
    for (int a = 1; a <= 4; ++a) distributionBlock(d.DoatsuBunpu(a), 40 + 20 * (a - 1), p);
}

void pageSurcharges(const DesignData& d, ReportFile& p) {
    const bool quay = isQuayWall(d);
    const auto& sek = d.KihonJouken.SekisaiKajuu;
    // Footing surcharge of the first footing record at a position and tide case.
    auto fs = [&](int pos, int c) { return d.FootingSekisai(pos, c, 0); };

    p.pageBlock("Chk9.pfm");
    p.field(21, 8, 3, sek(1));
    if (!quay) {
        p.field(75, "H.W.L");
        p.field(76, "L.W.L");
        p.field(70, 8, 3, sek(2));
        if (hasNiniChoui(d)) {
            p.field(100, d.KihonJouken.NiniChouiName);
            p.field(101, 8, 3, sek(3));
        }
    }
    // Footing surcharges, one row per tide case, the four boxes from left to
    // right: seaward tip, seaward root, landward root, landward tip
    // (positions 1 to 4), under ascending codes as in every row.
    for (int pos = 1; pos <= 4; ++pos) p.field(25 + pos, 8, 3, fs(pos, 1));
    if (!quay) {
        p.field(77, "H.W.L");
        p.field(78, "L.W.L");
        for (int pos = 1; pos <= 4; ++pos) p.field(70 + pos, 8, 3, fs(pos, 2));
        if (hasNiniChoui(d)) {
            p.field(102, d.KihonJouken.NiniChouiName);
            for (int pos = 1; pos <= 4; ++pos) p.field(102 + pos, 8, 3, fs(pos, 3));
        }
    }
    // The ordinary side-wall surcharges are quay-wall values; a breakwater shows the
    // not-applicable marker in both boxes.
    for (int i = 0; i <= 1; ++i) {
        if (quay)
            p.field(30 + i, 8, 3, d.JousaiSokuhekiJoji(i));
        else
            p.field(30 + i, kNotApplicable);
    }
    // The earthquake side-wall surcharges are written for every structure type.
    p.field(32, 8, 3, d.JousaiSokuhekiJishin(0));
    p.field(33, 8, 3, d.JousaiSokuhekiJishin(1));
    // Eight slab boxes per case; only a quay wall's first Chokkaku rooms get values. With 3 rooms,
    // f 0..2 are written and codes 37..41 and 45..49 show the marker.
    for (int f = 0; f <= 7; ++f) {
        if (quay && f < d.Shitsusuu(ShitsusuuIchi::Chokkaku)) {
            p.field(34 + f, 8, 3, d.JousaiTeibanJoji(f));
            p.field(42 + f, 8, 3, d.JousaiTeibanJishin(f));
        } else {
            p.field(34 + f, kNotApplicable);
            p.field(42 + f, kNotApplicable);
        }
    }
    // Boxes 50..53 hold case 4 at positions 1..4, boxes 54..57 case 5; a breakwater shows the
    // marker in all eight.
    for (int k = 0; k < 8; ++k) {
        const int c = k < 4 ? 4 : 5;
        if (quay)
            p.field(50 + k, 8, 3, fs(k % 4 + 1, c));
        else
            p.field(50 + k, kNotApplicable);
    }
}

void pageDynamicWaterPressure(const DesignData& d, ReportFile& p) {
    p.block("1行.pfm");
    p.block("Chk12.pfm");
    p.field(1, 8, 3, d.DousuiatsuJibanTaka);
    p.field(2, 8, 3, d.SekkeiShindo);
    // One mark per wall for codes 3..6, "○" only when the wall's dynamic pressure check is on.
    for (int w = 0; w <= 3; ++w) mark(p, 3 + w, d.DousuiatsuKentouSw(w) == SwKbn::On);
    // Any upper-limit mode other than Jidou shows the entered level; Jidou shows the caisson crest
    // text instead of a number.
    if (d.DousuiatsuJougenSw != DousuiatsuJougenKbn::Jidou)
        p.field(7, 8, 3, d.DousuiatsuJougen);
    else
        p.field(7, "ケーソン天端");
}

void pagesHeadDirection(const DesignData& d, ReportFile& p) {
    // The same uplift and reaction blocks as the main direction, read with direction 1.
    p.pageBlock("Chk10-1.pfm");
    if (hasNiniChoui(d)) p.field(80, d.KihonJouken.NiniChouiName);
    upliftBlock(d, 1, p);
    reactionBlock(d, 1, p);
    p.pageBlock("Chk10-2.pfm");
    if (hasNiniChoui(d)) p.field(170, d.KihonJouken.NiniChouiName);
    wavePressureBlocks(d, 1, p);
}

// ----------------------------------------------------- fatigue (Chk6, Chk11)
// The moment line of a check point. The check-point dialog offers only Ⅰ to
// Ⅲ; any other stored value is shown as its number so that bad data stays
// visible on the check sheet (0 shows nothing, as an unset point).
std::string momentLine(int k) {
    switch (k) {
        case 0: return "";
        case 1: return "Ⅰ";
        case 2: return "Ⅱ";
        case 3: return "Ⅲ";
        default: return std::to_string(k);
    }
}

void checkPointLines(const DesignData& d, ReportFile& p) {
    // Codes 4m + 2i + j run from 7 (m, i, j all 1) to 14, one per check point. K 2 with J 3 reads
    // "Ⅱ-3", and an unset K reads "-3".
    for (int m = 1; m <= 2; ++m)
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j)
                p.field(4 * m + 2 * i + j, momentLine(d.KentouTenK(i, j, m)) + "-" +
                                               std::to_string(d.KentouTenJ(i, j, m)));
}

void fatigueHead(const data::NamiHirouRec& n, ReportFile& p) {
    // Kbn 1 puts the smaller reaction in the outer box, as in reactionBlock.
    const bool largerInside = n.Kbn == 1;
    p.field(0, 8, 3, n.Choui);
    p.field(1, 8, 3, largerInside ? n.Shou : n.Dai);
    p.field(2, 8, 3, largerInside ? n.Dai : n.Shou);
    p.field(3, 8, 3, n.Haba);
    p.field(30, 8, 3, n.SekisaiShitsu);
    // The four footing surcharges go to codes 31..34 after the room value at 30.
    for (int pos = 1; pos <= 4; ++pos) p.field(30 + pos, 8, 3, n.Sekisai(pos));
}

void fatigueRanks(const data::NamiHirouRec& n, int dir, ReportFile& p) {
    namespace T = data::NamiHirouTiIchi;
    namespace V = data::NamiHirouHanryokuIchi;
    // Each of 15 ranks is listed only when its crest reaction width is positive (a NaN width is
    // skipped too). Every listed rank adds a line break and its own Chk7 block.
    for (int r = 1; r <= 15; ++r) {
        if (!(n.Ti(r, T::HanryokuHaba) > 0.0)) continue;
        p.rLine(21);
        p.block("Chk7.pfm");
        // Direction 0 labels the sides seaward and landward; direction 1 labels them head side and
        // trunk side.
        p.field(90, dir == 0 ? "港外側" : "堤頭側");
        p.field(91, dir == 0 ? "港内側" : "堤幹側");
        const bool crestInside = n.Kbn1(r) == 1;
        const bool troughInside = n.Kbn2(r) == 1;
        p.field(1, 8, 3, n.Ti(r, 1));
        p.field(0, 13, 3, n.Ti(r, 0));
        p.field(2, 8, 3, crestInside ? n.Ti(r, T::HanryokuShou) : n.Ti(r, T::HanryokuDai));
        p.field(3, 8, 3, crestInside ? n.Ti(r, T::HanryokuDai) : n.Ti(r, T::HanryokuShou));
        p.field(4, 8, 3, n.Ti(r, T::HanryokuHaba));
        p.field(5, 8, 3, troughInside ? n.Hanryoku(r, V::Shou) : n.Hanryoku(r, V::Dai));
        p.field(6, 8, 3, troughInside ? n.Hanryoku(r, V::Dai) : n.Hanryoku(r, V::Shou));
        p.field(7, 8, 3, n.Hanryoku(r, V::Haba));
        p.field(11, 8, 3, n.Ti(r, T::Youatsu));
        p.field(12, 8, 3, n.Hanryoku(r, 0));
        // Positions sit at Ti indices 3..12 and intensities 11 places further at 14..23. Point 1
        // writes Ti 3 and 14 to codes 40 and 41, and point 10 writes Ti 12 and 23 to 58 and 59.
        for (int pt = 1; pt <= 10; ++pt) {
            if (!(n.Ti(r, pt + 2) > data::MiSetteiSakai)) continue;
            p.field(40 + 2 * (pt - 1), 8, 3, n.Ti(r, pt + 2));
            p.field(41 + 2 * (pt - 1), 8, 3, n.Ti(r, pt + 13));
        }
    }
}

void pagesFatigue(const DesignData& d, ReportFile& p) {
    p.pageBlock("Chk6.pfm");
    p.field(90, "港外側");
    p.field(91, "港内側");
    checkPointLines(d, p);
    fatigueHead(d.NamiHirou(0), p);
    fatigueRanks(d.NamiHirou(0), 0, p);
    // The head-direction fatigue page follows only for a head caisson. The body calls this
    // function only for a breakwater, so a quay wall never reaches here.
    if (d.Teitou == TeitouKbn::Teitou) {
        p.pageBlock("Chk11.pfm");
        checkPointLines(d, p);
        fatigueHead(d.NamiHirou(1), p);
        fatigueRanks(d.NamiHirou(1), 1, p);
    }
}

}  // namespace

void Out_ChkSheetBody(const DesignData& d, ReportFile& p) {
    // The index entry is made before any page, so it points at the start of the list.
    p.indexEntry(0, "入力項目一覧");
    pageDesignConditions(d, p);
    pageMemberOptions(d, p);
    // The chloride block is appended after the member options only when the chloride check is on.
    if (d.EnkabutsuKentouSw == EnkabutsuKbn::Ari) blockChloride(d, p);
    pageDimensions(d, p);
    pagesUpliftAndWaves(d, p);
    // Earth pressures are listed only for a quay wall.
    if (isQuayWall(d)) pageEarthPressure(d, p);
    pageSurcharges(d, p);
    pageDynamicWaterPressure(d, p);
    // The head-direction pages need both a breakwater and a head caisson.
    if (d.Kouzou == KouzouKbn::Bouhatei && d.Teitou == TeitouKbn::Teitou) pagesHeadDirection(d, p);
    // Fatigue pages are written only under the limit state method and only for a breakwater.
    if (d.SekkeiHouhou != SekkeiHouhouKbn::Kyoyou && !isQuayWall(d)) pagesFatigue(d, p);
}

std::filesystem::path Out_ChkSheet(const DesignData& d, const Clock& clock) {
    // The report is made in the application folder under the fixed file name, with the clock
    // passed to it.
    data::ReportFile report(d.AppPath, kChkSheetFileName, "入力項目一覧", clock);
    Out_ChkSheetBody(d, report);
    // The file is closed before its path is returned to the caller.
    report.close();
    return report.path();
}

}  // namespace zuv::exchange
