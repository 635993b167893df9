#include "ui/binding/input_binding.h"

#include "data/codes.h"
#include "ui/binding/binding_context.h"
#include "ui/binding/input_checks.h"
#include "ui/binding/wave_fatigue_binding.h"

namespace zuv::ui::binding {

namespace {

using main::GetMode;

class PageBinding : public main::InputBinding {
  public:
    explicit PageBinding(main::MainContext& c) : c_(c), b_(c) {}

    bool GetValue(GetMode mode) override {
        if (mode == GetMode::Store) {
            storeWaveFatigue(b_);
            return false;
        }
        return compareWaveFatigue(b_);
    }

    void SetValue() override {
        loadWaveFatigue(b_);
        // What the design-method and structure switches do when SetValue
        // selects them: 安全係数 for the limit-state method, 疲労限界 for a
        // limit-state breakwater.
        const bool genkai = c_.d.SekkeiHouhou == data::SekkeiHouhouKbn::Genkai;
        c_.commands.setPageCommandEnabled(5, genkai);
        c_.commands.setPageCommandEnabled(6, genkai && c_.d.Kouzou == data::KouzouKbn::Bouhatei);
    }

    bool ChkValue() override { return chkInputValues(b_); }

    data::ControlSnapshot controlSnapshot() override {
        return data::controlSnapshotFromModel(c_.d);
    }

    int lowerBarLimitShown() override {
        const int k = c_.d.TekkinKagen;
        return k >= 0 && k <= 11 ? c_.d.TekkinKei(k) : 0;
    }

  private:
    main::MainContext& c_;
    BindingContext b_;
};

}  // namespace

std::unique_ptr<main::InputBinding> makeInputBinding(main::MainContext& c) {
    return std::make_unique<PageBinding>(c);
}

}  // namespace zuv::ui::binding
