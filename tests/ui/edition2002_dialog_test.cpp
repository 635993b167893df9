// frm2002 "2002年制定詳細設定" on the breakwater sample (chloride-ion check
// on): the boxes and their patterns, OK storing exactly the dialog's values,
// Cancel storing nothing, the refused values with their messages, and a
// surface concentration that reaches the chloride check of the calculation.
#include <QMessageBox>
#include <QRadioButton>
#include <cmath>

#include "data/data_file.h"
#include "data/data_session.h"
#include "data/defaults.h"
#include "dialog_fixture.h"
#include "support/program_run.h"
#include "ui/dialogs/edition2002_dialog.h"
#include "ui/dialogs/h19_detail_dialog.h"
#include "ui/platform/qt_prompt.h"
#include "within_reach.h"

namespace zuv::ui::dialogs::test {
namespace {

using namespace data::codes;

class Edition2002DialogTest : public DialogTest {
  protected:
    void SetUp() override {
        open("breakwater.zuv");
        ASSERT_EQ(d->EnkabutsuKentouSw, EnkabutsuKbn::Ari);
    }
    static QRadioButton* k2Option(Edition2002Dialog& f, int k) {
        return f.controls().as<QRadioButton>("OK2", k);
    }
};

TEST_F(Edition2002DialogTest, NewDataOpensOnTheDefaults) {
    data::Set_DataDefault(*d);
    Edition2002Dialog f(*d, prompt);
    EXPECT_EQ(f.windowTitle(), "2002年制定詳細設定");
    EXPECT_EQ(f.box("txt_I", 0)->text(), "1.20");
    EXPECT_EQ(f.box("txt_I", 1)->text(), "1.30");
    const char* const c0[] = {"13.000", "0.000", "13.000", "0.000", "13.000", "0.000"};
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(f.box("txtC0", k)->text(), c0[k]) << k;
    EXPECT_EQ(f.box("txt_I", 3)->text(), "50.0");
    EXPECT_EQ(f.box("txt_I", 4)->text(), "0.10");
    EXPECT_EQ(f.box("txt_I", 5)->text(), "200.0");
    EXPECT_TRUE(k2Option(f, 0)->isChecked());
    EXPECT_EQ(f.box("txtK2")->text(), "0.90");
    // k1 and n sit in a frame that is never shown.
    show(f);
    EXPECT_FALSE(f.box("txt_W", 0)->isVisible());
    EXPECT_EQ(f.box("txt_W", 0)->text(), "1.00");
    EXPECT_EQ(f.box("txt_W", 1)->text(), "1");
}

// A number is rewritten in its box's pattern; a text that is no number
// (".5x", "abc") stays as typed for OK to refuse, never shown as 0, and an
// emptied box stays empty.
TEST_F(Edition2002DialogTest, LeavingABoxRewritesItInItsPatternButK2StaysAsTyped) {
    Edition2002Dialog f(*d, prompt);
    show(f);
    struct Case {
        const char* name;
        int index;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"txt_I", 0, "1.234", "1.234"}, {"txt_I", 1, "1", "1.00"},      {"txtC0", 2, "2", "2.000"},
        {"txt_I", 3, "75", "75.0"},     {"txt_I", 4, ".5x", ".5x"},     {"txt_I", 5, "abc", "abc"},
        {"txtC0", 5, "", ""},           {"txtC0", 4, "1e300", "1e300"},
    };
    for (const Case& c : cases) {
        type(f.box(c.name, c.index), c.typed);
        EXPECT_EQ(f.box(c.name, c.index)->text(), c.shown) << c.name << c.index;
    }
    type(f.box("txtK2"), " 1.2x");
    EXPECT_EQ(f.box("txtK2")->text(), " 1.2x");
}

TEST_F(Edition2002DialogTest, OkStoresExactlyTheDialogsValues) {
    // k1 and n come back in the patterns of their hidden boxes.
    d->Enka.K1 = 1.234;
    d->Enka.Dansuu = 1.6;
    d->K2NyuuryokuSw = K2Kbn::Shiki;
    keep();
    Edition2002Dialog f(*d, prompt);
    show(f);
    type(f.box("txt_I", 0), "1.5");
    type(f.box("txt_I", 1), "1.1");
    const char* const c0[] = {"10", "0", "6.5", "1.25", "0", "2"};
    for (int k = 0; k <= 5; ++k) type(f.box("txtC0", k), c0[k]);
    type(f.box("txt_I", 3), "100");
    type(f.box("txt_I", 4), "0.2");
    type(f.box("txt_I", 5), "150");
    click(k2Option(f, 1));
    type(f.box("txtK2"), "1.05");
    EXPECT_TRUE(unchanged());
    click(f.controls().get("cmdOK"));
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.asked.empty());

    data::EnkabutsuRec& e = before->Enka;
    e.K1 = 1.23;
    e.Dansuu = 2;
    e.Clim = 1.5;
    e.Gcl = 1.1;
    const double v[] = {10, 0, 6.5, 1.25, 0, 2};
    for (int k = 0; k <= 5; ++k) e.C0(k) = v[k];
    e.Nensuu = 100;
    e.Dk = 0.2;
    e.D0 = 150;
    before->K2NyuuryokuSw = K2Kbn::Nyuuryoku;
    before->K2Ti = 1.05;
    before->MiHozonFlag = 1;
    EXPECT_TRUE(unchanged());
}

// The K2 box keeps its text as typed, so a K2 of three decimals is stored
// as entered. Opened again for another value, this dialog or the H19 one
// (whose box has the pattern 0.00) must not put 0.88 in place of the 0.875
// the engineer entered (every crack width, proportional to K2, would come
// out 0.88 / 0.875 = 1.0057 times too large) unless the engineer types into
// the K2 box.
TEST_F(Edition2002DialogTest, AK2OfThreeDecimalsOutlivesAnOkOfEitherDialogThatLeftItAlone) {
    {
        Edition2002Dialog f(*d, prompt);
        show(f);
        click(k2Option(f, 1));
        type(f.box("txtK2"), "0.875");
        click(f.controls().get("cmdOK"));
        ASSERT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(d->K2Ti, 0.875);
    {
        Edition2002Dialog f(*d, prompt);
        show(f);
        EXPECT_EQ(f.box("txtK2")->text(), "0.875");
        grabAndCheck(f, "edition2002_k2_held.png");
        type(f.box("txtC0", 0), "12");
        click(f.controls().get("cmdOK"));
        ASSERT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(d->Enka.C0(0), 12.0);
    EXPECT_EQ(d->K2Ti, 0.875);
    {
        // Tabbing through the H19 box is no edit: it keeps the value.
        H19DetailDialog f(*d, prompt);
        show(f);
        f.box("txtK2")->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(f.box("txtK2"), Qt::Key_Tab);
        EXPECT_EQ(f.box("txtK2")->text(), "0.875");
        grabAndCheck(f, "h19_k2_held.png");
        f.controls().as<QRadioButton>("OHD", d->ZenmenHakou == 0 ? 1 : 0)->click();
        click(f.controls().get("cmdOK"));
        ASSERT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(d->K2Ti, 0.875);
    {
        // A K2 typed into the H19 box is taken in its pattern.
        H19DetailDialog f(*d, prompt);
        show(f);
        type(f.box("txtK2"), "0.88");
        click(f.controls().get("cmdOK"));
        ASSERT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(d->K2Ti, 0.88);
}

TEST_F(Edition2002DialogTest, ABoxOnlyPassedThroughKeepsTheValueHeld) {
    // A value saved with more decimals than its box's pattern is shown in
    // full and stays so when the engineer tabs through the box and presses
    // OK with Enter in it; a value the pattern only pads keeps its number. A
    // typed C0 is taken in the pattern, rounded half away from zero
    // (1.2346 -> 1.235, 2.0006 -> 2.001); a typed Clim, t or Dk, whose range
    // reaches below the pattern's last decimal, keeps every digit typed
    // (1.2346 was taken as 1.23, 100.04 as 100.0, 0.456 as 0.46).
    struct Case {
        const char* box;     // txt_I or txtC0
        int index;           // the box's index
        double held;         // the value saved in the data file
        const char* typed;   // typed into the box, or nullptr: only passed through
        const char* shown;   // the text as opened
        const char* passed;  // the text after leaving the box
        double stored;       // what OK stores
    };
    const Case cases[] = {
        {"txt_I", 0, 1.2345, nullptr, "1.2345", "1.2345", 1.2345},   // Clim
        {"txt_I", 0, 1.2345, "1.2346", "1.2345", "1.2346", 1.2346},  // Clim typed
        {"txt_I", 1, 1.3, nullptr, "1.30", "1.30", 1.3},             // γcl, only padded
        {"txtC0", 0, 1.2345, nullptr, "1.2345", "1.2345", 1.2345},   // C0 side wall outside
        {"txtC0", 0, 1.2346, "1.2346", "1.2346", "1.235", 1.235},    // C0 typed
        {"txtC0", 3, 2.0006, "2.0006", "2.0006", "2.001", 2.001},    // C0 slab top typed
        {"txtC0", 5, 4.5678, nullptr, "4.5678", "4.5678", 4.5678},   // C0 partition
        {"txt_I", 3, 50.25, nullptr, "50.25", "50.25", 50.25},       // t
        {"txt_I", 3, 50.25, "100.04", "50.25", "100.04", 100.04},    // t typed
        {"txt_I", 4, 0.125, nullptr, "0.125", "0.125", 0.125},       // Dk
        {"txt_I", 4, 0.125, "0.456", "0.125", "0.456", 0.456},       // Dk typed
        {"txt_I", 4, 0.125, "0.065", "0.125", "0.065", 0.065},       // Dk typed, 0.07 before
        {"txt_I", 5, 200.75, nullptr, "200.75", "200.75", 200.75},   // D0
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.box) + "(" + std::to_string(c.index) + ") " +
                                 (c.typed ? "typed " : "held ") + std::to_string(c.held);
        const std::string box = c.box;
        const auto item = [&](data::DesignData& m) -> double& {
            data::EnkabutsuRec& e = m.Enka;
            if (box == "txtC0") return e.C0(c.index);
            switch (c.index) {
                case 0: return e.Clim;
                case 1: return e.Gcl;
                case 3: return e.Nensuu;
                case 4: return e.Dk;
                default: return e.D0;
            }
        };
        // The value saved by the system's own writer and opened again.
        open("breakwater.zuv");
        item(*d) = c.held;
        d->DataFileName = work / "held.zuv";
        d->DataFileBase = work / "held";
        data::Write_DataFile(*d, {});
        d = zuv::test::openSample((work / "held.zuv").string(), work.path());
        ASSERT_EQ(item(*d), c.held) << what;
        keep();
        Edition2002Dialog f(*d, prompt);
        show(f);
        QLineEdit* b = f.box(c.box, c.index);
        EXPECT_EQ(b->text(), QString::fromUtf8(c.shown)) << what;
        typeOrPassThrough(b, c.typed);
        EXPECT_EQ(b->text(), QString::fromUtf8(c.passed)) << what;
        if (box == "txtC0" && c.index == 0 && !c.typed) grabAndCheck(f, "edition2002_c0_held.png");
        ASSERT_TRUE(okByEnterIn(f, b)) << what;
        // A value kept as held changes nothing, so the data stays as saved.
        item(*before) = c.stored;
        if (c.stored != c.held) before->MiHozonFlag = 1;
        EXPECT_TRUE(unchanged()) << what;
        EXPECT_EQ(item(*d), c.stored) << what;
    }
}

TEST_F(Edition2002DialogTest, CancelEscAndTheCloseButtonStoreNothing) {
    keep();
    for (Closing way : kClosings) {
        Edition2002Dialog f(*d, prompt);
        show(f);
        type(f.box("txt_I", 0), "2.5");
        type(f.box("txtC0", 3), "9");
        click(k2Option(f, 1));
        type(f.box("txtK2"), "1.1");
        closeWithout(f, f.controls().get("cmdCancel"), way);
        EXPECT_TRUE(unchanged()) << int(way);  // the K2 choice included
    }
}

// Every box refuses a number below the range of its item and one above it
// alike, in the words of the range, as the input checks before a
// calculation and zuv-calc refuse the value in a data file: the dialog
// stays open with the box as typed, and nothing is stored. Below their
// ranges Clim, t, Dk and D0 were refused in words that gave no range
// ("鋼材腐食発生限界濃度Climが不正です！"), γcl, C0 and K2 in words of their own
// ("安全係数γcl\r０以下の値は無効です！"); above them nothing was refused.
TEST_F(Edition2002DialogTest, EveryBoxRefusesANumberBelowOrAboveItsRangeInTheWordsOfTheRange) {
    struct Box {
        const char* name;
        int index;
        const char* caption;  // the box, as the dialog captions it
        const char* range;    // the range of its item
        const char* below;    // typed below the range, as the box shows it once left
        const char* above;    // and above it
    };
    const Box boxes[] = {
        {"txt_I", 0, "鋼材腐食発生限界濃度：Clim(kg/m3)", "0.00001～1000kg/m3", "0.00", "1000.01"},
        {"txt_I", 1, "鋼材位置における塩化物イオン濃度の設計値Cdのばらつきを考慮した安全係数：γcl",
         "0より大きく10以下", "0.00", "10.01"},
        {"txtC0", 0, "コンクリート表面における塩化物イオン濃度：C0(kg/m3) 側壁外面", "0～1000kg/m3",
         "-0.001", "1000.001"},
        {"txtC0", 1, "コンクリート表面における塩化物イオン濃度：C0(kg/m3) 側壁内面", "0～1000kg/m3",
         "-1.000", "2000.000"},
        {"txtC0", 2, "コンクリート表面における塩化物イオン濃度：C0(kg/m3) 底版下面", "0～1000kg/m3",
         "-0.001", "1000.001"},
        {"txtC0", 3, "コンクリート表面における塩化物イオン濃度：C0(kg/m3) 底版上面", "0～1000kg/m3",
         "-0.001", "1000.001"},
        {"txtC0", 4, "コンクリート表面における塩化物イオン濃度：C0(kg/m3) フーチング",
         "0～1000kg/m3", "-0.001", "1000.001"},
        {"txtC0", 5, "コンクリート表面における塩化物イオン濃度：C0(kg/m3) 隔壁", "0～1000kg/m3",
         "-0.001", "1000.001"},
        // An emptied box is 0.
        {"txt_I", 3, "設計耐用年数(一般に100年を上限とする)：ｔ(年)", "0.00001～1000年", "",
         "1000.1"},
        {"txt_I", 4, "コンクリートの塩化物イオンに対する拡散係数の特性値：Dk(cm2/年)",
         "0.00001～10000cm2/年", "-0.10", "10000.01"},
        // Below the range by less than the box's last decimal: kept as typed.
        {"txt_I", 5,
         "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数(cm2/年)：D0",
         "0.00001～10000cm2/年", "0.000009", "20000.0"},
        // The entered K2, chosen to be used.
        {"txtK2", kNoIndex, "ひび割れ幅の算定式中のK2", "0より大きく10以下", "0", "10.5"},
    };
    keep();
    for (const Box& b : boxes)
        for (const bool above : {false, true}) {
            const char* typed = above ? b.above : b.below;
            SCOPED_TRACE(std::string(b.caption) + " " + typed);
            Edition2002Dialog f(*d, prompt);
            show(f);
            click(k2Option(f, 1));
            QLineEdit* box = f.box(b.name, b.index);
            type(box, QString::fromUtf8(typed));
            EXPECT_EQ(box->text(), QString::fromUtf8(typed));
            prompt.asked.clear();
            click(f.controls().get("cmdOK"));
            expectRefusedByItsRange(f, box,
                                    std::string("2002年制定詳細設定の") + b.caption +
                                        (above ? "が大きすぎます（" : "が小さすぎます（") +
                                        b.range + "）！");
            EXPECT_EQ(box->text(), QString::fromUtf8(typed));
            EXPECT_EQ(box->selectedText(), box->text());
        }
}

// K2 counts only where the entered K2 is chosen: while K2 is worked out by
// the formula, an entered 0 is kept (as the calculation keeps it), while a
// negative one and one above the range are refused, as zuv-calc refuses
// them in a data file whatever is chosen.
TEST_F(Edition2002DialogTest, AK2NotChosenIsKeptAtZeroAndRefusedOutsideItsRangeOtherwise) {
    keep();
    struct Case {
        const char* typed;
        const char* words;  // nullptr: OK stores it
    };
    const Case cases[] = {
        {"-1", "2002年制定詳細設定のひび割れ幅の算定式中のK2が小さすぎます（0より大きく10以下）！"},
        {"12", "2002年制定詳細設定のひび割れ幅の算定式中のK2が大きすぎます（0より大きく10以下）！"},
        {"0", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Edition2002Dialog f(*d, prompt);
        show(f);
        click(k2Option(f, 0));
        prompt.asked.clear();
        type(f.box("txtK2"), QString::fromUtf8(c.typed));
        click(f.controls().get("cmdOK"));
        if (c.words) {
            expectRefusedByItsRange(f, f.box("txtK2"), c.words);
            continue;
        }
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_TRUE(prompt.asked.empty());
        EXPECT_EQ(d->K2Ti, 0.0);
        EXPECT_EQ(d->K2NyuuryokuSw, K2Kbn::Shiki);
    }
}

// The refusal of the dialog is the refusal of zuv-calc: the same value in a
// data file written by the program's writer stops zuv-calc with the same
// words (the dialog names itself for the K2, which zuv-calc names by the
// H19 dialog's box).
TEST_F(Edition2002DialogTest, TheDialogRefusesAValueInTheWordsZuvCalcRefusesItWith) {
    struct Case {
        const char* name;
        int index;
        const char* typed;
        double data::EnkabutsuRec::*item;
    };
    const Case cases[] = {{"txt_I", 4, "0.000001", &data::EnkabutsuRec::Dk},
                          {"txt_I", 1, "10.5", &data::EnkabutsuRec::Gcl}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        open("breakwater.zuv");
        std::string told;
        {
            Edition2002Dialog f(*d, prompt);
            show(f);
            type(f.box(c.name, c.index), QString::fromUtf8(c.typed));
            prompt.asked.clear();
            click(f.controls().get("cmdOK"));
            ASSERT_EQ(prompt.asked.size(), 1u);
            told = "! [" + prompt.asked[0].title + "] " + prompt.asked[0].text;
            // The dialog and the refusal as the engineer's message box shows it.
            grabAndCheck(
                f, (std::string("edition2002_refused_") + c.name + std::to_string(c.index) + ".png")
                       .c_str());
            if (const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR"); !dir.isEmpty()) {
                const auto shown = QtPrompt(QStringLiteral("Zuv"), &f).makeBox(prompt.asked[0]);
                show(*shown);
                shown->grab().save(QString::fromUtf8(dir) + "/edition2002_refusal_" + c.name +
                                   QString::number(c.index) + ".png");
            }
        }
        d->Enka.*c.item = std::stod(c.typed);
        d->DataFileName = work / "refused.zuv";
        d->DataFileBase = work / "refused";
        data::Write_DataFile(*d, {});
        const zuv::test::ProgramRun run = zuv::test::runCommand(
            zuv::test::zuvCalcProgram() + " --out " + zuv::test::quoted(work / "out") + " " +
            zuv::test::quoted(work / "refused.zuv") + " 2>&1 >/dev/null");
        EXPECT_EQ(run.status, 3) << run.output;
        std::string said = run.output.substr(0, run.output.find("\nzuv-calc:"));
        std::ranges::replace(said, '\n', '\r');
        EXPECT_EQ(said, told);
    }
}

TEST_F(Edition2002DialogTest, SurfaceConcentrationsReachTheChlorideCheck) {
    // The sample gives the side wall 13.0 outside and 4.5 inside. With C0 0
    // outside, the outer face is no longer verified; with γcl 1.5 the inner
    // face's design concentration is
    //   Cd = γcl·C0·(1 − erf(0.1·c / (2·√(Dd·t)))),  c in mm, Dd in cm2/year,
    // with C0 4.5 kg/m3 and t 50 years.
    ASSERT_EQ(d->Enka.C0(0), 13.0);
    ASSERT_EQ(d->Enka.C0(1), 4.5);
    Edition2002Dialog f(*d, prompt);
    show(f);
    type(f.box("txtC0", 0), "0");
    type(f.box("txt_I", 1), "1.5");
    click(f.controls().get("cmdOK"));
    ASSERT_EQ(f.result(), QDialog::Accepted);
    calculate();

    int inner = 0;
    for (int loc = 1; loc <= 32; ++loc)
        for (int p = 1; p <= 9; ++p)
            for (int l = 1; l <= 5; ++l) {
                const data::EnkaKekkaRec& e = d->EnkaKekka(p, l, loc, 0);
                if (loc % 2 == 0) {  // outer face
                    EXPECT_EQ(e.Cd, 0.0) << loc << " " << p << " " << l;
                    EXPECT_EQ(e.Hi, 0.0);
                } else if (e.Dd > 0.0) {
                    ++inner;
                    const double x = 0.1 * e.Kaburi / (2.0 * std::sqrt(e.Dd * 50.0));
                    EXPECT_NEAR(e.Cd, 1.5 * 4.5 * (1.0 - std::erf(x)), 2e-6) << loc;
                    EXPECT_GT(e.Cd, 0.0);
                }
            }
    EXPECT_GT(inner, 0);  // the inner face was checked
}

TEST_F(Edition2002DialogTest, ThePictureShowsEveryCaptionWhole) {
    Edition2002Dialog f(*d, prompt);
    show(f);
    grabAndCheck(f, "dialog_2002.png");
}

// On a screen narrower than the dialog (a 1366 x 768 laptop at a display
// scaling of 150 %; the window tests under QT_SCALE_FACTOR=1.5 have
// 533 x 533 pixels), the dialog stays on the screen, its title bar on it,
// and OK, Cancel and the controls at its right and bottom edges can be
// scrolled to. On a screen that holds it, all is in place.
TEST_F(Edition2002DialogTest, OnASmallScreenEveryControlIsWithinReach) {
    Edition2002Dialog f(*d, prompt);
    show(f);
    screen_check::expectOnTheScreen(f);
    for (QWidget* w : {f.controls().get("cmdOK"), f.controls().get("cmdCancel"),
                       f.controls().get("lblGuide", 6), f.controls().get("lblGuide", 12),
                       f.controls().get("txt_I", 5), f.controls().get("txtK2")})
        screen_check::expectWithinReach(f, w);
    if (const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR"); !dir.isEmpty())
        f.grab().save(QString::fromUtf8(dir) + "/edition2002_small_screen.png");
}

}  // namespace
}  // namespace zuv::ui::dialogs::test
