// Form4 "疲労強度の照査": the read-only summary of the fatigue verification
// that a limit-state calculation of a breakwater shows after 計算終了. Two
// tables of bordered, centred cells stand side by side, the standard
// direction (LblH "最大波", LblH2 "各波高") and the head direction (LblH3,
// LblH4), one row per member line: the side wall, the slab rooms, the two
// footings. The details stay in the fatigue report, as the note says.
#pragma once

#include <QDialog>

#include "data/design_data.h"
#include "ui/platform/control_table.h"

class QLabel;
class QPushButton;

namespace zuv::ui::rebar {

class FatigueSummaryDialog : public QDialog {
    Q_OBJECT
  public:
    explicit FatigueSummaryDialog(const data::DesignData& d, QWidget* parent = nullptr);

    // Form_Load: centres the dialog on the screen and fills the cells.
    void Form_Load();

    // The cell of a column ("LblH", "LblH2", "LblH3", "LblH4") and label index
    // (0 seaward footing, 1..8 slab rooms, 9 landward footing, 11 side wall).
    QLabel* cell(const char* column, int index) const;
    QPushButton* cmdOK() const;
    const ControlRegistry& controls() const { return controls_; }

  private:
    const data::DesignData& d_;
    ControlRegistry controls_;
};

// The table of the dialog's controls.
std::span<const ControlSpec> fatigueSummaryControls();

}  // namespace zuv::ui::rebar
