// A bundled sample with some inputs changed, calculated by the automatic
// arrangement without a window, as a figure or report test needs it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data/data_file.h"
#include "data/data_session.h"
#include "design/calc_driver.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "support/sample_data.h"

namespace zuv::test {

// The model calculated by the automatic arrangement without a window into
// its AppPath (every question answered Yes, the clock fixed at `when`);
// whether the calculation ran to its end.
inline bool calculate(data::DesignData& d, const DateTime& when = {2026, 12, 14, 4, 0, 0}) {
    design::CalcFrontEnd headless;
    ScriptedPrompt yes;
    const FixedClock clock(when);
    const design::CalcResult r =
        design::RunCalculation(d, design::CalcKind::Automatic, headless, yes, clock);
    EXPECT_EQ(r.status, design::CalcStatus::Calculated) << r.message;
    return r.status == design::CalcStatus::Calculated;
}

// The sample `name` changed by `change` and calculated into `work` (every
// question answered Yes, the clock fixed); null, with the test failed, when
// the calculation did not run to its end.
inline std::unique_ptr<data::DesignData> calculatedSample(
    const std::string& name, const std::filesystem::path& work,
    const std::function<void(data::DesignData&)>& change = {}) {
    auto d = openSample(name, work);
    if (change) change(*d);
    if (!calculate(*d)) {
        ADD_FAILURE() << name << " was not calculated";
        return nullptr;
    }
    return d;
}

// The sample `name` changed by `change`, written with the program's
// data-file writer as `work`/`file` and read back from that file as a user
// opens it, with the shipped tables and `work` for the outputs; null, with
// the test failed, when the written file does not read.
inline std::unique_ptr<data::DesignData> writtenSample(
    const std::string& name, const std::filesystem::path& work, const std::string& file,
    const std::function<void(data::DesignData&)>& change) {
    auto d = openSample(name, work);
    change(*d);
    const std::filesystem::path path = work / file;
    d->DataFileName = path;
    d->DataFileBase = work / path.stem();
    data::Write_DataFile(*d, {});
    auto read = data::makeDesignData();
    ScriptedPrompt prompt;
    if (!data::Open_DataFile(*read, path, prompt)) {
        ADD_FAILURE() << path << " did not read back";
        return nullptr;
    }
    read->AppPath = work;
    read->ProgramPath = ZUV_RESOURCE_DIR;
    if (!data::Read_Khyo(*read, prompt) || !data::Read_NewTek(*read, read->TekkinKikaku, prompt)) {
        ADD_FAILURE() << "shipped tables not read";
        return nullptr;
    }
    return read;
}

// A data file whose companion holds bars the bar table lacks, as an
// engineer comes to have one: the sample `name` calculated by the automatic
// arrangement (its bars chosen), its bars or bar series then changed by
// `change` (the bar series switched, or a size the table does not list
// saved at a cell), and written with the program's data-file writer, with
// its companion, as `folder`/`file`. Returns the written data file.
inline std::filesystem::path savedWithUntabulatedBars(
    const std::string& name, const std::filesystem::path& folder, const std::string& file,
    const std::function<void(data::DesignData&)>& change) {
    std::filesystem::create_directories(folder / "calc");
    auto d = calculatedSample(name, folder / "calc");
    if (!d) return {};
    change(*d);
    const std::filesystem::path saved = folder / file;
    d->DataFileName = saved;
    d->DataFileBase = folder / saved.stem();
    data::Write_DataFile(*d, {});
    return saved;
}

}  // namespace zuv::test
