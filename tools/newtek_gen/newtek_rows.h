// Rows of the bar-arrangement tables: for each standard pitch every single bar size
// and every pair of sizes (equal pairs included), with the steel area per metre.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/bar_series.h"

namespace zuv::newtek_gen {

// Standard pitches (cm) of the three pitch sets 25, 30 and 20 cm.
inline constexpr double kPitches[] = {25.0, 30.0, 20.0};

struct Row {
    double pitch;  // cm
    int kei1;      // mm, the smaller size of a pair
    int kei2;      // mm, 0 for a single size
    double area;   // mm2 per metre of width
};

// One size at pitch p puts 100 / p bars on a metre: area = a * 100 / p. A pair is laid
// alternately at half the pitch, so each size has 100 / p bars on a metre:
// area = (a1 + a2) * 100 / p. Areas are rounded to 0.01 mm2.
std::vector<Row> arrangementRows(std::span<const data::BarSize> series);

// The file text: one record "pitch,kei1,kei2,area" per line (CR LF), rows of each pitch
// in ascending area, ended by the record 999,0,0,0.
std::string formatRows(const std::vector<Row>& rows);

}  // namespace zuv::newtek_gen
