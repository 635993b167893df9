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

#include <vector>

#include "data/design_data.h"
#include "data/report_file.h"

namespace zuv::loads {

// What the converted load is, for a span with a real line (`Sen`): a design
// load, never below that line once converted, or a component that a
// combination factors afterwards (the reaction change ΔR), whose trapezoid
// of equal area is kept as it stands.
enum class KanzanTaishou {
    SekkeiKajuu,  // a design load
    Seibun,       // a component of a later combination
};

// Converts span k of `record` (a span with a break point) in place: new end
// values, the break point consumed (`X`(2) = -10000, `Chi`(2) = 0, `TenSuu`
// = -10000), and for a split shape `Moto`, `Bunkatsu` and `TotsuIdx` = k.
// Returns -z (left crossing) or +z (right crossing) when a load changing
// sign is converted by the uniform-load rule, z the distance from the break
// point to the zero point; 0 otherwise. A footing span where there is no
// footing is left untouched; any other span whose break point does not lie
// strictly between its ends is the InvalidArgument error. With a report the
// derivation is written into it (a one-line text for a convex part, else the
// block of the conversion formula). A design load keeps what the method and
// the option give wherever that carries its three points; a direction that
// falls short of them (in its load or its moment about a wall, about the
// root of a footing, beyond one load unit over the span) is raised as a
// real line's is below, the span then holding each direction in a shape of
// its own, and the derivation says so after the method's block.
//
// A span with a real line (`Sen`, which it consumes) is converted from that
// line instead, each direction on its own: the trapezoid of the line's area
// keeping the larger end (or the uniform-load rule), the convex-part options
// taking no part. A design load then has no end of the other direction and
// is raised, as little as the load unit allows, until it carries at least
// the line's load and its moment about each wall of a room, about the root
// of a footing (the tip is raised); a load of both directions splits. Its
// derivation is lines of text: the line, the load and moments of each
// direction, the trapezoid and the trapezoid adopted.
double Cal_TotsuKajuu(const data::DesignData& d, data::TeibanKajuuRec& record, int k,
                      data::ReportFile* report, int direction,
                      KanzanTaishou what = KanzanTaishou::SekkeiKajuu);

// Whether the design load of span k of `record`, each direction as the
// member design takes it (the end values of that direction, of a split span
// the larger of its two shapes), carries the real load `line` of the span
// within the rounding of loads (one load unit over the span): its load and
// its moment about each wall of a room, about the root of a footing.
bool carriesLine(const data::DesignData& d, const data::TeibanKajuuRec& record, int k,
                 const std::vector<data::SenTen>& line, int direction);

}  // namespace zuv::loads
