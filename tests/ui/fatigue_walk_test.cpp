// Every input of the fatigue pages goes to its item of the wave record of
// its direction. A table written from the page's lists (the boxes of the
// largest wave and the rows of the grid of the further ranks, with the field
// of the wave record each feeds, and the captions and row labels that name
// it on the page) is walked in the main window on a
// breakwater-head caisson, both directions: each box and each cell of two
// rank columns gets a value of its own, typed as the engineer types it, the
// pages are stored, and exactly that item must hold the value while every
// other item of the table keeps what it held (a cell of row r in column c
// lands in rank c, field of row r, and nowhere else). The data file is then
// saved, new data cleared the pages, and the file opened again shows every
// value in its box and cell.
#include <QGroupBox>

#include "captions_beside.h"
#include "input_binding_fixture.h"
#include "ui/binding/binding_rules.h"
#include "ui/platform/flex_grid.h"

namespace zuv::ui::binding::test {
namespace {

namespace fs = std::filesystem;
using data::DesignData;
using data::NamiHirouRec;
using main::GetMode;
namespace Col = data::NamiHirouTiIchi;

using RecordGetter = std::function<double(const NamiHirouRec&)>;

// One input: a box (name, index) or a cell (grid of the direction, row,
// column), and the field of the wave record of its direction.
struct Input {
    std::string box;  // empty: a grid cell
    int index = 0;
    int dir = 0;
    int row = 0, col = 0;
    RecordGetter item;
    QString caption = {};     // the grid's row label
    QStringList beside = {};  // the frame, row and column texts of a box
    std::string what() const {
        return box.empty() ? "FLG_V(" + std::to_string(dir) + ") row " + std::to_string(row) +
                                 " column " + std::to_string(col)
                           : box + "(" + std::to_string(index) + ")";
    }
};

// The reaction given at the outer and at the inner edge: the record holds
// the larger and the smaller value with the edge of the larger (1 inner,
// 2 outer).
double outerOf(double dai, double shou, int kbn) { return kbn == 1 ? shou : dai; }
double innerOf(double dai, double shou, int kbn) { return kbn == 1 ? dai : shou; }

// The largest wave, on the boxes of its tab: cycles, HD, fatigue tide, the
// ten pressure points (elevation, crest pressure), the uplift at crest and
// trough, the three reactions (calm, crest, trough) by edge and width, and
// in the standard direction the surcharges of the rooms and the footing.
void largestWave(std::vector<Input>& t, int dir) {
    const bool head = dir == 1;
    auto box = [&](const char* name, int index, RecordGetter g) {
        t.push_back({name, index, dir, 0, 0, std::move(g)});
    };
    box("HiT", head ? 32 : 0, [](const NamiHirouRec& r) { return r.Ti(1, 0); });
    box("HiT", head ? 34 : 31, [](const NamiHirouRec& r) { return r.Ti(1, 1); });
    if (!head) t.back().beside = {"HD最大(m)"};
    box("HiT", head ? 33 : 30, [](const NamiHirouRec& r) { return r.Choui; });
    if (!head) t.back().beside = {"疲労時の設計潮位(m)"};
    const QString circled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
    for (int k = 1; k <= 10; ++k) {
        box("HiT", (head ? 40 : 0) + k, [k](const NamiHirouRec& r) { return r.Ti(1, 2 + k); });
        t.back().beside = {circled[k - 1], "位置(m)"};
        box("HiT", (head ? 50 : 10) + k, [k](const NamiHirouRec& r) { return r.Ti(1, 13 + k); });
        t.back().beside = {circled[k - 1], "作用力(kN/m2)"};
    }
    box("HiT", head ? 28 : 25, [](const NamiHirouRec& r) { return r.Ti(1, Col::Youatsu); });
    t.back().beside = {"揚圧力(kN/m2)", "波の山"};
    box("HiT", head ? 29 : 26, [](const NamiHirouRec& r) { return r.Hanryoku(1, 0); });
    t.back().beside = {"揚圧力(kN/m2)", "波の谷"};
    const int calm = head ? 27 : 24, crest = calm + 1, trough = calm + 2;
    box("T反外", calm, [](const NamiHirouRec& r) { return outerOf(r.Dai, r.Shou, r.Kbn); });
    box("T反内", calm, [](const NamiHirouRec& r) { return innerOf(r.Dai, r.Shou, r.Kbn); });
    box("T反幅", calm, [](const NamiHirouRec& r) { return r.Haba; });
    box("T反外", crest, [](const NamiHirouRec& r) {
        return outerOf(r.Ti(1, Col::HanryokuDai), r.Ti(1, Col::HanryokuShou), r.Kbn1(1));
    });
    box("T反内", crest, [](const NamiHirouRec& r) {
        return innerOf(r.Ti(1, Col::HanryokuDai), r.Ti(1, Col::HanryokuShou), r.Kbn1(1));
    });
    box("T反幅", crest, [](const NamiHirouRec& r) { return r.Ti(1, Col::HanryokuHaba); });
    box("T反外", trough, [](const NamiHirouRec& r) {
        return outerOf(r.Hanryoku(1, 1), r.Hanryoku(1, 2), r.Kbn2(1));
    });
    box("T反内", trough, [](const NamiHirouRec& r) {
        return innerOf(r.Hanryoku(1, 1), r.Hanryoku(1, 2), r.Kbn2(1));
    });
    box("T反幅", trough, [](const NamiHirouRec& r) { return r.Hanryoku(1, 3); });
    if (head) return;
    box("HiT", 27, [](const NamiHirouRec& r) { return r.SekisaiShitsu; });
    t.back().beside = {"積載荷重(kN/m2)", "隔室"};
    const char* positions[] = {"港外先端", "港外付根", "港内付根", "港内先端"};
    for (int j = 1; j <= 4; ++j) {
        box("HiT", 20 + j, [j](const NamiHirouRec& r) { return r.Sekisai(j); });
        t.back().beside = {"積載荷重(kN/m2)", positions[j - 1]};
    }
}

// Rank c in column c of the grid, row by row, with the label of the row
// (the quantity, the number of the pressure point, the unit).
// The width comes first: a rank without a width is no rank and is cleared
// when the page is stored. `outer` and `inner` name the reaction rows.
void rankColumn(std::vector<Input>& t, int dir, int c, const QString& outer, const QString& inner) {
    auto cell = [&](int row, const QString& label, RecordGetter g) {
        t.push_back({"", 0, dir, row, c, std::move(g), label});
    };
    const QString circled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
    cell(23, "反力幅(m)", [c](const NamiHirouRec& r) { return r.Ti(c, Col::HanryokuHaba); });
    for (int k = 1; k <= 10; ++k) {
        cell(2 * k - 2, "波力位置" + circled[k - 1] + "(m)",
             [c, k](const NamiHirouRec& r) { return r.Ti(c, 2 + k); });
        cell(2 * k - 1, "波力作用力" + circled[k - 1] + "(kN/m2)",
             [c, k](const NamiHirouRec& r) { return r.Ti(c, 13 + k); });
    }
    cell(20, "揚圧力(kN/m2)", [c](const NamiHirouRec& r) { return r.Ti(c, Col::Youatsu); });
    cell(21, outer, [c](const NamiHirouRec& r) {
        return outerOf(r.Ti(c, Col::HanryokuDai), r.Ti(c, Col::HanryokuShou), r.Kbn1(c));
    });
    cell(22, inner, [c](const NamiHirouRec& r) {
        return innerOf(r.Ti(c, Col::HanryokuDai), r.Ti(c, Col::HanryokuShou), r.Kbn1(c));
    });
    cell(24, "n(単位：1000回)", [c](const NamiHirouRec& r) { return r.Ti(c, 0); });
    cell(25, "HD(m)", [c](const NamiHirouRec& r) { return r.Ti(c, 1); });
    cell(26, "揚圧力(kN/m2)", [c](const NamiHirouRec& r) { return r.Hanryoku(c, 0); });
    cell(27, outer, [c](const NamiHirouRec& r) {
        return outerOf(r.Hanryoku(c, 1), r.Hanryoku(c, 2), r.Kbn2(c));
    });
    cell(28, inner, [c](const NamiHirouRec& r) {
        return innerOf(r.Hanryoku(c, 1), r.Hanryoku(c, 2), r.Kbn2(c));
    });
    cell(29, "反力幅(m)", [c](const NamiHirouRec& r) { return r.Hanryoku(c, 3); });
}

class FatigueWalk : public InputBindingTest {
  protected:
    FlexGrid* grid(int dir) { return as<FlexGrid>("FLG_V", dir); }
    // The grid tab of the direction brought up, the cell made current, the
    // editor opened by a double click, the value typed and Enter pressed.
    void typeInCell(int dir, int row, int col, const QString& text) {
        menu(6);
        pageSet("ST6")->setCurrentIndex(dir == 0 ? 1 : 3);
        QApplication::processEvents();
        FlexGrid* g = grid(dir);
        g->setCurrent(row, col);
        emit g->dblClick();
        auto* editor = as<QLineEdit>("txtEdit", dir);
        ASSERT_TRUE(editor->isVisible());
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_FALSE(editor->isVisible());
    }
    std::optional<double> shown(const Input& in) {
        const QString text = in.box.empty() ? grid(in.dir)->textMatrix(in.row, in.col)
                                            : box(in.box, in.index)->text();
        return ReadNumber(text);
    }
};

TEST_F(FatigueWalk, EveryBoxAndCellFeedsItsFieldOfTheWaveRecordAndComesBackFromTheFile) {
    ASSERT_TRUE(open());
    const fs::path file = sample("breakwater_head");
    openByMenu(file);
    DesignData& d = window->data();
    ASSERT_EQ(d.SekkeiHouhou, data::SekkeiHouhouKbn::Genkai);
    ASSERT_EQ(d.Teitou, data::TeitouKbn::Teitou);
    ASSERT_TRUE(window->menuItem("mnuInput", 6)->isEnabled());

    std::vector<Input> t;
    // The reaction rows of the standard direction carry the side names.
    const QString seaward = "反力" + QString::fromStdString(d.UmiRikuName(0)) + "(kN/m2)";
    const QString landward = "反力" + QString::fromStdString(d.UmiRikuName(1)) + "(kN/m2)";
    for (int dir = 0; dir <= 1; ++dir) {
        largestWave(t, dir);
        for (int c : {2, 3})
            rankColumn(t, dir, c, dir == 0 ? seaward : QStringLiteral("反力堤頭側(kN/m2)"),
                       dir == 0 ? landward : QStringLiteral("反力堤幹側(kN/m2)"));
    }
    std::vector<double> expected;
    for (const Input& in : t) expected.push_back(in.item(d.NamiHirou(in.dir)));

    for (std::size_t k = 0; k < t.size(); ++k) {
        const Input& in = t[k];
        // Values that rise from box to box, so that the edge typed last of a
        // reaction pair carries the larger value; two decimals, as the
        // pressures are rounded to the load unit.
        const double typed = 1.25 + 0.5 * static_cast<double>(k);
        const QString text = QString::number(typed, 'f', 2);
        if (in.box.empty()) {
            // The row's label, and the crest or trough block it belongs to.
            EXPECT_EQ(grid(in.dir)->textMatrix(in.row, 1), in.caption) << in.what();
            if (in.row != 24 && in.row != 25) {
                EXPECT_EQ(grid(in.dir)->textMatrix(in.row, 0), in.row < 24 ? "山" : "谷")
                    << in.what();
            }
            typeInCell(in.dir, in.row, in.col, text);
        } else {
            QLineEdit* b = box(in.box, in.index);
            ASSERT_TRUE(bringUp(b)) << in.what() << " is not offered";
            const QStringList shown = ::zuv::ui::test::captionsBeside(b);
            for (const QString& c : in.beside)
                EXPECT_TRUE(shown.contains(c))
                    << in.what() << ": no \"" << c.toStdString() << "\" beside it; "
                    << shown.join(" | ").toStdString();
            type(b, text);
            leave();
        }
        ASSERT_FALSE(window->binding().GetValue(GetMode::Store)) << in.what();
        expected[k] = typed;
        for (std::size_t j = 0; j < t.size(); ++j)
            EXPECT_NEAR(t[j].item(d.NamiHirou(t[j].dir)), expected[j], 1e-9)
                << "typed " << typed << " into " << in.what() << " (direction " << in.dir << "); "
                << (j == k ? "its own item" : "the item of " + t[j].what());
    }

    // Saved, new data, and the file opened again.
    ASSERT_TRUE(window->save_data_Click());
    window->new_data_Click();
    ASSERT_TRUE(d.DataFileName.empty());
    openByMenu(file);
    ASSERT_EQ(d.DataFileName, file);
    for (std::size_t k = 0; k < t.size(); ++k) {
        const Input& in = t[k];
        EXPECT_NEAR(in.item(d.NamiHirou(in.dir)), expected[k], 1e-9)
            << in.what() << " (direction " << in.dir << ") after the file was opened again";
        const std::optional<double> s = shown(in);
        ASSERT_TRUE(s) << in.what();
        EXPECT_NEAR(*s, expected[k], 1e-9)
            << in.what() << " (direction " << in.dir << ") shown after the file was opened again";
    }
}

}  // namespace
}  // namespace zuv::ui::binding::test
