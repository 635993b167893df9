// frm枠外オプション "枠外オプション": the options that have no place on the
// input pages. The additions to the clear cover that give the effective
// covers of the bar layers, the rule that keeps the two bar sizes of an
// arrangement at most two steps apart, and the upper limit of the range in
// which dynamic water pressure acts on the side walls. Beside the automatic
// limit it shows, for reference, the caisson top typed on the main window.
#pragma once

#include <QString>

#include "ui/dialogs/detail_dialog.h"

namespace zuv::ui::dialogs {

class OutOfFrameDialog : public DetailDialog {
    Q_OBJECT
  public:
    // `T4`: the text of the main window's caisson-top box as it stands.
    OutOfFrameDialog(data::DesignData& d, Prompt& prompt, const QString& T4,
                     QWidget* parent = nullptr);

    // The caption of Lblケーソン天端 for the text of T4: its number with three
    // decimals, or the text itself when it is not a number.
    static QString topCaption(const QString& T4);

  protected:
    void store() override;
    void showEvent(QShowEvent* event) override;

  private:
    // Form_Load: the stored values and the caisson top into the controls.
    void load(const QString& T4);
};

}  // namespace zuv::ui::dialogs
