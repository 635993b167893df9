// The wave-pressure and dynamic-water-pressure tabs fitted to the design
// situation, and the two pressure grids with their case options: a switch
// stores the grid into the case it showed and shows the chosen case.
#include <QCheckBox>
#include <QRadioButton>
#include <cmath>

#include "bound_words.h"
#include "input_pages_fixture.h"
#include "platform/record_file.h"
#include "ui/input_pages/pressure_tabs.h"

namespace zuv::ui::input_pages::test {
namespace {

class PressureTabs : public InputPagesTest {
  protected:
    void SetUp() override {
        InputPagesTest::SetUp();
        ASSERT_TRUE(open());
    }
    data::DesignData& model() { return window->data(); }
    void showTab(int tab) {
        menu(3);
        pageSet("ST3")->setCurrentIndex(tab);
        QApplication::processEvents();
    }
    // The captions of the shown case options, in index order.
    std::vector<std::string> shownCases() const {
        std::vector<std::string> c;
        for (int k = 1; k <= 16; ++k)
            if (shown("O_th", k))
                c.push_back(std::to_string(k) + ":" + caption("O_th", k).toStdString());
        return c;
    }
    void typeRow(const char* pos, const char* val, int row, const char* p, const char* v) {
        type(box(pos, row), p);
        type(box(val, row), v);
    }
};

TEST_F(PressureTabs, AllowableStressBreakwaterWithANamedLevel) {
    select("OS", 0);
    select("O係防", 2);
    select("O函", 0);
    box("txtNName")->setText("H.H.W.L");
    showTab(2);
    // FG(19): three walls with the default side names, one column.
    EXPECT_EQ(caption("L波高", 0), "法線直角方向");
    EXPECT_EQ(caption("L波高", 1), "法線平行方向港外側");
    EXPECT_EQ(caption("L波高", 2), "法線平行方向港内側");
    EXPECT_FALSE(shown("L波高", 3));
    EXPECT_TRUE(shown("T波高", 0));
    EXPECT_FALSE(shown("T波高", 4));
    EXPECT_FALSE(shown("Lbl", 342));
    // FG(20): the groups H.W.L, L.W.L and the named level, first column.
    EXPECT_EQ(caption("Lbl", 344), "H.W.L");
    EXPECT_EQ(caption("Lbl", 346), "L.W.L");
    EXPECT_EQ(caption("Lbl", 348), "H.H.W.L");
    for (int k : {8, 16, 24}) EXPECT_TRUE(shown("T波高", k)) << k;
    for (int k : {12, 20, 28, 27}) EXPECT_FALSE(shown("T波高", k)) << k;
    EXPECT_EQ(shownCases(), (std::vector<std::string>{"1:H.W.L", "2:L.W.L", "3:H.H.W.L"}));
    EXPECT_EQ(caption("LblHKD", 0), "");
    EXPECT_EQ(caption("LblHKD", 1), "");
}

TEST_F(PressureTabs, LimitStateHeadCaissonWithoutANamedLevel) {
    breakwaterHead();
    box("txtNName")->setText("");
    showTab(2);
    EXPECT_EQ(caption("L波高", 0), "法線直角方向堤頭側");
    EXPECT_EQ(caption("L波高", 3), "法線直角方向堤幹側");
    EXPECT_TRUE(shown("T波高", 7));
    EXPECT_EQ(caption("Lbl", 342), "終局");
    EXPECT_EQ(caption("Lbl", 343), "使用");
    EXPECT_FALSE(shown("Lbl", 348));
    EXPECT_FALSE(shown("T波高", 24));
    EXPECT_FALSE(shown("T波高", 31));
    EXPECT_EQ(shownCases(), (std::vector<std::string>{"1:終局H.W.L", "2:終局L.W.L", "5:使用H.W.L",
                                                      "6:使用L.W.L", "9:終局H.W.L", "10:終局L.W.L",
                                                      "13:使用H.W.L", "14:使用L.W.L"}));
    EXPECT_EQ(caption("LblHKD", 0), "標準方向");
    EXPECT_EQ(caption("LblHKD", 1), "堤頭方向");
}

TEST_F(PressureTabs, AQuayWallHasNoHighWaterOrNamedGroup) {
    quayWall();
    box("txtNName")->setText("H.H.W.L");
    showTab(2);
    for (int k : {8, 12, 24, 28}) EXPECT_FALSE(shown("T波高", k)) << k;
    EXPECT_TRUE(shown("T波高", 16));
    EXPECT_TRUE(shown("T波高", 20));
    EXPECT_FALSE(shown("Lbl", 344));
    EXPECT_FALSE(shown("Lbl", 348));
}

TEST_F(PressureTabs, TheDynamicPressureTabNamesTheWalls) {
    breakwaterHead();
    box("T5")->setText("-12.5");
    showTab(5);
    EXPECT_EQ(caption("ChkDoSw", 0), "法線直角方向堤頭側側壁");
    EXPECT_EQ(caption("ChkDoSw", 1), "法線平行方向港外側側壁");
    EXPECT_EQ(caption("ChkDoSw", 2), "法線平行方向港内側側壁");
    EXPECT_EQ(caption("ChkDoSw", 3), "法線直角方向堤幹側側壁");
    EXPECT_EQ(caption("Lbl", 340), "ｹｰｿﾝ下端標高 -12.500(m)");
    box("T5")->setText("");
    select("O函", 0);
    showTab(5);
    EXPECT_EQ(caption("Lbl", 340), "ｹｰｿﾝ下端標高 (m)");
    EXPECT_EQ(caption("ChkDoSw", 0), "法線直角方向側壁");
    EXPECT_FALSE(shown("ChkDoSw", 3));
}

TEST_F(PressureTabs, TheEarthPressureGridStoresTheShownCaseBeforeSwitching) {
    quayWall(false);  // the earth-pressure tab is offered
    showTab(3);
    // Case 1 shown at start-up. Row 1 a pressure, row 2 an intensity without
    // position (an empty row), row 3 a position of -999 (emptied on leaving).
    typeRow("TDI", "TDP", 1, "2.5", "12.3456");
    typeRow("TDI", "TDP", 2, "", "5");
    type(box("TDI", 3), "-999");
    leave();
    EXPECT_EQ(box("TDI", 1)->text(), "2.500");
    EXPECT_EQ(box("TDI", 3)->text(), "");
    select("O_tD", 2);
    EXPECT_EQ(model().DoatsuHyoujiCase, 3);
    // Stored as read, without rounding.
    EXPECT_DOUBLE_EQ(model().DoatsuBunpu(1).Ichi(1), 2.5);
    EXPECT_DOUBLE_EQ(model().DoatsuBunpu(1).Atsu(1), 12.346);  // the box showed 12.346
    EXPECT_DOUBLE_EQ(model().DoatsuBunpu(1).Ichi(2), data::MiSettei);
    EXPECT_DOUBLE_EQ(model().DoatsuBunpu(1).Atsu(2), 0.0);
    EXPECT_DOUBLE_EQ(model().DoatsuBunpu(1).Ichi(3), data::MiSettei);
    // Case 3 of new data is empty.
    EXPECT_EQ(box("TDI", 1)->text(), "");
    EXPECT_EQ(box("TDP", 1)->text(), "");
    select("O_tD", 0);
    EXPECT_EQ(box("TDI", 1)->text(), "2.500");
    EXPECT_EQ(box("TDP", 1)->text(), "12.346");
    EXPECT_EQ(box("TDI", 2)->text(), "");
    EXPECT_EQ(box("TDP", 2)->text(), "");
}

TEST_F(PressureTabs, TheWavePressureGridRoundsAndKeepsTheDirections) {
    breakwaterHead();
    showTab(2);
    // 10.0004 rounds to 10.000 by either rounding method (not a tie).
    typeRow("TH2", "TP2", 1, "1.0004", "12.3456");
    leave();
    EXPECT_EQ(box("TP2", 1)->text(), "12.346");
    select("O_th", 9);
    EXPECT_EQ(model().HaatsuHyoujiCase, 9);
    EXPECT_DOUBLE_EQ(model().HaatsuBunpu(1, 0).Ichi(1), 1.0);
    EXPECT_DOUBLE_EQ(model().HaatsuBunpu(1, 0).Atsu(1), 12.346);
    typeRow("TH2", "TP2", 4, "-3", "7");
    leave();
    select("O_th", 1);
    EXPECT_DOUBLE_EQ(model().HaatsuBunpu(1, 1).Ichi(4), -3.0);
    EXPECT_DOUBLE_EQ(model().HaatsuBunpu(1, 1).Atsu(4), 7.0);
    EXPECT_EQ(box("TH2", 1)->text(), "1.000");
    EXPECT_EQ(box("TH2", 4)->text(), "");
    select("O_th", 9);
    EXPECT_EQ(box("TH2", 4)->text(), "-3.000");
    EXPECT_EQ(box("TP2", 4)->text(), "7.000");
}

TEST_F(PressureTabs, AHiddenWaveCaseFallsBackToAShownOne) {
    breakwaterHead();
    box("txtNName")->setText("H.H.W.L");
    showTab(2);
    select("O_th", 15);  // 使用 H.H.W.L of the head direction
    typeRow("TH2", "TP2", 1, "2", "30");
    leave();
    // The allowable-stress method has no serviceability cases: the grid is
    // stored into case 7 of the head direction and the ultimate case of the
    // same level is shown.
    select("OS", 0);
    showTab(2);
    EXPECT_EQ(model().HaatsuHyoujiCase, 11);
    EXPECT_TRUE(as<QRadioButton>("O_th", 11)->isChecked());
    EXPECT_DOUBLE_EQ(model().HaatsuBunpu(7, 1).Atsu(1), 30.0);
    // Without the named level, the first case of the direction.
    box("txtNName")->setText("");
    showTab(2);
    EXPECT_EQ(model().HaatsuHyoujiCase, 9);
    // A standard caisson has no head direction: the first case.
    select("O函", 0);
    showTab(2);
    EXPECT_EQ(model().HaatsuHyoujiCase, 1);
    EXPECT_TRUE(shown("O_th", 1));
}

// A switch of the case away from a box that no case can take is refused as
// a save refuses it, naming the box by its tab and the caption the bounds
// give its item: the shown case stays selected and shown, the text stays as
// typed for the engineer to correct, and nothing is stored. A text that is
// no number is refused as such; a number beyond the bound of its item by
// that bound, in the words of the checks and zuv-calc, whether a data file
// could hold it or not. Stored by the switch, "abc" became 0, "1e305"
// (above the 1e300 a data file may hold) was saved into a data file that
// the program then refused to open, "1e400" (beyond a double) became 0
// without a word, and 1000000 kN/m2, which no caisson carries, was stored
// for the calculation to refuse.
TEST_F(PressureTabs, ASwitchAwayFromANumberNoCaseCanHoldIsRefused) {
    struct Case {
        const char* what;
        int tab;              // 2 wave pressure, 3 earth pressure
        const char* boxName;  // in row 1
        const char* typed;
        const char* corrected;  // the number row 1 had in that box
        const char* option;
        int shownOption, otherOption;
        const char* pattern;  // the item of row 1 the box stores into
        std::initializer_list<int> item;
        double value;  // the number typed; NAN for a text that is no number
    };
    const Case cases[] = {
        {"wave intensity above the stored range",
         2,
         "TP2",
         "1e305",
         "30",
         "O_th",
         1,
         2,
         "HaatsuBunpu(%,%).Atsu(%)",
         {1, 0, 1},
         1e305},
        {"wave position beyond a double",
         2,
         "TH2",
         "1e400",
         "2",
         "O_th",
         1,
         2,
         "HaatsuBunpu(%,%).Ichi(%)",
         {1, 0, 1},
         HUGE_VAL},
        {"wave intensity no number",
         2,
         "TP2",
         "abc",
         "30",
         "O_th",
         1,
         2,
         "HaatsuBunpu(%,%).Atsu(%)",
         {1, 0, 1},
         NAN},
        {"earth intensity above the stored range",
         3,
         "TDP",
         "1e305",
         "30",
         "O_tD",
         0,
         1,
         "DoatsuBunpu(%).Atsu(%)",
         {1, 1},
         1e305},
        {"earth position beyond a double",
         3,
         "TDI",
         "1e400",
         "2",
         "O_tD",
         0,
         1,
         "DoatsuBunpu(%).Ichi(%)",
         {1, 1},
         HUGE_VAL},
        {"earth intensity beyond its bound",
         3,
         "TDP",
         "1000000",
         "30",
         "O_tD",
         0,
         1,
         "DoatsuBunpu(%).Atsu(%)",
         {1, 1},
         1e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The wave-pressure grid is offered for a breakwater, the
        // earth-pressure grid for a quay wall.
        if (c.tab == 2)
            breakwaterHead();
        else
            quayWall(false);
        showTab(c.tab);
        ASSERT_TRUE(shown(c.boxName, 1));
        ASSERT_TRUE(as<QRadioButton>(c.option, c.shownOption)->isChecked());
        const int haatsuCase = model().HaatsuHyoujiCase, doatsuCase = model().DoatsuHyoujiCase;
        const auto haatsu = model().HaatsuBunpu;
        const auto doatsu = model().DoatsuBunpu;
        // The other box of row 1 holds a number, so the row would be stored.
        const bool wave = c.tab == 2;
        typeRow(wave ? "TH2" : "TDI", wave ? "TP2" : "TDP", 1, "2", "30");
        leave();
        type(box(c.boxName, 1), c.typed);
        leave();
        // Left, the box shows the text as typed (no number, or a number too
        // large for the pattern to spell), or a number in its pattern.
        const QString shownText = box(c.boxName, 1)->text();
        if (std::isnan(c.value) || std::fabs(c.value) >= 1e15)
            ASSERT_EQ(shownText.toStdString(), c.typed);
        else
            ASSERT_EQ(shownText.toStdString(), std::string(c.typed) + ".000");
        const std::size_t asked = prompt.asked.size();
        QTest::mouseClick(as<QRadioButton>(c.option, c.otherOption), Qt::LeftButton);
        ASSERT_EQ(prompt.asked.size(), asked + 1);
        if (std::isnan(c.value)) {
            EXPECT_EQ(prompt.asked.back().title, "入力エラー");
            EXPECT_EQ(prompt.asked.back().text,
                      std::string("数値として読み取れない入力があります。\r") +
                          ui::test::boxName(model(), c.pattern, c.item) + "：「" + c.typed + "」");
        } else {
            EXPECT_EQ(prompt.asked.back().title, "入力項目チェック");
            const std::string words = ui::test::boundWords(model(), c.pattern, c.item, c.value);
            ASSERT_FALSE(words.empty());
            EXPECT_EQ(prompt.asked.back().text, "入力データエラー\r" + words);
        }
        EXPECT_TRUE(as<QRadioButton>(c.option, c.shownOption)->isChecked());
        EXPECT_FALSE(as<QRadioButton>(c.option, c.otherOption)->isChecked());
        EXPECT_EQ(box(c.boxName, 1)->text(), shownText);
        EXPECT_EQ(model().HaatsuHyoujiCase, haatsuCase);
        EXPECT_EQ(model().DoatsuHyoujiCase, doatsuCase);
        EXPECT_TRUE(model().HaatsuBunpu == haatsu);
        EXPECT_TRUE(model().DoatsuBunpu == doatsu);
        const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            window->grab().save(QString::fromUtf8(dir) + "/pressure_switch_refused_" +
                                QString::fromUtf8(c.boxName) + ".png");
        // Corrected, the switch stores the row and shows the other case.
        box(c.boxName, 1)->selectAll();
        type(box(c.boxName, 1), c.corrected);
        leave();
        QTest::mouseClick(as<QRadioButton>(c.option, c.otherOption), Qt::LeftButton);
        EXPECT_EQ(prompt.asked.size(), asked + 1);
        EXPECT_TRUE(as<QRadioButton>(c.option, c.otherOption)->isChecked());
        const data::AtsuBunpuRec& stored =
            wave ? model().HaatsuBunpu(1, 0) : model().DoatsuBunpu(1);
        EXPECT_DOUBLE_EQ(stored.Ichi(1), 2.0);
        EXPECT_DOUBLE_EQ(stored.Atsu(1), 30.0);
        // Back to the first case for the next one.
        QTest::mouseClick(as<QRadioButton>(c.option, c.shownOption), Qt::LeftButton);
    }
}

// A text that is no number stays as typed, for the save and the
// calculation to refuse naming the box (it is no point at 0 m); so does a
// number beyond what a stored value holds.
TEST_F(PressureTabs, APositionBoxEmptiesForBlanksAndUnsetValues) {
    for (const auto& [typed, shownText] :
         std::vector<std::pair<QString, QString>>{{"", ""},
                                                  {" ", ""},
                                                  {"　", ""},
                                                  {"-999", ""},
                                                  {"-990.5", ""},
                                                  {"-990", "-990.000"},
                                                  {"abc", "abc"},
                                                  {"nan", "nan"},
                                                  {"-", "-"},
                                                  {"1e999", "1e999"},
                                                  {"4.25", "4.250"}}) {
        EXPECT_EQ(PositionText(typed), shownText) << typed.toStdString();
    }
}

}  // namespace
}  // namespace zuv::ui::input_pages::test
