// The bound of every number item of the data file: each item, walked from
// the data file's own layout, has one; a value beyond it, or no finite
// number, is refused before the numbered input checks, naming its box by
// the caption of the window's pages; the bundled samples lie within.
#include "data/item_bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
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
// bundled samples lie within every bound: no real caisson is refused.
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
        EXPECT_FALSE(firstNumberBeyondItsBound(*d).has_value());
    }
}

// The samples as every older version's program wrote them lie within the
// bounds too, with what reading fills in for the items a version lacks (the
// upper limit of the dynamic water pressure, 999.999 m before version 42:
// no limit).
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
            const auto beyond = firstNumberBeyondItsBound(*d);
            EXPECT_FALSE(beyond.has_value()) << *beyond;
        }
    }
}

// Each item with 1E+300, -1E+300, its bound plus one either way, NaN and
// infinity is refused, and the message names its box; the bound itself
// passes.
TEST(ItemBounds, EachItemBeyondItsBoundIsRefusedNamingItsBox) {
    zuv::test::TempDir tmp;
    auto d = zuv::test::openSample("breakwater.zuv", tmp.path());
    for (const DataFileNumber& item : numbersOf(*d)) {
        SCOPED_TRACE(item.name());
        const ItemBound* b = boundOf(item);
        ASSERT_NE(b, nullptr);
        const double bound = b->largest / b->scale;
        const double beyond = (b->largest + 1) / b->scale;
        for (const double v :
             {1e300, -1e300, beyond, -beyond, std::numeric_limits<double>::quiet_NaN(),
              std::numeric_limits<double>::infinity()}) {
            DataFileNumber n = item;
            n.value = v;
            const auto refused = beyondItsBound(n);
            ASSERT_TRUE(refused.has_value()) << v;
            EXPECT_NE(refused->find(b->caption), std::string::npos) << *refused;
        }
        for (const double v : {bound, -bound}) {
            DataFileNumber n = item;
            n.value = v;
            EXPECT_FALSE(beyondItsBound(n).has_value()) << v;
        }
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

}  // namespace zuv::data
