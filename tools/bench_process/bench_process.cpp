// zuv-calc as a whole process on every bundled sample, against the floor of
// the same work measured in the same run:
//   run     zuv-calc --out DIR SAMPLE, a process from its start to its end,
//           writing every output into a memory folder (DIR under /dev/shm)
//   start   zuv-calc --help: the bare start and end of the same program
//   copy    the output files of that run copied into a fresh folder within
//           one process (each read whole and written whole, no disk flush)
//   floor   start + copy of the same pair of runs
//   ratio   run / floor, pair by pair (the median, and the largest)
// The runs alternate (run, start, copy, run, ...) so that a change in the
// machine's load falls on both sides of a ratio. Times are wall clock in ms;
// "run cpu" is the processor time of the zuv-calc process (user + system).
// Target: the median ratio within 2.0 on every sample.
//
// usage: bench_process [RUNS] [WORKDIR]   (default: 11 runs, /dev/shm, else
//        the temporary folder; the outputs go into a new folder there,
//        removed at the end)
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "bench_args.h"
#include "platform/work_folder.h"
#include "process_timing.h"

namespace fs = std::filesystem;

namespace {

using namespace zuv::bench;

// Copies every file of `from` into the new folder `to`, each read whole and
// written whole, as plainly as a program can: the floor of writing the
// outputs of a run.
void copyFolder(const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    std::string bytes;
    for (const auto& e : fs::directory_iterator(from)) {
        const int in = ::open(e.path().c_str(), O_RDONLY);
        if (in < 0) throw std::runtime_error("cannot read " + e.path().string());
        bytes.resize(static_cast<std::size_t>(e.file_size()));
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(in, bytes.data() + got, bytes.size() - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        ::close(in);
        const fs::path target = to / e.path().filename();
        const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || ::write(out, bytes.data(), got) != static_cast<ssize_t>(got))
            throw std::runtime_error("cannot write " + target.string());
        ::close(out);
    }
}

fs::path programFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Times zuv-calc on every sample, `runs` times, its outputs written into
// root/out and copied into root/copy: the exit status.
int timeProcesses(const fs::path& root, int runs) {
    const std::string exe = (programFolder() / "zuv-calc").string();
    std::vector<fs::path> samples;
    for (const auto& e : fs::directory_iterator(ZUV_SAMPLE_DIR))
        if (e.path().extension() == ".zuv") samples.push_back(e.path());
    std::sort(samples.begin(), samples.end());

    std::printf("zuv-calc as a process, %d runs each, outputs into %s (ms, medians)\n", runs,
                root.c_str());
    std::printf("%-22s %8s %8s %8s %8s %8s %8s %9s\n", "sample", "run", "run cpu", "start", "copy",
                "floor", "ratio", "max ratio");
    for (const fs::path& sample : samples) {
        std::vector<double> run, cpu, start, copy, floor, ratio;
        for (int i = -1; i < runs; ++i) {  // run -1 warms the caches up
            const fs::path out = root / "out", copied = root / "copy";
            fs::remove_all(out);
            fs::remove_all(copied);
            const ProcessTime r = runProcess({exe, "--out", out.string(), sample.string()});
            if (r.status != 0) {
                std::fprintf(stderr, "%s: zuv-calc ended with %d\n", sample.c_str(), r.status);
                return 1;
            }
            const ProcessTime s = runProcess({exe, "--help"});
            const auto c0 = Clock::now();
            copyFolder(out, copied);
            const double c = msSince(c0);
            if (i < 0) continue;
            run.push_back(r.wall);
            cpu.push_back(r.cpu);
            start.push_back(s.wall);
            copy.push_back(c);
            floor.push_back(s.wall + c);
            ratio.push_back(r.wall / (s.wall + c));
        }
        std::printf("%-22s %8.1f %8.1f %8.1f %8.1f %8.1f %8.2f %9.2f\n", sample.filename().c_str(),
                    median(run), median(cpu), median(start), median(copy), median(floor),
                    median(ratio), *std::max_element(ratio.begin(), ratio.end()));
    }
    return 0;
}

}  // namespace

const char* kUsage =
    "usage: bench_process [RUNS] [WORKDIR]\n"
    "  zuv-calc as a whole process on every bundled sample, RUNS times each\n"
    "  (default 11), against a bare start of the program plus copying the\n"
    "  same output files; the outputs go into a new folder in WORKDIR (default:\n"
    "  /dev/shm, else the temporary folder), removed at the end. Prints the\n"
    "  medians in ms and the ratios.\n";

int main(int argc, char** argv) {
    const auto args = zuv::bench::benchArguments(argc, argv, kUsage, 2);
    const int runs = !args.empty() ? zuv::bench::runCount(args[0], argv[0], kUsage) : 11;
    // A folder of the run's own, so that what it empties run after run is
    // never anyone else's.
    zuv::MadeFolders made;
    fs::path root;
    int status = 1;
    try {
        const fs::path base = args.size() > 1 ? fs::path(zuv::bench::workFolder(args[1], argv[0]))
                              : fs::exists("/dev/shm") ? fs::path("/dev/shm")
                                                       : fs::temp_directory_path();
        made.make(base);
        std::string pattern = (base / "zuv_bench_process_XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error(base.string() + ": no folder can be made in it (" +
                                     std::generic_category().message(errno) + ")");
        root = pattern;
        status = timeProcesses(root, runs);
    } catch (const std::exception& e) { std::fprintf(stderr, "%s: %s\n", argv[0], e.what()); }
    std::error_code ec;
    if (!root.empty()) fs::remove_all(root, ec);
    made.removeEmpty();
    return status;
}
