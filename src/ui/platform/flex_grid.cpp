#include "ui/platform/flex_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QScrollBar>

#include "platform/runtime_error.h"
#include "ui/platform/twips.h"

namespace zuv::ui {

namespace {
// Row height of a new grid: 240 twips, one line of the standard font.
constexpr int kDefaultRowTwips = 240;
// Marks a cell whose alignment was set explicitly.
constexpr int kExplicitAlignmentRole = Qt::UserRole + 1;

// The grid's general alignment: numbers to the right, other texts to the left.
Qt::Alignment generalAlignment(const QString& text) {
    bool number = false;
    QLocale::c().toDouble(text.trimmed(), &number);
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}
// Scrolled by whole rows and columns, a view draws its cells from the start
// of the row or column its scroll bar names (the last one ending at the far
// edge when the bar is at its end). The view places them there only when the
// bar moves: a column resized after that (the widths a form sets after its
// grid got its fixed columns) left the cells drawn from the old place, the
// first scrolled column cut to a few pixels beside the fixed ones until the
// next scroll. Places `header` where `bar` says; true when it moved.
bool alignToScrollBar(QHeaderView* header, const QScrollBar* bar) {
    const int before = header->offset();
    if (bar->maximum() > 0 && bar->value() == bar->maximum())
        header->setOffsetToLastSection();
    else
        header->setOffsetToSectionPosition(bar->value());
    return header->offset() != before;
}
}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);  // Tab leaves the grid, as on the other controls
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);  // a narrow cell clips its text, as the grid did
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(twipsToPx(kDefaultRowTwips));
    horizontalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
}

void FlexGrid::setFixedRows(int n) {
    if (n < 0 || n > 1)
        throw RuntimeError(ErrorKind::InvalidArgument, "a grid has 0 or 1 fixed rows");
    if (n == fixedRows_) return;
    const int total = rows();
    fixedRows_ = n;
    horizontalHeader()->setVisible(n == 1);
    setRows(total < n ? n : total);
}

void FlexGrid::setFixedCols(int n) {
    if (n < 0) throw RuntimeError(ErrorKind::InvalidArgument, "negative count of fixed columns");
    fixedCols_ = n;
    for (int r = 0; r < rowCount(); ++r) applyFixedLook(r);
    // The current cell leaves the columns that became fixed: a key typed
    // goes to the first scrolled column, never into a caption.
    if (currentIndex().isValid() && currentColumn() < n && n < columnCount())
        setCurrentCell(currentRow(), n);
    if (n > 0) verticalHeader()->setSectionsClickable(false);
    updateGeometries();
}

void FlexGrid::makeFrozen() {
    // A second view of the same cells over the strip of the row header,
    // which the grid shows only to keep that strip free: it scrolls with the
    // rows and never sideways.
    frozen_ = new QTableView(this);
    frozen_->setModel(model());
    frozen_->setSelectionModel(selectionModel());
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frozen_->setWordWrap(false);
    frozen_->setTextElideMode(Qt::ElideNone);
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    frozen_->verticalHeader()->hide();
    frozen_->verticalHeader()->setMinimumSectionSize(1);
    frozen_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->horizontalHeader()->setMinimumSectionSize(1);
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->horizontalHeader()->setHighlightSections(false);
    frozen_->horizontalHeader()->setSectionsClickable(false);
    frozen_->viewport()->installEventFilter(this);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        frozen_->setColumnWidth(col, size);
        if (col < fixedCols_) updateGeometries();
    });
    copyFixedSpans();
}

void FlexGrid::copyFixedSpans() {
    frozen_->clearSpans();
    for (int c = 0; c < fixedCols_; ++c)
        for (int r = 0; r < rowCount(); r += std::max(1, rowSpan(r, c)))
            if (rowSpan(r, c) > 1) frozen_->setSpan(r, c, rowSpan(r, c), 1);
}

void FlexGrid::updateGeometries() {
    if (fixedCols_ > 0 || frozen_) {
        // The row header is shown only as wide as the fixed columns, so that
        // the view of them covers it and the scrolled columns start beside it.
        // Only a grid whose columns do not all fit needs it: one that fits
        // cannot scroll its own fixed columns out of sight, and they would
        // show twice, the last column pushed past the right edge.
        int width = 0, total = 0;
        for (int c = 0; c < columnCount(); ++c) {
            if (isColumnHidden(c)) continue;
            if (c < fixedCols_) width += columnWidth(c);
            total += columnWidth(c);
        }
        // The room of the columns beside the vertical scroll bar, whether the
        // strip is shown or not (the frame's inside less the scroll bar).
        const QScrollBar* vbar = verticalScrollBar();
        const int room = contentsRect().width() - (vbar->isVisible() ? vbar->width() : 0);
        const bool strip = width > 0 && total > room;
        if (!placingStrip_) {
            // Showing or hiding the strip lays the view out again, which
            // comes back here: that round keeps what was decided.
            placingStrip_ = true;
            if (verticalHeader()->isHidden() == strip) verticalHeader()->setVisible(strip);
            if (strip) verticalHeader()->setFixedWidth(width);
            placingStrip_ = false;
        }
    }
    QTableWidget::updateGeometries();
    const bool moved = alignToScrollBar(horizontalHeader(), horizontalScrollBar());
    if (alignToScrollBar(verticalHeader(), verticalScrollBar()) || moved) viewport()->update();
    if (fixedCols_ == 0 && !frozen_) return;
    // The fixed columns are never scrolled into the scrolling part.
    QScrollBar* bar = horizontalScrollBar();
    if (fixedCols_ > 0 && bar->maximum() >= fixedCols_) bar->setMinimum(fixedCols_);
    layoutFrozen();
}

void FlexGrid::layoutFrozen() {
    const int width = verticalHeader()->isHidden() ? 0 : verticalHeader()->width();
    if (width > 0 && !frozen_ && isVisible()) makeFrozen();
    if (!frozen_) return;
    frozen_->setVisible(width > 0);
    if (width == 0) return;
    for (int c = 0; c < columnCount(); ++c) {
        frozen_->setColumnHidden(c, c >= fixedCols_);
        if (c < fixedCols_ && frozen_->columnWidth(c) != columnWidth(c))
            frozen_->setColumnWidth(c, columnWidth(c));
    }
    for (int r = 0; r < rowCount(); ++r)
        if (frozen_->rowHeight(r) != rowHeight(r)) frozen_->setRowHeight(r, rowHeight(r));
    const bool header = horizontalHeader()->isVisible();
    frozen_->horizontalHeader()->setVisible(header);
    const int headerHeight = header ? horizontalHeader()->height() : 0;
    if (header) frozen_->horizontalHeader()->setFixedHeight(headerHeight);
    const QRect v = viewport()->geometry();
    frozen_->setGeometry(v.left() - width, v.top() - headerHeight, width,
                         v.height() + headerHeight);
    frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    frozen_->raise();
}

void FlexGrid::showEvent(QShowEvent* event) {
    QTableWidget::showEvent(event);
    // The strip of the fixed columns, kept free while the grid was hidden,
    // gets its view now.
    if (fixedCols_ > 0 && !frozen_) updateGeometries();
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
    // A click on a caption takes the focus to the grid, as a click on a
    // fixed cell does; the current cell stays where it is.
    if (frozen_ && watched == frozen_->viewport()) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease: setFocus(Qt::MouseFocusReason); return true;
            case QEvent::MouseButtonDblClick: emit dblClick(); return true;
            case QEvent::Wheel: QApplication::sendEvent(viewport(), event); return true;
            default: break;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

void FlexGrid::setRows(int rows) {
    if (rows < fixedRows_)
        throw RuntimeError(
            ErrorKind::InvalidArgument,
            "a grid cannot have fewer rows than fixed rows (" + std::to_string(rows) + ")");
    const int old = rowCount();
    setRowCount(rows - fixedRows_);
    for (int r = old; r < rowCount(); ++r) applyFixedLook(r);
    if (!currentIndex().isValid() && rowCount() > 0 && columnCount() > fixedCols_)
        setCurrentCell(0, fixedCols_);
    updateGeometries();
}

void FlexGrid::setCols(int cols) {
    if (cols < 0) throw RuntimeError(ErrorKind::InvalidArgument, "negative column count");
    setColumnCount(cols);
    for (int r = 0; r < rowCount(); ++r) applyFixedLook(r);
    if (!currentIndex().isValid() && rowCount() > 0 && columnCount() > fixedCols_)
        setCurrentCell(0, fixedCols_);
    updateGeometries();
}

void FlexGrid::applyFixedLook(int qtRow) {
    for (int c = 0; c < columnCount(); ++c) {
        QTableWidgetItem* it = item(qtRow, c);
        if (c < fixedCols_) {
            if (!it) {
                it = new QTableWidgetItem;
                setItem(qtRow, c, it);
            }
            it->setFlags(Qt::ItemIsEnabled);
            it->setBackground(palette().button());
        } else if (it) {
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
    }
}

void FlexGrid::checkCell(int row, int col) const {
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                           "grid cell (" + std::to_string(row) + ", " + std::to_string(col) +
                               ") outside " + std::to_string(rows()) + " rows and " +
                               std::to_string(cols()) + " columns");
}

QTableWidgetItem* FlexGrid::cellItem(int row, int col, bool create) {
    checkCell(row, col);
    QTableWidgetItem* it =
        row < fixedRows_ ? horizontalHeaderItem(col) : item(row - fixedRows_, col);
    if (!it && create) {
        it = newCellItem(row, col);
        placeCellItem(row, col, it);
    }
    return it;
}

QTableWidgetItem* FlexGrid::newCellItem(int row, int col) const {
    auto* it = new QTableWidgetItem;
    if (row >= fixedRows_)
        it->setFlags(col < fixedCols_ ? Qt::ItemIsEnabled
                                      : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    return it;
}

void FlexGrid::placeCellItem(int row, int col, QTableWidgetItem* item) {
    if (row < fixedRows_)
        setHorizontalHeaderItem(col, item);
    else
        setItem(row - fixedRows_, col, item);
}

const QTableWidgetItem* FlexGrid::cellItem(int row, int col) const {
    checkCell(row, col);
    return row < fixedRows_ ? horizontalHeaderItem(col) : item(row - fixedRows_, col);
}

QString FlexGrid::textMatrix(int row, int col) const {
    const QTableWidgetItem* it = cellItem(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    // A cell without an item gets one holding its text and alignment before
    // it is placed: every change of a placed item is told to the table and
    // its view, and the pages fill their grids a few hundred cells at once.
    QTableWidgetItem* it = cellItem(row, col, false);
    const bool placed = it != nullptr;
    if (!placed) it = newCellItem(row, col);
    it->setText(text);
    if (row >= fixedRows_ && !it->data(kExplicitAlignmentRole).toBool())
        it->setTextAlignment(generalAlignment(text));
    if (!placed) placeCellItem(row, col, it);
    if (growToText_) {
        const int need = widthForText(col, text);
        if (need > columnWidth(col)) setColumnWidth(col, need);
    }
}

int FlexGrid::widthForText(int col, const QString& text) const {
    checkCell(0, col);
    // The style's margin on either side of a cell's text, and the grid line.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(text) + 2 * margin + 1;
}

QString FlexGrid::textArray(int index) const {
    if (cols() == 0 || index < 0)
        throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                           "grid text index " + std::to_string(index) + " out of range");
    return textMatrix(index / cols(), index % cols());
}

void FlexGrid::setTextArray(int index, const QString& text) {
    if (cols() == 0 || index < 0)
        throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                           "grid text index " + std::to_string(index) + " out of range");
    setTextMatrix(index / cols(), index % cols(), text);
}

int FlexGrid::row() const { return (currentRow() < 0 ? 0 : currentRow()) + fixedRows_; }

int FlexGrid::col() const { return currentColumn() < 0 ? fixedCols_ : currentColumn(); }

void FlexGrid::setCurrent(int row, int col) {
    checkCell(row, col);
    if (row < fixedRows_ || col < fixedCols_)
        throw RuntimeError(ErrorKind::InvalidArgument, "the current cell cannot be a fixed cell (" +
                                                           std::to_string(row) + ", " +
                                                           std::to_string(col) + ")");
    setCurrentCell(row - fixedRows_, col);
}

int FlexGrid::topRow() const { return verticalScrollBar()->value() + fixedRows_; }

void FlexGrid::setTopRow(int row) {
    updateGeometries();
    verticalScrollBar()->setValue(row - fixedRows_);
}

int FlexGrid::leftCol() const { return horizontalScrollBar()->value(); }

void FlexGrid::setLeftCol(int col) {
    updateGeometries();
    horizontalScrollBar()->setValue(col);
}

void FlexGrid::setColWidthTwips(int col, int twips) {
    checkCell(0, col);
    setColumnWidth(col, twipsToPx(twips));
}

int FlexGrid::colWidthTwips(int col) const {
    checkCell(0, col);
    return pxToTwips(columnWidth(col));
}

void FlexGrid::setRowHeightTwips(int row, int twips) {
    checkCell(row, 0);
    if (row < fixedRows_)
        horizontalHeader()->setFixedHeight(twipsToPx(twips));
    else
        setRowHeight(row - fixedRows_, twipsToPx(twips));
}

void FlexGrid::setCellAlignment(int row, int col, Qt::Alignment alignment) {
    QTableWidgetItem* it = cellItem(row, col, true);
    it->setTextAlignment(alignment);
    it->setData(kExplicitAlignmentRole, true);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color) {
    cellItem(row, col, true)->setBackground(color);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color) {
    cellItem(row, col, true)->setForeground(color);
}

QColor FlexGrid::cellBackColor(int row, int col) const {
    const QTableWidgetItem* it = cellItem(row, col);
    if (it && it->background().style() != Qt::NoBrush) return it->background().color();
    return row < fixedRows_ || col < fixedCols_ ? palette().button().color()
                                                : palette().base().color();
}

QColor FlexGrid::cellForeColor(int row, int col) const {
    const QTableWidgetItem* it = cellItem(row, col);
    if (it && it->foreground().style() != Qt::NoBrush) return it->foreground().color();
    return palette().text().color();
}

void FlexGrid::setRedraw(bool on) {
    viewport()->setUpdatesEnabled(on);
    if (on) viewport()->update();
}

void FlexGrid::mergeEqualCells(int col) {
    checkCell(fixedRows_, col);
    for (int r = 0; r < rowCount(); ++r)
        if (rowSpan(r, col) > 1) setSpan(r, col, 1, 1);
    int start = 0;
    for (int r = 1; r <= rowCount(); ++r) {
        const QString first = textMatrix(start + fixedRows_, col);
        if (r < rowCount() && !first.isEmpty() && textMatrix(r + fixedRows_, col) == first)
            continue;
        if (r - start > 1) setSpan(start, col, r - start, 1);
        start = r;
    }
    // The view of the fixed columns shows the same merged cells.
    if (frozen_ && col < fixedCols_) copyFixedSpans();
}

QRect FlexGrid::currentCellRectInParent() const {
    // The whole cell, its grid line included, as the column width counts it.
    const int qtRow = row() - fixedRows_, c = col();
    const QRect r(columnViewportPosition(c), rowViewportPosition(qtRow), columnWidth(c),
                  rowHeight(qtRow));
    QWidget* p = parentWidget();
    if (!p) return r;
    return QRect(viewport()->mapTo(p, r.topLeft()), r.size());
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    int code = -1;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: code = 13; break;
        case Qt::Key_Escape: code = 27; break;
        case Qt::Key_Backspace: code = 8; break;
        default:
            // A typed character. The Delete key types none, though some
            // platforms deliver it with the text DEL (127): it opened the
            // editor holding that character, which a commit read as 0.
            if (!(event->modifiers() &
                  (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                event->key() != Qt::Key_Delete && !event->text().isEmpty() &&
                event->text().at(0).unicode() >= 32 && event->text().at(0).unicode() != 0x7f)
                code = event->text().at(0).unicode();
    }
    if (code < 0) {
        QTableWidget::keyPressEvent(event);  // arrows, paging: move the current cell
        return;
    }
    event->accept();
    emit keyPressed(code);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit dblClick();
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && at.column() < fixedCols_) {
        setFocus(Qt::MouseFocusReason);  // a fixed cell is never the current cell
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    emit gotFocus();
}

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (previous.isValid() && previous != current && previous.row() < rowCount() &&
        previous.column() < columnCount())
        emit leaveCell(previous.row() + fixedRows_, previous.column());
    QTableWidget::currentChanged(current, previous);
}

QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    QModelIndex idx = QTableWidget::moveCursor(action, modifiers);
    if (idx.isValid() && idx.column() < fixedCols_ && fixedCols_ < columnCount())
        idx = model()->index(idx.row(), fixedCols_);
    return idx;
}

}  // namespace zuv::ui
