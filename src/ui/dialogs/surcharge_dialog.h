// Form2 "上載荷重詳細": the surcharges (kN/m2) that the checks of the side
// walls (per wall direction), the bottom slab (per room A to H) and the
// footing (at its four positions) take in the ordinary and the earthquake
// state. The room count and the structure type come from the main window's
// controls as they stand when the dialog opens: rooms beyond the count are
// hidden, and a breakwater can take only the earthquake surcharges of the
// side walls.
//
// The footing positions are numbered as everywhere in the system: 1 the
// seaward tip, 2 the seaward root, 3 the landward root, 4 the landward tip,
// the boxes from left to right.
#pragma once

#include <QString>

#include "ui/dialogs/detail_dialog.h"

namespace zuv::ui::dialogs {

// What Form2 reads of the main window when it opens.
struct SurchargeWindowState {
    QString cbo_T2;        // rooms across the face line, as the list shows it
    bool quayWall = true;  // O係防(1) "係船岸（護岸）" is selected
};

class SurchargeDialog : public DetailDialog {
    Q_OBJECT
  public:
    SurchargeDialog(data::DesignData& d, Prompt& prompt, const SurchargeWindowState& window,
                    QWidget* parent = nullptr);

    // The number of room columns shown: the whole number of cbo_T2's text;
    // a text that is no room count from 1 to 8 shows every room.
    static int shownRooms(const QString& cbo_T2);

  protected:
    std::optional<Refusal> check() const override;
    void store() override;
    void showEvent(QShowEvent* event) override;

  private:
    // Form_Load: the stored values, the rooms shown and the boxes locked.
    void load(const SurchargeWindowState& window);
};

}  // namespace zuv::ui::dialogs
