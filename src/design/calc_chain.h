// The report chain of one calculation, after the input list: the design
// conditions, the design loads, the load exchange file, the member forces,
// the moment exchange files, the moment check rows and the member design.
// Each design method supplies its own reports (runKyoyouChain for the
// allowable-stress method, runGenkaiChain for the limit-state method); the
// exchange steps between them are the same for both and live here, so the
// two columns keep one order.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "data/design_data.h"

namespace zuv {
class Clock;
class Prompt;
}  // namespace zuv

namespace zuv::design {

enum class CalcKind;

// What a method's chain works with: the model, the command that started the
// run (the menu index passed on to the member design), the questions, the
// report clock, and the list of files the run wrote (in order).
struct ChainContext {
    data::DesignData& d;
    CalcKind kind;
    Prompt& prompt;
    const Clock& clock;
    std::vector<std::filesystem::path>& written;

    // Adds `file` to the written list when it exists or is being written (a
    // writer that has nothing to write leaves no file).
    void wrote(const std::filesystem::path& file);
    // Adds the figures of a run (K*.pzk) in the work folder that are not
    // listed yet, in name order: the figures the report just written
    // references.
    void wroteFigures();

    // The texts of the paths of `written` up to its item listedUpTo, for
    // wroteFigures() to look a figure up in (the list only grows in a run).
    std::unordered_set<std::string> listed{};
    std::size_t listedUpTo = 0;
};

enum class ChainOutcome {
    Completed,           // every report and check file written, bars chosen
    MemberDesignFailed,  // the member design stopped (the engineer declined a bar warning)
};

struct ChainResult {
    ChainOutcome outcome = ChainOutcome::Completed;
    std::string message;  // for a failed member design: which location, and why
};

// Steps c and d of the chain, after the design loads report: the computed
// design loads go to "Pattern.csv" in the work folder; then, when the
// engineer has named a design-load file (KajuuFileName), its loads replace
// the computed ones for the member forces and the member design.
void ExchangeDesignLoads(ChainContext& c);

// Steps f and g, after the member forces report: unless this is the second
// run of the rule-based arrangement, the computed moments go to "MoSoku.csv"
// and "MoTei.csv" in the work folder, and moment files beside the data file
// (DataFileBase + "MoSoku.csv" / "MoTei.csv") are offered for import, each
// after its own question; then the moment check rows of every member.
void ExchangeMoments(ChainContext& c);

}  // namespace zuv::design
