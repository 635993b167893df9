// The range of every number item of the data file: each item, walked from
// the data file's own layout, has one, by the kind of its quantity (a level
// or a load signed, every other quantity from 0); a value outside it, or no
// finite number, is refused by the input checks the window and zuv-calc
// share, naming its box by the caption of the window's pages and the range;
// the bundled samples, as this version and every older one wrote them, lie
// within.
#include "data/item_bounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/data_file.h"
#include "data/data_session.h"
#include "data/input_checks.h"
#include "data_file_support.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace zuv::data {

namespace {

const char* const kBundledDataFiles[] = {"breakwater.zuv", "breakwater_h11.zuv",
                                         "breakwater_head.zuv", "quay_wall.zuv"};

// The number items of `d` in file order.
std::vector<DataFileNumber> numbersOf(const DesignData& d) {
    std::vector<DataFileNumber> out;
    ForEachDataFileNumber(d, [&out](const DataFileNumber& n) { out.push_back(n); });
    return out;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// How the range of an item takes a value.
enum class Taken { Accepted, BeyondMagnitude, BelowLeast };

// The values an item is tried with, in the unit of its box, and how its
// range takes each: the negative bound, the ends of the range and 0.001
// inside and beyond each (below the least value, -0.001 where it is 0),
// half the least value where it lies above 0, no number and both
// infinities.
struct Trial {
    double boxValue;
    Taken taken;
};
std::vector<Trial> trialsOf(const ItemBound& b) {
    const bool isSigned = b.least < 0;
    const double inf = std::numeric_limits<double>::infinity();
    return {
        {-b.largest, isSigned ? Taken::Accepted : Taken::BelowLeast},
        {b.least > 0 ? b.least / 2 : -b.largest, isSigned ? Taken::Accepted : Taken::BelowLeast},
        // The least value of a range above it (a wall, K2) lies outside.
        {b.least, b.leastExcluded ? Taken::BelowLeast : Taken::Accepted},
        {b.least + 0.001, Taken::Accepted},
        {b.least - 0.001, isSigned ? Taken::BeyondMagnitude : Taken::BelowLeast},
        {b.largest - 0.001, Taken::Accepted},
        {b.largest, Taken::Accepted},
        {b.largest + 0.001, Taken::BeyondMagnitude},
        {std::numeric_limits<double>::quiet_NaN(), Taken::BeyondMagnitude},
        {inf, Taken::BeyondMagnitude},
        {-inf, Taken::BeyondMagnitude},
    };
}

BoundVerdict verdictOf(Taken t) {
    switch (t) {
        case Taken::Accepted: return BoundVerdict::Within;
        case Taken::BeyondMagnitude: return BoundVerdict::BeyondMagnitude;
        case Taken::BelowLeast: return BoundVerdict::BelowLeast;
    }
    return BoundVerdict::Within;
}

// The entry of an item found by comparing it with every entry in table
// order, as the table's rule says (a final '*' matches any end of the name).
const ItemBound* searchedFor(const DataFileNumber& n) {
    for (const ItemBound& b : itemBounds()) {
        const std::size_t len = std::strlen(b.pattern);
        const bool prefix = b.pattern[len - 1] == '*';
        if (prefix ? std::strncmp(n.pattern, b.pattern, len - 1) != 0
                   : std::strcmp(n.pattern, b.pattern) != 0)
            continue;
        if (b.at < 0 || (b.at < n.count && n.index[b.at] >= b.first && n.index[b.at] <= b.last))
            return &b;
    }
    return nullptr;
}

}  // namespace

// Every number item the writer writes has an entry in the table, found as a
// search of the whole table in its order finds it, and the values of the
// bundled samples lie within every range: no real caisson is refused.
TEST(ItemBounds, EveryItemHasABoundThatTheSamplesKeep) {
    zuv::test::TempDir tmp;
    for (const char* sample : kBundledDataFiles) {
        SCOPED_TRACE(sample);
        auto d = zuv::test::openSample(sample, tmp.path());
        const auto items = numbersOf(*d);
        EXPECT_GT(items.size(), 1500u);
        for (const DataFileNumber& n : items) {
            SCOPED_TRACE(n.name());
            ASSERT_NE(boundOf(n), nullptr);
            EXPECT_EQ(boundOf(n), searchedFor(n));
            EXPECT_FALSE(beyondItsBound(*d, n).has_value()) << *beyondItsBound(*d, n);
        }
        const auto outside = firstNumbersOutsideTheirRanges(*d);
        EXPECT_FALSE(outside.beyondMagnitude.has_value()) << *outside.beyondMagnitude;
        EXPECT_FALSE(outside.belowLeast.has_value()) << *outside.belowLeast;
    }
}

// The samples as every older version's program wrote them lie within the
// ranges too, with what reading fills in for the items a version lacks (the
// upper limit of the dynamic water pressure, 999.999 m before version 42:
// no limit). And each item of each of them, tried with the values of the
// table of trials, is judged as the range of its item says. A version
// before 34 held one thickness for every wall, which reading gives each
// wall: the sample's side wall.
TEST(ItemBounds, TheSamplesWrittenByEveryOlderVersionKeepTheBounds) {
    zuv::test::TempDir tmp;
    for (const char* sample : kBundledDataFiles) {
        const auto m = zuv::test::openSample(sample, tmp.path());
        m->Sunpou(codes::SunpouIchi::HekiAtsuKyuu) = m->HekiAtsu.Sokuheki;
        for (int v = 1; v < kCurrentDataFileVersion; ++v) {
            SCOPED_TRACE(std::string(sample) + " version " + std::to_string(v));
            const auto file = tmp.path() / ("v" + std::to_string(v) + ".zuv");
            testing::writeTextFile(file, testing::oldDataFileText(*m, v));
            testing::writeTextFile(file.parent_path() / ("v" + std::to_string(v) + ".zud"),
                                   testing::oldCompanionText(*m, v));
            auto d = makeDesignData();
            ScriptedPrompt prompt;
            ASSERT_TRUE(Open_DataFile(*d, file, prompt));
            const auto outside = firstNumbersOutsideTheirRanges(*d);
            EXPECT_FALSE(outside.beyondMagnitude.has_value()) << *outside.beyondMagnitude;
            EXPECT_FALSE(outside.belowLeast.has_value()) << *outside.belowLeast;
            int judged = 0;
            for (const DataFileNumber& item : numbersOf(*d)) {
                const ItemBound* b = boundOf(item);
                ASSERT_NE(b, nullptr) << item.name();
                for (const Trial& t : trialsOf(*b)) {
                    DataFileNumber n = item;
                    n.value = t.boxValue / b->scale;
                    EXPECT_EQ(judgeBound(n), verdictOf(t.taken))
                        << item.name() << " " << t.boxValue;
                    ++judged;
                }
            }
            EXPECT_GT(judged, 15000);
        }
    }
}

// The range of each kind of quantity, stated for one box of each from the
// engineering: a level lies within 100 m above or below the datum; a length,
// thickness, draught, wave height or reaction width from 0 to 100 m; a load
// within ±5000 kN/m2; a unit weight from 0 to 100 kN/m3; a factor or
// coefficient (the seismic coefficient, the strain εφ) from 0 to 10; a
// surface chloride concentration from 0 to 1000 kg/m3; fatigue cycles to
// 10^6 thousand; the threshold from 0 to 100 %. What the calculation
// divides by runs from a least value above 0 at which it completes:
//  - a cover from 1 cm (to 10 000): the limit crack width Wlim = k·c is held
//    to 0.0001 cm, and k = 0.0001 (the least coefficient, one unit of its
//    box) times c = 10 mm is 0.001 mm = 0.0001 cm, one unit;
//  - a steel strength or stress from 10 N/mm2 (to 2000): f'yk/γs with γs up
//    to 10 is 1 N/mm2, ten units of its 0.1, and fuk/γs one unit of its 1;
//  - the concrete strength f'ck from 10 N/mm2 (to 200), an allowable
//    concrete stress from 0.01 (the least its box holds);
//  - a Young's modulus from 1 kN/mm2 (to 1000);
//  - a safety factor from 0.01 (to 10), the least the boxes hold;
//  - the chloride limit, the service life and the diffusion coefficients
//    from 0.00001.
// With the message of a value beyond each, naming the page and the box.
TEST(ItemBounds, EachKindTakesTheRangeItsQuantityCanTake) {
    zuv::test::TempDir tmp;
    const auto d = zuv::test::openSample("breakwater.zuv", tmp.path());
    struct Case {
        const char* item;  // as the data file names it
        double least, largest;
        double value;  // in the data model's unit
        const char* message;
    } cases[] = {
        // A level below its range is too small, above it too large.
        {"Hyoukou(3)", -100, 100, -100.5, "堤体寸法（1）のｹｰｿﾝ下端が小さすぎます（±100m以内）！"},
        {"Hyoukou(3)", -100, 100, -100.001, "堤体寸法（1）のｹｰｿﾝ下端が小さすぎます（±100m以内）！"},
        {"Hyoukou(3)", -100, 100, 100.001, "堤体寸法（1）のｹｰｿﾝ下端が大きすぎます（±100m以内）！"},
        // K2 and γcl multiply what is checked, and k2 is a share of the
        // concrete's shear capacity: none may be 0.
        {"K2Ti", 0, 10, 0,
         "H19基準詳細のひび割れ幅の算定式中のK2が小さすぎます（0より大きく10以下）！"},
        {"K2Ti", 0, 10, 0.01, ""},
        {"Enka.Gcl", 0, 10, 10.5,
         "2002年制定詳細設定の鋼材位置における塩化物イオン濃度の設計値Cdのばらつきを考慮した安全係"
         "数："
         "γclが大きすぎます（0より大きく10以下）！"},
        {"K2Footing(1)", 0, 1, 1.01,
         "限界の使用限界－変動荷重の頻度の影響を考慮するための係数k2 港内側(陸側)フーチングのk2"
         "が大きすぎます（0より大きく1以下）！"},
        {"K2Footing(0)", 0, 1, 1, ""},
        // The walls and the slab every caisson has, its rooms from 0.01 m.
        {"HekiAtsu.Zenpeki", 0, 100, 0,
         "堤体寸法（2）の前壁厚(m)が小さすぎます（0より大きく100m以下）！"},
        {"Sunpou(1)", 0.01, 100, 0.005,
         "堤体寸法（2）の端室(m) 法線平行方向が小さすぎます（0.01～100m）！"},
        {"KihonJouken.TaniJuuryou(1)", 0, 100, 0,
         "設計条件(2)の単位体積重量(kN/m3) "
         "鉄筋コンクリートが小さすぎます（0より大きく100kN/m3以下）！"},
        {"Hyoukou(15)", 0, 100, -99.9, "設計条件(1)の喫水(m)が小さすぎます（0～100m）！"},
        {"Sunpou(5)", 0, 100, 100.5, "堤体寸法（2）のﾊﾝﾁ長さ(m)が大きすぎます（0～100m）！"},
        {"Sunpou(14)", 1, 10000, 0.0099,
         "堤体寸法（1）のかぶり(純かぶり)(cm) 側壁外側が小さすぎます（1～10000cm）！"},
        {"Sunpou(14)", 1, 10000, 0.01, ""},
        {"FootingData(0).KaburiUe", 1, 10000, 0.0,
         "堤体寸法（1）のかぶり(純かぶり)(cm) ﾌｰﾁﾝｸﾞ上側が小さすぎます（1～10000cm）！"},
        {"HanryokuData(1,0).Haba", 0, 100, -99.9,
         "底版反力の終局時の底版反力（kN/m2） H.W.L 波の山 作用幅（m）が小さすぎます（0～100m）！"},
        {"HanryokuData(6,0).Dai", -5000, 5000, -6000,
         "底版反力の終局時の底版反力（kN/m2） L.W.L 波の谷 港外側・港内側の大きい方が小さすぎます"
         "（±5000kN/m2以内）！"},
        {"FootingSekisai(1,1,0)", -5000, 5000, -5000, ""},
        {"HaatsuBunpu(1,0).Ichi(1)", -100, 100, -100, ""},
        {"KihonJouken.TaniJuuryou(5)", 0, 100, -10.1,
         "設計条件(2)の単位体積重量(kN/m3) 海水が小さすぎます（0より大きく100kN/m3以下）！"},
        {"KihonJouken.KyoyouOuryoku(1)", 10, 2000, 9.99,
         "許容の許容応力度(N/mm2) 鉄筋(σsa)が小さすぎます（10～2000N/mm2）！"},
        {"KihonJouken.KyoyouOuryoku(3)", 0.01, 200, 0.009,
         "許容の許容応力度(N/mm2) せん断(τa)が小さすぎます（0.01～200N/mm2）！"},
        {"Fyk", 10, 2000, 0.001,
         "限界の鉄筋の引張降伏強度 f'yk(N/mm2)が小さすぎます（10～2000N/mm2）！"},
        {"Fck", 10, 200, 201,
         "限界のｺﾝｸﾘｰﾄの圧縮降伏強度 f'ck(N/mm2)が大きすぎます（10～200N/mm2）！"},
        {"Fck", 10, 200, 9.9,
         "限界のｺﾝｸﾘｰﾄの圧縮降伏強度 f'ck(N/mm2)が小さすぎます（10～200N/mm2）！"},
        {"Es", 1, 1000, 0.001,
         "限界のヤング係数(kN/mm2) Es：鉄筋が小さすぎます（1～1000kN/mm2）！"},
        {"WlimKeisuuSoto", 0.0001, 10, 0.00009,
         "限界の下(外)筋の許容ひび割れ幅Wlimの係数が小さすぎます（0.0001～10）！"},
        {"SekkeiShindo", 0, 10, -9.99, "動水圧の設計震度 kが小さすぎます（0～10）！"},
        {"EpsSokuheki(0)", 0, 10, -9.99,
         "限界のコンクリートの収縮およびクリープ等によるひび割れ幅の増加を考慮するための数値εφ "
         "側壁 "
         "外側が小さすぎます（0～10）！"},
        {"AnzenKeisuuB.NamiTeiban_YouatsuD", 0.01, 10, 0,
         "係数２の荷重の組合せと荷重係数(γｆ)－防波堤 波力作用時 底版 揚圧力 "
         "終局時向きを考慮する場合が小さすぎます（0.01～10）！"},
        {"ZairyouKeisuu.Gs", 0.01, 10, 0.001,
         "係数３の材料係数（γm） 終局限界 鉄筋(γs)が小さすぎます（0.01～10）！"},
        {"Enka.Clim", 0.00001, 1000, 0.000009,
         "2002年制定詳細設定の鋼材腐食発生限界濃度：Clim(kg/m3)が小さすぎます"
         "（0.00001～1000kg/m3）！"},
        {"Enka.Nensuu", 0.00001, 1000, 1000.5,
         "2002年制定詳細設定の設計耐用年数(一般に100年を上限とする)：ｔ(年)が大きすぎます"
         "（0.00001～1000年）！"},
        {"Enka.Dk", 0.00001, 10000, -0.1,
         "2002年制定詳細設定のコンクリートの塩化物イオンに対する拡散係数の特性値：Dk(cm2/年)が"
         "小さすぎます（0.00001～10000cm2/年）！"},
        {"Enka.C0(2)", 0, 1000, 0, ""},
        {"NamiHirou(0).Ti(5,0)", 0, 1e6, -999000,
         "最大波高除く各波高のn(単位：1000回) 左から4列目が小さすぎます（0～1000000千回）！"},
        {"NamiHirou(0).Ti(1,27)", 0, 100, -1e300,
         "最大波高の底版反力(kN/m2) 波の山 作用幅（m）が小さすぎます（0～100m）！"},
        {"SikiiTi", 0, 100, 1.5,
         "配筋編集(1)のしきい値(%)が大きすぎます（0～100%、1%未満は100%）！"},
        {"DousuiatsuJougen", -1000, 1000, 999.999, ""},
        {"KaburiKasanSokuhekiSoto(1)", 0, 10000, -1,
         "枠外オプションの有効かぶり(cm) 側壁外側 "
         "外側有効かぶりに加算が小さすぎます（0～10000cm）！"},
    };
    const auto items = numbersOf(*d);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const auto it = std::find_if(items.begin(), items.end(),
                                     [&](const DataFileNumber& n) { return n.name() == c.item; });
        ASSERT_NE(it, items.end());
        const ItemBound* b = boundOf(*it);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->least, c.least);
        EXPECT_EQ(b->largest, c.largest);
        DataFileNumber n = *it;
        n.value = c.value;
        EXPECT_EQ(beyondItsBound(*d, n).value_or(""), c.message);
    }
}

// A number typed into a box and kept as another (rounded to the box's
// decimals or the item's unit, or taken to a limit) is refused as typed
// where its range refuses it and takes what is kept, in the box's unit and
// the words of its range; kept on its own side of the range, or unread by
// the calculation (0 or more), it is left to the checks of what is kept.
TEST(ItemBounds, ANumberKeptWithinItsRangeIsRefusedAsTyped) {
    zuv::test::TempDir tmp;
    const auto d = zuv::test::openSample("quay_wall.zuv", tmp.path());
    ASSERT_EQ(d->SekkeiHouhou, SekkeiHouhouKbn::Genkai);
    const std::string wlim =
        "限界の下(外)筋の許容ひび割れ幅Wlimの係数が小さすぎます（0.0001～10）！";
    const std::string threshold = "配筋編集(1)のしきい値(%)が";
    struct Case {
        const char* name;
        const double& item;
        double typed, kept;
        std::string message;
    } cases[] = {
        {"wlim_lifted", d->WlimKeisuuSoto, 0.00009, 0.0001, wlim},
        {"wlim_kept_as_typed", d->WlimKeisuuSoto, 0.00009, 0.00009, ""},
        {"wlim_kept_below_too", d->WlimKeisuuSoto, 0.00004, 0, ""},
        // A cover in cm held in m: judged in the box's cm.
        {"cover_lifted", d->Sunpou(SunpouIchi::KaburiSotoSokuheki), 0.96, 1.0,
         "堤体寸法（1）のかぶり(純かぶり)(cm) 側壁外側が小さすぎます（1～10000cm）！"},
        {"thickness_typed_within", d->HekiAtsu.Zenpeki, 0.0004, 0, ""},
        {"level_lifted", d->Hyoukou(HyoukouIchi::Joutan), 100.0004, 100,
         "堤体寸法（1）のｹｰｿﾝ上端が大きすぎます（±100m以内）！"},
        // A threshold in % held as a ratio, kept as another within the range.
        {"threshold_negative", d->SikiiTi, -0.001, 1,
         threshold + "小さすぎます（0～100%、1%未満は100%）！"},
        {"threshold_above", d->SikiiTi, 150, 100,
         threshold + "大きすぎます（0～100%、1%未満は100%）！"},
        {"threshold_under_one_percent", d->SikiiTi, 0.5, 100, ""},
        // The allowable stress of steel, which the limit-state method does
        // not read: below its least value, but no negative.
        {"unread_allowable_stress", d->KihonJouken.KyoyouOuryoku(1), 9.96, 10.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusedAsTyped(*d, c.item, c.typed, c.kept).value_or(""), c.message);
    }
}

namespace {

// A range as the manual or a message writes it, without its spaces, with
// the units of the messages (m2, not m²) and without "以内".
std::string plainRange(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        if (text.compare(i, 2, "\xC2\xB2") == 0) {  // ²
            out += '2';
            i += 2;
            continue;
        }
        if (text.compare(i, 2, "\xC2\xB3") == 0) {  // ³
            out += '3';
            i += 2;
            continue;
        }
        out += text[i++];
    }
    const std::string within = "以内";
    if (out.size() >= within.size() && out.ends_with(within))
        out.resize(out.size() - within.size());
    return out;
}

std::string manualText() {
    std::ifstream in(std::filesystem::path(ZUV_HELP_DIR) / "operating-manual.md", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// The range table of the operating manual is the program's own: every range
// a row gives is one the program gives an item, and every range of an item
// is a row's; a row that says how a value is refused quotes the refusal, and
// every refusal the manual quotes is one the program gives a box of a
// bundled sample, word for word. (The manual said a wall thickness of 0 was
// refused by a request to enter it, where the program refuses it in the
// words of its range and zuv-calc stops with exit status 3.)
TEST(ItemBounds, TheOperatingManualsRangeTableIsTheProgramsOwn) {
    const std::string manual = manualText();
    ASSERT_FALSE(manual.empty());
    std::set<std::string> rows;
    const std::string head = "| 量 | 範囲 | 下限の理由 |";
    std::size_t at = manual.find(head);
    ASSERT_NE(at, std::string::npos);
    at = manual.find('\n', manual.find('\n', at) + 1) + 1;  // past the rule under the head
    while (at < manual.size() && manual[at] == '|') {
        const std::size_t end = manual.find('\n', at);
        const std::string line = manual.substr(at, end - at);
        const std::size_t a = line.find(" | ");
        const std::size_t b = line.find(" | ", a + 3);
        ASSERT_NE(b, std::string::npos) << line;
        rows.insert(plainRange(line.substr(a + 3, b - a - 3)));
        // A row that says how a value is refused quotes the refusal (which
        // the program must give, below).
        const std::string reason = line.substr(b + 3);
        if (reason.find("拒否") != std::string::npos) {
            EXPECT_NE(reason.find("すぎます（"), std::string::npos) << line;
        }
        at = end + 1;
    }
    std::set<std::string> ranges;
    for (const ItemBound& b : itemBounds()) ranges.insert(plainRange(rangeText(b)));
    EXPECT_EQ(rows, ranges);

    // Every refusal the program gives an item of a bundled sample, below and
    // above its range.
    std::set<std::string> refusals;
    zuv::test::TempDir tmp;
    for (const char* sample : {"quay_wall.zuv", "breakwater.zuv", "breakwater_head.zuv"}) {
        const auto d = zuv::test::openSample(sample, tmp.path() / sample);
        ForEachDataFileNumber(*d, [&](const DataFileNumber& n) {
            const ItemBound* b = boundOf(n);
            if (!b) return;
            DataFileNumber out = n;
            for (const double v : {-2 * b->largest, 2 * b->largest}) {
                out.value = v / b->scale;
                if (const auto words = beyondItsBound(*d, out)) refusals.insert(*words);
            }
        });
    }
    // The quoted refusals: 「…すぎます（…）！」.
    int quotes = 0;
    const std::string open = "「", close = "」";
    for (std::size_t from = manual.find(open); from != std::string::npos;
         from = manual.find(open, from + 1)) {
        const std::size_t to = manual.find(close, from);
        if (to == std::string::npos) break;
        const std::string quote = manual.substr(from + open.size(), to - from - open.size());
        if (quote.find("すぎます（") == std::string::npos || !quote.ends_with("）！")) continue;
        ++quotes;
        EXPECT_TRUE(refusals.count(quote)) << quote;
    }
    EXPECT_GE(quotes, 5);
}

// Each kind's range runs from 0, from a least value above 0 (what the
// calculation divides by or no member does without), or from its negative
// largest magnitude; only a level (m) or a load (kN/m2) is signed: every
// entry of the table.
TEST(ItemBounds, OnlyLevelsAndLoadsAreSigned) {
    for (const ItemBound& b : itemBounds()) {
        SCOPED_TRACE(b.pattern);
        EXPECT_GT(b.largest, 0);
        EXPECT_LT(b.least, b.largest);
        if (b.least >= 0) continue;
        EXPECT_EQ(b.least, -b.largest);
        const std::string unit = b.unit;
        EXPECT_TRUE(unit == "kN/m2" || unit == "m") << unit;
    }
}

// The marks of an entry not made are accepted beside the range: a point of
// a pressure distribution not set (−999, anything from −999 to −990), the
// height −1 that the import of a gravity-type file without fatigue rows
// gives the largest wave; a value beside a mark is not.
TEST(ItemBounds, TheMarksOfAnEntryNotMadeAreAccepted) {
    zuv::test::TempDir tmp;
    const auto d = zuv::test::openSample("breakwater.zuv", tmp.path());
    struct Case {
        const char* item;
        double value;
        BoundVerdict verdict;
    } cases[] = {
        {"HaatsuBunpu(1,0).Ichi(10)", -999, BoundVerdict::Within},
        {"HaatsuBunpu(1,0).Ichi(10)", -990, BoundVerdict::Within},
        {"HaatsuBunpu(1,0).Ichi(10)", -999.5, BoundVerdict::BeyondMagnitude},
        {"HaatsuBunpu(1,0).Ichi(10)", -989.5, BoundVerdict::BeyondMagnitude},
        {"DoatsuBunpu(2).Ichi(3)", -995, BoundVerdict::Within},
        {"NamiHirou(1).Ti(7,12)", -999, BoundVerdict::Within},
        {"NamiHirou(0).Ti(1,1)", -1, BoundVerdict::Within},
        {"NamiHirou(0).Ti(1,1)", -1.001, BoundVerdict::BelowLeast},
        {"NamiHirou(0).Ti(1,1)", -0.5, BoundVerdict::BelowLeast},
        // A length is no position: −999 is no mark of it.
        {"NamiHirou(0).Ti(1,27)", -999, BoundVerdict::BeyondMagnitude},
        {"Hyoukou(15)", -999, BoundVerdict::BeyondMagnitude},
    };
    const auto items = numbersOf(*d);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.value));
        const auto it = std::find_if(items.begin(), items.end(),
                                     [&](const DataFileNumber& n) { return n.name() == c.item; });
        ASSERT_NE(it, items.end());
        DataFileNumber n = *it;
        n.value = c.value;
        EXPECT_EQ(judgeBound(n), c.verdict);
    }
}

// Each item with its negative bound, the ends of its range and 0.001 inside
// and beyond each, NaN and infinity is refused or passes as its range says
// (the same table as above), each message beginning with its box (its page
// and caption) and ending with the range.
TEST(ItemBounds, EachItemBeyondItsBoundIsRefusedNamingItsBox) {
    zuv::test::TempDir tmp;
    auto d = zuv::test::openSample("breakwater.zuv", tmp.path());
    for (const DataFileNumber& item : numbersOf(*d)) {
        SCOPED_TRACE(item.name());
        const ItemBound* b = boundOf(item);
        ASSERT_NE(b, nullptr);
        for (const Trial& t : trialsOf(*b)) {
            DataFileNumber n = item;
            n.value = t.boxValue / b->scale;
            const auto refused = beyondItsBound(*d, n);
            if (t.taken == Taken::Accepted) {
                EXPECT_FALSE(refused.has_value()) << t.boxValue << ": " << *refused;
                continue;
            }
            ASSERT_TRUE(refused.has_value()) << t.boxValue;
            EXPECT_EQ(refused->rfind(boxNameOf(*d, n), 0), 0u) << *refused;
            EXPECT_TRUE(contains(*refused, "（" + rangeText(*b) + "）！")) << *refused;
        }
    }
}

// Whether the calculation of `d` leaves the item `n` of entry `b` unread:
// the limit-state method's materials and factors under the allowable-stress
// method, its allowable stresses under the limit-state method, the chloride
// settings without the chloride check, K2 where it is not entered (nor
// taken: only with the chloride check or the H19 edition), the central
// rooms of a direction of fewer than three rooms, the partitions of a
// caisson of one room, the footing's width, root height and k2 of a caisson
// without a footing.
bool unreadBy(const ItemBound& b, const DataFileNumber& n, const DesignData& d) {
    const std::string page = b.page, name = n.name();
    const bool limitState = d.SekkeiHouhou == codes::SekkeiHouhouKbn::Genkai;
    const bool footing = d.FootingData(0).Kbn != codes::FootingKbn::Nashi;
    const int along = d.Shitsusuu(codes::ShitsusuuIchi::Heiko);
    const int across = d.Shitsusuu(codes::ShitsusuuIchi::Chokkaku);
    if (name == "K2Ti")
        return !limitState || d.K2NyuuryokuSw != codes::K2Kbn::Nyuuryoku ||
               (d.EnkabutsuKentouSw != codes::EnkabutsuKbn::Ari &&
                d.Kijun2007Sw != codes::KijunKbn::H19);
    if (name.starts_with("K2Footing")) return !limitState || !footing;
    if (name == "FootingData(0).Haba(2)" || name == "FootingData(0).NekoneTaka(2)") return !footing;
    if (name == "Sunpou(3)") return along < 3;
    if (name == "Sunpou(4)") return across < 3;
    if (name == "Sunpou(12)") return along < 2 && across < 2;
    if (page == "限界" || page == "係数１" || page == "係数２" || page == "係数３")
        return !limitState;
    if (page == "許容") return limitState;
    if (page == "2002年制定詳細設定")
        return !limitState || d.EnkabutsuKentouSw != codes::EnkabutsuKbn::Ari;
    return false;
}

// Every number item of every bundled sample, tried with each value of the
// table in the data model, through the input checks that both the window
// and zuv-calc run: a value beyond the magnitude of its range is refused
// before every numbered check (number 0), naming its box and range; a value
// below the least of its range is refused, by a numbered check of its box
// (a haunch, cover, unit weight, strength) or after them all (number 74),
// naming its box and range; a value within its range is refused by no range
// (a numbered check may still refuse it, a wall of 100 m wider than its
// room).
TEST(ItemBounds, EveryItemOfEverySampleIsRefusedOrAcceptedAsItsRangeSays) {
    zuv::test::TempDir tmp;
    for (const char* sample : kBundledDataFiles) {
        SCOPED_TRACE(sample);
        auto d = zuv::test::openSample(sample, tmp.path());
        std::vector<std::pair<DataFileNumber, double*>> places;
        ForEachDataFileNumber(
            *d, [&places](const DataFileNumber& n, double& v) { places.emplace_back(n, &v); });
        ASSERT_FALSE(firstFailedCheck(inputCheckValuesOf(*d)).has_value());
        int refusedAfterTheChecks = 0;
        for (const auto& [item, place] : places) {
            SCOPED_TRACE(item.name());
            const ItemBound* b = boundOf(item);
            ASSERT_NE(b, nullptr);
            const double kept = *place;
            for (const Trial& t : trialsOf(*b)) {
                SCOPED_TRACE(t.boxValue);
                *place = t.boxValue / b->scale;
                const auto failed = firstFailedCheck(inputCheckValuesOf(*d));
                const bool numbered = failed && failed->number > kBeyondMagnitudeCheck &&
                                      failed->number < kBelowLeastCheck;
                switch (t.taken) {
                    case Taken::Accepted:
                        EXPECT_TRUE(!failed || numbered) << failed->message;
                        break;
                    case Taken::BeyondMagnitude:
                        ASSERT_TRUE(failed.has_value());
                        EXPECT_EQ(failed->number, kBeyondMagnitudeCheck);
                        break;
                    case Taken::BelowLeast:
                        // A value of 0 or more that the sample's calculation
                        // does not read passes (the other method's pages).
                        if (t.boxValue >= 0 && unreadBy(*b, item, *d)) {
                            EXPECT_TRUE(!failed || numbered) << failed->message;
                            break;
                        }
                        ASSERT_TRUE(failed.has_value());
                        if (numbered) break;
                        EXPECT_EQ(failed->number, kBelowLeastCheck);
                        EXPECT_TRUE(contains(failed->message, "が小さすぎます")) << failed->message;
                        ++refusedAfterTheChecks;
                        break;
                }
                if (failed && !numbered) {
                    EXPECT_TRUE(contains(failed->message, boxNameOf(*d, item))) << failed->message;
                    EXPECT_TRUE(contains(failed->message, rangeText(*b))) << failed->message;
                }
            }
            *place = kept;
        }
        EXPECT_GT(refusedAfterTheChecks, 0);
    }
}

// Each item of a sample set to 1E+300, -1E+300 and its bound plus one, in
// the data model: the input checks that both the window and zuv-calc run
// refuse it first (number 0), naming its box; the numbered checks, which
// told a negative haunch of -1E+300 to enter a haunch, come after.
TEST(ItemBounds, TheInputChecksRefuseEachItemBeyondItsBoundFirst) {
    zuv::test::TempDir tmp;
    auto d = zuv::test::openSample("breakwater_head.zuv", tmp.path());
    std::vector<std::pair<DataFileNumber, double*>> places;
    ForEachDataFileNumber(
        *d, [&places](const DataFileNumber& n, double& v) { places.emplace_back(n, &v); });
    ASSERT_FALSE(firstFailedCheck(inputCheckValuesOf(*d)).has_value());
    for (const auto& [item, place] : places) {
        SCOPED_TRACE(item.name());
        const ItemBound* b = boundOf(item);
        ASSERT_NE(b, nullptr);
        const double kept = *place;
        for (const double v : {1e300, -1e300, (b->largest + 1) / b->scale}) {
            *place = v;
            const auto failed = firstFailedCheck(inputCheckValuesOf(*d));
            ASSERT_TRUE(failed.has_value()) << v;
            EXPECT_EQ(failed->number, 0);
            EXPECT_EQ(failed->message.rfind(boxNameOf(*d, item), 0), 0u) << failed->message;
        }
        *place = kept;
    }
}

// A value below the range of its item is judged after the numbered checks
// but where a numbered check judges its box: a negative haunch or fill and a
// cover of 0 are told by the check of their box, a negative draught,
// reaction width or seismic coefficient and a footing cover of 0 of a
// caisson without a footing (which no numbered check judges) after them all;
// each naming its box by page and caption and the range. Several at once
// are told in the order of the checks, then of the file.
TEST(ItemBounds, AValueBelowItsRangeIsToldByTheCheckOfItsBoxOrAfterThemAll) {
    zuv::test::TempDir tmp;
    const auto quay = zuv::test::openSample("quay_wall.zuv", tmp.path());
    struct Case {
        const char* what;
        std::function<void(DesignData&)> edit;
        int number;
        const char* message;
    } cases[] = {
        {"haunch -0.1", [](DesignData& d) { d.Sunpou(SunpouIchi::Hanchi) = -0.1; }, 5,
         "堤体寸法（2）のﾊﾝﾁ長さ(m)が小さすぎます（0～100m）！"},
        {"sand -0.5", [](DesignData& d) { d.Sunpou(SunpouIchi::Chuuzume) = -0.5; }, 18,
         "堤体寸法（1）の厚さ(m) 中詰砂が小さすぎます（0～100m）！"},
        {"outer side-wall cover 0",
         [](DesignData& d) { d.Sunpou(SunpouIchi::KaburiSotoSokuheki) = 0; }, 12,
         "堤体寸法（1）のかぶり(純かぶり)(cm) 側壁外側が小さすぎます（1～10000cm）！"},
        {"f'yk 0.001", [](DesignData& d) { d.Fyk = 0.001; }, 27,
         "限界の鉄筋の引張降伏強度 f'yk(N/mm2)が小さすぎます（10～2000N/mm2）！"},
        {"draught -99.9", [](DesignData& d) { d.Hyoukou(HyoukouIchi::Kissui) = -99.9; }, 74,
         "設計条件(1)の喫水(m)が小さすぎます（0～100m）！"},
        {"reaction width -99.9", [](DesignData& d) { d.HanryokuData(1, 0).Haba = -99.9; }, 74,
         "底版反力の底版反力（kN/m2） 常時 作用幅（m）が小さすぎます（0～100m）！"},
        {"seismic coefficient -9.99", [](DesignData& d) { d.SekkeiShindo = -9.99; }, 74,
         "動水圧の設計震度 kが小さすぎます（0～10）！"},
        {"lower footing cover 0 without a footing",
         [](DesignData& d) {
             d.FootingData(0).Kbn = FootingKbn::Nashi;
             d.FootingData(0).KaburiShita = 0;
         },
         74, "堤体寸法（1）のかぶり(純かぶり)(cm) ﾌｰﾁﾝｸﾞ下側が小さすぎます（1～10000cm）！"},
        // The haunch is told first, though the draught stands before it in
        // the file; of the draught and the seismic coefficient, the draught.
        {"all three",
         [](DesignData& d) {
             d.Sunpou(SunpouIchi::Hanchi) = -0.1;
             d.Hyoukou(HyoukouIchi::Kissui) = -99.9;
             d.SekkeiShindo = -9.99;
         },
         5, "堤体寸法（2）のﾊﾝﾁ長さ(m)が小さすぎます（0～100m）！"},
        {"draught and seismic coefficient",
         [](DesignData& d) {
             d.SekkeiShindo = -9.99;
             d.Hyoukou(HyoukouIchi::Kissui) = -99.9;
         },
         74, "設計条件(1)の喫水(m)が小さすぎます（0～100m）！"},
        // Beyond the magnitude: before every check, a negative haunch too.
        {"haunch -1E+300", [](DesignData& d) { d.Sunpou(SunpouIchi::Hanchi) = -1e300; }, 0,
         "堤体寸法（2）のﾊﾝﾁ長さ(m)が小さすぎます（0～100m）！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = makeDesignData();
        *d = *quay;
        c.edit(*d);
        const auto failed = firstFailedCheck(inputCheckValuesOf(*d));
        ASSERT_TRUE(failed.has_value());
        EXPECT_EQ(failed->number, c.number);
        EXPECT_EQ(failed->message, c.message);
    }
}

// The box of an item as the refusals name it: its page (the tab of the
// main window or the detail dialog) and caption, and for a box of a table
// its frame, row and column as the page shows them (the side and tide
// names the data give them), never the item's name in the data file. In
// every bundled sample each number item has a name of its own, beginning
// with its page, and holding no name of the data file (no romanised item,
// no index list, no member of a record).
TEST(ItemBounds, EachBoxIsNamedByItsPageCaptionRowAndColumnAndNoFileItem) {
    const struct {
        DataFileNumber item;
        const char* name;
    } named[] = {
        {itemNumber("Sunpou", {codes::SunpouIchi::Futa}), "堤体寸法（1）の厚さ(m) ふた"},
        {itemNumber("Youatsu", {1, 0}), "揚圧力の終局時の揚圧力(kN/m2) H.W.L 波の山 港外側"},
        {itemNumber("Youatsu2", {14, 1}), "揚圧力の使用時の揚圧力(kN/m2) L.W.L 波の谷 堤幹側"},
        {itemNumber("HaatsuBunpu(%,%).Ichi(%)", {2, 1, 7}),
         "波圧の波圧強度詳細 終局L.W.L 堤頭方向 7 位置(m)"},
        {itemNumber("FootingSekisai", {1, 1, 0}),
         "載荷重の積載荷重(kN/m2) フーチング H.W.L 港外先端"},
        {itemNumber("FootingSekisai", {4, 5, 0}), "上載荷重詳細のフーチング検討時 地震時 陸側先端"},
        {itemNumber("AnzenKeisuuK.JojiTeiban_JousaiS", {}),
         "係数１の荷重の組合せと荷重係数(γｆ)－係船岸 常時 底版 上載荷重 使用時"},
        {itemNumber("BuzaiKeisuu.SendanHokyouJishin", {}),
         "係数３の部材係数(γb) 終局限界 地震時 せん断 補強筋"},
        {itemNumber("NamiHirou(%).Ti(%,%)", {0, 3, 14}),
         "最大波高除く各波高の山 波力作用力①(kN/m2) 左から2列目"},
        {itemNumber("NamiHirou(%).Ti(%,%)", {1, 1, 25}),
         "最大波高－堤頭側の底版反力(kN/m2) 波の山 堤頭側・堤幹側の大きい方"},
        {itemNumber("Enka.C0", {3}),
         "2002年制定詳細設定のコンクリート表面における塩化物イオン濃度：C0(kg/m3) 底版上面"},
    };
    const auto blank = makeDesignData();
    blank->SekkeiHouhou = codes::SekkeiHouhouKbn::Genkai;
    for (const auto& [item, name] : named) EXPECT_EQ(boxNameOf(*blank, item), name);
    // The names the data give the sides and the named tide level.
    auto renamed = makeDesignData();
    renamed->SekkeiHouhou = codes::SekkeiHouhouKbn::Genkai;
    renamed->UmiRikuName(0) = "海側";
    renamed->KihonJouken.NiniChouiName = "H.H.W.L";
    EXPECT_EQ(boxNameOf(*renamed, itemNumber("Youatsu", {3, 0})),
              "揚圧力の終局時の揚圧力(kN/m2) H.H.W.L 波の山 海側");

    const std::regex fileName("[A-Za-z]\\(\\d|[a-z]\\.[A-Z]|[a-z][A-Z][a-z]");
    zuv::test::TempDir tmp;
    for (const char* sample : kBundledDataFiles) {
        SCOPED_TRACE(sample);
        const auto d = zuv::test::openSample(sample, tmp.path());
        std::set<std::string> names;
        for (const DataFileNumber& n : numbersOf(*d)) {
            const std::string box = boxNameOf(*d, n);
            const BoxName parts = boxOf(*d, n);
            EXPECT_FALSE(parts.page.empty()) << n.name();
            EXPECT_EQ(box, parts.page + "の" + parts.words);
            EXPECT_FALSE(std::regex_search(box, fileName)) << n.name() << ": " << box;
            EXPECT_TRUE(names.insert(box).second) << n.name() << ": " << box;
        }
    }
}

// The range a refusal prints, read back from its words: "（±100m以内）",
// "（0～100m）", "（0より大きく1以下）", each number followed by its unit.
struct PrintedRange {
    double low = 0, high = 0;
    bool lowIncluded = true;
};
std::optional<PrintedRange> printedRangeOf(const std::string& message) {
    const std::string open = "（", close = "）！";
    const std::size_t from = message.rfind(open), to = message.rfind(close);
    if (from == std::string::npos || to == std::string::npos || to < from) return std::nullopt;
    const std::string range = message.substr(from + open.size(), to - from - open.size());
    const auto number = [](const std::string& text) { return std::strtod(text.c_str(), nullptr); };
    const std::string plusMinus = "±", above = "より大きく", tilde = "～";
    if (range.rfind(plusMinus, 0) == 0) {
        const double m = number(range.substr(plusMinus.size()));
        return PrintedRange{-m, m};
    }
    if (const std::size_t at = range.find(above); at != std::string::npos)
        return PrintedRange{number(range), number(range.substr(at + above.size())), false};
    if (const std::size_t at = range.find(tilde); at != std::string::npos)
        return PrintedRange{number(range), number(range.substr(at + tilde.size()))};
    return std::nullopt;
}

// Every refusal of a value outside the range of its item, for every item of
// every bundled sample: the range it prints does not hold the value, and it
// calls the value too small (小さすぎます) below that range and too large
// (大きすぎます) above it. A level of −100.001 m was called too large.
TEST(ItemBounds, EachRefusalSaysOnWhichSideOfItsPrintedRangeTheValueLies) {
    zuv::test::TempDir tmp;
    int told = 0;
    for (const char* sample : kBundledDataFiles) {
        SCOPED_TRACE(sample);
        const auto d = zuv::test::openSample(sample, tmp.path());
        for (const DataFileNumber& item : numbersOf(*d)) {
            const ItemBound* b = boundOf(item);
            ASSERT_NE(b, nullptr) << item.name();
            for (const double boxValue : {-b->largest - 0.001, b->least - 0.001, b->least,
                                          b->largest + 0.001, 1e300, -1e300}) {
                DataFileNumber n = item;
                n.value = boxValue / b->scale;
                const auto refused = beyondItsBound(*d, n);
                if (!refused) continue;
                SCOPED_TRACE(item.name() + " " + std::to_string(boxValue) + ": " + *refused);
                const auto range = printedRangeOf(*refused);
                ASSERT_TRUE(range.has_value());
                const bool below =
                    boxValue < range->low || (boxValue == range->low && !range->lowIncluded);
                const bool above = boxValue > range->high;
                EXPECT_TRUE(below || above);
                EXPECT_EQ(contains(*refused, "が小さすぎます"), below);
                EXPECT_EQ(contains(*refused, "が大きすぎます"), above);
                ++told;
            }
        }
    }
    EXPECT_GT(told, 20000);
}

// Whether a refusal of the box `own` speaks of another box of the pages
// too: it refuses the value for its relation to that box (a wall thicker
// than its room, a top at or below the bottom), not for itself.
bool namesAnotherBox(std::string message, const std::string& own) {
    if (const std::size_t at = message.find(own); at != std::string::npos)
        message.erase(at, own.size());
    return std::ranges::any_of(itemBounds(),
                               [&](const ItemBound& b) { return contains(message, b.caption); });
}

// Every value within the range a refusal prints is refused by no check for
// itself, for every item of every bundled sample, as the sample holds its
// settings and with every setting read (the limit-state method, the
// chloride check and K2 entered): the ends of the printed range (or just
// above a least value it excludes) and 0.001 inside each. A numbered check
// may refuse it only for its relation to another box. K2, the footings' k2
// and γcl printed 「0～10」 while 0 was refused, and a wall, the slab, a room
// or reinforced concrete 0 while the checks asked for more.
TEST(ItemBounds, NoValueWithinItsPrintedRangeIsRefusedForItself) {
    zuv::test::TempDir tmp;
    int judged = 0;
    for (const char* sample : kBundledDataFiles) {
        for (const bool everySettingRead : {false, true}) {
            SCOPED_TRACE(std::string(sample) +
                         (everySettingRead ? " with every setting read" : ""));
            auto d = zuv::test::openSample(sample, tmp.path());
            if (everySettingRead) {
                d->SekkeiHouhou = codes::SekkeiHouhouKbn::Genkai;
                d->EnkabutsuKentouSw = codes::EnkabutsuKbn::Ari;
                d->K2NyuuryokuSw = codes::K2Kbn::Nyuuryoku;
            }
            ASSERT_FALSE(firstFailedCheck(inputCheckValuesOf(*d)).has_value());
            std::vector<std::pair<DataFileNumber, double*>> places;
            ForEachDataFileNumber(
                *d, [&places](const DataFileNumber& n, double& v) { places.emplace_back(n, &v); });
            for (const auto& [item, place] : places) {
                const ItemBound* b = boundOf(item);
                ASSERT_NE(b, nullptr) << item.name();
                DataFileNumber beyond = item;
                beyond.value = std::numeric_limits<double>::infinity();
                const auto range = printedRangeOf(beyondItsBound(*d, beyond).value_or(""));
                ASSERT_TRUE(range.has_value()) << item.name();
                const double low = range->lowIncluded ? range->low : range->low + 0.001;
                const double kept = *place;
                for (const double boxValue : {low, low + 0.001, range->high - 0.001, range->high}) {
                    *place = boxValue / b->scale;
                    const auto failed = firstFailedCheck(inputCheckValuesOf(*d));
                    ++judged;
                    if (!failed) continue;
                    EXPECT_TRUE(namesAnotherBox(failed->message, boxNameOf(*d, item)))
                        << item.name() << " " << boxValue << ": " << failed->message;
                }
                *place = kept;
            }
        }
    }
    EXPECT_GT(judged, 40000);
}

}  // namespace zuv::data
