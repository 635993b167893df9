// A bundled sample with some inputs changed, calculated by the automatic
// arrangement without a window, as a figure or report test needs it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "design/calc_driver.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "support/sample_data.h"

namespace zuv::test {

// The sample `name` changed by `change` and calculated into `work` (every
// question answered Yes, the clock fixed); null, with the test failed, when
// the calculation did not run to its end.
inline std::unique_ptr<data::DesignData> calculatedSample(
    const std::string& name, const std::filesystem::path& work,
    const std::function<void(data::DesignData&)>& change = {}) {
    auto d = openSample(name, work);
    if (change) change(*d);
    design::CalcFrontEnd headless;
    ScriptedPrompt yes;
    const FixedClock clock({2026, 12, 14, 4, 0, 0});
    const design::CalcResult r =
        design::RunCalculation(*d, design::CalcKind::Automatic, headless, yes, clock);
    if (r.status != design::CalcStatus::Calculated) {
        ADD_FAILURE() << name << " was not calculated";
        return nullptr;
    }
    return d;
}

}  // namespace zuv::test
