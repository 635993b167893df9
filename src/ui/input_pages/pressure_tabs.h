// The wave-pressure tab (2) and the dynamic-water-pressure tab (5) of the
// external-force page set ST3, and the two pressure-distribution grids:
//  - tab 2: the design wave heights of the side walls (T波高, frames FG(19)
//    and FG(20) inside FG(7)) and the wave-pressure distribution of one case
//    at a time (grid TH2/TP2 with the case options O_th inside FG(8));
//  - tab 5: the walls checked for dynamic water pressure (ChkDoSw), the
//    ground level at depth H and the seismic coefficient (txtDo);
//  - the earth-pressure grid TDI/TDP of tab 3 with its case options O_tD.
//
// Each tab's look is derived afresh from the design-condition controls
// whenever it is shown. The case options are the only handlers here that
// write the data model: a switch stores the grid into the case it showed,
// then shows the chosen case.
//
// A wave-pressure case that the design method, the caisson kind or an empty
// named tide level hides is not left selected: the grid falls back to a case
// that is shown (the ultimate case of the same level, else the first case of
// the same direction, else the first case), storing the grid first.
#pragma once

#include "ui/input_pages/page_unit.h"

namespace zuv::ui::input_pages {

std::unique_ptr<PageUnit> makePressureTabsUnit();

// The look of tab 2 "波圧" and of tab 5 "動水圧" (after the container of the
// tab was enabled).
void FitWavePressureTab(MainContext& c);
void FitDynamicPressureTab(MainContext& c);

// The case options: store the grid into the case shown until now, then show
// the chosen case (O_tD 0..3: earth-pressure case index + 1; O_th 1..16:
// wave-pressure case, 9..16 the head direction).
void O_tD_Click(MainContext& c, int index);
void O_th_Click(MainContext& c, int index);

// The grids filled from the shown cases (DoatsuHyoujiCase, HaatsuHyoujiCase):
// an empty row (position below -990) shows two empty boxes, any other row
// its position and intensity in "0.000" (with every decimal of a value that
// has more). A switch keeps the values of the rows that still show them.
void ShowDoatsuGrid(MainContext& c);
void ShowHaatsuGrid(MainContext& c);

// The text of a position box on leaving it: empty for a blank or a number
// below -990 (no point), a number in "0.000", any other text as typed.
QString PositionText(const QString& text);
// Leaving a position box: its text becomes PositionText, but for a value
// held with more decimals passed through (KeepsHeldValue) and a number its
// range refuses that "0.000" would show as one it takes (KeepsTypedNumber),
// which stay as they are.
void RewriteLeftPosition(QLineEdit* box);

}  // namespace zuv::ui::input_pages
