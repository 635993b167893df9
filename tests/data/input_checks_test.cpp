// The plausibility checks before a calculation: each check with a failing
// input and its message, in their order; and the values a run without a
// window judges, taken from the data model.
#include "data/input_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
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

const char* const kHaunch =
    "堤体寸法（2）のﾊﾝﾁ長さ(m)が大きすぎます（端室(m) 法線平行方向・端室(m) "
    "法線直角方向、室数3以上の方向では中央室(m) 法線平行方向・中央室(m) 法線直角方向より小さく）！";
const char* const kFootingWidth = "堤体寸法（1）のフーチング 幅(m)が小さすぎます（0.01～100m）！";
#define K2_OF(side) \
    "限界の使用限界－変動荷重の頻度の影響を考慮するための係数k2 " side "フーチングのk2"
const char* const kSeawardK2Small = K2_OF("港外側(海側)") "が小さすぎます（0より大きく1以下）！";
const char* const kSeawardK2Large = K2_OF("港外側(海側)") "が大きすぎます（0より大きく1以下）！";
const char* const kLandwardK2Small = K2_OF("港内側(陸側)") "が小さすぎます（0より大きく1以下）！";
const char* const kLandwardK2Large = K2_OF("港内側(陸側)") "が大きすぎます（0より大きく1以下）！";
#undef K2_OF
const char* const kBelowTheSlab =
    "設計条件(1)の完成後の内部水位(m)が底版の上面（堤体寸法（1）のｹｰｿﾝ下端＋厚さ(m) 底版）より"
    "低くなっています！";
const char* const kFill =
    "堤体寸法（1）の厚さ(m) "
    "ふた・中詰砂・ﾊﾞﾗｽﾄ材１・ﾊﾞﾗｽﾄ材２の合計が底版上面からｹｰｿﾝ上端までの高さを"
    "超えています！";

const Case kCases[] = {
    {"top 0.01 over bottom 0: 0.01 - 0 < 0.01 is false (slab 0.01, slab covers of 1 cm)",
     [](auto& v) {
         v.top = v.internalWater = 0.01, v.bottom = 0, v.slab = 0.01;
         v.coverCm[2] = v.coverCm[3] = 1;
         v.lid = v.sand = v.ballast = 0, v.footingKind = 0;  // none in a caisson 0.01 m high
     },
     0, ""},
    {"top 0.009 over bottom 0", [](auto& v) { v.top = 0.009, v.bottom = 0; }, 1,
     "堤体寸法（1）のｹｰｿﾝ上端≦ｹｰｿﾝ下端です（差が0.01m未満）。ｹｰｿﾝ上端＞ｹｰｿﾝ下端にしてください！"},
    {"bottom above the top", [](auto& v) { v.bottom = 12; }, 1,
     "堤体寸法（1）のｹｰｿﾝ上端≦ｹｰｿﾝ下端です（差が0.01m未満）。ｹｰｿﾝ上端＞ｹｰｿﾝ下端にしてください！"},
    {"end room across empty", [](auto& v) { v.endRoom[1] = 0; }, 2,
     "堤体寸法（2）の端室(m) 法線直角方向が小さすぎます（0.01～100m）！"},
    {"three rooms along, central width 0", [](auto& v) { v.midRoom[0] = 0; }, 3,
     "堤体寸法（2）の中央室(m) 法線平行方向が小さすぎます（0.01～100m）！"},
    {"two rooms along: no central room, its width may be 0",
     [](auto& v) { v.rooms[0] = 2, v.midRoom[0] = 0; }, 0, ""},
    {"three rooms across, central width 0.005", [](auto& v) { v.midRoom[1] = 0.005; }, 4,
     "堤体寸法（2）の中央室(m) 法線直角方向が小さすぎます（0.01～100m）！"},
    {"haunch -0.1", [](auto& v) { v.haunch = -0.1; }, 5,
     "堤体寸法（2）のﾊﾝﾁ長さ(m)が小さすぎます（0～100m）！"},
    {"haunch 0 passes", [](auto& v) { v.haunch = 0; }, 0, ""},
    {"haunch equal to the end room along", [](auto& v) { v.haunch = 4.0; }, 6, kHaunch},
    // The central rooms are as narrow as a haunch of 3.0 m in the corners of
    // 3.0 m rooms; the end rooms of 4.0 m alone would pass.
    {"haunch equal to the central room across, three rooms across",
     [](auto& v) { v.midRoom[1] = 3.0, v.haunch = 3.0; }, 6, kHaunch},
    {"haunch above the central room along, three rooms along",
     [](auto& v) { v.midRoom[0] = 2.5, v.haunch = 3.0; }, 6, kHaunch},
    {"two rooms each way: no central room, a haunch of 3.0 in end rooms of 4.0 passes",
     [](auto& v) {
         v.rooms[0] = v.rooms[1] = 2, v.midRoom[0] = v.midRoom[1] = 1.0, v.haunch = 3.0;
     },
     0, ""},
    {"front wall 0", [](auto& v) { v.wall[0] = 0; }, 7,
     "堤体寸法（2）の前壁厚(m)が小さすぎます（0より大きく100m以下）！"},
    {"back wall -0.4", [](auto& v) { v.wall[1] = -0.4; }, 8,
     "堤体寸法（2）の後壁厚(m)が小さすぎます（0より大きく100m以下）！"},
    {"side wall 0", [](auto& v) { v.wall[2] = 0; }, 9,
     "堤体寸法（2）の側壁厚(m)が小さすぎます（0より大きく100m以下）！"},
    {"one room each way: partition 0 passes",
     [](auto& v) { v.rooms[0] = v.rooms[1] = 1, v.partition = 0; }, 0, ""},
    {"two rooms across: partition 0",
     [](auto& v) { v.rooms[0] = 1, v.rooms[1] = 2, v.partition = 0; }, 10,
     "堤体寸法（2）の隔壁厚(m)が小さすぎます（0より大きく100m以下）！"},
    {"slab 0", [](auto& v) { v.slab = 0; }, 11,
     "堤体寸法（1）の厚さ(m) 底版が小さすぎます（0より大きく100m以下）！"},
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
     "堤体寸法（1）の厚さ(m) 底版がケーソンの高さ（ｹｰｿﾝ上端－ｹｰｿﾝ下端）を超えています！"},
    {"slab 40 in a caisson 10 high", [](auto& v) { v.slab = 40; }, 11,
     "堤体寸法（1）の厚さ(m) 底版がケーソンの高さ（ｹｰｿﾝ上端－ｹｰｿﾝ下端）を超えています！"},
    {"slab -0.1", [](auto& v) { v.slab = -0.1; }, 11,
     "堤体寸法（1）の厚さ(m) 底版が小さすぎます（0より大きく100m以下）！"},
    // 45 cm = 0.45 m exceeds the front wall's 0.40 m, the thinnest wall,
    // though the side wall itself is 0.50 m.
    {"outer cover 45 cm, side wall 0.5, front wall 0.4",
     [](auto& v) { v.wall[0] = 0.4, v.wall[2] = 0.5, v.coverCm[0] = 45; }, 12,
     "堤体寸法（1）のかぶり(純かぶり)(cm) "
     "側壁外側が最も薄い壁の厚さ（堤体寸法（2）の前壁厚(m)・後壁厚(m)・側壁厚(m)"
     "の最小）を超えています！"},
    // 40 cm x 0.01 = 0.4 exactly in double (0.01 x 40 rounds to 0.4).
    {"outer cover 40 cm equal to the thinnest wall 0.4 passes", [](auto& v) { v.coverCm[0] = 40; },
     0, ""},
    {"inner cover -1 cm", [](auto& v) { v.coverCm[1] = -1; }, 13,
     "堤体寸法（1）のかぶり(純かぶり)(cm) 側壁内側が小さすぎます（1～10000cm）！"},
    {"slab lower cover 61 cm in a 0.6 m slab", [](auto& v) { v.coverCm[2] = 61; }, 14,
     "堤体寸法（1）のかぶり(純かぶり)(cm) 底版下側が厚さ(m) 底版を超えています！"},
    {"slab upper cover -0.5 cm", [](auto& v) { v.coverCm[3] = -0.5; }, 15,
     "堤体寸法（1）のかぶり(純かぶり)(cm) 底版上側が小さすぎます（1～10000cm）！"},
    {"footing lower cover 101 cm, root 1.0 m", [](auto& v) { v.coverCm[4] = 101; }, 16,
     "堤体寸法（1）のかぶり(純かぶり)(cm) ﾌｰﾁﾝｸﾞ下側がフーチング 付根高(m)を超えています！"},
    {"footing upper cover -1 cm", [](auto& v) { v.coverCm[5] = -1; }, 17,
     "堤体寸法（1）のかぶり(純かぶり)(cm) ﾌｰﾁﾝｸﾞ上側が小さすぎます（1～10000cm）！"},
    {"no footing: its covers and dimensions are not judged",
     [](auto& v) {
         v.footingKind = 0, v.coverCm[4] = -5, v.coverCm[5] = 500, v.footingTip = -1,
         v.footingRoot = 0, v.footingWidth = 0;
     },
     0, ""},
    {"filling sand -0.1", [](auto& v) { v.sand = -0.1; }, 18,
     "堤体寸法（1）の厚さ(m) 中詰砂が小さすぎます（0～100m）！"},
    {"lid -0.1", [](auto& v) { v.lid = -0.1; }, 19,
     "堤体寸法（1）の厚さ(m) ふたが小さすぎます（0～100m）！"},
    {"ballast -0.1", [](auto& v) { v.ballast = -0.1; }, 20,
     "堤体寸法（1）の厚さ(m) ﾊﾞﾗｽﾄ材１が小さすぎます（0～100m）！"},
    {"footing tip -0.1 (seaward only)", [](auto& v) { v.footingKind = 2, v.footingTip = -0.1; }, 21,
     "堤体寸法（1）のフーチング 先端高(m)が小さすぎます（0～100m）！"},
    // A root below 0.01 m is thinner than the least cover, 1 cm.
    {"footing root 0.005 (landward only), covers 1 cm",
     [](auto& v) { v.footingKind = 3, v.footingRoot = 0.005, v.coverCm[4] = v.coverCm[5] = 1; }, 16,
     "堤体寸法（1）のかぶり(純かぶり)(cm) ﾌｰﾁﾝｸﾞ下側がフーチング 付根高(m)を超えています！"},
    {"footing tip 0 passes", [](auto& v) { v.footingTip = 0; }, 0, ""},
    // A footing kind with no width: no section to design.
    {"footing width 0 (both sides)", [](auto& v) { v.footingWidth = 0; }, 21, kFootingWidth},
    {"footing width 0.009 (seaward only)",
     [](auto& v) { v.footingKind = 2, v.footingWidth = 0.009; }, 21, kFootingWidth},
    {"footing width 0.01 (landward only) passes",
     [](auto& v) { v.footingKind = 3, v.footingWidth = 0.01; }, 0, ""},
    {"upper bar limit below the lower", [](auto& v) { v.upperBar = 1, v.lowerBar = 2; }, 22,
     "設計条件(2)の使用鉄筋径 下限が上限を超えています！"},
    {"both bar limits on one entry pass", [](auto& v) { v.upperBar = v.lowerBar = 3; }, 0, ""},
    {"Clim 0.000009", [](auto& v) { v.limitState = v.chlorideCheck = true, v.clim = 0.000009; }, 23,
     "2002年制定詳細設定の鋼材腐食発生限界濃度：Clim(kg/m3)が小さすぎます（0.00001～1000kg/m3）！"},
    {"chloride settings of exactly 0.00001 pass",
     [](auto& v) {
         v.limitState = v.chlorideCheck = true, v.gcl = 1.3,
         v.clim = v.nensuu = v.dk = v.d0 = 0.00001;
     },
     0, ""},
    {"service life 0", [](auto& v) { v.limitState = v.chlorideCheck = true, v.nensuu = 0; }, 24,
     "2002年制定詳細設定の設計耐用年数(一般に100年を上限とする)：ｔ(年)が小さすぎます（0."
     "00001～1000年）！"},
    {"Dk 0", [](auto& v) { v.limitState = v.chlorideCheck = true, v.dk = 0; }, 25,
     "2002年制定詳細設定のコンクリートの塩化物イオンに対する拡散係数の特性値：Dk(cm2/"
     "年)が小さすぎます"
     "（0.00001～10000cm2/年）！"},
    {"D0 -1", [](auto& v) { v.limitState = v.chlorideCheck = true, v.d0 = -1; }, 26,
     "2002年制定詳細設定のコンクリート中の塩化物イオンの移動に及ぼすひび割れの影響を表す定数(cm2/"
     "年)：D0が"
     "小さすぎます（0.00001～10000cm2/年）！"},
    {"f'yk exactly 0.00001", [](auto& v) { v.limitState = true, v.yield = 0.00001; }, 27,
     "限界の鉄筋の引張降伏強度 f'yk(N/mm2)が小さすぎます（10～2000N/mm2）！"},
    {"f'yk 9.9, below the least 10", [](auto& v) { v.limitState = true, v.yield = 9.9; }, 27,
     "限界の鉄筋の引張降伏強度 f'yk(N/mm2)が小さすぎます（10～2000N/mm2）！"},
    {"strengths and moduli at the least of their ranges pass",
     [](auto& v) {
         v.yield = v.tensile = v.concrete = v.sigmaSl = v.allowable[0] = 10;
         v.es = v.ec = 1, v.crackLower = v.crackUpper = 0.0001;
         v.allowable[1] = v.allowable[2] = 0.01;
     },
     0, ""},
    // Values of 0 that the calculation does not read: the limit-state
    // materials under the allowable-stress method, the chloride settings
    // without the chloride check; a negative one is refused all the same.
    {"allowable stress: f'yk, fuk, f'ck, Es, Ec and the Wlim coefficients 0 are not read",
     [](auto& v) {
         v.yield = v.tensile = v.concrete = v.es = v.ec = v.crackLower = v.crackUpper = 0;
     },
     0, ""},
    {"limit state without the chloride check: Clim, t, Dk and D0 0 are not read",
     [](auto& v) { v.limitState = true, v.clim = v.nensuu = v.dk = v.d0 = 0; }, 0, ""},
    {"allowable stress: f'yk -1", [](auto& v) { v.yield = -1; }, 27,
     "限界の鉄筋の引張降伏強度 f'yk(N/mm2)が小さすぎます（10～2000N/mm2）！"},
    {"fuk 0", [](auto& v) { v.limitState = true, v.tensile = 0; }, 28,
     "限界の鉄筋の引張強度 fuk(N/mm2)が小さすぎます（10～2000N/mm2）！"},
    {"f'ck 0", [](auto& v) { v.limitState = true, v.concrete = 0; }, 29,
     "限界のｺﾝｸﾘｰﾄの圧縮降伏強度 f'ck(N/mm2)が小さすぎます（10～200N/mm2）！"},
    {"Wlim coefficient of the lower bars 0", [](auto& v) { v.limitState = true, v.crackLower = 0; },
     30, "限界の下(外)筋の許容ひび割れ幅Wlimの係数が小さすぎます（0.0001～10）！"},
    {"Wlim coefficient of the upper bars 0", [](auto& v) { v.limitState = true, v.crackUpper = 0; },
     31, "限界の上(内)筋の許容ひび割れ幅Wlimの係数が小さすぎます（0.0001～10）！"},
    {"Es 0", [](auto& v) { v.limitState = true, v.es = 0; }, 32,
     "限界のヤング係数(kN/mm2) Es：鉄筋が小さすぎます（1～1000kN/mm2）！"},
    {"Ec 0.00001", [](auto& v) { v.limitState = true, v.ec = 0.00001; }, 33,
     "限界のヤング係数(kN/mm2) Ec：ｺﾝｸﾘｰﾄが小さすぎます（1～1000kN/mm2）！"},
    // Unit weights: a negative weight would lift what it should press down;
    // concrete and sea water are in every caisson and weigh something, the
    // other materials may be absent and weigh 0.
    {"concrete weight 0", [](auto& v) { v.unitWeight[0] = 0; }, 34,
     "設計条件(2)の単位体積重量(kN/m3) "
     "鉄筋コンクリートが小さすぎます（0より大きく100kN/m3以下）！"},
    {"lid weight 0 passes (no lid)", [](auto& v) { v.unitWeight[1] = 0; }, 0, ""},
    {"lid weight -23", [](auto& v) { v.unitWeight[1] = -23; }, 35,
     "設計条件(2)の単位体積重量(kN/m3) ふたが小さすぎます（0～100kN/m3）！"},
    {"sand weight in air -19.8", [](auto& v) { v.unitWeight[2] = -19.8; }, 36,
     "設計条件(2)の単位体積重量(kN/m3) 中詰砂（空中）が小さすぎます（0～100kN/m3）！"},
    {"sand weight under water -0.01", [](auto& v) { v.unitWeight[3] = -0.01; }, 37,
     "設計条件(2)の単位体積重量(kN/m3) 中詰砂（水中）が小さすぎます（0～100kN/m3）！"},
    {"sea water weight 0", [](auto& v) { v.unitWeight[4] = 0; }, 38,
     "設計条件(2)の単位体積重量(kN/m3) 海水が小さすぎます（0より大きく100kN/m3以下）！"},
    {"ballast 1 floating -10", [](auto& v) { v.unitWeight[5] = -10; }, 39,
     "設計条件(2)の単位体積重量(kN/m3) ﾊﾞﾗｽﾄ材１(浮遊時)が小さすぎます（0～100kN/m3）！"},
    {"ballast 1 finished -10", [](auto& v) { v.unitWeight[6] = -10; }, 40,
     "設計条件(2)の単位体積重量(kN/m3) ﾊﾞﾗｽﾄ材１(完成後)が小さすぎます（0～100kN/m3）！"},
    {"mat -20", [](auto& v) { v.unitWeight[7] = -20; }, 41,
     "設計条件(2)の単位体積重量(kN/m3) 摩擦増大マットが小さすぎます（0～100kN/m3）！"},
    {"ballast 2 floating -1", [](auto& v) { v.unitWeight[8] = -1; }, 42,
     "設計条件(2)の単位体積重量(kN/m3) ﾊﾞﾗｽﾄ材２(浮遊時)が小さすぎます（0～100kN/m3）！"},
    {"ballast 2 finished -1", [](auto& v) { v.unitWeight[9] = -1; }, 43,
     "設計条件(2)の単位体積重量(kN/m3) ﾊﾞﾗｽﾄ材２(完成後)が小さすぎます（0～100kN/m3）！"},
    {"K0 of the filling 0 passes", [](auto& v) { v.fillAtRest = 0; }, 0, ""},
    {"K0 of the filling -0.6", [](auto& v) { v.fillAtRest = -0.6; }, 44,
     "設計条件(2)の中詰静止土圧係数が小さすぎます（0～10）！"},
    {"σsa 0", [](auto& v) { v.allowable[0] = 0; }, 45,
     "許容の許容応力度(N/mm2) 鉄筋(σsa)が小さすぎます（10～2000N/mm2）！"},
    {"σca -9", [](auto& v) { v.allowable[1] = -9; }, 46,
     "許容の許容応力度(N/mm2) ｺﾝｸﾘｰﾄ(σca)が小さすぎます（0.01～200N/mm2）！"},
    {"τa 0", [](auto& v) { v.allowable[2] = 0; }, 47,
     "許容の許容応力度(N/mm2) せん断(τa)が小さすぎます（0.01～200N/mm2）！"},
    {"limit state: the allowable stresses are not judged",
     [](auto& v) { v.limitState = true, v.allowable[0] = v.allowable[1] = v.allowable[2] = -1; }, 0,
     ""},
    {"allowable stress: σsl is not judged", [](auto& v) { v.sigmaSl = -120; }, 0, ""},
    {"limit state: σsl 0", [](auto& v) { v.limitState = true, v.sigmaSl = 0; }, 48,
     "限界の使用限界－鉄筋応力度の増加量の制限値(N/mm2)が小さすぎます（10～2000N/mm2）！"},
    {"ballast 2 thickness -0.5", [](auto& v) { v.ballast2 = -0.5; }, 49,
     "堤体寸法（1）の厚さ(m) ﾊﾞﾗｽﾄ材２が小さすぎます（0～100m）！"},
    {"ballast 2 and mat thickness 0 pass (none)", [](auto& v) { v.ballast2 = v.mat = 0; }, 0, ""},
    {"mat thickness -0.05", [](auto& v) { v.mat = -0.05; }, 50,
     "堤体寸法（1）の厚さ(m) 摩擦増大マットが小さすぎます（0～100m）！"},
    // The footing's haunch: none (0) is a footing without one; a negative
    // one is no dimension.
    {"footing haunch -0.001", [](auto& v) { v.footingHaunch = -0.001; }, 21,
     "堤体寸法（1）のフーチング ﾌｰﾁﾝｸﾞﾊﾝﾁ(m)が小さすぎます（0～100m）！"},
    {"footing haunch 0 passes", [](auto& v) { v.footingHaunch = 0; }, 0, ""},
    {"no footing: its haunch is not judged",
     [](auto& v) { v.footingKind = 0, v.footingHaunch = -0.3; }, 0, ""},
    // The draught against the height 10.0 − 0.0: as deep as the caisson is
    // high passes (the water at its top); 1 mm deeper cannot float.
    {"draught 10.0, the height", [](auto& v) { v.draught = 10.0; }, 0, ""},
    {"draught 10.001", [](auto& v) { v.draught = 10.001; }, 51,
     "設計条件(1)の喫水(m)がケーソンの高さ（ｹｰｿﾝ上端－ｹｰｿﾝ下端）を超えています！"},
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
     51, "設計条件(1)の喫水(m)がケーソンの高さ（ｹｰｿﾝ上端－ｹｰｿﾝ下端）を超えています！"},
    // A yield strength above the tensile strength (limit-state method, the
    // method that reads both).
    {"limit state: f'yk 490 = fuk 490 passes",
     [](auto& v) { v.limitState = true, v.yield = 490, v.tensile = 490; }, 0, ""},
    {"limit state: f'yk 1E+6 over fuk 490", [](auto& v) { v.limitState = true, v.yield = 1e6; }, 52,
     "限界の鉄筋の引張降伏強度 f'yk(N/mm2)が鉄筋の引張強度 fuk(N/mm2)を超えています！"},
    {"limit state: f'yk 490.1 over fuk 490",
     [](auto& v) { v.limitState = true, v.yield = 490.1, v.tensile = 490; }, 52,
     "限界の鉄筋の引張降伏強度 f'yk(N/mm2)が鉄筋の引張強度 fuk(N/mm2)を超えています！"},
    {"allowable stress: f'yk over fuk is not judged", [](auto& v) { v.yield = 1e6; }, 0, ""},
    // The bars stiffer than the concrete (limit-state method, which divides
    // by n = Es/Ec): n at least 1.
    {"limit state: Es 25 = Ec 25 passes", [](auto& v) { v.limitState = true, v.es = 25; }, 0, ""},
    {"limit state: Es 24.9 below Ec 25", [](auto& v) { v.limitState = true, v.es = 24.9; }, 73,
     "限界のヤング係数(kN/mm2) Es：鉄筋がヤング係数(kN/mm2) Ec：ｺﾝｸﾘｰﾄより小さくなっています"
     "（鉄筋はコンクリートより硬く、ヤング係数比 n = Es/Ec は1以上）！"},
    {"allowable stress: Es below Ec is not judged", [](auto& v) { v.es = 1; }, 0, ""},
    // k2 of the footings (limit-state method, a footing present): 0.5 to 1.0
    // as the box names it, below 0.5 only more stirrups; 0 or less and above
    // 1 are refused.
    {"limit state: k2 0.5 and 1.0 pass",
     [](auto& v) { v.limitState = true, v.k2[0] = 0.5, v.k2[1] = 1.0; }, 0, ""},
    {"limit state: k2 0.3 passes (more stirrups)",
     [](auto& v) { v.limitState = true, v.k2[0] = v.k2[1] = 0.3; }, 0, ""},
    {"limit state: seaward k2 0", [](auto& v) { v.limitState = true, v.k2[0] = 0; }, 53,
     kSeawardK2Small},
    {"limit state: seaward k2 1.1", [](auto& v) { v.limitState = true, v.k2[0] = 1.1; }, 53,
     kSeawardK2Large},
    {"limit state: landward k2 -0.5", [](auto& v) { v.limitState = true, v.k2[1] = -0.5; }, 54,
     kLandwardK2Small},
    {"limit state: landward k2 50", [](auto& v) { v.limitState = true, v.k2[1] = 50; }, 54,
     kLandwardK2Large},
    {"limit state without a footing: k2 is not judged",
     [](auto& v) { v.limitState = true, v.footingKind = 0, v.k2[0] = v.k2[1] = 0; }, 0, ""},
    {"allowable stress: k2 is not judged", [](auto& v) { v.k2[0] = v.k2[1] = 0; }, 0, ""},
    // Design wave heights: 0 is a wall without waves; the boxes the page
    // shows are judged (serviceability under the limit states, the fourth
    // wall of a head caisson).
    {"wave heights 0 pass", [](auto& v) { v.waveHeight[0][1] = v.waveHeight[1][1] = 0; }, 0, ""},
    {"ultimate wave height of wall 2 -0.5", [](auto& v) { v.waveHeight[0][2] = -0.5; }, 55,
     "波圧の設計波高HD(H1/3 or Hmax)(m) 法線平行方向港内側 終局が小さすぎます（0～100m）！"},
    {"limit state: serviceability wave height of wall 0 -5.4",
     [](auto& v) { v.limitState = true, v.waveHeight[1][0] = -5.4; }, 55,
     "波圧の設計波高HD(H1/3 or Hmax)(m) 法線直角方向 使用が小さすぎます（0～100m）！"},
    {"allowable stress: the serviceability wave heights are not judged",
     [](auto& v) { v.waveHeight[1][0] = -5.4; }, 0, ""},
    {"head caisson: wave height of the fourth wall -8.1, named as the data name the box",
     [](auto& v) {
         v.headCaisson = true, v.waveHeight[0][3] = -8.1;
         v.waveHeightBoxes[0][3] = "波圧の設計波高HD(H1/3 or Hmax)(m) 法線直角方向堤幹側 終局";
     },
     55, "波圧の設計波高HD(H1/3 or Hmax)(m) 法線直角方向堤幹側 終局が小さすぎます（0～100m）！"},
    {"standard caisson: the fourth wall is not judged", [](auto& v) { v.waveHeight[0][3] = -8.1; },
     0, ""},
    // The entered K2 of the crack width, where the crack width takes it.
    {"limit state: entered K2 0.9 passes",
     [](auto& v) { v.limitState = v.crackK2Entered = true, v.crackK2 = 0.9; }, 0, ""},
    {"limit state: entered K2 0",
     [](auto& v) { v.limitState = v.crackK2Entered = true, v.crackK2 = 0; }, 56,
     "H19基準詳細のひび割れ幅の算定式中のK2が小さすぎます（0より大きく10以下）！"},
    {"limit state: K2 by its formula, the entered -0.9 is not judged",
     [](auto& v) { v.limitState = true, v.crackK2 = -0.9; }, 0, ""},
    {"allowable stress: the entered K2 is not judged",
     [](auto& v) { v.crackK2Entered = true, v.crackK2 = -0.9; }, 0, ""},
    // γcl and the surface concentrations C0 of the chloride-ion check
    // (limit-state method, check on); a C0 of 0 is a face not verified.
    {"chloride check: γcl 1.3 and C0 0 pass",
     [](auto& v) { v.limitState = v.chlorideCheck = true, v.gcl = 1.3, v.c0[2] = 0; }, 0, ""},
    {"chloride check: γcl 0", [](auto& v) { v.limitState = v.chlorideCheck = true, v.gcl = 0; }, 57,
     "2002年制定詳細設定の鋼材位置における塩化物イオン濃度の設計値Cdのばらつきを考慮した安全係数："
     "γclが小さすぎます（0より大きく10以下）！"},
    {"chloride check: C0 of the side wall's outer face -13",
     [](auto& v) { v.limitState = v.chlorideCheck = true, v.gcl = 1.3, v.c0[0] = -13; }, 58,
     "2002年制定詳細設定のコンクリート表面における塩化物イオン濃度：C0(kg/m3) "
     "側壁外面が小さすぎます"
     "（0～1000kg/m3）！"},
    {"chloride check: C0 of the side wall's inner face -1",
     [](auto& v) { v.limitState = v.chlorideCheck = true, v.gcl = 1.3, v.c0[1] = -1; }, 59,
     "2002年制定詳細設定のコンクリート表面における塩化物イオン濃度：C0(kg/m3) "
     "側壁内面が小さすぎます"
     "（0～1000kg/m3）！"},
    {"chloride check: C0 of the slab's lower face -1",
     [](auto& v) { v.limitState = v.chlorideCheck = true, v.gcl = 1.3, v.c0[2] = -1; }, 60,
     "2002年制定詳細設定のコンクリート表面における塩化物イオン濃度：C0(kg/m3) "
     "底版下面が小さすぎます"
     "（0～1000kg/m3）！"},
    {"chloride check: C0 of the slab's upper face -1",
     [](auto& v) { v.limitState = v.chlorideCheck = true, v.gcl = 1.3, v.c0[3] = -1; }, 61,
     "2002年制定詳細設定のコンクリート表面における塩化物イオン濃度：C0(kg/m3) "
     "底版上面が小さすぎます"
     "（0～1000kg/m3）！"},
    {"chloride check: C0 of the footing -1",
     [](auto& v) { v.limitState = v.chlorideCheck = true, v.gcl = 1.3, v.c0[4] = -1; }, 62,
     "2002年制定詳細設定のコンクリート表面における塩化物イオン濃度：C0(kg/m3) "
     "フーチングが小さすぎます"
     "（0～1000kg/m3）！"},
    {"chloride check: C0 of the partition -0.01",
     [](auto& v) { v.limitState = v.chlorideCheck = true, v.gcl = 1.3, v.c0[5] = -0.01; }, 63,
     "2002年制定詳細設定のコンクリート表面における塩化物イオン濃度：C0(kg/m3) 隔壁が小さすぎます"
     "（0～1000kg/m3）！"},
    {"chloride check off: γcl and C0 are not judged",
     [](auto& v) { v.limitState = true, v.gcl = -1, v.c0[0] = -13; }, 0, ""},
    {"allowable stress: γcl and C0 are not judged",
     [](auto& v) { v.chlorideCheck = true, v.gcl = -1, v.c0[0] = -13; }, 0, ""},
    // The internal water level after completion, the top of the filling:
    // within the caisson from the slab's upper face (0.0 + 0.6) to the top
    // (10.0); beyond either end refused.
    {"internal water level 10.0 at the top passes", [](auto& v) { v.internalWater = 10.0; }, 0, ""},
    {"internal water level 10.001 above the top", [](auto& v) { v.internalWater = 10.001; }, 64,
     "設計条件(1)の完成後の内部水位(m)が堤体寸法（1）のｹｰｿﾝ上端を超えています！"},
    {"internal water level 0.6 on the slab's upper face passes",
     [](auto& v) { v.internalWater = 0.6; }, 0, ""},
    {"internal water level 0.599 within the slab", [](auto& v) { v.internalWater = 0.599; }, 65,
     kBelowTheSlab},
    {"internal water level 0.3, the slab's mid-plane", [](auto& v) { v.internalWater = 0.3; }, 65,
     kBelowTheSlab},
    {"internal water level -20.0 below the caisson", [](auto& v) { v.internalWater = -20.0; }, 65,
     kBelowTheSlab},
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
     "堤体寸法（1）の天端高≦ｹｰｿﾝ下端です。天端高＞ｹｰｿﾝ下端にしてください！"},
    {"crown below the bottom", [](auto& v) { v.crown = -20.0; }, 66,
     "堤体寸法（1）の天端高≦ｹｰｿﾝ下端です。天端高＞ｹｰｿﾝ下端にしてください！"},
    {"front wall 32767", [](auto& v) { v.wall[0] = 32767; }, 67,
     "堤体寸法（2）の前壁厚(m)が室の寸法"
     "（端室(m) 法線平行方向・端室(m) 法線直角方向、室数3以上の方向では中央室(m) "
     "法線平行方向・中央室(m) 法線直角方向）を超えています！"},
    {"front wall 4.0 as wide as the rooms passes", [](auto& v) { v.wall[0] = 4.0; }, 0, ""},
    {"rear wall 4.001", [](auto& v) { v.wall[1] = 4.001; }, 68,
     "堤体寸法（2）の後壁厚(m)が室の寸法"
     "（端室(m) 法線平行方向・端室(m) 法線直角方向、室数3以上の方向では中央室(m) "
     "法線平行方向・中央室(m) 法線直角方向）を超えています！"},
    {"side wall 3.5 beyond a central room of 3.0",
     [](auto& v) { v.wall[2] = 3.5, v.midRoom[1] = 3.0; }, 69,
     "堤体寸法（2）の側壁厚(m)が室の寸法"
     "（端室(m) 法線平行方向・端室(m) 法線直角方向、室数3以上の方向では中央室(m) "
     "法線平行方向・中央室(m) 法線直角方向）を超えています！"},
    {"partition 50", [](auto& v) { v.partition = 50; }, 70,
     "堤体寸法（2）の隔壁厚(m)が室の寸法"
     "（端室(m) 法線平行方向・端室(m) 法線直角方向、室数3以上の方向では中央室(m) "
     "法線平行方向・中央室(m) 法線直角方向）を超えています！"},
    // The lid, the filling and the ballasts stand one over the other on the
    // slab: 10 - 0.6 = 9.4 m above it, 0.3 + 8.0 + 0.5 = 8.8 m of them.
    {"lid, filling and ballasts up to the top pass", [](auto& v) { v.sand = 8.6; }, 0, ""},
    {"filling 1 mm above the top", [](auto& v) { v.sand = 8.601; }, 71, kFill},
    {"filling 1E+6 m in a caisson of 10 m", [](auto& v) { v.sand = 1e6; }, 71, kFill},
    {"second ballast 0.7 over the rest", [](auto& v) { v.ballast2 = 0.7; }, 71, kFill},
    {"footing root as high as the caisson passes", [](auto& v) { v.footingRoot = 10.0; }, 0, ""},
    {"footing tip above the caisson", [](auto& v) { v.footingTip = 10.5; }, 72,
     "堤体寸法（1）のフーチング 先端高(m)・フーチング "
     "付根高(m)がケーソンの高さ（ｹｰｿﾝ上端－ｹｰｿﾝ下端）を"
     "超えています！"},
    {"footing tip above the caisson without a footing passes",
     [](auto& v) { v.footingTip = 10.5, v.footingKind = 0; }, 0, ""},
    {"partition 50 of a caisson of one room each way is not used and passes",
     [](auto& v) { v.partition = 50, v.rooms[0] = v.rooms[1] = 1; }, 0, ""},
    {"several wrong: only the first in order (front wall before Ec)",
     [](auto& v) { v.limitState = true, v.ec = 0, v.wall[0] = 0, v.sand = -1; }, 7,
     "堤体寸法（2）の前壁厚(m)が小さすぎます（0より大きく100m以下）！"},
};

}  // namespace

// Each message begins with the page that holds the box it names (a tab of
// the main window or a detail dialog) and holds no name of the data file;
// every one of the 73 numbered checks is among the cases.
TEST(InputChecks, EachCheckFailsWithItsMessageAndOnlyTheFirstIsReported) {
    const std::string pages[] = {"堤体寸法（1）の", "堤体寸法（2）の", "設計条件(1)の",
                                 "設計条件(2)の",   "限界の",          "許容の",
                                 "波圧の",          "H19基準詳細の",   "2002年制定詳細設定の"};
    const std::regex fileItem("[A-Za-z]\\(\\d|[a-z]\\.[A-Z]|[a-z][A-Z][a-z]");
    std::set<int> told;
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
        EXPECT_TRUE(std::ranges::any_of(pages, [&](const std::string& p) {
            return failed->message.rfind(p, 0) == 0;
        })) << failed->message;
        EXPECT_FALSE(std::regex_search(failed->message, fileItem)) << failed->message;
        told.insert(failed->number);
    }
    for (int number = 1; number < kBelowLeastCheck; ++number)
        EXPECT_TRUE(told.contains(number)) << "check " << number << " has no case";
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
        // No fill above a slab as high as the caisson, no footing beside it,
        // the least covers (1 cm) in a slab of 0.01 m.
        v.lid = v.sand = v.ballast = 0.0, v.footingKind = 0;
        for (double& cm : v.coverCm) cm = 1.0;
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

// The safety factors of the limit-state method lie within their range, from
// 0.01 (the least their boxes hold; the member design divides by the member
// and material factors). The first below it, in the order of the page (the
// quay-wall table, the breakwater table, the boxes), is refused naming its
// tab, table, state, member, load and limit state, or its frame, row and
// column, and the range. One factor changed per case, in a model that holds
// the factors of the samples.
TEST(InputChecks, ASafetyFactorBelowItsRangeIsRefusedNamingItsBox) {
    zuv::test::TempDir tmp;
    const auto sample = zuv::test::openSample("quay_wall.zuv", tmp.path());
    ASSERT_EQ(firstSafetyFactorBelowItsRange(*sample), std::nullopt);
    const std::string range = "が小さすぎます（0.01～10）！";
    const std::string quay = "係数１の荷重の組合せと荷重係数(γｆ)－係船岸 ";
    const std::string breakwater = "係数２の荷重の組合せと荷重係数(γｆ)－防波堤 ";
    const auto firstB = breakwaterLoadFactorFields().front();
    const auto lastB = breakwaterLoadFactorFields().back();
    const auto firstK = quayWallLoadFactorFields().front();
    const auto lastK = quayWallLoadFactorFields().back();
    struct Case {
        const char* what;
        std::function<void(DesignData&)> change;
        std::string message;  // "" passes
    } cases[] = {
        {"a quay-wall load factor of 0", [&](DesignData& d) { d.AnzenKeisuuK.*firstK = 0; },
         quay + "常時 底版 自重 終局時" + range},
        {"the last quay-wall load factor negative",
         [&](DesignData& d) { d.AnzenKeisuuK.*lastK = -1.2; },
         quay + "地震時 側壁 動水圧 終局時" + range},
        {"a breakwater load factor of 1e-12",
         [&](DesignData& d) { d.AnzenKeisuuB.*firstB = 1e-12; },
         breakwater + "常時 底版 自重 終局時" + range},
        {"a breakwater load factor of 0.01, the least",
         [&](DesignData& d) { d.AnzenKeisuuB.*firstB = 0.01; }, ""},
        {"a breakwater load factor of 0.009",
         [&](DesignData& d) { d.AnzenKeisuuB.*firstB = 0.009; },
         breakwater + "常時 底版 自重 終局時" + range},
        {"the last breakwater load factor of 0", [&](DesignData& d) { d.AnzenKeisuuB.*lastB = 0; },
         breakwater + "施工時 隔壁(据付時) 隔室間 静水圧差 使用時" + range},
        {"a material factor of -1e-12", [](DesignData& d) { d.ZairyouKeisuu.Gs = -1e-12; },
         "係数３の材料係数（γm） 終局限界 鉄筋(γs)" + range},
        {"a material factor of 0.004", [](DesignData& d) { d.ZairyouKeisuu.Gs = 0.004; },
         "係数３の材料係数（γm） 終局限界 鉄筋(γs)" + range},
        {"the last member factor of 0", [](DesignData& d) { d.BuzaiKeisuu.SendanHokyouJishin = 0; },
         "係数３の部材係数(γb) 終局限界 地震時 せん断 補強筋" + range},
        {"the quay-wall table is told before the breakwater table and the boxes",
         [&](DesignData& d) {
             d.BuzaiKeisuu.Mage = 0;
             d.AnzenKeisuuB.*firstB = 0;
             d.AnzenKeisuuK.*lastK = 0;
         },
         quay + "地震時 側壁 動水圧 終局時" + range},
    };
    for (const Case& c : cases) {
        auto d = makeDesignData();
        *d = *sample;
        c.change(*d);
        const auto message = firstSafetyFactorBelowItsRange(*d);
        if (c.message.empty())
            EXPECT_EQ(message, std::nullopt) << c.what;
        else
            EXPECT_EQ(message.value_or(""), c.message) << c.what;
    }
    // The boxes bind eighteen distinct factors.
    std::set<const double*> boxFields;
    auto d = makeDesignData();
    for (int k = 0; k < kMemberFactorCount; ++k) boxFields.insert(&memberFactorField(*d, k));
    EXPECT_EQ(boxFields.size(), 18u);
}

}  // namespace zuv::data
