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

}  // namespace
}  // namespace zuv
