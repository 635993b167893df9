// The sweep of zuv-make-sweep: a seed gives the same files twice, every
// variant reads back and passes the input checks of a calculation, and the
// variants cover what forms the slab design loads: both methods, both
// directions, the uniform-load conversion on and off, and bottom reactions
// ending in a footing, in a room and two in the same span; and what shapes
// the reports: job titles of every kind, both rounding methods, the
// decimals, the footing's shear sections and long names. Where a reaction
// ends is worked out here from the variant as read back: its width from the
// edge of its larger value, on the slab as the calculation lays it out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/calc_prep.h"
#include "data/control_snapshot.h"
#include "data/data_file.h"
#include "data/data_session.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "support/temp_dir.h"
#include "sweep.h"

using namespace zuv::data::codes;
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> samples() {
    std::vector<fs::path> s;
    for (const char* name : {"quay_wall", "breakwater", "breakwater_head", "breakwater_h11"})
        s.push_back(fs::path(ZUV_SAMPLE_DIR) / (std::string(name) + ".zuv"));
    return s;
}

constexpr std::uint32_t kSeed = 20240611;
constexpr int kCount = 10;

std::string bytes(const fs::path& p) { return zuv::test::fileBytes(p); }

std::unique_ptr<zuv::data::DesignData> readBack(const fs::path& file) {
    auto d = zuv::data::makeDesignData();
    zuv::ScriptedPrompt prompt;
    EXPECT_TRUE(zuv::data::Open_DataFile(*d, file, prompt)) << file;
    return d;
}

// The span a position lies strictly inside, numbered as the audit numbers
// them: 0 the seaward footing, 1 .. n the rooms (wall centre to wall
// centre), n + 1 the landward footing; nothing on a section point, under
// the outer half of a wall or beyond the slab.
std::optional<int> spanOf(const zuv::data::DesignData& d, int dir, double x) {
    zuv::data::SlabPositions p;
    const double L = zuv::data::Get_HaikinInput(d, zuv::data::controlSnapshotFromModel(d),
                                                dir == HoukouKbn::Teitou ? 0 : 1, p);
    const int n =
        d.Shitsusuu(dir == HoukouKbn::Teitou ? ShitsusuuIchi::Heiko : ShitsusuuIchi::Chokkaku);
    const double f0 = dir == HoukouKbn::Teitou ? 0.0 : d.FootingData(0).Haba(0);
    const double f1 = dir == HoukouKbn::Teitou ? 0.0 : d.FootingData(0).Haba(1);
    const double eps = 1e-6;
    if (f0 > 0 && x > eps && x < f0 - eps) return 0;
    if (f1 > 0 && x > L - f1 + eps && x < L - eps) return n + 1;
    for (int i = 1; i <= n; ++i)
        if (x > p(i) + eps && x < p(i + 1) - eps) return i;
    return std::nullopt;
}

// Where a reaction ends, from the slab's start: its width from the edge
// of its larger value (2 the start, 1 the end).
double endOf(const zuv::data::DesignData& d, int dir, double width, int side) {
    zuv::data::SlabPositions p;
    const double L = zuv::data::Get_HaikinInput(d, zuv::data::controlSnapshotFromModel(d),
                                                dir == HoukouKbn::Teitou ? 0 : 1, p);
    return side == 2 ? width : L - width;
}

// What the variants show, tallied over the sweep.
struct Seen {
    std::set<int> methods, kinds, conversions;
    int inFooting = 0, inRoom = 0, sameSpan = 0, endingAtZero = 0, endingWithValue = 0;
};

void tallyReactions(const zuv::data::DesignData& d, Seen& seen) {
    const int directions = d.Teitou == TeitouKbn::Teitou ? 2 : 1;
    for (int dir = 0; dir < directions; ++dir) {
        const int n =
            d.Shitsusuu(dir == HoukouKbn::Teitou ? ShitsusuuIchi::Heiko : ShitsusuuIchi::Chokkaku);
        for (int c = 1; c <= 19; ++c) {
            const auto& r = d.HanryokuData(c, dir);
            if (r.Haba < 0.001) continue;
            (r.Shou == 0 ? seen.endingAtZero : seen.endingWithValue)++;
            const auto span = spanOf(d, dir, endOf(d, dir, r.Haba, r.DaiGawa));
            if (!span) continue;
            (*span == 0 || *span == n + 1 ? seen.inFooting : seen.inRoom)++;
            // A breakwater's wave case and the calm case of its tide level.
            if (d.Kouzou != KouzouKbn::Bouhatei || c > 15 || c % 4 == 0) continue;
            const auto& calm = d.HanryokuData(16 + (c - 1) % 4 + 1, dir);
            if (spanOf(d, dir, endOf(d, dir, calm.Haba, calm.DaiGawa)) == span) ++seen.sameSpan;
        }
    }
}

class SweepTest : public ::testing::Test {
  protected:
    zuv::test::TempDir dir;
    std::ostringstream log;
    zuv::sweep::SweepResult sweep(const fs::path& out, std::uint32_t seed) {
        return zuv::sweep::writeSweep(out, seed, kCount, samples(), log);
    }
};

// The data files of a sweep by variant (the name without its seed).
std::map<std::string, std::string> byVariant(const zuv::sweep::SweepResult& r) {
    std::map<std::string, std::string> m;
    for (const fs::path& f : r.written)
        m[std::regex_replace(f.filename().string(), std::regex("-s[0-9]+-"), "-")] = bytes(f);
    return m;
}

// A data file the input checks refuse whatever is drawn (its caisson's
// bottom above its top) gives no variant: the sweep says so, fails, and
// makes no folder; before, it made the folder with an empty record in it
// and passed.
TEST_F(SweepTest, ASweepOfNoVariantFailsAndMakesNoFolder) {
    auto d = readBack(samples().front());
    d->Hyoukou(zuv::data::HyoukouIchi::Katan) = d->Hyoukou(zuv::data::HyoukouIchi::Joutan) + 1;
    d->DataFileName = dir.path() / "upside_down.zuv";
    d->DataFileBase = fs::path(d->DataFileName).replace_extension();
    zuv::data::Write_DataFile(*d, {});
    const fs::path out = dir.path() / "out";
    try {
        zuv::sweep::writeSweep(out, kSeed, 3, {d->DataFileName}, log);
        ADD_FAILURE() << "a sweep of no variant passed:\n" << log.str();
    } catch (const zuv::RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find("nothing was written"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(out));
    const std::string said = log.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 3) << said;
    EXPECT_NE(said.find("not written, every draw refused"), std::string::npos) << said;
}

TEST_F(SweepTest, ASeedGivesTheSameFilesTwice) {
    const auto a = sweep(dir / "a", kSeed);
    const auto b = sweep(dir / "b", kSeed);
    ASSERT_GT(a.written.size(), 0u);
    ASSERT_EQ(a.written.size(), b.written.size());
    for (std::size_t i = 0; i < a.written.size(); ++i) {
        ASSERT_EQ(a.written[i].filename(), b.written[i].filename());
        for (const char* ext : {".zuv", ".zud"}) {
            const fs::path fa = fs::path(a.written[i]).replace_extension(ext);
            const fs::path fb = fs::path(b.written[i]).replace_extension(ext);
            ASSERT_TRUE(fs::exists(fa)) << fa;
            EXPECT_EQ(bytes(fa), bytes(fb)) << fa.filename();
        }
    }
    // Another seed draws other variants: nearly every one differs.
    const auto first = byVariant(a);
    int same = 0;
    for (const auto& [variant, content] : byVariant(sweep(dir / "c", kSeed + 1)))
        if (first.count(variant) && first.at(variant) == content) ++same;
    EXPECT_LT(same, static_cast<int>(a.written.size()) / 10);
}

TEST_F(SweepTest, EveryVariantReadsBackAndIsNamedBySeedAndIndex) {
    const auto r = sweep(dir.path(), kSeed);
    EXPECT_EQ(r.written.size() + static_cast<std::size_t>(r.refused), samples().size() * kCount);
    // Most variants pass the input checks at the first few draws.
    EXPECT_LE(r.refused, static_cast<int>(samples().size() * kCount) / 10) << log.str();
    const std::regex name(
        R"((quay_wall|breakwater|breakwater_head|breakwater_h11)-s(\d+)-(\d+)\.zuv)");
    std::set<std::string> indices;
    for (const fs::path& f : r.written) {
        std::smatch m;
        const std::string file = f.filename().string();
        ASSERT_TRUE(std::regex_match(file, m, name)) << file;
        EXPECT_EQ(m[2].str(), std::to_string(kSeed));
        indices.insert(m[1].str() + "/" + std::to_string(std::stoi(m[3].str())));
        const auto d = readBack(f);
        EXPECT_EQ(zuv::sweep::refusalOf(*d), std::nullopt) << file;
        EXPECT_TRUE(fs::exists(fs::path(f).replace_extension(".zud"))) << file;
    }
    EXPECT_EQ(indices.size(), r.written.size());
}

// And what shapes the reports the samples do not: the job titles of every
// kind over the variants of the samples (full-width and half-width
// katakana, "No.3", "函.1", commas, and numbering that reads like
// arithmetic: "No.3-1", "1/2函", "函 1+1=3 検討"), both rounding methods, the
// decimals and the footing's shear sections, and now and then long names of
// the sides, or numbered names of the walls and sides ("前壁(2-1)").
TEST_F(SweepTest, VariantsCoverWhatFormsTheSlabDesignLoads) {
    const auto r = sweep(dir.path(), kSeed);
    Seen seen;
    std::set<std::string> titles;
    std::set<int> rounding, loadDecimals, sections;
    int longNames = 0, numberedNames = 0;
    for (const fs::path& f : r.written) {
        const auto d = readBack(f);
        seen.methods.insert(d->SekkeiHouhou);
        if (d->Kouzou == KouzouKbn::Bouhatei) seen.kinds.insert(d->Teitou);
        seen.conversions.insert(d->GouseiKajuuKanzan);
        tallyReactions(*d, seen);
        titles.insert(d->GyoumuMei);
        rounding.insert(d->MarumeHouhou);
        loadDecimals.insert(d->KetaKajuu);
        sections.insert(d->FootingSendanDanmen);
        if (d->UmiRikuName(0) == "岸壁前面側") ++longNames;
        if (d->HekiName(1) == "前壁(2-1)") ++numberedNames;
    }
    for (const char* title : {"ケーソンNo.3", "函No.12", "函.1", "ｹｰｿﾝ No.3 ﾃｲｶﾝ", "No.3-1",
                              "1/2函", "2026/12/17 検討", "函 1+1=3 検討"})
        EXPECT_TRUE(titles.count(title)) << title;
    EXPECT_EQ(titles.size(), 16u);
    EXPECT_EQ(rounding, (std::set<int>{zuv::data::MarumeHouhouEven, zuv::data::MarumeHouhouUp}));
    EXPECT_EQ(loadDecimals, (std::set<int>{KetaKbn::Two, KetaKbn::Three}));
    EXPECT_EQ(sections, (std::set<int>{SendanDanmenKbn::Hekimen, SendanDanmenKbn::HanTaka,
                                       SendanDanmenKbn::Shihousho}));
    EXPECT_GT(longNames, 0);
    EXPECT_GT(numberedNames, 0);
    EXPECT_EQ(seen.methods, (std::set<int>{SekkeiHouhouKbn::Kyoyou, SekkeiHouhouKbn::Genkai}));
    // Head caissons, whose slab is checked in the head direction too.
    EXPECT_EQ(seen.kinds, (std::set<int>{TeitouKbn::Hyoujun, TeitouKbn::Teitou}));
    EXPECT_EQ(seen.conversions, (std::set<int>{GouseiKanzanKbn::Daikei, GouseiKanzanKbn::Touhen}));
    EXPECT_GT(seen.inFooting, 0);
    EXPECT_GT(seen.inRoom, 0);
    EXPECT_GT(seen.sameSpan, 0);
    EXPECT_GT(seen.endingAtZero, 0);
    EXPECT_GT(seen.endingWithValue, 0);
}

}  // namespace
