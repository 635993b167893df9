// The plausibility checks before a calculation: each check with a failing
// input and its message, in their order; and the values a run without a
// window judges, taken from the data model.
#include "data/input_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "data/calc_prep.h"
#include "support/sample_data.h"
#include "support/temp_dir.h"

namespace zuv::data {

namespace {

// A caisson that passes every check: 10 m high, three rooms of 4 m each way,
// walls 0.4/0.4/0.5 m, slab 0.6 m, a footing on both sides 0.5 m at the tip
// and 1.0 m at the root, covers 10 cm, the internal water level at 8.0 m,
// sensible material values.
InputCheckValues passing() {
    InputCheckValues v;
    v.top = 10.0;
    v.bottom = 0.0;
    v.crown = 12.0;
    v.endRoom[0] = v.endRoom[1] = 4.0;
    v.midRoom[0] = v.midRoom[1] = 4.0;
    v.rooms[0] = v.rooms[1] = 3;
    v.haunch = 0.3;
    v.wall[0] = 0.4;
    v.wall[1] = 0.4;
    v.wall[2] = 0.5;
    v.partition = 0.25;
    v.slab = 0.6;
    v.footingWidth = 2.0;
    v.footingTip = 0.5;
    v.footingRoot = 1.0;
    v.footingKind = 1;
    v.ballast = 0.5;
    v.sand = 8.0;
    v.lid = 0.3;
    for (double& c : v.coverCm) c = 10.0;
    v.upperBar = 5;
    v.lowerBar = 2;
    v.clim = 1.2;
    v.nensuu = 50;
    v.dk = 0.5;
    v.d0 = 200;
    v.yield = 345;
    v.tensile = 490;
    v.concrete = 24;
    v.crackLower = 0.005;
    v.crackUpper = 0.005;
    v.es = 200;
    v.ec = 25;
    // Unit weights (kN/m3): concrete, lid, sand in air and under water, sea
    // water, ballast 1 floating / finished, mat, ballast 2 floating / finished.
    const double weights[10] = {24.5, 23.0, 18.0, 10.0, 10.1, 10.0, 10.0, 20.0, 0, 0};
    for (int k = 0; k < 10; ++k) v.unitWeight[k] = weights[k];
    v.fillAtRest = 0.6;
    v.allowable[0] = 180, v.allowable[1] = 9, v.allowable[2] = 0.45;
    v.sigmaSl = 120;
    v.footingHaunch = 0.2;
    v.k2[0] = v.k2[1] = 1.0;
    v.internalWater = 8.0;
    return v;
}

struct Case {
    const char* what;  // the input and why it fails (or passes)
    std::function<void(InputCheckValues&)> change;
    int number;  // 0 = passes
    const char* message;
};

const Case kCases[] = {
    {"top 0.01 over bottom 0: 0.01 - 0 < 0.01 is false (slab 0.01, no slab covers)",
     [](auto& v) {
         v.top = v.internalWater = 0.01, v.bottom = 0, v.slab = 0.01;
         v.coverCm[2] = v.coverCm[3] = 0;
         v.lid = v.sand = v.ballast = 0, v.footingKind = 0;  // none in a caisson 0.01 m high
     },
     0, ""},
    {"top 0.009 over bottom 0", [](auto& v) { v.top = 0.009, v.bottom = 0; }, 1,
     "ケーソン天端≦下端です。天端＞下端にしてください！"},
    {"bottom above the top", [](auto& v) { v.bottom = 12; }, 1,
     "ケーソン天端≦下端です。天端＞下端にしてください！"},
    {"end room across empty", [](auto& v) { v.endRoom[1] = 0; }, 2,
     "端室の寸法を入力してください！"},
    {"three rooms along, central width 0", [](auto& v) { v.midRoom[0] = 0; }, 3,
     "法線平行方向中央室の寸法を入力してください！"},
    {"two rooms along: no central room, its width may be 0",
     [](auto& v) { v.rooms[0] = 2, v.midRoom[0] = 0; }, 0, ""},
    {"three rooms across, central width 0.005", [](auto& v) { v.midRoom[1] = 0.005; }, 4,
     "法線直角方向中央室の寸法を入力してください！"},
    {"haunch -0.1", [](auto& v) { v.haunch = -0.1; }, 5, "ハンチ厚を入力してください！"},
    {"haunch 0 passes", [](auto& v) { v.haunch = 0; }, 0, ""},
    {"haunch equal to the end room along", [](auto& v) { v.haunch = 4.0; }, 6,
     "ハンチ厚が大きすぎます！"},
    // The central rooms are as narrow as a haunch of 3.0 m in the corners of
    // 3.0 m rooms; the end rooms of 4.0 m alone would pass.
    {"haunch equal to the central room across, three rooms across",
     [](auto& v) { v.midRoom[1] = 3.0, v.haunch = 3.0; }, 6, "ハンチ厚が大きすぎます！"},
    {"haunch above the central room along, three rooms along",
     [](auto& v) { v.midRoom[0] = 2.5, v.haunch = 3.0; }, 6, "ハンチ厚が大きすぎます！"},
    {"two rooms each way: no central room, a haunch of 3.0 in end rooms of 4.0 passes",
     [](auto& v) {
         v.rooms[0] = v.rooms[1] = 2, v.midRoom[0] = v.midRoom[1] = 1.0, v.haunch = 3.0;
     },
     0, ""},
    {"front wall 0", [](auto& v) { v.wall[0] = 0; }, 7, "前壁厚を入力してください！"},
    {"back wall -0.4", [](auto& v) { v.wall[1] = -0.4; }, 8, "後壁厚を入力してください！"},
    {"side wall 0", [](auto& v) { v.wall[2] = 0; }, 9, "側壁厚を入力してください！"},
    {"one room each way: partition 0 passes",
     [](auto& v) { v.rooms[0] = v.rooms[1] = 1, v.partition = 0; }, 0, ""},
    {"two rooms across: partition 0",
     [](auto& v) { v.rooms[0] = 1, v.rooms[1] = 2, v.partition = 0; }, 10,
     "隔壁厚を入力してください！"},
    {"slab 0", [](auto& v) { v.slab = 0; }, 11, "底版厚を入力してください！"},
    {"slab 20 in a caisson 20 high, without lid, filling or ballast, passes",
     [](auto& v) {
         v.top = v.internalWater = 20, v.bottom = 0, v.slab = 20;
         v.coverCm[2] = v.coverCm[3] = 10;
         v.lid = v.sand = v.ballast = 0;
     },
     0, ""},
    // A slab thicker than the caisson is high is told so, not as a slab
    // missing.
    {"slab 20.5 in a caisson 20 high", [](auto& v) { v.top = 20, v.bottom = 0, v.slab = 20.5; }, 11,
     "底版厚がケーソンの高さ（ｹｰｿﾝ上端－ｹｰｿﾝ下端）を超えています！"},
    {"slab 40 in a caisson 10 high", [](auto& v) { v.slab = 40; }, 11,
     "底版厚がケーソンの高さ（ｹｰｿﾝ上端－ｹｰｿﾝ下端）を超えています！"},
    {"slab -0.1", [](auto& v) { v.slab = -0.1; }, 11, "底版厚を入力してください！"},
    // 45 cm = 0.45 m exceeds the front wall's 0.40 m, the thinnest wall,
    // though the side wall itself is 0.50 m.
    {"outer cover 45 cm, side wall 0.5, front wall 0.4",
     [](auto& v) { v.wall[0] = 0.4, v.wall[2] = 0.5, v.coverCm[0] = 45; }, 12,
     "かぶり側壁外側が不正です！"},
    // 40 cm x 0.01 = 0.4 exactly in double (0.01 x 40 rounds to 0.4).
    {"outer cover 40 cm equal to the thinnest wall 0.4 passes", [](auto& v) { v.coverCm[0] = 40; },
     0, ""},
    {"inner cover -1 cm", [](auto& v) { v.coverCm[1] = -1; }, 13, "かぶり側壁内側が不正です！"},
    {"slab lower cover 61 cm in a 0.6 m slab", [](auto& v) { v.coverCm[2] = 61; }, 14,
     "かぶり底版下側が不正です！"},
    {"slab upper cover -0.5 cm", [](auto& v) { v.coverCm[3] = -0.5; }, 15,
     "かぶり底版上側が不正です！"},
    {"footing lower cover 101 cm, root 1.0 m", [](auto& v) { v.coverCm[4] = 101; }, 16,
     "がぶりフーチング下側が不正です！"},
    {"footing upper cover -1 cm", [](auto& v) { v.coverCm[5] = -1; }, 17,
     "がぶりフーチング上側が不正です！"},
    {"no footing: its covers and dimensions are not judged",
     [](auto& v) {
         v.footingKind = 0, v.coverCm[4] = -5, v.coverCm[5] = 500, v.footingTip = -1,
         v.footingRoot = 0, v.footingWidth = 0;
     },
     0, ""},
    {"filling sand -0.1", [](auto& v) { v.sand = -0.1; }, 18, "中詰砂厚が不正です！"},
    {"lid -0.1", [](auto& v) { v.lid = -0.1; }, 19, "ふた厚が不正です！"},
    {"ballast -0.1", [](auto& v) { v.ballast = -0.1; }, 20, "バラスト厚が不正です！"},
    {"footing tip -0.1 (seaward only)", [](auto& v) { v.footingKind = 2, v.footingTip = -0.1; }, 21,
     "フーチング寸法が不正です！"},
    {"footing root 0.005 (landward only), covers 0",
     [](auto& v) { v.footingKind = 3, v.footingRoot = 0.005, v.coverCm[4] = v.coverCm[5] = 0; }, 21,
     "フーチング寸法が不正です！"},
    {"footing tip 0 passes", [](auto& v) { v.footingTip = 0; }, 0, ""},
    // A footing kind with no width: no section to design.
    {"footing width 0 (both sides)", [](auto& v) { v.footingWidth = 0; }, 21,
     "フーチング寸法が不正です！"},
    {"footing width 0.009 (seaward only)",
     [](auto& v) { v.footingKind = 2, v.footingWidth = 0.009; }, 21, "フーチング寸法が不正です！"},
    {"footing width 0.01 (landward only) passes",
     [](auto& v) { v.footingKind = 3, v.footingWidth = 0.01; }, 0, ""},
    {"upper bar limit below the lower", [](auto& v) { v.upperBar = 1, v.lowerBar = 2; }, 22,
     "鉄筋下限が鉄筋上限を超えています！"},
    {"both bar limits on one entry pass", [](auto& v) { v.upperBar = v.lowerBar = 3; }, 0, ""},
    {"Clim 0.000009", [](auto& v) { v.clim = 0.000009; }, 23,
     "鋼材腐食発生限界濃度Climが不正です！"},
    {"chloride settings of exactly 0.00001 pass",
     [](auto& v) { v.clim = v.nensuu = v.dk = v.d0 = 0.00001; }, 0, ""},
    {"service life 0", [](auto& v) { v.nensuu = 0; }, 24, "設計耐用年数Tが不正です！"},
    {"Dk 0", [](auto& v) { v.dk = 0; }, 25,
     "コンクリートの塩化物イオンに対する拡散係数の特性値Dkが不正です！"},
    {"D0 -1", [](auto& v) { v.d0 = -1; }, 26,
     "コンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数D0が不正です！"},
    {"f'yk exactly 0.00001", [](auto& v) { v.yield = 0.00001; }, 27,
     "鉄筋の引張降伏強度f'ykが不正です！"},
    {"fuk 0", [](auto& v) { v.tensile = 0; }, 28, "鉄筋の引張強度 fukが不正です！"},
    {"f'ck 0", [](auto& v) { v.concrete = 0; }, 29, "ｺﾝｸﾘｰﾄの圧縮降伏強度 f'ckが不正です！"},
    {"Wlim coefficient of the lower bars 0", [](auto& v) { v.crackLower = 0; }, 30,
     "下(外)筋の許容ひび割れ幅Wlimの係数が不正です！"},
    {"Wlim coefficient of the upper bars 0", [](auto& v) { v.crackUpper = 0; }, 31,
     "上(内)筋の許容ひび割れ幅Wlimの係数が不正です！"},
    {"Es 0", [](auto& v) { v.es = 0; }, 32, "鉄筋のヤング係数Esが不正です！"},
    {"Ec 0.00001", [](auto& v) { v.ec = 0.00001; }, 33, "コンクリートのヤング係数Ecが不正です！"},
    // Unit weights: a negative weight would lift what it should press down;
    // concrete and sea water are in every caisson and weigh something, the
    // other materials may be absent and weigh 0.
    {"concrete weight 0", [](auto& v) { v.unitWeight[0] = 0; }, 34,
     "単位体積重量（鉄筋コンクリート）が不正です！"},
    {"lid weight 0 passes (no lid)", [](auto& v) { v.unitWeight[1] = 0; }, 0, ""},
    {"lid weight -23", [](auto& v) { v.unitWeight[1] = -23; }, 35,
     "単位体積重量（ふた）が不正です！"},
    {"sand weight in air -19.8", [](auto& v) { v.unitWeight[2] = -19.8; }, 36,
     "単位体積重量（中詰砂（空中））が不正です！"},
    {"sand weight under water -0.01", [](auto& v) { v.unitWeight[3] = -0.01; }, 37,
     "単位体積重量（中詰砂（水中））が不正です！"},
    {"sea water weight 0", [](auto& v) { v.unitWeight[4] = 0; }, 38,
     "単位体積重量（海水）が不正です！"},
    {"ballast 1 floating -10", [](auto& v) { v.unitWeight[5] = -10; }, 39,
     "単位体積重量（ﾊﾞﾗｽﾄ材１(浮遊時)）が不正です！"},
    {"ballast 1 finished -10", [](auto& v) { v.unitWeight[6] = -10; }, 40,
     "単位体積重量（ﾊﾞﾗｽﾄ材１(完成後)）が不正です！"},
    {"mat -20", [](auto& v) { v.unitWeight[7] = -20; }, 41,
     "単位体積重量（摩擦増大マット）が不正です！"},
    {"ballast 2 floating -1", [](auto& v) { v.unitWeight[8] = -1; }, 42,
     "単位体積重量（ﾊﾞﾗｽﾄ材２(浮遊時)）が不正です！"},
    {"ballast 2 finished -1", [](auto& v) { v.unitWeight[9] = -1; }, 43,
     "単位体積重量（ﾊﾞﾗｽﾄ材２(完成後)）が不正です！"},
    {"K0 of the filling 0 passes", [](auto& v) { v.fillAtRest = 0; }, 0, ""},
    {"K0 of the filling -0.6", [](auto& v) { v.fillAtRest = -0.6; }, 44,
     "中詰静止土圧係数が不正です！"},
    {"σsa 0", [](auto& v) { v.allowable[0] = 0; }, 45, "許容応力度 鉄筋(σsa)が不正です！"},
    {"σca -9", [](auto& v) { v.allowable[1] = -9; }, 46, "許容応力度 ｺﾝｸﾘｰﾄ(σca)が不正です！"},
    {"τa 0", [](auto& v) { v.allowable[2] = 0; }, 47, "許容応力度 せん断(τa)が不正です！"},
    {"limit state: the allowable stresses are not judged",
     [](auto& v) { v.limitState = true, v.allowable[0] = v.allowable[1] = v.allowable[2] = -1; }, 0,
     ""},
    {"allowable stress: σsl is not judged", [](auto& v) { v.sigmaSl = -120; }, 0, ""},
    {"limit state: σsl 0", [](auto& v) { v.limitState = true, v.sigmaSl = 0; }, 48,
     "使用限界－鉄筋応力度の増加量の制限値σslが不正です！"},
    {"ballast 2 thickness -0.5", [](auto& v) { v.ballast2 = -0.5; }, 49,
     "バラスト材２厚が不正です！"},
    {"ballast 2 and mat thickness 0 pass (none)", [](auto& v) { v.ballast2 = v.mat = 0; }, 0, ""},
    {"mat thickness -0.05", [](auto& v) { v.mat = -0.05; }, 50, "摩擦増大マット厚が不正です！"},
    // The footing's haunch: none (0) is a footing without one; a negative
    // one is no dimension.
    {"footing haunch -0.001", [](auto& v) { v.footingHaunch = -0.001; }, 21,
     "フーチング寸法が不正です！"},
    {"footing haunch 0 passes", [](auto& v) { v.footingHaunch = 0; }, 0, ""},
    {"no footing: its haunch is not judged",
     [](auto& v) { v.footingKind = 0, v.footingHaunch = -0.3; }, 0, ""},
    // The draught against the height 10.0 − 0.0: as deep as the caisson is
    // high passes (the water at its top); 1 mm deeper cannot float.
    {"draught 10.0, the height", [](auto& v) { v.draught = 10.0; }, 0, ""},
    {"draught 10.001", [](auto& v) { v.draught = 10.001; }, 51,
     "喫水がケーソンの高さ（ｹｰｿﾝ上端－ｹｰｿﾝ下端）を超えています！"},
    {"draught 0.7 in a caisson from −15.0 to −14.3 (0.6999999999999993 in binary)",
     [](auto& v) {
         v.top = v.internalWater = -14.3, v.bottom = -15.0, v.slab = 0.4, v.draught = 0.7;
         v.lid = v.sand = v.ballast = 0, v.footingKind = 0;  // none in a caisson 0.7 m high
     },
     0, ""},
    {"draught 0.701 in a caisson from −15.0 to −14.3",
     [](auto& v) {
         v.top = v.internalWater = -14.3, v.bottom = -15.0, v.slab = 0.4, v.draught = 0.701;
     },
     51, "喫水がケーソンの高さ（ｹｰｿﾝ上端－ｹｰｿﾝ下端）を超えています！"},
    // A yield strength above the tensile strength (limit-state method, the
    // method that reads both).
    {"limit state: f'yk 490 = fuk 490 passes",
     [](auto& v) { v.limitState = true, v.yield = 490, v.tensile = 490; }, 0, ""},
    {"limit state: f'yk 1E+6 over fuk 490", [](auto& v) { v.limitState = true, v.yield = 1e6; }, 52,
     "鉄筋の引張降伏強度 f'ykが鉄筋の引張強度 fukを超えています！"},
    {"limit state: f'yk 490.1 over fuk 490",
     [](auto& v) { v.limitState = true, v.yield = 490.1, v.tensile = 490; }, 52,
     "鉄筋の引張降伏強度 f'ykが鉄筋の引張強度 fukを超えています！"},
    {"allowable stress: f'yk over fuk is not judged", [](auto& v) { v.yield = 1e6; }, 0, ""},
    // k2 of the footings (limit-state method, a footing present): 0.5 to 1.0
    // as the box names it, below 0.5 only more stirrups; 0 or less and above
    // 1 are refused.
    {"limit state: k2 0.5 and 1.0 pass",
     [](auto& v) { v.limitState = true, v.k2[0] = 0.5, v.k2[1] = 1.0; }, 0, ""},
    {"limit state: k2 0.3 passes (more stirrups)",
     [](auto& v) { v.limitState = true, v.k2[0] = v.k2[1] = 0.3; }, 0, ""},
    {"limit state: seaward k2 0", [](auto& v) { v.limitState = true, v.k2[0] = 0; }, 53,
     "港外側(海側)フーチングのk2が不正です！"},
    {"limit state: seaward k2 1.1", [](auto& v) { v.limitState = true, v.k2[0] = 1.1; }, 53,
     "港外側(海側)フーチングのk2が不正です！"},
    {"limit state: landward k2 -0.5", [](auto& v) { v.limitState = true, v.k2[1] = -0.5; }, 54,
     "港内側(陸側)フーチングのk2が不正です！"},
    {"limit state: landward k2 50", [](auto& v) { v.limitState = true, v.k2[1] = 50; }, 54,
     "港内側(陸側)フーチングのk2が不正です！"},
    {"limit state without a footing: k2 is not judged",
     [](auto& v) { v.limitState = true, v.footingKind = 0, v.k2[0] = v.k2[1] = 0; }, 0, ""},
    {"allowable stress: k2 is not judged", [](auto& v) { v.k2[0] = v.k2[1] = 0; }, 0, ""},
    // Design wave heights: 0 is a wall without waves; the boxes the page
    // shows are judged (serviceability under the limit states, the fourth
    // wall of a head caisson).
    {"wave heights 0 pass", [](auto& v) { v.waveHeight[0][1] = v.waveHeight[1][1] = 0; }, 0, ""},
    {"ultimate wave height of wall 2 -0.5", [](auto& v) { v.waveHeight[0][2] = -0.5; }, 55,
     "設計波高HD(H1/3 or Hmax)が不正です！"},
    {"limit state: serviceability wave height of wall 0 -5.4",
     [](auto& v) { v.limitState = true, v.waveHeight[1][0] = -5.4; }, 55,
     "設計波高HD(H1/3 or Hmax)が不正です！"},
    {"allowable stress: the serviceability wave heights are not judged",
     [](auto& v) { v.waveHeight[1][0] = -5.4; }, 0, ""},
    {"head caisson: wave height of the fourth wall -8.1",
     [](auto& v) { v.headCaisson = true, v.waveHeight[0][3] = -8.1; }, 55,
     "設計波高HD(H1/3 or Hmax)が不正です！"},
    {"standard caisson: the fourth wall is not judged", [](auto& v) { v.waveHeight[0][3] = -8.1; },
     0, ""},
    // The entered K2 of the crack width, where the crack width takes it.
    {"limit state: entered K2 0.9 passes",
     [](auto& v) { v.limitState = v.crackK2Entered = true, v.crackK2 = 0.9; }, 0, ""},
    {"limit state: entered K2 0",
     [](auto& v) { v.limitState = v.crackK2Entered = true, v.crackK2 = 0; }, 56,
     "ひび割れ幅の算定式中のK2（入力値）が不正です！"},
    {"limit state: K2 by its formula, the entered -0.9 is not judged",
     [](auto& v) { v.limitState = true, v.crackK2 = -0.9; }, 0, ""},
    {"allowable stress: the entered K2 is not judged",
     [](auto& v) { v.crackK2Entered = true, v.crackK2 = -0.9; }, 0, ""},
    // γcl and the surface concentrations C0 of the chloride-ion check
    // (limit-state method, check on); a C0 of 0 is a face not verified.
    {"chloride check: γcl 1.3 and C0 0 pass",
     [](auto& v) { v.limitState = v.chlorideCheck = true, v.gcl = 1.3, v.c0[2] = 0; }, 0, ""},
    {"chloride check: γcl 0", [](auto& v) { v.limitState = v.chlorideCheck = true, v.gcl = 0; }, 57,
     "安全係数γclが不正です！"},
    {"chloride check: C0 of the side wall's outer face -13",
     [](auto& v) { v.limitState = v.chlorideCheck = true, v.gcl = 1.3, v.c0[0] = -13; }, 58,
     "C0：側壁外面が不正です！"},
    {"chloride check: C0 of the partition -0.01",
     [](auto& v) { v.limitState = v.chlorideCheck = true, v.gcl = 1.3, v.c0[5] = -0.01; }, 63,
     "C0：隔壁が不正です！"},
    {"chloride check off: γcl and C0 are not judged",
     [](auto& v) { v.limitState = true, v.gcl = -1, v.c0[0] = -13; }, 0, ""},
    {"allowable stress: γcl and C0 are not judged",
     [](auto& v) { v.chlorideCheck = true, v.gcl = -1, v.c0[0] = -13; }, 0, ""},
    // The internal water level after completion, the top of the filling:
    // within the caisson from the slab's upper face (0.0 + 0.6) to the top
    // (10.0); beyond either end refused.
    {"internal water level 10.0 at the top passes", [](auto& v) { v.internalWater = 10.0; }, 0, ""},
    {"internal water level 10.001 above the top", [](auto& v) { v.internalWater = 10.001; }, 64,
     "完成後の内部水位がｹｰｿﾝ上端を超えています！"},
    {"internal water level 0.6 on the slab's upper face passes",
     [](auto& v) { v.internalWater = 0.6; }, 0, ""},
    {"internal water level 0.599 within the slab", [](auto& v) { v.internalWater = 0.599; }, 65,
     "完成後の内部水位が底版の上面（ｹｰｿﾝ下端＋底版厚）より低くなっています！"},
    {"internal water level 0.3, the slab's mid-plane", [](auto& v) { v.internalWater = 0.3; }, 65,
     "完成後の内部水位が底版の上面（ｹｰｿﾝ下端＋底版厚）より低くなっています！"},
    {"internal water level -20.0 below the caisson", [](auto& v) { v.internalWater = -20.0; }, 65,
     "完成後の内部水位が底版の上面（ｹｰｿﾝ下端＋底版厚）より低くなっています！"},
    // −10.1 + 0.8 is −9.299999999999999 in binary: a level of −9.3 on the
    // slab's upper face is not below it.
    {"internal water level -9.3 on the upper face of a 0.8 m slab at -10.1",
     [](auto& v) { v.top = 1.5, v.bottom = -10.1, v.slab = 0.8, v.internalWater = -9.3; }, 0, ""},
    // What cannot be a caisson: a crown not above the bottom, a wall thicker
    // than the narrowest room (4 m here; a partition of 50 m stopped the
    // member design after 120 files), a fill higher than the walls, a
    // footing higher than the caisson. A level or length beyond any caisson
    // is its item's bound (item_bounds_test.cpp).
    {"crown 0.01 over the bottom passes", [](auto& v) { v.crown = 0.01; }, 0, ""},
    {"crown on the bottom", [](auto& v) { v.crown = 0.0; }, 66,
     "天端高≦ｹｰｿﾝ下端です。天端高＞ｹｰｿﾝ下端にしてください！"},
    {"crown below the bottom", [](auto& v) { v.crown = -20.0; }, 66,
     "天端高≦ｹｰｿﾝ下端です。天端高＞ｹｰｿﾝ下端にしてください！"},
    {"front wall 32767", [](auto& v) { v.wall[0] = 32767; }, 67,
     "前壁厚(m)が室の寸法を超えています！"},
    {"front wall 4.0 as wide as the rooms passes", [](auto& v) { v.wall[0] = 4.0; }, 0, ""},
    {"rear wall 4.001", [](auto& v) { v.wall[1] = 4.001; }, 68,
     "後壁厚(m)が室の寸法を超えています！"},
    {"side wall 3.5 beyond a central room of 3.0",
     [](auto& v) { v.wall[2] = 3.5, v.midRoom[1] = 3.0; }, 69,
     "側壁厚(m)が室の寸法を超えています！"},
    {"partition 50", [](auto& v) { v.partition = 50; }, 70, "隔壁厚(m)が室の寸法を超えています！"},
    // The lid, the filling and the ballasts stand one over the other on the
    // slab: 10 - 0.6 = 9.4 m above it, 0.3 + 8.0 + 0.5 = 8.8 m of them.
    {"lid, filling and ballasts up to the top pass", [](auto& v) { v.sand = 8.6; }, 0, ""},
    {"filling 1 mm above the top", [](auto& v) { v.sand = 8.601; }, 71,
     "ふた・中詰砂・ﾊﾞﾗｽﾄ材１・ﾊﾞﾗｽﾄ材２の厚さの合計が底版上面からｹｰｿﾝ上端までの高さを"
     "超えています！"},
    {"filling 1E+6 m in a caisson of 10 m", [](auto& v) { v.sand = 1e6; }, 71,
     "ふた・中詰砂・ﾊﾞﾗｽﾄ材１・ﾊﾞﾗｽﾄ材２の厚さの合計が底版上面からｹｰｿﾝ上端までの高さを"
     "超えています！"},
    {"second ballast 0.7 over the rest", [](auto& v) { v.ballast2 = 0.7; }, 71,
     "ふた・中詰砂・ﾊﾞﾗｽﾄ材１・ﾊﾞﾗｽﾄ材２の厚さの合計が底版上面からｹｰｿﾝ上端までの高さを"
     "超えています！"},
    {"footing root as high as the caisson passes", [](auto& v) { v.footingRoot = 10.0; }, 0, ""},
    {"footing tip above the caisson", [](auto& v) { v.footingTip = 10.5; }, 72,
     "フーチングの先端高・付根高がケーソンの高さを超えています！"},
    {"footing tip above the caisson without a footing passes",
     [](auto& v) { v.footingTip = 10.5, v.footingKind = 0; }, 0, ""},
    {"partition 50 of a caisson of one room each way is not used and passes",
     [](auto& v) { v.partition = 50, v.rooms[0] = v.rooms[1] = 1; }, 0, ""},
    {"several wrong: only the first in order (front wall before Ec)",
     [](auto& v) { v.ec = 0, v.wall[0] = 0, v.sand = -1; }, 7, "前壁厚を入力してください！"},
};

}  // namespace

TEST(InputChecks, EachCheckFailsWithItsMessageAndOnlyTheFirstIsReported) {
    EXPECT_FALSE(firstFailedCheck(passing()).has_value());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        InputCheckValues v = passing();
        c.change(v);
        const auto failed = firstFailedCheck(v);
        if (c.number == 0) {
            EXPECT_FALSE(failed.has_value()) << failed->number;
            continue;
        }
        ASSERT_TRUE(failed.has_value());
        EXPECT_EQ(failed->number, c.number);
        EXPECT_EQ(failed->message, c.message);
    }
}

// A cover equal to the thickness it is judged against passes, whether it
// comes as the window reads its box (cm as entered) or as the data model
// gives it (m times 100, as zuv-calc reads a data file), and a cover 1 mm
// thicker fails. The thicknesses are ones whose products with 0.01 and 100
// do not come back to them in binary (70 x 0.01 is 0.7000000000000001,
// 1.15 x 100 x 0.01 is 1.1499999999999999).
TEST(InputChecks, ACoverEqualToItsMemberPassesHoweverItIsRead) {
    for (const double t : {0.35, 0.7, 0.95, 1.15, 1.4}) {
        const double typedCm = std::round(t * 1000) / 10;  // the box: "70.0"
        for (const double cm : {typedCm, t * 100}) {
            SCOPED_TRACE(std::to_string(t) + " m, cover " + std::to_string(cm) + " cm");
            InputCheckValues v = passing();
            v.top = 20;
            v.wall[0] = v.wall[1] = v.wall[2] = t;
            v.slab = t;
            v.footingRoot = t;
            for (double& c : v.coverCm) c = cm;
            const auto failed = firstFailedCheck(v);
            EXPECT_FALSE(failed.has_value()) << failed->message;
            for (int k = 0; k < 6; ++k) {
                InputCheckValues over = v;
                over.coverCm[k] = typedCm + 0.1;
                const auto f = firstFailedCheck(over);
                ASSERT_TRUE(f.has_value()) << k;
                EXPECT_EQ(f->number, 12 + k);
            }
        }
    }
}

// The height top − bottom is judged as the decimal difference of the two
// levels entered to 0.001 m: a slab as thick as the caisson is high passes
// (the slab must not exceed the height), and so does a height of exactly
// 0.01 m; 0.001 m less fails. In binary −14.3 − (−15.0) = 0.6999999999999993
// and −14.99 − (−15.0) = 0.009999999999999787.
TEST(InputChecks, TheHeightIsTheDecimalDifferenceOfTheLevels) {
    struct Case {
        double top, bottom, slab;
        int number;  // 0: passes
    } cases[] = {
        {-14.3, -15.0, 0.7, 0},    {-16.2, -17.0, 0.8, 0},   {0.7, 0.0, 0.7, 0},
        {-14.301, -15.0, 0.7, 11}, {-14.99, -15.0, 0.01, 0}, {-14.991, -15.0, 0.005, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.top) + " over " + std::to_string(c.bottom));
        InputCheckValues v = passing();
        v.top = c.top;
        v.bottom = c.bottom;
        v.slab = c.slab;
        v.internalWater = c.top;  // the filling up to the top
        // No fill above a slab as high as the caisson, no footing beside it.
        v.lid = v.sand = v.ballast = 0.0, v.footingKind = 0;
        for (double& cm : v.coverCm) cm = 0.0;
        const auto failed = firstFailedCheck(v);
        if (c.number == 0) {
            EXPECT_FALSE(failed.has_value()) << failed->message;
        } else {
            ASSERT_TRUE(failed.has_value());
            EXPECT_EQ(failed->number, c.number);
        }
    }
}

TEST(InputChecks, TheDataModelGivesTheValuesOfItsControls) {
    zuv::test::TempDir tmp;
    auto d = zuv::test::openSample("breakwater.zuv", tmp.path());
    d->Hyoukou(HyoukouIchi::Joutan) = 12.5;
    d->Hyoukou(HyoukouIchi::Katan) = -3;
    d->Sunpou(SunpouIchi::KaburiUeTeiban) = 0.07;  // 7 cm
    d->FootingData(0).Haba(2) = 2.5;               // the entered width
    d->FootingData(0).SakiTaka(2) = 0.6;           // the entered tip height
    d->FootingData(0).NekoneTaka(2) = 1.4;         // the entered root height
    d->FootingData(0).KaburiUe = 0.12;
    d->TekkinJougen = 7;
    d->Fuk = 490;
    d->KihonJouken.TaniJuuryou(3) = -19.8;
    d->ChuuzumeSeishiDoatsuKeisuu = 0.55;
    d->KihonJouken.KyoyouOuryoku(3) = 0.39;
    d->SigmaSlGendo = 100;
    d->Sunpou(SunpouIchi::Ballast2) = 0.4;
    d->Sunpou(SunpouIchi::Mat) = 0.02;
    d->FootingData(0).Hanchi(2) = 0.15;  // the entered haunch
    d->Hyoukou(HyoukouIchi::Kissui) = 9.5;
    d->Hyoukou(HyoukouIchi::NaibuSuii) = -2.25;
    d->K2Footing(0) = 0.7;
    d->K2Footing(1) = 0.9;
    d->SekkeiHakou(1, 3) = 4.2;
    d->Teitou = TeitouKbn::Teitou;
    d->Kijun2007Sw = KijunKbn::H19;
    d->K2NyuuryokuSw = K2Kbn::Nyuuryoku;
    d->K2Ti = -0.9;
    d->EnkabutsuKentouSw = EnkabutsuKbn::Ari;
    d->Enka.Gcl = 1.1;
    d->Enka.C0(4) = 4.5;
    const InputCheckValues v = inputCheckValuesOf(*d);
    EXPECT_EQ(v.footingHaunch, 0.15);
    EXPECT_EQ(v.draught, 9.5);
    EXPECT_EQ(v.internalWater, -2.25);
    EXPECT_EQ(v.k2[0], 0.7);
    EXPECT_EQ(v.k2[1], 0.9);
    EXPECT_EQ(v.waveHeight[1][3], 4.2);
    EXPECT_EQ(v.waveHeight[0][0], d->SekkeiHakou(0, 0));
    EXPECT_TRUE(v.headCaisson);
    EXPECT_TRUE(v.crackK2Entered);
    EXPECT_EQ(v.crackK2, -0.9);
    EXPECT_TRUE(v.chlorideCheck);
    EXPECT_EQ(v.gcl, 1.1);
    EXPECT_EQ(v.c0[4], 4.5);
    EXPECT_EQ(v.unitWeight[2], -19.8);
    EXPECT_EQ(v.fillAtRest, 0.55);
    EXPECT_EQ(v.limitState, d->SekkeiHouhou == SekkeiHouhouKbn::Genkai);
    EXPECT_EQ(v.allowable[2], 0.39);
    EXPECT_EQ(v.sigmaSl, 100);
    EXPECT_EQ(v.ballast2, 0.4);
    EXPECT_EQ(v.mat, 0.02);
    EXPECT_EQ(v.top, 12.5);
    EXPECT_EQ(v.bottom, -3);
    EXPECT_DOUBLE_EQ(v.coverCm[3], 7);
    EXPECT_EQ(v.footingWidth, 2.5);
    EXPECT_EQ(v.footingTip, 0.6);
    EXPECT_EQ(v.footingRoot, 1.4);
    EXPECT_DOUBLE_EQ(v.coverCm[5], 12);
    EXPECT_EQ(v.upperBar, 7);
    EXPECT_EQ(v.tensile, 490);
    // Every bundled sample passes.
    for (const char* name :
         {"quay_wall.zuv", "breakwater.zuv", "breakwater_h11.zuv", "breakwater_head.zuv"}) {
        auto s = zuv::test::openSample(name, tmp.path());
        const auto failed = firstFailedCheck(inputCheckValuesOf(*s));
        EXPECT_FALSE(failed.has_value()) << name << ": " << failed->message;
    }
}

// The largest wave of the fatigue wave table is required where the fatigue
// check reads it: a limit-state breakwater with its fatigue loads from the
// table, in the standard direction and, of a head caisson, the head
// direction. A rank without a crest reaction width is no rank, whatever
// else it holds; the smaller waves are not required.
TEST(InputChecks, TheLargestFatigueWaveIsRequiredWhereTheFatigueCheckReadsIt) {
    struct Case {
        const char* name;
        const char* sample;
        std::function<void(DesignData&)> edit;
        const char* tab;  // "" passes
    };
    const auto noRanks = [](NamiHirouRec& rec) {
        for (int r = 1; r <= 15; ++r) DeleteWaveRank(rec, r);
    };
    const Case cases[] = {
        {"bundled breakwater", "breakwater.zuv", [](DesignData&) {}, ""},
        {"bundled head caisson", "breakwater_head.zuv", [](DesignData&) {}, ""},
        {"no rank", "breakwater.zuv", [&](DesignData& d) { noRanks(d.NamiHirou(0)); }, "最大波高"},
        // What a new caisson holds: cycles of the largest wave, nothing else.
        {"the table of a new caisson", "breakwater.zuv",
         [](DesignData& d) {
             d.NamiHirou(0) = {};
             d.NamiHirou(0).Ti(1, 0) = 1.0;
         },
         "最大波高"},
        {"largest wave with a crest reaction width too small to count", "breakwater.zuv",
         [](DesignData& d) { d.NamiHirou(0).Ti(1, NamiHirouTiIchi::HanryokuHaba) = 1e-8; },
         "最大波高"},
        {"largest wave alone", "breakwater.zuv",
         [](DesignData& d) {
             for (int r = 2; r <= 15; ++r) DeleteWaveRank(d.NamiHirou(0), r);
         },
         ""},
        {"head direction without ranks", "breakwater_head.zuv",
         [&](DesignData& d) { noRanks(d.NamiHirou(1)); }, "最大波高－堤頭側"},
        {"both directions without ranks: the standard one named", "breakwater_head.zuv",
         [&](DesignData& d) {
             noRanks(d.NamiHirou(0));
             noRanks(d.NamiHirou(1));
         },
         "最大波高"},
        {"head direction of a trunk caisson", "breakwater.zuv",
         [&](DesignData& d) { noRanks(d.NamiHirou(1)); }, ""},
        {"loads of the serviceability state", "breakwater.zuv",
         [&](DesignData& d) {
             noRanks(d.NamiHirou(0));
             d.HirouGairyokuSw = HirouGairyokuKbn::Siyou;
         },
         ""},
        {"allowable-stress method", "breakwater_h11.zuv",
         [&](DesignData& d) { noRanks(d.NamiHirou(0)); }, ""},
        {"quay wall", "quay_wall.zuv", [&](DesignData& d) { noRanks(d.NamiHirou(0)); }, ""},
    };
    zuv::test::TempDir tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = zuv::test::openSample(c.sample, tmp.path());
        c.edit(*d);
        const auto message = firstFatigueDirectionWithoutLargestWave(*d);
        if (!*c.tab) {
            EXPECT_EQ(message, std::nullopt) << *message;
            continue;
        }
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(message->rfind(
                      std::string("疲労限界の「") + c.tab + "」タブに波高ランクがありません", 0),
                  0u)
            << *message;
        EXPECT_EQ(message->substr(message->size() - 3), "！");
    }
}

// The safety factors of the limit-state method, judged as the safety-factor
// page shows them: load factors in the mask "0.0", the member, structure and
// material factors in "0.00", a value the mask does not hold with all its
// decimals. One factor changed per case, in a model that
// holds the factors of the samples.
TEST(InputChecks, ASafetyFactorOfZeroOrLessAsShownIsRefusedNamingItsTable) {
    zuv::test::TempDir tmp;
    const auto sample = zuv::test::openSample("quay_wall.zuv", tmp.path());
    ASSERT_EQ(firstNonPositiveSafetyFactor(*sample), std::nullopt);
    const std::string quay = "荷重係数(γｆ)－係船岸（係数１）";
    const std::string breakwater = "荷重係数(γｆ)－防波堤（係数２）";
    const std::string boxes = "構造物係数・部材係数・材料係数（係数３）";
    const auto firstB = breakwaterLoadFactorFields().front();
    const auto lastB = breakwaterLoadFactorFields().back();
    const auto firstK = quayWallLoadFactorFields().front();
    const auto lastK = quayWallLoadFactorFields().back();
    struct Case {
        const char* what;
        std::function<void(DesignData&)> change;
        std::string table;  // "" passes
    } cases[] = {
        {"a quay-wall load factor of 0", [&](DesignData& d) { d.AnzenKeisuuK.*firstK = 0; }, quay},
        {"the last quay-wall load factor negative",
         [&](DesignData& d) { d.AnzenKeisuuK.*lastK = -1.2; }, quay},
        {"a breakwater load factor of 1e-12, shown 0.0",
         [&](DesignData& d) { d.AnzenKeisuuB.*firstB = 1e-12; }, breakwater},
        {"a breakwater load factor of 0.04, shown with its decimals",
         [&](DesignData& d) { d.AnzenKeisuuB.*firstB = 0.04; }, ""},
        {"the last breakwater load factor of 0", [&](DesignData& d) { d.AnzenKeisuuB.*lastB = 0; },
         breakwater},
        {"a material factor of -1e-12, shown 0.00",
         [](DesignData& d) { d.ZairyouKeisuu.Gs = -1e-12; }, boxes},
        {"a material factor of 0.004, shown with its decimals",
         [](DesignData& d) { d.ZairyouKeisuu.Gs = 0.004; }, ""},
        {"the last member factor of 0", [](DesignData& d) { d.BuzaiKeisuu.SendanHokyouJishin = 0; },
         boxes},
        {"the quay-wall table is told before the breakwater table and the boxes",
         [&](DesignData& d) {
             d.BuzaiKeisuu.Mage = 0;
             d.AnzenKeisuuB.*firstB = 0;
             d.AnzenKeisuuK.*lastK = 0;
         },
         quay},
    };
    for (const Case& c : cases) {
        auto d = makeDesignData();
        *d = *sample;
        c.change(*d);
        const auto message = firstNonPositiveSafetyFactor(*d);
        if (c.table.empty()) {
            EXPECT_EQ(message, std::nullopt) << c.what;
        } else {
            EXPECT_EQ(message,
                      "安全係数の" + c.table + "に０以下の値があります。\r０以下の値は無効です！")
                << c.what;
        }
    }
    // The boxes bind eighteen distinct factors.
    std::set<const double*> boxFields;
    for (int k = 0; k < kMemberFactorCount; ++k) boxFields.insert(&memberFactorField(*sample, k));
    EXPECT_EQ(boxFields.size(), 18u);
}

}  // namespace zuv::data
