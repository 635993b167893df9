// The member design of the limit-state method (Out_K4G), the last step of
// the limit-state calculation chain, after the member forces and the moment
// CSV files:
//
//  1. the bar pass: for every rebar location of the caisson, in a fixed
//     order, the ultimate and then the serviceability bar calculation
//     (section_checks.h); the first location abandoned ends the member
//     design before any file is opened;
//  2. the member design report K4.pdt, whose sections the report code
//     supplies through K4Sections, in the order fixed here;
//  3. for a breakwater the fatigue report K5.pdt, once per check direction;
//  4. the check file ChkG4.csv.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "data/design_data.h"
#include "data/rebar_cell.h"
#include "data/report_file.h"
#include "design/calc_driver.h"  // CalcKind
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/runtime_error.h"

namespace zuv::design {

// The groups of rebar locations of a caisson, in the order in which both
// passes treat them.
enum class HaikinGroupKind {
    Sokuheki,       // four layers of one side-wall part
    Kakuheki,       // the partition walls, 43..46
    TeibanHyoujun,  // bottom slab, standard direction (set 0)
    TeibanTeitou,   // bottom slab, head direction of a breakwater-head caisson (set 1)
    Footing,        // location 0
};

struct HaikinGroup {
    HaikinGroupKind kind;
    int first;  // first location
    int last;   // last location
    int set;    // direction set of the cells
};

// The groups that exist for the caisson, in order: side-wall parts 1..4,
// 5..8, 25..28 and 29..32 (these two only for a head layout, room-layout code
// above 1), the front wall 9..12 with 13..16 (head layout), the rear wall
// 17..20 with 21..24 (head layout), the partition walls (when a direction has
// two rooms or more), the standard-direction slab 51..4·Shitsusuu(2)+50, the
// head-direction slab 51..4·Shitsusuu(1)+50 (Teitou 1 unless its check is
// omitted), the footing (FootingData(0).Kbn ≠ 0).
std::vector<HaikinGroup> Get_HaikinGroups(const data::DesignData& d);

// Why the bar pass ended.
struct BarPassResult {
    bool done = true;   // false: a location's bar calculation was abandoned
    int location = -1;  // the abandoned location (-1 when done)
    int set = 0;
};

// The bar pass alone: Cal_TekkinSyuukyoku then Cal_TekkinSiyou for every
// location of every group, stopping at the first one abandoned.
BarPassResult Cal_HaikinAll(data::DesignData& d, CalcKind mode, Prompt& prompt);

// The sections of the member design report and the other files of the
// member design, written by the report code. Out_K4G calls them in the
// order of the report; each writes into `report` (the open K4.pdt or K5.pdt)
// or, for the CSV rows and ChkG4.csv, into its own file in d.AppPath.
// `newPage` true starts the table on a new page; `jishin` true is the
// earthquake case of the ultimate bending table.
class K4Sections {
  public:
    virtual ~K4Sections() = default;
    // The effective-depth block and the block of design values, crack-width
    // limits and check numbers.
    virtual void basis(data::DesignData& d, data::ReportFile& report) = 0;
    // Out_HaikinSyuu: the ultimate bending table of one location.
    virtual void haikinSyuu(data::DesignData& d, data::ReportFile& report,
                            const data::RebarLocation& at, bool jishin, bool newPage) = 0;
    // Out_HaikinSiyouW, Out_HaikinSiyouCl, Out_HaikinSiyouSc: the crack-width,
    // chloride and compression-stress tables of one location.
    virtual void haikinSiyouW(data::DesignData& d, data::ReportFile& report,
                              const data::RebarLocation& at, bool newPage) = 0;
    virtual void haikinSiyouCl(data::DesignData& d, data::ReportFile& report,
                               const data::RebarLocation& at, bool newPage) = 0;
    virtual void haikinSiyouSc(data::DesignData& d, data::ReportFile& report,
                               const data::RebarLocation& at, bool newPage) = 0;
    // Out_CsvMud, Out_CsvW, Out_CsvCl: the rows of one location appended to
    // the check file Chk_SyousaGenN.csv.
    virtual void csvMud(data::DesignData& d, const data::RebarLocation& at, bool jishin) = 0;
    virtual void csvW(data::DesignData& d, const data::RebarLocation& at) = 0;
    virtual void csvCl(data::DesignData& d, const data::RebarLocation& at) = 0;
    // Out_BuzaiKentou: the footing checks.
    virtual void buzaiKentou(data::DesignData& d, data::ReportFile& report) = 0;
    // The rebar results and the bottom-slab summary plans.
    virtual void haikinKekka(data::DesignData& d, data::ReportFile& report) = 0;
    // Out_Hirou: the fatigue body of one check direction (0 standard, 1 head).
    virtual void hirou(data::DesignData& d, data::ReportFile& report, int direction) = 0;
    // Whether the fatigue body is part of the build: without it a breakwater
    // gets no K5.pdt rather than a fatigue report with headings only.
    virtual bool hirouBuilt() const { return true; }
    // The limit-state check file ChkG4.csv.
    virtual void chkG4(data::DesignData& d) = 0;
};

struct MemberDesignResult {
    BarPassResult bars;                          // bars.done false: nothing was written
    std::vector<std::filesystem::path> written;  // K4.pdt, K5.pdt (breakwater), ChkG4.csv
    // The error that stopped the fatigue report, naming its cause; the
    // member design's own files are written all the same.
    std::optional<RuntimeError> hirouError;
};

// Out_K4G(mode): mode 1 automatic (choose the bars), 2 modified (keep the
// bars of the rebar cells, as edited). Runs the bar pass; when a location is
// abandoned it returns at once with bars.done false and writes nothing (the
// calculation then marks the results absent; the bar calculation has told
// the engineer). Otherwise writes K4.pdt (title "部材の設計"), for a
// breakwater K5.pdt ("疲労限界状態の検討"), and ChkG4.csv, into d.AppPath.
// A report that cannot be written is RuntimeError FileError.
//
// An error of the fatigue check (an arithmetic fault, a report that cannot
// be written) stops the fatigue report only: K5.pdt ends with the line
// "疲労限界状態の検討を中止しました：" + the cause (when it can still be
// written), the check files are written as after a complete run, and the
// error, naming the fatigue report and its cause, is returned in
// hirouError for the calculation to report.
inline constexpr const char* kHirouChuushi = "疲労限界状態の検討を中止しました：";
MemberDesignResult Out_K4G(data::DesignData& d, CalcKind mode, Prompt& prompt, const Clock& clock,
                           K4Sections& sections);

}  // namespace zuv::design
