#include "data/item_bounds.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/codes.h"
#include "platform/vb_number.h"

namespace zuv::data {

namespace {

// The kinds of quantity an item holds, each with its range in the unit of
// its box. The rule of each kind is said here and nowhere else; the entries
// of the table below only name the kind of their box.
struct Kind {
    double least, largest;
    const char* unit;
    double scale = 1.0;  // the box's unit per unit of the data model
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
// A length (m): a room, a wall, slab, fill, lid or footing thickness, a
// footing's width, heights and haunch, the draught, a wave height, the width
// a reaction acts over. No room, wall, slab, footing or wave is longer, and
// none is negative: 0 is a member, case or state that is not there (no
// floating state, a reaction case removed, a footing tip of no height),
// which the numbered checks refuse where a member must be.
constexpr Kind kLength{0.0, 100.0, "m"};
// A cover entered in cm and held in m, and an addition to the effective
// cover entered and held in cm: a length, as the member it lies in.
constexpr Kind kCoverCm{0.0, 10000.0, "cm", 100.0};
constexpr Kind kCoverAdditionCm{0.0, 10000.0, "cm"};
// A load (kN/m2): a surcharge, a wave or earth pressure, a bottom reaction,
// an uplift, an added self-weight. It keeps the sign the engineer enters
// (the derivations take its direction from it), and its magnitude stays
// within ten times the bearing capacity of any rubble mound: 10 000 kN/m2
// on a footing made its load figure overflow the drawing's range.
constexpr Kind kLoad{-5000.0, 5000.0, "kN/m2"};
// A unit weight (kN/m3): steel weighs 77; a material weighs nothing or more.
constexpr Kind kUnitWeight{0.0, 100.0, "kN/m3"};
// A strength, allowable stress or stress limit of steel and of concrete
// (N/mm2), and a Young's modulus (kN/mm2; steel has 200): none is negative.
constexpr Kind kSteelStress{0.0, 2000.0, "N/mm2"};
constexpr Kind kConcreteStress{0.0, 200.0, "N/mm2"};
constexpr Kind kModulus{0.0, 1000.0, "kN/mm2"};
// A factor, coefficient or ratio without unit: the safety factors, the
// earth pressure coefficient at rest, the design seismic coefficient, the
// crack-width constants and strains, k1, k2 and the number of bar layers.
// A negative one turns a load or a resistance round; 0 is accepted here and
// refused by the numbered checks where the method divides by it.
constexpr Kind kFactor{0.0, 10.0, ""};
// The chloride settings: a concentration (kg/m3), a service life (years), a
// diffusion coefficient (cm2/year); none is negative.
constexpr Kind kChloride{0.0, 1000.0, "kg/m3"};
constexpr Kind kYears{0.0, 1000.0, "年"};
constexpr Kind kDiffusion{0.0, 10000.0, "cm2/年"};
// The cycles of a fatigue wave rank, in thousands: up to 10^9 waves; a rank
// without waves (an empty rank) holds 0.
constexpr Kind kCycles{0.0, 1e6, "千回"};
// The check threshold, entered in % and held as a ratio (a file's ratio
// below 0.01 is read as 1, as 100 %).
constexpr Kind kPercent{0.0, 100.0, "%", 100.0};

// The box of one index value `k` of the item's index `at`.
constexpr ItemBound one(const char* pattern, int at, int k, const char* caption, Kind kind) {
    return ItemBound{pattern, at, k, k, caption, kind.least, kind.largest, kind.unit, kind.scale};
}
// The boxes of index values `first` to `last` of the item's index `at`.
constexpr ItemBound some(const char* pattern, int at, int first, int last, const char* caption,
                         Kind kind) {
    return ItemBound{pattern,    at,           first,     last,      caption,
                     kind.least, kind.largest, kind.unit, kind.scale};
}
// Every index of an item in one box group.
constexpr ItemBound all(const char* pattern, const char* caption, Kind kind) {
    return some(pattern, -1, 0, 0, caption, kind);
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

// The unit weight of a material (the page's box of it).
constexpr ItemBound weight(int k, const char* caption) {
    return one("KihonJouken.TaniJuuryou", 0, k, caption, kUnitWeight);
}

const ItemBound kBounds[] = {
    all("SikiiTi", "しきい値(%)", kPercent),
    all("K2Ti", "ひび割れ幅の算定式中のK2", kFactor),
    // Levels and lengths of the body.
    one("Hyoukou", 0, HyoukouIchi::Tenba, "天端高", kLevel),
    one("Hyoukou", 0, HyoukouIchi::Joutan, "ｹｰｿﾝ上端", kLevel),
    one("Hyoukou", 0, HyoukouIchi::Katan, "ｹｰｿﾝ下端", kLevel),
    one("Hyoukou", 0, HyoukouIchi::RWL, "R.W.L(m) 完成後底版の設計水位", kLevel),
    one("Hyoukou", 0, HyoukouIchi::NiniChoui, "任意潮位(m)", kLevel),
    one("Hyoukou", 0, HyoukouIchi::HWL, "H.W.L(m) 完成後底版の設計水位", kLevel),
    one("Hyoukou", 0, HyoukouIchi::LWL, "L.W.L(m) 完成後側壁の設計水位", kLevel),
    one("Hyoukou", 0, HyoukouIchi::NaibuSuii, "完成後の内部水位(m)", kLevel),
    // The draught is a depth below the water, 0 for no floating state.
    one("Hyoukou", 0, HyoukouIchi::Kissui, "喫水(m)", kLength),
    one("Sunpou", 0, SunpouIchi::HashiHeiko, "端室(m) 法線平行方向", kLength),
    one("Sunpou", 0, SunpouIchi::HashiChokkaku, "端室(m) 法線直角方向", kLength),
    one("Sunpou", 0, SunpouIchi::NakaHeiko, "中央室(m) 法線平行方向", kLength),
    one("Sunpou", 0, SunpouIchi::NakaChokkaku, "中央室(m) 法線直角方向", kLength),
    one("Sunpou", 0, SunpouIchi::Hanchi, "ﾊﾝﾁ長さ(m)", kLength),
    one("Sunpou", 0, SunpouIchi::Kakuheki, "隔壁厚(m)", kLength),
    one("Sunpou", 0, SunpouIchi::Teiban, "厚さ(m) 底版", kLength),
    one("Sunpou", 0, SunpouIchi::KaburiSotoSokuheki, "かぶり(純かぶり)(cm) 側壁外側", kCoverCm),
    one("Sunpou", 0, SunpouIchi::KaburiUchiSokuheki, "かぶり(純かぶり)(cm) 側壁内側", kCoverCm),
    one("Sunpou", 0, SunpouIchi::KaburiShitaTeiban, "かぶり(純かぶり)(cm) 底版下側", kCoverCm),
    one("Sunpou", 0, SunpouIchi::KaburiUeTeiban, "かぶり(純かぶり)(cm) 底版上側", kCoverCm),
    one("Sunpou", 0, SunpouIchi::Chuuzume, "厚さ(m) 中詰砂", kLength),
    one("Sunpou", 0, SunpouIchi::Futa, "厚さ(m) ふた", kLength),
    one("Sunpou", 0, SunpouIchi::Ballast1, "厚さ(m) ﾊﾞﾗｽﾄ材１", kLength),
    one("Sunpou", 0, SunpouIchi::Mat, "厚さ(m) 摩擦増大マット", kLength),
    one("Sunpou", 0, SunpouIchi::Ballast2, "厚さ(m) ﾊﾞﾗｽﾄ材２", kLength),
    all("HekiAtsu.Zenpeki", "前壁厚(m)", kLength),
    all("HekiAtsu.Kouheki", "後壁厚(m)", kLength),
    all("HekiAtsu.Sokuheki", "側壁厚(m)", kLength),
    all("FootingData(0).Haba(2)", "フーチング 幅(m)", kLength),
    all("FootingData(0).SakiTaka(2)", "フーチング 先端高(m)", kLength),
    all("FootingData(0).NekoneTaka(2)", "フーチング 付根高(m)", kLength),
    all("FootingData(0).KaburiShita", "かぶり(純かぶり)(cm) ﾌｰﾁﾝｸﾞ下側", kCoverCm),
    all("FootingData(0).KaburiUe", "かぶり(純かぶり)(cm) ﾌｰﾁﾝｸﾞ上側", kCoverCm),
    all("FootingData(0).Hanchi(2)", "フーチング ﾌｰﾁﾝｸﾞﾊﾝﾁ(m)", kLength),
    // Loads.
    all("FootingSekisai", "積載荷重(kN/m2) フーチング", kLoad),
    all("ChuuzumeSeishiDoatsuKeisuu", "中詰静止土圧係数", kFactor),
    weight(TaniJuuryouIchi::Konkuriito, "単位体積重量(kN/m3) 鉄筋コンクリート"),
    weight(TaniJuuryouIchi::Futa, "単位体積重量(kN/m3) ふた"),
    weight(TaniJuuryouIchi::ChuuzumeKuuchuu, "単位体積重量(kN/m3) 中詰砂（空中）"),
    weight(TaniJuuryouIchi::ChuuzumeSuichuu, "単位体積重量(kN/m3) 中詰砂（水中）"),
    weight(TaniJuuryouIchi::Kaisui, "単位体積重量(kN/m3) 海水"),
    weight(TaniJuuryouIchi::Ballast1Fuyuu, "単位体積重量(kN/m3) ﾊﾞﾗｽﾄ材１(浮遊時)"),
    weight(TaniJuuryouIchi::Ballast1, "単位体積重量(kN/m3) ﾊﾞﾗｽﾄ材１(完成後)"),
    weight(TaniJuuryouIchi::Mat, "単位体積重量(kN/m3) 摩擦増大マット"),
    weight(TaniJuuryouIchi::Ballast2Fuyuu, "単位体積重量(kN/m3) ﾊﾞﾗｽﾄ材２(浮遊時)"),
    weight(TaniJuuryouIchi::Ballast2, "単位体積重量(kN/m3) ﾊﾞﾗｽﾄ材２(完成後)"),
    all("JousaiSokuheki*", "上載荷重(kN/m2) 詳細 側壁", kLoad),
    all("JousaiTeiban*", "上載荷重(kN/m2) 詳細 底版", kLoad),
    all("KihonJouken.SekisaiKajuu", "積載荷重(kN/m2) 隔室", kLoad),
    all("TsuikaJijuu", "隔室自重に追加する荷重(kN/m2) 作用荷重", kLoad),
    all("SekkeiHakou", "設計波高HD(H1/3 or Hmax)(m)", kLength),
    all("SekkeiHakouNaibu", "設計波高HD(m)－側壁の内部水圧計算にのみ使用", kLength),
    all("HaatsuBunpu(%,%).Atsu(%)", "波圧強度詳細 作用力(kN/m2)", kLoad),
    position(all("HaatsuBunpu(%,%).Ichi(%)", "波圧強度詳細 位置(m)", kLevel)),
    all("DoatsuBunpu(%).Atsu(%)", "土圧強度詳細 作用力(kN/m2)", kLoad),
    position(all("DoatsuBunpu(%).Ichi(%)", "土圧強度詳細 位置(m)", kLevel)),
    all("HanryokuData(%,%).Haba", "底版反力 作用幅（m）", kLength),
    all("HanryokuData(%,%).Dai", "底版反力（kN/m2）", kLoad),
    all("HanryokuData(%,%).Shou", "底版反力（kN/m2）", kLoad),
    all("Youatsu", "揚圧力(kN/m2)", kLoad),
    all("Youatsu2", "揚圧力(kN/m2)", kLoad),
    all("DousuiatsuJibanTaka", "水深Hにおける地盤高(m)", kLevel),
    // The design seismic coefficient k: 0 checks no dynamic water pressure.
    all("SekkeiShindo", "設計震度 k", kFactor),
    all("DousuiatsuJougen", "動水圧－作用範囲 上限高", kUpperLimitLevel),
    // Materials and factors.
    one("KihonJouken.KyoyouOuryoku", 0, 1, "許容応力度(N/mm2) 鉄筋(σsa)", kSteelStress),
    one("KihonJouken.KyoyouOuryoku", 0, 2, "許容応力度(N/mm2) ｺﾝｸﾘｰﾄ(σca)", kConcreteStress),
    one("KihonJouken.KyoyouOuryoku", 0, 3, "許容応力度(N/mm2) せん断(τa)", kConcreteStress),
    all("Fyk", "鉄筋の引張降伏強度 f'yk(N/mm2)", kSteelStress),
    all("Fuk", "鉄筋の引張強度 fuk(N/mm2)", kSteelStress),
    all("Fck", "ｺﾝｸﾘｰﾄの圧縮降伏強度 f'ck(N/mm2)", kConcreteStress),
    all("WlimKeisuuSoto", "下(外)筋の許容ひび割れ幅Wlimの係数", kFactor),
    all("WlimKeisuuUchi", "上(内)筋の許容ひび割れ幅Wlimの係数", kFactor),
    // The strain εφ widens the crack by shrinkage and creep.
    all("Eps*", "コンクリートの収縮およびクリープ等によるひび割れ幅の増加を考慮するための数値εφ",
        kFactor),
    all("Es", "ヤング係数(kN/mm2) Es：鉄筋", kModulus),
    all("Ec", "ヤング係数(kN/mm2) Ec：ｺﾝｸﾘｰﾄ", kModulus),
    all("AnzenKeisuuK.*", "安全係数 荷重係数(γｆ)－係船岸（係数１）", kFactor),
    all("AnzenKeisuuB.*", "安全係数 荷重係数(γｆ)－防波堤（係数２）", kFactor),
    all("ZairyouKeisuu.*", "安全係数 構造物係数・部材係数・材料係数（係数３）", kFactor),
    all("BuzaiKeisuu.*", "安全係数 構造物係数・部材係数・材料係数（係数３）", kFactor),
    all("KouzouKeisuu.*", "安全係数 構造物係数・部材係数・材料係数（係数３）", kFactor),
    // The fatigue waves.
    all("NamiHirou(%).Choui", "疲労限界 疲労時の設計潮位(m)", kLevel),
    all("NamiHirou(%).Dai", "疲労限界 底版反力(kN/m2) 静穏時", kLoad),
    all("NamiHirou(%).Shou", "疲労限界 底版反力(kN/m2) 静穏時", kLoad),
    all("NamiHirou(%).Haba", "疲労限界 底版反力 作用幅（m） 静穏時", kLength),
    all("NamiHirou(0).SekisaiShitsu", "疲労限界 積載荷重(kN/m2) 隔室", kLoad),
    all("NamiHirou(0).Sekisai", "疲労限界 積載荷重(kN/m2) フーチング", kLoad),
    one("NamiHirou(%).Ti(%,%)", 2, 0, "疲労限界 n(単位：1000回)", kCycles),
    // The import of a gravity-type caisson's file without fatigue rows gives
    // the largest wave the height -1: no height given.
    marked(one("NamiHirou(%).Ti(%,%)", 2, 1, "疲労限界 HD(m)", kLength), -1.0, -1.0),
    position(some("NamiHirou(%).Ti(%,%)", 2, 3, 12, "疲労限界 波力（波の山） 位置(m)", kLevel)),
    some("NamiHirou(%).Ti(%,%)", 2, 14, 23, "疲労限界 波力（波の山） 作用力(kN/m2)", kLoad),
    one("NamiHirou(%).Ti(%,%)", 2, NamiHirouTiIchi::Youatsu, "疲労限界 揚圧力(kN/m2) 波の山",
        kLoad),
    some("NamiHirou(%).Ti(%,%)", 2, NamiHirouTiIchi::HanryokuDai, NamiHirouTiIchi::HanryokuShou,
         "疲労限界 底版反力(kN/m2) 波の山", kLoad),
    one("NamiHirou(%).Ti(%,%)", 2, NamiHirouTiIchi::HanryokuHaba,
        "疲労限界 底版反力 作用幅（m） 波の山", kLength),
    one("NamiHirou(%).Hanryoku(%,%)", 2, NamiHirouHanryokuIchi::Youatsu,
        "疲労限界 揚圧力(kN/m2) 波の谷", kLoad),
    some("NamiHirou(%).Hanryoku(%,%)", 2, NamiHirouHanryokuIchi::Dai, NamiHirouHanryokuIchi::Shou,
         "疲労限界 底版反力(kN/m2) 波の谷", kLoad),
    one("NamiHirou(%).Hanryoku(%,%)", 2, NamiHirouHanryokuIchi::Haba,
        "疲労限界 底版反力 作用幅（m） 波の谷", kLength),
    // The crack-width and chloride settings.
    all("Enka.K1", "鋼材の表面形状がひび割れに及ぼす影響を表す係数：k1", kFactor),
    all("Enka.Dansuu", "引張鋼材の段数：n", kFactor),
    all("Enka.Gcl", "安全係数γcl", kFactor),
    all("Enka.Clim", "鋼材腐食発生限界濃度：Clim(kg/m3)", kChloride),
    all("Enka.Nensuu", "設計耐用年数T", kYears),
    all("Enka.Dk", "コンクリートの塩化物イオンに対する拡散係数の特性値：Dk(cm2/年)", kDiffusion),
    all("Enka.D0", "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数(cm2/年)：D0",
        kDiffusion),
    all("Enka.C0", "コンクリート表面における塩化物イオン濃度：C0(kg/m3)", kChloride),
    all("KaburiKasanSokuhekiSoto", "有効かぶり(cm) 側壁外側", kCoverAdditionCm),
    all("KaburiKasanSokuhekiUchi", "有効かぶり(cm) 側壁内側", kCoverAdditionCm),
    all("KaburiKasanTeibanShita", "有効かぶり(cm) 底板下側", kCoverAdditionCm),
    all("KaburiKasanTeibanUe", "有効かぶり(cm) 底板上側", kCoverAdditionCm),
    all("K2Footing", "使用限界－変動荷重の頻度の影響を考慮するための係数k2", kFactor),
    all("SigmaSlGendo", "使用限界－鉄筋応力度の増加量の制限値(N/mm2)", kSteelStress),
};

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
    return v < b->least ? BoundVerdict::Negative : BoundVerdict::Within;
}

std::string boxOf(const ItemBound& b, const DataFileNumber& n) {
    // A box of a group (a table, a row of points, a rank of the fatigue
    // waves, the factors of a safety-factor table) is told by the item as
    // the data file names it too.
    const bool group = n.count > (b.at < 0 ? 0 : 1) || b.first != b.last ||
                       std::string_view(b.pattern).ends_with('*');
    return std::string(b.caption) + (group ? "（" + n.name() + "）" : "");
}

std::string messageOf(const ItemBound& b, const DataFileNumber& n) {
    const std::string box = boxOf(b, n);
    const double v = n.value * b.scale;
    const char* what = std::isnan(v)                 ? "が数値ではありません"
                       : v < b.least && b.least >= 0 ? "が小さすぎます"
                                                     : "が大きすぎます";
    return box + what + "（" + rangeText(b) + "）！";
}

}  // namespace

std::span<const ItemBound> itemBounds() { return kBounds; }

const ItemBound* boundOf(const DataFileNumber& n) { return boundIndex().find(n); }

std::string boxNameOf(const DataFileNumber& n) {
    const ItemBound* b = boundOf(n);
    return b ? boxOf(*b, n) : n.name();
}

std::string rangeText(const ItemBound& b) {
    if (b.least < 0) return "±" + generalNumber(b.largest) + b.unit + "以内";
    return generalNumber(b.least) + "～" + generalNumber(b.largest) + b.unit;
}

BoundVerdict judgeBound(const DataFileNumber& n) { return verdictOf(boundOf(n), n.value); }

std::optional<std::string> beyondItsBound(const DataFileNumber& n) {
    const ItemBound* b = boundOf(n);
    if (!b) return "データ項目 " + n.name() + " の範囲が定められていません！";
    if (verdictOf(b, n.value) == BoundVerdict::Within) return std::nullopt;
    return messageOf(*b, n);
}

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
            case BoundVerdict::BeyondMagnitude: first.beyondMagnitude = beyondItsBound(n); return;
            case BoundVerdict::Negative:
                if (!first.negative) first.negative = messageOf(*b, n);
                return;
        }
    });
    return first;
}

}  // namespace zuv::data
