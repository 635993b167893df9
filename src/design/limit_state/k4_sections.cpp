/*
 * K4Writers serves the member design driver by passing each report section straight to its writer
 * function. The three csv writers share one Chk_SyousaGenN.csv writer, opened in d.AppPath on
 * first use. chkG4 must come after them: it closes that file, then writes ChkG4.csv and records
 * both paths.
 */
#include "design/limit_state/k4_sections.h"

#include "design/limit_state/k4_basis.h"
#include "design/limit_state/k4_chkg4.h"
#include "design/limit_state/k4_footing.h"
#include "design/limit_state/k4_rebar_results.h"
#include "design/limit_state/k4_service.h"
#include "design/limit_state/k4_ultimate.h"

namespace zuv::design {

using data::DesignData;
using data::ReportFile;

K4Writers::K4Writers(HirouBody hirouBody) : hirouBody_(std::move(hirouBody)) {}

k4::SyousaCheckFile& K4Writers::syousa(const DesignData& d) {
    // Made on the first csv call only, so a run with no check rows leaves Chk_SyousaGenN.csv
    // untouched; later calls reuse the same writer.
    if (!syousa_) syousa_ = std::make_unique<k4::SyousaCheckFile>(d.AppPath);
    return *syousa_;
}

void K4Writers::basis(DesignData& d, ReportFile& r) { Out_K4Kihon(d, r); }

void K4Writers::haikinSyuu(DesignData& d, ReportFile& r, const data::RebarLocation& at, bool jishin,
                           bool newPage) {
    Out_HaikinSyuu(d, r, at, jishin, newPage);
}

void K4Writers::haikinSiyouW(DesignData& d, ReportFile& r, const data::RebarLocation& at,
                             bool newPage) {
    Out_HaikinSiyouW(d, r, at, newPage);
}

void K4Writers::haikinSiyouCl(DesignData& d, ReportFile& r, const data::RebarLocation& at,
                              bool newPage) {
    Out_HaikinSiyouCl(d, r, at, newPage);
}

void K4Writers::haikinSiyouSc(DesignData& d, ReportFile& r, const data::RebarLocation& at,
                              bool newPage) {
    Out_HaikinSiyouSc(d, r, at, newPage);
}

void K4Writers::csvMud(DesignData& d, const data::RebarLocation& at, bool jishin) {
    Out_CsvMud(d, syousa(d), at, jishin);
}

void K4Writers::csvW(DesignData& d, const data::RebarLocation& at) { Out_CsvW(d, syousa(d), at); }

void K4Writers::csvCl(DesignData& d, const data::RebarLocation& at) { Out_CsvCl(d, syousa(d), at); }

void K4Writers::buzaiKentou(DesignData& d, ReportFile& r) { Out_BuzaiKentou(d, r); }

void K4Writers::haikinKekka(DesignData& d, ReportFile& r) { Out_K4HaikinKekka(d, r); }

void K4Writers::hirou(DesignData& d, ReportFile& r, int direction) {
    if (hirouBody_) hirouBody_(d, r, direction);
}

void K4Writers::chkG4(DesignData& d) {
    // Cleared first, so checkFiles() lists only the files of the latest chkG4 call.
    checkFiles_.clear();
    if (syousa_) {
        syousa_->close();
        checkFiles_.push_back(syousa_->path());
        // Reset after closing, so a csv call after chkG4 opens a new writer that appends to the
        // file just replaced.
        syousa_.reset();
    }
    checkFiles_.push_back(Out_ChkG4(d));
}

}  // namespace zuv::design
