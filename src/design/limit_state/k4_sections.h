// The report sections of the limit-state member design, as the member design
// driver Out_K4G calls them: the basis chapters, the ultimate and
// serviceability check tables of every location, the footing checks, the
// rebar results with the bottom-slab summary plans, and the check files.
//
// The rows of the check file Chk_SyousaGenN.csv are collected while the
// report is written and written with ChkG4.csv at the end of the member
// design (chkG4), so a member design that fails half-way leaves neither file
// half-written.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "design/limit_state/k4_layout.h"
#include "design/limit_state/member_design.h"

namespace zuv::design {

class K4Writers : public K4Sections {
  public:
    // The body of the fatigue report K5.pdt for one check direction. The
    // fatigue check supplies it; without one no K5.pdt is written.
    using HirouBody = std::function<void(data::DesignData&, data::ReportFile&, int direction)>;

    explicit K4Writers(HirouBody hirouBody = {});

    void basis(data::DesignData& d, data::ReportFile& report) override;
    void haikinSyuu(data::DesignData& d, data::ReportFile& report, const data::RebarLocation& at,
                    bool jishin, bool newPage) override;
    void haikinSiyouW(data::DesignData& d, data::ReportFile& report, const data::RebarLocation& at,
                      bool newPage) override;
    void haikinSiyouCl(data::DesignData& d, data::ReportFile& report, const data::RebarLocation& at,
                       bool newPage) override;
    void haikinSiyouSc(data::DesignData& d, data::ReportFile& report, const data::RebarLocation& at,
                       bool newPage) override;
    void csvMud(data::DesignData& d, const data::RebarLocation& at, bool jishin) override;
    void csvW(data::DesignData& d, const data::RebarLocation& at) override;
    void csvCl(data::DesignData& d, const data::RebarLocation& at) override;
    void buzaiKentou(data::DesignData& d, data::ReportFile& report) override;
    void haikinKekka(data::DesignData& d, data::ReportFile& report) override;
    void hirou(data::DesignData& d, data::ReportFile& report, int direction) override;
    // True when a fatigue body was supplied.
    bool hirouBuilt() const override { return static_cast<bool>(hirouBody_); }
    // Writes Chk_SyousaGenN.csv (the rows collected) and ChkG4.csv.
    void chkG4(data::DesignData& d) override;

    // The check files written by chkG4, in order.
    const std::vector<std::filesystem::path>& checkFiles() const { return checkFiles_; }

  private:
    k4::SyousaCheckFile& syousa(const data::DesignData& d);

    HirouBody hirouBody_;
    std::unique_ptr<k4::SyousaCheckFile> syousa_;
    std::vector<std::filesystem::path> checkFiles_;
};

}  // namespace zuv::design
