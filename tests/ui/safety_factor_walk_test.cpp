// Every load-factor label of the safety-factor pages goes to the factor of
// its row and column. Tables written from the headings of the two load-factor
// grids (label, its form: plain for the ultimate state, in parentheses for the
// serviceability state, in brackets for the bottom slab with the direction of
// the load; the factor it holds) are walked in the main window as the
// engineer works: the label clicked, a value of its own typed into the
// table's box, "変更" pressed and the pages stored; exactly the label's
// factor must change. Saved, cleared by new data and opened again, every
// label shows its value in its form.
#include <QPushButton>

#include "input_binding_fixture.h"
#include "screenshot.h"
#include "ui/binding/binding_rules.h"
#include "ui/input_pages/safety_factors.h"

namespace zuv::ui::binding::test {
namespace {

namespace fs = std::filesystem;
using data::AnzenKeisuuBRec;
using data::AnzenKeisuuKRec;
using data::DesignData;
using main::GetMode;

enum class Form { Plain, Paren, Bracket };

struct FactorLabel {
    const char* name;  // l_bk (breakwaters) or l_kk (quay walls)
    int index;
    Form form;
    std::function<double&(DesignData&)> factor;
};

#define B(i, form, field)                                                                    \
    {                                                                                        \
        "l_bk", i, Form::form, [](DesignData& d) -> double& { return d.AnzenKeisuuB.field; } \
    }
#define K(i, form, field)                                                                    \
    {                                                                                        \
        "l_kk", i, Form::form, [](DesignData& d) -> double& { return d.AnzenKeisuuK.field; } \
    }

// Breakwaters (tab 係数２): rows 常時 (底版), 常時 (側壁), 波力作用時 (底版),
// 波力作用時 (側壁) in its two lines, 施工時 浮遊時 (底版, 側壁), 据付時 (隔壁).
const FactorLabel kBreakwaterFactors[] = {
    B(0, Plain, JojiTeiban_Jijuu),
    B(1, Paren, JojiTeiban_JijuuS),
    B(2, Plain, JojiTeiban_Seisuiatsu),
    B(3, Paren, JojiTeiban_SeisuiatsuS),
    B(4, Plain, JojiTeiban_TeibanHanryoku),
    B(5, Paren, JojiTeiban_TeibanHanryokuS),
    B(6, Plain, JojiSokuheki_NaibuDoatsu),
    B(7, Paren, JojiSokuheki_NaibuDoatsuS),
    B(8, Plain, JojiSokuheki_NaibuSuiatsu),
    B(9, Paren, JojiSokuheki_NaibuSuiatsuS),
    B(10, Plain, NamiTeiban_Jijuu),
    B(11, Bracket, NamiTeiban_JijuuD),
    B(12, Paren, NamiTeiban_JijuuS),
    B(13, Plain, NamiTeiban_Seisuiatsu),
    B(14, Bracket, NamiTeiban_SeisuiatsuD),
    B(15, Paren, NamiTeiban_SeisuiatsuS),
    B(16, Plain, NamiTeiban_TeibanHanryoku),
    B(17, Bracket, NamiTeiban_TeibanHanryokuD),
    B(18, Paren, NamiTeiban_TeibanHanryokuS),
    B(19, Plain, NamiTeiban_Youatsu),
    B(20, Bracket, NamiTeiban_YouatsuD),
    B(21, Paren, NamiTeiban_YouatsuS),
    B(22, Plain, NamiTeiban_HanryokuHendou),
    B(23, Bracket, NamiTeiban_HanryokuHendouD),
    B(24, Paren, NamiTeiban_HanryokuHendouS),
    B(25, Plain, NamiYamaSokuheki_NaibuDoatsu),
    B(26, Paren, NamiYamaSokuheki_NaibuDoatsuS),
    B(27, Plain, NamiYamaSokuheki_Haryoku),
    B(28, Paren, NamiYamaSokuheki_HaryokuS),
    B(29, Plain, NamiTaniSokuheki_NaibuDoatsu),
    B(30, Paren, NamiTaniSokuheki_NaibuDoatsuS),
    B(31, Plain, NamiTaniSokuheki_NaibuSuiatsu),
    B(32, Paren, NamiTaniSokuheki_NaibuSuiatsuS),
    B(33, Plain, NamiTaniSokuheki_SuiatsuHendou),
    B(34, Paren, NamiTaniSokuheki_SuiatsuHendouS),
    B(35, Plain, FuyuuTeiban_Jijuu),
    B(36, Paren, FuyuuTeiban_JijuuS),
    B(37, Plain, FuyuuTeiban_Seisuiatsu),
    B(38, Paren, FuyuuTeiban_SeisuiatsuS),
    B(39, Plain, FuyuuSokuheki_Seisuiatsu),
    B(40, Paren, FuyuuSokuheki_SeisuiatsuS),
    B(41, Plain, SuetsukeKakuheki_SeisuiatsuSa),
    B(42, Paren, SuetsukeKakuheki_SeisuiatsuSaS),
};

// Quay walls (tab 係数１): rows 常時 (底版, 側壁), 地震時 (底版), 施工時 浮遊時
// (底版, 側壁), 据付時 (隔壁), 地震時 (側壁). The "(-)" labels hold no factor.
const FactorLabel kQuayWall[] = {
    K(0, Plain, JojiTeiban_Jijuu),
    K(1, Paren, JojiTeiban_JijuuS),
    K(2, Plain, JojiTeiban_Seisuiatsu),
    K(3, Paren, JojiTeiban_SeisuiatsuS),
    K(4, Plain, JojiTeiban_TeibanHanryoku),
    K(5, Paren, JojiTeiban_TeibanHanryokuS),
    K(6, Plain, JojiTeiban_Jousai),
    K(7, Paren, JojiTeiban_JousaiS),
    K(8, Plain, JojiSokuheki_NaibuSuiatsu),
    K(9, Paren, JojiSokuheki_NaibuSuiatsuS),
    K(10, Plain, JojiSokuheki_NaibuDoatsu),
    K(11, Paren, JojiSokuheki_NaibuDoatsuS),
    K(12, Plain, JishinTeiban_Jijuu),
    K(14, Plain, JishinTeiban_Seisuiatsu),
    K(16, Plain, JishinTeiban_Jousai),
    K(18, Plain, JishinTeiban_JishinHanryoku),
    K(20, Plain, FuyuuTeiban_Jijuu),
    K(21, Paren, FuyuuTeiban_JijuuS),
    K(22, Plain, FuyuuTeiban_Seisuiji),
    K(23, Paren, FuyuuTeiban_SeisuijiS),
    K(24, Plain, FuyuuSokuheki_Seisuiji),
    K(25, Paren, FuyuuSokuheki_SeisuijiS),
    K(26, Plain, SuetsukeKakuheki_Suetsuke),
    K(27, Paren, SuetsukeKakuheki_SuetsukeS),
    K(28, Plain, JishinSokuheki_NaibuSuiatsu),
    K(30, Plain, JishinSokuheki_NaibuDoatsu),
    K(32, Plain, JishinSokuheki_Dousuiatsu),
};

QString inForm(Form f, double v, int decimals = 1) {
    const QString n = QString::number(v, 'f', decimals);
    return f == Form::Paren ? "(" + n + ")" : f == Form::Bracket ? "[" + n + "]" : n;
}

bool onQuayTable(const FactorLabel& l) { return std::string(l.name) == "l_kk"; }
std::string labelName(const FactorLabel& l) {
    return std::string(l.name) + "(" + std::to_string(l.index) + ")";
}

class SafetyFactorWalk : public InputBindingTest {
  protected:
    // The label, its tab brought up as the engineer brings it up.
    QWidget* showLabel(const FactorLabel& l) {
        pageSet("ST4")->setCurrentIndex(onQuayTable(l) ? 0 : 1);
        QApplication::processEvents();
        return get(l.name, l.index);
    }
};

TEST_F(SafetyFactorWalk, EveryLoadFactorLabelFeedsTheFactorOfItsRowAndColumn) {
    ASSERT_TRUE(open());
    const fs::path file = sample("quay_wall");
    openByMenu(file);
    DesignData& d = window->data();
    ASSERT_EQ(d.SekkeiHouhou, data::SekkeiHouhouKbn::Genkai);

    std::vector<const FactorLabel*> rows;
    for (const FactorLabel& l : kQuayWall) rows.push_back(&l);
    for (const FactorLabel& l : kBreakwaterFactors) rows.push_back(&l);
    std::vector<double> expected;
    for (const FactorLabel* l : rows) expected.push_back(l->factor(d));

    menu(5);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const FactorLabel& l = *rows[k];
        const bool quay = onQuayTable(l);
        const std::string what = labelName(l);
        QWidget* label = showLabel(l);
        ASSERT_TRUE(label->isVisible()) << what;
        QTest::mouseClick(label, Qt::LeftButton);
        // A value of its own: 1.1, 1.2, ... (one decimal, as the labels show).
        const double typed = 1.1 + 0.1 * static_cast<double>(k);
        QLineEdit* b = box(quay ? "T係係" : "T防係");
        b->setText(QString::number(typed, 'f', 1));
        as<QPushButton>(quay ? "b_kk" : "b_bk")->click();
        ASSERT_TRUE(prompt.asked.empty()) << what;
        EXPECT_EQ(input_pages::CaptionOf(label), inForm(l.form, typed)) << what;
        ASSERT_FALSE(window->binding().GetValue(GetMode::Store)) << what;
        expected[k] = typed;
        for (std::size_t j = 0; j < rows.size(); ++j)
            EXPECT_NEAR(rows[j]->factor(d), expected[j], 1e-9)
                << "changed " << what << " to " << typed << "; "
                << (j == k ? "its own factor"
                           : std::string("the factor of ") + rows[j]->name + "(" +
                                 std::to_string(rows[j]->index) + ")");
    }

    ASSERT_TRUE(window->save_data_Click());
    window->new_data_Click();
    openByMenu(file);
    ASSERT_EQ(d.DataFileName, file);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const FactorLabel& l = *rows[k];
        const std::string what = labelName(l);
        EXPECT_NEAR(l.factor(d), expected[k], 1e-9) << what << " after the file was opened again";
        EXPECT_EQ(input_pages::CaptionOf(get(l.name, l.index)), inForm(l.form, expected[k]))
            << what << " after the file was opened again";
    }
}

// A factor entered as 0.7 is held as the 0.7 its saved data file gives back:
// rounded to 0.001 alone it is 700 x 0.001, a unit of the last place above,
// and the window's calculation would take another factor than zuv-calc's
// from the saved file (and the page would seem changed against that file).
TEST_F(SafetyFactorWalk, AnEnteredFactorIsHeldAsTheNumberTheSavedFileGivesBack) {
    ASSERT_TRUE(open());
    openByMenu(sample("quay_wall"));
    DesignData& d = window->data();
    menu(5);
    pageSet("ST4")->setCurrentIndex(0);
    QApplication::processEvents();
    const FactorLabel& l = kQuayWall[0];
    QTest::mouseClick(get(l.name, l.index), Qt::LeftButton);
    box("T係係")->setText("0.7");
    as<QPushButton>("b_kk")->click();
    ASSERT_TRUE(prompt.asked.empty());
    ASSERT_FALSE(window->binding().GetValue(GetMode::Store));
    EXPECT_EQ(l.factor(d), 0.7);
    // Stored again without a change, the page holds what the data hold.
    EXPECT_FALSE(window->binding().GetValue(GetMode::Compare));
}

// A factor held with two decimals (a data file may hold 1.05; the H19 γs of
// fatigue is 1.05) is listed with them, in every form of both tables: the
// label shows it as held, choosing the label puts it into the table's box as
// listed, and "変更" pressed on it stores the listed value, which the saved
// file gives back. A value typed is still held to one decimal (the
// "変更" of 1.25 makes 1.3). The factor boxes keep a value held with more
// decimals than "0.00" when the focus only passes through them.
TEST_F(SafetyFactorWalk, AFactorWithMoreDecimalsIsListedChosenAndStoredAsHeld) {
    ASSERT_TRUE(open());
    const fs::path file = sample("quay_wall");
    openByMenu(file);
    DesignData& d = window->data();
    const FactorLabel* rows[] = {&kQuayWall[0],           &kQuayWall[1],
                                 &kBreakwaterFactors[0],  &kBreakwaterFactors[1],
                                 &kBreakwaterFactors[10], &kBreakwaterFactors[11]};
    const double held[] = {1.05, 0.95, 1.15, 1.25, 0.85, 1.05};
    for (std::size_t k = 0; k < std::size(rows); ++k) rows[k]->factor(d) = held[k];
    input_pages::txt_ks1Field(d, 15) = 1.055;
    window->binding().SetValue();  // as opening a file shows it
    auto listed = [](Form f, double v) { return inForm(f, v, 2).toStdString(); };
    menu(5);
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const FactorLabel& l = *rows[k];
        const bool quay = onQuayTable(l);
        const std::string what = labelName(l);
        QWidget* label = showLabel(l);
        EXPECT_EQ(input_pages::CaptionOf(label).toStdString(), listed(l.form, held[k])) << what;
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_EQ(box(quay ? "T係係" : "T防係")->text().toStdString(),
                  QString::number(held[k], 'f', 2).toStdString())
            << what;
        as<QPushButton>(quay ? "b_kk" : "b_bk")->click();
        ASSERT_TRUE(prompt.asked.empty()) << what;
        EXPECT_EQ(input_pages::CaptionOf(label).toStdString(), listed(l.form, held[k])) << what;
        ui::test::saveScreenshot(window->grab(),
                                 QStringLiteral("factor_held_%1.png").arg(quay ? 0 : 1));
    }
    pageSet("ST4")->setCurrentIndex(2);
    QApplication::processEvents();
    QLineEdit* gs = box("txt_ks1", 15);
    EXPECT_EQ(gs->text().toStdString(), "1.055");
    focus(gs);
    focus(box("txt_ks1", 14));
    EXPECT_EQ(gs->text().toStdString(), "1.055");
    EXPECT_FALSE(window->binding().GetValue(GetMode::Compare));

    ASSERT_TRUE(window->save_data_Click());
    window->new_data_Click();
    openByMenu(file);
    ASSERT_EQ(d.DataFileName, file);
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const std::string what = labelName(*rows[k]);
        EXPECT_EQ(rows[k]->factor(d), held[k]) << what << " after the file was opened again";
        EXPECT_EQ(input_pages::CaptionOf(get(rows[k]->name, rows[k]->index)).toStdString(),
                  listed(rows[k]->form, held[k]))
            << what << " after the file was opened again";
    }
    EXPECT_EQ(input_pages::txt_ks1Field(d, 15), 1.055);

    // A value typed over the listed one is held to one decimal.
    menu(5);
    pageSet("ST4")->setCurrentIndex(0);
    QApplication::processEvents();
    QTest::mouseClick(get("l_kk", 0), Qt::LeftButton);
    box("T係係")->setText("1.25");
    as<QPushButton>("b_kk")->click();
    EXPECT_EQ(input_pages::CaptionOf(get("l_kk", 0)).toStdString(), "1.3");
}

}  // namespace
}  // namespace zuv::ui::binding::test

#undef B
#undef K
