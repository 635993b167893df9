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
    if (!syousa_) syousa_ = std::make_unique<k4::SyousaCheckFile>(d.AppPath);
    return *syousa_;
}

void K4Writers::basis(DesignData& d, ReportFile& r) { Out_K4Kihon(d, r); }

void K4Writers::haikinSyuu(DesignData& d, ReportFile& r, int loc, bool jishin, int set,
                           bool newPage) {
    Out_HaikinSyuu(d, r, loc, jishin, set, newPage);
}

void K4Writers::haikinSiyouW(DesignData& d, ReportFile& r, int loc, int set, bool newPage) {
    Out_HaikinSiyouW(d, r, loc, set, newPage);
}

void K4Writers::haikinSiyouCl(DesignData& d, ReportFile& r, int loc, int set, bool newPage) {
    Out_HaikinSiyouCl(d, r, loc, set, newPage);
}

void K4Writers::haikinSiyouSc(DesignData& d, ReportFile& r, int loc, int set, bool newPage) {
    Out_HaikinSiyouSc(d, r, loc, set, newPage);
}

void K4Writers::csvMud(DesignData& d, int loc, bool jishin, int set) {
    Out_CsvMud(d, syousa(d), loc, jishin, set);
}

void K4Writers::csvW(DesignData& d, int loc, int set) { Out_CsvW(d, syousa(d), loc, set); }

void K4Writers::csvCl(DesignData& d, int loc, int set) { Out_CsvCl(d, syousa(d), loc, set); }

void K4Writers::buzaiKentou(DesignData& d, ReportFile& r) { Out_BuzaiKentou(d, r); }

void K4Writers::haikinKekka(DesignData& d, ReportFile& r) { Out_K4HaikinKekka(d, r); }

void K4Writers::hirou(DesignData& d, ReportFile& r, int direction) {
    if (hirouBody_) hirouBody_(d, r, direction);
}

void K4Writers::chkG4(DesignData& d) {
    checkFiles_.clear();
    if (syousa_) {
        syousa_->close();
        checkFiles_.push_back(syousa_->path());
        syousa_.reset();
    }
    checkFiles_.push_back(Out_ChkG4(d));
}

}  // namespace zuv::design
