#include "data/input_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/calc_prep.h"
#include "data/held_decimal.h"
#include "data/item_bounds.h"
#include "data/number_text.h"
#include "platform/runtime_error.h"
#include "platform/units.h"
#include "platform/vb_number.h"

namespace zuv::data {

namespace {

using V = InputCheckValues;

// One plausibility check: when it fails and what the engineer is told: the
// box by its page and caption (item_bounds.h), and the range of its value or
// the relation of the boxes that is broken.
struct Check {
    bool (*fails)(const V&);
    std::string (*message)(const V&);
};

// The data the messages name a box of its own by: its page and caption,
// which no value of the data changes but the design method (the last tab of
// the design conditions is captioned by it).
const DesignData& namingData(const V& v) {
    static const auto allowable = makeDesignData();
    static const auto limitState = [] {
        auto d = makeDesignData();
        d->SekkeiHouhou = SekkeiHouhouKbn::Genkai;
        return d;
    }();
    return v.limitState ? *limitState : *allowable;
}
DataFileNumber item(const char* pattern, int k, double value) {
    return k < 0 ? itemNumber(pattern, {}, value) : itemNumber(pattern, {k}, value);
}
// The box as the messages name it: "堤体寸法（1）の厚さ(m) ふた".
std::string box(const V& v, const char* pattern, int k = -1) {
    return boxNameOf(namingData(v), item(pattern, k, 0.0));
}
// Its caption alone, for a second box of the same page.
std::string caption(const V& v, const char* pattern, int k = -1) {
    return boxOf(namingData(v), item(pattern, k, 0.0)).words;
}
// A value (in the data model's unit) below the least value of its item's
// range, and the range's refusal of it: the rule of the one table.
bool belowRange(const char* pattern, int k, double value) {
    return judgeBound(item(pattern, k, value)) == BoundVerdict::BelowLeast;
}
std::string rangeRefusal(const V& v, const char* pattern, int k, double value) {
    return beyondItsBound(namingData(v), item(pattern, k, value)).value_or("");
}

// A sum or difference of levels and thicknesses (each held to 0.001 m) as
// the decimal number it is: taken to twelve significant digits.
double decimal12(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", x);
    return std::strtod(text, nullptr);
}
// The height as the decimal difference of two levels. In binary a top of −14.3 over a
// bottom of −15.0 came out 0.6999999999999993 and was refused as lower than
// its slab of 0.7 ("底版厚を入力してください！"), while −16.2 over −17.0 with a
// slab of 0.8 passed; a top 0.01 over the bottom was refused as not above it.
double height(const V& v) { return decimal12(v.top - v.bottom); }
// A cover in m as the decimal number it is. Taken as cm x 0.01 in binary, a
// cover equal to its member could come out a unit of the last place above
// it (70 cm as 0.7000000000000001 m, beyond a 0.7 m slab), or, for a cover
// the data model holds in m and gives back in cm, below it: the window (the
// box in cm) and zuv-calc (the data file in m) judged one caisson apart.
double cover(const V& v, int k) { return HeldDecimal(cmToM(v.coverCm[k])); }
bool footing(const V& v) { return v.footingKind != 0; }
// The level of the slab's upper face, bottom plus slab, taken as the
// decimal number it is (as the height is).
double slabTop(const V& v) { return decimal12(v.bottom + v.slab); }
// The side-wall covers are judged against the thinnest of the three walls.
double thinnestWall(const V& v) {
    double t = v.wall[0];
    for (int k = 1; k < 3; ++k)
        if (v.wall[k] < t) t = v.wall[k];
    return t;
}

// The covers (Tか 0..5) by their items: the side-wall and slab covers of
// Sunpou, the footing's below and above.
const char* coverPattern(int k) {
    return k < 4 ? "Sunpou" : k == 4 ? "FootingData(0).KaburiShita" : "FootingData(0).KaburiUe";
}
int coverIndex(int k) { return k < 4 ? SunpouIchi::KaburiSotoSokuheki + k : -1; }
bool coverBelowRange(const V& v, int k) {
    return belowRange(coverPattern(k), coverIndex(k), cover(v, k));
}
// A cover beyond the member it lies in: the thinnest wall for the side-wall
// covers, the slab, the footing's root (its thicker end).
double memberOfCover(const V& v, int k) {
    return k < 2 ? thinnestWall(v) : k < 4 ? v.slab : v.footingRoot;
}
template <int K>
bool coverFails(const V& v) {
    if (K >= 4 && !footing(v)) return false;
    return coverBelowRange(v, K) || cover(v, K) > memberOfCover(v, K);
}
template <int K>
std::string coverMessage(const V& v) {
    if (coverBelowRange(v, K)) return rangeRefusal(v, coverPattern(K), coverIndex(K), cover(v, K));
    const std::string c = box(v, coverPattern(K), coverIndex(K));
    if (K < 2)
        return c + "が最も薄い壁の厚さ（" + box(v, "HekiAtsu.Zenpeki") + "・" +
               caption(v, "HekiAtsu.Kouheki") + "・" + caption(v, "HekiAtsu.Sokuheki") +
               "の最小）を超えています！";
    if (K < 4) return c + "が" + caption(v, "Sunpou", SunpouIchi::Teiban) + "を超えています！";
    return c + "が" + caption(v, "FootingData(0).NekoneTaka(2)") + "を超えています！";
}

// The haunch stands in the corners of every room: a room no wider than it,
// an end room or, where there are three rooms or more that way, a central
// one, leaves no span between its haunches.
bool haunchTooLarge(const V& v) {
    for (int k = 0; k < 2; ++k)
        if (v.endRoom[k] <= v.haunch || (v.rooms[k] > 2 && v.midRoom[k] <= v.haunch)) return true;
    return false;
}

// Chloride settings and material values below their ranges (0.00001 for
// the chloride settings, 10 N/mm2 for the strengths of steel and concrete,
// 1 kN/mm2 for the moduli, 0.0001 for the coefficients of the limit crack
// width): the one table's rule.
// An allowable stress below its range leaves no stress a section may carry
// (and divides by it); judged only under the allowable-stress method.
template <int K>
bool allowableFails(const V& v) {
    return !v.limitState && belowRange("KihonJouken.KyoyouOuryoku", K + 1, v.allowable[K]);
}
template <int K>
std::string allowableMessage(const V& v) {
    return rangeRefusal(v, "KihonJouken.KyoyouOuryoku", K + 1, v.allowable[K]);
}
// The k2 of a footing counts in the limit-state check of its shear.
bool footingK2Read(const V& v) { return v.limitState && footing(v); }
// The K2 entered counts in the crack width under the limit-state method.
bool crackK2Read(const V& v) { return v.limitState && v.crackK2Entered; }
// The central rooms of a direction are there from three rooms on, the
// partitions from two rooms either way.
bool centralRoomsAlong(const V& v) { return v.rooms[0] > 2; }
bool centralRoomsAcross(const V& v) { return v.rooms[1] > 2; }
// A design wave height the side walls take, as the page shows its boxes:
// the serviceability column under the limit-state method, the fourth wall
// in a breakwater-head caisson. 0 is a wall without waves; a negative height
// lowered the front water at the trough by a negative drop, raising it, and
// took off the inner water pressure the trough leaves on the wall.
std::optional<std::pair<int, int>> negativeWaveHeight(const V& v) {
    for (int s = 0; s < (v.limitState ? 2 : 1); ++s)
        for (int w = 0; w < (v.headCaisson ? 4 : 3); ++w)
            if (belowRange("SekkeiHakou", -1, v.waveHeight[s][w])) return std::pair{s, w};
    return std::nullopt;
}
std::string waveHeightMessage(const V& v) {
    const auto [s, w] = *negativeWaveHeight(v);
    const DataFileNumber n = itemNumber("SekkeiHakou", {s, w});
    const std::string named = v.waveHeightBoxes[s][w];
    return (named.empty() ? boxNameOf(namingData(v), n) : named) + "が小さすぎます（" +
           rangeText(*boundOf(n)) + "）！";
}
// The chloride-ion check runs under the limit-state method when switched on.
bool chlorideChecked(const V& v) { return v.limitState && v.chlorideCheck; }
bool limitStateOnly(const V& v) { return v.limitState; }
template <int K>
bool c0Fails(const V& v) {
    return chlorideChecked(v) && belowRange("Enka.C0", K, v.c0[K]);
}
template <int K>
std::string c0Message(const V& v) {
    return boxNameOf(namingData(v), itemNumber("Enka.C0", {K})) + "が小さすぎます（" +
           rangeText(*boundOf(itemNumber("Enka.C0", {K}))) + "）！";
}
// The narrowest room of the plan: the end rooms, and the central rooms of a
// direction with three rooms or more.
double narrowestRoom(const V& v) {
    double b = std::min(v.endRoom[0], v.endRoom[1]);
    for (int k = 0; k < 2; ++k)
        if (v.rooms[k] > 2) b = std::min(b, v.midRoom[k]);
    return b;
}
// A wall thicker than the narrowest room is no cell wall of a caisson: the
// plates of its rooms would be spanned by more wall than room (a partition
// of 50 m between rooms of 4 m stopped the member design after 120 files).
bool thickerThanRooms(const V& v, double t) { return t > narrowestRoom(v); }
bool hasPartitions(const V& v) { return v.rooms[0] > 1 || v.rooms[1] > 1; }
std::string thickerThanRoomsMessage(const V& v, const std::string& wall) {
    return wall + "が室の寸法（" + caption(v, "Sunpou", SunpouIchi::HashiHeiko) + "・" +
           caption(v, "Sunpou", SunpouIchi::HashiChokkaku) + "、室数3以上の方向では" +
           caption(v, "Sunpou", SunpouIchi::NakaHeiko) + "・" +
           caption(v, "Sunpou", SunpouIchi::NakaChokkaku) + "）を超えています！";
}
// The lid, the filling and the ballasts stand on the slab inside the walls,
// one over the other: together they fill at most the height above the slab.
// A filling of 1E+6 m in a caisson of 18 m was weighed on the slab as it
// stood, and the member design found no bars for its weight.
bool fillAboveTheTop(const V& v) {
    return decimal12(v.lid + v.sand + v.ballast + v.ballast2) > decimal12(height(v) - v.slab);
}
// A footing higher than the caisson is no footing of it.
bool footingAboveTheTop(const V& v) {
    return footing(v) && (v.footingTip > height(v) || v.footingRoot > height(v));
}
// The height of the caisson as the messages name it.
std::string caissonHeight(const V& v) {
    return "ケーソンの高さ（" + caption(v, "Hyoukou", HyoukouIchi::Joutan) + "－" +
           caption(v, "Hyoukou", HyoukouIchi::Katan) + "）";
}
std::string bodyLength(const V& v, int k) { return box(v, "Sunpou", k); }

#define RANGE(pattern, k, value)                              \
    [](const V& v) { return belowRange(pattern, k, value); }, \
        [](const V& v) { return rangeRefusal(v, pattern, k, value); }
// The same where the calculation reads the item (`read`: the chloride
// settings only where the chloride check is made, the materials of the
// limit-state method only by that method), and for a negative value always.
#define RANGE_READ(read, pattern, k, value)                                             \
    [](const V& v) { return (value < 0 || read(v)) && belowRange(pattern, k, value); }, \
        [](const V& v) { return rangeRefusal(v, pattern, k, value); }

// The same only where `where` says (a value no numbered check judges
// otherwise is judged after them all, with the rest of the data).
#define RANGE_WHERE(where, pattern, k, value)                             \
    [](const V& v) { return where(v) && belowRange(pattern, k, value); }, \
        [](const V& v) { return rangeRefusal(v, pattern, k, value); }
// The k2 of footing K on either side of its range, where it is read.
#define FOOTING_K2(K)                                                             \
    [](const V& v) {                                                              \
        return footingK2Read(v) &&                                                \
               judgeBound(item("K2Footing", K, v.k2[K])) != BoundVerdict::Within; \
    },                                                                            \
        [](const V& v) { return rangeRefusal(v, "K2Footing", K, v.k2[K]); }

// In the order they run; the first that fails is reported.
const Check kChecks[] = {
    {[](const V& v) { return height(v) < 0.01; },
     [](const V& v) {
         return box(v, "Hyoukou", HyoukouIchi::Joutan) + "≦" +
                caption(v, "Hyoukou", HyoukouIchi::Katan) + "です（差が0.01m未満）。" +
                caption(v, "Hyoukou", HyoukouIchi::Joutan) + "＞" +
                caption(v, "Hyoukou", HyoukouIchi::Katan) + "にしてください！";
     }},
    // The plates of the rooms span them: from 0.01 m.
    {[](const V& v) {
         return belowRange("Sunpou", SunpouIchi::HashiHeiko, v.endRoom[0]) ||
                belowRange("Sunpou", SunpouIchi::HashiChokkaku, v.endRoom[1]);
     },
     [](const V& v) {
         if (belowRange("Sunpou", SunpouIchi::HashiHeiko, v.endRoom[0]))
             return rangeRefusal(v, "Sunpou", SunpouIchi::HashiHeiko, v.endRoom[0]);
         return rangeRefusal(v, "Sunpou", SunpouIchi::HashiChokkaku, v.endRoom[1]);
     }},
    {RANGE_WHERE(centralRoomsAlong, "Sunpou", SunpouIchi::NakaHeiko, v.midRoom[0])},
    {RANGE_WHERE(centralRoomsAcross, "Sunpou", SunpouIchi::NakaChokkaku, v.midRoom[1])},
    {RANGE("Sunpou", SunpouIchi::Hanchi, v.haunch)},
    {[](const V& v) { return haunchTooLarge(v); },
     [](const V& v) {
         return bodyLength(v, SunpouIchi::Hanchi) + "が大きすぎます（" +
                caption(v, "Sunpou", SunpouIchi::HashiHeiko) + "・" +
                caption(v, "Sunpou", SunpouIchi::HashiChokkaku) + "、室数3以上の方向では" +
                caption(v, "Sunpou", SunpouIchi::NakaHeiko) + "・" +
                caption(v, "Sunpou", SunpouIchi::NakaChokkaku) + "より小さく）！";
     }},
    // The walls every caisson has, and its partitions where there are two
    // rooms or more one way, have a thickness above 0.
    {RANGE("HekiAtsu.Zenpeki", -1, v.wall[0])},
    {RANGE("HekiAtsu.Kouheki", -1, v.wall[1])},
    {RANGE("HekiAtsu.Sokuheki", -1, v.wall[2])},
    {RANGE_WHERE(hasPartitions, "Sunpou", SunpouIchi::Kakuheki, v.partition)},
    // A slab thicker than the caisson is high was refused as if no slab had
    // been entered; the slab may reach the caisson top, not beyond it.
    {[](const V& v) {
         return belowRange("Sunpou", SunpouIchi::Teiban, v.slab) || height(v) < v.slab;
     },
     [](const V& v) {
         if (belowRange("Sunpou", SunpouIchi::Teiban, v.slab))
             return rangeRefusal(v, "Sunpou", SunpouIchi::Teiban, v.slab);
         return bodyLength(v, SunpouIchi::Teiban) + "が" + caissonHeight(v) + "を超えています！";
     }},
    {coverFails<0>, coverMessage<0>},
    {coverFails<1>, coverMessage<1>},
    {coverFails<2>, coverMessage<2>},
    {coverFails<3>, coverMessage<3>},
    {coverFails<4>, coverMessage<4>},
    {coverFails<5>, coverMessage<5>},
    {RANGE("Sunpou", SunpouIchi::Chuuzume, v.sand)},
    {RANGE("Sunpou", SunpouIchi::Futa, v.lid)},
    {RANGE("Sunpou", SunpouIchi::Ballast1, v.ballast)},
    // A footing without width has no section to design: its bars would be
    // chosen and checked for a depth of nothing while the member forces take
    // that side as having no footing. A negative haunch would be drawn as a
    // notch cut into the root.
    {[](const V& v) {
         return footing(v) && (belowRange("FootingData(0).SakiTaka(2)", -1, v.footingTip) ||
                               belowRange("FootingData(0).NekoneTaka(2)", -1, v.footingRoot) ||
                               belowRange("FootingData(0).Haba(2)", -1, v.footingWidth) ||
                               belowRange("FootingData(0).Hanchi(2)", -1, v.footingHaunch));
     },
     [](const V& v) {
         if (belowRange("FootingData(0).SakiTaka(2)", -1, v.footingTip))
             return rangeRefusal(v, "FootingData(0).SakiTaka(2)", -1, v.footingTip);
         if (belowRange("FootingData(0).Hanchi(2)", -1, v.footingHaunch))
             return rangeRefusal(v, "FootingData(0).Hanchi(2)", -1, v.footingHaunch);
         if (belowRange("FootingData(0).NekoneTaka(2)", -1, v.footingRoot))
             return rangeRefusal(v, "FootingData(0).NekoneTaka(2)", -1, v.footingRoot);
         return rangeRefusal(v, "FootingData(0).Haba(2)", -1, v.footingWidth);
     }},
    {[](const V& v) { return v.upperBar < v.lowerBar; },
     [](const V& v) { return std::string("設計条件(2)の使用鉄筋径 下限が上限を超えています！"); }},
    {RANGE_READ(chlorideChecked, "Enka.Clim", -1, v.clim)},
    {RANGE_READ(chlorideChecked, "Enka.Nensuu", -1, v.nensuu)},
    {RANGE_READ(chlorideChecked, "Enka.Dk", -1, v.dk)},
    {RANGE_READ(chlorideChecked, "Enka.D0", -1, v.d0)},
    {RANGE_READ(limitStateOnly, "Fyk", -1, v.yield)},
    {RANGE_READ(limitStateOnly, "Fuk", -1, v.tensile)},
    {RANGE_READ(limitStateOnly, "Fck", -1, v.concrete)},
    {RANGE_READ(limitStateOnly, "WlimKeisuuSoto", -1, v.crackLower)},
    {RANGE_READ(limitStateOnly, "WlimKeisuuUchi", -1, v.crackUpper)},
    {RANGE_READ(limitStateOnly, "Es", -1, v.es)},
    {RANGE_READ(limitStateOnly, "Ec", -1, v.ec)},
    // Reinforced concrete and sea water are in every caisson and weigh
    // something (their range lies above 0); the other materials may be
    // absent and weigh 0.
    {RANGE("KihonJouken.TaniJuuryou", 1, v.unitWeight[0])},
    {RANGE("KihonJouken.TaniJuuryou", 2, v.unitWeight[1])},
    {RANGE("KihonJouken.TaniJuuryou", 3, v.unitWeight[2])},
    {RANGE("KihonJouken.TaniJuuryou", 4, v.unitWeight[3])},
    {RANGE("KihonJouken.TaniJuuryou", 5, v.unitWeight[4])},
    {RANGE("KihonJouken.TaniJuuryou", 6, v.unitWeight[5])},
    {RANGE("KihonJouken.TaniJuuryou", 7, v.unitWeight[6])},
    {RANGE("KihonJouken.TaniJuuryou", 8, v.unitWeight[7])},
    {RANGE("KihonJouken.TaniJuuryou", 9, v.unitWeight[8])},
    {RANGE("KihonJouken.TaniJuuryou", 10, v.unitWeight[9])},
    // A negative coefficient would turn the earth pressure of the filling on
    // the walls into a pull.
    {RANGE("ChuuzumeSeishiDoatsuKeisuu", -1, v.fillAtRest)},
    {allowableFails<0>, allowableMessage<0>},
    {allowableFails<1>, allowableMessage<1>},
    {allowableFails<2>, allowableMessage<2>},
    {[](const V& v) { return v.limitState && belowRange("SigmaSlGendo", -1, v.sigmaSl); },
     [](const V& v) { return rangeRefusal(v, "SigmaSlGendo", -1, v.sigmaSl); }},
    // The second ballast and the mat weigh on the slab as the first ballast
    // does: a negative thickness would take weight off it.
    {RANGE("Sunpou", SunpouIchi::Ballast2, v.ballast2)},
    {RANGE("Sunpou", SunpouIchi::Mat, v.mat)},
    // The draught is the depth of the caisson's bottom below the water while
    // it floats: deeper than the caisson is high the water would stand above
    // its top, and the floating loads took the water at the top (the freeboard
    // of up to 1 m turning negative) without a word.
    {[](const V& v) { return v.draught > height(v); },
     [](const V& v) {
         return box(v, "Hyoukou", HyoukouIchi::Kissui) + "が" + caissonHeight(v) +
                "を超えています！";
     }},
    // A bar yields before it breaks: a yield strength above the tensile
    // strength is no bar, and one far beyond any bar (1E+6 N/mm2) made the
    // bending capacity of the limit states negative (the compression block
    // taking the bar's force at yield reaching beyond twice the depth).
    {[](const V& v) { return v.limitState && v.yield > v.tensile; },
     [](const V& v) { return box(v, "Fyk") + "が" + caption(v, "Fuk") + "を超えています！"; }},
    // k2 takes the part of the concrete's shear capacity that carries the
    // frequent loads, 0.5 to 1.0: the stirrups take the shear beyond k2·Vcd,
    // so a k2 above 1 gave the concrete more than its capacity and the
    // stirrups no stress. A k2 below 0.5 only asks more of the stirrups.
    {FOOTING_K2(0)},
    {FOOTING_K2(1)},
    {[](const V& v) { return negativeWaveHeight(v).has_value(); }, waveHeightMessage},
    // An entered K2 of 0 or less makes every crack width 0 or negative, and
    // every crack-width check pass. The detail dialogs refuse it as it is
    // typed; a data file could still hold it.
    {RANGE_WHERE(crackK2Read, "K2Ti", -1, v.crackK2)},
    // The chloride concentration at the bars is γcl·C0 times a fraction: a
    // γcl of 0 or less, or a negative C0 (0 is a face not verified), gave a
    // concentration of 0 or less and passed the check. The detail dialog
    // refuses them as typed, in these words; a data file could still hold
    // them.
    {RANGE_WHERE(chlorideChecked, "Enka.Gcl", -1, v.gcl)},
    {c0Fails<0>, c0Message<0>},
    {c0Fails<1>, c0Message<1>},
    {c0Fails<2>, c0Message<2>},
    {c0Fails<3>, c0Message<3>},
    {c0Fails<4>, c0Message<4>},
    {c0Fails<5>, c0Message<5>},
    // The internal water level after completion is also the top of the
    // filling, which the walls hold, and the underside of the lid. Above
    // the caisson top the filling would stand higher than its walls (the
    // side-wall loads taken over a height beyond the wall, the lid drawn
    // above the caisson); below the slab's upper face there is no filling,
    // and at or below the slab's mid-plane the side-wall loads have no
    // height to act over: the calculation stopped there after the input list
    // and the design conditions were written.
    {[](const V& v) { return v.internalWater > v.top; },
     [](const V& v) {
         return box(v, "Hyoukou", HyoukouIchi::NaibuSuii) + "が" +
                box(v, "Hyoukou", HyoukouIchi::Joutan) + "を超えています！";
     }},
    {[](const V& v) { return v.internalWater < slabTop(v); },
     [](const V& v) {
         return box(v, "Hyoukou", HyoukouIchi::NaibuSuii) + "が底版の上面（" +
                box(v, "Hyoukou", HyoukouIchi::Katan) + "＋" +
                caption(v, "Sunpou", SunpouIchi::Teiban) + "）より低くなっています！";
     }},
    // The crown carried by the caisson stands above its bottom.
    {[](const V& v) { return decimal12(v.crown - v.bottom) < 0.01; },
     [](const V& v) {
         return box(v, "Hyoukou", HyoukouIchi::Tenba) + "≦" +
                caption(v, "Hyoukou", HyoukouIchi::Katan) + "です。" +
                caption(v, "Hyoukou", HyoukouIchi::Tenba) + "＞" +
                caption(v, "Hyoukou", HyoukouIchi::Katan) + "にしてください！";
     }},
    {[](const V& v) { return thickerThanRooms(v, v.wall[0]); },
     [](const V& v) { return thickerThanRoomsMessage(v, box(v, "HekiAtsu.Zenpeki")); }},
    {[](const V& v) { return thickerThanRooms(v, v.wall[1]); },
     [](const V& v) { return thickerThanRoomsMessage(v, box(v, "HekiAtsu.Kouheki")); }},
    {[](const V& v) { return thickerThanRooms(v, v.wall[2]); },
     [](const V& v) { return thickerThanRoomsMessage(v, box(v, "HekiAtsu.Sokuheki")); }},
    {[](const V& v) { return hasPartitions(v) && thickerThanRooms(v, v.partition); },
     [](const V& v) { return thickerThanRoomsMessage(v, bodyLength(v, SunpouIchi::Kakuheki)); }},
    {fillAboveTheTop,
     [](const V& v) {
         return "堤体寸法（1）の厚さ(m) ふた・中詰砂・ﾊﾞﾗｽﾄ材１・ﾊﾞﾗｽﾄ材２の合計が底版上面から" +
                caption(v, "Hyoukou", HyoukouIchi::Joutan) + "までの高さを超えています！";
     }},
    {footingAboveTheTop,
     [](const V& v) {
         return box(v, "FootingData(0).SakiTaka(2)") + "・" +
                caption(v, "FootingData(0).NekoneTaka(2)") + "が" + caissonHeight(v) +
                "を超えています！";
     }},
    // The bars are stiffer than the concrete they lie in: the ratio
    // n = Es/Ec, held to 0.1, divides the stresses of the cracked section
    // of the limit states, and below 1 is no reinforced concrete (an Es of
    // 1 kN/mm2 under an Ec of 28 made n 0 and stopped the member design
    // after its loads and moments were written).
    {[](const V& v) { return v.limitState && v.es < v.ec; },
     [](const V& v) {
         return box(v, "Es") + "が" + caption(v, "Ec") +
                "より小さくなっています（鉄筋はコンクリートより硬く、ヤング係数比 n = Es/Ec "
                "は1以上）！";
     }},
};

#undef FOOTING_K2
#undef RANGE
#undef RANGE_READ
#undef RANGE_WHERE

}  // namespace

std::optional<FailedCheck> firstFailedCheck(const InputCheckValues& v) {
    static_assert(std::size(kChecks) + 1 == kBelowLeastCheck);
    if (v.beyondBound) return FailedCheck{kBeyondMagnitudeCheck, *v.beyondBound};
    int number = 0;
    for (const Check& check : kChecks) {
        ++number;
        if (check.fails(v)) return FailedCheck{number, check.message(v)};
    }
    if (v.belowLeast) return FailedCheck{kBelowLeastCheck, *v.belowLeast};
    return std::nullopt;
}

std::string KentouTenName(int direction, int part, int member) {
    return std::string(member == 1 ? "側壁" : "底版") + " " + (direction == 1 ? "MX" : "MY") + " " +
           (part == 1 ? "スパン部" : "支点部");
}

std::optional<std::string> firstCheckPointOutsideGrid(const DesignData& d, int16_t sekkeiHouhou,
                                                      int16_t kouzou) {
    if (sekkeiHouhou != SekkeiHouhouKbn::Genkai || kouzou != KouzouKbn::Bouhatei)
        return std::nullopt;
    // In the order of the dialog: side wall then bottom slab, MX then MY,
    // span part then support part.
    for (int member = 1; member <= 2; ++member)
        for (int direction = 1; direction <= 2; ++direction)
            for (int part = 1; part <= 2; ++part) {
                const int line = d.KentouTenK(direction, part, member);
                const int point = d.KentouTenJ(direction, part, member);
                const int last = member == 1 ? 9 : 5;
                if (line >= 1 && line <= 3 && point >= 1 && point <= last) continue;
                const std::string name =
                    "疲労の検討点「" + KentouTenName(direction, part, member) + "」";
                if (line < 1 || line > 3)
                    return name + "のモーメント線 " + std::to_string(line) +
                           " はⅠ～Ⅲにありません。検討点の詳細で選び直してください！";
                return name + "の格子点 " + std::to_string(point) + " は" +
                       (member == 1 ? "側壁" : "底版") + "の格子点 1～" + std::to_string(last) +
                       "にありません。検討点の詳細で選び直してください！";
            }
    return std::nullopt;
}

std::optional<std::string> firstFatigueDirectionWithoutLargestWave(const DesignData& d) {
    if (d.SekkeiHouhou != SekkeiHouhouKbn::Genkai || d.Kouzou != KouzouKbn::Bouhatei ||
        d.HirouGairyokuSw == HirouGairyokuKbn::Siyou)
        return std::nullopt;
    const int last = d.Teitou == TeitouKbn::Teitou ? HoukouKbn::Teitou : HoukouKbn::Hyoujun;
    for (int dir = HoukouKbn::Hyoujun; dir <= last; ++dir) {
        if (d.NamiHirou(dir).Ti(1, NamiHirouTiIchi::HanryokuHaba) > kLeastWaveRankWidth) continue;
        const char* tab = dir == HoukouKbn::Teitou ? "最大波高－堤頭側" : "最大波高";
        return std::string("疲労限界の「") + tab +
               "」タブに波高ランクがありません（波の山の底版反力の作用幅が 0 です）。"
               "最大波高の波力と底版反力を入力するか、疲労限界に使用する外力を"
               "「使用時の設計荷重を使用する」にしてください！";
    }
    return std::nullopt;
}

InputCheckValues inputCheckValuesOf(const DesignData& d) {
    InputCheckValues v;
    v.top = d.Hyoukou(HyoukouIchi::Joutan);
    v.crown = d.Hyoukou(HyoukouIchi::Tenba);
    v.bottom = d.Hyoukou(HyoukouIchi::Katan);
    v.endRoom[0] = d.Sunpou(SunpouIchi::HashiHeiko);
    v.endRoom[1] = d.Sunpou(SunpouIchi::HashiChokkaku);
    v.midRoom[0] = d.Sunpou(SunpouIchi::NakaHeiko);
    v.midRoom[1] = d.Sunpou(SunpouIchi::NakaChokkaku);
    v.rooms[0] = d.Shitsusuu(ShitsusuuIchi::Heiko);
    v.rooms[1] = d.Shitsusuu(ShitsusuuIchi::Chokkaku);
    v.haunch = d.Sunpou(SunpouIchi::Hanchi);
    v.wall[0] = d.HekiAtsu.Zenpeki;
    v.wall[1] = d.HekiAtsu.Kouheki;
    v.wall[2] = d.HekiAtsu.Sokuheki;
    v.partition = d.Sunpou(SunpouIchi::Kakuheki);
    v.slab = d.Sunpou(SunpouIchi::Teiban);
    const FootingRec& f = d.FootingData(0);
    v.footingWidth = f.Haba(2);
    v.footingTip = f.SakiTaka(2);
    v.footingRoot = f.NekoneTaka(2);
    v.footingKind = f.Kbn;
    v.ballast = d.Sunpou(SunpouIchi::Ballast1);
    v.sand = d.Sunpou(SunpouIchi::Chuuzume);
    v.lid = d.Sunpou(SunpouIchi::Futa);
    // Covers are held in m and entered in cm.
    for (int k = 0; k < 4; ++k) v.coverCm[k] = mToCm(d.Sunpou(SunpouIchi::KaburiSotoSokuheki + k));
    v.coverCm[4] = mToCm(f.KaburiShita);
    v.coverCm[5] = mToCm(f.KaburiUe);
    v.upperBar = d.TekkinJougen;
    v.lowerBar = d.TekkinKagen;
    v.clim = d.Enka.Clim;
    v.nensuu = d.Enka.Nensuu;
    v.dk = d.Enka.Dk;
    v.d0 = d.Enka.D0;
    v.yield = d.Fyk;
    v.tensile = d.Fuk;
    v.concrete = d.Fck;
    v.crackLower = d.WlimKeisuuSoto;
    v.crackUpper = d.WlimKeisuuUchi;
    v.es = d.Es;
    v.ec = d.Ec;
    for (int i = 1; i <= 10; ++i) v.unitWeight[i - 1] = d.KihonJouken.TaniJuuryou(i);
    v.fillAtRest = d.ChuuzumeSeishiDoatsuKeisuu;
    v.limitState = d.SekkeiHouhou == SekkeiHouhouKbn::Genkai;
    for (int k = 0; k < 3; ++k) v.allowable[k] = d.KihonJouken.KyoyouOuryoku(k + 1);
    v.sigmaSl = d.SigmaSlGendo;
    v.ballast2 = d.Sunpou(SunpouIchi::Ballast2);
    v.mat = d.Sunpou(SunpouIchi::Mat);
    v.footingHaunch = f.Hanchi(2);
    v.draught = d.Hyoukou(HyoukouIchi::Kissui);
    v.internalWater = d.Hyoukou(HyoukouIchi::NaibuSuii);
    v.k2[0] = d.K2Footing(0);
    v.k2[1] = d.K2Footing(1);
    for (int s = 0; s < 2; ++s)
        for (int w = 0; w < 4; ++w) v.waveHeight[s][w] = d.SekkeiHakou(s, w);
    v.headCaisson = d.Teitou == TeitouKbn::Teitou;
    v.crackK2Entered = crackK2Entered(d);
    v.crackK2 = d.K2Ti;
    v.chlorideCheck = d.EnkabutsuKentouSw == EnkabutsuKbn::Ari;
    v.gcl = d.Enka.Gcl;
    for (int k = 0; k < 6; ++k) v.c0[k] = d.Enka.C0(k);
    for (int s = 0; s < 2; ++s)
        for (int w = 0; w < 4; ++w)
            v.waveHeightBoxes[s][w] = boxNameOf(d, itemNumber("SekkeiHakou", {s, w}));
    auto outside = firstNumbersOutsideTheirRanges(d);
    v.beyondBound = std::move(outside.beyondMagnitude);
    v.belowLeast = std::move(outside.belowLeast);
    v.safetyFactor = firstSafetyFactorBelowItsRange(d);
    return v;
}

namespace {

constexpr double AnzenKeisuuBRec::*kBreakwaterLoadFactors[] = {
    &AnzenKeisuuBRec::JojiTeiban_Jijuu,
    &AnzenKeisuuBRec::JojiTeiban_JijuuS,
    &AnzenKeisuuBRec::JojiTeiban_Seisuiatsu,
    &AnzenKeisuuBRec::JojiTeiban_SeisuiatsuS,
    &AnzenKeisuuBRec::JojiTeiban_TeibanHanryoku,
    &AnzenKeisuuBRec::JojiTeiban_TeibanHanryokuS,
    &AnzenKeisuuBRec::JojiSokuheki_NaibuDoatsu,
    &AnzenKeisuuBRec::JojiSokuheki_NaibuDoatsuS,
    &AnzenKeisuuBRec::JojiSokuheki_NaibuSuiatsu,
    &AnzenKeisuuBRec::JojiSokuheki_NaibuSuiatsuS,
    &AnzenKeisuuBRec::NamiTeiban_Jijuu,
    &AnzenKeisuuBRec::NamiTeiban_JijuuD,
    &AnzenKeisuuBRec::NamiTeiban_JijuuS,
    &AnzenKeisuuBRec::NamiTeiban_Seisuiatsu,
    &AnzenKeisuuBRec::NamiTeiban_SeisuiatsuD,
    &AnzenKeisuuBRec::NamiTeiban_SeisuiatsuS,
    &AnzenKeisuuBRec::NamiTeiban_TeibanHanryoku,
    &AnzenKeisuuBRec::NamiTeiban_TeibanHanryokuD,
    &AnzenKeisuuBRec::NamiTeiban_TeibanHanryokuS,
    &AnzenKeisuuBRec::NamiTeiban_Youatsu,
    &AnzenKeisuuBRec::NamiTeiban_YouatsuD,
    &AnzenKeisuuBRec::NamiTeiban_YouatsuS,
    &AnzenKeisuuBRec::NamiTeiban_HanryokuHendou,
    &AnzenKeisuuBRec::NamiTeiban_HanryokuHendouD,
    &AnzenKeisuuBRec::NamiTeiban_HanryokuHendouS,
    &AnzenKeisuuBRec::NamiYamaSokuheki_NaibuDoatsu,
    &AnzenKeisuuBRec::NamiYamaSokuheki_NaibuDoatsuS,
    &AnzenKeisuuBRec::NamiYamaSokuheki_Haryoku,
    &AnzenKeisuuBRec::NamiYamaSokuheki_HaryokuS,
    &AnzenKeisuuBRec::NamiTaniSokuheki_NaibuDoatsu,
    &AnzenKeisuuBRec::NamiTaniSokuheki_NaibuDoatsuS,
    &AnzenKeisuuBRec::NamiTaniSokuheki_NaibuSuiatsu,
    &AnzenKeisuuBRec::NamiTaniSokuheki_NaibuSuiatsuS,
    &AnzenKeisuuBRec::NamiTaniSokuheki_SuiatsuHendou,
    &AnzenKeisuuBRec::NamiTaniSokuheki_SuiatsuHendouS,
    &AnzenKeisuuBRec::FuyuuTeiban_Jijuu,
    &AnzenKeisuuBRec::FuyuuTeiban_JijuuS,
    &AnzenKeisuuBRec::FuyuuTeiban_Seisuiatsu,
    &AnzenKeisuuBRec::FuyuuTeiban_SeisuiatsuS,
    &AnzenKeisuuBRec::FuyuuSokuheki_Seisuiatsu,
    &AnzenKeisuuBRec::FuyuuSokuheki_SeisuiatsuS,
    &AnzenKeisuuBRec::SuetsukeKakuheki_SeisuiatsuSa,
    &AnzenKeisuuBRec::SuetsukeKakuheki_SeisuiatsuSaS,
};

constexpr double AnzenKeisuuKRec::*kQuayWallLoadFactors[] = {
    &AnzenKeisuuKRec::JojiTeiban_Jijuu,
    &AnzenKeisuuKRec::JojiTeiban_JijuuS,
    &AnzenKeisuuKRec::JojiTeiban_Seisuiatsu,
    &AnzenKeisuuKRec::JojiTeiban_SeisuiatsuS,
    &AnzenKeisuuKRec::JojiTeiban_TeibanHanryoku,
    &AnzenKeisuuKRec::JojiTeiban_TeibanHanryokuS,
    &AnzenKeisuuKRec::JojiTeiban_Jousai,
    &AnzenKeisuuKRec::JojiTeiban_JousaiS,
    &AnzenKeisuuKRec::JojiSokuheki_NaibuSuiatsu,
    &AnzenKeisuuKRec::JojiSokuheki_NaibuSuiatsuS,
    &AnzenKeisuuKRec::JojiSokuheki_NaibuDoatsu,
    &AnzenKeisuuKRec::JojiSokuheki_NaibuDoatsuS,
    &AnzenKeisuuKRec::JishinTeiban_Jijuu,
    &AnzenKeisuuKRec::JishinTeiban_Seisuiatsu,
    &AnzenKeisuuKRec::JishinTeiban_Jousai,
    &AnzenKeisuuKRec::JishinTeiban_JishinHanryoku,
    &AnzenKeisuuKRec::FuyuuTeiban_Jijuu,
    &AnzenKeisuuKRec::FuyuuTeiban_JijuuS,
    &AnzenKeisuuKRec::FuyuuTeiban_Seisuiji,
    &AnzenKeisuuKRec::FuyuuTeiban_SeisuijiS,
    &AnzenKeisuuKRec::FuyuuSokuheki_Seisuiji,
    &AnzenKeisuuKRec::FuyuuSokuheki_SeisuijiS,
    &AnzenKeisuuKRec::SuetsukeKakuheki_Suetsuke,
    &AnzenKeisuuKRec::SuetsukeKakuheki_SuetsukeS,
    &AnzenKeisuuKRec::JishinSokuheki_NaibuSuiatsu,
    &AnzenKeisuuKRec::JishinSokuheki_NaibuDoatsu,
    &AnzenKeisuuKRec::JishinSokuheki_Dousuiatsu,
};

// The box of `index` of either constness of the model.
template <class D>
auto& memberFactorOf(D& d, int index) {
    auto& b = d.BuzaiKeisuu;
    auto& k = d.KouzouKeisuu;
    auto& z = d.ZairyouKeisuu;
    switch (index) {
        case 0: return b.Mage;
        case 1: return b.SendanConc;
        case 2: return b.MageJishin;
        case 3: return b.SendanConcJishin;
        case 4: return b.MageSiyou;
        case 5: return b.MageHirou;
        case 6: return k.Jishin;
        case 7: return k.Syuukyoku;
        case 8: return k.Siyou;
        case 9: return k.Hirou;
        case 10: return z.Gc;
        case 11: return z.Gs;
        case 12: return z.GcSiyou;
        case 13: return z.GsSiyou;
        case 14: return z.GcHirou;
        case 15: return z.GsHirou;
        case 16: return b.SendanHokyou;
        case 17: return b.SendanHokyouJishin;
        default:
            throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                               "txt_ks1(" + std::to_string(index) + ") has no factor");
    }
}

}  // namespace

std::span<double AnzenKeisuuBRec::*const> breakwaterLoadFactorFields() {
    return kBreakwaterLoadFactors;
}
std::span<double AnzenKeisuuKRec::*const> quayWallLoadFactorFields() {
    return kQuayWallLoadFactors;
}

double& memberFactorField(DesignData& d, int index) { return memberFactorOf(d, index); }
double memberFactorField(const DesignData& d, int index) { return memberFactorOf(d, index); }

std::optional<std::string> firstSafetyFactorBelowItsRange(const DesignData& d) {
    // The factors in the order of the page, each by the place the data hold
    // it at, told by the item the data file holds there. The walk of the
    // places only reads them.
    DesignData& places = const_cast<DesignData&>(d);
    std::vector<const double*> order;
    for (const auto field : kQuayWallLoadFactors) order.push_back(&(d.AnzenKeisuuK.*field));
    for (const auto field : kBreakwaterLoadFactors) order.push_back(&(d.AnzenKeisuuB.*field));
    for (int k = 0; k < kMemberFactorCount; ++k) order.push_back(&memberFactorField(places, k));
    std::unordered_map<const double*, DataFileNumber> items;
    ForEachDataFileNumber(places,
                          [&items](const DataFileNumber& n, double& v) { items.emplace(&v, n); });
    for (const double* factor : order) {
        const auto it = items.find(factor);
        if (it == items.end() || judgeBound(it->second) != BoundVerdict::BelowLeast) continue;
        return beyondItsBound(d, it->second);
    }
    return std::nullopt;
}

std::optional<std::string> firstInputRefusal(const InputCheckValues& v, const DesignData& d,
                                             int16_t sekkeiHouhou, int16_t kouzou) {
    const auto failed = firstFailedCheck(v);
    if (failed && failed->number != kBelowLeastCheck) return failed->message;
    // The safety factors count only for the limit-state method; the member
    // design divides by the member and material factors.
    if (sekkeiHouhou == SekkeiHouhouKbn::Genkai && v.safetyFactor) return *v.safetyFactor;
    if (auto point = firstCheckPointOutsideGrid(d, sekkeiHouhou, kouzou)) return point;
    if (failed) return failed->message;
    return std::nullopt;
}

}  // namespace zuv::data
