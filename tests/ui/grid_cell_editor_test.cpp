#include "ui/platform/grid_cell_editor.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include "platform/runtime_error.h"

namespace zuv::ui {
namespace {

// A grid of 1 fixed row + 4 rows by 1 fixed column + 3 columns with its
// editor box. The formatter marks which path committed, so each test sees
// whether the grid's focus or the change of cell wrote the text.
class GridEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form.resize(400, 300);
        grid = new FlexGrid(&form);
        grid->setGeometry(20, 30, 300, 200);
        grid->setCols(4);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        grid->setRows(5);
        for (int c = 0; c < 4; ++c) grid->setColWidthTwips(c, 900);
        for (int r = 1; r < 5; ++r)
            for (int c = 1; c < 4; ++c) grid->setTextMatrix(r, c, QString("r%1c%2").arg(r).arg(c));
        box = new QLineEdit(&form);
        editor =
            new GridCellEditor(grid, box, [](int, int, const QString& text, CommitCause cause) {
                return (cause == CommitCause::GridFocus ? QStringLiteral("F:")
                                                        : QStringLiteral("L:")) +
                       text;
            });
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        grid->setFocus();
        grid->setCurrent(1, 1);
    }
    void typeInEditor(const QString& text) {
        box->clear();
        QTest::keyClicks(box, text);
    }

    QWidget form;
    FlexGrid* grid = nullptr;
    QLineEdit* box = nullptr;
    GridCellEditor* editor = nullptr;
};

TEST_F(GridEditorTest, DoubleClickOpensOverTheCellWithItsText) {
    grid->setCurrent(2, 3);
    const QRect cell(grid->columnViewportPosition(3), grid->rowViewportPosition(1),
                     grid->columnWidth(3), grid->rowHeight(1));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(editor->isEditing());
    EXPECT_EQ(box->text(), QStringLiteral("r2c3"));
    EXPECT_EQ(box->cursorPosition(), 4);  // caret after the text
    EXPECT_TRUE(box->hasFocus());
    // left = grid left + cell left; top = grid top + cell top + 35 twips
    // (2 px); width = cell width; height 195 twips (13 px).
    const QPoint cellInForm = grid->viewport()->mapTo(&form, cell.topLeft());
    EXPECT_EQ(box->geometry(), QRect(cellInForm.x(), cellInForm.y() + 2, cell.width(), 13));
    EXPECT_EQ(cell.width(), 60);  // 900 twips
}

TEST_F(GridEditorTest, TypedKeyChoosesTheEditorsText) {
    struct Case {
        QString key;
        QString text;
        int caret;
    } cases[] = {
        {"5", "5", 1},     // a character replaces the text
        {" ", "r1c1", 4},  // the blank edits the cell's text
        // Codes 37..40 take the cell's own text too: the editor's leftover
        // text of another cell must never reach this one.
        {"%", "r1c1", 4},
        {"&", "r1c1", 4},
        {"'", "r1c1", 4},
        {"(", "r1c1", 4},
        {"x", "x", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        box->setText("stale text of another cell");
        QTest::keyClicks(grid, c.key);
        ASSERT_TRUE(editor->isEditing());
        EXPECT_EQ(box->text(), c.text);
        EXPECT_EQ(box->cursorPosition(), c.caret);
        QTest::keyClick(box, Qt::Key_Escape);
    }
}

TEST_F(GridEditorTest, ArrowKeyCodesNeverWriteAnotherCellsText) {
    // Edit cell (1,1), then open cell (2,2) with "(" and commit it at once:
    // the cell keeps its own text, not the text edited in (1,1).
    QTest::keyClicks(grid, "9");
    QTest::keyClick(box, Qt::Key_Escape);
    ASSERT_EQ(box->text(), QStringLiteral("9"));
    grid->setCurrent(2, 2);
    QTest::keyClicks(grid, "(");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(grid->textMatrix(2, 2), QStringLiteral("F:r2c2"));
}

TEST_F(GridEditorTest, EnterCommitsThroughTheGridsFocusAndMovesRight) {
    QTest::keyClicks(grid, "7");
    QTest::keyClicks(box, "5");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(editor->isEditing());
    EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("F:75"));
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(grid->col(), 2);
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(GridEditorTest, EnterInTheLastColumnWrapsToColumnTwoOfTheNextRow) {
    struct Case {
        int row, col, nextRow, nextCol;
    } cases[] = {
        {1, 3, 2, 2},
        {3, 3, 4, 2},
        {4, 3, 1, 2},  // after the last row: the first row below the fixed row
        {4, 2, 4, 3},
    };
    for (const auto& c : cases) {
        grid->setCurrent(c.row, c.col);
        QTest::keyClick(grid, Qt::Key_Space);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(grid->row(), c.nextRow) << c.row << "," << c.col;
        EXPECT_EQ(grid->col(), c.nextCol) << c.row << "," << c.col;
        EXPECT_EQ(grid->textMatrix(c.row, c.col).left(2), QStringLiteral("F:"));
    }
}

TEST_F(GridEditorTest, EnterOnTheGridCommitsTheCellsOwnTextAndMovesOn) {
    grid->setCurrent(3, 2);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_FALSE(editor->isEditing());
    EXPECT_EQ(grid->textMatrix(3, 2), QStringLiteral("F:r3c2"));
    EXPECT_EQ(grid->col(), 3);
}

// The Delete key types no character: it opens no editor, whose commit would
// write what it held (the DEL character some platforms deliver with the key,
// which reads as no number) over the cell.
TEST_F(GridEditorTest, TheDeleteKeyOpensNoEditor) {
    grid->setCurrent(2, 2);
    for (const QString& text : {QString(QChar(0x7f)), QString()}) {
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, text);
        QApplication::sendEvent(grid, &del);
        EXPECT_FALSE(editor->isEditing()) << text.size();
    }
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->textMatrix(2, 2), QStringLiteral("F:r2c2"));
    // A character typed next starts an edit with that character alone.
    grid->setCurrent(2, 2);
    QTest::keyClicks(grid, "5");
    EXPECT_EQ(box->text(), QStringLiteral("5"));
}

TEST_F(GridEditorTest, EscDiscardsTheEdit) {
    QTest::keyClicks(grid, "9");
    QTest::keyClicks(box, "99");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(editor->isEditing());
    EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("r1c1"));
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(grid->col(), 1);
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(GridEditorTest, UpAndDownCommitAndMoveWithinTheRows) {
    struct Case {
        int row;
        Qt::Key key;
        int nextRow;
    } cases[] = {
        {2, Qt::Key_Up, 1},
        {1, Qt::Key_Up, 1},  // first row below the fixed row: only commits
        {3, Qt::Key_Down, 4},
        {4, Qt::Key_Down, 4},  // last row: only commits
    };
    for (const auto& c : cases) {
        grid->setCurrent(c.row, 2);
        QTest::keyClicks(grid, "1");
        QTest::keyClick(box, c.key);
        EXPECT_FALSE(editor->isEditing());
        EXPECT_EQ(grid->textMatrix(c.row, 2), QStringLiteral("F:1")) << c.row;
        EXPECT_EQ(grid->row(), c.nextRow) << c.row;
        EXPECT_EQ(grid->col(), 2);
    }
}

TEST_F(GridEditorTest, BlankTextsLeaveTheCellUnchanged) {
    for (const QString& blank : {QString(), QStringLiteral(" "), QStringLiteral("　")}) {
        grid->setCurrent(2, 2);
        QTest::keyClick(grid, Qt::Key_Space);
        box->setText(blank);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_FALSE(editor->isEditing());
        EXPECT_EQ(grid->textMatrix(2, 2), QStringLiteral("r2c2"));
    }
    // Two blanks are not blank: they reach the formatter.
    grid->setCurrent(2, 2);
    QTest::keyClick(grid, Qt::Key_Space);
    box->setText("  ");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(grid->textMatrix(2, 2), QStringLiteral("F:  "));
}

TEST_F(GridEditorTest, LeavingTheCellWhileEditingCommitsIntoTheCellLeft) {
    QTest::keyClicks(grid, "4");
    grid->setCurrent(3, 3);  // the current cell changes under the open editor
    EXPECT_FALSE(editor->isEditing());
    EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("L:4"));
    EXPECT_EQ(grid->textMatrix(3, 3), QStringLiteral("r3c3"));
}

TEST_F(GridEditorTest, FocusElsewhereKeepsTheEditUntilTheGridGetsItBack) {
    QLineEdit other(&form);
    other.show();
    QTest::keyClicks(grid, "6");
    other.setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(editor->isEditing());
    EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("r1c1"));
    grid->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(editor->isEditing());
    EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("F:6"));
}

TEST_F(GridEditorTest, LeftAndRightMoveTheCaretOnly) {
    QTest::keyClick(grid, Qt::Key_Space);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Left);
    EXPECT_EQ(box->cursorPosition(), 2);
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(box->cursorPosition(), 3);
    EXPECT_TRUE(editor->isEditing());
    EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("r1c1"));
    EXPECT_EQ(grid->col(), 1);
}

TEST_F(GridEditorTest, ArrowsOnTheGridMoveWithoutOpeningAndSkipFixedColumns) {
    grid->setCurrent(2, 1);
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(grid->col(), 1);  // column 0 is fixed
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->row(), 3);
    EXPECT_FALSE(editor->isEditing());
}

// Enter from the last column scrolls the new row to the top of the view.
TEST_F(GridEditorTest, EnterWrapScrollsTheNextRowToTheTop) {
    grid->setRows(41);  // 40 rows in a view of about 12
    grid->setCurrent(5, 3);
    EXPECT_EQ(grid->topRow(), 1);
    QTest::keyClick(grid, Qt::Key_Space);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(grid->row(), 6);
    EXPECT_EQ(grid->col(), 2);
    EXPECT_EQ(grid->topRow(), 6);
    // From the last row back to the first row, scrolled back up.
    grid->setCurrent(40, 3);
    QTest::keyClick(grid, Qt::Key_Space);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(grid->topRow(), 1);
}

// A key typed on the grid after its rows or columns were scrolled away from
// the current cell (the scroll bars, the wheel) brings that cell back into
// view and opens the editor over it. The editor opened where the cell lay
// outside the view, over the header and the controls above the grid, while
// the typed value went into a cell the engineer could not see.
TEST_F(GridEditorTest, TypingOnACellScrolledOutOfViewBringsItBackUnderTheEditor) {
    struct Case {
        const char* what;
        int row, col;  // the current cell
        bool rows;     // scrolled down the rows, else across the columns
    };
    const Case cases[] = {
        {"rows scrolled down past the cell", 3, 2, true},
        {"columns scrolled past the cell", 2, 1, false},
    };
    grid->setRows(41);  // 40 rows in a view of about 12
    grid->setCols(12);  // 11 columns of 60 px in a view of about 300 px
    for (int c = 4; c < 12; ++c) grid->setColWidthTwips(c, 900);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid->setFocus();
        grid->setCurrent(c.row, c.col);
        QApplication::processEvents();
        if (c.rows)
            grid->verticalScrollBar()->setValue(20);
        else
            grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        QApplication::processEvents();
        QTest::keyClick(grid, Qt::Key_7);
        ASSERT_TRUE(editor->isEditing());
        const QRect cell(grid->columnViewportPosition(c.col), grid->rowViewportPosition(c.row - 1),
                         grid->columnWidth(c.col), grid->rowHeight(c.row - 1));
        EXPECT_TRUE(grid->viewport()->rect().contains(cell));
        const QPoint cellInForm = grid->viewport()->mapTo(&form, cell.topLeft());
        EXPECT_EQ(box->geometry(), QRect(cellInForm.x(), cellInForm.y() + 2, cell.width(), 13));
        QTest::keyClick(box, Qt::Key_Escape);
    }
}

// The part of the editor box that is drawn, in the form's coordinates: its
// geometry cut by its mask, if it has one.
QRect paintedRect(const QLineEdit& box) {
    const QRect g = box.geometry();
    if (box.mask().isEmpty()) return g;
    return box.mask().boundingRect().translated(g.topLeft()) & g;
}

// Clicks the down (vertical) or right (horizontal) arrow of a scroll bar once.
void clickScrollArrow(QScrollBar* bar) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    const QRect arrow =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
}

// Turns the mouse wheel over the grid's cells by `notches` towards the end of
// the rows, one notch at a time.
void turnWheel(FlexGrid* grid, int notches) {
    const QPointF at(10, 10);
    const QPoint delta(0, -120);
    for (int i = 0; i < notches; ++i) {
        QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), delta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &wheel);
    }
}

// The grid scrolled by the wheel while the editor is open: the editor moves
// with its cell, and Enter writes into the cell it is drawn over. The editor
// stayed where it was opened, drawn over another cell, while Enter wrote into
// the cell it was opened on. (A click on a scroll bar gives the grid the
// focus, which commits the edit before anything scrolls.)
TEST_F(GridEditorTest, TheEditorFollowsItsCellWhenTheGridScrolls) {
    struct Case {
        const char* what;
        int row, col;   // the cell edited
        int rowsDown;   // vertical scroll
        int colsRight;  // horizontal scroll
        bool wheel;     // the wheel, else the scroll bar arrows
    };
    // One notch of the wheel scrolls 3 rows (the platform's default); an
    // arrow click one row or column.
    const Case cases[] = {
        {"wheel down, one notch", 6, 2, 3, 0, true},
        {"wheel down, two notches", 8, 3, 6, 0, true},
        {"down arrow of the scroll bar", 4, 3, 1, 0, false},
        {"right arrow of the scroll bar", 3, 4, 0, 1, false},
    };
    grid->setRows(41);  // 40 rows in a view of about 12
    grid->setCols(12);  // 11 columns of 60 px in a view of about 300 px
    for (int c = 4; c < 12; ++c) grid->setColWidthTwips(c, 900);
    for (int r = 1; r < 41; ++r)
        for (int c = 1; c < 12; ++c) grid->setTextMatrix(r, c, QString("r%1c%2").arg(r).arg(c));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid->setFocus();
        grid->setTopRow(1);
        grid->setLeftCol(1);
        grid->setCurrent(c.row, c.col);
        QApplication::processEvents();
        QTest::keyClick(grid, Qt::Key_7);
        ASSERT_TRUE(editor->isEditing());
        const QRect before = box->geometry();
        if (c.wheel) {
            turnWheel(grid, c.rowsDown / 3);
        } else {
            for (int i = 0; i < c.rowsDown; ++i) clickScrollArrow(grid->verticalScrollBar());
            for (int i = 0; i < c.colsRight; ++i) clickScrollArrow(grid->horizontalScrollBar());
        }
        QApplication::processEvents();
        if (!c.wheel) {
            // Committed into the cell the editor was drawn over when clicked.
            EXPECT_FALSE(editor->isEditing());
            EXPECT_EQ(grid->textMatrix(c.row, c.col), QStringLiteral("F:7"));
            continue;
        }
        ASSERT_EQ(grid->topRow(), 1 + c.rowsDown);
        ASSERT_EQ(grid->leftCol(), 1 + c.colsRight);
        ASSERT_TRUE(editor->isEditing());
        // The cell moved up by its rows or left by its columns (60 px each),
        // and so did the editor: 2 px below the cell's top, as wide as the
        // cell, 13 px high.
        const QRect cell(grid->columnViewportPosition(c.col), grid->rowViewportPosition(c.row - 1),
                         grid->columnWidth(c.col), grid->rowHeight(c.row - 1));
        ASSERT_TRUE(grid->viewport()->rect().contains(cell));
        const QPoint cellInForm = grid->viewport()->mapTo(&form, cell.topLeft());
        EXPECT_EQ(paintedRect(*box), QRect(cellInForm.x(), cellInForm.y() + 2, cell.width(), 13));
        EXPECT_EQ(paintedRect(*box).topLeft(),
                  before.topLeft() - QPoint(60 * c.colsRight, grid->rowHeight(0) * c.rowsDown));
        // The cell under the middle of the drawn editor receives the value;
        // the cell now where the editor was opened keeps its text.
        const QPoint middle = grid->viewport()->mapFrom(&form, paintedRect(*box).center());
        const QModelIndex under = grid->indexAt(middle);
        ASSERT_EQ(under.row(), c.row - 1);
        ASSERT_EQ(under.column(), c.col);
        const QModelIndex wasUnder =
            grid->indexAt(grid->viewport()->mapFrom(&form, before.center()));
        ASSERT_TRUE(wasUnder.isValid());
        const int otherRow = wasUnder.row() + 1, otherCol = wasUnder.column();
        ASSERT_EQ(otherRow, c.row + c.rowsDown);
        ASSERT_EQ(otherCol, c.col + c.colsRight);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(grid->textMatrix(c.row, c.col), QStringLiteral("F:7"));
        EXPECT_EQ(grid->textMatrix(otherRow, otherCol),
                  QString("r%1c%2").arg(otherRow).arg(otherCol));
    }
}

// Scrolled until the edited cell is out of view, the editor is drawn nowhere
// (not over the header, the fixed column or another cell); partly out of view,
// only over the cell's visible part. A key typed then brings the cell back
// into view under the editor, and Enter writes into it.
TEST_F(GridEditorTest, TheEditorIsDrawnOnlyWhereItsCellIsInView) {
    grid->setRows(41);
    for (int r = 1; r < 41; ++r) grid->setRowHeightTwips(r, 300);  // 20 px
    QApplication::processEvents();
    ASSERT_EQ(grid->rowHeight(0), 20);
    // A view that ends half way down a row.
    grid->resize(grid->width(), grid->height() + 10 - grid->viewport()->height() % 20);
    QApplication::processEvents();
    ASSERT_EQ(grid->viewport()->height() % 20, 10);
    const int fullRows = grid->viewport()->height() / 20;
    const QRect view(grid->viewport()->mapTo(&form, QPoint(0, 0)), grid->viewport()->size());

    // The last row wholly in view, moved one row down by the up arrow: its
    // upper 10 px stay in view, so the editor (2..15 px of the row) shows
    // its upper 8 px only.
    grid->setTopRow(5);
    const int row = 5 + fullRows - 1;
    grid->setCurrent(row, 2);
    QApplication::processEvents();
    QTest::keyClick(grid, Qt::Key_7);
    ASSERT_TRUE(editor->isEditing());
    ASSERT_EQ(grid->topRow(), 5);
    const QRect whole = box->geometry();
    grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QApplication::processEvents();
    ASSERT_EQ(grid->topRow(), 4);
    EXPECT_TRUE(editor->isEditing());
    EXPECT_EQ(paintedRect(*box), QRect(whole.left(), whole.top() + 20, whole.width(), 8));
    EXPECT_EQ(paintedRect(*box).bottom(), view.bottom());

    // Scrolled down until the row is above the view: drawn nowhere, still
    // open with the focus.
    turnWheel(grid, 4);  // 12 rows
    QApplication::processEvents();
    ASSERT_GT(grid->topRow(), row);
    EXPECT_TRUE(editor->isEditing());
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(paintedRect(*box).isEmpty());

    // A typed key brings the cell back wholly under the editor and goes in.
    QTest::keyClicks(box, "5");
    const QRect cell(grid->columnViewportPosition(2), grid->rowViewportPosition(row - 1),
                     grid->columnWidth(2), grid->rowHeight(row - 1));
    ASSERT_TRUE(grid->viewport()->rect().contains(cell));
    const QPoint cellInForm = grid->viewport()->mapTo(&form, cell.topLeft());
    EXPECT_EQ(paintedRect(*box), QRect(cellInForm.x(), cellInForm.y() + 2, cell.width(), 13));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(grid->textMatrix(row, 2), QStringLiteral("F:75"));
}

TEST(FlexGrid, FlatTextArrayAndRowsKeepTheirTexts) {
    FlexGrid g;
    g.setCols(12);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setRows(4);
    g.setTextMatrix(0, 1, "分割幅H");
    g.setTextMatrix(3, 2, "35.46");
    // faIndex = cols * row + col
    EXPECT_EQ(g.textArray(12 * 3 + 2), QStringLiteral("35.46"));
    EXPECT_EQ(g.textArray(1), QStringLiteral("分割幅H"));
    g.setTextArray(12 * 2 + 11, "x");
    EXPECT_EQ(g.textMatrix(2, 11), QStringLiteral("x"));
    g.setRows(6);
    EXPECT_EQ(g.textMatrix(3, 2), QStringLiteral("35.46"));
    EXPECT_EQ(g.textMatrix(5, 2), QString());
    g.setRows(3);
    EXPECT_THROW(g.textMatrix(3, 2), RuntimeError);
    g.setRows(4);
    EXPECT_EQ(g.textMatrix(3, 2), QString());  // a row cut off lost its content
    EXPECT_THROW(g.setTextArray(12 * 4, "y"), RuntimeError);
    EXPECT_THROW(g.setCurrent(0, 1), RuntimeError);  // fixed row
    EXPECT_THROW(g.setCurrent(1, 0), RuntimeError);  // fixed column
}

TEST(FlexGrid, NumbersAlignRightUnlessACellIsAlignedItself) {
    FlexGrid g;
    g.setCols(3);
    g.setFixedRows(1);
    g.setRows(3);
    const auto align = [&](int r, int c) {
        return Qt::Alignment(g.item(r - 1, c)->textAlignment()) & Qt::AlignHorizontal_Mask;
    };
    g.setTextMatrix(1, 0, "35.46");
    g.setTextMatrix(1, 1, "-1E-05");
    g.setTextMatrix(1, 2, "引張側");
    EXPECT_EQ(align(1, 0), Qt::AlignRight);
    EXPECT_EQ(align(1, 1), Qt::AlignRight);
    EXPECT_EQ(align(1, 2), Qt::AlignLeft);
    g.setCellAlignment(2, 0, Qt::AlignHCenter);
    g.setTextMatrix(2, 0, "12");
    EXPECT_EQ(align(2, 0), Qt::AlignHCenter);
}

// A cell filled for the first time is told to the table once, holding its
// text and alignment by then (the pages fill a few hundred cells at start-up,
// and every change of a cell in the table is told to it and to its view);
// its item can be selected, a fixed column's cannot; a head cell holds its
// text; a cell filled again is told again.
TEST(FlexGrid, ACellFilledTheFirstTimeIsToldToTheTableOnceWithItsText) {
    FlexGrid g;
    g.setCols(3);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setRows(3);
    std::vector<std::pair<QString, int>> told;  // the text and alignment told
    QObject::connect(g.model(), &QAbstractItemModel::dataChanged, [&](const QModelIndex& i) {
        told.emplace_back(i.data().toString(), i.data(Qt::TextAlignmentRole).toInt());
    });
    g.setTextMatrix(1, 2, "35.46");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, QStringLiteral("35.46"));
    EXPECT_EQ(told[0].second & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(g.item(0, 2)->flags(), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    g.setTextMatrix(2, 1, "引張側");
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].first, QStringLiteral("引張側"));
    EXPECT_EQ(told[1].second & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    g.setTextMatrix(2, 0, "2");
    EXPECT_EQ(g.item(1, 0)->text(), QStringLiteral("2"));
    EXPECT_EQ(g.item(1, 0)->flags(), Qt::ItemFlags(Qt::ItemIsEnabled));
    g.setTextMatrix(0, 1, "分割幅H");
    EXPECT_EQ(g.horizontalHeaderItem(1)->text(), QStringLiteral("分割幅H"));
    g.setTextMatrix(1, 2, "36");
    EXPECT_GE(told.size(), 3u);
    EXPECT_EQ(told.back().first, QStringLiteral("36"));
}

TEST(FlexGrid, MergesRunsOfEqualTextsInAColumn) {
    FlexGrid g;
    g.setCols(3);
    g.setFixedRows(1);
    g.setRows(8);
    // Column 0, rows 1..7: A A A B "" "" B
    const char* texts[] = {"A", "A", "A", "B", "", "", "B"};
    for (int r = 1; r <= 7; ++r) g.setTextMatrix(r, 0, texts[r - 1]);
    g.mergeEqualCells(0);
    // Qt rows are grid rows - 1 (row 0 is the header).
    EXPECT_EQ(g.rowSpan(0, 0), 3);  // A A A
    EXPECT_EQ(g.rowSpan(3, 0), 1);  // B alone
    EXPECT_EQ(g.rowSpan(4, 0), 1);  // empty cells are never merged
    EXPECT_EQ(g.rowSpan(5, 0), 1);
    EXPECT_EQ(g.rowSpan(6, 0), 1);
    // After the texts change, merging again drops the old runs.
    g.setTextMatrix(2, 0, "C");
    g.mergeEqualCells(0);
    EXPECT_EQ(g.rowSpan(0, 0), 1);
    EXPECT_EQ(g.rowSpan(1, 0), 1);
    EXPECT_EQ(g.rowSpan(2, 0), 1);
    EXPECT_EQ(g.rowSpan(3, 0), 1);
    g.setTextMatrix(5, 0, "B");
    g.mergeEqualCells(0);
    EXPECT_EQ(g.rowSpan(3, 0), 2);  // B B
}

// A grid too narrow for its columns, set up (fixed column, merged captions,
// widths) before it is first shown, as the pages set their grids up while
// hidden: once shown, its fixed column is drawn by a view over the strip
// beside the cells, as wide as the column, with the same merged captions,
// and it follows the rows as they scroll.
TEST(FlexGrid, FixedColumnsSetUpWhileHiddenAreDrawnWhenShown) {
    QWidget form;
    form.resize(400, 200);
    auto* g = new FlexGrid(&form);
    g->setGeometry(0, 0, 300, 150);
    g->setCols(10);
    g->setFixedRows(1);
    g->setRows(12);
    g->setFixedCols(1);
    for (int c = 0; c < 10; ++c) g->setColWidthTwips(c, 900);
    const char* captions[] = {"H.W.L",  "H.W.L",  "H.W.L",  "L.W.L",  "L.W.L", "波の山",
                              "波の谷", "波の谷", "波の谷", "波の谷", "静水"};
    for (int r = 1; r <= 11; ++r) g->setTextMatrix(r, 0, captions[r - 1]);
    g->mergeEqualCells(0);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QTableView* fixed = nullptr;
    for (const QTableView* v : g->findChildren<QTableView*>())
        if (v->isVisible()) fixed = v;
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->geometry().right() + 1, g->viewport()->geometry().left());
    EXPECT_EQ(fixed->width(), g->columnWidth(0));
    EXPECT_FALSE(fixed->isColumnHidden(0));
    for (int c = 1; c < 10; ++c) EXPECT_TRUE(fixed->isColumnHidden(c)) << c;
    // Qt rows are grid rows - 1 (row 0 is the header).
    for (int r = 0; r < 11; ++r) EXPECT_EQ(fixed->rowSpan(r, 0), g->rowSpan(r, 0)) << r;
    EXPECT_EQ(fixed->rowSpan(0, 0), 3);
    EXPECT_EQ(fixed->rowSpan(6, 0), 4);
    g->verticalScrollBar()->setValue(4);
    EXPECT_EQ(fixed->verticalScrollBar()->value(), 4);
}

}  // namespace
}  // namespace zuv::ui
