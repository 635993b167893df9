#include "platform/utf8_text.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

TEST(Utf8Text, CountsAndCutsWholeCharacters) {
    // "側壁Aｱ": two 3-byte kanji, one ASCII letter, one 3-byte half-width kana.
    const std::string t = "側壁Aｱ";
    EXPECT_EQ(utf8Length(t), 4u);
    EXPECT_EQ(utf8Characters(t), (std::vector<std::string>{"側", "壁", "A", "ｱ"}));
    EXPECT_EQ(utf8Left(t, 2), "側壁");
    EXPECT_EQ(utf8Right(t, 2), "Aｱ");
    EXPECT_EQ(utf8Mid(t, 2, 2), "壁A");
    EXPECT_EQ(utf8Mid(t, 3), "Aｱ");
    EXPECT_EQ(utf8Left(t, 9), t);
    EXPECT_EQ(utf8Right(t, 9), t);
    EXPECT_EQ(utf8Mid(t, 9), "");
}

// Mid$, Left$ and Right$ take whole characters as the text splits into
// them: every start and count over texts of one- to four-byte characters,
// one cut inside its last character and one with a stray continuation byte,
// against the characters joined one by one.
TEST(Utf8Text, MidTakesTheCharactersItCountsOver) {
    const std::vector<std::string> texts = {
        "", "A", "側壁Aｱ", "ab😀c", "底版\xE5\xBA", "\x80x側", "上:完成後上向き荷重その１"};
    for (const std::string& t : texts) {
        const std::vector<std::string> ch = utf8Characters(t);
        for (std::size_t start = 0; start <= ch.size() + 2; ++start)
            for (const std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(2),
                                            std::size_t(5), std::string::npos}) {
                std::string joined;
                for (std::size_t k = 1; k <= ch.size(); ++k)
                    if (k >= start && (count == std::string::npos || k < start + count))
                        joined += ch[k - 1];
                EXPECT_EQ(utf8Mid(t, start, count), joined)
                    << "\"" << t << "\" from " << start << " count " << count;
            }
        EXPECT_EQ(utf8Left(t, 1), ch.empty() ? "" : ch[0]) << t;
    }
}

}  // namespace
}  // namespace zuv
