// Form2 "上載荷重詳細" on the quay-wall sample: rooms beyond the room count
// of the main window hidden, a breakwater's boxes locked, OK storing exactly
// the dialog's values (the footing positions numbered from the seaward tip),
// Cancel storing nothing, negative surcharges refused, and the surcharges
// reaching the bottom-slab loads of the next calculation.
#include <QLabel>

#include "data/room_layout.h"
#include "dialog_fixture.h"
#include "ui/dialogs/surcharge_dialog.h"

namespace zuv::ui::dialogs::test {
namespace {

using namespace data::codes;
namespace FC = data::FootingSekisaiCase;

class SurchargeDialogTest : public DialogTest {
  protected:
    void SetUp() override { open("quay_wall.zuv"); }
    SurchargeWindowState quay{QStringLiteral("4"), true};
};

TEST(SurchargeRooms, TheRoomCountComesFromTheTextOfTheList) {
    struct Case {
        const char* text;
        int rooms;
    };
    // Only a room count from 1 to 8 hides rooms; any other text shows all.
    const Case cases[] = {{"1", 1}, {"3", 3}, {"8", 8},   {"", 8},   {"abc", 8},
                          {"0", 8}, {"9", 8}, {"2.5", 8}, {"-3", 8}, {" 5", 5}};
    for (const Case& c : cases)
        EXPECT_EQ(SurchargeDialog::shownRooms(QString::fromUtf8(c.text)), c.rooms) << c.text;
}

TEST_F(SurchargeDialogTest, RoomsBeyondTheCountAreHiddenAndKeepTheirValues) {
    for (int i = 0; i <= 7; ++i) {
        d->JousaiTeibanJoji(i) = 1.0 + i;
        d->JousaiTeibanJishin(i) = 10.0 + i + 0.12345;  // more decimals than the boxes show
    }
    keep();
    SurchargeDialog f(*d, prompt, {QStringLiteral("3"), true});
    show(f);
    for (int i = 0; i <= 7; ++i) {
        const bool shown = i < 3;
        EXPECT_EQ(f.controls().get("Lbl", i + 4)->isVisible(), shown) << i;
        EXPECT_EQ(f.box("TxtTJ", i)->isVisible(), shown) << i;
        EXPECT_EQ(f.box("TxtTJ", i + 8)->isVisible(), shown) << i;
    }
    EXPECT_EQ(f.controls().as<QLabel>("Lbl", 6)->text(), "C室");
    // A value held with more decimals than the pattern "0.000" is shown in
    // full and, never typed into, stored as held: hidden rooms included.
    EXPECT_EQ(f.box("TxtTJ", 13)->text(), "15.12345");
    EXPECT_EQ(f.box("TxtTJ", 9)->text(), "11.12345");
    click(f.controls().get("cmd_ok"));
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(unchanged());  // nothing changed: the data stays as saved
}

TEST_F(SurchargeDialogTest, ABreakwaterTakesOnlyTheEarthquakeSurchargesOfTheSideWalls) {
    d->JousaiSokuhekiJoji(0) = 5.0;
    d->JousaiTeibanJoji(0) = 2.5;
    d->FootingSekisai(FootingIchi::UmiSaki, FC::FootingJoji, 0) = 3.0;
    keep();
    SurchargeDialog f(*d, prompt, {QStringLiteral("4"), false});
    show(f);
    EXPECT_FALSE(f.box("TxtSJ", 0)->isEnabled());
    EXPECT_FALSE(f.box("TxtSJ", 1)->isEnabled());
    EXPECT_TRUE(f.box("TxtSJ", 2)->isEnabled());
    EXPECT_TRUE(f.box("TxtSJ", 3)->isEnabled());
    EXPECT_FALSE(f.box("TxtTJ", 0)->isEnabled());
    EXPECT_FALSE(f.box("TxtFJ", 0)->isEnabled());
    // The locked boxes still show their values; the focus starts on the
    // first box that takes input.
    EXPECT_EQ(f.box("TxtSJ", 0)->text(), "5.000");
    EXPECT_EQ(f.box("TxtFJ", 0)->text(), "3.000");
    EXPECT_EQ(f.focusWidget(), f.box("TxtSJ", 2));
    type(f.box("TxtSJ", 2), "12");
    type(f.box("TxtSJ", 3), "7.5");
    click(f.controls().get("cmd_ok"));
    ASSERT_EQ(f.result(), QDialog::Accepted);
    before->JousaiSokuhekiJishin(0) = 12.0;
    before->JousaiSokuhekiJishin(1) = 7.5;
    before->MiHozonFlag = 1;
    EXPECT_TRUE(unchanged());
}

TEST_F(SurchargeDialogTest, OkStoresEveryBoxInItsItemWithThePositionsFromTheSeawardTip) {
    keep();
    SurchargeDialog f(*d, prompt, quay);
    show(f);
    EXPECT_EQ(f.focusWidget(), f.box("TxtSJ", 0));
    // The footing columns from left to right: positions 1 to 4.
    const char* const heads[] = {"海側先端", "海側付根", "陸側付根", "陸側先端"};
    const int headLabels[] = {44, 43, 42, 40};
    for (int k = 0; k < 4; ++k) {
        auto* head = f.controls().as<QLabel>("Lbl", headLabels[k]);
        EXPECT_EQ(head->text(), heads[k]);
        EXPECT_LT(std::abs(head->x() - f.box("TxtFJ", k)->x()), 5) << k;
        if (k > 0) { EXPECT_GT(f.box("TxtFJ", k)->x(), f.box("TxtFJ", k - 1)->x()); }
    }
    type(f.box("TxtSJ", 0), "1");
    type(f.box("TxtSJ", 1), "2");
    type(f.box("TxtSJ", 2), "3");
    type(f.box("TxtSJ", 3), "4");
    type(f.box("TxtTJ", 0), "5.5");
    type(f.box("TxtTJ", 11), "6.25");  // room D, earthquake
    for (int k = 0; k <= 7; ++k)
        type(f.box("TxtFJ", k), QString::number(11 + k + (k >= 4 ? 6 : 0)));
    type(f.box("TxtTJ", 1), "");  // an empty box stays empty (nothing entered) and stores 0
    EXPECT_EQ(f.box("TxtTJ", 1)->text(), "");
    EXPECT_TRUE(unchanged());
    click(f.controls().get("cmd_ok"));
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.asked.empty());

    before->JousaiSokuhekiJoji(0) = 1;
    before->JousaiSokuhekiJoji(1) = 2;
    before->JousaiSokuhekiJishin(0) = 3;
    before->JousaiSokuhekiJishin(1) = 4;
    before->JousaiTeibanJoji(0) = 5.5;
    before->JousaiTeibanJoji(1) = 0;
    before->JousaiTeibanJishin(3) = 6.25;
    // Ordinary 11 to 14, earthquake 21 to 24, from the seaward tip.
    for (int j = FootingIchi::UmiSaki; j <= FootingIchi::RikuSaki; ++j) {
        before->FootingSekisai(j, FC::FootingJoji, 0) = 10 + j;
        before->FootingSekisai(j, FC::FootingJishin, 0) = 20 + j;
    }
    before->MiHozonFlag = 1;
    EXPECT_TRUE(unchanged());
}

TEST_F(SurchargeDialogTest, ABoxOnlyPassedThroughKeepsTheValueHeld) {
    // A surcharge held with more decimals than the pattern "0.000" is shown
    // in full and stays so when the engineer tabs through the box and then
    // presses OK with Enter in it; a value the pattern only pads keeps its
    // number; a typed value is taken in the pattern, rounded half away from
    // zero (1.2346 -> 1.235, 2.0004 -> 2.000).
    struct Case {
        const char* box;     // TxtSJ side walls, TxtTJ rooms, TxtFJ footing
        int index;           // the box's index
        double held;         // the surcharge as opened (kN/m2)
        const char* typed;   // typed into the box, or nullptr: only passed through
        const char* shown;   // the text as opened
        const char* passed;  // the text after leaving the box
        double stored;       // what OK stores
    };
    const Case cases[] = {
        {"TxtSJ", 0, 1.2346, nullptr, "1.2346", "1.2346", 1.2346},
        {"TxtSJ", 0, 1.5, nullptr, "1.500", "1.500", 1.5},
        {"TxtSJ", 0, 1.2346, "1.2346", "1.2346", "1.235", 1.235},
        {"TxtSJ", 3, 10.00049, nullptr, "10.00049", "10.00049", 10.00049},
        {"TxtTJ", 10, 3.14159, nullptr, "3.14159", "3.14159", 3.14159},
        {"TxtTJ", 10, 3.14159, "3.14159", "3.14159", "3.142", 3.142},
        {"TxtFJ", 5, 2.0004, nullptr, "2.0004", "2.0004", 2.0004},
        {"TxtFJ", 5, 2.0004, "2.0004", "2.0004", "2.000", 2.0},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.box) + "(" + std::to_string(c.index) + ") " +
                                 (c.typed ? "typed " : "held ") + std::to_string(c.held);
        const std::string box = c.box;
        // The item of each box (the footing boxes 4 to 7: earthquake, positions 1 to 4).
        const auto item = [&](data::DesignData& m) -> double& {
            if (box == "TxtSJ")
                return c.index < 2 ? m.JousaiSokuhekiJoji(c.index)
                                   : m.JousaiSokuhekiJishin(c.index - 2);
            if (box == "TxtTJ")
                return c.index < 8 ? m.JousaiTeibanJoji(c.index)
                                   : m.JousaiTeibanJishin(c.index - 8);
            return c.index < 4 ? m.FootingSekisai(c.index + 1, FC::FootingJoji, 0)
                               : m.FootingSekisai(c.index - 3, FC::FootingJishin, 0);
        };
        item(*d) = c.held;
        keep();
        SurchargeDialog f(*d, prompt, quay);
        show(f);
        QLineEdit* b = f.box(c.box, c.index);
        EXPECT_EQ(b->text(), QString::fromUtf8(c.shown)) << what;
        typeOrPassThrough(b, c.typed);
        EXPECT_EQ(b->text(), QString::fromUtf8(c.passed)) << what;
        if (box == "TxtSJ" && c.index == 0 && !c.typed && c.held == 1.2346)
            grabAndCheck(f, "dialog_surcharge_held.png");
        ASSERT_TRUE(okByEnterIn(f, b)) << what;
        // A value kept as held changes nothing, so the data stays as saved.
        item(*before) = c.stored;
        if (c.stored != c.held) before->MiHozonFlag = 1;
        EXPECT_TRUE(unchanged()) << what;
        EXPECT_EQ(item(*d), c.stored) << what;
    }
}

TEST_F(SurchargeDialogTest, TheTabOrderRunsThroughTheSideWallSlabAndFootingBoxes) {
    SurchargeDialog f(*d, prompt, {QStringLiteral("2"), true});
    show(f);
    std::vector<QWidget*> expected;
    for (int k = 0; k <= 3; ++k) expected.push_back(f.box("TxtSJ", k));
    for (int k : {0, 1, 8, 9}) expected.push_back(f.box("TxtTJ", k));  // rooms A and B shown
    for (int k = 0; k <= 7; ++k) expected.push_back(f.box("TxtFJ", k));
    expected.push_back(f.controls().get("cmd_ok"));
    expected.push_back(f.controls().get("Command2"));
    f.box("TxtSJ", 0)->setFocus(Qt::TabFocusReason);
    for (std::size_t k = 0; k + 1 < expected.size(); ++k) {
        ASSERT_EQ(QApplication::focusWidget(), expected[k]) << k;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), expected.back());
}

TEST_F(SurchargeDialogTest, CancelEscAndTheCloseButtonStoreNothing) {
    keep();
    for (Closing way : kClosings) {
        SurchargeDialog f(*d, prompt, quay);
        show(f);
        type(f.box("TxtSJ", 1), "9");
        type(f.box("TxtTJ", 2), "8");
        type(f.box("TxtFJ", 7), "7");
        closeWithout(f, f.controls().get("Command2"), way);
        EXPECT_TRUE(unchanged()) << int(way);
    }
}

TEST_F(SurchargeDialogTest, ANegativeSurchargeIsRefusedAndTheDialogStaysOpen) {
    struct Case {
        const char* name;
        int index;
        const char* message;
    };
    const Case cases[] = {
        {"TxtSJ", 1, "側壁検討時 常時 法平側壁\r負の値は無効です！"},
        {"TxtTJ", 9, "底版検討時 地震時 B室\r負の値は無効です！"},
        {"TxtFJ", 0, "フーチング検討時 常時 海側先端\r負の値は無効です！"},
        {"TxtFJ", 7, "フーチング検討時 地震時 陸側先端\r負の値は無効です！"},
    };
    keep();
    for (const Case& c : cases) {
        SurchargeDialog f(*d, prompt, quay);
        show(f);
        prompt.asked.clear();
        type(f.box(c.name, c.index), "-2");
        click(f.controls().get("cmd_ok"));
        expectRefused(f, f.box(c.name, c.index), c.message);
    }
}

TEST_F(SurchargeDialogTest, TheSurchargesReachTheBottomSlabLoads) {
    // The ordinary slab surcharge component acts downward on the slab: each
    // room carries its own value over its span, the seaward footing takes
    // positions 1 (tip, x = 0) and 2 (root), the landward footing positions 3
    // (root) and 4 (tip), each negated as a downward load.
    ASSERT_EQ(d->FootingData(0).Kbn, FootingKbn::Ryougawa);
    SurchargeDialog f(*d, prompt, quay);
    show(f);
    type(f.box("TxtTJ", 0), "7.5");   // room A
    type(f.box("TxtTJ", 1), "8.5");   // room B
    type(f.box("TxtTJ", 8), "3.25");  // room A, earthquake
    for (int k = 0; k <= 3; ++k) type(f.box("TxtFJ", k), QString::number(11 + k));
    for (int k = 4; k <= 7; ++k) type(f.box("TxtFJ", k), QString::number(17 + k));
    click(f.controls().get("cmd_ok"));
    ASSERT_EQ(f.result(), QDialog::Accepted);
    calculate();

    const int n = data::Get_Shitsusuu(*d, 0);
    ASSERT_EQ(n, 4);
    const data::TeibanKajuuRec& q = d->TeibanJousaiJoji;
    EXPECT_EQ(q.Ten(0).Chi(0), -11.0);  // seaward tip
    EXPECT_EQ(q.Ten(0).Chi(1), -12.0);  // seaward root
    EXPECT_EQ(q.Ten(1).Chi(0), -7.5);   // room A
    EXPECT_EQ(q.Ten(1).Chi(1), -7.5);
    EXPECT_EQ(q.Ten(2).Chi(0), -8.5);       // room B
    EXPECT_EQ(q.Ten(n + 1).Chi(0), -13.0);  // landward root
    EXPECT_EQ(q.Ten(n + 1).Chi(1), -14.0);  // landward tip
    const data::TeibanKajuuRec& qe = d->TeibanJousaiJishin;
    EXPECT_EQ(qe.Ten(0).Chi(0), -21.0);
    EXPECT_EQ(qe.Ten(1).Chi(0), -3.25);
    EXPECT_EQ(qe.Ten(n + 1).Chi(1), -24.0);
}

TEST_F(SurchargeDialogTest, ThePicturesShowEveryCaptionWhole) {
    SurchargeDialog f(*d, prompt, {QStringLiteral("8"), true});
    show(f);
    grabAndCheck(f, "dialog_surcharge.png");
    SurchargeDialog b(*d, prompt, {QStringLiteral("3"), false});
    show(b);
    grabAndCheck(b, "dialog_surcharge_breakwater.png");
}

}  // namespace
}  // namespace zuv::ui::dialogs::test
