#include "ui/binding/input_binding.h"

#include "ui/binding/binding_context.h"
#include "ui/binding/input_checks.h"
#include "ui/binding/wave_fatigue_binding.h"

namespace zuv::ui::binding {

namespace {

using main::GetMode;

class PageBinding : public main::InputBinding {
  public:
    explicit PageBinding(main::MainContext& c) : b_(c), model_(main::makeModelBinding(c)) {}

    bool GetValue(GetMode mode) override {
        if (mode == GetMode::Store) {
            storeWaveFatigue(b_);
            return false;
        }
        return compareWaveFatigue(b_);
    }

    void SetValue() override {
        loadWaveFatigue(b_);
        // The page commands follow the design method and structure of the
        // data, as the frame's binding switches them.
        model_->SetValue();
    }

    bool ChkValue() override { return chkInputValues(b_); }
    bool ChkStorable() override { return chkReadableInputs(b_); }

    // The calculation reads the data model, which the store has just
    // brought into line with the controls.
    data::ControlSnapshot controlSnapshot() override { return model_->controlSnapshot(); }
    int lowerBarLimitShown() override { return model_->lowerBarLimitShown(); }

  private:
    BindingContext b_;
    std::unique_ptr<main::InputBinding> model_;
};

}  // namespace

std::unique_ptr<main::InputBinding> makeInputBinding(main::MainContext& c) {
    return std::make_unique<PageBinding>(c);
}

}  // namespace zuv::ui::binding
