// Every cell of the bar editor goes to the bar of its grid point and moment
// line of the check point opened, in its direction set. For a side wall and
// a bottom-slab location of each direction of a calculated
// breakwater-head caisson, every cell shown gets a bar other than the one it
// holds (clicked in the bar buttons, applied by a double click on the cell):
// the bar of point p (the row captioned p, counted from the bottom) and line l
// (the column headed by the line) of the location and set must hold it, and
// no other bar of the model may change. OK, the data file written and read
// again: the bars come back, and the editor opened on them shows them.
#include <QPushButton>

#include "data/data_file.h"
#include "data/data_session.h"
#include "data/tekkin_table.h"
#include "design/rebar_rules/rebar_page_model.h"
#include "dialog_fixture.h"
#include "ui/rebar/bar_editor_dialog.h"

namespace zuv::ui::rebar::test {
namespace {

namespace rules = design::rules;
using data::DesignData;

// The headers of the moment lines as the editor of a wall of three or more
// rooms shows them.
const char* const kLines[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅰ’", "Ⅲ’"};

class BarEditorWalk : public dialogs::test::DialogTest, public ::testing::WithParamInterface<int> {
  protected:
    std::unique_ptr<BarEditorDialog> openEditor(DesignData& m, int button) {
        rules::Set_KentouTen(m, button);
        auto e = std::make_unique<BarEditorDialog>(m, prompt, form, BarEditorDialog::Host{});
        e->Form_Load(m.TekkinKagen, m.TekkinJougen);
        show(*e);
        return e;
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }
    static void doubleClick(QWidget* w) {
        click(w);
        QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(5, 5));
    }
    rules::BarEditorForm form;
};

// The cell of point p (1..9) and line l (1..5) is lbl_1(10 (l - 1) + p - 1);
// row captions lbl_1(50 + p - 1), line headers lbl_1(10 (l - 1) + 9).
TEST_P(BarEditorWalk, EveryCellFeedsTheBarOfItsPointAndLine) {
    open("breakwater_head.zuv");
    calculate();
    const int button = GetParam();
    const int loc = button >= 91 ? button - 40 : button;
    const int set = button >= 91 ? 1 : 0;
    keep();

    int applied = 0;
    {
        auto e = openEditor(*d, button);
        // The bars the editor offers.
        std::vector<QPushButton*> bars;
        for (int i = 0; i <= 11; ++i) {
            auto* b = e->controls().as<QPushButton>("opt_1", i);
            if (b->isVisibleTo(e.get())) bars.push_back(b);
        }
        ASSERT_GE(bars.size(), 2u);
        for (int l = 1; l <= 5; ++l)
            for (int p = 1; p <= 9; ++p) {
                QLabel* cell = e->label("lbl_1", 10 * (l - 1) + p - 1);
                if (!cell->isVisibleTo(e.get()) || !cell->isEnabled()) continue;
                // The row and the column that name the cell.
                QLabel* row = e->label("lbl_1", 50 + p - 1);
                QLabel* head = e->label("lbl_1", 10 * (l - 1) + 9);
                EXPECT_EQ(row->text(), QString::number(p)) << p << "," << l;
                EXPECT_LT(std::abs(row->y() - cell->y()), 3) << p << "," << l;
                if (loc >= 1 && loc <= 32) {
                    EXPECT_EQ(head->text(), QString::fromUtf8(kLines[l - 1])) << p << "," << l;
                }
                EXPECT_LT(std::abs(head->x() - cell->x()), 3) << p << "," << l;
                // A bar other than the one the cell holds.
                const int16_t held = d->HaikinKei(p, l, loc, set);
                QPushButton* bar = bars[0];
                for (QPushButton* b : bars)
                    if (b->text().toInt() != held) {
                        bar = b;
                        if (applied % 2 == 0) break;  // alternate between the first two others
                    }
                click(bar);
                doubleClick(cell);
                const int16_t chosen = static_cast<int16_t>(bar->text().toInt());
                ASSERT_NE(chosen, held);
                EXPECT_EQ(d->HaikinKei(p, l, loc, set), chosen)
                    << "point " << p << ", line " << l << " of location " << loc << " set " << set;
                before->HaikinKei(p, l, loc, set) = chosen;
                EXPECT_TRUE(d->HaikinKei == before->HaikinKei)
                    << "point " << p << ", line " << l << " changed another bar";
                ++applied;
            }
        e->cmd_ok_Click();
    }
    EXPECT_GE(applied, loc >= 51 ? 15 : 40);  // 5 points by 3 lines of a slab

    // The data file with its companion written, and read into new data.
    d->DataFileName = work.path() / "bars.zuv";
    d->DataFileBase = work.path() / "bars";
    data::Write_DataFile(*d, {});
    auto again = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*again, d->DataFileName, quiet));
    again->AppPath = d->AppPath;
    again->ProgramPath = d->ProgramPath;
    ASSERT_TRUE(data::Read_NewTek(*again, again->TekkinKikaku, quiet));
    EXPECT_TRUE(again->HaikinKei == before->HaikinKei);
    auto e = openEditor(*again, button);
    for (int l = 1; l <= 5; ++l)
        for (int p = 1; p <= 9; ++p) {
            QLabel* cell = e->label("lbl_1", 10 * (l - 1) + p - 1);
            if (!cell->isVisibleTo(e.get())) continue;
            EXPECT_TRUE(
                cell->text().contains("D" + QString::number(before->HaikinKei(p, l, loc, set))))
                << "point " << p << ", line " << l << ": " << cell->text().toStdString();
        }
    e->Command2_Click();
}

// A side wall (front wall, horizontal bars), a bottom-slab location of the
// standard direction and one of the head direction.
INSTANTIATE_TEST_SUITE_P(CheckPoints, BarEditorWalk, ::testing::Values(10, 55, 95));

}  // namespace
}  // namespace zuv::ui::rebar::test
