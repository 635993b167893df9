// The end of a data file: a file cut inside its last value (120 read as 12)
// must not open as a file holding another value. A version-42 file ends with
// its end record 2007; an older file, whose end record the reader cannot
// count on, ends with the line end of its last value.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/data_file.h"
#include "data/defaults.h"
#include "data_file_support.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "support/temp_dir.h"

namespace zuv::data {
namespace {

// A model whose last stored value of every version has three digits: the
// stress limit of line 370 (version 41 on) and the fatigue input of the
// head direction that ends older files.
std::unique_ptr<DesignData> model() {
    auto m = makeDesignData();
    testing::fillStoredItems(*m, {"q", 1, 1, 0, 2});
    m->SigmaSlGendo = 120.0;
    return m;
}

struct Outcome {
    bool opened;
    std::string message;
};

// Reads the pair `data` / `companion` (UTF-8 texts) over a fresh model.
Outcome openPairIn(const test::TempDir& dir, const std::string& data,
                   const std::string& companion) {
    testing::writeTextFile(dir / "c.zuv", data);
    testing::writeTextFile(dir / "c.zud", companion);
    auto d = makeDesignData();
    testing::nameDataFile(*d, dir / "c");
    d->GyoumuMei = "使用中";
    ScriptedPrompt prompt;
    try {
        const bool ok = Read_DataFile(*d, prompt);
        return {ok && d->GyoumuMei != "使用中", ""};
    } catch (const RuntimeError& e) {
        EXPECT_EQ(d->GyoumuMei, "使用中") << "the data in use changed";
        return {false, e.what()};
    }
}

std::string withoutEnd(std::string s, std::size_t n) { return s.substr(0, s.size() - n); }

TEST(DataFileEnd, AVersion42FileEndsWithItsEndRecord) {
    test::TempDir dir;
    auto m = model();
    testing::nameDataFile(*m, dir / "w");
    Write_DataFile(*m, "");
    ScriptedPrompt p;
    const auto text = [&](const char* f) {
        // The written bytes as UTF-8 text (all ASCII but the names).
        auto d = makeDesignData();
        testing::nameDataFile(*d, dir / "w");
        EXPECT_TRUE(Read_DataFile(*d, p));
        return test::fileBytes(dir / f);
    };
    const std::string data = text("w.zuv"), companion = text("w.zud");
    ASSERT_EQ(data.substr(data.size() - 13), "\r\n120\r\n2007\r\n");

    struct Case {
        const char* what;
        std::string data;
        bool opens;
    };
    const Case cases[] = {
        {"whole", data, true},
        {"without the last line end", withoutEnd(data, 2), true},
        {"cut inside the end record", withoutEnd(data, 4), false},
        {"without the end record", withoutEnd(data, 6), false},
        {"cut inside the last value (120 -> 12)", withoutEnd(data, 9), false},
        {"another end record", withoutEnd(data, 6) + "2008\r\n", false},
    };
    for (const Case& c : cases) {
        // The files as written are CP932; these texts are ASCII at the end and
        // are written back unchanged.
        test::writeBytes(dir / "c.zuv", c.data);
        test::writeBytes(dir / "c.zud", companion);
        auto d = makeDesignData();
        testing::nameDataFile(*d, dir / "c");
        d->GyoumuMei = "使用中";
        bool opened = false;
        std::string message;
        try {
            opened = Read_DataFile(*d, p);
        } catch (const RuntimeError& e) { message = e.what(); }
        EXPECT_EQ(opened, c.opens) << c.what << ": " << message;
        if (!c.opens) {
            EXPECT_EQ(d->GyoumuMei, "使用中") << c.what;
            EXPECT_NE(message.find("c.zuv"), std::string::npos) << c.what << ": " << message;
        } else {
            EXPECT_DOUBLE_EQ(d->SigmaSlGendo, 120.0) << c.what;
        }
    }
}

TEST(DataFileEnd, AnOlderFileEndsWithTheLineEndOfItsLastValue) {
    test::TempDir dir;
    auto m = model();
    // Versions 16 to 22 end with the chloride settings (last 434.25 here),
    // 41 with the stress limit 120.
    for (int v : {16, 41}) {
        SCOPED_TRACE("version " + std::to_string(v));
        const std::string data = testing::oldDataFileText(*m, v);
        const std::string companion = testing::oldCompanionText(*m, v);
        ASSERT_EQ(data.substr(data.size() - 6), "2007\r\n");
        const std::string noEnd = withoutEnd(data, 6);  // without the end record
        EXPECT_TRUE(openPairIn(dir, data, companion).opened);
        EXPECT_TRUE(openPairIn(dir, noEnd, companion).opened);
        const Outcome cut = openPairIn(dir, withoutEnd(noEnd, 3), companion);  // last value cut
        EXPECT_FALSE(cut.opened);
        EXPECT_NE(cut.message.find("c.zuv"), std::string::npos) << cut.message;
    }
}

// The companion of versions 9 to 22 ends with the angle of the second
// footing's stirrups, 45 degrees here: cut to "4" it must not open as 4
// degrees.
TEST(DataFileEnd, AnOlderCompanionCutInsideItsLastValueIsRefused) {
    test::TempDir dir;
    auto m = model();
    m->SendanHokyou(2).Kakudo = 45.0;
    for (int v : {9, 15, 16, 22}) {
        SCOPED_TRACE("version " + std::to_string(v));
        const std::string data = testing::oldDataFileText(*m, v);
        const std::string companion = testing::oldCompanionText(*m, v);
        ASSERT_EQ(companion.substr(companion.size() - 5), ",45\r\n");
        EXPECT_TRUE(openPairIn(dir, data, companion).opened);
        const Outcome cut = openPairIn(dir, data, withoutEnd(companion, 3));  // "45" read as 4
        EXPECT_FALSE(cut.opened);
        EXPECT_NE(cut.message.find("c.zud"), std::string::npos) << cut.message;
    }
}

}  // namespace
}  // namespace zuv::data
