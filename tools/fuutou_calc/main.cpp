// fuutou-calc: runs the settlement program's calculation, as its button 計算
// does, over a work folder without a window, and writes the cases the output
// comparison runs it on. Its usage is its --help text below.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/command_line_prompt.h"
#include "platform/runtime_error.h"
#include "platform/standard_output.h"
#include "platform/work_folder.h"
#include "settlement/settlement.h"
#include "settlement_cases.h"

namespace {

namespace fs = std::filesystem;
using namespace zuv;
using namespace zuv::settlement;

constexpr int kExitOk = 0;
constexpr int kExitError = 1;       // the folder or its files cannot be used; the run failed
constexpr int kExitUsage = 2;       // bad command line
constexpr int kExitStopped = 3;     // the check stopped at its input
constexpr int kExitNotSafe = 6;     // written, but the section is not safe
constexpr int kExitFolderBusy = 7;  // another calculation holds the work folder

const char* kHelp =
    "usage: fuutou-calc FOLDER\n"
    "       fuutou-calc --cases SAMPLE_DIR OUT_DIR\n"
    "\n"
    "Runs the differential-settlement check (不等沈下の検討) of the caisson body\n"
    "as the button 計算 of the settlement window does, without a window.\n"
    "FOLDER is the work folder the main program hands over: its DataPath.Dat\n"
    "names the hand-over file (*.FTR) by its full path, and the settlement\n"
    "program's own file beside it (*.FTW, as the window saves it at 戻る) gives\n"
    "the check's input: direction, weight or moment, stresses, method and the\n"
    "layers. Without a .FTW the check runs on the window's defaults.\n"
    "It writes the report FT.pdt into FOLDER and, where the whole section\n"
    "fails and the cracked section is checked, the figure F連力図.pzk.\n"
    "Every message of the window is printed: 計算終了 on standard output, a\n"
    "data error and every other stop on standard error, naming what stopped\n"
    "the check.\n"
    "\n"
    "  --cases SAMPLE_DIR OUT_DIR\n"
    "                writes one work folder a case into OUT_DIR (which must not\n"
    "                exist; its absolute path goes into each DataPath.Dat):\n"
    "                the hand-over of a bundled sample of SAMPLE_DIR by the\n"
    "                main program's writer and the .FTW of a check by the\n"
    "                settlement program's own writer, and prints each file it\n"
    "                wrote. tools/compare_outputs.sh runs the check on each of\n"
    "                them. The samples are read before OUT_DIR is made, and a\n"
    "                run that cannot write every case removes what it made.\n"
    "  -h, --help    this text.\n"
    "\n"
    "exit status:\n"
    "  0  the report was written and the section is safe against the\n"
    "     settlement (the whole section, or else the cracked one); with\n"
    "     --cases, the cases were written;\n"
    "  1  the folder, DataPath.Dat, the hand-over file or the .FTW is missing\n"
    "     or cannot be read (named on standard error), the check failed on an\n"
    "     arithmetic fault, or what it prints could not be written to\n"
    "     standard output; with --cases, a sample cannot be read or OUT_DIR\n"
    "     cannot be made or written (named on standard error; nothing is left);\n"
    "  2  bad command line, or OUT_DIR of --cases exists already;\n"
    "  3  the check stopped at its input: a value that cannot be used, layer\n"
    "     heights that do not add up to the total height, funicular lines\n"
    "     that do not cross (the reason on standard error);\n"
    "  6  the report was written, but the cracked section is not safe: a\n"
    "     stress at or above its allowable value (named on standard error,\n"
    "     OUT in the report);\n"
    "  7  another calculation (a window or another run) is writing into the\n"
    "     work folder: nothing was written or deleted; run again when it has\n"
    "     ended.\n";

// Why `folder` cannot be the work folder ("" when it can).
std::string folderProblem(const fs::path& folder) {
    std::error_code ec;
    const auto st = fs::status(folder, ec);
    if (ec && st.type() != fs::file_type::not_found)
        return "cannot be examined (" + ec.message() + ")";
    if (!fs::exists(st)) return "no such folder";
    if (!fs::is_directory(st)) return "is a file, not a work folder";
    return "";
}

int runFolder(const fs::path& folder) {
    if (const std::string why = folderProblem(folder); !why.empty()) {
        std::cerr << "fuutou-calc: " << folder.string() << ": " << why << "\n";
        return kExitError;
    }
    SettlementData d;
    d.AppFolder = folder;
    try {
        Read_Data(d);
    } catch (const RuntimeError& e) {
        // The reader's message names the file and the line.
        std::cerr << "fuutou-calc: " << promptLines(e.what()) << "\n";
        return kExitError;
    }
    FormState form;
    Set_FormData(d, form);
    Make_FGrid(d, form);
    CommandLinePrompt prompt;
    SystemClock clock;
    // The input of the check is the .FTW (or, without one, the defaults the
    // window shows): a stop at the input names it.
    const std::string input =
        fs::exists(d.FtwFileName)
            ? d.FtwFileName.string()
            : d.FtrFileName.string() + " (no .FTW beside it: the window's defaults)";
    switch (cmdCal_Click(d, form, prompt, clock)) {
        case CalcOutcome::FullSectionOk:
        case CalcOutcome::CrackedChecked:
            std::cout << "wrote " << (folder / "FT.pdt").string() << "\n";
            if (fs::exists(folder / "F連力図.pzk"))
                std::cout << "wrote " << (folder / "F連力図.pzk").string() << "\n";
            // The whole section passes, or else the cracked one decides.
            if (!d.Full.ok() && !crackedSectionSafe(d)) {
                std::cerr << std::fixed << std::setprecision(2)
                          << "fuutou-calc: the section is not safe against the settlement: "
                             "σc "
                          << d.SigmaC << " against " << d.SigmaCA << " N/mm2, σs " << d.SigmaS
                          << " against " << d.SigmaSA << " N/mm2 (FT.pdt, OUT)\n";
                return kExitNotSafe;
            }
            return kExitOk;
        case CalcOutcome::WidthMismatch:
        case CalcOutcome::NoCrossing:
        case CalcOutcome::InputError:
            std::cerr << "fuutou-calc: the check stopped at its input " << input
                      << " (the message above)\n";
            return kExitStopped;
        case CalcOutcome::FolderBusy:
            std::cerr << "fuutou-calc: the work folder " << folder.string()
                      << " is in use by another calculation; nothing was written\n";
            return kExitFolderBusy;
        case CalcOutcome::CalcError: break;
    }
    std::cerr << "fuutou-calc: the check of " << input << " failed (the message above)\n";
    return kExitError;
}

int writeCases(const fs::path& sampleDir, const fs::path& out) {
    if (fs::exists(fs::symlink_status(out))) {
        std::cerr << "fuutou-calc: " << out.string() << " exists already\n";
        return kExitUsage;
    }
    if (const std::string why = outputFolderProblem(out); !why.empty()) {
        std::cerr << "fuutou-calc: no folder to write into: " << why << "; nothing was written\n";
        return kExitError;
    }
    // The samples are read before anything is made: a mistyped folder
    // leaves nothing behind.
    try {
        cases::readSamples(sampleDir);
    } catch (const RuntimeError& e) {
        std::cerr << "fuutou-calc: " << promptLines(e.what()) << "; nothing was written\n";
        return kExitError;
    }
    MadeFolders made;
    bool madeOut = false;  // the folder made, new: every file in it is the run's
    try {
        made.make(out);
        madeOut = true;
        for (const cases::Case& c : cases::comparisonCases()) {
            const fs::path dir = out / c.name;
            cases::writeCase(sampleDir, dir, c);
            // The folder is new: every file in it was written here.
            std::vector<fs::path> files;
            for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
            std::sort(files.begin(), files.end());
            for (const fs::path& f : files) std::cout << "wrote " << f.string() << "\n";
        }
    } catch (...) {
        // What was written is taken back; the folders on the way made before
        // a step failed go too.
        std::error_code ec;
        if (madeOut)
            for (const auto& e : fs::directory_iterator(out, ec)) fs::remove_all(e.path(), ec);
        made.removeEmpty();
        if (madeOut)
            std::cerr << "fuutou-calc: the cases were not written whole; " << out.string()
                      << " is removed again\n";
        throw;
    }
    return kExitOk;
}

int run(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "-h" || a == "--help") {
            std::cout << kHelp;
            return kExitOk;
        }
    if (args.size() == 3 && args[0] == "--cases" && (args[1].empty() || args[2].empty()))
        std::cerr << "fuutou-calc: --cases with an empty folder name names no folder\n";
    else if (args.size() == 3 && args[0] == "--cases")
        return writeCases(args[1], fs::absolute(args[2]));
    else if (args.size() == 1 && !args[0].empty() && args[0][0] != '-')
        return runFolder(fs::absolute(args[0]));
    else if (args.empty())
        std::cerr << "fuutou-calc: no work folder given\n";
    else if (args.size() == 1 && !args[0].empty() && args[0][0] == '-')
        std::cerr << "fuutou-calc: unknown option " << args[0]
                  << " (a folder whose name begins with '-' is named with its path, as ./"
                  << args[0] << ")\n";
    else
        std::cerr << "fuutou-calc: one work folder, or --cases with two folders\n";
    std::cerr << kHelp;
    return kExitUsage;
}

}  // namespace

// Whatever escapes the run ends the program with a message on standard
// error and exit status 1, never with an abort.
int main(int argc, char** argv) {
    int status = kExitError;
    try {
        status = run({argv + 1, argv + argc});
    } catch (const std::exception& e) {
        std::cerr << "fuutou-calc: " << promptLines(e.what()) << "\n";
    } catch (...) { std::cerr << "fuutou-calc: the run failed\n"; }
    if (!standardOutputWritten()) {
        std::cerr << "fuutou-calc: standard output could not be written\n";
        if (status == kExitOk) status = kExitError;
    }
    return status;
}
