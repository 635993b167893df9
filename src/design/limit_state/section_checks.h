// Section checks of the limit-state method (限界状態設計法), per rebar cell.
//
// Sources. The method is the limit-state design of the technical standards for
// port and harbour facilities (港湾の施設の技術上の基準), in the H11 or the H19
// (2007) edition as Kijun2007Sw chooses; the edition fixes the default safety
// factors (γi, γb, γc, γs) and whether the compression stress under the
// permanent state is checked (H19 only). The section formulas are those of the
// concrete standard (コンクリート標準示方書) that the method refers to: the
// crack width with K = 1.1·k1·k2·k3 and the chloride ions after its 2002
// edition, the shear of a deep beam after its 2002 or 2017 edition
// (SendanModel). Each routine's file states its formula in full (ultimate.cpp,
// serviceability.cpp, chloride.cpp, shear.cpp, pullout.cpp).
//
// A rebar cell is (point p, moment line l, location, set) as everywhere in
// the member design: p the grid point along the member (1..9), l the moment
// line Ⅰ, Ⅱ, Ⅲ, Ⅰ’, Ⅲ’ (1..5; the footing side 1 seaward, 2 landward for the
// footing, whose points are 1 upper and 2 lower face), location HaikinIchi
// 0..82, set 0 the standard and 1 the head direction (bottom slab only).
//
// The section is one metre of member: a rectangle 1000 mm wide with single
// tension reinforcement. Stored values keep the model's units (cm, cm2 per
// metre, kN·m per metre, kN); the routines work in mm, mm2, N·mm and N. Every
// rounding is Cal_Marume with the design's rounding method unless a routine
// says otherwise.
//
// The member design driver (member_design.h) runs the two bar calculations
// Cal_TekkinSyuukyoku and Cal_TekkinSiyou once per location; the bar editor
// and the check-point judgement re-check one cell after each change of bars
// with Get_Mud1 and Get_W1 (a cell is satisfied when both say Satisfied),
// Get_Vyd1 for a footing cell, Set_NukedashiAs for a partition cell, and ask
// Get_SyousaChk which limit state governs the cell.
//
// A division by a value that comes from the input (a zero effective depth,
// provided area, spacing, strength or safety factor) is RuntimeError
// DivisionByZero naming the location and the check point; nothing is stored
// for that cell. Questions and messages go through `prompt`.
#pragma once

#include <cstdint>
#include <string>

#include "data/design_data.h"
#include "data/numeric.h"
#include "data/rebar_cell.h"
#include "data/report_file.h"
#include "design/calc_driver.h"  // CalcKind: 1 automatic, 2 modified arrangement
#include "platform/prompt.h"

namespace zuv::design {

// Result of a bar calculation over one location.
enum class BarCalc {
    Done,     // every cell of the location has its bars and results
    Stopped,  // the user declined the largest arrangement, or the required area
              // has no real solution; the cells already done keep their values
};

// Result of a check of one cell for given bars.
enum class CellCheck {
    Satisfied,
    NotSatisfied,
    NoBarArea,  // the bar pair is not in the bar table of the pitch group: nothing
                // that takes the area was computed; the cell holds the bars marked
                // as not computed (data::Set_MiKeisan), and the routine tells
                // nothing (the command that asked names the cell once)
};

// True for Satisfied only: an arrangement that could not be computed is not.
inline bool satisfied(CellCheck c) { return c == CellCheck::Satisfied; }

// ---------------------------------------------------------------------------
// Ultimate limit state: required bars and bending capacity

// Cal_TekkinSyuukyoku: for every cell of the location (points outer, lines
// inner) the bar area the ultimate limit state requires in bending (ordinary
// case 1, earthquake case 3 where the location has earthquake moments) and,
// for the partition walls, against the pull-out force; in the automatic mode
// the smallest tabulated arrangement that covers it; then the bending
// capacity Mud and the ratio γi·Md/Mud of the bars in the cell. The modified
// mode keeps the stored bars. `at.set` is used for the bottom slab (51..82);
// the footing takes its sides from FootingData(at.set).Kbn and its cells from set 0;
// every other location uses set 0. Writes TekkinAsn, TekkinAs, HaikinKei,
// HaikinKei2, HaikinPitch, HaikinMud, HaikinMudHi, the pull-out record of a
// partition wall and, for the footing, the shear records (Get_Vyd1).
BarCalc Cal_TekkinSyuukyoku(data::DesignData& d, CalcKind mode, const data::RebarLocation& at,
                            Prompt& prompt);

// Get_Mud1: the ultimate bending check of one cell for the bars (kei1, kei2)
// (mm; kei2 = 0 for one size), both cases and, for a partition wall, the
// pull-out; the footing's shear records follow the new bars. Stores the bars
// and the results of the cell. NotSatisfied when a ratio γi·Md/Mud or the
// pull-out ratio (where the pull-out acts on the cell) is above 1.
CellCheck Get_Mud1(data::DesignData& d, const data::RebarCell& c, int kei1, int kei2);

// The structure factor γi the ultimate check of state `jcase` (JoutaiKbn)
// takes: the earthquake's for the earthquake, else the ultimate state's.
double ultimateStructureFactor(const data::DesignData& d, int jcase);

// ---------------------------------------------------------------------------
// Serviceability limit state: crack width, chloride ions, compression stress

// Cal_TekkinSiyou: starting from the bars Cal_TekkinSyuukyoku left, the crack
// width of every cell of the location against its limit and, where the
// options ask for them, the chloride-ion and the compression-stress checks;
// the automatic mode raises the bars one tabulated arrangement at a time
// until every check holds (and then re-runs Get_Mud1 for the new bars). The
// footing takes its sides and covers from FootingData(0).
BarCalc Cal_TekkinSiyou(data::DesignData& d, CalcKind mode, const data::RebarLocation& at,
                        Prompt& prompt);
// The same, the chloride checks taking the error function through `erf`, which
// the bar pass shares over its locations.
BarCalc Cal_TekkinSiyou(data::DesignData& d, CalcKind mode, const data::RebarLocation& at,
                        Prompt& prompt, data::ErfMemo& erf);

// Get_W1: the serviceability checks of one cell for the bars (kei1, kei2).
// Stores the bars, σse, the crack width W, the limit Wlim of the location and
// the steel ratio, and the chloride and compression results where checked.
// NotSatisfied when W > Wlim or an enabled chloride or compression check fails.
CellCheck Get_W1(data::DesignData& d, const data::RebarCell& c, int kei1, int kei2, Prompt& prompt);

// Get_WaKeisu: the coefficient of the limit crack width Wlim = coefficient ×
// cover: WlimKeisuuSoto for the footing, the outer side-wall layers (even 2..32)
// and the lower bottom-slab layers (even 52..82); WlimKeisuuUchi otherwise.
double Get_WaKeisu(const data::DesignData& d, int loc);

// Get_σG1: the compression stress of the concrete under the permanent state
// (moment state 4) for the bars (kei1, kei2): Satisfied when γi·σ'c ≤ 0.4·f'ck.
// Stores the bars, the lever-arm ratio j (HaikinSigma), γi·σ'c (HaikinSigmaGc)
// and the steel ratio.
CellCheck Get_SigmaG1(data::DesignData& d, const data::RebarCell& c, int kei1, int kei2);

// Cal_Enkabutsu: the design chloride-ion concentration Cd at the bars after
// the design life, through the cover c (mm) whose diffusion the crack width w
// (mm, against its limit wlim in mm) raises; σse in N/mm2. Stores the cell's
// EnkaKekka and returns its ratio γi·Cd/Clim (0.01). A face whose surface
// concentration C0 is 0 is not verified: Cd = 0 and the ratio 0.
double Cal_Enkabutsu(data::DesignData& d, const data::RebarCell& cell, double w, double wlim,
                     double sigmaSe, double c);
// The same, the error function through `erf` (a pass over many cells).
double Cal_Enkabutsu(data::DesignData& d, const data::RebarCell& cell, double w, double wlim,
                     double sigmaSe, double c, data::ErfMemo& erf);

// ---------------------------------------------------------------------------
// Shear capacity of the footing

// Get_Vyd1: the shear capacity of footing cell c (point c.p: 1 upper, 2 lower
// face; line c.l: side 1, 2; the footing's one direction set 0) for the main
// bars (kei1, kei2) and the footing side's shear reinforcement `hokyou`
// (callers pass SendanHokyou(c.l); its Aw is written), in the states 1
// ultimate, 2 serviceability and 3 earthquake, with the stress check of the
// shear reinforcement in the serviceability state. Fills FootingSendan(c.p,
// c.l, 1..3). Returns false when the bar pair is not tabulated: the records
// keep their shear forces only, the cell marked as not computed
// (data::Set_MiKeisan); nothing is told (the command that asked names the
// face once).
bool Get_Vyd1(data::DesignData& d, const data::RebarCell& c, int kei1, int kei2,
              data::SendanHokyouRec& hokyou);

// Whether the serviceability check of footing face `row` (1 upper, 2 lower)
// of side `side` has a stirrup stress σwpd to show: the stirrups are needed
// (Vd reaches 0.7·Vcd) and the side has stirrup bars. A side without them
// has none (Get_Vyd1 holds 999.99 there, beyond any limit, and judges the
// check failed): the member-design report prints "---" for it, and so does
// every other view of the check.
bool footingStirrupStressShown(const data::DesignData& d, int row, int side);

// ---------------------------------------------------------------------------
// Bar diameters

// Get_Φ: the diameter (mm) of bar size `size` in the check formulas: the size
// itself for the TCVN series; for JIS the nominal diameter of the deformed bar
// (TekkinKeiSaiyou 1, D22 → 22.2) or the size (2). A size outside the JIS list
// is told to the engineer and gives 0.
double Get_Phi(const data::DesignData& d, int size, Prompt& prompt);

// Get_ΦSel: the diameter of the size of an alternating pair that the fatigue
// rule picks (1 smaller, 2 larger, 3 the main bar); size2 below 0.1 is one size.
double Get_PhiSel(const data::DesignData& d, double size1, double size2, int rule, Prompt& prompt);

// ---------------------------------------------------------------------------
// Partition-wall pull-out

// Set_NukedashiAs: the pull-out capacity Tud and ratio Hi of partition
// location `loc` (43..46) for the provided area `area` (cm2 per metre) of one
// cell, with the factors Gi and Gb stored by Cal_TekkinSyuukyoku.
void Set_NukedashiAs(data::DesignData& d, int loc, double area);

// Out_Nukedashi: the pull-out section "G抜出" of the member design report for
// the partition walls that exist, from the largest provided area of each
// location; writes nothing when the caisson has no partition wall.
void Out_Nukedashi(data::DesignData& d, data::ReportFile& report);

// ---------------------------------------------------------------------------
// Which limit state governs a cell

// The footing's limit crack width (cm) for the face of point p (1 upper, 2
// lower): the cover of that face in FootingData(set) with the entered covers
// (SiyouKaburiSw 1), else the minimum 0.07 m, times Get_WaKeisu(0) × 100;
// not rounded.
double Get_FootingWlim(const data::DesignData& d, int p, int set);

// Get_SyousaChk: true when the serviceability limit state governs the cell:
// its largest serviceability ratio (W/Wlim, γi·σ'c/(0.4·f'ck), the chloride
// ratio, 0.7 × the footing's serviceability shear ratio) is above its largest
// ultimate ratio (γi·Md/Mud of cases 1 and 3, the pull-out ratio, the
// footing's shear ratios), one of them being at least 0.001. For the footing
// it first sets HaikinWlim(0, set) from the cover of point p's face.
bool Get_SyousaChk(data::DesignData& d, const data::RebarCell& cell);

// A cell's name in messages: the location name of its set, the point and the
// moment line ("前壁－水平方向内側鉄筋 点3 Ⅱ"); for the footing its side and
// face ("フーチング上下鉄筋 海側 上面").
std::string cellName(const data::DesignData& d, const data::RebarCell& cell);

}  // namespace zuv::design
