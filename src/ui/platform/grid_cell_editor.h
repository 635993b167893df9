// The floating cell editor of the grids: a single-line box laid over the
// current cell. The grid displays texts only; a double click or a typed key
// opens the editor (open), the editor's keys move on (keyCode), and the
// edited text reaches the cell when the grid gets the focus back or leaves the
// cell (commit). Enter, Up and Down commit through the grid's focus; Esc
// discards.
//
// The editor box belongs to the grid's parent, so the grid's position plus the
// cell's position inside the grid is the box's position. While the grid
// scrolls (wheel, scroll bars) or its columns and rows change size, the box
// follows its cell and shows only the part of it inside the grid's view
// (none while the cell is out of view); a key typed then brings the cell back
// into view first.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <functional>

#include "ui/platform/flex_grid.h"

namespace zuv::ui {

// Why a visible editor is committed.
enum class CommitCause {
    GridFocus,  // the grid got the focus (after Enter, Up, Down or a click)
    LeaveCell,  // the grid's current cell changed while the editor was open
};

class GridCellEditor : public QObject {
    Q_OBJECT
  public:
    // The text a cell receives from a non-blank editor text, or nothing (an
    // empty optional string, i.e. a null QString) to leave the cell alone.
    using Formatter =
        std::function<QString(int row, int col, const QString& text, CommitCause cause)>;

    // Column to which Enter in the last column wraps on the next row.
    static constexpr int kWrapColumn = 2;
    // Placement over the cell (twips): 35 below the cell's top, 195 high.
    static constexpr int kTopOffsetTwips = 35;
    static constexpr int kHeightTwips = 195;

    // `editor` is the grid's editor box (a sibling of the grid); it is hidden
    // here and given the initial text "-999.999".
    GridCellEditor(FlexGrid* grid, QLineEdit* editor, Formatter formatter,
                   QObject* parent = nullptr);

    FlexGrid* grid() const { return grid_; }
    QLineEdit* editor() const { return editor_; }
    // A cell is being edited exactly while the editor box is shown.
    bool isEditing() const { return !editor_->isHidden(); }

    // Opens the editor over the current cell for the character code that
    // started the edit (32 for a double click), the cell scrolled into view
    // first; nothing when the grid has no cell that is not fixed.
    void open(int keyAscii);
    // The keys of the editor box by key code: 13 Enter, 27 Esc, 38 Up,
    // 40 Down; any other does nothing.
    void keyCode(int code);
    // Writes a visible editor's text into cell (row, col) when it is not
    // blank, then hides the editor.
    void commit(int row, int col, CommitCause cause);

    // True for the texts that never reach a cell: "", " " and "　".
    static bool isBlankText(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void giveGridFocus();
    // Lays an open editor over the current cell again, clipped to the grid's
    // view.
    void place();
    // True when the current cell lies wholly inside the grid's view.
    bool cellInView() const;

    FlexGrid* grid_;
    QLineEdit* editor_;
    Formatter formatter_;
};

}  // namespace zuv::ui
