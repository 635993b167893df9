#include "ui/main/page_dialogs.h"

#include "ui/dialogs/option_dialogs.h"
#include "ui/rebar/kentouten_dialog.h"

namespace zuv::ui::main {

namespace {

class PageDialogs : public input_pages::OptionDialogs {
  public:
    void show(MainContext& c, input_pages::OptionDialog which) override {
        using input_pages::OptionDialog;
        // A dialog marks a change it stores as unsaved data; whether this
        // one did is told also when the data were unsaved already.
        const int16_t unsaved = c.d.MiHozonFlag;
        c.d.MiHozonFlag = 0;
        showDialog(c, which);
        const bool stored = c.d.MiHozonFlag == 1;
        c.d.MiHozonFlag = stored ? int16_t{1} : unsaved;
        if (stored) c.commands.inputsChangedOutsideThePages();
    }

  private:
    static void showDialog(MainContext& c, input_pages::OptionDialog which) {
        using input_pages::OptionDialog;
        switch (which) {
            case OptionDialog::Chloride2002: dialogs::show2002DetailDialog(c); break;
            case OptionDialog::OutOfFrame: dialogs::showOutOfFrameDialog(c); break;
            case OptionDialog::H19Details: dialogs::showH19DetailDialog(c); break;
            case OptionDialog::Surcharge: dialogs::showSurchargeDialog(c); break;
            case OptionDialog::CheckPoints: rebar::cmdKentouten_Click(c); break;
        }
    }
};

}  // namespace

std::shared_ptr<input_pages::OptionDialogs> makePageDialogs() {
    return std::make_shared<PageDialogs>();
}

}  // namespace zuv::ui::main
