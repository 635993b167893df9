// The bar editor of one check point, without its widgets, after a real
// calculation of the bundled samples: what it shows on opening, the bars it
// applies to a cell, a column, a row or all cells and the checks it re-runs
// (compared with the section checks called directly, and the areas and
// spacings worked out by hand from the bar areas), its colours, OK and
// Cancel, and the corrected calculation that takes the edited bars.
//
// The samples use JIS bars at the standard pitch of 20 cm (the pitch set
// 10/20/40 cm): one bar of area A per 20 cm is 5·A per metre, a pair of two
// sizes alternates at 10 cm, a double pitch halves the area and doubles the
// spacing. Areas of one bar (JIS G 3112): D13 126.7, D16 198.6, D19 286.5,
// D22 387.1, D25 506.7, D29 642.4 mm2.
#include <gtest/gtest.h>
#include <functional>

#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "data/codes.h"
#include "data/data_file.h"
#include "data/number_text.h"
#include "data/reinforcement_ratio.h"
#include "design/allowable_stress/stress_check.h"
#include "design/calc_driver.h"
#include "design/limit_state/section_checks.h"
#include "design/rebar_rules/bar_editor.h"
#include "design/rebar_rules/hantei.h"
#include "design/rebar_rules/rebar_page_model.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "platform/prompt.h"
#include "platform/vb_number.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace zuv::design::rules {
namespace {

namespace fs = std::filesystem;
using data::DesignData;
using namespace data::codes;

// Areas of one bar (mm2) and the spacing of the samples' pitch set (cm).
double barArea(int kei) {
    switch (kei) {
        case 13: return 126.7;
        case 16: return 198.6;
        case 19: return 286.5;
        case 22: return 387.1;
        case 25: return 506.7;
        case 29: return 642.4;
    }
    ADD_FAILURE() << "no area for D" << kei;
    return 0.0;
}
constexpr double kPitch = 20.0;

// The list position of a diameter in the JIS series D6 D10 D13 D16 D19 D22
// D25 D29 D32 D35 D38 D41.
int position(int kei) {
    constexpr std::array<int, 12> jis = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    return static_cast<int>(std::find(jis.begin(), jis.end(), kei) - jis.begin());
}

// Area (cm2 per metre) of main + second bar at the standard pitch, halved for
// a double pitch and rounded to 1 mm2 first.
double handArea(int kei1, int kei2, bool bai) {
    double a = (barArea(kei1) + (kei2 ? barArea(kei2) : 0.0)) * 100.0 / kPitch;
    if (bai) a /= 2.0;
    // Half up; 1e-9 keeps a binary 5745.4999… from falling below the half.
    return std::floor(a + 0.5 + 1e-9) / 100.0;
}

// The judgement of the limit-state checks of a cell by their definitions:
// a value above its limit fails, a value above limit × threshold is marked.
int16_t expectedCode(const std::vector<std::pair<double, double>>& valueLimit, double sikii) {
    int16_t code = HanteiKbn::OK;
    for (auto [v, lim] : valueLimit) {
        if (v > lim) return HanteiKbn::NG;
        if (v > lim * sikii) code = HanteiKbn::Sikii;
    }
    return code;
}

// Blanks the editor's own state that opening leaves behind by design, so
// that two models can be compared for everything else.
void blankEditorState(DesignData& d) {
    d.BaiPitchMode = 0;
    d.HaikinFlagBak = {};
    d.SendanHokyouBackup = {};
}

// Which groups of the model differ (for the message of a failed comparison).
std::string differingGroups(const DesignData& a, const DesignData& b) {
    std::string g;
    auto check = [&](const char* name, bool same) {
        if (!same) g += std::string(name) + " ";
    };
    check("RebarCells", static_cast<const data::RebarCells&>(a) == b);
    check("RebarChecks", static_cast<const data::RebarChecks&>(a) == b);
    check("MomentResults", static_cast<const data::MomentResults&>(a) == b);
    check("LoadResults", static_cast<const data::LoadResults&>(a) == b);
    check("InputData", static_cast<const data::InputData&>(a) == b);
    check("UiSelections", static_cast<const data::UiSelections&>(a) == b);
    check("ProgramState", static_cast<const data::ProgramState&>(a) == b);
    check("WorkAreas", static_cast<const data::WorkAreas&>(a) == b);
    return g;
}

std::string readCp932(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return fromCp932(s.str());
}

class BarEditorTest : public ::testing::Test {
  protected:
    void calculate(const std::string& sample) {
        d = zuv::test::openSample(sample + ".zuv", dir.path());
        CalcFrontEnd headless;
        ScriptedPrompt p;
        const CalcResult r = RunCalculation(*d, CalcKind::Automatic, headless, p, clock);
        ASSERT_EQ(r.status, CalcStatus::Calculated) << r.message;
        d->SikiiTi = 0.9;
    }
    // cmd_TS_Click(button), then Form_Load with the bar limits of the data.
    BarEditor& open(int button) {
        Set_KentouTen(*d, button);
        return load();
    }
    BarEditor& load() {
        editor = std::make_unique<BarEditor>(*d, prompt, form);
        editor->Form_Load(d->TekkinKagen, d->TekkinJougen);
        return *editor;
    }
    // Chooses the bars of the next edit on the editor's buttons.
    void choose(int kei1, int kei2, bool bai) {
        editor->opt_1_Click(position(kei1));
        if (kei2 != 0 && !editor->chk_1(position(kei2))) editor->chk_1_Click(position(kei2));
        for (int i = 0; i <= 11; ++i)
            if (editor->chk_1(i) && (kei2 == 0 || i != position(kei2))) editor->chk_1_Click(i);
        editor->Chk_Bai_Click(bai);
    }
    // The section checks of the method called directly on a copy of the data,
    // as the editor must call them for cell (p, l) with the chosen bars.
    std::unique_ptr<DesignData> directly(int p, int l, int kei1, int kei2, bool bai) {
        auto ref = std::make_unique<DesignData>(*d);
        const int loc = d->KentouTenNo, set = d->KentouMen;
        int16_t& flag = ref->HaikinFlag(p, l, loc, set);
        flag = bai ? static_cast<int16_t>(flag | 2) : static_cast<int16_t>(flag & 1);
        ScriptedPrompt quiet;
        if (ref->SekkeiHouhou == SekkeiHouhouKbn::Genkai) {
            Get_Mud1(*ref, data::RebarCell{p, l, loc, set}, kei1, kei2);
            Get_W1(*ref, data::RebarCell{p, l, loc, set}, kei1, kei2, quiet);
        } else {
            kyoyou::Get_Sigma1(*ref, data::RebarCell{p, l, loc, set}, kei1, kei2);
        }
        return ref;
    }
    std::string text(const ResultTexts& t, const std::string& name, int index) {
        for (const ResultText& r : t)
            if (r.name == name && r.index == index) return r.text;
        ADD_FAILURE() << name << "(" << index << ") not written";
        return {};
    }
    std::optional<TextColour> colour(const ResultTexts& t, const std::string& name, int index) {
        for (const ResultText& r : t)
            if (r.name == name && r.index == index) return r.colour;
        ADD_FAILURE() << name << "(" << index << ") not written";
        return std::nullopt;
    }

    const FixedClock clock{{2026, 1, 5, 9, 0, 0}};
    zuv::test::TempDir dir;
    std::unique_ptr<DesignData> d;
    ScriptedPrompt prompt;
    BarEditorForm form;
    std::unique_ptr<BarEditor> editor;
};

// Opening on the front wall's horizontal outer bars of the quay wall (five
// rooms along it: all five moment lines, eight divisions): every cell shows
// its bars, coloured by its checks, and the quay wall's earthquake moments
// take part.
TEST_F(BarEditorTest, OpeningShowsTheBarsAndJudgementOfEveryCell) {
    calculate("quay_wall");
    // The flag backup of the page's undo, as a layer applied there left it.
    d->HaikinFlagBak(3, 2, 10, 0) = 2;
    const auto pageBackup = d->HaikinFlagBak;
    BarEditor& e = open(10);
    ASSERT_EQ(d->KentouSpan, 3);
    ASSERT_EQ(d->KentouBunkatsu, 8);
    EXPECT_TRUE(e.jflg());
    EXPECT_EQ(e.t_kin1(), "D13");  // the lower limit D13
    EXPECT_EQ(e.t_kin2(), "");
    EXPECT_EQ(d->BaiPitchMode, 1);
    int marked = 0;
    for (int c = 0; c <= 4; ++c)
        for (int r = 0; r <= 8; ++r) {
            ASSERT_TRUE(e.cellShown(c, r));
            const int p = r + 1, l = c + 1;
            const CellLabel& cell = e.cell(c, r);
            std::string bars = "D" + std::to_string(d->HaikinKei(p, l, 10, 0));
            if (d->HaikinKei2(p, l, 10, 0))
                bars += "-D" + std::to_string(d->HaikinKei2(p, l, 10, 0));
            // The serviceability mark of the automatic arrangement (KomeMarkHyouji 0).
            const bool mark = (d->HaikinFlag(p, l, 10, 0) & 1) != 0;
            marked += mark;
            EXPECT_EQ(cell.caption, (mark ? "*" : "") + bars) << c << r;
            EXPECT_FALSE(cell.doublePitch);
            const int16_t code = expectedCode({{d->HaikinMudHi(p, l, 10, 1, 0), 1.0},
                                               {d->HaikinMudHi(p, l, 10, 3, 0), 1.0},
                                               {d->HaikinW(p, l, 10, 0), d->HaikinWlim(10, 0)},
                                               {d->EnkaKekka(p, l, 10, 0).Hi, 1.0},
                                               {d->HaikinSigmaGc(p, l, 10, 0), 0.4 * d->Fck}},
                                              0.9);
            EXPECT_EQ(cell.colour, Set_HanteiForeColor(code)) << c << r;
        }
    EXPECT_EQ(e.legendShown(), marked > 0);
    // The flag backup of the page's undo is the page's: opening leaves it.
    EXPECT_TRUE(d->HaikinFlagBak == pageBackup);
}

// A double click on one cell with D22 and a second bar D19: caption, pitch
// and area by hand, every check value as the section checks give them, the
// results of the cell in the result frames.
TEST_F(BarEditorTest, ApplyingAPairToOneCellRecomputesItAsTheChecksDo) {
    calculate("quay_wall");
    BarEditor& e = open(10);
    const int c = 1, r = 2, p = 3, l = 2;
    e.lbl_1_Click(10 * c + r);
    choose(22, 19, false);
    EXPECT_EQ(e.t_kin1(), "D22");
    EXPECT_EQ(e.t_kin2(), "-D19");
    auto ref = directly(p, l, 22, 19, false);
    const ResultTexts t = e.lbl_1_DblClick(10 * c + r);

    // (387.1 + 286.5) × 100 / 20 = 3368 mm2: 33.68 cm2, the pair at 10 cm.
    EXPECT_EQ(d->HaikinKei(p, l, 10, 0), 22);
    EXPECT_EQ(d->HaikinKei2(p, l, 10, 0), 19);
    EXPECT_DOUBLE_EQ(d->TekkinAs(p, l, 10, 0), handArea(22, 19, false));
    EXPECT_DOUBLE_EQ(d->TekkinAs(p, l, 10, 0), 33.68);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(p, l, 10, 0), 10.0);
    // Nothing else than the section checks changed the data.
    blankEditorState(*d);
    blankEditorState(*ref);
    EXPECT_TRUE(*d == *ref);

    const CellLabel& cell = e.cell(c, r);
    const bool mark = (d->HaikinFlag(p, l, 10, 0) & 1) != 0;
    EXPECT_EQ(cell.caption, mark ? "*D22-D19" : "D22-D19");
    EXPECT_FALSE(cell.doublePitch);
    EXPECT_TRUE(cell.selected);
    const double hi1 = d->HaikinMudHi(p, l, 10, 1, 0), hi3 = d->HaikinMudHi(p, l, 10, 3, 0);
    const double w = d->HaikinW(p, l, 10, 0), wlim = d->HaikinWlim(10, 0);
    EXPECT_EQ(cell.colour,
              Set_HanteiForeColor(expectedCode({{hi1, 1.0},
                                                {hi3, 1.0},
                                                {w, wlim},
                                                {d->EnkaKekka(p, l, 10, 0).Hi, 1.0},
                                                {d->HaikinSigmaGc(p, l, 10, 0), 0.4 * d->Fck}},
                                               0.9)));
    // The result frames after the apply: the ratios of the earthquake block
    // and the crack width as plain numbers.
    EXPECT_EQ(text(t, "lbl_a1", 3), "33.68");
    EXPECT_EQ(text(t, "lbl_a1", 5), data::Format(hi1, "0.00"));
    EXPECT_EQ(text(t, "lbl_a2", 5), generalNumber(hi3));
    EXPECT_EQ(text(t, "lbl_a3", 4), generalNumber(w));
    EXPECT_EQ(colour(t, "lbl_a3", 4), Set_HanteiForeColor(expectedCode({{w, wlim}}, 0.9)));
    EXPECT_EQ(text(t, "LblPw", -1), generalNumber(d->HaikinTekkinHi(p, l, 10, 0)));
    // A click shows the same ratios with their fixed decimals.
    const ResultTexts click = e.lbl_1_Click(10 * c + r);
    EXPECT_EQ(text(click, "lbl_a2", 5), data::Format(hi3, "0.00"));
    EXPECT_EQ(text(click, "lbl_a3", 4), data::Format(w, "0.0000"));
    EXPECT_TRUE(prompt.asked.empty());
}

// The column button "≫" and "全指定" on a bottom-slab check point (four
// divisions, lines Ⅰ to Ⅲ): D25 at a double pitch goes to every shown cell,
// half the area at twice the pitch, the serviceability mark bit kept; the
// hidden rows and lines keep their data.
TEST_F(BarEditorTest, AColumnAndAllCellsTakeADoublePitch) {
    calculate("quay_wall");
    // A cell whose bars the serviceability check decided keeps its mark bit.
    d->HaikinFlag(2, 1, 55, 0) = 1;
    const auto before = std::make_unique<DesignData>(*d);
    BarEditor& e = open(55);
    ASSERT_EQ(d->KentouBunkatsu, 4);
    for (int r = 0; r <= 8; ++r) EXPECT_EQ(e.rowShown(r), r <= 4) << r;
    for (int c = 0; c <= 4; ++c) EXPECT_EQ(e.columnShown(c), c <= 2) << c;

    choose(25, 0, true);
    e.lbl_2_Click(10);
    EXPECT_EQ(form.lb1_no, 51);
    e.lbl_2_DblClick(10);
    // 506.7 × 100 / 20 / 2 = 1266.75 → 1267 mm2: 12.67 cm2 at 40 cm.
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(d->HaikinKei(p, 2, 55, 0), 25) << p;
        EXPECT_EQ(d->HaikinKei2(p, 2, 55, 0), 0) << p;
        EXPECT_DOUBLE_EQ(d->TekkinAs(p, 2, 55, 0), 12.67) << p;
        EXPECT_DOUBLE_EQ(d->HaikinPitch(p, 2, 55, 0), 40.0) << p;
        EXPECT_EQ(d->HaikinFlag(p, 2, 55, 0) & 2, 2) << p;
        EXPECT_TRUE(e.cell(1, p - 1).doublePitch);
        EXPECT_EQ(e.cell(1, p - 1).caption.find("D25"),
                  e.cell(1, p - 1).caption[0] == '*' ? 1u : 0u);
    }
    // The other lines are untouched by the column.
    EXPECT_EQ(d->HaikinKei(3, 1, 55, 0), before->HaikinKei(3, 1, 55, 0));
    EXPECT_TRUE(prompt.asked.empty());

    // 全指定: every shown cell, a pair without double pitch clears bit 2 and keeps bit 1.
    choose(16, 13, false);
    e.lbl_2_Click(60);
    EXPECT_EQ(form.lb1_no, 56);
    e.lbl_2_DblClick(60);
    for (int p = 1; p <= 5; ++p)
        for (int l = 1; l <= 3; ++l) {
            EXPECT_EQ(d->HaikinKei(p, l, 55, 0), 16);
            EXPECT_EQ(d->HaikinKei2(p, l, 55, 0), 13);
            EXPECT_DOUBLE_EQ(d->TekkinAs(p, l, 55, 0), handArea(16, 13, false));  // 16.27
            EXPECT_DOUBLE_EQ(d->HaikinPitch(p, l, 55, 0), 10.0);
            EXPECT_EQ(d->HaikinFlag(p, l, 55, 0), p == 2 && l == 1 ? 1 : 0) << p << l;
            EXPECT_FALSE(e.cell(l - 1, p - 1).doublePitch);
        }
    EXPECT_DOUBLE_EQ(handArea(16, 13, false), 16.27);
    for (int p = 6; p <= 9; ++p)
        for (int l = 1; l <= 5; ++l) {
            EXPECT_EQ(d->HaikinKei(p, l, 55, 0), before->HaikinKei(p, l, 55, 0));
            EXPECT_EQ(d->TekkinAs(p, l, 55, 0), before->TekkinAs(p, l, 55, 0));
        }
    for (int p = 1; p <= 5; ++p)
        for (int l = 4; l <= 5; ++l)
            EXPECT_EQ(d->HaikinKei(p, l, 55, 0), before->HaikinKei(p, l, 55, 0));
    // A cell of the last apply is what the checks give for its bars.
    auto ref = std::make_unique<DesignData>(*d);
    ScriptedPrompt quiet;
    Get_Mud1(*ref, data::RebarCell{4, 3, 55, 0}, 16, 13);
    Get_W1(*ref, data::RebarCell{4, 3, 55, 0}, 16, 13, quiet);
    EXPECT_TRUE(*ref == *d);
}

// The row button "≪" on a side wall with one room along it: the wall's
// grid shows the corner lines Ⅰ’, Ⅲ’ around Ⅱ, and a row applies to those
// three cells only; a mark follows the bars ("D19*").
TEST_F(BarEditorTest, ARowAppliesToItsShownCellsWithTheMarkAfterTheBars) {
    calculate("quay_wall");
    d->Shitsusuu(ShitsusuuIchi::Heiko) = 1;  // one room along the front wall
    const auto before = std::make_unique<DesignData>(*d);
    BarEditor& e = open(9);
    ASSERT_EQ(d->KentouSpan, 1);
    EXPECT_FALSE(e.columnShown(0));
    EXPECT_FALSE(e.columnShown(2));
    EXPECT_TRUE(e.columnShown(1));
    EXPECT_TRUE(e.columnShown(3));
    EXPECT_TRUE(e.columnShown(4));
    e.lbl_2_Click(10);
    e.lbl_3_Click(2);
    EXPECT_EQ(form.lb1_no, 62);
    for (int c = 0; c <= 4; ++c)
        for (int r = 0; r <= 8; ++r) EXPECT_EQ(e.cell(c, r).selected, r == 2) << c << r;
    // The serviceability mark bit set on Ⅱ of the row, clear on Ⅰ’.
    d->HaikinFlag(3, 2, 9, 0) = 1;
    d->HaikinFlag(3, 4, 9, 0) = 0;
    choose(19, 0, false);
    e.lbl_3_DblClick(2);
    for (int l = 1; l <= 5; ++l) {
        const bool shown = l == 2 || l >= 4;
        EXPECT_EQ(d->HaikinKei(3, l, 9, 0), shown ? 19 : before->HaikinKei(3, l, 9, 0)) << l;
    }
    EXPECT_EQ(e.cell(1, 2).caption, "D19*");
    EXPECT_EQ(e.cell(3, 2).caption, "D19");
    EXPECT_TRUE(e.legendShown());
    EXPECT_DOUBLE_EQ(d->TekkinAs(3, 4, 9, 0), handArea(19, 0, false));  // 14.33
    EXPECT_DOUBLE_EQ(d->HaikinPitch(3, 4, 9, 0), 20.0);
}

// Cancel, whatever was done: the check point holds exactly what it held on
// opening, also a cell that had no bars and was given some, its double-pitch
// flags, its pull-out record and the footing's shear reinforcement.
TEST_F(BarEditorTest, CancelRestoresTheCheckPointExactly) {
    calculate("quay_wall");
    // A partition cell without bars.
    d->HaikinKei(2, 2, 43, 0) = 0;
    d->HaikinKei2(2, 2, 43, 0) = 0;
    d->TekkinAs(2, 2, 43, 0) = 0.0;
    Set_KentouTen(*d, 43);
    auto before = std::make_unique<DesignData>(*d);
    BarEditor& e = load();
    EXPECT_EQ(e.cell(1, 1).caption, "");
    choose(29, 25, true);
    e.lbl_2_DblClick(60);
    EXPECT_EQ(d->HaikinKei(2, 2, 43, 0), 29);
    e.lbl_1_Click(11);
    e.Command2_Click();
    blankEditorState(*d);
    blankEditorState(*before);
    EXPECT_TRUE(*d == *before) << differingGroups(*d, *before);
    EXPECT_EQ(d->HaikinKei(2, 2, 43, 0), 0);
    EXPECT_EQ(d->HaikinHenshuuFlag, before->HaikinHenshuuFlag);

    // The footing with its shear reinforcement changed by the shear dialog.
    Set_KentouTen(*d, 0);
    *before = *d;
    BarEditor& f = load();
    f.lbl_5_Click(2);
    f.Cmd_Ho_Prepare(1);
    EXPECT_EQ(d->HokyouKinIndex, 1);
    d->SendanHokyou(2).Kankaku = 150.0;  // what the dialog stores
    f.Cmd_Ho_Refresh();
    choose(29, 0, true);
    f.lbl_5_DblClick(3);
    f.Command2_Click();
    blankEditorState(*d);
    blankEditorState(*before);
    before->HokyouKinIndex = 1;  // the button's hand-over to the dialog
    EXPECT_TRUE(*d == *before) << differingGroups(*d, *before);
}

// A pair the bar table does not hold: nothing is stored, and the cell keeps
// its bars, flag, caption and colour; the double-pitch flag is not left set.
// The check routines tell nothing (they told a box each, two a cell): the
// editor gathers the cells the pair was not put in, for the window to tell
// once after the handler.
TEST_F(BarEditorTest, APairWithoutAreaChangesNothing) {
    calculate("quay_wall");
    // Take D25-D22 out of the 20 cm group of the table.
    const int group = d->TekkinPitchCode;
    for (int i = 1; i <= d->NewTekKensuu(group); ++i) {
        auto& row = d->NewTekTable(i, group);
        if ((row.Kei1 == 25 && row.Kei2 == 22) || (row.Kei1 == 22 && row.Kei2 == 25)) row.Kei1 = 99;
    }
    BarEditor& e = open(10);
    const CellLabel cellBefore = e.cell(2, 4);
    auto before = std::make_unique<DesignData>(*d);
    choose(25, 22, true);
    e.lbl_1_DblClick(24);
    EXPECT_TRUE(prompt.asked.empty());
    const design::BarsWithoutArea met = e.takeBarsWithoutArea();
    EXPECT_EQ(met.chosen, "D25-D22");
    EXPECT_EQ(met.notApplied, (std::vector<data::RebarCell>{{5, 3, 10, 0}}));
    EXPECT_TRUE(met.notChecked.empty());
    EXPECT_TRUE(e.takeBarsWithoutArea().empty());  // taken once
    EXPECT_EQ(e.cell(2, 4).caption, cellBefore.caption);
    EXPECT_EQ(e.cell(2, 4).doublePitch, cellBefore.doublePitch);
    EXPECT_EQ(e.cell(2, 4).colour, cellBefore.colour);
    blankEditorState(*d);
    blankEditorState(*before);
    EXPECT_TRUE(*d == *before) << differingGroups(*d, *before);

    // A column: each of its nine shown cells gathered, none changed.
    e.lbl_2_DblClick(0);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(e.takeBarsWithoutArea().notApplied.size(), 9u);
    blankEditorState(*d);
    EXPECT_TRUE(*d == *before) << differingGroups(*d, *before);
}

// A click on a partition cell without bars: no division by its zero area,
// "鉄筋なし" for the pull-out capacity and ratio, the record as it was.
TEST_F(BarEditorTest, APartitionCellWithoutBarsShowsNoBars) {
    calculate("quay_wall");
    d->HaikinKei(5, 1, 44, 0) = 0;
    d->TekkinAs(5, 1, 44, 0) = 0.0;
    BarEditor& e = open(44);
    const data::NukedashiRec rec = d->NukedashiKajuu(2);
    const ResultTexts t = e.lbl_1_Click(4);
    EXPECT_EQ(text(t, "lbl_a2", 3), "0");
    EXPECT_EQ(text(t, "lbl_a2", 4), "鉄筋なし");
    EXPECT_EQ(text(t, "lbl_a2", 5), "鉄筋なし");
    EXPECT_EQ(colour(t, "lbl_a2", 5), TextColour::Black);
    EXPECT_TRUE(d->NukedashiKajuu(2) == rec);
    // A cell with bars derives the record from its own area: the capacity
    // As·fyd/γb and γi·Td/Nud.
    const ResultTexts u = e.lbl_1_Click(0);
    const data::NukedashiRec& n = d->NukedashiKajuu(2);
    EXPECT_EQ(text(u, "lbl_a2", 4), generalNumber(n.Tud));
    EXPECT_EQ(text(u, "lbl_a2", 5), generalNumber(n.Hi));
    EXPECT_GT(n.Tud, 0.0);
    EXPECT_NEAR(n.Hi, n.Td * n.Gi / n.Tud, 0.001);
    const double fyd = std::floor(d->Fyk / d->ZairyouKeisuu.Gs * 10.0 + 0.5) / 10.0;
    EXPECT_NEAR(n.Tud, d->TekkinAs(1, 1, 44, 0) * 100.0 * fyd / n.Gb / 1000.0, 0.001);
}

// The allowable-stress method on a side wall of the breakwater: the stresses
// of the applied bars as the cracked-section formulas give them (n = 15,
// b = 1000 mm), judged against σsa and σca (equality fails).
TEST_F(BarEditorTest, AllowableStressCellTakesItsStresses) {
    calculate("breakwater_h11");
    BarEditor& e = open(2);
    EXPECT_FALSE(e.genkai());
    // The cell of the largest moment of the wall.
    int p = 1, l = 1;
    for (int pp = 1; pp <= 9; ++pp)
        for (int ll = 1; ll <= 5; ++ll)
            if (d->HaikinMoment(pp, ll, 2, 1, 0).value_or(0.0) >
                d->HaikinMoment(p, l, 2, 1, 0).value_or(0.0)) {
                p = pp;
                l = ll;
            }
    choose(19, 16, false);
    auto ref = directly(p, l, 19, 16, false);
    const ResultTexts t = e.lbl_1_DblClick(10 * (l - 1) + p - 1);
    blankEditorState(*d);
    blankEditorState(*ref);
    EXPECT_TRUE(*d == *ref) << differingGroups(*d, *ref);

    // (286.5 + 198.6) × 5 = 2425.5 → 2426 mm2 (half up): 24.26 cm2 at 10 cm.
    EXPECT_DOUBLE_EQ(d->TekkinAs(p, l, 2, 0), 24.26);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(p, l, 2, 0), 10.0);
    const double M = d->HaikinMoment(p, l, 2, 1, 0).value_or(0.0) * 1e6;  // N·mm
    const double dd = d->HaikinYuukouAtsu(p, l, 2, 0) * 10.0;             // mm
    const double As = 2426.0, n = 15.0, pr = As / (1000.0 * dd);
    const double k = std::sqrt(n * pr * (n * pr) + 2.0 * n * pr) - n * pr, j = 1.0 - k / 3.0;
    const double sigmaS = M / (As * j * dd), sigmaC = 2.0 * M / (k * j * 1000.0 * dd * dd);
    EXPECT_NEAR(d->HaikinSigmaSKyo(p, l, 2, 0), sigmaS, 0.002 * sigmaS + 0.1);
    EXPECT_NEAR(d->HaikinSigmaCKyo(p, l, 2, 0), sigmaC, 0.002 * sigmaC + 0.01);
    const double sa = d->KihonJouken.KyoyouOuryoku(1), ca = d->KihonJouken.KyoyouOuryoku(2);
    const double ss = d->HaikinSigmaSKyo(p, l, 2, 0), sc = d->HaikinSigmaCKyo(p, l, 2, 0);
    EXPECT_EQ(e.cell(l - 1, p - 1).colour,
              ss >= sa || sc >= ca ? TextColour::LightRed : TextColour::Black);
    EXPECT_EQ(text(t, "lbl_a", 5), generalNumber(ss));
    EXPECT_EQ(colour(t, "lbl_a", 5), ss >= sa ? TextColour::LightRed : TextColour::Black);
    EXPECT_EQ(text(t, "lbl_a", 4), "10");
    EXPECT_EQ(text(t, "lbl_a", 3), generalNumber(d->HaikinSigma(p, l, 2, 0)));
    // The allowable stresses of the frame, set on opening.
    const ResultTexts load = e.loadTexts();
    EXPECT_EQ(text(load, "lbl_a", 11), generalNumber(sa));
    EXPECT_EQ(text(load, "lbl_a", 13), generalNumber(ca));

    // D13 alone at a double pitch cannot carry the wall's moment: red.
    choose(13, 0, true);
    e.lbl_1_DblClick(10 * (l - 1) + p - 1);
    EXPECT_DOUBLE_EQ(d->TekkinAs(p, l, 2, 0), handArea(13, 0, true));  // 3.17
    EXPECT_DOUBLE_EQ(d->HaikinPitch(p, l, 2, 0), 40.0);
    EXPECT_GE(d->HaikinSigmaSKyo(p, l, 2, 0), sa);
    EXPECT_EQ(e.cell(l - 1, p - 1).colour, TextColour::LightRed);
    EXPECT_TRUE(e.cell(l - 1, p - 1).doublePitch);
}

// The limit-state footing of the quay wall: a click recomputes the shear of
// the cell and the crack-width limit of its face and shows every check; a
// double click applies the bars with the checks the footing runs.
TEST_F(BarEditorTest, LimitStateFootingCells) {
    calculate("quay_wall");
    BarEditor& e = open(0);
    ASSERT_TRUE(e.footing());
    EXPECT_TRUE(e.jflg());
    for (int i = 0; i <= 3; ++i) {
        EXPECT_TRUE(e.footingCellEnabled(i));
        const int row = i % 2 + 1, side = i / 2 + 1;
        EXPECT_NE(
            e.footingCell(i).caption.find("D" + std::to_string(d->HaikinKei(row, side, 0, 0))),
            std::string::npos);
    }
    const ResultTexts t = e.lbl_5_Click(1);  // seaward, lower bars
    EXPECT_EQ(form.lb5_no, 1);
    EXPECT_TRUE(e.footingCell(1).selected);
    // Lower face: cover 0.10 m × WlimKeisuuSoto 0.0035 × 100 = 0.035 cm.
    EXPECT_NEAR(d->HaikinWlim(0, 0), 0.035, 1e-12);
    const auto& s1 = d->FootingSendan(2, 1, 1);
    EXPECT_EQ(text(t, "lbl_a5", 1), generalNumber(s1.Vyd) + " = " + generalNumber(s1.Vcd) + " + " +
                                        generalNumber(s1.Vsd));
    EXPECT_EQ(text(t, "lbl_a5", 3), data::Format(s1.Hi, "0.000"));
    EXPECT_EQ(text(t, "lbl_a3", 5), generalNumber(d->HaikinWlim(0, 0)));  // crack row with JFlg
    const auto& s2 = d->FootingSendan(2, 1, 2);
    EXPECT_EQ(colour(t, "lbl_a5", 12), s2.Vd >= s2.Vcd07         ? TextColour::LightRed
                                       : s2.Vd >= s2.Vcd07 * 0.9 ? TextColour::LightGreen
                                                                 : TextColour::Black);
    const int16_t code = expectedCode({{d->HaikinMudHi(2, 1, 0, 1, 0), 1.0},
                                       {d->HaikinMudHi(2, 1, 0, 3, 0), 1.0},
                                       {d->HaikinW(2, 1, 0, 0), d->HaikinWlim(0, 0)},
                                       {d->EnkaKekka(2, 1, 0, 0).Hi, 1.0},
                                       {s1.Hi, 1.0},
                                       // the stirrups' stress in service
                                       {s2.SigmaWpd, d->SigmaSlGendo},
                                       {d->FootingSendan(2, 1, 3).Hi, 1.0},
                                       {d->HaikinSigmaGc(2, 1, 0, 0), 0.4 * d->Fck}},
                                      0.9);
    EXPECT_EQ(e.footingCell(1).colour, Set_HanteiForeColor(code));
    const double pw = d->HaikinTekkinHi(2, 1, 0, 0);
    const double pb = data::Cal_ZairyouTeisuu(*d);
    EXPECT_EQ(colour(t, "LblPw", -1), pw < 0.0015  ? TextColour::LightRed
                                      : pw < 0.002 ? TextColour::Orange
                                      : pw <= pb   ? TextColour::WindowText
                                                   : TextColour::LightRed);

    // The double click with the mark bit of the automatic arrangement: the
    // mark follows the bars.
    d->HaikinFlag(2, 1, 0, 0) |= 1;
    choose(29, 25, false);
    auto ref = directly(2, 1, 29, 25, false);
    ref->HaikinWlim(0, 0) = Get_FootingWlim(*ref, 2, 0);
    const ResultTexts u = e.lbl_5_DblClick(1);
    blankEditorState(*d);
    blankEditorState(*ref);
    EXPECT_TRUE(*d == *ref) << differingGroups(*d, *ref);
    EXPECT_EQ(e.footingCell(1).caption, "D29-D25*");
    EXPECT_DOUBLE_EQ(d->TekkinAs(2, 1, 0, 0), handArea(29, 25, false));  // 57.46
    EXPECT_EQ(text(u, "lbl_a1", 3), "57.46");
    // The landward upper cell is another cell of the same table.
    EXPECT_EQ(d->HaikinKei(1, 2, 0, 0), ref->HaikinKei(1, 2, 0, 0));
}

// Stirrups set for one footing side while a cell of the other side is shown:
// both faces of the side that takes them have the capacity of the stirrups
// in their shear, and their cells are judged with it. The quay wall's
// footings have no stirrups after the calculation; the landward side gets
// two legs of D13 (126.7 mm2) at 100 mm and 45°, for which
//   Vsd = Aw·fwyd·(sin α + cos α)·z / s / γb,  Aw = 2 × 126.7 mm2,
//   fwyd = fyk / γs, z = d / 1.15 with d the effective depth of the check
// section (two points in from the face's own).
TEST_F(BarEditorTest, StirrupsOfOneSideReachBothItsFacesWhateverCellIsShown) {
    calculate("quay_wall");
    BarEditor& e = open(0);
    ASSERT_TRUE(e.genkai());
    e.lbl_5_Click(0);  // seaward, upper bars
    for (int row = 1; row <= 2; ++row) ASSERT_EQ(d->FootingSendan(row, 2, 1).Vsd, 0.0);
    e.Cmd_Ho_Prepare(1);  // 補強筋の設定 of the landward side
    ASSERT_EQ(d->HokyouKinIndex, 1);
    d->SendanHokyou(2).Kei = 13;
    d->SendanHokyou(2).Kankaku = 100.0;
    d->SendanHokyou(2).Honsuu = 2.0;
    d->SendanHokyou(2).Kakudo = 45.0;
    e.Cmd_Ho_Refresh();
    EXPECT_EQ(form.lb5_no, 0);
    const double pi = std::acos(-1.0);
    const double fwyd = d->Fyk / d->ZairyouKeisuu.Gs;
    for (int row = 1; row <= 2; ++row) {
        const data::FootingSendanRec& s1 = d->FootingSendan(row, 2, 1);
        const double z = d->HaikinYuukouAtsu(row + 2, 2, 0, 0) * 10.0 / 1.15;
        const double vsd = 2.0 * 126.7 * fwyd * (std::sin(pi / 4.0) + std::cos(pi / 4.0)) * z /
                           100.0 / d->BuzaiKeisuu.SendanHokyou / 1000.0;
        EXPECT_NEAR(s1.Vsd, vsd, 0.05) << row;
        EXPECT_NEAR(s1.Vyd, s1.Vcd + s1.Vsd, 0.002) << row;
        EXPECT_NEAR(s1.Hi * s1.Vyd, d->FootingSendan(row, 2, 1).HiC * s1.Vcd, 0.01) << row;
        const int16_t code = expectedCode({{d->HaikinMudHi(row, 2, 0, 1, 0), 1.0},
                                           {d->HaikinMudHi(row, 2, 0, 3, 0), 1.0},
                                           {d->HaikinW(row, 2, 0, 0), Get_FootingWlim(*d, row, 0)},
                                           {d->EnkaKekka(row, 2, 0, 0).Hi, 1.0},
                                           {s1.Hi, 1.0},
                                           {d->FootingSendan(row, 2, 2).SigmaWpd, d->SigmaSlGendo},
                                           {d->FootingSendan(row, 2, 3).Hi, 1.0},
                                           {d->HaikinSigmaGc(row, 2, 0, 0), 0.4 * d->Fck}},
                                          d->SikiiTi);
        EXPECT_EQ(e.footingCell(2 + row - 1).colour, Set_HanteiForeColor(code)) << row;
    }
}

// The stirrup stress in service of a footing face whose shear needs
// stirrups (Vd reaching 0.7·Vcd). Without stirrup bars the calculation holds
// σwpd = 999.99 and judges the check failed; the member-design report prints
// "---" and OUT, and the editor used to show "999.99" in red, a stress eight
// times its limit that no bar has. It shows "---", red as the failed check.
// With stirrups the stress is shown, judged against its limit σsl.
TEST_F(BarEditorTest, AFootingFaceWithoutStirrupsShowsNoStirrupStress) {
    calculate("quay_wall");
    BarEditor& e = open(0);
    ASSERT_TRUE(e.genkai());
    data::FootingSendanRec& s2 = d->FootingSendan(2, 1, JoutaiKbn::Siyou);
    // A design shear in service far beyond 0.7·Vcd: the stirrups are needed.
    s2.Vd = 10.0 * std::max(s2.Vcd07, 1.0);
    for (const bool stirrups : {false, true}) {
        SCOPED_TRACE(stirrups ? "with stirrups" : "without stirrups");
        d->SendanHokyou(1).Kei = stirrups ? 13 : 0;
        d->SendanHokyou(1).Kankaku = stirrups ? 100.0 : 0.0;
        d->SendanHokyou(1).Honsuu = stirrups ? 2.0 : 0.0;
        d->SendanHokyou(1).Kakudo = stirrups ? 90.0 : 0.0;
        const ResultTexts t = e.lbl_5_Click(1);  // seaward, lower bars
        ASSERT_EQ(s2.HitsuyouKbn, 0);
        EXPECT_EQ(footingStirrupStressShown(*d, 2, 1), stirrups);
        if (!stirrups) {
            EXPECT_EQ(text(t, "lbl_a5", 14), "---");
            EXPECT_EQ(colour(t, "lbl_a5", 14), TextColour::LightRed);
            EXPECT_EQ(s2.SendanHantei, 0);  // OUT in the report
        } else {
            EXPECT_EQ(text(t, "lbl_a5", 14), generalNumber(s2.SigmaWpd));
            EXPECT_LT(s2.SigmaWpd, 999.0);
        }
        EXPECT_EQ(text(t, "lbl_a5", 15), generalNumber(d->SigmaSlGendo));
    }
}

// The allowable-stress footing of the breakwater: the stresses, the shear
// stress and the shear reinforcement of a cell, and an apply.
TEST_F(BarEditorTest, AllowableStressFootingCells) {
    calculate("breakwater_h11");
    BarEditor& e = open(0);
    ASSERT_TRUE(e.footing());
    const ResultTexts t = e.lbl_4_Click(2);  // landward, upper bars
    const auto& fs = d->FootingSendan(1, 2, 1);
    // D13 at 200 mm: 126.7 × 0.01 × 1000 / 200 = 6.335 → 6.34 cm2 per metre.
    EXPECT_DOUBLE_EQ(d->SendanHokyou(2).Tekkinryou, 6.34);
    EXPECT_EQ(text(t, "lbl_a4", 11), "6.34");
    EXPECT_EQ(text(t, "lbl_a4", 9), generalNumber(fs.Tau));
    EXPECT_EQ(text(t, "lbl_a4", 2), generalNumber(fs.Vd));
    EXPECT_EQ(colour(t, "lbl_a4", 11), fs.HitsuyouAb > 0.0001 && fs.HitsuyouAb >= 6.34
                                           ? TextColour::LightRed
                                           : TextColour::Black);
    const double tauA = d->KihonJouken.KyoyouOuryoku(3);
    EXPECT_EQ(colour(t, "lbl_a4", 9), fs.Tau >= tauA ? TextColour::LightRed : TextColour::Black);

    choose(25, 22, true);
    auto ref = directly(1, 2, 25, 22, true);
    e.lbl_4_DblClick(2);
    blankEditorState(*d);
    blankEditorState(*ref);
    EXPECT_TRUE(*d == *ref) << differingGroups(*d, *ref);
    // (506.7 + 387.1) × 5 / 2 = 2234.5 → 2235 mm2 at 20 cm.
    EXPECT_DOUBLE_EQ(d->TekkinAs(1, 2, 0, 0), 22.35);
    EXPECT_DOUBLE_EQ(d->HaikinPitch(1, 2, 0, 0), 20.0);
    EXPECT_EQ(e.footingCell(2).caption, "D25-D22");
    EXPECT_TRUE(e.footingCell(2).doublePitch);

    // The shear-reinforcement button of the landward side.
    e.Cmd_Ho_Prepare(3);
    EXPECT_EQ(d->HokyouKinIndex, 1);
    const ResultTexts r = e.Cmd_Ho_Refresh();
    EXPECT_EQ(text(r, "lbl_a4", 5), "22.35");
}

// The bar choice and the selection codes.
TEST_F(BarEditorTest, BarChoiceAndSelection) {
    calculate("quay_wall");
    BarEditor& e = open(10);
    e.chk_1_Click(position(13));
    EXPECT_EQ(e.t_kin2(), "-D13");
    e.chk_1_Click(position(16));
    EXPECT_FALSE(e.chk_1(position(13)));
    EXPECT_TRUE(e.chk_1(position(16)));
    EXPECT_EQ(e.t_kin2(), "-D16");
    e.chk_1_Click(position(16));
    EXPECT_FALSE(e.chk_1(position(16)));
    EXPECT_EQ(e.t_kin2(), "");
    e.opt_1_Click(position(25));
    EXPECT_EQ(e.t_kin1(), "D25");
    e.Chk_Bai_Click(true);
    EXPECT_EQ(d->BaiPitchMode, 2);

    e.lbl_1_Click(2);
    e.lbl_2_Click(10);
    EXPECT_FALSE(e.cell(0, 2).selected);
    for (int r = 0; r <= 8; ++r) EXPECT_TRUE(e.cell(1, r).selected);
    EXPECT_EQ(form.lb1_no, 51);
    e.lbl_2_Click(60);
    EXPECT_EQ(form.lb1_no, 56);
    e.lbl_1_Click(33);
    for (int c = 0; c <= 4; ++c)
        for (int r = 0; r <= 8; ++r) EXPECT_EQ(e.cell(c, r).selected, c == 3 && r == 3);
    // Captions and corners change nothing.
    EXPECT_TRUE(e.lbl_1_Click(19).empty());
    EXPECT_TRUE(e.lbl_1_Click(55).empty());
    e.lbl_2_Click(50);
    e.lbl_3_Click(9);
    EXPECT_EQ(form.lb1_no, 33);
    // The form's selection outlives the window; a new opening starts with no
    // highlighted cell and single bars of the lower limit.
    BarEditor& again = open(10);
    EXPECT_EQ(form.lb1_no, 33);
    EXPECT_FALSE(again.cell(3, 3).selected);
    EXPECT_EQ(again.t_kin1(), "D13");
    EXPECT_EQ(d->BaiPitchMode, 1);
}

// The bar buttons offer the diameters between the limits (the quay wall's
// D13..D29) and, beside them, every diameter outside them that a cell of the
// check point holds as its main or its second bar, on a wall's grid and on
// the footing's faces alike; the lower limit stays the bar chosen first.
TEST_F(BarEditorTest, TheBarsOfTheCheckPointOutsideTheLimitsAreOffered) {
    struct Case {
        int button, p, l, loc, kei1, kei2;
        std::vector<int> outside;  // diameters offered outside the limits
    };
    const Case cases[] = {
        {10, 5, 2, 10, 29, 0, {}},     // within the limits: nothing more
        {10, 5, 2, 10, 32, 0, {32}},   // above the upper limit
        {10, 9, 5, 10, 16, 10, {10}},  // a second bar below the lower limit
        {0, 1, 2, 0, 35, 6, {6, 35}},  // a footing face, both ways
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button * 1000 + c.kei1 * 10 + c.kei2);
        calculate("quay_wall");
        ASSERT_EQ(d->TekkinKei(d->TekkinKagen), 13);
        ASSERT_EQ(d->TekkinKei(d->TekkinJougen), 29);
        d->HaikinKei(c.p, c.l, c.loc, 0) = static_cast<int16_t>(c.kei1);
        d->HaikinKei2(c.p, c.l, c.loc, 0) = static_cast<int16_t>(c.kei2);
        BarEditor& e = open(c.button);
        for (int kei : {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41}) {
            const bool outside =
                std::find(c.outside.begin(), c.outside.end(), kei) != c.outside.end();
            EXPECT_EQ(e.outsideLimits(position(kei)), outside) << kei;
            EXPECT_EQ(e.barOffered(position(kei)), outside || (kei >= 13 && kei <= 29)) << kei;
        }
        EXPECT_EQ(e.t_kin1(), "D13");
        // Looked at and confirmed, the cell keeps its bars and area.
        const double as = d->TekkinAs(c.p, c.l, c.loc, 0);
        if (e.footing())
            e.lbl_5_Click(2 * (c.l - 1) + (c.p - 1));
        else
            e.lbl_1_Click(10 * (c.l - 1) + (c.p - 1));
        e.cmd_ok_Click();
        EXPECT_EQ(d->HaikinKei(c.p, c.l, c.loc, 0), c.kei1);
        EXPECT_EQ(d->HaikinKei2(c.p, c.l, c.loc, 0), c.kei2);
        EXPECT_EQ(d->TekkinAs(c.p, c.l, c.loc, 0), as);
    }
}

// OK marks the data as edited; it marks them as not saved only when the
// check point holds other bars than on opening: cells only looked at (whose
// partition pull-out and footing shear a click derives again), the cell's own
// bars applied again, or a change taken back by applying the old bars, leave
// nothing unsaved.
TEST_F(BarEditorTest, OkMarksTheDataUnsavedOnlyWhenTheBarsChanged) {
    calculate("quay_wall");
    const int kei = d->HaikinKei(5, 2, 10, 0), kei2 = d->HaikinKei2(5, 2, 10, 0);
    const bool bai = (d->HaikinFlag(5, 2, 10, 0) & 2) != 0;
    struct Case {
        const char* what;
        int button;
        std::function<void(BarEditor&)> edit;
        int16_t unsaved;
    };
    const Case cases[] = {
        {"nothing applied", 10, [](BarEditor&) {}, 0},
        {"footing cells clicked", 0,
         [](BarEditor& e) {
             for (int i = 0; i <= 3; ++i) e.lbl_5_Click(i);
         },
         0},
        {"partition cells clicked", 44,
         [](BarEditor& e) {
             for (int i : {0, 1, 10, 20}) e.lbl_1_Click(i);
         },
         0},
        {"the cell's own bars again", 10,
         [&](BarEditor& e) {
             choose(kei, kei2, bai);
             e.lbl_1_DblClick(14);
         },
         0},
        {"another pair, then the cell's own bars", 10,
         [&](BarEditor& e) {
             choose(29, 13, true);
             e.lbl_1_DblClick(14);
             choose(kei, kei2, bai);
             e.lbl_1_DblClick(14);
         },
         0},
        {"another pair", 10,
         [&](BarEditor& e) {
             choose(29, 13, true);
             e.lbl_1_DblClick(14);
         },
         1},
    };
    for (const Case& c : cases) {
        d->MiHozonFlag = 0;
        d->HaikinHenshuuFlag = 0;
        BarEditor& e = open(c.button);
        c.edit(e);
        e.cmd_ok_Click();
        EXPECT_EQ(d->HaikinHenshuuFlag, 1) << c.what;
        EXPECT_EQ(d->MiHozonFlag, c.unsaved) << c.what;
    }
}

// OK marks the data as edited; the corrected calculation then keeps the
// edited bars and writes them into the member design report, in this
// process and through zuv-calc --corrected on the saved data file.
TEST_F(BarEditorTest, TheCorrectedCalculationTakesTheEditedBars) {
    calculate("quay_wall");
    const std::string k4 = readCp932(dir.path() / "K4.pdt");
    // D29 with D13 is no pair the automatic arrangement forms.
    ASSERT_EQ(k4.find("D29,D13"), std::string::npos);
    BarEditor& e = open(10);
    choose(29, 13, true);
    e.lbl_1_DblClick(14);  // Ⅱ, point 5
    e.cmd_ok_Click();
    EXPECT_EQ(d->HaikinHenshuuFlag, 1);
    // (642.4 + 126.7) × 5 / 2 = 1922.75 → 1923 mm2 at 20 cm.
    EXPECT_DOUBLE_EQ(d->TekkinAs(5, 2, 10, 0), 19.23);

    // Saved as the engineer saves it, for zuv-calc.
    const fs::path saved = dir.path() / "edited" / "edited.zuv";
    fs::create_directories(saved.parent_path());
    d->DataFileName = saved;
    d->DataFileBase = saved.parent_path() / "edited";
    data::Write_DataFile(*d, {});

    CalcFrontEnd headless;
    ScriptedPrompt p;
    const CalcResult r = RunCalculation(*d, CalcKind::Corrected, headless, p, clock);
    ASSERT_EQ(r.status, CalcStatus::Calculated) << r.message;
    EXPECT_EQ(d->HaikinKei(5, 2, 10, 0), 29);
    EXPECT_EQ(d->HaikinKei2(5, 2, 10, 0), 13);
    EXPECT_EQ(d->HaikinFlag(5, 2, 10, 0) & 2, 2);
    EXPECT_DOUBLE_EQ(d->TekkinAs(5, 2, 10, 0), 19.23);
    const std::string corrected = readCp932(dir.path() / "K4.pdt");
    EXPECT_NE(corrected.find("D29,D13"), std::string::npos);

    const fs::path out = dir.path() / "out";
    fs::create_directories(out);
    const std::string cmd = std::string(ZUV_PROGRAM_DIR) + "/zuv-calc --corrected --out '" +
                            out.string() + "' '" + saved.string() + "' > /dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readCp932(out / "K4.pdt").find("D29,D13") != std::string::npos, true);
}

// The pull-out of a partition enters the colour of the cells it acts on
// only: on the vertical bars with NukedashiHani 1 that is point 1 (the bond
// part at the slab), whatever the other checks of a cell above gave.
TEST_F(BarEditorTest, ThePullOutColoursOnlyTheCellsItActsOn) {
    calculate("quay_wall");
    ASSERT_EQ(d->NukedashiHani, NukedashiHaniKbn::Teiban);
    d->NukedashiKajuu(2).Td = 1.0e5;  // far beyond any bars' capacity
    d->SikiiTi = 0.0;                 // every other check marked green
    BarEditor& e = open(44);
    choose(19, 0, false);
    e.lbl_2_DblClick(0);  // the whole line Ⅰ
    ASSERT_GT(d->NukedashiKajuu(2).Hi, 1.0);
    ASSERT_LE(d->HaikinMudHi(3, 1, 44, 1, 0), 1.0);
    ASSERT_LE(d->HaikinW(3, 1, 44, 0), d->HaikinWlim(44, 0));
    EXPECT_EQ(e.cell(0, 2).colour, TextColour::LightGreen);  // point 3, above the bond part
    EXPECT_EQ(e.cell(0, 0).colour, TextColour::LightRed);    // point 1, where it acts
    // A single cell applied weighs the pull-out once an earlier check marked
    // it, above the bond part too.
    e.lbl_1_DblClick(2);  // Ⅰ, point 3
    EXPECT_EQ(e.cell(0, 2).colour, TextColour::LightRed);
}

// A limit-state breakwater wall without earthquake moments: the crack width
// takes the second result block, and the earthquake bending no part in the
// colours.
TEST_F(BarEditorTest, AWallWithoutEarthquakeMoments) {
    calculate("breakwater");
    BarEditor& e = open(2);
    EXPECT_FALSE(e.jflg());
    const ResultTexts t = e.lbl_1_Click(12);
    const double w = d->HaikinW(3, 2, 2, 0);
    EXPECT_EQ(text(t, "lbl_a2", 4), generalNumber(w));
    EXPECT_EQ(text(t, "lbl_a2", 5), generalNumber(d->HaikinWlim(2, 0)));
    for (const ResultText& r : t) EXPECT_FALSE(r.name == "lbl_a3" && r.index <= 5) << r.index;
    // The chloride check of the breakwater.
    EXPECT_EQ(text(t, "lbl_a3", 8), generalNumber(d->EnkaKekka(3, 2, 2, 0).Hi));
}

// A value judged over its limit is never shown at the limit's own figure or
// below it beside its red: γi·σ'c against 0.4·f'ck = 0.4 × 24 = 9.60 with two
// decimals. 9.603 and 9.6049 lie over 9.60 but round to it, so they show the
// next figure above, 9.61; 9.606 rounds to 9.61 itself; 9.60 and 9.597 (which
// rounds up to 9.60) are within the limit, over 0.9 × 9.60 = 8.64, and keep
// their nearest figure in green.
TEST_F(BarEditorTest, ACompressionStressOverItsLimitIsNotShownAtTheLimitsFigure) {
    calculate("quay_wall");
    BarEditor& e = open(10);
    d->Fck = 24.0;
    struct Case {
        double giSigmaC;
        const char* shown;
        TextColour colour;
    };
    const Case cases[] = {
        {9.603, "9.61", TextColour::LightRed},     {9.6049, "9.61", TextColour::LightRed},
        {9.6000001, "9.61", TextColour::LightRed}, {9.606, "9.61", TextColour::LightRed},
        {9.65, "9.65", TextColour::LightRed},      {9.60, "9.60", TextColour::LightGreen},
        {9.597, "9.60", TextColour::LightGreen},   {5.0, "5.00", TextColour::Black},
    };
    for (const Case& c : cases) {
        d->HaikinSigmaGc(3, 2, 10, 0) = c.giSigmaC;
        const ResultTexts t = e.lbl_1_Click(12);  // line Ⅱ, point 3
        EXPECT_EQ(text(t, "lbl_a3", 9), c.shown) << c.giSigmaC;
        EXPECT_EQ(colour(t, "lbl_a3", 9), c.colour) << c.giSigmaC;
        EXPECT_EQ(text(t, "lbl_a3", 10), "9.60");
    }
}

// The footing's γi·Vd/Vyd with three decimals: a ratio over 1 shows above
// 1.000. The design shear is set so that the ratio is 1.0004 (rounds to 1.000,
// shown 1.001), 1.0006 (rounds to 1.001) or 0.9996 (within, rounds to 1.000).
TEST_F(BarEditorTest, AFootingShearRatioOverOneIsNotShownAsOne) {
    calculate("quay_wall");
    BarEditor& e = open(0);
    e.lbl_5_Click(1);
    data::FootingSendanRec& s = d->FootingSendan(2, 1, JoutaiKbn::Syuukyoku);
    ASSERT_GT(s.Vd, 0.0);
    ASSERT_GT(s.Vyd, 0.0);
    const double vyd = s.Vyd, gi = s.Hi * s.Vyd / s.Vd;
    struct Case {
        double ratio;
        const char* shown;
        TextColour colour;
    };
    const Case cases[] = {{1.0004, "1.001", TextColour::LightRed},
                          {1.0006, "1.001", TextColour::LightRed},
                          {0.9996, "1.000", TextColour::LightGreen}};
    for (const Case& c : cases) {
        s.Vd = c.ratio * vyd / gi;
        const ResultTexts t = e.lbl_5_Click(1);
        ASSERT_DOUBLE_EQ(s.Vyd, vyd);
        ASSERT_NEAR(s.Hi, c.ratio, 1e-9);
        EXPECT_EQ(text(t, "lbl_a5", 3), c.shown) << c.ratio;
        EXPECT_EQ(colour(t, "lbl_a5", 3), c.colour) << c.ratio;
    }
}

}  // namespace
}  // namespace zuv::design::rules
