#include "ui/platform/grid_cell_editor.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include "ui/platform/twips.h"

namespace zuv::ui {

namespace {

// The grid's view of its scrolling cells in the coordinates in which
// currentCellRectInParent gives the cell.
QRect viewInParent(const FlexGrid& grid) {
    const QWidget* view = grid.viewport();
    QWidget* p = grid.parentWidget();
    return QRect(p ? view->mapTo(p, QPoint(0, 0)) : QPoint(0, 0), view->size());
}

}  // namespace

GridCellEditor::GridCellEditor(FlexGrid* grid, QLineEdit* editor, Formatter formatter,
                               QObject* parent)
    : QObject(parent), grid_(grid), editor_(editor), formatter_(std::move(formatter)) {
    editor_->setText(QStringLiteral("-999.999"));
    editor_->hide();
    editor_->installEventFilter(this);
    connect(grid_, &FlexGrid::dblClick, this, [this] { open(32); });
    connect(grid_, &FlexGrid::keyPressed, this, [this](int key) { open(key); });
    connect(grid_, &FlexGrid::gotFocus, this,
            [this] { commit(grid_->row(), grid_->col(), CommitCause::GridFocus); });
    connect(grid_, &FlexGrid::leaveCell, this,
            [this](int row, int col) { commit(row, col, CommitCause::LeaveCell); });
    // The cell moves under an open editor when the grid scrolls or its
    // columns and rows change size: the editor moves with it.
    const auto follow = [this] {
        if (isEditing()) place();
    };
    connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, follow);
    connect(grid_->verticalHeader(), &QHeaderView::sectionResized, this, follow);
}

bool GridCellEditor::isBlankText(const QString& text) {
    return text.isEmpty() || text == QStringLiteral(" ") || text == QStringLiteral("　");
}

void GridCellEditor::open(int keyAscii) {
    // A grid of fixed rows or columns only (a layer count of 0) has no cell
    // to edit: there is no current cell to read, lay the editor over or
    // commit to.
    if (grid_->rows() <= grid_->fixedRows() || grid_->cols() <= grid_->fixedCols()) return;
    if ((keyAscii >= 0 && keyAscii <= 32) || (keyAscii >= 37 && keyAscii <= 40)) {
        // Control characters, the blank, a double click: edit the cell's text.
        // "%", "&", "'" and "(" (the codes of the arrow keys) do the same:
        // they once kept whatever the editor held from an earlier cell, and
        // a commit then wrote that stale text into this cell.
        editor_->setText(grid_->textMatrix(grid_->row(), grid_->col()));
        editor_->setCursorPosition(editor_->text().size());
    } else {
        editor_->setText(QString(QChar(char16_t(keyAscii))));
        editor_->setCursorPosition(1);
    }
    // A current cell scrolled out of view (the scroll bars, the wheel) is
    // brought back first: the editor lies over the cell it writes into.
    grid_->scrollTo(grid_->currentIndex());
    editor_->show();
    place();
    editor_->raise();
    editor_->setFocus(Qt::OtherFocusReason);
    if (keyAscii == 13) keyCode(13);  // Enter on the grid commits the cell's own text
}

void GridCellEditor::place() {
    const QRect cell = grid_->currentCellRectInParent();
    const QRect box(cell.left(), cell.top() + twipsToPx(kTopOffsetTwips), cell.width(),
                    twipsToPx(kHeightTwips));
    editor_->setGeometry(box);
    // Only the part inside the grid's view is drawn (and takes the mouse):
    // never over the header, the fixed columns, the scroll bars or the
    // controls around the grid. An empty mask would mean no mask at all, so a
    // box wholly out of view gets a mask outside itself: nothing is drawn.
    const QRect view = viewInParent(*grid_);
    const QRect shown = (box & view).translated(-box.topLeft());
    if (shown.size() == box.size())
        editor_->clearMask();
    else if (shown.isEmpty())
        editor_->setMask(QRegion(-1, -1, 1, 1));
    else
        editor_->setMask(QRegion(shown));
}

bool GridCellEditor::cellInView() const {
    const QRect cell = grid_->currentCellRectInParent();
    const QRect view = viewInParent(*grid_);
    return view.contains(cell);
}

void GridCellEditor::giveGridFocus() {
    grid_->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    // Without an active window Qt delivers no focus event: commit as the
    // grid's focus handler would have.
    if (isEditing()) commit(grid_->row(), grid_->col(), CommitCause::GridFocus);
}

void GridCellEditor::keyCode(int code) {
    switch (code) {
        case 13: {
            giveGridFocus();
            const int row = grid_->row(), col = grid_->col();
            if (col < grid_->cols() - 1) {
                grid_->setCurrent(row, col + 1);
            } else {
                // Next row, or back to the first row below the fixed rows after
                // the last; the cell becomes the top-left one in view.
                const int next = row < grid_->rows() - 1 ? row + 1 : grid_->fixedRows();
                const int wrap = kWrapColumn < grid_->cols() ? kWrapColumn : grid_->cols() - 1;
                grid_->setCurrent(next, wrap);
                grid_->setTopRow(next);
                grid_->setLeftCol(wrap);
            }
            break;
        }
        case 27:
            editor_->hide();
            grid_->setFocus(Qt::OtherFocusReason);
            break;
        case 38:
            giveGridFocus();
            if (grid_->row() > grid_->fixedRows())
                grid_->setCurrent(grid_->row() - 1, grid_->col());
            break;
        case 40:
            giveGridFocus();
            if (grid_->row() < grid_->rows() - 1) grid_->setCurrent(grid_->row() + 1, grid_->col());
            break;
        default: break;
    }
}

void GridCellEditor::commit(int row, int col, CommitCause cause) {
    if (!isEditing()) return;
    const QString text = editor_->text();
    if (!isBlankText(text) && row >= 0 && row < grid_->rows() && col >= 0 && col < grid_->cols()) {
        const QString cell = formatter_ ? formatter_(row, col, text, cause) : text;
        if (!cell.isNull()) grid_->setTextMatrix(row, col, cell);
    }
    editor_->hide();
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key typed while the cell is scrolled (partly) out of view brings
        // it back under the editor first: the engineer sees the cell that is
        // edited and written into.
        if (isEditing() && !cellInView()) grid_->scrollTo(grid_->currentIndex());
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: keyCode(13); return true;  // Enter types nothing
            case Qt::Key_Escape: keyCode(27); return true;
            case Qt::Key_Up: keyCode(38); return true;
            case Qt::Key_Down: keyCode(40); return true;
            default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zuv::ui
