// Small routines around the side-wall load derivations: the water level in
// front of a wall, the choice of the governing state among candidate loads
// (the user's adoption rules), the design-state family and the names of the
// walls.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/codes.h"
#include "data/room_layout.h"
#include "loads/side_wall_loads.h"
#include "loads/slab_components.h"
#include "loads/slab_load_points.h"

namespace zuv::loads {

using data::DesignData;
using namespace data::codes;

// For the quay structure the result is always LWL. Otherwise it returns the lowest tide level
// switched on for this state and direction among HWL, LWL and the arbitrary level, and falls back
// to LWL when none is on.
double Get_NaibuSuii(const DesignData& d, int state, int direction) {
    if (d.Kouzou == KouzouKbn::Keisengan) return d.Hyoukou(HyoukouIchi::LWL);
    // The lowest tide level verified for the state and direction gives the
    // largest level difference to the internal water.
    const int k0 = 4 * state - 4;
    // 1000 lies above any level and marks "none chosen yet"; the check against 999 below catches
    // it.
    double level = 1000.0;
    if (d.KentouChoui(k0 + 1, direction) == SwKbn::On) level = d.Hyoukou(HyoukouIchi::HWL);
    if (d.KentouChoui(k0 + 2, direction) == SwKbn::On && d.Hyoukou(HyoukouIchi::LWL) < level)
        level = d.Hyoukou(HyoukouIchi::LWL);
    // The arbitrary tide level counts only when it has a name.
    if (!d.KihonJouken.NiniChouiName.empty() && d.KentouChoui(k0 + 3, direction) == SwKbn::On &&
        d.Hyoukou(HyoukouIchi::NiniChoui) < level)
        level = d.Hyoukou(HyoukouIchi::NiniChoui);
    if (level > 999.0) level = d.Hyoukou(HyoukouIchi::LWL);
    return level;
}

// Reduces three candidate loads a, b, c to the adopted one or two by rule. GoukeiMax takes the
// largest top + bottom, the earliest on ties. IchiMax takes the largest top and the largest bottom
// independently, so they may come from different candidates. KataMax keeps the governing candidate
// alone when it also has the largest bottom, else pairs it with the largest-bottom rival in input
// order. Example: tops {5,3,3} and bottoms {1,4,2} give x=0 and y=1, returned as first a, second
// b.
SokuhekiSaiyou Sel_SokuhekiKajuu(const data::KajuuChiRec& a, const data::KajuuChiRec& b,
                                 const data::KajuuChiRec& c, int rule) {
    const double tops[3] = {a.Ue, b.Ue, c.Ue};
    const double bottoms[3] = {a.Shita, b.Shita, c.Shita};
    const std::string* names[3] = {&a.Mei, &b.Mei, &c.Mei};
    SokuhekiSaiyou s;
    double& top1 = s.first.Ue;
    double& bottom1 = s.first.Shita;
    double& top2 = s.second.Ue;
    double& bottom2 = s.second.Shita;
    std::string& name1 = s.first.Mei;
    std::string& name2 = s.second.Mei;
    // An unknown rule returns a's values unchanged.
    top1 = a.Ue;
    bottom1 = a.Shita;
    if (rule == KajuuSaiyouKbn::GoukeiMax) {
        int best = 0;
        for (int i = 1; i < 3; ++i)
            if (tops[i] + bottoms[i] > tops[best] + bottoms[best]) best = i;
        top1 = tops[best];
        bottom1 = bottoms[best];
    } else if (rule == KajuuSaiyouKbn::IchiMax) {
        for (int i = 1; i < 3; ++i) {
            if (tops[i] > top1) top1 = tops[i];
            if (bottoms[i] > bottom1) bottom1 = bottoms[i];
        }
    } else if (rule == KajuuSaiyouKbn::KataMax) {
        constexpr double eps = 0.00001;
        // The state governing the top: one that exceeds both others there;
        // when two or three tie within eps, the one of them with the largest
        // bottom (the earlier on equal bottoms).
        int x = -1;
        // The first candidate whose top exceeds both others by more than eps; ties leave x at -1.
        for (int i = 0; i < 3 && x < 0; ++i) {
            bool exceeds = true;
            for (int j = 0; j < 3; ++j)
                if (j != i && !(tops[i] - tops[j] > eps)) exceeds = false;
            if (exceeds) x = i;
        }
        if (x < 0) {
            double maxTop = tops[0];
            for (int i = 1; i < 3; ++i) maxTop = std::max(maxTop, tops[i]);
            for (int i = 0; i < 3; ++i) {
                if (maxTop - tops[i] > eps) continue;  // not among the tied tops
                if (x < 0 || bottoms[i] > bottoms[x]) x = i;
            }
        }
        bool xGovernsBottom = true;
        for (int j = 0; j < 3; ++j)
            if (j != x && bottoms[x] < bottoms[j]) xGovernsBottom = false;
        if (xGovernsBottom) {
            top1 = tops[x];
            bottom1 = bottoms[x];
            name1 = *names[x];
        } else {
            // y is the candidate other than x with the largest bottom, the earlier on equal
            // bottoms.
            int y = -1;
            for (int j = 0; j < 3; ++j) {
                if (j == x) continue;
                if (y < 0 || bottoms[j] > bottoms[y]) y = j;
            }
            const int first = std::min(x, y), second = std::max(x, y);
            top1 = tops[first];
            bottom1 = bottoms[first];
            name1 = *names[first];
            top2 = tops[second];
            bottom2 = bottoms[second];
            name2 = *names[second];
        }
    }
    return s;
}

// Merges one candidate pair into the kept selection and returns it, so callers fold it over all
// candidates. Under KataMax, pair 1 holds the most extreme left value, with ties broken on the
// right. Pair 2 holds the most extreme right value, with ties broken on the left. Example, upward:
// kept 10/5 and candidate 10/7 replace pair 1, because the lefts tie and 7 > 5.
TeibanSaiyou Sel_TeibanKajuu(TeibanSaiyou kept, double candLeft, double candRight,
                             const std::string& shortName, const std::string& longName, int rule,
                             KajuuMuki side) {
    const bool upper = side == KajuuMuki::Uwamuki;
    const std::string label = shortName + (upper ? "上" : "下") + ":" + longName;
    // "Beyond" is larger for the upward loads and smaller for the downward ones.
    auto beyond = [upper](double a, double b) { return upper ? a > b : a < b; };
    if (rule == KajuuSaiyouKbn::GoukeiMax) {
        if (beyond(candLeft + candRight, kept.left1 + kept.right1)) {
            kept.left1 = candLeft;
            kept.right1 = candRight;
            kept.label1 = label;
        }
    } else if (rule == KajuuSaiyouKbn::IchiMax) {
        // IchiMax may take left and right from different candidates, so only the generic side
        // label is recorded.
        const std::string sideLabel = upper ? "上:上側" : "下:下側";
        if (beyond(candLeft, kept.left1)) {
            kept.left1 = candLeft;
            kept.label1 = sideLabel;
        }
        if (beyond(candRight, kept.right1)) {
            kept.right1 = candRight;
            kept.label1 = sideLabel;
        }
    } else if (rule == KajuuSaiyouKbn::KataMax) {
        if (beyond(candLeft, kept.left1) ||
            (candLeft == kept.left1 && beyond(candRight, kept.right1))) {
            kept.left1 = candLeft;
            kept.right1 = candRight;
            kept.label1 = label;
        }
        if (beyond(candRight, kept.right2) ||
            (candRight == kept.right2 && beyond(candLeft, kept.left2))) {
            kept.left2 = candLeft;
            kept.right2 = candRight;
            kept.label2 = label;
        }
    }
    return kept;
}

const data::TeibanKajuuRec& Sel_KajuuRec(const data::TeibanKajuuRec& record0,
                                         const data::TeibanKajuuRec& record1, int direction) {
    return direction == 0 ? record0 : record1;
}

// Fills points 0..n+1 of the record, n being the room count in this direction. Points where a
// footing is present get 0 and an empty name; the others get value in both slots. The record's
// max/min split is then recomputed.
void Set_FuyuuKajuu(const DesignData& d, double value, data::TeibanKajuuRec& record,
                    int direction) {
    const int n = data::Get_Shitsusuu(d, direction);
    for (int j = 0; j <= n + 1; ++j) {
        data::KajuuTenRec& t = record.Ten(j);
        const bool footingSpan = footingPresent(d, j, n, direction);
        t.Chi(0) = t.Chi(1) = footingSpan ? 0.0 : value;
        t.Mei = footingSpan ? "" : "浮:浮遊時";
    }
    Cal_KajuuBunriMaxMin(d, record, direction);
}

int16_t Get_KentouJoutai(const DesignData& d, int wall) {
    // The checks are ordered: the allowable-stress method comes first, then the H11 edition, and
    // only then the wave heights.
    if (d.SekkeiHouhou == SekkeiHouhouKbn::Kyoyou) return KentouJoutaiKbn::Kyoyou;
    if (d.Kijun2007Sw == KijunKbn::H11) return KentouJoutaiKbn::H11;
    // A design wave height above 0.0001 in either state selects the H19 state with waves.
    if (d.SekkeiHakou(0, wall) > 0.0001 || d.SekkeiHakou(1, wall) > 0.0001)
        return KentouJoutaiKbn::H19Hakou;
    return KentouJoutaiKbn::H19Nashi;
}

// True only for the limit-state method under the H19 edition with a positive design seismic
// intensity and the dynamic-water-pressure check switched on for the wall. The ChokkakuTeikan wall
// additionally needs the Teitou setting.
bool earthquakeStateRuns2007(const DesignData& d, int wall) {
    if (d.SekkeiHouhou != data::SekkeiHouhouKbn::Genkai || d.Kijun2007Sw != data::KijunKbn::H19)
        return false;
    if (!(d.SekkeiShindo > 0.000001)) return false;
    if (wall == data::SokuhekiKbn::ChokkakuTeikan && d.Teitou != data::TeitouKbn::Teitou)
        return false;
    return d.DousuiatsuKentouSw(wall) == SwKbn::On;
}

// Walls 0 and 3 append the TeitouTeikanName(0 or 1) when the room type exceeds Fukusuu. Any wall
// outside 0..3 gets an empty name.
std::string Get_SokuhekiName(const DesignData& d, int wall) {
    switch (wall) {
        case 0:
            return data::Get_ShitsuType(d, data::TeitouHaatsu::Mushi) > data::ShitsuTypeKbn::Fukusuu
                       ? d.HekiName(0) + d.TeitouTeikanName(0)
                       : d.HekiName(0);
        case 1: return d.HekiName(1);
        case 2: return d.HekiName(2);
        case 3:
            return data::Get_ShitsuType(d, data::TeitouHaatsu::Mushi) > data::ShitsuTypeKbn::Fukusuu
                       ? d.HekiName(3) + d.TeitouTeikanName(1)
                       : d.HekiName(3);
        default: return "";
    }
}

}  // namespace zuv::loads
