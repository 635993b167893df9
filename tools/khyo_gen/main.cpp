// khyo_gen: computes the plate-coefficient table and writes it as Khyo.new.
//
//   khyo_gen [--elements N] OUTPUT
//
// N is the number of elements per shortest span on the coarser of the two meshes that
// are combined by Richardson extrapolation (default 24, at which the fourth decimal no
// longer changes under refinement). The file is written beside OUTPUT first and renamed
// over it only when complete.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "khyo_cases.h"
#include "platform/file_ops.h"
#include "platform/runtime_error.h"
#include "platform/work_folder.h"

namespace fs = std::filesystem;
using namespace zuv::khyo_gen;

int main(int argc, char** argv) {
    Resolution res;
    res.elementsPerL = kDefaultElementsPerL;
    fs::path output;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--elements" && i + 1 < argc) {
            res.elementsPerL = std::atoi(argv[++i]);
        } else if (!a.empty() && a[0] != '-' && output.empty()) {
            output = a;
        } else {
            std::cerr << "usage: khyo_gen [--elements N] OUTPUT\n";
            return 2;
        }
    }
    if (output.empty() || res.elementsPerL < 4) {
        std::cerr << "usage: khyo_gen [--elements N] OUTPUT\n";
        return 2;
    }
    // The place of the file is checked before the minutes of the solution.
    std::error_code ec;
    if (fs::is_directory(output, ec)) {
        std::cerr << "khyo_gen: " << output.string() << ": is a folder, not a file\n";
        return 1;
    }
    if (const std::string why = zuv::existingFolderProblem(fs::absolute(output).parent_path());
        !why.empty()) {
        std::cerr << "khyo_gen: " << output.string() << ": cannot be written: " << why << "\n";
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::string text = formatTable(computeTable(res));
    try {
        zuv::saveAtomically(output, text);
    } catch (const zuv::RuntimeError& e) {
        std::cerr << "khyo_gen: " << e.what() << "\n";
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "khyo_gen: %s written in %.1f s\n", output.c_str(), seconds);
    return 0;
}
