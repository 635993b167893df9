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

// A copy of the bundled sample `name` (its data file and companion) in the
// folder `dir`, made when missing; the path of the copied data file.
inline std::filesystem::path copySample(const std::filesystem::path& dir, const std::string& name) {
    const std::filesystem::path samples = ZUV_SAMPLE_DIR;
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(samples / (name + ".zuv"), dir / (name + ".zuv"));
    std::filesystem::copy_file(samples / (name + ".zud"), dir / (name + ".zud"));
    return dir / (name + ".zuv");
}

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

// The fatigue waves of the standard direction (ranks 1 to 4 of the bundled
// breakwaters) made `factor` times as strong: the crest pressures and the
// crest reaction. With 1.8 the lives of the bundled breakwater under the
// largest wave fall to 2×10^6 cycles or below, so the fatigue check goes on
// rank by rank (wave heights 6, 4 and 2 m).
inline void strengthenFatigueWaves(data::DesignData& d, double factor) {
    namespace Col = data::NamiHirouTiIchi;
    data::NamiHirouRec& rec = d.NamiHirou(0);
    for (int r = 1; r <= 4; ++r) {
        for (int k = 1; k <= 10; ++k)
            if (rec.Ti(r, 2 + k) > data::MiSetteiSakai)
                rec.Ti(r, 13 + k) *= factor;  // a point that is set
        rec.Ti(r, Col::HanryokuDai) *= factor;
        rec.Ti(r, Col::HanryokuShou) *= factor;
    }
}

}  // namespace zuv::test
