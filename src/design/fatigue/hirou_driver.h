// The fatigue check of a limit-state breakwater for one check direction
// (Out_Hirou): the body of the fatigue report K5.pdt.
//
// The member design writes K5.pdt's title, date line and the heading of the
// direction, then calls Out_Hirou once for the standard direction and, for a
// breakwater-head caisson, once more for the head direction. One call:
//
//  1. clears the fatigue work records;
//  2. writes the introduction of the direction;
//  3. under the largest wave (rank 1 of the fatigue wave table): for the
//     wave-struck side wall, every room of the bottom slab and each footing,
//     the design loads of the wave crest, trough and calm state, the section
//     forces, stresses and fatigue lives; every check whose life is not
//     above 2×10^6 cycles is recorded in HirouMember (the screening);
//  4. fills the summary codes HirouHantei and HirouHantei2 of the direction
//     (the fatigue summary dialog shows them after the calculation);
//  5. when the loads come from the fatigue wave table and a further rank has
//     cycles, follows the recorded checks rank by rank down the wave table
//     and judges their cumulative damage.
//
// The stresses, lives, footing shear fatigue and the report sections come
// from a HirouSections (hirou_sections.h).
#pragma once

#include <functional>
#include <memory>

#include "data/design_data.h"
#include "data/report_file.h"
#include "design/fatigue/hirou_sections.h"
#include "platform/prompt.h"

namespace zuv::design::fatigue {

// Out_Hirou(direction): the fatigue check of one direction (HoukouKbn),
// written into `report` (the open K5.pdt). A report or arithmetic failure is
// RuntimeError and passes to the member design.
//
// Where the check cannot be made it says so rather than passing or failing:
// the slab and footings under the serviceability design loads without the
// H.W.L case get the line "H.W.L時の使用時設計荷重が求められていないため、..."
// and the summary code HirouHanteiKbn::KajuuNashi; a member line with a check
// point or a footing face whose bars have no area gets a line naming it and
// the code MiKeisan, unless a check of it that was made fails (OUT). Neither
// is shown as satisfied or as failed.
void Out_Hirou(data::DesignData& d, data::ReportFile& report, int direction,
               HirouSections& sections);

// The body of K5.pdt in the form the member design's report sections take
// it (a callable of the model, the open report and the direction), bound to
// the given sections.
using HirouBody = std::function<void(data::DesignData&, data::ReportFile&, int direction)>;
HirouBody hirouBody(std::shared_ptr<HirouSections> sections);

// The stresses, lives and report sections of this build (hirou_sections.h),
// telling the engineer through `prompt` what their calculations cannot do;
// empty while they are not part of it.
std::shared_ptr<HirouSections> hirouSections(Prompt& prompt);

// The body of K5.pdt of this build, bound to hirouSections(prompt); empty
// while those are (the member design then writes no K5.pdt rather than a
// fatigue report without its sections).
HirouBody hirouBody(Prompt& prompt);

}  // namespace zuv::design::fatigue
