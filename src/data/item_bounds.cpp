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

// A material strength or allowable stress of steel, and of concrete (N/mm2).
constexpr double kLargestSteelStress = 2000.0;
constexpr double kLargestConcreteStress = 200.0;
// A Young's modulus (kN/mm2): steel has 200.
constexpr double kLargestModulus = 1000.0;
// A unit weight (kN/m3): steel weighs 77.
constexpr double kLargestUnitWeight = 100.0;
// A factor, coefficient or ratio without unit: safety factors, earth
// pressure and seismic coefficients, crack-width constants.
constexpr double kLargestFactor = 10.0;
// A chloride concentration (kg/m3), a service life (years), a diffusion
// coefficient (cm2/year).
constexpr double kLargestChloride = 1000.0;
constexpr double kLargestYears = 1000.0;
constexpr double kLargestDiffusion = 10000.0;
// The cycles of a fatigue wave rank, in thousands: 10^9 waves.
constexpr double kLargestCycles = 1e6;
// A cover or a cover addition entered in cm.
constexpr double kLargestCoverCm = kLargestLength * 100.0;

constexpr const char* kM = "m";
constexpr const char* kCm = "cm";
constexpr const char* kLoad = "kN/m2";
constexpr const char* kNmm2 = "N/mm2";
constexpr const char* kNone = "";

// The entry of one box: the index `at` of the item is `k`.
constexpr ItemBound one(const char* pattern, int at, int k, const char* caption, double largest,
                        const char* unit, double scale = 1.0) {
    return ItemBound{pattern, at, k, k, caption, largest, unit, scale, false};
}
// Every index of an item in one box group.
constexpr ItemBound all(const char* pattern, const char* caption, double largest, const char* unit,
                        double scale = 1.0) {
    return ItemBound{pattern, -1, 0, 0, caption, largest, unit, scale, false};
}

// The unit weight of a material (the page's box of it).
constexpr ItemBound weight(int k, const char* caption) {
    return one("KihonJouken.TaniJuuryou", 0, k, caption, kLargestUnitWeight, "kN/m3");
}

const ItemBound kBounds[] = {
    all("SikiiTi", "しきい値(%)", 100.0, "%", 100.0),
    all("K2Ti", "ひび割れ幅の算定式中のK2", kLargestFactor, kNone),
    // Levels and lengths of the body.
    one("Hyoukou", 0, HyoukouIchi::Tenba, "天端高", kLargestLevel, kM),
    one("Hyoukou", 0, HyoukouIchi::Joutan, "ｹｰｿﾝ上端", kLargestLevel, kM),
    one("Hyoukou", 0, HyoukouIchi::Katan, "ｹｰｿﾝ下端", kLargestLevel, kM),
    one("Hyoukou", 0, HyoukouIchi::RWL, "R.W.L(m) 完成後底版の設計水位", kLargestLevel, kM),
    one("Hyoukou", 0, HyoukouIchi::NiniChoui, "任意潮位(m)", kLargestLevel, kM),
    one("Hyoukou", 0, HyoukouIchi::HWL, "H.W.L(m) 完成後底版の設計水位", kLargestLevel, kM),
    one("Hyoukou", 0, HyoukouIchi::LWL, "L.W.L(m) 完成後側壁の設計水位", kLargestLevel, kM),
    one("Hyoukou", 0, HyoukouIchi::NaibuSuii, "完成後の内部水位(m)", kLargestLevel, kM),
    one("Hyoukou", 0, HyoukouIchi::Kissui, "喫水(m)", kLargestLength, kM),
    one("Sunpou", 0, SunpouIchi::HashiHeiko, "端室(m) 法線平行方向", kLargestLength, kM),
    one("Sunpou", 0, SunpouIchi::HashiChokkaku, "端室(m) 法線直角方向", kLargestLength, kM),
    one("Sunpou", 0, SunpouIchi::NakaHeiko, "中央室(m) 法線平行方向", kLargestLength, kM),
    one("Sunpou", 0, SunpouIchi::NakaChokkaku, "中央室(m) 法線直角方向", kLargestLength, kM),
    one("Sunpou", 0, SunpouIchi::Hanchi, "ﾊﾝﾁ長さ(m)", kLargestLength, kM),
    one("Sunpou", 0, SunpouIchi::Kakuheki, "隔壁厚(m)", kLargestLength, kM),
    one("Sunpou", 0, SunpouIchi::Teiban, "厚さ(m) 底版", kLargestLength, kM),
    one("Sunpou", 0, SunpouIchi::KaburiSotoSokuheki, "かぶり(純かぶり)(cm) 側壁外側",
        kLargestCoverCm, kCm, 100.0),
    one("Sunpou", 0, SunpouIchi::KaburiUchiSokuheki, "かぶり(純かぶり)(cm) 側壁内側",
        kLargestCoverCm, kCm, 100.0),
    one("Sunpou", 0, SunpouIchi::KaburiShitaTeiban, "かぶり(純かぶり)(cm) 底版下側",
        kLargestCoverCm, kCm, 100.0),
    one("Sunpou", 0, SunpouIchi::KaburiUeTeiban, "かぶり(純かぶり)(cm) 底版上側", kLargestCoverCm,
        kCm, 100.0),
    one("Sunpou", 0, SunpouIchi::Chuuzume, "厚さ(m) 中詰砂", kLargestLength, kM),
    one("Sunpou", 0, SunpouIchi::Futa, "厚さ(m) ふた", kLargestLength, kM),
    one("Sunpou", 0, SunpouIchi::Ballast1, "厚さ(m) ﾊﾞﾗｽﾄ材１", kLargestLength, kM),
    one("Sunpou", 0, SunpouIchi::Mat, "厚さ(m) 摩擦増大マット", kLargestLength, kM),
    one("Sunpou", 0, SunpouIchi::Ballast2, "厚さ(m) ﾊﾞﾗｽﾄ材２", kLargestLength, kM),
    all("HekiAtsu.Zenpeki", "前壁厚(m)", kLargestLength, kM),
    all("HekiAtsu.Kouheki", "後壁厚(m)", kLargestLength, kM),
    all("HekiAtsu.Sokuheki", "側壁厚(m)", kLargestLength, kM),
    all("FootingData(0).Haba(2)", "フーチング 幅(m)", kLargestLength, kM),
    all("FootingData(0).SakiTaka(2)", "フーチング 先端高(m)", kLargestLength, kM),
    all("FootingData(0).NekoneTaka(2)", "フーチング 付根高(m)", kLargestLength, kM),
    all("FootingData(0).KaburiShita", "かぶり(純かぶり)(cm) ﾌｰﾁﾝｸﾞ下側", kLargestCoverCm, kCm,
        100.0),
    all("FootingData(0).KaburiUe", "かぶり(純かぶり)(cm) ﾌｰﾁﾝｸﾞ上側", kLargestCoverCm, kCm, 100.0),
    all("FootingData(0).Hanchi(2)", "フーチング ﾌｰﾁﾝｸﾞﾊﾝﾁ(m)", kLargestLength, kM),
    // Loads.
    all("FootingSekisai", "積載荷重(kN/m2) フーチング", kLargestLoad, kLoad),
    all("ChuuzumeSeishiDoatsuKeisuu", "中詰静止土圧係数", kLargestFactor, kNone),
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
    all("JousaiSokuheki*", "上載荷重(kN/m2) 詳細 側壁", kLargestLoad, kLoad),
    all("JousaiTeiban*", "上載荷重(kN/m2) 詳細 底版", kLargestLoad, kLoad),
    all("KihonJouken.SekisaiKajuu", "積載荷重(kN/m2) 隔室", kLargestLoad, kLoad),
    all("TsuikaJijuu", "隔室自重に追加する荷重(kN/m2) 作用荷重", kLargestLoad, kLoad),
    all("SekkeiHakou", "設計波高HD(H1/3 or Hmax)(m)", kLargestLength, kM),
    all("SekkeiHakouNaibu", "設計波高HD(m)－側壁の内部水圧計算にのみ使用", kLargestLength, kM),
    all("HaatsuBunpu(%,%).Atsu(%)", "波圧強度詳細 作用力(kN/m2)", kLargestLoad, kLoad),
    {"HaatsuBunpu(%,%).Ichi(%)", -1, 0, 0, "波圧強度詳細 位置(m)", kLargestLevel, kM, 1.0, true},
    all("DoatsuBunpu(%).Atsu(%)", "土圧強度詳細 作用力(kN/m2)", kLargestLoad, kLoad),
    {"DoatsuBunpu(%).Ichi(%)", -1, 0, 0, "土圧強度詳細 位置(m)", kLargestLevel, kM, 1.0, true},
    all("HanryokuData(%,%).Haba", "底版反力 作用幅（m）", kLargestLength, kM),
    all("HanryokuData(%,%).Dai", "底版反力（kN/m2）", kLargestLoad, kLoad),
    all("HanryokuData(%,%).Shou", "底版反力（kN/m2）", kLargestLoad, kLoad),
    all("Youatsu", "揚圧力(kN/m2)", kLargestLoad, kLoad),
    all("Youatsu2", "揚圧力(kN/m2)", kLargestLoad, kLoad),
    all("DousuiatsuJibanTaka", "水深Hにおける地盤高(m)", kLargestLevel, kM),
    all("SekkeiShindo", "設計震度 k", kLargestFactor, kNone),
    // A file of a version before the upper limit existed holds 999.999 there,
    // a limit above any caisson: no limit.
    all("DousuiatsuJougen", "動水圧－作用範囲 上限高", 1000.0, kM),
    // Materials and factors.
    one("KihonJouken.KyoyouOuryoku", 0, 1, "許容応力度(N/mm2) 鉄筋(σsa)", kLargestSteelStress,
        kNmm2),
    one("KihonJouken.KyoyouOuryoku", 0, 2, "許容応力度(N/mm2) ｺﾝｸﾘｰﾄ(σca)", kLargestConcreteStress,
        kNmm2),
    one("KihonJouken.KyoyouOuryoku", 0, 3, "許容応力度(N/mm2) せん断(τa)", kLargestConcreteStress,
        kNmm2),
    all("Fyk", "鉄筋の引張降伏強度 f'yk(N/mm2)", kLargestSteelStress, kNmm2),
    all("Fuk", "鉄筋の引張強度 fuk(N/mm2)", kLargestSteelStress, kNmm2),
    all("Fck", "ｺﾝｸﾘｰﾄの圧縮降伏強度 f'ck(N/mm2)", kLargestConcreteStress, kNmm2),
    all("WlimKeisuuSoto", "下(外)筋の許容ひび割れ幅Wlimの係数", kLargestFactor, kNone),
    all("WlimKeisuuUchi", "上(内)筋の許容ひび割れ幅Wlimの係数", kLargestFactor, kNone),
    all("Eps*", "コンクリートの収縮およびクリープ等によるひび割れ幅の増加を考慮するための数値εφ",
        kLargestFactor, kNone),
    all("Es", "ヤング係数(kN/mm2) Es：鉄筋", kLargestModulus, "kN/mm2"),
    all("Ec", "ヤング係数(kN/mm2) Ec：ｺﾝｸﾘｰﾄ", kLargestModulus, "kN/mm2"),
    all("AnzenKeisuuK.*", "安全係数 荷重係数(γｆ)－係船岸（係数１）", kLargestFactor, kNone),
    all("AnzenKeisuuB.*", "安全係数 荷重係数(γｆ)－防波堤（係数２）", kLargestFactor, kNone),
    all("ZairyouKeisuu.*", "安全係数 構造物係数・部材係数・材料係数（係数３）", kLargestFactor,
        kNone),
    all("BuzaiKeisuu.*", "安全係数 構造物係数・部材係数・材料係数（係数３）", kLargestFactor,
        kNone),
    all("KouzouKeisuu.*", "安全係数 構造物係数・部材係数・材料係数（係数３）", kLargestFactor,
        kNone),
    // The fatigue waves.
    all("NamiHirou(%).Choui", "疲労限界 疲労時の設計潮位(m)", kLargestLevel, kM),
    all("NamiHirou(%).Dai", "疲労限界 底版反力(kN/m2) 静穏時", kLargestLoad, kLoad),
    all("NamiHirou(%).Shou", "疲労限界 底版反力(kN/m2) 静穏時", kLargestLoad, kLoad),
    all("NamiHirou(%).Haba", "疲労限界 底版反力 作用幅（m） 静穏時", kLargestLength, kM),
    all("NamiHirou(0).SekisaiShitsu", "疲労限界 積載荷重(kN/m2) 隔室", kLargestLoad, kLoad),
    all("NamiHirou(0).Sekisai", "疲労限界 積載荷重(kN/m2) フーチング", kLargestLoad, kLoad),
    one("NamiHirou(%).Ti(%,%)", 2, 0, "疲労限界 n(単位：1000回)", kLargestCycles, "千回"),
    one("NamiHirou(%).Ti(%,%)", 2, 1, "疲労限界 HD(m)", kLargestLength, kM),
    {"NamiHirou(%).Ti(%,%)", 2, 3, 12, "疲労限界 波力（波の山） 位置(m)", kLargestLevel, kM, 1.0,
     true},
    {"NamiHirou(%).Ti(%,%)", 2, 14, 23, "疲労限界 波力（波の山） 作用力(kN/m2)", kLargestLoad,
     kLoad},
    one("NamiHirou(%).Ti(%,%)", 2, NamiHirouTiIchi::Youatsu, "疲労限界 揚圧力(kN/m2) 波の山",
        kLargestLoad, kLoad),
    {"NamiHirou(%).Ti(%,%)", 2, NamiHirouTiIchi::HanryokuDai, NamiHirouTiIchi::HanryokuShou,
     "疲労限界 底版反力(kN/m2) 波の山", kLargestLoad, kLoad},
    one("NamiHirou(%).Ti(%,%)", 2, NamiHirouTiIchi::HanryokuHaba,
        "疲労限界 底版反力 作用幅（m） 波の山", kLargestLength, kM),
    one("NamiHirou(%).Hanryoku(%,%)", 2, NamiHirouHanryokuIchi::Youatsu,
        "疲労限界 揚圧力(kN/m2) 波の谷", kLargestLoad, kLoad),
    {"NamiHirou(%).Hanryoku(%,%)", 2, NamiHirouHanryokuIchi::Dai, NamiHirouHanryokuIchi::Shou,
     "疲労限界 底版反力(kN/m2) 波の谷", kLargestLoad, kLoad},
    one("NamiHirou(%).Hanryoku(%,%)", 2, NamiHirouHanryokuIchi::Haba,
        "疲労限界 底版反力 作用幅（m） 波の谷", kLargestLength, kM),
    // The crack-width and chloride settings.
    all("Enka.K1", "鋼材の表面形状がひび割れに及ぼす影響を表す係数：k1", kLargestFactor, kNone),
    all("Enka.Dansuu", "引張鋼材の段数：n", kLargestFactor, kNone),
    all("Enka.Gcl", "安全係数γcl", kLargestFactor, kNone),
    all("Enka.Clim", "鋼材腐食発生限界濃度：Clim(kg/m3)", kLargestChloride, "kg/m3"),
    all("Enka.Nensuu", "設計耐用年数T", kLargestYears, "年"),
    all("Enka.Dk", "コンクリートの塩化物イオンに対する拡散係数の特性値：Dk(cm2/年)",
        kLargestDiffusion, "cm2/年"),
    all("Enka.D0", "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数(cm2/年)：D0",
        kLargestDiffusion, "cm2/年"),
    all("Enka.C0", "コンクリート表面における塩化物イオン濃度：C0(kg/m3)", kLargestChloride,
        "kg/m3"),
    all("KaburiKasanSokuhekiSoto", "有効かぶり(cm) 側壁外側", kLargestCoverCm, kCm),
    all("KaburiKasanSokuhekiUchi", "有効かぶり(cm) 側壁内側", kLargestCoverCm, kCm),
    all("KaburiKasanTeibanShita", "有効かぶり(cm) 底板下側", kLargestCoverCm, kCm),
    all("KaburiKasanTeibanUe", "有効かぶり(cm) 底板上側", kLargestCoverCm, kCm),
    all("K2Footing", "使用限界－変動荷重の頻度の影響を考慮するための係数k2", kLargestFactor, kNone),
    all("SigmaSlGendo", "使用限界－鉄筋応力度の増加量の制限値(N/mm2)", kLargestSteelStress, kNmm2),
};

// Whether the value of `n` lies within the bound of its entry `b`.
bool withinBound(const ItemBound& b, const DataFileNumber& n) {
    if (b.unsetMark && n.value >= MiSettei && n.value <= MiSetteiSakai) return true;
    return std::fabs(n.value * b.scale) <= b.largest;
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

}  // namespace

std::span<const ItemBound> itemBounds() { return kBounds; }

const ItemBound* boundOf(const DataFileNumber& n) { return boundIndex().find(n); }

std::optional<std::string> beyondItsBound(const DataFileNumber& n) {
    const ItemBound* b = boundOf(n);
    if (!b) return "データ項目 " + n.name() + " の範囲が定められていません！";
    if (withinBound(*b, n)) return std::nullopt;
    // A box of a group (a table, a row of points) is told by the item as
    // the data file names it too.
    const bool group = (b->at < 0 && n.count > 0) || b->first != b->last;
    const std::string item = group ? "（" + n.name() + "）" : std::string();
    return std::string(b->caption) + item + "が大きすぎます（±" + generalNumber(b->largest) +
           b->unit + "以内）！";
}

std::optional<std::string> firstNumberBeyondItsBound(const DesignData& d) {
    std::optional<std::string> first;
    // The items of one name follow one another in the file: the entries that
    // may bound them are looked up once for the run of them.
    const char* name = nullptr;
    std::vector<const ItemBound*> candidates;
    ForEachDataFileNumber(d, [&](const DataFileNumber& n) {
        if (first) return;
        if (n.pattern != name) {
            name = n.pattern;
            candidates = boundIndex().candidates(name);
        }
        const auto selecting =
            std::ranges::find_if(candidates, [&n](const ItemBound* b) { return selects(*b, n); });
        if (selecting == candidates.end() || !withinBound(**selecting, n))
            first = beyondItsBound(n);
    });
    return first;
}

}  // namespace zuv::data
