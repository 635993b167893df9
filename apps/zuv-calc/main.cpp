// zuv-calc: runs the calculation command on a data file without a window,
// as the main window's menu 自動配筋 / 修正配筋 does, and writes the same files
// into the work folder. Questions of the calculation are answered from the
// options; nothing waits for a terminal.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/data_file.h"
#include "data/data_session.h"
#include "data/design_data.h"
#include "data/input_checks.h"
#include "data/khyo_table.h"
#include "data/tekkin_table.h"
#include "design/calc_driver.h"
#include "design/limit_state/section_checks.h"  // cellName
#include "design/rebar_rules/check_summary.h"
#include "design/rebar_rules/rule_haikin.h"
#include "platform/clock.h"
#include "platform/command_line_prompt.h"
#include "platform/file_ops.h"
#include "platform/large_block.h"
#include "platform/prompt.h"
#include "platform/record_file.h"
#include "platform/runtime_error.h"
#include "platform/standard_output.h"
#include "platform/work_folder.h"
#include "platform/written_lines.h"

namespace fs = std::filesystem;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitError =
    1;  // data file missing, malformed, newer or left by an interrupted save; run failed
constexpr int kExitUsage = 2;      // bad command line
constexpr int kExitStopped = 3;    // a question was answered No, or the data was refused by a check
constexpr int kExitNoBars = 4;     // the member design could not place the bars of a location
constexpr int kExitRuleCells = 5;  // the rule pass could not make some cells pass
constexpr int kExitChecksFail = 6;  // reports written, but a check of the bars is not satisfied
constexpr int kExitFolderBusy = 7;  // another calculation holds the work folder

const char* kHelp =
    "usage: zuv-calc [options] DATAFILE\n"
    "       zuv-calc [options] -- DATAFILE   (DATAFILE may begin with '-')\n"
    "\n"
    "Opens the caisson data file DATAFILE (*.zuv) and runs the calculation command\n"
    "as the main window's menu does, writing the reports into the work folder.\n"
    "It writes the input list ChkSheet.pdt (入力項目一覧), then the reports of the\n"
    "design method: K1.pdt design conditions, K2.pdt design loads with their\n"
    "figures, Pattern.csv, K3.pdt member forces, MoSoku.csv and MoTei.csv,\n"
    "K4.pdt member design and the check CSVs, and for a limit-state breakwater\n"
    "K5.pdt, the fatigue check.\n"
    "After a run that chose every bar it judges every check of every cell as\n"
    "the rebar-edit page 配筋編集 colours it, and prints either the largest\n"
    "ratio or each check point with a check not satisfied (its governing check\n"
    "and largest ratio), each such cell, the fatigue member lines judged OUT, and\n"
    "those not judged, a check of theirs not made (\"---\" in K5.pdt), with why.\n"
    "\n"
    "options:\n"
    "  --out DIR     work folder for the reports; a missing one is created when the\n"
    "                run starts (not when it stops at a question), and removed\n"
    "                again, with the folders made above it, when the run writes\n"
    "                nothing into it (refused as it starts). Default: the\n"
    "                program folder when it is writable, else $XDG_DATA_HOME/zuv\n"
    "                (~/.local/share/zuv). An empty DIR is a bad command line.\n"
    "  --corrected   corrected arrangement (修正配筋): keep the bars of the\n"
    "                rebar-state companion file, which must hold an arrangement\n"
    "                (as after a calculation saved in the window). Default:\n"
    "                automatic arrangement (自動配筋), which chooses every bar anew.\n"
    "  --rules       rule-based arrangement (自動配筋ルール付加): the automatic\n"
    "                arrangement, then the office's arrangement rules on the bars\n"
    "                of each rebar location of the standard direction (one main\n"
    "                size per grid point of the horizontal wall and cross slab\n"
    "                bars, one per vertical wall location, the partition and\n"
    "                the middle-point rules), enlarging bars until the checks\n"
    "                pass, then the corrected arrangement writes every report\n"
    "                with those bars. Not with --corrected.\n"
    "  --yes         answer Yes (はい) to every question of the calculation (default).\n"
    "  --no          answer No (いいえ) to every question; the confirmation to start\n"
    "                is a question too, so the run stops there.\n"
    "  --no-largest-bars\n"
    "                answer No to the member design's warning 鉄筋量オーバー\n"
    "                (go on with the largest bars?): the run stops there with\n"
    "                exit status 4 instead of placing the largest bars.\n"
    "  -h, --help    this text.\n"
    "  --            ends the options: what follows is the data file, even when its\n"
    "                name begins with '-' (zuv-calc -- -case.zuv, or name it with\n"
    "                its folder: zuv-calc ./-case.zuv). A folder of --out whose\n"
    "                name begins with '-' is given as --out=-DIR or --out ./-DIR.\n"
    "\n"
    "Every question and message of the calculation is printed with its answer;\n"
    "a question asked again with the same text is printed in one line with the\n"
    "cell it concerns, and the run ends with the number of times it was asked.\n"
    "\n"
    "exit status:\n"
    "  0  the files were written and every check is satisfied;\n"
    "  1  the data file is missing, malformed or from a newer version, or a\n"
    "     save of it was interrupted and left its files of two saves (named on\n"
    "     standard error; the window's open makes them whole), or the\n"
    "     run failed (nothing is presented as complete; the files of the run\n"
    "     before it stopped are listed and said to be an unfinished run's), or\n"
    "     what it prints could not be written to standard output;\n"
    "  2  bad command line;\n"
    "  3  the run stopped at a question or check (the reason on standard\n"
    "     error): nothing was written;\n"
    "  4  (--no-largest-bars) the member design could not place the bars of a\n"
    "     location (named on standard error; the reports before the member\n"
    "     design stay);\n"
    "  5  (--rules) the reports are written, but the rules could not make some\n"
    "     cells pass: they keep the bars of the automatic arrangement (named on\n"
    "     standard error);\n"
    "  6  the reports are written and every bar is chosen, but a check is not\n"
    "     satisfied (the largest bars taken at 鉄筋量オーバー, or a check no\n"
    "     bars meet) or not made (kept bars whose pair of sizes the bar table\n"
    "     lacks, after --corrected; the fatigue of a breakwater whose H.W.L\n"
    "     serviceability loads were not found): the summary on standard error\n"
    "     names them;\n"
    "  7  another calculation (a window or another zuv-calc) is writing into the\n"
    "     work folder: nothing was written or deleted; run again when it has\n"
    "     ended.\n";

// The front end of a run without a window. The work folder named by --out
// is created only once the run starts, after every question, so that a run
// stopped at a question leaves nothing behind; a run refused or failed after
// that, before it wrote a file, takes back what it made.
class HeadlessFrontEnd : public zuv::design::CalcFrontEnd {
  public:
    HeadlessFrontEnd(fs::path folder, const zuv::data::DesignData& d, zuv::Prompt& prompt)
        : folder_(std::move(folder)), d_(d), prompt_(prompt) {}
    // The input checks of the window, on the data file's values: the first
    // that fails is told and nothing is written.
    bool inputError() override {
        namespace data = zuv::data;
        const auto refusal =
            data::firstInputRefusal(data::inputCheckValuesOf(d_), d_, d_.SekkeiHouhou, d_.Kouzou);
        if (!refusal) return false;
        prompt_.message(zuv::PromptIcon::Exclamation, data::kInputCheckTitle,
                        std::string(data::kInputCheckHead) + "\r" + *refusal);
        return true;
    }
    void setBusy(bool busy) override {
        if (!busy || folder_.empty() || madeOnce_) return;
        madeOnce_ = true;
        made_.make(folder_);
    }
    // The --out folder made as the run started is gone before the run could
    // hold it: another run into the same new folder, started at the same
    // time, wrote nothing and took back the folders it made, this one among
    // them. It is made again, for this run; a folder that was there before
    // the run is not made.
    bool workFolderGone() override {
        if (folder_.empty() || !madeOnce_) return false;
        made_.make(folder_);
        return true;
    }
    // Once the run has ended and let go of the work folder: the folders it
    // made for --out go again when nothing was written into them (a run
    // refused as it starts, by the effective depths or the fatigue waves,
    // or one that failed before its first file). Named, as they are removed.
    void removeUnusedFolders() {
        for (const fs::path& f : made_.removeEmpty())
            std::cout << "removed " << f.string()
                      << " (a folder made for this run and left empty)\n";
    }
    // Opening a data file in the window deletes the reports and figures of
    // earlier data; a run of zuv-calc opens its data file itself. The
    // settlement program's report and figure, which no run of the calculation
    // writes or deletes, would be shown by the report viewer beside this
    // run's reports as the settlement check of this caisson: they go, and
    // are named. The run refuses them first where it may not delete them.
    std::vector<std::string> earlierDataNames() const override { return {"FT.pdt", "F連力図.pzk"}; }
    void clearEarlierData(const zuv::data::DesignData& d) override {
        // Both looked for in one reading of the folder.
        const std::vector<std::string> names = earlierDataNames();
        for (const std::vector<std::string>& found : zuv::listNamesMatchingEach(d.AppPath, names)) {
            zuv::deleteListed(d.AppPath, found);
            for (const std::string& f : found)
                std::cout << "deleted " << (d.AppPath / f).string()
                          << " (a settlement check of earlier data)\n";
        }
    }

  private:
    fs::path folder_;  // the --out folder to be created ("" when it exists)
    bool madeOnce_ = false;
    zuv::MadeFolders made_;
    const zuv::data::DesignData& d_;
    zuv::Prompt& prompt_;
};

// The files a run wrote, with their line counts (as the writers counted
// them, or read from a file they did not leave as it is).
void listWritten(const zuv::design::CalcResult& r, const zuv::WrittenLines& counts) {
    for (const auto& f : r.written) {
        std::size_t n = 0;
        try {
            n = counts.lines(f);
        } catch (const zuv::RuntimeError&) {}
        std::cout << "wrote " << f.string() << " (" << n << " lines)\n";
    }
}

// The end of a run, told and turned into the exit status; `listed` files of
// the command (of both passes of --rules) were listed as written.
int exitStatus(const zuv::design::CalcResult& r, const fs::path& folder, std::size_t listed) {
    switch (r.status) {
        case zuv::design::CalcStatus::Calculated:
            if (r.notComputed.empty()) {
                std::cout
                    << "The calculation is complete: the bars of every location are chosen.\n";
                return kExitOk;
            }
            // Bars the table lacks are chosen but give no check: the run is
            // no arrangement whose every check was made.
            std::cerr << "The calculation is complete, but the checks of these places were not"
                         " made: their bars are a pair of sizes the bar table lacks, which has"
                         " no area (\"---\" in the reports):\n";
            for (const zuv::design::NotComputedPlace& p : r.notComputed) {
                std::cerr << "  " << p.name;
                if (!p.footingFace)
                    std::cerr << " (" << p.cells << (p.cells == 1 ? " cell)" : " cells)");
                std::cerr << "\n";
            }
            return kExitOk;
        case zuv::design::CalcStatus::DesignFailed:
            std::cerr << "zuv-calc: the member design stopped: " << r.message
                      << "\nNo rebar results; the reports written before it stay.\n";
            return kExitNoBars;
        case zuv::design::CalcStatus::Stopped:
            std::cerr << "zuv-calc: the calculation stopped: " << r.message << "\n";
            return kExitStopped;
        case zuv::design::CalcStatus::FolderBusy:
            std::cerr << "zuv-calc: the work folder " << folder.string()
                      << " is in use by another calculation; nothing was written\n";
            return kExitFolderBusy;
        case zuv::design::CalcStatus::Failed:
            std::cerr << "zuv-calc: the calculation failed: " << r.message << "\n";
            // The reports it wrote before stopping stay in the work folder,
            // the first of a run's: they are no calculation's results. With
            // --rules those of the first pass are listed too.
            if (listed != 0)
                std::cerr << "The run did not finish: the " << listed
                          << " files listed above were written before it stopped and are"
                             " not the results of a whole run.\n";
            return kExitError;
    }
    return kExitError;
}

fs::path programFolder(const char* argv0) {
    // The link read at once, without first asking whether it is one (a
    // buffer too short for it is made longer).
    std::string self(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size());
        if (n < 0) break;
        if (static_cast<std::size_t>(n) < self.size()) {
            self.resize(static_cast<std::size_t>(n));
            return fs::path(self).parent_path();
        }
        self.resize(self.size() * 2);
    }
    return fs::absolute(argv0).parent_path();
}

// What the command line asks for.
struct Options {
    fs::path dataFile;
    fs::path out;  // "" the default work folder
    bool yes = true;
    bool noLargestBars = false;
    zuv::design::CalcKind kind = zuv::design::CalcKind::Automatic;
    bool rules = false;
};

// The option --out DIR or --out=DIR at args[i] into `out` (i moved past
// DIR): the exit status of a bad one, else nothing.
std::optional<int> takeOutOption(const std::vector<std::string>& args, std::size_t& i,
                                 fs::path& out) {
    const std::string& a = args[i];
    // An empty name (a script's variable never set) names no folder:
    // it is not taken for the default work folder.
    const bool joined = a.size() > 5;
    if (joined ? a.size() == 6 : i + 1 >= args.size() || args[i + 1].empty()) {
        std::cerr << "zuv-calc: --out needs a folder\n" << kHelp;
        return kExitUsage;
    }
    // An option after --out (--out --corrected x.zuv, the folder
    // forgotten) is no folder: taken for one, the run would create a
    // folder of that name and go on without the option.
    if (!joined && args[i + 1][0] == '-') {
        std::cerr << "zuv-calc: --out needs a folder, not " << args[i + 1]
                  << " (a folder whose name begins with '-' is given as --out=" << args[i + 1]
                  << " or --out ./" << args[i + 1] << ")\n";
        return kExitUsage;
    }
    out = joined ? a.substr(6) : args[++i];
    return std::nullopt;
}

// Reads the command line into `o`: the exit status when the program ends
// there (a bad command line, or the help asked for), else nothing.
std::optional<int> parseCommandLine(const std::vector<std::string>& args, Options& o) {
    fs::path& out = o.out;
    fs::path& dataFile = o.dataFile;
    bool& yes = o.yes;
    bool& noLargestBars = o.noLargestBars;
    auto& kind = o.kind;
    bool& rules = o.rules;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnded || a.empty() || a[0] != '-') {
            if (!dataFile.empty()) {
                std::cerr << "zuv-calc: one data file only (" << dataFile.string() << ", " << a
                          << ")\n";
                return kExitUsage;
            }
            dataFile = a;
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "-h" || a == "--help") {
            std::cout << kHelp;
            return kExitOk;
        } else if (a == "--out" || a.rfind("--out=", 0) == 0) {
            if (const auto end = takeOutOption(args, i, out)) return end;
        } else if (a == "--yes") {
            yes = true;
        } else if (a == "--no") {
            yes = false;
        } else if (a == "--no-largest-bars") {
            noLargestBars = true;
        } else if (a == "--corrected") {
            kind = zuv::design::CalcKind::Corrected;
        } else if (a == "--rules") {
            rules = true;
        } else {
            std::cerr << "zuv-calc: unknown option " << a;
            // A name of one dash may be a data file's.
            if (a.rfind("--", 0) != 0)
                std::cerr << " (a data file whose name begins with '-' is named after --,"
                             " as in zuv-calc -- "
                          << a << ")";
            std::cerr << "\n" << kHelp;
            return kExitUsage;
        }
    }
    if (dataFile.empty()) {
        std::cerr << "zuv-calc: no data file given\n" << kHelp;
        return kExitUsage;
    }
    if (rules && kind == zuv::design::CalcKind::Corrected) {
        std::cerr << "zuv-calc: --rules chooses the bars anew; it does not go with --corrected\n";
        return kExitUsage;
    }
    return std::nullopt;
}

// Why the data file cannot be read as one (told), or nothing.
bool dataFileMissing(const fs::path& dataFile) {
    std::error_code ec;
    const auto st = fs::status(dataFile, ec);
    // A path that cannot be examined (a folder on the way that may not be
    // searched, a link loop) says why.
    const std::string cause = ec && st.type() != fs::file_type::not_found
                                  ? "cannot be examined (" + ec.message() + ")"
                                  : "";
    const char* problem = !cause.empty()             ? cause.c_str()
                          : !fs::exists(st)          ? "no such data file"
                          : fs::is_directory(st)     ? "is a folder, not a data file"
                          : !fs::is_regular_file(st) ? "is not a regular file, not a data file"
                                                     : nullptr;
    if (problem) {
        std::cerr << "zuv-calc: " << dataFile.string() << ": " << problem << "\n";
        return true;
    }
    return false;
}

// Opens the data file for a run of `kind`: the exit status when it cannot
// be calculated, else nothing.
std::optional<int> openDataFile(zuv::data::DesignData& d, const fs::path& dataFile,
                                zuv::design::CalcKind kind, zuv::Prompt& prompt) {
    try {
        // A data file and a companion that an interrupted save left of two
        // saves are not calculated together: told file by file. A stray
        // under the journal's name is told by the reading of the file, which
        // goes on.
        const zuv::JournalJudgement journal = zuv::data::Find_SaveJournal(dataFile);
        if (const auto& interrupted = journal.interrupted) {
            std::cerr << "zuv-calc: " << dataFile.string()
                      << ": its last save was interrupted; not read\n";
            for (const std::string& line : zuv::data::InterruptedSaveLines(*interrupted))
                std::cerr << "  " << line << "\n";
            if (interrupted->canTakeInterrupted || interrupted->canTakePrevious)
                std::cerr << "  " << zuv::data::kInterruptedSaveHint << "\n";
            if (!journal.strays.empty())
                std::cerr << "  "
                          << zuv::promptLines(zuv::data::StrayJournalNote(journal, dataFile))
                          << "\n";
            return kExitError;
        }
        // Found a regular file just above.
        if (!zuv::data::Open_RegularDataFile(d, dataFile, prompt)) {
            std::cerr << "zuv-calc: " << dataFile.string()
                      << ": written by a newer version of the program; not read\n";
            return kExitError;
        }
    } catch (const zuv::RuntimeError& e) {
        std::cerr << "zuv-calc: " << dataFile.string() << ": 読み込み中にエラー発生\n  " << e.what()
                  << "\n";
        return kExitError;
    }

    // The corrected arrangement keeps the bars of an arrangement that the
    // companion file holds; the window offers 修正配筋 for no other file.
    if (kind == zuv::design::CalcKind::Corrected && d.HaikinKekkaFlag != 1) {
        std::cerr << "zuv-calc: " << dataFile.string()
                  << ": its companion file holds no bar arrangement for --corrected to keep"
                     " (run without it to choose the bars); nothing was written\n";
        return kExitStopped;
    }
    return std::nullopt;
}

// The work folder of the run into `out` (the default one when none was
// given, else the absolute --out folder), and in `toCreate` the folder to be
// made when the run starts: the exit status when there is none, else
// nothing.
std::optional<int> chooseOutFolder(fs::path& out, const fs::path& tables, fs::path& toCreate) {
    if (out.empty()) {
        try {
            out = zuv::chooseWorkFolder(tables);
        } catch (const zuv::RuntimeError& e) {
            std::cerr << "zuv-calc: " << e.what() << "\n";  // "no work folder: ..."
            return kExitError;
        }
    } else {
        out = fs::absolute(out);
        bool isFolder = false;
        if (const std::string why = zuv::outputFolderProblem(out, isFolder); !why.empty()) {
            std::cerr << "zuv-calc: no work folder: " << why << "\n";
            return kExitError;
        }
        if (!isFolder) toCreate = out;
    }
    return std::nullopt;
}

// The calculation command: one run, or both passes of --rules.
struct CommandRuns {
    std::vector<zuv::design::CalcResult> runs;
    zuv::design::rules::RuleHaikinCommandResult ruled;
};
CommandRuns runCommand(zuv::data::DesignData& d, const Options& o, HeadlessFrontEnd& frontEnd,
                       zuv::Prompt& prompt) {
    const bool rules = o.rules;
    const auto kind = o.kind;
    zuv::SystemClock clock;
    CommandRuns c;
    std::vector<zuv::design::CalcResult>& runs = c.runs;
    zuv::design::rules::RuleHaikinCommandResult& ruled = c.ruled;
    try {
        if (rules)
            ruled = zuv::design::rules::RunRuleHaikinCalculation(d, frontEnd, prompt, clock, runs);
        else
            runs.push_back(zuv::design::RunCalculation(d, kind, frontEnd, prompt, clock));
    } catch (const std::exception& e) {
        // Both tell an error of the run in their result and throw none;
        // whatever escapes them all the same (memory) ends the run as a
        // failure of its own, after the files written so far are listed.
        zuv::design::CalcResult failed;
        failed.status = zuv::design::CalcStatus::Failed;
        failed.message = e.what();
        runs.push_back(std::move(failed));
    }
    return c;
}

// Tells what the command did: the files of each run, the rules' cells, the
// repeated questions, the end of the run and the checks' summary; the exit
// status.
int tellOutcome(zuv::data::DesignData& d, const Options& o, const CommandRuns& c,
                const zuv::WrittenLines& counts, zuv::CommandLinePrompt& prompt) {
    const bool rules = o.rules;
    const auto& runs = c.runs;
    const auto& ruled = c.ruled;
    std::size_t listed = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // The error of the rules between the passes is no pass.
        if (rules && !(i == 1 && ruled.rulesFailed))
            std::cout << (i == 0 ? "first pass (自動配筋):\n" : "second pass (修正配筋):\n");
        listWritten(runs[i], counts);
        listed += runs[i].written.size();
    }
    if (rules && ruled.firstRun) {
        if (ruled.failures.empty()) {
            // Only of the cells the rules arranged: a cell they do not reach
            // keeps the bars of the automatic arrangement, whose checks the
            // summary below judges with the others.
            std::cout << "The rules were applied: no cell they arranged is left failing.\n";
        } else {
            std::cerr << "zuv-calc: the rules could not make these cells pass; they keep the\n"
                      << "bars of the automatic arrangement:\n";
            for (const zuv::data::RebarCell& cell : ruled.failures)
                std::cerr << "  " << zuv::design::cellName(d, cell) << "\n";
        }
    }
    prompt.printRepeated(std::cout);
    const int status = exitStatus(runs.back(), o.out, listed);
    if (status != kExitOk) return status;
    // The checks of the bars chosen, judged as the rebar-edit page judges them.
    const auto summary = zuv::design::rules::summariseChecks(d, prompt);
    std::ostream& os = summary.satisfied() ? std::cout : std::cerr;
    for (const auto& line : zuv::design::rules::checkSummaryLines(d, summary)) os << line << "\n";
    if (!runs.back().notComputed.empty())
        std::cerr << "For the places whose checks were not made, choose bars the bar table holds"
                     " on the rebar-edit page 配筋編集 and run 修正配筋 (--corrected) again, or"
                     " choose every bar anew with the automatic arrangement 自動配筋 (without"
                     " --corrected).\n";
    if (rules && !ruled.failures.empty()) return kExitRuleCells;
    return summary.satisfied() && runs.back().notComputed.empty() ? kExitOk : kExitChecksFail;
}

}  // namespace

static int run(int argc, char** argv) {
    Options o;
    if (const auto end = parseCommandLine({argv + 1, argv + argc}, o)) return *end;
    fs::path& dataFile = o.dataFile;

    // One run and the end: its memory is taken in large steps and kept.
    zuv::keepHeapInLargePages(zuv::kProgramHeapRoom);
    dataFile = fs::absolute(dataFile);
    // The data file and its rebar-state companion are read, and their numbers
    // converted, while the calculation's stack is mapped and the model set
    // up.
    zuv::RecordReadAhead readAhead({dataFile, fs::path(dataFile).replace_extension(".zud")});
    // And the plate table of the program folder.
    const fs::path tables = programFolder(argv[0]);
    zuv::data::KhyoTableAhead khyo(tables);
    // The calculation's deep calls run on a stack in large pages.
    return zuv::onLargeStack(zuv::kProgramStack, [&]() -> int {
        const zuv::RecordReadAhead::UsedHere readAheadHere(readAhead);
        zuv::CommandLinePrompt prompt(o.yes, o.noLargestBars);
        // The model lives as long as the process and goes back to the system
        // with it, at once, instead of text by text (some fifteen thousand of
        // them after a run) just before.
        zuv::data::DesignData* const d = zuv::data::makeDesignData().release();
        d->ProgramPath = tables;
        if (dataFileMissing(dataFile)) return kExitError;
        if (const auto end = openDataFile(*d, dataFile, o.kind, prompt)) return *end;

        fs::path toCreate;  // the --out folder, made when the run starts
        if (const auto end = chooseOutFolder(o.out, tables, toCreate)) return *end;
        d->AppPath = o.out;
        d->ProgramPath = tables;  // again: opening the data file set the program state anew
        // The shipped tables, as the main window loads them at start-up and when
        // the bar series is set; a calculation never runs on a missing table.
        if (!khyo.take(*d, prompt) || !zuv::data::Read_NewTek(*d, d->TekkinKikaku, prompt)) {
            std::cerr << "zuv-calc: the shipped tables in " << d->ProgramPath.string()
                      << " cannot be read\n";
            return kExitError;
        }
        std::cout << "data file:   " << dataFile.string() << "\n"
                  << "work folder: " << o.out.string() << "\n";

        HeadlessFrontEnd frontEnd(toCreate, *d, prompt);  // no window: the data file is the input
        const zuv::WrittenLines counts;                   // the line counts of what the run writes
        const CommandRuns c = runCommand(*d, o, frontEnd, prompt);
        frontEnd.removeUnusedFolders();
        if (c.runs.empty()) {
            std::cerr << "zuv-calc: the calculation did not run\n";
            return kExitError;
        }
        return tellOutcome(*d, o, c, counts, prompt);
    });
}

// Whatever escapes the run (an error of the system's own kind is told where
// it arises) ends the program with a message and exit status 1, never with
// an abort.
int main(int argc, char** argv) {
    int status = kExitError;
    try {
        status = run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "zuv-calc: the run failed: " << e.what() << "\n";
    } catch (...) { std::cerr << "zuv-calc: the run failed\n"; }
    // The list of the files written and the checks' summary are the run's
    // account of itself: without them it is no success.
    if (!zuv::standardOutputWritten()) {
        std::cerr << "zuv-calc: standard output could not be written\n";
        if (status == kExitOk) status = kExitError;
    }
    return status;
}
