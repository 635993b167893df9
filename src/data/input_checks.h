// The plausibility checks of the inputs before a calculation (ChkValue):
// dimensions, covers, footing, bar limits, chloride settings and material
// values, in a fixed order; the first that fails is reported. Both the main
// window and a run without a window judge the data model
// (inputCheckValuesOf): the window the values a store of its pages would
// leave there (ui/binding/input_checks.h), zuv-calc those of the data file.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "data/design_data.h"

namespace zuv::data {

// Title of the message box of a refused input.
inline constexpr const char* kInputCheckTitle = "入力項目チェック";
// First line of its text.
inline constexpr const char* kInputCheckHead = "入力データエラー";

// The values the plausibility checks judge, as the data model holds them.
struct InputCheckValues {
    double top = 0, bottom = 0;                   // T4, T5: caisson top and bottom (m)
    double crown = 0;                             // Txt(2) 天端高: crown height (m)
    double endRoom[2] = {0, 0};                   // T6, T7: end rooms along / across the face line
    double midRoom[2] = {0, 0};                   // T8, T9: central rooms
    double rooms[2] = {0, 0};                     // cbo_T1, cbo_T2: room counts
    double haunch = 0;                            // T10
    double wall[3] = {0, 0, 0};                   // T11(0..2): front, back, side wall
    double partition = 0;                         // T12
    double slab = 0;                              // T13: bottom slab
    double footingWidth = 0;                      // T14 幅
    double footingTip = 0, footingRoot = 0;       // T15 先端高, T16 付根高
    int footingKind = 0;                          // Cbo_F list index; 0 = no footing
    double ballast = 0, sand = 0, lid = 0;        // T70, T71, T72
    double coverCm[6] = {0, 0, 0, 0, 0, 0};       // Tか(0..5), cm
    int upperBar = 0, lowerBar = 0;               // Combo1, Combo2 list indexes
    double clim = 0, nensuu = 0, dk = 0, d0 = 0;  // Enka.Clim, Nensuu, Dk, D0
    double yield = 0, tensile = 0, concrete = 0;  // TG(0), TG(6), TG(1)
    double crackLower = 0, crackUpper = 0;        // TG(2), TG(3)
    double es = 0, ec = 0;                        // TG(4), TG(5)
    double unitWeight[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // T単重(1..10), kN/m3
    double fillAtRest = 0;                                   // Txt(1): K0 of the filling
    bool limitState = false;                                 // OS(1): the limit-state method
    double allowable[3] = {0, 0, 0};  // T許(0..2): σsa, σca, τa (allowable-stress method)
    double sigmaSl = 0;               // TG(10): limit of the bar stress increase
    double ballast2 = 0, mat = 0;     // T74, T73: ballast 2 and friction-mat thickness (m)
    double footingHaunch = 0;         // T17: haunch of the entered footing (m)
    double draught = 0;               // TH1(15): draught of the floating state (m)
    double internalWater = 0;         // TH1(14): internal water level after completion (m)
    double k2[2] = {0, 0};            // TG(11), TG(12): k2 of the footings
    // T波高(4·s + w): design wave height HD of wall w (0..3), ultimate (s 0)
    // and serviceability (s 1), m.
    double waveHeight[2][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    bool headCaisson = false;  // O函(1): a breakwater-head caisson (its fourth wall)
    // The crack width takes k1·k2·k3 (the chloride check on or the H19
    // edition) with the K2 entered in the detail dialogs (txtK2) as K2.
    bool crackK2Entered = false;
    double crackK2 = 0;  // K2Ti
    // The chloride-ion check (O示方(2)) with its safety factor γcl and the
    // surface concentrations C0 of the six member faces (kg/m3), as the
    // detail dialog 2002年制定詳細設定 edits them.
    bool chlorideCheck = false;
    double gcl = 0;
    double c0[6] = {0, 0, 0, 0, 0, 0};
    // The design wave heights' boxes as the refusals name them (their rows
    // take the names of the sides): T波高(4·s + w).
    std::string waveHeightBoxes[2][4];
    // The first number item of the data beyond the magnitude of its range
    // (item_bounds.h), told naming its box and the range, or nothing: judged
    // before every numbered check, so that no check reasons with a value no
    // caisson holds.
    std::optional<std::string> beyondBound;
    // The first number item below the least value of its range, told
    // likewise: judged after the numbered checks, which tell a value of
    // their boxes below its range in the same words and the relations of
    // the boxes in theirs.
    std::optional<std::string> belowLeast;
    // The first safety factor of the limit-state method below its range, in
    // the order of the safety-factor page (firstSafetyFactorBelowItsRange).
    std::optional<std::string> safetyFactor;
};

// The number (1 to 73) and message of the first plausibility check that
// fails, or nothing when every check passes. Each message names the box by
// its page and caption (as item_bounds.h names a box) and the range of its
// value or the relation of the boxes that is broken. An item beyond the
// magnitude of its range comes before them all, as number 0; an item below
// the least value of its range comes after them all, as number 74, and the
// window and zuv-calc tell it after their checks of the safety factors and
// the fatigue check points too.
struct FailedCheck {
    int number;
    std::string message;
};
inline constexpr int kBeyondMagnitudeCheck = 0;
inline constexpr int kBelowLeastCheck = 74;
std::optional<FailedCheck> firstFailedCheck(const InputCheckValues& v);

// The name of a fatigue check point as the check-point dialog 検討点の詳細
// labels it: member frame, moment-direction frame and row, for example
// "底版 MX スパン部". The indices are those of KentouTenK and KentouTenJ:
// (moment direction 1 MX / 2 MY, part 1 span / 2 support, member 1 side
// wall / 2 bottom slab), the one reading of the data file, the dialog and
// the fatigue check.
std::string KentouTenName(int direction, int part, int member);

// The fatigue check of a limit-state breakwater reads the moments at its
// eight check points: each must lie on its member's grid (moment line Ⅰ to
// Ⅲ; grid point 1 to 5 on the bottom slab, 1 to 9 on the side wall, where
// with six divisions the points beyond the free edge 7 are taken as 7). The
// message naming the first point outside, or nothing when all lie on their
// grids or no fatigue check runs (another method or structure).
std::optional<std::string> firstCheckPointOutsideGrid(const DesignData& d, int16_t sekkeiHouhou,
                                                      int16_t kouzou);

// The first refusal of the input checks of `v` (the values of `d`, or of
// the window's pages), in the order the window and zuv-calc run them: the
// numbered checks, the safety factors where the method `sekkeiHouhou` is the
// limit-state method, the fatigue check points of the method and structure
// `kouzou`, then a value below the range of its item (after every check
// that tells its boxes' values in their own words). Nothing when all pass.
std::optional<std::string> firstInputRefusal(const InputCheckValues& v, const DesignData& d,
                                             int16_t sekkeiHouhou, int16_t kouzou);

// The fatigue check of a limit-state breakwater whose loads come from the
// fatigue wave table (HirouGairyokuSw not 1) starts from the largest wave,
// rank 1 of each direction it checks: the standard direction, and the head
// direction of a breakwater-head caisson. A rank whose crest reaction width
// is 0 is no rank: without the largest wave the check would take the caisson
// under the wave crest standing on no bottom reaction, judge the bottom slab
// OUT (and the wall, without wave pressures, satisfied) on input that was
// never entered. The message naming the first direction without it, in the
// words of the fatigue page's tabs, or nothing. The calculation judges it on
// the data it is about to run (design/calc_driver.h), from the window and
// from zuv-calc alike; the other commands of the window do not need it.
std::optional<std::string> firstFatigueDirectionWithoutLargestWave(const DesignData& d);

// The safety factors of the limit-state method, as the safety-factor page
// binds them: the load factors of its breakwater and quay-wall tables (the
// "(-)" cells of the quay-wall table bind none) and the member, structure
// and material factors of its boxes, in box order.
std::span<double AnzenKeisuuBRec::*const> breakwaterLoadFactorFields();
std::span<double AnzenKeisuuKRec::*const> quayWallLoadFactorFields();
inline constexpr int kMemberFactorCount = 18;
double& memberFactorField(DesignData& d, int index);
double memberFactorField(const DesignData& d, int index);

// With the limit-state method every safety factor must lie within its range
// (from 0.01, item_bounds.h): the member design divides by the member and
// material factors, and a load factor of 0 takes its load away. The refusal
// of the first that does not, in the order of the safety-factor page (the
// quay-wall table, then the breakwater table, then the boxes of 係数３),
// naming its tab, table, row and column and the range, or nothing.
std::optional<std::string> firstSafetyFactorBelowItsRange(const DesignData& d);

// The values as the data model holds them: the entered footing
// (FootingData(0), index 2), the bar limits as list indexes.
InputCheckValues inputCheckValuesOf(const DesignData& d);

}  // namespace zuv::data
