// The settlement program's start-up read (DataPath.Dat, the hand-over file,
// the program's own .FTW) over one scratch folder, with a valid set of the
// three files to vary one of.
#pragma once

#include <string>
#include <string_view>

#include "settlement/settlement.h"

namespace zuv::fuzz {

// The three files of a start, written for the sample caisson by the main
// program's own writers: DataPath.Dat naming "@DIR@/A.FTR" (@DIR@ stands for
// the scratch folder), the hand-over A.FTR and the program's own A.FTW.
struct SettlementStart {
    std::string dataPath, handOver, ftw;
};
const SettlementStart& settlementStart();

// Writes the three files into the scratch folder, one of them replaced by
// `input` (@DIR@ replaced by the scratch folder in DataPath.Dat), runs the
// start-up read over a fresh model and checks that a refusal left it as it
// was.
enum class StartFile { DataPath, HandOver, Ftw };
void runSettlementStart(StartFile replaced, std::string_view input);

}  // namespace zuv::fuzz
