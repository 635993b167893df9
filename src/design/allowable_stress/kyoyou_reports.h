// The reports of the allowable-stress method (許容応力度法), in the order the
// calculation writes them:
//   K1.pdt 設計条件 (design conditions)            Out_K1Kyo
//   K2.pdt 設計荷重 (design loads, with figures)   Out_K2Kyo
//   K3.pdt 部材力計算 (member forces)              Out_K3Kyo
//   K4.pdt 部材の設計 (member design), ChkK4.csv,
//          Chk_SyousaKyoN.csv                      Out_K4Kyo
// Each writes into the work folder d.AppPath and returns the files it wrote.
// The design-loads report sets the loads the member forces read; the member
// forces set the design moments the member design reads.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "design/allowable_stress/stress_check.h"

namespace zuv {
class Clock;
class Prompt;
}  // namespace zuv

namespace zuv::design::kyoyou {

using Written = std::vector<std::filesystem::path>;

// K1.pdt: levels, wall names and wave heights, unit weights, allowable
// stresses, covers, bar limits and pitch, earth-pressure coefficient.
std::filesystem::path Out_K1Kyo(const data::DesignData& d, const Clock& clock);

// K2.pdt: the floating and installation states, the side-wall loads after
// completion (inner loads, wave or earth pressure), the bottom-slab and
// footing loads, the partition pull-out; sets every design load.
Written Out_K2Kyo(data::DesignData& d, const Clock& clock);

// K3.pdt: drives the moment routines and the corner correction; sets the
// design moments HaikinMoment of state 1.
std::filesystem::path Out_K3Kyo(data::DesignData& d, const Clock& clock);

struct K4Result {
    bool ok = true;       // false: a bar selection was abandoned; nothing was written
    std::string message;  // which location stopped, for the engineer
    Written written;
};

// Chooses (or keeps) the bars of every location, then writes K4.pdt,
// Chk_SyousaKyoN.csv and ChkK4.csv.
K4Result Out_K4Kyo(data::DesignData& d, Prompt& prompt, HaikinMode mode, const Clock& clock);

}  // namespace zuv::design::kyoyou
