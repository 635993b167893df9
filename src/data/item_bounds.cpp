#include "data/item_bounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/codes.h"
#include "data/item_places.h"
#include "platform/vb_number.h"

namespace zuv::data {

namespace {

// The kinds of quantity an item holds, each with its range in the unit of
// its box. The rule of each kind is said here and nowhere else; the entries
// of the table below only name the kind of their box.
struct Kind {
    double least, largest;
    const char* unit;
    double scale = 1.0;          // the box's unit per unit of the data model
    bool leastExcluded = false;  // the least value itself lies outside
    const char* note = nullptr;  // what the range does within it, said with it
};

// A level (m) from the datum: the crown, the caisson top and bottom, the
// tide and water levels, the positions of pressure points, the ground level
// of the dynamic water pressure. A caisson lies within 100 m of the datum,
// above or below it.
constexpr Kind kLevel{-100.0, 100.0, "m"};
// The upper limit of the dynamic water pressure, a level: a file of a version
// before the limit existed holds 999.999 there, a limit above any caisson
// (no limit).
constexpr Kind kUpperLimitLevel{-1000.0, 1000.0, "m"};
// A length (m): a fill, lid, ballast or mat thickness, a footing's tip
// height and haunch, the draught, a wave height, the width a reaction acts
// over. No member or wave is longer, and none is negative: 0 is a member,
// case or state that is not there (no floating state, a reaction case
// removed, a footing tip of no height).
constexpr Kind kLength{0.0, 100.0, "m"};
// The thickness of a member every caisson has, the front, rear and side
// walls and the bottom slab, and of the partitions where there are two rooms
// or more one way: above 0, to 100 m.
constexpr Kind kMemberThickness{0.0, 100.0, "m", 1.0, true};
// A room, from 0.01 m: the plates of the rooms are spanned over it. The end
// rooms are in every caisson, the central ones where there are three rooms
// or more that way. The width and the root height of a footing from 0.01 m
// where there is a footing: a footing without them has no section to
// design.
constexpr Kind kRoom{0.01, 100.0, "m"};
constexpr Kind kFootingSize{0.01, 100.0, "m"};
// A cover entered in cm and held in m: from 1 cm. The limit crack width
// Wlim = k·c (held to 0.0001 cm) and the chloride depth of the bars take the
// cover as it is, and a crack width is divided by its limit: a cover of 0
// stopped the member design of a limit-state caisson after its loads and
// moments were written, and ran an allowable-stress caisson to the end as a
// complete design of bars without cover. 1 cm with the least coefficient k
// (below) keeps Wlim at one unit of its rounding or more. An addition to
// the effective cover, entered and held in cm, adds to a cover: from 0.
constexpr Kind kCoverCm{1.0, 10000.0, "cm", 100.0};
constexpr Kind kCoverAdditionCm{0.0, 10000.0, "cm"};
// A load (kN/m2): a surcharge, a wave or earth pressure, a bottom reaction,
// an uplift, an added self-weight. It keeps the sign the engineer enters
// (the derivations take its direction from it), and its magnitude stays
// within ten times the bearing capacity of any rubble mound: 10 000 kN/m2
// on a footing made its load figure overflow the drawing's range.
constexpr Kind kLoad{-5000.0, 5000.0, "kN/m2"};
// A unit weight (kN/m3): steel weighs 77; a material weighs nothing or more.
constexpr Kind kUnitWeight{0.0, 100.0, "kN/m3"};
// Reinforced concrete and sea water are in every caisson and weigh
// something.
constexpr Kind kUnitWeightPresent{0.0, 100.0, "kN/m3", 1.0, true};
// A strength or stress of steel (N/mm2): the yield and tensile strength, the
// allowable stress and the limit of the stress increase, from 10. The member
// design divides by the design strengths f'yk/γs (held to 0.1 N/mm2) and
// fuk/γs (to 1 N/mm2) and by the allowable stress; with a material factor of
// up to 10, 10 N/mm2 keeps each of them above 0 (a yield strength of 0.001
// stopped the member design at a design strength of 0 after its loads and
// moments were written).
constexpr Kind kSteelStress{10.0, 2000.0, "N/mm2"};
// The compressive strength f'ck of concrete (N/mm2), from 10: weaker than
// that is no concrete of a reinforced member, and the member design divides
// by the design strength f'ck/γc (held to 0.1 N/mm2) and finds the
// compression zone of a section from it: at 5 N/mm2 the bundled caissons'
// walls had none for their moments and the member design stopped after the
// loads and moments were written. The allowable stresses of concrete, σca
// and the shear stress τa (N/mm2), which the allowable-stress design
// divides by, from 0.01, the least a box of them holds.
constexpr Kind kConcreteStrength{10.0, 200.0, "N/mm2"};
constexpr Kind kConcreteStress{0.01, 200.0, "N/mm2"};
// A Young's modulus (kN/mm2; steel has 200), from 1: the ratio n = Es/Ec
// (held to 0.1) divides the stresses of the cracked section, so neither
// modulus may be 0; the bars stiffer than the concrete, n at least 1, is a
// relation of the two that the input checks judge.
constexpr Kind kModulus{1.0, 1000.0, "kN/mm2"};
// A factor, coefficient or ratio without unit: the earth pressure
// coefficient at rest, the design seismic coefficient, the strains, k1 and
// the number of bar layers. A negative one turns a load or a resistance
// round.
constexpr Kind kFactor{0.0, 10.0, ""};
// A factor the method takes as it is and that may not be 0: the K2 of the
// crack width entered in the detail dialogs (0 makes every crack width 0
// and passes every crack-width check) and the safety factor γcl of the
// chloride concentration at the bars (0 makes it 0 and passes the check):
// above 0, to 10.
constexpr Kind kPositiveFactor{0.0, 10.0, "", 1.0, true};
// The k2 of a footing, the part of the concrete's shear capacity that
// carries the frequent loads: above 0, to 1 (the stirrups take the shear
// beyond k2·Vcd; a k2 above 1 gave the concrete more than its capacity).
constexpr Kind kCapacityShare{0.0, 1.0, "", 1.0, true};
// A safety factor of the limit-state method (the load factors γf, the
// structure factors γi, the member factors γb, the material factors γc and
// γs), from 0.01, the least a box of the factors holds: the design divides
// by γb, γc and γs, and a load factor of 0 takes its load away.
constexpr Kind kSafetyFactor{0.01, 10.0, ""};
// The coefficient k of the limit crack width Wlim = k·c, from 0.0001, the
// least its box holds: a crack width is divided by Wlim, held to 0.0001 cm,
// which k from 0.0001 and a cover from 1 cm keep at that unit or more.
constexpr Kind kCrackLimitFactor{0.0001, 10.0, ""};
// The chloride settings: a surface concentration C0 (kg/m3), 0 for a face
// not verified; the limit concentration Clim, the service life (years) and
// the diffusion coefficients (cm2/year) from 0.00001, the least the chloride
// check divides by and takes the root of.
constexpr Kind kChloride{0.0, 1000.0, "kg/m3"};
constexpr Kind kChlorideLimit{0.00001, 1000.0, "kg/m3"};
constexpr Kind kYears{0.00001, 1000.0, "年"};
constexpr Kind kDiffusion{0.00001, 10000.0, "cm2/年"};
// The cycles of a fatigue wave rank, in thousands: up to 10^9 waves; a rank
// without waves (an empty rank) holds 0.
constexpr Kind kCycles{0.0, 1e6, "千回"};
// The check threshold, entered in % and held as a ratio: below 1 % there is
// no threshold, 100 % (an entry from 0 to below 1 %, and a file's ratio from
// 0 to below 0.01, the 0 of files made before the threshold existed), as
// the range says; a negative one or one above 100 % is no threshold and is
// refused.
constexpr Kind kPercent{0.0, 100.0, "%", 100.0, false, "1%未満は100%"};

// The boxes of index values `first` to `last` of the item's index `at`, on
// page `page`.
constexpr ItemBound some(const char* pattern, int at, int first, int last, const char* page,
                         const char* caption, Kind kind, Place place = nullptr) {
    ItemBound b{pattern, at, first, last, page, caption, kind.least, kind.largest, kind.unit};
    b.scale = kind.scale;
    b.leastExcluded = kind.leastExcluded;
    b.rangeNote = kind.note;
    b.place = place;
    return b;
}
// The box of one index value `k` of the item's index `at`.
constexpr ItemBound one(const char* pattern, int at, int k, const char* page, const char* caption,
                        Kind kind, Place place = nullptr) {
    return some(pattern, at, k, k, page, caption, kind, place);
}
// Every index of an item in one box group.
constexpr ItemBound all(const char* pattern, const char* page, const char* caption, Kind kind,
                        Place place = nullptr) {
    return some(pattern, -1, 0, 0, page, caption, kind, place);
}
// The same with a mark of an entry not made, from `from` to `to`, accepted
// beside the range.
constexpr ItemBound marked(ItemBound b, double from, double to) {
    b.markFrom = from;
    b.markTo = to;
    return b;
}
// A position of a pressure point may hold the mark of a point not set.
constexpr ItemBound position(ItemBound b) { return marked(b, MiSettei, MiSetteiSakai); }
// The same read only where `read` says.
constexpr ItemBound readWhere(ItemBound b, Read read) {
    b.read = read;
    return b;
}

// Where the calculation reads an item of a member or setting the caisson
// may lack.
bool limitState(const DesignData& d) { return d.SekkeiHouhou == SekkeiHouhouKbn::Genkai; }
bool footingThere(const DesignData& d) { return d.FootingData(0).Kbn != FootingKbn::Nashi; }
bool partitionsThere(const DesignData& d) {
    return d.Shitsusuu(ShitsusuuIchi::Heiko) > 1 || d.Shitsusuu(ShitsusuuIchi::Chokkaku) > 1;
}
bool centralRoomsAlong(const DesignData& d) { return d.Shitsusuu(ShitsusuuIchi::Heiko) > 2; }
bool centralRoomsAcross(const DesignData& d) { return d.Shitsusuu(ShitsusuuIchi::Chokkaku) > 2; }
// The k2 of the footings counts in the limit-state check of their shear.
bool footingK2Read(const DesignData& d) { return limitState(d) && footingThere(d); }
// The crack width takes the K2 entered under the limit-state method.
bool crackK2Read(const DesignData& d) { return limitState(d) && crackK2Entered(d); }

// The pages of the main window (tabs) and the detail dialogs.
constexpr const char* kBody1 = "堤体寸法（1）";
constexpr const char* kBody2 = "堤体寸法（2）";
constexpr const char* kConditions1 = "設計条件(1)";
constexpr const char* kConditions2 = "設計条件(2)";
// The last tab of the design conditions shows the materials of the
// limit-state method, captioned "限界", or the allowable stresses of the
// allowable-stress method, captioned "許容": a box is named by the caption
// the tab has where the box is shown.
constexpr const char* kLimitState = "限界";
constexpr const char* kFatigue = "最大波高";

// A level of the body or of the water, on its page.
constexpr ItemBound level(int k, const char* page, const char* caption) {
    return one("Hyoukou", 0, k, page, caption, kLevel);
}
// A length of the body (m) or a cover (cm), on its page.
constexpr ItemBound dimension(int k, const char* page, const char* caption, Kind kind = kLength) {
    return one("Sunpou", 0, k, page, caption, kind);
}
// The unit weight of a material (the page's box of it).
constexpr ItemBound weight(int k, const char* caption, Kind kind = kUnitWeight) {
    return one("KihonJouken.TaniJuuryou", 0, k, kConditions2, caption, kind);
}

const ItemBound kBounds[] = {
    all("SikiiTi", "配筋編集(1)", "しきい値(%)", kPercent),
    readWhere(all("K2Ti", "H19基準詳細", "ひび割れ幅の算定式中のK2", kPositiveFactor), crackK2Read),
    // Levels and lengths of the body.
    level(HyoukouIchi::Tenba, kBody1, "天端高"),
    level(HyoukouIchi::Joutan, kBody1, "ｹｰｿﾝ上端"),
    level(HyoukouIchi::Katan, kBody1, "ｹｰｿﾝ下端"),
    level(HyoukouIchi::RWL, kConditions1, "R.W.L(m) 完成後底版の設計水位"),
    level(HyoukouIchi::NiniChoui, kConditions1, "任意潮位(m)"),
    level(HyoukouIchi::HWL, kConditions1, "H.W.L(m) 完成後底版の設計水位"),
    level(HyoukouIchi::LWL, kConditions1, "L.W.L(m) 完成後側壁の設計水位"),
    level(HyoukouIchi::NaibuSuii, kConditions1, "完成後の内部水位(m)"),
    // The draught is a depth below the water, 0 for no floating state.
    one("Hyoukou", 0, HyoukouIchi::Kissui, kConditions1, "喫水(m)", kLength),
    dimension(SunpouIchi::HashiHeiko, kBody2, "端室(m) 法線平行方向", kRoom),
    dimension(SunpouIchi::HashiChokkaku, kBody2, "端室(m) 法線直角方向", kRoom),
    readWhere(dimension(SunpouIchi::NakaHeiko, kBody2, "中央室(m) 法線平行方向", kRoom),
              centralRoomsAlong),
    readWhere(dimension(SunpouIchi::NakaChokkaku, kBody2, "中央室(m) 法線直角方向", kRoom),
              centralRoomsAcross),
    dimension(SunpouIchi::Hanchi, kBody2, "ﾊﾝﾁ長さ(m)"),
    readWhere(dimension(SunpouIchi::Kakuheki, kBody2, "隔壁厚(m)", kMemberThickness),
              partitionsThere),
    dimension(SunpouIchi::Teiban, kBody1, "厚さ(m) 底版", kMemberThickness),
    dimension(SunpouIchi::KaburiSotoSokuheki, kBody1, "かぶり(純かぶり)(cm) 側壁外側", kCoverCm),
    dimension(SunpouIchi::KaburiUchiSokuheki, kBody1, "かぶり(純かぶり)(cm) 側壁内側", kCoverCm),
    dimension(SunpouIchi::KaburiShitaTeiban, kBody1, "かぶり(純かぶり)(cm) 底版下側", kCoverCm),
    dimension(SunpouIchi::KaburiUeTeiban, kBody1, "かぶり(純かぶり)(cm) 底版上側", kCoverCm),
    dimension(SunpouIchi::Chuuzume, kBody1, "厚さ(m) 中詰砂"),
    dimension(SunpouIchi::Futa, kBody1, "厚さ(m) ふた"),
    dimension(SunpouIchi::Ballast1, kBody1, "厚さ(m) ﾊﾞﾗｽﾄ材１"),
    dimension(SunpouIchi::Mat, kBody1, "厚さ(m) 摩擦増大マット"),
    dimension(SunpouIchi::Ballast2, kBody1, "厚さ(m) ﾊﾞﾗｽﾄ材２"),
    all("HekiAtsu.Zenpeki", kBody2, "前壁厚(m)", kMemberThickness),
    all("HekiAtsu.Kouheki", kBody2, "後壁厚(m)", kMemberThickness),
    all("HekiAtsu.Sokuheki", kBody2, "側壁厚(m)", kMemberThickness),
    readWhere(all("FootingData(0).Haba(2)", kBody1, "フーチング 幅(m)", kFootingSize),
              footingThere),
    all("FootingData(0).SakiTaka(2)", kBody1, "フーチング 先端高(m)", kLength),
    readWhere(all("FootingData(0).NekoneTaka(2)", kBody1, "フーチング 付根高(m)", kFootingSize),
              footingThere),
    all("FootingData(0).KaburiShita", kBody1, "かぶり(純かぶり)(cm) ﾌｰﾁﾝｸﾞ下側", kCoverCm),
    all("FootingData(0).KaburiUe", kBody1, "かぶり(純かぶり)(cm) ﾌｰﾁﾝｸﾞ上側", kCoverCm),
    all("FootingData(0).Hanchi(2)", kBody1, "フーチング ﾌｰﾁﾝｸﾞﾊﾝﾁ(m)", kLength),
    // Loads.
    all("FootingSekisai", "載荷重", "積載荷重(kN/m2) フーチング", kLoad, places::footingSurcharge),
    all("ChuuzumeSeishiDoatsuKeisuu", kConditions2, "中詰静止土圧係数", kFactor),
    weight(TaniJuuryouIchi::Konkuriito, "単位体積重量(kN/m3) 鉄筋コンクリート", kUnitWeightPresent),
    weight(TaniJuuryouIchi::Futa, "単位体積重量(kN/m3) ふた"),
    weight(TaniJuuryouIchi::ChuuzumeKuuchuu, "単位体積重量(kN/m3) 中詰砂（空中）"),
    weight(TaniJuuryouIchi::ChuuzumeSuichuu, "単位体積重量(kN/m3) 中詰砂（水中）"),
    weight(TaniJuuryouIchi::Kaisui, "単位体積重量(kN/m3) 海水", kUnitWeightPresent),
    weight(TaniJuuryouIchi::Ballast1Fuyuu, "単位体積重量(kN/m3) ﾊﾞﾗｽﾄ材１(浮遊時)"),
    weight(TaniJuuryouIchi::Ballast1, "単位体積重量(kN/m3) ﾊﾞﾗｽﾄ材１(完成後)"),
    weight(TaniJuuryouIchi::Mat, "単位体積重量(kN/m3) 摩擦増大マット"),
    weight(TaniJuuryouIchi::Ballast2Fuyuu, "単位体積重量(kN/m3) ﾊﾞﾗｽﾄ材２(浮遊時)"),
    weight(TaniJuuryouIchi::Ballast2, "単位体積重量(kN/m3) ﾊﾞﾗｽﾄ材２(完成後)"),
    all("JousaiSokuheki*", "上載荷重詳細", "側壁検討時", kLoad, places::sideWallSurcharge),
    all("JousaiTeiban*", "上載荷重詳細", "底版検討時", kLoad, places::slabSurcharge),
    all("KihonJouken.SekisaiKajuu", "載荷重", "積載荷重(kN/m2) 隔室", kLoad, places::roomLoad),
    all("TsuikaJijuu", "設計条件(6)", "隔室自重に追加する荷重(kN/m2)", kLoad,
        places::addedSelfWeight),
    all("SekkeiHakou", "波圧", "設計波高HD(H1/3 or Hmax)(m)", kLength, places::waveHeight),
    all("SekkeiHakouNaibu", "波圧", "設計波高HD(m)－側壁の内部水圧計算にのみ使用", kLength,
        places::innerWaveHeight),
    all("HaatsuBunpu(%,%).Atsu(%)", "波圧", "波圧強度詳細", kLoad, places::wavePressurePoint),
    position(
        all("HaatsuBunpu(%,%).Ichi(%)", "波圧", "波圧強度詳細", kLevel, places::wavePressurePoint)),
    all("DoatsuBunpu(%).Atsu(%)", "土圧", "土圧強度詳細", kLoad, places::earthPressurePoint),
    position(
        all("DoatsuBunpu(%).Ichi(%)", "土圧", "土圧強度詳細", kLevel, places::earthPressurePoint)),
    all("HanryokuData(%,%).Haba", "底版反力", "作用幅（m）", kLength, places::bottomReaction),
    all("HanryokuData(%,%).Dai", "底版反力", "底版反力（kN/m2）", kLoad, places::bottomReaction),
    all("HanryokuData(%,%).Shou", "底版反力", "底版反力（kN/m2）", kLoad, places::bottomReaction),
    all("Youatsu", "揚圧力", "揚圧力(kN/m2)", kLoad, places::uplift),
    all("Youatsu2", "揚圧力", "揚圧力(kN/m2)", kLoad, places::uplift),
    all("DousuiatsuJibanTaka", "動水圧", "水深Hにおける地盤高(m)", kLevel),
    // The design seismic coefficient k: 0 checks no dynamic water pressure.
    all("SekkeiShindo", "動水圧", "設計震度 k", kFactor),
    all("DousuiatsuJougen", "枠外オプション", "動水圧－作用範囲 上限高", kUpperLimitLevel),
    // Materials and factors.
    one("KihonJouken.KyoyouOuryoku", 0, 1, "許容", "許容応力度(N/mm2) 鉄筋(σsa)", kSteelStress),
    one("KihonJouken.KyoyouOuryoku", 0, 2, "許容", "許容応力度(N/mm2) ｺﾝｸﾘｰﾄ(σca)",
        kConcreteStress),
    one("KihonJouken.KyoyouOuryoku", 0, 3, "許容", "許容応力度(N/mm2) せん断(τa)", kConcreteStress),
    all("Fyk", kLimitState, "鉄筋の引張降伏強度 f'yk(N/mm2)", kSteelStress),
    all("Fuk", kLimitState, "鉄筋の引張強度 fuk(N/mm2)", kSteelStress),
    all("Fck", kLimitState, "ｺﾝｸﾘｰﾄの圧縮降伏強度 f'ck(N/mm2)", kConcreteStrength),
    all("WlimKeisuuSoto", kLimitState, "下(外)筋の許容ひび割れ幅Wlimの係数", kCrackLimitFactor),
    all("WlimKeisuuUchi", kLimitState, "上(内)筋の許容ひび割れ幅Wlimの係数", kCrackLimitFactor),
    // The strain εφ widens the crack by shrinkage and creep.
    all("Eps*", kLimitState,
        "コンクリートの収縮およびクリープ等によるひび割れ幅の増加を考慮するための数値εφ", kFactor,
        places::strain),
    all("Es", kLimitState, "ヤング係数(kN/mm2) Es：鉄筋", kModulus),
    all("Ec", kLimitState, "ヤング係数(kN/mm2) Ec：ｺﾝｸﾘｰﾄ", kModulus),
    all("AnzenKeisuuK.*", "係数１", "荷重の組合せと荷重係数(γｆ)－係船岸", kSafetyFactor,
        places::quayWallLoadFactor),
    all("AnzenKeisuuB.*", "係数２", "荷重の組合せと荷重係数(γｆ)－防波堤", kSafetyFactor,
        places::breakwaterLoadFactor),
    all("ZairyouKeisuu.*", "係数３", "材料係数（γm）", kSafetyFactor, places::memberFactor),
    all("BuzaiKeisuu.*", "係数３", "部材係数(γb)", kSafetyFactor, places::memberFactor),
    all("KouzouKeisuu.*", "係数３", "構造物係数(γi)", kSafetyFactor, places::memberFactor),
    // The fatigue waves: the largest wave on its tab, the further ranks in
    // the grid of the next, of each direction.
    all("NamiHirou(%).Choui", kFatigue, "疲労時の設計潮位(m)", kLevel, places::fatigueOfDirection),
    all("NamiHirou(%).Dai", kFatigue, "底版反力(kN/m2) 静穏時", kLoad, places::fatigueOfDirection),
    all("NamiHirou(%).Shou", kFatigue, "底版反力(kN/m2) 静穏時", kLoad, places::fatigueOfDirection),
    all("NamiHirou(%).Haba", kFatigue, "底版反力(kN/m2) 静穏時 作用幅（m）", kLength,
        places::fatigueOfDirection),
    all("NamiHirou(0).SekisaiShitsu", kFatigue, "積載荷重(kN/m2) 隔室", kLoad,
        places::fatigueSurcharge),
    all("NamiHirou(0).Sekisai", kFatigue, "積載荷重(kN/m2)", kLoad, places::fatigueSurcharge),
    one("NamiHirou(%).Ti(%,%)", 2, 0, kFatigue, "n(単位：1000回)", kCycles, places::fatigueWave),
    // The import of a gravity-type caisson's file without fatigue rows gives
    // the largest wave the height -1: no height given.
    marked(one("NamiHirou(%).Ti(%,%)", 2, 1, kFatigue, "HD最大(m)", kLength, places::fatigueWave),
           -1.0, -1.0),
    position(some("NamiHirou(%).Ti(%,%)", 2, 3, 12, kFatigue, "波力（波の山） 位置(m)", kLevel,
                  places::fatigueWave)),
    some("NamiHirou(%).Ti(%,%)", 2, 14, 23, kFatigue, "波力（波の山） 作用力(kN/m2)", kLoad,
         places::fatigueWave),
    one("NamiHirou(%).Ti(%,%)", 2, NamiHirouTiIchi::Youatsu, kFatigue, "揚圧力(kN/m2) 波の山",
        kLoad, places::fatigueWave),
    some("NamiHirou(%).Ti(%,%)", 2, NamiHirouTiIchi::HanryokuDai, NamiHirouTiIchi::HanryokuShou,
         kFatigue, "底版反力(kN/m2) 波の山", kLoad, places::fatigueWave),
    one("NamiHirou(%).Ti(%,%)", 2, NamiHirouTiIchi::HanryokuHaba, kFatigue,
        "底版反力(kN/m2) 波の山 作用幅（m）", kLength, places::fatigueWave),
    one("NamiHirou(%).Hanryoku(%,%)", 2, NamiHirouHanryokuIchi::Youatsu, kFatigue,
        "揚圧力(kN/m2) 波の谷", kLoad, places::fatigueTrough),
    some("NamiHirou(%).Hanryoku(%,%)", 2, NamiHirouHanryokuIchi::Dai, NamiHirouHanryokuIchi::Shou,
         kFatigue, "底版反力(kN/m2) 波の谷", kLoad, places::fatigueTrough),
    one("NamiHirou(%).Hanryoku(%,%)", 2, NamiHirouHanryokuIchi::Haba, kFatigue,
        "底版反力(kN/m2) 波の谷 作用幅（m）", kLength, places::fatigueTrough),
    // The crack-width and chloride settings.
    all("Enka.K1", "2002年制定詳細設定", "鋼材の表面形状がひび割れに及ぼす影響を表す係数：k1",
        kFactor),
    all("Enka.Dansuu", "2002年制定詳細設定", "引張鋼材の段数：n", kFactor),
    all("Enka.Gcl", "2002年制定詳細設定",
        "鋼材位置における塩化物イオン濃度の設計値Cdのばらつきを考慮した安全係数：γcl",
        kPositiveFactor),
    all("Enka.Clim", "2002年制定詳細設定", "鋼材腐食発生限界濃度：Clim(kg/m3)", kChlorideLimit),
    all("Enka.Nensuu", "2002年制定詳細設定", "設計耐用年数(一般に100年を上限とする)：ｔ(年)",
        kYears),
    all("Enka.Dk", "2002年制定詳細設定",
        "コンクリートの塩化物イオンに対する拡散係数の特性値：Dk(cm2/年)", kDiffusion),
    all("Enka.D0", "2002年制定詳細設定",
        "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数(cm2/年)：D0",
        kDiffusion),
    all("Enka.C0", "2002年制定詳細設定", "コンクリート表面における塩化物イオン濃度：C0(kg/m3)",
        kChloride, places::surfaceChloride),
    all("KaburiKasanSokuhekiSoto", "枠外オプション", "有効かぶり(cm) 側壁外側", kCoverAdditionCm,
        places::coverAddition),
    all("KaburiKasanSokuhekiUchi", "枠外オプション", "有効かぶり(cm) 側壁内側", kCoverAdditionCm,
        places::coverAddition),
    all("KaburiKasanTeibanShita", "枠外オプション", "有効かぶり(cm) 底板下側", kCoverAdditionCm,
        places::coverAddition),
    all("KaburiKasanTeibanUe", "枠外オプション", "有効かぶり(cm) 底板上側", kCoverAdditionCm,
        places::coverAddition),
    readWhere(all("K2Footing", kLimitState, "使用限界－変動荷重の頻度の影響を考慮するための係数k2",
                  kCapacityShare, places::footingK2),
              footingK2Read),
    all("SigmaSlGendo", kLimitState, "使用限界－鉄筋応力度の増加量の制限値(N/mm2)", kSteelStress),
};

// An end of a range as the engineer writes it: in plain decimals, without
// an exponent (0.00001, not 1E-05) and without trailing zeros.
std::string plainNumber(double v) {
    char text[48];
    std::snprintf(text, sizeof text, "%.6f", v);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

bool selects(const ItemBound& b, const DataFileNumber& n) {
    if (b.at < 0) return true;
    return b.at < n.count && n.index[b.at] >= b.first && n.index[b.at] <= b.last;
}

// The entries of the table by the item they bound, built once: the entries
// of each item name in table order, and those of a name ending in '*' apart.
// An item is found by one look-up of its name, not by a comparison of its
// name with every entry (every number item of the data is judged before
// each calculation).
class BoundIndex {
  public:
    BoundIndex() {
        for (const ItemBound& b : kBounds) {
            const std::string_view p = b.pattern;
            if (p.ends_with('*'))
                prefixed_.push_back({p.substr(0, p.size() - 1), &b});
            else
                exact_[p].push_back(&b);
        }
    }
    // The first entry in table order that bounds `n`.
    const ItemBound* find(const DataFileNumber& n) const {
        const std::string_view name = n.pattern;
        const ItemBound* found = nullptr;
        if (const auto it = exact_.find(name); it != exact_.end())
            for (const ItemBound* b : it->second)
                if (selects(*b, n)) {
                    found = b;
                    break;
                }
        // An entry of a name ending in '*' wins only where it stands before.
        for (const auto& [prefix, b] : prefixed_) {
            if (found && b > found) break;
            if (name.starts_with(prefix) && selects(*b, n)) return b;
        }
        return found;
    }

    // The entries that may bound an item of the name `name`, whatever its
    // indices, in table order: those of the name and those of a name ending
    // in '*' that it begins with.
    std::vector<const ItemBound*> candidates(std::string_view name) const {
        std::vector<const ItemBound*> out;
        if (const auto it = exact_.find(name); it != exact_.end()) out = it->second;
        for (const auto& [prefix, b] : prefixed_)
            if (name.starts_with(prefix)) out.push_back(b);
        std::ranges::sort(out);  // the entries stand in one array
        return out;
    }

  private:
    std::unordered_map<std::string_view, std::vector<const ItemBound*>> exact_;
    std::vector<std::pair<std::string_view, const ItemBound*>> prefixed_;  // the name before '*'
};

const BoundIndex& boundIndex() {
    static const BoundIndex index;
    return index;
}

BoundVerdict verdictOf(const ItemBound* b, double value) {
    if (!b) return BoundVerdict::BeyondMagnitude;
    if (value >= b->markFrom && value <= b->markTo) return BoundVerdict::Within;
    const double v = value * b->scale;
    if (!(std::fabs(v) <= b->largest)) return BoundVerdict::BeyondMagnitude;
    const bool below = b->leastExcluded ? v <= b->least : v < b->least;
    return below ? BoundVerdict::BelowLeast : BoundVerdict::Within;
}

BoxName boxOfEntry(const ItemBound& b, const DesignData& d, const DataFileNumber& n) {
    if (b.place) return b.place(d, n);
    return {b.page, b.caption};
}

// The refusal of the value of `n` outside range `b`, naming `box`.
std::string messageOf(const ItemBound& b, const BoxName& box, const DataFileNumber& n) {
    // The side of the range the value lies on: above its largest value, or
    // below its least (a level or load below its negative largest magnitude
    // too).
    const double v = n.value * b.scale;
    const char* what = std::isnan(v)   ? "が数値ではありません"
                       : v > b.largest ? "が大きすぎます"
                                       : "が小さすぎます";
    return box.page + "の" + box.words + what + "（" + rangeText(b) + "）！";
}
std::string messageOf(const ItemBound& b, const DesignData& d, const DataFileNumber& n) {
    return messageOf(b, boxOfEntry(b, d, n), n);
}

}  // namespace

std::span<const ItemBound> itemBounds() { return kBounds; }

const ItemBound* boundOf(const DataFileNumber& n) { return boundIndex().find(n); }

DataFileNumber itemNumber(const char* pattern, std::initializer_list<int> indexes, double value) {
    DataFileNumber n{pattern, int(indexes.size()), {0, 0, 0, 0}, value};
    int k = 0;
    for (const int i : indexes) n.index[k++] = i;
    return n;
}

BoxName boxOf(const DesignData& d, const DataFileNumber& n) {
    const ItemBound* b = boundOf(n);
    return b ? boxOfEntry(*b, d, n) : BoxName{"", n.name()};
}

std::string boxNameOf(const DesignData& d, const DataFileNumber& n) {
    const BoxName box = boxOf(d, n);
    return box.page.empty() ? box.words : box.page + "の" + box.words;
}

std::string rangeText(const ItemBound& b) {
    const std::string note = b.rangeNote ? std::string("、") + b.rangeNote : "";
    if (b.least < 0) return "±" + plainNumber(b.largest) + b.unit + "以内" + note;
    if (b.leastExcluded)
        return plainNumber(b.least) + "より大きく" + plainNumber(b.largest) + b.unit + "以下" +
               note;
    return plainNumber(b.least) + "～" + plainNumber(b.largest) + b.unit + note;
}

BoundVerdict judgeBound(const DataFileNumber& n) { return verdictOf(boundOf(n), n.value); }

std::optional<std::string> beyondItsBound(const DesignData& d, const DataFileNumber& n) {
    const ItemBound* b = boundOf(n);
    if (!b) return "データ項目 " + n.name() + " の範囲が定められていません！";
    if (verdictOf(b, n.value) == BoundVerdict::Within) return std::nullopt;
    return messageOf(*b, d, n);
}

namespace {

// Whether the calculation of `d` reads the item of entry `b`: the
// limit-state method's materials and factors only under that method, its
// allowable stresses only under the other, the chloride settings only with
// the chloride check, and an item of a member or setting only where the
// caisson has it (`ItemBound::read`).
bool readByTheCalculation(const ItemBound& b, const DesignData& d) {
    if (b.read) return b.read(d);
    const std::string_view page = b.page;
    if (page == kLimitState || page == "係数１" || page == "係数２" || page == "係数３")
        return limitState(d);
    if (page == "許容") return !limitState(d);
    if (page == "2002年制定詳細設定")
        return limitState(d) && d.EnkabutsuKentouSw == EnkabutsuKbn::Ari;
    return true;
}

// A value of 0 or more below its range that the calculation never reads (an
// allowable-stress caisson whose limit-state factors hold 0, the footing
// width of a caisson without a footing) stops nothing, and its box may stand
// on a page the method does not show; a negative one is no quantity at all
// and is refused whatever reads it.
bool belowLeastRefused(const ItemBound& b, const DesignData& d, double value) {
    return value < 0 || readByTheCalculation(b, d);
}

}  // namespace

ItemsOutsideTheirRanges firstNumbersOutsideTheirRanges(const DesignData& d) {
    ItemsOutsideTheirRanges first;
    // The items of one name follow one another in the file: the entries that
    // may bound them are looked up once for the run of them.
    const char* name = nullptr;
    std::vector<const ItemBound*> candidates;
    ForEachDataFileNumber(d, [&](const DataFileNumber& n) {
        if (first.beyondMagnitude) return;
        if (n.pattern != name) {
            name = n.pattern;
            candidates = boundIndex().candidates(name);
        }
        const auto selecting =
            std::ranges::find_if(candidates, [&n](const ItemBound* b) { return selects(*b, n); });
        const ItemBound* b = selecting == candidates.end() ? nullptr : *selecting;
        switch (verdictOf(b, n.value)) {
            case BoundVerdict::Within: return;
            case BoundVerdict::BeyondMagnitude:
                first.beyondMagnitude = beyondItsBound(d, n);
                return;
            case BoundVerdict::BelowLeast:
                if (!first.belowLeast && belowLeastRefused(*b, d, n.value))
                    first.belowLeast = messageOf(*b, d, n);
                return;
        }
    });
    return first;
}

bool refusedByTheCalculation(const DesignData& d, const DataFileNumber& n) {
    switch (judgeBound(n)) {
        case BoundVerdict::Within: return false;
        case BoundVerdict::BeyondMagnitude: return true;
        case BoundVerdict::BelowLeast: return belowLeastRefused(*boundOf(n), d, n.value);
    }
    return true;
}

namespace {

// The number item of the data file held at `item` of `d`, if it is one.
std::optional<DataFileNumber> numberAt(const DesignData& d, const double& item) {
    std::optional<DataFileNumber> held;
    ForEachDataFileNumber(const_cast<DesignData&>(d), [&](const DataFileNumber& n, double& at) {
        if (!held && &at == &item) held = n;
    });
    return held;
}

}  // namespace

std::optional<std::string> refusedAsTyped(const DesignData& d, const double& item, double typed,
                                          double kept) {
    const std::optional<DataFileNumber> held = numberAt(d, item);
    const ItemBound* b = held ? boundOf(*held) : nullptr;
    if (!b) return std::nullopt;
    DataFileNumber typedNumber = *held, keptNumber = *held;
    typedNumber.value = typed / b->scale;
    keptNumber.value = kept / b->scale;
    if (!refusedByTheCalculation(d, typedNumber) || refusedByTheCalculation(d, keptNumber))
        return std::nullopt;
    return messageOf(*b, d, typedNumber);
}

std::optional<std::string> refusedInDialog(const DesignData& d, const double& item, double value,
                                           bool taken, const std::string& page) {
    const std::optional<DataFileNumber> held = numberAt(d, item);
    const ItemBound* b = held ? boundOf(*held) : nullptr;
    if (!b) return std::nullopt;
    DataFileNumber n = *held;
    n.value = value / b->scale;
    switch (verdictOf(b, n.value)) {
        case BoundVerdict::Within: return std::nullopt;
        case BoundVerdict::BeyondMagnitude: break;
        case BoundVerdict::BelowLeast:
            if (n.value >= 0 && !taken) return std::nullopt;
            break;
    }
    BoxName box = boxOfEntry(*b, d, n);
    box.page = page;
    return messageOf(*b, box, n);
}

}  // namespace zuv::data
