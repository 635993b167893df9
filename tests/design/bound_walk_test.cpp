// The lower ends of the ranges, walked end to end on every bundled sample:
// every number item of the kinds the calculation divides by (a cover, a
// strength, an allowable stress, a Young's modulus, a safety factor, the
// coefficient of the limit crack width, the chloride limit, service life and
// diffusion: each kind whose range starts above 0), and the first item of
// every other entry of the table whose range starts at 0 (a length, unit
// weight, coefficient, concentration, cycle count; not a signed level or
// load), set to the least value of its range and to a value just inside it,
// saved by the program's writer, and calculated by zuv-calc as a user runs
// it, several runs at a time. Each run is
// refused before anything is written (exit 3, the work folder left empty),
// or is a whole run (exit 0 or 6, every report of the sample written and no
// word of an unfinished run). A cover of 0, a yield strength, concrete
// strength or Young's modulus of the steel of 0.001 used to pass every input
// check and stop the member design with exit 1 after 113 to 258 files
// ("限界ひび割れ幅が0です（0で除算）", "fydが0です"), or to end with exit 0 as
// a complete design without cover.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "data/data_file.h"
#include "data/data_session.h"
#include "data/item_bounds.h"
#include "platform/prompt.h"
#include "support/program_run.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using zuv::data::DataFileNumber;
using zuv::data::ItemBound;

// One changed data file and how zuv-calc took it.
struct WalkedRun {
    std::string item;
    double boxValue = 0;
    const ItemBound* bound = nullptr;
    fs::path data, out;
    zuv::test::ProgramRun run;
};

// The reports (*.pdt) a run left in `out`, by name.
std::set<std::string> reportsIn(const fs::path& out) {
    std::set<std::string> names;
    if (!fs::exists(out)) return names;
    for (const auto& e : fs::directory_iterator(out))
        if (e.path().extension() == ".pdt") names.insert(e.path().filename().string());
    return names;
}

bool folderEmpty(const fs::path& out) {
    return !fs::exists(out) || fs::directory_iterator(out) == fs::directory_iterator();
}

// The values an item is tried with, in the unit of its box: the least value
// of its range, and one just inside it (1 % above a least value above 0, one
// thousandth above 0).
std::vector<double> lowerEndValues(const ItemBound& b) {
    return {b.least, b.least > 0 ? b.least * 1.01 : 0.001};
}

// The sample with one item changed, written by the program's writer as
// NAME.zuv (and its companion) in the new folder `dir`; false when the
// reader takes the item back to a value of its own (k1 and the number of
// bar layers, which no control enters, are read as 1).
bool writeWithItem(const zuv::data::DesignData& sample, std::size_t k, double value,
                   const fs::path& dir, fs::path& written) {
    auto d = zuv::data::makeDesignData();
    *d = sample;
    std::size_t i = 0;
    zuv::data::ForEachDataFileNumber(*d, [&](const DataFileNumber&, double& v) {
        if (i++ == k) v = value;
    });
    fs::create_directories(dir);
    written = dir / "walked.zuv";
    d->DataFileName = written;
    d->DataFileBase = dir / "walked";
    zuv::data::Write_DataFile(*d, {});
    auto reread = zuv::data::makeDesignData();
    zuv::ScriptedPrompt prompt;
    if (!zuv::data::Open_DataFile(*reread, written, prompt)) return false;
    bool kept = false;
    i = 0;
    zuv::data::ForEachDataFileNumber(std::as_const(*reread), [&](const DataFileNumber& n) {
        if (i++ == k) kept = n.value == value;
    });
    return kept;
}

// Runs zuv-calc on every walked file, several at a time.
void runAll(std::vector<WalkedRun>& runs) {
    const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 6u);
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (std::size_t k = next++; k < runs.size(); k = next++)
                runs[k].run = zuv::test::zuvCalc("--out " + zuv::test::quoted(runs[k].out) + " " +
                                                 zuv::test::quoted(runs[k].data));
        });
    for (std::thread& t : pool) t.join();
}

void walkLowerEnds(const char* sampleName) {
    zuv::test::TempDir tmp;
    const auto sample = zuv::test::openSample(std::string(sampleName) + ".zuv", tmp.path());
    // The reports of the sample's own whole run.
    const fs::path own = tmp.path() / "own";
    const auto ownRun = zuv::test::zuvCalc(
        "--out " + zuv::test::quoted(own) + " " +
        zuv::test::quoted(fs::path(ZUV_SAMPLE_DIR) / (std::string(sampleName) + ".zuv")));
    ASSERT_EQ(ownRun.status, 0) << ownRun.output.substr(0, 2000);
    const std::set<std::string> wholeRun = reportsIn(own);
    ASSERT_GE(wholeRun.size(), 5u);

    std::vector<DataFileNumber> items;
    zuv::data::ForEachDataFileNumber(*sample,
                                     [&items](const DataFileNumber& n) { items.push_back(n); });
    std::vector<WalkedRun> runs;
    std::set<const ItemBound*> kinds, normalised;
    std::set<const ItemBound*> entries;  // those whose first item was taken
    for (std::size_t k = 0; k < items.size(); ++k) {
        const ItemBound* b = zuv::data::boundOf(items[k]);
        ASSERT_NE(b, nullptr) << items[k].name();
        if (b->least < 0) continue;  // a signed level or load
        if (!entries.insert(b).second && b->least == 0) continue;
        for (const double boxValue : lowerEndValues(*b)) {
            const double value = boxValue / b->scale;
            if (value == items[k].value) continue;
            WalkedRun r{items[k].name(), boxValue, b, {}, {}, {}};
            const fs::path dir = tmp.path() / std::to_string(runs.size());
            if (!writeWithItem(*sample, k, value, dir, r.data)) {
                normalised.insert(b);
                continue;
            }
            r.out = dir / "out";
            runs.push_back(std::move(r));
            kinds.insert(b);
        }
    }
    runAll(runs);

    int refused = 0, whole = 0;
    for (const WalkedRun& r : runs) {
        SCOPED_TRACE(std::string(sampleName) + ": " + r.item + " = " + std::to_string(r.boxValue) +
                     " " + r.bound->unit + " (" + r.bound->caption + ")");
        const std::string said =
            r.run.output.substr(r.run.output.size() > 1500 ? r.run.output.size() - 1500 : 0);
        if (r.run.status == 3) {
            ++refused;
            EXPECT_TRUE(folderEmpty(r.out)) << said;
            EXPECT_NE(r.run.output.find("the calculation stopped"), std::string::npos) << said;
            continue;
        }
        ASSERT_TRUE(r.run.status == 0 || r.run.status == 6) << "exit " << r.run.status << "\n"
                                                            << said;
        ++whole;
        EXPECT_EQ(r.run.output.find("did not finish"), std::string::npos) << said;
        EXPECT_EQ(reportsIn(r.out), wholeRun) << said;
    }
    // Every entry of the table with a least value that the sample holds was
    // walked, but for those whose items the reader takes back to a value of
    // its own; and the runs ended both ways.
    for (const DataFileNumber& n : items) {
        const ItemBound* b = zuv::data::boundOf(n);
        if (b->least >= 0) {
            EXPECT_TRUE(kinds.contains(b) || normalised.contains(b)) << b->caption;
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(whole, 0);
}

}  // namespace

TEST(BoundWalk, TheLowerEndsOfTheQuayWallAreRefusedOrRunWhole) { walkLowerEnds("quay_wall"); }
TEST(BoundWalk, TheLowerEndsOfTheBreakwaterAreRefusedOrRunWhole) { walkLowerEnds("breakwater"); }
TEST(BoundWalk, TheLowerEndsOfTheHeadCaissonAreRefusedOrRunWhole) {
    walkLowerEnds("breakwater_head");
}
TEST(BoundWalk, TheLowerEndsOfTheAllowableStressBreakwaterAreRefusedOrRunWhole) {
    walkLowerEnds("breakwater_h11");
}

namespace {

// The reports, figures and tables a run wrote into `out`, by name, each
// report without its date line (line 2).
std::map<std::string, std::string> writtenFiles(const fs::path& out) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(out)) {
        std::string bytes = zuv::test::fileBytes(e.path());
        if (e.path().extension() == ".pdt") {
            const auto first = bytes.find('\n');
            const auto second = first == std::string::npos ? first : bytes.find('\n', first + 1);
            if (second != std::string::npos) bytes.erase(first + 1, second - first);
        }
        files[e.path().filename().string()] = std::move(bytes);
    }
    return files;
}

// Every item of the pages the sample's method does not read (the safety
// factors and materials of the limit-state method in an allowable-stress
// caisson, the allowable stresses in a limit-state one, the chloride
// settings where no chloride check is made) set to 0, below the range their
// boxes take, saved by the program's writer: zuv-calc runs whole and writes
// the same reports, figures and tables as for the sample itself (but the
// sheet of the inputs, which prints them). Before, the least values above 0
// refused such a caisson for values its calculation never reads, naming a
// box on a page its method does not show.
void unreadItemsAtZero(const char* sampleName, const std::set<std::string>& pages) {
    zuv::test::TempDir tmp;
    auto d = zuv::test::openSample(std::string(sampleName) + ".zuv", tmp.path());
    int zeroed = 0;
    zuv::data::ForEachDataFileNumber(*d, [&](const DataFileNumber& n, double& v) {
        const ItemBound* b = zuv::data::boundOf(n);
        if (b && pages.contains(b->page) && b->least > 0) {
            v = 0;
            ++zeroed;
        }
    });
    ASSERT_GT(zeroed, 0);
    const fs::path dir = tmp.path() / "zeroed";
    fs::create_directories(dir);
    d->DataFileName = dir / "zeroed.zuv";
    d->DataFileBase = dir / "zeroed";
    zuv::data::Write_DataFile(*d, {});
    const fs::path own = tmp.path() / "own", changed = tmp.path() / "changed";
    const auto ownRun = zuv::test::zuvCalc(
        "--out " + zuv::test::quoted(own) + " " +
        zuv::test::quoted(fs::path(ZUV_SAMPLE_DIR) / (std::string(sampleName) + ".zuv")));
    const auto run = zuv::test::zuvCalc("--out " + zuv::test::quoted(changed) + " " +
                                        zuv::test::quoted(dir / "zeroed.zuv"));
    ASSERT_EQ(run.status, ownRun.status) << run.output.substr(0, 2000);
    const auto before = writtenFiles(own), after = writtenFiles(changed);
    ASSERT_EQ(before.size(), after.size());
    for (const auto& [name, bytes] : before) {
        // The sheet of the inputs prints every value as the file holds it.
        if (name == "ChkSheet.pdt") continue;
        const auto it = after.find(name);
        ASSERT_NE(it, after.end()) << name;
        if (it->second == bytes) continue;
        std::size_t at = 0;
        while (at < bytes.size() && at < it->second.size() && bytes[at] == it->second[at]) ++at;
        const std::size_t from =
            bytes.rfind('\n', at) == std::string::npos ? 0 : bytes.rfind('\n', at) + 1;
        ADD_FAILURE() << name << " differs from its line: " << bytes.substr(from, 120) << " / "
                      << it->second.substr(from, 120);
    }
}

}  // namespace

TEST(BoundWalk, AnAllowableStressCaissonRunsWholeWithItsLimitStateFactorsAtZero) {
    unreadItemsAtZero("breakwater_h11",
                      {"限界", "係数１", "係数２", "係数３", "2002年制定詳細設定"});
}
TEST(BoundWalk, ALimitStateCaissonRunsWholeWithItsAllowableStressesAtZero) {
    unreadItemsAtZero("quay_wall", {"許容"});
}
