/*
 * Turns each data-file item into the box that shows it on the window: a BoxName of a page and a
 * label joined from frame, row and column words. Each public function reads the item's indexes and
 * pattern from DataFileNumber and chooses words by case number, direction and structure kind from
 * DesignData. The helpers above supply tide rows, side names the data may rename, footing points
 * and circled numbers. The load-factor functions instead peel known stems off the member name:
 * state, then member, then load, then a limit-state suffix. No function keeps state between calls.
 */
#include "data/item_places.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "data/codes.h"

namespace zuv::data::places {

namespace {

// Words joined by a space, the empty ones left out.
std::string spaced(std::initializer_list<std::string_view> words) {
    std::string s;
    // Empty words are skipped, so no double or trailing spaces appear; {"a", "", "b"} gives "a b",
    // and all-empty input gives "".
    for (const std::string_view w : words) {
        if (w.empty()) continue;
        if (!s.empty()) s += ' ';
        s += w;
    }
    return s;
}

// The data's name wins unless it is empty; the fallback literal becomes a std::string either way.
std::string nameOr(const std::string& name, const char* otherwise) {
    return name.empty() ? otherwise : name;
}

// The rows of the tide levels: H.W.L, L.W.L, the named level (by its name,
// "任意潮位" while it has none) and the spare row.
std::string tideRow(const DesignData& d, int level) {
    // Only levels 1 to 3 have their own rows; 0, 4 and any other value fall to the spare row.
    switch (level) {
        case 1: return "H.W.L";
        case 2: return "L.W.L";
        case 3: return nameOr(d.KihonJouken.NiniChouiName, "任意潮位");
        default: return "予備";
    }
}

// The seaward (0) and landward (1) side as the data name them (港外側 and
// 港内側 unless renamed), and the head (0) and trunk (1) side.
std::string seaSide(const DesignData& d, int k) {
    // Only k == 0 takes the seaward default; any other k takes the landward one.
    return nameOr(d.UmiRikuName(k), k == 0 ? "港外側" : "港内側");
}
std::string headSide(const DesignData& d, int k) {
    return nameOr(d.TeitouTeikanName(k), k == 0 ? "堤頭側" : "堤幹側");
}
bool quayWall(const DesignData& d) { return d.Kouzou == KouzouKbn::Keisengan; }
bool headCaisson(const DesignData& d) { return d.Teitou == TeitouKbn::Teitou; }
bool allowableStress(const DesignData& d) { return d.SekkeiHouhou == SekkeiHouhouKbn::Kyoyou; }

// The two edge values of a reaction are held as the larger and the smaller:
// their boxes, in the order of the columns, by which the larger stands.
std::string edgeOf(const std::string& first, const std::string& second, bool larger) {
    // For example ("海側", "陸側", true) gives "海側・陸側の大きい方".
    return first + "・" + second + (larger ? "の大きい方" : "の小さい方");
}
std::string_view memberOf(const DataFileNumber& n) {
    const std::string_view p = n.pattern;
    // The part after the last dot. With no dot, rfind gives npos, and npos + 1 wraps to 0, so the
    // whole pattern is returned.
    return p.substr(p.rfind('.') + 1);
}

// The footing positions from the seaward tip to the landward tip.
const char* footingPoint(bool quay, int j) {
    static constexpr std::array<const char*, 4> kQuay = {"海側先端", "海側付根", "陸側付根",
                                                         "陸側先端"};
    static constexpr std::array<const char*, 4> kBreakwater = {"港外先端", "港外付根", "港内付根",
                                                               "港内先端"};
    // A position outside 1..4 falls back to the first tip instead of indexing past the array.
    const auto k = static_cast<std::size_t>(j >= 1 && j <= 4 ? j - 1 : 0);
    return quay ? kQuay[k] : kBreakwater[k];
}

// The row of a wall in the tables of the design wave heights.
std::string wallRow(const DesignData& d, int w) {
    switch (w) {
        // Wall 0 names the head side only for a head caisson. Wall 3 and any other value take the
        // trunk side.
        case 0: return headCaisson(d) ? "法線直角方向" + headSide(d, 0) : "法線直角方向";
        case 1: return "法線平行方向" + seaSide(d, 0);
        case 2: return "法線平行方向" + seaSide(d, 1);
        default: return "法線直角方向" + headSide(d, 1);
    }
}

const char* kCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
// Numbers outside 1..10 show "?" instead of reading outside kCircled.
const char* circled(int k) { return k >= 1 && k <= 10 ? kCircled[k - 1] : "?"; }

}  // namespace

BoxName uplift(const DesignData& d, const DataFileNumber& n) {
    const int c = n.index[0], dir = n.index[1];
    // Youatsu2 holds the second edge: the landward or trunk side instead of the seaward or head
    // side.
    const bool second = std::string_view(n.pattern) == "Youatsu2";
    // The allowable-stress method shows the ultimate frame alone, as
    // "揚圧力(kN/m2)".
    std::string frame = c > 8                ? "使用時の揚圧力(kN/m2)"
                        : allowableStress(d) ? "揚圧力(kN/m2)"
                                             : "終局時の揚圧力(kN/m2)";
    // The direction suffix is added only for a head caisson, where both directions exist.
    if (headCaisson(d)) frame += dir == 0 ? "－標準方向" : "－堤頭方向";
    // Each state holds eight cases: four tide rows under the crest, then four under the trough.
    // For example c = 11 gives row 2, tide row 3 (the named level) and 波の山; c = 6 gives row 5,
    // L.W.L and 波の谷.
    const int row = (c - 1) % 8;
    const std::string edge = dir == 0 ? seaSide(d, second ? 1 : 0) : headSide(d, second ? 1 : 0);
    return {"揚圧力",
            spaced({frame, tideRow(d, row % 4 + 1), row < 4 ? "波の山" : "波の谷", edge})};
}

BoxName bottomReaction(const DesignData& d, const DataFileNumber& n) {
    const int c = n.index[0], dir = n.index[1];
    const std::string_view member = memberOf(n);
    // The member picks the column: Haba is the width, Dai the larger edge, anything else the
    // smaller edge.
    const bool width = member == "Haba";
    if (quayWall(d)) {
        // Under the allowable-stress method the seismic row reads 地震時 instead of L1地震時.
        const char* rows[] = {"常時", allowableStress(d) ? "地震時" : "L1地震時", "L2地震時"};
        // A quay wall shows only cases 1 to 3 in the standard direction. Other combinations still
        // get a label, naming the case, so a message can point at them.
        const std::string row = c >= 1 && c <= 3 && dir == 0
                                    ? rows[c - 1]
                                    : "（画面にない値：ケース" + std::to_string(c) +
                                          (dir == 0 ? "" : "・堤頭方向") + "）";
        return {"底版反力",
                spaced({"底版反力（kN/m2）", row,
                        width ? "作用幅（m）" : edgeOf("海側", "陸側", member == "Dai")})};
    }
    // Cases 17 to 20 are the calm states, which have no crest or trough.
    const bool calm = c > 16;
    static constexpr const char* kReactionStates[] = {"終局時", "使用時", "静穏時"};
    std::string frame =
        std::string(kReactionStates[calm ? 2 : (c - 1) / 8]) + "の底版反力（kN/m2）";
    if (dir == 1) frame += "－堤頭方向";
    const int rel = (c - 1) % 8;
    const std::string first = dir == 0 ? seaSide(d, 0) : headSide(d, 0);
    const std::string second = dir == 0 ? seaSide(d, 1) : headSide(d, 1);
    // Calm cases take their tide directly: c = 17 gives H.W.L and c = 20 gives 予備. Their empty
    // phase word is then dropped by spaced.
    return {"底版反力", spaced({frame, tideRow(d, calm ? c - 16 : rel % 4 + 1),
                                calm      ? ""
                                : rel < 4 ? "波の山"
                                          : "波の谷",
                                width ? "作用幅（m）" : edgeOf(first, second, member == "Dai")})};
}

BoxName footingSurcharge(const DesignData& d, const DataFileNumber& n) {
    const int j = n.index[0], k = n.index[1], dir = n.index[2];
    // Head-direction values get a note instead of a box, so dir 0 adds nothing.
    const std::string head = dir == 0 ? "" : "（堤頭方向：画面にない値）";
    // Cases from FootingJoji upward are the footing check: FootingJoji itself is 常時 and any higher
    // case is 地震時. These always use the quay-wall point names.
    if (k >= FootingSekisaiCase::FootingJoji)
        return {"上載荷重詳細", spaced({"フーチング検討時",
                                        k == FootingSekisaiCase::FootingJoji ? "常時" : "地震時",
                                        footingPoint(true, j), head})};
    // Tide cases name the footing points by structure: quay wall by sea and land, breakwater by
    // outer and inner harbour.
    return {"載荷重", spaced({"積載荷重(kN/m2) フーチング", tideRow(d, k),
                              footingPoint(quayWall(d), j), head})};
}

BoxName roomLoad(const DesignData& d, const DataFileNumber& n) {
    return {"載荷重", spaced({"積載荷重(kN/m2) 隔室", tideRow(d, n.index[0])})};
}

BoxName sideWallSurcharge(const DesignData&, const DataFileNumber& n) {
    const bool quake = std::string_view(n.pattern).ends_with("Jishin");
    return {"上載荷重詳細", spaced({"側壁検討時", quake ? "地震時" : "常時",
                                    n.index[0] == 0 ? "法直側壁" : "法平側壁"})};
}

BoxName slabSurcharge(const DesignData&, const DataFileNumber& n) {
    const bool quake = std::string_view(n.pattern).ends_with("Jishin");
    // The room letter comes from the low three bits of the index: 2 gives "C室" and 9 gives "B室",
    // so the letter never passes H.
    const std::string room = std::string(1, char('A' + (n.index[0] & 7))) + "室";
    return {"上載荷重詳細", spaced({"底版検討時", quake ? "地震時" : "常時", room})};
}

BoxName addedSelfWeight(const DesignData&, const DataFileNumber& n) {
    return {"設計条件(6)", spaced({"隔室自重に追加する荷重(kN/m2)",
                                   n.index[0] == 0 ? "箇所1" : "箇所2", "作用荷重"})};
}

BoxName waveHeight(const DesignData& d, const DataFileNumber& n) {
    const int s = n.index[0], w = n.index[1];
    return {"波圧",
            spaced({"設計波高HD(H1/3 or Hmax)(m)", wallRow(d, w), s == 0 ? "終局" : "使用"})};
}

BoxName innerWaveHeight(const DesignData& d, const DataFileNumber& n) {
    const int s = n.index[0], w = n.index[1], t = n.index[2];
    // Tides 0 and 1 are fixed. Any other t gives the named level (row 3), never the spare row.
    const std::string tide = t == 0 ? "H.W.L" : t == 1 ? "L.W.L" : tideRow(d, 3);
    return {"波圧", spaced({"設計波高HD(m)－側壁の内部水圧計算にのみ使用 Hmax", wallRow(d, w),
                            (s == 0 ? "終局" : "使用") + tide})};
}

BoxName wavePressurePoint(const DesignData& d, const DataFileNumber& n) {
    const int c = n.index[0], dir = n.index[1], j = n.index[2];
    // The allowable-stress method offers the ultimate cases alone, without
    // the word.
    const std::string state = c > 4 ? "使用" : allowableStress(d) ? "" : "終局";
    const bool position = memberOf(n).starts_with("Ichi");
    // (c - 1) % 4 + 1 gives the tide row within the state: c = 6 gives 2, L.W.L.
    return {"波圧", spaced({"波圧強度詳細", state + tideRow(d, (c - 1) % 4 + 1),
                            dir == 0 ? (headCaisson(d) ? "標準方向" : "") : "堤頭方向",
                            std::to_string(j), position ? "位置(m)" : "作用力(kN/m2)"})};
}

BoxName earthPressurePoint(const DesignData&, const DataFileNumber& n) {
    static constexpr const char* kCases[] = {"常時 上載 なし", "常時 上載 あり", "地震時 上載 なし",
                                             "地震時 上載 あり"};
    const int c = n.index[0], j = n.index[1];
    const bool position = memberOf(n).starts_with("Ichi");
    return {"土圧", spaced({"土圧強度詳細", c >= 1 && c <= 4 ? kCases[c - 1] : "?",
                            std::to_string(j), position ? "位置(m)" : "作用力(kN/m2)"})};
}

BoxName strain(const DesignData&, const DataFileNumber& n) {
    const std::string_view p = n.pattern;
    // index[0] is read only when the item has an index; without one, the first face is named.
    const bool second = n.count > 0 && n.index[0] == 1;
    // Any pattern not matched here is labelled 隔壁.
    const char* face = p == "EpsSokuheki"  ? (second ? "側壁 内側" : "側壁 外側")
                       : p == "EpsTeiban"  ? (second ? "底版 上側" : "底版 下側")
                       : p == "EpsFooting" ? "フーチング"
                                           : "隔壁";
    return {
        "限界",
        spaced({"コンクリートの収縮およびクリープ等によるひび割れ幅の増加を考慮するための数値εφ",
                face})};
}

BoxName footingK2(const DesignData&, const DataFileNumber& n) {
    return {"限界", spaced({"使用限界－変動荷重の頻度の影響を考慮するための係数k2",
                            n.index[0] == 0 ? "港外側(海側)フーチングのk2"
                                            : "港内側(陸側)フーチングのk2"})};
}

BoxName surfaceChloride(const DesignData&, const DataFileNumber& n) {
    static constexpr const char* kFaces[] = {"側壁外面", "側壁内面",   "底版下面",
                                             "底版上面", "フーチング", "隔壁"};
    const int k = n.index[0];
    return {"2002年制定詳細設定", spaced({"コンクリート表面における塩化物イオン濃度：C0(kg/m3)",
                                          k >= 0 && k <= 5 ? kFaces[k] : "?"})};
}

BoxName coverAddition(const DesignData&, const DataFileNumber& n) {
    const std::string_view p = n.pattern;
    // A pattern with none of the first three suffixes is labelled 底板上側.
    const char* face = p.ends_with("SokuhekiSoto")   ? "側壁外側"
                       : p.ends_with("SokuhekiUchi") ? "側壁内側"
                       : p.ends_with("TeibanShita")  ? "底板下側"
                                                     : "底板上側";
    return {"枠外オプション",
            spaced({"有効かぶり(cm)", face,
                    n.index[0] == 0 ? "純かぶりに加算" : "外側有効かぶりに加算"})};
}

namespace {

// A load factor by the name of its field: state, member, load, and the
// limit state of its form (plain, "(…)" S, "[…]" D).
struct Stem {
    std::string_view stem;
    const char* words;
};

// The first stem in array order that prefixes the name wins, and is removed from it. With no match
// the name is left as it was and "" is returned.
const char* wordsOf(std::span<const Stem> stems, std::string_view& name) {
    for (const Stem& s : stems)
        if (name.starts_with(s.stem)) {
            name.remove_prefix(s.stem.size());
            return s.words;
        }
    return "";
}

// States are tried in this order; a state word starting with 常時 enables the member lookup below.
constexpr Stem kStates[] = {
    {"Joji", "常時"},
    {"JishinTeiban", "地震時 底版"},
    {"JishinSokuheki", "地震時 側壁"},
    {"FuyuuTeiban", "施工時 底版(浮遊時)"},
    {"FuyuuSokuheki", "施工時 側壁(浮遊時)"},
    {"SuetsukeKakuheki", "施工時 隔壁(据付時)"},
    {"NamiYamaSokuheki", "波力作用時 側壁(波の山)"},
    {"NamiTaniSokuheki", "波力作用時 側壁(波の谷)"},
    {"NamiTeiban", "波力作用時 底版"},
};
constexpr Stem kMembers[] = {{"Teiban", "底版"}, {"Sokuheki", "側壁"}};

constexpr Stem kQuayWallLoads[] = {
    {"Jijuu", "自重"},
    {"Seisuiatsu", "静水圧"},
    {"TeibanHanryoku", "永久荷重 底版反力"},
    {"JishinHanryoku", "地震時の底版反力"},
    {"Jousai", "上載荷重"},
    {"NaibuSuiatsu", "内部水圧"},
    {"NaibuDoatsu", "内部土圧"},
    {"Dousuiatsu", "動水圧"},
    {"Suetsuke", "施工荷重時 据付時"},
    {"Seisuiji", "施工荷重時 静水時"},
};
// SeisuiatsuSa must come before Seisuiatsu. Otherwise the shorter stem would match first and leave
// "Sa", which no load or limit recognises.
constexpr Stem kBreakwaterLoads[] = {
    {"Jijuu", "自重"},
    {"SeisuiatsuSa", "隔室間 静水圧差"},
    {"Seisuiatsu", "静水圧"},
    {"TeibanHanryoku", "常時 底版反力"},
    {"Youatsu", "揚圧力"},
    {"HanryokuHendou", "底版反力 変動分"},
    {"NaibuDoatsu", "内部土圧"},
    {"NaibuSuiatsu", "常時 内部水圧"},
    {"SuiatsuHendou", "内部水圧 変動分"},
    {"Haryoku", "波力"},
};

// Example: a member name "JojiTeiban_JijuuS" yields state 常時 and member 底版. The underscore is then
// dropped, the load is 自重, and "S" remains, giving "常時 底版 自重 使用時".
std::string loadFactor(const DataFileNumber& n, std::span<const Stem> loads) {
    std::string_view name = memberOf(n);
    const std::string state = wordsOf(kStates, name);
    const std::string member = state.starts_with("常時") ? wordsOf(kMembers, name) : "";
    if (name.starts_with('_')) name.remove_prefix(1);
    const std::string load = wordsOf(loads, name);
    // Only a remainder of exactly "S" or "D" changes the limit state; an empty or any other
    // remainder is 終局時.
    const char* limit = name == "S"   ? "使用時"
                        : name == "D" ? "終局時向きを考慮する場合"
                                      : "終局時";
    return spaced({state, member, load, limit});
}

}  // namespace

BoxName quayWallLoadFactor(const DesignData&, const DataFileNumber& n) {
    return {"係数１",
            spaced({"荷重の組合せと荷重係数(γｆ)－係船岸", loadFactor(n, kQuayWallLoads)})};
}

BoxName breakwaterLoadFactor(const DesignData&, const DataFileNumber& n) {
    return {"係数２",
            spaced({"荷重の組合せと荷重係数(γｆ)－防波堤", loadFactor(n, kBreakwaterLoads)})};
}

BoxName memberFactor(const DesignData&, const DataFileNumber& n) {
    static constexpr std::pair<std::string_view, const char*> kBoxes[] = {
        {"KouzouKeisuu.Jishin", "構造物係数(γi) 終局限界 地震時"},
        {"KouzouKeisuu.Syuukyoku", "構造物係数(γi) 終局限界 その他"},
        {"KouzouKeisuu.Siyou", "構造物係数(γi) 使用限界"},
        {"KouzouKeisuu.Hirou", "構造物係数(γi) 疲労限界"},
        {"BuzaiKeisuu.Mage", "部材係数(γb) 終局限界 常時 曲げ"},
        {"BuzaiKeisuu.MageJishin", "部材係数(γb) 終局限界 地震時 曲げ"},
        {"BuzaiKeisuu.SendanConc", "部材係数(γb) 終局限界 常時 せん断 コンクリート"},
        {"BuzaiKeisuu.SendanConcJishin", "部材係数(γb) 終局限界 地震時 せん断 コンクリート"},
        {"BuzaiKeisuu.SendanHokyou", "部材係数(γb) 終局限界 常時 せん断 補強筋"},
        {"BuzaiKeisuu.SendanHokyouJishin", "部材係数(γb) 終局限界 地震時 せん断 補強筋"},
        {"BuzaiKeisuu.MageSiyou", "部材係数(γb) 使用限界 曲げ"},
        {"BuzaiKeisuu.MageHirou", "部材係数(γb) 疲労限界 曲げ"},
        {"ZairyouKeisuu.Gc", "材料係数（γm） 終局限界 コンクリート(γc)"},
        {"ZairyouKeisuu.Gs", "材料係数（γm） 終局限界 鉄筋(γs)"},
        {"ZairyouKeisuu.GcSiyou", "材料係数（γm） 使用限界 コンクリート(γc)"},
        {"ZairyouKeisuu.GsSiyou", "材料係数（γm） 使用限界 鉄筋(γs)"},
        {"ZairyouKeisuu.GcHirou", "材料係数（γm） 疲労限界 コンクリート(γc)"},
        {"ZairyouKeisuu.GsHirou", "材料係数（γm） 疲労限界 鉄筋(γs)"},
    };
    // The whole pattern must match. An unknown factor still gets a label naming its pattern,
    // instead of failing.
    for (const auto& [item, words] : kBoxes)
        if (item == n.pattern) return {"係数３", words};
    return {"係数３", std::string("（画面にない係数：") + n.pattern + "）"};
}

namespace {

// The tab of a direction's fatigue waves that holds rank `rank`: the
// largest wave on its own tab, the further ranks in the grid of the next.
std::string fatigueTab(int dir, int rank) {
    // Rank 1 is the largest wave on its own tab; ranks 2 and up share the grid tab of their
    // direction.
    if (rank == 1) return dir == 0 ? "最大波高" : "最大波高－堤頭側";
    return dir == 0 ? "最大波高除く各波高" : "最大波高以外－堤頭側";
}
// The grid column is one less than the rank: rank 2 is "左から1列目".
std::string gridColumn(int rank) { return "左から" + std::to_string(rank - 1) + "列目"; }

// The reaction columns of a fatigue tab: the sides of a direction.
std::pair<std::string, std::string> fatigueSides(const DesignData& d, int dir) {
    // Only the standard direction uses the data's side names; the head direction keeps fixed
    // words, not headSide's renamable ones.
    if (dir == 0) return {seaSide(d, 0), seaSide(d, 1)};
    return {"堤頭側", "堤幹側"};
}

// An uplift or reaction box of the crest ("山") or trough ("谷") of a rank.
std::string waveReaction(const DesignData& d, int dir, int rank, bool crest, int column) {
    // Column 0 is the uplift and 3 the width. Column 1 is the larger edge, and 2 or any other
    // value the smaller edge.
    const auto [first, second] = fatigueSides(d, dir);
    const char* phase = crest ? "波の山" : "波の谷";
    if (rank == 1) {
        switch (column) {
            case 0: return spaced({"揚圧力(kN/m2)", phase});
            case 3: return spaced({"底版反力(kN/m2)", phase, "作用幅（m）"});
            default: return spaced({"底版反力(kN/m2)", phase, edgeOf(first, second, column == 1)});
        }
    }
    const char* block = crest ? "山" : "谷";
    switch (column) {
        case 0: return spaced({block, "揚圧力(kN/m2)", gridColumn(rank)});
        case 3: return spaced({block, "反力幅(m)", gridColumn(rank)});
        default:
            return spaced({block, edgeOf("反力" + first, "反力" + second, column == 1) + "(kN/m2)",
                           gridColumn(rank)});
    }
}

}  // namespace

BoxName fatigueWave(const DesignData& d, const DataFileNumber& n) {
    const int dir = n.index[0], rank = n.index[1], col = n.index[2];
    const std::string tab = fatigueTab(dir, rank);
    // Crest reaction columns are translated into waveReaction's column codes: Youatsu to 0,
    // HanryokuHaba to 3, HanryokuDai to 1, and any other code to 2.
    if (col >= NamiHirouTiIchi::Youatsu)
        return {tab, waveReaction(d, dir, rank, true,
                                  col == NamiHirouTiIchi::Youatsu        ? 0
                                  : col == NamiHirouTiIchi::HanryokuHaba ? 3
                                  : col == NamiHirouTiIchi::HanryokuDai  ? 1
                                                                         : 2)};
    // Columns 3..12 are the positions and 14..23 the forces of points ①..⑩: col 5 is position ③
    // and col 16 is force ③.
    const bool position = col >= 3 && col <= 12;
    const bool force = col >= 14 && col <= 23;
    if (rank == 1) {
        if (position || force)
            return {tab, spaced({"波力（波の山）", circled(position ? col - 2 : col - 13),
                                 position ? "位置(m)" : "作用力(kN/m2)"})};
        // On the rank-1 tab column 0 is the count; any other column outside the point ranges is
        // the largest height.
        return {tab, col == 0 ? "n(単位：1000回)" : "HD最大(m)"};
    }
    std::string row = col == 0 ? "n(単位：1000回)" : "HD(m)";
    if (position) row = std::string("山 波力位置") + circled(col - 2) + "(m)";
    if (force) row = std::string("山 波力作用力") + circled(col - 13) + "(kN/m2)";
    return {tab, spaced({row, gridColumn(rank)})};
}

BoxName fatigueTrough(const DesignData& d, const DataFileNumber& n) {
    const int dir = n.index[0], rank = n.index[1], col = n.index[2];
    // Trough columns already use waveReaction's codes 0..3, so they pass through unchanged.
    return {fatigueTab(dir, rank), waveReaction(d, dir, rank, false, col)};
}

BoxName fatigueOfDirection(const DesignData& d, const DataFileNumber& n) {
    const int dir = n.index[0];
    const std::string_view member = memberOf(n);
    // The design tide and the calm reactions of a direction always sit on its rank-1 tab.
    if (member == "Choui") return {fatigueTab(dir, 1), "疲労時の設計潮位(m)"};
    const auto [first, second] = fatigueSides(d, dir);
    return {fatigueTab(dir, 1),
            spaced({"底版反力(kN/m2) 静穏時",
                    member == "Haba" ? "作用幅（m）" : edgeOf(first, second, member == "Dai")})};
}

BoxName fatigueSurcharge(const DesignData& d, const DataFileNumber& n) {
    // An item without indexes is the room surcharge. Otherwise index[0] picks the footing point,
    // by structure kind.
    if (n.count == 0) return {"最大波高", "積載荷重(kN/m2) 隔室"};
    return {"最大波高", spaced({"積載荷重(kN/m2)", footingPoint(quayWall(d), n.index[0])})};
}

}  // namespace zuv::data::places
