// Form3 "せん断補強筋": the footing record chosen by HokyouKinIndex, the
// diameter list of the bar series, the area shown at once (Aw of the limit-
// state method, As against the required Ab of the allowable-stress method),
// OK storing exactly the record, Cancel storing nothing, values that would
// not make reinforcement refused, and the record reaching the footing shear
// check of the next calculation.
#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <memory>

#include "dialog_fixture.h"
#include "platform/runtime_error.h"
#include "ui/dialogs/shear_reinforcement_dialog.h"

namespace zuv::ui::dialogs::test {
namespace {

using namespace data::codes;

class ShearDialogTest : public DialogTest {
  protected:
    // The limit-state quay wall, or the allowable-stress breakwater.
    void openLimitState() {
        open("quay_wall.zuv");
        ASSERT_EQ(d->SekkeiHouhou, SekkeiHouhouKbn::Genkai);
    }
    void openAllowableStress() {
        open("breakwater_h11.zuv");
        ASSERT_EQ(d->SekkeiHouhou, SekkeiHouhouKbn::Kyoyou);
    }
    static void choose(ShearReinforcementDialog& f, const char* item) {
        const int k = f.combo()->findText(QString::fromUtf8(item));
        ASSERT_GE(k, 0) << item;
        f.combo()->setCurrentIndex(k);
    }
    static QString caption(ShearReinforcementDialog& f, int index) {
        return f.controls().as<QLabel>("Lbl", index)->text();
    }
    // One entry the dialog refuses: `typed` in box Tせ(`box`) with `bar`
    // chosen, and the message that names the box.
    struct Refusal {
        int box;
        const char* typed;
        const char* message;
    };
    // Opens the dialog, chooses `bar`, types the entry and presses OK: the
    // dialog refuses it and stays open; returned for what the case does next.
    std::unique_ptr<ShearReinforcementDialog> refusedWith(const char* bar, const Refusal& r) {
        auto f = std::make_unique<ShearReinforcementDialog>(*d, prompt);
        show(*f);
        choose(*f, bar);
        prompt.asked.clear();
        type(f->box("Tせ", r.box), r.typed);
        click(f->controls().get("cmd_ok"));
        expectRefused(*f, f->box("Tせ", r.box), r.message);
        return f;
    }
};

TEST_F(ShearDialogTest, TheListHoldsTheDiametersOfTheSeriesAndNone) {
    openLimitState();
    ShearReinforcementDialog f(*d, prompt);
    ASSERT_EQ(f.combo()->count(), 13);  // JIS: 12 diameters and なし
    EXPECT_EQ(f.combo()->itemText(0), "6");
    EXPECT_EQ(f.combo()->itemText(2), "13");
    EXPECT_EQ(f.combo()->itemText(11), "41");
    EXPECT_EQ(f.combo()->itemText(d->TekkinKeiSuu), "なし");
    EXPECT_EQ(f.windowTitle(), "せん断補強筋");
    EXPECT_EQ(f.controls().get("Lbl", 144)->toolTip(), "補強筋を配置する間隔");
    EXPECT_EQ(f.controls().get("Lbl", 145)->toolTip(), "せん断補強鉄筋と部材軸とのなす角度");
}

TEST_F(ShearDialogTest, LimitStateShowsAwOfTheBarsAtOnce) {
    // D13: 126.7 mm2 a bar, two bars: Aw = 253.4 mm2; D16 (198.6): 397.2.
    openLimitState();
    d->HokyouKinIndex = 1;
    d->SendanHokyou(2) = {13, 200.0, 2.0, 45.0, 0.0, 0.0};
    ShearReinforcementDialog f(*d, prompt);
    show(f);
    EXPECT_EQ(caption(f, 146), "補強筋の本数");
    EXPECT_EQ(caption(f, 1), "Aw(mm2)");
    EXPECT_EQ(f.combo()->currentText(), "13");
    EXPECT_EQ(f.box("Tせ", 0)->text(), "200");
    EXPECT_EQ(f.box("Tせ", 1)->text(), "45");
    EXPECT_EQ(f.box("Tせ", 2)->text(), "2");
    EXPECT_EQ(f.areaLabel()->text(), "253.4");
    choose(f, "16");
    EXPECT_EQ(f.areaLabel()->text(), "397.2");
    type(f.box("Tせ", 2), "3");
    EXPECT_EQ(f.box("Tせ", 2)->text(), "3.00");
    EXPECT_EQ(f.areaLabel()->text(), "595.8");  // 3 × 198.6
    type(f.box("Tせ", 2), "0.0005");            // below 0.001 bars: no area
    EXPECT_EQ(f.areaLabel()->text(), "0");
    type(f.box("Tせ", 2), "2");
    choose(f, "なし");
    EXPECT_EQ(f.areaLabel()->text(), "0");
}

TEST_F(ShearDialogTest, AStoredDiameterTheSeriesLacksSelectsTheNextLargerOne) {
    openLimitState();
    struct Case {
        int16_t stored;
        const char* selected;
        int16_t kept;  // what OK stores
    };
    const Case cases[] = {
        {0, "なし", 0}, {-1, "なし", 0}, {14, "16", 16}, {16, "16", 16}, {45, "41", 41}};
    for (const Case& c : cases) {
        d->SendanHokyou(1).Kei = c.stored;
        ShearReinforcementDialog f(*d, prompt);
        EXPECT_EQ(f.combo()->currentText(), QString::fromUtf8(c.selected)) << c.stored;
        show(f);
        click(f.controls().get("cmd_ok"));
        ASSERT_EQ(f.result(), QDialog::Accepted) << c.stored;
        EXPECT_EQ(d->SendanHokyou(1).Kei, c.kept) << c.stored;
    }
}

TEST_F(ShearDialogTest, LimitStateOkStoresExactlyTheRecord) {
    openLimitState();
    d->HokyouKinIndex = 0;
    keep();
    ShearReinforcementDialog f(*d, prompt);
    show(f);
    choose(f, "19");
    type(f.box("Tせ", 0), "150.4");
    EXPECT_EQ(f.box("Tせ", 0)->text(), "150");
    type(f.box("Tせ", 1), "60");
    type(f.box("Tせ", 2), "4");
    EXPECT_TRUE(unchanged());
    click(f.controls().get("cmd_ok"));
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.asked.empty());
    data::SendanHokyouRec& h = before->SendanHokyou(1);
    h.Kei = 19;
    h.Kankaku = 150;
    h.Kakudo = 60;
    h.Honsuu = 4;
    // Nothing else: the bar editor that opened the dialog marks its edits.
    EXPECT_TRUE(unchanged());
}

TEST_F(ShearDialogTest, ABoxOnlyPassedThroughKeepsTheValueHeld) {
    // A spacing, an angle or a count held with more decimals than the box's
    // pattern ("0", "0", "0.00") is shown in full and stays so when the
    // engineer tabs through the box, and then presses OK with Enter in it; a
    // value the pattern only pads keeps its number; a typed value is taken
    // in the pattern, rounded half away from zero (212.5 → 213, 2.125 → 2.13).
    openLimitState();
    d->HokyouKinIndex = 1;
    struct Case {
        int box;             // Tせ(box): 0 spacing, 1 angle, 2 count
        double held;         // the value of the record as opened
        const char* typed;   // typed into the box, or nullptr: only passed through
        const char* shown;   // the text as opened
        const char* passed;  // the text after leaving the box
        double stored;       // what OK stores
    };
    const Case cases[] = {
        {0, 212.5, nullptr, "212.5", "212.5", 212.5}, {0, 212.4, nullptr, "212.4", "212.4", 212.4},
        {0, 200.0, nullptr, "200", "200", 200.0},     {0, 212.5, "212.5", "212.5", "213", 213.0},
        {1, 37.5, nullptr, "37.5", "37.5", 37.5},     {1, 45.0, nullptr, "45", "45", 45.0},
        {1, 37.5, "37.5", "37.5", "38", 38.0},        {2, 2.125, nullptr, "2.125", "2.125", 2.125},
        {2, 2.5, nullptr, "2.5", "2.50", 2.5},        {2, 2.0, nullptr, "2", "2.00", 2.0},
        {2, 2.125, "2.125", "2.125", "2.13", 2.13},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::to_string(c.box) + " " + (c.typed ? "typed " : "held ") + std::to_string(c.held);
        d->SendanHokyou(2) = {13, 200.0, 2.0, 45.0, 0.0, 0.0};
        data::SendanHokyouRec& h = d->SendanHokyou(2);
        (c.box == 0 ? h.Kankaku : c.box == 1 ? h.Kakudo : h.Honsuu) = c.held;
        keep();
        ShearReinforcementDialog f(*d, prompt);
        show(f);
        QLineEdit* b = f.box("Tせ", c.box);
        EXPECT_EQ(b->text(), QString::fromUtf8(c.shown)) << what;
        typeOrPassThrough(b, c.typed);
        EXPECT_EQ(b->text(), QString::fromUtf8(c.passed)) << what;
        if (c.box == 0 && !c.typed && c.held == 212.5)
            grabAndCheck(f, "dialog_shear_held_spacing.png");
        ASSERT_TRUE(okByEnterIn(f, b)) << what;
        (c.box == 0   ? before->SendanHokyou(2).Kankaku
         : c.box == 1 ? before->SendanHokyou(2).Kakudo
                      : before->SendanHokyou(2).Honsuu) = c.stored;
        EXPECT_TRUE(unchanged()) << what;
    }
}

TEST_F(ShearDialogTest, AnAllowableStressSpacingOnlyPassedThroughKeepsTheValueHeld) {
    // D13 (126.7 mm2) at the held 212.5 mm: As = 1000 / 212.5 × 126.7 =
    // 596.24 mm2 per metre, shown as 596 and stored as 5.96 cm2, both
    // before and after the spacing box is passed through.
    openAllowableStress();
    d->HokyouKinIndex = 1;
    d->SendanHokyou(2) = {13, 212.5, 2.0, 45.0, 0.0, 0.0};
    keep();
    ShearReinforcementDialog f(*d, prompt);
    show(f);
    EXPECT_EQ(f.box("Tせ", 2)->text(), "596");
    f.box("Tせ", 0)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(f.box("Tせ", 0), Qt::Key_Tab);
    EXPECT_EQ(f.box("Tせ", 0)->text(), "212.5");
    EXPECT_EQ(f.box("Tせ", 2)->text(), "596");
    click(f.controls().get("cmd_ok"));
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(d->SendanHokyou(2).Kankaku, 212.5);
    EXPECT_EQ(d->SendanHokyou(2).Tekkinryou, 5.96);
}

TEST_F(ShearDialogTest, AllowableStressComputesAsAndComparesItWithTheRequiredArea) {
    // D16 (198.6 mm2) at 200 mm: As = 1000 / 200 × 198.6 = 993 mm2 per metre.
    openAllowableStress();
    d->HokyouKinIndex = 1;
    d->SendanHokyou(2) = {16, 200.0, 2.0, 45.0, 0.0, 0.0};
    struct Case {
        double ab1, ab2;  // required areas of the two check points (cm2)
        const char* shown;
        bool red;
    };
    const Case cases[] = {
        {9.93, 2.0, "993", true},   // Ab = As
        {1.0, 9.94, "994", true},   // the larger check point counts
        {9.92, 0.0, "992", false},  // Ab < As
        {0.0, 0.0, "0", false},     // no required area: never red
    };
    for (const Case& c : cases) {
        d->FootingSendan(1, 2, 1).HitsuyouAb = c.ab1;
        d->FootingSendan(2, 2, 1).HitsuyouAb = c.ab2;
        ShearReinforcementDialog f(*d, prompt);
        show(f);
        EXPECT_EQ(caption(f, 146), "鉄筋量As(mm2)");
        EXPECT_EQ(caption(f, 1), "必要鉄筋量Ab(mm2)");
        EXPECT_EQ(f.areaLabel()->text(), c.shown);
        EXPECT_EQ(f.box("Tせ", 2)->text(), "993");
        const QColor text = f.box("Tせ", 2)->palette().color(QPalette::Text);
        EXPECT_EQ(text == QColor(255, 0, 0), c.red) << c.shown;
    }
}

TEST_F(ShearDialogTest, AllowableStressReplacesATypedAreaAndStoresItInSquareCentimetres) {
    openAllowableStress();
    d->HokyouKinIndex = 1;
    d->SendanHokyou(2) = {16, 200.0, 2.0, 45.0, 0.0, 0.0};
    keep();
    ShearReinforcementDialog f(*d, prompt);
    show(f);
    f.box("Tせ", 2)->setFocus();
    QTest::keyClicks(f.box("Tせ", 2), "5");
    EXPECT_EQ(f.box("Tせ", 2)->text(), "993");
    type(f.box("Tせ", 0), "250");  // 1000 / 250 × 198.6 = 794.4 → 794
    EXPECT_EQ(f.box("Tせ", 2)->text(), "794");
    click(f.controls().get("cmd_ok"));
    ASSERT_EQ(f.result(), QDialog::Accepted);
    before->SendanHokyou(2).Kankaku = 250;
    before->SendanHokyou(2).Tekkinryou = 7.94;  // Honsuu keeps its value
    EXPECT_TRUE(unchanged());
}

TEST_F(ShearDialogTest, AnAllowableStressAreaIsStoredAsTheNumberADataFileHolds) {
    // D16 (198.6 mm2) at 130 mm: As = 1000 / 130 × 198.6 = 1527.7 → 1528 mm2,
    // stored as 15.28 cm2: the decimal number the saved data file gives
    // back, not 1528 × 0.01 (a hair above it), so that a corrected
    // arrangement in the window checks the area zuv-calc reads.
    openAllowableStress();
    d->HokyouKinIndex = 1;
    d->SendanHokyou(2) = {16, 200.0, 2.0, 45.0, 0.0, 0.0};
    ShearReinforcementDialog f(*d, prompt);
    show(f);
    type(f.box("Tせ", 0), "130");
    EXPECT_EQ(f.box("Tせ", 2)->text(), "1528");
    click(f.controls().get("cmd_ok"));
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(d->SendanHokyou(2).Tekkinryou, 15.28);
}

TEST_F(ShearDialogTest, CancelEscAndTheCloseButtonStoreNothing) {
    openLimitState();
    keep();
    for (Closing way : kClosings) {
        ShearReinforcementDialog f(*d, prompt);
        show(f);
        choose(f, "22");
        type(f.box("Tせ", 0), "100");
        type(f.box("Tせ", 2), "6");
        closeWithout(f, f.controls().get("Command2"), way);
        EXPECT_TRUE(unchanged()) << int(way);
    }
}

TEST_F(ShearDialogTest, ABarNeedsASpacingAnAngleAndBarsThatMakeItReinforcement) {
    openLimitState();
    const Refusal cases[] = {
        {0, "0", "間隔S(mm)\r０以下の値は無効です！"},
        {0, "-100", "間隔S(mm)\r０以下の値は無効です！"},
        {1, "0", "角度α\r0を超え90以下の値を入力してください！"},
        {1, "95", "角度α\r0を超え90以下の値を入力してください！"},
        {2, "0", "補強筋の本数\r０以下の値は無効です！"},
    };
    keep();
    for (const Refusal& c : cases) {
        const auto f = refusedWith("13", c);
        // Without a bar the numbers are not used and are stored as read.
        choose(*f, "なし");
        click(f->controls().get("cmd_ok"));
        EXPECT_EQ(f->result(), QDialog::Accepted) << c.typed;
        EXPECT_EQ(d->SendanHokyou(1).Kei, 0);
        *d = *before;
    }
    // An angle of 90 degrees (stirrups) is reinforcement.
    ShearReinforcementDialog f(*d, prompt);
    show(f);
    type(f.box("Tせ", 1), "90");
    click(f.controls().get("cmd_ok"));
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

// The limit-state capacity of the stirrups grows with their count: a count
// of 1E+300 (which the box took) overflowed the shear capacity of K4.pdt.
// More than 1000 bars in one set (some 166 of the thinnest, 6 mm, stand side
// by side in a metre) is refused, with a bar or without one (the count is
// stored either way, and a data file cannot hold it); 1000 is taken.
TEST_F(ShearDialogTest, ACountBeyondAnyStirrupSetIsRefused) {
    openLimitState();
    d->HokyouKinIndex = 0;
    keep();
    for (const char* bar : {"13", "なし"}) {
        SCOPED_TRACE(bar);
        for (const char* typed : {"1001", "1E+300"})
            refusedWith(bar, {2, typed, "補強筋の本数\r1000以下の値を入力してください！"});
        ShearReinforcementDialog f(*d, prompt);
        show(f);
        choose(f, bar);
        type(f.box("Tせ", 2), "1000");
        click(f.controls().get("cmd_ok"));
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(d->SendanHokyou(1).Honsuu, 1000.0);
        *d = *before;
    }
}

// In the allowable-stress method the spacing and the angle decide the area
// the footing requires, Ab = s·Ss / (σsa·j·d·(cos α + sin α)), with bars or
// without: a spacing of 0 (or an angle whose cos α + sin α is not positive)
// would require none, and a footing whose shear stress exceeds τa would pass
// without any reinforcement. They are refused with "なし" too.
TEST_F(ShearDialogTest, WithoutABarTheAllowableStressSpacingAndAngleStillDecideTheRequiredArea) {
    openAllowableStress();
    const Refusal cases[] = {
        {0, "0", "間隔S(mm)\r０以下の値は無効です！"},
        {0, "-100", "間隔S(mm)\r０以下の値は無効です！"},
        {1, "0", "角度α\r0を超え90以下の値を入力してください！"},
        {1, "180", "角度α\r0を超え90以下の値を入力してください！"},
    };
    d->HokyouKinIndex = 1;
    keep();
    for (const Refusal& c : cases) refusedWith("なし", c);
    // Without a bar, at a spacing: no reinforcement provided.
    ShearReinforcementDialog f(*d, prompt);
    show(f);
    choose(f, "なし");
    click(f.controls().get("cmd_ok"));
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(d->SendanHokyou(2).Kei, 0);
    EXPECT_DOUBLE_EQ(d->SendanHokyou(2).Tekkinryou, 0.0);
}

TEST_F(ShearDialogTest, ARecordOtherThanTheTwoFootingsIsAnError) {
    openLimitState();
    for (int16_t k : {-1, 2}) {
        d->HokyouKinIndex = k;
        EXPECT_THROW(ShearReinforcementDialog(*d, prompt), RuntimeError) << k;
    }
}

TEST_F(ShearDialogTest, TheRecordReachesTheAllowableStressShearCheck) {
    // The landward footing of the allowable-stress breakwater needs shear
    // reinforcement at its lower face. With D16 at 250 mm and α = 90°:
    //   provided As = 198.6 × 0.01 × 1000 / 250 = 7.944 → 7.94 cm2/m,
    //   required Aw = s·Ss / (σsa·j·d·(cos α + sin α)) (mm2 per set), with
    //   the shear Ss left to the bars, the lever-arm ratio j and the
    //   effective depth d of the check section.
    openAllowableStress();
    d->HokyouKinIndex = 1;
    ShearReinforcementDialog f(*d, prompt);
    show(f);
    choose(f, "16");
    type(f.box("Tせ", 0), "250");
    type(f.box("Tせ", 1), "90");
    click(f.controls().get("cmd_ok"));
    ASSERT_EQ(f.result(), QDialog::Accepted);
    calculate();

    const data::SendanHokyouRec& h = d->SendanHokyou(2);
    EXPECT_NEAR(h.Tekkinryou, 7.94, 1e-9);
    const data::FootingSendanRec& e = d->FootingSendan(2, 2, 1);  // lower face
    ASSERT_GT(e.Ss, 0.0);
    const double j = d->HaikinSigma(4, 2, 0, 0);
    const double depth = d->HaikinYuukouAtsu(4, 2, 0, 0) * 10.0;  // mm
    const double sigmaSa = d->KihonJouken.KyoyouOuryoku(KyoyouOuryokuIchi::SigmaSa);
    const double aw = 250.0 * e.Ss * 1000.0 / (sigmaSa * j * depth * 1.0);
    EXPECT_NEAR(e.HitsuyouAb, std::round(aw) * 0.01, 0.011);

    // The report's table of the shear reinforcement shows the bar, the
    // spacing, the angle and both areas.
    const std::string k4 = report("K4.pdt");
    const std::size_t at = k4.find("08  D16");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(k4.find("09   250", at), std::string::npos);
    EXPECT_NE(k4.find("03   90", at), std::string::npos);
    EXPECT_NE(k4.find("05    7.94", at), std::string::npos);
}

// The required area of one set of stirrups, Aw = s·Ss / (σsa·j·d·(cos α +
// sin α)), grows with the spacing s and falls with cos α + sin α, while the
// area provided per metre, bar area × 1000 / s, falls with s. After a
// calculation the dialog's Ab must be what the calculation requires for the
// spacing and the angle entered, not for those stored: otherwise a wider
// spacing shows the provided area beyond a required area that has in truth
// grown past it. Each case is checked against the calculation run again
// with the record the dialog stored.
TEST_F(ShearDialogTest, AllowableStressRequiredAreaFollowsTheSpacingAndAngleEntered) {
    openAllowableStress();
    calculate();
    d->HokyouKinIndex = 1;  // the landward footing, whose shear needs stirrups
    const data::SendanHokyouRec stored = d->SendanHokyou(2);
    const double abStored =
        std::max(d->FootingSendan(1, 2, 1).HitsuyouAb, d->FootingSendan(2, 2, 1).HitsuyouAb);
    ASSERT_GT(abStored, 0.0);
    ASSERT_GT(stored.Kei, 0);
    struct Case {
        double spacing, angle;
        bool red;  // Ab ≥ As at the entered spacing
    };
    // D13 (126.7 mm2) at 200 mm provides 634 mm2 per metre beyond the
    // required area; at 300 mm it provides 422 mm2, while the requirement
    // grows by 300/200; at 100 mm it provides 1267 mm2 for half the
    // requirement; a right angle (cos + sin = 1 instead of 1.414) needs 1.41
    // times the area of 45°.
    const Case cases[] = {{300.0, 45.0, true}, {100.0, 45.0, false}, {200.0, 90.0, false}};
    ASSERT_EQ(stored.Kankaku, 200.0);
    ASSERT_EQ(stored.Kakudo, 45.0);
    for (const Case& c : cases) {
        d->SendanHokyou(2) = stored;
        calculate();
        ShearReinforcementDialog f(*d, prompt);
        show(f);
        choose(f, "13");
        type(f.box("Tせ", 0), QString::number(c.spacing));
        type(f.box("Tせ", 1), QString::number(c.angle));
        const double shown = f.areaLabel()->text().toDouble();  // mm2
        const double provided = f.box("Tせ", 2)->text().toDouble();
        EXPECT_NEAR(provided, std::round(126.7 * 1000.0 / c.spacing), 1e-9) << c.spacing;
        const QColor text = f.box("Tせ", 2)->palette().color(QPalette::Text);
        EXPECT_EQ(text == QColor(255, 0, 0), c.red) << c.spacing << " " << c.angle;
        if (c.red) grabAndCheck(f, "dialog_shear_wider_spacing.png");
        click(f.controls().get("cmd_ok"));
        ASSERT_EQ(f.result(), QDialog::Accepted);
        // What the footing cells of the bar editor compare now.
        const double keptAb =
            std::max(d->FootingSendan(1, 2, 1).HitsuyouAb, d->FootingSendan(2, 2, 1).HitsuyouAb);
        EXPECT_NEAR(keptAb * 100.0, shown, 1e-6);
        // The calculation with the record stored requires what was shown
        // (both rounded to 1 mm2; the shown one scales the rounded area).
        calculate();
        const double required =
            std::max(d->FootingSendan(1, 2, 1).HitsuyouAb, d->FootingSendan(2, 2, 1).HitsuyouAb);
        EXPECT_NEAR(required * 100.0, shown, 1.0) << c.spacing << " " << c.angle;
        EXPECT_EQ(required * 100.0 >= provided, c.red) << c.spacing << " " << c.angle;
    }
}

// A spacing typed beyond any the required area can be scaled to (a 1 with
// 308 zeros, s·Ss/(σsa·j·d·(cos α + sin α)) then exceeds the largest double)
// has no area to show: the error is told while typing, the dialog stays
// open showing no area, and a spacing typed over it shows the required area again, at the
// stored spacing and angle the area the calculation stored. The error used
// to leave the box's handler into the event loop and end the program.
TEST_F(ShearDialogTest, ASpacingBeyondAnyAreaIsToldAndTheDialogGoesOn) {
    openAllowableStress();
    calculate();
    d->HokyouKinIndex = 1;
    const data::SendanHokyouRec stored = d->SendanHokyou(2);
    ASSERT_EQ(stored.Kankaku, 200.0);
    ASSERT_EQ(stored.Kakudo, 45.0);
    const double abStored =
        std::max(d->FootingSendan(1, 2, 1).HitsuyouAb, d->FootingSendan(2, 2, 1).HitsuyouAb);
    ASSERT_GT(abStored, 0.0);
    ShearReinforcementDialog f(*d, prompt);
    show(f);
    prompt.asked.clear();
    type(f.box("Tせ", 0), QString("1") + QString(308, '0'));
    ASSERT_FALSE(prompt.asked.empty());
    EXPECT_EQ(prompt.asked.back().icon, PromptIcon::Critical);
    EXPECT_EQ(prompt.asked.back().title, "せん断補強筋");
    EXPECT_EQ(prompt.asked.back().text, "オーバーフローしました: 有限でない数値です");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.areaLabel()->text(), QString());
    grabAndCheck(f, "dialog_shear_spacing_beyond_any_area.png");

    type(f.box("Tせ", 0), "200");
    EXPECT_EQ(f.areaLabel()->text().toDouble(), std::round(abStored * 100.0));
    click(f.controls().get("cmd_ok"));
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(ShearDialogTest, ThePicturesShowEveryCaptionWhole) {
    openLimitState();
    d->SendanHokyou(1) = {13, 200.0, 2.0, 45.0, 0.0, 0.0};
    ShearReinforcementDialog ls(*d, prompt);
    show(ls);
    grabAndCheck(ls, "dialog_shear_limit_state.png");
    d->SekkeiHouhou = SekkeiHouhouKbn::Kyoyou;
    d->FootingSendan(1, 1, 1).HitsuyouAb = 9.0;  // 900 mm2 required, 634 provided: red
    ShearReinforcementDialog as(*d, prompt);
    show(as);
    grabAndCheck(as, "dialog_shear_allowable_stress.png");
}

}  // namespace
}  // namespace zuv::ui::dialogs::test
