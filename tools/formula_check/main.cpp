// zuv-formula-check: evaluates every printed formula and every line that
// reads as arithmetic in the reports of the folders given, with the numbers
// printed beside it (tools/formula_check/printed_formulas.h says how a line
// is read).
//
// usage: zuv-formula-check [--templates DIR] [--dump] [--unchecked] [--most N]
//                          [--time-limit S] FOLDER...
//   --templates DIR  the page templates (default: templates beside the program)
//   --dump           print every block as its template lays it out, and end
//   --unchecked      list the statements not checked: formulas stated
//                    without a value that nothing on their page gives a
//                    value for, and statements whose printed numbers bound
//                    their value nowhere (a printed 0.00 under a divisor)
//   --most N         list at most N faults of each template (all are counted)
//   --time-limit S   a report not read within S seconds ends the check with
//                    status 1, naming the report (a reading without end
//                    fails a test rather than blocking it)
// Prints the statements checked, left unchecked and at fault of each
// template, then each fault with its report, line and row, and the totals. Exit status: 0 no fault,
// 1 a fault (or a folder or report that cannot be read), 2 bad usage.
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "printed_formulas.h"
#include "ui/viewer/page_templates.h"
#include "ui/viewer/pdt_document.h"

namespace fs = std::filesystem;
using namespace zuv;

namespace {

const char* const kUsage =
    "usage: zuv-formula-check [--templates DIR] [--dump] [--unchecked] [--most N] "
    "[--time-limit S] FOLDER...\n";

// The time each report may take: a thread that ends the program, naming the
// report, when one is not read within the limit.
class ReportDeadline {
  public:
    explicit ReportDeadline(std::chrono::seconds limit)
        : limit_(limit), watcher_([this] { watch(); }) {}
    ~ReportDeadline() {
        {
            std::lock_guard<std::mutex> lock(m_);
            stop_ = true;
        }
        cv_.notify_all();
        watcher_.join();
    }
    ReportDeadline(const ReportDeadline&) = delete;
    ReportDeadline& operator=(const ReportDeadline&) = delete;
    // Report `report` is read from now on.
    void start(const fs::path& report) {
        {
            std::lock_guard<std::mutex> lock(m_);
            report_ = report.string();
            since_ = std::chrono::steady_clock::now();
            ++serial_;
        }
        cv_.notify_all();
    }

  private:
    void watch() {
        std::unique_lock<std::mutex> lock(m_);
        while (!stop_) {
            if (report_.empty()) {
                cv_.wait(lock);
                continue;
            }
            const long serial = serial_;
            if (cv_.wait_until(lock, since_ + limit_, [&] { return stop_ || serial_ != serial; }))
                continue;
            std::cerr << "zuv-formula-check: " << report_ << " not read within " << limit_.count()
                      << " s\n";
            std::_Exit(1);
        }
    }

    std::chrono::seconds limit_;
    std::mutex m_;
    std::condition_variable cv_;
    std::string report_;
    std::chrono::steady_clock::time_point since_;
    long serial_ = 0;
    bool stop_ = false;
    std::thread watcher_;  // last: it starts once the members above are made
};

// A whole number of at least 0, or -1.
long count(const char* text) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && v >= 0 ? v : -1;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path templates = fs::path(argv[0]).parent_path() / "templates";
    bool dump = false, unchecked = false;
    long most = -1, limit = 0;
    std::vector<fs::path> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--templates" && i + 1 < argc) {
            templates = argv[++i];
        } else if (a == "--dump") {
            dump = true;
        } else if (a == "--unchecked") {
            unchecked = true;
        } else if (a == "--most" && i + 1 < argc) {
            most = count(argv[++i]);
            if (most < 0) {
                std::cerr << "zuv-formula-check: --most takes a count\n";
                return 2;
            }
        } else if (a == "--time-limit" && i + 1 < argc) {
            limit = count(argv[++i]);
            if (limit <= 0) {
                std::cerr << "zuv-formula-check: --time-limit takes a number of seconds\n";
                return 2;
            }
        } else if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            std::cerr << "zuv-formula-check: unknown option " << a << "\n";
            return 2;
        } else {
            folders.push_back(a);
        }
    }
    if (folders.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        const auto set = ui::viewer::TemplateSet::load(templates);
        if (set.empty()) {
            std::cerr << "zuv-formula-check: no templates in " << templates.string() << "\n";
            return 1;
        }
        if (dump) {
            for (const auto& folder : folders)
                for (const auto& file : ui::viewer::listReports(folder)) {
                    const auto doc = ui::viewer::readPdt(file);
                    for (const auto& e : doc.elements) {
                        if (e.kind == ui::viewer::ElementKind::Heading ||
                            e.kind == ui::viewer::ElementKind::IndexEntry) {
                            std::cout << "## " << e.text << "\n";
                            continue;
                        }
                        if (e.kind != ui::viewer::ElementKind::Block) continue;
                        const auto* t = set.find(e.text);
                        if (!t) continue;
                        std::cout << "[" << file.filename().string() << ":" << e.line << " "
                                  << e.text << "]\n";
                        for (const auto& r : formulas::layoutRows(*t, e))
                            std::cout << "  " << formulas::shownRow(r) << "\n";
                    }
                }
            return 0;
        }
        formulas::CheckResult all;
        std::optional<ReportDeadline> deadline;
        if (limit > 0) deadline.emplace(std::chrono::seconds(limit));
        for (const auto& folder : folders)
            for (const auto& file : ui::viewer::listReports(folder)) {
                if (deadline) deadline->start(file);
                all.add(formulas::checkReport(file, set));
            }
        int checked = 0;
        for (const auto& [tpl, c] : all.perTemplate) {
            std::cout << tpl << "\t" << c.checked << " checked\t" << c.unchecked << " unchecked\t"
                      << c.faults << " faults\n";
            checked += c.checked;
        }
        std::map<std::string, long> listed;
        for (const auto& f : all.faults)
            if (most < 0 || listed[f.tpl]++ < most)
                std::cout << "FAULT " << formulas::verdictName(f.verdict) << "  " << f.report << ":"
                          << f.line << " " << f.tpl << ": " << f.what << "\n      | " << f.row
                          << "\n";
        if (unchecked)
            for (const auto& [tpl, m] : all.unchecked)
                for (const auto& [text, n] : m)
                    std::cout << "UNCHECKED " << tpl << ": " << text << " (" << n << ")\n";
        std::cout << all.reports << " reports, " << all.blocks << " blocks, " << checked
                  << " statements checked, " << all.uncheckedCount() << " unchecked, "
                  << all.faults.size() << " faults\n";
        return all.faults.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "zuv-formula-check: " << e.what() << "\n";
        return 1;
    }
}
