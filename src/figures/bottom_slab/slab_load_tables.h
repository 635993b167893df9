// The blocks of the bottom-slab load-combination tables that the load-figure
// writers of this folder put together: heading, reaction (完底4), uplift
// (完底7), water (完底3), self-weight and surcharge of the slab (完底1),
// footing (3行 and 完底2), the conversion of an irregular combined load (1行
// and the derivation of the convex-part conversion), and the room and footing
// surcharges (完底5, 完底6). Each writes template and field lines into the open
// report and nothing else.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/design_data.h"
#include "data/report_file.h"
#include "loads/slab_combinations.h"

namespace zuv::figures::slab {

// Tide level of a bottom-slab load case 1..20: 1 H.W.L, 2 L.W.L, 3 the
// arbitrary level, 4 the spare level (no level-dependent inputs).
int caseLevel(int loadCase);
constexpr int kSpareLevel = 4;

// The names of the outer (seaward) and inner (landward) side in a block.
struct SideNames {
    std::string outer, inner;
};
// Footing blocks of the frame: 海側/陸側 for a quay wall, else 港外側/港内側.
SideNames kouzouSides(const data::DesignData& d);
// Reaction block of the frame: as kouzouSides, but a breakwater's head
// direction names 堤頭側/堤幹側.
SideNames reactionSides(const data::DesignData& d, int direction);
// `UmiRikuName` for every structure type (persistent and earthquake states).
SideNames umiRikuSides(const data::DesignData& d);

// T1: the page block and two title fields, each text after two blanks.
void writeHeading(data::ReportFile& r, std::string_view tpl, int fieldA, std::string_view a,
                  int fieldB, std::string_view b);

// A trapezoidal reaction as the table prints it: larger and smaller edge
// value, width, and the side code of the larger value (2 the outer edge, as
// the load derivation lays it; any other code the inner edge).
struct ReactionInput {
    double larger = 0, smaller = 0, width = 0;
    int side = 0;
};
ReactionInput reactionOf(const data::HanryokuRec& h);

// T2 (完底4): label field 10, the side names, and unless `values` is empty the
// value at the outer edge (02), at the inner edge (03) and the width (04).
void writeReaction(data::ReportFile& r, const data::DesignData& d, std::string_view label,
                   const SideNames& sides, const std::optional<ReactionInput>& values);

// T3 (完底7): the uplift.
void writeUplift(data::ReportFile& r, const data::DesignData& d, double uplift);

// A water level of the water block: its name ("H.W.L", the arbitrary level's
// name, "R.W.L", "M.W.L") and elevation.
struct WaterLevel {
    std::string name;
    double elevation = 0;
};
// The water level of a load case's tide level; none for the spare level.
std::optional<WaterLevel> caseWaterLevel(const data::DesignData& d, int level);
// T4 (完底3): the level fields when there is a level, then the caisson bottom,
// the sea water's unit weight and the hydrostatic pressure of the derivation.
void writeWater(data::ReportFile& r, const data::DesignData& d,
                const std::optional<WaterLevel>& level, const loads::TeibanKajuuTi& ti);

// T5 (完底1): lid, fill, ballasts, slab and their unit weights, the room
// surcharge (09, not printed when empty) and the total self-weight load of
// the derivation (its magnitude).
void writeSelfWeight(data::ReportFile& r, const data::DesignData& d,
                     const std::optional<double>& roomSurcharge, const loads::TeibanKajuuTi& ti);

// T6: the footing heading and one 完底2 block per footing side that exists,
// with the surcharges at the seaward tip, seaward root, landward root and
// landward tip (elements 1..4; not printed when empty) and the sums with the
// footing's own weight of the derivation.
void writeFooting(data::ReportFile& r, const data::DesignData& d, int direction,
                  const SideNames& sides, const std::optional<std::array<double, 5>>& surcharge,
                  const loads::TeibanKajuuTi& ti);

// T7: when `rec` has a break point, the note "    " & text and the derivation
// of the convex-part conversion of a copy of `rec`, as the method gives it.
void writeConversion(data::ReportFile& r, const data::DesignData& d,
                     const data::TeibanKajuuRec& rec, std::string_view text, int direction);

// The title of the comparison of a design load with its real loads.
inline constexpr const char* kDesignAgainstReal = "設計荷重と実荷重の比較";

// For each span of the design load `W` that was compared with its real
// loads, one block: the title `title` & the span's name, the real load line,
// and for each face the real load, the method's value, the least carrying
// load and the design load with the load and moments of each, and which one
// the design takes and why.
void writeComparisons(data::ReportFile& r, const data::DesignData& d, const data::TeibanKajuuRec& W,
                      std::string_view title, int direction);

// P1: the room surcharges of the rooms across the face line, `values`(room - 1).
void writeRoomSurcharge(data::ReportFile& r, const data::DesignData& d,
                        const Array1<double, 0, 7>& values);

// P2: the footing surcharges of case `surchargeCase` (4 ordinary, 5
// earthquake), named by `UmiRikuName`.
void writeFootingSurcharge(data::ReportFile& r, const data::DesignData& d, int direction,
                           int surchargeCase);

}  // namespace zuv::figures::slab
