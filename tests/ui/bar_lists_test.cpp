// The bar series and the bar-size limit lists: switching the series reloads
// the lists and the bar table, keeps the series in use when its table is
// missing, and makes the results of the other bars invalid.
#include <QComboBox>
#include <QRadioButton>
#include <optional>

#include "input_pages_fixture.h"
#include "ui/input_pages/bar_lists.h"

namespace zuv::ui::input_pages::test {
namespace {

class BarLists : public InputPagesTest {
  protected:
    void SetUp() override {
        InputPagesTest::SetUp();
        ASSERT_TRUE(open());
        pageSet("ST1")->setCurrentIndex(1);
    }
    data::DesignData& model() { return window->data(); }
    QStringList items(const char* combo) const {
        QStringList l;
        auto* c = as<QComboBox>(combo);
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
    QString current(const char* combo) const { return as<QComboBox>(combo)->currentText(); }
    void clickSeries(int index) { as<QRadioButton>("OKikaku", index)->click(); }
};

TEST_F(BarLists, TheSeriesFillsTheListsAndKeepsTheLimitIndexes) {
    model().TekkinJougen = 6;
    model().TekkinKagen = 2;
    ASSERT_TRUE(SetCombo12(window->context(), 0));
    EXPECT_EQ(items("Combo1").join(' '), "6 10 13 16 19 22 25 29 32 35 38 41");
    EXPECT_EQ(current("Combo1"), "25");
    EXPECT_EQ(current("Combo2"), "13");
    clickSeries(1);
    EXPECT_EQ(items("Combo2").join(' '), "10 12 14 16 18 20 22 25 28 32");
    EXPECT_EQ(current("Combo1"), "22");
    EXPECT_EQ(current("Combo2"), "14");
    EXPECT_EQ(model().TekkinKeiSuu, 10);
    // Areas of one bar: the TCVN values of the shared and new diameters; the
    // JIS-only diameters keep theirs.
    EXPECT_DOUBLE_EQ(model().TekkinMenseki(10), 78.5);
    EXPECT_DOUBLE_EQ(model().TekkinMenseki(13), 126.7);
    // The series itself reaches the model only through GetValue.
    EXPECT_EQ(model().TekkinKikaku, 0);
}

TEST_F(BarLists, TCVNLowersALimitBeyondItsLastBar) {
    model().TekkinJougen = 10;  // D38
    ASSERT_TRUE(SetCombo12(window->context(), 0));
    EXPECT_EQ(current("Combo1"), "38");
    clickSeries(1);
    EXPECT_EQ(model().TekkinJougen, 9);
    EXPECT_EQ(current("Combo1"), "32");
    clickSeries(0);
    EXPECT_EQ(current("Combo1"), "35");
}

TEST_F(BarLists, TheListsShowTheModelsLimitsNotTheOnesJustChosen) {
    model().TekkinJougen = 6;
    model().TekkinKagen = 2;
    ASSERT_TRUE(SetCombo12(window->context(), 0));
    choose("Combo1", 8);
    clickSeries(1);
    EXPECT_EQ(current("Combo1"), "22");
}

TEST_F(BarLists, TheRebarEditListsTakeARangeOfTheSeries) {
    ASSERT_TRUE(SetCombo12(window->context(), 0));
    QComboBox list;
    SetComboSubDash(window->context(), 2, 6, &list, 1);
    QStringList l;
    for (int i = 0; i < list.count(); ++i) l << list.itemText(i);
    EXPECT_EQ(l.join(' '), "13 16 19 22 25 なし");
    SetComboSubDash(window->context(), 2, 6, &list, 0);
    EXPECT_EQ(list.count(), 5);
    SetComboSubDash(window->context(), 6, 2, &list, 0);
    EXPECT_EQ(list.count(), 0);
    SetComboSubDash(window->context(), 6, 2, &list, 1);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.itemText(0), "なし");
}

// The TCVN table file as it may be found: gone, or there but without a
// usable table.
struct BrokenTcvn {
    const char* what;
    std::optional<std::string> text;  // nothing: no file
};

TEST_F(BarLists, AMissingOrBrokenTableKeepsTheSeriesInUse) {
    const BrokenTcvn cases[] = {
        {"no file", std::nullopt},
        {"empty file", ""},
        {"cut inside a row", "25,10,0,314\r\n25,12"},
        {"no 999 record", "25,10,0,314\r\n25,12,0,452\r\n"},
        {"no rows", "999,0,0,0\r\n"},
        {"a size that is no number", "25,D10,0,314\r\n999,0,0,0\r\n"},
    };
    ASSERT_TRUE(SetCombo12(window->context(), 0));
    const auto table = model().NewTekTable;
    const auto counts = model().NewTekKensuu;
    for (const BrokenTcvn& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = program / "NewTekTCVN.Dat";
        std::filesystem::remove(file);
        if (c.text) zuv::test::writeBytes(file, *c.text);
        model().KeisanZumiFlag = 1;
        model().HaikinKekkaFlag = 1;
        prompt.asked.clear();
        clickSeries(1);
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Critical);
        const std::string& text = prompt.asked[0].text;
        EXPECT_EQ(text.rfind("NewTekTCVN.Datファイルの読み込み失敗\r", 0), 0u) << text;
        EXPECT_NE(text.find("\r鉄筋の規格は変更しません"), std::string::npos) << text;
        EXPECT_EQ(text.find("プログラムを終了します"), std::string::npos) << text;
        // The JIS series, its lists and its table stay; nothing became invalid.
        EXPECT_TRUE(as<QRadioButton>("OKikaku", 0)->isChecked());
        EXPECT_FALSE(as<QRadioButton>("OKikaku", 1)->isChecked());
        EXPECT_EQ(items("Combo1").size(), 12);
        EXPECT_EQ(model().TekkinKei(0), 6);
        EXPECT_EQ(model().TekkinKeiSuu, 12);
        EXPECT_TRUE(model().NewTekTable == table);
        EXPECT_TRUE(model().NewTekKensuu == counts);
        EXPECT_EQ(model().KeisanZumiFlag, 1);
        EXPECT_EQ(model().HaikinKekkaFlag, 1);
    }
    // With the table back the switch goes through: TCVN's first bar is 10.
    std::filesystem::copy_file(std::filesystem::path(ZUV_RESOURCE_DIR) / "NewTekTCVN.Dat",
                               program / "NewTekTCVN.Dat",
                               std::filesystem::copy_options::overwrite_existing);
    prompt.asked.clear();
    clickSeries(1);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(as<QRadioButton>("OKikaku", 1)->isChecked());
    EXPECT_EQ(model().TekkinKei(0), 10);
}

TEST_F(BarLists, TheEngineersSwitchMakesTheResultsInvalid) {
    ASSERT_TRUE(SetCombo12(window->context(), 0));
    auto results = [this](bool present) {
        model().KeisanZumiFlag = model().HaikinKekkaFlag = present ? 1 : 0;
        window->menuItem("mnuKeiChou", 2)->setEnabled(present);
        window->menuItem("mnuHEdit")->setEnabled(present);
    };
    // Shown data selecting the series (SetValue) leaves the results alone.
    results(true);
    as<QRadioButton>("OKikaku", 1)->setChecked(true);
    EXPECT_EQ(model().TekkinKei(0), 10);
    EXPECT_EQ(model().HaikinKekkaFlag, 1);
    EXPECT_TRUE(window->menuItem("mnuKeiChou", 2)->isEnabled());
    // The engineer's click: the results were computed with the other bars.
    clickSeries(0);
    EXPECT_EQ(model().TekkinKei(0), 6);
    EXPECT_EQ(model().KeisanZumiFlag, 0);
    EXPECT_EQ(model().HaikinKekkaFlag, 0);
    EXPECT_FALSE(window->menuItem("mnuKeiChou", 2)->isEnabled());
    EXPECT_FALSE(window->menuItem("mnuHEdit")->isEnabled());
    EXPECT_FALSE(window->toolbar2Button(7)->isEnabled());
}

}  // namespace
}  // namespace zuv::ui::input_pages::test
