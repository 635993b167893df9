// The bar series (JIS or TCVN) and the bar-diameter lists: the series table
// of diameters and nominal areas, the upper and lower bar-size limits of the
// design conditions (Combo1, Combo2) and the bar-arrangement table of the
// series.
//
// Switching the series on the page (OKikaku) loads the series' table first:
// when its file cannot be read, the loader's message is shown and the series
// in use, its lists and its table stay as they were. A switch the engineer
// makes marks the results invalid, since they were computed with the other
// bars; the same switch made while data are shown (SetValue) does not.
#pragma once

#include <QString>
#include <QStringList>

#include "data/tekkin_table.h"
#include "ui/input_pages/page_unit.h"

class QComboBox;

namespace zuv::ui::input_pages {

std::unique_ptr<PageUnit> makeBarListsUnit();

// SetCombo12: the table of series k (0 JIS, 1 TCVN) read first; then the
// diameters and areas of the series, the two limit lists refilled and
// selected from TekkinJougen and TekkinKagen (lowered to 9 for TCVN). False,
// with nothing changed, when the table cannot be read (the loader told why;
// `failure` says whether the program ends or the series in use is kept).
bool SetCombo12(MainContext& c, int16_t k,
                data::NewTekFailure failure = data::NewTekFailure::EndsProgram);

// The diameters of the current series as list items (TekkinKei 0 to
// TekkinKeiSuu - 1), and those from index st to ed with "なし" after them
// when umu_sw is 1.
void SetComboSub(MainContext& c, QComboBox* combo);
void SetComboSubDash(MainContext& c, int st, int ed, QComboBox* combo, int umu_sw);

// The series option: SetCombo12 with the clicked series.
void OKikaku_Click(MainContext& c, int index);

}  // namespace zuv::ui::input_pages
