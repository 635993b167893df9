#include "ui/dialogs/option_dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "data/control_snapshot.h"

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

SurchargeWindowState surchargeWindowState(const main::MainContext& c) {
    SurchargeWindowState w;
    if (auto* rooms = qobject_cast<QComboBox*>(c.controls.find("cbo_T2")))
        w.cbo_T2 = rooms->currentText();
    else
        w.cbo_T2 = QString::fromStdString(data::controlSnapshotFromModel(c.d).cbo_T2);
    if (auto* quay = qobject_cast<QRadioButton*>(c.controls.find("O係防", 1)))
        w.quayWall = quay->isChecked();
    else
        w.quayWall = c.d.Kouzou == data::KouzouKbn::Keisengan;
    return w;
}

QString caissonTopText(const main::MainContext& c) {
    if (auto* top = qobject_cast<QLineEdit*>(c.controls.find("T4"))) return top->text();
    return QString::fromStdString(data::controlSnapshotFromModel(c.d).T4);
}

bool show2002DetailDialog(main::MainContext& c) {
    return show2002DetailDialog(c.window, c.d, c.prompt);
}

bool showH19DetailDialog(main::MainContext& c) {
    return showH19DetailDialog(c.window, c.d, c.prompt);
}

bool showSurchargeDialog(main::MainContext& c) {
    return showSurchargeDialog(c.window, c.d, c.prompt, surchargeWindowState(c));
}

bool showOutOfFrameDialog(main::MainContext& c) {
    return showOutOfFrameDialog(c.window, c.d, c.prompt, caissonTopText(c));
}

}  // namespace zuv::ui::dialogs
