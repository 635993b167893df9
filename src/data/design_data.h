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
#include "platform/large_block.h"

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

    // A model is 9 MB: it takes its memory in large pages where the system
    // offers them (a few page faults instead of thousands when it is set up
    // and given back). Every new DesignData, copy or not, comes from here.
    static void* operator new(std::size_t size) { return allocateLargeBlock(size); }
    static void operator delete(void* p) noexcept { freeLargeBlock(p); }
};

std::unique_ptr<DesignData> makeDesignData();

// Whether the crack width takes the K2 entered (K2Ti) rather than
// 15/(f'c + 20) + 0.7: with the chloride check or by the H19 edition, where
// the entered value is chosen. The limit-state method alone computes crack
// widths.
inline bool crackK2Entered(const DesignData& d) {
    return (d.EnkabutsuKentouSw == EnkabutsuKbn::Ari || d.Kijun2007Sw == KijunKbn::H19) &&
           d.K2NyuuryokuSw == K2Kbn::Nyuuryoku;
}

// Cal_Marume with the design's own rounding method (MarumeHouhou) for mode 0.
inline double Cal_Marume(const DesignData& d, double x, double unit, int mode) {
    return Cal_Marume(x, unit, mode, d.MarumeHouhou);
}

}  // namespace zuv::data
