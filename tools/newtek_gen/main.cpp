// newtek_gen: writes the bar-arrangement tables NewTek.Dat (JIS) and NewTekTCVN.Dat
// (TCVN) into a folder.
//
//   newtek_gen FOLDER   (a folder that exists)
//
// Each file is written beside its target first and renamed over it when complete.
#include <filesystem>
#include <iostream>
#include <string>

#include "newtek_rows.h"
#include "platform/file_ops.h"
#include "platform/runtime_error.h"
#include "platform/work_folder.h"

namespace fs = std::filesystem;
using namespace zuv;

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '\0') {
        std::cerr << "usage: newtek_gen FOLDER   (a folder that exists)\n";
        return 2;
    }
    const fs::path folder = argv[1];
    if (const std::string why = existingFolderProblem(folder); !why.empty()) {
        std::cerr << "newtek_gen: no folder to write into: " << why << "\n";
        return 1;
    }
    try {
        saveAtomically(folder / "NewTek.Dat",
                       newtek_gen::formatRows(newtek_gen::arrangementRows(data::kJisBars)));
        saveAtomically(folder / "NewTekTCVN.Dat",
                       newtek_gen::formatRows(newtek_gen::arrangementRows(data::kTcvnBars)));
    } catch (const RuntimeError& e) {
        std::cerr << "newtek_gen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
