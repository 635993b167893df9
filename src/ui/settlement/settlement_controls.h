// The controls of the settlement program's window, as a table.
#pragma once

#include <array>
#include <span>

#include "ui/platform/control_table.h"

namespace zuv::ui::settlement {

std::span<const ControlSpec> settlementControls();

// Widths of the layer grid's columns 0..11 (twips).
inline constexpr std::array<int, 12> kGridColWidths = {300,  750,  800,  700,  800,  900,
                                                       1200, 1200, 1200, 1200, 1200, 1200};
// Height of the grid's header row (twips); the unit captions fill its lower half.
inline constexpr int kGridHeaderTwips = 500;
// The window's designed client area (twips) and its size at start (pixels):
// 800 wide and at least 600 high, as high as its lowest control and the
// margin below it need.
inline constexpr TwipsRect kFormClientTwips{0, 0, 13575, 11700};
inline constexpr int kStartWidthPx = 800;
inline constexpr int kStartHeightPx = 600;
inline constexpr int kBottomMarginTwips = 120;
// The gap the moment box keeps below its note (twips).
inline constexpr int kMomentBoxBelowNoteTwips = 75;

}  // namespace zuv::ui::settlement
