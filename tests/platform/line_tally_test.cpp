#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/text_file.h"
#include "platform/written_lines.h"
#include "support/temp_dir.h"

namespace zuv {
namespace {

using test::TempDir;

// Texts of every length up to a few blocks of the count, made of plain
// bytes, double-byte characters and line ends of every kind (CR LF, LF, CR,
// also runs of them) at every place, CR LF pairs across the ends of the
// blocks among them: the tally of the whole, and of the text in two parts
// cut anywhere, counts the lines readTextLines returns.
TEST(LineTally, LongTextsWithLineEndsAtEveryPlace) {
    TempDir dir;
    const char* const pieces[] = {"a", " ", "\r", "\n", "\r\n", "\x83\x5C", "0123456789abcdef"};
    std::uint32_t state = 12345;
    const auto next = [&] {
        state = state * 1103515245u + 12345u;
        return state >> 16;
    };
    for (int t = 0; t < 120; ++t) {
        std::string text;
        const std::size_t length = next() % 200;
        // Some texts mostly line ends, some mostly text.
        const std::uint32_t weight = t % 3;
        while (text.size() < length) {
            std::uint32_t k = next() % 7;
            if (weight == 0 && k >= 5) k = 2 + next() % 3;
            if (weight == 1 && k >= 2 && k <= 4 && next() % 4) k = 0;
            text += pieces[k];
        }
        const auto file = dir / ("t" + std::to_string(t) + ".txt");
        test::writeBytes(file, text);
        const std::size_t lines = readTextLines(file, 1024).size();
        EXPECT_EQ(LineTally(text).lines(), lines) << ::testing::PrintToString(text);
        for (std::size_t cut = 0; cut <= text.size(); cut += 1 + cut % 5) {
            LineTally tally(text.substr(0, cut));
            tally.add(text.substr(cut));
            EXPECT_EQ(tally.lines(), lines) << ::testing::PrintToString(text) << " cut at " << cut;
        }
    }
}

// A text of many more than 255 blocks of sixteen bytes (the most a count
// of one byte per lane holds at once): 2000 lines of 19 or 20 bytes, ended
// in turn by CR LF, LF and CR.
TEST(LineTally, ManyBlocksOfLines) {
    std::string text;
    const char* const ends[] = {"\r\n", "\n", "\r"};
    for (int i = 0; i < 2000; ++i) text += std::string(19 + i % 2, 'x') + ends[i % 3];
    EXPECT_EQ(LineTally(text).lines(), 2000u);
    EXPECT_EQ(LineTally(text + "tail").lines(), 2001u);
}

}  // namespace
}  // namespace zuv
