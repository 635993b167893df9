// Timing of the calculation command on the bundled samples, in one process:
//   open      the data file opened into a fresh model (with the shipped tables)
//   list      the input list ChkSheet.pdt alone, from a fresh model: what a
//             run costs before the reports of the design method
//   calc      RunCalculation as zuv-calc runs it (the input list and the
//             reports of the method; every output written)
//   calc cpu  the processor time of calc (less hit by a busy machine)
//   bytes     writing the same files, the same bytes, into the same folder
// Each figure is the median of the runs, in milliseconds. Targets: calc under
// 50 ms for every sample, list under 20 ms.
//
// usage: bench_calc [WORKDIR] [RUNS]   (default: a folder under /tmp, 15 runs)
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bench_args.h"
#include "data/data_session.h"
#include "data/design_data.h"
#include "data/khyo_table.h"
#include "data/tekkin_table.h"
#include "design/calc_driver.h"
#include "exchange/chk_sheet.h"
#include "platform/clock.h"
#include "platform/file_ops.h"
#include "platform/prompt.h"
#include "platform/text_file.h"

namespace fs = std::filesystem;

namespace {

// Processor time of this process in milliseconds.
double cpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double median(std::vector<double> t) {
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// The median wall time of the runs of `job`, and in `cpu` their median
// processor time: on a busy machine the wall time grows with the load, the
// processor time much less.
double medianMs(int runs, const std::function<void()>& job, double* cpu = nullptr) {
    std::vector<double> wall, proc;
    for (int i = 0; i < runs; ++i) {
        const double c0 = cpuMs();
        const auto a = std::chrono::steady_clock::now();
        job();
        const auto b = std::chrono::steady_clock::now();
        proc.push_back(cpuMs() - c0);
        wall.push_back(std::chrono::duration<double, std::milli>(b - a).count());
    }
    if (cpu) *cpu = median(proc);
    return median(wall);
}

fs::path programFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return self.parent_path();
}

std::unique_ptr<zuv::data::DesignData> open(const fs::path& file, const fs::path& work) {
    auto d = zuv::data::makeDesignData();
    zuv::ScriptedPrompt prompt;
    if (!zuv::data::Open_DataFile(*d, file, prompt)) throw std::runtime_error("not read");
    d->AppPath = work;
    d->ProgramPath = programFolder();
    if (!zuv::data::Read_Khyo(*d, prompt) || !zuv::data::Read_NewTek(*d, d->TekkinKikaku, prompt))
        throw std::runtime_error("shipped tables not read");
    return d;
}

}  // namespace

namespace {

// Times every sample, each written into root/SAMPLE, `runs` times, and
// prints the medians.
void timeSamples(const fs::path& root, int runs) {
    const zuv::FixedClock clock({2026, 1, 1, 0, 0, 0});
    std::printf("%-22s %9s %9s %9s %9s %9s %7s\n", "sample", "open", "list", "calc", "calc cpu",
                "bytes", "files");
    for (const auto& entry : fs::directory_iterator(ZUV_SAMPLE_DIR)) {
        if (entry.path().extension() != ".zuv") continue;
        const fs::path work = root / entry.path().stem();
        fs::create_directories(work);
        const double tOpen = medianMs(runs, [&] { open(entry.path(), work); });
        const double tList = medianMs(runs, [&] {
            auto d = open(entry.path(), work);
            zuv::exchange::Out_ChkSheet(*d, clock);
        });
        auto d = open(entry.path(), work);
        zuv::design::CalcFrontEnd headless;
        zuv::ScriptedPrompt yes;
        yes.setFallback(zuv::PromptAnswer::Yes);
        zuv::design::CalcResult last;
        double cCalc = 0.0;
        const double tCalc = medianMs(
            runs,
            [&] {
                last = zuv::design::RunCalculation(*d, zuv::design::CalcKind::Automatic, headless,
                                                   yes, clock);
            },
            &cCalc);
        std::vector<std::pair<fs::path, std::string>> files;
        for (const auto& f : last.written) {
            std::ifstream in(f, std::ios::binary);
            files.emplace_back(f, std::string(std::istreambuf_iterator<char>(in), {}));
        }
        const double tBytes = medianMs(runs, [&] {
            for (const auto& [f, bytes] : files)
                zuv::saveAtomically(f, bytes, zuv::Durability::Replaceable);
        });
        std::printf("%-22s %9.1f %9.1f %9.1f %9.1f %9.1f %7zu\n", entry.path().filename().c_str(),
                    tOpen, tList, tCalc, cCalc, tBytes, files.size());
    }
}

}  // namespace

const char* kUsage =
    "usage: bench_calc [WORKDIR] [RUNS]\n"
    "  Times the calculation of every bundled sample in one process, each\n"
    "  written into WORKDIR/SAMPLE (default: a folder under the temporary\n"
    "  folder, removed at the end), RUNS times (default 15); prints the medians\n"
    "  in ms.\n";

int main(int argc, char** argv) {
    const auto args = zuv::bench::benchArguments(argc, argv, kUsage, 2);
    const int runs = args.size() > 1 ? zuv::bench::runCount(args[1], argv[0], kUsage) : 15;
    // The folder given is kept with the outputs; the default one goes.
    fs::path root;
    int status = 0;
    try {
        root = !args.empty()
                   ? fs::path(zuv::bench::workFolder(args[0], argv[0]))
                   : fs::temp_directory_path() / ("zuv_bench_calc_" + std::to_string(::getpid()));
        timeSamples(root, runs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        status = 1;
    }
    std::error_code ec;
    if (args.empty() && !root.empty()) fs::remove_all(root, ec);
    return status;
}
