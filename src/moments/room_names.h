// The names of the bottom-slab rooms: the rooms of the standard direction
// (across the face line) are lettered A to H, those of the head direction
// (along it) numbered 1 to 8.
#pragma once

#include <string>

namespace zuv::moments {

// The mark of room 1..8 of direction houkou: "A".."H" for houkou 0, "1".."8"
// otherwise; with fullWidth the full-width forms "Ａ".."Ｈ", "１".."８". A room
// outside 1..8 is RuntimeError SubscriptOutOfRange.
std::string roomMark(int room, int houkou, bool fullWidth = false);

}  // namespace zuv::moments
