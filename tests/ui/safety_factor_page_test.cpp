// The safety-factor page set ST4 driven as the engineer drives it: the reset
// to an edition's factors, selecting and changing a load factor, the factor
// boxes that refuse a value not above 0.
#include <QPushButton>
#include <QTabWidget>
#include <cmath>

#include "bound_words.h"
#include "input_pages_fixture.h"
#include "ui/input_pages/safety_factors.h"

namespace zuv::ui::input_pages::test {
namespace {

class SafetyFactorPage : public InputPagesTest {
  protected:
    void SetUp() override {
        InputPagesTest::SetUp();
        ASSERT_TRUE(open());
        quayWall();  // the limit-state method: the page set is reachable
        menu(5);
        ShowFactorPage(window->context());
    }
    data::DesignData& model() { return window->data(); }
    void click(const std::string& name, int index = kNoIndex) {
        QTest::mouseClick(get(name, index), Qt::LeftButton);
    }
    QString text(const std::string& name, int index) const { return caption(name, index); }
    std::size_t asked() const { return prompt.asked.size(); }
    // The caption of the tab that holds a control.
    std::string tabOf(const char* name) const {
        QWidget* w = get(name);
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(p))
                for (int k = 0; k < tabs->count(); ++k)
                    if (tabs->widget(k)->isAncestorOf(w)) return tabs->tabText(k).toStdString();
        return {};
    }
};

TEST_F(SafetyFactorPage, ResetToH11WritesTheFactorsOfThatEdition) {
    // The columns H11 of the factor tables: what the reset must write.
    prompt.push(PromptAnswer::Ok);
    as<QPushButton>("cmdKS1", 0)->click();
    ASSERT_EQ(asked(), 1u);
    EXPECT_EQ(prompt.asked[0].title, "係数");
    EXPECT_EQ(prompt.asked[0].text, "安全係数をH11基準に基づいて初期化します");
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::OkCancel);
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Exclamation);
    const data::DesignData& d = model();
    EXPECT_DOUBLE_EQ(d.AnzenKeisuuB.NamiTeiban_Youatsu, 1.3);
    EXPECT_DOUBLE_EQ(d.AnzenKeisuuB.NamiTeiban_YouatsuD, 0.7);
    EXPECT_DOUBLE_EQ(d.AnzenKeisuuB.NamiYamaSokuheki_Haryoku, 1.3);
    EXPECT_DOUBLE_EQ(d.AnzenKeisuuB.FuyuuTeiban_JijuuS, 0.5);
    EXPECT_DOUBLE_EQ(d.AnzenKeisuuK.JojiTeiban_Jousai, 0.8);
    EXPECT_DOUBLE_EQ(d.BuzaiKeisuu.Mage, 1.15);
    EXPECT_DOUBLE_EQ(d.BuzaiKeisuu.MageJishin, 1.0);
    EXPECT_DOUBLE_EQ(d.BuzaiKeisuu.SendanConcJishin, 1.15);
    EXPECT_DOUBLE_EQ(d.BuzaiKeisuu.SendanHokyou, 1.15);
    EXPECT_DOUBLE_EQ(d.BuzaiKeisuu.SendanHokyouJishin, 1.0);
    EXPECT_DOUBLE_EQ(d.ZairyouKeisuu.GsHirou, 1.05);
    EXPECT_DOUBLE_EQ(d.Enka.Gcl, 1.3);
    // ... and shows them in their forms.
    EXPECT_EQ(text("l_bk", 19), "1.3");
    EXPECT_EQ(text("l_bk", 20), "[0.7]");
    EXPECT_EQ(text("l_bk", 21), "(1.0)");
    EXPECT_EQ(text("l_kk", 7), "(0.5)");
    EXPECT_EQ(text("l_kk", 13), "(-)");
    EXPECT_EQ(text("txt_ks1", 0), "1.15");
    EXPECT_EQ(text("txt_ks1", 15), "1.05");
}

TEST_F(SafetyFactorPage, TheEditionsDifferInTheFactorsTheNoteNames) {
    auto shown = [this] {
        std::vector<QString> t;
        for (int k = 0; k <= 42; ++k) t.push_back(text("l_bk", k));
        for (int k = 0; k <= 33; ++k) t.push_back(text("l_kk", k));
        for (int k = 0; k <= 17; ++k) t.push_back(text("txt_ks1", k));
        return t;
    };
    prompt.push(PromptAnswer::Ok);
    as<QPushButton>("cmdKS1", 1)->click();
    const auto h19 = shown();
    prompt.push(PromptAnswer::Ok);
    as<QPushButton>("cmdKS1", 0)->click();
    const auto h11 = shown();
    // From the note of tab 係数１: uplift 1.2[0.8] -> 1.3[0.7] and wave force
    // 1.2 -> 1.3 of the breakwater; γb 1.1[1.1] -> 1.15[1.0] (bending, shear
    // reinforcement), 1.3[1.3] -> 1.3[1.15] (shear of the concrete).
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < h19.size(); ++i)
        if (h19[i] != h11[i])
            changed.push_back(h19[i].toStdString() + ">" + h11[i].toStdString() + "@" +
                              std::to_string(i));
    const std::size_t ks = 43 + 34;  // the first txt_ks1 in the list
    EXPECT_EQ(
        changed,
        (std::vector<std::string>{
            "1.2>1.3@19", "[0.8]>[0.7]@20", "1.2>1.3@27", "1.10>1.15@" + std::to_string(ks + 0),
            "1.10>1.00@" + std::to_string(ks + 2), "1.30>1.15@" + std::to_string(ks + 3),
            "1.10>1.15@" + std::to_string(ks + 16), "1.10>1.00@" + std::to_string(ks + 17)}));
}

TEST_F(SafetyFactorPage, ACancelledResetChangesNothing) {
    model().Enka.Gcl = 1.5;
    model().AnzenKeisuuB.NamiTeiban_Youatsu = 2.0;
    prompt.push(PromptAnswer::Cancel);
    as<QPushButton>("cmdKS1", 0)->click();
    EXPECT_DOUBLE_EQ(model().Enka.Gcl, 1.5);
    EXPECT_DOUBLE_EQ(model().AnzenKeisuuB.NamiTeiban_Youatsu, 2.0);
}

TEST_F(SafetyFactorPage, ALabelIsSelectedAndChangedInItsForm) {
    click("l_bk", 12);  // (1.0): NamiTeiban_JijuuS
    EXPECT_EQ(model().AnzenKeisuuSelB, 12);
    EXPECT_EQ(as<QLabel>("l_bk", 12)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(box("T防係")->text(), "1.0");
    click("l_bk", 20);  // [0.8]
    EXPECT_EQ(as<QLabel>("l_bk", 12)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(box("T防係")->text(), "0.8");
    box("T防係")->setText("1.25");
    as<QPushButton>("b_bk")->click();
    // One decimal, half away from zero: 1.25 -> 1.3, in brackets.
    EXPECT_EQ(text("l_bk", 20), "[1.3]");
    EXPECT_EQ(asked(), 0u);
    CopyFactorPage(window->context(), main::GetMode::Store);
    EXPECT_DOUBLE_EQ(model().AnzenKeisuuB.NamiTeiban_YouatsuD, 1.3);
}

// "変更" refuses a factor below its range (0.01: a factor of 0 or less, a
// box left empty reading 0, 0.005) and a number beyond the range of a factor,
// in the words of the checks and zuv-calc naming the factor by its tab,
// table, state, member, load and limit state; and a text that is no number,
// naming the chosen factor the same way, never read as 0. The label keeps its
// factor and the box shows it again.
TEST_F(SafetyFactorPage, AFactorOutsideItsRangeIsRefusedNamingItAndTheLabelKept) {
    click("l_kk", 5);  // (1.0): JojiTeiban_TeibanHanryokuS
    const char* factor = "AnzenKeisuuK.JojiTeiban_TeibanHanryokuS";
    const std::string named = ui::test::boxName(model(), factor, {});
    EXPECT_EQ(named,
              "係数１の荷重の組合せと荷重係数(γｆ)－係船岸 常時 底版 永久荷重 底版反力 使用時");
    const std::string noNumber = "数値として読み取れない入力があります。\r" + named + "：「abc」";
    auto refusal = [&](double v) {
        return "入力データエラー\r" + ui::test::boundWords(model(), factor, {}, v);
    };
    const struct {
        const char* typed;
        const char* title;
        std::string text;
    } cases[] = {
        {"0", "入力項目チェック", refusal(0)},
        {"-1", "入力項目チェック", refusal(-1)},
        {"", "入力項目チェック", refusal(0)},
        {"0.005", "入力項目チェック", refusal(0.005)},
        {"abc", "入力エラー", noNumber},
        {"20", "入力項目チェック", refusal(20)},
        {"1e999", "入力項目チェック", refusal(HUGE_VAL)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompt.asked.clear();
        box("T係係")->setText(c.typed);
        as<QPushButton>("b_kk")->click();
        ASSERT_EQ(asked(), 1u);
        EXPECT_EQ(prompt.asked[0].title, c.title);
        EXPECT_EQ(prompt.asked[0].text, c.text);
        EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Exclamation);
        EXPECT_NE(c.text.find(named), std::string::npos);
        EXPECT_EQ(box("T係係")->text(), "1.0");
        EXPECT_EQ(text("l_kk", 5), "(1.0)");
    }
}

TEST_F(SafetyFactorPage, ADashLabelShowsZero) {
    click("l_kk", 29);
    EXPECT_EQ(box("T係係")->text(), "0.0");
}

TEST_F(SafetyFactorPage, TheEarthquakeSideWallFactorsOfQuayWallsAreStored) {
    // l_kk 28, 30, 32 feed the side-wall loads of an earthquake: what the
    // engineer enters there reaches the model.
    for (int k : {28, 30, 32}) {
        click("l_kk", k);
        box("T係係")->setText("1.2");
        as<QPushButton>("b_kk")->click();
    }
    EXPECT_TRUE(CopyFactorPage(window->context(), main::GetMode::Compare));
    CopyFactorPage(window->context(), main::GetMode::Store);
    EXPECT_DOUBLE_EQ(model().AnzenKeisuuK.JishinSokuheki_NaibuSuiatsu, 1.2);
    EXPECT_DOUBLE_EQ(model().AnzenKeisuuK.JishinSokuheki_NaibuDoatsu, 1.2);
    EXPECT_DOUBLE_EQ(model().AnzenKeisuuK.JishinSokuheki_Dousuiatsu, 1.2);
    EXPECT_FALSE(CopyFactorPage(window->context(), main::GetMode::Compare));
}

// A factor box refuses a value below the factor's range (0.01) on leaving,
// naming the factor by its tab, frame, row and column and the range; the
// box takes its text back.
TEST_F(SafetyFactorPage, AFactorBoxRefusesAValueBelowItsRangeNamingIt) {
    pageSet("ST4")->setCurrentIndex(2);
    QLineEdit* b = box("txt_ks1", 0);
    b->setText("1.15");
    const char* factor = "BuzaiKeisuu.Mage";
    EXPECT_EQ(ui::test::boxName(model(), factor, {}), "係数３の部材係数(γb) 終局限界 常時 曲げ");
    for (const auto& [typed, value] :
         {std::pair{"0", 0.0}, std::pair{"-1", -1.0}, std::pair{"0.001", 0.001}}) {
        SCOPED_TRACE(typed);
        prompt.asked.clear();
        type(b, typed);
        focus(box("txt_ks1", 1));
        ASSERT_EQ(asked(), 1u);
        EXPECT_EQ(prompt.asked[0].text,
                  "入力データエラー\r" + ui::test::boundWords(model(), factor, {}, value));
        EXPECT_EQ(prompt.asked[0].title, "入力項目チェック");
        EXPECT_EQ(b->text(), "1.15");
    }
    prompt.asked.clear();
    type(b, "1.3");
    focus(box("txt_ks1", 1));
    EXPECT_EQ(asked(), 0u);
    EXPECT_EQ(b->text(), "1.30");
    // A text that is no number is no factor of 0: it stays as typed, for the
    // save and the calculation to refuse naming the box.
    for (const char* typed : {"abc", "nan", "1e999"}) {
        SCOPED_TRACE(typed);
        type(b, typed);
        focus(box("txt_ks1", 1));
        EXPECT_EQ(asked(), 0u);
        EXPECT_EQ(b->text().toStdString(), typed);
    }
    b->setText("1.30");
}

TEST_F(SafetyFactorPage, TheNoteListsTheChangesBetweenTheEditions) {
    const QString note = caption("Lbl", 352);
    EXPECT_TRUE(note.startsWith("※H11基準とH19基準との変更点"));
    EXPECT_TRUE(note.contains("防波堤－底版－揚圧力　　 1.3[0.7]→1.2[0.8]"));
    EXPECT_EQ(note.count('\n'), 7);
}

}  // namespace
}  // namespace zuv::ui::input_pages::test

namespace zuv::ui::input_pages::test {
namespace {

// The three tabs with the factors of a new data set, grabbed to be looked at
// (saved when ZUV_SCREENSHOT_DIR is set).
TEST_F(SafetyFactorPage, TheTabsShowTheFactorsOfNewData) {
    for (int k = 0; k < 3; ++k) {
        pageSet("ST4")->setCurrentIndex(k);
        QApplication::processEvents();
        const QPixmap shot = window->grab();
        if (const QByteArray dir = qgetenv("ZUV_SCREENSHOT_DIR"); !dir.isEmpty())
            shot.save(QString::fromUtf8(dir) + QStringLiteral("/factors_ST4_%1.png").arg(k));
        // Every page fits the window: no scrolling needed to reach a factor.
        QWidget* page = get("ST4", k);
        EXPECT_LE(page->minimumHeight(), pageSet("ST4")->currentWidget()->height());
    }
    EXPECT_EQ(text("l_bk", 11), "[0.9]");
    EXPECT_EQ(text("txt_ks1", 16), "1.10");
}

}  // namespace
}  // namespace zuv::ui::input_pages::test
