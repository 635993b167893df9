// Side-wall moments. The outer walls of the caisson box (the side wall along
// the normal-perpendicular direction, wall 0, and its trunk-side part 3 of a
// breakwater-head caisson; the front wall 1; the rear wall 2) are plates
// fixed on three edges with the top edge free, or also fixed on four edges,
// under a pressure that varies from the top of the wall (P1) to its bottom
// (P2). The span LX of the plate is the wall height, LY its governing
// horizontal span.
//
// Out_SokuhekiMoment runs the load cases of one design state (allowable-
// stress method, and limit-state method under the H11 standard); the H19
// path computes per design state (side_wall_moments_h19.h).
#pragma once

#include "data/design_data.h"
#include "data/report_file.h"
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

// Out_SokuhekiMoment: every side-wall load case of state k (1 ultimate,
// 2 serviceability, 3 earthquake) from SokuhekiKajuu(k): report sections,
// tables in the set of k, blocks in Chk_Mo_So.csv.
void Out_SokuhekiMoment(DesignData& d, ReportFile& report, int k);

}  // namespace zuv::moments
