#include "markdown_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/runtime_error.h"
#include "ui/viewer/pdf_finish.h"

namespace zuv::help_docs {

namespace fs = std::filesystem;

namespace {

// The text of the documents and of their examples: the program's own font.
constexpr const char* kFontFamily = "Noto Sans CJK JP";
constexpr const char* kFixedFamily = "Noto Sans Mono CJK JP";
constexpr double kFontPoints = 10.0;
// The widest picture, in the document's pixels of 1/96 inch: an A4 page
// less the 2 cm margins that printing leaves is 170 mm, 642 pixels wide.
constexpr double kPictureWidth = 600.0;

QString qpath(const fs::path& p) { return QString::fromStdString(p.string()); }

[[noreturn]] void fail(const fs::path& file, const std::string& why) {
    throw RuntimeError(ErrorKind::FileError, file.string() + ": " + why);
}

// Every chapter (a second-level heading) starts a page: the title and the
// contents stand alone on the first. Examples take the fixed-pitch font.
void layOutBlocks(QTextDocument& doc) {
    QTextCursor cursor(&doc);
    bool afterTitle = false;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        bool changed = false;
        if (afterTitle) {
            // The subtitle under the title.
            f.setAlignment(Qt::AlignHCenter);
            f.setBottomMargin(60);
            changed = true;
        }
        afterTitle = f.headingLevel() == 1;
        if (f.headingLevel() == 2) {
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            f.setTopMargin(6);
            f.setBottomMargin(10);
            changed = true;
        } else if (f.headingLevel() == 1) {
            f.setAlignment(Qt::AlignHCenter);
            f.setTopMargin(120);
            f.setBottomMargin(40);
            changed = true;
        } else if (f.headingLevel() >= 3) {
            f.setTopMargin(12);
            changed = true;
        }
        if (changed) {
            cursor.setPosition(b.position());
            cursor.setBlockFormat(f);
        }
        if (f.hasProperty(QTextFormat::BlockCodeFence) || b.charFormat().fontFixedPitch()) {
            QTextCharFormat c;
            c.setFontFamilies({QString::fromUtf8(kFixedFamily)});
            c.setFontStyleStrategy(QFont::PreferNoShaping);
            c.setFontPointSize(kFontPoints * 0.9);
            cursor.setPosition(b.position());
            cursor.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(c);
        }
    }
}

// Pictures scaled into the page width; a picture the document names but the
// folder lacks stops the document (it would print as an empty place).
void placePictures(QTextDocument& doc, const fs::path& markdown, const fs::path& base) {
    struct Picture {
        int position;
        int length;
        QTextImageFormat format;
    };
    std::vector<Picture> pictures;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.isValid() && f.charFormat().isImageFormat())
                pictures.push_back({f.position(), f.length(), f.charFormat().toImageFormat()});
        }
    // From the last to the first, so that a caption inserted does not move
    // the pictures still to be placed.
    QTextCursor cursor(&doc);
    for (auto p = pictures.rbegin(); p != pictures.rend(); ++p) {
        const fs::path file = base / p->format.name().toStdString();
        const QSize size = QImageReader(qpath(file)).size();
        if (!size.isValid()) fail(markdown, "the picture " + file.string() + " cannot be read");
        p->format.setName(QUrl::fromLocalFile(qpath(file)).toString());
        const double width = std::min<double>(size.width(), kPictureWidth);
        p->format.setWidth(width);
        p->format.setHeight(width * size.height() / size.width());
        cursor.setPosition(p->position);
        cursor.setPosition(p->position + p->length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(p->format);
        // The picture centred, its description under it as a caption.
        QTextBlockFormat centred = cursor.blockFormat();
        centred.setAlignment(Qt::AlignHCenter);
        centred.setBottomMargin(0);
        cursor.setBlockFormat(centred);
        const QString caption = p->format.property(QTextFormat::ImageAltText).toString();
        if (caption.isEmpty()) continue;
        cursor.movePosition(QTextCursor::EndOfBlock);
        QTextBlockFormat below;
        below.setAlignment(Qt::AlignHCenter);
        below.setTopMargin(2);
        below.setBottomMargin(12);
        QTextCharFormat small;
        small.setFontPointSize(kFontPoints * 0.85);
        small.setForeground(QColor(70, 70, 70));
        cursor.insertBlock(below, small);
        cursor.insertText(QStringLiteral("図　") + caption);
    }
}

// Tables ruled with thin lines, their cells padded, the heading row shaded.
void ruleTables(QTextDocument& doc) {
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat f = table->format();
        f.setBorder(1);
        f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        f.setBorderBrush(QColor(110, 110, 110));
        f.setBorderCollapse(true);
        f.setCellSpacing(0);
        f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        f.setCellPadding(3);
        f.setHeaderRowCount(1);
        f.setBottomMargin(8);
        table->setFormat(f);
        for (int col = 0; col < table->columns(); ++col) {
            QTextTableCell cell = table->cellAt(0, col);
            QTextCharFormat c = cell.format();
            c.setBackground(QColor(228, 232, 238));
            cell.setFormat(c);
        }
    }
}

// Where the first line of a block stands: a block moved onto the next page
// keeps its place and has its lines moved down.
double firstLineTop(QAbstractTextDocumentLayout* layout, const QTextBlock& b) {
    const double top = layout->blockBoundingRect(b).top();
    return b.layout() && b.layout()->lineCount() > 0 ? top + b.layout()->lineAt(0).y() : top;
}

// The document's pixels (1/96 inch) in which its formats give lengths
// (margins, padding), which its layout on a page scales to the writer's
// dots.
constexpr double kDocumentDpi = 96;

// The document laid out as printing lays it out: on the writer's page less
// 2 cm margins (given in the document's pixels, as printing gives them).
std::unique_ptr<QTextDocument> laidOut(const QTextDocument& doc, QPdfWriter& writer) {
    std::unique_ptr<QTextDocument> laid(doc.clone());
    laid->documentLayout()->setPaintDevice(&writer);
    QTextFrameFormat frame = laid->rootFrame()->frameFormat();
    frame.setMargin(int((2 / 2.54) * kDocumentDpi));
    laid->rootFrame()->setFrameFormat(frame);
    laid->setPageSize(QSizeF(writer.width(), writer.height()));
    return laid;
}

// A heading is kept on the page of what follows it: the first heading of
// `laid` whose next block starts on a later page (its number), or -1.
int headingApart(const QTextDocument& laid) {
    const double page = laid.pageSize().height();
    QAbstractTextDocumentLayout* layout = laid.documentLayout();
    for (QTextBlock b = laid.begin(); b.isValid() && b.next().isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() < 3) continue;
        if (int(firstLineTop(layout, b.next()) / page) > int(firstLineTop(layout, b) / page))
            return b.blockNumber();
    }
    return -1;
}

// A row of a table that stands on two pages: the table (counted among the
// tables of the document), the row, and how far the row above it is to
// reach down for the row to start on the next page.
struct RowApart {
    int table = 0;
    int row = 0;
    double down = 0;
    double top = 0;  // where the row's first line stands in the layout
};

// The first row of a table of `laid` (not its heading row) whose lines
// stand on two pages though it fits one; `dotsPerPixel` of the writer.
std::optional<RowApart> rowApart(const QTextDocument& laid, double dotsPerPixel) {
    const double page = laid.pageSize().height();
    const double margin = laid.rootFrame()->frameFormat().margin() * dotsPerPixel;
    const double body = page - 2 * margin;
    QAbstractTextDocumentLayout* layout = laid.documentLayout();
    int index = 0;
    for (QTextFrame* frame : laid.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        for (int r = 1; r < table->rows(); ++r) {
            double top = std::numeric_limits<double>::max(), bottom = 0;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                const QTextBlock first = cell.firstCursorPosition().block();
                const QTextBlock last = cell.lastCursorPosition().block();
                top = std::min(top, firstLineTop(layout, first));
                bottom = std::max(bottom, layout->blockBoundingRect(last).bottom());
            }
            const int starts = int(top / page);
            if (int((bottom - 1) / page) > starts && bottom - top < body)
                return RowApart{index, r, (starts + 1) * page - margin - top + 1, top};
        }
        ++index;
    }
    return std::nullopt;
}
// Row `apart.row` of its table taken onto the next page whole: the cells of
// the row above it reach down to the foot of the page (their padding below
// in the document's pixels of 1/96 inch, the layout's in the writer's), as
// they do where a row's first lines do not fit the page, and the table's
// heading row is printed again over the row.
void moveRowDown(QTextDocument& doc, const RowApart& apart, double dotsPerPixel) {
    int index = 0;
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        if (index++ != apart.table) continue;
        const double padding = table->format().cellPadding();
        for (int c = 0; c < table->columns(); ++c) {
            QTextTableCell cell = table->cellAt(apart.row - 1, c);
            QTextTableCellFormat f = cell.format().toTableCellFormat();
            const double below =
                f.hasProperty(QTextFormat::TableCellBottomPadding) ? f.bottomPadding() : padding;
            f.setBottomPadding(below + apart.down / dotsPerPixel);
            cell.setFormat(f);
        }
        return;
    }
}

// The pages the lines of a block stand on, in order.
std::vector<int> linePages(QAbstractTextDocumentLayout* layout, const QTextBlock& b, double page) {
    std::vector<int> pages;
    if (!b.layout()) return pages;
    const double top = layout->blockBoundingRect(b).top();
    for (int i = 0; i < b.layout()->lineCount(); ++i)
        pages.push_back(int((top + b.layout()->lineAt(i).y()) / page));
    return pages;
}

// The fewest lines a paragraph run over from one page onto the next leaves
// on either page: fewer read as a scrap cut off from the rest (the last two
// lines of a sentence begun on the page before). A paragraph of fewer than
// twice as many lines goes onto the next page whole.
constexpr int kLeastLinesOnAPage = 3;

// A paragraph of `laid` run over a page leaving fewer than
// kLeastLinesOnAPage lines on one of the two: its block, and how many of its
// lines are to stay where they stand (0: it goes onto the next page whole;
// otherwise its last kLeastLinesOnAPage lines start the next page).
struct LinesApart {
    int block = -1;
    int keep = 0;
};

std::optional<LinesApart> linesApart(const QTextDocument& laid) {
    const double page = laid.pageSize().height();
    QAbstractTextDocumentLayout* layout = laid.documentLayout();
    for (QTextFrame::iterator it = laid.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (it.currentFrame()) continue;
        const QTextBlock b = it.currentBlock();
        if (b.text().contains(QChar::ObjectReplacementCharacter)) continue;  // a picture
        const std::vector<int> pages = linePages(layout, b, page);
        if (pages.empty() || pages.front() == pages.back()) continue;
        const int lines = int(pages.size());
        const int head = int(std::count(pages.begin(), pages.end(), pages.front()));
        const int tail = int(std::count(pages.begin(), pages.end(), pages.back()));
        if (head >= kLeastLinesOnAPage && tail >= kLeastLinesOnAPage) continue;
        if (head < kLeastLinesOnAPage || lines < 2 * kLeastLinesOnAPage)
            return LinesApart{b.blockNumber(), 0};
        return LinesApart{b.blockNumber(), lines - kLeastLinesOnAPage};
    }
    return std::nullopt;
}

// Block `apart.block` of `doc` broken before its line `apart.keep` as `laid`
// lays it out, the lines after the break starting a page as a block of
// their own in the same format (no new item of a list: the text stands where
// it stood), so that the page before ends with the lines kept.
void breakBlockAt(QTextDocument& doc, const QTextDocument& laid, const LinesApart& apart) {
    const QTextBlock shown = laid.findBlockByNumber(apart.block);
    const int at = shown.layout()->lineAt(apart.keep).textStart();
    const QTextBlock b = doc.findBlockByNumber(apart.block);
    QTextCursor cursor(b);
    cursor.setPosition(b.position() + at);
    QTextBlockFormat rest = b.blockFormat();
    rest.setTopMargin(0);
    rest.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(rest, cursor.charFormat());
    if (QTextList* list = cursor.block().textList()) list->remove(cursor.block());
}

// A page of `laid` that holds one line of text alone (the last line of a
// paragraph run over from the page before, or a block of one line with
// nothing after it before the next chapter): the block to take onto that
// page whole, so that the page holds more than the line (the paragraph
// itself, or the text block before a lone block of its own), or -1. A table
// or a picture counts as more than a line on every page it stands on.
int loneLineApart(const QTextDocument& laid) {
    const double page = laid.pageSize().height();
    QAbstractTextDocumentLayout* layout = laid.documentLayout();
    struct Item {
        QTextBlock block;  // invalid for a table or another frame
        std::vector<int> pages;
    };
    std::vector<Item> items;
    std::map<int, int> lines;
    for (QTextFrame::iterator it = laid.rootFrame()->begin(); !it.atEnd(); ++it) {
        Item item;
        if (const QTextFrame* frame = it.currentFrame()) {
            const QRectF r = layout->frameBoundingRect(const_cast<QTextFrame*>(frame));
            for (int p = int(r.top() / page); p <= int((r.bottom() - 1) / page); ++p)
                item.pages.push_back(p);
            for (int p : item.pages) lines[p] += 2;
        } else {
            item.block = it.currentBlock();
            item.pages = linePages(layout, item.block, page);
            const bool picture = item.block.text().contains(QChar::ObjectReplacementCharacter);
            for (int p : item.pages) lines[p] += picture ? 2 : 1;
        }
        items.push_back(item);
    }
    for (const auto& [p, count] : lines) {
        if (count != 1) continue;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Item& item = items[i];
            if (!item.block.isValid() || item.pages.empty() || item.pages.back() != p) continue;
            if (item.pages.front() < p) return item.block.blockNumber();
            if (i > 0 && items[i - 1].block.isValid() && !items[i - 1].pages.empty() &&
                items[i - 1].pages.front() < p)
                return items[i - 1].block.blockNumber();
        }
    }
    return -1;
}

// Block `number` of `doc` starts a page.
void startPageAt(QTextDocument& doc, int number) {
    const QTextBlock b = doc.findBlockByNumber(number);
    QTextBlockFormat f = b.blockFormat();
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(b).setBlockFormat(f);
}

// Block `number` of `doc`, a paragraph, starts a page, with the headings
// over it: a heading stays with what it heads (a page break forced between
// them would leave it alone on the page before, and moving it over later
// would have the paragraph break again onto the page after).
void startPageWithHeadings(QTextDocument& doc, int number) {
    while (number > 0 && doc.findBlockByNumber(number - 1).blockFormat().headingLevel() >= 3)
        --number;
    startPageAt(doc, number);
}

// What printing breaks apart is kept together: a heading whose next block
// starts on a later page starts that page itself, a row of a table that
// would stand on two pages goes onto the second whole, a paragraph run over
// a page leaves at least kLeastLinesOnAPage lines on each, and a line that
// a page would hold alone takes its paragraph (or the paragraph before it)
// with it. Each change moves what follows it and nothing before it, so the
// first place in the document that breaks apart is mended first and the
// layout looked at again, until nothing moves: mended later, a place
// further down would be moved again by a change above it (a row taken onto
// the next page leaving the row above it padded down to the foot of a page
// it no longer ends).
void keepTogetherOnPages(QTextDocument& doc, QPdfWriter& writer) {
    const double dotsPerPixel = writer.logicalDpiY() / kDocumentDpi;
    for (int round = 0; round < 200; ++round) {
        const std::unique_ptr<QTextDocument> laid = laidOut(doc, writer);
        QAbstractTextDocumentLayout* layout = laid->documentLayout();
        const auto topOf = [&](int block) {
            return firstLineTop(layout, laid->findBlockByNumber(block));
        };
        // The mend of the first place, by where it stands.
        double first = std::numeric_limits<double>::max();
        std::function<void()> mend;
        const auto consider = [&](double top, std::function<void()> m) {
            if (top < first) {
                first = top;
                mend = std::move(m);
            }
        };
        if (const int heading = headingApart(*laid); heading >= 0)
            consider(topOf(heading), [&, heading] { startPageAt(doc, heading); });
        if (const auto row = rowApart(*laid, dotsPerPixel))
            consider(row->top, [&, row] { moveRowDown(doc, *row, dotsPerPixel); });
        if (const auto lines = linesApart(*laid)) {
            consider(topOf(lines->block), [&, lines] {
                if (lines->keep == 0)
                    startPageWithHeadings(doc, lines->block);
                else
                    breakBlockAt(doc, *laid, *lines);
            });
        }
        if (const int lone = loneLineApart(*laid); lone >= 0)
            consider(topOf(lone), [&, lone] { startPageWithHeadings(doc, lone); });
        if (!mend) return;
        mend();
    }
}

QString titleOf(const QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == 1) return b.text();
    return {};
}

}  // namespace

void writeMarkdownPdf(const fs::path& markdown, const fs::path& pictureBase, const fs::path& pdf) {
    QFile in(qpath(markdown));
    if (!in.open(QIODevice::ReadOnly)) fail(markdown, in.errorString().toStdString());
    const QString text = QString::fromUtf8(in.readAll());

    QTextDocument doc;
    QFont font(QString::fromUtf8(kFontFamily));
    font.setPointSizeF(kFontPoints);
    // Without shaping: shaped, the font draws digits among Latin letters
    // ("K5.pdt", "4×5") with glyphs no character maps to, which the PDF's
    // text then lacks.
    font.setStyleStrategy(QFont::PreferNoShaping);
    doc.setDefaultFont(font);
    doc.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
    layOutBlocks(doc);
    placePictures(doc, markdown, pictureBase);
    ruleTables(doc);

    fs::path temporary = pdf;
    temporary += ".tmp";
    {
        QPdfWriter writer(qpath(temporary));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setTitle(titleOf(doc));
        writer.setCreator(QStringLiteral("help_docs"));
        keepTogetherOnPages(doc, writer);
        doc.print(&writer);
    }
    std::error_code ec;
    if (fs::file_size(temporary, ec) == 0 || ec) fail(pdf, "the PDF was not written");
    // The writer names a glyph shared by a kanji and a radical (長 and ⻑)
    // by the radical: the text maps are rewritten as the viewer's export
    // does, so that the manual is searched and copied as it reads.
    {
        QFile in(qpath(temporary));
        if (!in.open(QIODevice::ReadOnly)) fail(pdf, "the PDF cannot be read back");
        const QByteArray finished = ui::viewer::finishPdf(in.readAll(), {});
        in.close();
        QFile out(qpath(temporary));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(finished) != finished.size() || !out.flush())
            fail(pdf, "the PDF cannot be written");
    }
    fs::rename(temporary, pdf, ec);
    if (ec) fail(pdf, ec.message());
}

}  // namespace zuv::help_docs
