// Moments of the partition walls: each is a plate fixed on three edges with
// the top edge free, of the wall height and the end-room span, under the
// uniform load of the water-level difference between neighbouring rooms
// during installation.
#pragma once

#include <array>

#include "data/design_data.h"
#include "data/report_file.h"
#include "moments/panel_section.h"

namespace zuv::moments {

// Rebar locations of the partition walls' design moments.
namespace KakuhekiIchi {
constexpr int ChokkakuYoko = 43;  // walls normal to the face line, horizontal bars (MY)
constexpr int ChokkakuTate = 44;  // the same, vertical bars (MX)
constexpr int HeikoYoko = 45;     // walls parallel to the face line, horizontal bars (MY)
constexpr int HeikoTate = 46;     // the same, vertical bars (MX)
}  // namespace KakuhekiIchi

// The plates of the partition walls in one state, and their design moments.
struct KakuhekiMomentResult {
    int K = 0;                   // state (JoutaiKbn)
    double p = 0;                // design load of the water-level difference (kN/m2)
    bool normalWalls = false;    // walls normal to the face line (two or more rooms along it)
    bool parallelWalls = false;  // walls parallel to it (two or more rooms across it)
    BanMoment normal, parallel;  // their plates, computed where the walls exist
    // The tables the design moments come from: the plate of each direction,
    // or the table kept in KakuhekiBanMoment(1 or 2) where there is none.
    std::array<MomentHyouRec, 2> tables{};
    // Design moments |M| at point j (1..MomentBunkatsu + 1) and line i (1..3)
    // of the locations 43..46 (KakuhekiIchi), index [j][i][loc - 43].
    std::array<std::array<std::array<double, 4>, 4>, 10> Md{};
};

// The partition walls of state K (1 ultimate, 2 serviceability): each a plate
// fixed on three edges (the top free) of the wall height and the end-room
// span, under the uniform load SuetsukeKakuheki (SuetsukeKakuhekiSiyou in
// state 2); MY on the horizontal bars, MX on the vertical bars.
KakuhekiMomentResult Cal_KakuhekiMoment(const data::DesignData& d, int K);

// Stores the plates in KakuhekiBanMoment(1) (normal) and (2) (parallel) and
// the design moments of locations 43..46 in HaikinMoment(j, i, loc, K, 0).
void Set_KakuhekiMoment(data::DesignData& d, const KakuhekiMomentResult& m);

// Out_KakuhekiMoment: the partition-wall block of the member-force report:
// the plate sections of both directions (with their rows in Chk_Mo_So.csv)
// and the summary figures of the stored design moments. ZuNo counts the
// panel figures.
void Out_KakuhekiMoment(data::DesignData& d, data::ReportFile& report,
                        const KakuhekiMomentResult& m);

}  // namespace zuv::moments
