// Box texts, the layer grid and the filling of the window from the data model.
#include <gtest/gtest.h>

#include "data/codes.h"
#include "settlement/settlement.h"

namespace zuv::settlement {
using namespace data::codes;
namespace {

TEST(SettlementTexts, LayerCountIsTheBoundedIntegerPartOfTheLeadingNumber) {
    struct Case {
        const char* text;
        int count;
    } cases[] = {
        {"15", 15}, {"12.6", 12}, {"12abc", 12}, {" 7 ", 7},   {"", 0},
        {"abc", 0}, {"-3", 0},    {"100", 100},  {"150", 100},
    };
    for (const auto& c : cases) EXPECT_EQ(layerCountOfText(c.text), c.count) << c.text;
}

TEST(SettlementTexts, BoxesAreReformattedOnlyWhenTheyHoldANumber) {
    struct Case {
        const char* text;
        int decimals;
        const char* out;
    } cases[] = {
        {"1.23456", 3, "1.235"},  // weight box "0.000"
        {"", 3, ""},              // an empty box stays empty
        {"abc", 1, "abc"},        // a non-number stays as typed
        {"0.051", 2, "0.05"},     // coefficient on sigma_ck "0.00"
        {"24", 1, "24.0"},        // f'ck "0.0"
        {"12.6", 0, "13"},        // layer count "0"
        {"12abc", 0, "12abc"},
    };
    for (const auto& c : cases) EXPECT_EQ(reformatBoxText(c.text, c.decimals), c.out) << c.text;
}

TEST(SettlementTexts, CellEditorCommitsRoundedNumbersAndIgnoresBlanks) {
    SettlementData d;
    d.MarumeHouhou = 2;
    EXPECT_EQ(committedCellText(d, 1, "35.46", "1", false), "35.5");
    EXPECT_EQ(committedCellText(d, 2, "35.46", "1", false), "35.46");
    EXPECT_EQ(committedCellText(d, 3, "1.23456", "1", true), "1.235");
    EXPECT_EQ(committedCellText(d, 1, " ", "20.5", false), "20.5");
    EXPECT_EQ(committedCellText(d, 1, "　", "20.5", false), "20.5");
    EXPECT_EQ(committedCellText(d, 1, "", "20.5", false), "20.5");
}

// A text that is no number as a whole stays in the cell as typed, for 計算
// to refuse by its layer and column; its leading number ("1,000" read as
// 1) would be another section. Blanks around a number are no matter.
TEST(SettlementTexts, CellEditorKeepsATextThatIsNoNumberAsTyped) {
    SettlementData d;
    d.MarumeHouhou = 2;
    struct Case {
        int col;
        const char* typed;
        const char* out;
    } cases[] = {
        {2, "1,000", "1,000"}, {1, "20m", "20m"}, {3, "1.2.3", "1.2.3"},  {2, "１００", "１００"},
        {2, "1 000", "1 000"}, {3, "-", "-"},     {2, " 100 ", "100.00"}, {1, "2e1", "20.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(committedCellText(d, c.col, c.typed, "7", false), c.out) << c.typed;
}

TEST(SettlementTexts, GridResizeFollowsTheCountReadOnce) {
    FormState form;
    form.txtDN = "3";
    ResizeGridToCount(form);
    form.FLG_V.setText(2, 1, "40.5");
    form.txtDN = "12abc";  // not reformatted by the box, still 12 layers
    ResizeGridToCount(form);
    EXPECT_EQ(form.FLG_V.rows(), 13);
    EXPECT_EQ(form.FLG_V.text(2, 1), "40.5");  // rows that remain keep their text
    EXPECT_EQ(form.FLG_V.text(12, 0), "12");   // column 0 renumbered
    EXPECT_EQ(form.FLG_V.text(12, 1), "");
    form.txtDN = "1";
    ResizeGridToCount(form);  // no minimum of 2 here
    EXPECT_EQ(form.FLG_V.rows(), 2);
    form.txtDN = "3";
    ResizeGridToCount(form);
    EXPECT_EQ(form.FLG_V.text(2, 1), "");  // a cut row lost its content
    EXPECT_EQ(form.FLG_V.faIndex(2, 3), 12 * 2 + 3);
    EXPECT_EQ(form.FLG_V.text(0, 1), "分割幅H");
}

TEST(SettlementTexts, FormIsFilledFromTheDataModel) {
    SettlementData d;
    d.DanSuu = 1;  // fewer than two layers still gives a grid of two
    d.ZenKou = 18.5;
    d.KentouHoukou = ShitsusuuIchi::Heiko;
    d.JuuryouW = 0;
    d.SigmaSA = 196;
    d.SigmaCA = 9;
    d.SigmaCK = 24;
    d.SigmaCKKeisuu = 0.05;
    d.GammaI = 1;
    d.GammaB = 1.1;
    d.GammaC = 1.3;
    d.Fck = 24;
    d.KentouHouhou = SekkeiHouhouKbn::Genkai;
    d.BunkatsuHaba(1) = 35.5;
    d.DanAc(1) = 12.25;
    FormState form;
    Set_FormData(d, form);
    Make_FGrid(d, form);
    EXPECT_EQ(form.txtDN, "1");
    EXPECT_EQ(form.txtZT, "1850");
    EXPECT_EQ(form.O_houkou, 1);
    EXPECT_EQ(form.txtW_, "");
    EXPECT_EQ(form.T_kyo[0], "196.0");
    EXPECT_EQ(form.T_kyo[4], "0.05");
    EXPECT_EQ(form.T_gen[1], "1.10");
    EXPECT_EQ(form.T_gen[3], "24.0");
    EXPECT_EQ(form.OS, 1);
    EXPECT_EQ(form.FLG_V.rows(), 3);
    EXPECT_EQ(form.FLG_V.text(1, 1), "35.5");  // the entered height, not 36
    EXPECT_EQ(form.FLG_V.text(1, 2), "12.25");
    EXPECT_EQ(form.FLG_V.text(2, 0), "2");
    d.JuuryouW = 35;
    Set_FormData(d, form);
    EXPECT_EQ(form.txtW_, "35");
}

}  // namespace
}  // namespace zuv::settlement
