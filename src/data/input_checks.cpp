#include "data/input_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "data/calc_prep.h"
#include "data/held_decimal.h"
#include "data/item_bounds.h"
#include "data/number_text.h"
#include "platform/runtime_error.h"
#include "platform/units.h"
#include "platform/vb_number.h"

namespace zuv::data {

namespace {

// One plausibility check: when it fails and what the engineer is told; a
// check that fails for more than one reason tells the one that holds.
struct Check {
    bool (*fails)(const InputCheckValues&);
    const char* message;
    const char* (*why)(const InputCheckValues&) = nullptr;
};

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
double height(const InputCheckValues& v) { return decimal12(v.top - v.bottom); }
// A cover in m as the decimal number it is. Taken as cm x 0.01 in binary, a
// cover equal to its member could come out a unit of the last place above
// it (70 cm as 0.7000000000000001 m, beyond a 0.7 m slab), or, for a cover
// the data model holds in m and gives back in cm, below it: the window (the
// box in cm) and zuv-calc (the data file in m) judged one caisson apart.
double cover(const InputCheckValues& v, int k) { return HeldDecimal(cmToM(v.coverCm[k])); }
bool footing(const InputCheckValues& v) { return v.footingKind != 0; }
// The level of the slab's upper face, bottom plus slab, taken as the
// decimal number it is (as the height is).
double slabTop(const InputCheckValues& v) { return decimal12(v.bottom + v.slab); }
// The side-wall covers are judged against the thinnest of the three walls.
double thinnestWall(const InputCheckValues& v) {
    double t = v.wall[0];
    for (int k = 1; k < 3; ++k)
        if (v.wall[k] < t) t = v.wall[k];
    return t;
}
bool wallCoverFails(const InputCheckValues& v, int k) {
    const double c = cover(v, k);
    return c < 0 || c > thinnestWall(v);
}
bool slabCoverFails(const InputCheckValues& v, int k) {
    const double c = cover(v, k);
    return c < 0 || v.slab < c;
}
// The footing covers are judged against the root height, the thicker end.
bool footingCoverFails(const InputCheckValues& v, int k) {
    const double c = cover(v, k);
    return footing(v) && (c < 0 || v.footingRoot < c);
}

// The haunch stands in the corners of every room: a room no wider than it,
// an end room or, where there are three rooms or more that way, a central
// one, leaves no span between its haunches.
bool haunchTooLarge(const InputCheckValues& v) {
    for (int k = 0; k < 2; ++k)
        if (v.endRoom[k] <= v.haunch || (v.rooms[k] > 2 && v.midRoom[k] <= v.haunch)) return true;
    return false;
}

// Chloride settings may be as small as 0.00001; material values must exceed it.
constexpr double kSmallest = 0.00001;

// A unit weight below 0 would turn a weight into a lift (a fill, a ballast or
// the lid pulling the slab up); reinforced concrete and sea water are in every
// caisson and must weigh something. The other materials may be absent (no
// lid, no second ballast, no mat) and may weigh 0.
template <int I>
bool unitWeightFails(const InputCheckValues& v) {
    const double w = v.unitWeight[I - 1];
    return I == TaniJuuryouIchi::Konkuriito || I == TaniJuuryouIchi::Kaisui ? w <= 0 : w < 0;
}
// An allowable stress of 0 or less leaves no stress a section may carry (and
// divides by it); judged only under the allowable-stress method.
template <int K>
bool allowableFails(const InputCheckValues& v) {
    return !v.limitState && v.allowable[K] <= 0;
}
// The k2 of a footing counts in the limit-state check of its shear.
bool k2Fails(const InputCheckValues& v, int k) {
    return v.limitState && footing(v) && (v.k2[k] <= 0 || v.k2[k] > 1);
}
// A design wave height the side walls take, as the page shows its boxes:
// the serviceability column under the limit-state method, the fourth wall
// in a breakwater-head caisson. 0 is a wall without waves; a negative height
// lowered the front water at the trough by a negative drop, raising it, and
// took off the inner water pressure the trough leaves on the wall.
bool waveHeightFails(const InputCheckValues& v) {
    for (int s = 0; s < (v.limitState ? 2 : 1); ++s)
        for (int w = 0; w < (v.headCaisson ? 4 : 3); ++w)
            if (v.waveHeight[s][w] < 0) return true;
    return false;
}
// The chloride-ion check runs under the limit-state method when switched on.
bool chlorideChecked(const InputCheckValues& v) { return v.limitState && v.chlorideCheck; }
template <int K>
bool c0Fails(const InputCheckValues& v) {
    return chlorideChecked(v) && v.c0[K] < 0;
}
// The narrowest room of the plan: the end rooms, and the central rooms of a
// direction with three rooms or more.
double narrowestRoom(const InputCheckValues& v) {
    double b = std::min(v.endRoom[0], v.endRoom[1]);
    for (int k = 0; k < 2; ++k)
        if (v.rooms[k] > 2) b = std::min(b, v.midRoom[k]);
    return b;
}
// A wall thicker than the narrowest room is no cell wall of a caisson: the
// plates of its rooms would be spanned by more wall than room (a partition
// of 50 m between rooms of 4 m stopped the member design after 120 files).
bool thickerThanRooms(const InputCheckValues& v, double t) { return t > narrowestRoom(v); }
bool hasPartitions(const InputCheckValues& v) { return v.rooms[0] > 1 || v.rooms[1] > 1; }
// A slab thicker than the caisson is high was refused as if no slab had been
// entered; the slab may reach the caisson top, not beyond it.
const char* slabThickerThanCaisson(const InputCheckValues& v) {
    return v.slab > 0 ? "底版厚がケーソンの高さ（ｹｰｿﾝ上端－ｹｰｿﾝ下端）を超えています！"
                      : "底版厚を入力してください！";
}
// The lid, the filling and the ballasts stand on the slab inside the walls,
// one over the other: together they fill at most the height above the slab.
// A filling of 1E+6 m in a caisson of 18 m was weighed on the slab as it
// stood, and the member design found no bars for its weight.
bool fillAboveTheTop(const InputCheckValues& v) {
    return decimal12(v.lid + v.sand + v.ballast + v.ballast2) > decimal12(height(v) - v.slab);
}
// A footing higher than the caisson is no footing of it.
bool footingAboveTheTop(const InputCheckValues& v) {
    return footing(v) && (v.footingTip > height(v) || v.footingRoot > height(v));
}

// In the order they run; the first that fails is reported.
const Check kChecks[] = {
    {[](const InputCheckValues& v) { return height(v) < 0.01; },
     "ケーソン天端≦下端です。天端＞下端にしてください！"},
    {[](const InputCheckValues& v) { return v.endRoom[0] < 0.01 || v.endRoom[1] < 0.01; },
     "端室の寸法を入力してください！"},
    {[](const InputCheckValues& v) { return v.rooms[0] > 2 && v.midRoom[0] < 0.01; },
     "法線平行方向中央室の寸法を入力してください！"},
    {[](const InputCheckValues& v) { return v.rooms[1] > 2 && v.midRoom[1] < 0.01; },
     "法線直角方向中央室の寸法を入力してください！"},
    {[](const InputCheckValues& v) { return v.haunch < 0; }, "ハンチ厚を入力してください！"},
    {[](const InputCheckValues& v) { return haunchTooLarge(v); }, "ハンチ厚が大きすぎます！"},
    {[](const InputCheckValues& v) { return v.wall[0] <= 0; }, "前壁厚を入力してください！"},
    {[](const InputCheckValues& v) { return v.wall[1] <= 0; }, "後壁厚を入力してください！"},
    {[](const InputCheckValues& v) { return v.wall[2] <= 0; }, "側壁厚を入力してください！"},
    {[](const InputCheckValues& v) {
         return v.partition <= 0 && (v.rooms[0] > 1 || v.rooms[1] > 1);
     },
     "隔壁厚を入力してください！"},
    {[](const InputCheckValues& v) { return v.slab <= 0 || height(v) < v.slab; },
     "底版厚を入力してください！", slabThickerThanCaisson},
    {[](const InputCheckValues& v) { return wallCoverFails(v, 0); }, "かぶり側壁外側が不正です！"},
    {[](const InputCheckValues& v) { return wallCoverFails(v, 1); }, "かぶり側壁内側が不正です！"},
    {[](const InputCheckValues& v) { return slabCoverFails(v, 2); }, "かぶり底版下側が不正です！"},
    {[](const InputCheckValues& v) { return slabCoverFails(v, 3); }, "かぶり底版上側が不正です！"},
    {[](const InputCheckValues& v) { return footingCoverFails(v, 4); },
     "がぶりフーチング下側が不正です！"},
    {[](const InputCheckValues& v) { return footingCoverFails(v, 5); },
     "がぶりフーチング上側が不正です！"},
    {[](const InputCheckValues& v) { return v.sand < 0; }, "中詰砂厚が不正です！"},
    {[](const InputCheckValues& v) { return v.lid < 0; }, "ふた厚が不正です！"},
    {[](const InputCheckValues& v) { return v.ballast < 0; }, "バラスト厚が不正です！"},
    {[](const InputCheckValues& v) {
         // A footing without width has no section to design: its bars would be
         // chosen and checked for a depth of nothing while the member forces
         // take that side as having no footing.
         // A negative haunch would be drawn as a notch cut into the root.
         return footing(v) && (v.footingTip < 0 || v.footingRoot < 0.01 || v.footingWidth < 0.01 ||
                               v.footingHaunch < 0);
     },
     "フーチング寸法が不正です！"},
    {[](const InputCheckValues& v) { return v.upperBar < v.lowerBar; },
     "鉄筋下限が鉄筋上限を超えています！"},
    {[](const InputCheckValues& v) { return v.clim < kSmallest; },
     "鋼材腐食発生限界濃度Climが不正です！"},
    {[](const InputCheckValues& v) { return v.nensuu < kSmallest; }, "設計耐用年数Tが不正です！"},
    {[](const InputCheckValues& v) { return v.dk < kSmallest; },
     "コンクリートの塩化物イオンに対する拡散係数の特性値Dkが不正です！"},
    {[](const InputCheckValues& v) { return v.d0 < kSmallest; },
     "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数D0が不正です！"},
    {[](const InputCheckValues& v) { return v.yield <= kSmallest; },
     "鉄筋の引張降伏強度f'ykが不正です！"},
    {[](const InputCheckValues& v) { return v.tensile <= kSmallest; },
     "鉄筋の引張強度 fukが不正です！"},
    {[](const InputCheckValues& v) { return v.concrete <= kSmallest; },
     "ｺﾝｸﾘｰﾄの圧縮降伏強度 f'ckが不正です！"},
    {[](const InputCheckValues& v) { return v.crackLower <= kSmallest; },
     "下(外)筋の許容ひび割れ幅Wlimの係数が不正です！"},
    {[](const InputCheckValues& v) { return v.crackUpper <= kSmallest; },
     "上(内)筋の許容ひび割れ幅Wlimの係数が不正です！"},
    {[](const InputCheckValues& v) { return v.es <= kSmallest; }, "鉄筋のヤング係数Esが不正です！"},
    {[](const InputCheckValues& v) { return v.ec <= kSmallest; },
     "コンクリートのヤング係数Ecが不正です！"},
    {unitWeightFails<1>, "単位体積重量（鉄筋コンクリート）が不正です！"},
    {unitWeightFails<2>, "単位体積重量（ふた）が不正です！"},
    {unitWeightFails<3>, "単位体積重量（中詰砂（空中））が不正です！"},
    {unitWeightFails<4>, "単位体積重量（中詰砂（水中））が不正です！"},
    {unitWeightFails<5>, "単位体積重量（海水）が不正です！"},
    {unitWeightFails<6>, "単位体積重量（ﾊﾞﾗｽﾄ材１(浮遊時)）が不正です！"},
    {unitWeightFails<7>, "単位体積重量（ﾊﾞﾗｽﾄ材１(完成後)）が不正です！"},
    {unitWeightFails<8>, "単位体積重量（摩擦増大マット）が不正です！"},
    {unitWeightFails<9>, "単位体積重量（ﾊﾞﾗｽﾄ材２(浮遊時)）が不正です！"},
    {unitWeightFails<10>, "単位体積重量（ﾊﾞﾗｽﾄ材２(完成後)）が不正です！"},
    // A negative coefficient would turn the earth pressure of the filling on
    // the walls into a pull.
    {[](const InputCheckValues& v) { return v.fillAtRest < 0; }, "中詰静止土圧係数が不正です！"},
    {allowableFails<0>, "許容応力度 鉄筋(σsa)が不正です！"},
    {allowableFails<1>, "許容応力度 ｺﾝｸﾘｰﾄ(σca)が不正です！"},
    {allowableFails<2>, "許容応力度 せん断(τa)が不正です！"},
    {[](const InputCheckValues& v) { return v.limitState && v.sigmaSl <= 0; },
     "使用限界－鉄筋応力度の増加量の制限値σslが不正です！"},
    // The second ballast and the mat weigh on the slab as the first ballast
    // does: a negative thickness would take weight off it.
    {[](const InputCheckValues& v) { return v.ballast2 < 0; }, "バラスト材２厚が不正です！"},
    {[](const InputCheckValues& v) { return v.mat < 0; }, "摩擦増大マット厚が不正です！"},
    // The draught is the depth of the caisson's bottom below the water while
    // it floats: deeper than the caisson is high the water would stand above
    // its top, and the floating loads took the water at the top (the freeboard
    // of up to 1 m turning negative) without a word.
    {[](const InputCheckValues& v) { return v.draught > height(v); },
     "喫水がケーソンの高さ（ｹｰｿﾝ上端－ｹｰｿﾝ下端）を超えています！"},
    // A bar yields before it breaks: a yield strength above the tensile
    // strength is no bar, and one far beyond any bar (1E+6 N/mm2) made the
    // bending capacity of the limit states negative (the compression block
    // taking the bar's force at yield reaching beyond twice the depth).
    {[](const InputCheckValues& v) { return v.limitState && v.yield > v.tensile; },
     "鉄筋の引張降伏強度 f'ykが鉄筋の引張強度 fukを超えています！"},
    // k2 takes the part of the concrete's shear capacity that carries the
    // frequent loads, 0.5 to 1.0: the stirrups take the shear beyond k2·Vcd,
    // so a k2 above 1 gave the concrete more than its capacity and the
    // stirrups no stress. A k2 below 0.5 only asks more of the stirrups.
    {[](const InputCheckValues& v) { return k2Fails(v, 0); },
     "港外側(海側)フーチングのk2が不正です！"},
    {[](const InputCheckValues& v) { return k2Fails(v, 1); },
     "港内側(陸側)フーチングのk2が不正です！"},
    {waveHeightFails, "設計波高HD(H1/3 or Hmax)が不正です！"},
    // An entered K2 of 0 or less makes every crack width 0 or negative, and
    // every crack-width check pass. The detail dialogs refuse it as it is
    // typed; a data file could still hold it.
    {[](const InputCheckValues& v) { return v.limitState && v.crackK2Entered && v.crackK2 <= 0; },
     "ひび割れ幅の算定式中のK2（入力値）が不正です！"},
    // The chloride concentration at the bars is γcl·C0 times a fraction: a
    // γcl of 0 or less, or a negative C0 (0 is a face not verified), gave a
    // concentration of 0 or less and passed the check. The detail dialog
    // refuses them as typed, in its words; a data file could still hold them.
    {[](const InputCheckValues& v) { return chlorideChecked(v) && v.gcl <= 0; },
     "安全係数γclが不正です！"},
    {c0Fails<0>, "C0：側壁外面が不正です！"},
    {c0Fails<1>, "C0：側壁内面が不正です！"},
    {c0Fails<2>, "C0：底版下面が不正です！"},
    {c0Fails<3>, "C0：底版上面が不正です！"},
    {c0Fails<4>, "C0：フーチングが不正です！"},
    {c0Fails<5>, "C0：隔壁が不正です！"},
    // The internal water level after completion is also the top of the
    // filling, which the walls hold, and the underside of the lid. Above
    // the caisson top the filling would stand higher than its walls (the
    // side-wall loads taken over a height beyond the wall, the lid drawn
    // above the caisson); below the slab's upper face there is no filling,
    // and at or below the slab's mid-plane the side-wall loads have no
    // height to act over: the calculation stopped there after the input list
    // and the design conditions were written.
    {[](const InputCheckValues& v) { return v.internalWater > v.top; },
     "完成後の内部水位がｹｰｿﾝ上端を超えています！"},
    {[](const InputCheckValues& v) { return v.internalWater < slabTop(v); },
     "完成後の内部水位が底版の上面（ｹｰｿﾝ下端＋底版厚）より低くなっています！"},
    // The crown carried by the caisson stands above its bottom.
    {[](const InputCheckValues& v) { return decimal12(v.crown - v.bottom) < 0.01; },
     "天端高≦ｹｰｿﾝ下端です。天端高＞ｹｰｿﾝ下端にしてください！"},
    {[](const InputCheckValues& v) { return thickerThanRooms(v, v.wall[0]); },
     "前壁厚(m)が室の寸法を超えています！"},
    {[](const InputCheckValues& v) { return thickerThanRooms(v, v.wall[1]); },
     "後壁厚(m)が室の寸法を超えています！"},
    {[](const InputCheckValues& v) { return thickerThanRooms(v, v.wall[2]); },
     "側壁厚(m)が室の寸法を超えています！"},
    {[](const InputCheckValues& v) { return hasPartitions(v) && thickerThanRooms(v, v.partition); },
     "隔壁厚(m)が室の寸法を超えています！"},
    {fillAboveTheTop,
     "ふた・中詰砂・ﾊﾞﾗｽﾄ材１・ﾊﾞﾗｽﾄ材２の厚さの合計が底版上面からｹｰｿﾝ上端までの高さを"
     "超えています！"},
    {footingAboveTheTop, "フーチングの先端高・付根高がケーソンの高さを超えています！"},
};

}  // namespace

std::optional<FailedCheck> firstFailedCheck(const InputCheckValues& v) {
    static_assert(std::size(kChecks) + 1 == kNegativeQuantityCheck);
    if (v.beyondBound) return FailedCheck{kBeyondMagnitudeCheck, *v.beyondBound};
    int number = 0;
    for (const Check& check : kChecks) {
        ++number;
        if (check.fails(v)) return FailedCheck{number, check.why ? check.why(v) : check.message};
    }
    if (v.negativeQuantity) return FailedCheck{kNegativeQuantityCheck, *v.negativeQuantity};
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
    v.crackK2Entered =
        (d.EnkabutsuKentouSw == EnkabutsuKbn::Ari || d.Kijun2007Sw == KijunKbn::H19) &&
        d.K2NyuuryokuSw == K2Kbn::Nyuuryoku;
    v.crackK2 = d.K2Ti;
    v.chlorideCheck = d.EnkabutsuKentouSw == EnkabutsuKbn::Ari;
    v.gcl = d.Enka.Gcl;
    for (int k = 0; k < 6; ++k) v.c0[k] = d.Enka.C0(k);
    auto outside = firstNumbersOutsideTheirRanges(d);
    v.beyondBound = std::move(outside.beyondMagnitude);
    v.negativeQuantity = std::move(outside.negative);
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

// The factor as the page shows it, read back. The page shows a factor in its
// mask when the mask holds it (1e-12 shows "0.0"), and otherwise with every
// decimal (0.04 shows "0.04" where the mask is "0.0").
bool shownPositive(double factor, const char* mask) {
    const double shown = Val(Format(factor, mask));
    const bool inMask = std::fabs(shown - factor) <= 1e-9 * std::max(1.0, std::fabs(factor));
    return (inMask ? shown : factor) > 0;
}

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

std::optional<std::string> firstNonPositiveFactorTable(
    const std::function<bool(SafetyFactorTable)>& holdsNonPositive) {
    static constexpr std::pair<SafetyFactorTable, const char*> kTables[] = {
        {SafetyFactorTable::QuayWallLoads, "荷重係数(γｆ)－係船岸（係数１）"},
        {SafetyFactorTable::BreakwaterLoads, "荷重係数(γｆ)－防波堤（係数２）"},
        {SafetyFactorTable::Boxes, "構造物係数・部材係数・材料係数（係数３）"},
    };
    for (const auto& [table, where] : kTables)
        if (holdsNonPositive(table))
            return std::string("安全係数の") + where + "に０以下の値があります。\r" +
                   "０以下の値は無効です！";
    return std::nullopt;
}

std::optional<std::string> firstNonPositiveSafetyFactor(const DesignData& d) {
    return firstNonPositiveFactorTable([&d](SafetyFactorTable table) {
        switch (table) {
            case SafetyFactorTable::QuayWallLoads:
                return std::ranges::any_of(kQuayWallLoadFactors, [&](auto field) {
                    return !shownPositive(d.AnzenKeisuuK.*field, "0.0");
                });
            case SafetyFactorTable::BreakwaterLoads:
                return std::ranges::any_of(kBreakwaterLoadFactors, [&](auto field) {
                    return !shownPositive(d.AnzenKeisuuB.*field, "0.0");
                });
            case SafetyFactorTable::Boxes:
                for (int k = 0; k < kMemberFactorCount; ++k)
                    if (!shownPositive(memberFactorField(d, k), "0.00")) return true;
        }
        return false;
    });
}

}  // namespace zuv::data
