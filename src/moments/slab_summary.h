// The bottom-slab moment summary of one state and check direction: the
// design moments of every room's rebar locations from its upward-load,
// downward-load and floating-state tables, one summary figure per room, the
// cells of the bottom-slab summary plan and the four plans (one per bar
// layer).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::moments {

// One bottom-slab summary plan to draw.
struct TeibanAllZu {
    int kbn = 1;           // plan kind (data::TeibanAllKbn)
    int shitsu1 = 1;       // rooms along the face line (1..8)
    int shitsu2 = 1;       // rooms across it (1..8)
    std::string title;     // the plan's title
    int kentouHoukou = 0;  // check direction 0, 1; 2 the combination
    int sou = 1;           // bar layer 1..4
    int joutai = 1;        // state 1..4
};

// The writer of one bottom-slab summary plan (the figures layer provides it:
// figures::Out_ZuTeibanAll); it returns the orientation it chose (1 upright,
// 0 turned on the page).
using SummaryPlanWriter =
    std::function<int(data::DesignData& d, data::ReportFile& report, const TeibanAllZu& zu)>;

// A design moment and the label of its governing state.
struct TeibanMd {
    double value = 0;
    std::string label;
};

// The design moments of one room: [p - 1][l - 1][t - 1] for point p 1..5,
// line l 1..3 and location 50 + 4(room - 1) + t: t 1 MX positive, 2 MX
// negative (its magnitude), 3 MY positive, 4 MY negative.
using TeibanRoomMd = std::array<std::array<std::array<TeibanMd, 4>, 3>, 5>;

// One cell of the bottom-slab summary plan, TeibanSoukatsu(i, j, state, houkou).
struct TeibanSoukatsuCell {
    int i = 0, j = 0;
    data::TeibanSoukatsuRec rec;
};

// The bottom-slab summary of state `state` (1 ultimate or allowable-stress,
// 2 serviceability, 3 earthquake, 4 compression-stress serviceability) and
// direction houkou (0 the rooms across the face line, 1 along it).
struct TeibanSoukatsuResult {
    int state = 0;
    int houkou = 0;
    std::vector<TeibanRoomMd> rooms;        // room 1 first
    std::vector<TeibanSoukatsuCell> cells;  // the plan cells the design moments raise
};

// The design moments of every room from its upward-load, downward-load and
// (states 1 and 2) floating-state tables TeibanBanMoment: per value the
// largest positive and the most negative with their labels; and the plan
// cells raised to them (a cell keeps a larger moment it holds, two rooms
// share the cells of their common wall).
TeibanSoukatsuResult Cal_TeibanMomentSoukatsu(const data::DesignData& d, int state, int houkou);

// Stores HaikinMoment / HaikinMomentJoutai of locations 51.. of every room
// and the plan cells TeibanSoukatsu(·, ·, state, houkou).
void Set_TeibanMomentSoukatsu(data::DesignData& d, const TeibanSoukatsuResult& m);

// Out_TeibanMomentSoukatsu: the room figures of the stored design moments,
// then `plan` draws the four layers of the summary plan.
void Out_TeibanMomentSoukatsu(data::DesignData& d, data::ReportFile& report,
                              const TeibanSoukatsuResult& m, const SummaryPlanWriter& plan);

// Out_ZuTeibanSoukatsu: summary figure "K底版<room><state>.pzk" of room 1..8.
void Out_ZuTeibanSoukatsu(const data::DesignData& d, data::ReportFile& report, int room, int state,
                          int houkou);

// The title of plan layer 1..4 of the summary in direction houkou.
std::string teibanSummaryPlanTitle(int layer, int houkou);

}  // namespace zuv::moments
