// Form3 "せん断補強筋": the shear reinforcement of one footing side, opened
// by the bar editor's button 補強筋の設定 after it has set HokyouKinIndex.
// The dialog edits record HokyouKinIndex + 1 of SendanHokyou: the bar
// diameter, the spacing S, the angle α to the member axis and, by the design
// method, the number of bars of one set (limit state; Aw = bars × bar area
// is shown at once) or the provided area As per metre, computed from the bar
// and the spacing and shown red when it does not exceed the required area Ab
// (allowable stress). Ab is that of the last allowable-stress calculation,
// which found it for the spacing and the angle stored; it is proportional to
// s / (cos α + sin α), so it is shown, and stored with OK, for the spacing
// and the angle entered: a wider spacing needs more area per set while it
// provides less per metre.
//
// The spacing, the angle and the number of bars open as plain text (200,
// 45, 2); one held with more decimals than its box keeps when left (0, 0
// and 0.00) is kept while the box is only passed through, and a typed one
// is shown in that pattern.
//
// OK marks nothing as changed: the bar editor that opened the dialog keeps
// or undoes its edits as a whole.
#pragma once

#include "ui/dialogs/detail_dialog.h"

class QComboBox;
class QLabel;

namespace zuv::ui::dialogs {

class ShearReinforcementDialog : public DetailDialog {
    Q_OBJECT
  public:
    // `d.HokyouKinIndex` (0 or 1) chooses the record; another index is
    // RuntimeError(SubscriptOutOfRange).
    ShearReinforcementDialog(data::DesignData& d, Prompt& prompt, QWidget* parent = nullptr);

    QComboBox* combo() const { return combo_; }
    QLabel* areaLabel() const { return area_; }

    // SetComboSub: the diameters of the current bar series as whole numbers,
    // then "なし" (whose list index is therefore TekkinKeiSuu).
    static void SetComboSub(QComboBox* combo, const data::DesignData& d);

  protected:
    std::optional<Refusal> check() const override;
    void store() override;

  private:
    // Form_Load: the record into the controls.
    void load();
    // Cal_Tekkinryou: the area shown for the current inputs (showAreas), an
    // error of it told rather than thrown out of the box's handler.
    void Cal_Tekkinryou();
    void showAreas();
    bool limitState() const;
    // True when "なし" or nothing is selected.
    bool noBar() const;
    // The area of one bar of the selected diameter (mm2).
    double barArea() const;
    // The required area (cm2) of check point `row` of the footing for the
    // spacing and the angle entered, from that of the last calculation.
    double requiredAb(int row) const;

    int record_;  // the element of SendanHokyou edited (1 or 2)
    QComboBox* combo_ = nullptr;
    QLabel* area_ = nullptr;
    QPalette boxPalette_;  // Tせ(2) as the system shows a box's text
    bool calculating_ = false;
    double openFactor_ = 0.0;  // StirrupSetFactor of the record as opened
};

}  // namespace zuv::ui::dialogs
