// The settlement program's window, driven as the engineer drives it: start
// from a hand-over written here, edit the layer count and the grid through
// the cell editor, calculate, and leave with or without saving.
#include "ui/settlement/settlement_form.h"
#include "screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <optional>

#include "platform/cp932.h"
#include "platform/work_folder.h"
#include "settlement/settlement_fixture.h"
#include "support/temp_dir.h"
#include "ui/platform/frame_box.h"
#include "ui/platform/qt_prompt.h"
#include "within_reach.h"

namespace zuv::ui::settlement {
namespace {

namespace fs = std::filesystem;

// Lines of a file as the programs write them: CP932 with CR LF.
void writeCp932Lines(const fs::path& file, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    zuv::test::writeBytes(file, toCp932(text));
}

std::vector<std::string> readCp932Lines(const fs::path& file) {
    const std::string text = fromCp932(zuv::test::fileBytes(file));
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t p; (p = text.find("\r\n", start)) != std::string::npos; start = p + 2)
        lines.push_back(text.substr(start, p - start));
    return lines;
}

// A hand-over of a caisson with one room each way: inner widths 99 m, walls
// 0.5 m, so both lengths are 99 + 2 x 0.5 = 100 m and the default direction
// is 2 (equal lengths); top 0.6 m, bottom 0, so the total height is 60 cm.
// The main program's allowable stresses are 180, 9 and 0.45.
void writeHandOver(const fs::path& folder) {
    const fs::path ftr = folder / "ケーソンA.FTR";
    writeCp932Lines(folder / "DataPath.Dat", {"\"" + ftr.string() + "\""});
    writeCp932Lines(
        ftr, {
                 "2,\"ファイルバージョン\"",
                 "1,\"1:係船岸、2:防波堤\"",
                 "1,\"法線平行方向室数\"",
                 "1,\"法線直角方向室数\"",
                 "99,\"端室法線平行方向内のり(m)\"",
                 "99,\"端室法線直角方向内のり(m)\"",
                 "0,\"中央室法線平行方向内のり(m)\"",
                 "0,\"中央室法線直角方向内のり(m)\"",
                 "0.6,\"ケーソン天端(m)\"",
                 "0,\"ケーソン下端(m)\"",
                 "0.5,\"前壁厚(m)\"",
                 "0.5,\"後壁厚(m)\"",
                 "0.5,\"側壁厚(m)\"",
                 "0.4,\"隔壁厚(m)\"",
                 "0.2,\"底版厚(m)\"",
                 "0.1,\"ふた厚(m)\"",
                 "0,\"ハンチ(m)\"",
                 "0,\"フーチングタイプ\"",
                 "0,\"フーチング幅(m)\"",
                 "0,\"フーチング付根高(m)\"",
                 "0,\"フーチング先端高(m)\"",
                 "0,\"フーチングハンチ(m)\"",
                 "\"かぶり(m)\"",
                 "\"フーチング上側\",\"フーチング下側\",\"底版上側\",\"底版下側\",\"側壁内側\","
                 "\"側壁外側\"",
                 "0.1,0.1,0.07,0.1,0.07,0.07",
                 "1,\"鉄筋ピッチ(1:25cm,2:30cm,3:20cm)\"",
                 "8,\"モーメント分割数(6or8)\"",
                 "1,\"底版の鉄筋の配筋順(1:法線直角方向鉄筋が外側、2:法線平行方向鉄筋が外側)\"",
                 "2,\"丸め方法(1:五捨五入、2:四捨五入)\"",
                 "180,9,0.45,\"許容応力度－ケーソン本体用(不等沈下初回計算時の初期値に使用する)(kN/"
                 "mm)\"",
                 "\"配筋データ開始\"",
             });
}

class SettlementFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writeHandOver(work.path());
        data = std::make_unique<zuv::settlement::SettlementData>();
        data->AppFolder = work.path();
        instance = std::make_unique<SingleInstance>(
            QString::fromStdString((work / "不等沈下.lock").string()));
        form = startSettlement(*data, *instance, prompt, clock);
        ASSERT_NE(form, nullptr) << (prompt.asked.empty() ? "" : prompt.asked.back().text);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        grid = form->grid();
        editorBox = form->box("txtEdit");
    }

    // Types a text into a box as the engineer does: focus, the whole text
    // selected, typed over, then Tab to the next control.
    void typeIntoBox(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Types into the grid's current cell through the editor and ends with `key`.
    void typeIntoCell(const QString& text, Qt::Key key) {
        grid->setFocus();
        QApplication::processEvents();
        typeText(grid, text.left(1));
        ASSERT_TRUE(form->cellEditor()->isEditing());
        typeText(editorBox, text.mid(1));
        QTest::keyClick(editorBox, key);
    }
    // Layers 1 to n, each with the same height, concrete area and bar area,
    // typed row by row (Enter moves one column to the right).
    void typeLayers(int n, const QString& height, const QString& ac, const QString& as) {
        for (int r = 1; r <= n; ++r) {
            grid->setCurrent(r, 1);
            typeIntoCell(height, Qt::Key_Return);
            typeIntoCell(ac, Qt::Key_Return);
            typeIntoCell(as, Qt::Key_Return);
        }
    }
    // Typed characters, full-width ones included (QTest types ASCII only).
    static void typeText(QWidget* w, const QString& text) {
        for (QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &release);
        }
    }
    QString cell(int row, int col) const { return grid->textMatrix(row, col); }
    QRadioButton* option(const char* name, int index) const {
        return form->controls().as<QRadioButton>(name, index);
    }

    zuv::test::TempDir work;
    ScriptedPrompt prompt;
    FixedClock clock{DateTime{2026, 12, 12, 9, 5, 7}};
    std::unique_ptr<zuv::settlement::SettlementData> data;
    std::unique_ptr<SingleInstance> instance;
    std::unique_ptr<SettlementForm> form;
    FlexGrid* grid = nullptr;
    QLineEdit* editorBox = nullptr;
};

// On a screen smaller than the window (a 1366 x 768 laptop at a display
// scaling of 150 %; the window tests under QT_SCALE_FACTOR=1.5 have
// 533 x 533 pixels), the window stays on the screen, and 計算, 戻る and
// the boxes at the window's corners can be scrolled to; the controls below
// the start size stay where they were, beyond it.
TEST_F(SettlementFormTest, OnASmallScreenEveryControlIsWithinReach) {
    ui::screen_check::expectOnTheScreen(*form);
    for (QWidget* w : {form->controls().get("cmdCal"), form->controls().get("cmdReturn"),
                       form->controls().get("txtZT"), form->controls().get("T許", 4)})
        ui::screen_check::expectWithinReach(*form, w);
    EXPECT_GE(form->box("txtSecretM")->mapTo(form.get(), QPoint(0, 0)).y() -
                  form->controls().get("txtZT")->mapTo(form.get(), QPoint(0, 0)).y(),
              (9690 - 210) / 15);
    ui::test::saveScreenshot(form->grab(), "settlement_small_screen.png");
}

// First run without .FTW: the hand-over's values and the defaults.
TEST_F(SettlementFormTest, StartsFromTheHandOverWithDefaults) {
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("不等沈下の計算"));
    // 800 wide, and high enough to show the moment box below the grid.
    EXPECT_EQ(form->width(), 800);
    EXPECT_GE(form->height(), 600);
    const QWidget* moment = form->box("txtSecretM");
    EXPECT_LE(moment->mapTo(form.get(), QPoint(0, 0)).y() + moment->height(), form->height());
    EXPECT_EQ(form->box("txtZT")->text(), QStringLiteral("60"));  // 0.6 m x 100
    EXPECT_EQ(form->box("txtDN")->text(), QStringLiteral("15"));
    EXPECT_EQ(form->box("txtW_")->text(), QString());
    EXPECT_EQ(form->box("txtSecretM")->text(), QString());
    // sigma_sa and sigma_ca of the main program, sigma_ck 24.0 and 0.05.
    EXPECT_EQ(form->box("T許", 0)->text(), QStringLiteral("180.0"));
    EXPECT_EQ(form->box("T許", 1)->text(), QStringLiteral("9.0"));
    EXPECT_EQ(form->box("T許", 3)->text(), QStringLiteral("24.0"));
    EXPECT_EQ(form->box("T許", 4)->text(), QStringLiteral("0.05"));
    EXPECT_EQ(form->box("T限", 0)->text(), QStringLiteral("1.00"));
    EXPECT_EQ(form->box("T限", 1)->text(), QStringLiteral("1.10"));
    EXPECT_EQ(form->box("T限", 2)->text(), QStringLiteral("1.30"));
    EXPECT_EQ(form->box("T限", 3)->text(), QStringLiteral("24.0"));
    EXPECT_TRUE(option("OS", 0)->isChecked());
    EXPECT_TRUE(option("O方向", 2)->isChecked());  // L(1) = L(2) = 100 m
    // 15 layers of zeros under the header row.
    ASSERT_EQ(grid->rows(), 16);
    EXPECT_EQ(cell(0, 1), QStringLiteral("分割幅H"));
    EXPECT_EQ(cell(0, 11), QStringLiteral("圧縮側 A"));
    for (int r = 1; r <= 15; ++r) {
        EXPECT_EQ(cell(r, 0), QString::number(r));
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(cell(r, c), QStringLiteral("0")) << r << "," << c;
        EXPECT_EQ(cell(r, 4), QString());
    }
    EXPECT_EQ(form->cellEditor()->editor()->text(), QStringLiteral("-999.999"));
    EXPECT_FALSE(form->cellEditor()->isEditing());
}

TEST_F(SettlementFormTest, ControlsCarryTheirCaptionsAndColours) {
    const auto& c = form->controls();
    EXPECT_EQ(c.as<QLabel>("LblF", 1)->text(), QStringLiteral("全高（cm）"));
    EXPECT_EQ(c.as<QPushButton>("cmdCal")->text(), QStringLiteral("計算"));
    EXPECT_EQ(c.as<QPushButton>("cmdReturn")->text(), QStringLiteral("戻る"));
    EXPECT_EQ(option("OS", 1)->text(), QStringLiteral("限界(γiMd／Mud≦1.0)"));
    EXPECT_EQ(c.get("txtDN")->toolTip(),
              QStringLiteral("最初に決定してください。必ず入力してください"));
    // What the engineer enters is blue.
    const QColor blue(0, 0, 255);
    EXPECT_EQ(c.get("LblF", 0)->palette().color(QPalette::WindowText), blue);
    EXPECT_EQ(c.get("LblF", 2)->palette().color(QPalette::WindowText), blue);
    EXPECT_EQ(c.get("txtEdit")->palette().color(QPalette::Text), blue);
    EXPECT_NE(c.get("LblF", 1)->palette().color(QPalette::WindowText), blue);
    for (int col = 1; col <= 3; ++col) EXPECT_EQ(grid->cellForeColor(0, col), blue);
    EXPECT_NE(grid->cellForeColor(0, 4), blue);
    // Twips to pixels: txtDN at 1320, 480, 915 x 270 twips.
    EXPECT_EQ(c.get("txtDN")->geometry(), QRect(88, 32, 61, 18));
    // The grid's columns in twips and its header row of 500 twips.
    EXPECT_EQ(grid->colWidthTwips(0), 300);
    EXPECT_EQ(grid->colWidthTwips(6), 1200);
    // The moment box lies below what the 800 x 600 window shows.
    EXPECT_GT(c.get("txtSecretM")->y(), 600);
}

// The note under the moment box says what the report does with a moment
// entered there, and asks for nothing by hand: the report's first page gives
// the moment as entered (it asked the engineer to mend that page in an
// editor). Entered as 5000 and calculated, the page's moment line is the
// moment given (field 05, 5000.00), with no weight or W·l²/2 (fields 03, 04).
TEST_F(SettlementFormTest, TheMomentNoteSaysTheReportPrintsTheMomentEntered) {
    const QString note = form->controls().as<QLabel>("lblSecretM", 1)->text();
    EXPECT_FALSE(note.contains(QStringLiteral("編集"))) << note.toStdString();
    EXPECT_FALSE(note.contains(QStringLiteral("矛盾"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("帳票には入力値として記されます")))
        << note.toStdString();
    const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        const QWidget* box = form->controls().get("lblSecretM", 0);
        form->grab(QRect(0, box->y() - 10, form->width(), form->height() - box->y() + 10))
            .save(QString::fromUtf8(dir) + "/settlement_moment_note.png");
    }

    typeIntoBox(form->box("txtDN"), "3");
    typeLayers(3, "20", "100", "5");
    form->box("txtSecretM")->setText("5000");
    QTest::mouseClick(form->controls().get("cmdCal"), Qt::LeftButton);
    const auto report = readCp932Lines(work / "FT.pdt");
    const auto first = std::find(report.begin(), report.end(), "$1  F-1説.pfm");
    ASSERT_NE(first, report.end());
    std::vector<std::string> fields;
    for (auto l = first + 1; l != report.end() && l->rfind('$', 0) != 0; ++l) fields.push_back(*l);
    EXPECT_NE(std::find(fields.begin(), fields.end(), "05       5000.00"), fields.end());
    for (const std::string& f : fields)
        EXPECT_TRUE(f.rfind("03", 0) != 0 && f.rfind("04", 0) != 0) << f;
}

// The tab order of the inputs, from the total height to the moment box; an
// option group is one stop (the arrow keys choose within it).
TEST_F(SettlementFormTest, TabOrderFollowsTheInputs) {
    const auto& c = form->controls();
    std::vector<std::vector<QWidget*>> expected = {{c.get("txtZT")},
                                                   {c.get("txtDN")},
                                                   {c.get("txtW_")},
                                                   {c.get("O方向", 1), c.get("O方向", 2)},
                                                   {c.get("OS", 0), c.get("OS", 1)}};
    for (int i = 0; i < 4; ++i) expected.push_back({c.get("T限", i)});
    for (int i : {0, 1, 3, 4}) expected.push_back({c.get("T許", i)});
    for (const char* n : {"cmdCal", "cmdReturn", "FLG_V", "txtSecretM", "txtZT"})
        expected.push_back({c.get(n)});
    form->box("txtZT")->setFocus();
    QApplication::processEvents();
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        EXPECT_NE(std::find(expected[i].begin(), expected[i].end(), now), expected[i].end())
            << i << " " << now->objectName().toStdString();
    }
}

// Boxes rewrite a number in their format on losing the focus; other texts stay.
TEST_F(SettlementFormTest, BoxesReformatNumbersOnLosingTheFocus) {
    struct Case {
        const char* name;
        int index;
        QString typed, shown;
    } cases[] = {
        {"txtW_", kNoIndex, "1.23456", "1.235"},
        {"txtW_", kNoIndex, "", ""},
        {"txtW_", kNoIndex, "35", "35.000"},
        {"T許", 4, "0.051", "0.05"},
        {"T許", 0, "196", "196.0"},
        {"T限", 3, "24", "24.0"},
        {"T限", 0, "1", "1.00"},
        {"txtZT", kNoIndex, "1850.4", "1850"},
        {"txtZT", kNoIndex, "abc", "abc"},
    };
    for (const auto& c : cases) {
        typeIntoBox(form->box(c.name, c.index), c.typed);
        EXPECT_EQ(form->box(c.name, c.index)->text(), c.shown) << c.name << " " << c.index;
    }
}

// The layer count sets the grid's rows; the count is read once and limited
// to what the grid holds, so that box and grid never disagree.
TEST_F(SettlementFormTest, LayerCountResizesTheGrid) {
    grid->setTextMatrix(3, 1, "20.0");
    struct Case {
        QString typed, shown;
        int rows;
    } cases[] = {
        {"5", "5", 6},       {"12.6", "13", 14},  // reformatted first: 13 layers
        {"12abc", "13", 14},                      // not a number: refused, the rows stay
        {"150", "100", 101},                      // above the 100 layers the data model holds
        {"-3", "100", 101},                       // no negative row count: refused
        {"1", "1", 2},                            // no minimum once started
        {"4", "4", 5},
    };
    for (const auto& c : cases) {
        typeIntoBox(form->box("txtDN"), c.typed);
        EXPECT_EQ(form->box("txtDN")->text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(grid->rows(), c.rows) << c.typed.toStdString();
        for (int r = 1; r < grid->rows(); ++r) EXPECT_EQ(cell(r, 0), QString::number(r));
        // The calculation and the .FTW read the same count from the same text.
        EXPECT_EQ(zuv::settlement::layerCountOfText(form->formState().txtDN), c.rows - 1);
    }
    // Row 3 was cut off by "1" and came back empty.
    EXPECT_EQ(cell(3, 1), QString());
}

TEST_F(SettlementFormTest, CellEditorRoundsAndFormatsByColumn) {
    grid->setCurrent(1, 1);
    typeIntoCell("35.46", Qt::Key_Return);
    EXPECT_EQ(cell(1, 1), QStringLiteral("35.5"));  // heights: one decimal
    EXPECT_EQ(grid->col(), 2);
    typeIntoCell("35.46", Qt::Key_Return);
    EXPECT_EQ(cell(1, 2), QStringLiteral("35.46"));  // areas: two decimals
    // First rounded to 0.001 (half up: 1.23456 -> 1.235), then written with
    // two decimals, the decimal 1.235 rounding half away from zero: 1.24.
    typeIntoCell("1.23456", Qt::Key_Return);
    EXPECT_EQ(cell(1, 3), QStringLiteral("1.24"));
    EXPECT_EQ(grid->col(), 4);  // on into the computed columns
    // Enter from the last column (11): column 2 of the next row.
    grid->setCurrent(1, 11);
    typeIntoCell("1", Qt::Key_Return);
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(grid->col(), 2);
    // A blank, or a full-width blank, leaves the cell as it was.
    grid->setTextMatrix(2, 2, "7.00");
    for (const QString& blank : {QStringLiteral(" "), QStringLiteral("　")}) {
        grid->setCurrent(2, 2);
        typeIntoCell(blank, Qt::Key_Return);
        EXPECT_EQ(cell(2, 2), QStringLiteral("7.00"));
    }
    // Esc leaves the cell as it was.
    grid->setCurrent(2, 2);
    typeIntoCell("123", Qt::Key_Escape);
    EXPECT_EQ(cell(2, 2), QStringLiteral("7.00"));
    EXPECT_EQ(grid->col(), 2);
    // The current cell changing under an open editor: three decimals.
    typeIntoCell("8.1", Qt::Key_Right);  // Right only moves the caret
    ASSERT_TRUE(form->cellEditor()->isEditing());
    grid->setCurrent(3, 3);
    EXPECT_EQ(cell(2, 2), QStringLiteral("8.100"));
    EXPECT_FALSE(form->cellEditor()->isEditing());
}

// With 30 layers the grid scrolls. A value typed into layer 2's Ac and
// entered after the wheel scrolled the rows goes into layer 2, and the editor
// was drawn over layer 2's Ac, never over another layer's row.
TEST_F(SettlementFormTest, TheCellEditorStaysOverItsCellWhenTheGridScrolls) {
    typeIntoBox(form->box("txtDN"), "30");
    ASSERT_EQ(grid->rows(), 31);
    grid->setFocus();
    grid->setTopRow(1);
    QApplication::processEvents();
    const auto cellRect = [&](int row, int col) {
        return QRect(grid->columnViewportPosition(col), grid->rowViewportPosition(row - 1),
                     grid->columnWidth(col), grid->rowHeight(row - 1));
    };
    QStringList acBefore;
    for (int r = 1; r <= 30; ++r) acBefore << cell(r, 2);
    ASSERT_NE(acBefore[4], QStringLiteral("7.00"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellRect(2, 2).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellRect(2, 2).center());
    ASSERT_TRUE(form->cellEditor()->isEditing());
    ASSERT_EQ(grid->row(), 2);
    ASSERT_EQ(grid->col(), 2);
    editorBox->clear();
    QTest::keyClicks(editorBox, "7");
    // One notch down: three rows.
    const QPointF at = cellRect(5, 2).center();
    QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &wheel);
    QApplication::processEvents();
    ASSERT_EQ(grid->topRow(), 4);
    ASSERT_TRUE(form->cellEditor()->isEditing());
    // Layer 2 is above the view now: the editor is drawn nowhere over the
    // grid's rows (its mask leaves none of it).
    QWidget* page = editorBox->parentWidget();
    const QRect view(grid->viewport()->mapTo(page, QPoint(0, 0)), grid->viewport()->size());
    const QRect g = editorBox->geometry();
    const QRect drawn = editorBox->mask().isEmpty()
                            ? g
                            : editorBox->mask().boundingRect().translated(g.topLeft()) & g;
    EXPECT_TRUE((drawn & view).isEmpty());
    QTest::keyClick(editorBox, Qt::Key_Return);
    EXPECT_EQ(cell(2, 2), QStringLiteral("7.00"));
    for (int r = 3; r <= 30; ++r) {
        EXPECT_EQ(cell(r, 2), acBefore[r - 1]) << r;  // the other layers keep theirs
    }

    // Layer 9's Ac opened with the rows from layer 1 in view, scrolled three
    // rows: the editor is drawn wholly over layer 9's Ac where it now is, and
    // Enter writes there.
    grid->setFocus();
    grid->setTopRow(1);
    grid->setCurrent(9, 2);
    QApplication::processEvents();
    QTest::keyClicks(grid, "8");
    ASSERT_TRUE(form->cellEditor()->isEditing());
    QApplication::sendEvent(grid->viewport(), &wheel);
    QApplication::processEvents();
    ASSERT_EQ(grid->topRow(), 4);
    const QRect moved = editorBox->geometry();
    EXPECT_TRUE(editorBox->mask().isEmpty());  // wholly drawn
    const QRect layer9(grid->viewport()->mapTo(page, cellRect(9, 2).topLeft()),
                       cellRect(9, 2).size());
    EXPECT_TRUE(layer9.contains(moved)) << layer9.y() << " " << moved.y();
    ui::test::saveScreenshot(form->grab(), "settlement_editor_scrolled.png");
    QTest::keyClick(editorBox, Qt::Key_Return);
    EXPECT_EQ(cell(9, 2), QStringLiteral("8.00"));
    EXPECT_EQ(cell(12, 2), acBefore[11]);
}

TEST_F(SettlementFormTest, EditsTheGridCalculatesAndWritesReportAndFigure) {
    typeIntoBox(form->box("txtDN"), "3");
    ASSERT_EQ(grid->rows(), 4);
    grid->setCurrent(1, 1);
    // Row 1 by Enter: each Enter moves one column right.
    typeIntoCell("20", Qt::Key_Return);
    typeIntoCell("100", Qt::Key_Return);
    typeIntoCell("5", Qt::Key_Return);
    EXPECT_EQ(cell(1, 1), QStringLiteral("20.0"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("100.00"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("5.00"));
    ASSERT_EQ(grid->col(), 4);
    grid->setCurrent(2, 2);
    // Column 2 by Down and Up.
    typeIntoCell("100", Qt::Key_Down);
    ASSERT_EQ(grid->row(), 3);
    typeIntoCell("100", Qt::Key_Up);
    ASSERT_EQ(grid->row(), 2);
    EXPECT_EQ(cell(2, 2), QStringLiteral("100.00"));
    EXPECT_EQ(cell(3, 2), QStringLiteral("100.00"));
    // Column 1 of rows 2 and 3: the arrow on the grid, a discarded edit.
    QTest::keyClick(grid, Qt::Key_Left);
    ASSERT_EQ(grid->col(), 1);
    typeIntoCell("20", Qt::Key_Down);
    typeIntoCell("99", Qt::Key_Escape);
    EXPECT_EQ(cell(3, 1), QStringLiteral("0"));
    typeIntoCell("20", Qt::Key_Return);
    EXPECT_EQ(cell(2, 1), QStringLiteral("20.0"));
    EXPECT_EQ(cell(3, 1), QStringLiteral("20.0"));

    // The moment of the checked section entered directly: 1000 kN·m.
    form->box("txtSecretM")->setText("1000");
    QTest::mouseClick(form->controls().get("cmdCal"), Qt::LeftButton);

    // Full section (direction 2, slab width L(1) = 100 m, slab 0.2 m, two
    // walls 0.5 x 0.4 m, all rounded to 0.01): A = 20 + 0.4, S = 2 + 0.16,
    // y_c = 0.11, I = 0.07 + 0.04 = 0.11, Z_t = 0.11 / 0.49 = 0.22;
    // sigma_t = 1000 / 0.22 = 4545 kN/m2 = 4.55 N/mm2 >= 0.05 x 24 = 1.2:
    // the full section fails and the cracked section is checked.
    // Cracked section, by hand: nAs = 15 x 5 = 75 in row 1; T(r) running
    // 75 x d(r) / 10000 with d = 20, 20, 10: 0.15, 0.30, 0.375 -> 0.38;
    // C(1) = (100 + 0) x 20 / 10000 = 0.2; C(1) > T(1) first from the
    // bottom, so U = 1.
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_EQ(prompt.asked.back().text, "計算終了");
    EXPECT_EQ(prompt.asked.back().icon, PromptIcon::Information);
    EXPECT_EQ(prompt.asked.back().buttons, PromptButtons::Ok);
    EXPECT_EQ(form->controls().as<QLabel>("lbli")->text(), QStringLiteral("1"));
    EXPECT_EQ(cell(1, 4), QStringLiteral("75"));
    EXPECT_EQ(cell(2, 4), QStringLiteral("0"));
    EXPECT_EQ(cell(3, 5), QStringLiteral("75"));
    EXPECT_EQ(cell(1, 6), QStringLiteral("375"));  // 100 + 75 + 100 + 100
    EXPECT_EQ(cell(1, 8), QStringLiteral("0.15"));
    EXPECT_EQ(cell(2, 8), QStringLiteral("0.3"));
    EXPECT_EQ(cell(3, 8), QStringLiteral("0.38"));
    EXPECT_EQ(cell(1, 9), QStringLiteral("0.2"));
    EXPECT_EQ(cell(3, 9), QStringLiteral("0"));

    // The report and the figure in the work folder.
    const auto report = readCp932Lines(work / "FT.pdt");
    ASSERT_GE(report.size(), 3u);
    EXPECT_EQ(report[0], "不等沈下の検討");
    // Date line: 26 12 12 9 5 7 each right-aligned in 4, 10 blanks, the name.
    EXPECT_EQ(report[1], "  26  12  12   9   5   7          FT.pdt");
    EXPECT_NE(std::find(report.begin(), report.end(), "$0                   F連力図.pzk"),
              report.end());
    const auto figure = readCp932Lines(work / "F連力図.pzk");
    ASSERT_GE(figure.size(), 2u);
    EXPECT_EQ(figure[0], "F連力図.pzk");
    EXPECT_EQ(figure[1], "46 30");
}

TEST_F(SettlementFormTest, LayerWidthsShortOfTheHeightAreADataError) {
    typeIntoBox(form->box("txtDN"), "3");
    grid->setCurrent(1, 1);
    typeIntoCell("20", Qt::Key_Down);
    typeIntoCell("20", Qt::Key_Down);
    typeIntoCell("10", Qt::Key_Return);  // 50 cm of the 60 cm total height
    for (int r = 1; r <= 3; ++r) grid->setTextMatrix(r, 2, "100.00");
    grid->setTextMatrix(1, 3, "5.00");
    form->box("txtSecretM")->setText("1000");
    QTest::mouseClick(form->controls().get("cmdCal"), Qt::LeftButton);
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_EQ(prompt.asked.back().text, "全高＞分割幅\r分割幅を再入力してください");
    EXPECT_EQ(prompt.asked.back().title, "データエラー");
    EXPECT_EQ(prompt.asked.back().icon, PromptIcon::Exclamation);
    EXPECT_EQ(form->controls().as<QLabel>("lbli")->text(), QString());
    EXPECT_EQ(cell(1, 4), QString());  // nothing computed into the grid
}

// 0.001 cm2 of bars in the lowest of three 20 cm layers (100 cm2 of
// concrete each): 15 x 0.001 x 20 / 10000 rounds to a tension ordinate of 0
// at the centres of layers 2 and 3, while the compression ordinate at the
// centre of layer 2 is 100 x 20 / 10000 = 0.2, so the lines cross between
// those centres and the tension line there is flat. The message names the
// bars of layers 1 to 2, not a division by zero.
TEST_F(SettlementFormTest, TooLittleBarAreaIsADataErrorNamingTheBars) {
    typeIntoBox(form->box("txtDN"), "3");
    for (int r = 1; r <= 3; ++r) {
        grid->setTextMatrix(r, 1, "20.0");
        grid->setTextMatrix(r, 2, "100.00");
    }
    grid->setTextMatrix(1, 3, "0.001");
    form->box("txtSecretM")->setText("1000");
    QTest::mouseClick(form->controls().get("cmdCal"), Qt::LeftButton);
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_EQ(prompt.asked.back().text,
              "1～2段目の鉄筋量Asが無いか少なすぎて、引張側の連力線が求められません。"
              "\rAsを再入力してください");
    EXPECT_EQ(prompt.asked.back().title, "データエラー");
    EXPECT_EQ(prompt.asked.back().icon, PromptIcon::Exclamation);
    EXPECT_EQ(form->controls().as<QLabel>("lbli")->text(), QString());
    EXPECT_EQ(cell(2, 8), QStringLiteral("0"));  // the flat ordinates are shown
    EXPECT_EQ(cell(1, 10), QString());           // no strip areas
    ui::test::saveScreenshot(form->grab(), "settlement_flat_line.png");
}

// A weight of 0.004 kN/m is kept to 0.01 kN/m and comes out 0 (0.4 of the
// unit rounds down): 計算 refuses it, but the engineer did type a weight and
// is told it rounds to 0 rather than that none was entered.
TEST_F(SettlementFormTest, AWeightThatRoundsToNothingIsRefusedAsSuch) {
    typeIntoBox(form->box("txtW_"), "0.004");
    QTest::mouseClick(form->controls().get("cmdCal"), Qt::LeftButton);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text,
              "重量は0.01 kN/m単位に丸めると0になります。\r重量を再入力してください");
    EXPECT_EQ(prompt.asked[0].title, "データエラー");
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(form->box("txtW_")->text(), QStringLiteral("0.004"));
    EXPECT_FALSE(fs::exists(work / "FT.pdt"));
}

TEST_F(SettlementFormTest, ReturnWithCancelEndsWithoutSaving) {
    typeIntoBox(form->box("txtW_"), "35");
    prompt.push(PromptAnswer::Cancel);
    bool ended = false;
    QObject::connect(form.get(), &SettlementForm::programEnded, [&] { ended = true; });
    QTest::mouseClick(form->controls().get("cmdReturn"), Qt::LeftButton);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "データを保存しますか？");
    EXPECT_EQ(prompt.asked[0].title, "係数");
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::OkCancel);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(fs::exists(work / "ケーソンA.FTW"));
}

TEST_F(SettlementFormTest, ReturnWithOkSavesTheControlsAndEnds) {
    typeIntoBox(form->box("txtDN"), "2");
    typeIntoBox(form->box("txtW_"), "35");
    grid->setCurrent(1, 1);
    typeIntoCell("35.5", Qt::Key_Return);
    prompt.push(PromptAnswer::Ok);
    QTest::mouseClick(form->controls().get("cmdReturn"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    // The .FTW beside the hand-over, version 3, from the controls' texts.
    const auto lines = readCp932Lines(work / "ケーソンA.FTW");
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "3,\"ファイルバージョン\"");
    EXPECT_EQ(lines[1], "2,\"検討方向1:法平、2:法直\"");
    EXPECT_EQ(lines[2], "35,\"重量W(kN・m)\"");
    EXPECT_EQ(lines[3], "180,9,24,0.05");
    EXPECT_EQ(lines[4], "2,\"分割数\"");
    EXPECT_EQ(lines[5], "35.5,\"D1(1)\"");
    EXPECT_EQ(lines[6], "0,\"D1(2)\"");
}

// The program's own file put beside the hand-over under its name in
// another letter case while the program ran ("ケーソンA.ftw", none at the
// start): 戻る wrote "ケーソンA.FTW" beside it, two files of one caisson. It
// replaces the file found and leaves no second.
TEST_F(SettlementFormTest, ReturnSavesIntoTheOwnFileOfItsNameInAnotherLetterCase) {
    zuv::settlement::Write_Ftw(form->formState(), work / "ケーソンA.FTW");
    fs::rename(work / "ケーソンA.FTW", work / "ケーソンA.ftw");
    typeIntoBox(form->box("txtW_"), "35");
    prompt.push(PromptAnswer::Ok);
    QTest::mouseClick(form->controls().get("cmdReturn"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(fs::exists(work / "ケーソンA.FTW"));
    const auto lines = readCp932Lines(work / "ケーソンA.ftw");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "35,\"重量W(kN・m)\"");
}

// A box or layer cell whose text is no number as a whole is not saved by its
// leading number (1 of "1,000"): 戻る with OK says which item and why, the
// window stays with the text shown, and the .FTW on disk is as it was; once
// the text is put right the save goes through with the value shown.
TEST_F(SettlementFormTest, ReturnDoesNotSaveATextThatIsNoNumberAsAWhole) {
    typeIntoBox(form->box("txtDN"), "2");
    typeIntoBox(form->box("txtW_"), "35");
    prompt.push(PromptAnswer::Ok);
    QTest::mouseClick(form->controls().get("cmdReturn"), Qt::LeftButton);
    ASSERT_FALSE(form->isVisible());
    const auto saved = readCp932Lines(work / "ケーソンA.FTW");
    ASSERT_GE(saved.size(), 3u);
    ASSERT_EQ(saved[2], "35,\"重量W(kN・m)\"");

    struct Case {
        const char* box;  // nullptr: the layer cell (2, 2)
        const char* typed;
        const char* good;
        const char* item;
        const char* savedLine;  // the line of the good text (index 2 or that of AC(2))
        std::size_t line;
    } cases[] = {
        {"txtW_", "1,000", "1000", "重量", "1000,\"重量W(kN・m)\"", 2},
        {"txtSecretM", "2 4", "24", "検討断面のモーメント値", "24,\"検討断面のモーメント値\"", 11},
        {nullptr, "1,000", "1000", "2段目のAc", "1000,\"AC(2)\"", 8},
    };
    for (const Case& c : cases) {
        form->show();
        QApplication::processEvents();
        const std::string what = std::string(c.box ? c.box : "cell") + " " + c.typed;
        const auto before = readCp932Lines(work / "ケーソンA.FTW");
        const auto enter = [&](const char* text) {
            if (c.box) {
                QLineEdit* b = form->box(c.box);
                b->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(b, Qt::Key_Delete);
                typeText(b, QString::fromUtf8(text));
                QTest::keyClick(b, Qt::Key_Tab);
                QApplication::processEvents();
            } else {
                grid->setCurrent(2, 2);
                typeIntoCell(QString::fromUtf8(text), Qt::Key_Return);
            }
        };
        enter(c.typed);
        prompt.asked.clear();
        prompt.push(PromptAnswer::Ok);
        QTest::mouseClick(form->controls().get("cmdReturn"), Qt::LeftButton);
        ASSERT_EQ(prompt.asked.size(), 2u) << what;
        EXPECT_EQ(prompt.asked[1].text, std::string("データを保存できませんでした。\r") + c.item +
                                            "には数値を入力してください。")
            << what;
        EXPECT_TRUE(form->isVisible()) << what;
        const QString shown = c.box ? form->box(c.box)->text() : cell(2, 2);
        EXPECT_EQ(shown, QString::fromUtf8(c.typed)) << what;
        EXPECT_EQ(readCp932Lines(work / "ケーソンA.FTW"), before) << what;

        enter(c.good);
        prompt.push(PromptAnswer::Ok);
        QTest::mouseClick(form->controls().get("cmdReturn"), Qt::LeftButton);
        EXPECT_FALSE(form->isVisible()) << what;
        const auto after = readCp932Lines(work / "ケーソンA.FTW");
        ASSERT_GT(after.size(), c.line) << what;
        EXPECT_EQ(after[c.line], c.savedLine) << what;
    }
}

// At the start size every column of the layer grid fits beside the others:
// the layer numbers are drawn once (no second view of the fixed column over
// a strip beside them, which pushed the last column past the right edge),
// and every column, the last one included, shows whole with its unit caption.
TEST_F(SettlementFormTest, EveryGridColumnFitsAndIsDrawnOnce) {
    QApplication::processEvents();
    int shownViews = 0;
    for (auto* view : grid->findChildren<QTableView*>())
        if (view->isVisible()) ++shownViews;
    EXPECT_EQ(shownViews, 0);
    EXPECT_EQ(grid->columnViewportPosition(0), 0);
    for (int c = 0; c < zuv::settlement::LayerGrid::kCols; ++c) {
        EXPECT_LE(grid->columnViewportPosition(c) + grid->columnWidth(c), grid->viewport()->width())
            << "column " << c;
        EXPECT_TRUE(form->box("txtT", c)->isVisible()) << "unit caption of column " << c;
    }
}

// A value typed into a cell whose editor is still open when 計算 or 戻る is
// clicked goes into its cell first, as leaving the cell would put it there:
// the calculation uses it and 戻る saves it, instead of the value under the
// editor (the editor stayed over the cell showing what was typed).
TEST_F(SettlementFormTest, AnOpenCellEditIsTakenByCalculateAndReturn) {
    typeIntoBox(form->box("txtDN"), "3");
    typeLayers(2, "20", "100", "5");
    grid->setCurrent(3, 2);
    typeIntoCell("100", Qt::Key_Return);
    grid->setCurrent(3, 1);
    grid->setFocus();
    QApplication::processEvents();
    typeText(grid, "2");
    typeText(editorBox, "0");
    ASSERT_TRUE(form->cellEditor()->isEditing());
    form->box("txtSecretM")->setText("1000");
    QTest::mouseClick(form->controls().get("cmdCal"), Qt::LeftButton);
    // Heights 20 + 20 + 20 = 60 cm, the total height: the check runs through
    // (the layers of EditsTheGridCalculatesAndWritesReportAndFigure, U = 1).
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_EQ(prompt.asked.back().text, "計算終了");
    EXPECT_FALSE(form->cellEditor()->isEditing());
    EXPECT_EQ(cell(3, 1), QStringLiteral("20.000"));
    EXPECT_EQ(form->controls().as<QLabel>("lbli")->text(), QStringLiteral("1"));

    grid->setCurrent(2, 3);
    grid->setFocus();
    QApplication::processEvents();
    typeText(grid, "7");
    ASSERT_TRUE(form->cellEditor()->isEditing());
    prompt.push(PromptAnswer::Ok);
    QTest::mouseClick(form->controls().get("cmdReturn"), Qt::LeftButton);
    const auto lines = readCp932Lines(work / "ケーソンA.FTW");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "7,\"As(2)\""), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "20,\"D1(3)\""), lines.end());
}

// The close box asks the question of 戻る: OK saves what was entered and
// ends, Cancel ends without saving; a save that fails keeps the window open.
TEST_F(SettlementFormTest, TheCloseBoxAsksToSaveAsReturnDoes) {
    struct Case {
        PromptAnswer answer;
        bool blockSave;  // a folder stands where the .FTW is written
        bool saved, closed;
    } cases[] = {
        {PromptAnswer::Ok, false, true, true},
        {PromptAnswer::Cancel, false, false, true},
        {PromptAnswer::Ok, true, false, false},
    };
    for (const auto& c : cases) {
        fs::remove_all(work / "ケーソンA.FTW");
        if (c.blockSave) fs::create_directories(work / "ケーソンA.FTW" / "x");
        form->show();
        typeIntoBox(form->box("txtW_"), "35");
        prompt.asked.clear();
        prompt.push(c.answer);
        bool ended = false;
        auto link =
            QObject::connect(form.get(), &SettlementForm::programEnded, [&] { ended = true; });
        form->close();
        QObject::disconnect(link);
        ASSERT_GE(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].text, "データを保存しますか？");
        EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::OkCancel);
        EXPECT_EQ(fs::is_regular_file(work / "ケーソンA.FTW"), c.saved);
        if (c.saved) {
            const auto lines = readCp932Lines(work / "ケーソンA.FTW");
            ASSERT_GE(lines.size(), 3u);
            EXPECT_EQ(lines[2], "35,\"重量W(kN・m)\"");
        }
        EXPECT_EQ(form->isVisible(), !c.closed);
        EXPECT_EQ(ended, c.closed);
        if (c.blockSave) {
            ASSERT_EQ(prompt.asked.size(), 2u);
            EXPECT_NE(prompt.asked[1].text.find("ケーソンA.FTW"), std::string::npos);
        }
        if (c.closed) {
            // A new window on the same data for the next case.
            form = startSettlement(*data, *instance, prompt, clock);
            ASSERT_NE(form, nullptr);
            form->show();
        }
    }
}

// The close box leaves the box being typed in before it asks, as a click on
// 戻る does: a layer count emptied to be typed again and never typed is
// refused and put back, so the saved file keeps the layers the grid shows.
// The close box used to save the empty count as 0 layers, and the layers
// typed into the grid were gone at the next start.
TEST_F(SettlementFormTest, TheCloseBoxLeavesTheBoxBeingTypedInFirst) {
    typeIntoBox(form->box("txtDN"), "2");
    typeLayers(2, "30", "100", "5");
    QLineEdit* dn = form->box("txtDN");
    dn->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(dn, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dn, Qt::Key_Delete);
    ASSERT_EQ(dn->text(), QString());
    ASSERT_EQ(form->focusWidget(), dn);
    prompt.asked.clear();
    form->close();
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[0].text, "分割数には数値を入力してください。");
    EXPECT_EQ(prompt.asked[1].text, "データを保存しますか？");
    EXPECT_FALSE(form->isVisible());
    // Two layers of height 30 cm, concrete area 100 cm2 and bar area 5 cm2,
    // as typed.
    const auto lines = readCp932Lines(work / "ケーソンA.FTW");
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[4], "2,\"分割数\"");
    EXPECT_EQ(lines[5], "30,\"D1(1)\"");
    EXPECT_EQ(lines[6], "30,\"D1(2)\"");
    EXPECT_EQ(lines[7], "100,\"AC(1)\"");
    EXPECT_EQ(lines[8], "100,\"AC(2)\"");
    EXPECT_EQ(lines[9], "5,\"As(1)\"");
    EXPECT_EQ(lines[10], "5,\"As(2)\"");
}

// Starts the program on the work folder `work` (the only instance), expects
// it to end at once with one critical message and returns that message.
// The program started on the hand-over in `work` with its window shown, as
// a user starts it; `returnSaving` leaves it by 戻る, which saves the own
// data file.
struct StartedSettlement {
    SingleInstance instance;
    zuv::settlement::SettlementData data;
    ScriptedPrompt prompt;
    std::unique_ptr<SettlementForm> form;

    StartedSettlement(const fs::path& work, const FixedClock& clock)
        : instance(QString::fromStdString((work / "不等沈下.lock").string())) {
        data.AppFolder = work;
        form = startSettlement(data, instance, prompt, clock);
        if (form) form->show();
    }
    void returnSaving() {
        prompt.push(PromptAnswer::Ok);
        QTest::mouseClick(form->controls().get("cmdReturn"), Qt::LeftButton);
    }
};

PromptRequest refusedStart(const fs::path& work) {
    SingleInstance instance(QString::fromStdString((work / "不等沈下.lock").string()));
    zuv::settlement::SettlementData data;
    data.AppFolder = work;
    ScriptedPrompt prompt;
    FixedClock clock{DateTime{}};
    EXPECT_EQ(startSettlement(data, instance, prompt, clock), nullptr);
    if (prompt.asked.size() != 1u) {
        ADD_FAILURE() << prompt.asked.size() << " messages instead of one";
        return {};
    }
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Critical);
    return prompt.asked[0];
}

// A .FTW of a newer version: the program says so as the main program does
// for a newer data file, names the file, ends, and the file stays as it was.
TEST(SettlementStart, ANewerOwnDataFileIsRefusedAndKept) {
    zuv::test::TempDir work;
    writeHandOver(work.path());
    const fs::path ftw = work / "ケーソンA.FTW";
    {
        // The program's own file, written by 戻る.
        FixedClock clock{DateTime{}};
        StartedSettlement started(work.path(), clock);
        ASSERT_NE(started.form, nullptr);
        started.returnSaving();
    }
    auto lines = readCp932Lines(ftw);
    ASSERT_EQ(lines.at(0), "3,\"ファイルバージョン\"");
    lines[0] = "4,\"ファイルバージョン\"";
    writeCp932Lines(ftw, lines);
    const std::string newer = zuv::test::fileBytes(ftw);

    const PromptRequest refusal = refusedStart(work.path());
    EXPECT_NE(refusal.text.find("現在のシステムより新しいバージョンのシステムで作成された"
                                "データは読み込めません。\rデータの読み込みを中止します。"),
              std::string::npos)
        << refusal.text;
    EXPECT_NE(refusal.text.find(ftw.string()), std::string::npos);
    EXPECT_EQ(zuv::test::fileBytes(ftw), newer);
}

// A negative weight and moment saved by 戻る come back in their boxes at the
// next start, and 計算 refuses the weight by name; the boxes used to stay
// empty, the stored values lost without a word.
TEST(SettlementStart, ANegativeStoredWeightAndMomentAreShownAgain) {
    zuv::test::TempDir work;
    writeHandOver(work.path());
    FixedClock clock{DateTime{2026, 12, 14, 9, 0, 0}};
    {
        StartedSettlement first(work.path(), clock);
        ASSERT_NE(first.form, nullptr);
        first.form->box("txtW_")->setText("-1500");
        first.form->box("txtSecretM")->setText("-5000");
        first.returnSaving();
    }
    StartedSettlement again(work.path(), clock);
    ASSERT_NE(again.form, nullptr);
    const auto& form = again.form;
    const ScriptedPrompt& prompt = again.prompt;
    EXPECT_EQ(form->box("txtW_")->text(), QStringLiteral("-1500"));
    EXPECT_EQ(form->box("txtSecretM")->text(), QStringLiteral("-5000"));
    ui::test::saveScreenshot(form->grab(), "settlement_negative_stored.png");
    QTest::mouseClick(form->controls().get("cmdCal"), Qt::LeftButton);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "重量が負の値です。\r重量を再入力してください");
    EXPECT_EQ(prompt.asked[0].title, "データエラー");
}

TEST(SettlementStart, SecondInstanceIsRefused) {
    zuv::test::TempDir work;
    writeHandOver(work.path());
    const QString lock = QString::fromStdString((work / "不等沈下.lock").string());
    SingleInstance running(lock);
    ASSERT_TRUE(running.isFirst());

    SingleInstance second(lock);
    zuv::settlement::SettlementData data;
    data.AppFolder = work.path();
    ScriptedPrompt prompt;
    FixedClock clock{DateTime{}};
    EXPECT_EQ(startSettlement(data, second, prompt, clock), nullptr);
    // The refusal box (its icon and button are checked with the lock itself).
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "このアプリケーションは既に起動しています。");
    EXPECT_EQ(prompt.asked[0].title, "ロードエラー");
    EXPECT_TRUE(data.FtrFileName.empty());  // nothing was read
}

TEST(SettlementStart, MissingHandOverEndsWithAMessage) {
    zuv::test::TempDir work;  // no DataPath.Dat
    EXPECT_NE(refusedStart(work.path()).text.find("DataPath.Dat"), std::string::npos);
}

// A hand-over whose caisson top and bottom are 1E+308 and -1E+308 cannot
// come from the main program: the start says so naming the file and ends,
// where the infinite total height used to end the program while the window
// was being filled, without any message.
TEST(SettlementStart, AHandOverNumberBeyondTheStoredMagnitudeEndsWithAMessage) {
    zuv::test::TempDir work;
    writeHandOver(work.path());
    const fs::path ftr = work / "ケーソンA.FTR";
    auto lines = readCp932Lines(ftr);
    ASSERT_EQ(lines.at(8), "0.6,\"ケーソン天端(m)\"");
    lines[8] = "1E+308,\"ケーソン天端(m)\"";
    lines[9] = "-1E+308,\"ケーソン下端(m)\"";
    writeCp932Lines(ftr, lines);
    const PromptRequest refusal = refusedStart(work.path());
    EXPECT_EQ(refusal.title, "ロードエラー");
    EXPECT_NE(refusal.text.find(ftr.string() + "、9 行目"), std::string::npos) << refusal.text;
    EXPECT_NE(refusal.text.find("大きすぎます"), std::string::npos);
}

// A start that is refused ends the program, after its one critical box, with
// a status that is not 0; it used to end with 0, as a run does.
TEST(SettlementStart, ARefusedStartEndsWithAFailureStatus) {
    struct Case {
        const char* name;
        bool otherRunning;  // another instance holds the lock
        // Prepares the work folder; returns the lock file the program takes.
        std::function<fs::path(const fs::path& work)> setUp;
        const char* told;  // a part of the message
    } cases[] = {
        {"another instance runs", true,
         [](const fs::path& work) {
             writeHandOver(work);
             return work / "不等沈下.lock";
         },
         "このアプリケーションは既に起動しています。"},
        {"the lock cannot be made", false,
         [](const fs::path& work) {
             writeHandOver(work);
             return work / "missing" / "不等沈下.lock";
         },
         "起動中のアプリケーションを確認するためのファイルを作成できません。"},
        {"no DataPath.Dat", false, [](const fs::path& work) { return work / "不等沈下.lock"; },
         "DataPath.Dat"},
        {"the hand-over file is missing", false,
         [](const fs::path& work) {
             writeHandOver(work);
             fs::remove(work / "ケーソンA.FTR");
             return work / "不等沈下.lock";
         },
         "ケーソンA.FTR"},
        {"the hand-over file is cut short", false,
         [](const fs::path& work) {
             writeHandOver(work);
             auto lines = readCp932Lines(work / "ケーソンA.FTR");
             lines.resize(10);
             writeCp932Lines(work / "ケーソンA.FTR", lines);
             return work / "不等沈下.lock";
         },
         "ケーソンA.FTR"},
        // A damaged version line: told as such, not as a heading further
        // on that is no number.
        {"the hand-over's version reads 0", false,
         [](const fs::path& work) {
             writeHandOver(work);
             auto lines = readCp932Lines(work / "ケーソンA.FTR");
             lines[0] = "0,\"ファイルバージョン\"";
             writeCp932Lines(work / "ケーソンA.FTR", lines);
             return work / "不等沈下.lock";
         },
         "ファイルバージョン 0 の引渡しファイルはありません（バージョンは 1、2 のいずれかです）"
         "（ファイル "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zuv::test::TempDir work;
        const fs::path lock = c.setUp(work.path());
        std::optional<SingleInstance> other;
        if (c.otherRunning) other.emplace(QString::fromStdString(lock.string()));
        SingleInstance instance(QString::fromStdString(lock.string()));
        zuv::settlement::SettlementData data;
        data.AppFolder = work.path();
        ScriptedPrompt prompt;
        FixedClock clock{DateTime{}};
        bool shown = false;
        const int status =
            runSettlement(data, instance, prompt, clock, [&](SettlementForm&) { shown = true; });
        EXPECT_EQ(status, kExitRefused);
        EXPECT_NE(status, 0);
        EXPECT_FALSE(shown);
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Critical);
        EXPECT_EQ(prompt.asked[0].title, "ロードエラー");
        EXPECT_NE(prompt.asked[0].text.find(c.told), std::string::npos) << prompt.asked[0].text;
    }
}

// A run that shows its window and is left by 戻る ends with status 0.
TEST(SettlementStart, ARunLeftByReturnEndsWithStatusZero) {
    zuv::test::TempDir work;
    writeHandOver(work.path());
    SingleInstance instance(QString::fromStdString((work / "不等沈下.lock").string()));
    zuv::settlement::SettlementData data;
    data.AppFolder = work.path();
    ScriptedPrompt prompt;
    prompt.push(PromptAnswer::Cancel);  // データを保存しますか？: no
    FixedClock clock{DateTime{}};
    bool shown = false;
    const int status = runSettlement(data, instance, prompt, clock, [&](SettlementForm& form) {
        shown = true;
        // 戻る, once the program waits for the engineer.
        QMetaObject::invokeMethod(
            &form, [&form] { QTest::mouseClick(form.controls().get("cmdReturn"), Qt::LeftButton); },
            Qt::QueuedConnection);
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "データを保存しますか？");
    EXPECT_FALSE(fs::exists(work / "ケーソンA.FTW"));
}

}  // namespace
}  // namespace zuv::ui::settlement

namespace zuv::ui::settlement {
namespace {

// Text of every cell within its column: nothing is shown cut. A cell
// leaves the style's margin on either side of its text.
void expectEveryCellFits(const FlexGrid* grid) {
    const QFontMetrics fm(grid->font());
    for (int c = 0; c < grid->cols(); ++c)
        for (int r = 0; r < grid->rows(); ++r) {
            const QString t = grid->textMatrix(r, c);
            if (t.isEmpty()) continue;
            EXPECT_LE(fm.horizontalAdvance(t) + 6, grid->columnWidth(c))
                << "row " << r << ", column " << c << ": " << t.toStdString();
        }
}

// Large areas are shown whole: the columns grow to the values they hold,
// the entered ones and the computed ones, and the unit captions stay over
// their columns.
TEST_F(SettlementFormTest, NoNumberIsShownCut) {
    typeIntoBox(form->box("txtDN"), "3");
    grid->setCurrent(1, 2);
    typeIntoCell("112000", Qt::Key_Return);
    EXPECT_EQ(cell(1, 2), QStringLiteral("112000.00"));
    expectEveryCellFits(grid);
    // A whole section of large areas, calculated.
    typeLayers(3, "20", "112000", "1234.5");
    form->box("txtSecretM")->setText("100000000");
    QTest::mouseClick(form->controls().get("cmdCal"), Qt::LeftButton);
    ASSERT_FALSE(cell(1, 6).isEmpty());
    expectEveryCellFits(grid);
    for (int k = 1; k < zuv::settlement::LayerGrid::kCols; ++k) {
        const QLineEdit* t = form->box("txtT", k);
        const int left = grid->x() + grid->frameWidth() + grid->columnViewportPosition(k);
        EXPECT_GE(t->x(), left) << k;
        EXPECT_LE(t->x() + t->width(), left + grid->columnWidth(k)) << k;
    }
}

// Captions are drawn whole and apart: the second line of the f'ck caption
// inside its frame; no control on a frame's caption or border; the unit
// captions inside their header cells, off the cells' borders.
TEST_F(SettlementFormTest, CaptionsAreWholeAndApart) {
    auto* fck = form->controls().as<QLabel>("Lbl", 8);
    EXPECT_LE(fck->heightForWidth(fck->width()), fck->height());
    auto* limitFrame = form->controls().as<FrameBox>("FFF", 1);
    EXPECT_TRUE(limitFrame->innerRect().contains(fck->geometry()));
    for (int f : {0, 1, 2, 21}) {
        const auto* frame = form->controls().as<FrameBox>("FFF", f);
        for (const QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(child->objectName().toStdString());
            EXPECT_FALSE(child->geometry().intersects(frame->titleRect()));
            EXPECT_TRUE(frame->innerRect().contains(child->geometry()));
        }
    }
    const int headerTop = grid->y() + grid->frameWidth();
    const int headerHeight = grid->horizontalHeader()->height();
    for (int k = 0; k < zuv::settlement::LayerGrid::kCols; ++k) {
        SCOPED_TRACE("unit caption " + std::to_string(k));
        const QLineEdit* t = form->box("txtT", k);
        const int left = grid->x() + grid->frameWidth() + grid->columnViewportPosition(k);
        // Between the column's borders and above the header's bottom line.
        EXPECT_GT(t->x(), left);
        EXPECT_LT(t->x() + t->width(), left + grid->columnWidth(k));
        EXPECT_GE(t->y(), headerTop + headerHeight / 2 - 1);
        EXPECT_LT(t->y() + t->height(), headerTop + headerHeight - 1);
        EXPECT_LE(t->fontMetrics().horizontalAdvance(t->text()), t->width());
    }
}

// A layer count of 0 leaves the grid with its header row only: it has no cell
// to edit, so a double click or a key on it opens no editor and changes no
// header (it once read the cell below the header, which does not exist, and
// the program ended).
TEST_F(SettlementFormTest, AGridWithoutLayersOpensNoEditor) {
    typeIntoBox(form->box("txtDN"), "0");
    ASSERT_EQ(grid->rows(), 1);
    const auto tryEdit = [&](const char* what, const std::function<void()>& act) {
        grid->setFocus();
        QApplication::processEvents();
        EXPECT_NO_THROW(act()) << what;
        EXPECT_FALSE(form->cellEditor()->isEditing()) << what;
        EXPECT_FALSE(editorBox->isVisible()) << what;
    };
    tryEdit("double click", [&] { QTest::mouseDClick(grid->viewport(), Qt::LeftButton); });
    tryEdit("Enter", [&] { QTest::keyClick(grid, Qt::Key_Return); });
    tryEdit("blank", [&] { QTest::keyClick(grid, Qt::Key_Space); });
    tryEdit("digit", [&] { typeText(grid, "5"); });
    for (int c = 0; c < zuv::settlement::LayerGrid::kCols; ++c)
        EXPECT_EQ(cell(0, c).toStdString(), zuv::settlement::kGridHeader[c]) << c;
    // Layers come back with the count, and their cells are edited as before.
    typeIntoBox(form->box("txtDN"), "2");
    ASSERT_EQ(grid->rows(), 3);
    grid->setCurrent(1, 1);
    typeIntoCell("20", Qt::Key_Return);
    EXPECT_EQ(cell(1, 1), QStringLiteral("20.0"));
}

// A layer count that is no number is refused with the input-error box: the
// layer rows and what they hold stay, and the box shows the count again.
TEST_F(SettlementFormTest, ALayerCountThatIsNoNumberIsRefused) {
    typeIntoBox(form->box("txtDN"), "3");
    grid->setTextMatrix(2, 2, "150.00");
    prompt.asked.clear();
    typeIntoBox(form->box("txtDN"), "abc");
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "データエラー");
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(prompt.asked[0].text, "分割数には数値を入力してください。");
    EXPECT_EQ(grid->rows(), 4);
    EXPECT_EQ(cell(2, 2), QStringLiteral("150.00"));
    EXPECT_EQ(form->box("txtDN")->text(), QStringLiteral("3"));
}

// A number beyond the range of a double typed into a box or a cell ends
// nothing: the box and the cell keep the text as typed, as they keep one
// that is no number, for 計算 and the save to refuse by name; the layer count
// is refused as no number. Leaving the box or the cell used to throw out of
// the window's event handling and end the program, dropping everything
// entered.
TEST_F(SettlementFormTest, ANumberBeyondTheRangeOfADoubleEndsNothing) {
    ASSERT_EQ(form->box("txtDN")->text(), QStringLiteral("15"));
    struct BoxCase {
        const char* name;
        int index;
        const char* typed;
        const char* shown;    // the box's text after leaving it
        const char* refusal;  // the message shown, or nullptr
    } boxes[] = {
        {"txtW_", kNoIndex, "1e400", "1e400", nullptr},
        {"T限", 3, "-1e400", "-1e400", nullptr},
        {"T許", 0, "1e400", "1e400", nullptr},
        {"txtZT", kNoIndex, "1e999", "1e999", nullptr},
        {"txtDN", kNoIndex, "1e400", "15", "分割数には数値を入力してください。"},
    };
    for (const auto& c : boxes) {
        prompt.asked.clear();
        typeIntoBox(form->box(c.name, c.index), QString::fromUtf8(c.typed));
        EXPECT_EQ(form->box(c.name, c.index)->text(), QString::fromUtf8(c.shown)) << c.name;
        if (c.refusal) {
            ASSERT_EQ(prompt.asked.size(), 1u) << c.name;
            EXPECT_EQ(prompt.asked[0].text, c.refusal);
        } else {
            EXPECT_TRUE(prompt.asked.empty()) << c.name;
        }
    }
    EXPECT_EQ(grid->rows(), 16);
    // 1e306 is a double, but rounded to 0.001 it is 1e306 / 0.001 = 1e309
    // thousandths, beyond the largest double (about 1.8e308).
    grid->setCurrent(1, 2);
    for (const char* typed : {"1e400", "1e306"}) {
        typeIntoCell(QString::fromUtf8(typed), Qt::Key_Return);
        EXPECT_EQ(cell(1, 2), QString::fromUtf8(typed));
        grid->setCurrent(1, 2);
    }
    // A number that can be held is taken as before: 2e5 with two decimals.
    typeIntoCell("2e5", Qt::Key_Return);
    EXPECT_EQ(cell(1, 2), QStringLiteral("200000.00"));
    EXPECT_TRUE(form->isVisible());
}

// A box or layer cell whose text is no number as a whole was read by its
// leading number without a word: a moment typed as "1,000" was checked as
// 1 kN·m, "2 4" as 24, a height "20m" as 20. 計算 refuses such a text naming
// the box or the cell, with nothing calculated and the window left open; a
// number with blanks around it is taken as before. Between the cases the
// inputs are put right again and calculate (3 layers of 20 cm, Ac 100, As 5
// in the first: the inputs of EditsTheGridCalculatesAndWritesReportAndFigure).
TEST_F(SettlementFormTest, ATextThatIsNoNumberAsAWholeIsRefusedByName) {
    typeIntoBox(form->box("txtDN"), "3");
    typeLayers(3, "20", "100", "0");
    grid->setCurrent(1, 3);
    typeIntoCell("5", Qt::Key_Return);
    const auto typeIntoAnyBox = [&](QLineEdit* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        typeText(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
    };
    const auto calculate = [&] {
        prompt.asked.clear();
        QTest::mouseClick(form->controls().get("cmdCal"), Qt::LeftButton);
        QApplication::processEvents();
    };
    struct Case {
        const char* box;  // nullptr: the layer cell (row, col)
        int index;
        int row, col;
        const char* typed;
        const char* good;  // typed back afterwards
        std::string message;
    } cases[] = {
        {"txtSecretM", kNoIndex, 0, 0, "1,000", "1000",
         "検討断面のモーメント値には数値を入力してください。"},
        {"txtSecretM", kNoIndex, 0, 0, "1e400", "1000",
         "検討断面のモーメント値には数値を入力してください。"},
        {"txtW_", kNoIndex, 0, 0, "1,000", "", "重量には数値を入力してください。"},
        {"txtZT", kNoIndex, 0, 0, "60cm", "60", "全高には数値を入力してください。"},
        {"txtZT", kNoIndex, 0, 0, "-", "60", "全高には数値を入力してください。"},
        {"T許", 0, 0, 0, "1.2.3", "180", "σsaには数値を入力してください。"},
        {"T許", 1, 0, 0, "９", "9", "σcaには数値を入力してください。"},
        {"T許", 3, 0, 0, "2 4", "24", "σckには数値を入力してください。"},
        {"T許", 4, 0, 0, "0.05N", "0.05", "σckにかかる係数には数値を入力してください。"},
        {"T限", 3, 0, 0, "1e400", "24", "f'ckには数値を入力してください。"},
        {"T限", 1, 0, 0, "1.1x", "1.10", "γbには数値を入力してください。"},
        {nullptr, 0, 1, 1, "20m", "20", "1段目の分割幅Hには数値を入力してください。"},
        {nullptr, 0, 2, 2, "1,000", "100", "2段目のAcには数値を入力してください。"},
        {nullptr, 0, 3, 3, "0.0.5", "0", "3段目のAsには数値を入力してください。"},
        // A number beyond the range of a double, or one whose thousandths a
        // double cannot hold, stays in its cell as well.
        {nullptr, 0, 2, 2, "1e400", "100", "2段目のAcには数値を入力してください。"},
        {nullptr, 0, 1, 3, "1e306", "5", "1段目のAsには数値を入力してください。"},
        // Whole numbers, blanks around them allowed, are taken as before.
        {"txtSecretM", kNoIndex, 0, 0, " 1000 ", "1000", "計算終了"},
        {"T許", 0, 0, 0, "1.96E2", "180", "計算終了"},
    };
    const auto enter = [&](const Case& c, const char* text) {
        if (c.box) {
            typeIntoAnyBox(form->box(c.box, c.index), QString::fromUtf8(text));
        } else {
            grid->setCurrent(c.row, c.col);
            typeIntoCell(QString::fromUtf8(text), Qt::Key_Return);
        }
    };
    form->box("txtSecretM")->setText("1000");
    for (const auto& c : cases) {
        const std::string what = std::string(c.box ? c.box : "cell") + " " + c.typed;
        calculate();
        ASSERT_FALSE(prompt.asked.empty()) << what;
        ASSERT_EQ(prompt.asked.back().text, "計算終了") << what;
        ASSERT_EQ(cell(1, 4), QStringLiteral("75")) << what;
        enter(c, c.typed);
        calculate();
        ASSERT_EQ(prompt.asked.size(), 1u) << what;
        EXPECT_EQ(prompt.asked[0].text, c.message) << what;
        if (c.message != "計算終了") {
            EXPECT_EQ(prompt.asked[0].title, "データエラー") << what;
            EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Exclamation) << what;
            EXPECT_FALSE(fs::exists(work / "FT.pdt")) << what;
            EXPECT_FALSE(fs::exists(work / "F連力図.pzk")) << what;
            EXPECT_EQ(cell(1, 4), QString()) << what;
            EXPECT_EQ(form->controls().as<QLabel>("lbli")->text(), QString()) << what;
            // The text stays as typed, to be put right.
            const QString shown = c.box ? form->box(c.box, c.index)->text() : cell(c.row, c.col);
            EXPECT_EQ(shown, QString::fromUtf8(c.typed)) << what;
        }
        EXPECT_TRUE(form->isVisible()) << what;
        const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR");
        if (!dir.isEmpty() && c.box && std::string(c.box) == "txtSecretM" &&
            std::string(c.typed) == "1,000") {
            form->resize(1000, 800);
            QApplication::processEvents();
            form->grab().save(QString::fromUtf8(dir) + "/settlement_unreadable_refused.png");
            // The refusal as the engineer's message box shows it.
            const auto box =
                QtPrompt(QStringLiteral("不等沈下の計算"), form.get()).makeBox(prompt.asked[0]);
            box->adjustSize();
            box->grab().save(QString::fromUtf8(dir) + "/settlement_unreadable_message.png");
        }
        if (!dir.isEmpty() && !c.box && std::string(c.typed) == "1e400") {
            form->resize(1000, 800);
            QApplication::processEvents();
            form->grab().save(QString::fromUtf8(dir) + "/settlement_cell_beyond_range.png");
            const auto box =
                QtPrompt(QStringLiteral("不等沈下の計算"), form.get()).makeBox(prompt.asked[0]);
            box->adjustSize();
            box->grab().save(QString::fromUtf8(dir) + "/settlement_cell_beyond_range_message.png");
        }
        enter(c, c.good);
    }
}

// A count above the 100 layers the program holds is limited, and said so.
TEST_F(SettlementFormTest, ALayerCountAbove100IsLimitedAndSaidSo) {
    prompt.asked.clear();
    typeIntoBox(form->box("txtDN"), "150");
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "データエラー");
    EXPECT_EQ(prompt.asked[0].text, "分割数は100までです。\r分割数を100にしました。");
    EXPECT_EQ(form->box("txtDN")->text(), QStringLiteral("100"));
    EXPECT_EQ(grid->rows(), 101);
}

// Once an input changes, the computed columns and the crossing row of the
// earlier calculation are cleared: they no longer belong to the inputs.
TEST_F(SettlementFormTest, ResultsOfAnEarlierCalculationGoWhenAnInputChanges) {
    const auto calculate = [&] {
        typeIntoBox(form->box("txtDN"), "3");
        typeLayers(3, "20", "100", "5");
        form->box("txtSecretM")->setText("1000");
        QTest::mouseClick(form->controls().get("cmdCal"), Qt::LeftButton);
        ASSERT_EQ(cell(1, 4), QStringLiteral("75"));
        ASSERT_FALSE(form->controls().as<QLabel>("lbli")->text().isEmpty());
    };
    const auto expectCleared = [&](const char* what) {
        for (int r = 1; r < grid->rows(); ++r)
            for (int c = 4; c < zuv::settlement::LayerGrid::kCols; ++c)
                EXPECT_EQ(cell(r, c), QString()) << what << ": row " << r << ", column " << c;
        EXPECT_EQ(form->controls().as<QLabel>("lbli")->text(), QString()) << what;
        // The inputs stay.
        EXPECT_EQ(cell(1, 2), QStringLiteral("100.00")) << what;
    };
    calculate();
    typeIntoBox(form->box("txtW_"), "35");
    expectCleared("weight");
    calculate();
    grid->setCurrent(2, 3);
    typeIntoCell("6", Qt::Key_Return);
    expectCleared("bar area of layer 2");
    calculate();
    QTest::mouseClick(option("OS", 1), Qt::LeftButton);
    expectCleared("method");
    calculate();
    typeIntoBox(form->box("txtSecretM"), "2000");
    expectCleared("moment");
}

// A report left by 計算 in the work folder is taken by the report viewer for
// the settlement check of the caisson. An input changed afterwards without a
// new calculation makes it the report of other inputs: the question of 戻る
// says so, and the report itself stays. A new calculation is of the inputs
// on screen again.
TEST_F(SettlementFormTest, ReturnSaysWhenTheReportIsOfInputsChangedSince) {
    const std::string question = "データを保存しますか？";
    const std::string notice =
        "計算の後に入力が変更されています。帳票（FT.pdt）は変更前の入力による計算結果です。\r";
    struct Case {
        const char* what;
        std::function<void()> afterCalculation;
        bool reportOfOtherInputs;
    };
    const Case cases[] = {
        {"nothing changed", [] {}, false},
        {"weight", [this] { typeIntoBox(form->box("txtW_"), "35"); }, true},
        {"bar area of layer 2",
         [this] {
             grid->setCurrent(2, 3);
             typeIntoCell("6", Qt::Key_Return);
         },
         true},
        {"method", [this] { QTest::mouseClick(option("OS", 1), Qt::LeftButton); }, true},
        // A layer typed into the cell editor and still open there when 戻る
        // is clicked goes into its cell before the question is asked.
        {"bar area of layer 2, still in the cell editor",
         [this] {
             grid->setCurrent(2, 3);
             grid->setFocus();
             QApplication::processEvents();
             typeText(grid, "6");
             ASSERT_TRUE(form->cellEditor()->isEditing());
         },
         true},
        {"the cell editor opened and left as it was",
         [this] {
             grid->setCurrent(2, 3);
             grid->setFocus();
             QApplication::processEvents();
             // As a double click opens it: the cell's own text, nothing typed.
             form->cellEditor()->open(32);
             ASSERT_TRUE(form->cellEditor()->isEditing());
         },
         false},
        {"weight, then calculated again",
         [this] {
             typeIntoBox(form->box("txtW_"), "35");
             QTest::mouseClick(form->controls().get("cmdCal"), Qt::LeftButton);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        instance.reset();
        fs::remove(work / "FT.pdt");
        fs::remove(work / "F連力図.pzk");
        prompt.asked.clear();
        SetUp();
        typeIntoBox(form->box("txtDN"), "3");
        typeLayers(3, "20", "100", "5");
        form->box("txtSecretM")->setText("1000");
        QTest::mouseClick(form->controls().get("cmdCal"), Qt::LeftButton);
        ASSERT_TRUE(fs::exists(work / "FT.pdt"));
        c.afterCalculation();
        prompt.asked.clear();
        prompt.push(PromptAnswer::Cancel);
        QTest::mouseClick(form->controls().get("cmdReturn"), Qt::LeftButton);
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].text, c.reportOfOtherInputs ? notice + question : question);
        EXPECT_EQ(prompt.asked[0].title, "係数");
        EXPECT_TRUE(fs::exists(work / "FT.pdt"));
    }
}

// 計算 while another calculation (zuv-calc into the same folder) holds the
// work folder: refused with the main program's message, the report there
// (another caisson's check, left by an earlier start) untouched, nothing
// computed into the grid. That report is not this window's: an input
// changed afterwards does not call it the report of the inputs before.
TEST_F(SettlementFormTest, CalculateWhileAnotherCalculationHoldsTheWorkFolder) {
    typeIntoBox(form->box("txtDN"), "3");
    typeLayers(3, "20", "100", "5");
    form->box("txtSecretM")->setText("1000");
    QTest::mouseClick(form->controls().get("cmdCal"), Qt::LeftButton);
    const std::string report = zuv::test::fileBytes(work / "FT.pdt");
    ASSERT_FALSE(report.empty());
    form.reset();
    instance.reset();
    SetUp();
    prompt.asked.clear();

    WorkFolderLock other;
    ASSERT_TRUE(other.take(work.path()));
    typeIntoBox(form->box("txtDN"), "3");
    typeLayers(3, "20", "100", "6");
    form->box("txtSecretM")->setText("1000");
    QTest::mouseClick(form->controls().get("cmdCal"), Qt::LeftButton);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, workFolderBusyText(work.path()));
    EXPECT_EQ(prompt.asked[0].title, "計算中止");
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(zuv::test::fileBytes(work / "FT.pdt"), report);
    EXPECT_EQ(form->controls().as<QLabel>("lbli")->text(), QString());
    EXPECT_EQ(cell(1, 4), QString());

    typeIntoBox(form->box("txtW_"), "35");
    prompt.asked.clear();
    prompt.push(PromptAnswer::Cancel);
    QTest::mouseClick(form->controls().get("cmdReturn"), Qt::LeftButton);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "データを保存しますか？");
}

// The .FTW has no record of the total height: a height typed over the
// handed-over one (60 cm here) is calculated with but not saved, and the next
// start shows the handed-over height beside layers saved for the typed one.
// The question of 戻る says so before the engineer answers; a height as
// handed over, or put back to it, asks as before.
TEST_F(SettlementFormTest, ReturnSaysThatATypedTotalHeightIsNotSaved) {
    const std::string question = "データを保存しますか？";
    struct Case {
        const char* typed;  // nullptr: the box left as handed over
        std::string notice;
    } cases[] = {
        {"70", "全高（70 cm）は保存されません。\r次の起動では引渡しの全高（60 cm）になります。\r"},
        {"1753",
         "全高（1753 cm）は保存されません。\r次の起動では引渡しの全高（60 cm）になります。\r"},
        {"60", ""},
        {nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "as handed over");
        form.reset();
        instance.reset();
        fs::remove(work / "ケーソンA.FTW");
        prompt.asked.clear();
        SetUp();
        typeIntoBox(form->box("txtDN"), "2");
        typeIntoBox(form->box("txtW_"), "35");
        if (c.typed) typeIntoBox(form->box("txtZT"), QString::fromUtf8(c.typed));
        prompt.asked.clear();
        prompt.push(PromptAnswer::Ok);
        QTest::mouseClick(form->controls().get("cmdReturn"), Qt::LeftButton);
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].text, c.notice + question);
        EXPECT_EQ(prompt.asked[0].title, "係数");
        EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::OkCancel);
        // Saved all the same: the weight is in the file, the height is not.
        EXPECT_EQ(readCp932Lines(work / "ケーソンA.FTW").at(2), "35,\"重量W(kN・m)\"");
        const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR");
        if (!dir.isEmpty() && c.typed && std::string(c.typed) == "1753") {
            const auto box =
                QtPrompt(QStringLiteral("不等沈下の計算"), form.get()).makeBox(prompt.asked[0]);
            box->adjustSize();
            box->grab().save(QString::fromUtf8(dir) + "/settlement_height_not_saved.png");
        }
    }
}

// The window as the engineer sees it at 96 dpi, with large numbers in the
// grid, saved as a picture when ZUV_SCREENSHOT_DIR names a folder.
TEST_F(SettlementFormTest, PictureOfTheWindow) {
    typeIntoBox(form->box("txtDN"), "3");
    grid->setCurrent(1, 2);
    typeIntoCell("112000", Qt::Key_Return);
    const QPixmap picture = form->grab();
    EXPECT_EQ(picture.width(), 800);
    const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        const QString d = QString::fromUtf8(dir);
        picture.save(d + "/settlement_window.png");
        // The top of the window and the grid's header, three times enlarged.
        picture.copy(0, 0, 400, 110).scaled(1200, 330).save(d + "/settlement_top_left.png");
        picture.copy(380, 0, 420, 110).scaled(1260, 330).save(d + "/settlement_top_right.png");
        picture.copy(0, 105, 400, 90).scaled(1200, 270).save(d + "/settlement_grid_left.png");
        picture.copy(400, 105, 400, 90).scaled(1200, 270).save(d + "/settlement_grid_right.png");
        picture.copy(385, 60, 200, 50).scaled(1200, 300).save(d + "/settlement_fck.png");
    }
    // Calculated with large areas: the columns grown to their numbers.
    typeLayers(3, "20", "112000", "1234.5");
    form->box("txtSecretM")->setText("100000000");
    QTest::mouseClick(form->controls().get("cmdCal"), Qt::LeftButton);
    if (!dir.isEmpty()) form->grab().save(QString::fromUtf8(dir) + "/settlement_calculated.png");
}

// The fields of a line of the own data file (numbers and quoted labels).
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t p; (p = line.find(',', start)) != std::string::npos; start = p + 1)
        fields.push_back(line.substr(start, p - start));
    fields.push_back(line.substr(start));
    return fields;
}

// Each box given the focus and left with Tab, nothing typed.
void passThrough(QLineEdit* box) {
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
}

// The own data file written by the program's writer, holding the weight,
// the allowable stresses and the limit-state factors with more decimals
// than their boxes show; layers 30 + 30 cm of the 60 cm total height.
void writeOwnDataWithHeldValues(const fs::path& ftw) {
    zuv::settlement::FormState f;
    f.txtW_ = "1234.5678";
    f.T_kyo = {"195.55", "8.75", "", "24.35", "0.055"};
    f.T_gen = {"1.125", "1.10", "1.30", "24.25"};
    zuv::settlement::test::setLayers(f, {{30, 100, 5}, {30, 100, 5}});
    zuv::settlement::Write_Ftw(f, ftw);
}

// A value of the own data file held with more decimals than its box shows
// was shown rounded (σsa 195.55 as 195.6), or rounded by passing through
// the box (a weight of 1234.5678 became 1234.568); 計算 then used the
// rounded value and 戻る saved it, though nothing had been typed. Such a
// value is shown in full and kept; the calculation takes it by its own
// rule (stresses, k, γ and W to 0.01, f'ck to 0.1, half up for the
// hand-over's rounding method 2).
TEST(SettlementStart, ABoxOnlyPassedThroughKeepsTheValueHeld) {
    zuv::test::TempDir work;
    writeHandOver(work.path());
    writeOwnDataWithHeldValues(work / "ケーソンA.FTW");
    FixedClock clock{DateTime{2026, 12, 15, 9, 0, 0}};
    StartedSettlement s(work.path(), clock);
    ASSERT_NE(s.form, nullptr);
    using D = zuv::settlement::SettlementData;
    struct Case {
        const char* name;
        int index;
        QString shown;
        double D::*used;
        double usedValue;
        int line;   // line of the .FTW (from the end when negative)
        int field;  // field of that line
        const char* saved;
    } cases[] = {
        {"txtW_", kNoIndex, "1234.5678", &D::JuuryouW, 1234.57, 2, 0, "1234.5678"},
        {"T許", 0, "195.55", &D::SigmaSA, 195.55, 3, 0, "195.55"},
        {"T許", 1, "8.75", &D::SigmaCA, 8.75, 3, 1, "8.75"},
        {"T許", 3, "24.35", &D::SigmaCK, 24.35, 3, 2, "24.35"},
        {"T許", 4, "0.055", &D::SigmaCKKeisuu, 0.06, 3, 3, "0.055"},
        {"T限", 0, "1.125", &D::GammaI, 1.13, -1, 0, "1.125"},
        // Values the format shows exactly keep the format, as before.
        {"T限", 1, "1.10", &D::GammaB, 1.1, -1, 1, "1.1"},
        {"T限", 2, "1.30", &D::GammaC, 1.3, -1, 2, "1.3"},
        {"T限", 3, "24.25", &D::Fck, 24.3, -1, 3, "24.25"},
    };
    for (const auto& c : cases) {
        QLineEdit* b = s.form->box(c.name, c.index);
        EXPECT_EQ(b->text(), c.shown) << c.name << " " << c.index << " opened";
        // The whole number is in view: with the caret after its last digit,
        // the box has not scrolled its first digit out.
        b->setCursorPosition(static_cast<int>(c.shown.size()));
        EXPECT_EQ(b->cursorPositionAt(QPoint(4, b->height() / 2)), 0)
            << c.name << " " << c.index << " shown whole";
        b->setCursorPosition(0);
        passThrough(b);
        EXPECT_EQ(b->text(), c.shown) << c.name << " " << c.index << " passed through";
    }
    const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        s.form->controls().get("cmdCal")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QPixmap picture = s.form->grab();
        picture.save(QString::fromUtf8(dir) + "/settlement_held_values.png");
        picture.copy(0, 0, 800, 110)
            .scaled(1600, 220)
            .save(QString::fromUtf8(dir) + "/settlement_held_values_top.png");
    }
    QTest::mouseClick(s.form->controls().get("cmdCal"), Qt::LeftButton);
    for (const auto& c : cases)
        EXPECT_NEAR(s.data.*c.used, c.usedValue, 1e-9) << c.name << " " << c.index << " used";
    s.returnSaving();
    const auto lines = readCp932Lines(work / "ケーソンA.FTW");
    ASSERT_EQ(lines.size(), 14u);
    for (const auto& c : cases) {
        const std::string& line = lines[static_cast<std::size_t>(
            c.line >= 0 ? c.line : static_cast<int>(lines.size()) + c.line)];
        EXPECT_EQ(fieldsOf(line).at(static_cast<std::size_t>(c.field)), c.saved)
            << c.name << " " << c.index << " saved";
    }
}

// A box typed into takes the typed value in its format, held value or not.
TEST(SettlementStart, ABoxTypedIntoTakesTheTypedValueInItsFormat) {
    zuv::test::TempDir work;
    writeHandOver(work.path());
    writeOwnDataWithHeldValues(work / "ケーソンA.FTW");
    FixedClock clock{DateTime{2026, 12, 15, 9, 0, 0}};
    StartedSettlement s(work.path(), clock);
    ASSERT_NE(s.form, nullptr);
    struct Case {
        const char* name;
        int index;
        const char* typed;
        QString shown;
    } cases[] = {
        {"T許", 0, "195.55", "195.6"},  // typed again: the format, half away from zero
        {"T許", 1, "8.25", "8.3"},
        {"txtW_", kNoIndex, "1234.5678", "1234.568"},
        {"T限", 3, "24.25", "24.3"},
    };
    for (const auto& c : cases) {
        QLineEdit* b = s.form->box(c.name, c.index);
        b->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, c.typed);
        QTest::keyClick(b, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(b->text(), c.shown) << c.name << " " << c.index;
    }
}

// The main program's allowable stresses of the hand-over are the first
// run's σsa and σca; held with more decimals than the boxes show, they were
// shown rounded to 0.1 and so used and saved.
TEST(SettlementStart, HandedOverStressesAreShownAndUsedAsHeld) {
    zuv::test::TempDir work;
    zuv::settlement::test::HandOverValues v;
    v.sa = 195.55;
    v.ca = 8.75;
    zuv::settlement::test::writeHandOver(work.path(), v);
    FixedClock clock{DateTime{2026, 12, 15, 9, 0, 0}};
    StartedSettlement s(work.path(), clock);
    ASSERT_NE(s.form, nullptr);
    struct Case {
        int index;
        QString shown;
        double zuv::settlement::SettlementData::*used;
        double usedValue;
        const char* saved;
    } cases[] = {
        {0, "195.55", &zuv::settlement::SettlementData::SigmaSA, 195.55, "195.55"},
        {1, "8.75", &zuv::settlement::SettlementData::SigmaCA, 8.75, "8.75"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s.form->box("T許", c.index)->text(), c.shown) << c.index;
        passThrough(s.form->box("T許", c.index));
    }
    QTest::mouseClick(s.form->controls().get("cmdCal"), Qt::LeftButton);
    for (const auto& c : cases) EXPECT_NEAR(s.data.*c.used, c.usedValue, 1e-9) << c.index;
    s.returnSaving();
    const auto lines = readCp932Lines(work / "A.FTW");
    ASSERT_GE(lines.size(), 4u);
    for (const auto& c : cases)
        EXPECT_EQ(fieldsOf(lines[3]).at(static_cast<std::size_t>(c.index)), c.saved) << c.index;
}

// A layer value of the own data file held with more decimals than the cell
// format (a height of 12.345 cm, saved from a cell left with three
// decimals) was rounded by walking through the cell with Enter, which
// commits the cell's own text: 12.345 became 12.3 and was so calculated
// and saved. The cell keeps it; a whole value still takes the format.
TEST(SettlementStart, ACellWalkedThroughWithEnterKeepsTheValueHeld) {
    zuv::test::TempDir work;
    writeHandOver(work.path());
    zuv::settlement::FormState f;
    f.txtW_ = "35";
    zuv::settlement::test::setLayers(f, {{12.345, 100.125, 5.0625}, {47.655, 100, 5}});
    zuv::settlement::Write_Ftw(f, work / "ケーソンA.FTW");
    FixedClock clock{DateTime{2026, 12, 15, 9, 0, 0}};
    StartedSettlement s(work.path(), clock);
    ASSERT_NE(s.form, nullptr);
    FlexGrid* g = s.form->grid();
    struct Case {
        int row, col;
        QString shown;      // after Enter on the cell
        const char* saved;  // line 5 + 2 (col - 1) + (row - 1) of the .FTW
    } cases[] = {
        {1, 1, "12.345", "12.345"}, {1, 2, "100.125", "100.125"}, {1, 3, "5.0625", "5.0625"},
        {2, 1, "47.655", "47.655"}, {2, 2, "100.00", "100"},      {2, 3, "5.00", "5"},
    };
    for (const auto& c : cases) {
        g->setCurrent(c.row, c.col);
        g->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QTest::keyClick(g, Qt::Key_Return);
        EXPECT_FALSE(s.form->cellEditor()->isEditing());
        EXPECT_EQ(g->textMatrix(c.row, c.col), c.shown) << c.row << "," << c.col;
    }
    s.returnSaving();
    const auto lines = readCp932Lines(work / "ケーソンA.FTW");
    ASSERT_EQ(lines.size(), 14u);
    for (const auto& c : cases)
        EXPECT_EQ(fieldsOf(lines[static_cast<std::size_t>(5 + 2 * (c.col - 1) + c.row - 1)]).at(0),
                  c.saved)
            << c.row << "," << c.col;
}

}  // namespace
}  // namespace zuv::ui::settlement
