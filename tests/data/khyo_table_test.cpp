#include "data/khyo_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "platform/vb_number.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"

namespace zuv::data {
namespace {

using test::TempDir;
using test::writeBytes;

// The failure box: its first line, the cause naming the file, its two
// closing lines.
const std::string kFailureFirst = "Khyo.newファイルの読み込み失敗\r";
const std::string kFailureLast =
    "\rインストールが正常に行われていない可能性があります\rプログラムを終了します";

// One group: type, lambda, kind and nine coefficients whose value tells where they came
// from: case c, group g, point j gives c + g / 10 + j / 1000.
std::string group(int type, double lambda, int kind, int c, int g) {
    std::string s =
        std::to_string(type) + "," + std::to_string(lambda) + "," + std::to_string(kind);
    for (int j = 1; j <= 9; ++j) s += "," + std::to_string(c + g / 10.0 + j / 1000.0);
    return s + "\r\n";
}

// The grid of edge ratios the moment calculation looks up: 0.3, 0.4, 0.5,
// 0.75, then 1.0 to 5.0 by 0.25; the four-division plates (type 3) only up
// to 3.0.
std::vector<double> ratioGrid(int type) {
    std::vector<double> grid = {0.3, 0.4, 0.5, 0.75};
    for (int i = 4; i <= (type == 3 ? 12 : 20); ++i) grid.push_back(0.25 * i);
    return grid;
}

// One case: its six groups.
std::string oneCase(int type, double lambda, int kind, int c) {
    std::string s;
    for (int g = 1; g <= 6; ++g) s += group(type, lambda, kind, c, g);
    return s;
}

// Every case the calculation can ask for, type by type, ratio by ratio,
// uniform load before triangular: 21 × 4 + 13 = 97 plates, 194 cases.
// `skip` leaves out the case of that number; only the first `count` cases
// are written, and of case `count` + 1 the first `groups` groups.
std::string completeTable(int skip = 0, int count = 194, int groups = 0) {
    std::string s;
    int c = 0;
    for (int type = 1; type <= 5; ++type)
        for (double lambda : ratioGrid(type))
            for (int kind = 1; kind <= 2; ++kind) {
                if (++c == skip) continue;
                if (c <= count) s += oneCase(type, lambda, kind, c);
                if (c == count + 1)
                    for (int g = 1; g <= groups; ++g) s += group(type, lambda, kind, c, g);
            }
    return s;
}

// `count` further cases after the complete table (a table may hold more
// plates than the calculation asks for).
std::string extraCases(int count) {
    std::string s;
    for (int c = 195; c < 195 + count; ++c) s += oneCase(1 + c % 5, 7.0 + c, 1 + c % 2, c);
    return s;
}

struct KhyoFixture : ::testing::Test {
    TempDir dir;
    std::unique_ptr<DesignData> d = makeDesignData();
    ScriptedPrompt prompt;
    void SetUp() override { d->AppPath = dir.path(); }
    void write(const std::string& text) { writeBytes(dir / "Khyo.new", text); }
    void expectFailureBox() {
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Critical);
        EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::Ok);
        EXPECT_EQ(prompt.asked[0].title, "エラー");
        const std::string& text = prompt.asked[0].text;
        EXPECT_EQ(text.rfind(kFailureFirst, 0), 0u) << text;
        ASSERT_GT(text.size(), kFailureFirst.size() + kFailureLast.size()) << text;
        EXPECT_EQ(text.substr(text.size() - kFailureLast.size()), kFailureLast) << text;
        const std::string cause = text.substr(
            kFailureFirst.size(), text.size() - kFailureFirst.size() - kFailureLast.size());
        EXPECT_EQ(cause.find('\r'), std::string::npos) << "one line: " << cause;
        EXPECT_NE(cause.find((dir / "Khyo.new").string()), std::string::npos) << cause;
    }
};

TEST_F(KhyoFixture, ShippedTableHasEveryCaseOfTheRatioGrids) {
    d->AppPath = ZUV_RESOURCE_DIR;
    ASSERT_TRUE(Read_Khyo(*d, prompt));
    EXPECT_TRUE(prompt.asked.empty());
    // Ratio grid of the moment calculation: 0.3, 0.4, 0.5, 0.75, 1.0 .. 5.0 by 0.25;
    // type 3 only up to 3.0. 21 * 4 + 13 = 97 plates, two loads each: 194 cases.
    std::vector<double> grid = {0.3, 0.4, 0.5, 0.75};
    for (int i = 4; i <= 20; ++i) grid.push_back(0.25 * i);
    int expected = 0;
    for (int type = 1; type <= 5; ++type)
        for (double lambda : grid) {
            if (type == 3 && lambda > 3.0 + 1e-9) continue;
            for (int kind = 1; kind <= 2; ++kind) {
                ++expected;
                int found = 0;
                for (int n = 1; n <= 199 && !found; ++n) {
                    const KhyoRec& c = d->KhyoTable(n);
                    if (c.No == type && std::abs(c.Lambda - lambda) < 1e-10 && c.Kind == kind)
                        found = n;
                }
                EXPECT_GT(found, 0) << type << " " << lambda << " " << kind;
            }
        }
    EXPECT_EQ(expected, 194);
    EXPECT_EQ(d->KhyoTable(194).No, 5);
    EXPECT_EQ(d->KhyoTable(195).No, 0);
}

TEST_F(KhyoFixture, ShippedSquarePlateMatchesPublishedCoefficients) {
    d->AppPath = ZUV_RESOURCE_DIR;
    ASSERT_TRUE(Read_Khyo(*d, prompt));
    // Square plate clamped on four edges, uniform load (Timoshenko & Woinowsky-Krieger,
    // table 35): edge middle -0.0513 q a^2 for any Poisson's ratio; centre 0.0176 q a^2
    // for nu = 0 in each direction, so (1 + nu) 0.0176 = 0.0211 with nu = 0.2.
    const KhyoRec* square = nullptr;
    for (int n = 1; n <= 199; ++n) {
        const KhyoRec& c = d->KhyoTable(n);
        if (c.No == 3 && std::abs(c.Lambda - 1.0) < 1e-10 && c.Kind == 1) square = &c;
    }
    ASSERT_NE(square, nullptr);
    EXPECT_NEAR(square->K(1), -0.0513, 0.0001);            // MX, line I, point 1 (edge)
    EXPECT_NEAR(square->K(3), 0.0211, 0.0001);             // MX, line I, point 3 (centre)
    EXPECT_NEAR(square->K(27 + 3), 0.0211, 0.0001);        // MY at the centre
    EXPECT_NEAR(square->K(27 + 18 + 3), -0.0513, 0.0001);  // MY, line III, middle of the edge
}

TEST_F(KhyoFixture, CasesFillSlotsInFileOrderAndLaterSlotsKeepTheirValues) {
    write(completeTable());
    d->KhyoTable(196).Lambda = 7.5;
    ASSERT_TRUE(Read_Khyo(*d, prompt));
    // Cases 1 and 2: type 1, λ 0.3, uniform then triangular; case 194: type 5,
    // λ 5.0, triangular.
    const struct {
        int slot, type;
        double lambda;
        int kind;
    } want[] = {{1, 1, 0.3, 1}, {2, 1, 0.3, 2}, {194, 5, 5.0, 2}};
    for (const auto& w : want) {
        const KhyoRec& r = d->KhyoTable(w.slot);
        EXPECT_EQ(r.No, w.type) << w.slot;
        EXPECT_DOUBLE_EQ(r.Lambda, w.lambda) << w.slot;
        EXPECT_EQ(r.Kind, w.kind) << w.slot;
        for (int g = 1; g <= 6; ++g)
            for (int j = 1; j <= 9; ++j)
                EXPECT_NEAR(r.K(9 * (g - 1) + j), w.slot + g / 10.0 + j / 1000.0, 1e-9);
    }
    EXPECT_DOUBLE_EQ(d->KhyoTable(196).Lambda, 7.5);
    EXPECT_EQ(d->KhyoTable(0).No, 0);
}

TEST_F(KhyoFixture, At199CasesLoadsAndThe200thCompletedCaseFails) {
    write(completeTable() + extraCases(5));
    EXPECT_TRUE(Read_Khyo(*d, prompt));
    EXPECT_EQ(d->KhyoTable(199).No, 1 + 199 % 5);
    EXPECT_TRUE(prompt.asked.empty());

    auto fresh = makeDesignData();
    fresh->AppPath = dir.path();
    write(completeTable() + extraCases(6));
    EXPECT_FALSE(Read_Khyo(*fresh, prompt));
    expectFailureBox();
    EXPECT_EQ(fresh->KhyoTable(1).No, 0);  // nothing of a failed load is kept
}

TEST_F(KhyoFixture, GroupSpreadOverTwoLinesIsOneGroup) {
    std::string text;
    for (int g = 1; g <= 6; ++g) {
        std::string line = group(1, 0.3, 1, 1, g);
        const size_t cut = line.find(',', line.find(',', line.find(',') + 1) + 1);
        line[cut] = '\n';
        line.insert(cut, "\r");
        text += line;
    }
    const std::string rest = completeTable();
    write(text + rest.substr(rest.find(group(1, 0.3, 2, 2, 1))));
    ASSERT_TRUE(Read_Khyo(*d, prompt));
    EXPECT_EQ(d->KhyoTable(1).No, 1);
    EXPECT_NEAR(d->KhyoTable(1).K(54), 1.609, 1e-9);
    EXPECT_EQ(d->KhyoTable(2).Kind, 2);
}

// The shipped table as the general reading of its items gives it: the file
// split at its line ends and commas, each item converted by Val, line j
// being group j % 6 + 1 of case j / 6 + 1 (type, ratio, load kind, nine
// coefficients). The table read must hold the same numbers to the bit.
TEST_F(KhyoFixture, ShippedTableHoldsTheValuesOfItsItemsToTheBit) {
    const std::string text =
        test::fileBytes(std::filesystem::path(ZUV_RESOURCE_DIR) / kKhyoFileName);
    auto table = std::make_unique<Array1<KhyoRec, 0, 200>>();
    loadKhyoTable(std::filesystem::path(ZUV_RESOURCE_DIR) / kKhyoFileName, *table);
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    std::size_t start = 0;
    int j = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "line " << j + 1 << " ends with CR LF";
        std::vector<std::string> items;
        for (std::size_t a = start; a <= end;) {
            const std::size_t comma = std::min(text.find(',', a), end);
            items.push_back(text.substr(a, comma - a));
            a = comma + 1;
        }
        ASSERT_EQ(items.size(), 12u) << "line " << j + 1;
        const KhyoRec& c = (*table)(j / 6 + 1);
        const int g = j % 6 + 1;
        EXPECT_EQ(c.No, CInt(Val(items[0]))) << "line " << j + 1;
        EXPECT_EQ(bits(c.Lambda), bits(Val(items[1]))) << "line " << j + 1;
        EXPECT_EQ(c.Kind, CInt(Val(items[2]))) << "line " << j + 1;
        for (int i = 1; i <= 9; ++i)
            EXPECT_EQ(bits(c.K(9 * (g - 1) + i)), bits(Val(items[static_cast<std::size_t>(2 + i)])))
                << "line " << j + 1 << " item " << 3 + i;
        start = end + 2;
        ++j;
    }
    EXPECT_EQ(j, 194 * 6);
}

// A coefficient of the shipped table that is no number is refused with the
// file and its line, and the table keeps what it held.
TEST_F(KhyoFixture, AMalformedCoefficientIsRefusedWithItsLine) {
    std::string text = test::fileBytes(std::filesystem::path(ZUV_RESOURCE_DIR) / kKhyoFileName);
    std::size_t at = 0;  // the start of line 500
    for (int line = 1; line < 500; ++line) at = text.find("\r\n", at) + 2;
    const std::size_t fifth =
        text.find(',', text.find(',', text.find(',', text.find(',', at) + 1) + 1) + 1) + 1;
    text.insert(fifth + 2, "x");  // "-0.0448" becomes "-0x.0448", or alike
    write(text);
    auto table = std::make_unique<Array1<KhyoRec, 0, 200>>();
    (*table)(1).No = 3;
    try {
        loadKhyoTable(dir / kKhyoFileName, *table);
        FAIL() << "read";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::BadData);
        const std::string m = e.what();
        EXPECT_NE(m.find((dir / kKhyoFileName).string() + "、500 行目"), std::string::npos) << m;
        EXPECT_NE(m.find("は数値ではありません"), std::string::npos) << m;
    }
    EXPECT_EQ((*table)(1).No, 3);
    EXPECT_EQ((*table)(1).K(1), 0.0);
}

// The shipped table with one value of line 500 put in quotes and something
// after them: the value in the quotes was read and the rest dropped, so a
// coefficient "-0.0448"5 was read as -0.0448 (and a plate type "3"1 as 3).
// Such a table is refused naming the file, the line and what follows the
// quote; blanks after the quote lose nothing and the table reads as shipped.
TEST_F(KhyoFixture, ANumberThatGoesOnAfterItsClosingQuoteIsRefusedWithItsLine) {
    const std::string shipped =
        test::fileBytes(std::filesystem::path(ZUV_RESOURCE_DIR) / kKhyoFileName);
    std::size_t line500 = 0;
    for (int line = 1; line < 500; ++line) line500 = shipped.find("\r\n", line500) + 2;
    // The start of value `n` (0-based) of line 500 and its end.
    const auto valueAt = [&](int n) {
        std::size_t at = line500;
        for (int k = 0; k < n; ++k) at = shipped.find(',', at) + 1;
        return std::make_pair(at, shipped.find_first_of(",\r", at));
    };
    auto expected = std::make_unique<Array1<KhyoRec, 0, 200>>();
    write(shipped);
    loadKhyoTable(dir / kKhyoFileName, *expected);
    struct Case {
        int value;          // 0 the plate type, 4 the second coefficient
        const char* after;  // behind the closing quote
        bool refused;
    } cases[] = {{4, "5", true}, {0, "1", true}, {4, " x ", true}, {4, "  ", false}};
    for (const Case& c : cases) {
        const auto [begin, end] = valueAt(c.value);
        const std::string text = shipped.substr(0, begin) + "\"" +
                                 shipped.substr(begin, end - begin) + "\"" + c.after +
                                 shipped.substr(end);
        SCOPED_TRACE(text.substr(line500, text.find('\r', line500) - line500));
        write(text);
        auto table = std::make_unique<Array1<KhyoRec, 0, 200>>();
        (*table)(1).No = 3;
        if (!c.refused) {
            loadKhyoTable(dir / kKhyoFileName, *table);
            EXPECT_TRUE(*table == *expected);
            continue;
        }
        try {
            loadKhyoTable(dir / kKhyoFileName, *table);
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::BadData);
            const std::string m = e.what();
            const std::string trimmed = std::string(c.after) == " x " ? "x" : c.after;
            EXPECT_NE(m.find("閉じる引用符の後に " + trimmed + " が続いています（ファイル " +
                             (dir / kKhyoFileName).string() + "、500 行目）"),
                      std::string::npos)
                << m;
        }
        EXPECT_EQ((*table)(1).No, 3);
        EXPECT_EQ((*table)(1).K(1), 0.0);
    }
}

// The shipped table as its 1,164 lines (194 cases of six lines), to be
// damaged line by line.
std::vector<std::string> shippedLines() {
    return readTextLines(std::filesystem::path(ZUV_RESOURCE_DIR) / kKhyoFileName);
}

// The shipped table with a blank line put before line `before` (1-based;
// one past the last line puts it at the end).
std::vector<std::string> withBlankLineBefore(int before) {
    std::vector<std::string> lines = shippedLines();
    lines.insert(lines.begin() + (before - 1), "");
    return lines;
}

// Loading `file` is refused as malformed with exactly `message`, and the
// table being loaded into keeps what it held.
void expectTableRefused(const std::filesystem::path& file, const std::string& message) {
    auto table = std::make_unique<Array1<KhyoRec, 0, 200>>();
    (*table)(1).No = 3;
    try {
        loadKhyoTable(file, *table);
        ADD_FAILURE() << "read";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::BadData);
        EXPECT_EQ(std::string(e.what()), message);
    }
    EXPECT_EQ((*table)(1).No, 3);
    EXPECT_EQ((*table)(1).K(1), 0.0);
}

// A blank line inside the table was read as the first value of the next
// group: within a case the groups after it no longer repeated the case's
// heading ("版 17 のグループ 4 の見出しが前のグループと違います"), and at the
// start of a case every later value moved one place on, so that the file
// was refused as read beyond its end, which sent the engineer looking for a
// file cut short. The table is refused naming the blank line and its line
// number, and the table in use stays.
TEST_F(KhyoFixture, ABlankLineIsRefusedNamingItsLine) {
    struct Case {
        const char* what;
        int blankLine;  // the line the blank line becomes
    } cases[] = {
        // Line 100 is the fourth line of case 17 (lines 97 to 102).
        {"inside a case", 100},
        // Line 97 starts case 17.
        {"between two cases", 97},
        {"first", 1},
        // After the 1,164 lines of the table.
        {"after the last line", 1165},
    };
    const auto file = dir / kKhyoFileName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::writeLines(file, withBlankLineBefore(c.blankLine));
        expectTableRefused(file, "空行があります（ファイル " + file.string() + "、" +
                                     std::to_string(c.blankLine) + " 行目）");
    }
}

// A line of the table with one value too few or too many put every later
// value one place off: the group after it no longer repeated the heading of
// its case, and the table was refused without a line; the same fault in the
// last line was refused as read beyond the end of the file. The table is
// refused naming the line where the group begins, and a group that begins
// inside a line, after one that began its line, says from which line the
// values are out of step with the lines.
TEST_F(KhyoFixture, ALineWithAValueTooFewOrTooManyIsRefusedNamingWhereTheGroupsGoOutOfStep) {
    const auto file = dir / kKhyoFileName;
    const std::string at = "（ファイル " + file.string() + "、";
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> damage;  // lines 1 to 1,164 at [0] to [1163]
        std::string cause;
        int line;
    };
    // Lines 97 to 102 are case 17, type 1 at edge ratio 2.0 under the uniform
    // load: each begins "1,2.00,1,".
    const std::vector<Case> cases = {
        // Group 4 (line 100) takes the plate type of line 101, and group 5
        // begins inside line 101 with its ratio 2.00 as the plate type 2.
        {"line 100 lacks its last value", [](auto& l) { l[99].erase(l[99].rfind(',')); },
         "版 17 のグループ 5 の見出しが前のグループと違います：グループが 101 "
         "行目の途中から始まっています（100 行目から、値が 12 個でない行があります）",
         101},
        // Group 5 begins with the value added at the end of line 100: plate
        // type 0.
        {"line 100 has one value more", [](auto& l) { l[99] += ",0.0000"; },
         "版 17 のグループ 5 の見出しが前のグループと違います：グループが 100 "
         "行目の途中から始まっています（100 行目から、値が 12 個でない行があります）",
         100},
        // Without line 100 the first line of case 18 (load kind 2) becomes
        // the sixth group of case 17, on line 102; every group begins its line.
        {"line 100 missing", [](auto& l) { l.erase(l.begin() + 99); },
         "版 17 のグループ 6 の見出しが前のグループと違います", 102},
        // Line 102, the sixth group of case 17, lacks its last value: it takes
        // the plate type 1 of line 103, and every group after begins inside
        // its line with 2.00 as the plate type, 2 as the ratio and a
        // coefficient rounded to 0 as the load kind, alike in every group of
        // a case. The file ends inside the sixth group of case 194, inside
        // line 1164, still one place off since line 102.
        {"line 102 lacks its last value", [](auto& l) { l[101].erase(l[101].rfind(',')); },
         "版 194 のグループ 6 が 12 個の値のうち 11 個でファイルの終わりになっています：グループ"
         "が 1164 行目の途中から始まっています（102 行目から、値が 12 個でない行があります）",
         1164},
        // The sixth group of the last case, 194, ends after eleven values.
        {"the last line lacks its last value", [](auto& l) { l.back().erase(l.back().rfind(',')); },
         "版 194 のグループ 6 が 12 個の値のうち 11 個でファイルの終わりになっています", 1164},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = shippedLines();
        c.damage(lines);
        test::writeLines(file, lines);
        expectTableRefused(file, c.cause + at + std::to_string(c.line) + " 行目）");
    }
}

// The failure box says why the table cannot be read and names the file, so
// that the engineer knows what to replace: the cause stands between the
// first line of the box and its two closing lines. The damaged tables are
// the shipped one as its generator wrote it, with one small change each.
TEST_F(KhyoFixture, TheFailureBoxNamesTheFileAndTheCause) {
    const std::string shipped =
        test::fileBytes(std::filesystem::path(ZUV_RESOURCE_DIR) / kKhyoFileName);
    const auto file = dir / kKhyoFileName;
    struct Damage {
        const char* what;
        std::function<void()> make;
        const char* cause;
    };
    const std::vector<Damage> damages = {
        // 194 cases of six lines each (1,164 lines): without the last line
        // the last case, 194, ends after five of its six groups.
        {"the last line cut away",
         [&] {
             writeBytes(file, shipped.substr(0, shipped.rfind("\r\n", shipped.size() - 3) + 2));
         },
         "版 194 が 6 グループ中 5 グループで終わっています"},
        // The last line ends "-0.0649,0.0000" and its line end: cut after
        // "0.00" nothing shows that the value ends there.
        {"cut inside its last value",
         [&] {
             writeBytes(file, shipped.substr(0, shipped.size() - std::string("00\r\n").size()));
         },
         "最後の値の途中でファイルが終わっています"},
        // An empty file was refused as lacking the first case of the grid.
        {"empty", [&] { writeBytes(file, ""); }, "ファイルが空です"},
        // A folder where the file should be.
        {"a folder in its place",
         [&] {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         },
         "フォルダ"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        damage.make();
        ScriptedPrompt p;
        EXPECT_FALSE(Read_Khyo(*d, p));
        ASSERT_EQ(p.asked.size(), 1u);
        const std::string& text = p.asked[0].text;
        const std::string& first = kFailureFirst;
        const std::string& last = kFailureLast;
        EXPECT_EQ(text.rfind(first, 0), 0u) << text;
        ASSERT_GE(text.size(), first.size() + last.size()) << text;
        EXPECT_EQ(text.substr(text.size() - last.size()), last) << text;
        const std::string cause =
            text.substr(first.size(), text.size() - first.size() - last.size());
        EXPECT_NE(cause.find(file.string()), std::string::npos) << cause;
        EXPECT_NE(cause.find(damage.cause), std::string::npos) << cause;
    }
}

// The table read ahead stands for Read_Khyo once, without a box; a later
// take reads the file anew (here broken since), as Read_Khyo does.
TEST_F(KhyoFixture, TheTableReadAheadIsTakenOnce) {
    write(completeTable());
    KhyoTableAhead ahead(*d);
    ASSERT_TRUE(ahead.take(*d, prompt));
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(d->KhyoTable(1).No, 1);
    write("broken");
    EXPECT_FALSE(ahead.take(*d, prompt)) << "taken once; then read anew";
    expectFailureBox();
}

// zuv-calc reads the table ahead before its model exists, into the table a
// new model holds: taken into a new model, it is what Read_Khyo reads there,
// the slots no case reaches included (a table file of fewer cases than the
// model has slots leaves them as a new model holds them).
TEST_F(KhyoFixture, ATableReadAheadBeforeAnyModelIsWhatANewModelReads) {
    write(completeTable());
    KhyoTableAhead ahead(dir.path());
    const std::unique_ptr<DesignData> fresh = makeDesignData();
    fresh->AppPath = dir.path();
    ASSERT_TRUE(ahead.take(*fresh, prompt));
    EXPECT_TRUE(prompt.asked.empty());
    const std::unique_ptr<DesignData> read = makeDesignData();
    read->AppPath = dir.path();
    ASSERT_TRUE(Read_Khyo(*read, prompt));
    EXPECT_TRUE(fresh->KhyoTable == read->KhyoTable);
    EXPECT_EQ(fresh->KhyoTable(1).No, 1);
    EXPECT_EQ(fresh->KhyoTable(200).No, makeDesignData()->KhyoTable(200).No);
}

// A table read ahead from a folder the data no longer name is not taken:
// the table of the folder they name is read, with its extra case.
TEST_F(KhyoFixture, ATableReadAheadFromAnotherFolderIsNotTaken) {
    write(completeTable());
    KhyoTableAhead ahead(*d);
    TempDir other;
    writeBytes(other / "Khyo.new", completeTable() + extraCases(1));
    d->AppPath = other.path();
    ASSERT_TRUE(ahead.take(*d, prompt));
    EXPECT_EQ(d->KhyoTable(195).No, 1 + 195 % 5);
}

// A table that could not be read ahead is read by Read_Khyo, which shows
// why and leaves the table as it was.
TEST_F(KhyoFixture, ATableThatCouldNotBeReadAheadEndsWithTheFailureBox) {
    d->KhyoTable(1).No = 3;
    KhyoTableAhead ahead(*d);
    EXPECT_FALSE(ahead.take(*d, prompt));
    expectFailureBox();
    EXPECT_EQ(d->KhyoTable(1).No, 3);
}

struct BrokenFile {
    const char* what;
    std::optional<std::string> text;  // nothing: no file at all
};

class KhyoBroken : public KhyoFixture, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(KhyoBroken, EndsWithTheFailureBoxAndKeepsTheTable) {
    if (GetParam().text) write(*GetParam().text);
    d->KhyoTable(1).No = 3;
    EXPECT_FALSE(Read_Khyo(*d, prompt));
    expectFailureBox();
    EXPECT_EQ(d->KhyoTable(1).No, 3);
    EXPECT_EQ(d->KhyoTable(1).K(1), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, KhyoBroken,
    ::testing::Values(BrokenFile{"missing", std::nullopt},
                      // An empty or shortened table would leave the cases the
                      // calculation asks for at zero: silently wrong moments.
                      BrokenFile{"empty", ""},
                      BrokenFile{"100 of the 194 cases", completeTable(0, 100)},
                      BrokenFile{"the last case ends after three groups", completeTable(0, 193, 3)},
                      BrokenFile{"one case of the grid missing", completeTable(100)},
                      BrokenFile{"not a number", "1,0.3,1,0.1,abc,0,0,0,0,0,0,0\r\n"},
                      BrokenFile{"ends inside a group", "1,0.3,1,0.1,0.2\r\n"},
                      BrokenFile{"type beyond an Integer", "40000,0.3,1,0,0,0,0,0,0,0,0,0\r\n"},
                      // The last coefficient of case 194, point 9 of its sixth
                      // group, is 194 + 6 / 10 + 9 / 1000 = 194.609, written
                      // "194.609000": cut after "194.6" every group is whole
                      // and the case would keep 194.6.
                      BrokenFile{"cut inside its last value",
                                 [] {
                                     const std::string t = completeTable();
                                     return t.substr(0, t.size() - std::string("09000\r\n").size());
                                 }()},
                      // Case 1 lost its sixth line: the first line of case 2 would
                      // complete it and every later case would sit one line off.
                      BrokenFile{"a line missing",
                                 [] {
                                     std::string t;
                                     for (int g = 1; g <= 5; ++g) t += group(3, 1.0, 1, 1, g);
                                     for (int g = 1; g <= 6; ++g) t += group(3, 1.0, 2, 2, g);
                                     return t;
                                 }()}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

}  // namespace
}  // namespace zuv::data
