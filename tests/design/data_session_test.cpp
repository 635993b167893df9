// Opening a data file as the open command does: a file that cannot be read
// must leave the caisson in use exactly as it was.
#include "design/data_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/prompt.h"
#include "platform/runtime_error.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using zuv::data::DesignData;

fs::path copySample(const fs::path& dir, const std::string& name) {
    const fs::path samples = ZUV_SAMPLE_DIR;
    fs::copy_file(samples / (name + ".zuv"), dir / (name + ".zuv"));
    fs::copy_file(samples / (name + ".zud"), dir / (name + ".zud"));
    return dir / (name + ".zuv");
}

TEST(OpenDataFile, ABrokenFileLeavesTheDataInUseAsTheyWere) {
    zuv::test::TempDir tmp;
    zuv::ScriptedPrompt prompt;
    auto d = zuv::data::makeDesignData();
    const fs::path quay = copySample(tmp.path(), "quay_wall");
    ASSERT_TRUE(zuv::design::Open_DataFile(*d, quay, prompt));
    const auto before = std::make_unique<DesignData>(*d);

    // The breakwater sample cut off after its first 40 lines.
    const fs::path breakwater = copySample(tmp.path(), "breakwater");
    std::string text;
    {
        std::ifstream in(breakwater, std::ios::binary);
        std::string line;
        for (int i = 0; i < 40 && std::getline(in, line); ++i) text += line + "\n";
    }
    std::ofstream(breakwater, std::ios::binary | std::ios::trunc) << text;

    EXPECT_THROW(zuv::design::Open_DataFile(*d, breakwater, prompt), zuv::RuntimeError);
    EXPECT_EQ(d->DataFileName, quay);
    EXPECT_TRUE(*d == *before);
}

TEST(OpenDataFile, TheBarSeriesFollowsTheData) {
    // The quay-wall sample uses the JIS series: D6 to D41, twelve sizes.
    zuv::test::TempDir tmp;
    zuv::ScriptedPrompt prompt;
    auto d = zuv::data::makeDesignData();
    ASSERT_TRUE(zuv::design::Open_DataFile(*d, copySample(tmp.path(), "quay_wall"), prompt));
    ASSERT_EQ(d->TekkinKikaku, 0);
    EXPECT_EQ(d->TekkinKeiSuu, 12);
    EXPECT_EQ(d->TekkinKei(0), 6);
    EXPECT_EQ(d->TekkinKei(11), 41);
}

}  // namespace
