#include "design/rebar_rules/rebar_page_model.h"

#include "data/codes.h"
#include "data/data_file.h"
#include "data/room_layout.h"
#include "design/rebar_rules/rule_haikin.h"
#include "platform/vb_number.h"

namespace zuv::design::rules {

using data::DesignData;
using namespace data::codes;

namespace {

// The flag value of a double pitch, and of the serviceability mark.
constexpr int16_t kBaiPitch = 2;
constexpr int16_t kSiyouMark = 1;

struct WallCaptions {
    const char* hyoujun[3];  // standard caisson (empty wall: part hidden)
    const char* teitou[3];   // breakwater-head caisson
};

// Wall parts 1..8.
constexpr WallCaptions kWallCaptions[8] = {
    {{"側壁", "", "(港外側)"}, {"側壁", "堤頭側", "(港外側)"}},
    {{"側壁", "", "(港内側)"}, {"側壁", "堤頭側", "(港内側)"}},
    {{"前壁", "", ""}, {"前壁", "", "(堤頭側)"}},
    {{"", "", ""}, {"前壁", "", "(堤幹側)"}},
    {{"後壁", "", ""}, {"後壁", "", "(堤頭側)"}},
    {{"", "", ""}, {"後壁", "", "(堤幹側)"}},
    {{"", "", ""}, {"側壁", "堤幹側", "(港外側)"}},
    {{"", "", ""}, {"側壁", "堤幹側", "(港内側)"}},
};

bool alwaysShownPart(int part) { return part == 1 || part == 2 || part == 3 || part == 5; }

}  // namespace

WallPartView wallPartView(const DesignData& d, int part) {
    WallPartView v;
    const WallCaptions& c = kWallCaptions[part - 1];
    const bool head = d.Teitou == TeitouKbn::Teitou;
    // The head side's own wall parts exist only with head loads; in any other
    // layout they are hidden as for a standard caisson.
    v.shown =
        alwaysShownPart(part) ||
        (head && data::Get_ShitsuType(d, data::TeitouHaatsu::Kouryo) >= ShitsuTypeKbn::Teitou11);
    if (!v.shown) return v;
    for (int i = 0; i < 3; ++i) v.captions[i] = head ? c.teitou[i] : c.hyoujun[i];
    return v;
}

bool headSlabFrameShown(const DesignData& d) {
    return d.Teitou == TeitouKbn::Teitou &&
           d.TeitouTeibanShouryakuSw != TeitouTeibanShouryaku::Shouryaku;
}

bool slabRoomShown(const DesignData& d, int set, int k) {
    return k < data::Get_Shitsusuu(d, set == HoukouKbn::Teitou ? 1 : 0);
}

bool checkPointShown(const DesignData& d, int index) {
    if (index == HaikinIchi::Footing) return true;
    if (index >= 1 && index <= 32) return wallPartView(d, (index - 1) / 4 + 1).shown;
    if (index >= 43 && index <= 46) return true;
    if (data::isSlabLocation(index)) return slabRoomShown(d, 0, data::slabRoomOf(index));
    if (data::isSlabLocation(index - 40))
        return headSlabFrameShown(d) && slabRoomShown(d, 1, data::slabRoomOf(index - 40));
    return false;
}

bool checkPointEnabled(const DesignData& d, int index) {
    if (index == HaikinIchi::Footing) return d.FootingData(0).Kbn != FootingKbn::Nashi;
    if (index == 43 || index == 44) return d.Shitsusuu(ShitsusuuIchi::Heiko) != 1;
    if (index == 45 || index == 46) return d.Shitsusuu(ShitsusuuIchi::Chokkaku) != 1;
    return true;
}

std::vector<int> checkPointButtons() {
    std::vector<int> all;
    auto run = [&all](int first, int last) {
        for (int i = first; i <= last; ++i) all.push_back(i);
    };
    run(0, 32);
    run(43, 46);
    run(51, 82);
    run(91, 122);
    return all;
}

void Set_KentouTen(DesignData& d, int index) {
    auto spanOf = [&d](int direction) {
        const int rooms = d.Shitsusuu(direction);
        return static_cast<int16_t>(rooms == 1 || rooms == 2 ? rooms : 3);
    };
    d.KentouMen = HoukouKbn::Hyoujun;
    d.KentouSpan = 1;
    d.KentouBunkatsu = 4;
    d.KentouTenNo = static_cast<int16_t>(index);
    if (index == HaikinIchi::Footing) return;
    if (index >= 1 && index <= 46) {
        d.KentouBunkatsu = d.MomentBunkatsu;
        d.KentouSpan = 0;
        if (index <= 32 && (index - 1) % 4 <= 1) {
            const int part = (index - 1) / 4 + 1;
            const bool across = part <= 2 || part >= 7;
            d.KentouSpan = spanOf(across ? ShitsusuuIchi::Chokkaku : ShitsusuuIchi::Heiko);
        }
        return;
    }
    d.KentouSpan = 0;
    if (index >= 91) {
        d.KentouTenNo = static_cast<int16_t>(index - 40);
        d.KentouMen = HoukouKbn::Teitou;
    }
}

double SikiiTiFromText(std::string_view text) { return data::SikiiTiFromPercent(Val(text)); }

std::vector<int> ikkatsuLocations(const DesignData& d, int row) {
    std::vector<int> locs;
    const int set = ikkatsuSet(row);
    int first = 0, last = 0;
    if (row <= 3) {
        first = row + 1;
        last = 32;
    } else {
        // The same slab layer of every room of the direction.
        first = HaikinIchi::TeibanFirst + (row - 4) % 4;
        last = data::lastSlabLocation(data::Get_Shitsusuu(d, set == HoukouKbn::Teitou ? 1 : 0));
    }
    for (int loc = first; loc <= last; loc += 4)
        if (checkPointShown(d, buttonOf(data::RebarLocation{loc, set}))) locs.push_back(loc);
    return locs;
}

namespace {

// A cell given bars in bulk takes their area (that of the pair in the table in
// use, halved for a double pitch), as a check of the cell stores it. The
// judgement that follows recalculates only the cells of its grid; a cell
// beyond it (the lines Ⅰ’ and Ⅲ’ of a vertical wall layer, the points beyond
// the divisions) kept the area of the bars before, and the modified
// arrangement, which takes the area of the bars a cell holds, changed it.
// A cell given back no bars holds no area; a pair the table lacks leaves the
// area as it is.
void storeBarArea(DesignData& d, int p, int l, int loc, int set) {
    const int main = d.HaikinKei(p, l, loc, set);
    if (main <= 0) {
        d.TekkinAs(p, l, loc, set) = 0.0;
        return;
    }
    const double as =
        ruleArea(d, data::RebarCell{p, l, loc, set}, main, d.HaikinKei2(p, l, loc, set));
    if (as > 0.0) d.TekkinAs(p, l, loc, set) = as;
}

}  // namespace

void Save_HaikinBackup(DesignData& d, HaikinBackup& b, const data::RebarLocation& at) {
    const auto [loc, set] = at;
    for (int p = 1; p <= 9; ++p)
        for (int l = 1; l <= 5; ++l) {
            b.HaikinKeiBak(p, l, loc, set) = d.HaikinKei(p, l, loc, set);
            b.HaikinKei2Bak(p, l, loc, set) = d.HaikinKei2(p, l, loc, set);
            d.HaikinFlagBak(p, l, loc, set) = d.HaikinFlag(p, l, loc, set);
        }
}

void Restore_HaikinBackup(DesignData& d, const HaikinBackup& b, const data::RebarLocation& at) {
    const auto [loc, set] = at;
    for (int p = 1; p <= 9; ++p)
        for (int l = 1; l <= 5; ++l) {
            d.HaikinKei(p, l, loc, set) = b.HaikinKeiBak(p, l, loc, set);
            d.HaikinKei2(p, l, loc, set) = b.HaikinKei2Bak(p, l, loc, set);
            d.HaikinFlag(p, l, loc, set) = d.HaikinFlagBak(p, l, loc, set);
            storeBarArea(d, p, l, loc, set);
        }
}

void Set_HaikinAll(DesignData& d, const data::RebarLocation& at, int main, int second,
                   bool doublePitch) {
    const auto [loc, set] = at;
    for (int p = 1; p <= 9; ++p)
        for (int l = 1; l <= 5; ++l) {
            d.HaikinKei(p, l, loc, set) = static_cast<int16_t>(main);
            d.HaikinKei2(p, l, loc, set) = static_cast<int16_t>(second);
            int16_t& flag = d.HaikinFlag(p, l, loc, set);
            flag = doublePitch ? static_cast<int16_t>(flag | kBaiPitch)
                               : static_cast<int16_t>(flag & kSiyouMark);
            storeBarArea(d, p, l, loc, set);
        }
}

std::vector<ButtonHantei> Apply_Ikkatsu(DesignData& d, HaikinBackup& b, int row, int main,
                                        int second, bool doublePitch, Prompt& prompt) {
    const int set = ikkatsuSet(row);
    data::IkkatsuHaikinRec& rec = d.IkkatsuHaikin(row);
    rec.BaiPitch = doublePitch ? 1 : 0;
    rec.ShuKei = static_cast<int16_t>(main);
    rec.FukuKei = static_cast<int16_t>(second);
    std::vector<ButtonHantei> out;
    for (int loc : ikkatsuLocations(d, row)) {
        const data::RebarLocation at{loc, set};
        Save_HaikinBackup(d, b, at);
        Set_HaikinAll(d, at, main, second, doublePitch);
        out.push_back(rejudged(d, at, prompt));
    }
    d.IkkatsuHaikinZumi(row) = 1;
    // The applied bars are in no file yet: closing and opening ask to save.
    d.MiHozonFlag = 1;
    return out;
}

std::vector<ButtonHantei> Undo_Ikkatsu(DesignData& d, const HaikinBackup& b, int row,
                                       Prompt& prompt) {
    const int set = ikkatsuSet(row);
    std::vector<ButtonHantei> out;
    for (int loc : ikkatsuLocations(d, row)) {
        const data::RebarLocation at{loc, set};
        Restore_HaikinBackup(d, b, at);
        out.push_back(rejudged(d, at, prompt));
    }
    // The bars restored need not be those of the file either.
    d.MiHozonFlag = 1;
    return out;
}

}  // namespace zuv::design::rules
