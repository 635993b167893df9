// frm2007 "H19基準詳細": the detail options of the H19 edition of the design
// standard. K2 of the crack-width formula (formula or entered value), the
// wave height that raises the water level in front of the side walls (for
// the ordinary checks and for the fatigue limit state), and the design
// states whose unbalanced corner moments of the side walls are corrected.
// Every control is always shown: the calculation decides where a value
// applies.
#pragma once

#include "ui/dialogs/detail_dialog.h"

namespace zuv::ui::dialogs {

class H19DetailDialog : public DetailDialog {
    Q_OBJECT
  public:
    H19DetailDialog(data::DesignData& d, Prompt& prompt, QWidget* parent = nullptr);

  protected:
    bool takes(const QLineEdit* b) const override;
    void store() override;

  private:
    // Form_Load: the stored values into the controls.
    void load();
};

// The caption of Lbl(5): what else the H19 edition asks to be set.
extern const char* const kH19Reminder;

}  // namespace zuv::ui::dialogs
