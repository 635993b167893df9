// What every part of the input binding works on: the controls of the input
// pages (registered by the original's control name and index), the one design
// data model and the prompt through which a refused input is reported.
#pragma once

#include "data/design_data.h"
#include "platform/prompt.h"
#include "ui/main/main_parts.h"
#include "ui/platform/control_table.h"

namespace zuv::ui::binding {

struct BindingContext {
    explicit BindingContext(main::MainContext& c)
        : main(c), d(c.d), controls(c.controls), prompt(c.prompt) {}

    main::MainContext& main;
    data::DesignData& d;
    ControlRegistry& controls;
    Prompt& prompt;
};

}  // namespace zuv::ui::binding
