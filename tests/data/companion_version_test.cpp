// The rebar-state companion holds no version of its own and is read in the
// layout of its data file's version. A companion of every version opens
// beside a data file of the same version; one whose layout (locations,
// blocks) differs from that of the data file's version is refused, naming
// the companion, and the data in use stay as they were.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "data/data_file.h"
#include "data_file_support.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "support/temp_dir.h"

namespace zuv::data {
namespace {

// A caisson as an old program held it: JIS bars (the only series before
// version 17) with the bar limits as sizes of that series.
std::unique_ptr<DesignData> barModel() {
    auto m = makeDesignData();
    testing::fillStoredItems(*m, {"pair", 1, 1, 0, 2});
    m->TekkinKikaku = TekkinKikakuKbn::JIS;
    m->TekkinJougen = 10;  // D38
    m->TekkinKagen = 2;    // D13
    return m;
}

// The data in use before an open: every stored item a value the files do
// not hold.
std::unique_ptr<DesignData> inUseModel() {
    auto s = makeDesignData();
    testing::fillStoredItems(*s, {"in use", 0, 2, 0, 1}, 100000);
    s->GyoumuMei = "使用中";
    return s;
}

struct Opened {
    bool opened = false;
    bool unchanged = false;  // the data in use, after a refusal
    std::string message;
    std::unique_ptr<DesignData> data;
};

// Opens the data file text `data` beside the companion text `companion`.
Opened openPair(const std::string& data, const std::string& companion) {
    test::TempDir dir;
    testing::writeTextFile(dir / "c.zuv", data);
    testing::writeTextFile(dir / "c.zud", companion);
    Opened o;
    o.data = inUseModel();
    testing::nameDataFile(*o.data, dir / "c");
    const auto before = std::make_unique<DesignData>(*o.data);
    ScriptedPrompt prompt;
    try {
        o.opened = Read_DataFile(*o.data, prompt);
        EXPECT_TRUE(prompt.asked.empty());
    } catch (const RuntimeError& e) {
        o.message = e.what();
        o.unchanged = *o.data == *before;
    }
    return o;
}

// The companion's layout of a version, as its program wrote it: the last
// location, the two blocks of old check values (up to 15), the flags (from
// 3), the footing stirrups (from 9) and the second bar set (from 23).
std::tuple<int, bool, bool, bool, bool> companionLayout(int v) {
    const int last = v < 10 ? 40 : v <= 22 ? 52 : 82;
    return {last, v <= 15, v >= 3, v >= 9, v >= 23};
}

// ---- every version with its own companion ---------------------------------

TEST(CompanionVersion, TheCompanionOfEveryVersionOpensBesideItsDataFile) {
    const auto m = barModel();
    for (int v = 1; v <= kCurrentDataFileVersion; ++v) {
        SCOPED_TRACE("version " + std::to_string(v));
        const std::string companion = testing::oldCompanionText(*m, v);
        for (const std::string& text : {companion, companion + "\r\n  \r\n"}) {
            const Opened o = openPair(testing::oldDataFileText(*m, v), text);
            ASSERT_TRUE(o.opened) << o.message;
            const DesignData& r = *o.data;
            EXPECT_EQ(r.HaikinKekkaFlag, m->HaikinKekkaFlag);
            // The last record of the version's layout reached its cells
            // (location 40 keeps its number in the files up to version 20).
            if (v >= 23) {
                EXPECT_EQ(r.HaikinFlag(9, 5, 82, 1), m->HaikinFlag(9, 5, 82, 1));
            } else if (v >= 9) {
                EXPECT_TRUE(r.SendanHokyou(2) == m->SendanHokyou(2));
            } else if (v >= 3) {
                EXPECT_EQ(r.HaikinFlag(9, 5, 40, 0), m->HaikinFlag(9, 5, 40, 0));
            } else {
                EXPECT_EQ(r.HaikinKei2(9, 5, 40, 0), m->HaikinKei2(9, 5, 40, 0));
            }
        }
    }
}

TEST(CompanionVersion, ThePairTheProgramSavesOpens) {
    test::TempDir dir;
    auto m = barModel();
    testing::nameDataFile(*m, dir / "saved");
    Write_DataFile(*m, "");
    auto r = inUseModel();
    testing::nameDataFile(*r, dir / "saved");
    ScriptedPrompt prompt;
    ASSERT_TRUE(Read_DataFile(*r, prompt));
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(r->HaikinFlag(9, 5, 82, 1), m->HaikinFlag(9, 5, 82, 1));
}

// ---- a companion of another version ----------------------------------------

// The first and the last version of every companion layout, 20 and 21 on
// either side of the renumbering of the locations, and 41 beside the current
// version.
const int kVersions[] = {1, 2, 3, 8, 9, 10, 15, 16, 20, 21, 22, 23, 41, 42};

TEST(CompanionVersion, ACompanionOfAnotherLayoutIsRefusedNamingIt) {
    const auto m = barModel();
    for (int dataVersion : kVersions)
        for (int companionVersion : kVersions) {
            if (dataVersion == companionVersion) continue;
            SCOPED_TRACE("data file " + std::to_string(dataVersion) + ", companion " +
                         std::to_string(companionVersion));
            const Opened o = openPair(testing::oldDataFileText(*m, dataVersion),
                                      testing::oldCompanionText(*m, companionVersion));
            if (companionLayout(dataVersion) != companionLayout(companionVersion)) {
                EXPECT_FALSE(o.opened);
                EXPECT_NE(o.message.find("c.zud の "), std::string::npos) << o.message;
                // The layout it was read in, that of the data file's version.
                const std::string layout =
                    "データファイルのバージョン " + std::to_string(dataVersion) + " の配筋データ";
                EXPECT_NE(o.message.find(layout), std::string::npos) << o.message;
                EXPECT_TRUE(o.unchanged);
            } else if ((dataVersion <= 20) == (companionVersion <= 20)) {
                // The same records, read alike.
                EXPECT_TRUE(o.opened) << o.message;
            }
            // Versions 16 to 20 and 21, 22 wrote the same records with the
            // locations numbered in two ways: nothing in the companion tells
            // them apart.
        }
}

// A companion that holds more than the layout of the data file's version,
// read in that layout, came to its end without an error: the message names
// the line after the last one of that layout and the data file's version.
// The lines of a layout: the flags line; per location a header and 5 × 3
// lines of bars (16); up to version 15 two blocks of 16 lines per location;
// from 3 the marker and per location a header and 5 flag lines (1 + 6 per
// location); from 9 the marker and two stirrup lines (3).
struct Longer {
    int dataVersion;
    int companionVersion;
    int firstLineBeyond;
};

const Longer kLonger[] = {
    // Versions 1 and 2, 41 locations: 1 + 41·16 + 2·41·16 = 1969 lines.
    {1, 3, 1970},
    {2, 9, 1970},
    {1, 15, 1970},
    {2, 42, 1970},
    // Versions 3 to 8: 1969 + 1 + 41·6 = 2216 lines; version 9 adds the
    // stirrups.
    {3, 9, 2217},
    {8, 9, 2217},
};

TEST(CompanionVersion, ACompanionLongerThanTheLayoutIsRefusedWhereTheLayoutEnds) {
    const auto m = barModel();
    for (const Longer& c : kLonger) {
        SCOPED_TRACE("data file " + std::to_string(c.dataVersion) + ", companion " +
                     std::to_string(c.companionVersion));
        const Opened o = openPair(testing::oldDataFileText(*m, c.dataVersion),
                                  testing::oldCompanionText(*m, c.companionVersion));
        ASSERT_FALSE(o.opened);
        EXPECT_TRUE(o.unchanged);
        const std::string at = "c.zud の " + std::to_string(c.firstLineBeyond) + " 行目: ";
        EXPECT_NE(o.message.find(at), std::string::npos) << o.message;
        const std::string version = "バージョン " + std::to_string(c.dataVersion) + " の";
        EXPECT_NE(o.message.find(version), std::string::npos) << o.message;
    }
}

}  // namespace
}  // namespace zuv::data
