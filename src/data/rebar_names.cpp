#include "data/rebar_names.h"

#include <array>
#include <string>

#include "data/room_layout.h"

namespace zuv::data {

namespace {

// Bar layers of a side-wall part, in location order 4g+1 .. 4g+4.
constexpr std::array<const char*, 4> kWallLayer = {"－水平方向内側鉄筋", "－水平方向外側鉄筋",
                                                   "－鉛直方向内側鉄筋", "－鉛直方向外側鉄筋"};

// Bar layers of a slab room, in location order 51+4r .. 54+4r of the standard
// direction; the head direction lists the two bar directions the other way round.
constexpr std::array<const char*, 4> kSlabLayer = {"法線直角方向上側鉄筋", "法線直角方向下側鉄筋",
                                                   "法線平行方向上側鉄筋", "法線平行方向下側鉄筋"};
constexpr std::array<const char*, 4> kSlabLayerHead = {
    "法線平行方向上側鉄筋", "法線平行方向下側鉄筋", "法線直角方向上側鉄筋", "法線直角方向下側鉄筋"};

constexpr std::array<const char*, 8> kRoomLetter = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ"};
constexpr std::array<const char*, 8> kRoomDigit = {"１", "２", "３", "４", "５", "６", "７", "８"};

std::string bracketed(const std::string& s) { return "(" + s + ")"; }

}  // namespace

void Set_HaikinName(DesignData& d) {
    for (int m = 0; m <= HaikinIchi::TeibanLast; ++m) d.HaikinName(m).clear();
    d.HaikinName(0) = "フーチング上下鉄筋";

    // A head layout whose head side carries loads of its own names the ends.
    const bool head = Get_ShitsuType(d, TeitouHaatsu::Kouryo) > ShitsuTypeKbn::Fukusuu;
    const auto& H = d.HekiName;
    const auto& U = d.UmiRikuName;
    const auto& T = d.TeitouTeikanName;

    // Stems of the eight side-wall parts g = 0 to 7 (locations 4g+1 .. 4g+4).
    const std::array<std::string, 8> stem = {
        head ? H(0) + T(0) + bracketed(U(0)) : H(0) + U(0),  // perpendicular wall, seaward part
        head ? H(0) + T(0) + bracketed(U(1)) : H(0) + U(1),  // perpendicular wall, landward part
        head ? H(1) + bracketed(T(0)) : H(1),                // front wall
        H(1) + bracketed(T(1)),                              // front wall, trunk side
        head ? H(2) + bracketed(T(0)) : H(2),                // rear wall
        H(2) + bracketed(T(1)),                              // rear wall, trunk side
        H(3) + T(1) + bracketed(U(0)),                       // second perpendicular wall, seaward
        H(3) + T(1) + bracketed(U(1)),                       // second perpendicular wall, landward
    };
    for (int g = 0; g < 8; ++g) {
        for (int k = 1; k <= 4; ++k) d.HaikinName(4 * g + k) = stem[g] + kWallLayer[k - 1];
    }

    d.HaikinName(43) = "法線直角方向隔壁－水平方向鉄筋";
    d.HaikinName(44) = "法線直角方向隔壁－鉛直方向鉄筋";
    d.HaikinName(45) = "法線平行方向隔壁－水平方向鉄筋";
    d.HaikinName(46) = "法線平行方向隔壁－鉛直方向鉄筋";

    for (int r = 0; r < 8; ++r) {
        for (int j = 0; j < 4; ++j) {
            const int m = HaikinIchi::TeibanFirst + 4 * r + j;
            d.HaikinName(m) = std::string("底版") + kRoomLetter[r] + "室－" + kSlabLayer[j];
            d.HaikinNameTei(m) = std::string("底版") + kRoomDigit[r] + "室－" + kSlabLayerHead[j];
        }
    }
}

const std::string& rebarLocationName(const DesignData& d, const RebarLocation& at) {
    return at.inHeadDirection() ? d.HaikinNameTei(at.loc) : d.HaikinName(at.loc);
}

}  // namespace zuv::data
