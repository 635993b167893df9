// The settlement program's window (frmMain, "不等沈下の計算"): the total
// height, layer count and weight, the direction and method of the check, the
// limit-state and allowable-stress constants, the layer grid with its cell
// editor, the moment box, and the buttons 計算 and 戻る.
//
// The window holds no numbers of its own: the core's FormState is the text of
// every control, filled from the data model at start and read back before
// each calculation and before the .FTW is written.
#pragma once

#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/clock.h"
#include "platform/prompt.h"
#include "settlement/settlement.h"
#include "ui/platform/control_table.h"
#include "ui/platform/flex_grid.h"
#include "ui/platform/grid_cell_editor.h"
#include "ui/platform/single_instance.h"

namespace zuv::ui::settlement {

namespace core = zuv::settlement;

class SettlementForm : public QWidget {
    Q_OBJECT
  public:
    SettlementForm(core::SettlementData& data, Prompt& prompt, const Clock& clock,
                   QWidget* parent = nullptr);

    // Start-up after Read_Data: the size and place of the window, the
    // controls from the data model (Set_FormData) and the grid (Make_FGrid).
    void load();

    const ControlRegistry& controls() const { return controls_; }
    FlexGrid* grid() const { return grid_; }
    QLineEdit* box(const std::string& name, int index = kNoIndex) const {
        return controls_.as<QLineEdit>(name, index);
    }
    GridCellEditor* cellEditor() const { return cellEditor_.get(); }
    // Index of a grid cell in the grid's flat text array.
    int faIndex(int row, int col) const { return grid_->cols() * row + col; }

    // The controls as texts (what the calculation and the .FTW writer read).
    core::FormState formState() const;

    // The button 計算: runs the check on the controls' current texts and
    // shows the grid's computed columns and the crossing row.
    void cmdCal_Click();
    // The button 戻る: asks whether to save, writes the .FTW on OK and ends
    // the program; Cancel ends it without writing.
    void cmdReturn_Click();

  signals:
    // The program is to end (戻る); the window has closed.
    void programEnded();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The close box: asks and saves as 戻る does; the window stays when the
    // save fails.
    void closeEvent(QCloseEvent* event) override;

  private:
    void setUpGrid();
    void placeUnitCaptions();
    void setTabOrder();
    void showFormState(const core::FormState& form);
    void showGrid(const core::LayerGrid& layers);
    // Widens a box in a frame, as far as the frame allows, to its whole text.
    void widenToText(QLineEdit* box);
    void boxLostFocus(QLineEdit* box);
    // The layer count box left: a count that is no number (or is negative)
    // is refused with the input-error box, the rows staying as they are.
    void layerCountLeft();
    void layerCountChanged();
    QString cellCommitText(int row, int col, const QString& typed, CommitCause cause);
    // An edit still open in the cell editor goes into its cell, as leaving
    // the cell would put it there (計算 and 戻る read the cells).
    void commitPendingEdit();
    // The box with the focus is left as a click elsewhere would leave it
    // (reformatted; the layer count applied to the grid, or refused).
    void leaveFocusedBox();
    // The question of 戻る: OK writes the .FTW from the controls. False when
    // the file could not be written (said so; the program is not to end).
    bool askToSave();
    // Empties the computed columns and the crossing row: an input changed.
    void clearResults();

    core::SettlementData& data_;
    Prompt& prompt_;
    const Clock& clock_;
    ControlRegistry controls_;
    FlexGrid* grid_ = nullptr;
    std::unique_ptr<GridCellEditor> cellEditor_;
    // Decimals of each box's fixed format on losing the focus.
    std::map<QLineEdit*, int> boxDecimals_;
    // The text of a box filled with a value held with more decimals than its
    // format, until the box is typed into: leaving the box keeps it, so that
    // a box only passed through does not round the value the calculation
    // and the save read.
    std::map<QLineEdit*, QString> heldTexts_;
    bool filling_ = false;  // the controls are being filled from the data
    // The last 計算 left its report FT.pdt in the work folder, and an input
    // has changed since: the report is no longer of the inputs on screen
    // (the question of 戻る says so).
    bool reportOfThisRun_ = false;
    bool reportOfEarlierInputs_ = false;
    bool ending_ = false;  // the question was answered: the window closes
};

// The program's start: refuses a second instance, reads DataPath.Dat, the
// hand-over and the .FTW from data.AppFolder, and builds the window. Returns
// nothing when the program is to end at once (the message has been shown).
std::unique_ptr<SettlementForm> startSettlement(core::SettlementData& data,
                                                const SingleInstance& instance, Prompt& prompt,
                                                const Clock& clock);

// The exit status of a start that was refused: a second instance, a lock
// that could not be taken, or a DataPath.Dat, hand-over or .FTW that could
// not be read (the message has been shown). The main program waits for the
// program whatever its status; a shell or script that starts it learns that
// nothing was checked.
inline constexpr int kExitRefused = 1;

// The program from its start to its end: startSettlement, then the window
// (`shown` is called with it once it is shown) and the event loop until the
// window has closed. Returns the exit status: kExitRefused when the start
// was refused, else the event loop's status (0 after 戻る or the close box).
int runSettlement(core::SettlementData& data, const SingleInstance& instance, Prompt& prompt,
                  const Clock& clock, const std::function<void(SettlementForm&)>& shown = {});

// The window's caption and the title of boxes that have none of their own.
inline constexpr const char* kFormCaption = "不等沈下の計算";
inline constexpr const char* kProgramTitle = "不等沈下";
// The first line of the question of 戻る (and of the close box) when an input
// has changed since the calculation that wrote the report FT.pdt.
inline constexpr const char* kReportOfEarlierInputs =
    "計算の後に入力が変更されています。帳票（FT.pdt）は変更前の入力による計算結果です。\r";

}  // namespace zuv::ui::settlement
