/*
 * Answers layout questions from the design data without changing it: the room count of a plan
 * direction, whether a wave-pressure case loads a direction, the room-layout code of a head
 * caisson, which rebar locations exist and whether a floating draught is entered. Get_ShitsuType
 * builds on the head wave-height and head wave-pressure tests. hasRebarLocation builds on
 * Get_ShitsuType, and rebarLocations runs hasRebarLocation over every location of both direction
 * sets.
 */
#include "data/room_layout.h"

#include <cmath>

namespace zuv::data {

int16_t Get_Shitsusuu(const DesignData& d, int flag) {
    return flag != 0 ? d.Shitsusuu(ShitsusuuIchi::Heiko) : d.Shitsusuu(ShitsusuuIchi::Chokkaku);
}

bool haatsuTableCarriesLoad(const DesignData& d, int k, int direction) {
    // The spare cases carry no load whatever was entered.
    if (k == 4 || k == 8) return false;
    const AtsuBunpuRec& table = d.HaatsuBunpu(k, direction);
    double sum = 0.0;
    for (int i = 1; i <= 10; ++i) sum += table.Atsu(i);
    // A nameless arbitrary tide level is not verified.
    if ((k == 3 || k == 7) && d.KihonJouken.NiniChouiName.empty()) sum = 0.0;
    return sum >= 0.00001;
}

namespace {

// A breakwater-head caisson whose head-side perpendicular wall has a design
// wave height of its own (differing from the trunk-side wall's).
bool headHasOwnWaveHeights(const DesignData& d) {
    // Limit-state design compares two states (ultimate and serviceability), any other method only
    // state 0.
    const int states = d.SekkeiHouhou == SekkeiHouhouKbn::Genkai
                           ? 2
                           : 1;  // limit state: ultimate and serviceability
    for (int i = 0; i < states; ++i) {
        // Columns 0 and 3 of a state differing by more than 1e-5 is enough to give the head its
        // own heights.
        if (std::fabs(d.SekkeiHakou(i, 0) - d.SekkeiHakou(i, 3)) > 1e-5) return true;
    }
    return false;
}

// The head direction has wave pressures of its own in one of the verified cases.
bool headHasOwnWavePressures(const DesignData& d) {
    // Limit-state design has cases 1 to 8, other methods 1 to 4.
    const int cases = d.SekkeiHouhou == SekkeiHouhouKbn::Genkai ? 8 : 4;
    for (int k = 1; k <= cases; ++k) {
        if (haatsuTableCarriesLoad(d, k, 1)) return true;
    }
    return false;
}

}  // namespace

int16_t Get_ShitsuType(const DesignData& d, TeitouHaatsu mode) {
    const int across = d.Shitsusuu(ShitsusuuIchi::Chokkaku);
    const int along = d.Shitsusuu(ShitsusuuIchi::Heiko);
    bool own = false;
    // For a caisson that is not a head caisson, own stays false, so the code is only ever Hitoheya
    // or Fukusuu.
    if (d.Teitou == TeitouKbn::Teitou) {
        own = headHasOwnWaveHeights(d) ||
              (mode == TeitouHaatsu::Kouryo && headHasOwnWavePressures(d));
    }
    namespace T = ShitsuTypeKbn;
    if (across == 1) {
        if (!own) return T::Hitoheya;
        // With own heights, across 1 and along 3 gives Teitou1N; an along count below 1 falls back
        // to Hitoheya.
        return along == 1 ? T::Teitou11 : (along > 1 ? T::Teitou1N : T::Hitoheya);
    }
    if (across > 1) {
        if (!own) return T::Fukusuu;
        return along == 1 ? T::TeitouN1 : (along > 1 ? T::TeitouNN : T::Hitoheya);
    }
    // A room count across of 0 or below gives Hitoheya.
    return T::Hitoheya;
}

bool hasRebarLocation(const DesignData& d, const RebarLocation& at) {
    const auto [loc, set] = at;
    const auto in = [loc = loc](int first, int last) { return loc >= first && loc <= last; };
    const int across = d.Shitsusuu(ShitsusuuIchi::Chokkaku);
    const int along = d.Shitsusuu(ShitsusuuIchi::Heiko);
    // The head-direction slab rooms run up to the location given by the room count along the face
    // line, while the standard ones use the count across it.
    if (set == 1)
        return d.Teitou == TeitouKbn::Teitou &&
               d.TeitouTeibanShouryakuSw != TeitouTeibanShouryaku::Shouryaku &&
               in(HaikinIchi::TeibanFirst, lastSlabLocation(along));
    if (set != 0) return false;
    if (loc == HaikinIchi::Footing) return d.FootingData(0).Kbn != FootingKbn::Nashi;
    if (in(1, 12) || in(17, 20)) return true;
    if (in(13, 16) || in(21, 32))
        return Get_ShitsuType(d, TeitouHaatsu::Kouryo) >= ShitsuTypeKbn::Teitou11;
    if (in(43, 44)) return along >= 2;
    if (in(45, 46)) return across >= 2;
    return in(HaikinIchi::TeibanFirst, lastSlabLocation(across));
}

std::vector<RebarLocation> rebarLocations(const DesignData& d) {
    std::vector<RebarLocation> v;
    // Set 0 comes first with locations ascending, then set 1, so the standard direction precedes
    // the head direction.
    for (int set = 0; set <= 1; ++set)
        for (int loc = 0; loc <= HaikinIchi::TeibanLast; ++loc)
            if (hasRebarLocation(d, RebarLocation{loc, set})) v.emplace_back(loc, set);
    return v;
}

int16_t Chk_FuyuuAri(const DesignData& d) {
    return d.Hyoukou(HyoukouIchi::Kissui) > 0.0001 ? 1 : 0;
}

}  // namespace zuv::data
