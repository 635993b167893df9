#include "ui/dialogs/option_dialogs.h"

#include "ui/dialogs/edition2002_dialog.h"
#include "ui/dialogs/h19_detail_dialog.h"
#include "ui/dialogs/out_of_frame_dialog.h"
#include "ui/dialogs/shear_reinforcement_dialog.h"

namespace zuv::ui::dialogs {

bool showShearReinforcementDialog(QWidget* parent, data::DesignData& d, Prompt& prompt) {
    ShearReinforcementDialog dialog(d, prompt, parent);
    return runModal(dialog);
}

bool show2002DetailDialog(QWidget* parent, data::DesignData& d, Prompt& prompt) {
    Edition2002Dialog dialog(d, prompt, parent);
    return runModal(dialog);
}

bool showH19DetailDialog(QWidget* parent, data::DesignData& d, Prompt& prompt) {
    H19DetailDialog dialog(d, prompt, parent);
    return runModal(dialog);
}

bool showSurchargeDialog(QWidget* parent, data::DesignData& d, Prompt& prompt,
                         const SurchargeWindowState& window) {
    SurchargeDialog dialog(d, prompt, window, parent);
    return runModal(dialog);
}

bool showOutOfFrameDialog(QWidget* parent, data::DesignData& d, Prompt& prompt, const QString& T4) {
    OutOfFrameDialog dialog(d, prompt, T4, parent);
    return runModal(dialog);
}

}  // namespace zuv::ui::dialogs
