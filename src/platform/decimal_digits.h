// The decimal digits behind every number text the system writes: the first
// 15 significant digits of a double, correctly rounded, as the C library's
// printf("%.14e") gives them, found without printing to 15 digits wherever
// a shorter text already decides them.
#pragma once

namespace zuv {

struct Significant15 {
    char digits[15];  // '0'..'9', the first nonzero unless the value is 0
    int exp10 = 0;    // the power of ten of the first digit (0 for 0)
};

// The 15 significant digits of a finite magnitude (>= 0).
Significant15 significant15(double magnitude);

}  // namespace zuv
