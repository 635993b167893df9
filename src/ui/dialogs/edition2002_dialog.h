// frm2002 "2002年制定詳細設定": the serviceability details of the limit-state
// checks after the 2002 edition of the concrete standard. The chloride-ion
// check (limit concentration Clim, safety factor γcl, surface concentration
// C0 of every member face, service life t, diffusion coefficient Dk and the
// crack constant D0) and the choice of K2 in the crack-width formula. k1 and
// n of the crack-width formula sit in a frame that is never shown.
#pragma once

#include "ui/dialogs/detail_dialog.h"

namespace zuv::ui::dialogs {

class Edition2002Dialog : public DetailDialog {
    Q_OBJECT
  public:
    Edition2002Dialog(data::DesignData& d, Prompt& prompt, QWidget* parent = nullptr);

  protected:
    bool takes(const QLineEdit* b) const override;
    void store() override;

  private:
    // Form_Load: the stored values into the boxes.
    void load();
};

}  // namespace zuv::ui::dialogs
