// A table of text cells with the interface the forms were written against:
// rows and columns counted with the fixed ones, a current cell settable from
// code, one flat text array (index = cols * row + col), per-cell alignment and
// colours, column widths in twips, the first visible row and column, and the
// events double click, typed character, getting the focus and leaving a cell.
//
// Row 0 of a grid with one fixed row is shown as the table's header, so it
// stays in view when the rows scroll. Fixed columns (the row captions) stay in
// view at the left when the columns scroll, as the header does when the rows
// scroll; the current cell never enters them and the editor never opens on
// them. The first visible column (LeftCol) is the first column after them.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QTableWidget>

namespace zuv::ui {

class FlexGrid : public QTableWidget {
    Q_OBJECT
  public:
    explicit FlexGrid(QWidget* parent = nullptr);

    // Shape, counted as the forms count it (fixed rows and columns included).
    void setFixedRows(int n);  // 0, or 1 for a header row
    int fixedRows() const { return fixedRows_; }
    void setFixedCols(int n);
    int fixedCols() const { return fixedCols_; }
    int rows() const { return rowCount() + fixedRows_; }
    // Rows that remain keep their texts; new rows are empty.
    void setRows(int rows);
    int cols() const { return columnCount(); }
    void setCols(int cols);

    // Cells without an alignment of their own show numbers to the right and
    // other texts to the left.
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // The flat text array: cell (row, col) is element cols() * row + col.
    QString textArray(int index) const;
    void setTextArray(int index, const QString& text);

    // The current cell.
    int row() const;
    int col() const;
    void setCurrent(int row, int col);

    // First visible row (below the fixed rows) and first visible column.
    int topRow() const;
    void setTopRow(int row);
    int leftCol() const;
    void setLeftCol(int col);

    void setColWidthTwips(int col, int twips);
    int colWidthTwips(int col) const;
    // With `on`, a column grows as soon as a cell (header included) is given
    // a text wider than the column, so that no text is ever shown cut; it
    // never becomes narrower than set.
    void setColumnsGrowToText(bool on) { growToText_ = on; }
    // The width (px) column `col` needs for `text` in one of its cells.
    int widthForText(int col, const QString& text) const;
    void setRowHeightTwips(int row, int twips);  // row 0 of a header sets the header height

    void setCellAlignment(int row, int col, Qt::Alignment alignment);
    void setCellBackColor(int row, int col, const QColor& color);
    void setCellForeColor(int row, int col, const QColor& color);
    QColor cellBackColor(int row, int col) const;
    QColor cellForeColor(int row, int col) const;

    // Suspends (false) and resumes (true) the drawing while many cells change.
    void setRedraw(bool on);
    // Shows runs of adjacent equal, non-empty texts of column `col` (below the
    // fixed rows) as one merged cell; call again after the texts change.
    void mergeEqualCells(int col);

    // The current cell's rectangle in the coordinates of the grid's parent.
    QRect currentCellRectInParent() const;

  signals:
    void dblClick();
    // A typed character as the forms received it: its character code (13 for
    // Enter, 27 for Esc, 8 for Backspace).
    void keyPressed(int keyAscii);
    void gotFocus();
    // The current cell (row, col) is being left for another one.
    void leaveCell(int row, int col);

  protected:
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

  private:
    QTableWidgetItem* cellItem(int row, int col, bool create);
    const QTableWidgetItem* cellItem(int row, int col) const;
    // The item a cell without one gets, and placing it in the table.
    QTableWidgetItem* newCellItem(int row, int col) const;
    void placeCellItem(int row, int col, QTableWidgetItem* item);
    void checkCell(int row, int col) const;
    void applyFixedLook(int qtRow);
    // Lays the view of the fixed columns over the left strip the grid keeps
    // free for it.
    void layoutFrozen();
    // Makes the view of the fixed columns, the first time the strip is shown
    // on the screen.
    void makeFrozen();
    // Gives the view of the fixed columns the merged cells of the grid's.
    void copyFixedSpans();

    // The fixed columns, drawn by a second view of the same cells that does
    // not scroll sideways; null until the grid is first shown with the strip
    // of its fixed columns (a grid whose columns all fit never needs it, a
    // grid on a page not yet shown does not need it yet, and making one is
    // dear).
    QTableView* frozen_ = nullptr;
    bool placingStrip_ = false;  // the strip of the fixed columns is being shown or hidden

    int fixedRows_ = 0;
    int fixedCols_ = 0;
    bool growToText_ = false;
};

}  // namespace zuv::ui
