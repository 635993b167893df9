// Side-wall moments. The outer walls of the caisson box (the side wall along
// the normal-perpendicular direction, wall 0, and its trunk-side part 3 of a
// breakwater-head caisson; the front wall 1; the rear wall 2) are plates
// fixed on three edges with the top edge free, or also fixed on four edges,
// under a pressure that varies from the top of the wall (P1) to its bottom
// (P2). The span LX of the plate is the wall height, LY its governing
// horizontal span.
//
// Cal_SokuhekiMoment computes the load cases of one design state (allowable-
// stress method, and limit-state method under the H11 standard); the H19
// path computes per design state (side_wall_moments_h19.h).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/design_data.h"
#include "data/report_file.h"
#include "moments/panel_section.h"
#include "platform/bounded_array.h"

namespace zuv::moments {

using data::DesignData;
using data::MomentHyouRec;
using data::ReportFile;

// Side-wall tables of one state set: (wall 0..3, span part 0..1, case 0..7).
using SokuhekiMomentSet = Array3<MomentHyouRec, 0, 3, 0, 1, 0, 7>;

// The set of state index k: SokuhekiBanMoment1 (1), 2 (2), 3 (3).
SokuhekiMomentSet& sokuhekiMomentSet(DesignData& d, int k);
const SokuhekiMomentSet& sokuhekiMomentSet(const DesignData& d, int k);

// Cases of the side-wall tables (SokuhekiMomentKbn).
enum SokuhekiMomentKbn : int {
    CaseFloating = 0,    // floating state
    CaseInside = 1,      // load from inside (H19: wave trough)
    CaseOutsideA = 2,    // wave pressure / wave crest, table A
    CaseOutsideB = 3,    // table B
    CaseEarthA = 4,      // active earth pressure, table A
    CaseEarthB = 5,      // table B
    CaseCalm = 6,        // H19 calm state
    CaseEarthquake = 7,  // H19 earthquake (dynamic water pressure)
};

// Explanation texts of the plate models of a side wall under outside loads.
inline constexpr const char* kTxtThreeEdge = "      三辺固定一辺自由版として計算する";
inline constexpr const char* kTxtBoth1 =
    "      三辺固定一辺自由版及び四辺固定版の両方で計算し､各格子点の";
inline constexpr const char* kTxtBoth2 = "      曲げモーメントのうち､大きい方を採用する｡";
inline constexpr const char* kTxtSpread =
    "      四辺固定版の数表は､四等分のものを比例配分して使用する｡";
inline constexpr const char* kTxtFourEdge = "      四辺固定版として計算する。";
inline constexpr const char* kTxtFourSpread = "      係数表は四等分のものを比例配分して使用する｡";

// The MY values of line Ⅰ copied to Ⅰ’ and of Ⅲ to Ⅲ’ at points 1..n+1:
// the corner lines of a table the corner correction does not touch.
void copyPrimedLines(const DesignData& d, MomentHyouRec& t);

// The kinds of side-wall load case, in the report's order per wall.
enum class SokuhekiCaseKbn {
    Floating,  // floating state: one three-edge plate for both walls of a direction
    Inside,    // load from inside: one three-edge plate
    Wave,      // wave pressure from outside, in one or two parts
    Earth,     // active earth pressure on the rear wall, one part
};

// One part of an outside load: the three-edge plate (ShihenKeisan 1..3), the
// four-edge plate (2..5), the tables adopted from both plates (2, 3), those
// adopted over the first and this second part, and the part's tables A and
// B with the primed lines Ⅰ’ and Ⅲ’ copied from Ⅰ and Ⅲ.
struct SokuhekiPlates {
    std::optional<std::string> sub;  // sub-title of a wave part; none for earth pressure
    std::optional<BanMoment> sanpen, shihen;
    std::optional<std::pair<MomentHyouRec, MomentHyouRec>> platesAdopted, partsAdopted;
    MomentHyouRec a{}, b{};
};

// A plate of a side wall and its load: spans LX (the wall height) and LY,
// loads P1 (top) and P2 (bottom) in kN/m2, the label of the load.
struct SokuhekiLoad {
    double h = 0, l = 0, p1 = 0, p2 = 0;
    const char* label = "";
};

// Cal_SokuhekiPlates: one part of an outside load: the three-edge plate
// (when `sanpen`), the four-edge plate (when `shihen`; table B takes the
// three-edge table, or is cleared without one), the adoption between both
// plates, the adoption over part 1's tables `saved[0..1]` (a second part),
// and the primed lines of both tables. `work` and `b` carry the tables from
// part to part; `last` the plate kind computed last.
SokuhekiPlates Cal_SokuhekiPlates(const DesignData& d, const SokuhekiLoad& q, bool sanpen,
                                  bool shihen, const MomentHyouRec* saved, MomentHyouRec& work,
                                  MomentHyouRec& b, BanKbn& last);

// The adopted tables of a part, as computed: both plates, then both parts.
void Write_SokuhekiAdoption(const DesignData& d, ReportFile& report, const SokuhekiPlates& p);

// One load case of a wall. Floating and Inside cases have `plate` and its
// table a (= b; the earthquake state's inside loads with primed lines); the
// outside cases their parts and the case's tables a and b (cleared without
// load), with the plate kind computed last for the check file.
struct SokuhekiCase {
    // The class's own constructor, as MomentHyouRec's: a new case (some two
    // hundred kilobytes of tables) is made by its initialisers alone, not
    // first cleared byte by byte.
    SokuhekiCase() {}
    SokuhekiCaseKbn kind = SokuhekiCaseKbn::Inside;
    int wall = 0;
    std::string head;     // report heading, "$M2 " or "$M3 " and the text
    std::string caption;  // check-file caption
    BanMoment plate;
    bool smallWave = false;  // the first wave part is too small to count
    std::optional<SokuhekiPlates> part1, part2;
    BanKbn lastPlate = BanKbn::Sanpen;
    MomentHyouRec a{}, b{};
};

// The cases of state k in the report's order.
struct SokuhekiMomentResult {
    int k = 1;
    std::vector<SokuhekiCase> cases;
};

// Cal_SokuhekiMoment: every side-wall load case of state k (1 ultimate,
// 2 serviceability, 3 earthquake) from SokuhekiKajuu(k): the floating state
// (not in state 3) under 0 at the top and Goukei.Shita at the bottom, the
// inside loads (group 1, negated), the wave pressure (groups 2 and 3,
// breakwaters, not in state 3) and the active earth pressure (group 4,
// quay walls).
SokuhekiMomentResult Cal_SokuhekiMoment(const DesignData& d, int k);

// Stores the tables of the cases into the set of k (both span parts), the
// wave and earth tables kept in BanMomentHyouA / B / C, and the last case's
// table A as BanMomentWork(0).
void Set_SokuhekiMoment(DesignData& d, const SokuhekiMomentResult& m);

// The report sections of the cases and their blocks in Chk_Mo_So.csv.
void Write_SokuhekiMoment(DesignData& d, ReportFile& report, const SokuhekiMomentResult& m);

// Out_SokuhekiMoment: Cal_SokuhekiMoment, Set_SokuhekiMoment and
// Write_SokuhekiMoment.
void Out_SokuhekiMoment(DesignData& d, ReportFile& report, int k);

}  // namespace zuv::moments
