// The moment check files and the span helpers of the plate calculation.
//
// Chk_Mo_So.csv (side and partition walls) and Chk_Mo_Te.csv (bottom-slab
// rooms) let the engineer follow every plate table of the member-force
// report, the corner-corrected lines and the design moment of every rebar
// location. They lie in the output folder (DesignData::AppPath); each writer
// appends one block. In a calculation the blocks are collected in memory
// (CollectedAppends) and each file is saved once, whole, at the end of the
// run, through a temporary file like every other output.
#pragma once

#include <string_view>

#include "data/design_data.h"
#include "moments/plate_kind.h"

namespace zuv::moments {

using data::DesignData;
using data::MomentHyouRec;

inline constexpr const char* kChkMoSo = "Chk_Mo_So.csv";
inline constexpr const char* kChkMoTe = "Chk_Mo_Te.csv";

// State names of the check files: 0 "", 1 "許or終", 2 "使", 3 "地", 4 "使圧応".
std::string_view csvStateName(int joutai);

// Out_CsvMoment: one plate table of kind `kind`. A bottom-slab room
// (BanKbn::Shihen4, 5 points) goes to Chk_Mo_Te.csv, any other to
// Chk_Mo_So.csv (MomentBunkatsu + 1 points). futatsu 0 writes tableA alone (MX, MY), 1 both (MX2,
// MX1, MY2, MY1 with table B first).
void Out_CsvMoment(const DesignData& d, BanKbn kind, std::string_view label,
                   const MomentHyouRec& tableA, const MomentHyouRec& tableB, int joutai,
                   int futatsu);

// Out_CsvFutsuriai: the corrected lines Ⅰ’ and Ⅲ’ (MY) of the two walls of a
// corner, into Chk_Mo_So.csv.
void Out_CsvFutsuriai(const DesignData& d, std::string_view label, const MomentHyouRec& tableA,
                      const MomentHyouRec& tableB, int joutai);

// Out_CsvMomentRow: the design moments of rebar location `ichi` in state
// `joutai` and direction set `houkou`; seibun 1 names them "MX", else "MY".
void Out_CsvMomentRow(const DesignData& d, BanKbn kind, int lineSuu, int seibun, int ichi,
                      int joutai, int houkou);

// Out_CsvMomentAll: the design moments of every side-wall and bottom-slab
// rebar location, state 1 and (limit-state method) state 2.
void Out_CsvMomentAll(const DesignData& d);

// Get_SokuhekiSpan: the height Hyoukou(4) of the side walls and the
// governing horizontal span of wall `heki` (0..3): for the front and rear
// walls (1, 2) of Sunpou(21), (23); for the side walls (0, 3) of Sunpou(22),
// (24), (26); the largest with LySaiyou 0, the smallest with 1.
struct SokuhekiSpan {
    double takasa = 0;  // wall height (m)
    double span = 0;    // governing horizontal span (m)
};
SokuhekiSpan Get_SokuhekiSpan(const DesignData& d, int heki);

// Get_HekiSpan: the span of room `heya` in direction `houkou` (non-zero:
// along the face line) and the governing span across it.
struct HekiSpan {
    double lx = 0;  // span of the room in the direction (m)
    double ly = 0;  // governing span across it (m)
};
HekiSpan Get_HekiSpan(const DesignData& d, int heya, int houkou);

// Chk_MomentAri: 1 when one of the first `count` tables holds a moment of
// magnitude 1e-6 or more (all points 1..9, lines 1..5), else 0.
int Chk_MomentAri(const MomentHyouRec* tables, int count);

}  // namespace zuv::moments
