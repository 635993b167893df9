// zuv-formula-check: evaluates every printed formula and every line that
// reads as arithmetic in the reports of the folders given, with the numbers
// printed beside it (tools/formula_check/printed_formulas.h says how a line
// is read; docs/formula-check.md is the engineer's account). Its usage and
// output are those kHelp says.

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

const char* const kHelp =
    "Checks the printed derivations of the reports (*.pdt) of each FOLDER (a folder\n"
    "zuv-calc or the window wrote, or fuutou-calc): every block is laid out by its\n"
    "page template as the viewer shows it, and every formula printed with a value,\n"
    "every line of numbers joined by operators and every comparison is evaluated\n"
    "with the numbers printed beside it, each taken within the rounding of its digits.\n"
    "\n"
    "  --templates DIR  the page templates (default: templates beside the program)\n"
    "  --dump           print every block as its template lays it out, and end\n"
    "  --unchecked      list the statements left unchecked\n"
    "  --most N         list at most N faults and N loose statements of each template\n"
    "  --time-limit S   end with status 1, naming the report, when one is not read\n"
    "                   within S seconds\n"
    "\n"
    "A statement is\n"
    "  checked    evaluated: it holds, or it is a FAULT (a value the numbers do not\n"
    "             give, a comparison that does not hold, arithmetic left without a value)\n"
    "  unchecked  stated, but not decided by the printed numbers (a symbol no value is\n"
    "             printed for, a 0.00 under a divisor, a value left out as ---): never\n"
    "             counted as holding\n"
    "  loose      holds only with a printed number taken further from its value than\n"
    "             0.5 % of it (a factor printed 1.0 taken as 1.05): not holding, not a\n"
    "             fault; listed as LOOSE, and the run ends with status 3\n"
    "A block is read nothing in when no statement was found in it: its numbers are\n"
    "not checked. The job title and the names of the walls and sides the input list\n"
    "prints are text wherever a report prints them in a value. --unchecked gives\n"
    "each statement left unchecked with its reason in brackets.\n"
    "\n"
    "Output: a line per template (statements checked, unchecked, at fault, loose,\n"
    "blocks, blocks read nothing), each fault and loose statement with its report,\n"
    "line and row, and the totals.\n"
    "Exit status:\n"
    "  0  no statement at fault and none loose\n"
    "  1  a statement at fault; or a FOLDER that does not exist, is a file, cannot be\n"
    "     read or holds no report (*.pdt), a report or template that cannot be read,\n"
    "     a report not read in time, reports of which no block has a template or no\n"
    "     statement could be checked\n"
    "  2  bad usage\n"
    "  3  no statement at fault, but one loose (LOOSE): it holds only with a printed\n"
    "     number taken further from its value than its digits say\n";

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

// Why `folder` cannot be checked: it does not exist, is no folder, cannot be
// read or holds no report; empty when it can.
std::string refusal(const fs::path& folder) {
    std::error_code ec;
    const auto st = fs::status(folder, ec);
    if (st.type() == fs::file_type::not_found) return "no such folder";
    if (ec) return "cannot be read (" + ec.message() + ")";
    if (!fs::is_directory(st)) return "is a file, not a folder of reports";
    if (fs::directory_iterator(folder, ec); ec) return "cannot be read (" + ec.message() + ")";
    if (ui::viewer::listReports(folder).empty()) return "holds no report (*.pdt)";
    return {};
}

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
            std::cout << kUsage << "\n" << kHelp;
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
    // A folder mistyped, or one with nothing to read, is refused: a run that
    // read nothing says so, never "0 faults".
    bool refused = false;
    for (const auto& folder : folders)
        if (const std::string why = refusal(folder); !why.empty()) {
            std::cerr << "zuv-formula-check: " << folder.string() << ": " << why << "\n";
            refused = true;
        }
    if (refused) return 1;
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
        for (const auto& folder : folders) {
            const auto names = formulas::namesOf(folder, set);
            for (const auto& file : ui::viewer::listReports(folder)) {
                if (deadline) deadline->start(file);
                all.add(formulas::checkReport(file, set, names));
            }
        }
        for (const auto& [tpl, c] : all.perTemplate)
            std::cout << tpl << "\t" << c.checked << " checked\t" << c.unchecked << " unchecked\t"
                      << c.faults << " faults\t" << c.loose << " loose\t" << c.blocks << " blocks\t"
                      << c.readNothing << " read nothing\n";
        auto list = [&](const char* kind, const std::vector<formulas::Finding>& findings) {
            std::map<std::string, long> listed;
            for (const auto& f : findings)
                if (most < 0 || listed[f.tpl]++ < most)
                    std::cout << kind << " " << formulas::verdictName(f.verdict) << "  " << f.report
                              << ":" << f.line << " " << f.tpl << ": " << f.what << "\n      | "
                              << f.row << "\n";
        };
        list("FAULT", all.faults);
        list("LOOSE", all.loose);
        if (unchecked)
            for (const auto& [tpl, m] : all.unchecked)
                for (const auto& [text, n] : m)
                    std::cout << "UNCHECKED " << tpl << ": " << text << " (" << n << ")\n";
        std::cout << all.reports << " reports, " << all.blocks << " blocks, " << all.checkedCount()
                  << " statements checked, " << all.uncheckedCount() << " unchecked, "
                  << all.loose.size() << " loose, " << all.faults.size() << " faults, "
                  << all.readNothingCount() << " blocks read nothing\n";
        if (!all.faults.empty()) return 1;
        if (all.blocks == 0) {
            std::cerr << "zuv-formula-check: no block of the reports has a page template in "
                      << templates.string() << ": nothing checked\n";
            return 1;
        }
        if (all.checkedCount() == 0) {
            std::cerr << "zuv-formula-check: no statement of the reports could be checked\n";
            return 1;
        }
        return all.loose.empty() ? 0 : 3;
    } catch (const std::exception& e) {
        std::cerr << "zuv-formula-check: " << e.what() << "\n";
        return 1;
    }
}
