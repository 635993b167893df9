// The fatigue pages and NamiHirou: a sample shown and stored again is the
// sample; an edit in a box or a grid cell is seen by the compare and stored;
// the unset, deletion and reaction-side rules of the page.
#include "ui/binding/wave_fatigue_binding.h"

#include <gtest/gtest.h>

#include "data/data_file.h"
#include "input_binding_fixture.h"
#include "ui/platform/flex_grid.h"

namespace zuv::ui::binding::test {

namespace {

namespace Col = data::NamiHirouTiIchi;

// The items in which two records differ, named ("Ti(2,5) 1.5 / -999").
std::vector<std::string> differences(const data::NamiHirouRec& a, const data::NamiHirouRec& b) {
    std::vector<std::string> out;
    auto item = [&](const std::string& name, double x, double y) {
        if (x != y) out.push_back(name + " " + std::to_string(x) + " / " + std::to_string(y));
    };
    for (int i = 0; i <= 15; ++i) {
        const std::string rank = "(" + std::to_string(i) + ",";
        for (int k = 0; k <= 27; ++k)
            item("Ti" + rank + std::to_string(k) + ")", a.Ti(i, k), b.Ti(i, k));
        for (int k = 0; k <= 3; ++k)
            item("Hanryoku" + rank + std::to_string(k) + ")", a.Hanryoku(i, k), b.Hanryoku(i, k));
        item("Kbn1(" + std::to_string(i) + ")", a.Kbn1(i), b.Kbn1(i));
        item("Kbn2(" + std::to_string(i) + ")", a.Kbn2(i), b.Kbn2(i));
    }
    item("Choui", a.Choui, b.Choui);
    item("Dai", a.Dai, b.Dai);
    item("Shou", a.Shou, b.Shou);
    item("Haba", a.Haba, b.Haba);
    item("Kbn", a.Kbn, b.Kbn);
    item("SekisaiShitsu", a.SekisaiShitsu, b.SekisaiShitsu);
    for (int k = 0; k <= 4; ++k)
        item("Sekisai(" + std::to_string(k) + ")", a.Sekisai(k), b.Sekisai(k));
    return out;
}

class WaveFatigueBindingTest : public input_pages::test::InputPagesTest {
  protected:
    void SetUp() override {
        InputPagesTest::SetUp();
        ASSERT_TRUE(open());
        d->KajuuTani = 0.01;
        d->MarumeHouhou = data::MarumeHouhouUp;
    }

    // The data of a bundled sample in the window's data model.
    void loadSample(const std::string& name) {
        auto s = zuv::test::openSample(name, work);
        *d = *s;
    }

    BindingContext ctx() { return BindingContext(window->context()); }
    void load() {
        auto c = ctx();
        loadWaveFatigue(c);
    }
    void store() {
        auto c = ctx();
        storeWaveFatigue(c);
    }
    bool compare() {
        auto c = ctx();
        return compareWaveFatigue(c);
    }

    FlexGrid* grid(int dir) { return as<FlexGrid>("FLG_V", dir); }
    // The grid tab of a direction on the screen, cell (row, col) current.
    void showCell(int dir, int row, int col) {
        pageSet("ST6")->setVisible(true);
        pageSet("ST6")->setCurrentIndex(dir == 0 ? 1 : 3);
        grid(dir)->setCurrent(row, col);
    }
    std::string cell(int dir, int row, int col) {
        return grid(dir)->textMatrix(row, col).toStdString();
    }
    void setCell(int dir, int row, int col, const char* text) {
        grid(dir)->setTextMatrix(row, col, QString::fromUtf8(text));
    }
    std::string text(const char* name, int index) { return box(name, index)->text().toStdString(); }
    void set(const char* name, int index, const char* t) {
        box(name, index)->setText(QString::fromUtf8(t));
    }
    data::NamiHirouRec& rec(int dir) { return d->NamiHirou(dir); }

    // Rank 2 of direction 0 with a width, so that the column is kept.
    void rankTwo() {
        rec(0).Ti(2, Col::HanryokuHaba) = 12.0;
        rec(0).Ti(2, 0) = 300;
        rec(0).Ti(2, 1) = 4.5;
        for (int k = 3; k <= 12; ++k) rec(0).Ti(2, k) = -999;
    }
};

TEST_F(WaveFatigueBindingTest, ABreakwaterSampleShownAndStoredIsTheSample) {
    for (const char* name : {"breakwater.zuv", "breakwater_h11.zuv", "breakwater_head.zuv"}) {
        SCOPED_TRACE(name);
        loadSample(name);
        const data::NamiHirouRec read0 = rec(0), read1 = rec(1);
        load();
        EXPECT_FALSE(compare());
        store();
        EXPECT_EQ(differences(rec(0), read0), std::vector<std::string>{});
        EXPECT_EQ(differences(rec(1), read1), std::vector<std::string>{});
        EXPECT_TRUE(rec(0) == read0);
        EXPECT_TRUE(rec(1) == read1);
        EXPECT_FALSE(compare());
    }
}

TEST_F(WaveFatigueBindingTest, AnEditedGridCellIsSeenByTheCompareAndStored) {
    loadSample("breakwater_head.zuv");
    load();
    // The cycles of rank 3 of the head direction through the cell editor:
    // double click, type, Enter (the editor writes "0.000" into the cell).
    FlexGrid* g = grid(1);
    showCell(1, 24, 3);
    const double before = rec(1).Ti(3, 0);
    const double typed = before + 125.5;
    emit g->dblClick();
    auto* editor = as<QLineEdit>("txtEdit", 1);
    ASSERT_TRUE(editor->isVisible());
    editor->setText(QString::number(typed, 'f', 1));
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_FALSE(editor->isVisible());
    EXPECT_TRUE(compare());
    EXPECT_EQ(rec(1).Ti(3, 0), before);  // compare stores nothing
    store();
    EXPECT_NEAR(rec(1).Ti(3, 0), typed, 1e-9);
    EXPECT_FALSE(compare());
}

TEST_F(WaveFatigueBindingTest, AnEditStillOpenInTheCellEditorIsNotLost) {
    loadSample("breakwater.zuv");
    rankTwo();
    load();
    FlexGrid* g = grid(0);
    showCell(0, 25, 2);
    emit g->dblClick();
    as<QLineEdit>("txtEdit", 0)->setText("5.25");
    // The engineer starts a command without leaving the editor.
    EXPECT_TRUE(compare());
    store();
    EXPECT_DOUBLE_EQ(rec(0).Ti(2, 1), 5.25);
    EXPECT_EQ(cell(0, 25, 2), "5.250");
}

TEST_F(WaveFatigueBindingTest, AnEditedBoxIsSeenByTheCompare) {
    struct BoxCase {
        const char* name;
        int index;
        const char* text;
    };
    const BoxCase cases[] = {
        {"HiT", 30, "2.345"},   // tide, standard direction
        {"HiT", 34, "9.870"},   // HD of the head direction
        {"HiT", 5, "-3.000"},   // point 5 elevation
        {"HiT", 57, "12.340"},  // point 7 pressure, head direction
        {"T反外", 25, "77.000"}, {"T反幅", 29, "3.500"},
        {"HiT", 23, "1.500"},  // footing surcharge 3
    };
    loadSample("breakwater_head.zuv");
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + std::to_string(c.index));
        load();
        ASSERT_FALSE(compare());
        if (text(c.name, c.index) == c.text)
            set(c.name, c.index, "0.125");
        else
            set(c.name, c.index, c.text);
        EXPECT_TRUE(compare());
    }
}

TEST_F(WaveFatigueBindingTest, RanksWithoutWidthAreDeletedAndShowEmpty) {
    // Widths as typed and what they leave: 0.0004 rounds to 0.000 (half up
    // at 0.001) and deletes the rank like 0, an empty cell and -1.
    struct WidthCase {
        const char* width;
        bool kept;
    };
    const WidthCase cases[] = {{"", false},       {"0.000", false}, {"-1.000", false},
                               {"0.0004", false}, {"0.0005", true}, {"2.000", true}};
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.width);
        rankTwo();
        rec(0).Hanryoku(2, 1) = 8.0;
        rec(0).Hanryoku(2, 2) = 6.0;
        load();
        setCell(0, 23, 2, c.width);
        setCell(0, 2, 2, "-2.000");  // point 2 elevation
        setCell(0, 3, 2, "15.000");  // its pressure
        store();
        if (c.kept) {
            EXPECT_DOUBLE_EQ(rec(0).Ti(2, 0), 300);
            EXPECT_DOUBLE_EQ(rec(0).Ti(2, 4), -2.0);
            EXPECT_DOUBLE_EQ(rec(0).Ti(2, 15), 15.0);
            continue;
        }
        EXPECT_EQ(rec(0).Ti(2, 0), 0);
        EXPECT_EQ(rec(0).Ti(2, 1), 0);
        for (int k = 3; k <= 12; ++k) EXPECT_EQ(rec(0).Ti(2, k), -999);
        for (int k = 14; k <= 27; ++k) EXPECT_EQ(rec(0).Ti(2, k), 0);
        EXPECT_EQ(rec(0).Kbn1(2), 1);
        EXPECT_EQ(rec(0).Kbn2(2), 1);
        // The trough reactions of a deleted rank stay.
        EXPECT_EQ(rec(0).Hanryoku(2, 1), 8.0);
        EXPECT_EQ(rec(0).Hanryoku(2, 2), 6.0);
        load();
        for (int row = 0; row < 30; ++row) EXPECT_EQ(cell(0, row, 2), "") << row;
    }
}

TEST_F(WaveFatigueBindingTest, UnsetElevationsStoreMinus999AndShowEmpty) {
    struct UnsetCase {
        const char* typed;
        double stored;
        bool shownEmpty;
    };
    // Below -990 is no point; exactly -990 is a value, but shows empty
    // (-990 or below) and is stored as -999 the next time.
    const UnsetCase cases[] = {{"-999", -999, true},      {"", -999, true},
                               {" ", -999, true},         {"　", -999, true},
                               {"-990.5", -999, true},    {"-990", -990, true},
                               {"-989.9996", -990, true}, {"1.2344", 1.234, false}};
    for (const UnsetCase& c : cases) {
        SCOPED_TRACE(c.typed);
        load();
        set("HiT", 3, c.typed);  // point 3 elevation of the largest wave
        set("HiT", 13, "20.5");  // its pressure
        store();
        EXPECT_DOUBLE_EQ(rec(0).Ti(1, 5), c.stored);
        EXPECT_DOUBLE_EQ(rec(0).Ti(1, 16), 20.5);  // stored regardless
        load();
        EXPECT_EQ(text("HiT", 3).empty(), c.shownEmpty);
        EXPECT_EQ(text("HiT", 13).empty(), c.shownEmpty);
    }
    // The -990 shown empty is stored as no point on the next store.
    set("HiT", 3, "-990");
    store();
    load();
    store();
    EXPECT_EQ(rec(0).Ti(1, 5), -999);
}

TEST_F(WaveFatigueBindingTest, ReactionPairsKeepTheSideTheyWereEnteredOn) {
    struct PairCase {
        const char* outer;
        const char* inner;
        double larger, smaller;
        int side;
    };
    // Rounded to the load unit 0.01 half up before they are compared.
    const PairCase cases[] = {
        {"50.000", "30.000", 50, 30, 2},     {"30.000", "50.000", 50, 30, 1},
        {"40.000", "40.000", 40, 40, 2},  // equal: the outer edge
        {"40.004", "40.001", 40, 40, 2},  // equal once rounded
        {"-10.000", "-20.000", -10, -20, 2},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(std::string(c.outer) + " / " + c.inner);
        load();
        set("T反外", 25, c.outer);
        set("T反内", 25, c.inner);
        set("T反外", 24, c.inner);  // the calm state the other way round
        set("T反内", 24, c.outer);
        store();
        EXPECT_DOUBLE_EQ(rec(0).Ti(1, Col::HanryokuDai), c.larger);
        EXPECT_DOUBLE_EQ(rec(0).Ti(1, Col::HanryokuShou), c.smaller);
        EXPECT_EQ(rec(0).Kbn1(1), c.side);
        load();
        // Shown back in the boxes it came from (rounded).
        EXPECT_DOUBLE_EQ(input_pages::BoxNumber(box("T反外", 25)->text()),
                         c.side == 1 ? c.smaller : c.larger);
        EXPECT_DOUBLE_EQ(input_pages::BoxNumber(box("T反内", 24)->text()),
                         c.side == 1 ? c.smaller : c.larger);
        EXPECT_FALSE(compare());
    }
    // A side of 0 (never stored by the page) shows the larger value outside.
    rec(0).Dai = 9;
    rec(0).Shou = 4;
    rec(0).Kbn = 0;
    load();
    EXPECT_EQ(text("T反外", 24), "9.000");
    EXPECT_EQ(text("T反内", 24), "4.000");
    EXPECT_FALSE(compare());
}

TEST_F(WaveFatigueBindingTest, TheHeadDirectionTakesTheRoomSurchargeOfTheStandardDirection) {
    rec(1).Sekisai(2) = 7.5;
    rec(1).SekisaiShitsu = 1.0;
    load();
    set("HiT", 27, "12.345");  // room surcharge, rounded half up to 0.01: 12.35
    set("HiT", 22, "3.000");   // footing surcharge 2, standard direction
    store();
    EXPECT_DOUBLE_EQ(rec(0).SekisaiShitsu, 12.35);
    EXPECT_DOUBLE_EQ(rec(1).SekisaiShitsu, 12.35);
    EXPECT_DOUBLE_EQ(rec(0).Sekisai(2), 3.0);
    EXPECT_DOUBLE_EQ(rec(1).Sekisai(2), 7.5);
}

TEST_F(WaveFatigueBindingTest, LoadingNewDataClosesAnOpenCellEditor) {
    loadSample("breakwater.zuv");
    rankTwo();
    load();
    showCell(0, 24, 2);
    emit grid(0)->dblClick();
    as<QLineEdit>("txtEdit", 0)->setText("777");
    load();
    EXPECT_FALSE(as<QLineEdit>("txtEdit", 0)->isVisible());
    store();
    EXPECT_DOUBLE_EQ(rec(0).Ti(2, 0), 300);
}

}  // namespace

}  // namespace zuv::ui::binding::test

namespace zuv::ui::binding::test {

using input_pages::PatternText;

// The window as the program builds it: opening a breakwater-head sample
// shows its fatigue input on the four tabs of the fatigue page set. With
// ZUV_SCREENSHOT_DIR set the tabs are saved there to be looked at.
TEST_F(InputBindingTest, ABreakwaterHeadSampleOpensOntoTheFatiguePages) {
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater_head"));
    const data::DesignData& dd = window->data();
    ASSERT_TRUE(enabled("mnuInput", 6));
    menu(6);
    QTabWidget* st6 = pageSet("ST6");
    ASSERT_TRUE(st6->isTabEnabled(3));
    // HD of the largest wave in both directions, cycles of rank 2 in the
    // grids, all in the "0.000" form.
    EXPECT_EQ(box("HiT", 31)->text(), PatternText(dd.NamiHirou(0).Ti(1, 1), "0.000"));
    EXPECT_EQ(box("HiT", 34)->text(), PatternText(dd.NamiHirou(1).Ti(1, 1), "0.000"));
    for (int dir : {0, 1}) {
        ASSERT_NE(dd.NamiHirou(dir).Ti(2, data::NamiHirouTiIchi::HanryokuHaba), 0);
        EXPECT_EQ(as<FlexGrid>("FLG_V", dir)->textMatrix(24, 2),
                  PatternText(dd.NamiHirou(dir).Ti(2, 0), "0.000"));
    }
    EXPECT_FALSE(window->binding().GetValue(main::GetMode::Compare));
    const QByteArray folder = qgetenv("ZUV_SCREENSHOT_DIR");
    for (int k = 0; k < st6->count(); ++k) {
        st6->setCurrentIndex(k);
        QApplication::processEvents();
        if (!folder.isEmpty())
            window->grab().save(QString::fromUtf8(folder) +
                                QStringLiteral("/fatigue_binding_ST6_%1.png").arg(k));
    }
}

namespace {

// The painted layout of a grid as it is first shown: the first row and the
// first scrolled column (LeftCol) are drawn from their start at the top left
// of the cells' area, beside the fixed columns; every column drawn is at
// least as wide as the text of each of its cells, the last one alone cut by
// the right edge; the fixed columns are drawn whole beside them.
void expectPaintedWhole(const FlexGrid& g, const std::string& what) {
    const QRect cells = g.viewport()->rect();
    ASSERT_FALSE(cells.isEmpty()) << what;
    EXPECT_EQ(g.columnAt(0), g.leftCol()) << what;
    EXPECT_EQ(g.columnViewportPosition(g.leftCol()), 0) << what;
    EXPECT_EQ(g.rowAt(0), g.topRow() - g.fixedRows()) << what;
    EXPECT_EQ(g.rowViewportPosition(g.topRow() - g.fixedRows()), 0) << what;
    int drawn = 0;
    for (int c = g.fixedCols(); c < g.cols(); ++c) {
        // Where the cell is drawn, its grid line included (as the width a
        // text needs counts it).
        const int left = g.columnViewportPosition(c), right = left + g.columnWidth(c);
        if (right <= 0 || left >= cells.width()) continue;  // not in sight
        if (right > cells.width()) continue;                // the last, cut by the right edge
        ++drawn;
        const int shown = right - std::max(left, 0);
        for (int row = g.fixedRows(); row < g.rows(); ++row)
            EXPECT_GE(shown, g.widthForText(c, g.textMatrix(row, c)))
                << what << " column " << c << " row " << row << " \""
                << g.textMatrix(row, c).toStdString() << "\"";
    }
    EXPECT_GE(drawn, 3) << what;
    // The fixed columns, drawn by the view laid over the strip left of the cells.
    const QTableView* fixed = g.findChild<QTableView*>();
    ASSERT_NE(fixed, nullptr) << what;
    ASSERT_TRUE(fixed->isVisible()) << what;
    EXPECT_EQ(fixed->geometry().right() + 1, g.viewport()->geometry().left()) << what;
    for (int c = 0; c < g.fixedCols(); ++c) {
        EXPECT_EQ(fixed->columnWidth(c), g.columnWidth(c)) << what << " fixed column " << c;
        for (int row = g.fixedRows(); row < g.rows(); ++row) {
            if (fixed->rowSpan(row - g.fixedRows(), c) != 1) continue;  // a merged caption
            EXPECT_GE(g.columnWidth(c), g.widthForText(c, g.textMatrix(row, c)))
                << what << " fixed column " << c << " row " << row;
        }
    }
}

}  // namespace

// Both wave grids of a breakwater-head caisson, on the first show of their
// tabs after the file is opened (no scroll, no double click before): rank 2
// is the first column drawn, whole, with every other column in sight, and
// the cell a value typed goes to is rank 2's. With ZUV_SCREENSHOT_DIR set
// the tabs are saved there to be looked at.
TEST_F(InputBindingTest, TheWaveGridsAreDrawnWholeWhenFirstShown) {
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater_head"));
    menu(6);
    QTabWidget* st6 = pageSet("ST6");
    const QByteArray folder = qgetenv("ZUV_SCREENSHOT_DIR");
    for (int dir : {0, 1}) {
        st6->setCurrentIndex(dir == 0 ? 1 : 3);
        QApplication::processEvents();
        if (!folder.isEmpty())
            window->grab().save(QString::fromUtf8(folder) +
                                QStringLiteral("/fatigue_grid_first_show_%1.png").arg(dir));
        const auto* g = as<FlexGrid>("FLG_V", dir);
        ASSERT_TRUE(g->isVisible());
        const std::string what = "FLG_V(" + std::to_string(dir) + ")";
        expectPaintedWhole(*g, what);
        EXPECT_EQ(g->leftCol(), 2) << what;
        EXPECT_EQ(g->columnAt(0), 2) << what;
        EXPECT_EQ(g->col(), 2) << what;
        EXPECT_EQ(g->columnAt(g->currentCellRectInParent().center().x() -
                              g->mapToParent(g->viewport()->pos()).x()),
                  2)
            << what;
    }
}

// A data file whose rank 3 of the standard direction has a width too small
// to count and cycles (not one the page writes: it deletes such a rank when
// it stores) opens with the rank deleted, as no rank: an empty column, and
// nothing changed for the compare to find (the question to save on leaving
// an untouched file). A negative width is no width at all: such a rank
// stays for the calculation to refuse (item_range_test.cpp).
TEST_F(InputBindingTest, AFileRankWithoutAWidthOpensAsAnEmptyColumn) {
    namespace Col = data::NamiHirouTiIchi;
    const std::filesystem::path file = sample("breakwater_head", "rank_without_width");
    {
        auto m = data::makeDesignData();
        ScriptedPrompt quiet;
        ASSERT_TRUE(data::Open_DataFile(*m, file, quiet));
        ASSERT_GT(m->NamiHirou(0).Ti(3, 0), 0.0);  // rank 3 has cycles
        m->NamiHirou(0).Ti(3, Col::HanryokuHaba) = 1e-8;
        data::Write_DataFile(*m, {});
    }
    ASSERT_TRUE(open());
    openByMenu(file);
    const data::DesignData& dd = window->data();
    ASSERT_EQ(dd.DataFileName, file);
    EXPECT_EQ(dd.NamiHirou(0).Ti(3, 0), 0.0);
    EXPECT_EQ(dd.NamiHirou(0).Ti(3, Col::HanryokuHaba), 0.0);
    menu(6);
    auto* grid = as<FlexGrid>("FLG_V", 0);
    for (int row = 0; row < 30; ++row) EXPECT_EQ(grid->textMatrix(row, 3), "") << row;
    EXPECT_NE(grid->textMatrix(24, 2), "");  // rank 2 is shown
    EXPECT_FALSE(window->binding().GetValue(main::GetMode::Compare));
    const QByteArray folder = qgetenv("ZUV_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        pageSet("ST6")->setCurrentIndex(1);
        QApplication::processEvents();
        window->grab().save(QString::fromUtf8(folder) + "/fatigue_rank_without_width.png");
    }
}

}  // namespace zuv::ui::binding::test

namespace zuv::ui::binding::test {
namespace {

// A data file may hold more decimals than three: the boxes and cells show
// the value held, and storing the page unedited keeps it.
TEST_F(WaveFatigueBindingTest, ValuesWithMoreDecimalsAreShownAsHeld) {
    loadSample("breakwater.zuv");
    rankTwo();
    rec(0).Choui = 1.23456;
    rec(0).Ti(2, 1) = 4.5678;
    rec(1).Ti(1, 0) = 2500.25;
    load();
    EXPECT_EQ(text("HiT", 30), "1.23456");
    EXPECT_EQ(cell(0, 25, 2), "4.5678");
    EXPECT_EQ(text("HiT", 32), "2500.250");
    // The page as the engineer sees it (under ZUV_SCREENSHOT_DIR).
    if (const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR"); !dir.isEmpty()) {
        // The page set shown as its command shows it (the switches of the
        // first page are not those of the data here).
        pages->mnuInput_Click(window->context(), 6);
        for (int tab : {0, 1}) {
            pageSet("ST6")->setCurrentIndex(tab);
            QApplication::processEvents();
            window->grab().save(QString::fromUtf8(dir) + "/fatigue_decimals_" +
                                QString::number(tab) + ".png");
        }
    }
    EXPECT_FALSE(compare());
    store();
    EXPECT_EQ(rec(0).Choui, 1.23456);
    EXPECT_EQ(rec(0).Ti(2, 1), 4.5678);
}

// Walking through the cells changes no data: a cell opened in the editor and
// left with Enter unedited, or passed with Enter on the grid, keeps a value
// held with more decimals than the cell shows after an edit (4.5678 m, of
// this test's own choosing, where the row's unit of 0.001 m would give 4.568).
TEST_F(WaveFatigueBindingTest, ACellWalkedThroughWithEnterKeepsTheValueHeld) {
    loadSample("breakwater.zuv");
    rankTwo();
    rec(0).Ti(2, 1) = 4.5678;
    load();
    FlexGrid* g = grid(0);
    auto* editor = as<QLineEdit>("txtEdit", 0);
    showCell(0, 25, 2);
    emit g->dblClick();
    ASSERT_TRUE(editor->isVisible());
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_FALSE(editor->isVisible());
    EXPECT_EQ(cell(0, 25, 2), "4.5678");
    showCell(0, 25, 2);
    g->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(cell(0, 25, 2), "4.5678");
    EXPECT_FALSE(compare());
    store();
    EXPECT_EQ(rec(0).Ti(2, 1), 4.5678);
}

TEST_F(WaveFatigueBindingTest, ATextInABoxOrCellStoresNothing) {
    loadSample("breakwater.zuv");
    load();
    const data::NamiHirouRec before0 = rec(0), before1 = rec(1);
    set("HiT", 30, "2.5");     // an edit that would be stored ...
    setCell(1, 24, 3, "abc");  // ... beside a cell that is no number
    auto c = ctx();
    EXPECT_FALSE(storeWaveFatigue(c));
    EXPECT_TRUE(rec(0) == before0);
    EXPECT_TRUE(rec(1) == before1);
    setCell(1, 24, 3, "");
    set("T反幅", 28, "1e999");
    EXPECT_FALSE(storeWaveFatigue(c));
    EXPECT_TRUE(rec(0) == before0);
    set("T反幅", 28, "3.000");
    EXPECT_TRUE(storeWaveFatigue(c));
    EXPECT_DOUBLE_EQ(rec(0).Choui, 2.5);
}

// A text that is no number differs from every item, whatever a reading of
// its leading number would give: the compare sees it (so that closing the
// window or opening other data asks to save, and the save names it), also in
// a cell of a rank the page holds deleted, and in a box whose item is 0.
TEST_F(WaveFatigueBindingTest, ATextInABoxOrCellIsSeenByTheCompare) {
    loadSample("breakwater.zuv");
    ASSERT_EQ(rec(0).Ti(15, Col::HanryokuHaba), 0.0);  // rank 15 deleted
    const struct {
        int row, col;  // a cell, or row -1 for the box HiT(col)
        const char* typed;
    } cases[] = {{0, 15, "abc"}, {24, 15, "nan"}, {-1, 26, "x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        load();
        ASSERT_FALSE(compare());
        if (c.row < 0) {
            set("HiT", c.col, "0.000");
            auto cx = ctx();
            ASSERT_TRUE(storeWaveFatigue(cx));  // the box's item is 0
            ASSERT_FALSE(compare());
            set("HiT", c.col, c.typed);
        } else {
            setCell(0, c.row, c.col, c.typed);
        }
        EXPECT_TRUE(compare());
    }
}

}  // namespace
}  // namespace zuv::ui::binding::test
