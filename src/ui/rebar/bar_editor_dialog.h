// Form1 "配筋編集": the bar editor of one check point, opened modally by a
// check-point button of the rebar-edit page.
//
// At the top the title (the name of the rebar location) and the frame
// "鉄筋径" with the main bars opt_1, the second bars chk_1 (one at a time)
// and the double pitch Chk倍. Below it the cell grid FFF(0) of the location
// (grid points by moment lines, point 1 at the bottom) with the column
// buttons "≫", "全指定" and the row buttons "≪"; for the footing the cell
// table of the design method covers it (fra_fu allowable stress, fra_fug
// limit state, with the shear-reinforcement buttons "補強筋の設定"). Below
// them the check values of the selected cell: fra_gj (limit state: bending
// ordinary and earthquake, crack width, chloride ions, compression stress)
// or fra_ko (allowable stress), and the reinforcement ratio Pw.
//
// A click on a cell selects it and shows its values; a double click applies
// the chosen bars and re-checks at once (design/rebar_rules/bar_editor.h does
// the work and decides every text and colour; this class draws them). OK
// keeps the edit and marks it for 修正配筋; Cancel, Esc and the window's
// close button restore the check point as it was when the editor opened.
#pragma once

#include <QDialog>
#include <functional>
#include <span>

#include "data/design_data.h"
#include "design/rebar_rules/bar_editor.h"
#include "platform/prompt.h"
#include "ui/platform/control_table.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace zuv::ui::rebar {

class LabelClicks;

class BarEditorDialog : public QDialog {
    Q_OBJECT
  public:
    struct Host {
        // Form3 "せん断補強筋" for the footing side d.HokyouKinIndex, modal.
        std::function<void(data::DesignData&, Prompt&)> shearDialog;
        // After OK: enables 修正配筋 and colours the check point's button.
        std::function<void()> afterOk;
    };

    // `form`: the editor's form-level variables, kept from one opening to the next.
    BarEditorDialog(data::DesignData& d, Prompt& prompt, design::rules::BarEditorForm& form,
                    Host host, QWidget* parent = nullptr);
    ~BarEditorDialog() override;

    // Form_Load for the check point handed over; `lower` and `upper` are the
    // list positions of the bar limits Combo2 and Combo1.
    void Form_Load(int lower, int upper);

    // The handlers, as the controls call them.
    void opt_1_Click(int index);
    void chk_1_Click(int index);
    void ChkBai_Click();
    void cmd_ok_Click();
    void Command2_Click();
    void Cmd_Ho_Click(int index);  // Cmd補
    void lbl_1_Click(int index);
    void lbl_1_DblClick(int index);
    void lbl_2_Click(int index);
    void lbl_2_DblClick(int index);
    void lbl_3_Click(int index);
    void lbl_3_DblClick(int index);
    void lbl_4_Click(int index);
    void lbl_4_DblClick(int index);
    void lbl_5_Click(int index);
    void lbl_5_DblClick(int index);

    const ControlRegistry& controls() const { return controls_; }
    QLabel* label(const std::string& name, int index = kNoIndex) const;
    const design::rules::BarEditor& editor() const { return editor_; }

    // Esc and the close button: Cancel.
    void reject() override;

  private:
    void buildForm();
    void connectHandlers();
    void layoutFrames();
    void layoutGrid();
    void resultCaptions();
    void render();
    void showResults(const design::rules::ResultTexts& texts);
    // Runs a handler through guardCommand: an error of the checks is told
    // (配筋編集), not thrown through the window's event loop; what the
    // handler met without area (bars the table lacks) is told after it in
    // one box.
    void guarded(const std::function<void()>& handler);

    data::DesignData& d_;
    Prompt& prompt_;
    Host host_;
    design::rules::BarEditor editor_;
    ControlRegistry controls_;
    LabelClicks* clicks_ = nullptr;
    bool closing_ = false;
};

// The table of the editor's controls (frames before their contents).
std::span<const ControlSpec> barEditorControls();

}  // namespace zuv::ui::rebar
