// frm2007 "H19基準詳細" on the quay-wall sample (H19 edition): it shows the
// five values of the data model, stores exactly them on OK, stores nothing on
// Cancel, Esc or the close button, refuses an entered K2 of 0 or below, and
// the stored correction choice reaches the member-force report.
#include <QRadioButton>

#include "dialog_fixture.h"
#include "ui/dialogs/h19_detail_dialog.h"
#include "within_reach.h"

namespace zuv::ui::dialogs::test {
namespace {

using namespace data::codes;

class H19DialogTest : public DialogTest {
  protected:
    void SetUp() override {
        open("quay_wall.zuv");
        ASSERT_EQ(d->Kijun2007Sw, 1);  // the sample follows the H19 edition
    }
    QRadioButton* button(H19DetailDialog& f, const char* name, int index) {
        return f.controls().as<QRadioButton>(name, index);
    }
};

TEST_F(H19DialogTest, OpensOnTheStoredValues) {
    d->K2NyuuryokuSw = K2Kbn::Nyuuryoku;
    d->K2Ti = 0.875;  // more decimals than the pattern 0.00: shown in full
    d->ZenmenHakou = HakouKbn::H13Half;
    d->ZenmenHakouHirou = HakouKbn::HmaxThird;
    d->FutsuriaiHosei2007 = FutsuriaiHosei2007Kbn::HaTei;
    H19DetailDialog f(*d, prompt);
    EXPECT_EQ(f.windowTitle(), "H19基準詳細");
    EXPECT_TRUE(button(f, "OK2", 1)->isChecked());
    EXPECT_FALSE(button(f, "OK2", 0)->isChecked());
    EXPECT_EQ(f.box("txtK2")->text(), "0.875");
    EXPECT_TRUE(button(f, "OHD", 0)->isChecked());
    EXPECT_TRUE(button(f, "OHD_H", 1)->isChecked());
    EXPECT_TRUE(button(f, "OMHosei", 2)->isChecked());
    EXPECT_EQ(f.controls().as<QLabel>("Lbl", 5)->text(),
              "※以下の値も適宜設定してください\n　安全係数→(入力－安全係数)\n"
              "　f'ck(24/30)、ヤング係数Ec(25/28)→(設計条件－限界タブ)\n");
    // The long option keeps its text; only a line break is added.
    EXPECT_EQ(
        button(f, "OMHosei", 2)->text().remove('\n'),
        "施工時[浮遊時)、永続状態[静穏時]、波浪に関する変動状態[波の谷作用時]について補正する");
}

TEST_F(H19DialogTest, OkStoresExactlyTheFiveValues) {
    d->K2NyuuryokuSw = K2Kbn::Shiki;
    d->ZenmenHakou = HakouKbn::HmaxThird;
    d->ZenmenHakouHirou = HakouKbn::H13Half;
    d->FutsuriaiHosei2007 = FutsuriaiHosei2007Kbn::Seion;
    keep();
    H19DetailDialog f(*d, prompt);
    show(f);
    click(button(f, "OK2", 1));
    type(f.box("txtK2"), "1.05");
    EXPECT_EQ(f.box("txtK2")->text(), "1.05");
    click(button(f, "OHD", 0));
    click(button(f, "OHD_H", 1));
    click(button(f, "OMHosei", 0));
    // Nothing is stored before OK.
    EXPECT_TRUE(unchanged());
    click(f.controls().get("cmdOK"));
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(prompt.asked.empty());

    before->K2NyuuryokuSw = K2Kbn::Nyuuryoku;
    before->K2Ti = 1.05;
    before->ZenmenHakou = HakouKbn::H13Half;
    before->ZenmenHakouHirou = HakouKbn::HmaxThird;
    before->FutsuriaiHosei2007 = FutsuriaiHosei2007Kbn::Nashi;
    before->MiHozonFlag = 1;  // changed data: closing or a calculation asks to save
    EXPECT_TRUE(unchanged());
}

// A K2 of more decimals than the pattern 0.00 (the 2002 dialog takes K2 as
// typed) is shown in full and kept by OK without an edit; typed into the
// box, it keeps its digits too, as the 2002 dialog's box of the same K2 does
// (0.875 typed here was shown and stored 0.88).
TEST_F(H19DialogTest, OkWithoutEditsKeepsAK2OfMoreDecimalsThanShown) {
    d->K2Ti = 0.875;
    keep();
    {
        H19DetailDialog f(*d, prompt);
        show(f);
        EXPECT_EQ(f.box("txtK2")->text(), "0.875");
        click(f.controls().get("cmdOK"));
        ASSERT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(unchanged());  // nor marked as changed
    H19DetailDialog f(*d, prompt);
    show(f);
    type(f.box("txtK2"), "0.8755");
    EXPECT_EQ(f.box("txtK2")->text(), "0.8755");
    click(f.controls().get("cmdOK"));
    before->K2Ti = 0.8755;
    before->MiHozonFlag = 1;
    EXPECT_TRUE(unchanged());
}

TEST_F(H19DialogTest, OkWithoutChangeLeavesTheDataUnmarked) {
    d->K2Ti = 0.9;
    keep();
    H19DetailDialog f(*d, prompt);
    show(f);
    click(f.controls().get("cmdOK"));
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(unchanged());  // MiHozonFlag stays 0
}

TEST_F(H19DialogTest, CancelEscAndTheCloseButtonStoreNothing) {
    keep();
    for (Closing way : kClosings) {
        H19DetailDialog f(*d, prompt);
        show(f);
        click(f.controls().as<QRadioButton>("OK2", 1));
        type(f.box("txtK2"), "1.3");
        click(f.controls().as<QRadioButton>("OMHosei", 2));
        closeWithout(f, f.controls().get("cmdCancel"), way);
        EXPECT_TRUE(unchanged()) << int(way);
    }
    // The next opening shows the data model again, not what was typed.
    H19DetailDialog again(*d, prompt);
    EXPECT_EQ(again.box("txtK2")->text(), fixedText(d->K2Ti, 2));
}

// An entered K2 of 0 or below is refused in the words of its range, as the
// calculation and zuv-calc refuse it ("K2\r０以下の値は無効です！" before).
TEST_F(H19DialogTest, AnEnteredK2OfZeroOrBelowIsRefusedAndTheDialogStaysOpen) {
    keep();
    H19DetailDialog f(*d, prompt);
    show(f);
    click(f.controls().as<QRadioButton>("OK2", 1));
    for (const char* k2 : {"0", "-0.5"}) {
        prompt.asked.clear();
        type(f.box("txtK2"), k2);
        click(f.controls().get("cmdOK"));
        expectRefusedByItsRange(
            f, f.box("txtK2"),
            "H19基準詳細のひび割れ幅の算定式中のK2が小さすぎます（0より大きく10以下）！");
    }
    // A text that is no number is no K2 at all, under either option: it stays
    // as typed and is refused as such, never stored as 0.
    for (int option : {1, 0}) {
        click(f.controls().as<QRadioButton>("OK2", option));
        prompt.asked.clear();
        type(f.box("txtK2"), "abc");
        EXPECT_EQ(f.box("txtK2")->text(), "abc");
        click(f.controls().get("cmdOK"));
        expectRefused(f, f.box("txtK2"), "数値として読み取れない入力があります。\rK2：「abc」");
    }
    // With the formula chosen the entered value is not used: it is stored as read.
    type(f.box("txtK2"), "0");
    click(f.controls().get("cmdOK"));
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(d->K2Ti, 0.0);
}

TEST_F(H19DialogTest, ACodeWithoutAButtonSelectsNoneAndIsKept) {
    d->FutsuriaiHosei2007 = 7;  // only a damaged file holds such a code
    keep();
    H19DetailDialog f(*d, prompt);
    for (int k = 0; k <= 2; ++k)
        EXPECT_FALSE(f.controls().as<QRadioButton>("OMHosei", k)->isChecked());
    show(f);
    click(f.controls().get("cmdOK"));
    EXPECT_TRUE(unchanged());
}

TEST_F(H19DialogTest, TheCorrectionChoiceReachesTheMemberForceReport) {
    // Under the H19 edition code 0 omits the correction of the unbalanced
    // corner moments of the side walls from K3.pdt; codes 1 and 2 make it.
    const std::string heading = "側壁隅角部における不つり合い曲げモーメントの修正";
    for (int code : {FutsuriaiHosei2007Kbn::Nashi, FutsuriaiHosei2007Kbn::Seion}) {
        H19DetailDialog f(*d, prompt);
        show(f);
        click(f.controls().as<QRadioButton>("OMHosei", code));
        click(f.controls().get("cmdOK"));
        ASSERT_EQ(d->FutsuriaiHosei2007, code);
        calculate();
        const std::string k3 = report("K3.pdt");
        EXPECT_NE(k3.find("側壁総括"), std::string::npos);
        EXPECT_EQ(k3.find(heading) != std::string::npos, code != FutsuriaiHosei2007Kbn::Nashi)
            << code;
    }
}

TEST_F(H19DialogTest, ThePictureShowsEveryCaptionWhole) {
    H19DetailDialog f(*d, prompt);
    show(f);
    grabAndCheck(f, "dialog_h19.png");
}

// On a screen narrower than the dialog (a 1366 x 768 laptop at a display
// scaling of 150 %; the window tests under QT_SCALE_FACTOR=1.5 have
// 533 x 533 pixels), the dialog stays on the screen, its title bar on it,
// and OK, Cancel and the controls at its right and bottom edges can be
// scrolled to. On a screen that holds it, all is in place.
TEST_F(H19DialogTest, OnASmallScreenEveryControlIsWithinReach) {
    H19DetailDialog f(*d, prompt);
    show(f);
    screen_check::expectOnTheScreen(f);
    for (QWidget* w :
         {f.controls().get("cmdOK"), f.controls().get("cmdCancel"), f.controls().get("OMHosei", 2),
          f.controls().get("OMHosei", 0), f.controls().get("txtK2")})
        screen_check::expectWithinReach(f, w);
    if (const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR"); !dir.isEmpty())
        f.grab().save(QString::fromUtf8(dir) + "/h19_small_screen.png");
}

}  // namespace
}  // namespace zuv::ui::dialogs::test
