// The detail dialogs that buttons of the input pages open. Each dialog is
// shown modally with the main window as owner; it starts from the data model
// on every opening and writes its settings into the model itself when the
// engineer confirms it. The pages know them only through this seam (the
// window's are main::makePageDialogs()).
#pragma once

#include <memory>

#include "ui/main/main_parts.h"

namespace zuv::ui::input_pages {

enum class OptionDialog {
    Chloride2002,  // frm2002 "2002年制定詳細設定", button cmd2002
    OutOfFrame,  // frm枠外オプション "枠外オプション", button cmp枠外オプション
    H19Details,   // frm2007 "H19基準詳細", button cmd2007
    Surcharge,    // Form2 "上載荷重詳細", button CmdJyousai
    CheckPoints,  // frm検討点 "検討点の詳細", button cmd検討点
};

class OptionDialogs {
  public:
    virtual ~OptionDialogs() = default;
    // Shows the dialog modally; returns when it was closed.
    virtual void show(main::MainContext& c, OptionDialog which) = 0;
};

// Dialogs not built into this program yet: the buttons open nothing.
std::shared_ptr<OptionDialogs> makeNoOptionDialogs();

}  // namespace zuv::ui::input_pages
