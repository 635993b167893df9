// frm枠外オプション "枠外オプション" on the quay-wall sample: the stored
// values and the caisson top typed on the main window, OK storing exactly
// the dialog's values, Cancel storing nothing, negative cover additions
// refused, the tab order, and the entered additions reaching the effective
// depths of the next calculation.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "data/defaults.h"
#include "dialog_fixture.h"
#include "ui/dialogs/out_of_frame_dialog.h"
#include "within_reach.h"

namespace zuv::ui::dialogs::test {
namespace {

using namespace data::codes;

const char* const kCoverBoxes[] = {"TxtPlusY側壁外側", "TxtPlusY側壁内側", "TxtPlusY底板下側",
                                   "TxtPlusY底板上側"};

class OutOfFrameDialogTest : public DialogTest {
  protected:
    void SetUp() override { open("quay_wall.zuv"); }
    static QCheckBox* check(OutOfFrameDialog& f) {
        return f.controls().as<QCheckBox>("Chk有効かぶり入力値Sw");
    }
    static QRadioButton* button(OutOfFrameDialog& f, const char* name, int k) {
        return f.controls().as<QRadioButton>(name, k);
    }
};

TEST(OutOfFrameTop, TheCaisonTopIsShownWithThreeDecimals) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // A text that is no number is shown as it is.
    const Case cases[] = {{"1.5", "1.500"}, {"12.3456", "12.346"}, {"-0.5", "-0.500"},
                          {" 2 ", "2.000"}, {"abc", "abc"},        {"", ""},
                          {"1.5m", "1.5m"}};
    for (const Case& c : cases)
        EXPECT_EQ(OutOfFrameDialog::topCaption(QString::fromUtf8(c.typed)), c.shown) << c.typed;
}

TEST_F(OutOfFrameDialogTest, NewDataOpensOnTheDefaults) {
    data::Set_DataDefault(*d);
    OutOfFrameDialog f(*d, prompt, QStringLiteral("1.5"));
    EXPECT_EQ(f.windowTitle(), "枠外オプション");
    EXPECT_FALSE(check(f)->isChecked());
    for (const char* b : kCoverBoxes) {
        EXPECT_EQ(f.box(b, 0)->text(), "1.0") << b;
        EXPECT_EQ(f.box(b, 1)->text(), "2.0") << b;
    }
    EXPECT_TRUE(button(f, "O自動", 1)->isChecked());
    EXPECT_TRUE(button(f, "ODojogenSw", 0)->isChecked());
    EXPECT_EQ(f.box("TxtgDoJogenHM")->text(), "0.000");
    EXPECT_EQ(f.controls().as<QLabel>("Lblケーソン天端")->text(), "1.500");
}

TEST_F(OutOfFrameDialogTest, OkStoresExactlyTheDialogsValues) {
    keep();
    OutOfFrameDialog f(*d, prompt, QStringLiteral("1.5"));
    show(f);
    click(check(f));
    type(f.box("TxtPlusY側壁外側", 0), "1.27");
    EXPECT_EQ(f.box("TxtPlusY側壁外側", 0)->text(), "1.3");
    type(f.box("TxtPlusY側壁外側", 1), "3");
    type(f.box("TxtPlusY側壁内側", 0), "0.5");
    type(f.box("TxtPlusY底板下側", 1), "2.6");
    type(f.box("TxtPlusY底板上側", 0), "");
    click(button(f, "O自動", 2));
    click(button(f, "ODojogenSw", 1));
    type(f.box("TxtgDoJogenHM"), "12.3456");
    EXPECT_EQ(f.box("TxtgDoJogenHM")->text(), "12.346");
    EXPECT_TRUE(unchanged());
    click(f.controls().get("cmd_ok"));
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.asked.empty());

    before->YuukouKaburiSw = YuukouKaburiKbn::Nyuuryoku;
    before->KaburiKasanSokuhekiSoto(0) = 1.3;
    before->KaburiKasanSokuhekiSoto(1) = 3.0;
    before->KaburiKasanSokuhekiUchi(0) = 0.5;
    before->KaburiKasanTeibanShita(1) = 2.6;
    before->KaburiKasanTeibanUe(0) = 0.0;
    before->JidouHaikinRule = JidouHaikinRuleKbn::Off;  // 2, not 0
    before->DousuiatsuJougenSw = DousuiatsuJougenKbn::Nyuuryoku;
    before->DousuiatsuJougen = 12.346;
    before->MiHozonFlag = 1;
    EXPECT_TRUE(unchanged());
}

TEST_F(OutOfFrameDialogTest, CoversAndTheElevationAreStoredAlsoWhileTheirSwitchIsOff) {
    // The one decimal and three decimals that typed values are shown with
    // are what OK stores (a held value only passed through is kept: see
    // ABoxOnlyPassedThroughKeepsTheValueHeld).
    d->KaburiKasanTeibanUe(1) = 2.04;
    d->DousuiatsuJougen = 3.0004;
    ASSERT_EQ(d->YuukouKaburiSw, YuukouKaburiKbn::Kotei);
    ASSERT_EQ(d->DousuiatsuJougenSw, DousuiatsuJougenKbn::Jidou);
    keep();
    OutOfFrameDialog f(*d, prompt, QString());
    show(f);
    type(f.box("TxtPlusY底板上側", 0), "1.5");
    type(f.box("TxtPlusY底板上側", 1), "2.04");
    type(f.box("TxtgDoJogenHM"), "3.0004");
    click(f.controls().get("cmd_ok"));
    before->KaburiKasanTeibanUe(0) = 1.5;
    before->KaburiKasanTeibanUe(1) = 2.0;
    before->DousuiatsuJougen = 3.0;
    before->MiHozonFlag = 1;
    EXPECT_TRUE(unchanged());
}

TEST_F(OutOfFrameDialogTest, ABoxOnlyPassedThroughKeepsTheValueHeld) {
    // A cover addition held with more decimals than "0.0", or an upper limit
    // with more than "0.000", is shown in full and stays so when the
    // engineer tabs through the box and then presses OK with Enter in it; a
    // value the pattern only pads keeps its number; a typed value is taken
    // in the pattern, rounded half away from zero (1.25 -> 1.3, 2.04 -> 2.0,
    // 12.3456 -> 12.346).
    struct Case {
        int box;            // 0 TxtPlusY側壁外側(0), 1 TxtPlusY底板上側(1), 2 TxtgDoJogenHM
        double held;        // the value as opened (cm, or m for the limit)
        const char* typed;  // typed into the box, or nullptr: only passed through
        const char* shown;  // the text as opened
        const char* passed;  // the text after leaving the box
        double stored;       // what OK stores
    };
    const Case cases[] = {
        {0, 1.25, nullptr, "1.25", "1.25", 1.25},
        {0, 1.5, nullptr, "1.5", "1.5", 1.5},
        {0, 1.25, "1.25", "1.25", "1.3", 1.3},
        {1, 2.04, nullptr, "2.04", "2.04", 2.04},
        {1, 2.04, "2.04", "2.04", "2.0", 2.0},
        {2, 12.3456, nullptr, "12.3456", "12.3456", 12.3456},
        {2, 12.5, nullptr, "12.500", "12.500", 12.5},
        {2, 12.3456, "12.3456", "12.3456", "12.346", 12.346},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::to_string(c.box) + " " + (c.typed ? "typed " : "held ") + std::to_string(c.held);
        const auto item = [&](data::DesignData& m) -> double& {
            return c.box == 0   ? m.KaburiKasanSokuhekiSoto(0)
                   : c.box == 1 ? m.KaburiKasanTeibanUe(1)
                                : m.DousuiatsuJougen;
        };
        item(*d) = c.held;
        keep();
        OutOfFrameDialog f(*d, prompt, QStringLiteral("1.5"));
        show(f);
        QLineEdit* b = c.box == 0   ? f.box("TxtPlusY側壁外側", 0)
                       : c.box == 1 ? f.box("TxtPlusY底板上側", 1)
                                    : f.box("TxtgDoJogenHM");
        EXPECT_EQ(b->text(), QString::fromUtf8(c.shown)) << what;
        typeOrPassThrough(b, c.typed);
        EXPECT_EQ(b->text(), QString::fromUtf8(c.passed)) << what;
        if (c.box == 2 && !c.typed && c.held == 12.3456)
            grabAndCheck(f, "dialog_out_of_frame_held.png");
        ASSERT_TRUE(okByEnterIn(f, b)) << what;
        // A value kept as held changes nothing, so the data stays as saved.
        item(*before) = c.stored;
        if (c.stored != c.held) before->MiHozonFlag = 1;
        EXPECT_TRUE(unchanged()) << what;
        EXPECT_EQ(item(*d), c.stored) << what;
    }
}

TEST_F(OutOfFrameDialogTest, TheDialogOpensOnCancelAndTabsThroughTheCoversRowByRow) {
    OutOfFrameDialog f(*d, prompt, QStringLiteral("1.5"));
    show(f);
    ASSERT_EQ(QApplication::focusWidget(), f.controls().get("Command2"));
    std::vector<QWidget*> expected = {f.controls().get("Command2"), f.controls().get("cmd_ok"),
                                      check(f)};
    for (const char* b : kCoverBoxes) {
        expected.push_back(f.box(b, 0));
        expected.push_back(f.box(b, 1));
    }
    for (std::size_t k = 0; k + 1 < expected.size(); ++k) {
        ASSERT_EQ(QApplication::focusWidget(), expected[k]) << k;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), expected.back());
}

TEST_F(OutOfFrameDialogTest, CancelEscAndTheCloseButtonStoreNothing) {
    keep();
    for (Closing way : kClosings) {
        OutOfFrameDialog f(*d, prompt, QStringLiteral("1.5"));
        show(f);
        click(check(f));
        type(f.box("TxtPlusY側壁内側", 1), "4");
        click(button(f, "O自動", 2));
        type(f.box("TxtgDoJogenHM"), "5");
        closeWithout(f, f.controls().get("Command2"), way);
        EXPECT_TRUE(unchanged()) << int(way);
    }
}

// A negative addition, which would put the bars inside the clear cover, is
// refused in the words of its range, as the calculation and zuv-calc refuse
// it ("有効かぶり 底板下側 外側有効かぶりに加算(cm)\r負の値は無効です！" before).
TEST_F(OutOfFrameDialogTest, ANegativeCoverAdditionIsRefusedAndTheDialogStaysOpen) {
    keep();
    OutOfFrameDialog f(*d, prompt, QStringLiteral("1.5"));
    show(f);
    type(f.box("TxtPlusY底板下側", 1), "-0.5");
    click(f.controls().get("cmd_ok"));
    expectRefusedByItsRange(f, f.box("TxtPlusY底板下側", 1),
                            "枠外オプションの有効かぶり(cm) 底板下側 "
                            "外側有効かぶりに加算が小さすぎます（0～10000cm）！");
    // Any elevation is an elevation: a negative one is stored.
    type(f.box("TxtPlusY底板下側", 1), "0");
    type(f.box("TxtgDoJogenHM"), "-3.5");
    click(f.controls().get("cmd_ok"));
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(d->DousuiatsuJougen, -3.5);
}

TEST_F(OutOfFrameDialogTest, ACodeWithoutAButtonSelectsNoneAndIsKept) {
    d->JidouHaikinRule = 0;  // only a damaged file holds such codes
    d->DousuiatsuJougenSw = 4;
    keep();
    OutOfFrameDialog f(*d, prompt, QStringLiteral("1.5"));
    EXPECT_FALSE(button(f, "O自動", 1)->isChecked());
    EXPECT_FALSE(button(f, "O自動", 2)->isChecked());
    EXPECT_FALSE(button(f, "ODojogenSw", 0)->isChecked());
    EXPECT_FALSE(button(f, "ODojogenSw", 1)->isChecked());
    show(f);
    click(f.controls().get("cmd_ok"));
    EXPECT_TRUE(unchanged());
}

TEST_F(OutOfFrameDialogTest, EnteredAdditionsReachTheEffectiveDepths) {
    // The front wall is 50 cm thick with a 7 cm outer cover. With the
    // entered additions 3.0 and 5.0 cm on the outer face:
    //   outer layer (location 10)    d = 50 − (7 + 3.0)       = 40.0 cm
    //   crossing layer (location 12) d = 50 − (7 + 3.0) − 5.0 = 35.0 cm
    // (row 5, line Ⅱ: a cell the haunch does not reach), where the fixed
    // additions 1.0 and 2.0 would give 42.0 and 40.0 cm.
    ASSERT_EQ(d->HekiAtsu.Zenpeki, 0.5);
    ASSERT_EQ(d->Sunpou(SunpouIchi::KaburiSotoSokuheki), 0.07);
    OutOfFrameDialog f(*d, prompt, QStringLiteral("1.5"));
    show(f);
    click(check(f));
    type(f.box("TxtPlusY側壁外側", 0), "3");
    type(f.box("TxtPlusY側壁外側", 1), "5");
    click(f.controls().get("cmd_ok"));
    ASSERT_EQ(f.result(), QDialog::Accepted);
    calculate();
    EXPECT_NEAR(d->HaikinYuukouAtsu(5, 2, 10, 0), 40.0, 1e-9);
    EXPECT_NEAR(d->HaikinYuukouAtsu(5, 2, 12, 0), 35.0, 1e-9);
}

TEST_F(OutOfFrameDialogTest, ThePictureShowsEveryCaptionWhole) {
    OutOfFrameDialog f(*d, prompt, QStringLiteral("1.5"));
    show(f);
    grabAndCheck(f, "dialog_out_of_frame.png");
}

// On a screen narrower than the dialog (a 1366 x 768 laptop at a display
// scaling of 150 %; the window tests under QT_SCALE_FACTOR=1.5 have
// 533 x 533 pixels), the dialog stays on the screen, its title bar on it,
// and OK, Cancel and the controls at its right and bottom edges can be
// scrolled to. On a screen that holds it, all is in place.
TEST_F(OutOfFrameDialogTest, OnASmallScreenEveryControlIsWithinReach) {
    OutOfFrameDialog f(*d, prompt, QStringLiteral("1.5"));
    show(f);
    screen_check::expectOnTheScreen(f);
    for (QWidget* w : {f.controls().get("cmd_ok"), f.controls().get("Command2"),
                       f.controls().get("TxtPlusY底板上側", 1), f.controls().get("TxtgDoJogenHM")})
        screen_check::expectWithinReach(f, w);
    if (const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR"); !dir.isEmpty())
        f.grab().save(QString::fromUtf8(dir) + "/out_of_frame_small_screen.png");
}

}  // namespace
}  // namespace zuv::ui::dialogs::test
