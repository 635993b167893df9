// Small groups of controls of the input pages:
//  - the wall, side and end names (frame "壁の名称等") with the three buttons
//    that fill all nine names with a default set;
//  - the uplift-shape check box, which enables the second-edge uplift boxes
//    of a trapezoidal uplift;
//  - the five buttons that open the detail dialogs, through OptionDialogs.
// The frame "鉄筋の規格" and the button "枠外オプション" belong to no page
// set; they stand on tab "設計条件(2)" below the names, where the engineer
// reaches them without resizing the window.
#pragma once

#include "ui/input_pages/option_dialogs.h"
#include "ui/input_pages/page_unit.h"

namespace zuv::ui::input_pages {

std::unique_ptr<PageUnit> makeNamesAndOptionsUnit(std::shared_ptr<OptionDialogs> dialogs);

// The default names of button cmdSName(index): 0 "係船岸(従来)で初期化",
// 1 "防波堤で初期化", any other "係船岸で初期化"; txtSName 0..8 in order.
const char* const* DefaultWallNames(int index);
void cmdSName_Click(MainContext& c, int index);
void ChkYoDai_Click(MainContext& c);

}  // namespace zuv::ui::input_pages
