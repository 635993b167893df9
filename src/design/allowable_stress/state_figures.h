// The fixed schematics of the floating state (K浮遊時図.pzk) and of the
// installation state (K据付時図.pzk) in the design-loads report of either
// design method. The drawing does not depend on the caisson's size; only the
// texts carry the values the report section has just computed. Each call
// puts the reference line into the open report and rewrites the figure.
#pragma once

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::design {

inline constexpr const char* kFuyuuZu = "K浮遊時図.pzk";
inline constexpr const char* kSuetsukeZu = "K据付時図.pzk";

// The values the floating-state figure writes (kN/m2), from the floating-state
// derivation of either method.
struct FuyuuZuValues {
    double sokuheki = 0;     // water pressure on the side wall at the slab mid-depth
    double teiban = 0;       // design load under the slab (ultimate state)
    double teibanSiyou = 0;  // the same, serviceability state (limit-state method)
};

// Half a section of the floating caisson: side wall, slab, the water pressure
// on the wall and the load under the slab, with the texts of `v` (the
// serviceability load in the limit-state method only). `method` is
// SekkeiHouhou.
void Out_ZuFuyuu(const data::DesignData& d, data::ReportFile& report, int method,
                 const FuyuuZuValues& v);

// The design loads of the partition wall the installation-state figure
// writes (kN/m2), from the installation-state derivation of either method.
struct SuetsukeZuValues {
    double kakuheki = 0;       // ultimate state (allowable stress: the one load)
    double kakuhekiSiyou = 0;  // serviceability state (limit-state method)
};

// A partition wall between two rooms whose water levels differ by 1.000, the
// pressure difference and the design-load panel(s) with the loads of `v`
// (the serviceability panel in the limit-state method only).
void Out_ZuSuetsuke(const data::DesignData& d, data::ReportFile& report, int method,
                    const SuetsukeZuValues& v);

}  // namespace zuv::design
