#include "data/figure_file.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "platform/written_lines.h"
#include "support/temp_dir.h"

namespace zuv::data {
namespace {

using zuv::test::TempDir;
namespace fs = std::filesystem;

// A small reader of the figure format, independent of the writer: the
// title, the size line and the commands with their integer tokens.
struct Command {
    char letter;
    std::vector<long> tokens;
    std::string text;  // K only
};
struct Figure {
    std::string title, size;
    std::vector<Command> commands;
};

Figure parseFigure(const fs::path& p) {
    std::string bytes = zuv::test::fileBytes(p);
    // Every line ends in CR LF: split on it and check nothing else is there.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF";
        if (end == std::string::npos) break;
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    auto lines8 = zuv::readTextLines(p);  // decoded CP932
    EXPECT_EQ(lines8.size(), lines.size());
    Figure f;
    if (lines8.size() < 2) return f;
    f.title = lines8[0];
    f.size = lines8[1];
    for (std::size_t i = 2; i < lines8.size(); ++i) {
        std::istringstream in(lines8[i]);
        Command c{};
        in >> c.letter;
        long v;
        while (in >> v) c.tokens.push_back(v);
        EXPECT_TRUE(in.eof()) << "non-integer token in: " << lines8[i];
        if (c.letter == 'K') {
            EXPECT_LT(i + 1, lines8.size());
            if (i + 1 < lines8.size()) c.text = lines8[++i];
        }
        f.commands.push_back(c);
    }
    return f;
}

TEST(FigureFile, WrittenFigureReadsBackAsDrawn) {
    TempDir dir;
    zuv::FixedClock clock({2026, 12, 10, 9, 0, 0});
    ReportFile report(dir.path(), "K2.pdt", "設計荷重", clock);
    int16_t zuNo = 5;

    // A counted figure: the name takes the counter, the reference line goes
    // into the report, the head is written, then the counter moves on.
    std::string name = "K側Uti" + std::to_string(zuNo) + ".pzk";
    Out_ZuSanshou(report, "$0", "", name);
    FigureFile fig(dir.path(), name, name + "  β版", 21);
    Increment_ZuNo(zuNo);
    // A wall 1000 wide and 2000 high at (500, 300): corners in doubles that
    // land on halves: 2.5 -> 2, 3.5 -> 4, -7.5 -> -8, 1500.5 -> 1500 (even).
    fig.Write_ZuQ(500, 300, 1500.5, 2300);
    fig.Write_ZuL(2.5, 3.5, -7.5, 2087.5, kZuStyleSolid);
    fig.Write_ZuL(1000, 250, 1000, 2350, kZuStyleAux3);
    fig.Write_ZuY(300, 1300.4, 500, 1300.6, 25, 50, 1);
    fig.Write_ZuK(520, 290, kZuText50, "＋12.500");
    fig.Write_ZuK(37.5, 2362.5, ZuTextSize(70, 70, 90), "Ｗ=Ｄ\\D0+ΔＲ+Ｕ");
    fig.Write_ZuClose();
    report.close();

    EXPECT_EQ(zuNo, 6);
    Figure f = parseFigure(dir / name);
    EXPECT_EQ(f.title, "K側Uti5.pzk  β版");
    EXPECT_EQ(f.size, "46 21");
    ASSERT_EQ(f.commands.size(), 6u);
    EXPECT_EQ(f.commands[0].letter, 'Q');
    EXPECT_EQ(f.commands[0].tokens, (std::vector<long>{500, 300, 1500, 2300, 0, 1}));
    EXPECT_EQ(f.commands[1].letter, 'L');
    EXPECT_EQ(f.commands[1].tokens, (std::vector<long>{2, 4, -8, 2088, 0, 1}));
    EXPECT_EQ(f.commands[2].tokens, (std::vector<long>{1000, 250, 1000, 2350, 3, 1}));
    EXPECT_EQ(f.commands[3].letter, 'Y');
    EXPECT_EQ(f.commands[3].tokens, (std::vector<long>{300, 1300, 500, 1301, 25, 50, 1}));
    EXPECT_EQ(f.commands[4].letter, 'K');
    EXPECT_EQ(f.commands[4].tokens, (std::vector<long>{520, 290, 50, 50, 0, 3}));
    EXPECT_EQ(f.commands[4].text, "＋12.500");
    // 37.5 -> 38 and 2362.5 -> 2362: halves to the even integer.
    EXPECT_EQ(f.commands[5].tokens, (std::vector<long>{38, 2362, 70, 70, 90, 3}));
    EXPECT_EQ(f.commands[5].text, "Ｗ=Ｄ\\D0+ΔＲ+Ｕ");

    // The exact bytes of two lines: no leading blanks, one blank between
    // tokens, the fixed size text as is, the minus sign on the number.
    auto raw = zuv::readTextLines(dir / name);
    EXPECT_EQ(raw[3], "L 2 4 -8 2088 0 1");
    EXPECT_EQ(raw[6], "K 520 290  50   50  0 3");
    EXPECT_EQ(raw[8], "K 38 2362 70 70 90 3");

    // The report holds the reference line: "$0" + 19 blanks, the name in column 22.
    auto rl = zuv::readTextLines(dir / "K2.pdt");
    ASSERT_EQ(rl.size(), 3u);
    EXPECT_EQ(rl[2], "$0                   K側Uti5.pzk");
    EXPECT_EQ(rl[2].find("K側"), 21u);

    if (const char* keep = std::getenv("ZUV_KEEP_FIGURES"))
        fs::copy_file(dir / name, fs::path(keep) / "sample.pzk",
                      fs::copy_options::overwrite_existing);
}

TEST(FigureFile, ReferenceLineInsideATemplateBlock) {
    TempDir dir;
    zuv::FixedClock clock({2026, 1, 1, 0, 0, 0});
    ReportFile report(dir.path(), "K3.pdt", "t", clock);
    Out_ZuSanshou(report, "$0", "LG_230A.PFM", "LG_230A.PZK");
    Out_ZuSanshou(report, "$1", "4行.pfm", "K側総1_2.pzk");
    Out_ZuSanshou(report, "$0", "M帳票1.pfm", "KM3.pzk");
    report.close();
    auto rl = zuv::readTextLines(dir / "K3.pdt");
    ASSERT_EQ(rl.size(), 5u);
    // The template is padded to 16 characters: 11 + 5, 6 + 10, 8 + 8.
    EXPECT_EQ(rl[2], "$0  LG_230A.PFM     LG_230A.PZK");
    EXPECT_EQ(rl[3], "$1  4行.pfm" + std::string(10, ' ') + "K側総1_2.pzk");
    EXPECT_EQ(rl[4], "$0  M帳票1.pfm" + std::string(8, ' ') + "KM3.pzk");
}

TEST(FigureFile, OpenedFromTheReportWritesTheReferenceFirst) {
    TempDir dir;
    zuv::FixedClock clock({2026, 1, 1, 0, 0, 0});
    ReportFile report(dir.path(), "K3.pdt", "t", clock);
    {
        FigureFile fig(report, "$0", "M帳票1.pfm", "KM0.pzk", "  モーメント計算", 9);
        fig.Write_ZuY(10, 20, 10, 120, 25, 10, 2);
        fig.Write_ZuClose();
    }
    report.close();
    auto rl = zuv::readTextLines(dir / "K3.pdt");
    ASSERT_EQ(rl.size(), 3u);
    EXPECT_EQ(rl[2], "$0  M帳票1.pfm" + std::string(8, ' ') + "KM0.pzk");
    Figure f = parseFigure(dir / "KM0.pzk");
    EXPECT_EQ(f.title, "  モーメント計算");
    EXPECT_EQ(f.size, "46 9");
    ASSERT_EQ(f.commands.size(), 1u);
    EXPECT_EQ(f.commands[0].tokens, (std::vector<long>{10, 20, 10, 120, 25, 10, 2}));
}

TEST(FigureFile, OverflowLeavesNoFigureAndKeepsTheOldOne) {
    TempDir dir;
    {
        FigureFile old(dir.path(), "K底版平面図.pzk", "K底版平面図.pzk  β版", 21);
        old.Write_ZuL(0, 0, 10, 10);
        old.Write_ZuClose();
    }
    std::string before = zuv::test::fileBytes(dir / "K底版平面図.pzk");
    try {
        FigureFile f(dir.path(), "K底版平面図.pzk", "K底版平面図.pzk  β版", 21);
        f.Write_ZuL(0, 0, 10, 10);
        f.Write_ZuL(0, 0, 32767.5, 10);  // rounds to the even 32768: one past the range
        f.Write_ZuClose();
        FAIL() << "the coordinate does not fit 16 bits";
    } catch (const zuv::RuntimeError& e) { EXPECT_EQ(e.kind(), zuv::ErrorKind::Overflow); }
    EXPECT_EQ(zuv::test::fileBytes(dir / "K底版平面図.pzk"), before);
    int entries = 0;
    for (auto& e : fs::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1) << "no temporary file is left";
    EXPECT_THROW(ZuCoord(-32768.6), zuv::RuntimeError);
    EXPECT_EQ(ZuCoord(-32768.4), -32768);
}

TEST(FigureFile, FixedNameWrittenTwiceHoldsTheSecondDrawing) {
    TempDir dir;
    for (int pass = 1; pass <= 2; ++pass) {
        FigureFile f(dir.path(), "K浮遊時図.pzk", "K浮遊時図.pzk", 30);
        f.Write_ZuL(pass, pass, 100, 100);
        f.Write_ZuClose();
    }
    Figure fig = parseFigure(dir / "K浮遊時図.pzk");
    EXPECT_EQ(fig.title, "K浮遊時図.pzk");
    EXPECT_EQ(fig.size, "46 30");
    ASSERT_EQ(fig.commands.size(), 1u);
    EXPECT_EQ(fig.commands[0].tokens, (std::vector<long>{2, 2, 100, 100, 0, 1}));
}

TEST(FigureFile, CountersShareOneSequenceAndOverflow) {
    int16_t zuNo = 5;
    // A side-wall figure takes 5, a panel figure written next 6.
    int16_t inner = zuNo;
    Increment_ZuNo(zuNo);
    int16_t panel = zuNo;
    Increment_ZuNo(zuNo);
    EXPECT_EQ(inner, 5);
    EXPECT_EQ(panel, 6);
    int16_t last = 32767;
    EXPECT_THROW(Increment_ZuNo(last), zuv::RuntimeError);
    EXPECT_EQ(last, 32767);
}

// Record numbers against printf's "%d": every count of digits, both signs,
// the ends of the coordinate range and of int for the kind number, and the
// style text on the same line.
TEST(FigureFile, RecordNumbersAreWrittenAsPrintfWritesThem) {
    std::vector<int> coords = {0,    1,    -1,    9,      -9,    10,     99,    100,  999,
                               1000, 9999, 10000, -10000, 32767, -32768, 12345, -2088};
    std::mt19937 rng(2212);
    std::uniform_int_distribution<int> coord(-32768, 32767), any(INT_MIN, INT_MAX);
    for (int n = 0; n < 400; ++n) coords.push_back(coord(rng));
    std::vector<int> kinds = {0, 7, -7, 123456, 1234567890, INT_MAX, INT_MIN};
    for (int n = 0; n < 100; ++n) kinds.push_back(any(rng));
    TempDir dir;
    std::vector<std::string> expected;
    {
        FigureFile fig(dir.path(), "nums.pzk", "nums", 1);
        for (std::size_t i = 0; i + 6 <= coords.size(); i += 3) {
            const int* c = &coords[i];
            const int kind = kinds[i % kinds.size()];
            fig.Write_ZuY(c[0], c[1], c[2], c[3], c[4], c[5], kind);
            fig.Write_ZuL(c[0], c[1], c[2], c[3], kZuStyleAux2);
            char line[128];
            std::snprintf(line, sizeof line, "Y %d %d %d %d %d %d %d", c[0], c[1], c[2], c[3], c[4],
                          c[5], kind);
            expected.emplace_back(line);
            std::snprintf(line, sizeof line, "L %d %d %d %d 2 1", c[0], c[1], c[2], c[3]);
            expected.emplace_back(line);
            std::snprintf(line, sizeof line, " %d %d %d 3", c[0], c[1], kind);
            EXPECT_EQ(ZuTextSize(c[0], c[1], kind), line);
        }
        fig.Write_ZuClose();
    }
    auto raw = zuv::readTextLines(dir / "nums.pzk");
    ASSERT_EQ(raw.size(), expected.size() + 2);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(raw[i + 2], expected[i]) << i;
}

// A figure written behind the work (a calculation's WriteBehind) is the same
// file, byte for byte, as one written at once, and its lines are counted for
// the thread that drew it. A command whose text code page 932 cannot encode
// is refused by the command itself, naming the file, and leaves nothing of
// its line: the figure closed after it holds every other line in order. A
// command after the close is refused.
TEST(FigureFile, WrittenBehindTheWorkAsAtOnce) {
    TempDir dir;
    const auto draw = [](FigureFile& f) {
        f.Write_ZuQ(500, 300, 1500.5, 2300);
        f.Write_ZuL(2.5, 3.5, -7.5, 2087.5, kZuStyleAux2);
        try {
            f.Write_ZuL(0, 0, 1, 1, "\xED\x95\x9C");  // a Hangul syllable
            ADD_FAILURE() << "an unencodable style text is refused";
        } catch (const zuv::RuntimeError& e) {
            EXPECT_NE(std::string(e.what()).find(f.name()), std::string::npos) << e.what();
        }
        f.Write_ZuK(37.5, 2362.5, ZuTextSize(70, 70, 90), "Ｗ=Ｄ＋ΔＲ");
        EXPECT_THROW(f.line("\xF0\x9F\x98\x80"), zuv::RuntimeError);  // an emoji
        f.Write_ZuY(300, 1300.4, 500, 1300.6, 25, 50, 1);
        f.line("END");
        f.Write_ZuClose();
        EXPECT_FALSE(f.isOpen());
        EXPECT_THROW(f.Write_ZuL(0, 0, 1, 1), zuv::RuntimeError);
    };
    {
        FigureFile f(dir.path(), "atonce.pzk", "図 1", 21);
        draw(f);
    }
    const zuv::WrittenLines counts;
    {
        zuv::WriteBehind behind;
        FigureFile f(dir.path(), "behind.pzk", "図 1", 21);
        draw(f);
        behind.finish();
    }
    const std::vector<std::string> expected = {"図 1",
                                               "46 21",
                                               "Q 500 300 1500 2300 0 1",
                                               "L 2 4 -8 2088 2 1",
                                               "K 38 2362 70 70 90 3",
                                               "Ｗ=Ｄ＋ΔＲ",
                                               "Y 300 1300 500 1301 25 50 1",
                                               "END"};
    EXPECT_EQ(zuv::readTextLines(dir / "atonce.pzk"), expected);
    EXPECT_EQ(zuv::test::fileBytes(dir / "behind.pzk"), zuv::test::fileBytes(dir / "atonce.pzk"));
    EXPECT_EQ(counts.lines(dir / "behind.pzk"), expected.size());
}

// The commands of points already in figure coordinates write the lines of
// the same coordinates given as numbers, at the ends of the range too.
TEST(FigureFile, PointsWriteTheLinesOfTheirNumbers) {
    TempDir dir;
    {
        FigureFile fig(dir.path(), "points.pzk", "points", 3);
        fig.Write_ZuL(ZuPoint{-32768, 32767}, ZuPoint{0, -1});
        fig.Write_ZuL(ZuPoint{-1, 0}, ZuPoint{32767, -32768}, kZuStyleAux2);
        fig.Write_ZuY(ZuPoint{-32768, -32768}, ZuPoint{32767, 32767}, 25, -25, 2);
        fig.Write_ZuK(ZuPoint{-32768, 32767}, kZuText50, "港内側");
        fig.Write_ZuClose();
    }
    const std::vector<std::string> expected = {"points",
                                               "46 3",
                                               "L -32768 32767 0 -1 0 1",
                                               "L -1 0 32767 -32768 2 1",
                                               "Y -32768 -32768 32767 32767 25 -25 2",
                                               "K -32768 32767  50   50  0 3",
                                               "港内側"};
    EXPECT_EQ(zuv::readTextLines(dir / "points.pzk"), expected);
}

// A style or size text of any length (here longer than the room a figure's
// collection grows by) stands whole behind its numbers, and the lines after
// it follow.
TEST(FigureFile, LongStyleTextsStandWhole) {
    TempDir dir;
    const std::string longStyle = " " + std::string(9000, '7') + " 1";
    const std::string longSize = std::string(5000, ' ') + "50 50 0 3";
    {
        FigureFile fig(dir.path(), "long.pzk", "long", 3);
        fig.Write_ZuL(1, 2, 3, 4, longStyle);
        fig.Write_ZuK(-1, -2, longSize, "港内側");
        fig.Write_ZuL(5, 6, 7, 8);
        fig.Write_ZuClose();
    }
    const std::vector<std::string> expected = {
        "long", "46 3", "L 1 2 3 4" + longStyle, "K -1 -2" + longSize, "港内側", "L 5 6 7 8 0 1"};
    EXPECT_EQ(zuv::readTextLines(dir / "long.pzk"), expected);
}

TEST(FigureFile, TextSizeTexts) {
    EXPECT_EQ(ZuTextSize(70, 70, 0), " 70 70 0 3");
    EXPECT_EQ(ZuTextSize(62.5, 62.5, 90), " 62 62 90 3");  // halves to even
    EXPECT_EQ(ZuTextSizePlan(50, 55.5, 30), "  50  55.5 30 3");
}

}  // namespace
}  // namespace zuv::data
