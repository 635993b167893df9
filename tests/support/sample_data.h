// A bundled sample opened as the calculation sees it: the data file of
// samples/ with the shipped tables of resources/, outputs into `work`.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/data_session.h"
#include "data/design_data.h"
#include "data/khyo_table.h"
#include "data/tekkin_table.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"

namespace zuv::test {

inline std::unique_ptr<data::DesignData> openSample(const std::string& name,
                                                    const std::filesystem::path& work) {
    auto d = data::makeDesignData();
    ScriptedPrompt prompt;
    if (!data::Open_DataFile(*d, std::filesystem::path(ZUV_SAMPLE_DIR) / name, prompt))
        throw RuntimeError(ErrorKind::BadData, name + ": not read");
    d->AppPath = work;
    d->ProgramPath = ZUV_RESOURCE_DIR;
    if (!data::Read_Khyo(*d, prompt) || !data::Read_NewTek(*d, d->TekkinKikaku, prompt))
        throw RuntimeError(ErrorKind::FileError, "shipped tables not read");
    return d;
}

}  // namespace zuv::test
