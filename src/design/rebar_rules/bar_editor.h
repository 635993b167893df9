// The bar editor 配筋編集 of one check point, without its widgets: what it
// shows in every cell and result label, and what its handlers do to the
// design data. The check point is the one the rebar-edit page handed over
// (KentouTenNo, KentouMen, KentouSpan, KentouBunkatsu, SikiiTi).
//
// The grid shows the cells of the location by grid point (row r = 0..8,
// point r + 1, point 1 at the bottom) and moment line (column c = 0..4 for
// Ⅰ, Ⅱ, Ⅲ, Ⅰ’, Ⅲ’); cell index 10·c + r. The footing shows four cells
// (FootingCellIndex i = 0..3: 0 seaward upper, 1 seaward lower, 2 landward
// upper, 3 landward lower bars), the array cell (row i % 2 + 1, side i / 2 + 1,
// location 0).
//
// Applying a bar pair recomputes the cell at once with the section checks of
// the design method (Get_σ1, or Get_Mud1 and Get_W1) and judges it by the
// chain of the handler (Chk_Hantei). A pair the bar table does not hold
// changes nothing: the cell keeps its bars, flags, values and caption. What a
// handler meets without area (such a pair not put, a footing face whose kept
// bars have none checked again in shear) it gathers, and the window tells it
// once after the handler (takeBarsWithoutArea); the check routines tell
// nothing. Cancel restores the check point exactly as it was when the editor
// opened.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/design_data.h"
#include "design/not_computed_notice.h"
#include "design/rebar_rules/hantei.h"

namespace zuv {
class Prompt;
}

namespace zuv::design::rules {

// Everything the cells of one check point hold and the checks rewrite: the
// bars, flags and check values of every cell of the location (points 0..9,
// lines 0..5), its crack-width limit, the pull-out records of the partition
// walls, the footing shear records and the footing shear reinforcement.
class KentouTenSnapshot {
  public:
    KentouTenSnapshot() = default;
    KentouTenSnapshot(const data::DesignData& d, const data::RebarLocation& at);
    void restore(data::DesignData& d) const;
    // Whether the check point holds what `other` took: the same bars, flags,
    // check values and footing shear reinforcement.
    bool sameCells(const KentouTenSnapshot& other) const;

  private:
    struct Cells;
    int loc_ = 0, set_ = 0;
    std::vector<int16_t> ints_;
    std::vector<double> doubles_;
    std::vector<data::EnkaKekkaRec> enka_;
    double wlim_ = 0, kaburi_ = 0;
    Array1<data::NukedashiRec, 0, 4> nukedashi_;
    Array1<double, 0, 4> nukedashiSigma_;
    Array3<data::FootingSendanRec, 0, 2, 0, 2, 0, 4> footingSendan_;
    Array1<data::SendanHokyouRec, 0, 2> sendanHokyou_;
};

// The text colours of the editor.
enum class TextColour {
    Black,       // judgement 0 (palette 0)
    LightRed,    // judgement 1 (palette 12, RGB 255, 0, 0); Pw outside its limits
    LightGreen,  // judgement 2 (palette 10, RGB 0, 255, 0)
    Orange,      // Pw between 0.0015 and 0.002: RGB(255, 128, 0)
    WindowText,  // Pw within its limits: the system's window text
};

// Set_HanteiForeColor: the text colour of a judgement code.
TextColour Set_HanteiForeColor(int16_t code);

// The colour of the provided reinforcement ratio Pw: below 0.0015 red, below
// 0.002 orange, else the window text while it does not exceed Pb·0.75
// (`pb75`, Cal_ZairyouTeisuu), red above it.
TextColour pwColour(double pw, double pb75);

// A result label written by a handler: the control name and index of the
// form (kNoIndex -1 for a single control), its text and, where the handler
// colours it, its colour.
struct ResultText {
    std::string name;
    int index = -1;
    std::string text;
    std::optional<TextColour> colour;
};
using ResultTexts = std::vector<ResultText>;

// What a cell label shows.
struct CellLabel {
    std::string caption;       // "D16-D13", "*D16" (the serviceability mark), "" unfilled
    bool doublePitch = false;  // bold italic
    TextColour colour = TextColour::Black;
    bool selected = false;  // the light-green selection background
};

// The form-level variables that keep their values from one opening of the
// editor to the next (the form object lives for the whole run).
struct BarEditorForm {
    int fk_no = 0;   // the second-bar box ticked last
    int lb1_no = 0;  // selection code of the grid (GridSelectionCode)
    int lb5_no = 0;  // the selected footing cell
};

// Selection codes of the grid, lb1_no.
namespace GridSelectionCode {
constexpr int CellLast = 48;     // 0..48: the one cell
constexpr int ColumnFirst = 50;  // 50..54: a column
constexpr int All = 56;          // "全指定": all 45 cells
constexpr int RowFirst = 60;     // 60..68: a row
}  // namespace GridSelectionCode

class BarEditor {
  public:
    BarEditor(data::DesignData& d, Prompt& prompt, BarEditorForm& form);

    // Form_Load: takes the snapshot Cancel restores (and SendanHokyouBackup), sets BaiPitchMode 1
    // and JFlg, chooses the bars of the lower diameter limit (`lower`, `upper`: list positions of
    // Combo2 and Combo1), and fills and judges every cell. Partition cells refresh their pull-out
    // values while they are judged.
    void Form_Load(int lower, int upper);

    int loc() const { return loc_; }
    int set() const { return set_; }
    bool genkai() const;
    bool footing() const { return loc_ == data::HaikinIchi::Footing; }
    bool partition() const;
    // JFlg: the location has an earthquake moment.
    bool jflg() const { return jflg_; }
    // Moment lines used (3 for partitions and slab, else 5) and grid rows shown.
    int lines() const;
    int lastRow() const { return d_.KentouBunkatsu; }
    // Whether a grid column, row or cell is shown for the check point.
    bool columnShown(int c) const;
    bool rowShown(int r) const { return r >= 0 && r <= d_.KentouBunkatsu && r <= 8; }
    bool cellShown(int c, int r) const { return columnShown(c) && rowShown(r); }
    // The footing sides of FootingData(0).Kbn (1 seaward, 2 landward).
    bool sideExists(int side) const;
    bool footingCellEnabled(int i) const { return sideExists(i / 2 + 1); }

    const CellLabel& cell(int c, int r) const { return cells_[10 * c + r]; }
    const CellLabel& footingCell(int i) const { return footCells_[i]; }
    // L2, the legend of the double pitch and the serviceability mark.
    bool legendShown() const { return legend_; }

    // The bar choice: main bar t_kin1, second bar t_kin2, second-bar boxes.
    const std::string& t_kin1() const { return t_kin1_; }
    const std::string& t_kin2() const { return t_kin2_; }
    bool chk_1(int i) const { return chk_[i]; }
    // Bar buttons shown: list positions lower..upper of the current series,
    // and beside them the diameters outside those limits that a cell of the
    // check point held on opening (the rule pass enlarges bars beyond the
    // upper limit; the corrected calculation keeps bars that limits changed
    // since leave outside them): the engineer can choose a cell's bars
    // again, to change only its double pitch or to go back to them after
    // trying others.
    int lowerButton() const { return lower_; }
    int upperButton() const { return upper_; }
    bool barOffered(int index) const;
    bool outsideLimits(int index) const {
        return barOffered(index) && (index < lower_ || index > upper_);
    }
    void opt_1_Click(int index);
    // A second-bar box was pressed: it toggles, the box ticked before is cleared.
    void chk_1_Click(int index);
    void Chk_Bai_Click(bool ticked);

    // The labels set once on opening: the allowable stresses and Pb·0.75.
    ResultTexts loadTexts() const;

    // The grid (13.103, 13.104, 13.204).
    ResultTexts lbl_1_Click(int index);
    ResultTexts lbl_1_DblClick(int index);
    void lbl_2_Click(int index);
    // A column, all cells or a row applied: the values of the cell shown
    // last, again where the apply gave it new bars.
    ResultTexts lbl_2_DblClick(int index);
    void lbl_3_Click(int r);
    ResultTexts lbl_3_DblClick(int r);
    // The footing cells: allowable stress (lbl_4) and limit state (lbl_5).
    ResultTexts lbl_4_Click(int i);
    ResultTexts lbl_4_DblClick(int i);
    ResultTexts lbl_5_Click(int i);
    ResultTexts lbl_5_DblClick(int i);

    // Cmd補_Click before the shear-reinforcement dialog: HokyouKinIndex of
    // the button (limit state 0, 1; allowable stress 2, 3).
    void Cmd_Ho_Prepare(int index);
    // ... and after it: both faces of the side whose reinforcement the dialog
    // edited take it into their shear (limit state) and are judged again,
    // their serviceability marks with them, then the selected footing cell
    // is shown again with the new reinforcement (nothing when that cell's
    // footing side does not exist).
    ResultTexts Cmd_Ho_Refresh();

    // OK: marks the data as edited (HaikinHenshuuFlag) and, when the check
    // point differs from its opening, as not saved (MiHozonFlag): the edited
    // bars are in no file yet, and the corrected calculation clears the
    // edited mark.
    void cmd_ok_Click();
    // Cancel: the check point as it was on opening.
    void Command2_Click();

    // What the handlers since the last call met without area: the cells
    // where the bars chosen were not put (their pair not in the bar table),
    // and the footing faces whose shear was checked again with kept bars
    // without area. Taken once: the window tells it in one box.
    BarsWithoutArea takeBarsWithoutArea() { return std::exchange(met_, {}); }

  private:
    struct Bars {
        int kei1 = 0, kei2 = 0;
    };
    Bars chosenBars() const;
    std::string chosenCaption() const { return t_kin1_ + t_kin2_; }
    void deselect();
    void fillGrid();
    void fillFooting();
    // heldOutside_ from the bars of the cells shown.
    void findBarsOutsideLimits();
    // The judgements of the cells as the editor opens (Chk_Hantei folded
    // over the checks of hantei.h, the earthquake bending where JFlg says).
    int16_t loadJudgeGrid(int p, int l);
    // A footing face: the judgement of the cell that the check point takes
    // (Chk_CellHantei), on opening, on a click, after an apply and after the
    // shear-reinforcement dialog alike.
    int16_t footingJudge(int p, int side);
    JishinMage quakeBending() const { return jflg_ ? JishinMage::Ari : JishinMage::Nashi; }
    double allowableSteelStress() const;
    bool mark(int p, int l);
    // The serviceability mark "*" of a cell as its values give it now: in
    // front of the bars, after them, or where the cell had it (in front when
    // it had none); any mark the caption held is taken off first. A mark
    // shows the legend.
    enum class MarkAt { Front, After, AsBefore };
    void showMark(CellLabel& c, int p, int l, MarkAt at);
    // Writes the new bars into one cell and recomputes it; false (and the
    // cell as it was) when the bar table holds no such pair.
    bool recompute(int p, int l, const Bars& b);
    // One grid cell applied by a double click on it (single), on its column
    // or all cells (13.104), or on its row (13.204).
    enum class ApplyBy { Cell, Column, Row };
    bool applyGridCell(int c, int r, ApplyBy by);
    int16_t applyJudge(int p, int l, ApplyBy by);
    ResultTexts gridResults(int c, int r, bool afterApply);
    ResultTexts shownCellAgain(bool applied);
    ResultTexts kyoyouFootingResults(int i);
    ResultTexts genkaiFootingResults(int i);
    // Get_Vyd1 of a limit-state footing face with its bars and the side's
    // current shear reinforcement; a face whose bars have no area is
    // gathered (met_).
    void checkShearAgain(int row, int side);

    data::DesignData& d_;
    Prompt& prompt_;
    BarEditorForm& form_;
    int loc_ = 0, set_ = 0;
    bool jflg_ = false;
    bool legend_ = false;
    int shownCell_ = -1;  // the grid cell whose values the result labels show
    int lower_ = 0, upper_ = -1;
    std::array<bool, 12> heldOutside_{};  // list positions held outside the limits
    std::string t_kin1_, t_kin2_;
    std::array<bool, 12> chk_{};
    std::array<CellLabel, 50> cells_{};
    std::array<CellLabel, 4> footCells_{};
    KentouTenSnapshot opening_;
    BarsWithoutArea met_;
};

}  // namespace zuv::design::rules
