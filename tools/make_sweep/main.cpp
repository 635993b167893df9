// Writes a random sweep of variants of caisson data files, for comparing the
// bottom-slab and footing design loads of two builds
// (tools/compare_design_loads.sh BEFORE_BIN AFTER_BIN OUTDIR/*.zuv): from
// each data file given, COUNT variants drawn from SEED (sweep.h says what
// each varies), named FILE-sSEED-INDEX.zuv, each with its companion.
//
// usage: zuv-make-sweep OUTDIR SEED COUNT FILE.zuv...
// Exit status 0 when the data files were read (variants that every draw
// made the input checks refuse are said and counted), 1 when one could not
// be read, OUTDIR cannot be a folder to write into, a file there is not to be
// replaced (test_data_folder.h) or a variant could not be written (nothing is
// written then), 2 on bad usage.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "sweep.h"
#include "test_data_folder.h"

namespace fs = std::filesystem;

namespace {

// A whole number from `from` to `to`, or -1.
long long wholeNumber(const char* text, long long from, long long to) {
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && v >= from && v <= to ? v : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const char* usage =
        "usage: zuv-make-sweep OUTDIR SEED COUNT FILE.zuv...\n"
        "  SEED 0 to 4294967295, COUNT 1 to 100000 variants of each file\n";
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << usage
                  << "\nWrites COUNT variants of each data file into OUTDIR, made when missing\n"
                  << "once every data file was read, each with its companion.\n"
                  << zuv::test_data::kReplaceRuleHelp
                  << "\nexit status: 0 the data files were read (variants every draw of which\n"
                     "the input checks refuse are said and counted); 1 a data file cannot be\n"
                     "read, OUTDIR cannot be a folder to write into, a file there is not to be\n"
                     "replaced, a file cannot be written, or every variant was refused (named\n"
                     "on standard error; nothing is written); 2 bad command line.\n";
        return 0;
    }
    const long long seed = argc >= 5 ? wholeNumber(argv[2], 0, 4294967295LL) : -1;
    const long long count = argc >= 5 ? wholeNumber(argv[3], 1, 100000) : -1;
    // An option in the place of the folder is no folder to write into.
    if (seed < 0 || count < 0 || argv[1][0] == '-') {
        std::cerr << usage;
        return 2;
    }
    if (argv[1][0] == '\0') {
        std::cerr << "zuv-make-sweep: OUTDIR is empty: it names no folder to write into\n" << usage;
        return 2;
    }
    const std::vector<fs::path> sources(argv + 4, argv + argc);
    try {
        const zuv::sweep::SweepResult r = zuv::sweep::writeSweep(
            argv[1], static_cast<std::uint32_t>(seed), static_cast<int>(count), sources, std::cout);
        std::cout << r.written.size() << " variants written, " << r.refused
                  << " refused by the input checks at every draw\n";
    } catch (const std::exception& e) {
        std::cerr << "zuv-make-sweep: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
