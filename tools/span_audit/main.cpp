// zuv-span-audit: calculates each data file given (the automatic
// arrangement, every question answered Yes, outputs into a temporary folder
// that is removed afterwards) and lists every bottom-slab and footing span
// whose design load, as the member design takes it, carries less than the
// real loads it stands for or lies below the method's value (span_audit.h):
// the combination, the span, the face, the design trapezoid with the
// method's value and the least load that carries the real loads, and the
// load and moments of the design and the real loads. With --all every face
// of every span is listed. The tables are read from the
// program's own folder, as zuv-calc reads them.
//
// usage: zuv-span-audit [--all] FILE.zuv...
// Exit status 0 when no span falls below its real loads or the method's
// value, 1 when one does, 2 on bad usage or a file that does not calculate.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "data/data_session.h"
#include "data/design_data.h"
#include "data/khyo_table.h"
#include "data/tekkin_table.h"
#include "design/calc_driver.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "span_audit.h"

namespace fs = std::filesystem;

namespace {

fs::path programFolder(const char* argv0) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::absolute(argv0).parent_path() : self.parent_path();
}

// A folder removed with what it holds when it goes.
struct TemporaryFolder {
    fs::path path;
    ~TemporaryFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Audits each data file of `files`, its outputs written into a folder of
// `work`: the exit status (the usage's).
int audit(const std::vector<fs::path>& files, bool all, const fs::path& tables,
          const fs::path& work) {
    int status = 0;
    std::size_t checked = 0, below = 0;
    for (const fs::path& file : files) {
        auto d = zuv::data::makeDesignData();
        zuv::ScriptedPrompt prompt;
        d->ProgramPath = tables;
        // A file missing or unreadable is said with its cause, and the
        // others are still checked.
        bool opened = false;
        try {
            opened = zuv::data::Open_DataFile(*d, file, prompt);
        } catch (const std::exception& e) {
            std::cerr << file.string() << ": not read: " << e.what() << "\n";
            status = 2;
            continue;
        }
        if (!opened) {
            std::cerr << file.string() << ": not read\n";
            status = 2;
            continue;
        }
        const fs::path out = work / file.stem();
        fs::create_directories(out);
        d->AppPath = out;
        d->ProgramPath = tables;
        if (!zuv::data::Read_Khyo(*d, prompt) ||
            !zuv::data::Read_NewTek(*d, d->TekkinKikaku, prompt)) {
            std::cerr << "zuv-span-audit: the tables in " << tables.string() << " cannot be read\n";
            status = 2;
            break;
        }
        zuv::design::CalcFrontEnd headless;
        const zuv::FixedClock clock({2026, 1, 1, 0, 0, 0});
        const auto r = zuv::design::RunCalculation(*d, zuv::design::CalcKind::Automatic, headless,
                                                   prompt, clock);
        if (r.status != zuv::design::CalcStatus::Calculated) {
            std::cerr << file.string() << ": not calculated: " << r.message << "\n";
            status = 2;
            continue;
        }
        const std::vector<zuv::audit::SpanCheck> checks = zuv::audit::auditSlabSpans(*d);
        for (const zuv::audit::SpanCheck& c : checks) {
            ++checked;
            const bool short_ = c.shortfall(d->KajuuTani) > 0 || c.belowMethod();
            if (short_) ++below;
            if (short_ || all)
                std::cout << file.filename().string() << ": "
                          << zuv::audit::describe(c, d->KajuuTani) << "\n";
        }
        if (status == 0 && below > 0) status = 1;
        fs::remove_all(out);
    }
    std::cout << checked << " faces of spans checked, " << below
              << " below the real loads or the method's value\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const char* usage = "usage: zuv-span-audit [--all] FILE.zuv...\n";
    bool all = false;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << usage;
            return 0;
        }
        if (a == "--all")
            all = true;
        else if (a.rfind('-', 0) == 0) {
            std::cerr << "zuv-span-audit: unknown option " << a << "\n" << usage;
            return 2;
        } else
            files.emplace_back(a);
    }
    if (files.empty()) {
        std::cerr << usage;
        return 2;
    }
    const fs::path tables = programFolder(argv[0]);
    // The outputs go into a temporary folder of their own ($TMPDIR, else
    // /tmp), removed at the end whatever happens.
    std::error_code ec;
    const fs::path temporary = fs::temp_directory_path(ec);
    std::string pattern = (temporary / "zuv_span_audit_XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) {
        const char* tmpdir = std::getenv("TMPDIR");
        std::cerr << "zuv-span-audit: no temporary folder can be made in "
                  << (ec ? "TMPDIR=" + std::string(tmpdir ? tmpdir : "") : temporary.string())
                  << " (" << (ec ? ec.message() : std::generic_category().message(errno)) << ")\n";
        return 2;
    }
    const TemporaryFolder work{pattern};
    try {
        return audit(files, all, tables, work.path);
    } catch (const std::exception& e) {
        std::cerr << "zuv-span-audit: " << e.what() << "\n";
        return 2;
    }
}
