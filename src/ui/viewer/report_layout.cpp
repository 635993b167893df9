#include "ui/viewer/report_layout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/file_ops.h"
#include "platform/runtime_error.h"
#include "ui/viewer/block_rows.h"
#include "ui/viewer/marked_text.h"
#include "ui/viewer/template_check.h"

namespace zuv::ui::viewer {

namespace fs = std::filesystem;

namespace {

constexpr double kIndent = 16;     // per level of entries and headings
constexpr double kCellUnit = 48;   // field cells are multiples of this width
constexpr double kCodeWidth = 30;  // the field number's part of a cell
constexpr double kCellPadding = 10;
constexpr double kFigureCaption = 18;
constexpr double kPlaceholderHeight = 46;

QString qs(const std::string& s) { return QString::fromStdString(s); }

double lineHeight(const QFont& f) { return std::ceil(QFontMetricsF(f).height()); }

const QColor kIndexColour(20, 60, 140);
const QColor kHeaderBack(232, 236, 242);
const QColor kCodeColour(120, 120, 120);
const QColor kPlaceholderBack(248, 244, 228);

// The largest size a figure's text is drawn in, in layout units: that of
// the blocks' values (their pitch font); and the smallest: on the A4 page
// (0.72 pt a layout unit) a font of 4.7 pt, whose line (ascent and descent)
// stands 6.8 pt high.
constexpr double kFigureTextMax = 14;
constexpr double kFigureTextMin = 6.5;

// A template of lines of text: a sentence that takes no value ("K3-T.pfm",
// "0行.pfm" an empty line), or lines that take no caption, each a field of
// its own across the block ("3行.pfm"). A row of values without captions
// (the cells of a table's row, "完側荷2007.pfm") is none.
bool linesOfText(const PageTemplate& t) {
    if (t.fields.empty()) return true;
    if (!t.texts.empty()) return false;
    std::vector<int> fieldsOfRow(std::size_t(t.rows), 0);
    for (const TemplateField& f : t.fields)
        if (++fieldsOfRow[std::size_t(f.row)] > 1 || f.width < kTemplateColumns / 2) return false;
    return true;
}

}  // namespace

QFont ReportLayout::font(ItemKind kind, int level) {
    QFont f = proportionalFont();
    switch (kind) {
        case ItemKind::ReportTitle:
            f.setPixelSize(18);
            f.setBold(true);
            break;
        case ItemKind::IndexEntry:
            f.setPixelSize(13);
            f.setBold(true);
            break;
        case ItemKind::Heading:
            f.setPixelSize(level == 0 ? 16 : level == 1 ? 14 : level == 2 ? 13 : 12);
            f.setBold(true);
            break;
        case ItemKind::Comment:
            f.setPixelSize(10);
            f.setItalic(true);
            break;
        case ItemKind::FieldRow: f.setPixelSize(9); break;
        case ItemKind::Problem:
            f.setPixelSize(11);
            f.setBold(true);
            break;
        default: f.setPixelSize(11); break;
    }
    return f;
}

QFont ReportLayout::pitchFont(double columnWidth) {
    // Half-width characters of the monospace cut advance half an em: the
    // largest whole pixel size whose advance stays within a column.
    QFont f(QStringLiteral("Noto Sans Mono CJK JP"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(std::max(6, int(std::floor(columnWidth * 2))));
    return f;
}

QFont ReportLayout::valueFont() {
    QFont f(QStringLiteral("Noto Sans Mono CJK JP"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(11);
    return f;
}

ReportLayout::ReportLayout(PdtDocument doc, const fs::path& figureFolder, double width,
                           const TemplateSet* templates, double figureRoom)
    : doc_(std::move(doc)),
      folder_(figureFolder),
      width_(width),
      figureRoom_(figureRoom),
      templates_(templates) {
    // An item for nearly every element: reserved at once, so that the items
    // of a long report are not copied over and over into larger vectors.
    items_.reserve(doc_.elements.size() + doc_.problems.size() + 1);
    LayoutItem title;
    title.kind = ItemKind::ReportTitle;
    title.text = qs(doc_.title);
    title.note = qs(reportSubtitle(doc_));
    title.height =
        lineHeight(font(ItemKind::ReportTitle)) + lineHeight(font(ItemKind::Comment)) + 8;
    add(std::move(title));
    // What could not be read is said right under the title, before anything
    // else of the report, on the screen and on its first printed page.
    for (const std::string& problem : doc_.problems) {
        LayoutItem note;
        note.kind = ItemKind::Problem;
        note.text = qs(problem);
        note.height = lineHeight(font(ItemKind::Problem)) + 4;
        add(std::move(note));
    }

    bool inTable = false;
    std::string lastRowTemplate;
    std::string headerTemplate;                // the header block named by the open "$H"
    int headerItem = -1;                       // its item, once laid out
    std::optional<HeaderValues> headerFields;  // the values of the header block
    // Headings written just before a block: a "$1" block opens a page with them.
    int headingRun = -1;
    auto find = [this](const std::string& name) -> const PageTemplate* {
        return templates_ && !name.empty() ? templates_->find(name) : nullptr;
    };
    for (int i = 0; i < int(doc_.elements.size()); ++i) {
        const Element& e = doc_.elements[i];
        LayoutItem item;
        item.element = i;
        item.level = e.level;
        // A block's template name is met on every row of its table.
        item.text = e.kind == ElementKind::Block ? shared(e.text) : qs(e.text);
        switch (e.kind) {
            case ElementKind::IndexEntry:
            case ElementKind::Heading:
                item.kind =
                    e.kind == ElementKind::IndexEntry ? ItemKind::IndexEntry : ItemKind::Heading;
                item.height = lineHeight(font(item.kind, e.level)) + 6;
                if (headingRun < 0) headingRun = int(items_.size());
                add(std::move(item));
                continue;  // keeps the heading run open
            case ElementKind::TableStart:
                if (inTable) endOpenTable();
                inTable = true;
                lastRowTemplate.clear();
                headerTemplate = e.text;
                headerItem = -1;
                headerFields.reset();
                item.kind = ItemKind::TableStart;
                // A table whose header has a template shows the header block only.
                item.height = find(e.text) ? 0 : lineHeight(font(ItemKind::BlockHeader)) + 4;
                add(std::move(item));
                break;
            case ElementKind::TableEnd:
                inTable = false;
                headerTemplate.clear();
                headerItem = -1;
                headerFields.reset();
                item.kind = ItemKind::TableEnd;
                item.height = 6;
                add(std::move(item));
                break;
            case ElementKind::Block: {
                const int firstItem = int(items_.size());
                const bool headerBlock =
                    inTable && !headerFields && !headerTemplate.empty() && e.text == headerTemplate;
                const PageTemplate* t = find(e.text);
                if (t) {
                    addTemplated(e, i, *t, headerBlock || !headerFields ? nullptr : &*headerFields);
                    const bool isHeader = inTable && headerItem < 0 && !headerTemplate.empty() &&
                                          e.text == headerTemplate;
                    if (isHeader) headerItem = firstItem;
                    for (int k = firstItem; k < int(items_.size()); ++k)
                        items_[k].tableHeader = inTable && !isHeader ? headerItem : -1;
                    items_[firstItem].linesOfText = linesOfText(*t);
                } else {
                    ++untemplatedBlocks_;
                    // Rows of a table show their template only where it changes.
                    if (!inTable || e.text != lastRowTemplate || e.closing) {
                        item.kind = ItemKind::BlockHeader;
                        if (e.text.empty()) item.text = QStringLiteral("(テンプレートなし)");
                        QStringList marks;
                        if (e.pageOpening) marks << QStringLiteral("ページ先頭");
                        if (e.closing) marks << QStringLiteral("表の最終行");
                        item.note = marks.join(QStringLiteral("・"));
                        item.height = lineHeight(font(ItemKind::BlockHeader)) + 4;
                        add(std::move(item));
                    }
                    addFields(e, i);
                }
                lastRowTemplate = e.text;
                if (headerBlock) headerFields = headerValues(e.fields);
                // A "$1" block opens its page at the headings written just
                // before it, or else at its own first line.
                const int opening = headingRun >= 0 ? headingRun : firstItem;
                if (e.pageOpening && opening < int(items_.size()))
                    items_[opening].pageOpening = true;
                if (!e.figure.empty()) addFigure(e.figure, i, true);
                break;
            }
            case ElementKind::Figure: addFigure(e.text, i, false); break;
            case ElementKind::Comment:
                // Row markers of the writers ("#↓データ行(通常)"): shown only
                // where blocks are shown without templates.
                item.kind = ItemKind::Comment;
                item.height = templates_ ? 0 : lineHeight(font(ItemKind::Comment)) + 2;
                item.tableHeader = inTable ? headerItem : -1;
                add(std::move(item));
                break;
            case ElementKind::RLine: break;  // print control of the original viewer
            case ElementKind::Text:
                item.kind = ItemKind::Text;
                item.height = lineHeight(valueFont()) + 2;
                add(std::move(item));
                break;
        }
        headingRun = -1;
    }
}

void ReportLayout::endOpenTable() {
    for (int k = int(items_.size()) - 1; k >= 0; --k) {
        LayoutItem& it = items_[std::size_t(k)];
        if (it.height <= 0 && it.kind == ItemKind::Comment) continue;
        if (it.kind != ItemKind::Block || !it.linesOfText || it.tableHeader < 0) break;
        it.tableHeader = -1;
    }
}

void ReportLayout::addTemplated(const Element& e, int element, const PageTemplate& t,
                                const HeaderValues* header) {
    const double col = columnWidth();
    const QFont f = pitchFont(col);
    const double rowHeight = std::ceil(QFontMetricsF(f).height() * 1.15);
    LayoutItem item;
    item.kind = ItemKind::Block;
    item.element = element;
    item.text = shared(e.text);
    item.rowHeight = rowHeight;
    const std::vector<FieldPlace> places = placeFields(t, e.fields, header);
    const std::string shown = shownRows(t, e, places);
    // The place of each row of the template among the rows shown.
    std::vector<int> at(std::size_t(t.rows) + 1, 0);
    for (int r = 0; r < t.rows; ++r) at[r + 1] = at[r] + (shown[std::size_t(r)] == '1');
    const int rows = at[std::size_t(t.rows)];
    auto isShown = [&](int row) { return shown[std::size_t(row)] == '1'; };
    if (t.frame)
        item.frameRows =
            int16_t(at[std::size_t(t.frameRows > 0 ? std::min(t.frameRows, t.rows) : t.rows)]);
    auto known = captionsOf_.find({&t, shown});
    if (known == captionsOf_.end()) {
        auto list = std::make_shared<std::vector<CaptionText>>();
        for (const TemplateText& tx : t.texts)
            if (isShown(tx.row))
                list->push_back(
                    {qs(tx.text), tx.column * col, at[std::size_t(tx.row)] * rowHeight});
        known = captionsOf_.emplace(std::make_pair(&t, shown), CaptionList(std::move(list))).first;
    }
    item.captions = known->second;
    // Fields in the order of the report, a code written twice taking its
    // places in turn; one the template has no place for goes into a row of
    // numbered cells under the block, so nothing is lost or drawn over
    // another (a repeat of a value already shown in the header of its
    // table is not shown twice).
    std::vector<const Field*> unplaced;
    for (const FieldPlace& p : places) {
        const Field& fd = *p.field;
        const TemplateField* tf = p.place;
        if (!tf) {
            if (!p.shownAlready) unplaced.push_back(&fd);
            continue;
        }
        if (!isShown(tf->row)) continue;  // a row left out shows nothing
        FieldCell c{shared(fd.code),
                    qs(fd.value),
                    tf->column * col,
                    tf->width * col,
                    at[std::size_t(tf->row)] * rowHeight,
                    tf->align};
        const auto [left, right] = freeColumns(t, *tf);
        c.roomLeft = left * col;
        c.roomRight = right * col;
        item.cells.push_back(c);
    }
    item.cells.shrink_to_fit();
    item.height = rows * rowHeight + (item.frameRows > 0 ? 4 : 0);
    add(std::move(item));
    if (!unplaced.empty()) {
        Element rest;
        rest.kind = ElementKind::Block;
        for (const Field* fd : unplaced) rest.fields.push_back(*fd);
        addFields(rest, element);
    }
}

void ReportLayout::add(LayoutItem&& item) {
    item.y = height_;
    height_ += item.height;
    items_.push_back(std::move(item));
}

QString ReportLayout::shared(const std::string& text) {
    auto it = shared_.find(text);
    if (it == shared_.end()) it = shared_.emplace(text, qs(text)).first;
    return it->second;
}

void ReportLayout::addFields(const Element& e, int element) {
    if (e.fields.empty()) return;
    const QFont vf = valueFont();
    const double rowHeight = lineHeight(vf) + 4;
    const double left = 8;
    LayoutItem row;
    row.kind = ItemKind::FieldRow;
    row.element = element;
    row.height = rowHeight;
    double x = left;
    for (const Field& f : e.fields) {
        FieldCell cell{shared(f.code), qs(f.value), 0, 0};
        const double need = kCodeWidth + markedWidth(cell.value, vf) + kCellPadding;
        cell.width = std::min(width_ - left, std::ceil(need / kCellUnit) * kCellUnit);
        if (x + cell.width > width_ && !row.cells.empty()) {
            row.cells.shrink_to_fit();
            add(LayoutItem(row));
            row.cells.clear();
            x = left;
        }
        cell.x = x;
        x += cell.width;
        row.cells.push_back(cell);
    }
    row.cells.shrink_to_fit();
    add(std::move(row));
}

void ReportLayout::addFigure(const std::string& name, int element, bool ofTemplate) {
    LayoutItem item;
    item.kind = ItemKind::Figure;
    item.element = element;
    item.text = qs(name);
    // A figure lies in the work folder (or a template's in the template
    // folder) under a plain file name: a name that reaches into another
    // folder is no figure of this report, and nothing is read from there.
    if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") {
        item.figureState = FigureState::Unreadable;
        item.note = QStringLiteral("図を読めません: 図の名前にフォルダが含まれています");
        item.height = kPlaceholderHeight;
        add(std::move(item));
        return;
    }
    // A figure named again (a report may name one figure on every page) is
    // the one read before: each file is looked for and read once a report,
    // not once a reference.
    const auto known = figures_.find({name, ofTemplate});
    if (known != figures_.end()) {
        LayoutItem again = known->second;
        again.element = element;
        add(std::move(again));
        return;
    }
    auto file = findCaseInsensitive(folder_, name);
    if (!file && ofTemplate && templates_ && !templates_->folder().empty())
        file = findCaseInsensitive(templates_->folder(), name);
    if (!file) {
        item.figureState = ofTemplate ? FigureState::TemplateFixed : FigureState::Missing;
        item.note =
            ofTemplate
                ? QStringLiteral("帳票テンプレートの定型図（このビューアには含まれていません）")
                : QStringLiteral("図ファイルが作業フォルダにありません");
        item.height = kPlaceholderHeight;
        figures_.emplace(std::make_pair(name, ofTemplate), item);
        add(std::move(item));
        return;
    }
    try {
        auto fig = std::make_shared<PzkFigure>(readPzk(*file));
        const QRectF b = figureBounds(*fig);
        const double w = width_ - 20;
        item.note = qs(figureCaption(*fig));
        const double frame = (item.note.isEmpty() ? 0 : kFigureCaption) + 8;
        item.height = std::min(figureRoom_, w * b.height() / b.width() + frame);
        // A figure drawn for a turned page takes the height it needs turned
        // upright, where it is drawn larger so than as it was drawn in the
        // room that takes.
        if (drawnForTurnedPage(*fig)) {
            const double turned = std::min(figureRoom_, w * b.width() / b.height() + frame);
            const double asDrawn = std::min(w / b.width(), (item.height - frame) / b.height());
            const double upright = std::min(w / b.height(), (turned - frame) / b.width());
            if (upright > asDrawn) item.height = turned;
        }
        item.figure = std::move(fig);
        item.figureState = FigureState::Drawn;
    } catch (const RuntimeError& e) {
        item.figureState = FigureState::Unreadable;
        item.note = QStringLiteral("図を読めません: ") + QString::fromUtf8(e.what());
        item.height = kPlaceholderHeight;
    }
    figures_.emplace(std::make_pair(name, ofTemplate), item);
    add(std::move(item));
}

QRectF ReportLayout::figureTarget(const LayoutItem& item, QPointF origin, double h) const {
    const double caption = item.note.isEmpty() ? 0 : kFigureCaption;
    return QRectF(origin.x() + 16, origin.y() + caption + 6, width_ - 32, h - caption - 20);
}

double ReportLayout::leastFigureHeight(const LayoutItem& item) const {
    if (item.kind != ItemKind::Figure || !item.figure || item.height <= 0) return item.height;
    const PzkFigure& figure = *item.figure;
    auto scaleIn = [&](double h) {
        const QSizeF size = figureTarget(item, QPointF(), h).size();
        return size.width() > 0 && size.height() > 0 ? figureScale(figure, size) : 0.0;
    };
    const double full = scaleIn(item.height);
    if (full <= 0) return item.height;
    const double least = leastTextScale(figure, full, full / 4, kFigureTextMax, kFigureTextMin);
    // The figure's scale grows with the height it is drawn in: the least
    // height that draws it at `least` at least.
    double lo = 0, hi = item.height;
    for (int step = 0; step < 30 && hi - lo > 0.25; ++step) {
        const double mid = (lo + hi) / 2;
        (scaleIn(mid) >= least * (1 - 1e-9) ? hi : lo) = mid;
    }
    return hi;
}

int ReportLayout::itemOfElement(int element) const {
    for (int i = 0; i < int(items_.size()); ++i)
        if (items_[i].element == element) return i;
    return -1;
}

void ReportLayout::paintItem(QPainter& p, const LayoutItem& item, QPointF origin,
                             double heightOverride) const {
    const double h = heightOverride > 0 ? heightOverride : item.height;
    if (h <= 0) return;  // a table start shown by its header block
    const QRectF box(origin, QSizeF(width_, h));
    p.save();
    switch (item.kind) {
        case ItemKind::ReportTitle: {
            const QFont tf = font(ItemKind::ReportTitle);
            p.setFont(tf);
            p.setPen(Qt::black);
            // A title line longer than the width is condensed into it rather
            // than cut at the page's edge.
            drawTextWithin(p, QPointF(origin.x() + 4, origin.y() + QFontMetricsF(tf).ascent() + 2),
                           item.text, width_ - 8);
            const QFont nf = font(ItemKind::Comment);
            p.setFont(nf);
            p.setPen(kCodeColour);
            drawTextWithin(p,
                           QPointF(origin.x() + 4,
                                   origin.y() + lineHeight(tf) + QFontMetricsF(nf).ascent() + 2),
                           item.note, width_ - 8);
            p.setPen(QPen(QColor(160, 160, 160), 0));
            p.drawLine(QPointF(box.left(), box.bottom() - 2),
                       QPointF(box.right(), box.bottom() - 2));
            break;
        }
        case ItemKind::IndexEntry:
        case ItemKind::Heading: {
            const QFont f = font(item.kind, item.level);
            p.setFont(f);
            p.setPen(item.kind == ItemKind::IndexEntry ? kIndexColour : Qt::black);
            const QString text =
                item.kind == ItemKind::IndexEntry ? QStringLiteral("▶ ") + item.text : item.text;
            const double left = 4 + kIndent * item.level;
            drawMarkedWithin(p,
                             QPointF(origin.x() + left, origin.y() + QFontMetricsF(f).ascent() + 3),
                             text, f, width_ - left - 4);
            break;
        }
        case ItemKind::BlockHeader:
        case ItemKind::TableStart: {
            const QFont f = font(ItemKind::BlockHeader);
            p.fillRect(QRectF(origin.x(), origin.y() + 1, width_, h - 2), kHeaderBack);
            QFont bold = f;
            bold.setBold(true);
            p.setFont(bold);
            p.setPen(QColor(40, 40, 40));
            const QString label =
                item.kind == ItemKind::TableStart ? QStringLiteral("表  ") + item.text : item.text;
            const double base = origin.y() + QFontMetricsF(f).ascent() + 2;
            p.drawText(QPointF(origin.x() + 6, base), label);
            if (!item.note.isEmpty()) {
                p.setFont(font(ItemKind::Comment));
                p.setPen(kCodeColour);
                p.drawText(
                    QPointF(origin.x() + 16 + QFontMetricsF(bold).horizontalAdvance(label), base),
                    item.note);
            }
            break;
        }
        case ItemKind::TableEnd:
            p.setPen(QPen(QColor(150, 150, 150), 0));
            p.drawLine(QPointF(box.left(), box.center().y()),
                       QPointF(box.right(), box.center().y()));
            break;
        case ItemKind::FieldRow: {
            const QFont cf = font(ItemKind::FieldRow);
            const QFont vf = valueFont();
            const double base = origin.y() + QFontMetricsF(vf).ascent() + 2;
            for (const FieldCell& c : item.cells) {
                const QRectF cell(origin.x() + c.x, origin.y(), c.width, h);
                p.setPen(QPen(QColor(215, 215, 215), 0));
                p.drawRect(cell.adjusted(0, 0, -1, -1));
                p.setFont(cf);
                p.setPen(kCodeColour);
                p.drawText(QPointF(cell.left() + 3, base), c.code);
                p.setPen(Qt::black);
                p.save();
                p.setClipRect(cell.adjusted(kCodeWidth, 0, -2, 0));
                drawMarkedWithin(p, QPointF(cell.left() + kCodeWidth, base), c.value, vf,
                                 cell.width() - kCodeWidth - 2);
                p.restore();
            }
            break;
        }
        case ItemKind::Block:
            paintBlock(p, item, origin, h, 0, std::numeric_limits<double>::infinity());
            break;
        case ItemKind::Figure: {
            const QFont nf = font(ItemKind::Comment);
            p.setFont(nf);
            if (item.figureState == FigureState::Drawn && item.figure) {
                // The figure's own caption; the file's name is no text of the report.
                const double caption = item.note.isEmpty() ? 0 : kFigureCaption;
                p.setPen(kCodeColour);
                if (caption > 0)
                    drawTextWithin(
                        p, QPointF(origin.x() + 6, origin.y() + QFontMetricsF(nf).ascent() + 2),
                        item.note, width_ - 12);
                const QRectF target = figureTarget(item, origin, h);
                p.setPen(QPen(QColor(225, 225, 225), 0));
                p.drawRect(target.adjusted(-6, -6, 6, 6));
                drawFigure(p, *item.figure, target, kFigureTextMax, kFigureTextMin);
            } else {
                const QRectF area(origin.x() + 10, origin.y() + 4, width_ - 20, h - 8);
                p.fillRect(area, kPlaceholderBack);
                p.setPen(QPen(QColor(190, 170, 110), 0, Qt::DashLine));
                p.drawRect(area);
                p.setPen(QColor(90, 80, 50));
                p.drawText(area.adjusted(8, 2, -8, -2), Qt::AlignVCenter | Qt::AlignLeft,
                           QStringLiteral("図 ") + item.text + QStringLiteral("\n") + item.note);
            }
            break;
        }
        case ItemKind::Comment: {
            const QFont f = font(ItemKind::Comment);
            p.setFont(f);
            p.setPen(kCodeColour);
            p.drawText(QPointF(origin.x() + 8, origin.y() + QFontMetricsF(f).ascent() + 1),
                       QStringLiteral("# ") + item.text);
            break;
        }
        case ItemKind::Problem: {
            const QFont f = font(ItemKind::Problem);
            p.fillRect(QRectF(origin.x(), origin.y() + 1, width_, h - 2), QColor(252, 232, 228));
            p.setFont(f);
            p.setPen(QColor(170, 20, 20));
            drawTextWithin(p, QPointF(origin.x() + 6, origin.y() + QFontMetricsF(f).ascent() + 2),
                           QStringLiteral("読めない部分: ") + item.text, width_ - 12);
            break;
        }
        case ItemKind::Text: {
            const QFont f = valueFont();
            p.setPen(Qt::black);
            drawMarkedWithin(p, QPointF(origin.x() + 4, origin.y() + QFontMetricsF(f).ascent() + 1),
                             item.text, f, width_ - 8);
            break;
        }
    }
    p.restore();
}

void ReportLayout::paintSlice(QPainter& p, const LayoutItem& item, QPointF origin, double offset,
                              double height) const {
    if (height <= 0) return;
    p.save();
    p.setClipRect(QRectF(origin, QSizeF(width_, height)), Qt::IntersectClip);
    paintBlock(p, item, origin - QPointF(0, offset), item.height, offset, offset + height);
    p.restore();
}

void ReportLayout::paintBlock(QPainter& p, const LayoutItem& item, QPointF origin, double h,
                              double from, double to) const {
    const QFont f = pitchFont(columnWidth());
    const QFontMetricsF fm(f);
    const double frameTop = item.frameRows > 0 ? 2 : 0;
    const double top = origin.y() + frameTop;
    const double lift = (item.rowHeight - fm.height()) / 2 + fm.ascent();
    // A row goes with the slice its top lies in.
    auto inSlice = [&](double rowY) { return frameTop + rowY >= from && frameTop + rowY < to; };
    p.save();
    if (item.frameRows > 0) {
        // Around all its rows, or around the heading rows of a table's
        // header block above the row of values it carries.
        const double framed = std::min(h - 2, item.frameRows * item.rowHeight + 2);
        p.setPen(QPen(QColor(120, 120, 120), 0));
        p.drawRect(QRectF(origin.x(), origin.y() + 1, width_ - 1, framed));
    }
    p.setPen(Qt::black);
    for (const CaptionText& c : item.captions)
        if (inSlice(c.y)) drawMarked(p, QPointF(origin.x() + c.x, top + c.y + lift), c.text, f);
    // Each value where valueSpan places it (a value wider than its field
    // in the room of its row, condensed where that is not enough), half a
    // column short of what stands beside it.
    const double gap = columnWidth() / 2;
    for (const FieldCell& c : item.cells) {
        if (!inSlice(c.y)) continue;
        const double w = markedWidth(c.value, f);
        const ValueSpan s = valueSpan(c.x, c.width, c.align, c.roomLeft, c.roomRight, w, gap);
        const QPointF at(origin.x() + s.from, top + c.y + lift);
        if (s.width < w)
            drawMarkedWithin(p, at, c.value, f, s.width);
        else
            drawMarked(p, at, c.value, f);
    }
    p.restore();
}

}  // namespace zuv::ui::viewer
