// The page templates of the report viewer: the picture format read back,
// its faults named, and the gaps between reports and templates counted.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

#include "data/figure_file.h"
#include "platform/runtime_error.h"
#include "support/temp_dir.h"
#include "text_recorder.h"
#include "ui/viewer/marked_text.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdt_document.h"
#include "ui/viewer/report_layout.h"
#include "ui/viewer/report_pages.h"
#include "ui/viewer/template_check.h"

namespace zuv::ui::viewer {
namespace {

namespace fs = std::filesystem;

TEST(PageTemplateTest, FieldsAndTextsTakeTheColumnsOfThePicture) {
    TemplateSet set;
    set.addLines(
        {"# a table row and its header", "@template 表H.pfm 表h2.PFM", "@frame",
         "|位置  Md(kN・m)    σ$Ss$Z", "@template 表.pfm", "|{00 }  {02>    } {03^}", "|ｱｲ{182  }"},
        "t.tpl");
    const PageTemplate* h = set.find("表h.PFM");  // letter case ignored
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(set.find("表H2.pfm"), h);
    EXPECT_TRUE(h->frame);
    EXPECT_EQ(h->rows, 1);
    // "位置" takes columns 0-3; two blanks; "Md(kN・m)" starts at 6 ("・" is
    // full width, so it ends at 15); four blanks; "σ$Ss$Z" at column 19.
    ASSERT_EQ(h->texts.size(), 3u);
    EXPECT_EQ(h->texts[0].column, 0);
    EXPECT_EQ(h->texts[1].text, "Md(kN・m)");
    EXPECT_EQ(h->texts[1].column, 6);
    EXPECT_EQ(h->texts[2].column, 19);

    const PageTemplate* r = set.find("表.pfm");
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->frame);
    EXPECT_EQ(r->rows, 2);
    const TemplateField* f0 = r->field("00");
    const TemplateField* f2 = r->field("02");
    const TemplateField* f3 = r->field("03");
    const TemplateField* f182 = r->field("182");
    ASSERT_TRUE(f0 && f2 && f3 && f182);
    EXPECT_EQ(f0->column, 0);
    EXPECT_EQ(f0->width, 5);
    EXPECT_EQ(f0->align, FieldAlign::Left);
    EXPECT_EQ(f2->column, 7);
    EXPECT_EQ(f2->width, 9);
    EXPECT_EQ(f2->align, FieldAlign::Right);
    EXPECT_EQ(f3->column, 17);
    EXPECT_EQ(f3->align, FieldAlign::Centre);
    // Half-width katakana take one column each.
    EXPECT_EQ(f182->row, 1);
    EXPECT_EQ(f182->column, 2);
    EXPECT_EQ(r->field("01"), nullptr);
    EXPECT_EQ(r->field("000"), nullptr);
}

// "@names": the codes of the fields that hold names (the job title, the
// walls), kept with the template.
TEST(PageTemplateTest, NameFieldsAreKeptWithTheTemplate) {
    TemplateSet set;
    set.addLines({"@template 一覧.pfm", "@names 99 70  110", "|業務名 {99      }",
                  "|側壁 {70   } 潮位 {110 }", "@template 値.pfm", "|{01}"},
                 "t.tpl");
    EXPECT_EQ(set.find("一覧.pfm")->nameFields, (std::vector<std::string>{"99", "70", "110"}));
    EXPECT_TRUE(set.find("値.pfm")->nameFields.empty());
}

TEST(PageTemplateTest, DisplayColumnsCountFullWidthAsTwo) {
    EXPECT_EQ(displayColumns("D13"), 3);
    EXPECT_EQ(displayColumns("Ⅰ 9"), 4);
    EXPECT_EQ(displayColumns("ﾌｰﾁﾝｸﾞ"), 6);
    EXPECT_EQ(displayColumns("γi・Md/Mud"), 11);
}

struct BadTemplate {
    const char* name;
    std::vector<std::string> lines;
    const char* message;
};

class PageTemplateErrorTest : public ::testing::TestWithParam<BadTemplate> {};

TEST_P(PageTemplateErrorTest, NamesTheFileAndTheLine) {
    TemplateSet set;
    try {
        set.addLines(GetParam().lines, "dir/k4.tpl");
        FAIL() << "accepted";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::BadData);
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, PageTemplateErrorTest,
    ::testing::Values(
        BadTemplate{"row_before_template", {"# x", "|{00}"}, "k4.tpl の 2 行目: @template より前"},
        BadTemplate{"unclosed_field", {"@template a.pfm", "|{00  "}, "2 行目: 欄の \"}\""},
        BadTemplate{"one_digit_code", {"@template a.pfm", "|{0 }"}, "2 桁か 3 桁"},
        BadTemplate{"four_digit_code", {"@template a.pfm", "|{0000}"}, "2 桁か 3 桁"},
        BadTemplate{"text_in_field", {"@template a.pfm", "|{00 x}"}, "欄の中は"},
        BadTemplate{"field_twice", {"@template a.pfm", "|{00}", "|{00}"}, "3 行目: 欄 00 が二度"},
        BadTemplate{"later_place_twice",
                    {"@template a.pfm", "|{00} {00/2}", "|{00/2}"},
                    "3 行目: 欄 00/2 が二度"},
        BadTemplate{"beyond_width",
                    {"@template a.pfm", "|" + std::string(98, ' ') + "{01}"},
                    "100 桁を超えます"},
        // 96 columns, then 「部分」 of two columns each: 100 fits, 101 does not
        BadTemplate{"text_beyond_width",
                    {"@template a.pfm", "|" + std::string(96, ' ') + "部分",
                     "|" + std::string(97, ' ') + "部分"},
                    "3 行目: 文字が 100 桁を超えます"},
        BadTemplate{"name_twice", {"@template a.pfm", "|", "@template A.PFM"}, "二度定義"},
        BadTemplate{"unknown_directive", {"@template a.pfm", "@box"}, "知らない指定です: @box"},
        BadTemplate{"no_name", {"@template"}, "名前がありません"},
        BadTemplate{"frame_of_no_rows", {"@template a.pfm", "@frame 0"}, "@frame の行数"},
        BadTemplate{"frame_of_words", {"@template a.pfm", "@frame all"}, "@frame の行数"},
        BadTemplate{"frame_before_template", {"@frame 2"}, "@template より前"},
        BadTemplate{"optional_without_row",
                    {"@template a.pfm", "|{00}", "@optional"},
                    "3 行目: @optional の後に行がありません"},
        BadTemplate{"optional_before_template", {"@optional", "|{00}"}, "@template より前"},
        BadTemplate{"names_before_template", {"@names 99", "|{99}"}, "@template より前"},
        BadTemplate{
            "names_of_no_field", {"@template a.pfm", "@names"}, "@names に欄番号がありません"},
        BadTemplate{"names_of_a_word",
                    {"@template a.pfm", "@names 99 title"},
                    "@names の欄番号は 2 桁か 3 桁の数字です: title"},
        BadTemplate{"stray_line", {"@template a.pfm", "text"}, "2 行目"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TemplateCheckTest, MissingTemplatesAndFieldsAreCountedPerTemplate) {
    TemplateSet set;
    set.addLines({"@template 表.pfm", "|{00} {01}", "@template 1行.pfm", "|{00}"}, "t.tpl");
    const PdtDocument k4 =
        parsePdt({"部材の設計", "日付", "$1  1行.pfm", "00  見出し", "$H  表H.pfm", "$0  表H.pfm",
                  "$0  表.pfm", "00  a", "01  b", "02  c", "$0  表.pfm /F", "00  d", "02  e", "$H"},
                 "K4.pdt");
    const PdtDocument k5 =
        parsePdt({"疲労", "日付", "$0  表.pfm", "02  f", "$0  2行.pfm", "00  x"}, "K5.pdt");
    const auto gaps = templateGaps({k4, k5}, set);
    ASSERT_EQ(gaps.size(), 3u);
    EXPECT_EQ(gaps[0].templateName, "表H.pfm");
    EXPECT_EQ(gaps[0].code, "");
    EXPECT_EQ(gaps[0].blocks, 1);
    EXPECT_EQ(gaps[1].templateName, "表.pfm");
    EXPECT_EQ(gaps[1].code, "02");
    EXPECT_EQ(gaps[1].blocks, 3);  // two rows of K4 and one block of K5
    EXPECT_EQ(gaps[1].reports, (std::vector<std::string>{"K4.pdt", "K5.pdt"}));
    EXPECT_EQ(describeGap(gaps[1]), "表.pfm: no place for field 02 (3 blocks; K4.pdt, K5.pdt)");
    EXPECT_EQ(describeGap(gaps[2]), "2行.pfm: no template (1 block; K5.pdt)");
    // With every template and field in place there is no gap.
    set.addLines({"@template 表H.pfm", "|見出し", "@template 2行.pfm", "|{00}", "|{01}"}, "u.tpl");
    set.addLines({"@template 表2.pfm", "|{00}"}, "v.tpl");
    EXPECT_EQ(templateGaps({k5}, set).size(), 1u);  // field 02 of 表.pfm
}

}  // namespace
}  // namespace zuv::ui::viewer

namespace zuv::ui::viewer {
namespace {

// The caption of `header` over the columns of `cell`.
QString captionOver(const LayoutItem& header, const FieldCell& cell, double columnWidth) {
    QString found;
    for (const CaptionText& c : header.captions) {
        const double right = c.x + displayColumns(c.text.toStdString()) * columnWidth;
        if (c.x < cell.x + cell.width && right > cell.x) found += c.text;
    }
    return found;
}

// Ink on an image painted white: a pixel darker than mid grey.
bool dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

// The dark runs along row `y` of `img` from column x0 up to x1: the strokes
// a scan across the row crosses.
int strokesAlong(const QImage& img, int y, int x0, int x1) {
    int n = 0;
    bool in = false;
    for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x) {
        const bool d = dark(img, x, y);
        n += d && !in;
        in = d;
    }
    return n;
}

// The most strokes a row of `img` crosses between rows y0 and y1.
int mostStrokes(const QImage& img, int y0, int y1, int x0, int x1) {
    int most = 0;
    for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
        most = std::max(most, strokesAlong(img, y, x0, x1));
    return most;
}

// The first page of `layout`, painted as printed (header, items, page
// number) onto a white image `scale` pixels per layout unit, wider than the
// page so that ink beyond its right edge shows.
QImage paintedFirstPage(const ReportLayout& layout, double room, double scale) {
    const auto pages = paginate(layout, room);
    QImage img(int((layout.width() + 200) * scale), int((room + 46) * scale), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    if (!pages.empty()) paintPage(p, layout, pages[0], 1, int(pages.size()), room + 46);
    return img;
}

// A value wider than its field never runs over what stands beside it, and
// loses no character. The named tide level of the design conditions,
// seventeen columns ("ﾆﾝｲ潮位ＭＷＬ長名"), in its field of six, between the
// caption and the elevation with one blank column to either: the page
// outside the free room between caption and elevation is painted exactly
// as with the name left empty (the elevation, the caption and the unit
// read as they do alone), the name's ink lies in that room, and a run of
// fourteen strokes there shows fourteen strokes, not the five or six a cut
// at the field's edge would leave. So for a field aligned left, right
// (where the value ran to the left over the caption) and centred.
TEST(TemplatedLayoutTest, AValueWiderThanItsFieldIsCondensedIntoItsRoom) {
    const std::string stroke14(14, '|');
    for (const char* mark : {"", ">", "^"}) {
        for (const std::string& value : {std::string("ﾆﾝｲ潮位ＭＷＬ長名"), stroke14}) {
            SCOPED_TRACE(std::string("mark '") + mark + "', value " + value);
            TemplateSet set;
            set.addLines(
                {"@template 潮位.pfm", std::string("|任意潮位 {73") + mark +
                                           std::string(mark[0] ? 1 : 2, ' ') + "} {74      } (m)"},
                "t.tpl");
            const auto page = [&](bool named) {
                std::vector<std::string> lines = {"設計条件", "日付", "$1  潮位.pfm"};
                if (named) lines.push_back("73  " + value);
                lines.push_back("74     0.800");
                return parsePdt(lines, "K1.pdt");
            };
            const ReportLayout layout(page(true), ".", 720, &set);
            const ReportLayout bare(page(false), ".", 720, &set);
            const double scale = 3;
            const QImage img = paintedFirstPage(layout, 300, scale);
            const QImage ref = paintedFirstPage(bare, 300, scale);

            const LayoutItem* block = nullptr;
            for (const LayoutItem& it : layout.items())
                if (it.kind == ItemKind::Block) block = &it;
            ASSERT_NE(block, nullptr);
            ASSERT_EQ(block->cells.size(), 2u);
            const FieldCell& name = block->cells[0];
            ASSERT_EQ(name.code, QStringLiteral("73"));
            const double col = layout.columnWidth();
            EXPECT_NEAR(name.x, 9 * col, 1e-9);
            EXPECT_NEAR(name.width, 6 * col, 1e-9);
            EXPECT_NEAR(block->cells[1].x, 16 * col, 1e-9);
            // The room between the caption (8 columns) and the elevation, on
            // the image (items start 26 below the page's top).
            const int x0 = int(std::floor(8 * col * scale));
            const int x1 = int(std::ceil(16 * col * scale));
            const int y0 = int(std::floor((26 + block->y + name.y) * scale));
            const int y1 = int(std::ceil((26 + block->y + name.y + block->rowHeight) * scale));

            int differing = 0, inked = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const bool inRoom = x >= x0 && x < x1 && y >= y0 && y < y1;
                    if (inRoom)
                        inked += dark(img, x, y);
                    else
                        differing += img.pixel(x, y) != ref.pixel(x, y);
                }
            EXPECT_EQ(differing, 0) << "pixels outside the name's room";
            EXPECT_GT(inked, 100) << "the name is drawn";
            if (value == stroke14) { EXPECT_EQ(mostStrokes(img, y0, y1, x0, x1), 14); }
        }
    }
}

// Where its row leaves room after the field, a longer value is drawn there
// as it stands: the tide level's name in the input list, whose field of
// six has the rest of the row free, is painted exactly as in a field of
// twenty.
TEST(TemplatedLayoutTest, AValueWiderThanItsFieldTakesTheFreeRoomOfItsRow) {
    const auto painted = [](const std::string& field) {
        TemplateSet set;
        set.addLines({"@template 潮位.pfm", "|任意潮位 " + field + "      任意潮位の値 {111 }"},
                     "t.tpl");
        const ReportLayout layout(
            parsePdt({"入力項目一覧", "日付", "$1  潮位.pfm", "110 ﾆﾝｲ潮位ＭＷＬ長名", "111 0.800"},
                     "ChkSheet.pdt"),
            ".", 720, &set);
        return paintedFirstPage(layout, 300, 3);
    };
    const QImage narrow = painted("{110 }" + std::string(14, ' '));
    const QImage wide = painted("{110" + std::string(15, ' ') + "}");
    ASSERT_EQ(narrow.size(), wide.size());
    int differing = 0;
    for (int y = 0; y < narrow.height(); ++y)
        for (int x = 0; x < narrow.width(); ++x)
            differing += narrow.pixel(x, y) != wide.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// A title wider than the page (the project title is the engineer's text,
// of any length) is drawn condensed into the page's width, at the top of
// the report as in the header line of its pages: no ink right of the
// page's edge, and a title of three hundred strokes shows three hundred on
// both lines (the header line is scanned just under its baseline, where
// the strokes reach down and the capitals of the file name "K1.PDT" before
// the title do not).
TEST(TemplatedLayoutTest, ATitleWiderThanThePageIsCondensedIntoItsWidth) {
    const std::string title(300, '|');
    const ReportLayout layout(parsePdt({title, "日付", "$M0 設計条件"}, "K1.PDT"), ".", 720);
    const double scale = 3;
    const QImage img = paintedFirstPage(layout, 300, scale);
    const int edge = int(std::ceil(720 * scale));
    int beyond = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = edge; x < img.width(); ++x) beyond += dark(img, x, y);
    EXPECT_EQ(beyond, 0);
    QFont headFont = ReportLayout::font(ItemKind::Comment);
    headFont.setItalic(false);
    const int underBaseline = int(std::lround((QFontMetricsF(headFont).ascent() + 1) * scale));
    EXPECT_EQ(strokesAlong(img, underBaseline, 0, edge), 300);
    ASSERT_FALSE(layout.items().empty());
    const LayoutItem& t = layout.items()[0];
    ASSERT_EQ(t.kind, ItemKind::ReportTitle);
    EXPECT_EQ(mostStrokes(img, int(26 * scale), int((26 + t.height) * scale), 0, edge), 300);
}

TEST(TemplatedLayoutTest, ValuesStandUnderTheirHeadingsAndTheHeaderRepeatsOnEveryPage) {
    TemplateSet set;
    set.addLines({"@template 1行.pfm", "|{00  }", "@template 表H.pfm", "@frame",
                  "|位置   Md(kN・m)   鉄筋", "@template 表.pfm", "|{00 }  {01>     }  {02    }"},
                 "t.tpl");
    std::vector<std::string> lines = {"部材の設計", "日付",        "$M0 部材の設計", "$1  1行.pfm",
                                      "00  側壁",   "$H  表H.pfm", "$0  表H.pfm"};
    for (int i = 0; i < 120; ++i) {
        // The writers mark each row for the viewer; the marks take no room.
        lines.push_back(i == 119 ? "#↓データ行(フッター指定)" : "#↓データ行(通常)");
        lines.push_back(i == 119 ? "$0  表.pfm /F" : "$0  表.pfm");
        lines.push_back("00  Ⅰ " + std::to_string(i % 9 + 1));
        lines.push_back("01  " + std::string(i % 2 ? "  -12.345" : "1234.5"));
        lines.push_back("02  D16,D19");
    }
    lines.push_back("$H");
    const ReportLayout layout(parsePdt(lines, "K4.pdt"), ".", 720, &set);
    EXPECT_EQ(layout.untemplatedBlocks(), 0);
    const auto& items = layout.items();
    int header = -1, rows = 0;
    const QFont f = ReportLayout::pitchFont(layout.columnWidth());
    for (int i = 0; i < int(items.size()); ++i) {
        const LayoutItem& it = items[i];
        if (it.kind == ItemKind::Block && it.text == QStringLiteral("表H.pfm")) header = i;
        if (it.kind != ItemKind::Block || it.text != QStringLiteral("表.pfm")) continue;
        ++rows;
        ASSERT_GE(header, 0);
        EXPECT_EQ(it.tableHeader, header);
        ASSERT_EQ(it.cells.size(), 3u);
        const QString want[] = {QStringLiteral("位置"), QStringLiteral("Md(kN・m)"),
                                QStringLiteral("鉄筋")};
        for (int k = 0; k < 3; ++k) {
            const FieldCell& c = it.cells[k];
            EXPECT_EQ(captionOver(items[header], c, layout.columnWidth()), want[k])
                << c.code.toStdString();
            // The value's ink lies within its box (right-aligned numbers end
            // at the box's right edge) and within the page.
            const double w = markedWidth(c.value, f);
            const double left = c.align == FieldAlign::Right ? c.x + c.width - w : c.x;
            EXPECT_GE(left, c.x - 0.01);
            EXPECT_LE(left + w, c.x + c.width + 0.01) << c.value.toStdString();
            EXPECT_LE(c.x + c.width, layout.width());
        }
    }
    EXPECT_EQ(rows, 120);

    // On pages 300 units high the table runs over several pages; each page
    // after the first starts with the table's caption (the line "側壁"
    // written before it) and the header block again, and no item reaches
    // below the page.
    const auto pages = paginate(layout, 300);
    ASSERT_GT(pages.size(), 3u);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        double bottom = 0;
        for (const PlacedItem& placed : pages[p])
            bottom = std::max(bottom, placed.y + placed.height);
        EXPECT_LE(bottom, 300.0);
        if (p == 0) continue;
        ASSERT_GE(pages[p].size(), 2u);
        const LayoutItem& caption = items[pages[p][0].item];
        ASSERT_EQ(caption.cells.size(), 1u);
        EXPECT_EQ(caption.cells[0].value, QStringLiteral("側壁"));
        EXPECT_TRUE(pages[p][0].repeatedCaption);
        EXPECT_DOUBLE_EQ(pages[p][0].y, 0);
        EXPECT_EQ(pages[p][1].item, header);
        EXPECT_TRUE(pages[p][1].repeatedHeader);
        EXPECT_DOUBLE_EQ(pages[p][1].y, pages[p][0].height);
    }
    // Every row is placed once.
    int placedRows = 0;
    for (const auto& page : pages)
        for (const PlacedItem& placed : page)
            placedRows += items[placed.item].text == QStringLiteral("表.pfm");
    EXPECT_EQ(placedRows, 120);
}

TEST(TemplatedLayoutTest, ABlockTallerThanAPageIsCutBetweenItsRows) {
    TemplateSet set;
    std::vector<std::string> tpl = {"@template 表紙.pfm"};
    for (int r = 0; r < 80; ++r) tpl.push_back("|行 {" + std::to_string(10 + r) + "  }");
    set.addLines(tpl, "t.tpl");
    std::vector<std::string> lines = {"入力項目一覧", "日付", "$N0 入力項目一覧", "$1  表紙.pfm"};
    for (int r = 0; r < 80; ++r) lines.push_back(std::to_string(10 + r) + "  値");
    const ReportLayout layout(parsePdt(lines, "ChkSheet.pdt"), ".", 720, &set);
    const auto& items = layout.items();
    const int block = int(items.size()) - 1;
    ASSERT_EQ(items[block].kind, ItemKind::Block);
    const double room = 400;
    ASSERT_GT(items[block].height, 2 * room);
    const auto pages = paginate(layout, room);
    // The block starts on the first page under the title and the entry, and
    // its slices follow each other, whole rows each, none beyond its page.
    double offset = 0;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const PlacedItem& placed : pages[p]) {
            EXPECT_LE(placed.y + placed.height, room + 0.01);
            if (placed.item != block) continue;
            if (offset == 0) { EXPECT_EQ(p, 0u); }
            EXPECT_DOUBLE_EQ(placed.offset, offset);
            const double rows = placed.height / items[block].rowHeight;
            if (offset + placed.height < items[block].height - 0.01) {
                EXPECT_DOUBLE_EQ(rows, std::floor(rows));
            }
            offset += placed.height;
        }
    EXPECT_DOUBLE_EQ(offset, items[block].height);
    EXPECT_GE(pages.size(), 3u);
}

// A block taller than a page is printed in slices, one a page; each page
// draws only the rows of its own slice: rows hidden under the clip would
// still be found by searching the PDF, on the wrong page.
TEST(TemplatedLayoutTest, EachSliceOfATallBlockDrawsTheTextsOfItsOwnRowsOnly) {
    for (const bool framed : {false, true}) {
        SCOPED_TRACE(framed ? "framed" : "unframed");
        TemplateSet set;
        std::vector<std::string> tpl = {"@template 表紙.pfm"};
        if (framed) tpl.push_back("@frame");
        for (int r = 0; r < 80; ++r) tpl.push_back("|行 {" + std::to_string(10 + r) + "  }");
        set.addLines(tpl, "t.tpl");
        std::vector<std::string> lines = {"入力項目一覧", "日付", "$N0 入力項目一覧",
                                          "$1  表紙.pfm"};
        for (int r = 0; r < 80; ++r)
            lines.push_back(std::to_string(10 + r) + "  v" + std::to_string(10 + r));
        const ReportLayout layout(parsePdt(lines, "ChkSheet.pdt"), ".", 720, &set);
        const auto& items = layout.items();
        const int block = int(items.size()) - 1;
        ASSERT_EQ(items[block].kind, ItemKind::Block);
        const double rh = items[block].rowHeight;
        ASSERT_GT(rh, 0);
        const auto pages = paginate(layout, 400);
        int slices = 0, nextRow = 0;
        for (const auto& page : pages)
            for (const PlacedItem& placed : page) {
                if (placed.item != block) continue;
                ++slices;
                TextRecorder rec;
                {
                    QPainter p(&rec);
                    layout.paintSlice(p, items[block], QPointF(0, 26 + placed.y), placed.offset,
                                      placed.height);
                }
                // The rows stand one under the other from the block's top
                // (2 lower in a frame); a slice ends between rows, so it
                // holds the rows from the one at its top down to the last
                // that starts inside it: each row once, in turn.
                std::vector<int> want;
                for (int r = 0; r < 80; ++r) {
                    const double top = (framed ? 2 : 0) + r * rh;
                    if (top >= placed.offset && top < placed.offset + placed.height)
                        want.push_back(r);
                }
                ASSERT_FALSE(want.empty());
                EXPECT_EQ(want.front(), nextRow);
                nextRow = want.back() + 1;
                QStringList values;
                int captions = 0;
                for (const QString& t : rec.texts) {
                    if (t.startsWith(QLatin1Char('v'))) values.push_back(t);
                    captions += t == QStringLiteral("行");
                }
                QStringList wanted;
                for (int r : want) wanted.push_back(QStringLiteral("v%1").arg(10 + r));
                EXPECT_EQ(values.join(u' ').toStdString(), wanted.join(u' ').toStdString())
                    << "slice " << slices;
                EXPECT_EQ(captions, int(want.size())) << "slice " << slices;
            }
        EXPECT_GE(slices, 3);
        EXPECT_EQ(nextRow, 80);
    }
}

// The member-design report writes a member's name on a line before each of
// its tables, and the group of a table's rows (the moment line Ⅰ, Ⅱ, Ⅲ of
// the middle part, Ⅰ' and Ⅲ' of the corner part) only on the first row of
// each group: "Ⅰ 9", then "   8" to "   1". Two members' tables of five
// groups of nine rows, printed on pages of many heights: every page a table
// runs on to shows the member's name above the repeated header, and its
// first row names its group ("Ⅲ'8", not "   8"), while the rows under it
// stay as written. Without them the rows of the corner lines on a page of
// their own read like those of the middle part, and one member's like the
// next's.
TEST(TemplatedLayoutTest, APageATableRunsOnToNamesTheMemberAndTheGroupOfItsFirstRow) {
    TemplateSet set;
    set.addLines({"@template 1行.pfm", "|{00                          }", "@template 表H.pfm",
                  "@frame", "|位置   Md(kN・m)", "@template 表.pfm", "|{00 }  {01>     }"},
                 "t.tpl");
    const char* groups[] = {"Ⅰ ", "Ⅱ ", "Ⅲ ", "Ⅰ'", "Ⅲ'"};
    const char* members[] = {"側壁A－水平方向内側鉄筋", "側壁B－水平方向外側鉄筋"};
    std::vector<std::string> lines = {"部材の設計", "日付", "$M0 部材の設計", "$1  1行.pfm",
                                      "00  使用時(圧縮応力)"};
    for (const char* member : members) {
        lines.push_back("$0  1行.pfm");
        lines.push_back(std::string("00  ") + member);
        lines.push_back("$H  表H.pfm");
        lines.push_back("$0  表H.pfm");
        for (int r = 0; r < 45; ++r) {
            lines.push_back("#↓データ行(通常)");
            lines.push_back(r == 44 ? "$0  表.pfm /F" : "$0  表.pfm");
            const std::string point = std::to_string(9 - r % 9);
            lines.push_back("00  " + (r % 9 == 0 ? std::string(groups[r / 9]) : "   ") + point);
            lines.push_back("01  " + std::to_string(100 + r) + ".00");
        }
        lines.push_back("$H");
    }
    const ReportLayout layout(parsePdt(lines, "K4.pdt"), ".", 720, &set);
    const auto& items = layout.items();
    // Each row's member and place in its table, by its item.
    std::map<int, std::pair<int, int>> rowOf;
    int table = -1, row = 0;
    for (int i = 0; i < int(items.size()); ++i) {
        if (items[i].kind == ItemKind::TableStart) ++table, row = 0;
        if (items[i].kind == ItemKind::Block && items[i].text == QStringLiteral("表.pfm"))
            rowOf[i] = {table, row++};
    }
    ASSERT_EQ(rowOf.size(), 90u);
    int continued = 0;
    for (double room = 150; room <= 700; room += 23) {
        SCOPED_TRACE(room);
        const auto pages = paginate(layout, room);
        for (std::size_t p = 1; p < pages.size(); ++p) {
            // The first row of a table on this page, after what is repeated.
            int first = -1;
            for (const PlacedItem& placed : pages[p])
                if (first < 0 && !placed.repeatedHeader && !placed.repeatedCaption &&
                    rowOf.count(placed.item))
                    first = placed.item;
            if (first < 0) continue;
            const auto [member, r] = rowOf.at(first);
            if (r == 0) continue;  // the table starts on this page
            ++continued;
            TextRecorder rec;
            {
                QPainter painter(&rec);
                paintPage(painter, layout, pages[p], int(p) + 1, int(pages.size()), room + 46);
            }
            // A line of text may be drawn in runs of one font each.
            const QString text = rec.texts.join(u'|');
            EXPECT_TRUE(rec.texts.join(QString()).contains(QString::fromUtf8(members[member])))
                << "page " << p + 1 << ": " << text.toStdString();
            // "Ⅲ'8": the group of row r and its point, as the group's first
            // row is written.
            const QString labelled = QString::fromUtf8(groups[r / 9]) + QString::number(9 - r % 9);
            EXPECT_TRUE(rec.texts.contains(labelled))
                << "page " << p + 1 << " wants " << labelled.toStdString() << ": "
                << text.toStdString();
            // The next row of the same group keeps its blanks.
            if (r % 9 != 8) {
                EXPECT_TRUE(rec.texts.contains(QStringLiteral("   ") + QString::number(8 - r % 9)))
                    << "page " << p + 1 << ": " << text.toStdString();
            }
        }
    }
    EXPECT_GT(continued, 20);
}

TEST(TemplatedLayoutTest, ATallBlockOfATableRunsOnUnderItsRepeatedHeader) {
    TemplateSet set;
    std::vector<std::string> tpl = {"@template 表H.pfm", "@frame", "|位置   値",
                                    "@template 長表.pfm"};
    for (int r = 0; r < 80; ++r) tpl.push_back("|行 {" + std::to_string(10 + r) + "  }");
    set.addLines(tpl, "t.tpl");
    std::vector<std::string> lines = {"部材の設計",  "日付",        "$M0 部材の設計",
                                      "$H  表H.pfm", "$0  表H.pfm", "$0  長表.pfm"};
    for (int r = 0; r < 80; ++r) lines.push_back(std::to_string(10 + r) + "  値");
    lines.push_back("$H");
    const ReportLayout layout(parsePdt(lines, "K4.pdt"), ".", 720, &set);
    const auto& items = layout.items();
    int block = -1;
    for (int i = 0; i < int(items.size()); ++i)
        if (items[i].text == QStringLiteral("長表.pfm")) block = i;
    ASSERT_GE(block, 0);
    const int header = items[block].tableHeader;
    ASSERT_GE(header, 0);
    const double room = 400;
    ASSERT_GT(items[block].height, 2 * room);
    const auto pages = paginate(layout, room);
    // Every page the block runs on after its first opens with the header, and
    // the slices still add up to the whole block within their pages.
    double offset = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        bool holdsBlock = false;
        for (const PlacedItem& placed : pages[p]) {
            EXPECT_LE(placed.y + placed.height, room + 0.01);
            if (placed.item != block) continue;
            holdsBlock = true;
            EXPECT_DOUBLE_EQ(placed.offset, offset);
            offset += placed.height;
        }
        if (!holdsBlock || p == 0) continue;
        EXPECT_EQ(pages[p][0].item, header) << "page " << p + 1;
        EXPECT_TRUE(pages[p][0].repeatedHeader);
    }
    EXPECT_DOUBLE_EQ(offset, items[block].height);
}

// A table's header block that would still fit at the foot of a page, with no
// room left under it for a row, goes onto the next page with its first row
// (and so do headings written just before the table), rather than standing
// alone at the foot with every row under a repeated header overleaf.
TEST(TemplatedLayoutTest, ATableHeaderIsPrintedOnThePageOfItsFirstRow) {
    TemplateSet set;
    set.addLines({"@template 1行.pfm", "|{00  }", "@template 表H.pfm", "@frame", "|線   点   MX",
                  "|     (kN・m/m)", "@template 表.pfm", "|{00 } {01  } {02    }"},
                 "t.tpl");
    struct Case {
        const char* name;
        bool headingBeforeTable;
    };
    for (const Case& c :
         {Case{"header after a line of text", false}, Case{"heading, then the table", true}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = {"部材力", "日付", "$M0 部材力", "$1  1行.pfm",
                                          "00  前文"};
        for (int i = 0; i < 5; ++i) {
            lines.push_back("$0  1行.pfm");
            lines.push_back("00  行" + std::to_string(i));
        }
        if (c.headingBeforeTable) lines.push_back("$M1 側壁");
        lines.push_back("$H  表H.pfm");
        lines.push_back("$0  表H.pfm");
        for (int i = 0; i < 5; ++i) {
            lines.push_back("#↓データ行(通常)");
            lines.push_back("$0  表.pfm");
            lines.push_back("00  Ⅰ " + std::to_string(5 - i));
            lines.push_back("01  0.0100");
            lines.push_back("02  12.34");
        }
        lines.push_back("$H");
        const ReportLayout layout(parsePdt(lines, "K3.pdt"), ".", 720, &set);
        const auto& items = layout.items();
        int header = -1, firstRow = -1, heading = -1;
        for (int i = 0; i < int(items.size()); ++i) {
            if (items[i].text == QStringLiteral("表H.pfm") && items[i].kind == ItemKind::Block)
                header = i;
            if (items[i].text == QStringLiteral("側壁")) heading = i;
            if (firstRow < 0 && items[i].text == QStringLiteral("表.pfm")) firstRow = i;
        }
        ASSERT_GT(header, 0);
        ASSERT_GT(firstRow, header);
        // The page ends half a row below the header: everything up to the
        // header fits on it, the header's first row does not.
        const double room = items[header].y + items[header].height + items[firstRow].height / 2;
        const auto pages = paginate(layout, room);
        ASSERT_GE(pages.size(), 2u);
        auto pageOf = [&](int item) {
            for (std::size_t p = 0; p < pages.size(); ++p)
                for (const PlacedItem& placed : pages[p])
                    if (placed.item == item && !placed.repeatedHeader) return int(p);
            return -1;
        };
        EXPECT_EQ(pageOf(header), pageOf(firstRow));
        EXPECT_EQ(pageOf(firstRow), 1);
        if (c.headingBeforeTable) { EXPECT_EQ(pageOf(heading), 1); }
        // The header is printed once only: the page of the rows has no repeat of it.
        int repeats = 0;
        for (const auto& page : pages)
            for (const PlacedItem& placed : page) repeats += placed.repeatedHeader;
        EXPECT_EQ(repeats, 0);
    }
}

TEST(TemplatedLayoutTest, APageOpeningBlockStartsAPageWithItsHeadingsAndAFieldWithoutPlaceIsKept) {
    TemplateSet set;
    set.addLines({"@template 1行.pfm", "|{00  }"}, "t.tpl");
    const ReportLayout layout(
        parsePdt({"題", "日付", "$M0 題", "$1  1行.pfm", "00  一", "$M1 次", "$N2 項",
                  "$1  1行.pfm", "00  二", "01  はみ出し", "$0  無い.pfm", "00  三"},
                 "K1.pdt"),
        ".", 720, &set);
    EXPECT_EQ(layout.untemplatedBlocks(), 1);
    const auto pages = paginate(layout, 1000);
    ASSERT_EQ(pages.size(), 2u);
    // The second page opens with the heading "次" and the entry "項".
    EXPECT_EQ(layout.items()[pages[1][0].item].text, QStringLiteral("次"));
    EXPECT_EQ(layout.items()[pages[1][1].item].text, QStringLiteral("項"));
    // Field 01 of the second block has no place: it is shown in a row of
    // numbered cells under the block.
    bool kept = false;
    for (const LayoutItem& it : layout.items())
        for (const FieldCell& c : it.cells)
            kept = kept || (it.kind == ItemKind::FieldRow && c.code == QStringLiteral("01") &&
                            c.value == QStringLiteral("はみ出し"));
    EXPECT_TRUE(kept);
}

// A code written twice in a block: its second line takes the place the
// template gives it with "/2", beside the first, and a third line, for
// which the template has no place, goes into the row of numbered cells
// under the block instead of being drawn over another value; the check of
// the templates counts that line as a field without place. So is a line
// beyond the places that repeats the value of an earlier line of its code:
// a block of two rows that writes one code once a row (the centroid height
// of each component of the settlement report's section table) would
// otherwise show the first row's value and leave the second row's cell
// empty, and the check would pass it.
TEST(TemplatedLayoutTest, ACodeWrittenTwiceTakesItsPlacesInTurn) {
    TemplateSet set;
    set.addLines({"@template 条件.pfm", "|波高   {60     }  疲労 {60/2   }", "|模型   {30  }"},
                 "t.tpl");
    const PageTemplate* t = set.find("条件.pfm");
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->field("60", 1), nullptr);
    // "波高" columns 0 to 3, {60 from 7 to 15, "疲労" from 18 to 21, a blank.
    EXPECT_EQ(t->field("60", 1)->column, 23);
    EXPECT_EQ(t->field("60", 1)->width, 9);
    EXPECT_EQ(t->field("60", 2), nullptr);
    const auto doc = [](std::vector<std::string> lines) {
        lines.insert(lines.begin(), {"入力", "日付", "$0  条件.pfm"});
        return parsePdt(lines, "ChkSheet.pdt");
    };
    const ReportLayout layout(doc({"60  1:第一", "30  x", "60  0:第二", "60  2:第三"}), ".", 720,
                              &set);
    const double col = layout.columnWidth();
    std::vector<std::pair<QString, double>> placed;  // value, column
    QString rowed;
    for (const LayoutItem& it : layout.items())
        for (const FieldCell& c : it.cells) {
            if (c.code != QStringLiteral("60")) continue;
            if (it.kind == ItemKind::FieldRow)
                rowed += c.value;
            else
                placed.emplace_back(c.value, c.x / col);
        }
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].first, QStringLiteral("1:第一"));
    EXPECT_NEAR(placed[0].second, 7, 1e-9);
    EXPECT_EQ(placed[1].first, QStringLiteral("0:第二"));
    EXPECT_NEAR(placed[1].second, 23, 1e-9);
    EXPECT_EQ(rowed, QStringLiteral("2:第三"));
    const auto gaps = templateGaps({doc({"60  a", "60  b", "60  c"})}, set);
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_EQ(describeGap(gaps[0]), "条件.pfm: no place for field 60 (1 block; ChkSheet.pdt)");
    EXPECT_TRUE(templateGaps({doc({"60  a", "60  b"})}, set).empty());
    // Field 30 written twice with one value, and 60 a third time as its
    // first: each later line is a value of its own, shown in a numbered cell
    // under the block and named by the check.
    const auto repeats = doc({"30  y", "60  a", "60  b", "30  y", "60  a"});
    const auto repeatGaps = templateGaps({repeats}, set);
    ASSERT_EQ(repeatGaps.size(), 2u);
    EXPECT_EQ(describeGap(repeatGaps[0]),
              "条件.pfm: no place for field 30 (1 block; ChkSheet.pdt)");
    EXPECT_EQ(describeGap(repeatGaps[1]),
              "条件.pfm: no place for field 60 (1 block; ChkSheet.pdt)");
    const ReportLayout again(repeats, ".", 720, &set);
    QString placedThirties, rowedThirties;
    for (const LayoutItem& it : again.items())
        for (const FieldCell& c : it.cells)
            if (c.code == QStringLiteral("30"))
                (it.kind == ItemKind::FieldRow ? rowedThirties : placedThirties) += c.value;
    EXPECT_EQ(placedThirties, QStringLiteral("y"));
    EXPECT_EQ(rowedThirties, QStringLiteral("y"));
}

// A row of a table that names a column's caption again, as its table's
// header block gives it, has it shown already: the row is one line of
// values, with no numbered cells under it, and the check counts no gap for
// it. A value of that code that differs from the header's is no repeat: it
// goes under the row as a numbered cell and is a field without place, as is
// the code in a block after the table, which has no header.
TEST(TemplatedLayoutTest, ARowThatRepeatsItsHeadersCaptionShowsItOnce) {
    TemplateSet set;
    set.addLines({"@template 表H.pfm", "|位置  {70 }", "@template 表.pfm", "|{00}  {05 }"},
                 "t.tpl");
    const auto doc = [](const std::string& again) {
        return parsePdt(
            {"部材の設計", "日付", "$H  表H.pfm", "$0  表H.pfm", "70  βa", "$0  表.pfm", "00  上",
             "05  1.5", "$0  表.pfm /F", "00  下", "05  2.5", again, "$H", "$0  表.pfm", "70  βa"},
            "K4.pdt");
    };
    const auto gapLines = [](const std::vector<TemplateGap>& gaps) {
        std::string s;
        for (const TemplateGap& g : gaps) s += describeGap(g) + "\n";
        return s;
    };
    // The values of code 70 on the page, each after the kind of its item.
    const auto seventies = [](const ReportLayout& layout) {
        std::string found;
        for (const LayoutItem& it : layout.items())
            for (const FieldCell& c : it.cells)
                if (c.code == QStringLiteral("70"))
                    found += (it.kind == ItemKind::FieldRow ? "cell " : "placed ") +
                             c.value.toStdString() + "; ";
        return found;
    };

    const PdtDocument same = doc("70  βa");
    const auto after = templateGaps({same}, set);  // only the block after the table
    ASSERT_EQ(after.size(), 1u) << gapLines(after);
    EXPECT_EQ(describeGap(after[0]), "表.pfm: no place for field 70 (1 block; K4.pdt)");
    const ReportLayout layout(same, ".", 720, &set);
    // The header's caption, and the line of the block after the table.
    EXPECT_EQ(seventies(layout), "placed βa; cell βa; ");

    const PdtDocument other = doc("70  βn");
    const auto gaps = templateGaps({other}, set);
    ASSERT_EQ(gaps.size(), 1u) << gapLines(gaps);
    EXPECT_EQ(describeGap(gaps[0]), "表.pfm: no place for field 70 (2 blocks; K4.pdt)");
    const ReportLayout differs(other, ".", 720, &set);
    EXPECT_EQ(seventies(differs), "placed βa; cell βn; cell βa; ");
}

}  // namespace
}  // namespace zuv::ui::viewer

namespace zuv::ui::viewer {
namespace {

// The items of the templated blocks of `layout`, in order.
std::vector<const LayoutItem*> blockItems(const ReportLayout& layout) {
    std::vector<const LayoutItem*> blocks;
    for (const LayoutItem& it : layout.items())
        if (it.kind == ItemKind::Block) blocks.push_back(&it);
    return blocks;
}

// A block that carries a figure (the caption rows of a fixed figure of the
// member design report) goes onto the page of its figure: when the figure
// would not fit under it, the block opens the next page with the figure,
// which has room for both.
TEST(PaginationTest, ABlockThatCarriesAFigureGoesOntoThePageOfTheFigure) {
    TemplateSet set;
    set.addLines(
        {"@template 行.pfm", "|{00  }", "@template 図説.pfm", "|図の説明 {00  }", "|  記号 {01  }"},
        "t.tpl");
    std::vector<std::string> lines = {"部材の設計", "日付"};
    for (int r = 0; r < 12; ++r)
        lines.insert(lines.end(), {"$0  行.pfm", "00  " + std::to_string(r)});
    lines.insert(lines.end(), {"$0  図説.pfm  FIXED.PZK", "00  a", "01  b", "$0  行.pfm", "00  z"});
    const ReportLayout layout(parsePdt(lines, "K4.pdt"), ".", 720, &set);
    const auto& items = layout.items();
    int caption = -1, figure = -1;
    for (int i = 0; i < int(items.size()); ++i) {
        if (items[i].text == QStringLiteral("図説.pfm")) caption = i;
        if (items[i].kind == ItemKind::Figure) figure = i;
    }
    ASSERT_GE(caption, 0);
    ASSERT_EQ(figure, caption + 1);
    auto pageOf = [](const std::vector<LaidPage>& pages, int item) {
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (const PlacedItem& placed : pages[p])
                if (placed.item == item) return int(p);
        return -1;
    };
    // A page that holds everything before the caption block and the block
    // itself, but not its figure.
    const double before = items[caption].y;
    const double room = before + items[caption].height + items[figure].height / 2;
    const auto pages = paginate(layout, room);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pageOf(pages, caption), 1);
    EXPECT_EQ(pageOf(pages, figure), 1);
    EXPECT_EQ(pageOf(pages, caption - 1), 0);
}

// The lines that introduce a table or a figure (the caption of a member's
// moment table, "三角形分布荷重による断面力" and its line of w, L and
// w・L²) go onto the page of the table's header and first row, or of the
// figure, where they all fit one page: a caption left at the foot of a page
// introduces nothing there.
TEST(PaginationTest, ACaptionGoesOntoThePageOfTheTableOrFigureItIntroduces) {
    TemplateSet set;
    set.addLines(
        {"@template 1行.pfm", "|{00  }", "@template 2行.pfm", "|{01  }", "|", "@template 帳票2.pfm",
         "|w = {01   } kN/m  L = {40  } m", "@template 表H.pfm", "@frame", "|線   点   MX",
         "|     (kN・m/m)", "@template 表.pfm", "|{00 } {01  } {02    }"},
        "t.tpl");
    for (const bool table : {true, false}) {
        SCOPED_TRACE(table ? "a table" : "a figure");
        std::vector<std::string> lines = {"部材力", "日付", "$M0 部材力"};
        for (int i = 0; i < 6; ++i)
            lines.insert(lines.end(), {"$0  1行.pfm", "00  行" + std::to_string(i)});
        lines.insert(lines.end(), {"$M1 側壁", "$0  2行.pfm", "01  三角形分布荷重による断面力",
                                   "$0  帳票2.pfm", "01  139.99", "40  4.450"});
        if (table) {
            lines.insert(lines.end(), {"$H  表H.pfm", "$0  表H.pfm"});
            for (int i = 0; i < 3; ++i)
                lines.insert(lines.end(),
                             {"#↓データ行(通常)", "$0  表.pfm", "00  Ⅰ " + std::to_string(9 - i),
                              "01  0.0100", "02  12.34"});
            lines.push_back("$H");
        } else {
            lines.push_back("$0                   図.pzk");
        }
        const ReportLayout layout(parsePdt(lines, "K3.pdt"), ".", 720, &set);
        const auto& items = layout.items();
        int heading = -1, caption = -1, introduced = -1;
        for (int i = 0; i < int(items.size()); ++i) {
            if (items[i].text == QStringLiteral("側壁")) heading = i;
            if (items[i].text == QStringLiteral("2行.pfm")) caption = i;
            const bool what = table ? items[i].text == QStringLiteral("表.pfm")
                                    : items[i].kind == ItemKind::Figure;
            if (introduced < 0 && what) introduced = i;
        }
        ASSERT_GT(heading, 0);
        ASSERT_EQ(caption, heading + 1);
        ASSERT_GT(introduced, caption);
        // The page holds everything up to the caption's two blocks (and the
        // table's header), but not the table's first row or the figure.
        const double room = items[introduced].y + items[introduced].height / 2;
        const auto pages = paginate(layout, room);
        ASSERT_GE(pages.size(), 2u);
        auto pageOf = [&](int item) {
            for (std::size_t p = 0; p < pages.size(); ++p)
                for (const PlacedItem& placed : pages[p])
                    if (placed.item == item && !placed.repeatedHeader && !placed.repeatedCaption)
                        return int(p);
            return -1;
        };
        EXPECT_EQ(pageOf(heading - 1), 0);
        EXPECT_EQ(pageOf(heading), 1);
        EXPECT_EQ(pageOf(caption), 1);
        EXPECT_EQ(pageOf(caption + 1), 1);
        EXPECT_EQ(pageOf(introduced), 1);
    }
}

// The templates of the pagination cases below: lines of text across the
// block (as the shipped "N行.pfm"), a sentence that takes no value, a form
// of captions and values, and a table's header and row.
TemplateSet paginationTemplates() {
    const std::string line = "|{00" + std::string(90, ' ') + "}";
    std::vector<std::string> lines = {"@template 0行.pfm", "|", "@template 1行.pfm", line};
    for (int n = 2; n <= 5; ++n) {
        lines.push_back("@template " + std::to_string(n) + "行.pfm");
        for (int r = 0; r < n; ++r)
            lines.push_back("|{0" + std::to_string(r) + std::string(90, ' ') + "}");
    }
    lines.insert(lines.end(),
                 {"@template 文.pfm", "|  底版は四辺固定版として計算する。", "@template 帳票.pfm",
                  "|荷重強度 P1 = {01   } kN/m2", "|支間     LX = {03   } m", "@template 表H.pfm",
                  "@frame", "|線   点   MX", "@template 表.pfm", "|{00 } {01  } {02    }"});
    TemplateSet set;
    set.addLines(lines, "t.tpl");
    return set;
}

// A figure of the writers' own format in `folder`, twice as tall as it is
// wide: drawn across the page it is taller than a page.
void writeTallFigure(const fs::path& folder, const std::string& name) {
    data::FigureFile f(folder, name, "総括", 1);
    f.Write_ZuQ(0, 0, 1000, 2000);
    f.Write_ZuK(100, 300, data::ZuTextSize(70, 70, 0), "94.47");
    f.Write_ZuClose();
}

// The lines of a report that opens with `forms` blocks of the form of
// paginationTemplates, each with its values.
std::vector<std::string> reportOfForms(int forms) {
    std::vector<std::string> lines = {"部材力", "日付", "$M0 部材力"};
    for (int i = 0; i < forms; ++i)
        lines.insert(lines.end(), {"$0  帳票.pfm", "01  " + std::to_string(i), "03  1.0"});
    return lines;
}

// The page each item of `layout` stands on (not as a repetition), -1 for none.
std::vector<int> pagesOfItems(const ReportLayout& layout, const std::vector<LaidPage>& pages) {
    std::vector<int> pageOf(layout.items().size(), -1);
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const PlacedItem& placed : pages[p])
            if (!placed.repeatedHeader && !placed.repeatedCaption) pageOf[placed.item] = int(p);
    return pageOf;
}

// A heading keeps with the first block under it, however deep the headings
// nest and whatever stands between (an empty line, the heading's opening
// sentence, lines that name a room or a state, a block that opens a page):
// before, a moment summary figure that filled its page left "側壁総括" alone
// on the page before it, and the bottom slab's heading with its sentence
// stood alone before the block that opened a page. A figure taller than the
// room left is drawn smaller, down to half its height, to stand with them.
TEST(PaginationTest, AHeadingKeepsWithTheFirstBlockUnderItHoweverDeepTheHeadingsNest) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;  // after a page of other content
        const char* firstBlock;          // the block the first heading keeps with (a figure: "")
    };
    const std::vector<Case> cases = {
        {"a summary figure under two headings and an empty line",
         {"$M2 側壁総括", "$1  0行.pfm", "$M3 港外側  曲げモーメントの総括",
          "$0  3行.pfm          TALL.pzk", "00  上(左)側：＋のモーメント", "01  下(右)側：－",
          "02  (　)付き：隅角部", "$0  3行.pfm", "00  浮：浮遊時", "01  内：完成後内から",
          "02  外：完成後外から", "$M3 港内側  曲げモーメントの総括"},
         ""},
        {"an opening sentence, then a block that opens a page",
         {"$M2 底版", "$1  文.pfm", "$1  4行.pfm", "01  Ａ室", "02  完成後", "03  上向き荷重",
          "$0  帳票.pfm", "01  120.74", "03  4.450"},
         "帳票.pfm"},
        {"lines under the heading, then the caption of a figure",
         {"$M1 底版", "$1  2行.pfm", "01  設計荷重の計算", "$0  2行.pfm", "00  i) 波の山作用時",
          "$0  帳票.pfm", "01  22.60", "03  18.200", "$0                   TALL.pzk"},
         ""},
        {"three levels of headings over a table",
         {"$M1 終局限界状態", "$0  1行.pfm", "$M2 側壁", "$0  文.pfm", "$M3 浮遊時", "$0  1行.pfm",
          "$H  表H.pfm", "$0  表H.pfm", "$0  表.pfm", "00  Ⅰ 9", "01  0.0100", "02  12.34", "$H"},
         "表.pfm"},
    };
    const TemplateSet set = paginationTemplates();
    zuv::test::TempDir dir;
    writeTallFigure(dir.path(), "TALL.pzk");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = reportOfForms(20);
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        // At every height of the page the items before the headings may
        // leave.
        for (const double room : {600.0, 700.0, 800.0}) {
            SCOPED_TRACE(room);
            const ReportLayout layout(parsePdt(lines, "K3.pdt"), dir.path(), 720, &set, room);
            const auto& items = layout.items();
            int heading = -1, first = -1;
            for (int i = 0; i < int(items.size()); ++i) {
                if (heading < 0 && items[i].kind == ItemKind::Heading && items[i].level > 0)
                    heading = i;
                const bool block = *c.firstBlock ? items[i].text == QString::fromUtf8(c.firstBlock)
                                                 : items[i].kind == ItemKind::Figure;
                if (heading >= 0 && first < 0 && block) first = i;
            }
            ASSERT_GT(heading, 0);
            ASSERT_GT(first, heading);
            const auto pages = paginate(layout, room);
            const std::vector<int> pageOf = pagesOfItems(layout, pages);
            EXPECT_EQ(pageOf[heading], pageOf[first]);
            for (int k = heading; k < first; ++k) EXPECT_EQ(pageOf[k], pageOf[first]) << k;
            if (items[first].kind == ItemKind::Figure) {
                const auto placed =
                    std::find_if(pages[pageOf[first]].begin(), pages[pageOf[first]].end(),
                                 [&](const PlacedItem& p) { return p.item == first; });
                EXPECT_GE(placed->height, items[first].height / 2);
                EXPECT_LE(placed->y + placed->height, room + 1e-9);
            }
        }
    }
}

// The footing's title lines "自重－フーチング / 自重＋積載荷重" over its
// heights and loads, the blocks marked by the writer to stand with what
// follows them, and figure `figure` after them.
std::vector<std::string> titledNumbersWithFigure(const std::string& figure) {
    return {"$0  3行.pfm",
            "01      自重－フーチング",
            "02        自重＋積載荷重",
            "#↓次のブロックと同じページ",
            "$0  帳票.pfm",
            "01  0.700",
            "03  1.200",
            "$0  帳票.pfm",
            "01  113.55",
            "03  304.95",
            "$0                   " + figure};
}

// Title lines over a block of numbers that stands with a figure (the
// footing's "自重－フーチング / 自重＋積載荷重" over its heights and loads,
// kept by the writer with the design-load comparison and the figure after
// them) go with them onto the page where they stand, the figure drawn
// smaller, as a heading does: before, the run fitted a page only without
// its title lines, and they stood alone at the foot of the page before it.
TEST(PaginationTest, TitleLinesOverNumbersKeptWithAFigureGoWithThemAsAHeadingDoes) {
    const std::vector<std::string> run = titledNumbersWithFigure("TALL.pzk");
    const TemplateSet set = paginationTemplates();
    zuv::test::TempDir dir;
    writeTallFigure(dir.path(), "TALL.pzk");
    for (const int forms : {18, 20, 22, 24}) {
        std::vector<std::string> lines = reportOfForms(forms);
        lines.insert(lines.end(), run.begin(), run.end());
        for (const double room : {600.0, 700.0, 800.0}) {
            SCOPED_TRACE(std::to_string(forms) + " forms, room " + std::to_string(room));
            const ReportLayout layout(parsePdt(lines, "K2.pdt"), dir.path(), 720, &set, room);
            const auto& items = layout.items();
            int titles = -1, figure = -1;
            for (int i = 0; i < int(items.size()); ++i) {
                if (titles < 0 && items[i].text == QStringLiteral("3行.pfm")) titles = i;
                if (items[i].kind == ItemKind::Figure) figure = i;
            }
            ASSERT_GT(titles, 0);
            ASSERT_GT(figure, titles);
            const auto pages = paginate(layout, room);
            const std::vector<int> pageOf = pagesOfItems(layout, pages);
            for (int k = titles; k <= figure; ++k) {
                if (items[k].height > 0) { EXPECT_EQ(pageOf[k], pageOf[figure]) << k; }
            }
        }
    }
}

// A square figure of the writers' own format in `folder` (1000 units, its
// frame with its edges takes 1002), its values written 12 high up the page:
// "-77.62" at x 500 and "-85.49" at x `second`, both from y 600 up. At 512
// the two columns touch, as the values of two points a text size apart do.
void writeValuesFigure(const fs::path& folder, const std::string& name, int second) {
    data::FigureFile f(folder, name, "総括", 1);
    f.Write_ZuQ(0, 0, 1000, 1000);
    f.Write_ZuK(500, 600, data::ZuTextSize(12, 12, 90), "-77.62");
    f.Write_ZuK(second, 600, data::ZuTextSize(12, 12, 90), "-85.49");
    f.Write_ZuClose();
}

// A figure goes onto the page of the title lines that introduce it drawn
// smaller, but no smaller than its texts allow. Its scale in a height h:
// (h - 38) / 1002 (the caption 18 and the margins 20 off h, the frame 1002
// units), at most 688 / 1002 (the page's 720 less 32). A value written 12
// high prints 12 x that; under 6.5 layout units a text grows up from its
// baseline, but not into another text. The value at 512 grows to the left
// into the one at 500: it can print no larger than written, so the figure
// is drawn no smaller than where 12 s = 6.5, s = 0.5417, h = 38 + 0.5417 x
// 1002 = 580.8; drawn in its own height (726 where the page has room: 700
// wide, 26 for its caption and frame) they print 8.2 high. The same values
// a column apart (at 600) grow into room of their own: that
// figure is drawn smaller down to half its height as before. Before, the
// figure of touching values was drawn at half its height too, its values
// grown over each other.
TEST(PaginationTest, AFigureIsDrawnNoSmallerThanItsTextsAllow) {
    const TemplateSet set = paginationTemplates();
    zuv::test::TempDir dir;
    writeValuesFigure(dir.path(), "TOUCH.pzk", 512);
    writeValuesFigure(dir.path(), "APART.pzk", 600);
    bool smallerApart = false;  // the values apart let their figure be drawn smaller
    for (const char* name : {"TOUCH.pzk", "APART.pzk"}) {
        for (const int forms : {18, 20, 22, 24, 26}) {
            std::vector<std::string> lines = reportOfForms(forms);
            const std::vector<std::string> run = titledNumbersWithFigure(name);
            lines.insert(lines.end(), run.begin(), run.end());
            for (const double room : {700.0, 800.0}) {
                SCOPED_TRACE(std::string(name) + ", " + std::to_string(forms) + " forms, room " +
                             std::to_string(room));
                const ReportLayout layout(parsePdt(lines, "K2.pdt"), dir.path(), 720, &set, room);
                const auto& items = layout.items();
                const int figure = int(items.size()) - 1;
                ASSERT_EQ(items[figure].kind, ItemKind::Figure);
                ASSERT_DOUBLE_EQ(items[figure].height, std::min(room, 726.0));
                const double least = layout.leastFigureHeight(items[figure]);
                if (name == std::string("TOUCH.pzk")) {
                    EXPECT_NEAR(least, 38 + 6.5 / 12 * 1002, 0.5);
                } else {
                    EXPECT_LT(least, items[figure].height / 2);
                }
                for (const LaidPage& page : paginate(layout, room))
                    for (const PlacedItem& p : page) {
                        if (p.item != figure) continue;
                        EXPECT_GE(p.height, least - 0.5);
                        smallerApart |= name == std::string("APART.pzk") && p.height < 580;
                    }
            }
        }
    }
    EXPECT_TRUE(smallerApart);
}

// The legend written under a figure (what its labels mean: "浮：浮遊時",
// "内：完成後内から") stands on the figure's page, the figure drawn smaller
// for it: before, a summary figure that filled its page put its legend alone
// on the next. Lines followed by more of the report's text are no legend:
// the figure keeps its height and they follow it.
TEST(PaginationTest, AFiguresLegendStandsOnItsPage) {
    struct Case {
        const char* what;
        std::vector<std::string> after;  // what the report writes after the legend's lines
        bool legend;
    };
    const std::vector<Case> cases = {
        {"followed by the next part's heading", {"$M3 港内側  曲げモーメントの総括"}, true},
        {"followed by a block that opens a page", {"$1  帳票.pfm", "01  1.0"}, true},
        {"at the report's end", {}, true},
        {"followed by more blocks of the report",
         {"$0  帳票.pfm", "01  1.0", "$0  帳票.pfm", "01  2.0", "$0  帳票.pfm", "01  3.0",
          "$0  帳票.pfm", "01  4.0"},
         false},
    };
    const TemplateSet set = paginationTemplates();
    zuv::test::TempDir dir;
    writeTallFigure(dir.path(), "TALL.pzk");
    const double room = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A table before the figure: the figure has no caption and opens
        // the next page.
        std::vector<std::string> lines = {"部材力",
                                          "日付",
                                          "$M0 部材力",
                                          "$H  表H.pfm",
                                          "$0  表H.pfm",
                                          "$0  表.pfm",
                                          "00  Ⅰ 9",
                                          "$H",
                                          "$0                   TALL.pzk",
                                          "$0  3行.pfm",
                                          "00  浮：浮遊時",
                                          "01  内：完成後内から",
                                          "02  外：完成後外から"};
        lines.insert(lines.end(), c.after.begin(), c.after.end());
        const ReportLayout layout(parsePdt(lines, "K3.pdt"), dir.path(), 720, &set, room);
        const auto& items = layout.items();
        int figure = -1;
        for (int i = 0; i < int(items.size()); ++i)
            if (items[i].kind == ItemKind::Figure) figure = i;
        ASSERT_GT(figure, 0);
        ASSERT_EQ(items[figure + 1].text, QStringLiteral("3行.pfm"));
        ASSERT_DOUBLE_EQ(items[figure].height, room);  // it fills a page
        const auto pages = paginate(layout, room);
        const std::vector<int> pageOf = pagesOfItems(layout, pages);
        ASSERT_EQ(pageOf[figure], 1);
        const LaidPage& page = pages[1];
        const auto placed = std::find_if(page.begin(), page.end(),
                                         [&](const PlacedItem& p) { return p.item == figure; });
        EXPECT_DOUBLE_EQ(placed->y, 0);
        if (c.legend) {
            EXPECT_EQ(pageOf[figure + 1], 1);
            // The figure takes the room the legend leaves under it.
            EXPECT_DOUBLE_EQ(placed->height + items[figure + 1].height, room);
        } else {
            EXPECT_EQ(pageOf[figure + 1], pageOf[figure] + 1);
            EXPECT_DOUBLE_EQ(placed->height, room);
        }
    }
}

// The note written under a table ("注） Ⅰ ～Ⅲ :修正前 中間部の版") stands on
// the page of the table's last row: where the rows fill the page, the last
// row goes over with it, under the table's header again, and the row before
// it with them (a table's last row never stands alone under its header).
// Before, the note stood alone on the next page of the member design of a
// caisson of two rooms across.
TEST(PaginationTest, ATablesNoteStandsOnThePageOfItsLastRow) {
    const TemplateSet set = paginationTemplates();
    std::vector<std::string> lines = {"部材の設計", "日付", "$M0 部材の設計", "$H  表H.pfm",
                                      "$0  表H.pfm"};
    for (int r = 0; r < 30; ++r)
        lines.insert(lines.end(), {"$0  表.pfm", "00  Ⅰ " + std::to_string(r), "02  1.0"});
    lines.insert(lines.end(), {"$H", "$0  2行.pfm", "00  注） Ⅰ ～Ⅲ :修正前 中間部の版",
                               "01  注） Ⅰ’～Ⅲ’:修正後 側壁隅角部の版", "$1  帳票.pfm", "01  1.0"});
    const ReportLayout layout(parsePdt(lines, "K4.pdt"), ".", 720, &set);
    const auto& items = layout.items();
    int lastRow = -1, note = -1;
    for (int i = 0; i < int(items.size()); ++i) {
        if (items[i].text == QStringLiteral("表.pfm")) lastRow = i;
        if (items[i].text == QStringLiteral("2行.pfm")) note = i;
    }
    ASSERT_GT(note, lastRow);
    ASSERT_GT(lastRow, 0);
    // A page the rows fill to the last: the rule and the note have no room.
    const double room = items[lastRow].y + items[lastRow].height;
    const auto pages = paginate(layout, room);
    const std::vector<int> pageOf = pagesOfItems(layout, pages);
    EXPECT_EQ(pageOf[note], pageOf[lastRow]);
    EXPECT_EQ(pageOf[lastRow - 1], pageOf[lastRow]);
    EXPECT_EQ(pageOf[lastRow], pageOf[lastRow - 2] + 1);
    // The page of the last row shows the table's header over it.
    const LaidPage& page = pages[std::size_t(pageOf[lastRow])];
    EXPECT_TRUE(std::any_of(page.begin(), page.end(),
                            [](const PlacedItem& p) { return p.repeatedHeader; }));
    for (const PlacedItem& placed : page) EXPECT_LE(placed.y + placed.height, room + 1e-9);
}

// Lines of text that open a page (a part's title with its one sentence,
// "(b) 法線平行方向隔壁 / この方向に隔壁はない") stand on the page of the
// block after them, even one that opens a page with a figure, drawn smaller
// for them: before, a caisson of one room across printed them alone on a
// page before the partition walls' summary. A conclusion that opens a page
// does not hold back the next part's heading, which opens its own page.
TEST(PaginationTest, LinesThatOpenAPageStandWithTheBlockAfterThemButNotWithAHeading) {
    const TemplateSet set = paginationTemplates();
    zuv::test::TempDir dir;
    writeTallFigure(dir.path(), "TALL.pzk");
    const double room = 700;
    struct Case {
        const char* what;
        std::vector<std::string> after;  // what follows the lines
        bool together;
    };
    const std::vector<Case> cases = {
        {"a block that opens a page with a figure",
         {"$1  1行.pfm          TALL.pzk", "00  法線直角方向隔壁の曲げモーメントの総括"},
         true},
        {"a block that opens a page", {"$1  帳票.pfm", "01  1.0"}, true},
        {"the next part's heading",
         {"$M1 疲労限界状態の検討－堤頭方向", "$1  帳票.pfm", "01  1.0"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = reportOfForms(20);
        lines.insert(lines.end(),
                     {"$1  2行.pfm", "00  (b) 法線平行方向隔壁", "01  この方向に隔壁はない"});
        lines.insert(lines.end(), c.after.begin(), c.after.end());
        const ReportLayout layout(parsePdt(lines, "K3.pdt"), dir.path(), 720, &set, room);
        const auto& items = layout.items();
        int part = -1;
        for (int i = 0; i < int(items.size()); ++i)
            if (items[i].text == QStringLiteral("2行.pfm")) part = i;
        ASSERT_GT(part, 0);
        int next = part + 1;
        while (items[next].height <= 0) ++next;
        const auto pages = paginate(layout, room);
        const std::vector<int> pageOf = pagesOfItems(layout, pages);
        EXPECT_EQ(pageOf[part], pageOf[part - 1] + 1) << "the lines open a page";
        EXPECT_EQ(pageOf[next], pageOf[part] + (c.together ? 0 : 1));
        for (const PlacedItem& placed : pages[std::size_t(pageOf[next])]) {
            EXPECT_LE(placed.y + placed.height, room + 1e-9);
            if (items[placed.item].kind == ItemKind::Figure) {
                EXPECT_GE(placed.height, items[placed.item].height / 2);
            }
        }
    }
}

// The first item of `layout` whose template is `tpl` and one of whose values
// contains `text` ("" for any), from item `from` on; -1 for none.
int itemShowing(const ReportLayout& layout, const char* tpl, const char* text = "", int from = 0) {
    const auto& items = layout.items();
    for (int i = from; i < int(items.size()); ++i) {
        if (items[i].kind != ItemKind::Block || items[i].text != QString::fromUtf8(tpl)) continue;
        if (!*text) return i;
        for (const FieldCell& c : items[i].cells)
            if (c.value.contains(QString::fromUtf8(text))) return i;
    }
    return -1;
}

// A room for pages that the content of `layout` fills from its top to the
// foot of item `last` exactly: the first page ends with it.
double roomEndingAt(const ReportLayout& layout, int last) {
    return layout.items()[last].y + layout.items()[last].height;
}

// The closing sentence of a part ("$1  2行.pfm" with 「すべての部材で2×10⁶を
// 上回り、疲労限界状態に対する検討は不要である。」, the last line of the
// fatigue report) stands on the page of what it concludes, whatever that is:
// the last row of a table (which goes over with it, under the table's
// header again), a table of its header block alone, or a block. The next
// part of the report still opens its own page. Before, the sentence opened
// a page and stood alone on it.
TEST(PaginationTest, AClosingSentenceStandsOnThePageOfWhatItCloses) {
    std::vector<std::string> rows;
    for (int r = 0; r < 20; ++r)
        rows.insert(rows.end(), {"$0  表.pfm", "00  Ⅰ " + std::to_string(r), "02  1.0"});
    auto table = [&](std::vector<std::string> head) {
        head.insert(head.end(), rows.begin(), rows.end());
        head.push_back("$H");
        return head;
    };
    struct Case {
        const char* what;
        std::vector<std::string> closed;  // what the sentence closes
        const char* last;                 // the template of the item the sentence follows
        std::vector<std::string> after;   // what follows the sentence
    };
    const std::vector<Case> cases = {
        {"the rows of a table", table({"$H  表H.pfm", "$0  表H.pfm"}), "表.pfm", {}},
        {"a table of its header block alone",
         {"$H  表.pfm", "$0  表.pfm", "00  Ⅲ 1", "02  2.0", "$H"},
         "表.pfm",
         {}},
        {"a block", {"$0  帳票.pfm", "01  1.0", "03  2.0"}, "帳票.pfm", {}},
        {"a table, the next part following",
         table({"$H  表H.pfm", "$0  表H.pfm"}),
         "表.pfm",
         {"$M0 疲労限界状態の検討－堤頭方向", "$1  帳票.pfm", "01  1.0"}},
    };
    const TemplateSet set = paginationTemplates();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = reportOfForms(10);
        lines.insert(lines.end(), c.closed.begin(), c.closed.end());
        lines.insert(
            lines.end(),
            {"$1  2行.pfm",
             "01  すべての部材で2×10$U6$Zを上回り、疲労限界状態に対する検討は不要である。"});
        lines.insert(lines.end(), c.after.begin(), c.after.end());
        const ReportLayout layout(parsePdt(lines, "K5.pdt"), ".", 720, &set);
        const auto& items = layout.items();
        const int sentence = itemShowing(layout, "2行.pfm", "すべての部材で");
        ASSERT_GT(sentence, 0);
        int last = sentence - 1;
        while (items[last].text != QString::fromUtf8(c.last)) --last;
        // The first page ends with what the sentence closes.
        const double room = roomEndingAt(layout, last);
        const auto pages = paginate(layout, room);
        const std::vector<int> pageOf = pagesOfItems(layout, pages);
        EXPECT_EQ(pageOf[sentence], pageOf[last]);
        EXPECT_EQ(pageOf[last], 1) << "what it closes goes over with it";
        for (const PlacedItem& placed : pages[std::size_t(pageOf[sentence])])
            EXPECT_LE(placed.y + placed.height, room + 1e-9);
        if (!c.after.empty()) {
            int heading = sentence;
            while (items[heading].kind != ItemKind::Heading) ++heading;
            EXPECT_EQ(pageOf[heading], pageOf[sentence] + 1) << "the next part opens a page";
        }
    }
}

// Title lines (lines of text without a number, 「設計荷重を反力の終わる区間で
// 台形荷重に換算する（Ｂ室）」「段差・折れ点のある荷重を向きごとに台形荷重
// に換算する」「（換算荷重の面積と両端まわりのモーメントは実荷重を下回らな
// い）」) go onto the page of the first line of numbers they introduce, and
// so does a block its writer marks to keep with the block after it. The
// number a title line opens with ("2) 法線平行方向隔壁と底版") is no number
// it introduces. Before, the title lines of the design load's derivation
// ended pages, and a part's title "2) …" stood at the foot of a page, its
// values on the next. Lines before a block that opens a page stay where
// they stand.
TEST(PaginationTest, TitleLinesGoOntoThePageOfTheNumbersTheyIntroduce) {
    auto line = [](const char* text) {
        return std::vector<std::string>{"$0  1行.pfm", std::string("00  ") + text};
    };
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> titles;  // the blocks kept with the numbers
        std::vector<std::string> numbers;              // the first block of numbers
        bool kept;
    };
    const std::vector<Case> cases = {
        {"the title lines of a derivation",
         {line("    設計荷重を反力の終わる区間で台形荷重に換算する（Ｂ室）"),
          line("      段差・折れ点のある荷重を向きごとに台形荷重に換算する"),
          line("      （換算荷重の面積と両端まわりのモーメントは実荷重を下回らない）")},
         {"$0  1行.pfm", "00        荷重  0.000m -175.57  0.125m -175.86  0.630m -177.03"},
         true},
        {"a title over a form of values",
         {line("    ΔＲの不規則な形状を等分布荷重および三角形分布荷重に換算する")},
         {"$0  帳票.pfm", "01  -265.000", "03  4.325"},
         true},
        {"title lines that open with the number of their part",
         {line("  1) 法線直角方向隔壁と底版"), line("    この方向の隔壁は無い"),
          line("  2) 法線平行方向隔壁と底版")},
         {"$0  帳票.pfm", "01  120.10", "03  4.450"},
         true},
        {"a block marked to keep with the next",
         {{"#↓次のブロックと同じページ", "$0  帳票.pfm", "01  15457.22", "03  1.0"}},
         {"$0  帳票.pfm", "01  309144400", "03  2.0"},
         true},
        {"title lines before a block that opens a page",
         {line("    設計荷重を反力の終わる区間で台形荷重に換算する（Ｂ室）")},
         {"$1  帳票.pfm", "01  1.0", "03  2.0"},
         false},
    };
    const TemplateSet set = paginationTemplates();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = reportOfForms(20);
        for (const auto& title : c.titles) lines.insert(lines.end(), title.begin(), title.end());
        lines.insert(lines.end(), c.numbers.begin(), c.numbers.end());
        for (int r = 0; r < 3; ++r)
            lines.insert(lines.end(),
                         {"$0  1行.pfm", "00        " + std::to_string(r) + ".50m 70.04"});
        const ReportLayout layout(parsePdt(lines, "K2.pdt"), ".", 720, &set);
        const auto& items = layout.items();
        // The title blocks follow the last form of the page before them, the
        // numbers the title blocks; three lines end the report.
        const int first = itemShowing(layout, "帳票.pfm", "19") + 1;
        const int numbers = int(items.size()) - 4;
        ASSERT_GT(first, 0);
        ASSERT_EQ(items[numbers].kind, ItemKind::Block);
        // A page that holds the title lines but not the numbers.
        const double room = items[numbers].y + items[numbers].height / 2;
        const auto pages = paginate(layout, room);
        const std::vector<int> pageOf = pagesOfItems(layout, pages);
        ASSERT_EQ(pageOf[numbers], 1);
        for (int k = first; k < numbers; ++k) {
            if (items[k].height <= 0) continue;  // the writer's mark
            EXPECT_EQ(pageOf[k], c.kept ? 1 : 0) << k;
        }
    }
}

// A table's header is printed again on a page its table continues on only
// over a row of the table: a note written in the table after its last row
// ("ΔM: 隅角部の不つり合いモーメント…") stands on the page of that row; the
// lines that name the next table, written before the first is ended
// ("地震時"), go with the next table; and the line worked out from a table's
// sum, which the writer marks to keep with it (I = 2 × 極距離 × 面積 under
// 合計), stands on the page of the sum. Before, each went alone onto the
// next page under the table's header repeated with no row.
TEST(PaginationTest, ATablesHeaderIsRepeatedOnlyOverItsRows) {
    TemplateSet set = paginationTemplates();
    set.addLines({"@template 和.pfm", "|合計 {06      }", "@template 二次.pfm",
                  "|I = 2 × {00   } × {01     } = {02         } cm4"},
                 "sum.tpl");
    // A block by its template and a text of one of its values.
    struct Block {
        const char* tpl;
        const char* text;
    };
    struct Case {
        const char* what;
        std::vector<std::string> tail;  // after the table's last row "Ⅰ 29"
        Block pageEnd;                  // the block the first page ends with
        Block moved;                    // the block that goes onto the next page
        Block with;                     // the row it stands with there
    };
    const std::vector<Case> cases = {
        {"a note written in the table after its last row",
         {"$0  文.pfm", "$H", "$0  帳票.pfm", "01  1.0"},
         {"表.pfm", "Ⅰ 29"},
         {"文.pfm", ""},
         {"表.pfm", "Ⅰ 29"}},
        {"lines that name the next table",
         {"$0  1行.pfm", "$0  1行.pfm", "00  地震時", "$H  表H.pfm", "$0  表H.pfm", "$0  表.pfm",
          "00  Ⅱ 9", "02  3.0", "$H"},
         {"表.pfm", "Ⅰ 29"},
         {"1行.pfm", "地震時"},
         {"表.pfm", "Ⅱ 9"}},
        {"the line worked out from the sum",
         {"#↓次のブロックと同じページ", "$0  和.pfm", "06   15457.22", "#↓次のブロックと同じページ",
          "$0  2行.pfm", "$0  二次.pfm", "00  10000", "01  15457.22", "02  309144400", "$H"},
         {"和.pfm", ""},
         {"二次.pfm", ""},
         {"和.pfm", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = {"部材力", "日付", "$M0 部材力", "$H  表H.pfm",
                                          "$0  表H.pfm"};
        for (int r = 0; r < 30; ++r)
            lines.insert(lines.end(), {"$0  表.pfm", "00  Ⅰ " + std::to_string(r), "02  1.0"});
        lines.insert(lines.end(), c.tail.begin(), c.tail.end());
        const ReportLayout layout(parsePdt(lines, "K3.pdt"), ".", 720, &set);
        const auto& items = layout.items();
        const int pageEnd = itemShowing(layout, c.pageEnd.tpl, c.pageEnd.text);
        const int moved = itemShowing(layout, c.moved.tpl, c.moved.text, pageEnd + 1);
        const int with = itemShowing(layout, c.with.tpl, c.with.text);
        ASSERT_GT(pageEnd, 0);
        ASSERT_GT(moved, pageEnd);
        ASSERT_GT(with, 0);
        const auto pages = paginate(layout, roomEndingAt(layout, pageEnd));
        const std::vector<int> pageOf = pagesOfItems(layout, pages);
        EXPECT_GE(pageOf[moved], 1);
        EXPECT_EQ(pageOf[moved], pageOf[with]);
        // Every header printed again stands over a row of its table.
        for (const LaidPage& on : pages)
            for (std::size_t k = 0; k < on.size(); ++k) {
                if (!on[k].repeatedHeader) continue;
                std::size_t next = k + 1;
                while (next < on.size() && on[next].height <= 0) ++next;
                ASSERT_LT(next, on.size()) << "a header at the foot of a page";
                const QString under = items[on[next].item].text;
                EXPECT_TRUE(under == QStringLiteral("表.pfm") || under == QStringLiteral("和.pfm"))
                    << "a header over " << under.toStdString();
            }
    }
}

// The item of `layout` before item `k` that takes room.
int shownBefore(const ReportLayout& layout, int k) {
    do --k;
    while (k >= 0 && layout.items()[k].height <= 0);
    return k;
}

// A row that closes a table (its sum 合計, of the rows' template or of its
// own kept by its writer with the line worked out from it) or a group of its
// rows (the point 1 its writer marks " /F" under the group's label "Ⅰ")
// never opens a page alone under the table's header repeated: the row before
// it, of its group, goes over with it and stands under the header. Where the
// page breaks after the closing row nothing moves. Before, the settlement
// report's strip table of the breakwater in 16, 29, 40 and 52 layers opened
// a page on its header over 合計 and I = 2 × 極距離 × 面積, and a moment
// table's line ended on a page of its own.
TEST(PaginationTest, ARowThatClosesATableOrGroupNeverStandsAloneUnderItsHeader) {
    TemplateSet set = paginationTemplates();
    set.addLines({"@template 和.pfm", "|合計 {06      }", "@template 二次.pfm",
                  "|I = 2 × {00   } × {01     } = {02         } cm4"},
                 "sum.tpl");
    std::vector<std::string> layers;
    for (int r = 1; r <= 30; ++r)
        layers.insert(layers.end(), {"$0  表.pfm", "00  " + std::to_string(r), "02  1.0"});
    std::vector<std::string> groups;
    for (const char* group : {"Ⅰ", "Ⅱ"})
        for (int p = 9; p >= 1; --p)
            groups.insert(
                groups.end(),
                {p == 1 ? "$0  表.pfm /F" : "$0  表.pfm",
                 "00  " + std::string(p == 9 ? group : "  ") + " " + std::to_string(p), "02  1.0"});
    auto with = [](std::vector<std::string> rows, const std::vector<std::string>& after) {
        rows.insert(rows.end(), after.begin(), after.end());
        return rows;
    };
    struct Case {
        const char* what;
        std::vector<std::string> rows;  // the table after its header block
        const char* tpl;                // the closing row's template and a text of it
        const char* text;
    };
    const std::vector<Case> cases = {
        {"a sum of the rows' template", with(layers, {"$0  表.pfm", "00  合計", "02  30.0", "$H"}),
         "表.pfm", "合計"},
        {"a sum kept with the line worked out from it",
         with(layers, {"#↓次のブロックと同じページ", "$0  和.pfm", "06   15457.22",
                       "#↓次のブロックと同じページ", "$0  2行.pfm", "$0  二次.pfm", "00  10000",
                       "01  15457.22", "02  309144400", "$H"}),
         "和.pfm", "15457.22"},
        {"the row that closes a group", with(groups, {"$H"}), "表.pfm", "  1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = with(reportOfForms(24), {"$H  表H.pfm", "$0  表H.pfm"});
        lines = with(lines, c.rows);
        const ReportLayout layout(parsePdt(lines, "K3.pdt"), ".", 720, &set);
        const int closing = itemShowing(layout, c.tpl, c.text);
        ASSERT_GT(closing, 0);
        const int before = shownBefore(layout, closing);
        ASSERT_EQ(layout.items()[before].text, QStringLiteral("表.pfm"));
        // The first page ends with the row before the closing row.
        auto pages = paginate(layout, roomEndingAt(layout, before));
        std::vector<int> pageOf = pagesOfItems(layout, pages);
        ASSERT_EQ(pageOf[closing], 1);
        EXPECT_EQ(pageOf[before], 1);
        // There the header repeated stands over the row before it.
        const LaidPage& page = pages[1];
        const auto header = std::find_if(page.begin(), page.end(),
                                         [](const PlacedItem& p) { return p.repeatedHeader; });
        ASSERT_NE(header, page.end());
        const auto under =
            std::find_if(header + 1, page.end(), [](const PlacedItem& p) { return p.height > 0; });
        ASSERT_NE(under, page.end());
        EXPECT_EQ(under->item, before);
        // A page that ends with the table's last row holds it with its rows.
        int end = int(layout.items().size()) - 1;
        while (layout.items()[end].kind != ItemKind::TableEnd) --end;
        pages = paginate(layout, roomEndingAt(layout, shownBefore(layout, end)));
        pageOf = pagesOfItems(layout, pages);
        EXPECT_EQ(pageOf[closing], 0);
        EXPECT_EQ(pageOf[before], 0);
    }
}

// The last line of a group of lines of values (the trapezoid a side wall's
// loads are converted to, under their sum and the state they are of; a
// wall's inner load in the persistent calm sea under its inner and outer
// loads and the wall's name) never opens a page on its own, away from its
// name and the lines before it: the line before it goes over with it, and
// the name with them; nor does a name stand at the foot of a page without
// its first line. Where the page breaks after the group nothing moves.
// Before, the trapezoid of the serviceability state stood alone on a page of
// the design loads (the load figures opening the next), its state and sum on
// the page before.
TEST(PaginationTest, AGroupsLastLineNeverStandsAloneAwayFromItsName) {
    TemplateSet set = paginationTemplates();
    set.addLines({"@template 状態.pfm", "|  ({00                    })", "@template 合計荷重.pfm",
                  "|    合計荷重 T = {01}・D + {02}・S = {00     } kN/m", "@template 台形.pfm",
                  "|    台形分布荷重に換算  T = {15     } kN/m", "|      下端 = {20     } kN/m2",
                  "@template 側荷.pfm", "|    {10                  } {00          } {01          }",
                  "|    {20                  } {04          } {05          }"},
                 "group.tpl");
    struct Case {
        const char* what;
        std::vector<std::string> group;  // its name, then its lines
        std::vector<std::string> after;  // what the report writes after it
    };
    const std::vector<Case> cases = {
        {"a side wall's loads in a state",
         {"$0  状態.pfm", "00  使用限界状態", "$0  合計荷重.pfm", "01  1.0", "02  1.0",
          "00    705.31", "$0  台形.pfm", "15    705.31", "20     49.02"},
         {"$1  2行.pfm", "01    荷重図 終局時", "$0                   K側Uti2.pzk"}},
        {"a wall of the summary of the side-wall loads",
         {"$0  1行.pfm", "00     法線平行方向側壁港内側", "$0  側荷.pfm", "10  内側",
          "00  上 =    37.81", "01  下 =    44.66", "20  外側", "04  上 =     0.00",
          "05  下 =     0.00", "$0  側荷.pfm", "10  内側(永続状態－静穏時)", "00  上 =    33.37",
          "01  下 =    39.61"},
         {"$M2 底版・フーチング", "$1  2行.pfm", "01    永続状態"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = reportOfForms(24);
        lines.insert(lines.end(), {"$0  1行.pfm"});
        lines.insert(lines.end(), c.group.begin(), c.group.end());
        lines.insert(lines.end(), c.after.begin(), c.after.end());
        const ReportLayout layout(parsePdt(lines, "K2.pdt"), ".", 720, &set);
        const auto& items = layout.items();
        // The group's blocks: from its name to its last line.
        const int name = itemShowing(layout, "帳票.pfm", "23") + 2;
        int last = name;
        while (last + 1 < int(items.size()) && items[last + 1].kind == ItemKind::Block &&
               items[last + 1].element <= items[last].element + 1 && !items[last + 1].pageOpening)
            ++last;
        ASSERT_GE(last, name + 2) << "a name and two lines";
        // The first page ends with its name, or with the line before its last.
        for (const int pageEnd : {name, last - 1}) {
            const auto pages = paginate(layout, roomEndingAt(layout, pageEnd));
            const std::vector<int> pageOf = pagesOfItems(layout, pages);
            for (int k = name; k <= last; ++k) EXPECT_EQ(pageOf[k], 1) << pageEnd << ": " << k;
        }
        // A page that ends with its last line holds the group.
        const auto pages = paginate(layout, roomEndingAt(layout, last));
        const std::vector<int> pageOf = pagesOfItems(layout, pages);
        for (int k = name; k <= last; ++k) EXPECT_EQ(pageOf[k], 0) << k;
    }
}

// No page is emitted that shows nothing (the head and foot aside): the rule
// under a table whose last row ends a page stays at the foot of that page,
// an empty line at the foot of a page opens no page, and a block of empty
// rows that opens a page at the report's end stays in the report without a
// page of its own. Before, each made a page of head and foot only.
TEST(PaginationTest, NoPageIsLeftWithNothingOnIt) {
    struct Case {
        const char* what;
        std::vector<std::string> end;  // the report's last lines
    };
    const std::vector<Case> cases = {
        {"the rule under a table", {"$H  表H.pfm", "$0  表H.pfm", "$0  表.pfm", "00  Ⅰ 9", "$H"}},
        {"an empty line", {"$0  帳票.pfm", "01  1.0", "$0  1行.pfm"}},
        {"empty rows that open a page", {"$0  帳票.pfm", "01  1.0", "$1  0行.pfm"}},
    };
    const TemplateSet set = paginationTemplates();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = reportOfForms(8);
        lines.insert(lines.end(), c.end.begin(), c.end.end());
        const ReportLayout layout(parsePdt(lines, "K3.pdt"), ".", 720, &set);
        const auto& items = layout.items();
        // A page that the last item that shows something ends exactly.
        auto showsSomething = [](const LayoutItem& it) {
            return it.height > 0 && it.kind != ItemKind::TableEnd &&
                   (!it.captions.empty() ||
                    std::any_of(it.cells.begin(), it.cells.end(),
                                [](const FieldCell& f) { return !f.value.trimmed().isEmpty(); }));
        };
        int last = int(items.size()) - 1;
        while (!showsSomething(items[last])) --last;
        const double room = items[last].y + items[last].height;
        const auto pages = paginate(layout, room);
        ASSERT_EQ(pages.size(), 1u);
        // Every item still stands on the page, the last ones taking no room.
        const std::vector<int> pageOf = pagesOfItems(layout, pages);
        for (int k = 0; k < int(items.size()); ++k) EXPECT_EQ(pageOf[k], 0) << k;
        for (const PlacedItem& placed : pages[0])
            EXPECT_LE(placed.y + placed.height, room + 1e-9) << placed.item;
    }
}

// A block that opens a page ("$1  3行.pfm" with only its second line
// filled, as the fatigue report writes the heading of a state) starts at its
// first row that shows something, on the screen and on the page: no blank
// band of empty rows under the page's head. Elsewhere the block keeps its
// rows, and a block of empty rows only ("$1  0行.pfm") keeps its space.
TEST(TemplatedLayoutTest, APageOpeningBlockStartsAtItsFirstRowThatShowsSomething) {
    TemplateSet set;
    set.addLines({"@template 3行.pfm", "|{00      }", "|{01      }", "|{02      }",
                  "@template 0行.pfm", "|"},
                 "t.tpl");
    const ReportLayout layout(parsePdt({"疲労", "日付", "$0  3行.pfm", "01  前段", "$1  3行.pfm",
                                        "01  ii) 波の谷", "$0  3行.pfm", "01  中段", "$1  0行.pfm"},
                                       "K5.pdt"),
                              ".", 720, &set);
    const std::vector<const LayoutItem*> blocks = blockItems(layout);
    ASSERT_EQ(blocks.size(), 4u);
    const double row = blocks[1]->rowHeight;
    ASSERT_GT(row, 0);
    EXPECT_DOUBLE_EQ(blocks[0]->height, 3 * row);
    EXPECT_DOUBLE_EQ(blocks[1]->height, 2 * row);
    ASSERT_EQ(blocks[1]->cells.size(), 1u);
    EXPECT_DOUBLE_EQ(blocks[1]->cells[0].y, 0);
    EXPECT_EQ(blocks[1]->cells[0].value, QStringLiteral("ii) 波の谷"));
    EXPECT_DOUBLE_EQ(blocks[2]->height, 3 * row);
    EXPECT_DOUBLE_EQ(blocks[2]->cells[0].y, row);
    EXPECT_DOUBLE_EQ(blocks[3]->height, row);
    // Printed, the page-opening block stands right under the page's head,
    // its line the first line of the page.
    const auto pages = paginate(layout, 600);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_DOUBLE_EQ(pages[1][0].y, 0);
    EXPECT_EQ(&layout.items()[pages[1][0].item], blocks[1]);
}

// "@frame 3": the frame of a table's header block holds its three heading
// rows, and the row of values the block carries (the slab's row of the
// settlement report's section table) stands under the frame, not in it.
// Painted: the frame's lower line runs between the headings and the values.
TEST(TemplatedLayoutTest, AFrameOfRowsHoldsTheHeadingsNotTheValuesUnderThem) {
    TemplateSet set;
    set.addLines({"@template 表A.pfm", "@frame 2", "|名称  A", "|      (m)", "|底版  {14   }",
                  "@template 表B.pfm", "@frame", "|名称  A", "|底版  {14   }"},
                 "t.tpl");
    EXPECT_EQ(set.find("表A.pfm")->frameRows, 2);
    EXPECT_EQ(set.find("表B.pfm")->frameRows, 0);
    const ReportLayout layout(parsePdt({"不等沈下", "日付", "$0  表A.pfm", "14  12.50"}, "FT.pdt"),
                              ".", 720, &set);
    const LayoutItem& block = layout.items().back();
    ASSERT_EQ(block.kind, ItemKind::Block);
    EXPECT_EQ(block.frameRows, 2);
    const double row = block.rowHeight;
    QImage img(720, int(block.height) + 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        layout.paintItem(p, block, QPointF(0, 0));
    }
    // The frame's right edge, down the last column (where no text stands):
    // ink from the top to the end of the heading rows, none beside the row
    // of values.
    auto inkAt = [&](int y) { return qGray(img.pixel(719, y)) < 200; };
    EXPECT_TRUE(inkAt(int(row)));
    EXPECT_TRUE(inkAt(int(2 * row)));
    EXPECT_FALSE(inkAt(int(2 * row + 6)));
    EXPECT_FALSE(inkAt(int(3 * row)));
}

// The texts of a figure are drawn at one readable size where they can be:
// a plate's grid numbered in texts five times as high as its labels (a
// figure 1000 × 500 units, numbers 100 high, a load value 20 high),
// scaled to the width of the page (0.68 layout units a unit), prints its
// numbers no larger than the blocks' values (14 layout units), not at 68,
// and the value at its own size; a figure of small texts keeps them as
// they are, scaled with the figure.
TEST(FigureLayoutTest, TheTextsOfAFigureAreDrawnNoLargerThanTheBlocksText) {
    zuv::test::TempDir dir;
    {
        data::FigureFile f(dir.path(), "GRID.pzk", "grid", 1);
        f.Write_ZuQ(0, 0, 1000, 500);
        for (int k = 0; k < 5; ++k)
            f.Write_ZuK(100 + 150 * k, 300, data::ZuTextSize(100, 100, 0), std::to_string(k + 1));
        f.Write_ZuK(700, 450, data::ZuTextSize(20, 20, 0), "93.78");
        f.Write_ZuClose();
    }
    const ReportLayout layout(parsePdt({"疲労", "日付", "$0                   GRID.pzk"}, "K5.pdt"),
                              dir.path(), 720, nullptr);
    const LayoutItem& figure = layout.items().back();
    ASSERT_EQ(figure.kind, ItemKind::Figure);
    ASSERT_EQ(figure.figureState, FigureState::Drawn);
    // Drawn as wide as the page: its height as its proportions give.
    EXPECT_GT(figure.height, 300);
    QImage img(720, int(figure.height) + 1, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        layout.paintItem(p, figure, QPointF(0, 0));
    }
    // The runs of rows that hold the texts' ink (dark red; the lines are
    // black and the caption grey), below the caption line: the numbers'
    // and the value's, each about 0.73 of its size high.
    std::vector<int> runs;
    int run = 0;
    for (int y = 20; y < img.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < img.width() && !ink; ++x) {
            const QRgb c = img.pixel(x, y);
            ink = qRed(c) > 60 && qGreen(c) < 60 && qBlue(c) < 60;
        }
        if (ink) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_GT(runs[0], 6);  // the numbers, 14 high
    EXPECT_LE(runs[0], 14);
    EXPECT_GT(runs[1], 6);  // the value, 20 × 0.68 = 13.6 high
    EXPECT_LE(runs[1], 14);
}

// An optional row (the bottom intensity of a side-wall load converted to a
// uniform load, which the earth-pressure writer gives and the writers of
// the inside loads do not) is shown, with its caption, in a block that
// fills its field, and takes no room in one that does not; the check finds
// the field's place either way.
TEST(TemplatedLayoutTest, AnOptionalRowIsShownOnlyWhereItsFieldIsFilled) {
    TemplateSet set;
    set.addLines(
        {"@template 側設等.pfm", "|換算 w = {16     }", "@optional", "|下端 {20     }", "|以上"},
        "t.tpl");
    EXPECT_EQ(set.find("側設等.pfm")->optionalRows, std::vector<int>{1});
    const PdtDocument doc = parsePdt(
        {"荷重", "日付", "$0  側設等.pfm", "16  1.025", "20  1.025", "$0  側設等.pfm", "16  2.000"},
        "K2.pdt");
    EXPECT_TRUE(templateGaps({doc}, set).empty());
    const ReportLayout layout(doc, ".", 720, &set);
    const std::vector<const LayoutItem*> blocks = blockItems(layout);
    ASSERT_EQ(blocks.size(), 2u);
    const double row = blocks[0]->rowHeight;
    auto captionsOf = [](const LayoutItem& it) {
        QString all;
        for (const CaptionText& c : it.captions)
            all += c.text + QStringLiteral("@") + QString::number(c.y) + QStringLiteral(";");
        return all;
    };
    EXPECT_DOUBLE_EQ(blocks[0]->height, 3 * row);
    ASSERT_EQ(blocks[0]->cells.size(), 2u);
    EXPECT_DOUBLE_EQ(blocks[0]->cells[1].y, row);
    EXPECT_EQ(captionsOf(*blocks[0]),
              QStringLiteral("換算 w =@0;下端@%1;以上@%2;").arg(row).arg(2 * row));
    EXPECT_DOUBLE_EQ(blocks[1]->height, 2 * row);
    EXPECT_EQ(captionsOf(*blocks[1]), QStringLiteral("換算 w =@0;以上@%1;").arg(row));
}

}  // namespace
}  // namespace zuv::ui::viewer
