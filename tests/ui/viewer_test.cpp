// The report viewer: reports and figures read back, laid out, shown in its
// window with their tree, and exported to PDF.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTreeWidget>
#include <cctype>
#include <set>

#include "data/figure_file.h"
#include "design/calc_driver.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/runtime_error.h"
#include "platform/text_file.h"
#include "support/decimal_comma_locale.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"
#include "ui/viewer/marked_text.h"
#include "ui/viewer/pdt_document.h"
#include "ui/viewer/pzk_figure.h"
#include "ui/viewer/report_layout.h"
#include "ui/viewer/report_pages.h"
#include "ui/viewer/viewer_window.h"

namespace zuv::ui::viewer {
namespace {

namespace fs = std::filesystem;

void writeCp932Lines(const fs::path& file, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    zuv::test::writeBytes(file, toCp932(text));
}

// A report with every kind of line the writers use.
const std::vector<std::string> kReport = {
    "設計荷重",
    "  26  12  10  21  48  15          K2.pdt",
    "$M0 設計荷重",
    "$1  1行.pfm",
    "$M1 浮遊時",
    "$0  浮K1.pfm",
    "10    127.26",
    "00  12.000",
    "182 長い番号",
    "$0                   K浮遊時図.pzk",
    "$N1 底版－法直方向の検討(終局)",
    "$N2 A室",
    "$M3 法線直角方向断面",
    "$H  配筋表H.pfm",
    "$0  配筋表H.pfm",
    "00  見出し",
    "#↓データ行(通常)",
    "$0  配筋表.pfm",
    "01  D16",
    "$0  配筋表.pfm /F",
    "01  D19",
    "$H",
    "$R  21",
    "$1  LB_231.PFM      LB_230.pzk",
    "05  1.5×10$U-3$Z",
    "$N1 側壁",
};

// A figure: a line, a rectangle, an arrow and two texts.
const std::vector<std::string> kFigure = {
    "K浮遊時図.pzk",
    "46 30",
    "L 0 0 1000 0 0 1",
    "Q 100 100 900 500 0 1",
    "Y 500 800 500 600 25 25 1",
    "K 100 700   95   95 0 3",
    "浮遊時",
    "K 950 600  50   50  90 3",
    "Ｄ\\D0",
};

TEST(PdtDocumentTest, ReadsEveryKindOfLine) {
    const PdtDocument doc = parsePdt(kReport, "K2.pdt");
    EXPECT_EQ(doc.title, "設計荷重");
    EXPECT_EQ(doc.dateLine, "  26  12  10  21  48  15          K2.pdt");
    const auto& e = doc.elements;
    ASSERT_EQ(e.size(), 17u);
    EXPECT_EQ(e[0].kind, ElementKind::Heading);
    EXPECT_EQ(e[0].level, 0);
    EXPECT_EQ(e[0].text, "設計荷重");
    EXPECT_EQ(e[1].kind, ElementKind::Block);
    EXPECT_TRUE(e[1].pageOpening);
    EXPECT_EQ(e[1].text, "1行.pfm");
    // The fields of 浮K1.pfm, the value from column 5 with its blanks.
    ASSERT_EQ(e[3].kind, ElementKind::Block);
    EXPECT_FALSE(e[3].pageOpening);
    ASSERT_EQ(e[3].fields.size(), 3u);
    EXPECT_EQ(e[3].fields[0].code, "10");
    EXPECT_EQ(e[3].fields[0].value, "  127.26");
    EXPECT_EQ(e[3].fields[1].value, "12.000");
    EXPECT_EQ(e[3].fields[2].code, "182");
    EXPECT_EQ(e[3].fields[2].value, "長い番号");
    EXPECT_EQ(e[4].kind, ElementKind::Figure);
    EXPECT_EQ(e[4].text, "K浮遊時図.pzk");
    EXPECT_EQ(e[5].kind, ElementKind::IndexEntry);
    EXPECT_EQ(e[5].level, 1);
    EXPECT_EQ(e[8].kind, ElementKind::TableStart);
    EXPECT_EQ(e[8].text, "配筋表H.pfm");
    EXPECT_EQ(e[10].kind, ElementKind::Comment);
    EXPECT_EQ(e[10].text, "↓データ行(通常)");
    EXPECT_TRUE(e[12].closing);
    EXPECT_EQ(e[12].fields[0].value, "D19");
    EXPECT_EQ(e[13].kind, ElementKind::TableEnd);
    EXPECT_EQ(e[14].kind, ElementKind::RLine);
    EXPECT_EQ(e[14].text, "21");
    // A block whose template carries a figure.
    EXPECT_EQ(e[15].text, "LB_231.PFM");
    EXPECT_EQ(e[15].figure, "LB_230.pzk");
    EXPECT_EQ(e[15].fields[0].value, "1.5×10$U-3$Z");
    EXPECT_EQ(referencedFigures(doc), (std::vector<std::string>{"K浮遊時図.pzk", "LB_230.pzk"}));
}

TEST(PdtDocumentTest, FieldsBeforeAnyBlockAreKept) {
    const PdtDocument doc = parsePdt({"題", "日付", "00  先頭", "01"}, "x.pdt");
    ASSERT_EQ(doc.elements.size(), 1u);
    EXPECT_EQ(doc.elements[0].text, "");
    ASSERT_EQ(doc.elements[0].fields.size(), 2u);
    EXPECT_EQ(doc.elements[0].fields[1].value, "");
}

TEST(PdtDocumentTest, TheOutlineNestsByLevel) {
    const PdtDocument doc = parsePdt(kReport, "K2.pdt");
    const auto roots = outlineOf(doc);
    // $M0 設計荷重 holds $M1 浮遊時, $N1 底版…, $N1 側壁; $N2 A室 under
    // the first $N1 and $M3 under $N2.
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0].text, "設計荷重");
    ASSERT_EQ(roots[0].children.size(), 3u);
    EXPECT_EQ(roots[0].children[0].text, "浮遊時");
    EXPECT_EQ(roots[0].children[1].text, "底版－法直方向の検討(終局)");
    EXPECT_EQ(roots[0].children[2].text, "側壁");
    ASSERT_EQ(roots[0].children[1].children.size(), 1u);
    EXPECT_EQ(roots[0].children[1].children[0].text, "A室");
    EXPECT_EQ(roots[0].children[1].children[0].children[0].text, "法線直角方向断面");
    EXPECT_EQ(roots[0].children[1].children[0].children[0].element, 7);
}

TEST(PdtDocumentTest, ReportsAreListedInReadingOrderWhateverTheirCase) {
    zuv::test::TempDir tmp;
    for (const char* f : {"K2.pdt", "FT.pdt", "chksheet.PDT", "K1.PDT", "K10.pdt", "x.csv"})
        zuv::test::writeBytes(tmp / f, "");
    std::vector<std::string> names;
    for (const auto& p : listReports(tmp.path())) names.push_back(p.filename().string());
    EXPECT_EQ(names,
              (std::vector<std::string>{"chksheet.PDT", "K1.PDT", "K2.pdt", "FT.pdt", "K10.pdt"}));
}

TEST(PzkFigureTest, ReadsTheCommandsAndTheirTexts) {
    const PzkFigure f = parsePzk(kFigure, "K浮遊時図.pzk");
    EXPECT_EQ(f.title, "K浮遊時図.pzk");
    EXPECT_EQ(f.sizeNumber, 30);
    ASSERT_EQ(f.commands.size(), 5u);
    EXPECT_EQ(f.commands[2].kind, 'Y');
    EXPECT_EQ(f.commands[2].v, (std::vector<double>{500, 800, 500, 600, 25, 25, 1}));
    EXPECT_EQ(f.commands[3].text, "浮遊時");
    EXPECT_EQ(f.commands[4].v[4], 90);
    EXPECT_EQ(f.commands[4].line, 8);
}

struct BadFigure {
    const char* name;
    std::vector<std::string> lines;
    const char* message;
};

class PzkFigureErrorTest : public ::testing::TestWithParam<BadFigure> {};

TEST_P(PzkFigureErrorTest, NamesTheFigureAndTheLine) {
    try {
        parsePzk(GetParam().lines, "F.pzk");
        FAIL() << "accepted";
    } catch (const RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, PzkFigureErrorTest,
    ::testing::Values(
        BadFigure{"unknown_command", {"F", "46 9", "L 0 0 1 1 0 1", "Z 1 2"}, "図 F.pzk の 4 行目"},
        BadFigure{"text_for_number", {"F", "46 9", "L 0 0 x 1 0 1"}, "3 行目: 数値ではありません"},
        BadFigure{"too_few_numbers", {"F", "46 9", "Q 0 0 1"}, "3 行目: 数値が足りません"},
        BadFigure{"text_line_missing", {"F", "46 9", "K 0 0 50 50 0 3"}, "文字列がありません"},
        BadFigure{"no_size_line", {"F"}, "見出し行がありません"},
        BadFigure{"wrong_size_line", {"F", "45 9"}, "2 行目"}),
    [](const auto& info) { return std::string(info.param.name); });

// A figure's numbers are read with a decimal point whatever the locale the
// viewer runs under: "12.25" is twelve and a quarter, and "1,5" no number,
// under a locale with a decimal comma as under the C locale.
TEST(PzkFigureTest, NumbersReadTheSameUnderALocaleWithADecimalComma) {
    zuv::test::DecimalCommaLocale comma;
    if (!comma.isSet()) GTEST_SKIP() << zuv::test::DecimalCommaLocale::kMissing;
    const PzkFigure f = parsePzk({"F", "46 9", "L 0.5 -12.25 1e2 +3 0 1"}, "F.pzk");
    ASSERT_EQ(f.commands.size(), 1u);
    EXPECT_EQ(f.commands[0].v, (std::vector<double>{0.5, -12.25, 100, 3, 0, 1}));
    try {
        parsePzk({"F", "46 9", "L 0 0 1,5 1 0 1"}, "F.pzk");
        ADD_FAILURE() << "1,5 read as a number";
    } catch (const RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find("3 行目: 数値ではありません (1,5)"), std::string::npos)
            << e.what();
    }
}

TEST(PzkFigureTest, TheBoundsHoldEveryPointAndTextBox) {
    // Lines and boxes reach x 0..1000 and y 0..800; the 95-high text at
    // (100, 700) reaches up to y 605 and the vertical text at (950, 600)
    // runs upwards from there, 50 wide to the right of x 950 (rotated by
    // 90° its height lies along x: 950 - 0 .. 950 + 50).
    const QRectF b = figureBounds(parsePzk(kFigure, "F.pzk"));
    EXPECT_DOUBLE_EQ(b.left(), -1);
    EXPECT_DOUBLE_EQ(b.top(), -1);
    EXPECT_DOUBLE_EQ(b.right(), 1001);
    EXPECT_DOUBLE_EQ(b.bottom(), 801);
}

// A figure of many texts far larger than its lines, as a figure of a large
// caisson drawn in small units gives: 60 texts 2000 to 3800 units high, some
// upright, with exponents, indices and kanji, across a frame of 30000.
fs::path writeLargeTextFigure(const fs::path& folder) {
    data::FigureFile fig(folder, "K大文字.pzk", "大きな文字の図", 30);
    fig.Write_ZuQ(0, 0, 30000, 30000);
    fig.Write_ZuL(0, 15000, 30000, 15000, data::kZuStyleAux2);
    fig.Write_ZuY(0, 29000, 30000, 29000, 600, 400, 2);
    const char* const texts[] = {"123.88", "Ｄ\\D0", "σ$Uc$Z", "浮遊時", "q$S1$Z+2"};
    for (int i = 0; i < 60; ++i) {
        const double h = 2000 + (i * 131) % 1801;  // heights come again now and then
        fig.Write_ZuK((i * 1931) % 24000, 3000 + (i * 2713) % 26000,
                      data::ZuTextSize(h, h, i % 7 == 0 ? 90 : 0), texts[i % 5]);
    }
    fig.Write_ZuClose();
    return folder / "K大文字.pzk";
}

QImage paintedFigure(const PzkFigure& f) {
    QImage image(500, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    drawFigure(p, f, QRectF(5, 5, 490, 390));
    return image;
}

// The extent of a figure is measured once and its fonts are made once a
// height: what is drawn is the same at every paint, and the same as a
// figure read afresh draws at its first.
TEST(PzkFigureTest, AFigureOfManyLargeTextsIsDrawnTheSameAtEveryPaint) {
    zuv::test::TempDir tmp;
    const fs::path file = writeLargeTextFigure(tmp.path());
    const PzkFigure f = readPzk(file);
    const QRectF before = figureBounds(f);
    const QImage first = paintedFigure(f);
    const QImage again = paintedFigure(f);
    EXPECT_EQ(figureBounds(f), before);
    EXPECT_EQ(figureBounds(readPzk(file)), before);
    EXPECT_TRUE(first == again);
    EXPECT_TRUE(first == paintedFigure(readPzk(file)));
    // The texts are drawn (their colour fills the strokes of the large
    // characters), not left out.
    int textPixels = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            textPixels += first.pixelColor(x, y) == QColor(100, 0, 0);
    EXPECT_GT(textPixels, 1000);
    // The first text, at (0, 3000) and 2000 high, is turned by 90°: its
    // height lies to the left of x 0, to x -2000, beyond the frame's -1;
    // every other upright text stands further right than its height.
    EXPECT_DOUBLE_EQ(before.left(), -2000);
}

// Marked texts drawn one after another with the fonts made once look as
// each drawn alone with fonts of its own, and the painter is left with the
// text's font.
TEST(MarkedTextTest, TextsDrawnWithSharedFontsLookAsEachDrawnAlone) {
    struct Text {
        const char* text;
        int pixels;
    };
    const Text texts[] = {{"1.5×10$U-3$Z m", 24}, {"Ｄ\\D0+ΔＲ", 24}, {"σ$Sc$Z", 31},
                          {"浮遊時", 24},         {"Ｍ=18.78", 31},   {"2-D22$U*$Z", 17}};
    auto draw = [&](bool shared) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        FontShelf fonts;
        double y = 30;
        for (const Text& t : texts) {
            QFont font(QStringLiteral("Noto Sans CJK JP"));
            font.setPixelSize(t.pixels);
            if (shared)
                drawMarked(p, QPointF(10, y), QString::fromUtf8(t.text), font, fonts);
            else
                drawMarked(p, QPointF(10, y), QString::fromUtf8(t.text), font);
            EXPECT_EQ(p.font().pixelSize(), t.pixels) << t.text;
            y += 45;
        }
        return image;
    };
    const QImage alone = draw(false);
    EXPECT_TRUE(alone == draw(true));
    // Every text is drawn: its band of 45 rows holds dark pixels.
    for (int band = 0; band < 6; ++band) {
        int dark = 0;
        for (int y = band * 45 + 5; y < band * 45 + 45; ++y)
            for (int x = 0; x < alone.width(); ++x) dark += qGray(alone.pixel(x, y)) < 100;
        EXPECT_GT(dark, 20) << texts[band].text;
    }
}

TEST(MarkedTextTest, RaisedLoweredAndIndexRuns) {
    const auto runs = markedRuns(QStringLiteral("1.5×10$U-3$Z m"));
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, QStringLiteral("1.5×10"));
    EXPECT_EQ(runs[1].text, QStringLiteral("-3"));
    EXPECT_EQ(runs[1].shift, RunShift::Raised);
    EXPECT_EQ(runs[2].shift, RunShift::Normal);
    EXPECT_EQ(plainText(QStringLiteral("Ｗ=Ｄ\\D0+ΔＲ")), QStringLiteral("Ｗ=Ｄ0+ΔＲ"));
    const auto idx = markedRuns(QStringLiteral("Ｄ\\D0+"));
    ASSERT_EQ(idx.size(), 3u);
    EXPECT_EQ(idx[1].text, QStringLiteral("0"));
    EXPECT_EQ(idx[1].shift, RunShift::Lowered);
    EXPECT_EQ(plainText(QStringLiteral("σ$Ss$Z")), QStringLiteral("σs"));
    EXPECT_EQ(plainText(QStringLiteral("  ----×10$U--$Z ")), QStringLiteral("  ----×10-- "));
}

TEST(ReportLayoutTest, BlocksFieldsAndFiguresOrPlaceholders) {
    zuv::test::TempDir tmp;
    writeCp932Lines(tmp / "K2.pdt", kReport);
    writeCp932Lines(tmp / "K浮遊時図.pzk", kFigure);
    const ReportLayout layout(readPdt(tmp / "K2.pdt"), tmp.path(), 760);
    int drawn = 0, templateFixed = 0;
    bool sawTemplate = false;
    for (const LayoutItem& item : layout.items()) {
        if (item.kind == ItemKind::Figure) {
            drawn += item.figureState == FigureState::Drawn;
            templateFixed += item.figureState == FigureState::TemplateFixed;
        }
        if (item.kind == ItemKind::BlockHeader && item.text == QStringLiteral("浮K1.pfm")) {
            sawTemplate = true;
            const LayoutItem& row = layout.items()[&item - &layout.items()[0] + 1];
            ASSERT_EQ(row.kind, ItemKind::FieldRow);
            ASSERT_EQ(row.cells.size(), 3u);
            EXPECT_EQ(row.cells[0].code, QStringLiteral("10"));
            EXPECT_EQ(row.cells[0].value, QStringLiteral("  127.26"));
        }
    }
    EXPECT_TRUE(sawTemplate);
    EXPECT_EQ(drawn, 1);          // K浮遊時図.pzk
    EXPECT_EQ(templateFixed, 1);  // LB_230.pzk of the template LB_231.PFM
    // Items follow each other without gaps.
    double y = 0;
    for (const LayoutItem& item : layout.items()) {
        EXPECT_DOUBLE_EQ(item.y, y);
        y += item.height;
    }
    EXPECT_DOUBLE_EQ(layout.height(), y);
}

TEST(ReportLayoutTest, AFigureReferenceWithoutItsFileOrUnreadableIsShownAsSuch) {
    zuv::test::TempDir tmp;
    writeCp932Lines(tmp / "r.pdt", {"題", "日付", "$0                   無い.pzk",
                                    "$0                   壊れ.pzk"});
    writeCp932Lines(tmp / "壊れ.pzk", {"壊れ", "46 9", "X 1"});
    const ReportLayout layout(readPdt(tmp / "r.pdt"), tmp.path(), 760);
    std::vector<FigureState> states;
    for (const LayoutItem& item : layout.items())
        if (item.kind == ItemKind::Figure) states.push_back(item.figureState);
    EXPECT_EQ(states, (std::vector<FigureState>{FigureState::Missing, FigureState::Unreadable}));
}

// The reports of one calculation of the allowable-stress breakwater sample,
// written once for the tests below.
class SampleReportsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        work_ = new zuv::test::TempDir;
        auto d = zuv::test::openSample("breakwater_h11.zuv", work_->path());
        ScriptedPrompt prompt;  // every question answered with its first button
        design::CalcFrontEnd frontEnd;
        FixedClock clock(DateTime{2026, 12, 12, 9, 0, 0});
        const auto r =
            design::RunCalculation(*d, design::CalcKind::Automatic, frontEnd, prompt, clock);
        ASSERT_EQ(r.status, design::CalcStatus::Calculated);
    }
    static void TearDownTestSuite() {
        delete work_;
        work_ = nullptr;
    }
    static const fs::path& folder() { return work_->path(); }
    static zuv::test::TempDir* work_;
};

zuv::test::TempDir* SampleReportsTest::work_ = nullptr;

TEST_F(SampleReportsTest, TheWindowListsTheReportsWithTheirTree) {
    ScriptedPrompt prompt;
    ViewerWindow viewer(folder(), prompt);
    viewer.openAll();
    std::vector<std::string> names;
    for (const auto& p : viewer.reports()) names.push_back(p.filename().string());
    EXPECT_EQ(names,
              (std::vector<std::string>{"ChkSheet.pdt", "K1.pdt", "K2.pdt", "K3.pdt", "K4.pdt"}));
    QTreeWidget* tree = viewer.tree();
    ASSERT_EQ(tree->topLevelItemCount(), 5);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("ChkSheet.pdt  入力項目一覧"));
    EXPECT_EQ(tree->topLevelItem(2)->text(0), QStringLiteral("K2.pdt  設計荷重"));
    // K2: "$M0 設計荷重" with the design states under it.
    QTreeWidgetItem* k2 = tree->topLevelItem(2);
    ASSERT_GE(k2->childCount(), 1);
    EXPECT_EQ(k2->child(0)->text(0), QStringLiteral("設計荷重"));
    ASSERT_GE(k2->child(0)->childCount(), 2);
    EXPECT_EQ(k2->child(0)->child(0)->text(0), QStringLiteral("浮遊時"));
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(viewer.currentReport(), 0);
}

TEST_F(SampleReportsTest, ATreeEntryShowsItsReportAtItsPlace) {
    ScriptedPrompt prompt;
    ViewerWindow viewer(folder(), prompt);
    viewer.openAll();
    const PdtDocument k2 = readPdt(folder() / "K2.pdt");
    int installation = -1;
    for (int i = 0; i < int(k2.elements.size()); ++i)
        if (k2.elements[i].kind == ElementKind::Heading && k2.elements[i].text == "据付時")
            installation = i;
    ASSERT_GE(installation, 0);
    viewer.showElement(2, installation);
    EXPECT_EQ(viewer.currentReport(), 2);
    const ReportLayout* layout = viewer.currentLayout();
    const int item = layout->itemOfElement(installation);
    ASSERT_GE(item, 0);
    EXPECT_EQ(layout->items()[item].text, QStringLiteral("据付時"));
    EXPECT_GT(layout->items()[item].y, 0);
}

TEST_F(SampleReportsTest, EveryFieldLineOfAReportIsShownInItsOrder) {
    // The field lines of the file, as the writer put them: two or three
    // digits, blanks to column 5, the value.
    const auto lines = readTextLines(folder() / "K2.pdt");
    std::vector<std::pair<QString, QString>> inFile;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.size() >= 2 && std::isdigit(static_cast<unsigned char>(l[0])) &&
            std::isdigit(static_cast<unsigned char>(l[1])))
            inFile.emplace_back(QString::fromStdString(l.substr(0, l.find(' '))),
                                QString::fromStdString(l.size() > 4 ? l.substr(4) : ""));
    }
    ASSERT_GT(inFile.size(), 100u);
    std::vector<std::pair<QString, QString>> shown;
    const ReportLayout layout(readPdt(folder() / "K2.pdt"), folder(), 760);
    for (const LayoutItem& item : layout.items())
        for (const FieldCell& c : item.cells) shown.emplace_back(c.code, c.value);
    EXPECT_EQ(shown, inFile);
}

TEST_F(SampleReportsTest, EveryFigureOfEveryReportIsReadAndDrawn) {
    for (const fs::path& report : listReports(folder())) {
        const ReportLayout layout(readPdt(report), folder(), 760);
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        int figures = 0;
        for (const LayoutItem& item : layout.items()) {
            if (item.kind != ItemKind::Figure) continue;
            ++figures;
            // A figure the run wrote is in the folder; only template figures
            // are not.
            EXPECT_NE(item.figureState, FigureState::Unreadable) << item.note.toStdString();
            EXPECT_NE(item.figureState, FigureState::Missing) << item.text.toStdString();
            layout.paintItem(p, item, QPointF(0, 0));
        }
        if (report.filename() == "K2.pdt") { EXPECT_GT(figures, 5); }
    }
    // Each figure file of the folder is referenced by some report.
    std::set<std::string> referenced;
    for (const fs::path& report : listReports(folder()))
        for (const auto& n : referencedFigures(readPdt(report))) referenced.insert(n);
    for (const auto& e : fs::directory_iterator(folder()))
        if (e.path().extension() == ".pzk") {
            EXPECT_TRUE(referenced.count(e.path().filename().string())) << e.path();
        }
}

TEST_F(SampleReportsTest, ThePdfHoldsEveryReportOnItsOwnPages) {
    zuv::test::TempDir out;
    const fs::path pdf = out / "帳票.pdf";
    const auto reports = listReports(folder());
    const PagesSummary s = exportPdf(reports, folder(), pdf);
    ASSERT_EQ(s.pagesPerReport.size(), reports.size());
    for (int n : s.pagesPerReport) EXPECT_GE(n, 1);
    const std::string bytes = zuv::test::fileBytes(pdf);
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    EXPECT_NE(bytes.find("%%EOF"), std::string::npos);
    // The page tree counts every page.
    EXPECT_NE(bytes.find("/Count " + std::to_string(s.pages())), std::string::npos);
}

TEST_F(SampleReportsTest, APdfThatCannotBeWrittenIsAnErrorAndLeavesNoFile) {
    zuv::test::TempDir out;
    const fs::path pdf = out / "無いフォルダ" / "帳票.pdf";
    EXPECT_THROW(exportPdf(listReports(folder()), folder(), pdf), RuntimeError);
    EXPECT_FALSE(fs::exists(pdf));
}

// The tree walked with the keys, as with the mouse: each report reached is
// the report shown, and the window's caption names it.
TEST_F(SampleReportsTest, TheTreeWalkedWithTheKeysShowsTheReportMarked) {
    ScriptedPrompt prompt;
    ViewerWindow viewer(folder(), prompt);
    viewer.openAll();
    viewer.show();
    QTreeWidget* tree = viewer.tree();
    tree->collapseAll();
    tree->setFocus();
    ASSERT_EQ(tree->currentItem(), tree->topLevelItem(0));
    struct Step {
        Qt::Key key;
        int report;
        const char* name;
    };
    for (const Step& step : {Step{Qt::Key_Down, 1, "K1.pdt"}, Step{Qt::Key_Down, 2, "K2.pdt"},
                             Step{Qt::Key_End, 4, "K4.pdt"}, Step{Qt::Key_Up, 3, "K3.pdt"},
                             Step{Qt::Key_Home, 0, "ChkSheet.pdt"}}) {
        QTest::keyClick(tree, step.key);
        EXPECT_EQ(viewer.currentReport(), step.report) << step.name;
        EXPECT_TRUE(viewer.windowTitle().endsWith(QString::fromUtf8(step.name)))
            << viewer.windowTitle().toStdString();
    }
    EXPECT_TRUE(prompt.asked.empty());
}

// A calculation run into the folder while the viewer is open replaces the
// reports: the allowable-stress method writes the input list and K1 to K4,
// the limit-state method for a breakwater the fatigue report K5 besides.
struct Replacement {
    const char* name;
    const char* before;  // the sample calculated when the viewer opens
    const char* after;   // the sample calculated into the folder while it is open
    std::vector<std::string> reportsAfter;
};

class ReplacedReportsTest : public ::testing::TestWithParam<Replacement> {
  protected:
    static void calculate(const char* sample, const fs::path& folder, int minute) {
        auto d = zuv::test::openSample(sample, folder);
        ScriptedPrompt prompt;
        design::CalcFrontEnd frontEnd;
        FixedClock clock(DateTime{2026, 12, 12, 9, minute, 0});
        ASSERT_EQ(
            design::RunCalculation(*d, design::CalcKind::Automatic, frontEnd, prompt, clock).status,
            design::CalcStatus::Calculated);
    }
    static std::vector<std::string> names(const std::vector<fs::path>& paths) {
        std::vector<std::string> out;
        for (const auto& p : paths) out.push_back(p.filename().string());
        return out;
    }
    static std::vector<std::string> treeNames(QTreeWidget* tree) {
        std::vector<std::string> out;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const std::string t = tree->topLevelItem(i)->text(0).toStdString();
            out.push_back(t.substr(0, t.find(' ')));
        }
        return out;
    }
};

const std::vector<std::string> kAllowable = {"ChkSheet.pdt", "K1.pdt", "K2.pdt", "K3.pdt",
                                             "K4.pdt"};
const std::vector<std::string> kLimitState = {"ChkSheet.pdt", "K1.pdt", "K2.pdt",
                                              "K3.pdt",       "K4.pdt", "K5.pdt"};

// The PDF export after the new calculation holds the new set of reports,
// as the window then lists them, and nothing is said to be unreadable.
TEST_P(ReplacedReportsTest, ThePdfExportHoldsTheNewReportsAsTheWindowListsThem) {
    zuv::test::TempDir work, out;
    calculate(GetParam().before, work.path(), 0);
    ScriptedPrompt prompt;
    ViewerWindow viewer(work.path(), prompt);
    viewer.openAll();
    calculate(GetParam().after, work.path(), 30);
    EXPECT_TRUE(viewer.exportPdfTo(out / "帳票.pdf"));
    EXPECT_TRUE(prompt.asked.empty()) << prompt.asked.front().text;
    EXPECT_EQ(names(viewer.reports()), GetParam().reportsAfter);
    EXPECT_EQ(treeNames(viewer.tree()), GetParam().reportsAfter);
}

// The command 最新の情報に更新 lists the new reports and shows the report
// that was shown, as the new calculation wrote it.
TEST_P(ReplacedReportsTest, RefreshListsAndShowsTheNewReports) {
    zuv::test::TempDir work;
    calculate(GetParam().before, work.path(), 0);
    ScriptedPrompt prompt;
    ViewerWindow viewer(work.path(), prompt);
    viewer.openAll();
    ASSERT_TRUE(viewer.showReport(2));  // K2, the design loads
    calculate(GetParam().after, work.path(), 30);
    auto* refresh = viewer.findChild<QAction*>(QStringLiteral("refreshAction"));
    ASSERT_NE(refresh, nullptr);
    refresh->trigger();
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(treeNames(viewer.tree()), GetParam().reportsAfter);
    ASSERT_EQ(viewer.currentReport(), 2);
    // The report shown is K2 as the new calculation wrote it, line for line.
    const ReportLayout* shown = viewer.currentLayout();
    ASSERT_NE(shown, nullptr);
    const ReportLayout fresh(readPdt(work / "K2.pdt"), work.path(), 760);
    ASSERT_EQ(shown->items().size(), fresh.items().size());
    for (std::size_t i = 0; i < fresh.items().size(); ++i) {
        EXPECT_EQ(shown->items()[i].text, fresh.items()[i].text) << i;
    }
}

// An entry of the tree clicked after the new calculation: the tree was
// made from the old reports, and the entry's place in the old K2 is no place
// in the new one. The click lists the new reports and shows the new K2.
TEST_P(ReplacedReportsTest, ATreeEntryOfTheOldReportsShowsTheNewReport) {
    zuv::test::TempDir work;
    calculate(GetParam().before, work.path(), 0);
    ScriptedPrompt prompt;
    ViewerWindow viewer(work.path(), prompt);
    viewer.openAll();
    viewer.show();
    calculate(GetParam().after, work.path(), 30);
    QTreeWidget* tree = viewer.tree();
    QTreeWidgetItem* k2 = tree->topLevelItem(2);
    ASSERT_NE(k2, nullptr);
    ASSERT_GE(k2->childCount(), 1);
    QTreeWidgetItem* entry = k2->child(0);  // "設計荷重", the report's first heading
    tree->scrollToItem(entry);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(entry).center());
    QApplication::processEvents();
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(treeNames(tree), GetParam().reportsAfter);
    ASSERT_EQ(viewer.currentReport(), 2);
    const ReportLayout fresh(readPdt(work / "K2.pdt"), work.path(), 760);
    ASSERT_EQ(viewer.currentLayout()->items().size(), fresh.items().size());
    for (std::size_t i = 0; i < fresh.items().size(); ++i) {
        EXPECT_EQ(viewer.currentLayout()->items()[i].text, fresh.items()[i].text) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Calculations, ReplacedReportsTest,
                         ::testing::Values(Replacement{"a_report_added", "breakwater_h11.zuv",
                                                       "breakwater.zuv", kLimitState},
                                           Replacement{"a_report_removed", "breakwater.zuv",
                                                       "breakwater_h11.zuv", kAllowable}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::ui::viewer
