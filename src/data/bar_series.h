// The two reinforcing-bar series: diameters (mm) and the nominal area (mm2) of one bar.
// JIS G 3112 deformed bars D6 to D41, and the Vietnamese TCVN series 10 to 32 mm.
// The bar lists of the input pages and the shipped bar-arrangement tables are made
// from these.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace zuv::data {

struct BarSize {
    int16_t diameter;  // mm
    double area;       // mm2 of one bar
};

inline constexpr std::array<BarSize, 12> kJisBars = {{
    {6, 31.7},
    {10, 71.3},
    {13, 126.7},
    {16, 198.6},
    {19, 286.5},
    {22, 387.1},
    {25, 506.7},
    {29, 642.4},
    {32, 794.2},
    {35, 956.6},
    {38, 1140.1},
    {41, 1339.6},
}};

inline constexpr std::array<BarSize, 10> kTcvnBars = {{
    {10, 78.5},
    {12, 113.1},
    {14, 154.0},
    {16, 201.0},
    {18, 254.0},
    {20, 314.0},
    {22, 380.0},
    {25, 491.0},
    {28, 616.0},
    {32, 804.0},
}};

// The series of a TekkinKikaku code: 0 JIS, anything else TCVN.
inline std::span<const BarSize> barSeries(int kikaku) {
    if (kikaku == 0) return kJisBars;
    return kTcvnBars;
}

}  // namespace zuv::data
