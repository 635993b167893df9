// Capturing what a report section writes: a report open in a folder (a
// temporary folder of its own unless one is given), closed by lines(), which
// returns the decoded lines after the report's title and date lines.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/report_file.h"
#include "platform/clock.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace zuv::test {

class ReportCapture {
  public:
    // In a temporary folder of its own, as K2.pdt.
    ReportCapture() : own_(std::make_unique<TempDir>()) { open(own_->path(), "K2.pdt"); }
    // In `folder` (where the figures of the section go too), as `name`.
    explicit ReportCapture(const std::filesystem::path& folder,
                           const std::string& name = "K3.pdt") {
        open(folder, name);
    }
    ReportCapture(const ReportCapture&) = delete;
    ReportCapture& operator=(const ReportCapture&) = delete;

    data::ReportFile& report() { return *report_; }
    data::ReportFile* operator->() { return report_.get(); }
    const std::filesystem::path& folder() const { return folder_; }

    // Closes the report (if still open) and returns its lines after the
    // title and date lines.
    std::vector<std::string> lines() {
        if (report_->isOpen()) report_->close();
        auto all = readTextLines(report_->path());
        if (all.size() < 2) return {};
        return std::vector<std::string>(all.begin() + 2, all.end());
    }

  private:
    void open(const std::filesystem::path& folder, const std::string& name) {
        folder_ = folder;
        report_ = std::make_unique<data::ReportFile>(folder, name, "報告書", clock_);
    }

    std::unique_ptr<TempDir> own_;
    FixedClock clock_{DateTime{2026, 12, 12, 10, 0, 0}};
    std::filesystem::path folder_;
    std::unique_ptr<data::ReportFile> report_;
};

// Runs `body` with a report open in `folder` and returns the report's lines
// after its title and date lines.
inline std::vector<std::string> reportLines(
    const std::filesystem::path& folder, const std::function<void(zuv::data::ReportFile&)>& body) {
    ReportCapture capture(folder);
    body(capture.report());
    return capture.lines();
}

}  // namespace zuv::test
