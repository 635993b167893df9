// The ordinary (persistent) and earthquake tables and figures of a quay
// wall's bottom slab on the caisson of slab_figure_fixture.h.
#include <gtest/gtest.h>

#include "figures/bottom_slab/slab_load_figures.h"
#include "slab_figure_fixture.h"

namespace {

using zuv::data::DesignData;
using zuv::data::ReportFile;
using zuv::data::TeibanKajuuRec;
using zuv::test::concat;
using zuv::test::referenceLine;
using zuv::test::rowBaseLines;
using zuv::test::rowCaptions;
using zuv::test::uniformLoad;
namespace fig = zuv::figures;
using Lines = std::vector<std::string>;

std::unique_ptr<DesignData> quayWall(int16_t method, int16_t kijun) {
    auto d = zuv::test::slabFigureCaisson(zuv::data::KouzouKbn::Keisengan);
    zuv::test::slabTableInputs(*d);
    d->SekkeiHouhou = method;
    d->Kijun2007Sw = kijun;
    d->JoujiName = method == 1 && kijun == 1 ? "永続状態" : "常時";
    d->HanryokuData(1, 0) = {300.0, 100.0, 15.0, 1};
    d->HanryokuData(2, 0) = {400.0, 40.0, 15.0, 2};
    d->HanryokuData(3, 0) = {500.0, 50.0, 15.0, 2};
    auto& K = d->AnzenKeisuuK;
    K.JojiTeiban_Jijuu = 1.1;
    K.JojiTeiban_TeibanHanryoku = 1.0;
    K.JojiTeiban_Seisuiatsu = 1.0;
    K.JojiTeiban_Jousai = 1.2;
    K.JojiTeiban_JijuuS = K.JojiTeiban_TeibanHanryokuS = 1.0;
    K.JojiTeiban_SeisuiatsuS = K.JojiTeiban_JousaiS = 1.0;
    K.JishinTeiban_Jijuu = 1.0;
    K.JishinTeiban_JishinHanryoku = 1.0;
    K.JishinTeiban_Seisuiatsu = 1.0;
    K.JishinTeiban_Jousai = 1.0;
    return d;
}

// A load-free record with an interior break point in room B, so that the
// writers draw it as a combined load and print its conversion.
TeibanKajuuRec irregular(const DesignData& d) {
    TeibanKajuuRec r = d.TeibanKajuuHina;
    r.Ten(2).X(2) = 7.0;
    r.TenSuu = 2;
    return r;
}

// Self-weight block with the room surcharge of H.W.L (field 09, 12.000).
Lines selfWeightHwl() {
    Lines l = zuv::test::kSelfWeight;
    l[11] = "09    12.000";
    return l;
}

// Footing blocks named by UmiRikuName with the H.W.L surcharges 1..4:
// 12 = 12.25 + 1, 13 = 19.6 + 2, landward 19.6 + 3 and 12.25 + 4.
const Lines kFootingHwl = {"$0  3行.pfm",
                           "01      自重－フーチング",
                           "02        自重＋積載荷重",
                           "$0  完底2.pfm",
                           "00  海側先端",
                           "01  海側付根",
                           "04    0.500",
                           "05    0.800",
                           "06   24.50",
                           "07   10.10",
                           "08     1.000",
                           "09     2.000",
                           "12     13.25",
                           "13     21.60",
                           "$0  完底2.pfm",
                           "00  陸側付根",
                           "01  陸側先端",
                           "04    0.800",
                           "05    0.500",
                           "06   24.50",
                           "07   10.10",
                           "08     3.000",
                           "09     4.000",
                           "12     22.60",
                           "13     16.25"};
const Lines kWaterRwl = {"$0  完底3.pfm", "00  (R.W.L時)", "01  R.W.L",   "02    0.600",
                         "03  -15.000",   "04   10.10",    "05    151.50"};

// Room surcharges of rooms A to C and footing surcharges of one state.
Lines surcharges(const std::vector<std::string>& rooms, const std::vector<std::string>& footing) {
    Lines l = {"$0  1行.pfm", "00      上載荷重－隔室"};
    const char* names[] = {"01  Ａ室", "01  Ｂ室", "01  Ｃ室"};
    for (std::size_t i = 0; i < 3; ++i) {
        l.push_back("$0  完底5.pfm");
        l.push_back(names[i]);
        l.push_back("00  " + rooms[i]);
    }
    l.insert(l.end(),
             {"$0  1行.pfm", "00      上載荷重－フーチング", "$0  完底6.pfm", "00  海側先端",
              "01  海側付根", "04  " + footing[0], "05  " + footing[1], "$0  完底6.pfm",
              "00  陸側付根", "01  陸側先端", "04  " + footing[2], "05  " + footing[3]});
    return l;
}

TEST(SlabEizokuFigure, TableOfTheH19PersistentState) {
    auto d = quayWall(1, 1);
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(
        dir, [&](ReportFile& r) { fig::Out_ZuTeibanEizoku(*d, r, zuv::test::stateLoads(*d), 0); });
    const Lines want = concat({
        {"$1  3行.pfm", "00    永続状態", "01    荷重の組み合わせ"},
        selfWeightHwl(),
        kFootingHwl,
        // Reaction input 1 with its larger value on the inner side.
        {"$0  完底4.pfm", "10  永続状態 D0", "00  海側", "01  陸側", "02   100.00", "03   300.00",
         "04   15.000"},
        kWaterRwl,
        // Ordinary-state surcharges, loads (8, 2).
        surcharges({"   10.00", "   15.00", "   20.00"},
                   {"   10.00", "   20.00", "   30.00", "   40.00"}),
        {referenceLine("KK底KJo0.pzk")},
    });
    EXPECT_EQ(run.lines, want);
    const auto f = run.figure("KK底KJo0.pzk");
    EXPECT_EQ(f.size, "46 65");
    ASSERT_NE(f.text("永続状態"), nullptr);
    EXPECT_EQ(f.text("永続状態")->tokens, (std::vector<long>{100, 300, 100, 100, 0, 3}));
}

// Both combined rows drawn, every extreme value and F zero, G = 4 x 50:
// rows at 1200, 1700, 2100, 2300, 2800, 3300, 3800 and 4300; each pair of
// formula texts on its combined row.
TEST(SlabEizokuFigure, H19RowsWithBothCombinedLoads) {
    auto d = quayWall(1, 1);
    d->KajuuWork(zuv::data::KajuuWorkIchi::TeibanSeisui) = 0;
    d->TotsuShoriTeiban = zuv::data::TotsuShoriKbn::Tsuujou;
    d->TeibanEizokuKajuu = irregular(*d);
    d->TeibanHanryokuHarou = irregular(*d);
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(
        dir, [&](ReportFile& r) { fig::Out_ZuTeibanEizoku(*d, r, zuv::test::stateLoads(*d), 0); });
    EXPECT_NE(
        zuv::test::findLine(
            run.lines, "00      終局時の不規則な形状を等分布荷重および三角形分布荷重に換算する"),
        std::string::npos);
    EXPECT_NE(
        zuv::test::findLine(
            run.lines, "00      使用時の不規則な形状を等分布荷重および三角形分布荷重に換算する"),
        std::string::npos);
    EXPECT_EQ(run.lines.back(), referenceLine("KK底KJo0.pzk"));
    const auto f = run.figure("KK底KJo0.pzk");
    EXPECT_EQ(rowBaseLines(f), (std::vector<long>{1200, 1700, 2100, 2300, 2800, 3300, 3800, 4300}));
    EXPECT_EQ(rowCaptions(f, 1700), (Lines{"永続状態", "底版反力", "   Ｄ\\D0", ""}));
    EXPECT_EQ(rowCaptions(f, 2300), (Lines{"", "上載荷重", "   Ｗ", ""}));
    EXPECT_EQ(rowCaptions(f, 2800), (Lines{"合成荷重", " 終局時", " 1.1D+1.0D\\D0", "+1.0F+1.2W"}));
    EXPECT_EQ(rowCaptions(f, 3300), (Lines{"永続状態", " 終局時", "", ""}));
    EXPECT_EQ(rowCaptions(f, 3800), (Lines{"合成荷重", " 使用時", " 1.0D+1.0D\\D0", "+1.0F+1.0W"}));
    EXPECT_EQ(rowCaptions(f, 4300), (Lines{"永続状態", " 使用時", "", ""}));
}

// The slab loads take the unit weights and the load factors as they are
// held, and a data file may hold more decimals than their boxes take (0.01
// kN/m3, 0.1): the self-weight table prints such a weight with the decimals
// it has, the formulas of the combined rows such a factor, and values the
// patterns show print as before.
TEST(SlabEizokuFigure, UnitWeightsAndFactorsPrintAsTheLoadsUseThem) {
    struct Case {
        double gc, gDead, gSurcharge;
        const char* weightLine;  // 完底1 field 07
        Lines ultimate;          // the caption of the ultimate combined row
    } cases[] = {
        {24.525,
         1.15,
         1.25,
         "07  24.525",
         {"合成荷重", " 終局時", " 1.15D+1.0D\\D0", "+1.0F+1.25W"}},
        {24.5, 1.1, 1.2, "07   24.50", {"合成荷重", " 終局時", " 1.1D+1.0D\\D0", "+1.0F+1.2W"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weightLine);
        auto d = quayWall(1, 1);
        d->KihonJouken.TaniJuuryou(zuv::data::TaniJuuryouIchi::Konkuriito) = c.gc;
        d->AnzenKeisuuK.JojiTeiban_Jijuu = c.gDead;
        d->AnzenKeisuuK.JojiTeiban_Jousai = c.gSurcharge;
        d->KajuuWork(zuv::data::KajuuWorkIchi::TeibanSeisui) = 0;
        d->TotsuShoriTeiban = zuv::data::TotsuShoriKbn::Tsuujou;
        d->TeibanEizokuKajuu = irregular(*d);
        d->TeibanHanryokuHarou = irregular(*d);
        zuv::test::TempDir dir;
        const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
            fig::Out_ZuTeibanEizoku(*d, r, zuv::test::stateLoads(*d), 0);
        });
        EXPECT_NE(zuv::test::findLine(run.lines, c.weightLine), std::string::npos);
        EXPECT_EQ(rowCaptions(run.figure("KK底KJo0.pzk"), 2800), c.ultimate);
    }
}

// The H11 limit-state method without combined rows, with loads (V = 2):
// D (-300) at 1000 + 600 + 200 = 1800; R (100) 500 lower at 2300; F at 2300
// + 200 + 400 = 2900; W (-10) at 2900 + 20 + 2 x 151.5 + 200 = 3423; then
// 200 more; the ultimate design row (-50..80, extent 100 <= G) at 3623 + 200
// = 3823; the serviceability design row (-250, extent 500 > G) at 3823 +
// 160 + 300 + 500 = 4783. The formula texts move to the design rows.
TEST(SlabEizokuFigure, H11LimitStateRowsWithLoads) {
    auto d = quayWall(1, 0);
    d->TeibanJijuuSekisai = uniformLoad(*d, 0, -300);
    d->TeibanHanryokuSeion = uniformLoad(*d, 0, 100);
    d->TeibanSeisuiatsu = uniformLoad(*d, 0, 151.5);
    d->TeibanJousaiJoji = uniformLoad(*d, 0, -10);
    TeibanKajuuRec Du = uniformLoad(*d, 0, 80);
    Du.Ten(1).Chi(0) = Du.Ten(1).Chi(1) = -50;
    Du.MinChi = -50;
    d->TeibanDeltaR = Du;
    d->TeibanYouatsu = uniformLoad(*d, 0, -250);
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(
        dir, [&](ReportFile& r) { fig::Out_ZuTeibanEizoku(*d, r, zuv::test::stateLoads(*d), 0); });
    EXPECT_EQ(run.lines[1], "00    常  時");
    EXPECT_EQ(run.lines[2], "01    荷重の組み合わせ(設計荷重)");
    const auto f = run.figure("KK底KJo0.pzk");
    EXPECT_NE(f.text("荷重図"), nullptr);
    EXPECT_EQ(rowBaseLines(f), (std::vector<long>{1800, 2300, 2900, 3423, 3823, 4783}));
    EXPECT_EQ(rowCaptions(f, 3823), (Lines{"設計荷重", " 終局時", " 1.1D+1.0D\\D0", "+1.0F+1.2W"}));
    EXPECT_EQ(rowCaptions(f, 4783), (Lines{"設計荷重", " 使用時", " 1.0D+1.0D\\D0", "+1.0F+1.0W"}));
}

// Allowable-stress method: the conversion text begins with the ordinary
// state's name, no serviceability block, and the figure ends after the
// design row (rows at 1200 .. 2300, combined 2800, design 3300).
TEST(SlabEizokuFigure, AllowableStressMethod) {
    auto d = quayWall(0, 0);
    d->KajuuWork(zuv::data::KajuuWorkIchi::TeibanSeisui) = 0;
    d->TotsuShoriTeiban = zuv::data::TotsuShoriKbn::Tsuujou;
    d->TeibanEizokuKajuu = irregular(*d);
    d->TeibanHanryokuHarou = irregular(*d);
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(
        dir, [&](ReportFile& r) { fig::Out_ZuTeibanEizoku(*d, r, zuv::test::stateLoads(*d), 0); });
    EXPECT_NE(
        zuv::test::findLine(run.lines,
                            "00      常時の不規則な形状を等分布荷重および三角形分布荷重に換算する"),
        std::string::npos);
    EXPECT_EQ(
        zuv::test::findLine(
            run.lines, "00      使用時の不規則な形状を等分布荷重および三角形分布荷重に換算する"),
        std::string::npos);
    const auto f = run.figure("KK底KJo0.pzk");
    EXPECT_EQ(rowBaseLines(f), (std::vector<long>{1200, 1700, 2100, 2300, 2800, 3300}));
    EXPECT_EQ(rowCaptions(f, 2800), (Lines{"", "合成荷重", "", ""}));
    EXPECT_EQ(rowCaptions(f, 3300), (Lines{"", "設計荷重", "", ""}));
}

// Level-2 earthquake of the limit-state method: reaction input 3, the
// level-2 records (R' 10 throughout: F at 2000 + 20 + 400 = 2420), the
// earthquake surcharges; with the combined row: W' at 2620, then 2620 + 200
// + 300 + 200 = 3320 and the design row at 3720.
TEST(SlabJishinFigure, LevelTwoOfTheLimitStateMethod) {
    auto d = quayWall(1, 1);
    d->L2JishinAri = 1;
    d->KajuuWork(zuv::data::KajuuWorkIchi::TeibanSeisui) = 0;
    d->TotsuShoriTeiban = zuv::data::TotsuShoriKbn::Tsuujou;
    d->TeibanHanryokuJishin = uniformLoad(*d, 0, 10);
    d->TeibanEikyuuKajuu = uniformLoad(*d, 0, 99);  // the level-1 reaction, not drawn
    d->TeibanGouseiJishin = irregular(*d);
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanJishin(*d, r, zuv::test::stateLoads(*d), 0, fig::JishinLevel::Level2);
    });
    const std::size_t conversion = zuv::test::findLine(
        run.lines,
        "00      レベル２地震時の不規則な形状を等分布荷重および三角形分布荷重に換算する");
    ASSERT_NE(conversion, std::string::npos);
    Lines waterRwlWithoutF = kWaterRwl;
    waterRwlWithoutF.back() = "05      0.00";  // F set to 0 above
    const Lines head(run.lines.begin(), run.lines.begin() + static_cast<long>(conversion) - 1);
    const Lines want = concat({
        {"$1  4行.pfm", "01    レベル２地震時", "02    荷重の組み合わせ(設計荷重)"},
        selfWeightHwl(),
        kFootingHwl,
        {"$0  完底4.pfm", "10  地震時 R'", "00  海側", "01  陸側", "02   500.00", "03    50.00",
         "04   15.000"},
        waterRwlWithoutF,
        surcharges({"    5.00", "    6.00", "    7.00"},
                   {"   11.00", "   12.00", "   13.00", "   14.00"}),
    });
    EXPECT_EQ(head, want);
    EXPECT_EQ(run.lines.back(), referenceLine("KK底KJi01.pzk"));
    const auto f = run.figure("KK底KJi01.pzk");
    EXPECT_EQ(rowBaseLines(f), (std::vector<long>{1200, 2000, 2420, 2620, 3320, 3720}));
    EXPECT_EQ(rowCaptions(f, 2000), (Lines{" レベル２地震時", "底版反力", "   Ｒ’", ""}));
    EXPECT_NE(f.text("10.00"), nullptr);
    EXPECT_EQ(f.text("99.00"), nullptr);
    EXPECT_EQ(rowCaptions(f, 2620), (Lines{"", "上載荷重", "   Ｗ’", ""}));
    EXPECT_EQ(rowCaptions(f, 3320),
              (Lines{"合成荷重", " レベル２地震時", " 1.0D+1.0R'", "+1.0F+1.0W'"}));
    EXPECT_EQ(rowCaptions(f, 3720), (Lines{"設計荷重", " レベル２地震時", "", ""}));
}

// Allowable-stress method, the only earthquake state: N is 地震時, the note
// on the long-term conversion follows the table, and without a combined row
// the design row lies at 3300 with "(長期荷重に換算)".
TEST(SlabJishinFigure, AllowableStressMethodConvertsToLongTermLoad) {
    auto d = quayWall(0, 0);
    d->KajuuWork(zuv::data::KajuuWorkIchi::TeibanSeisui) = 0;
    zuv::test::TempDir dir;
    const auto run = zuv::test::runWriter(dir, [&](ReportFile& r) {
        fig::Out_ZuTeibanJishin(*d, r, zuv::test::stateLoads(*d), 0, fig::JishinLevel::Level1);
    });
    EXPECT_EQ(run.lines[1], "01    地震時");
    const std::size_t n = run.lines.size();
    ASSERT_GE(n, 4u);
    EXPECT_EQ(
        Lines(run.lines.end() - 4, run.lines.end()),
        (Lines{"$0  2行.pfm", "00      設計荷重",
               "01        荷重は短期荷重と考え長期荷重(P=P/1.5)に換算したものを設計荷重とする",
               referenceLine("KK底KJi00.pzk")}));
    EXPECT_NE(zuv::test::findLine(run.lines, "02   400.00"), std::string::npos);  // input 2
    const auto f = run.figure("KK底KJi00.pzk");
    EXPECT_EQ(rowBaseLines(f), (std::vector<long>{1200, 2000, 2400, 2600, 3300}));
    EXPECT_EQ(rowCaptions(f, 3300), (Lines{"設計荷重", " 地震時", "(長期荷重に換算)", ""}));
}

}  // namespace
