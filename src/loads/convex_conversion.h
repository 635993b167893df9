// Convex-part conversion of a bottom-slab or footing span load.
//
// The plate-coefficient tables take a span load as a trapezoid (one value at
// each end). When a bottom reaction ends inside a span, the combined load of
// that span is a broken line through a break point; this conversion turns it
// into two end values of the same total load, or, when the break value is
// larger in magnitude than the ends (a convex part), into the shape the
// user's option for convex parts chooses (`TotsuShoriTeiban` for rooms,
// `TotsuShoriFooting` for footings). A load that changes sign inside the span
// is kept as two shapes, one in `Chi` and one in `Moto` (the record's
// `TotsuIdx` marks the span), so that each bar layer gets the part of its sign.
#pragma once

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::loads {

// Converts span k of `record` (a span with a break point) in place, as the
// method gives it from the span's three points: new end values, the break
// point consumed (`X`(2) = -10000, `Chi`(2) = 0, `TenSuu` = -10000), and for
// a split shape `Moto` and `TotsuIdx` = k. Returns -z (left
// crossing) or +z (right crossing) when a load changing sign is converted by
// the uniform-load rule, z the distance from the break point to the zero
// point; 0 otherwise. A footing span where there is no footing is left
// untouched; any other span whose break point does not lie strictly between
// its ends is the InvalidArgument error. With a report the derivation is
// written into it (a one-line text for a convex part, else the block of the
// conversion formula). Whether the result carries the span's real loads is
// the design-load rule's to judge (span_design_load.h).
double Cal_TotsuKajuu(const data::DesignData& d, data::TeibanKajuuRec& record, int k,
                      data::ReportFile* report, int direction);

}  // namespace zuv::loads
