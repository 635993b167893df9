#include "moments/room_names.h"

#include <array>

#include "platform/runtime_error.h"

namespace zuv::moments {

std::string roomMark(int room, int houkou, bool fullWidth) {
    static constexpr std::array<const char*, 8> kLetters = {"A", "B", "C", "D", "E", "F", "G", "H"};
    static constexpr std::array<const char*, 8> kWideLetters = {"Ａ", "Ｂ", "Ｃ", "Ｄ",
                                                                "Ｅ", "Ｆ", "Ｇ", "Ｈ"};
    static constexpr std::array<const char*, 8> kWideDigits = {"１", "２", "３", "４",
                                                               "５", "６", "７", "８"};
    if (room < 1 || room > 8)
        throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                           "底版の室 " + std::to_string(room) + " はありません（1 から 8）");
    const auto i = static_cast<std::size_t>(room - 1);
    if (houkou == 0) return fullWidth ? kWideLetters[i] : kLetters[i];
    return fullWidth ? std::string(kWideDigits[i]) : std::to_string(room);
}

}  // namespace zuv::moments
