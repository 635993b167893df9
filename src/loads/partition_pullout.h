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

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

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

// The pull-out between the partition walls of direction `dir` (1 those
// normal to the face line, 2 those parallel to it) and the side walls: the
// governing inner-face load intensity ws at the check level over the mean L
// of the two spans beside the partition.
struct NukedashiSokuheki {
    bool kabeAri = false;   // the direction has partition walls (two rooms or more)
    double s1 = 0, s2 = 0;  // the spans beside the partition (m)
    double L = 0;           // their mean, to 0.001 m
    double ws = 0;          // governing intensity at the check level (kN/m2)
    double T = 0;           // pull-out force L·ws, to the load unit (kN/m)
    int16_t kind = 0;       // UtiKajuuKbn of the governing case (its figure)
    int16_t kbn = 0;        // 1 internal pressure governs, 3 the dynamic water pressure; 0 none
};
// Runs the side-wall derivations of the direction's candidate cases through
// `services` and leaves the governing one in the six-level records for the
// figure; the spans and L go to their work slots first (the derivations read
// L). `dynamic`: the H19 earthquake cases take part.
NukedashiSokuheki Cal_NukedashiSokuheki(data::DesignData& d, data::NaiatsuKeisanKbn method,
                                        const PullOutServices& services, int dir, bool dynamic);
// Stores T and the code in `NukedashiKajuu` (2·dir − 1) and T in its work slot.
void Set_NukedashiSokuheki(data::DesignData& d, const NukedashiSokuheki& p, int dir);

// The pull-out between the partition walls and the bottom slab: the slab
// load w from the governing downward slab records (ultimate, and a quay
// wall's earthquake), the slab panel LX by LY, and the force of each
// direction, w·LX·(1 − LX²/(3·LY²)) on the panel's long side, w·LX·2/3 on
// its short side.
struct NukedashiTeiban {
    double Shou = 0, Haba = 0;  // slab load at the land-side and sea-side end (kN/m2)
    int16_t DaiGawa = 1;        // 3 when the quay wall's earthquake record governs, else 1
    bool heikin = false;        // the ends differ by 0.001 or more: w is their mean
    double w = 0;               // slab load of the pull-out (kN/m2)
    double LX = 0, LY = 0;      // acting width and span of the panel (m)
    // The two spans LX is taken from, when it is not simply the largest span.
    std::optional<std::pair<double, double>> LXKara;
    std::array<bool, 3> longSide{};  // by direction 1, 2: its partitions on the long side
    std::array<bool, 3> kabeAri{};   // by direction 1, 2: partitions present
    std::array<double, 3> T{};       // by direction 1, 2: pull-out force (kN/m), 0 without
};
NukedashiTeiban Cal_NukedashiTeiban(const data::DesignData& d);
// Stores the slab load in `NukedashiWork` and its work slot, LX and LY in
// theirs, and T and DaiGawa in `NukedashiKajuu` 2 and 4.
void Set_NukedashiTeiban(data::DesignData& d, const NukedashiTeiban& t);

// The section, after the heading "$M2 隔壁の抜け出し" that the design-load
// report writes; method Kyoyou (allowable-stress) or Genkai (limit-state).
void Out_NukedashiKajuu(data::DesignData& d, data::NaiatsuKeisanKbn method,
                        data::ReportFile& report, const PullOutServices& services);

}  // namespace zuv::loads
