// The bundled samples are exactly what this program writes: opening one and
// saving it gives the same bytes (data file and companion), and they are what
// the sample writer zuv-make-samples writes today, with the record of them by
// which `zuv-make-samples samples` writes them again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/data_file.h"
#include "data/data_session.h"
#include "data/design_data.h"
#include "platform/prompt.h"
#include "support/temp_dir.h"

namespace zuv::data {
namespace {

namespace fs = std::filesystem;

const char* const kSamples[] = {"quay_wall", "breakwater", "breakwater_head", "breakwater_h11"};

// The number of the first line where two texts differ, with both lines; ""
// when they are the same.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::size_t line = 1, start = 0;
    for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
            auto lineAt = [start](const std::string& s) {
                if (start >= s.size()) return std::string("(end)");
                return s.substr(start, s.find('\n', start) - start);
            };
            return "line " + std::to_string(line) + ": " + lineAt(a) + " | " + lineAt(b);
        }
        if (a[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    return "";
}

TEST(SampleFiles, OpeningAndSavingASampleGivesTheSameBytes) {
    for (const std::string name : kSamples) {
        SCOPED_TRACE(name);
        test::TempDir dir;
        const fs::path samples = ZUV_SAMPLE_DIR;
        for (const char* ext : {".zuv", ".zud"})
            fs::copy_file(samples / (name + ext), dir / (name + ext));
        auto d = makeDesignData();
        ScriptedPrompt prompt;
        ASSERT_TRUE(Open_DataFile(*d, dir / (name + ".zuv"), prompt));
        Write_DataFile(*d, {});
        for (const char* ext : {".zuv", ".zud"})
            EXPECT_EQ(firstDifference(test::fileBytes(samples / (name + ext)),
                                      test::fileBytes(dir / (name + ext))),
                      "")
                << ext;
    }
}

TEST(SampleFiles, TheSamplesAreWhatTheSampleWriterWrites) {
    const fs::path program = fs::path(ZUV_PROGRAM_DIR) / "zuv-make-samples";
    ASSERT_TRUE(fs::exists(program)) << program << " is not built";
    test::TempDir dir;
    const std::string cmd = "'" + program.string() + "' '" + dir.path().string() + "' >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const fs::path samples = ZUV_SAMPLE_DIR;
    for (const std::string name : kSamples)
        for (const char* ext : {".zuv", ".zud"})
            EXPECT_EQ(firstDifference(test::fileBytes(samples / (name + ext)),
                                      test::fileBytes(dir / (name + ext))),
                      "")
                << name << ext;
    EXPECT_EQ(firstDifference(test::fileBytes(samples / ".zuv-written"),
                              test::fileBytes(dir / ".zuv-written")),
              "");
}

// The writer's --room-length (what tools/edge_ratio_effect.py --sweep moves
// the slab's edge ratio with) makes the rooms that long along the face line
// and changes nothing else; a length it cannot take writes nothing.
TEST(SampleFiles, TheRoomLengthOfTheSampleWriterChangesOnlyTheRoomsAlongTheFaceLine) {
    const fs::path program = fs::path(ZUV_PROGRAM_DIR) / "zuv-make-samples";
    ASSERT_TRUE(fs::exists(program)) << program << " is not built";
    test::TempDir dir;
    auto write = [&](const fs::path& out, const std::string& length) {
        const std::string cmd = "'" + program.string() + "' '" + out.string() + "' --room-length " +
                                length + " >/dev/null 2>&1";
        return std::system(cmd.c_str());
    };
    ASSERT_EQ(write(dir / "long", "5.25"), 0);
    for (const char* bad : {"0.5", "21", "5m", "-1"}) {
        EXPECT_NE(write(dir / bad, bad), 0) << bad;
        EXPECT_FALSE(fs::exists(dir / bad / "breakwater.zuv")) << bad;
    }
    const fs::path samples = ZUV_SAMPLE_DIR;
    for (const std::string name : kSamples) {
        SCOPED_TRACE(name);
        ScriptedPrompt prompt;
        auto bundled = makeDesignData();
        auto written = makeDesignData();
        ASSERT_TRUE(Open_DataFile(*bundled, samples / (name + ".zuv"), prompt));
        ASSERT_TRUE(Open_DataFile(*written, dir / "long" / (name + ".zuv"), prompt));
        EXPECT_EQ(written->Sunpou(SunpouIchi::HashiHeiko), 5.25);
        EXPECT_EQ(written->Sunpou(SunpouIchi::NakaHeiko), 5.25);
        EXPECT_NE(bundled->Sunpou(SunpouIchi::NakaHeiko), 5.25);
        written->Sunpou(SunpouIchi::HashiHeiko) = bundled->Sunpou(SunpouIchi::HashiHeiko);
        written->Sunpou(SunpouIchi::NakaHeiko) = bundled->Sunpou(SunpouIchi::NakaHeiko);
        EXPECT_TRUE(static_cast<const InputData&>(*written) == *bundled);
    }
}

}  // namespace
}  // namespace zuv::data
