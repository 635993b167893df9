// A random sweep of caisson data files for comparing the bottom-slab and
// footing design loads of two builds (tools/compare_design_loads.sh): from
// one data file, variants that vary what forms those loads.
//
// Each variant starts from the data file as it was read and draws, from a
// generator seeded by the sweep's seed, the data file's name and the
// variant's index (so that one variant can be made again alone):
//  - the design method (allowable-stress or limit-state) and, for a
//    breakwater, a standard or a head caisson (whose slab is checked in both
//    directions);
//  - one to three rooms across and along the face line;
//  - the footing: on both sides, on one side only or none, and its width;
//  - the bottom reactions of every case the structure has (a breakwater's
//    wave crest and trough of both limit states and its calm state at each
//    tide level, a quay wall's persistent state and earthquakes, the calm
//    state and every wave-height rank of the fatigue waves), in each
//    direction checked: the larger edge value and the side that carries it,
//    the smaller one (0, ending at zero, or a value), and a width that ends
//    the reaction inside a room, inside a footing, in the same span as the
//    reaction it is combined with (a wave case's calm state of the same tide
//    level), on or under a wall, at the far edge of the slab or beyond it;
//  - the conversion of a span load with a break point (trapezoid or uniform
//    load), the handling of convex parts of rooms and footings, the uplift
//    range and the adoption of the slab design load among the states;
//  - for the reports, after all of the above: the job title, one of each
//    kind an engineer writes by the variant's index from a place the data
//    file's name sets (full-width and half-width katakana, "No.3", "函.1",
//    commas, brackets, and numbering that reads like arithmetic: "No.3-1",
//    "1/2函", "2026/12/17 検討", "函 1+1=3 検討"), the rounding method, the
//    printed decimals of loads and moments, the footing's shear section, the
//    shear model, the side-wall, plate, correction and pull-out options, and
//    a third of the time each long display names of the sides and walls, or
//    numbered ones ("前壁(2-1)", "港外側(No.3-1)", "堤幹側 2026/12/17").
// Every value stays within the range its item accepts. A draw the input
// checks of a calculation refuse (a limit-state breakwater without its
// largest fatigue wave, for one) is drawn again; a variant still refused
// after a few draws is not written and is counted.
//
// A variant is named after its data file, the seed and its index:
// breakwater-s7-012.zuv is variant 12 of breakwater.zuv with seed 7. Its
// companion (.zud) is written beside it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/design_data.h"

namespace zuv::sweep {

// Uniform draws from std::mt19937 taken from its 32-bit outputs, so that a
// seed gives the same values whatever the standard library (whose
// distributions may differ between implementations). The generator of a
// variant is seeded with the sweep's seed, the name of its data file
// (without folder and extension) and its index.
class Draw {
  public:
    Draw(std::uint32_t seed, const std::string& source, std::uint32_t index);
    double unit();                        // [0, 1)
    double real(double from, double to);  // [from, to)
    int below(int n);                     // 0 .. n - 1
    bool chance(double p);                // true with probability p
    // The FNV-1a hash of the data file's name: where its variants start in
    // the lists they take a name from by their index.
    std::uint32_t nameHash() const { return name_; }

  private:
    std::mt19937 g_;
    std::uint32_t name_ = 0;
};

// The name of variant `index` of `source` with `seed`, without folder.
std::string variantName(const std::filesystem::path& source, std::uint32_t seed, int index);

// Draws variant `index` into `d`, which holds the data file as it was read.
// Returns a line that says what was drawn.
std::string drawVariant(data::DesignData& d, Draw& draw, int index);

// Why a calculation would refuse `d` before it starts (the input checks of
// zuv-calc and the window, the fatigue waves), or nothing.
std::optional<std::string> refusalOf(const data::DesignData& d);

struct SweepResult {
    std::vector<std::filesystem::path> written;  // the variants, in order
    int refused = 0;                             // variants not written: every draw refused
};

// Writes `count` variants of each data file of `sources` into `out` (made
// when missing, after every data file was read), saying each on `log` once
// all are in. A data file that cannot be read is RuntimeError naming it (as
// the reader throws it) or, when the reader refuses it, RuntimeError(BadData)
// naming it; `out` that cannot be a folder to write into, or a file there
// that is not to be replaced (test_data_folder.h), is RuntimeError(FileError)
// naming the path and the cause. Either way nothing is written.
SweepResult writeSweep(const std::filesystem::path& out, std::uint32_t seed, int count,
                       const std::vector<std::filesystem::path>& sources, std::ostream& log);

}  // namespace zuv::sweep
