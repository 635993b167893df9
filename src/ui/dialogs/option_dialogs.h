// The detail dialogs as the buttons that open them call them. Each shows its
// dialog modally with `parent` as owner (none for the shear reinforcement,
// which the bar editor opens without one), loads it afresh from the data
// model, and returns true when the engineer confirmed it with OK: only then
// were its values stored. Refused values are told through `prompt`.
//
//   button (page)                           dialog
//   補強筋の設定 Cmd補 (bar editor)          せん断補強筋 (Form3), record HokyouKinIndex + 1
//   塩化物イオン詳細 cmd2002 (限界 tab)      2002年制定詳細設定 (frm2002)
//   H19基準詳細 cmd2007 (設計条件(1))        H19基準詳細 (frm2007)
//   詳細 CmdJyousai (載荷重 tab)             上載荷重詳細 (Form2)
//   枠外オプション cmp枠外オプション (window) 枠外オプション (frm枠外オプション)
#pragma once

#include <QString>

#include "data/design_data.h"
#include "platform/prompt.h"
#include "ui/dialogs/surcharge_dialog.h"
#include "ui/main/main_parts.h"

class QWidget;

namespace zuv::ui::dialogs {

bool showShearReinforcementDialog(QWidget* parent, data::DesignData& d, Prompt& prompt);
bool show2002DetailDialog(QWidget* parent, data::DesignData& d, Prompt& prompt);
bool showH19DetailDialog(QWidget* parent, data::DesignData& d, Prompt& prompt);
// `window`: the text of cbo_T2 and whether O係防(1) is selected, as the main
// window shows them now.
bool showSurchargeDialog(QWidget* parent, data::DesignData& d, Prompt& prompt,
                         const SurchargeWindowState& window);
// `T4`: the text of the main window's caisson-top box as it stands now.
bool showOutOfFrameDialog(QWidget* parent, data::DesignData& d, Prompt& prompt, const QString& T4);

// The same from the main window's buttons: the window as owner, its data
// model and prompt, and what Form2 and frm枠外オプション read of its controls
// (cbo_T2, O係防(1), T4) taken from its registry as they stand; a control the
// window has not built yet is read from the data model instead.
bool show2002DetailDialog(main::MainContext& c);
bool showH19DetailDialog(main::MainContext& c);
bool showSurchargeDialog(main::MainContext& c);
bool showOutOfFrameDialog(main::MainContext& c);

// What Form2 and frm枠外オプション read of the main window.
SurchargeWindowState surchargeWindowState(const main::MainContext& c);
QString caissonTopText(const main::MainContext& c);

}  // namespace zuv::ui::dialogs
