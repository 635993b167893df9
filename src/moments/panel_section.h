// The panel moment section: one plate under one trapezoidal load, calculated
// through the coefficient table and, when asked, written into the open
// member-force report with its panel figure KM<n>.pzk (the load split into
// its uniform and triangular parts beside the grid of the plate).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "moments/panel_moment.h"

namespace zuv::moments {

// Out_BanMoment: plate kind banKbn (> 0 prints; |banKbn| 1/3 three edges
// fixed, 2 four edges fixed with 4 divisions, 4 four edges fixed), spans LX
// (along the load's variation, from the edge of P1 to that of P2) and LY in
// m, loads P1 and P2 in kN/m2. Leaves the panel's table in BanMomentWork(0)
// with every MX and MY label set to `label`, and the uniform part's table in
// BanMomentWork(1). A load below 0.001 at both edges leaves (0) cleared and
// writes nothing. `report` is required when banKbn > 0. A coefficient case
// missing from the table is RuntimeError(BadData): a plate is never
// calculated with coefficients of zero.
void Out_BanMoment(DesignData& d, ReportFile* report, int banKbn, double lx, double ly, double p1,
                   double p2, std::string_view label);

// The heading lines of a plate section: the block `tpl` (a new page when
// `page`) and the texts in consecutive fields from `firstField` on.
void textBlock(ReportFile& r, bool page, std::string_view tpl, int firstField,
               std::initializer_list<std::string> texts);

// Out_MomentHyou: prints BanMomentWork(0) as a moment table.
void Out_MomentHyou(const DesignData& d, ReportFile& report, int banKbn);

}  // namespace zuv::moments
