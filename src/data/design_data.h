// The design data model: everything the engineer entered for one caisson, the
// program state and paths, the options, the reference tables, the results and
// the work areas of the calculation. One object holds it all; calculation
// code takes it explicitly, so two calculations can run side by side.
//
// The model is grouped by subject into the structs below and DesignData
// derives from all of them, so an item is reached by its own name
// (d.SekkeiHouhou, d.Sunpou(SunpouIchi::HashiHeiko)) wherever it is grouped. Item names are unique
// across the groups (an ambiguous name does not compile).
//
// DesignData is large: hold it by std::unique_ptr (makeDesignData()).
#pragma once

#include <memory>

#include "data/codes.h"
#include "data/model_input.h"
#include "data/model_results.h"
#include "data/model_state.h"
#include "data/records.h"
#include "data/rounding.h"

namespace zuv::data {

struct DesignData : ProgramState,
                    DesignOptions,
                    OutputSettings,
                    UiSelections,
                    InputData,
                    ResultData,
                    WorkAreas,
                    ReferenceTables {
    bool operator==(const DesignData&) const = default;
};

std::unique_ptr<DesignData> makeDesignData();

// Cal_Marume with the design's own rounding method (MarumeHouhou) for mode 0.
inline double Cal_Marume(const DesignData& d, double x, double unit, int mode) {
    return Cal_Marume(x, unit, mode, d.MarumeHouhou);
}

}  // namespace zuv::data
