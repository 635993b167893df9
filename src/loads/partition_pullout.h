// Pull-out of the partition walls: the loads on the side walls and on the
// bottom slab try to pull those members away from the partition walls. For
// each of the two partition directions this derives the pull-out force T per
// unit length between partition and side wall and between partition and
// slab, keeps the four forces in `NukedashiKajuu` for the member design, and
// writes the section "隔壁の抜け出し" of the design-load report with its two
// figures (the combined side-wall load of the governing case and the caisson
// plan). The span that loads a partition is taken as the largest span, the
// method of the design standard ("最大のスパン(基準の方法)", NukedashiHaba
// Saidai), or as the mean of the spans on its two sides.
#pragma once

#include <cstdint>
#include <functional>

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::loads {

// What the section needs of the side-wall derivations and of the figure
// writers. The derivations leave their six-level records in the design data
// (`SokuhekiNaiatsu1`, `SokuhekiNaiatsu6`, ...) and return the combination
// code (`UtiKajuuKbn`); they write no report lines here.
struct PullOutServices {
    // Internal-pressure loads of a side wall (allowable stress or limit
    // state) with the front water level `level`, derived without report
    // lines.
    std::function<int16_t(data::DesignData&, int wall, data::NaiatsuKeisanKbn mode, double level)>
        innerLoads;
    // Inner-face loads with the dynamic water pressure (H19 earthquake).
    std::function<int16_t(data::DesignData&, int wall, double level)> dynamicLoads;
    // Water level in front of a side wall for a state and a direction.
    std::function<double(const data::DesignData&, int state, int direction)> frontLevel;
    // The combined-load figure of the governing case (reference line first).
    std::function<void(data::DesignData&, data::ReportFile&, int direction, int state, int kind)>
        combinedLoadFigure;
    // The caisson plan figure (reference line first).
    std::function<void(const data::DesignData&, data::ReportFile&)> planFigure;
};

// The section, after the heading "$M2 隔壁の抜け出し" that the design-load
// report writes; method Kyoyou (allowable-stress) or Genkai (limit-state).
void Out_NukedashiKajuu(data::DesignData& d, data::NaiatsuKeisanKbn method,
                        data::ReportFile& report, const PullOutServices& services);

}  // namespace zuv::loads
