// The two chapters that open the limit-state member design report K4.pdt
// before the check tables: the effective depths of the members ("有効厚"),
// which the allowable-stress K4.pdt opens with too, written by the one
// writer for both methods, and the design values of the materials with the
// limit crack widths and the numbering of the serviceability checks
// ("部材の検討"). The page templates
// and the fixed figures named beside them ("LG_230A.PZK", "CW_DKG17.PZK",
// "RCF_HGK32.PZK", ...) belong to the report viewer: only their names are
// written here.
#pragma once

#include <array>
#include <string_view>

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::design {

// The effective-depth chapter of K4.pdt of either design method, its heading
// and block (with or without the haunch) first: the covers, the wall and
// slab thicknesses and the effective depths of the first room at fixed
// points (outer bars of each wall at point 2 with and without a third of the
// haunch, inner bars at point 1, the slab at point 3, the perpendicular
// partition at point 2 where the caisson has partitions).
void Out_K4YuukouAtsu(const data::DesignData& d, data::ReportFile& report);

// The design-value chapter: f'yk, γs, fyd, f'ck, γc, f'cd, the limit
// crack-width coefficients, and the chloride-ion and compression-stress
// blocks with their check numbers ⅱ) and ⅲ).
void Out_K4SekkeiTi(const data::DesignData& d, data::ReportFile& report);

// The viewer's fixed figures that these chapters name and this system does
// not draw.
inline constexpr std::array<std::string_view, 5> kViewerFixedFigures = {
    "LG_230A.PZK", "LG_230C.PZK", "CW_DKG17.PZK", "RCF_HGK32.PZK", "RCF_HGK53.PZK"};

// Both chapters, in that order.
void Out_K4Kihon(const data::DesignData& d, data::ReportFile& report);

}  // namespace zuv::design
