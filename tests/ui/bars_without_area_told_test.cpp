// What the window tells of bars without area outside a calculation. A data
// file whose companion holds bars the bar table lacks (D7, no size any table
// lists, saved by the data-file writer after the automatic arrangement, or
// the bar series switched from JIS to TCVN) is opened, calculated by
// 修正配筋 from the menu, and the rebar-edit page opened from the menu. Then
// the engineer works on it: opens a check point's editor, clicks a face of
// the footing, sets its stirrups, applies bars, presses しきい値を反映 and a
// row's 反映 and 戻す. Each command that checks cells again told every check
// routine's failure in a box of its own, "鉄筋量を求められませんでした。
// Get_Vyd1()" (two for a cell in the limit state, 152 for one 戻す after the
// series switch), naming neither the place nor what to do. Each command now
// tells it at most once: the system's first words, the places, what to do.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <tuple>
#include <vector>

#include "../design/calculated_sample.h"
#include "data/codes.h"
#include "data/not_computed.h"
#include "design/not_computed_notice.h"
#include "design/rebar_rules/hantei.h"
#include "design/rebar_rules/rebar_page_model.h"
#include "editor_script_fixture.h"
#include "ui/dialogs/shear_reinforcement_dialog.h"
#include "ui/rebar/bar_editor_dialog.h"
#include "ui/rebar/rebar_services.h"

namespace zuv::ui::rebar {
namespace bars_without_area_told {

using data::DesignData;
using namespace data::codes;

// The D7 cells of the pair: the lower face of the seaward footing, point 1
// of line Ⅱ of the front wall's vertical inner bars (11), point 3 of line Ⅰ
// of room A's upper slab bars across the face line (51), point 1 of line Ⅰ
// of the horizontal partition bars across the face line (43).
constexpr std::tuple<int, int, int> kSevens[] = {{2, 1, 0}, {1, 2, 11}, {3, 1, 51}, {1, 1, 43}};

void putSevens(DesignData& m) {
    for (const auto& [p, l, loc] : kSevens) {
        m.HaikinKei(p, l, loc, 0) = 7;
        m.HaikinKei2(p, l, loc, 0) = 0;
    }
}

class BarsWithoutAreaToldTest : public test::EditorScriptTest {
  protected:
    // The pair `sample` changed by `change`, opened from the menu, calculated
    // by 修正配筋 and shown on the rebar-edit page, both from the menu; the
    // bar editor of a check point runs `script`.
    void openCorrected(const std::string& sample, const std::function<void(DesignData&)>& change) {
        const auto pair =
            zuv::test::savedWithUntabulatedBars(sample, tmp / "made", "pair.zuv", change);
        useEditorScript();
        ASSERT_TRUE(start());
        openByMenu(pair);
        binding->shown = d->GyoumuMei;
        window->menuItem("mnuKeiChou", 2)->trigger();
        ASSERT_EQ(d->KeisanZumiFlag, 1);
        window->menuItem("mnuHEdit")->trigger();
        told = prompt.asked.size();
    }

    RebarEditPage& page() { return *services->page(); }
    QPushButton* pageButton(const char* name, int index) {
        return page().controls().as<QPushButton>(name, index);
    }

    // The boxes shown since the last call.
    std::vector<PromptRequest> boxes() {
        std::vector<PromptRequest> b(prompt.asked.begin() + static_cast<std::ptrdiff_t>(told),
                                     prompt.asked.end());
        told = prompt.asked.size();
        return b;
    }

    // The one box of a command: the system's first words, each place, what
    // to do.
    void expectToldOnce(const std::vector<PromptRequest>& b, const std::vector<std::string>& places,
                        const std::string& advice, const char* what) {
        ASSERT_EQ(b.size(), 1u) << what << ": " << ::testing::PrintToString(texts(b));
        const std::string& t = b[0].text;
        EXPECT_EQ(t.rfind(design::kNoBarAreaText, 0), 0u) << what << ": " << t;
        for (const std::string& place : places)
            EXPECT_NE(t.find("\r  " + place + "\r"), std::string::npos)
                << what << ": " << place << "\n"
                << t;
        EXPECT_TRUE(t.size() >= advice.size() &&
                    t.compare(t.size() - advice.size(), advice.size(), advice) == 0)
            << what << ": " << t;
        EXPECT_EQ(b[0].icon, PromptIcon::Exclamation) << what;
    }
    static std::vector<std::string> texts(const std::vector<PromptRequest>& b) {
        std::vector<std::string> t;
        for (const PromptRequest& r : b) t.push_back(r.text);
        return t;
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }
    static void doubleClick(QWidget* w) {
        click(w);
        QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(5, 5));
    }

    std::size_t told = 0;
};

// The limit-state breakwater with D7 at four cells. Opening the page,
// しきい値を反映 and opening an editor check nothing again: no box. A click on
// the D7 face of the footing checks its shear again (one box, which said
// "…Get_Vyd1()"), so does 補強筋の設定 for its side (two boxes, one for the
// click the dialog ends with); 戻す of room A's upper slab layer puts D7 back
// into its cell (two boxes, Get_Mud1 and Get_W1). Each says it once, naming
// the place and what to do.
TEST_F(BarsWithoutAreaToldTest, EachCommandOnTheD7PairTellsOnceWhereAndWhatToDo) {
    openCorrected("breakwater.zuv", putSevens);
    const std::string face = d->HaikinName(0) + " " + d->UmiRikuName(0) + " 下面";
    EXPECT_TRUE(boxes().empty()) << "opening the page";
    pageButton("cmdSikiiTi", kNoIndex)->click();
    EXPECT_TRUE(boxes().empty()) << "しきい値を反映";

    bool edited = false;
    script = [&](BarEditorDialog& e) {
        EXPECT_TRUE(boxes().empty()) << "opening the footing's editor";
        click(e.label("lbl_5", 1));  // seaward, lower face
        QApplication::processEvents();
        expectToldOnce(boxes(), {face}, design::kNotComputedAdvice, "a click on the face");
        // The face's values that take the area: "---", the judged ones red.
        for (const auto& [name, index, red] : {std::tuple{"lbl_a5", 1, false},
                                               {"lbl_a5", 2, true},
                                               {"lbl_a5", 3, true},
                                               {"lbl_a1", 3, false},
                                               {"lbl_a1", 5, true}}) {
            QLabel* l = e.label(name, index);
            EXPECT_EQ(l->text(), QStringLiteral("---")) << name << " " << index;
            if (red) { EXPECT_TRUE(test::paintedRed(l)) << name << " " << index; }
        }
        ui::test::saveScreenshot(e.grab(), "bar_editor_face_without_area.png");

        // 補強筋の設定 of the seaward side, closed with OK.
        QTimer::singleShot(0, [] {
            if (auto* f = qobject_cast<dialogs::ShearReinforcementDialog*>(
                    QApplication::activeModalWidget()))
                f->okClicked();
        });
        click(e.controls().as<QPushButton>("Cmd補", 0));
        QApplication::processEvents();
        expectToldOnce(boxes(), {face}, design::kNotComputedAdvice, "補強筋の設定");
        edited = true;
        e.Command2_Click();
    };
    page().cmd_TS(0)->click();
    EXPECT_TRUE(edited);
    EXPECT_TRUE(boxes().empty()) << "cancel";

    // Room A's upper slab layer: bars of the table put on the layer (the D7
    // cell with them), then taken back.
    pageButton("Cmd反映", 4)->click();
    EXPECT_TRUE(boxes().empty()) << "反映";
    ASSERT_NE(d->HaikinKei(3, 1, 51, 0), 7);
    pageButton("Cmd戻す", 4)->click();
    ASSERT_EQ(d->HaikinKei(3, 1, 51, 0), 7);
    const std::vector<PromptRequest> undone = boxes();
    expectToldOnce(undone, {d->HaikinName(51) + "（1点）"}, design::kNotComputedAdvice, "戻す");
    ASSERT_EQ(undone.size(), 1u);
    const QString seen = main::test::shownAndClosed(undone[0], QMessageBox::Ok, PromptAnswer::Ok,
                                                    "undo_bars_without_area.png");
    EXPECT_TRUE(seen.startsWith(QString::fromUtf8(design::kNoBarAreaText))) << seen.toStdString();
    EXPECT_EQ(page().cmd_TS(51)->palette().color(QPalette::Button), QColor(255, 0, 0));
}

// The breakwater calculated with JIS bars and switched to TCVN: the cells
// whose JIS bars the TCVN table lacks number in the hundreds. A wall layer
// and a slab layer applied and taken back: 戻す told 152 and 100 boxes; one
// each now, the first 20 places named, the rest counted.
TEST_F(BarsWithoutAreaToldTest, UndoAfterTheSeriesSwitchTellsOnceForHundredsOfCells) {
    openCorrected("breakwater.zuv",
                  [](DesignData& m) { m.TekkinKikaku = data::TekkinKikakuKbn::TCVN; });
    for (const int row : {2, 4}) {
        pageButton("Cmd反映", row)->click();
        EXPECT_TRUE(boxes().empty()) << "反映 " << row;
        pageButton("Cmd戻す", row)->click();
        // The locations of the row whose judged cells got back bars without
        // area, as the page judges them.
        std::vector<std::string> places;
        for (int loc : design::rules::ikkatsuLocations(*d, row)) {
            const design::rules::HanteiCells cells = design::rules::hanteiCells(*d, loc);
            int n = 0;
            for (int p = 1; p <= cells.lastPoint; ++p)
                for (int l : cells.lines)
                    if (!data::checksMade(*d, data::RebarCell{p, l, loc, 0})) ++n;
            if (n > 0) places.push_back(d->HaikinName(loc) + "（" + std::to_string(n) + "点）");
        }
        ASSERT_FALSE(places.empty()) << row;
        if (places.size() > design::kNoticePlaces) places.resize(design::kNoticePlaces);
        const std::vector<PromptRequest> b = boxes();
        expectToldOnce(b, places, design::kNotComputedAdvice, "戻す");
        if (row == 2 && b.size() == 1)
            main::test::shownAndClosed(b[0], QMessageBox::Ok, PromptAnswer::Ok,
                                       "undo_series_switched.png");
    }
}

// An office bar table without the pair D25-D22 (taken out of the table in
// use after the calculation): the bars chosen are not put where the table
// lacks them. A double click on a cell told Get_Mud1 and Get_W1, a column
// two boxes for each of its cells, 反映 of a row two for each cell of its
// locations; one box each now, naming the pair and where it was not put.
TEST_F(BarsWithoutAreaToldTest, BarsTheTableLacksAreNotPutAndToldOnce) {
    openCorrected("quay_wall.zuv", [](DesignData&) {});
    const int group = d->TekkinPitchCode;
    for (int i = 1; i <= d->NewTekKensuu(group); ++i) {
        auto& row = d->NewTekTable(i, group);
        if ((row.Kei1 == 25 && row.Kei2 == 22) || (row.Kei1 == 22 && row.Kei2 == 25)) row.Kei1 = 99;
    }
    const std::string wall = d->HaikinName(10);
    const std::string advice = "配筋テーブルにある組合せの鉄筋を選んでください。";
    bool looked = false;
    script = [&](BarEditorDialog& e) {
        // The button of a diameter, as its caption shows it.
        auto barButton = [&e](const char* name, int kei) -> QPushButton* {
            for (int i = 0; i <= 11; ++i) {
                auto* b = e.controls().as<QPushButton>(name, i);
                if (b->isVisible() && b->text() == QString::number(kei)) return b;
            }
            return nullptr;
        };
        QPushButton* d25 = barButton("opt_1", 25);
        QPushButton* d22 = barButton("chk_1", 22);
        ASSERT_TRUE(d25 && d22);
        click(d25);
        click(d22);
        doubleClick(e.label("lbl_1", 24));  // Ⅲ, point 5
        expectToldOnce(boxes(), {wall + "（1点）"}, advice, "a cell");
        doubleClick(e.label("lbl_2", 0));  // column Ⅰ
        const std::vector<PromptRequest> column = boxes();
        expectToldOnce(column, {wall + "（9点）"}, advice, "a column");
        if (column.size() == 1) {
            EXPECT_NE(column[0].text.find("D25-D22は配筋テーブルにない組合せ"), std::string::npos)
                << column[0].text;
            main::test::shownAndClosed(column[0], QMessageBox::Ok, PromptAnswer::Ok,
                                       "bars_not_put.png");
        }
        ui::test::saveScreenshot(e.grab(), "bar_editor_pair_not_put.png");
        looked = true;
        e.Command2_Click();
    };
    page().cmd_TS(10)->click();
    EXPECT_TRUE(looked);

    // 反映 of the vertical inner wall layer with D25 and D22: the page puts
    // the pair and judges its cells not checked, in one box.
    page().CmbShu(2)->setCurrentIndex(page().CmbShu(2)->findText("25"));
    page().CmbFuku(2)->setCurrentIndex(page().CmbFuku(2)->findText("22"));
    pageButton("Cmd反映", 2)->click();
    std::vector<std::string> places;
    for (int loc : design::rules::ikkatsuLocations(*d, 2))
        if (!data::checksMade(*d, data::RebarCell{1, 1, loc, 0}))
            places.push_back(d->HaikinName(loc) + "（" +
                             std::to_string(design::rules::hanteiCells(*d, loc).lastPoint *
                                            design::rules::hanteiCells(*d, loc).lines.size()) +
                             "点）");
    ASSERT_FALSE(places.empty());
    expectToldOnce(boxes(), places, design::kNotComputedAdvice, "反映");
}

// The allowable-stress breakwater with D7: 戻す of room A's upper slab
// layer told "…Get_σ1()", naming no place.
TEST_F(BarsWithoutAreaToldTest, TheAllowableStressUndoNamesTheCell) {
    openCorrected("breakwater_h11.zuv", putSevens);
    pageButton("Cmd反映", 4)->click();
    EXPECT_TRUE(boxes().empty()) << "反映";
    pageButton("Cmd戻す", 4)->click();
    expectToldOnce(boxes(), {d->HaikinName(51) + "（1点）"}, design::kNotComputedAdvice, "戻す");
}

}  // namespace bars_without_area_told
}  // namespace zuv::ui::rebar
