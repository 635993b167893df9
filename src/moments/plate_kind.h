// The kinds of plate of the moment tables.
#pragma once

namespace zuv::moments {

// The plate of a panel section, as the moment tables number it.
enum class BanKbn : int {
    Sanpen = 1,    // three edges fixed, one free (side walls)
    Shihen4 = 2,   // four edges fixed, 4 divisions (bottom-slab rooms)
    Kakuheki = 3,  // three edges fixed, one free (partition walls)
    Shihen = 4,    // four edges fixed, MomentBunkatsu divisions (side walls)
};
// Its number in the table routines of panel_moment.h.
constexpr int banNo(BanKbn k) { return static_cast<int>(k); }

}  // namespace zuv::moments
