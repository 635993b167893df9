// The rebar side of the main window after a real calculation of a sample:
// the rebar-edit page ST5 with its check-point buttons coloured by their
// judgement, the threshold, the apply-to-all panel and the read-only mode;
// the fatigue summary Form4 after a limit-state breakwater; the check-point
// dialog frm検討点. With ZUV_SCREENSHOT_DIR set the windows are saved there
// to be looked at.
#include <signal.h>
#include <sys/resource.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "bound_words.h"
#include "data/data_file.h"
#include "data/data_session.h"
#include "data/tekkin_table.h"
#include "design/rebar_rules/hantei.h"
#include "design/rebar_rules/rebar_page_model.h"
#include "main_window_fixture.h"
#include "platform/runtime_error.h"
#include "screenshot.h"
#include "support/sample_data.h"
#include "ui/main/page_dialogs.h"
#include "ui/rebar/fatigue_summary.h"
#include "ui/rebar/kentouten_dialog.h"
#include "ui/rebar/rebar_services.h"

namespace zuv::ui::main::test {
namespace {

namespace rules = design::rules;
using rebar::FatigueSummaryDialog;
using rebar::KentouTenDialog;
using rebar::RebarPageServices;

// The program's own font, as Zuv_V2 sets it for every window.
void programFont() {
    QFont f(QStringLiteral("Noto Sans CJK JP"));
    f.setPixelSize(12);
    QApplication::setFont(f);
}

// Every visible label and button of a window shows its caption whole: each
// line of a label within its width, and all its lines within its height.
void expectCaptionsWhole(QWidget* w) {
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(w) || l->text().isEmpty()) continue;
        const QStringList lines = l->text().split('\n');
        for (const QString& line : lines)
            EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(line))
                << l->objectName().toStdString() << " " << line.toStdString();
        if (lines.size() > 1) {
            EXPECT_GE(l->contentsRect().height(), l->fontMetrics().lineSpacing() * lines.size())
                << l->objectName().toStdString() << " " << l->text().toStdString();
        }
    }
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(w)) continue;
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 8)
            << b->objectName().toStdString() << " " << b->text().toStdString();
    }
}

// Whether a control of the page is shown on its own tab page (the other tab
// page is hidden while it is not the current one).
bool shown(QTabWidget* st5, QWidget* w) {
    for (int k = 0; k < st5->count(); ++k)
        if (st5->widget(k)->isAncestorOf(w)) return w->isVisibleTo(st5->widget(k));
    return false;
}

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

class RebarPageTest : public MainWindowTest {
  protected:
    RebarPageServices* services = nullptr;
    std::vector<std::map<int, QString>> summaries;  // LblH texts of each Form4 shown
    int barEditorOpened = 0;

    void SetUp() override {
        MainWindowTest::SetUp();
        programFont();
    }

    bool startWithPage(
        std::unique_ptr<RebarPageServices> r = std::make_unique<RebarPageServices>()) {
        services = r.get();
        services->runModal = [this](QDialog& dlg) {
            auto& f = static_cast<FatigueSummaryDialog&>(dlg);
            f.show();
            QApplication::processEvents();
            ui::test::saveScreenshot(f.grab(), "fatigue_summary.png");
            expectCaptionsWhole(&f);
            std::map<int, QString> texts;
            for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
                texts[i] = f.cell("LblH", i)->text();
                texts[100 + i] = f.cell("LblH3", i)->text();
            }
            summaries.push_back(texts);
            f.cmdOK()->click();
        };
        services->openBarEditor = [this](MainContext&) { ++barEditorOpened; };
        rebarServices = std::move(r);
        return start();
    }

    // Opens a sample and calculates it (自動配筋).
    void calculate(const std::string& base) {
        ASSERT_TRUE(startWithPage());
        openByMenu(sample(base));
        binding->shown = d->GyoumuMei;
        window->mnuKeiChou_Click(1);
        ASSERT_EQ(d->KeisanZumiFlag, 1);
        ASSERT_TRUE(enabled("mnuHEdit"));
    }

    rebar::RebarEditPage& page() { return *services->page(); }
    // Whether the button is painted green: the face left of its text, inside
    // the border, as the style shades it (the border's highlight is lighter
    // than the face and tells nothing).
    bool paintedGreen(int i) {
        const QImage painted = button(i)->grab().toImage();
        const QColor c = painted.pixelColor(4, painted.height() / 2);
        return c.green() - std::max(c.red(), c.blue()) >= 80;
    }
    QPushButton* button(int i) { return page().cmd_TS(i); }
    QColor colour(int i) { return button(i)->palette().color(QPalette::Button); }
    QColor face(int i) { return QApplication::palette(button(i)).color(QPalette::Button); }
    QColor expected(int16_t code, int i) {
        return code == data::HanteiKbn::NG      ? kRed
               : code == data::HanteiKbn::Sikii ? kGreen
                                                : face(i);
    }
    // Every check point of the caisson: its button shown, enabled and coloured
    // by its judgement.
    void expectColoursOfEveryCheckPoint() {
        QTabWidget* st5 = window->pageSet("ST5");
        for (const data::RebarLocation& at : rules::hanteiCheckPoints(*d)) {
            const int b = rules::buttonOf(at);
            EXPECT_TRUE(shown(st5, button(b))) << b;
            EXPECT_TRUE(button(b)->isEnabled()) << b;
            const int16_t code = rules::Chk_HaikinHantei(*d, at, rules::Saikeisan::Nashi, prompt);
            EXPECT_EQ(colour(b), expected(code, b)) << "button " << b << " code " << code;
        }
    }
};

TEST_F(RebarPageTest, ThePageShowsEveryCheckPointOfTheQuayWallWithItsColour) {
    calculate("quay_wall");
    window->menuItem("mnuHEdit")->trigger();
    QTabWidget* st5 = window->pageSet("ST5");
    ASSERT_TRUE(st5->isVisibleTo(window.get()));
    EXPECT_FALSE(window->pageSet("ST1")->isVisibleTo(window.get()));
    EXPECT_EQ(st5->currentIndex(), 0);

    // A standard caisson: wall parts 1, 2, 3 and 5 with their captions; the
    // head parts and the head-direction slab hidden.
    const auto& c = page().controls();
    EXPECT_EQ(c.as<QLabel>("Lbl_sk", 0)->text(), QString("側壁"));
    EXPECT_EQ(c.as<QLabel>("Lbl_sk", 2)->text(), QString("(港外側)"));
    EXPECT_EQ(c.as<QLabel>("Lbl_sk", 5)->text(), QString("(港内側)"));
    EXPECT_EQ(c.as<QLabel>("Lbl_sk", 6)->text(), QString("前壁"));
    EXPECT_EQ(c.as<QLabel>("Lbl_sk", 12)->text(), QString("後壁"));
    EXPECT_TRUE(c.as<QLabel>("Lbl_sk", 9)->text().isEmpty());
    for (int i : {13, 14, 21, 25, 32}) EXPECT_FALSE(shown(st5, button(i))) << i;
    EXPECT_FALSE(shown(st5, c.get("FFF", 79)));
    const int rooms = d->Shitsusuu(data::ShitsusuuIchi::Chokkaku);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(shown(st5, button(51 + 4 * k)), k < rooms) << k;
    expectColoursOfEveryCheckPoint();
    EXPECT_TRUE(prompt.asked.back().text == "計算終了");

    // The panel: the diameters within the bar limits, the lower limit
    // selected, no second bar, no double pitch, undo disabled.
    for (int row = 0; row <= 11; ++row) {
        EXPECT_EQ(page().CmbShu(row)->currentText().toInt(), d->TekkinKei(d->TekkinKagen));
        EXPECT_EQ(page().CmbFuku(row)->currentText(), QString("なし"));
        EXPECT_EQ(page().CmbShu(row)->count(), d->TekkinJougen - d->TekkinKagen + 1);
        EXPECT_FALSE(c.as<QCheckBox>("chkBai", row)->isChecked());
        EXPECT_FALSE(c.get("Cmd戻す", row)->isEnabled());
    }

    window->show();
    QApplication::processEvents();
    ui::test::saveScreenshot(window->grab(), "rebar_page_1.png");
    expectCaptionsWhole(st5->widget(0));
    st5->setCurrentIndex(1);
    QApplication::processEvents();
    ui::test::saveScreenshot(window->grab(), "rebar_page_2.png");
    expectCaptionsWhole(st5->widget(1));
    st5->setCurrentIndex(0);

    // A threshold of 50 % marks every check point whose values pass half of
    // their limits green.
    c.as<QLineEdit>("txtしきい値")->setText("50");
    c.as<QPushButton>("cmdSikiiTi")->click();
    EXPECT_DOUBLE_EQ(d->SikiiTi, 0.5);
    expectColoursOfEveryCheckPoint();
    int green = 0;
    for (const data::RebarLocation& at : rules::hanteiCheckPoints(*d))
        green += colour(rules::buttonOf(at)) == kGreen;
    EXPECT_GT(green, 0);
    window->show();
    QApplication::processEvents();
    ui::test::saveScreenshot(window->grab(), "rebar_page_threshold.png");
    // As painted: the green check points green, the others not.
    int paintedGreens = 0;
    for (const data::RebarLocation& at : rules::hanteiCheckPoints(*d)) {
        const int b = rules::buttonOf(at);
        const bool sikii = rules::Chk_HaikinHantei(*d, at, rules::Saikeisan::Nashi, prompt) ==
                           data::HanteiKbn::Sikii;
        EXPECT_EQ(paintedGreen(b), sikii) << "button " << b;
        paintedGreens += sikii;
    }
    EXPECT_GT(paintedGreens, 0);

    // A click hands the check point over to the bar editor.
    button(10)->click();
    EXPECT_EQ(barEditorOpened, 1);
    EXPECT_EQ(d->KentouTenNo, 10);
    EXPECT_EQ(d->KentouSpan, d->Shitsusuu(data::ShitsusuuIchi::Heiko) >= 3
                                 ? 3
                                 : d->Shitsusuu(data::ShitsusuuIchi::Heiko));
    EXPECT_EQ(d->KentouBunkatsu, d->MomentBunkatsu);
}

// The page's captions are measured when it is first shown, after a
// calculation: every label shown on either tab then has the place and size
// of the same label built and fitted at once, in the same type (a label
// relabelled for the caisson keeps the size it was built with either way).
TEST_F(RebarPageTest, TheLabelsShownHaveTheSizeOfLabelsFittedWhenBuilt) {
    calculate("quay_wall");
    window->show();
    window->menuItem("mnuHEdit")->trigger();
    QTabWidget* st5 = window->pageSet("ST5");
    QTabWidget atOnce;
    atOnce.setFont(st5->font());
    ControlRegistry built;
    for (int k = 0; k < 2; ++k) {
        auto* tab = new QWidget;
        atOnce.addTab(tab, QString::number(k));
        built.add("ST5", k, tab);
    }
    ui::buildControls(&atOnce, rebar::rebarPageControls(), built, LabelFit::Now);
    int compared = 0;
    for (int tab = 0; tab < 2; ++tab) {
        st5->setCurrentIndex(tab);
        QApplication::processEvents();
        for (const QLabel* l : st5->widget(tab)->findChildren<QLabel*>()) {
            if (!l->isVisible()) continue;
            const std::string name = l->objectName().toStdString();
            const int open = int(name.find('('));
            const auto* same =
                built.as<QLabel>(open < 0 ? name : name.substr(0, open),
                                 open < 0 ? kNoIndex : std::stoi(name.substr(open + 1)));
            EXPECT_EQ(l->geometry(), same->geometry()) << name;
            EXPECT_EQ(l->wordWrap(), same->wordWrap()) << name;
            ++compared;
        }
    }
    EXPECT_GE(compared, 20);
}

// The apply-to-all panel: row 0 sets one bar on the horizontal inner bars of
// every wall part; D13 alone cannot carry the quay wall's moments, so their
// buttons turn red; undo brings back the bars of the calculation and their
// colours, as often as asked.
TEST_F(RebarPageTest, TheApplyToAllPanelAppliesABarToItsRowsAndUndoesIt) {
    calculate("quay_wall");
    window->menuItem("mnuHEdit")->trigger();
    const auto& c = page().controls();
    const std::vector<int> row0 = {1, 5, 9, 17};
    std::map<int, std::pair<int, int>> before;
    std::map<int, QColor> colourBefore;
    for (int loc : row0) {
        before[loc] = {d->HaikinKei(2, 2, loc, 0), d->HaikinKei2(2, 2, loc, 0)};
        colourBefore[loc] = colour(loc);
    }
    const int layer2Before = d->HaikinKei(2, 2, 2, 0);

    page().CmbShu(0)->setCurrentIndex(page().CmbShu(0)->findText("13"));
    page().CmbFuku(0)->setCurrentIndex(page().CmbFuku(0)->count() - 1);  // なし
    c.as<QCheckBox>("chkBai", 0)->setChecked(true);
    c.as<QPushButton>("Cmd反映", 0)->click();
    for (int loc : row0) {
        for (int p = 1; p <= 9; ++p)
            for (int l = 1; l <= 5; ++l) {
                EXPECT_EQ(d->HaikinKei(p, l, loc, 0), 13);
                EXPECT_EQ(d->HaikinKei2(p, l, loc, 0), 0);
                EXPECT_TRUE(d->HaikinFlag(p, l, loc, 0) & 2);
            }
        EXPECT_EQ(colour(loc), kRed) << loc;
    }
    EXPECT_EQ(d->HaikinKei(2, 2, 2, 0), layer2Before);  // another row's layer
    EXPECT_EQ(d->IkkatsuHaikin(0).ShuKei, 13);
    EXPECT_EQ(d->IkkatsuHaikin(0).BaiPitch, 1);
    EXPECT_EQ(d->IkkatsuHaikinZumi(0), 1);
    EXPECT_TRUE(c.get("Cmd戻す", 0)->isEnabled());
    window->show();
    QApplication::processEvents();
    ui::test::saveScreenshot(window->grab(), "rebar_page_applied.png");

    for (int k = 0; k < 2; ++k) {
        c.as<QPushButton>("Cmd戻す", 0)->click();
        for (int loc : row0) {
            EXPECT_EQ(d->HaikinKei(2, 2, loc, 0), before[loc].first) << loc;
            EXPECT_EQ(d->HaikinKei2(2, 2, loc, 0), before[loc].second) << loc;
            EXPECT_EQ(colour(loc), colourBefore[loc]) << loc;
        }
    }

    // Opened again, the page shows the row's last setting and its undo.
    window->menuItem("mnuHEdit")->trigger();
    EXPECT_EQ(page().CmbShu(0)->currentText(), QString("13"));
    EXPECT_TRUE(c.as<QCheckBox>("chkBai", 0)->isChecked());
    EXPECT_TRUE(c.get("Cmd戻す", 0)->isEnabled());
    EXPECT_FALSE(c.get("Cmd戻す", 1)->isEnabled());
}

// The recalculation behind the judgement of a row stopped by an error: one
// cell of location 5, the second location of row 0, has an effective depth
// of 0, which the ultimate bending check divides by. 反映 tells the error as
// the bar editor does, naming the cell, and applies the row to none of its
// locations: location 1, set and judged before the error, keeps its bars and
// check values, location 5 the values of its cells judged before the one
// that failed; the row's setting, its backups and its undo stay as they
// were. 戻す of an applied row likewise undoes nothing. The window goes on,
// and once the depth is back the same commands apply and undo. The error
// used to leave the button's handler into the event loop and end the
// program.
TEST_F(RebarPageTest, AnErrorInTheJudgementOfARowAppliesOrUndoesNothing) {
    calculate("quay_wall");
    window->menuItem("mnuHEdit")->trigger();
    window->show();
    const auto& c = page().controls();
    const std::vector<int> row0 = {1, 5, 9, 17};
    std::map<int, QColor> colourBefore;
    for (int loc : row0) colourBefore[loc] = colour(loc);
    const double depth = d->HaikinYuukouAtsu(2, 2, 5, 0);
    ASSERT_GT(depth, 0.0);
    const std::string told = d->HaikinName(5) + " 点2 Ⅱ: 有効高さが0です（0で除算）";
    page().CmbShu(0)->setCurrentIndex(page().CmbShu(0)->findText("13"));
    page().CmbFuku(0)->setCurrentIndex(page().CmbFuku(0)->count() - 1);  // なし

    auto expectToldAndNothingChanged = [&](const data::DesignData& before, bool undoEnabled) {
        ASSERT_FALSE(prompt.asked.empty());
        EXPECT_EQ(prompt.asked.back().icon, PromptIcon::Critical);
        EXPECT_EQ(prompt.asked.back().title, "配筋編集");
        EXPECT_EQ(prompt.asked.back().text, told);
        EXPECT_TRUE(*d == before);
        for (int loc : row0) EXPECT_EQ(colour(loc), colourBefore[loc]) << loc;
        EXPECT_EQ(c.get("Cmd戻す", 0)->isEnabled(), undoEnabled);
        EXPECT_TRUE(window->pageSet("ST5")->isVisibleTo(window.get()));
        EXPECT_TRUE(enabled("mnuHEdit"));
    };

    const auto calculated = std::make_unique<data::DesignData>(*d);
    d->HaikinYuukouAtsu(2, 2, 5, 0) = 0.0;
    auto before = std::make_unique<data::DesignData>(*d);
    ASSERT_EQ(before->IkkatsuHaikinZumi(0), 0);
    c.as<QPushButton>("Cmd反映", 0)->click();
    expectToldAndNothingChanged(*before, false);
    QApplication::processEvents();
    ui::test::saveScreenshot(window->grab(), "rebar_page_apply_error.png");

    // The depth back, the row applies; the depth 0 again, its undo stops.
    d->HaikinYuukouAtsu(2, 2, 5, 0) = depth;
    c.as<QPushButton>("Cmd反映", 0)->click();
    ASSERT_EQ(d->HaikinKei(2, 2, 5, 0), 13);
    ASSERT_EQ(d->IkkatsuHaikinZumi(0), 1);
    for (int loc : row0) colourBefore[loc] = colour(loc);
    d->HaikinYuukouAtsu(2, 2, 5, 0) = 0.0;
    *before = *d;
    c.as<QPushButton>("Cmd戻す", 0)->click();
    expectToldAndNothingChanged(*before, true);

    // With the depth back, the undo brings back the bars of the calculation.
    d->HaikinYuukouAtsu(2, 2, 5, 0) = depth;
    const std::size_t asked = prompt.asked.size();
    c.as<QPushButton>("Cmd戻す", 0)->click();
    EXPECT_EQ(prompt.asked.size(), asked);
    for (int loc : row0)
        for (int p = 1; p <= 9; ++p)
            for (int l = 1; l <= 5; ++l) {
                EXPECT_EQ(d->HaikinKei(p, l, loc, 0), calculated->HaikinKei(p, l, loc, 0));
                EXPECT_EQ(d->HaikinKei2(p, l, loc, 0), calculated->HaikinKei2(p, l, loc, 0));
            }
}

// The slab frames name the bar direction of their rows. A room's first two
// layers carry the plate's MX: across the face line (法直方向) in the
// standard direction, along it (法平方向) in the head direction; the last
// two layers the other bars. The
// label beside the first two rows of the head frame, and so the panel row
// beside it, is that of the bars its buttons and its 反映 change.
TEST_F(RebarPageTest, TheSlabFramesNameTheBarDirectionOfTheirRows) {
    calculate("breakwater_head");
    window->menuItem("mnuHEdit")->trigger();
    const auto& c = page().controls();
    struct Frame {
        int firstGroup;  // lblGrp beside rows 0 and 1; the next beside rows 2 and 3
        int firstButton;
        const char* mx;  // the bars of the first two rows
        const char* my;
    };
    for (const Frame f :
         {Frame{11, 51, "法直方向", "法平方向"}, Frame{18, 91, "法平方向", "法直方向"}}) {
        QLabel* first = c.as<QLabel>("lblGrp", f.firstGroup);
        QLabel* second = c.as<QLabel>("lblGrp", f.firstGroup + 1);
        EXPECT_EQ(first->text(), QString(f.mx)) << f.firstButton;
        EXPECT_EQ(second->text(), QString(f.my)) << f.firstButton;
        // Each label stands between the top of its first row and the foot of its second.
        auto beside = [this](QLabel* l, int upper, int lower) {
            const int y = l->geometry().center().y();
            return y >= button(upper)->geometry().top() && y <= button(lower)->geometry().bottom();
        };
        EXPECT_TRUE(beside(first, f.firstButton, f.firstButton + 1)) << f.firstButton;
        EXPECT_TRUE(beside(second, f.firstButton + 2, f.firstButton + 3)) << f.firstButton;
    }
    // The member-design report names room 1's first head-direction layer so.
    EXPECT_NE(d->HaikinNameTei(51).find("法線平行方向上側"), std::string::npos);
    EXPECT_NE(d->HaikinNameTei(53).find("法線直角方向上側"), std::string::npos);

    // The panel row beside the head frame's first row sets those bars.
    page().CmbShu(8)->setCurrentIndex(page().CmbShu(8)->findText("13"));
    page().CmbFuku(8)->setCurrentIndex(page().CmbFuku(8)->count() - 1);  // なし
    c.as<QPushButton>("Cmd反映", 8)->click();
    EXPECT_EQ(d->HaikinKei(2, 2, 51, 1), 13);
    EXPECT_EQ(d->HaikinKei2(2, 2, 51, 1), 0);
    window->show();
    window->pageSet("ST5")->setCurrentIndex(1);
    QApplication::processEvents();
    ui::test::saveScreenshot(window->grab(), "rebar_page_head_slab_rows.png");
}

// A calculation run while the page is shown ends with the page showing its
// results: every run resets the apply-to-all panel, so no undo of a row
// applied before the run is offered (it would bring back the bars of the run
// before into the results of this one), and the check points are coloured
// by this run's judgements.
// The far side wall of a caisson of one room across (locations 5 to 8, the
// allowable-stress breakwater of one room each way, written by the program's
// writer) is judged with the others: its bars cut to one D10 a cell and
// kept by the corrected arrangement, its four buttons are painted red and
// no other. They used to keep the face of a passing check point.
TEST_F(RebarPageTest, TheFarSideWallOfOneRoomAcrossIsPaintedRedWhenItFails) {
    ASSERT_TRUE(startWithPage());
    const fs::path file = sample("breakwater_h11", "one_room");
    {
        auto edited = data::makeDesignData();
        ScriptedPrompt quiet;
        ASSERT_TRUE(data::Open_DataFile(*edited, file, quiet));
        edited->Shitsusuu(data::ShitsusuuIchi::Heiko) = 1;
        edited->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 1;
        data::Write_DataFile(*edited, {});
    }
    openByMenu(file);
    window->mnuKeiChou_Click(1);
    ASSERT_EQ(d->KeisanZumiFlag, 1);
    for (int loc = 5; loc <= 8; ++loc)
        for (int p = 1; p <= d->MomentBunkatsu + 1; ++p)
            for (int l = 1; l <= 5; ++l) {
                d->HaikinKei(p, l, loc, 0) = 10;
                d->HaikinKei2(p, l, loc, 0) = 0;
            }
    window->mnuKeiChou_Click(2);
    ASSERT_EQ(d->KeisanZumiFlag, 1);
    window->menuItem("mnuHEdit")->trigger();
    window->show();
    QApplication::processEvents();
    ui::test::saveScreenshot(window->grab(), "rebar_page_far_side_wall.png");
    for (const data::RebarLocation& at : rules::hanteiCheckPoints(*d)) {
        const int b = rules::buttonOf(at);
        const bool far = at.loc >= 5 && at.loc <= 8;
        EXPECT_EQ(colour(b) == kRed, far) << "button " << b;
        // As painted: the face left of the text.
        const QImage painted = button(b)->grab().toImage();
        const QColor c = painted.pixelColor(4, painted.height() / 2);
        EXPECT_EQ(c.red() - std::max(c.green(), c.blue()) >= 80, far) << "button " << b;
    }
    for (int loc = 5; loc <= 8; ++loc) {
        EXPECT_TRUE(shown(window->pageSet("ST5"), button(loc))) << loc;
        EXPECT_EQ(colour(loc), kRed) << loc;
    }
}

TEST_F(RebarPageTest, ACalculationRunFromThePageLeavesItShowingTheNewResults) {
    calculate("quay_wall");
    window->menuItem("mnuHEdit")->trigger();
    const auto& c = page().controls();
    // A main bar of row 0 (the horizontal bars of the walls) other than the
    // one the calculation chose at point 2, line Ⅱ of location 1.
    const int chosen = d->HaikinKei(2, 2, 1, 0);
    QComboBox* shu = page().CmbShu(0);
    int other = 0;
    while (other < shu->count() && shu->itemText(other).toInt() == chosen) ++other;
    ASSERT_LT(other, shu->count());
    const int applied = shu->itemText(other).toInt();
    shu->setCurrentIndex(other);
    page().CmbFuku(0)->setCurrentIndex(page().CmbFuku(0)->count() - 1);  // なし
    c.as<QPushButton>("Cmd反映", 0)->click();
    ASSERT_TRUE(c.get("Cmd戻す", 0)->isEnabled());
    ASSERT_EQ(d->HaikinKei(2, 2, 1, 0), applied);

    prompt.push(PromptAnswer::No);         // calculate without saving
    window->toolbar2Button(7)->trigger();  // 修正配筋
    ASSERT_EQ(d->KeisanZumiFlag, 1);
    EXPECT_EQ(d->IkkatsuHaikinZumi(0), 0);
    EXPECT_TRUE(window->pageSet("ST5")->isVisibleTo(window.get()));
    EXPECT_FALSE(c.get("Cmd戻す", 0)->isEnabled());
    expectColoursOfEveryCheckPoint();
    window->show();
    QApplication::processEvents();
    ui::test::saveScreenshot(window->grab(), "rebar_page_after_run.png");
    // What the page offers leaves the bars of this run as they are.
    if (c.get("Cmd戻す", 0)->isEnabled()) { c.as<QPushButton>("Cmd戻す", 0)->click(); }
    EXPECT_EQ(d->HaikinKei(2, 2, 1, 0), applied);
}

// A run that ends without results leaves no rebar-edit page to edit them
// on: its commands are disabled, and the first input page is shown.
TEST_F(RebarPageTest, ACalculationThatFailsFromThePageLeavesIt) {
    calculate("quay_wall");
    window->menuItem("mnuHEdit")->trigger();
    ASSERT_TRUE(window->pageSet("ST5")->isVisibleTo(window.get()));
    // The run cannot write its files whole, as on a disk that fills: no
    // file of this process may grow beyond 5 KiB while it runs (the input
    // list and K1.pdt are within it, a bottom-slab figure and K2.pdt are
    // not), the limit's signal ignored so that the write fails instead. (A
    // folder under an output's name stops the run before it deletes or
    // writes anything, the results kept.)
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit small = before;
    small.rlim_cur = 5 << 10;
    const auto ignored = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    window->toolbar2Button(6)->trigger();  // 自動配筋
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, ignored);
    ASSERT_EQ(d->KeisanZumiFlag, 0);
    EXPECT_FALSE(enabled("mnuHEdit"));
    EXPECT_EQ(window->PageButtonNo(), 1);
    EXPECT_FALSE(window->pageSet("ST5")->isVisibleTo(window.get()));
    EXPECT_TRUE(window->pageSet("ST1")->isVisibleTo(window.get()));
}

// Rules that stop with an error at the first location they rule.
class FailingRulesPageServices : public RebarPageServices {
  public:
    void Cal_RuleHaikin(MainContext&, data::RebarLocation) override {
        throw RuntimeError(ErrorKind::Overflow, "オーバーフロー");
    }
};

// 自動配筋ルール付加 given from the rebar-edit page, its rules stopped by an
// error: told as 計算中止 naming the location, the results are absent, and
// the page, which the first run left as it was, gives way to the first input
// page as after a run that fails.
TEST_F(RebarPageTest, AnErrorOfTheRulesFromThePageLeavesIt) {
    ASSERT_TRUE(startWithPage(std::make_unique<FailingRulesPageServices>()));
    openByMenu(sample("quay_wall"));
    binding->shown = d->GyoumuMei;
    window->mnuKeiChou_Click(1);
    ASSERT_EQ(d->KeisanZumiFlag, 1);
    window->menuItem("mnuHEdit")->trigger();
    ASSERT_TRUE(window->pageSet("ST5")->isVisibleTo(window.get()));
    window->toolbar2Button(5)->trigger();  // 自動配筋ルール付加
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_EQ(prompt.asked.back().title, "計算中止");
    EXPECT_EQ(prompt.asked.back().text,
              "ルール付加の配筋中にエラー発生（BNo = 1）: オーバーフロー");
    EXPECT_EQ(d->KeisanZumiFlag, 0);
    EXPECT_EQ(d->HaikinKekkaFlag, 0);
    EXPECT_FALSE(enabled("mnuHEdit"));
    EXPECT_EQ(window->PageButtonNo(), 1);
    EXPECT_FALSE(window->pageSet("ST5")->isVisibleTo(window.get()));
    EXPECT_TRUE(window->pageSet("ST1")->isVisibleTo(window.get()));
    ui::test::saveScreenshot(window->grab(), "rule_error_from_rebar_page.png");
}

// Data imported from the gravity-type program have no results: the
// rebar-edit page shown before the import gives way to the first input page,
// as its commands are disabled.
TEST_F(RebarPageTest, AGravityTypeImportFromThePageLeavesIt) {
    calculate("quay_wall");
    window->menuItem("mnuHEdit")->trigger();
    ASSERT_TRUE(window->pageSet("ST5")->isVisibleTo(window.get()));
    desktop.openAnswers.push_back(
        QString::fromStdString((fs::path(ZUV_FIXTURE_DIR) / "exchange" / "quay_v0.ksn").string()));
    window->menuItem("data_import", 0)->trigger();
    ASSERT_EQ(d->HaikinKekkaFlag, 0);
    EXPECT_FALSE(enabled("mnuHEdit"));
    EXPECT_FALSE(window->pageSet("ST5")->isVisibleTo(window.get()));
    EXPECT_TRUE(window->pageSet("ST1")->isVisibleTo(window.get()));
}

// The threshold is part of the data file: a threshold taken from the page's
// box (by its button, or by a check point's button that opens the editor)
// is an edit not yet saved, and closing asks before it is lost. Taking the
// same threshold again changes nothing.
TEST_F(RebarPageTest, AThresholdTakenFromThePageIsAskedForOnClosing) {
    struct Case {
        const char* how;
        const char* percent;
        double ratio;
        std::function<void()> take;
    };
    const std::vector<Case> cases = {
        {"しきい値を反映", "30", 0.3,
         [this] { page().controls().as<QPushButton>("cmdSikiiTi")->click(); }},
        {"a check point's button", "40", 0.4, [this] { button(1)->click(); }},
    };
    calculate("quay_wall");
    window->menuItem("mnuHEdit")->trigger();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The threshold the file holds, taken again: nothing to save.
        const QString held = QString::number(std::lround(d->SikiiTi * 100));
        page().controls().as<QLineEdit>("txtしきい値")->setText(held);
        c.take();
        EXPECT_EQ(d->MiHozonFlag, 0);
        // Another threshold: the engineer is asked, and Cancel keeps it.
        page().controls().as<QLineEdit>("txtしきい値")->setText(c.percent);
        c.take();
        EXPECT_DOUBLE_EQ(d->SikiiTi, c.ratio);
        const std::size_t asked = prompt.asked.size();
        prompt.push(PromptAnswer::Cancel);
        EXPECT_FALSE(window->close());
        ASSERT_EQ(prompt.asked.size(), asked + 1);
        EXPECT_EQ(prompt.asked.back().text, "データが変更されています、保存しますか？");
        EXPECT_DOUBLE_EQ(d->SikiiTi, c.ratio);
        // Saved, it is in the file.
        ASSERT_TRUE(window->save_data_Click());
        auto back = data::makeDesignData();
        ScriptedPrompt quiet;
        ASSERT_TRUE(data::Open_DataFile(*back, d->DataFileName, quiet));
        EXPECT_DOUBLE_EQ(back->SikiiTi, c.ratio);
    }
}

// A threshold typed below 1 % (0 included) is no threshold, 100 %, as the
// range of the box says ("0～100%、1%未満は100%") and as a data file's ratio
// under 0.01 reads back: it was taken as 1 %, which marks nearly every check
// point green, while the same data saved and reopened, or run by zuv-calc,
// judged with 100 %. The box then says 100, the buttons are coloured as with
// 100 typed, and the saved file holds that threshold.
TEST_F(RebarPageTest, AThresholdBelowOnePercentIsNoneAsTheFileReadsIt) {
    calculate("quay_wall");
    window->menuItem("mnuHEdit")->trigger();
    auto* box = page().controls().as<QLineEdit>("txtしきい値");
    auto* apply = page().controls().as<QPushButton>("cmdSikiiTi");
    // The colours of a threshold typed, and whether any button is green.
    auto coloursOf = [&](const char* percent) {
        box->setText(percent);
        apply->click();
        std::map<int, QColor> c;
        for (int i : rules::checkPointButtons()) c[i] = colour(i);
        return c;
    };
    auto anyGreen = [](const std::map<int, QColor>& c) {
        return std::ranges::any_of(c, [](const auto& e) { return e.second == kGreen; });
    };
    const auto none = coloursOf("100");
    EXPECT_FALSE(anyGreen(none));
    const auto onePercent = coloursOf("1");
    EXPECT_DOUBLE_EQ(d->SikiiTi, 0.01);
    EXPECT_TRUE(anyGreen(onePercent));  // the threshold of 1 % marks results near 0
    for (const char* percent : {"0.5", "0.99", "0", ""}) {
        SCOPED_TRACE(percent);
        d->SikiiTi = 0.5;  // a threshold the entry changes
        EXPECT_EQ(coloursOf(percent), none);
        EXPECT_EQ(d->SikiiTi, 1.0);
        EXPECT_EQ(box->text(), QString("100"));
        if (std::string(percent) == "0.5") {
            window->show();
            QApplication::processEvents();
            ui::test::saveScreenshot(window->grab(), "rebar_page_threshold_under_one.png");
            expectCaptionsWhole(window->pageSet("ST5")->widget(0));
        }
        ASSERT_TRUE(window->save_data_Click());
        auto back = data::makeDesignData();
        ScriptedPrompt quiet;
        ASSERT_TRUE(data::Open_DataFile(*back, d->DataFileName, quiet));
        EXPECT_EQ(back->SikiiTi, 1.0);
    }
}

// A threshold that is no number is no threshold of 0 (which the page took
// as 1 %, colouring every check point by it): every button that takes the
// threshold (しきい値を反映, a check point's button, a row's 反映 and 戻す)
// refuses it naming the box, takes nothing, changes no bar and opens no
// editor. A number beyond any threshold (1e999, which stopped a check
// point's button with an overflow out of its handler) is refused by the
// range of the box, in the words of the input checks, and so is a
// percentage outside 0 to 100 (-0.001 was taken as 1 %, 150 as 100 %; a
// row's 反映 applied its bars with -0.001 in the box).
TEST_F(RebarPageTest, AThresholdThatIsNoNumberIsRefusedNamingItsBox) {
    calculate("quay_wall");
    window->menuItem("mnuHEdit")->trigger();
    const auto& c = page().controls();
    // Row 0 applied with a threshold taken, so that its 戻す can be pressed.
    c.as<QLineEdit>("txtしきい値")->setText("90");
    c.as<QPushButton>("Cmd反映", 0)->click();
    ASSERT_TRUE(c.get("Cmd戻す", 0)->isEnabled());
    const std::pair<const char*, std::function<void()>> takes[] = {
        {"しきい値を反映", [&c] { c.as<QPushButton>("cmdSikiiTi")->click(); }},
        {"a check point's button", [this] { button(1)->click(); }},
        {"a row's 反映", [&c] { c.as<QPushButton>("Cmd反映", 1)->click(); }},
        {"a row's 戻す", [&c] { c.as<QPushButton>("Cmd戻す", 0)->click(); }},
    };
    for (const auto& [how, take] : takes) {
        // Each text with the ratio its range judges.
        const std::pair<const char*, double> texts[] = {
            {"abc", 0}, {"1e999", HUGE_VAL}, {"-0.001", -0.00001}, {"150", 1.5}};
        for (const auto& [typed, ratio] : texts) {
            SCOPED_TRACE(std::string(how) + " " + typed);
            d->SikiiTi = 0.5;
            const int opened = barEditorOpened;
            page().controls().as<QLineEdit>("txtしきい値")->setText(typed);
            // Nothing of the data changes: no bar is applied or undone.
            const auto before = std::make_unique<data::DesignData>(*d);
            const bool undo = c.get("Cmd戻す", 1)->isEnabled();
            prompt.asked.clear();
            take();
            EXPECT_TRUE(*d == *before);
            EXPECT_EQ(c.get("Cmd戻す", 1)->isEnabled(), undo);
            ASSERT_EQ(prompt.asked.size(), 1u);
            const std::string& text = prompt.asked[0].text;
            if (std::string(typed) == "abc") {
                EXPECT_EQ(prompt.asked[0].title, "入力エラー");
                EXPECT_EQ(text.rfind("数値として読み取れない入力があります。\r", 0), 0u) << text;
                EXPECT_NE(text.find(ui::test::boxName(*d, "SikiiTi", {}) + "：「abc」"),
                          std::string::npos)
                    << text;
            } else {
                EXPECT_EQ(prompt.asked[0].title, "入力項目チェック");
                const std::string words = ui::test::boundWords(*d, "SikiiTi", {}, ratio);
                EXPECT_NE(words, "");
                EXPECT_EQ(text, "入力データエラー\r" + words);
            }
            EXPECT_DOUBLE_EQ(d->SikiiTi, 0.5);
            EXPECT_EQ(barEditorOpened, opened);
        }
    }
    page().controls().as<QLineEdit>("txtしきい値")->setText("50");
}

// An input changed after the calculation opens the page read-only: the
// notice, every button disabled, no colours; undoing the change gives edit
// mode again.
TEST_F(RebarPageTest, AChangedInputOpensThePageReadOnly) {
    calculate("breakwater_h11");
    binding->shown = "変更後の業務名";
    const std::size_t asked = prompt.asked.size();
    window->menuItem("mnuHEdit")->trigger();
    ASSERT_EQ(prompt.asked.size(), asked + 1);
    EXPECT_EQ(prompt.asked.back().text,
              "計算後にデータが変更されています。\r修正無効モードになります。");
    EXPECT_EQ(prompt.asked.back().icon, PromptIcon::Exclamation);
    for (int i : rules::checkPointButtons()) {
        EXPECT_FALSE(button(i)->isEnabled()) << i;
        EXPECT_EQ(colour(i), face(i)) << i;
    }
    for (int row = 0; row <= 11; ++row) {
        EXPECT_FALSE(page().controls().get("Cmd反映", row)->isEnabled());
        EXPECT_FALSE(page().controls().get("Cmd戻す", row)->isEnabled());
    }
    EXPECT_FALSE(page().controls().get("cmdSikiiTi")->isEnabled());
    // The allowable-stress method has no threshold.
    EXPECT_FALSE(shown(window->pageSet("ST5"), page().controls().get("txtしきい値")));

    binding->shown = d->GyoumuMei;
    window->menuItem("mnuHEdit")->trigger();
    EXPECT_EQ(prompt.asked.size(), asked + 1);
    expectColoursOfEveryCheckPoint();
}

// An input changed after the calculation and then stored into the data
// (by a save, by a run that stopped before its results, or by a detail
// dialog's OK) makes the pages equal the data again, but the results are
// still those of the inputs before the change: the page opens read-only as it
// does while the change is only shown, and printing says that the reports are
// of the data before. A later complete calculation gives edit mode again.
enum class StoredBy { Save, StoppedRun, Dialog, DialogAfterAnUnsavedRun, LoadFile };

struct StoredAfterCalculation {
    const char* name;
    StoredBy by;
};

void PrintTo(const StoredAfterCalculation& c, std::ostream* os) { *os << c.name; }

class RebarPageAfterAStoredChange : public RebarPageTest,
                                    public ::testing::WithParamInterface<StoredAfterCalculation> {
  public:
    // The check points' dialog of the fatigue page: another moment line at
    // the first point, then OK.
    void changeACheckPoint() {
        QTimer::singleShot(0, [] {
            auto* dlg = qobject_cast<KentouTenDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            QComboBox* k = dlg->cmbK(0);
            k->setCurrentIndex((k->currentIndex() + 1) % k->count());
            dlg->cmdOK_Click();
        });
        makePageDialogs()->show(window->context(), input_pages::OptionDialog::CheckPoints);
    }
};

const StoredAfterCalculation kStoredAfterCalculation[] = {
    {"saved", StoredBy::Save},
    {"taken_by_a_run_that_stopped", StoredBy::StoppedRun},
    {"stored_by_a_dialog", StoredBy::Dialog},
    {"stored_by_a_dialog_after_a_run_without_saving", StoredBy::DialogAfterAnUnsavedRun},
    // The design loads of a load file, taken by the next calculation.
    {"a_load_file_chosen", StoredBy::LoadFile},
};

TEST_P(RebarPageAfterAStoredChange, OpensThePageReadOnly) {
    placeProgram("zuv-view");
    calculate("breakwater_h11");
    ASSERT_EQ(d->MiHozonFlag, 0);
    const int16_t line = d->KentouTenK(1, 1, 1);
    switch (GetParam().by) {
        case StoredBy::Save:
            binding->shown = "変更後の業務名";
            ASSERT_TRUE(window->save_data_Click());
            ASSERT_EQ(d->GyoumuMei, "変更後の業務名");
            break;
        case StoredBy::StoppedRun:
            // The side walls 8 cm thick less their 7 cm cover: the run
            // stops before its results.
            binding->shown = "変更後の業務名";
            d->HekiAtsu.Sokuheki = 0.08;
            prompt.push(PromptAnswer::No);  // 保存せず計算実行
            window->mnuKeiChou_Click(1);
            ASSERT_TRUE(std::any_of(prompt.asked.begin(), prompt.asked.end(), [](const auto& q) {
                return q.text.find("有効厚が足りません！") != std::string::npos;
            }));
            ASSERT_EQ(d->GyoumuMei, "変更後の業務名");
            break;
        case StoredBy::Dialog:
            changeACheckPoint();
            ASSERT_NE(d->KentouTenK(1, 1, 1), line);
            break;
        case StoredBy::DialogAfterAnUnsavedRun:
            binding->shown = "変更後の業務名";
            prompt.push(PromptAnswer::No);  // 保存せず計算実行
            window->mnuKeiChou_Click(1);
            ASSERT_EQ(d->MiHozonFlag, 1);
            changeACheckPoint();
            ASSERT_NE(d->KentouTenK(1, 1, 1), line);
            break;
        case StoredBy::LoadFile: {
            const fs::path loads = fs::path(ZUV_FIXTURE_DIR) / "exchange" / "kajuu_one_room.csv";
            desktop.openAnswers.push_back(QString::fromStdString(loads.string()));
            window->Kaju_import_Click();
            ASSERT_EQ(d->KajuuFileName, loads);
            break;
        }
    }
    ASSERT_EQ(d->KeisanZumiFlag, 1);
    ASSERT_TRUE(enabled("mnuHEdit"));
    std::size_t asked = prompt.asked.size();
    window->menuItem("mnuHEdit")->trigger();
    ASSERT_EQ(prompt.asked.size(), asked + 1);
    EXPECT_EQ(prompt.asked.back().text,
              "計算後にデータが変更されています。\r修正無効モードになります。");
    for (int i : rules::checkPointButtons()) {
        EXPECT_FALSE(button(i)->isEnabled()) << i;
        EXPECT_EQ(colour(i), face(i)) << i;
    }
    asked = prompt.asked.size();
    window->pdt_print_Click();
    ASSERT_EQ(prompt.asked.size(), asked + 1);
    EXPECT_EQ(prompt.asked.back().text,
              "前回の計算よりデータが更新されています。\r前回の計算結果の印刷を行います。");
    if (GetParam().by == StoredBy::Save) {
        window->show();
        QApplication::processEvents();
        ui::test::saveScreenshot(window->grab(), "rebar_page_after_a_saved_change.png");
        // Calculated again, the results are those of the data.
        window->mnuKeiChou_Click(1);
        ASSERT_EQ(d->KeisanZumiFlag, 1);
        const std::size_t before = prompt.asked.size();
        window->menuItem("mnuHEdit")->trigger();
        EXPECT_EQ(prompt.asked.size(), before);
        expectColoursOfEveryCheckPoint();
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, RebarPageAfterAStoredChange,
                         ::testing::ValuesIn(kStoredAfterCalculation),
                         [](const auto& info) { return std::string(info.param.name); });

// The footing button opens the bar editor, and its button 補強筋の設定 the
// shear-reinforcement dialog: modal, without an owner, on the record of its
// side. OK stores the record at once; the editor's Cancel undoes it with the
// rest of its edits.
TEST_F(RebarPageTest, TheFootingEditorOpensTheShearDialogWhoseOkTheEditorsCancelUndoes) {
    calculate("quay_wall");
    window->menuItem("mnuHEdit")->trigger();
    ASSERT_TRUE(button(0)->isEnabled());
    const bool genkai = d->SekkeiHouhou == data::SekkeiHouhouKbn::Genkai;
    // The first button of the frame of the design method: the seaward side.
    const int first = genkai ? 0 : 2;
    const data::SendanHokyouRec kept = d->SendanHokyou(1);
    ASSERT_NE(kept.Kankaku, 150.0);
    services->openBarEditor = nullptr;
    int editors = 0;
    QString title;
    QWidget* owner = window.get();
    services->runModal = [&](QDialog& editor) {
        ++editors;
        editor.show();
        QApplication::processEvents();
        std::function<void()> poll = [&] {
            auto* shear = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!shear || shear == &editor) {
                QTimer::singleShot(10, poll);
                return;
            }
            title = shear->windowTitle();
            owner = shear->parentWidget();
            ui::test::saveScreenshot(shear->grab(), "shear_from_editor.png");
            shear->findChild<QLineEdit*>("Tせ(0)")->setText("150");
            shear->findChild<QPushButton*>("cmd_ok")->click();
        };
        QTimer::singleShot(0, poll);
        editor.findChild<QPushButton*>(QString("Cmd補(%1)").arg(first))->click();
        EXPECT_EQ(d->HokyouKinIndex, 0);
        EXPECT_EQ(d->SendanHokyou(1).Kankaku, 150.0);
        editor.findChild<QPushButton*>("Command2")->click();
    };
    button(0)->click();
    EXPECT_EQ(editors, 1);
    EXPECT_EQ(title, QString("せん断補強筋"));
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(d->SendanHokyou(1).Kankaku, kept.Kankaku);
}

// After the calculation of a limit-state breakwater-head caisson: the fatigue
// summary is shown once, after 計算終了, with a cell for every member line of
// both directions; the page shows the eight wall parts and the head-direction
// slab.
TEST_F(RebarPageTest, TheFatigueSummaryAndTheHeadCaissonPage) {
    calculate("breakwater_head");
    ASSERT_EQ(summaries.size(), 1u);
    const auto& s = summaries[0];
    const int n = d->Shitsusuu(data::ShitsusuuIchi::Chokkaku);
    auto judged = [](const QString& t) { return t == "OK" || t == "OUT" || t == "---"; };
    for (int i = 1; i <= 8; ++i) {
        EXPECT_TRUE(judged(s.at(i))) << i;
        if (i > n) { EXPECT_EQ(s.at(i), QString("---")) << i; }
    }
    // What the fatigue check wrote is shown; what it did not write reads "---".
    const data::Variant& wall = d->HirouHantei(11, 0);
    const QString wallText = std::holds_alternative<double>(wall)
                                 ? (std::get<double>(wall) == 0   ? "OK"
                                    : std::get<double>(wall) == 1 ? "OUT"
                                                                  : "---")
                                 : "---";
    EXPECT_EQ(s.at(11), wallText);

    window->menuItem("mnuHEdit")->trigger();
    QTabWidget* st5 = window->pageSet("ST5");
    const auto& c = page().controls();
    EXPECT_EQ(c.as<QLabel>("Lbl_sk", 1)->text(), QString("堤頭側"));
    EXPECT_EQ(c.as<QLabel>("Lbl_sk", 23)->text(), QString("(港内側)"));
    for (int i : {13, 21, 25, 32}) EXPECT_TRUE(shown(st5, button(i))) << i;
    EXPECT_TRUE(shown(st5, c.get("FFF", 79)));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(shown(st5, button(91 + 4 * k)), k < d->Shitsusuu(data::ShitsusuuIchi::Heiko))
            << k;
    expectColoursOfEveryCheckPoint();
    window->show();
    st5->setCurrentIndex(1);
    QApplication::processEvents();
    ui::test::saveScreenshot(window->grab(), "rebar_page_head_2.png");
    expectCaptionsWhole(st5->widget(1));
    st5->setCurrentIndex(0);
    QApplication::processEvents();
    ui::test::saveScreenshot(window->grab(), "rebar_page_head_1.png");
    expectCaptionsWhole(st5->widget(0));

    // A head-direction button hands over the location and set 1.
    button(95)->click();
    EXPECT_EQ(d->KentouTenNo, 55);
    EXPECT_EQ(d->KentouMen, 1);
}

// The breakwater calculated with JIS bars, the series switched to TCVN and
// the bars kept (修正配筋): the footing faces whose bars the TCVN table lacks
// cannot be checked in shear (the landward footing's two faces, the seaward
// footing's upper one), and the engineer is told so, once, with every other
// place of bars without area. A footing with a face that was not checked
// cannot pass, nor has it failed a check: the summary after the corrected
// calculation shows both footings "---" under the largest wave, as K5 prints
// their lives, neither "OK" nor "OUT".
TEST_F(RebarPageTest, TheFatigueSummaryShowsAFootingWithAnUncheckedFaceNotJudged) {
    calculate("breakwater");
    ASSERT_EQ(summaries.size(), 1u);
    // The series switched as the option on the page switches it.
    ASSERT_TRUE(data::Read_NewTek(*d, data::TekkinKikakuKbn::TCVN, prompt,
                                  data::NewTekFailure::KeepsSeries));
    d->TekkinKikaku = data::TekkinKikakuKbn::TCVN;
    data::Set_TekkinSeries(*d);
    const std::size_t asked = prompt.asked.size();
    window->mnuKeiChou_Click(2);
    ASSERT_EQ(summaries.size(), 2u);
    const auto told = textsFrom(asked);
    std::vector<std::string> notices;
    for (const std::string& t : told) {
        EXPECT_EQ(t.find("鉄筋量を求められませんでした。"), std::string::npos) << t;
        if (t.find("配筋テーブルにない組合せ") != std::string::npos) notices.push_back(t);
    }
    ASSERT_EQ(notices.size(), 1u);
    for (const char* face : {"港外側 上面", "港内側 上面", "港内側 下面"})
        EXPECT_NE(notices[0].find(std::string("フーチング上下鉄筋 ") + face + "\r"),
                  std::string::npos)
            << face;
    EXPECT_EQ(summaries[1].at(0).toStdString(), "---");
    EXPECT_EQ(summaries[1].at(9).toStdString(), "---");
}

// 自動配筋ルール付加 from the menu: the rules of the core applied between
// the two calculations; the horizontal wall bars of the allowable-stress
// breakwater end with one main size at each point, and the page opens in
// edit mode on the corrected calculation.
TEST_F(RebarPageTest, TheRuleBasedCommandRulesTheBars) {
    ASSERT_TRUE(startWithPage());
    openByMenu(sample("breakwater_h11"));
    binding->shown = d->GyoumuMei;
    window->mnuKeiChou2_Click();
    EXPECT_EQ(d->KeisanZumiFlag, 1);
    EXPECT_EQ(d->RuleHaikinPass, 0);
    for (int loc : {1, 2, 9, 10})
        for (int p = 1; p <= d->MomentBunkatsu + 1; ++p)
            for (int l = 2; l <= 5; ++l)
                EXPECT_EQ(d->HaikinKei(p, l, loc, 0), d->HaikinKei(p, 1, loc, 0)) << loc << p << l;
    EXPECT_EQ(std::count_if(prompt.asked.begin(), prompt.asked.end(),
                            [](const PromptRequest& q) { return q.text == "計算終了"; }),
              1);
    window->menuItem("mnuHEdit")->trigger();
    expectColoursOfEveryCheckPoint();
}

// 戻す after the bar editor was opened (and cancelled) for a check point
// outside the row: the bars and the double-pitch flags of the row's cells
// come back, and with them the colours of their buttons. The editor keeps
// the flags of its own check point only.
TEST_F(RebarPageTest, UndoAfterTheEditorOpenedElsewhereBringsBackTheDoublePitchFlags) {
    calculate("quay_wall");
    window->menuItem("mnuHEdit")->trigger();
    const auto& c = page().controls();
    const std::vector<int> row0 = {1, 5, 9, 17};
    std::map<std::array<int, 3>, int16_t> flags;
    std::map<int, QColor> colourBefore;
    for (int loc : row0) {
        colourBefore[loc] = colour(loc);
        for (int p = 1; p <= 9; ++p)
            for (int l = 1; l <= 5; ++l) flags[{loc, p, l}] = d->HaikinFlag(p, l, loc, 0);
    }
    page().CmbShu(0)->setCurrentIndex(page().CmbShu(0)->findText("13"));
    c.as<QCheckBox>("chkBai", 0)->setChecked(true);
    c.as<QPushButton>("Cmd反映", 0)->click();
    ASSERT_TRUE(d->HaikinFlag(2, 2, 1, 0) & 2);

    // The editor of location 2 (another layer), closed with キャンセル.
    services->openBarEditor = nullptr;
    int editors = 0;
    services->runModal = [&](QDialog& editor) {
        ++editors;
        editor.findChild<QPushButton*>("Command2")->click();
    };
    button(2)->click();
    ASSERT_EQ(editors, 1);

    c.as<QPushButton>("Cmd戻す", 0)->click();
    for (const auto& [cell, flag] : flags)
        EXPECT_EQ(d->HaikinFlag(cell[1], cell[2], cell[0], 0), flag)
            << "location " << cell[0] << " point " << cell[1] << " line " << cell[2];
    for (int loc : row0) EXPECT_EQ(colour(loc), colourBefore[loc]) << loc;
}

// The colours of the check points come from the checks of the last
// calculation only: a chloride check switched off before a recalculation
// leaves no result behind, and the page paints what a calculation of the
// same data in a fresh window paints.
TEST_F(RebarPageTest, AChecksResultsDoNotOutliveTheCalculationThatMadeThem) {
    ASSERT_TRUE(startWithPage());
    const fs::path file = sample("quay_wall");
    openByMenu(file);
    binding->shown = d->GyoumuMei;
    d->EnkabutsuKentouSw = data::EnkabutsuKbn::Ari;
    window->mnuKeiChou_Click(1);
    ASSERT_EQ(d->KeisanZumiFlag, 1);
    auto chlorideResults = [this] {
        int n = 0;
        for (int set = 0; set <= 1; ++set)
            for (int loc = 0; loc <= 82; ++loc)
                for (int l = 0; l <= 5; ++l)
                    for (int p = 0; p <= 9; ++p)
                        if (!(d->EnkaKekka(p, l, loc, set) == data::EnkaKekkaRec{})) ++n;
        return n;
    };
    ASSERT_GT(chlorideResults(), 0);

    // The check switched off; a threshold that marks results near a limit.
    d->EnkabutsuKentouSw = data::EnkabutsuKbn::Nashi;
    d->SikiiTi = 0.3;
    window->mnuKeiChou_Click(1);
    ASSERT_EQ(d->KeisanZumiFlag, 1);
    EXPECT_EQ(chlorideResults(), 0);
    window->menuItem("mnuHEdit")->trigger();
    page().controls().as<QLineEdit>("txtしきい値")->setText("30");
    page().controls().as<QPushButton>("cmdSikiiTi")->click();
    std::map<int, QColor> recalculated;
    for (int i : rules::checkPointButtons()) recalculated[i] = colour(i);

    // The same data calculated after opening them afresh.
    openByMenu(file);
    binding->shown = d->GyoumuMei;
    EXPECT_EQ(chlorideResults(), 0);  // opening leaves no results of the data before
    d->EnkabutsuKentouSw = data::EnkabutsuKbn::Nashi;
    window->mnuKeiChou_Click(1);
    ASSERT_EQ(d->KeisanZumiFlag, 1);
    window->menuItem("mnuHEdit")->trigger();
    page().controls().as<QLineEdit>("txtしきい値")->setText("30");
    page().controls().as<QPushButton>("cmdSikiiTi")->click();
    for (int i : rules::checkPointButtons()) EXPECT_EQ(colour(i), recalculated[i]) << i;
    expectColoursOfEveryCheckPoint();
}

// A data file holding a threshold of 0 opens with the neutral 100 %: the
// page marks results beyond their limits and nothing green, as painted.
TEST_F(RebarPageTest, AStoredThresholdOfZeroOpensAsOneHundredPercent) {
    auto m = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*m, sample("quay_wall"), quiet));
    m->SikiiTi = 0.0;
    m->DataFileName = docs / "zero.zuv";
    m->DataFileBase = docs / "zero";
    data::Write_DataFile(*m, {});

    ASSERT_TRUE(startWithPage());
    openByMenu(docs / "zero.zuv");
    EXPECT_EQ(d->SikiiTi, 1.0);
    binding->shown = d->GyoumuMei;
    window->mnuKeiChou_Click(1);
    ASSERT_EQ(d->KeisanZumiFlag, 1);
    window->menuItem("mnuHEdit")->trigger();
    EXPECT_EQ(page().controls().as<QLineEdit>("txtしきい値")->text(), QString("100"));
    window->show();
    QApplication::processEvents();
    int painted = 0;
    for (int i : rules::checkPointButtons()) {
        if (!button(i)->isVisibleTo(window.get())) continue;
        EXPECT_FALSE(paintedGreen(i)) << "button " << i;
        ++painted;
    }
    EXPECT_GT(painted, 0);
    expectColoursOfEveryCheckPoint();
}

// Form4 filled from hand-set codes: three rooms, both footings; the landward
// footing shows member line n + 1; the head direction of a standard caisson
// stays "---".
TEST(FatigueSummaryDialogTest, ShowsTheCodesOfTheMemberLines) {
    programFont();
    auto d = data::makeDesignData();
    d->Kouzou = data::KouzouKbn::Bouhatei;
    d->Shitsusuu(data::ShitsusuuIchi::Chokkaku) = 3;
    d->FootingData(0).Haba(0) = 1.5;
    d->FootingData(0).Haba(1) = 1.5;
    for (int i = 0; i <= 11; ++i) {
        d->HirouHantei(i, 0) = 0.0;
        d->HirouHantei2(i, 0) = 2.0;
    }
    d->HirouHantei(2, 0) = 1.0;
    d->HirouHantei(4, 0) = 1.0;
    FatigueSummaryDialog dlg(*d);
    dlg.Form_Load();
    EXPECT_EQ(dlg.windowTitle(), QString("疲労強度の照査"));
    EXPECT_EQ(dlg.size(), QSize(557, 274));
    EXPECT_EQ(dlg.cell("LblH", 11)->text(), QString("OK"));
    EXPECT_EQ(dlg.cell("LblH", 2)->text(), QString("OUT"));
    EXPECT_EQ(dlg.cell("LblH", 4)->text(), QString("---"));
    EXPECT_EQ(dlg.cell("LblH", 9)->text(), QString("OUT"));
    EXPECT_EQ(dlg.cell("LblH2", 1)->text(), QString("---"));
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        EXPECT_EQ(dlg.cell("LblH3", i)->text(), QString("---"));
        EXPECT_EQ(dlg.cell("LblH4", i)->text(), QString("---"));
    }
    EXPECT_EQ(dlg.controls().as<QLabel>("LblC")->text(), QString("※詳細は帳票で確認してください"));
    EXPECT_EQ(dlg.controls().as<QLabel>("LblC")->palette().color(QPalette::WindowText),
              QColor(0, 0, 255));
    dlg.show();
    QApplication::processEvents();
    ui::test::saveScreenshot(dlg.grab(), "fatigue_summary_hand.png");
    expectCaptionsWhole(&dlg);
    EXPECT_TRUE(dlg.cmdOK()->isDefault());
    dlg.cmdOK()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// ---------------------------------------------------------------------------
// frm検討点

struct KentouTenTest : ::testing::Test {
    std::unique_ptr<data::DesignData> d = data::makeDesignData();
    void SetUp() override {
        programFont();
        // The defaults of new data with eight divisions.
        const int k[8] = {1, 1, 1, 3, 1, 1, 1, 3};
        const int j[8] = {9, 1, 9, 9, 3, 5, 3, 3};
        for (int i = 0; i <= 7; ++i) {
            const int a = i % 4 < 2 ? 1 : 2, b = i % 2 == 0 ? 1 : 2, c = i < 4 ? 1 : 2;
            d->KentouTenK(a, b, c) = static_cast<int16_t>(k[i]);
            d->KentouTenJ(a, b, c) = static_cast<int16_t>(j[i]);
        }
    }
};

TEST_F(KentouTenTest, TheListsFollowTheDivisionsAndOkStoresThePoints) {
    KentouTenDialog dlg(*d, true);
    dlg.Form_Load();
    EXPECT_EQ(dlg.windowTitle(), QString("検討点の詳細"));
    EXPECT_EQ(dlg.size(), QSize(411, 257));
    EXPECT_EQ(dlg.cmbJ(0)->count(), 9);
    EXPECT_EQ(dlg.cmbJ(3)->count(), 9);
    EXPECT_EQ(dlg.cmbJ(4)->count(), 5);
    EXPECT_EQ(dlg.cmbK(7)->count(), 3);
    EXPECT_EQ(dlg.cmbK(3)->currentText(), QString("Ⅲ"));
    EXPECT_EQ(dlg.cmbJ(0)->currentText(), QString("9"));
    EXPECT_EQ(dlg.cmbJ(5)->currentText(), QString("5"));
    dlg.show();
    QApplication::processEvents();
    ui::test::saveScreenshot(dlg.grab(), "kentouten.png");
    expectCaptionsWhole(&dlg);

    // Side wall MY support part: line Ⅱ at point 4; slab MX span part: point 2.
    dlg.cmbK(3)->setCurrentIndex(1);
    dlg.cmbJ(3)->setCurrentIndex(3);
    dlg.cmbJ(4)->setCurrentIndex(1);
    dlg.controls().as<QPushButton>("cmdOK")->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(d->KentouTenK(2, 2, 1), 2);
    EXPECT_EQ(d->KentouTenJ(2, 2, 1), 4);
    EXPECT_EQ(d->KentouTenJ(1, 1, 2), 2);
    EXPECT_EQ(d->KentouTenJ(1, 1, 1), 9);  // untouched points stay
}

TEST_F(KentouTenTest, SixDivisionsShowPointSevenForAStoredNine) {
    KentouTenDialog dlg(*d, false);
    dlg.Form_Load();
    EXPECT_EQ(dlg.cmbJ(0)->count(), 7);
    EXPECT_EQ(dlg.cmbJ(0)->currentText(), QString("7"));
    dlg.cmdOK_Click();
    EXPECT_EQ(d->KentouTenJ(1, 1, 1), 7);
}

TEST_F(KentouTenTest, ResetSelectsTheDefaultsAndCancelStoresNothing) {
    d->KentouTenK(1, 2, 1) = 2;
    d->KentouTenJ(1, 2, 1) = 4;
    d->KentouTenJ(2, 2, 2) = 5;
    KentouTenDialog dlg(*d, false);
    dlg.Form_Load();
    dlg.controls().as<QPushButton>("cmdSyoki")->click();
    const char* k[8] = {"Ⅰ", "Ⅰ", "Ⅰ", "Ⅲ", "Ⅰ", "Ⅰ", "Ⅰ", "Ⅲ"};
    const char* j[8] = {"7", "1", "7", "7", "3", "5", "3", "3"};
    for (int i = 0; i <= 7; ++i) {
        EXPECT_EQ(dlg.cmbK(i)->currentText(), QString(k[i])) << i;
        EXPECT_EQ(dlg.cmbJ(i)->currentText(), QString(j[i])) << i;
    }
    dlg.controls().as<QPushButton>("cmdCancel")->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(d->KentouTenK(1, 2, 1), 2);
    EXPECT_EQ(d->KentouTenJ(1, 2, 1), 4);
    EXPECT_EQ(d->KentouTenJ(2, 2, 2), 5);
}

// A stored point the lists do not offer is corrected to the last item, and
// the dialog says which, naming each point as its frames and row label it;
// points the lists offer are corrected silently never.
TEST_F(KentouTenTest, ACorrectedPointIsToldToTheEngineer) {
    ScriptedPrompt prompt;
    d->KentouTenJ(1, 1, 2) = 6;  // bottom slab, MX, span part: the slab has points 1 to 5
    d->KentouTenK(2, 2, 2) = 4;  // bottom slab, MY, support part: lines Ⅰ to Ⅲ only
    {
        KentouTenDialog dlg(*d, true, nullptr, &prompt);
        dlg.Form_Load();
        EXPECT_EQ(dlg.cmbJ(4)->currentText(), QString("5"));
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].title, "検討点の詳細");
        EXPECT_EQ(prompt.asked[0].text,
                  "次の検討点は選択できる範囲にないため、範囲の最後の点に直しました。\r"
                  "「底版 MX スパン部」の格子点 6 → 5\r"
                  "「底版 MY 支点部」のモーメント線 4 → Ⅲ\r"
                  "OKでこの点が保存されます。");
    }
    prompt.asked.clear();
    d->KentouTenJ(1, 1, 2) = 5;
    d->KentouTenK(2, 2, 2) = 3;
    KentouTenDialog quiet(*d, true, nullptr, &prompt);
    quiet.Form_Load();
    EXPECT_TRUE(prompt.asked.empty());
}

// A stored 0 shows an empty box and stays 0; a point or line beyond the
// lists (only from a file edited by hand) opens on the last item.
TEST_F(KentouTenTest, NoChoiceStaysAndValuesBeyondTheListsOpen) {
    d->KentouTenK(1, 1, 2) = 0;
    d->KentouTenJ(1, 1, 2) = 0;
    d->KentouTenK(2, 1, 2) = 7;
    d->KentouTenJ(2, 1, 2) = 12;
    KentouTenDialog dlg(*d, true);
    dlg.Form_Load();
    EXPECT_EQ(dlg.cmbK(4)->currentIndex(), -1);
    EXPECT_EQ(dlg.cmbJ(4)->currentIndex(), -1);
    EXPECT_EQ(dlg.cmbK(6)->currentText(), QString("Ⅲ"));
    EXPECT_EQ(dlg.cmbJ(6)->currentText(), QString("5"));
    dlg.cmdOK_Click();
    EXPECT_EQ(d->KentouTenK(1, 1, 2), 0);
    EXPECT_EQ(d->KentouTenJ(1, 1, 2), 0);
}

}  // namespace
}  // namespace zuv::ui::main::test
