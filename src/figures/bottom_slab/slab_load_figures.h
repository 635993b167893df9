// Load-combination tables and load figures of the bottom slab and the
// footings: for each load case or design state, the blocks of the combination
// table (templates 完底1 to 完底7 under the page templates 1行, 3行 and 4行)
// written into the open design-load or fatigue report, followed by the load
// figure, a `.pzk` file with the cross-section key drawing of the caisson and
// one load row per load component stacked beneath it.
//
// Every writer takes the result it draws as an argument: the component
// records of the case or state, copied right after their derivation
// (`loads::Get_TeibanKumiaiKajuu` after `Cal_TeibanKajuu`, the allowable-stress
// combination or `Cal_TeibanKajuuH`; `loads::Get_TeibanKeisenganKajuu` after
// `Set_TeibanKajuu`), or the slab records of the direction with the adopted
// design loads. It reads the inputs and options of the design data, never
// the component records or work values a derivation left there, so that a
// figure cannot draw another case's loads. Directions are `HoukouKbn` (0
// standard, 1 head direction).
//
// A writer puts its table lines into `report`, then writes the figure file
// into the report's folder and only after that the figure's reference line
// ("$0", 19 blanks, the name) into the report. A writer that fails (a
// coordinate outside 16 bits, an index outside its table, a file that cannot
// be written) throws zuv::RuntimeError and leaves neither a figure file nor a
// reference line to it; the report writer lets the error pass to the
// calculation command, which stops the run with its message.
#pragma once

#include <cstdint>

#include "data/design_data.h"
#include "data/report_file.h"
#include "loads/slab_combinations.h"

namespace zuv::figures {

using loads::TeibanKajuuKiroku;

// Level of the earthquake state of the completed caisson; the number is the
// one in the figure name "KK底KJi" & direction & level.
enum class JishinLevel : int16_t {
    Level1 = 0,  // level-1 earthquake, or the only earthquake state
    Level2 = 1,  // level-2 earthquake (limit-state method, quay walls)
};

// Wave crest or trough of the allowable-stress method (case 1 to 3 crest at
// H.W.L, L.W.L, the arbitrary level; 5 to 7 trough; 4 and 8 the spare levels):
// the table of R', U, F, D, W' and W of the combination `k` and the figure
// "KB底W" & case & direction.
void Out_ZuTeibanHaro(const data::DesignData& d, data::ReportFile& report,
                      const loads::TeibanKumiaiKajuu& k, int loadCase, int direction);

// What the permanent load D0 is to its case: a component of the case's
// design load (the limit-state wave cases), or the design load itself (the
// allowable-stress calm cases with the calm state verified), which the
// member design takes as P, D0 converted where the calm reaction ends
// inside a span.
enum class PermanentLoad { Component, DesignLoad };

// Permanent load D0 = D + F + R of a case: the wave cases 1 to 16 of the
// limit-state method, the calm cases 17 to 19 of the allowable-stress method
// with the calm state verified, of the case's components `k`. Figure "KD0" &
// case & direction. Where D0 is the design load, the row named 設計荷重 draws
// P (`k.P`), the record the comparison with the real loads reads too: D0's
// own row where the two draw alike, else a row under D0's, which is then the
// combined load.
void Out_ZuTeibanEikyuu(const data::DesignData& d, data::ReportFile& report,
                        const loads::TeibanKumiaiKajuu& k, int loadCase, int direction,
                        PermanentLoad role = PermanentLoad::Component);

// Reaction change of a limit-state wave case: the reaction table and the
// figure "KDR" & case & direction (R, R', ΔR' = R' − R, ΔR of `k`).
void Out_ZuTeibanDeltaR(const data::DesignData& d, data::ReportFile& report,
                        const loads::TeibanKumiaiKajuu& k, int loadCase, int direction);

// Combined and design load of a limit-state wave case, figure only: "KBW" &
// case & direction (D0, ΔR, U, W', W with its formula texts, of `k`).
void Out_ZuTeibanW(const data::DesignData& d, data::ReportFile& report,
                   const loads::TeibanKumiaiKajuu& k, int loadCase, int direction);

// Design loads of every verified case of one state (`JoutaiKbn` 1 ultimate, 2
// serviceability) with the adopted downward and upward loads, all from the
// slab records `records` of the direction, figure only: "KB底Bo終" or
// "KB底Bo使" & direction.
void Out_ZuTeibanSekkeiKajuu(const data::DesignData& d, data::ReportFile& report,
                             const TeibanKajuuKiroku& records, int joutai, int direction);

// Ordinary (persistent) state of a quay wall, of the states `k`: the table
// with the room and footing surcharges and the figure "KK底KJo" & direction.
// The key plan, the rows and the reaction always belong to the standard
// direction; `direction` chooses the footing inputs of the table and the
// figure name.
void Out_ZuTeibanEizoku(const data::DesignData& d, data::ReportFile& report,
                        const loads::TeibanKeisenganKajuu& k, int direction);

// Earthquake state of a quay wall at one level, of the states `k`: the table
// and the figure "KK底KJi" & direction & level (the standard direction as in
// Out_ZuTeibanEizoku).
void Out_ZuTeibanJishin(const data::DesignData& d, data::ReportFile& report,
                        const loads::TeibanKeisenganKajuu& k, int direction, JishinLevel level);

// H19 limit-state method: floating and persistent design loads (the
// persistent ones of the states `k`) with the adopted loads of sets 1 and 2
// among `records`, figure only: "KK底EZ" & direction.
void Out_ZuTeibanFuyuuEizoku(const data::DesignData& d, data::ReportFile& report,
                             const loads::TeibanKeisenganKajuu& k, const TeibanKajuuKiroku& records,
                             int direction);

// Adopted downward and upward design loads, part 1 and part 2, of design-load
// set `set` (`JoutaiKbn` 1 to 3) among `records`, figure only: "KK底" & set &
// direction. A
// second drawing of the same set and direction in one calculation gets its own
// file, "KK底" & set & direction & "_2" (then "_3", ...), so that every
// reference line shows its own drawing; the count is `ZuKaisuuSono12`, which
// the calculation command clears with the figure numbers.
void Out_ZuTeibanSono12(data::DesignData& d, data::ReportFile& report,
                        const TeibanKajuuKiroku& records, int set, int direction);

// Serviceability state of the compression-stress check (H19 limit-state
// method): the calm-state loads and the adopted loads of set 4 among
// `records`, figure only: "K3底" & direction.
void Out_ZuTeibanSiyou(const data::DesignData& d, data::ReportFile& report,
                       const TeibanKajuuKiroku& records, int direction);

// Fatigue check, one repeated-wave state (r > 0 the crest of wave-height
// rank r, −r its trough, 0 the calm state): the table of the fatigue inputs
// and the figure "KHTei" & state & direction of the state's loads `k`. Sets
// the load scale
// `ZuBairitsuTeiban` to 500 over the largest crest reaction of rank 1 of the
// direction when that exceeds 0.0001; later slab figures keep that scale.
void Out_ZuTeibanHirou(data::DesignData& d, data::ReportFile& report,
                       const loads::TeibanKumiaiKajuu& k, int state, int direction);

}  // namespace zuv::figures
