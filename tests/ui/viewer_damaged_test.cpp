// The report viewer fed what a work folder can hold besides a clean run:
// reports cut short or with a changed byte, figures with numbers no writer
// computes, figure names that reach into other folders, long runs of
// headings, and a table header that leaves no room for its rows.
#include <gtest/gtest.h>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <map>

#include "data/figure_file.h"
#include "data/report_file.h"
#include "platform/clock.h"
#include "platform/runtime_error.h"
#include "support/temp_dir.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdt_document.h"
#include "ui/viewer/pzk_figure.h"
#include "ui/viewer/report_layout.h"
#include "ui/viewer/report_pages.h"
#include "ui/viewer/viewer_window.h"

namespace zuv::ui::viewer {
namespace {

namespace fs = std::filesystem;

const FixedClock kClock(DateTime{2026, 12, 14, 8, 0, 0});

// A small design-load report as the writers make it: its last line is the
// field "02  浮遊時" of the second block.
fs::path writeReport(const fs::path& folder, const std::string& name) {
    data::ReportFile r(folder, name, "設計荷重", kClock);
    r.heading(0, "設計荷重");
    r.pageBlock("1行.pfm");
    r.field(0, "荷重の一覧");
    r.block("2行.pfm");
    r.field(1, 8, 2, 18.78);
    r.field(2, "浮遊時");
    r.close();
    return folder / name;
}

// The fields of every block of a report, in order, as "code=value".
std::vector<std::string> fieldsOf(const PdtDocument& doc) {
    std::vector<std::string> out;
    for (const Element& e : doc.elements)
        for (const Field& f : e.fields) out.push_back(f.code + "=" + f.value);
    return out;
}

bool mentions(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

struct Damage {
    const char* name;
    // Changes the bytes of the written report.
    std::function<void(std::string&)> change;
    std::vector<std::string> fieldsKept;  // what is still shown
    const char* problem;                  // what is said, naming file and line
};

class DamagedReportTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedReportTest, ShowsTheSoundLinesAndNamesTheLineItCouldNotRead) {
    zuv::test::TempDir tmp;
    const fs::path file = writeReport(tmp.path(), "K9.pdt");
    std::string bytes = zuv::test::fileBytes(file);
    GetParam().change(bytes);
    zuv::test::writeBytes(file, bytes);
    PdtDocument doc;
    ASSERT_NO_THROW(doc = readPdt(file));
    EXPECT_EQ(fieldsOf(doc), GetParam().fieldsKept);
    EXPECT_TRUE(mentions(doc.problems, GetParam().problem))
        << (doc.problems.empty() ? std::string("no problem noted") : doc.problems.front());
    // The layout says it where the report is shown.
    const ReportLayout layout(doc, tmp.path(), kPageLayoutWidth);
    int said = 0;
    for (const LayoutItem& item : layout.items())
        said += item.kind == ItemKind::Problem &&
                item.text.toStdString().find(GetParam().problem) != std::string::npos;
    EXPECT_EQ(said, 1);
}

// The written report has 8 lines: title, date, "$M0", "$1  1行.pfm", field
// 00, "$0  2行.pfm", field 01 "   18.78" and field 02 "浮遊時", each with
// CR LF; each of 浮遊時 is two bytes in code page 932.
INSTANTIATE_TEST_SUITE_P(
    Cuts, DamagedReportTest,
    ::testing::Values(
        // Cut in the middle of the number of the line before the last: the
        // cut "18." must not be shown for 18.78.
        Damage{"cut_in_a_number",
               [](std::string& b) { b.resize(b.rfind("78\r\n02  ")); },
               {"00=荷重の一覧"},
               "K9.pdt 7 行目: 行の途中でファイルが終わっています"},
        // Cut after the first byte of "遊": a two-byte character cut in half.
        Damage{"cut_in_a_two_byte_character",
               [](std::string& b) { b.resize(b.size() - 2 - 3); },
               {"00=荷重の一覧", "01=   18.78"},
               "K9.pdt 8 行目: 行の途中でファイルが終わっています"},
        // The trail byte of "浮" in the last line changed to a blank, which
        // no two-byte character of code page 932 ends with, and a sound line
        // added after it: that line alone is lost, the line after it is read.
        Damage{"a_changed_byte_mid_file",
               [](std::string& b) {
                   const auto at = b.find("\r\n02  ") + 6;
                   b[at + 1] = ' ';
                   b += "03  9.50\r\n";
               },
               {"00=荷重の一覧", "01=   18.78", "03=9.50"},
               "K9.pdt 8 行目: シフトJISとして読めない文字があります"},
        // Cut to nothing: no title, no date line, no block; the blank page
        // says why it is blank.
        Damage{
            "cut_to_nothing", [](std::string& b) { b.clear(); }, {}, "K9.pdt: ファイルが空です"}),
    [](const auto& info) { return std::string(info.param.name); });

// A report that cannot be read whole, or at all, takes nothing from the
// reports beside it: the PDF holds them all, and says what it left out.
TEST(DamagedReportTest, ThePdfHoldsTheOtherReportsAndNamesWhatItCouldNotRead) {
    zuv::test::TempDir tmp;
    const fs::path sound = writeReport(tmp.path(), "K1.pdt");
    const fs::path cut = writeReport(tmp.path(), "K2.pdt");
    std::string bytes = zuv::test::fileBytes(cut);
    bytes.resize(bytes.size() - 2 - 3);  // cut inside the two-byte "遊"
    zuv::test::writeBytes(cut, bytes);
    fs::create_directory(tmp / "K3.pdt.d");
    const fs::path folderReport = tmp / "K3.pdt.d";  // a folder where a report should be
    const fs::path pdf = tmp / "out.pdf";
    PagesSummary s;
    ASSERT_NO_THROW(s = exportPdf({sound, cut, folderReport}, tmp.path(), pdf));
    ASSERT_EQ(s.pagesPerReport.size(), 3u);
    for (int n : s.pagesPerReport) EXPECT_GE(n, 1);
    EXPECT_TRUE(fs::is_regular_file(pdf));
    EXPECT_TRUE(mentions(s.problems, "K2.pdt 8 行目")) << s.problems.size();
    EXPECT_TRUE(mentions(s.problems, "K3.pdt.d")) << s.problems.size();
    EXPECT_FALSE(mentions(s.problems, "K1.pdt"));
}

// Figures written with the project's writer, then given a number no writer
// computes (every coordinate and size is a 16-bit integer).
struct HugeNumber {
    const char* name;
    const char* line;  // appended to a sound figure
    const char* message;
};

class FigureRangeTest : public ::testing::TestWithParam<HugeNumber> {};

TEST_P(FigureRangeTest, ANumberBeyondSixteenBitsIsADamagedFigureNamedWithItsLine) {
    zuv::test::TempDir tmp;
    data::FigureFile fig(tmp.path(), "K図.pzk", "K図.pzk", 30);
    fig.Write_ZuL(0, 0, 1000, 800);
    fig.line(GetParam().line);
    fig.line("ABC");  // the text line of a K command
    fig.Write_ZuClose();
    try {
        readPzk(tmp / "K図.pzk");
        FAIL() << "accepted " << GetParam().line;
    } catch (const RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Huge, FigureRangeTest,
    ::testing::Values(
        HugeNumber{"coordinate", "L 0 0 1e300 1 0 1", "図 K図.pzk の 4 行目: 数値が範囲"},
        HugeNumber{"negative_coordinate", "Q -40000 0 10 10 0 1", "4 行目: 数値が範囲"},
        HugeNumber{"text_height", "K 0 0 50 99999999 0 3", "4 行目: 数値が範囲"},
        HugeNumber{"arrow_head", "Y 0 0 10 10 25 1e9 1", "4 行目: 数値が範囲"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FigureRangeTest, TheLargestSixteenBitValuesAreRead) {
    zuv::test::TempDir tmp;
    data::FigureFile fig(tmp.path(), "K図.pzk", "K図.pzk", 30);
    fig.Write_ZuL(-32768, 0, 32767, 800);
    fig.Write_ZuClose();
    const PzkFigure f = readPzk(tmp / "K図.pzk");
    ASSERT_EQ(f.commands.size(), 1u);
    EXPECT_EQ(f.commands[0].v[0], -32768);
    EXPECT_EQ(f.commands[0].v[2], 32767);
}

// A figure cut short: every writer ends each line with CR LF, so a last
// line without one is where the file was cut, and what it holds may be cut
// too (a dimension "123.88" read as "123."). The figure is not drawn as if
// it were whole; the message names the figure and the cut line.
struct FigureCut {
    const char* name;
    std::function<void(std::string&)> cut;
    const char* message;
};

class FigureCutTest : public ::testing::TestWithParam<FigureCut> {};

// The written figure has 7 lines: title, "46 30", the L line, a K line and
// its text "123.88", a second K line and its text "浮遊時" (each of 浮遊時
// two bytes in code page 932), each with CR LF.
fs::path writeFigure(const fs::path& folder) {
    data::FigureFile fig(folder, "K図.pzk", "K図.pzk", 30);
    fig.Write_ZuL(0, 0, 1000, 800);
    fig.Write_ZuK(100, 200, data::kZuText50, "123.88");
    fig.Write_ZuK(100, 400, data::kZuText50, "浮遊時");
    fig.Write_ZuClose();
    return folder / "K図.pzk";
}

TEST_P(FigureCutTest, AFigureCutShortIsNotDrawnAndTheCutLineIsNamed) {
    zuv::test::TempDir tmp;
    const fs::path file = writeFigure(tmp.path());
    std::string bytes = zuv::test::fileBytes(file);
    GetParam().cut(bytes);
    zuv::test::writeBytes(file, bytes);
    try {
        const PzkFigure f = readPzk(file);
        FAIL() << "drawn with " << f.commands.size() << " commands";
    } catch (const RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, FigureCutTest,
    ::testing::Values(
        // In the number of the L line: "L 0 0 1000 8" is a line of its own.
        FigureCut{"cut_in_a_coordinate", [](std::string& b) { b.resize(b.find("00 0 1\r\n")); },
                  "図 K図.pzk の 3 行目: 行の途中でファイルが終わっています"},
        // In the last line: the text "浮遊時" cut to "浮遊".
        FigureCut{"cut_in_a_text", [](std::string& b) { b.resize(b.size() - 2 - 2); },
                  "図 K図.pzk の 7 行目: 行の途中でファイルが終わっています"},
        // After the first byte of "時": the cut, not the half character, is
        // what is said.
        FigureCut{"cut_in_a_two_byte_character", [](std::string& b) { b.resize(b.size() - 2 - 1); },
                  "図 K図.pzk の 7 行目: 行の途中でファイルが終わっています"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FigureCutTest, TheWholeFigureIsRead) {
    zuv::test::TempDir tmp;
    const PzkFigure f = readPzk(writeFigure(tmp.path()));
    ASSERT_EQ(f.commands.size(), 3u);
    EXPECT_EQ(f.commands[1].text, "123.88");
    EXPECT_EQ(f.commands[2].text, "浮遊時");
}

// A figure is read from the work folder under a plain name only.
TEST(FigureNameTest, ANameReachingIntoAnotherFolderIsNotRead) {
    zuv::test::TempDir tmp;
    fs::create_directory(tmp / "work");
    {
        data::FigureFile fig(tmp.path(), "外.pzk", "外.pzk", 30);
        fig.Write_ZuL(0, 0, 100, 100);
        fig.Write_ZuClose();
    }
    data::ReportFile r(tmp / "work", "K9.pdt", "設計荷重", kClock);
    r.line("$0                   ../外.pzk");
    r.close();
    const ReportLayout layout(readPdt(tmp / "work" / "K9.pdt"), tmp / "work", kPageLayoutWidth);
    int figures = 0;
    for (const LayoutItem& item : layout.items()) {
        if (item.kind != ItemKind::Figure) continue;
        ++figures;
        EXPECT_EQ(item.figureState, FigureState::Unreadable);
        EXPECT_EQ(item.figure, nullptr);
        EXPECT_TRUE(item.note.contains(QStringLiteral("フォルダ"))) << item.note.toStdString();
    }
    EXPECT_EQ(figures, 1);
}

// A report may name one figure on every page: the figure is read once, and
// every reference shows that one figure, so that a report naming a large
// figure thousands of times holds it once, not once a reference.
TEST(FigureNameTest, AFigureNamedAgainIsReadOnce) {
    zuv::test::TempDir tmp;
    {
        data::FigureFile fig(tmp.path(), "KM11.pzk", "断面力図", 30);
        fig.Write_ZuL(0, 0, 1000, 800);
        fig.Write_ZuClose();
    }
    {
        data::ReportFile r(tmp.path(), "K9.pdt", "断面力", kClock);
        r.heading(0, "断面力");
        for (int k = 0; k < 3; ++k) data::Out_ZuSanshou(r, "$0", "", "KM11.pzk");
        r.close();
    }
    const ReportLayout layout(readPdt(tmp / "K9.pdt"), tmp.path(), kPageLayoutWidth);
    std::vector<const LayoutItem*> figures;
    for (const LayoutItem& item : layout.items())
        if (item.kind == ItemKind::Figure) figures.push_back(&item);
    ASSERT_EQ(figures.size(), 3u);
    for (const LayoutItem* item : figures) {
        EXPECT_EQ(item->figureState, FigureState::Drawn);
        ASSERT_NE(item->figure, nullptr);
        EXPECT_EQ(item->figure.get(), figures.front()->figure.get());
        EXPECT_EQ(layout.itemOfElement(item->element), int(item - layout.items().data()));
    }
}

// A long table whose rows name their group only on its first row: every
// page the table runs on to names the group of its first row, looked for
// however many pages back the group began. (How long a long table takes is
// not a matter for a test.)
TEST(PaginateTest, APageOfALongTableNamesTheGroupItsFirstRowBelongsTo) {
    TemplateSet templates;
    templates.addLines(
        {"@template 行H.pfm", "|位置   値", "@template 行.pfm", "|{00 }  {01>     }"}, "test.tpl");
    constexpr int kRows = 3000;
    zuv::test::TempDir tmp;
    {
        data::ReportFile r(tmp.path(), "K9.pdt", "表", kClock);
        r.heading(0, "表");
        r.tableHeader("行H.pfm");
        r.block("行H.pfm");
        for (int k = 0; k < kRows; ++k) {
            r.comment("↓データ行(通常)");
            r.block("行.pfm");
            // Groups Ⅰ and Ⅱ of half the rows each, named on their first row.
            r.field(0, k == 0 ? "Ⅰ " : k == kRows / 2 ? "Ⅱ " : "   ");
            r.field(1, 8, 2, k);
        }
        r.endTableHeader();
        r.close();
    }
    const ReportLayout layout(readPdt(tmp / "K9.pdt"), tmp.path(), kPageLayoutWidth, &templates);
    const auto& items = layout.items();
    std::map<int, int> rowOf;  // item -> row of the table
    for (int i = 0; i < int(items.size()); ++i)
        if (items[i].kind == ItemKind::Block && items[i].text == QStringLiteral("行.pfm"))
            rowOf.emplace(i, int(rowOf.size()));
    ASSERT_EQ(int(rowOf.size()), kRows);
    const auto pages = paginate(layout, 400);
    int placed = 0, named = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        bool first = true;
        for (const PlacedItem& it : pages[p]) {
            if (!rowOf.count(it.item)) continue;
            ++placed;
            const int row = rowOf.at(it.item);
            const bool labelledRow = row == 0 || row == kRows / 2;
            if (first && p > 0 && !labelledRow) {
                ++named;
                EXPECT_EQ(it.labelledValue.toStdString(), row < kRows / 2 ? "Ⅰ " : "Ⅱ ")
                    << "page " << p + 1 << ", row " << row;
            } else {
                EXPECT_EQ(it.labelledCell, -1) << "page " << p + 1 << ", row " << row;
            }
            first = false;
        }
    }
    EXPECT_EQ(placed, kRows);
    EXPECT_GT(named, 100);
}

// A report of nothing but headings is put on pages whole: every heading on
// a page, the pages as many as the headings need. (The look-ahead of a run
// of headings stops at a page's height; how long a long report takes is
// not a matter for a test.)
TEST(PaginateTest, ALongRunOfHeadingsIsPaginatedWhole) {
    zuv::test::TempDir tmp;
    constexpr int kHeadings = 20000;
    {
        data::ReportFile r(tmp.path(), "K9.pdt", "設計荷重", kClock);
        for (int i = 0; i < kHeadings; ++i) r.heading(2, "側壁－設計荷重のまとめ");
        r.close();
    }
    const ReportLayout layout(readPdt(tmp / "K9.pdt"), tmp.path(), kPageLayoutWidth);
    const double room = 1000;
    const auto pages = paginate(layout, room);
    std::size_t placed = 0;
    for (const LaidPage& page : pages) placed += page.size();
    EXPECT_EQ(placed, layout.items().size());
    const double perPage = room / layout.items().back().height;
    EXPECT_GE(double(pages.size()), kHeadings / perPage);
}

// A table whose header block fills most of a page: the rows after a page
// break stand on their pages whole, and the header goes with them only
// where it leaves them room.
TEST(PaginateTest, ARowAfterAPageBreakStaysOnItsPageUnderATallHeader) {
    TemplateSet templates;
    std::vector<std::string> lines = {"@template 高見出H.pfm"};
    for (int r = 0; r < 40; ++r) lines.push_back("|見出し " + std::to_string(r));
    for (const char* l : {"@template 高行.pfm", "|値 {01>      } kN", "|   {02>      }",
                          "|   {03>      }", "|   {04>      }", "|   {05>      }"})
        lines.push_back(l);
    templates.addLines(lines, "test.tpl");
    zuv::test::TempDir tmp;
    {
        data::ReportFile r(tmp.path(), "K9.pdt", "表", kClock);
        r.heading(0, "表");
        r.tableHeader("高見出H.pfm");
        r.block("高見出H.pfm");
        for (int k = 0; k < 6; ++k) {
            r.block("高行.pfm");
            for (int c = 1; c <= 5; ++c) r.field(c, 8, 3, 100.0 * k + c);
        }
        r.endTableHeader();
        r.close();
    }
    const ReportLayout layout(readPdt(tmp / "K9.pdt"), tmp.path(), kPageLayoutWidth, &templates);
    const auto& items = layout.items();
    int header = -1, rowHeight = 0;
    for (int i = 0; i < int(items.size()); ++i)
        if (items[i].kind == ItemKind::Block && items[i].text == QStringLiteral("高見出H.pfm")) {
            header = i;
            rowHeight = int(items[i].rowHeight);
        }
    ASSERT_GE(header, 0);
    // The header and one row (five template rows) more than a page.
    const double room = items[header].height + 3 * rowHeight;
    int rowsPlaced = 0;
    for (const LaidPage& page : paginate(layout, room)) {
        for (const PlacedItem& p : page) {
            const LayoutItem& it = items[p.item];
            if (it.kind != ItemKind::Block || it.text != QStringLiteral("高行.pfm")) continue;
            ++rowsPlaced;
            EXPECT_LE(p.y + p.height, room + 0.01) << "row " << p.item << " runs off its page";
        }
    }
    EXPECT_EQ(rowsPlaced, 6);
}

// A report the window cannot read at all (larger than any report is let be)
// chosen in the tree after a sound one: the engineer is told, and the page
// shown is that report's, saying why, not the sound report left in view
// under the other's name in the tree.
TEST(DamagedReportTest, TheWindowShowsAReportItCannotReadAsAPageSayingWhy) {
    zuv::test::TempDir tmp;
    writeReport(tmp.path(), "K1.pdt");
    const fs::path large = writeReport(tmp.path(), "K2.pdt");
    fs::resize_file(large, kOwnFileMaxBytes + 1);
    ScriptedPrompt prompt;
    ViewerWindow viewer(tmp.path(), prompt);
    viewer.openAll();
    viewer.show();
    ASSERT_EQ(viewer.currentReport(), 0);
    QTreeWidget* tree = viewer.tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* k2 = tree->topLevelItem(1);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(k2).center());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_NE(prompt.asked[0].text.find("K2.pdt"), std::string::npos) << prompt.asked[0].text;
    EXPECT_EQ(viewer.currentReport(), 1);
    EXPECT_TRUE(viewer.windowTitle().endsWith(QStringLiteral("K2.pdt")));
    int said = 0, fields = 0;
    for (const LayoutItem& item : viewer.currentLayout()->items()) {
        said += item.kind == ItemKind::Problem && item.text.contains(QStringLiteral("K2.pdt"));
        fields += int(item.cells.size());
    }
    EXPECT_EQ(said, 1);
    EXPECT_EQ(fields, 0);  // nothing of K1 left on show
}

// A report taller than a window can be (QWIDGETSIZE_MAX, 16,777,215
// pixels): a million lines of text, each at least a line of the font high.
// The window says that it shows only the first part of it.
TEST(DamagedReportTest, AReportTallerThanTheWindowCanBeIsSaidToBeShownInPart) {
    zuv::test::TempDir tmp;
    std::string text = "題\r\n日付\r\n";
    for (int i = 0; i < 1000000; ++i) text += "a\r\n";
    zuv::test::writeBytes(tmp / "K1.pdt", text);
    ScriptedPrompt prompt;
    ViewerWindow viewer(tmp.path(), prompt);
    viewer.openAll();
    ASSERT_EQ(prompt.asked.size(), 1u);
    const std::string& said = prompt.asked[0].text;
    EXPECT_EQ(said.rfind("K1.pdt は長すぎるため、画面には先頭から約 ", 0), 0u) << said;
    EXPECT_NE(said.find("% までしか表示できません"), std::string::npos) << said;
}

}  // namespace
}  // namespace zuv::ui::viewer
