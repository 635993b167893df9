// Work folders of the settlement check made by the programs' own writers:
// the hand-over of a bundled sample by the main program's writer, and the
// check's input (.FTW) by the settlement program's own, as its window saves
// it. fuutou-calc --cases writes the cases of the output comparison with
// them, and the tests make their cases the same way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zuv::settlement::cases {

// One layer of the check: its height as a share of the total height, its
// concrete and bar areas (cm2).
struct Layer {
    double share;
    double Ac, As;
};

struct Case {
    std::string name;
    std::string sample;  // a data file of the sample folder
    std::string weight;  // kN/m
    std::string moment;  // entered directly (kN·m), or empty
    std::string keisuu;  // σta = keisuu × σck
    int16_t direction;   // 1 法線平行方向, 2 法線直角方向
    int16_t method;      // 0 allowable stress, 1 limit state
    std::vector<Layer> layers;
};

// The cases of the output comparison, in the order they are written.
std::vector<Case> comparisonCases();

// Reads every sample the cases take from `sampleDir`: a sample that cannot
// be read is RuntimeError naming it and the cause. Run before anything is
// made, so that a mistyped folder leaves nothing behind.
void readSamples(const std::filesystem::path& sampleDir);

// Writes the work folder `dir` of case `c` (created, with the folders above
// it): DataPath.Dat naming A.FTR by its absolute path, the hand-over A.FTR
// of the sample in `sampleDir` and the check's input A.FTW. Layer heights
// are whole millimetres of the handed-over height, the last layer taking
// what is left. A sample that cannot be read is RuntimeError naming it.
void writeCase(const std::filesystem::path& sampleDir, const std::filesystem::path& dir,
               const Case& c);

}  // namespace zuv::settlement::cases
