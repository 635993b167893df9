// The sections of K5.pdt that print the fatigue work tables: the lines that
// carry the engineering, with the values worked out by hand in
// fatigue_members_test.cpp and fatigue_damage_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/fatigue/fatigue_life.h"
#include "design/fatigue/k5_sections.h"
#include "fatigue_fixture.h"
#include "support/figure_reader.h"
#include "support/footing_cells.h"
#include "support/temp_dir.h"

namespace zuv::design::fatigue {
namespace {

using test::hirouCaisson;
using zuv::test::findLine;
using zuv::test::reportLines;
using Lines = std::vector<std::string>;

// The lines from `first` on, as many as `expected` holds, equal `expected`.
void expectRun(const Lines& lines, const Lines& expected, const std::string& first) {
    const std::size_t at = findLine(lines, first);
    ASSERT_NE(at, std::string::npos) << "missing: " << first;
    ASSERT_LE(at + expected.size(), lines.size()) << first;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[at + i], expected[i]) << "line " << i << " after " << first;
}

bool has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// ---------------------------------------------------------------------------
// Power form and judgement

TEST(K5Text, PowerFormOfLivesAndItsJudgement) {
    auto d = hirouCaisson();
    // 1234567 = 1.234567×10^6: the mantissa to 0.001 in six columns.
    EXPECT_EQ(Get_JumyouText(*d, 1234567), " 1.235×10$U6$Z");
    EXPECT_EQ(Get_JumyouText(*d, 360640687.09), " 3.606×10$U8$Z");
    // A mantissa that rounds up to 10.000 keeps its exponent.
    EXPECT_EQ(Get_JumyouText(*d, 9999999), "10.000×10$U6$Z");
    EXPECT_EQ(Get_JumyouText(*d, 1.0), " 1.000×10$U0$Z");
    // Exact powers of ten, which the split may give as 10 and one power less.
    for (int e = 0; e <= 12; ++e)
        EXPECT_EQ(Get_JumyouText(*d, std::pow(10.0, e)), " 1.000×10$U" + std::to_string(e) + "$Z");
    EXPECT_EQ(Get_JumyouText(*d, 2e-200), " 2.000×10$U-200$Z");
    EXPECT_EQ(Get_JumyouText(*d, -1), "  ----×10$U--$Z ");
    EXPECT_EQ(Get_JumyouText(*d, 0), "  ----×10$U--$Z ");
    EXPECT_EQ(Get_JumyouHantei(2000000), "≦");
    EXPECT_EQ(Get_JumyouHantei(2000000.1), "＞");
    EXPECT_EQ(Get_JumyouHantei(1.0), "≦");
    EXPECT_EQ(Get_JumyouHantei(-1), "＞");
}

// A life beside its judgement never prints as 2.000×10^6 beside "＞" (a
// life above 2×10^6): its mantissa takes the decimals it needs to read above
// 2.000. Worked by hand: 2,000,300 = 2.0003×10^6 (2.000 at three decimals,
// 2.0003 at four); 2,000,030 = 2.00003×10^6; 2,000,000.7 = 2.0000007×10^6,
// 2.000001 at six decimals;
// 2,000,000.0001 rounds to 2.000000000 even at nine decimals and prints the
// next figure, 2.000000001. A life of 2×10^6 or less, or one whose three
// decimals already read above 2.000, prints as Get_JumyouText.
TEST(K5Text, ALifeJudgedAboveTwoMillionPrintsAboveIt) {
    auto d = hirouCaisson();
    const struct {
        double life;
        const char* text;
        const char* hantei;
    } cases[] = {
        {2000300, "2.0003×10$U6$Z", "＞"},     {2000030, "2.00003×10$U6$Z", "＞"},
        {2000000.7, "2.000001×10$U6$Z", "＞"}, {2000000.0001, "2.000000001×10$U6$Z", "＞"},
        {2004000, " 2.004×10$U6$Z", "＞"},     {2000000, " 2.000×10$U6$Z", "≦"},
        {1999700, " 2.000×10$U6$Z", "≦"},      {360640687.09, " 3.606×10$U8$Z", "＞"},
        {-1, "  ----×10$U--$Z ", "＞"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Get_JumyouTextHantei(*d, c.life), c.text) << c.life;
        EXPECT_EQ(Get_JumyouHantei(c.life), c.hantei) << c.life;
    }
}

// ---------------------------------------------------------------------------
// Design-load summary

TEST(K5KajuuMatome, TitleHeadingsAndTwelveLoads) {
    auto d = hirouCaisson();
    d->HirouGairyokuSw = data::HirouGairyokuKbn::NamiHyou;
    for (int s = 1; s <= 3; ++s) {
        d->HirouOuryoku(1, 1, s, 11) = 10.0 * s;
        d->HirouOuryoku(1, 2, s, 11) = 10.0 * s + 1;
        d->HirouOuryoku(2, 1, s, 11) = -(10.0 * s + 2);
        d->HirouOuryoku(2, 2, s, 11) = 0;
    }
    zuv::test::TempDir dir;
    Lines lines = reportLines(dir.path(), [&](data::ReportFile& r) {
        Out_HirouKajuuMatome(*d, r, data::HirouBuzaiKbn::Sokuheki, data::HoukouKbn::Hyoujun);
    });
    const Lines expected = {"$0  3行.pfm",
                            "00   設計荷重のまとめ",
                            "01    前壁の合成荷重を下表に示す",
                            "$H  Hirou03.pfm",
                            "$0  Hirou03.pfm",
                            "30  内向き",
                            "31  外向き",
                            "01     10.00",
                            "04     11.00",
                            "07    -12.00",
                            "10      0.00",
                            "02     20.00",
                            "05     21.00",
                            "08    -22.00",
                            "11      0.00",
                            "03     30.00",
                            "06     31.00",
                            "09    -32.00",
                            "12      0.00",
                            "$H"};
    EXPECT_EQ(lines, expected);

    // Serviceability loads; the head direction's wall; the footings by line.
    d->HirouGairyokuSw = data::HirouGairyokuKbn::Siyou;
    d->TeitouTeikanName(0) = "堤頭側";
    lines = reportLines(dir.path(), [&](data::ReportFile& r) {
        Out_HirouKajuuMatome(*d, r, data::HirouBuzaiKbn::Sokuheki, data::HoukouKbn::Teitou);
        Out_HirouKajuuMatome(*d, r, 0, data::HoukouKbn::Teitou);
        Out_HirouKajuuMatome(*d, r, 3, data::HoukouKbn::Hyoujun);  // n = 2: landward
        Out_HirouKajuuMatome(*d, r, 2, data::HoukouKbn::Teitou);
    });
    EXPECT_TRUE(has(lines, "01    完成後､H.W.L時の側壁堤頭側の合成荷重を下表に示す"));
    EXPECT_TRUE(has(lines, "01    完成後､H.W.L時の港外側フーチングの合成荷重を下表に示す"));
    EXPECT_TRUE(has(lines, "01    完成後､H.W.L時の港内側フーチングの合成荷重を下表に示す"));
    EXPECT_TRUE(has(lines, "01    完成後､H.W.L時の底版２室の合成荷重を下表に示す"));
    EXPECT_TRUE(has(lines, "30  上向き"));
    EXPECT_TRUE(has(lines, "31  下向き"));
}

// ---------------------------------------------------------------------------
// Side wall

// The wall's work tables as Cal_HirouJumyou leaves them for the hand example
// (fatigue_members_test.cpp), check point (1, 1) of the vertical bars, with
// the outer bars' life lowered below 2×10^6.
std::unique_ptr<data::DesignData> wallTables() {
    auto d = hirouCaisson();
    d->KentouTenJ(1, 1, 1) = 7, d->KentouTenK(1, 1, 1) = 1;
    d->KentouTenJ(1, 2, 1) = 1, d->KentouTenK(1, 2, 1) = 1;
    d->KentouTenJ(2, 1, 1) = 7, d->KentouTenK(2, 1, 1) = 1;
    d->KentouTenJ(2, 2, 1) = 7, d->KentouTenK(2, 2, 1) = 3;
    const double m[4] = {0, 50, 20, 30};
    const double cf[4] = {0, 2.725, 1.09, 1.635};
    const double sa[4] = {0, 132.403, 52.954, 79.449};
    const double sb[4] = {0, 4.844, 1.937, 2.907};
    data::HirouKekkaRec& P = d->HirouKekka(1, 1);
    for (int k = 1; k <= 3; ++k) {
        d->HirouOuryoku2(1, 1, k) = m[k];
        P.Md(k) = m[k];
        P.As(k) = 10, P.As2(k) = 5, P.D(k) = 40, P.D2(k) = 6;
        P.P(k) = 0.0025, P.P2(k) = 0.00125, P.K(k) = 0.18;
        P.SigmaC(k) = cf[k] / 0.75;
        P.SigmaCf(k) = cf[k];
        P.SigmaSA(k) = sa[k];
        P.SigmaSB(k) = sb[k];
    }
    d->HirouOuryoku2(3, 1, 2) = -30;
    data::HirouKekka2Rec& r = d->HirouKekka2(1, 1);
    const double sr[5] = {0, 2.269, 1.635, 129.513, 161.241};
    const double sp[5] = {0, 0, 1.635, 79.449, 2.907};
    const double n[5] = {0, 360640687.09, 723527163.15, 6464342.10, 1958998.73};
    for (int c = 1; c <= 4; ++c) r.SigmaR(c) = sr[c], r.SigmaP(c) = sp[c], r.N(c) = n[c];
    r.Phi(3) = 19.1, r.Phi(4) = 22.2, r.Alpha(3) = 0.753, r.Alpha(4) = 0.743;
    // Check point (1, 2) has no stress range in its bars.
    d->HirouKekka2(1, 2).N(3) = kLifeNoRange;
    return d;
}

TEST(K5HekiTeiban, MomentsStressesAndLivesOfTheWall) {
    auto d = wallTables();
    zuv::test::TempDir dir;
    const Lines lines = reportLines(dir.path(), [&](data::ReportFile& r) {
        Out_HirouHekiTeiban(*d, r, data::HirouBuzaiKbn::Sokuheki, data::HoukouKbn::Hyoujun);
    });
    // Moment summary, inner side: the check points and the three states of
    // the first column (fields 56 to 58).
    expectRun(lines,
              {"$1  2行.pfm", "01  モーメントのまとめ", "$0  Hirou04-1.pfm", "30  鉛直方向",
               "31  平行方向", "90  i)内側", "20  Ⅰ 7", "21  Ⅰ 1", "22  Ⅰ 7", "23  Ⅲ 7",
               "$H  Hirou04-2.pfm", "$0  Hirou04-2.pfm", "30  鉛直方向", "31  平行方向",
               "90  i)内側", "56     50.00", "57     20.00", "58     30.00"},
              "$1  2行.pfm");
    // Outer side: case 3 of the first column, the trough's −30.
    EXPECT_TRUE(has(lines, "90  ii)外側"));
    EXPECT_TRUE(has(lines, "57    -30.00"));
    // Stresses of the first block.
    expectRun(lines, {"$0  Hirou05-1.pfm", "55  鉛直方向－スパン部(内側)",
                      "50  8.0",           "60  内側",
                      "61  外側",          "51   10.00",
                      "52    5.00",        "53   40.0",
                      "54    6.0",         "$H  Hirou05-2.pfm",
                      "$0  Hirou05-2.pfm", "60  内側",
                      "61  外側",          "00     50.00",
                      "03  0.002500",      "06  0.001250",
                      "09  0.180",         "12    3.633",
                      "15    2.725",       "18   132.403",
                      "21     4.844"},
              "$0  Hirou05-1.pfm");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  Hirou05-1.pfm"), 8);
    EXPECT_TRUE(has(lines, "01  応力度の計算－部材の応力度は複鉄筋として行う"));
    EXPECT_TRUE(has(lines, "55  平行方向－支点部(外側)"));
    // Concrete of the inner face (k = 1), cell (1, 1): fields 03, 07, 11, 23.
    expectRun(lines,
              {"$0  Hirou06-1.pfm", "52  内側", "50   18.5", "51   1.3", "$H  Hirou06-2.pfm",
               "$0  Hirou06-2.pfm", "55  鉛直方向", "56  平行方向", "03     2.269", "07     0.000",
               "11   3.606×10$U8$Z", "23  ＞"},
              "$0  Hirou06-1.pfm");
    // Bars of the inner face (k = 3): fud "467", γs, then the cell (1, 1):
    // σr, σp, φ, α, life, judgement; cell (1, 2) without a stress range.
    expectRun(lines,
              {"$0  Hirou07-1.pfm",
               "52  内側",
               "50  467",
               "51   1.05",
               "$H  Hirou07-2.pfm",
               "$0  Hirou07-2.pfm",
               "55  鉛直方向",
               "56  平行方向",
               "03   129.513",
               "07   79.449",
               "15  19.1",
               "19  0.753",
               "11   6.464×10$U6$Z",
               "23  ＞",
               "04     0.000",
               "08    0.000",
               "16   0.0",
               "20  0.000",
               "12    ----×10$U--$Z ",
               "24  ＞"},
              "$0  Hirou07-1.pfm");
    // Outer bars (k = 4): a life of 1 958 999 is not above 2×10^6.
    EXPECT_TRUE(has(lines, "11   1.959×10$U6$Z"));
    EXPECT_TRUE(has(lines, "23  ≦"));
}

TEST(K5HekiTeiban, RoomOfTheHeadDirectionExchangesTheDirectionNames) {
    auto d = hirouCaisson();
    for (int a = 1; a <= 2; ++a)
        for (int j = 1; j <= 2; ++j) d->KentouTenJ(a, j, 2) = 3, d->KentouTenK(a, j, 2) = 2;
    zuv::test::TempDir dir;
    const Lines lines = reportLines(dir.path(), [&](data::ReportFile& r) {
        Out_HirouHekiTeiban(*d, r, 1, data::HoukouKbn::Teitou);
    });
    EXPECT_TRUE(has(lines, "30  法線平行方向"));
    EXPECT_TRUE(has(lines, "31  法線直角方向"));
    EXPECT_TRUE(has(lines, "90  i)上側"));
    EXPECT_TRUE(has(lines, "20  Ⅱ 3"));
    EXPECT_TRUE(has(lines, "55  法線平行方向－スパン部(上側)"));
    // Only the first stress page carries the title.
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(), "01  応力度の計算－部材の応力度は複鉄筋として行う"),
        1);
}

// ---------------------------------------------------------------------------
// Footing bending

TEST(K5Footing, SectionForcesInTheirFields) {
    auto d = hirouCaisson();
    for (int t = 1; t <= 3; ++t) {
        d->HirouWork1(1, 2, t) = -10.0 * t;
        d->HirouWork1(2, 2, t) = 1.0 * t;
        d->HirouWork3(1, 2, t) = -100.0 * t;
        d->HirouWork3(2, 2, t) = 0.5 * t;
    }
    zuv::test::TempDir dir;
    const Lines lines = reportLines(dir.path(), [&](data::ReportFile& r) {
        Out_HirouFootingMatome(*d, r, 3);  // the landward footing of two rooms
    });
    const Lines expected = {"$0  2行.pfm",
                            "01    港内側フーチング",
                            "$H  Hirou04F.pfm",
                            "$0  Hirou04F.pfm",
                            "04    -10.00",
                            "14   -100.00",
                            "07      1.00",
                            "17      0.50",
                            "05    -20.00",
                            "15   -200.00",
                            "08      2.00",
                            "18      1.00",
                            "06    -30.00",
                            "16   -300.00",
                            "09      3.00",
                            "19      1.50",
                            "$H"};
    EXPECT_EQ(lines, expected);
}

TEST(K5Footing, StressesAndLivesUnderBending) {
    auto d = hirouCaisson();
    data::HirouKekkaRec& P = d->HirouKekka(2, 2);
    P.As(1) = 11.46, P.As2(1) = 15.484, P.D(1) = 62, P.D2(1) = 9;
    P.Md(1) = 20, P.SigmaSB(1) = 29.994;
    data::HirouKekka2Rec& r = d->HirouKekka2(1, 2);
    r.SigmaR(1) = 0.52, r.N(1) = 4669994565.75;
    r.SigmaR(3) = 68.823, r.SigmaP(3) = -57.014, r.Phi(3) = 22.2, r.Alpha(3) = 0.743;
    r.N(3) = 1655860469.15;
    r.N(4) = kLifeNoRange;
    zuv::test::TempDir dir;
    const Lines lines =
        reportLines(dir.path(), [&](data::ReportFile& rep) { Out_HirouFootingMage(*d, rep, 3); });
    expectRun(lines,
              {"$1  4行.pfm", "01   応力度の計算", "02       部材の応力度は複鉄筋として行う"},
              "$1  4行.pfm");
    EXPECT_TRUE(has(lines, "55  港内側フーチング(下側)"));
    EXPECT_TRUE(has(lines, "51   11.46"));
    EXPECT_TRUE(has(lines, "00     20.00"));
    EXPECT_TRUE(has(lines, "21    29.994"));
    expectRun(
        lines,
        {"$0  3行.pfm", "01   モーメントに対する疲労寿命", "$0  Hirou06F-1.pfm",
         "00  港内側フーチング", "50   18.5", "51   1.3", "$H  Hirou06F-2.pfm",
         "$0  Hirou06F-2.pfm", "01     0.520", "03     0.000", "05   4.670×10$U9$Z", "07  ＞"},
        "$0  3行.pfm");
    expectRun(lines,
              {"$0  Hirou07F-1.pfm", "00  港内側フーチング", "50  467", "51   1.05",
               "$H  Hirou07F-2.pfm", "$0  Hirou07F-2.pfm", "01    68.823", "07  -57.014",
               "03  22.2", "05  0.743", "09   1.656×10$U9$Z", "11  ＞", "02     0.000",
               "08    0.000", "04   0.0", "06  0.000", "10    ----×10$U--$Z ", "12  ＞", "$H"},
              "$0  Hirou07F-1.pfm");
}

// ---------------------------------------------------------------------------
// Footing shear

data::HirouFootingRec shearRecord() {
    // Lower face of the seaward footing by hand (fatigue_members_test.cpp).
    data::HirouFootingRec r;
    r.Pw = 0.00258, r.Gb = 1.0, r.BetaD = 1.13622, r.BetaP = 0.63661, r.BetaN = 1.0;
    r.Fvcd = 0.529, r.Vcd = 229.585, r.Vpd = 100, r.Vrmax = 180, r.Joutai = 1, r.Vrd = 80;
    r.N = 16184.17, r.BetaA = 2.5, r.Fdd = 0.8172209;
    const double shown[14] = {0.5, 250,  253.4,  521.7, 90,   24.09, 99.23,
                              1.0, 12.7, 0.7719, 490,   1.05, 467,   0.12};
    for (int i = 0; i < 14; ++i) r.Hyouji(i) = shown[i];
    r.Nw = 7340478016298.7;
    return r;
}

TEST(K5FootingShear, BarMemberWithShearReinforcement) {
    auto d = hirouCaisson();
    d->HirouFooting(2, 1) = shearRecord();
    d->HaikinYuukouAtsu(4, 1, 0, 0) = 60.0;
    zuv::test::TempDir dir;
    const Lines lines = reportLines(dir.path(), [&](data::ReportFile& r) {
        Out_HirouFootingSendan(*d, r, zuv::test::kFootingLowerSeaward);
    });
    const Lines expected = {"$0  4行.pfm",
                            "01     コンクリート断面のみとした場合",
                            "03       Vcd = βd･βp･βn･fvcd･bw･d/γb"
                            "   (bw, d は mm として N、Vcd は kN/m)",
                            "$H  Hirou08F.pfm",
                            "$0  Hirou08F.pfm",
                            "70  βn",
                            "71  fvcd",
                            "01  0.0025800",
                            "02  1.13622",
                            "03  0.63661",
                            "04  1.00",
                            "05   0.529",
                            "06  1000",
                            "07   60.0",
                            "08  1.00",
                            "09    229.59",
                            "$H",
                            "$0  1行.pfm",
                            "$0  Hirou09F-1.pfm",
                            "01  波の山",
                            "05    180.00",
                            "$H  Hirou09F-2.pfm",
                            "$0  Hirou09F-2.pfm",
                            "02    229.59",
                            "03    100.00",
                            "04     80.00",
                            "09   1.618×10$U4$Z",
                            "10  ≦",
                            "$H",
                            "$0  3行.pfm",
                            "01     せん断補強筋を考慮した場合",
                            "$0  Hirou10F-1.pfm",
                            "07    229.59",  // Vcd, Vpd and Vrd of the stresses
                            "08    100.00",
                            "09     80.00",
                            "$H  Hirou10F-2.pfm",
                            "$0  Hirou10F-2.pfm",
                            "00  0.5",
                            "01   250",
                            "02   253.4",
                            "03   521.7",
                            "04   90",
                            "05    24.090",
                            "06    99.230",
                            "$H",
                            "$0  1行.pfm",
                            "$0  Hirou11F-1.pfm",
                            "07    24.090",  // σwr and σwp of the life
                            "08    99.230",
                            "$H  Hirou11F-2.pfm",
                            "$0  Hirou11F-2.pfm",
                            "00  1.0",
                            "01  12.7",
                            "02    0.7719",
                            "03   490.0",
                            "04  1.05",
                            "05   467.0",
                            "06  0.12",
                            "09   7.340×10$U12$Z",
                            "10  ＞",
                            "$H"};
    EXPECT_EQ(lines, expected);
}

TEST(K5FootingShear, DeepBeamWithoutShearReinforcementAndTheTrough) {
    auto d = hirouCaisson();
    d->SendanModel = data::SendanKbn::Deep2002;
    data::HirouFootingRec r = shearRecord();
    r.Joutai = 2;
    r.N = kLifeNoRange;
    const char* dashes[14] = {"---", "---",  "----",   "-----", "--",   "------", "------",
                              "---", "----", "------", "-----", "----", "-----",  "----"};
    for (int i = 0; i < 14; ++i) r.Hyouji(i) = std::string(dashes[i]);
    r.Nw = r.N;
    d->HirouFooting(1, 2) = r;
    zuv::test::TempDir dir;
    const Lines lines = reportLines(dir.path(), [&](data::ReportFile& rep) {
        Out_HirouFootingSendan(*d, rep, zuv::test::kFootingUpperLandward);
    });
    EXPECT_TRUE(
        has(lines, "03       Vcd = βd･βp･βa･fdd･bw･d/γb   (bw, d は mm として N、Vcd は kN/m)"));
    EXPECT_TRUE(has(lines, "70  βa"));
    EXPECT_TRUE(has(lines, "71  fdd"));
    EXPECT_TRUE(has(lines, "04  2.50000"));
    EXPECT_TRUE(has(lines, "05   0.817"));
    EXPECT_TRUE(has(lines, "01  波の谷"));
    // The dash texts right-aligned in the field widths; the lives repeat the
    // concrete's no-range mark.
    expectRun(lines,
              {"$0  Hirou10F-2.pfm", "00  ---", "01   ---", "02    ----", "03   -----", "04   --",
               "05    ------", "06    ------", "$H"},
              "$0  Hirou10F-2.pfm");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "09    ----×10$U--$Z "), 2);
}

TEST(K5FootingShear, AFaceWithoutBarAreaSaysSo) {
    auto d = hirouCaisson();
    zuv::test::TempDir dir;
    const Lines lines = reportLines(dir.path(), [&](data::ReportFile& r) {
        Out_HirouFootingSendan(*d, r, zuv::test::kFootingUpperSeaward);
    });
    // The face named as the sentences of bending name their member.
    const Lines expected = {
        "$0  1行.pfm",
        "00     港外側フーチング上側：鉄筋量を求められないため、せん断に対する疲労寿命を算定できな"
        "い"};
    EXPECT_EQ(lines, expected);
}

// ---------------------------------------------------------------------------
// Cumulative damage

void setSpectrum(data::NamiHirouRec& nami, double scale) {
    const double thousands[5] = {0, 1, 10, 100, 1000};
    const double heights[5] = {0, 8, 6, 4, 2};
    for (int k = 1; k <= 4; ++k) {
        nami.Ti(k, 0) = scale * thousands[k];
        nami.Ti(k, 1) = heights[k];
    }
}

TEST(K5Ruiseki, ConcreteTableOfTheSideWall) {
    auto d = hirouCaisson();
    setSpectrum(d->NamiHirou(0), 1.0);
    data::HirouMageBlock& b = d->HirouMember(11).Con;
    b.Rank = 3, b.RankNext = 4, b.Dir = 1, b.Ten = 2, b.SigmaP = 2.0;
    const double sr[5] = {0, 6, 4, 2, 1};
    const double n[5] = {0, 1.5e5, 9.9e5, 1.8e6, 3.2e6};
    for (int k = 1; k <= 4; ++k) b.SigmaR(k) = sr[k], b.N(k) = n[k];
    zuv::test::TempDir dir;
    const Lines lines = reportLines(dir.path(), [&](data::ReportFile& r) {
        Out_HirouConcrete(*d, r, data::HirouBuzaiKbn::Sokuheki, data::HoukouKbn::Hyoujun);
    });
    // Stored first: Neq = 1515.540, frd = 9.56425, ratio 0.62734.
    EXPECT_NEAR(b.Neq, 1515.54005, 1e-5);
    EXPECT_NEAR(b.Strength, 9.5642542, 1e-7);
    EXPECT_NEAR(b.Damage, 0.6273359, 1e-7);
    EXPECT_FALSE(b.KyoudoNashi);
    // Field 03: N1, the largest wave's life the rows' cycles are converted
    // to (the first rank's N, 1.5×10^5).
    const Lines expected = {"$1  1行.pfm",
                            "00    前壁鉛直方向支点部",
                            "$0  Hirou20H-1.pfm",
                            "01     6.000",
                            "02     2.000",
                            "03   1.500×10$U5$Z",
                            "$H  Hirou20H-2.pfm",
                            "$0  Hirou20H-2.pfm",
                            "$0  Hirou20.pfm",
                            "00    8.000",
                            "01     6.000",
                            "02   1.500×10$U5$Z",
                            "03          1.000",
                            "04   1.000×10$U3$Z",
                            "$0  Hirou20.pfm",
                            "00    6.000",
                            "01     4.000",
                            "02   9.900×10$U5$Z",
                            "03         10.000",
                            "04   3.750×10$U2$Z",
                            "$0  Hirou20.pfm",
                            "00    4.000",
                            "01     2.000",
                            "02   1.800×10$U6$Z",
                            "03        100.000",
                            "04   1.406×10$U2$Z",
                            "$0  Hirou20.pfm",
                            "00    2.000",
                            "01     1.000",
                            "02   3.200×10$U6$Z",
                            "03       --------",
                            "04   ----------- ",
                            "$H",
                            "$0  Hirou21.pfm",
                            "00   1.516×10$U3$Z",
                            "01     9.564",
                            "02   0.63",
                            "10  1.00",
                            "11     6.000",
                            "12     9.564",
                            "13  1.00",
                            "03  ≦ 1.0",
                            "77  OK"};
    // f = 0.85(f'cd − |σp|)(1 − log Neq/10) with its numbers: 0.85(18.5 − 2)
    // (1 − log 1515.54/10) = 14.025 × 0.681944 = 9.564, f'cd = 24/1.3 = 18.46
    // → 18.5.
    Lines withFormula = expected;
    withFormula.push_back(
        "20  f = 0.85(f'cd － |σp|)(1 － log Neq/10)   f'cd = 18.5   σp = 2.000 N/mm$U2$Z");
    EXPECT_EQ(lines, withFormula);
}

TEST(K5Ruiseki, BarTableOfARoomJustAboveOne) {
    auto d = hirouCaisson();
    setSpectrum(d->NamiHirou(1), 1.0);
    // Ratio 1.00022, OUT: it prints 1.01, the next figure above 1.0, since
    // 1.00 beside "＞ 1.0" would read as the limit itself.
    d->KouzouKeisuu.Hirou = 3.889;
    data::HirouMageBlock& b = d->HirouMember(2).Tek;
    b.Rank = 3, b.Dir = 1, b.Ten = 1, b.SigmaP = -50, b.Alpha = 0.743;
    const double sr[4] = {0, 100, 50, 25};
    for (int k = 1; k <= 3; ++k) b.SigmaR(k) = sr[k], b.N(k) = 1e6;
    zuv::test::TempDir dir;
    const Lines lines = reportLines(dir.path(), [&](data::ReportFile& r) {
        Out_HirouTekkin(*d, r, 2, data::HoukouKbn::Teitou);
    });
    EXPECT_GT(b.Damage, 1.0);
    EXPECT_TRUE(has(lines, "00    底版２室法線平行方向スパン部"));
    EXPECT_TRUE(has(lines, "02   -50.000"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  Hirou20.pfm"), 3);
    EXPECT_TRUE(has(lines, "02   1.01"));
    EXPECT_TRUE(has(lines, "03  ＞ 1.0"));
    EXPECT_TRUE(has(lines, "77  OUT"));
}

// A rank without cycles between two counted ranks: the rank check passes it
// over, so its row has no stress range and adds no cycles. n1 = 1000 and
// n3 = 100000 at half the range give Neq = 1000 + 100000 × 0.5^(1/0.12)
// = 1000 + 310.04 = 1310.04.
TEST(K5Ruiseki, ARankWithoutCyclesShowsNoStressRange) {
    auto d = hirouCaisson();
    setSpectrum(d->NamiHirou(0), 1.0);
    d->NamiHirou(0).Ti(2, 0) = 0.0;
    data::HirouMageBlock& b = d->HirouMember(1).Tek;
    b.Rank = 3, b.Dir = 1, b.Ten = 1, b.SigmaP = -50, b.Alpha = 0.743;
    b.SigmaR(1) = 100, b.N(1) = 1e6;
    b.SigmaR(3) = 50, b.N(3) = 1.5e6;
    zuv::test::TempDir dir;
    const Lines lines = reportLines(dir.path(), [&](data::ReportFile& r) {
        Out_HirouTekkin(*d, r, 1, data::HoukouKbn::Hyoujun);
    });
    EXPECT_NEAR(b.Neq, 1000.0 + 100000.0 * std::pow(0.5, 1.0 / 0.12), 1e-6);
    EXPECT_NEAR(b.Neq, 1310.04, 0.01);
    expectRun(lines,
              {"00    6.000", "01       ---", "02    ----×10$U--$Z ", "03          0.000",
               "04       0", "$0  Hirou20.pfm", "00    4.000", "01    50.000"},
              "00    6.000");
    EXPECT_FALSE(has(lines, "01     0.000"));
}

// The largest wave without cycles (its cell of the wave table 0, or the
// -999 of an unset one) adds none, but the screening worked out its stress
// range and life, and that range is the σr of the ratio printed above and
// below the table: its row shows them, with no cycles. It printed "---"
// and the dashes of no life there, beside the range of 100.000 in the
// header and in the ratio. Bars, σr 100 | 50 | 25 (extra), σp −50, α 0.743,
// fud = 490/1.05 = 466.7 -> 467:
//   ranks 1 and 2 counted: Neq = 0 + 10000·0.5^(1/0.12) = 31.004,
//     fsrd = 10^0.743/31.004^0.12·190·(1 − 50/467)/1.05
//          = 5.53341/1.50999·190·0.892934/1.05 = 592.125, ratio 100/592.125 = 0.17;
//   rank 1 alone: Neq = 0 (printed as 0, not the dashes of no life), the
//     strength at one cycle 10^0.743·190·0.892934/1.05 = 894.095, ratio 0.11.
TEST(K5Ruiseki, TheLargestWaveWithoutCyclesShowsItsRangeAndLife) {
    struct Case {
        double rank1Cycles;
        int rank, extra;
        Lines summary;
    };
    const std::vector<Case> cases = {
        {0.0, 2, 3, {"$0  Hirou21.pfm", "00   3.100×10$U1$Z", "01   592.125", "02   0.17"}},
        {-999.0, 2, 3, {"$0  Hirou21.pfm", "00   3.100×10$U1$Z", "01   592.125", "02   0.17"}},
        {0.0, 1, 2, {"$0  Hirou21.pfm", "00       0", "01   894.095", "02   0.11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rank1Cycles) + " " + std::to_string(c.rank));
        auto d = hirouCaisson();
        setSpectrum(d->NamiHirou(0), 1.0);  // rank 2: 10 thousand
        d->NamiHirou(0).Ti(1, 0) = c.rank1Cycles;
        data::HirouMageBlock& b = d->HirouMember(1).Tek;
        b.Rank = static_cast<int16_t>(c.rank), b.RankNext = static_cast<int16_t>(c.extra);
        b.Dir = 1, b.Ten = 1, b.SigmaP = -50, b.Alpha = 0.743;
        const double sr[4] = {0, 100, 50, 25};
        const double n[4] = {0, 1e6, 1.5e6, 3e6};
        for (int k = 1; k <= 3; ++k) b.SigmaR(k) = sr[k], b.N(k) = n[k];
        zuv::test::TempDir dir;
        const Lines lines = reportLines(dir.path(), [&](data::ReportFile& r) {
            Out_HirouTekkin(*d, r, 1, data::HoukouKbn::Hyoujun);
        });
        expectRun(lines,
                  {"00    8.000", "01   100.000", "02   1.000×10$U6$Z", "03          0.000",
                   "04       0", "$0  Hirou20.pfm", "00    6.000", "01    50.000"},
                  "00    8.000");
        EXPECT_FALSE(has(lines, "01       ---"));
        expectRun(lines, c.summary, "$0  Hirou21.pfm");
        EXPECT_TRUE(has(lines, "77  OK"));
    }
}

TEST(K5Ruiseki, ABlockWithoutStrengthIsOutWithoutARatio) {
    auto d = hirouCaisson();
    setSpectrum(d->NamiHirou(0), 1.0);
    data::HirouMageBlock& b = d->HirouMember(1).Con;
    b.Rank = 1, b.Dir = 2, b.Ten = 1, b.SigmaP = 19.0, b.SigmaR(1) = 3.0, b.N(1) = 1.0;
    zuv::test::TempDir dir;
    const Lines lines = reportLines(dir.path(), [&](data::ReportFile& r) {
        Out_HirouConcrete(*d, r, 1, data::HoukouKbn::Hyoujun);
    });
    EXPECT_TRUE(b.KyoudoNashi);
    EXPECT_FALSE(hirouRuisekiOK(b));
    EXPECT_TRUE(has(lines, "00    底版Ａ室法線平行方向スパン部"));
    EXPECT_TRUE(has(lines, "02   1.000×10$U0$Z"));
    EXPECT_TRUE(has(lines, "01       ---"));
    EXPECT_TRUE(has(lines, "02    ---"));
    EXPECT_TRUE(has(lines, "03  ＞ 1.0"));
    EXPECT_TRUE(has(lines, "77  OUT"));
}

// A rank with cycles but no stress range in its bars (life -1, no fatigue
// damage) adds no equivalent cycles: its row prints 0 there, as a rank
// without cycles does, not the dashes of no life (which stand beside it in
// its life column). A range below 1E-07 N/mm2 is none either: it added
// 10000·(5E-08/100)^(1/0.12), some 3E-74 cycles, printed in power form.
// Neq = 1000 + 100000·0.5^(1/0.12) = 1310.04, as without rank 2.
TEST(K5Ruiseki, ABarRankWithoutStressRangeAddsZeroCycles) {
    for (const double sr2 : {0.0, 5e-8}) {
        SCOPED_TRACE(sr2);
        auto d = hirouCaisson();
        setSpectrum(d->NamiHirou(0), 1.0);
        data::HirouMageBlock& b = d->HirouMember(1).Tek;
        b.Rank = 3, b.Dir = 1, b.Ten = 1, b.SigmaP = -50, b.Alpha = 0.743;
        const double sr[4] = {0, 100, sr2, 50};
        const double n[4] = {0, 1e6, -1.0, 1.5e6};
        for (int k = 1; k <= 3; ++k) b.SigmaR(k) = sr[k], b.N(k) = n[k];
        zuv::test::TempDir dir;
        const Lines lines = reportLines(dir.path(), [&](data::ReportFile& r) {
            Out_HirouTekkin(*d, r, 1, data::HoukouKbn::Hyoujun);
        });
        EXPECT_EQ(b.Cycles(2), 0.0);
        EXPECT_NEAR(b.Neq, 1310.04, 0.01);
        expectRun(lines,
                  {"00    6.000", "01     0.000", "02    ----×10$U--$Z ", "03         10.000",
                   "04       0", "$0  Hirou20.pfm", "00    4.000", "01    50.000"},
                  "00    6.000");
        expectRun(lines, {"$0  Hirou21.pfm", "00   1.310×10$U3$Z"}, "$0  Hirou21.pfm");
    }
}

// A collected rank that fails at once (life 1: its own permanent load has
// used up the strength) fails the block at the first wave of that rank, as
// the driver judges it; the table must not close with "≦ 1.0 OK" beside
// it. Its strength and ratio print as those of a block without strength.
//
// Shear: Vpd 100, Vcd 300 of the largest wave, Vr 50 | 30, the rank 2 face
// whose Vcd fell to Vpd (life 1). Neq = 1000 + 10000·10^(11·(30 − 50)/300)
// = 1000 + 1847.85 = 2847.85; by the largest wave's Vcd the table gave
// Vrcd = 300·(1 − 100/300)·(1 − log 2847.85/11) = 137.191 and 0.36, "OK".
TEST(K5Ruiseki, ShearWithARankThatFailsAtOnceIsOut) {
    auto d = hirouCaisson();
    setSpectrum(d->NamiHirou(0), 1.0);
    data::HirouSendanBlock& b = d->HirouMember(3).Sen;
    b.Rank = 2, b.RankNext = 3, b.Vpd = 100, b.Vcd = 300;
    const double vr[4] = {0, 50, 30, 10};
    const double n[4] = {0, 5e5, 1.0, 2.5e6};
    for (int k = 1; k <= 3; ++k) b.Vrd(k) = vr[k], b.N(k) = n[k];
    zuv::test::TempDir dir;
    const Lines lines = reportLines(dir.path(), [&](data::ReportFile& r) {
        Out_HirouSendan(*d, r, 3, data::HoukouKbn::Hyoujun);
    });
    EXPECT_NEAR(b.Neq, 1000.0 + 10000.0 * std::pow(10.0, -11.0 * 20.0 / 300.0), 1e-6);
    EXPECT_NEAR(b.Neq, 2847.85, 0.01);
    EXPECT_TRUE(b.KyoudoNashi);
    EXPECT_FALSE(hirouRuisekiOK(b));
    expectRun(lines,
              {"00    6.000", "01    30.000", "02   1.000×10$U0$Z", "03         10.000",
               "04   1.848×10$U3$Z"},
              "00    6.000");
    expectRun(lines,
              {"$0  Hirou23.pfm", "00   2.848×10$U3$Z", "01       ---", "02    ---", "10  1.00",
               "11    50.000", "12       ---", "13  1.00", "03  ＞ 1.0", "77  OUT"},
              "$0  Hirou23.pfm");
}

// Concrete: fcd 18.5, σp 2, c = 0.85·(18.5 − 2) = 14.025; the largest wave
// σr 6 (N = 10^(10·(1 − 6/14.025)) = 5.271×10^5, 1000 waves) and one wave of
// rank 2 that keeps a calm stress of 18.5 = fcd (c2 = 0, life 1), which
// counts N(1) equivalent cycles: Neq = 528139, frd = 14.025·(1 − 5.72275/10)
// = 5.9988, and with γi 0.9 the table gave 0.9·6/5.9988 = 0.90, "OK".
TEST(K5Ruiseki, ConcreteWithARankThatFailsAtOnceIsOut) {
    auto d = hirouCaisson();
    setSpectrum(d->NamiHirou(0), 1.0);
    d->NamiHirou(0).Ti(2, 0) = 0.001;  // one wave
    d->KouzouKeisuu.Hirou = 0.9;
    data::HirouMageBlock& b = d->HirouMember(11).Con;
    b.Rank = 2, b.RankNext = 3, b.Dir = 1, b.Ten = 2, b.SigmaP = 2.0;
    const double n1 = std::pow(10.0, 10.0 * (1.0 - 6.0 / 14.025));
    b.SigmaR(1) = 6, b.N(1) = n1;
    b.SigmaR(2) = 4, b.SigmaPk(2) = 18.5, b.N(2) = 1.0;
    b.SigmaR(3) = 1, b.N(3) = 3.2e6;
    zuv::test::TempDir dir;
    const Lines lines = reportLines(dir.path(), [&](data::ReportFile& r) {
        Out_HirouConcrete(*d, r, data::HirouBuzaiKbn::Sokuheki, data::HoukouKbn::Hyoujun);
    });
    EXPECT_NEAR(n1, 527139.0, 1.0);
    EXPECT_NEAR(b.Neq, 1000.0 + n1, 1e-3);
    EXPECT_TRUE(b.KyoudoNashi);
    EXPECT_FALSE(hirouRuisekiOK(b));
    expectRun(lines,
              {"$0  Hirou21.pfm", "00   5.281×10$U5$Z", "01       ---", "02    ---", "10  0.90",
               "11     6.000", "12       ---", "13  1.00", "03  ＞ 1.0", "77  OUT"},
              "$0  Hirou21.pfm");
    EXPECT_FALSE(has(lines, "77  OK"));
}

TEST(K5Ruiseki, ShearTableUsesTheCyclesOfItsOwnDirection) {
    auto d = hirouCaisson();
    setSpectrum(d->NamiHirou(0), 1.0);
    setSpectrum(d->NamiHirou(1), 2.0);  // the head direction: twice the cycles
    d->NamiHirou(1).Ti(1, 1) = 7.5;
    auto fill = [&] {
        data::HirouSendanBlock& b = d->HirouMember(3).Sen;
        b = {};
        b.Rank = 2, b.RankNext = 3, b.Vpd = 100, b.Vcd = 300;
        const double vr[4] = {0, 50, 30, 10};
        for (int k = 1; k <= 3; ++k) b.Vrd(k) = vr[k], b.N(k) = 5e5 * k;
        return &b;
    };
    zuv::test::TempDir dir;
    data::HirouSendanBlock* b = fill();
    Lines lines = reportLines(dir.path(), [&](data::ReportFile& r) {
        Out_HirouSendan(*d, r, 3, data::HoukouKbn::Hyoujun);
    });
    // Standard direction: Neq = 2847.850, Vrcd = 137.191, ratio 0.364.
    EXPECT_NEAR(b->Neq, 2847.8497974, 1e-6);
    const Lines head = {"$1  Hirou22H-1.pfm",   "10  せん断による疲労破壊の判定",
                        "00  港内側フーチング", "01    50.000",
                        "02   100.000",         "03   300.000",  // Vcd
                        "$0  Hirou22H-2.pfm",   "$0  Hirou22.pfm",
                        "00    8.000",          "01    50.000",
                        "02   5.000×10$U5$Z",   "03          1.000",
                        "04   1.000×10$U3$Z"};
    expectRun(lines, head, "$1  Hirou22H-1.pfm");
    expectRun(lines,
              {"00    4.000", "01    10.000", "02   1.500×10$U6$Z", "03       --------",
               "04   ----------- ", "$0  Hirou23.pfm", "00   2.848×10$U3$Z", "01   137.191",
               "02   0.36", "10  1.00", "11    50.000", "12   137.191", "13  1.00", "03  ≦ 1.0",
               "77  OK", "20   300.000", "21   100.000"},  // Vcd and Vpd of Vrcd
              "00    4.000");
    EXPECT_FALSE(has(lines, "$H"));

    // Head direction: its own cycles 2000 and 20000 (Neq 5695.700, Vrcd
    // 131.717, ratio 0.380) and wave heights, not the standard direction's.
    b = fill();
    lines = reportLines(dir.path(), [&](data::ReportFile& r) {
        Out_HirouSendan(*d, r, 3, data::HoukouKbn::Teitou);
    });
    EXPECT_NEAR(b->Neq, 5695.6995948, 1e-6);
    EXPECT_NEAR(b->Strength, 131.7173259, 1e-6);
    EXPECT_TRUE(has(lines, "00    7.500"));
    EXPECT_TRUE(has(lines, "03          2.000"));
    EXPECT_TRUE(has(lines, "01   131.717"));
    EXPECT_TRUE(has(lines, "02   0.38"));
}

}  // namespace
}  // namespace zuv::design::fatigue
