#include "ui/viewer/report_pages.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "platform/runtime_error.h"
#include "ui/viewer/marked_text.h"
#include "ui/viewer/page_keeps.h"
#include "ui/viewer/pdf_finish.h"
#include "ui/viewer/report_layout.h"

namespace zuv::ui::viewer {

namespace fs = std::filesystem;

int PagesSummary::pages() const {
    return contentsPages + std::accumulate(pagesPerReport.begin(), pagesPerReport.end(), 0);
}

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

constexpr double kHeaderHeight = 26;  // layout units above the items
constexpr double kFooterHeight = 20;
// The least share of its height a figure is drawn in to stand on the page of
// the heading or caption that introduces it (rather than leave them at the
// foot of the page before).
constexpr double kFigureKept = 0.85;
// The least share of its height a figure is drawn in to stand on a page with
// all that is kept with it (the headings, lines and caption above it, its
// legend below) where at its own height it could not stand on any page so.
constexpr double kFigureLeast = 0.5;

// Where a page stands in the set: its number through the set of the set's
// pages (the contents pages not counted) and its number within its report.
struct PageNumbers {
    int set = 0;
    int ofSet = 0;
    int inReport = 0;
    int ofReport = 0;
};

QFont frameFont() {
    QFont f = ReportLayout::font(ItemKind::Comment);
    f.setItalic(false);
    return f;
}

// The head of a page: the report's title and, at the right, what stands
// under the title of its first page (its file name and when it was written);
// the foot: the page's number through the set with the set's pages ("- 39 /
// 535 -") and, at the right, its number within its report.
void pageFrame(QPainter& p, const ReportLayout& layout, PageNumbers at, double pageHeight) {
    const QFont f = frameFont();
    p.setFont(f);
    p.setPen(QColor(90, 90, 90));
    const QFontMetricsF fm(f);
    const QString right = qs(reportSubtitle(layout.document()));
    const double rightWidth = std::min(fm.horizontalAdvance(right), layout.width() / 2);
    drawTextWithin(p, QPointF(layout.width() - rightWidth, fm.ascent()), right, rightWidth);
    drawTextWithin(p, QPointF(0, fm.ascent()), qs(layout.document().title),
                   layout.width() - rightWidth - 12);
    p.setPen(QPen(QColor(170, 170, 170), 0));
    p.drawLine(QPointF(0, kHeaderHeight - 8), QPointF(layout.width(), kHeaderHeight - 8));
    p.setPen(QColor(90, 90, 90));
    const QRectF foot(0, pageHeight - kFooterHeight + 4, layout.width(), kFooterHeight - 4);
    p.drawText(foot, Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("- %1 / %2 -").arg(at.set).arg(at.ofSet));
    p.drawText(foot, Qt::AlignRight | Qt::AlignTop,
               qs(layout.document().path.filename().string()) +
                   QStringLiteral("  %1 / %2").arg(at.inReport).arg(at.ofReport));
}

// An item that shows nothing on a page: a mark that takes no room, the rule
// under a table, a block of empty rows.
bool showsNothing(const LayoutItem& item) {
    if (item.height <= 0 || item.kind == ItemKind::TableEnd) return true;
    if (item.kind != ItemKind::Block || !item.captions.empty() || item.frameRows > 0) return false;
    return std::all_of(item.cells.begin(), item.cells.end(),
                       [](const FieldCell& c) { return c.value.trimmed().isEmpty(); });
}

// An item placed at `y` of a page, `height` high.
PlacedItem placedAt(int item, double y, double height, bool repeatedHeader = false,
                    double offset = 0) {
    PlacedItem placed;
    placed.item = item;
    placed.y = y;
    placed.height = height;
    placed.repeatedHeader = repeatedHeader;
    placed.offset = offset;
    return placed;
}

// The caption of the table whose header block is item `header`: that of the
// table's start (captionBefore), where the header block shows the start.
std::vector<int> tableCaption(const std::vector<LayoutItem>& items, const PageKeeps& keeps,
                              int header) {
    int k = header - 1;
    // The start of the table (no room where its header block shows it).
    while (k >= 0 && items[k].height <= 0 && items[k].kind != ItemKind::TableStart) --k;
    if (k < 0 || items[k].kind != ItemKind::TableStart || items[k].height > 0) return {};
    return keeps.captionBefore(k);
}

// The headings that enclose the table of each header block (the items that
// rows name as their header), outermost first: the nearest heading before
// the table (the member's or the room's name, as "浮遊時－法線直角方向側壁"),
// then the nearest before it of each higher level ("側壁", "終局限界状態"),
// up to level 1. A heading of level 0 names the report, which the head of
// every page names already. Worked out in one pass over the report, the
// headings open at each item kept as the outline keeps them: a report of
// many tables and no heading costs no search back to its top per page.
std::map<int, std::vector<int>> enclosingHeadings(const std::vector<LayoutItem>& items) {
    std::set<int> headers;
    for (const LayoutItem& it : items)
        if (it.tableHeader >= 0) headers.insert(it.tableHeader);
    std::map<int, std::vector<int>> enclosing;
    std::vector<int> open;  // the headings open here, each of a higher level than the one after it
    for (int k = 0; k < int(items.size()); ++k) {
        if (headers.count(k)) {
            std::vector<int>& headings = enclosing[k];
            for (auto h = open.rbegin(); h != open.rend(); ++h) {
                const int level = items[*h].level;
                if (level < 1) break;
                headings.insert(headings.begin(), *h);
                if (level <= 1) break;
            }
        }
        const LayoutItem& it = items[k];
        if (it.kind != ItemKind::Heading || it.height <= 0) continue;
        while (!open.empty() && items[open.back()].level >= it.level) open.pop_back();
        open.push_back(k);
    }
    return enclosing;
}

// The first `columns` columns of `text` (whole characters only), or a null
// string where a character of two columns straddles the cut.
QString leadingColumns(const QString& text, int columns) {
    int taken = 0;
    QString out;
    for (const char32_t ch : text.toUcs4()) {
        if (taken == columns) return out;
        const QString one = QString::fromUcs4(&ch, 1);
        taken += displayColumns(one.toStdString());
        if (taken > columns) return QString();
        out += one;
    }
    return taken == columns ? out : QString();
}

// The rows of the tables that bear a label in a field, for groupLabel: for
// each table (its header block), row template and field code, the last row
// so far whose first field of that code does not begin with a blank. Fed
// the items in order, so that finding a row's label costs no search back
// through its table (a table of thousands of rows with no label at all would
// otherwise cost each of its pages a search to its top).
class LabelledRows {
  public:
    // Item `k`, after every item before it.
    void note(const std::vector<LayoutItem>& items, int k) {
        const LayoutItem& row = items[k];
        if (row.kind != ItemKind::Block || row.tableHeader < 0) return;
        std::set<QString> codes;
        for (const FieldCell& cell : row.cells) {
            if (!codes.insert(cell.code).second) continue;  // only the first field of a code
            if (!cell.value.startsWith(QLatin1Char(' ')))
                last_[Key{row.tableHeader, row.text, cell.code}] = k;
        }
    }
    // The row last noted of table `header`, template `tpl`, whose field
    // `code` bears a label, or -1.
    int last(int header, const QString& tpl, const QString& code) const {
        const auto it = last_.find(Key{header, tpl, code});
        return it == last_.end() ? -1 : it->second;
    }

  private:
    using Key = std::tuple<int, QString, QString>;
    std::map<Key, int> last_;
};

// The group label that row `i` of a table lacks: its leftmost value begins
// with blanks (or is blank) where an earlier row of its table, laid out by
// the same template and as wide, begins with a label of words ("Ⅲ'9" over
// "   8", "港外側上" over "      下", a line "Ⅱ" over "  "). The cell and
// its value with the label put into the blanks, or nothing: a value without
// leading blanks, one whose earlier rows bear no such label, a label with a
// digit or a sign in it (the rows of a column of right-aligned numbers).
// `labelled` has noted the rows before `i`.
std::optional<std::pair<int, QString>> groupLabel(const std::vector<LayoutItem>& items, int i,
                                                  const LabelledRows& labelled) {
    const LayoutItem& row = items[i];
    if (row.kind != ItemKind::Block || row.tableHeader < 0 || row.cells.empty()) return {};
    int c = 0;
    for (int k = 1; k < int(row.cells.size()); ++k)
        if (row.cells[k].x < row.cells[c].x - 0.01) c = k;
    const QString value = row.cells[c].value;
    int blanks = 0;
    while (blanks < value.size() && value[blanks] == QLatin1Char(' ')) ++blanks;
    if (blanks == 0) return {};
    const int width = displayColumns(value.toStdString());
    const int k = labelled.last(row.tableHeader, row.text, row.cells[c].code);
    if (k < 0) return {};
    const LayoutItem& earlier = items[k];
    const auto cell = std::find_if(earlier.cells.begin(), earlier.cells.end(),
                                   [&](const FieldCell& f) { return f.code == row.cells[c].code; });
    const QString label = leadingColumns(cell->value, blanks);
    if (label.isEmpty() || displayColumns(cell->value.toStdString()) != width) return {};
    for (const QChar ch : label)
        if (ch.isDigit() || ch == QLatin1Char('.') || ch == QLatin1Char('-') ||
            ch == QLatin1Char('+'))
            return {};
    return std::make_pair(c, label + value.mid(blanks));
}

// Puts the items of a report on pages, one after the other, by the keeps of
// its items (`keeps_`: what each is kept with, page_keeps.h). The rules that
// place them each have a member of their own: what an item needs on its
// page (`need`: a figure with its legend, `keptRun`: a heading or caption
// with what it leads to, a table's header with its first row, `noteUnder`:
// a table's last row with its note), where a page breaks (`newPage`,
// `repeatTableHead`: a table's header over the rows it continues with, never
// over anything else), and how a block taller than a page is cut
// (`placeSliced`).
class Paginator {
  public:
    Paginator(const ReportLayout& layout, double room)
        : layout_(layout),
          items_(layout.items()),
          keeps_(layout),
          room_(room),
          headingsOf_(enclosingHeadings(items_)) {}

    std::vector<LaidPage> run();

  private:
    int count() const { return int(items_.size()); }
    double heightOf(int i) const { return std::min(items_[i].height, room_); }
    bool isFigure(int i) const { return items_[i].kind == ItemKind::Figure; }
    // A templated block taller than a page, printed in slices of whole rows.
    bool slicedBlock(int i) const {
        return items_[i].kind == ItemKind::Block && items_[i].height > room_ &&
               items_[i].rowHeight > 0;
    }
    // The first item after i that takes room (count() for none).
    int nextShown(int i) const {
        int k = i + 1;
        while (k < count() && items_[k].height <= 0) ++k;
        return k;
    }
    // The header block of a table whose rows follow it (the row marks
    // between them take no room): printed on the page of its first row.
    bool headsRows(int i) const {
        const int k = nextShown(i);
        return items_[i].kind == ItemKind::Block && k < count() && items_[k].tableHeader == i;
    }
    bool rowOfTable(int i) const { return keeps_.rowOfTable(i); }
    double legendOf(int i) const;
    double noteUnder(int i) const;
    // The least height figure i is drawn in to stand with what introduces
    // it (`share` kFigureKept) or with all that is kept with it on a page
    // of their own (kFigureLeast): no smaller than its texts allow.
    double figureDownTo(int i, double share) const;
    // The least height figure i's texts allow (ReportLayout::leastFigureHeight).
    double leastHeightOf(int i) const;

    // What stands on the page so far.
    bool showsNothingYet() const;
    bool onlyRepeated() const;
    bool introduced() const;
    bool onlyLeading() const;

    // The room item i needs on the page it goes onto.
    double need(int i) const;
    std::optional<double> figureHere(int i) const;
    double keptRun(int i) const;
    double headingWithFirstItem(int i) const;

    void newPage(int i);
    void repeatTableHead(int i);
    void place(PlacedItem placed);
    void placeSliced(int i);
    void finish();

    const ReportLayout& layout_;
    const std::vector<LayoutItem>& items_;
    const PageKeeps keeps_;
    const double room_;
    std::vector<LaidPage> pages_;
    LaidPage page_;
    double y_ = 0;
    // What the pages a table continues on repeat of it, worked out once a
    // table (and its headings once a report), not once a page.
    const std::map<int, std::vector<int>> headingsOf_;
    std::map<int, std::vector<int>> captionOf_;
    LabelledRows labelled_;
    // The least height of each figure its texts allow, worked out the first
    // time a page asks for it (a search over the heights the figure may be
    // drawn in, each measuring its texts) and kept by the figure: asked
    // for where the figure is weighed with what introduces it, with what
    // is kept with it and on a page of its own, and a figure named on many
    // pages is one figure, laid out once.
    mutable std::map<const PzkFigure*, double> leastHeight_;
};

// A page that shows nothing is never emitted: what was placed on it (marks,
// empty rows, the rule under a table) stays in the report as marks that take
// no room, at the top of the page after it, or at the foot of the page
// before it where it was the last.
bool Paginator::showsNothingYet() const {
    return std::all_of(page_.begin(), page_.end(), [&](const PlacedItem& p) {
        return p.height <= 0 || showsNothing(items_[p.item]);
    });
}

LaidPage asMarks(LaidPage placed, double at) {
    for (PlacedItem& p : placed) {
        p.y = at;
        p.height = 0;
    }
    return placed;
}

// Only what was repeated after a page break (and marks that take no room)
// stands on the page.
bool Paginator::onlyRepeated() const {
    return std::all_of(page_.begin(), page_.end(), [](const PlacedItem& p) {
        return p.repeatedHeader || p.repeatedCaption || p.height <= 0;
    });
}

// The last item on the page that takes room is kept with the item after it.
bool Paginator::introduced() const {
    for (auto p = page_.rbegin(); p != page_.rend(); ++p)
        if (p->height > 0) return keeps_.withNext(p->item);
    return false;
}

// Nothing on the page but what leads to the item after it: the report's
// title (with what could not be read of it), headings, the lines under them
// and captions, and what shows nothing. A page-opening item does not open
// another page after them, and a figure after them is drawn smaller rather
// than leave them alone on their page.
bool Paginator::onlyLeading() const {
    return std::all_of(page_.begin(), page_.end(), [&](const PlacedItem& p) {
        const LayoutItem& it = items_[p.item];
        return p.height <= 0 || showsNothing(it) ||
               (keeps_.withNext(p.item) && !p.repeatedCaption && !p.repeatedHeader) ||
               it.kind == ItemKind::ReportTitle || it.kind == ItemKind::Problem;
    });
}

// The room the legend of figure i takes below it.
double Paginator::legendOf(int i) const {
    double h = 0;
    for (int k = i + 1; k < count() && (keeps_.legend(k) || items_[k].height <= 0); ++k)
        if (keeps_.legend(k)) h += heightOf(k);
    return h;
}

// The room the table's note (the lines written in it after its last row,
// and those under it) and the rule under the table take below its last row
// i, or 0 where block i is not the last of its table (a table of its header
// block alone has that block last) or the table has no note.
double Paginator::noteUnder(int i) const {
    const LayoutItem& it = items_[i];
    if (it.kind != ItemKind::Block || keeps_.legend(i) || slicedBlock(i)) return 0;
    double note = 0;
    int k = i + 1;
    for (; k < count() && (keeps_.legend(k) || items_[k].height <= 0); ++k)
        if (keeps_.legend(k)) note += heightOf(k);
    if (k >= count() || items_[k].kind != ItemKind::TableEnd) return 0;
    const double rule = heightOf(k);
    for (++k; k < count() && (keeps_.legend(k) || items_[k].height <= 0); ++k)
        if (keeps_.legend(k)) note += heightOf(k);
    return note > 0 ? rule + note : 0.0;
}

double Paginator::leastHeightOf(int i) const {
    const LayoutItem& it = items_[i];
    // What is no figure drawn (a figure missing or unreadable) keeps its
    // own height, found without a search.
    if (!it.figure) return layout_.leastFigureHeight(it);
    const auto known = leastHeight_.find(it.figure.get());
    if (known != leastHeight_.end()) return known->second;
    return leastHeight_.emplace(it.figure.get(), layout_.leastFigureHeight(it)).first->second;
}

double Paginator::figureDownTo(int i, double share) const {
    const double whole = heightOf(i);
    return std::min(whole, std::max(share * whole, leastHeightOf(i)));
}

// The height figure i is drawn in here on the page, with its legend under
// it: its own where that fits; smaller, down to kFigureKept of it, to stand
// with the heading or caption that introduces it, and down to kFigureLeast
// where nothing else stands above it on the page (a page of its own would
// not hold it larger with them), but never smaller than its texts allow;
// nothing where it does not fit the page so.
std::optional<double> Paginator::figureHere(int i) const {
    const double whole = heightOf(i);
    const double left = room_ - y_ - legendOf(i);
    if (whole <= left) return whole;
    if ((onlyLeading() && left >= figureDownTo(i, kFigureLeast)) ||
        (introduced() && left >= figureDownTo(i, kFigureKept)))
        return left;
    return std::nullopt;
}

// The room item i needs on the page where it stands: a figure the room it
// is drawn in there (more than a page where it cannot stand there); a
// heading, a caption or title lines, and a table's header block, that of
// the items they are kept with; a table's last row that of the note under
// the table with it.
double Paginator::need(int i) const {
    if (isFigure(i)) {
        const auto here = figureHere(i);
        return here ? *here : room_ + 1;
    }
    if (keeps_.withNext(i) || headsRows(i)) return keptRun(i);
    const double h = heightOf(i);
    const double note = noteUnder(i);
    return note > 0 && h + note <= room_ ? h + note : h;
}

// A heading goes with the headings and lines after it and the item they
// lead to, and so does a caption or a run of title lines; a table's header
// block goes with its first row (of a block cut into slices, its first row
// alone), a figure with its legend, a table's last row with its note; items
// that take no room (a table start shown by its header, row marks) are
// passed over. Looked at only as far as a page: a long run of headings (a
// report of nothing else) costs each heading a page's worth, not the rest
// of the run.
double Paginator::keptRun(int i) const {
    const double h = heightOf(i);
    double need = h;
    int k = i;
    while (k + 1 < count() && (keeps_.withNext(k) || headsRows(k) || items_[k].height <= 0) &&
           need <= room_) {
        ++k;
        need += slicedBlock(k) ? items_[k].rowHeight
                : isFigure(k)  ? figureDownTo(k, kFigureKept) + legendOf(k)
                               : heightOf(k);
    }
    if (const double note = noteUnder(k); note > 0 && need + note <= room_) need += note;
    // Where they cannot stand together on a page so: with nothing else
    // above them on the page, they stay there with the figure drawn smaller
    // (a page of their own would hold it no larger); a heading (or the
    // report's title) goes onto a page of its own with them, the figure
    // drawn smaller there, and so do title lines; a caption stays where it
    // stands, its figure following on the next page (it may be the legend
    // of the figure before it as well).
    const double least =
        isFigure(k) ? need - figureDownTo(k, kFigureKept) + figureDownTo(k, kFigureLeast) : need;
    const ItemKind kind = items_[i].kind;
    const bool heading = kind == ItemKind::Heading || kind == ItemKind::IndexEntry ||
                         kind == ItemKind::ReportTitle || keeps_.titleLines(i);
    if (y_ + need > room_ && y_ + least <= room_ && onlyLeading()) return least;
    if (need > room_ && !heading) return h;
    if (need > room_ && least > room_) return headingWithFirstItem(i);
    return need;
}

// A heading with what it leads to longer than a page: it is kept with the
// first item after it at least.
double Paginator::headingWithFirstItem(int i) const {
    const double h = heightOf(i);
    const int k = nextShown(i);
    if (k >= count() || keeps_.opensPage(k)) return h;
    const double next = slicedBlock(k) ? items_[k].rowHeight
                        : isFigure(k)  ? figureDownTo(k, kFigureLeast)
                                       : heightOf(k);
    return h + next <= room_ ? h + next : h;
}

// A new page for item i; a row of a table opens it under the table's head
// again.
void Paginator::newPage(int i) {
    LaidPage carried;
    if (showsNothingYet())
        carried = asMarks(std::move(page_), 0);
    else
        pages_.push_back(std::move(page_));
    page_ = std::move(carried);
    y_ = 0;
    if (rowOfTable(i)) repeatTableHead(i);
}

// The header of row i's table over it, where it leaves room under it for
// the row (or a first row of a block cut into slices): a header that filled
// the page would push every row off its page. Above it the table's caption
// (the rows of one member's table otherwise read like those of the next),
// and above that the headings that name the member or room the table
// belongs to (the caption of a table may be no more than its load case),
// each where they too leave room for the row.
void Paginator::repeatTableHead(int i) {
    const int header = items_[i].tableHeader;
    const double under = slicedBlock(i) ? items_[i].rowHeight : heightOf(i);
    if (heightOf(header) + under > room_) return;
    auto known = captionOf_.find(header);
    if (known == captionOf_.end())
        known = captionOf_.emplace(header, tableCaption(items_, keeps_, header)).first;
    std::vector<int> caption = known->second;
    const std::vector<int>& headings = headingsOf_.at(header);
    auto heightOfAll = [&](const std::vector<int>& list) {
        double h = 0;
        for (int k : list) h += heightOf(k);
        return h;
    };
    if (heightOfAll(headings) + heightOfAll(caption) + heightOf(header) + under <= room_)
        caption.insert(caption.begin(), headings.begin(), headings.end());
    if (heightOfAll(caption) + heightOf(header) + under <= room_) {
        for (int k : caption) {
            PlacedItem repeated = placedAt(k, y_, heightOf(k));
            repeated.repeatedCaption = true;
            page_.push_back(repeated);
            y_ += heightOf(k);
        }
    }
    page_.push_back(placedAt(header, y_, heightOf(header), true));
    y_ += heightOf(header);
}

// Row i placed first on a page its table continues on: with the label of
// its group.
void Paginator::place(PlacedItem placed) {
    if (items_[placed.item].tableHeader >= 0 && onlyRepeated() && !pages_.empty())
        if (const auto label = groupLabel(items_, placed.item, labelled_)) {
            placed.labelledCell = label->first;
            placed.labelledValue = label->second;
        }
    y_ += placed.height;
    page_.push_back(std::move(placed));
}

// Whole rows of block i onto each page, the first slice where it starts; a
// fresh page takes at least one row, even under a header.
void Paginator::placeSliced(int i) {
    const LayoutItem& it = items_[i];
    double offset = 0;
    while (offset < it.height - 0.01) {
        const double left = it.height - offset;
        double slice = std::floor((room_ - y_) / it.rowHeight) * it.rowHeight;
        if (left <= room_ - y_) slice = left;
        if (onlyRepeated() && slice <= 0) slice = std::min(left, it.rowHeight);
        if (slice <= 0) {
            newPage(i);
            continue;
        }
        page_.push_back(placedAt(i, y_, slice, false, offset));
        y_ += slice;
        offset += slice;
    }
}

// The last page, unless it shows nothing: then what stands on it stays at
// the foot of the page before as marks.
void Paginator::finish() {
    if (!page_.empty() && showsNothingYet() && !pages_.empty()) {
        LaidPage& last = pages_.back();
        const double foot = last.empty() ? 0 : last.back().y + last.back().height;
        for (PlacedItem& p : asMarks(std::move(page_), foot)) last.push_back(std::move(p));
    } else if (!page_.empty()) {
        pages_.push_back(std::move(page_));
    }
}

std::vector<LaidPage> Paginator::run() {
    for (int i = 0; i < count(); ++i) {
        if (i > 0) labelled_.note(items_, i - 1);
        const LayoutItem& it = items_[i];
        if (it.height <= 0 && !page_.empty()) {
            page_.push_back(placedAt(i, y_, 0));
            continue;
        }
        // What shows nothing (the rule under a table, an empty line) opens
        // no page: at the foot of a page it takes the room left there.
        if (showsNothing(it) && !keeps_.opensPage(i) && !page_.empty()) {
            const double h = std::clamp(room_ - y_, 0.0, heightOf(i));
            page_.push_back(placedAt(i, y_, h));
            y_ += h;
            continue;
        }
        // A block taller than a page starts where it stands, cut into slices.
        const bool sliced = slicedBlock(i);
        if (!page_.empty() &&
            ((!sliced && y_ + need(i) > room_) || (keeps_.opensPage(i) && !onlyLeading())))
            newPage(i);
        if (sliced) {
            placeSliced(i);
            continue;
        }
        // On its page a figure takes the room its legend leaves (or its own
        // height, its legend then following on the next page).
        place(placedAt(i, y_, isFigure(i) ? figureHere(i).value_or(heightOf(i)) : heightOf(i)));
    }
    finish();
    return std::move(pages_);
}

}  // namespace

std::vector<LaidPage> paginate(const ReportLayout& layout, double room) {
    return Paginator(layout, room).run();
}

void paintPage(QPainter& p, const ReportLayout& layout, const LaidPage& laid, int pageNo, int pages,
               double pageHeight, int setPage, int setPages) {
    pageFrame(
        p, layout,
        PageNumbers{setPage > 0 ? setPage : pageNo, setPage > 0 ? setPages : pages, pageNo, pages},
        pageHeight);
    for (const PlacedItem& placed : laid) {
        const LayoutItem& item = layout.items()[placed.item];
        if (placed.height <= 0) continue;
        if (item.kind == ItemKind::Block && placed.height < item.height) {
            // A slice of a block taller than a page: its rows from
            // `offset`, and no text of the rows of other pages.
            layout.paintSlice(p, item, QPointF(0, kHeaderHeight + placed.y), placed.offset,
                              placed.height);
            continue;
        }
        const double shrunk = placed.height < item.height ? placed.height : 0;
        if (placed.labelledCell >= 0 && placed.labelledCell < int(item.cells.size())) {
            LayoutItem labelled = item;
            labelled.cells[placed.labelledCell].value = placed.labelledValue;
            layout.paintItem(p, labelled, QPointF(0, kHeaderHeight + placed.y), shrunk);
            continue;
        }
        layout.paintItem(p, item, QPointF(0, kHeaderHeight + placed.y), shrunk);
    }
}

namespace {

// An entry of the contents: a report or one of its headings, `depth` deep
// under its report, and the pages (through the set) it starts on: more than
// one where the report names a part twice under one heading (the rebar
// results of the bottom slab: its rooms' figures, then its summary plans).
struct ContentsLine {
    QString text;
    int depth = 0;
    std::vector<int> pages;
};

constexpr double kContentsLine = 17;  // layout units a line of the contents takes
constexpr double kContentsTitle = 40;

// The lines of the contents a page of `pageHeight` layout units holds.
int contentsLinesPerPage(double pageHeight) {
    return std::max(
        1, int((pageHeight - kHeaderHeight - kFooterHeight - kContentsTitle) / kContentsLine));
}

// Draws the contents, `perPage` lines a page, each page after the one
// before; the caller has the painter on the first of them.
void paintContents(QPainter& p, QPagedPaintDevice& device, const std::vector<ContentsLine>& lines,
                   double scale, double pageHeight, int pages) {
    const int perPage = contentsLinesPerPage(pageHeight);
    const QFont frame = frameFont();
    for (int page = 0; page < pages; ++page) {
        if (page > 0) device.newPage();
        p.resetTransform();
        p.scale(scale, scale);
        p.setFont(frame);
        p.setPen(QPen(QColor(170, 170, 170), 0));
        p.drawLine(QPointF(0, kHeaderHeight - 8), QPointF(kPageLayoutWidth, kHeaderHeight - 8));
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRectF(0, pageHeight - kFooterHeight + 4, kPageLayoutWidth, kFooterHeight - 4),
                   Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("- 目次 %1 / %2 -").arg(page + 1).arg(pages));
        QFont title = ReportLayout::font(ItemKind::ReportTitle);
        p.setFont(title);
        p.setPen(Qt::black);
        p.drawText(QPointF(4, kHeaderHeight + QFontMetricsF(title).ascent()),
                   QStringLiteral("目次"));
        double y = kHeaderHeight + kContentsTitle;
        const int last = std::min(int(lines.size()), (page + 1) * perPage);
        for (int k = page * perPage; k < last; ++k, y += kContentsLine) {
            const ContentsLine& line = lines[k];
            QFont f = line.depth == 0 ? ReportLayout::font(ItemKind::IndexEntry)
                                      : ReportLayout::font(ItemKind::Text);
            p.setFont(f);
            p.setPen(line.depth == 0 ? Qt::black : QColor(40, 40, 40));
            const QFontMetricsF fm(f);
            QStringList numbers;
            for (const int n : line.pages) numbers << QString::number(n);
            const QString number = numbers.join(QStringLiteral(", "));
            const double numberWidth = fm.horizontalAdvance(number);
            const double base = y + fm.ascent();
            const double left = 4 + 18.0 * line.depth;
            const double room = kPageLayoutWidth - left - 60;
            drawTextWithin(p, QPointF(left, base), line.text, room);
            // Dots lead from the entry to its page number.
            const double from = left + std::min(room, fm.horizontalAdvance(line.text)) + 6;
            const double to = kPageLayoutWidth - 4 - numberWidth - 6;
            p.setPen(QPen(QColor(170, 170, 170), 0, Qt::DotLine));
            if (to > from) p.drawLine(QPointF(from, base - 2), QPointF(to, base - 2));
            p.setPen(Qt::black);
            p.drawText(QPointF(kPageLayoutWidth - 4 - numberWidth, base), number);
        }
    }
}

// The bookmarks of report `layout` whose pages `pages` start at page `first`
// of the file (counted from 0), with its tree of index entries and headings,
// each at the page and height of its first showing; the contents lines of
// the report and of what a checker looks for in it, numbered through the set
// from `firstNumber`: its headings down to the third level under the report
// (the limit state, the member, the state and member of each table), without
// the heading that repeats the report's title, a heading without text, or a
// second line for a heading named again under the same heading (its page is
// added to the first).
PdfBookmark reportBookmarks(const ReportLayout& layout, const std::vector<LaidPage>& pages,
                            int first, int firstNumber, double pointsPerUnit, double topMargin,
                            std::vector<ContentsLine>& contents) {
    const PdtDocument& doc = layout.document();
    // The page and height each document element first stands at.
    std::map<int, std::pair<int, double>> placeOf;
    for (int k = 0; k < int(pages.size()); ++k)
        for (const PlacedItem& placed : pages[k]) {
            if (placed.repeatedHeader || placed.repeatedCaption) continue;
            const int element = layout.items()[placed.item].element;
            if (element >= 0) placeOf.emplace(element, std::make_pair(k, placed.y));
        }
    PdfBookmark report;
    report.title = reportLabel(doc);
    report.page = first;
    report.top = topMargin;
    contents.push_back({qs(report.title), 0, {firstNumber}});
    constexpr int kContentsDepth = 3;
    // `parent`: the contents line the nodes' lines go under; `depth`: the
    // depth of those lines.
    std::function<void(const std::vector<OutlineNode>&, std::vector<PdfBookmark>&, int, int)> walk =
        [&](const std::vector<OutlineNode>& nodes, std::vector<PdfBookmark>& into, int parent,
            int depth) {
            for (const OutlineNode& n : nodes) {
                PdfBookmark mark;
                mark.title = plainText(qs(n.text)).toStdString();
                const auto at = placeOf.find(n.element);
                const int page = at == placeOf.end() ? 0 : at->second.first;
                mark.page = first + page;
                mark.top =
                    topMargin +
                    (at == placeOf.end() ? 0 : (kHeaderHeight + at->second.second) * pointsPerUnit);
                const QString text = qs(mark.title).trimmed();
                int line = parent, childDepth = depth + 1;
                if (text.isEmpty() || (n.level == 0 && text == qs(doc.title).trimmed())) {
                    // Nothing a line would add: what it heads goes under its parent.
                    childDepth = depth;
                } else if (depth <= kContentsDepth) {
                    line = -1;
                    for (int k = parent + 1; k < int(contents.size()); ++k)
                        if (contents[k].depth == depth && contents[k].text == text) line = k;
                    const int number = firstNumber + page;
                    if (line < 0) {
                        contents.push_back({text, depth, {number}});
                        line = int(contents.size()) - 1;
                    } else if (contents[line].pages.back() != number) {
                        contents[line].pages.push_back(number);
                    }
                }
                walk(n.children, mark.children, line, childDepth);
                into.push_back(std::move(mark));
            }
        };
    walk(outlineOf(doc), report.children, int(contents.size()) - 1, 1);
    return report;
}

// Report `file` laid out for the page, figures taking up to `room`; one
// that cannot be read at all (a folder, too large, gone) is a page that
// says so.
ReportLayout layoutOf(const fs::path& file, const fs::path& figureFolder,
                      const TemplateSet* templates, double room) {
    PdtDocument doc;
    try {
        doc = readPdt(file);
    } catch (const RuntimeError& e) {
        doc = PdtDocument{};
        doc.path = file;
        doc.problems.push_back(e.what());
    }
    return ReportLayout(std::move(doc), figureFolder, kPageLayoutWidth, templates, room);
}

}  // namespace

PagesSummary paintReports(const std::vector<fs::path>& reports, const fs::path& figureFolder,
                          QPagedPaintDevice& device, const TemplateSet* templates,
                          bool withContents) {
    PagesSummary summary;
    QPainter p(&device);
    if (!p.isActive()) throw RuntimeError(ErrorKind::FileError, "印刷先を開けません");
    // The painter works in the printable area of the page, in device pixels.
    const QRect page(0, 0, device.width(), device.height());
    const double scale = page.width() / kPageLayoutWidth;
    const double pageHeight = page.height() / scale;  // in layout units
    const double room = pageHeight - kHeaderHeight - kFooterHeight;
    // Layout units in points of the page, and the page's top margin.
    const QRectF paintRect = device.pageLayout().paintRectPoints();
    const double pointsPerUnit = paintRect.width() / kPageLayoutWidth;
    // Every page carries the number of pages of the set, so the whole set is
    // put on pages before its first page is drawn: each report is read and
    // laid out once, and the pages drawn are the pages counted.
    struct LaidReport {
        ReportLayout layout;
        std::vector<LaidPage> pages;
    };
    std::vector<LaidReport> set;
    set.reserve(reports.size());
    int setPages = 0;
    for (const fs::path& file : reports) {
        ReportLayout layout = layoutOf(file, figureFolder, templates, room);
        std::vector<LaidPage> pages = paginate(layout, room);
        setPages += int(pages.size());
        set.push_back({std::move(layout), std::move(pages)});
    }
    std::vector<ContentsLine> contents;
    int painted = 0;
    for (const LaidReport& report : set) {
        const ReportLayout& layout = report.layout;
        const std::vector<LaidPage>& pages = report.pages;
        const fs::path& file = layout.document().path;
        for (const std::string& problem : layout.document().problems)
            summary.problems.push_back(problem);
        for (const LayoutItem& item : layout.items()) {
            if (item.kind == ItemKind::Figure && (item.figureState == FigureState::Missing ||
                                                  item.figureState == FigureState::Unreadable))
                summary.problems.push_back(file.filename().string() + ": 図 " +
                                           item.text.toStdString() + ": " +
                                           item.note.toStdString());
        }
        summary.outline.push_back(reportBookmarks(layout, pages, painted, painted + 1,
                                                  pointsPerUnit, paintRect.top(), contents));
        int pageNo = 0;
        for (const LaidPage& laid : pages) {
            if (painted > 0) device.newPage();
            ++pageNo;
            ++painted;
            p.resetTransform();
            p.scale(scale, scale);
            paintPage(p, layout, laid, pageNo, int(pages.size()), pageHeight, painted, setPages);
        }
        summary.pagesPerReport.push_back(int(pages.size()));
    }
    if (withContents && !contents.empty()) {
        const int perPage = contentsLinesPerPage(pageHeight);
        summary.contentsPages = (int(contents.size()) + perPage - 1) / perPage;
        if (painted > 0) device.newPage();
        paintContents(p, device, contents, scale, pageHeight, summary.contentsPages);
    }
    p.end();
    return summary;
}

PagesSummary exportPdf(const std::vector<fs::path>& reports, const fs::path& figureFolder,
                       const fs::path& pdfFile, const TemplateSet* templates) {
    QSaveFile out(QString::fromStdString(pdfFile.string()));
    if (!out.open(QIODevice::WriteOnly))
        throw RuntimeError(ErrorKind::FileError, pdfFile.string() + ": 書き込めません (" +
                                                     out.errorString().toStdString() + ")");
    PagesSummary summary;
    QByteArray drawn;
    {
        QBuffer buffer(&drawn);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 12, 12, 12), QPageLayout::Millimeter));
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("帳票"));
        pdf.setCreator(QStringLiteral("zuv-view"));
        summary = paintReports(reports, figureFolder, pdf, templates, true);
    }
    // The contents, drawn last, go first; the outline and the pages' labels
    // are added, and the text is mapped as the pages show it.
    PdfFinish finish;
    finish.contentsPages = summary.contentsPages;
    finish.outline = summary.outline;
    if (summary.contentsPages > 0) {
        PdfBookmark contents;
        contents.title = "目次";
        contents.page = summary.pages() - summary.contentsPages;
        finish.outline.insert(finish.outline.begin(), contents);
    }
    const QByteArray finished = finishPdf(drawn, finish);
    if (out.write(finished) != finished.size() || !out.commit())
        throw RuntimeError(ErrorKind::FileError, pdfFile.string() + ": 書き込めません (" +
                                                     out.errorString().toStdString() + ")");
    return summary;
}

}  // namespace zuv::ui::viewer
