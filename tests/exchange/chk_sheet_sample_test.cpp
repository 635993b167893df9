// The input lists of the bundled samples, read from their data files. Every
// expected line below was worked out by hand from the values that
// tools/make_samples sets (quoted beside each group), not taken from the
// program's output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "data/data_file.h"
#include "data/defaults.h"
#include "data/design_data.h"
#include "exchange/chk_sheet.h"
#include "exchange/chk_sheet_test_util.h"
#include "platform/prompt.h"

namespace zuv::exchange {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace zuv::exchange::testing;

std::unique_ptr<data::DesignData> readSample(const char* name) {
    auto d = data::makeDesignData();
    data::Set_DataDefault(*d);
    d->DataFileName = std::filesystem::path(ZUV_SAMPLE_DIR) / name;
    d->DataFileBase = std::filesystem::path(d->DataFileName).replace_extension();
    ScriptedPrompt prompt;
    EXPECT_TRUE(data::Read_DataFile(*d, prompt));
    EXPECT_TRUE(prompt.asked.empty());  // the companion file is there
    // The JIS series, as the input page shows it for TekkinKikaku 0.
    const int jis[12] = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41};
    for (int i = 0; i < 12; ++i) d->TekkinKei(i) = static_cast<int16_t>(jis[i]);
    d->TekkinKeiSuu = 12;
    return d;
}

class QuayWallSample : public ::testing::Test {
  protected:
    void SetUp() override { body = ChkSheetBody(*readSample("quay_wall.zuv")); }
    std::vector<std::string> body;
};

TEST_F(QuayWallSample, Pages) {
    EXPECT_THAT(structureLines(body), ElementsAre("$1  Chk1.pfm", "$1  Chk2.pfm", "$1  Chk3.pfm",
                                                  "$0  1行.pfm", "$1  Chk4.pfm", "$0  Chk8.pfm",
                                                  "$1  Chk9.pfm", "$0  1行.pfm", "$0  Chk12.pfm"));
}

TEST_F(QuayWallSample, DesignConditions) {
    EXPECT_THAT(fieldsOf(body, "$1  Chk1.pfm"),
                ElementsAreArray<std::string>({
                    "99  サンプル 係船岸ケーソン(-14m岸壁)",
                    "00  1:限界状態設計法",  // limit-state method
                    "50  1:H19基準を採用",
                    "35  0:K2=15/(f'c+20)+0.7を使用",
                    "60  1:Hmax／３を考慮",  // ZenmenHakou 1 under H19
                    "60  0:H1/3／２を考慮",  // ZenmenHakouHirou 0
                    "30  1:ディープビーム(示方書2002)として検討",
                    "40  1:浮遊時、静穏時を補正",
                    "01  1:係船岸",
                    "90  0:標準函として検討",
                    "66  0:省略しない",
                    "91  0:パターンＡ",
                    "05     0.600",  // R.W.L +0.6
                    "06     0.000",  // L.W.L 0.0
                    "07     0.600",  // internal water level +0.6
                    "08    10.500",  // draught 10.5 m
                    "09     24.50",  // reinforced concrete
                    "10     22.60",  // lid concrete
                    "11     18.00",  // sand in air
                    "12     10.00",  // sand submerged
                    "13     10.10",  // sea water
                    "80      0.00",  // no friction mat
                    "14      0.00",
                    "15      0.00",
                    "81      0.00",
                    "82      0.00",
                    "16      0.60",  // K0 of the filling
                    "17  8",
                    "18  3:20",  // pitch set 10/20/40
                    "19  29",    // upper limit index 7: D29
                    "20  13",    // lower limit index 2: D13
                    "88  Jis",
                    "02  2:四捨五入",
                    "03  2:2桁",
                    "04  2:2桁",
                    "70  法線直角方向側壁",
                    "71  法線平行方向側壁港外側",
                    "72  法線平行方向側壁港内側",
                    "73  法線直角方向側壁",
                    "74  法線平行方向側壁",
                    "75  港外側",
                    "76  港内側",
                    "77  堤頭側",
                    "78  堤幹側",
                    "48  2:台形分布荷重",
                    "49  1:内部水位～底版中心",
                    "51  1:無視",
                    "59  1:スパン両端で比較→最大１",
                    "62  1:水中重量で計算",
                    "92  1:λに最も近い係数表を採用",
                    "52  2:三辺＋四辺(比例配分)",
                    "53  1:通常の補正を行う",
                    "61  1:通常の補正を行う",
                    "54  1:スパン両端で比較→最大１",
                    "55  1:凸の等分布",
                    "56  1:法線直角方向鉄筋が外側",
                    "69  0:通常(事例集)",
                    "63  1:静水圧Sf=(喫水高+余裕高)×海水単重",
                    "64  0:大きい方を採用(従来)",
                    "57  1:ﾌｰﾁﾝｸﾞ幅",
                    "58  1:凸の等分布",
                }));
}

TEST_F(QuayWallSample, MemberOptionsAndMaterials) {
    EXPECT_THAT(fieldsOf(body, "$1  Chk2.pfm"), ElementsAreArray<std::string>({
                                                    "00  2:平均荷重",
                                                    "01  1:付着部のみ",
                                                    "02  0:底版１／２",
                                                    "03  0:最大のスパン(基準の方法)",
                                                    "04  1:波圧(土圧)を考慮する",
                                                    "05  0:L.W.Lとの水位差",
                                                    "61  1:表示する",
                                                    // 0xF303F: bits 0-5, 12, 13, 16-19
                                                    "62  ○",
                                                    "63  ○",
                                                    "64  ○",
                                                    "65  ○",
                                                    "66  ○",
                                                    "67  ○",
                                                    "68  ×",
                                                    "69  ×",
                                                    "70  ×",
                                                    "71  ×",
                                                    "72  ×",
                                                    "73  ×",
                                                    "74  ○",
                                                    "50  ○",
                                                    "75  ○",
                                                    "51  ○",
                                                    "52  ○",
                                                    "53  ○",
                                                    "20  ×",
                                                    "21  ×",
                                                    "90  1:標準(100%)",
                                                    "76     180.0",
                                                    "77       9.0",
                                                    "78      0.39",  // σsa, σca, τa
                                                    "79  1:長期荷重に換算",
                                                    "80     345.0",
                                                    "81     490.0",
                                                    "82      24.0",  // f'yk, fuk, f'ck
                                                    "83    0.0035",
                                                    "84    0.0040",  // Wlim coefficients
                                                    "94  0.00015",
                                                    "95  0.00015",
                                                    "96  0.00015",
                                                    "97  0.00015",
                                                    "98  0.00015",
                                                    "99  0.00010",  // ε'csd
                                                    "85     200.0",
                                                    "86      25.0",  // Es, Ec
                                                    "30  0:使用限界で決定した箇所に表示(従来)",
                                                    "93  1:公称直径を採用",
                                                    "87  2:疲労限界の入力値を使用",
                                                    "88  1:入力値",
                                                    "89  1:交番する場合０にする",
                                                    "91  1:小さい方の径を採用",
                                                }));
}

TEST_F(QuayWallSample, Dimensions) {
    EXPECT_THAT(fieldsOf(body, "$1  Chk3.pfm"),
                ElementsAreArray<std::string>({
                    "00  5",        "01  4",                         // rooms
                    "02     3.000", "03     1.500", "04   -15.000",  // crown, top, bottom
                    "50  1:両側",   "05     1.500", "06     0.600", "07     1.000",
                    "51     0.000",                                                  // footing
                    "10     0.500", "09    15.300", "08     0.000", "31     0.000",  // lid, sand
                    "11     0.700", "30     0.000",                                  // slab, mat
                    "12     7.000", "13     5.000", "14     7.000", "15     5.000",  // covers cm
                    "16    10.000", "17     7.000", "18     3.580", "19     3.625", "20     3.580",
                    "21     3.625",  // rooms
                    "22     0.200", "23     0.500", "24     0.400", "25     0.400", "26     0.200",
                }));
}

TEST_F(QuayWallSample, UpliftReactionsAndWaveHeights) {
    std::vector<std::string> expected = {"77  0:隔室全体(フーチング除く)"};
    for (const char* c : {"01", "02", "03", "05", "06", "07", "09", "10", "11", "13", "14", "15"})
        expected.push_back(std::string(c) + "     0.000");  // no uplift on a quay wall
    // Case 1: 285.4 / 176.2 over 19.0 m, case 2: 432.8 / 58.6 over 19.0 m,
    // case 3: 512.0 / 0 over 12.4 m; larger at the outer edge (DaiGawa 2).
    for (const char* l :
         {"20   285.400", "21   176.200", "22    19.000", "23   432.800", "24    58.600",
          "25    19.000", "26   512.000", "27     0.000", "28    12.400"})
        expected.push_back(l);
    for (int i = 5; i <= 19; ++i) {
        if (i % 4 == 0) continue;
        const int b = 20 + 3 * (i - 1);
        for (int k = 0; k < 3; ++k) expected.push_back(std::to_string(b + k) + "     0.000");
    }
    for (const char* l : {"171    1.200", "173    1.200", "175    1.200", "177    1.200",
                          "172    0.800", "174    0.800", "176    0.800", "178    0.800"})
        expected.push_back(l);
    EXPECT_THAT(fieldsOf(body, "$1  Chk4.pfm"), ElementsAreArray(expected));
}

TEST_F(QuayWallSample, EarthPressure) {
    EXPECT_THAT(fieldsOf(body, "$0  Chk8.pfm"),
                ElementsAreArray<std::string>({
                    "040    1.500", "041    0.000", "042    0.600", "043    4.050", "044  -15.000",
                    "045   43.050", "060    1.500", "061    2.500", "062    0.600", "063    6.550",
                    "064  -15.000", "065   45.550", "080    1.500", "081    0.000", "082    0.600",
                    "083    5.670", "084  -15.000", "085   68.070", "100    1.500", "101    1.750",
                    "102    0.600", "103    7.420", "104  -15.000", "105   70.070",
                }));
}

TEST_F(QuayWallSample, Surcharges) {
    EXPECT_THAT(fieldsOf(body, "$1  Chk9.pfm"),
                ElementsAreArray<std::string>({
                    "21    10.000",  // rooms
                    // the footing surcharge lies on the landward footing only
                    "26     0.000",
                    "27     0.000",
                    "28   156.000",
                    "29   156.000",
                    "30    10.000",
                    "31    10.000",
                    "32     5.000",
                    "33     5.000",
                    // four rooms across: A to D listed, E to H not
                    "34    10.000",
                    "42     5.000",
                    "35    10.000",
                    "43     5.000",
                    "36    10.000",
                    "44     5.000",
                    "37    10.000",
                    "45     5.000",
                    "38   ------ ",
                    "46   ------ ",
                    "39   ------ ",
                    "47   ------ ",
                    "40   ------ ",
                    "48   ------ ",
                    "41   ------ ",
                    "49   ------ ",
                    "50     0.000",
                    "51     0.000",
                    "52   166.000",
                    "53   166.000",
                    "54     0.000",
                    "55     0.000",
                    "56   161.000",
                    "57   161.000",
                }));
}

TEST_F(QuayWallSample, DynamicWaterPressure) {
    EXPECT_THAT(fieldsOf(body, "$0  Chk12.pfm"),
                ElementsAre("01   -15.000", "02     0.150", "03  ×", "04  ○", "05  ×", "06  ×",
                            "07  ケーソン天端"));
}

TEST(BreakwaterSample, PagesAndTheLinesOnlyABreakwaterHas) {
    const auto body = ChkSheetBody(*readSample("breakwater.zuv"));
    std::vector<std::string> pages = {
        "$1  Chk1.pfm",   "$1  Chk2.pfm", "$0  Chk2-1.pfm", "$1  Chk3.pfm",  "$1  Chk5-1.pfm",
        "$1  Chk5-2.pfm", "$1  Chk9.pfm", "$0  1行.pfm",    "$0  Chk12.pfm", "$1  Chk6.pfm"};
    for (int r = 0; r < 4; ++r) {  // four wave-height ranks
        pages.push_back("$R  21");
        pages.push_back("$0  Chk7.pfm");
    }
    EXPECT_THAT(structureLines(body), ElementsAreArray(pages));

    const auto chk1 = fieldsOf(body, "$1  Chk1.pfm");
    EXPECT_THAT(withCode(chk1, "05"), ElementsAre("05     1.600"));  // H.W.L
    EXPECT_THAT(withCode(chk1, "110"), ElementsAre("110 M.W.L"));
    EXPECT_THAT(withCode(chk1, "111"), ElementsAre("111 [   0.800]"));
    EXPECT_THAT(fieldsOf(body, "$0  Chk2-1.pfm"),
                ElementsAre("00  2:する", "01  1.00", "02  1", "03  1.20", "04  1.30", "06  50.0",
                            "07  0.10", "08  200.0", "10  13.00", "11  4.50", "12  9.00",
                            "13  4.50", "14  9.00", "15  4.50"));
    // Goda pressures of case 1 (H.W.L, ultimate) and case 7 (M.W.L, serviceability).
    const auto waves = fieldsOf(body, "$1  Chk5-2.pfm");
    EXPECT_THAT(std::vector<std::string>(waves.begin(), waves.begin() + 15),
                ElementsAre("170 M.W.L", "171    5.400", "173   10.800", "175    3.000",
                            "177    5.400", "172    2.700", "174    5.400", "176    1.500",
                            "178    2.700", "000    2.500", "001   82.440", "002    1.600",
                            "003   87.260", "004  -17.000", "005   52.360"));
    EXPECT_THAT(std::vector<std::string>(waves.end() - 6, waves.end()),
                ElementsAre("120    2.500", "121   39.600", "122    0.800", "123   43.630",
                            "124  -17.000", "125   26.850"));
    // Reaction of case 1: larger 620.5 at the inner edge, so the outer line
    // carries the smaller 0.
    const auto chk51 = fieldsOf(body, "$1  Chk5-1.pfm");
    EXPECT_THAT(withCode(chk51, "80"), ElementsAre("80  M.W.L"));
    EXPECT_THAT(withCode(chk51, "01"), ElementsAre("01    52.360"));
    EXPECT_THAT(withCode(chk51, "20"), ElementsAre("20     0.000"));
    EXPECT_THAT(withCode(chk51, "21"), ElementsAre("21   620.500"));
    const auto chk9 = fieldsOf(body, "$1  Chk9.pfm");
    EXPECT_THAT(withCode(chk9, "102"), ElementsAre("102 M.W.L"));
    EXPECT_THAT(withCode(chk9, "106"), ElementsAre("106   20.000"));
    EXPECT_THAT(withCode(chk9, "30"), ElementsAre("30   ------ "));
    // Rank 1, the largest wave: H = 8.0 m, 5.5 thousand waves; p1 = 0.8 ×
    // 10.1 × 8.0 = 64.64, 0.9 p1 = 58.176 at +2.5, 0.6 p1 = 38.784 at -17.0
    // and as uplift at the seaward toe. The reactions are those of the caisson
    // on its 20.0 m base at M.W.L, whose calm weight is 272.5 × 20 = 5450 kN/m:
    //   crest: wall pressures about the base: +2.5..+0.8 (58.176 + 64.64)/2 ×
    //     1.7 = 104.394 kN/m at 17.8 + 1.7 × (2 × 58.176 + 64.64)/(3 × 122.816)
    //     = 18.635 m, 1945.4; +0.8..-17.0 (64.64 + 38.784)/2 × 17.8 = 920.474
    //     at 17.8 × 13/24 = 9.642 m, 8874.9; uplift 0.5 × 38.784 × 20 = 387.84
    //     at 20/6 m seaward of the centre, 1292.8; V = 5450 - 387.84 = 5062.16,
    //     M = 12113.1, e = 2.3929 < 20/6, 6e/B = 0.71786: 253.108 × 1.71786 =
    //     434.8 at the inner edge (Kbn1 1) and 253.108 × 0.28214 = 71.4 at the
    //     outer, over the whole 20.0 m;
    //   trough: pn = 0.5 × 10.1 × 8 = 40.4 kN/m2, 0 at M.W.L growing to pn
    //     4.0 m below it: 80.8 at 17.8 - 8/3 = 15.133 m, 1222.8, then uniform
    //     over 13.8 m: 557.52 at 6.9 m, 3846.9; e = 5069.7/5450 = 0.93021,
    //     6e/B = 0.27906: 272.5 × 1.27906 = 348.5 at the outer edge (Kbn2 2)
    //     and 272.5 × 0.72094 = 196.5, no uplift.
    EXPECT_THAT(
        fieldsOf(body, "$0  Chk7.pfm", 0),
        ElementsAre("90  港外側", "91  港内側", "01     8.000", "00          5.500", "02    71.400",
                    "03   434.800", "04    20.000", "05   348.500", "06   196.500", "07    20.000",
                    "11    38.784", "12     0.000", "40     2.500", "41    58.176", "42     0.800",
                    "43    64.640", "44   -17.000", "45    38.784"));
    // Rank 4, the smallest: H = 2.0 m with 8000 thousand waves.
    const auto rank4 = fieldsOf(body, "$0  Chk7.pfm", 3);
    EXPECT_THAT(withCode(rank4, "01"), ElementsAre("01     2.000"));
    EXPECT_THAT(withCode(rank4, "00"), ElementsAre("00       8000.000"));
}

}  // namespace
}  // namespace zuv::exchange
