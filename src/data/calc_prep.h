// Preparation of every calculation, automatic or corrected: the bottom-slab
// layout along both plan directions (wall centre lines and overall lengths),
// the template load records every slab and footing load starts from, the
// uplift range, the derived spans and wall height, the text size of the load
// figures, and two cleared working tables.
#pragma once

#include <bitset>

#include "data/control_snapshot.h"
#include "data/design_data.h"
#include "platform/bounded_array.h"

namespace zuv::data {

// Positions along the slab of one plan direction (m), elements 0 to 40.
using SlabPositions = Array1<double, 0, 40>;

// Lays out the slab of one direction from the dimension controls: direction 1
// is the standard direction (across the face line: front wall, partitions,
// rear wall, footings), any other value the head direction (along the face
// line: side wall, partitions, side wall, no footings). With n rooms it fills
// positions 0 (the seaward end, 0), 1 .. n+1 (wall centre lines), n+2 (the
// overall length L), n+3 and n+4 (the outer faces of the first and last wall
// where a footing lies on that side, else their centre lines). Returns L.
// A room count outside 1 to 8 is refused (RuntimeError BadData).
double Get_HaikinInput(const DesignData& d, const ControlSnapshot& controls, int direction,
                       SlabPositions& positions);

// Derives the side values of a footing (width, root and tip heights, haunch
// of the seaward side 0 and the landward side 1) from the entered ones
// (index 2) by the footing kind: seaward for kinds 1 and 2, landward for
// kinds 1 and 3, 0 on a side without footing. Every step of a calculation
// reads the side values of FootingData(0), so this runs wherever a
// calculation is prepared, before the effective depths, wherever the
// window's controls are copied into the data, and on an import.
void DeriveFootingSides(FootingRec& f);
// The same for the footing of the data, FootingData(0).
void DeriveFootingSides(DesignData& d);

// L2JishinAri: 1 when the level-2 earthquake state is verified (the
// limit-state method, a quay wall and a third bottom-reaction case of the
// standard direction wider than 1e-7 m), else 0. Like the footing sides it
// is derived wherever a calculation is prepared and wherever the window's
// controls are copied into the data.
void DeriveL2JishinAri(DesignData& d);

// Derives the standard bar pitch TekkinPitch (cm) from the pitch set
// TekkinPitchCode as the input page does: 25.0 for code 1, 30.0 for code 2
// (the pitch of the alternative bar table, NewTekOptValue, when it is above
// 0.1), 20.0 for any other code. Every bar spacing of the member design
// follows it, so it runs wherever a calculation is prepared.
void DeriveTekkinPitch(DesignData& d);

// The rounding unit and number mask of loads (KajuuTani, KajuuFormat) from
// the load decimals KetaKajuu: 0.01 and "0.00" for two decimals, 0.001 and
// "0.000" for three. The figures' load texts follow the same mask.
void DeriveLoadUnit(DesignData& d);
// The same for moments: MomentTani and MomentFormat from KetaMoment.
void DeriveMomentUnit(DesignData& d);

// A wave-height rank 2 to 15 of the fatigue input whose crest reaction width
// (m) is not above this is no rank: the input list leaves it out and the
// fatigue page shows its column empty, deleting it when it stores.
inline constexpr double kLeastWaveRankWidth = 1e-7;

// Deletes rank `rank` (2 to 15) of `rec` as the fatigue page deletes a
// column: no cycles, wave height, pressure points or crest values (width 0),
// no trough uplift or width, both sides 1. The trough's edge values stay,
// unseen.
void DeleteWaveRank(NamiHirouRec& rec, int rank);

// The ranks 2 to 15 of the fatigue input `rec` of direction `dir`
// (NamiHirou(dir)) that hold a value outside the range of its item
// (item_bounds.h): a negative width or wave height, cycles beyond any count.
std::bitset<16> WaveRanksOutsideTheirRanges(const NamiHirouRec& rec, int dir);

// Deletes, in both directions, every rank 2 to 15 whose width is not above
// kLeastWaveRankWidth and which still holds a width or cycles: the fatigue
// check takes a rank by its cycles, and a rank that is no rank must not be
// checked either. A rank of width 0 without cycles is left as it is, and so
// is a rank that holds a value outside the range of its item: the input
// checks judge every item the file holds and refuse it, naming the value,
// rather than the deletion dropping it unseen.
void DeleteRanksWithoutWidth(DesignData& d);

// One preparation of the design data from the items a data file stores:
// every value the calculation reads that the file does not hold is derived
// here, so that a calculation started from the data file alone (zuv-calc)
// and one started from the main window read the same numbers:
//  - the rounding units and masks of loads and moments (DeriveLoadUnit,
//    DeriveMomentUnit),
//  - the bar tables of the chosen series (Set_TekkinSeries: JIS first, then
//    the chosen series, with the bar-size limits of a TCVN series),
//  - the side values of the footing (DeriveFootingSides),
//  - the level-2 earthquake switch (DeriveL2JishinAri),
//  - the standard bar pitch (DeriveTekkinPitch; it reads NewTekOptValue of
//    the bar-arrangement table, so the table is read before),
//  - and, of the items themselves, the fatigue wave ranks without a width
//    deleted (DeleteRanksWithoutWidth), as storing the page deletes them,
//    and the standard edition of an allowable-stress caisson taken as H11
//    (Kijun2007Sw 0), as its page shows and stores the H19 box cleared.
// Opening a data file runs it, and so does every calculation after the
// window's controls were copied into the data.
void PrepareDesignData(DesignData& d);

// Runs the whole preparation once per calculation, after the location names
// and the effective depths. Clears none of the rebar results.
void Set_HaikinShoki(DesignData& d, const ControlSnapshot& controls);

}  // namespace zuv::data
