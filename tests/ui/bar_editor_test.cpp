// The bar editor Form1 "配筋編集" after a real calculation of the samples:
// its layout for a wall and a footing check point in both design methods
// (grabbed to be looked at, with ZUV_SCREENSHOT_DIR set), the mouse on its
// cells and buttons, the shear-reinforcement dialog from its footing,
// Cancel by every way of closing, and the whole round from the rebar-edit
// page through OK to 修正配筋 with the edited bars in K4.pdt.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "../design/calculated_sample.h"
#include "data/data_file.h"
#include "data/number_text.h"
#include "data/reinforcement_ratio.h"
#include "design/limit_state/section_checks.h"
#include "design/rebar_rules/hantei.h"
#include "design/rebar_rules/rebar_page_model.h"
#include "dialog_fixture.h"
#include "editor_script_fixture.h"
#include "main_window_fixture.h"
#include "platform/cp932.h"
#include "platform/vb_number.h"
#include "ui/dialogs/shear_reinforcement_dialog.h"
#include "ui/rebar/bar_editor_dialog.h"
#include "ui/rebar/rebar_services.h"
#include "within_reach.h"

namespace zuv::ui::rebar::test {
namespace {

namespace rules = design::rules;
using data::DesignData;

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlack(0, 0, 0);
const QColor kSelected(192, 255, 192);

QColor textColour(QLabel* l) { return l->palette().color(QPalette::WindowText); }
QColor background(QLabel* l) { return l->palette().color(QPalette::Window); }

// Blanks what opening the editor leaves behind by design (the double-pitch
// choice, the backups of the flags and the shear reinforcement).
void blankEditorState(DesignData& d) {
    d.BaiPitchMode = 0;
    d.HaikinFlagBak = {};
    d.SendanHokyouBackup = {};
}

class BarEditorDialogTest : public dialogs::test::DialogTest {
  protected:
    // The editor on check point `button` of the rebar-edit page, shown.
    BarEditorDialog& openEditor(int button, BarEditorDialog::Host host = {}) {
        rules::Set_KentouTen(*d, button);
        keep();
        dialog = std::make_unique<BarEditorDialog>(*d, prompt, form, std::move(host));
        dialog->Form_Load(d->TekkinKagen, d->TekkinJougen);
        show(*dialog);
        return *dialog;
    }
    QLabel* cell(int index) { return dialog->label("lbl_1", index); }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }
    void doubleClick(QWidget* w) {
        click(w);
        QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(5, 5));
    }
    QPushButton* button(const char* name, int index = kNoIndex) {
        return dialog->controls().as<QPushButton>(name, index);
    }
    bool shown(const char* name, int index = kNoIndex) {
        return dialog->controls().get(name, index)->isVisibleTo(dialog.get());
    }

    rules::BarEditorForm form;
    std::unique_ptr<BarEditorDialog> dialog;
};

// A wall of the limit-state quay wall: the title, the bar buttons D13..D29,
// the five moment lines over nine points with point 1 at the bottom, the
// results of the clicked cell, and a double click that applies a pair.
TEST_F(BarEditorDialogTest, LimitStateWall) {
    open("quay_wall.zuv");
    calculate();
    d->SikiiTi = 0.9;
    BarEditorDialog& e = openEditor(10);
    EXPECT_EQ(e.windowTitle(), QString("配筋編集"));
    EXPECT_EQ(e.label("lbl_tt")->text(), QString::fromStdString(d->HaikinName(10)));
    for (int i = 0; i <= 11; ++i) {
        EXPECT_EQ(shown("opt_1", i), i >= 2 && i <= 7) << i;
        EXPECT_EQ(button("opt_1", i)->text().toInt(), d->TekkinKei(i));
    }
    EXPECT_TRUE(button("opt_1", 2)->isChecked());
    EXPECT_TRUE(shown("fra_gj"));
    EXPECT_FALSE(shown("fra_ko"));
    EXPECT_FALSE(shown("fra_fug"));
    EXPECT_TRUE(shown("L1"));
    EXPECT_EQ(e.label("lbl_1", 39)->text(), QString("Ⅰ’"));
    EXPECT_EQ(e.label("lbl_kt1", 0)->text(), QString("終局-曲げ地震時"));
    // Point 1 is the lowest row, point 9 the highest.
    EXPECT_GT(cell(0)->y(), cell(8)->y());
    EXPECT_EQ(cell(8)->y(), e.label("lbl_1", 9)->y() + 18);
    for (int c = 0; c <= 4; ++c)
        for (int r = 0; r <= 8; ++r) {
            const std::string shownText = cell(10 * c + r)->text().toStdString();
            EXPECT_NE(shownText.find("D" + std::to_string(d->HaikinKei(r + 1, c + 1, 10, 0))),
                      std::string::npos);
        }
    grabAndCheck(e, "bar_editor_ls_wall.png");

    click(cell(13));
    EXPECT_EQ(background(cell(13)), kSelected);
    EXPECT_EQ(e.label("lbl_a1", 3)->text().toStdString(), generalNumber(d->TekkinAs(4, 2, 10, 0)));
    EXPECT_EQ(e.label("LblPw")->text().toStdString(),
              generalNumber(d->HaikinTekkinHi(4, 2, 10, 0)));

    click(button("opt_1", 5));                     // D22
    click(button("chk_1", 4));                     // second bar D19
    e.controls().as<QCheckBox>("Chk倍")->click();  // double pitch
    doubleClick(cell(13));
    EXPECT_EQ(d->HaikinKei(4, 2, 10, 0), 22);
    EXPECT_EQ(d->HaikinKei2(4, 2, 10, 0), 19);
    // (387.1 + 286.5) × 5 / 2 = 1684 mm2 per metre at 20 cm.
    EXPECT_DOUBLE_EQ(d->TekkinAs(4, 2, 10, 0), 16.84);
    EXPECT_EQ(cell(13)->text().endsWith("D22-D19"), true);
    EXPECT_TRUE(cell(13)->font().bold());
    EXPECT_TRUE(cell(13)->font().italic());
    EXPECT_EQ(e.label("lbl_a1", 3)->text(), QString("16.84"));
    // The colour of the cell's judgement.
    const rules::TextColour judged = e.editor().cell(1, 3).colour;
    EXPECT_EQ(textColour(cell(13)), judged == rules::TextColour::LightRed     ? kRed
                                    : judged == rules::TextColour::LightGreen ? kGreen
                                                                              : kBlack);
    grabAndCheck(e, "bar_editor_ls_wall_applied.png");
    EXPECT_TRUE(prompt.asked.empty());
}

// The location's name over the editor, made of the wall name the engineer
// typed and the bar layer: a wall name typed at length kept the layer (the
// part that tells the four locations of a wall apart) out of the label, cut
// off at its right edge. The name shown fits the label whole, keeps its start
// and its layer, and the whole name is the label's tip.
TEST_F(BarEditorDialogTest, ALongWallNameKeepsTheBarLayerOfTheTitleInView) {
    open("quay_wall.zuv");
    struct Name {
        const char* wall;
        bool cut;  // wider than the label
    };
    const Name names[] = {
        {"前壁", false},
        {"法線平行方向側壁海側の前壁（第二工区の延長部、打継ぎ目の補強を含む区間）", true},
        {"法線平行方向側壁海側の前壁（第二工区の延長部、打継ぎ目の補強を含む区間、"
         "さらに第三工区の取付部と隅角部の補強と上部工の受け台を含む）",
         true},
    };
    for (const Name& n : names) {
        d->HekiName(1) = n.wall;
        calculate();
        BarEditorDialog& e = openEditor(10);
        QLabel* title = e.label("lbl_tt");
        const QString whole = QString::fromStdString(d->HaikinName(10));
        ASSERT_TRUE(whole.startsWith(QString::fromUtf8(n.wall))) << whole.toStdString();
        ASSERT_TRUE(whole.endsWith(QStringLiteral("－水平方向外側鉄筋")));
        const QString shown = title->text();
        EXPECT_GE(ui::test::textRoom(*title).width(), title->fontMetrics().horizontalAdvance(shown))
            << n.wall;
        EXPECT_TRUE(shown.endsWith(QStringLiteral("－水平方向外側鉄筋"))) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(QString::fromUtf8(n.wall).left(6))) << shown.toStdString();
        if (n.cut) {
            EXPECT_NE(shown, whole);
            EXPECT_EQ(title->toolTip(), whole);
        } else {
            EXPECT_EQ(shown, whole);
        }
        if (n.cut) grabAndCheck(e, "bar_editor_long_wall_name.png");
        dialog.reset();
    }
}

// On a screen smaller than the editor (a 1366 x 768 laptop at a display
// scaling of 150 %; the window tests under QT_SCALE_FACTOR=1.5 have
// 533 x 533 pixels), the editor stays on the screen, its title bar on it,
// and OK, Cancel and the last result row (W and Wlim, the crack widths
// judged) can be scrolled to. On a screen that holds it, all is in place.
TEST_F(BarEditorDialogTest, OnASmallScreenEveryControlIsWithinReach) {
    open("quay_wall.zuv");
    calculate();
    BarEditorDialog& e = openEditor(10);
    click(cell(13));
    QApplication::processEvents();
    ui::screen_check::expectOnTheScreen(e);
    for (QWidget* w :
         {static_cast<QWidget*>(button("cmd_ok")), static_cast<QWidget*>(button("Command2")),
          static_cast<QWidget*>(e.label("lbl_a3", 4)), static_cast<QWidget*>(e.label("lbl_a3", 5))})
        ui::screen_check::expectWithinReach(e, w);
    EXPECT_FALSE(e.label("lbl_a3", 5)->text().isEmpty());
    if (const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR"); !dir.isEmpty())
        e.grab().save(QString::fromUtf8(dir) + "/bar_editor_small_screen.png");
}

// The footing of the limit-state quay wall: the cell table with both sides,
// the shear results of a clicked cell, the earthquake shear shown.
TEST_F(BarEditorDialogTest, LimitStateFooting) {
    open("quay_wall.zuv");
    calculate();
    BarEditorDialog& e = openEditor(0);
    EXPECT_TRUE(shown("fra_fug"));
    EXPECT_FALSE(shown("fra_fu"));
    EXPECT_FALSE(shown("FFF", 0));
    EXPECT_TRUE(shown("fra_gj"));
    EXPECT_FALSE(shown("L1"));
    EXPECT_TRUE(shown("LblPb75"));
    EXPECT_EQ(e.label("lbl_ft", 22)->text(), QString::fromStdString(d->UmiRikuName(0)));
    EXPECT_TRUE(shown("lbl_a5", 4));  // the quay wall's earthquake shear
    click(e.label("lbl_5", 1));       // seaward, lower bars
    const auto& s = d->FootingSendan(2, 1, 1);
    EXPECT_EQ(e.label("lbl_a5", 1)->text().toStdString(),
              generalNumber(s.Vyd) + " = " + generalNumber(s.Vcd) + " + " + generalNumber(s.Vsd));
    EXPECT_EQ(background(e.label("lbl_5", 1)), kSelected);
    EXPECT_EQ(e.label("lbl_a1", 0)->text().toStdString(),
              generalNumber(d->HaikinMoment(2, 1, 0, 1, 0).value_or(0.0)));
    grabAndCheck(e, "bar_editor_ls_footing.png");
}

// A footing face of the limit-state quay wall whose service shear needs
// stirrups, on a side without them: the calculation holds σwpd = 999.99 and
// fails the check, and K4 prints "---" and OUT. The editor painted "999.99"
// in red, a stress eight times its limit that no bar has; it paints "---" in
// red, the check failed without a stress.
TEST_F(BarEditorDialogTest, AFootingFaceWithoutStirrupsPaintsNoStirrupStress) {
    open("quay_wall.zuv");
    calculate();
    ASSERT_EQ(d->SendanHokyou(1).Kei, 0);  // the seaward side has no stirrups
    data::FootingSendanRec& s2 = d->FootingSendan(2, 1, data::codes::JoutaiKbn::Siyou);
    s2.Vd = 10.0 * std::max(s2.Vcd07, 1.0);  // far beyond 0.7·Vcd
    BarEditorDialog& e = openEditor(0);
    click(e.label("lbl_5", 1));  // seaward, lower bars
    ASSERT_EQ(s2.HitsuyouKbn, 0);
    ASSERT_EQ(s2.SendanHantei, 0);
    QLabel* sigma = e.label("lbl_a5", 14);
    EXPECT_EQ(sigma->text(), QStringLiteral("---"));
    EXPECT_EQ(textColour(sigma), kRed);
    // What is painted: red ink, and the limit beside it as it was.
    QApplication::processEvents();
    const QImage painted = sigma->grab().toImage();
    int red = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const QColor c = painted.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(red, 0);
    EXPECT_EQ(e.label("lbl_a5", 15)->text().toStdString(), generalNumber(d->SigmaSlGendo));
    grabAndCheck(e, "bar_editor_ls_footing_no_stirrups.png");
}

// A footing face of the limit-state quay wall given a pair of bars the bar
// table lacks (D7): no area, no shear capacity, no check made. The editor
// painted Vyd = 0.00 = 0.00 + 0.00 and the ratios 0.000 in black, passes of
// a capacity never computed; it paints "---" in red for each of them, and
// the face itself red.
bool paintedAs(QLabel* l, const QString& text, const QColor& colour);

TEST_F(BarEditorDialogTest, AFootingFaceWithoutShearCapacityPaintsNoPassingRatio) {
    open("quay_wall.zuv");
    calculate();
    const int p = 2, side = 1;  // seaward, lower bars
    d->HaikinKei(p, side, 0, 0) = 7;
    d->HaikinKei2(p, side, 0, 0) = 0;
    BarEditorDialog& e = openEditor(0);
    click(e.label("lbl_5", 1));
    EXPECT_TRUE(d->FootingSendan(p, side, data::codes::JoutaiKbn::Syuukyoku).MiKeisan);
    QApplication::processEvents();
    // Vyd, γi·Vd/Vcd and γi·Vd/Vyd of the ordinary and the earthquake state,
    // 0.7·Vcd and σwpd of the serviceability state.
    for (int i : {1, 2, 3, 5, 6, 7, 13, 14}) {
        QLabel* l = e.label("lbl_a5", i);
        EXPECT_EQ(l->text(), QStringLiteral("---")) << i;
        if (i != 1 && i != 5 && i != 13) {
            EXPECT_EQ(textColour(l), kRed) << i;
            EXPECT_TRUE(paintedAs(l, l->text(), kRed)) << i;
        }
    }
    // Vd of the serviceability state, judged against a 0.7·Vcd not computed.
    EXPECT_EQ(textColour(e.label("lbl_a5", 12)), kRed);
    EXPECT_TRUE(paintedAs(e.label("lbl_5", 1), e.label("lbl_5", 1)->text(), kRed));
    grabAndCheck(e, "bar_editor_ls_footing_not_made.png");
}

// A wall of the allowable-stress breakwater: the frame of the stresses and
// the allowable stresses; a row apply through its "≪" button.
TEST_F(BarEditorDialogTest, AllowableStressWall) {
    open("breakwater_h11.zuv");
    calculate();
    BarEditorDialog& e = openEditor(2);
    EXPECT_TRUE(shown("fra_ko"));
    EXPECT_FALSE(shown("fra_gj"));
    EXPECT_EQ(e.label("lbl_a", 11)->text().toStdString(),
              generalNumber(d->KihonJouken.KyoyouOuryoku(1)));
    click(cell(12));
    EXPECT_EQ(e.label("lbl_a", 5)->text().toStdString(),
              generalNumber(d->HaikinSigmaSKyo(3, 2, 2, 0)));
    grabAndCheck(e, "bar_editor_as_wall.png");

    click(button("opt_1", 7));  // D29
    doubleClick(e.label("lbl_3", 4));
    for (int c = 0; c <= 4; ++c) {
        EXPECT_EQ(background(cell(10 * c + 4)), kSelected);
        if (e.editor().columnShown(c)) { EXPECT_EQ(d->HaikinKei(5, c + 1, 2, 0), 29) << c; }
    }
    // D29 at 20 cm: 642.4 × 5 = 3212 mm2.
    EXPECT_DOUBLE_EQ(d->TekkinAs(5, 2, 2, 0), 32.12);
}

// The footing of the allowable-stress breakwater, and its shear
// reinforcement set in Form3: the refreshed cell shows the new area; Cancel
// brings the reinforcement back.
TEST_F(BarEditorDialogTest, AllowableStressFootingWithTheShearDialog) {
    open("breakwater_h11.zuv");
    calculate();
    BarEditorDialog::Host host;
    host.shearDialog = [](DesignData& dd, Prompt& p) {
        dialogs::ShearReinforcementDialog form3(dd, p);
        // The engineer halves the spacing to 100 mm and presses OK.
        QTimer::singleShot(0, &form3, [&form3] {
            form3.box("Tせ", 0)->setText("100");
            form3.okClicked();
        });
        form3.exec();
    };
    BarEditorDialog& e = openEditor(0, std::move(host));
    EXPECT_TRUE(shown("fra_fu"));
    EXPECT_FALSE(shown("fra_ko"));
    EXPECT_FALSE(shown("fra_gj"));
    click(e.label("lbl_4", 3));  // landward, lower bars
    grabAndCheck(e, "bar_editor_as_footing.png");
    EXPECT_EQ(e.label("lbl_a4", 11)->text(), QString("6.34"));
    click(button("Cmd補", 3));
    EXPECT_EQ(d->HokyouKinIndex, 1);
    // D13 at 100 mm: 126.7 × 0.01 × 1000 / 100 = 12.67 cm2 per metre.
    EXPECT_DOUBLE_EQ(d->SendanHokyou(2).Kankaku, 100.0);
    EXPECT_DOUBLE_EQ(d->SendanHokyou(2).Tekkinryou, 12.67);
    EXPECT_EQ(e.label("lbl_a4", 11)->text(), QString("12.67"));
    EXPECT_TRUE(prompt.asked.empty());
    closeWithout(e, button("Command2"), Closing::Esc);
    EXPECT_DOUBLE_EQ(d->SendanHokyou(2).Tekkinryou, 6.34);
    EXPECT_DOUBLE_EQ(d->SendanHokyou(2).Kankaku, 200.0);
}

// The engineer takes the stirrups out of the landward footing of the
// allowable-stress breakwater and clears their spacing. The lower face's
// shear stress exceeds τa, so its stirrups are required: at the spacing of
// 200 mm Ab = 3.89 cm2 against none provided. A spacing of 0 would require
// no area at all and let the face pass; Form3 refuses it, the engineer
// enters 200, and the re-applied cell shows the shear not satisfied.
TEST_F(BarEditorDialogTest, StirrupsTakenOutLeaveTheRequiredAreaOfTheFooting) {
    open("breakwater_h11.zuv");
    calculate();
    const data::FootingSendanRec& fs = d->FootingSendan(2, 2, 1);  // landward, lower face
    ASSERT_GE(fs.Tau, d->KihonJouken.KyoyouOuryoku(3));
    bool refused = false;
    BarEditorDialog::Host host;
    host.shearDialog = [&refused](DesignData& dd, Prompt& p) {
        dialogs::ShearReinforcementDialog form3(dd, p);
        QTimer::singleShot(0, &form3, [&form3, &refused] {
            form3.combo()->setCurrentIndex(form3.combo()->findText("なし"));
            form3.box("Tせ", 0)->setText("0");
            form3.okClicked();
            refused = form3.isVisible();
            if (refused) {
                form3.box("Tせ", 0)->setText("200");
                form3.okClicked();
            }
        });
        form3.exec();
    };
    BarEditorDialog& e = openEditor(0, std::move(host));
    QLabel* lower = e.label("lbl_4", 3);
    click(lower);
    click(button("Cmd補", 3));
    EXPECT_TRUE(refused);
    EXPECT_EQ(d->SendanHokyou(2).Kei, 0);
    EXPECT_DOUBLE_EQ(d->SendanHokyou(2).Kankaku, 200.0);
    // The cell's own bars applied again re-run its shear check.
    const int kei = d->HaikinKei(2, 2, 0, 0), kei2 = d->HaikinKei2(2, 2, 0, 0);
    for (int i = 0; i <= 11; ++i) {
        if (d->TekkinKei(i) == kei) click(button("opt_1", i));
        if (kei2 != 0 && d->TekkinKei(i) == kei2) click(button("chk_1", i));
    }
    doubleClick(lower);
    ASSERT_EQ(d->HaikinKei(2, 2, 0, 0), kei);
    // Ab = 3.89 cm2 at 200 mm, as the calculation found it, against 0 provided.
    EXPECT_DOUBLE_EQ(fs.HitsuyouAb, 3.89);
    EXPECT_DOUBLE_EQ(d->SendanHokyou(2).Tekkinryou, 0.0);
    EXPECT_EQ(textColour(e.label("lbl_a4", 11)), kRed);
    EXPECT_EQ(textColour(lower), kRed);
}

// A data file may hold stirrups set to "なし" with their spacing cleared. The
// landward footing of the allowable-stress breakwater calculated so: its
// lower face's shear goes beyond the concrete's share (τ ≥ τa), the spacing
// of 0 gives no required area and the stirrups provide none, so the face
// opens not satisfied, its provided area red.
TEST_F(BarEditorDialogTest, AFootingWhoseStirrupsHaveNoSpacingOpensNotSatisfied) {
    open("breakwater_h11.zuv");
    d->SendanHokyou(2).Kei = 0;
    d->SendanHokyou(2).Kankaku = 0.0;
    calculate();
    const data::FootingSendanRec& fs = d->FootingSendan(2, 2, 1);  // landward, lower face
    ASSERT_GE(fs.Tau, d->KihonJouken.KyoyouOuryoku(3));
    EXPECT_EQ(fs.HitsuyouAb, 0.0);
    BarEditorDialog& e = openEditor(0);
    QLabel* lower = e.label("lbl_4", 3);
    EXPECT_EQ(textColour(lower), kRed);
    EXPECT_EQ(textColour(e.label("lbl_4", 2)), kBlack);  // the upper face: τ below τa
    click(lower);
    grabAndCheck(e, "bar_editor_as_footing_no_spacing.png");
    EXPECT_EQ(e.label("lbl_a4", 11)->text(), QString("0"));
    EXPECT_EQ(textColour(e.label("lbl_a4", 11)), kRed);
}

// A footing on one side only: the cells of the other side are disabled and
// a click on one selects nothing. The cell selected before stays selected
// with its values, and "補強筋の設定" of the existing side shows it again.
TEST_F(BarEditorDialogTest, ADisabledFootingCellOfTheOtherSideIsNoSelection) {
    struct Case {
        int16_t kind;  // FootingData(0).Kbn: 2 seaward only, 3 landward only
        const char* method;
        int cell, disabled, button;  // an existing cell, one of the other side, its Cmd補
    };
    const Case cases[] = {
        {2, "breakwater_h11.zuv", 1, 3, 2},
        {3, "breakwater_h11.zuv", 3, 0, 3},
        {2, "quay_wall.zuv", 1, 3, 0},
    };
    for (const Case& c : cases) {
        open(c.method);
        d->FootingData(0).Kbn = c.kind;
        calculate();
        BarEditorDialog& e = openEditor(0);
        const char* cells = e.editor().genkai() ? "lbl_5" : "lbl_4";
        const char* shear = e.editor().genkai() ? "lbl_a5" : "lbl_a4";
        QLabel* existing = e.label(cells, c.cell);
        QLabel* other = e.label(cells, c.disabled);
        ASSERT_FALSE(other->isEnabled());
        click(existing);
        const QString shown = e.label(shear, 0)->text();
        ASSERT_FALSE(shown.isEmpty());
        click(other);
        EXPECT_EQ(form.lb5_no, c.cell) << c.method << " " << c.kind;
        EXPECT_EQ(background(existing), kSelected) << c.method << " " << c.kind;
        EXPECT_NE(background(other), kSelected) << c.method << " " << c.kind;
        EXPECT_EQ(e.label(shear, 0)->text(), shown) << c.method << " " << c.kind;
        doubleClick(other);
        EXPECT_EQ(other->text(), QString()) << c.method << " " << c.kind;
        // The existing side's button shows the cell selected before again.
        ASSERT_TRUE(button("Cmd補", c.button)->isEnabled());
        e.label(shear, 0)->clear();
        e.Cmd_Ho_Click(c.button);
        EXPECT_EQ(e.label(shear, 0)->text(), shown) << c.method << " " << c.kind;
        dialog.reset();
    }
}

// A limit-state breakwater wall: no earthquake moments, so the crack width
// takes the second block, the third is hidden and the chloride ions stand
// in its place.
TEST_F(BarEditorDialogTest, LimitStateWallWithoutEarthquake) {
    open("breakwater.zuv");
    calculate();
    BarEditorDialog& e = openEditor(2);
    EXPECT_FALSE(e.editor().jflg());
    EXPECT_EQ(e.label("lbl_kt1", 0)->text(), QString("使用－ひび割れ"));
    EXPECT_FALSE(e.label("lbl_kt1", 6)->font().underline());
    EXPECT_FALSE(shown("lbl_kt2", 0));
    EXPECT_FALSE(shown("lbl_a3", 4));
    EXPECT_TRUE(shown("FFF", 1));
    EXPECT_EQ(e.controls().get("FFF", 1)->x(), 0);
    click(cell(12));
    EXPECT_EQ(e.label("lbl_a2", 4)->text().toStdString(), generalNumber(d->HaikinW(3, 2, 2, 0)));
    grabAndCheck(e, "bar_editor_ls_wall_breakwater.png");
}

// The limit-state footing with stirrups set through "補強筋の設定": the cell
// shown again carries Vyd = Vcd + Vsd, the concrete's part unchanged and the
// stirrups' part inversely proportional to their spacing, as the truss
// formula of the stirrups gives it.
TEST_F(BarEditorDialogTest, TheStirrupsSetInForm3ShowInTheFootingShear) {
    open("quay_wall.zuv");
    calculate();
    ASSERT_EQ(d->SendanHokyou(1).Kei, 0);
    QString spacing;
    BarEditorDialog::Host host;
    host.shearDialog = [&spacing](DesignData& dd, Prompt& p) {
        dialogs::ShearReinforcementDialog form3(dd, p);
        // D13, two legs, at the spacing of the step.
        QTimer::singleShot(0, &form3, [&form3, &spacing] {
            form3.combo()->setCurrentIndex(form3.combo()->findText("13"));
            form3.box("Tせ", 0)->setText(spacing);
            form3.box("Tせ", 2)->setText("2");
            form3.okClicked();
        });
        form3.exec();
    };
    BarEditorDialog& e = openEditor(0, std::move(host));
    click(e.label("lbl_5", 1));  // seaward, lower bars
    auto parts = [&e] {
        // "Vyd = Vcd + Vsd"
        const QStringList t = e.label("lbl_a5", 1)->text().split(' ');
        EXPECT_EQ(t.size(), 5);
        return std::array<double, 3>{t.value(0).toDouble(), t.value(2).toDouble(),
                                     t.value(4).toDouble()};
    };
    const auto none = parts();
    EXPECT_DOUBLE_EQ(none[2], 0.0);
    spacing = "200";
    click(button("Cmd補", 0));
    const auto at200 = parts();
    spacing = "100";
    click(button("Cmd補", 0));
    const auto at100 = parts();
    EXPECT_EQ(d->SendanHokyou(1).Kei, 13);
    EXPECT_DOUBLE_EQ(d->SendanHokyou(1).Kankaku, 100.0);
    EXPECT_GT(at200[2], 0.0);
    for (const auto& v : {none, at200, at100}) {
        EXPECT_DOUBLE_EQ(v[1], none[1]);        // Vcd
        EXPECT_NEAR(v[0], v[1] + v[2], 0.011);  // Vyd = Vcd + Vsd
    }
    EXPECT_NEAR(at100[2], 2.0 * at200[2], 0.02);  // half the spacing, twice Vsd
    // Vsd = Aw·fwyd·(sin α + cos α)·z/s/γb with z = d/1.15, two legs of D13
    // (126.7 mm2) at 45° and fwyd = fyk/γs.
    const double pi = std::acos(-1.0);
    const double z = d->HaikinYuukouAtsu(2, 1, 0, 0) * 10.0 / 1.15;
    const double fwyd = d->Fyk / d->ZairyouKeisuu.Gs;
    const double vsd = 2.0 * 126.7 * fwyd * (std::sin(pi / 4.0) + std::cos(pi / 4.0)) * z / 100.0 /
                       d->BuzaiKeisuu.SendanHokyou / 1000.0;
    EXPECT_NEAR(at100[2], vsd, 0.05);
    EXPECT_TRUE(prompt.asked.empty());
    grabAndCheck(e, "bar_editor_ls_footing_stirrups.png");
}

// Whether a label is painted as a label of the same look showing `text` in
// `colour`: what the screen shows of its caption and its colour.
bool paintedAs(QLabel* l, const QString& text, const QColor& colour) {
    QLabel ref;
    ref.setFont(l->font());
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    ref.setPalette(p);
    ref.setAutoFillBackground(l->autoFillBackground());
    ref.setFrameShape(l->frameShape());
    ref.setAlignment(l->alignment());
    ref.resize(l->size());
    ref.setText(text);
    return ref.grab().toImage() == l->grab().toImage();
}

// The serviceability mark "*" of a footing face (marks by the governing
// limit state) follows the stirrups set through "補強筋の設定", as its colour
// does. The quay wall is calculated with its seaward footing stirred by two
// legs of D13 at 100 mm and 45°, and with the member factor of the
// concrete's earthquake shear γb doubled, so that the concrete alone carries
// only half the earthquake shear it would. With the stirrups the seaward
// lower face passes every check and its crack width lies nearest its limit
// (Wlim = 0.0035 × 10 cm cover = 0.035 cm): the serviceability state
// governs, "*" in front of the bars. The engineer takes the stirrups out
// ("なし"): Vyd = Vcd and the earthquake shear fails, γi·Vd/Vcd > 1, so the
// ultimate state governs and the face shows red without the mark; put back,
// the mark returns with the black.
TEST_F(BarEditorDialogTest, TheServiceabilityMarkOfAFootingFaceFollowsItsStirrups) {
    open("quay_wall.zuv");
    d->KomeMarkHyouji = 1;  // the mark where the serviceability state governs
    d->SendanHokyou(1).Kei = 13;
    d->SendanHokyou(1).Kankaku = 100.0;
    d->SendanHokyou(1).Honsuu = 2.0;
    d->SendanHokyou(1).Kakudo = 45.0;
    d->BuzaiKeisuu.SendanConcJishin *= 2.0;
    calculate();
    ASSERT_EQ(d->SiyouKaburiSw, 1);
    ASSERT_DOUBLE_EQ(d->FootingData(0).KaburiShita, 0.10);
    ASSERT_DOUBLE_EQ(d->WlimKeisuuSoto, 0.0035);
    const double wlim = 0.035;
    QString diameter;
    BarEditorDialog::Host host;
    host.shearDialog = [&diameter](DesignData& dd, Prompt& p) {
        dialogs::ShearReinforcementDialog form3(dd, p);
        QTimer::singleShot(0, &form3, [&form3, &diameter] {
            form3.combo()->setCurrentIndex(form3.combo()->findText(diameter));
            form3.okClicked();
        });
        form3.exec();
    };
    BarEditorDialog& e = openEditor(0, std::move(host));
    QLabel* lower = e.label("lbl_5", 1);  // seaward, lower bars
    const int p = 2, side = 1;
    const QString bars =
        QString("D%1").arg(d->HaikinKei(p, side, 0, 0)) +
        (d->HaikinKei2(p, side, 0, 0) ? QString("-D%1").arg(d->HaikinKei2(p, side, 0, 0))
                                      : QString());
    // The largest ratio of each limit state; every one below 1 passes.
    auto ultimate = [&] {
        return std::max({d->HaikinMudHi(p, side, 0, 1, 0), d->HaikinMudHi(p, side, 0, 3, 0),
                         d->FootingSendan(p, side, 1).Hi, d->FootingSendan(p, side, 3).Hi});
    };
    auto serviceability = [&] {
        return std::max({d->HaikinW(p, side, 0, 0) / wlim,
                         d->HaikinSigmaGc(p, side, 0, 0) / (0.4 * d->Fck),
                         d->EnkaKekka(p, side, 0, 0).Hi, 0.7 * d->FootingSendan(p, side, 2).Hi});
    };
    const struct Step {
        const char* what;
        const char* diameter;  // chosen in Form3, "" for none before the dialog
        bool marked;
        const char* shot;
    } steps[] = {{"opened with stirrups", "", true, "bar_editor_footing_mark_opened.png"},
                 {"stirrups taken out", "なし", false, "bar_editor_footing_mark_taken_out.png"},
                 {"stirrups put back", "13", true, "bar_editor_footing_mark_put_back.png"}};
    for (const Step& s : steps) {
        if (*s.diameter) {
            diameter = s.diameter;
            click(lower);
            click(button("Cmd補", 0));
        }
        const data::FootingSendanRec& quake = d->FootingSendan(p, side, 3);
        if (s.marked) {
            // Everything passes, the serviceability state nearest its limit.
            ASSERT_GT(quake.Vsd, 0.0) << s.what;
            ASSERT_LT(ultimate(), serviceability()) << s.what;
            ASSERT_LE(serviceability(), 1.0) << s.what;
        } else {
            ASSERT_EQ(quake.Vsd, 0.0) << s.what;
            ASSERT_GT(quake.Hi, 1.0) << s.what;
            ASSERT_LE(serviceability(), 1.0) << s.what;
        }
        const QString caption = s.marked ? "*" + bars : bars;
        EXPECT_EQ(lower->text().toStdString(), caption.toStdString()) << s.what;
        EXPECT_TRUE(paintedAs(lower, caption, s.marked ? kBlack : kRed)) << s.what;
        grabAndCheck(e, s.shot);
    }
    EXPECT_TRUE(shown("L2"));
    EXPECT_TRUE(prompt.asked.empty());
}

// The serviceability shear of a footing face after new bars: Vd must stay
// below 0.7·Vcd, and Vcd follows the bars through βp = (100·pw)^(1/3). The
// quay wall is calculated with the member factor γb of the serviceability
// state raised 2.5 times, so that the seaward lower face with its D22-D22
// (3871 mm2 per metre) keeps Vd just below 0.7·Vcd. D13 alone (633.5 mm2)
// lowers Vcd by the cube root of the areas' ratio, 0.547, and Vd goes
// beyond 0.7·Vcd: the Vd label turns red with the new values beside it.
TEST_F(BarEditorDialogTest, TheServiceabilityShearOfNewFootingBarsIsJudgedAgain) {
    open("quay_wall.zuv");
    d->BuzaiKeisuu.MageSiyou *= 2.5;
    calculate();
    BarEditorDialog& e = openEditor(0);
    const int p = 2, side = 1;  // seaward, lower bars
    ASSERT_EQ(d->HaikinKei(p, side, 0, 0), 22);
    ASSERT_EQ(d->HaikinKei2(p, side, 0, 0), 22);
    const data::FootingSendanRec& s2 = d->FootingSendan(p, side, 2);
    QLabel* lower = e.label("lbl_5", 1);
    QLabel* vd = e.label("lbl_a5", 12);
    click(lower);
    const double opened = s2.Vcd07;
    ASSERT_LT(s2.Vd, 0.9 * opened);
    EXPECT_TRUE(paintedAs(vd, QString::fromStdString(generalNumber(s2.Vd)), kBlack));
    grabAndCheck(e, "bar_editor_footing_service_shear_opened.png");

    ASSERT_EQ(d->TekkinKei(2), 13);
    click(button("opt_1", 2));  // D13 alone
    doubleClick(lower);
    ASSERT_EQ(d->HaikinKei(p, side, 0, 0), 13);
    EXPECT_NEAR(s2.Vcd07 / opened, std::cbrt(633.5 / 3871.0), 0.01);
    ASSERT_GE(s2.Vd, s2.Vcd07);
    EXPECT_EQ(vd->text().toStdString(), generalNumber(s2.Vd));
    EXPECT_EQ(e.label("lbl_a5", 13)->text().toStdString(), generalNumber(s2.Vcd07));
    EXPECT_TRUE(paintedAs(vd, QString::fromStdString(generalNumber(s2.Vd)), kRed));
    grabAndCheck(e, "bar_editor_footing_service_shear_applied.png");
}

// The colour of a footing face in the editor is the verdict that OK gives
// its check point. The stress check of the stirrups in the serviceability
// state: where Vd goes beyond 0.7·Vcd, the stirrups take the shear beyond
// k2·Vcd (k2 = 1) with the stress σwpd, which must stay below its limit.
// The quay wall is calculated with the serviceability member factor γb
// raised four times, so that the seaward lower face's Vd lies between 0.7·Vcd
// and Vcd: without stirrups no stirrup can take the shear and the face fails
// (σwpd beyond any limit); with two legs of D13 at 300 mm the concrete
// carries it all, σwpd = 0, and the face passes, though Vd is more than 0.7
// times Vyd = Vcd + Vsd.
TEST_F(BarEditorDialogTest, AFootingFaceShowsTheVerdictOkGivesItsCheckPoint) {
    open("quay_wall.zuv");
    d->BuzaiKeisuu.MageSiyou *= 4.0;
    calculate();
    ASSERT_DOUBLE_EQ(d->K2Footing(0), 1.0);
    ASSERT_EQ(d->SendanHokyou(1).Kei, 0);
    BarEditorDialog::Host host;
    host.shearDialog = [](DesignData& dd, Prompt& p) {
        dialogs::ShearReinforcementDialog form3(dd, p);
        QTimer::singleShot(0, &form3, [&form3] {
            form3.combo()->setCurrentIndex(form3.combo()->findText("13"));
            form3.box("Tせ", 0)->setText("300");
            form3.box("Tせ", 2)->setText("2");
            form3.okClicked();
        });
        form3.exec();
    };
    BarEditorDialog& e = openEditor(0, std::move(host));
    const int p = 2, side = 1;  // seaward, lower bars
    const data::FootingSendanRec& s2 = d->FootingSendan(p, side, 2);
    QLabel* lower = e.label("lbl_5", 1);
    auto colourOf = [](int16_t code) {
        return code == data::HanteiKbn::NG      ? kRed
               : code == data::HanteiKbn::Sikii ? kGreen
                                                : kBlack;
    };
    // Each face in the colour of its verdict, and the check point's verdict
    // the worst of them.
    auto eachFaceShowsItsVerdict = [&](const char* what) {
        int16_t worst = data::HanteiKbn::OK;
        for (int i = 0; i <= 3; ++i) {
            const int16_t code =
                rules::Chk_CellHantei(*d, data::RebarCell{i % 2 + 1, i / 2 + 1, 0, 0},
                                      rules::Saikeisan::Nashi, prompt)
                    .code;
            QLabel* l = e.label("lbl_5", i);
            EXPECT_TRUE(paintedAs(l, l->text(), colourOf(code))) << what << ", cell " << i;
            if (code == data::HanteiKbn::NG || worst == data::HanteiKbn::NG)
                worst = data::HanteiKbn::NG;
            else if (code == data::HanteiKbn::Sikii)
                worst = data::HanteiKbn::Sikii;
        }
        EXPECT_EQ(
            rules::Chk_HaikinHantei(*d, data::RebarLocation{0, 0}, rules::Saikeisan::Nashi, prompt),
            worst)
            << what;
    };
    // Every other check of the face passes (Wlim = 0.0035 × 10 cm cover).
    auto othersPass = [&] {
        for (double r : {d->HaikinMudHi(p, side, 0, 1, 0), d->HaikinMudHi(p, side, 0, 3, 0),
                         d->HaikinW(p, side, 0, 0) / 0.035, d->EnkaKekka(p, side, 0, 0).Hi,
                         d->HaikinSigmaGc(p, side, 0, 0) / (0.4 * d->Fck),
                         d->FootingSendan(p, side, 1).Hi, d->FootingSendan(p, side, 3).Hi})
            if (r > 1.0) return false;
        return true;
    };

    // Opened without stirrups: Vd beyond 0.7·Vcd and nothing to take it.
    ASSERT_GT(s2.Vd, s2.Vcd07);
    ASSERT_LT(s2.Vd, s2.Vcd);
    ASSERT_TRUE(othersPass());
    EXPECT_EQ(textColour(lower), kRed);
    eachFaceShowsItsVerdict("opened");
    grabAndCheck(e, "bar_editor_footing_verdict_opened.png");

    click(lower);
    EXPECT_EQ(textColour(lower), kRed);
    eachFaceShowsItsVerdict("clicked");
    click(button("Cmd補", 0));
    ASSERT_GT(s2.Vsd, 0.0);
    ASSERT_GT(s2.Vd / s2.Vyd, 0.7);
    ASSERT_TRUE(othersPass());
    EXPECT_EQ(s2.SigmaWpd, 0.0);
    EXPECT_NE(textColour(lower), kRed);
    EXPECT_FALSE(paintedRed(lower));
    eachFaceShowsItsVerdict("stirrups set");
    grabAndCheck(e, "bar_editor_footing_verdict_stirrups.png");
    e.cmd_ok_Click();
    eachFaceShowsItsVerdict("after OK");
}

// The values shown for a clicked cell follow new bars that a column or a
// row button gives it: D29 alone at 20 cm, 642.4 × 5 = 3212 mm2 per metre.
TEST_F(BarEditorDialogTest, TheValuesOfTheCellShownFollowAColumnOrRowApply) {
    open("quay_wall.zuv");
    calculate();
    struct Case {
        const char* what;
        const char* buttons;
        int index;
    };
    for (const Case& c : {Case{"column Ⅱ", "lbl_2", 10}, Case{"row 4", "lbl_3", 3},
                          Case{"all cells", "lbl_2", 60}}) {
        BarEditorDialog& e = openEditor(10);
        ASSERT_NE(d->HaikinKei(4, 2, 10, 0), 29);
        click(cell(13));  // Ⅱ, point 4
        QLabel* as = e.label("lbl_a1", 3);
        ASSERT_NE(as->text(), QString("32.12"));
        click(button("opt_1", 7));  // D29
        doubleClick(e.label(c.buttons, c.index));
        ASSERT_EQ(d->HaikinKei(4, 2, 10, 0), 29) << c.what;
        EXPECT_EQ(as->text(), QString("32.12")) << c.what;
        // The ratio γi·Md/Mud of the new bars, coloured by its judgement.
        const double hi = d->HaikinMudHi(4, 2, 10, 1, 0);
        EXPECT_EQ(e.label("lbl_a1", 5)->text().toStdString(), data::Format(hi, "0.00")) << c.what;
        EXPECT_TRUE(paintedAs(e.label("lbl_a1", 5), e.label("lbl_a1", 5)->text(),
                              hi > 1.0          ? kRed
                              : hi > d->SikiiTi ? kGreen
                                                : kBlack))
            << c.what;
        EXPECT_EQ(e.label("LblPw")->text().toStdString(),
                  generalNumber(d->HaikinTekkinHi(4, 2, 10, 0)))
            << c.what;
        if (std::string(c.what) == "column Ⅱ") grabAndCheck(e, "bar_editor_column_applied.png");
        closeWithout(e, button("Command2"), Closing::CancelButton);
        dialog.reset();
    }
}

// The Pw label of the footing follows each clicked cell: light red for a
// cell whose Pw is below the minimum, the ordinary text colour for the next
// cell, whose Pw lies between 0.002 and Pb·0.75.
TEST_F(BarEditorDialogTest, ThePwLabelIsRedOnlyWhileTheCellShownIsBeyondItsLimit) {
    open("quay_wall.zuv");
    calculate();
    BarEditorDialog& e = openEditor(0);
    const double pb75 = data::Cal_ZairyouTeisuu(*d);
    ASSERT_GT(pb75, 0.003);
    d->HaikinTekkinHi(1, 1, 0, 0) = 0.001;  // point 1, seaward: below 0.0015
    d->HaikinTekkinHi(2, 1, 0, 0) = 0.0025;
    QLabel* pw = e.label("LblPw");
    click(e.label("lbl_5", 0));
    EXPECT_EQ(pw->text(), QString("0.001"));
    EXPECT_TRUE(paintedRed(pw));
    click(e.label("lbl_5", 1));
    EXPECT_EQ(pw->text(), QString("0.0025"));
    EXPECT_FALSE(paintedRed(pw));
    EXPECT_EQ(textColour(pw), QApplication::palette(pw).color(QPalette::WindowText));
}

// A single cell of a vertical partition layer applied in the limit-state
// method weighs the partition's pull-out once an earlier check has marked
// the cell, above the bond part too; the same bars applied to a whole
// moment line leave those cells to their own checks.
TEST_F(BarEditorDialogTest, ASingleCellApplyWeighsThePullOutOnceACheckMarkedTheCell) {
    open("quay_wall.zuv");
    d->NukedashiHani = 1;  // pull-out on the bond part to the bottom slab only
    calculate();
    ASSERT_EQ(d->SekkeiHouhou, data::SekkeiHouhouKbn::Genkai);
    ASSERT_TRUE(rules::checkPointEnabled(*d, 44));
    BarEditorDialog& e = openEditor(44);
    // Every value beyond 1 % of its limit is marked; the pull-out force is
    // beyond any bar's capacity.
    d->SikiiTi = 0.01;
    d->NukedashiKajuu(44 - 42).Td = 1.0e6;
    if (d->NukedashiKajuu(44 - 42).Gi == 0.0) d->NukedashiKajuu(44 - 42).Gi = 1.0;
    click(button("opt_1", d->TekkinJougen));  // the largest bar of the list

    doubleClick(e.label("lbl_2", 10));  // moment line Ⅱ, every point
    // Point 2 of line Ⅱ: marked by its own checks, the pull-out not weighed.
    EXPECT_EQ(textColour(cell(11)), kGreen);
    doubleClick(cell(1));  // point 2 of line Ⅰ alone
    EXPECT_EQ(textColour(cell(1)), kRed);
    EXPECT_TRUE(paintedRed(cell(1)));
}

// The footing cells of the limit-state quay wall as the editor opens: each
// face's crack width is judged against the limit of its own face, Wlim =
// WlimKeisuuSoto (0.0035) × cover × 100 cm, so that the colour a cell opens
// with is the colour a click on it gives. The calculation leaves the limit
// of the face it checked last stored for the footing, and the serviceability
// mark (option 1) asks each cell's own; neither may colour another face.
TEST_F(BarEditorDialogTest, EachFootingFaceOpensJudgedAgainstItsOwnCrackWidthLimit) {
    struct Case {
        const char* what;
        int16_t kome;    // KomeMarkHyouji
        double coverUe;  // cover of the upper bars (m)
        // Wlim of the upper and of the lower face, by hand:
        // 0.0035 × 7 = 0.0245, 0.0035 × 15 = 0.0525, 0.0035 × 10 = 0.035 cm.
        double wlimUe, wlimShita;
    };
    const Case cases[] = {
        {"mark by the governing state, covers 7 and 10 cm", 1, 0.07, 0.0245, 0.035},
        {"mark by the flag, covers 15 and 10 cm", 0, 0.15, 0.0525, 0.035},
    };
    for (const Case& c : cases) {
        open("quay_wall.zuv");
        ASSERT_EQ(d->SiyouKaburiSw, 1);  // the entered covers
        ASSERT_DOUBLE_EQ(d->FootingData(0).KaburiShita, 0.10);
        ASSERT_DOUBLE_EQ(d->WlimKeisuuSoto, 0.0035);
        d->KomeMarkHyouji = c.kome;
        d->FootingData(0).KaburiUe = c.coverUe;
        calculate();
        d->SikiiTi = 0.9;
        BarEditorDialog& e = openEditor(0);
        ASSERT_TRUE(e.editor().jflg());
        for (int i = 0; i <= 3; ++i) {
            const int row = i % 2 + 1, side = i / 2 + 1;
            const double wlim = row == 1 ? c.wlimUe : c.wlimShita;
            // Every check of the cell by its definition: above the limit not
            // satisfied (red), above 0.9 × the limit marked (green).
            const std::vector<std::pair<double, double>> checks = {
                {d->HaikinMudHi(row, side, 0, 1, 0), 1.0},
                {d->HaikinMudHi(row, side, 0, 3, 0), 1.0},
                {d->HaikinW(row, side, 0, 0), wlim},
                {d->EnkaKekka(row, side, 0, 0).Hi, 1.0},
                {d->HaikinSigmaGc(row, side, 0, 0), 0.4 * d->Fck},
                {d->FootingSendan(row, side, 1).Hi, 1.0},
                {d->FootingSendan(row, side, 3).Hi, 1.0}};
            QColor expected = kBlack;
            for (auto [v, lim] : checks) {
                if (v > lim) {
                    expected = kRed;
                    break;
                }
                if (v > 0.9 * lim) expected = kGreen;
            }
            const auto& s2 = d->FootingSendan(row, side, 2);
            if (s2.SigmaWpd >= d->SigmaSlGendo) expected = kRed;
            QLabel* l = e.label("lbl_5", i);
            EXPECT_EQ(textColour(l), expected) << c.what << ", cell " << i;
            // A click shows the same cell in the same colour.
            click(l);
            EXPECT_EQ(textColour(l), expected) << c.what << ", cell " << i << " clicked";
        }
        dialog.reset();
    }
}

// Cancel, Esc and the window's close button each restore the check point
// exactly, whatever was applied to it.
TEST_F(BarEditorDialogTest, EveryWayOfClosingWithoutOkRestoresTheCheckPoint) {
    open("quay_wall.zuv");
    calculate();
    for (Closing how : kClosings) {
        BarEditorDialog& e = openEditor(55);
        click(button("opt_1", 7));
        e.controls().as<QCheckBox>("Chk倍")->click();
        doubleClick(e.label("lbl_2", 60));
        EXPECT_EQ(d->HaikinKei(1, 1, 55, 0), 29);
        closeWithout(e, button("Command2"), how);
        blankEditorState(*d);
        blankEditorState(*before);
        EXPECT_TRUE(unchanged()) << int(how);
        EXPECT_EQ(d->HaikinHenshuuFlag, 0);
    }
}

// The footing in either design method: stirrups set through Form3 (D16 at
// 100 mm), faces clicked and given D29 by a double click; Cancel, Esc and
// the window's close button each leave the data as they were before the
// editor opened, stirrups, shear records and crack-width limit included,
// and no edited mark.
TEST_F(BarEditorDialogTest, EveryWayOfClosingAFootingWithoutOkLeavesTheDataAsTheyWere) {
    for (const char* sample : {"quay_wall.zuv", "breakwater_h11.zuv"}) {
        open(sample);
        calculate();
        for (Closing how : kClosings) {
            BarEditorDialog::Host host;
            host.shearDialog = [](DesignData& dd, Prompt& p) {
                dialogs::ShearReinforcementDialog form3(dd, p);
                QTimer::singleShot(0, &form3, [&form3] {
                    form3.combo()->setCurrentIndex(form3.combo()->findText("16"));
                    form3.box("Tせ", 0)->setText("100");
                    form3.okClicked();
                });
                form3.exec();
            };
            BarEditorDialog& e = openEditor(0, std::move(host));
            const char* cells = e.editor().genkai() ? "lbl_5" : "lbl_4";
            click(e.label(cells, 3));
            click(button("Cmd補", e.editor().genkai() ? 1 : 3));
            ASSERT_EQ(d->SendanHokyou(2).Kei, 16) << sample;
            ASSERT_DOUBLE_EQ(d->SendanHokyou(2).Kankaku, 100.0) << sample;
            click(button("opt_1", 7));  // D29
            doubleClick(e.label(cells, 1));
            doubleClick(e.label(cells, 3));
            ASSERT_EQ(d->HaikinKei(2, 1, 0, 0), 29) << sample;
            ASSERT_EQ(d->HaikinKei(2, 2, 0, 0), 29) << sample;
            closeWithout(e, button("Command2"), how);
            blankEditorState(*d);
            blankEditorState(*before);
            // The button's hand-over of the side to Form3 stays.
            before->HokyouKinIndex = d->HokyouKinIndex;
            EXPECT_TRUE(unchanged()) << sample << " " << int(how);
            EXPECT_EQ(d->HaikinHenshuuFlag, 0) << sample;
            dialog.reset();
        }
    }
}

// The check values the editor shows for a cell whose bars the engineer has
// just changed, against the section worked out by hand from the cell's
// moment and effective depth.

double shownNumber(QLabel* l) { return Val(l->text().toStdString()); }

// Limit state: Mud = (1 − p·fyd/(1.7·f'cd))·As·fyd·d/γb with fyd = fyk/γs
// and f'cd = f'ck/γc to 0.1 N/mm2, p = As/(1000·d); the editor shows Mud
// (kN·m) and γi·Md/Mud of the ordinary and of the earthquake state.
TEST_F(BarEditorDialogTest, ALimitStateCellShowsTheBendingCapacityOfItsNewBars) {
    open("quay_wall.zuv");
    calculate();
    BarEditorDialog& e = openEditor(10);
    ASSERT_EQ(d->TekkinKei(5), 22);
    ASSERT_EQ(d->TekkinKei(3), 16);
    click(button("opt_1", 5));  // D22
    click(button("chk_1", 3));  // with D16
    doubleClick(cell(13));      // Ⅱ, point 4
    const int p = 4, l = 2, loc = 10;
    // D22 and D16 alternating, each at the standard pitch.
    const double as = std::round((387.1 + 198.6) * 100.0 / d->TekkinPitch);
    const double dmm = d->HaikinYuukouAtsu(p, l, loc, 0) * 10.0;
    const double fyd = std::round(d->Fyk / d->ZairyouKeisuu.Gs * 10.0) / 10.0;
    const double fcd = std::round(d->Fck / d->ZairyouKeisuu.Gc * 10.0) / 10.0;
    // The steel ratio to 0.00001, as the capacity takes it.
    const double ratio = std::round(as / (1000.0 * dmm) * 1e5) / 1e5;
    auto mud = [&](double gb) { return (1.0 - ratio * fyd / (1.7 * fcd)) * as * fyd * dmm / gb; };
    EXPECT_NEAR(shownNumber(e.label("lbl_a1", 3)), as / 100.0, 0.006);
    const double mud1 = mud(d->BuzaiKeisuu.Mage) * 1e-6;
    EXPECT_NEAR(shownNumber(e.label("lbl_a1", 4)), mud1, 0.0011);
    const double md1 = d->HaikinMoment(p, l, loc, 1, 0).value_or(0.0);
    EXPECT_NEAR(shownNumber(e.label("lbl_a1", 5)), d->KouzouKeisuu.Syuukyoku * md1 / mud1, 0.006);
    ASSERT_TRUE(e.editor().jflg());
    const double mud3 = mud(d->BuzaiKeisuu.MageJishin) * 1e-6;
    EXPECT_NEAR(shownNumber(e.label("lbl_a2", 4)), mud3, 0.0011);
    const double md3 = d->HaikinMoment(p, l, loc, 3, 0).value_or(0.0);
    EXPECT_NEAR(shownNumber(e.label("lbl_a2", 5)), d->KouzouKeisuu.Jishin * md3 / mud3, 0.006);
}

// Allowable stress: k = √((15p)² + 30p) − 15p, j = 1 − k/3,
// σs = M/(As·j·d), σc = 2M/(k·j·b·d²), b = 1000 mm.
TEST_F(BarEditorDialogTest, AnAllowableStressCellShowsTheStressesOfItsNewBars) {
    open("breakwater_h11.zuv");
    calculate();
    BarEditorDialog& e = openEditor(2);
    ASSERT_EQ(d->TekkinKei(6), 25);
    click(button("opt_1", 6));  // D25 alone
    e.controls().as<QCheckBox>("Chk倍")->click();
    doubleClick(cell(12));  // Ⅱ, point 3
    const int p = 3, l = 2, loc = 2;
    // Double pitch: half the bars of the standard pitch.
    const double as = std::round(506.7 * 100.0 / d->TekkinPitch / 2.0);
    const double dmm = d->HaikinYuukouAtsu(p, l, loc, 0) * 10.0;
    const double m = d->HaikinMoment(p, l, loc, 1, 0).value_or(0.0) * 1e6;
    const double n = 15.0 * as / (1000.0 * dmm);
    const double k = std::sqrt(n * n + 2.0 * n) - n;
    const double j = 1.0 - k / 3.0;
    EXPECT_NEAR(shownNumber(e.label("lbl_a", 2)), as / 100.0, 0.006);
    EXPECT_NEAR(shownNumber(e.label("lbl_a", 4)), 2.0 * d->TekkinPitch, 1e-9);
    EXPECT_NEAR(shownNumber(e.label("lbl_a", 3)), j, 0.0001);
    const double sigmaS = m / (as * j * dmm), sigmaC = 2.0 * m / (k * j * 1000.0 * dmm * dmm);
    EXPECT_NEAR(shownNumber(e.label("lbl_a", 5)), sigmaS, std::max(0.2, sigmaS * 0.002));
    EXPECT_NEAR(shownNumber(e.label("lbl_a", 6)), sigmaC, std::max(0.02, sigmaC * 0.002));
    // The cell's colour is the judgement of those stresses.
    const double sa = d->KihonJouken.KyoyouOuryoku(1), ca = d->KihonJouken.KyoyouOuryoku(2);
    EXPECT_EQ(textColour(cell(12)), sigmaS >= sa || sigmaC >= ca ? kRed : kBlack);
}

// ---------------------------------------------------------------------------
// The widest values a result label shows: a moment of a large caisson with
// five figures before the point, negative, with the three decimals moments
// are kept to, as the editor writes it ("-12345.678", ten characters), and
// stresses, areas, depths and shears of the same width. Every value label
// shows its whole text: checked against the label's room and in its picture.

// The columns of `image` within `room` (device pixels) that hold a pixel
// other than `background`: first and last, or {-1, -1} when none does.
std::pair<int, int> inkColumns(const QImage& image, const QRect& room, const QColor& background) {
    int first = -1, last = -1;
    const QRgb bg = background.rgb();
    for (int x = room.left(); x <= room.right(); ++x)
        for (int y = room.top(); y <= room.bottom(); ++y)
            if (image.pixel(x, y) != bg) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

// The painted label holds its whole text: its ink spans as many columns as
// the same text drawn in the label's type, colour and background where it
// has all the room it needs, and stops short of the label's edges.
void expectPaintedWhole(QLabel* l) {
    const QString text = l->text();
    const QColor bg = l->palette().color(QPalette::Window);
    const QImage shot = l->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    const QRect room = ui::test::textRoom(*l);
    const QRect deviceRoom(
        QPoint(int(std::ceil(room.left() * dpr)), int(std::ceil(room.top() * dpr))),
        QPoint(int(std::floor((room.right() + 1) * dpr)) - 1,
               int(std::floor((room.bottom() + 1) * dpr)) - 1));
    const auto [first, last] = inkColumns(shot, deviceRoom, bg);
    ASSERT_GE(first, 0) << text.toStdString();
    EXPECT_GT(first, deviceRoom.left()) << text.toStdString() << ": cut on the left";
    EXPECT_LT(last, deviceRoom.right()) << text.toStdString() << ": cut on the right";

    const int wide = l->fontMetrics().horizontalAdvance(text) + 40;
    QImage whole(QSize(wide, l->height()) * dpr, QImage::Format_ARGB32);
    whole.setDevicePixelRatio(dpr);
    whole.fill(bg);
    {
        QPainter p(&whole);
        p.setFont(l->font());
        p.setPen(l->palette().color(QPalette::WindowText));
        p.drawText(QRect(0, 0, wide, l->height()), Qt::AlignCenter, text);
    }
    const auto [wFirst, wLast] = inkColumns(whole, whole.rect(), bg);
    EXPECT_GE(last - first, wLast - wFirst) << text.toStdString();
}

TEST_F(BarEditorDialogTest, EveryResultLabelShowsAFiveFigureNegativeValueWhole) {
    constexpr double kWide = -12345.678;
    struct Case {
        const char* sample;
        int button;         // the check point on the rebar-edit page
        const char* cells;  // the cell clicked
        int cell;
        int p, l;  // its point and line (footing: row and side)
        const char* shot;
    };
    const Case cases[] = {
        {"quay_wall.zuv", 10, "lbl_1", 13, 4, 2, "bar_editor_wide_ls_wall.png"},
        {"breakwater_h11.zuv", 2, "lbl_1", 12, 3, 2, "bar_editor_wide_as_wall.png"},
        {"breakwater_h11.zuv", 0, "lbl_4", 3, 2, 2, "bar_editor_wide_as_footing.png"},
        {"quay_wall.zuv", 0, "lbl_5", 1, 2, 1, "bar_editor_wide_ls_footing.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        open(c.sample);
        calculate();
        const int loc = c.button;
        for (int state : {data::codes::JoutaiKbn::Syuukyoku, data::codes::JoutaiKbn::Siyou,
                          data::codes::JoutaiKbn::Jishin, data::codes::JoutaiKbn::SiyouAsshuku})
            d->HaikinMoment(c.p, c.l, loc, state, 0) = kWide;
        for (int state : {data::codes::JoutaiKbn::Syuukyoku, data::codes::JoutaiKbn::Jishin}) {
            d->TekkinAsn(c.p, c.l, loc, state, 0) = kWide;
            d->HaikinMud(c.p, c.l, loc, state, 0) = kWide;
        }
        d->HaikinYuukouAtsu(c.p, c.l, loc, 0) = kWide;
        d->HaikinSigmaSe(c.p, c.l, loc, 0) = kWide;
        d->HaikinSigmaGc(c.p, c.l, loc, 0) = kWide;
        d->HaikinSigmaSKyo(c.p, c.l, loc, 0) = kWide;
        d->HaikinSigmaCKyo(c.p, c.l, loc, 0) = kWide;
        d->EnkaKekka(c.p, c.l, loc, 0).Cd = kWide;
        if (loc == 0)
            for (int state : {data::codes::JoutaiKbn::Syuukyoku, data::codes::JoutaiKbn::Siyou,
                              data::codes::JoutaiKbn::Jishin}) {
                data::FootingSendanRec& s = d->FootingSendan(c.p, c.l, state);
                s.Vd = s.Tau = s.HitsuyouAb = s.Vcd07 = s.SigmaWpd = kWide;
            }
        BarEditorDialog& e = openEditor(c.button);
        click(e.label(c.cells, c.cell));
        grabAndCheck(e, c.shot);
        std::vector<QLabel*> wide;
        for (QLabel* l : e.findChildren<QLabel*>()) {
            if (!l->isVisible() || !l->text().startsWith('-')) continue;
            wide.push_back(l);
            expectPaintedWhole(l);
        }
        // The widest values reached the labels of every frame.
        EXPECT_GE(wide.size(), 5u);
        // The neighbouring cell, of the sample's own values: a label whose
        // text fits in its own type shows it so again, condensed by none.
        click(e.label(c.cells, c.cell - 1));
        for (QLabel* l : wide) {
            QFont natural = l->font();
            natural.setStretch(QFont::Unstretched);
            if (QFontMetrics(natural).horizontalAdvance(l->text()) + 2 >
                ui::test::textRoom(*l).width())
                continue;
            const int stretch = l->font().stretch();
            EXPECT_TRUE(stretch == QFont::AnyStretch || stretch == QFont::Unstretched)
                << l->text().toStdString() << " at " << stretch;
        }
        dialog.reset();
    }
}

// ---------------------------------------------------------------------------
// From the rebar-edit page through OK to 修正配筋.

class BarEditorRoundTest : public EditorScriptTest {
  protected:
    void calculate(const std::string& base) {
        useEditorScript();
        ASSERT_TRUE(start());
        openByMenu(sample(base));
        binding->shown = d->GyoumuMei;
        window->mnuKeiChou_Click(1);
        ASSERT_EQ(d->KeisanZumiFlag, 1);
        window->menuItem("mnuHEdit")->trigger();
    }
    // The engineer puts D29 with D13 on line Ⅱ, point 5 of location 10 (a
    // pair the automatic arrangement never forms) and confirms with OK.
    void editD29WithD13() {
        script = [](BarEditorDialog& e) {
            e.opt_1_Click(7);  // D29
            e.chk_1_Click(2);  // with D13
            e.lbl_1_DblClick(14);
            e.cmd_ok_Click();
        };
        services->page()->cmd_TS(10)->click();
    }
};

TEST_F(BarEditorRoundTest, OkMarksTheEditAndTheCorrectedCalculationTakesIt) {
    calculate("quay_wall");
    window->menuItem("mnuKeiChou", 2)->setEnabled(false);
    script = [](BarEditorDialog& e) {
        // D29 with D13, a pair the automatic arrangement never forms, on Ⅱ, point 5.
        e.opt_1_Click(7);
        e.chk_1_Click(2);
        e.lbl_1_Click(14);
        e.lbl_1_DblClick(14);
        e.cmd_ok_Click();
        EXPECT_EQ(e.result(), QDialog::Accepted);
    };
    services->page()->cmd_TS(10)->click();
    EXPECT_EQ(d->HaikinHenshuuFlag, 1);
    EXPECT_TRUE(enabled("mnuKeiChou", 2));
    EXPECT_EQ(d->HaikinKei(5, 2, 10, 0), 29);
    EXPECT_EQ(d->HaikinKei2(5, 2, 10, 0), 13);
    // The button shows the judgement of the edited check point.
    const int16_t code =
        rules::Chk_HaikinHantei(*d, data::RebarLocation{10, 0}, rules::Saikeisan::Nashi, prompt);
    QPushButton* b = services->page()->cmd_TS(10);
    EXPECT_EQ(b->palette().color(QPalette::Button),
              code == data::HanteiKbn::NG      ? kRed
              : code == data::HanteiKbn::Sikii ? kGreen
                                               : QApplication::palette(b).color(QPalette::Button));

    // (642.4 + 126.7) × 5 = 3845.5 → 3846 mm2 per metre, the pair at 10 cm.
    EXPECT_DOUBLE_EQ(d->TekkinAs(5, 2, 10, 0), 38.46);
    window->mnuKeiChou_Click(2);
    EXPECT_EQ(d->KeisanZumiFlag, 1);
    EXPECT_EQ(d->HaikinKei(5, 2, 10, 0), 29);
    EXPECT_DOUBLE_EQ(d->TekkinAs(5, 2, 10, 0), 38.46);
    const std::string k4 = fromCp932(zuv::test::fileBytes(work / "K4.pdt"));
    EXPECT_NE(k4.find("D29,D13"), std::string::npos);
}

// 修正配筋 through the menu on a data file whose companion holds bars the
// bar table lacks (D7, saved with the data-file writer at the lower face of
// the seaward footing, a cell of the front wall and one of room A's slab
// after the automatic arrangement of the breakwater). Each routine that met
// such a cell showed a box of its own naming neither the cell nor what to
// do (840 after a change of the bar series); the run tells them once, the
// places named, with what to do. The rebar-edit page then shows the wall
// cell as not checked: "---" in red for what its bars cannot give, its
// check point red.
TEST_F(BarEditorRoundTest, BarsWithoutAreaAreToldOnceAndShownNotChecked) {
    const std::filesystem::path pair = zuv::test::savedWithUntabulatedBars(
        "breakwater.zuv", tmp / "made", "d7.zuv", [](DesignData& m) {
            for (const auto& [p, l, loc] : {std::tuple{2, 1, 0}, {1, 2, 11}, {3, 1, 51}}) {
                m.HaikinKei(p, l, loc, 0) = 7;
                m.HaikinKei2(p, l, loc, 0) = 0;
            }
        });
    useEditorScript();
    ASSERT_TRUE(start());
    openByMenu(pair);
    binding->shown = d->GyoumuMei;
    ASSERT_TRUE(enabled("mnuKeiChou", 2));

    const std::size_t from = prompt.asked.size();
    window->menuItem("mnuKeiChou", 2)->trigger();
    ASSERT_EQ(d->KeisanZumiFlag, 1);
    const std::vector<std::string> boxes = textsFrom(from);
    // The confirmation, the one notice and 計算終了.
    ASSERT_EQ(boxes.size(), 3u) << ::testing::PrintToString(boxes);
    EXPECT_EQ(boxes[0], "修正配筋による配筋計算を開始します。\r");
    EXPECT_EQ(boxes[2], "計算終了");
    const PromptRequest notice = prompt.asked[from + 1];
    EXPECT_EQ(notice.icon, PromptIcon::Exclamation);
    const QString seen = main::test::shownAndClosed(notice, QMessageBox::Ok, PromptAnswer::Ok,
                                                    "not_made_notice.png");
    for (const std::string& place :
         {std::string("フーチング上下鉄筋 港外側 下面"), d->HaikinName(11) + "（1点）",
          d->HaikinName(51) + "（1点）",
          std::string("配筋編集で配筋テーブルにある鉄筋を選んで修正配筋を行うか、自動配筋で配筋し"
                      "直してください。")})
        EXPECT_TRUE(seen.contains(QString::fromStdString(place))) << place;

    window->menuItem("mnuHEdit")->trigger();
    QPushButton* point = services->page()->cmd_TS(11);
    EXPECT_EQ(point->palette().color(QPalette::Button), kRed);
    bool looked = false;
    script = [&](BarEditorDialog& e) {
        QTest::mouseClick(e.label("lbl_1", 10), Qt::LeftButton, {}, QPoint(5, 5));  // Ⅱ, point 1
        QApplication::processEvents();
        // As, Mud and γi·Md/Mud; As, σse and W; Cd, γi·Cd/Clim and γi·σ'c;
        // the reinforcement ratio.
        for (const auto& [name, index, judgedRed] : {std::tuple{"lbl_a1", 3, false},
                                                     {"lbl_a1", 4, false},
                                                     {"lbl_a1", 5, true},
                                                     {"lbl_a2", 2, false},
                                                     {"lbl_a2", 3, false},
                                                     {"lbl_a2", 4, true},
                                                     {"lbl_a3", 6, false},
                                                     {"lbl_a3", 8, true},
                                                     {"lbl_a3", 9, true}}) {
            QLabel* l = e.label(name, index);
            EXPECT_EQ(l->text(), QStringLiteral("---")) << name << " " << index;
            if (judgedRed) { EXPECT_TRUE(paintedAs(l, l->text(), kRed)) << name << " " << index; }
        }
        EXPECT_EQ(e.label("LblPw")->text(), QStringLiteral("---"));
        // Its bars are no arrangement a limit state decided: no mark.
        EXPECT_EQ(e.label("lbl_1", 10)->text(), QStringLiteral("D7"));
        // Md and d take no area: shown.
        EXPECT_EQ(e.label("lbl_a1", 0)->text().toStdString(),
                  generalNumber(*d->HaikinMoment(1, 2, 11, 1, 0)));
        ui::test::saveScreenshot(e.grab(), "bar_editor_not_made.png");
        looked = true;
        e.Command2_Click();
    };
    point->click();
    EXPECT_TRUE(looked);
}

// Cancel from the page leaves the edited flag, the menus and the button.
TEST_F(BarEditorRoundTest, CancelLeavesTheFlagAndTheButton) {
    calculate("breakwater_h11");
    const QColor before = services->page()->cmd_TS(2)->palette().color(QPalette::Button);
    const int16_t kei = d->HaikinKei(1, 1, 2, 0);
    script = [](BarEditorDialog& e) {
        e.opt_1_Click(2);
        e.lbl_2_DblClick(60);
        e.Command2_Click();
        EXPECT_EQ(e.result(), QDialog::Rejected);
    };
    services->page()->cmd_TS(2)->click();
    EXPECT_EQ(d->HaikinHenshuuFlag, 0);
    EXPECT_EQ(d->HaikinKei(1, 1, 2, 0), kei);
    EXPECT_EQ(services->page()->cmd_TS(2)->palette().color(QPalette::Button), before);
}

// Bars edited and then calculated are the engineer's work: the corrected
// calculation takes them, and closing the window afterwards either finds
// them saved or asks. The engineer presses Enter on every question.
TEST_F(BarEditorRoundTest, BarsEditedAndCalculatedAreSavedOrAskedAboutOnClosing) {
    calculate("quay_wall");
    editD29WithD13();
    ASSERT_EQ(d->HaikinKei2(5, 2, 10, 0), 13);
    window->mnuKeiChou_Click(2);
    ASSERT_EQ(d->KeisanZumiFlag, 1);
    ASSERT_EQ(d->HaikinKei2(5, 2, 10, 0), 13);

    const std::size_t asked = prompt.asked.size();
    prompt.push(PromptAnswer::Cancel);
    const bool closed = window->close();
    const bool askedOnClosing = prompt.asked.size() > asked;
    auto saved = data::makeDesignData();
    ScriptedPrompt quiet;
    ASSERT_TRUE(data::Open_DataFile(*saved, docs / "quay_wall.zuv", quiet));
    const bool inTheFile =
        saved->HaikinKei(5, 2, 10, 0) == 29 && saved->HaikinKei2(5, 2, 10, 0) == 13;
    EXPECT_TRUE(askedOnClosing || inTheFile);
    if (askedOnClosing) {
        EXPECT_EQ(prompt.asked.back().text, "データが変更されています、保存しますか？");
        EXPECT_FALSE(closed);  // Cancel keeps the window
    }
}

// Bars edited and saved are in the file: the file opened again holds them
// and nothing more, so neither closing the window nor opening other data
// asks to save it.
TEST_F(BarEditorRoundTest, BarsEditedAndSavedAreNoUnsavedDataWhenTheFileIsOpenedAgain) {
    calculate("quay_wall");
    editD29WithD13();
    ASSERT_EQ(d->HaikinHenshuuFlag, 1);
    window->menuItem("save_data")->trigger();
    const std::size_t asked = prompt.asked.size();
    openByMenu(docs / "quay_wall.zuv");
    ASSERT_EQ(prompt.asked.size(), asked);  // saved: opening asked nothing
    EXPECT_EQ(d->HaikinKei(5, 2, 10, 0), 29);
    EXPECT_EQ(d->HaikinKei2(5, 2, 10, 0), 13);
    EXPECT_TRUE(enabled("mnuKeiChou", 2));

    // Opened, and at once opened again and closed: no question.
    openByMenu(docs / "quay_wall.zuv");
    EXPECT_EQ(prompt.asked.size(), asked);
    prompt.push(PromptAnswer::Cancel);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompt.asked.size(), asked);
}

// A bar applied to a whole layer from the page's panel is changed data:
// closing asks to save it.
TEST_F(BarEditorRoundTest, ALayerAppliedFromThePanelIsAskedAboutOnClosing) {
    calculate("breakwater_h11");
    RebarEditPage& page = *services->page();
    page.CmbShu(2)->setCurrentIndex(0);
    page.controls().as<QPushButton>("Cmd反映", 2)->click();
    ASSERT_EQ(d->HaikinKei(1, 1, 3, 0), page.CmbShu(2)->itemText(0).toInt());
    const std::size_t asked = prompt.asked.size();
    prompt.push(PromptAnswer::Cancel);
    EXPECT_FALSE(window->close());  // Cancel keeps the window
    ASSERT_EQ(prompt.asked.size(), asked + 1);
    EXPECT_EQ(prompt.asked.back().text, "データが変更されています、保存しますか？");
}

// A layer applied from the page's panel with a double pitch, its check point
// then opened in the bar editor and left with Cancel, and the layer undone
// on the page: the cells get back their bars and their spacing. Opening and
// cancelling the editor changes nothing, also not what the page keeps for
// its undo.
TEST_F(BarEditorRoundTest, APanelUndoAfterACancelledEditorRestoresTheDoublePitchOfItsLayer) {
    calculate("breakwater_h11");
    RebarEditPage& page = *services->page();
    const int kei = d->HaikinKei(1, 1, 2, 0);
    ASSERT_EQ(d->HaikinFlag(1, 1, 2, 0) & 2, 0);
    page.CmbShu(1)->setCurrentIndex(0);
    page.controls().as<QCheckBox>("chkBai", 1)->setChecked(true);
    page.controls().as<QPushButton>("Cmd反映", 1)->click();
    ASSERT_EQ(d->HaikinFlag(1, 1, 2, 0) & 2, 2);  // layer 2 takes the double pitch
    script = [](BarEditorDialog& e) { e.Command2_Click(); };
    page.cmd_TS(2)->click();
    page.controls().as<QPushButton>("Cmd戻す", 1)->click();
    EXPECT_EQ(d->HaikinKei(1, 1, 2, 0), kei);
    EXPECT_EQ(d->HaikinFlag(1, 1, 2, 0) & 2, 0);
    // The corrected calculation lays the restored bars at their own pitch.
    window->mnuKeiChou_Click(2);
    ASSERT_EQ(d->KeisanZumiFlag, 1);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(1, 1, 2, 0), d->TekkinPitch);
}

// Bars outside the design's bar limits: the rule pass enlarges a failing
// cell beyond the upper limit, and the corrected calculation keeps the bars
// of cells that limits changed since leave outside them. The editor keeps such a cell's bars
// while it is looked at and confirmed with OK (the data file saved
// afterwards holds them), and it offers their diameters among its buttons,
// marked, so that the engineer can choose them again: to give the cell a
// double pitch without other bars, or to go back to them after trying
// others. Location 10, line Ⅱ: point 5 one D32 (above D29, the quay wall's
// upper limit), point 3 D16 with D10 (below D13, its lower limit).
TEST_F(BarEditorRoundTest, BarsOutsideTheLimitsAreKeptAndCanBeChosenAgain) {
    calculate("quay_wall");
    ASSERT_EQ(d->TekkinKei(d->TekkinKagen), 13);
    ASSERT_EQ(d->TekkinKei(d->TekkinJougen), 29);
    d->HaikinKei(5, 2, 10, 0) = 32;
    d->HaikinKei2(5, 2, 10, 0) = 0;
    d->HaikinKei(3, 2, 10, 0) = 16;
    d->HaikinKei2(3, 2, 10, 0) = 10;
    // The corrected calculation checks the cells with the bars they keep.
    window->mnuKeiChou_Click(2);
    ASSERT_EQ(d->KeisanZumiFlag, 1);
    ASSERT_EQ(d->HaikinKei(5, 2, 10, 0), 32);
    ASSERT_EQ(d->HaikinKei2(3, 2, 10, 0), 10);
    // JIS D32 794.2 mm2, five bars a metre at 20 cm; D16 198.6 and D10 71.33 mm2.
    ASSERT_NEAR(d->TekkinAs(5, 2, 10, 0), 5 * 794.2 / 100.0, 0.006);
    ASSERT_NEAR(d->TekkinAs(3, 2, 10, 0), 5 * (198.6 + 71.33) / 100.0, 0.006);
    window->menuItem("mnuHEdit")->trigger();
    const double as32 = d->TekkinAs(5, 2, 10, 0), as16 = d->TekkinAs(3, 2, 10, 0);

    // Looked at and confirmed: nothing of the cells changes.
    bool opened = false;
    script = [&](BarEditorDialog& e) {
        opened = true;
        // Each cell shows its own bars (and the serviceability mark "*").
        EXPECT_EQ(e.label("lbl_1", 14)->text().remove('*'), QString("D32"));
        EXPECT_EQ(e.label("lbl_1", 12)->text().remove('*'), QString("D16-D10"));
        e.lbl_1_Click(14);
        e.lbl_1_Click(12);
        // D10 (index 1) and D32 (index 8) stand beside the limits' D13..D29.
        for (int i = 0; i <= 11; ++i)
            for (const char* name : {"opt_1", "chk_1"}) {
                auto* b = e.controls().as<QPushButton>(name, i);
                const bool inside = i >= 2 && i <= 7;
                EXPECT_EQ(b->isVisibleTo(&e), inside || i == 1 || i == 8) << name << i;
                EXPECT_EQ(b->text().toInt(), d->TekkinKei(i)) << name << i;
                // Those outside the limits say so.
                EXPECT_EQ(b->toolTip().isEmpty(), i != 1 && i != 8) << name << i;
            }
        e.cmd_ok_Click();
    };
    services->page()->cmd_TS(10)->click();
    ASSERT_TRUE(opened);
    EXPECT_EQ(d->HaikinKei(5, 2, 10, 0), 32);
    EXPECT_EQ(d->HaikinKei2(5, 2, 10, 0), 0);
    EXPECT_EQ(d->HaikinKei(3, 2, 10, 0), 16);
    EXPECT_EQ(d->HaikinKei2(3, 2, 10, 0), 10);
    EXPECT_EQ(d->TekkinAs(5, 2, 10, 0), as32);
    EXPECT_EQ(d->TekkinAs(3, 2, 10, 0), as16);
    window->menuItem("save_data")->trigger();
    {
        auto saved = data::makeDesignData();
        ScriptedPrompt quiet;
        ASSERT_TRUE(data::Open_DataFile(*saved, docs / "quay_wall.zuv", quiet));
        EXPECT_EQ(saved->HaikinKei(5, 2, 10, 0), 32);
        EXPECT_EQ(saved->HaikinKei(3, 2, 10, 0), 16);
        EXPECT_EQ(saved->HaikinKei2(3, 2, 10, 0), 10);
    }

    // The same bars chosen again, now at double pitch: half the area.
    script = [&](BarEditorDialog& e) {
        // The engineer presses only what the editor shows.
        auto press = [&e](const char* name, int i) {
            QWidget* b = e.controls().get(name, i);
            if (b->isVisibleTo(&e)) QTest::mouseClick(b, Qt::LeftButton);
        };
        e.controls().as<QCheckBox>("Chk倍")->click();
        press("opt_1", 8);
        EXPECT_TRUE(e.controls().as<QPushButton>("opt_1", 8)->isChecked());
        e.lbl_1_DblClick(14);
        press("opt_1", 3);
        press("chk_1", 1);
        EXPECT_TRUE(e.controls().as<QPushButton>("chk_1", 1)->isChecked());
        e.lbl_1_DblClick(12);
        EXPECT_EQ(e.label("lbl_1", 14)->text().remove('*'), QString("D32"));
        EXPECT_EQ(e.label("lbl_1", 12)->text().remove('*'), QString("D16-D10"));
        EXPECT_TRUE(e.label("lbl_1", 14)->font().italic());
        const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            e.grab().save(QString::fromUtf8(dir) + "/bar_editor_outside_limits.png");
        e.cmd_ok_Click();
    };
    services->page()->cmd_TS(10)->click();
    EXPECT_EQ(d->HaikinKei(5, 2, 10, 0), 32);
    EXPECT_EQ(d->HaikinKei2(5, 2, 10, 0), 0);
    EXPECT_EQ(d->HaikinFlag(5, 2, 10, 0) & 2, 2);
    EXPECT_NEAR(d->TekkinAs(5, 2, 10, 0), 5 * 794.2 / 2 / 100.0, 0.006);
    EXPECT_EQ(d->HaikinKei(3, 2, 10, 0), 16);
    EXPECT_EQ(d->HaikinKei2(3, 2, 10, 0), 10);
    EXPECT_EQ(d->HaikinFlag(3, 2, 10, 0) & 2, 2);
    EXPECT_NEAR(d->TekkinAs(3, 2, 10, 0), 5 * (198.6 + 71.33) / 2 / 100.0, 0.006);
}

}  // namespace
}  // namespace zuv::ui::rebar::test
