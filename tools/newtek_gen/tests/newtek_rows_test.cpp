#include "newtek_rows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace zuv::newtek_gen {
namespace {

std::string shipped(const char* name) {
    std::ifstream in(std::string(ZUV_RESOURCE_DIR) + "/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(NewTekRows, ShippedTablesAreWhatTheGeneratorWrites) {
    EXPECT_EQ(shipped("NewTek.Dat"), formatRows(arrangementRows(data::kJisBars)));
    EXPECT_EQ(shipped("NewTekTCVN.Dat"), formatRows(arrangementRows(data::kTcvnBars)));
}

TEST(NewTekRows, AreaPerMetreOfOneSizeAndOfAPair) {
    const auto rows = arrangementRows(data::kJisBars);
    auto area = [&](double pitch, int a, int b) {
        for (const Row& r : rows)
            if (r.pitch == pitch && r.kei1 == a && r.kei2 == b) return r.area;
        return -1.0;
    };
    // D16 at 20 cm: five bars a metre, 5 * 198.6 = 993.
    EXPECT_DOUBLE_EQ(area(20, 16, 0), 993.0);
    // D16 + D16 at 20 cm is D16 at 10 cm: 10 * 198.6 = 1986.
    EXPECT_DOUBLE_EQ(area(20, 16, 16), 1986.0);
    // D10 + D25 at 30 cm: (71.3 + 506.7) * 100 / 30 = 1926.67.
    EXPECT_DOUBLE_EQ(area(30, 10, 25), 1926.67);
    // 12 sizes and 78 pairs at each of three pitches.
    EXPECT_EQ(rows.size(), 3u * 90u);
}

TEST(NewTekRows, FileEndsWithTheTerminatorRecord) {
    const std::string text = formatRows({{25, 13, 0, 506.8}});
    EXPECT_EQ(text, "25,13,0,506.80\r\n999,0,0,0\r\n");
}

}  // namespace
}  // namespace zuv::newtek_gen
