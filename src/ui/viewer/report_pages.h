// The reports put on pages, for printing and for PDF export: each report
// starts a new page, and so does each page-opening block with the headings
// written just before it; every page carries the report's file name and
// title and its page number; items go onto the page whole (a block is never
// split where it fits on one page, a heading with the lines of text under it
// or the caption of a table or figure stays with what follows it, a table's
// header block with its first row, a figure's legend with the figure, a row
// that closes a table or a group of its rows with the row before it: what
// keeps with what is said by PageKeeps, page_keeps.h), a table's header
// block is repeated at the top of a page its rows continue on, and a figure
// takes the room of its page: one taller than a page is drawn smaller to fit
// one, one introduced by a heading or caption a little smaller to stand on
// their page, and one that stands with its headings and legend on a page of
// their own down to half its height, but none smaller than its texts allow
// (ReportLayout::leastFigureHeight). No page is left with nothing on it but
// the head and foot.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdf_finish.h"

namespace zuv::ui::viewer {

class ReportLayout;

// One item put on a page: `y` from the top of the page's item area,
// `height` the height it is drawn in (smaller than the item's own only for
// a figure shrunk onto a page).
struct PlacedItem {
    int item = 0;
    double y = 0;
    double height = 0;
    bool repeatedHeader = false;   // a table header repeated after a page break
    double offset = 0;             // a block taller than a page: where this slice of it starts
    bool repeatedCaption = false;  // a caption of the table repeated above its header
    // The first row of a table on a page its table continues on, whose
    // group label (the "Ⅲ'" of "Ⅲ'9", the "港外側" of "港外側上") stood only
    // on an earlier row: the cell that carries the label, and its value with
    // the label ("Ⅲ'8" for "   8"); -1 for none.
    int labelledCell = -1;
    QString labelledValue;
};
using LaidPage = std::vector<PlacedItem>;

// Puts the items of `layout` on pages whose item area is `room` layout
// units high. A templated block taller than a page is cut between its rows
// into slices, the first on the page where it starts. A table that runs on
// to another page is headed there by the headings that enclose it (the
// member or room and the limit state), its caption (the blocks written just
// before the table: the member and its state) and its header block, where
// these leave room for a row, and its first row there names the group it
// belongs to (the label the writer put only on the group's first row).
std::vector<LaidPage> paginate(const ReportLayout& layout, double room);

// Draws page `pageNo` of `pages` of its report with its items `laid` (as
// paginate put them) and its frame, which numbers it `setPage` of the
// `setPages` pages of the set of reports ("- 39 / 535 -"; `pageNo` of
// `pages` where `setPage` is 0); the painter is scaled to layout units, and
// the page is `pageHeight` of them high.
void paintPage(QPainter& p, const ReportLayout& layout, const LaidPage& laid, int pageNo, int pages,
               double pageHeight, int setPage = 0, int setPages = 0);

// The width of the reports' layout on a page, in layout units.
inline constexpr double kPageLayoutWidth = 720;

struct PagesSummary {
    std::vector<int> pagesPerReport;  // in the order of the reports
    int contentsPages = 0;            // the contents, after the reports' pages
    // Each report with its index entries and headings, at the page (counted
    // from 0 over the pages drawn) and height they first stand at.
    std::vector<PdfBookmark> outline;
    // What could not be shown, each naming its report: a report or lines of
    // it that could not be read, a figure missing or unreadable.
    std::vector<std::string> problems;
    int pages() const;
};

// Draws the reports onto `device` (a QPrinter or a QPdfWriter), their pages
// numbered through the set, with the set's number of pages, and within each
// report: each report is read, laid out and put on pages once, the whole set
// before its first page is drawn, so that the pages drawn are the pages
// counted. `withContents` draws the contents (each report and its headings
// with the page they start on) after them. A report that cannot be read, or
// lines or figures of it, do not stop the others: its pages say what could
// not be read, and so does `problems`.
PagesSummary paintReports(const std::vector<std::filesystem::path>& reports,
                          const std::filesystem::path& figureFolder, QPagedPaintDevice& device,
                          const TemplateSet* templates = nullptr, bool withContents = false);

// Writes the reports as one PDF file (A4 portrait): the contents first, then
// the reports, with bookmarks of the reports and their headings and a text
// that reads as the pages show it. The file appears only when it was written
// whole; a failure is RuntimeError(FileError) naming it.
PagesSummary exportPdf(const std::vector<std::filesystem::path>& reports,
                       const std::filesystem::path& figureFolder,
                       const std::filesystem::path& pdfFile,
                       const TemplateSet* templates = nullptr);

}  // namespace zuv::ui::viewer
