// The rebar-edit page of the main window: the page set ST5 with the tabs
// "配筋編集(1)" (side walls, partition walls, footing) and "配筋編集(2)"
// (bottom slab, and the frame FFF(79) "底版－堤頭方向" of the head direction).
//
// Every check point has a button of the array cmd_TS (index as in
// design/rebar_rules/rebar_page_model.h) whose background shows its
// judgement: red not satisfied, green beyond the threshold, the button face
// otherwise. A click opens the bar editor for it. The threshold box
// txtしきい値 with cmdSikiiTi "しきい値を反映" re-judges the page; the
// apply-to-all panel (Cmb主, Cmb副, chkBai, Cmd反映 "反映", Cmd戻す "戻す",
// rows 0..11) sets one bar on the same bar layer of a whole member group.
//
// The side walls are laid out with the wall parts as columns (their three
// captions Lbl_sk stacked above them) and the four bar layers as rows, each
// row ending in its panel row ("←方向一括"); the bottom slab likewise with
// the rooms as columns.
#pragma once

#include <QObject>
#include <functional>
#include <utility>

#include "data/design_data.h"
#include "design/rebar_rules/rebar_page_model.h"
#include "platform/prompt.h"
#include "ui/platform/control_table.h"

class QComboBox;
class QPushButton;
class QTabWidget;

namespace zuv::ui::rebar {

// What the page asks of the main window.
struct RebarPageHost {
    // GetValue(1): whether an input control differs from the data model
    // (the input was changed after the calculation).
    std::function<bool()> inputChanged;
    // Hides the input page sets ST1 to ST4 and ST6 (the page shows ST5).
    std::function<void()> hideInputPages;
    // The list indexes selected in the bar limits Combo2 (lower) and Combo1
    // (upper) of the input page.
    std::function<std::pair<int, int>()> barLimits;
    // Opens the bar editor Form1 for the check point handed over in
    // KentouTenNo, KentouMen, KentouSpan, KentouBunkatsu.
    std::function<void()> openBarEditor;
};

class RebarEditPage : public QObject {
    Q_OBJECT
  public:
    // Builds the page's controls on the two tabs of `st5` and registers them
    // in `controls` by their names.
    RebarEditPage(data::DesignData& d, Prompt& prompt, QTabWidget* st5, ControlRegistry& controls,
                  RebarPageHost host);

    // mnuHEdit_Click: shows the page, in edit mode (buttons judged and
    // coloured) or, when the input differs from the calculated data, in
    // read-only mode after its notice.
    void mnuHEdit_Click();
    // cmd_TS_Click: hands the check point to the bar editor and opens it.
    void cmd_TS_Click(int index);
    // cmdSikiiTi_Click: reads the threshold and re-judges the page.
    void cmdSikiiTi_Click();
    // Cmd反映_Click and Cmd戻す_Click: apply and undo one panel row.
    void CmdHanei_Click(int row);
    void CmdModosu_Click(int row);

    // Set_HanteiColor on cmd_TS(button).
    void Set_HanteiColor(int16_t code, int button);
    // Set_HanteiAll: judges every check point of the caisson and colours its button.
    void Set_HanteiAll();
    // After the bar editor's OK: the check point handed over is judged and
    // its button coloured.
    void afterBarEditor();

    QPushButton* cmd_TS(int index) const;
    QComboBox* CmbShu(int row) const;   // Cmb主
    QComboBox* CmbFuku(int row) const;  // Cmb副
    const ControlRegistry& controls() const { return controls_; }

  private:
    void buildControls(QTabWidget* st5);
    void connectHandlers();
    void layoutForCaisson();
    void fillPanel();
    void setEditable(bool on);
    // The threshold of the box into SikiiTi, by the rule a save takes it by
    // (binding::ThresholdRefusal, data::SikiiTiFromPercent): below 1 % none,
    // 100 %, which the box then shows. Every button that judges check points
    // takes it first (しきい値を反映, a check point's button, a row's 反映
    // and 戻す). It is no change of the inputs (it colours the page and the
    // editor only); the main window asks before one that no data file holds
    // is lost. A text that is no number, or a number outside the range of a
    // threshold (0 to 100 %: -0.001 %, 150 %), is refused naming the box as a
    // save refuses it, and nothing is taken: false.
    bool takeSikiiTi();
    // Runs a command of the page that judges check points: an error of the
    // recalculation behind a judgement (a division by a zero effective depth,
    // an overflow) is told as the bar editor tells it, and the model and the
    // panel's backups are put back as they were before the command, which
    // colours no button then. True when the command ran to its end.
    bool guarded(const std::function<void()>& command);
    // The cells of the judged check points whose bars turned out to have no
    // area, told in one box naming their places and what to do (nothing
    // when there is none).
    void tellBarsWithoutArea(const std::vector<design::rules::ButtonHantei>& judged);

    data::DesignData& d_;
    Prompt& prompt_;
    ControlRegistry& controls_;
    RebarPageHost host_;
    QTabWidget* st5_ = nullptr;
    design::rules::HaikinBackup backup_;  // HaikinKeiBak, HaikinKei2Bak
};

// The table of the page's controls on the tab pages ("ST5", 0) and ("ST5", 1).
std::span<const ControlSpec> rebarPageControls();

}  // namespace zuv::ui::rebar
