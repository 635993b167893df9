// A bundled sample calculated as zuv-calc calculates it, for the tests that
// read the reports it writes.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data/design_data.h"
#include "design/calc_driver.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "support/sample_data.h"

namespace zuv::ui::test {

struct SampleRun {
    std::unique_ptr<data::DesignData> data;  // the data as calculated
    design::CalcStatus status;
};

// The bundled sample `name` calculated into `folder` (automatic
// arrangement, the clock stopped at 2026-12-13 1:00) after `edit` changed
// its data.
inline SampleRun runSample(const std::string& name, const std::filesystem::path& folder,
                           const std::function<void(data::DesignData&)>& edit = {}) {
    SampleRun run{zuv::test::openSample(name, folder), design::CalcStatus{}};
    if (edit) edit(*run.data);
    ScriptedPrompt prompt;
    design::CalcFrontEnd frontEnd;
    FixedClock clock(DateTime{2026, 12, 13, 1, 0, 0});
    run.status =
        design::RunCalculation(*run.data, design::CalcKind::Automatic, frontEnd, prompt, clock)
            .status;
    return run;
}

}  // namespace zuv::ui::test
