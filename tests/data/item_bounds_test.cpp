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
#include <cstring>
#include <functional>
#include <limits>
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
enum class Taken { Accepted, BeyondMagnitude, Negative };

// The values an item is tried with, in the unit of its box, and how its
// range takes each: the negative bound, the ends of the range and 0.001
// inside and beyond each (beyond 0, that is -0.001, where the quantity
// cannot be negative), no number and both infinities.
struct Trial {
    double boxValue;
    Taken taken;
};
std::vector<Trial> trialsOf(const ItemBound& b) {
    const bool isSigned = b.least < 0;
    const double inf = std::numeric_limits<double>::infinity();
    return {
        {-b.largest, isSigned ? Taken::Accepted : Taken::Negative},
        {b.least, Taken::Accepted},
        {b.least + 0.001, Taken::Accepted},
        {b.least - 0.001, isSigned ? Taken::BeyondMagnitude : Taken::Negative},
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
        case Taken::Negative: return BoundVerdict::Negative;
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
            EXPECT_FALSE(beyondItsBound(n).has_value()) << *beyondItsBound(n);
        }
        const auto outside = firstNumbersOutsideTheirRanges(*d);
        EXPECT_FALSE(outside.beyondMagnitude.has_value()) << *outside.beyondMagnitude;
        EXPECT_FALSE(outside.negative.has_value()) << *outside.negative;
    }
}

// The samples as every older version's program wrote them lie within the
// ranges too, with what reading fills in for the items a version lacks (the
// upper limit of the dynamic water pressure, 999.999 m before version 42:
// no limit). And each item of each of them, tried with the values of the
// table of trials, is judged as the range of its item says.
TEST(ItemBounds, TheSamplesWrittenByEveryOlderVersionKeepTheBounds) {
    zuv::test::TempDir tmp;
    for (const char* sample : kBundledDataFiles) {
        const auto m = zuv::test::openSample(sample, tmp.path());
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
            EXPECT_FALSE(outside.negative.has_value()) << *outside.negative;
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
// thickness, draught, wave height or reaction width from 0 to 100 m, a cover
// to 10 000 cm; a load within ±5000 kN/m2; a unit weight from 0 to 100
// kN/m3; a steel strength or stress from 0 to 2000 N/mm2, a concrete one to
// 200; a Young's modulus to 1000 kN/mm2; a factor or coefficient (the
// seismic coefficient, the strain εφ) from 0 to 10; a chloride
// concentration to 1000 kg/m3, a service life to 1000 years, a diffusion
// coefficient to 10 000 cm2/year; fatigue cycles to 10^6 thousand; the
// threshold from 0 to 100 %. With the message of a value beyond each.
TEST(ItemBounds, EachKindTakesTheRangeItsQuantityCanTake) {
    zuv::test::TempDir tmp;
    const auto d = zuv::test::openSample("breakwater.zuv", tmp.path());
    struct Case {
        const char* item;  // as the data file names it
        double least, largest;
        double value;  // in the data model's unit
        const char* message;
    } cases[] = {
        {"Hyoukou(3)", -100, 100, -100.5, "ｹｰｿﾝ下端が大きすぎます（±100m以内）！"},
        {"Hyoukou(15)", 0, 100, -99.9, "喫水(m)が小さすぎます（0～100m）！"},
        {"Sunpou(5)", 0, 100, 100.5, "ﾊﾝﾁ長さ(m)が大きすぎます（0～100m）！"},
        {"Sunpou(14)", 0, 10000, -0.001,
         "かぶり(純かぶり)(cm) 側壁外側が小さすぎます（0～10000cm）！"},
        {"HanryokuData(1,0).Haba", 0, 100, -99.9,
         "底版反力 作用幅（m）（HanryokuData(1,0).Haba）が小さすぎます（0～100m）！"},
        {"HanryokuData(1,0).Dai", -5000, 5000, -6000,
         "底版反力（kN/m2）（HanryokuData(1,0).Dai）が大きすぎます（±5000kN/m2以内）！"},
        {"FootingSekisai(1,1,0)", -5000, 5000, -5000, ""},
        {"HaatsuBunpu(1,0).Ichi(1)", -100, 100, -100, ""},
        {"KihonJouken.TaniJuuryou(5)", 0, 100, -10.1,
         "単位体積重量(kN/m3) 海水が小さすぎます（0～100kN/m3）！"},
        {"KihonJouken.KyoyouOuryoku(1)", 0, 2000, -1998,
         "許容応力度(N/mm2) 鉄筋(σsa)が小さすぎます（0～2000N/mm2）！"},
        {"Fck", 0, 200, 201, "ｺﾝｸﾘｰﾄの圧縮降伏強度 f'ck(N/mm2)が大きすぎます（0～200N/mm2）！"},
        {"Es", 0, 1000, -200, "ヤング係数(kN/mm2) Es：鉄筋が小さすぎます（0～1000kN/mm2）！"},
        {"SekkeiShindo", 0, 10, -9.99, "設計震度 kが小さすぎます（0～10）！"},
        {"EpsSokuheki(0)", 0, 10, -9.99,
         "コンクリートの収縮およびクリープ等によるひび割れ幅の増加を考慮するための数値εφ"
         "（EpsSokuheki(0)）が小さすぎます（0～10）！"},
        {"Enka.Clim", 0, 1000, -1.2,
         "鋼材腐食発生限界濃度：Clim(kg/m3)が小さすぎます（0～1000kg/m3）！"},
        {"Enka.Nensuu", 0, 1000, 1000.5, "設計耐用年数Tが大きすぎます（0～1000年）！"},
        {"Enka.Dk", 0, 10000, -0.1,
         "コンクリートの塩化物イオンに対する拡散係数の特性値：Dk(cm2/年)が小さすぎます"
         "（0～10000cm2/年）！"},
        {"NamiHirou(0).Ti(5,0)", 0, 1e6, -999000,
         "疲労限界 n(単位：1000回)（NamiHirou(0).Ti(5,0)）が小さすぎます（0～1000000千回）！"},
        {"NamiHirou(0).Ti(5,27)", 0, 100, -1e300,
         "疲労限界 底版反力 作用幅（m） "
         "波の山（NamiHirou(0).Ti(5,27)）が小さすぎます（0～100m）！"},
        {"SikiiTi", 0, 100, 1.5, "しきい値(%)が大きすぎます（0～100%）！"},
        {"DousuiatsuJougen", -1000, 1000, 999.999, ""},
        {"KaburiKasanSokuhekiSoto(0)", 0, 10000, -1,
         "有効かぶり(cm) 側壁外側（KaburiKasanSokuhekiSoto(0)）が小さすぎます（0～10000cm）！"},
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
        EXPECT_EQ(beyondItsBound(n).value_or(""), c.message);
    }
}

// Each kind's range runs from 0 or from its negative largest magnitude, and
// only a level or a load is signed: every entry of the table.
TEST(ItemBounds, OnlyLevelsAndLoadsAreSigned) {
    for (const ItemBound& b : itemBounds()) {
        SCOPED_TRACE(b.pattern);
        EXPECT_GT(b.largest, 0);
        if (b.least == 0) continue;
        EXPECT_EQ(b.least, -b.largest);
        const std::string caption = b.caption;
        EXPECT_TRUE(contains(caption, "kN/m2") || contains(caption, "位置") ||
                    contains(caption, "高") || contains(caption, "潮位") ||
                    contains(caption, "水位") || contains(caption, "ｹｰｿﾝ") ||
                    contains(caption, "W.L"))
            << caption;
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
        {"NamiHirou(0).Ti(1,1)", -1.001, BoundVerdict::Negative},
        {"NamiHirou(0).Ti(1,1)", -0.5, BoundVerdict::Negative},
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
// (the same table as above), each message naming its box and the range.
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
            const auto refused = beyondItsBound(n);
            if (t.taken == Taken::Accepted) {
                EXPECT_FALSE(refused.has_value()) << t.boxValue << ": " << *refused;
                continue;
            }
            ASSERT_TRUE(refused.has_value()) << t.boxValue;
            EXPECT_TRUE(contains(*refused, b->caption)) << *refused;
            EXPECT_TRUE(contains(*refused, "（" + rangeText(*b) + "）！")) << *refused;
        }
    }
}

// Every number item of every bundled sample, tried with each value of the
// table in the data model, through the input checks that both the window
// and zuv-calc run: a value beyond the magnitude of its range is refused
// before every numbered check (number 0), naming its box and range; a
// negative value where the quantity cannot be is refused, by a numbered
// check that tells it in its own words (a negative haunch, cover, unit
// weight) or after them all (number 73), naming its box and range; a value
// within its range is refused by no range (a numbered check may still
// refuse it, a wall of 100 m wider than its room).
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
                                      failed->number < kNegativeQuantityCheck;
                switch (t.taken) {
                    case Taken::Accepted:
                        EXPECT_TRUE(!failed || numbered) << failed->message;
                        break;
                    case Taken::BeyondMagnitude:
                        ASSERT_TRUE(failed.has_value());
                        EXPECT_EQ(failed->number, kBeyondMagnitudeCheck);
                        break;
                    case Taken::Negative:
                        ASSERT_TRUE(failed.has_value());
                        if (numbered) break;
                        EXPECT_EQ(failed->number, kNegativeQuantityCheck);
                        EXPECT_TRUE(contains(failed->message, "が小さすぎます")) << failed->message;
                        ++refusedAfterTheChecks;
                        break;
                }
                if (failed && !numbered) {
                    EXPECT_TRUE(contains(failed->message, b->caption)) << failed->message;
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
            EXPECT_NE(failed->message.find(b->caption), std::string::npos) << failed->message;
        }
        *place = kept;
    }
}

// A negative value where the quantity cannot be is judged after the
// numbered checks: a negative haunch, cover or fill keeps the words of its
// own check, a negative draught, reaction width, seismic coefficient or
// strain (which no numbered check judges) is refused naming its box and
// range, and several at once are told in file order, the first of them.
TEST(ItemBounds, ANegativeQuantityIsToldAfterTheChecksThatTellItInTheirOwnWords) {
    zuv::test::TempDir tmp;
    const auto quay = zuv::test::openSample("quay_wall.zuv", tmp.path());
    struct Case {
        const char* what;
        std::function<void(DesignData&)> edit;
        int number;
        const char* message;
    } cases[] = {
        {"haunch -0.1", [](DesignData& d) { d.Sunpou(SunpouIchi::Hanchi) = -0.1; }, 5,
         "ハンチ厚を入力してください！"},
        {"sand -0.5", [](DesignData& d) { d.Sunpou(SunpouIchi::Chuuzume) = -0.5; }, 18,
         "中詰砂厚が不正です！"},
        {"draught -99.9", [](DesignData& d) { d.Hyoukou(HyoukouIchi::Kissui) = -99.9; }, 73,
         "喫水(m)が小さすぎます（0～100m）！"},
        {"reaction width -99.9", [](DesignData& d) { d.HanryokuData(1, 0).Haba = -99.9; }, 73,
         "底版反力 作用幅（m）（HanryokuData(1,0).Haba）が小さすぎます（0～100m）！"},
        {"seismic coefficient -9.99", [](DesignData& d) { d.SekkeiShindo = -9.99; }, 73,
         "設計震度 kが小さすぎます（0～10）！"},
        // The haunch is told first, though the draught stands before it in
        // the file; of the draught and the seismic coefficient, the draught.
        {"all three",
         [](DesignData& d) {
             d.Sunpou(SunpouIchi::Hanchi) = -0.1;
             d.Hyoukou(HyoukouIchi::Kissui) = -99.9;
             d.SekkeiShindo = -9.99;
         },
         5, "ハンチ厚を入力してください！"},
        {"draught and seismic coefficient",
         [](DesignData& d) {
             d.SekkeiShindo = -9.99;
             d.Hyoukou(HyoukouIchi::Kissui) = -99.9;
         },
         73, "喫水(m)が小さすぎます（0～100m）！"},
        // Beyond the magnitude: before every check, a negative haunch too.
        {"haunch -1E+300", [](DesignData& d) { d.Sunpou(SunpouIchi::Hanchi) = -1e300; }, 0,
         "ﾊﾝﾁ長さ(m)が小さすぎます（0～100m）！"},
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

// The box of an item as the refusals name it: the caption of its box; for a
// box of a group (the uplift of a load case and direction, a point of a
// pressure grid) also the item as the data file names it, which tells the
// boxes of the group apart; an item without an entry by its name. A value
// beyond the bound is refused naming the box in the same words.
TEST(ItemBounds, TheBoxOfAnItemIsNamedByItsCaptionAndAGroupAlsoByTheItem) {
    const DataFileNumber lid{"Sunpou", 1, {codes::SunpouIchi::Futa, 0, 0, 0}, 0.0};
    const DataFileNumber uplift{"Youatsu", 2, {3, 0, 0, 0}, 0.0};
    const DataFileNumber point{"HaatsuBunpu(%,%).Ichi(%)", 3, {2, 1, 7, 0}, 0.0};
    const DataFileNumber unknown{"NoSuchItem", 1, {2, 0, 0, 0}, 0.0};
    ASSERT_NE(boundOf(lid), nullptr);
    ASSERT_NE(boundOf(uplift), nullptr);
    ASSERT_NE(boundOf(point), nullptr);
    EXPECT_EQ(boxNameOf(lid), boundOf(lid)->caption);
    EXPECT_EQ(boxNameOf(uplift), std::string(boundOf(uplift)->caption) + "（Youatsu(3,0)）");
    EXPECT_EQ(boxNameOf(point),
              std::string(boundOf(point)->caption) + "（HaatsuBunpu(2,1).Ichi(7)）");
    EXPECT_EQ(boxNameOf(unknown), "NoSuchItem(2)");
    zuv::test::TempDir tmp;
    auto d = zuv::test::openSample("breakwater_head.zuv", tmp.path());
    for (DataFileNumber n : numbersOf(*d)) {
        n.value = 1e300;
        const auto refused = beyondItsBound(n);
        ASSERT_TRUE(refused.has_value()) << n.name();
        EXPECT_NE(refused->find(boxNameOf(n)), std::string::npos) << *refused;
    }
}

}  // namespace zuv::data
